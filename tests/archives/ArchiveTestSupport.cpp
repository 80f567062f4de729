/*
 * Builds what the archive tests share: a filled-in archive, its JSON form, a runner that turns a
 * thrown error into its case name, and a cheap key derivation. sampleDocument passes sampleArchive
 * through the real encoder, so a test can change one field and turn the object back into bytes
 * with documentBytes.
 */
#include "archives/ArchiveTestSupport.h"

#include "archives/ArchiveDocument.h"
#include "archives/ConfigurationArchiveEncryptionError.h"
#include "archives/ConfigurationArchiveError.h"
#include "core/Sha256.h"

#include <QJsonDocument>

namespace vistrel::testing {

ConfigurationArchive sampleArchive() {
    ConfigurationArchive archive;
    // A constant date, like the constant template id below, because tests compare a decoded
    // archive with one built by a second call.
    archive.createdAt = *Date::fromIso8601(QStringLiteral("2025-03-03T14:05:09Z"));
    ArchiveProfile profile;
    profile.name = QStringLiteral("Site vitrine");
    profile.host = QStringLiteral("ftp.example.org");
    profile.port = 2222;
    profile.username = QStringLiteral("déployeur");
    profile.remoteRoot = QStringLiteral("/var/www/html");
    for (const ProtectionRule& rule : builtInProtectionRules())
        profile.protectionRules.push_back(ArchiveProtectionRule::fromProtectionRule(rule));
    profile.protectionRules.push_back(ArchiveProtectionRule{
        QStringLiteral("custom.uploads"), QStringLiteral("Envois"), ProtectionCategory::clientData,
        ProtectionRuleKind::directoryPath, QStringLiteral("wp-content/uploads"), false});
    profile.exclusionRules = allSuggestedExclusionRules();
    profile.combinedTransferEnabled = false;
    profile.confirmAutoTransfer = false;
    archive.profiles.push_back(profile);
    archive.settings.textSizeRawValue = QStringLiteral("large");
    archive.settings.appearanceRawValue = QStringLiteral("dark");
    archive.settings.archivedManualTransferSettings = ManualTransferSettings{};
    archive.settings.continuesInBackground = true;
    archive.settings.notificationsEnabled = false;
    archive.ruleTemplates = std::vector<RuleTemplate>{RuleTemplate::make(
        QUuid::fromString(QStringLiteral("{6F1C2A3B-0000-4000-8000-000000000001}")),
        QStringLiteral("WordPress"), {}, {}, archive.createdAt)};
    return archive;
}

QJsonObject sampleDocument() {
    return QJsonDocument::fromJson(encodeArchiveDocument(sampleArchive())).object();
}

QByteArray documentBytes(const QJsonObject& document) {
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

// An exception of another type passes through, so it is not mistaken for a run that returned.
std::optional<QString> thrownCase(const std::function<void()>& run) {
    try {
        run();
    } catch (const ConfigurationArchiveError& error) {
        return rawValue(error.errorCase());
    } catch (const ConfigurationArchiveEncryptionError& error) {
        return rawValue(error.errorCase());
    }
    return std::nullopt;
}

ArchiveKeyDerivation CountingDerivation::function() {
    // The returned function keeps a pointer to this object, which must outlive it. The count is a
    // plain int, so calls must not overlap.
    return [this](const QByteArray& password, const QByteArray& salt, quint32 rounds) {
        ++calls;
        // Runs one real round on the password with the round count appended: "abc" with 1000
        // rounds derives from "abc1000", so another count still changes the key.
        return archiveEncryption::deriveKey(password + QByteArray::number(rounds), salt, 1);
    };
}

} // namespace vistrel::testing
