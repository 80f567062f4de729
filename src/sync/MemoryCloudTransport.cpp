/*
 * Keeps versioned records and a journal in memory, and runs the transport operations against them.
 * Each write or actual deletion raises the server's clock by one, and the new value becomes the
 * version. A transport remembers the last version it met for a name in m_known and how far it has
 * read in m_position; fetches update both, while pushes update only m_known, so a transport's own
 * writes come back in its next fetchChanges. Pushes send the known version as the expected one,
 * and a refusal returns the server's record for merging.
 */
#include "sync/MemoryCloudTransport.h"

#include <QJsonValue>

#include <algorithm>
#include <map>
#include <set>

namespace vistrel {

// Replays the entries after `position` in order, keeping one outcome for each name. From position
// 3, with a saved at 4, b saved at 5 and a deleted at 6, the result is b changed, a deleted and
// clock 6.
MemoryCloudServer::Changes MemoryCloudServer::changes(qint64 position) const {
    std::map<QString, Stored> changed;
    std::set<QString> deleted;
    for (const JournalEntry& entry : m_journal) {
        if (entry.version <= position)
            continue;
        if (entry.deleted) {
            deleted.insert(entry.name);
            changed.erase(entry.name);
        } else if (const auto found = m_records.constFind(entry.name); found != m_records.cend()) {
            // Takes the record as it is stored now, not as it was at this entry. When it has been
            // deleted since, the lookup fails and the later deletion entry reports the name. A
            // save after a deletion moves the name back to `changed`.
            changed.insert_or_assign(entry.name, *found);
            deleted.erase(entry.name);
        }
    }
    Changes result;
    result.changed.assign(changed.begin(), changed.end());
    for (const QString& name : deleted)
        result.deleted.append(name);
    result.clock = m_clock;
    return result;
}

MemoryCloudServer::WriteResult MemoryCloudServer::save(const CloudRecord& record,
                                                       std::optional<qint64> expectedVersion) {
    const QString name = record.recordName();
    // Without an expected version a save can only create. Expecting 4 while 5 is stored returns
    // the stored record. An absent name is saved even when a version was expected, so an edit
    // survives a deletion made elsewhere.
    if (const auto found = m_records.constFind(name);
        found != m_records.cend() && (!expectedVersion || found->version != *expectedVersion))
        return {false, *found};
    const Stored stored{record, nextVersion()};
    m_records.insert(name, stored);
    m_journal.push_back({name, stored.version, false});
    return {true, stored};
}

MemoryCloudServer::WriteResult MemoryCloudServer::remove(const QString& name,
                                                         std::optional<qint64> expectedVersion) {
    // Deleting an absent name counts as done but adds no journal entry and leaves the clock alone.
    const auto found = m_records.constFind(name);
    if (found == m_records.cend())
        return {true, std::nullopt};
    // A deletion over an outdated version would throw away an edit its sender never saw.
    if (expectedVersion && found->version != *expectedVersion)
        return {false, *found};
    m_records.erase(found);
    m_journal.push_back({name, nextVersion(), true});
    return {true, std::nullopt};
}

void MemoryCloudServer::storeUnreadable(const QString& name) {
    const Stored stored{std::nullopt, nextVersion()};
    m_records.insert(name, stored);
    m_journal.push_back({name, stored.version, false});
}

// Called before an operation touches m_known or m_position, so a refusal leaves both unchanged.
// accountStatus skips it in order to report the status instead of throwing.
void MemoryCloudTransport::requireAvailable() const {
    if (m_server->status() != CloudAccountStatus::available)
        throw CloudSyncTransportError(CloudSyncTransportError::Case::unavailable);
}

QCoro::Task<CloudAccountStatus> MemoryCloudTransport::accountStatus() {
    co_return m_server->status();
}

QCoro::Task<CloudFetchAllResult> MemoryCloudTransport::fetchAllRecords() {
    requireAvailable();
    CloudFetchAllResult result;
    for (auto it = m_server->records().cbegin(); it != m_server->records().cend(); ++it) {
        m_known.insert(it.key(), it->version);
        if (it->record)
            result.records.append(*it->record);
        else
            result.unreadableNames.append(it.key());
    }
    // QHash iterates in no defined order, so the names are sorted here.
    result.unreadableNames.sort();
    // Nothing suspends between reading the records and the clock, so the position matches exactly
    // what was read.
    m_position = m_server->clock();
    co_return result;
}

QCoro::Task<CloudChanges> MemoryCloudTransport::fetchChanges() {
    requireAvailable();
    MemoryCloudServer::Changes changes = m_server->changes(m_position);
    CloudChanges result;
    // The server collects changes in a sorted map, which leaves the unreadable names sorted too.
    for (const auto& [name, stored] : changes.changed) {
        m_known.insert(name, stored.version);
        if (stored.record)
            result.changed.append(*stored.record);
        else
            result.unreadable.append(name);
    }
    // With its version forgotten, a later save of this name goes out as a creation and is refused
    // if someone has recreated it.
    for (const QString& name : changes.deleted)
        m_known.remove(name);
    result.deleted = changes.deleted;
    m_position = changes.clock;
    co_return result;
}

QCoro::Task<QList<CloudRecord>> MemoryCloudTransport::pushChanges(QList<CloudRecord> saves,
                                                                  QStringList deletions) {
    requireAvailable();
    QList<CloudRecord> conflicts;
    // A name never met here has no expected version: its save can only create, while its deletion
    // is unconditional.
    const auto expected = [this](const QString& name) -> std::optional<qint64> {
        if (const auto found = m_known.constFind(name); found != m_known.cend())
            return *found;
        return std::nullopt;
    };
    const auto refused = [&](const QString& name, const MemoryCloudServer::Stored& current) {
        // An unreadable record leaves nothing for the caller to merge. Writes made earlier in this
        // push stay on the server when this throws.
        if (!current.record)
            throw CloudSyncTransportError(CloudSyncTransportError::Case::network);
        // Known 4 against a stored 7 is refused and becomes known 7, so a push of the merged
        // record replaces exactly version 7.
        m_known.insert(name, current.version);
        conflicts.append(*current.record);
    };
    for (const CloudRecord& record : saves) {
        const QString name = record.recordName();
        const auto result = m_server->save(record, expected(name));
        if (result.stored)
            m_known.insert(name, result.current->version);
        else
            refused(name, *result.current);
    }
    for (const QString& name : deletions) {
        const auto result = m_server->remove(name, expected(name));
        if (result.stored)
            m_known.remove(name);
        else
            refused(name, *result.current);
    }
    co_return conflicts;
}

QJsonObject MemoryCloudTransport::position() const {
    QJsonObject known;
    // JSON numbers are doubles, which hold whole versions exactly up to 2^53.
    for (auto it = m_known.cbegin(); it != m_known.cend(); ++it)
        known.insert(it.key(), double(*it));
    return {{QStringLiteral("position"), double(m_position)}, {QStringLiteral("known"), known}};
}

void MemoryCloudTransport::setPosition(const QJsonObject& position) {
    // Missing keys read as 0 and an empty object, so the position of a transport that never
    // fetched makes fetchChanges replay the whole journal.
    m_position = qint64(position.value(QStringLiteral("position")).toDouble());
    m_known.clear();
    const QJsonObject known = position.value(QStringLiteral("known")).toObject();
    for (auto it = known.begin(); it != known.end(); ++it)
        m_known.insert(it.key(), qint64(it.value().toDouble()));
}

} // namespace vistrel
