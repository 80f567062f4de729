#pragma once

#include "app/viewmodels/SyncScreenRules.h"
#include "app/viewmodels/ViewModelBinding.h"
#include "sync/CloudSync.h"

#include <QPointer>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class AppModel;
class TaskHandle;

// The cloud banners of the deployment, manual and folders screens: which shows, with what,
// and their buttons. A banner only reads this; every button is a command here.
class CloudBannersViewModel final : public ViewModel {
    Q_OBJECT
public:
    struct State {
        // The application folder rebuilt from the server, shown once no restore is under way.
        bool showsAppFolderRecovered = false;
        QString recoveredFolderName;
        bool canChooseAppFilesFolder = false;

        std::optional<CloudRestorePresentation> restore;
        std::vector<syncScreen::RestoreRow> restoreRows;
        // For `restored`: whether the box shows at all.
        bool showsRestored = false;

        // The edited profile, received from elsewhere, still to finish here: with the button on
        // the main screens, without it on the folders page.
        bool showsFinish = false;
        bool editedNeedsFinishing = false;
        bool editedIsLocal = false;
        QUuid editedID;

        bool showsNoLocalFolder = false;
        bool canChooseSourceFolder = false;

        std::optional<CloudSyncNotice> notice;

        friend bool operator==(const State&, const State&) = default;
    };

    explicit CloudBannersViewModel(AppModel& model, QObject* parent = nullptr);

    static State project(const AppModel& model);
    const State& state() const { return m_binding.state(); }

    // "Terminer" of the finish banner (the edited profile) and of a restore row.
    void finishProfile(const QUuid& id);
    std::shared_ptr<TaskHandle> chooseSourceFolder();
    std::shared_ptr<TaskHandle> chooseAppFilesFolder();
    void retryRestore();
    void dismissRestore();
    // "Voir": the page of the profile the change concerns, then the notice goes.
    void showNoticeChange();
    void dismissNotice();

private:
    AppModel& m_model;
    QPointer<AppModel> m_guard;
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
