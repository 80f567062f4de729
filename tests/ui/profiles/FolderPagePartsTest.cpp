// What the folders page decides without its widgets: when the columns stand side by side, and
// which profile a path typed in place goes to.
#include "ui/profiles/FolderPageParts.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// The pair 779 and 780 pins the bound as inclusive.
TEST(FolderPagePartsTest, ColumnsStandSideBySideFrom780) {
    EXPECT_FALSE(showsFolderColumnsInARow(0)) << "stacked before the first measure";
    EXPECT_FALSE(showsFolderColumnsInARow(779));
    EXPECT_TRUE(showsFolderColumnsInARow(780));
}

// Each case opens a fresh edit on profile a with the draft "/www", then ends it its own way. A
// path comes back only when the id given to commit is the one given to begin and the edit is still
// open.
TEST(FolderPagePartsTest, TypedTextReachesOnlyItsOwnProfileAndOnlyOnce) {
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    struct Case {
        const char* name;
        std::function<std::optional<QString>(InPlacePathEdit&)> finish;
        std::optional<QString> applied;
    };
    const std::vector<Case> cases{
        {"committed", [&](InPlacePathEdit& e) { return e.commit(a); }, QStringLiteral("/www")},
        {"committed after a switch", [&](InPlacePathEdit& e) { return e.commit(b); }, std::nullopt},
        {"cancelled, then the page goes",
         [&](InPlacePathEdit& e) {
             e.cancel();
             return e.commit(a);
         },
         std::nullopt},
        {"committed twice",
         [&](InPlacePathEdit& e) {
             // This result is dropped on purpose: the first commit ends the edit, so the second
             // yields nothing even with the right id.
             e.commit(a);
             return e.commit(a);
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InPlacePathEdit edit;
        EXPECT_FALSE(edit.commit(a)) << "nothing to commit before it begins";
        edit.begin(a, QStringLiteral("/"));
        edit.setDraft(QStringLiteral("/www"));
        EXPECT_TRUE(edit.isEditing());
        EXPECT_EQ(c.finish(edit), c.applied);
        // This holds for the refused commit to b as well: it closes the edit, so the draft cannot
        // be applied later.
        EXPECT_FALSE(edit.isEditing());
    }
}

} // namespace
} // namespace vistrel
