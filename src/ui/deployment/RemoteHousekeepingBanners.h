#pragma once

#include <QWidget>

class QVBoxLayout;

namespace vistrel {

class HousekeepingBanner;
class RemoteHousekeepingViewModel;

// The two banners of the housekeeping an analysis offers: names with decomposed accents on
// the server, leftover temporary uploads on the server or in the local target folder. Each
// shows while its kind has findings and nothing runs; its button opens the review sheet and
// is enabled only while the housekeeping may run. With neither shown, it hides.
class RemoteHousekeepingBanners final : public QWidget {
    Q_OBJECT
public:
    explicit RemoteHousekeepingBanners(RemoteHousekeepingViewModel& viewModel,
                                       QWidget* parent = nullptr);

    void setSpacing(int spacing);
    HousekeepingBanner* namesBanner() const { return m_names; }
    HousekeepingBanner* uploadsBanner() const { return m_uploads; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    RemoteHousekeepingViewModel& m_viewModel;
    QVBoxLayout* m_column;
    HousekeepingBanner* m_names;
    HousekeepingBanner* m_uploads;
};

} // namespace vistrel
