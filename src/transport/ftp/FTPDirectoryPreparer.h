#pragma once

#include "core/TaskHandle.h"
#include "transport/ftp/FTPConnection.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <stop_token>

namespace vistrel {

// Makes the folders of a run's uploads exist, each folder once per run: the first upload into
// a folder creates it (with its ancestors, in one request on that upload's connection), uploads
// into the same folder meanwhile await that same creation and share its outcome, and later
// ones find it done. The ancestors start below the deepest one this run has made already
// (a remote root ten levels deep otherwise costs ten MKDs per new folder). A failed creation
// is forgotten, so the next upload asks again. Used on the thread of its run only.
class FTPDirectoryPreparer {
public:
    // Makes the folder from below `existingAncestor` (none: from the top) and returns whether
    // the folder itself was new (see `ftpCommands::createDirectories`).
    using CreateFolder = std::function<QCoro::Task<bool>(
        FTPConnection&, QString remoteFolder, QString existingAncestor, std::stop_token)>;

    // By default the folders are made with `ftpCommands::createDirectories`.
    explicit FTPDirectoryPreparer(CreateFolder createFolder = {});

    // Returns once the folder of `remoteFile` exists (or the server took it as existing):
    // true when this run's creation of it made it new, so it was empty then.
    QCoro::Task<bool> ensureDirectory(QString remoteFile, FTPConnection& connection,
                                      std::stop_token stop = {});
    // After a failed upload: the folders holding `remotePath` are made again by the next
    // upload into them, in case they went away meanwhile.
    void forgetDirectories(const QString& remotePath);

private:
    struct Creation {
        std::shared_ptr<TaskHandle> task;
        // Apart from the creation: the task's body writes it, and a body holding the creation
        // would keep itself alive.
        std::shared_ptr<std::exception_ptr> error = std::make_shared<std::exception_ptr>();
        std::shared_ptr<bool> created = std::make_shared<bool>(false);
    };

    // The deepest ancestor of `folder` whose creation has ended well; none when there is none.
    QString madeAncestor(const QString& folder) const;

    CreateFolder m_createFolder;
    std::map<QString, std::shared_ptr<Creation>> m_prepared;
};

} // namespace vistrel
