/*
 * Checks how a model tells that a profile received through sync still needs something on this
 * computer, and how that state ends. The first test puts the marks into the model directly and
 * runs a table of missing pieces against them. The second lets one computer upload and another
 * restore through one in-memory server, then follows the mark through banner, highlight and edit
 * until a sync run removes it. Its steps build on each other, so the order of edits, clock moves
 * and runs matters.
 */
#include "CloudComputer.h"
#include "app/AppSettings.h"
#include "support/WaitFor.h"
#include "sync/MemoryCloudTransport.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::CloudComputer;
using testing::named;
using PasswordState = AppModel::PasswordCredentialState;

// Reads the state back from the settings, not from the model's memory, so an expectation on it
// shows that a change was also saved.
CloudSyncState storedState(const testing::ModelServices& fakes) {
    return loadCloudSyncState(*fakes.settings);
}

TEST(AppModelCloudProfilesTest, AReceivedProfileNeedsWhatThisComputerLacks) {
    testing::ScopedDataHome home;
    testing::ModelServices fakes;
    auto model = fakes.makeLoadedModel({named("Vitrine")});

    SyncProfile network = named("Réseau");
    SyncProfile local =
        testing::localTargetProfile(home.applicationFolder(), QStringLiteral("/tmp"));
    // Both ids carry the mark, so each row below depends only on what the profile or the password
    // lacks.
    CloudSyncState state;
    state.profilesToFinish = {network.id, local.id};
    AppModelTestAccess(*model).setCloudSyncState(state);

    struct Case {
        const char* what;
        std::function<void(SyncProfile&, SyncProfile&)> change;
        // One password state is set on the model for both profiles. The local one ignores it: with
        // the password missing, the row expects true for the network profile and false for the
        // local one.
        PasswordState password;
        bool networkNeeds;
        bool localNeeds;
    };
    const std::vector<Case> cases = {
        {"both complete, password stored", [](SyncProfile&, SyncProfile&) {},
         PasswordState::storedUnverified, false, false},
        {"password missing, remembered", [](SyncProfile&, SyncProfile&) {}, PasswordState::missing,
         true, false},
        {"password unreadable, remembered", [](SyncProfile&, SyncProfile&) {},
         PasswordState::inaccessible, true, false},
        {"password asked each time",
         [](SyncProfile& n, SyncProfile&) { n.rememberPassword = false; }, PasswordState::missing,
         false, false},
        {"no source folder",
         [](SyncProfile& n, SyncProfile& l) {
             // The source folder is needed by both kinds of profile, whereas the target folder in
             // the next row counts for the local one alone.
             n.sourceBookmark.reset();
             l.sourceBookmark.reset();
         },
         PasswordState::valid, true, true},
        {"no target folder", [](SyncProfile&, SyncProfile& l) { l.targetBookmark.reset(); },
         PasswordState::valid, false, true},
    };
    for (const Case& c : cases) {
        // Each row changes fresh copies, so a bookmark removed in one row is back in the next. The
        // ids stay the same and still match the marks.
        SyncProfile n = network;
        SyncProfile l = local;
        c.change(n, l);
        AppModelTestAccess(*model).setPasswordCredentialState(c.password);
        EXPECT_EQ(model->cloudSync().profileNeedsFinishing(n), c.networkNeeds) << c.what;
        EXPECT_EQ(model->cloudSync().profileNeedsFinishing(l), c.localNeeds) << c.what;
    }
    // Without the mark nothing is to be finished, whatever is missing.
    SyncProfile bare = named("Sans marque");
    // The missing source folder would count for a marked profile, as the "no source folder" row
    // shows; this profile's id is not in the list.
    bare.sourceBookmark.reset();
    EXPECT_FALSE(model->cloudSync().profileNeedsFinishing(bare));
}

TEST(AppModelCloudProfilesTest, ARestoredProfileIsFinishedThroughItsBannersAndAReviewIsAskedOnce) {
    testing::ScopedDataHome home;
    auto server = std::make_shared<MemoryCloudServer>();
    CloudComputer a(std::make_shared<MemoryCloudTransport>(server), {named("Vitrine")});
    a.enable();
    // This computer starts without profiles and after the first one has uploaded, so the single
    // profile it holds next came from the server.
    CloudComputer b(std::make_shared<MemoryCloudTransport>(server), {});
    AppModel& model = *b.model;
    ASSERT_EQ(model.profiles().size(), 1u);
    const QUuid id = model.profiles().front().id;
    model.selectProfile(id);
    ASSERT_TRUE(model.cloudSync().cloudSyncState().profilesToFinish.contains(id));

    // The restore banner's row stands for it; once that banner is closed, its own shows.
    ASSERT_TRUE(model.cloudSync().cloudRestore());
    EXPECT_TRUE(model.cloudSync().cloudRestore()->restoredProfileIDs.contains(id));
    EXPECT_FALSE(model.cloudSync().showsCloudProfileFinishBanner());
    EXPECT_FALSE(model.cloudSync().showsNoLocalFolderBanner()) << "never both banners";
    // Clearing the restore state takes the place of closing its banner. The mark itself stays,
    // which is why the profile's own banner can now show.
    AppModelTestAccess(model).setCloudRestore(std::nullopt);
    EXPECT_TRUE(model.cloudSync().showsCloudProfileFinishBanner());

    model.cloudSync().openProfileToFinish(id);
    EXPECT_EQ(model.selectedSection(), AppModel::Section::profiles);
    EXPECT_EQ(model.selectedProfilePage(), AppModel::ProfilePage::location);
    ASSERT_TRUE(model.cloudSync().profileHighlight());
    EXPECT_EQ(model.cloudSync().profileHighlight()->target, ProfileHighlight::Target::localFolder);
    // A second request within the 4 seconds outlives the first one's end.
    b.passTime(3);
    model.cloudSync().openProfileToFinish(id);
    const std::optional<ProfileHighlight> second = model.cloudSync().profileHighlight();
    b.passTime(2);
    EXPECT_EQ(model.cloudSync().profileHighlight(), second);
    b.passTime(2);
    EXPECT_FALSE(model.cloudSync().profileHighlight());
    // The earlier highlight has already expired, so one seen after this call could only come from
    // the unknown id.
    model.cloudSync().openProfileToFinish(QUuid::createUuid());
    EXPECT_FALSE(model.cloudSync().profileHighlight()) << "an unknown id opens nothing";

    // The folder chosen here, the password asked each time: the next run drops the mark.
    b.edit(QStringLiteral("Vitrine"), [](SyncProfile& p) {
        // Both changes are needed: the folder alone would leave a remembered password that this
        // computer may not have.
        p.sourceBookmark = QByteArray("bookmark");
        p.rememberPassword = false;
    });
    EXPECT_FALSE(model.cloudSync().showsCloudProfileFinishBanner());
    b.syncNow();
    EXPECT_FALSE(model.cloudSync().cloudSyncState().profilesToFinish.contains(id));
    EXPECT_FALSE(storedState(b.fakes).profilesToFinish.contains(id));

    // A change made on the other computer asks for one review of the plan here.
    a.edit(QStringLiteral("Vitrine"), [](SyncProfile& p) { p.host = QStringLiteral("ailleurs"); });
    // The editing computer has to run first, so that its change is on the server when the other
    // one reads.
    a.syncNow();
    b.syncNow();
    ASSERT_TRUE(model.cloudSync().cloudSyncState().profilesToReview.contains(id));
    model.selectProfile(id);
    EXPECT_TRUE(model.cloudSync().consumeProfileReviewNotice());
    EXPECT_EQ(model.statusDetail(),
              QStringLiteral("Profil modifié sur un autre ordinateur : vérifiez l’analyse avant "
                             "de transférer."));
    // Consuming the notice also removes the stored mark, so the message does not return at the
    // next start, and the second call below finds nothing.
    EXPECT_FALSE(storedState(b.fakes).profilesToReview.contains(id));
    EXPECT_FALSE(model.cloudSync().consumeProfileReviewNotice());
}

} // namespace
} // namespace vistrel
