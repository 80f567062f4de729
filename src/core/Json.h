#pragma once

#include "core/Date.h"
#include "core/Error.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace vistrel {

// A stored or received JSON value did not have the required shape. Decoding fails as a
// whole; nothing is repaired silently.
class JsonDecodingError final : public Error {
public:
    JsonDecodingError(QString path, QString problem)
        : m_path(std::move(path))
        , m_problem(std::move(problem)) {}

    QString description() const override;
    const QString& path() const { return m_path; }
    const QString& problem() const { return m_problem; }

private:
    QString m_path;
    QString m_problem;
};

// How the enclosing file writes dates: seconds since 2001 (profile library, templates) or
// ISO 8601 text in whole seconds (history).
enum class DateForm { referenceSeconds, iso8601 };

// Typed access to one JSON object. Required readers throw JsonDecodingError when the key is
// missing, null or of the wrong type; optional readers give nothing for a missing or null
// key and throw when a present value has the wrong type.
class JsonReader {
public:
    explicit JsonReader(QJsonObject object, QString path = QStringLiteral("$"));

    static JsonReader parseObject(const QByteArray& json, const QString& what);

    bool contains(const QString& key) const;
    bool isPresent(const QString& key) const; // present and not null
    const QJsonObject& object() const { return m_object; }
    const QString& path() const { return m_path; }

    QString string(const QString& key) const;
    std::optional<QString> optionalString(const QString& key) const;
    bool boolean(const QString& key) const;
    std::optional<bool> optionalBoolean(const QString& key) const;
    double number(const QString& key) const;
    std::optional<double> optionalNumber(const QString& key) const;
    qint64 integer(const QString& key) const;
    std::optional<qint64> optionalInteger(const QString& key) const;
    Date date(const QString& key, DateForm form) const;
    std::optional<Date> optionalDate(const QString& key, DateForm form) const;
    QUuid uuid(const QString& key) const;
    std::optional<QUuid> optionalUuid(const QString& key) const;
    QByteArray data(const QString& key) const; // Base64 text
    std::optional<QByteArray> optionalData(const QString& key) const;
    QJsonArray array(const QString& key) const;
    std::optional<QJsonArray> optionalArray(const QString& key) const;
    JsonReader child(const QString& key) const;
    std::optional<JsonReader> optionalChild(const QString& key) const;

    // A raw-value enumeration: `parse` gives nothing for an unknown raw value, which fails.
    template <class E>
    E enumeration(const QString& key, std::optional<E> (*parse)(const QString&)) const {
        const QString raw = string(key);
        if (auto value = parse(raw))
            return *value;
        fail(key, QStringLiteral("unknown value \"%1\"").arg(raw));
    }
    template <class E>
    std::optional<E> optionalEnumeration(const QString& key,
                                         std::optional<E> (*parse)(const QString&)) const {
        if (!isPresent(key))
            return std::nullopt;
        return enumeration<E>(key, parse);
    }

    // Decodes every element of an array of objects with `decode`.
    template <class T>
    std::vector<T> objects(const QString& key,
                           const std::function<T(const JsonReader&)>& decode) const {
        return objectsOf(array(key), key, decode);
    }
    template <class T>
    std::vector<T> objectsOf(const QJsonArray& array, const QString& key,
                             const std::function<T(const JsonReader&)>& decode) const {
        std::vector<T> result;
        result.reserve(static_cast<std::size_t>(array.size()));
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QString elementPath = memberPath(key) + QStringLiteral("[%1]").arg(i);
            if (!array.at(i).isObject())
                throw JsonDecodingError(elementPath, QStringLiteral("expected an object"));
            result.push_back(decode(JsonReader(array.at(i).toObject(), elementPath)));
        }
        return result;
    }
    QStringList strings(const QString& key) const;

    [[noreturn]] void fail(const QString& key, const QString& problem) const;

private:
    QJsonValue required(const QString& key) const;
    QString memberPath(const QString& key) const;
    Date dateFrom(const QJsonValue& value, const QString& key, DateForm form) const;

    QJsonObject m_object;
    QString m_path;
};

// The array's strings, or nothing when any element is not a string.
std::optional<QStringList> stringsOf(const QJsonArray& array);

// Writers leave out an optional without a value.
QJsonValue dateJson(const Date& date, DateForm form);
QJsonValue uuidJson(const QUuid& uuid);
QJsonValue dataJson(const QByteArray& bytes);

template <class T, class F>
void insertOptional(QJsonObject& object, const QString& key, const std::optional<T>& value,
                    F toJson) {
    if (value)
        object.insert(key, toJson(*value));
}
template <class T>
void insertOptional(QJsonObject& object, const QString& key, const std::optional<T>& value) {
    if (value)
        object.insert(key, QJsonValue(*value));
}

} // namespace vistrel
