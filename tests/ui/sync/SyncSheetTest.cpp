// The first-sync sheet over the sync page: one per request, the recommended choice first,
// Return and Escape, the promise of a version only when one can be written.
#include "SyncScreenFixture.h"
#include "support/ScreenPictures.h"
#include "support/WaitFor.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/sync/CloudSyncActivationSheet.h"
#include "ui/sync/SyncView.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::SyncScreen;

// Each call draws a new id, so two requests with the same counts are still two requests. Both
// counts default to 1, for tests that don't look at the figures.
CloudSyncActivationRequest request(int cloud = 1, int local = 1) {
    return {QUuid::createUuid(), cloud, local};
}

// Asks Qt's accessibility layer what a screen reader would get, so the checked mark is tested as
// exposed and not as painted. The role comes back through `role` and the state as the result, both
// from one interface. `widget` must have such an interface, as the pointer is used directly.
QAccessible::State accessibleState(QWidget* widget, QAccessible::Role* role) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    *role = face->role();
    return face->state();
}

// Follows the default path from request to finished sync: the sheet appears, Return accepts the
// preselected `combine`, the model drops the request and runs its task, and sync ends up on.
TEST(SyncSheetTest, TheSheetOpensOnTheRecommendedChoiceAndReturnActivatesIt) {
    SyncScreen screen;
    AppModelTestAccess access(*screen.model);
    // One profile on each side; these two figures are the ones the summary text must repeat.
    const CloudSyncActivationRequest asked = request(1, 1);
    access.setCloudSyncActivation(asked);
    auto* sheet = qobject_cast<CloudSyncActivationSheet*>(screen.sheet());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->width(), 500);
    EXPECT_EQ(sheet->choice(), CloudSyncFirstChoice::combine);
    EXPECT_EQ(
        sheet->summary()->text(),
        QStringLiteral("Le serveur WebDAV contient 1 profil(s). Cet ordinateur en contient 1."));
    EXPECT_EQ(sheet->backupLine(), nullptr) << "no archive password, so no version is written";
    QAccessible::Role role{};
    EXPECT_TRUE(accessibleState(sheet->option(CloudSyncFirstChoice::combine), &role).checked);
    EXPECT_EQ(role, QAccessible::RadioButton);
    EXPECT_FALSE(accessibleState(sheet->option(CloudSyncFirstChoice::useCloud), &role).checked);
    testing::pictureStandardVariants(*sheet, QStringLiteral("sheet"));

    // The key goes to the sheet and not to a button, so this also covers the sheet's own handling
    // of Return.
    QTest::keyClick(sheet, Qt::Key_Return);
    screen.settle();
    // The request is gone as soon as the choice is taken, before the sync task is waited for.
    EXPECT_EQ(screen.model->cloudSync().cloudSyncActivation(), std::nullopt);
    // The inner call turns the task into something to wait on, the outer one waits for it. Only
    // afterwards can `isEnabled` be read as the outcome, and the extra `settle` lets the page
    // catch up.
    testing::waitFor(vistrel::waitFor(screen.model->cloudSync().cloudSyncTask()));
    screen.settle();
    EXPECT_TRUE(screen.model->cloudSync().cloudSyncState().isEnabled)
        << "the first sync ran, combining";
    EXPECT_FALSE(screen.page->sheet());
}

// Two requests in one screen: the first is dismissed after a choice was made, the second is
// confirmed with `useCloud`. The profile list at the end tells which choice reached the model.
TEST(SyncSheetTest, TheOtherChoiceIsSentAndEscapeSendsNone) {
    SyncScreen screen;
    AppModelTestAccess access(*screen.model);
    // Escape drops the request, and sync stays off.
    access.setCloudSyncActivation(request());
    auto* sheet = qobject_cast<CloudSyncActivationSheet*>(screen.sheet());
    ASSERT_TRUE(sheet);
    // Moves off the default first, so that Escape is shown to discard a choice already made.
    sheet->option(CloudSyncFirstChoice::useCloud)->click();
    QTest::keyClick(sheet, Qt::Key_Escape);
    screen.settle();
    EXPECT_EQ(screen.model->cloudSync().cloudSyncActivation(), std::nullopt);
    EXPECT_FALSE(screen.model->cloudSync().cloudSyncState().isEnabled);

    // A new request is a new sheet, on the recommended choice again; back and forth only moves
    // the choice.
    access.setCloudSyncActivation(request(3, 2));
    sheet = qobject_cast<CloudSyncActivationSheet*>(screen.sheet());
    ASSERT_TRUE(sheet);
    // The first sheet was left on `useCloud`; finding `combine` here proves that nothing carried
    // over from it.
    EXPECT_EQ(sheet->choice(), CloudSyncFirstChoice::combine);
    // A second transport on the same server plays another computer. It stores "Serveur" before the
    // sheet is confirmed, so that `useCloud` has a profile to bring that differs from the local
    // "Vitrine".
    MemoryCloudTransport other(screen.cloud);
    testing::waitFor(other.pushChanges(
        {CloudRecord(SyncedProfile(testing::completeProfile(QStringLiteral("Serveur")), Date{10}))},
        {}));
    // Three clicks, ending on `useCloud`: the last one counts, and the request must still be
    // pending after them.
    sheet->option(CloudSyncFirstChoice::useCloud)->click();
    sheet->option(CloudSyncFirstChoice::combine)->click();
    sheet->option(CloudSyncFirstChoice::useCloud)->click();
    EXPECT_EQ(sheet->choice(), CloudSyncFirstChoice::useCloud);
    EXPECT_TRUE(screen.model->cloudSync().cloudSyncActivation().has_value());
    testing::pictureStandardVariants(*sheet, QStringLiteral("sheet-use-server"));
    QTest::mouseClick(sheet->activateButton(), Qt::LeftButton);
    screen.settle();
    testing::waitFor(vistrel::waitFor(screen.model->cloudSync().cloudSyncTask()));
    screen.settle();
    EXPECT_TRUE(screen.model->cloudSync().cloudSyncState().isEnabled);
    // An assertion and not an expectation, since `front()` on the next line needs a profile. One
    // profile named "Serveur" means replaced; combining would have kept "Vitrine" beside it.
    ASSERT_EQ(screen.model->profiles().size(), 1u) << "the server's profiles replace these";
    EXPECT_EQ(screen.model->profiles().front().name, QStringLiteral("Serveur"));
}

// The sheet can stay open while the model becomes busy. Confirming must then clear the request
// without starting a sync, which shows as no task and sync still off.
TEST(SyncSheetTest, AnOperationStartedMeanwhileOnlyClosesTheSheet) {
    SyncScreen screen;
    AppModelTestAccess access(*screen.model);
    access.setCloudSyncActivation(request());
    auto* sheet = qobject_cast<CloudSyncActivationSheet*>(screen.sheet());
    ASSERT_TRUE(sheet);
    // Set after the sheet has opened, so the refusal happens at Return and not when the request
    // arrives.
    access.setConfigurationNeedsSaving(true);
    QTest::keyClick(sheet, Qt::Key_Return);
    screen.settle();
    EXPECT_EQ(screen.model->cloudSync().cloudSyncActivation(), std::nullopt);
    EXPECT_FALSE(screen.model->cloudSync().cloudSyncTask());
    EXPECT_FALSE(screen.model->cloudSync().cloudSyncState().isEnabled);
    access.setConfigurationNeedsSaving(false);

    // Whoever clears the request closes its sheet.
    access.setCloudSyncActivation(request());
    // Makes sure a sheet did open; without it the last check would pass even if none had ever
    // appeared.
    ASSERT_TRUE(screen.sheet());
    access.setCloudSyncActivation(std::nullopt);
    screen.settle();
    EXPECT_FALSE(screen.page->sheet());
}

// A version is promised only while one can be written: versions are always encrypted.
TEST(SyncSheetTest, TheVersionLineShowsOnlyWithAnArchivePassword) {
    SyncScreen screen;
    AppModelTestAccess access(*screen.model);
    // Each round ends with Escape, which drops its request, so the second round gets a sheet of
    // its own built with encryption on.
    for (const bool encrypted : {false, true}) {
        access.setArchiveEncryptionEnabled(encrypted);
        access.setCloudSyncActivation(request(2, 1));
        auto* sheet = qobject_cast<CloudSyncActivationSheet*>(screen.sheet());
        ASSERT_TRUE(sheet);
        // The line is absent, not merely hidden: without encryption the pointer itself is null.
        EXPECT_EQ(sheet->backupLine() != nullptr, encrypted);
        if (encrypted)
            testing::pictureStandardVariants(*sheet, QStringLiteral("sheet-with-version"));
        QTest::keyClick(sheet, Qt::Key_Escape);
        screen.settle();
    }
}

} // namespace
} // namespace vistrel
