#include "transport/common/TemporaryUploadName.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(TemporaryUploadNameTest, RecognisesOnlyTheMarkerFollowedByAWholeUuid) {
    const QString uuid = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    const struct {
        QString name;
        bool expected;
    } cases[] = {
        {QStringLiteral("index.html.vistrel-temp-") + uuid, true},
        {QStringLiteral("index.html.vistrel-temp-") + uuid.toUpper(), true},
        {QStringLiteral(".vistrel-temp-") + uuid, false},
        {QStringLiteral("a.vistrel-temp-") + uuid + u'x', false},
        {QStringLiteral("a.vistrel-temp-") + uuid.left(35), false},
        {QStringLiteral("a.vistrel-temp-x.vistrel-temp-") + uuid, true},
        {QStringLiteral("a.vistrel-temp-") + uuid + QStringLiteral(".vistrel-temp-1"), false},
        {QStringLiteral("a.VISTREL-TEMP-") + uuid, false},
        {QStringLiteral("index.html"), false},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(isTemporaryUploadName(entry.name), entry.expected) << entry.name.toStdString();
}

} // namespace
} // namespace vistrel
