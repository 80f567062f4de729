/*
 * Converts the places of the main window to and from fixed French texts. Each enum has one table
 * of value and text pairs, and both directions search that table, so the two conversions cannot
 * disagree. The public functions only pick the table for their type.
 */
#include "app/AppNavigation.h"

#include <array>
#include <utility>

namespace vistrel {

namespace {

// The match is exact, case and accents included: u"Historique" gives S::history, while
// "historique" reaches the end and gives nothing.
template <class E, std::size_t N>
std::optional<E> fromRaw(const std::array<std::pair<E, const char16_t*>, N>& table,
                         const QString& raw) {
    for (const auto& [value, text] : table)
        if (raw == QStringView(text))
            return value;
    return std::nullopt;
}

template <class E, std::size_t N>
QString toRaw(const std::array<std::pair<E, const char16_t*>, N>& table, E value) {
    for (const auto& [candidate, text] : table)
        if (candidate == value)
            return QString::fromUtf16(text);
    // A value without a row gives a null string, which fromRaw finds in no table, so a new
    // enumerator needs its row here.
    return {};
}

using S = AppSection;
using P = ProfilePage;
using G = SettingsPage;

const std::array<std::pair<S, const char16_t*>, 5> sectionNames{{
    {S::deployment, u"Auto-déploiement"},
    {S::manualDeployment, u"Déploiement manuel"},
    {S::history, u"Historique"},
    {S::profiles, u"Profils"},
    {S::settings, u"Réglages"},
}};

// Texts are unique only within one table: "Déploiement" is also a settings page, so the caller
// must know which enum a text belongs to.
const std::array<std::pair<P, const char16_t*>, 6> profilePageNames{{
    {P::connection, u"Connexion"},
    {P::location, u"Dossiers"},
    {P::deployment, u"Déploiement"},
    {P::protections, u"Protections"},
    {P::exclusions, u"Exclusions"},
    {P::session, u"Cette session"},
}};

const std::array<std::pair<G, const char16_t*>, 4> settingsPageNames{{
    {G::general, u"Général"},
    {G::deployment, u"Déploiement"},
    {G::quickAccess, u"Accès rapide"},
    {G::data, u"Données"},
}};

} // namespace

QString rawValue(AppSection section) {
    return toRaw(sectionNames, section);
}
std::optional<AppSection> sectionFromRawValue(const QString& raw) {
    return fromRaw(sectionNames, raw);
}
QString rawValue(ProfilePage page) {
    return toRaw(profilePageNames, page);
}
std::optional<ProfilePage> profilePageFromRawValue(const QString& raw) {
    return fromRaw(profilePageNames, raw);
}
QString rawValue(SettingsPage page) {
    return toRaw(settingsPageNames, page);
}
std::optional<SettingsPage> settingsPageFromRawValue(const QString& raw) {
    return fromRaw(settingsPageNames, raw);
}

} // namespace vistrel
