#include "model/ManualRowProgress.h"

#include "support/WaitFor.h"

#include <gtest/gtest.h>
#include <vector>

namespace vistrel {
namespace {

struct Reports {
    std::vector<ManualTransferEvent::Progress> sent;
    ManualTransferEventHandler handler() {
        return [this](ManualTransferEvent event) -> QCoro::Task<void> {
            sent.push_back(*event.as<ManualTransferEvent::Progress>());
            co_return;
        };
    }
    qint64 last() const { return sent.back().completedBytes; }
};

TEST(ManualRowProgressTest, ReportsTheCappedSumAndNeverGoesBack) {
    Reports reports;
    ManualRowProgress progress(QStringLiteral("site"), 150, reports.handler());
    testing::waitFor(progress.publish());
    EXPECT_EQ(reports.sent.back(), (ManualTransferEvent::Progress{QStringLiteral("site"), 0, 150}));

    testing::waitFor(progress.complete(QStringLiteral("site/done"), 100));
    testing::waitFor(progress.update(QStringLiteral("site/a"), 40, 60));
    testing::waitFor(progress.update(QStringLiteral("site/b"), 30, 60));
    EXPECT_EQ(reports.last(), 150) << "100 + 40 + 30 is capped at the total";

    // One file restarts: the value sent does not go back.
    testing::waitFor(progress.update(QStringLiteral("site/a"), 10, 60));
    EXPECT_EQ(reports.last(), 150);
    EXPECT_EQ(reports.sent.size(), 5u) << "every call reports, also without a change";
}

TEST(ManualRowProgressTest, ClampsEachFileToItsSize) {
    Reports reports;
    ManualRowProgress progress(QStringLiteral("dir"), 1000, reports.handler());
    testing::waitFor(progress.update(QStringLiteral("dir/a"), 500, 100));
    EXPECT_EQ(reports.last(), 100);
    testing::waitFor(progress.update(QStringLiteral("dir/b"), -20, 100));
    EXPECT_EQ(reports.last(), 100);
    testing::waitFor(progress.complete(QStringLiteral("dir/a"), 100));
    EXPECT_EQ(reports.last(), 100) << "a completed file leaves the files in flight";
    testing::waitFor(progress.update(QStringLiteral("dir/b"), 50, 100));
    EXPECT_EQ(reports.last(), 150);
}

} // namespace
} // namespace vistrel
