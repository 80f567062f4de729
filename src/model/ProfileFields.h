#pragma once

#include "core/Json.h"
#include "model/RemoteProtocol.h"
#include "rules/ArchiveProtectionRule.h"
#include "rules/ExclusionRule.h"
#include "rules/ProtectionRule.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

// The fields that the archive's and the sync payload's forms of a profile hold alike; each
// adds what it holds otherwise.
struct PortableProfileFields {
    QString name;
    RemoteProtocol connectionProtocol = RemoteProtocol::sftp;
    QString host;
    qint64 port = 22;
    QString username;
    QString remoteRoot;
    bool requireLocalAuthentication = false;
    std::vector<ArchiveProtectionRule> protectionRules;
    AutoRemoteConflictPolicy autoRemoteConflictPolicy = AutoRemoteConflictPolicy::local;
    bool confirmManualUpload = true;
    bool confirmManualDownload = true;
    std::vector<ExclusionRule> exclusionRules;
    bool showsExcludedItems = false;
    // Absent: the profile follows the application-wide setting.
    std::optional<bool> combinedTransferEnabled;

    friend bool operator==(const PortableProfileFields&, const PortableProfileFields&) = default;
};

// How a stored or exchanged form holds one field of a profile.
enum class ProfileFieldPresence {
    // Always written; a form without it is refused.
    required,
    // Always written; where it is absent, the field keeps the value a new profile has.
    defaulted,
    // Written only where it differs from a new profile's value, which its absence stands for.
    omittedAtDefault,
};

// One field that a profile carries from computer to computer: its key, which is also the
// member's name in each profile type, and how the configuration archive and the sync payload
// hold it. The profile library writes every field and reads each as `defaulted`. An optional
// member is written where it has a value and read as absent where it has none, in every form.
struct ProfileField {
    const char* key;
    ProfileFieldPresence archive;
    ProfileFieldPresence synced;

    QString keyText() const { return QString::fromLatin1(key); }
};

// The one table of the portable fields: `visit(field, profiles.<member>...)` for each, in the
// order the forms read them. The library's codec, the archive's and the sync payload's codecs
// and the copies between the three profile types all walk it, so a field is added here once.
// What stays on one computer (ids, local folders, bookmarks, host keys, the password choice,
// unlocked areas) is not in it.
template <class Visit, class... Profiles>
void forEachPortableProfileField(Visit&& visit, Profiles&&... profiles) {
    constexpr auto required = ProfileFieldPresence::required;
    constexpr auto defaulted = ProfileFieldPresence::defaulted;
    constexpr auto omittedAtDefault = ProfileFieldPresence::omittedAtDefault;
    visit(ProfileField{"name", required, required}, profiles.name...);
    visit(ProfileField{"connectionProtocol", required, required}, profiles.connectionProtocol...);
    visit(ProfileField{"host", required, required}, profiles.host...);
    visit(ProfileField{"port", required, required}, profiles.port...);
    visit(ProfileField{"username", required, required}, profiles.username...);
    visit(ProfileField{"remoteRoot", required, required}, profiles.remoteRoot...);
    visit(ProfileField{"requireLocalAuthentication", required, required},
          profiles.requireLocalAuthentication...);
    visit(ProfileField{"protectionRules", required, required}, profiles.protectionRules...);
    visit(ProfileField{"autoRemoteConflictPolicy", defaulted, required},
          profiles.autoRemoteConflictPolicy...);
    visit(ProfileField{"confirmManualUpload", defaulted, required},
          profiles.confirmManualUpload...);
    visit(ProfileField{"confirmManualDownload", defaulted, required},
          profiles.confirmManualDownload...);
    visit(ProfileField{"exclusionRules", omittedAtDefault, required}, profiles.exclusionRules...);
    visit(ProfileField{"showsExcludedItems", omittedAtDefault, required},
          profiles.showsExcludedItems...);
    visit(ProfileField{"combinedTransferEnabled", defaulted, defaulted},
          profiles.combinedTransferEnabled...);
    visit(ProfileField{"confirmAutoTransfer", omittedAtDefault, defaulted},
          profiles.confirmAutoTransfer...);
    visit(ProfileField{"showsRemoteExcludedItems", omittedAtDefault, defaulted},
          profiles.showsRemoteExcludedItems...);
}

// The JSON form of each kind of field value.
QJsonValue profileFieldJson(const QString& value);
QJsonValue profileFieldJson(RemoteProtocol value);
QJsonValue profileFieldJson(qint64 value);
QJsonValue profileFieldJson(bool value);
QJsonValue profileFieldJson(AutoRemoteConflictPolicy value);
QJsonValue profileFieldJson(const std::vector<ProtectionRule>& rules);
QJsonValue profileFieldJson(const std::vector<ArchiveProtectionRule>& rules);
QJsonValue profileFieldJson(const std::vector<ExclusionRule>& rules);

// Reads the value under `key`, which must be there; throws JsonDecodingError.
void readProfileFieldValue(const JsonReader& reader, const QString& key, QString& value);
void readProfileFieldValue(const JsonReader& reader, const QString& key, RemoteProtocol& value);
void readProfileFieldValue(const JsonReader& reader, const QString& key, qint64& value);
void readProfileFieldValue(const JsonReader& reader, const QString& key, bool& value);
void readProfileFieldValue(const JsonReader& reader, const QString& key,
                           AutoRemoteConflictPolicy& value);
void readProfileFieldValue(const JsonReader& reader, const QString& key,
                           std::vector<ProtectionRule>& rules);
void readProfileFieldValue(const JsonReader& reader, const QString& key,
                           std::vector<ArchiveProtectionRule>& rules);
void readProfileFieldValue(const JsonReader& reader, const QString& key,
                           std::vector<ExclusionRule>& rules);

// Writes `value` under the field's key as `presence` says; `newValue` is a new profile's.
template <class T>
void writeProfileField(QJsonObject& object, const ProfileField& field,
                       ProfileFieldPresence presence, const T& value, const T& newValue) {
    if (presence == ProfileFieldPresence::omittedAtDefault && value == newValue)
        return;
    object.insert(field.keyText(), profileFieldJson(value));
}
template <class T>
void writeProfileField(QJsonObject& object, const ProfileField& field, ProfileFieldPresence,
                       const std::optional<T>& value, const std::optional<T>&) {
    if (value)
        object.insert(field.keyText(), profileFieldJson(*value));
}

// Reads the field into `value` as `presence` says; an absent field that may be absent leaves
// `value` as it was, which is a new profile's value.
template <class T>
void readProfileField(const JsonReader& reader, const ProfileField& field,
                      ProfileFieldPresence presence, T& value) {
    const QString key = field.keyText();
    if (presence != ProfileFieldPresence::required && !reader.isPresent(key))
        return;
    readProfileFieldValue(reader, key, value);
}
template <class T>
void readProfileField(const JsonReader& reader, const ProfileField& field, ProfileFieldPresence,
                      std::optional<T>& value) {
    const QString key = field.keyText();
    value.reset();
    if (!reader.isPresent(key))
        return;
    T present{};
    readProfileFieldValue(reader, key, present);
    value = std::move(present);
}

// Copies one field from one profile type into another. A value the source may not have
// (an optional) is copied only where it has one, so the target keeps its own otherwise.
template <class T>
void copyProfileField(T& target, const T& source) {
    target = source;
}
template <class T>
void copyProfileField(std::optional<T>& target, const std::optional<T>& source) {
    if (source)
        target = source;
}
template <class T>
void copyProfileField(std::optional<T>& target, const T& source) {
    target = source;
}
template <class T>
void copyProfileField(T& target, const std::optional<T>& source) {
    if (source)
        target = *source;
}
void copyProfileField(std::vector<ArchiveProtectionRule>& target,
                      const std::vector<ProtectionRule>& source);
void copyProfileField(std::vector<ProtectionRule>& target,
                      const std::vector<ArchiveProtectionRule>& source);

// Every portable field of `source` into `target`, the profile types converting their own.
template <class Target, class Source>
void copyPortableProfileFields(Target& target, const Source& source) {
    forEachPortableProfileField(
        [](const ProfileField&, auto& into, const auto& from) { copyProfileField(into, from); },
        target, source);
}

} // namespace vistrel
