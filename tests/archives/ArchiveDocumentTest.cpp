/*
 * Checks the plain JSON form of an archive: what the writer puts out, what the reader accepts, and
 * under which error name it refuses the rest. Most reader tests start from sampleDocument, change
 * one member through the with... helpers, turn the object into bytes and pass them to decodeCase,
 * which gives the error's name or nothing. Other tests feed raw, cut or altered bytes to the same
 * reader, and the last two cover archive equivalence and control characters. The helpers work on
 * copies, so one sample serves many cases.
 */
#include "archives/ArchiveDocument.h"

#include "archives/ArchiveTestSupport.h"
#include "archives/ConfigurationArchiveError.h"
#include "core/Unicode.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::documentBytes;
using testing::sampleArchive;
using testing::sampleDocument;
using testing::thrownCase;

// Nothing means that the bytes were accepted. The decoded archive itself is dropped, so a test
// that cares about its content calls decodeArchiveDocument directly.
std::optional<QString> decodeCase(const QByteArray& bytes) {
    return thrownCase([&] { decodeArchiveDocument(bytes); });
}

// Gives a copy, as Qt's JSON classes are values. Changing it leaves the document as it was until
// withProfile puts it back.
QJsonObject firstProfile(const QJsonObject& document) {
    return document.value(QStringLiteral("profiles")).toArray().at(0).toObject();
}

// The array taken from the document is a copy too, so it has to be inserted again after the
// replacement. The document must already hold a profile, since replace needs an existing index 0.
QJsonObject withProfile(QJsonObject document, const QJsonObject& profile) {
    QJsonArray profiles = document.value(QStringLiteral("profiles")).toArray();
    profiles.replace(0, profile);
    document.insert(QStringLiteral("profiles"), profiles);
    return document;
}

// An undefined value stands for "leave this key out", which differs from a JSON null: null is
// written to the document, undefined removes the member.
QJsonObject withProfileMember(const QJsonObject& document, const QString& key,
                              const QJsonValue& value) {
    QJsonObject profile = firstProfile(document);
    if (value.isUndefined())
        profile.remove(key);
    else
        profile.insert(key, value);
    return withProfile(document, profile);
}

// Follows the same convention as withProfileMember: undefined removes the key, and the changed
// settings object is inserted again because the one edited is a copy.
QJsonObject withSettingsMember(QJsonObject document, const QString& key, const QJsonValue& value) {
    QJsonObject settings = document.value(QStringLiteral("settings")).toObject();
    if (value.isUndefined())
        settings.remove(key);
    else
        settings.insert(key, value);
    document.insert(QStringLiteral("settings"), settings);
    return document;
}

// Needs no branch for undefined: QJsonObject::insert removes the key when it is given an undefined
// value. That is how the "missing" cases for top-level members work.
QJsonObject withMember(QJsonObject document, const QString& key, const QJsonValue& value) {
    document.insert(key, value);
    return document;
}

// Gives rules numbered by position, so that custom ids are unique within the array. The count
// includes the built-in rules when they are asked for, but it never shortens them: with a count
// below their number, all of them are still returned.
QJsonArray rules(int count, bool withBuiltIns) {
    QJsonArray array;
    if (withBuiltIns)
        for (const ProtectionRule& rule : builtInProtectionRules())
            array.append(ArchiveProtectionRule::fromProtectionRule(rule).toJson());
    // Starts where the built-in rules end. For 500 rules with b built-ins, it adds 500 - b custom
    // ones, with ids from custom.b to custom.499.
    for (int i = array.size(); i < count; ++i)
        array.append(ArchiveProtectionRule{
            QStringLiteral("custom.%1").arg(i), QStringLiteral("Règle %1").arg(i),
            ProtectionCategory::siteData, ProtectionRuleKind::fileName,
            QStringLiteral("fichier-%1.txt").arg(i), true}
                         .toJson());
    return array;
}

// The copies are identical down to their members. A limit test built on them therefore also relies
// on the reader taking equal profiles side by side, as the case with 100 profiles expects.
QJsonArray copies(const QJsonValue& value, int count) {
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(value);
    return array;
}

// The second profile sets the members that the first leaves at values the writer omits, so both
// the written and the omitted form go through the round trip.
TEST(ArchiveDocumentTest, ArchivesRoundTripAndEveryOmittedMemberReadsBackTheSame) {
    ConfigurationArchive archive = sampleArchive();
    ArchiveProfile local = archive.profiles.front();
    local.connectionProtocol = RemoteProtocol::local;
    // An empty list is a choice of its own and must not come back as the preset list.
    local.exclusionRules.clear();
    local.showsExcludedItems = true;
    local.showsRemoteExcludedItems = true;
    local.combinedTransferEnabled.reset();
    local.confirmAutoTransfer = true;
    archive.profiles.push_back(local);
    // Needed because of the local profile added above: the reader refuses that protocol in version
    // 1.
    archive.schemaVersion = 2;
    EXPECT_EQ(decodeArchiveDocument(encodeArchiveDocument(archive)), archive);

    // Equality after a round trip cannot show which members were left out, so the written JSON is
    // looked at as well. Note that confirmAutoTransfer is written even when false, whereas
    // showsExcludedItems is omitted here.
    const QJsonObject written = firstProfile(sampleDocument());
    EXPECT_FALSE(written.contains(QStringLiteral("exclusionRules")))
        << "the preset list is left out";
    EXPECT_FALSE(written.contains(QStringLiteral("showsExcludedItems")));
    EXPECT_EQ(written.value(QStringLiteral("confirmAutoTransfer")), QJsonValue(false));
    const QJsonObject second = QJsonDocument::fromJson(encodeArchiveDocument(archive))
                                   .object()
                                   .value(QStringLiteral("profiles"))
                                   .toArray()
                                   .at(1)
                                   .toObject();
    // Absence already stands for the preset list, so "no exclusions" can only be told apart by an
    // empty array in the document.
    EXPECT_EQ(second.value(QStringLiteral("exclusionRules")), QJsonValue(QJsonArray()))
        << "an empty list is written";
}

// Works on the raw bytes, since parsing them would hide indentation, escapes and key order.
TEST(ArchiveDocumentTest, TheWriterIndentsSortsKeysAndLeavesSlashesPlain) {
    const QByteArray bytes = encodeArchiveDocument(sampleArchive());
    EXPECT_TRUE(bytes.contains("\n    \"createdAt\": \"2025-03-03T14:05:09Z\",\n"));
    EXPECT_TRUE(bytes.contains("\"remoteRoot\": \"/var/www/html\""));
    // The C++ literal is a backslash followed by a slash, the escaped form that JSON allows but
    // this writer must not use.
    EXPECT_FALSE(bytes.contains("\\/"));
    // Each key is found by its first occurrence in the whole text, and neighbours are compared in
    // pairs. A new key belongs at its alphabetical place in this list.
    const QList<const char*> order{
        "\"connectionProtocol\"", "\"host\"",       "\"name\"",    "\"port\"",
        "\"protectionRules\"",    "\"remoteRoot\"", "\"username\""};
    for (qsizetype i = 1; i < order.size(); ++i)
        EXPECT_LT(bytes.indexOf(order.at(i - 1)), bytes.indexOf(order.at(i))) << order.at(i);
}

// The document is a function, so its bytes are made only when the case runs. The name is what a
// failure prints, as the cases share one assertion.
struct ReaderCase {
    const char* name;
    std::function<QByteArray()> document;
    std::optional<QString> expected; // nothing: accepted
};

TEST(ArchiveDocumentTest, TheReaderAcceptsAndRefusesAsTheFormatSays) {
    const QJsonObject base = sampleDocument();
    // The inner lambda holds the object by value: it is called long after the parameter of the
    // outer one is gone.
    const auto doc = [](QJsonObject object) { return [object] { return documentBytes(object); }; };
    // These builders take base by reference, which is fine because they read it at once, while the
    // table is being filled. Only the finished object is kept, through doc.
    const auto with = [&](const char* key, QJsonValue value) {
        return doc(withMember(base, QString::fromLatin1(key), value));
    };
    const auto profile = [&](const char* key, QJsonValue value) {
        return doc(withProfileMember(base, QString::fromLatin1(key), value));
    };
    const auto settings = [&](const char* key, QJsonValue value) {
        return doc(withSettingsMember(base, QString::fromLatin1(key), value));
    };
    // Repeats the sample's first profile, so the count is the only thing that differs from an
    // accepted document.
    const auto profiles = [&](int count) {
        return doc(withMember(base, QStringLiteral("profiles"), copies(firstProfile(base), count)));
    };
    // Wraps the name in an optional so that a refusal and std::nullopt, meaning acceptance, fit
    // the same column.
    const auto invalid = [](const char* name) {
        return std::optional<QString>(QString::fromLatin1(name));
    };
    const QJsonValue undefined(QJsonValue::Undefined);
    // Changes only the protocol and keeps the sample's version. It is used twice: as it stands it
    // must be refused, and with schemaVersion 2 accepted.
    QJsonObject withLocal =
        withProfileMember(base, QStringLiteral("connectionProtocol"), QStringLiteral("local"));
    // A template that is complete apart from one unknown key, so the refusal can be put down to
    // that key.
    QJsonObject template0 = base.value(QStringLiteral("ruleTemplates")).toArray().at(0).toObject();
    template0.insert(QStringLiteral("colour"), 1);

    // Limits come in pairs around the edge: 100 and 101 profiles, 500 and 501 rules, 200 and 201
    // letters, ports 65535 and 65536. The error name tells the kind of fault: version 3 is a whole
    // number that is not supported, whereas 2.5 is no version at all and so invalidFormat;
    // likewise port 0 is an invalid profile but port 21.5 an invalid format. Although 500 rules
    // including the built-ins pass, 499 custom ones without them already exceed the limit. A new
    // case should change one thing only, or the expected name may come from another check.
    const std::vector<ReaderCase> cases{
        {"the sample", doc(base), std::nullopt},
        {"not JSON", [] { return QByteArray("{\"format\":"); }, invalid("invalidFormat")},
        {"an array", [] { return QByteArray("[]"); }, invalid("invalidFormat")},
        {"empty", [] { return QByteArray(); }, invalid("invalidFormat")},
        {"version as text", with("schemaVersion", QStringLiteral("1")), invalid("invalidFormat")},
        {"version 2.0", with("schemaVersion", 2.0), std::nullopt},
        {"version 2.5", with("schemaVersion", 2.5), invalid("invalidFormat")},
        {"version 3", with("schemaVersion", 3), invalid("unsupportedVersion")},
        {"version missing", with("schemaVersion", undefined), invalid("invalidFormat")},
        {"extra top-level key", with("comment", QStringLiteral("x")), invalid("invalidFormat")},
        {"other format", with("format", QStringLiteral("Other")), invalid("invalidFormat")},
        {"local in version 1", doc(withLocal), invalid("invalidFormat")},
        {"local in version 2", doc(withMember(withLocal, QStringLiteral("schemaVersion"), 2)),
         std::nullopt},
        {"100 profiles", profiles(100), std::nullopt},
        {"101 profiles", profiles(101), invalid("profileLimit")},
        {"profiles not objects", with("profiles", QJsonArray{1}), invalid("invalidFormat")},
        {"settings missing", with("settings", undefined), invalid("invalidFormat")},
        {"date with fraction", with("createdAt", QStringLiteral("2025-03-03T14:05:09.5Z")),
         invalid("invalidFormat")},
        {"unknown profile key", profile("colour", 1), invalid("invalidFormat")},
        {"older key tolerated", profile("excludesRemoteItems", true), std::nullopt},
        {"no protection rules", profile("protectionRules", undefined),
         invalid("invalidProtection")},
        {"500 rules", profile("protectionRules", rules(500, true)), std::nullopt},
        {"501 rules", profile("protectionRules", rules(501, true)), invalid("ruleLimit")},
        {"499 rules without built-ins", profile("protectionRules", rules(499, false)),
         invalid("ruleLimit")},
        {"unknown rule key",
         profile("protectionRules",
                 QJsonArray{withMember(rules(1, false).at(0).toObject(), QStringLiteral("x"), 1)}),
         invalid("invalidFormat")},
        {"altered built-in",
         profile("protectionRules",
                 QJsonArray{withMember(rules(2, true).at(1).toObject(), QStringLiteral("pattern"),
                                       QStringLiteral("txt"))}),
         invalid("invalidProtection")},
        {"exclusions not objects", profile("exclusionRules", QJsonArray{1}),
         invalid("invalidProfile")},
        {"unknown exclusion key",
         profile("exclusionRules",
                 QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("custom.a")},
                                        {QStringLiteral("kind"), QStringLiteral("fileName")},
                                        {QStringLiteral("pattern"), QStringLiteral("a")},
                                        {QStringLiteral("isEnabled"), true},
                                        {QStringLiteral("x"), 1}}}),
         invalid("invalidFormat")},
        {"200 accented letters", profile("name", QString(200, u'é')), std::nullopt},
        {"201 letters", profile("name", QString(201, u'a')), invalid("invalidProfile")},
        {"blank name", profile("name", QStringLiteral("   ")), invalid("invalidProfile")},
        {"NUL in a name", profile("name", QString(QStringLiteral("a") + QChar(0) + u'b')),
         invalid("invalidProfile")},
        {"U+202E in a name", profile("name", QStringLiteral("a\u202Eb")),
         invalid("invalidProfile")},
        {"tab in a host", profile("host", QStringLiteral("a\tb")), invalid("invalidProfile")},
        // What the profile editor refuses to store, an archive may not bring.
        {"space in a host", profile("host", QStringLiteral("ftp example.com")),
         invalid("invalidProfile")},
        {"user in a host", profile("host", QStringLiteral("a@host")), invalid("invalidProfile")},
        {"URL as a host", profile("host", QStringLiteral("ftp://a@host")),
         invalid("invalidProfile")},
        {"zero-width space in a host", profile("host", QStringLiteral("ho\u200Bst")),
         invalid("invalidProfile")},
        {"host with spaces around", profile("host", QStringLiteral(" ftp.example.com ")),
         std::nullopt},
        {"no host", profile("host", QString()), std::nullopt},
        {"root with a dot part", profile("remoteRoot", QStringLiteral("/www/.")),
         invalid("invalidProfile")},
        {"escape in a root", profile("remoteRoot", QStringLiteral("/www\x1b[2J")),
         invalid("invalidProfile")},
        {"empty root", profile("remoteRoot", QString()), std::nullopt},
        {"doubled slash", profile("remoteRoot", QStringLiteral("/a//b")), std::nullopt},
        {"root without slash", profile("remoteRoot", QStringLiteral("www")),
         invalid("invalidProfile")},
        {"root climbing out", profile("remoteRoot", QStringLiteral("/a/../../etc")),
         invalid("invalidProfile")},
        {"port 0", profile("port", 0), invalid("invalidProfile")},
        {"port 1", profile("port", 1), std::nullopt},
        {"port 65535", profile("port", 65535), std::nullopt},
        {"port 65536", profile("port", 65536), invalid("invalidProfile")},
        {"port 21.5", profile("port", 21.5), invalid("invalidFormat")},
        {"unknown protocol", profile("connectionProtocol", QStringLiteral("webdav")),
         invalid("invalidFormat")},
        {"extraLarge text", settings("textSizeRawValue", QStringLiteral("extraLarge")),
         std::nullopt},
        {"unknown text size", settings("textSizeRawValue", QStringLiteral("huge")),
         invalid("invalidSettings")},
        {"no appearance", settings("appearanceRawValue", undefined), std::nullopt},
        {"unknown language", settings("languageRawValue", QStringLiteral("german")),
         invalid("invalidSettings")},
        {"manual settings null", settings("archivedManualTransferSettings", QJsonValue()),
         std::nullopt},
        {"manual settings a number", settings("archivedManualTransferSettings", 3),
         invalid("invalidSettings")},
        {"unknown manual key",
         settings("archivedManualTransferSettings", QJsonObject{{QStringLiteral("x"), 1}}),
         invalid("invalidFormat")},
        {"unknown settings key", settings("theme", 1), invalid("invalidFormat")},
        {"shortcut with one modifier",
         settings("shortcutConfiguration", QJsonObject{{QStringLiteral("isEnabled"), true},
                                                       {QStringLiteral("key"), QStringLiteral("U")},
                                                       {QStringLiteral("modifiers"), 1}}),
         invalid("invalidSettings")},
        {"shortcut with an unknown modifier bit",
         settings("shortcutConfiguration", QJsonObject{{QStringLiteral("isEnabled"), false},
                                                       {QStringLiteral("key"), QStringLiteral("U")},
                                                       {QStringLiteral("modifiers"), 16 | 5}}),
         invalid("invalidSettings")},
        {"templates not an array", with("ruleTemplates", 1), invalid("invalidProtection")},
        {"unknown template key", with("ruleTemplates", QJsonArray{template0}),
         invalid("invalidFormat")},
    };
    // Streaming the name is what identifies the row when a case fails. EXPECT rather than ASSERT
    // lets the remaining cases run.
    for (const ReaderCase& readerCase : cases)
        EXPECT_EQ(decodeCase(readerCase.document()), readerCase.expected) << readerCase.name;
}

// Each input here could stop a reader that does its checks in the wrong order or without a bound.
// All must end in a named error.
TEST(ArchiveDocumentTest, HostileDocumentsEndInAnArchiveError) {
    // Brackets that balance, but 100,000 levels deep: a reader that recursed without a limit could
    // exhaust the stack.
    EXPECT_EQ(decodeCase(QByteArray(100'000, '[') + QByteArray(100'000, ']')),
              QStringLiteral("invalidFormat"));
    // Profiles and settings have the wrong types as well, yet the version must be the error
    // reported. The reader thus has to judge the version before it looks at members whose shape a
    // newer format may have changed.
    QJsonObject garbage = sampleDocument();
    garbage.insert(QStringLiteral("schemaVersion"), 3);
    garbage.insert(QStringLiteral("profiles"), QStringLiteral("none"));
    garbage.insert(QStringLiteral("settings"), 7);
    EXPECT_EQ(decodeCase(documentBytes(garbage)), QStringLiteral("unsupportedVersion"));
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is not a continuation byte. The reader must
    // refuse the text instead of putting a replacement character into the name.
    QByteArray invalidUtf8 = documentBytes(sampleDocument());
    invalidUtf8.replace("Site vitrine", "Site \xC3\x28vitrine");
    EXPECT_EQ(decodeCase(invalidUtf8), QStringLiteral("invalidFormat"));
    // One byte more than 10 MiB (10 × 1024 × 1024 = 10,485,760). The blanks are not a document
    // either, so getting tooLarge shows that the size is checked before parsing.
    EXPECT_EQ(decodeCase(QByteArray(10'485'761, ' ')), QStringLiteral("tooLarge"));
}

// Nothing is compared in the loops: the point is that each call returns, whatever the bytes,
// without a crash or a hang.
TEST(ArchiveDocumentTest, EveryFlipAndCutOfADocumentGivesAnErrorOrAValidArchive) {
    // Caps the work, as the loops decode once per cut and three times per byte: with 1024 bytes,
    // 1025 cuts and 3072 flips. The assertion below keeps a shrinking sample from quietly emptying
    // the test.
    const QByteArray bytes = documentBytes(sampleDocument()).left(1024);
    ASSERT_GE(bytes.size(), 1000);
    for (qsizetype length = 0; length <= bytes.size(); ++length)
        (void)decodeCase(bytes.first(length));
    for (qsizetype offset = 0; offset < bytes.size(); ++offset) {
        // The masks change the lowest bit, the highest bit and all eight. A quote, 0x22, becomes
        // 0x23, then 0xA2, which is no longer ASCII, then 0xDD.
        for (const char mask : {'\x01', '\x80', '\xFF'}) {
            QByteArray flipped = bytes;
            flipped[offset] = static_cast<char>(flipped[offset] ^ mask);
            (void)decodeCase(flipped);
        }
    }
}

// isEquivalent is looser than ==: two archives that would give the same configuration count as
// equal even when their dates differ or one spells out a default.
TEST(ArchiveDocumentTest, EquivalenceIgnoresDatesAndAbsentDefaultsButNotOrder) {
    const ConfigurationArchive archive = sampleArchive();
    ConfigurationArchive later = archive;
    // Both kinds of date are moved, the archive's by an hour and a template's by less than a
    // second.
    later.createdAt = archive.createdAt.addingSeconds(3600);
    (*later.ruleTemplates)[0].modifiedAt = archive.createdAt.addingSeconds(0.75);
    later.settings.textSizeRawValue = QStringLiteral("extraLarge");
    EXPECT_TRUE(archive.isEquivalent(later));
    EXPECT_FALSE(archive == later);

    // One side names the defaults and the other leaves them out. This covers standard text size,
    // system appearance, and an empty template list against none at all.
    ConfigurationArchive defaults = archive;
    defaults.settings.textSizeRawValue = QStringLiteral("standard");
    defaults.settings.appearanceRawValue = QStringLiteral("system");
    ConfigurationArchive absent = defaults;
    absent.settings.textSizeRawValue.reset();
    absent.settings.appearanceRawValue.reset();
    absent.ruleTemplates.reset();
    defaults.ruleTemplates = std::vector<RuleTemplate>{};
    EXPECT_TRUE(defaults.isEquivalent(absent));

    // The two profiles need different names. With equal ones the swap would change nothing and the
    // order could not be seen.
    ConfigurationArchive reordered = archive;
    reordered.profiles.push_back(archive.profiles.front());
    reordered.profiles.front().name = QStringLiteral("Autre");
    ConfigurationArchive swapped = reordered;
    std::swap(swapped.profiles[0], swapped.profiles[1]);
    EXPECT_FALSE(reordered.isEquivalent(swapped));
}

// Cc holds characters such as tab and newline, Cf invisible format characters such as the
// zero-width joiner U+200D. The reader cases for U+202E and U+200B concern Cf characters as well.
TEST(ArchiveDocumentTest, ControlCharactersAreThoseOfCategoriesCcAndCf) {
    EXPECT_TRUE(unicode::containsControlCharacters(QStringLiteral("a\tb")));
    EXPECT_TRUE(unicode::containsControlCharacters(QStringLiteral("a\nb")));
    EXPECT_TRUE(unicode::containsControlCharacters(QStringLiteral("a\u200Db")));
    EXPECT_FALSE(unicode::containsControlCharacters(QStringLiteral("éàü")));
    // This character lies beyond U+FFFF, so a QString stores it as two surrogates. Neither half
    // may be taken for a control character.
    EXPECT_FALSE(unicode::containsControlCharacters(QStringLiteral("\U0001F600")));
    EXPECT_FALSE(unicode::containsControlCharacters(QString()));
}

} // namespace
} // namespace vistrel
