#pragma once

#include <QString>

namespace vistrel {

// What the scans of an analysis report while they run; folded into the analysis progress.
struct AnalysisEvent {
    enum class Kind {
        localInventory,    // listing the local source
        localVerification, // hashing local files
        remoteInventory,   // listing the destination
        verification,      // hashing destination files
    };

    Kind kind = Kind::localInventory;
    qint64 completed = 0;
    // Only the two verification stages know their total; the inventories leave it at 0.
    qint64 total = 0;
    QString path;

    static AnalysisEvent localInventory(qint64 completed, QString path) {
        return {Kind::localInventory, completed, 0, std::move(path)};
    }
    static AnalysisEvent localVerification(qint64 completed, qint64 total, QString path) {
        return {Kind::localVerification, completed, total, std::move(path)};
    }
    static AnalysisEvent remoteInventory(qint64 completed, QString path) {
        return {Kind::remoteInventory, completed, 0, std::move(path)};
    }
    static AnalysisEvent verification(qint64 completed, qint64 total, QString path) {
        return {Kind::verification, completed, total, std::move(path)};
    }

    friend bool operator==(const AnalysisEvent&, const AnalysisEvent&) = default;
};

} // namespace vistrel
