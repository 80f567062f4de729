/*
 * Holds the session's rule choices and the templates' published state, and builds the policy that
 * combines those choices with the profile's rules. Each generated setter stores a value and
 * signals only a real change. The public methods add the conditions under which a choice may
 * change, asking the application model through `m_context`. Setters do not call
 * `protectionsChanged`; a method that alters the protections in force has to do so itself.
 */
#include "app/RulesFeatureModel.h"

#include "core/Error.h"

#include <utility>

namespace vistrel {

namespace {

// Stores `value` and tells whether it differs from what `member` held.
template <class T>
bool storeRulesValue(T& member, T&& value) {
    // Compares before moving, since `value` is spent afterwards. Both parameters deduce the same
    // `T`, so only an rvalue is accepted.
    if (member == value)
        return false;
    member = std::move(value);
    return true;
}

} // namespace

RulesFeatureModel::RulesFeatureModel(Context context, QObject* parent)
    : QObject(parent)
    , m_context(std::move(context)) {}

RulesFeatureModel::~RulesFeatureModel() = default;

// A signal goes out only for a new value, as the application model's do.
#define VISTREL_RULES_SETTER(name, Name, ...)                                                      \
    void RulesFeatureModel::set##Name(__VA_ARGS__ value) {                                         \
        if (storeRulesValue(m_##name, std::move(value)))                                           \
            Q_EMIT name##Changed();                                                                \
    }

// The type is the variadic last argument, so one containing a comma would still reach the macro
// whole. The value is stored before the signal, so a slot reads the new one.
VISTREL_RULES_SETTER(temporarilyUnlocked, TemporarilyUnlocked, std::set<ProtectedArea>)
VISTREL_RULES_SETTER(sessionSuspensionEnabled, SessionSuspensionEnabled, bool)
VISTREL_RULES_SETTER(sessionSuspensionConfirmationPending, SessionSuspensionConfirmationPending,
                     bool)
VISTREL_RULES_SETTER(temporarilySuspendedRuleIDs, TemporarilySuspendedRuleIDs, QSet<QString>)
VISTREL_RULES_SETTER(sessionProtectionRules, SessionProtectionRules, std::vector<ProtectionRule>)
VISTREL_RULES_SETTER(sessionPathProtectionOverrides, SessionPathProtectionOverrides,
                     std::vector<SessionPathProtectionOverride>)
VISTREL_RULES_SETTER(sessionManualUploadConfirmation, SessionManualUploadConfirmation,
                     std::optional<bool>)
VISTREL_RULES_SETTER(sessionManualDownloadConfirmation, SessionManualDownloadConfirmation,
                     std::optional<bool>)

VISTREL_RULES_SETTER(ruleTemplates, RuleTemplates, std::vector<RuleTemplate>)
VISTREL_RULES_SETTER(ruleChange, RuleChange, std::optional<RuleChangeReport>)
VISTREL_RULES_SETTER(unseenRulePages, UnseenRulePages, std::set<ProfilePage>)

#undef VISTREL_RULES_SETTER

bool RulesFeatureModel::rulesAreIdle() const {
    return m_context.hasSelectedProfile() && !m_context.isBusy();
}

void RulesFeatureModel::showRuleError(const Error& error) {
    m_context.showError(WordedText::key(error.description()));
}

// Built anew on each call from the current state. Suspended ids count only while the suspension
// switch is on.
ProtectionPolicy RulesFeatureModel::protectionPolicy() const {
    return ProtectionPolicy(m_context.profile().protectionRules, {},
                            m_sessionSuspensionEnabled ? m_temporarilySuspendedRuleIDs
                                                       : QSet<QString>{},
                            m_sessionProtectionRules, m_sessionPathProtectionOverrides);
}

// Raises only the property signals and does not call `protectionsChanged`.
void RulesFeatureModel::forgetChoicesOnRules() {
    resetSessionSuspension();
    setSessionPathProtectionOverrides({});
}

void RulesFeatureModel::restoreUnlockedAreas(std::set<ProtectedArea> areas) {
    setTemporarilyUnlocked(std::move(areas));
}

// Stores an explicit yes or no; only `clearSessionManualConfirmations` or a session reset goes
// back to no answer.
void RulesFeatureModel::setSessionManualConfirmation(bool value, bool download) {
    if (!rulesAreIdle() || m_context.isTerminating())
        return;
    if (download)
        setSessionManualDownloadConfirmation(value);
    else
        setSessionManualUploadConfirmation(value);
}

void RulesFeatureModel::clearSessionManualConfirmations() {
    // Asks `isBusy` directly instead of `rulesAreIdle`, so the answers can be cleared with no
    // profile selected.
    if (m_context.isBusy() || m_context.isTerminating())
        return;
    setSessionManualUploadConfirmation(std::nullopt);
    setSessionManualDownloadConfirmation(std::nullopt);
}

} // namespace vistrel
