// Classifies 100,000 generated paths, as a scan of a large site would, against 500 mixed
// rules of every kind. Run the optimised build: scripts/bench.

#include "rules/ExclusionRule.h"
#include "rules/ProtectionPolicy.h"

#include <QStringList>

#include <benchmark/benchmark.h>
#include <random>

namespace {

using namespace vistrel;
using K = ProtectionRuleKind;

constexpr int pathCount = 100'000;

// Builds paths of one to seven folders and a numbered file, such as "assets/src/file12.css". The
// fixed seed gives both benchmarks the same list.
QStringList generatedPaths() {
    std::mt19937 random(7);
    const QStringList folders{QStringLiteral("wp-content"), QStringLiteral("uploads"),
                              QStringLiteral("themes"),     QStringLiteral("plugins"),
                              QStringLiteral("assets"),     QStringLiteral("Images"),
                              QStringLiteral("caf\u00e9"),  QStringLiteral("2024"),
                              QStringLiteral("vendor"),     QStringLiteral("src")};
    const QStringList extensions{QStringLiteral("php"),  QStringLiteral("js"),
                                 QStringLiteral("css"),  QStringLiteral("jpg"),
                                 QStringLiteral("html"), QStringLiteral("log")};
    QStringList paths;
    paths.reserve(pathCount);
    for (int i = 0; i < pathCount; ++i) {
        const int depth = std::uniform_int_distribution<int>(1, 7)(random);
        QString path;
        for (int d = 0; d < depth; ++d)
            path += folders[std::uniform_int_distribution<int>(0, 9)(random)] + u'/';
        // The index in the name keeps all paths distinct, whatever folders are drawn.
        path += QStringLiteral("file%1.").arg(i) +
                extensions[std::uniform_int_distribution<int>(0, 5)(random)];
        paths.append(path);
    }
    return paths;
}

// Gives rule i the kind i % 5, so the kinds are spread evenly: 498 rules make 100 of three kinds
// and 99 of the other two.
std::vector<ProtectionRule> mixedProtectionRules(int count) {
    std::vector<ProtectionRule> rules;
    for (int i = 0; i < count; ++i) {
        // Relies on the enum's values 0 to 4 being the five kinds below. A value without a case
        // would leave the pattern empty.
        const auto kind = static_cast<K>(i % 5);
        QString pattern;
        // Only the exactFile patterns spell a path the generator can produce, and then only if
        // number, folders and extension all agree. The other kinds name folders, files and
        // extensions it does not use, so a match with these rules is rare.
        switch (kind) {
        case K::exactFile:
            pattern = QStringLiteral("wp-content/uploads/file%1.php").arg(i);
            break;
        case K::directoryPath:
            pattern = QStringLiteral("wp-content/themes/theme%1").arg(i);
            break;
        case K::directoryName:
            pattern = QStringLiteral("folder%1").arg(i);
            break;
        case K::fileName:
            pattern = QStringLiteral("name%1.txt").arg(i);
            break;
        case K::fileExtension:
            pattern = QStringLiteral("ext%1").arg(i);
            break;
        }
        rules.push_back({QStringLiteral("rule%1").arg(i), QStringLiteral("Rule %1").arg(i),
                         ProtectionCategory::siteData, kind, pattern, true, std::nullopt});
    }
    return rules;
}

void ProtectionPolicyAllowsChange(benchmark::State& state) {
    // Paths and policy are made once, ahead of the loop, so only the classification is timed.
    const QStringList paths = generatedPaths();
    const ProtectionPolicy policy(mixedProtectionRules(498)); // 500 with the built-ins
    for (auto _ : state) {
        int allowed = 0;
        // Counting the answers gives each call a result that is used. Without the count the
        // compiler might remove calls it can see through.
        for (const QString& path : paths)
            allowed += policy.allowsChange(path) ? 1 : 0;
        benchmark::DoNotOptimize(allowed);
    }
    // One item is one path checked against the whole policy, not one path and rule pair.
    state.SetItemsProcessed(state.iterations() * pathCount);
}
BENCHMARK(ProtectionPolicyAllowsChange)->Unit(benchmark::kMillisecond);

void ExclusionPolicyExcludes(benchmark::State& state) {
    const QStringList paths = generatedPaths();
    std::vector<ExclusionRule> custom;
    // Reuses the same patterns for exclusions: kind and pattern carry over, while name and
    // category are dropped. The 470 rules make 94 of each kind.
    for (const auto& rule : mixedProtectionRules(470))
        custom.push_back({QStringLiteral("custom.") + rule.id, rule.kind, rule.pattern, true});
    // Normalising the rules and building the policy happen outside the timed loop.
    const ExclusionPolicy policy(normalizedExclusionRules(custom)); // 500 with the presets
    for (auto _ : state) {
        int excluded = 0;
        for (const QString& path : paths)
            excluded += policy.excludes(path) ? 1 : 0;
        benchmark::DoNotOptimize(excluded);
    }
    state.SetItemsProcessed(state.iterations() * pathCount);
}
BENCHMARK(ExclusionPolicyExcludes)->Unit(benchmark::kMillisecond);

} // namespace
