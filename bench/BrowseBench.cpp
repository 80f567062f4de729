// Twenty folder changes of 200 entries each in the remote pane, on the OpenSSH of
// scripts/with-sshd and the ProFTPD of scripts/with-ftp-servers (explicit FTPS), timed three
// ways in one run: a transport and a login per listing (how the pane listed before sessions),
// the pane's browsing session, and lftp's `cls` in one open session. Prints a Markdown table:
// logins per run (from the servers' logs), the median, first and slowest folder change.
//
//   scripts/with-ftp-servers scripts/with-sshd build/bench/bench/browse_bench
// (bench/browse-bench.sh builds it and starts the servers.)
#include "BenchTasks.h"
#include "core/Clock.h"
#include "core/WorkerPool.h"
#include "manual/ManualListing.h"
#include "model/DestinationTransportFactory.h"
#include "transport/ftp/FTPService.h"
#include "transport/sftp/SFTPService.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace {

using namespace vistrel;
using Clock = std::chrono::steady_clock;

constexpr int folderChanges = 20;
constexpr int entriesPerFolder = 200;

QString env(const char* name) {
    return QProcessEnvironment::systemEnvironment().value(QString::fromLatin1(name));
}

int linesContaining(const QString& file, const QString& text) {
    QFile log(file);
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    return int(QString::fromUtf8(log.readAll()).count(text));
}

struct Server {
    QString name;
    SyncProfile profile{QUuid::createUuid(), QStringLiteral("bench")};
    QString password;
    QString loginLog;
    QString loginLine;
    QString lftpOpen;
};

struct Row {
    QString server;
    QString way;
    int logins = 0;
    std::vector<double> milliseconds;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QString folderName(int index) {
    return QStringLiteral("d%1").arg(index, 2, 10, QLatin1Char('0'));
}

void makeTree(const QString& base) {
    QDir(base).removeRecursively();
    for (int folder = 0; folder < folderChanges; ++folder) {
        const QString path = base + u'/' + folderName(folder);
        QDir().mkpath(path);
        for (int entry = 0; entry < entriesPerFolder; ++entry) {
            QFile file(path + QStringLiteral("/page-%1.html").arg(entry, 3, 10, QLatin1Char('0')));
            file.open(QIODevice::WriteOnly);
            file.write("<html></html>\n");
        }
    }
}

QCoro::Task<bool> listFolder(ManualRemoteAccess& access, QString folder) {
    const FolderListing listing = co_await listRemoteDirectory(access, folder);
    if (listing.entries.size() != std::size_t(entriesPerFolder))
        throw std::runtime_error("a folder listed short");
    co_return true;
}

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Times each folder change `change` makes, and counts the logins the server saw meanwhile.
Row timed(const Server& server, const QString& way, const std::function<void(int)>& change) {
    Row row{server.name, way, 0, {}};
    const int before = linesContaining(server.loginLog, server.loginLine);
    for (int folder = 0; folder < folderChanges; ++folder) {
        const Clock::time_point start = Clock::now();
        change(folder);
        row.milliseconds.push_back(since(start));
    }
    row.logins = linesContaining(server.loginLog, server.loginLine) - before;
    return row;
}

// A transport per folder change, as the pane opened the destination for each listing.
Row perListing(DestinationTransportFactory& factory, const Server& server) {
    return timed(server, QStringLiteral("a transport per listing"), [&](int folder) {
        const std::unique_ptr<DestinationTransport> transport =
            factory.makeDestinationTransport(server.profile.connectionProtocol);
        std::function<QCoro::Task<bool>(ManualRemoteAccess&)> list =
            [folder](ManualRemoteAccess& access) { return listFolder(access, folderName(folder)); };
        bench::runToEnd(transport->withManualAccess<bool>(
            server.profile, CredentialSource::known(server.password), std::move(list), {}));
    });
}

// The pane's browsing session: a source per click, as the model gives one.
Row throughSession(DestinationTransportFactory& factory, const Server& server) {
    Row row = timed(server, QStringLiteral("browsing session"), [&](int folder) {
        DestinationSessionCache::Body list = [folder](DestinationSession& session) {
            ManualAccessBody body = [folder](ManualRemoteAccess& access) -> QCoro::Task<void> {
                auto listing = listFolder(access, folderName(folder));
                co_await listing;
            };
            return session.runWithManualAccess(std::move(body), {});
        };
        // Named, not written inside a co_await: GCC 12 destroys such a temporary twice.
        SessionRequest request{server.profile, CredentialSource::known(server.password), {}};
        auto running = [&]() -> QCoro::Task<bool> {
            auto listing = factory.sessions().run(request, list);
            co_await listing;
            co_return true;
        };
        bench::runToEnd(running());
    });
    auto closing = [&]() -> QCoro::Task<bool> {
        auto closingAll = factory.sessions().closeAll();
        co_await closingAll;
        co_return true;
    };
    bench::runToEnd(closing());
    return row;
}

// lftp in one open session: a time stamp before the first `cls` and after each one. The cost
// of a stamp (a fork of date) is measured first and taken off each change.
Row lftp(const Server& server) {
    Row row{server.name, QStringLiteral("lftp `cls`, one session"), 0, {}};
    const QString root = server.profile.remoteRoot;
    // One command a line: `!` hands the rest of its line to the shell.
    QString script = server.lftpOpen + QStringLiteral("\n!date +%s%N\n!date +%s%N\n!date +%s%N\n");
    for (int folder = 0; folder < folderChanges; ++folder)
        script += QStringLiteral("cls -1 '%1/%2' > /dev/null\n!date +%s%N\n")
                      .arg(root, folderName(folder));
    QTemporaryDir scratch;
    QFile commands(scratch.filePath(QStringLiteral("commands.lftp")));
    commands.open(QIODevice::WriteOnly);
    commands.write(script.toUtf8());
    commands.close();
    const int before = linesContaining(server.loginLog, server.loginLine);
    QProcess process;
    process.start(QStringLiteral("lftp"), {QStringLiteral("-f"), commands.fileName()});
    process.waitForFinished(600000);
    if (process.exitCode() != 0)
        throw std::runtime_error("lftp failed: " + process.readAllStandardError().toStdString());
    std::vector<double> stamps;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty())
            stamps.push_back(double(line.trimmed().toLongLong()) / 1e6);
    if (stamps.size() != std::size_t(folderChanges + 3))
        throw std::runtime_error("lftp printed no stamp for every change");
    const double stampCost = std::min(stamps[1] - stamps[0], stamps[2] - stamps[1]);
    for (int folder = 0; folder < folderChanges; ++folder)
        row.milliseconds.push_back(stamps[3 + folder] - stamps[2 + folder] - stampCost);
    row.logins = linesContaining(server.loginLog, server.loginLine) - before;
    return row;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (env("VISTREL_SSHD_PORT").isEmpty() || env("VISTREL_FTP_PORT").isEmpty()) {
        std::fprintf(stderr, "run under scripts/with-ftp-servers scripts/with-sshd\n");
        return 2;
    }
    std::vector<Server> servers;
    {
        Server sftp;
        sftp.name = QStringLiteral("OpenSSH (SFTP)");
        sftp.profile.connectionProtocol = RemoteProtocol::sftp;
        sftp.profile.host = QStringLiteral("127.0.0.1");
        sftp.profile.port = env("VISTREL_SSHD_PORT").toInt();
        sftp.profile.username = env("VISTREL_SSHD_USER");
        sftp.profile.pinnedHostKeyFingerprint = env("VISTREL_SSHD_FINGERPRINT_ED25519");
        sftp.profile.remoteRoot = env("VISTREL_SSHD_ROOT") + QStringLiteral("/browse-bench");
        sftp.password = env("VISTREL_SSHD_PASSWORD");
        sftp.loginLog = env("VISTREL_SSHD_LOG");
        sftp.loginLine = QStringLiteral("Accepted password");
        sftp.lftpOpen =
            QStringLiteral(
                "set cmd:fail-exit yes; set net:max-retries 1; "
                "set sftp:connect-program 'ssh -a -x -o StrictHostKeyChecking=no "
                "-o UserKnownHostsFile=/dev/null'; open -u '%1','%2' sftp://127.0.0.1:%3")
                .arg(sftp.profile.username, sftp.password, QString::number(sftp.profile.port));
        makeTree(sftp.profile.remoteRoot);
        QProcess::execute(
            QStringLiteral("chown"),
            {QStringLiteral("-R"), sftp.profile.username + u':', sftp.profile.remoteRoot});
        servers.push_back(sftp);
    }
    {
        Server ftps;
        ftps.name = QStringLiteral("ProFTPD (explicit FTPS)");
        ftps.profile.connectionProtocol = RemoteProtocol::ftp;
        ftps.profile.host = QStringLiteral("127.0.0.1");
        ftps.profile.port = env("VISTREL_FTP_PORT").toInt();
        ftps.profile.username = env("VISTREL_FTP_USER");
        ftps.profile.remoteRoot = env("VISTREL_FTP_ROOT") + QStringLiteral("/browse-bench");
        ftps.password = env("VISTREL_FTP_PASSWORD");
        ftps.loginLog = env("VISTREL_FTP_LOG");
        ftps.loginLine = QStringLiteral("Login successful");
        ftps.lftpOpen =
            QStringLiteral("set cmd:fail-exit yes\nset net:max-retries 1\nset ftp:ssl-force yes\n"
                           "set ftp:ssl-protect-data yes\nset ftp:ssl-protect-list yes\n"
                           "set ssl:verify-certificate yes\nset ssl:ca-file '%1'\n"
                           "open -u '%2','%3' ftp://127.0.0.1:%4")
                .arg(env("VISTREL_FTP_CA_FILE"), ftps.profile.username, ftps.password,
                     QString::number(ftps.profile.port));
        makeTree(ftps.profile.remoteRoot);
        servers.push_back(ftps);
    }

    const auto workers = std::make_shared<WorkerPool>();
    FTPService::Configuration ftp;
    ftp.connection.extraCAFile = env("VISTREL_FTP_CA_FILE");
    DestinationTransportFactory factory(
        [ftp](const TransportSettings& settings) { return makeFTPService(settings, ftp); },
        sftpTransportMaker(workers, std::make_shared<SystemClock>()), nullptr);

    std::vector<Row> rows;
    try {
        for (const Server& server : servers) {
            rows.push_back(perListing(factory, server));
            rows.push_back(throughSession(factory, server));
            rows.push_back(lftp(server));
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "browse_bench: %s\n", failure.what());
        return 1;
    }

    std::printf("%d folder changes of %d entries each, on loopback.\n\n", folderChanges,
                entriesPerFolder);
    std::printf("| server | way | logins | median change | first change | slowest change | "
                "median / lftp's |\n|---|---|---|---|---|---|---|\n");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const Row& peer = rows[i - i % 3 + 2];
        std::printf("| %s | %s | %d | %.1f ms | %.1f ms | %.1f ms | %.2f |\n",
                    qPrintable(row.server), qPrintable(row.way), row.logins,
                    median(row.milliseconds), row.milliseconds.front(),
                    *std::max_element(row.milliseconds.begin(), row.milliseconds.end()),
                    median(row.milliseconds) / median(peer.milliseconds));
    }
    auto closingWorkers = [&]() -> QCoro::Task<bool> {
        auto closingPool = workers->close();
        co_await closingPool;
        co_return true;
    };
    bench::runToEnd(closingWorkers());
    return 0;
}
