/*
 * Gives the view models of the rule pages their common ground: when a page may be edited, whether
 * the target is local, and which model signals refresh a page's state. A page passes its own
 * binding to watchPage(), so all pages follow the same signals.
 */
#include "app/viewmodels/RulePageViewModel.h"

#include "app/AppModel.h"
#include "app/viewmodels/ExclusionsViewModel.h"
#include "app/viewmodels/RulesViewModel.h"
#include "app/viewmodels/SessionProtectionsViewModel.h"

namespace vistrel {

RulePageViewModel::RulePageViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model) {}

RulePageViewModel::~RulePageViewModel() = default;

bool RulePageViewModel::takesChanges(const AppModel& model) {
    return model.hasSelectedProfile() && !model.phase().isBusy() && !model.isTerminating();
}

bool RulePageViewModel::isLocalTarget(const SyncProfile& profile) {
    return profile.connectionProtocol == RemoteProtocol::local;
}

template <class State>
void RulePageViewModel::watchPage(ViewModelBinding<State>& binding) {
    binding.watch(&m_model, &AppModel::profileChanged, &AppModel::profilesChanged,
                  &AppModel::selectedProfileIDChanged, &AppModel::phaseChanged,
                  &AppModel::isTerminatingChanged);
}

// The template's body is visible only in this source, so each page's state needs its instantiation
// here; a new page without one would fail to link.
template void RulePageViewModel::watchPage(ViewModelBinding<ExclusionsViewModel::State>&);
template void RulePageViewModel::watchPage(ViewModelBinding<RulesViewModel::State>&);
template void RulePageViewModel::watchPage(ViewModelBinding<SessionProtectionsViewModel::State>&);

} // namespace vistrel
