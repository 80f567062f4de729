// What an analysis found beside the plan, offered to the user and repaired on the destination.
#include "app/AppModelFixture.h"
#include "app/AppTestSupport.h"
#include "app/CompositionRoot.h"
#include "core/Cancellation.h"
#include "support/Gate.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vistrel {
namespace {

using Kind = RemoteHousekeepingKind;

// The accent is a separate combining character after the "e": five code units, where the
// precomposed "Café" has four. QString compares code units, so the two spellings are different
// strings though they look the same.
const QString decomposedCafe = QStringLiteral("Cafe\u0301");

// Passing std::nullopt for the date makes an undated finding; leaving it out gives an arbitrary
// fixed one. The size of 12 matters to the test that changes it to make a finding stale.
RemoteFinding finding(const QString& path, bool isDirectory = false,
                      std::optional<Date> modifiedAt = Date{1000}) {
    return RemoteFinding{path, isDirectory, isDirectory ? 0 : 12, modifiedAt};
}

// Keeps the order of the findings, so a comparison with its result also checks how the model
// sorted them.
std::vector<QString> pathsOf(const std::vector<RemoteFinding>& findings) {
    std::vector<QString> paths;
    for (const RemoteFinding& f : findings)
        paths.push_back(f.relativePath);
    return paths;
}

// A destination whose housekeeping answers as told; while the gate is closed a run waits for it
// to open or for the run's stop.
struct HousekeepingDestination {
    // Returned to the model when a run passes the gate and no failure is set; handledPaths decides
    // which findings leave the proposal.
    HousekeepingOutcome outcome;
    // Takes precedence over the outcome: when set, it is thrown after the gate has been passed.
    std::exception_ptr failure;
    // Close it before starting a run to look at the model while the run is under way, and open it
    // or cancel the run before waiting for the end.
    testing::Gate gate;
    // Filled on arrival, before the gate, so a run that is later stopped or fails is counted too.
    std::vector<std::pair<Kind, std::vector<RemoteFinding>>> calls;
};

// Stands in for the server and serves the two housekeeping calls alone. The other overrides
// contain no co_await or co_return, so they are plain functions: they throw at the call itself,
// not when a task is awaited.
class HousekeepingTransport final : public DestinationTransport {
public:
    // Shares the destination with the test, which sets the answers and reads the calls while the
    // model uses the transport.
    explicit HousekeepingTransport(std::shared_ptr<HousekeepingDestination> destination)
        : m_destination(std::move(destination)) {}

    QCoro::Task<ConnectionTestResult> testConnection(ConnectionTestRequest) override {
        throw std::logic_error("not served");
    }
    QCoro::Task<SnapshotsByPath> scanDestination(ScanRequest) override {
        throw std::logic_error("not served");
    }
    QCoro::Task<FolderListing> listDirectory(ListingRequest) override {
        throw std::logic_error("not served");
    }
    QCoro::Task<TransferOutcome> applyChanges(TransferRequest) override {
        throw std::logic_error("not served");
    }
    // Not a coroutine itself: the request dies with this call, so the findings are moved and the
    // stop token copied into answer(), whose by-value parameters live in its coroutine frame.
    QCoro::Task<HousekeepingOutcome> normalizeNames(HousekeepingRequest request) override {
        return answer(Kind::names, std::move(request.findings), request.stop);
    }
    QCoro::Task<HousekeepingOutcome>
    removeInterruptedUploads(HousekeepingRequest request) override {
        return answer(Kind::interruptedUploads, std::move(request.findings), request.stop);
    }
    QCoro::Task<void> runWithManualAccess(ManualAccessRequest) override {
        throw std::logic_error("not served");
    }

private:
    // Records the call, waits at the gate, then fails or returns the prepared outcome. The
    // parameters are taken by value because the coroutine outlives its caller's arguments once it
    // suspends.
    QCoro::Task<HousekeepingOutcome> answer(Kind kind, std::vector<RemoteFinding> findings,
                                            std::stop_token stop) {
        // Held in the coroutine frame, so what follows the wait doesn't go through `this`, and the
        // destination stays alive even if the transport is destroyed meanwhile.
        const std::shared_ptr<HousekeepingDestination> destination = m_destination;
        destination->calls.emplace_back(kind, std::move(findings));
        auto passing = destination->gate.pass(stop);
        co_await std::move(passing);
        // Read after the wait, so what counts is the value at the time the gate lets the run
        // through.
        if (destination->failure)
            std::rethrow_exception(destination->failure);
        co_return destination->outcome;
    }

    std::shared_ptr<HousekeepingDestination> m_destination;
};

// A model editing a saved server profile with a trusted connection.
struct ServerHousekeeping {
    testing::ModelServices fakes;
    std::shared_ptr<HousekeepingDestination> destination =
        std::make_shared<HousekeepingDestination>();
    // Declared last, hence destroyed first, while the fakes and the destination it works with
    // still exist.
    std::unique_ptr<AppModel> model;

    ServerHousekeeping() {
        // The lambda holds the shared pointer by value: every transport it makes reports to the
        // one destination the test looks at.
        DestinationTransportFactory::Maker maker = [d = destination](const TransportSettings&) {
            return std::unique_ptr<DestinationTransport>(new HousekeepingTransport(d));
        };
        // The same maker fills all three slots, so the fake is reached whichever protocol the
        // profile uses. This must be in place before makeModel() builds the model from the fakes.
        fakes.services.transportFactory =
            std::make_shared<DestinationTransportFactory>(maker, maker, maker);
        model = fakes.makeModel();
        const SyncProfile profile = testing::completeProfile(QStringLiteral("Site"));
        // One profile is installed as the saved list, the selection and the edited copy, so the
        // three agree from the start.
        AppModelTestAccess(*model).setProfiles({profile});
        AppModelTestAccess(*model).setSelectedProfileID(profile.id);
        AppModelTestAccess(*model).setProfile(profile);
        AppModelTestAccess(*model).setPasswordInput(QStringLiteral("secret"));
        // Housekeeping needs this state: a disconnected model refuses to start a run.
        AppModelTestAccess(*model).setConnectionState(ConnectionState::Kind::trusted);
    }

    // Call it after a run has really started: a refused start leaves operationTask() null. The
    // gate must be open or the run cancelled, or the wait has nothing to end it.
    void settle() { testing::waitFor(model->operationTask()->wait()); }
    // Call it before taking protectionPolicy(): the tests keep that policy as their own copy and
    // pass it on.
    void lockVendor() {
        AppModelTestAccess(*model).setSessionPathProtectionOverrides(
            {SessionPathProtectionOverride{QStringLiteral("vendor"), true, true}});
    }
};

TEST(RemoteHousekeepingTest, OnlyUploadsLeftForAnHourAreOffered) {
    // A fixed instant passed in as the present, so the one-hour limit can be tested to the second.
    const Date now{800000000};
    struct Case {
        const char* name;
        QString path;
        // Seconds before `now`; empty for an upload whose date the server did not give.
        std::optional<double> age;
        bool offered;
    };
    // The limit is 3600 seconds and includes its end: 59 minutes is 3540 and too recent, 3600 is
    // enough. The last two cases are 7200 seconds old, so the folder's protection alone decides
    // them. An undated upload can't be shown to be old and is held back.
    const std::vector<Case> cases{
        {"59 minutes old", QStringLiteral("a.txt.vistrel-temp-x"), 59 * 60, false},
        {"exactly an hour old", QStringLiteral("b.txt.vistrel-temp-x"), 3600, true},
        {"no date", QStringLiteral("c.txt.vistrel-temp-x"), std::nullopt, false},
        {"in a protected folder", QStringLiteral("vendor/d.txt.vistrel-temp-x"), 7200, false},
        {"in an open folder", QStringLiteral("css/e.txt.vistrel-temp-x"), 7200, true},
    };
    ServerHousekeeping housekeeping;
    housekeeping.lockVendor();
    const ProtectionPolicy policy = housekeeping.model->protectionPolicy();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Date> modified;
        // For 59 minutes this gives 800000000 - 3540 = 799996460. Without an age the date stays
        // empty and replaces the default of finding().
        if (c.age)
            modified = now.addingSeconds(-*c.age);
        // One finding per call, so the result has one entry or none and a failure points at its
        // case.
        const auto offered = housekeeping.model->removableInterruptedUploads(
            {finding(c.path, false, modified)}, now, policy);
        EXPECT_EQ(offered.size(), c.offered ? 1u : 0u);
    }
}

TEST(RemoteHousekeepingTest, FoldersHoldingWhatTheUserKeepsAreNotRenamed) {
    ServerHousekeeping housekeeping;
    housekeeping.lockVendor();
    const AppModel& model = *housekeeping.model;
    const ProtectionPolicy policy = model.protectionPolicy();
    const QString folder = QStringLiteral("img/") + decomposedCafe;
    // Given in neither the expected order nor plain code order, so that the sorting shows.
    const std::vector<RemoteFinding> decomposed{finding(folder, true),
                                                finding(QStringLiteral("Z") + decomposedCafe),
                                                finding(QStringLiteral("a") + decomposedCafe)};

    // With no plan, exclusion or protection in the way all three are offered, sorted without
    // regard to case: "a", "img", "Z". By code units "Z" would come first.
    EXPECT_EQ(pathsOf(model.renamableNames(decomposed, {}, {}, policy)),
              (std::vector<QString>{QStringLiteral("a") + decomposedCafe, folder,
                                    QStringLiteral("Z") + decomposedCafe}));

    // The plan spells the item inside as the source does, precomposed.
    SyncChange kept{QStringLiteral("img/Café/logo.png"), ChangeAction::protected_};
    // The folder drops out and the two files remain, two of three. The match has to see past the
    // spelling: the folder is decomposed here and precomposed in the plan.
    EXPECT_EQ(pathsOf(model.renamableNames(decomposed, {kept}, {}, policy)).size(), 2u);
    // An excluded item inside the folder holds it back just as a protected change does.
    const ExcludedItem excluded{QStringLiteral("img/Café/cache"), true};
    EXPECT_EQ(pathsOf(model.renamableNames(decomposed, {}, {excluded}, policy)).size(), 2u);
    // A sibling whose name merely begins like the folder does not count.
    const ExcludedItem sibling{QStringLiteral("img/Café2/cache"), true};
    // After "img/Café" comes "2" and not a slash, so this path is outside the folder and all three
    // names stay.
    EXPECT_EQ(pathsOf(model.renamableNames(decomposed, {}, {sibling}, policy)).size(), 3u);

    // Here the plan and the exclusions are empty: the policy alone holds back a name inside a
    // protected folder.
    const RemoteFinding protectedFile = finding(QStringLiteral("vendor/") + decomposedCafe);
    EXPECT_TRUE(model.renamableNames({protectedFile}, {}, {}, policy).empty());
}

TEST(RemoteHousekeepingTest, RenamingReportsItsCountAndInvalidatesThePlan) {
    struct Case {
        QStringList handled;
        QString status;
        // True when nothing was renamed: the destination is then as the analysis saw it, so the
        // plan still holds.
        bool planKept;
    };
    const std::vector<Case> cases{
        {{QStringLiteral("a\u0301"), QStringLiteral("b\u0301"), QStringLiteral("c\u0301")},
         QStringLiteral("3 noms renommés sur le serveur. Relancez l’analyse avant tout transfert."),
         false},
        {{QStringLiteral("a\u0301")},
         QStringLiteral("1 nom renommé sur le serveur. Relancez l’analyse avant tout transfert."),
         false},
        {{},
         QStringLiteral("0 noms renommés sur le serveur. Relancez l’analyse avant tout transfert."),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status.toStdString());
        // A new model for each case, since a run alters the findings, the plan and the phase.
        ServerHousekeeping housekeeping;
        AppModel& model = *housekeeping.model;
        const std::vector<RemoteFinding> names{finding(QStringLiteral("a\u0301")),
                                               finding(QStringLiteral("b\u0301")),
                                               finding(QStringLiteral("c\u0301"))};
        // The one interrupted upload is a bystander: renaming must leave the other list as it was.
        AppModelTestAccess(model).setRemoteFindings(
            {names, {finding(QStringLiteral("x.vistrel-temp-y"))}});
        AppModelTestAccess(model).setChanges(
            {SyncChange{QStringLiteral("index.html"), ChangeAction::add}});
        AppModelTestAccess(model).setPhase(AppPhase::Kind::awaitingConfirmation);
        // Stands for the question put to the user. startRemoteHousekeeping() is given findings but
        // no kind, and must clear this request once the run begins.
        AppModelTestAccess(model).setRemoteHousekeepingRequest(Kind::names);
        housekeeping.destination->outcome.handledPaths = c.handled;
        // Holds the run at the destination, so the checks before open() see the model in the
        // middle of it.
        housekeeping.destination->gate.close();

        model.startRemoteHousekeeping(names);
        EXPECT_EQ(model.remoteHousekeeping(), Kind::names);
        EXPECT_FALSE(model.remoteHousekeepingRequest().has_value());
        EXPECT_EQ(model.statusDetail(),
                  QStringLiteral("Renommage des noms accentués sur le serveur…"));
        housekeeping.destination->gate.open();
        housekeeping.settle();

        EXPECT_EQ(model.statusDetail(), c.status);
        EXPECT_FALSE(model.remoteHousekeeping().has_value());
        // Handled names leave the proposal and the others stay: with one handled out of three, two
        // remain.
        EXPECT_EQ(model.remoteFindings().names.size(), std::size_t(3 - c.handled.size()));
        EXPECT_EQ(model.remoteFindings().interruptedUploads.size(), 1u);
        EXPECT_EQ(model.changes().size(), c.planKept ? 1u : 0u);
        EXPECT_EQ(model.phase().kind(),
                  c.planKept ? AppPhase::Kind::awaitingConfirmation : AppPhase::Kind::ready);
    }
}

// Two files on a server can differ in nothing but the accent's spelling. Comparing normalized
// names here would drop both findings although one file was removed.
TEST(RemoteHousekeepingTest, OnlyTheExactSpellingHandledLeavesTheProposal) {
    ServerHousekeeping housekeeping;
    AppModel& model = *housekeeping.model;
    const RemoteFinding decomposed = finding(QStringLiteral("e\u0301.txt.vistrel-temp-1"));
    const RemoteFinding precomposed = finding(QStringLiteral("é.txt.vistrel-temp-1"));
    AppModelTestAccess(model).setRemoteFindings({{}, {decomposed, precomposed}});
    housekeeping.destination->outcome.handledPaths = {precomposed.relativePath};
    // Inserted "b" before "a", while the expected message lists "a" first: failures are shown in
    // path order. They do not hide the success, which the status still counts.
    housekeeping.destination->outcome.failures.insert(QStringLiteral("b.txt"),
                                                      QStringLiteral("refusé"));
    housekeeping.destination->outcome.failures.insert(QStringLiteral("a.txt"),
                                                      QStringLiteral("occupé"));

    model.runRemoteHousekeeping(Kind::interruptedUploads,
                                model.remoteFindings().interruptedUploads);
    housekeeping.settle();

    // Fatal on purpose: front() on an empty list would be undefined behaviour.
    ASSERT_EQ(model.remoteFindings().interruptedUploads.size(), 1u);
    EXPECT_EQ(model.remoteFindings().interruptedUploads.front().relativePath,
              decomposed.relativePath);
    EXPECT_EQ(model.statusDetail(),
              QStringLiteral("1 fichier temporaire supprimé sur le serveur."));
    EXPECT_EQ(model.errorMessage(), QStringLiteral("a.txt : occupé\nb.txt : refusé"));
}

TEST(RemoteHousekeepingTest, RefusedStartsChangeNothing) {
    ServerHousekeeping housekeeping;
    AppModel& model = *housekeeping.model;
    const RemoteFinding name = finding(QStringLiteral("a\u0301"));
    AppModelTestAccess(model).setRemoteFindings({{name}, {}});
    AppModelTestAccess(model).setStatusDetail(QStringLiteral("avant"));

    // A finding that a newer analysis changed is dropped; with nothing left nothing starts.
    RemoteFinding resized = name;
    // The path stays the same and the size goes from 12 to 13, so this is no longer the finding
    // the model holds.
    resized.size += 1;
    model.startRemoteHousekeeping({resized});
    AppModelTestAccess(model).setConnectionState(ConnectionState::Kind::disconnected);
    model.runRemoteHousekeeping(Kind::names, {name});
    // Trusted again, so that the phase is the sole reason for the next refusal.
    AppModelTestAccess(model).setConnectionState(ConnectionState::Kind::trusted);
    AppModelTestAccess(model).setPhase(AppPhase::Kind::transferring);
    model.runRemoteHousekeeping(Kind::names, {name});
    EXPECT_FALSE(model.canRenameDecomposedNames());

    // Checked once for all the attempts above: a single accepted one would leave a call, a task or
    // a new status behind.
    EXPECT_TRUE(housekeeping.destination->calls.empty());
    EXPECT_FALSE(model.operationTask());
    EXPECT_EQ(model.statusDetail(), QStringLiteral("avant"));
}

TEST(RemoteHousekeepingTest, AStoppedOrFailedRunKeepsTheProposal) {
    ServerHousekeeping housekeeping;
    AppModel& model = *housekeeping.model;
    const RemoteFinding upload = finding(QStringLiteral("a.txt.vistrel-temp-1"));
    AppModelTestAccess(model).setRemoteFindings({{}, {upload}});

    // Kept closed through the cancel, so the stop is what ends the first run and not an answer
    // from the destination.
    housekeeping.destination->gate.close();
    model.runRemoteHousekeeping(Kind::interruptedUploads, {upload});
    // A second run is refused while one is under way.
    model.runRemoteHousekeeping(Kind::interruptedUploads, {upload});
    model.operationTask()->cancel();
    housekeeping.settle();
    // Calls are recorded before the gate, so a second accepted run would have made this two.
    EXPECT_EQ(housekeeping.destination->calls.size(), 1u);
    EXPECT_EQ(model.statusDetail(), QStringLiteral("L’opération a été arrêtée."));
    EXPECT_FALSE(model.remoteHousekeeping().has_value());
    EXPECT_EQ(model.remoteFindings().interruptedUploads.size(), 1u);

    // Opened before the next run, which then goes straight through to the failure. That this run
    // starts at all also shows that the stopped one left the model free.
    housekeeping.destination->gate.open();
    housekeeping.destination->failure =
        std::make_exception_ptr(std::runtime_error("connection reset by peer"));
    model.runRemoteHousekeeping(Kind::interruptedUploads, {upload});
    housekeeping.settle();
    // Fatal, because the optional is dereferenced next. The wording is left open; status and error
    // must show the same text.
    ASSERT_TRUE(model.errorMessage().has_value());
    EXPECT_EQ(model.statusDetail(), *model.errorMessage());
    EXPECT_FALSE(model.remoteHousekeeping().has_value());
    EXPECT_EQ(model.remoteFindings().interruptedUploads.size(), 1u);
}

// Drops fractions of a second, which is harmless here because the ages used are at least a minute
// from the limit. A failed ASSERT returns from this helper alone, and the calling test goes on.
void setModificationTime(const QString& path, Date date) {
    const double seconds = date.secondsSince1970();
    timespec times[2];
    // utimensat takes the access time first and the modification time second; both get the same
    // value.
    times[0].tv_sec = time_t(seconds);
    times[0].tv_nsec = 0;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// Runs the real local transport over real files, from the scan through the proposal to the
// deletion, where the tests above use a prepared destination.
TEST(RemoteHousekeepingTest, ALeftoverUploadInALocalTargetIsOfferedAndRemoved) {
    testing::ModelServices fakes;
    QTemporaryDir folder;
    const QString target = folder.path() + QStringLiteral("/target");
    const QString appFiles = folder.path() + QStringLiteral("/app");
    ASSERT_TRUE(QDir().mkpath(target + QStringLiteral("/css")));
    const QString source = folder.path() + QStringLiteral("/source");
    ASSERT_TRUE(QDir().mkpath(appFiles));
    ASSERT_TRUE(QDir().mkpath(source));
    fakes.settings->setValue(settingsKeys::appFilesRootBookmark, testing::folderBookmark(appFiles));
    // The first two makers are null, so this test must keep to the local protocol.
    fakes.services.transportFactory = std::make_shared<DestinationTransportFactory>(
        nullptr, nullptr, localTransportMaker(fakes.settings, fakes.clock));
    std::unique_ptr<AppModel> model = fakes.makeModel();
    const SyncProfile profile = testing::localTargetProfile(source, target);
    testing::openTrustedProfile(*model, profile);

    // Taken from the clock that the transport was also given, so the file ages don't depend on
    // when the test runs.
    const Date now = fakes.clock->now();
    const QString old = QStringLiteral("index.html.vistrel-temp-") +
                        QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString recent = QStringLiteral("css/site.css.vistrel-temp-") +
                           QUuid::createUuid().toString(QUuid::WithoutBraces);
    testing::writeBytes(target + u'/' + old, "half");
    testing::writeBytes(target + u'/' + recent, "half too");
    // Set after the bytes are written, since writing would bring the modification time back to the
    // present.
    setModificationTime(target + u'/' + old, now.addingSeconds(-7200));
    setModificationTime(target + u'/' + recent, now.addingSeconds(-59 * 60));

    // What the analysis's destination scan records, turned into the proposal.
    auto findings = std::make_shared<RemoteFindingsRecorder>();
    const auto transport =
        model->transportFactory()->makeDestinationTransport(RemoteProtocol::local);
    ScanStatusHandler status = [](LocalizableText) -> QCoro::Task<void> { co_return; };
    AnalysisEventHandler progress = [](AnalysisEvent) -> QCoro::Task<void> { co_return; };
    testing::waitFor(transport->scanDestination({profile,
                                                 {},
                                                 {},
                                                 {},
                                                 model->protectionPolicy(),
                                                 ExclusionPolicy(),
                                                 nullptr,
                                                 findings,
                                                 status,
                                                 progress,
                                                 {}}));
    // The scan records both uploads whatever their age; the one-hour rule is applied afterwards by
    // removableInterruptedUploads().
    ASSERT_EQ(findings->interruptedFindings().size(), 2u);
    const std::vector<RemoteFinding> offered = model->removableInterruptedUploads(
        findings->interruptedFindings(), now, model->protectionPolicy());
    // 7200 seconds is past the limit and 3540 is not, so the old upload alone is offered.
    ASSERT_EQ(pathsOf(offered), std::vector<QString>{old});
    AppModelTestAccess(*model).setRemoteFindings({{}, offered});
    EXPECT_TRUE(model->canRemoveInterruptedUploads());

    model->runRemoteHousekeeping(Kind::interruptedUploads,
                                 model->remoteFindings().interruptedUploads);
    // Read before waiting for the task, so the progress text must be set by the time the start
    // returns. It speaks of the local folder where the earlier tests expect the server.
    EXPECT_EQ(model->statusDetail(),
              QStringLiteral("Suppression des fichiers temporaires dans le dossier local cible…"));
    testing::waitFor(model->operationTask()->wait());

    EXPECT_FALSE(QFile::exists(target + u'/' + old));
    // The recent upload may belong to a transfer still under way, so it has to survive the run.
    EXPECT_TRUE(QFile::exists(target + u'/' + recent));
    EXPECT_EQ(model->statusDetail(),
              QStringLiteral("1 fichier temporaire supprimé du dossier local cible."));
    EXPECT_TRUE(model->remoteFindings().interruptedUploads.empty());
    EXPECT_FALSE(model->errorMessage().has_value());
    EXPECT_FALSE(model->remoteHousekeeping().has_value());
}

} // namespace
} // namespace vistrel
