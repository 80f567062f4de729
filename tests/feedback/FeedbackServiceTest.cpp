#include "support/feedback/FeedbackService.h"

#include "app/viewmodels/FeedbackViewModel.h"
#include "support/MakerSiteServer.h"
#include "support/WaitFor.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QSslSocket>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::MakerSiteServer;
using Kind = FeedbackSendResult::Kind;

FeedbackReport report() {
    FeedbackReport report;
    report.message = QStringLiteral("Le transfert échoue.");
    report.app = {QStringLiteral("1.2.0"), QStringLiteral("87"), QStringLiteral("RTM"),
                  QStringLiteral("fr")};
    report.mac = {QStringLiteral("Test machine"), QStringLiteral("x86_64"), QStringLiteral("12")};
    report.sentAt = QStringLiteral("2026-12-16T21:03:06Z");
    return report;
}

QJsonObject answer(int status, const QString& body = {}) {
    return {{QStringLiteral("status"), status}, {QStringLiteral("body"), body}};
}

class FeedbackServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QSslSocket::supportsSsl()) << "the feedback needs TLS";
        ASSERT_TRUE(m_server.isRunning());
    }

    FeedbackSendResult send(const FeedbackService& service, FeedbackReport sent = report()) {
        return testing::waitFor(service.send(std::move(sent)));
    }

    MakerSiteServer m_server;
};

TEST_F(FeedbackServiceTest, PostsTheCompactReportWithTheExpectedHeadersAndNothingElse) {
    EXPECT_EQ(FeedbackService::defaultEndpoint(),
              QUrl(QStringLiteral("https://maker.invalid/app/vistrel/avis.php")));
    EXPECT_EQ(
        FeedbackService(MakerSite::make(QStringLiteral("https://127.0.0.1:8443/"))).endpoint(),
        QUrl(QStringLiteral("https://127.0.0.1:8443/app/vistrel/avis.php")));

    m_server.answer(answer(201, QStringLiteral(R"({"reference":"VST-2026-0042"})")));
    const FeedbackService service(m_server.site());
    EXPECT_EQ(send(service), FeedbackSendResult::acceptedAs(QStringLiteral("VST-2026-0042")));

    const auto requests = m_server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& request = requests[0];
    EXPECT_EQ(request.requestLine, QStringLiteral("POST /app/vistrel/avis.php HTTP/1.1"));
    EXPECT_EQ(request.values(QStringLiteral("Content-Type")),
              QStringList{QStringLiteral("application/json; charset=utf-8")});
    EXPECT_EQ(request.values(QStringLiteral("User-Agent")),
              QStringList{QStringLiteral("Vistrel/1.2.0 (87)")});
    EXPECT_TRUE(request.values(QStringLiteral("Cookie")).isEmpty());
    EXPECT_EQ(request.body, report().encoded());
}

TEST_F(FeedbackServiceTest, EachStatusGivesItsResult) {
    const FeedbackService service(m_server.site());
    struct Case {
        QJsonObject answer;
        FeedbackSendResult expected;
    };
    const std::vector<Case> cases{
        {answer(201, QStringLiteral(R"({"reference":"R-1"})")),
         FeedbackSendResult::acceptedAs(QStringLiteral("R-1"))},
        // Only the site's "created" takes the report: a 200 is what a captive portal or a
        // page in the way answers, and clearing the draft then would lose it.
        {answer(200, QStringLiteral(R"({"reference":"R-2"})")), {Kind::unavailable, {}}},
        {answer(400), {Kind::invalid, {}}},
        {answer(413), {Kind::tooLarge, {}}},
        {answer(422), {Kind::imagesRefused, {}}},
        {answer(429), {Kind::rateLimited, {}}},
        {answer(500), {Kind::unavailable, {}}},
        {answer(503), {Kind::unavailable, {}}},
    };
    for (const Case& c : cases) {
        m_server.answer(c.answer);
        const FeedbackSendResult result = send(service);
        EXPECT_EQ(result.kind, c.expected.kind) << QJsonDocument(c.answer).toJson().toStdString();
        EXPECT_EQ(result, c.expected);
    }
}

// The site holds the report once it answers 201: a body that gives no reference only loses
// the reference, never the acceptance, or the user would send the same report twice.
TEST_F(FeedbackServiceTest, AnAcceptanceWhoseReferenceCannotBeReadIsStillAccepted) {
    FeedbackService service(m_server.site());
    service.resourceTimeout = std::chrono::milliseconds(2000);
    const auto with = [](QJsonObject answer, const char* key, QJsonValue value) {
        answer.insert(QString::fromLatin1(key), value);
        return answer;
    };
    const QString reference = QStringLiteral(R"({"reference":"R-1"})");
    struct Case {
        const char* name;
        QJsonObject answer;
        // The misbehaviour the site begins, if any.
        QStringList faults;
    };
    const std::vector<Case> cases{
        {"no body", answer(201)},
        {"an empty reference", answer(201, QStringLiteral(R"({"reference":""})"))},
        {"a reference that is no text", answer(201, QStringLiteral(R"({"reference":5})"))},
        {"other JSON", answer(201, QStringLiteral(R"({"other":"R-1"})"))},
        {"an array", answer(201, QStringLiteral("[\"R-1\"]"))},
        {"not JSON", answer(201, QStringLiteral("<html>merci</html>"))},
        {"a reference past 64 KiB",
         with(answer(201, reference), "filler", 64 * 1024),
         {QStringLiteral("filled")}},
        {"a body without end", with(answer(201), "endless", true), {QStringLiteral("endless")}},
        // A byte every half second: the sending's own time-out ends the reading.
        {"a reference too slow",
         with(answer(201, QString(20, u' ') + reference), "trickle", 0.5),
         {QStringLiteral("trickled")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype faultsBefore = m_server.faults().size();
        m_server.answer(c.answer);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(send(service), FeedbackSendResult::acceptedAs(QString()));
        EXPECT_LT(clock.elapsed(), 8000);
        EXPECT_EQ(m_server.faults().mid(faultsBefore), c.faults);
    }
    EXPECT_EQ(m_server.requests().size(), cases.size());
}

// The report holds the user's address and error texts: it goes to the maker's site or
// nowhere, whatever the site answers.
TEST_F(FeedbackServiceTest, ARedirectionIsNeverFollowed) {
    MakerSiteServer elsewhere;
    ASSERT_TRUE(elsewhere.isRunning());
    const FeedbackService service(m_server.site());
    for (int status : {301, 302, 303, 307, 308}) {
        QJsonObject redirect = answer(status);
        redirect.insert(
            QStringLiteral("redirect"),
            QStringLiteral("https://127.0.0.1:%1/app/vistrel/avis.php").arg(elsewhere.port()));
        m_server.answer(redirect);
        EXPECT_EQ(send(service).kind, Kind::unavailable) << status;
    }
    EXPECT_EQ(m_server.faults(), QStringList(5, QStringLiteral("redirected")));
    EXPECT_EQ(elsewhere.connectionCount(), 0);
    EXPECT_EQ(m_server.requests().size(), 5u);
}

TEST_F(FeedbackServiceTest, AnOversizedReportIsRefusedWithoutAConnection) {
    const FeedbackService service(m_server.site());
    // Grow the message until the text part of the body is exactly at the limit.
    FeedbackReport atLimit = report();
    atLimit.message.clear();
    atLimit.message.fill(u'a', maximumFeedbackTextBodySize - atLimit.encoded().size());
    ASSERT_EQ(atLimit.encoded().size(), maximumFeedbackTextBodySize);
    EXPECT_NO_THROW(service.makeRequest(atLimit));
    FeedbackReport oneOver = atLimit;
    oneOver.message += u'a';
    EXPECT_THROW(service.makeRequest(oneOver), FeedbackTooLargeError);
    EXPECT_EQ(send(service, oneOver).kind, Kind::tooLarge);

    // Image strings do not count against the text limit, but the whole body has its own.
    FeedbackReport images = report();
    images.schema = 2;
    images.images = {QString(1398104, u'A'), QString(1398104, u'A'), QString(1398104, u'A')};
    EXPECT_NO_THROW(service.makeRequest(images));
    images.images.append(QString(maximumFeedbackBodySize - 3 * 1398104, u'A'));
    EXPECT_EQ(send(service, images).kind, Kind::tooLarge);
    EXPECT_EQ(m_server.connectionCount(), 0);
}

// A build that names no site sends nothing, and says why rather than blaming the connection.
TEST_F(FeedbackServiceTest, ABuildWithoutASiteSendsNothing) {
    EXPECT_EQ(send(FeedbackService(MakerSite()), report()).kind, Kind::noAddress);
    EXPECT_EQ(FeedbackViewModel::resultMessage(FeedbackSendResult{Kind::noAddress, {}}),
              QStringLiteral("L’avis n’a pas pu être envoyé : cette version n’a pas d’adresse de "
                             "mise à jour."));
}

TEST_F(FeedbackServiceTest, TransportFailuresAreUnavailableAndNeverHang) {
    FeedbackService service(m_server.site());
    service.requestTimeout = std::chrono::milliseconds(1500);
    service.resourceTimeout = std::chrono::milliseconds(3000);

    struct Case {
        const char* name;
        QJsonObject answer;
        QString fault;
    };
    QJsonObject silence{{QStringLiteral("silence"), true}};
    QJsonObject cut{{QStringLiteral("cut_headers"), true}};
    // One byte every half second from the status line on keeps the request alive; the
    // whole-sending limit ends it before any status is known.
    QJsonObject trickle = answer(201, QStringLiteral(R"({"reference":"R"})"));
    trickle.insert(QStringLiteral("trickle_all"), 0.5);
    for (const Case& c : std::vector<Case>{{"silence", silence, QStringLiteral("silent")},
                                           {"cut", cut, QStringLiteral("cut-headers")},
                                           {"trickle", trickle, QStringLiteral("trickled-all")}}) {
        m_server.answer(c.answer);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(send(service).kind, Kind::unavailable) << c.name;
        EXPECT_LT(clock.elapsed(), 15000) << c.name;
        EXPECT_EQ(m_server.faults().value(m_server.faults().size() - 1), c.fault) << c.name;
    }
}

// The network's own retry of a request whose answer broke off before its status line ended
// would post the report again, twice at most: the report reaches the site once.
TEST_F(FeedbackServiceTest, AnAnswerCutOffNeverBringsTheReportAgain) {
    const FeedbackService service(m_server.site());
    for (int answers = 0; answers < 3; ++answers)
        m_server.answer({{QStringLiteral("cut_headers"), true}});
    EXPECT_EQ(send(service).kind, Kind::unavailable);
    EXPECT_EQ(m_server.faults(), QStringList{QStringLiteral("cut-headers")});
    EXPECT_EQ(m_server.requests().size(), 1u);
    // The body still goes whole the first time.
    m_server.answer(answer(201, QStringLiteral(R"({"reference":"R-7"})")));
    m_server.answer(answer(201, QStringLiteral(R"({"reference":"R-7"})")));
    const FeedbackReport sent = report();
    EXPECT_EQ(send(service, sent).kind, Kind::unavailable) << "a leftover cut answer";
    EXPECT_EQ(send(service, sent).kind, Kind::unavailable) << "the last leftover";
    EXPECT_EQ(send(service, sent), FeedbackSendResult::acceptedAs(QStringLiteral("R-7")));
    EXPECT_EQ(m_server.requests().back().body, sent.encoded());
}

TEST_F(FeedbackServiceTest, AnUncheckedServerGetsNoReport) {
    MakerSiteServer otherName(QStringLiteral("DNS:other.invalid"));
    ASSERT_TRUE(otherName.isRunning());
    EXPECT_EQ(send(FeedbackService(otherName.site())).kind, Kind::unavailable);
    EXPECT_TRUE(otherName.requests().empty());

    // A server whose authority the site does not name.
    MakerSiteServer unknown;
    ASSERT_TRUE(unknown.isRunning());
    const MakerSite untrusted = MakerSite::make(
        QStringLiteral("https://127.0.0.1:%1").arg(unknown.port()), m_server.authorityFile());
    EXPECT_EQ(send(FeedbackService(untrusted)).kind, Kind::unavailable);
    EXPECT_TRUE(unknown.requests().empty());

    // Nobody listening.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    EXPECT_EQ(
        send(FeedbackService(MakerSite::make(QStringLiteral("https://127.0.0.1:%1").arg(port))))
            .kind,
        Kind::unavailable);
}

} // namespace
} // namespace vistrel
