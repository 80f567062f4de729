// The deployment screen's error banners on the real model: closing one clears the places that
// hold its text, remedies wait while an operation runs and the close buttons do not, the
// connection's remedy tests the connection again, and the application folder's asks where the
// folder is through the folder chooser and moves there. Pictured with a remedy and without.
#include "ui/deployment/DeploymentErrorList.h"

#include "app/FakeFileDialogs.h"
#include "app/LocalAnalysis.h"
#include "app/viewmodels/DeploymentErrorsViewModel.h"
#include "platform/AppFileLocationError.h"
#include "support/ScreenPictures.h"
#include "support/WaitFor.h"
#include "ui/design/AppErrorBanner.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/WrappedPlainText.h"

#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// The screen's scrolling column with its error list, on a model of its own.
struct ErrorWindow {
    // The constructor uses EXPECT rather than ASSERT, since a fatal assertion returns from its
    // function and cannot stand in a constructor. The raw pointers below need no delete: the
    // layouts and the scroll area hand each widget to a parent, up to `window`.
    explicit ErrorWindow(AppModel& model)
        : viewModel(model, DeploymentErrorsViewModel::deploymentSources) {
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->addWidget(list);
        // The stretch takes the height left over, so the banners stay at the top at their own
        // height.
        column->addStretch();
        auto* scroll = new QScrollArea;
        // The content follows the width of the scroll area, so a long message wraps and makes the
        // column taller.
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(content);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(scroll);
        window.resize(760, 480);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();
    }
    // The list follows the view model a turn after the model changes.
    void settle() { QCoreApplication::processEvents(); }
    // The list is asked afresh on each call, since a banner can be replaced when its words change.
    // An index past the end gives nullptr, which a caller must not dereference.
    AppErrorBanner* banner(std::size_t index) const {
        const std::vector<AppErrorBanner*> shown = list->banners();
        return index < shown.size() ? shown[index] : nullptr;
    }

    // Declared before `window` and `list`: the list is built from it, and the window, destroyed
    // first, takes the list with it while the view model still exists.
    DeploymentErrorsViewModel viewModel;
    QWidget window;
    DeploymentErrorList* list = new DeploymentErrorList(viewModel);
};

class DeploymentErrorListTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::preparePictures(); }
    // As a failed test leaves it: the message kept with its words (`message` is a key).
    void failConnection(AppModel& model, const QString& message) {
        // The failed state and the message are two separate values of the model. The banner comes
        // from the message, so closing it leaves the state failed.
        AppModelTestAccess(model).setConnectionState(ConnectionState::failed(message));
        AppModelTestAccess(model).setConnectionErrorMessage(WordedText::key(message));
    }
};

TEST_F(DeploymentErrorListTest, ClosingABannerClearsItsSourcesAndTheRemedyWaitsWhileBusy) {
    testing::ModelServices fakes;
    auto model = fakes.makeModel();
    testing::openTrustedProfile(*model, testing::completeProfile(QStringLiteral("Site")));
    // The same words from two places, one of them decomposed: one banner.
    AppModelTestAccess(*model).setErrorMessage(QStringLiteral("Le dossier « E\u0301te\u0301 » "
                                                              "est introuvable."));
    // The composed form of the same words, with a line break at the end: neither difference keeps
    // the two texts apart.
    AppModelTestAccess(*model).setAppFilesError(QStringLiteral("Le dossier « \u00c9t\u00e9 » est "
                                                               "introuvable.\n"));
    failConnection(*model, QStringLiteral("Le serveur n’a pas répondu à temps."));
    ErrorWindow screen(*model);
    // Three texts are set but two banners shown, as the first two merge.
    ASSERT_EQ(screen.list->banners().size(), 2u);
    AppErrorBanner* folder = screen.banner(0);
    AppErrorBanner* connection = screen.banner(1);
    EXPECT_FALSE(folder->actionButton()->isVisible());
    ASSERT_TRUE(connection->actionButton()->isVisible());
    EXPECT_EQ(connection->actionButton()->text(), QStringLiteral("Tester la connexion"));
    testing::pictureStandardVariants(screen.window, QStringLiteral("two-banners"));
    // The pictures' changes of language worded the connection's message anew, so its banner
    // is a new one.
    ASSERT_EQ(screen.list->banners().size(), 2u);
    // The pointers read before the pictures may now be dangling, so both are read again before
    // use.
    folder = screen.banner(0);
    connection = screen.banner(1);

    // Only the phase is set; no analysis is started, so the model stays busy for as long as the
    // checks need.
    AppModelTestAccess(*model).setPhase(AppPhase::Kind::analyzing);
    screen.settle();
    EXPECT_FALSE(connection->actionButton()->isEnabled());
    EXPECT_TRUE(connection->closeButton()->isEnabled());
    EXPECT_TRUE(folder->closeButton()->isEnabled());
    // A click on a disabled button does nothing. Had the remedy run, it would have cleared the
    // connection's message, as it does in the next test.
    QTest::mouseClick(connection->actionButton(), Qt::LeftButton);
    EXPECT_EQ(model->connectionErrorMessage(),
              QStringLiteral("Le serveur n’a pas répondu à temps."));

    // One click empties both places that held the text; clearing just one would leave a banner up
    // with the other's words.
    QTest::mouseClick(folder->closeButton(), Qt::LeftButton);
    EXPECT_EQ(model->errorMessage(), std::nullopt);
    EXPECT_EQ(model->appFilesError(), std::nullopt);
    screen.settle();
    ASSERT_EQ(screen.list->banners().size(), 1u);
    EXPECT_EQ(screen.banner(0), connection) << "the other banner stays as it was";
    QTest::mouseClick(connection->closeButton(), Qt::LeftButton);
    screen.settle();
    EXPECT_TRUE(screen.list->banners().empty());
    EXPECT_FALSE(screen.list->isVisible());
    // Closing the banner dismisses the words only: the connection still counts as failed.
    EXPECT_EQ(model->connectionState().kind(), ConnectionState::Kind::failed);
}

TEST_F(DeploymentErrorListTest, TheConnectionRemedyDismissesAndTestsAgain) {
    testing::LocalAnalysis deployment;
    AppModel& model = *deployment.model;
    failConnection(model, QStringLiteral("Dossier cible introuvable."));
    // The same words again as a plain error, so the remedy has two places to clear behind its one
    // banner.
    AppModelTestAccess(model).setErrorMessage(QStringLiteral("Dossier cible introuvable."));
    ErrorWindow screen(model);
    ASSERT_EQ(screen.list->banners().size(), 1u);
    QPushButton* remedy = screen.banner(0)->actionButton();
    EXPECT_EQ(remedy->text(), QStringLiteral("Vérifier le dossier local cible"));
    QTest::mouseClick(remedy, Qt::LeftButton);
    EXPECT_EQ(model.errorMessage(), std::nullopt);
    EXPECT_EQ(model.connectionErrorMessage(), std::nullopt);
    // Checked before the operation is settled: the click itself clears the messages and starts the
    // test, whose end `settle` then waits for.
    EXPECT_EQ(model.phase().kind(), AppPhase::Kind::testingConnection);
    deployment.settle();
    EXPECT_EQ(model.connectionState().kind(), ConnectionState::Kind::trusted);
    screen.settle();
    EXPECT_TRUE(screen.list->banners().empty());
}

TEST_F(DeploymentErrorListTest, TheFolderRemedyAsksWhereTheFolderIsAndMovesThere) {
    testing::ModelServices fakes;
    auto chooser = std::make_shared<testing::FakeFolderChooser>();
    // The chooser goes into the services before the model is made from them; it answers with a
    // temporary folder in place of a dialog.
    fakes.services.folderChooser = chooser;
    QTemporaryDir place;
    chooser->answer = place.path();
    auto model = fakes.makeLoadedModel({testing::completeProfile(QStringLiteral("Site"))});
    // The error is a function of the language, so a change of language words it again. Without a
    // message it gives an empty text.
    AppModelTestAccess(*model).setAppFilesError(
        WordedText::of([](AppLanguage language, const TranslationTables& tables) {
            return AppFileLocationError(AppFileLocationError::Case::vanished)
                .userMessage(false, language, tables)
                .value_or(QString());
        }));
    ErrorWindow screen(*model);
    ASSERT_EQ(screen.list->banners().size(), 1u);
    EXPECT_EQ(screen.banner(0)->actionButton()->text(),
              QStringLiteral("Autoriser Documents/Vistrel…"));
    testing::pictureStandardVariants(screen.window, QStringLiteral("folder-remedy"));
    // Asked again: the pictures' changes of language gave the banner new words.
    QTest::mouseClick(screen.banner(0)->actionButton(), Qt::LeftButton);
    ASSERT_EQ(chooser->requests.size(), 1u);
    EXPECT_EQ(chooser->requests.front().acceptLabel, QStringLiteral("Autoriser"));
    // The application folder becomes a `Vistrel` folder inside the chosen one: an answer of /tmp/a
    // gives /tmp/a/Vistrel. The move may end after the click returns, hence the wait of up to ten
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return model->appFilesRootPath() == place.filePath(QStringLiteral("Vistrel")); },
        10'000));
    // The new path can be in place before the preparation is over, so the error is checked only
    // after this second wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model->isPreparingAppFiles(); }, 10'000));
    EXPECT_EQ(model->appFilesError(), std::nullopt);
    screen.settle();
    EXPECT_TRUE(screen.list->banners().empty());
}

TEST_F(DeploymentErrorListTest, ALongMessageWithMarkupIsShownWholeAsText) {
    testing::ModelServices fakes;
    auto model = fakes.makeModel();
    const QString message = QStringLiteral("<b>Refusé</b> : ") +
                            QStringLiteral("le serveur a répondu par une erreur. ").repeated(270);
    // 16 characters of opening and 270 times 37 make 10,006, just over the bound.
    ASSERT_GE(message.size(), 10'000);
    AppModelTestAccess(*model).setErrorMessage(message);
    AppModelTestAccess(*model).setAppFilesError(QStringLiteral(" \n "));
    ErrorWindow screen(*model);
    ASSERT_EQ(screen.list->banners().size(), 1u) << "no banner for a blank text";
    WrappedPlainText* text = screen.banner(0)->messageText();
    // The tags come back as typed, so they were not read as formatting; only the space that ends
    // the last repeat is trimmed.
    EXPECT_EQ(text->toPlainText(), message.trimmed());
    // At least as tall as its document, the text is neither cut off nor scrolled inside the
    // banner.
    EXPECT_GE(text->height(), int(text->document()->size().height()));
}

} // namespace
} // namespace vistrel
