/*
 * Ties a payload to the type, name and JSON it is synced under. Going out, the variant's active
 * alternative decides type and name; coming in, the type string picks the decoder.
 */
#include "sync/CloudRecord.h"

#include "core/Uuid.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace vistrel {

namespace {

const QString profileType = QStringLiteral("Profile");
const QString settingsType = QStringLiteral("Settings");
const QString recordProfilePrefix = QStringLiteral("profile.");

} // namespace

QString profileRecordName(const QUuid& id) {
    return recordProfilePrefix + uuidText(id, UuidCase::lower);
}

bool isRecordName(const QString& name) {
    if (name == settingsRecordName)
        return true;
    if (!name.startsWith(recordProfilePrefix))
        return false;
    const QString idText = name.mid(recordProfilePrefix.size());
    // Only the canonical spelling: two names must never stand for one profile.
    const auto id = parseUuid(idText);
    // Writing the parsed id back and comparing refuses "profile." followed by an upper-case id.
    return id && uuidText(*id, UuidCase::lower) == idText;
}

// A name other than "settings" gives "Profile", even a malformed one, so isRecordName has to be
// asked first.
QString recordTypeForName(const QString& name) {
    return name == settingsRecordName ? settingsType : profileType;
}

QString CloudRecord::recordType() const {
    return profile() ? profileType : settingsType;
}

QString CloudRecord::recordName() const {
    return profile() ? profileRecordName(profile()->id) : settingsRecordName;
}

QByteArray CloudRecord::payloadJson() const {
    return encodedPayload(profile() ? profile()->toJson() : settings()->toJson());
}

// An exception from parsing or decoding ends as nullopt, the same result as well-formed JSON under
// an unknown type.
std::optional<CloudRecord> CloudRecord::fromPayload(const QString& type, const QByteArray& json) {
    try {
        const JsonReader reader = JsonReader::parseObject(json, type);
        if (type == profileType)
            return CloudRecord(SyncedProfile::fromJson(reader));
        if (type == settingsType)
            return CloudRecord(SyncedSettings::fromJson(reader));
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

} // namespace vistrel
