// The manual deployment model on one generated folder of 5,000 files: listed, selected and
// uploaded to an empty local target by the model, beside the transfer service alone and
// `rsync -a` on the same folder, in one run; then a folder of 20,000 entries listed by the
// local pane beside `ls -l`. Prints seconds, the ratios and the peak resident memory.
//
//   manual_model_bench [WORK [FILES [ENTRIES]]]
//
// WORK: an empty folder (a temporary one when none is given); everything the run makes
// (settings and library included) stays in it.

#include "BenchTiming.h"
#include "app/AppModel.h"
#include "app/AppSettings.h"
#include "app/CompositionRoot.h"
#include "app/ManualDeploymentModel.h"
#include "core/Clock.h"
#include "core/TaskHandle.h"
#include "core/WorkerPool.h"
#include "local/LocalTransport.h"
#include "manual/ManualTransferService.h"
#include "platform/EphemeralProfileStorageKey.h"
#include "platform/InMemoryCredentialStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <sys/resource.h>

using namespace vistrel;
using vistrel::bench::timed;
using vistrel::bench::timedCommand;

namespace {

// Leaves the process with status 1 from any depth, coroutines included, so code after a call to it
// may take the checked condition as met.
[[noreturn]] void cannotRun(const QString& why) {
    std::fprintf(stderr, "manual_model_bench: %s\n", qPrintable(why));
    std::exit(1);
}

// Turns the event loop until `done` holds.
void spinUntil(const std::function<bool()>& done) {
    // The condition is tested before the first turn, so one that already holds returns at once.
    // There is no deadline: the loop ends only when `done` turns true.
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// Lets plain code wait for a coroutine: a wrapper task awaits the given one and raises a flag, and
// the event loop is turned until the flag is up. The wrapper refers to `done` and to its own
// closure, both in this frame, which is why this must not return before the task has ended.
void runToEnd(QCoro::Task<void> task) {
    bool done = false;
    auto settle = [&](QCoro::Task<void> running) -> QCoro::Task<void> {
        try {
            co_await running;
        } catch (const std::exception& error) {
            // Exits here because `done` would otherwise stay false after a failure and the loop
            // below would never end.
            cannotRun(QStringLiteral("the service failed: ") + QString::fromUtf8(error.what()));
        }
        done = true;
    };
    auto settling = settle(std::move(task));
    spinUntil([&] { return done; });
}

// Makes `count` files named file-0.html onwards. With content, sizes run from 1,024 to 62,463
// bytes and follow from the index alone, so every run gets the same folder: file 1 has 1024 + 7919
// = 8,943 bytes of 'b', and file 8 has 1024 + 63352 % 61440 = 2,936 bytes of 'i'.
void generate(const QString& folder, int count, bool withContent) {
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        QFile file(folder + QStringLiteral("/file-%1.html").arg(i));
        // Opening for writing creates the file, which is all the listing folder needs, and empties
        // one left by an earlier run.
        if (!file.open(QIODevice::WriteOnly))
            cannotRun(QStringLiteral("cannot write ") + file.fileName());
        if (withContent)
            file.write(QByteArray(1024 + (i * 7919) % (60 * 1024), char('a' + i % 26)));
    }
}

// The transfer service alone, through the same local destination the model uses.
double serviceUpload(const QString& sourceRoot, const QString& target, const QString& appFolder) {
    // The pool and the transport are declared before the service, so they are destroyed after it.
    WorkerPool pool;
    LocalTransport transport;
    transport.io = std::make_shared<LocalIO>();
    transport.clock = std::make_shared<SystemClock>();
    // The profile is ignored: the target is fixed by the arguments, which is why the profile made
    // below needs no paths.
    transport.resolveTarget = [&](const SyncProfile&) {
        return LocalTarget{target, std::nullopt, std::nullopt, appFolder};
    };
    DestinationTransportFactory transports(nullptr, nullptr, nullptr);
    ManualTransferService service(pool, transports);
    const SyncProfile profile(QUuid::createUuid(), QStringLiteral("Service"));
    // Only the transfer is timed; the pool, transport and service are already built.
    return timed([&] {
        ManualAccessBody body = [&](ManualRemoteAccess& lent) -> QCoro::Task<void> {
            ManualTransferArguments arguments;
            arguments.paths = {QStringLiteral("site")};
            arguments.localRoot = sourceRoot;
            // An empty rule list, so no protection rule holds a file back.
            arguments.protection = ProtectionPolicy(std::vector<ProtectionRule>{});
            arguments.remoteAccess = &lent;
            arguments.fileConcurrency = 3;
            // Progress is dropped, but the callback must still return a task, hence the bare
            // co_return.
            arguments.report = [](ManualTransferEvent) -> QCoro::Task<void> { co_return; };
            auto running = service.transfer(std::move(arguments), {});
            co_await running;
        };
        runToEnd(transport.runWithManualAccess({profile, {}, std::move(body), {}}));
    });
}

} // namespace

int main(int argc, char** argv) {
    const QStringList arguments = bench::ownArguments(argc, argv);
    QTemporaryDir temporary;
    const QString work =
        !arguments.isEmpty() ? QDir(arguments[0]).absolutePath() : temporary.path();
    // The model's settings and library go to the work folder, never the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(work + QStringLiteral("/config")));
    // Both variables are set before the application object and the model exist, so nothing can
    // look up the usual folders first.
    qputenv("XDG_DATA_HOME", QFile::encodeName(work + QStringLiteral("/data")));
    QCoreApplication application(argc, argv);
    const int files = arguments.size() > 1 ? arguments[1].toInt() : 5000;
    const int entries = arguments.size() > 2 ? arguments[2].toInt() : 20000;

    // "site" and "many" are siblings under one source, so uploading "site" leaves the listing
    // folder out. Each upload has its own target, so neither finds the other's files.
    const QString source = work + QStringLiteral("/source");
    const QString modelTarget = work + QStringLiteral("/model-target");
    const QString serviceTarget = work + QStringLiteral("/service-target");
    const QString appFolder = work + QStringLiteral("/app");
    for (const QString& folder : {modelTarget, serviceTarget, appFolder})
        QDir().mkpath(folder);
    generate(source + QStringLiteral("/site"), files, true);
    generate(source + QStringLiteral("/many"), entries, false);

    // Runs before the model is built, so nothing of the model shares the process with this
    // measurement.
    const double service = serviceUpload(source, serviceTarget, appFolder);

    ServiceOptions options;
    options.keychain = std::make_shared<InMemoryCredentialStore>();
    options.keyStore = std::make_shared<EphemeralProfileStorageKey>();
    options.startsBackgroundTasks = false;
    const std::unique_ptr<AppModel> model = makeModel(options);
    const auto bookmarks = systemFolderBookmarks();
    model->preferences()->setValue(settingsKeys::appFilesRootBookmark, bookmarks->make(appFolder));
    SyncProfile profile(QUuid::createUuid(), QStringLiteral("Bench"));
    profile.connectionProtocol = RemoteProtocol::local;
    profile.sourcePath = source;
    profile.sourceBookmark = bookmarks->make(source);
    profile.targetPath = modelTarget;
    profile.targetBookmark = bookmarks->make(modelTarget);
    // With confirmation on, the request would wait for an answer nobody gives here.
    profile.confirmManualUpload = false;
    // The profile comes as the user's do: from the library, loaded, selected and its
    // destination checked.
    QCoro::waitFor(model->configStore()->saveConfiguration(
        ProfileConfiguration::make({profile}, profile.id, std::nullopt, false)));
    QCoro::waitFor(model->loadConfiguration(false));
    model->testConnection(false);
    QCoro::waitFor(waitFor(model->operationTask()));
    if (model->connectionState().kind() != ConnectionState::Kind::trusted) {
        std::fprintf(stderr, "the destination check failed\n");
        return 1;
    }
    ManualDeploymentModel& manual = model->manualDeployment();
    manual.setVisible(true);

    // This time covers the pane's listing as well as the upload, while the service's figure covers
    // the transfer alone.
    const double byModel = timed([&] {
        manual.reloadPane(ManualPaneSide::local, true);
        // Not loading is not enough by itself, as it may also hold before a listing has arrived;
        // the entries must be there too.
        spinUntil([&] { return !manual.isLoadingLocal() && !manual.localEntries().empty(); });
        manual.requestTransfer({QStringLiteral("site")}, ManualPaneSide::local);
        // The rows are tested first because an idle model with no rows has not taken up the
        // request yet.
        spinUntil(
            [&] { return !manual.rows().empty() && !manual.isBusy() && !model->phase().isBusy(); });
    });
    // One path was requested, so the front row stands for the whole folder.
    if (manual.rows().front().state != ManualTransferRow::State::succeeded)
        cannotRun(QStringLiteral("the model's upload failed: ") +
                  manual.errorMessage().value_or(model->statusDetail()));

    // Without a trailing slash on the source, rsync copies the folder itself, giving
    // rsync-copy/site.
    const double rsync =
        timedCommand(QStringLiteral("rsync -a '%1/site' '%2/rsync-copy'").arg(source, work));

    const double listing = timed([&] {
        manual.openDirectory(QStringLiteral("many"), ManualPaneSide::local);
        spinUntil([&] { return !manual.isLoadingLocal(); });
    });
    // Also catches a pane still showing the source root, which holds just the two folders, unless
    // ENTRIES is 2.
    if (int(manual.localEntries().size()) != entries)
        cannotRun(QStringLiteral("the listing has %1 entries").arg(manual.localEntries().size()));
    const double ls = timedCommand(QStringLiteral("ls -l '%1/many' >/dev/null").arg(source));

    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, so 153,600 becomes 150.0 MiB. It is the peak of the whole
    // process so far, generation and the service's run included, but not of child processes.
    const double peak = double(usage.ru_maxrss) / 1024.0;
    std::printf("service alone   %8.3f s  (%.2f x rsync -a %.3f s)\n", service, service / rsync,
                rsync);
    // The targets are only printed: a missed one leaves the exit status at 0. A model time of 2.2
    // s beside 2.0 s for the service prints 1.10.
    std::printf("model           %8.3f s  (%.2f x the service; target 1.1; %.2f x rsync -a, "
                "target 5.5)\n",
                byModel, byModel / service, byModel / rsync);
    std::printf("list %6d      %8.3f s  (%.2f x ls -l %.3f s; target 3)\n", entries, listing,
                listing / ls, ls);
    std::printf("peak RSS        %8.1f MiB (target < 150)\n", peak);
    return 0;
}
