#pragma once

#include "app/DeploymentErrorPresentation.h"
#include "app/viewmodels/ViewModelBinding.h"

#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

class AppModel;
class ManualDeploymentModel;

// The red banners of the pending errors, one per distinct text, with the remedy the
// application knows for each: the deployment screen's error list, and the manual screen's,
// which shows the manual deployment's error too.
class DeploymentErrorsViewModel final : public ViewModel {
    Q_OBJECT
public:
    // What a banner's one action button does; the first that fits wins.
    enum class Remedy {
        none,
        profileStorageAccess,  // the profile library's key: ask the keyring again
        configurationRecovery, // the application folder gone, the sync can bring it back
        appFilesFolder,        // the application folder gone: choose where it is
        connectionTest,        // a failed connection test: dismiss, then test again
    };

    struct Banner {
        DeploymentErrorPresentation::Message message;
        Remedy remedy = Remedy::none;
        // The French title of the remedy's button; empty without a remedy.
        QString remedyTitle;

        friend bool operator==(const Banner&, const Banner&) = default;
    };

    struct State {
        std::vector<Banner> banners;
        // An operation runs: the remedies wait, the close buttons do not.
        bool isBusy = false;

        friend bool operator==(const State&, const State&) = default;
    };

    // The deployment screen's sources: the operation's error, the connection's while the
    // connection is failed, and the application folder's.
    static constexpr ErrorSources deploymentSources =
        ErrorSource::application | ErrorSource::connection | ErrorSource::appFiles;

    DeploymentErrorsViewModel(AppModel& model, ErrorSources shown, QObject* parent = nullptr);
    ~DeploymentErrorsViewModel() override;

    // `manual`: the manual deployment, for a screen that shows its error.
    static State project(const AppModel& model, const ManualDeploymentModel* manual,
                         ErrorSources shown);
    // The presentation of the texts `shown` holds, the connection's only while it failed.
    static DeploymentErrorPresentation
    presentation(const AppModel& model, const ManualDeploymentModel* manual, ErrorSources shown);
    static Remedy remedyFor(const AppModel& model,
                            const DeploymentErrorPresentation::Message& message);

    const State& state() const { return m_binding.state(); }

    // Clears the banner's sources that still hold its text (and a status line repeating it).
    void dismiss(const DeploymentErrorPresentation::Message& message);
    // Refused while an operation runs, and when the banner no longer offers that remedy.
    void applyRemedy(const DeploymentErrorPresentation::Message& message);

private:
    AppModel& m_model;
    ErrorSources m_shown;
    ManualDeploymentModel* m_manual = nullptr;
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
