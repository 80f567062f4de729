#include "sync/WebDavClient.h"

#include "sync/SyncLog.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <qcoro/qcoronetworkreply.h>
#include <qcoro/qcorotimer.h>

namespace vistrel {

namespace {

constexpr qsizetype maximumEntityTagBytes = 200;

// What the reply's handlers and the awaiting coroutine share.
struct Exchange {
    QByteArray body;
    qsizetype cap = 0;
    bool overCap = false;
    bool pastDeadline = false;
};

void readBody(Exchange& exchange, QNetworkReply& reply) {
    if (exchange.overCap || !reply.isOpen())
        return;
    exchange.body += reply.read(exchange.cap + 1 - exchange.body.size());
    if (exchange.body.size() > exchange.cap) {
        exchange.overCap = true;
        reply.abort();
    }
}

// Failures of the connection itself, as opposed to the errors Qt derives from an HTTP status.
bool brokeOff(QNetworkReply::NetworkError error) {
    return (error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) ||
           error == QNetworkReply::ProtocolFailure || error == QNetworkReply::ProtocolUnknownError;
}

} // namespace

std::optional<QByteArray> strongEntityTag(const QByteArray& header) {
    if (header.size() < 2 || header.size() > maximumEntityTagBytes || !header.startsWith('"') ||
        !header.endsWith('"'))
        return std::nullopt;
    for (qsizetype i = 1; i + 1 < header.size(); ++i) {
        const auto byte = static_cast<unsigned char>(header.at(i));
        if (byte < 0x21 || byte > 0x7e || byte == '"')
            return std::nullopt;
    }
    return header;
}

WebDavClient::WebDavClient(QString user, std::optional<QString> extraCAFile,
                           std::chrono::milliseconds transferTimeout,
                           std::chrono::milliseconds requestDeadline)
    : m_user(std::move(user))
    , m_tls(QSslConfiguration::defaultConfiguration())
    , m_transferTimeout(transferTimeout)
    , m_requestDeadline(requestDeadline)
    , m_manager(std::make_unique<QNetworkAccessManager>()) {
    m_tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (extraCAFile)
        m_tls.setCaCertificates(QSslConfiguration::systemCaCertificates() +
                                QSslCertificate::fromPath(*extraCAFile, QSsl::Pem));
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_manager->setAutoDeleteReplies(false);
}

// Deleted outright: a manager left to deleteLater is never deleted where no event loop runs
// after it, and its replies with it.
WebDavClient::~WebDavClient() = default;

QCoro::Task<WebDavReply> WebDavClient::send(QByteArray verb, QUrl url, Headers headers,
                                            QByteArray body, qsizetype bodyCap, QString password) {
    // Accounts hold no user information or query, but a line of the log never shows either.
    const QString where = url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
    if (url.scheme() != QStringLiteral("https") || url.host().isEmpty()) {
        qCInfo(syncLog).noquote() << verb << where << "not sent: not an https address";
        co_return WebDavReply{};
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Compressed bodies would pass the cap as a few bytes and grow only after it.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setRawHeader("Authorization",
                         "Basic " + (m_user + u':' + password).toUtf8().toBase64());
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    request.setTransferTimeout(int(m_transferTimeout.count()));
    request.setSslConfiguration(m_tls);
    // The transfer time-out alone lets a peer that sends a byte now and then hold an exchange
    // for as long as it likes; the deadline covers the resent attempt too.
    const QDeadlineTimer deadline(m_requestDeadline);

    // An HTTP/2 server that closes its connection (GOAWAY) ends the streams it never took
    // with ContentReSendError: nothing of those requests was processed, whatever the verb, so
    // each is sent once more, on a new connection.
    for (int attempt = 1;; ++attempt) {
        // The buffer goes with the reply, whichever of the two ends first.
        QNetworkReply* reply = nullptr;
        if (body.isEmpty() && verb != "PUT") {
            reply = m_manager->sendCustomRequest(request, verb);
        } else {
            auto* buffer = new QBuffer;
            buffer->setData(body);
            buffer->open(QIODevice::ReadOnly);
            reply = m_manager->sendCustomRequest(request, verb, buffer);
            buffer->setParent(reply);
        }
        auto exchange = std::make_shared<Exchange>();
        exchange->cap = bodyCap;
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [exchange, reply] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > exchange->cap) {
                exchange->overCap = true;
                reply->abort();
            }
        });
        QObject::connect(reply, &QNetworkReply::readyRead, reply,
                         [exchange, reply] { readBody(*exchange, *reply); });
        auto* timer = new QTimer(reply);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, reply, [exchange, reply] {
            exchange->pastDeadline = true;
            reply->abort();
        });
        timer->start(std::chrono::milliseconds(deadline.remainingTime()));
        const QPointer<QNetworkReply> guard(reply);
        co_await reply;
        if (!guard)
            co_return WebDavReply{};
        if (attempt == 1 && !exchange->pastDeadline &&
            reply->error() == QNetworkReply::ContentReSendError &&
            !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
            qCInfo(syncLog).noquote() << verb << where
                                      << "sent again on a new connection: the server closed the "
                                         "one it was sent on before taking it";
            reply->deleteLater();
            continue;
        }
        readBody(*exchange, *reply);

        WebDavReply result;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && !exchange->overCap && !exchange->pastDeadline &&
            !brokeOff(reply->error())) {
            result.status = status.toInt();
            result.body = std::move(exchange->body);
            result.entityTag = strongEntityTag(reply->rawHeader("ETag"));
            qCDebug(syncLog).noquote() << verb << where << "answered" << *result.status;
        } else if (exchange->overCap) {
            qCInfo(syncLog).noquote()
                << verb << where << "abandoned: the answer passed" << exchange->cap << "bytes";
        } else {
            qCInfo(syncLog).noquote()
                << verb << where << "got no answer:" << reply->error() << reply->errorString();
        }
        reply->deleteLater();
        // The reply resumed this coroutine from inside its `finished` signal; what runs next may
        // end the caller and delete this client, its manager and the reply with it, which must
        // not happen while the reply is still emitting.
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        co_return result;
    }
}

} // namespace vistrel
