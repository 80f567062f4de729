#pragma once

#include "local/LocalDirectory.h"
#include "local/LocalWork.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <mutex>
#include <sys/types.h>
#include <utility>

namespace vistrel {

// The names of the target's folders by Unicode canonical form, as a session first listed them
// plus the names it placed since. A copy must refuse a name whose twin (the same name in
// another Unicode form) stands in the folder; listing the folder for every copy made a run
// that adds 20,000 files to one folder list it 40,000 times. The index lists each folder once
// and lists it again only when it reports a twin, so a refusal rests on a fresh listing. A
// twin another program creates during the run can go unseen until the next analysis.
class FolderNameIndex {
public:
    // Whether `folder` holds a name canonically equal to `name` but spelled otherwise.
    // `relativePath` labels listing errors.
    bool hasCanonicalTwin(LocalWork& work, const LocalDirectory& folder, const QString& name,
                          const QString& relativePath);
    void recordPlaced(const LocalDirectory& folder, const QString& name);

private:
    using Names = QHash<QString, QStringList>;
    using FolderKey = std::pair<dev_t, ino_t>;

    std::shared_ptr<Names> list(LocalWork& work, const LocalDirectory& folder,
                                const QString& relativePath);

    std::mutex m_lock;
    std::map<FolderKey, std::shared_ptr<Names>> m_folders;
};

} // namespace vistrel
