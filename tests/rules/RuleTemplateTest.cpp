/*
 * Checks how rule templates are made from a profile's rules, validated, written to and read from
 * JSON, compared, merged and limited in size for syncing. Most tests start from templateWith() or
 * templates(), which give valid templates with random ids, then change one thing and look at the
 * outcome. validationError() and listError() turn a thrown RuleTemplateError into an optional
 * case, so that success and failure can be compared in the same way. Limits are tested on both
 * sides of the boundary, such as 100 and 101 templates.
 */
#include "rules/RuleTemplate.h"

#include "RuleFixtures.h"
#include "core/Uuid.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::exclusionRule;
using testing::protectionRule;
using K = ProtectionRuleKind;
using TemplateCase = RuleTemplateError::Case;

// 8766 days of 86400 seconds after 1 January 2001, which is midnight UTC on 1 January 2025. Being
// a whole second, it also survives the ISO text form unchanged.
const Date someDate{757'382'400.0};

// A valid template with `protections` protection rules and `exclusions` exclusion rules.
RuleTemplate templateWith(int protections, int exclusions,
                          const QString& name = QStringLiteral("Site")) {
    RuleTemplate result;
    // A random id per call keeps the templates of a list distinct, which the list and merge tests
    // rely on.
    result.id = QUuid::createUuid();
    result.name = name;
    result.modifiedAt = someDate;
    // The index goes into both id and pattern so that rules in one template do not collide: two
    // protections become p0 with secret0.php and p1 with secret1.php.
    for (int i = 0; i < protections; ++i)
        result.protectionRules.push_back(ArchiveProtectionRule::fromProtectionRule(protectionRule(
            QStringLiteral("p%1").arg(i), K::fileName, QStringLiteral("secret%1.php").arg(i))));
    // These ids start with "custom." because validation refuses the "suggested." prefix of the
    // presets.
    for (int i = 0; i < exclusions; ++i)
        result.exclusionRules.push_back(exclusionRule(QStringLiteral("custom.%1").arg(i),
                                                      K::directoryName,
                                                      QStringLiteral("build%1").arg(i)));
    return result;
}

// An empty result means the template is valid. Another exception type is not caught here and fails
// the calling test.
std::optional<TemplateCase> validationError(const RuleTemplate& ruleTemplate) {
    try {
        ruleTemplate.validate();
        return std::nullopt;
    } catch (const RuleTemplateError& error) {
        return error.errorCase();
    }
}

// The same conversion for the checks on a whole list, including the number of templates and their
// ids.
std::optional<TemplateCase> listError(const std::vector<RuleTemplate>& templates) {
    try {
        validateRuleTemplates(templates);
        return std::nullopt;
    } catch (const RuleTemplateError& error) {
        return error.errorCase();
    }
}

// Reduces a list to its ids, so that a merge can be checked for membership and order alone.
std::vector<QUuid> idsOf(const std::vector<RuleTemplate>& templates) {
    std::vector<QUuid> ids;
    for (const auto& ruleTemplate : templates)
        ids.push_back(ruleTemplate.id);
    return ids;
}

// Two calls share no ids, even though the names T0, T1 and so on repeat. The merge test uses this
// to get lists without overlap.
std::vector<RuleTemplate> templates(int count) {
    std::vector<RuleTemplate> result;
    for (int i = 0; i < count; ++i)
        result.push_back(templateWith(1, 0, QStringLiteral("T%1").arg(i)));
    return result;
}

TEST(RuleTemplateTest, ErrorsCarryTheirFrenchTexts) {
    // The expected texts contain the typographic apostrophe ’, so a plain ' in the message would
    // fail the comparison.
    EXPECT_EQ(
        RuleTemplateError(TemplateCase::invalid).description(),
        QStringLiteral("Ce fichier de règles n’est pas valide. Aucune règle n’a été ajoutée."));
    EXPECT_EQ(RuleTemplateError(TemplateCase::tooMany).description(),
              QStringLiteral("Vous avez atteint le nombre maximal de modèles (100)."));
    EXPECT_EQ(RuleTemplateError(TemplateCase::unreadable).description(),
              QStringLiteral("Le fichier de règles n’a pas pu être lu."));
}

TEST(RuleTemplateTest, MakeKeepsCustomRulesOnlyAndSwitchesThemOn) {
    // Starts switched off and with a legacy area, so the test can see the flag being turned on and
    // the area being dropped.
    auto custom = protectionRule(QStringLiteral("p1"), K::directoryPath, QStringLiteral("uploads"),
                                 false, ProtectionCategory::clientData);
    custom.legacyArea = ProtectedArea::uploads;
    const auto lookalike =
        protectionRule(QStringLiteral("builtin.other"), K::fileName, QStringLiteral("x"), false);
    std::vector<ProtectionRule> protections = builtInProtectionRules();
    protections.push_back(custom);
    protections.push_back(lookalike);
    // The presets are left out whether they are off, like .git, or on, like .idea. custom.B stands
    // before custom.A to show that the given order is kept rather than sorted.
    const std::vector<ExclusionRule> exclusions = {
        exclusionRule(QStringLiteral("suggested.versionControl..git"), K::directoryName,
                      QStringLiteral(".git"), false),
        exclusionRule(QStringLiteral("suggested.tools..idea"), K::directoryName,
                      QStringLiteral(".idea")),
        exclusionRule(QStringLiteral("custom.B"), K::fileName, QStringLiteral("b"), false),
        exclusionRule(QStringLiteral("custom.A"), K::fileName, QStringLiteral("a")),
    };
    const QUuid id = QUuid::createUuid();

    const auto made =
        RuleTemplate::make(id, QStringLiteral("  Site  "), protections, exclusions, someDate);

    EXPECT_EQ(made.id, id);
    EXPECT_EQ(made.name, QStringLiteral("  Site  ")); // trimming is the callers' business
    EXPECT_EQ(made.modifiedAt, someDate);
    // Only the two exact built-in ids are dropped; a lookalike stays for validation to refuse.
    const std::vector<ArchiveProtectionRule> expectedProtections = {
        {QStringLiteral("p1"), custom.name, ProtectionCategory::clientData, K::directoryPath,
         QStringLiteral("uploads"), true},
        {QStringLiteral("builtin.other"), lookalike.name, ProtectionCategory::siteData, K::fileName,
         QStringLiteral("x"), true},
    };
    EXPECT_EQ(made.protectionRules, expectedProtections);
    const std::vector<ExclusionRule> expectedExclusions = {
        exclusionRule(QStringLiteral("custom.B"), K::fileName, QStringLiteral("b")),
        exclusionRule(QStringLiteral("custom.A"), K::fileName, QStringLiteral("a")),
    };
    EXPECT_EQ(made.exclusionRules, expectedExclusions);
    // Making a template filters rules but does not validate them: the kept id "builtin.other" has
    // a reserved prefix, so a separate validate() call refuses the result.
    EXPECT_EQ(validationError(made), TemplateCase::invalid);

    // Back to profile rules: same fields, no legacy area.
    auto expectedProfileRule = custom;
    // Starting from the original rule and changing two fields states that the remaining ones,
    // including the category, come back as they were.
    expectedProfileRule.isEnabled = true;
    expectedProfileRule.legacyArea = std::nullopt;
    EXPECT_EQ(made.profileProtectionRules().front(), expectedProfileRule);

    // The overload without an id creates a new one for each call and drops the fraction of the
    // second. The .75 tells this apart from rounding, which would give 790000001.
    const Date now{790000000.75};
    const auto fresh = RuleTemplate::make(QStringLiteral("Site"), {}, {}, now);
    EXPECT_FALSE(fresh.id.isNull());
    EXPECT_NE(fresh.id, RuleTemplate::make(QStringLiteral("Site"), {}, {}, now).id);
    EXPECT_EQ(fresh.modifiedAt, Date{790000000});
}

TEST(RuleTemplateTest, ProfileProtectionRulesKeepStoredFlags) {
    auto stored = templateWith(1, 0);
    // Unlike make(), which switches rules on, the way back to profile rules leaves a stored false
    // as it is.
    stored.protectionRules.front().isEnabled = false;
    EXPECT_FALSE(stored.profileProtectionRules().front().isEnabled);
}

// The rule limit counts both lists together: 250 + 250 passes, 250 + 251 does not. Ids have to be
// unique within the protections and within the exclusions, but one of each may share an id, so the
// two lists are checked separately.
TEST(RuleTemplateTest, ValidatesNameRuleCountAndRules) {
    struct Example {
        // Names the row in a failure message, since the loop below runs them all through one
        // expectation.
        const char* what;
        std::function<void(RuleTemplate&)> change;
        bool valid;
    };
    // The name is measured without surrounding white space and in visible characters, not UTF-16
    // units: one hundred times e plus a combining accent is 200 units and still passes. Trimming
    // also explains the tab rows, where "ab\t" is accepted and "a\tb" is refused. The limit is
    // 100, so 101 plain letters fail.
    const Example examples[] = {
        {"plain", [](RuleTemplate&) {}, true},
        {"100 characters", [](RuleTemplate& t) { t.name = QString(100, u'n'); }, true},
        {"100 characters within spaces",
         [](RuleTemplate& t) { t.name = QStringLiteral("  ") + QString(100, u'n') + u'\n'; }, true},
        {"100 decomposed characters",
         [](RuleTemplate& t) { t.name = QStringLiteral("e\u0301").repeated(100); }, true},
        {"101 characters", [](RuleTemplate& t) { t.name = QString(101, u'n'); }, false},
        {"empty name", [](RuleTemplate& t) { t.name.clear(); }, false},
        {"only spaces", [](RuleTemplate& t) { t.name = QStringLiteral("   "); }, false},
        {"tab inside", [](RuleTemplate& t) { t.name = QStringLiteral("a\tb"); }, false},
        {"tab at the end", [](RuleTemplate& t) { t.name = QStringLiteral("ab\t"); }, true},
        {"format character inside", [](RuleTemplate& t) { t.name = QStringLiteral("a\u200Bb"); },
         false},
        {"500 rules", [](RuleTemplate& t) { t = templateWith(250, 250); }, true},
        {"501 rules", [](RuleTemplate& t) { t = templateWith(250, 251); }, false},
        {"no rules", [](RuleTemplate& t) { t = templateWith(0, 0); }, true},
        {"built-in protection id",
         [](RuleTemplate& t) { t.protectionRules[0].id = QStringLiteral("builtin.logs"); }, false},
        {"reserved protection id",
         [](RuleTemplate& t) { t.protectionRules[0].id = QStringLiteral("builtin.mine"); }, false},
        {"protection with a wildcard",
         [](RuleTemplate& t) { t.protectionRules[0].pattern = QStringLiteral("*.php"); }, false},
        {"protection without name",
         [](RuleTemplate& t) { t.protectionRules[0].name = QStringLiteral(" "); }, false},
        {"protection path in a name rule",
         [](RuleTemplate& t) { t.protectionRules[0].pattern = QStringLiteral("a/b"); }, false},
        {"preset exclusion id",
         [](RuleTemplate& t) { t.exclusionRules[0].id = QStringLiteral("suggested.x"); }, false},
        {"empty exclusion id", [](RuleTemplate& t) { t.exclusionRules[0].id.clear(); }, false},
        {"exclusion id of 100 characters",
         [](RuleTemplate& t) { t.exclusionRules[0].id = QString(100, u'i'); }, true},
        {"exclusion id of 101 characters",
         [](RuleTemplate& t) { t.exclusionRules[0].id = QString(101, u'i'); }, false},
        {"exclusion leaving the root",
         [](RuleTemplate& t) { t.exclusionRules[0].pattern = QStringLiteral(".."); }, false},
        {"two protections with one id",
         [](RuleTemplate& t) { t.protectionRules[1].id = t.protectionRules[0].id; }, false},
        {"two exclusions with one id",
         [](RuleTemplate& t) { t.exclusionRules[1].id = t.exclusionRules[0].id; }, false},
        {"a protection and an exclusion with one id",
         [](RuleTemplate& t) { t.exclusionRules[0].id = t.protectionRules[0].id; }, true},
        {"disabled rules of a stored template",
         [](RuleTemplate& t) { t.exclusionRules[0].isEnabled = false; }, true},
    };
    for (const auto& example : examples) {
        // A fresh template per row keeps changes from piling up. It needs two rules of each sort
        // because the duplicate id rows write to index 1.
        auto ruleTemplate = templateWith(2, 2);
        example.change(ruleTemplate);
        // The explicit std::optional gives both branches of the conditional a common type. Refused
        // rows expect the same case, whatever the reason.
        EXPECT_EQ(validationError(ruleTemplate),
                  example.valid ? std::nullopt : std::optional(TemplateCase::invalid))
            << example.what;
    }
}

TEST(RuleTemplateTest, JsonHoldsTheFiveKeysAndTheDateInTheDocumentsForm) {
    auto ruleTemplate = templateWith(1, 1, QStringLiteral("Été"));
    // A switched-off rule makes the round trip below notice a reader that turns rules on.
    ruleTemplate.exclusionRules.front().isEnabled = false;
    ruleTemplate.modifiedAt = Date{757'382'400.0};

    const QJsonObject seconds = ruleTemplate.toJson(DateForm::referenceSeconds);
    // QJsonObject returns its keys sorted, so the expected list is alphabetical and says nothing
    // about the order of writing.
    EXPECT_EQ(seconds.keys(), (QStringList{QStringLiteral("exclusionRules"), QStringLiteral("id"),
                                           QStringLiteral("modifiedAt"), QStringLiteral("name"),
                                           QStringLiteral("protectionRules")}));
    // The comparison is case-sensitive, so the id has to be written in upper case.
    EXPECT_EQ(seconds.value(QStringLiteral("id")).toString(),
              uuidText(ruleTemplate.id, UuidCase::upper));
    EXPECT_EQ(seconds.value(QStringLiteral("modifiedAt")).toDouble(), 757'382'400.0);
    EXPECT_EQ(
        seconds.value(QStringLiteral("protectionRules")).toArray().at(0).toObject().keys(),
        (QStringList{QStringLiteral("category"), QStringLiteral("id"), QStringLiteral("isEnabled"),
                     QStringLiteral("kind"), QStringLiteral("name"), QStringLiteral("pattern")}));
    EXPECT_EQ(seconds.value(QStringLiteral("protectionRules"))
                  .toArray()
                  .at(0)
                  .toObject()
                  .value(QStringLiteral("category")),
              QStringLiteral("siteData"));
    const QJsonObject iso = ruleTemplate.toJson(DateForm::iso8601);
    EXPECT_EQ(iso.value(QStringLiteral("modifiedAt")).toString(),
              QStringLiteral("2025-01-01T00:00:00Z"));

    // Stored templates keep the flags they carry.
    EXPECT_EQ(RuleTemplate::fromJson(JsonReader(seconds), DateForm::referenceSeconds),
              ruleTemplate);
    EXPECT_EQ(RuleTemplate::fromJson(JsonReader(iso), DateForm::iso8601), ruleTemplate);
    // The reader does not guess the date form from the value: a number where ISO text is announced
    // is an error. Callers have to pass the form the document was written in.
    EXPECT_THROW(RuleTemplate::fromJson(JsonReader(seconds), DateForm::iso8601), JsonDecodingError);

    // None of the five keys has a default; leaving out any one of them makes decoding fail.
    for (const QString& key :
         {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("protectionRules"),
          QStringLiteral("exclusionRules"), QStringLiteral("modifiedAt")}) {
        // Works on a copy, so that each round lacks exactly one key.
        QJsonObject missing = seconds;
        missing.remove(key);
        EXPECT_THROW(RuleTemplate::fromJson(JsonReader(missing), DateForm::referenceSeconds),
                     JsonDecodingError)
            << qPrintable(key);
    }
    QJsonObject badRule = seconds;
    QJsonObject rule = badRule.value(QStringLiteral("protectionRules")).toArray().at(0).toObject();
    rule.remove(QStringLiteral("isEnabled"));
    // toArray() and toObject() return copies, so the altered rule has to be put back into the
    // document before it is read.
    badRule.insert(QStringLiteral("protectionRules"), QJsonArray{rule});
    EXPECT_THROW(RuleTemplate::fromJson(JsonReader(badRule), DateForm::referenceSeconds),
                 JsonDecodingError);
    // The flag is restored first; otherwise the missing key could cause the exception instead of
    // the unknown category.
    rule.insert(QStringLiteral("isEnabled"), true);
    rule.insert(QStringLiteral("category"), QStringLiteral("secrets"));
    badRule.insert(QStringLiteral("protectionRules"), QJsonArray{rule});
    EXPECT_THROW(RuleTemplate::fromJson(JsonReader(badRule), DateForm::referenceSeconds),
                 JsonDecodingError);
}

TEST(RuleTemplateTest, EqualityComparesEveryField) {
    const auto base = templateWith(1, 1);
    // One change per field, each applied to its own copy of the base. A field added to the
    // template needs a row here, or its absence from the comparison goes unnoticed.
    std::vector<std::function<void(RuleTemplate&)>> changes = {
        [](RuleTemplate& t) { t.id = QUuid::createUuid(); },
        [](RuleTemplate& t) { t.name += u'!'; },
        [](RuleTemplate& t) { t.protectionRules[0].isEnabled = false; },
        [](RuleTemplate& t) { t.exclusionRules[0].pattern += u'x'; },
        [](RuleTemplate& t) { t.modifiedAt = t.modifiedAt.addingSeconds(1); },
    };
    for (const auto& change : changes) {
        auto changed = base;
        change(changed);
        EXPECT_NE(changed, base);
    }
}

TEST(RuleTemplateTest, ValidatesListsOfTemplates) {
    EXPECT_EQ(listError({}), std::nullopt);
    // These templates all hold a rule with the id p0, so rule ids need to be unique within a
    // template but not across the list.
    EXPECT_EQ(listError(templates(100)), std::nullopt);
    // One template too many is reported as invalid by the list check, not as tooMany.
    EXPECT_EQ(listError(templates(101)), TemplateCase::invalid);

    auto twins = templates(3);
    // Makes the first and last templates share an id, so comparing neighbours alone would not find
    // the repeat.
    twins[2].id = twins[0].id;
    EXPECT_EQ(listError(twins), TemplateCase::invalid);

    auto oneInvalid = templates(3);
    // One bad template in the middle is enough to refuse the whole list.
    oneInvalid[1].name = QStringLiteral(" ");
    EXPECT_EQ(listError(oneInvalid), TemplateCase::invalid);
}

TEST(RuleTemplateTest, MergeAppendsNewIdsAndKeepsTheFirstHundred) {
    const auto existing100 = templates(100);
    // A full list comes back unchanged, and the surplus templates are left out without an error.
    EXPECT_EQ(mergedRuleTemplates(existing100, templates(5)), existing100);

    const auto existing = templates(60);
    const auto incoming = templates(60);
    // 60 existing and 60 new templates make 120, so after the existing ones there is room for the
    // first 40 incoming, in their own order.
    std::vector<QUuid> expected = idsOf(existing);
    for (int i = 0; i < 40; ++i)
        expected.push_back(incoming[static_cast<std::size_t>(i)].id);
    EXPECT_EQ(idsOf(mergedRuleTemplates(existing, incoming)), expected);

    // A known id keeps the existing template, whatever the incoming copy holds; two incoming
    // copies of one new id are both taken.
    auto known = existing[1];
    // Changes the content but not the id, so the merged list shows which of the two copies won.
    known.name = QStringLiteral("Renamed elsewhere");
    const auto fresh = templateWith(1, 0, QStringLiteral("Fresh"));
    const auto merged = mergedRuleTemplates({existing[0], existing[1]}, {known, fresh, fresh});
    EXPECT_EQ(merged, (std::vector<RuleTemplate>{existing[0], existing[1], fresh, fresh}));
}

TEST(RuleTemplateTest, SyncKeepsListsUpTo400000BytesOfCompactJson) {
    // One template whose name is stretched until the list's JSON has the wanted size.
    auto listOfSize = [](qsizetype size) {
        std::vector<RuleTemplate> list = {templateWith(300, 200)};
        // The letter n takes one byte in JSON, so adding size - base of them to the name hits the
        // wanted size exactly. The unstretched list has to stay below that size for this to work.
        const qsizetype base = compactRuleTemplatesJson(list).size();
        list.front().name += QString(size - base, u'n');
        return list;
    };
    const auto fits = listOfSize(400'000);
    // Stops the test if the stretching missed the limit, since the next check would then prove
    // nothing about it.
    ASSERT_EQ(compactRuleTemplatesJson(fits).size(), 400'000);
    // The stretched name is far beyond the 100 characters that validation accepts, yet the list is
    // returned: this step judges size and does not validate.
    EXPECT_EQ(syncableRuleTemplates(fits), fits);

    const auto tooLarge = listOfSize(400'001);
    ASSERT_EQ(compactRuleTemplatesJson(tooLarge).size(), 400'001);
    // A single byte over the limit refuses the whole list instead of returning a shortened one.
    EXPECT_EQ(syncableRuleTemplates(tooLarge), std::nullopt);

    // An empty list gives an optional holding an empty vector, which callers can tell apart from
    // the refusal above.
    EXPECT_EQ(syncableRuleTemplates({}), std::vector<RuleTemplate>{});
    // The compact form: dates as seconds since 2001, no indentation.
    const QByteArray json = compactRuleTemplatesJson({templateWith(0, 1)});
    EXPECT_FALSE(json.contains('\n'));
    // The whole-second date is written without a fraction or exponent, and no space follows the
    // colon.
    EXPECT_TRUE(json.contains("\"modifiedAt\":757382400")) << json.constData();
}

} // namespace
} // namespace vistrel
