/*
 * Serves every settings call from one in-memory hash, so a change shows in the next read and ends
 * with the object.
 */
#include "app/InMemorySettingsStore.h"

namespace vistrel {

std::optional<SettingValue> InMemorySettingsStore::value(const QString& key) const {
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd())
        return std::nullopt;
    return *found;
}

void InMemorySettingsStore::setValue(const QString& key, const SettingValue& value) {
    m_values.insert(key, value);
}

void InMemorySettingsStore::remove(const QString& key) {
    m_values.remove(key);
}

void InMemorySettingsStore::copyEntry(const QString& from, const QString& to) {
    const auto found = m_values.constFind(from);
    // Without a source entry, whatever `to` already holds stays.
    if (found != m_values.constEnd())
        m_values.insert(to, *found);
}

QStringList InMemorySettingsStore::keys() const {
    // In no particular order, as QHash keeps none.
    return m_values.keys();
}

} // namespace vistrel
