#pragma once

#include "app/viewmodels/ViewModelBinding.h"

namespace vistrel {

class AppModel;
struct SyncProfile;

// What the view models of a profile's rule pages (protections, exclusions, this session)
// share: the application model they command, whether the model takes a change of the page now,
// and the signals every page's state follows (the edited profile, its selection, the phase and
// the quit). Each page adds its own state, lists and commands.
class RulePageViewModel : public ViewModel {
    Q_OBJECT
public:
    // A saved profile selected, nothing running, no quit: the page's controls follow it.
    static bool takesChanges(const AppModel& model);
    static bool isLocalTarget(const SyncProfile& profile);

protected:
    explicit RulePageViewModel(AppModel& model, QObject* parent = nullptr);
    ~RulePageViewModel() override;

    // Made for the three pages' states (RulePageViewModel.cpp).
    template <class State>
    void watchPage(ViewModelBinding<State>& binding);

    AppModel& m_model;
};

} // namespace vistrel
