/*
 * Counts the selected changes of the plan by kind, adds up their upload size and lists the custom
 * rules that are switched off. The constructor watches the plan, the profile and the language,
 * which are what `project` reads, and the binding projects again on the turn after one of them
 * signals. Both answers go straight to the model without consulting the held state.
 */
#include "app/viewmodels/TransferConfirmationViewModel.h"

#include "app/AppModel.h"
#include "core/Unicode.h"

#include <algorithm>

namespace vistrel {

TransferConfirmationViewModel::TransferConfirmationViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_binding(*this, [&model] { return project(model); }) {
    m_binding.watch(&model, &AppModel::changesChanged, &AppModel::profileChanged,
                    &AppModel::appLanguageChanged);
}

TransferConfirmationViewModel::~TransferConfirmationViewModel() = default;

TransferConfirmationViewModel::State TransferConfirmationViewModel::project(const AppModel& model) {
    const std::vector<SyncChange>& plan = model.changes();
    State state;
    state.additions = countSelectedAdditions(plan);
    state.modifications = countSelectedModifications(plan);
    state.deletions = countSelectedDeletions(plan);
    state.volume = selectedUploadBytes(plan);
    state.switchedOffRules =
        switchedOffRuleNames(model.profile().protectionRules, model.appLanguage());
    state.isLocalTarget = model.profile().connectionProtocol == RemoteProtocol::local;
    return state;
}

QStringList
TransferConfirmationViewModel::switchedOffRuleNames(const std::vector<ProtectionRule>& rules,
                                                    AppLanguage language) {
    std::vector<QString> names;
    for (const ProtectionRule& rule : rules) {
        // Skips a built-in rule even when it is disabled, and any rule that is enabled. With B
        // disabled, C enabled and A disabled, `names` holds B, A, and the sort below returns A, B.
        if (rule.id == QStringView(builtInHtaccessRuleID) ||
            rule.id == QStringView(builtInLogsRuleID) || rule.isEnabled)
            continue;
        names.push_back(rule.name);
    }
    const unicode::PeopleOrder order{QLocale(localeIdentifier(language))};
    std::stable_sort(names.begin(), names.end(), order);
    return QStringList(names.begin(), names.end());
}

void TransferConfirmationViewModel::startTransfer() {
    m_model.startTransfer();
}

void TransferConfirmationViewModel::cancel() {
    m_model.closeTransferConfirmation();
}

} // namespace vistrel
