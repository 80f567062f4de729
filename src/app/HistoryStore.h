#pragma once

#include "model/DeploymentRecord.h"

#include <QMutex>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

// Keeps the deployment history: "history.json", a JSON array of records in date order with
// ISO 8601 dates, of which the newest `maximumRecords` are kept. Its calls block; the model
// runs them on its workers, and a lock keeps concurrent calls apart.
class HistoryStore {
public:
    static constexpr std::size_t maximumRecords = 100;

    // Without a folder the store uses the application's data folder.
    explicit HistoryStore(std::optional<QString> directory = std::nullopt);
    virtual ~HistoryStore() = default;

    // Creates the folder when needed; throws when it cannot be created.
    QString fileURL() const;
    // Replaces the stored history with `records` (an empty list empties it).
    virtual void write(const std::vector<DeploymentRecord>& records);
    // Adds one record to the stored history.
    void append(const DeploymentRecord& record);
    // Newest first. A missing, unreadable or undecodable file gives an empty history.
    std::vector<DeploymentRecord> read() const;

private:
    std::vector<DeploymentRecord> readUnlocked() const;
    void writeUnlocked(std::vector<DeploymentRecord> records);

    std::optional<QString> m_directory;
    mutable QMutex m_lock;
};

} // namespace vistrel
