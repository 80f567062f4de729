/*
 * Browses the destination one folder at a time: each folder is listed, ordered away from the
 * interface thread and shown as rows beside a comparable state. Starting, opening, going up and
 * refreshing all end in `list`, which cancels the run in flight, empties the rows and starts a new
 * task. That task fetches the entries, has workers make the collation keys and sort, then writes
 * rows and state back if its folder is still wanted. What the browser itself knows is kept in
 * `m_own`, and `project` adds the model's part to it, so a change of `m_own` has to go through
 * `changeOwn` to be seen.
 */
#include "app/viewmodels/SessionBrowserViewModel.h"

#include "app/AppModel.h"
#include "app/SessionProtectionAccessError.h"
#include "core/BoundedParallel.h"
#include "core/LocalizedText.h"
#include "core/TaskHandle.h"
#include "core/Unicode.h"
#include "core/WorkerPool.h"
#include "model/ErrorMessages.h"
#include "platform/KeychainError.h"

#include <QPointer>
#include <QSet>

#include <algorithm>

namespace vistrel {

namespace {

// Empty parts are skipped, so "a/b/" gives "b", while "/" and an empty path give an empty string.
QString lastComponent(const QString& path) {
    return path.section(u'/', -1, -1, QString::SectionSkipEmpty);
}

// The sort moves these small records instead of the entries. `index` is a position in the entry
// list, so that list must not be reordered or shortened between making the keys and using them.
struct Keyed {
    QCollatorSortKey key;
    bool isFolder;
    std::size_t index;
};

// The collation keys of entries [first, last).
std::vector<Keyed> keysOf(const std::vector<FileSnapshot>& entries, std::size_t first,
                          std::size_t last, const QLocale& locale) {
    // Made anew in each call, so pieces keyed at the same time on different workers share no order
    // object.
    const unicode::PeopleOrder order(locale);
    std::vector<Keyed> keyed;
    keyed.reserve(last - first);
    // `i` counts from the start of the whole list, not of the piece, so keys from several pieces
    // can be joined without adjusting their indexes.
    for (std::size_t i = first; i < last; ++i)
        keyed.push_back(Keyed{order.sortKey(entries[i].relativePath),
                              entries[i].kind == SnapshotKind::directory, i});
    return keyed;
}

// Needs exactly one key per entry: an entry without a key would be lost, and an index given twice
// would move from an entry already emptied.
void orderByKeys(std::vector<FileSnapshot>& entries, std::vector<Keyed> keyed) {
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        // The folder test comes first, so names are compared only between two folders or two other
        // items.
        if (a.isFolder != b.isFolder)
            return a.isFolder;
        return a.key.compare(b.key) < 0;
    });
    std::vector<FileSnapshot> ordered;
    ordered.reserve(entries.size());
    for (const Keyed& k : keyed)
        ordered.push_back(std::move(entries[k.index]));
    entries = std::move(ordered);
}

// A piece's keys are made by one worker; a listing of fewer entries is one piece.
constexpr std::size_t entriesPerKeyPiece = 8192;
constexpr std::size_t maximumKeyPieces = 4;

// The parameters are taken by value because the coroutine's frame must keep them across its waits,
// after the caller's own variables are gone.
QCoro::Task<FolderListing> listAndOrder(QPointer<AppModel> model, QString directory, QLocale locale,
                                        std::stop_token stop) {
    // Kept by the task: the model may go while the listing runs.
    const std::shared_ptr<WorkerPool> workers = model->workers();
    auto listing = model->rules().listRemoteFolder(directory, stop);
    FolderListing listed = co_await listing;
    std::erase_if(listed.entries,
                  [](const FileSnapshot& e) { return e.kind == SnapshotKind::symbolicLink; });
    // A long listing is ordered off the interface thread, its keys made on several workers:
    // making a key costs about what the sort's comparisons of it do.
    const auto entries = std::make_shared<std::vector<FileSnapshot>>(std::move(listed.entries));
    // The division rounds down and the result is held between 1 and 4: 5,000 entries give 1 piece,
    // 20,000 give 2, and 100,000 would give 12 but are limited to 4.
    const std::size_t pieces =
        std::clamp<std::size_t>(entries->size() / entriesPerKeyPiece, 1, maximumKeyPieces);
    std::function<QCoro::Task<std::vector<Keyed>>(std::size_t, std::stop_token)> keyPiece =
        [workers, entries, pieces, locale](std::size_t piece,
                                           std::stop_token) -> QCoro::Task<std::vector<Keyed>> {
        // Multiplying before dividing makes neighbouring pieces meet without gap or overlap. With
        // 24,577 entries in 3 pieces the bounds are 0, 8192, 16384 and 24577, so the last piece
        // takes the odd entry.
        const std::size_t first = entries->size() * piece / pieces;
        const std::size_t last = entries->size() * (piece + 1) / pieces;
        // The job holds its own share of the entries and only reads them, so the pieces can run
        // side by side on one list.
        auto make = [entries, first, last, locale] {
            return keysOf(*entries, first, last, locale);
        };
        auto making = workers->run(std::move(make));
        co_return co_await making;
    };
    auto keying = mapBounded<std::vector<Keyed>>(pieces, pieces, std::move(keyPiece), stop);
    std::vector<std::vector<Keyed>> keys = co_await keying;
    // Mutable because it moves the captured keys out, so it can do its work only once.
    auto order = [entries, keys = std::move(keys)]() mutable {
        std::vector<Keyed> all;
        all.reserve(entries->size());
        for (std::vector<Keyed>& piece : keys)
            std::move(piece.begin(), piece.end(), std::back_inserter(all));
        // Every piece's keys are made: nothing reads the entries any more.
        std::vector<FileSnapshot> ordered = std::move(*entries);
        orderByKeys(ordered, std::move(all));
        // A path twice keeps its first row, as the list model would keep it.
        QSet<QString> seen;
        seen.reserve(qsizetype(ordered.size()));
        // The set is captured by reference because the algorithm may copy the predicate, and its
        // copies must share the paths already seen. Since sorting came first, a path listed both
        // as a file and as a folder keeps the folder.
        std::erase_if(ordered, [&seen](const FileSnapshot& entry) {
            if (seen.contains(entry.relativePath))
                return true;
            seen.insert(entry.relativePath);
            return false;
        });
        return ordered;
    };
    auto ordering = workers->run(std::move(order));
    // Only the entries are replaced: the skipped ones reported by the listing pass through
    // unchanged.
    listed.entries = co_await ordering;
    co_return listed;
}

} // namespace

void BrowserEntriesModel::setEntries(std::vector<FileSnapshot> entries) {
    follow(m_rows, std::move(entries), [](const FileSnapshot& e) { return e.relativePath; });
}

void BrowserEntriesModel::setUniqueEntries(std::vector<FileSnapshot> entries) {
    if (!m_rows.empty() || entries.empty()) {
        setEntries(std::move(entries));
        return;
    }
    // The last row is inclusive, so three entries announce rows 0 to 2. An empty list would
    // announce 0 to -1, which is why it takes the other way above.
    beginInsertRows({}, 0, int(entries.size()) - 1);
    m_rows = std::move(entries);
    endInsertRows();
}

int BrowserEntriesModel::rowOf(const QString& relativePath) const {
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&](const FileSnapshot& e) {
        return e.relativePath == relativePath;
    });
    return found == m_rows.end() ? -1 : int(found - m_rows.begin());
}

// A valid parent is a row, and rows of a flat list have no children.
int BrowserEntriesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant BrowserEntriesModel::data(const QModelIndex& index, int role) const {
    // Also turns away an index of another model or one past the end, which keeps the row access
    // below in range.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return {};
    const FileSnapshot& entry = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return lastComponent(entry.relativePath);
    case Qt::ToolTipRole:
    case relativePathRole:
        return entry.relativePath;
    case isDirectoryRole:
        return entry.kind == SnapshotKind::directory;
    default:
        return {};
    }
}

SessionBrowserViewModel::SessionBrowserViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_entries(new BrowserEntriesModel(this))
    , m_binding(*this, [this] { return project(); }) {
    // These signals cover the model values that `project` reads. Changes of `m_own` have no signal
    // and are refreshed by `changeOwn`.
    m_binding.watch(&model, &AppModel::profileChanged, &AppModel::profilesChanged,
                    &AppModel::selectedProfileIDChanged, &AppModel::phaseChanged,
                    &AppModel::isTerminatingChanged);
}

SessionBrowserViewModel::~SessionBrowserViewModel() {
    close();
}

SessionBrowserViewModel::State SessionBrowserViewModel::project() const {
    // Starts from the browser's own part and overwrites the four fields taken from the model, so
    // whatever `m_own` holds in those is ignored.
    State state = m_own;
    const SyncProfile& profile = m_model.profile();
    state.isLocalTarget = profile.connectionProtocol == RemoteProtocol::local;
    state.protocol = profile.connectionProtocol;
    state.targetPath = profile.targetPath;
    state.canChange =
        m_model.hasSelectedProfile() && !m_model.phase().isBusy() && !m_model.isTerminating();
    return state;
}

// Callers edit a copy and hand it over whole, so several fields change in one refresh. It is
// stored first because the refresh projects from `m_own`.
void SessionBrowserViewModel::changeOwn(State own) {
    m_own = std::move(own);
    m_binding.refresh();
}

// "a/b/c" gives "a/b", "a" gives the root's empty path, and the root stays the root.
QString SessionBrowserViewModel::parentPath(const QString& directory) {
    QStringList parts = directory.split(u'/', Qt::SkipEmptyParts);
    if (!parts.isEmpty())
        parts.removeLast();
    return parts.join(u'/');
}

QString SessionBrowserViewModel::rootLabel(bool isLocalTarget, const QString& targetPath) {
    if (!isLocalTarget)
        return QStringLiteral("/");
    const QString name = lastComponent(targetPath);
    return name.isEmpty() ? QStringLiteral("/") : name;
}

void SessionBrowserViewModel::orderEntries(std::vector<FileSnapshot>& entries,
                                           const QLocale& locale) {
    // Links go before the keys are made, since removing entries afterwards would shift the
    // positions the keys refer to.
    std::erase_if(entries,
                  [](const FileSnapshot& e) { return e.kind == SnapshotKind::symbolicLink; });
    std::vector<Keyed> keyed = keysOf(entries, 0, entries.size(), locale);
    orderByKeys(entries, std::move(keyed));
}

QString SessionBrowserViewModel::errorText(const std::exception_ptr& error, bool isLocalTarget,
                                           RemoteProtocol protocol, AppLanguage language,
                                           const TranslationTables& tables) {
    // Rethrown only to choose the wording by type. `error` must hold an exception, as rethrowing a
    // null one is undefined.
    try {
        std::rethrow_exception(error);
    } catch (const SessionProtectionAccessError& access) {
        if (isLocalTarget)
            return localizedText(
                Fr::text("Vérifiez le dossier local cible avant de parcourir ses fichiers."),
                language, tables);
        return localizedText(access.description(), language, tables);
    } catch (const KeychainError& keychain) {
        return localizedText(keychain.description(), language, tables);
    } catch (...) {
    }
    return userFacingErrorMessage(error, protocol, OperationContext::connection, language, tables);
}

void SessionBrowserViewModel::start() {
    list(QString());
}

// Unlike going up or refreshing, this does not wait for a running listing but replaces it.
void SessionBrowserViewModel::open(const QString& folder) {
    list(folder);
}

void SessionBrowserViewModel::goUp() {
    if (state().canGoUp())
        list(parentPath(m_own.directory));
}

void SessionBrowserViewModel::refresh() {
    if (state().canRefresh())
        list(m_own.directory);
}

void SessionBrowserViewModel::select(const std::optional<QString>& relativePath) {
    // Selecting the same item again keeps its refusal on show; another item, or none, clears it.
    if (m_own.selection == relativePath)
        return;
    State own = m_own;
    own.selection = relativePath;
    own.refusal.reset();
    changeOwn(std::move(own));
}

bool SessionBrowserViewModel::protectSelection() {
    if (!state().canProtect())
        return false;
    // `canProtect` has made sure that there is a selection to read, but not that its path is among
    // the rows.
    const int row = m_entries->rowOf(*m_own.selection);
    if (row < 0)
        return false;
    const FileSnapshot& entry = m_entries->entries()[std::size_t(row)];
    const std::optional<QString> refusal = m_model.rules().addSessionProtectionRule(
        entry.relativePath, entry.kind == SnapshotKind::directory);
    if (!refusal)
        return true;
    // Copied after the model's call, so a change of the state made during that call is kept.
    State own = m_own;
    own.refusal = refusal;
    changeOwn(std::move(own));
    return false;
}

// The handle stays available through `listing`, and `isLoading` keeps its value, because a stopped
// run writes nothing back.
void SessionBrowserViewModel::close() {
    if (m_run)
        m_run->cancel();
}

void SessionBrowserViewModel::list(const QString& directory) {
    // The run in flight was for another folder, or is asked again: its result is not wanted.
    if (m_run)
        m_run->cancel();
    // A fresh state, so the selection, error, skipped entries and refusal of the previous listing
    // all go, even on a refresh.
    State own;
    own.directory = directory;
    own.isLoading = true;
    m_entries->setEntries({});
    changeOwn(std::move(own));

    // The task may outlive the sheet, so it holds guarded pointers that turn null when their
    // objects are destroyed.
    QPointer<SessionBrowserViewModel> self(this);
    QPointer<AppModel> model(&m_model);
    const QLocale locale(localeIdentifier(m_model.appLanguage()));
    auto body = [self, model, directory, locale](std::stop_token stop) -> QCoro::Task<void> {
        FolderListing listed;
        std::exception_ptr failure;
        try {
            auto listing = listAndOrder(model, directory, locale, stop);
            listed = co_await listing;
        } catch (...) {
            // Kept for the state instead of leaving the task. The listing then stays empty, and so
            // do the rows.
            failure = std::current_exception();
        }
        // Stopped (another folder, the sheet closed) or for a folder no longer shown.
        if (!self || stop.stop_requested() || self->m_own.directory != directory)
            co_return;
        // Read only now, so a selection changed while the listing ran is not overwritten.
        State own = self->m_own;
        own.isLoading = false;
        own.error = failure;
        own.skipped = std::move(listed.skipped);
        // The rows go in before the state says that loading has ended, so whoever reacts to the
        // state finds them there. Repeated paths were dropped by `listAndOrder`, as this call
        // requires.
        self->m_entries->setUniqueEntries(std::move(listed.entries));
        self->changeOwn(std::move(own));
    };
    m_run = TaskHandle::start(std::move(body));
}

} // namespace vistrel
