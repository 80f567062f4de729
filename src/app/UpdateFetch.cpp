#include "app/UpdateCheck.h"
#include "app/UpdateCheckError.h"
#include "app/UpdateTransportError.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <qcoro/qcorosignal.h>

#include <memory>

namespace vistrel {

namespace {

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

// What the reply's handler and the awaiting coroutine share; the handler may outlive the
// coroutine's frame when the task is dropped mid-request.
struct BodyBuffer {
    QByteArray bytes;
    bool tooLong = false;
    bool pastDeadline = false;
};

QNetworkRequest versionRequest(const MakerSite& site, const UpdateFetchOptions& options) {
    QNetworkRequest request(updateCheckEndpoint(site));
    request.setRawHeader(
        "User-Agent",
        QStringLiteral("Vistrel/%1 (%2)").arg(options.version, options.build).toUtf8());
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Accept-Language", "*");
    // Qt reports a redirection as the answer itself, which the status rule then refuses.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // The manager has no cache, so every check reaches the network; forcing it with
    // AlwaysNetwork would add Cache-Control and Pragma to the three headers the site expects.
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setTransferTimeout(options.transferTimeoutMilliseconds);
    if (site.extraCertificatesFile()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslConfiguration::systemCaCertificates() +
                              QSslCertificate::fromPath(*site.extraCertificatesFile(), QSsl::Pem));
        request.setSslConfiguration(tls);
    }
    return request;
}

void append(BodyBuffer& buffer, QNetworkReply& reply) {
    // One byte past the limit is enough to know the answer is refused; the rest stays unread.
    const qint64 room = maximumVersionDocumentSize + 1 - buffer.bytes.size();
    // An aborted reply (the time-out) is closed and has nothing more to give.
    if (room > 0 && reply.isReadable())
        buffer.bytes += reply.read(room);
    if (buffer.bytes.size() > maximumVersionDocumentSize && !buffer.tooLong) {
        buffer.tooLong = true;
        reply.abort();
    }
}

[[noreturn]] void throwTransportError(const QNetworkReply& reply) {
    using Case = UpdateTransportError::Case;
    Case errorCase = Case::interrupted;
    switch (reply.error()) {
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // the transfer time-out; our own abort is seen
                                                // first
        errorCase = Case::timedOut;
        break;
    case QNetworkReply::SslHandshakeFailedError:
        errorCase = Case::secureConnectionFailed;
        break;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        errorCase = Case::unreachable;
        break;
    default:
        break;
    }
    throw UpdateTransportError(errorCase, reply.errorString());
}

// Errors below 200 are the connection's (refused, closed, TLS, time-out, proxy): the answer,
// if any began, is incomplete and must not be read. From 200 on, Qt only names the HTTP
// status the server sent, whose answer the checks judge.
bool isConnectionFailure(QNetworkReply::NetworkError error) {
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

} // namespace

QCoro::Task<std::optional<QString>> fetchPublishedVersion(MakerSite site,
                                                          UpdateFetchOptions options) {
    const QNetworkRequest request = versionRequest(site, options);
    // A manager per check: no connection, cookie or TLS session is shared with another one.
    const std::unique_ptr<QNetworkAccessManager, DeleteLater> manager(new QNetworkAccessManager);
    QNetworkReply* reply = manager->get(request);
    auto buffer = std::make_shared<BodyBuffer>();
    QObject::connect(reply, &QNetworkReply::readyRead, reply,
                     [buffer, reply] { append(*buffer, *reply); });
    // The transfer time-out only sees a silence; a byte now and then would keep it waiting.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [buffer, reply] {
        buffer->pastDeadline = true;
        reply->abort();
    });
    deadline->start(options.deadlineMilliseconds);
    if (!reply->isFinished()) {
        auto finished = qCoro(reply, &QNetworkReply::finished);
        co_await std::move(finished);
    }
    deadline->stop();
    if (buffer->pastDeadline)
        throw UpdateTransportError(UpdateTransportError::Case::timedOut,
                                   QStringLiteral("no complete answer within the deadline"));
    if (!buffer->tooLong)
        append(*buffer, *reply);
    if (buffer->tooLong)
        throw UpdateCheckError();
    if (isConnectionFailure(reply->error()))
        throwTransportError(*reply);
    UpdateAnswer answer;
    answer.url = reply->url();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        answer.status = status.toInt();
    answer.body = std::move(buffer->bytes);
    co_return validatedVersion(answer, request.url());
}

} // namespace vistrel
