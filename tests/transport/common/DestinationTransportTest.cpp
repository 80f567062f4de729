/*
 * Checks the rules that destination transports share, using a RecordingTransport that lists its
 * operations instead of reaching a server. The tests follow a transfer's path: the factory picks a
 * maker and settings for a protocol, validation refuses or filters the request, and the accepted
 * changes run in a fixed order. Manual access and the logging wrapper are checked in the same way,
 * by comparing the recorded operations. The order of those operations matters as much as their
 * presence, since it shows that refusals come before connecting and that closing comes after the
 * body.
 */
#include "model/DestinationTransport.h"

#include "model/DestinationTransportFactory.h"
#include "model/ErrorMessages.h"
#include "model/LoggedDestinationTransport.h"
#include "model/ManualTransferError.h"
#include "model/RemoteMutationGuard.h"
#include "model/TransferRequestValidation.h"
#include "model/UnavailableTransportError.h"
#include "rules/RuleFixtures.h"
#include "support/WaitFor.h"
#include "transport/common/ParallelTransferRun.h"
#include "transport/common/RecordingTransport.h"

#include <QLoggingCategory>
#include <QStringList>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <variant>

namespace vistrel {
namespace {

using testing::pendingChange;
using testing::RecordingTransport;
using testing::StillProtectedTestError;

SyncProfile profile(RemoteProtocol protocol = RemoteProtocol::sftp) {
    SyncProfile result(QUuid::createUuid(), QStringLiteral("Site"));
    result.connectionProtocol = protocol;
    return result;
}

// An empty rule list protects nothing. This differs from a list the policy refuses, which protects
// everything, as one of the refusal cases below shows.
ProtectionPolicy allowingEverything() {
    return ProtectionPolicy(std::vector<ProtectionRule>{});
}

// The rule is for one exact file, so other paths in the same request stay unprotected.
ProtectionPolicy protecting(const QString& path) {
    return ProtectionPolicy(std::vector<ProtectionRule>{
        testing::protectionRule(QStringLiteral("p"), ProtectionRuleKind::exactFile, path)});
}

// Which maker built the transport, and with which settings.
struct Built {
    TransportKind kind;
    TransportSettings settings;
};

// Each maker appends its kind and settings to the caller's vector when it is invoked, not when the
// factory is made. The vector is held by reference, so it must outlive the factory.
DestinationTransportFactory recordingFactory(std::vector<Built>& built) {
    auto maker = [&built](TransportKind kind) {
        // The kind is captured by value because it is a parameter of the outer lambda and is gone
        // once that returns.
        return [&built, kind](const TransportSettings& settings) {
            built.push_back({kind, settings});
            return std::make_unique<RecordingTransport>(settings);
        };
    };
    // The makers go in the order FTP, SFTP, local. Swapping two would make the recorded kinds
    // wrong rather than fail to compile.
    return DestinationTransportFactory(maker(TransportKind::ftp), maker(TransportKind::sftp),
                                       maker(TransportKind::local));
}

TEST(DestinationTransportFactoryTest, EachProtocolGetsItsImplementationWithTheFixedSettings) {
    // The server figures are written out, so changing a fixed setting means changing it here too.
    // The two local concurrency figures are read from the program, so this test does not pin their
    // values.
    const TransportSettings ftp{3, 3, std::nullopt, std::nullopt};
    const TransportSettings sftp{3, 4, 16, std::nullopt};
    const TransportSettings local{localDeploymentConcurrency, localAnalysisConcurrency(),
                                  std::nullopt, 60.0};
    const struct {
        RemoteProtocol protocol;
        TransportKind kind;
        TransportSettings settings;
    } cases[] = {
        {RemoteProtocol::sftp, TransportKind::sftp, sftp},
        {RemoteProtocol::ftp, TransportKind::ftp, ftp},
        {RemoteProtocol::ftpsImplicit, TransportKind::ftp, ftp},
        {RemoteProtocol::ftpPlain, TransportKind::ftp, ftp},
        {RemoteProtocol::local, TransportKind::local, local},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rawValue(c.protocol).toStdString());
        std::vector<Built> built;
        const DestinationTransportFactory factory = recordingFactory(built);
        auto transport = factory.makeDestinationTransport(c.protocol);
        ASSERT_NE(transport, nullptr);
        // Fatal, because the lines below index the first entry. It also shows that one request
        // invokes one maker and does not try the others.
        ASSERT_EQ(built.size(), 1u);
        EXPECT_EQ(built[0].kind, c.kind);
        EXPECT_EQ(built[0].settings, c.settings);
    }
}

TEST(DestinationTransportFactoryTest, EveryCallBuildsAFreshTransport) {
    std::vector<Built> built;
    const DestinationTransportFactory factory = recordingFactory(built);
    auto first = factory.makeDestinationTransport(RemoteProtocol::ftp);
    auto second = factory.makeDestinationTransport(RemoteProtocol::ftp);
    // Both transports are still alive here, so different addresses mean different objects, not one
    // address used again.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(built.size(), 2u);
}

TEST(DestinationTransportFactoryTest, AKindWithoutAMakerSaysItIsNotAvailable) {
    int built = 0;
    // Only the local maker exists. The counter tells a real build from a mere availability check.
    const DestinationTransportFactory factory(
        nullptr, nullptr, [&built](const TransportSettings& settings) {
            ++built;
            return std::make_unique<RecordingTransport>(settings);
        });
    EXPECT_NO_THROW(factory.checkAvailable(RemoteProtocol::local));
    EXPECT_NE(factory.makeDestinationTransport(RemoteProtocol::local), nullptr);
    for (RemoteProtocol protocol : {RemoteProtocol::sftp, RemoteProtocol::ftp,
                                    RemoteProtocol::ftpsImplicit, RemoteProtocol::ftpPlain}) {
        SCOPED_TRACE(rawValue(protocol).toStdString());
        // Asking ahead and building directly must fail with the same error, so a caller that skips
        // checkAvailable() still gets the right message.
        for (const auto& asking : std::vector<std::function<void()>>{
                 [&] { factory.checkAvailable(protocol); },
                 [&] { factory.makeDestinationTransport(protocol); }}) {
            try {
                asking();
                ADD_FAILURE() << "no failure";
            } catch (const UnavailableTransportError& error) {
                EXPECT_EQ(error.protocol(), protocol);
                // Never the message that sends the user to the host, port and password.
                EXPECT_EQ(userFacingErrorMessage(error, protocol, OperationContext::connection,
                                                 AppLanguage::french),
                          QStringLiteral("Ce type de destination n’est pas disponible dans cette "
                                         "version."));
                // An unavailable kind is not a connection problem, so it must neither count as a
                // login failure nor fall into a transport error class.
                EXPECT_FALSE(isAuthenticationFailure(error));
                EXPECT_EQ(classifyTransportError(error), std::nullopt);
            }
        }
    }
    // The single build is the local one above: checkAvailable() constructs nothing, and no refused
    // protocol falls back to the local maker.
    EXPECT_EQ(built, 1);
}

// The error a refused request raises: the mutation case, or the transport's own protection
// error with its path.
struct Refusal {
    // Empty when the refusal was the transport's own protection error, which has no mutation case.
    std::optional<RemoteMutationError::Case> mutation;
    QString path;
    friend bool operator==(const Refusal&, const Refusal&) = default;
};

// Returns nullopt when the call succeeds, which matches no expected refusal and so fails the
// comparison. Other exception types pass through and fail the test by themselves.
std::optional<Refusal> refusalOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const RemoteMutationError& error) {
        return Refusal{error.errorCase(), error.relativePath()};
    } catch (const StillProtectedTestError& error) {
        return Refusal{std::nullopt, error.path()};
    }
    return std::nullopt;
}

TEST(TransferRequestValidationTest, ARefusedRequestReachesNoDestinationOperation) {
    using Case = RemoteMutationError::Case;
    // This change is used both behind a valid one and behind a protected one, so its row must name
    // b.txt and not simply the first path.
    SyncChange conflicting = pendingChange(QStringLiteral("b.txt"));
    conflicting.remoteConflict = RemoteConflict::modifiedSinceLastTransfer;
    // Placed ahead of a malformed path, this conflict shows which check runs first.
    SyncChange conflictingFirst = pendingChange(QStringLiteral("a.txt"));
    conflictingFirst.remoteConflict = RemoteConflict::deletedSinceLastTransfer;

    // Validation makes three passes over the whole list: paths, then conflicts, then protection.
    // Rows with two problems pin that order. With a conflict on a.txt followed by the path /b.txt,
    // the first pass reaches /b.txt before any conflict is looked at, so the answer is
    // cannotVerify for /b.txt. Checking change by change would have reported a.txt instead.
    const struct {
        const char* name;
        std::vector<SyncChange> changes;
        ProtectionPolicy protection;
        Refusal refusal;
    } cases[] = {
        {"an empty path, even after a valid change",
         {pendingChange(QStringLiteral("a.txt")), pendingChange(QString())},
         allowingEverything(),
         {Case::cannotVerify, QString()}},
        {"a path leaving the root",
         {pendingChange(QStringLiteral("a/../../etc/passwd"), ChangeAction::modify)},
         allowingEverything(),
         {Case::cannotVerify, QStringLiteral("a/../../etc/passwd")}},
        {"an internal item",
         {pendingChange(QStringLiteral("a.vistrel-temp-1"), ChangeAction::delete_)},
         allowingEverything(),
         {Case::cannotVerify, QStringLiteral("a.vistrel-temp-1")}},
        {"a remote conflict, naming the first one",
         {pendingChange(QStringLiteral("z.txt")), conflicting,
          pendingChange(QStringLiteral("c.txt"))},
         allowingEverything(),
         {Case::unresolvedConflict, QStringLiteral("b.txt")}},
        {"the paths are all checked before any conflict",
         {conflictingFirst, pendingChange(QStringLiteral("/b.txt"))},
         allowingEverything(),
         {Case::cannotVerify, QStringLiteral("/b.txt")}},
        {"conflicts are all checked before any protection",
         {pendingChange(QStringLiteral("wp-config.php")), conflicting},
         protecting(QStringLiteral("wp-config.php")),
         {Case::unresolvedConflict, QStringLiteral("b.txt")}},
        {"a protected path, with the transport's own error",
         {pendingChange(QStringLiteral("index.html")),
          pendingChange(QStringLiteral("wp-config.php"), ChangeAction::delete_)},
         protecting(QStringLiteral("wp-config.php")),
         {std::nullopt, QStringLiteral("wp-config.php")}},
        {"rules the policy refuses protect everything",
         {pendingChange(QStringLiteral("index.html"))},
         ProtectionPolicy(std::vector<ProtectionRule>{testing::protectionRule(
             QStringLiteral("bad"), ProtectionRuleKind::fileExtension, QStringLiteral("  "))}),
         {std::nullopt, QStringLiteral("index.html")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new transport for each row, so operations from one row cannot hide or cause a failure
        // in another.
        RecordingTransport transport;
        std::vector<TransferEvent> events;
        // The handler is a coroutine holding a reference to events, so both are declared outside
        // the call and live until waitFor() returns.
        TransferEventHandler report = [&events](TransferEvent event) -> QCoro::Task<void> {
            events.push_back(std::move(event));
            co_return;
        };
        // Starting the task and waiting for it both happen inside the lambda, so the refusal is
        // caught whether it is raised at the call or on resumption.
        const auto refusal = refusalOf([&] {
            testing::waitFor(transport.applyChanges({c.changes,
                                                     QStringLiteral("/src"),
                                                     profile(),
                                                     {},
                                                     c.protection,
                                                     AppLanguage::french,
                                                     report,
                                                     {}}));
        });
        EXPECT_EQ(refusal, std::optional<Refusal>(c.refusal));
        // Not even "connect" may appear. An accepted request records it first, so an empty list
        // shows that validation comes before the connection.
        EXPECT_TRUE(transport.operations.isEmpty())
            << transport.operations.join(u", ").toStdString();
        // A refused request must not report progress either.
        EXPECT_TRUE(events.empty());
    }
}

TEST(TransferRequestValidationTest, KeepsOnlySelectedMutationsAndIgnoresTheOthers) {
    // Changes the transfer does not carry out are not checked either: an unselected change with
    // a conflict, or an identical one with a malformed path, stops nothing.
    SyncChange unselectedConflict =
        pendingChange(QStringLiteral("u.txt"), ChangeAction::modify, false);
    unselectedConflict.remoteConflict = RemoteConflict::modifiedSinceLastTransfer;
    const std::vector<SyncChange> changes{
        pendingChange(QStringLiteral("b.txt"), ChangeAction::delete_),
        unselectedConflict,
        pendingChange(QStringLiteral("/bad/"), ChangeAction::identical),
        pendingChange(QStringLiteral("wp-config.php"), ChangeAction::protected_),
        pendingChange(QStringLiteral("a.txt"), ChangeAction::add),
    };
    // The validator is given a function that makes the error, so each transport can word a
    // protected path in its own type. It returns the exception instead of throwing it.
    StillProtectedError stillProtected = [](const QString& path) {
        return std::make_exception_ptr(StillProtectedTestError(path));
    };
    // The policy does protect wp-config.php, but that change is already marked protected_ and
    // would not be transferred, so it is dropped without raising the error.
    const auto kept = validateTransferRequest(changes, protecting(QStringLiteral("wp-config.php")),
                                              stillProtected);
    // The kept changes stay in request order, b.txt before a.txt. Validation filters and does not
    // sort; the ordering for application is checked separately below.
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].relativePath, QStringLiteral("b.txt"));
    EXPECT_EQ(kept[1].relativePath, QStringLiteral("a.txt"));
}

// The FTP and SFTP transports word a path their protections still refuse as the manual
// transfer's protected path, naming it, before anything reaches the server.
TEST(TransferRequestValidationTest, ServerTransportsRefuseAProtectedPathAsAProtectedPath) {
    // A valid change stands first, so the error shows that one protected path refuses the whole
    // request and not just its own entry.
    const std::vector<SyncChange> changes{
        pendingChange(QStringLiteral("a.txt"), ChangeAction::add),
        pendingChange(QStringLiteral("wp-config.php"), ChangeAction::modify),
    };
    try {
        validateServerTransferRequest(changes, protecting(QStringLiteral("wp-config.php")));
        FAIL() << "the protected path was let through";
    } catch (const ManualTransferError& error) {
        EXPECT_EQ(error.errorCase(), ManualTransferError::Case::protectedPath);
        EXPECT_EQ(error.path(), QStringLiteral("wp-config.php"));
    }
    // The same changes pass under a policy without rules, so the refusal above came from the
    // protection and not from the paths or actions.
    EXPECT_EQ(validateServerTransferRequest(changes, allowingEverything()).size(), 2u);
}

// Uploads come before deletions, and the uploads run in path order. From delete a.txt, add z.txt,
// modify b.txt, the run is b.txt, z.txt, then a.txt, even though a.txt sorts first and was given
// first.
TEST(TransferRequestValidationTest, AnAcceptedRequestRunsInApplicationOrder) {
    RecordingTransport transport;
    const std::vector<SyncChange> changes{
        pendingChange(QStringLiteral("a.txt"), ChangeAction::delete_),
        pendingChange(QStringLiteral("z.txt"), ChangeAction::add),
        pendingChange(QStringLiteral("b.txt"), ChangeAction::modify),
    };
    // The event handler is left empty here, so a transfer must also work when nobody listens.
    const TransferOutcome outcome = testing::waitFor(transport.applyChanges({changes,
                                                                             QStringLiteral("/src"),
                                                                             profile(),
                                                                             {},
                                                                             allowingEverything(),
                                                                             AppLanguage::french,
                                                                             {},
                                                                             {}}));
    EXPECT_EQ(transport.operations,
              (QStringList{QStringLiteral("connect"), QStringLiteral("upload b.txt"),
                           QStringLiteral("upload z.txt"), QStringLiteral("delete a.txt"),
                           QStringLiteral("close")}));
    // The outcome lists the paths in the order they were carried out, not in the order of the
    // request.
    EXPECT_EQ(
        outcome.transferredPaths,
        (QStringList{QStringLiteral("b.txt"), QStringLiteral("z.txt"), QStringLiteral("a.txt")}));
    EXPECT_FALSE(outcome.interruptionMessage);
}

// Declared only in this test, so catching this exact type shows that the body's error was passed
// on and not wrapped in another one.
class BodyFailure : public Error {
public:
    QString description() const override { return QStringLiteral("échec du corps"); }
};

TEST(DestinationTransportTest, ManualAccessHandsBackTheBodysValueAndClosesAfterIt) {
    RecordingTransport transport;
    // The body is kept in a named variable because a lambda coroutine reads its captures from the
    // lambda object, which must therefore live until the task ends.
    std::function<QCoro::Task<int>(ManualRemoteAccess&)> body =
        [&transport](ManualRemoteAccess& access) -> QCoro::Task<int> {
        auto creating = access.createDirectory(QStringLiteral("new"));
        co_await creating;
        // Recorded after the directory is created and before the value is returned, so the
        // expected list can show that closing waits for the body to finish.
        transport.operations.append(QStringLiteral("body"));
        co_return 42;
    };
    EXPECT_EQ(testing::waitFor(transport.withManualAccess(profile(), {}, body, {})), 42);
    EXPECT_EQ(transport.operations,
              (QStringList{QStringLiteral("open"), QStringLiteral("mkdir new"),
                           QStringLiteral("body"), QStringLiteral("close")}));
}

TEST(DestinationTransportTest, ManualAccessPassesTheBodysErrorOnAfterClosing) {
    RecordingTransport transport;
    std::function<QCoro::Task<QString>(ManualRemoteAccess&)> body =
        [](ManualRemoteAccess&) -> QCoro::Task<QString> {
        throw BodyFailure();
        // Never reached, but its presence makes the lambda a coroutine. Without it the exception
        // would leave the call itself, and the path where a running task fails would go untested.
        co_return QString();
    };
    EXPECT_THROW(testing::waitFor(transport.withManualAccess(profile(), {}, body, {})),
                 BodyFailure);
    // The connection is closed although the body threw.
    EXPECT_EQ(transport.operations, (QStringList{QStringLiteral("open"), QStringLiteral("close")}));

    // A body without a value is tried separately, as there is no result to hand back, only the
    // error.
    std::function<QCoro::Task<void>(ManualRemoteAccess&)> voidBody =
        [](ManualRemoteAccess&) -> QCoro::Task<void> {
        throw BodyFailure();
        co_return;
    };
    EXPECT_THROW(testing::waitFor(transport.withManualAccess(profile(), {}, voidBody, {})),
                 BodyFailure);
}

// Enabled from debug level up, so the start lines reach the handler whatever level they are logged
// at.
Q_LOGGING_CATEGORY(loggedTransportTestLog, "vistrel.test.loggedTransport", QtDebugMsg)

QStringList loggedTransportTestLines;

// Qt takes a plain function pointer as message handler, which cannot capture anything, so the
// lines go into a list at namespace scope.
void collectLoggedTransportLine(QtMsgType, const QMessageLogContext& context,
                                const QString& message) {
    // Compares the text of the category and not the pointer. Messages from other categories are
    // dropped while this handler is installed, so they cannot upset the line count.
    if (QByteArrayView(context.category) == "vistrel.test.loggedTransport")
        loggedTransportTestLines.append(message);
}

// Each operation goes to the inner transport once, after its start is logged under its own
// name, and a failure is logged and passed on unchanged.
TEST(LoggedDestinationTransportTest, EachOperationReachesTheInnerTransportUnderItsName) {
    auto inner = std::make_unique<RecordingTransport>();
    // Taken before ownership moves into the wrapper. The object itself stays where it is, so the
    // reference is valid for as long as the wrapper lives.
    const RecordingTransport& recording = *inner;
    LoggedDestinationTransport logged(std::move(inner), loggedTransportTestLog());
    // The list outlives a single test run, so it is emptied before collecting starts.
    loggedTransportTestLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(&collectLoggedTransportLine);

    ConnectionTestRequest test;
    test.profile = profile();
    testing::waitFor(logged.testConnection(test));
    ScanRequest scan;
    scan.profile = profile();
    testing::waitFor(logged.scanDestination(scan));
    ListingRequest listing;
    listing.profile = profile();
    listing.relativePath = QStringLiteral("www");
    testing::waitFor(logged.listDirectory(listing));
    // No changes are set, so the inner transport only connects and closes, which is enough to show
    // that the call arrived.
    TransferRequest transfer;
    transfer.profile = profile();
    transfer.protection = allowingEverything();
    testing::waitFor(logged.applyChanges(transfer));
    HousekeepingRequest housekeeping;
    housekeeping.profile = profile();
    testing::waitFor(logged.normalizeNames(housekeeping));
    testing::waitFor(logged.removeInterruptedUploads(housekeeping));
    // The failing call comes last, so its failure line is also the last one logged.
    std::function<QCoro::Task<void>(ManualRemoteAccess&)> failing =
        [](ManualRemoteAccess&) -> QCoro::Task<void> {
        throw BodyFailure();
        co_return;
    };
    EXPECT_THROW(testing::waitFor(logged.withManualAccess(profile(), {}, failing, {})),
                 BodyFailure);
    // Put back before the checks, so messages from then on go to the earlier handler again.
    qInstallMessageHandler(previous);

    // Seven calls leave nine operations, because the transfer and the manual access record two
    // each. A call forwarded twice, or to the wrong method, would change this list.
    EXPECT_EQ(
        recording.operations,
        (QStringList{QStringLiteral("connect"), QStringLiteral("scan"), QStringLiteral("list www"),
                     QStringLiteral("connect"), QStringLiteral("close"),
                     QStringLiteral("normalize"), QStringLiteral("remove uploads"),
                     QStringLiteral("open"), QStringLiteral("close")}));
    // Only the fixed beginning of each line is compared; what follows "on " is left open.
    const QStringList starts{QStringLiteral("connection test on "),
                             QStringLiteral("scan on "),
                             QStringLiteral("folder listing on "),
                             QStringLiteral("transfer on "),
                             QStringLiteral("name normalisation on "),
                             QStringLiteral("removal of interrupted uploads on "),
                             QStringLiteral("manual access on ")};
    // Seven starts and one failure make eight lines, so a successful operation logs nothing when
    // it ends. Fatal, because the loop below indexes the list.
    ASSERT_EQ(loggedTransportTestLines.size(), starts.size() + 1)
        << loggedTransportTestLines.join(u'\n').toStdString();
    for (qsizetype index = 0; index < starts.size(); ++index)
        EXPECT_TRUE(loggedTransportTestLines[index].startsWith(starts[index]))
            << loggedTransportTestLines[index].toStdString();
    // The loop stops at the seventh line, so the eighth is checked here. It begins with the same
    // operation name as its start line and differs by the "failed: " part.
    EXPECT_TRUE(loggedTransportTestLines.last().startsWith(QStringLiteral("manual access on ")));
    EXPECT_TRUE(loggedTransportTestLines.last().contains(QStringLiteral("failed: ")))
        << loggedTransportTestLines.last().toStdString();
}

} // namespace
} // namespace vistrel
