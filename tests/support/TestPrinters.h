#pragma once

// How GoogleTest shows Qt's values and the project's enums in a failed assertion, where it
// would otherwise dump their bytes. GoogleTest finds a `PrintTo` beside the type's own
// namespace, so these stand in the global namespace (Qt's) and in `vistrel`.
//
// Every test file must see the same printers: GoogleTest's printer of a type is one inline
// function for the whole program, and a file that printed QString without this header would
// give it a body the linker may keep. So this header is in the `tests` and `widget_tests`
// precompiled headers (cmake/PrecompiledHeaders.cmake), which every test file starts with, and
// includes only headers from outside the project.
#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <algorithm>
#include <concepts>
#include <cstdio>
#include <ostream>
#include <string_view>
#include <type_traits>

namespace vistrel::testPrinters {

// Past this many characters or bytes a value is cut, its length given: a file's bytes in a
// failure would otherwise bury the message.
inline constexpr qsizetype shownLength = 4000;
inline constexpr qsizetype shownItems = 100;

inline void writeCodePoint(std::ostream& out, char32_t code) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "\\u{%04X}", static_cast<unsigned>(code));
    out << buffer;
}

// A character that reads as something else, or as nothing, when printed: the control and
// format characters, spaces other than U+0020 (the narrow no-break space of French
// typography), combining marks (so "é" and "e\u{0301}" differ on the page) and what is not a
// character.
inline bool isShownAsCode(char32_t code) {
    switch (QChar::category(code)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    case QChar::Separator_Space:
        return code != U' ';
    default:
        return false;
    }
}

inline bool writeEscape(std::ostream& out, char32_t code) {
    switch (code) {
    case U'"':
        out << "\\\"";
        return true;
    case U'\\':
        out << "\\\\";
        return true;
    case U'\n':
        out << "\\n";
        return true;
    case U'\r':
        out << "\\r";
        return true;
    case U'\t':
        out << "\\t";
        return true;
    default:
        return false;
    }
}

inline void writeText(std::ostream& out, QStringView text) {
    out << '"';
    qsizetype index = 0;
    while (index < text.size() && index < shownLength) {
        const QChar first = text[index];
        char32_t code = first.unicode();
        qsizetype width = 1;
        if (first.isHighSurrogate() && index + 1 < text.size() &&
            text[index + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(first, text[index + 1]);
            width = 2;
        }
        if (!writeEscape(out, code)) {
            if (isShownAsCode(code))
                writeCodePoint(out, code);
            else
                out << text.mid(index, width).toUtf8().toStdString();
        }
        index += width;
    }
    out << '"';
    if (index < text.size())
        out << "... (" << text.size() << " UTF-16 units in all)";
}

inline void writeBytes(std::ostream& out, const QByteArray& bytes) {
    out << '"';
    const qsizetype shown = std::min(bytes.size(), shownLength);
    for (qsizetype index = 0; index < shown; ++index) {
        const auto byte = static_cast<unsigned char>(bytes[index]);
        if (writeEscape(out, byte))
            continue;
        if (byte >= 0x20 && byte < 0x7f) {
            out << static_cast<char>(byte);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", byte);
            out << buffer;
        }
    }
    out << '"';
    if (shown < bytes.size())
        out << "... (" << bytes.size() << " bytes in all)";
}

// "vistrel::ChangeAction" from the compiler's name of this function's instance; shown without
// the project's namespace.
template <class T>
std::string_view enumName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    const auto start = signature.find(marker);
    if (start == std::string_view::npos)
        return "enum";
    std::string_view name = signature.substr(start + marker.size());
    name = name.substr(0, name.find_first_of(";]"));
    constexpr std::string_view project = "vistrel::";
    if (name.substr(0, project.size()) == project)
        name.remove_prefix(project.size());
    return name;
}

} // namespace vistrel::testPrinters

inline void PrintTo(const QString& text, std::ostream* out) {
    vistrel::testPrinters::writeText(*out, text);
}

inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '{';
    const qsizetype shown = std::min(list.size(), vistrel::testPrinters::shownItems);
    for (qsizetype index = 0; index < shown; ++index) {
        *out << (index == 0 ? " " : ", ");
        vistrel::testPrinters::writeText(*out, list[index]);
    }
    if (shown < list.size())
        *out << ", ... (" << list.size() << " in all)";
    *out << (list.isEmpty() ? "}" : " }");
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    vistrel::testPrinters::writeBytes(*out, bytes);
}

inline void PrintTo(const QUuid& uuid, std::ostream* out) {
    *out << uuid.toString(QUuid::WithBraces).toStdString();
}

namespace vistrel {

// The project's enums, by the raw value of those that have one (`rawValue`, the name they are
// stored and logged by), else by number: "ChangeAction(upload)", "SFTPConnectionError::Case(3)".
template <class E>
requires std::is_enum_v<E>
void PrintTo(const E& value, std::ostream* out) {
    *out << testPrinters::enumName<E>() << '(';
    if constexpr (requires {
                      { rawValue(value) } -> std::convertible_to<QString>;
                  })
        *out << QString(rawValue(value)).toStdString();
    else
        *out << static_cast<long long>(static_cast<std::underlying_type_t<E>>(value));
    *out << ')';
}

} // namespace vistrel
