/*
 * Builds the deployment screen and keeps its two faces in step with the view model. The
 * constructor takes view models from the factory, hands them to the cards, and stacks those cards
 * in a scrolling column above a fixed bar. Many of them sit inside named slots, which slot() finds
 * again by object name. After that, each change of the main view model runs follow(), which
 * chooses between the profile's cards and the invitation to create a profile.
 */
#include "ui/deployment/DeploymentView.h"

#include "app/viewmodels/BadgeBannerViewModel.h"
#include "app/viewmodels/ConnectionStatusViewModel.h"
#include "app/viewmodels/DeploymentErrorsViewModel.h"
#include "app/viewmodels/DeploymentPathsViewModel.h"
#include "app/viewmodels/DeploymentViewModel.h"
#include "app/viewmodels/RemoteHousekeepingViewModel.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "core/LocalizedText.h"
#include "ui/badges/BadgeUnlockedBanner.h"
#include "ui/deployment/DeploymentActionBar.h"
#include "ui/deployment/DeploymentErrorList.h"
#include "ui/deployment/DeploymentHeader.h"
#include "ui/deployment/DeploymentPathsCard.h"
#include "ui/deployment/DeploymentProgressCard.h"
#include "ui/deployment/FittingRow.h"
#include "ui/deployment/PlanCard.h"
#include "ui/deployment/RemoteChangeCard.h"
#include "ui/deployment/RemoteHousekeepingBanners.h"
#include "ui/deployment/RemoteHousekeepingSheet.h"
#include "ui/deployment/ScreenSlot.h"
#include "ui/design/DesignColor.h"
#include "ui/design/NoProfileCard.h"
#include "ui/sync/CloudBannerStack.h"

#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

namespace vistrel {

namespace {

constexpr int columnSpacing = 18;

// The bar under the column: on the window's bar surface, a line along its top.
class BottomBar final : public QWidget {
protected:
    // Both colours are read from the palette at each paint, so a new palette needs only a repaint.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.fillRect(QRect(0, 0, width(), 1),
                         designColor(DesignColor::quaternaryLabel, palette()));
    }
};

} // namespace

// Members are initialised in the order the header declares them, not the order written here. The
// view models must stay declared ahead of the widgets, because the header and the cards
// dereference those pointers while they are being built. The widgets start without a parent and
// get one when a layout or the scroll area takes them in below.
DeploymentView::DeploymentView(const ViewModelFactory& factory, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(factory.deployment(this))
    , m_connection(factory.connectionStatus(this))
    , m_pathsViewModel(factory.deploymentPaths(this))
    , m_errors(factory.deploymentErrors(this))
    , m_housekeeping(factory.remoteHousekeeping(this))
    , m_scroll(new QScrollArea)
    , m_header(new DeploymentHeader(*m_connection, Fr::text("Auto-déploiement"), {}, true))
    , m_profileContent(new QWidget)
    , m_paths(new DeploymentPathsCard(*m_pathsViewModel, *m_viewModel))
    , m_progress(new DeploymentProgressCard(*m_viewModel))
    , m_errorList(new DeploymentErrorList(*m_errors))
    , m_namesBanner(new RemoteHousekeepingBanners(*m_housekeeping, RemoteHousekeepingKind::names))
    , m_uploadsBanner(new RemoteHousekeepingBanners(*m_housekeeping,
                                                    RemoteHousekeepingKind::interruptedUploads))
    , m_remoteChanges(new RemoteChangeCard(*m_viewModel))
    , m_planCard(new ScreenSlot(QStringLiteral("planCardSlot")))
    , m_noProfileCard(new ScreenSlot(QStringLiteral("noProfileCardSlot")))
    , m_noProfile(new NoProfileCard)
    , m_bottomBar(new BottomBar)
    , m_actions(new DeploymentActionBar(*m_viewModel)) {
    setObjectName(QStringLiteral("deploymentView"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_scroll->setObjectName(QStringLiteral("deploymentScroll"));
    // The column takes the viewport's width, and the horizontal bar is off, so a card whose
    // minimum width exceeds the viewport would be cut with no way to scroll to the rest.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("deploymentColumn"));
    auto* items = new QVBoxLayout(column);
    items->setContentsMargins(24, 8, 24, 24);
    items->setSpacing(columnSpacing);
    items->addWidget(m_header);
    // In the order the screen shows them, each filled by the part of the application it names.
    auto* errorList = new ScreenSlot(QStringLiteral("errorListSlot"));
    items->addWidget(errorList);
    // Connected before the slot receives its widget, so a change signalled during the filling
    // reaches the paths card as well.
    connect(errorList, &ScreenSlot::filledChanged, m_paths,
            &DeploymentPathsCard::setErrorListShown);
    m_errorList->setSpacing(columnSpacing);
    errorList->slotLayout()->addWidget(m_errorList);
    // The banner hides itself while no badge is announced, and its slot follows it.
    auto* badgeSlot = new ScreenSlot(QStringLiteral("badgeBannerSlot"));
    badgeSlot->slotLayout()->addWidget(new BadgeUnlockedBanner(*factory.badgeBanner(this)));
    items->addWidget(badgeSlot);
    // The recovered folder, the restore, the profile to finish, the missing folder and the
    // notice, each only while it applies.
    auto* cloudBanners = new ScreenSlot(QStringLiteral("cloudBannersSlot"));
    cloudBanners->slotLayout()->addWidget(new CloudBannerStack(
        *factory.cloudBanners(this), CloudBannerStack::Host::deployment, columnSpacing));
    items->addWidget(cloudBanners);
    // The order of the pairs is the order on screen, and each name becomes the object name that
    // slot() looks up. Both pairs must have the same type for the list to be deduced, which holds
    // because the two banners share one class.
    for (const auto& [name, banner] :
         {std::pair{"remoteNamesBannerSlot", m_namesBanner},
          std::pair{"interruptedUploadsBannerSlot", m_uploadsBanner}}) {
        auto* place = new ScreenSlot(QString::fromLatin1(name));
        place->slotLayout()->addWidget(banner);
        items->addWidget(place);
    }

    m_profileContent->setObjectName(QStringLiteral("profileContent"));
    auto* profile = new QVBoxLayout(m_profileContent);
    profile->setContentsMargins(0, 0, 0, 0);
    profile->setSpacing(columnSpacing);
    profile->addWidget(m_paths);
    profile->addWidget(m_progress);
    auto* remoteChanges = new ScreenSlot(QStringLiteral("remoteChangeCardSlot"));
    remoteChanges->slotLayout()->addWidget(m_remoteChanges);
    profile->addWidget(remoteChanges);
    m_planCard->slotLayout()->addWidget(new PlanCard(m_viewModel->plan()));
    profile->addWidget(m_planCard);
    // The profile's cards and the invitation both stay in the column for the life of the screen;
    // follow() switches between them without rebuilding either.
    items->addWidget(m_profileContent);
    items->addWidget(m_noProfileCard);
    m_noProfileCard->slotLayout()->addWidget(m_noProfile);
    connect(m_noProfile, &NoProfileCard::createRequested, m_viewModel,
            &DeploymentViewModel::createProfileInProfiles);
    // Takes the height left over when the cards are shorter than the viewport, so they stay packed
    // at the top instead of spreading out.
    items->addStretch(1);
    // The scroll area becomes the owner of the column here, once its layout is in place.
    m_scroll->setWidget(column);
    // The stretch of 1 gives spare height to the scroll area, while the bar added later has none
    // and keeps its own height at the bottom.
    root->addWidget(m_scroll, 1);

    m_bottomBar->setObjectName(QStringLiteral("bottomBar"));
    auto* bar = new QVBoxLayout(m_bottomBar);
    bar->setContentsMargins(24, 10, 24, 10);
    auto* arrangement = new FittingRow(12, 12);
    arrangement->setObjectName(QStringLiteral("bottomArrangement"));
    // This slot is left empty here and no member points to it; it can be reached through
    // slot("saveChangesButtonSlot").
    arrangement->addPart(new ScreenSlot(QStringLiteral("saveChangesButtonSlot")), Qt::AlignRight);
    arrangement->addRowSpace(12);
    arrangement->addPart(m_actions, Qt::AlignRight);
    bar->addWidget(arrangement);
    root->addWidget(m_bottomBar);

    // The first call sets the starting state, since the connection made next only reports later
    // changes.
    follow();
    connect(m_viewModel, &ViewModel::changed, this, &DeploymentView::follow);
    // The pointer is null until this line, so nothing that runs earlier in the constructor may
    // rely on housekeepingSheets().
    m_housekeepingSheets = presentRemoteHousekeepingSheets(this, *m_housekeeping);
}

// Searches the whole tree of children, so a slot is found however deeply it is nested. The result
// is null when no ScreenSlot has that name, for instance after a spelling mistake, and callers
// must check for it. Names have to stay unique, or only one of the matches is returned.
ScreenSlot* DeploymentView::slot(const QString& name) const {
    return findChild<ScreenSlot*>(name);
}

// Safe to run repeatedly: it derives everything from the current state and remembers nothing
// between calls.
void DeploymentView::follow() {
    const bool selected = m_viewModel->state().hasSelectedProfile;
    m_profileContent->setVisible(selected);
    // The exact opposite of the condition above, so the two faces are never wanted together.
    m_noProfileCard->setWanted(!selected);
    // Set even while a profile is selected, so the card already has the right busy state when it
    // appears.
    m_noProfile->setBusy(m_viewModel->state().isBusy);
}

} // namespace vistrel
