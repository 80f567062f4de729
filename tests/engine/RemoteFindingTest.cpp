/*
 * Checks the findings recorded about paths on a destination: how one names and normalizes its
 * path, when it still matches what is there now, when two are equal, and how they are sorted. The
 * later tests feed findings to a recorder, which keeps decomposed and interrupted ones apart and
 * derives from the recorded folders a map from composed path to the spelling actually met. The
 * last test does so from several threads at once.
 */
#include "model/RemoteFinding.h"

#include <QSet>

#include <algorithm>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace vistrel {
namespace {

// "é" in both forms.
const QString decomposedE = QStringLiteral("e\u0301");
// QString compares UTF-16 code units, so this single unit is unequal to the two units of
// decomposedE although both print alike; the expectations below depend on that.
const QString precomposedE = QStringLiteral("\u00e9");

// Builds a file with size 0 and no date unless told otherwise, so a test spells out just the
// fields it is about.
RemoteFinding finding(const QString& path, bool isDirectory = false, qint64 size = 0,
                      std::optional<Date> modifiedAt = std::nullopt) {
    return RemoteFinding{path, isDirectory, size, modifiedAt};
}

TEST(RemoteFindingTest, NamesAndPrecomposesTheLastComponentOnly) {
    const QString parent = QStringLiteral("Caf") + decomposedE;
    // The parent folder stays decomposed in the first expected path while both accents of the file
    // name become composed. Slashes are mere separators: "/a//b/" has the name "b" and the path
    // "a/b", and "///" leaves nothing.
    const struct {
        QString path;
        QString name;
        QString precomposed;
    } cases[] = {
        {parent + QStringLiteral("/R") + decomposedE + QStringLiteral("sum") + decomposedE +
             QStringLiteral(".pdf"),
         QStringLiteral("R") + decomposedE + QStringLiteral("sum") + decomposedE +
             QStringLiteral(".pdf"),
         parent + QStringLiteral("/R") + precomposedE + QStringLiteral("sum") + precomposedE +
             QStringLiteral(".pdf")},
        {parent, parent, QStringLiteral("Caf") + precomposedE},
        {QStringLiteral("/a//b/"), QStringLiteral("b"), QStringLiteral("a/b")},
        {QString(), QString(), QString()},
        {QStringLiteral("///"), QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.path));
        EXPECT_EQ(finding(c.path).name(), c.name);
        EXPECT_EQ(finding(c.path).precomposedPath(), c.precomposed);
    }
}

TEST(RemoteFindingTest, RechecksFilesBySizeAndDateAndFoldersByKind) {
    const Date date{700};
    // A file counts as unchanged when size and date both equal the recorded ones; two absent dates
    // match, one absent date does not. For a folder the kind alone decides, so sizes 64 and 96
    // still match.
    const struct {
        const char* name;
        RemoteFinding recorded;
        bool isDirectory;
        qint64 size;
        std::optional<Date> modifiedAt;
        bool unchanged;
    } cases[] = {
        {"same file", finding(QStringLiteral("f"), false, 5, date), false, 5, date, true},
        {"both without a date", finding(QStringLiteral("f"), false, 5), false, 5, std::nullopt,
         true},
        {"recorded without a date", finding(QStringLiteral("f"), false, 5), false, 5, date, false},
        {"now without a date", finding(QStringLiteral("f"), false, 5, date), false, 5, std::nullopt,
         false},
        {"other date", finding(QStringLiteral("f"), false, 5, date), false, 5, Date{701}, false},
        {"other size", finding(QStringLiteral("f"), false, 5, date), false, 6, date, false},
        {"folders of other sizes and dates", finding(QStringLiteral("d"), true, 64, date), true, 96,
         Date{1}, true},
        {"a folder became a file", finding(QStringLiteral("d"), true, 0), false, 0, std::nullopt,
         false},
        {"a file became a folder", finding(QStringLiteral("f"), false, 0), true, 0, std::nullopt,
         false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.recorded.isUnchanged(c.isDirectory, c.size, c.modifiedAt), c.unchanged)
            << c.name;
}

TEST(RemoteFindingTest, EqualityAndHashFollowCanonicalEquivalence) {
    const RemoteFinding composed = finding(QStringLiteral("caf") + precomposedE, false, 3, Date{9});
    const RemoteFinding decomposed =
        finding(QStringLiteral("caf") + decomposedE, false, 3, Date{9});
    EXPECT_EQ(composed, decomposed);
    EXPECT_EQ(qHash(composed), qHash(decomposed));
    // Relies on both rules above: with unequal hashes the set could keep two elements for one
    // path.
    EXPECT_EQ((QSet<RemoteFinding>{composed, decomposed}).size(), 1);
    RemoteFinding other = composed;
    other.modifiedAt.reset();
    EXPECT_NE(composed, other);
    other = composed;
    other.isDirectory = true;
    EXPECT_NE(composed, other);
    other = composed;
    other.size = 4;
    EXPECT_NE(composed, other);
}

TEST(RemoteFindingTest, DeeperPathsComeFirstThenCodePointOrder) {
    EXPECT_TRUE(deeperPathFirst(QStringLiteral("a/b/c"), QStringLiteral("x/y")));
    EXPECT_FALSE(deeperPathFirst(QStringLiteral("x/y"), QStringLiteral("a/b/c")));
    EXPECT_TRUE(deeperPathFirst(QStringLiteral("a/b"), QStringLiteral("a/c")));
    EXPECT_FALSE(deeperPathFirst(QStringLiteral("a/b"), QStringLiteral("a/b")));
    EXPECT_FALSE(deeperPathFirst(QStringLiteral("a/caf") + precomposedE,
                                 QStringLiteral("a/caf") + decomposedE));
    // Empty components do not count as depth.
    EXPECT_FALSE(deeperPathFirst(QStringLiteral("z//"), QStringLiteral("a")));
    EXPECT_TRUE(deeperPathFirst(QStringLiteral("/a/b"), QStringLiteral("c//")));
    // Code points, not UTF-16 units: U+FF21 comes before U+1F600.
    EXPECT_TRUE(deeperPathFirst(QStringLiteral("\uFF21"), QStringLiteral("\U0001F600")));

    // Depths 3, 1, 2 and 2: the deepest path leads, so whoever follows this order meets a folder
    // after its contents.
    std::vector<RemoteFinding> findings{
        finding(QStringLiteral("a/b/c")), finding(QStringLiteral("a")),
        finding(QStringLiteral("a/b")), finding(QStringLiteral("b/c"))};
    std::stable_sort(
        findings.begin(), findings.end(),
        [](const RemoteFinding& x, const RemoteFinding& y) { return deeperPathFirst(x, y); });
    QStringList order;
    for (const auto& f : findings)
        order << f.relativePath;
    EXPECT_EQ(order, QStringList({QStringLiteral("a/b/c"), QStringLiteral("a/b"),
                                  QStringLiteral("b/c"), QStringLiteral("a")}));
}

TEST(RemoteFindingsRecorderTest, MapsPrecomposedFolderPathsToTheDestinationsSpelling) {
    RemoteFindingsRecorder recorder;
    const QString folder = QStringLiteral("Caf") + decomposedE;
    recorder.recordDecomposed(finding(folder, true));
    recorder.recordDecomposed(finding(folder + QStringLiteral("/R") + decomposedE, false));
    // The same folder met again under another equivalent spelling (the two marks in the
    // other order) replaces the first.
    const QString earlier = QStringLiteral("old/e\u0301\u0327");
    const QString later = QStringLiteral("old/e\u0327\u0301");
    recorder.recordDecomposed(finding(earlier, true));
    // The cedilla has the lower combining class, so both orders of the marks normalize to U+0229
    // followed by U+0301 and meet under one key. The size of 1 keeps this finding unequal to the
    // earlier one: both count among the four, but the map holds the later spelling.
    recorder.recordDecomposed(finding(later, true, 1));
    recorder.recordInterrupted(finding(QStringLiteral("x.vistrel-temp-1"), false, 8));

    const QHash<QString, QString> spellings = recorder.serverFolderSpellings();
    EXPECT_EQ(spellings.size(), 2);
    EXPECT_EQ(spellings.value(QStringLiteral("Caf") + precomposedE), folder);
    EXPECT_EQ(spellings.value(QStringLiteral("old/\u0229\u0301")), later);
    EXPECT_EQ(recorder.decomposedFindings().size(), 4u);
    EXPECT_EQ(recorder.interruptedFindings().size(), 1u);
}

TEST(RemoteFindingsRecorderTest, KeepsEveryFindingOfConcurrentScans) {
    RemoteFindingsRecorder recorder;
    // A constexpr local read for its value needs no capture, so the thread lambda can use it; t is
    // captured by value because the loop goes on changing it.
    constexpr int perThread = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&recorder, t] {
            for (int i = 0; i < perThread; ++i) {
                const QString path = QStringLiteral("t%1/%2").arg(t).arg(i);
                recorder.recordDecomposed(finding(path, true));
                recorder.recordInterrupted(finding(path));
                // Reads the map ten times per thread while others may be writing, so the recorder
                // must guard reads as well as writes.
                if (i % 50 == 0)
                    (void)recorder.serverFolderSpellings().size();
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(recorder.decomposedFindings().size(), 4u * perThread);
    EXPECT_EQ(recorder.interruptedFindings().size(), 4u * perThread);
    EXPECT_EQ(recorder.serverFolderSpellings().size(), 4 * perThread);
}

} // namespace
} // namespace vistrel
