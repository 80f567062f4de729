#pragma once

#include <QString>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <vector>

namespace vistrel {

struct ProtectionRule;

// The fixed areas that profiles protected before protection rules existed. They survive in
// the legacy area of built-in and migrated rules, in the areas of planned changes, and in
// the migration of profiles stored without rules.
enum class ProtectedArea {
    sessions,
    backups,
    storage,
    vendor,
    secretKey,
    appLog,
    uploads,
    download,
    htaccess,
    ovhConfiguration,
    runtimeMarkers,
};

inline constexpr std::array<ProtectedArea, 11> allProtectedAreas{
    ProtectedArea::sessions,         ProtectedArea::backups,       ProtectedArea::storage,
    ProtectedArea::vendor,           ProtectedArea::secretKey,     ProtectedArea::appLog,
    ProtectedArea::uploads,          ProtectedArea::download,      ProtectedArea::htaccess,
    ProtectedArea::ovhConfiguration, ProtectedArea::runtimeMarkers};

static_assert(allProtectedAreas.size() <= 16);

// A set of areas in one word. A plan holds one per change, and nearly all of them are empty;
// as a std::set it took 48 bytes of every change. Iterates in the areas' order, as the set
// did, and converts to and from it.
class ProtectedAreaSet {
public:
    class const_iterator {
    public:
        using value_type = ProtectedArea;
        using difference_type = std::ptrdiff_t;
        const_iterator() = default;
        ProtectedArea operator*() const { return ProtectedArea(m_index); }
        const_iterator& operator++() {
            m_index = next(m_bits, m_index + 1);
            return *this;
        }
        const_iterator operator++(int) {
            const const_iterator before = *this;
            ++*this;
            return before;
        }
        // Iterators of one set differ by their position only.
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.m_index == b.m_index;
        }

    private:
        friend class ProtectedAreaSet;
        const_iterator(std::uint16_t bits, int index)
            : m_bits(bits)
            , m_index(next(bits, index)) {}
        static int next(std::uint16_t bits, int index) {
            while (index < int(allProtectedAreas.size()) && !(bits >> index & 1))
                ++index;
            return index;
        }
        std::uint16_t m_bits = 0;
        int m_index = int(allProtectedAreas.size());
    };
    using iterator = const_iterator;
    using value_type = ProtectedArea;

    ProtectedAreaSet() = default;
    ProtectedAreaSet(std::initializer_list<ProtectedArea> areas) {
        for (const ProtectedArea area : areas)
            insert(area);
    }
    ProtectedAreaSet(const std::set<ProtectedArea>& areas) { // NOLINT(google-explicit-constructor)
        for (const ProtectedArea area : areas)
            insert(area);
    }
    operator std::set<ProtectedArea>() const { // NOLINT(google-explicit-constructor)
        return std::set<ProtectedArea>(begin(), end());
    }

    void insert(ProtectedArea area) { m_bits |= std::uint16_t(1u << int(area)); }
    void erase(ProtectedArea area) { m_bits &= std::uint16_t(~(1u << int(area))); }
    bool contains(ProtectedArea area) const { return m_bits >> int(area) & 1; }
    bool empty() const { return m_bits == 0; }
    std::size_t size() const { return std::size_t(std::popcount(m_bits)); }
    const_iterator begin() const { return const_iterator(m_bits, 0); }
    const_iterator end() const { return const_iterator(); }

    friend bool operator==(const ProtectedAreaSet&, const ProtectedAreaSet&) = default;

private:
    std::uint16_t m_bits = 0;
};

QString rawValue(ProtectedArea area);
std::optional<ProtectedArea> protectedAreaFromRawValue(const QString& raw);
// Fixed texts, not translated: the planner writes them into its protection reasons.
QString displayName(ProtectedArea area);
QString symbolName(ProtectedArea area);

bool areaMatches(ProtectedArea area, const QString& relativePath);
std::set<ProtectedArea> legacyAreasMatching(const QString& relativePath);

// The rules that replace the areas of a profile stored without rules: the built-in rules,
// then one rule per area pattern, disabled when its area was unlocked.
std::vector<ProtectionRule> migrateLegacyProtectionAreas(const std::set<ProtectedArea>& unlocked);

} // namespace vistrel
