/*
 * Converts between archive bytes and a ConfigurationArchive. Decoding runs from cheap to costly:
 * byte size, JSON syntax, the shape of the tree, typed reading, then the archive's own validation,
 * and the first step that fails decides the error. The check functions work on untyped JSON and
 * report through fail, which throws. Encoding validates first and measures the finished bytes
 * against the limit that decoding applies.
 */
#include "archives/ArchiveDocument.h"

#include "archives/ConfigurationArchiveError.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>
#include <initializer_list>

namespace vistrel {

namespace {

using Case = ConfigurationArchiveError::Case;

[[noreturn]] void fail(Case errorCase) {
    throw ConfigurationArchiveError(errorCase);
}

// False at the first key outside the list. A missing key is not noticed, and an empty object
// passes, so required values need a check of their own.
bool hasOnlyKeys(const QJsonObject& object, std::initializer_list<const char*> keys) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        if (std::none_of(keys.begin(), keys.end(),
                         [&](const char* known) { return key == QLatin1String(known); }))
            return false;
    }
    return true;
}

// An empty array passes. An absent key reads as undefined, which is not an array, so a caller that
// tests the value directly makes the key required.
bool isArrayOfObjects(const QJsonValue& value) {
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    return std::all_of(array.begin(), array.end(),
                       [](const QJsonValue& element) { return element.isObject(); });
}

// A namespace-scope initializer_list keeps its backing array for as long as it lives itself, so
// these lists can be passed on by value.
const std::initializer_list<const char*> protectionRuleKeys{"id",   "name",    "category",
                                                            "kind", "pattern", "isEnabled"};
const std::initializer_list<const char*> exclusionRuleKeys{"id", "kind", "pattern", "isEnabled"};

// Every element's keys; `errorCase` for an element with another.
void checkElementKeys(const QJsonArray& array, std::initializer_list<const char*> keys) {
    // toObject gives an empty object for an element of another type, and that would pass the key
    // check. Callers therefore run isArrayOfObjects on the array first.
    for (const QJsonValue& element : array)
        if (!hasOnlyKeys(element.toObject(), keys))
            fail(Case::invalidFormat);
}

void checkSchemaVersion(const QJsonObject& root) {
    const QJsonValue version = root.value(QStringLiteral("schemaVersion"));
    // JSON has one number type, so the value is tested as a double: 1 and 1.0 pass, while 1.5, a
    // string or a missing version is invalidFormat.
    if (!version.isDouble() || std::trunc(version.toDouble()) != version.toDouble())
        fail(Case::invalidFormat);
    // A whole number outside the two known schemas gets its own error: 3 is unsupportedVersion,
    // not invalidFormat.
    if (version.toDouble() != 1 && version.toDouble() != 2)
        fail(Case::unsupportedVersion);
}

void checkSettings(const QJsonObject& settings) {
    if (!hasOnlyKeys(settings,
                     {"languageRawValue", "combinedTransferEnabled", "automaticSavingEnabled",
                      "shortcutConfiguration", "textSizeRawValue", "appearanceRawValue",
                      "archivedManualTransferSettings", "continuesInBackground",
                      "notificationsEnabled"}))
        fail(Case::invalidFormat);
    const QJsonValue manual = settings.value(QStringLiteral("archivedManualTransferSettings"));
    // Absent and null both mean that there are no manual transfer settings. Another type is
    // invalidSettings, and an unknown key inside the object is invalidFormat.
    if (manual.isUndefined() || manual.isNull())
        return;
    if (!manual.isObject())
        fail(Case::invalidSettings);
    if (!hasOnlyKeys(manual.toObject(), {"doubleClickTransfers", "confirmTransfers",
                                         "preserveRelativePaths", "folderColor"}))
        fail(Case::invalidFormat);
}

void checkProfile(const QJsonObject& profile) {
    if (!hasOnlyKeys(profile,
                     {"name", "connectionProtocol", "host", "port", "username", "remoteRoot",
                      "requireLocalAuthentication", "protectionRules", "autoRemoteConflictPolicy",
                      "confirmManualUpload", "confirmManualDownload", "exclusionRules",
                      "showsExcludedItems", "combinedTransferEnabled", "confirmAutoTransfer",
                      "showsRemoteExcludedItems", "excludesRemoteItems"}))
        fail(Case::invalidFormat);
    const QJsonValue exclusions = profile.value(QStringLiteral("exclusionRules"));
    // The exclusion rules may be left out, but an explicit null is not undefined and fails as
    // invalidProfile, as too many rules do.
    if (!exclusions.isUndefined()) {
        if (!isArrayOfObjects(exclusions) || exclusions.toArray().size() > maximumArchiveRuleCount)
            fail(Case::invalidProfile);
        checkElementKeys(exclusions.toArray(), exclusionRuleKeys);
    }
    const QJsonValue protections = profile.value(QStringLiteral("protectionRules"));
    // The protection rules are required: a missing key fails here as invalidProtection. Too many
    // of them is a separate error, ruleLimit, so the type has to be settled before the count.
    if (!isArrayOfObjects(protections))
        fail(Case::invalidProtection);
    if (protections.toArray().size() > maximumArchiveRuleCount)
        fail(Case::ruleLimit);
    checkElementKeys(protections.toArray(), protectionRuleKeys);
}

void checkTemplates(const QJsonValue& templates) {
    if (!isArrayOfObjects(templates) || templates.toArray().size() > maximumRuleTemplateCount)
        fail(Case::invalidProtection);
    for (const QJsonValue& element : templates.toArray()) {
        const QJsonObject ruleTemplate = element.toObject();
        if (!hasOnlyKeys(ruleTemplate,
                         {"id", "name", "protectionRules", "exclusionRules", "modifiedAt"}))
            fail(Case::invalidFormat);
        const QJsonValue protections = ruleTemplate.value(QStringLiteral("protectionRules"));
        const QJsonValue exclusions = ruleTemplate.value(QStringLiteral("exclusionRules"));
        // Both lists must be present, though either may be empty. The limit holds for their sum,
        // so two lists that would each fit alone can still be refused together.
        if (!isArrayOfObjects(protections) || !isArrayOfObjects(exclusions) ||
            protections.toArray().size() + exclusions.toArray().size() >
                maximumRuleTemplateRuleCount)
            fail(Case::invalidProtection);
        checkElementKeys(protections.toArray(), protectionRuleKeys);
        checkElementKeys(exclusions.toArray(), exclusionRuleKeys);
    }
}

// The structural steps, in order, on the parsed tree.
void checkStructure(const QJsonObject& root) {
    // The version is judged before the root's keys, so a document of a later schema that also
    // brings new keys is reported as unsupportedVersion rather than invalidFormat.
    checkSchemaVersion(root);
    if (!hasOnlyKeys(root, {"format", "schemaVersion", "createdAt", "profiles", "settings",
                            "ruleTemplates"}))
        fail(Case::invalidFormat);
    const QJsonValue profiles = root.value(QStringLiteral("profiles"));
    const QJsonValue settings = root.value(QStringLiteral("settings"));
    if (!isArrayOfObjects(profiles) || !settings.isObject())
        fail(Case::invalidFormat);
    // Counted before the loop below, so an oversized list is refused without looking into its
    // profiles.
    if (profiles.toArray().size() > maximumArchiveProfileCount)
        fail(Case::profileLimit);
    checkSettings(settings.toObject());
    for (const QJsonValue& profile : profiles.toArray())
        checkProfile(profile.toObject());
    const QJsonValue templates = root.value(QStringLiteral("ruleTemplates"));
    // Templates are optional, but null counts as present and is refused by checkTemplates.
    if (!templates.isUndefined())
        checkTemplates(templates);
}

} // namespace

ConfigurationArchive decodeArchiveDocument(const QByteArray& bytes) {
    // Refused before parsing, which bounds the time and memory the parser can take.
    if (bytes.size() > maximumArchiveDocumentSize)
        fail(Case::tooLarge);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    // A top-level array parses without an error, so the object test is needed as well.
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        fail(Case::invalidFormat);
    const QJsonObject root = document.object();
    checkStructure(root);
    ConfigurationArchive archive;
    // An Error from the typed reader becomes invalidFormat with the original kept as its cause.
    // The validation stays outside the try, so its errors reach the caller with their own case.
    try {
        archive = ConfigurationArchive::fromJson(JsonReader(root));
    } catch (const Error&) {
        throw ConfigurationArchiveError(Case::invalidFormat, std::current_exception());
    }
    archive.validate();
    return archive;
}

QByteArray encodeArchiveDocument(const ConfigurationArchive& archive) {
    archive.validate();
    // QJsonObject keeps its keys sorted and QJsonDocument never escapes "/", which is what
    // the format asks for; the tests pin both.
    QByteArray bytes = QJsonDocument(archive.toJson()).toJson(QJsonDocument::Indented);
    // The size is known once the text is written. Sharing the limit with decodeArchiveDocument
    // means that no document is returned which decoding would refuse as too large.
    if (bytes.size() > maximumArchiveDocumentSize)
        fail(Case::tooLarge);
    return bytes;
}

} // namespace vistrel
