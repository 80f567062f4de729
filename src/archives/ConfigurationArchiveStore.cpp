/*
 * Reads and writes configuration archives as local files, encrypted or plain. The coroutines
 * read() and write() hand the blocking work to a worker pool, log the outcome and pass a failure
 * on to the caller. The static functions do the work itself: readFile() loads a bounded number of
 * bytes and decodeFileData() picks the decoder from how they begin, while writeFile() encodes,
 * encrypts when there is a password and then replaces the file atomically.
 */
#include "archives/ConfigurationArchiveStore.h"

#include "archives/ArchiveDocument.h"
#include "archives/ArchivesLog.h"
#include "archives/BackupFolderFiles.h"
#include "archives/ConfigurationArchiveEncryptionError.h"
#include "archives/ConfigurationArchiveError.h"
#include "core/AtomicFile.h"
#include "model/FailureLog.h"
#include "model/LocalFileReading.h"
#include "platform/ProfileLibraryMagic.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace {

using Case = ConfigurationArchiveError::Case;

// The file's first maximumEncryptedSize + 1 bytes; nothing when it cannot be opened, is not
// a regular file or cannot be read.
std::optional<QByteArray> readBounded(const QString& path) {
    // O_NONBLOCK: a FIFO opens at once and is then refused by its type instead of waiting
    // for a writer.
    FileHandle file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat info {};
    // The type is taken from the open descriptor and not from the path, so it describes the very
    // file that is read next, even if the path is replaced meanwhile.
    if (!file.isOpen() || ::fstat(file.descriptor(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    // The extra byte tells a file over the limit from one of exactly the limit. Nothing is refused
    // for its size at this point.
    return backupfiles::readAtMost(file.descriptor(), archiveEncryption::maximumEncryptedSize + 1);
}

} // namespace

ConfigurationArchiveStore::ConfigurationArchiveStore(std::shared_ptr<WorkerPool> workers)
    : m_workers(std::move(workers)) {}

QCoro::Task<ConfigurationArchive> ConfigurationArchiveStore::read(QUrl url,
                                                                  std::optional<QString> password) {
    // User information and the query are removed because this text goes into the log.
    const QString where = url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
    std::exception_ptr failure;
    try {
        if (!url.isLocalFile())
            throw ConfigurationArchiveError(Case::unreadable);
        // The closure owns its path and password, since it runs on a worker and must not depend on
        // variables of this coroutine.
        auto work = [path = url.toLocalFile(), password = std::move(password)] {
            return readFile(path, password);
        };
        ConfigurationArchive archive = co_await m_workers->run(std::move(work));
        qCInfo(archivesLog).noquote()
            << "archive read from" << where << "with" << archive.profiles.size() << "profile(s)";
        co_return archive;
    } catch (...) {
        failure = std::current_exception();
    }
    logFailure(archivesLog(), QStringLiteral("reading the archive ") + where, failure);
    std::rethrow_exception(failure);
}

QCoro::Task<void> ConfigurationArchiveStore::write(ConfigurationArchive archive, QUrl url,
                                                   std::optional<QString> password) {
    const QString where = url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
    std::exception_ptr failure;
    try {
        if (!url.isLocalFile())
            throw ConfigurationArchiveError(Case::unwritable);
        // Noted before the password moves into the closure, so the log line below does not look at
        // a moved-from value.
        const bool encrypted = password.has_value();
        auto work = [archive = std::move(archive), path = url.toLocalFile(),
                     password = std::move(password)] { writeFile(archive, path, password); };
        co_await m_workers->run(std::move(work));
        qCInfo(archivesLog).noquote()
            << (encrypted ? "encrypted" : "plain") << "archive written to" << where;
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    logFailure(archivesLog(), QStringLiteral("writing the archive ") + where, failure);
    std::rethrow_exception(failure);
}

ConfigurationArchive ConfigurationArchiveStore::readFile(const QString& path,
                                                         const std::optional<QString>& password,
                                                         const ArchiveKeyDerivation& derive) {
    const auto bytes = readBounded(path);
    if (!bytes)
        throw ConfigurationArchiveError(Case::unreadable);
    return decodeFileData(*bytes, password, derive);
}

void ConfigurationArchiveStore::writeFile(
    const ConfigurationArchive& archive, const QString& path,
    const std::optional<QString>& password,
    const std::function<void(const QString&)>& beforeReplacing) {
    // Encoding and encryption finish before the file is touched, so a failure there leaves an
    // existing archive as it was. Their errors also keep their own type, as the conversion to
    // unwritable covers just the file step.
    QByteArray bytes = encodeArchiveDocument(archive);
    if (password)
        bytes = archiveEncryption::encrypt(bytes, *password);
    try {
        writeFileAtomically(path, bytes, beforeReplacing);
    } catch (const Error&) {
        throw ConfigurationArchiveError(Case::unwritable, std::current_exception());
    }
}

ConfigurationArchive
ConfigurationArchiveStore::decodeFileData(const QByteArray& bytes,
                                          const std::optional<QString>& password,
                                          const ArchiveKeyDerivation& derive) {
    // The leading bytes decide, not the file name. A local profile library gets its own error
    // instead of being parsed as a broken archive.
    if (bytes.startsWith(profileLibraryMagic))
        throw ConfigurationArchiveError(Case::localProfileLibrary);
    // A missing password is passed on as it is, leaving the answer to decrypt(). For a plain
    // document the password is ignored, so giving one does not make the reading fail.
    if (bytes.startsWith(archiveEncryption::magic))
        return decodeArchiveDocument(archiveEncryption::decrypt(bytes, password, derive));
    return decodeArchiveDocument(bytes);
}

} // namespace vistrel
