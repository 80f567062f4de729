/*
 * Turns single profile field values into JSON and back, and converts protection rules between
 * their plain and archive forms. The templates in the header pick an overload here by the member's
 * type, so a field with a new type of value needs both a writer and a reader. Whether a key is
 * written or may be absent is already settled in writeProfileField and readProfileField by the
 * time these run.
 */
#include "model/ProfileFields.h"

#include <QJsonArray>

namespace vistrel {

namespace {

// Keeps the order of the rules; an empty list gives an empty array rather than null.
template <class Rule>
QJsonValue profileFieldsRulesJson(const std::vector<Rule>& rules) {
    QJsonArray array;
    for (const Rule& rule : rules)
        array.append(rule.toJson());
    return array;
}

} // namespace

QJsonValue profileFieldJson(const QString& value) {
    return value;
}

QJsonValue profileFieldJson(RemoteProtocol value) {
    return rawValue(value);
}

QJsonValue profileFieldJson(qint64 value) {
    return value;
}

// A string literal would pick this overload, as pointer to bool is a built-in conversion and beats
// the one to QString; pass text as a QString.
QJsonValue profileFieldJson(bool value) {
    return value;
}

QJsonValue profileFieldJson(AutoRemoteConflictPolicy value) {
    return rawValue(value);
}

QJsonValue profileFieldJson(const std::vector<ProtectionRule>& rules) {
    return profileFieldsRulesJson(rules);
}

QJsonValue profileFieldJson(const std::vector<ArchiveProtectionRule>& rules) {
    return profileFieldsRulesJson(rules);
}

QJsonValue profileFieldJson(const std::vector<ExclusionRule>& rules) {
    return profileFieldsRulesJson(rules);
}

void readProfileFieldValue(const JsonReader& reader, const QString& key, QString& value) {
    value = reader.string(key);
}

// The function given to the reader has to accept every name that rawValue writes for this type.
void readProfileFieldValue(const JsonReader& reader, const QString& key, RemoteProtocol& value) {
    value = reader.enumeration(key, &remoteProtocolFromRawValue);
}

void readProfileFieldValue(const JsonReader& reader, const QString& key, qint64& value) {
    value = reader.integer(key);
}

void readProfileFieldValue(const JsonReader& reader, const QString& key, bool& value) {
    value = reader.boolean(key);
}

void readProfileFieldValue(const JsonReader& reader, const QString& key,
                           AutoRemoteConflictPolicy& value) {
    value = reader.enumeration(key, &autoRemoteConflictPolicyFromRawValue);
}

// The list is assigned only after the whole array has been read, so an exception leaves the old
// rules in place.
void readProfileFieldValue(const JsonReader& reader, const QString& key,
                           std::vector<ProtectionRule>& rules) {
    rules = reader.objects<ProtectionRule>(key, &ProtectionRule::fromJson);
}

void readProfileFieldValue(const JsonReader& reader, const QString& key,
                           std::vector<ArchiveProtectionRule>& rules) {
    rules = reader.objects<ArchiveProtectionRule>(key, &ArchiveProtectionRule::fromJson);
}

void readProfileFieldValue(const JsonReader& reader, const QString& key,
                           std::vector<ExclusionRule>& rules) {
    rules = reader.objects<ExclusionRule>(key, &ExclusionRule::fromJson);
}

// The copy templates in the header need the same element type on both sides, so the two rule types
// get overloads of their own.
void copyProfileField(std::vector<ArchiveProtectionRule>& target,
                      const std::vector<ProtectionRule>& source) {
    target.clear();
    target.reserve(source.size());
    for (const ProtectionRule& rule : source)
        target.push_back(ArchiveProtectionRule::fromProtectionRule(rule));
}

void copyProfileField(std::vector<ProtectionRule>& target,
                      const std::vector<ArchiveProtectionRule>& source) {
    // Replaces rather than appends: two old rules and three in the source leave three, and an
    // empty source leaves none.
    target.clear();
    target.reserve(source.size());
    for (const ArchiveProtectionRule& rule : source)
        target.push_back(rule.protectionRule());
}

} // namespace vistrel
