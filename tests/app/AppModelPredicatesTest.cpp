/*
 * Checks the yes or no questions the model answers for the screens, such as whether it can
 * analyse, transfer or has unsaved changes, together with the setters that depend on the same
 * conditions. Most tests start from Ready, a model where analysis is allowed, then change one
 * thing and look at the answer. AppModelTestAccess puts the state in place directly, while the
 * public setters are called where their own refusals or side effects are the subject. Several
 * tests are tables whose rows each get a new model, so a row cannot influence the next.
 */
#include "app/AppModelFixture.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::completeProfile;
using testing::ModelServices;

// A model editing a saved, selected, complete profile over a trusted connection.
struct Ready {
    // Must stay above the model: members are initialised in declaration order, so makeModel needs
    // the fakes to exist, and in the reverse order of destruction the model goes first.
    ModelServices fakes;
    std::unique_ptr<AppModel> model = fakes.makeModel();
    SyncProfile profile = completeProfile(QStringLiteral("Site"));

    // The same profile is stored in the saved list, as the selection and as the profile being
    // edited. The three have to agree for canAnalyze to answer yes, and tests break the agreement
    // by replacing just one of them.
    Ready() {
        AppModelTestAccess(*model).setProfiles({profile});
        AppModelTestAccess(*model).setSelectedProfileID(profile.id);
        AppModelTestAccess(*model).setProfile(profile);
        AppModelTestAccess(*model).setConnectionState(ConnectionState::Kind::trusted);
    }
};

// Builds one entry of a transfer plan. Without a fourth argument the entry has no remote conflict,
// which is what lets it count as transferable when it is selected.
SyncChange change(const char* path, ChangeAction action, bool selected,
                  std::optional<RemoteConflict> conflict = std::nullopt) {
    SyncChange c;
    c.relativePath = QString::fromUtf8(path);
    c.action = action;
    c.isSelected = selected;
    c.remoteConflict = conflict;
    return c;
}

// Starts from a model that can analyse and spoils a single condition per row. Since the untouched
// model answers yes, a no can only come from that row's change.
TEST(AppModelPredicatesTest, CanAnalyzeNeedsEveryCondition) {
    struct Case {
        const char* name;
        std::function<void(Ready&)> spoil;
    };
    const std::vector<Case> cases{
        {"preparing files",
         [](Ready& r) { AppModelTestAccess(*r.model).setIsPreparingAppFiles(true); }},
        {"unsaved profile", [](Ready& r) { AppModelTestAccess(*r.model).setProfiles({}); }},
        {"other selection",
         [](Ready& r) { AppModelTestAccess(*r.model).setSelectedProfileID(QUuid::createUuid()); }},
        {"incomplete",
         [](Ready& r) {
             // This is a copy, so clearing the host changes nothing until it is set back, and then
             // only the edited profile becomes incomplete; the saved list keeps its complete one.
             auto p = r.model->profile();
             p.host.clear();
             AppModelTestAccess(*r.model).setProfile(p);
         }},
        {"no source",
         [](Ready& r) {
             auto p = r.model->profile();
             p.sourceBookmark.reset();
             AppModelTestAccess(*r.model).setProfile(p);
         }},
        {"disconnected",
         [](Ready& r) {
             AppModelTestAccess(*r.model).setConnectionState(ConnectionState::Kind::disconnected);
         }},
        {"host key",
         [](Ready& r) {
             AppModelTestAccess(*r.model).setConnectionState(
                 ConnectionState::needsHostKeyApproval(QStringLiteral("SHA256:x")));
         }},
        {"busy",
         [](Ready& r) { AppModelTestAccess(*r.model).setPhase(AppPhase::Kind::analyzing); }},
        {"terminating", [](Ready& r) { AppModelTestAccess(*r.model).setIsTerminating(true); }},
        {"clearing history",
         [](Ready& r) { AppModelTestAccess(*r.model).setIsClearingHistory(true); }},
    };
    // Without this check the rows below would all pass on a model that could never analyse. A new
    // condition in canAnalyze must therefore also be met by Ready.
    EXPECT_TRUE(Ready().model->canAnalyze());
    for (const auto& c : cases) {
        Ready ready;
        c.spoil(ready);
        EXPECT_FALSE(ready.model->canAnalyze()) << c.name;
    }
}

// A transfer needs a suitable phase, at least one selected change that has work to do, and no
// selected conflict. Identical and protected entries do not count as work, even when selected.
TEST(AppModelPredicatesTest, CanTransferTable) {
    struct Case {
        const char* name;
        AppPhase::Kind phase;
        std::vector<SyncChange> changes;
        bool expected;
    };
    const auto add = change("a.html", ChangeAction::add, true);
    // The last two rows differ in whether the conflicting entry b is selected: selected, it blocks
    // a.html as well; left out, it is ignored and a.html may go.
    const std::vector<Case> cases{
        {"awaiting with a pending change", AppPhase::Kind::awaitingConfirmation, {add}, true},
        {"retry after partial failure", AppPhase::Kind::partialFailure, {add}, true},
        {"ready", AppPhase::Kind::ready, {add}, false},
        {"only identical and protected",
         AppPhase::Kind::awaitingConfirmation,
         {change("a", ChangeAction::identical, true), change("b", ChangeAction::protected_, true)},
         false},
        {"pending change not selected",
         AppPhase::Kind::awaitingConfirmation,
         {change("a", ChangeAction::modify, false)},
         false},
        {"one selected conflict blocks the rest",
         AppPhase::Kind::awaitingConfirmation,
         {add, change("b", ChangeAction::modify, true, RemoteConflict::modifiedSinceLastTransfer)},
         false},
        {"a conflict left unselected does not block",
         AppPhase::Kind::awaitingConfirmation,
         {add, change("b", ChangeAction::modify, false, RemoteConflict::deletedSinceLastTransfer)},
         true},
    };
    for (const auto& c : cases) {
        Ready ready;
        AppModelTestAccess(*ready.model).setPhase(c.phase);
        AppModelTestAccess(*ready.model).setChanges(c.changes);
        EXPECT_EQ(ready.model->canTransfer(), c.expected) << c.name;
    }
    // Same phase and plan as the first row, which gave yes, so the termination flag alone turns
    // the answer to no.
    Ready terminating;
    AppModelTestAccess(*terminating.model).setPhase(AppPhase::Kind::awaitingConfirmation);
    AppModelTestAccess(*terminating.model).setChanges({add});
    AppModelTestAccess(*terminating.model).setIsTerminating(true);
    EXPECT_FALSE(terminating.model->canTransfer());
}

// The paths are given as c, b, a so that a result sorted by name would be noticed. Only b has no
// conflict and drops out; c stays although it is not selected, so the selection plays no part in
// this list.
TEST(AppModelPredicatesTest, ConflictingChangesKeepPlanOrder) {
    Ready ready;
    AppModelTestAccess(*ready.model)
        .setChanges(
            {change("c", ChangeAction::modify, false, RemoteConflict::modifiedSinceLastTransfer),
             change("b", ChangeAction::add, true),
             change("a", ChangeAction::delete_, true, RemoteConflict::deletedSinceLastTransfer)});
    const auto conflicting = ready.model->conflictingChanges();
    // Stops the test when the size is wrong, because the indexed reads below would go past the end
    // of a shorter list.
    ASSERT_EQ(conflicting.size(), 2u);
    EXPECT_EQ(conflicting[0].relativePath, QStringLiteral("c"));
    EXPECT_EQ(conflicting[1].relativePath, QStringLiteral("a"));
}

// Two things other than edits to a profile count as unsaved: a password waiting to be deleted, and
// a typed password for a profile that remembers its password.
TEST(AppModelPredicatesTest, UnsavedChangesCountRememberedPasswordsOnly) {
    Ready ready;
    EXPECT_FALSE(ready.model->hasUnsavedChanges());
    AppModelTestAccess(*ready.model).setPendingPasswordDeletes({QStringLiteral("profile:abc")});
    EXPECT_TRUE(ready.model->hasUnsavedChanges());

    Ready drafts;
    auto forgetful = drafts.model->profile();
    forgetful.rememberPassword = false;
    AppModelTestAccess(*drafts.model).setProfile(forgetful);
    // The second draft belongs to an identifier no profile has. It is present during the next
    // check, which expects no unsaved changes, so a draft without a profile must not count.
    AppModelTestAccess(*drafts.model)
        .setPasswordDrafts({{forgetful.id, QStringLiteral("secret")},
                            {QUuid::createUuid(), QStringLiteral("orphan")}});
    // The edited profile decides, not the saved copy that still remembers.
    EXPECT_FALSE(drafts.model->hasUnsavedChanges());
    // Only this flag changes while the drafts stay as they are, so the answer turns to yes because
    // of the draft kept for the edited profile.
    forgetful.rememberPassword = true;
    AppModelTestAccess(*drafts.model).setProfile(forgetful);
    EXPECT_TRUE(drafts.model->hasUnsavedChanges());
}

// Combined mode can be switched off in two places, the model's own setting and the profile, and
// either one is enough. The test turns off each in turn while the other stays on.
TEST(AppModelPredicatesTest, CombinedTransferAndConfirmation) {
    Ready ready;
    EXPECT_TRUE(ready.model->isCombinedTransferEnabled());
    AppModelTestAccess(*ready.model).setCombinedTransferEnabled(false);
    EXPECT_FALSE(ready.model->isCombinedTransferEnabled());

    // Both profile fields are changed through the test access, since the public setter for
    // combined mode would also restore the confirmation and the state to start from could not be
    // reached that way.
    auto p = ready.model->profile();
    p.combinedTransferEnabled = false;
    p.confirmAutoTransfer = false;
    AppModelTestAccess(*ready.model).setProfile(p);
    AppModelTestAccess(*ready.model).setCombinedTransferEnabled(true);
    EXPECT_FALSE(ready.model->isCombinedTransferEnabled());
    EXPECT_TRUE(ready.model->transfersWithoutConfirmation());

    // Switching combined mode either way brings back the confirmation.
    ready.model->setCombinedTransfer(true);
    EXPECT_TRUE(ready.model->profile().combinedTransferEnabled.value());
    EXPECT_TRUE(ready.model->profile().confirmAutoTransfer);
    EXPECT_FALSE(ready.model->transfersWithoutConfirmation());
    // The change reaches the saved list.
    EXPECT_TRUE(ready.model->profiles().front().combinedTransferEnabled.value());

    // Ignored while combined mode is on: confirmAutoTransfer stays true. After combined mode is
    // switched off, the same call is accepted and the field becomes false.
    ready.model->setTransfersWithoutConfirmation(true);
    EXPECT_TRUE(ready.model->profile().confirmAutoTransfer);
    ready.model->setCombinedTransfer(false);
    ready.model->setTransfersWithoutConfirmation(true);
    EXPECT_FALSE(ready.model->profile().confirmAutoTransfer);
}

// Covers two reasons for ignoring a setting: a transfer in progress, and an edited profile that is
// not in the saved list. A refused call gives no error; the former value simply stays.
TEST(AppModelPredicatesTest, ProfileSettingsAreRefusedWhenTheyCannotApply) {
    Ready busy;
    AppModelTestAccess(*busy.model).setPhase(AppPhase::Kind::transferring);
    busy.model->setCombinedTransfer(false);
    // The value asked for must differ from the initial policy, which is local, or an accepted
    // change could not be told from a refused one.
    busy.model->setAutoRemoteConflictPolicy(AutoRemoteConflictPolicy::ask);
    EXPECT_TRUE(busy.model->isCombinedTransferEnabled());
    EXPECT_EQ(busy.model->autoRemoteConflictPolicy(), AutoRemoteConflictPolicy::local);

    ModelServices fakes;
    // Made without Ready, so the test saves and selects no profile before asking for the new
    // policy.
    auto unsaved = fakes.makeModel();
    unsaved->setAutoRemoteConflictPolicy(AutoRemoteConflictPolicy::remote);
    EXPECT_EQ(unsaved->autoRemoteConflictPolicy(), AutoRemoteConflictPolicy::local);
}

// A plan is worked out under a given conflict policy, so changing the policy empties the list and
// returns the phase from awaitingConfirmation to ready. The user then has to analyse again before
// anything can be transferred.
TEST(AppModelPredicatesTest, ConflictPolicyChangeDiscardsThePlan) {
    Ready ready;
    AppModelTestAccess(*ready.model).setPhase(AppPhase::Kind::awaitingConfirmation);
    AppModelTestAccess(*ready.model).setChanges({change("a", ChangeAction::add, true)});
    ready.model->setAutoRemoteConflictPolicy(AutoRemoteConflictPolicy::ask);
    EXPECT_EQ(ready.model->autoRemoteConflictPolicy(), AutoRemoteConflictPolicy::ask);
    EXPECT_TRUE(ready.model->changes().empty());
    EXPECT_EQ(ready.model->phase(), AppPhase(AppPhase::Kind::ready));
    // The text is compared exactly, typographic apostrophe included, so rewording it in the model
    // means changing it here too.
    EXPECT_EQ(ready.model->statusDetail(),
              QStringLiteral("Protection modifiée. Relancez l’analyse avant tout transfert."));
}

// Suspensions may be stored while the feature is off, but the policy leaves them out. Turning the
// feature on brings the stored rule back without setting it again, so the filter works when the
// policy is read, not when the suspension is stored.
TEST(AppModelPredicatesTest, ProtectionPolicyTakesSuspensionsOnlyWhenEnabled) {
    Ready ready;
    AppModelTestAccess(*ready.model)
        .setTemporarilySuspendedRuleIDs({QStringLiteral("custom.uploads")});
    AppModelTestAccess(*ready.model).setTemporarilyUnlocked({ProtectedArea::sessions});
    EXPECT_TRUE(ready.model->protectionPolicy().temporarilySuspendedRuleIDs().isEmpty());
    EXPECT_TRUE(ready.model->protectionPolicy().temporarilyUnlocked().empty());
    AppModelTestAccess(*ready.model).setSessionSuspensionEnabled(true);
    EXPECT_EQ(ready.model->protectionPolicy().temporarilySuspendedRuleIDs(),
              QSet<QString>{QStringLiteral("custom.uploads")});
}

TEST(AppModelPredicatesTest, NewerAvailableUpdateTable) {
    struct Case {
        const char* recorded;
        const char* running;
        std::optional<QString> expected;
    };
    // Text that is not a plain version yields no update: a suffix, an empty part, a trailing dot,
    // five parts or seven digits. Four parts and six digits are still accepted. An unreadable
    // running version also gives none, and an accepted version comes back as recorded, so 02.0
    // keeps its leading zero.
    const std::vector<Case> cases{
        {"2.10", "2.9", QStringLiteral("2.10")},
        {"2.1", "2.1.0", std::nullopt},
        {"2.0", "2.1", std::nullopt},
        {"2.1-beta", "1.0", std::nullopt},
        {"2..1", "1.0", std::nullopt},
        {"2.1.", "1.0", std::nullopt},
        {"1.1.1.1.1", "1.0", std::nullopt},
        {"1234567", "1.0", std::nullopt},
        {"3.0", "x", std::nullopt},
        {"02.0", "1.9", QStringLiteral("02.0")},
        {"1.0.0.1", "1", QStringLiteral("1.0.0.1")},
        {"999999", "1", QStringLiteral("999999")},
    };
    for (const auto& c : cases) {
        ModelServices fakes;
        // Both versions are put in place before makeModel is called, so they are there whether the
        // model reads them at construction or later.
        fakes.services.runningVersion = QString::fromLatin1(c.running);
        fakes.settings->setValue(settingsKeys::availableUpdate, QString::fromLatin1(c.recorded));
        EXPECT_EQ(fakes.makeModel()->updates().newerAvailableUpdate(), c.expected) << c.recorded;
    }
    ModelServices none;
    EXPECT_FALSE(none.makeModel()->updates().newerAvailableUpdate());
}

// When the model is idle, the hint is rewritten in the new language from the current profile and
// connection. During a transfer the status text describes the work in progress and must be left
// alone.
TEST(AppModelPredicatesTest, LanguageChangeRewritesTheHintOnlyWhenIdle) {
    Ready ready;
    // Ready leaves the connection trusted, but the hint expected below asks the user to test it,
    // so the connection is first taken back.
    AppModelTestAccess(*ready.model).setConnectionState(ConnectionState::Kind::disconnected);
    AppModelTestAccess(*ready.model).setAppLanguage(AppLanguage::english);
    EXPECT_EQ(ready.model->statusDetail(),
              QStringLiteral("Profile “Site” selected. Test the connection."));
    // With a local profile there is no server to test, so the hint asks for the target folder
    // instead. The protocol is changed before the language, because the new hint has to reflect
    // it.
    auto local = ready.model->profile();
    local.connectionProtocol = RemoteProtocol::local;
    AppModelTestAccess(*ready.model).setProfile(local);
    AppModelTestAccess(*ready.model).setAppLanguage(AppLanguage::french);
    EXPECT_EQ(ready.model->statusDetail(),
              QStringLiteral("Choisissez le dossier local cible dans Profils › Dossiers."));

    Ready running;
    AppModelTestAccess(*running.model).setPhase(AppPhase::Kind::transferring);
    AppModelTestAccess(*running.model).setStatusDetail(QStringLiteral("Transfert…"));
    AppModelTestAccess(*running.model).setAppLanguage(AppLanguage::english);
    EXPECT_EQ(running.model->statusDetail(), QStringLiteral("Transfert…"));
    // Only the status text is held back while the model is busy; the chosen language itself is
    // still written to the settings.
    EXPECT_EQ(running.fakes.settings->string(settingsKeys::appLanguage), QStringLiteral("english"));
}

} // namespace
} // namespace vistrel
