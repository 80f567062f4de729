#pragma once

#include "core/AtomicFile.h"
#include "core/Date.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

namespace vistrel {

// One stored setting. The kind is part of the value: a Boolean never reads back as a number,
// a date never as a string, so a reader can tell a value of the wrong type from a good one.
using SettingValue = std::variant<bool, qint64, double, QString, QByteArray, Date, QStringList>;

// The user defaults: a flat set of typed values under string keys. The typed readers give
// nothing for a missing key and for a value of another type; such a value is left as it is.
// Used on the main thread only.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Nothing for a missing key, and for a stored value this store cannot read.
    virtual std::optional<SettingValue> value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const SettingValue& value) = 0;
    virtual void remove(const QString& key) = 0;
    // Copies the entry under `from` to `to` as stored, even one this store cannot read, so
    // it can be kept aside before `from` is written over. Nothing when `from` is missing.
    virtual void copyEntry(const QString& from, const QString& to) = 0;
    // Every stored key, readable or not.
    virtual QStringList keys() const = 0;

    // Told on the store's thread, after the fact, each time changes could not be written:
    // the folder that refused them and the system's error number. A store that keeps its
    // values in memory never calls it.
    using WriteFailureHandler = std::function<void(const FileWriteError&)>;
    virtual void setWriteFailureHandler(WriteFailureHandler handler) { Q_UNUSED(handler); }

    std::optional<bool> boolValue(const QString& key) const { return typed<bool>(key); }
    // The plain Boolean reading: a missing key or one of another type reads as false.
    bool boolean(const QString& key) const { return boolValue(key).value_or(false); }
    std::optional<QString> string(const QString& key) const { return typed<QString>(key); }
    std::optional<QByteArray> data(const QString& key) const { return typed<QByteArray>(key); }
    std::optional<Date> date(const QString& key) const { return typed<Date>(key); }
    std::optional<QStringList> stringArray(const QString& key) const {
        return typed<QStringList>(key);
    }

private:
    template <class T>
    std::optional<T> typed(const QString& key) const {
        const auto stored = value(key);
        if (!stored)
            return std::nullopt;
        if (const T* held = std::get_if<T>(&*stored))
            return *held;
        return std::nullopt;
    }
};

} // namespace vistrel
