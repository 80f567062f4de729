#pragma once

#include "app/SettingsStore.h"

#include <QHash>

namespace vistrel {

// Settings that live as long as the object, for tests and for runs that must leave the
// user's settings alone.
class InMemorySettingsStore final : public SettingsStore {
public:
    std::optional<SettingValue> value(const QString& key) const override;
    void setValue(const QString& key, const SettingValue& value) override;
    void remove(const QString& key) override;
    void copyEntry(const QString& from, const QString& to) override;
    QStringList keys() const override;

private:
    QHash<QString, SettingValue> m_values;
};

} // namespace vistrel
