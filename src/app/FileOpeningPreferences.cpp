/*
 * Reads and writes the remote editing choices in the settings store, finds the workspace folder
 * for the copies, and picks free file names. No value is cached, so a getter reflects what the
 * store holds at that moment. The workspace is reached from the application folder's bookmark: the
 * folder is resolved and checked on the LocalIO passed in, the workspace is ensured inside it, and
 * a stall is translated into an application folder error. The search for a free name uses none of
 * these settings and probes the disk directly.
 */
#include "app/FileOpeningPreferences.h"

#include "app/AppSettings.h"
#include "core/Cancellation.h"
#include "editing/EditingFiles.h"
#include "local/files/LocalFilePrimitives.h"
#include "local/files/LocalIO.h"
#include "model/LocalDestinationError.h"
#include "model/ManualTransferError.h"
#include "model/PathSafety.h"
#include "platform/AppFileLocationError.h"
#include "platform/AppFolderChecks.h"
#include "platform/FileOpeningError.h"
#include "platform/FolderBookmark.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <sys/stat.h>

namespace vistrel {

namespace {

const QString remoteEditingCopiesKey = QStringLiteral("fileOpening.remoteEditingCopies");
const QString automaticUploadKey = QStringLiteral("fileOpening.automaticallyUploadEdits");

[[noreturn]] void authorizationRequired() {
    throw AppFileLocationError(AppFileLocationError::Case::authorizationRequired);
}

// The folder a bookmark finds while it is still the folder that was bookmarked.
QString resolvedFolder(const QByteArray& bookmark) {
    ResolvedFolderBookmark resolved;
    try {
        resolved = resolveFolderBookmark(bookmark);
    } catch (...) {
        // Whatever the resolver throws becomes this one error, so a caller handles a lost folder
        // in a single way.
        authorizationRequired();
    }
    // An empty or relative path is refused too: joined with the workspace name, it would lead
    // somewhere other than the chosen folder.
    if (resolved.isStale() || !resolved.path.startsWith(u'/'))
        authorizationRequired();
    return resolved.path;
}

} // namespace

FileOpeningPreferences::FileOpeningPreferences(std::shared_ptr<SettingsStore> defaults,
                                               std::optional<QString> defaultDirectory)
    : m_defaults(std::move(defaults))
    , m_defaultDirectory(std::move(defaultDirectory)) {}

bool FileOpeningPreferences::automaticallyUploadEdits() const {
    // Without a store the answer is off, so edits are not sent unasked.
    return m_defaults && m_defaults->boolean(automaticUploadKey);
}

void FileOpeningPreferences::setAutomaticallyUploadEdits(bool enabled) {
    if (!m_defaults)
        return;
    m_defaults->setValue(automaticUploadKey, SettingValue(enabled));
    Q_EMIT changed();
}

std::vector<RemoteEditingCopyRecord> FileOpeningPreferences::remoteEditingCopies() const {
    // The thread check applies only once an application object exists; without one, any thread
    // passes.
    Q_ASSERT(!QCoreApplication::instance() ||
             QThread::currentThread() == QCoreApplication::instance()->thread());
    const auto stored = m_defaults->data(remoteEditingCopiesKey);
    if (!stored)
        return {};
    return decodeCopyRecords(*stored).value_or(std::vector<RemoteEditingCopyRecord>{});
}

void FileOpeningPreferences::setRemoteEditingCopies(
    const std::vector<RemoteEditingCopyRecord>& records) {
    if (records.empty())
        m_defaults->remove(remoteEditingCopiesKey);
    else
        m_defaults->setValue(remoteEditingCopiesKey, encodeCopyRecords(records));
}

QCoro::Task<QString> FileOpeningPreferences::workspaceDirectory(LocalIO& io) const {
    // A fixed directory is returned as given, neither created nor checked, and the I/O object is
    // not used.
    if (m_defaultDirectory)
        co_return *m_defaultDirectory;
    const auto bookmark = m_defaults->data(settingsKeys::appFilesRootBookmark);
    if (!bookmark)
        authorizationRequired();
    // Linux has no security scope to start and stop: the folder is reached by its path.
    auto find = [bookmark = *bookmark](LocalWork&) {
        const QString root = resolvedFolder(bookmark);
        // The root is checked before anything is created beneath it, so the workspace is not made
        // in a place that is no real folder.
        ensureRealDirectory(root);
        const QString workspace = root + u'/' + QString::fromUtf16(workspaceDirectoryName);
        ensureAppDirectory(workspace);
        // The workspace goes through a bookmark of its own, so the returned path has passed the
        // same staleness and absolute path checks as the root.
        return resolvedFolder(makeFolderBookmark(workspace));
    };
    try {
        co_return co_await io.run(localStallTimeout, std::move(find));
    } catch (const LocalDestinationError& error) {
        // The body throws no error of this family: this is the watchdog's verdict.
        if (error.errorCase() != LocalDestinationError::Case::volumeUnavailable)
            throw;
        throw AppFileLocationError(AppFileLocationError::Case::unavailable,
                                   std::current_exception());
    }
}

QString uniqueFileURL(const QString& fileName, const QString& folder, std::stop_token stop) {
    validateRelativePath(fileName, false);
    if (!folder.startsWith(u'/'))
        throw ManualTransferError::invalidPath(folder);
    const QString resolvedFolder = resolveContainedLocalPath(QString(), folder, false);
    const QString name = fileName.section(u'/', -1);
    const editing::NameParts parts = editing::splitFileName(name);
    throwIfStopRequested(stop);
    // The first round tries the plain name and numbering starts at 2: with "report.txt" taken, the
    // next candidate is "report (2).txt". A name without an extension gets no trailing dot.
    for (int n = 1; n <= 10000; ++n) {
        QString candidate = name;
        if (n >= 2) {
            candidate = parts.base + QStringLiteral(" (") + QString::number(n) + u')';
            if (!parts.extension.isEmpty())
                candidate += u'.' + parts.extension;
        }
        const QString path = resolvedFolder + u'/' + candidate;
        struct stat info {};
        // lstat does not follow links, so a link whose target is gone still counts as a taken
        // name.
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
            // Only a missing entry means the name is free. Any other failure, such as a denied
            // search permission, says nothing about the name and is thrown, not skipped.
            if (errno == ENOENT)
                return path;
            throw SystemError(errno > 0 ? errno : EIO, QStringLiteral("lstat"));
        }
        if (n == 10000)
            throw FileOpeningError(FileOpeningError::Case::noAvailableName);
        throwIfStopRequested(stop);
    }
    throw FileOpeningError(FileOpeningError::Case::noAvailableName);
}

} // namespace vistrel
