// Pictures of the profile editor page in the states a user meets, through the picture harness
// (French light and dark, Italian and the long-text table; cut-off texts fail the test).
#include "ui/profiles/ProfileViewFixture.h"

namespace vistrel {
namespace {

using testing::ProfileViewFixture;

TEST(ProfileViewScreens, Opening) {
    ProfileViewFixture f;
    testing::pictureStandardVariants(f.window, QStringLiteral("connection"));
}

TEST(ProfileViewScreens, NoProfile) {
    ProfileViewFixture f(std::vector<SyncProfile>{});
    testing::pictureStandardVariants(f.window, QStringLiteral("no-profile"));
}

} // namespace
} // namespace vistrel
