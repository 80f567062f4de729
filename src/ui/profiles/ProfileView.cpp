// The profile editor page: its layout, the tabs and their pages, and the two alerts of the
// deletion. The actions and the profile card are ProfileActionBar and ProfileCard.
#include "ui/profiles/ProfileView.h"

#include "app/viewmodels/ConnectionStatusViewModel.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "core/LocalizedText.h"
#include "ui/deployment/ConnectionStatusControl.h"
#include "ui/deployment/DeploymentHeader.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/FittingTabBar.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/NoProfileCard.h"
#include "ui/profiles/ConnectionView.h"
#include "ui/profiles/LocationView.h"
#include "ui/profiles/ManualTransferConfirmationCard.h"
#include "ui/profiles/ProfileActionBar.h"
#include "ui/profiles/ProfileCard.h"
#include "ui/profiles/ProfileDeploymentView.h"
#include "ui/profiles/ProfileEditorParts.h"
#include "ui/rules/ExclusionsView.h"
#include "ui/rules/RuleTemplatesMenu.h"
#include "ui/rules/RulesView.h"
#include "ui/rules/SessionProtectionsView.h"

#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// The order here is a contract: a position in this array is also the tab's index, the index in the
// page stack and the integer value of the enumerator. A click on the third tab gives index 2,
// hence `deployment`, and follow() then shows the page at int(state.page), which has to be 2
// again. Reordering the enum, this array or the tabs alone would open the wrong page.
constexpr ProfilePage allPages[] = {ProfilePage::connection, ProfilePage::location,
                                    ProfilePage::deployment, ProfilePage::protections,
                                    ProfilePage::exclusions, ProfilePage::session};

// Each tab is titled with its page's own name.
std::vector<FittingTabBar::Tab> profileTabs() {
    // One entry for each element of allPages, in the same order: the tab bar reports a bare index,
    // and the click handler looks it up in that array without a range check.
    return {{Fr::text("Connexion"), Symbol::network},
            {Fr::text("Dossiers"), Symbol::folder},
            {Fr::text("Déploiement"), Symbol::arrowTriangle2Circlepath},
            {Fr::text("Protections"), Symbol::lockShieldFill},
            {Fr::text("Exclusions"), Symbol::nosign},
            {Fr::text("Cette session"), Symbol::hourglass}};
}

// Two lines in both cases. follow() asks for them again on each change, because the protocol
// belongs to the edited profile and can differ from one profile to the next.
QStringList subtitleLines(RemoteProtocol protocol) {
    if (protocol == RemoteProtocol::local)
        return {Fr::text("Chaque profil possède sa destination,"),
                Fr::text("son dossier local source, son dossier local cible et ses protections.")};
    return {Fr::text("Chaque profil possède sa connexion,"),
            Fr::text("son dossier local, son dossier distant et ses protections.")};
}

// The alert is a child of the host's window and modal to that window only. It deletes itself once
// closed, so callers keep it in a QPointer, never in a plain pointer. It comes without buttons and
// unopened: the caller adds them, connects the answer and then calls open().
QMessageBox* makeAlert(QWidget* host, const QString& title, const QString& message) {
    auto* alert = new QMessageBox(host->window());
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowModality(Qt::WindowModal);
    alert->setWindowTitle(QStringLiteral("Vistrel"));
    alert->setTextFormat(Qt::PlainText);
    alert->setIcon(QMessageBox::Warning);
    alert->setText(title);
    alert->setInformativeText(message);
    return alert;
}

} // namespace

// Members are initialised in the order the header declares them, so the view models have to stay
// declared before the widgets: the header, the action bar and the card take references to them,
// and the first subtitle already reads the state. The widgets start without a parent and get one
// when a layout takes them in.
ProfileView::ProfileView(const ViewModelFactory& factory, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(factory.profileEditor(this))
    , m_connection(factory.connectionStatus(this))
    , m_paths(factory.deploymentPaths(this))
    , m_cloudBanners(factory.cloudBanners(this))
    , m_header(new DeploymentHeader(*m_connection, Fr::text("Profils"),
                                    subtitleLines(m_viewModel->state().protocol), true))
    , m_actions(new ProfileActionBar(*m_viewModel))
    , m_card(new ProfileCard(*m_viewModel))
    , m_tabs(new FittingTabBar(Fr::text("Réglages du profil"), profileTabs()))
    , m_divider(dividerLine())
    , m_pages(new QStackedWidget)
    , m_unselected(new QWidget)
    , m_noProfileArea(new QScrollArea)
    , m_noProfile(new NoProfileCard) {
    setObjectName(QStringLiteral("profileView"));
    auto* column = flushColumn(this, 0);

    auto* top = new QWidget;
    top->setObjectName(QStringLiteral("profileHeader"));
    auto* header = new QVBoxLayout(top);
    header->setContentsMargins(24, 8, 24, 14);
    header->setSpacing(16);
    header->addWidget(m_header);
    // The nested layout only adds room above the actions: the column's spacing of 16 and this
    // margin of 18 put them 34 below the header, while the card follows them at 16.
    auto* actions = new QVBoxLayout;
    actions->setContentsMargins(0, 18, 0, 0);
    actions->addWidget(m_actions);
    header->addLayout(actions);
    header->addWidget(m_card);
    column->addWidget(top);

    // The tab bar has a box of its own so that follow() can hide both through parentWidget().
    // Hiding the bar alone would leave the 14 of the top margin as an empty strip.
    auto* tabs = new QWidget;
    tabs->setObjectName(QStringLiteral("tabBarBox"));
    auto* tabRow = new QVBoxLayout(tabs);
    tabRow->setContentsMargins(24, 14, 24, 0);
    tabRow->addWidget(m_tabs);
    column->addWidget(tabs);
    // Drawn over its neighbours.
    tabs->raise();
    // A click only asks the view model for the page. The stack moves when follow() reads the page
    // back from the state, so the state stays the one source for what is shown.
    connect(m_tabs, &FittingTabBar::tabClicked, this,
            [this](int index) { m_viewModel->selectPage(allPages[index]); });

    column->addWidget(m_divider);
    m_pages->setObjectName(QStringLiteral("profilePages"));
    // All six pages are built now, not on first use, so page() can return one that was never
    // shown. Adding them in array order gives each its index in the stack.
    for (const ProfilePage page : allPages)
        m_pages->addWidget(makePage(page, factory));
    // The stack, the blank area and the invitation all have stretch 1 in the same column. follow()
    // shows exactly one of them at a time, and that one gets all the height left.
    column->addWidget(m_pages, 1);
    // An empty widget that fills the space when profiles exist but none is selected. Without it
    // nothing would take up the height below the tabs.
    m_unselected->setObjectName(QStringLiteral("noSelectedProfile"));
    column->addWidget(m_unselected, 1);

    m_noProfileArea->setObjectName(QStringLiteral("noProfileArea"));
    m_noProfileArea->setWidgetResizable(true);
    m_noProfileArea->setFrameShape(QFrame::NoFrame);
    m_noProfileArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_noProfileArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* noProfile = new QWidget;
    auto* noProfileColumn = new QVBoxLayout(noProfile);
    noProfileColumn->setContentsMargins(24, 0, 24, 24);
    noProfileColumn->addWidget(m_noProfile);
    noProfileColumn->addStretch(1);
    m_noProfileArea->setWidget(noProfile);
    column->addWidget(m_noProfileArea, 1);
    connect(m_noProfile, &NoProfileCard::createRequested, this,
            [this] { m_viewModel->createProfileFromCard(); });

    connect(m_actions, &ProfileActionBar::deletionRequested, this, &ProfileView::confirmDeletion);
    m_header->status()->setShowsReason(true);
    connect(m_header->status(), &ConnectionStatusControl::reasonRequested, this,
            &ProfileView::revealConnectionError);
    // The first call is made by hand because `changed` reports later changes only. Until follow()
    // has run, the three areas that exclude each other would all count as visible.
    follow();
    connect(m_viewModel, &ViewModel::changed, this, &ProfileView::follow);
}

ProfileView::~ProfileView() {
    // The alerts are children of the window, not of this view, and could stay open after it. When
    // one has already gone, its QPointer is null and the delete does nothing.
    delete m_deletionAlert;
    delete m_encryptionAlert;
    // The pages read their view models, children of this view made before them, to the end.
    delete m_pages;
}

// Builds one page, called by the constructor for each element of allPages. View models made here
// get this view as parent, not the page, which is why the destructor deletes the pages first. A
// new ProfilePage value needs a case here: `made` would otherwise still be null when its object
// name is set.
QWidget* ProfileView::makePage(ProfilePage page, const ViewModelFactory& factory) {
    QWidget* made = nullptr;
    switch (page) {
    case ProfilePage::connection:
        made = new ConnectionView(*m_viewModel);
        break;
    case ProfilePage::location:
        made = new LocationView(*m_viewModel, *m_paths, nullptr, m_cloudBanners);
        break;
    case ProfilePage::deployment:
        made = new ProfileDeploymentView(*m_viewModel);
        break;
    case ProfilePage::protections: {
        auto* rules = new RulesView(*factory.rules(this));
        placeRuleTemplates(*factory.ruleTemplates(this), page, rules->bannerSlot(),
                           rules->templatesSlot());
        made = rules;
        break;
    }
    case ProfilePage::exclusions: {
        auto* exclusions = new ExclusionsView(*factory.exclusions(this));
        placeRuleTemplates(*factory.ruleTemplates(this), page, exclusions->bannerSlot(),
                           exclusions->templatesSlot());
        made = exclusions;
        break;
    }
    case ProfilePage::session: {
        auto* session = new SessionProtectionsView(*factory.sessionProtections(this));
        // This card acts on the editor's view model, the one the deployment page is also built on,
        // while the rest of the page has the view model of the session protections.
        session->confirmationSlot()->addWidget(
            new ManualTransferConfirmationCard(*m_viewModel, true));
        made = session;
        break;
    }
    }
    made->setObjectName(QStringLiteral("page-") + rawValue(page));
    return made;
}

// Relies on the pages having been added in the order of the enum's values. The result is a plain
// QWidget; callers that cast it depend on the class makePage() builds for that page.
QWidget* ProfileView::page(ProfilePage page) const {
    return m_pages->widget(int(page));
}

void ProfileView::revealConnectionError() {
    if (m_viewModel->state().page == ProfilePage::location) {
        static_cast<LocationView*>(page(ProfilePage::location))->revealConnectionError();
        return;
    }
    // The page is requested before the reason is revealed, and the reveal does not depend on the
    // outcome of that request.
    m_viewModel->selectPage(ProfilePage::connection);
    static_cast<ConnectionView*>(page(ProfilePage::connection))->revealConnectionError();
}

// Sets every visible part from the state alone, so it can run at any time and as often as needed.
// With no profile, only the header, the actions and the invitation remain. With two profiles and
// none selected, the card and the disabled tabs stand above the blank area. With one selected, the
// tabs work and its page is shown.
void ProfileView::follow() {
    const ProfileEditorViewModel::State& state = m_viewModel->state();
    const bool any = !state.profiles.empty();
    const bool selected = state.hasSelectedProfile;
    m_header->setSubtitleLines(subtitleLines(state.protocol));
    m_card->setVisible(any);
    m_tabs->parentWidget()->setVisible(any);
    m_tabs->setEnabled(selected);
    m_tabs->setSelectedIndex(int(state.page));
    // Goes through all the pages, not just the unseen ones, so that a mark is also removed once
    // its page leaves the set.
    for (const ProfilePage page : allPages)
        m_tabs->setMarked(int(page), state.unseenPages.contains(page));
    m_divider->setVisible(any);
    m_pages->setCurrentIndex(int(state.page));
    m_pages->setVisible(any && selected);
    m_unselected->setVisible(any && !selected);
    m_noProfileArea->setVisible(!any);
    m_noProfile->setBusy(state.isBusy);

    // An answer is for the profile it was asked about: another one edited now closes the alert.
    if (m_deletionAlert && (!selected || state.profileID != m_deletionProfile))
        m_deletionAlert->reject();
}

// Opens the question and returns at once; the answer arrives later through `finished`. A request
// is ignored while an alert is still there or while the state does not allow editing.
void ProfileView::confirmDeletion() {
    const ProfileEditorViewModel::State& state = m_viewModel->state();
    if (m_deletionAlert || !state.canEdit)
        return;
    const bool local = state.protocol == RemoteProtocol::local;
    QMessageBox* alert = makeAlert(
        this, environmentText(this, Fr::text("Supprimer ce profil ?")),
        environmentText(this, local ? Fr::text("Le profil et ses réglages seront supprimés. Vous "
                                               "pouvez d’abord exporter une copie chiffrée de ce "
                                               "profil, sans ses dossiers locaux source et cible. "
                                               "Les fichiers des dossiers locaux source et cible "
                                               "ne seront pas modifiés.")
                                    : Fr::text("Le profil, ses réglages et son mot de passe "
                                               "enregistré seront supprimés. Vous pouvez d’abord "
                                               "exporter une copie chiffrée de ce profil, sans le "
                                               "mot de passe de connexion. Les fichiers locaux et "
                                               "distants ne seront pas modifiés.")));
    alert->setObjectName(QStringLiteral("deletionConfirmation"));
    QPushButton* cancel =
        alert->addButton(environmentText(this, Fr::text("Annuler")), QMessageBox::RejectRole);
    QPushButton* exporting = alert->addButton(
        environmentText(this, Fr::text("Exporter puis supprimer")), QMessageBox::AcceptRole);
    QPushButton* remove = alert->addButton(environmentText(this, Fr::text("Supprimer")),
                                           QMessageBox::DestructiveRole);
    setNativeButtonVariant(remove, NativeButtonVariant::prominent);
    setProminentFill(remove, DesignColor::destructiveFill);
    // A stray Return or Escape keeps the profile.
    alert->setDefaultButton(cancel);
    alert->setEscapeButton(cancel);
    // Copied, because `state` refers to the view model's live state. The handler acts on the copy,
    // so the answer keeps the identifier it was asked for, while m_deletionProfile lets follow()
    // notice that another profile is now edited.
    const QUuid asked = state.profileID;
    m_deletionProfile = asked;
    // Shared by the two handlers below, which run after this function has returned. QMessageBox
    // emits `buttonClicked` before `finished`, so the button is known by then. It stays null when
    // the alert closes without a click, as when follow() rejects it.
    auto answer = std::make_shared<QAbstractButton*>(nullptr);
    connect(alert, &QMessageBox::buttonClicked, this,
            [answer](QAbstractButton* button) { *answer = button; });
    connect(alert, &QDialog::finished, this, [this, answer, exporting, remove, asked] {
        m_deletionProfile.reset();
        // The button pointers are only compared, never dereferenced. Cancel, Escape and a
        // rejection by follow() match neither branch and leave the profile as it is.
        if (*answer == remove)
            m_viewModel->deleteProfile(asked);
        else if (*answer == exporting)
            exportThenDelete(asked);
    });
    m_deletionAlert = alert;
    alert->open();
}

// The encryption setting is read when the user answers, not when the alert opened. If it is off,
// nothing is exported or deleted, and the user has to start the deletion again after choosing a
// password.
void ProfileView::exportThenDelete(const QUuid& profileID) {
    // The copy is only ever written encrypted.
    if (!m_viewModel->state().archiveEncryptionEnabled) {
        askForEncryption();
        return;
    }
    m_export = m_viewModel->exportThenDelete(profileID);
}

// Follows the same pattern as the deletion alert, but keeps no profile identifier, since neither
// answer touches a profile: one opens the data settings, the other just closes.
void ProfileView::askForEncryption() {
    if (m_encryptionAlert)
        return;
    QMessageBox* alert = makeAlert(
        this, environmentText(this, Fr::text("Chiffrement requis")),
        environmentText(this, Fr::text("Choisissez un mot de passe dans Réglages > Données, puis "
                                       "recommencez l’exportation. Votre profil est conservé.")));
    alert->setObjectName(QStringLiteral("encryptionRequired"));
    QPushButton* cancel =
        alert->addButton(environmentText(this, Fr::text("Annuler")), QMessageBox::RejectRole);
    QPushButton* settings = alert->addButton(environmentText(this, Fr::text("Ouvrir les réglages")),
                                             QMessageBox::AcceptRole);
    alert->setDefaultButton(cancel);
    alert->setEscapeButton(cancel);
    auto answer = std::make_shared<QAbstractButton*>(nullptr);
    connect(alert, &QMessageBox::buttonClicked, this,
            [answer](QAbstractButton* button) { *answer = button; });
    connect(alert, &QDialog::finished, this, [this, answer, settings] {
        if (*answer == settings)
            m_viewModel->openSettings(SettingsPage::data);
    });
    m_encryptionAlert = alert;
    alert->open();
}

// A change of locale alters no state, so `changed` would not come; follow() is run here to build
// and set the subtitle lines again.
void ProfileView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        follow();
    QWidget::changeEvent(event);
}

} // namespace vistrel
