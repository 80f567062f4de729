#pragma once

#include "model/DestinationTransport.h"
#include "support/Gate.h"

#include <memory>

namespace vistrel::testing {

// Passes every operation to another destination transport, but holds the connection test, the
// destination scan and the transfer at gates the test closes and opens: a test, an analysis or
// a transfer that stays under way for as long as the test looks at it. A stop ends the wait.
class HeldTransport final : public DestinationTransport {
public:
    struct Gates {
        Gate connection;
        Gate scan;
        Gate transfer;
        // Once the model has been told of `eventsBeforeHold` transfer events, each further
        // report waits at `events` once the model has it: a transfer held part-way, its
        // first files done.
        Gate events;
        int eventsBeforeHold = -1;
        int eventsReported = 0;
        // The same, counted in files done: once `succeededBeforeHold` files have succeeded,
        // each further report waits at `events` (the one of the last of them included).
        int succeededBeforeHold = -1;
        int succeededReported = 0;
    };

    HeldTransport(std::unique_ptr<DestinationTransport> inner, std::shared_ptr<Gates> gates)
        : m_inner(std::move(inner))
        , m_gates(std::move(gates)) {}

    QCoro::Task<ConnectionTestResult> testConnection(ConnectionTestRequest request) override {
        co_await m_gates->connection.pass(request.stop);
        auto test = m_inner->testConnection(std::move(request));
        co_return co_await std::move(test);
    }
    QCoro::Task<SnapshotsByPath> scanDestination(ScanRequest request) override {
        co_await m_gates->scan.pass(request.stop);
        auto scan = m_inner->scanDestination(std::move(request));
        co_return co_await std::move(scan);
    }
    std::shared_ptr<TaskHandle> readAhead(ReadAheadRequest request) override {
        return m_inner->readAhead(std::move(request));
    }
    QCoro::Task<FolderListing> listDirectory(ListingRequest request) override {
        return m_inner->listDirectory(std::move(request));
    }
    QCoro::Task<TransferOutcome> applyChanges(TransferRequest request) override {
        co_await m_gates->transfer.pass(request.stop);
        TransferEventHandler report = [gates = m_gates, inner = std::move(request.report),
                                       stop =
                                           request.stop](TransferEvent event) -> QCoro::Task<void> {
            const bool succeeded = event.kind() == TransferEvent::Kind::succeeded;
            auto told = inner(std::move(event));
            co_await std::move(told);
            if (succeeded)
                ++gates->succeededReported;
            const bool byEvents =
                gates->eventsBeforeHold >= 0 && ++gates->eventsReported >= gates->eventsBeforeHold;
            const bool byFiles = gates->succeededBeforeHold >= 0 &&
                                 gates->succeededReported >= gates->succeededBeforeHold;
            if (byEvents || byFiles)
                co_await gates->events.pass(stop);
        };
        request.report = std::move(report);
        auto transfer = m_inner->applyChanges(std::move(request));
        co_return co_await std::move(transfer);
    }
    QCoro::Task<HousekeepingOutcome> normalizeNames(HousekeepingRequest request) override {
        return m_inner->normalizeNames(std::move(request));
    }
    QCoro::Task<HousekeepingOutcome>
    removeInterruptedUploads(HousekeepingRequest request) override {
        return m_inner->removeInterruptedUploads(std::move(request));
    }
    QCoro::Task<void> runWithManualAccess(ManualAccessRequest request) override {
        return m_inner->runWithManualAccess(std::move(request));
    }
    QCoro::Task<std::shared_ptr<DestinationSession>> openSession(SessionRequest request) override {
        return m_inner->openSession(std::move(request));
    }

private:
    std::unique_ptr<DestinationTransport> m_inner;
    std::shared_ptr<Gates> m_gates;
};

} // namespace vistrel::testing
