#pragma once

#include "core/Json.h"

#include <QByteArray>

#include <optional>

namespace vistrel {

// The global key combination that starts a transfer. `key` is an upper-case letter "A" to
// "Z", as stored (a lower-case letter does not decode); `modifiers` is a bit set: Command 1, Option
// 2, Control 4, Shift 8.
struct ShortcutConfiguration {
    static constexpr quint8 command = 1;
    static constexpr quint8 option = 2;
    static constexpr quint8 control = 4;
    static constexpr quint8 shift = 8;

    bool isEnabled = true;
    QChar key = u'U';
    quint8 modifiers = command | control;

    // Nothing when the shortcut is off, or has at least two modifiers among which Command or
    // Control and no bit beyond the four; otherwise the French message asking for them. The
    // one rule of a valid combination: the menu, the grab and the settings page all ask it.
    std::optional<QString> validationMessage() const;

    QJsonObject toJson() const;
    // Refuses a key outside "A"…"Z" and modifiers outside 0…255.
    static ShortcutConfiguration fromJson(const JsonReader& reader);
    // The stored form: nothing when the bytes are not a valid configuration.
    static std::optional<ShortcutConfiguration> fromData(const QByteArray& data);

    friend bool operator==(const ShortcutConfiguration&, const ShortcutConfiguration&) = default;
};

} // namespace vistrel
