#pragma once

#include <QByteArray>
#include <QList>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

class QNetworkAccessManager;

namespace vistrel {

// How much of a reply body is read before the reply is given up.
inline constexpr qsizetype webDavListingCap = 8 * 1024 * 1024;
inline constexpr qsizetype webDavRecordCap = 4 * 1024 * 1024;
inline constexpr qsizetype webDavMarkerCap = 64 * 1024;

// How long an exchange may go without a byte, and how long it may take in all.
inline constexpr std::chrono::milliseconds webDavTransferTimeout{30000};
inline constexpr std::chrono::milliseconds webDavRequestDeadline{60000};

// The strong entity tag of a reply as a version: `"…"` of visible ASCII, at most 200 bytes.
// A weak, missing or malformed one gives nothing, and the version counts as unknown.
std::optional<QByteArray> strongEntityTag(const QByteArray& header);

struct WebDavReply {
    // Nothing when the exchange failed before an answer could be trusted: no status, a
    // transfer that stalled or broke off, or a body over its cap.
    std::optional<int> status;
    QByteArray body;
    std::optional<QByteArray> entityTag;

    bool is(int code) const { return status == code; }
};

// The HTTPS exchanges with one WebDAV server. One network manager for the client's life,
// owned here and deleted with it, so no connection outlives the transport. TLS is always
// verified (`extraCAFile` is trusted beside the system's store, for tests); redirections are
// never followed: a 3xx is a status like any other; bodies are read as they arrive and
// abandoned past their cap. An exchange fails when no byte moves for `transferTimeout`, and
// when the whole of it takes longer than `requestDeadline`, however steadily bytes arrive.
class WebDavClient {
public:
    WebDavClient(QString user, std::optional<QString> extraCAFile,
                 std::chrono::milliseconds transferTimeout,
                 std::chrono::milliseconds requestDeadline = webDavRequestDeadline);
    ~WebDavClient();
    WebDavClient(const WebDavClient&) = delete;
    WebDavClient& operator=(const WebDavClient&) = delete;

    using Headers = QList<std::pair<QByteArray, QByteArray>>;

    // Never throws; an https address is required (anything else fails without a request).
    QCoro::Task<WebDavReply> send(QByteArray verb, QUrl url, Headers headers, QByteArray body,
                                  qsizetype bodyCap, QString password);

private:
    QString m_user;
    // Made once: the system's roots are decoded anew at each call that lists them, and an
    // equal configuration lets the manager reuse its connection.
    QSslConfiguration m_tls;
    std::chrono::milliseconds m_transferTimeout;
    std::chrono::milliseconds m_requestDeadline;
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

} // namespace vistrel
