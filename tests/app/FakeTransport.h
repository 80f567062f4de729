#pragma once

#include "model/DestinationTransportFactory.h"
#include "support/FakeManualAccess.h"
#include "support/Gate.h"

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel::testing {

// One destination behind every transport a factory builds, behaving as the transport contract
// says for a connection test: an SFTP server checks its host key against the profile's pin
// before any login, and every server checks the password. Other operations are not served.
struct FakeDestination {
    // What one connection test was given.
    struct Call {
        SyncProfile profile;
        QString password;
    };

    QString hostKey = QStringLiteral("SHA256:fake-host-key");
    QString acceptedPassword = QStringLiteral("secret");
    QString openedPath = QStringLiteral("/srv/www");
    // Breaks the contract: an SFTP test without a pin connects and reports the key.
    bool acceptsUnpinnedKeys = false;
    // When set, every test fails with it (after the host-key check for SFTP).
    std::exception_ptr failure;
    // While closed, tests wait (a stop ends the wait with a cancellation).
    Gate gate;
    // Runs as each test starts, before anything is checked.
    std::function<void(const Call&)> onCall;

    std::vector<Call> calls;
    // What `runWithManualAccess` lends to its body; none fails to open the destination.
    std::shared_ptr<FakeManualAccess> manual;
    // The profiles and passwords the destination was opened with for manual operations.
    std::vector<Call> manualOpenings;
};

// A factory whose three makers all serve `destination`.
std::shared_ptr<DestinationTransportFactory>
fakeTransportFactory(std::shared_ptr<FakeDestination> destination);

} // namespace vistrel::testing
