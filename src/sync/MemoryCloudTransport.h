#pragma once

#include "sync/CloudSyncTransport.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

// A cloud held in memory: each record with a version, a journal of saves and deletions,
// a clock and an account status. Transports sharing one server see each other's changes as
// two computers do through the cloud. For tests and tools; the application never builds one.
class MemoryCloudServer {
public:
    struct Stored {
        // None for a record this version cannot read (a test stands it in for one written
        // by a later version or damaged).
        std::optional<CloudRecord> record;
        qint64 version = 0;
    };
    struct Changes {
        std::vector<std::pair<QString, Stored>> changed;
        QStringList deleted;
        qint64 clock = 0;
    };
    struct WriteResult {
        bool stored = false;
        // The server's record now; none after a deletion.
        std::optional<Stored> current;
    };

    Changes changes(qint64 position) const;
    // Stored when the name is new or `expectedVersion` is its version.
    WriteResult save(const CloudRecord& record, std::optional<qint64> expectedVersion);
    // Deleted when the name is absent (nothing happens), when no version is expected, or
    // when the expected one is the stored one; otherwise the stored record stays.
    WriteResult remove(const QString& name, std::optional<qint64> expectedVersion);

    const QHash<QString, Stored>& records() const { return m_records; }
    qint64 clock() const { return m_clock; }
    CloudAccountStatus status() const { return m_status; }

    // Test hooks.
    void setStatus(CloudAccountStatus status) { m_status = status; }
    // Saves, unconditionally, a record no transport can read under `name`.
    void storeUnreadable(const QString& name);

private:
    struct JournalEntry {
        QString name;
        qint64 version = 0;
        bool deleted = false;
    };

    qint64 nextVersion() { return ++m_clock; }

    QHash<QString, Stored> m_records;
    std::vector<JournalEntry> m_journal;
    qint64 m_clock = 0;
    CloudAccountStatus m_status = CloudAccountStatus::available;
};

class MemoryCloudTransport final : public CloudSyncTransport {
public:
    explicit MemoryCloudTransport(std::shared_ptr<MemoryCloudServer> server)
        : m_server(std::move(server)) {}

    QCoro::Task<CloudAccountStatus> accountStatus() override;
    QCoro::Task<CloudFetchAllResult> fetchAllRecords() override;
    QCoro::Task<CloudChanges> fetchChanges() override;
    QCoro::Task<QList<CloudRecord>> pushChanges(QList<CloudRecord> saves,
                                                QStringList deletions) override;

    // {"position": clock, "known": {name: version}}.
    QJsonObject position() const override;
    void setPosition(const QJsonObject& position) override;

private:
    void requireAvailable() const;

    std::shared_ptr<MemoryCloudServer> m_server;
    qint64 m_position = 0;
    QHash<QString, qint64> m_known;
};

} // namespace vistrel
