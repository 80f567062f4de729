// Times one full scan of the local source (walk and SHA-256 of every file) of a tree, as the
// first step of an analysis does it with every file unprotected.
//
//   local_scan_timing DIR [WORKERS]

#include "local/LocalScanner.h"
#include "rules/ExclusionRule.h"
#include "rules/ProtectionPolicy.h"

#include <QString>

#include <chrono>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIR [WORKERS]\n", argv[0]);
        return 2;
    }
    const vistrel::LocalScanner scanner(argc > 2 ? std::stoi(argv[2]) : 0);
    const vistrel::ProtectionPolicy protection(std::vector<vistrel::ProtectionRule>{});
    long events = 0;
    auto progress = [&events](const vistrel::AnalysisEvent&) { ++events; };
    const auto start = std::chrono::steady_clock::now();
    const auto result =
        scanner.scan(QString::fromLocal8Bit(argv[1]), vistrel::ExclusionPolicy::none(), nullptr,
                     protection, progress);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("scanned %lld items with %d hashing workers in %.3f s (%ld events)\n",
                static_cast<long long>(result.size()), scanner.hashingWorkers(), seconds, events);
    return 0;
}
