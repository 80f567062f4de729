#include "app/UpdateCheck.h"

#include "AppTestSupport.h"
#include "app/AppVersion.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::ScopedApplicationVersion;

TEST(UpdateCheckTest, TheRunningVersionIsTheApplicationsOwnElseTheFallback) {
    {
        const ScopedApplicationVersion none{QString()};
        EXPECT_EQ(appVersion(), QStringLiteral("1.2.0"));
    }
    const ScopedApplicationVersion built{QStringLiteral("0.1.0")};
    EXPECT_EQ(appVersion(), QStringLiteral("0.1.0"));
}

TEST(UpdateCheckTest, TheVersionDocumentAndDownloadPageLieOnTheMakersSite) {
    const MakerSite site = MakerSite::make(QStringLiteral("https://127.0.0.1:8443"));
    EXPECT_EQ(updateCheckEndpoint(site).toString(),
              QStringLiteral("https://127.0.0.1:8443/version.php"));
    EXPECT_EQ(downloadPage(site).toString(),
              QStringLiteral("https://127.0.0.1:8443/#telechargement"));
}

} // namespace
} // namespace vistrel
