// The housekeeping banners and review sheets on the real model: the names sheet counts what
// stays ticked, starts afresh each time it opens and presses its action on Return; the
// leftover-uploads sheet has no boxes and ignores Return; Escape closes either and changes
// nothing; long lists scroll inside their room and follow the findings. Leftover uploads come
// from a real analysis of a local target folder. Pictured, banners and sheets.
#include "ui/deployment/RemoteHousekeepingSheet.h"

#include "app/LocalAnalysis.h"
#include "app/viewmodels/RemoteFindingsModel.h"
#include "app/viewmodels/RemoteHousekeepingViewModel.h"
#include "support/ScreenPictures.h"
#include "transport/common/TemporaryUploadName.h"
#include "ui/deployment/FindingRowDelegate.h"
#include "ui/deployment/RemoteHousekeepingBanners.h"
#include "ui/design/HousekeepingBanner.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Kind = RemoteHousekeepingKind;

// Drives the housekeeping banners and sheets through a small window built over one AppModel. A
// press on a banner sets the model's request, the presenter shows the matching sheet, and Escape
// or the sheet's action clears the request again. The fixture puts its findings straight into a
// model made from fakes, while the analysis test gets them from real files in a local folder. The
// last test checks only the detail text of a finding. finding() builds one entry: a folder has
// size 0, a file 2,048 bytes, and all share one date.
RemoteFinding finding(const QString& path, bool folder = false) {
    return RemoteFinding{path, folder, folder ? 0 : 2'048, Date{700'000'000}};
}

// The screen's part of it: a window with the banners, the sheets presented over it.
struct HousekeepingWindow {
    // Uses EXPECT rather than ASSERT because a fatal assertion returns from its function, which a
    // constructor does not allow. A failure here is recorded and the test goes on.
    explicit HousekeepingWindow(AppModel& model)
        : viewModel(model) {
        auto* column = new QVBoxLayout(&window);
        column->addWidget(banners);
        // The stretch takes the spare height, so the banners stay at the top at their own height.
        column->addStretch();
        window.resize(760, 420);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }
    // The sheet the presenter shows once the model asks for it.
    RemoteHousekeepingSheet* sheet() {
        // Lets pending events run first, so that a request just made or cleared has reached the
        // presenter. Null means no sheet is shown, which the tests use to check that one has
        // closed.
        QCoreApplication::processEvents();
        RemoteHousekeepingSheet* shown = presenter->sheet();
        if (shown != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
            // A widget gets the keyboard focus only in the active window, so the sheet is
            // activated before the tests set focus and press keys.
            QApplication::setActiveWindow(shown);
            EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
        }
        return shown;
    }

    // The order of these members matters: the banners and the presenter are built from the view
    // model, and the presenter also needs the window. The constructor's body runs after all of
    // them exist.
    RemoteHousekeepingViewModel viewModel;
    QWidget window;
    RemoteHousekeepingBanners* banners = new RemoteHousekeepingBanners(viewModel);
    RemoteHousekeepingPresenter* presenter = presentRemoteHousekeepingSheets(&window, viewModel);
};

class RemoteHousekeepingSheetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::preparePictures(); }
    void SetUp() override {
        // The trusted profile is what leaves the banner buttons enabled; a later test takes the
        // trust away and finds them disabled.
        testing::openTrustedProfile(*model, testing::completeProfile(QStringLiteral("Site")));
        // The counts expected in the tests come from here: three names, one of them a folder, and
        // two leftover uploads.
        AppModelTestAccess(*model).setRemoteFindings(RemoteFindingsProposal{
            {finding(QStringLiteral("Images/été")), finding(QStringLiteral("Médias"), true),
             finding(QStringLiteral("café.html"))},
            {finding(
                 QStringLiteral("index.html.vistrel-temp-0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0")),
             finding(
                 QStringLiteral("a/b.css.vistrel-temp-11111111-2222-3333-4444-555555555555"))}});
    }

    // Declared before the model made from it, so the model is destroyed first.
    testing::ModelServices fakes;
    std::unique_ptr<AppModel> model = fakes.makeModel();
};

TEST_F(RemoteHousekeepingSheetTest, TheNamesSheetCountsWhatStaysTickedAndStartsAfreshEachTime) {
    HousekeepingWindow screen(*model);
    HousekeepingBanner* banner = screen.banners->namesBanner();
    ASSERT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->titleLabel()->text(),
              QStringLiteral("Attention · 3 noms accentués sont codés autrement sur le serveur"));
    ASSERT_TRUE(screen.banners->uploadsBanner()->isVisible());
    testing::pictureStandardVariants(screen.window, QStringLiteral("banners"));

    QTest::mouseClick(banner->button(), Qt::LeftButton);
    // The press has set the request; the sheet itself is looked up afterwards, once events have
    // run.
    EXPECT_EQ(model->remoteHousekeepingRequest(), Kind::names);
    RemoteHousekeepingSheet* sheet = screen.sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->actionButton()->text(), QStringLiteral("Renommer 3 éléments"));
    // Being the default button is what lets Return press it at the end of this test.
    EXPECT_TRUE(sheet->actionButton()->isDefault());
    // Belongs to this opening of the sheet. After the reopening below, the findings are asked from
    // the new sheet.
    RemoteFindingsModel* names = sheet->findings();
    EXPECT_EQ(names->index(0).data(Qt::AccessibleTextRole), QStringLiteral("Images/été"));
    testing::pictureStandardVariants(*sheet, QStringLiteral("names-sheet"));

    // A box unticked with a press on it, another with Space on the current row.
    QListView* list = sheet->list();
    // Space acts on the current row of the focused list, so both are set before the key.
    list->setFocus();
    list->setCurrentIndex(names->index(1));
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(names->index(1).data(Qt::CheckStateRole), Qt::Unchecked);
    EXPECT_EQ(sheet->actionButton()->text(), QStringLiteral("Renommer 2 éléments"));
    EXPECT_TRUE(sheet->actionButton()->isEnabled());
    // The delegate works out the box from the row's rectangle. visualRect() is in viewport
    // coordinates, so the press goes to the viewport and not to the list.
    for (int row : {0, 2}) {
        const QRect box = static_cast<const FindingRowDelegate*>(list->itemDelegate())
                              ->checkRect(list->visualRect(names->index(row)));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
    }
    // Row 1 was unticked by key and rows 0 and 2 by mouse, which leaves 3 - 3 = 0 and nothing to
    // rename.
    EXPECT_EQ(sheet->actionButton()->text(), QStringLiteral("Renommer 0 éléments"));
    EXPECT_FALSE(sheet->actionButton()->isEnabled());

    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_EQ(model->remoteHousekeepingRequest(), std::nullopt);
    // Escape cleared the request without starting a run, and the three findings are still in the
    // model.
    EXPECT_EQ(model->remoteHousekeeping(), std::nullopt);
    EXPECT_EQ(model->remoteFindings().names.size(), 3u);
    EXPECT_EQ(screen.sheet(), nullptr);

    QTest::mouseClick(banner->button(), Qt::LeftButton);
    sheet = screen.sheet();
    ASSERT_NE(sheet, nullptr);
    // The three boxes unticked before Escape are ticked again: the choice does not outlive the
    // sheet.
    EXPECT_EQ(sheet->actionButton()->text(), QStringLiteral("Renommer 3 éléments"));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(sheet->findings()->index(row).data(Qt::CheckStateRole), Qt::Checked);

    // A name renamed elsewhere meanwhile leaves the list as it now is.
    AppModelTestAccess(*model).setRemoteFindings(RemoteFindingsProposal{
        {finding(QStringLiteral("Images/été")), finding(QStringLiteral("café.html"))},
        model->remoteFindings().interruptedUploads});
    EXPECT_EQ(sheet->findings()->rowCount(), 2);
    EXPECT_EQ(sheet->actionButton()->text(), QStringLiteral("Renommer 2 éléments"));

    // Return presses the rename, which starts the run and closes the sheet.
    const std::shared_ptr<TaskHandle> before = model->operationTask();
    QTest::keyClick(sheet, Qt::Key_Return);
    EXPECT_EQ(model->remoteHousekeepingRequest(), std::nullopt);
    EXPECT_EQ(screen.sheet(), nullptr);
    ASSERT_NE(model->operationTask(), before) << "the rename ran";
    // The fakes have no password to reach a server with: the run ends with the model's message.
    testing::waitFor(model->operationTask()->wait());
    EXPECT_EQ(model->remoteHousekeeping(), std::nullopt);
    EXPECT_TRUE(model->errorMessage().has_value());
}

TEST_F(RemoteHousekeepingSheetTest, TheUploadsSheetHasNoBoxesAndIgnoresReturn) {
    HousekeepingWindow screen(*model);
    QTest::mouseClick(screen.banners->uploadsBanner()->button(), Qt::LeftButton);
    RemoteHousekeepingSheet* sheet = screen.sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->objectName(), QStringLiteral("interruptedUploadsSheet"));
    EXPECT_EQ(sheet->actionButton()->text(), QStringLiteral("Supprimer 2 fichiers"));
    // An invalid value for the check state means the row has no box at all, unlike an unticked
    // one.
    EXPECT_FALSE(sheet->findings()->index(0).data(Qt::CheckStateRole).isValid());
    // In a Qt dialog an autoDefault button takes Return once it has the focus, so both properties
    // must be off on every button, not only on the action.
    for (QPushButton* button : sheet->findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
        EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
    }
    testing::pictureStandardVariants(*sheet, QStringLiteral("uploads-sheet"));

    // Tried from the action button and from the list. Return and the keypad's Enter are different
    // keys in Qt, so each is pressed.
    for (QWidget* focus :
         {static_cast<QWidget*>(sheet->actionButton()), static_cast<QWidget*>(sheet->list())}) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
        QTest::keyClick(focus, Qt::Key_Enter);
    }
    // No run has started, the request still stands and the same sheet is still shown.
    EXPECT_EQ(model->remoteHousekeeping(), std::nullopt);
    EXPECT_EQ(model->remoteHousekeepingRequest(), Kind::interruptedUploads);
    EXPECT_EQ(screen.sheet(), sheet);

    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_EQ(model->remoteHousekeepingRequest(), std::nullopt);
    EXPECT_EQ(model->remoteFindings().interruptedUploads.size(), 2u);
}

TEST_F(RemoteHousekeepingSheetTest, FiveThousandFindingsScrollInsideTheirRoom) {
    std::vector<RemoteFinding> many;
    for (int i = 0; i < 5'000; ++i)
        many.push_back(finding(QStringLiteral("dossier/sous-dossier/fichier-%1-été.html").arg(i)));
    // Set before the window is built. It replaces the fixture's findings and leaves no leftover
    // uploads.
    AppModelTestAccess(*model).setRemoteFindings(RemoteFindingsProposal{many, {}});
    HousekeepingWindow screen(*model);
    // Asks through the view model directly, without a press on the banner.
    screen.viewModel.request(Kind::names);
    RemoteHousekeepingSheet* sheet = screen.sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_LE(sheet->list()->height(), RemoteHousekeepingSheet::listMaximumHeight);
    // A range above 0 shows that the rows exceed the list's room and are reached by scrolling.
    EXPECT_GT(sheet->list()->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(sheet->actionButton()->text(), QStringLiteral("Renommer 5000 éléments"));
    // The button's bottom edge, mapped into the sheet's coordinates, must not lie below the sheet:
    // the long list may not push the action out.
    EXPECT_LE(sheet->actionButton()->mapTo(sheet, QPoint(0, sheet->actionButton()->height())).y(),
              sheet->height());
    QTest::keyClick(sheet, Qt::Key_Escape);
}

TEST_F(RemoteHousekeepingSheetTest, TheBannerButtonsWaitWhileTheDestinationIsNotTrusted) {
    HousekeepingWindow screen(*model);
    // Changed after the window is up, so the banners have to follow the model: they stay visible
    // with their buttons disabled.
    AppModelTestAccess(*model).setConnectionState(
        ConnectionState::needsHostKeyApproval(QStringLiteral("SHA256:abc")));
    QCoreApplication::processEvents();
    ASSERT_TRUE(screen.banners->namesBanner()->isVisible());
    EXPECT_FALSE(screen.banners->namesBanner()->button()->isEnabled());
    EXPECT_FALSE(screen.banners->uploadsBanner()->button()->isEnabled());
    // While an operation runs neither banner shows.
    AppModelTestAccess(*model).setPhase(AppPhase::Kind::analyzing);
    QCoreApplication::processEvents();
    // The widget holding both banners is hidden, not just the buttons disabled.
    EXPECT_FALSE(screen.banners->isVisible());
}

TEST(RemoteHousekeepingAnalysisTest, ALeftoverUploadOlderThanAnHourIsOfferedInTheLocalWording) {
    testing::preparePictures();
    testing::LocalAnalysis deployment;
    testing::writeBytes(deployment.source() + QStringLiteral("/index.html"), "site");
    // Ages are counted back from the fakes' clock, not from the machine's time.
    const Date now = deployment.fakes.clock->now();
    // Writes the file first and sets its time afterwards, since writing would update the time
    // again. setFileTime() needs the file open. A failed assertion leaves only this lambda.
    const auto plant = [&](const QString& name, double age) {
        const QString path = deployment.target() + u'/' + name;
        testing::writeBytes(path, QByteArray(3'000, 'x'));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(now.addingSeconds(-age).toDateTime(),
                                     QFileDevice::FileModificationTime));
    };
    // The name is kept to compare with the finding and to look for the file after the deletion.
    const QString old = temporaryUploadName(QStringLiteral("index.html"));
    plant(old, 2 * 3600);
    // 59 minutes are 3,540 seconds, just under the hour, against 7,200 for the other file. Only
    // the older one is reported.
    plant(temporaryUploadName(QStringLiteral("recent.html")), 59 * 60);
    deployment.analyse();
    // A fatal check, because front() on an empty list would be undefined.
    ASSERT_EQ(deployment.model->remoteFindings().interruptedUploads.size(), 1u);
    EXPECT_EQ(deployment.model->remoteFindings().interruptedUploads.front().relativePath, old);

    HousekeepingWindow screen(*deployment.model);
    HousekeepingBanner* banner = screen.banners->uploadsBanner();
    ASSERT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->titleLabel()->text(),
              QStringLiteral("Attention · 1 fichier temporaire de Vistrel reste dans le dossier "
                             "local cible"));
    // The analysis found no names to rename, so only the uploads banner shows.
    EXPECT_FALSE(screen.banners->namesBanner()->isVisible());
    QTest::mouseClick(banner->button(), Qt::LeftButton);
    RemoteHousekeepingSheet* sheet = screen.sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->actionButton()->text(), QStringLiteral("Supprimer 1 fichier"));
    testing::pictureStandardVariants(*sheet, QStringLiteral("local-uploads-sheet"));
    // Pressed by mouse, since Return does nothing in this sheet.
    QTest::mouseClick(sheet->actionButton(), Qt::LeftButton);
    EXPECT_EQ(screen.sheet(), nullptr);
    // The sheet closes at the press, while the deletion may still be running. The file, the
    // findings and the status text are checked only once the task has ended.
    testing::waitFor(deployment.model->operationTask()->wait());
    EXPECT_FALSE(QFile::exists(deployment.target() + u'/' + old));
    EXPECT_TRUE(deployment.model->remoteFindings().interruptedUploads.empty());
    EXPECT_EQ(deployment.model->statusDetail(),
              QStringLiteral("1 fichier temporaire supprimé du dossier local cible."));
}

TEST(FindingDetailTest, TheSizeAloneWithoutADate) {
    // The zone is passed in, so the expected hour does not depend on the machine's own.
    const QTimeZone utc = QTimeZone::utc();
    // With no date the text is the size alone, without the separator, and a single byte is in the
    // singular.
    EXPECT_EQ(findingDetail(1, std::nullopt, AppLanguage::english, utc), QStringLiteral("1 byte"));
    const QString dated =
        findingDetail(2'048, Date::fromSecondsSince1970(1'710'513'045), AppLanguage::french, utc);
    // The seconds given are 15 March, 14:30:45 in UTC. The French text puts the day before the
    // month and drops the seconds; only the end of the text is checked here.
    EXPECT_TRUE(dated.endsWith(QStringLiteral(" · 15/03 14:30"))) << dated.toStdString();
}

} // namespace
} // namespace vistrel
