// Plans a large site: 100,000 paths on each side, a tenth of the folders stored with decomposed
// accents on the destination, a manifest for nearly every file, a few hundred real changes and
// a few folders the destination scan did not enter. Run the optimised build: scripts/bench.

#include "core/Unicode.h"
#include "engine/SyncPlanner.h"
#include "rules/ProtectionPolicy.h"

#include <QStringList>

#include <benchmark/benchmark.h>
#include <random>

namespace {

using namespace vistrel;

constexpr int pathCount = 100'000;
constexpr int changedCount = 300;

// The planner's inputs for one run. The first three maps are keyed by the NFC path, so a file
// spelled differently on each side still meets under one key.
struct Site {
    SnapshotsByPath local;
    SnapshotsByPath remote;
    ManifestEntriesByPath manifest;
    ServerFolderSpellings spellings;
};

// Writes the seed in hexadecimal, padded on the left with zeros to 64 characters: 255 gives 62
// zeros and "ff". Different seeds give different digests.
QString digest(int seed) {
    return QString::number(seed, 16).rightJustified(64, u'0');
}

Site generatedSite() {
    // The fixed seed repeats the same site on each run, so timings from one build can be compared.
    std::mt19937 random(11);
    const QStringList folders{QStringLiteral("wp-content"),    QStringLiteral("uploads-archive"),
                              QStringLiteral("themes"),        QStringLiteral("plugins"),
                              QStringLiteral("assets"),        QStringLiteral("Images"),
                              QStringLiteral("caf\u00e9"),     QStringLiteral("2024"),
                              QStringLiteral("\u00e9t\u00e9"), QStringLiteral("src")};
    const QStringList extensions{QStringLiteral("php"), QStringLiteral("js"), QStringLiteral("css"),
                                 QStringLiteral("jpg"), QStringLiteral("html")};
    const Date date{700000000};
    Site site;
    // Each side normalises its keys once, as the scans do.
    auto insert = [](SnapshotsByPath& side, const FileSnapshot& snapshot) {
        // Only the key is normalised. The snapshot keeps the spelling of its side, which is how a
        // decomposed destination path survives beside a composed key.
        side.insert(unicode::nfc(snapshot.relativePath), snapshot);
    };
    for (int i = 0; i < pathCount; ++i) {
        const int depth = std::uniform_int_distribution<int>(1, 6)(random);
        QString path;
        for (int d = 0; d < depth; ++d)
            path += folders[std::uniform_int_distribution<int>(0, 9)(random)] + u'/';
        // The file number makes each path unique, so no insert replaces an earlier one.
        path += QStringLiteral("file%1.").arg(i) +
                extensions[std::uniform_int_distribution<int>(0, 4)(random)];
        const QString sha = digest(i);
        // The destination spells the accented folders decomposed in one file of ten.
        const QString remotePath =
            i % 10 == 0 ? path.normalized(QString::NormalizationForm_D) : path;

        // The index alone decides the case: 0 to 299 exist only locally, 300 to 599 only on the
        // destination, 600 to 899 on both with different digests, and the rest are the same on
        // both.
        const bool localOnly = i < changedCount;
        const bool remoteOnly = i >= changedCount && i < 2 * changedCount;
        const bool modified = i >= 2 * changedCount && i < 3 * changedCount;
        if (!remoteOnly)
            insert(site.local, FileSnapshot{path, 1000 + i, date, sha, SnapshotKind::regularFile});
        if (!localOnly) {
            // Adding pathCount moves the seed past those of all unmodified files: file 600 gets
            // digest(100600). Size and date stay equal, so the digest alone shows the change.
            const QString remoteSha = modified ? digest(i + pathCount) : sha;
            insert(site.remote,
                   FileSnapshot{remotePath, 1000 + i, date, remoteSha, SnapshotKind::regularFile});
        }
        // Leaves out the local-only files and every twentieth other one, which gives 94,715
        // entries. A modified file's entry holds the local digest, so it is the destination that
        // differs from the manifest.
        if (i % 20 != 0 && !localOnly)
            site.manifest.insert(unicode::nfc(path),
                                 ManifestEntry{path, sha, 1000 + i, date, date});
    }
    for (const QString& name :
         {QStringLiteral("vendor"), QStringLiteral("node_modules"), QStringLiteral("themes/old")}) {
        insert(site.remote,
               FileSnapshot{name, 0, std::nullopt, std::nullopt, SnapshotKind::directory});
    }
    // Only names that change when decomposed are recorded, here the two accented ones, from
    // composed to decomposed spelling.
    for (const QString& folder : folders) {
        const QString decomposed = folder.normalized(QString::NormalizationForm_D);
        if (decomposed != folder)
            site.spellings.insert(folder, decomposed);
    }
    return site;
}

void SyncPlannerPlan(benchmark::State& state) {
    // Built before the loop, so generating the site is not timed.
    const Site site = generatedSite();
    // Neither pattern equals a generated name: the folders include "uploads-archive" but not
    // "uploads", and files are called "file" plus a number.
    const ProtectionPolicy policy(std::vector<ProtectionRule>{
        {QStringLiteral("uploads"), QStringLiteral("Uploads"), ProtectionCategory::siteData,
         ProtectionRuleKind::directoryName, QStringLiteral("uploads"), true, std::nullopt},
        {QStringLiteral("config"), QStringLiteral("Configuration"), ProtectionCategory::security,
         ProtectionRuleKind::exactFile, QStringLiteral("wp-config.php"), true, std::nullopt},
    });
    const SyncPlanner planner;
    for (auto _ : state) {
        auto plan = planner.plan({.local = site.local,
                                  .remote = site.remote,
                                  .manifest = site.manifest,
                                  .policy = policy,
                                  .serverFolderSpellings = site.spellings,
                                  .destination = {}});
        // Keeps the compiler from dropping a plan nobody reads. The plan is also destroyed inside
        // the loop, so freeing it counts in the time.
        benchmark::DoNotOptimize(plan);
    }
    // The rate counts generated paths, not snapshots: each side holds 99,700 files because 300 are
    // missing from it.
    state.SetItemsProcessed(state.iterations() * pathCount);
}
BENCHMARK(SyncPlannerPlan)->Unit(benchmark::kMillisecond);

} // namespace
