#pragma once

#include "local/LocalTarget.h"
#include "local/files/FolderNameIndex.h"
#include "local/files/LocalCopy.h"
#include "local/files/LocalDirectory.h"
#include "local/files/LocalWork.h"
#include "local/files/TrashFolderName.h"
#include "model/LocalVolumeIdentity.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

// The exact canonical paths that are never a target. Folders below them may be (a folder in
// /media is a removable disk).
const QStringList& systemFolderPaths();

// Names the file system itself keeps at the top of a volume, left out of the target's
// top-level scans and listings.
const QStringList& volumeRootItems();

// The UUID of the file system on a device number, where the platform can tell it.
using VolumeUuidReader = std::function<std::optional<QString>(quint64 device)>;

// The target folder opened once for one operation and proved a safe place to write: not a
// link, not the source or around it, not the application folder or around it, not in a
// Trash or a cloud folder, not a system folder, and still on the volume recorded when the
// user chose it. Everything later is relative to its root descriptor.
//
// Linux has no security-scoped access to start and stop: the session holds the descriptor
// only.
class LocalSession final : public LocalCopyPlace {
public:
    // Throws `LocalDestinationError`; nothing stays open after a failure.
    static std::shared_ptr<LocalSession> open(LocalTarget target, VolumeUuidReader readUuid = {});
    ~LocalSession() override;
    LocalSession(const LocalSession&) = delete;
    LocalSession& operator=(const LocalSession&) = delete;

    const LocalTarget& target() const { return m_target; }
    const std::shared_ptr<LocalDirectory>& root() const override { return m_root; }
    bool isVolumeRoot() const { return m_isVolumeRoot; }
    // Shared by the session's operations, which may run on several threads at once.
    FolderNameIndex& nameIndex() const override { return *m_nameIndex; }
    const std::optional<QString>& appFilesFolder() const override {
        return m_target.appFilesFolder;
    }

    // Throws `volumeUnavailable` when the target path no longer names the opened folder.
    void ensureUnchanged() const;

    // The current identity of the target's volume; unknown values are absent.
    LocalVolumeIdentity readVolumeIdentity() const;

    // Whether the target folder's file system takes names that differ only in letter case
    // for one item (see `folderNamesIgnoreCase`).
    bool namesIgnoreCase() const;

    // Whether copies into the target may be flushed in batches (`DataFlushGroup`): read once,
    // on the root's file system, when the session opens.
    bool flushesFilesTogether() const { return m_flushesFilesTogether; }

    // The entries of the folder at `relativePath`, reached one component at a time from
    // the root. A folder missing on the way throws `missingFolder(relativePath)`.
    std::vector<LocalEntry>
    listFolder(LocalWork& work, const QString& relativePath,
               const std::function<std::exception_ptr(const QString&)>& missingFolder) const;
    // The folder `listFolder` lists, and the name its errors give it.
    std::shared_ptr<LocalDirectory>
    folderAt(LocalWork& work, const QString& relativePath,
             const std::function<std::exception_ptr(const QString&)>& missingFolder) const;
    QString folderLabel(const QString& relativePath) const;

private:
    LocalSession(LocalTarget target, std::shared_ptr<LocalDirectory> root,
                 VolumeUuidReader readUuid)
        : m_target(std::move(target))
        , m_root(std::move(root))
        , m_readUuid(std::move(readUuid)) {}

    void checkPlacement();
    void checkVolume() const;

    LocalTarget m_target;
    std::shared_ptr<LocalDirectory> m_root;
    VolumeUuidReader m_readUuid;
    bool m_isVolumeRoot = false;
    bool m_flushesFilesTogether = false;
    std::shared_ptr<FolderNameIndex> m_nameIndex = std::make_shared<FolderNameIndex>();
};

// Whether the path lies in a Trash: a component `isTrashFolderName` names, or the user's own
// Trash under $XDG_DATA_HOME.
bool isInsideTrashFolder(const QString& canonicalPath);

} // namespace vistrel
