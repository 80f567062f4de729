/*
 * Checks the rules for following an opened remote file that can be tested on plain values: when a
 * save counts, how copies are recorded, how folders are named, how send failures are sorted and
 * how a session changes state. Two helpers build the shared snapshots and sessions, and digests of
 * one repeated letter stand for different contents. The session rules go through transitioned,
 * which takes a session and an event and gives back the next session, or nothing when the event is
 * not allowed in that state. The tables therefore list refusals next to ordinary steps.
 */
#include "core/Error.h"
#include "editing/RemoteEditingService.h"
#include "editing/RemoteEditingSession.h"
#include "model/ManualTransferError.h"
#include "model/RemoteMutationGuard.h"
#include "platform/FileOpeningError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using State = RemoteEditingSession::State;

// digestA is the content a session from sessionAt is opened with, so it acts as the baseline. The
// other two are contents that differ from it and from each other.
const QString digestA = QString(64, u'a');
const QString digestB = QString(64, u'b');
const QString digestC = QString(64, u'c');

// Path and kind are fixed, so two of these snapshots can differ only in size, date and digest.
FileSnapshot copyState(qint64 size, double seconds, std::optional<QString> digest) {
    return {QStringLiteral("index.php"), size, Date::fromSecondsSince1970(seconds),
            std::move(digest), SnapshotKind::regularFile};
}

// A new state becomes the candidate when first seen and is accepted when the very next observation
// equals it. Waiting for the second look keeps a half-written file from being taken for a save.
// The answer is true only if the accepted content also differs from the one accepted before.
TEST(RemoteEditingSaveDetectorTest, ConfirmsASaveOnlyAfterTwoEqualObservations) {
    const FileSnapshot start = copyState(10, 100, digestA);
    const FileSnapshot saved = copyState(12, 101, digestB);
    const FileSnapshot writing = copyState(5, 102, digestC);
    const FileSnapshot written = copyState(14, 103, digestC);
    const FileSnapshot touched = copyState(14, 104, digestC);
    const FileSnapshot restored = copyState(10, 105, digestA);
    const FileSnapshot undigested = copyState(10, 106, std::nullopt);
    struct Step {
        FileSnapshot seen;
        bool confirmed;
        const char* why;
    };
    // The rows form one sequence and cannot be reordered, since each result depends on what was
    // accepted before it. For example, the copy is seen at 5 bytes and then at 14, so the first
    // candidate is replaced, and only the second sight of 14 bytes confirms. The touched row then
    // differs from it by date alone, so its second sight is accepted but answers false.
    const std::vector<Step> steps{
        {start, false, "at rest"},
        {saved, false, "a new state seen once"},
        {start, false, "back at rest clears the candidate"},
        {saved, false, "seen once again after the reset"},
        {saved, true, "seen twice: new content confirmed"},
        {saved, false, "a third time: already accepted"},
        {writing, false, "still being written"},
        {written, false, "moved on before it settled"},
        {written, true, "settled"},
        {touched, false, "only the date moved: seen once"},
        {touched, false, "only the date moved: accepted silently"},
        {restored, false, "the baseline content back: seen once"},
        {restored, true, "the baseline content counts as different from the accepted one"},
        {undigested, false, "no digest: seen once"},
        {undigested, true, "a digest on one side only differs"},
    };
    // One detector runs through the whole table, carrying its accepted state and its candidate
    // from row to row.
    RemoteEditingSaveDetector detector(start);
    for (const Step& step : steps) {
        EXPECT_EQ(detector.observe(step.seen), step.confirmed) << step.why;
    }
    // Confirming a state also clears the candidate, so nothing is pending after the last row.
    EXPECT_EQ(detector.accepted, undigested);
    EXPECT_FALSE(detector.candidate);

    RemoteEditingSaveDetector dateOnly(start);
    dateOnly.observe(touched);
    dateOnly.observe(touched);
    EXPECT_EQ(dateOnly.accepted, touched) << "a date-only change still becomes the accepted state";
}

// The encoded form must survive a round trip, including accents, spaces and quotation marks in a
// path.
TEST(RemoteEditingCopyRecordTest, StoresCompactObjectsWithExactlyTheTwoMembers) {
    const std::vector<RemoteEditingCopyRecord> records{
        {QStringLiteral("Site/www/index.php"), digestA},
        {QStringLiteral("Autre site/é \"q\".txt"), digestB}};
    const QByteArray encoded = encodeCopyRecords(records);
    // Also fixes the member order. QJsonObject keeps its keys sorted and would write
    // baselineDigest first, so an encoder built on it alone would not pass.
    EXPECT_TRUE(
        encoded.startsWith("[{\"relativePath\":\"Site/www/index.php\",\"baselineDigest\":\"aaaa"));
    EXPECT_FALSE(encoded.contains(' ') && !encoded.contains("Autre site"));
    EXPECT_EQ(decodeCopyRecords(encoded), records);
    EXPECT_EQ(encodeCopyRecords({}), "[]");

    // One faulty entry makes the whole decoding fail: a missing member, a number or null in place
    // of text, an object instead of an array, or an element that is not an object. The answer is
    // then nothing, which a caller can tell apart from the empty list that "[]" stands for.
    for (const QByteArray& bad :
         {QByteArray("[{\"relativePath\":\"Site/a\"}]"),
          QByteArray("[{\"relativePath\":\"Site/a\",\"baselineDigest\":3}]"),
          QByteArray("[{\"relativePath\":null,\"baselineDigest\":\"x\"}]"),
          QByteArray("{\"relativePath\":\"Site/a\",\"baselineDigest\":\"x\"}"), QByteArray("[1]"),
          QByteArray("garbage"), QByteArray()}) {
        EXPECT_EQ(decodeCopyRecords(bad), std::nullopt) << bad.toStdString();
    }
}

// The remote path is the same whatever localURL says, so only the local path and the scope decide
// what a test sees. The snapshot's digestA becomes the session's baseline digest.
RemoteEditingSession sessionAt(const QString& localURL, const QString& scopeRoot) {
    const FileSnapshot copy = copyState(1, 1, digestA);
    return RemoteEditingSession::opened(
        QUuid::createUuid(), SyncProfile(QUuid::createUuid(), QStringLiteral("S")),
        QStringLiteral("www/index.php"), localURL, scopeRoot, std::nullopt, copy);
}

// Only the workspace folder exists on disk. The copies are mere paths, so recording them cannot
// depend on finding the files.
TEST(RemoteEditingCopyRecordTest, RecordsOnlyCopiesStrictlyInsideTheirWorkspace) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/real/workspace")));
    ASSERT_TRUE(QFile::link(dir.path() + QStringLiteral("/real/workspace"),
                            dir.path() + QStringLiteral("/link")));
    // Resolved because the temporary folder may itself be reached through a link. The second
    // session uses the unresolved link as its scope and must still give the same relative path.
    const QString workspace = QDir(dir.path() + QStringLiteral("/real/workspace")).canonicalPath();
    // The first two sessions are recorded. The third lies in a sibling folder whose name merely
    // begins like the workspace's ("workspacex"), which a plain prefix comparison would let in.
    // The fourth is elsewhere, the fifth is the workspace itself and so has no relative path, and
    // the last climbs out through "..".
    const std::vector<RemoteEditingSession> sessions{
        sessionAt(workspace + QStringLiteral("/Site/www/index.php"), workspace),
        sessionAt(workspace + QStringLiteral("/Site/www/index.php"),
                  dir.path() + QStringLiteral("/link")),
        sessionAt(workspace + QStringLiteral("x/Site/a.txt"), workspace),
        sessionAt(dir.path() + QStringLiteral("/elsewhere/a.txt"), workspace),
        sessionAt(workspace, workspace),
        sessionAt(workspace + QStringLiteral("/Site/../../escape.txt"), workspace),
    };
    // The same path appears twice because sessions are recorded one by one, without merging
    // duplicates.
    const std::vector<RemoteEditingCopyRecord> expected{
        {QStringLiteral("Site/www/index.php"), digestA},
        {QStringLiteral("Site/www/index.php"), digestA}};
    EXPECT_EQ(copyRecordsOfSessions(sessions), expected);
}

// Whatever a profile is called, the result has to be a single folder name, never a path, a parent
// reference or nothing at all.
TEST(RemoteEditingNamesTest, SanitizedNamesAreOneSafeComponent) {
    const QString hundred = QString(100, u'x');
    // The first 80 characters are 78 letters and two spaces. Only the letters are expected, so
    // trimming has to happen after the cut, or the name would end in spaces.
    const QString spacesAt80 = QString(78, u'y') + QStringLiteral("   tail");
    // Spaces and leading dots are dropped, separators and control or invisible characters become
    // "-", and "Profil" is used when nothing remains. In "../.." the two leading dots go and the
    // slash is replaced, which leaves "-..". The last row counts an e with its combining accent as
    // one character, so 80 pairs stay, 160 UTF-16 units in all, and no accent is cut from its
    // letter.
    const std::vector<std::pair<QString, QString>> cases{
        {QStringLiteral("  ..My/Site:Prod  "), QStringLiteral("My-Site-Prod")},
        {QStringLiteral("...."), QStringLiteral("Profil")},
        {QStringLiteral(" \u00a0\u2028 "), QStringLiteral("Profil")},
        {QString(), QStringLiteral("Profil")},
        {QStringLiteral("../.."), QStringLiteral("-..")},
        {QStringLiteral("a\u0001b\nc\td\u200Be"), QStringLiteral("a-b-c-d-e")},
        {QStringLiteral("back\\slash"), QStringLiteral("back-slash")},
        {hundred, QString(80, u'x')},
        {spacesAt80, QString(78, u'y')},
        {QString(90, u'e').replace(u'e', QStringLiteral("e\u0301")),
         QString(80, u'e').replace(u'e', QStringLiteral("e\u0301"))},
    };
    for (const auto& [given, expected] : cases) {
        const QString name = sanitizedFileName(given);
        EXPECT_EQ(name, expected) << given.toStdString();
        EXPECT_FALSE(name.contains(u'/'));
        EXPECT_NE(name, QStringLiteral(".."));
    }
}

// A folder keeps its plain name while no other profile in the list has the same one. Once a twin
// exists, both get the first four digits of their identifier in capitals, so abcd1234 gives "Site
// (ABCD)". The name therefore depends on the list passed in, and adding a profile can change the
// folder of an existing one.
TEST(RemoteEditingNamesTest, ProfilesSharingANameGetTheirOwnFolders) {
    SyncProfile site(QUuid::fromString(QStringLiteral("{abcd1234-0000-0000-0000-000000000001}")),
                     QStringLiteral("Site"));
    // The slash is turned into "-", so this name no longer equals "Site" and needs no identifier.
    SyncProfile slashed(QUuid::createUuid(), QStringLiteral("Site/"));
    SyncProfile twin(QUuid::fromString(QStringLiteral("{ef561234-0000-0000-0000-000000000002}")),
                     QStringLiteral("Site"));
    EXPECT_EQ(workspaceFolderName(site, {site, slashed}), QStringLiteral("Site"));
    EXPECT_EQ(workspaceFolderName(slashed, {site, slashed}), QStringLiteral("Site-"));
    EXPECT_EQ(workspaceFolderName(site, {site, slashed, twin}), QStringLiteral("Site (ABCD)"));
    EXPECT_EQ(workspaceFolderName(twin, {site, slashed, twin}), QStringLiteral("Site (EF56)"));
}

TEST(RemoteEditingErrorTest, SendFailuresAreSortedIntoConflictsCancellationsAndTheRest) {
    // Puts the real cause inside an outer error of another type. The row using it shows that the
    // sorting looks through the wrapper.
    const auto wrapped = [](std::exception_ptr inner) {
        return std::make_exception_ptr(ForeignError(QStringLiteral("outer"), inner));
    };
    // Only errors saying that the remote side has moved on count as conflicts. Not being able to
    // verify it, a local change or a protected path are ordinary failures, and so is an exception
    // of an unrelated type.
    const std::vector<std::pair<std::exception_ptr, SendFailureKind>> cases{
        {std::make_exception_ptr(RemoteEditingError(RemoteEditingError::Case::conflict)),
         SendFailureKind::conflict},
        {std::make_exception_ptr(ManualTransferError::changed(QStringLiteral("a"))),
         SendFailureKind::conflict},
        {std::make_exception_ptr(RemoteMutationError(RemoteMutationError::Case::unresolvedConflict,
                                                     QStringLiteral("a"))),
         SendFailureKind::conflict},
        {wrapped(std::make_exception_ptr(RemoteMutationError(
             RemoteMutationError::Case::changedAfterAnalysis, QStringLiteral("a")))),
         SendFailureKind::conflict},
        {std::make_exception_ptr(
             RemoteMutationError(RemoteMutationError::Case::cannotVerify, QStringLiteral("a"))),
         SendFailureKind::other},
        {std::make_exception_ptr(CancellationError()), SendFailureKind::cancelled},
        {std::make_exception_ptr(RemoteEditingError(RemoteEditingError::Case::changedLocally)),
         SendFailureKind::other},
        {std::make_exception_ptr(ManualTransferError::protectedPath(QStringLiteral("a"))),
         SendFailureKind::other},
        {std::make_exception_ptr(std::runtime_error("x")), SendFailureKind::other},
    };
    // An exception pointer has no readable form, so the index identifies a failing row.
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(classifySendFailure(cases[i].first), cases[i].second) << "case " << i;
}

// Texts are compared character by character, including the typographic apostrophes and French
// quotation marks. description() is in French, while userMessage takes the language and the tables
// to word it from.
TEST(RemoteEditingErrorTest, TextsAreTheFixedFrenchOnes) {
    EXPECT_EQ(RemoteEditingError(RemoteEditingError::Case::tooManySessions).description(),
              QStringLiteral("Vous suivez déjà 10 fichiers. Terminez le suivi d’un fichier avant "
                             "d’en ouvrir un autre."));
    EXPECT_EQ(FileOpeningError(FileOpeningError::Case::noDefaultApplication).description(),
              QStringLiteral("Aucune application par défaut ne peut ouvrir ce fichier. Utilisez « "
                             "Ouvrir avec » pour choisir une application."));
    EXPECT_EQ(*RemoteEditingError(RemoteEditingError::Case::conflict)
                   .userMessage(false, AppLanguage::english, TranslationTables::bundled()),
              QStringLiteral("The server file has changed since it was opened. Your local copy "
                             "is kept. Compare the versions before choosing which one to send."));
}

// An empty target means that the event is refused and no session comes back, which is different
// from staying in the same state.
struct TransitionCase {
    const char* name;
    State from;
    RemoteEditingEvent event;
    std::optional<State> to;
};

TEST(RemoteEditingTransitionTest, FollowsTheTable) {
    const Date now = Date::fromSecondsSince1970(5000);
    // The session's baseline is digestA, so the first copy counts as modified and the second as
    // back to the original, though its date is newer.
    const FileSnapshot changedCopy = copyState(3, 200, digestB);
    const FileSnapshot baselineCopy = copyState(1, 201, digestA);
    const auto failed = [](std::exception_ptr error) {
        return RemoteEditingEvent{
            RemoteEditingEvent::SendFailed{error, WordedText::verbatim(QStringLiteral("échec"))}};
    };
    const auto conflictError =
        std::make_exception_ptr(RemoteEditingError(RemoteEditingError::Case::conflict));
    // A save during a send or a conflict is taken in but leaves the state alone, so it cannot hide
    // the running send or the open conflict. A send that is not marked as replacing is refused
    // from a conflict, and a success counts only while sending. A failure is also accepted from
    // modified, since a send can fail before the upload starts.
    const std::vector<TransitionCase> cases{
        {"save new content",
         State::editing,
         {RemoteEditingEvent::SaveAccepted{changedCopy, now}},
         State::modified},
        {"save back to baseline",
         State::modified,
         {RemoteEditingEvent::SaveAccepted{baselineCopy, now}},
         State::editing},
        {"save after sent",
         State::sent,
         {RemoteEditingEvent::SaveAccepted{changedCopy, now}},
         State::modified},
        {"save while paused",
         State::paused,
         {RemoteEditingEvent::SaveAccepted{changedCopy, now}},
         State::modified},
        {"save while sending",
         State::sending,
         {RemoteEditingEvent::SaveAccepted{changedCopy, now}},
         State::sending},
        {"save in conflict",
         State::conflict,
         {RemoteEditingEvent::SaveAccepted{changedCopy, now}},
         State::conflict},
        {"send modified",
         State::modified,
         {RemoteEditingEvent::SendStarted{false}},
         State::sending},
        {"send paused", State::paused, {RemoteEditingEvent::SendStarted{false}}, State::sending},
        {"send in conflict",
         State::conflict,
         {RemoteEditingEvent::SendStarted{false}},
         std::nullopt},
        {"send unchanged", State::editing, {RemoteEditingEvent::SendStarted{false}}, std::nullopt},
        {"success",
         State::sending,
         {RemoteEditingEvent::SendSucceeded{digestB, std::nullopt, now}},
         State::sent},
        {"success while not sending",
         State::modified,
         {RemoteEditingEvent::SendSucceeded{digestB, std::nullopt, now}},
         std::nullopt},
        {"conflict", State::sending, failed(conflictError), State::conflict},
        {"changed", State::sending,
         failed(std::make_exception_ptr(ManualTransferError::changed(QStringLiteral("x")))),
         State::conflict},
        {"cancelled", State::sending, failed(std::make_exception_ptr(CancellationError())),
         State::paused},
        {"other while sending", State::sending,
         failed(std::make_exception_ptr(
             RemoteEditingError(RemoteEditingError::Case::incompleteTransfer))),
         State::paused},
        {"other before the upload", State::modified,
         failed(std::make_exception_ptr(
             RemoteEditingError(RemoteEditingError::Case::incompleteTransfer))),
         State::paused},
        {"unreadable", State::modified, {RemoteEditingEvent::CopyUnreadable{}}, State::paused},
        {"unreadable while sending",
         State::sending,
         {RemoteEditingEvent::CopyUnreadable{}},
         std::nullopt},
    };
    for (const TransitionCase& row : cases) {
        // Built anew for each row. The local snapshot is set to digestB because the success row
        // reports that same digest as sent, and a different one would lead back to modified
        // instead of sent.
        RemoteEditingSession session =
            sessionAt(QStringLiteral("/w/Site/www/index.php"), QStringLiteral("/w"));
        session.localSnapshot = changedCopy;
        session.state = row.from;
        session.message = WordedText::verbatim(QStringLiteral("ancien"));
        const auto after = transitioned(session, row.event);
        EXPECT_EQ(after ? std::optional(after->state) : std::nullopt, row.to) << row.name;
    }
}

// Looks at the fields the state table leaves out: dates, baseline, comparison and message.
TEST(RemoteEditingTransitionTest, CarriesTheSideEffectsOfEachStep) {
    const Date now = Date::fromSecondsSince1970(5000);
    RemoteEditingSession session =
        sessionAt(QStringLiteral("/w/Site/www/index.php"), QStringLiteral("/w"));
    // Has the baseline's digest and a later date, so the snapshot is replaced while the time of
    // the last save stays unset.
    const FileSnapshot touched = copyState(1, 300, digestA);
    auto after = transitioned(session, {RemoteEditingEvent::SaveAccepted{touched, now}});
    EXPECT_EQ(after->localSnapshot, touched);
    EXPECT_EQ(after->lastSavedAt, std::nullopt) << "the content did not change";

    // A send that replaces the server's version is possible from a conflict, but only once the
    // versions were compared. The digest seen in the comparison, digestC, becomes the baseline, so
    // the send is checked against the version that was looked at. The comparison and the old
    // message are then cleared.
    session.state = State::conflict;
    session.comparison =
        RemoteEditingComparison{QStringLiteral("local"), QStringLiteral("remote"), digestC};
    session.message = WordedText::verbatim(QStringLiteral("conflit"));
    after = transitioned(session, {RemoteEditingEvent::SendStarted{true}});
    ASSERT_TRUE(after);
    EXPECT_EQ(after->baselineDigest, digestC) << "the send expects the compared version";
    EXPECT_EQ(after->comparison, std::nullopt);
    EXPECT_EQ(after->message, std::nullopt);
    session.comparison.reset();
    EXPECT_EQ(transitioned(session, {RemoteEditingEvent::SendStarted{true}}), std::nullopt)
        << "replacing needs a comparison";

    // Saved again while sending: the old content went out, so the copy stays modified.
    RemoteEditingSession sending =
        sessionAt(QStringLiteral("/w/Site/www/index.php"), QStringLiteral("/w"));
    sending.state = State::sending;
    sending =
        *transitioned(sending, {RemoteEditingEvent::SaveAccepted{copyState(9, 400, digestC), now}});
    // The copy now holds digestC while digestB was sent. The baseline moves to digestB, the copy
    // still differs from it, and so the session ends in modified with the sending time noted.
    after = transitioned(sending, {RemoteEditingEvent::SendSucceeded{digestB, std::nullopt, now}});
    EXPECT_EQ(after->state, State::modified);
    EXPECT_EQ(after->baselineDigest, digestB);
    EXPECT_EQ(after->lastSentAt, now);

    sending.state = State::sending;
    // No wording comes with the failure, so the transition supplies its own for a cancellation.
    after = transitioned(sending, {RemoteEditingEvent::SendFailed{
                                      std::make_exception_ptr(CancellationError()), std::nullopt}});
    // Worded where it is shown: a change of language after the failure words it again.
    ASSERT_TRUE(after->message);
    EXPECT_EQ(after->message->in(AppLanguage::french),
              QStringLiteral("L’envoi a été arrêté. Votre copie locale est conservée."));
    EXPECT_EQ(after->message->in(AppLanguage::english),
              QStringLiteral("Sending was stopped. Your local copy is kept."));
}

} // namespace
} // namespace vistrel
