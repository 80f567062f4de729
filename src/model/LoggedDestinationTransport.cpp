/*
 * Wraps a destination transport and the sessions it opens, so that operations are announced at
 * debug level and their tasks pass through `withFailureLogged`. Transport operations take their
 * label from the request's profile, while a session keeps the label it was given when it was
 * opened. Requests go to the wrapped object as they came. Read-ahead and the usability check are
 * forwarded without a log line.
 */
#include "model/LoggedDestinationTransport.h"

#include "model/DestinationLabel.h"
#include "model/DestinationSession.h"
#include "model/FailureLog.h"

namespace vistrel {

LoggedDestinationTransport::LoggedDestinationTransport(std::unique_ptr<DestinationTransport> inner,
                                                       const QLoggingCategory& log)
    : m_inner(std::move(inner))
    , m_log(log) {}

// The text is both logged and returned, so the start line and a later failure line name the
// operation in the same words.
QString LoggedDestinationTransport::started(const char* name, const SyncProfile& profile) const {
    QString operation =
        QString::fromLatin1(name) + QStringLiteral(" on ") + destinationLabel(profile);
    // `noquote` keeps QDebug from putting the text in quotation marks and escaping characters in
    // it.
    qCDebug(m_log).noquote() << operation;
    return operation;
}

// `operation` is a member pointer fixed at compile time; calling through it still dispatches
// virtually, so the inner transport's own override runs. The return type is deduced, so this
// definition must stay above the members that use it.
template <auto operation, class Request>
auto LoggedDestinationTransport::logged(const char* name, Request request) const {
    // Built before the request is moved into the inner call, because the label is read from
    // `request.profile`.
    QString what = started(name, request.profile);
    return withFailureLogged(m_log, std::move(what), (*m_inner.*operation)(std::move(request)));
}

QCoro::Task<ConnectionTestResult>
LoggedDestinationTransport::testConnection(ConnectionTestRequest request) {
    return logged<&DestinationTransport::testConnection>("connection test", std::move(request));
}

QCoro::Task<SnapshotsByPath> LoggedDestinationTransport::scanDestination(ScanRequest request) {
    return logged<&DestinationTransport::scanDestination>("scan", std::move(request));
}

std::shared_ptr<TaskHandle> LoggedDestinationTransport::readAhead(ReadAheadRequest request) {
    // What the reading meets is met again, and logged, by the scan that takes it up.
    return m_inner->readAhead(std::move(request));
}

QCoro::Task<FolderListing> LoggedDestinationTransport::listDirectory(ListingRequest request) {
    return logged<&DestinationTransport::listDirectory>("folder listing", std::move(request));
}

QCoro::Task<TransferOutcome> LoggedDestinationTransport::applyChanges(TransferRequest request) {
    return logged<&DestinationTransport::applyChanges>("transfer", std::move(request));
}

QCoro::Task<HousekeepingOutcome>
LoggedDestinationTransport::normalizeNames(HousekeepingRequest request) {
    return logged<&DestinationTransport::normalizeNames>("name normalisation", std::move(request));
}

QCoro::Task<HousekeepingOutcome>
LoggedDestinationTransport::removeInterruptedUploads(HousekeepingRequest request) {
    return logged<&DestinationTransport::removeInterruptedUploads>("removal of interrupted uploads",
                                                                   std::move(request));
}

QCoro::Task<void> LoggedDestinationTransport::runWithManualAccess(ManualAccessRequest request) {
    return logged<&DestinationTransport::runWithManualAccess>("manual access", std::move(request));
}

namespace {

// Shares ownership of the inner session and holds its own copy of the destination text, so it
// needs neither the request nor the transport that opened it. The log category is held by
// reference only and must outlive the session.
class LoggedSession final : public DestinationSession {
public:
    LoggedSession(std::shared_ptr<DestinationSession> inner, QString destination,
                  const QLoggingCategory& log)
        : m_inner(std::move(inner))
        , m_destination(std::move(destination))
        , m_log(log) {}

    QCoro::Task<FolderListing> list(QString relativePath, std::stop_token stop) override {
        return withFailureLogged(m_log, named("folder listing"),
                                 m_inner->list(std::move(relativePath), std::move(stop)));
    }
    QCoro::Task<std::optional<FileSnapshot>> stat(QString relativePath,
                                                  std::stop_token stop) override {
        return withFailureLogged(m_log, named("item look-up"),
                                 m_inner->stat(std::move(relativePath), std::move(stop)));
    }
    QCoro::Task<void> runWithManualAccess(ManualAccessBody body, std::stop_token stop) override {
        return withFailureLogged(m_log, named("manual access"),
                                 m_inner->runWithManualAccess(std::move(body), std::move(stop)));
    }
    bool isUsable() const override { return m_inner->isUsable(); }
    QCoro::Task<void> close() override {
        // Only the first close is logged, but each call is still forwarded, which leaves it to the
        // inner session to deal with a repeated close.
        if (!m_closed)
            qCDebug(m_log).noquote() << QStringLiteral("session on %1 closed").arg(m_destination);
        m_closed = true;
        return m_inner->close();
    }

private:
    // Gives, for example, "item look-up in the session on " followed by the destination; the same
    // text serves the debug line and the failure report.
    QString named(const char* operation) const {
        QString text =
            QString::fromLatin1(operation) + QStringLiteral(" in the session on ") + m_destination;
        qCDebug(m_log).noquote() << text;
        return text;
    }

    const std::shared_ptr<DestinationSession> m_inner;
    const QString m_destination;
    const QLoggingCategory& m_log;
    bool m_closed = false;
};

// A coroutine that takes the task and the text by value, so both live in its frame while the
// opening is awaited. If the opening fails, the await rethrows, no wrapper is made, and the
// failure reaches the `withFailureLogged` around this call.
QCoro::Task<std::shared_ptr<DestinationSession>>
openLogged(QCoro::Task<std::shared_ptr<DestinationSession>> opening, QString destination,
           const QLoggingCategory& log) {
    std::shared_ptr<DestinationSession> inner = co_await opening;
    co_return std::make_shared<LoggedSession>(std::move(inner), std::move(destination), log);
}

} // namespace

QCoro::Task<std::shared_ptr<DestinationSession>>
LoggedDestinationTransport::openSession(SessionRequest request) {
    // Both texts must be taken from the profile before the request is moved into the inner
    // `openSession` below.
    QString operation = started("session opening", request.profile);
    QString destination = destinationLabel(request.profile);
    return withFailureLogged(
        m_log, std::move(operation),
        openLogged(m_inner->openSession(std::move(request)), std::move(destination), m_log));
}

} // namespace vistrel
