/*
 * Builds the manual deployment screen and keeps it in step with its view model. Each change signal
 * runs follow(), which shows the work area or the no-profile card, drops selections that have lost
 * their place, recomputes the table height and ends in followPresentations(). That method compares
 * each request with the sheet open for it and lets present() open, keep, replace or close one.
 * Closing a sheet by hand runs the request's own dismissal and then the comparison again. Showing
 * and hiding the view reach the view model as pairs of appear() and disappear().
 */
#include "ui/manual/ManualDeploymentView.h"

#include "app/viewmodels/ConnectionStatusViewModel.h"
#include "app/viewmodels/ManualDeploymentViewModel.h"
#include "app/viewmodels/ManualScreenRules.h"
#include "app/viewmodels/ManualSheetsViewModel.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "core/LocalizedText.h"
#include "core/Uuid.h"
#include "ui/badges/BadgeUnlockedBanner.h"
#include "ui/deployment/DeploymentErrorList.h"
#include "ui/deployment/DeploymentHeader.h"
#include "ui/deployment/ScreenSlot.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/NoProfileCard.h"
#include "ui/manual/ManualFileTable.h"
#include "ui/manual/ManualGrip.h"
#include "ui/manual/ManualPane.h"
#include "ui/manual/ManualPathCard.h"
#include "ui/manual/ManualQueuePanel.h"
#include "ui/manual/ManualSheetParts.h"
#include "ui/manual/ManualSheets.h"
#include "ui/manual/ManualSplitterRow.h"
#include "ui/manual/RemoteEditingCard.h"
#include "ui/sync/CloudBannerStack.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cmath>

namespace vistrel {

namespace {

// These values index m_presentations, so their order has to match the names the constructor puts
// in it: rename is 2 and meets "manualRename". A sixth one also needs the array's size in the
// header raised.
enum PresentationIndex { executable, createFolder, rename, deletion, transfer };

QString idText(const std::optional<QUuid>& id) {
    return id ? uuidText(*id) : QString();
}

} // namespace

ManualDeploymentView::ManualDeploymentView(const ViewModelFactory& factory, SheetMaker makeSheet,
                                           QWidget* parent)
    : QWidget(parent)
    , m_viewModel(factory.manualDeployment(this))
    , m_sheets(factory.manualSheets(this))
    , m_connection(factory.connectionStatus(this))
    , m_makeSheet(std::move(makeSheet))
    , m_scroll(new QScrollArea)
    , m_header(new DeploymentHeader(*m_connection, Fr::text("Déploiement manuel"), {}, true))
    , m_errorList(new DeploymentErrorList(m_viewModel->errors()))
    , m_work(new QWidget)
    , m_pathCard(new ManualPathCard(*m_viewModel))
    , m_localPane(new ManualPane(*m_viewModel, ManualPaneSide::local))
    , m_remotePane(new ManualPane(*m_viewModel, ManualPaneSide::remote))
    , m_splitter(new ManualSplitterRow(*m_viewModel))
    , m_noProfileCard(new ScreenSlot(QStringLiteral("noProfileCardSlot")))
    , m_noProfile(new NoProfileCard) {
    setObjectName(QStringLiteral("manualDeploymentView"));
    if (!m_makeSheet)
        m_makeSheet = [this](const QString& name, QWidget* window) {
            return makeOwnSheet(name, window);
        };
    // The names have to be in place before the first follow() below, which may already ask for a
    // sheet by name.
    m_presentations = {{{QStringLiteral("manualExecutableOpening")},
                        {QStringLiteral("manualCreateFolder")},
                        {QStringLiteral("manualRename")},
                        {QStringLiteral("manualDeletionConfirmation")},
                        {QStringLiteral("manualTransferConfirmation")}}};
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    m_scroll->setObjectName(QStringLiteral("manualScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The tables' height depends on the viewport, whose resizes do not reach this view's own
    // resizeEvent; the filter catches them.
    m_scroll->viewport()->installEventFilter(this);
    root->addWidget(m_scroll);

    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("manualColumn"));
    auto* items = new QVBoxLayout(column);
    items->setContentsMargins(24, 8, 24, 24);
    items->setSpacing(18);
    items->addWidget(m_header);
    m_errorList->setObjectName(QStringLiteral("errorList"));
    m_errorList->setSpacing(18);
    items->addWidget(m_errorList);
    // The banner hides itself outside an announcement, and its slot follows.
    auto* badgeSlot = new ScreenSlot(QStringLiteral("badgeBannerSlot"));
    badgeSlot->slotLayout()->addWidget(new BadgeUnlockedBanner(*factory.badgeBanner(this)));
    items->addWidget(badgeSlot);
    // The profile to finish and the missing local folder, each only while it applies.
    auto* cloudBanners = new ScreenSlot(QStringLiteral("cloudBannersSlot"));
    cloudBanners->slotLayout()->addWidget(
        new CloudBannerStack(*factory.cloudBanners(this), CloudBannerStack::Host::manual, 18));
    items->addWidget(cloudBanners);

    m_work->setObjectName(QStringLiteral("workArea"));
    auto* work = new QVBoxLayout(m_work);
    work->setContentsMargins(0, 0, 0, 0);
    work->setSpacing(18);
    work->addWidget(m_pathCard);
    auto* inspection = new ScreenSlot(QStringLiteral("deletionInspectionBarSlot"));
    inspection->slotLayout()->addWidget(new ManualDeletionInspectionBar(*m_sheets));
    work->addWidget(inspection);
    auto* panes = new QHBoxLayout;
    panes->setSpacing(14);
    panes->addWidget(m_localPane, 1, Qt::AlignTop);
    panes->addWidget(m_remotePane, 1, Qt::AlignTop);
    work->addLayout(panes);
    work->addWidget(m_splitter);
    auto* queue = new ScreenSlot(QStringLiteral("transferQueueSlot"));
    m_queue = new ManualQueuePanel(*factory.manualQueue(this), m_splitter->grip());
    queue->slotLayout()->addWidget(m_queue);
    work->addWidget(queue);
    // The card hides itself without sessions, and its slot takes no room then.
    auto* editing = new ScreenSlot(QStringLiteral("remoteEditingCardSlot"));
    editing->slotLayout()->addWidget(new RemoteEditingCard(*factory.remoteEditing(this)));
    work->addWidget(editing);
    items->addWidget(m_work);
    items->addWidget(m_noProfileCard);
    m_noProfileCard->slotLayout()->addWidget(m_noProfile);
    connect(m_noProfile, &NoProfileCard::createRequested, m_viewModel,
            &ManualDeploymentViewModel::createProfileInProfiles);
    items->addStretch(1);
    m_scroll->setWidget(column);

    connect(m_splitter->grip(), &ManualGrip::fractionChanged, this,
            &ManualDeploymentView::setPaneHeightFraction);
    for (ManualPane* pane : {m_localPane, m_remotePane}) {
        const ManualPaneSide side = pane->side();
        connect(pane, &ManualPane::newFolderRequested, this,
                [this, side] { beginCreateFolder(side); });
        connect(pane, &ManualPane::renameRequested, this,
                [this, side](const QString& path) { beginRename(path, side); });
    }
    connect(m_viewModel, &ViewModel::changed, this, &ManualDeploymentView::follow);
    // The signal reports later changes only, so the present state is applied by hand; until then
    // nothing has chosen between work area and no-profile card.
    follow();
    retranslate();
}

ManualDeploymentView::~ManualDeploymentView() {
    // A view discarded while shown disappears without a hide of its own.
    if (m_appeared)
        m_viewModel->disappear();
    // The sheets are given the window, not this view, as their parent, so they could outlast it.
    // They are disconnected before done(), because the finished handler would otherwise run
    // dismissals and followPresentations() on a view being destroyed.
    for (Presentation& presentation : m_presentations) {
        if (presentation.sheet) {
            disconnect(presentation.sheet, nullptr, this, nullptr);
            presentation.sheet->done(QDialog::Rejected);
        }
    }
}

ManualPane* ManualDeploymentView::pane(ManualPaneSide side) const {
    return side == ManualPaneSide::local ? m_localPane : m_remotePane;
}

ScreenSlot* ManualDeploymentView::slot(const QString& name) const {
    return findChild<ScreenSlot*>(name);
}

QDialog* ManualDeploymentView::sheet(const QString& name) const {
    for (const Presentation& presentation : m_presentations) {
        if (presentation.name == name)
            return presentation.sheet;
    }
    return nullptr;
}

void ManualDeploymentView::setPaneHeightFraction(double fraction) {
    // The stored share stays as given; what is drawn is held within 0.25…1.
    if (fraction == m_paneHeightFraction)
        return;
    m_paneHeightFraction = fraction;
    // Setting the grip may make it report the same value back through fractionChanged; the
    // comparison above ends that circle.
    m_splitter->grip()->setFraction(fraction);
    followHeight();
}

int ManualDeploymentView::tableAreaHeight() const {
    return int(std::lround(manualScreen::tableAreaHeight(
        m_scroll->viewport()->height(), m_viewModel->state().textSize, m_paneHeightFraction)));
}

void ManualDeploymentView::followHeight() {
    // Computed once so that both tables get the same height. A change of the viewport's height,
    // the text size or the splitter's share has to end up here.
    const int height = tableAreaHeight();
    m_localPane->setTableHeight(height);
    m_remotePane->setTableHeight(height);
    m_splitter->grip()->setContentHeight(m_scroll->viewport()->height());
}

void ManualDeploymentView::beginCreateFolder(ManualPaneSide side) {
    // Asking for the other side while a sheet is open changes the wanted identity, so present()
    // closes the old sheet without running its callback, and the new side stays set.
    m_createSide = side;
    followPresentations();
}

void ManualDeploymentView::beginRename(const QString& path, ManualPaneSide side) {
    m_renameTarget = ManualRenameTarget{side, path, m_sheets->contextIdentity()};
    followPresentations();
}

void ManualDeploymentView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window coming back from the taskbar is no new appearance of the screen.
    if (!event->spontaneous() && !m_appeared) {
        m_appeared = true;
        m_viewModel->appear();
    }
    followHeight();
}

void ManualDeploymentView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Minimising the window sends a spontaneous hide, which does not count as leaving the screen.
    if (!event->spontaneous() && m_appeared) {
        m_appeared = false;
        m_viewModel->disappear();
    }
}

bool ManualDeploymentView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        followHeight();
    return QWidget::eventFilter(watched, event);
}

void ManualDeploymentView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ManualDeploymentView::retranslate() {
    setWindowTitle(environmentText(this, Fr::text("Vistrel - Déploiement manuel")));
}

void ManualDeploymentView::follow() {
    const ManualDeploymentViewModel::State& state = m_viewModel->state();
    m_work->setVisible(state.hasSelectedProfile);
    m_noProfileCard->setWanted(!state.hasSelectedProfile);
    m_noProfile->setBusy(state.isInteractionLocked);

    // Another profile, source folder or remote root: what was selected means nothing there.
    const std::array<QString, 3> key{uuidText(state.profileID), state.sourcePath, state.remoteRoot};
    // On the first run no key is stored, so nothing is cleared. Later, a change in one of the
    // three parts empties both selections, cancels a pending deletion and drops the folder
    // request; followPresentations() at the end closes a sheet left without its request. The
    // rename target stays, as it carries the place it was opened under.
    if (m_profileKey && *m_profileKey != key) {
        m_localPane->table()->clearSelectedPaths();
        m_remotePane->table()->clearSelectedPaths();
        m_viewModel->cancelDeletion();
        m_createSide.reset();
    }
    m_profileKey = key;
    // Moving the local pane into another folder clears the local selection only; the remote one
    // keeps its own. The old directory has to be compared before it is overwritten below.
    if (state.local.directory != m_localDirectory)
        m_localPane->table()->clearSelectedPaths();
    if (state.remote.directory != m_remoteDirectory)
        m_remotePane->table()->clearSelectedPaths();
    m_localDirectory = state.local.directory;
    m_remoteDirectory = state.remote.directory;
    followHeight();
    followPresentations();
}

void ManualDeploymentView::followPresentations() {
    const ManualDeploymentViewModel::State& state = m_viewModel->state();
    const std::optional<QUuid> executableID = state.executableOpeningID;
    present(m_presentations[executable],
            executableID ? std::optional(idText(executableID)) : std::nullopt,
            [this, executableID] { m_viewModel->dismissExecutableOpening(*executableID); });
    present(m_presentations[createFolder],
            m_createSide ? std::optional(rawValue(*m_createSide)) : std::nullopt,
            [this] { m_createSide.reset(); });
    present(m_presentations[rename],
            m_renameTarget ? std::optional(m_renameTarget->identity()) : std::nullopt,
            [this] { m_renameTarget.reset(); });
    // The last pending id is remembered because the model may have dropped its own by the time the
    // sheet is closed. It is updated before present(), and an older sheet is closed there without
    // its callback, so the id read on closing is that of the sheet on show.
    if (state.pendingDeletionID)
        m_presentedDeletionID = state.pendingDeletionID;
    present(m_presentations[deletion],
            state.pendingDeletionID ? std::optional(idText(state.pendingDeletionID)) : std::nullopt,
            [this] { m_viewModel->cancelPresentedDeletion(m_presentedDeletionID); });
    if (state.pendingTransferID)
        m_presentedTransferID = state.pendingTransferID;
    present(m_presentations[transfer],
            state.pendingTransferID ? std::optional(idText(state.pendingTransferID)) : std::nullopt,
            [this] {
                if (m_presentedTransferID)
                    m_viewModel->dismissPendingTransfer(m_presentedTransferID);
            });
}

QDialog* ManualDeploymentView::makeOwnSheet(const QString& name, QWidget* window) {
    // The sheets' view model keeps a state of its own, from which the deletion and transfer
    // builders read the pending request; it is refreshed first so that they find the request this
    // screen has just seen.
    m_sheets->refresh();
    if (name == m_presentations[executable].name)
        return manualSheets::executableAlert(*m_sheets, window);
    if (name == m_presentations[createFolder].name)
        return m_createSide ? manualSheets::createFolderSheet(*m_sheets, *m_createSide, window)
                            : nullptr;
    if (name == m_presentations[rename].name)
        return m_renameTarget ? manualSheets::renameSheet(*m_sheets, *m_renameTarget, window)
                              : nullptr;
    if (name == m_presentations[deletion].name)
        return manualSheets::deletionSheet(*m_sheets, window);
    if (name == m_presentations[transfer].name)
        return manualSheets::transferSheet(*m_sheets, window);
    return nullptr;
}

// Brings one presentation in line with what is wanted. An open sheet with the same identity is
// left alone, so a repeated change signal does not disturb it. If A is open and B is wanted, A is
// closed first and B opened in the same call; if nothing is wanted, A is only closed.
void ManualDeploymentView::present(Presentation& presentation, const std::optional<QString>& wanted,
                                   std::function<void()> closed) {
    if (presentation.sheet && (!wanted || *wanted != presentation.shownFor)) {
        // Withdrawn or replaced by the model: closed without a word back.
        QDialog* closing = presentation.sheet;
        // The pointer is emptied and the connection cut before done(), since the finished signal
        // would otherwise run the dismissal for a request that has already been withdrawn or
        // replaced.
        presentation.sheet = nullptr;
        disconnect(closing, nullptr, this, nullptr);
        closing->done(QDialog::Rejected);
    }
    if (!wanted || presentation.sheet || !m_makeSheet)
        return;
    QDialog* sheet = m_makeSheet(presentation.name, window());
    // No sheet is recorded, so the next followPresentations() tries again while the request is
    // still wanted.
    if (!sheet)
        return;
    presentation.sheet = sheet;
    presentation.shownFor = *wanted;
    connect(sheet, &QDialog::finished, this,
            [this, slot = &presentation, closed = std::move(closed)] {
                // The slot is freed before closed(), which may change the model and come back into
                // present() through its change signal. The last call covers requests kept in this
                // view, such as the folder's side, whose reset sends no signal, and opens what is
                // still waiting.
                slot->sheet = nullptr;
                closed();
                followPresentations();
            });
    sheet->open();
}

} // namespace vistrel
