/*
 * Turns JSON into typed values and back, reporting where a value did not fit. The required readers
 * go through required, which rejects a missing or null key, then test the type before converting.
 * The optional ones ask isPresent first and then call their required counterpart, so a present
 * value of the wrong type gives the same error in both. The path grows with each child reader, and
 * fail adds the key at its end. dateJson, uuidJson and dataJson write forms that the matching
 * readers accept.
 */
#include "core/Json.h"

#include "core/Uuid.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vistrel {

QString JsonDecodingError::description() const {
    // Both values go into one arg call, so a path that itself holds "%2" is not filled with the
    // problem.
    return QStringLiteral("Les données sont illisibles (%1 : %2).").arg(m_path, m_problem);
}

JsonReader::JsonReader(QJsonObject object, QString path)
    : m_object(std::move(object))
    , m_path(std::move(path)) {}

JsonReader JsonReader::parseObject(const QByteArray& json, const QString& what) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw JsonDecodingError(what, error.errorString());
    // A document whose root is an array parses without error, so the root is tested separately;
    // object() would give an empty object for it.
    if (!document.isObject())
        throw JsonDecodingError(what, QStringLiteral("expected an object"));
    return JsonReader(document.object(), what);
}

bool JsonReader::contains(const QString& key) const {
    return m_object.contains(key);
}

bool JsonReader::isPresent(const QString& key) const {
    const auto it = m_object.constFind(key);
    return it != m_object.constEnd() && !it->isNull();
}

// For the root path "$" and the key "files" this gives "$.files"; child keeps the result as its
// own path, so a failure one level down reads "$.files.name".
QString JsonReader::memberPath(const QString& key) const {
    return m_path + u'.' + key;
}

void JsonReader::fail(const QString& key, const QString& problem) const {
    throw JsonDecodingError(memberPath(key), problem);
}

QJsonValue JsonReader::required(const QString& key) const {
    const auto it = m_object.constFind(key);
    if (it == m_object.constEnd())
        fail(key, QStringLiteral("missing key"));
    if (it->isNull())
        fail(key, QStringLiteral("null value"));
    return *it;
}

QString JsonReader::string(const QString& key) const {
    const QJsonValue value = required(key);
    if (!value.isString())
        fail(key, QStringLiteral("expected a string"));
    return value.toString();
}

std::optional<QString> JsonReader::optionalString(const QString& key) const {
    if (!isPresent(key))
        return std::nullopt;
    return string(key);
}

bool JsonReader::boolean(const QString& key) const {
    const QJsonValue value = required(key);
    // toBool gives false for a value of another type, so without this test the text "true" would
    // read as false.
    if (!value.isBool())
        fail(key, QStringLiteral("expected a Boolean"));
    return value.toBool();
}

std::optional<bool> JsonReader::optionalBoolean(const QString& key) const {
    if (!isPresent(key))
        return std::nullopt;
    return boolean(key);
}

double JsonReader::number(const QString& key) const {
    const QJsonValue value = required(key);
    if (!value.isDouble())
        fail(key, QStringLiteral("expected a number"));
    return value.toDouble();
}

std::optional<double> JsonReader::optionalNumber(const QString& key) const {
    if (!isPresent(key))
        return std::nullopt;
    return number(key);
}

qint64 JsonReader::integer(const QString& key) const {
    const double value = number(key);
    // 2^63 itself is not representable as qint64, so the upper bound is exclusive.
    constexpr double limit = 9223372036854775808.0;
    // trunc leaves whole numbers unchanged, so 3.0 passes and 3.5 fails. The lower bound is
    // inclusive because -2^63 fits in qint64. The cast must follow these tests, since converting a
    // double outside the range is undefined.
    if (std::trunc(value) != value || value < -limit || value >= limit)
        fail(key, QStringLiteral("expected an integer"));
    return static_cast<qint64>(value);
}

std::optional<qint64> JsonReader::optionalInteger(const QString& key) const {
    if (!isPresent(key))
        return std::nullopt;
    return integer(key);
}

// The key serves only to name the place in an error. The forms are not interchangeable: text fails
// where seconds are expected, and a number fails where ISO text is.
Date JsonReader::dateFrom(const QJsonValue& value, const QString& key, DateForm form) const {
    if (form == DateForm::referenceSeconds) {
        if (!value.isDouble())
            fail(key, QStringLiteral("expected a date in seconds"));
        return Date{value.toDouble()};
    }
    if (!value.isString())
        fail(key, QStringLiteral("expected an ISO 8601 date"));
    const auto date = Date::fromIso8601(value.toString());
    if (!date)
        fail(key, QStringLiteral("expected an ISO 8601 date"));
    return *date;
}

Date JsonReader::date(const QString& key, DateForm form) const {
    return dateFrom(required(key), key, form);
}

std::optional<Date> JsonReader::optionalDate(const QString& key, DateForm form) const {
    if (!isPresent(key))
        return std::nullopt;
    return date(key, form);
}

QUuid JsonReader::uuid(const QString& key) const {
    const auto parsed = parseUuid(string(key));
    if (!parsed)
        fail(key, QStringLiteral("expected a UUID"));
    return *parsed;
}

std::optional<QUuid> JsonReader::optionalUuid(const QString& key) const {
    if (!isPresent(key))
        return std::nullopt;
    return uuid(key);
}

QByteArray JsonReader::data(const QString& key) const {
    const QString text = string(key);
    // Tested on the original text, because toLatin1 cannot carry characters beyond Latin-1 and
    // what it puts in their place must not decide the outcome.
    const bool ascii =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    // Without the abort option the decoder skips characters outside its alphabet and returns the
    // rest as if nothing were wrong.
    auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!ascii || !decoded)
        fail(key, QStringLiteral("expected Base64 data"));
    return *decoded;
}

std::optional<QByteArray> JsonReader::optionalData(const QString& key) const {
    if (!isPresent(key))
        return std::nullopt;
    return data(key);
}

QJsonArray JsonReader::array(const QString& key) const {
    const QJsonValue value = required(key);
    if (!value.isArray())
        fail(key, QStringLiteral("expected an array"));
    return value.toArray();
}

std::optional<QJsonArray> JsonReader::optionalArray(const QString& key) const {
    if (!isPresent(key))
        return std::nullopt;
    return array(key);
}

JsonReader JsonReader::child(const QString& key) const {
    const QJsonValue value = required(key);
    if (!value.isObject())
        fail(key, QStringLiteral("expected an object"));
    return JsonReader(value.toObject(), memberPath(key));
}

std::optional<JsonReader> JsonReader::optionalChild(const QString& key) const {
    if (!isPresent(key))
        return std::nullopt;
    return child(key);
}

QStringList JsonReader::strings(const QString& key) const {
    auto result = stringsOf(array(key));
    // The error names the array as a whole, since stringsOf does not say which element failed.
    if (!result)
        fail(key, QStringLiteral("expected strings"));
    return std::move(*result);
}

std::optional<QStringList> stringsOf(const QJsonArray& array) {
    QStringList result;
    result.reserve(array.size());
    for (const QJsonValue& element : array) {
        // One element of another type discards the whole list; an empty array gives an empty list,
        // not nothing.
        if (!element.isString())
            return std::nullopt;
        result.append(element.toString());
    }
    return result;
}

QJsonValue dateJson(const Date& date, DateForm form) {
    // The form must be the one the reader is given for the same key, since dateFrom rejects the
    // other.
    if (form == DateForm::referenceSeconds)
        return date.secondsSinceReferenceDate;
    return date.iso8601();
}

QJsonValue uuidJson(const QUuid& uuid) {
    return uuidText(uuid, UuidCase::upper);
}

// Base64 text is pure ASCII, so fromLatin1 loses nothing and the result passes the ASCII test in
// data.
QJsonValue dataJson(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace vistrel
