/*
 * Turns zone markers and cloud records into the compact JSON the server keeps, and back. Each
 * ciphertext is bound to a context string built from the zone ID and, for a record, its type and
 * name; opening rebuilds that string, so both directions must form it identically. The caller
 * supplies the key, which is never derived here. Input that does not parse, decode or authenticate
 * gives an empty optional.
 */
#include "sync/CloudSyncSealing.h"

#include "core/AesGcm.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace vistrel {

namespace {

// The known text sealed into every marker's keyCheck. With another text here, opensWith would
// return false for markers already stored, even with the right key.
const QByteArray keyCheckText = QByteArrayLiteral("Vistrel cloud key");

// The "zone" and "record" prefixes keep the two uses apart, so a key check never authenticates as
// a record payload. Zone "z1" gives "zone\nz1".
QByteArray keyCheckData(const QString& zoneID) {
    return "zone\n" + zoneID.toUtf8();
}

// Zone "z1", type "T" and name "N" give "record\nz1\nT\nN". Another order or separator would stop
// stored records from opening.
QByteArray recordData(const QString& zoneID, const QString& type, const QString& name) {
    return "record\n" + zoneID.toUtf8() + '\n' + type.toUtf8() + '\n' + name.toUtf8();
}

// Draws a new nonce on each call, because AES-GCM loses its guarantees when a nonce repeats under
// one key. Callers keep only the returned box, and that is all aesGcmOpen gets besides the key and
// the context.
std::optional<QByteArray> sealed(const QByteArray& plain, const QByteArray& key,
                                 const QByteArray& additionalData) {
    const auto nonce = secureRandomBytes(aesGcmNonceLength);
    if (!nonce)
        return std::nullopt;
    return aesGcmSeal(plain, key, *nonce, additionalData);
}

std::optional<QByteArray> base64(const QJsonValue& value) {
    if (!value.isString())
        return std::nullopt;
    // Without the abort option Qt skips illegal characters and would return bytes for damaged
    // text. An empty string still decodes, to an empty array, so length checks belong to the
    // caller.
    const auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

} // namespace

// Salt and iterations are stored as given; they must satisfy isCloudKeyDerivation, or decode will
// refuse the marker.
std::optional<ZoneMarker> ZoneMarker::make(const QByteArray& key, QByteArray salt,
                                           quint32 iterations) {
    ZoneMarker marker;
    marker.zoneID = QUuid::createUuid().toString(QUuid::WithoutBraces);
    marker.iterations = iterations;
    marker.salt = std::move(salt);
    // The zone ID has to be set before this, as the check is sealed over it.
    const auto check = sealed(keyCheckText, key, keyCheckData(marker.zoneID));
    if (!check)
        return std::nullopt;
    marker.keyCheck = *check;
    return marker;
}

bool ZoneMarker::opensWith(const QByteArray& key) const {
    const auto opened = aesGcmOpen(keyCheck, key, keyCheckData(zoneID));
    return opened && *opened == keyCheckText;
}

QByteArray ZoneMarker::encoded() const {
    return QJsonDocument(QJsonObject{
                             {QStringLiteral("zoneID"), zoneID},
                             {QStringLiteral("iterations"), double(iterations)},
                             {QStringLiteral("salt"), QString::fromLatin1(salt.toBase64())},
                             {QStringLiteral("keyCheck"), QString::fromLatin1(keyCheck.toBase64())},
                         })
        .toJson(QJsonDocument::Compact);
}

std::optional<ZoneMarker> ZoneMarker::decode(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue zone = object.value(QStringLiteral("zoneID"));
    const QJsonValue rounds = object.value(QStringLiteral("iterations"));
    const auto salt = base64(object.value(QStringLiteral("salt")));
    const auto check = base64(object.value(QStringLiteral("keyCheck")));
    // The range check comes before the narrowing to quint32 below. 600,000.5 fails as not whole,
    // 99,999 as too few, and a 15-byte salt as too short. The key check only has to be base64
    // here; opensWith judges it.
    if (!zone.isString() || zone.toString().isEmpty() || zone.toString().size() > 100 ||
        !rounds.isDouble() || !salt || !check ||
        !isCloudKeyDerivation(salt->size(), rounds.toDouble()))
        return std::nullopt;
    return ZoneMarker{zone.toString(), quint32(rounds.toDouble()), *salt, *check};
}

std::optional<QByteArray> sealRecord(const CloudRecord& record, const QByteArray& key,
                                     const QString& zoneID) {
    const QString type = record.recordType();
    const QString name = record.recordName();
    const auto box = sealed(record.payloadJson(), key, recordData(zoneID, type, name));
    if (!box)
        return std::nullopt;
    // Type and name stay readable in the envelope because openRecord needs them to rebuild the
    // authenticated context before it can decrypt.
    return QJsonDocument(QJsonObject{
                             {QStringLiteral("type"), type},
                             {QStringLiteral("name"), name},
                             {QStringLiteral("schema"), 1},
                             {QStringLiteral("payload"), QString::fromLatin1(box->toBase64())},
                         })
        .toJson(QJsonDocument::Compact);
}

std::optional<CloudRecord> openRecord(const QByteArray& stored, const QString& name,
                                      const QByteArray& key, const QString& zoneID) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(stored, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject envelope = document.object();
    const QJsonValue type = envelope.value(QStringLiteral("type"));
    const auto box = base64(envelope.value(QStringLiteral("payload")));
    // A missing or mistyped name or type reads as an empty string and fails these comparisons. The
    // type must be the one the requested name implies, not merely the one the envelope claims.
    if (envelope.value(QStringLiteral("name")).toString() != name || !isRecordName(name) ||
        type.toString() != recordTypeForName(name) || !box)
        return std::nullopt;
    const auto payload = aesGcmOpen(*box, key, recordData(zoneID, type.toString(), name));
    if (!payload)
        return std::nullopt;
    auto record = CloudRecord::fromPayload(type.toString(), *payload);
    // The tag covers the name the record was sealed under; this also ties the decrypted content to
    // it, since recordName comes from the rebuilt record.
    if (!record || record->recordName() != name)
        return std::nullopt;
    return record;
}

} // namespace vistrel
