// Runs one deployment through the real application model, as the deployment screen drives
// it: the connection check, one analysis and, unless told otherwise, one transfer of the
// selected plan. The model works with in-memory keyring stand-ins and its own application
// folder, so the user's profiles, settings and keyring are never read or written.
//
//   deploy_bench --profile FILE [--analyze-only] [--remove-leftovers] [--app-folder DIR]
//                [--ca-file PEM] [--report-failed-analysis]
//
// FILE holds one profile as the profile library stores it. A password, where the destination
// needs one, comes from VISTREL_BENCH_PASSWORD. The application folder is a temporary one
// unless DIR is given; a re-run with the same DIR finds the manifests of the files deployed
// before, as the user's installation does, and only then removes files deleted from the
// source. Prints one JSON object on stdout; exits 0 once the run has ended, whatever its
// outcome, and non-zero when it could not run. PEM is a CA certificate that FTPS servers may
// be signed by beside the system's store (a test server's own CA); the application has none.
// --remove-leftovers: after the analysis, remove the leftover temporary uploads it offers for
// removal (those an hour old), as the user would from the deployment screen.
// --report-failed-analysis: an analysis that fails is a result, not a run that could not be
// made: its seconds, "outcome": "failed" and its message are printed and the run ends there
// (for the peak memory of an analysis a hostile server makes fail).

#include "app/AppModel.h"
#include "app/AppSettings.h"
#include "app/ApplicationFolder.h"
#include "app/CompositionRoot.h"
#include "app/LibraryFiles.h"
#include "core/Json.h"
#include "core/MemoryUse.h"
#include "core/TaskHandle.h"
#include "platform/EphemeralProfileStorageKey.h"
#include "platform/InMemoryCredentialStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/resource.h>

using namespace vistrel;

namespace {

struct Options {
    QString profileFile;
    bool analyzeOnly = false;
    bool removeLeftovers = false;
    bool reportFailedAnalysis = false;
    QString appFolder;
    std::optional<QString> caFile;
};

// Whatever stops the run before it produced its report; the text goes to stderr.
struct CannotRun : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void cannotRun(const QString& message) {
    throw CannotRun(message.toStdString());
}

std::optional<Options> parseOptions(const QStringList& arguments) {
    Options options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == u"--analyze-only")
            options.analyzeOnly = true;
        else if (argument == u"--remove-leftovers")
            options.removeLeftovers = true;
        else if (argument == u"--report-failed-analysis")
            options.reportFailedAnalysis = true;
        else if (argument == u"--profile" && i + 1 < arguments.size())
            options.profileFile = arguments.at(++i);
        else if (argument == u"--app-folder" && i + 1 < arguments.size())
            options.appFolder = arguments.at(++i);
        else if (argument == u"--ca-file" && i + 1 < arguments.size())
            options.caFile = arguments.at(++i);
        else
            return std::nullopt;
    }
    if (options.profileFile.isEmpty())
        return std::nullopt;
    return options;
}

SyncProfile readProfile(const QString& file) {
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        cannotRun(QStringLiteral("cannot read %1: %2").arg(file, input.errorString()));
    SyncProfile profile =
        SyncProfile::fromJson(JsonReader::parseObject(input.readAll(), QStringLiteral("profile")));
    // The product only works with folders the user picked, which it holds as bookmarks; a
    // benchmark profile names its folders by path and gets its bookmarks here.
    const auto bookmark = [](const QString& path, const char* role) {
        try {
            return systemFolderBookmarks()->make(path);
        } catch (const std::exception& error) {
            cannotRun(QStringLiteral("cannot use the %1 folder %2: %3")
                          .arg(QLatin1String(role), path, QString::fromUtf8(error.what())));
        }
    };
    if (!profile.targetBookmark && !profile.targetPath.isEmpty())
        profile.targetBookmark = bookmark(profile.targetPath, "target");
    if (!profile.sourceBookmark && !profile.sourcePath.isEmpty())
        profile.sourceBookmark = bookmark(profile.sourcePath, "source");
    return profile;
}

QString phaseName(AppPhase::Kind kind) {
    switch (kind) {
    case AppPhase::Kind::failed:
        return QStringLiteral("failed");
    case AppPhase::Kind::ready:
        return QStringLiteral("ready");
    case AppPhase::Kind::testingConnection:
        return QStringLiteral("testingConnection");
    case AppPhase::Kind::analyzing:
        return QStringLiteral("analyzing");
    case AppPhase::Kind::awaitingConfirmation:
        return QStringLiteral("awaitingConfirmation");
    case AppPhase::Kind::transferring:
        return QStringLiteral("transferring");
    case AppPhase::Kind::stopping:
        return QStringLiteral("stopping");
    case AppPhase::Kind::completed:
        return QStringLiteral("completed");
    case AppPhase::Kind::partialFailure:
        return QStringLiteral("partialFailure");
    case AppPhase::Kind::cancelled:
        return QStringLiteral("cancelled");
    }
    return QString();
}

QString phaseText(const AppPhase& phase) {
    return phase.message().isEmpty()
               ? phaseName(phase.kind())
               : phaseName(phase.kind()) + QStringLiteral(": ") + phase.message();
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

QJsonObject analysisReport(const std::vector<SyncChange>& plan, double seconds) {
    qint64 counts[allChangeActions.size()] = {};
    qint64 conflicts = 0;
    for (const SyncChange& change : plan) {
        ++counts[static_cast<std::size_t>(change.action)];
        if (change.remoteConflict)
            ++conflicts;
    }
    QJsonObject report{{QStringLiteral("seconds"), seconds}};
    for (const ChangeAction action : allChangeActions)
        report.insert(rawValue(action), counts[static_cast<std::size_t>(action)]);
    report.insert(QStringLiteral("conflicts"), conflicts);
    return report;
}

QCoro::Task<QJsonObject> deploy(AppModel& model, const SyncProfile& profile,
                                const Options& options) {
    // The profile comes as the user's do: from the library, loaded and selected.
    // Named first: GCC 12 cannot keep a braced list alive across the suspension.
    std::vector<SyncProfile> profiles{profile};
    ProfileConfiguration library =
        ProfileConfiguration::make(std::move(profiles), profile.id, std::nullopt, false);
    co_await model.configStore()->saveConfiguration(std::move(library));
    co_await model.loadConfiguration(false);
    if (model.profile().id != profile.id)
        cannotRun(QStringLiteral("the profile could not be loaded from the library"));

    // An analysis needs a destination the model has checked in this session.
    model.testConnection(false);
    co_await waitFor(model.operationTask());
    if (model.connectionState().kind() != ConnectionState::Kind::trusted)
        cannotRun(QStringLiteral("the destination check failed: ") + phaseText(model.phase()));

    auto start = std::chrono::steady_clock::now();
    model.startAnalysis(false);
    if (!model.phase().isBusy())
        cannotRun(QStringLiteral("the analysis did not start: ") + phaseText(model.phase()));
    co_await waitFor(model.operationTask());
    const double analysisSeconds = secondsSince(start);
    const AppPhase::Kind analyzed = model.phase().kind();
    if (analyzed == AppPhase::Kind::failed && options.reportFailedAnalysis)
        co_return QJsonObject{{QStringLiteral("analysis"),
                               QJsonObject{{QStringLiteral("seconds"), analysisSeconds},
                                           {QStringLiteral("outcome"), phaseName(analyzed)},
                                           {QStringLiteral("message"), model.phase().message()}}},
                              {QStringLiteral("transfer"), QJsonValue::Null}};
    if (analyzed != AppPhase::Kind::awaitingConfirmation && analyzed != AppPhase::Kind::ready)
        cannotRun(QStringLiteral("the analysis ended in ") + phaseText(model.phase()));

    QJsonObject analysis = analysisReport(model.changes(), analysisSeconds);
    const std::vector<RemoteFinding> leftovers = model.remoteFindings().interruptedUploads;
    analysis.insert(QStringLiteral("leftoverUploads"), qint64(leftovers.size()));
    QJsonObject result{{QStringLiteral("analysis"), analysis}};
    if (options.removeLeftovers && !leftovers.empty()) {
        model.runRemoteHousekeeping(RemoteHousekeepingKind::interruptedUploads, leftovers);
        co_await waitFor(model.operationTask());
        result.insert(QStringLiteral("leftoversRemoved"),
                      qint64(leftovers.size() - model.remoteFindings().interruptedUploads.size()));
    }
    if (options.analyzeOnly) {
        result.insert(QStringLiteral("transfer"), QJsonValue::Null);
        co_return result;
    }

    QJsonObject transfer;
    if (countSelectedPendingChanges(model.changes()) == 0) {
        transfer = {{QStringLiteral("seconds"), 0},
                    {QStringLiteral("outcome"), QStringLiteral("nothingToTransfer")},
                    {QStringLiteral("succeeded"), 0},
                    {QStringLiteral("failed"), 0},
                    {QStringLiteral("bytes"), 0}};
    } else {
        if (!model.canTransfer())
            cannotRun(QStringLiteral("the plan cannot be transferred: ") +
                      phaseText(model.phase()));
        start = std::chrono::steady_clock::now();
        model.startTransfer();
        co_await waitFor(model.operationTask());
        const double transferSeconds = secondsSince(start);
        const TransferProgress& progress = model.progress();
        transfer = {{QStringLiteral("seconds"), transferSeconds},
                    {QStringLiteral("outcome"), phaseName(model.phase().kind())},
                    {QStringLiteral("succeeded"), progress.successfulFiles},
                    {QStringLiteral("failed"), progress.failedFiles},
                    {QStringLiteral("bytes"), progress.transferredBytes}};
        if (!model.phase().message().isEmpty())
            transfer.insert(QStringLiteral("message"), model.phase().message());
    }
    result.insert(QStringLiteral("transfer"), transfer);
    co_return result;
}

// Never throws: a failure becomes the message that `main` prints.
QCoro::Task<std::optional<QJsonObject>> run(const Options& options, QString& failure) {
    std::optional<QJsonObject> result;
    std::unique_ptr<AppModel> model;
    try {
        const SyncProfile profile = readProfile(options.profileFile);
        auto keychain = std::make_shared<InMemoryCredentialStore>();
        const QString password = qEnvironmentVariable("VISTREL_BENCH_PASSWORD");
        if (!password.isEmpty()) {
            auto saving = keychain->savePassword(password, profile.credentialAccount());
            co_await saving;
        }

        // The library of an earlier run was sealed with that run's in-memory key and can no
        // longer be opened; the store would refuse to replace it. The profile comes from the
        // command line anyway.
        QFile::remove(applicationSupportFolder() + u'/' + libraryfiles::libraryFileName);

        ServiceOptions services;
        services.keychain = keychain;
        services.keyStore = std::make_shared<EphemeralProfileStorageKey>();
        services.startsBackgroundTasks = false;
        services.ftpExtraCAFile = options.caFile;
        model = makeModel(services);
        // The local destination refuses to work without an application folder the user
        // granted; the throw-away one stands for it.
        model->preferences()->setValue(settingsKeys::appFilesRootBookmark,
                                       systemFolderBookmarks()->make(applicationSupportFolder()));

        auto deployment = deploy(*model, profile, options);
        result = co_await deployment;
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
        result.reset();
    }
    // On every way out, the run that failed as much as the one that ended: the profile saved
    // on selection and the history record are written in the background, and the process
    // must not end while a worker still writes them or decrypts the library (OpenSSL's exit
    // handlers would run under it), nor the temporary folder go first.
    if (model) {
        auto closing = model->finishBeforeExit();
        co_await closing;
    }
    co_return result;
}

long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // KiB on Linux
}

} // namespace

int main(int argc, char** argv) {
    // As the application does.
    settleAllocator();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const std::optional<Options> options = parseOptions(arguments);
    if (!options) {
        std::fprintf(stderr,
                     "usage: %s --profile FILE [--analyze-only] [--remove-leftovers] "
                     "[--app-folder DIR] [--ca-file PEM] [--report-failed-analysis]\n",
                     argv[0]);
        return 2;
    }

    QTemporaryDir temporary;
    if (!temporary.isValid()) {
        std::fprintf(stderr, "deploy_bench: cannot create a temporary folder: %s\n",
                     qPrintable(temporary.errorString()));
        return 1;
    }
    // Before the application object exists, so that every standard location it resolves lies
    // in these folders. The settings are always fresh: kept ones would name the folder of the
    // profile library that the next run cannot open.
    const QString data = options->appFolder.isEmpty()
                             ? temporary.filePath(QStringLiteral("data"))
                             : QDir(options->appFolder).absoluteFilePath(QStringLiteral("data"));
    const QString config = temporary.filePath(QStringLiteral("config"));
    if (!QDir().mkpath(data) || !QDir().mkpath(config)) {
        std::fprintf(stderr, "deploy_bench: cannot create the application folder %s\n",
                     qPrintable(data));
        return 1;
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));

    QCoreApplication application(argc, argv);
    QString failure;
    const std::optional<QJsonObject> result = QCoro::waitFor(run(*options, failure));
    if (!result) {
        std::fprintf(stderr, "deploy_bench: %s\n", qPrintable(failure));
        return 1;
    }
    QJsonObject report = *result;
    report.insert(QStringLiteral("peakRssKiB"), qint64(peakResidentKiB()));
    std::fputs(QJsonDocument(report).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
    return 0;
}
