/*
 * Serves folder listings from a state object shared between a test and the transports made here;
 * the other operations overridden here fail with a logic_error. A listing first obtains its
 * password, then records itself in the shared calls, waits at its own gate, and only then reads
 * the outcome.
 */
#include "app/GatedListing.h"

#include "core/Cancellation.h"

#include <stdexcept>

namespace vistrel::testing {

namespace {

template <class T>
QCoro::Task<T> unserved() {
    // The co_return below makes this a coroutine, so the throw is stored in the task and surfaces
    // when it is awaited, not at the call.
    throw std::logic_error("not served by this destination");
    co_return T{};
}

class GatedTransport final : public DestinationTransport {
public:
    explicit GatedTransport(std::shared_ptr<GatedListing> listing)
        : m_listing(std::move(listing)) {}

    QCoro::Task<ConnectionTestResult> testConnection(ConnectionTestRequest) override {
        return unserved<ConnectionTestResult>();
    }
    QCoro::Task<SnapshotsByPath> scanDestination(ScanRequest) override {
        return unserved<SnapshotsByPath>();
    }
    QCoro::Task<FolderListing> listDirectory(ListingRequest request) override {
        // A copy in the coroutine frame, so the state outlives this transport if it is destroyed
        // during a wait.
        auto listing = m_listing;
        auto reading = passwordOf(request.credentials);
        const QString password = co_await reading;
        auto call = std::make_shared<GatedListing::Call>();
        call->path = request.relativePath;
        call->password = password;
        call->stop = request.stop;
        if (listing->holds)
            call->gate->close();
        // Recorded before the wait, so the test can find the call and open its gate; indexes
        // follow the order in which passwords arrive.
        listing->calls.push_back(call);
        auto passing = call->gate->pass(request.stop);
        co_await std::move(passing);
        // Set ahead of the checks below, so a listing that then throws also counts as finished.
        call->finished = true;
        throwIfStopRequested(request.stop);
        if (listing->failure)
            std::rethrow_exception(listing->failure);
        // Read after the gate, so changes made during the wait count; an unknown path gives a
        // default-constructed listing, not an error.
        co_return listing->tree.value(request.relativePath);
    }
    QCoro::Task<TransferOutcome> applyChanges(TransferRequest) override {
        return unserved<TransferOutcome>();
    }
    QCoro::Task<HousekeepingOutcome> normalizeNames(HousekeepingRequest) override {
        return unserved<HousekeepingOutcome>();
    }
    QCoro::Task<HousekeepingOutcome> removeInterruptedUploads(HousekeepingRequest) override {
        return unserved<HousekeepingOutcome>();
    }
    QCoro::Task<void> runWithManualAccess(ManualAccessRequest) override {
        throw std::logic_error("not served by this destination");
    }

private:
    std::shared_ptr<GatedListing> m_listing;
};

} // namespace

std::shared_ptr<DestinationTransportFactory>
gatedListingFactory(std::shared_ptr<GatedListing> listing) {
    auto make = [listing](const TransportSettings&) -> std::unique_ptr<DestinationTransport> {
        return std::make_unique<GatedTransport>(listing);
    };
    return std::make_shared<DestinationTransportFactory>(make, make, make);
}

FileSnapshot listedEntry(const QString& path, SnapshotKind kind) {
    FileSnapshot entry;
    entry.relativePath = path;
    entry.kind = kind;
    return entry;
}

} // namespace vistrel::testing
