/*
 * Opens the target folder once, decides whether it may be written to, and then reaches everything
 * below it from the opened descriptor. `open` refuses a link, hands the descriptor to a
 * `LocalDirectory`, and runs `checkPlacement` before `checkVolume`, because the second reads the
 * volume-root flag that the first stores. Placement is judged by device and inode numbers along
 * the canonical path as well as by its text. `ensureUnchanged` repeats the identity test later,
 * and `listFolder` goes through `folderAt`, which walks down from the root.
 */
#include "local/LocalSession.h"

#include "local/LocalLog.h"
#include "local/LocalTrash.h"
#include "local/files/DataFlushGroup.h"
#include "local/files/FolderNameCase.h"
#include "local/files/MountTable.h"
#include "model/LocalDestinationError.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace {

using Case = LocalDestinationError::Case;
using UnsafeTarget = LocalDestinationError::UnsafeTarget;

// Both numbers are needed: an inode number is unique only within its device. Two paths with equal
// identities name the same folder, however they are spelled.
struct Identity {
    dev_t device;
    ino_t inode;
    friend bool operator==(const Identity&, const Identity&) = default;
};

// A folder's canonical path and the identities from it up to "/".
struct CanonicalChain {
    QString path;
    // Ordered from the folder itself to "/", so `front()` is the folder's own identity.
    // "/srv/disk/site" gives four entries.
    std::vector<Identity> chain;
};

// Resolves the links, then records one folder per turn on the way up. Any failure gives nothing
// instead of a shorter chain, which could hide an ancestor from the tests in `checkPlacement`.
std::optional<CanonicalChain> canonicalPathIdentities(const QString& folder) {
    char resolved[PATH_MAX];
    if (!::realpath(QFile::encodeName(folder).constData(), resolved))
        return std::nullopt;
    CanonicalChain result{QFile::decodeName(resolved), {}};
    QByteArray current(resolved);
    for (;;) {
        struct stat info {};
        if (::lstat(current.constData(), &info) != 0)
            return std::nullopt;
        result.chain.push_back({info.st_dev, info.st_ino});
        if (current == "/")
            break;
        const qsizetype slash = current.lastIndexOf('/');
        if (slash < 0)
            break;
        // "/srv/site" becomes "/srv"; there the slash is at 0 and cutting would leave an empty
        // path, so "/" is set. It is still recorded on the next turn before the loop ends.
        current = slash == 0 ? QByteArray("/") : current.left(slash);
    }
    return result;
}

// True when the item is the chain's own folder or an ancestor of it, so a match in the target's
// chain means the target is that item or lies below it.
bool contains(const std::vector<Identity>& chain, const Identity& item) {
    return std::find(chain.begin(), chain.end(), item) != chain.end();
}

} // namespace

const QStringList& systemFolderPaths() {
    static const QStringList paths{
        QStringLiteral("/"),     QStringLiteral("/bin"),   QStringLiteral("/boot"),
        QStringLiteral("/dev"),  QStringLiteral("/etc"),   QStringLiteral("/home"),
        QStringLiteral("/lib"),  QStringLiteral("/lib64"), QStringLiteral("/media"),
        QStringLiteral("/mnt"),  QStringLiteral("/opt"),   QStringLiteral("/proc"),
        QStringLiteral("/root"), QStringLiteral("/run"),   QStringLiteral("/run/media"),
        QStringLiteral("/sbin"), QStringLiteral("/srv"),   QStringLiteral("/sys"),
        QStringLiteral("/tmp"),  QStringLiteral("/usr"),   QStringLiteral("/var")};
    return paths;
}

const QStringList& volumeRootItems() {
    // The Linux counterparts first (ext4's lost+found), then what other systems leave on
    // shared disks.
    static const QStringList names{
        QStringLiteral("lost+found"),       QStringLiteral(".Trashes"),
        QStringLiteral(".fseventsd"),       QStringLiteral(".Spotlight-V100"),
        QStringLiteral(".TemporaryItems"),  QStringLiteral(".DocumentRevisions-V100"),
        QStringLiteral(".VolumeIcon.icns"), QStringLiteral(".com.apple.timemachine.donotpresent")};
    return names;
}

bool isInsideTrashFolder(const QString& canonicalPath) {
    const QStringList components = canonicalPath.split(u'/', Qt::SkipEmptyParts);
    if (std::any_of(components.begin(), components.end(),
                    [](const QString& component) { return isTrashFolderName(component); }))
        return true;
    // The argument is canonical, so the user's Trash has to be resolved too before the two are
    // compared. When it cannot be resolved, for instance because it does not exist yet, its plain
    // path is used.
    const QString home = homeTrashPath();
    char resolved[PATH_MAX];
    const QString trash = ::realpath(QFile::encodeName(home).constData(), resolved)
                              ? QFile::decodeName(resolved)
                              : home;
    // The added slash keeps siblings apart: with a Trash at "/data/Trash", "/data/Trash/a" matches
    // and "/data/Trash2" does not.
    return canonicalPath == trash || canonicalPath.startsWith(trash + u'/');
}

std::shared_ptr<LocalSession> LocalSession::open(LocalTarget target, VolumeUuidReader readUuid) {
    const QByteArray path = QFile::encodeName(target.path);
    int descriptor;
    do {
        // `O_NOFOLLOW` concerns only the last component; links higher up are followed here and
        // resolved later by `checkPlacement`. A signal may interrupt the call, hence the loop.
        descriptor = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        // Saved at once, since the calls that follow may overwrite `errno`.
        const int openError = errno;
        const auto openFailure =
            std::make_exception_ptr(SystemError(openError, QStringLiteral("open")));
        // Together with `O_DIRECTORY`, a link can fail with the same error as a plain file, so a
        // second look at the path tells the two apart.
        struct stat info {};
        if (::lstat(path.constData(), &info) == 0 && S_ISLNK(info.st_mode))
            throw LocalDestinationError::unsafeTarget(UnsafeTarget::symbolicLink);
        throw LocalDestinationError(Case::volumeUnavailable, {}, openFailure);
    }
    std::shared_ptr<LocalDirectory> root;
    try {
        root = LocalDirectory::adopt(descriptor);
    } catch (const SystemError&) {
        throw LocalDestinationError(Case::volumeUnavailable, {}, std::current_exception());
    }
    // The constructor is private, so `std::make_shared` cannot call it. If a check below throws,
    // this pointer lets go of the session and of its hold on the root.
    std::shared_ptr<LocalSession> session(
        new LocalSession(std::move(target), std::move(root), std::move(readUuid)));
    qCDebug(localLog).noquote() << "target folder" << session->m_target.path << "opened";
    session->checkPlacement();
    session->checkVolume();
    session->m_flushesFilesTogether =
        DataFlushGroup::coversEveryFile(session->m_root->descriptor());
    return session;
}

LocalSession::~LocalSession() {
    qCDebug(localLog).noquote() << "target folder" << m_target.path << "closed";
}

// The first test that fails decides the reason given: first whether the path can be verified, then
// the tests on its text, then the source folder and the application folder.
void LocalSession::checkPlacement() {
    const auto target = canonicalPathIdentities(m_target.path);
    const Identity rootIdentity{m_root->info().st_dev, m_root->info().st_ino};
    // The path is resolved again after the opening, so it must still lead to the opened folder;
    // otherwise the tests below would judge one folder while the session writes to another.
    if (!target || target->chain.empty() || target->chain.front() != rootIdentity)
        throw LocalDestinationError::unsafeTarget(UnsafeTarget::unverifiable);
    if (systemFolderPaths().contains(target->path))
        throw LocalDestinationError::unsafeTarget(UnsafeTarget::systemFolder);
    if (isInsideTrashFolder(target->path))
        throw LocalDestinationError::unsafeTarget(UnsafeTarget::trash);
    // Synchronised cloud folders of other systems that users copy or mount here.
    if (target->path.contains(QStringLiteral("/Library/Mobile Documents/")) ||
        target->path.contains(QStringLiteral("/Library/CloudStorage/")))
        throw LocalDestinationError::unsafeTarget(UnsafeTarget::cloudStorage);

    m_isVolumeRoot = mountOfDescriptor(m_root->descriptor(), target->path).isMountRoot;

    if (m_target.sourceFolder) {
        const auto source = canonicalPathIdentities(*m_target.sourceFolder);
        if (!source || source->chain.empty())
            throw LocalDestinationError::unsafeTarget(UnsafeTarget::unverifiable);
        // Equality comes first because both chain tests below would match it as well. With the
        // source at "/a/b", a target "/a/b/c" is inside it, and a target "/a" contains it.
        if (source->chain.front() == rootIdentity)
            throw LocalDestinationError::unsafeTarget(UnsafeTarget::source);
        if (contains(target->chain, source->chain.front()))
            throw LocalDestinationError::unsafeTarget(UnsafeTarget::insideSource);
        if (contains(source->chain, rootIdentity))
            throw LocalDestinationError::unsafeTarget(UnsafeTarget::containsSource);
    }
    if (m_target.appFilesFolder) {
        const auto appFiles = canonicalPathIdentities(*m_target.appFilesFolder);
        if (!appFiles || appFiles->chain.empty())
            throw LocalDestinationError::unsafeTarget(UnsafeTarget::unverifiable);
        // The target's chain begins with the target itself, so choosing the application folder
        // itself is reported here too.
        if (contains(target->chain, appFiles->chain.front()))
            throw LocalDestinationError::unsafeTarget(UnsafeTarget::appFiles);
        if (contains(appFiles->chain, rootIdentity))
            throw LocalDestinationError::unsafeTarget(UnsafeTarget::containsAppFiles);
    }
}

// Compares only what was recorded. A recorded UUID that cannot be read now counts as a mismatch.
// The volume-root test works one way: a recorded root that is now a plain folder is refused, as
// when a disk is no longer mounted there, while the opposite passes.
void LocalSession::checkVolume() const {
    if (!m_target.volume)
        return;
    const LocalVolumeIdentity& stored = *m_target.volume;
    const LocalVolumeIdentity current = readVolumeIdentity();
    if ((stored.uuid && current.uuid != stored.uuid) ||
        (stored.fileSystem && current.fileSystem != stored.fileSystem) ||
        (stored.isVolumeRoot && !current.isVolumeRoot))
        throw LocalDestinationError(Case::volumeUnavailable);
}

// The file system type comes from the mount of the open descriptor and the UUID from the reader
// given to `open`, by device number. The volume-root flag is the one `checkPlacement` stored, not
// read anew.
LocalVolumeIdentity LocalSession::readVolumeIdentity() const {
    LocalVolumeIdentity identity;
    char resolved[PATH_MAX];
    const QString canonical = ::realpath(QFile::encodeName(m_target.path).constData(), resolved)
                                  ? QFile::decodeName(resolved)
                                  : m_target.path;
    const DescriptorMount mount = mountOfDescriptor(m_root->descriptor(), canonical);
    if (mount.mount && !mount.mount->fileSystemType.isEmpty())
        identity.fileSystem = mount.mount->fileSystemType;
    if (m_readUuid)
        identity.uuid = m_readUuid(quint64(m_root->info().st_dev));
    identity.isVolumeRoot = m_isVolumeRoot;
    return identity;
}

bool LocalSession::namesIgnoreCase() const {
    return folderNamesIgnoreCase(m_root->descriptor());
}

// Looks at both the descriptor and the path, and each must match the device, inode and type seen
// at the opening. `lstat` makes a link put in the folder's place fail, even one that leads to the
// same folder.
void LocalSession::ensureUnchanged() const {
    struct stat now {};
    struct stat atPath {};
    const auto same = [this](const struct stat& info) {
        return info.st_dev == m_root->info().st_dev && info.st_ino == m_root->info().st_ino &&
               (info.st_mode & S_IFMT) == (m_root->info().st_mode & S_IFMT);
    };
    if (::fstat(m_root->descriptor(), &now) != 0 ||
        ::lstat(QFile::encodeName(m_target.path).constData(), &atPath) != 0) {
        const int statError = errno;
        throw LocalDestinationError(Case::volumeUnavailable, {},
                                    std::make_exception_ptr(SystemError(statError)));
    }
    if (!same(now) || !same(atPath))
        throw LocalDestinationError(Case::volumeUnavailable);
}

std::vector<LocalEntry> LocalSession::listFolder(
    LocalWork& work, const QString& relativePath,
    const std::function<std::exception_ptr(const QString&)>& missingFolder) const {
    return folderAt(work, relativePath, missingFolder)->entries(work, folderLabel(relativePath));
}

std::shared_ptr<LocalDirectory> LocalSession::folderAt(
    LocalWork& work, const QString& relativePath,
    const std::function<std::exception_ptr(const QString&)>& missingFolder) const {
    std::shared_ptr<LocalDirectory> folder = m_root;
    // Without components the loop does not run and the root itself is returned. The error for a
    // missing folder is given the whole relative path, not the component where the walk ended.
    for (const QString& component : relativePathComponents(relativePath)) {
        work.checkpoint();
        folder = folder->child(component, false, work);
        if (!folder)
            std::rethrow_exception(missingFolder(relativePath));
    }
    return folder;
}

// The root has no relative path, so the last non-empty part of the target path names it:
// "/media/disk/site/" gives "site".
QString LocalSession::folderLabel(const QString& relativePath) const {
    return relativePath.isEmpty() ? m_target.path.section(u'/', -1, -1, QString::SectionSkipEmpty)
                                  : relativePath;
}

} // namespace vistrel
