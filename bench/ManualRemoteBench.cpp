// The manual transfer service uploading the files of one folder to a server, each file selected
// on its own as the manual screen sends a selection of files (one item each, three files at a
// time within an item, one lending of the destination's manual access for the run), into the
// profile's remote root. bench/compare-manual-remote.sh times it beside deploy_bench's first
// deployment of the same files to the same server.
//
//   manual_remote_bench --profile FILE [--ca-file PEM]
//
// FILE holds one FTP or SFTP profile as the profile library stores it; its `sourcePath` is the
// folder whose files are selected (its subfolders are left out). The password comes from
// VISTREL_BENCH_PASSWORD; PEM is a CA an FTPS server may be signed by beside the system's store.
// Prints one JSON object: the seconds of the run, the files selected, succeeded and failed.

#include "BenchTasks.h"
#include "BenchTiming.h"
#include "core/Clock.h"
#include "core/Json.h"
#include "core/WorkerPool.h"
#include "manual/ManualTransferService.h"
#include "model/DestinationTransportFactory.h"
#include "transport/ftp/FTPService.h"
#include "transport/sftp/SFTPService.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>

#include <cstdio>
#include <memory>

using namespace vistrel;

namespace {

[[noreturn]] void cannotRunRemoteBench(const QString& why) {
    std::fprintf(stderr, "manual_remote_bench: %s\n", why.toLocal8Bit().constData());
    std::exit(2);
}

SyncProfile readRemoteBenchProfile(const QString& path) {
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        cannotRunRemoteBench(QStringLiteral("cannot read ") + path);
    return SyncProfile::fromJson(
        JsonReader::parseObject(input.readAll(), QStringLiteral("profile")));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QString profileFile;
    std::optional<QString> caFile;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == u"--profile" && i + 1 < arguments.size())
            profileFile = arguments.at(++i);
        else if (arguments.at(i) == u"--ca-file" && i + 1 < arguments.size())
            caFile = arguments.at(++i);
        else
            cannotRunRemoteBench(QStringLiteral("usage: manual_remote_bench --profile FILE "
                                                "[--ca-file PEM]"));
    }
    if (profileFile.isEmpty())
        cannotRunRemoteBench(QStringLiteral("--profile is needed"));
    const SyncProfile profile = readRemoteBenchProfile(profileFile);
    const QString password = qEnvironmentVariable("VISTREL_BENCH_PASSWORD");

    auto workers = std::make_shared<WorkerPool>();
    auto clock = std::make_shared<SystemClock>();
    std::unique_ptr<DestinationTransport> transport;
    switch (transportKind(profile.connectionProtocol)) {
    case TransportKind::ftp:
        transport = std::make_unique<FTPService>(FTPService::Configuration{
            transportSettings(TransportKind::ftp), FTPConnection::Options{caFile}, clock});
        break;
    case TransportKind::sftp:
        transport = std::make_unique<SFTPService>(workers, clock);
        break;
    case TransportKind::local:
        cannotRunRemoteBench(QStringLiteral("the profile's destination is not a server"));
    }

    const QStringList selection =
        QDir(profile.sourcePath).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    const DestinationTransportFactory transports{nullptr, nullptr, nullptr};
    ManualTransferService manual(*workers, transports);
    int succeeded = 0;
    int failed = 0;
    ManualTransferArguments run;
    run.paths = selection;
    run.localRoot = profile.sourcePath;
    run.protection = ProtectionPolicy(std::vector<ProtectionRule>{});
    run.destinationProtocol = profile.connectionProtocol;
    // As the manual screen asks.
    run.fileConcurrency = 3;
    run.report = [&](ManualTransferEvent event) -> QCoro::Task<void> {
        if (event.as<ManualTransferEvent::Succeeded>())
            ++succeeded;
        if (const auto* refused = event.as<ManualTransferEvent::Failed>()) {
            ++failed;
            std::fprintf(stderr, "%s: %s\n", refused->id.toUtf8().constData(),
                         refused->message.toUtf8().constData());
        }
        co_return;
    };
    std::function<QCoro::Task<void>(ManualRemoteAccess&)> body =
        [&](ManualRemoteAccess& access) -> QCoro::Task<void> {
        run.remoteAccess = &access;
        co_await manual.submitTransfer(access, run, profile, {});
    };
    const double seconds = bench::timed([&] {
        bench::runToEndOrExit(transport->withManualAccess<void>(
            profile, CredentialSource::known(password), body, {}));
    });
    std::printf("{\"seconds\":%.3f,\"selected\":%lld,\"succeeded\":%d,\"failed\":%d}\n", seconds,
                static_cast<long long>(selection.size()), succeeded, failed);
    return failed == 0 ? 0 : 1;
}
