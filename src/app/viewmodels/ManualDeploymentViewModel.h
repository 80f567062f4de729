#pragma once

#include "app/viewmodels/ManualTablePreferences.h"
#include "app/viewmodels/ViewModelBinding.h"
#include "core/AppLanguage.h"
#include "core/Clock.h"
#include "model/DisplaySettings.h"
#include "model/EntryRefusal.h"
#include "model/FileSnapshot.h"
#include "model/ManualTransferRecords.h"
#include "model/ManualTransferSettings.h"
#include "model/SyncProfile.h"
#include "platform/WorkspaceFileLauncher.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class AppModel;
class DeploymentErrorsViewModel;
class ManualDeploymentModel;
class ManualFileTableModel;

// The manual deployment screen: what its frame, path card, panes, footers and help show, and
// the commands behind every gesture of the panes. The lists are the two panes' table models,
// which follow the listings by row ranges. A command refuses quietly where its control is
// disabled, as the model would.
class ManualDeploymentViewModel final : public ViewModel {
    Q_OBJECT
public:
    struct PathColumn {
        QString title;  // a key
        QString symbol; // "folder.fill", "folder.target" or "network"
        QString fullPath;

        friend bool operator==(const PathColumn&, const PathColumn&) = default;
    };

    struct Pane {
        ManualPaneSide side = ManualPaneSide::local;
        QString directory;
        bool isLoading = false;
        // The remote pane while the destination may not be listed.
        bool isUnavailable = false;
        bool isEmpty = true;
        // Not listed yet in this folder, and kept from listing until the operation under way
        // (a connection test, an analysis, a transfer) ends: its emptiness says nothing.
        bool awaitsOperation = false;
        int entryCount = 0;
        int excludedCount = 0;
        bool revealsExcluded = false;
        // The entries of the folder the pane cannot show, each with its reason.
        std::vector<SkippedEntry> skipped;
        PathColumn column;

        friend bool operator==(const Pane&, const Pane&) = default;
    };

    struct State {
        bool hasSelectedProfile = false;
        bool isLocalProfile = false;
        AppLanguage language = AppLanguage::french;
        AppTextSize textSize = AppTextSize::standard;
        ManualFolderColor folderColor = ManualFolderColor::macOSBlue;
        bool isConnectionTrusted = false;
        bool isInteractionLocked = false;
        bool doubleClickTransfers = true;
        bool preserveRelativePaths = true;
        Pane local;
        Pane remote;
        // What empties the selections when it changes: another profile, another source
        // folder, another remote root.
        QUuid profileID;
        QString sourcePath;
        QString remoteRoot;
        // The requests the screen's presentations stand for.
        std::optional<QUuid> executableOpeningID;
        std::optional<QUuid> pendingDeletionID;
        std::optional<QUuid> pendingTransferID;

        const Pane& pane(ManualPaneSide side) const {
            return side == ManualPaneSide::local ? local : remote;
        }

        friend bool operator==(const State&, const State&) = default;
    };

    // What a drag of a remote item out to the file manager was started with: the profile of
    // that moment, so a drop after the profile changed delivers nothing.
    class ExportTicket {
    public:
        const QString& path() const { return m_path; }
        QString name() const;

    private:
        friend class ManualDeploymentViewModel;
        ExportTicket(QString path, SyncProfile profile)
            : m_path(std::move(path))
            , m_profile(std::move(profile)) {}
        QString m_path;
        SyncProfile m_profile;
    };

    explicit ManualDeploymentViewModel(AppModel& model, QObject* parent = nullptr);
    ~ManualDeploymentViewModel() override;

    static State project(const AppModel& model, const ManualDeploymentModel& manual);
    const State& state() const { return m_binding.state(); }
    // Now, not as last projected: a gesture reads it the moment it happens.
    bool isInteractionLocked() const;

    ManualFileTableModel& table(ManualPaneSide side) const;
    // The message list: the application's error, the manual deployment's and the failed
    // connection's, one banner per distinct text.
    DeploymentErrorsViewModel& errors() const { return *m_errors; }
    // The model's clock, for the path columns' waits.
    const std::shared_ptr<Clock>& clock() const { return m_clock; }
    // The place both panes show, carried by drag payloads and menu requests, which are
    // honoured only while it is unchanged.
    QString transferContext() const;

    // The screen appears: the panes list their folders. It disappears: the listings and a
    // deletion in preparation stop.
    void appear();
    void disappear();

    // The no-profile card's button: the profiles page, a new profile begun there.
    void createProfileInProfiles();

    // Navigation.
    void reload(ManualPaneSide side);
    void openDirectory(const QString& path, ManualPaneSide side);
    void openParent(ManualPaneSide side);
    // A double click on an item that is not a folder: its transfer, when the settings say so.
    void activateItem(const FileSnapshot& entry, ManualPaneSide side);
    void toggleExcludedItems(ManualPaneSide side);
    void toggleRemoteProtection(const FileSnapshot& entry);

    // Work. Paths go to the model in the order given; `destination` none is the folder open
    // in the other pane.
    void transfer(const QStringList& paths, ManualPaneSide from,
                  const std::optional<QString>& destination = std::nullopt);
    void remove(const QStringList& paths, ManualPaneSide side);
    // Files dropped from the file manager, as local file URLs.
    void importItems(const QList<QUrl>& urls, ManualPaneSide side,
                     const std::optional<QString>& destination);
    // The local pane opens where the file lies; the remote pane edits a server's file, or
    // opens a copy of a local target's (asking first for one that looks executable).
    void openFile(const QString& path, ManualPaneSide side,
                  const std::optional<QString>& application);
    void reveal(const QString& path);
    // "Autre…": the desktop's open dialog on the applications' desktop files; the file opens
    // with the one chosen while the pane still shows `context` and nothing is under way.
    void chooseApplication(const QString& path, ManualPaneSide side, const QString& context);
    std::vector<FileOpeningApplicationLaunching::Application>
    applicationsForFile(const QString& path) const;
    // The local pane's selection changed: where its items lie is worked out for a drag, off
    // the interface thread, and `localFileURL` answers once that is done.
    void resolveLocalFiles(const QStringList& paths);
    std::optional<QUrl> localFileURL(const QString& path) const;

    // Drags of a remote item out to the file manager.
    ExportTicket exportTicket(const QString& path) const;
    // Queues the item's download into the local file `file` through the transfer queue, the
    // queue showing its progress and its failure. None once queued; else the text the message
    // list now shows (the profile changed since the drag, the item is not listed…).
    std::optional<QString> exportItem(const ExportTicket& ticket, const QString& file);
    // A drop out to the file manager named a place the item may not go: the message list says
    // so, with the place as it was given.
    void refuseExportPlace(const QString& place);

    // The presentations' closings. A deletion's sheet cancels it only while the deletion is
    // still the one it showed (none shown and none pending count as the same); the executable
    // question is cleared only while it is still the one asked.
    void cancelDeletion();
    void cancelPresentedDeletion(const std::optional<QUuid>& presented);
    void dismissPendingTransfer(const std::optional<QUuid>& id);
    void dismissExecutableOpening(const QUuid& id);

    // The table's stored choices.
    std::vector<manualTable::Column> restoredVisibleColumns(ManualPaneSide side) const;
    void storeVisibleColumns(ManualPaneSide side, const QStringList& identifiers) const;
    manualTable::SortChoice restoredSort(ManualPaneSide side) const;
    void storeSort(ManualPaneSide side, const std::optional<QString>& key, bool ascending) const;

private:
    AppModel& m_model;
    ManualDeploymentModel& m_manual;
    std::shared_ptr<Clock> m_clock;
    DeploymentErrorsViewModel* m_errors;
    ManualFileTableModel* m_localTable;
    ManualFileTableModel* m_remoteTable;
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
