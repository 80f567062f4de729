/*
 * Covers the exchange format for rule templates: the exact text an export writes, what an import
 * accepts and changes, and the file name offered for a template. The cases start from one sample
 * template, exported to bytes and parsed back into a JSON envelope that a test can alter before
 * importing it again. Import is strict about structure and content, yet it deliberately does not
 * restore everything: the template gets a new id and date, and its rules are switched on. Refusals
 * are expected as RuleTemplateError with the case invalid.
 */
#include "rules/RuleTemplateFile.h"

#include "RuleFixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::exclusionRule;
using testing::protectionRule;
using K = ProtectionRuleKind;

// The fraction is there on purpose: the import is expected to drop it, which a whole number could
// not show.
const Date importedAt{757'382'400.75};

// Two protections and one exclusion, so there is a second id to collide with and an element to
// change in each list. The accents and slash in the name exercise text encoding. Each call draws a
// new id, so two samples are never the same template.
RuleTemplate sampleTemplate() {
    return RuleTemplate::make(
        QUuid::createUuid(), QStringLiteral("Été / WordPress"),
        {protectionRule(QStringLiteral("p1"), K::directoryPath,
                        QStringLiteral("wp-content/uploads")),
         protectionRule(QStringLiteral("p2"), K::fileName, QStringLiteral("wp-config.php"), true,
                        ProtectionCategory::security)},
        {exclusionRule(QStringLiteral("custom.1"), K::directoryName,
                       QStringLiteral("node_modules"))},
        Date{700'000'000.0});
}

// A file as an export writes it, for the refusal cases to spoil one detail at a time.
QJsonObject validEnvelope() {
    return QJsonDocument::fromJson(RuleTemplateFile::exportTemplate(sampleTemplate())).object();
}

// Serialises an altered envelope directly, bypassing the exporter, which would refuse to write an
// invalid template.
QByteArray bytesOf(const QJsonObject& envelope) {
    return QJsonDocument(envelope).toJson(QJsonDocument::Indented);
}

// Applies a change to the first element of the named list. The Qt JSON types hand out copies, so
// the rule has to be put back into the array and the array back into the envelope, or the change
// would be lost. The list must not be empty.
QJsonObject withFirstRule(QJsonObject envelope, const QString& list,
                          const std::function<void(QJsonObject&)>& change) {
    QJsonArray rules = envelope.value(list).toArray();
    QJsonObject rule = rules.at(0).toObject();
    change(rule);
    rules.replace(0, rule);
    envelope.insert(list, rules);
    return envelope;
}

// True only for a RuleTemplateError with the case invalid. Another case of that error counts as
// not refused, and a different exception escapes and fails the test.
bool isRefused(const QByteArray& bytes) {
    try {
        RuleTemplateFile::importTemplate(bytes, importedAt);
        return false;
    } catch (const RuleTemplateError& error) {
        return error.errorCase() == RuleTemplateError::Case::invalid;
    }
}

TEST(RuleTemplateFileTest, ExportWritesTheSortedIndentedEnvelopeWithoutIdOrDate) {
    const QByteArray bytes = RuleTemplateFile::exportTemplate(sampleTemplate());
    const QJsonObject envelope = QJsonDocument::fromJson(bytes).object();
    // QJsonObject sorts its keys itself, so this proves which keys exist but not their order in
    // the file. The position checks on the raw bytes do that.
    EXPECT_EQ(envelope.keys(),
              (QStringList{QStringLiteral("exclusionRules"), QStringLiteral("format"),
                           QStringLiteral("name"), QStringLiteral("protectionRules"),
                           QStringLiteral("schemaVersion")}));
    EXPECT_EQ(envelope.value(QStringLiteral("format")).toString(), QStringLiteral("Vistrel.rules"));
    EXPECT_EQ(envelope.value(QStringLiteral("name")).toString(), QStringLiteral("Été / WordPress"));
    // The line break straight after the 1, with no comma, shows that this is the last member of
    // the object.
    EXPECT_TRUE(bytes.contains("\"schemaVersion\": 1\n")) << bytes.constData();
    // Plain slashes and UTF-8 text, keys in ascending order in the text itself.
    EXPECT_TRUE(bytes.contains("\"wp-content/uploads\""));
    // JSON also permits an escaped slash, so a parser would not notice the difference; only the
    // raw text can show it.
    EXPECT_FALSE(bytes.contains("\\/"));
    EXPECT_TRUE(bytes.contains(QStringLiteral("Été").toUtf8()));
    EXPECT_LT(bytes.indexOf("\"exclusionRules\""), bytes.indexOf("\"format\""));
    EXPECT_LT(bytes.indexOf("\"format\""), bytes.indexOf("\"name\""));
    // Fixes the layout of a complete rule: four spaces per level, so 8 before the brace and 12
    // before the members. The closing comma is there because p2 follows.
    EXPECT_TRUE(bytes.contains("        {\n"
                               "            \"category\": \"siteData\",\n"
                               "            \"id\": \"p1\",\n"
                               "            \"isEnabled\": true,\n"
                               "            \"kind\": \"directoryPath\",\n"
                               "            \"name\": \"Rule p1\",\n"
                               "            \"pattern\": \"wp-content/uploads\"\n"
                               "        },\n"))
        << bytes.constData();
    EXPECT_TRUE(bytes.startsWith("{\n    \""));
    // Reads the second rule, whose category is not the fixture's default. The key list also shows
    // that no legacyArea is written.
    const QJsonObject rule =
        envelope.value(QStringLiteral("protectionRules")).toArray().at(1).toObject();
    EXPECT_EQ(rule.keys(), (QStringList{QStringLiteral("category"), QStringLiteral("id"),
                                        QStringLiteral("isEnabled"), QStringLiteral("kind"),
                                        QStringLiteral("name"), QStringLiteral("pattern")}));
    EXPECT_EQ(rule.value(QStringLiteral("category")).toString(), QStringLiteral("security"));
    EXPECT_EQ(rule.value(QStringLiteral("kind")).toString(), QStringLiteral("fileName"));
}

TEST(RuleTemplateFileTest, ExportRefusesInvalidAndOversizedTemplates) {
    auto invalid = sampleTemplate();
    // Set after construction, so that the export itself has to detect the blank name.
    invalid.name = QStringLiteral("  ");
    EXPECT_THROW(RuleTemplateFile::exportTemplate(invalid), RuleTemplateError);

    // 500 valid rules whose patterns are 1,024 three-byte characters: about 1.5 MB of JSON.
    std::vector<ProtectionRule> large;
    // Each pattern takes 1,023 × 3 + 1 = 3,070 bytes, so 500 of them come to 1,535,000 bytes, well
    // above the limit of 1,048,576. Using i % 10 keeps the suffix to one digit and the pattern at
    // exactly 1,024 characters.
    for (int i = 0; i < 500; ++i)
        large.push_back(protectionRule(QStringLiteral("p%1").arg(i), K::exactFile,
                                       QString(1023, u'\u6587') + QString::number(i % 10)));
    const auto oversized = RuleTemplate::make(QStringLiteral("Large"), large, {}, Date{790000000});
    // Proves that the rules themselves are acceptable, which leaves the size of the output as the
    // reason for the refusal.
    ASSERT_NO_THROW(oversized.validate());
    try {
        RuleTemplateFile::exportTemplate(oversized);
        // Reached only when the export returns normally; without it, a missing exception would let
        // the test pass.
        ADD_FAILURE() << "an oversized file was written";
    } catch (const RuleTemplateError& error) {
        EXPECT_EQ(error.errorCase(), RuleTemplateError::Case::invalid);
    }
}

TEST(RuleTemplateFileTest, ImportAfterExportGivesANewTemplateWithTheSameRules) {
    auto original = sampleTemplate();
    original.exclusionRules.front().isEnabled = false; // never written as such by the app
    const QByteArray bytes = RuleTemplateFile::exportTemplate(original);

    // The same bytes are imported twice to show that every import draws its own id.
    const auto first = RuleTemplateFile::importTemplate(bytes, importedAt);
    const auto second = RuleTemplateFile::importTemplate(bytes, importedAt);

    EXPECT_EQ(first.name, original.name);
    // Ids of the rules are kept, unlike the id of the template.
    EXPECT_EQ(first.protectionRules, original.protectionRules);
    ASSERT_EQ(first.exclusionRules.size(), 1u);
    EXPECT_TRUE(first.exclusionRules.front().isEnabled);
    EXPECT_EQ(first.exclusionRules.front().pattern, QStringLiteral("node_modules"));
    EXPECT_NE(first.id, original.id);
    EXPECT_NE(first.id, second.id);
    // The fraction is cut off, not rounded: 400.75 becomes 400, where rounding would give 401.
    EXPECT_EQ(first.modifiedAt, Date{757'382'400.0});
}

TEST(RuleTemplateFileTest, ImportTrimsTheNameAndSwitchesEveryRuleOn) {
    QJsonObject envelope = validEnvelope();
    // The leading newline matters: it is removed as padding, whereas a control character inside a
    // name is refused.
    envelope.insert(QStringLiteral("name"), QStringLiteral("\n  Mon site \t"));
    // Only the first protection is switched off, while the checks below go through all rules, so
    // the one already on must stay on.
    envelope = withFirstRule(envelope, QStringLiteral("protectionRules"), [](QJsonObject& rule) {
        rule.insert(QStringLiteral("isEnabled"), false);
    });
    envelope = withFirstRule(envelope, QStringLiteral("exclusionRules"), [](QJsonObject& rule) {
        rule.insert(QStringLiteral("isEnabled"), false);
    });

    const auto imported = RuleTemplateFile::importTemplate(bytesOf(envelope), importedAt);

    EXPECT_EQ(imported.name, QStringLiteral("Mon site"));
    for (const auto& rule : imported.protectionRules)
        EXPECT_TRUE(rule.isEnabled);
    for (const auto& rule : imported.exclusionRules)
        EXPECT_TRUE(rule.isEnabled);
    // A file with exclusions only is a template too.
    envelope.insert(QStringLiteral("protectionRules"), QJsonArray{});
    // The first rule list is now empty and the exclusion remains, which is enough. Only a file
    // with both lists empty is refused, as a later case shows.
    EXPECT_FALSE(isRefused(bytesOf(envelope)));
}

TEST(RuleTemplateFileTest, ImportReadsUpToExactlyOneMebibyte) {
    const QByteArray bytes = RuleTemplateFile::exportTemplate(sampleTemplate());
    // Spaces after the closing brace are legal JSON whitespace, so padding changes the size and
    // nothing else.
    const QByteArray atLimit = bytes + QByteArray(1'048'576 - bytes.size(), ' ');
    ASSERT_EQ(atLimit.size(), 1'048'576);
    EXPECT_FALSE(isRefused(atLimit));
    // One byte more, 1,048,577 in all, and the same content is refused.
    EXPECT_TRUE(isRefused(atLimit + ' '));
}

// Each example spoils a single aspect of a valid export, so a refusal can be traced to that
// aspect. The table stands for the rule that import accepts nothing unknown, missing or of the
// wrong type.
TEST(RuleTemplateFileTest, ImportRefusesEveryFileThatIsNotExactlyAnExport) {
    using Change = std::function<void(QJsonObject&)>;
    // Lifts a change to one rule into a change to the whole envelope. The change is captured by
    // value because the returned function is called long after this one has ended.
    auto inProtection = [](Change change) {
        return [change](QJsonObject& e) {
            e = withFirstRule(e, QStringLiteral("protectionRules"), change);
        };
    };
    auto inExclusion = [](Change change) {
        return [change](QJsonObject& e) {
            e = withFirstRule(e, QStringLiteral("exclusionRules"), change);
        };
    };
    // The text is printed on failure, as the changes themselves cannot be.
    struct Example {
        const char* what;
        Change change;
    };
    // One character to a count of graphemes, one that would take seconds to lay out.
    const QString heavy = QStringLiteral("a") + QStringLiteral("\u0301").repeated(32);
    // Format and version are matched strictly: another letter case is refused, and so are 1.5, the
    // text "1" and true in place of the number 1. Lambdas that use heavy capture it by reference,
    // which works because the table and the loop live in the same scope.
    const Example examples[] = {
        {"empty object", [](QJsonObject& e) { e = QJsonObject(); }},
        {"extra top-level key",
         [](QJsonObject& e) { e.insert(QStringLiteral("comment"), QStringLiteral("x")); }},
        {"id of the template",
         [](QJsonObject& e) { e.insert(QStringLiteral("id"), QStringLiteral("x")); }},
        {"no format", [](QJsonObject& e) { e.remove(QStringLiteral("format")); }},
        {"other format",
         [](QJsonObject& e) { e.insert(QStringLiteral("format"), QStringLiteral("Other.rules")); }},
        {"format in another case",
         [](QJsonObject& e) {
             e.insert(QStringLiteral("format"), QStringLiteral("vistrel.rules"));
         }},
        {"format not a string", [](QJsonObject& e) { e.insert(QStringLiteral("format"), 1); }},
        {"no schema version", [](QJsonObject& e) { e.remove(QStringLiteral("schemaVersion")); }},
        {"schema version 2", [](QJsonObject& e) { e.insert(QStringLiteral("schemaVersion"), 2); }},
        {"schema version 0", [](QJsonObject& e) { e.insert(QStringLiteral("schemaVersion"), 0); }},
        {"schema version 1.5",
         [](QJsonObject& e) { e.insert(QStringLiteral("schemaVersion"), 1.5); }},
        {"schema version as text",
         [](QJsonObject& e) { e.insert(QStringLiteral("schemaVersion"), QStringLiteral("1")); }},
        {"schema version true",
         [](QJsonObject& e) { e.insert(QStringLiteral("schemaVersion"), true); }},
        {"no name", [](QJsonObject& e) { e.remove(QStringLiteral("name")); }},
        {"name not a string", [](QJsonObject& e) { e.insert(QStringLiteral("name"), 3); }},
        {"name null", [](QJsonObject& e) { e.insert(QStringLiteral("name"), QJsonValue::Null); }},
        {"name of spaces",
         [](QJsonObject& e) { e.insert(QStringLiteral("name"), QStringLiteral("   ")); }},
        {"name of 101 characters",
         [](QJsonObject& e) { e.insert(QStringLiteral("name"), QString(101, u'n')); }},
        {"name of a letter under 32 marks",
         [&](QJsonObject& e) { e.insert(QStringLiteral("name"), heavy); }},
        {"protection named so",
         inProtection([&](QJsonObject& r) { r.insert(QStringLiteral("name"), heavy); })},
        {"protection pattern so", inProtection([&](QJsonObject& r) {
             // The prefix keeps this a well-formed relative path of two segments, so the stacked
             // marks are the only thing left to object to.
             r.insert(QStringLiteral("pattern"), QString(QStringLiteral("a/") + heavy));
         })},
        {"protection id so",
         inProtection([&](QJsonObject& r) { r.insert(QStringLiteral("id"), heavy); })},
        {"exclusion pattern so",
         inExclusion([&](QJsonObject& r) { r.insert(QStringLiteral("pattern"), heavy); })},
        {"exclusion id so",
         inExclusion([&](QJsonObject& r) { r.insert(QStringLiteral("id"), heavy); })},
        {"no protection list", [](QJsonObject& e) { e.remove(QStringLiteral("protectionRules")); }},
        {"no exclusion list", [](QJsonObject& e) { e.remove(QStringLiteral("exclusionRules")); }},
        {"protection list not an array",
         [](QJsonObject& e) { e.insert(QStringLiteral("protectionRules"), QJsonObject()); }},
        {"exclusion element not an object",
         [](QJsonObject& e) {
             // The valid exclusion stays in place and a bare string is added after it, so checking
             // the first element alone would not be enough.
             QJsonArray rules = e.value(QStringLiteral("exclusionRules")).toArray();
             rules.append(QStringLiteral("node_modules"));
             e.insert(QStringLiteral("exclusionRules"), rules);
         }},
        {"both lists empty",
         [](QJsonObject& e) {
             // Both have to go: a template must hold at least one rule, but either kind will do.
             e.insert(QStringLiteral("protectionRules"), QJsonArray());
             e.insert(QStringLiteral("exclusionRules"), QJsonArray());
         }},
        {"extra key in a protection", inProtection([](QJsonObject& r) {
             // A key that a built-in rule does write to its own JSON, yet it has no place in a
             // template.
             r.insert(QStringLiteral("legacyArea"), QStringLiteral("uploads"));
         })},
        {"extra key in an exclusion", inExclusion([](QJsonObject& r) {
             // Required in a protection but unknown in an exclusion, so each list needs its own
             // set of allowed keys.
             r.insert(QStringLiteral("name"), QStringLiteral("x"));
         })},
        {"protection without name",
         inProtection([](QJsonObject& r) { r.remove(QStringLiteral("name")); })},
        {"exclusion without isEnabled",
         inExclusion([](QJsonObject& r) { r.remove(QStringLiteral("isEnabled")); })},
        {"isEnabled as text", inExclusion([](QJsonObject& r) {
             r.insert(QStringLiteral("isEnabled"), QStringLiteral("yes"));
         })},
        {"unknown kind", inProtection([](QJsonObject& r) {
             r.insert(QStringLiteral("kind"), QStringLiteral("glob"));
         })},
        {"unknown category", inProtection([](QJsonObject& r) {
             r.insert(QStringLiteral("category"), QStringLiteral("misc"));
         })},
        {"built-in protection", inProtection([](QJsonObject& r) {
             // The id of an actual built-in. Lists elsewhere replace such a copy, but a template
             // may not contain one.
             r.insert(QStringLiteral("id"), QStringLiteral("builtin.logs"));
         })},
        {"reserved protection id", inProtection([](QJsonObject& r) {
             // Names no built-in, so here the reserved prefix alone causes the refusal.
             r.insert(QStringLiteral("id"), QStringLiteral("builtin.mine"));
         })},
        {"preset exclusion", inExclusion([](QJsonObject& r) {
             // Exclusion ids have a reserved form too, while the sample's custom.1 is accepted.
             r.insert(QStringLiteral("id"), QStringLiteral("suggested.versionControl..git"));
         })},
        {"wildcard pattern", inProtection([](QJsonObject& r) {
             r.insert(QStringLiteral("pattern"), QStringLiteral("*.php"));
         })},
        {"absolute exclusion path", inExclusion([](QJsonObject& r) {
             // The kind changes as well, because the sample exclusion is a directoryName, for
             // which any slash would already be refused. This way the leading slash is what
             // counts.
             r.insert(QStringLiteral("kind"), QStringLiteral("directoryPath"));
             r.insert(QStringLiteral("pattern"), QStringLiteral("/var"));
         })},
        {"empty exclusion id",
         inExclusion([](QJsonObject& r) { r.insert(QStringLiteral("id"), QStringLiteral("")); })},
        {"two protections with one id",
         [](QJsonObject& e) {
             // The sample's second protection is already p2, so renaming p1 makes them collide.
             e = withFirstRule(e, QStringLiteral("protectionRules"), [](QJsonObject& r) {
                 r.insert(QStringLiteral("id"), QStringLiteral("p2"));
             });
         }},
    };
    // The control case: if the untouched envelope were refused, every example below would pass
    // without proving anything.
    ASSERT_FALSE(isRefused(bytesOf(validEnvelope())));
    for (const auto& example : examples) {
        // Rebuilt on each pass, since a change edits the envelope in place and would otherwise
        // leak into the next example.
        QJsonObject envelope = validEnvelope();
        example.change(envelope);
        EXPECT_TRUE(isRefused(bytesOf(envelope))) << example.what;
    }

    // Empty and truncated input, JSON values that are not objects, an object with a trailing
    // comma, and bytes that are not valid UTF-8. All must end in the same error, not in a crash or
    // another exception.
    const QByteArray notTemplates[] = {
        "",           "{", "[]", "\"Vistrel.rules\"", "null", "{\"format\": \"Vistrel.rules\",}",
        "\xff\xfe{}",
    };
    for (const QByteArray& bytes : notTemplates)
        EXPECT_TRUE(isRefused(bytes)) << bytes.constData();
}

TEST(RuleTemplateFileTest, FileNamesReplaceSeparatorsAndControlCharacters) {
    // Slash, backslash, colon, control and invisible format characters each become one dash, and a
    // blank or empty name falls back to a default. The last two rows lie outside the 16-bit range
    // and take two UTF-16 units each: the emoji must survive whole, and U+E0001 must give one
    // dash, not two, so the work is done per code point.
    const std::pair<QString, QString> examples[] = {
        {QStringLiteral("a/b:c"), QStringLiteral("a-b-c.vistrelrules")},
        {QStringLiteral("   "), QStringLiteral("Règles Vistrel.vistrelrules")},
        {QString(), QStringLiteral("Règles Vistrel.vistrelrules")},
        {QStringLiteral("  Été\\2025  "), QStringLiteral("Été-2025.vistrelrules")},
        // Replaced before trimming, so a trailing tab leaves its dash.
        {QStringLiteral("Site\t"), QStringLiteral("Site-.vistrelrules")},
        {QStringLiteral("a\u200Db"), QStringLiteral("a-b.vistrelrules")},
        {QStringLiteral("a\U0001F600b"), QStringLiteral("a\U0001F600b.vistrelrules")},
        {QStringLiteral("a\U000E0001b"), QStringLiteral("a-b.vistrelrules")},
    };
    for (const auto& [name, expected] : examples) {
        auto ruleTemplate = sampleTemplate();
        // Assigned directly, without validation, because a file name must be available even for a
        // template whose name is blank.
        ruleTemplate.name = name;
        EXPECT_EQ(RuleTemplateFile::fileName(ruleTemplate), expected) << qPrintable(name);
    }
}

} // namespace
} // namespace vistrel
