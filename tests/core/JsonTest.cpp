/*
 * Checks how JsonReader decodes an object and how the matching writers encode UUIDs, dates and
 * bytes. Most tests parse a short literal through reader() and ask for keys by type: an unusable
 * value throws JsonDecodingError, while the optional accessors answer nullopt for an absent key.
 * The date and data test goes the other way round, building an object with the writers and reading
 * it back.
 */
#include "core/Json.h"

#include "core/Uuid.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// nullopt tells enumeration() that the raw value is unknown, which it turns into a decoding error.
// The comparison is case-sensitive: "red" gives 1, "Red" gives nullopt.
std::optional<int> parseColour(const QString& raw) {
    if (raw == QLatin1String("red"))
        return 1;
    return std::nullopt;
}

// The name "test" becomes the root of the paths in errors, as in "test.items[1].v".
JsonReader reader(const char* json) {
    return JsonReader::parseObject(QByteArray(json), QStringLiteral("test"));
}

TEST(JsonTest, RequiredKeysFailWhenMissingNullOrOfAnotherType) {
    const auto r = reader(R"({"s":"x","n":null,"b":true,"i":3,"f":1.5})");
    EXPECT_EQ(r.string(QStringLiteral("s")), QStringLiteral("x"));
    EXPECT_THROW(r.string(QStringLiteral("missing")), JsonDecodingError);
    EXPECT_THROW(r.string(QStringLiteral("n")), JsonDecodingError);
    EXPECT_THROW(r.string(QStringLiteral("b")), JsonDecodingError);
    EXPECT_THROW(r.boolean(QStringLiteral("i")), JsonDecodingError); // no 0/1 for Booleans
    EXPECT_EQ(r.integer(QStringLiteral("i")), 3);
    // A fraction is refused, not cut down to 1.
    EXPECT_THROW(r.integer(QStringLiteral("f")), JsonDecodingError);
}

TEST(JsonTest, OptionalKeysTreatNullAsAbsentButRefuseAWrongType) {
    const auto r = reader(R"({"n":null,"s":"x","b":1})");
    EXPECT_EQ(r.optionalString(QStringLiteral("n")), std::nullopt);
    EXPECT_EQ(r.optionalString(QStringLiteral("missing")), std::nullopt);
    EXPECT_EQ(r.optionalString(QStringLiteral("s")), QStringLiteral("x"));
    EXPECT_THROW(r.optionalBoolean(QStringLiteral("b")), JsonDecodingError);
}

TEST(JsonTest, EnumerationsRefuseUnknownRawValues) {
    const auto r = reader(R"({"good":"red","bad":"Red"})");
    EXPECT_EQ(r.enumeration<int>(QStringLiteral("good"), &parseColour), 1);
    EXPECT_THROW(r.enumeration<int>(QStringLiteral("bad"), &parseColour), JsonDecodingError);
    // The key is absent, so the result is nullopt; an absent key is no error here.
    EXPECT_EQ(r.optionalEnumeration<int>(QStringLiteral("none"), &parseColour), std::nullopt);
}

TEST(JsonTest, UuidsAreWrittenInUpperCaseAndReadInEitherCase) {
    const QUuid uuid = QUuid::fromString(QStringLiteral("a1b2c3d4-0000-4000-8000-00000000abcd"));
    EXPECT_EQ(uuidJson(uuid).toString(), QStringLiteral("A1B2C3D4-0000-4000-8000-00000000ABCD"));
    EXPECT_EQ(uuidText(uuid, UuidCase::lower),
              QStringLiteral("a1b2c3d4-0000-4000-8000-00000000abcd"));
    const auto r = reader(R"({"u":"a1b2c3d4-0000-4000-8000-00000000ABCD",
                              "braces":"{a1b2c3d4-0000-4000-8000-00000000abcd}",
                              "short":"a1b2c3d4"})");
    EXPECT_EQ(r.uuid(QStringLiteral("u")), uuid);
    // Braces are refused, although QUuid::fromString itself accepts them.
    EXPECT_THROW(r.uuid(QStringLiteral("braces")), JsonDecodingError);
    EXPECT_THROW(r.uuid(QStringLiteral("short")), JsonDecodingError);
    EXPECT_EQ(parseUuid(QStringLiteral("00000000-0000-0000-0000-000000000000")), QUuid());
}

TEST(JsonTest, DatesAndDataUseTheFormsOfTheEnclosingFile) {
    QJsonObject object;
    object.insert(QStringLiteral("seconds"), dateJson(Date{12.5}, DateForm::referenceSeconds));
    // Date counts seconds from the start of 2001 in UTC, so Date{0} is written as
    // 2001-01-01T00:00:00Z.
    object.insert(QStringLiteral("iso"), dateJson(Date{0}, DateForm::iso8601));
    // The length is given because the first byte is zero and would otherwise end the literal at
    // once.
    object.insert(QStringLiteral("data"), dataJson(QByteArray("\x00\xff", 2)));
    object.insert(QStringLiteral("badData"), QStringLiteral("not base64!"));
    // An empty optional leaves the key out altogether and does not write a null.
    insertOptional(object, QStringLiteral("absent"), std::optional<QString>());
    EXPECT_FALSE(object.contains(QStringLiteral("absent")));
    EXPECT_EQ(object.value(QStringLiteral("iso")).toString(),
              QStringLiteral("2001-01-01T00:00:00Z"));

    const JsonReader r(object);
    EXPECT_EQ(r.date(QStringLiteral("seconds"), DateForm::referenceSeconds), Date{12.5});
    EXPECT_EQ(r.date(QStringLiteral("iso"), DateForm::iso8601), Date{0});
    EXPECT_THROW(r.date(QStringLiteral("iso"), DateForm::referenceSeconds), JsonDecodingError);
    EXPECT_EQ(r.data(QStringLiteral("data")), QByteArray("\x00\xff", 2));
    EXPECT_THROW(r.data(QStringLiteral("badData")), JsonDecodingError);
}

TEST(JsonTest, ArraysOfObjectsReportThePathOfTheFailingElement) {
    const auto r = reader(R"({"items":[{"v":"a"},{"v":2}]})");
    try {
        r.objects<QString>(QStringLiteral("items"),
                           [](const JsonReader& item) { return item.string(QStringLiteral("v")); });
        FAIL() << "expected a decoding error";
    } catch (const JsonDecodingError& error) {
        // Indexes count from 0: the first element decodes, and the second fails because its "v" is
        // a number.
        EXPECT_EQ(error.path(), QStringLiteral("test.items[1].v"));
    }
    // The top level must be an object, so a well-formed array fails just as truncated text does.
    EXPECT_THROW(reader("[1]"), JsonDecodingError);
    EXPECT_THROW(reader("{"), JsonDecodingError);
}

} // namespace
} // namespace vistrel
