// The costs a user feels around configuration archives: one key derivation (every export,
// import and automatic version pays at least one), the same derivation by `openssl kdf` in the
// same run as the yardstick, a save beside five encrypted versions (one derivation per
// distinct salt), and the memory a 10 MiB archive takes to read.

#include "archives/ArchiveEncryption.h"
#include "archives/ConfigurationArchiveStore.h"
#include "archives/ConfigurationBackupService.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

using namespace vistrel;

const QString password = QStringLiteral("correcthorsebattery");
const QByteArray salt = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");

void deriveKey(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(archiveEncryption::deriveKey(password.toUtf8(), salt, 600'000));
}
BENCHMARK(deriveKey)->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole `openssl kdf` process, so its start-up counts against it.
void opensslKdf(benchmark::State& state) {
    for (auto _ : state) {
        QProcess openssl;
        openssl.start(
            QStringLiteral("openssl"),
            {QStringLiteral("kdf"), QStringLiteral("-keylen"), QStringLiteral("32"),
             QStringLiteral("-kdfopt"), QStringLiteral("digest:SHA256"), QStringLiteral("-kdfopt"),
             QStringLiteral("pass:") + password, QStringLiteral("-kdfopt"),
             QStringLiteral("hexsalt:") + QString::fromLatin1(salt.toHex()),
             QStringLiteral("-kdfopt"), QStringLiteral("iter:600000"), QStringLiteral("PBKDF2")});
        if (!openssl.waitForFinished(60'000))
            state.SkipWithError("openssl kdf did not finish");
    }
}
BENCHMARK(opensslKdf)->Unit(benchmark::kMillisecond)->Iterations(5);

ConfigurationArchive archiveNumber(int n) {
    ConfigurationArchive archive;
    archive.createdAt = Date::fromSecondsSince1970(1'740'000'000 + n);
    ArchiveProfile profile;
    profile.name = QStringLiteral("Profil %1").arg(n);
    profile.host = QStringLiteral("example.org");
    profile.remoteRoot = QStringLiteral("/www");
    for (const ProtectionRule& rule : builtInProtectionRules())
        profile.protectionRules.push_back(ArchiveProtectionRule::fromProtectionRule(rule));
    profile.exclusionRules = allSuggestedExclusionRules();
    archive.profiles.push_back(profile);
    return archive;
}

void saveBesideFiveVersions(benchmark::State& state) {
    QTemporaryDir root;
    ConfigurationBackupService service(std::make_shared<WorkerPool>(1));
    int n = 0;
    for (; n < 5; ++n)
        service.saveVersionNow(archiveNumber(n), root.path(),
                               Date::fromSecondsSince1970(1'740'000'000 + n), password,
                               QStringLiteral("Configuration"));
    for (auto _ : state) {
        ++n;
        benchmark::DoNotOptimize(service.saveVersionNow(
            archiveNumber(n), root.path(), Date::fromSecondsSince1970(1'740'000'000 + n), password,
            QStringLiteral("Configuration")));
    }
}
BENCHMARK(saveBesideFiveVersions)->Unit(benchmark::kMillisecond)->Iterations(3);

void readTenMebibyteArchive(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("big.vistrel"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            state.SkipWithError("cannot write the file");
        file.write(QByteArray(10 * 1024 * 1024, ' '));
    }
    for (auto _ : state) {
        try {
            ConfigurationArchiveStore::readFile(path, std::nullopt);
        } catch (const Error&) {
        }
    }
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(readTenMebibyteArchive)->Unit(benchmark::kMillisecond);

} // namespace
