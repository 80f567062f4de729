/*
 * Checks, trims, matches and stores single protection rules, and builds the list a profile keeps.
 * normalizedPattern is the common ground: validationMessage judges the pattern in that form,
 * matches compares it and normalizedProtectionRules stores it. The two built-in rules are defined
 * here and recognised by id, not by their other fields. The name tables serve both directions of
 * the JSON form.
 */
#include "rules/ProtectionRule.h"

#include "core/LocalizedText.h"
#include "core/Unicode.h"
#include "core/ValueNames.h"
#include "rules/ArchiveProtectionRule.h"
#include "rules/PathMatching.h"

#include <QSet>
#include <QStringTokenizer>

namespace vistrel {

namespace {

// Listed in the enum's order. toJson writes these names, so renaming one changes the stored form.
constexpr auto protectionRuleKindNames = valueNames<ProtectionRuleKind>(
    {u"exactFile", u"directoryPath", u"directoryName", u"fileName", u"fileExtension"});

constexpr auto protectionCategoryNames = valueNames<ProtectionCategory>(
    {u"security", u"siteData", u"clientData", u"activity", u"archives"});

bool hasRefusedCharacter(const QString& text) {
    return unicode::containsLineBreak(text) || text.contains(QChar(u'\0'));
}

} // namespace

QString rawValue(ProtectionRuleKind kind) {
    return protectionRuleKindNames.nameOf(kind);
}

std::optional<ProtectionRuleKind> protectionRuleKindFromRawValue(const QString& raw) {
    return protectionRuleKindNames.parse(raw);
}

QString rawValue(ProtectionCategory category) {
    return protectionCategoryNames.nameOf(category);
}

std::optional<ProtectionCategory> protectionCategoryFromRawValue(const QString& raw) {
    return protectionCategoryNames.parse(raw);
}

QString categoryTitle(ProtectionCategory category) {
    switch (category) {
    case ProtectionCategory::security:
        return Fr::text("Sécurité et configuration");
    case ProtectionCategory::siteData:
        return Fr::text("Données du site");
    case ProtectionCategory::clientData:
        return Fr::text("Données clients");
    case ProtectionCategory::activity:
        return Fr::text("Journaux et activité");
    case ProtectionCategory::archives:
        return Fr::text("Archives et dépendances");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

std::optional<QString> categorySymbolName(ProtectionCategory category) {
    switch (category) {
    case ProtectionCategory::security:
        return QStringLiteral("lock.shield");
    case ProtectionCategory::siteData:
        return QStringLiteral("folder.badge.person.crop");
    case ProtectionCategory::clientData:
        return std::nullopt;
    case ProtectionCategory::activity:
        return QStringLiteral("doc.text.magnifyingglass");
    case ProtectionCategory::archives:
        return QStringLiteral("archivebox");
    }
    return std::nullopt;
}

std::span<const ProtectionRuleError::CaseText> ProtectionRuleError::texts() {
    // Static, because the returned span refers to the table itself. QT_TRANSLATE_NOOP only marks a
    // text for the translation tools and leaves it as it is. The 500 in the first text is written
    // out and must follow maximumRuleCount.
    static constexpr CaseText table[] = {
        {Case::tooManyRules,
         QT_TRANSLATE_NOOP("Fr", "Un profil peut contenir au maximum 500 protections.")},
        {Case::duplicateIdentifier,
         QT_TRANSLATE_NOOP(
             "Fr", "Deux protections possèdent le même identifiant. L’importation a été annulée.")},
        {Case::invalidRule,
         QT_TRANSLATE_NOOP("Fr", "Une protection contient un nom ou un chemin invalide. Aucune "
                                 "règle n’a été remplacée.")},
    };
    static_assert(listsEveryErrorCase(table));
    return table;
}

QString ProtectionRule::normalizedPattern() const {
    QString result = unicode::trimmedWhitespaceAndNewlines(pattern);
    if (kind == ProtectionRuleKind::fileExtension) {
        // " ..tar.gz" is trimmed to "..tar.gz", two dots are counted and "tar.gz" remains. A
        // pattern of dots alone ends up empty, which validationMessage refuses and matches treats
        // as covering nothing.
        qsizetype dots = 0;
        while (dots < result.size() && result.at(dots) == u'.')
            ++dots;
        result.remove(0, dots);
    }
    return result;
}

std::optional<QString> ProtectionRule::validationMessage() const {
    // Blankness is judged on the trimmed name, but length and refused characters on the name as
    // given: 100 characters and a final space are too many.
    const QString trimmedName = unicode::trimmedWhitespaceAndNewlines(name);
    if (trimmedName.isEmpty() || !unicode::fitsGraphemeLimit(name, maximumRuleNameLength) ||
        hasRefusedCharacter(name))
        return Fr::text("Donnez un nom de 1 à 100 caractères à la protection.");
    if (id.isEmpty() || !unicode::fitsGraphemeLimit(id, maximumRuleIDLength))
        return Fr::text("L’identifiant de la protection est invalide.");
    const QString normalized = normalizedPattern();
    if (normalized.isEmpty() || !unicode::fitsGraphemeLimit(normalized, maximumPatternLength) ||
        hasRefusedCharacter(normalized) || normalized.contains(u'\\') ||
        normalized.contains(u'*') || normalized.contains(u'?'))
        return Fr::text("Saisissez un chemin ou un nom sans caractère générique (* ou ?).");
    // The split keeps empty parts, so "/a", "a/" and "a//b" are refused. The count tells a path
    // from a single name: "cache/tmp" has two parts and suits a folder path, but not a folder
    // name. "tar.gz" is one part and passes as an extension.
    qsizetype parts = 0;
    for (QStringView part : QStringTokenizer(normalized, u'/')) {
        ++parts;
        if (part.isEmpty() || part == u"." || part == u"..")
            return Fr::text(
                "Utilisez un chemin relatif au dossier local, sans / initial, . ni ...");
    }
    const bool singleName = kind == ProtectionRuleKind::directoryName ||
                            kind == ProtectionRuleKind::fileName ||
                            kind == ProtectionRuleKind::fileExtension;
    if (singleName && parts > 1)
        return Fr::text("Saisissez uniquement un nom, sans chemin de dossier.");
    return std::nullopt;
}

bool ProtectionRule::matches(const QString& relativePath) const {
    const QString path = preparedPath(relativePath);
    // The logs rule goes by its id: its kind and pattern are not used, and isLogFileName judges
    // the last non-empty component alone. That view points into path, which must outlive it.
    if (id == QStringView(builtInLogsRuleID)) {
        QStringView last;
        for (QStringView part : QStringTokenizer(path, u'/', Qt::SkipEmptyParts))
            last = part;
        return isLogFileName(last);
    }
    const QString q = matchingForm(normalizedPattern());
    if (q.isEmpty())
        return false;
    return kindMatches(kind, q, path);
}

// The first test that applies wins: id, legacy area, category, then kind. The built-in rules carry
// a legacy area too, so their ids must be tested before it. An exact file in siteData without an
// area falls through to "doc".
QString ProtectionRule::symbolName() const {
    if (id == QStringView(builtInHtaccessRuleID))
        return QStringLiteral("lock.doc");
    if (id == QStringView(builtInLogsRuleID))
        return QStringLiteral("doc.text.magnifyingglass");
    // The namespace is spelled out because the member function of the same name hides the free
    // one.
    if (legacyArea)
        return vistrel::symbolName(*legacyArea);
    if (category == ProtectionCategory::security)
        return QStringLiteral("key");
    if (category == ProtectionCategory::archives)
        return QStringLiteral("archivebox");
    switch (kind) {
    case ProtectionRuleKind::exactFile:
    case ProtectionRuleKind::fileName:
        return QStringLiteral("doc");
    case ProtectionRuleKind::fileExtension:
        return QStringLiteral("doc.on.doc");
    case ProtectionRuleKind::directoryPath:
    case ProtectionRuleKind::directoryName:
        return QStringLiteral("folder");
    }
    return {};
}

QJsonObject ProtectionRule::toJson() const {
    QJsonObject object{
        {QStringLiteral("id"), id},
        {QStringLiteral("name"), name},
        {QStringLiteral("category"), rawValue(category)},
        {QStringLiteral("kind"), rawValue(kind)},
        {QStringLiteral("pattern"), pattern},
        {QStringLiteral("isEnabled"), isEnabled},
    };
    // A rule without an area gets no such key, instead of a null one.
    if (legacyArea)
        object.insert(QStringLiteral("legacyArea"), rawValue(*legacyArea));
    return object;
}

ProtectionRule ProtectionRule::fromJson(const JsonReader& reader) {
    // The archive form's six keys, then the one only a profile's rule may carry.
    ProtectionRule rule = ArchiveProtectionRule::fromJson(reader).protectionRule();
    rule.legacyArea =
        reader.optionalEnumeration(QStringLiteral("legacyArea"), &protectedAreaFromRawValue);
    return rule;
}

// A composed "é" and an "e" followed by a combining accent are the same text here, where QString's
// own comparison would tell them apart.
bool operator==(const ProtectionRule& a, const ProtectionRule& b) {
    using unicode::canonicallyEqual;
    return canonicallyEqual(a.id, b.id) && canonicallyEqual(a.name, b.name) &&
           a.category == b.category && a.kind == b.kind && canonicallyEqual(a.pattern, b.pattern) &&
           a.isEnabled == b.isEnabled && a.legacyArea == b.legacyArea;
}

bool isBuiltInProtectionRuleID(const QString& id) {
    return id == QStringView(builtInHtaccessRuleID) || id == QStringView(builtInLogsRuleID);
}

const std::vector<ProtectionRule>& builtInProtectionRules() {
    // Built on the first call and kept, so the name from Fr::text is fetched just once. The "log"
    // pattern of the second rule does not drive matches, which goes by the id.
    static const std::vector<ProtectionRule> rules{
        {QString::fromUtf16(builtInHtaccessRuleID), QStringLiteral(".htaccess"),
         ProtectionCategory::security, ProtectionRuleKind::fileName, QStringLiteral(".htaccess"),
         true, ProtectedArea::htaccess},
        {QString::fromUtf16(builtInLogsRuleID), Fr::text("Journaux"), ProtectionCategory::activity,
         ProtectionRuleKind::fileExtension, QStringLiteral("log"), true, ProtectedArea::appLog},
    };
    return rules;
}

std::vector<ProtectionRule> normalizedProtectionRules(const std::vector<ProtectionRule>& rules) {
    using Case = ProtectionRuleError::Case;
    if (rules.size() > static_cast<std::size_t>(maximumRuleCount))
        throw ProtectionRuleError(Case::tooManyRules);
    std::vector<ProtectionRule> result = builtInProtectionRules();
    QSet<QString> seen;
    for (const ProtectionRule& rule : rules) {
        // Tested before built-ins are skipped, so two stored copies of the same built-in are
        // refused as well.
        if (seen.contains(rule.id))
            throw ProtectionRuleError(Case::duplicateIdentifier);
        seen.insert(rule.id);
        if (isBuiltInProtectionRuleID(rule.id))
            continue; // the definition at the head of the list stands
        // An id under the built-in prefix that is not one of the two known ids is refused, which
        // keeps the prefix reserved.
        if (rule.id.startsWith(u"builtin.") || rule.validationMessage())
            throw ProtectionRuleError(Case::invalidRule);
        ProtectionRule copy = rule;
        // Trimming comes after validation, so the name cannot turn out empty. The id is kept as it
        // stands.
        copy.name = unicode::trimmedWhitespaceAndNewlines(rule.name);
        copy.pattern = rule.normalizedPattern();
        result.push_back(std::move(copy));
    }
    // Counted again because the built-ins are now included: 499 custom rules pass the first check
    // but make 501 here and are refused. At most 498 custom rules fit beside the two built-ins.
    if (result.size() > static_cast<std::size_t>(maximumRuleCount))
        throw ProtectionRuleError(Case::tooManyRules);
    return result;
}

} // namespace vistrel
