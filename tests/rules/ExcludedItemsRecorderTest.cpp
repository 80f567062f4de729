/*
 * Checks that the recorder merges reports of the same path, returns them in a fixed order and
 * copes with reports from several threads at once. Each test fills a fresh recorder through
 * record() and judges it only by what items() returns.
 */
#include "rules/ExcludedItemsRecorder.h"

#include <gtest/gtest.h>
#include <thread>

namespace vistrel {
namespace {

TEST(ExcludedItemsRecorderTest, APathOnceAFolderStaysAFolder) {
    // With folderFirst false the reports are file, folder, file, so keeping either the first or
    // the last one would yield a file.
    for (bool folderFirst : {false, true}) {
        ExcludedItemsRecorder recorder;
        recorder.record(QStringLiteral("a"), folderFirst);
        recorder.record(QStringLiteral("a"), !folderFirst);
        recorder.record(QStringLiteral("a"), false);
        EXPECT_EQ(recorder.items(), (std::vector<ExcludedItem>{{QStringLiteral("a"), true}}));
    }
}

TEST(ExcludedItemsRecorderTest, ListsCanonicalTwinsOnceInFileManagerOrder) {
    ExcludedItemsRecorder recorder;
    recorder.record(QStringLiteral("file10.tmp"), false);
    recorder.record(QStringLiteral("caf\u00e9/.git"), true);
    recorder.record(QStringLiteral("cafe\u0301/.git"),
                    true); // the same path seen on the other side
    recorder.record(QStringLiteral("File2.tmp"), false);
    // The locale is fixed so that the order does not depend on the machine. File2 before file10
    // needs digits compared as numbers, since '1' sorts before '2'.
    const auto items = recorder.items(QLocale(QStringLiteral("fr_FR")));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].relativePath, QStringLiteral("caf\u00e9/.git"));
    EXPECT_EQ(items[1].relativePath, QStringLiteral("File2.tmp"));
    EXPECT_EQ(items[2].relativePath, QStringLiteral("file10.tmp"));
}

TEST(ExcludedItemsRecorderTest, ConcurrentScansLoseNoItemAndKeepFolders) {
    ExcludedItemsRecorder recorder;
    constexpr int threadCount = 8;
    constexpr int pathsPerThread = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&recorder, t] {
            // For a given i only one t satisfies i % threadCount == t: path 10 is a folder for
            // thread 2 and a file for the other seven.
            for (int i = 0; i < pathsPerThread; ++i) {
                // Every thread reports the same shared paths, each as a folder only once.
                recorder.record(QStringLiteral("shared/%1").arg(i), i % threadCount == t);
                recorder.record(QStringLiteral("own%1/%2").arg(t).arg(i), false);
            }
        });
    }
    // The threads hold a reference to the recorder, so they must end before the list is read.
    for (auto& thread : threads)
        thread.join();
    const auto items = recorder.items();
    // One shared set plus eight own sets make 2000 * 9 = 18000 entries.
    ASSERT_EQ(items.size(), static_cast<std::size_t>(pathsPerThread * (threadCount + 1)));
    int sharedFolders = 0;
    for (const auto& item : items) {
        if (item.relativePath.startsWith(u"shared/")) {
            EXPECT_TRUE(item.isDirectory) << qPrintable(item.relativePath);
            ++sharedFolders;
        } else {
            EXPECT_FALSE(item.isDirectory);
        }
    }
    EXPECT_EQ(sharedFolders, pathsPerThread);
}

} // namespace
} // namespace vistrel
