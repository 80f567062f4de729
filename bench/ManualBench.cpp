// The manual transfer service on a generated site (bench/SiteTreeGenerator): one folder
// uploaded to an empty local target three files at a time, downloaded back, then deleted
// locally, beside `rsync -a` of the same tree, `openssl dgst -sha256` over its files and
// `rm -rf` of the rsync copy (the file system's own cost of removing the files).
// Prints seconds, `list` calls and the peak resident memory.
//
//   manual_bench TREE WORK
//
// TREE: a folder made by site_tree_generator; WORK: an empty folder for the copies.

#include "BenchTiming.h"
#include "core/Clock.h"
#include "core/WorkerPool.h"
#include "local/LocalTransport.h"
#include "manual/ManualTransferService.h"
#include "model/DestinationTransportFactory.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>

#include <cstdio>
#include <sys/resource.h>

using namespace vistrel;
using vistrel::bench::timed;
using vistrel::bench::timedCommand;

namespace {

// Runs the task to its end on this thread's event loop; exits on failure.
void runToEnd(QCoro::Task<void> task) {
    QEventLoop loop;
    bool done = false;
    auto settle = [&](QCoro::Task<void> running) -> QCoro::Task<void> {
        try {
            co_await running;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "failed: %s\n", error.what());
            std::exit(1);
        }
        done = true;
        loop.quit();
    };
    auto settling = settle(std::move(task));
    if (!done)
        loop.exec();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TREE WORK\n", argv[0]);
        return 2;
    }
    const QFileInfo tree(QString::fromLocal8Bit(argv[1]));
    const QString work = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    const QString sourceRoot = tree.absolutePath();
    const QString name = tree.fileName();
    const QString target = work + QStringLiteral("/target");
    const QString back = work + QStringLiteral("/back");
    for (const QString& folder : {target, back, QString(work + QStringLiteral("/app"))})
        QDir().mkpath(folder);

    WorkerPool pool;
    LocalTransport transport;
    transport.io = std::make_shared<LocalIO>();
    transport.clock = std::make_shared<SystemClock>();
    transport.resolveTarget = [&](const SyncProfile&) {
        return LocalTarget{target, std::nullopt, std::nullopt, work + QStringLiteral("/app")};
    };
    DestinationTransportFactory transports(nullptr, nullptr, nullptr);
    ManualTransferService service(pool, transports);
    const SyncProfile profile(QUuid::createUuid(), QStringLiteral("Bench"));
    int listings = 0;
    qint64 events = 0;

    const auto transferOnce = [&](ManualPaneSide from, const QString& localRoot) {
        ManualAccessBody body = [&, from,
                                 localRoot](ManualRemoteAccess& lent) -> QCoro::Task<void> {
            ManualRemoteAccess counted = lent;
            counted.list = [&listings, list = lent.list](QString path) {
                ++listings;
                return list(std::move(path));
            };
            ManualTransferArguments arguments;
            arguments.from = from;
            arguments.paths = {name};
            arguments.preserveRelativePaths = true;
            arguments.localRoot = localRoot;
            arguments.protection = ProtectionPolicy(std::vector<ProtectionRule>{});
            arguments.remoteAccess = &counted;
            arguments.fileConcurrency = 3;
            arguments.report = [&events](ManualTransferEvent) -> QCoro::Task<void> {
                ++events;
                co_return;
            };
            auto running = service.transfer(std::move(arguments), {});
            co_await running;
        };
        runToEnd(transport.runWithManualAccess(profile, {}, std::move(body), {}));
    };

    listings = 0;
    const double up = timed([&] { transferOnce(ManualPaneSide::local, sourceRoot); });
    const int upListings = listings;
    listings = 0;
    const double down = timed([&] { transferOnce(ManualPaneSide::remote, back); });
    const int downListings = listings;
    const double removal = timed([&] {
        auto deleting = [&]() -> QCoro::Task<void> {
            const ProtectionPolicy open(std::vector<ProtectionRule>{});
            auto inspecting = service.inspectDeletion(ManualPaneSide::local, {name}, back, open,
                                                      nullptr, ExclusionPolicy(), {});
            ManualDeletionPlan plan = co_await inspecting;
            auto running = service.deleteItems(
                std::move(plan), ManualDeletionMode::keepProtected, back, open, nullptr,
                ExclusionPolicy(), AppLanguage::french, RemoteProtocol::local,
                [](ManualTransferEvent) -> QCoro::Task<void> { co_return; }, {});
            co_await running;
        };
        runToEnd(deleting());
    });

    const QString quotedTree = QStringLiteral("'%1'").arg(tree.absoluteFilePath());
    const double rsync =
        timedCommand(QStringLiteral("rsync -a %1 '%2/rsync-copy'").arg(quotedTree, work));
    const double openssl = timedCommand(
        QStringLiteral("find %1 -type f -print0 | xargs -0 openssl dgst -sha256 >/dev/null")
            .arg(quotedTree));
    // What removing the files alone costs on this file system: a deletion cannot beat it.
    // The copy's files are flushed first, as the service's downloads flushed theirs.
    timedCommand(QStringLiteral("find '%1/rsync-copy' -type f -print0 | xargs -0 sync").arg(work));
    const double removalFloor = timedCommand(QStringLiteral("rm -rf '%1/rsync-copy'").arg(work));

    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("upload    %8.3f s  (%.1f x rsync -a %.3f s)  list calls %d\n", up, up / rsync,
                rsync, upListings);
    std::printf("download  %8.3f s  (%.1f x rsync -a)  list calls %d\n", down, down / rsync,
                downListings);
    std::printf("delete    %8.3f s  (%.1f x openssl dgst -sha256 %.3f s; rm -rf alone %.3f s)\n",
                removal, removal / openssl, openssl, removalFloor);
    std::printf("events    %lld\npeak RSS  %.1f MiB\n", static_cast<long long>(events),
                double(usage.ru_maxrss) / 1024.0);
    return 0;
}
