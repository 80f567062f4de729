#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace vistrel {

class BusyIndicator;
class CloudBannerBox;
class CloudBannersViewModel;
class HousekeepingBanner;
class ManualRoundButton;
class WrappedPlainText;

// The cloud banners of the main screens, each on the screens' shared view model. A banner
// shows itself only while its situation holds and words its texts in its window's language;
// its buttons are the view model's commands.
class CloudBanner : public QWidget {
    Q_OBJECT
protected:
    // Named `name`, and read again from the model at each of its changes. The banner made
    // calls refresh() once it is built.
    CloudBanner(CloudBannersViewModel& viewModel, const QString& name, QWidget* parent);
    void changeEvent(QEvent* event) override;
    // Shows or hides the banner and words it from the model's state.
    virtual void refresh() = 0;

    CloudBannersViewModel& m_viewModel;
};

// The application folder vanished and was rebuilt from the server.
class AppFolderRecoveredBanner final : public CloudBanner {
    Q_OBJECT
public:
    explicit AppFolderRecoveredBanner(CloudBannersViewModel& viewModel, QWidget* parent = nullptr);
    CloudBannerBox* box() const { return m_box; }
    QPushButton* chooseButton() const { return m_choose; }

private:
    void refresh() override;
    CloudBannerBox* m_box;
    QPushButton* m_choose;
};

// The restore from the server: under way, waiting for the server, or done with what each
// restored profile still lacks here.
class CloudRestoreBanner final : public CloudBanner {
    Q_OBJECT
public:
    explicit CloudRestoreBanner(CloudBannersViewModel& viewModel, QWidget* parent = nullptr);
    CloudBannerBox* restoringBox() const { return m_restoring; }
    CloudBannerBox* waitingBox() const { return m_waiting; }
    QWidget* restoredBox() const { return m_restored; }
    CloudBannerBox* restoredHeader() const { return m_restoredHeader; }
    QPushButton* retryButton() const { return m_retry; }
    ManualRoundButton* waitingCloseButton() const { return m_waitingClose; }
    ManualRoundButton* restoredCloseButton() const { return m_restoredClose; }
    // The rows of the restored box, one per profile, in order.
    QList<QWidget*> rows() const;

private:
    void refresh() override;
    void rebuildRows();
    CloudBannerBox* m_restoring;
    BusyIndicator* m_busy;
    CloudBannerBox* m_waiting;
    QPushButton* m_retry;
    ManualRoundButton* m_waitingClose;
    QWidget* m_restored;
    CloudBannerBox* m_restoredHeader;
    ManualRoundButton* m_restoredClose;
    QWidget* m_rows;
    QVBoxLayout* m_rowLayout;
};

// The edited profile came from another computer and still needs this one's folders or
// password. The folders page shows it without its button.
class CloudProfileFinishBanner final : public CloudBanner {
    Q_OBJECT
public:
    CloudProfileFinishBanner(CloudBannersViewModel& viewModel, bool showsFinishButton,
                             QWidget* parent = nullptr);
    HousekeepingBanner* banner() const { return m_banner; }

private:
    void refresh() override;
    bool m_showsFinishButton;
    HousekeepingBanner* m_banner;
};

// The edited profile has no local source folder.
class NoLocalFolderBanner final : public CloudBanner {
    Q_OBJECT
public:
    explicit NoLocalFolderBanner(CloudBannersViewModel& viewModel, QWidget* parent = nullptr);
    HousekeepingBanner* banner() const { return m_banner; }

private:
    void refresh() override;
    HousekeepingBanner* m_banner;
};

// Another computer changed or removed the edited profile, or its record no longer opens.
class CloudSyncNoticeBanner final : public CloudBanner {
    Q_OBJECT
public:
    explicit CloudSyncNoticeBanner(CloudBannersViewModel& viewModel, QWidget* parent = nullptr);
    WrappedPlainText* sentence() const { return m_sentence; }
    QPushButton* showButton() const { return m_show; }
    ManualRoundButton* closeButton() const { return m_close; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh() override;
    WrappedPlainText* m_sentence;
    QPushButton* m_show;
    ManualRoundButton* m_close;
};

} // namespace vistrel
