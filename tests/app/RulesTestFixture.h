#pragma once

#include "app/AppModelFixture.h"

#include <gtest/gtest.h>

namespace vistrel::testing {

// A model editing a saved, selected profile (built-in protections and every preset) over a
// trusted connection, with a finished analysis on screen and automatic saving off, so each
// test sees what an edit leaves pending.
struct RulesModel {
    ModelServices fakes;
    std::unique_ptr<AppModel> model = fakes.makeModel();
    SyncProfile profile = completeProfile(QStringLiteral("Site"));

    RulesModel() {
        AppModelTestAccess(*model).setAutomaticSavingEnabled(false);
        AppModelTestAccess(*model).setProfiles({profile});
        AppModelTestAccess(*model).setSelectedProfileID(profile.id);
        AppModelTestAccess(*model).setProfile(profile);
        AppModelTestAccess(*model).setConnectionState(ConnectionState::Kind::trusted);
        givePlan();
    }

    void givePlan() {
        SyncChange change;
        change.relativePath = QStringLiteral("index.html");
        AppModelTestAccess(*model).setChanges({change});
        AppModelTestAccess(*model).setExcludedItems({ExcludedItem{QStringLiteral(".git"), true}});
        AppModelTestAccess(*model).setPhase(AppPhase::Kind::awaitingConfirmation);
        AppModelTestAccess(*model).setStatusDetail(QStringLiteral("analyse faite"));
    }

    bool planCleared() const {
        return model->changes().empty() && model->excludedItems().empty() &&
               model->phase().kind() == AppPhase::Kind::ready;
    }

    // The profile as the saved list holds it.
    const SyncProfile& committed() const {
        for (const SyncProfile& p : model->profiles()) {
            if (p.id == profile.id)
                return p;
        }
        throw std::logic_error("profile missing");
    }
};

inline ProtectionRule customRule(const QString& id, const QString& pattern,
                                 ProtectionRuleKind kind = ProtectionRuleKind::exactFile) {
    return ProtectionRule{id,
                          QStringLiteral("Règle ") + id,
                          ProtectionCategory::siteData,
                          kind,
                          pattern,
                          true,
                          std::nullopt};
}

} // namespace vistrel::testing
