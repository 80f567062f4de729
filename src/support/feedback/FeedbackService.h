#pragma once

#include "core/Error.h"
#include "model/Feedback.h"
#include "model/MakerSite.h"

#include <QNetworkRequest>
#include <qcoro/qcorotask.h>

#include <chrono>

namespace vistrel {

// A report too large to send, refused before any connection.
class FeedbackTooLargeError final : public Error {
public:
    QString description() const override;
};

// How long a sending may take. The application keeps these; tests shorten them.
struct FeedbackTimeouts {
    // No answer byte for this long fails the sending.
    std::chrono::milliseconds request{20000};
    // The whole sending may take this long, or `images` when the report carries screenshots.
    std::chrono::milliseconds resource{30000};
    std::chrono::milliseconds images{90000};
};

// Posts feedback reports to the maker's site. A plain value, copied freely: each sending
// builds its own request and network manager and keeps nothing.
class FeedbackService {
public:
    explicit FeedbackService(MakerSite site = {}, FeedbackTimeouts timeouts = {})
        : requestTimeout(timeouts.request)
        , resourceTimeout(timeouts.resource)
        , imagesTimeout(timeouts.images)
        , m_site(std::move(site)) {}

    std::chrono::milliseconds requestTimeout;
    std::chrono::milliseconds resourceTimeout;
    std::chrono::milliseconds imagesTimeout;

    const MakerSite& site() const { return m_site; }
    // The feedback script of the site: origin + "/app/vistrel/avis.php".
    QUrl endpoint() const;
    // The endpoint on the site of a build that names none.
    static QUrl defaultEndpoint();

    struct Request {
        QNetworkRequest request;
        QByteArray body;
    };
    // Throws FeedbackTooLargeError past 16,384 bytes of JSON outside the image strings or
    // 4,211,720 bytes in all.
    Request makeRequest(const FeedbackReport& report) const;

    // Never throws: every failure, a redirection included, is a result. A 201 is an acceptance,
    // with the reference when the body names one. Runs on the calling thread's
    // event loop.
    QCoro::Task<FeedbackSendResult> send(FeedbackReport report) const;

private:
    MakerSite m_site;
};

} // namespace vistrel
