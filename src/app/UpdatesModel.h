#pragma once

#include "app/AppServices.h"
#include "core/Date.h"
#include "model/MakerSite.h"
#include "model/UpdateNotice.h"

#include <QObject>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace vistrel {

class Clock;
class SettingsStore;
struct StartupSettings;

// The update check and the maker's pages: whether checks run on their own, the last check and
// what it found, the check under way, the notice the window shows, and the links handed to the
// desktop's browser. Owned by `AppModel`, whose start-up and periodic task ask it to check when
// a check is due.
//
// As the application model's, its setters are private and a signal goes out only for a new
// value.
class UpdatesModel final : public QObject {
    Q_OBJECT

public:
    // `settings`: the automatic checks, the last check and the version it found, as stored.
    UpdatesModel(const AppServices& services, const StartupSettings& settings,
                 QObject* parent = nullptr);
    ~UpdatesModel() override;

    // Published properties.
    bool automaticUpdateCheck() const { return m_automaticUpdateCheck; }
    const std::optional<Date>& lastUpdateCheck() const { return m_lastUpdateCheck; }
    const std::optional<QString>& availableUpdate() const { return m_availableUpdate; }
    bool isCheckingForUpdates() const { return m_isCheckingForUpdates; }
    const std::optional<UpdateNotice>& updateNotice() const { return m_updateNotice; }

    // Plain properties.
    const std::optional<Date>& lastUpdateAttempt() const { return m_lastUpdateAttempt; }

    // The version the last check found, when it is newer than the one running.
    std::optional<QString> newerAvailableUpdate() const;
    // Checks when automatic checks are on and a check is due at `now`.
    void checkForUpdatesIfDue(Date now);
    // Starts one check unless one runs; the user's request during an automatic check runs
    // after it. Only a check the user asked for sets the notice.
    void checkForUpdates(bool userInitiated);
    // Stores the choice and, when turned on, checks if a check is due.
    void setAutomaticUpdateCheck(bool value);
    // Shows the notice of the newer version the last check found, if there is one.
    void announceAvailableUpdate();
    void dismissUpdateNotice();
    // Clears the notice, then hands the download page to the desktop's browser.
    void openDownloadPage();
    // The maker's site, which the about window links to.
    const MakerSite& makerSite() const { return m_makerSite; }
    // Hands a page of the maker's site to the desktop's browser; any other address is refused.
    void openMakerPage(const QUrl& page) const;
    // A link of the manual that leaves it: handed to the desktop's browser only when it is
    // https with a host and no user name or password; anything else opens nothing.
    void openHelpLink(const QUrl& link) const;

Q_SIGNALS:
    void automaticUpdateCheckChanged();
    void lastUpdateCheckChanged();
    void availableUpdateChanged();
    void isCheckingForUpdatesChanged();
    void updateNoticeChanged();

private:
    // Tests set the state directly through AppModelTestAccess (tests/app/AppModelTestAccess.h).
    friend struct AppModelTestAccess;

    void setLastUpdateCheck(std::optional<Date> value);
    void setAvailableUpdate(std::optional<QString> value);
    void setIsCheckingForUpdates(bool value);
    void setUpdateNotice(std::optional<UpdateNotice> value);
    void setLastUpdateAttempt(std::optional<Date> value) { m_lastUpdateAttempt = std::move(value); }

    QCoro::Task<void> fetchUpdate(bool userInitiated);
    void recordPublishedVersion(const std::optional<QString>& published, bool userInitiated);

    std::shared_ptr<SettingsStore> m_preferences;
    std::shared_ptr<Clock> m_clock;
    MakerSite m_makerSite;
    AppServices::FetchPublishedVersion m_fetchPublishedVersion;
    QString m_runningVersion;
    std::function<bool(const QUrl&)> m_openExternalUrl;

    bool m_automaticUpdateCheck{true};
    std::optional<Date> m_lastUpdateCheck;
    std::optional<QString> m_availableUpdate;
    bool m_isCheckingForUpdates{false};
    std::optional<UpdateNotice> m_updateNotice;
    std::optional<Date> m_lastUpdateAttempt;
    // The running check is the user's.
    bool m_updateCheckIsUsers{false};
    // The user asked for a check while an automatic one ran.
    bool m_userUpdateCheckWaiting{false};
};

} // namespace vistrel
