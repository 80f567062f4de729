/*
 * Tests how the application model checks for a newer version: what a check stores, which notice it
 * leaves, and when one starts at all. A typical test builds a model over fake settings, a fake
 * clock and a fake fetch, starts a check, moves the clock past the fetch's wait, then looks at the
 * model, the store and the number of fetches. Because the fetch hangs until the clock moves, a
 * test can act in the middle of a check. A test that writes settings by hand builds the model
 * again so that it reads them.
 */
#include "app/AppModelFixture.h"
#include "app/AppSettings.h"
#include "app/UpdateCheck.h"
#include "support/WaitFor.h"

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <stdexcept>

namespace vistrel {
namespace {

using testing::ModelServices;

// In seconds, the unit addingSeconds takes.
constexpr double updateCheckHour = 3600;

void settleUpdates() {
    // Several passes, because work resumed in one can queue more for the next; a single pass could
    // leave a check half finished.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Every stored key and value, to see that a check changed nothing.
std::map<QString, std::optional<SettingValue>> storedValues(const SettingsStore& store) {
    // A sorted map, so two snapshots compare equal whatever order the store lists its keys in, and
    // differ when a key is added, removed or changed.
    std::map<QString, std::optional<SettingValue>> values;
    for (const QString& key : store.keys())
        values[key] = store.value(key);
    return values;
}

// A model running 1.2.0 whose fetch answers `published`, or fails, only once the fake clock
// has moved a minute on: a check stays under way until the test says.
struct UpdateModel {
    // Without a version the fetch still succeeds, but answers that none is published.
    explicit UpdateModel(std::optional<QString> version = std::nullopt) {
        fakes.published = std::move(version);
        fakes.services.runningVersion = QStringLiteral("1.2.0");
        fakes.services.makerSite = MakerSite::make(QStringLiteral("https://maker.test"));
        // Both fakes capture this and read opens, fetchFails and published when they run, so a
        // test may change those after the model is built. The object must therefore stay where it
        // was constructed.
        fakes.services.openExternalUrl = [this](const QUrl& url) {
            opened.push_back(url);
            return opens;
        };
        auto clock = fakes.clock;
        fakes.services.fetchPublishedVersion = [this,
                                                clock]() -> QCoro::Task<std::optional<QString>> {
            // Counted before the wait, so a test can see that a check has started while it is
            // still under way.
            ++fakes.fetches;
            auto waiting = clock->sleep(60, {});
            co_await std::move(waiting);
            if (fakes.fetchFails)
                throw std::runtime_error("offline");
            // A copy: QCoro moves from the value given to co_return, which would leave the
            // next fetch an empty version.
            co_return std::optional<QString>(fakes.published);
        };
        model = fakes.makeModel();
    }

    // Lets the running check end.
    void answer() {
        // The same 60 seconds the fetch sleeps. Times a test later takes from the clock include
        // them.
        fakes.clock->advance(60);
        settleUpdates();
    }

    ModelServices fakes;
    std::vector<QUrl> opened;
    bool opens = true;
    // Declared last and so destroyed first, while the fakes it was built on still exist.
    std::unique_ptr<AppModel> model;
};

TEST(AppModelUpdatesTest, ANewerVersionIsStoredAndAnEqualOneRemovesIt) {
    UpdateModel m(QStringLiteral("1.3.0"));
    m.model->updates().checkForUpdates(true);
    EXPECT_TRUE(m.model->updates().isCheckingForUpdates());
    m.answer();
    EXPECT_FALSE(m.model->updates().isCheckingForUpdates());
    EXPECT_EQ(m.model->updates().availableUpdate(), QStringLiteral("1.3.0"));
    EXPECT_EQ(m.fakes.settings->string(settingsKeys::availableUpdate), QStringLiteral("1.3.0"));
    EXPECT_EQ(m.model->updates().updateNotice(), UpdateNotice::available(QStringLiteral("1.3.0")));
    // The time stored is that of the answer, not of the request: the clock has moved 60 seconds
    // since the check began.
    EXPECT_EQ(m.fakes.settings->date(settingsKeys::lastUpdateCheck), m.fakes.clock->now());

    // The same version as the running one, then an older one: nothing to offer either time.
    for (const char* published : {"1.2.0", "1.0"}) {
        SCOPED_TRACE(published);
        m.fakes.published = QString::fromLatin1(published);
        m.model->updates().checkForUpdates(true);
        m.answer();
        // The first pass finds 1.3.0 still stored and has to remove it; the second starts with
        // nothing stored and must not add 1.0.
        EXPECT_FALSE(m.model->updates().availableUpdate());
        EXPECT_FALSE(m.fakes.settings->string(settingsKeys::availableUpdate));
        EXPECT_EQ(m.model->updates().updateNotice(), UpdateNotice::upToDate());
    }
}

TEST(AppModelUpdatesTest, AFailedUserCheckSaysSoAndChangesNoStoredKey) {
    UpdateModel m(QStringLiteral("1.3.0"));
    // Differs from the published 1.3.0, so a failed check that stored a version or removed this
    // one would show.
    m.fakes.settings->setValue(settingsKeys::availableUpdate, QStringLiteral("1.2.5"));
    m.fakes.settings->setValue(settingsKeys::lastUpdateCheck, Date{780000000});
    m.model = m.fakes.makeModel();
    // Taken after the model is rebuilt, so anything its construction writes is not counted against
    // the check.
    const auto before = storedValues(*m.fakes.settings);
    m.fakes.fetchFails = true;

    m.model->updates().checkForUpdates(true);
    m.answer();
    EXPECT_EQ(m.model->updates().updateNotice(), UpdateNotice::failed());
    EXPECT_EQ(m.model->updates().lastUpdateCheck(), Date{780000000});
    EXPECT_EQ(m.model->updates().availableUpdate(), QStringLiteral("1.2.5"));
    EXPECT_EQ(storedValues(*m.fakes.settings), before);
    EXPECT_FALSE(m.model->updates().isCheckingForUpdates());
}

// A build that names no site asks nobody: the user's check says the build has no address
// rather than blaming the connection, and an automatic one does nothing at all.
TEST(AppModelUpdatesTest, ABuildWithoutASiteSaysSoAndFetchesNothing) {
    UpdateModel m(QStringLiteral("1.3.0"));
    m.fakes.services.makerSite = MakerSite();
    m.model = m.fakes.makeModel();
    const auto before = storedValues(*m.fakes.settings);

    m.model->updates().checkForUpdatesIfDue(m.fakes.clock->now());
    EXPECT_FALSE(m.model->updates().isCheckingForUpdates());
    EXPECT_FALSE(m.model->updates().updateNotice());
    m.model->updates().checkForUpdates(true);
    EXPECT_FALSE(m.model->updates().isCheckingForUpdates());
    EXPECT_EQ(m.model->updates().updateNotice(), UpdateNotice::noAddress());
    EXPECT_EQ(m.fakes.fetches, 0);
    EXPECT_EQ(storedValues(*m.fakes.settings), before);
}

TEST(AppModelUpdatesTest, AFailedAutomaticCheckIsSilentAndWaitsAnHour) {
    UpdateModel m;
    m.fakes.fetchFails = true;
    const auto before = storedValues(*m.fakes.settings);
    m.model->updates().checkForUpdatesIfDue(m.fakes.clock->now());
    m.answer();
    EXPECT_EQ(m.fakes.fetches, 1);
    EXPECT_FALSE(m.model->updates().updateNotice());
    // The failed attempt is remembered by the model alone; the store shows no trace of it.
    EXPECT_EQ(storedValues(*m.fakes.settings), before);
    // The hour runs from the time given to the failed check, call it T. The answer moved the clock
    // to T + 60, so this asks at T + 60 + 3539 = T + 3599, one second too early.
    m.model->updates().checkForUpdatesIfDue(
        m.fakes.clock->now().addingSeconds(updateCheckHour - 61));
    EXPECT_EQ(m.fakes.fetches, 1);
    // Now T + 60 + 3540 = T + 3600: exactly an hour is enough.
    m.model->updates().checkForUpdatesIfDue(
        m.fakes.clock->now().addingSeconds(updateCheckHour - 60));
    EXPECT_EQ(m.fakes.fetches, 2);
    m.answer(); // no check is left suspended when the test ends
}

// The automatic check's outcome is stored silently; the user's request, kept meanwhile, then
// runs a check of its own whose outcome is told, a failure as well as a version.
TEST(AppModelUpdatesTest, AUserRequestDuringAnAutomaticCheckRunsAfterIt) {
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        UpdateModel m(QStringLiteral("1.3.0"));
        m.fakes.fetchFails = fails;
        m.model->updates().checkForUpdatesIfDue(m.fakes.clock->now());
        ASSERT_TRUE(m.model->updates().isCheckingForUpdates());
        m.model->updates().checkForUpdates(true);
        // Two presses leave one request waiting, not two, as the final count of 2 fetches shows.
        m.model->updates().checkForUpdates(true);
        EXPECT_EQ(m.fakes.fetches, 1);
        m.answer();
        EXPECT_FALSE(m.model->updates().updateNotice());
        // The kept request started its check while the first answer was being handled. That fetch
        // sleeps 60 seconds of its own, hence the second answer() below.
        EXPECT_EQ(m.fakes.fetches, 2);
        EXPECT_TRUE(m.model->updates().isCheckingForUpdates());
        m.answer();
        EXPECT_EQ(m.model->updates().updateNotice(),
                  fails ? UpdateNotice::failed()
                        : UpdateNotice::available(QStringLiteral("1.3.0")));
        EXPECT_EQ(m.fakes.fetches, 2);
        EXPECT_FALSE(m.model->updates().isCheckingForUpdates());
    }
}

// A second press during the user's own check is answered by that check.
TEST(AppModelUpdatesTest, AUserRequestDuringTheUsersCheckStartsNoOther) {
    UpdateModel m(QStringLiteral("1.3.0"));
    m.model->updates().checkForUpdates(true);
    m.model->updates().checkForUpdates(true);
    m.answer();
    EXPECT_EQ(m.model->updates().updateNotice(), UpdateNotice::available(QStringLiteral("1.3.0")));
    // No request was kept: a follow-up check would have raised this to 2 during answer().
    EXPECT_EQ(m.fakes.fetches, 1);
    EXPECT_FALSE(m.model->updates().isCheckingForUpdates());
}

TEST(AppModelUpdatesTest, FreshSettingsCheckAtStartUp) {
    UpdateModel m;
    EXPECT_TRUE(m.model->updates().automaticUpdateCheck());
    EXPECT_FALSE(m.model->updates().lastUpdateCheck());
    // Start-up finishes although the fetch is still waiting on the clock, so it does not wait for
    // the check's outcome.
    testing::waitFor(m.model->startUp());
    EXPECT_EQ(m.fakes.fetches, 1);
    m.answer();
    EXPECT_FALSE(m.model->updates().updateNotice());
    // An answer of no version counts as a success, so the time is recorded although there is
    // nothing to offer.
    EXPECT_TRUE(m.model->updates().lastUpdateCheck());
}

TEST(AppModelUpdatesTest, TurningAutomaticChecksOnStoresItAndChecksWhenDue) {
    struct Case {
        const char* name;
        // Both are seconds before now; without a value the time is left unset.
        std::optional<double> attemptAgo;
        std::optional<double> successAgo;
        bool checks;
    };
    // The first case shows that a recent attempt holds a check back even when the last success is
    // 48 hours old. The other two place the limit after a success between 2 and 25 hours.
    const std::vector<Case> cases{
        {"attempt half an hour ago", 0.5 * updateCheckHour, 48 * updateCheckHour, false},
        {"success 25 hours ago, no recent attempt", std::nullopt, 25 * updateCheckHour, true},
        {"success 2 hours ago", std::nullopt, 2 * updateCheckHour, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateModel m;
        // Fresh settings have automatic checks on, so the choice is stored as off and the model
        // rebuilt; otherwise turning it on below would be no change.
        m.fakes.settings->setValue(settingsKeys::automaticUpdateCheck, false);
        m.model = m.fakes.makeModel();
        const Date now = m.fakes.clock->now();
        if (c.attemptAgo)
            AppModelTestAccess(*m.model).setLastUpdateAttempt(now.addingSeconds(-*c.attemptAgo));
        if (c.successAgo)
            AppModelTestAccess(*m.model).setLastUpdateCheck(now.addingSeconds(-*c.successAgo));
        // Has to follow the two times above, since this call decides at once whether to check.
        AppModelTestAccess(*m.model).setAutomaticUpdateCheck(true);
        EXPECT_EQ(m.fakes.settings->boolean(settingsKeys::automaticUpdateCheck), true);
        EXPECT_EQ(m.fakes.fetches, c.checks ? 1 : 0);
        // Ends the check that the second case starts, before its model is destroyed. In the others
        // it only moves the clock.
        m.answer();
    }
    // The opposite change, from the default of on: it is stored as well, and starts nothing.
    UpdateModel off;
    AppModelTestAccess(*off.model).setAutomaticUpdateCheck(false);
    EXPECT_EQ(off.fakes.settings->boolean(settingsKeys::automaticUpdateCheck), false);
    EXPECT_EQ(off.fakes.fetches, 0);
}

TEST(AppModelUpdatesTest, OpeningTheDownloadPageClearsTheNoticeEvenWhenTheBrowserFails) {
    for (bool opens : {true, false}) {
        SCOPED_TRACE(opens);
        UpdateModel m(QStringLiteral("1.3.0"));
        m.opens = opens;
        m.model->updates().checkForUpdates(true);
        m.answer();
        ASSERT_TRUE(m.model->updates().updateNotice());
        m.model->updates().openDownloadPage();
        EXPECT_FALSE(m.model->updates().updateNotice());
        // The page is asked for once, with no second try when opening fails. This is an assertion
        // because front() on an empty vector is undefined.
        ASSERT_EQ(m.opened.size(), 1u);
        EXPECT_EQ(m.opened.front().toString(),
                  QStringLiteral("https://maker.test/#telechargement"));
    }
}

TEST(AppModelUpdatesTest, AStoredVersionAlreadyReachedIsNotOffered) {
    UpdateModel m;
    m.fakes.settings->setValue(settingsKeys::availableUpdate, QStringLiteral("1.2.0"));
    m.model = m.fakes.makeModel();
    // availableUpdate() gives the stored version as it is, while newerAvailableUpdate() also
    // weighs it against the running one, and 1.2.0 is not newer than 1.2.0. Installing the offered
    // update leaves just this state.
    EXPECT_EQ(m.model->updates().availableUpdate(), QStringLiteral("1.2.0"));
    EXPECT_FALSE(m.model->updates().newerAvailableUpdate());
}

TEST(AppModelUpdatesTest, ReleasingTheModelDuringACheckLeavesTheStoreAlone) {
    UpdateModel m(QStringLiteral("1.3.0"));
    m.model->updates().checkForUpdates(true);
    // The fetch is still asleep here. answer() uses only the clock and the event loop, so it works
    // without a model and lets the wait end with nobody left to store 1.3.0.
    m.model.reset();
    m.answer();
    EXPECT_FALSE(m.fakes.settings->string(settingsKeys::availableUpdate));
    EXPECT_FALSE(m.fakes.settings->date(settingsKeys::lastUpdateCheck));
}

} // namespace
} // namespace vistrel
