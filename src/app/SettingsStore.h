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

// What a store found wrong with its file, for the window to say: which file, where it went or
// why it cannot be used, and so what becomes of the user's settings.
struct SettingsFileProblem {
    enum class Kind {
        // Found at the start, not settings of the store's (not a JSON object, or larger than
        // any it writes): moved aside as `setAsideAs`; the defaults apply and are written to
        // a new file.
        setAside,
        // Found at the start, the same, but it could not be moved (`errorNumber`): the
        // defaults apply and nothing is written until it can be.
        damagedNotSetAside,
        // Found at the start, it cannot be read (`errorNumber`), or it is not a regular file
        // (`errorNumber` 0): left as it is; the defaults apply for this run only.
        unusable,
        // The same, found by a later write (another program put it there): left as it is;
        // what changes from then on lasts for this run only.
        unusableDuringRun,
    };
    Kind kind = Kind::setAside;
    QString path;
    QString setAsideAs;
    int errorNumber = 0;

    friend bool operator==(const SettingsFileProblem&, const SettingsFileProblem&) = default;
};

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
    // Told on the store's thread of what is wrong with its file: at once, when the file the
    // store was made with was set aside or cannot be used, and later when a write finds
    // something it must not replace. A store that keeps its values in memory never calls it.
    using FileProblemHandler = std::function<void(const SettingsFileProblem&)>;
    virtual void setFileProblemHandler(FileProblemHandler handler) { Q_UNUSED(handler); }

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
