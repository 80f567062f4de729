/*
 * Checks the protections that last for one session: rules added for it, locks and unlocks on
 * single paths, suspended profile rules, and the listing of destination folders. The tests go
 * through `model->rules()`, mostly after planting state with `AppModelTestAccess`, then compare
 * the lists, the policy's answer for a path and whether the plan was dropped. A change of
 * protection must clear the plan and a refused or empty one must leave it, so `givePlan()` has to
 * come between an expected clearing and the next check that the plan stays. The listing tests swap
 * in a transport that shares its `Calls` record with the test.
 */
#include "app/ManualDeploymentModel.h"
#include "app/RulesTestFixture.h"
#include "app/SessionProtectionAccessError.h"
#include "core/RelativePath.h"
#include "support/EventLoopTurn.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace vistrel {
namespace {

using testing::customRule;
using testing::ModelServices;
using testing::RulesModel;

// The failure of an operation that the listing tests must not reach. It is a coroutine, so the
// exception is kept in the returned task and comes out where the caller awaits it, not at the
// call.
template <class T>
QCoro::Task<T> unserved() {
    throw std::logic_error("not served by this transport");
    // Not reached, but this `co_return` is what makes the function a coroutine. Without it the
    // throw would leave the call itself, before any task existed.
    co_return T{};
}

// A destination that only lists folders; `duringListing` runs while a listing is under way.
class ListingTransport final : public DestinationTransport {
public:
    // Shared by the test and the transports made for it: the test fills in the answer and the hook
    // beforehand and reads the recorded listings afterwards, when the transport may already be
    // gone.
    struct Calls {
        std::vector<std::pair<QString, QString>> listings; // password, path
        // The answer to any listing, whatever folder was asked for.
        std::vector<FileSnapshot> entries;
        // May be empty. Otherwise it runs once the listing is recorded and before its result is
        // returned, which is the moment to change the model under a running request.
        std::function<void()> duringListing;
    };
    // Takes a share of the record rather than a reference, so the record lives as long as the
    // longest holder.
    explicit ListingTransport(std::shared_ptr<Calls> calls)
        : m_calls(std::move(calls)) {}

    QCoro::Task<ConnectionTestResult> testConnection(ConnectionTestRequest) override {
        return unserved<ConnectionTestResult>();
    }
    QCoro::Task<SnapshotsByPath> scanDestination(ScanRequest) override {
        return unserved<SnapshotsByPath>();
    }
    // Reads the password, records the request, gives the event loop a turn, runs the hook and then
    // answers. A password that cannot be read ends the coroutine at its `co_await`, so nothing is
    // recorded for it.
    QCoro::Task<FolderListing> listDirectory(ListingRequest request) override {
        // A copy in the coroutine's own frame: after a suspension the code no longer goes through
        // `this`, so the record stays valid even if the transport is destroyed meanwhile.
        auto calls = m_calls;
        auto reading = passwordOf(request.credentials);
        const QString password = co_await reading;
        calls->listings.emplace_back(password, request.relativePath);
        // Makes the listing really wait, so the hook acts on a request that is under way and not
        // inside the caller's first step.
        co_await testing::nextEventLoopTurn();
        if (calls->duringListing)
            calls->duringListing();
        co_return FolderListing{calls->entries, {}};
    }
    QCoro::Task<TransferOutcome> applyChanges(TransferRequest) override {
        return unserved<TransferOutcome>();
    }
    QCoro::Task<HousekeepingOutcome> normalizeNames(HousekeepingRequest) override {
        return unserved<HousekeepingOutcome>();
    }
    QCoro::Task<HousekeepingOutcome> removeInterruptedUploads(HousekeepingRequest) override {
        return unserved<HousekeepingOutcome>();
    }
    // Not a coroutine, as its body awaits and returns nothing: unlike the other refusals, this one
    // throws at the call itself.
    QCoro::Task<void> runWithManualAccess(ManualAccessRequest) override {
        throw std::logic_error("not served by this transport");
    }

private:
    std::shared_ptr<Calls> m_calls;
};

// A snapshot with just the path and kind set; the other fields keep their defaults. The kind
// matters to the lock tests, where folders cover their contents and symbolic links are fixed.
FileSnapshot item(const QString& path, SnapshotKind kind = SnapshotKind::regularFile) {
    FileSnapshot snapshot;
    snapshot.relativePath = path;
    snapshot.kind = kind;
    return snapshot;
}

// Builds a lock or an unlock, depending on the last argument: `lock("www", true, false)` is the
// folder `www` opened for changes, with `true` at the end it is protected.
SessionPathProtectionOverride lock(const QString& path, bool isDirectory, bool isProtected) {
    return SessionPathProtectionOverride{path, isDirectory, isProtected};
}

// The one text expected for both limits, 500 session rules and 500 path overrides.
const QString tooManyText = QStringLiteral("Un profil peut contenir au maximum 500 protections.");

// Walks through the states: off, waiting for an answer, on. Only a confirmation that answers a
// waiting request switches suspensions on.
TEST(AppModelSessionSuspensionTest, SuspensionsNeedAConfirmation) {
    RulesModel r;
    r.model->rules().requestSessionSuspension(true);
    EXPECT_TRUE(r.model->rules().sessionSuspensionConfirmationPending());
    EXPECT_FALSE(r.model->rules().sessionSuspensionEnabled());
    // Asking twice is harmless: the request keeps waiting and is not taken for its own
    // confirmation.
    r.model->rules().requestSessionSuspension(true);
    EXPECT_TRUE(r.model->rules().sessionSuspensionConfirmationPending());
    // Leaving the confirmation unanswered changes no protection, so the plan stays.
    r.model->rules().requestSessionSuspension(false);
    EXPECT_FALSE(r.model->rules().sessionSuspensionConfirmationPending());
    EXPECT_FALSE(r.planCleared());

    // The request was withdrawn just above, so a late confirmation finds nothing to confirm and
    // must not switch suspensions on.
    r.model->rules().confirmSessionSuspension();
    EXPECT_FALSE(r.model->rules().sessionSuspensionEnabled());
    r.model->rules().requestSessionSuspension(true);
    r.model->rules().confirmSessionSuspension();
    EXPECT_TRUE(r.model->rules().sessionSuspensionEnabled());
    EXPECT_FALSE(r.model->rules().sessionSuspensionConfirmationPending());
    // Switching suspensions on drops the plan although no rule has been suspended yet.
    EXPECT_TRUE(r.planCleared());

    r.givePlan();
    // Already on, so there is nothing to confirm and no change: no question is asked and the plan
    // given just before stays.
    r.model->rules().requestSessionSuspension(true);
    EXPECT_FALSE(r.model->rules().sessionSuspensionConfirmationPending());
    EXPECT_FALSE(r.planCleared());
    // Switching enabled suspensions off clears the plan even with nothing suspended.
    r.model->rules().requestSessionSuspension(false);
    EXPECT_FALSE(r.model->rules().sessionSuspensionEnabled());
    EXPECT_TRUE(r.planCleared());

    // The confirmation's "Annuler" drops the request even once an operation has started.
    r.model->rules().requestSessionSuspension(true);
    r.givePlan();
    // Set after the request, because the point is a confirmation still open when the model becomes
    // busy. Cancelling must work in that phase too, or the question could not be dismissed.
    AppModelTestAccess(*r.model).setPhase(AppPhase::Kind::analyzing);
    r.model->rules().cancelSessionSuspensionConfirmation();
    EXPECT_FALSE(r.model->rules().sessionSuspensionConfirmationPending());
    EXPECT_FALSE(r.model->rules().sessionSuspensionEnabled());
}

// Suspending takes two steps: the session must allow suspensions first, then single rules are
// suspended by their id. An id that may not be suspended is ignored and leaves the set as it was.
TEST(AppModelSessionSuspensionTest, OnlyEnabledProfileRulesAndHtaccessCanBeSuspended) {
    RulesModel r;
    r.model->saveProtectionRule(customRule(QStringLiteral("custom.on"), QStringLiteral("a.txt")));
    r.model->saveProtectionRule(customRule(QStringLiteral("custom.off"), QStringLiteral("b.txt")));
    r.model->setProtectionRuleEnabled(QStringLiteral("custom.off"), false);
    // Not yet enabled for the session.
    r.model->rules().setRuleSuspended(QStringLiteral("custom.on"), true);
    EXPECT_TRUE(r.model->rules().temporarilySuspendedRuleIDs().isEmpty());

    r.model->rules().requestSessionSuspension(true);
    r.model->rules().confirmSessionSuspension();
    // Allowing suspensions lifts nothing by itself: `.htaccess` stays protected until its own rule
    // is suspended below.
    EXPECT_FALSE(r.model->protectionPolicy().allowsChange(QStringLiteral(".htaccess")));
    // A built-in rule other than the `.htaccess` one, a profile rule that is switched off, and an
    // id with the prefix of session rules.
    for (const char* refused : {"builtin.logs", "custom.off", "session:x"})
        r.model->rules().setRuleSuspended(QString::fromUtf8(refused), true);
    EXPECT_TRUE(r.model->rules().temporarilySuspendedRuleIDs().isEmpty());

    r.givePlan();
    r.model->rules().setRuleSuspended(QStringLiteral("builtin.htaccess"), true);
    r.model->rules().setRuleSuspended(QStringLiteral("custom.on"), true);
    EXPECT_EQ(r.model->rules().temporarilySuspendedRuleIDs(),
              (QSet<QString>{QStringLiteral("builtin.htaccess"), QStringLiteral("custom.on")}));
    EXPECT_TRUE(r.model->protectionPolicy().allowsChange(QStringLiteral(".htaccess")));
    EXPECT_TRUE(r.planCleared());

    r.givePlan();
    // Already suspended, so the set does not change and the plan stays, whereas the opposite call
    // below shrinks the set from two to one and clears it.
    r.model->rules().setRuleSuspended(QStringLiteral("custom.on"), true);
    EXPECT_FALSE(r.planCleared());
    r.model->rules().setRuleSuspended(QStringLiteral("custom.on"), false);
    EXPECT_EQ(r.model->rules().temporarilySuspendedRuleIDs().size(), 1);
    EXPECT_TRUE(r.planCleared());
}

// A session rule is identified by its path, compared without regard to case, together with its
// kind. Adding the same pair again does nothing.
TEST(AppModelSessionRulesTest, OneRulePerPathAndKind) {
    RulesModel r;
    r.model->rules().addSessionProtectionRule(QStringLiteral("www/config.php"), false);
    ASSERT_EQ(r.model->rules().sessionProtectionRules().size(), 1u);
    const ProtectionRule& rule = r.model->rules().sessionProtectionRules().front();
    EXPECT_TRUE(rule.id.startsWith(QStringLiteral("session:")));
    // The name is the last part of the path, while the pattern keeps the whole of it:
    // `www/config.php` gives the name `config.php`.
    EXPECT_EQ(rule.name, QStringLiteral("config.php"));
    EXPECT_EQ(rule.kind, ProtectionRuleKind::exactFile);
    EXPECT_EQ(rule.category, ProtectionCategory::siteData);
    EXPECT_EQ(rule.pattern, QStringLiteral("www/config.php"));
    EXPECT_TRUE(r.planCleared());
    EXPECT_FALSE(r.model->protectionPolicy().allowsChange(QStringLiteral("www/config.php")));
    // The session rule is not part of the saved profile.
    EXPECT_FALSE(r.model->configurationNeedsSaving());

    r.givePlan();
    // Differs from the first rule in case only, so it counts as the same file: still one rule, and
    // the plan stays.
    r.model->rules().addSessionProtectionRule(QStringLiteral("WWW/Config.php"), false);
    EXPECT_EQ(r.model->rules().sessionProtectionRules().size(), 1u);
    EXPECT_FALSE(r.planCleared());
    // The same path as a folder is another kind, so it becomes a second rule, added at the end.
    r.model->rules().addSessionProtectionRule(QStringLiteral("www/config.php"), true);
    EXPECT_EQ(r.model->rules().sessionProtectionRules().size(), 2u);
    EXPECT_EQ(r.model->rules().sessionProtectionRules().back().kind,
              ProtectionRuleKind::directoryPath);
}

// A path override wins over a rule, so a rule below an unlocked folder would have no effect alone.
// Adding it therefore also adds a lock at the rule's own path, and both go together.
TEST(AppModelSessionRulesTest, ARuleInsideAnUnlockedFolderTakesEffect) {
    RulesModel r;
    AppModelTestAccess(*r.model).setSessionPathProtectionOverrides(
        {lock(QStringLiteral("www"), true, false)});
    // The starting point: the unlock of `www` reaches down to `www/uploads`, which the new rule
    // has to overcome.
    ASSERT_TRUE(r.model->protectionPolicy().allowsChange(QStringLiteral("www/uploads")));
    r.model->rules().addSessionProtectionRule(QStringLiteral("www/uploads"), true);
    EXPECT_EQ(r.model->rules().sessionPathProtectionOverrides(),
              (std::vector{lock(QStringLiteral("www"), true, false),
                           lock(QStringLiteral("www/uploads"), true, true)}));
    // The override nearest to the path decides: `www/uploads/a.jpg` falls under the inner lock,
    // while `www/index.html` still falls under the unlock of `www`.
    EXPECT_FALSE(r.model->protectionPolicy().allowsChange(QStringLiteral("www/uploads/a.jpg")));
    EXPECT_TRUE(r.model->protectionPolicy().allowsChange(QStringLiteral("www/index.html")));

    // Removing the rule removes the lock that came with it.
    r.model->rules().removeSessionProtectionRule(
        r.model->rules().sessionProtectionRules().front().id);
    EXPECT_TRUE(r.model->rules().sessionProtectionRules().empty());
    EXPECT_EQ(r.model->rules().sessionPathProtectionOverrides(),
              std::vector{lock(QStringLiteral("www"), true, false)});
}

// The browser shows each refusal in its sheet: the model answers it and leaves the main
// window's error alone, so a sheet never closes as if the path were protected.
TEST(AppModelSessionRulesTest, RefusalsAreAnsweredAndChangeNothing) {
    RulesModel r;
    // Built by hand for its validation text alone; it is not given to the model. The model must
    // answer a bad path with the text the rule itself gives.
    const ProtectionRule invalid{QStringLiteral("session:x"),
                                 QStringLiteral("x"),
                                 ProtectionCategory::siteData,
                                 ProtectionRuleKind::exactFile,
                                 QStringLiteral("../etc"),
                                 true,
                                 std::nullopt};
    // Needed for the next comparison to mean something: if this were empty, a model that accepted
    // the path and answered nothing would compare equal.
    ASSERT_TRUE(invalid.validationMessage());
    EXPECT_EQ(r.model->rules().addSessionProtectionRule(QStringLiteral("../etc"), false),
              invalid.validationMessage());
    // A server's name that no rule may hold.
    EXPECT_EQ(r.model->rules().addSessionProtectionRule(QStringLiteral("a*b.txt"), false),
              QStringLiteral("Saisissez un chemin ou un nom sans caractère générique (* ou ?)."));
    EXPECT_TRUE(r.model->rules().sessionProtectionRules().empty());

    std::vector<ProtectionRule> full;
    for (int i = 0; i < 500; ++i)
        full.push_back(
            customRule(QStringLiteral("session:%1").arg(i), QStringLiteral("f%1").arg(i)));
    // Planted directly, `f0` to `f499`, which fills the list exactly. The next rule would be
    // number 501.
    AppModelTestAccess(*r.model).setSessionProtectionRules(full);
    EXPECT_EQ(r.model->rules().addSessionProtectionRule(QStringLiteral("new.txt"), false),
              tooManyText);
    EXPECT_EQ(r.model->rules().sessionProtectionRules().size(), 500u);
    EXPECT_FALSE(r.planCleared());

    // 500 overrides: a lock needed by a new rule no longer fits.
    AppModelTestAccess(*r.model).setSessionProtectionRules({});
    // `www` unlocked plus `o1` to `o499` makes 500 overrides. A rule at `www/a` needs a lock of
    // its own to get past the unlock, and that would be override 501.
    std::vector<SessionPathProtectionOverride> overrides{lock(QStringLiteral("www"), true, false)};
    for (int i = 1; i < 500; ++i)
        overrides.push_back(lock(QStringLiteral("o%1").arg(i), false, true));
    AppModelTestAccess(*r.model).setSessionPathProtectionOverrides(overrides);
    EXPECT_EQ(r.model->rules().addSessionProtectionRule(QStringLiteral("www/a"), false),
              tooManyText);
    // The rule list has room here, yet the rule must not be kept without its lock: it would be
    // shown but protect nothing. Either both are stored or neither.
    EXPECT_TRUE(r.model->rules().sessionProtectionRules().empty());
    EXPECT_EQ(r.model->rules().sessionPathProtectionOverrides(), overrides);

    // Busy, without a saved profile or quitting: said as such.
    const QString notNow = QStringLiteral(
        "Les protections de cette session ne peuvent pas être modifiées pour le moment.");
    // Ways to make the model unable to take a change. Each one is applied to a fresh model in the
    // loop, so one state cannot hide the effect of another.
    const std::vector<std::pair<const char*, std::function<void(RulesModel&)>>> spoils{
        {"analyzing",
         [](RulesModel& m) { AppModelTestAccess(*m.model).setPhase(AppPhase::Kind::analyzing); }},
        {"unsaved profile", [](RulesModel& m) { AppModelTestAccess(*m.model).setProfiles({}); }},
        {"quitting", [](RulesModel& m) { m.model->beginQuitting(); }},
    };
    for (const auto& [name, spoil] : spoils) {
        SCOPED_TRACE(name);
        RulesModel s;
        spoil(s);
        EXPECT_EQ(s.model->rules().addSessionProtectionRule(QStringLiteral("www/a"), false),
                  notNow);
        EXPECT_TRUE(s.model->rules().sessionProtectionRules().empty());
    }
    EXPECT_FALSE(r.model->errorMessage());
}

// The choice made on a folder holds for all it contains, so a toggle first drops the overrides at
// and below the folder and then adds the opposite of its present state at the end of the list.
TEST(AppModelSessionLocksTest, TogglingAFolderReplacesTheChoicesInside) {
    RulesModel r;
    r.model->saveProtectionRule(customRule(QStringLiteral("custom.www"), QStringLiteral("www"),
                                           ProtectionRuleKind::directoryPath));
    // Two choices inside `www`, and `wwwx`, which merely begins with the same letters. Paths must
    // be compared by whole parts, or toggling `www` would drop the choice for `wwwx` as well.
    AppModelTestAccess(*r.model).setSessionPathProtectionOverrides(
        {lock(QStringLiteral("www/a"), false, false), lock(QStringLiteral("www/b"), true, false),
         lock(QStringLiteral("wwwx"), false, false)});
    r.givePlan();
    const FileSnapshot folder = item(QStringLiteral("www"), SnapshotKind::directory);
    // The first value says whether the item is protected, the second whether that can be changed.
    // The folder is protected by the profile rule `custom.www`, with no override of its own yet.
    EXPECT_EQ(r.model->rules().remoteProtectionState(folder),
              (RulesFeatureModel::RemoteProtectionState{true, true}));
    r.model->rules().toggleRemoteProtection(folder);
    EXPECT_EQ(r.model->rules().sessionPathProtectionOverrides(),
              (std::vector{lock(QStringLiteral("wwwx"), false, false),
                           lock(QStringLiteral("www"), true, false)}));
    EXPECT_TRUE(r.planCleared());
    EXPECT_EQ(r.model->rules().remoteProtectionState(folder),
              (RulesFeatureModel::RemoteProtectionState{false, true}));
    // The second toggle replaces the unlock with a lock and does not remove it, so the session now
    // holds a choice of its own for `www`.
    r.model->rules().toggleRemoteProtection(folder);
    EXPECT_EQ(r.model->rules().sessionPathProtectionOverrides().back(),
              lock(QStringLiteral("www"), true, true));

    // Takes the choice itself away, unlike a toggle, and again leaves `wwwx` alone.
    r.model->rules().removeSessionPathOverride(QStringLiteral("www"));
    EXPECT_EQ(r.model->rules().sessionPathProtectionOverrides(),
              std::vector{lock(QStringLiteral("wwwx"), false, false)});
}

// Some items are protected whatever the rules say. Their state is protected and not changeable,
// and toggling them must add no override and keep the plan.
TEST(AppModelSessionLocksTest, FixedItemsCannotBeToggled) {
    RulesModel r;
    // Protected, and not open to change.
    const RulesFeatureModel::RemoteProtectionState fixed{true, false};
    EXPECT_EQ(r.model->rules().remoteProtectionState(
                  item(QStringLiteral("link"), SnapshotKind::symbolicLink)),
              fixed);
    // The path climbs out of the destination's root, so it is fixed although the item is a regular
    // file.
    EXPECT_EQ(r.model->rules().remoteProtectionState(item(QStringLiteral("../up"))), fixed);
    // The program's own leftovers, wherever they lie.
    const FileSnapshot internal = item(QStringLiteral("www/page.html.vistrel-temp-1"));
    // Makes sure that the sample name really is one of the program's own, so the check below tests
    // that reason and no other.
    ASSERT_TRUE(isInternalItemPath(internal.relativePath));
    EXPECT_EQ(r.model->rules().remoteProtectionState(internal), fixed);
    r.model->rules().toggleRemoteProtection(internal);
    EXPECT_TRUE(r.model->rules().sessionPathProtectionOverrides().empty());
    // The counterpart: an ordinary file without a rule is unprotected and can be toggled.
    EXPECT_EQ(r.model->rules().remoteProtectionState(item(QStringLiteral("free.txt"))),
              (RulesFeatureModel::RemoteProtectionState{false, true}));
    r.model->rules().toggleRemoteProtection(
        item(QStringLiteral("link"), SnapshotKind::symbolicLink));
    EXPECT_TRUE(r.model->rules().sessionPathProtectionOverrides().empty());
    EXPECT_FALSE(r.planCleared());
    EXPECT_EQ(RulesFeatureModel::sessionLockHelpText(fixed, false, AppLanguage::french),
              QStringLiteral("Élément protégé : cette protection ne peut pas être modifiée."));
}

// The limit applies to the number of overrides after the change. Unlike a refused session rule,
// which is answered to the caller, a refused toggle sets the model's error message.
TEST(AppModelSessionLocksTest, ALockBeyondFiveHundredIsRefusedWithItsText) {
    RulesModel r;
    std::vector<SessionPathProtectionOverride> overrides;
    for (int i = 0; i < 500; ++i)
        overrides.push_back(lock(QStringLiteral("o%1").arg(i), false, true));
    AppModelTestAccess(*r.model).setSessionPathProtectionOverrides(overrides);
    // `free.txt` has no override yet, so its lock would be number 501.
    r.model->rules().toggleRemoteProtection(item(QStringLiteral("free.txt")));
    EXPECT_EQ(r.model->errorMessage(), tooManyText);
    EXPECT_EQ(r.model->rules().sessionPathProtectionOverrides(), overrides);
    EXPECT_FALSE(r.planCleared());

    // Toggling a listed item again replaces its own lock, so the list does not grow.
    AppModelTestAccess(*r.model).setErrorMessage(std::nullopt);
    // `o7` was locked, so the toggle turns it into an unlock. Its old entry goes before the new
    // one is added at the end: 500 less one plus one is 500, within the limit.
    r.model->rules().toggleRemoteProtection(item(QStringLiteral("o7")));
    EXPECT_FALSE(r.model->errorMessage());
    EXPECT_EQ(r.model->rules().sessionPathProtectionOverrides().size(), 500u);
    EXPECT_EQ(r.model->rules().sessionPathProtectionOverrides().back(),
              lock(QStringLiteral("o7"), false, false));
}

// Once an item is deleted, the locks at and below its path go, while unlocks stay even at the
// deleted path itself.
TEST(AppModelSessionLocksTest, DeletedItemsLoseTheirLocksButNotTheirUnlocks) {
    RulesModel r;
    // An unlock at a path deleted below, and a lock beside `www` whose name only begins like it.
    const std::vector kept{lock(QStringLiteral("docs"), true, false),
                           lock(QStringLiteral("wwwx"), false, true)};
    std::vector all = kept;
    all.push_back(lock(QStringLiteral("www"), true, true));
    all.push_back(lock(QStringLiteral("www/a/b"), false, true));
    all.push_back(lock(QStringLiteral("docs/c"), false, true));
    AppModelTestAccess(*r.model).setSessionPathProtectionOverrides(all);
    // An empty list of paths changes nothing, so the plan stays.
    r.model->rules().removeSessionLocks({});
    EXPECT_FALSE(r.planCleared());
    // `docs` is among the deleted paths, yet only the lock `docs/c` below it goes. With `www` and
    // `www/a/b` that makes three locks removed, and the order of the rest is unchanged.
    r.model->rules().removeSessionLocks({QStringLiteral("www"), QStringLiteral("docs")});
    EXPECT_EQ(r.model->rules().sessionPathProtectionOverrides(), kept);
    EXPECT_TRUE(r.planCleared());
    r.givePlan();
    // The locks for `www` went in the previous call, so nothing is left to remove and the plan
    // just given stays.
    r.model->rules().removeSessionLocks({QStringLiteral("www")});
    EXPECT_FALSE(r.planCleared());
}

// The mirror image of removing locks: here unlocks at and below the given paths go and locks stay.
// An unlock serves one transfer and must not leave the item open afterwards.
TEST(AppModelSessionLocksTest, ATransferRunEndsTheUnlocksAtAndBelowItsItemsOnly) {
    RulesModel r;
    // An unlock at, below and beside the transferred folder, and a lock at it.
    const std::vector kept{lock(QStringLiteral("wwwx"), false, false),
                           lock(QStringLiteral("www"), true, true),
                           lock(QStringLiteral("docs"), true, false)};
    std::vector all = kept;
    // Puts an unlock at the very path that also has a lock in `kept`. The removal must look at the
    // kind of override as well as the path.
    all.insert(all.begin(), lock(QStringLiteral("www"), true, false));
    all.push_back(lock(QStringLiteral("www/css/site.css"), false, false));
    AppModelTestAccess(*r.model).setSessionPathProtectionOverrides(all);
    r.model->rules().removeSessionUnlocks({});
    EXPECT_FALSE(r.planCleared());
    r.model->rules().removeSessionUnlocks({QStringLiteral("www")});
    EXPECT_EQ(r.model->rules().sessionPathProtectionOverrides(), kept);
    EXPECT_TRUE(r.planCleared());
    // Nothing more to drop: the plan stays.
    r.givePlan();
    r.model->rules().removeSessionUnlocks({QStringLiteral("www"), QStringLiteral("elsewhere")});
    EXPECT_FALSE(r.planCleared());
}

// Works out the destination paths from the request alone. The direction and the way paths are kept
// decide whether the request's paths, paths in the chosen folder or none at all are named.
TEST(AppModelSessionLocksTest, ATransferNamesWhereItsItemsStandOnTheDestination) {
    ManualTransferRequest request{QUuid::createUuid(),
                                  {QStringLiteral("css/site.css"), QStringLiteral("index.html")},
                                  ManualPaneSide::local,
                                  QStringLiteral("www"),
                                  true,
                                  testing::completeProfile(QStringLiteral("Site"))};
    using Model = ManualDeploymentModel;
    // With relative paths preserved, the paths are the request's own and the chosen folder `www`
    // is not put in front.
    EXPECT_EQ(Model::transferredDestinationPaths(request), request.paths);
    request.preserveRelativePaths = false;
    // Without them, only the last part of each path is kept and placed in the chosen folder:
    // `css/site.css` becomes `www/site.css`.
    EXPECT_EQ(Model::transferredDestinationPaths(request),
              (QStringList{QStringLiteral("www/site.css"), QStringLiteral("www/index.html")}));
    request.destinationDirectory.clear();
    // An empty folder stands for the root: the bare names come out, with no leading slash.
    EXPECT_EQ(Model::transferredDestinationPaths(request),
              (QStringList{QStringLiteral("site.css"), QStringLiteral("index.html")}));
    // A download names the server's own items; a copy into the source folder none.
    request.from = ManualPaneSide::remote;
    // Relative paths are still not preserved here, but that concerns the receiving side: for a
    // download the request's whole paths already name the items on the server.
    EXPECT_EQ(Model::transferredDestinationPaths(request), request.paths);
    request.from = ManualPaneSide::local;
    request.copiesLocally = true;
    EXPECT_TRUE(Model::transferredDestinationPaths(request).isEmpty());
}

// The reason tells the user where to look: a fixed exclusion, the profile's rules or a choice of
// this session. Session rules and session locks give the same reason.
TEST(AppModelSessionLocksTest, SkipReasonsNameWhatProtects) {
    RulesModel r;
    r.model->saveProtectionRule(
        customRule(QStringLiteral("custom.cfg"), QStringLiteral("cfg.php")));
    r.model->rules().addSessionProtectionRule(QStringLiteral("secret.txt"), false);
    AppModelTestAccess(*r.model).setSessionPathProtectionOverrides(
        {lock(QStringLiteral("locked"), true, true)});
    // The empty path has no reason to be skipped. The built-in `.htaccess` rule counts as the
    // profile's, and `locked/a.txt` takes its reason from the lock on the folder above it.
    const std::vector<std::pair<const char*, std::optional<ManualSkipReason>>> cases{
        {"", std::nullopt},
        {"index.html", std::nullopt},
        {".git/config", ManualSkipReason::excluded},
        {"cfg.php", ManualSkipReason::profile},
        {".htaccess", ManualSkipReason::profile},
        {"secret.txt", ManualSkipReason::session},
        {"locked/a.txt", ManualSkipReason::session},
    };
    for (const auto& [path, reason] : cases)
        EXPECT_EQ(r.model->rules().manualSkipReason(QString::fromUtf8(path)), reason) << path;
}

// Session rules live in the running model, not in the saved profile, so neither a saved rule nor a
// reload of the configuration may drop them. Only the explicit reset does.
TEST(AppModelSessionStateTest, SessionRulesOutliveRuleChangesAndAReloadButNotAReset) {
    ModelServices fakes;
    const SyncProfile saved = testing::completeProfile(QStringLiteral("Site"));
    // The store must hold the profile before the model reloads, or the reload would find no
    // profile to select.
    testing::waitFor(fakes.services.configStore->saveConfiguration(
        ProfileConfiguration::make({saved}, saved.id, std::nullopt, false)));
    auto model = fakes.makeModel();
    AppModelTestAccess(*model).setAutomaticSavingEnabled(false);
    AppModelTestAccess(*model).setProfiles({saved});
    AppModelTestAccess(*model).setSelectedProfileID(saved.id);
    AppModelTestAccess(*model).setProfile(saved);

    model->rules().addSessionProtectionRule(QStringLiteral("uploads"), true);
    model->saveProtectionRule(customRule(QStringLiteral("custom.a"), QStringLiteral("a.txt")));
    ASSERT_EQ(model->rules().sessionProtectionRules().size(), 1u);
    vistrel::testing::waitFor(model->loadConfiguration(false));
    ASSERT_TRUE(model->hasSelectedProfile());
    ASSERT_EQ(model->rules().sessionProtectionRules().size(), 1u);
    EXPECT_EQ(model->rules().sessionProtectionRules().front().pattern, QStringLiteral("uploads"));
    // The list alone is not enough: the policy in force after the reload must include the session
    // rule too.
    EXPECT_FALSE(model->protectionPolicy().allowsChange(QStringLiteral("uploads/a.jpg")));

    AppModelTestAccess(*model).setSessionManualUploadConfirmation(false);
    AppModelTestAccess(*model).setSessionSuspensionEnabled(true);
    AppModelTestAccess(*model).setSessionPathProtectionOverrides(
        {lock(QStringLiteral("a"), false, false)});
    model->rules().resetSessionState();
    EXPECT_TRUE(model->rules().sessionProtectionRules().empty());
    EXPECT_TRUE(model->rules().sessionPathProtectionOverrides().empty());
    EXPECT_FALSE(model->rules().sessionSuspensionEnabled());
    // It was set to false before the reset and is still false after it: the reset does not turn
    // the confirmation back on.
    EXPECT_FALSE(model->rules().sessionManualUploadConfirmation());
}

// A rules model whose destination can list folders. Its constructor leaves it ready for a listing:
// profile selected, connection trusted, password entered. A test then spoils the one condition it
// is about.
struct BrowsingModel : RulesModel {
    std::shared_ptr<ListingTransport::Calls> calls = std::make_shared<ListingTransport::Calls>();

    BrowsingModel() {
        // The factory's function holds a share of the record and not `this`, so it does not depend
        // on where this object lives.
        auto shared = calls;
        auto make = [shared](const TransportSettings&) -> std::unique_ptr<DestinationTransport> {
            return std::make_unique<ListingTransport>(shared);
        };
        // The same function fills all three places, so the listing transport is used whatever the
        // profile's protocol. The factory must be in place before `makeModel()`, which builds the
        // model from these services.
        fakes.services.transportFactory =
            std::make_shared<DestinationTransportFactory>(make, make, make);
        model = fakes.makeModel();
        AppModelTestAccess(*model).setAutomaticSavingEnabled(false);
        AppModelTestAccess(*model).setProfiles({profile});
        AppModelTestAccess(*model).setSelectedProfileID(profile.id);
        AppModelTestAccess(*model).setProfile(profile);
        AppModelTestAccess(*model).setConnectionState(ConnectionState::Kind::trusted);
        // Typed, not read from a keychain. It reaches the transport through the request's
        // credentials and is recorded there with the path.
        AppModelTestAccess(*model).setPasswordInput(QStringLiteral("secret"));
        calls->entries = {item(QStringLiteral("www/a.txt")),
                          item(QStringLiteral("www/b"), SnapshotKind::directory)};
    }
};

TEST(AppModelSessionBrowserTest, ListsTheFolderWithTheStoredPassword) {
    BrowsingModel b;
    const auto listing =
        vistrel::testing::waitFor(b.model->rules().listRemoteFolder(QStringLiteral("www")));
    EXPECT_EQ(listing.entries, b.calls->entries);
    ASSERT_EQ(b.calls->listings.size(), 1u);
    EXPECT_EQ(b.calls->listings.front(),
              std::make_pair(QStringLiteral("secret"), QStringLiteral("www")));
}

// A refusal must come before any transport is asked, and its case must tell a missing connection
// from an unavailable local folder.
TEST(AppModelSessionBrowserTest, RefusesWithoutACheckedDestination) {
    BrowsingModel b;
    AppModelTestAccess(*b.model).setConnectionState(ConnectionState::Kind::disconnected);
    try {
        vistrel::testing::waitFor(b.model->rules().listRemoteFolder(QString()));
        // Reached only if the listing succeeds. Without it the test would pass when nothing is
        // thrown, as the checks stand in the handler.
        ADD_FAILURE() << "listed without a connection";
    } catch (const SessionProtectionAccessError& error) {
        EXPECT_EQ(error.errorCase(), SessionProtectionAccessError::Case::connectionRequired);
    }
    SyncProfile local = b.model->profile();
    local.connectionProtocol = RemoteProtocol::local;
    // The local destination has its folder and is trusted, so the busy phase set below is what
    // causes the refusal. It is reported as the local case, not as a missing connection.
    local.targetBookmark = QByteArray("target");
    AppModelTestAccess(*b.model).setProfile(local);
    AppModelTestAccess(*b.model).setConnectionState(ConnectionState::Kind::trusted);
    AppModelTestAccess(*b.model).setPhase(AppPhase::Kind::analyzing);
    try {
        vistrel::testing::waitFor(b.model->rules().listRemoteFolder(QString()));
        ADD_FAILURE() << "listed while busy";
    } catch (const SessionProtectionAccessError& error) {
        EXPECT_EQ(error.errorCase(), SessionProtectionAccessError::Case::localTargetRequired);
    }
    // Covers both attempts: neither got as far as the transport.
    EXPECT_TRUE(b.calls->listings.empty());
}

// The transport answers normally in both cases. The model must notice, when the answer arrives,
// that the profile has changed since the request, and drop the listing as cancelled; otherwise one
// profile's browser could show another's files.
TEST(AppModelSessionBrowserTest, AListingForAProfileNoLongerEditedIsDiscarded) {
    BrowsingModel b;
    const SyncProfile other = testing::completeProfile(QStringLiteral("Autre"));
    // The other profile has to be among the saved ones for the hook to select it.
    AppModelTestAccess(*b.model).setProfiles({b.profile, other});
    b.calls->duringListing = [&] { b.model->selectProfile(other.id); };
    EXPECT_THROW(vistrel::testing::waitFor(b.model->rules().listRemoteFolder(QString())),
                 CancellationError);

    // An edit of the same profile during the listing discards it too.
    BrowsingModel edited;
    edited.calls->duringListing = [&] {
        SyncProfile p = edited.model->profile();
        // The id stays the same and only the root differs, so comparing ids would not be enough to
        // notice that the listing belongs to another folder.
        p.remoteRoot = QStringLiteral("/elsewhere");
        AppModelTestAccess(*edited.model).setProfile(p);
    };
    EXPECT_THROW(vistrel::testing::waitFor(edited.model->rules().listRemoteFolder(QString())),
                 CancellationError);
}

// Samples the texts across languages, for protected and unprotected items and for files and
// folders. The help text says what a click would do, so it follows from the present state.
TEST(AppModelSessionTextsTest, LockTextsInEachLanguage) {
    using State = RulesFeatureModel::RemoteProtectionState;
    // The state is protected and changeable, and the next argument says that the item is a folder,
    // hence the mention of its whole content.
    EXPECT_EQ(RulesFeatureModel::sessionLockHelpText(State{true, true}, true, AppLanguage::french),
              QStringLiteral("Dossier protégé : cliquer pour autoriser les modifications de ce "
                             "dossier et de tout son contenu pour cette session uniquement."));
    EXPECT_EQ(
        RulesFeatureModel::sessionLockHelpText(State{false, true}, false, AppLanguage::italian),
        QStringLiteral("Non protetto: fai clic per proteggere questo elemento solo per "
                       "questa sessione."));
    EXPECT_EQ(
        RulesFeatureModel::sessionLockHelpText(State{false, true}, true, AppLanguage::spanish),
        QStringLiteral("Carpeta sin protección: haz clic para proteger esta carpeta y "
                       "todo su contenido solo durante esta sesión."));
    // The first argument tells whether the destination is a local folder: false names the remote
    // pane, true the local target.
    EXPECT_EQ(RulesFeatureModel::sessionLocksTitle(false, AppLanguage::portuguese),
              QStringLiteral("Cadeados do painel remoto"));
    EXPECT_EQ(RulesFeatureModel::sessionLocksTitle(true, AppLanguage::french),
              QStringLiteral("Cadenas du dossier local cible"));
    EXPECT_EQ(RulesFeatureModel::sessionLockStateText(false, AppLanguage::french),
              QStringLiteral("Modifications autorisées pour cette session"));
    EXPECT_EQ(RulesFeatureModel::restoreProfileProtectionTitle(AppLanguage::italian),
              QStringLiteral("Ripristina la protezione del profilo"));
    // Compares the beginning only, so the rest of the explanation can be reworded without touching
    // the test.
    EXPECT_TRUE(RulesFeatureModel::sessionLocksExplanation(AppLanguage::spanish)
                    .startsWith(QStringLiteral("Estas opciones solo se aplican")));
}

} // namespace
} // namespace vistrel
