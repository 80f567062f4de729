// The program SkipCheckTest runs: one test that skips and one that passes, under the test main
// every test program has.
#include <gtest/gtest.h>

namespace {

TEST(SkipCheckProbe, SkipsForItsReason) {
    GTEST_SKIP() << "probe reason";
}

TEST(SkipCheckProbe, Passes) {
    SUCCEED();
}

} // namespace
