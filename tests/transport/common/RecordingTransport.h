/*
 * Supplies test fixtures: a builder for a selected change, an error for protected paths, and a
 * fake destination that performs no I/O. Each overridden operation appends a short line to one
 * shared list, so a test can check which steps ran and in what order. Applying changes still goes
 * through the real request validation and the real parallel runner; only the work done per item is
 * replaced. Connection tests, scans, listings and housekeeping record their step and return an
 * empty or fixed result.
 */
#pragma once

#include "core/Error.h"
#include "model/DestinationTransport.h"
#include "model/DestinationTransportFactory.h"
#include "model/TransferRequestValidation.h"
#include "transport/common/ParallelTransferRun.h"

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <functional>
#include <map>
#include <memory>

namespace vistrel::testing {

// Sets just these three fields; the rest of SyncChange keeps its defaults. With the default
// arguments, a path alone gives a selected addition.
inline SyncChange pendingChange(const QString& path, ChangeAction action = ChangeAction::add,
                                bool isSelected = true) {
    SyncChange change;
    change.relativePath = path;
    change.action = action;
    change.isSelected = isSelected;
    return change;
}

// The error a transport of this test raises for a path its protections refuse.
class StillProtectedTestError final : public Error {
public:
    explicit StillProtectedTestError(QString path)
        : m_path(std::move(path)) {}
    const QString& path() const { return m_path; }
    QString description() const override { return m_path + QStringLiteral(" est encore protégé"); }

private:
    QString m_path;
};

// A transport that touches nothing and writes down every step that would reach the
// destination, in order. Changes succeed unless `resultOf` says otherwise.
class RecordingTransport final : public DestinationTransport {
public:
    explicit RecordingTransport(TransportSettings settings = {})
        : settings(settings) {}

    // Read when applyChanges runs, so a test may still alter the concurrency after construction.
    TransportSettings settings;
    // Grows across calls and is never cleared here: two scans on one instance leave "scan" twice.
    QStringList operations;
    // Left empty, it tests false and each item succeeds. When set, it alone decides the result of
    // each item.
    std::function<ParallelTransferRun::Result(const TransferWorkItem&)> resultOf;

    QCoro::Task<ConnectionTestResult> testConnection(ConnectionTestRequest) override {
        operations.append(QStringLiteral("connect"));
        co_return ConnectionTestResult{QStringLiteral("/"), std::nullopt};
    }

    QCoro::Task<SnapshotsByPath> scanDestination(ScanRequest) override {
        operations.append(QStringLiteral("scan"));
        co_return SnapshotsByPath{};
    }

    QCoro::Task<FolderListing> listDirectory(ListingRequest request) override {
        operations.append(QStringLiteral("list ") + request.relativePath);
        co_return FolderListing{};
    }

    QCoro::Task<TransferOutcome> applyChanges(TransferRequest request) override {
        // A reference into the request, which lives in the coroutine frame. It stays valid below
        // because only the changes and the report are moved out, not the protection.
        const ProtectionPolicy& protection = request.protection;
        // Builds the exception without throwing it. For "a" the error describes itself as "a est
        // encore protégé".
        StillProtectedError stillProtected = [](const QString& path) {
            return std::make_exception_ptr(StillProtectedTestError(path));
        };
        // Validation comes before "connect" is recorded, so a request it rejects by throwing
        // leaves no trace in the list. Recording first would hide a transport that connects for a
        // refused request.
        ChangeSelection pending =
            validateTransferRequest(std::move(request.changes), protection, stillProtected);
        operations.append(QStringLiteral("connect"));
        TransferChangeWork work =
            [this](TransferWorkItem item,
                   std::stop_token) -> QCoro::Task<ParallelTransferRun::Result> {
            // Any action other than delete_ is written as an upload: deleting "a.txt" gives
            // "delete a.txt", adding it gives "upload a.txt".
            const bool deletion = item.change.action == ChangeAction::delete_;
            operations.append((deletion ? QStringLiteral("delete ") : QStringLiteral("upload ")) +
                              item.change.relativePath);
            // Consulted after the step is recorded, so an item made to fail still appears in the
            // list.
            if (resultOf)
                co_return resultOf(item);
            // Carries the item's own index, which ties the result to its change even when items
            // finish out of order.
            co_return ParallelTransferRun::Succeeded{item.index, item.change.relativePath,
                                                     std::nullopt};
        };
        ParallelTransferSettings runSettings{
            std::size_t(settings.transferConcurrency), request.profile.connectionProtocol,
            request.language, QStringLiteral("Suppression ignorée"), std::move(request.report)};
        auto running = runParallelTransfer(std::move(pending), std::move(runSettings),
                                           std::move(work), request.stop);
        TransferOutcome outcome = co_await running;
        // Recorded after the awaited run has returned its outcome, so it follows the steps of the
        // items.
        operations.append(QStringLiteral("close"));
        co_return outcome;
    }

    QCoro::Task<HousekeepingOutcome> normalizeNames(HousekeepingRequest) override {
        operations.append(QStringLiteral("normalize"));
        co_return HousekeepingOutcome{};
    }

    QCoro::Task<HousekeepingOutcome> removeInterruptedUploads(HousekeepingRequest) override {
        operations.append(QStringLiteral("remove uploads"));
        co_return HousekeepingOutcome{};
    }

    QCoro::Task<void> runWithManualAccess(ManualAccessRequest request) override {
        // Kept in a local for the whole call: if the body is a coroutine lambda, its captures live
        // in the closure and must outlast each suspension.
        const ManualAccessBody body = std::move(request.body);
        operations.append(QStringLiteral("open"));
        ManualRemoteAccess access;
        // The one operation filled in here. The co_return makes the lambda a coroutine, but the
        // directory step is recorded without any waiting.
        access.createDirectory = [this](QString path) -> QCoro::Task<void> {
            operations.append(QStringLiteral("mkdir ") + path);
            co_return;
        };
        // Holds a failure of the body until "close" is recorded, then rethrows it. The list thus
        // ends the same way on success and on error: "open", the body's steps, "close".
        std::exception_ptr failure;
        try {
            auto running = body(access);
            co_await running;
        } catch (...) {
            failure = std::current_exception();
        }
        operations.append(QStringLiteral("close"));
        if (failure)
            std::rethrow_exception(failure);
    }
};

} // namespace vistrel::testing
