#pragma once

#include "model/SyncProfile.h"
#include "rules/ProtectionPolicy.h"

#include <QString>

namespace vistrel {

// What a manual operation may work with, checked and gathered by the application model just
// before the operation: a copy of the edited profile, its local source folder, the password
// the destination takes (empty when the operation does not reach it) and the protections in
// force.
struct ManualAccess {
    SyncProfile profile;
    QString source;
    QString password;
    ProtectionPolicy policy{std::nullopt};
};

} // namespace vistrel
