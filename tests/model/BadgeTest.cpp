/*
 * Pins the badge side of the application: the fixed slugs and texts, the rules that unlock badges,
 * the replay of an old history, and the stored JSON. Most rule tests fill the counters of a
 * `BadgeProgress`, call `evaluateUnlocks`, then compare the badges it returns with the dates kept
 * in `unlocked`, a map keyed by slug. That map is the state that ties the groups together: the
 * catalogue gives its keys, the rules add to it, the replay dates it from records, and the JSON
 * form carries it. The order of calls matters, since a badge is reported by one evaluation and
 * then stays silent.
 */
#include "core/Uuid.h"
#include "model/BadgeProgress.h"

#include <QJsonDocument>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vistrel {
namespace {

// Seconds counted from the start of 2001 in UTC, the same zero that the decoding test below reads
// back as text. Tests add offsets to it, so expected dates are plain sums.
const Date day0{800000000};

// The file counts matter for records without an outcome, which the replay classifies by them. The
// profile name stays unset, so such a record cannot be matched to a profile.
DeploymentRecord record(Date date, std::optional<DeploymentRecord::Outcome> outcome,
                        int successfulFiles = 1, int failedFiles = 0) {
    DeploymentRecord made;
    made.id = QUuid::createUuid();
    made.date = date;
    made.outcome = outcome;
    made.successfulFiles = successfulFiles;
    made.failedFiles = failedFiles;
    return made;
}

// Every badge but `keysToTheCastle` already earned on `date`.
BadgeProgress allButTheLast(Date date) {
    BadgeProgress progress;
    // Dates alone are filled in, while counters and flags keep their defaults. A badge taken out
    // of the map again therefore comes back only if the test also sets up its condition.
    for (const Badge badge : badgesBelowKeysToTheCastle())
        progress.unlocked.insert(rawValue(badge), date);
    return progress;
}

TEST(BadgeCatalogueTest, SlugsAreExactAndCaseSensitive) {
    // The slug is also the key in `unlocked` and in the stored JSON, so a changed spelling would
    // orphan the dates already saved under the old one.
    EXPECT_EQ(badgeFromRawValue(QStringLiteral("ultime")), Badge::keysToTheCastle);
    // Nothing is folded or trimmed on the way in: another case, an added accent, the empty string
    // and a leading space each give no badge.
    for (const char* refused : {"Ultime", "premier-déploiement", "", " ultime"})
        EXPECT_EQ(badgeFromRawValue(QString::fromUtf8(refused)), std::nullopt) << refused;
    // The round trip also proves that slugs are unique: if two badges shared one, the lookup could
    // return only one of them and the other would fail here.
    for (const Badge badge : allBadges)
        EXPECT_EQ(badgeFromRawValue(rawValue(badge)), badge);
    // Families are read from their French names, where capital and accents count just as strictly.
    EXPECT_EQ(badgeFamilyFromRawValue(QStringLiteral("Premiers pas")), BadgeFamily::firstSteps);
    EXPECT_EQ(badgeFamilyFromRawValue(QStringLiteral("premiers pas")), std::nullopt);
    EXPECT_EQ(badgeFamilyFromRawValue(QString::fromUtf8("Sérénité")), BadgeFamily::serenity);
}

TEST(BadgeCatalogueTest, DisplayOrderPutsTheUltimateFirstThenTheFamilies) {
    const std::vector<Badge>& order = badgeDisplayOrder();
    // An assertion that stops the test, because `front`, `back` and the fixed index 10 below need
    // a filled list. The 19 are the ultimate badge plus six families of three.
    ASSERT_EQ(order.size(), 19u);
    EXPECT_EQ(order.front(), Badge::keysToTheCastle);
    EXPECT_EQ(order.back(), Badge::safetyNet);
    // Three per family, the families in declaration order.
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_EQ(family(order[i]), allBadgeFamilies[1 + (i - 1) / 3]) << i;
    // Worked through the formula above, index 10 gives 1 + 9 / 3 = 4, with no remainder, so this
    // badge opens the family at index 4. The loop checks families only; this line and the two ends
    // pin single badges.
    EXPECT_EQ(order[10], Badge::month1);
    EXPECT_EQ(badgesBelowKeysToTheCastle().size(), 18u);
}

TEST(BadgeCatalogueTest, TextsKeepTheirTypography) {
    // The no-break space keeps "1" and "000" on the same line. It looks like an ordinary space in
    // an editor, so it is spelled by its code to make a mix-up fail.
    const QString nbsp(QChar(0x00A0));
    EXPECT_EQ(title(Badge::deployments1000),
              QStringLiteral("1") + nbsp + QStringLiteral("000\nd\u00e9ploiements"));
    EXPECT_TRUE(
        hint(Badge::deployments1000).contains(QStringLiteral("1") + nbsp + QStringLiteral("000")));
    EXPECT_TRUE(achievement(Badge::deployments1000).startsWith(QStringLiteral("1 000 ")));
    // The hyphen stands before the line break on purpose: `flatTitle` joins such halves without a
    // space.
    EXPECT_EQ(title(Badge::multiSites), QStringLiteral("Multi-\nsites"));
    EXPECT_EQ(hint(Badge::firstDeployment),
              QString::fromUtf8("Réussir un premier transfert d\u2019Auto-déploiement."));
    EXPECT_TRUE(
        hint(Badge::planReviewed).contains(QString::fromUtf8("« Détails des changements » ")));
    EXPECT_TRUE(achievement(Badge::safetyNet).contains(QString::fromUtf8("l\u2019abri : archive")));
    // Rules for any new badge: exactly one line break in the title, a final full stop in the hint
    // and the achievement, and the curly apostrophe U+2019 in place of the straight one in all
    // three texts.
    for (const Badge badge : allBadges) {
        SCOPED_TRACE(rawValue(badge).toStdString());
        EXPECT_EQ(title(badge).count(u'\n'), 1);
        EXPECT_TRUE(hint(badge).endsWith(u'.'));
        EXPECT_TRUE(achievement(badge).endsWith(u'.'));
        for (const QString& text : {title(badge), hint(badge), achievement(badge)})
            EXPECT_FALSE(text.contains(u'\'')) << text.toStdString();
    }
}

TEST(BadgeCatalogueTest, OneLineTitlesCountsAndFileNames) {
    // A break that follows a hyphen just disappears, and any other becomes a space, as in "Plan
    // relu". The third case shows that later breaks are treated too, not only the first.
    EXPECT_EQ(flatTitle(title(Badge::multiSites)), QStringLiteral("Multi-sites"));
    EXPECT_EQ(flatTitle(title(Badge::planReviewed)), QStringLiteral("Plan relu"));
    EXPECT_EQ(flatTitle(QStringLiteral("a\nb\nc")), QStringLiteral("a b c"));
    struct Name {
        Badge badge;
        AppLanguage language;
        const char* expected;
    };
    // The title inside the file name follows the language asked for, so one badge can be saved
    // under different names.
    const Name names[] = {
        {Badge::multiSites, AppLanguage::french, "Vistrel · Multi-sites.png"},
        {Badge::firstDeployment, AppLanguage::french, "Vistrel · Premier déploiement.png"},
        {Badge::keysToTheCastle, AppLanguage::english, "Vistrel · Binary master.png"},
    };
    for (const Name& name : names)
        EXPECT_EQ(badgeCardFileName(name.badge, name.language), QString::fromUtf8(name.expected));
    // A translation may hold a slash; the name stays one file's, in one folder.
    EXPECT_EQ(badgeCardFileName(QStringLiteral("FTP/SFTP-\nmaître")),
              QString::fromUtf8("Vistrel · FTP-SFTP-maître.png"));
    // Shows the order of the steps. Flattening comes first and turns the break after the slash
    // into a space, giving "../ ..", then the slash becomes a hyphen: "..- ..". The other way
    // round, the new hyphen would swallow the break and give "..-..". The extension adds the last
    // dot.
    EXPECT_EQ(badgeCardFileName(QStringLiteral("../\n..")),
              QString::fromUtf8("Vistrel · ..- ...png"));
    struct Count {
        int count;
        AppLanguage language;
        const char* expected;
    };
    // In French the participle loses its plural "s" for 1 only, and 0 keeps it; the English word
    // does not vary. The total of 19 includes the ultimate badge.
    const Count counts[] = {
        {0, AppLanguage::french, "0 sur 19 obtenus"},  {1, AppLanguage::french, "1 sur 19 obtenu"},
        {2, AppLanguage::french, "2 sur 19 obtenus"},  {1, AppLanguage::english, "1 of 19 earned"},
        {19, AppLanguage::english, "19 of 19 earned"},
    };
    for (const Count& count : counts)
        EXPECT_EQ(earnedCountText(count.count, count.language), QString::fromUtf8(count.expected));
}

// Takes each threshold from both sides, one short and exactly reached, so that neither a wrong
// number nor a strict comparison in place of "at least" can pass.
TEST(BadgeRulesTest, CounterThresholds) {
    struct Case {
        const char* name;
        // A plain function pointer, to which only lambdas without captures convert. A setter
        // therefore depends on nothing but the progress it is handed.
        void (*set)(BadgeProgress&);
        Badge badge;
        bool unlocks;
    };
    const std::vector<Case> cases{
        {"9 successes", [](BadgeProgress& p) { p.successfulDeployments = 9; }, Badge::deployments10,
         false},
        {"10 successes", [](BadgeProgress& p) { p.successfulDeployments = 10; },
         Badge::deployments10, true},
        {"24 in a row", [](BadgeProgress& p) { p.consecutiveSuccesses = 24; }, Badge::flawless25,
         false},
        {"25 in a row", [](BadgeProgress& p) { p.consecutiveSuccesses = 25; }, Badge::flawless25,
         true},
        {"49 encrypted", [](BadgeProgress& p) { p.encryptedDeployments = 49; }, Badge::encrypted50,
         false},
        {"50 encrypted", [](BadgeProgress& p) { p.encryptedDeployments = 50; }, Badge::encrypted50,
         true},
        {"2 profiles",
         [](BadgeProgress& p) {
             // The profiles are a set, so fresh ids are needed: the same id inserted twice would
             // count once.
             p.deployedProfiles = {QUuid::createUuid(), QUuid::createUuid()};
         },
         Badge::multiSites, false},
        {"3 profiles",
         [](BadgeProgress& p) {
             p.deployedProfiles = {QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid()};
         },
         Badge::multiSites, true},
        {"99 local", [](BadgeProgress& p) { p.localDeployments = 99; }, Badge::localDeployments100,
         false},
        {"100 local", [](BadgeProgress& p) { p.localDeployments = 100; },
         Badge::localDeployments100, true},
        {"9 quick launches", [](BadgeProgress& p) { p.quickLaunches = 9; }, Badge::alwaysReady,
         false},
        {"10 quick launches", [](BadgeProgress& p) { p.quickLaunches = 10; }, Badge::alwaysReady,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new value for each case, since unlocks and counters would otherwise leak from one row
        // into the next.
        BadgeProgress progress;
        c.set(progress);
        // No deployment date is given, which keeps the loyalty badges out of the result.
        const auto unlocked = progress.evaluateUnlocks(day0, std::nullopt);
        // Looks for the one badge instead of comparing the whole list, because others may unlock
        // beside it: 10 successes also bring `firstDeployment`.
        EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), c.badge), c.unlocks ? 1 : 0);
        EXPECT_EQ(progress.isUnlocked(c.badge), c.unlocks);
        // With unchanged counters a second evaluation reports nothing, even at a later time.
        // Callers can thus announce whatever is returned without filtering out repeats.
        EXPECT_TRUE(progress.evaluateUnlocks(day0.addingSeconds(1), std::nullopt).empty());
    }
}

TEST(BadgeRulesTest, TenSuccessesUnlockInEvaluationOrderAndDatesStay) {
    BadgeProgress progress;
    progress.successfulDeployments = 10;
    // The comparison covers the order as well: the badge for the first success comes before the
    // one for ten, though a single call finds both.
    EXPECT_EQ(progress.evaluateUnlocks(day0, std::nullopt),
              (std::vector<Badge>{Badge::firstDeployment, Badge::deployments10}));
    // Jumping from 10 to 100 returns just the newly reached badge. The evaluation a minute later
    // must not overwrite the date of the earlier one, which is checked last.
    progress.successfulDeployments = 100;
    EXPECT_EQ(progress.evaluateUnlocks(day0.addingSeconds(60), std::nullopt),
              std::vector<Badge>{Badge::deployments100});
    EXPECT_EQ(progress.unlocked.value(rawValue(Badge::deployments10)), day0);
}

TEST(BadgeRulesTest, TheUltimateComesLastWithTheBadgeThatCompletesTheSet) {
    BadgeProgress progress = allButTheLast(day0);
    // Leaves 17 of the 18 lower badges, and the flag then lets the missing one unlock in the next
    // evaluation.
    progress.unlocked.remove(rawValue(Badge::safetyNet));
    progress.hasSafetyNet = true;
    const Date now = day0.addingSeconds(5);
    // The ultimate badge has to be judged after the others within the same call. Judged earlier,
    // it would see 17 badges and turn up only at the next evaluation, with a later date.
    EXPECT_EQ(progress.evaluateUnlocks(now, std::nullopt),
              (std::vector<Badge>{Badge::safetyNet, Badge::keysToTheCastle}));
    EXPECT_EQ(progress.unlocked.value(QStringLiteral("ultime")), now);
    EXPECT_EQ(progress.unlocked.value(rawValue(Badge::safetyNet)), now);
    EXPECT_EQ(progress.unlockedCount(), 19);
}

TEST(BadgeRulesTest, ProgressValuesAreCappedAndOnlyForCountingBadges) {
    BadgeProgress progress;
    progress.successfulDeployments = 37;
    progress.quickLaunches = 3;
    // The first number is capped at the goal: 37 successes read as 10 of 10 here, and as 37 of 100
    // for the next badge.
    EXPECT_EQ(progress.progressValues(Badge::deployments10), (std::pair<qint64, qint64>{10, 10}));
    EXPECT_EQ(progress.progressValues(Badge::deployments100), (std::pair<qint64, qint64>{37, 100}));
    EXPECT_EQ(progress.progressValues(Badge::alwaysReady), (std::pair<qint64, qint64>{3, 10}));
    // No pair at all for these, not a pair of zeros. `multiSites` belongs here too, although its
    // rule counts three profiles.
    for (const Badge badge : {Badge::firstDeployment, Badge::multiSites, Badge::month1})
        EXPECT_EQ(progress.progressValues(badge), std::nullopt);
    BadgeProgress nearly = allButTheLast(day0);
    nearly.unlocked.remove(rawValue(Badge::year1));
    // An unknown slug may sit in the map but must not count. The map now holds 18 entries, 17 of
    // them known, so the result is 17 of 18; its plain size would claim a full set.
    nearly.unlocked.insert(QStringLiteral("badge-inconnu"), day0);
    EXPECT_EQ(nearly.progressValues(Badge::keysToTheCastle), (std::pair<qint64, qint64>{17, 18}));
}

// Run in two time zones by ctest (badge_loyalty_*): the month is counted on the local calendar.
TEST(BadgeLoyaltyTest, AMonthAfterTheEndOfJanuaryIsTheEndOfFebruary) {
    // Builds the instant from local wall-clock time, so the same test stands for different
    // instants in each time zone it runs in.
    const auto local = [](int month, int day, int hour, int minute) {
        return Date::fromDateTime(
            QDateTime(QDate(2025, month, day), QTime(hour, minute), Qt::LocalTime));
    };
    BadgeProgress progress;
    progress.successfulDeployments = 2;
    progress.firstDeploymentAt = local(1, 31, 10, 0);
    // Uses up the badge of the first success, so that the later calls can expect lists holding
    // loyalty badges only.
    progress.evaluateUnlocks(local(1, 31, 10, 0), local(1, 31, 10, 0));

    // One minute short of the month. The 31st does not exist in February, so the due time falls on
    // the 28th, at the hour of the first deployment.
    const Date early = local(2, 28, 9, 59);
    EXPECT_TRUE(progress.evaluateUnlocks(early, early).empty());
    // Without a deployment date the loyalty badges are never looked at.
    const Date later = local(3, 5, 12, 0);
    EXPECT_TRUE(progress.evaluateUnlocks(later, std::nullopt).empty());
    // The limit itself counts: the badge is due at 10:00 sharp, not just after it.
    const Date onTime = local(2, 28, 10, 0);
    EXPECT_EQ(progress.evaluateUnlocks(onTime, onTime), std::vector<Badge>{Badge::month1});
    // Six months later the clocks have moved to summer time: the local hour still counts.
    const Date summer = local(7, 31, 10, 0);
    // Six months are counted from 31 January, not from the shortened 28 February. Counting on from
    // the latter would make the badge due on 28 July, and this call, one second early on the 31st,
    // would already return it.
    EXPECT_EQ(progress.evaluateUnlocks(summer.addingSeconds(-1), summer.addingSeconds(-1)),
              std::vector<Badge>{});
    EXPECT_EQ(progress.evaluateUnlocks(summer, summer), std::vector<Badge>{Badge::month6});
}

TEST(BadgeLoyaltyTest, NoFirstDeploymentNoLoyalty) {
    BadgeProgress progress;
    // Far beyond the one-year badge, so the missing first deployment is the only reason for an
    // empty result.
    const Date far = day0.addingSeconds(3 * 365 * 86400.0);
    EXPECT_TRUE(progress.evaluateUnlocks(far, far).empty());
}

TEST(BadgeReplayTest, UnlockDatesAreTheRecordsDates) {
    std::vector<DeploymentRecord> history;
    // Newest first, as the history store keeps it.
    for (int i = 24; i >= 0; --i)
        history.push_back(
            record(day0.addingSeconds(i * 60.0), DeploymentRecord::Outcome::successful));
    // The last argument dates what no record can date. The protection flag is such a case: its
    // badge gets that time, while badges earned by deployments get the date of the record that
    // reached the goal.
    const BadgeProgress progress =
        BadgeProgress::initialProgress(history, true, day0.addingSeconds(1e6));
    EXPECT_EQ(progress.successfulDeployments, 25);
    EXPECT_EQ(progress.consecutiveSuccesses, 25);
    EXPECT_EQ(progress.firstDeploymentAt, day0);
    EXPECT_EQ(progress.unlocked.value(rawValue(Badge::firstDeployment)), day0);
    // The tenth success is the record with i = 9, hence 9 minutes after the first. The streak of
    // 25 ends in the same way at i = 24.
    EXPECT_EQ(progress.unlocked.value(rawValue(Badge::deployments10)),
              day0.addingSeconds(9 * 60.0));
    EXPECT_EQ(progress.unlocked.value(rawValue(Badge::flawless25)), day0.addingSeconds(24 * 60.0));
    EXPECT_EQ(progress.unlocked.value(rawValue(Badge::firstProtection)), day0.addingSeconds(1e6));
    EXPECT_TRUE(progress.hasCustomProtection);
    // The replay is given no profiles, so it cannot turn records into profile ids; `reconcile`
    // does that with the list at hand. The encrypted counter likewise starts from 0.
    EXPECT_TRUE(progress.deployedProfiles.isEmpty());
    EXPECT_EQ(progress.encryptedDeployments, 0);
}

TEST(BadgeReplayTest, ClassifiesOutcomesAndOlderRecords) {
    using O = DeploymentRecord::Outcome;
    struct Case {
        const char* name;
        DeploymentRecord last;
        qint64 successes;
        qint64 streak;
    };
    const Date at = day0.addingSeconds(100);
    // Three successes come before the row's record, so 3 and 3 mean "no effect". Without an
    // outcome the file counts decide: 4 sent and 0 failed is a success and gives 4 and 4, whereas
    // one failure, or nothing sent, breaks the streak and leaves the total alone.
    const std::vector<Case> cases{
        {"stopped is ignored", record(at, O::stopped), 3, 3},
        {"partial resets", record(at, O::partial), 3, 0},
        {"failed resets", record(at, O::failed), 3, 0},
        {"no outcome, files sent", record(at, std::nullopt, 4, 0), 4, 4},
        {"no outcome, a failure", record(at, std::nullopt, 4, 1), 3, 0},
        {"no outcome, nothing sent", record(at, std::nullopt, 0, 0), 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record under test comes first in the list but has the latest date, and it is the
        // last one replayed.
        std::vector<DeploymentRecord> history{c.last};
        for (int i = 0; i < 3; ++i)
            history.push_back(record(day0.addingSeconds(i), O::successful));
        const auto progress = BadgeProgress::initialProgress(history, false, at);
        EXPECT_EQ(progress.successfulDeployments, c.successes);
        EXPECT_EQ(progress.consecutiveSuccesses, c.streak);
    }
}

TEST(BadgeReplayTest, EqualDatesKeepTheirOrderAndFutureDatesCountAsTheyAre) {
    using O = DeploymentRecord::Outcome;
    // Same date: the failure listed after the success resets the streak, not the other way.
    const std::vector<DeploymentRecord> sameDate{record(day0, O::successful),
                                                 record(day0, O::failed)};
    // Sorting by date must be stable. With equal dates the list order decides, so the streak ends
    // at 0 here and at 1 for the reversed list.
    EXPECT_EQ(BadgeProgress::initialProgress(sameDate, false, day0).consecutiveSuccesses, 0);
    const std::vector<DeploymentRecord> reversed{record(day0, O::failed),
                                                 record(day0, O::successful)};
    EXPECT_EQ(BadgeProgress::initialProgress(reversed, false, day0).consecutiveSuccesses, 1);

    // Listed first but replayed second, since dates decide. The 400 days pass the one-year mark,
    // and the current time handed in, `day0`, does not hold the record back.
    const Date future = day0.addingSeconds(400 * 86400.0);
    const auto progress = BadgeProgress::initialProgress(
        {record(future, O::successful), record(day0, O::successful)}, false, day0);
    EXPECT_EQ(progress.firstDeploymentAt, day0);
    EXPECT_EQ(progress.unlocked.value(rawValue(Badge::year1)), future);
    // The month badge bears the date of the second record, not one month after the first: loyalty
    // is looked at only when a deployment takes place.
    EXPECT_EQ(progress.unlocked.value(rawValue(Badge::month1)), future);
}

TEST(BadgeReplayTest, AFullHistoryOfAHundredRecords) {
    // Filled oldest first, the reverse of the replay test above, yet the hundredth success is
    // still dated 99 seconds after `day0`. The caller's order matters only between equal dates.
    std::vector<DeploymentRecord> history;
    for (int i = 0; i < 100; ++i)
        history.push_back(record(day0.addingSeconds(i), DeploymentRecord::Outcome::successful));
    const auto progress = BadgeProgress::initialProgress(history, false, day0);
    EXPECT_EQ(progress.successfulDeployments, 100);
    EXPECT_EQ(progress.unlocked.value(rawValue(Badge::deployments100)), day0.addingSeconds(99));
    EXPECT_FALSE(progress.isUnlocked(Badge::keysToTheCastle));
}

TEST(BadgeReconcileTest, ProfilesFromTheHistoryAndDeletedOnesDropped) {
    SyncProfile first(QUuid::createUuid(), QStringLiteral("Boutique"));
    // Shares its name with `first`. Records are matched to profiles by name, and the first profile
    // in the list wins, so this id must not appear in the result.
    SyncProfile twin(QUuid::createUuid(), QStringLiteral("Boutique"));
    SyncProfile blog(QUuid::createUuid(), QStringLiteral("Blog"));
    const QUuid deleted = QUuid::createUuid();

    BadgeProgress progress;
    // One id without a profile, which has to go, and one that stays although the only "Blog"
    // record below is a failure: a failed record adds nothing and removes nothing.
    progress.deployedProfiles = {deleted, blog.id};
    progress.unlocked.insert(rawValue(Badge::multiSites), day0);
    auto named = [](const char* name, std::optional<DeploymentRecord::Outcome> outcome) {
        DeploymentRecord made = record(day0, outcome);
        made.profileName = QString::fromUtf8(name);
        return made;
    };
    // The three outcomes of matching: a success that adds its profile, a success whose name fits
    // no profile and is ignored, and a failure that adds none.
    const std::vector<DeploymentRecord> history{
        named("Boutique", DeploymentRecord::Outcome::successful),
        named("Archives", DeploymentRecord::Outcome::successful),
        named("Blog", DeploymentRecord::Outcome::failed)};
    progress.reconcile(history, {first, twin, blog}, true, day0.addingSeconds(10));
    EXPECT_EQ(progress.deployedProfiles, (QSet<QUuid>{first.id, blog.id}));
    EXPECT_TRUE(progress.hasSafetyNet);
    // Dropped, not announced: the unlock is in the value with the reconciliation's date.
    EXPECT_EQ(progress.unlocked.value(rawValue(Badge::safetyNet)), day0.addingSeconds(10));
    // Two profiles remain, below the three the badge asks for, yet it keeps its old date.
    // Reconciling drops profiles, not unlocks.
    EXPECT_EQ(progress.unlocked.value(rawValue(Badge::multiSites)), day0);

    BadgeProgress empty;
    empty.reconcile(history, {}, false, day0);
    EXPECT_TRUE(empty.deployedProfiles.isEmpty());
}

// The stored form, beside the codec tests of the stored states.
TEST(BadgeProgressFormTest, DecodesOrFailsAsAWhole) {
    // Parses and decodes in one step, so a refused text may fail at either stage and the tests
    // need not know which.
    const auto decode = [](const QByteArray& json) {
        return BadgeProgress::fromJson(JsonReader::parseObject(json, QStringLiteral("stored")));
    };
    // A zero is a real date, the start of the count, and must not be mistaken for an absent one.
    const auto zero = decode(R"({"unlocked": {"ultime": 0}, "firstDeploymentAt": 0})");
    EXPECT_EQ(zero.unlocked.value(QStringLiteral("ultime")).iso8601(),
              QStringLiteral("2001-01-01T00:00:00Z"));
    EXPECT_EQ(zero.firstDeploymentAt, Date{0});
    // Counters are checked for type and range but not for sign, so a negative one is read back
    // unchanged.
    EXPECT_EQ(decode(R"({"successfulDeployments": -3})").successfulDeployments, -3);
    // Null means absent here, and absent fields take their defaults, which is also why the short
    // objects in this test decode at all.
    EXPECT_EQ(decode(R"({"unlocked": null, "deployedProfiles": null})"), BadgeProgress{});

    // One bad field refuses the whole document instead of leaving a half-filled value. Flags must
    // be real booleans, and a counter must fit its integer type. Malformed text raises the same
    // exception type, so callers have one to catch.
    const std::vector<std::pair<std::string, QByteArray>> refused{
        {"huge counter", R"({"successfulDeployments": 1e300})"},
        {"flag as 0", R"({"hasReviewedPlan": 0})"},
        {"profile as number", R"({"deployedProfiles": [7]})"},
        {"profile as x", R"({"deployedProfiles": ["x"]})"},
        {"null document", "null"},
        {"ten megabytes of text", QByteArray(10 * 1024 * 1024, 'x')},
    };
    for (const auto& [name, json] : refused)
        EXPECT_THROW(decode(json), JsonDecodingError) << name;

    // Ten megabytes of valid JSON are a value like another.
    QByteArray large = R"({"unlocked": {)";
    // Entries take about 34 bytes, which makes some 10.8 million in all, above the 10,485,760
    // asserted below. They end in a comma, so the closing line has to bring one last entry.
    for (int i = 0; i < 320000; ++i)
        large += "\"slug-" + QByteArray::number(i) + "-abcdefghijklmnop\": 1,";
    large += R"("ultime": 2}})";
    ASSERT_GT(large.size(), 10 * 1024 * 1024);
    // The unknown slugs neither fail the decoding nor count; only "ultime" does.
    EXPECT_EQ(decode(large).unlockedCount(), 1);
}

TEST(BadgeProgressFormTest, UuidsReadInEitherCaseAndAreWrittenUpper) {
    // `QUuid` writes lower case with braces by default, so the upper-case form without braces
    // needs a conversion in `toJson`. Reading accepts lower case as well.
    const auto progress = BadgeProgress::fromJson(JsonReader::parseObject(
        R"({"deployedProfiles": ["6f1c3a52-8b0e-4d7a-9c21-0a4e5b6c7d8e"]})", QStringLiteral("s")));
    const QJsonArray written =
        progress.toJson().value(QStringLiteral("deployedProfiles")).toArray();
    EXPECT_EQ(written, QJsonArray{QStringLiteral("6F1C3A52-8B0E-4D7A-9C21-0A4E5B6C7D8E")});
}

} // namespace
} // namespace vistrel
