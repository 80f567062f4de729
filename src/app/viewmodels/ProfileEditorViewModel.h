#pragma once

#include "app/AppNavigation.h"
#include "app/viewmodels/ViewModelBinding.h"
#include "core/AppLanguage.h"
#include "model/ConnectionState.h"
#include "model/RemoteProtocol.h"

#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace vistrel {

class AppModel;

// The profile editor: which profile is edited, its connection and folder fields, what is
// known of its password, and the trust of its server's SSH identity. A typed password is never
// part of the state: the state says only whether one was typed.
class ProfileEditorViewModel final : public ViewModel {
    Q_OBJECT
public:
    struct ProfileEntry {
        QUuid id;
        QString name;
        friend bool operator==(const ProfileEntry&, const ProfileEntry&) = default;
    };

    struct State {
        AppLanguage language = AppLanguage::french;
        std::vector<ProfileEntry> profiles;
        std::optional<QUuid> selectedProfileID;
        bool hasSelectedProfile = false;
        ProfilePage page = ProfilePage::connection;
        QString nameDraft;
        RemoteProtocol protocol = RemoteProtocol::sftp;
        QString host;
        qint64 port = 22;
        QString username;
        QString remoteRoot;
        QString sourcePath;
        QString targetPath;
        PasswordCredentialState passwordState = PasswordCredentialState::checking;
        bool rememberPassword = true;
        bool hasTypedPassword = false;
        bool isEditingPassword = false;
        std::optional<QString> pinnedHostKeyFingerprint;
        // The fingerprint a connection met and waits for the user to trust or refuse.
        std::optional<QString> pendingHostKeyFingerprint;
        ConnectionState connectionState;
        // French key of the connection test's command.
        QString connectionTestTitle;
        bool canEdit = false;
        bool isBusy = false;

        friend bool operator==(const State&, const State&) = default;
    };

    explicit ProfileEditorViewModel(AppModel& model, QObject* parent = nullptr);
    ~ProfileEditorViewModel() override;

    static State project(const AppModel& model);
    const State& state() const { return m_binding.state(); }

    void selectProfile(const QUuid& id);
    void selectPage(ProfilePage page);
    void changeProtocol(RemoteProtocol protocol);
    void testConnection();
    // Trust and refusal answer the fingerprint that was shown: once another one waits (or
    // none), the answer is dropped.
    void trustHostKey(const QString& shownFingerprint);
    void refuseHostKey(const QString& shownFingerprint);
    void forgetHostKey();

private:
    AppModel& m_model;
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
