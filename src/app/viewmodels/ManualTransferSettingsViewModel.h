#pragma once

#include "app/viewmodels/ViewModelBinding.h"

namespace vistrel {

class AppModel;

// The settings' manual transfer section: the double click that transfers files and where a
// transferred item lands. Each control changes one field; the section is closed while an
// operation runs or a save does.
class ManualTransferSettingsViewModel final : public ViewModel {
    Q_OBJECT
public:
    struct State {
        bool doubleClickTransfers = true;
        bool preserveRelativePaths = true;
        bool isEnabled = true;

        friend bool operator==(const State&, const State&) = default;
    };

    explicit ManualTransferSettingsViewModel(AppModel& model, QObject* parent = nullptr);
    ~ManualTransferSettingsViewModel() override;

    static State project(const AppModel& model);
    const State& state() const { return m_binding.state(); }

    void setDoubleClickTransfers(bool value);
    void setPreserveRelativePaths(bool value);

private:
    AppModel& m_model;
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
