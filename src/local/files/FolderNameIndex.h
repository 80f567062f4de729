#pragma once

#include "local/files/LocalDirectory.h"
#include "local/files/LocalWork.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/types.h>
#include <utility>

namespace vistrel {

// The names of the target's folders by Unicode canonical form, as a session first listed them
// plus the names it placed since. A copy must refuse a name whose twin (the same name in
// another Unicode form) stands in the folder; listing the folder for every copy made a run
// that adds 20,000 files to one folder list it 40,000 times. The index lists each folder once
// and lists it again only when it reports a twin, so a refusal rests on a fresh listing. A
// twin another program creates during the run can go unseen until the next analysis.
//
// Only a name in another form than NFC can be the twin of a name in NFC, and names are nearly
// all in NFC: the index keeps those other names, and keeps the NFC names of a folder only once
// a name in another form is looked up there. A first deployment of 100,000 files in NFC keeps
// next to nothing, where a record of every name it placed took some 20 MB.
class FolderNameIndex {
public:
    // Whether `folder` holds a name canonically equal to `name` but spelled otherwise.
    // `relativePath` labels listing errors.
    bool hasCanonicalTwin(LocalWork& work, const LocalDirectory& folder, const QString& name,
                          const QString& relativePath);
    void recordPlaced(const LocalDirectory& folder, const QString& name);

private:
    struct Names {
        // The names in another form than NFC, by their NFC form.
        QHash<QString, QStringList> otherForms;
        // Every name in NFC, once a name in another form was looked up in the folder.
        std::optional<QSet<QString>> nfcNames;

        bool holdsTwin(const QString& name, const QString& key) const;
        void add(const QString& name, const QString& key);
    };
    using FolderKey = std::pair<dev_t, ino_t>;

    std::shared_ptr<Names> list(LocalWork& work, const LocalDirectory& folder,
                                const QString& relativePath, bool withNFCNames);

    std::mutex m_lock;
    std::map<FolderKey, std::shared_ptr<Names>> m_folders;
};

} // namespace vistrel
