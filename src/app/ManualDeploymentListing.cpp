// The two panes' listings, navigation and the choice to show excluded items.
#include "app/AppModel.h"
#include "app/ManualDeploymentModel.h"
#include "core/Cancellation.h"
#include "core/RelativePath.h"
#include "core/Unicode.h"
#include "core/Uuid.h"
#include "core/WorkerPool.h"
#include "local/files/LocalDirectory.h"
#include "local/files/LocalFilePrimitives.h"
#include "manual/ManualListing.h"
#include "model/ErrorChain.h"
#include "model/ErrorMessages.h"
#include "model/ManualDeploymentError.h"
#include "model/PathSafety.h"
#include "model/RemoteMutationGuard.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace {

// Reads the folder shown in each pane, moves between folders and keeps, per profile, the choice to
// show excluded items. reloadPane checks access in one task and starts a second for loadListing,
// which reads the local folder on a worker or the remote one through a browsing session;
// applyListing or applyListingFailure then updates the pane. Each load carries a revision, and a
// newer load, a cancellation or a move to another folder replaces it, so late results are dropped.
// The places found by resolveLocalFiles depend on the local revision too. profileDidChange resets
// both panes when the profile's identity changes.
const QString excludedItemsShownKey = QStringLiteral("excludedItemsShown");

// The stored choices by profile id; a value that is not an object of string arrays reads as
// no choice at all, and is replaced whole by the next flip.
QHash<QString, QStringList> storedExcludedChoices(const SettingsStore& preferences) {
    QHash<QString, QStringList> choices;
    const std::optional<SettingValue> stored = preferences.value(excludedItemsShownKey);
    // A missing value and one of another type both give a null pointer. Otherwise bytes points
    // into stored, which has to live until the parse is done.
    const QByteArray* bytes = stored ? std::get_if<QByteArray>(&*stored) : nullptr;
    if (!bytes)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    if (!document.isObject())
        return {};
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isArray())
            return {};
        QStringList sides;
        for (const QJsonValue& side : it.value().toArray()) {
            if (!side.isString())
                return {};
            sides.append(side.toString());
        }
        // An empty array is kept as an entry: it says that neither side shows excluded items,
        // which storedRevealedSides tells apart from a profile with no entry.
        choices.insert(it.key(), sides);
    }
    return choices;
}

// Replaces the whole stored value, so a caller changing one profile reads the map first, alters
// its entry and passes everything back; otherwise the other profiles' choices are lost.
void storeExcludedChoices(SettingsStore& preferences, const QHash<QString, QStringList>& choices) {
    QJsonObject object;
    for (auto it = choices.begin(); it != choices.end(); ++it)
        object.insert(it.key(), QJsonArray::fromStringList(it.value()));
    preferences.setValue(excludedItemsShownKey,
                         QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QStringList sideNames(const std::set<ManualPaneSide>& sides) {
    QStringList names;
    for (ManualPaneSide side : sides)
        names.append(rawValue(side));
    // Sorting by text makes the stored form independent of the enumerators' order.
    names.sort();
    return names;
}

// Owns one file descriptor and closes it on destruction; copying is ruled out because two owners
// would close the same number twice. A negative value is accepted and left alone, so the result of
// a failed open can be wrapped first and tested afterwards.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int value)
        : fd(value) {}
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
};

// Gives nullopt for bytes that are not valid UTF-8. Stateless makes a sequence cut off at the end
// an error instead of keeping it for a next call: 63 61 66 E9, "café" in Latin-1, ends inside a
// sequence and is refused.
std::optional<QString> decodedName(const char* bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode returns a lazy object, and its conversion to QString is what runs the decoder. With
    // auto here, hasError would be asked before anything was decoded.
    QString name = decoder.decode(QByteArrayView(bytes));
    if (decoder.hasError())
        return std::nullopt;
    return name;
}

} // namespace

// Joins the profile's id and its manifest key. A profile edit that changes neither keeps the
// identity, so the panes stay where they are.
QString ManualDeploymentModel::contextIdentityOf(const SyncProfile& profile) {
    return uuidText(profile.id) + u'|' + profile.manifestKey();
}

// Finds the absolute places of listed items in the background, so that localFileURL can answer
// from memory. Earlier results are cleared at once: until the new ones arrive, localFileURL
// returns nullopt rather than an outdated place.
void ManualDeploymentModel::resolveLocalFiles(const QStringList& paths) {
    if (m_localFileResolution)
        m_localFileResolution->cancel();
    m_localFileResolution.reset();
    m_resolvedLocalFiles.clear();
    m_resolvedLocalProfile.reset();
    if (!m_appModel || paths.isEmpty())
        return;
    QStringList listed;
    for (const QString& path : paths) {
        // Only valid paths that the local pane lists now are looked up; the others are left out
        // silently.
        const bool isListed =
            isValidRelativePath(path, false) &&
            std::any_of(m_localEntries.begin(), m_localEntries.end(),
                        [&](const FileSnapshot& entry) { return entry.relativePath == path; });
        if (isListed)
            listed.append(path);
    }
    if (listed.isEmpty())
        return;
    QPointer<ManualDeploymentModel> self(this);
    const QUuid revision = m_localRevision;
    auto body = [self, revision, listed](std::stop_token stop) -> QCoro::Task<void> {
        std::optional<ManualAccess> access;
        QHash<QString, QString> found;
        try {
            auto checking = self->m_appModel->requireManualAccess(false);
            access = co_await checking;
            if (!self || stop.stop_requested())
                co_return;
            // One lstat per component of each item, on a folder that may answer slowly.
            auto work = [source = access->source, listed, stop] {
                QHash<QString, QString> places;
                for (const QString& path : listed) {
                    if (stop.stop_requested())
                        break;
                    try {
                        places.insert(path, resolveContainedLocalPath(path, source, false));
                    } catch (const std::exception&) {
                        // Gone, turned into a link or something else than a file or folder:
                        // no place is offered for it.
                    }
                }
                return places;
            };
            auto running = self->m_appModel->workers()->run(std::move(work));
            found = co_await running;
        } catch (...) {
            // A check that fails offers no place; the drag still carries the pane's payload.
            co_return;
        }
        // If the local pane was loaded again, moved elsewhere or given another profile during the
        // wait, these places belong to a listing no longer shown.
        if (!self || stop.stop_requested() || !self->m_appModel ||
            self->m_localRevision != revision || !(self->m_appModel->profile() == access->profile))
            co_return;
        self->m_resolvedLocalFiles = std::move(found);
        self->m_resolvedLocalRevision = revision;
        self->m_resolvedLocalProfile = access->profile;
    };
    std::shared_ptr<TaskHandle> task = TaskHandle::start(std::move(body));
    // The body may already have ended inside start; a handle is needed only while there is
    // something left to cancel.
    if (!task->isFinished())
        m_localFileResolution = std::move(task);
}

// Does no disk access: a path that resolveLocalFiles did not place gives nullopt. The revision and
// profile are compared at each call, so a stored place lapses as soon as the listing or the
// profile changes.
std::optional<QUrl> ManualDeploymentModel::localFileURL(const QString& path) const {
    if (!m_appModel || !m_resolvedLocalProfile || m_resolvedLocalRevision != m_localRevision ||
        !(m_appModel->profile() == *m_resolvedLocalProfile) || !m_appModel->hasSelectedProfile() ||
        m_appModel->phase().isBusy() || m_appModel->isTerminating())
        return std::nullopt;
    const auto found = m_resolvedLocalFiles.constFind(path);
    if (found == m_resolvedLocalFiles.constEnd())
        return std::nullopt;
    return QUrl::fromLocalFile(*found);
}

// Links in sourceRoot itself are resolved, but none below it is followed. For "a/b" it opens the
// root, then "a" relative to the root, then "b" relative to "a", and reads the entries of the
// last; an empty folder skips the walk and lists the root. It works from its arguments alone,
// which lets loadListing run it on a worker.
FolderListing ManualDeploymentModel::listLocalDirectory(const QString& sourceRoot,
                                                        const QString& folder,
                                                        std::stop_token stop) {
    validateRemoteMutationPath(folder);
    // canonicalFilePath is empty when the path does not exist, so this case is reported as ENOENT.
    const QString base = QFileInfo(sourceRoot).canonicalFilePath();
    if (base.isEmpty())
        throw SystemError(ENOENT, QStringLiteral("open"));
    auto current = std::make_unique<Descriptor>(
        ::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (current->fd < 0)
        throw SystemError(errno, QStringLiteral("open"));
    // Each level is examined and opened relative to the one above, never following a link, so
    // a folder swapped for a link while the user browses is refused rather than listed.
    for (const QString& component : folder.split(u'/', Qt::SkipEmptyParts)) {
        throwIfStopRequested(stop);
        const QByteArray name = singleComponentName(component);
        struct stat info {};
        if (::fstatat(current->fd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            throw SystemError(errno, QStringLiteral("fstatat"));
        if (!S_ISDIR(info.st_mode))
            throw ManualDeploymentError(ManualDeploymentError::Case::staleSelection);
        const int next =
            openBeneath(current->fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // The item can change between fstatat and this open, so a link or a non-folder found only
        // now is the same stale selection as above. Other errors keep their errno.
        if (next < 0) {
            if (errno == ELOOP || errno == ENOTDIR || errno == EXDEV)
                throw ManualDeploymentError(ManualDeploymentError::Case::staleSelection);
            throw SystemError(errno, QStringLiteral("openat"));
        }
        // The next level is already open when the assignment destroys the old Descriptor, which
        // closes the level above.
        current = std::make_unique<Descriptor>(next);
    }
    // fdopendir takes over the descriptor it is given and closedir closes it. The duplicate leaves
    // current open for the fstatat calls below and avoids closing one number twice.
    const int listed = ::dup(current->fd);
    if (listed < 0)
        throw SystemError(errno, QStringLiteral("dup"));
    DIR* directory = ::fdopendir(listed);
    if (!directory) {
        // After a failed fdopendir the duplicate is still ours to close, and close may overwrite
        // errno, so the error is saved first.
        const int error = errno;
        ::close(listed);
        throw SystemError(error, QStringLiteral("fdopendir"));
    }
    FolderListing listing;
    std::vector<FileSnapshot>& entries = listing.entries;
    // directory is a bare handle with no destructor, so an exception from the loop, a stop
    // included, has to pass through the catch that closes it.
    try {
        while (true) {
            throwIfStopRequested(stop);
            // readdir returns null both at the end and on an error, and only the error sets errno.
            // Without this reset, a value left by an earlier call would make a normal end look
            // like a failure.
            errno = 0;
            const dirent* item = ::readdir(directory);
            if (!item) {
                if (errno != 0)
                    throw SystemError(errno, QStringLiteral("readdir"));
                break;
            }
            const QByteArrayView bytes(item->d_name);
            if (bytes == "." || bytes == "..")
                continue;
            // A name that cannot be shown or addressed as text is told, not listed: the pane
            // could neither display nor name it back.
            const std::optional<QString> name = decodedName(item->d_name);
            if (!name) {
                listing.skipped.push_back({shownEntryName(bytes), EntryRefusal::notUTF8});
                continue;
            }
            if (unicode::containsControlCharacters(*name)) {
                listing.skipped.push_back({shownEntryName(bytes), EntryRefusal::controlCharacter});
                continue;
            }
            // Entries carry their path from the pane's root: "logo.png" in "site/img" becomes
            // "site/img/logo.png", and at the root it stays "logo.png".
            const QString relative = folder.isEmpty() ? *name : folder + u'/' + *name;
            if (isInternalItem(relative))
                continue;
            struct stat info {};
            if (::fstatat(current->fd, item->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
                // The item was removed after readdir returned it; one vanished name must not fail
                // the whole listing.
                if (errno == ENOENT)
                    continue;
                throw SystemError(errno, QStringLiteral("fstatat"));
            }
            // Never followed, so a link shows neither what it leads to nor a loop.
            if (!S_ISDIR(info.st_mode) && !S_ISREG(info.st_mode)) {
                listing.skipped.push_back({*name, S_ISLNK(info.st_mode)
                                                      ? EntryRefusal::symbolicLink
                                                      : EntryRefusal::specialFile});
                continue;
            }
            FileSnapshot entry;
            entry.relativePath = relative;
            entry.kind =
                S_ISDIR(info.st_mode) ? SnapshotKind::directory : SnapshotKind::regularFile;
            // st_size of a folder measures the directory itself, not its contents, so folders get
            // 0.
            entry.size = S_ISREG(info.st_mode) ? qint64(info.st_size) : 0;
            // The nanoseconds become a fraction of a second: 1700000000 s and 500000000 ns give
            // 1700000000.5.
            entry.modifiedAt = Date::fromSecondsSince1970(double(info.st_mtim.tv_sec) +
                                                          double(info.st_mtim.tv_nsec) / 1e9);
            entries.push_back(std::move(entry));
        }
    } catch (...) {
        ::closedir(directory);
        throw;
    }
    ::closedir(directory);
    return listing;
}

// Loads the folder that the pane shows at the time of the call, and returns silently when the
// state does not allow it. The first task awaits access, the second does the reading. With force a
// load already running for the same folder is cancelled and started again; without it that load is
// left to finish.
void ManualDeploymentModel::reloadPane(ManualPaneSide side, bool force) {
    if (refusesWork())
        return;
    AppModel& app = *m_appModel;
    if (side == ManualPaneSide::remote &&
        app.connectionState().kind() != ConnectionState::Kind::trusted)
        return;
    if (!app.hasSelectedProfile() || !app.profile().hasSourceBookmark())
        return;
    const QString folder = side == ManualPaneSide::local ? m_localDirectory : m_remoteDirectory;
    QPointer<ManualDeploymentModel> self(this);
    const SyncProfile profile = app.profile();
    auto body = [self, side, force, folder, profile](std::stop_token) -> QCoro::Task<void> {
        std::optional<ManualAccess> access;
        try {
            // The remote pane lists through the profile's browsing session, which reads the
            // password only when it has to log in.
            auto checking =
                self->m_appModel->requireManualAccess(side == ManualPaneSide::remote, true);
            access = co_await checking;
            validateRemoteMutationPath(folder);
        } catch (...) {
            if (self && !isCancellation(std::current_exception()))
                self->reportFailure(std::current_exception(), true);
            co_return;
        }
        // The checks awaited the keyring: start only while nothing changed meanwhile, the
        // pane still showing the folder asked for.
        if (!self || self->refusesWork() || !(self->m_appModel->profile() == access->profile) ||
            access->profile != profile || folder != self->directoryOf(side))
            co_return;
        // The context is part of the identity, so a folder of the same name under another profile
        // is not taken for the one already loading.
        const QString identity = self->m_contextIdentity + u'|' + folder;
        std::optional<QString>& loading = side == ManualPaneSide::local
                                              ? self->m_localLoadingIdentity
                                              : self->m_remoteLoadingIdentity;
        if (!force && loading == identity)
            co_return;
        loading = identity;
        std::shared_ptr<TaskHandle>& task =
            side == ManualPaneSide::local ? self->m_localTask : self->m_remoteTask;
        if (task)
            task->cancel();
        // Cancelling only asks the old task to stop. With a new revision, whatever it still
        // delivers is ignored, and its end cannot clear the loading state of the load started
        // here.
        const QUuid revision = QUuid::createUuid();
        self->revisionOf(side) = revision;
        if (side == ManualPaneSide::local)
            self->setIsLoadingLocal(true);
        else
            self->setIsLoadingRemote(true);
        auto load = [self, side, revision, access = *access,
                     folder](std::stop_token stop) -> QCoro::Task<void> {
            if (!self)
                co_return;
            auto loading = self->loadListing(side, revision, access, folder, stop);
            co_await loading;
        };
        task = TaskHandle::start(std::move(load));
    };
    // The access check awaits the keyring for the remote pane; an unforced reload of a folder
    // already loading starts nothing once the check has passed.
    std::erase_if(m_listingChecks, [](const auto& check) { return check->isFinished(); });
    m_listingChecks.push_back(TaskHandle::start(std::move(body)));
}

// Finished handles stay in m_listingChecks until the next reloadPane removes them, so each one is
// asked; a list that is not empty proves nothing.
bool ManualDeploymentModel::isPreparingListing() const {
    return std::any_of(m_listingChecks.begin(), m_listingChecks.end(),
                       [](const auto& check) { return !check->isFinished(); });
}

// The parameters are taken by value because the coroutine keeps using them after its waits. Each
// failure goes to applyListingFailure, unless the model has gone.
QCoro::Task<void> ManualDeploymentModel::loadListing(ManualPaneSide side, QUuid revision,
                                                     ManualAccess access, QString folder,
                                                     std::stop_token stop) {
    QPointer<ManualDeploymentModel> self(this);
    std::vector<FileSnapshot> entries;
    std::vector<SkippedEntry> skipped;
    try {
        if (side == ManualPaneSide::local) {
            // The locale is read from the model before the work moves to a worker, which then both
            // reads and sorts without touching the model.
            const QLocale locale(localeIdentifier(m_appModel->appLanguage()));
            auto work = [source = access.source, folder, stop, locale] {
                FolderListing listed = listLocalDirectory(source, folder, stop);
                // By one key per name: collated pair by pair, 10,000 names kept the pane's
                // first rows waiting some 50 ms more.
                sortForPeople(listed.entries, locale);
                const unicode::PeopleOrder order(locale);
                std::sort(listed.skipped.begin(), listed.skipped.end(),
                          [&order](const SkippedEntry& a, const SkippedEntry& b) {
                              return order(a.name, b.name);
                          });
                return listed;
            };
            auto running = m_appModel->workers()->run(std::move(work));
            FolderListing listed = co_await running;
            entries = std::move(listed.entries);
            skipped = std::move(listed.skipped);
        } else {
            validateRelativePath(folder, true);
            // The callback returns nothing, so the listing comes out through result. Shared
            // ownership keeps it valid for as long as the callback exists.
            auto result = std::make_shared<FolderListing>();
            std::function<QCoro::Task<void>(ManualRemoteAccess&)> list =
                [result, folder](ManualRemoteAccess& remote) -> QCoro::Task<void> {
                auto listing = listRemoteDirectory(remote, folder);
                *result = co_await listing;
            };
            auto opening = withBrowsingAccess(*m_appModel, access.profile, std::move(list), stop);
            co_await opening;
            entries = std::move(result->entries);
            skipped = std::move(result->skipped);
        }
    } catch (...) {
        if (self)
            self->applyListingFailure(side, revision, std::current_exception());
        co_return;
    }
    if (!self)
        co_return;
    // Dropped as well when the pane moved on to another folder meanwhile.
    self->applyListing(side, revision, access.profile, std::move(entries), std::move(skipped),
                       stop.stop_requested() || folder != self->directoryOf(side));
}

void ManualDeploymentModel::applyListing(ManualPaneSide side, const QUuid& revision,
                                         const SyncProfile& profile,
                                         std::vector<FileSnapshot> entries,
                                         std::vector<SkippedEntry> skipped, bool cancelled) {
    // A result counts only if it was not cancelled, the profile is still equal and the revision is
    // still the side's own. Otherwise the pane keeps its rows and just the loading state is
    // settled below.
    if (!cancelled && m_appModel && m_appModel->profile() == profile &&
        revisionOf(side) == revision) {
        const ExclusionPolicy exclusions(profile.exclusionRules);
        const bool reveals = m_revealedExcludedSides.contains(side);
        int excluded = 0;
        std::vector<FileSnapshot> shown;
        for (FileSnapshot& entry : entries) {
            const bool isExcluded = exclusions.excludes(entry.relativePath);
            // Excluded items are counted whether shown or not. Of 10 entries with 3 excluded, the
            // pane gets 7 while they are hidden and 10 while they are revealed; the count is 3
            // both times.
            excluded += isExcluded ? 1 : 0;
            if (reveals || !isExcluded)
                shown.push_back(std::move(entry));
        }
        if (side == ManualPaneSide::local) {
            setLocalEntries(std::move(shown));
            setLocalExcludedCount(excluded);
            setLocalSkippedEntries(std::move(skipped));
        } else {
            setRemoteEntries(std::move(shown));
            setRemoteExcludedCount(excluded);
            // The message needs its own copy of skipped, taken before the vector is moved into the
            // pane below.
            if (!skipped.empty())
                setErrorMessage(WordedText::of(
                    [skipped](AppLanguage language, const TranslationTables& tables) {
                        return skippedEntriesMessage(skipped, language, tables);
                    }));
            setRemoteSkippedEntries(std::move(skipped));
        }
        markListed(side, true);
    }
    finishListingLoad(side, revision);
}

// A cancelled or outdated load leaves the rows alone. A real failure empties the pane, so that
// rows read earlier do not pass for the current content of the folder.
void ManualDeploymentModel::applyListingFailure(ManualPaneSide side, const QUuid& revision,
                                                const std::exception_ptr& error) {
    if (!isCancellation(error) && revisionOf(side) == revision) {
        markListed(side, false);
        if (side == ManualPaneSide::local) {
            setLocalEntries({});
            setLocalExcludedCount(0);
            setLocalSkippedEntries({});
            setErrorMessage(failureWords(error, OperationContext::fileOperation, false));
        } else {
            setRemoteEntries({});
            setRemoteExcludedCount(0);
            setRemoteSkippedEntries({});
            // Nothing found at the pane's root: the profile's remote folder is not there.
            if (m_appModel && m_remoteDirectory.isEmpty() &&
                m_appModel->profile().connectionProtocol != RemoteProtocol::local &&
                isNotFoundFailure(error))
                setErrorMessage(
                    WordedText::of([root = m_appModel->profile().normalizedRemoteRoot()](
                                       AppLanguage language, const TranslationTables& tables) {
                        // root was copied when the failure arrived, so the message names the
                        // folder that was missing even after the profile changes.
                        return missingRemoteFolderMessage(root, language, tables);
                    }));
            else
                setErrorMessage(failureWords(error, OperationContext::connection, true));
        }
    }
    finishListingLoad(side, revision);
}

void ManualDeploymentModel::finishListingLoad(ManualPaneSide side, const QUuid& revision) {
    // A load that has been replaced must not end the loading state that now belongs to its
    // successor.
    if (revisionOf(side) != revision)
        return;
    if (side == ManualPaneSide::local) {
        setIsLoadingLocal(false);
        m_localLoadingIdentity.reset();
    } else {
        setIsLoadingRemote(false);
        m_remoteLoadingIdentity.reset();
    }
}

void ManualDeploymentModel::cancelListingLoads() {
    cancelListingLoad(ManualPaneSide::local);
    cancelListingLoad(ManualPaneSide::remote);
}

// The new revision shuts out a result already on its way when the task is cancelled.
// finishListingLoad will then ignore the old load as well, so the loading flag and identity have
// to be reset here.
void ManualDeploymentModel::cancelListingLoad(ManualPaneSide side) {
    if (side == ManualPaneSide::local) {
        if (m_localTask)
            m_localTask->cancel();
        m_localRevision = QUuid::createUuid();
        setIsLoadingLocal(false);
        m_localLoadingIdentity.reset();
    } else {
        if (m_remoteTask)
            m_remoteTask->cancel();
        m_remoteRevision = QUuid::createUuid();
        setIsLoadingRemote(false);
        m_remoteLoadingIdentity.reset();
    }
}

void ManualDeploymentModel::openDirectory(const QString& path, ManualPaneSide side) {
    if (m_isBusy || (m_appModel && (m_appModel->phase().isBusy() || m_appModel->isTerminating())))
        return;
    try {
        validateRemoteMutationPath(path);
    } catch (...) {
        reportFailure(std::current_exception(), true);
        return;
    }
    // A load of the folder left must not land under the new one's name, even when the reload
    // below is refused (a deletion waiting for its confirmation, say).
    cancelListingLoad(side);
    // The old rows go before the reload starts: their paths belong to the folder just left and
    // must not stand under the new one while it loads.
    markListed(side, false);
    if (side == ManualPaneSide::local) {
        setLocalDirectory(path);
        setLocalEntries({});
        setLocalExcludedCount(0);
        setLocalSkippedEntries({});
    } else {
        setRemoteDirectory(path);
        setRemoteEntries({});
        setRemoteExcludedCount(0);
        setRemoteSkippedEntries({});
    }
    reloadPane(side, true);
}

// From "site/img" this opens "site", and from "site" the pane's root, an empty path. At the root
// there is nothing to remove, so the root is opened again.
void ManualDeploymentModel::openParentDirectory(ManualPaneSide side) {
    QStringList parts = (side == ManualPaneSide::local ? m_localDirectory : m_remoteDirectory)
                            .split(u'/', Qt::SkipEmptyParts);
    if (!parts.isEmpty())
        parts.removeLast();
    openDirectory(parts.join(u'/'), side);
}

void ManualDeploymentModel::toggleExcludedItemsRevealed(ManualPaneSide side) {
    if (refusesWork())
        return;
    std::set<ManualPaneSide> sides = m_revealedExcludedSides;
    // erase returns how many elements it removed: 1 means the side was revealed and is now hidden,
    // 0 that it was hidden and has to be added.
    if (!sides.erase(side))
        sides.insert(side);
    setRevealedExcludedSides(sides);
    SettingsStore& preferences = *m_appModel->preferences();
    QHash<QString, QStringList> choices = storedExcludedChoices(preferences);
    choices.insert(uuidText(m_appModel->profile().id), sideNames(sides));
    storeExcludedChoices(preferences, choices);
    // applyListing discards hidden items instead of keeping them aside, so revealing them takes a
    // new reading of the folder.
    reloadPane(side, true);
}

// A stored entry wins even when it is empty, and names in it that match no side are ignored.
// Without an entry the profile's flags decide: showsExcludedItems reveals both sides,
// showsRemoteExcludedItems alone just the remote one.
std::set<ManualPaneSide>
ManualDeploymentModel::storedRevealedSides(const SyncProfile& profile,
                                           const SettingsStore& preferences) {
    const QHash<QString, QStringList> choices = storedExcludedChoices(preferences);
    const auto found = choices.find(uuidText(profile.id));
    std::set<ManualPaneSide> sides;
    if (found != choices.end()) {
        for (const QString& name : found.value())
            if (const std::optional<ManualPaneSide> side = manualPaneSideFromRawValue(name))
                sides.insert(*side);
        return sides;
    }
    if (profile.showsExcludedItems)
        sides.insert(ManualPaneSide::local);
    if (profile.showsExcludedItems || profile.showsRemoteExcludedItems)
        sides.insert(ManualPaneSide::remote);
    return sides;
}

// First drops an executable opening or a deletion begun under a profile that differs in any way
// from the current one. If the identity is unchanged, the panes keep their folders and are at most
// reloaded; otherwise folders, rows, counts and waiting requests all start afresh.
void ManualDeploymentModel::profileDidChange() {
    if (!m_appModel)
        return;
    const SyncProfile& profile = m_appModel->profile();
    pauseEditingSessionsOfOtherProfiles(profile);
    if (m_executableOpeningRequest &&
        !(m_executableOpeningProfile && *m_executableOpeningProfile == profile)) {
        m_executableOpeningProfile.reset();
        setExecutableOpeningRequest(std::nullopt);
    }
    // The profile of an inspection in progress comes first, then that of a deletion awaiting
    // confirmation. What was inspected under other settings may no longer be what would be
    // deleted.
    const std::optional<SyncProfile> deletionProfile =
        m_deletionInspectionProfile
            ? m_deletionInspectionProfile
            : (m_pendingDeletion ? std::optional<SyncProfile>(m_pendingDeletion->profile)
                                 : std::nullopt);
    if (deletionProfile && !(*deletionProfile == profile))
        cancelDeletion();
    const QString identity = contextIdentityOf(profile);
    // With no rules remembered yet, nothing counts as changed. The comparison has to come before
    // the next statement overwrites the remembered rules.
    const bool rulesChanged =
        m_shownExclusionRules && *m_shownExclusionRules != profile.exclusionRules;
    m_shownExclusionRules = profile.exclusionRules;
    if (identity == m_contextIdentity) {
        // Exclusions are applied as a listing arrives, so new rules need a new one. It is forced
        // because a load of the same folder may already be running with the old rules.
        if (rulesChanged && m_isVisible)
            later([](ManualDeploymentModel& model) {
                model.reloadPane(ManualPaneSide::local, true);
                model.reloadPane(ManualPaneSide::remote, true);
            });
        return;
    }
    m_contextIdentity = identity;
    SettingsStore& preferences = *m_appModel->preferences();
    // Has to precede the block below, which stores m_revealedExcludedSides as this profile's
    // choice.
    setRevealedExcludedSides(storedRevealedSides(profile, preferences));
    const auto& saved = m_appModel->profiles();
    const bool isSaved = std::any_of(saved.begin(), saved.end(),
                                     [&](const SyncProfile& p) { return p.id == profile.id; });
    if (isSaved) {
        // The older per-profile flags become the stored choice the first time the profile is
        // shown here, so both panes follow one place from then on.
        QHash<QString, QStringList> choices = storedExcludedChoices(preferences);
        const QString key = uuidText(profile.id);
        if (!choices.contains(key)) {
            choices.insert(key, sideNames(m_revealedExcludedSides));
            storeExcludedChoices(preferences, choices);
        }
    }
    if (m_openingTask)
        m_openingTask->cancel();
    // Done before the folders are emptied, so that a listing of the former profile cannot arrive
    // in the reset panes.
    cancelListingLoads();
    setLocalDirectory(QString());
    setRemoteDirectory(QString());
    setLocalEntries({});
    setLocalExcludedCount(0);
    setLocalSkippedEntries({});
    setRemoteEntries({});
    setRemoteExcludedCount(0);
    setRemoteSkippedEntries({});
    setListedSides({});
    failExternalRequests(std::make_exception_ptr(
        ManualDeploymentError(ManualDeploymentError::Case::staleSelection)));
    if (!m_isBusy)
        setRows({});
    if (m_isVisible)
        later([](ManualDeploymentModel& model) {
            model.reloadPane(ManualPaneSide::local, false);
            model.reloadPane(ManualPaneSide::remote, false);
        });
}

namespace {

// Strips the leading slash, since the validator takes relative paths: "/var/www" is checked as
// "var/www" and "/" as an empty path. Profiles with the local protocol are not checked.
void checkRemoteRoot(const SyncProfile& profile) {
    if (profile.connectionProtocol != RemoteProtocol::local) {
        QString root = profile.normalizedRemoteRoot();
        root = root == QStringLiteral("/") ? QString() : root.mid(1);
        validateRelativePath(root, true);
    }
}

} // namespace

QCoro::Task<void> ManualDeploymentModel::withDestinationAccess(
    AppModel& appModel, SyncProfile profile, QString password,
    std::function<QCoro::Task<void>(ManualRemoteAccess&)> body, std::stop_token stop) {
    throwIfStopRequested(stop);
    checkRemoteRoot(profile);
    // The transport is made for this one call and owned by the coroutine's frame, so it lasts
    // until the awaited work has ended.
    const std::unique_ptr<DestinationTransport> transport =
        appModel.transportFactory()->makeDestinationTransport(profile.connectionProtocol);
    auto running = transport->withManualAccess<void>(std::move(profile),
                                                     CredentialSource::known(std::move(password)),
                                                     std::move(body), std::move(stop));
    co_await running;
}

// Unlike withDestinationAccess, which is handed a password and makes its own transport, this runs
// body on a session of the factory's shared cache and passes on a credential source.
QCoro::Task<void> ManualDeploymentModel::withBrowsingAccess(
    AppModel& appModel, SyncProfile profile,
    std::function<QCoro::Task<void>(ManualRemoteAccess&)> body, std::stop_token stop) {
    throwIfStopRequested(stop);
    checkRemoteRoot(profile);
    // Kept by the task: the model may go while the listing runs.
    const std::shared_ptr<DestinationTransportFactory> transports = appModel.transportFactory();
    transports->checkAvailable(profile.connectionProtocol);
    DestinationSessionCache::Body lend = [body = std::move(body),
                                          stop](DestinationSession& session) {
        return session.runWithManualAccess(body, stop);
    };
    // Asked for before the next statement moves profile into the request; after that move it could
    // no longer be read.
    std::shared_ptr<CredentialSource> credentials = appModel.browsingCredentials(profile);
    auto running = transports->sessions().run({std::move(profile), std::move(credentials), stop},
                                              std::move(lend));
    co_await running;
}

} // namespace vistrel
