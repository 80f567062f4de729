#pragma once

#include "archives/ArchiveEncryption.h"
#include "archives/ConfigurationArchive.h"
#include "core/WorkerPool.h"

#include <QUrl>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace vistrel {

// Reads and writes the archive files the user picks for an import or an export. The calls
// run on the workers (a key derivation takes a noticeable fraction of a second) and throw
// ConfigurationArchiveError or ConfigurationArchiveEncryptionError only.
class ConfigurationArchiveStore {
public:
    explicit ConfigurationArchiveStore(std::shared_ptr<WorkerPool> workers);

    // A URL that is not a local file is unreadable.
    QCoro::Task<ConfigurationArchive> read(QUrl url, std::optional<QString> password);
    // Plain without a password, else encrypted; a URL that is not a local file is unwritable.
    // Nothing is written when encoding or encryption fails; a failed write leaves the target
    // as it was.
    QCoro::Task<void> write(ConfigurationArchive archive, QUrl url,
                            std::optional<QString> password);

    // The blocking steps, for callers that are already on a worker. Reading stops after
    // maximumEncryptedSize + 1 bytes and never waits on a FIFO.
    static ConfigurationArchive
    readFile(const QString& path, const std::optional<QString>& password,
             const ArchiveKeyDerivation& derive = archiveEncryption::deriveKey);
    static void writeFile(const ConfigurationArchive& archive, const QString& path,
                          const std::optional<QString>& password,
                          const std::function<void(const QString&)>& beforeReplacing = {});
    // The archive held in a file's bytes: the profile library is refused as such, an
    // encrypted container opened, anything else read as a plain document (a password given
    // with a plain file is not used).
    static ConfigurationArchive
    decodeFileData(const QByteArray& bytes, const std::optional<QString>& password,
                   const ArchiveKeyDerivation& derive = archiveEncryption::deriveKey);

private:
    std::shared_ptr<WorkerPool> m_workers;
};

} // namespace vistrel
