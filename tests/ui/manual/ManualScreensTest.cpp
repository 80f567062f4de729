// Pictures of the manual screen in each of its states, through the shared harness (French
// light and dark, Italian, the long-text table; cut-off texts fail): at the size of a
// 1440 × 900 window's section and at the narrowest section.
#include "ui/manual/ManualScreenFixture.h"

#include <gtest/gtest.h>

namespace vistrel::testing {
namespace {

TEST_F(ManualScreenTest, ServerListed) {
    writeSource(QStringLiteral("index.html"), "<h1>hi</h1>");
    writeSource(QStringLiteral("assets/site.css"), "body{}");
    const SyncProfile profile = serverProfile();
    server().addFolder(QStringLiteral("www"));
    server().addFile(QStringLiteral("www/index.html"), "old");
    server().addFile(QStringLiteral("robots.txt"), "User-agent: *");
    show(profile);
    pictureStandardVariants(*window, QStringLiteral("server-listed"));
}

} // namespace
} // namespace vistrel::testing
