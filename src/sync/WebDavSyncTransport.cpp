/*
 * Keeps records as single resources in a WebDAV collection, beside a marker that identifies the
 * zone, and uses entity tags as their versions. The public operations first wait for a turn in
 * m_queue; fetches and pushes then load the secrets and pass checkZone before they touch a record.
 * m_listed holds the tags of the last completed fetch and decides what to download, while m_known
 * holds the versions this computer has seen and makes its writes conditional. m_zoneID ties both
 * to one zone. position and setPosition carry all three out and back in as JSON.
 */
#include "sync/WebDavSyncTransport.h"

#include "sync/SyncLog.h"
#include "sync/WebDavListing.h"

#include <QJsonValue>

#include <algorithm>
#include <set>

namespace vistrel {

namespace {

using Case = CloudSyncTransportError::Case;

const QString markerName = QStringLiteral("zone");

// Named here: GCC 12 cannot keep an initializer list alive across a co_await.
const WebDavClient::Headers noHeaders;
const WebDavClient::Headers listingItself{{"Depth", "0"},
                                          {"Content-Type", "application/xml; charset=utf-8"}};
const WebDavClient::Headers listingMembers{{"Depth", "1"},
                                           {"Content-Type", "application/xml; charset=utf-8"}};
const WebDavClient::Headers newMarker{{"If-None-Match", "*"}, {"Content-Type", "application/json"}};

[[noreturn]] void fail(Case errorCase) {
    throw CloudSyncTransportError(errorCase);
}

// A write or listing the server refused.
[[noreturn]] void failFor(const WebDavReply& reply) {
    if (reply.is(507))
        fail(Case::quotaExceeded);
    if (reply.is(401) || reply.is(403))
        fail(Case::unavailable);
    // A reply without a status matches none of the codes above, so a broken connection ends here
    // together with the remaining refusals.
    fail(Case::network);
}

bool succeeded(const WebDavReply& reply) {
    return reply.status && *reply.status >= 200 && *reply.status < 300;
}

QJsonObject tagsJson(const QHash<QString, QByteArray>& tags) {
    QJsonObject json;
    for (auto it = tags.cbegin(); it != tags.cend(); ++it)
        json.insert(it.key(), QString::fromLatin1(*it));
    return json;
}

QHash<QString, QByteArray> tagsFrom(const QJsonValue& value) {
    QHash<QString, QByteArray> tags;
    const QJsonObject json = value.toObject();
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!isRecordName(it.key()))
            continue;
        const QByteArray tag = it.value().toString().toLatin1();
        // A malformed tag is kept as an empty one, not dropped. In m_listed the name still
        // matters: if the record is gone, fetch reports it as deleted, and if it is there, the
        // empty tag equals no listed one and the record is downloaded.
        tags.insert(it.key(), strongEntityTag(tag) ? tag : QByteArray());
    }
    return tags;
}

} // namespace

WebDavSyncTransport::WebDavSyncTransport(Settings settings)
    : m_settings(std::move(settings))
    , m_client(m_settings.account.user, m_settings.extraCAFile, m_settings.transferTimeout,
               m_settings.requestDeadline) {}

WebDavSyncTransport::~WebDavSyncTransport() = default;

QUrl WebDavSyncTransport::resource(const QString& name) const {
    return m_settings.account.collection().resolved(QUrl(name));
}

// Never returns. The state is cleared before the throw, so the next run starts as on a computer
// that never synced: a missing marker is then no deletion, and a different zone can be adopted.
void WebDavSyncTransport::deletedByUser() {
    m_zoneID.reset();
    m_listed.clear();
    m_known.clear();
    fail(Case::deletedByUser);
}

QCoro::Task<std::optional<WebDavSyncTransport::Secrets>> WebDavSyncTransport::loadSecrets() {
    const std::optional<QString> password =
        co_await m_settings.secrets->password(cloudSyncPasswordAccount, false);
    const std::optional<QString> keyText =
        co_await m_settings.secrets->password(cloudSyncKeyAccount, false);
    if (!password || !keyText)
        co_return std::nullopt;
    // Stray characters make the decoding fail instead of being skipped. The result must be exactly
    // 32 bytes, which is 44 base64 characters with padding; another length counts as no key at
    // all.
    const auto key = QByteArray::fromBase64Encoding(keyText->toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    if (!key || (*key).size() != 32)
        co_return std::nullopt;
    co_return Secrets{*password, *key};
}

// For the operations that cannot go on without secrets: a store that throws and a store that lacks
// them both end as `unavailable`, the first with the original exception attached. accountStatus
// calls loadSecrets itself because it reports the two cases differently.
QCoro::Task<WebDavSyncTransport::Secrets> WebDavSyncTransport::requireSecrets() {
    std::optional<Secrets> secrets;
    try {
        secrets = co_await loadSecrets();
    } catch (const std::exception&) {
        throw CloudSyncTransportError(Case::unavailable, std::current_exception());
    }
    if (!secrets)
        fail(Case::unavailable);
    co_return *secrets;
}

// `secrets` is a reference used across a suspension, so the caller must keep it alive until the
// task is done; the callers here await the task at once.
QCoro::Task<WebDavReply> WebDavSyncTransport::send(QByteArray verb, QUrl url,
                                                   WebDavClient::Headers headers, QByteArray body,
                                                   qsizetype cap, const Secrets& secrets) {
    co_return co_await m_client.send(std::move(verb), std::move(url), std::move(headers),
                                     std::move(body), cap, secrets.password);
}

QCoro::Task<CloudAccountStatus> WebDavSyncTransport::accountStatus() {
    auto waiting = m_queue.turn();
    // A named local, so the turn lasts until the coroutine ends, through each co_await below; a
    // temporary would be gone after this statement.
    const OperationQueue::Turn turn = co_await waiting;
    std::optional<Secrets> secrets;
    try {
        secrets = co_await loadSecrets();
    } catch (const std::exception&) {
        co_return CloudAccountStatus::temporarilyUnavailable;
    }
    if (!secrets)
        co_return CloudAccountStatus::noAccount;
    const WebDavReply reply =
        co_await send("PROPFIND", m_settings.account.collection(), listingItself,
                      webDavPropfindBody(), webDavListingCap, *secrets);
    // A 404 is fine here: the collection does not exist until createZone makes it during the first
    // push that has something to save.
    if (reply.is(207) || reply.is(404))
        co_return CloudAccountStatus::available;
    if (reply.is(401) || reply.is(403))
        co_return CloudAccountStatus::restricted;
    co_return CloudAccountStatus::temporarilyUnavailable;
}

// Gives the marker, or nothing when there is none and this computer knows of no zone. Everything
// else throws, so a caller holding a marker knows that the zone is the expected one and that the
// key opens it.
QCoro::Task<std::optional<ZoneMarker>> WebDavSyncTransport::checkZone(const Secrets& secrets) {
    const WebDavReply reply = co_await send("GET", resource(markerName), noHeaders, QByteArray(),
                                            webDavMarkerCap, secrets);
    if (reply.is(404)) {
        // The data this computer synced with is gone: the user removed it.
        if (m_zoneID)
            deletedByUser();
        co_return std::nullopt;
    }
    if (!reply.is(200))
        failFor(reply);
    const auto marker = ZoneMarker::decode(reply.body);
    if (!marker)
        fail(Case::network);
    // Compared before the key is tried: a zone made anew may have another key, and it has to
    // surface as a deletion, not as a key mismatch.
    if (m_zoneID && *m_zoneID != marker->zoneID)
        deletedByUser();
    if (!marker->opensWith(secrets.key))
        fail(Case::keyMismatch);
    // Remembered only after the key has opened the marker, so a wrong key ties this computer to no
    // zone.
    m_zoneID = marker->zoneID;
    co_return marker;
}

QCoro::Task<ZoneMarker> WebDavSyncTransport::createZone(const Secrets& secrets) {
    const WebDavReply made = co_await send("MKCOL", m_settings.account.collection(), noHeaders,
                                           QByteArray(), webDavMarkerCap, secrets);
    // 405 is the answer to MKCOL where something already exists at the URL, so a collection made
    // earlier or by another computer is accepted.
    if (!made.is(201) && !made.is(405))
        failFor(made);
    const auto marker =
        ZoneMarker::make(secrets.key, m_settings.account.salt, m_settings.account.iterations);
    if (!marker)
        fail(Case::network);
    // `If-None-Match: *` lets the write through only while no marker exists. Of two computers
    // creating the zone at once, one succeeds and the other gets 412 and adopts the winner's
    // marker through checkZone. m_zoneID is still unset at this point, so the foreign ID is not
    // taken for a replaced zone.
    const WebDavReply written = co_await send("PUT", resource(markerName), newMarker,
                                              marker->encoded(), webDavMarkerCap, secrets);
    if (succeeded(written)) {
        m_zoneID = marker->zoneID;
        co_return *marker;
    }
    if (!written.is(412))
        failFor(written);
    // Another computer wrote its marker first: that zone is the one.
    const auto theirs = co_await checkZone(secrets);
    // The marker that caused the 412 may be gone again by the time it is read; the run then fails
    // instead of trying another round.
    if (!theirs)
        fail(Case::network);
    co_return *theirs;
}

// Lists the collection and downloads what changed. A full fetch starts from empty tables, so it
// downloads each listed record and finds no deletions.
QCoro::Task<CloudChanges> WebDavSyncTransport::fetch(bool full) {
    const Secrets secrets = co_await requireSecrets();
    const std::optional<ZoneMarker> zone = co_await checkZone(secrets);
    CloudChanges result;
    if (!zone)
        co_return result; // nothing was ever synced here
    const QUrl collection = m_settings.account.collection();
    const WebDavReply listing = co_await send("PROPFIND", collection, listingMembers,
                                              webDavPropfindBody(), webDavListingCap, secrets);
    // The marker was read a moment ago, so the collection vanished between the two requests.
    if (listing.is(404))
        deletedByUser();
    if (!listing.is(207))
        failFor(listing);
    const auto entries = parseWebDavListing(listing.body, collection);
    if (!entries)
        fail(Case::network);

    // The work is done on local tables that replace m_listed and m_known only at the very end. A
    // request that fails halfway leaves both as they were, and the next fetch covers the same
    // changes again.
    const QHash<QString, QByteArray> listedBefore = full ? QHash<QString, QByteArray>() : m_listed;
    QHash<QString, QByteArray> known = full ? QHash<QString, QByteArray>() : m_known;
    QHash<QString, QByteArray> listed;
    bool sawMarker = false;
    for (const WebDavListingEntry& entry : *entries) {
        if (entry.name == markerName)
            sawMarker = true;
        if (!isRecordName(entry.name))
            continue;
        // Same tag, same content: with "a1" stored, a listed "a1" is skipped and "a2" is
        // downloaded. pushChanges does not touch m_listed, so a record saved by this computer has
        // a new tag here and comes back once among the changes.
        if (entry.entityTag && listedBefore.value(entry.name) == *entry.entityTag) {
            listed.insert(entry.name, *entry.entityTag);
            continue;
        }
        const WebDavReply got = co_await send("GET", resource(entry.name), noHeaders, QByteArray(),
                                              webDavRecordCap, secrets);
        if (got.is(404))
            continue; // removed since the listing: counted as deleted below
        if (!got.is(200))
            failFor(got);
        // Taken from the download and not from the listing, since the record may have been
        // rewritten in between; the tag must belong to the body that was read.
        const QByteArray tag = got.entityTag.value_or(QByteArray());
        listed.insert(entry.name, tag);
        // Known even when unreadable: a save of this computer's version then replaces the
        // version read here, and not one written since.
        if (tag.isEmpty())
            known.remove(entry.name);
        else
            known.insert(entry.name, tag);
        auto record = openRecord(got.body, entry.name, secrets.key, zone->zoneID);
        if (!record) {
            qCWarning(syncLog) << "unreadable cloud record skipped:" << entry.name;
            // Its tag is already in `listed`, so later incremental fetches skip the record until
            // that tag changes.
            result.unreadable.append(entry.name);
            continue;
        }
        result.changed.append(std::move(*record));
    }
    // Must come before the deletions are worked out: a collection caught while being emptied would
    // otherwise look like a series of single deletions.
    if (!sawMarker)
        deletedByUser();

    std::set<QString> deleted;
    // `known` adds the records saved here since the last fetch, which listedBefore lacks. The set
    // merges names found in both and gives them a stable order.
    for (const QString& name : listedBefore.keys() + known.keys())
        if (!listed.contains(name))
            deleted.insert(name);
    for (const QString& name : deleted) {
        known.remove(name);
        result.deleted.append(name);
    }
    result.unreadable.sort();
    m_listed = std::move(listed);
    m_known = std::move(known);
    co_return result;
}

QCoro::Task<CloudFetchAllResult> WebDavSyncTransport::fetchAllRecords() {
    auto waiting = m_queue.turn();
    const OperationQueue::Turn turn = co_await waiting;
    CloudChanges fetched = co_await fetch(true);
    // `deleted` can be left out because a full fetch never fills it.
    co_return CloudFetchAllResult{std::move(fetched.changed), std::move(fetched.unreadable)};
}

QCoro::Task<CloudChanges> WebDavSyncTransport::fetchChanges() {
    auto waiting = m_queue.turn();
    const OperationQueue::Turn turn = co_await waiting;
    co_return co_await fetch(false);
}

QCoro::Task<std::optional<CloudRecord>>
WebDavSyncTransport::conflictingRecord(const QString& name, const Secrets& secrets,
                                       const ZoneMarker& zone) {
    const WebDavReply got =
        co_await send("GET", resource(name), noHeaders, QByteArray(), webDavRecordCap, secrets);
    if (got.is(404)) {
        m_known.remove(name);
        co_return std::nullopt;
    }
    if (!got.is(200))
        failFor(got);
    auto record = openRecord(got.body, name, secrets.key, zone.zoneID);
    if (!record) {
        // Damaged since this computer's fetch: the next run reads it, tells the user and
        // only then replaces that version.
        qCWarning(syncLog) << "unreadable cloud record in the way of a save:" << name;
        fail(Case::network);
    }
    // The tag of the version handed back becomes the known one, so a later save of the merged
    // record replaces exactly that version and is refused again if yet another has been written.
    if (got.entityTag)
        m_known.insert(name, *got.entityTag);
    else
        m_known.remove(name);
    co_return std::move(*record);
}

// Writes the saves, then the deletions, and returns the server's version of records that changed
// elsewhere. Another refusal throws and stops the run; what was written before it stays written,
// and m_known already holds those tags, because it is updated after each request.
QCoro::Task<QList<CloudRecord>> WebDavSyncTransport::pushChanges(QList<CloudRecord> saves,
                                                                 QStringList deletions) {
    auto waiting = m_queue.turn();
    const OperationQueue::Turn turn = co_await waiting;
    const Secrets secrets = co_await requireSecrets();
    std::optional<ZoneMarker> zone = co_await checkZone(secrets);
    if (!zone && saves.isEmpty())
        co_return {}; // nothing to delete where nothing was ever written
    if (!zone)
        zone = co_await createZone(secrets);

    // Every record is sealed before the first request, so a failure sends nothing.
    QList<QByteArray> bodies;
    for (const CloudRecord& record : saves) {
        auto body = sealRecord(record, secrets.key, zone->zoneID);
        if (!body)
            fail(Case::network);
        // The cap every fetch reads with: a larger record would be written and never read.
        if (body->size() > webDavRecordCap) {
            qCWarning(syncLog) << "record too large to save:" << record.recordName() << body->size()
                               << "bytes";
            fail(Case::network);
        }
        bodies.append(std::move(*body));
    }
    // Builds the header that makes a save conditional. With "a1" known it sends `If-Match: "a1"`,
    // and a server already at "a2" answers 412. With no known version the save may only create the
    // record, so an existing one also gives 412 instead of being overwritten.
    const auto condition = [this](const QString& name) -> std::pair<QByteArray, QByteArray> {
        const QByteArray tag = m_known.value(name);
        if (tag.isEmpty())
            return {"If-None-Match", "*"};
        return {"If-Match", tag};
    };

    QList<CloudRecord> conflicts;
    // `bodies` runs parallel to `saves`: the loop above appends one body per record or throws.
    for (qsizetype i = 0; i < saves.size(); ++i) {
        const QString name = saves.at(i).recordName();
        WebDavClient::Headers headers;
        headers.append(condition(name));
        headers.append(std::pair<QByteArray, QByteArray>("Content-Type", "application/json"));
        const WebDavReply put =
            co_await send("PUT", resource(name), headers, bodies.at(i), webDavMarkerCap, secrets);
        if (put.is(412)) {
            auto conflicting = co_await conflictingRecord(name, secrets, *zone);
            // Refused, then gone: nothing to merge with, and nothing this computer may
            // overwrite unseen.
            if (!conflicting)
                fail(Case::network);
            conflicts.append(std::move(*conflicting));
            continue;
        }
        if (!succeeded(put))
            failFor(put);
        // Without a usable tag the next save of this name must not overwrite blindly.
        if (put.entityTag)
            m_known.insert(name, *put.entityTag);
        else
            m_known.remove(name);
    }
    for (const QString& name : deletions) {
        if (!isRecordName(name))
            continue;
        WebDavClient::Headers headers;
        // An edit saved elsewhere since this computer saw the record must not vanish
        // unseen; with no known version the deletion stays unconditional.
        if (const QByteArray tag = m_known.value(name); !tag.isEmpty())
            headers.append(std::pair<QByteArray, QByteArray>("If-Match", tag));
        const WebDavReply removed = co_await send("DELETE", resource(name), headers, QByteArray(),
                                                  webDavMarkerCap, secrets);
        if (removed.is(412)) {
            // Deleted elsewhere meanwhile: what this deletion wanted.
            if (auto conflicting = co_await conflictingRecord(name, secrets, *zone))
                conflicts.append(std::move(*conflicting));
            continue;
        }
        // A 404 means the record is already gone, which is as good as deleting it. The tag is
        // dropped in both cases, so a later save of the name creates it anew.
        if (!succeeded(removed) && !removed.is(404))
            failFor(removed);
        m_known.remove(name);
    }
    co_return conflicts;
}

QJsonObject WebDavSyncTransport::position() const {
    QJsonObject json{{QStringLiteral("listed"), tagsJson(m_listed)},
                     {QStringLiteral("known"), tagsJson(m_known)}};
    if (m_zoneID)
        json.insert(QStringLiteral("zoneID"), *m_zoneID);
    return json;
}

// Replaces all three pieces of state. Missing or mistyped values read as empty and raise no error,
// so an empty object puts the transport back to never having synced, and the next fetch downloads
// everything.
void WebDavSyncTransport::setPosition(const QJsonObject& position) {
    const QJsonValue zone = position.value(QStringLiteral("zoneID"));
    m_zoneID = zone.isString() ? std::optional<QString>(zone.toString()) : std::nullopt;
    m_listed = tagsFrom(position.value(QStringLiteral("listed")));
    m_known = tagsFrom(position.value(QStringLiteral("known")));
    // In m_known an unknown version is a missing key, not an empty tag as in m_listed.
    m_known.removeIf([](const auto& entry) { return entry.value().isEmpty(); });
}

} // namespace vistrel
