#pragma once

#include "app/viewmodels/ViewModelBinding.h"
#include "core/Date.h"
#include "sync/CloudSync.h"
#include "sync/CloudSyncAccount.h"

#include <QPointer>
#include <QString>
#include <QUuid>
#include <qcoro/qcorotask.h>

#include <optional>

namespace vistrel {

class AppModel;

// The sync page of the settings and its first-sync sheet: the switch, the WebDAV account and
// its form, the status row, the cards, and the question asked when both sides hold profiles.
// The typed password and passphrase never pass through here but on their way to the check.
class SyncViewModel final : public ViewModel {
    Q_OBJECT
public:
    struct State {
        bool syncEnabled = false;
        CloudSyncActivity activity;
        // A sync runs, an operation runs, or changes are unsaved: nothing may be switched.
        bool controlsBlocked = false;
        bool statusShown = false;
        bool switchEnabled = false;
        bool syncNowEnabled = false;

        std::optional<CloudSyncAccount> account;
        bool isSettingUpAccount = false;
        std::optional<QString> accountError;
        bool canChangeAccount = false;

        int profileCount = 0;
        std::optional<Date> lastSuccessAt;
        bool hasLocalProfile = false;

        std::optional<CloudSyncActivationRequest> activation;
        // The sheet promises a version before any change only when one can be written, and
        // versions are always encrypted.
        bool backupPromised = false;

        friend bool operator==(const State&, const State&) = default;
    };

    explicit SyncViewModel(AppModel& model, QObject* parent = nullptr);

    static State project(const AppModel& model);
    const State& state() const { return m_binding.state(); }
    // The model's present time, for the day words of the status line.
    Date now() const;

    void setSyncEnabled(bool enabled);
    void syncNow();
    // The sheet's "Activer" and its closing; a sheet answers only its own request.
    void activate(const QUuid& request, CloudSyncFirstChoice choice);
    void dismissActivation(const QUuid& request);

    // True once the account is checked and stored; otherwise the model holds the error.
    QCoro::Task<bool> setUpAccount(QString address, QString user, QString password,
                                   QString passphrase);
    QCoro::Task<bool> removeAccount();
    void clearAccountError();

private:
    AppModel& m_model;
    QPointer<AppModel> m_guard;
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
