/*
 * Validates a keyboard shortcut and converts it to and from JSON. Reading checks the form of the
 * fields, while `validationMessage` judges whether the modifiers make an acceptable combination.
 * Decoding does not call it, so a decoded shortcut still has to be validated.
 */
#include "model/ShortcutConfiguration.h"

#include "core/LocalizedText.h"

#include <bit>

namespace vistrel {

std::optional<QString> ShortcutConfiguration::validationMessage() const {
    // A bit beyond the four is a combination no key can make: refused, not ignored, so the
    // menu and the grab never disagree about a stored value.
    constexpr quint8 known = command | option | control | shift;
    // A disabled shortcut passes whatever its modifiers. Otherwise control with shift passes,
    // command alone fails for want of a second modifier, and option with shift fails because
    // neither is command or control.
    if (!isEnabled || ((modifiers & ~known) == 0 && std::popcount(unsigned(modifiers)) >= 2 &&
                       (modifiers & (command | control)) != 0))
        return std::nullopt;
    return Fr::text("Choisissez au moins deux modificateurs, dont Super ou Ctrl.");
}

QJsonObject ShortcutConfiguration::toJson() const {
    return QJsonObject{{QStringLiteral("isEnabled"), isEnabled},
                       {QStringLiteral("key"), QString(key)},
                       {QStringLiteral("modifiers"), static_cast<int>(modifiers)}};
}

ShortcutConfiguration ShortcutConfiguration::fromJson(const JsonReader& reader) {
    ShortcutConfiguration configuration;
    configuration.isEnabled = reader.boolean(QStringLiteral("isEnabled"));
    const QString key = reader.string(QStringLiteral("key"));
    // The size is tested first so that `at(0)` is not evaluated on an empty string. Lower-case
    // letters are refused, not converted.
    if (key.size() != 1 || key.at(0) < u'A' || key.at(0) > u'Z')
        reader.fail(QStringLiteral("key"), QStringLiteral("unknown value \"%1\"").arg(key));
    configuration.key = key.at(0);
    const qint64 modifiers = reader.integer(QStringLiteral("modifiers"));
    // The range is checked before narrowing to eight bits, where 256 would wrap to 0. Unknown bits
    // within 0 to 255 are kept for `validationMessage` to refuse.
    if (modifiers < 0 || modifiers > 255)
        reader.fail(QStringLiteral("modifiers"), QStringLiteral("out of range"));
    configuration.modifiers = static_cast<quint8>(modifiers);
    return configuration;
}

std::optional<ShortcutConfiguration> ShortcutConfiguration::fromData(const QByteArray& data) {
    try {
        // Only decoding errors become an empty result; any other exception passes through to the
        // caller.
        return fromJson(JsonReader::parseObject(data, QStringLiteral("transferShortcut")));
    } catch (const JsonDecodingError&) {
        return std::nullopt;
    }
}

} // namespace vistrel
