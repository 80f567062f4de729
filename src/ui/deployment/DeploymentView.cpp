#include "ui/deployment/DeploymentView.h"

#include "app/viewmodels/BadgeBannerViewModel.h"
#include "app/viewmodels/ConnectionStatusViewModel.h"
#include "app/viewmodels/DeploymentPathsViewModel.h"
#include "app/viewmodels/DeploymentViewModel.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "core/LocalizedText.h"
#include "ui/badges/BadgeUnlockedBanner.h"
#include "ui/deployment/DeploymentActionBar.h"
#include "ui/deployment/DeploymentHeader.h"
#include "ui/deployment/DeploymentPathsCard.h"
#include "ui/deployment/DeploymentProgressCard.h"
#include "ui/deployment/FittingRow.h"
#include "ui/deployment/ScreenSlot.h"
#include "ui/design/DesignColor.h"

#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// The bar under the column: on the window's bar surface, a line along its top.
class BottomBar final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.fillRect(QRect(0, 0, width(), 1),
                         designColor(DesignColor::quaternaryLabel, palette()));
    }
};

} // namespace

DeploymentView::DeploymentView(const ViewModelFactory& factory, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(factory.deployment(this))
    , m_connection(factory.connectionStatus(this))
    , m_pathsViewModel(factory.deploymentPaths(this))
    , m_scroll(new QScrollArea)
    , m_header(new DeploymentHeader(*m_connection, Fr::text("Auto-déploiement"), {}, true))
    , m_profileContent(new QWidget)
    , m_paths(new DeploymentPathsCard(*m_pathsViewModel, *m_viewModel))
    , m_progress(new DeploymentProgressCard(*m_viewModel))
    , m_planCard(new ScreenSlot(QStringLiteral("planCardSlot")))
    , m_noProfileCard(new ScreenSlot(QStringLiteral("noProfileCardSlot")))
    , m_bottomBar(new BottomBar)
    , m_actions(new DeploymentActionBar(*m_viewModel)) {
    setObjectName(QStringLiteral("deploymentView"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_scroll->setObjectName(QStringLiteral("deploymentScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("deploymentColumn"));
    auto* items = new QVBoxLayout(column);
    items->setContentsMargins(24, 8, 24, 24);
    items->setSpacing(18);
    items->addWidget(m_header);
    // In the order the screen shows them, each filled by the part of the application it names.
    auto* errorList = new ScreenSlot(QStringLiteral("errorListSlot"));
    items->addWidget(errorList);
    connect(errorList, &ScreenSlot::filledChanged, m_paths,
            &DeploymentPathsCard::setErrorListShown);
    // The badge banner's slot takes room only while a badge is announced.
    auto* badgeSlot = new ScreenSlot(QStringLiteral("badgeBannerSlot"));
    auto* banner = new BadgeUnlockedBanner(*factory.badgeBanner(this));
    badgeSlot->slotLayout()->addWidget(banner);
    badgeSlot->setWanted(banner->isAnnouncing());
    connect(banner, &BadgeUnlockedBanner::announcingChanged, badgeSlot, &ScreenSlot::setWanted);
    items->addWidget(badgeSlot);
    for (const char* name :
         {"appFolderRecoveredBannerSlot", "cloudRestoreBannerSlot", "cloudProfileFinishBannerSlot",
          "noLocalFolderBannerSlot", "cloudSyncNoticeBannerSlot", "remoteNamesBannerSlot",
          "interruptedUploadsBannerSlot"})
        items->addWidget(new ScreenSlot(QString::fromLatin1(name)));

    m_profileContent->setObjectName(QStringLiteral("profileContent"));
    auto* profile = new QVBoxLayout(m_profileContent);
    profile->setContentsMargins(0, 0, 0, 0);
    profile->setSpacing(18);
    profile->addWidget(m_paths);
    profile->addWidget(m_progress);
    profile->addWidget(new ScreenSlot(QStringLiteral("remoteChangeCardSlot")));
    profile->addWidget(m_planCard);
    items->addWidget(m_profileContent);
    items->addWidget(m_noProfileCard);
    items->addStretch(1);
    m_scroll->setWidget(column);
    root->addWidget(m_scroll, 1);

    m_bottomBar->setObjectName(QStringLiteral("bottomBar"));
    auto* bar = new QVBoxLayout(m_bottomBar);
    bar->setContentsMargins(24, 10, 24, 10);
    auto* arrangement = new FittingRow(12, 12);
    arrangement->setObjectName(QStringLiteral("bottomArrangement"));
    arrangement->addPart(new ScreenSlot(QStringLiteral("saveChangesButtonSlot")), Qt::AlignRight);
    arrangement->addRowSpace(12);
    arrangement->addPart(m_actions, Qt::AlignRight);
    bar->addWidget(arrangement);
    root->addWidget(m_bottomBar);

    follow();
    connect(m_viewModel, &ViewModel::changed, this, &DeploymentView::follow);
}

ScreenSlot* DeploymentView::slot(const QString& name) const {
    return findChild<ScreenSlot*>(name);
}

void DeploymentView::follow() {
    const bool selected = m_viewModel->state().hasSelectedProfile;
    m_profileContent->setVisible(selected);
    m_noProfileCard->setWanted(!selected);
}

} // namespace vistrel
