#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace vistrel {

namespace enumeratorDetail {

// The most enumerators an enumeration named here may have.
inline constexpr std::size_t maximumCount = 64;

// The enumerator's name as the compiler spells the value in this function's signature
// ("… [with auto value = vistrel::KeychainErrorCase::status; …]"), or nothing for a value
// that names no enumerator ("(vistrel::KeychainErrorCase)2").
template <auto value>
constexpr std::string_view enumeratorName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::size_t start = signature.find("value = ") + 8;
    constexpr std::string_view spelled =
        signature.substr(start, signature.find_first_of(";]", start) - start);
    if constexpr (spelled.empty() || spelled.front() == '(')
        return {};
    else
        return spelled.substr(spelled.rfind(':') + 1);
}

template <class Enumeration, std::size_t... value>
constexpr std::array<std::string_view, sizeof...(value)>
enumeratorNames(std::index_sequence<value...>) {
    return {enumeratorName<static_cast<Enumeration>(value)>()...};
}

// Not a constant expression: reached only while building a table that leaves out an
// enumerator, names one more, or gives a name twice, it stops the build there.
inline void valueNamesMustNameEveryEnumerator() {}

} // namespace enumeratorDetail

// The enumerators' own names, by value from 0, empty past the last.
template <class Enumeration>
inline constexpr std::array<std::string_view, enumeratorDetail::maximumCount>
    enumeratorNames = enumeratorDetail::enumeratorNames<Enumeration>(
        std::make_index_sequence<enumeratorDetail::maximumCount>{});

// How many enumerators an enumeration has, numbered from 0 without a gap.
template <class Enumeration>
inline constexpr std::size_t enumeratorCount = [] {
    std::size_t count = 0;
    while (count < enumeratorNames<Enumeration>.size() &&
           !enumeratorNames<Enumeration>[count].empty())
        ++count;
    return count;
}();

// Whether `names` gives a name to each enumerator, in the order they are declared: no value
// left unnamed, none extra, no name empty or given twice. What a switch over the values would
// have the compiler check.
template <class Value, std::size_t count>
constexpr bool namesEveryEnumerator(const std::array<std::u16string_view, count>& names) {
    if (count != enumeratorCount<Value>)
        return false;
    for (std::size_t index = 0; index < count; ++index) {
        if (names[index].empty())
            return false;
        for (std::size_t other = 0; other < index; ++other) {
            if (names[other] == names[index])
                return false;
        }
    }
    return true;
}

// The names an enumeration's values go by in stored files and logs, by value from 0, written
// once for both ways: the name of a value and the value of a name. Made with `valueNames`,
// which refuses a table that forgets a value, so a new enumerator cannot go unnamed.
template <class Value, std::size_t count>
class ValueNames {
public:
    constexpr explicit ValueNames(const std::array<std::u16string_view, count>& names)
        : m_names(names) {}

    // The value's name; empty for a number that names no value.
    QString nameOf(Value value) const {
        const auto index = static_cast<std::size_t>(value);
        if (index >= count)
            return {};
        // The names are literals, so the text is shared rather than copied.
        const std::u16string_view name = m_names[index];
        return QString::fromRawData(reinterpret_cast<const QChar*>(name.data()),
                                    static_cast<qsizetype>(name.size()));
    }

    // The value `name` stands for, spelled exactly (case included), or nothing.
    std::optional<Value> parse(QStringView name) const {
        for (std::size_t index = 0; index < count; ++index) {
            const std::u16string_view candidate = m_names[index];
            if (name == QStringView(candidate.data(), static_cast<qsizetype>(candidate.size())))
                return static_cast<Value>(index);
        }
        return std::nullopt;
    }

    // Every value, in the order they are declared.
    constexpr std::array<Value, count> values() const {
        std::array<Value, count> all{};
        for (std::size_t index = 0; index < count; ++index)
            all[index] = static_cast<Value>(index);
        return all;
    }

private:
    std::array<std::u16string_view, count> m_names;
};

// The names of every value of `Value`, in the order the values are declared; a table that
// misses one, or has one too many, does not compile.
template <class Value, std::size_t count>
consteval ValueNames<Value, count> valueNames(const char16_t* const (&names)[count]) {
    std::array<std::u16string_view, count> table{};
    for (std::size_t index = 0; index < count; ++index)
        table[index] = names[index];
    if (!namesEveryEnumerator<Value>(table))
        enumeratorDetail::valueNamesMustNameEveryEnumerator();
    return ValueNames<Value, count>(table);
}

} // namespace vistrel
