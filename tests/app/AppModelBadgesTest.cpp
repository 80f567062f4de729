/*
 * Checks how badges are unlocked, announced, saved and read back, with an AppModel running on a
 * real JSON settings file and a clock the tests move by hand. A test builds a BadgeModel, may
 * prepare the settings file, then calls start() to open the store and build the model; events
 * count from the moment loadBadges() has run. Events enter through the model or its badges() part,
 * and the results are read from memory, from the file after a flush, and from the number of sounds
 * played. AppModelTestAccess sets state that would take many events to reach, so the order of
 * set-up and event matters within a test.
 */
#include "app/AppModelFixture.h"
#include "app/JsonFileSettingsStore.h"
#include "platform/BadgeUnlockSound.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::completeProfile;
using testing::ModelServices;
using Outcome = DeploymentRecord::Outcome;

// A file that cannot be opened gives the same empty array as an empty file, so a caller sees a
// failed comparison and not an error of its own.
QByteArray badgeFileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs it; a failed open leaves this helper, not the test that
// called it. The file is closed when the helper returns, so a store opened afterwards reads the
// complete bytes.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The model on a real settings file, with a counting sound, two profiles and no history.
struct BadgeModel {
    // Declared first because settingsPath is built from its folder. Members are destroyed in
    // reverse order, so the model goes before the store and the store before the fakes.
    ModelServices fakes;
    // The config folder is not created here: a test that writes the file before start() has to
    // call mkpath itself.
    QString settingsPath = fakes.folder.filePath(QStringLiteral("config/settings.json"));
    std::shared_ptr<JsonFileSettingsStore> store;
    std::unique_ptr<AppModel> model;
    // Counts across restarts, as start() does not reset it.
    int sounds = 0;
    // Keeps the protocol completeProfile gives it, which counts as an encrypted deployment; the
    // other profile is switched to plain FTP so that it does not.
    SyncProfile sftp = completeProfile(QStringLiteral("Boutique"));
    SyncProfile plain = completeProfile(QStringLiteral("Vitrine"));

    // Does not start the model, so that a test can put a settings file in place first.
    BadgeModel() { plain.connectionProtocol = RemoteProtocol::ftpPlain; }

    // Opens the settings file as a fresh start of the application does.
    void start() {
        // On a second start the earlier model is gone before the new one is built, so two models
        // never work on the same file.
        model.reset();
        // The store reads the same clock the tests advance, so its times and theirs agree.
        store = std::make_shared<JsonFileSettingsStore>(
            settingsPath, [clock = fakes.clock] { return clock->now(); });
        // Has to be set before makeModel, which builds the model from these services.
        fakes.services.preferences = store;
        model = fakes.makeModel();
        // Set again at each start because the model is new. The lambda holds this, so the fixture
        // must stay where it is while the model lives.
        AppModelTestAccess(*model).setPlayBadgeSound([this] { ++sounds; });
        // The profiles must be known before loadBadges, which drops deployed profiles that are no
        // longer in the list.
        AppModelTestAccess(*model).setProfiles({sftp, plain});
        AppModelTestAccess(*model).setProfile(sftp);
    }
    QJsonObject stored() {
        // The file is read straight from disk, so changes still pending in the store have to be
        // written first.
        store->flush();
        return QJsonDocument::fromJson(badgeFileBytes(settingsPath)).object();
    }
    // An entry is stored as an object with its kind and its value, such as {"type": "stringArray",
    // "value": ["1-mois"]}; this unwraps the value. An absent key gives an undefined value, which
    // the array and object conversions turn into empty ones.
    QJsonValue storedValue(const char* key) {
        return stored().value(QLatin1String(key)).toObject().value(QStringLiteral("value"));
    }
    void succeed(int times, const SyncProfile& profile) {
        for (int i = 0; i < times; ++i)
            model->recordDeploymentOutcome(Outcome::successful, profile);
    }
    // Keeps the order of the file, since some tests check that order and not just the content.
    QStringList storedUnseen() {
        QStringList slugs;
        for (const QJsonValue& slug : storedValue("badgeUnseen").toArray())
            slugs.append(slug.toString());
        return slugs;
    }
};

// Until the stored progress has been read, the model holds an empty one; saving it on an early
// event would wipe what the user had earned.
TEST(AppModelBadgesTest, EventsBeforeTheLoadLeaveTheFileAlone) {
    BadgeModel fixture;
    QDir().mkpath(fixture.fakes.folder.filePath(QStringLiteral("config")));
    // Compared byte for byte below, so a rewrite that kept the value but changed the spacing would
    // show as well.
    const QByteArray before = R"({"appLanguage": {"type": "string", "value": "dutch"}})";
    writeFile(fixture.settingsPath, before);
    fixture.start();
    AppModel& model = *fixture.model;
    model.recordDeploymentOutcome(Outcome::successful, fixture.sftp);
    model.badges().recordQuickLaunch();
    model.badges().recordSafetyNet();
    model.badges().recordManualTransfer();
    // Direct calls to save must hold back too, not just the events that lead to one.
    model.badges().saveBadgeProgress();
    model.badges().saveUnseenBadges();
    // Forces out a pending write; without it the test could pass merely because the write had not
    // happened yet.
    fixture.store->flush();
    EXPECT_EQ(badgeFileBytes(fixture.settingsPath), before);
    EXPECT_EQ(model.badges().badgeProgress(), BadgeProgress{});
    EXPECT_EQ(fixture.sounds, 0);
}

TEST(AppModelBadgesTest, TheFirstSuccessIsAnnouncedOnceAndSaved) {
    BadgeModel fixture;
    fixture.start();
    AppModel& model = *fixture.model;
    model.loadBadges();
    // The load itself writes a progress when none is stored, before any event, and stores it as
    // data.
    EXPECT_EQ(fixture.stored()
                  .value(QStringLiteral("badgeProgress"))
                  .toObject()
                  .value(QStringLiteral("type")),
              QJsonValue(QStringLiteral("data")));

    model.recordDeploymentOutcome(Outcome::successful, fixture.sftp);
    EXPECT_EQ(model.badges().unseenBadges(), QSet<Badge>{Badge::firstDeployment});
    EXPECT_EQ(model.badges().badgeAnnouncement(), Badge::firstDeployment);
    EXPECT_EQ(fixture.sounds, 1);
    EXPECT_EQ(fixture.storedUnseen(), QStringList{QStringLiteral("premier-deploiement")});
    // Decoded again from the store, so the comparison covers a full trip through encoding and not
    // just the model's memory.
    const auto saved = storedBadgeProgress(*fixture.store).progress;
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, model.badges().badgeProgress());
    EXPECT_EQ(saved->encryptedDeployments, 1);
    // The clock has not moved since the event, so the stored moment must match it exactly, with
    // nothing lost in encoding.
    EXPECT_EQ(saved->firstDeploymentAt, fixture.fakes.clock->now());

    // Plain FTP counts as a success, neither encrypted nor local.
    model.recordDeploymentOutcome(Outcome::successful, fixture.plain);
    EXPECT_EQ(model.badges().badgeProgress().successfulDeployments, 2);
    EXPECT_EQ(model.badges().badgeProgress().encryptedDeployments, 1);
    EXPECT_EQ(model.badges().badgeProgress().localDeployments, 0);
    EXPECT_EQ(model.badges().badgeProgress().deployedProfiles,
              (QSet<QUuid>{fixture.sftp.id, fixture.plain.id}));
}

TEST(AppModelBadgesTest, TwoUnlocksInOneEventShowTheLaterAndPlayOnce) {
    BadgeModel fixture;
    fixture.start();
    AppModel& model = *fixture.model;
    model.loadBadges();
    // Nine successes stop one short of the badge for ten deployments.
    fixture.succeed(9, fixture.plain);
    // A stopped run leaves the streak; a failed one would start it again.
    model.recordDeploymentOutcome(Outcome::stopped, fixture.plain);
    EXPECT_EQ(model.badges().badgeProgress().consecutiveSuccesses, 9);
    BadgeProgress nearly = model.badges().badgeProgress();
    // Raises the streak alone: the total stays at 9, so the next success makes a total of 10 and a
    // streak of 25, and both badges unlock in the same event.
    nearly.consecutiveSuccesses = 24;
    AppModelTestAccess(model).setBadgeProgress(nearly);
    // Clears the badge of the first deployment, so the set checked below holds just what the next
    // event adds.
    AppModelTestAccess(model).setUnseenBadges({});
    // Moves past the two-second spacing, or the sound of the first unlock could silence the one
    // expected here.
    fixture.fakes.clock->advance(10);
    const int soundsBefore = fixture.sounds;

    model.recordDeploymentOutcome(Outcome::successful, fixture.plain);
    EXPECT_EQ(model.badges().badgeAnnouncement(), Badge::flawless25);
    EXPECT_EQ(fixture.sounds, soundsBefore + 1);
    EXPECT_EQ(model.badges().unseenBadges(),
              (QSet<Badge>{Badge::deployments10, Badge::flawless25}));
    EXPECT_EQ(fixture.storedUnseen(),
              (QStringList{QStringLiteral("10-deploiements"), QStringLiteral("25-sans-echec")}));

    // A partial run ends the streak but takes nothing from the total, which stays at 9 + 1 = 10.
    model.recordDeploymentOutcome(Outcome::partial, fixture.plain);
    EXPECT_EQ(model.badges().badgeProgress().consecutiveSuccesses, 0);
    EXPECT_EQ(model.badges().badgeProgress().successfulDeployments, 10);
}

// A QSet has no fixed order, so the slugs are sorted to keep the file stable. The order is that of
// characters, not numbers or badges: "1-mois" comes before "10-deploiements" because '-' sorts
// before '0'.
TEST(AppModelBadgesTest, UnseenSlugsAreWrittenInStringOrder) {
    BadgeModel fixture;
    fixture.start();
    AppModel& model = *fixture.model;
    model.loadBadges();
    AppModelTestAccess(model).setUnseenBadges({Badge::deployments10, Badge::month1});
    model.badges().saveUnseenBadges();
    EXPECT_EQ(fixture.storedUnseen(),
              (QStringList{QStringLiteral("1-mois"), QStringLiteral("10-deploiements")}));
    EXPECT_EQ(fixture.stored()
                  .value(QStringLiteral("badgeUnseen"))
                  .toObject()
                  .value(QStringLiteral("type")),
              QJsonValue(QStringLiteral("stringArray")));
}

TEST(AppModelBadgesTest, SoundsAreSpacedByTwoSecondsAndFollowTheActiveState) {
    BadgeModel fixture;
    fixture.start();
    AppModel& model = *fixture.model;
    model.loadBadges();
    // No sound has played yet, so the first unlock is not held back by the spacing.
    model.badges().recordPlanReviewed();
    EXPECT_EQ(fixture.sounds, 1);
    fixture.fakes.clock->advance(1.5);
    // 1.5 seconds after the last sound the unlock stays silent, but it is still announced: the
    // spacing concerns the sound alone.
    model.badges().recordConflictHandled();
    EXPECT_EQ(fixture.sounds, 1);
    EXPECT_EQ(model.badges().badgeAnnouncement(), Badge::conflictHandled);
    // Now 3.5 seconds after the sound that played and 2.0 after the one held back, so the next may
    // play.
    fixture.fakes.clock->advance(2.0);
    model.badges().recordSafetyNet();
    EXPECT_EQ(fixture.sounds, 2);
    // A flag already set evaluates, saves and plays nothing.
    fixture.fakes.clock->advance(5);
    // Cleared so that a second announcement of the same badge would be noticed.
    AppModelTestAccess(model).setBadgeAnnouncement(std::nullopt);
    model.badges().recordSafetyNet();
    EXPECT_EQ(fixture.sounds, 2);
    EXPECT_EQ(model.badges().badgeAnnouncement(), std::nullopt);

    // The real action, its state check and player injected: in the background nothing
    // plays, yet the time is taken.
    bool active = false;
    int played = 0;
    // active is captured by reference, so the test can bring the application to the front later
    // without installing the action again. The second function answers false to turn off the
    // silence under a test host.
    AppModelTestAccess(model).setPlayBadgeSound(
        badgeUnlockSoundAction({[&] { return active; }, [] { return false; }, [&] { ++played; }}));
    fixture.fakes.clock->advance(5);
    // This flag has not been set before, so the call unlocks a badge and asks for a sound.
    model.badges().recordManualTransfer();
    EXPECT_EQ(played, 0);
    EXPECT_EQ(model.badges().lastBadgeSoundAt(), fixture.fakes.clock->now());
    EXPECT_TRUE(model.badges().unseenBadges().contains(Badge::firstManualTransfer));
    active = true;
    // Exactly two seconds after the time taken in the background: the limit itself is enough for a
    // sound.
    model.badges().playBadgeSoundIfDue(fixture.fakes.clock->now().addingSeconds(2));
    EXPECT_EQ(played, 1);
    // Under the test host the real action stays silent, active or not.
    AppModelTestAccess(model).setPlayBadgeSound(
        badgeUnlockSoundAction({[] { return true; }, {}, [&] { ++played; }}));
    // Eight seconds after the last sound, so the spacing cannot be what keeps this one silent.
    model.badges().playBadgeSoundIfDue(fixture.fakes.clock->now().addingSeconds(10));
    EXPECT_EQ(played, 1);
}

TEST(AppModelBadgesTest, QuickLaunchesCountEveryTime) {
    BadgeModel fixture;
    fixture.start();
    AppModel& model = *fixture.model;
    model.loadBadges();
    // Unlike the flags, which act once, launches add up: 9 leave the badge locked, the 10th
    // unlocks it, and the 11th is still counted and saved.
    for (int i = 0; i < 9; ++i)
        model.badges().recordQuickLaunch();
    EXPECT_FALSE(model.badges().badgeProgress().isUnlocked(Badge::alwaysReady));
    model.badges().recordQuickLaunch();
    EXPECT_EQ(model.badges().badgeAnnouncement(), Badge::alwaysReady);
    model.badges().recordQuickLaunch();
    EXPECT_EQ(storedBadgeProgress(*fixture.store).progress->quickLaunches, 11);
}

TEST(AppModelBadgesTest, CustomProtectionNeedsARuleOfTheUsersOwn) {
    BadgeModel fixture;
    fixture.start();
    AppModel& model = *fixture.model;
    model.loadBadges();
    SyncProfile edited = fixture.sftp;
    // A profile with nothing but built-in rules must not earn the badge, as the user has added
    // nothing.
    edited.protectionRules = builtInProtectionRules();
    AppModelTestAccess(model).setProfile(edited);
    model.recordCustomProtection();
    EXPECT_FALSE(model.badges().badgeProgress().hasCustomProtection);

    ProtectionRule own;
    own.id = QStringLiteral("rule-1");
    own.isEnabled = false; // a disabled rule counts too
    edited.protectionRules.push_back(own);
    // edited is a local copy, so the added rule reaches the model only when the profile is set
    // again.
    AppModelTestAccess(model).setProfile(edited);
    model.badges().recordAppliedRules();
    model.recordCustomProtection();
    EXPECT_TRUE(model.badges().badgeProgress().hasCustomProtection);
    EXPECT_EQ(model.badges().unseenBadges(),
              (QSet<Badge>{Badge::sharedRules, Badge::firstProtection}));
}

// Progress that cannot be read is rebuilt from the deployment history, and the damaged bytes are
// first copied under another key, because the rebuild writes over the entry they came from.
TEST(AppModelBadgesTest, UnreadableProgressIsKeptAsideBeforeTheRebuild) {
    BadgeModel fixture;
    QDir().mkpath(fixture.fakes.folder.filePath(QStringLiteral("config")));
    // One counter stored as text makes the whole value unreadable, even though the unlock dates
    // beside it look sound; none of them is carried over.
    const QByteArray damaged =
        R"({"unlocked": {"premier-deploiement": 700000000, "10-deploiements": 710000000},)"
        R"( "successfulDeployments": "12"})";
    {
        // A separate store prepares the file and is flushed and gone before start() opens it.
        JsonFileSettingsStore writer(fixture.settingsPath, [] { return Date{}; });
        writer.setValue(settingsKeys::badgeProgress, damaged);
        writer.setValue(settingsKeys::badgeUnseen,
                        QStringList{QStringLiteral("10-deploiements"), QStringLiteral("ultime"),
                                    QStringLiteral("inconnu"),
                                    QStringLiteral("premier-deploiement")});
        writer.flush();
    }
    fixture.start();
    DeploymentRecord old;
    old.id = QUuid::createUuid();
    // The rebuilt badge takes the date of this record, 720000000, and not the 700000000 found in
    // the damaged value. One success is also too few for "10-deploiements", so that badge is
    // locked again.
    old.date = Date{720000000};
    old.outcome = Outcome::successful;
    // Has to come between start() and loadBadges(), because the rebuild counts from the history
    // the model holds at that moment.
    AppModelTestAccess(*fixture.model).setHistory({old});
    fixture.model->loadBadges();

    EXPECT_EQ(fixture.store->data(settingsKeys::badgeProgressUnreadable), damaged);
    const auto rebuilt = storedBadgeProgress(*fixture.store).progress;
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->successfulDeployments, 1);
    EXPECT_EQ(rebuilt->unlocked.value(QStringLiteral("premier-deploiement")), Date{720000000});
    EXPECT_EQ(*rebuilt, fixture.model->badges().badgeProgress());
    // Unseen entries that name no badge or a locked one are dropped.
    EXPECT_EQ(fixture.model->badges().unseenBadges(), QSet<Badge>{Badge::firstDeployment});
    // Badges found again by a rebuild are old news, so they play nothing.
    EXPECT_EQ(fixture.sounds, 0);
    EXPECT_EQ(fixture.storedUnseen().size(), 4); // not written back by the load
    // The four stored slugs shrink to one at the next save, which writes the filtered set.
    fixture.model->badges().saveUnseenBadges();
    EXPECT_EQ(fixture.storedUnseen(), QStringList{QStringLiteral("premier-deploiement")});

    // A second start, with another unreadable value: the first copy stays.
    fixture.store->setValue(settingsKeys::badgeProgress, QByteArray("{\"hasSafetyNet\": 1}"));
    fixture.start();
    fixture.model->loadBadges();
    EXPECT_EQ(fixture.store->data(settingsKeys::badgeProgressUnreadable), damaged);
    // A third start, after the second damaged value has been dealt with, must not touch the first
    // copy either.
    fixture.start();
    fixture.model->loadBadges();
    EXPECT_EQ(fixture.store->data(settingsKeys::badgeProgressUnreadable), damaged);
}

TEST(AppModelBadgesTest, BadStoredValuesDecodeOrAreRebuilt) {
    // The type of a value matters as much as its text: "{}" decodes as data but not as a string.
    // The ten megabytes are all opening braces, which tries size and depth of nesting at once.
    const std::vector<std::pair<const char*, SettingValue>> cases{
        {"empty object", QByteArray("{}")},
        {"null", QByteArray("null")},
        {"array", QByteArray("[]")},
        {"not JSON", QByteArray("progress")},
        {"text, not data", QStringLiteral("{}")},
        {"ten megabytes", QByteArray(10 * 1024 * 1024, '{')},
        {"negative counter", QByteArray(R"({"quickLaunches": -3})")},
    };
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name);
        // A new fixture for each case, because a copy already kept aside is not replaced and would
        // hide the next one.
        BadgeModel fixture;
        fixture.start();
        fixture.store->setValue(settingsKeys::badgeProgress, value);
        // Text that looks like a list is not a stored list, so no unseen badge comes out of it.
        fixture.store->setValue(settingsKeys::badgeUnseen, QStringLiteral("[\"ultime\"]"));
        fixture.model->loadBadges();
        EXPECT_TRUE(storedBadgeProgress(*fixture.store).progress);
        EXPECT_TRUE(fixture.model->badges().unseenBadges().isEmpty());
        const bool decodes =
            std::string(name) == "empty object" || std::string(name) == "negative counter";
        // A copy is kept aside exactly when decoding failed; a negative counter is accepted as
        // readable and leaves none.
        EXPECT_EQ(fixture.store->value(settingsKeys::badgeProgressUnreadable).has_value(),
                  !decodes);
        if (!decodes) {
            // Compares the whole setting, so the copy must keep its kind as well as its content.
            EXPECT_EQ(fixture.store->value(settingsKeys::badgeProgressUnreadable), value);
        }
    }
}

// An entry the store cannot decode at all (a later version's kind, data that is not base64)
// is kept aside as it was stored, not dropped by the rebuild that writes over it.
TEST(AppModelBadgesTest, UndecodableProgressEntriesAreKeptAsideAsStored) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"broken base64", R"({"type": "data", "value": "e30=!!"})"},
        {"unknown kind", R"({"type": "progress", "value": {"unlocked": {"ultime": 7}}})"},
    };
    for (const auto& [name, entry] : cases) {
        SCOPED_TRACE(name);
        BadgeModel fixture;
        QDir().mkpath(fixture.fakes.folder.filePath(QStringLiteral("config")));
        // Parsed before use so that the final comparison is between JSON objects and does not
        // depend on spacing or key order.
        const QJsonObject original = QJsonDocument::fromJson(entry).object();
        // Written as raw JSON, since these entries are ones the store's own setValue would not
        // produce.
        writeFile(fixture.settingsPath,
                  QJsonDocument(QJsonObject{{QStringLiteral("badgeProgress"), original}}).toJson());
        fixture.start();
        fixture.model->loadBadges();
        EXPECT_TRUE(storedBadgeProgress(*fixture.store).progress);
        EXPECT_EQ(fixture.stored().value(QStringLiteral("badgeProgress.unreadable")), original);
    }
}

TEST(AppModelBadgesTest, ADamagedSettingsFileMovedAsideStaysAsItWas) {
    BadgeModel fixture;
    const QString folder = fixture.fakes.folder.filePath(QStringLiteral("config"));
    QDir().mkpath(folder);
    // Both closing braces are absent, so the file as a whole is not JSON, whereas the tests above
    // damage a single entry inside a sound file.
    const QByteArray damaged = "{\"badgeProgress\": {\"type\": \"data\", \"value\": \"e30=\"";
    writeFile(fixture.settingsPath, damaged);
    fixture.start();
    fixture.model->loadBadges();
    fixture.store->flush();
    // The middle of the name varies, hence the pattern; exactly one match shows that the file was
    // set aside once.
    const QStringList aside =
        QDir(folder).entryList({QStringLiteral("settings.damaged-*.json")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(badgeFileBytes(QDir(folder).filePath(aside.front())), damaged);
    EXPECT_TRUE(storedBadgeProgress(*fixture.store).progress);
}

TEST(AppModelBadgesTest, AReloadKeepsTheProgressAndDropsDeletedProfiles) {
    BadgeModel fixture;
    fixture.start();
    AppModel& model = *fixture.model;
    model.loadBadges();
    model.recordDeploymentOutcome(Outcome::successful, fixture.sftp);
    model.recordDeploymentOutcome(Outcome::successful, fixture.plain);
    model.badges().recordPlanReviewed();
    const BadgeProgress before = model.badges().badgeProgress();
    const QSet<Badge> unseen = model.badges().unseenBadges();

    // Dropping the plain profile stands for its deletion; the second loadBadges on the same model
    // is the reload.
    AppModelTestAccess(model).setProfiles({fixture.sftp});
    model.loadBadges();
    // Starts from the earlier progress and changes one field, so any other difference fails: the
    // two successes still count although one of their profiles is gone.
    BadgeProgress expected = before;
    expected.deployedProfiles = {fixture.sftp.id};
    EXPECT_EQ(model.badges().badgeProgress(), expected);
    EXPECT_EQ(model.badges().unseenBadges(), unseen);
}

TEST(AppModelBadgesTest, SheetNavigationAndSeenBadges) {
    BadgeModel fixture;
    fixture.start();
    AppModel& model = *fixture.model;
    model.loadBadges();
    model.recordDeploymentOutcome(Outcome::successful, fixture.sftp);
    model.badges().recordPlanReviewed();
    model.badges().recordSafetyNet();

    // A locked badge opens the sheet without selecting anything, and opening it also clears the
    // announcement.
    model.badges().openBadge(Badge::year1);
    EXPECT_TRUE(model.badges().showsBadges());
    EXPECT_EQ(model.badges().selectedBadge(), std::nullopt);
    EXPECT_EQ(model.badges().badgeAnnouncement(), std::nullopt);
    model.badges().openBadge(Badge::planReviewed);
    EXPECT_EQ(model.badges().selectedBadge(), Badge::planReviewed);

    // Neighbours are sought among unlocked badges, here firstDeployment, planReviewed, safetyNet
    // in that order. Stepping past either end, or starting from a locked badge, gives nothing.
    EXPECT_EQ(model.badges().neighbourBadge(Badge::planReviewed, -1), Badge::firstDeployment);
    EXPECT_EQ(model.badges().neighbourBadge(Badge::planReviewed, 1), Badge::safetyNet);
    EXPECT_EQ(model.badges().neighbourBadge(Badge::firstDeployment, -1), std::nullopt);
    EXPECT_EQ(model.badges().neighbourBadge(Badge::safetyNet, 1), std::nullopt);
    EXPECT_EQ(model.badges().neighbourBadge(Badge::year1, 1), std::nullopt);

    // Closing the sheet marks as seen the badges it actually showed: of three unseen, two were
    // shown, so safetyNet stays unseen and is what gets saved.
    AppModelTestAccess(model).setBadgesShownInSheet({Badge::firstDeployment, Badge::planReviewed});
    AppModelTestAccess(model).setShowsBadges(false);
    EXPECT_EQ(model.badges().unseenBadges(), QSet<Badge>{Badge::safetyNet});
    EXPECT_EQ(fixture.storedUnseen(), QStringList{QStringLiteral("filet-de-securite")});
}

TEST(AppModelBadgesTest, OneDecisionForAllConflicts) {
    BadgeModel fixture;
    fixture.start();
    AppModel& model = *fixture.model;
    model.loadBadges();
    std::vector<SyncChange> changes;
    for (const char* path : {"a.html", "b.html", "c.html"}) {
        SyncChange change;
        change.relativePath = QString::fromLatin1(path);
        change.action = ChangeAction::modify;
        change.remoteConflict = RemoteConflict::modifiedSinceLastTransfer;
        changes.push_back(change);
    }
    // Two changes keep their conflict and the third has none, so the test can tell whether an
    // answer for all conflicts spills over to it.
    changes[2].remoteConflict.reset();
    AppModelTestAccess(model).setChanges(changes);
    AppModelTestAccess(model).setPhase(AppPhase::Kind::awaitingConfirmation);

    // While an analysis or a transfer runs the call must do nothing, so both conflicts are still
    // there.
    for (auto busy : {AppPhase::Kind::analyzing, AppPhase::Kind::transferring}) {
        AppModelTestAccess(model).setPhase(busy);
        model.setAllChangesSelected(true);
        EXPECT_EQ(model.conflictingChanges().size(), 2u);
    }
    // Back to a phase that allows the choice, so that quitting is the sole reason for the next
    // refusal.
    AppModelTestAccess(model).setPhase(AppPhase::Kind::awaitingConfirmation);
    AppModelTestAccess(model).setIsTerminating(true);
    model.setAllChangesSelected(true);
    EXPECT_EQ(model.conflictingChanges().size(), 2u);
    AppModelTestAccess(model).setIsTerminating(false);

    // Selects the two conflicting changes and settles their conflicts; the third stays unselected.
    // Both answers count as one event, hence one badge and one sound.
    model.setAllChangesSelected(true);
    EXPECT_TRUE(model.conflictingChanges().empty());
    EXPECT_TRUE(model.changes()[0].isSelected);
    EXPECT_TRUE(model.changes()[1].isSelected);
    EXPECT_FALSE(model.changes()[2].isSelected);
    EXPECT_EQ(model.badges().unseenBadges(), QSet<Badge>{Badge::conflictHandled});
    EXPECT_EQ(fixture.sounds, 1);
}

} // namespace
} // namespace vistrel
