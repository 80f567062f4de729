/*
 * Checks the main window's root view against an AppModel built by the fixture's services: layout
 * arithmetic, sidebar, section pages, alerts and sheets. The fixture tests work in two directions,
 * changing the model and reading the widgets, or pressing widgets and reading the model. The
 * sidebar and the section pages follow the model at a later turn of the event loop, so events are
 * processed before they are read, whereas alerts and sheets are looked up straight after the
 * change that raises them. The layout tests pass plain numbers to rootLayout and need no window.
 */
#include "ui/shell/RootView.h"

#include "app/AppModelFixture.h"
#include "app/viewmodels/PromptsViewModel.h"
#include "app/viewmodels/ShellViewModel.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "platform/ProfileStorageError.h"
#include "support/RenderedContrast.h"
#include "support/ScreenPictures.h"
#include "ui/badges/BadgesSheet.h"
#include "ui/deployment/DeploymentView.h"
#include "ui/deployment/ScreenSlot.h"
#include "ui/design/AppFont.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DesignPalette.h"
#include "ui/design/NoProfileCard.h"
#include "ui/profiles/ProfileView.h"
#include "ui/settings/SaveChangesButton.h"
#include "ui/settings/SettingsView.h"
#include "ui/shell/AppController.h"
#include "ui/shell/QuitFlow.h"
#include "ui/shell/QuitPrompts.h"
#include "ui/shell/RootLayout.h"
#include "ui/shell/RootPrompts.h"
#include "ui/shell/Sidebar.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/support/FeedbackSheet.h"

#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QSplitter>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using S = AppModel::Section;

// The expected values are 560 for the section plus the sidebar's width, held between 210 and 280
// and rounded up: 180 counts as 210 and gives 770, 250.3 gives 811, 300 counts as 280 and gives
// 840. A collapsed sidebar, or one of width 0, adds nothing, whatever width is passed beside the
// flag.
TEST(RootLayoutTest, MinimumWidthFollowsTheSidebar) {
    struct Case {
        bool collapsed;
        double sidebarWidth;
        int minimum;
    } const cases[] = {
        {true, 250, 560},  {false, 0, 560},     {false, 180, 770},
        {false, 210, 770}, {false, 250.3, 811}, {false, 300, 840},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rootLayout::minimumWidth(c.collapsed, c.sidebarWidth), c.minimum)
            << c.collapsed << " " << c.sidebarWidth;
}

// The heights fit 52 less the second argument, never below zero: 52 - 28 = 24, and 60 leaves 0. A
// height of 0 still differs from nullopt, which is the answer once the first argument reaches 150.
TEST(RootLayoutTest, TheBandStandsOnlyWhileTheSectionStartsAtTheLeftEdge) {
    EXPECT_EQ(rootLayout::topBandHeight(149, 28), 24);
    EXPECT_EQ(rootLayout::topBandHeight(149, 60), 0);
    EXPECT_EQ(rootLayout::topBandHeight(0, 0), 52);
    EXPECT_EQ(rootLayout::topBandHeight(150, 0), std::nullopt);
}

// Growth goes to the right first; what would pass the screen's edge moves the frame left instead,
// so a frame at x = 1000 that needs 770 on a 1440 screen lands at 1440 - 770 = 670. A screen
// narrower than the content caps the width, here at 700, and a full-screen frame is returned
// untouched.
TEST(RootLayoutTest, AWindowWidensInsideTheScreenAndNeverShrinks) {
    const QRect screen(0, 0, 1440, 900);
    struct Case {
        const char* name;
        QRect frame;
        int content;
        QRect available;
        bool fullScreen;
        QRect expected;
    } const cases[] = {
        {"wide enough", {100, 50, 900, 600}, 770, screen, false, {100, 50, 900, 600}},
        {"grows right", {100, 50, 600, 600}, 770, screen, false, {100, 50, 770, 600}},
        {"slides left at the edge", {1000, 50, 600, 600}, 770, screen, false, {670, 50, 770, 600}},
        {"narrow screen", {0, 0, 600, 400}, 770, {0, 0, 700, 400}, false, {0, 0, 700, 400}},
        {"full screen", {0, 0, 600, 400}, 770, screen, true, {0, 0, 600, 400}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rootLayout::widenedFrame(c.frame, 0, c.content, c.available, c.fullScreen),
                  c.expected)
            << c.name;
}

// Members are built from top to bottom and destroyed in reverse, so the order matters: the model
// needs the services, and the view models, quit flow and controller refer to the model. The window
// comes after them all, so it goes first and takes the root view with it while what the view
// refers to is still alive.
class RootViewTest : public ::testing::Test {
protected:
    RootViewTest() {
        // The window takes ownership of the root view here, which is why the fixture keeps a plain
        // pointer and never deletes it.
        window.setCentralWidget(root);
        window.resize(1100, 700);
    }

    // Presses a button of the open alert, as the user would.
    static void press(QMessageBox* alert, const QString& text) {
        // A failed assertion leaves this helper only, not the test that called it, so callers
        // still check the model afterwards.
        ASSERT_NE(alert, nullptr);
        for (QAbstractButton* button : alert->buttons()) {
            // The match is on the whole visible text, so a changed label or language makes the
            // helper fail rather than press another button.
            if (button->text() == text) {
                button->click();
                // Nothing of the alert is touched after the click, since answering it may close
                // it.
                return;
            }
        }
        FAIL() << "no button " << text.toStdString();
    }

    testing::ModelServices services;
    std::unique_ptr<AppModel> model = services.makeModel();
    WindowRegistry windows;
    MessageBoxQuitPrompts quitPrompts;
    ShellViewModel shell{*model};
    QuitFlow quit{shell, quitPrompts};
    AppController controller{*model, windows, quit};
    ViewModelFactory viewModels{*model};
    QMainWindow window;
    RootView* root = new RootView(shell, controller, viewModels);
    RootPrompts& prompts = *new RootPrompts(viewModels, root);
};

TEST_F(RootViewTest, TheSidebarAndTheModelShareTheSelectedSection) {
    QListWidget* list = root->sidebar()->sectionList();
    model->selectSection(S::settings);
    QCoreApplication::processEvents();
    // Rows are not section numbers alone: the divider takes row 4, so the settings sit at row 5.
    EXPECT_EQ(list->currentRow(), 5);
    EXPECT_EQ(root->sectionPage()->objectName(), QStringLiteral("Réglages"));
    list->setCurrentRow(2);
    // Read without processing events: a choice made in the list must reach the model at once,
    // unlike the way back.
    EXPECT_EQ(model->selectedSection(), S::history);
    // The divider cannot be chosen: a press on it leaves the selection as it was.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The divider's rectangle is in viewport coordinates, so the click below goes to the viewport
    // and not to the list itself.
    const QRect divider = list->visualItemRect(list->item(4));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, divider.center());
    EXPECT_EQ(model->selectedSection(), S::history);
    EXPECT_EQ(root->sectionPage()->objectName(), QStringLiteral("Historique"));
}

// The sidebar as a user switches the look and the text size of a window already open: its
// section names kept the colours of the first look (grey on grey) and the standard size.
TEST_F(RootViewTest, TheSidebarFollowsALiveSwitchOfLookAndTextSize) {
    testing::preparePictures();
    applyAppearance(*qApp, AppAppearance::light, false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QListWidget* list = root->sidebar()->sectionList();
    // Draws the whole window and returns one line for each text found unreadable, so an empty
    // string means success and a failure names the texts. Events are processed first, to let the
    // new look reach the widgets before the picture is taken.
    const auto unreadable = [&] {
        QCoreApplication::processEvents();
        QStringList lines;
        for (const testing::UnreadableText& text :
             testing::unreadableTexts(window, window.grab().toImage()))
            lines << text.describe();
        return lines.join(u'\n').toStdString();
    };
    // The logo's white plate of the dark look takes room kept for it: the list stays put.
    const int listTop = list->mapTo(&window, QPoint(0, 0)).y();
    // Dark comes first because the window opened in the light look: the first pass is then a real
    // switch, and the second checks the way back.
    for (const AppAppearance look : {AppAppearance::dark, AppAppearance::light}) {
        applyAppearance(*qApp, look, false);
        EXPECT_EQ(unreadable(), "") << rawValue(look).toStdString();
        // Readable text could still carry a colour of its own; this requires the list to use the
        // text colour of the application's current palette.
        EXPECT_EQ(list->palette().color(QPalette::Text),
                  QApplication::palette().color(QPalette::Text));
        EXPECT_EQ(list->mapTo(&window, QPoint(0, 0)).y(), listTop) << rawValue(look).toStdString();
    }

    setEnvironmentTextSize(&window, AppTextSize::large);
    QCoreApplication::processEvents();
    const QFont large = AppFont::body().resolvedFont(AppTextSize::large);
    EXPECT_DOUBLE_EQ(list->font().pointSizeF(), large.pointSizeF());
    const int line = QFontMetrics(large).height();
    // Each name whole, the sidebar wider for them, and the version line on one line.
    const QFontMetrics metrics(large);
    for (int row = 0; row < list->count(); ++row) {
        // The divider cannot be selected and has no name to fit, so it is left out of the
        // measurements.
        if (list->item(row)->flags() & Qt::ItemIsSelectable) {
            const QRect place = list->visualItemRect(list->item(row));
            EXPECT_GE(place.height(), line) << row;
            // With room for another display's hinting, which drew them wider on X.
            EXPECT_GE(list->viewport()->width() - 2 * 10 - list->iconSize().width() - 3 * 6,
                      metrics.horizontalAdvance(list->item(row)->text()) + 2)
                << list->item(row)->text().toStdString();
        }
    }
    const auto* version = root->sidebar()->findChild<QLabel*>(QStringLiteral("version"));
    ASSERT_NE(version, nullptr);
    // One pixel of slack is allowed; a wrapped version text would need about twice the font's
    // height.
    EXPECT_LE(version->height(), QFontMetrics(version->font()).height() + 1)
        << "one line: " << version->text().toStdString();
    setEnvironmentTextSize(&window, AppTextSize::standard);
}

TEST_F(RootViewTest, TheSettingsFollowTheTrayAndTheDeploymentScreenHoldsTheSaveButton) {
    model->selectSection(S::settings);
    QCoreApplication::processEvents();
    auto* settings = qobject_cast<SettingsView*>(root->sectionPage());
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->viewModel().desktop().trayAvailable);
    // The settings page already exists at this point, so the new value has to reach a living view
    // model and not just the next page built. No events are processed in between: the change must
    // arrive directly.
    controller.setTrayAvailable(true);
    EXPECT_TRUE(settings->viewModel().desktop().trayAvailable);
    // Offscreen, Qt is not on xcb: no grab could reach a desktop.
    EXPECT_FALSE(settings->viewModel().desktop().globalShortcutReachesDesktop);

    model->selectSection(S::deployment);
    QCoreApplication::processEvents();
    auto* deployment = qobject_cast<DeploymentView*>(root->sectionPage());
    ASSERT_NE(deployment, nullptr);
    // The button is looked for inside the named slot, not in the whole page, so a button placed
    // elsewhere on the screen would not satisfy the check.
    EXPECT_NE(
        deployment->slot(QStringLiteral("saveChangesButtonSlot"))->findChild<SaveChangesButton*>(),
        nullptr);
}

TEST_F(RootViewTest, CollapsingTheSidebarOffersTheButtonThatBringsItBack) {
    // A child of a hidden window always reports itself as not visible, so the checks on the band
    // would mean nothing before the window is shown.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(root->topBand()->isVisible());
    // 795 is the section's 560 plus 235 for the open sidebar; once it collapses, only the 560
    // remains.
    EXPECT_EQ(root->minimumWidth(), 795);
    // Giving the sidebar's pane no width collapses it through the splitter, with no call to the
    // view's own methods.
    root->splitter()->setSizes({0, 1100});
    QCoreApplication::processEvents();
    EXPECT_TRUE(root->sidebarCollapsed());
    EXPECT_TRUE(root->topBand()->isVisible());
    EXPECT_EQ(root->minimumWidth(), 560);
    root->showSidebarButton()->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(root->sidebarCollapsed());
    // The sidebar returns at its ideal width, since the width of 0 it was left with would be of no
    // use.
    EXPECT_EQ(root->sidebar()->width(), rootLayout::sidebarIdealWidth);
    EXPECT_FALSE(root->topBand()->isVisible());
}

TEST_F(RootViewTest, NothingRespondsWhileTheModelTerminatesResetsOrPrepares) {
    // Each flag is raised alone and lowered again before the next, so one that fails to disable
    // the sidebar cannot hide behind another.
    AppModelTestAccess access(*model);
    for (auto set :
         {&AppModelTestAccess::setIsTerminating, &AppModelTestAccess::setIsResettingConfiguration,
          &AppModelTestAccess::setIsPreparingAppFiles}) {
        // The view model follows the model at the next turn of the event loop.
        (access.*set)(true);
        QCoreApplication::processEvents();
        EXPECT_FALSE(root->sidebar()->sectionList()->isEnabled());
        EXPECT_FALSE(root->sidebar()->aboutCard()->isEnabled());
        (access.*set)(false);
        QCoreApplication::processEvents();
        // Lowering the flag must give the list back, otherwise the next pass would find it
        // disabled already and prove nothing.
        EXPECT_TRUE(root->sidebar()->sectionList()->isEnabled());
    }
}

TEST_F(RootViewTest, EscapeRefusesTheHostKeyAndFaireConfianceTrustsIt) {
    AppModelTestAccess(*model).setPendingHostKeyFingerprint(QStringLiteral("SHA256:abc"));
    ASSERT_NE(prompts.hostKeyAlert(), nullptr);
    // The fingerprint stands last, after a blank line, and is shown exactly as the server's key
    // gave it to the model.
    EXPECT_TRUE(
        prompts.hostKeyAlert()->informativeText().endsWith(QStringLiteral("\n\nSHA256:abc")));
    EXPECT_EQ(prompts.hostKeyAlert()->windowModality(), Qt::WindowModal);
    QTest::keyClick(prompts.hostKeyAlert(), Qt::Key_Escape);
    // Refusing has three effects, checked in turn: the question is withdrawn, the connection ends
    // up disconnected, and no key is pinned in the profile.
    EXPECT_EQ(model->pendingHostKeyFingerprint(), std::nullopt);
    EXPECT_EQ(model->connectionState().kind(), ConnectionState::Kind::disconnected);
    EXPECT_EQ(model->profile().pinnedHostKeyFingerprint, std::nullopt);

    // A second, different fingerprint makes sure the pinned value comes from this answer and not
    // from the refused one.
    AppModelTestAccess(*model).setPendingHostKeyFingerprint(QStringLiteral("SHA256:def"));
    press(prompts.hostKeyAlert(), QStringLiteral("Faire confiance"));
    // Trusted, not refused on the way out: the key is pinned in the edited profile.
    EXPECT_EQ(model->profile().pinnedHostKeyFingerprint, QStringLiteral("SHA256:def"));
    EXPECT_EQ(prompts.hostKeyAlert(), nullptr);
}

TEST_F(RootViewTest, TheDeploymentSectionsNoProfileCardOpensProfilesBeforeCreating) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Both signals write into one list, so the test can check their order and not only that each
    // was emitted.
    QStringList order;
    QObject::connect(model.get(), &AppModel::selectedSectionChanged,
                     [&] { order << rawValue(model->selectedSection()); });
    QObject::connect(model.get(), &AppModel::profilesChanged,
                     [&] { order << QStringLiteral("profiles"); });
    // The section's page follows the shell's view model, then shows its parts.
    const auto settle = [] {
        for (int turn = 0; turn < 4; ++turn)
            QCoreApplication::processEvents();
    };
    // Opens the deployment section, then clears the record so that this first change of section is
    // not counted, and presses the card's button. Whatever happens to the profile, the press must
    // end on the Profiles page.
    const auto pressCard = [&] {
        model->selectSection(S::deployment);
        settle();
        order.clear();
        auto* card = root->sectionPage()->findChild<NoProfileCard*>();
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(card->isVisible());
        QTest::mouseClick(card->createButton(), Qt::LeftButton);
        settle();
        EXPECT_NE(qobject_cast<ProfileView*>(root->sectionPage()), nullptr);
    };
    // Refused while an archive is read: the Profiles section opens all the same.
    AppModelTestAccess(*model).setArchiveOperationInProgress(true);
    pressCard();
    // Only the change of section is recorded: the refused creation adds no profile and emits no
    // change of the profiles.
    EXPECT_EQ(order, QStringList{QStringLiteral("Profils")});
    EXPECT_TRUE(model->profiles().empty());
    EXPECT_TRUE(root->sectionPage()->findChild<NoProfileCard*>()->isVisible());

    AppModelTestAccess(*model).setArchiveOperationInProgress(false);
    pressCard();
    // The section opens first and the profile is created second; the reverse order would fail here
    // even though the final state is the same.
    EXPECT_EQ(order, (QStringList{QStringLiteral("Profils"), QStringLiteral("profiles")}));
    ASSERT_EQ(model->profiles().size(), 1u);
    EXPECT_EQ(model->profile().name, QStringLiteral("Profil 1"));
    // The card is hidden once a profile exists but stays in the page, which is why it can still be
    // found and asked.
    EXPECT_FALSE(root->sectionPage()->findChild<NoProfileCard*>()->isVisible());
}

TEST_F(RootViewTest, TheErrorAlertShowsOverHistoryAndProfilesOnly) {
    model->selectSection(S::deployment);
    // The markup is deliberate: the alert must show the tags as characters, so a message from
    // outside cannot format the text.
    AppModelTestAccess(*model).setErrorMessage(QStringLiteral("<b>Échec</b>"));
    EXPECT_EQ(prompts.errorAlert(), nullptr);
    model->selectSection(S::history);
    ASSERT_NE(prompts.errorAlert(), nullptr);
    EXPECT_EQ(prompts.errorAlert()->textFormat(), Qt::PlainText);
    EXPECT_EQ(prompts.errorAlert()->informativeText(), QStringLiteral("<b>Échec</b>"));
    // Leaving for a section without the alert withdraws it and keeps the error.
    model->selectSection(S::settings);
    EXPECT_EQ(prompts.errorAlert(), nullptr);
    EXPECT_TRUE(model->errorMessage().has_value());
    model->selectSection(S::profiles);
    // The press also proves that the kept error came back with the Profiles section, as it fails
    // when there is no alert. Answering, unlike leaving the section, clears the error.
    press(prompts.errorAlert(), QStringLiteral("OK"));
    EXPECT_EQ(model->errorMessage(), std::nullopt);
}

// Two conditions must hold together: the storage needs authorization, and the message is the
// keyring's. Spaces and line breaks around the message do not count, as the first case shows; the
// other two each break one condition.
TEST_F(RootViewTest, TheProfileAccessButtonComesOnlyWithTheKeyringMessage) {
    const QString keyMessage =
        ProfileStorageError(ProfileStorageError::Case::keyUnavailable).description();
    struct Case {
        QString message;
        bool needsAuthorization;
        bool offered;
    } const cases[] = {
        {QStringLiteral("  ") + keyMessage + QStringLiteral("\n"), true, true},
        {keyMessage, false, false},
        {QStringLiteral("Autre erreur"), true, false},
    };
    for (const Case& c : cases) {
        AppModelTestAccess(*model).setProfileStorageNeedsAuthorization(c.needsAuthorization);
        AppModelTestAccess(*model).setErrorMessage(c.message);
        EXPECT_EQ(PromptsViewModel::offersProfileAccess(*model), c.offered)
            << c.message.toStdString();
    }
}

TEST_F(RootViewTest, TheUpdateAlertNamesBothVersionsAndEscapeOnlyClearsIt) {
    // The texts are built from the notice and the language alone, so they can be checked without
    // raising an alert.
    const RootPrompts::Texts texts = RootPrompts::updateTexts(
        UpdateNotice::available(QStringLiteral("2.0.0")), AppLanguage::french);
    EXPECT_EQ(texts.title, QStringLiteral("Vistrel 2.0.0 est disponible"));
    EXPECT_TRUE(texts.message.startsWith(QStringLiteral("Vous utilisez la version 1.2.0.")));
    AppModelTestAccess(*model).setUpdateNotice(UpdateNotice::available(QStringLiteral("2.0.0")));
    ASSERT_NE(prompts.updateAlert(), nullptr);
    EXPECT_EQ(prompts.updateAlert()->buttons().size(), 2);
    QTest::keyClick(prompts.updateAlert(), Qt::Key_Escape);
    // Escape must clear the notice itself and not just close the alert, or the model would still
    // hold an update to announce.
    EXPECT_EQ(model->updates().updateNotice(), std::nullopt);
    AppModelTestAccess(*model).setUpdateNotice(UpdateNotice::failed());
    ASSERT_NE(prompts.updateAlert(), nullptr);
    EXPECT_EQ(prompts.updateAlert()->text(),
              QStringLiteral("La recherche de mises à jour a échoué"));
    press(prompts.updateAlert(), QStringLiteral("OK"));
    EXPECT_EQ(model->updates().updateNotice(), std::nullopt);

    // A build without a site blames neither the connection nor the user.
    for (const auto& [language, message] :
         {std::pair{AppLanguage::french,
                    QStringLiteral("Cette version n’a pas d’adresse de mise à jour.")},
          std::pair{AppLanguage::english, QStringLiteral("This version has no update address.")}}) {
        EXPECT_EQ(RootPrompts::updateTexts(UpdateNotice::noAddress(), language).message, message);
    }
}

TEST_F(RootViewTest, ClosingASheetWritesItsFlagBack) {
    // Closes the named sheet by its own button. It returns false when the sheet or the button is
    // missing, so the caller's assertion stops the test there instead of reading a flag that
    // nothing changed.
    const auto close = [this](const QString& name) {
        QDialog* sheet = prompts.sheet(name);
        if (sheet == nullptr)
            return false;
        EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
        // The badges sheet's "Fermer", the other sheets' "Annuler".
        auto* button = sheet->findChild<QPushButton*>(QStringLiteral("close"));
        if (button == nullptr)
            button = sheet->findChild<QPushButton*>(QStringLiteral("cancel"));
        EXPECT_NE(button, nullptr) << name.toStdString();
        if (button == nullptr)
            return false;
        button->click();
        return true;
    };
    AppModelTestAccess(*model).setShowTransferConfirmation(true);
    ASSERT_TRUE(close(QStringLiteral("transferConfirmation")));
    EXPECT_FALSE(model->showTransferConfirmation());

    // A badge is selected before the sheet opens, to check that closing drops the selection along
    // with the flag.
    model->badges().selectBadge(Badge::firstDeployment);
    AppModelTestAccess(*model).setShowsBadges(true);
    EXPECT_NE(qobject_cast<BadgesSheet*>(prompts.sheet(QStringLiteral("badges"))), nullptr);
    ASSERT_TRUE(close(QStringLiteral("badges")));
    EXPECT_FALSE(model->badges().showsBadges());
    EXPECT_EQ(model->badges().selectedBadge(), std::nullopt);

    AppModelTestAccess(*model).setVanishedLibraryPrompt(
        VanishedLibraryPrompt{QUuid::createUuid(), QStringLiteral("/x")});
    ASSERT_TRUE(close(QStringLiteral("vanishedLibrary")));
    EXPECT_EQ(model->vanishedLibraryPrompt(), std::nullopt);

    // A feedback being sent keeps its sheet: it comes back until the sending ends.
    AppModelTestAccess(*model).setShowsFeedback(true);
    AppModelTestAccess(*model).setIsSendingFeedback(true);
    EXPECT_NE(qobject_cast<FeedbackSheet*>(prompts.sheet(QStringLiteral("feedback"))), nullptr);
    ASSERT_TRUE(close(QStringLiteral("feedback")));
    // The button was pressed, yet the flag stays up because the sending is not over.
    EXPECT_TRUE(model->feedback().showsFeedback());
    // Gives the sheet a turn of the event loop to come back before it is closed a second time.
    QCoreApplication::processEvents();
    AppModelTestAccess(*model).setIsSendingFeedback(false);
    ASSERT_TRUE(close(QStringLiteral("feedback")));
    EXPECT_FALSE(model->feedback().showsFeedback());
}

} // namespace
} // namespace vistrel
