/*
 * Checks that two processes saving into one library folder cannot silently overwrite each other. A
 * helper process reads the folder, reports "ready" and stops before writing; the test then changes
 * the folder or starts a second helper, and lets the paused one go on. Each test must wait for the
 * pause before it releases a helper, otherwise the two saves might not overlap. The helper's exit
 * status tells how its save ended.
 */
#include "AppTestSupport.h"
#include "app/CompositionRoot.h"
#include "app/ConfigStore.h"
#include "app/ProfileLibraryFormat.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace vistrel {
namespace {

using testing::entries;
using testing::fileBytes;

// Exit statuses of the helper program; they must stay equal to the values its main returns.
constexpr int saved = 0;
constexpr int changedDuringWrite = 10;

// Two copies of the application, each in its own process, saving into one folder.
class ConfigStoreConcurrencyTest : public ::testing::Test {
protected:
    std::unique_ptr<QProcess> startSave(const QString& name) {
        auto process = std::make_unique<QProcess>();
        // Errors of the helper show up in the test's own output, while its standard output stays
        // on the pipe where "ready" is read.
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Under the sanitizers the helper is not checked for leaks: it exits as soon as it has
        // joined its workers, while OpenSSL may still be freeing a worker's random generator
        // in that thread's exit. The same saves are checked for leaks in this process.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString asanOptions = environment.value(QStringLiteral("ASAN_OPTIONS"));
        // Options already set are kept and this one is added at the end: "verbosity=1" becomes
        // "verbosity=1:detect_leaks=0".
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           asanOptions.isEmpty() ? QStringLiteral("detect_leaks=0")
                                                 : asanOptions + QStringLiteral(":detect_leaks=0"));
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral(VISTREL_CONFIG_STORE_HELPER), {m_library, m_keyFile, name});
        EXPECT_TRUE(process->waitForStarted());
        return process;
    }
    // Waits until the save has read the folder and stopped before writing.
    static void waitUntilPaused(QProcess& process) {
        // Data may arrive in pieces, so this waits until a whole line can be read and not just
        // some bytes.
        while (!process.canReadLine())
            ASSERT_TRUE(process.waitForReadyRead(30'000)) << "the save never reached its pause";
        EXPECT_EQ(process.readLine(), "ready\n");
    }
    static void release(QProcess& process) {
        // The newline ends the helper's getline. No event loop runs here, so the bytes must be
        // waited for or they could stay in the buffer of QProcess.
        process.write("go\n");
        process.waitForBytesWritten(30'000);
    }
    static int exitCode(QProcess& process) {
        EXPECT_TRUE(process.waitForFinished(30'000));
        // The exit code means nothing after a crash, so a normal exit is checked first.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return process.exitCode();
    }
    QString libraryFile() const { return m_library + QStringLiteral("/profiles.vistrel"); }

    QTemporaryDir m_folder;
    // Both paths are built from m_folder, which must be declared before them. The key lies beside
    // the library folder, so a listing of the library shows only what the saves left there.
    QString m_library = m_folder.filePath(QStringLiteral("Profils"));
    QString m_keyFile = m_folder.filePath(QStringLiteral("key"));
    std::shared_ptr<WorkerPool> m_workers = std::make_shared<WorkerPool>(2);
};

TEST_F(ConfigStoreConcurrencyTest, ALibraryReplacedAfterASaveReadItFailsThatSave) {
    const auto keys = std::make_shared<testing::FileKeyStore>(m_keyFile);
    testing::waitFor(
        ConfigStore(m_workers, keys, systemFolderBookmarks(), {}, m_library)
            .saveConfiguration(testing::sampleConfiguration(QStringLiteral("Initial"))));

    const auto late = startSave(QStringLiteral("Tardif"));
    waitUntilPaused(*late);
    const auto other = testing::sampleConfiguration(QStringLiteral("Autre copie"));
    // This save runs from start to end while the helper is paused, so what the helper has read is
    // out of date when it resumes.
    testing::waitFor(ConfigStore(m_workers, keys, systemFolderBookmarks(), {}, m_library)
                         .saveConfiguration(other));
    const QByteArray otherBytes = *fileBytes(libraryFile());
    release(*late);

    EXPECT_EQ(exitCode(*late), changedDuringWrite);
    EXPECT_EQ(fileBytes(libraryFile()), otherBytes);
    // The refused save must not leave a temporary file behind either.
    EXPECT_EQ(entries(m_library), QStringList{QStringLiteral("profiles.vistrel")});
    EXPECT_EQ(testing::waitFor(ConfigStore(m_workers, keys, systemFolderBookmarks(), {}, m_library)
                                   .loadConfiguration(false)),
              ConfigStore::normalized(other));
}

// Neither a library nor a key exists at first, and both helpers are paused before either is
// released. Each therefore believes that it is making the first save, and only one may succeed.
TEST_F(ConfigStoreConcurrencyTest, TwoFirstSavesLeaveExactlyOneLibraryAndOneKey) {
    const auto first = startSave(QStringLiteral("Premier"));
    const auto second = startSave(QStringLiteral("Second"));
    waitUntilPaused(*first);
    waitUntilPaused(*second);
    release(*first);
    release(*second);
    const int firstResult = exitCode(*first);
    const int secondResult = exitCode(*second);

    // Either process can win, so the results are sorted before they are compared with 0 and 10.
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
    // The first sample profile is named after the configuration with " 1" added, so if "Premier"
    // won, the name read is "Premier 1". Reading it also shows that the key left on disk is the
    // one that sealed the library.
    EXPECT_EQ(testing::waitFor(ConfigStore(m_workers, keys, systemFolderBookmarks(), {}, m_library)
                                   .loadConfiguration(false))
                  .profiles.front()
                  .name,
              winner + QStringLiteral(" 1"));
}

} // namespace
} // namespace vistrel
