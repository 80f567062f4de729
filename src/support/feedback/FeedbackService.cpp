#include "support/feedback/FeedbackService.h"

#include "core/LocalizedText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <qcoro/qcorosignal.h>

#include <cstring>
#include <memory>

namespace vistrel {

namespace {

// An accepted report's answer is a small JSON object; anything longer is not one.
constexpr qsizetype maximumAcceptedBodySize = 64 * 1024;

// The site took the report (201, created): whatever follows the status, sending it again
// would post it twice. Any other status, 200 included, is not the site's acceptance.
bool isAcceptance(const std::optional<int>& status) {
    return status == 201;
}

// The report's body, read once. Qt's HTTP/1.1 channel sends a request again when the answer
// is cut off before its status line ends, up to twice, and a report posted again is a report
// posted twice; it can only send it again by reading the body again from its start, which
// this body refuses once any of it was read. The request then fails, as one cut off should.
class OnceReadBody final : public QIODevice {
public:
    explicit OnceReadBody(QByteArray bytes)
        : m_bytes(std::move(bytes)) {
        open(QIODevice::ReadOnly);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return m_read == 0; }
    qint64 bytesAvailable() const override {
        return m_bytes.size() - m_read + QIODevice::bytesAvailable();
    }
    bool atEnd() const override { return m_read >= m_bytes.size(); }

protected:
    qint64 readData(char* data, qint64 maximum) override {
        const qint64 count = std::min<qint64>(maximum, m_bytes.size() - m_read);
        std::memcpy(data, m_bytes.constData() + m_read, std::size_t(count));
        m_read += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_read = 0;
};

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

// What the reply's handlers and the awaiting coroutine share; the handlers may outlive the
// coroutine's frame when the task is dropped mid-request.
struct Exchange {
    std::optional<int> status;
    QByteArray body;
    bool bodyTooLong = false;
    bool timedOut = false;
};

void readAcceptedBody(Exchange& exchange, QNetworkReply& reply) {
    if (!isAcceptance(exchange.status) || exchange.bodyTooLong || !reply.isReadable())
        return;
    exchange.body += reply.read(maximumAcceptedBodySize + 1 - exchange.body.size());
    if (exchange.body.size() > maximumAcceptedBodySize) {
        exchange.bodyTooLong = true;
        reply.abort();
    }
}

// The reference of an acceptance whose body arrived whole, within its cap and in time; none
// otherwise.
QString referenceOf(const Exchange& exchange, QNetworkReply::NetworkError error) {
    if (exchange.timedOut || exchange.bodyTooLong || error != QNetworkReply::NoError)
        return {};
    const QJsonValue reference =
        QJsonDocument::fromJson(exchange.body).object().value(QStringLiteral("reference"));
    return reference.isString() ? reference.toString() : QString();
}

FeedbackSendResult resultOf(const Exchange& exchange, QNetworkReply::NetworkError error) {
    using Kind = FeedbackSendResult::Kind;
    // Once the status says accepted, only the reference can be lost: a body cut off, too long
    // or too slow does not undo the report the site already holds.
    if (isAcceptance(exchange.status))
        return FeedbackSendResult::acceptedAs(referenceOf(exchange, error));
    if (exchange.timedOut || !exchange.status)
        return {Kind::unavailable, {}};
    switch (*exchange.status) {
    case 400:
        return {Kind::invalid, {}};
    case 413:
        return {Kind::tooLarge, {}};
    case 422:
        return {Kind::imagesRefused, {}};
    case 429:
        return {Kind::rateLimited, {}};
    default:
        // 200, a redirection (never followed: the report would reach another host), 5xx.
        return {Kind::unavailable, {}};
    }
}

} // namespace

QString FeedbackTooLargeError::description() const {
    return Fr::text("Le rapport est trop volumineux pour être envoyé.");
}

QUrl FeedbackService::endpoint() const {
    return m_site.address(QStringLiteral("/app/vistrel/avis.php"));
}

QUrl FeedbackService::defaultEndpoint() {
    static const QUrl endpoint = FeedbackService().endpoint();
    return endpoint;
}

FeedbackService::Request FeedbackService::makeRequest(const FeedbackReport& report) const {
    Request result;
    result.body = report.encoded();
    qsizetype imageBytes = 0;
    for (const QString& image : report.images)
        imageBytes += image.toUtf8().size();
    if (result.body.size() - imageBytes > maximumFeedbackTextBodySize ||
        result.body.size() > maximumFeedbackBodySize)
        throw FeedbackTooLargeError();

    QNetworkRequest& request = result.request;
    request.setUrl(endpoint());
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/json; charset=utf-8"));
    request.setRawHeader(
        "User-Agent",
        QStringLiteral("Vistrel/%1 (%2)").arg(report.app.version, report.app.build).toUtf8());
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Qt's default follows same-scheme redirections; the report must reach the maker only.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(int(requestTimeout.count()));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (m_site.extraCertificatesFile())
        tls.setCaCertificates(
            QSslConfiguration::systemCaCertificates() +
            QSslCertificate::fromPath(*m_site.extraCertificatesFile(), QSsl::Pem));
    request.setSslConfiguration(tls);
    return result;
}

QCoro::Task<FeedbackSendResult> FeedbackService::send(FeedbackReport report) const {
    if (!m_site.isNamed())
        co_return FeedbackSendResult{FeedbackSendResult::Kind::noAddress, {}};
    Request request;
    try {
        request = makeRequest(report);
    } catch (const std::exception&) {
        co_return FeedbackSendResult{FeedbackSendResult::Kind::tooLarge, {}};
    }
    // A manager per sending: no connection, cookie or TLS session is shared with another.
    const std::unique_ptr<QNetworkAccessManager, DeleteLater> manager(new QNetworkAccessManager);
    auto* body = new OnceReadBody(request.body);
    request.request.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
    // Read from the body as it goes out, so no copy of it stands ready to be sent again.
    request.request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    QNetworkReply* reply = manager->post(request.request, body);
    body->setParent(reply);
    auto exchange = std::make_shared<Exchange>();
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [exchange, reply] {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid() || exchange->status)
            return;
        exchange->status = status.toInt();
        // Only an acceptance has a body worth reading; the rest is decided by its status.
        if (!isAcceptance(exchange->status))
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply,
                     [exchange, reply] { readAcceptedBody(*exchange, *reply); });
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [exchange, reply] {
        exchange->timedOut = true;
        reply->abort();
    });
    deadline->start(report.images.isEmpty() ? resourceTimeout : imagesTimeout);
    if (!reply->isFinished()) {
        auto finished = qCoro(reply, &QNetworkReply::finished);
        co_await std::move(finished);
    }
    readAcceptedBody(*exchange, *reply);
    co_return resultOf(*exchange, reply->error());
}

} // namespace vistrel
