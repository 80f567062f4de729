#pragma once

#include "app/viewmodels/ViewModelBinding.h"
#include "core/AppLanguage.h"
#include "model/SyncChange.h"
#include "rules/ProtectionRule.h"

#include <QStringList>

#include <vector>

namespace vistrel {

class AppModel;

// The sheet that stands between an analysed plan and its transfer: what the selected part of
// the plan will do, the protections the profile switched off, and the two answers.
class TransferConfirmationViewModel final : public ViewModel {
    Q_OBJECT
public:
    struct State {
        qsizetype additions = 0;
        qsizetype modifications = 0;
        qsizetype deletions = 0;
        // What the selected additions and modifications send; a change without a local
        // snapshot adds nothing.
        qint64 volume = 0;
        // The names of the profile's switched-off rules but the built-in ones, for people.
        QStringList switchedOffRules;
        // The deletions go to the Trash of a local target folder, not away for good.
        bool isLocalTarget = false;

        friend bool operator==(const State&, const State&) = default;
    };

    explicit TransferConfirmationViewModel(AppModel& model, QObject* parent = nullptr);
    ~TransferConfirmationViewModel() override;

    static State project(const AppModel& model);
    // The names of the disabled rules of `rules` without the two built-in ones, sorted for
    // people in `language`; names that compare equal keep their stored order.
    static QStringList switchedOffRuleNames(const std::vector<ProtectionRule>& rules,
                                            AppLanguage language);

    const State& state() const { return m_binding.state(); }

    // "Lancer le transfert": the sheet closes, and the transfer starts if it still may.
    void startTransfer();
    // "Annuler": the sheet closes; the plan and its selection stay.
    void cancel();

private:
    AppModel& m_model;
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
