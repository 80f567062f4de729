// The history store on its largest file: 100 records of 5,000 file results each. Each
// operation runs in a child process of its own, so its time and peak memory are its alone;
// `jq -S .` reads and rewrites the same file in the same way beside it.
// Usage: history_bench [folder] (a temporary folder by default).
#include "app/HistoryStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vistrel;

namespace {

std::vector<DeploymentRecord> generated() {
    std::vector<DeploymentRecord> records;
    for (int r = 0; r < 100; ++r) {
        DeploymentRecord record;
        record.id = QUuid::createUuid();
        record.date = Date::fromSecondsSince1970(1.7e9 - 3600.0 * r);
        record.status = DeploymentRecord::statusText(DeploymentRecord::Outcome::partial);
        record.outcome = DeploymentRecord::Outcome::partial;
        record.profileName = QStringLiteral("Site %1").arg(r);
        record.sourcePath = QStringLiteral("/home/ada/sites/site-%1").arg(r);
        record.targetPath = QStringLiteral("/var/www/site-%1").arg(r);
        record.totalFiles = record.successfulFiles = 5000;
        std::vector<DeploymentRecord::FileResult> results;
        for (int f = 0; f < 5000; ++f) {
            results.push_back({QStringLiteral("assets/section-%1/page-%2/image-%3.jpg")
                                   .arg(f % 40)
                                   .arg(f % 300)
                                   .arg(f),
                               ChangeAction::modify,
                               f % 97 == 0 ? DeploymentRecord::FileResult::Status::failed
                                           : DeploymentRecord::FileResult::Status::successful,
                               f % 97 == 0 ? std::optional<QString>(QStringLiteral("Délai dépassé"))
                                           : std::nullopt});
        }
        record.fileResults = std::move(results);
        records.push_back(std::move(record));
    }
    return records;
}

struct Measure {
    double seconds;
    long peakKiB;
};

// Runs `work` in a child; its wall time and its own peak resident memory.
Measure inChild(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    // Otherwise the child inherits what is still buffered and prints it again.
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "child failed\n");
    return {timer.nsecsElapsed() / 1e9, usage.ru_maxrss};
}

void report(const char* name, Measure measure, double fileMiB) {
    std::printf("%-22s %8.3f s  peak %8.1f MiB  (%.1f × the file)\n", name, measure.seconds,
                measure.peakKiB / 1024.0, measure.peakKiB / 1024.0 / fileMiB);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir scratch;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.path();
    const QString file = folder + QStringLiteral("/history.json");
    const DeploymentRecord extra = [] {
        DeploymentRecord record = generated().front();
        record.id = QUuid::createUuid();
        return record;
    }();

    inChild([&] { HistoryStore(folder).write(generated()); });
    const double fileMiB = QFileInfo(file).size() / 1024.0 / 1024.0;
    std::printf("history.json: %.1f MiB, 100 records of 5,000 file results\n", fileMiB);

    const QByteArray path = QFile::encodeName(file);
    const QByteArray jqOutput = QFile::encodeName(folder + QStringLiteral("/jq.json"));
    report("jq -S .", inChild([&] {
               if (!std::freopen(jqOutput.constData(), "w", stdout))
                   ::_exit(1);
               ::execlp("jq", "jq", "-S", ".", path.constData(), static_cast<char*>(nullptr));
               ::_exit(1);
           }),
           fileMiB);
    report("load", inChild([&] { HistoryStore(folder).load(); }), fileMiB);
    report("append (keeps 100)", inChild([&] { HistoryStore(folder).append(extra); }), fileMiB);
    report("clear (write [])", inChild([&] { HistoryStore(folder).write({}); }), fileMiB);
    return 0;
}
