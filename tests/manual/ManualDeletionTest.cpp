/*
 * Checks deletion in its two stages: inspectDeletion() lists what a selection reaches and sorts
 * out what must stay, then deleteItems() carries out that plan after looking again. The tests run
 * both against a local folder and a fake server, changing files between or during the stages. They
 * judge by what remains, by the order of removals and by the event log, where an item is Planned,
 * counted through ItemProgress and then ends as Succeeded or Failed.
 */
#include "core/Cancellation.h"
#include "manual/ManualTestFixture.h"
#include "model/ErrorChain.h"
#include "support/FakeManualAccess.h"
#include "support/WaitFor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel::testing {
namespace {

using Operation = FakeManualAccess::Operation;

class ManualDeletionTest : public ManualServiceTest {
protected:
    // A policy with an empty rule list, so an item is kept for its protection only when a test
    // passes a policy of its own.
    ProtectionPolicy openPolicy() const { return ProtectionPolicy(std::vector<ProtectionRule>{}); }
    // The confirmed deletion of `plan` in the local folder, protected items kept.
    ManualDeletionArguments deletion(const ManualDeletionPlan& plan,
                                     ManualTransferEventHandler report) const {
        ManualDeletionArguments arguments;
        arguments.plan = plan;
        arguments.sourceRoot = local();
        arguments.protection = openPolicy();
        arguments.report = std::move(report);
        return arguments;
    }

    // `access` may stay null for the local side; the remote tests pass the fake's. Exclusions are
    // left empty here, so a test that needs them calls the service itself.
    ManualDeletionPlan inspect(ManualPaneSide side, QStringList paths,
                               ManualRemoteAccess* access = nullptr) {
        return testing::waitFor(service.inspectDeletion(
            side, std::move(paths), local(), openPolicy(), access, ExclusionPolicy(), {}));
    }
    // Carries out a plan and returns what was thrown, or null. Policies should be those the plan
    // was inspected with, because the deletion inspects again and refuses a plan that no longer
    // holds.
    std::exception_ptr remove(const ManualDeletionPlan& plan, ManualRemoteAccess* access = nullptr,
                              std::optional<ProtectionPolicy> protection = std::nullopt,
                              const ExclusionPolicy& exclusions = ExclusionPolicy()) {
        return caught([&] {
            ManualDeletionArguments arguments = deletion(plan, log.handler());
            arguments.protection = protection.value_or(openPolicy());
            arguments.access = access;
            arguments.exclusions = exclusions;
            arguments.protocol = RemoteProtocol::sftp;
            testing::waitFor(service.deleteItems(std::move(arguments), {}));
        });
    }
    // Deletes with a report that rewrites `path` at equal size when the item `id` is announced
    // (any item when `id` is empty), its dates put back: only the digest tells.
    std::exception_ptr removeRewriting(const ManualDeletionPlan& plan, const QString& id,
                                       const QString& path, const QByteArray& contents) {
        // The handler wraps the log's own, so events are still recorded. It must rewrite the file
        // while the deletion is running: a change made before the call could be caught by the new
        // inspection instead of by the check just before removal.
        const auto handler = log.handler();
        const QByteArray file = QFile::encodeName(at(path));
        ManualTransferEventHandler rewriting = [&](ManualTransferEvent event) -> QCoro::Task<void> {
            if (event.as<ManualTransferEvent::Planned>() && (id.isEmpty() || event.id() == id)) {
                // The times are taken before the write, which would otherwise replace the very
                // values to put back.
                struct stat before {};
                ::stat(file.constData(), &before);
                write(at(path), contents);
                // Access and modification time go back to what they were. The change time can't be
                // set this way and still moves.
                const struct timespec times[2] = {before.st_atim, before.st_mtim};
                ::utimensat(AT_FDCWD, file.constData(), times, 0);
            }
            auto reporting = handler(std::move(event));
            co_await reporting;
        };
        return caught(
            [&] { testing::waitFor(service.deleteItems(deletion(plan, rewriting), {})); });
    }
    // Collects the counts reported for one item, in order. The fixed total fits the tests that use
    // it: "a", "a/x.txt", "a/b" and "a/b/y.txt" make four, the folder itself included.
    std::vector<int> progressOf(const QString& id) const {
        std::vector<int> done;
        for (const auto& progress : log.all<ManualTransferEvent::ItemProgress>())
            if (progress.id == id) {
                EXPECT_EQ(progress.totalItems, 4);
                done.push_back(progress.completedItems);
            }
        return done;
    }
};

// What each selected item of a confirmed plan removes and keeps, before anything is touched:
// a folder that keeps something inside stays, and so does every folder above what stays.
TEST(ManualDeletionStepsTest, EachSelectedItemRemovesWhatNoKeptItemNeeds) {
    // Sizes, dates and digests are left blank, since the sorting below is expected to follow from
    // paths and kinds.
    const auto entry = [](const char* path, SnapshotKind kind = SnapshotKind::regularFile) {
        return FileSnapshot{QString::fromUtf8(path), 0, Date(), std::nullopt, kind};
    };
    const auto dir = SnapshotKind::directory;
    ManualDeletionPlan plan;
    plan.paths = {QStringLiteral("notes.txt"), QStringLiteral("site")};
    // An excluded folder is listed without its contents; "site2" only shares a prefix.
    plan.entries = {entry("notes.txt"),      entry("site", dir),          entry("site/a.txt"),
                    entry("site/keep", dir), entry("site/keep/café.txt"), entry("site/cache", dir),
                    entry("site2/b.txt")};
    // Written decomposed, as a rule may hold it: the same item as the listing's.
    plan.protectedPaths = {QStringLiteral("site/keep/cafe\u0301.txt")};
    // The folder itself is the kept item, so it counts once although its contents aren't listed.
    plan.excludedPreservedPaths = {QStringLiteral("site/cache")};
    using Mode = ManualDeletionMode;
    // For "site" with protected items kept, the café file and the cache folder stay, so the count
    // is 2. "site/keep" and "site" stay as well because they hold them, but aren't counted, which
    // leaves "site/a.txt". With protected items included, the café file goes and frees
    // "site/keep"; the cache still stays, so the count is 1 and "site" remains.
    const struct {
        const char* name;
        Mode mode;
        const char* selected;
        bool isDirectory;
        std::vector<const char*> removable;
        int kept;
    } cases[] = {
        {"a file", Mode::keepProtected, "notes.txt", false, {"notes.txt"}, 0},
        {"a folder keeping its protected and excluded items",
         Mode::keepProtected,
         "site",
         true,
         {"site/a.txt"},
         2},
        {"a folder with its protected items",
         Mode::includeProtected,
         "site",
         true,
         {"site/a.txt", "site/keep", "site/keep/café.txt"},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // What stays is worked out once for the whole plan and mode; the selected item is then
        // measured against it.
        const ManualDeletionKeeping keeping = ManualDeletionKeeping::of(plan, c.mode);
        const ManualDeletionItem item =
            ManualDeletionItem::of(plan, keeping, QString::fromUtf8(c.selected));
        QStringList removable;
        // Compared as an ordered list: removable items come in the order of the plan's entries,
        // parents before their contents, not in the order of removal.
        for (const FileSnapshot& removed : item.removable)
            removable << removed.relativePath;
        QStringList expected;
        for (const char* path : c.removable)
            expected << QString::fromUtf8(path);
        EXPECT_EQ(item.isDirectory, c.isDirectory);
        EXPECT_EQ(removable, expected);
        EXPECT_EQ(item.keptCount, c.kept);
    }
}

TEST_F(ManualDeletionTest, ALocalFolderGoesDeepestFirstCountingEachItem) {
    write(at(QStringLiteral("a/x.txt")), "x");
    write(at(QStringLiteral("a/b/y.txt")), "y");
    const ManualDeletionPlan plan = inspect(ManualPaneSide::local, {QStringLiteral("a")});
    EXPECT_EQ(remove(plan), nullptr);
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("a"))));
    // A zero comes before the first removal, then one step for each of the two files and two
    // folders.
    EXPECT_EQ(progressOf(QStringLiteral("a")), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(log.events.back().as<ManualTransferEvent::Succeeded>());
}

// With or without a validated removal, the destination loses the contents before the folder.
TEST_F(ManualDeletionTest, ADestinationFolderGoesDeepestFirstWithEitherRemoval) {
    for (const bool validated : {true, false}) {
        SCOPED_TRACE(validated);
        FakeManualAccess fake;
        fake.offersRemoveValidated = validated;
        fake.addFolder(QStringLiteral("a"));
        fake.addFile(QStringLiteral("a/x.txt"), "x");
        fake.addFolder(QStringLiteral("a/b"));
        fake.addFile(QStringLiteral("a/b/y.txt"), "y");
        ManualRemoteAccess access = fake.access();
        // The log outlives the pass. Without this, the second pass would find the first one's five
        // counts in front of its own.
        log.events.clear();
        const ManualDeletionPlan plan =
            inspect(ManualPaneSide::remote, {QStringLiteral("a")}, &access);
        // The fake is new, so this is exactly what the inspection cost. If it took n listings, the
        // deletion must take n more with validated removal and n + 4 without, one for each of the
        // four items.
        const int listingsBefore = fake.calls(Operation::list);
        EXPECT_EQ(remove(plan, &access), nullptr);
        // Both files go before both folders, and "a/b" before "a", so a folder is already empty
        // when its turn comes.
        EXPECT_EQ(fake.changes(),
                  (QStringList{QStringLiteral("a/b/y.txt"), QStringLiteral("a/x.txt"),
                               QStringLiteral("a/b"), QStringLiteral("a")}));
        EXPECT_EQ(progressOf(QStringLiteral("a")), (std::vector<int>{0, 1, 2, 3, 4}));
        // The re-inspection lists as much as the inspection; a plain removal lists each parent.
        EXPECT_EQ(fake.calls(Operation::list) - listingsBefore,
                  listingsBefore + (validated ? 0 : 4));
        EXPECT_TRUE(fake.tree.empty());
    }
}

// Rewritten after the re-inspection at equal size, its date put back: only the digest tells.
TEST_F(ManualDeletionTest, AFileRewrittenUnnoticeablyFailsItsItemAndTheNextIsStillDeleted) {
    write(at(QStringLiteral("one.txt")), "aaaa");
    write(at(QStringLiteral("two.txt")), "bbbb");
    const ManualDeletionPlan plan =
        inspect(ManualPaneSide::local, {QStringLiteral("one.txt"), QStringLiteral("two.txt")});
    const auto error =
        removeRewriting(plan, QStringLiteral("one.txt"), QStringLiteral("one.txt"), "cccc");
    // The thrown error only says that some items failed; which one and why is told by its Failed
    // event.
    const auto* failures = findInChain<ManualTransferError>(error);
    ASSERT_TRUE(failures);
    EXPECT_EQ(failures->errorCase(), ManualTransferError::Case::failures);
    const auto failed = log.all<ManualTransferEvent::Failed>();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].id, QStringLiteral("one.txt"));
    // The expected text is built from the error itself, so a new wording doesn't break the test,
    // while a different error or path does.
    EXPECT_EQ(failed[0].message, ManualTransferError::changed(QStringLiteral("one.txt"))
                                     .localizedMessage(AppLanguage::french, true));
    // The rewritten contents survive: the failed check stopped the removal of a file the plan
    // never showed.
    EXPECT_EQ(read(at(QStringLiteral("one.txt"))), QByteArray("cccc"));
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("two.txt"))));
}

// A local deletion checks and removes its items in batches; a file that fails its check in a
// later batch still stops the item exactly there: everything after it in removal order was
// removed and counted, nothing before it was touched.
TEST_F(ManualDeletionTest, AFailureInALaterBatchStopsTheFolderAtThatFile) {
    // Numbers are padded to three digits so that order by name is order by number: f000 to f599.
    for (int i = 0; i < 600; ++i)
        write(at(QStringLiteral("big/f%1").arg(i, 3, 10, QLatin1Char('0'))), "same");
    const ManualDeletionPlan plan = inspect(ManualPaneSide::local, {QStringLiteral("big")});
    // The empty id makes the change at the first item announced; here there is just one, "big".
    const auto error = removeRewriting(plan, QString(), QStringLiteral("big/f100"), "diff");
    ASSERT_TRUE(findInChain<ManualTransferError>(error));
    const auto failed = log.all<ManualTransferEvent::Failed>();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].message, ManualTransferError::changed(QStringLiteral("big/f100"))
                                     .localizedMessage(AppLanguage::french, true));
    const auto progress = log.all<ManualTransferEvent::ItemProgress>();
    ASSERT_FALSE(progress.empty());
    // Removal runs from f599 down. f599 to f101 are 499 files, f100 fails its check, and f099 to
    // f000 are never reached. The total of 601 is the 600 files plus the folder.
    EXPECT_EQ(progress.back().completedItems, 499);
    EXPECT_EQ(progress.back().totalItems, 601);
    for (int i = 0; i < 600; ++i)
        EXPECT_EQ(QFileInfo::exists(at(QStringLiteral("big/f%1").arg(i, 3, 10, QLatin1Char('0')))),
                  i <= 100)
            << i;
    EXPECT_EQ(read(at(QStringLiteral("big/f100"))), QByteArray("diff"));
}

// Removing one of two hard links moves the other's change time: the pair still goes, since
// its contents are what the plan showed.
TEST_F(ManualDeletionTest, HardLinkedFilesInOneDeletionBothGo) {
    write(at(QStringLiteral("h/a.txt")), "same");
    // Two names for one file: removing either changes the link count, and with it the change time,
    // of the one still waiting.
    ASSERT_EQ(::link(QFile::encodeName(at(QStringLiteral("h/a.txt"))).constData(),
                     QFile::encodeName(at(QStringLiteral("h/b.txt"))).constData()),
              0);
    const ManualDeletionPlan plan = inspect(ManualPaneSide::local, {QStringLiteral("h")});
    EXPECT_FALSE(remove(plan));
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("h"))));
}

// A folder the user moves out of the source folder while a deletion runs takes no removal
// with it, although its files were checked (and their folder held) a batch earlier.
TEST_F(ManualDeletionTest, AFolderMovedOutDuringTheDeletionKeepsItsFiles) {
    for (int i = 0; i < 300; ++i)
        write(at(QStringLiteral("big/sub/f%1").arg(i, 3, 10, QLatin1Char('0'))), "same");
    const ManualDeletionPlan plan = inspect(ManualPaneSide::local, {QStringLiteral("big")});
    const QString kept = beside(QStringLiteral("kept"));
    const auto handler = log.handler();
    bool moved = false;
    ManualTransferEventHandler moving = [&](ManualTransferEvent event) -> QCoro::Task<void> {
        const auto* progress = event.as<ManualTransferEvent::ItemProgress>();
        // The first count above zero means a removal has taken place, so the folder moves in the
        // middle of the work. The flag keeps this to one move; a second would find nothing to
        // rename.
        if (!moved && progress && progress->completedItems > 0) {
            moved = true;
            // The new place is outside the source folder, so whatever is removed from there
            // afterwards would be a file the user had taken away.
            EXPECT_TRUE(QDir().rename(at(QStringLiteral("big/sub")), kept));
        }
        auto reporting = handler(std::move(event));
        co_await reporting;
    };
    const auto error =
        caught([&] { testing::waitFor(service.deleteItems(deletion(plan, moving), {})); });
    ASSERT_TRUE(moved);
    EXPECT_TRUE(error);
    const qsizetype left = QDir(kept).entryList(QDir::Files).size();
    const int removed = log.all<ManualTransferEvent::ItemProgress>().back().completedItems;
    EXPECT_GT(removed, 0);
    // The count and the disk must agree: if 40 removals were reported, exactly 260 files must be
    // left. A file removed after the move without being counted would break the sum.
    EXPECT_EQ(left, 300 - removed);
    // Together with the check for at least one removal, this shows the move really fell between
    // two removals and not after the last.
    EXPECT_GT(left, 0);
}

TEST_F(ManualDeletionTest, APlanThatNoLongerHoldsIsRefusedBeforeAnythingIsRemoved) {
    write(at(QStringLiteral("a/x.txt")), "x");
    const ManualDeletionPlan plan = inspect(ManualPaneSide::local, {QStringLiteral("a")});
    // The new file lies inside the selected folder but isn't in the plan, so the user never
    // confirmed its removal.
    write(at(QStringLiteral("a/new.txt")), "n");
    EXPECT_EQ(manualCase(remove(plan)), ManualTransferError::Case::changed);
    // Not even a Planned event: the plan is refused as a whole before any item is started.
    EXPECT_TRUE(log.events.empty());
    EXPECT_TRUE(QFileInfo::exists(at(QStringLiteral("a/x.txt"))));
}

TEST_F(ManualDeletionTest, ALostConnectionEndsTheDeletionAfterReportingIt) {
    FakeManualAccess fake;
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        fake.addFile(QString::fromLatin1(name), name);
    ManualRemoteAccess access = fake.access();
    const ManualDeletionPlan plan = inspect(
        ManualPaneSide::remote,
        {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")}, &access);
    // The second validated removal fails, so "a.txt" goes, "b.txt" meets the lost connection and
    // "c.txt" is never tried. A file that merely changed fails alone and lets the next one
    // proceed; a lost connection ends the run.
    fake.failAt(Operation::removeValidated, 2, FakeManualAccess::Failure::connectionLost);
    const auto error = remove(plan, &access);
    // The error must still be recognisable as a transport failure to the caller, besides being
    // logged for the item.
    EXPECT_TRUE(classifyTransportError(error));
    EXPECT_TRUE(log.events.back().as<ManualTransferEvent::Failed>());
    EXPECT_EQ(log.events.back().id(), QStringLiteral("b.txt"));
    EXPECT_TRUE(fake.fileContent(QStringLiteral("c.txt")));
}

// The plan names every reached item once, protected, internal and excluded ones sorted apart.
TEST_F(ManualDeletionTest, TheInspectionClassifiesWhatItReaches) {
    FakeManualAccess fake;
    fake.addFolder(QStringLiteral("s"));
    fake.addFolder(QStringLiteral("s/.vistrel-backups"));
    fake.addFile(QStringLiteral("s/.vistrel-backups/old"), "o");
    fake.addFolder(QStringLiteral("s/cache"));
    fake.addFile(QStringLiteral("s/cache/hidden"), "h");
    fake.addFile(QStringLiteral("s/keep.php"), "k");
    fake.addFile(QStringLiteral("s/page.html"), "p");
    ManualRemoteAccess access = fake.access();
    ExclusionRule cache;
    cache.kind = ProtectionRuleKind::directoryName;
    cache.pattern = QStringLiteral("cache");
    const ExclusionPolicy excluding({cache});
    // Protects this one path by name, without any rule in the lists before it.
    const ProtectionPolicy protection(std::vector<ProtectionRule>{}, {}, {}, {},
                                      {{QStringLiteral("s/keep.php"), false, true}});
    const ManualDeletionPlan plan =
        testing::waitFor(service.inspectDeletion(ManualPaneSide::remote, {QStringLiteral("s")},
                                                 local(), protection, &access, excluding, {}));
    QStringList entries;
    for (const FileSnapshot& entry : plan.entries)
        entries << entry.relativePath;
    // Items come level by level: "s", its four children by name, then what lies deeper.
    // "s/cache/hidden" is missing because an excluded folder is listed without its contents,
    // whereas the backups folder is listed with them.
    EXPECT_EQ(entries, (QStringList{QStringLiteral("s"), QStringLiteral("s/.vistrel-backups"),
                                    QStringLiteral("s/cache"), QStringLiteral("s/keep.php"),
                                    QStringLiteral("s/page.html"),
                                    QStringLiteral("s/.vistrel-backups/old")}));
    // The folder and the file inside it are both named, so both count as kept later on.
    EXPECT_EQ(plan.mandatoryPreservedPaths,
              (QStringList{QStringLiteral("s/.vistrel-backups"),
                           QStringLiteral("s/.vistrel-backups/old")}));
    EXPECT_EQ(plan.excludedPreservedPaths, QStringList{QStringLiteral("s/cache")});
    EXPECT_EQ(plan.protectedPaths, QStringList{QStringLiteral("s/keep.php")});

    // Kept items and the folders holding them stay; the rest goes.
    EXPECT_EQ(remove(plan, &access, protection, excluding), nullptr);
    // "s/page.html" is the one item that isn't kept and holds nothing kept. The policies passed
    // again are those of the inspection, so the second look sorts the items as the plan did.
    EXPECT_EQ(fake.changes(), QStringList{QStringLiteral("s/page.html")});
    const auto skipped = log.all<ManualTransferEvent::Skipped>();
    ASSERT_EQ(skipped.size(), 1u);
    // One event sums up the kept items: the backups folder, the file in it, the cache folder and
    // keep.php. "s" stays too, but only because it holds them, and isn't counted.
    EXPECT_EQ(skipped[0].count, 4);
}

} // namespace
} // namespace vistrel::testing
