#pragma once

#include "app/viewmodels/KeyedListModel.h"
#include "app/viewmodels/ViewModelBinding.h"
#include "model/EntryRefusal.h"
#include "model/FileSnapshot.h"
#include "model/SyncProfile.h"

#include <QLocale>
#include <QString>

#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class AppModel;
class TaskHandle;

// The items of the folder the destination browser shows, in display order, keyed by path.
class BrowserEntriesModel final : public KeyedListModel {
    Q_OBJECT
public:
    enum Role {
        relativePathRole = Qt::UserRole + 1,
        isDirectoryRole,
    };

    using KeyedListModel::KeyedListModel;

    const std::vector<FileSnapshot>& entries() const { return m_rows; }
    void setEntries(std::vector<FileSnapshot> entries);
    // The same for a list known to hold each path once: into an empty list it goes in one
    // range without a look at its keys here, which for a long listing stalled the interface.
    void setUniqueEntries(std::vector<FileSnapshot> entries);
    // The row of the entry at `relativePath`, -1 when none.
    int rowOf(const QString& relativePath) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<FileSnapshot> m_rows;
};

// One opening of the read-only destination browser: the folder shown, its listing, the
// selection and the protection of the selected item for the session.
//
// Each listing runs through the profile's browsing session with a stop of its own: opening
// another folder, going up, "Actualiser" and the sheet's closing stop the one in flight, and
// a result that comes for a run stopped meanwhile, or for a folder no longer shown, changes
// nothing.
class SessionBrowserViewModel final : public ViewModel {
    Q_OBJECT
public:
    struct State {
        // Relative to the destination's root; empty for the root.
        QString directory;
        bool isLoading = false;
        std::optional<QString> selection;
        // The last listing's failure, worded by the sheet in its language.
        std::exception_ptr error;
        // The entries the last listing left out for their names.
        std::vector<SkippedEntry> skipped;
        // The last protection's refusal, a French key; gone with a new selection or folder.
        std::optional<QString> refusal;
        bool isLocalTarget = false;
        RemoteProtocol protocol = RemoteProtocol::sftp;
        QString targetPath;
        // The model takes a session protection now: a saved profile, nothing running, no quit.
        bool canChange = false;

        bool canGoUp() const { return !directory.isEmpty() && !isLoading; }
        bool canRefresh() const { return !isLoading; }
        bool canProtect() const { return selection && !isLoading && !error && canChange; }

        friend bool operator==(const State&, const State&) = default;
    };

    explicit SessionBrowserViewModel(AppModel& model, QObject* parent = nullptr);
    ~SessionBrowserViewModel() override;

    const State& state() const { return m_binding.state(); }
    BrowserEntriesModel* entries() const { return m_entries; }
    // The listing in flight, or the last one; none before the first.
    std::shared_ptr<TaskHandle> listing() const { return m_run; }

    // The folder above `directory`: its last component dropped, empty parts ignored.
    static QString parentPath(const QString& directory);
    // What the path bar shows at the root: "/" for a server, the target folder's name for a
    // local target ("/" when it has none).
    static QString rootLabel(bool isLocalTarget, const QString& targetPath);
    // Symbolic links left out, folders first, then in people's order under `locale`; each
    // name's collation key is made once.
    static void orderEntries(std::vector<FileSnapshot>& entries, const QLocale& locale);
    // The failure of a listing as the sheet says it.
    static QString errorText(const std::exception_ptr& error, bool isLocalTarget,
                             RemoteProtocol protocol, AppLanguage language,
                             const TranslationTables& tables = TranslationTables::bundled());

    // The sheet is shown: lists the root.
    void start();
    void open(const QString& folder);
    void goUp();
    void refresh();
    void select(const std::optional<QString>& relativePath);
    // Protects the selected item for the session. True once it is protected (the sheet
    // closes); false with the refusal in the state, or when nothing is selected.
    bool protectSelection();
    // The sheet closes: the listing in flight stops.
    void close();

private:
    State project() const;
    void list(const QString& directory);
    void changeOwn(State own);

    AppModel& m_model;
    // The browser's own part of the state; the rest is projected from the model.
    State m_own;
    BrowserEntriesModel* m_entries;
    std::shared_ptr<TaskHandle> m_run;
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
