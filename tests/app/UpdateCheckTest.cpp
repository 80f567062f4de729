/*
 * Checks the rules of the update check without any network: which version counts as running, which
 * addresses are used, how version texts are parsed and compared, when a check is due and which
 * answers are accepted. Parsing comes first, since the comparison has to cope with texts that do
 * not parse. Dates and answers are passed in as plain values, so no clock or server is needed. The
 * tables name each row in a trace, so a failure points to its row.
 */
#include "app/UpdateCheck.h"

#include "AppTestSupport.h"
#include "app/AppVersion.h"
#include "app/UpdateCheckError.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::ScopedApplicationVersion;

TEST(UpdateCheckTest, TheRunningVersionIsTheApplicationsOwnElseTheFallback) {
    {
        // The inner block ends this override before the next one begins. The fallback is written
        // out below, so a change of the fallback has to be made here too.
        const ScopedApplicationVersion none{QString()};
        EXPECT_EQ(appVersion(), QStringLiteral("1.2.0"));
    }
    const ScopedApplicationVersion built{QStringLiteral("0.1.0")};
    EXPECT_EQ(appVersion(), QStringLiteral("0.1.0"));
}

TEST(UpdateCheckTest, TheVersionDocumentAndDownloadPageLieOnTheMakersSite) {
    // The port must survive in both addresses. The download page is a fragment of the root page,
    // not a path of its own.
    const MakerSite site = MakerSite::make(QStringLiteral("https://127.0.0.1:8443"));
    EXPECT_EQ(updateCheckEndpoint(site).toString(),
              QStringLiteral("https://127.0.0.1:8443/version.php"));
    EXPECT_EQ(downloadPage(site).toString(),
              QStringLiteral("https://127.0.0.1:8443/#telechargement"));
}

TEST(UpdateCheckTest, VersionComponents) {
    struct Case {
        const char* text;
        std::optional<std::vector<int>> components;
    };
    // One to four components of ASCII digits are read, and leading zeros drop out: "01.002" gives
    // 1 and 2. The length of a component is limited: 999999, with six digits, passes and 1234567,
    // with seven, does not.
    const std::vector<Case> cases{
        {"1.2.0.7", std::vector{1, 2, 0, 7}},
        {"2", std::vector{2}},
        {"01.002", std::vector{1, 2}},
        {"999999.0", std::vector{999999, 0}},
        {"1.2.3.4.5", std::nullopt},
        {"1..2", std::nullopt},
        {"1.2.", std::nullopt},
        {".1", std::nullopt},
        {"", std::nullopt},
        {"v1.2", std::nullopt},
        {" 1.2", std::nullopt},
        {"+1.2", std::nullopt},
        {"-1.2", std::nullopt},
        {"1.2-beta", std::nullopt},
        {"1234567.0", std::nullopt},
        {"1.٢", std::nullopt}, // an Arabic-Indic digit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(versionComponents(QString::fromUtf8(c.text)), c.components);
    }
}

TEST(UpdateCheckTest, NewerVersions) {
    struct Case {
        const char* candidate;
        const char* current;
        bool newer;
    };
    const std::vector<Case> cases{
        {"1.10", "1.9", true},      {"1.9", "1.10", false},    {"2", "1.99.99", true},
        {"1.2.0", "1.2", false},    {"1.2", "1.2.0", false},   {"1.2.0.1", "1.2", true},
        {"1.3.0", "1.2.0", true},   {"1.2.0", "1.2.0", false}, {"1.2-beta", "1.0", false},
        {"1.0", "1.2-beta", false}, {"", "1.0", false},        {"1.0", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.candidate) + " against " + c.current);
        EXPECT_EQ(isNewerVersion(QString::fromUtf8(c.candidate), QString::fromUtf8(c.current)),
                  c.newer);
    }
}

TEST(UpdateCheckTest, DueRule) {
    constexpr double minute = 60;
    constexpr double hour = 3600;
    const Date now{790000000};
    struct Case {
        const char* name;
        std::optional<double> successAgo;
        std::optional<double> attemptAgo;
        bool due;
    };
    // A success holds off the next check for a day, an attempt for an hour, and at exactly that
    // age the check is due again. With a failure 2 hours ago and a success 30 hours ago both waits
    // are over; at 23 hours for both, the success still blocks. A date in the future blocks
    // nothing, or a clock set back could hold off checks for long.
    const std::vector<Case> cases{
        {"no dates at all", std::nullopt, std::nullopt, true},
        {"attempt 10 minutes ago, never a success", std::nullopt, 10 * minute, false},
        {"attempt 10 minutes ago, success long ago", 30 * 24 * hour, 10 * minute, false},
        {"failure 2 hours ago, success 30 hours ago", 30 * hour, 2 * hour, true},
        {"success and attempt 23 hours ago", 23 * hour, 23 * hour, false},
        {"success exactly a day ago", 24 * hour, std::nullopt, true},
        {"attempt exactly an hour ago, success 2 days ago", 48 * hour, hour, true},
        {"attempt dated later than now (clock set back)", 30 * hour, -10 * minute, true},
        {"success dated later than now (clock set back)", -2 * hour, std::nullopt, true},
        {"both dated later than now", -2 * hour, -2 * hour, true},
    };
    const auto ago = [&](std::optional<double> seconds) -> std::optional<Date> {
        if (!seconds)
            return std::nullopt;
        // A negative age lies in the future: -10 minutes becomes now plus 600 seconds.
        return now.addingSeconds(-*seconds);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isCheckDue(ago(c.successAgo), ago(c.attemptAgo), now), c.due);
    }
}

TEST(UpdateCheckTest, AnswersFromElsewhereAreRefusedBeforeTheirBodyIsRead) {
    const QUrl endpoint = updateCheckEndpoint(MakerSite::make(QStringLiteral("https://a.test")));
    const QByteArray published = R"({"version":"1.3.0"})";
    struct Case {
        const char* name;
        UpdateAnswer answer;
        bool accepted;
    };
    // The refused rows carry the same valid body as the accepted one, so only the address or the
    // missing status can be the reason. "evil-a.test" ends in "a.test" and would pass a comparison
    // of endings.
    const std::vector<Case> cases{
        {"the site itself", {endpoint, 200, published}, true},
        {"another host",
         {QUrl(QStringLiteral("https://b.test/version.php")), 200, published},
         false},
        {"a host that only ends like the site's",
         {QUrl(QStringLiteral("https://evil-a.test/version.php")), 200, published},
         false},
        {"plain http", {QUrl(QStringLiteral("http://a.test/version.php")), 200, published}, false},
        {"no address", {QUrl(), 200, published}, false},
        {"not an HTTP response", {endpoint, std::nullopt, published}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.accepted) {
            EXPECT_EQ(validatedVersion(c.answer, endpoint), QStringLiteral("1.3.0"));
        } else {
            EXPECT_THROW(validatedVersion(c.answer, endpoint), UpdateCheckError);
        }
    }
}

} // namespace
} // namespace vistrel
