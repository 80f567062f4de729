/*
 * Checks which planned deletions kindReplacements() attaches to an upload because a file and a
 * folder claim the same path. One mixed plan is built with change(), and the map it yields, keyed
 * by upload path, is compared through paths(), which keeps the order, so the order of the
 * deletions is tested too.
 */
#include "transport/common/KindReplacements.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

SyncChange change(const QString& path, ChangeAction action) {
    SyncChange made{path, action};
    const FileSnapshot file{path, 1, std::nullopt, QStringLiteral("0"), SnapshotKind::regularFile};
    // A deletion has just the remote snapshot, an addition just the local one, and a modification
    // has both.
    if (action == ChangeAction::delete_ || action == ChangeAction::modify)
        made.remote = file;
    if (action != ChangeAction::delete_)
        made.local = file;
    return made;
}

QStringList paths(const std::vector<SyncChange>& changes) {
    QStringList found;
    for (const SyncChange& each : changes)
        found << each.relativePath;
    return found;
}

TEST(KindReplacementsTest, AnUploadTakesTheDeletionsOfItemsOfTheOtherKindOnItsPath) {
    const std::vector<SyncChange> plan{
        change(QStringLiteral("a"), ChangeAction::delete_),
        change(QStringLiteral("a/b/c.html"), ChangeAction::add),
        change(QStringLiteral("a/b"), ChangeAction::delete_),
        change(QStringLiteral("a/x.html"), ChangeAction::add),
        change(QStringLiteral("dir"), ChangeAction::add),
        change(QStringLiteral("dir/one.html"), ChangeAction::delete_),
        change(QStringLiteral("dir/sub/two.html"), ChangeAction::delete_),
        change(QStringLiteral("dir.html"), ChangeAction::delete_),
        change(QStringLiteral("dirt/three.html"), ChangeAction::delete_),
        change(QStringLiteral("plain.html"), ChangeAction::modify),
        change(QStringLiteral("gone.html"), ChangeAction::delete_),
    };
    const QHash<QString, KindReplacement> found = kindReplacements(plan);
    // The keys are a/b/c.html, a/x.html and dir. Sharing the letters of dir is not enough:
    // dir.html and dirt/three.html lie outside dir/ and stay out of its list.
    EXPECT_EQ(found.size(), 3);
    EXPECT_EQ(paths(found.value(QStringLiteral("a/b/c.html")).deletions),
              (QStringList{QStringLiteral("a"), QStringLiteral("a/b")}));
    EXPECT_EQ(found.value(QStringLiteral("a/b/c.html")).ancestorFiles, 2);
    EXPECT_EQ(paths(found.value(QStringLiteral("a/x.html")).deletions),
              QStringList{QStringLiteral("a")});
    // Both items lie below dir, so none counts as an ancestor file, and dir/sub/two.html comes
    // before dir/one.html, the reverse of the plan.
    EXPECT_EQ(paths(found.value(QStringLiteral("dir")).deletions),
              (QStringList{QStringLiteral("dir/sub/two.html"), QStringLiteral("dir/one.html")}));
    EXPECT_EQ(found.value(QStringLiteral("dir")).ancestorFiles, 0);
}

} // namespace
} // namespace vistrel
