#include "local/files/DataFlushGroup.h"

#include "core/Error.h"
#include "local/files/LocalDirectory.h"
#include "support/ThreadGate.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <latch>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vistrel {
namespace {

// "ok" or "errno:N".
std::string flushOutcome(DataFlushGroup::Writing& writing, int descriptor) {
    try {
        writing.flush(descriptor);
    } catch (const SystemError& error) {
        return "errno:" + std::to_string(error.errorNumber());
    }
    return "ok";
}

QByteArray contentOf(int i) {
    return QByteArray::number(i).repeated(1 + i % 300);
}

class DataFlushGroupTest : public ::testing::Test {
protected:
    int create(const QString& name) {
        const int descriptor = ::open(QFile::encodeName(dir.filePath(name)).constData(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        EXPECT_GE(descriptor, 0);
        return descriptor;
    }

    QTemporaryDir dir;
    DataFlushGroup group;
};

// Copies written and flushed by many runs at once, some runs leaving without a copy to flush:
// every flush returns, none fails, and every file holds what was written.
TEST_F(DataFlushGroupTest, ConcurrentCopiesAreAllFlushedWhateverTheOtherRunsDo) {
    constexpr int runs = 150;
    std::vector<std::string> outcomes(runs);
    std::vector<std::thread> threads;
    for (int i = 0; i < runs; ++i) {
        threads.emplace_back([&, i] {
            DataFlushGroup::Writing writing(&group);
            if (i % 7 == 3)
                return; // a run that failed before its copy was written
            const int descriptor = create(QStringLiteral("file-%1").arg(i));
            const QByteArray content = contentOf(i);
            outcomes[i] = ::write(descriptor, content.constData(), std::size_t(content.size())) ==
                                  content.size()
                              ? flushOutcome(writing, descriptor)
                              : "short write";
            ::close(descriptor);
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (int i = 0; i < runs; ++i) {
        if (i % 7 == 3)
            continue;
        EXPECT_EQ(outcomes[i], "ok") << i;
        QFile file(dir.filePath(QStringLiteral("file-%1").arg(i)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), contentOf(i)) << i;
    }
}

// A run still writing (a slow or stuck source) delays the copies already written only
// briefly: they are flushed without it.
TEST_F(DataFlushGroupTest, ARunThatKeepsWritingHoldsNoCopyBack) {
    testing::ThreadGate release;
    std::latch writing(1);
    std::atomic<bool> ended = false;
    std::thread writer([&] {
        DataFlushGroup::Writing stillWriting(&group);
        writing.count_down();
        // The limit only ends a flush that waits for this run, which then fails below.
        release.waitAtMost(std::chrono::seconds(10));
        ended = true;
    });
    writing.wait();
    const int descriptor = create(QStringLiteral("written"));
    ASSERT_EQ(::write(descriptor, "bytes", 5), 5);
    DataFlushGroup::Writing own(&group);
    EXPECT_EQ(flushOutcome(own, descriptor), "ok");
    EXPECT_FALSE(ended) << "the flush waited for the other run to end";
    release.open();
    writer.join();
    ::close(descriptor);
}

// A descriptor that cannot be flushed fails its own copy only, in whatever batch it lands,
// and a run without a group flushes on its own with the same outcomes.
TEST_F(DataFlushGroupTest, EachCopyLearnsItsOwnFailure) {
    for (DataFlushGroup* shared : {&group, static_cast<DataFlushGroup*>(nullptr)}) {
        constexpr int runs = 12;
        std::vector<int> descriptors;
        std::vector<int> pipes;
        for (int i = 0; i < runs; ++i) {
            if (i % 2 == 0) {
                descriptors.push_back(create(QStringLiteral("%1-%2").arg(bool(shared)).arg(i)));
            } else {
                int ends[2];
                ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
                descriptors.push_back(ends[1]);
                pipes.push_back(ends[0]);
            }
        }
        std::vector<std::string> outcomes(runs);
        std::vector<std::thread> threads;
        for (int i = 0; i < runs; ++i) {
            threads.emplace_back([&, i] {
                DataFlushGroup::Writing writing(shared);
                ASSERT_EQ(::write(descriptors[i], "x", 1), 1);
                outcomes[i] = flushOutcome(writing, descriptors[i]);
            });
        }
        for (auto& thread : threads)
            thread.join();
        for (int i = 0; i < runs; ++i)
            EXPECT_EQ(outcomes[i], i % 2 == 0 ? "ok" : "errno:" + std::to_string(EINVAL))
                << i << (shared ? " grouped" : " alone");
        for (int descriptor : descriptors)
            ::close(descriptor);
        for (int descriptor : pipes)
            ::close(descriptor);
    }
}

} // namespace
} // namespace vistrel
