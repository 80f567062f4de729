/*
 * Converts profiles and settings between their cloud payloads and JSON, and profiles to and from
 * their local form. The portable profile fields go through the shared ProfileFields helpers, so
 * the code here handles only what needs its own treatment. Outbound, a SyncProfile is wrapped in a
 * SyncedProfile, then passes through toJson and encodedPayload. Inbound, fromJson reads the
 * payload and applied validates it before building a local profile, returned as a new value.
 */
#include "sync/SyncedPayloads.h"

#include "archives/ConfigurationArchive.h"
#include "core/Unicode.h"
#include "core/Uuid.h"
#include "model/ProfileFields.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace vistrel {

namespace {

// Shared by every date written or read here, rule templates included; the two directions must
// agree or dates would be misread.
constexpr DateForm payloadDateForm = DateForm::referenceSeconds;

bool sameRules(const std::vector<ArchiveProtectionRule>& a,
               const std::vector<ArchiveProtectionRule>& b) {
    return a == b; // element by element; the rules compare texts canonically
}

} // namespace

// The date comes from the caller, not from the profile. The compatibility key has the opposite
// sense of the current choice: a profile that shows remote excluded items writes false.
SyncedProfile::SyncedProfile(const SyncProfile& profile, Date modified)
    : id(profile.id)
    , persistProtectionChoices(profile.persistProtectionChoices)
    , build72ExcludesRemoteItems(!profile.showsRemoteExcludedItems)
    , modifiedAt(modified) {
    copyPortableProfileFields(*this, profile);
}

// Host names ignore case, so "Files.Example" and "files.example" on the same port are one server;
// the user name keeps its case. The remote root is not part of the identity, so moving it alone is
// no change of server.
QString SyncedProfile::serverIdentity() const {
    return rawValue(connectionProtocol) + u'|' + host.toLower() + u'|' + QString::number(port) +
           u'|' + username;
}

// Texts match by canonical equivalence, so a composed and a decomposed "é" are equal. An absent
// confirmAutoTransfer differs from false, unlike showsRemoteExcludedItems. A field added to the
// payload must be added here too, or a change to it would pass for no change.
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

// Borrows the archive's rules by copying the portable fields into an ArchiveProfile; what the copy
// does not carry is not checked.
void SyncedProfile::validate() const {
    ArchiveProfile archive;
    copyPortableProfileFields(archive, *this);
    archive.validate();
}

SyncProfile SyncedProfile::applied(const std::optional<SyncProfile>& existing) const {
    validate();
    SyncProfile profile = existing ? *existing : SyncProfile(id, name);
    // Puts the existing profile into cloud form so that one function builds both identities. The
    // date is only a filler, as the identity does not use it. A new profile never counts as
    // changed.
    const bool destinationChanged =
        existing && SyncedProfile(*existing, distantPast).serverIdentity() != serverIdentity();

    // A value this payload does not carry leaves the profile's own.
    copyPortableProfileFields(profile, *this);
    // Set whatever the payload says; the payload's own flag only decides below whether its rule
    // switches count.
    profile.persistProtectionChoices = true;

    // Choices not kept on the other computer leave every rule on here.
    std::vector<ProtectionRule> rules;
    rules.reserve(protectionRules.size());
    for (const ArchiveProtectionRule& rule : protectionRules) {
        ProtectionRule local = rule.protectionRule();
        // A rule that arrives switched off stays off when the sender keeps its choices, and is
        // switched on when it does not.
        local.isEnabled = rule.isEnabled || !persistProtectionChoices;
        rules.push_back(std::move(local));
    }
    // Normalisation can throw, but by now only the local copy has been altered, so the caller's
    // profile is untouched.
    profile.protectionRules = normalizedProtectionRules(rules);
    profile.exclusionRules = normalizedExclusionRules(exclusionRules);

    // Another server must prove its identity again, and a target chosen for the old one
    // is not the new one's.
    if (!existing || destinationChanged)
        profile.pinnedHostKeyFingerprint.reset();
    // A new port or user name is enough to get here, as both are part of serverIdentity.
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
        {QStringLiteral("persistProtectionChoices"), persistProtectionChoices},
        {QStringLiteral("modifiedAt"), dateJson(modifiedAt, payloadDateForm)},
    };
    // toJson and fromJson walk the same field list with the same field.synced, so a field added to
    // that list is both written and read without a change here.
    forEachPortableProfileField(
        [&json](const ProfileField& field, const auto& value) {
            writeProfileField(json, field, field.synced, value, value);
        },
        *this);
    insertOptional(json, QStringLiteral("excludesRemoteItems"), build72ExcludesRemoteItems);
    return json;
}

SyncedProfile SyncedProfile::fromJson(const JsonReader& reader) {
    SyncedProfile profile;
    profile.id = reader.uuid(QStringLiteral("id"));
    forEachPortableProfileField(
        [&reader](const ProfileField& field, auto& value) {
            readProfileField(reader, field, field.synced, value);
        },
        profile);
    profile.persistProtectionChoices = reader.boolean(QStringLiteral("persistProtectionChoices"));
    // Kept so that a decoded payload writes the key again. hasSameContent leaves it out, while
    // operator== includes it.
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
    // An absent key means the templates did not travel, whereas an empty array means there are
    // none; fromJson keeps the two apart.
    if (ruleTemplates) {
        QJsonArray templates;
        for (const RuleTemplate& ruleTemplate : *ruleTemplates)
            templates.append(ruleTemplate.toJson(payloadDateForm));
        json.insert(QStringLiteral("ruleTemplates"), templates);
    }
    return json;
}

// The raw values are taken as plain strings, with no check that they are known here, so an
// unfamiliar one survives being decoded and encoded again.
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
        // Passes on the payload's date form, which RuleTemplate::fromJson needs as an argument and
        // must match the one toJson used.
        const std::function<RuleTemplate(const JsonReader&)> decode = [](const JsonReader& r) {
            return RuleTemplate::fromJson(r, payloadDateForm);
        };
        settings.ruleTemplates = reader.objectsOf<RuleTemplate>(*templates, templatesKey, decode);
    }
    settings.modifiedAt = reader.date(QStringLiteral("modifiedAt"), payloadDateForm);
    return settings;
}

// QJsonObject holds its keys sorted, so equal payloads give equal bytes whatever order the keys
// were inserted in.
QByteArray encodedPayload(const QJsonObject& payload) {
    return QJsonDocument(payload).toJson(QJsonDocument::Compact);
}

} // namespace vistrel
