#pragma once

#include "model/RemoteProtocol.h"
#include "model/SyncProfile.h"

#include <QString>

namespace vistrel {

// What an analysis or a transfer run works with, taken once when the run starts. The edited
// profile may change while the run waits on the disk or the destination; reading it again
// later would scan one destination and save the manifest under another one's key.
struct DeploymentRun {
    SyncProfile profile;
    // `profile.manifestKey()` at the start: the destination whose manifest the run reads and
    // writes.
    QString manifestKey;
    // Empty for a local target folder.
    QString password;

    explicit DeploymentRun(SyncProfile captured, QString passwordText = {})
        : profile(std::move(captured))
        , manifestKey(profile.manifestKey())
        , password(std::move(passwordText)) {}

    bool isLocalTarget() const { return profile.connectionProtocol == RemoteProtocol::local; }
};

} // namespace vistrel
