/*
 * Covers the stored set of profiles, from its construction to its JSON form and back. Building
 * through make repairs references that point to no profile, while decoding is strict and throws
 * instead of repairing. The fields are also open to direct changes, which bypass make, so whoever
 * assigns one has to keep the ids consistent.
 */
#include "model/ProfileConfiguration.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// A new id on each call keeps two profiles distinct whatever their names, and makes a random id in
// a test an unknown one.
SyncProfile profileNamed(const char* name) {
    return SyncProfile(QUuid::createUuid(), QString::fromUtf8(name));
}

// An unknown selection falls back to the first profile, or to zeroProfileID when there is none. An
// unknown default is dropped instead, and automatic connection is then switched off even if
// requested, because it would have no profile to connect to.
TEST(ProfileConfigurationTest, MakeKeepsSelectionAndDefaultConsistent) {
    const auto none =
        ProfileConfiguration::make({}, QUuid::createUuid(), QUuid::createUuid(), true);
    EXPECT_EQ(none.selectedProfileID, zeroProfileID);
    EXPECT_EQ(none.defaultProfileID, std::nullopt);
    EXPECT_FALSE(none.automaticConnectionEnabled);
    EXPECT_EQ(none.ruleTemplates, std::nullopt);

    const SyncProfile a = profileNamed("A");
    const SyncProfile b = profileNamed("B");
    const auto unknown =
        ProfileConfiguration::make({a, b}, QUuid::createUuid(), QUuid::createUuid(), true);
    EXPECT_EQ(unknown.selectedProfileID, a.id);
    EXPECT_EQ(unknown.defaultProfileID, std::nullopt);
    EXPECT_FALSE(unknown.automaticConnectionEnabled);

    const auto chosen = ProfileConfiguration::make({a, b}, b.id, b.id, true);
    EXPECT_EQ(chosen.selectedProfileID, b.id);
    EXPECT_EQ(chosen.defaultProfileID, b.id);
    EXPECT_TRUE(chosen.automaticConnectionEnabled);
}

TEST(ProfileConfigurationTest, RoundTripsAndOmitsAbsentOptionals) {
    auto configuration =
        ProfileConfiguration::make({profileNamed("A")}, std::nullopt, std::nullopt, false);
    // An absent optional leaves its key out altogether; it is not written as null.
    QJsonObject json = configuration.toJson();
    EXPECT_FALSE(json.contains(QStringLiteral("defaultProfileID")));
    EXPECT_FALSE(json.contains(QStringLiteral("ruleTemplates")));
    EXPECT_EQ(ProfileConfiguration::fromJson(JsonReader(json)), configuration);

    configuration.defaultProfileID = configuration.profiles.front().id;
    configuration.ruleTemplates = std::vector<RuleTemplate>{RuleTemplate::make(
        QUuid::createUuid(), QStringLiteral("Modèle"),
        {ProtectionRule{QStringLiteral("r"), QStringLiteral("Env"), ProtectionCategory::security,
                        ProtectionRuleKind::fileName, QStringLiteral(".env"), true, std::nullopt}},
        {}, Date{123456.0})};
    // Goes through real bytes this time, so that number and text formatting are part of the round
    // trip and not only the object tree.
    const QByteArray bytes = QJsonDocument(configuration.toJson()).toJson(QJsonDocument::Compact);
    EXPECT_TRUE(bytes.contains("\"modifiedAt\":123456")); // seconds since 2001 in the library
    const auto decoded =
        ProfileConfiguration::fromJson(JsonReader::parseObject(bytes, QStringLiteral("c")));
    EXPECT_EQ(decoded, configuration);
}

TEST(ProfileConfigurationTest, RequiredKeysAndBrokenProfilesFailTheWholeConfiguration) {
    const QJsonObject valid =
        ProfileConfiguration::make({profileNamed("A")}, std::nullopt, std::nullopt, false).toJson();
    // Each pass starts again from the valid object, so the removed key is the only possible cause
    // of the error.
    for (const char* key : {"profiles", "selectedProfileID", "automaticConnectionEnabled"}) {
        QJsonObject incomplete = valid;
        incomplete.remove(QString::fromUtf8(key));
        EXPECT_THROW(ProfileConfiguration::fromJson(JsonReader(incomplete)), JsonDecodingError)
            << key;
    }
    QJsonObject brokenProfile = valid;
    // Qt's JSON accessors return copies. The edited profile must be put back into the array, and
    // the array into the object, or the configuration would stay valid.
    QJsonArray profiles = valid.value(QStringLiteral("profiles")).toArray();
    QJsonObject profile = profiles.at(0).toObject();
    // An unreadable protocol in one profile fails the whole configuration; the profile is not
    // silently left out, which would lose it at the next save.
    profile.insert(QStringLiteral("connectionProtocol"), QStringLiteral("SFTP"));
    profiles.replace(0, profile);
    brokenProfile.insert(QStringLiteral("profiles"), profiles);
    EXPECT_THROW(ProfileConfiguration::fromJson(JsonReader(brokenProfile)), JsonDecodingError);
}

} // namespace
} // namespace vistrel
