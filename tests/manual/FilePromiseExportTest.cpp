/*
 * Covers saving remote items into a local folder as a file promise, at two levels. The export
 * tests send a download through the service from a fake server holding a small tree, and look at
 * the result, the reported events and the temporary folder. The delivery tests call
 * deliverFilePromise() directly on a tree written by hand, with a hook that interferes while files
 * are being delivered. Both expect a failed delivery to leave nothing of its own in the
 * destination.
 */
#include "manual/FilePromiseDelivery.h"
#include "manual/ManualTestFixture.h"
#include "model/ManualDeploymentError.h"
#include "support/FakeManualAccess.h"
#include "support/WaitFor.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace vistrel::testing {
namespace {

class FilePromiseExportTest : public ManualServiceTest {
protected:
    void SetUp() override {
        ManualServiceTest::SetUp();
        // A temporary folder of the test's own, so leftovers of this test alone are seen.
        previousTemporary = qgetenv("TMPDIR");
        // Made before TMPDIR names it, because temporary folders can be created only inside one
        // that exists.
        ASSERT_TRUE(QDir().mkpath(temporary()));
        qputenv("TMPDIR", QFile::encodeName(temporary()));
        ASSERT_TRUE(QDir().mkpath(drop()));
        fake.addFolder(QStringLiteral("site"));
        fake.addFile(QStringLiteral("site/x.txt"), "top");
        fake.addFolder(QStringLiteral("site/a"));
        fake.addFile(QStringLiteral("site/a/y.txt"), QByteArray(300000, 'y'));
        fake.addFolder(QStringLiteral("site/a/b"));
        fake.addFile(QStringLiteral("site/a/b/c.txt"), "deepest");
    }
    void TearDown() override {
        // Runs after every test of this fixture, so each export, failed or not, is also checked
        // for leftovers. It has to come before the variable is restored only by convention; the
        // folder itself is found through beside().
        EXPECT_TRUE(QDir(temporary()).isEmpty()) << "a promise folder was left";
        qputenv("TMPDIR", previousTemporary);
    }

    QString temporary() const { return beside(QStringLiteral("tmp")); }
    QString drop() const { return beside(QStringLiteral("drop")); }

    // Exports one item and returns what was thrown, or null. Null doesn't prove the item was
    // saved: a taken name, for instance, is told through a Failed event alone, so tests look at
    // the log as well.
    std::exception_ptr exportItem(const QString& path, const ExclusionPolicy& exclusions = {},
                                  ManualTransferEventHandler report = {}) {
        ManualTransferArguments arguments = download({path}, access);
        // With relative paths off and a fixed name, whatever is exported lands at drop()/saved:
        // "site/x.txt" becomes the file "saved", "site" the folder "saved".
        arguments.preserveRelativePaths = false;
        arguments.destinationName = QStringLiteral("saved");
        arguments.localRoot = drop();
        arguments.collectionExclusions = exclusions;
        // An empty handler leaves the one that download() put in the arguments; a given one takes
        // its place, and events then go there instead.
        if (report)
            arguments.report = std::move(report);
        SyncProfile profile{QUuid::createUuid(), QStringLiteral("Site")};
        profile.connectionProtocol = RemoteProtocol::sftp;
        return caught(
            [&] { testing::waitFor(service.submitTransfer(access, arguments, profile, {})); });
    }

    static mode_t modeOf(const QString& path) {
        // Zeroed first, so a path that lstat() can't find gives mode 0 and fails the comparison
        // with 0600 or 0700. Masking with 07777 drops the file type and keeps the permission and
        // special bits.
        struct stat info {};
        ::lstat(QFile::encodeName(path).constData(), &info);
        return info.st_mode & 07777;
    }

    QByteArray previousTemporary;
    FakeManualAccess fake;
    ManualRemoteAccess access = fake.access();
};

TEST_F(FilePromiseExportTest, ATreeArrivesVerifiedWithPrivateModesAndOnlyThenSucceeds) {
    ASSERT_EQ(exportItem(QStringLiteral("site")), nullptr);
    for (const char* file : {"x.txt", "a/y.txt", "a/b/c.txt"}) {
        const QString path = drop() + QStringLiteral("/saved/") + QString::fromLatin1(file);
        EXPECT_EQ(read(path),
                  fake.fileContent(QStringLiteral("site/") + QString::fromLatin1(file)));
        EXPECT_EQ(modeOf(path), mode_t(0600)) << file;
    }
    // The empty string stands for the top folder, drop()/saved itself.
    for (const char* folder : {"", "/a", "/a/b"})
        EXPECT_EQ(modeOf(drop() + QStringLiteral("/saved") + QString::fromLatin1(folder)),
                  mode_t(0700));
    // The whole tree counts as one item: three files and three folders give a single Succeeded,
    // and it must be the last event, with nothing still going on after it.
    ASSERT_EQ(log.all<ManualTransferEvent::Succeeded>().size(), 1u);
    EXPECT_TRUE(log.events.back().as<ManualTransferEvent::Succeeded>());
}

// A skipped item used to end the export quietly, as if the item had been saved.
TEST_F(FilePromiseExportTest, AnItemLeftOutAtItsOriginMakesTheExportFail) {
    // The rule matches the exported folder itself, so the whole request is left out and there is
    // nothing to deliver.
    ExclusionRule site;
    site.kind = ProtectionRuleKind::directoryName;
    site.pattern = QStringLiteral("site");
    const auto error = exportItem(QStringLiteral("site"), ExclusionPolicy({site}));
    const auto* failure = findInChain<ManualDeploymentError>(error);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->errorCase(), ManualDeploymentError::Case::operationFailed);
    // The skip stays visible in the log, but the caller still gets an exception, so it can't take
    // a missing item for a saved one.
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_TRUE(log.events[0].as<ManualTransferEvent::Skipped>());
    EXPECT_TRUE(QDir(drop()).isEmpty());
}

TEST_F(FilePromiseExportTest, ANameAlreadyInTheFolderIsReportedAndLeftAlone) {
    write(drop() + QStringLiteral("/saved"), "mine");
    // The clash is reported as an event and not thrown, so the call itself ends normally.
    EXPECT_EQ(exportItem(QStringLiteral("site/x.txt")), nullptr);
    ASSERT_EQ(log.all<ManualTransferEvent::Failed>().size(), 1u);
    EXPECT_TRUE(log.all<ManualTransferEvent::Succeeded>().empty());
    EXPECT_EQ(read(drop() + QStringLiteral("/saved")), QByteArray("mine"));
    // Hidden entries are listed as well, so a partial file left beside the user's own would be
    // noticed.
    EXPECT_EQ(QDir(drop()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("saved")});
}

// The caller's report may throw as the export tells it the outcome: the private folder, which
// holds a copy of the server's file, goes all the same (the fixture checks it is gone).
TEST_F(FilePromiseExportTest, AReportThatThrowsStillTakesThePrivateFolderAway) {
    struct Case {
        const char* what;
        QString path;
        std::function<bool(const ManualTransferEvent&)> throwsAt;
    };
    const Case cases[] = {
        {"at its success", QStringLiteral("site"),
         [](const ManualTransferEvent& event) {
             return event.as<ManualTransferEvent::Succeeded>() != nullptr;
         }},
        {"at its failure", QStringLiteral("site/x.txt"),
         [](const ManualTransferEvent& event) {
             return event.as<ManualTransferEvent::Failed>() != nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(drop()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(drop()));
        // A file already bearing the target name makes this export fail, which is what brings the
        // Failed event the second case waits for.
        if (c.path == QStringLiteral("site/x.txt"))
            write(drop() + QStringLiteral("/saved"), "mine");
        int thrown = 0;
        const ManualTransferEventHandler report =
            [&](ManualTransferEvent event) -> QCoro::Task<void> {
            if (c.throwsAt(event)) {
                ++thrown;
                throw std::runtime_error("the queue is gone");
            }
            co_return;
        };
        const std::exception_ptr error = exportItem(c.path, {}, report);
        // Exactly one throw: the outcome that the handler refused isn't announced to it a second
        // time.
        EXPECT_EQ(thrown, 1);
        ASSERT_TRUE(error);
        // The caller gets the handler's own exception type, not one wrapped or replaced during the
        // clean-up.
        EXPECT_THROW(std::rethrow_exception(error), std::runtime_error);
        // Checked in each pass, as the fixture's own check comes only after the last one.
        // Comparing lists prints the names of what was left.
        EXPECT_EQ(QDir(temporary()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList());
    }
}

// The delivery alone, on a downloaded tree prepared by hand.
class FilePromiseDeliveryTest : public ManualServiceTest {
protected:
    void SetUp() override {
        ManualServiceTest::SetUp();
        write(at(QStringLiteral("tree/a.txt")), "a");
        write(at(QStringLiteral("tree/m/b.txt")), "b");
        write(at(QStringLiteral("tree/m/n/z.txt")), "last one");
        ASSERT_TRUE(QDir().mkpath(drop()));
    }
    QString drop() const { return beside(QStringLiteral("drop")); }
    // Delivers the prepared tree to drop()/tree and returns what was thrown, or null. The hook is
    // called with paths during the delivery, and the tests pick their moment by the file name.
    std::exception_ptr deliver(const DeliveryHook& hook = {}) {
        return caught([&] {
            deliverFilePromise(at(QStringLiteral("tree")), drop() + QStringLiteral("/tree"), {},
                               hook);
        });
    }
};

TEST_F(FilePromiseDeliveryTest, AWrongDigestOnTheLastFileEmptiesTheFolder) {
    // "LAST ONE" has the same eight bytes in length as "last one", so the size can't give the
    // change away. The other files are sound, yet they must go too.
    const auto error = deliver([](const QString& path) {
        if (path.endsWith(QStringLiteral("z.txt")))
            write(path, "LAST ONE");
    });
    EXPECT_EQ(manualCase(error), ManualTransferError::Case::changed);
    EXPECT_TRUE(QDir(drop()).isEmpty());
}

TEST_F(FilePromiseDeliveryTest, AFolderSwappedInBeforeTheRollBackSurvivesIt) {
    const QString top = drop() + QStringLiteral("/tree");
    const auto error = deliver([&](const QString& path) {
        if (!path.endsWith(QStringLiteral("z.txt")))
            return;
        // The delivered folder moves aside and a stranger's takes its name, so a roll-back that
        // went by path alone would delete the wrong files. ASSERT_TRUE here leaves just the hook,
        // and no error would then be thrown.
        ASSERT_TRUE(QDir().rename(top, drop() + QStringLiteral("/moved")));
        write(top + QStringLiteral("/m/n/z.txt"), "someone else's");
        // The failure is what starts the roll-back, so it must come after the swap.
        throw SystemError(EIO, QStringLiteral("write"));
    });
    EXPECT_NE(error, nullptr);
    EXPECT_EQ(read(top + QStringLiteral("/m/n/z.txt")), QByteArray("someone else's"));
}

TEST_F(FilePromiseDeliveryTest, ALinkOrAFifoInTheTreeFailsAndLeavesNothing) {
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo);
        const QString odd = at(QStringLiteral("tree/m/odd"));
        // Clears the link of the first pass so the FIFO can take its name. In the first pass there
        // is nothing to remove, and the result is ignored.
        QFile::remove(odd);
        if (fifo)
            ASSERT_EQ(::mkfifo(QFile::encodeName(odd).constData(), 0600), 0);
        else
            ASSERT_TRUE(QFile::link(at(QStringLiteral("tree/a.txt")), odd));
        // The link leads to a regular file of the same tree and is refused all the same. For the
        // FIFO, an ordinary open for reading would wait for a writer, so this pass would hang if
        // the entry were opened before its type was known.
        EXPECT_EQ(manualCase(deliver()), ManualTransferError::Case::unsupportedEntry);
        EXPECT_TRUE(QDir(drop()).isEmpty());
    }
}

} // namespace
} // namespace vistrel::testing
