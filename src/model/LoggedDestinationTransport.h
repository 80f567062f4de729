#pragma once

#include "model/DestinationTransport.h"

#include <QLoggingCategory>

#include <memory>

namespace vistrel {

// A transport that writes each failed operation to its destination's log category: a warning
// naming the operation and the destination (`destinationLabel`) with the failure's error chain;
// a stop only at debug level, like the start of each operation. The sessions it opens log
// their opening, their failed operations and their close the same way. Everything else is the
// wrapped transport's. The composition root wraps each maker's transports in one, with the
// category of that kind of destination.
class LoggedDestinationTransport final : public DestinationTransport {
public:
    LoggedDestinationTransport(std::unique_ptr<DestinationTransport> inner,
                               const QLoggingCategory& log);

    VISTREL_DESTINATION_TRANSPORT_OPERATIONS;
    std::shared_ptr<TaskHandle> readAhead(ReadAheadRequest request) override;
    QCoro::Task<std::shared_ptr<DestinationSession>> openSession(SessionRequest request) override;

private:
    // Logs the start of the operation `name` at debug level; returns "<name> on <destination>".
    QString started(const char* name, const SyncProfile& profile) const;
    // The inner transport's `operation`, its start and any failure logged as `name`'s.
    template <auto operation, class Request>
    auto logged(const char* name, Request request) const;

    std::unique_ptr<DestinationTransport> m_inner;
    const QLoggingCategory& m_log;
};

} // namespace vistrel
