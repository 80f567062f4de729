#include "core/Cancellation.h"
#include "manual/ManualAccessHarness.h"
#include "manual/ManualTestFixture.h"
#include "model/ErrorChain.h"
#include "support/FakeManualAccess.h"
#include "support/Gate.h"
#include "support/UnreadableName.h"
#include "support/UploadsInTurn.h"
#include "support/WaitFor.h"

#include <QProcess>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel::testing {
namespace {

using Operation = FakeManualAccess::Operation;

// The same transfers against every destination that needs no server.
class ManualTransferSuite : public ManualServiceTest,
                            public ::testing::WithParamInterface<ManualAccessHarnessMaker> {
protected:
    void SetUp() override {
        ManualServiceTest::SetUp();
        destination = GetParam().make();
    }

    // Runs one transfer inside a lent access; what it threw.
    std::exception_ptr
    transferWith(std::function<ManualTransferArguments(ManualRemoteAccess&)> make) {
        return caught([&] {
            destination->run([&](ManualRemoteAccess& access) -> QCoro::Task<void> {
                auto running = service.transfer(make(access), {});
                co_await running;
            });
        });
    }

    // 200 files over 4 levels, of sizes that differ from file to file.
    void writeTree(const QString& top) {
        for (int i = 0; i < 200; ++i) {
            const QString path =
                top +
                QStringLiteral("/l%1/m%2/n%3/f%4.txt").arg(i % 2).arg(i % 3).arg(i % 5).arg(i);
            write(at(path), QByteArray(100 + i * 37, char('a' + i % 26)));
        }
    }

    std::unique_ptr<ManualAccessHarness> destination;
};

// Where a selected item goes, and which of its items go with it, before anything is read or
// written.
TEST(ManualTransferStepsTest, TheSelectedItemTakesItsPlaceAndLeavesOutWhatMayNotGo) {
    const ProtectionPolicy open(std::vector<ProtectionRule>{});
    const auto text = [](const char* value) { return QString::fromUtf8(value); };
    const struct {
        const char* name;
        const char* directory;
        std::optional<const char*> named;
        bool preservesPaths;
        const char* selected;
        const char* place; // empty: refused as protected
    } places[] = {
        {"into the folder", "www", std::nullopt, false, "site/a.txt", "www/a.txt"},
        {"at the root", "", std::nullopt, false, "site/a.txt", "a.txt"},
        {"under the name given", "www", "b.txt", false, "site/a.txt", "www/b.txt"},
        {"at its own path", "www", std::nullopt, true, "site/a.txt", "site/a.txt"},
        {"an item the scans leave out", "www", std::nullopt, false, "site/.DS_Store", ""},
        {"onto a temporary name", "www", ".vistrel-temp-1", false, "site/a.txt", ""},
    };
    for (const auto& c : places) {
        SCOPED_TRACE(c.name);
        ManualTransferArguments arguments;
        arguments.destinationDirectory = text(c.directory);
        if (c.named)
            arguments.destinationName = text(*c.named);
        arguments.preserveRelativePaths = c.preservesPaths;
        std::exception_ptr refusal;
        QString place;
        try {
            place = ManualTransferItemPlan::destinationOf(arguments, text(c.selected), open);
        } catch (...) {
            refusal = std::current_exception();
        }
        if (*c.place) {
            EXPECT_FALSE(refusal);
            EXPECT_EQ(place, text(c.place));
        } else {
            const auto* error = findInChain<ManualTransferError>(refusal);
            ASSERT_TRUE(error);
            EXPECT_EQ(error->errorCase(), ManualTransferError::Case::protectedPath);
        }
    }

    // The destination's exclusions and protections leave items out, each counted with those
    // the collection already left out.
    const auto entry = [&](const char* path, SnapshotKind kind = SnapshotKind::regularFile) {
        return FileSnapshot{text(path), 0, Date(), std::nullopt, kind};
    };
    TransferItemCollection collection;
    collection.items = {entry("site", SnapshotKind::directory), entry("site/a.txt"),
                        entry("site/node_modules", SnapshotKind::directory),
                        entry("site/node_modules/x.js"), entry("site/p/f.txt")};
    collection.skippedCount = 2;
    const ExclusionPolicy exclusions(
        {ExclusionRule{QStringLiteral("custom.node"), ProtectionRuleKind::directoryName,
                       QStringLiteral("node_modules"), true}});
    const ProtectionPolicy protecting(std::vector<ProtectionRule>{}, {}, {}, {},
                                      {{QStringLiteral("www/site/p/f.txt"), false, true}});
    const ManualTransferItemPlan plan = ManualTransferItemPlan::of(
        collection, QStringLiteral("site"), QStringLiteral("www/site"), exclusions, protecting);
    QStringList placed;
    for (const ManualTransferItemPlan::Placed& item : plan.kept) {
        EXPECT_EQ(item.target, item.destination);
        placed << item.item.relativePath + QStringLiteral(" → ") + item.destination;
    }
    EXPECT_EQ(placed, (QStringList{QStringLiteral("site → www/site"),
                                   QStringLiteral("site/a.txt → www/site/a.txt")}));
    EXPECT_EQ(plan.skipped, 5);
}

TEST_P(ManualTransferSuite, ATreeGoesUpAndComesBackIdentical) {
    writeTree(QStringLiteral("site"));
    ASSERT_EQ(transferWith([&](ManualRemoteAccess& access) {
                  return upload({QStringLiteral("site")}, access);
              }),
              nullptr);
    for (QDirIterator files(at(QStringLiteral("site")), QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = QDir(local()).relativeFilePath(files.next());
        ASSERT_EQ(destination->file(path), read(at(path))) << path.toStdString();
    }
    // planned, then progress that never falls and ends at the total, then succeeded.
    const auto planned = log.all<ManualTransferEvent::Planned>();
    ASSERT_EQ(planned.size(), 1u);
    EXPECT_TRUE(planned[0].isDirectory);
    EXPECT_TRUE(log.events.front().as<ManualTransferEvent::Planned>());
    EXPECT_TRUE(log.events.back().as<ManualTransferEvent::Succeeded>());
    qint64 last = 0;
    for (const auto& progress : log.all<ManualTransferEvent::Progress>()) {
        EXPECT_GE(progress.completedBytes, last);
        last = progress.completedBytes;
    }
    EXPECT_EQ(last, planned[0].totalBytes);

    const QString back = beside(QStringLiteral("back"));
    ASSERT_TRUE(QDir().mkpath(back));
    log.events.clear();
    ASSERT_EQ(transferWith([&](ManualRemoteAccess& access) {
                  ManualTransferArguments arguments = download({QStringLiteral("site")}, access);
                  arguments.localRoot = back;
                  return arguments;
              }),
              nullptr);
    QProcess diff;
    diff.start(QStringLiteral("diff"),
               {QStringLiteral("-r"), at(QStringLiteral("site")), back + QStringLiteral("/site")});
    ASSERT_TRUE(diff.waitForFinished());
    EXPECT_EQ(diff.exitCode(), 0) << diff.readAll().toStdString();
    EXPECT_TRUE(temporaryUploadsBelow(back).isEmpty());
}

// A folder refused only once files were placed must not read as if nothing was sent.
TEST_P(ManualTransferSuite, AProtectedFolderMetAfterTheAnnouncementFailsTheItem) {
    write(at(QStringLiteral("site/a.txt")), "a");
    write(at(QStringLiteral("site/p/f.txt")), "f");
    const auto error = transferWith([&](ManualRemoteAccess& access) {
        ManualTransferArguments arguments = upload({QStringLiteral("site")}, access, 1);
        arguments.protection = ProtectionPolicy(std::vector<ProtectionRule>{}, {}, {}, {},
                                                {{QStringLiteral("site/p"), true, true},
                                                 {QStringLiteral("site/p/f.txt"), false, false}});
        return arguments;
    });
    EXPECT_EQ(error, nullptr);
    EXPECT_EQ(destination->file(QStringLiteral("site/a.txt")), QByteArray("a"));
    EXPECT_FALSE(destination->hasFolder(QStringLiteral("site/p")));
    ASSERT_FALSE(log.events.empty());
    const auto* failed = log.events.back().as<ManualTransferEvent::Failed>();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->id, QStringLiteral("site"));
    EXPECT_TRUE(log.all<ManualTransferEvent::Skipped>().size() == 1 &&
                !log.all<ManualTransferEvent::Skipped>()[0].entireSelection);
}

TEST_P(ManualTransferSuite, TwoItemsForOneDestinationLeaveTheFirstPlacedAndFailTheSecond) {
    write(at(QStringLiteral("x/a.txt")), "x");
    write(at(QStringLiteral("y/a.txt")), "y");
    const auto error = transferWith([&](ManualRemoteAccess& access) {
        ManualTransferArguments arguments =
            upload({QStringLiteral("x/a.txt"), QStringLiteral("y/a.txt")}, access);
        arguments.preserveRelativePaths = false;
        return arguments;
    });
    EXPECT_EQ(error, nullptr);
    EXPECT_EQ(destination->file(QStringLiteral("a.txt")), QByteArray("x"));
    const std::vector<ManualTransferEvent> second(log.events.end() - 2, log.events.end());
    ASSERT_TRUE(second[0].as<ManualTransferEvent::Planned>());
    EXPECT_EQ(*second[0].as<ManualTransferEvent::Planned>(),
              (ManualTransferEvent::Planned{QStringLiteral("y/a.txt"), QStringLiteral("y/a.txt"),
                                            false, 0}));
    EXPECT_TRUE(second[1].as<ManualTransferEvent::Failed>());
}

TEST_P(ManualTransferSuite, AFileEditedAfterItsCollectionIsNotSent) {
    write(at(QStringLiteral("site/a.txt")), "before");
    const auto error = transferWith([&](ManualRemoteAccess& access) {
        ManualTransferArguments arguments = upload({QStringLiteral("site")}, access);
        auto report = arguments.report;
        // The edit lands once the item is announced, between collection and upload.
        arguments.report = [&, report](ManualTransferEvent event) -> QCoro::Task<void> {
            if (event.as<ManualTransferEvent::Planned>())
                write(at(QStringLiteral("site/a.txt")), "after, longer");
            auto reporting = report(std::move(event));
            co_await reporting;
        };
        return arguments;
    });
    EXPECT_EQ(error, nullptr);
    EXPECT_EQ(destination->file(QStringLiteral("site/a.txt")), std::nullopt);
    ASSERT_TRUE(log.events.back().as<ManualTransferEvent::Failed>());
}

// Files selected one by one are items of their own: each later one must still land under the
// spelling the destination gives its folder, and beside what the earlier ones placed.
TEST_P(ManualTransferSuite, ManySelectedFilesLandUnderTheFolderAsSpelledThere) {
    destination->placeFolder(QStringLiteral("cafe\u0301"));
    destination->placeFile(QStringLiteral("cafe\u0301/f0.txt"), "old");
    QStringList selection;
    for (int i = 0; i < 40; ++i) {
        const QString folder = i % 2 == 0 ? QStringLiteral("caf\u00e9") : QStringLiteral("new");
        selection << QStringLiteral("%1/f%2.txt").arg(folder).arg(i);
        write(at(selection.back()), selection.back().toUtf8());
    }
    ASSERT_EQ(transferWith([&](ManualRemoteAccess& access) { return upload(selection, access); }),
              nullptr);
    EXPECT_EQ(log.all<ManualTransferEvent::Succeeded>().size(), std::size_t(selection.size()));
    EXPECT_TRUE(log.all<ManualTransferEvent::Failed>().empty());
    QStringList expected{QStringLiteral("cafe\u0301"), QStringLiteral("new")};
    for (int i = 0; i < 40; ++i) {
        const QString name = QStringLiteral("/f%1.txt").arg(i);
        const QString folder = i % 2 == 0 ? QStringLiteral("cafe\u0301") : QStringLiteral("new");
        expected << folder + name;
        EXPECT_EQ(destination->file(folder + name), read(at(selection[i]))) << i;
    }
    QStringList placed = destination->allPaths();
    placed.removeIf([](const QString& path) { return path.startsWith(u'.'); });
    expected.sort();
    EXPECT_EQ(placed, expected);
}

INSTANTIATE_TEST_SUITE_P(Destinations, ManualTransferSuite,
                         ::testing::ValuesIn(localHarnessMakers()),
                         [](const auto& info) { return info.param.name; });

// What only an in-memory destination can arrange: counts, failures on cue, odd listings.
class ManualTransferFakeTest : public ManualServiceTest {
protected:
    std::exception_ptr run(ManualTransferArguments arguments, std::stop_token stop = {}) {
        return caught([&] { testing::waitFor(service.transfer(std::move(arguments), stop)); });
    }

    FakeManualAccess fake;
    ManualRemoteAccess access = fake.access();
};

// How many files move at once: the run's own limit, widened to what the access offers only
// when the run allows more than one at a time.
TEST_F(ManualTransferFakeTest, UploadsKeepToTheirLimitInFlightAndReachIt) {
    struct Case {
        int asked;
        int offered;
        int expected;
    };
    for (const Case& width : {Case{3, 0, 3}, Case{3, 5, 5}, Case{5, 2, 5}, Case{1, 5, 1}}) {
        SCOPED_TRACE(::testing::Message()
                     << "asked " << width.asked << ", offered " << width.offered);
        FakeManualAccess destination;
        ManualRemoteAccess lent = destination.access();
        lent.filesAtOnce = width.offered;
        for (int i = 0; i < 30; ++i)
            write(at(QStringLiteral("site/d%1/f%2.txt").arg(i % 4).arg(i)),
                  QByteArray(50 + i, 'x'));
        // The first uploads wait until the expected number is under way, whatever the
        // machine's speed.
        Gate allStarted;
        allStarted.close();
        int started = 0;
        destination.beforeCall = [&](Operation operation, QString) -> QCoro::Task<void> {
            if (operation != Operation::upload)
                co_return;
            if (++started == width.expected)
                allStarted.open();
            auto passing = allStarted.pass();
            co_await passing;
        };
        EXPECT_EQ(run(upload({QStringLiteral("site")}, lent, width.asked)), nullptr);
        EXPECT_EQ(destination.calls(Operation::upload), 30);
        EXPECT_EQ(destination.peakTransfers(), width.expected);
    }
}

TEST_F(ManualTransferFakeTest, ALostConnectionEndsTheRunAndLeavesLaterItemsUntouched) {
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        write(at(QString::fromLatin1(name)), name);
    fake.failAt(Operation::upload, 2, FakeManualAccess::Failure::connectionLost);
    const auto error = run(upload({QStringLiteral("a.txt"), QStringLiteral("b.txt"),
                                   QStringLiteral("c.txt"), QStringLiteral("d.txt")},
                                  access));
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(classifyTransportError(error));
    for (const ManualTransferEvent& event : log.events)
        EXPECT_TRUE(event.id() == QStringLiteral("a.txt") || event.id() == QStringLiteral("b.txt"))
            << event.id().toStdString();
    EXPECT_TRUE(log.events.back().as<ManualTransferEvent::Failed>());
    EXPECT_EQ(fake.calls(Operation::upload), 2);
}

// Files selected one by one move several at once, as a deployment's do, yet the caller hears
// each item's events together and in the selection's order: the first three uploads are held
// until all three are under way, then end in the opposite order.
TEST_F(ManualTransferFakeTest, OneFileItemsOverlapAndReportInTheirOrder) {
    QStringList selection;
    for (int i = 0; i < 7; ++i) {
        selection << QStringLiteral("f%1.txt").arg(i);
        write(at(selection.back()), QByteArray(100 + i, char('a' + i)));
    }
    UploadsInTurn turns(
        {QStringLiteral("f2.txt"), QStringLiteral("f1.txt"), QStringLiteral("f0.txt")});
    ManualRemoteAccess held = turns.wrap(access);
    EXPECT_EQ(run(upload(selection, held)), nullptr);

    EXPECT_EQ(turns.mostAtOnce, 3);
    EXPECT_LT(turns.ended.indexOf(QStringLiteral("f2.txt")),
              turns.ended.indexOf(QStringLiteral("f1.txt")));
    EXPECT_LT(turns.ended.indexOf(QStringLiteral("f1.txt")),
              turns.ended.indexOf(QStringLiteral("f0.txt")));
    EXPECT_EQ(itemsReportedTogether(log.events), selection);
    for (const QString& item : selection) {
        std::vector<ManualTransferEvent> own;
        for (const ManualTransferEvent& event : log.events)
            if (event.id() == item)
                own.push_back(event);
        ASSERT_GE(own.size(), 2u) << item.toStdString();
        EXPECT_TRUE(own.front().as<ManualTransferEvent::Planned>()) << item.toStdString();
        EXPECT_TRUE(own.back().as<ManualTransferEvent::Succeeded>()) << item.toStdString();
        const auto* last = own[own.size() - 2].as<ManualTransferEvent::Progress>();
        ASSERT_TRUE(last) << item.toStdString();
        EXPECT_EQ(last->completedBytes, last->totalBytes);
        EXPECT_EQ(fake.fileContent(item), read(at(item)));
    }
    // A run that moves one file at a time (an export, a local copy) keeps to one item at a time.
    FakeManualAccess alone;
    ManualRemoteAccess one = alone.access();
    log.events.clear();
    EXPECT_EQ(run(upload(selection, one, 1)), nullptr);
    EXPECT_EQ(alone.peakTransfers(), 1);
    EXPECT_EQ(itemsReportedTogether(log.events), selection);
}

// A lost connection ends the run at the first item, in the selection's order, that met it:
// the item before it, still under way, ends and is reported; the one after it, already under
// way, is stopped before its file is placed and reported as never reached; none starts after.
TEST_F(ManualTransferFakeTest, ALostConnectionAmongItemsUnderWayEndsTheRunAtItsItem) {
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        write(at(QString::fromLatin1(name)), QByteArray(4096, name[0]));
    fake.failAt(Operation::upload, 2, FakeManualAccess::Failure::connectionLost);
    Gate firstTwo;
    firstTwo.close();
    Gate cAfterBFailed;
    cAfterBFailed.close();
    fake.beforeCall = [&](Operation operation, QString path) -> QCoro::Task<void> {
        if (operation != Operation::upload)
            co_return;
        if (path == QStringLiteral("c.txt")) {
            // Three under way: a and b may go on, c waits until b's failure is heard.
            firstTwo.open();
            auto waiting = cAfterBFailed.pass();
            co_await waiting;
        } else {
            auto waiting = firstTwo.pass();
            co_await waiting;
        }
    };
    auto report = log.handler();
    ManualTransferArguments arguments = upload({QStringLiteral("a.txt"), QStringLiteral("b.txt"),
                                                QStringLiteral("c.txt"), QStringLiteral("d.txt")},
                                               access);
    arguments.report = [&, report](ManualTransferEvent event) -> QCoro::Task<void> {
        if (event.as<ManualTransferEvent::Failed>())
            cAfterBFailed.open();
        auto reporting = report(std::move(event));
        co_await reporting;
    };
    const auto error = run(arguments);

    ASSERT_NE(error, nullptr);
    const auto* lost = findInChain<SystemError>(error);
    ASSERT_TRUE(lost) << errorChainText(error).toStdString();
    EXPECT_EQ(lost->errorNumber(), ECONNRESET);
    EXPECT_TRUE(classifyTransportError(error));
    EXPECT_EQ(itemsReportedTogether(log.events),
              (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    EXPECT_TRUE(log.events.back().as<ManualTransferEvent::Failed>());
    EXPECT_EQ(log.all<ManualTransferEvent::Succeeded>().size(), 1u);
    EXPECT_EQ(fake.calls(Operation::upload), 3);
    EXPECT_EQ(fake.fileContent(QStringLiteral("a.txt")), read(at(QStringLiteral("a.txt"))));
    for (const char* name : {"b.txt", "c.txt", "d.txt"})
        EXPECT_EQ(fake.fileContent(QString::fromLatin1(name)), std::nullopt) << name;
}

// A stop while several items are under way ends every one of them before its file is placed,
// reports none of them, and starts nothing more.
TEST_F(ManualTransferFakeTest, AStopWithItemsUnderWayPlacesAndReportsNoneOfThem) {
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        write(at(QString::fromLatin1(name)), QByteArray(4096, name[0]));
    std::stop_source stop;
    // a and b wait until c is under way too, then all three meet the stop.
    Gate threeUnderWay;
    threeUnderWay.close();
    fake.beforeCall = [&](Operation operation, QString path) -> QCoro::Task<void> {
        if (operation != Operation::upload)
            co_return;
        if (path == QStringLiteral("c.txt")) {
            stop.request_stop();
            threeUnderWay.open();
        }
        auto waiting = threeUnderWay.pass();
        co_await waiting;
    };
    const auto error = run(upload({QStringLiteral("a.txt"), QStringLiteral("b.txt"),
                                   QStringLiteral("c.txt"), QStringLiteral("d.txt")},
                                  access),
                           stop.get_token());
    EXPECT_TRUE(findInChain<CancellationError>(error)) << errorChainText(error).toStdString();
    EXPECT_TRUE(log.all<ManualTransferEvent::Succeeded>().empty());
    EXPECT_TRUE(log.all<ManualTransferEvent::Failed>().empty());
    for (const ManualTransferEvent& event : log.events)
        EXPECT_EQ(event.id(), QStringLiteral("a.txt")) << event.id().toStdString();
    EXPECT_EQ(fake.calls(Operation::upload), 3);
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        EXPECT_EQ(fake.fileContent(QString::fromLatin1(name)), std::nullopt) << name;
}

// A file's failure ends the copies of its siblings still under way at their next progress
// report, rather than letting them run to their end and land.
TEST_F(ManualTransferFakeTest, AFailedFileStopsItsSiblingsInFlight) {
    write(at(QStringLiteral("site/a.txt")), "a");
    write(at(QStringLiteral("site/b.txt")), QByteArray(4096, 'b'));
    // a fails only once b's upload is under way, and b goes on only once a has failed.
    Gate bStarted;
    bStarted.close();
    Gate aFailed;
    aFailed.close();
    fake.beforeCall = [&](Operation operation, QString path) -> QCoro::Task<void> {
        if (operation == Operation::upload && path == QStringLiteral("site/b.txt")) {
            bStarted.open();
            auto passing = aFailed.pass();
            co_await passing;
        }
    };
    fake.midTransfer = [&](Operation, QString path) -> QCoro::Task<void> {
        if (path == QStringLiteral("site/a.txt")) {
            auto waiting = bStarted.pass();
            co_await waiting;
            aFailed.open();
            throw SystemError(EIO, QStringLiteral("write"));
        }
        co_return;
    };
    EXPECT_EQ(run(upload({QStringLiteral("site")}, access, 2)), nullptr);
    EXPECT_EQ(fake.calls(Operation::upload), 2);
    EXPECT_EQ(fake.fileContent(QStringLiteral("site/a.txt")), std::nullopt);
    EXPECT_EQ(fake.fileContent(QStringLiteral("site/b.txt")), std::nullopt);
    ASSERT_FALSE(log.events.empty());
    EXPECT_TRUE(log.events.back().as<ManualTransferEvent::Failed>());
}

TEST_F(ManualTransferFakeTest, AnExistingFolderInAnotherUnicodeFormIsReusedNotTwinned) {
    fake.addFolder(QStringLiteral("cafe\u0301"));
    testing::waitFor(ManualTransferService::ensureRemoteDirectories(
        QStringLiteral("caf\u00e9/x"), ProtectionPolicy(std::vector<ProtectionRule>{}), access,
        {}));
    EXPECT_EQ(fake.calls(Operation::createDirectory), 1);
    EXPECT_EQ(fake.changes(), QStringList{QStringLiteral("cafe\u0301/x")});
}

// An item already at the destination in another Unicode form is replaced under its own spelling.
TEST_F(ManualTransferFakeTest, AnUploadOverExistingItemsTakesTheirSpelling) {
    fake.addFolder(QStringLiteral("cafe\u0301"));
    fake.addFile(QStringLiteral("cafe\u0301/menu.txt"), "old");
    write(at(QStringLiteral("caf\u00e9/menu.txt")), "new");
    EXPECT_EQ(run(upload({QStringLiteral("caf\u00e9")}, access)), nullptr);
    EXPECT_EQ(fake.fileContent(QStringLiteral("cafe\u0301/menu.txt")), QByteArray("new"));
    EXPECT_EQ(fake.calls(Operation::createDirectory), 0);
}

// ext4 keeps a name and the same name in another Unicode form apart: a download reaches the
// local item of that name as it is spelled here, never a twin made beside it.
TEST_F(ManualTransferFakeTest, ADownloadTakesTheLocalSpellingOfANameInAnotherUnicodeForm) {
    fake.addFolder(QStringLiteral("caf\u00e9"));
    fake.addFile(QStringLiteral("caf\u00e9/menu.txt"), "new menu");
    fake.addFile(QStringLiteral("caf\u00e9/carte.txt"), "carte");
    fake.addFile(QStringLiteral("r\u00e9sum\u00e9.txt"), "new summary");
    write(at(QStringLiteral("cafe\u0301/menu.txt")), "old menu");
    write(at(QStringLiteral("re\u0301sume\u0301.txt")), "old summary");
    EXPECT_EQ(run(download({QStringLiteral("caf\u00e9"), QStringLiteral("r\u00e9sum\u00e9.txt")},
                           access)),
              nullptr);
    EXPECT_TRUE(log.all<ManualTransferEvent::Failed>().empty());
    EXPECT_EQ(log.all<ManualTransferEvent::Succeeded>().size(), 2u);
    EXPECT_EQ(read(at(QStringLiteral("cafe\u0301/menu.txt"))), QByteArray("new menu"));
    EXPECT_EQ(read(at(QStringLiteral("cafe\u0301/carte.txt"))), QByteArray("carte"));
    EXPECT_EQ(read(at(QStringLiteral("re\u0301sume\u0301.txt"))), QByteArray("new summary"));
    QStringList names = QDir(local()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("cafe\u0301"),
                                  QStringLiteral("re\u0301sume\u0301.txt")}));
    EXPECT_TRUE(temporaryUploadsBelow(local()).isEmpty());
}

TEST_F(ManualTransferFakeTest, ADownloadNeverReplacesALocalFileRewrittenMeanwhile) {
    fake.addFile(QStringLiteral("page.html"), "from the server");
    write(at(QStringLiteral("page.html")), "old");
    fake.midTransfer = [&](Operation, QString) -> QCoro::Task<void> {
        write(at(QStringLiteral("page.html")), "edited meanwhile");
        co_return;
    };
    EXPECT_EQ(run(download({QStringLiteral("page.html")}, access)), nullptr);
    const auto failed = log.all<ManualTransferEvent::Failed>();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].message, ManualTransferError::changed(QStringLiteral("page.html"))
                                     .localizedMessage(AppLanguage::french, true));
    EXPECT_EQ(read(at(QStringLiteral("page.html"))), QByteArray("edited meanwhile"));
    EXPECT_TRUE(temporaryUploadsBelow(local()).isEmpty());
}

TEST_F(ManualTransferFakeTest, ACancelledDownloadLeavesNoTemporaryFileAndNoFailure) {
    fake.addFile(QStringLiteral("big.bin"), QByteArray(4096, 'b'));
    std::stop_source stop;
    fake.midTransfer = [&](Operation, QString) -> QCoro::Task<void> {
        stop.request_stop();
        co_return;
    };
    const auto error = run(download({QStringLiteral("big.bin")}, access), stop.get_token());
    EXPECT_TRUE(findInChain<CancellationError>(error));
    EXPECT_TRUE(log.all<ManualTransferEvent::Failed>().empty());
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("big.bin"))));
    EXPECT_TRUE(temporaryUploadsBelow(local()).isEmpty());
}

TEST_F(ManualTransferFakeTest, AFolderSwappedForALinkMidDownloadLeadsNothingOutside) {
    fake.addFolder(QStringLiteral("site"));
    fake.addFolder(QStringLiteral("site/d"));
    fake.addFile(QStringLiteral("site/d/one.txt"), "1");
    fake.addFile(QStringLiteral("site/d/two.txt"), "2");
    const QString outside = beside(QStringLiteral("outside"));
    write(outside + QStringLiteral("/sentinel"), "keep");
    fake.midTransfer = [&](Operation, QString path) -> QCoro::Task<void> {
        if (path.endsWith(QStringLiteral("one.txt"))) {
            EXPECT_TRUE(
                QDir().rename(at(QStringLiteral("site/d")), beside(QStringLiteral("away"))));
            EXPECT_TRUE(QFile::link(outside, at(QStringLiteral("site/d"))));
        }
        co_return;
    };
    EXPECT_EQ(run(download({QStringLiteral("site")}, access, 1)), nullptr);
    EXPECT_EQ(log.all<ManualTransferEvent::Failed>().size(), 1u);
    EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("sentinel")});
    EXPECT_EQ(read(outside + QStringLiteral("/sentinel")), QByteArray("keep"));
    EXPECT_EQ(fake.calls(Operation::download), 1);
}

// The download's temporary file is renamed or removed only while it is the file the run made:
// whatever another program put under its name stays, a folder with all it holds.
TEST_F(ManualTransferFakeTest, ATemporaryFileSwappedMidDownloadIsNeitherPlacedNorRemoved) {
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "folder" : "file");
        const QString name = folder ? QStringLiteral("b.txt") : QStringLiteral("a.txt");
        fake.addFile(name, "from the server");
        QString impostor;
        fake.midTransfer = [&](Operation, QString) -> QCoro::Task<void> {
            const QStringList made = temporaryUploadsBelow(local());
            EXPECT_EQ(made.size(), 1);
            impostor = made.value(0);
            EXPECT_TRUE(QFile::remove(impostor));
            if (folder)
                write(impostor + QStringLiteral("/inside.txt"), "keep");
            else
                write(impostor, "someone else's");
            co_return;
        };
        log.events.clear();
        EXPECT_EQ(run(download({name}, access)), nullptr);
        ASSERT_EQ(log.all<ManualTransferEvent::Failed>().size(), 1u);
        EXPECT_FALSE(QFile::exists(at(name)));
        if (folder)
            EXPECT_EQ(read(impostor + QStringLiteral("/inside.txt")), QByteArray("keep"));
        else
            EXPECT_EQ(read(impostor), QByteArray("someone else's"));
        QDir(impostor).removeRecursively();
        QFile::remove(impostor);
    }
}

// The writer takes the temporary file's path, the placing acts in the folder held since that
// file was made: a folder swapped in between (for a new one, or a link to one) gets what
// arrives, and the held file, still empty, must not replace the user's file.
TEST_F(ManualTransferFakeTest, AFolderSwappedBeforeTheWriteLeavesTheTargetAsItWas) {
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "link" : "folder");
        const QString top = linked ? QStringLiteral("l") : QStringLiteral("f");
        const QString target = top + QStringLiteral("/d/page.html");
        fake.addFolder(top);
        fake.addFolder(top + QStringLiteral("/d"));
        fake.addFile(target, "from the server");
        write(at(target), "old");
        const QString away = beside(top + QStringLiteral("-away"));
        const QString elsewhere = beside(top + QStringLiteral("-elsewhere"));
        QDir().mkpath(elsewhere);
        fake.beforeCall = [&](Operation operation, QString) -> QCoro::Task<void> {
            if (operation != Operation::download)
                co_return;
            EXPECT_TRUE(QDir().rename(at(top + QStringLiteral("/d")), away));
            if (linked)
                EXPECT_TRUE(QFile::link(elsewhere, at(top + QStringLiteral("/d"))));
            else
                EXPECT_TRUE(QDir().mkpath(at(top + QStringLiteral("/d"))));
        };
        log.events.clear();
        EXPECT_EQ(run(download({target}, access)), nullptr);
        const auto failed = log.all<ManualTransferEvent::Failed>();
        ASSERT_EQ(failed.size(), 1u);
        EXPECT_EQ(failed[0].message,
                  ManualTransferError::changed(target).localizedMessage(AppLanguage::french, true));
        EXPECT_EQ(read(away + QStringLiteral("/page.html")), QByteArray("old"));
        EXPECT_TRUE(temporaryUploadsBelow(away).isEmpty());
        EXPECT_FALSE(QFile::exists(at(target)));
    }
}

// A local name that is not UTF-8 cannot be named in a path: the item holding it is refused
// whole, and nothing of it goes up.
TEST_F(ManualTransferFakeTest, ALocalNameThatIsNotUtf8RefusesItsItem) {
    write(at(QStringLiteral("site/good.txt")), "good");
    const testing::UnreadableName odd(QFile::encodeName(at(QStringLiteral("site"))) +
                                      "/bad\xff.txt");
    ASSERT_TRUE(odd.made());
    EXPECT_EQ(run(upload({QStringLiteral("site")}, access)), nullptr);
    const auto failed = log.all<ManualTransferEvent::Failed>();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(fake.calls(Operation::upload), 0);
}

// Each entry an upload cannot take refuses its item for what it is, named as it lies on disk
// (a byte that is not UTF-8 and a control character written out), and nothing goes up.
TEST_F(ManualTransferFakeTest, ALocalEntryRefusesItsItemWithItsOwnReason) {
    const QString encoding = QStringLiteral("son nom n’est pas écrit en UTF-8");
    const QString control = QStringLiteral("son nom contient un caractère de contrôle");
    const QString link = QStringLiteral("c’est un lien symbolique, que Vistrel ne suit pas");
    const QString special =
        QStringLiteral("c’est un fichier spécial (tube, socket ou périphérique)");
    struct Case {
        const char* folder;
        QByteArray name;
        std::function<bool(const QByteArray&)> make;
        QString shown;
        QString reason;
    };
    const auto regular = [](const QByteArray& path) {
        const int descriptor = ::open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        return descriptor >= 0 && ::close(descriptor) == 0;
    };
    const auto linkTo = [](const char* target) {
        return
            [target](const QByteArray& path) { return ::symlink(target, path.constData()) == 0; };
    };
    const Case cases[] = {
        {"encoding", "caf\xe9.txt", regular, QStringLiteral("encoding/caf\\xe9.txt"), encoding},
        {"newline", "deux\nlignes.txt", regular, QStringLiteral("newline/deux\\x0alignes.txt"),
         control},
        {"tab", "a\tb.txt", regular, QStringLiteral("tab/a\\x09b.txt"), control},
        {"loop", "boucle", linkTo("boucle"), QStringLiteral("loop/boucle"), link},
        {"etc", "etc", linkTo("/etc"), QStringLiteral("etc/etc"), link},
        {"fifo", "tube",
         [](const QByteArray& path) { return ::mkfifo(path.constData(), 0600) == 0; },
         QStringLiteral("fifo/tube"), special},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString folder = QString::fromLatin1(c.folder);
        write(at(folder + QStringLiteral("/good.txt")), "good");
        const QByteArray path = QFile::encodeName(at(folder)) + '/' + c.name;
        ASSERT_TRUE(c.make(path));
        log.events.clear();
        EXPECT_EQ(run(upload({folder}, access)), nullptr);
        const auto failed = log.all<ManualTransferEvent::Failed>();
        ASSERT_EQ(failed.size(), 1u);
        EXPECT_EQ(failed[0].message,
                  QStringLiteral("« %1 » n’est pas pris en charge : %2.").arg(c.shown, c.reason));
        EXPECT_EQ(fake.calls(Operation::upload), 0);
        // Qt cannot name what it cannot decode: the odd entry goes by its bytes.
        EXPECT_EQ(::unlink(path.constData()), 0);
    }
}

// The folders of an upload are never listed from the root again below a parent the run has
// made sure of, nor at all once the run made them.
TEST_F(ManualTransferFakeTest, NestedFoldersAreListedOncePerLevel) {
    write(at(QStringLiteral("site/a/b/c/d/f.txt")), "deep");
    EXPECT_EQ(run(upload({QStringLiteral("site")}, access)), nullptr);
    EXPECT_EQ(fake.fileContent(QStringLiteral("site/a/b/c/d/f.txt")), QByteArray("deep"));
    EXPECT_EQ(fake.calls(Operation::createDirectory), 5);
    // Target resolution lists the root once; a folder just made is known to be empty.
    EXPECT_EQ(fake.calls(Operation::list), 1);
}

// A folder receiving files selected one by one is listed once for the run, not once for each
// file, and neither are the folders above it nor those the run made.
TEST_F(ManualTransferFakeTest, ManySelectedItemsListTheirFolderOncePerRun) {
    struct Case {
        const char* name;
        bool folders;
        bool destinationExists;
        int listings;
    };
    for (const Case& item : {Case{"files into a folder", false, true, 3},
                             Case{"files into a new folder", false, false, 2},
                             Case{"folders into a folder", true, true, 3}}) {
        SCOPED_TRACE(item.name);
        FakeManualAccess destination;
        destination.addFolder(QStringLiteral("dest"));
        if (item.destinationExists) {
            destination.addFolder(QStringLiteral("dest/sub"));
            destination.addFile(QStringLiteral("dest/sub/old.txt"), "old");
        }
        ManualRemoteAccess lent = destination.access();
        QDir(local()).removeRecursively();
        QStringList selection;
        for (int i = 0; i < 30; ++i) {
            const QString name = QStringLiteral("s%1").arg(i, 2, 10, QChar(u'0'));
            selection << (item.folders ? name : name + QStringLiteral(".txt"));
            write(at(item.folders ? name + QStringLiteral("/f.txt") : selection.back()),
                  name.toUtf8());
        }
        ManualTransferArguments arguments = upload(selection, lent);
        arguments.preserveRelativePaths = false;
        arguments.destinationDirectory = QStringLiteral("dest/sub");
        log.events.clear();
        EXPECT_EQ(run(arguments), nullptr);
        EXPECT_EQ(log.all<ManualTransferEvent::Succeeded>().size(), 30u);
        EXPECT_EQ(destination.calls(Operation::list), item.listings);
        for (int i = 0; i < 30; ++i) {
            const QString name = QStringLiteral("s%1").arg(i, 2, 10, QChar(u'0'));
            const QString placed =
                item.folders ? name + QStringLiteral("/f.txt") : name + QStringLiteral(".txt");
            EXPECT_EQ(destination.fileContent(QStringLiteral("dest/sub/") + placed), name.toUtf8())
                << i;
        }
    }
}

// Server files selected one by one are found in their folder's listing, kept for the run; a
// failed item drops it, so the items after it are found in a fresh one.
TEST_F(ManualTransferFakeTest, ManySelectedServerFilesListTheirFolderOncePerRun) {
    struct Case {
        const char* name;
        int failedDownload;
        int listings;
    };
    for (const Case& item : {Case{"all downloaded", 0, 1}, Case{"the third one failing", 3, 2}}) {
        SCOPED_TRACE(item.name);
        FakeManualAccess source;
        source.addFolder(QStringLiteral("dest"));
        source.addFolder(QStringLiteral("dest/sub"));
        QStringList selection;
        for (int i = 0; i < 30; ++i) {
            selection << QStringLiteral("dest/sub/s%1.txt").arg(i, 2, 10, QChar(u'0'));
            source.addFile(selection.back(), selection.back().toUtf8());
        }
        if (item.failedDownload > 0)
            source.failAt(Operation::download, item.failedDownload);
        ManualRemoteAccess lent = source.access();
        QDir(local()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(local()));
        ManualTransferArguments arguments = download(selection, lent);
        arguments.preserveRelativePaths = false;
        log.events.clear();
        EXPECT_EQ(run(arguments), nullptr);
        EXPECT_EQ(log.all<ManualTransferEvent::Failed>().size(), item.failedDownload > 0 ? 1u : 0u);
        EXPECT_EQ(log.all<ManualTransferEvent::Succeeded>().size(),
                  item.failedDownload > 0 ? 29u : 30u);
        EXPECT_EQ(source.calls(Operation::download), 30);
        EXPECT_EQ(source.calls(Operation::list), item.listings);
        for (int i = 0; i < 30; ++i) {
            if (i + 1 == item.failedDownload)
                continue;
            EXPECT_EQ(read(at(selection[i].section(u'/', -1))), selection[i].toUtf8()) << i;
        }
    }
}

// Later items of a run resolve their targets as a fresh listing would: the same selection sent
// as one run and as one run for each item leaves the destination spelled the same. A server that
// shows names decomposed is listed again where it may have respelled what the run made; one that
// showed such a name as given is trusted with the next ones.
TEST_F(ManualTransferFakeTest, LaterItemsResolveAsAFreshListingWould) {
    struct Case {
        const char* name;
        bool decomposes;
        // Folders end with "/".
        QStringList existing;
        QStringList selection;
        int listings;
    };
    const std::vector<Case> cases{
        {"names differing in case only",
         false,
         {QStringLiteral("Readme.txt")},
         {QStringLiteral("Docs/a.txt"), QStringLiteral("README.txt"), QStringLiteral("docs/b.txt")},
         2},
        {"a folder the server decomposes",
         true,
         {},
         {QStringLiteral("caf\u00e9/a.txt"), QStringLiteral("caf\u00e9/b.txt"),
          QStringLiteral("\u00e9t\u00e9.txt"), QStringLiteral("\u00e9t\u00e9/c.txt")},
         4},
        {"a folder there in the other form",
         false,
         {QStringLiteral("cafe\u0301/"), QStringLiteral("cafe\u0301/menu.txt")},
         {QStringLiteral("caf\u00e9/carte.txt"), QStringLiteral("caf\u00e9/menu.txt")},
         2},
        {"accented names kept as given",
         false,
         {},
         {QStringLiteral("\u00e91.txt"), QStringLiteral("\u00e92.txt"),
          QStringLiteral("\u00e93.txt"), QStringLiteral("\u00e94.txt")},
         2},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        QDir(local()).removeRecursively();
        for (const QString& path : item.selection)
            write(at(path), path.toUtf8());
        const auto arrange = [&](FakeManualAccess& destination) {
            destination.listsDecomposed = item.decomposes;
            for (const QString& path : item.existing)
                if (path.endsWith(u'/'))
                    destination.addFolder(path.chopped(1));
                else
                    destination.addFile(path, "old");
        };
        FakeManualAccess together;
        arrange(together);
        ManualRemoteAccess once = together.access();
        EXPECT_EQ(run(upload(item.selection, once)), nullptr);
        EXPECT_EQ(together.calls(Operation::list), item.listings);

        FakeManualAccess apart;
        arrange(apart);
        ManualRemoteAccess eachAlone = apart.access();
        for (const QString& path : item.selection)
            EXPECT_EQ(run(upload({path}, eachAlone)), nullptr);

        EXPECT_TRUE(log.all<ManualTransferEvent::Failed>().empty());
        std::map<QString, QByteArray> left;
        std::map<QString, QByteArray> right;
        for (const auto& [path, node] : together.tree)
            left[path] = node.content;
        for (const auto& [path, node] : apart.tree)
            right[path] = node.content;
        EXPECT_EQ(left, right);
        log.events.clear();
    }
}

// A failed item may have left the destination otherwise than the run knows: the items after it
// resolve against a fresh listing.
TEST_F(ManualTransferFakeTest, ItemsAfterAFailedOneResolveAgainstAFreshListing) {
    fake.addFolder(QStringLiteral("dest"));
    for (const char* name : {"a.txt", "b.txt", "caf\u00e9.txt"})
        write(at(QString::fromUtf8(name)), name);
    // The second upload lands a name in decomposed form, then reports a failure (a connection
    // that broke once the file was renamed into place).
    fake.beforeCall = [&](Operation operation, QString path) -> QCoro::Task<void> {
        if (operation == Operation::upload && path == QStringLiteral("dest/b.txt"))
            fake.addFile(QStringLiteral("dest/cafe\u0301.txt"), "landed meanwhile");
        co_return;
    };
    fake.failAt(Operation::upload, 2);
    ManualTransferArguments arguments =
        upload({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("caf\u00e9.txt")},
               access);
    arguments.preserveRelativePaths = false;
    arguments.destinationDirectory = QStringLiteral("dest");
    EXPECT_EQ(run(arguments), nullptr);
    const auto failed = log.all<ManualTransferEvent::Failed>();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].id, QStringLiteral("b.txt"));
    EXPECT_EQ(log.all<ManualTransferEvent::Succeeded>().size(), 2u);
    EXPECT_EQ(fake.fileContent(QStringLiteral("dest/cafe\u0301.txt")), QByteArray("caf\u00e9.txt"));
    EXPECT_EQ(fake.fileContent(QStringLiteral("dest/caf\u00e9.txt")), std::nullopt);
}

// Listings that try to lead the walk elsewhere stop it before anything is written locally.
TEST_F(ManualTransferFakeTest, MisshapenListingsStopTheCollection) {
    struct Case {
        const char* name;
        FileSnapshot extra;
        ManualTransferError::Case expected;
    };
    const std::vector<Case> cases{
        {"parent step",
         {QStringLiteral("a/../x"), 1, Date(), {}, SnapshotKind::regularFile},
         ManualTransferError::Case::invalidPath},
        {"grandchild",
         {QStringLiteral("a/b/c"), 1, Date(), {}, SnapshotKind::regularFile},
         ManualTransferError::Case::invalidPath},
        {"elsewhere",
         {QStringLiteral("z/c"), 1, Date(), {}, SnapshotKind::regularFile},
         ManualTransferError::Case::invalidPath},
        {"backslash",
         {QStringLiteral("a/b\\c"), 1, Date(), {}, SnapshotKind::regularFile},
         ManualTransferError::Case::invalidPath},
        {"control",
         {QStringLiteral("a/b\u0007"), 1, Date(), {}, SnapshotKind::regularFile},
         ManualTransferError::Case::invalidPath},
        {"link",
         {QStringLiteral("a/l"), 0, Date(), {}, SnapshotKind::symbolicLink},
         ManualTransferError::Case::unsupportedEntry},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        FakeManualAccess listing;
        listing.addFolder(QStringLiteral("a"));
        listing.addFile(QStringLiteral("a/ok.txt"), "ok");
        listing.extraEntries[QStringLiteral("a")] = {item.extra};
        ManualRemoteAccess misshapen = listing.access();
        log.events.clear();
        EXPECT_EQ(run(download({QStringLiteral("a")}, misshapen)), nullptr);
        ASSERT_EQ(log.all<ManualTransferEvent::Failed>().size(), 1u);
        const auto error = caught([&] {
            testing::waitFor(service.collectTransferItems(
                ManualPaneSide::remote, QStringLiteral("a"), local(),
                ProtectionPolicy(std::nullopt), &misshapen, false, true, ExclusionPolicy(), {}));
        });
        EXPECT_EQ(manualCase(error), item.expected);
        EXPECT_EQ(listing.calls(Operation::download), 0);
        EXPECT_TRUE(QDir(local()).isEmpty());
    }
}

} // namespace
} // namespace vistrel::testing
