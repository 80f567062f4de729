/*
 * Lets model tests play a server without a network. Every transport the factory makes shares one
 * FakeDestination, which the test sets up beforehand and reads afterwards. A connection test reads
 * the password, records the call, waits at the gate, and then checks the host key, the preset
 * failure and the password in that order. Manual access records its opening and lends the
 * destination's fake access to the caller's body. The other operations fail with ENOSYS.
 */
#include "app/FakeTransport.h"

#include "core/Cancellation.h"
#include "core/Error.h"
#include "transport/common/SFTPConnectionError.h"

#include <cerrno>

namespace vistrel::testing {

namespace {

// What a server transport's family answers when the server refuses the login.
class LoginRefused final : public Error {
public:
    QString description() const override { return QStringLiteral("Authentication failed"); }
    // Tells the caller that the password itself was turned down, whatever the argument.
    CredentialEvidence credentialEvidence(bool) const override {
        return CredentialEvidence::refused;
    }
};

class FakeTransport final : public DestinationTransport {
public:
    explicit FakeTransport(std::shared_ptr<FakeDestination> destination)
        : m_destination(std::move(destination)) {}

    QCoro::Task<ConnectionTestResult> testConnection(ConnectionTestRequest request) override {
        const SyncProfile& profile = request.profile;
        const std::stop_token stop = request.stop;
        auto reading = passwordOf(request.credentials);
        const QString password = co_await reading;
        // From here the coroutine holds its own share, so the destination stays alive during the
        // wait at the gate even if the transport is gone.
        auto destination = m_destination;
        // Recorded before the gate, so a test that is held or cancelled there still counts as a
        // call.
        destination->calls.push_back({profile, password});
        // The hook gets a reference into the vector, valid only until another call is recorded.
        if (destination->onCall)
            destination->onCall(destination->calls.back());
        auto passing = destination->gate.pass(stop);
        co_await std::move(passing);
        // A stop requested during the wait ends the test here, before any check of key or
        // password.
        throwIfStopRequested(stop);

        std::optional<QString> fingerprint;
        // The key is judged before the failure and the password, so an SFTP profile with a wrong
        // pin and a wrong password reports the changed key.
        if (profile.connectionProtocol == RemoteProtocol::sftp) {
            if (!profile.pinnedHostKeyFingerprint && !destination->acceptsUnpinnedKeys)
                throw SFTPConnectionError::hostKeyApprovalRequired(destination->hostKey);
            if (profile.pinnedHostKeyFingerprint &&
                *profile.pinnedHostKeyFingerprint != destination->hostKey)
                throw SFTPConnectionError::hostKeyChanged(*profile.pinnedHostKeyFingerprint,
                                                          destination->hostKey);
            fingerprint = destination->hostKey;
        }
        if (destination->failure)
            std::rethrow_exception(destination->failure);
        // A local destination has no login, so its password is not compared.
        if (profile.connectionProtocol != RemoteProtocol::local &&
            password != destination->acceptedPassword)
            throw LoginRefused();
        // The fingerprint stays empty for protocols other than SFTP.
        co_return ConnectionTestResult{destination->openedPath, fingerprint};
    }

    QCoro::Task<SnapshotsByPath> scanDestination(ScanRequest) override {
        throw SystemError(ENOSYS);
        // Never reached, but it makes the function a coroutine, so the error comes out when the
        // task is awaited and not at the call.
        co_return {};
    }
    QCoro::Task<FolderListing> listDirectory(ListingRequest) override {
        throw SystemError(ENOSYS);
        co_return {};
    }
    QCoro::Task<TransferOutcome> applyChanges(TransferRequest) override {
        throw SystemError(ENOSYS);
        co_return {};
    }
    QCoro::Task<HousekeepingOutcome> normalizeNames(HousekeepingRequest) override {
        throw SystemError(ENOSYS);
        co_return {};
    }
    QCoro::Task<HousekeepingOutcome> removeInterruptedUploads(HousekeepingRequest) override {
        throw SystemError(ENOSYS);
        co_return {};
    }
    // Unlike testConnection, this has no gate and compares neither the host key nor the password;
    // it only records them with the profile.
    QCoro::Task<void> runWithManualAccess(ManualAccessRequest request) override {
        const SyncProfile& profile = request.profile;
        const std::stop_token stop = request.stop;
        // Kept in this frame until the body's task ends, because a coroutine lambda reads its
        // captures from the lambda object.
        const ManualAccessBody body = std::move(request.body);
        auto reading = passwordOf(request.credentials);
        const QString password = co_await reading;
        auto destination = m_destination;
        destination->manualOpenings.push_back({profile, password});
        throwIfStopRequested(stop);
        if (!destination->manual)
            throw SystemError(ECONNREFUSED);
        if (destination->failure)
            std::rethrow_exception(destination->failure);
        ManualRemoteAccess access = destination->manual->access();
        auto running = body(access);
        co_await running;
    }

private:
    std::shared_ptr<FakeDestination> m_destination;
};

} // namespace

std::shared_ptr<DestinationTransportFactory>
fakeTransportFactory(std::shared_ptr<FakeDestination> destination) {
    // One maker fills all three places and ignores the settings. Each call makes a new transport
    // around the same destination.
    DestinationTransportFactory::Maker maker =
        [destination](const TransportSettings&) -> std::unique_ptr<DestinationTransport> {
        return std::make_unique<FakeTransport>(destination);
    };
    return std::make_shared<DestinationTransportFactory>(maker, maker, maker);
}

} // namespace vistrel::testing
