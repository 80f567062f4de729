#pragma once

#include "core/Clock.h"
#include "engine/ManifestCoding.h"
#include "model/ManifestEntry.h"
#include "model/SyncProfile.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace vistrel {

inline constexpr char16_t manifestsFolderName[] = u"Manifests";

// Keeps, per destination identity (`SyncProfile::manifestKey`), the files that earlier
// transfers verified there: one pretty-printed JSON file per key in the folder "Manifests".
// Every call blocks on the disk, so callers run it on a worker; calls are serialised, so a
// load never sees a save of this process half done.
class ManifestStore {
public:
    // `baseFolder` gives the folder that holds "Manifests"; it may throw, and its failure
    // reaches the caller of the operation that needed it. `clock` dates the damaged files.
    ManifestStore(std::function<QString()> baseFolder, std::shared_ptr<const Clock> clock);
    ManifestStore(const QString& baseFolder, std::shared_ptr<const Clock> clock);

    // The profile's manifest file: the lower-case hexadecimal SHA-256 of the UTF-8 manifest
    // key, then ".json". Creates "Manifests" (0700) on the way.
    QString filePath(const SyncProfile& profile);

    // Keyed by the NFC form of each path. Only a missing file is an empty manifest. A file
    // that cannot be read throws ManifestStoreError::unreadable and stays as it is; one that
    // cannot be decoded is renamed "<name>.damaged-<UTC date>.json" beside it and throws
    // ManifestStoreError::damaged (damagedNotMoved when the rename fails). A caller that gets
    // an error must not save: the loss of the manifest would pass unnoticed.
    ManifestEntriesByPath load(const SyncProfile& profile);

    // Replaces the profile's manifest file atomically (mode 0600). Throws on any failure;
    // the old file then stays whole.
    void save(const ManifestEntriesByPath& manifest, const SyncProfile& profile);

    // Loads the profile's manifest, lets `change` edit it and saves the result, holding an
    // exclusive lock on "Manifests" among processes throughout, so that another process
    // deploying to the same destination at the same time neither loses its entries nor has
    // them overwritten. Fails as `load` and `save` do; nothing is saved after a failed load.
    void update(const SyncProfile& profile,
                const std::function<void(ManifestEntriesByPath&)>& change);

    // A manifest as `loadKnown` read it, with the SHA-256 of the bytes it was decoded from
    // (none when there was no file).
    struct Known {
        ManifestEntriesByPath entries;
        std::optional<QString> sha256;
    };
    // As `load`, keeping what `update` needs to tell whether the file has changed since.
    Known loadKnown(const SyncProfile& profile);
    // As `update`, but starts from `known` when the file still holds the bytes it was read
    // from (or there is still no file), instead of reading and decoding it again: at many
    // thousand files that second copy of the manifest and its text would be the largest
    // allocation of an analysis. A file that changed meanwhile is read again.
    void update(const SyncProfile& profile, Known known,
                const std::function<void(ManifestEntriesByPath&)>& change);

    // What one transfer changed among the files a manifest records: the NFC keys of the files
    // it deleted, and the entries of those it placed, made as the file is written.
    struct Recording {
        std::vector<QString> removedKeys;
        ManifestAddedEntries placed;
    };
    // As `update`, for a transfer's outcome: the manifest as it stands on disk loses the
    // removed keys and every entry a placed one stands for (by NFC key), and is written with
    // the placed entries merged in. A first deployment of 100,000 files would otherwise build
    // a table of them all beside the plan, at the run's highest memory.
    void record(const SyncProfile& profile, const Recording& recording);

    // Deletes "Manifests" with everything in it. A missing folder is no error; any other
    // failure is thrown.
    void removeAll();

    // The file's content: sorted members, dates in whole seconds.
    static QByteArray encode(const ManifestEntriesByPath& manifest);
    // Throws JsonDecodingError when the data is not a manifest.
    static ManifestEntriesByPath decode(const QByteArray& data);

private:
    QString locate(const SyncProfile& profile) const;
    ManifestEntriesByPath loadLocked(const QString& path,
                                     std::optional<QString>* sha256 = nullptr) const;

    std::function<QString()> m_baseFolder;
    std::shared_ptr<const Clock> m_clock;
    std::mutex m_mutex;
};

} // namespace vistrel
