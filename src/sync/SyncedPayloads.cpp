#include "sync/SyncedPayloads.h"

#include "archives/ConfigurationArchive.h"
#include "core/Unicode.h"
#include "core/Uuid.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace vistrel {

namespace {

constexpr DateForm payloadDateForm = DateForm::referenceSeconds;

template <class T>
QJsonArray jsonArray(const std::vector<T>& values) {
    QJsonArray array;
    for (const T& value : values)
        array.append(value.toJson());
    return array;
}

bool sameRules(const std::vector<ArchiveProtectionRule>& a,
               const std::vector<ArchiveProtectionRule>& b) {
    return a == b; // element by element; the rules compare texts canonically
}

} // namespace

SyncedProfile::SyncedProfile(const SyncProfile& profile, Date modified)
    : id(profile.id)
    , name(profile.name)
    , connectionProtocol(profile.connectionProtocol)
    , host(profile.host)
    , port(profile.port)
    , username(profile.username)
    , remoteRoot(profile.remoteRoot)
    , requireLocalAuthentication(profile.requireLocalAuthentication)
    , persistProtectionChoices(profile.persistProtectionChoices)
    , autoRemoteConflictPolicy(profile.autoRemoteConflictPolicy)
    , confirmManualUpload(profile.confirmManualUpload)
    , confirmManualDownload(profile.confirmManualDownload)
    , exclusionRules(profile.exclusionRules)
    , showsExcludedItems(profile.showsExcludedItems)
    , combinedTransferEnabled(profile.combinedTransferEnabled)
    , confirmAutoTransfer(profile.confirmAutoTransfer)
    , showsRemoteExcludedItems(profile.showsRemoteExcludedItems)
    , build72ExcludesRemoteItems(!profile.showsRemoteExcludedItems)
    , modifiedAt(modified) {
    protectionRules.reserve(profile.protectionRules.size());
    for (const ProtectionRule& rule : profile.protectionRules)
        protectionRules.push_back(ArchiveProtectionRule::fromProtectionRule(rule));
}

QString SyncedProfile::serverIdentity() const {
    return rawValue(connectionProtocol) + u'|' + host.toLower() + u'|' + QString::number(port) +
           u'|' + username;
}

bool SyncedProfile::hasSameContent(const SyncedProfile& other) const {
    const auto text = [](const QString& a, const QString& b) {
        return unicode::canonicallyEqual(a, b);
    };
    return id == other.id && text(name, other.name) &&
           connectionProtocol == other.connectionProtocol && text(host, other.host) &&
           port == other.port && text(username, other.username) &&
           text(remoteRoot, other.remoteRoot) &&
           requireLocalAuthentication == other.requireLocalAuthentication &&
           persistProtectionChoices == other.persistProtectionChoices &&
           sameRules(protectionRules, other.protectionRules) &&
           autoRemoteConflictPolicy == other.autoRemoteConflictPolicy &&
           confirmManualUpload == other.confirmManualUpload &&
           confirmManualDownload == other.confirmManualDownload &&
           exclusionRules == other.exclusionRules &&
           showsExcludedItems == other.showsExcludedItems &&
           combinedTransferEnabled == other.combinedTransferEnabled &&
           confirmAutoTransfer == other.confirmAutoTransfer &&
           showsRemoteExcludedItems.value_or(false) ==
               other.showsRemoteExcludedItems.value_or(false);
}

void SyncedProfile::validate() const {
    ArchiveProfile archive;
    archive.name = name;
    archive.connectionProtocol = connectionProtocol;
    archive.host = host;
    archive.port = port;
    archive.username = username;
    archive.remoteRoot = remoteRoot;
    archive.requireLocalAuthentication = requireLocalAuthentication;
    archive.protectionRules = protectionRules;
    archive.autoRemoteConflictPolicy = autoRemoteConflictPolicy;
    archive.confirmManualUpload = confirmManualUpload;
    archive.confirmManualDownload = confirmManualDownload;
    archive.exclusionRules = exclusionRules;
    archive.showsExcludedItems = showsExcludedItems;
    archive.combinedTransferEnabled = combinedTransferEnabled;
    archive.confirmAutoTransfer = confirmAutoTransfer.value_or(true);
    archive.showsRemoteExcludedItems = showsRemoteExcludedItems.value_or(false);
    archive.validate();
}

SyncProfile SyncedProfile::applied(const std::optional<SyncProfile>& existing) const {
    validate();
    SyncProfile profile = existing ? *existing : SyncProfile(id, name);
    const bool destinationChanged =
        existing && SyncedProfile(*existing, distantPast).serverIdentity() != serverIdentity();

    profile.name = name;
    profile.connectionProtocol = connectionProtocol;
    profile.host = host;
    profile.port = port;
    profile.username = username;
    profile.remoteRoot = remoteRoot;
    profile.requireLocalAuthentication = requireLocalAuthentication;
    profile.persistProtectionChoices = true;

    // Choices not kept on the other computer leave every rule on here.
    std::vector<ProtectionRule> rules;
    rules.reserve(protectionRules.size());
    for (const ArchiveProtectionRule& rule : protectionRules) {
        ProtectionRule local = rule.protectionRule();
        local.isEnabled = rule.isEnabled || !persistProtectionChoices;
        rules.push_back(std::move(local));
    }
    profile.protectionRules = normalizedProtectionRules(rules);

    if (combinedTransferEnabled)
        profile.combinedTransferEnabled = combinedTransferEnabled;
    if (confirmAutoTransfer)
        profile.confirmAutoTransfer = *confirmAutoTransfer;
    if (showsRemoteExcludedItems)
        profile.showsRemoteExcludedItems = *showsRemoteExcludedItems;
    profile.autoRemoteConflictPolicy = autoRemoteConflictPolicy;
    profile.confirmManualUpload = confirmManualUpload;
    profile.confirmManualDownload = confirmManualDownload;
    profile.showsExcludedItems = showsExcludedItems;
    profile.exclusionRules = normalizedExclusionRules(exclusionRules);

    // Another server must prove its identity again, and a target chosen for the old one
    // is not the new one's.
    if (!existing || destinationChanged)
        profile.pinnedHostKeyFingerprint.reset();
    if (destinationChanged) {
        profile.targetPath.clear();
        profile.targetBookmark.reset();
        profile.targetVolume.reset();
    }
    return profile;
}

QJsonObject SyncedProfile::toJson() const {
    QJsonObject json{
        {QStringLiteral("id"), uuidJson(id)},
        {QStringLiteral("name"), name},
        {QStringLiteral("connectionProtocol"), rawValue(connectionProtocol)},
        {QStringLiteral("host"), host},
        {QStringLiteral("port"), port},
        {QStringLiteral("username"), username},
        {QStringLiteral("remoteRoot"), remoteRoot},
        {QStringLiteral("requireLocalAuthentication"), requireLocalAuthentication},
        {QStringLiteral("persistProtectionChoices"), persistProtectionChoices},
        {QStringLiteral("protectionRules"), jsonArray(protectionRules)},
        {QStringLiteral("autoRemoteConflictPolicy"), rawValue(autoRemoteConflictPolicy)},
        {QStringLiteral("confirmManualUpload"), confirmManualUpload},
        {QStringLiteral("confirmManualDownload"), confirmManualDownload},
        {QStringLiteral("exclusionRules"), jsonArray(exclusionRules)},
        {QStringLiteral("showsExcludedItems"), showsExcludedItems},
        {QStringLiteral("modifiedAt"), dateJson(modifiedAt, payloadDateForm)},
    };
    insertOptional(json, QStringLiteral("combinedTransferEnabled"), combinedTransferEnabled);
    insertOptional(json, QStringLiteral("confirmAutoTransfer"), confirmAutoTransfer);
    insertOptional(json, QStringLiteral("showsRemoteExcludedItems"), showsRemoteExcludedItems);
    insertOptional(json, QStringLiteral("excludesRemoteItems"), build72ExcludesRemoteItems);
    return json;
}

SyncedProfile SyncedProfile::fromJson(const JsonReader& reader) {
    SyncedProfile profile;
    profile.id = reader.uuid(QStringLiteral("id"));
    profile.name = reader.string(QStringLiteral("name"));
    profile.connectionProtocol =
        reader.enumeration(QStringLiteral("connectionProtocol"), &remoteProtocolFromRawValue);
    profile.host = reader.string(QStringLiteral("host"));
    profile.port = reader.integer(QStringLiteral("port"));
    profile.username = reader.string(QStringLiteral("username"));
    profile.remoteRoot = reader.string(QStringLiteral("remoteRoot"));
    profile.requireLocalAuthentication =
        reader.boolean(QStringLiteral("requireLocalAuthentication"));
    profile.persistProtectionChoices = reader.boolean(QStringLiteral("persistProtectionChoices"));
    profile.protectionRules = reader.objects<ArchiveProtectionRule>(
        QStringLiteral("protectionRules"), &ArchiveProtectionRule::fromJson);
    profile.autoRemoteConflictPolicy = reader.enumeration(
        QStringLiteral("autoRemoteConflictPolicy"), &autoRemoteConflictPolicyFromRawValue);
    profile.confirmManualUpload = reader.boolean(QStringLiteral("confirmManualUpload"));
    profile.confirmManualDownload = reader.boolean(QStringLiteral("confirmManualDownload"));
    profile.exclusionRules =
        reader.objects<ExclusionRule>(QStringLiteral("exclusionRules"), &ExclusionRule::fromJson);
    profile.showsExcludedItems = reader.boolean(QStringLiteral("showsExcludedItems"));
    profile.combinedTransferEnabled =
        reader.optionalBoolean(QStringLiteral("combinedTransferEnabled"));
    profile.confirmAutoTransfer = reader.optionalBoolean(QStringLiteral("confirmAutoTransfer"));
    profile.showsRemoteExcludedItems =
        reader.optionalBoolean(QStringLiteral("showsRemoteExcludedItems"));
    profile.build72ExcludesRemoteItems =
        reader.optionalBoolean(QStringLiteral("excludesRemoteItems"));
    profile.modifiedAt = reader.date(QStringLiteral("modifiedAt"), payloadDateForm);
    return profile;
}

QJsonObject SyncedSettings::toJson() const {
    QJsonObject json{
        {QStringLiteral("languageRawValue"), languageRawValue},
        {QStringLiteral("appearanceRawValue"), appearanceRawValue},
        {QStringLiteral("textSizeRawValue"), textSizeRawValue},
        {QStringLiteral("notificationsEnabled"), notificationsEnabled},
        {QStringLiteral("manualTransferSettings"), manualTransferSettings.toJson()},
        {QStringLiteral("modifiedAt"), dateJson(modifiedAt, payloadDateForm)},
    };
    if (ruleTemplates) {
        QJsonArray templates;
        for (const RuleTemplate& ruleTemplate : *ruleTemplates)
            templates.append(ruleTemplate.toJson(payloadDateForm));
        json.insert(QStringLiteral("ruleTemplates"), templates);
    }
    return json;
}

SyncedSettings SyncedSettings::fromJson(const JsonReader& reader) {
    SyncedSettings settings;
    settings.languageRawValue = reader.string(QStringLiteral("languageRawValue"));
    settings.appearanceRawValue = reader.string(QStringLiteral("appearanceRawValue"));
    settings.textSizeRawValue = reader.string(QStringLiteral("textSizeRawValue"));
    settings.notificationsEnabled = reader.boolean(QStringLiteral("notificationsEnabled"));
    settings.manualTransferSettings =
        ManualTransferSettings::fromJson(reader.child(QStringLiteral("manualTransferSettings")));
    const QString templatesKey = QStringLiteral("ruleTemplates");
    if (const auto templates = reader.optionalArray(templatesKey)) {
        const std::function<RuleTemplate(const JsonReader&)> decode = [](const JsonReader& r) {
            return RuleTemplate::fromJson(r, payloadDateForm);
        };
        settings.ruleTemplates = reader.objectsOf<RuleTemplate>(*templates, templatesKey, decode);
    }
    settings.modifiedAt = reader.date(QStringLiteral("modifiedAt"), payloadDateForm);
    return settings;
}

QByteArray encodedPayload(const QJsonObject& payload) {
    return QJsonDocument(payload).toJson(QJsonDocument::Compact);
}

} // namespace vistrel
