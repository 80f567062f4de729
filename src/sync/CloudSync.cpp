#include "sync/CloudSync.h"

#include "core/Uuid.h"
#include "model/RemoteProtocol.h"
#include "rules/ArchiveProtectionRule.h"
#include "rules/ExclusionRule.h"
#include "rules/RuleTemplate.h"

#include <QJsonArray>

namespace vistrel {

namespace {

constexpr DateForm dateForm = DateForm::referenceSeconds;

// Reads every key a profile payload requires, in the form the payload gives it, and keeps
// nothing: only whether the merge could read this base matters here.
void checkProfilePayload(const JsonReader& payload) {
    payload.uuid(QStringLiteral("id"));
    payload.string(QStringLiteral("name"));
    payload.enumeration(QStringLiteral("connectionProtocol"), &remoteProtocolFromRawValue);
    payload.string(QStringLiteral("host"));
    payload.integer(QStringLiteral("port"));
    payload.string(QStringLiteral("username"));
    payload.string(QStringLiteral("remoteRoot"));
    payload.boolean(QStringLiteral("requireLocalAuthentication"));
    payload.boolean(QStringLiteral("persistProtectionChoices"));
    payload.objects<ArchiveProtectionRule>(QStringLiteral("protectionRules"),
                                           &ArchiveProtectionRule::fromJson);
    payload.enumeration(QStringLiteral("autoRemoteConflictPolicy"),
                        &autoRemoteConflictPolicyFromRawValue);
    payload.boolean(QStringLiteral("confirmManualUpload"));
    payload.boolean(QStringLiteral("confirmManualDownload"));
    payload.objects<ExclusionRule>(QStringLiteral("exclusionRules"), &ExclusionRule::fromJson);
    payload.boolean(QStringLiteral("showsExcludedItems"));
    payload.optionalBoolean(QStringLiteral("combinedTransferEnabled"));
    payload.optionalBoolean(QStringLiteral("confirmAutoTransfer"));
    payload.optionalBoolean(QStringLiteral("showsRemoteExcludedItems"));
    payload.optionalBoolean(QStringLiteral("excludesRemoteItems"));
    payload.date(QStringLiteral("modifiedAt"), dateForm);
}

// The manual-transfer settings keep their own form in the application layer; here they only
// have to be an object.
void checkSettingsPayload(const JsonReader& payload) {
    payload.string(QStringLiteral("languageRawValue"));
    payload.string(QStringLiteral("appearanceRawValue"));
    payload.string(QStringLiteral("textSizeRawValue"));
    payload.boolean(QStringLiteral("notificationsEnabled"));
    payload.child(QStringLiteral("manualTransferSettings"));
    const QString templatesKey = QStringLiteral("ruleTemplates");
    if (const auto templates = payload.optionalArray(templatesKey)) {
        const std::function<RuleTemplate(const JsonReader&)> decode = [](const JsonReader& r) {
            return RuleTemplate::fromJson(r, dateForm);
        };
        payload.objectsOf<RuleTemplate>(*templates, templatesKey, decode);
    }
    payload.date(QStringLiteral("modifiedAt"), dateForm);
}

QJsonArray uuidArray(const QSet<QUuid>& ids) {
    QJsonArray result;
    for (const QUuid& id : ids)
        result.append(uuidJson(id));
    return result;
}

QSet<QUuid> uuidSet(const JsonReader& reader, const QString& key) {
    QSet<QUuid> result;
    for (const QJsonValue& value : reader.array(key)) {
        const auto id = value.isString() ? parseUuid(value.toString()) : std::nullopt;
        if (!id)
            reader.fail(key, QStringLiteral("expected UUID strings"));
        result.insert(*id);
    }
    return result;
}

} // namespace

QJsonObject CloudSyncState::toJson() const {
    QJsonObject bases;
    for (auto it = profileBases.cbegin(); it != profileBases.cend(); ++it)
        bases.insert(uuidText(it.key()), *it);
    QJsonObject modified;
    for (auto it = localModifiedAt.cbegin(); it != localModifiedAt.cend(); ++it)
        modified.insert(it.key(), dateJson(*it, dateForm));

    QJsonObject json{
        {QStringLiteral("isEnabled"), isEnabled},
        {QStringLiteral("profileBases"), bases},
        {QStringLiteral("localModifiedAt"), modified},
        {QStringLiteral("profilesToFinish"), uuidArray(profilesToFinish)},
        {QStringLiteral("profilesToReview"), uuidArray(profilesToReview)},
    };
    insertOptional(json, QStringLiteral("settingsBase"), settingsBase,
                   [](const QJsonObject& payload) { return QJsonValue(payload); });
    const auto date = [](const Date& d) { return dateJson(d, dateForm); };
    insertOptional(json, QStringLiteral("lastSuccessAt"), lastSuccessAt, date);
    insertOptional(json, QStringLiteral("restoredAt"), restoredAt, date);
    return json;
}

CloudSyncState CloudSyncState::fromJson(const JsonReader& reader) {
    CloudSyncState state;
    state.isEnabled = reader.optionalBoolean(QStringLiteral("isEnabled")).value_or(false);
    if (const auto bases = reader.optionalChild(QStringLiteral("profileBases"))) {
        for (const QString& key : bases->object().keys()) {
            const auto id = parseUuid(key);
            if (!id)
                bases->fail(key, QStringLiteral("expected a profile UUID as key"));
            const JsonReader payload = bases->child(key);
            checkProfilePayload(payload);
            state.profileBases.insert(*id, payload.object());
        }
    }
    if (const auto settings = reader.optionalChild(QStringLiteral("settingsBase"))) {
        checkSettingsPayload(*settings);
        state.settingsBase = settings->object();
    }
    if (const auto modified = reader.optionalChild(QStringLiteral("localModifiedAt"))) {
        for (const QString& recordName : modified->object().keys())
            state.localModifiedAt.insert(recordName, modified->date(recordName, dateForm));
    }
    state.lastSuccessAt = reader.optionalDate(QStringLiteral("lastSuccessAt"), dateForm);
    if (reader.isPresent(QStringLiteral("profilesToFinish")))
        state.profilesToFinish = uuidSet(reader, QStringLiteral("profilesToFinish"));
    if (reader.isPresent(QStringLiteral("profilesToReview")))
        state.profilesToReview = uuidSet(reader, QStringLiteral("profilesToReview"));
    state.restoredAt = reader.optionalDate(QStringLiteral("restoredAt"), dateForm);
    return state;
}

} // namespace vistrel
