/*
 * Covers a sync profile from decoding to use: defaults for absent keys, rejection of malformed
 * ones, the round trip through JSON, equality, and the paths, keys and completeness derived from
 * its fields. Decoding is lenient about what is missing but strict about what is present, and the
 * tests keep those two cases apart. The tests of derived values assign fields directly and ask
 * again after the change, so results must follow the current fields and not those at construction.
 */
#include "model/SyncProfile.h"

#include "core/Uuid.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

SyncProfile decode(const char* json) {
    return SyncProfile::fromJson(
        JsonReader::parseObject(QByteArray(json), QStringLiteral("profile")));
}

TEST(SyncProfileTest, AnEmptyObjectDecodesToTheDocumentedDefaults) {
    const SyncProfile profile = decode("{}");
    EXPECT_FALSE(profile.id.isNull());
    EXPECT_NE(decode("{}").id, profile.id); // a fresh id every time
    EXPECT_EQ(profile.name, QStringLiteral("Profil principal"));
    EXPECT_EQ(profile.connectionProtocol, RemoteProtocol::sftp);
    EXPECT_EQ(profile.port, 22);
    EXPECT_EQ(profile.remoteRoot, QStringLiteral("/"));
    EXPECT_TRUE(profile.rememberPassword);
    EXPECT_FALSE(profile.persistProtectionChoices);
    EXPECT_TRUE(profile.confirmAutoTransfer && profile.confirmManualUpload &&
                profile.confirmManualDownload);
    EXPECT_EQ(profile.exclusionRules, allSuggestedExclusionRules());
    // Without stored rules the profile gets what the legacy migration yields when no area is
    // unlocked.
    EXPECT_EQ(profile.protectionRules, migrateLegacyProtectionAreas({}));
    // Stays unset instead of becoming false, so "never chosen" can be told from "switched off".
    EXPECT_EQ(profile.combinedTransferEnabled, std::nullopt);
    EXPECT_EQ(profile.autoRemoteConflictPolicy, AutoRemoteConflictPolicy::local);
}

TEST(SyncProfileTest, ThePortOfAnAbsentKeyFollowsTheProtocol) {
    struct Case {
        const char* json;
        std::optional<qint64> port; // none: decoding fails
    };
    // The default port depends on the decoded protocol, so the protocol has to be known before the
    // port is filled in. A null protocol falls back to sftp and hence 22, while an explicit 2121
    // beats the 21 of ftp. Text such as "22" and fractions such as 21.5 are refused, not
    // converted.
    const Case cases[] = {
        {R"({"connectionProtocol":"ftpsImplicit"})", 990},
        {R"({"connectionProtocol":"ftp"})", 21},
        {R"({"connectionProtocol":"ftpPlain"})", 21},
        {R"({"connectionProtocol":"local"})", 22},
        {R"({"connectionProtocol":null})", 22},
        {R"({"connectionProtocol":"ftp","port":2121})", 2121},
        {R"({"connectionProtocol":"SFTP"})", std::nullopt},
        {R"({"port":"22"})", std::nullopt},
        {R"({"port":21.5})", std::nullopt},
    };
    for (const auto& c : cases) {
        if (c.port) {
            EXPECT_EQ(decode(c.json).port, *c.port) << c.json;
        } else {
            EXPECT_THROW(decode(c.json), JsonDecodingError) << c.json;
        }
    }
}

TEST(SyncProfileTest, MalformedPresentKeysFailTheWholeProfile) {
    // One bad value rejects the whole profile; it does not fall back to the default an absent key
    // would get. A known area next to an unknown one does not help either: "vendor" is valid,
    // "cache" is what fails.
    for (const char* json : {
             R"({"id":"not-a-uuid"})",
             R"({"sourceBookmark":"%%%"})",
             R"({"rememberPassword":1})",
             R"({"persistentUnlockedAreas":["vendor","cache"]})",
             R"({"autoRemoteConflictPolicy":"both"})",
             R"({"targetVolume":{"uuid":"X"}})",
             R"({"protectionRules":[{"id":"x"}]})",
         })
        EXPECT_THROW(decode(json), JsonDecodingError) << json;
    // Keys and types are fine here, so JSON reading succeeds and the rule checks throw their own
    // error type instead.
    EXPECT_THROW(decode(R"({"protectionRules":[{"id":"c","name":"C","category":"security",
                         "kind":"fileName","pattern":"*.php","isEnabled":true}]})"),
                 ProtectionRuleError);
    // Both rules carry the id "a". Ids must be unique within the list even when the patterns
    // differ.
    EXPECT_THROW(
        decode(R"({"exclusionRules":[{"id":"a","kind":"fileName","pattern":"x","isEnabled":true},
                         {"id":"a","kind":"fileName","pattern":"y","isEnabled":true}]})"),
        ExclusionRuleError);
}

TEST(SyncProfileTest, ProtectionRulesComeFromTheStoredListOrFromTheLegacyAreas) {
    // A stored empty list gives the built-in rules, whereas an absent key takes the route through
    // the legacy areas.
    EXPECT_EQ(decode(R"({"protectionRules":[]})").protectionRules, builtInProtectionRules());
    // Unlocked areas count only when the profile remembered its choices.
    const auto forgotten =
        decode(R"({"persistProtectionChoices":false,"persistentUnlockedAreas":["vendor"]})");
    EXPECT_EQ(forgotten.protectionRules, migrateLegacyProtectionAreas({}));
    // The areas are still kept as read, even though they had no effect on the rules.
    EXPECT_EQ(forgotten.persistentUnlockedAreas, std::set<ProtectedArea>{ProtectedArea::vendor});
    const auto remembered =
        decode(R"({"persistProtectionChoices":true,"persistentUnlockedAreas":["vendor"]})");
    EXPECT_EQ(remembered.protectionRules, migrateLegacyProtectionAreas({ProtectedArea::vendor}));
}

TEST(SyncProfileTest, EncodingOmitsAbsentOptionalsAndDecodesBackEqual) {
    SyncProfile profile(QUuid::createUuid(), QStringLiteral("Site"));
    const QJsonObject json = profile.toJson();
    // Absent optionals must leave no key at all, not a null.
    for (const char* key : {"sourceBookmark", "pinnedHostKeyFingerprint", "targetBookmark",
                            "targetVolume", "combinedTransferEnabled"})
        EXPECT_FALSE(json.contains(QString::fromUtf8(key))) << key;
    EXPECT_EQ(json.value(QStringLiteral("id")).toString(), uuidText(profile.id, UuidCase::upper));
    EXPECT_EQ(SyncProfile::fromJson(JsonReader(json)), profile);

    profile.connectionProtocol = RemoteProtocol::local;
    // The explicit length fixes the three bytes, and 0xff is not valid UTF-8, so the bookmark
    // survives only if it is encoded as binary data and not stored as text.
    profile.sourceBookmark = QByteArray("\x01\x02\xff", 3);
    profile.targetBookmark = QByteArray("target");
    // The middle member is left unset so that a nested absent value takes part in the round trip.
    profile.targetVolume = LocalVolumeIdentity{QStringLiteral("1234-ABCD"), std::nullopt, true};
    profile.pinnedHostKeyFingerprint = QStringLiteral("SHA256:abc");
    profile.combinedTransferEnabled = false;
    profile.persistentUnlockedAreas = {ProtectedArea::uploads, ProtectedArea::sessions};
    // Appended behind the default rules and disabled, as is the first exclusion rule below:
    // switched-off rules must be saved too, not dropped or turned on again.
    profile.protectionRules.push_back({QStringLiteral("c1"), QStringLiteral("Env"),
                                       ProtectionCategory::security, ProtectionRuleKind::fileName,
                                       QStringLiteral(".env"), false, std::nullopt});
    profile.exclusionRules[0].isEnabled = false;
    const QByteArray bytes = QJsonDocument(profile.toJson()).toJson();
    const SyncProfile decoded =
        SyncProfile::fromJson(JsonReader::parseObject(bytes, QStringLiteral("p")));
    EXPECT_EQ(decoded, profile);
    // Checked separately, so it holds whether or not the profile's own equality looks at the
    // volume.
    EXPECT_EQ(decoded.targetVolume, profile.targetVolume);
}

// An empty pin pins nothing: the key is offered for approval again instead of being compared
// with nothing and blamed as changed.
TEST(SyncProfileTest, AnEmptyPinnedKeyIsNoPin) {
    for (const char* json :
         {R"({"pinnedHostKeyFingerprint":""})", R"({"pinnedHostKeyFingerprint":"  "})"}) {
        const SyncProfile profile = decode(json);
        EXPECT_EQ(profile.pinnedHostKeyFingerprint, std::nullopt) << json;
        EXPECT_EQ(profile.hostKeyPin(), std::nullopt) << json;
    }
    // Assigning the field bypasses decoding, so hostKeyPin() has to discard an empty pin itself.
    // Code that compares keys should ask it and not read the field.
    SyncProfile edited(QUuid::createUuid(), QStringLiteral("Site"));
    edited.pinnedHostKeyFingerprint = QString();
    EXPECT_EQ(edited.hostKeyPin(), std::nullopt);
    edited.pinnedHostKeyFingerprint = QStringLiteral("SHA256:abc");
    EXPECT_EQ(edited.hostKeyPin(), QStringLiteral("SHA256:abc"));
}

TEST(SyncProfileTest, EqualityComparesTextsByCanonicalEquivalence) {
    SyncProfile a(QUuid::createUuid(), QStringLiteral("caf\u00e9"));
    SyncProfile b = a;
    b.name = QStringLiteral("cafe\u0301");
    EXPECT_EQ(a, b);
    b.host = QStringLiteral("Srv1");
    a.host = QStringLiteral("srv1");
    EXPECT_FALSE(a == b);
    // Hosts that differ only in case make unequal profiles and separate credential keys, but one
    // manifest key, because that key lowercases the host.
    EXPECT_NE(a.credentialKey(), b.credentialKey());
    EXPECT_EQ(a.manifestKey(), b.manifestKey());
}

TEST(SyncProfileTest, DerivesRootsPathsAndKeys) {
    SyncProfile profile(QUuid::createUuid(), QStringLiteral("P"));
    // Blank text and any run of slashes all mean the top directory, so the result is never empty.
    for (const char* root : {"", "   ", "/", "//", "///"}) {
        profile.remoteRoot = QString::fromUtf8(root);
        EXPECT_EQ(profile.normalizedRemoteRoot(), QStringLiteral("/")) << root;
    }
    // A missing leading slash is added and the trailing one removed; in the next case surrounding
    // spaces go as well.
    profile.remoteRoot = QStringLiteral("public_html/");
    EXPECT_EQ(profile.normalizedRemoteRoot(), QStringLiteral("/public_html"));
    profile.remoteRoot = QStringLiteral("  /site/web/ ");
    EXPECT_EQ(profile.normalizedRemoteRoot(), QStringLiteral("/site/web"));

    profile.remoteRoot = QStringLiteral("/");
    // Joining drops the leading slash of the path, so "/" with "/a/b.txt" does not give
    // "//a/b.txt". An empty path leaves the root plus a slash: "/site" becomes "/site/", while "/"
    // stays "/".
    EXPECT_EQ(profile.remotePath(QStringLiteral("/a/b.txt")), QStringLiteral("/a/b.txt"));
    EXPECT_EQ(profile.remotePath(QString()), QStringLiteral("/"));
    profile.remoteRoot = QStringLiteral("/site");
    EXPECT_EQ(profile.remotePath(QStringLiteral("/a/b.txt")), QStringLiteral("/site/a/b.txt"));
    EXPECT_EQ(profile.remotePath(QString()), QStringLiteral("/site/"));

    profile.connectionProtocol = RemoteProtocol::ftp;
    profile.username = QStringLiteral("web");
    profile.host = QStringLiteral("srv1");
    profile.port = 21;
    // Only the ftp key has a prefix here; the sftp key below starts directly with the user name.
    EXPECT_EQ(profile.credentialKey(), QStringLiteral("ftp-tls:web@srv1:21"));
    profile.connectionProtocol = RemoteProtocol::sftp;
    profile.port = 22;
    EXPECT_EQ(profile.credentialKey(), QStringLiteral("web@srv1:22"));

    profile.username = QStringLiteral("Web");
    profile.host = QStringLiteral("Srv1");
    profile.remoteRoot = QStringLiteral("site/");
    profile.sourcePath = QStringLiteral("/Users/a/src");
    // The host is lowercased and the root normalized, but the user name keeps its case, since
    // "Web" and "web" may be different accounts.
    EXPECT_EQ(profile.manifestKey(), QStringLiteral("sftp|srv1|22|Web|/site|/Users/a/src"));
    profile.connectionProtocol = RemoteProtocol::local;
    profile.targetPath = QStringLiteral("/media/nas/site");
    // For a local target the host, port, user and remote root are still set but do not enter the
    // key; the target path replaces them.
    EXPECT_EQ(profile.manifestKey(), QStringLiteral("local|/media/nas/site|/Users/a/src"));
}

TEST(SyncProfileTest, AConnectionIsCompleteWithHostUserAndAValidPort) {
    SyncProfile profile(QUuid::createUuid(), QStringLiteral("P"));
    profile.host = QStringLiteral("srv");
    profile.username = QStringLiteral("web");
    struct Case {
        qint64 port;
        bool complete;
    };
    // Checks both ends of the valid port range, 1 to 65535, and the first value outside each.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{65535, true}, Case{65536, false}}) {
        profile.port = c.port;
        EXPECT_EQ(profile.isConnectionComplete(), c.complete) << c.port;
    }
    // Restores a valid port so that only the blank host can make the next check fail.
    profile.port = 22;
    profile.host = QStringLiteral("  \t");
    EXPECT_FALSE(profile.isConnectionComplete());
    // A local profile is judged by its target instead. It is incomplete until a bookmark is set,
    // which then suffices even though the host is still blank.
    profile.connectionProtocol = RemoteProtocol::local;
    EXPECT_FALSE(profile.isConnectionComplete());
    profile.targetBookmark = QByteArray("bookmark");
    EXPECT_TRUE(profile.isConnectionComplete());
}

} // namespace
} // namespace vistrel
