#pragma once

#include <QWidget>

class QVBoxLayout;

namespace vistrel {

class AppFolderRecoveredBanner;
class CloudBannersViewModel;
class CloudProfileFinishBanner;
class CloudRestoreBanner;
class CloudSyncNoticeBanner;
class NoLocalFolderBanner;

// The cloud banners of a main screen in their order, each there only while its situation
// holds; the stack takes no room while none shows. The deployment screen has five: the
// recovered folder, the restore, the profile to finish, the missing folder, the notice. The
// manual screen has the two about the edited profile.
class CloudBannerStack final : public QWidget {
    Q_OBJECT
public:
    enum class Host { deployment, manual };

    CloudBannerStack(CloudBannersViewModel& viewModel, Host host, int spacing,
                     QWidget* parent = nullptr);

    // None where the host has no such banner.
    AppFolderRecoveredBanner* appFolderRecovered() const { return m_recovered; }
    CloudRestoreBanner* restore() const { return m_restore; }
    CloudProfileFinishBanner* finish() const { return m_finish; }
    NoLocalFolderBanner* noLocalFolder() const { return m_noFolder; }
    CloudSyncNoticeBanner* notice() const { return m_notice; }
    // The banners shown now, top to bottom.
    QList<QWidget*> shownBanners() const;

private:
    void follow();

    QVBoxLayout* m_column;
    AppFolderRecoveredBanner* m_recovered = nullptr;
    CloudRestoreBanner* m_restore = nullptr;
    CloudProfileFinishBanner* m_finish = nullptr;
    NoLocalFolderBanner* m_noFolder = nullptr;
    CloudSyncNoticeBanner* m_notice = nullptr;
};

} // namespace vistrel
