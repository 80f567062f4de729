/*
 * Exercises what the application model does without being asked: the periodic update check, the
 * start-up sequence and the report of a write the system refuses. Each test prepares a
 * ModelServices, with its settings, stored profiles or replaced services, before makeModel builds
 * the model from it. Time passes by advancing the fake clock, and settle or waitFor then lets the
 * tasks this wakes run before anything is read. The outcome is read from the model and from
 * counters in the fakes, such as fetches.
 */
#include "app/AppModelFixture.h"
#include "app/JsonFileSettingsStore.h"
#include "support/WaitFor.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::completeProfile;
using testing::ModelServices;

constexpr double hour = 3600;

// Lets the update tasks started by the periodic task run to their end.
void settle() {
    // One pass may post events that only the next one handles, so a task that resumes in several
    // steps needs more than one.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// A recent attempt blocks the check even when the last success is a week old, and a success blocks
// it until a full day has gone by. A date in the future blocks nothing, so a clock once set wrong
// cannot stop the checks.
TEST(AppModelPeriodicTest, DueRulesUnderAFakeClock) {
    struct Case {
        const char* name;
        // Ages in seconds before the wake-up. Empty leaves the date unset, and a negative age
        // gives a date after the wake-up.
        std::optional<double> attemptAgo;
        std::optional<double> successAgo;
        bool checks;
    };
    const std::vector<Case> cases{
        {"never checked", std::nullopt, std::nullopt, true},
        {"attempt 30 minutes ago", 0.5 * hour, 7 * 24 * hour, false},
        {"attempt 2 hours ago, success 25 hours ago", 2 * hour, 25 * hour, true},
        {"success 23 hours ago", std::nullopt, 23 * hour, false},
        {"success exactly a day ago", std::nullopt, 24 * hour, true},
        {"success dated tomorrow", std::nullopt, -24 * hour, true},
        {"attempt dated in the future", -hour, 25 * hour, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModelServices fakes;
        auto model = fakes.makeModel();
        // The dates are taken at the wake-up, one period from now.
        const Date wake = fakes.clock->now().addingSeconds(AppModel::periodicCheckInterval);
        // An age of 2 * hour puts the attempt 7200 seconds before the wake-up; an age of -hour
        // puts it 3600 seconds after.
        if (c.attemptAgo)
            AppModelTestAccess(*model).setLastUpdateAttempt(wake.addingSeconds(-*c.attemptAgo));
        if (c.successAgo)
            AppModelTestAccess(*model).setLastUpdateCheck(wake.addingSeconds(-*c.successAgo));
        model->runPeriodicChecks();
        // One second short of the period nothing may run, even in the rows that are due. The last
        // second then brings the clock exactly to the wake-up, so "exactly a day" is 86400 seconds
        // when the rule is applied.
        fakes.clock->advance(AppModel::periodicCheckInterval - 1);
        EXPECT_EQ(fakes.fetches, 0);
        fakes.clock->advance(1);
        settle();
        EXPECT_EQ(fakes.fetches, c.checks ? 1 : 0);
    }
}

// One loop serves both the update check and the relative times, so turning the check off must not
// stop the loop.
TEST(AppModelPeriodicTest, NoCheckWithAutomaticCheckOffButRelativeTimesStillRefresh) {
    ModelServices fakes;
    fakes.settings->setValue(settingsKeys::automaticUpdateCheck, false);
    auto model = fakes.makeModel();
    QSignalSpy minutes(model.get(), &AppModel::minutePassed);
    model->runPeriodicChecks();
    fakes.clock->advance(10 * AppModel::periodicCheckInterval);
    settle();
    EXPECT_EQ(fakes.fetches, 0);
    // A single advance over ten periods still has to signal each of the ten wake-ups, not just the
    // jump.
    EXPECT_EQ(minutes.count(), 10);
}

// The success is dated at the first wake-up. After 23 more hours it is too recent; a further hour
// plus one period makes it 24 hours and one period old, so a wake-up has fallen where the check is
// due again.
TEST(AppModelPeriodicTest, ASuccessfulCheckIsRecordedAndSpacesTheNext) {
    ModelServices fakes;
    fakes.published = QStringLiteral("3.0");
    auto model = fakes.makeModel();
    model->runPeriodicChecks();
    fakes.clock->advance(AppModel::periodicCheckInterval);
    settle();
    EXPECT_EQ(fakes.fetches, 1);
    EXPECT_EQ(model->updates().availableUpdate(), QStringLiteral("3.0"));
    EXPECT_EQ(model->updates().newerAvailableUpdate(), QStringLiteral("3.0"));
    // The dates can be compared exactly because the clock has not moved since the check ran.
    EXPECT_EQ(fakes.settings->date(settingsKeys::lastUpdateCheck), fakes.clock->now());
    EXPECT_FALSE(model->updates().isCheckingForUpdates());
    fakes.clock->advance(23 * hour);
    settle();
    EXPECT_EQ(fakes.fetches, 1);
    fakes.clock->advance(hour + AppModel::periodicCheckInterval);
    settle();
    EXPECT_EQ(fakes.fetches, 2);
}

// A failure leaves no success date, so only the attempt holds back the next check.
TEST(AppModelPeriodicTest, AFailedCheckWaitsAnHour) {
    ModelServices fakes;
    fakes.fetchFails = true;
    auto model = fakes.makeModel();
    model->runPeriodicChecks();
    fakes.clock->advance(AppModel::periodicCheckInterval);
    settle();
    EXPECT_EQ(fakes.fetches, 1);
    EXPECT_FALSE(model->updates().lastUpdateCheck());
    EXPECT_FALSE(model->updates().isCheckingForUpdates());
    // The failed attempt is now one hour less one period old, which is still too recent. The next
    // period makes it exactly one hour old, and that is enough.
    fakes.clock->advance(hour - AppModel::periodicCheckInterval);
    settle();
    EXPECT_EQ(fakes.fetches, 1);
    fakes.clock->advance(AppModel::periodicCheckInterval);
    settle();
    EXPECT_EQ(fakes.fetches, 2);
}

// Without a fetcher the check still ends and records its attempt, but it counts as no success and
// offers no version.
TEST(AppModelPeriodicTest, WithoutAFetcherNothingIsReportedPublished) {
    ModelServices fakes;
    fakes.services.fetchPublishedVersion = nullptr;
    auto model = fakes.makeModel();
    model->updates().checkForUpdates(true);
    settle();
    EXPECT_FALSE(model->updates().isCheckingForUpdates());
    EXPECT_FALSE(model->updates().lastUpdateCheck());
    EXPECT_FALSE(model->updates().availableUpdate());
    EXPECT_TRUE(model->updates().lastUpdateAttempt());
}

TEST(AppModelPeriodicTest, ReleasingTheModelEndsTheLoop) {
    ModelServices fakes;
    // As the application runs it: under the test host the model starts no task of its own.
    const QByteArray testHost = qgetenv("VISTREL_TEST_HOST");
    // The variable is read while the model is made, so it has to be gone before makeModel and can
    // be put back straight after, for the tests that follow in the same process.
    qunsetenv("VISTREL_TEST_HOST");
    auto model = fakes.makeModel(true);
    if (!testHost.isNull())
        qputenv("VISTREL_TEST_HOST", testHost);
    EXPECT_TRUE(model->hasPeriodicCheckTask());
    settle();
    const int atStart = fakes.fetches; // the start-up task's own check
    model.reset();
    // The sleeping loop must have withdrawn its wake-up from the clock. The two days that follow
    // would otherwise make a check due.
    EXPECT_EQ(fakes.clock->pendingWakeUps(), 0u);
    fakes.clock->advance(48 * hour);
    settle();
    EXPECT_EQ(fakes.fetches, atStart);
}

TEST(AppModelStartupTest, StartUpLoadsSelectsTheDefaultAndChecksForUpdates) {
    ModelServices fakes;
    const auto first = completeProfile(QStringLiteral("Premier"));
    const auto second = completeProfile(QStringLiteral("Second"));
    // The first profile is the selected one and the second the default. With automatic connection
    // on, the start must move the selection to the default.
    auto configuration = ProfileConfiguration::make({first, second}, first.id, second.id, true);
    testing::waitFor(fakes.services.configStore->saveConfiguration(configuration));

    auto model = fakes.makeModel();
    testing::waitFor(model->startUp());
    settle();
    EXPECT_EQ(model->profiles().size(), 2u);
    EXPECT_EQ(model->selectedProfileID(), second.id);
    EXPECT_EQ(model->profile().name, QStringLiteral("Second"));
    EXPECT_TRUE(model->hasSelectedProfile());
    // The periodic loop is not started here, so this fetch comes from the start-up itself.
    EXPECT_EQ(fakes.fetches, 1);
}

TEST(AppModelStartupTest, WithoutAutomaticConnectionTheRestoredSelectionStays) {
    ModelServices fakes;
    const auto first = completeProfile(QStringLiteral("Premier"));
    const auto second = completeProfile(QStringLiteral("Second"));
    // Same profiles as in the test above, but with automatic connection off the default is passed
    // over.
    testing::waitFor(fakes.services.configStore->saveConfiguration(
        ProfileConfiguration::make({first, second}, first.id, second.id, false)));
    auto model = fakes.makeModel();
    testing::waitFor(model->startUp());
    EXPECT_EQ(model->selectedProfileID(), first.id);
    EXPECT_FALSE(model->automaticConnectionEnabled());
}

TEST(AppModelStartupTest, AnUnreadableLibraryIsReportedAndNotReplaced) {
    ModelServices fakes;
    QFile library(fakes.folder.filePath(QStringLiteral("profiles.vistrel")));
    ASSERT_TRUE(library.open(QIODevice::WriteOnly));
    library.write("Vistrel-Profiles\ngarbage");
    library.close();
    auto model = fakes.makeModel();
    testing::waitFor(model->startUp());
    // The list of profiles is empty for a new user too; this flag is what tells a failed load from
    // an empty library.
    EXPECT_TRUE(model->configurationLoadFailed());
    EXPECT_TRUE(model->errorMessage());
    EXPECT_TRUE(model->profiles().empty());
    EXPECT_FALSE(model->hasSelectedProfile());
}

// A home folder that is read-only or full, tried as a new user would: the folder that refused
// the write and the system's reason reach the window, and nothing says the profiles are
// unreadable. /sys refuses new files and folders to every user, root included, with a reason
// that depends on the system and the operation.
TEST(AppModelStartupTest, AWriteTheSystemRefusesIsShownWithItsFolderAndReason) {
    QStringList reasons;
    // The system's wording depends on the locale, so the expected texts are built at run time. The
    // colon and full stop also fix the reason's place at the end of a sentence.
    for (const int refusal : {EACCES, EPERM, EROFS})
        reasons.append(
            QStringLiteral(" : %1.").arg(QString::fromLocal8Bit(std::strerror(refusal))));
    const QString unreadable = QStringLiteral("ne peuvent pas être lus");
    const struct Case {
        const char* what;
        // An empty path keeps the fixture's own service, so each row breaks one place only.
        QString libraryFolder;
        QString settingsFile;
        // What the user does after the start.
        void (*act)(AppModel&, ModelServices&);
        QString namedFolder;
    } cases[] = {
        {"the library's folder cannot be made",
         QStringLiteral("/sys/Vistrel"),
         {},
         [](AppModel&, ModelServices&) {},
         QStringLiteral("/sys/Vistrel")},
        {"the library's folder takes no file",
         QStringLiteral("/sys"),
         {},
         [](AppModel& model, ModelServices&) { model.saveChanges(); },
         QStringLiteral("/sys")},
        {"the settings' folder takes no file",
         {},
         QStringLiteral("/sys/settings.json"),
         [](AppModel&, ModelServices& fakes) {
             // The start alone writes nothing to this file; setting a value is what makes the
             // store try.
             fakes.services.preferences->setValue(QStringLiteral("hasSeenWelcome"), true);
         },
         QStringLiteral("/sys")},
    };
    for (const Case& c : cases) {
        ModelServices fakes;
        if (!c.libraryFolder.isEmpty())
            fakes.services.configStore = std::make_shared<ConfigStore>(
                fakes.services.workers, fakes.services.keyStore, fakes.services.folderBookmarks,
                AppFolderDefaults{}, c.libraryFolder);
        if (!c.settingsFile.isEmpty())
            fakes.services.preferences = std::make_shared<JsonFileSettingsStore>(
                c.settingsFile, [clock = fakes.clock] { return clock->now(); });
        auto model = fakes.makeModel();
        testing::waitFor(model->startUp());
        c.act(*model, fakes);
        // The refusal may reach the model after the action has returned, so the message is waited
        // for.
        ASSERT_TRUE(testing::waitUntil([&] { return model->errorMessage().has_value(); }))
            << c.what;
        const QString message = *model->errorMessage();
        // The quotation marks make the match exact: « /sys » is not found in a message that names
        // « /sys/Vistrel ».
        EXPECT_TRUE(message.contains(QStringLiteral("« %1 »").arg(c.namedFolder)))
            << c.what << ": " << message.toStdString();
        EXPECT_TRUE(std::any_of(reasons.begin(), reasons.end(),
                                [&](const QString& reason) { return message.contains(reason); }))
            << c.what << ": " << message.toStdString();
        EXPECT_FALSE(message.contains(unreadable)) << c.what;
        EXPECT_FALSE(message.contains(QStringLiteral("relancez"))) << c.what;
    }
}

} // namespace
} // namespace vistrel
