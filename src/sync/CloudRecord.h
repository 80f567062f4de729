#pragma once

#include "sync/SyncedPayloads.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

namespace vistrel {

// One synced record: a profile or the settings. Its name is its identity everywhere in the
// sync: "profile." + the lower-case profile id, or "settings".
class CloudRecord {
public:
    CloudRecord(SyncedProfile profile)
        : m_payload(std::move(profile)) {}
    CloudRecord(SyncedSettings settings)
        : m_payload(std::move(settings)) {}

    const SyncedProfile* profile() const { return std::get_if<SyncedProfile>(&m_payload); }
    const SyncedSettings* settings() const { return std::get_if<SyncedSettings>(&m_payload); }

    // "Profile" or "Settings".
    QString recordType() const;
    QString recordName() const;
    // The payload's compact JSON.
    QByteArray payloadJson() const;

    // The record of `type` from its payload JSON; nothing when the type is unknown or the
    // JSON is not a readable payload of that type.
    static std::optional<CloudRecord> fromPayload(const QString& type, const QByteArray& json);

    friend bool operator==(const CloudRecord&, const CloudRecord&) = default;

private:
    std::variant<SyncedProfile, SyncedSettings> m_payload;
};

inline const QString settingsRecordName = QStringLiteral("settings");

QString profileRecordName(const QUuid& id);
// Whether `name` is one a record may carry (not checked against a payload).
bool isRecordName(const QString& name);
// The type a record of that name has: "Settings" or "Profile".
QString recordTypeForName(const QString& name);

} // namespace vistrel
