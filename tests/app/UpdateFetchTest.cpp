/*
 * Runs the real fetch of the published version against a local HTTPS server that plays prepared
 * answers and records the requests it got and the faults it played. Answers are queued before the
 * fetch and used up one per request, so a test must queue as many as it expects to be asked for.
 * The fetch helper folds the result or the exception into one Outcome, which keeps "no update"
 * apart from a refused answer and from a failed transport. One test puts the same fetch behind the
 * model, to see how an automatic check and the user's own follow each other.
 */
#include "app/AppModelFixture.h"
#include "app/UpdateCheck.h"
#include "app/UpdateCheckError.h"
#include "app/UpdateTransportError.h"
#include "support/MakerSiteServer.h"
#include "support/WaitFor.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTest>

#include <cstring>
#include <gtest/gtest.h>
#include <variant>

namespace vistrel {
namespace {

using testing::MakerSiteServer;

// What a fetch ended with: the version offered, nothing offered, a refused answer, or the
// transport's failure.
struct Offered {
    QString version;
    bool operator==(const Offered&) const = default;
};
// The types without members are equal whenever they meet. A variant compares which alternative it
// holds first, so NothingOffered and Refused still differ.
struct NothingOffered {
    bool operator==(const NothingOffered&) const = default;
};
struct Refused {
    bool operator==(const Refused&) const = default;
};
using Outcome = std::variant<Offered, NothingOffered, Refused, UpdateTransportError::Case>;

// Gives the failure messages a readable outcome. The last std::get cannot throw, because the three
// other alternatives have been ruled out by then; the transport case is shown as its number.
std::string describe(const Outcome& outcome) {
    if (const auto* offered = std::get_if<Offered>(&outcome))
        return "offered " + offered->version.toStdString();
    if (std::holds_alternative<NothingOffered>(outcome))
        return "nothing offered";
    if (std::holds_alternative<Refused>(outcome))
        return "refused";
    return "transport failure " +
           std::to_string(static_cast<int>(std::get<UpdateTransportError::Case>(outcome)));
}

// The version and the build are fixed because the header test expects them in the User-Agent, as
// "Vistrel/1.2.0 (87)". The time limits keep their defaults until a test shortens them.
UpdateFetchOptions testOptions() {
    UpdateFetchOptions options;
    options.version = QStringLiteral("1.2.0");
    options.build = QStringLiteral("87");
    return options;
}

// Waits for the fetch to finish and turns its two expected kinds of exception into outcomes. An
// exception of another type is not caught here, so it fails the test instead of passing for a
// refusal.
Outcome fetch(const MakerSite& site, UpdateFetchOptions options = testOptions()) {
    try {
        const auto version = testing::waitFor(fetchPublishedVersion(site, std::move(options)));
        if (version)
            return Offered{*version};
        return NothingOffered{};
    } catch (const UpdateCheckError&) {
        return Refused{};
    } catch (const UpdateTransportError& error) {
        return error.errorCase();
    }
}

// The object is an instruction to the test server, not the body itself. Tests add further keys to
// it, such as "filler", "redirect" or "delay", to make the server misbehave.
QJsonObject answer(int status, const QString& body) {
    return {{QStringLiteral("status"), status}, {QStringLiteral("body"), body}};
}

class UpdateFetchTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running. Each test has a fixture and so a
    // server of its own, with no answers, requests or faults left from another.
    void SetUp() override { ASSERT_TRUE(m_server.isRunning()); }

    MakerSiteServer m_server;
};

TEST_F(UpdateFetchTest, AnswersOfTheSiteGiveTheVersionNothingOrARefusal) {
    // Also sent with 404 and 500, where a version that would be accepted with 200 must still be
    // refused.
    const QString published = QStringLiteral(R"({"version":"1.3.0"})");
    struct Case {
        const char* name;
        QJsonObject answer;
        Outcome expected;
    };
    // "Nothing offered" takes a JSON object without a version, or with a null one; a 404 page in
    // HTML is refused, not read as "no update". The other system's minimum may hold any text, "99"
    // or "Sonoma", but a number in its place spoils the document. The invalid UTF-8 goes as hex,
    // since a QString could not carry the bytes: c3 opens a two-byte sequence and 28 cannot
    // continue it. The truncated document lacks its closing brace.
    const std::vector<Case> cases{
        {"200 with a version only", answer(200, published), Offered{QStringLiteral("1.3.0")}},
        // The minimum is another system's: whatever it states, this one is offered the version.
        {"another system's minimum above this system's version",
         answer(200, QStringLiteral(R"({"version":"3.0","minimumMacOS":"13.0"})")),
         Offered{QStringLiteral("3.0")}},
        {"another system's minimum above any version",
         answer(200, QStringLiteral(R"({"version":"1.3.0","minimumMacOS":"99"})")),
         Offered{QStringLiteral("1.3.0")}},
        {"another system's minimum that is no version",
         answer(200, QStringLiteral(R"({"version":"1.3.0","minimumMacOS":"Sonoma"})")),
         Offered{QStringLiteral("1.3.0")}},
        {"other members are ignored",
         answer(200, QStringLiteral(R"({"version":"1.3.0","notes":[1,{}]})")),
         Offered{QStringLiteral("1.3.0")}},
        {"200 {}", answer(200, QStringLiteral("{}")), NothingOffered{}},
        {"200 with a null version", answer(200, QStringLiteral(R"({"version":null})")),
         NothingOffered{}},
        {"404 {}", answer(404, QStringLiteral("{}")), NothingOffered{}},
        {"404 with a version", answer(404, published), Refused{}},
        {"404 not JSON", answer(404, QStringLiteral("<html>Not found</html>")), Refused{}},
        {"500", answer(500, published), Refused{}},
        {"204 without a body", answer(204, QStringLiteral("")), Refused{}},
        {"200 empty body", answer(200, QStringLiteral("")), Refused{}},
        {"200 an array", answer(200, QStringLiteral("[]")), Refused{}},
        {"a version given as a number", answer(200, QStringLiteral(R"({"version":1.3})")),
         Refused{}},
        {"a minimum given as a number",
         answer(200, QStringLiteral(R"({"version":"1.3.0","minimumMacOS":14})")), Refused{}},
        {"nested junk", answer(200, QStringLiteral(R"({"version":{"version":["1.3.0"]}})")),
         Refused{}},
        {"an invalid version", answer(200, QStringLiteral(R"({"version":"1.3-beta"})")), Refused{}},
        {"a version with a leading space", answer(200, QStringLiteral(R"({"version":" 1.3"})")),
         Refused{}},
        {"invalid UTF-8",
         {{QStringLiteral("status"), 200},
          {QStringLiteral("body_hex"),
           QString::fromLatin1(QByteArray(R"({"version":"1.3.0","x":")").toHex() + "c328" +
                               QByteArray(R"("})").toHex())}},
         Refused{}},
        {"truncated JSON", answer(200, QStringLiteral(R"({"version":"1.3.0")")), Refused{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One answer is queued for one fetch. A row whose fetch sent no request would leave its
        // answer to the next row.
        m_server.answer(c.answer);
        const Outcome outcome = fetch(m_server.site());
        EXPECT_EQ(outcome, c.expected) << describe(outcome);
    }
}

TEST_F(UpdateFetchTest, ARedirectionIsRefusedAndNeverFollowed) {
    // The target is the very address that was asked, so the refusal cannot come from a foreign
    // host: the redirection itself is what is refused.
    const QString sameSite =
        QStringLiteral("https://127.0.0.1:%1/version.php").arg(m_server.port());
    // The server is shared by all five statuses and its fault list keeps growing, so the expected
    // count grows too: 1 after 301, 2 after 302. It proves that the redirection was really sent.
    qsizetype redirections = 0;
    for (int status : {301, 302, 303, 307, 308}) {
        SCOPED_TRACE(status);
        // Each round adds two requests, the refused one and the one that takes the queued answer,
        // so the check is made against the count at its start.
        const std::size_t before = m_server.requests().size();
        QJsonObject redirect = answer(status, QStringLiteral(""));
        redirect.insert(QStringLiteral("redirect"), sameSite);
        m_server.answer(redirect);
        // Were it followed, this answer would be taken.
        m_server.answer(answer(200, QStringLiteral(R"({"version":"9.9"})")));
        EXPECT_EQ(fetch(m_server.site()), Outcome(Refused{}));
        EXPECT_EQ(m_server.faults().count(QStringLiteral("redirected")), ++redirections);
        EXPECT_EQ(m_server.requests().size(), before + 1);
        // The queued answer serves the next request instead, so the cases stay in step.
        EXPECT_EQ(fetch(m_server.site()), Outcome(Offered{QStringLiteral("9.9")}));
    }
}

TEST_F(UpdateFetchTest, TheBodyIsBoundedAt65536Bytes) {
    const QByteArray document = R"({"version":"1.3.0"})";
    QJsonObject full = answer(200, QString::fromLatin1(document));
    // The document is 19 bytes long, so with a limit of 65536 the filler is 65517 and the body
    // ends exactly at the limit, where it must still be read.
    full.insert(QStringLiteral("filler"), int(maximumVersionDocumentSize - document.size()));
    m_server.answer(full);
    EXPECT_EQ(fetch(m_server.site()), Outcome(Offered{QStringLiteral("1.3.0")}));

    QJsonObject over = full;
    // One byte more, 65537 in all. The document is the same, so only the size can cause the
    // refusal.
    over.insert(QStringLiteral("filler"), int(maximumVersionDocumentSize - document.size() + 1));
    m_server.answer(over);
    EXPECT_EQ(fetch(m_server.site()), Outcome(Refused{}));

    // A body that never ends is cut off at the limit, long before any time-out.
    QJsonObject endless = answer(200, QStringLiteral(""));
    endless.insert(QStringLiteral("endless"), true);
    m_server.answer(endless);
    EXPECT_EQ(fetch(m_server.site()), Outcome(Refused{}));
    // The faults, in order, show that the server really played each of the three bodies.
    EXPECT_EQ(m_server.faults(), (QStringList{QStringLiteral("filled"), QStringLiteral("filled"),
                                              QStringLiteral("endless")}));
}

TEST_F(UpdateFetchTest, TheRequestCarriesExactlyTheThreeHeadersAndNoCookie) {
    QJsonObject withCookie = answer(200, QStringLiteral("{}"));
    // The cookie is Secure and valid for the whole site, so a client that kept cookies would send
    // it with the second fetch. That is why there are two.
    withCookie.insert(
        QStringLiteral("headers"),
        QJsonObject{{QStringLiteral("Set-Cookie"), QStringLiteral("session=abc; Secure; Path=/")}});
    m_server.answer(withCookie);
    EXPECT_EQ(fetch(m_server.site()), Outcome(NothingOffered{}));
    m_server.answer(answer(200, QStringLiteral("{}")));
    EXPECT_EQ(fetch(m_server.site()), Outcome(NothingOffered{}));

    const auto requests = m_server.requests();
    // Without this the loop below would pass on an empty list.
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests) {
        EXPECT_EQ(request.requestLine, QStringLiteral("GET /version.php HTTP/1.1"));
        // The values are compared as a list, so a header sent twice fails just as a missing one
        // does.
        EXPECT_EQ(request.values(QStringLiteral("User-Agent")),
                  QStringList{QStringLiteral("Vistrel/1.2.0 (87)")});
        EXPECT_EQ(request.values(QStringLiteral("Accept")),
                  QStringList{QStringLiteral("application/json")});
        // Left unset, this header would be filled by Qt from the system's locale.
        EXPECT_EQ(request.values(QStringLiteral("Accept-Language")),
                  QStringList{QStringLiteral("*")});
        EXPECT_EQ(request.values(QStringLiteral("Host")),
                  QStringList{QStringLiteral("127.0.0.1:%1").arg(m_server.port())});
        EXPECT_TRUE(request.values(QStringLiteral("Cookie")).isEmpty());
        // Beyond the three, only what HTTP itself needs from the client library.
        for (const auto& [name, value] : request.headers) {
            // Header names do not depend on case in HTTP, so they are compared in lower case.
            const QString lower = name.toLower();
            EXPECT_TRUE(lower == u"host" || lower == u"user-agent" || lower == u"accept" ||
                        lower == u"accept-language" || lower == u"accept-encoding" ||
                        lower == u"connection")
                << name.toStdString();
        }
    }
}

TEST_F(UpdateFetchTest, ASlowOrSilentServerEndsInATimeOutNotInNoUpdate) {
    UpdateFetchOptions quick = testOptions();
    // Only the limit on silence is shortened; the overall deadline keeps its default. Both answers
    // below must run into these 300 ms.
    quick.transferTimeoutMilliseconds = 300;
    QJsonObject stalled = answer(200, QStringLiteral(""));
    stalled.insert(QStringLiteral("stall"), true);
    m_server.answer(stalled);
    EXPECT_EQ(fetch(m_server.site(), quick), Outcome(UpdateTransportError::Case::timedOut));

    // Here a complete and valid version is prepared, but it comes too late. The outcome must be
    // the time-out, neither the version nor "nothing offered".
    QJsonObject slow = answer(200, QStringLiteral(R"({"version":"1.3.0"})"));
    slow.insert(QStringLiteral("delay"), 2);
    m_server.answer(slow);
    EXPECT_EQ(fetch(m_server.site(), quick), Outcome(UpdateTransportError::Case::timedOut));
    EXPECT_EQ(m_server.faults(),
              (QStringList{QStringLiteral("stalled"), QStringLiteral("delayed")}));
}

// A byte every 0.4 s never lets the 15-second transfer time-out see a silence: the deadline
// alone ends the check, with a failure, long before the body's last byte.
TEST_F(UpdateFetchTest, APeerTricklingBytesIsStoppedAtTheDeadline) {
    UpdateFetchOptions options = testOptions();
    options.deadlineMilliseconds = 1500;
    // The body after the headers, or the whole answer from its status line on.
    for (const char* mode : {"trickle", "trickle_all"}) {
        SCOPED_TRACE(mode);
        QJsonObject trickle = answer(200, QStringLiteral(R"({"version":"1.3.0"})"));
        // The 20 bytes of filler bring the body to 39, which at 0.4 s each take over 15 seconds.
        // The deadline falls at 1.5 seconds, so the bound of 8 seconds below tells a fetch that
        // was cut off from one that read to the end.
        trickle.insert(QStringLiteral("filler"), 20);
        trickle.insert(QString::fromLatin1(mode), 0.4);
        m_server.answer(trickle);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(fetch(m_server.site(), options), Outcome(UpdateTransportError::Case::timedOut));
        EXPECT_LT(clock.elapsed(), 8000);
        // Only the last fault is looked at, because the filler is recorded as a fault of its own
        // before it.
        EXPECT_EQ(m_server.faults().last(), std::strcmp(mode, "trickle") == 0
                                                ? QStringLiteral("trickled")
                                                : QStringLiteral("trickled-all"));
    }
}

// The model with the real fetch: an automatic check held by a trickling site, and the user's
// "check now" pressed meanwhile. The deadline ends the first; the user's then runs and is
// answered.
TEST_F(UpdateFetchTest, TheUsersCheckDuringAStuckAutomaticOneRunsAfterIt) {
    testing::ModelServices fakes;
    fakes.services.runningVersion = QStringLiteral("1.2.0");
    // The closure holds its own copy of the site. The short deadline lets the stuck check give way
    // well within the 10 seconds waited below.
    fakes.services.fetchPublishedVersion = [site = m_server.site()] {
        UpdateFetchOptions options = testOptions();
        options.deadlineMilliseconds = 1500;
        return fetchPublishedVersion(site, std::move(options));
    };
    const std::unique_ptr<AppModel> model = fakes.makeModel();
    QJsonObject trickle = answer(200, QStringLiteral(R"({"version":"1.3.0"})"));
    trickle.insert(QStringLiteral("filler"), 20);
    trickle.insert(QStringLiteral("trickle"), 0.4);
    // The order of the two answers decides the test: the automatic check must take the trickling
    // 1.3.0 and the user's the plain 1.4.0. The different versions show whose answer reached the
    // notice.
    m_server.answer(trickle);
    m_server.answer(answer(200, QStringLiteral(R"({"version":"1.4.0"})")));

    model->updates().checkForUpdatesIfDue(fakes.clock->now());
    // The automatic check has to be under way before the user's is asked for, or the two would not
    // overlap and the wait for the first would go untested.
    ASSERT_TRUE(model->updates().isCheckingForUpdates());
    model->updates().checkForUpdates(true);
    // Waits with the event loop running. Had the automatic check's failure set a notice of its
    // own, the wait would end on that one and the comparison below would fail.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return model->updates().updateNotice().has_value(); }, 10000));
    EXPECT_EQ(model->updates().updateNotice(), UpdateNotice::available(QStringLiteral("1.4.0")));
    EXPECT_EQ(model->updates().availableUpdate(), QStringLiteral("1.4.0"));
    EXPECT_FALSE(model->updates().isCheckingForUpdates());
    // Two requests mean that the user's check was neither dropped nor merged into the one already
    // running.
    EXPECT_EQ(m_server.requests().size(), 2u);
    EXPECT_EQ(m_server.faults(),
              (QStringList{QStringLiteral("filled"), QStringLiteral("trickled")}));
}

TEST(UpdateFetchTransportTest, ACertificateOrAuthorityThatDoesNotFitIsATransportFailure) {
    MakerSiteServer otherName(QStringLiteral("DNS:other.invalid"));
    ASSERT_TRUE(otherName.isRunning());
    // A valid version is queued, so a connection wrongly accepted would show up as an offer.
    otherName.answer(answer(200, QStringLiteral(R"({"version":"1.3.0"})")));
    EXPECT_EQ(fetch(otherName.site()), Outcome(UpdateTransportError::Case::secureConnectionFailed));

    // The right name, but an authority nobody gave the check.
    MakerSiteServer untrusted;
    ASSERT_TRUE(untrusted.isRunning());
    untrusted.answer(answer(200, QStringLiteral(R"({"version":"1.3.0"})")));
    // Built from the address alone, this site lacks the authority that the server's own site()
    // hands to the fetch.
    const MakerSite withoutAuthority =
        MakerSite::make(QStringLiteral("https://127.0.0.1:%1").arg(untrusted.port()));
    EXPECT_EQ(fetch(withoutAuthority), Outcome(UpdateTransportError::Case::secureConnectionFailed));
    // The handshake fails before any HTTP is sent, so neither server may have seen a request.
    EXPECT_TRUE(otherName.requests().empty());
    EXPECT_TRUE(untrusted.requests().empty());
}

TEST(UpdateFetchTransportTest, ARefusedConnectionIsATransportFailure) {
    // Listening and closing again yields a port that was free a moment ago and now refuses
    // connections. The number is read before close(), since a server that no longer listens
    // reports port 0.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    const auto outcome = fetch(MakerSite::make(QStringLiteral("https://127.0.0.1:%1").arg(port)));
    EXPECT_EQ(outcome, Outcome(UpdateTransportError::Case::unreachable)) << describe(outcome);
}

TEST(UpdateFetchTransportTest, TransportFailuresReadAsNetworkFailures) {
    using Case = UpdateTransportError::Case;
    // "interrupted" is brought about by no fetch above and is covered only here.
    for (Case c :
         {Case::timedOut, Case::unreachable, Case::secureConnectionFailed, Case::interrupted}) {
        // The detail is a marker: it must not turn up in the description, which still has to say
        // something.
        const UpdateTransportError error(c, QStringLiteral("detail"));
        EXPECT_TRUE(error.transportFailureKind());
        EXPECT_FALSE(error.description().isEmpty());
        EXPECT_FALSE(error.description().contains(u"detail"));
    }
}

} // namespace
} // namespace vistrel
