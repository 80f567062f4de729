// The rules the sheets, the queue and the editing card draw by, as tables of cases.
#include "app/viewmodels/ManualSheetRules.h"

#include "app/AppModelFixture.h"
#include "app/viewmodels/ManualQueueRules.h"
#include "app/viewmodels/RemoteEditingCardRules.h"

#include <gtest/gtest.h>

namespace vistrel::testing {
namespace {

using Row = ManualTransferRow;
using RowState = ManualTransferRow::State;

// Decodes UTF-8 bytes, so expected French texts with accents, guillemets or middle dots can be
// written as plain literals and compared with the QString results. It also converts the `const
// char*` status kept in a table of cases.
QString fr(const char* text) {
    return QString::fromUtf8(text);
}

// Builds the smallest request the rules accept here: one path, a fresh id and a complete profile.
// No dropped files, root override or destination name are set; tests add those afterwards to turn
// the same request into a drop, an export or an edit.
ManualTransferRequest request(ManualPaneSide from, const QString& path,
                              const QString& destination = {}) {
    // The members are filled by position, so a member inserted in the middle of
    // ManualTransferRequest shifts these values. Check this list whenever that struct changes.
    ManualTransferRequest made{
        QUuid::createUuid(), {path}, from,
        destination,         false,  completeProfile(QStringLiteral("Site"))};
    return made;
}

// Turns paths into a folder listing whose entries carry a path and nothing else. The rename rules
// are therefore exercised on paths alone; a rule that came to depend on size, kind or date would
// see default values here.
std::vector<FileSnapshot> listed(const QStringList& paths) {
    std::vector<FileSnapshot> entries;
    for (const QString& path : paths)
        entries.push_back(FileSnapshot{path});
    return entries;
}

TEST(ManualSheetRulesTest, RenameInputsGiveTheirMessageAndTheButtonState) {
    // One text covers every refused form of a name: dots, slash, backslash, control and invisible
    // characters, and excessive length. A name that is already taken gets a different message,
    // which quotes it.
    const QString invalid = fr("Saisissez un nom sans barre oblique ni caractère de contrôle, "
                               "autre que « . » ou « .. ».");
    // "é" takes two bytes in UTF-8, so 127 of them make 254 bytes. The limit is thus tested in
    // bytes, not characters: adding "a" gives 128 characters and 255 bytes, adding "é" gives 128
    // characters and 256 bytes.
    const QString twoByte = QString(127, QChar(u'é'));
    struct Case {
        const char* what;
        QString path;
        QString typed;
        QStringList entries;
        // Empty when the sheet has nothing to say, which does not imply that the rename can go
        // ahead: an unchanged name has no message and still leaves the button disabled.
        std::optional<QString> message;
        // Kept apart from `submits` because the two differ for a blank name: the button stays
        // enabled, yet activating it must not start a rename. In each case with a message, both
        // are false.
        bool enabled;
        bool submits;
    };
    // Names are compared after trimming and within the folder of the renamed item. For
    // "www/a.txt", typing " b.txt" means "www/b.txt", which is listed, so it is refused; with
    // "b.txt" listed only at the root it passes. The comparison respects case, so "b.txt" passes
    // beside "B.txt" and "INDEX.html" may replace "index.html". The last case has "%1" and "%@" in
    // the name itself, which must come back in the message unexpanded.
    const std::vector<Case> cases{
        {"blank",
         QStringLiteral("index.html"),
         QStringLiteral(""),
         {QStringLiteral("index.html")},
         std::nullopt,
         true,
         false},
        {"spaces",
         QStringLiteral("index.html"),
         QStringLiteral("   "),
         {QStringLiteral("index.html")},
         std::nullopt,
         true,
         false},
        {"dot",
         QStringLiteral("index.html"),
         QStringLiteral("."),
         {QStringLiteral("index.html")},
         invalid,
         false,
         false},
        {"dot dot",
         QStringLiteral("index.html"),
         QStringLiteral(".."),
         {QStringLiteral("index.html")},
         invalid,
         false,
         false},
        {"slash",
         QStringLiteral("index.html"),
         QStringLiteral("a/b"),
         {QStringLiteral("index.html")},
         invalid,
         false,
         false},
        {"backslash",
         QStringLiteral("index.html"),
         QStringLiteral("a\\b"),
         {QStringLiteral("index.html")},
         invalid,
         false,
         false},
        {"tab inside",
         QStringLiteral("index.html"),
         QStringLiteral("a\tb"),
         {QStringLiteral("index.html")},
         invalid,
         false,
         false},
        {"left-to-right mark",
         QStringLiteral("index.html"),
         QStringLiteral("a\u200Eb"),
         {QStringLiteral("index.html")},
         invalid,
         false,
         false},
        // 254 bytes plus one: 255 pass, 256 do not.
        {"255 bytes",
         QStringLiteral("index.html"),
         twoByte + u'a',
         {QStringLiteral("index.html")},
         std::nullopt,
         true,
         true},
        {"256 bytes",
         QStringLiteral("index.html"),
         twoByte + u'é',
         {QStringLiteral("index.html")},
         invalid,
         false,
         false},
        {"same name",
         QStringLiteral("index.html"),
         QStringLiteral("index.html"),
         {QStringLiteral("index.html")},
         std::nullopt,
         false,
         false},
        {"same name in spaces",
         QStringLiteral("index.html"),
         QStringLiteral(" index.html "),
         {QStringLiteral("index.html")},
         std::nullopt,
         false,
         false},
        {"case only",
         QStringLiteral("index.html"),
         QStringLiteral("INDEX.html"),
         {QStringLiteral("index.html")},
         std::nullopt,
         true,
         true},
        {"taken",
         QStringLiteral("a.txt"),
         QStringLiteral("b.txt"),
         {QStringLiteral("a.txt"), QStringLiteral("b.txt")},
         fr("Un élément porte déjà le nom « b.txt ». Choisissez un autre nom."),
         false,
         false},
        {"taken in another case",
         QStringLiteral("a.txt"),
         QStringLiteral("b.txt"),
         {QStringLiteral("a.txt"), QStringLiteral("B.txt")},
         std::nullopt,
         true,
         true},
        {"taken in the folder",
         QStringLiteral("www/a.txt"),
         QStringLiteral(" b.txt"),
         {QStringLiteral("www/a.txt"), QStringLiteral("www/b.txt")},
         fr("Un élément porte déjà le nom « b.txt ». Choisissez un autre nom."),
         false,
         false},
        {"name of another folder",
         QStringLiteral("www/a.txt"),
         QStringLiteral("b.txt"),
         {QStringLiteral("www/a.txt"), QStringLiteral("b.txt")},
         std::nullopt,
         true,
         true},
        {"markup and placeholders",
         QStringLiteral("a.txt"),
         QStringLiteral("<b>%1 %@"),
         {QStringLiteral("a.txt"), QStringLiteral("<b>%1 %@")},
         fr("Un élément porte déjà le nom « <b>%1 %@ ». Choisissez un autre nom."),
         false,
         false},
    };
    // The three rules are separate functions given the same input, so checking them together for
    // each case catches one of them drifting from the others.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The listing includes the item being renamed, as a real folder would. The rule must not
        // take that entry for a clash, or the "same name" cases would get the message about a name
        // already taken.
        const std::vector<FileSnapshot> entries = listed(c.entries);
        EXPECT_EQ(
            manualSheets::renameValidationMessage(c.path, c.typed, entries, AppLanguage::french),
            c.message);
        EXPECT_EQ(manualSheets::renameEnabled(c.path, c.typed, entries), c.enabled);
        EXPECT_EQ(manualSheets::renameSubmits(c.path, c.typed, entries), c.submits);
    }
}

TEST(ManualSheetRulesTest, ANewFolderNameTheModelRefusesSaysSoAndDisablesCreate) {
    // This wording differs from the rename message: it speaks of a folder name and doesn't mention
    // the dots, although ".." is refused with it too.
    const QString refused =
        fr("Saisissez un nom de dossier sans barre oblique ni caractère de contrôle.");
    // Each tuple holds the typed text, the message and whether the create button is enabled.
    // Unlike in the rename sheet, blank input disables the button, still without a message.
    // Whitespace around a name is tolerated (" css "), and a lone trailing newline counts as
    // blank, whereas a tab between two letters is refused.
    const std::vector<std::tuple<QString, std::optional<QString>, bool>> cases{
        {QStringLiteral(""), std::nullopt, false},
        {QStringLiteral("  \n"), std::nullopt, false},
        {QStringLiteral(" css "), std::nullopt, true},
        {QStringLiteral("a/b"), refused, false},
        {QStringLiteral(".."), refused, false},
        {QStringLiteral("a\tb"), refused, false},
        {QStringLiteral("Nouveau dossier"), std::nullopt, true},
    };
    for (const auto& [typed, message, enabled] : cases) {
        SCOPED_TRACE(typed.toStdString());
        EXPECT_EQ(manualSheets::newFolderMessage(typed, AppLanguage::french), message);
        EXPECT_EQ(manualSheets::createEnabled(typed), enabled);
    }
}

TEST(ManualSheetRulesTest, ADeletionMayBeConfirmedOnlyWhileNothingElseStandsInTheWay) {
    // The two values set here are the facts that must be true; the other flags stay false. This is
    // the one starting point from which a single change at a time is made below, so it has to be
    // confirmable itself or the refusals would prove nothing.
    const manualSheets::DeletionFacts ready{true, true};
    EXPECT_TRUE(manualSheets::mayConfirmDeletion(ready));
    // Pointers to members let one loop flip a named fact on a copy. These two block the deletion
    // when they become false: the request was replaced by another, or the profile on screen is no
    // longer the one it was made for.
    const std::vector<std::pair<const char*, bool manualSheets::DeletionFacts::*>> blockers{
        {"replaced", &manualSheets::DeletionFacts::isStillPending},
        {"another profile", &manualSheets::DeletionFacts::isSameProfile},
    };
    for (const auto& [what, field] : blockers) {
        // A fresh copy on each turn keeps the facts independent: a refusal can then come only from
        // the one field changed.
        manualSheets::DeletionFacts facts = ready;
        facts.*field = false;
        EXPECT_FALSE(manualSheets::mayConfirmDeletion(facts)) << what;
    }
    // These facts work the other way round and block when they become true. A new blocking flag in
    // DeletionFacts belongs in this list; without it, nothing here would notice that
    // mayConfirmDeletion ignores it.
    for (bool manualSheets::DeletionFacts::*field :
         {&manualSheets::DeletionFacts::manualBusy,
          &manualSheets::DeletionFacts::inspectingDeletion,
          &manualSheets::DeletionFacts::openingFile, &manualSheets::DeletionFacts::phaseBusy,
          &manualSheets::DeletionFacts::isTerminating}) {
        manualSheets::DeletionFacts facts = ready;
        facts.*field = true;
        EXPECT_FALSE(manualSheets::mayConfirmDeletion(facts));
    }
}

// The labels depend on where the items come from, whether they were dropped from outside, whether
// they stay on this machine, and whether the profile's destination is a local folder. The table
// combines these facts and expects both ends of the route.
TEST(ManualSheetRulesTest, RouteLabelsNameEveryPairOfEndpoints) {
    const QString source = fr("Dossier local source");
    const QString target = fr("Dossier local cible");
    const QString files = fr("Gestionnaire de fichiers");
    const QString workspace = fr("Espace de travail");
    const QString local = fr("Dossier local");
    const QString remote = fr("Dossier distant");
    struct Case {
        const char* what;
        ManualPaneSide from;
        bool external;
        bool copiesLocally;
        // `override` is a keyword only in certain positions in C++, so it is a valid member name.
        // It says whether the request gets a root other than the profile's source folder.
        bool override;
        bool skipsConfirmation;
        // Passed to routeLabels beside the request rather than stored in it. It changes the
        // vocabulary: with a server the ends are the local and remote folders, with a local target
        // they are the source and target folders, since both would otherwise read "Dossier local".
        bool localTarget;
        manualSheets::Route route;
    };
    // For a server profile a drop keeps "Dossier local" as its origin, even when it lands in the
    // source folder, giving the same label twice. With a local target the origin becomes the file
    // manager. An export and an edit both leave the target with an overridden root;
    // skipsConfirmation alone separates them, giving the file manager for the first and the
    // workspace for the second.
    const std::vector<Case> cases{
        {"upload", ManualPaneSide::local, false, false, false, false, false, {local, remote}},
        {"download", ManualPaneSide::remote, false, false, false, false, false, {remote, local}},
        {"dropped on the server",
         ManualPaneSide::local,
         true,
         false,
         false,
         false,
         false,
         {local, remote}},
        {"dropped into the source",
         ManualPaneSide::local,
         true,
         true,
         false,
         false,
         false,
         {local, local}},
        {"copy to a target",
         ManualPaneSide::local,
         false,
         false,
         false,
         false,
         true,
         {source, target}},
        {"copy from a target",
         ManualPaneSide::remote,
         false,
         false,
         false,
         false,
         true,
         {target, source}},
        {"dropped into a target",
         ManualPaneSide::local,
         true,
         false,
         false,
         false,
         true,
         {files, target}},
        {"dropped into the source of a target",
         ManualPaneSide::local,
         true,
         true,
         false,
         false,
         true,
         {files, source}},
        {"exported from a target",
         ManualPaneSide::remote,
         false,
         false,
         true,
         false,
         true,
         {target, files}},
        {"edited from a target",
         ManualPaneSide::remote,
         false,
         false,
         true,
         true,
         true,
         {target, workspace}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ManualTransferRequest made = request(c.from, QStringLiteral("a.txt"));
        // The presence of an outside path is what marks the request as a drop. The path itself
        // doesn't appear in the expected labels.
        if (c.external)
            made.externalSources = {QStringLiteral("/home/me/a.txt")};
        made.copiesLocally = c.copiesLocally;
        // Set only when asked for, so the other cases keep the state of a request that uses the
        // profile's own folders.
        if (c.override)
            made.sourceRootOverride = QStringLiteral("/home/me/Desktop");
        made.skipsConfirmation = c.skipsConfirmation;
        EXPECT_EQ(manualSheets::routeLabels(made, c.localTarget), c.route);
    }
}

TEST(ManualSheetRulesTest, TheTransferListIs28PointsAnItemWithin40And220) {
    // At 28 points an item, 5 items give 140 and 7 give 196. One item would give 28 and is raised
    // to 40, as is an empty list; 8 would give 224 and are cut to 220, the height that 100000
    // items get too.
    for (const auto& [items, height] : std::vector<std::pair<int, double>>{
             {0, 40}, {1, 40}, {5, 140}, {7, 196}, {8, 220}, {100000, 220}})
        EXPECT_EQ(manualSheets::transferListHeight(items), height) << items;
}

TEST(ManualSheetRulesTest, TheTransferSheetListsDroppedFilesAndNamesTheDestinationFolder) {
    SyncProfile profile = completeProfile(QStringLiteral("Site"));
    profile.sourcePath = QStringLiteral("/home/me/site");
    profile.remoteRoot = QStringLiteral("/var/www");
    // The same request is changed step by step below, so the order matters: the dropped files
    // added later are still there when copiesLocally is set.
    ManualTransferRequest upload =
        request(ManualPaneSide::local, QStringLiteral("css/a.css"), QStringLiteral("assets"));
    EXPECT_EQ(manualSheets::transferItems(upload), QStringList{QStringLiteral("css/a.css")});
    // The destination is the remote root joined with the request's destination folder. The "css/"
    // of the item's own path plays no part in it.
    EXPECT_EQ(manualSheets::destinationFolder(upload, profile), QStringLiteral("/var/www/assets"));
    // Once there are dropped files, the list shows their full outside paths in place of the
    // request's own paths.
    upload.externalSources = {QStringLiteral("/home/me/Desktop/a.css")};
    EXPECT_EQ(manualSheets::transferItems(upload), upload.externalSources);
    // Switches the root from the profile's remote folder to its source folder; "assets" is still
    // appended, which gives "/home/me/site/assets".
    upload.copiesLocally = true;
    EXPECT_EQ(manualSheets::destinationFolder(upload, profile),
              QStringLiteral("/home/me/site/assets"));
    ManualTransferRequest exported = request(ManualPaneSide::remote, QStringLiteral("a.txt"));
    exported.sourceRootOverride = QStringLiteral("/home/me/Desktop");
    // With an overridden root and a chosen name, the result is the full path of the file to be
    // written, not just its folder. The request's empty destination adds nothing between the two.
    exported.destinationName = QStringLiteral("copie.txt");
    EXPECT_EQ(manualSheets::destinationFolder(exported, profile),
              QStringLiteral("/home/me/Desktop/copie.txt"));
}

// Makes a queue row with its own id and no skip reason. `skipped` counts items left out inside a
// row that may itself have succeeded, which is different from a row whose state is skipped.
Row row(RowState state, ManualTransferOperation operation = ManualTransferOperation::transfer,
        int skipped = 0) {
    Row made;
    made.id = QUuid::createUuid().toString();
    made.state = state;
    made.operation = operation;
    made.skippedItems = skipped;
    return made;
}

TEST(ManualQueueRulesTest, TheCountersFollowEachRowAndShowWhatTheyCount) {
    // The enumerator ends in an underscore because `delete` is a reserved word in C++.
    const auto deletion = ManualTransferOperation::delete_;
    // One row for each way of being counted. A queued and a running transfer both count as still
    // to send, failures of transfers and deletions share one counter, and a finished deletion
    // counts as deleted, not as sent.
    std::vector<Row> rows{row(RowState::queued),
                          row(RowState::transferring),
                          row(RowState::succeeded, ManualTransferOperation::transfer, 3),
                          row(RowState::skipped),
                          row(RowState::failed),
                          row(RowState::succeeded, deletion),
                          row(RowState::failed, deletion)};
    manualQueue::Tally tally = manualQueue::Tally::of(rows);
    EXPECT_EQ(tally.toTransfer, 2);
    EXPECT_EQ(tally.sent, 1);
    EXPECT_EQ(tally.deleted, 1);
    EXPECT_EQ(tally.skipped, 4); // 3 of the sent row, 1 for the skipped one
    EXPECT_EQ(tally.failed, 2);
    // The counter of deletions still to do stays hidden: both deletion rows here have already
    // ended, one succeeded and one failed.
    EXPECT_FALSE(tally.showsToDelete());
    EXPECT_TRUE(tally.showsDeleted());
    EXPECT_TRUE(tally.showsSkipped());

    // One row's change moves it from one counter to another, nothing recounted.
    Row changed = rows[0];
    changed.state = RowState::succeeded;
    // The old version of the row has to be taken out with weight -1 before it is overwritten in
    // `rows`; with the new state the wrong counter would go down and the queued one would stay too
    // high.
    tally.add(rows[0], -1);
    tally.add(changed);
    rows[0] = changed;
    // Comparing with a full count of the updated list shows that the incremental path and the
    // complete one agree, so a long queue need not be counted again for each change of a row.
    EXPECT_EQ(tally, manualQueue::Tally::of(rows));

    // With no rows the optional counters are all hidden. A single queued deletion is then enough
    // to bring up the one for deletions to do.
    const manualQueue::Tally empty = manualQueue::Tally::of({});
    EXPECT_FALSE(empty.showsToDelete() || empty.showsDeleted() || empty.showsSkipped());
    EXPECT_TRUE(manualQueue::Tally::of({row(RowState::queued, deletion)}).showsToDelete());
}

TEST(ManualQueueRulesTest, RowsTakeTheirColourAndStatusByStateAndOperation) {
    using Tone = manualQueue::Tone;
    const auto deletion = ManualTransferOperation::delete_;
    const auto transfer = ManualTransferOperation::transfer;
    struct Case {
        RowState state;
        ManualTransferOperation operation;
        // Matters for skipped rows only. When such a row has no reason, the status falls back to
        // the general "Protégé ou exclu · ignoré" instead of staying empty.
        std::optional<ManualSkipReason> reason;
        Tone tone;
        const char* status;
    };
    // The operation changes just one status here: a running deletion reads "Suppression en cours"
    // where a running transfer reads "En cours". Skipped rows take the secondary colour whatever
    // the reason, like cancelled ones.
    const std::vector<Case> cases{
        {RowState::queued, transfer, {}, Tone::blue, "En attente"},
        {RowState::transferring, transfer, {}, Tone::blue, "En cours"},
        {RowState::succeeded, transfer, {}, Tone::green, "Terminé"},
        {RowState::failed, transfer, {}, Tone::red, "Échec"},
        {RowState::cancelled, transfer, {}, Tone::secondary, "Annulé"},
        // The state's colour, not the action's: a finished deletion is a success.
        {RowState::queued, deletion, {}, Tone::blue, "En attente"},
        {RowState::transferring, deletion, {}, Tone::blue, "Suppression en cours"},
        {RowState::succeeded, deletion, {}, Tone::green, "Terminé"},
        {RowState::failed, deletion, {}, Tone::red, "Échec"},
        {RowState::cancelled, deletion, {}, Tone::secondary, "Annulé"},
        {RowState::skipped, transfer, ManualSkipReason::session, Tone::secondary,
         "Protégé pour cette session · ignoré"},
        {RowState::skipped, deletion, ManualSkipReason::profile, Tone::secondary,
         "Protégé par le profil · ignoré"},
        {RowState::skipped, transfer, ManualSkipReason::excluded, Tone::secondary,
         "Exclu · ignoré"},
        {RowState::skipped, transfer, std::nullopt, Tone::secondary, "Protégé ou exclu · ignoré"},
    };
    for (const Case& c : cases) {
        Row made = row(c.state, c.operation);
        // Set after the row is built because row() has no parameter for it.
        made.skipReason = c.reason;
        EXPECT_EQ(manualQueue::rowTone(made), c.tone) << c.status;
        EXPECT_EQ(manualQueue::statusText(made), fr(c.status));
    }
}

TEST(ManualQueueRulesTest, PercentagesRoundHalvesAwayFromZero) {
    // 0.125 is exact in binary, so 12.5 is a true half and must give 13; rounding halves to even
    // would give 12. Since 0.995 already gives 100, a row can show 100 before its transfer is
    // complete: the percentage is no proof of completion.
    for (const auto& [fraction, percent] : std::vector<std::pair<double, qint64>>{
             {0, 0}, {0.125, 13}, {0.994, 99}, {0.995, 100}, {1, 100}, {0.004, 0}})
        EXPECT_EQ(manualQueue::percent(fraction), percent) << fraction;
}

TEST(ManualQueueRulesTest, TheTransferLineNamesTheRouteForEachKindOfProfile) {
    Row upload = row(RowState::queued);
    upload.destinationPath = QStringLiteral("www");
    // For a server profile the folder is shown from the root with a leading slash, so "www"
    // becomes "/www".
    EXPECT_EQ(manualQueue::transferLine(upload, false),
              (manualQueue::TransferLine{fr("Local"), fr("Distant"), QStringLiteral("/www")}));
    Row download = upload;
    download.from = ManualPaneSide::remote;
    // An empty destination is the root itself and must show as "/" rather than as an empty text.
    download.destinationPath.clear();
    EXPECT_EQ(manualQueue::transferLine(download, false),
              (manualQueue::TransferLine{fr("Distant"), fr("Local"), QStringLiteral("/")}));
    Row dropped = upload;
    dropped.origin = ManualTransferEndpoint::finder;
    dropped.destination = ManualTransferEndpoint::target;
    // With a local target the line uses the row's recorded endpoints, and the folder stays
    // relative: "www", without the slash a server path gets.
    EXPECT_EQ(manualQueue::transferLine(dropped, true),
              (manualQueue::TransferLine{fr("Gestionnaire de fichiers"), fr("Cible"),
                                         QStringLiteral("www")}));
    EXPECT_EQ(manualQueue::deletionFolder(true, ManualPaneSide::remote), fr("Dossier local cible"));
    EXPECT_EQ(manualQueue::deletionFolder(false, ManualPaneSide::remote), fr("Dossier distant"));
}

// The minimum heights expected here all fit one sum: 12 points plus two rows, each taking its
// measured height but at least 64 points times the scale. A row not yet there counts at that least
// height.
TEST(ManualQueueRulesTest, TheListStaysWithinTwoRowsAndItsContent) {
    // Minimum heights: empty at each scale, one row measured low and high, a third ignored.
    EXPECT_DOUBLE_EQ(manualQueue::transferQueueMinimumHeight({}, 1.0), 140);
    // Two rows of 64 × 1.15 = 73.6 make 147.2, and 12 more make 159.2. The 12 points do not grow
    // with the scale. EXPECT_DOUBLE_EQ absorbs the rounding of such products.
    EXPECT_DOUBLE_EQ(manualQueue::transferQueueMinimumHeight({}, 1.15), 159.2);
    EXPECT_DOUBLE_EQ(manualQueue::transferQueueMinimumHeight({}, 1.3), 178.4);
    // A row measured at 50 is raised to 64, so the result equals that of an empty list.
    EXPECT_DOUBLE_EQ(manualQueue::transferQueueMinimumHeight({50}, 1.0), 140);
    // The measured row counts 80 and the absent second one 64: 12 + 80 + 64 = 156.
    EXPECT_DOUBLE_EQ(manualQueue::transferQueueMinimumHeight({80}, 1.0), 156);
    // A height of 0 counts as 64 like a low row: 12 + 64 + 90 = 166.
    EXPECT_DOUBLE_EQ(manualQueue::transferQueueMinimumHeight({0, 90}, 1.0), 166);
    // 12 + 80 + 90 = 182; the third row, at 500, adds nothing.
    EXPECT_DOUBLE_EQ(manualQueue::transferQueueMinimumHeight({80, 90, 500}, 1.0), 182);

    // Shown height: the choice between the minimum and the content.
    EXPECT_EQ(manualQueue::shownHeight(0, 140, 60), 140);
    // A choice of 300 is cut to the content's 200, so no blank space opens under the last row. In
    // the case above, the content of 60 is less than the minimum of 140 and the minimum wins.
    EXPECT_EQ(manualQueue::shownHeight(300, 140, 200), 200);
    EXPECT_EQ(manualQueue::shownHeight(180, 140, 900), 180);
    // Drags and the readers' steps keep to the same bounds.
    EXPECT_EQ(manualQueue::draggedHeight(180, -100, 140, 900), 140);
    // The second argument is the distance dragged from the starting height: 180 + 50 = 230. Large
    // distances either way stop at the bounds, 140 and 900.
    EXPECT_EQ(manualQueue::draggedHeight(180, 50, 140, 900), 230);
    EXPECT_EQ(manualQueue::draggedHeight(180, 5000, 140, 900), 900);
    // One step up from 180 would give 244 and stops at the content's 200. A step down gives 116,
    // raised to 140; from 300 it gives 236, within the bounds, and a direction of 0 leaves the
    // height alone.
    EXPECT_EQ(manualQueue::adjustedHeight(180, 1, 64, 140, 200), 200);
    EXPECT_EQ(manualQueue::adjustedHeight(180, -1, 64, 140, 900), 140);
    EXPECT_EQ(manualQueue::adjustedHeight(300, -1, 64, 140, 900), 236);
    EXPECT_EQ(manualQueue::adjustedHeight(300, 0, 64, 140, 900), 300);
}

// Whether a file counts as changed follows from comparing two digests, so this helper makes them
// equal or different rather than setting a flag.
RemoteEditingSession session(RemoteEditingSession::State state, bool changed) {
    RemoteEditingSession made;
    made.id = QUuid::createUuid();
    made.state = state;
    made.baselineDigest = QString(64, u'a');
    // 64 characters is the length of a SHA-256 digest in hexadecimal. The letters are arbitrary;
    // only their being equal or not matters.
    made.localSnapshot.sha256 = changed ? QString(64, u'b') : made.baselineDigest;
    return made;
}

TEST(RemoteEditingCardRulesTest, EachStateOffersItsControls) {
    using S = RemoteEditingSession::State;
    using C = editingCard::Control;
    struct Case {
        const char* what;
        // The cases fill these facts by position, and what follows the state is a run of flags.
        // Reordering RowFacts would still compile while giving the cases another meaning.
        editingCard::RowFacts facts;
        editingCard::RowControls controls;
    };
    // The default arguments describe the ordinary unchanged row: its menu is enabled and finishes
    // at once, with no progress shown. The controls for conflicts are not touched and keep their
    // defaults.
    const auto controls = [](C send, C finish, C sendAndFinish, bool atOnce = true,
                             bool progress = false, bool menu = true) {
        editingCard::RowControls made;
        made.send = send;
        made.finish = finish;
        made.sendAndFinish = sendAndFinish;
        made.menuFinishesAtOnce = atOnce;
        made.progress = progress;
        made.menuEnabled = menu;
        return made;
    };
    // A conflict offers the comparison first. The sending and finishing controls stay at their
    // defaults, and the menu no longer finishes at once, even in the case whose file is marked
    // unchanged.
    editingCard::RowControls conflict;
    conflict.compare = C::enabled;
    conflict.menuFinishesAtOnce = false;
    // After the comparison, sending one's own version and reopening join the row. All three are
    // expected present but disabled, since this case is also busy opening a file.
    editingCard::RowControls comparedBusy = conflict;
    comparedBusy.compare = C::disabled;
    comparedBusy.sendMine = C::disabled;
    comparedBusy.reopen = C::disabled;
    // An unchanged file offers "finish"; a changed one offers "send and finish" instead, and its
    // menu doesn't finish at once. Plain sending is absent when sending is automatic, but returns
    // when the session is paused. Being busy disables plain sending yet leaves "send and finish"
    // enabled, while a send in progress disables the menu as well.
    const std::vector<Case> cases{
        {"editing, unchanged", {S::editing}, controls(C::absent, C::enabled, C::absent)},
        {"modified, manual sending",
         {S::modified, true},
         controls(C::enabled, C::absent, C::enabled, false)},
        {"modified, automatic sending",
         {S::modified, true, true},
         controls(C::absent, C::absent, C::enabled, false)},
        {"paused, automatic sending",
         {S::paused, true, true},
         controls(C::enabled, C::absent, C::enabled, false)},
        {"modified while busy",
         {S::modified, true, false, true},
         controls(C::disabled, C::absent, C::enabled, false)},
        {"sending",
         {S::sending, true},
         controls(C::absent, C::absent, C::disabled, false, false, false)},
        {"sending, unchanged",
         {S::sending, false},
         controls(C::absent, C::disabled, C::absent, true, false, false)},
        {"finishing, not sending",
         {S::modified, true, false, false, false, true},
         controls(C::disabled, C::absent, C::disabled, false, true)},
        {"conflict", {S::conflict, false}, conflict},
        {"conflict compared, opening a file",
         {S::conflict, true, false, true, true, false, true},
         comparedBusy},
    };
    for (const Case& c : cases)
        EXPECT_EQ(editingCard::rowControls(c.facts), c.controls) << c.what;
    // Checked apart from the table because only the progress indicator is of interest: it must
    // appear while this very row is being compared.
    editingCard::RowFacts comparing{S::conflict};
    comparing.comparingThis = true;
    EXPECT_TRUE(editingCard::rowControls(comparing).progress);
}

TEST(RemoteEditingCardRulesTest, FinishingAllWalksTheListOfThatMoment) {
    using S = RemoteEditingSession::State;
    // One session of each kind that matters to the two lists below, in an order the results must
    // keep.
    const std::vector<RemoteEditingSession> sessions{
        session(S::editing, false), session(S::sending, true), session(S::conflict, true),
        session(S::modified, true)};
    // Finishing without sending leaves out the session at index 1, which is in the middle of
    // sending.
    EXPECT_EQ(editingCard::finishedWithoutSending(sessions),
              (QList<QUuid>{sessions[0].id, sessions[2].id, sessions[3].id}));
    // Sending and finishing leaves out the conflict at index 2, but keeps the session already
    // sending and the unchanged one.
    EXPECT_EQ(editingCard::sentAndFinished(sessions),
              (QList<QUuid>{sessions[0].id, sessions[1].id, sessions[3].id}));
    EXPECT_EQ(editingCard::finishAllControl({sessions[0]}), editingCard::Control::absent);
    // Two sessions that are both sending leave nothing to finish now, so the control is shown
    // disabled. One that isn't sending is enough to enable it, as the next check shows; a single
    // session gets no such control.
    EXPECT_EQ(editingCard::finishAllControl({sessions[1], sessions[1]}),
              editingCard::Control::disabled);
    EXPECT_EQ(editingCard::finishAllControl({sessions[1], sessions[0]}),
              editingCard::Control::enabled);
    EXPECT_EQ(editingCard::countKey(1), fr("1 fichier suivi"));
    // What comes back is the text's key with its placeholder still in it; the number is not filled
    // in at this stage. The singular has its own key without a placeholder.
    EXPECT_EQ(editingCard::countKey(2), fr("%lld fichiers suivis"));
    EXPECT_EQ(editingCard::descriptionKey(S::modified, false),
              fr("Modification enregistrée · non envoyée"));
    EXPECT_EQ(editingCard::descriptionKey(S::sent, false), fr("Modification envoyée"));
    RemoteEditingSession undigested = session(S::editing, false);
    // With no digest there is nothing to show that the file still matches its baseline, so it has
    // to count as changed. Treating it as unchanged could offer to finish without mentioning an
    // edit that was never sent.
    undigested.localSnapshot.sha256.reset();
    EXPECT_TRUE(editingCard::isChanged(undigested));
}

} // namespace
} // namespace vistrel::testing
