#include "app/HistoryStore.h"

#include <QSet>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vistrel {
namespace {

TEST(HistoryStoreTest, TwoProcessesAppendingAtOnceKeepEveryRecord) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    constexpr int perProcess = 10;
    // Both children wait on the pipe until the parent closes it, so their appends overlap.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int process = 0; process < 2; ++process) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(start[1]);
            char byte = 0;
            (void)::read(start[0], &byte, 1);
            HistoryStore store(dir.path());
            for (int i = 0; i < perProcess; ++i) {
                DeploymentRecord record;
                record.id = QUuid::createUuid();
                record.date = Date::fromSecondsSince1970(1.8e9 + 1000.0 * process + i);
                record.status = QStringLiteral("Réussi");
                store.append(record);
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::vector<DeploymentRecord> records = HistoryStore(dir.path()).read();
    QSet<QUuid> ids;
    for (const DeploymentRecord& record : records)
        ids.insert(record.id);
    EXPECT_EQ(ids.size(), 2 * perProcess);
}

} // namespace
} // namespace vistrel
