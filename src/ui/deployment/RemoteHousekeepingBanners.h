#pragma once

#include "model/RemoteFindingsProposal.h"

#include <QWidget>

#include <optional>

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
    // `only`: the banner of that kind alone, for a screen that gives each banner its place.
    explicit RemoteHousekeepingBanners(RemoteHousekeepingViewModel& viewModel,
                                       std::optional<RemoteHousekeepingKind> only = std::nullopt,
                                       QWidget* parent = nullptr);

    void setSpacing(int spacing);
    // None for a kind this widget does not show.
    HousekeepingBanner* namesBanner() const { return m_names; }
    HousekeepingBanner* uploadsBanner() const { return m_uploads; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    RemoteHousekeepingViewModel& m_viewModel;
    QVBoxLayout* m_column;
    HousekeepingBanner* m_names = nullptr;
    HousekeepingBanner* m_uploads = nullptr;
};

} // namespace vistrel
