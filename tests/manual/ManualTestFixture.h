/*
 * Gives manual transfer tests a temporary directory, a service with its worker pool, and
 * ready-made arguments for either direction. Those arguments report into the fixture's log, so a
 * test runs a transfer and then reads the events back by type. Exceptions are captured as values,
 * from which the transfer error's case can be taken.
 */
#pragma once

#include "core/WorkerPool.h"
#include "manual/ManualTransferService.h"
#include "model/DestinationTransportFactory.h"
#include "model/ManualTransferError.h"
#include "support/TemporaryUploads.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <exception>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace vistrel::testing {

// The events a manual operation reported, in order.
struct EventLog {
    std::vector<ManualTransferEvent> events;

    // The handler holds a pointer to this log, so the log must stay in place while a transfer can
    // still report. Events add up across runs until a test clears them.
    ManualTransferEventHandler handler() {
        return [this](ManualTransferEvent event) -> QCoro::Task<void> {
            events.push_back(std::move(event));
            co_return;
        };
    }
    template <class T>
    std::vector<T> all() const {
        std::vector<T> found;
        for (const ManualTransferEvent& event : events)
            if (const T* payload = event.as<T>())
                found.push_back(*payload);
        return found;
    }
    std::vector<QString> idsOf(std::size_t index) const;
};

// Gives no value when the chain holds no ManualTransferError, so comparing the result with an
// expected case fails.
inline std::optional<ManualTransferError::Case> manualCase(const std::exception_ptr& error) {
    const auto* found = findInChain<ManualTransferError>(error);
    return found ? std::optional(found->errorCase()) : std::nullopt;
}

inline std::exception_ptr caught(const std::function<void()>& call) {
    try {
        call();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// A real local folder the operations work in, and a service over a real worker pool.
class ManualServiceTest : public ::testing::Test {
protected:
    QString local() const { return m_dir.path() + QStringLiteral("/local"); }
    QString beside(const QString& name) const { return m_dir.path() + u'/' + name; }
    QString at(const QString& relative) const { return local() + u'/' + relative; }

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(local())); }

    // Returns void because ASSERT_TRUE needs it; a failed assertion leaves this helper only, and
    // the test goes on.
    static void write(const QString& path, const QByteArray& bytes) {
        // Drops the last component: for /t/local/site/a.txt it makes /t/local/site.
        ASSERT_TRUE(QDir().mkpath(path.section(u'/', 0, -2)));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }
    static QByteArray read(const QString& path) {
        QFile in(path);
        // The marker tells a file that cannot be opened from an empty one.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }
    ManualTransferArguments upload(QStringList paths, ManualRemoteAccess& access, int files = 3) {
        ManualTransferArguments arguments;
        arguments.from = ManualPaneSide::local;
        arguments.paths = std::move(paths);
        arguments.preserveRelativePaths = true;
        arguments.localRoot = local();
        arguments.protection = ProtectionPolicy(std::vector<ProtectionRule>{});
        // Only the address is kept, so access must outlive the transfer.
        arguments.remoteAccess = &access;
        arguments.fileConcurrency = files;
        arguments.report = log.handler();
        return arguments;
    }
    // Only the side differs from an upload: localRoot, now the place written to, and the report
    // into log are set there.
    ManualTransferArguments download(QStringList paths, ManualRemoteAccess& access, int files = 3) {
        ManualTransferArguments arguments = upload(std::move(paths), access, files);
        arguments.from = ManualPaneSide::remote;
        return arguments;
    }

    WorkerPool pool{8};
    DestinationTransportFactory transports{nullptr, nullptr, nullptr};
    ManualTransferService service{pool, transports};
    EventLog log;

private:
    QTemporaryDir m_dir;
};

} // namespace vistrel::testing
