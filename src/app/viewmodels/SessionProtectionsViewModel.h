#pragma once

#include "app/viewmodels/RulePageViewModel.h"
#include "core/AppLanguage.h"

#include <QString>
#include <QUuid>

#include <optional>

namespace vistrel {

class AppModel;
class SessionBrowserViewModel;
class SessionLocksModel;
class SuspendableRulesModel;
class TemporaryProtectionsModel;

// The "Cette session" page of a profile: the path locks made in the manual panes, the
// suspension of the profile's rules behind one confirmation, and the temporary protections
// picked in the destination browser. Nothing of it is saved.
class SessionProtectionsViewModel final : public RulePageViewModel {
    Q_OBJECT
public:
    struct State {
        QUuid profileID;
        bool isLocalTarget = false;
        QString targetPath;
        // The model takes a change now: a saved profile selected, nothing running, no quit.
        // The switches, the add and remove buttons follow it.
        bool canChange = false;
        // The restore buttons: the same, and the manual deployment idle.
        bool canEditLocks = false;
        bool suspensionEnabled = false;
        bool confirmationPending = false;
        bool hasLocks = false;
        bool hasTemporaryProtections = false;

        // A rule's switch moves only once suspensions are allowed.
        bool canSuspendRules() const { return canChange && suspensionEnabled; }

        friend bool operator==(const State&, const State&) = default;
    };

    explicit SessionProtectionsViewModel(AppModel& model, QObject* parent = nullptr);
    ~SessionProtectionsViewModel() override;

    static State project(const AppModel& model);
    const State& state() const { return m_binding.state(); }

    // The texts of the locks, as the manual panes word them, in `language`.
    static QString locksTitle(bool isLocalTarget, AppLanguage language);
    static QString locksExplanation(AppLanguage language);
    static QString lockStateText(bool isProtected, AppLanguage language);
    static QString restoreTitle(AppLanguage language);

    SessionLocksModel* makeLocks(QObject* parent) const;
    SuspendableRulesModel* makeSuspendableRules(QObject* parent) const;
    TemporaryProtectionsModel* makeTemporaryProtections(QObject* parent) const;
    // The destination browser of one opening of its sheet.
    SessionBrowserViewModel* makeBrowser(QObject* parent) const;

    // The main switch: on asks for the confirmation; off ends every suspension.
    void requestSuspension(bool enabled);
    void confirmSuspension();
    // The confirmation's "Annuler" and any other closing of it.
    void cancelSuspension();
    void setRuleSuspended(const QString& id, bool suspended);
    void removeTemporaryProtection(const QString& id);
    void restoreProfileProtection(const QString& relativePath);

private:
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
