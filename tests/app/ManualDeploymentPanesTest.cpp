// The manual deployment's binding, pane listings and access checks, on real folders.
#include "app/ManualDeploymentFixture.h"
#include "app/SourceBookmark.h"
#include "core/Error.h"
#include "core/Uuid.h"
#include "model/ManualTransferError.h"
#include "support/OddEntriesFolder.h"
#include "support/UnreadableName.h"
#include "support/WaitFor.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel::testing {
namespace {

using Side = ManualPaneSide;

// One byte by default, for tests that look at names and types; tests that read a file back pass
// their own bytes.
void touch(const QString& path, const QByteArray& bytes = "x") {
    writeBytes(path, bytes);
}

// If the second bind connected the reactions again, each change of connection state would run them
// twice. The test counts the signals of a single change to tell the two apart.
TEST_F(ManualDeploymentTest, BindingTwiceKeepsOneSetOfReactions) {
    open(serverProfile());
    manual->bind(app.get());
    manual->bind(app.get());
    const QString connectionError = text("Le serveur ne répond pas.");
    AppModelTestAccess(*app).setConnectionErrorMessage(connectionError);
    // The same words as the connection error, with spaces before and a line break after. It must
    // still count as the equal message, so the comparison may not depend on the surrounding white
    // space.
    manual->setErrorMessage(QStringLiteral("  ") + connectionError + QStringLiteral("\n"));
    manual->setRemoteDirectory(QStringLiteral("www"));
    // The pane needs an entry beforehand, otherwise finding it empty afterwards would prove
    // nothing.
    manual->setRemoteEntries({FileSnapshot{QStringLiteral("www/a"), 1, std::nullopt, std::nullopt,
                                           SnapshotKind::regularFile}});
    // Created after the message is set, so that its count holds the clearing and not the setting.
    QSignalSpy cleared(manual, &ManualDeploymentModel::errorMessageChanged);
    AppModelTestAccess(*app).setConnectionState(ConnectionState::Kind::checking);
    // One reaction: the equal message cleared once, the pane emptied, its folder kept.
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_FALSE(manual->errorMessage());
    EXPECT_TRUE(manual->remoteEntries().empty());
    EXPECT_FALSE(manual->isLoadingRemote());
    EXPECT_EQ(manual->remoteDirectory(), QStringLiteral("www"));

    // A message that differs from the connection error belongs to the pane, and a change of
    // connection state must leave it alone.
    manual->setErrorMessage(QStringLiteral("Autre chose."));
    AppModelTestAccess(*app).setConnectionState(ConnectionState::Kind::trusted);
    EXPECT_EQ(manual->errorMessage(), QStringLiteral("Autre chose."));
}

// A deployment keeps both panes from listing while it runs; they keep what they showed, and
// list by themselves when it ends: the panes no listing reached yet, and the destination's,
// which the transfer changed.
class ManualPanesAroundADeploymentTest : public ManualDeploymentTest {
protected:
    // The whole scenario, shared by the tests below. A failed ASSERT returns from this helper and
    // not from its caller, so the calling tests put nothing after the call.
    void deploy(bool listedBefore) {
        touch(source() + QStringLiteral("/a.html"));
        touch(source() + QStringLiteral("/b.html"));
        touch(target() + QStringLiteral("/old.html"));
        SyncProfile profile = localProfile();
        profile.combinedTransferEnabled = true;
        // Without a confirmation to answer, one call to analyzeAndTransfer goes on to the
        // completed phase that is awaited below.
        profile.confirmAutoTransfer = false;
        open(profile);
        if (listedBefore)
            loadPanes();
        // What the panes show before the deployment, to compare with while it runs. When they were
        // not listed, both lists are empty and must stay so.
        const QStringList localBefore = paths(manual->localEntries());
        const QStringList remoteBefore = paths(manual->remoteEntries());
        EXPECT_EQ(remoteBefore,
                  listedBefore ? QStringList{QStringLiteral("old.html")} : QStringList{});

        app->analyzeAndTransfer();
        // The phase is busy as soon as the call returns, with no turn of the event loop, so the
        // reloads below meet a deployment under way.
        ASSERT_TRUE(app->phase().isBusy());
        // What the screen asks for when it is shown meanwhile is refused there and then, and
        // nothing empties. (Running the queued work out here would run the whole deployment.)
        manual->reloadPane(Side::local, false);
        manual->reloadPane(Side::remote, false);
        ASSERT_TRUE(app->phase().isBusy());
        EXPECT_FALSE(manual->isLoadingLocal());
        EXPECT_EQ(paths(manual->localEntries()), localBefore);
        EXPECT_EQ(paths(manual->remoteEntries()), remoteBefore);
        // A refused reload changes the record of listed sides in neither direction: both sides
        // stay listed, or none becomes so.
        EXPECT_EQ(manual->listedSides().size(), listedBefore ? 2u : 0u);

        // Waits for the phase to stop being busy, whatever the outcome, and then checks which one
        // it is. A failed deployment is thus reported at once as such and not as a wait that ran
        // out.
        ASSERT_TRUE(settle([&] { return !app->phase().isBusy(); }));
        ASSERT_EQ(app->phase(), AppPhase(AppPhase::Kind::completed));
        drain();
        // With panes listed before, two listed sides and an idle model could be true before the
        // new listing arrives. The name a.html settles it: the target held old.html alone, so
        // a.html can come only from a listing made after the transfer.
        ASSERT_TRUE(settle([&] {
            return idle() && !manual->isPreparingListing() && manual->listedSides().size() == 2 &&
                   paths(manual->remoteEntries()).contains(QStringLiteral("a.html"));
        })) << paths(manual->remoteEntries()).join(u' ').toStdString();
        // The source holds the same two files as before, whether its pane kept the earlier listing
        // or has just made its first.
        EXPECT_EQ(paths(manual->localEntries()),
                  (QStringList{QStringLiteral("a.html"), QStringLiteral("b.html")}));
        EXPECT_TRUE(paths(manual->remoteEntries()).contains(QStringLiteral("b.html")));
        EXPECT_FALSE(manual->errorMessage());
    }
};

// Both sides count as listed when the deployment starts, so the stale case is the destination's:
// it showed old.html and has to show the transferred files without being asked.
TEST_F(ManualPanesAroundADeploymentTest, ListedPanesKeepTheirListingAndTheDestinationListsAgain) {
    deploy(true);
}

// No side is listed at the start and the two reloads made meanwhile are refused, so both listings
// have to come from the end of the deployment.
TEST_F(ManualPanesAroundADeploymentTest, PanesShownDuringTheDeploymentListWhenItEnds) {
    deploy(false);
}

// The server's pane finds nothing at its root: the profile's remote folder is named, with where
// to change it; below the root, a folder gone is said as before.
TEST_F(ManualDeploymentTest, AMissingRemoteFolderIsNamedInThePane) {
    using Operation = FakeManualAccess::Operation;
    // A root with a path of its own, so that the message can be searched for it: present when the
    // root is missing, absent when a folder below it is.
    SyncProfile profile = serverProfile();
    profile.remoteRoot = QStringLiteral("/srv/site");
    // The folder opened in the second half, where the same failure has to read differently.
    server().addFolder(QStringLiteral("www"));
    open(profile);
    loadPanes();
    ASSERT_FALSE(manual->errorMessage());
    // Lists the pane's open folder once more, the server failing that listing.
    const auto listMissing = [&] {
        // Failures are planned by the number of the call, counted from the start. If two listings
        // were made so far, the third is the one that fails.
        const int before = server().calls(Operation::list);
        server().failAt(Operation::list, before + 1, FakeManualAccess::Failure::missing);
        // The true asks for a new listing although the folder is already listed, as the call count
        // below confirms.
        manual->reloadPane(Side::remote, true);
        // A reload begins with an access check, before which the model still looks idle. Without
        // this turn of the queued work, the wait below could end before the listing began.
        drain();
        ASSERT_TRUE(settle([&] { return idle() && !manual->isPreparingListing(); }));
        // Exactly one more call: a missing folder is not tried again.
        EXPECT_EQ(server().calls(Operation::list), before + 1);
        // A failed listing takes the side out of the listed ones, even if an earlier listing of it
        // had succeeded.
        EXPECT_FALSE(manual->listedSides().contains(Side::remote));
    };
    listMissing();
    EXPECT_EQ(manual->errorMessage(),
              text("Le dossier distant « /srv/site » est introuvable sur le serveur. Vérifiez le "
                   "dossier distant du profil dans Profils › Dossiers."));

    // Cleared so that the message read at the end can come only from the second failure.
    manual->setErrorMessage(std::nullopt);
    // This listing succeeds, since www exists. The pane is then below the root when listMissing
    // fails the next one.
    manual->openDirectory(QStringLiteral("www"), Side::remote);
    drain();
    ASSERT_TRUE(settle([&] { return idle() && !manual->isPreparingListing(); }));
    listMissing();
    // An ASSERT because the next line reads the value, which must exist.
    ASSERT_TRUE(manual->errorMessage());
    EXPECT_FALSE(manual->errorMessage()->contains(QStringLiteral("/srv/site")));
}

// The folder mixes three ordinary files with entries the pane has to leave out: system and
// temporary names, names with control or invisible characters, a link, a pipe and a name that is
// not UTF-8.
TEST_F(ManualDeploymentTest, LocalListingKeepsOnlyWhatThePaneCanShow) {
    const QString root = source();
    // The last name is written as two literals because a hexadecimal escape takes as many digits
    // as follow: \x07b would be read as the single value 0x7B, and the control character would be
    // lost.
    for (const char* name :
         {".DS_Store", "._a", "x.icloud", "a.vistrel-temp-1", ".htaccess", "file2", "File10",
          "a\x07"
          "b"})
        touch(root + u'/' + QString::fromUtf8(name));
    // U+200E is an invisible direction mark, so two names differing by it would look the same on
    // screen.
    touch(root + u'/' + QStringLiteral("rtl\u200Emark"));
    // The link leads to file2, which exists and is itself shown. It is therefore left out for
    // being a link, not for leading nowhere.
    ASSERT_EQ(::symlink("file2", QFile::encodeName(root + QStringLiteral("/link")).constData()), 0);
    // A pipe has a name like any other, but opening one to read blocks until a writer comes, so
    // the listing has to go by the type.
    ASSERT_EQ(::mkfifo(QFile::encodeName(root + QStringLiteral("/fifo")).constData(), 0600), 0);
    // The bytes FF and FE never occur in UTF-8. The path is put together as bytes because a
    // QString could not carry them unchanged to the file system.
    const testing::UnreadableName invalid(QFile::encodeName(root) + "/bad\xff\xfe");
    // Some file systems refuse such a name. Without this check the listing could pass without ever
    // having met one.
    ASSERT_TRUE(invalid.made());

    open(serverProfile());
    loadPanes();
    // The order is part of what is checked: case is ignored and numbers compare by value. By
    // character codes File10 would come before file2, since F precedes f, and without regard to
    // case alone it still would, since 1 precedes 2.
    EXPECT_EQ(paths(manual->localEntries()),
              (QStringList{QStringLiteral(".htaccess"), QStringLiteral("file2"),
                           QStringLiteral("File10")}));
    // Entries left out of a local listing are not an error of the listing.
    EXPECT_FALSE(manual->errorMessage());
}

// Of nine entries the pane shows two and tells the seven others, each with its reason; the
// upload of their folder is refused for the name that is not UTF-8, said as such.
TEST_F(ManualDeploymentTest, TheLocalPaneTellsWhatItLeavesOutAndTheUploadSaysWhy) {
    const OddEntriesFolder odd(source() + QStringLiteral("/odd"));
    ASSERT_TRUE(odd.made());
    SyncProfile profile = serverProfile();
    // Without a confirmation, requestTransfer leads straight to a row, whose failure is read
    // below.
    profile.confirmManualUpload = false;
    open(profile);
    manual->openDirectory(QStringLiteral("odd"), Side::local);
    drain();
    ASSERT_TRUE(settle([&] { return idle() && !manual->localEntries().empty(); }));
    EXPECT_EQ(paths(manual->localEntries()),
              (QStringList{QStringLiteral("odd/images"), QStringLiteral("odd/index.html")}));
    // A sorted copy, so that the comparison does not depend on the order in which the folder was
    // read.
    std::vector<SkippedEntry> skipped = manual->localSkippedEntries();
    std::sort(skipped.begin(), skipped.end(),
              [](const SkippedEntry& a, const SkippedEntry& b) { return a.name < b.name; });
    EXPECT_EQ(skipped, OddEntriesFolder::skipped());
    EXPECT_FALSE(manual->errorMessage());

    // Another folder tells nothing of them.
    manual->openDirectory(QString(), Side::local);
    drain();
    ASSERT_TRUE(settle([&] { return idle() && !manual->localEntries().empty(); }));
    // The skipped entries belong to the folder shown last; kept from the folder left, they would
    // be told about the wrong place.
    EXPECT_TRUE(manual->localSkippedEntries().empty());

    manual->requestTransfer({QStringLiteral("odd")}, Side::local);
    ASSERT_TRUE(settle([&] { return manual->rows().size() == 1 && idle(); }));
    const ManualTransferRow& row = manual->rows().front();
    EXPECT_EQ(row.state, ManualTransferRow::State::failed);
    // The byte E9 alone is not UTF-8 and cannot be shown as a letter, so the message spells it as
    // the four characters \xe9. The doubled backslash is the C++ spelling of one.
    EXPECT_EQ(row.message, text("« odd/caf\\xe9.txt » n’est pas pris en charge : son nom n’est "
                                "pas écrit en UTF-8."));
    // Neither an upload nor the folder itself reaches the server: the refusal comes before
    // anything is created there, although the folder also holds files that could be sent.
    EXPECT_EQ(server().calls(FakeManualAccess::Operation::upload), 0);
    EXPECT_FALSE(server().hasFolder(QStringLiteral("odd")));
}

TEST_F(ManualDeploymentTest, AFolderSwappedForALinkIsRefusedAndNothingIsFollowed) {
    const QString root = source();
    QDir(root).mkpath(QStringLiteral("a/b"));
    QTemporaryDir elsewhere;
    touch(elsewhere.path() + QStringLiteral("/sentinel"), "keep");
    open(serverProfile());
    // The folder is opened while it is a real one, so the pane has accepted the path a/b before it
    // changes its meaning.
    manual->openDirectory(QStringLiteral("a/b"), Side::local);
    ASSERT_TRUE(settle([&] { return idle(); }));
    // The folder is empty, which rmdir requires, and its name has to be free before the link can
    // take it.
    QDir(root + QStringLiteral("/a")).rmdir(QStringLiteral("b"));
    ASSERT_EQ(::symlink(QFile::encodeName(elsewhere.path()).constData(),
                        QFile::encodeName(root + QStringLiteral("/a/b")).constData()),
              0);
    // An entry from before the swap. The refused reload has to remove it, as it no longer
    // describes what stands at this path.
    manual->setLocalEntries({FileSnapshot{QStringLiteral("a/b/old"), 1, std::nullopt, std::nullopt,
                                          SnapshotKind::regularFile}});
    manual->reloadPane(Side::local, true);
    ASSERT_TRUE(settle([&] { return idle() && manual->errorMessage().has_value(); }));
    // The swap is reported as a changed folder, which asks the user to refresh, and not as a
    // failure to read.
    EXPECT_EQ(manual->errorMessage(),
              text("Le profil ou le dossier a changé. Actualisez puis sélectionnez à nouveau "
                   "les éléments."));
    EXPECT_TRUE(manual->localEntries().empty());
    // The folder outside is as it was.
    EXPECT_EQ(fileBytes(elsewhere.path() + QStringLiteral("/sentinel")), QByteArray("keep"));
}

TEST_F(ManualDeploymentTest, RemoteListingsThatNameAnotherPlaceAreRefused) {
    const SyncProfile profile = serverProfile();
    server().addFolder(QStringLiteral("www"));
    server().addFile(QStringLiteral("www/index.html"), "<html>");
    open(profile);
    // A listing may name only direct children of the folder asked for. Each case adds one entry
    // that breaks this in its own way.
    struct Case {
        const char* name;
        FileSnapshot extra;
    };
    const auto file = [](const char* path) {
        return FileSnapshot{QString::fromUtf8(path), 1, std::nullopt, std::nullopt,
                            SnapshotKind::regularFile};
    };
    // The first path climbs out of the folder, and the second lies one level too deep. The third
    // exists on the server, but inside www and not directly in the root being listed, so existing
    // is not enough.
    for (const Case& c : {Case{"parent", file("../x")}, Case{"nested", file("a/b")},
                          Case{"other folder", file("www/index.html")}}) {
        SCOPED_TRACE(c.name);
        server().extraEntries[QString()] = {c.extra};
        // The wait below ends on any message, so the one left by the case before has to go first.
        manual->setErrorMessage(std::nullopt);
        // A valid entry shown beforehand. Finding the pane empty afterwards shows that one wrong
        // path rejects the whole listing, www included, and that nothing earlier stays on screen.
        manual->setRemoteEntries({file("www")});
        manual->reloadPane(Side::remote, true);
        ASSERT_TRUE(settle([&] { return idle() && manual->errorMessage().has_value(); }));
        // The expected text is made by the model from the expected error, so what is checked is
        // which error was raised and for which path, not its wording.
        EXPECT_EQ(*manual->errorMessage(),
                  manual->failureMessage(std::make_exception_ptr(ManualTransferError::invalidPath(
                                             c.extra.relativePath)),
                                         OperationContext::fileOperation, false));
        EXPECT_TRUE(manual->remoteEntries().empty());
    }
    // Otherwise the last wrong entry would have the next listing refused too.
    server().extraEntries.clear();
    // A link and a temporary file are treated differently from the paths above: they are left out,
    // and the rest of the listing stands.
    server().addLink(QStringLiteral("shortcut"));
    server().addFile(QStringLiteral(".vistrel-temp-1"), "x");
    manual->reloadPane(Side::remote, true);
    ASSERT_TRUE(settle([&] { return idle() && !manual->remoteEntries().empty(); }));
    EXPECT_EQ(paths(manual->remoteEntries()), QStringList{QStringLiteral("www")});
}

// The entries the destination leaves out for their names alone are told while the rest of the
// folder is shown.
TEST_F(ManualDeploymentTest, ARemoteEntryLeftOutForItsNameIsToldBesideTheRest) {
    const SyncProfile profile = serverProfile();
    server().addFolder(QStringLiteral("www"));
    server().addFile(QStringLiteral("index.html"), "<html>");
    // The fake reports these apart from the entries. The names hold real backslashes: the first is
    // evil, a backslash, then 0.txt, without any null character.
    const std::vector<SkippedEntry> skipped{
        {QStringLiteral("evil\\0.txt"), EntryRefusal::backslash},
        {QStringLiteral("..\\..\\x"), EntryRefusal::backslash}};
    server().skippedEntries[QString()] = skipped;
    open(profile);
    manual->reloadPane(Side::remote, true);
    // Here a message goes with a listing that succeeded, so its presence does not mean that the
    // pane is empty.
    ASSERT_TRUE(settle([&] { return idle() && manual->errorMessage().has_value(); }));
    EXPECT_EQ(paths(manual->remoteEntries()),
              (QStringList{QStringLiteral("index.html"), QStringLiteral("www")}));
    // One line for each name, in the order the server gave them. Sorted by character codes, the
    // name beginning with dots would come first.
    EXPECT_EQ(*manual->errorMessage(),
              QStringLiteral("« evil\\0.txt » n’est pas affiché : son nom contient « \\ », qu’un "
                             "serveur peut lire comme un séparateur de dossiers.\n"
                             "« ..\\..\\x » n’est pas affiché : son nom contient « \\ », qu’un "
                             "serveur peut lire comme un séparateur de dossiers."));
}

TEST_F(ManualDeploymentTest, ReloadsAreDeduplicatedRestartedOrDropped) {
    const SyncProfile profile = serverProfile();
    server().addFile(QStringLiteral("a.txt"), "a");
    Gate gate;
    // Closed before the first reload, so every listing stops at the gate until the test lets it
    // through.
    gate.close();
    int listings = 0;
    // Runs before each call to the server and counts a listing before holding it, so the count
    // tells how many were started, not how many ended. It refers to locals of the test, which have
    // to live as long as calls are made.
    server().beforeCall = [&](FakeManualAccess::Operation operation, QString) -> QCoro::Task<void> {
        if (operation == FakeManualAccess::Operation::list) {
            ++listings;
            auto passing = gate.pass({});
            co_await passing;
        }
    };
    open(profile);
    manual->reloadPane(Side::remote, false);
    // The second reload does not insist, and a load of the same folder is already under way, so it
    // joins that one.
    manual->reloadPane(Side::remote, false);
    ASSERT_TRUE(settle([&] { return listings >= 1; }));
    // The wait ends at the first listing; the queued work then runs on, to give a second one the
    // time to show itself before the count is checked.
    drain();
    EXPECT_EQ(listings, 1);
    EXPECT_TRUE(manual->isLoadingRemote());

    // The true does not settle for the load under way: a second listing starts although the first
    // is still held at the gate.
    manual->reloadPane(Side::remote, true);
    ASSERT_TRUE(settle([&] { return listings == 2; }));
    manual->cancelListingLoads();
    // The loading mark falls at the call, while the server is still holding its answer.
    EXPECT_FALSE(manual->isLoadingRemote());
    // Now the held listings may end. They would bring a.txt, so an empty pane shows that their
    // results were dropped.
    gate.open();
    drain();
    EXPECT_TRUE(manual->remoteEntries().empty());
    EXPECT_FALSE(manual->isLoadingRemote());

    // A profile edit while the listing runs drops its result as well.
    gate.close();
    manual->reloadPane(Side::remote, true);
    ASSERT_TRUE(settle([&] { return listings == 3; }));
    SyncProfile renamed = app->profile();
    // Not even the host or the folder changes, only the profile's name: a result is kept for the
    // exact profile value it was asked for.
    renamed.name = QStringLiteral("Autre nom");
    AppModelTestAccess(*app).setProfile(renamed);
    gate.open();
    ASSERT_TRUE(settle([&] { return !manual->isLoadingRemote(); }));
    drain();
    EXPECT_TRUE(manual->remoteEntries().empty());
}

// The remote pane lists through the profile's browsing session. An edit of the host while a
// listing runs drops that listing, closes the session of the old host at once, and no host
// ever receives the other's password: the old host's session keeps the password it logged in
// with, the new host's session reads the one typed now.
TEST_F(ManualDeploymentTest, AHostEditedDuringAListingClosesItsSessionAndNoPasswordCrossesHosts) {
    const SyncProfile profile = serverProfile();
    server().addFile(QStringLiteral("a.txt"), "a");
    Gate gate;
    int listings = 0;
    holdListingsAt(gate, listings);
    open(profile);
    // A gate starts open, so this first listing passes through and leaves a session in the cache.
    loadPanes();
    ASSERT_EQ(paths(manual->remoteEntries()), QStringList{QStringLiteral("a.txt")});
    DestinationSessionCache& sessions = app->transportFactory()->sessions();
    EXPECT_TRUE(sessions.keeps(profile));

    gate.close();
    // Listings were made already, so the held one is recognised by the count going up and not by a
    // fixed number.
    const int before = listings;
    manual->reloadPane(Side::remote, true);
    ASSERT_TRUE(settle([&] { return listings > before; }));
    SyncProfile moved = app->profile();
    moved.host = QStringLiteral("other.example");
    // Typed before the host changes. Between these two lines the old host is still selected beside
    // the new password, the moment at which a session that read the field again would send it to
    // the wrong host.
    AppModelTestAccess(*app).setPasswordInput(QStringLiteral("other-secret"));
    AppModelTestAccess(*app).setProfile(moved);
    // Checked with the gate still closed: the listing has not ended, so nothing but the edit can
    // have closed the session.
    EXPECT_FALSE(sessions.keeps(profile)) << "closed at the edit, not after the listing";
    gate.open();
    ASSERT_TRUE(settle([&] { return idle() && sessions.keeps(moved); }));

    bool reachedNewHost = false;
    // Goes through every opening recorded, those of the first listing included, and pairs each
    // host with the one password it may receive.
    for (const FakeDestination::Call& call : destination->manualOpenings) {
        const bool isNew = call.profile.host == QStringLiteral("other.example");
        reachedNewHost = reachedNewHost || isNew;
        EXPECT_EQ(call.password, isNew ? QStringLiteral("other-secret") : QStringLiteral("secret"))
            << call.profile.host.toStdString();
    }
    // Without this the loop would also pass if the new host had never been reached.
    EXPECT_TRUE(reachedNewHost);
    EXPECT_EQ(paths(manual->remoteEntries()), QStringList{QStringLiteral("a.txt")});
}

// A folder opened while a load of the one left is under way and its own reload is refused (a
// deletion waits): the late listing is dropped, never shown under the new folder's name.
TEST_F(ManualDeploymentTest, ALateListingOfTheFolderLeftIsDropped) {
    const SyncProfile profile = serverProfile();
    server().addFolder(QStringLiteral("site"));
    server().addFile(QStringLiteral("a.txt"), "a");
    Gate gate;
    int listings = 0;
    server().beforeCall = [&](FakeManualAccess::Operation operation, QString) -> QCoro::Task<void> {
        if (operation == FakeManualAccess::Operation::list) {
            ++listings;
            auto passing = gate.pass({});
            co_await passing;
        }
    };
    open(profile);
    // The root is listed once and shows a.txt, the entry that must not appear later under the
    // other folder.
    loadPanes();
    gate.close();
    const int before = listings;
    manual->reloadPane(Side::remote, true);
    ASSERT_TRUE(settle([&] { return listings > before; }));
    // The request for a deletion comes while the listing is held. From here on reloads are
    // refused, which is why opening the folder below starts no load of its own.
    manual->requestDeletion({QStringLiteral("a.txt")}, Side::remote);
    ASSERT_TRUE(settle([&] { return manual->isDeletionPending(); }));
    manual->openDirectory(QStringLiteral("site"), Side::remote);
    // Opening the folder gives up the load of the one left, so the pane does not wait for an
    // answer it would not use.
    EXPECT_FALSE(manual->isLoadingRemote());
    gate.open();
    // The deletion has two stages: isDeletionPending held from the request on, while a value here
    // means that it is ready to be confirmed.
    ASSERT_TRUE(settle([&] { return manual->pendingDeletion().has_value(); }));
    drain();
    EXPECT_EQ(manual->remoteDirectory(), QStringLiteral("site"));
    // The folder site is empty and was not listed, so an a.txt here could come only from the late
    // listing of the root.
    EXPECT_TRUE(manual->remoteEntries().empty());
    EXPECT_FALSE(manual->isLoadingRemote());
}

TEST_F(ManualDeploymentTest, ADamagedExcludedChoiceReadsAsNone) {
    SyncProfile profile = serverProfile();
    // With this set, a profile without a stored choice reveals the excluded items on both sides.
    // That is the result expected for each damaged value below.
    profile.showsExcludedItems = true;
    // Text that is not JSON, an object whose value is not a list of sides, and a list where an
    // object is expected: each is read as no choice at all.
    for (const QByteArray& stored :
         {QByteArray("not json"), QByteArray("{\"x\": 3}"), QByteArray("[\"local\"]")}) {
        fakes.settings->setValue(QStringLiteral("excludedItemsShown"), stored);
        EXPECT_EQ(ManualDeploymentModel::storedRevealedSides(profile, *fakes.settings),
                  (std::set<Side>{Side::local, Side::remote}));
    }
    // Damaged in another way: the setting holds text where bytes are expected.
    fakes.settings->setValue(QStringLiteral("excludedItemsShown"), QStringLiteral("text"));
    open(profile);
    // Starting from both sides revealed, hiding the local one leaves the remote one, hence the
    // list with remote alone stored below.
    manual->toggleExcludedItemsRevealed(Side::local);
    const auto stored = fakes.settings->value(QStringLiteral("excludedItemsShown"));
    ASSERT_TRUE(stored && std::holds_alternative<QByteArray>(*stored));
    // The choice is filed under the profile's identifier, and the damaged value is replaced as a
    // whole and not kept beside it.
    EXPECT_EQ(std::get<QByteArray>(*stored),
              "{\"" + uuidText(profile.id).toUtf8() + "\":[\"remote\"]}");
}

// The access checks, each case with the text the user reads.
TEST_F(ManualDeploymentTest, AccessChecksRefuseWithTheirTexts) {
    const QString stale = text("Le profil ou le dossier a changé. Actualisez puis sélectionnez "
                               "à nouveau les éléments.");
    const QString connection = text("Testez la connexion au profil sélectionné avant de parcourir "
                                    "les fichiers distants.");
    const QString localTarget = text("Vérifiez d’abord le dossier local cible du profil "
                                     "sélectionné pour parcourir ses fichiers.");
    // One way for the access check to fail. The profile is edited before it is opened and the
    // model after, so each case departs from a working setup in a single respect.
    struct Case {
        const char* name;
        bool local;
        std::function<void(SyncProfile&)> editProfile;
        std::function<void(AppModel&)> editModel;
        bool requiresDestination;
        QString expected;
    };
    const auto same = [](SyncProfile&) {};
    const auto nothing = [](AppModel&) {};
    const auto checking = [](AppModel& m) {
        AppModelTestAccess(m).setConnectionState(ConnectionState::Kind::checking);
    };
    const auto noBookmark = [](SyncProfile& p) { p.sourceBookmark.reset(); };
    // The first three are refused for the state of the application, whatever the destination. A
    // missing bookmark and an unverified destination each have two texts, since a server and a
    // local target send the user to different places.
    const std::vector<Case> cases{
        {"no profile", false, same,
         [](AppModel& m) { AppModelTestAccess(m).setSelectedProfileID({}); }, false, stale},
        {"analysing", false, same,
         [](AppModel& m) { AppModelTestAccess(m).setPhase(AppPhase::Kind::analyzing); }, false,
         stale},
        {"terminating", false, same,
         [](AppModel& m) { AppModelTestAccess(m).setIsTerminating(true); }, false, stale},
        {"no bookmark, local target", true, noBookmark, nothing, false,
         text("Choisissez le dossier local source dans Profils › Dossiers avant de continuer.")},
        {"no bookmark, server", false, noBookmark, nothing, false,
         text("Choisissez un dossier local autorisé avant de continuer.")},
        {"incomplete", false, [](SyncProfile& p) { p.host.clear(); }, nothing, true, connection},
        {"checking, server", false, same, checking, true, connection},
        {"checking, local target", true, same, checking, true, localTarget},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SyncProfile profile = c.local ? localProfile() : serverProfile();
        c.editProfile(profile);
        open(profile);
        c.editModel(*app);
        try {
            // ADD_FAILURE records without throwing, so the handler below sees the exception of the
            // check and nothing else.
            testing::waitFor(app->requireManualAccess(c.requiresDestination));
            ADD_FAILURE() << "accepted";
        } catch (...) {
            // Any type of exception is accepted here, because what matters is the text that the
            // user finally reads.
            EXPECT_EQ(manual->failureMessage(std::current_exception(),
                                             OperationContext::fileOperation, false),
                      c.expected);
        }
    }
}

TEST_F(ManualDeploymentTest, AStaleSourceBookmarkIsRefusedAndAValidOneGivesTheAccess) {
    SyncProfile profile = serverProfile();
    open(profile);
    const ManualAccess local = testing::waitFor(app->requireManualAccess(false));
    EXPECT_EQ(local.source, source());
    // An access that does not need the destination carries no password, though one is available,
    // as the second access shows.
    EXPECT_TRUE(local.password.isEmpty());
    const ManualAccess remote = testing::waitFor(app->requireManualAccess(true));
    EXPECT_EQ(remote.password, QStringLiteral("secret"));

    QTemporaryDir moved;
    const QString replaced = moved.path() + QStringLiteral("/site");
    QDir().mkpath(replaced);
    profile.sourcePath = replaced;
    // Made while the first folder stands at the path. The bookmark remembers that folder, not
    // merely its path.
    profile.sourceBookmark = folderBookmark(replaced);
    // Another folder now stands at the bookmarked path.
    QDir().rename(replaced, moved.path() + QStringLiteral("/old"));
    QDir().mkpath(replaced);
    openTrustedProfile(*app, profile);
    // The path exists and is a folder, so a check of the path alone would accept it. The refusal
    // comes from the folder not being the one bookmarked.
    EXPECT_THROW(testing::waitFor(app->requireManualAccess(false)), SourceBookmark::BookmarkError);
}

TEST_F(ManualDeploymentTest, ConfirmingTheLocalFolderStoresOnlyTheSameFolder) {
    SyncProfile server = serverProfile();
    server.sourceAllowsWriting = false;
    QDir(source()).mkdir(QStringLiteral("sub"));
    open(server);
    // A folder inside the source is still another folder: accepting it would change the root of
    // the profile by way of a confirmation.
    chooser->answer = source() + QStringLiteral("/sub");
    EXPECT_FALSE(testing::waitFor(app->requestLocalWriteAccess()));
    EXPECT_EQ(app->errorMessage(), text("Sélectionnez le dossier local actuel. Pour changer de "
                                        "racine, utilisez Profils > Dossiers."));
    EXPECT_FALSE(app->profile().sourceAllowsWriting);

    // Closing the dialog without an answer refuses too, but is no error. The message of the first
    // refusal is cleared so that it cannot be taken for a new one.
    chooser->answer = std::nullopt;
    AppModelTestAccess(*app).setErrorMessage(std::nullopt);
    EXPECT_FALSE(testing::waitFor(app->requestLocalWriteAccess()));
    EXPECT_FALSE(app->errorMessage());

    // Another spelling of the source folder itself: sub/.. leads back to it. The answer is
    // compared as a folder and not as text.
    chooser->answer = source() + QStringLiteral("/sub/..");
    EXPECT_TRUE(testing::waitFor(app->requestLocalWriteAccess()));
    EXPECT_TRUE(app->profile().sourceAllowsWriting);
    EXPECT_TRUE(app->profile().sourceBookmark.has_value());
    // The permission has to reach the saved profiles as well as the one being edited.
    EXPECT_TRUE(app->profiles().front().sourceAllowsWriting);
    EXPECT_EQ(chooser->requests.size(), 3u);
    // Once granted, the answer is yes without opening the dialog: the count of requests stays at
    // three.
    EXPECT_TRUE(testing::waitFor(app->requestLocalWriteAccess()));
    EXPECT_EQ(chooser->requests.size(), 3u);

    SyncProfile local = localProfile();
    local.sourceAllowsWriting = false;
    open(local);
    // The target is a folder of the same profile, but it is not the source, which is the one to
    // confirm. The message says source, since a local profile has two local folders.
    chooser->answer = target();
    EXPECT_FALSE(testing::waitFor(app->requestLocalWriteAccess()));
    EXPECT_EQ(app->errorMessage(), text("Sélectionnez le dossier local source actuel. Pour "
                                        "changer de racine, utilisez Profils › Dossiers."));
    // The refused folder has not replaced the bookmark of the source.
    EXPECT_EQ(app->profile().sourceBookmark, local.sourceBookmark);
}

TEST_F(ManualDeploymentTest, TheFolderConfirmationAsksForTheSourceFolderInTheProductsWords) {
    const struct {
        const char* name;
        std::function<SyncProfile()> profile;
        const char* message;
    } cases[] = {
        {"server", [&] { return serverProfile(); },
         "Confirmez le dossier local pour permettre les téléchargements, créations et "
         "suppressions dans ce dossier."},
        {"local target", [&] { return localProfile(); },
         "Confirmez le dossier local source pour permettre les copies depuis le dossier local "
         "cible, les créations et les suppressions dans ce dossier."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SyncProfile profile = c.profile();
        profile.sourceAllowsWriting = false;
        open(profile);
        // The chooser serves both cases, so its record is emptied for the count below to be that
        // of this case.
        chooser->requests.clear();
        EXPECT_FALSE(testing::waitFor(app->requestLocalWriteAccess())) << "cancelled";
        ASSERT_EQ(chooser->requests.size(), 1u);
        const FolderChooser::Request& asked = chooser->requests.front();
        EXPECT_EQ(asked.title, text("Autoriser les modifications locales"));
        EXPECT_EQ(asked.message, text(c.message));
        EXPECT_EQ(asked.acceptLabel, text("Autoriser"));
        EXPECT_EQ(asked.startFolder, source());
        // The folder to confirm already exists, so the dialog offers no way to make another.
        EXPECT_FALSE(asked.allowsNewFolders);
        EXPECT_FALSE(app->errorMessage());
    }
}

// The dialog is window-modal, but the edited profile may still change under it (a profile
// received from the sync, a selection from the status panel): the answer is then dropped, even
// for the same folder.
TEST_F(ManualDeploymentTest, AFolderConfirmationAnsweredAfterTheProfileChangedIsDropped) {
    SyncProfile first = serverProfile();
    first.sourceAllowsWriting = false;
    // The same folder and settings under another identifier: only the identity of the profile can
    // tell that the answer was not for it.
    SyncProfile second = first;
    second.id = QUuid::createUuid();
    second.name = QStringLiteral("Autre site");
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"another profile with the same folder", [&] { openTrustedProfile(*app, second); }},
        {"the same profile edited",
         [&] {
             SyncProfile edited = app->profile();
             // The edit does not touch the local folder, and the answer is dropped all the same.
             edited.remoteRoot = QStringLiteral("/elsewhere");
             AppModelTestAccess(*app).setProfile(edited);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the first profile again, as the one before has changed the
        // selection or the value.
        open(first);
        chooser->answer = source();
        chooser->whileOpen = c.change;
        // Holds the dialog open, so that the change falls between the question and the answer.
        chooser->gate.close();
        auto asking = app->requestLocalWriteAccess();
        // The folder is looked at off the main thread before the chooser opens.
        ASSERT_TRUE(vistrel::testing::waitUntil([&] { return chooser->requests.size() == 1u; }));
        chooser->gate.open();
        EXPECT_FALSE(testing::waitFor(std::move(asking)));
        EXPECT_FALSE(app->profile().sourceAllowsWriting);
        // All saved profiles are looked at, not just the selected one: the answer must not reach
        // the profile it was asked for either.
        for (const SyncProfile& kept : app->profiles())
            EXPECT_FALSE(kept.sourceAllowsWriting) << kept.name.toStdString();
        EXPECT_FALSE(app->errorMessage());
        // The change refers to locals of the test, so the chooser must not keep it after the loop.
        chooser->whileOpen = nullptr;
        chooser->requests.clear();
    }
}

} // namespace
} // namespace vistrel::testing
