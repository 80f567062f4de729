// Replies a WebDAV server should never give, from a scripted server trusted through the test
// CA of scripts/with-webdav.

#include "CloudTransportConformance.h"
#include "WebDavLiveSupport.h"
#include "sync/CloudSyncAccountSetup.h"
#include "sync/WebDavStubServer.h"
#include "sync/WebDavSyncTransport.h"

namespace vistrel::testing {
namespace {

using Case = CloudSyncTransportError::Case;

const QByteArray zonePath = "/dav/Vistrel/zone";
const QByteArray collectionPath = "/dav/Vistrel/";

// The first response is the collection itself, so listing({}) describes an existing but empty
// folder. Further responses are inserted as they stand, which lets a test add a malformed one.
QByteArray listing(const QByteArray& responses) {
    return "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>"
           "/dav/Vistrel/</d:href></d:response>" +
           responses + "</d:multistatus>";
}

// The tag is inserted as given, so callers pass its quotes too: member("zone", "\"m\"") yields the
// href /dav/Vistrel/zone with the tag "m" in quotes.
QByteArray member(const QByteArray& name, const QByteArray& tag) {
    return "<d:response><d:href>/dav/Vistrel/" + name + "</d:href><d:propstat><d:prop><d:getetag>" +
           tag +
           "</d:getetag></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>";
}

class WebDavStubTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running, so no test meets the null
        // server and transport.
        if (!LiveWebDav::available())
            GTEST_SKIP() << "run under scripts/with-webdav";
        server =
            std::make_unique<WebDavStubServer>(qEnvironmentVariable("VISTREL_WEBDAV_CERT_FILE"),
                                               qEnvironmentVariable("VISTREL_WEBDAV_KEY_FILE"));
        // A fatal failure here stops the test before a transport is built on an address with no
        // listening port.
        ASSERT_TRUE(server->isListening());
        // The marker comes first because the record is sealed for its zoneID. Both use the key
        // that the transport later finds in its secrets, so the default replies form one
        // consistent zone.
        marker = *ZoneMarker::make(key, QByteArray(16, 's'), 600'000);
        record = *sealRecord(profile, key, marker.zoneID);
        // Short enough that the stalled reply ends soon, long enough for a loaded sanitizer run.
        transport = webDavTransport(server->address(), secretsWith(key, QStringLiteral("pw")),
                                    LiveWebDav::caFile(), std::chrono::seconds(6));
    }

    // A well-behaved zone holding one record, unless `answer` says otherwise.
    void serve(std::function<std::optional<StubAnswer>(const StubRequest&)> answer = {}) {
        // Each call replaces the whole handler, so an override from an earlier serve() is gone,
        // while the recorded requests stay. An override that returns nullopt falls through to the
        // normal replies below, so a test only spells out the reply it wants to distort.
        server->handler = [this, answer](const StubRequest& request) {
            if (answer)
                if (auto given = answer(request))
                    return *given;
            if (request.method == "GET" && request.path == zonePath)
                return httpAnswer(200, marker.encoded(), {{"ETag", "\"m\""}});
            // The tags listed here match the ETag headers sent with the marker and the record, so
            // a fetch sees the same version from both sources.
            if (request.method == "PROPFIND")
                return httpAnswer(207, listing(member("zone", "\"m\"") +
                                               member(profileName().toUtf8(), "\"r1\"")));
            if (request.method == "GET" && request.path == collectionPath + profileName().toUtf8())
                return httpAnswer(200, record, {{"ETag", "\"r1\""}});
            // Whatever is left, such as PUT or DELETE, succeeds with a new strong tag.
            return httpAnswer(201, {}, {{"ETag", "\"new\""}});
        };
    }
    QString profileName() const { return CloudRecord(profile).recordName(); }
    QList<StubRequest> requestsTo(const QByteArray& method) const {
        QList<StubRequest> found;
        for (const StubRequest& request : server->requests)
            if (request.method == method)
                found << request;
        return found;
    }

    std::unique_ptr<WebDavStubServer> server;
    QByteArray key = *secureRandomBytes(32);
    ZoneMarker marker;
    SyncedProfile profile = syncedProfile(firstID, QStringLiteral("Premier"));
    QByteArray record;
    std::unique_ptr<WebDavSyncTransport> transport;
};

TEST_F(WebDavStubTest, RefusedCredentialsAndAFullDiskAreTheirOwnFailures) {
    // All requests get 401, yet the account check reports a status where the fetch and the push
    // throw.
    serve([](const StubRequest&) { return httpAnswer(401); });
    EXPECT_EQ(vistrel::testing::waitFor(transport->accountStatus()),
              CloudAccountStatus::restricted);
    EXPECT_EQ(failureOf([&] { vistrel::testing::waitFor(transport->fetchChanges()); }),
              Case::unavailable);
    EXPECT_EQ(failureOf([&] { vistrel::testing::waitFor(transport->pushChanges({profile}, {})); }),
              Case::unavailable);

    // Only PUT fails now, so the push gets through its other requests and the 507 alone decides
    // the error.
    serve([](const StubRequest& request) -> std::optional<StubAnswer> {
        if (request.method == "PUT")
            return httpAnswer(507);
        return std::nullopt;
    });
    EXPECT_EQ(failureOf([&] { vistrel::testing::waitFor(transport->pushChanges({profile}, {})); }),
              Case::quotaExceeded);
}

TEST_F(WebDavStubTest, AfterAWeakTagTheNextSaveMayOnlyCreate) {
    int puts = 0;
    serve([&](const StubRequest& request) -> std::optional<StubAnswer> {
        if (request.method == "PUT") {
            // The first PUT gets a strong tag, and each later one a weak tag.
            const bool first = ++puts == 1;
            return httpAnswer(first ? 201 : 204, {},
                              {{"ETag", first ? "\"strong\"" : "W/\"weak\""}});
        }
        return std::nullopt;
    });
    // The first push knows no version and may only create. The second names the strong tag it was
    // given. The third has only a weak tag, which HTTP does not let match in If-Match, so it goes
    // back to create-only and cannot overwrite a version it is unable to name.
    for (int i = 0; i < 3; ++i)
        vistrel::testing::waitFor(transport->pushChanges({profile}, {}));
    const QList<StubRequest> sent = requestsTo("PUT");
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent.at(0).headers.value("if-none-match"), "*");
    EXPECT_EQ(sent.at(1).headers.value("if-match"), "\"strong\"");
    EXPECT_FALSE(sent.at(2).headers.contains("if-match"));
    EXPECT_EQ(sent.at(2).headers.value("if-none-match"), "*");
    EXPECT_EQ(sent.at(2).headers.value("accept-encoding"), "identity");
}

// A server may refuse a conditional deletion of what is already gone with 412 rather than
// 404: the record then reads as missing, which is what the deletion wanted.
TEST_F(WebDavStubTest, ADeletionRefusedOverARecordGoneSinceIsDone) {
    // Set by the DELETE itself, so the fetch before it still finds the record and learns its tag.
    // Afterwards the record's GET gives 404, while the listing goes on naming it and the zone
    // marker stays readable.
    bool deleted = false;
    serve([&](const StubRequest& request) -> std::optional<StubAnswer> {
        if (request.method == "DELETE") {
            deleted = true;
            return httpAnswer(412);
        }
        if (deleted && request.method == "GET" && request.path != zonePath)
            return httpAnswer(404);
        return std::nullopt;
    });
    // This fetch has to come first: it is where the transport learns the tag "r1" that the
    // deletion must carry in If-Match.
    vistrel::testing::waitFor(transport->fetchAllRecords());
    EXPECT_TRUE(vistrel::testing::waitFor(transport->pushChanges({}, {profileName()})).isEmpty());
    ASSERT_EQ(requestsTo("DELETE").size(), 1);
    EXPECT_EQ(requestsTo("DELETE").front().headers.value("if-match"), "\"r1\"");
    // The version deleted elsewhere is forgotten: the next save of the name only creates.
    vistrel::testing::waitFor(transport->pushChanges({profile}, {}));
    ASSERT_EQ(requestsTo("PUT").size(), 1);
    EXPECT_EQ(requestsTo("PUT").front().headers.value("if-none-match"), "*");
}

// Every fetch reads records up to the same cap, so a larger one is refused before anything
// of the push is sent, rather than saved where no computer could read it back.
TEST_F(WebDavStubTest, ARecordOverTheFetchCapIsNeverSent) {
    serve();
    // The name alone has webDavRecordCap characters, so the record around it goes past the cap.
    SyncedProfile large = syncedProfile(secondID, QString(webDavRecordCap, QLatin1Char('a')));
    EXPECT_EQ(failureOf([&] {
                  // The small profile stands first in the push, so the absence of any PUT shows
                  // that sizes are checked for the whole push before the first record is sent.
                  vistrel::testing::waitFor(transport->pushChanges({profile, large}, {}));
              }),
              Case::network);
    EXPECT_TRUE(requestsTo("PUT").isEmpty());
}

TEST_F(WebDavStubTest, SetUpRefusesAServerThatIgnoresIfMatch) {
    int probes = 0;
    // The handler is set directly because serve() would offer an existing zone, whereas set-up has
    // to start from an empty collection here.
    server->handler = [&](const StubRequest& request) {
        if (request.method == "PROPFIND")
            return httpAnswer(207, listing({}));
        if (request.method == "MKCOL")
            return httpAnswer(201);
        // The first PUT creates with 201, and another without If-Match gets 412, as a correct
        // server would answer. A PUT with If-Match gets 201 whatever tag it names, and that is the
        // flaw set-up has to notice.
        if (request.method == "PUT") {
            ++probes;
            // Refuses a second creation, but overwrites whatever version is asked for.
            return httpAnswer(request.headers.contains("if-match") || probes == 1 ? 201 : 412, {},
                              {{"ETag", "\"p\""}});
        }
        return httpAnswer(204);
    };
    auto secrets = std::make_shared<InMemoryCredentialStore>();
    try {
        vistrel::testing::waitFor(
            setUpCloudSyncAccount({server->address().toString(), QStringLiteral("u"),
                                   QStringLiteral("pw"), QStringLiteral("phrase")},
                                  {secrets, std::make_shared<WorkerPool>(), LiveWebDav::caFile()}));
        ADD_FAILURE() << "the server was accepted";
    } catch (const CloudSyncAccountError& error) {
        EXPECT_EQ(error.errorCase(), CloudSyncAccountError::Case::unsupportedServer);
    }
    // The refusal must leave no password behind in the store.
    EXPECT_FALSE(vistrel::testing::waitFor(secrets->hasPassword(cloudSyncPasswordAccount)));
}

// Each bad reply fails the fetch as a network failure; nothing reads as deleted and the
// position stays where the last good fetch left it.
TEST_F(WebDavStubTest, UntrustworthyRepliesFailTheFetchAndKeepThePosition) {
    serve();
    // One good fetch gives the transport a known record and a position, which the bad replies
    // below could damage.
    ASSERT_EQ(vistrel::testing::waitFor(transport->fetchChanges()).changed.size(), 1);
    const QJsonObject reached = transport->position();

    // Spaces after the closing tag are still well-formed XML, so the size, one byte over 8 MiB, is
    // the only thing wrong with that listing. It also omits the profile, which would read as a
    // deletion if the listing were accepted.
    const QByteArray huge(8 * 1024 * 1024 + 1, ' ');
    const QByteArray profilePath = collectionPath + profileName().toUtf8();
    struct Hostile {
        const char* what;
        std::function<std::optional<StubAnswer>(const StubRequest&)> answer;
    };
    // The answer is captured by value because the returned function outlives this call.
    const auto onListing = [](StubAnswer answer) {
        return [answer](const StubRequest& r) -> std::optional<StubAnswer> {
            if (r.method == "PROPFIND")
                return answer;
            return std::nullopt;
        };
    };
    const auto onRecord = [profilePath](StubAnswer answer) {
        return [answer, profilePath](const StubRequest& r) -> std::optional<StubAnswer> {
            if (r.method == "GET" && r.path == profilePath)
                return answer;
            return std::nullopt;
        };
    };
    // The tag differs from the "r1" of the good fetch, so the record counts as changed and its
    // body is requested. With the old tag, the bad bodies below might never be read.
    const QByteArray changedTag = member(profileName().toUtf8(), "\"r2\"");
    const std::vector<Hostile> cases{
        {"listing over 8 MiB", onListing(httpAnswer(207, listing(member("zone", "\"m\"")) + huge))},
        {"DTD", onListing(httpAnswer(207, "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a "
                                          "\"b\">]>" +
                                              listing({})))},
        {"foreign href",
         onListing(httpAnswer(207, listing("<d:response><d:href>https://elsewhere.example/dav/"
                                           "Vistrel/settings</d:href></d:response>")))},
        {"dot-dot href",
         onListing(httpAnswer(207, listing("<d:response><d:href>/dav/Vistrel/../settings"
                                           "</d:href></d:response>")))},
        {"redirected listing",
         onListing(httpAnswer(301, {}, {{"Location", "https://127.0.0.1:1/dav/Vistrel/"}}))},
        {"redirected marker",
         [](const StubRequest& r) -> std::optional<StubAnswer> {
             if (r.path == zonePath)
                 return httpAnswer(302, {}, {{"Location", "/dav/elsewhere/zone"}});
             return std::nullopt;
         }},
        {"stalled listing", onListing(StubAnswer::stall())},
        {"dropped mid-body",
         onListing(StubAnswer::dropAfter("HTTP/1.1 207 Multi-Status\r\nContent-Length: "
                                         "5000\r\n\r\n<?xml version=\"1.0\"?>"))},
        {"record over 4 MiB",
         [&](const StubRequest& r) -> std::optional<StubAnswer> {
             if (r.method == "PROPFIND")
                 return httpAnswer(207, listing(member("zone", "\"m\"") + changedTag));
             // One byte more than 4 MiB, under a listing that is itself valid.
             if (r.path == profilePath)
                 return httpAnswer(200, QByteArray(4 * 1024 * 1024 + 1, 'x'), {{"ETag", "\"r2\""}});
             return std::nullopt;
         }},
        {"record whose length lies",
         [&](const StubRequest& r) -> std::optional<StubAnswer> {
             if (r.method == "PROPFIND")
                 return httpAnswer(207, listing(member("zone", "\"m\"") + changedTag));
             if (r.path == profilePath)
                 return StubAnswer::dropAfter("HTTP/1.1 200 OK\r\nETag: \"r2\"\r\n"
                                              "Content-Length: 99999\r\n\r\n" +
                                              record);
             return std::nullopt;
         }},
        {"record answered by a server error",
         [&](const StubRequest& r) -> std::optional<StubAnswer> {
             if (r.method == "PROPFIND")
                 return httpAnswer(207, listing(member("zone", "\"m\"") + changedTag));
             // Builds the record matcher and applies it at once, so requests other than the
             // profile's GET still fall through to the normal zone.
             return onRecord(httpAnswer(500))(r);
         }},
    };
    // All cases share one transport, so each also starts from whatever the previous failure left
    // behind, and the position must equal the same snapshot every time.
    for (const Hostile& c : cases) {
        serve(c.answer);
        // Cleared so that the path check below sees only this case's requests.
        server->requests.clear();
        EXPECT_EQ(failureOf([&] { vistrel::testing::waitFor(transport->fetchChanges()); }),
                  Case::network)
            << c.what;
        EXPECT_EQ(transport->position(), reached) << c.what;
        // A followed marker redirect would come back to this same server as /dav/elsewhere/zone,
        // so the recorded paths would show it.
        for (const StubRequest& request : server->requests)
            EXPECT_FALSE(request.path.contains("elsewhere")) << c.what;
    }
}

} // namespace
} // namespace vistrel::testing
