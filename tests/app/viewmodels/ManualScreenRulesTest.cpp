// The rules the manual screen draws by, each a table of cases: the panes' height, the lock of
// its controls, a pane's full path, the toolbar's enabling, the empty pane's words, the
// excluded items' button, the help, the order paths go in, and the table's stored choices.
#include "app/viewmodels/ManualScreenRules.h"

#include "app/InMemorySettingsStore.h"
#include "app/viewmodels/ManualTablePreferences.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace vistrel {
namespace {

using namespace manualScreen;
// NaN compares false with any number, so a bound written as plain comparisons would let it
// through. The tests feed it as a share, a height and a percentage to pin the value each falls
// back to.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The height comes in two steps: the space the panes may take, never under 220, then that space
// times the share. The floor belongs to the first step alone, so a share of 0.1 at height 400
// still goes down to 220 × 0.25 = 55.
TEST(ManualScreenRulesTest, TheTablesShareWhatTheHeightLeavesThem) {
    const struct {
        double height;
        AppTextSize size;
        double fraction;
        // The upper bound grows with the text size: 24 + 279 = 303 for small, 24 + 279 × 1.15 =
        // 344.85 for standard, 24 + 279 × 1.3 = 386.7 for large. At 700 the content leaves 370, so
        // small and standard stop at their bound while large keeps the 370.
        double expected;
    } cases[] = {
        // 550 and less leave the smallest space, 220.
        {400, AppTextSize::standard, 1.0, 220},
        {550, AppTextSize::large, 1.0, 220},
        {551, AppTextSize::small, 1.0, 221},
        // Taller, the content less 330, up to 24 + 279 points at the text size.
        {700, AppTextSize::small, 1.0, 303},
        {700, AppTextSize::standard, 1.0, 344.85},
        {700, AppTextSize::large, 1.0, 370},
        {2000, AppTextSize::large, 1.0, 386.7},
        // The share is held within 0.25…1; one that is not a number counts as 0.25.
        {400, AppTextSize::standard, 0.1, 55},
        {551, AppTextSize::small, 1.7, 221},
        {700, AppTextSize::standard, 0.5, 172.425},
        {700, AppTextSize::large, nan, 92.5},
        {nan, AppTextSize::standard, 1.0, 220},
    };
    // Products such as 279 × 1.15 have no exact binary form, hence the tolerance. The message
    // gives the inputs, because every case fails on the same line.
    for (const auto& c : cases)
        EXPECT_NEAR(tableAreaHeight(c.height, c.size, c.fraction), c.expected, 1e-9)
            << c.height << " " << int(c.size) << " " << c.fraction;
}

// A drag is measured in points: it is divided by the pane space at that height and text size,
// added to the share, and the sum is held within 0.25…1. The steps and the percentage keep to the
// same lowest share.
TEST(ManualScreenRulesTest, TheGripMovesTheShareWithinItsBounds) {
    // A drag by the whole pane space from a half ends at 1, not 1.5; far up stops at 0.25.
    EXPECT_DOUBLE_EQ(
        draggedFraction(0.5, paneSpace(700, AppTextSize::small), 700, AppTextSize::small), 1.0);
    EXPECT_DOUBLE_EQ(draggedFraction(0.5, -5000, 700, AppTextSize::small), 0.25);
    // At height 400 the space is 220, so 55 points are a quarter of it: 0.5 + 55 / 220 = 0.75.
    EXPECT_DOUBLE_EQ(draggedFraction(0.5, 55, 400, AppTextSize::standard), 0.75);
    // One step is worth 0.05. From 0.98 it would reach 1.03 and is held at 1; from 0.27 downwards
    // it would reach 0.22 and is held at 0.25.
    EXPECT_DOUBLE_EQ(steppedFraction(0.98, 1), 1.0);
    EXPECT_DOUBLE_EQ(steppedFraction(1.0, 1), 1.0);
    EXPECT_DOUBLE_EQ(steppedFraction(0.27, -1), 0.25);
    EXPECT_NEAR(steppedFraction(0.5, -1), 0.45, 1e-12);
    EXPECT_EQ(gripPercent(0.25), 25);
    // The percentage is cut, not rounded: 99.9 reads as 99, so a share just short of the whole
    // does not read as 100.
    EXPECT_EQ(gripPercent(0.999), 99);
    EXPECT_EQ(gripPercent(0.55), 55);
    // Converting NaN to an integer is undefined in C++, so it has to be replaced by the lowest
    // share before the conversion.
    EXPECT_EQ(gripPercent(nan), 25);
}

// With no flag set the screen is free; then each flag is raised alone, which shows that none of
// them needs another to lock the controls.
TEST(ManualScreenRulesTest, EachLockAloneLocksTheScreen) {
    EXPECT_FALSE(isInteractionLocked({}));
    // The bound must equal the length of the flags array below. A new lock is only tested once it
    // is added there and counted here.
    for (int which = 0; which < 6; ++which) {
        // The inputs are made afresh each time round. Kept from one round to the next, a flag
        // already raised would hold the lock and hide one that has no effect.
        LockInputs inputs;
        bool* flags[] = {&inputs.manualBusy,  &inputs.inspectingDeletion, &inputs.deletionPending,
                         &inputs.openingFile, &inputs.comparing,          &inputs.phaseBusy};
        *flags[which] = true;
        // The index printed on failure is the flag's place in the array above.
        EXPECT_TRUE(isInteractionLocked(inputs)) << which;
    }
}

// The side and the protocol choose the base: the source path for the local pane, the remote root
// for the remote pane over SFTP or FTP, and the target path for the remote pane of a local
// profile. Base and folder are then joined by a single slash.
TEST(ManualScreenRulesTest, AFullPathJoinsTheBaseAndTheFolder) {
    // Each case sets all the paths, even those its side does not use, so that a base taken from
    // the wrong field shows in the result.
    const auto profile = [](RemoteProtocol protocol, const char* source, const char* target,
                            const char* root) {
        // The identifier is random and the name fixed; neither appears in an expected path.
        SyncProfile made(QUuid::createUuid(), QStringLiteral("Site"));
        made.connectionProtocol = protocol;
        made.sourcePath = QString::fromUtf8(source);
        made.targetPath = QString::fromUtf8(target);
        made.remoteRoot = QString::fromUtf8(root);
        return made;
    };
    // The bases are tidied before the join. " www/ " loses its spaces and last slash and gains a
    // first one, giving "/www/a/b"; "//" shrinks to the root, giving "/img". An empty folder gives
    // the base alone, and an empty base counts as the root.
    const struct {
        SyncProfile profile;
        ManualPaneSide side;
        const char* directory;
        const char* expected;
    } cases[] = {
        {profile(RemoteProtocol::sftp, "/home/ada/site", "", "/"), ManualPaneSide::remote, "", "/"},
        {profile(RemoteProtocol::sftp, "/home/ada/site", "", "/www"), ManualPaneSide::remote, "css",
         "/www/css"},
        {profile(RemoteProtocol::ftp, "/home/ada/site", "", " www/ "), ManualPaneSide::remote,
         "a/b", "/www/a/b"},
        {profile(RemoteProtocol::sftp, "/home/ada/site/", "", "/"), ManualPaneSide::local, "css",
         "/home/ada/site/css"},
        {profile(RemoteProtocol::sftp, "/home/ada/site", "", "/"), ManualPaneSide::local, "",
         "/home/ada/site"},
        {profile(RemoteProtocol::sftp, "", "", "/"), ManualPaneSide::local, "css", "/css"},
        {profile(RemoteProtocol::local, "/src", "/mnt/target", "/www"), ManualPaneSide::remote,
         "img", "/mnt/target/img"},
        {profile(RemoteProtocol::local, "/src", "//", "/www"), ManualPaneSide::remote, "img",
         "/img"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fullPath(QString::fromUtf8(c.directory), c.side, c.profile),
                  QString::fromUtf8(c.expected))
            << c.expected;
}

// The first two buttons need no selection and the last two do. The transfer, last of the four,
// also needs the connection. A pane that is loading, out of reach or held by the fourth fact turns
// all four off.
TEST(ManualScreenRulesTest, TheToolbarFollowsTheSelectionTheLoadAndTheConnection) {
    const struct {
        // Facts by position: the first is the selection, the second the loading, the third the
        // destination out of reach and the fifth the connection. Both structures are filled by
        // position, so reordering their fields changes what each row means without a compile
        // error.
        PaneFacts facts;
        PaneButtons expected;
    } cases[] = {
        {{true, false, false, false, true}, {true, true, true, true}},
        {{false, false, false, false, true}, {true, true, false, false}},
        // Loading: nothing that acts on the listing, even with items selected.
        {{true, true, false, false, true}, {false, false, false, false}},
        // A server out of reach: the transfer still reads the connection, in both panes.
        {{true, false, true, false, false}, {false, false, false, false}},
        {{true, false, false, false, false}, {true, true, true, false}},
        {{true, false, false, true, true}, {false, false, false, false}},
    };
    // The four buttons are compared as one value, so a case also fails when a button it was not
    // written for changes.
    for (const auto& c : cases)
        EXPECT_EQ(paneButtons(c.facts), c.expected);
}

// The text, the connection button and the icon's tooltip are decided apart. While loading with the
// server out of reach, the text speaks of loading but the button and the tooltip already speak of
// the connection.
TEST(ManualScreenRulesTest, AnEmptyPaneSaysWhyInTheFirstWordsThatHold) {
    const QString empty = QStringLiteral("Ce dossier est vide");
    const QString server = QStringLiteral("Connectez-vous pour afficher les fichiers distants.");
    const QString target =
        QStringLiteral("Vérifiez le dossier local cible pour afficher ses fichiers.");
    const QString awaiting =
        QStringLiteral("Ce dossier s’affichera à la fin de l’opération en cours.");
    // Facts: loading, unavailable, awaiting the operation, local profile, excluded, revealed.
    const struct {
        // Order matters in these facts: a pane awaiting the operation says so even with two
        // excluded items, because its content is not known yet.
        EmptyFacts facts;
        QString text;
        // True just when the destination is unavailable and the profile is not a local one. A
        // local target that cannot be read has no server to connect to, so its words ask to check
        // the folder instead.
        bool plug;
        // It differs from the text in two cases: while loading, and when hidden excluded items are
        // all the folder holds, where it stays at the plain words for an empty folder.
        QString tooltip;
    } cases[] = {
        {{false, false, false, false, 0, false}, empty, false, empty},
        // Loading wins over an unreachable destination.
        {{true, true, false, false, 0, false}, QStringLiteral("Chargement…"), true, server},
        {{false, true, false, false, 0, false}, server, true, server},
        {{false, true, false, true, 0, false}, target, false, target},
        {{false, false, false, false, 2, false},
         QStringLiteral("Ce dossier ne contient que des éléments exclus, masqués."),
         false,
         empty},
        {{false, false, false, false, 2, true}, empty, false, empty},
        // Not listed yet while a deployment runs: not said to be empty, whatever it held.
        {{false, false, true, false, 0, false}, awaiting, false, awaiting},
        {{false, false, true, true, 2, false}, awaiting, false, awaiting},
    };
    for (const auto& c : cases) {
        const EmptyState state = emptyState(c.facts);
        // The three answers are checked one by one, so a failure tells which of them went wrong.
        EXPECT_EQ(state.text, c.text);
        EXPECT_EQ(state.showsConnection, c.plug);
        EXPECT_EQ(state.iconTooltip, c.tooltip);
    }
}

// There is no button when nothing is excluded, nor when the third argument is set, even with 3
// items. Otherwise the title and symbol tell the present state, while the tooltip tells what a
// press will do, which is the opposite.
TEST(ManualScreenRulesTest, TheExcludedItemsButtonCountsAndTellsWhatItDoes) {
    EXPECT_FALSE(excludedButton(0, false, false));
    EXPECT_FALSE(excludedButton(3, false, true));
    // One item takes the singular, checked hidden and shown; the plural is checked with four.
    const ExcludedButton hidden = *excludedButton(1, false, false);
    EXPECT_EQ(hidden.title, QStringLiteral("%d élément exclu masqué"));
    EXPECT_EQ(hidden.symbol, QStringLiteral("eye.slash"));
    EXPECT_TRUE(hidden.tooltip.startsWith(QStringLiteral("Afficher les éléments exclus")));
    const ExcludedButton shown = *excludedButton(1, true, false);
    EXPECT_EQ(shown.title, QStringLiteral("%d élément exclu affiché"));
    EXPECT_EQ(shown.symbol, QStringLiteral("eye"));
    EXPECT_EQ(shown.tooltip, QStringLiteral("Masquer à nouveau les éléments exclus"));
    EXPECT_EQ(excludedButton(4, false, false)->title, QStringLiteral("%d éléments exclus masqués"));
    // The titles keep their %d unfilled. The number travels beside them in count, so whoever shows
    // the title has to put it in.
    EXPECT_EQ(excludedButton(4, true, false)->count, 4);
}

// The footer's note counts what the folder holds that the pane leaves out and says why, in the
// interface's language; a folder of thousands says the first twenty and how many more.
TEST(ManualScreenRulesTest, TheSkippedNoteCountsTheEntriesLeftOutAndSaysWhy) {
    // The second name holds a backslash and the characters xe9 as text: the byte 0xE9, which
    // cannot stand alone before a dot in UTF-8, is already written out in readable form.
    const std::vector<SkippedEntry> two{{QStringLiteral("boucle"), EntryRefusal::symbolicLink},
                                        {QStringLiteral("caf\\xe9.txt"), EntryRefusal::notUTF8}};
    // No entries, no note. The second argument set to true also withholds it, even with two
    // entries to tell of.
    EXPECT_FALSE(skippedNote({}, false, AppLanguage::french));
    EXPECT_FALSE(skippedNote(two, true, AppLanguage::french));
    EXPECT_EQ(skippedNote({two[0]}, false, AppLanguage::french)->title,
              QStringLiteral("1 élément non affiché"));
    // The details hold one sentence per entry, in the order given, each with its own reason and
    // with a line break between them.
    const SkippedNote french = *skippedNote(two, false, AppLanguage::french);
    EXPECT_EQ(french.title, QStringLiteral("2 éléments non affichés"));
    EXPECT_EQ(french.details,
              QStringLiteral("« boucle » n’est pas affiché : c’est un lien symbolique, que "
                             "Vistrel ne suit pas.\n« caf\\xe9.txt » n’est pas affiché : son nom "
                             "n’est pas écrit en UTF-8."));
    // The same entries in the other language change the quotation marks as well as the words; the
    // names themselves are left as they are.
    const SkippedNote english = *skippedNote(two, false, AppLanguage::english);
    EXPECT_EQ(english.title, QStringLiteral("2 items not shown"));
    EXPECT_EQ(english.details,
              QStringLiteral("“boucle” is not shown: it is a symbolic link, which Vistrel does "
                             "not follow.\n“caf\\xe9.txt” is not shown: its name is not written "
                             "in UTF-8."));

    std::vector<SkippedEntry> many;
    // Five thousand entries are far past the limit, which shows that the title counts them all
    // while the details stay short.
    for (int i = 0; i < 5000; ++i)
        many.push_back({QStringLiteral("tube%1").arg(i), EntryRefusal::specialFile});
    const SkippedNote crowded = *skippedNote(many, false, AppLanguage::french);
    EXPECT_EQ(crowded.title, QStringLiteral("5000 éléments non affichés"));
    const QStringList lines = crowded.details.split(u'\n');
    // Twenty entries and one closing line make 21, and 5000 − 20 leaves the 4980 of that last
    // line. The assertion stops the test here, since front and back may not be called on an empty
    // list.
    ASSERT_EQ(lines.size(), skippedNoteLines + 1);
    EXPECT_EQ(lines.front(), QStringLiteral("« tube0 » n’est pas affiché : c’est un fichier "
                                            "spécial (tube, socket ou périphérique)."));
    EXPECT_EQ(lines.back(), QStringLiteral("… et 4980 autres."));
}

// The settings change two of the six paragraphs, the first and the fourth. Their number stays the
// same, so a paragraph keeps its place whichever settings are on.
TEST(ManualScreenRulesTest, TheHelpFollowsTheTransferSettings) {
    const QStringList on = helpParagraphs(true, true);
    const QStringList off = helpParagraphs(false, false);
    // Both sizes are asserted first because the indexing below does not allow for a shorter list.
    ASSERT_EQ(on.size(), 6);
    ASSERT_EQ(off.size(), 6);
    EXPECT_EQ(on[0],
              QStringLiteral("Le double-clic ouvre les dossiers et transfère les fichiers."));
    EXPECT_EQ(
        off[0],
        QStringLiteral("Glissez les fichiers ou dossiers vers l’autre volet pour les transférer."));
    EXPECT_TRUE(on[3].endsWith(QStringLiteral("conservent le même chemin relatif.")));
    EXPECT_TRUE(off[3].endsWith(QStringLiteral("utilisent le dossier ouvert de l’autre volet.")));
    // The remaining four must be equal word for word with the settings on and off.
    for (int at : {1, 2, 4, 5})
        EXPECT_EQ(on[at], off[at]);
}

// On the local side the words follow the protocol alone, telling a server from a local target
// folder. On the remote side they also follow the profile's choice to show excluded items: hidden
// ones are never touched, shown ones can be changed.
TEST(ManualScreenRulesTest, AnExcludedRowSaysWhatTheExclusionMeansOnItsSide) {
    const auto profile = [](RemoteProtocol protocol, bool shown) {
        SyncProfile made(QUuid::createUuid(), QStringLiteral("Site"));
        made.connectionProtocol = protocol;
        made.showsRemoteExcludedItems = shown;
        return made;
    };
    // The two local cases use opposite values of the choice, and neither note mentions it.
    EXPECT_EQ(excludedRowNote(ManualPaneSide::local, profile(RemoteProtocol::sftp, true)),
              QStringLiteral("Exclu du profil : jamais envoyé sur le serveur"));
    EXPECT_EQ(excludedRowNote(ManualPaneSide::local, profile(RemoteProtocol::local, false)),
              QStringLiteral("Exclu du profil : jamais copié vers le dossier local cible"));
    EXPECT_EQ(excludedRowNote(ManualPaneSide::remote, profile(RemoteProtocol::ftp, false)),
              QStringLiteral("Exclu du profil : jamais téléchargé ni modifié"));
    EXPECT_EQ(excludedRowNote(ManualPaneSide::remote, profile(RemoteProtocol::ftp, true)),
              QStringLiteral("Exclu du profil : affiché et modifiable sur le serveur"));
    EXPECT_EQ(excludedRowNote(ManualPaneSide::remote, profile(RemoteProtocol::local, false)),
              QStringLiteral("Exclu du profil : jamais copié ni modifié"));
    EXPECT_EQ(
        excludedRowNote(ManualPaneSide::remote, profile(RemoteProtocol::local, true)),
        QStringLiteral("Exclu du profil : affiché et modifiable dans le dossier local cible"));
}

TEST(ManualScreenRulesTest, PathsGoOnByCodePointNotByLanguage) {
    // A path comes before those that extend it, so a folder "a" precedes its content "a/c".
    EXPECT_EQ(codePointSorted({QStringLiteral("b"), QStringLiteral("a/c"), QStringLiteral("a")}),
              (QStringList{QStringLiteral("a"), QStringLiteral("a/c"), QStringLiteral("b")}));
    // Capitals before small letters, an accent after both; a character beyond U+FFFF after one
    // below it, although its first UTF-16 unit is smaller.
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    // U+FFFD is a single UTF-16 unit, while U+1F600 is stored as D83D DE00. Compared by unit, D83D
    // is below FFFD and the emoji would come first; compared by code point, 1F600 is above FFFD
    // and it comes last.
    const QString high = QString(QChar(0xFFFD));
    EXPECT_EQ(
        codePointSorted(
            {QStringLiteral("é"), QStringLiteral("e"), QStringLiteral("E"), emoji, high}),
        (QStringList{QStringLiteral("E"), QStringLiteral("e"), QStringLiteral("é"), high, emoji}));
}

TEST(ManualScreenRulesTest, TheTableRestoresTheUsersOwnSortOnly) {
    using manualTable::SortChoice;
    // Each case writes into a store of its own, so no key left by one case can reach the next.
    const auto restored = [](std::function<void(SettingsStore&)> stored) {
        InMemorySettingsStore settings;
        stored(settings);
        return manualTable::restoredSort(ManualPaneSide::local, settings);
    };
    const QString sortKey = QStringLiteral("manual.table.local.sort");
    const QString ascending = QStringLiteral("manual.table.local.ascending");
    const QString explicitKey = QStringLiteral("manual.table.local.sort.explicit");
    // With nothing stored, the default is by type, ascending.
    EXPECT_EQ(restored([](SettingsStore&) {}), (SortChoice{QStringLiteral("type"), true}));
    // A name sort ascending stored unasked by an older version reads as the default.
    EXPECT_EQ(restored([&](SettingsStore& s) { s.setValue(sortKey, QStringLiteral("name")); }),
              (SortChoice{QStringLiteral("type"), true}));
    // The explicit mark is what tells a name sort the user asked for from one that was merely
    // stored, so the same value is now kept.
    EXPECT_EQ(restored([&](SettingsStore& s) {
                  s.setValue(sortKey, QStringLiteral("name"));
                  s.setValue(explicitKey, true);
              }),
              (SortChoice{QStringLiteral("name"), true}));
    // Without the mark a sort by size is still kept, together with its direction: only the
    // ascending name sort is ambiguous.
    EXPECT_EQ(restored([&](SettingsStore& s) {
                  s.setValue(sortKey, QStringLiteral("size"));
                  s.setValue(ascending, false);
              }),
              (SortChoice{QStringLiteral("size"), false}));
    // A key naming no sortable column, or values of the wrong type, give the defaults.
    EXPECT_EQ(restored([&](SettingsStore& s) {
                  s.setValue(sortKey, QStringLiteral("protection"));
                  s.setValue(explicitKey, true);
              }),
              (SortChoice{QStringLiteral("type"), true}));
    // Each value falls back on its own. The text "no" is not a boolean, so the direction becomes
    // ascending, while the column, which is valid, is kept.
    EXPECT_EQ(restored([&](SettingsStore& s) {
                  s.setValue(sortKey, QStringLiteral("modified"));
                  s.setValue(ascending, QStringLiteral("no"));
                  s.setValue(explicitKey, qint64(1));
              }),
              (SortChoice{QStringLiteral("modified"), true}));
    // A number in place of the column's name is treated as if nothing were stored.
    EXPECT_EQ(restored([&](SettingsStore& s) { s.setValue(sortKey, qint64(3)); }),
              (SortChoice{QStringLiteral("type"), true}));

    InMemorySettingsStore settings;
    // The pair stored here is the very one that would read as the default without its mark, so the
    // round trip fails if storing forgets to write it.
    manualTable::storeSort(ManualPaneSide::remote, QStringLiteral("name"), true, settings);
    EXPECT_EQ(manualTable::restoredSort(ManualPaneSide::remote, settings),
              (SortChoice{QStringLiteral("name"), true}));
    EXPECT_EQ(settings.boolValue(QStringLiteral("manual.table.remote.sort.explicit")), true);
}

TEST(ManualScreenRulesTest, TheTableRestoresItsColumnsAndShowsTheLockOnce) {
    using manualTable::Column;
    // One store serves both panes: the side is part of each key, so what the local cases write
    // does not reach the remote ones.
    InMemorySettingsStore settings;
    const QString remote = QStringLiteral("manual.table.remote.columns");
    EXPECT_EQ(manualTable::restoredVisibleColumns(ManualPaneSide::local, settings),
              (std::vector<Column>{Column::name, Column::modified, Column::size, Column::type}));
    // A list naming no known column shows the name alone; one of the wrong type, everything.
    settings.setValue(QStringLiteral("manual.table.local.columns"),
                      QStringList{QStringLiteral("colour")});
    EXPECT_EQ(manualTable::restoredVisibleColumns(ManualPaneSide::local, settings),
              std::vector<Column>{Column::name});
    // A single text is not a list, even though it names a real column, so all four default columns
    // come back.
    settings.setValue(QStringLiteral("manual.table.local.columns"), QStringLiteral("name"));
    EXPECT_EQ(manualTable::restoredVisibleColumns(ManualPaneSide::local, settings).size(), 4u);

    // A choice made before the lock column existed shows it once, and stores that.
    settings.setValue(remote, QStringList{QStringLiteral("size"), QStringLiteral("name")});
    // Reading has an effect here: the first call adds the lock column, writes the list back and
    // sets a mark. The columns come back in the table's own order, name before size, whatever the
    // order in the list.
    EXPECT_EQ(manualTable::restoredVisibleColumns(ManualPaneSide::remote, settings),
              (std::vector<Column>{Column::protection, Column::name, Column::size}));
    // The stored list keeps the user's order, size before name, with the new column put in front.
    EXPECT_EQ(settings.stringArray(remote),
              (QStringList{QStringLiteral("protection"), QStringLiteral("size"),
                           QStringLiteral("name")}));
    // The mark records that the column has been shown once. Without it the next reading could not
    // tell a hidden lock from one never offered.
    EXPECT_EQ(settings.boolValue(QStringLiteral("manual.table.remote.columns.protection.v1")),
              true);
    // Hiding it afterwards lasts.
    manualTable::storeVisibleColumns(ManualPaneSide::remote, {QStringLiteral("name")}, settings);
    // The list again lacks the lock, just as before the first reading; the mark alone makes the
    // answer differ.
    EXPECT_EQ(manualTable::restoredVisibleColumns(ManualPaneSide::remote, settings),
              std::vector<Column>{Column::name});
}

} // namespace
} // namespace vistrel
