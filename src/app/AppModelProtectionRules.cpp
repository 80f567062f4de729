#include "app/AppModel.h"
#include "core/LocalizedText.h"

#include <algorithm>

namespace vistrel {

bool AppModel::rulesAreIdle() const {
    return hasSelectedProfile() && !m_phase.isBusy();
}

void AppModel::showRuleError(const Error& error) {
    setErrorMessage(localizedText(error.description(), m_appLanguage));
}

void AppModel::saveProtectionRule(const ProtectionRule& rule) {
    if (!rulesAreIdle() || isBuiltInProtectionRuleID(rule.id))
        return;
    std::vector<ProtectionRule> rules = m_profile.protectionRules;
    const auto same = std::find_if(rules.begin(), rules.end(),
                                   [&](const ProtectionRule& r) { return r.id == rule.id; });
    if (same != rules.end())
        *same = rule;
    else
        rules.push_back(rule);
    try {
        rules = normalizedProtectionRules(rules);
    } catch (const ProtectionRuleError& error) {
        showRuleError(error);
        return;
    }
    SyncProfile edited = m_profile;
    edited.protectionRules = std::move(rules);
    setProfile(std::move(edited));
    protectionRulesDidChange();
}

void AppModel::removeProtectionRule(const QString& id) {
    if (!rulesAreIdle() || isBuiltInProtectionRuleID(id))
        return;
    std::vector<ProtectionRule> rules = m_profile.protectionRules;
    if (std::erase_if(rules, [&](const ProtectionRule& r) { return r.id == id; }) == 0)
        return;
    SyncProfile edited = m_profile;
    edited.protectionRules = std::move(rules);
    setProfile(std::move(edited));
    protectionRulesDidChange();
}

void AppModel::setProtectionRuleEnabled(const QString& id, bool enabled) {
    if (!rulesAreIdle() || isBuiltInProtectionRuleID(id))
        return;
    SyncProfile edited = m_profile;
    const auto found = std::find_if(edited.protectionRules.begin(), edited.protectionRules.end(),
                                    [&](const ProtectionRule& r) { return r.id == id; });
    if (found == edited.protectionRules.end())
        return;
    found->isEnabled = enabled;
    setProfile(std::move(edited));
    protectionRulesDidChange();
}

void AppModel::protectionRulesDidChange() {
    // Suspensions and locks were chosen against the old rules; session rules stand alone.
    resetSessionSuspension();
    setSessionPathProtectionOverrides({});
    protectionsChanged();
    noteConfigurationChange();
    recordCustomProtection();
}

} // namespace vistrel
