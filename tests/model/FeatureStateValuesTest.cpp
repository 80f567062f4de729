#include "model/Badge.h"
#include "model/Feedback.h"
#include "model/RemoteFindingsProposal.h"
#include "model/UpdateNotice.h"
#include "sync/CloudSync.h"

#include <QSet>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(FeatureStateValuesTest, BadgeSlugsRoundTripAndAreDistinct) {
    QSet<QString> slugs;
    for (int i = 0; i <= static_cast<int>(Badge::keysToTheCastle); ++i) {
        const auto badge = static_cast<Badge>(i);
        const QString slug = rawValue(badge);
        EXPECT_EQ(badgeFromRawValue(slug), badge) << slug.toStdString();
        slugs.insert(slug);
    }
    EXPECT_EQ(slugs.size(), 19);
    EXPECT_EQ(rawValue(Badge::firstDeployment), QStringLiteral("premier-deploiement"));
    EXPECT_EQ(rawValue(Badge::keysToTheCastle), QStringLiteral("ultime"));
    EXPECT_FALSE(badgeFromRawValue(QStringLiteral("Ultime")));
    EXPECT_FALSE(badgeFromRawValue(QString()));
}

TEST(FeatureStateValuesTest, HousekeepingKindRawValues) {
    EXPECT_EQ(remoteHousekeepingKindFromRawValue(QStringLiteral("names")),
              RemoteHousekeepingKind::names);
    EXPECT_EQ(rawValue(RemoteHousekeepingKind::interruptedUploads),
              QStringLiteral("interruptedUploads"));
    EXPECT_FALSE(remoteHousekeepingKindFromRawValue(QStringLiteral("Names")));
}

// A payload only counts for the case that carries it.
TEST(FeatureStateValuesTest, PayloadsCountOnlyForTheirCase) {
    EXPECT_EQ((CloudSyncActivity{CloudSyncActivity::Kind::idle, CloudSyncFailure::noAccount}),
              CloudSyncActivity{});
    EXPECT_NE(CloudSyncActivity::failedWith(CloudSyncFailure::noAccount),
              CloudSyncActivity::failedWith(CloudSyncFailure::quotaExceeded));

    EXPECT_EQ((FeedbackSendResult{FeedbackSendResult::Kind::invalid, QStringLiteral("x")}),
              (FeedbackSendResult{FeedbackSendResult::Kind::invalid, QString()}));
    EXPECT_NE(FeedbackSendResult::acceptedAs(QStringLiteral("A1")),
              FeedbackSendResult::acceptedAs(QStringLiteral("A2")));

    CloudSyncNotice removed{QStringLiteral("Site"), Date{1}, CloudSyncNotice::Kind::removed, {}};
    CloudSyncNotice removedToo = removed;
    removedToo.change.serverChanged = true;
    EXPECT_EQ(removed, removedToo);
    removed.kind = removedToo.kind = CloudSyncNotice::Kind::changed;
    EXPECT_NE(removed, removedToo);
}

TEST(FeatureStateValuesTest, UpdateNoticeIdentities) {
    EXPECT_EQ(UpdateNotice::available(QStringLiteral("1.3.0")).id(),
              QStringLiteral("available-1.3.0"));
    EXPECT_EQ(UpdateNotice::upToDate().id(), QStringLiteral("up-to-date"));
    EXPECT_EQ(UpdateNotice::failed().id(), QStringLiteral("failed"));
    EXPECT_NE(UpdateNotice::available(QStringLiteral("1.3.0")),
              UpdateNotice::available(QStringLiteral("1.3.1")));
}

} // namespace
} // namespace vistrel
