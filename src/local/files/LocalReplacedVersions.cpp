/*
 * Copies a file from the target into a folder of kept versions under the application's own folder,
 * leaving the original untouched. The source is hashed first, then copied to a uniquely named
 * staging file next to its final place, hashed again, and only then renamed to the first usable
 * candidate name. Everything that goes wrong after the first hash, apart from a cancellation,
 * reaches the caller as one error case. A separate sweep deletes old staging files left behind,
 * and the naming helpers at the end build the folder and file names.
 */
#include "core/Cancellation.h"
#include "core/Error.h"
#include "core/Unicode.h"
#include "core/Uuid.h"
#include "local/files/LocalCopy.h"
#include "model/LocalDestinationError.h"
#include "model/ManualTransferError.h"
#include "model/RemoteMutationGuard.h"

#include <QFile>
#include <QLocale>
#include <QTextBoundaryFinder>

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace vistrel {

namespace {

constexpr char stagingPrefix[] = "vistrel-temp-";
constexpr double stagingAbandonedAfter = 3600;

bool isStagingName(const QString& name) {
    // `sizeof` counts the terminating null, so 14 - 1 gives the 13 characters of the prefix. The
    // rest must parse as a UUID, so a user's file that merely starts with the prefix is left
    // alone.
    const qsizetype prefix = qsizetype(sizeof stagingPrefix - 1);
    return name.startsWith(QLatin1String(stagingPrefix)) && parseUuid(name.mid(prefix)).has_value();
}

void removeStaleStagingBelow(LocalWork& work, const LocalDirectory& folder,
                             const QString& relativePath, double before, int depth) {
    // The kept versions mirror the target's folders; this bounds a folder that loops.
    if (depth > 256)
        return;
    for (const LocalEntry& entry : folder.entries(work, relativePath)) {
        work.checkpoint();
        if (S_ISDIR(entry.info.st_mode)) {
            // A subfolder that cannot be opened or listed is skipped so that its siblings are
            // still swept; only a cancellation ends the whole walk.
            try {
                if (const auto child = folder.child(entry.name, false, work))
                    removeStaleStagingBelow(work, *child, relativePath + u'/' + entry.name, before,
                                            depth + 1);
            } catch (const CancellationError&) {
                throw;
            } catch (...) {
            }
        } else if (S_ISREG(entry.info.st_mode) && isStagingName(entry.name) &&
                   double(entry.info.st_mtim.tv_sec) < before) {
            (void)::unlinkat(folder.descriptor(), singleComponentName(entry.name).constData(), 0);
        }
    }
}

// The application's folder, which holds "Versions remplacées"; it lies outside the target.
std::shared_ptr<LocalDirectory> openAppFolder(const QString& path) {
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throwPosixError("open");
    return LocalDirectory::adopt(descriptor);
}

[[noreturn]] void throwNotMovedToSafety(const QString& destinationPath,
                                        std::exception_ptr cause = nullptr) {
    throw LocalDestinationError(LocalDestinationError::Case::notMovedToSafety, destinationPath,
                                std::move(cause));
}

// A copy-on-write clone where the file system offers one, else an in-kernel copy, else the
// chunked loop; the staging file ends up holding the source's bytes, flushed.
void copyIntoStaging(int source, int staging, LocalWork& work) {
    work.checkpoint();
    // Success means the staging file already shares all of the source's contents, so no copy loop
    // runs. A failure of any kind falls through to the copy below.
    if (::ioctl(staging, FICLONE, source) == 0)
        return;
    // With null offsets `copy_file_range` reads and writes at the descriptors' own positions and
    // advances them, so the source has to start at zero or its beginning would be missing.
    if (::lseek(source, 0, SEEK_SET) != 0)
        throwPosixError("lseek");
    bool kernelCopied = true;
    for (;;) {
        work.checkpoint();
        // At most 262144 bytes go per call, so a checkpoint comes between chunks and a long copy
        // keeps counting as progress. Zero means the end of the source.
        const ssize_t count = ::copy_file_range(source, nullptr, staging, nullptr, 262144, 0);
        if (count == 0)
            break;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            kernelCopied = false;
            break;
        }
    }
    // The kernel copy may have failed part way, with both positions advanced. Rewinding both and
    // emptying the staging file makes the loop start over instead of appending to a partial copy.
    if (!kernelCopied) {
        if (::lseek(source, 0, SEEK_SET) != 0 || ::lseek(staging, 0, SEEK_SET) != 0 ||
            ::ftruncate(staging, 0) != 0)
            throwPosixError("lseek");
        copyDescriptorContents(source, staging, work);
    }
    syncToStorage(staging);
}

QString digestOf(const LocalDirectory& folder, const QString& name, LocalWork& work) {
    // The name is looked up afresh, so the digest is of what the folder holds under that name now,
    // not of a descriptor opened earlier.
    const LocalEntry entry = folder.entry(name);
    const FileHandle file = folder.openRegularFile(entry);
    return sha256OfDescriptor(file.descriptor(), work).sha256;
}

// Places the verified staging file under the first free candidate name; false when all
// twenty are taken by other content.
bool placeKeptVersion(const LocalDirectory& folder, const QString& staging, const QString& name,
                      const QString& digest, LocalWork& work) {
    const QByteArray from = singleComponentName(staging);
    for (const QString& candidate : candidateNames(name)) {
        const QByteArray to = singleComponentName(candidate);
        // Links are not followed, so a symbolic link, even a dangling one, counts as a taken name
        // and the next candidate is tried.
        struct stat existing {};
        if (::fstatat(folder.descriptor(), to.constData(), &existing, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                throwPosixError("fstatat");
            work.checkpoint();
            if (::renameat2(folder.descriptor(), from.constData(), folder.descriptor(),
                            to.constData(), RENAME_NOREPLACE) == 0) {
                (void)::fsync(folder.descriptor());
                return true;
            }
            // The name was taken between the lookup and the rename, so the next candidate is
            // tried.
            if (errno == EEXIST)
                continue;
            // These codes are how a kernel or file system without `RENAME_NOREPLACE` answers, and
            // they lead to the plain rename. Other errors end the attempt.
            if (errno != EINVAL && errno != ENOTSUP && errno != ENOSYS)
                throwPosixError("renameat2");
            if (::renameat(folder.descriptor(), from.constData(), folder.descriptor(),
                           to.constData()) != 0)
                throwPosixError("renameat");
            (void)::fsync(folder.descriptor());
            return true;
        }
        if (S_ISREG(existing.st_mode) && digestOf(folder, candidate, work) == digest) {
            // The same content is already kept for this run.
            (void)::unlinkat(folder.descriptor(), from.constData(), 0);
            return true;
        }
    }
    return false;
}

} // namespace

void keepReplacedVersion(const LocalEntry& entry, const LocalDirectory& parent,
                         const QString& destinationPath,
                         const std::optional<DigestText>& expectedSha256,
                         const LocalCopyPlace& session, LocalWork& work,
                         const QString& keptVersionsFolder) {
    const FileHandle source = parent.openRegularFile(entry);
    const DigestText digest = sha256OfDescriptor(source.descriptor(), work).sha256;
    // Thrown before the `try` below, so a file that changed since it was analysed keeps its own
    // error and is not reported as a failed safekeeping. Without an expected digest this check is
    // skipped.
    if (expectedSha256 && *expectedSha256 != digest)
        throw RemoteMutationError(RemoteMutationError::Case::changedAfterAnalysis, destinationPath);
    try {
        const auto& appFolder = session.appFilesFolder();
        if (!appFolder)
            throwNotMovedToSafety(destinationPath);
        std::shared_ptr<LocalDirectory> folder = openAppFolder(*appFolder);
        QStringList components = relativePathComponents(keptVersionsFolder);
        QStringList fileComponents = relativePathComponents(destinationPath);
        const QString name = fileComponents.takeLast();
        // The file's parent folders are repeated below the run's folder: with "V/P/R" and the
        // destination "a/b/c.txt", the copy goes into "V/P/R/a/b" and `name` is "c.txt".
        components += fileComponents;
        for (const QString& component : components) {
            work.checkpoint();
            folder = folder->child(component, true, work);
            if (!folder)
                throwNotMovedToSafety(destinationPath);
        }

        // Staging in the final folder itself keeps the later rename within one directory, and the
        // fresh UUID keeps parallel copies apart.
        const QString staging = QString::fromLatin1(stagingPrefix) + newUuidText(UuidCase::lower);
        const QByteArray stagingBytes = singleComponentName(staging);
        {
            const FileHandle written(
                openBeneath(folder->descriptor(), stagingBytes,
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
            if (!written.isOpen())
                throwPosixError("openat");
            try {
                copyIntoStaging(source.descriptor(), written.descriptor(), work);
            } catch (...) {
                (void)::unlinkat(folder->descriptor(), stagingBytes.constData(), 0);
                throw;
            }
        }
        bool placed = false;
        try {
            // Placement is tried only if the bytes read back match the source's digest. A mismatch
            // and twenty taken names both leave `placed` false.
            placed = digestOf(*folder, staging, work) == digest &&
                     placeKeptVersion(*folder, staging, name, digest, work);
        } catch (...) {
            (void)::unlinkat(folder->descriptor(), stagingBytes.constData(), 0);
            throw;
        }
        if (!placed) {
            (void)::unlinkat(folder->descriptor(), stagingBytes.constData(), 0);
            throwNotMovedToSafety(destinationPath);
        }
    } catch (const CancellationError&) {
        throw;
    } catch (const LocalDestinationError& error) {
        // An error that already has the right case passes unchanged; others are wrapped with the
        // original as their cause.
        if (error.errorCase() == LocalDestinationError::Case::notMovedToSafety)
            throw;
        throwNotMovedToSafety(destinationPath, std::current_exception());
    } catch (...) {
        throwNotMovedToSafety(destinationPath, std::current_exception());
    }
}

void removeStaleKeptVersionStaging(LocalWork& work, const LocalCopyPlace& session,
                                   const QString& keptVersionsFolder, const Date& now) {
    const auto& appFolder = session.appFilesFolder();
    if (!appFolder)
        return;
    try {
        std::shared_ptr<LocalDirectory> folder = openAppFolder(*appFolder);
        QStringList components = relativePathComponents(keptVersionsFolder);
        // Dropping the last component, the run's own folder, widens the sweep to all runs of the
        // profile: "V/P/R" becomes "V/P".
        components.removeLast();
        for (const QString& component : components) {
            folder = folder->child(component, false, work);
            if (!folder)
                return;
        }
        // With now at 10000 the limit is 6400: a staging file modified at 6399 goes, one at 6400
        // stays, since a copy may still be writing it.
        removeStaleStagingBelow(work, *folder, components.join(u'/'),
                                now.secondsSince1970() - stagingAbandonedAfter, 0);
    } catch (const CancellationError&) {
        throw;
    } catch (...) {
    }
}

QString replacedVersionsFolder(const SyncProfile& profile, const Date& date) {
    // The profile name is sanitized so that a slash in it cannot add a folder level. The C locale
    // keeps the digits the same whatever the user's language.
    return QStringLiteral("Versions remplacées/") + sanitizedFileName(profile.name) + u'/' +
           QLocale::c().toString(date.toDateTime().toLocalTime(),
                                 QStringLiteral("yyyy-MM-dd HH-mm-ss"));
}

QStringList candidateNames(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // A dot at position 0 starts a hidden name, not an extension: ".bashrc" gives ".bashrc (2)",
    // while "a.tar.gz" gives "a.tar (2).gz". The plain name and the numbers 2 to 20 make twenty
    // candidates.
    const QString base = dot > 0 ? fileName.left(dot) : fileName;
    const QString extension = dot > 0 ? fileName.mid(dot) : QString();
    QStringList names{fileName};
    for (int n = 2; n <= 20; ++n)
        names << base + QStringLiteral(" (%1)").arg(n) + extension;
    return names;
}

namespace {

// Scalars, not UTF-16 units: a format character outside the first plane is replaced whole.
bool isReplacedScalar(char32_t scalar) {
    if (scalar == U'/' || scalar == U':' || scalar == U'\\')
        return true;
    const QChar::Category category = QChar::category(scalar);
    // Format characters include invisible ones such as the zero-width joiner, so a joined emoji
    // comes out as its parts with hyphens between them.
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

// Characters as people count them, so a cut never splits an accent from its letter.
QString firstGraphemes(const QString& text, int count) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    // The finder returns -1 past the end, so a text with fewer than `count` graphemes, or an empty
    // one, comes back whole.
    qsizetype position = finder.toNextBoundary();
    while (position >= 0) {
        if (++seen == count)
            return text.left(position);
        position = finder.toNextBoundary();
    }
    return text;
}

} // namespace

QString sanitizedFileName(const QString& text) {
    QString replaced;
    for (const char32_t scalar : text.toUcs4()) {
        if (isReplacedScalar(scalar))
            replaced += u'-';
        else
            replaced += QString::fromUcs4(&scalar, 1);
    }
    // Line breaks and tabs are control characters and have become hyphens by now. Trimming
    // precedes the dot removal because a leading space would hide the dot: " .a/b" ends as "a-b".
    QString name = unicode::trimmedWhitespaceAndNewlines(replaced);
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    // The cut at 80 graphemes can leave a space at the end, hence the second trim.
    name = unicode::trimmedWhitespaceAndNewlines(firstGraphemes(name, 80));
    return name.isEmpty() ? QStringLiteral("Profil") : name;
}

} // namespace vistrel
