// Encodes and decodes the manifest of a large site. Every analysis reads the manifest once and
// writes it once, and every transfer does the same, so both sit on the path of a re-run with
// nothing to do.

#include "engine/ManifestStore.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vistrel;

ManifestEntriesByPath generatedManifest(int count) {
    ManifestEntriesByPath manifest;
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("site/section%1/page%2.html").arg(i % 97).arg(i);
        manifest.insert(path,
                        ManifestEntry{path, QString::number(i, 16).rightJustified(64, u'0'),
                                      1000 + i, Date{700000000.0 + i}, Date{800000000.0 + i}});
    }
    return manifest;
}

void encode(benchmark::State& state) {
    const ManifestEntriesByPath manifest = generatedManifest(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ManifestStore::encode(manifest));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void decode(benchmark::State& state) {
    const QByteArray data = ManifestStore::encode(generatedManifest(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(ManifestStore::decode(data));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(encode)->Arg(5'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(decode)->Arg(5'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
