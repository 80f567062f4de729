#include "AppTestSupport.h"
#include "app/CompositionRoot.h"
#include "app/ConfigStore.h"
#include "app/ProfileLibraryFormat.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace vistrel {
namespace {

using testing::entries;
using testing::fileBytes;

constexpr int saved = 0;
constexpr int changedDuringWrite = 10;

// Two copies of the application, each in its own process, saving into one folder.
class ConfigStoreConcurrencyTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(m_pause)); }

    std::unique_ptr<QProcess> startSave(const QString& name) {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        // Under the sanitizers the helper is not checked for leaks: it exits as soon as it has
        // joined its workers, while OpenSSL may still be freeing a worker's random generator
        // in that thread's exit. The same saves are checked for leaks in this process.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString asanOptions = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           asanOptions.isEmpty() ? QStringLiteral("detect_leaks=0")
                                                 : asanOptions + QStringLiteral(":detect_leaks=0"));
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral(VISTREL_CONFIG_STORE_HELPER),
                       {m_library, m_keyFile, name, m_pause});
        EXPECT_TRUE(process->waitForStarted());
        return process;
    }
    // Waits until the save has read the folder and stopped before writing.
    void waitUntilPaused(const QString& name) const {
        QElapsedTimer timer;
        timer.start();
        while (!QFile::exists(m_pause + u'/' + name + QStringLiteral(".ready"))) {
            ASSERT_LT(timer.elapsed(), 30'000) << "the save never reached its pause";
            QThread::msleep(5);
        }
    }
    void release() const { testing::writeBytes(m_pause + QStringLiteral("/go"), {}); }
    static int exitCode(QProcess& process) {
        EXPECT_TRUE(process.waitForFinished(30'000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return process.exitCode();
    }
    QString libraryFile() const { return m_library + QStringLiteral("/profiles.vistrel"); }

    QTemporaryDir m_folder;
    QString m_library = m_folder.filePath(QStringLiteral("Profils"));
    QString m_keyFile = m_folder.filePath(QStringLiteral("key"));
    QString m_pause = m_folder.filePath(QStringLiteral("pause"));
    std::shared_ptr<WorkerPool> m_workers = std::make_shared<WorkerPool>(2);
};

TEST_F(ConfigStoreConcurrencyTest, ALibraryReplacedAfterASaveReadItFailsThatSave) {
    const auto keys = std::make_shared<testing::FileKeyStore>(m_keyFile);
    testing::waitFor(
        ConfigStore(m_workers, keys, systemFolderBookmarks(), {}, m_library)
            .saveConfiguration(testing::sampleConfiguration(QStringLiteral("Initial"))));

    const auto late = startSave(QStringLiteral("Tardif"));
    waitUntilPaused(QStringLiteral("Tardif"));
    const auto other = testing::sampleConfiguration(QStringLiteral("Autre copie"));
    testing::waitFor(ConfigStore(m_workers, keys, systemFolderBookmarks(), {}, m_library)
                         .saveConfiguration(other));
    const QByteArray otherBytes = *fileBytes(libraryFile());
    release();

    EXPECT_EQ(exitCode(*late), changedDuringWrite);
    EXPECT_EQ(fileBytes(libraryFile()), otherBytes);
    EXPECT_EQ(entries(m_library), QStringList{QStringLiteral("profiles.vistrel")});
    EXPECT_EQ(testing::waitFor(ConfigStore(m_workers, keys, systemFolderBookmarks(), {}, m_library)
                                   .loadConfiguration(false)),
              ConfigStore::normalized(other));
}

TEST_F(ConfigStoreConcurrencyTest, TwoFirstSavesLeaveExactlyOneLibraryAndOneKey) {
    const auto first = startSave(QStringLiteral("Premier"));
    const auto second = startSave(QStringLiteral("Second"));
    waitUntilPaused(QStringLiteral("Premier"));
    waitUntilPaused(QStringLiteral("Second"));
    release();
    const int firstResult = exitCode(*first);
    const int secondResult = exitCode(*second);

    std::vector<int> results{firstResult, secondResult};
    std::sort(results.begin(), results.end());
    EXPECT_EQ(results, (std::vector<int>{saved, changedDuringWrite}));
    EXPECT_EQ(entries(m_library), QStringList{QStringLiteral("profiles.vistrel")});
    const auto key = fileBytes(m_keyFile);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->size(), profileLibraryKeyLength);

    // The library holds the winner's profiles and opens with the one key.
    const QString winner =
        firstResult == saved ? QStringLiteral("Premier") : QStringLiteral("Second");
    const auto keys = std::make_shared<testing::FileKeyStore>(m_keyFile);
    EXPECT_EQ(testing::waitFor(ConfigStore(m_workers, keys, systemFolderBookmarks(), {}, m_library)
                                   .loadConfiguration(false))
                  .profiles.front()
                  .name,
              winner + QStringLiteral(" 1"));
}

} // namespace
} // namespace vistrel
