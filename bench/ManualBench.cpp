// The manual transfer service on a generated site (bench/SiteTreeGenerator): one folder
// uploaded to an empty local target (the run asks for three files at a time; the local access
// moves `localTransferConcurrency`), downloaded back, then deleted
// locally, beside `rsync -a` of the same tree, `openssl dgst -sha256` over its files and
// `rm -rf` of the rsync copy (the file system's own cost of removing the files), and the floor
// a copy that flushes every file has on this disk (`flushedCopyFloor`).
// Prints seconds, `list` calls and the peak resident memory.
//
//   manual_bench TREE WORK
//
// TREE: a folder made by site_tree_generator; WORK: an empty folder for the copies.

#include "BenchTasks.h"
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

#include <atomic>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace vistrel;
using vistrel::bench::timed;
using vistrel::bench::timedCommand;

namespace {

// What the disk allows a copy that flushes each file: the tree copied `lanes` files at a time,
// each written, flushed (fdatasync), dropped from the page cache and read back from the device
// and compared, with nothing else (no digests, no checks, no temporary names). The service's
// uploads and downloads do this much and more, so this is their floor on this disk.
double flushedCopyFloor(const std::string& tree, const std::string& copy, int lanes) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(tree)) {
        const fs::path target = copy / fs::relative(entry.path(), tree);
        if (entry.is_directory())
            fs::create_directories(target);
        else if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    fs::create_directories(copy);
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    const auto copyFiles = [&] {
        std::vector<char> buffer(1 << 20);
        std::vector<char> check(1 << 20);
        for (std::size_t i = next++; i < files.size() && !failed; i = next++) {
            const std::string target = (copy / fs::relative(files[i], tree)).string();
            const int in = ::open(files[i].c_str(), O_RDONLY | O_CLOEXEC);
            const int out = ::open(target.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            bool fine = in >= 0 && out >= 0;
            for (ssize_t count; fine && (count = ::read(in, buffer.data(), buffer.size())) > 0;)
                fine = ::write(out, buffer.data(), std::size_t(count)) == count;
            fine = fine && ::fdatasync(out) == 0;
            if (fine) {
                ::posix_fadvise(out, 0, 0, POSIX_FADV_DONTNEED);
                for (off_t offset = 0; fine;) {
                    const ssize_t count = ::pread(in, buffer.data(), buffer.size(), offset);
                    if (count <= 0) {
                        fine = count == 0;
                        break;
                    }
                    fine = ::pread(out, check.data(), std::size_t(count), offset) == count &&
                           std::memcmp(buffer.data(), check.data(), std::size_t(count)) == 0;
                    offset += count;
                }
            }
            if (in >= 0)
                ::close(in);
            if (out >= 0)
                ::close(out);
            if (!fine)
                failed = true;
        }
    };
    const double seconds = timed([&] {
        std::vector<std::thread> threads;
        for (int i = 0; i < lanes; ++i)
            threads.emplace_back(copyFiles);
        for (std::thread& thread : threads)
            thread.join();
    });
    if (failed) {
        std::fprintf(stderr, "the floor copy failed\n");
        std::exit(1);
    }
    return seconds;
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
        bench::runToEndOrExit(transport.runWithManualAccess({profile, {}, std::move(body), {}}));
    };

    listings = 0;
    const double up = timed([&] { transferOnce(ManualPaneSide::local, sourceRoot); });
    const int upListings = listings;
    listings = 0;
    const double down = timed([&] { transferOnce(ManualPaneSide::remote, back); });
    const int downListings = listings;
    // The plan's inspection, then the deletion (which inspects again before it removes).
    double inspection = 0;
    const double removal = timed([&] {
        auto deleting = [&]() -> QCoro::Task<void> {
            const ProtectionPolicy open(std::vector<ProtectionRule>{});
            QElapsedTimer inspectionTimer;
            inspectionTimer.start();
            auto inspecting = service.inspectDeletion(ManualPaneSide::local, {name}, back, open,
                                                      nullptr, ExclusionPolicy(), {});
            ManualDeletionPlan plan = co_await inspecting;
            inspection = double(inspectionTimer.nsecsElapsed()) / 1e9;
            auto running = service.deleteItems(
                std::move(plan), ManualDeletionMode::keepProtected, back, open, nullptr,
                ExclusionPolicy(), AppLanguage::french, RemoteProtocol::local,
                [](ManualTransferEvent) -> QCoro::Task<void> { co_return; }, {});
            co_await running;
        };
        bench::runToEndOrExit(deleting());
    });

    // The service's own peak, before the comparisons below add theirs (the floor copy keeps
    // two buffers per lane).
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);

    const QString quotedTree = QStringLiteral("'%1'").arg(tree.absoluteFilePath());
    const double rsync =
        timedCommand(QStringLiteral("rsync -a %1 '%2/rsync-copy'").arg(quotedTree, work));
    const double openssl = timedCommand(
        QStringLiteral("find %1 -type f -print0 | xargs -0 openssl dgst -sha256 >/dev/null")
            .arg(quotedTree));
    const std::string floorCopy = QString(work + QStringLiteral("/floor-copy")).toStdString();
    const double floor = flushedCopyFloor(tree.absoluteFilePath().toStdString(), floorCopy,
                                          localTransferConcurrency);
    std::filesystem::remove_all(floorCopy);
    // What removing the files alone costs on this file system: a deletion cannot beat it.
    // The copy's files are flushed first, as the service's downloads flushed theirs.
    timedCommand(QStringLiteral("find '%1/rsync-copy' -type f -print0 | xargs -0 sync").arg(work));
    const double removalFloor = timedCommand(QStringLiteral("rm -rf '%1/rsync-copy'").arg(work));

    std::printf("upload    %8.3f s  (%.1f x rsync -a %.3f s; %.2f x flushed copy %.3f s)  list "
                "calls %d\n",
                up, up / rsync, rsync, up / floor, floor, upListings);
    std::printf("download  %8.3f s  (%.1f x rsync -a; %.2f x flushed copy)  list calls %d\n", down,
                down / rsync, down / floor, downListings);
    std::printf("delete    %8.3f s  (%.1f x openssl dgst -sha256 %.3f s; rm -rf alone %.3f s; "
                "the plan's inspection %.3f s)\n",
                removal, removal / openssl, openssl, removalFloor, inspection);
    std::printf("events    %lld\npeak RSS  %.1f MiB\n", static_cast<long long>(events),
                double(usage.ru_maxrss) / 1024.0);
    return 0;
}
