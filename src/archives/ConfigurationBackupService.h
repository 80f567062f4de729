#pragma once

#include "archives/ArchiveEncryption.h"
#include "archives/ConfigurationArchive.h"
#include "archives/LegacyBackupMigration.h"
#include "core/WorkerPool.h"

#include <QMap>
#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace vistrel {

struct ConfigurationBackupResult {
    QString path;
    // As the version's content reads back.
    Date createdAt;
    bool didCreate = false;
    // At most five recognised versions remain; false when pruning fell short or the new
    // version could not be verified.
    bool retentionLimitReached = false;
};

// Keeps automatic versions of the configuration in the application folder's "Configuration"
// folder: writes one when the configuration changed, keeps the five newest it owns and never
// touches a file it did not write, that changed since, that it cannot read back, or that
// another password encrypts. Ownership is the manifest ".vistrel-automatic-versions.json"
// (name to SHA-256). A save holds flock(LOCK_EX) on the folder's descriptor throughout, and
// every file operation is relative to that descriptor. Calls are serialised.
class ConfigurationBackupService {
public:
    static constexpr int keptVersions = 5;
    static inline const QString manifestName = QStringLiteral(".vistrel-automatic-versions.json");

    // Seams for tests, run inside the locked save.
    struct Hooks {
        std::function<void(const QString& temporaryPath)> beforeMove;
        std::function<void()> beforePruning;
    };

    explicit ConfigurationBackupService(std::shared_ptr<WorkerPool> workers, Hooks hooks = {});

    QCoro::Task<ConfigurationBackupResult> saveVersion(ConfigurationArchive archive,
                                                       QString applicationFolder, Date date,
                                                       std::optional<QString> password,
                                                       QString folderName);
    // The same, blocking, for callers already on a worker.
    ConfigurationBackupResult
    saveVersionNow(const ConfigurationArchive& archive, const QString& applicationFolder, Date date,
                   const std::optional<QString>& password, const QString& folderName,
                   const ArchiveKeyDerivation& derive = archiveEncryption::deriveKey);

    // The copy of earlier backup folders (see LegacyBackupMigration.h), serialised with the
    // saves. The bookmarks and volumes must outlive the task.
    QCoro::Task<LegacyBackupMigrationResult> migrateLegacyBackups(LegacyBackupMigrationInput input,
                                                                  const FolderBookmarks& bookmarks,
                                                                  const VolumeProperties& volumes);

    struct RecognizedBackup {
        QString name;
        ConfigurationArchive archive;
        bool isEncrypted = false;
        Date filenameDate;
        qint64 sequence = 1;
        Date modificationDate;
        dev_t device = 0;
        ino_t inode = 0;
        QString contentDigest;
    };
    using Ownership = QMap<QString, QString>;

    // Blocking steps on an open "Configuration" folder.
    static Ownership readOwnership(int folder);
    static void writeOwnership(const Ownership& ownership, int folder);
    static std::optional<RecognizedBackup> recognizeBackup(int folder, const QString& name,
                                                           const std::optional<QString>& password,
                                                           const ArchiveKeyDerivation& derive);
    static std::vector<RecognizedBackup> recognizedBackups(int folder,
                                                           const std::optional<QString>& password,
                                                           const Ownership& ownership,
                                                           const ArchiveKeyDerivation& derive);
    static bool pruneVersions(int folder, const std::vector<RecognizedBackup>& versions,
                              const QString& keep, const std::optional<QString>& password,
                              const ArchiveKeyDerivation& derive);
    // Whether `a` is the newer version of the two.
    static bool isNewerVersion(const RecognizedBackup& a, const RecognizedBackup& b);

private:
    std::shared_ptr<WorkerPool> m_workers;
    Hooks m_hooks;
    std::mutex m_mutex;
};

} // namespace vistrel
