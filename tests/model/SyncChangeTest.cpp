/*
 * Exercises the record of one planned sync step: its JSON form, its equality and hash, the order
 * in which steps apply, and the counts and byte totals of a plan. Small builders make the inputs,
 * JSON text goes through the same reader for good and bad input, and lists are flattened to
 * "path:action" strings so that one comparison covers both membership and order. The tests share
 * no mutable state, so they can run alone or in any order. Canonically equivalent spellings of one
 * name recur throughout, because they must count as equal yet stay distinguishable in the output.
 */
#include "model/SyncChange.h"

#include "model/ChangeSelection.h"
#include "rules/RuleFixtures.h"

#include <QJsonDocument>

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace vistrel {
namespace {

using testing::cafeComposed;
using testing::cafeDecomposed;
using A = ChangeAction;

// The defaults matter to the tests. The date carries half a second, which only the
// reference-seconds form can round-trip, and the digest is 64 hex digits long, the length of a
// SHA-256 in text form.
FileSnapshot fileChange(const QString& path, qint64 size = 10,
                        std::optional<QString> sha256 = QString(64, u'a')) {
    return FileSnapshot{path, size, Date{700000000.5}, std::move(sha256),
                        SnapshotKind::regularFile};
}

// A local snapshot exists only when a size is passed, so leaving the size out is how a test gets a
// change without one. The remote side is never set here; tests that need it assign it afterwards.
SyncChange change(const QString& path, ChangeAction action, bool isSelected = true,
                  std::optional<qint64> localSize = std::nullopt) {
    SyncChange result;
    result.relativePath = path;
    result.action = action;
    result.isSelected = isSelected;
    if (localSize)
        result.local = fileChange(path, *localSize);
    return result;
}

// Fills the optional members so that a round trip or comparison has something to lose in each. The
// two snapshots differ on purpose: the local one has date and digest, the remote one has neither
// and is of another kind. The server path differs from the relative path only in its capital S, so
// swapping the two would show.
SyncChange fullChange() {
    SyncChange result = change(QStringLiteral("site/index.php"), A::modify, true, 120);
    result.remote = FileSnapshot{QStringLiteral("site/index.php"), 99, std::nullopt, std::nullopt,
                                 SnapshotKind::symbolicLink};
    result.protectionAreas = {ProtectedArea::uploads, ProtectedArea::htaccess};
    result.reason = QStringLiteral("Fichier protégé « index.php »");
    result.remoteConflict = RemoteConflict::deletedSinceLastTransfer;
    result.serverPath = QStringLiteral("Site/index.php");
    return result;
}

// The form must be the one the JSON was written with. The default here has to agree with the
// default of toJson, since several tests rely on both.
SyncChange decode(const QByteArray& json, DateForm form = DateForm::referenceSeconds) {
    return SyncChange::fromJson(JsonReader::parseObject(json, QStringLiteral("change")), form);
}

// Works on any range of changes, so plain vectors, sorted selections and filtered results share
// it. The strings are UTF-8 bytes, which keeps composed and decomposed names apart although the
// changes themselves treat them as equal; the sorting tests depend on that.
template <class Changes>
std::vector<std::string> paths(const Changes& changes) {
    std::vector<std::string> result;
    for (const SyncChange& c : changes)
        result.push_back(QString(c.relativePath + u':' + rawValue(c.action)).toStdString());
    return result;
}

TEST(SyncChangeTest, JsonRoundTripsEveryFieldInBothDateForms) {
    for (DateForm form : {DateForm::referenceSeconds, DateForm::iso8601}) {
        SyncChange original = fullChange();
        if (form == DateForm::iso8601) // that form keeps whole seconds only
            original.local->modifiedAt = Date{700000000};
        const QJsonObject json = original.toJson(form);
        // QJsonArray equality is order sensitive, so the areas must come out with uploads before
        // htaccess.
        EXPECT_EQ(json.value(QStringLiteral("protectionAreas")).toArray(),
                  QJsonArray({QStringLiteral("uploads"), QStringLiteral("htaccess")}));
        EXPECT_EQ(json.value(QStringLiteral("remoteConflict")),
                  QJsonValue(QStringLiteral("deletedSinceLastTransfer")));
        EXPECT_EQ(json.value(QStringLiteral("remote")).toObject().value(QStringLiteral("kind")),
                  QJsonValue(QStringLiteral("symbolicLink")));
        // Decoding starts from serialized bytes, not from the object in memory, so numbers and
        // non-ASCII text must survive being written as JSON too.
        EXPECT_EQ(decode(QJsonDocument(json).toJson(), form), original);
    }
    SyncChange modified = fullChange();
    modified.remoteConflict = RemoteConflict::modifiedSinceLastTransfer;
    EXPECT_EQ(modified.toJson().value(QStringLiteral("remoteConflict")),
              QJsonValue(QStringLiteral("modifiedSinceLastTransfer")));
    EXPECT_EQ(decode(QJsonDocument(modified.toJson()).toJson()), modified);
}

TEST(SyncChangeTest, AbsentOptionalsAreLeftOutAndReadBackAsAbsent) {
    SyncChange minimal = change(QStringLiteral("a.txt"), A::delete_, false);
    // A size of 0 is a real value: it must be written, unlike the absent date and digest beside
    // it.
    minimal.remote = FileSnapshot{QStringLiteral("a.txt"), 0, std::nullopt, std::nullopt,
                                  SnapshotKind::directory};
    const QJsonObject json = minimal.toJson();
    // QJsonObject returns its keys sorted, hence the alphabetical list. The empty protectionAreas
    // array is still written because decoding rejects an object without that key.
    EXPECT_EQ(json.keys(), QStringList({QStringLiteral("action"), QStringLiteral("isSelected"),
                                        QStringLiteral("protectionAreas"),
                                        QStringLiteral("relativePath"), QStringLiteral("remote")}));
    EXPECT_EQ(json.value(QStringLiteral("action")), QJsonValue(QStringLiteral("delete")));
    EXPECT_EQ(json.value(QStringLiteral("remote")).toObject().keys(),
              QStringList({QStringLiteral("kind"), QStringLiteral("relativePath"),
                           QStringLiteral("size")}));
    EXPECT_EQ(decode(QJsonDocument(json).toJson()), minimal);

    // For an optional member an explicit null reads like a missing key. The repeated "vendor" is
    // accepted and collapses into one set element.
    const SyncChange nulls = decode(R"({"relativePath":"b","action":"protected",
        "protectionAreas":["vendor","vendor"],"isSelected":true,"reason":null,"serverPath":null,
        "remoteConflict":null,"local":null})");
    EXPECT_EQ(nulls.action, A::protected_);
    EXPECT_EQ(nulls.protectionAreas, std::set<ProtectedArea>{ProtectedArea::vendor});
    EXPECT_FALSE(nulls.reason || nulls.serverPath || nulls.remoteConflict || nulls.local);
}

TEST(SyncChangeTest, DecodingFailsOnMissingRequiredKeysAndUnknownRawValues) {
    // Each entry is a valid change except for one defect: a required key missing or null, a raw
    // value in the wrong case or unknown, a number where text belongs, or a fractional size. Null
    // is tolerated for optional members but not for isSelected. When adding an entry, keep the
    // rest valid, or it may throw for another reason than the one meant.
    const char* const failing[] = {
        R"({"relativePath":"a","action":"add","protectionAreas":[]})",
        R"({"relativePath":"a","action":"add","isSelected":true})",
        R"({"action":"add","protectionAreas":[],"isSelected":true})",
        R"({"relativePath":"a","protectionAreas":[],"isSelected":true})",
        R"({"relativePath":"a","action":"add","protectionAreas":[],"isSelected":null})",
        R"({"relativePath":"a","action":"Add","protectionAreas":[],"isSelected":true})",
        R"({"relativePath":"a","action":"add","protectionAreas":["Uploads"],"isSelected":true})",
        R"({"relativePath":"a","action":"add","protectionAreas":[3],"isSelected":true})",
        R"({"relativePath":"a","action":"add","protectionAreas":[],"isSelected":true,
            "remoteConflict":"conflict"})",
        R"({"relativePath":"a","action":"add","protectionAreas":[],"isSelected":true,
            "local":{"relativePath":"a","size":1,"kind":"file"}})",
        R"({"relativePath":"a","action":"add","protectionAreas":[],"isSelected":true,
            "local":{"relativePath":"a","kind":"regularFile"}})",
        R"({"relativePath":"a","action":"add","protectionAreas":[],"isSelected":true,
            "remote":{"size":1,"kind":"regularFile"}})",
        R"({"relativePath":"a","action":"add","protectionAreas":[],"isSelected":true,
            "remote":{"relativePath":"a","size":1}})",
        R"({"relativePath":"a","action":"add","protectionAreas":[],"isSelected":true,
            "remote":{"relativePath":"a","size":1.5,"kind":"regularFile"}})",
    };
    for (const char* json : failing)
        EXPECT_THROW(decode(json), JsonDecodingError) << json;
    // The lookups themselves report an unknown text as nullopt; turning that into an exception is
    // left to decoding. Matching is exact: neither different case nor a shortened "modified" is
    // accepted.
    EXPECT_EQ(snapshotKindFromRawValue(QStringLiteral("RegularFile")), std::nullopt);
    EXPECT_EQ(remoteConflictFromRawValue(QStringLiteral("modified")), std::nullopt);
}

TEST(SyncChangeTest, EqualityAndHashingFollowCanonicalEquivalence) {
    const FileSnapshot composed = fileChange(cafeComposed + QStringLiteral("/menu.pdf"));
    const FileSnapshot decomposed = fileChange(cafeDecomposed + QStringLiteral("/menu.pdf"));
    EXPECT_EQ(composed, decomposed);
    // Equal values must hash alike, otherwise a hash container could hold the same file twice
    // under its two spellings.
    EXPECT_EQ(qHash(composed), qHash(decomposed));

    // A digest text that is no digest compares as the other texts do.
    FileSnapshot composedText = composed;
    composedText.sha256 = DigestText(cafeComposed);
    FileSnapshot decomposedText = composed;
    decomposedText.sha256 = DigestText(cafeDecomposed);
    EXPECT_EQ(composedText, decomposedText);
    EXPECT_EQ(qHash(composedText), qHash(decomposedText));
    EXPECT_NE(composedText, composed);

    FileSnapshot withoutDigest = composed;
    withoutDigest.sha256.reset();
    EXPECT_NE(composed, withoutDigest);
    // A hash may collide for unequal values, so this asks for more than correctness needs: it
    // shows that the digest feeds the hash.
    EXPECT_NE(qHash(composed), qHash(withoutDigest));
    FileSnapshot laterDate = composed;
    // Doubles near 700000000 lie about 1.2e-7 apart, so adding a microsecond still yields a
    // different number. Equality must therefore not round dates or allow a tolerance.
    laterDate.modifiedAt = composed.modifiedAt->addingSeconds(1e-6);
    EXPECT_NE(composed, laterDate);
    FileSnapshot withoutDate = composed;
    withoutDate.modifiedAt.reset();
    EXPECT_NE(composed, withoutDate);

    SyncChange a = fullChange();
    a.relativePath = cafeComposed;
    a.serverPath = cafeComposed;
    a.local->relativePath = cafeComposed;
    // The copy differs from its source only in how three texts are spelled, one of them inside the
    // nested snapshot, so equivalence has to reach down into it.
    SyncChange b = a;
    b.relativePath = cafeDecomposed;
    b.serverPath = cafeDecomposed;
    b.local->relativePath = cafeDecomposed;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));

    // Each edit touches one field, so an equality or hash that forgets the field fails at that
    // index. The conflict is both replaced and cleared, to tell another value from none.
    const std::function<void(SyncChange&)> edits[] = {
        [](SyncChange& c) { c.action = A::add; },
        [](SyncChange& c) { c.local.reset(); },
        [](SyncChange& c) { c.remote->size += 1; },
        [](SyncChange& c) { c.protectionAreas.erase(ProtectedArea::uploads); },
        [](SyncChange& c) { c.reason.reset(); },
        [](SyncChange& c) { c.isSelected = false; },
        [](SyncChange& c) { c.remoteConflict = RemoteConflict::modifiedSinceLastTransfer; },
        [](SyncChange& c) { c.remoteConflict.reset(); },
        [](SyncChange& c) { c.serverPath = QStringLiteral("other"); },
    };
    for (std::size_t i = 0; i < std::size(edits); ++i) {
        // Starting from a fresh copy keeps the edits from adding up; otherwise a later edit would
        // look different merely because of an earlier one.
        SyncChange edited = a;
        edits[i](edited);
        EXPECT_NE(edited, a) << "edit " << i;
        EXPECT_NE(qHash(edited), qHash(a)) << "edit " << i;
    }
    EXPECT_EQ(a.id(), a.relativePath);
}

TEST(SyncChangeTest, DeletionsApplyAfterEverythingElseThenByCodePoint) {
    const auto before = [](const SyncChange& a, const SyncChange& b) {
        return SyncChange::appliesBefore(a, b);
    };
    const SyncChange deleteA = change(QStringLiteral("a"), A::delete_);
    const SyncChange modifyZ = change(QStringLiteral("z"), A::modify);
    // The action outranks the path: "z" goes first although it sorts after "a", because only the
    // other one is a deletion.
    EXPECT_TRUE(before(modifyZ, deleteA));
    EXPECT_FALSE(before(deleteA, modifyZ));
    EXPECT_TRUE(before(deleteA, change(QStringLiteral("b"), A::delete_)));
    // A protected change also precedes deletions, so the split is deletion against everything
    // else, not one rank per action.
    EXPECT_TRUE(before(change(QStringLiteral("z"), A::protected_), deleteA));

    const SyncChange composed = change(cafeComposed, A::add);
    const SyncChange decomposed = change(cafeDecomposed, A::identical);
    // Neither comes before the other, even though their actions differ. The order treats them as
    // ties, which leaves it to the sort to keep their given sequence.
    EXPECT_FALSE(before(composed, decomposed));
    EXPECT_FALSE(before(decomposed, composed));
    // U+FF21 precedes U+1F600 by code point, although its UTF-16 unit sorts after a surrogate.
    const SyncChange fullwidth = change(QStringLiteral("\uFF21"), A::add);
    const SyncChange emoji = change(QStringLiteral("\U0001F600"), A::add);
    EXPECT_TRUE(before(fullwidth, emoji));
    EXPECT_FALSE(before(emoji, fullwidth));
    // Decomposed text orders by its precomposed form: "é" (U+00E9) follows "z", "e" does not.
    EXPECT_TRUE(before(change(QStringLiteral("cafz"), A::add), decomposed));
}

TEST(SyncChangeTest, SortingAMixedPlanKeepsTwinsInTheirOrder) {
    std::vector<SyncChange> plan{
        change(QStringLiteral("b"), A::delete_),
        change(QStringLiteral("z"), A::modify),
        change(cafeDecomposed, A::add),
        change(QStringLiteral("a"), A::delete_),
        change(QStringLiteral("m"), A::identical),
        change(cafeComposed, A::protected_),
        change(QStringLiteral("a/b"), A::add),
    };
    // The plan is moved into the selection and must not be read afterwards; results are taken from
    // the sorted selection.
    ChangeSelection sorted(std::move(plan));
    sortInApplicationOrder(sorted);
    // The five changes that are not deletions come first by path, then "a" and "b". The decomposed
    // twin stays ahead of the composed one as in the input; the next test feeds twins the other
    // way round, so a fixed tie-break on spelling would not satisfy both.
    const std::vector<std::string> expected{
        "a/b:add",
        QString(cafeDecomposed + u":add").toStdString(),
        QString(cafeComposed + u":protected").toStdString(),
        "m:identical",
        "z:modify",
        "a:delete",
        "b:delete",
    };
    EXPECT_EQ(paths(sorted), expected);
}

// A plan in path order only has its deletions moved behind the rest; the sort is then left
// out, and must give what it would have given.
TEST(SyncChangeTest, APlanInPathOrderOnlyMovesItsDeletionsBehind) {
    // The paths already ascend, with the twins tied, so moving the deletions back without
    // disturbing either group is enough. The rest gives a/b, m, z and the deletions give a, both
    // twins, n.
    std::vector<SyncChange> plan{
        change(QStringLiteral("a"), A::delete_),   change(QStringLiteral("a/b"), A::add),
        change(cafeComposed, A::delete_),          change(cafeDecomposed, A::delete_),
        change(QStringLiteral("m"), A::identical), change(QStringLiteral("n"), A::delete_),
        change(QStringLiteral("z"), A::modify),
    };
    ChangeSelection sorted(std::move(plan));
    sortInApplicationOrder(sorted);
    const std::vector<std::string> expected{
        "a/b:add",
        "m:identical",
        "z:modify",
        "a:delete",
        QString(cafeComposed + u":delete").toStdString(),
        QString(cafeDecomposed + u":delete").toStdString(),
        "n:delete",
    };
    EXPECT_EQ(paths(sorted), expected);
}

TEST(SyncChangeTest, SelectionCountsAndBytesCoverOnlySelectedMutations) {
    // The sizes differ by design, so a wrongly included entry shows up in the byte total.
    const std::vector<SyncChange> plan{
        change(QStringLiteral("add1"), A::add, true, 100),
        change(QStringLiteral("add2"), A::add, false, 1000),
        change(QStringLiteral("add3"), A::add, true), // no local snapshot: counts 0 bytes
        change(QStringLiteral("mod1"), A::modify, true, 20),
        change(QStringLiteral("mod2"), A::modify, false, 2000),
        change(QStringLiteral("del1"), A::delete_, true, 3000),
        change(QStringLiteral("del2"), A::delete_, true),
        change(QStringLiteral("same"), A::identical, true, 4000),
        change(QStringLiteral("prot"), A::protected_, true, 5000),
        change(QStringLiteral("left"), A::unmanagedRemote, false),
    };
    // Being selected is not enough: "same" and "prot" are selected but drop out because they
    // change nothing. The survivors keep the order of the plan.
    EXPECT_EQ(paths(selectedPendingChanges(plan)),
              (std::vector<std::string>{"add1:add", "add3:add", "mod1:modify", "del1:delete",
                                        "del2:delete"}));
    EXPECT_EQ(countSelectedPendingChanges(plan), 5);
    EXPECT_EQ(countSelectedAdditions(plan), 2);
    EXPECT_EQ(countSelectedModifications(plan), 1);
    EXPECT_EQ(countSelectedDeletions(plan), 2);
    // Only selected additions and modifications upload: 100 + 0 + 20 = 120. The 3000 bytes of the
    // selected deletion do not count.
    EXPECT_EQ(selectedUploadBytes(plan), 120);
    // These counts ignore the selection, so the unselected add2 and mod2 are included.
    EXPECT_EQ(countAdditions(plan), 3);
    EXPECT_EQ(countModifications(plan), 2);
    EXPECT_EQ(countDeletions(plan), 2);
    // Just one entry has the action protected_, yet 2 is expected, so this count takes in another
    // action as well.
    EXPECT_EQ(countProtected(plan), 2);

    const std::vector<SyncChange> nothingToDo{
        change(QStringLiteral("same"), A::identical, true, 10),
        change(QStringLiteral("prot"), A::protected_, true, 10),
    };
    EXPECT_TRUE(selectedPendingChanges(nothingToDo).empty());
    EXPECT_EQ(countSelectedPendingChanges(nothingToDo), 0);
    EXPECT_EQ(selectedUploadBytes(nothingToDo), 0);
}

TEST(SyncChangeTest, UploadBytesSaturateInsteadOfOverflowing) {
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    // The first two sizes would pass the maximum by 5, and signed overflow is undefined in C++.
    // The third entry checks that a total already at the limit stays there when more is added.
    const std::vector<SyncChange> plan{
        change(QStringLiteral("a"), A::add, true, largest - 5),
        change(QStringLiteral("b"), A::modify, true, 10),
        change(QStringLiteral("c"), A::add, true, 10),
    };
    EXPECT_EQ(selectedUploadBytes(plan), largest);
}

} // namespace
} // namespace vistrel
