/*
 * Checks how an edited local copy is sent back over the server file it came from, and how the two
 * are compared. The fixture holds a fake server, a local copy, and records of checkpoints and
 * events, which its `send` helper fills while it waits for the service. Together the tests pin an
 * order: protection rules, the first checkpoint and a stable staged copy come before the
 * destination is opened, then the server file is checked against the session's baseline digest,
 * and a validated upload comes last. A refusal at one step must leave the server file as it was.
 */
#include "core/Sha256.h"
#include "core/WorkerPool.h"
#include "editing/EditingTestSupport.h"
#include "editing/RemoteEditingService.h"
#include "local/LocalTransport.h"
#include "model/DestinationTransportFactory.h"
#include "model/ManualTransferError.h"
#include "model/RemoteMutationGuard.h"
#include "rules/ProtectionRule.h"
#include "support/FakeClock.h"
#include "support/FakeManualAccess.h"
#include "support/WaitFor.h"

#include <QUuid>

#include <atomic>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace vistrel {
namespace {

using Operation = testing::FakeManualAccess::Operation;
using testing::errorCase;
using testing::readFile;
using testing::thrownBy;
using testing::writeFile;

// An empty rule list, so that a refusal in a test using it does not come from a protected path.
ProtectionPolicy protectingNothing() {
    return ProtectionPolicy(std::vector<ProtectionRule>{});
}

class RemoteEditingSendTest : public ::testing::Test {
protected:
    // Server and copy differ on purpose: the server holds v1, the default baseline of `session`,
    // and the copy holds v2. An unchanged fixture therefore passes the conflict check and has
    // something new to send.
    void SetUp() override {
        server.offersUploadValidated = true;
        server.addFolder(QStringLiteral("www"));
        server.addFile(QStringLiteral("www/index.php"), "v1");
        writeFile(copyPath(), "v2");
    }

    QString workspace() const { return m_dir.path() + QStringLiteral("/workspace"); }
    QString copyPath() const { return workspace() + QStringLiteral("/Site/www/index.php"); }

    // The baseline digest is computed from the bytes given here, not read from the server, so a
    // test makes a conflict by changing the server alone. The local path stays `copyPath()`
    // whatever `path` says, and the snapshot's size of 2 fits the default "v1".
    RemoteEditingSession session(const QString& path = QStringLiteral("www/index.php"),
                                 const QByteArray& baseline = "v1") const {
        RemoteEditingSession opened = RemoteEditingSession::opened(
            QUuid::createUuid(), SyncProfile(QUuid::createUuid(), QStringLiteral("Site")), path,
            copyPath(), workspace(), std::nullopt,
            FileSnapshot{QStringLiteral("index.php"), 2, std::nullopt, Sha256::hex(baseline),
                         SnapshotKind::regularFile});
        return opened;
    }

    RemoteEditingService serviceOnFake() {
        return RemoteEditingService(pool, nullptr, server.access());
    }

    // Blocks until the send ends and returns its digest, or lets its exception out for `thrownBy`
    // to catch. Both callbacks are lambda coroutines that reach the fixture through their
    // closures, so they are named locals that live until the wait is over.
    QString send(RemoteEditingService& service, const RemoteEditingSession& edited,
                 const ProtectionPolicy& protection = protectingNothing()) {
        RemoteEditingService::Checkpoint checkpoint = [this]() -> QCoro::Task<void> {
            // Counted before the throw, so a checkpoint that refuses counts too, and zero means
            // that none was reached.
            ++checkpoints;
            if (failingCheckpoint)
                throw ManualTransferError::protectedPath(QStringLiteral("www/index.php"));
            co_return;
        };
        ManualTransferEventHandler report = [this](ManualTransferEvent event) -> QCoro::Task<void> {
            events.push_back(std::move(event));
            co_return;
        };
        return testing::waitFor(service.send(edited, QString(), protection, checkpoint, report));
    }

    // Zero shows that a refused send made none of the calls listed here. An operation added to the
    // fake must be added to this list as well, or the tests that expect zero would miss it.
    int accessCalls() const {
        int total = 0;
        for (Operation operation :
             {Operation::list, Operation::createDirectory, Operation::upload, Operation::download,
              Operation::remove, Operation::removeValidated, Operation::rename,
              Operation::uploadValidated})
            total += server.calls(operation);
        return total;
    }

    // Must stay the first member. Members are built in order and destroyed in reverse, so TMPDIR
    // is redirected before `m_dir` chooses its place, and the check for leftover editing folders
    // runs after the other members are gone.
    testing::PrivateTemporaryFolder temporary;
    std::shared_ptr<WorkerPool> pool = std::make_shared<WorkerPool>(4);
    testing::FakeManualAccess server;
    std::vector<ManualTransferEvent> events;
    int checkpoints = 0;
    bool failingCheckpoint = false;

private:
    QTemporaryDir m_dir;
};

// One successful send passes two checkpoints and returns the digest of the bytes sent, not of the
// baseline. Events carry the file name as their identifier, while the full path appears in the
// planned event beside the size, 2 bytes for "v2".
TEST_F(RemoteEditingSendTest, SendsTheStagedCopyAndReportsItUnderTheFileName) {
    RemoteEditingService service = serviceOnFake();
    EXPECT_EQ(send(service, session()), Sha256::hex("v2"));
    EXPECT_EQ(server.fileContent(QStringLiteral("www/index.php")), "v2");
    EXPECT_EQ(checkpoints, 2);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.front(),
              (ManualTransferEvent{ManualTransferEvent::Planned{
                  QStringLiteral("index.php"), QStringLiteral("www/index.php"), false, 2}}));
    EXPECT_EQ(events.back(),
              (ManualTransferEvent{ManualTransferEvent::Succeeded{QStringLiteral("index.php")}}));
    // Runs over the events strictly between the first and the last. With exactly two events it
    // does nothing, so progress may be absent, but nothing else may stand there.
    for (std::size_t i = 1; i + 1 < events.size(); ++i) {
        const auto* progress = events[i].as<ManualTransferEvent::Progress>();
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(progress->id, QStringLiteral("index.php"));
        EXPECT_EQ(progress->totalBytes, 2);
    }
    EXPECT_EQ(readFile(copyPath()), "v2") << "the local copy is never modified";
}

// A path without a slash has the empty string as its parent. The exact list also shows that the
// send lists one folder, once.
TEST_F(RemoteEditingSendTest, AFileAtTheRootIsListedInTheRoot) {
    server.addFile(QStringLiteral("index.php"), "v1");
    QStringList listed;
    server.beforeCall = [&](Operation operation, QString path) -> QCoro::Task<void> {
        if (operation == Operation::list)
            listed << path;
        co_return;
    };
    RemoteEditingService service = serviceOnFake();
    send(service, session(QStringLiteral("index.php")));
    EXPECT_EQ(listed, QStringList({QString()}));
    EXPECT_EQ(server.fileContent(QStringLiteral("index.php")), "v2");
}

// Whatever became of the file, a server that no longer matches the baseline gives the same
// conflict, before an upload is tried and before a planned event is reported.
TEST_F(RemoteEditingSendTest, RefusesWhenTheServerNoLongerHoldsTheBaseline) {
    struct Case {
        const char* name;
        std::function<void(testing::FakeManualAccess&)> change;
    };
    const std::vector<Case> cases{
        {"changed", [](auto& fake) { fake.addFile(QStringLiteral("www/index.php"), "v3"); }},
        {"deleted", [](auto& fake) { fake.tree.erase(QStringLiteral("www/index.php")); }},
        {"replaced by a folder",
         [](auto& fake) { fake.addFolder(QStringLiteral("www/index.php")); }},
        {"replaced by a link", [](auto& fake) { fake.addLink(QStringLiteral("www/index.php")); }},
    };
    for (const Case& row : cases) {
        // A new fake for each row, since the changes would otherwise add up. The fixture's
        // `server` plays no part here, but `send` still records into the fixture's `events`.
        testing::FakeManualAccess fake;
        fake.offersUploadValidated = true;
        fake.addFolder(QStringLiteral("www"));
        fake.addFile(QStringLiteral("www/index.php"), "v1");
        row.change(fake);
        const auto before = fake.tree;
        RemoteEditingService service(pool, nullptr, fake.access());
        const auto error = thrownBy([&] { send(service, session()); });
        EXPECT_EQ(errorCase<RemoteEditingError>(error), RemoteEditingError::Case::conflict)
            << row.name;
        EXPECT_EQ(fake.calls(Operation::uploadValidated), 0) << row.name;
        EXPECT_EQ(fake.tree.size(), before.size());
        // The content must be what it was after the change: "v3" in the first row, and nullopt for
        // a missing file, a folder or a link.
        EXPECT_EQ(
            fake.fileContent(QStringLiteral("www/index.php")),
            before.count(QStringLiteral("www/index.php"))
                ? (before.at(QStringLiteral("www/index.php")).kind == SnapshotKind::regularFile
                       ? std::optional(before.at(QStringLiteral("www/index.php")).content)
                       : std::nullopt)
                : std::nullopt)
            << row.name;
        EXPECT_TRUE(events.empty());
    }
}

// The hook changes the file when the validated upload is called, after the service's own check has
// seen v1. The refusal thus comes from the destination as another error type, and
// `classifySendFailure` must still sort it as a conflict.
TEST_F(RemoteEditingSendTest, AChangeBetweenTheCheckAndTheUploadIsRefusedByTheDestination) {
    server.beforeCall = [&](Operation operation, QString path) -> QCoro::Task<void> {
        if (operation == Operation::uploadValidated)
            server.addFile(path, "someone else");
        co_return;
    };
    RemoteEditingService service = serviceOnFake();
    const auto error = thrownBy([&] { send(service, session()); });
    EXPECT_EQ(errorCase<RemoteMutationError>(error),
              RemoteMutationError::Case::changedAfterAnalysis);
    EXPECT_EQ(classifySendFailure(error), SendFailureKind::conflict);
    EXPECT_EQ(server.fileContent(QStringLiteral("www/index.php")), "someone else");
}

TEST_F(RemoteEditingSendTest, ACopyStillBeingWrittenIsNotSent) {
    // A copy large enough that staging it takes a while, appended to the whole time.
    writeFile(copyPath(), QByteArray(8 * 1024 * 1024, 'x'));
    // Atomic because the test thread clears it while the editor thread reads it.
    std::atomic<bool> writing{true};
    std::thread editor([&] {
        const int descriptor =
            ::open(QFile::encodeName(copyPath()).constData(), O_WRONLY | O_APPEND);
        while (writing.load()) {
            if (::write(descriptor, "y", 1) != 1)
                break;
        }
        ::close(descriptor);
    });
    RemoteEditingService service = serviceOnFake();
    // `thrownBy` holds the exception, so the lines that stop and join the editor still run.
    // Leaving the scope with the thread unjoined would end the whole process.
    const auto error = thrownBy([&] { send(service, session()); });
    writing = false;
    editor.join();
    EXPECT_EQ(errorCase<RemoteEditingError>(error), RemoteEditingError::Case::changedLocally);
    EXPECT_EQ(accessCalls(), 0) << "the destination is not even opened";
    EXPECT_EQ(server.fileContent(QStringLiteral("www/index.php")), "v1");
}

// Both files exist on the server, so the refusal cannot be put down to a missing file. Zero
// checkpoints show that the path is judged before the first one.
TEST_F(RemoteEditingSendTest, ProtectedAndInternalPathsAreRefusedBeforeAnythingIsTouched) {
    server.addFile(QStringLiteral("www/.htaccess"), "v1");
    server.addFile(QStringLiteral("www/a.vistrel-temp-1"), "v1");
    const ProtectionPolicy builtIn(builtInProtectionRules());
    RemoteEditingService service = serviceOnFake();
    for (const QString& path :
         {QStringLiteral("www/.htaccess"), QStringLiteral("www/a.vistrel-temp-1")}) {
        const auto error = thrownBy([&] { send(service, session(path), builtIn); });
        EXPECT_EQ(errorCase<ManualTransferError>(error), ManualTransferError::Case::protectedPath)
            << path.toStdString();
    }
    EXPECT_EQ(accessCalls(), 0);
    EXPECT_EQ(checkpoints, 0);
}

// Nothing is protected by the policy here, so the error can only be the one thrown by the
// checkpoint. It must come through unchanged, and before the destination is used.
TEST_F(RemoteEditingSendTest, ACheckpointThatRefusesStopsTheSend) {
    failingCheckpoint = true;
    RemoteEditingService service = serviceOnFake();
    const auto error = thrownBy([&] { send(service, session()); });
    EXPECT_EQ(errorCase<ManualTransferError>(error), ManualTransferError::Case::protectedPath);
    EXPECT_EQ(accessCalls(), 0);
}

// The stop is requested as the server's file is about to be downloaded for the conflict check, the
// last moment before an upload could follow. The callbacks are written out because the `send`
// helper takes no stop token.
TEST_F(RemoteEditingSendTest, AStoppedSendEndsAsACancellationWithTheServerUntouched) {
    std::stop_source stop;
    server.beforeCall = [&](Operation operation, QString) -> QCoro::Task<void> {
        if (operation == Operation::download)
            stop.request_stop();
        co_return;
    };
    RemoteEditingService service = serviceOnFake();
    RemoteEditingService::Checkpoint checkpoint = []() -> QCoro::Task<void> { co_return; };
    ManualTransferEventHandler report = [](ManualTransferEvent) -> QCoro::Task<void> { co_return; };
    const auto error = thrownBy([&] {
        testing::waitFor(service.send(session(), QString(), protectingNothing(), checkpoint, report,
                                      stop.get_token()));
    });
    EXPECT_EQ(classifySendFailure(error), SendFailureKind::cancelled);
    EXPECT_EQ(server.calls(Operation::uploadValidated), 0);
    EXPECT_EQ(server.fileContent(QStringLiteral("www/index.php")), "v1");
}

// A destination that cannot validate an upload gets no plain upload instead, as that could
// overwrite a change made after the check.
TEST_F(RemoteEditingSendTest, WithoutAValidatedUploadNothingIsSentAfterTheCheck) {
    server.offersUploadValidated = false;
    RemoteEditingService service = serviceOnFake();
    const auto error = thrownBy([&] { send(service, session()); });
    EXPECT_EQ(errorCase<RemoteEditingError>(error), RemoteEditingError::Case::incompleteTransfer);
    EXPECT_EQ(server.calls(Operation::download), 1) << "the conflict check ran first";
    EXPECT_EQ(server.calls(Operation::upload), 0);
    EXPECT_EQ(server.fileContent(QStringLiteral("www/index.php")), "v1");
    EXPECT_TRUE(events.empty());

    // With the server now at v3 the same send ends as a conflict, not as an incomplete transfer:
    // the conflict check decides first.
    server.addFile(QStringLiteral("www/index.php"), "v3");
    EXPECT_EQ(errorCase<RemoteEditingError>(thrownBy([&] { send(service, session()); })),
              RemoteEditingError::Case::conflict);
}

// Runs the send through a real local transport on a folder beside the workspace, in place of the
// fake. A matching baseline still ends as an incomplete transfer, with the target file unchanged.
TEST_F(RemoteEditingSendTest, ALocalTargetFolderEndsWithAnIncompleteTransfer) {
    const QString target = workspace() + QStringLiteral("/../target");
    writeFile(target + QStringLiteral("/www/index.php"), "v1");
    LocalTransport base;
    base.io = std::make_shared<LocalIO>();
    base.stallTimeout = 10;
    base.clock = std::make_shared<testing::FakeClock>(Date::fromSecondsSince1970(1e9));
    // Captures `target` by value, and `base` is copied into the factory's lambda below, so the
    // transport does not depend on these locals.
    base.resolveTarget = [target](const SyncProfile&) {
        return LocalTarget{QDir::cleanPath(target), std::nullopt, std::nullopt, std::nullopt};
    };
    auto transports = std::make_shared<DestinationTransportFactory>(
        nullptr, nullptr,
        [base](const TransportSettings& settings) { return makeLocalTransport(settings, base); });
    RemoteEditingService service(pool, transports);
    RemoteEditingSession edited = session();
    // The factory was given a maker for local transports alone, so the profile has to ask for that
    // protocol.
    edited.profile.connectionProtocol = RemoteProtocol::local;
    const auto error = thrownBy([&] { send(service, edited); });
    EXPECT_EQ(errorCase<RemoteEditingError>(error), RemoteEditingError::Case::incompleteTransfer);
    EXPECT_EQ(readFile(target + QStringLiteral("/www/index.php")), "v1");

    // A baseline that does not match the target's v1 turns the result into a conflict, so this
    // destination is checked too before the send gives up.
    edited.baselineDigest = Sha256::hex("other");
    EXPECT_EQ(errorCase<RemoteEditingError>(thrownBy([&] { send(service, edited); })),
              RemoteEditingError::Case::conflict);
    EXPECT_EQ(readFile(target + QStringLiteral("/www/index.php")), "v1");
}

// A user who has seen both texts may replace the server's version, but only the one that was
// compared. The comparison's digest becomes the new baseline: v4 on the server is then refused,
// and once v3 is back the send goes through.
TEST_F(RemoteEditingSendTest, ReplacingAfterAComparisonExpectsTheComparedVersion) {
    server.addFile(QStringLiteral("www/index.php"), "v3");
    RemoteEditingService service = serviceOnFake();
    RemoteEditingSession edited = session();
    const RemoteEditingComparison comparison = testing::waitFor(service.compare(edited, QString()));
    EXPECT_EQ(comparison.localText, QStringLiteral("v2"));
    EXPECT_EQ(comparison.remoteText, QStringLiteral("v3"));
    EXPECT_EQ(comparison.remoteDigest, Sha256::hex("v3")) << "whatever the session's baseline";

    edited.baselineDigest = comparison.remoteDigest;
    server.addFile(QStringLiteral("www/index.php"), "v4");
    EXPECT_EQ(errorCase<RemoteEditingError>(thrownBy([&] { send(service, edited); })),
              RemoteEditingError::Case::conflict)
        << "changed again since the comparison";
    server.addFile(QStringLiteral("www/index.php"), "v3");
    EXPECT_EQ(send(service, edited), Sha256::hex("v2"));
    EXPECT_EQ(server.fileContent(QStringLiteral("www/index.php")), "v2");
}

// The limit is inclusive and holds for each side on its own: 1,048,576 bytes pass, and one byte
// more on either side makes the comparison unavailable. Bytes that are not valid UTF-8, or that
// hold a NUL, are refused whatever their size.
TEST_F(RemoteEditingSendTest, ComparesOnlyTextsUpToOneMebibyte) {
    const QByteArray mebibyte(1048576, 'a');
    struct Case {
        const char* name;
        QByteArray local;
        QByteArray remote;
        bool available;
    };
    // In the Latin-1 row, 0xE9 opens a UTF-8 sequence that never continues. The NUL row passes its
    // length of 3, as the text would otherwise end after "a" and be comparable.
    const std::vector<Case> cases{
        {"1,048,576 bytes of UTF-8", mebibyte, "v1", true},
        {"1,048,577 bytes", mebibyte + 'a', "v1", false},
        {"server side over the limit", "v2", mebibyte + 'b', false},
        {"Latin-1 accents", "caf\xe9", "v1", false},
        {"a NUL byte", QByteArray("a\0b", 3), "v1", false},
        {"accents in UTF-8", "café", "été", true},
    };
    for (const Case& row : cases) {
        writeFile(copyPath(), row.local);
        server.addFile(QStringLiteral("www/index.php"), row.remote);
        RemoteEditingService service = serviceOnFake();
        const auto error =
            thrownBy([&] { testing::waitFor(service.compare(session(), QString())); });
        if (row.available)
            EXPECT_EQ(error, nullptr) << row.name;
        else
            EXPECT_EQ(errorCase<RemoteEditingError>(error),
                      RemoteEditingError::Case::comparisonUnavailable)
                << row.name;
    }
    // A file gone from the server is a conflict, as it is for a send, and not an unavailable
    // comparison.
    server.tree.erase(QStringLiteral("www/index.php"));
    RemoteEditingService service = serviceOnFake();
    EXPECT_EQ(errorCase<RemoteEditingError>(
                  thrownBy([&] { testing::waitFor(service.compare(session(), QString())); })),
              RemoteEditingError::Case::conflict);
}

// A read may return fewer bytes than asked for without being at the end of the file, so the reader
// has to go on until it has the whole file or knows it is too long.
TEST(RemoteEditingComparisonReadTest, ShortReadsStillReadTheWholeFile) {
    QTemporaryDir dir;
    const QString whole = dir.path() + QStringLiteral("/whole");
    const QString over = dir.path() + QStringLiteral("/over");
    writeFile(whole, QByteArray(1048576, 'w'));
    writeFile(over, QByteArray(1048577, 'o'));
    int reads = 0;
    const editing::ReadFunction shortReads = [&](int descriptor, char* buffer, size_t length) {
        ++reads;
        // At most 4096 bytes a call, so 1,048,576 bytes take at least 256 calls. The count
        // expected below is higher still, because one more call is needed to learn that the file
        // ends there.
        return ::read(descriptor, buffer, std::min<size_t>(length, 4096));
    };
    EXPECT_EQ(editing::readComparableData(whole, shortReads), QByteArray(1048576, 'w'));
    EXPECT_GT(reads, 256);
    EXPECT_EQ(errorCase<RemoteEditingError>(
                  thrownBy([&] { editing::readComparableData(over, shortReads); })),
              RemoteEditingError::Case::comparisonUnavailable);
}

} // namespace
} // namespace vistrel
