#include "core/Unicode.h"
#include "local/LocalCopy.h"
#include "local/LocalRemoval.h"
#include "local/LocalTransport.h"
#include "model/ManualTransferError.h"
#include "model/PathSafety.h"
#include "model/RemoteMutationGuard.h"
#include "transport/common/TemporaryUploadName.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace vistrel {

namespace {

// What every lent operation of one manual-access call shares.
struct ManualContext {
    std::shared_ptr<LocalTransport> transport;
    std::shared_ptr<LocalSession> session;
    std::shared_ptr<LocalAccessScope> scope;
    QString keptVersionsFolder;
    std::stop_token stop;
};

[[noreturn]] void throwChanged(const QString& path) {
    throw ManualTransferError(ManualTransferError::Case::changed, path);
}

std::shared_ptr<LocalDirectory> openFolder(LocalWork& work, const LocalSession& session,
                                           const QStringList& components,
                                           const QString& reportedPath) {
    std::shared_ptr<LocalDirectory> folder = session.root();
    for (const QString& component : components) {
        work.checkpoint();
        folder = folder->child(component, false, work);
        if (!folder)
            throwChanged(reportedPath);
    }
    return folder;
}

SnapshotKind kindOf(const struct stat& info) {
    if (S_ISDIR(info.st_mode))
        return SnapshotKind::directory;
    return S_ISREG(info.st_mode) ? SnapshotKind::regularFile : SnapshotKind::symbolicLink;
}

std::vector<FileSnapshot> listTargetFolder(LocalWork& work, const LocalSession& session,
                                           const QString& path) {
    validateRelativePath(path, true);
    const auto changed = [](const QString& missing) {
        return std::make_exception_ptr(
            ManualTransferError(ManualTransferError::Case::changed, missing));
    };
    std::vector<FileSnapshot> snapshots;
    for (const LocalEntry& entry : session.listFolder(work, path, changed)) {
        if (path.isEmpty() && volumeRootItems().contains(entry.name))
            continue;
        validateRelativePath(entry.name);
        const SnapshotKind kind = kindOf(entry.info);
        snapshots.push_back({path.isEmpty() ? entry.name : path + u'/' + entry.name,
                             kind == SnapshotKind::directory ? 0 : qint64(entry.info.st_size),
                             Date::fromSecondsSince1970(double(entry.info.st_mtim.tv_sec) +
                                                        double(entry.info.st_mtim.tv_nsec) / 1e9),
                             std::nullopt, kind});
    }
    return snapshots;
}

void createTargetFolder(LocalWork& work, const QString& path, const LocalSession& session) {
    validateRelativePath(path);
    QStringList components = relativePathComponents(path);
    const QString name = components.takeLast();
    const auto parent = openFolder(work, session, components, path);
    for (const QString& existing : parent->names(work, components.join(u'/')))
        if (unicode::canonicallyEqual(existing, name))
            throwChanged(path);
    work.checkpoint();
    if (::mkdirat(parent->descriptor(), singleComponentName(name).constData(), 0755) != 0) {
        if (errno == EEXIST)
            throwChanged(path);
        throwPosixError("mkdirat");
    }
}

void renameTargetItem(LocalWork& work, const QString& from, const QString& to,
                      const LocalSession& session) {
    validateRelativePath(from);
    validateRelativePath(to);
    QStringList fromComponents = relativePathComponents(from);
    QStringList toComponents = relativePathComponents(to);
    const QString fromName = fromComponents.takeLast();
    const QString toName = toComponents.takeLast();
    const auto source = openFolder(work, session, fromComponents, from);
    const auto destination = openFolder(work, session, toComponents, from);
    if (!source->names(work, fromComponents.join(u'/')).contains(fromName))
        throwChanged(from);
    const LocalEntry entry = source->entry(fromName);
    const QByteArray fromBytes = singleComponentName(fromName);
    const QByteArray toBytes = singleComponentName(toName);
    struct stat existing {};
    if (::fstatat(destination->descriptor(), toBytes.constData(), &existing, AT_SYMLINK_NOFOLLOW) ==
        0) {
        // The same item under another spelling may be renamed; anything else stays.
        if (existing.st_dev != entry.info.st_dev || existing.st_ino != entry.info.st_ino ||
            (existing.st_mode & S_IFMT) != (entry.info.st_mode & S_IFMT))
            throw ManualTransferError(ManualTransferError::Case::alreadyExists, toName);
        work.checkpoint();
        if (::renameat(source->descriptor(), fromBytes.constData(), destination->descriptor(),
                       toBytes.constData()) != 0)
            throwPosixError("renameat");
        return;
    }
    work.checkpoint();
    if (::renameat2(source->descriptor(), fromBytes.constData(), destination->descriptor(),
                    toBytes.constData(), RENAME_NOREPLACE) == 0)
        return;
    if (errno == EEXIST)
        throw ManualTransferError(ManualTransferError::Case::alreadyExists, toName);
    if (errno != EINVAL && errno != ENOTSUP && errno != ENOSYS)
        throwPosixError("renameat2");
    if (::renameat(source->descriptor(), fromBytes.constData(), destination->descriptor(),
                   toBytes.constData()) != 0)
        throwPosixError("renameat");
}

// Removal for the manual access: the path must name an item below the target, never the
// target itself or anything outside it.
void removeManually(LocalWork& work, const LocalSession& session, const QString& path,
                    const std::optional<FileSnapshot>& expected, bool isDirectory,
                    const TrashFunction& trash, const QString& kept) {
    validateRelativePath(path);
    session.ensureUnchanged();
    removeTargetItem(work, path, session, path, expected, isDirectory, trash, kept);
}

QCoro::Task<std::vector<FileSnapshot>> manualList(std::shared_ptr<ManualContext> context,
                                                  QString path) {
    context->scope->check();
    auto body = [path](LocalWork& work, LocalSession& session) {
        return listTargetFolder(work, session, path);
    };
    co_return co_await context->transport->runGuarded(context->session, body, context->stop);
}

template <class F>
QCoro::Task<void> manualStep(std::shared_ptr<ManualContext> context, F body) {
    context->scope->check();
    co_await context->transport->runGuarded(context->session, std::move(body), context->stop);
}

// The file now at an upload's destination, hashed; none when the name is free.
std::optional<FileSnapshot> snapshotUploadTarget(LocalWork& work, const QString& path,
                                                 const LocalSession& session) {
    QStringList components = relativePathComponents(path);
    const QString name = components.takeLast();
    const auto parent = openFolder(work, session, components, path);
    const QStringList names = parent->names(work, components.join(u'/'));
    if (!names.contains(name)) {
        for (const QString& other : names)
            if (unicode::canonicallyEqual(other, name))
                throwChanged(path);
        return std::nullopt;
    }
    const LocalEntry entry = parent->entry(name);
    if (!S_ISREG(entry.info.st_mode))
        throw ManualTransferError(ManualTransferError::Case::unsupportedEntry, path);
    const FileHandle file = parent->openRegularFile(entry);
    return FileSnapshot{path, qint64(entry.info.st_size),
                        Date::fromSecondsSince1970(double(entry.info.st_mtim.tv_sec) +
                                                   double(entry.info.st_mtim.tv_nsec) / 1e9),
                        sha256OfDescriptor(file.descriptor(), work).sha256,
                        SnapshotKind::regularFile};
}

QCoro::Task<void> uploadSteps(std::shared_ptr<ManualContext> context, QString localFile,
                              QString path, QString sha256, ByteProgressHandler progress) {
    const LocalTransport& transport = *context->transport;
    const auto& session = context->session;
    const auto stop = context->stop;
    auto snapshotting = [path](LocalWork& work, LocalSession& opened) {
        validateRelativePath(path);
        return snapshotUploadTarget(work, path, opened);
    };
    const std::optional<FileSnapshot> before =
        co_await transport.runGuarded(session, snapshotting, stop);
    validateVerifiableTarget(path, before);
    if (sha256.isEmpty())
        throw RemoteMutationError(RemoteMutationError::Case::cannotVerify, path);
    auto ensure = [](LocalWork&, LocalSession& opened) { opened.ensureUnchanged(); };
    co_await transport.runGuarded(session, ensure, stop);
    QStringList components = relativePathComponents(path);
    const QString name = components.takeLast();
    const QString parentPath = components.join(u'/');
    auto resolve = [parentPath, path, name, before](LocalWork& work, LocalSession& opened) {
        return resolveItemForMutation(work, opened, parentPath, false, path, name, before);
    };
    const ItemForMutation item = co_await transport.runGuarded(session, resolve, stop);
    const QString staging = temporaryUploadName(name);
    const auto parent = item.parent;
    auto open = [localFile, parent, staging](LocalWork& work, LocalSession&) {
        return LocalCopy::openForUpload(localFile, parent, staging, work);
    };
    const std::shared_ptr<LocalCopy> copy = co_await transport.runGuarded(session, open, stop);
    std::exception_ptr failure;
    try {
        qint64 total = 0;
        for (;;) {
            auto chunk = [copy](LocalWork& work, LocalSession&) { return copy->copyChunk(work); };
            const qint64 count = co_await transport.runGuarded(session, chunk, stop);
            if (count == 0)
                break;
            total += count;
            if (progress) {
                auto reporting = progress(total);
                co_await reporting;
            }
        }
        const auto entry = item.entry;
        const QString kept = context->keptVersionsFolder;
        const auto hook = transport.beforeVerification2;
        auto commit = [copy, entry, sha256, path, before, kept, parent, hook,
                       name](LocalWork& work, LocalSession& opened) {
            commitStagedCopy(work, *copy, entry, sha256, path, before, kept, *parent, path, opened,
                             hook, name);
        };
        co_await transport.runGuarded(session, commit, stop);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    auto discard = [copy](LocalWork&) { copy->discardTemporary(); };
    try {
        co_await transport.io->run(transport.stallTimeout, discard, {});
    } catch (...) {
    }
    std::rethrow_exception(failure);
}

struct DownloadSource {
    std::shared_ptr<LocalDirectory> parent;
    LocalEntry entry;
    QString sha256;
};

FileSnapshot currentSnapshot(const FileSnapshot& expected, const struct stat& info) {
    return {expected.relativePath, qint64(info.st_size),
            Date::fromSecondsSince1970(double(info.st_mtim.tv_sec) +
                                       double(info.st_mtim.tv_nsec) / 1e9),
            std::nullopt, kindOf(info)};
}

DownloadSource openDownloadSource(LocalWork& work, const QString& path, const LocalSession& session,
                                  const FileSnapshot& expected) {
    QStringList components = relativePathComponents(path);
    const QString name = components.takeLast();
    auto parent = openFolder(work, session, components, path);
    if (!parent->names(work, components.join(u'/')).contains(name))
        throwChanged(path);
    const LocalEntry entry = parent->entry(name);
    if (!S_ISREG(entry.info.st_mode))
        throw ManualTransferError(ManualTransferError::Case::unsupportedEntry, path);
    ensureSnapshotUnchanged(expected, currentSnapshot(expected, entry.info));
    const FileHandle file = parent->openRegularFile(entry);
    const QString digest = sha256OfDescriptor(file.descriptor(), work).sha256;
    return {std::move(parent), entry, digest};
}

// The local file must hold exactly the bytes the target file held before and still holds.
void verifyDownload(LocalWork& work, LocalCopy& copy, const DownloadSource& source,
                    const FileSnapshot& expected, const QString& path) {
    copy.finish(std::nullopt);
    const LocalEntry now = source.parent->entry(source.entry.name);
    ensureSnapshotUnchanged(expected, currentSnapshot(expected, now.info));
    DescriptorDigest reread;
    {
        const FileHandle file = source.parent->openRegularFile(now);
        reread = sha256OfDescriptor(file.descriptor(), work);
    }
    if (reread.size != copy.copied() || copy.copied() != expected.size ||
        copy.finishRunningDigest() != source.sha256 || reread.sha256 != source.sha256)
        throwChanged(path);
}

QCoro::Task<void> downloadSteps(std::shared_ptr<ManualContext> context, QString path,
                                QString localFile, FileSnapshot expected,
                                ByteProgressHandler progress) {
    const LocalTransport& transport = *context->transport;
    const auto& session = context->session;
    const auto stop = context->stop;
    auto opening = [path, expected](LocalWork& work, LocalSession& opened) {
        validateRelativePath(path);
        return openDownloadSource(work, path, opened, expected);
    };
    const DownloadSource source = co_await transport.runGuarded(session, opening, stop);
    auto open = [source, localFile](LocalWork&, LocalSession&) {
        return LocalCopy::openForDownload(*source.parent, source.entry, localFile);
    };
    const std::shared_ptr<LocalCopy> copy = co_await transport.runGuarded(session, open, stop);
    qint64 total = 0;
    for (;;) {
        auto chunk = [copy](LocalWork& work, LocalSession&) { return copy->copyChunk(work); };
        const qint64 count = co_await transport.runGuarded(session, chunk, stop);
        if (count == 0)
            break;
        total += count;
        if (progress) {
            auto reporting = progress(total);
            co_await reporting;
        }
    }
    auto verify = [copy, source, expected, path](LocalWork& work, LocalSession&) {
        verifyDownload(work, *copy, source, expected, path);
    };
    co_await transport.runGuarded(session, verify, stop);
}

QCoro::Task<void> manualDownload(std::shared_ptr<ManualContext> context, QString path,
                                 QString localFile, FileSnapshot expected,
                                 ByteProgressHandler progress) {
    context->scope->check();
    co_await downloadSteps(context, std::move(path), std::move(localFile), std::move(expected),
                           std::move(progress));
}

QCoro::Task<void> manualUpload(std::shared_ptr<ManualContext> context, QString localFile,
                               QString path, QString sha256, ByteProgressHandler progress) {
    context->scope->check();
    std::exception_ptr failure;
    try {
        co_await uploadSteps(context, localFile, path, sha256, progress);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // The whole upload answers as one guarded step: a lost target is reported as such.
    auto rethrow = [failure](LocalWork&, LocalSession&) { std::rethrow_exception(failure); };
    co_await context->transport->runGuarded(context->session, rethrow, context->stop);
}

ManualRemoteAccess makeAccess(const std::shared_ptr<ManualContext>& context) {
    ManualRemoteAccess access;
    access.list = [context](QString path) { return manualList(context, std::move(path)); };
    access.createDirectory = [context](QString path) {
        auto body = [path](LocalWork& work, LocalSession& session) {
            createTargetFolder(work, path, session);
        };
        return manualStep(context, std::move(body));
    };
    access.upload = [context](QString localFile, QString path, QString sha256,
                              ByteProgressHandler progress) {
        return manualUpload(context, std::move(localFile), std::move(path), std::move(sha256),
                            std::move(progress));
    };
    access.download = [context](QString path, QString localFile, FileSnapshot expected,
                                ByteProgressHandler progress) {
        return manualDownload(context, std::move(path), std::move(localFile), std::move(expected),
                              std::move(progress));
    };
    access.remove = [context](QString path, bool isDirectory) {
        auto body = [path, isDirectory, trash = context->transport->trash,
                     kept = context->keptVersionsFolder](LocalWork& work, LocalSession& session) {
            removeManually(work, session, path, std::nullopt, isDirectory, trash, kept);
        };
        return manualStep(context, std::move(body));
    };
    access.removeValidated = [context](FileSnapshot expected) {
        auto body = [expected, trash = context->transport->trash,
                     kept = context->keptVersionsFolder](LocalWork& work, LocalSession& session) {
            removeManually(work, session, expected.relativePath, expected,
                           expected.kind == SnapshotKind::directory, trash, kept);
        };
        return manualStep(context, std::move(body));
    };
    access.rename = [context](QString from, QString to) {
        auto body = [from, to](LocalWork& work, LocalSession& session) {
            renameTargetItem(work, from, to, session);
        };
        return manualStep(context, std::move(body));
    };
    return access;
}

} // namespace

QCoro::Task<void> LocalTransport::runWithManualAccess(SyncProfile profile, QString,
                                                      ManualAccessBody body, std::stop_token stop) {
    auto opening = openSession(profile, stop);
    auto context = std::make_shared<ManualContext>();
    context->session = co_await opening;
    context->transport = std::make_shared<LocalTransport>(*this);
    context->scope = std::make_shared<LocalAccessScope>();
    context->keptVersionsFolder = replacedVersionsFolder(profile, clock->now());
    context->stop = stop;
    auto lending = lendManualAccess(makeAccess(context), std::move(body),
                                    [scope = context->scope] { scope->close(); });
    co_await lending;
}

} // namespace vistrel
