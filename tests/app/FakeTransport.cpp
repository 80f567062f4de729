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
    CredentialEvidence credentialEvidence(bool) const override {
        return CredentialEvidence::refused;
    }
};

class FakeTransport final : public DestinationTransport {
public:
    explicit FakeTransport(std::shared_ptr<FakeDestination> destination)
        : m_destination(std::move(destination)) {}

    QCoro::Task<ConnectionTestResult> testConnection(SyncProfile profile, QString password,
                                                     std::stop_token stop) override {
        auto destination = m_destination;
        destination->calls.push_back({profile, password});
        if (destination->onCall)
            destination->onCall(destination->calls.back());
        auto passing = destination->gate.pass(stop);
        co_await std::move(passing);
        throwIfStopRequested(stop);

        std::optional<QString> fingerprint;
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
        if (profile.connectionProtocol != RemoteProtocol::local &&
            password != destination->acceptedPassword)
            throw LoginRefused();
        co_return ConnectionTestResult{destination->openedPath, fingerprint};
    }

    QCoro::Task<SnapshotsByPath>
    scanDestination(SyncProfile, QString, SnapshotsByPath, ManifestEntriesByPath, ProtectionPolicy,
                    ExclusionPolicy, std::shared_ptr<ExcludedItemsRecorder>,
                    std::shared_ptr<RemoteFindingsRecorder>, ScanStatusHandler,
                    AnalysisEventHandler, std::stop_token) override {
        throw SystemError(ENOSYS);
        co_return {};
    }
    QCoro::Task<FolderListing> listDirectory(SyncProfile, QString, QString,
                                             std::stop_token) override {
        throw SystemError(ENOSYS);
        co_return {};
    }
    QCoro::Task<TransferOutcome> applyChanges(ChangeSelection, QString, SyncProfile, QString,
                                              ProtectionPolicy, AppLanguage, TransferEventHandler,
                                              std::stop_token) override {
        throw SystemError(ENOSYS);
        co_return {};
    }
    QCoro::Task<HousekeepingOutcome> normalizeNames(std::vector<RemoteFinding>, SyncProfile,
                                                    QString, AppLanguage,
                                                    std::stop_token) override {
        throw SystemError(ENOSYS);
        co_return {};
    }
    QCoro::Task<HousekeepingOutcome> removeInterruptedUploads(std::vector<RemoteFinding>,
                                                              SyncProfile, QString, AppLanguage,
                                                              std::stop_token) override {
        throw SystemError(ENOSYS);
        co_return {};
    }
    QCoro::Task<void> runWithManualAccess(SyncProfile profile, QString password,
                                          ManualAccessBody body, std::stop_token stop) override {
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
    DestinationTransportFactory::Maker maker =
        [destination](const TransportSettings&) -> std::unique_ptr<DestinationTransport> {
        return std::make_unique<FakeTransport>(destination);
    };
    return std::make_shared<DestinationTransportFactory>(maker, maker, maker);
}

} // namespace vistrel::testing
