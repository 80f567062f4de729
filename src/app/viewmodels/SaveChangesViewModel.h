#pragma once

#include "app/viewmodels/ViewModelBinding.h"

#include <functional>

namespace vistrel {

class AppModel;

// The save button of the manual saving mode: hidden while every edit is saved at once, else
// enabled while something waits and no operation or save runs. A press writes everything that
// waits, the settings and the profile edits, in one save.
class SaveChangesViewModel final : public ViewModel {
    Q_OBJECT
public:
    struct State {
        bool isShown = false;
        bool isEnabled = false;

        friend bool operator==(const State&, const State&) = default;
    };

    explicit SaveChangesViewModel(AppModel& model, QObject* parent = nullptr);

    static State project(const AppModel& model);
    const State& state() const { return m_binding.state(); }

    // `beforeSaving` answering false leaves everything as it is; so does a press during an
    // operation, after a failed load or while the application folder is prepared. Returns
    // whether a save started.
    bool save(const std::function<bool()>& beforeSaving = {});

private:
    AppModel& m_model;
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
