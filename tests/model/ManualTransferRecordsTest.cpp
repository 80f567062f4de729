/*
 * Exercises the value types behind a manual transfer: the request, its queue row, a deletion plan
 * and the stored settings. The tests build records in memory and compare the results, with no
 * server or disk involved. A row changes either through setState, which stamps the finish time, or
 * through apply, which turns an engine event and a time into new counters and a new state. Times
 * are passed in as plain numbers, so each expected finish time is exact. The queue ordering then
 * reads only the state and finish time those calls leave behind.
 */
#include "model/ManualTransferRecords.h"

#include "model/ManualTransferRow.h"
#include "model/ManualTransferSettings.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Endpoint = ManualTransferEndpoint;
using State = ManualTransferRow::State;

// Each call draws new ids for the request and its profile, so expectations must not depend on
// them. The options start neutral, and a test sets the ones it needs on the returned value.
ManualTransferRequest request(ManualPaneSide from) {
    return ManualTransferRequest{QUuid::createUuid(),
                                 {QStringLiteral("a")},
                                 from,
                                 QString(),
                                 false,
                                 SyncProfile(QUuid::createUuid(), QStringLiteral("S"))};
}

// The origin pane decides which options matter. From the local pane, a drop changes where the
// files come from (finder instead of source) and copiesLocally changes where they go (source
// instead of target). From the remote pane the origin stays target. The destination is source,
// unless the source root is overridden: then it is finder, or workspace when confirmation is
// skipped too.
TEST(ManualTransferRecordsTest, EndpointsFollowTheOriginPaneAndTheRequestsOptions) {
    const struct {
        ManualPaneSide from;
        bool dropped;
        bool copiesLocally;
        bool overridesSource;
        bool skipsConfirmation;
        ManualTransferEndpoints endpoints;
    } cases[] = {
        {ManualPaneSide::local, false, false, false, false, {Endpoint::source, Endpoint::target}},
        {ManualPaneSide::local, false, true, false, false, {Endpoint::source, Endpoint::source}},
        {ManualPaneSide::local, true, false, false, false, {Endpoint::finder, Endpoint::target}},
        {ManualPaneSide::local, true, true, false, false, {Endpoint::finder, Endpoint::source}},
        {ManualPaneSide::remote, false, false, false, true, {Endpoint::target, Endpoint::source}},
        {ManualPaneSide::remote, false, false, true, false, {Endpoint::target, Endpoint::finder}},
        {ManualPaneSide::remote, false, false, true, true, {Endpoint::target, Endpoint::workspace}},
    };
    for (const auto& c : cases) {
        ManualTransferRequest r = request(c.from);
        // There is no flag for a drop: a request counts as dropped once it carries external
        // sources, so the table's boolean has to become a path here.
        if (c.dropped)
            r.externalSources = {QStringLiteral("/home/u/Desktop/x")};
        r.copiesLocally = c.copiesLocally;
        if (c.overridesSource)
            r.sourceRootOverride = QStringLiteral("/tmp/w");
        r.skipsConfirmation = c.skipsConfirmation;
        // The columns are streamed because the rows have no name; a failure then shows which
        // combination broke.
        EXPECT_EQ(r.endpoints(), c.endpoints) << int(c.from) << c.dropped << c.copiesLocally
                                              << c.overridesSource << c.skipsConfirmation;
    }
}

// These texts are how a side or a state is written and read back, so the mapping must be
// reversible for each listed value. Reading is exact: "Remote" with a capital is refused, and an
// unknown word gives an empty optional, not a fallback state.
TEST(ManualTransferRecordsTest, RawValuesReadBackAndUnknownTextsGiveNothing) {
    for (ManualPaneSide side : allManualPaneSides)
        EXPECT_EQ(manualPaneSideFromRawValue(rawValue(side)), side);
    for (State state : allManualTransferRowStates)
        EXPECT_EQ(manualTransferRowStateFromRawValue(rawValue(state)), state);
    EXPECT_EQ(rawValue(State::transferring), QStringLiteral("transferring"));
    // The enumerator ends in an underscore because delete is a C++ keyword; the underscore must
    // not reach the text.
    EXPECT_EQ(rawValue(ManualTransferOperation::delete_), QStringLiteral("delete"));
    EXPECT_FALSE(manualPaneSideFromRawValue(QStringLiteral("Remote")));
    EXPECT_FALSE(manualTransferRowStateFromRawValue(QStringLiteral("done")));
}

// Writes the fields directly instead of going through setState, so a test can build combinations
// setState would not leave, such as a finished state without a finish time.
ManualTransferRow row(State state, std::optional<double> finishedAt = std::nullopt,
                      QString id = QStringLiteral("r")) {
    ManualTransferRow result;
    result.id = std::move(id);
    result.state = state;
    result.finishedAt = finishedAt;
    return result;
}

// The state is looked at as well as the counters: a succeeded or skipped row is full even at 0 of
// 0 or 0 of 10 bytes. Otherwise the fraction is done over total, held within bounds: 300 of 100
// gives 1 and -5 of 100 gives 0. A total of zero or less gives 0 rather than a division.
TEST(ManualTransferRecordsTest, ProgressFractionStaysBetweenZeroAndOne) {
    const auto transfer = [](State state, qint64 done, qint64 total) {
        ManualTransferRow r = row(state);
        r.completedBytes = done;
        r.totalBytes = total;
        return r.progressFraction();
    };
    // Deletions are measured in items. With 1 of 4 items done the answer is 0.25, whereas the byte
    // counters would give 0 of 100.
    const auto deletion = [](int done, int total) {
        ManualTransferRow r = row(State::transferring);
        r.operation = ManualTransferOperation::delete_;
        r.completedItems = done;
        r.totalItems = total;
        r.totalBytes = 100; // not what a deletion counts
        return r.progressFraction();
    };
    EXPECT_EQ(transfer(State::transferring, 0, 0), 0);
    EXPECT_EQ(transfer(State::succeeded, 0, 0), 1);
    EXPECT_EQ(transfer(State::skipped, 0, 10), 1);
    EXPECT_EQ(transfer(State::transferring, 25, 100), 0.25);
    EXPECT_EQ(transfer(State::transferring, 300, 100), 1);
    EXPECT_EQ(transfer(State::transferring, -5, 100), 0);
    EXPECT_EQ(transfer(State::failed, 10, -1), 0);
    EXPECT_EQ(deletion(1, 4), 0.25);
    EXPECT_EQ(deletion(3, 0), 0);
}

// The finish time belongs to the first finish. Going from failed at 20 to cancelled at 30 keeps
// 20, while requeuing at 40 clears it, so the next finish at 50 is stamped afresh.
TEST(ManualTransferRecordsTest, FinishedAtIsSetOnFinishingKeptBetweenFinishesClearedOnRequeue) {
    ManualTransferRow r = row(State::queued);
    r.setState(State::transferring, 10.0);
    EXPECT_FALSE(r.finishedAt);
    r.setState(State::failed, 20.0);
    EXPECT_EQ(r.finishedAt, 20.0);
    r.setState(State::cancelled, 30.0);
    EXPECT_EQ(r.finishedAt, 20.0);
    r.setState(State::queued, 40.0);
    EXPECT_FALSE(r.finishedAt);
    r.setState(State::succeeded, 50.0);
    EXPECT_EQ(r.finishedAt, 50.0);
}

// Follows one folder row from queued to succeeded, then checks skipping and failing on rows of
// their own. The order of the calls matters, since each expectation builds on the counters left by
// the events before it.
TEST(ManualTransferRecordsTest, EventsDriveTheRow) {
    ManualTransferRow r = ManualTransferRow::queuedTransfer(
        QStringLiteral("batch:dir"), QStringLiteral("dir"), SnapshotKind::directory, 4096,
        ManualPaneSide::local, QStringLiteral("site/dir"), {Endpoint::source, Endpoint::target});
    EXPECT_TRUE(r.isDirectory);
    EXPECT_EQ(r.totalBytes, 0) << "only a regular file brings its size";

    // The plan says "not a directory" and brings 900 bytes. The size is taken, but the folder flag
    // can only be switched on by a plan, not off.
    r.apply(
        {ManualTransferEvent::Planned{QStringLiteral("dir"), QStringLiteral("dir"), false, 900}},
        1.0);
    EXPECT_TRUE(r.isDirectory) << "a plan never turns a folder back into a file";
    EXPECT_EQ(r.totalBytes, 900);
    // A negative count is raised to 0 before it is stored, and by this event the row counts as
    // running.
    r.apply({ManualTransferEvent::Progress{QStringLiteral("dir"), -3, 900}}, 2.0);
    EXPECT_EQ(r.completedBytes, 0);
    EXPECT_EQ(r.state, State::transferring);
    // With the last field false, only something inside the folder was skipped. The counts add up,
    // 2 + 1 = 3, and the row keeps running.
    r.apply({ManualTransferEvent::Skipped{QStringLiteral("dir"), 2, false}}, 3.0);
    r.apply({ManualTransferEvent::Skipped{QStringLiteral("dir"), 1, false}}, 4.0);
    EXPECT_EQ(r.skippedItems, 3);
    EXPECT_EQ(r.state, State::transferring);
    // Success fills the byte count up to the planned total, here from 0 to 900, so a row that
    // missed its last progress event still ends complete.
    r.apply({ManualTransferEvent::Succeeded{QStringLiteral("dir")}}, 5.0);
    EXPECT_EQ(r.completedBytes, 900);
    EXPECT_EQ(r.state, State::succeeded);
    EXPECT_EQ(r.finishedAt, 5.0);

    ManualTransferRow skipped = row(State::queued);
    // With the last field true the item itself was skipped, which finishes the row. The reason is
    // not part of the event: the caller hands it to apply separately.
    skipped.apply({ManualTransferEvent::Skipped{QStringLiteral("x"), 4, true}}, 6.0,
                  ManualSkipReason::excluded);
    EXPECT_EQ(skipped.state, State::skipped);
    EXPECT_EQ(skipped.skipReason, ManualSkipReason::excluded);

    ManualTransferRow failed = row(State::transferring);
    failed.apply({ManualTransferEvent::Failed{QStringLiteral("x"), QStringLiteral("Refusé")}}, 7.0);
    EXPECT_EQ(failed.state, State::failed);
    // An assertion that stops the test, because the next line dereferences the optional message.
    ASSERT_TRUE(failed.message);
    EXPECT_EQ(failed.message->french(), QStringLiteral("Refusé"));
}

// Input order is deliberately mixed. Running and queued rows keep their relative input order, and
// finished rows follow with the latest finish first, whatever way they finished.
TEST(ManualTransferRecordsTest, QueueShowsRunningThenQueuedThenMostRecentlyFinished) {
    const std::vector<ManualTransferRow> rows{
        row(State::queued, std::nullopt, QStringLiteral("q1")),
        row(State::succeeded, 5.0, QStringLiteral("s5")),
        row(State::failed, 9.0, QStringLiteral("f9")),
        row(State::transferring, std::nullopt, QStringLiteral("t1")),
        row(State::cancelled, 5.0, QStringLiteral("c5")),
        // Made finished without a state change: sorted as finished at the reference instant.
        row(State::skipped, std::nullopt, QStringLiteral("k")),
        row(State::queued, std::nullopt, QStringLiteral("q2")),
        row(State::transferring, std::nullopt, QStringLiteral("t2")),
    };
    QStringList ids;
    for (const ManualTransferRow& r : orderedQueueRows(rows))
        ids.append(r.id);
    // Among the finished rows 9 comes before the two 5s. s5 and c5 tie and stay in input order, so
    // the sort must be stable. k has no finish time, counts as 0 and comes last.
    EXPECT_EQ(ids, (QStringList{QStringLiteral("t1"), QStringLiteral("t2"), QStringLiteral("q1"),
                                QStringLiteral("q2"), QStringLiteral("f9"), QStringLiteral("s5"),
                                QStringLiteral("c5"), QStringLiteral("k")}));
}

TEST(ManualTransferRecordsTest, ExecutableLookingFilesAreRecognisedByLowerCasedExtension) {
    // The count is fixed on purpose: adding or removing an extension must be matched here.
    EXPECT_EQ(executableFileExtensions().size(), 30);
    for (const char* path : {"Tool.APP", "deploy.Sh", "dir/run.Command", "a.b/x.jar", "x.desktop",
                             "a.AppImage", "setup.exe", "tool.py", "pkg.FLATPAKREF"})
        EXPECT_TRUE(looksExecutable(QString::fromUtf8(path))) << path;
    // Only the last extension of the file name counts. "script.sh.txt" is a txt, the ".app" in
    // "dir.app/readme" belongs to the folder, and "exe" without a dot is a name, not an extension.
    for (const char* path :
         {"site.zip", "README", "script.sh.txt", "dir.app/readme", "a.tar.gz", "exe"})
        EXPECT_FALSE(looksExecutable(QString::fromUtf8(path))) << path;
}

// One "é" can be a single code point or an "e" followed by a combining accent. QString's own
// comparison sees two different texts, so a plan's equality has to treat them as one name, or the
// same selection could look like a different plan.
TEST(ManualTransferRecordsTest, DeletionPlansCompareTextsByCanonicalEquivalence) {
    ManualDeletionPlan composed{
        ManualPaneSide::remote, {QStringLiteral("caf\u00e9")}, {}, {}, {}, {}};
    ManualDeletionPlan decomposed = composed;
    decomposed.paths = {QStringLiteral("cafe\u0301")};
    EXPECT_EQ(composed, decomposed);
    // Differing spelling is forgiven, differing content is not: a protected path present on one
    // side only makes the plans unequal.
    decomposed.protectedPaths = {QStringLiteral("caf\u00e9")};
    EXPECT_NE(composed, decomposed);
}

} // namespace
} // namespace vistrel

namespace vistrel {
namespace {

// A key left out or null takes its default; a wrong type or an unknown colour refuses it all.
TEST(ManualTransferSettingsTest, DecodingFillsDefaultsAndRefusesWhatItCannotRead) {
    const ManualTransferSettings defaults;
    struct Case {
        const char* json;
        std::optional<ManualTransferSettings> expected;
    };
    // The second and third rows pin the defaults as true, false, true and macOSBlue, since each
    // changes one field and keeps the other three. Unknown keys such as "other" are ignored. A bad
    // value gives no settings at all, even when another key in the same object is valid.
    const std::vector<Case> cases{
        {"{}", defaults},
        {R"({"doubleClickTransfers":false})",
         ManualTransferSettings{false, false, true, ManualFolderColor::macOSBlue}},
        {R"({"folderColor":"windowsYellow","other":1})",
         ManualTransferSettings{true, false, true, ManualFolderColor::windowsYellow}},
        {R"({"confirmTransfers":null,"preserveRelativePaths":null,"folderColor":null})", defaults},
        {R"({"folderColor":"red","doubleClickTransfers":false})", std::nullopt},
        {R"({"confirmTransfers":"yes"})", std::nullopt},
        {R"({"folderColor":3})", std::nullopt},
    };
    for (const Case& item : cases)
        EXPECT_EQ(ManualTransferSettings::fromData(item.json), item.expected) << item.json;
    // Each of the four fields differs from its default, so a key forgotten on writing or reading
    // would come back as the default and break the equality.
    const ManualTransferSettings changed{false, true, false, ManualFolderColor::windowsYellow};
    EXPECT_EQ(ManualTransferSettings::fromJson(JsonReader(changed.toJson())), changed);
    EXPECT_EQ(changed.toJson().size(), 4);
}

} // namespace
} // namespace vistrel
