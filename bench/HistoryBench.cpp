// The history store on its largest file: 100 records of 5,000 file results each. Each
// operation runs in a child process of its own, so its time and peak memory are its alone;
// `jq -S .` reads and rewrites the same file in the same way beside it. Then one record of
// about a gibibyte, of file results and of one long name: the peak against the file's size
// when a run is recorded on top of it.
// Usage: history_bench [folder [MiB of the huge record]] (a temporary folder and 1,024 MiB by
// default).
#include "app/HistoryStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdio>
#include <cstdlib>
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

// One record of about `mebibytes` written straight as text, so that making it costs no
// memory: either file results of ordinary paths, or one name that long.
double writeHugeRecord(const QString& file, int mebibytes, bool oneLongName) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    const qint64 target = qint64(mebibytes) << 20;
    out.write(R"([{"date":"2026-01-02T03:04:05Z","duration":1,"failedFiles":0,)"
              R"("id":"6F1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","status":"Réussi",)"
              R"("successfulFiles":1,"totalFiles":1,"transferredBytes":1,)");
    if (oneLongName) {
        out.write(R"("profileName":")");
        const QByteArray chunk(1 << 20, 'x');
        for (qint64 written = 0; written < target; written += chunk.size())
            out.write(chunk);
        out.write(R"("}])");
    } else {
        out.write(R"("fileResults":[)");
        for (qint64 index = 0; out.pos() < target; ++index) {
            out.write(QStringLiteral(R"(%1{"action":"modify","relativePath":)"
                                     R"("assets/section-%2/page-%3/image-%4.jpg",)"
                                     R"("status":"successful"})")
                          .arg(index == 0 ? QString() : QStringLiteral(","))
                          .arg(index % 40)
                          .arg(index % 300)
                          .arg(index)
                          .toUtf8());
        }
        out.write("]}]");
    }
    return out.size() / 1024.0 / 1024.0;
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
    report("append (keeps 100)",
           inChild([&] { HistoryStore(folder).append(DeploymentRecord(extra)); }), fileMiB);
    report("clear (write [])", inChild([&] { HistoryStore(folder).write({}); }), fileMiB);

    // A record no run of this store makes, but a file can hold: the store promises to read
    // what it accepts within 4 × the file, and refuses (sets aside) a member too long to be
    // its own.
    const int hugeMiB = argc > 2 ? std::atoi(argv[2]) : 1024;
    for (const bool oneLongName : {false, true}) {
        const double hugeFileMiB = writeHugeRecord(file, hugeMiB, oneLongName);
        std::printf("\nhistory.json: %.1f MiB, one record of %s\n", hugeFileMiB,
                    oneLongName ? "one long name (refused and set aside)" : "file results");
        report("append on top", inChild([&] {
                   HistoryStore store(folder);
                   const HistoryStore::Reading written = store.append(DeploymentRecord(extra));
                   std::printf("  %zu records written, %s\n", written.records.size(),
                               written.damagedFileSetAsideAs ? "the file set aside" : "kept");
                   std::fflush(stdout);
               }),
               hugeFileMiB);
        const QDir made(folder);
        for (const QString& name : made.entryList({QStringLiteral("history*.json")}, QDir::Files))
            QFile::remove(made.filePath(name));
    }
    return 0;
}
