/*
 * Pins down how protection rules behave: how a rule tidies and judges its own pattern and name,
 * which paths it covers, how a whole list is normalised around the built-in rules, and how a rule
 * travels through JSON. Single rules come from the protectionRule fixture, whose defaults are
 * valid, so a test can spoil one value and read one verdict. Validation answers with an exact
 * French message or std::nullopt, while list and JSON problems surface as exceptions. Several
 * tests rely on the order of the built-in list, with the log rule at index 1.
 */
#include "rules/ProtectionRule.h"

#include "RuleFixtures.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::cafeComposed;
using testing::cafeDecomposed;
using testing::protectionRule;
using K = ProtectionRuleKind;

// Shared answer for several problems, not just wildcards: an extension that is empty once its dots
// are gone, a backslash, a U+2028 line separator and a length of 1,025 all produce it in the table
// below.
const QString wildcardMessage =
    QStringLiteral("Saisissez un chemin ou un nom sans caractère générique (* ou ?).");
// Expected for a directoryPath with a doubled, leading or trailing slash, each of which leaves an
// empty segment, and for a .. segment.
const QString relativeMessage =
    QStringLiteral("Utilisez un chemin relatif au dossier local, sans / initial, . ni ...");
// Belongs to the two name kinds. The same a/b is accepted for exactFile, so the verdict on a slash
// depends on the kind.
const QString singleNameMessage =
    QStringLiteral("Saisissez uniquement un nom, sans chemin de dossier.");
// Also returned for names of acceptable length that hold a control character, such as a newline or
// NUL.
const QString nameMessage = QStringLiteral("Donnez un nom de 1 à 100 caractères à la protection.");

TEST(ProtectionRuleTest, NormalisesAndValidatesPatterns) {
    struct Case {
        K kind;
        QString pattern;
        QString normalized;
        std::optional<QString> message;
    };
    // Extension patterns lose surrounding spaces and leading dots but keep their case, so " .PHP "
    // becomes PHP and "..." shrinks to an empty string. The length limit is inclusive: 1,024
    // characters pass and 1,025 fail.
    const Case cases[] = {
        {K::fileExtension, QStringLiteral(" .PHP "), QStringLiteral("PHP"), std::nullopt},
        {K::fileExtension, QStringLiteral("..php"), QStringLiteral("php"), std::nullopt},
        {K::fileExtension, QStringLiteral("..."), QString(), wildcardMessage},
        {K::fileName, QStringLiteral("*.php"), QStringLiteral("*.php"), wildcardMessage},
        {K::fileName, QStringLiteral("a?"), QStringLiteral("a?"), wildcardMessage},
        {K::exactFile, QStringLiteral("a\\b"), QStringLiteral("a\\b"), wildcardMessage},
        {K::exactFile, QStringLiteral("a\u2028b"), QStringLiteral("a\u2028b"), wildcardMessage},
        {K::exactFile, QString(1025, u'x'), QString(1025, u'x'), wildcardMessage},
        {K::exactFile, QString(1024, u'x'), QString(1024, u'x'), std::nullopt},
        {K::directoryPath, QStringLiteral("a//b"), QStringLiteral("a//b"), relativeMessage},
        {K::directoryPath, QStringLiteral("/a"), QStringLiteral("/a"), relativeMessage},
        {K::directoryPath, QStringLiteral("a/"), QStringLiteral("a/"), relativeMessage},
        {K::directoryPath, QStringLiteral("a/../b"), QStringLiteral("a/../b"), relativeMessage},
        {K::directoryPath, QStringLiteral("wp-content/uploads"),
         QStringLiteral("wp-content/uploads"), std::nullopt},
        {K::fileName, QStringLiteral("a/b"), QStringLiteral("a/b"), singleNameMessage},
        {K::directoryName, QStringLiteral("a/b"), QStringLiteral("a/b"), singleNameMessage},
        {K::exactFile, QStringLiteral("a/b"), QStringLiteral("a/b"), std::nullopt},
    };
    for (const auto& c : cases) {
        // The id r and the fixture's name "Rule r" are both valid, so a message here can only be
        // about the pattern.
        const auto rule = protectionRule(QStringLiteral("r"), c.kind, c.pattern);
        EXPECT_EQ(rule.normalizedPattern(), c.normalized) << qPrintable(c.pattern);
        EXPECT_EQ(rule.validationMessage(), c.message) << qPrintable(c.pattern);
    }
}

TEST(ProtectionRuleTest, ValidatesNamesAndIdentifiersInGraphemes) {
    // Replaces the fixture's generated name on a rule whose id and pattern are valid, which leaves
    // the name as the only possible cause of a message.
    auto withName = [](const QString& name) {
        auto rule = protectionRule(QStringLiteral("r"), K::fileName, QStringLiteral("x"));
        rule.name = name;
        return rule.validationMessage();
    };
    // The upper bound is inclusive: 100 characters pass, 101 do not.
    EXPECT_EQ(withName(QString(100, u'n')), std::nullopt);
    EXPECT_EQ(withName(QString(101, u'n')), nameMessage);
    // Three spaces are within the length range but count as no name at all.
    EXPECT_EQ(withName(QStringLiteral("   ")), nameMessage);
    // Three characters long, so it is the newline and not the length that is refused.
    EXPECT_EQ(withName(QStringLiteral("a\nb")), nameMessage);
    // The NUL is appended as a QChar to make it a real character of the string. It is refused even
    // at the very end of the name.
    EXPECT_EQ(withName(QStringLiteral("a") + QChar(u'\0')), nameMessage);
    // 100 decomposed letters are 200 UTF-16 units but 100 characters.
    EXPECT_EQ(withName(QStringLiteral("e\u0301").repeated(100)), std::nullopt);

    // With an empty id the fixture names the rule "Rule ", which is still a valid name, so the
    // message concerns the identifier.
    auto rule = protectionRule(QString(), K::fileName, QStringLiteral("x"));
    EXPECT_EQ(rule.validationMessage(),
              QStringLiteral("L’identifiant de la protection est invalide."));
    // The name was built when the rule was created and does not follow this change. Only the
    // identifier becomes too long, one past the 100 that names are allowed.
    rule.id = QString(101, u'i');
    EXPECT_EQ(rule.validationMessage(),
              QStringLiteral("L’identifiant de la protection est invalide."));
}

TEST(ProtectionRuleTest, MatchesPathsByKind) {
    struct Case {
        K kind;
        QString pattern;
        QString path;
        bool matches;
    };
    // An extension needs a dot before it, so the bare name php does not match, and only the last
    // suffix counts, so index.php.bak does not either. Directory kinds compare whole segments:
    // uploads-old is not below uploads, and caches is not cache. exactFile compares the complete
    // path, so sub/.env fails, while fileName looks at the last segment only, so secret.key/x
    // fails. Slashes around the path are ignored, and case is ignored throughout.
    const Case cases[] = {
        {K::fileExtension, QStringLiteral(" .PHP "), QStringLiteral("index.php"), true},
        {K::fileExtension, QStringLiteral(" .PHP "), QStringLiteral("A/B/INDEX.PHP"), true},
        {K::fileExtension, QStringLiteral(" .PHP "), QStringLiteral("index.php.bak"), false},
        {K::fileExtension, QStringLiteral(" .PHP "), QStringLiteral("php"), false},
        {K::fileExtension, QStringLiteral("..."), QStringLiteral("a..."), false},
        {K::directoryPath, QStringLiteral("wp-content/uploads"),
         QStringLiteral("wp-content/uploads"), true},
        {K::directoryPath, QStringLiteral("wp-content/uploads"),
         QStringLiteral("/wp-content/uploads/2024/a.jpg/"), true},
        {K::directoryPath, QStringLiteral("wp-content/uploads"),
         QStringLiteral("wp-content/uploads-old/a.jpg"), false},
        {K::directoryName, QStringLiteral("cache"), QStringLiteral("var/cache/x"), true},
        {K::directoryName, QStringLiteral("cache"), QStringLiteral("a/b/cache"), true},
        {K::directoryName, QStringLiteral("cache"), QStringLiteral("caches/x"), false},
        {K::exactFile, QStringLiteral(".env"), QStringLiteral(".env"), true},
        {K::exactFile, QStringLiteral(".env"), QStringLiteral("/.env/"), true},
        {K::exactFile, QStringLiteral(".env"), QStringLiteral("sub/.env"), false},
        {K::fileName, QStringLiteral("Secret.KEY"), QStringLiteral("a/secret.key"), true},
        {K::fileName, QStringLiteral("secret.key"), QStringLiteral("secret.key/x"), false},
        {K::fileName, QStringLiteral("a*"), QStringLiteral("a*"), true}, // no wildcards
        // Composed and decomposed accents are the same name, in either direction.
        {K::directoryName, cafeComposed,
         QStringLiteral("menu/") + cafeDecomposed + QStringLiteral("/x"), true},
        {K::exactFile, cafeDecomposed + QStringLiteral("/Carte.pdf"),
         cafeComposed.toUpper() + QStringLiteral("/carte.PDF"), true},
        {K::fileName, cafeComposed, QStringLiteral("cafe"), false},
        {K::fileExtension, QStringLiteral("\u00e9"), QStringLiteral("doc.e\u0301"), true},
    };
    // A failure prints kind, pattern and path together, since the same pattern appears in several
    // rows with different answers.
    for (const auto& c : cases)
        EXPECT_EQ(protectionRule(QStringLiteral("r"), c.kind, c.pattern).matches(c.path), c.matches)
            << qPrintable(rawValue(c.kind) + u' ' + c.pattern + u' ' + c.path);
}

TEST(ProtectionRuleTest, TheBuiltInLogRuleMatchesLogFilesWhateverItsPattern) {
    // Taken by position, then confirmed by id, so a reordered built-in list stops the test here
    // instead of producing confusing path failures below.
    const ProtectionRule logs = builtInProtectionRules().at(1);
    ASSERT_EQ(logs.id, QStringLiteral("builtin.logs"));
    // The log rule accepts .log in any case as the last suffix, and also when a further suffix
    // follows, as rotation (error.log.1) or compression (access.log.gz) leaves it.
    for (const char* path : {"logs/App.LOG", "error.log.1", "access.log.gz", "a/b/error.log"})
        EXPECT_TRUE(logs.matches(QString::fromUtf8(path))) << path;
    // Near misses: catalog and log have no dot before the letters, logs/readme only has them in a
    // folder name, and a.logx continues past them without a new dot.
    for (const char* path : {"catalog", "log", "logs/readme", "a.logx"})
        EXPECT_FALSE(logs.matches(QString::fromUtf8(path))) << path;
    // An ordinary rule with the same kind and pattern is a plain extension test.
    const auto plain =
        protectionRule(QStringLiteral("custom"), K::fileExtension, QStringLiteral("log"));
    // The last suffix here is 1, not log. The built-in rule accepts this same path, so the wider
    // test hangs on the rule's identity and not on its kind or pattern.
    EXPECT_FALSE(plain.matches(QStringLiteral("error.log.1")));
}

TEST(ProtectionRuleTest, NormalisedListsStartWithTheBuiltInsAndRespectTheLimit) {
    using Case = ProtectionRuleError::Case;
    // Builds rules c0, c1 and so on, with patterns f0, f1 and so on. Distinct ids and valid
    // patterns leave the size of the list as the only thing that can be refused.
    auto customRules = [](int count) {
        std::vector<ProtectionRule> rules;
        for (int i = 0; i < count; ++i)
            rules.push_back(protectionRule(QStringLiteral("c%1").arg(i), K::fileName,
                                           QStringLiteral("f%1").arg(i)));
        return rules;
    };
    // Turns the outcome into a comparable value: std::nullopt for an accepted list, otherwise the
    // error case. Another exception type is not caught and fails the test.
    auto errorOf = [](const std::vector<ProtectionRule>& rules) -> std::optional<Case> {
        try {
            normalizedProtectionRules(rules);
            return std::nullopt;
        } catch (const ProtectionRuleError& error) {
            return error.errorCase();
        }
    };

    auto withBuiltIns = builtInProtectionRules();
    const auto custom498 = customRules(498);
    withBuiltIns.insert(withBuiltIns.end(), custom498.begin(), custom498.end());
    // Built-ins already present in the input are not counted twice: 2 + 498 gives exactly 500, the
    // largest list allowed.
    EXPECT_EQ(normalizedProtectionRules(withBuiltIns).size(), 500u);
    EXPECT_EQ(errorOf(customRules(500)), Case::tooManyRules); // 502 with the built-ins
    // The limit applies after the missing built-ins are added, so 498 custom rules reach 500 and
    // pass, while 499 reach 501 and fail.
    EXPECT_EQ(errorOf(customRules(498)), std::nullopt);
    EXPECT_EQ(errorOf(customRules(499)), Case::tooManyRules);

    auto duplicate = customRules(2);
    // Only the id is copied. The two patterns still differ, which shows that identity alone makes
    // a duplicate.
    duplicate[1].id = duplicate[0].id;
    EXPECT_EQ(errorOf(duplicate), Case::duplicateIdentifier);
    auto twiceBuiltIn = builtInProtectionRules();
    // One stored copy of a built-in is tolerated and replaced, but two copies of the same one are
    // a duplicate like any other.
    twiceBuiltIn.push_back(builtInProtectionRules()[0]);
    EXPECT_EQ(errorOf(twiceBuiltIn), Case::duplicateIdentifier);
    // The builtin. prefix is reserved: an id that carries it without naming a real built-in makes
    // the rule invalid, even though its pattern is fine.
    EXPECT_EQ(errorOf({protectionRule(QStringLiteral("builtin.other"), K::fileName,
                                      QStringLiteral("x"))}),
              Case::invalidRule);
    // One invalid pattern refuses the whole list; the rule is not silently dropped.
    EXPECT_EQ(errorOf({protectionRule(QStringLiteral("bad"), K::fileName, QStringLiteral("*"))}),
              Case::invalidRule);
}

TEST(ProtectionRuleTest, StoredCopiesOfBuiltInsAreReplacedAndCustomRulesTrimmed) {
    // A built-in as a saved list might hold it after tampering: same id, but switched off and with
    // another pattern.
    auto disabledLogs = builtInProtectionRules()[1];
    disabledLogs.isEnabled = false;
    disabledLogs.pattern = QStringLiteral("txt");
    auto custom = protectionRule(QStringLiteral("c"), K::fileExtension, QStringLiteral("  .Env "));
    // The padding includes a no-break space and a tab, so trimming has to recognise more than the
    // plain space.
    custom.name = QStringLiteral("\u00a0 Env files \t");
    custom.isEnabled = false;

    // The custom rule is passed first and the first built-in is left out, so the result must both
    // reorder and complete the list: two built-ins plus one custom rule make 3.
    const auto normalized = normalizedProtectionRules({custom, disabledLogs});
    ASSERT_EQ(normalized.size(), 3u);
    EXPECT_EQ(normalized[0], builtInProtectionRules()[0]);
    EXPECT_EQ(normalized[1], builtInProtectionRules()[1]);
    // States outright that the stored "off" is lost. The equality above would also hold if the
    // built-in itself were disabled.
    EXPECT_TRUE(normalized[1].isEnabled);
    EXPECT_EQ(normalized[2].name, QStringLiteral("Env files"));
    // The stored pattern itself is rewritten to its normalised form, without dot or spaces but
    // with its capital letter kept.
    EXPECT_EQ(normalized[2].pattern, QStringLiteral("Env"));
    // Custom rules keep their switch, unlike the built-ins.
    EXPECT_FALSE(normalized[2].isEnabled);
    // Normalising must be idempotent, so that a list can be saved and loaded repeatedly without
    // drifting.
    EXPECT_EQ(normalizedProtectionRules(normalized), normalized);
}

TEST(ProtectionRuleTest, EncodesToJsonWithRawValuesAndNoAbsentLegacyArea) {
    // Uses a disabled rule and a category other than the fixture's default, so that a reader
    // falling back on defaults would fail the round trip below.
    const auto rule =
        protectionRule(QStringLiteral("r1"), K::directoryPath, QStringLiteral("wp-content"), false,
                       ProtectionCategory::clientData);
    const QJsonObject json = rule.toJson();
    EXPECT_EQ(json.value(QStringLiteral("kind")).toString(), QStringLiteral("directoryPath"));
    EXPECT_EQ(json.value(QStringLiteral("category")).toString(), QStringLiteral("clientData"));
    // An unset area leaves the key out altogether instead of writing null.
    EXPECT_FALSE(json.contains(QStringLiteral("legacyArea")));
    EXPECT_EQ(ProtectionRule::fromJson(JsonReader(json)), rule);

    const QJsonObject builtIn = builtInProtectionRules()[0].toJson();
    EXPECT_EQ(builtIn.value(QStringLiteral("legacyArea")).toString(), QStringLiteral("htaccess"));
    EXPECT_EQ(ProtectionRule::fromJson(JsonReader(builtIn)), builtInProtectionRules()[0]);

    // Each of these keys is required: removing any one must throw, with no default filled in.
    // legacyArea is missing from the list because it is optional.
    for (const char* key : {"id", "name", "category", "kind", "pattern", "isEnabled"}) {
        QJsonObject incomplete = json;
        incomplete.remove(QString::fromUtf8(key));
        EXPECT_THROW(ProtectionRule::fromJson(JsonReader(incomplete)), JsonDecodingError) << key;
    }
    QJsonObject unknownKind = json;
    unknownKind.insert(QStringLiteral("kind"), QStringLiteral("glob"));
    EXPECT_THROW(ProtectionRule::fromJson(JsonReader(unknownKind)), JsonDecodingError);
    QJsonObject unknownArea = json;
    // Optional does not mean lenient: when the key is present, its value has to be a known area.
    unknownArea.insert(QStringLiteral("legacyArea"), QStringLiteral("cache"));
    EXPECT_THROW(ProtectionRule::fromJson(JsonReader(unknownArea)), JsonDecodingError);
}

TEST(ProtectionRuleTest, ChoosesTheIconByIdentityAreaCategoryAndKind) {
    // Returns only the icon name, so each line below reads as a table row. The rows are arranged
    // to show which property wins when several could decide.
    auto rule = [](const char* id, ProtectionCategory category, K kind,
                   std::optional<ProtectedArea> area = std::nullopt) {
        auto r = protectionRule(QString::fromUtf8(id), kind, QStringLiteral("x"), true, category);
        r.legacyArea = area;
        return r.symbolName();
    };
    using C = ProtectionCategory;
    // The id decides first. The same category and kind under the id a give key instead, further
    // down.
    EXPECT_EQ(rule("builtin.htaccess", C::security, K::fileName), QStringLiteral("lock.doc"));
    EXPECT_EQ(rule("builtin.logs", C::activity, K::fileExtension),
              QStringLiteral("doc.text.magnifyingglass"));
    // The area outranks the category: security alone would give key, but vendor gives shippingbox.
    EXPECT_EQ(rule("legacy", C::security, K::fileName, ProtectedArea::vendor),
              QStringLiteral("shippingbox"));
    EXPECT_EQ(rule("a", C::security, K::fileName), QStringLiteral("key"));
    EXPECT_EQ(rule("a", C::archives, K::fileName), QStringLiteral("archivebox"));
    // In these last rows the icon follows the kind: doc for a file name, doc.on.doc for an
    // extension, folder for a directory name.
    EXPECT_EQ(rule("a", C::siteData, K::fileName), QStringLiteral("doc"));
    EXPECT_EQ(rule("a", C::activity, K::fileExtension), QStringLiteral("doc.on.doc"));
    EXPECT_EQ(rule("a", C::clientData, K::directoryName), QStringLiteral("folder"));
}

} // namespace
} // namespace vistrel
