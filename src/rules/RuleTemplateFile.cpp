/*
 * Converts one rule template to and from a standalone JSON file, and proposes a name for that
 * file. Export validates the template, takes the two rule arrays from the template's own JSON and
 * wraps them in an envelope. Import works through checks in a fixed order: size, JSON syntax,
 * shape, rule parsing, reserved ids, then RuleTemplate::make and validation. Failed checks here
 * end in refuse(), and importTemplate turns other Error exceptions into the same invalid case.
 */
#include "rules/RuleTemplateFile.h"

#include "core/Unicode.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

#include <algorithm>

namespace vistrel::RuleTemplateFile {

namespace {

const QString formatKey = QStringLiteral("format");
const QString schemaVersionKey = QStringLiteral("schemaVersion");
const QString nameKey = QStringLiteral("name");
// exportTemplate also uses these two names to look up the arrays in the output of
// RuleTemplate::toJson, so they must match the keys written there.
const QString protectionRulesKey = QStringLiteral("protectionRules");
const QString exclusionRulesKey = QStringLiteral("exclusionRules");

[[noreturn]] void refuse() {
    throw RuleTemplateError(RuleTemplateError::Case::invalid);
}

// An empty object passes, and a missing key goes unnoticed: this only rejects extras, so required
// keys need their own test.
bool hasOnlyKeys(const QJsonObject& object, const QSet<QString>& allowed) {
    const QStringList keys = object.keys();
    return std::all_of(keys.cbegin(), keys.cend(),
                       [&](const QString& key) { return allowed.contains(key); });
}

// Present, an array, and every element an object that holds no key outside `allowed`.
bool isArrayOfObjects(const QJsonObject& envelope, const QString& key,
                      const QSet<QString>& allowed) {
    // A missing key gives an undefined value, which is not an array and so fails; an empty array
    // passes.
    const QJsonValue value = envelope.value(key);
    if (!value.isArray())
        return false;
    const QJsonArray elements = value.toArray();
    return std::all_of(elements.cbegin(), elements.cend(), [&](const QJsonValue& element) {
        return element.isObject() && hasOnlyKeys(element.toObject(), allowed);
    });
}

void checkShape(const QJsonObject& envelope) {
    // These sets must cover every key an export writes. A field added to the JSON of either rule
    // type has to be listed here too, or import refuses files that export has just produced.
    static const QSet<QString> envelopeKeys{formatKey, schemaVersionKey, nameKey,
                                            protectionRulesKey, exclusionRulesKey};
    static const QSet<QString> protectionKeys{
        QStringLiteral("id"),   QStringLiteral("name"),    QStringLiteral("category"),
        QStringLiteral("kind"), QStringLiteral("pattern"), QStringLiteral("isEnabled")};
    static const QSet<QString> exclusionKeys{QStringLiteral("id"), QStringLiteral("kind"),
                                             QStringLiteral("pattern"),
                                             QStringLiteral("isEnabled")};
    if (envelope.isEmpty() || !hasOnlyKeys(envelope, envelopeKeys))
        refuse();
    const QJsonValue formatValue = envelope.value(formatKey);
    if (!formatValue.isString() || formatValue.toString() != QStringView(format))
        refuse();
    // A Boolean is not a version, although some readers would take true for 1.
    const QJsonValue version = envelope.value(schemaVersionKey);
    // The comparison is numeric: 1 and 1.0 both pass, while 1.5 and the string "1" do not.
    if (!version.isDouble() || version.toDouble() != static_cast<double>(schemaVersion))
        refuse();
    if (!isArrayOfObjects(envelope, protectionRulesKey, protectionKeys) ||
        !isArrayOfObjects(envelope, exclusionRulesKey, exclusionKeys))
        refuse();
}

RuleTemplate readTemplate(const QByteArray& bytes, Date importedAt) {
    // Tested before parsing, so an oversized file costs no parse; exactly 1,048,576 bytes is still
    // accepted.
    if (bytes.size() > maximumFileBytes)
        refuse();
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        refuse();
    const QJsonObject envelope = document.object();
    checkShape(envelope);

    const JsonReader reader(envelope);
    const QString name = reader.string(nameKey);
    const auto protections =
        reader.objects<ArchiveProtectionRule>(protectionRulesKey, &ArchiveProtectionRule::fromJson);
    const auto exclusions =
        reader.objects<ExclusionRule>(exclusionRulesKey, &ExclusionRule::fromJson);

    // Reserved rules refuse the file rather than being cleaned out of it: a file that holds
    // them was not written by an export.
    for (const ArchiveProtectionRule& rule : protections) {
        // This has to happen before RuleTemplate::make, which leaves out built-in protections and
        // would hide that the file held them.
        if (rule.id.startsWith(u"builtin."))
            refuse();
    }
    for (const ExclusionRule& rule : exclusions) {
        // The dot and the exact spelling matter: "suggestion.laravel.tests", an id given by a
        // ready-made template, does not start with "suggested." and passes.
        if (rule.id.startsWith(u"suggested."))
            refuse();
    }
    // Two empty arrays satisfy checkShape, so a file without rules is caught here.
    if (protections.empty() && exclusions.empty())
        refuse();

    // RuleTemplate::make takes profile rules, so the archive form is converted first; exclusions
    // need no such step.
    std::vector<ProtectionRule> profileRules;
    profileRules.reserve(protections.size());
    for (const ArchiveProtectionRule& rule : protections)
        profileRules.push_back(rule.protectionRule());
    // make stores the name as given, hence the trimming here. It also enables each rule it keeps,
    // so an "isEnabled" of false in the file does not survive the import.
    RuleTemplate result =
        RuleTemplate::make(QUuid::createUuid(), unicode::trimmedWhitespaceAndNewlines(name),
                           profileRules, exclusions, importedAt.wholeSeconds());
    result.validate();
    return result;
}

} // namespace

QByteArray exportTemplate(const RuleTemplate& ruleTemplate) {
    ruleTemplate.validate();
    // Only the two rule arrays are copied out of this object, which keeps the template's id and
    // date out of the file.
    const QJsonObject rules = ruleTemplate.toJson(DateForm::referenceSeconds);
    const QJsonObject envelope{
        {formatKey, QString::fromUtf16(format)},
        {schemaVersionKey, schemaVersion},
        {nameKey, ruleTemplate.name},
        {protectionRulesKey, rules.value(protectionRulesKey)},
        {exclusionRulesKey, rules.value(exclusionRulesKey)},
    };
    // QJsonDocument keeps object keys sorted and never escapes "/".
    QByteArray bytes = QJsonDocument(envelope).toJson(QJsonDocument::Indented);
    // Measured on the indented text, the same bytes an import would measure, so an exported file
    // is not refused later for its size.
    if (bytes.size() > maximumFileBytes)
        refuse();
    return bytes;
}

RuleTemplate importTemplate(const QByteArray& bytes, Date importedAt) {
    try {
        return readTemplate(bytes, importedAt);
    } catch (const RuleTemplateError&) {
        throw;
    } catch (const Error&) {
        // The caught error travels along as the cause of the new one.
        throw RuleTemplateError(RuleTemplateError::Case::invalid, std::current_exception());
    }
}

QString fileName(const RuleTemplate& ruleTemplate) {
    QString cleaned;
    // Walks code points rather than UTF-16 units, so an emoji stored as a surrogate pair is copied
    // whole. "Site: a/b" becomes "Site- a-b".
    for (char32_t scalar : ruleTemplate.name.toUcs4()) {
        const QString text = QString::fromUcs4(&scalar, 1);
        const bool replaced = scalar == U'/' || scalar == U':' || scalar == U'\\' ||
                              unicode::containsControlCharacters(text);
        cleaned += replaced ? QStringLiteral("-") : text;
    }
    // Trimming follows replacement, so a name such as "//" ends as "--" and does not reach the
    // fallback; a name of spaces alone does.
    cleaned = unicode::trimmedWhitespaceAndNewlines(cleaned);
    if (cleaned.isEmpty())
        cleaned = QStringLiteral("Règles Vistrel");
    return cleaned + u'.' + QString::fromUtf16(fileExtension);
}

} // namespace vistrel::RuleTemplateFile
