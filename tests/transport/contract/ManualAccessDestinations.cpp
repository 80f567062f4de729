/*
 * Gives the contract tests a local folder, ProFTPD and OpenSSH behind one interface, each serving
 * a folder of this machine. A test calls reset() first, because the served folder it makes is what
 * the paths, the profiles and the local transport refer to. It then arranges and reads that folder
 * directly, while the transport reaches the same files in its own way. What the test writes
 * belongs to the test process, so on SFTP handOver() has to follow before the server's user can
 * work on it.
 */
#include "transport/contract/ManualAccessDestinations.h"

#include "core/Clock.h"
#include "core/Error.h"
#include "core/WorkerPool.h"
#include "local/LocalTransport.h"
#include "transport/ftp/FTPLiveSupport.h"
#include "transport/ftp/FTPService.h"
#include "transport/sftp/LiveServer.h"
#include "transport/sftp/SFTPService.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

namespace vistrel::testing {

QByteArray ManualAccessDestination::content(const QString& relative) const {
    QFile in(at(relative));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

void ManualAccessDestination::write(const QString& relative, const QByteArray& bytes) const {
    // Makes the parent folders by dropping the last part of the path, so "docs/b.txt" first gets
    // the folder "docs". A parent that exists already does no harm.
    QDir().mkpath(at(relative).section(u'/', 0, -2));
    QFile out(at(relative));
    // A failed assertion leaves this helper only; the calling test goes on and is reported as
    // failed.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
}

void ManualAccessDestination::makeFolder(const QString& relative) const {
    ASSERT_TRUE(QDir().mkpath(at(relative)));
}

QStringList ManualAccessDestination::tree() const {
    QStringList names;
    // Hidden names are included so that a leftover temporary file beginning with a dot is seen.
    // Links are listed but not followed, so a link to the outside folder adds one name and not
    // that folder's content.
    QDirIterator walk(served(),
                      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext())
        names << QDir(served()).relativeFilePath(walk.next());
    // The iterator promises no order, so sorting makes two listings comparable.
    names.sort();
    return names;
}

namespace {

// A fresh folder below `base`, named after the test, with its "-outside" sibling.
QString freshFolder(const QString& base, const QString& testName) {
    const QString folder = base + u'/' + testName;
    QDir(folder).removeRecursively();
    // The sibling lies beside the served folder, so tree() does not show it. It is removed as well
    // because rows of one test reuse the same name and may have left files in both.
    QDir(folder + QStringLiteral("-outside")).removeRecursively();
    QDir().mkpath(folder);
    QDir().mkpath(folder + QStringLiteral("-outside"));
    return folder;
}

class LocalDestination final : public ManualAccessDestination {
public:
    bool isAvailable() const override { return m_dir.isValid(); }
    void reset(const QString& testName) override {
        m_served = freshFolder(m_dir.path(), testName);
        QDir().mkpath(m_dir.path() + QStringLiteral("/app"));
    }
    QString served() const override { return m_served; }
    SyncProfile profile() const override {
        SyncProfile profile(QUuid::createUuid(), QStringLiteral("local"));
        profile.connectionProtocol = RemoteProtocol::local;
        return profile;
    }
    std::unique_ptr<DestinationTransport> transport() override {
        auto transport = std::make_unique<LocalTransport>();
        transport->io = std::make_shared<LocalIO>();
        transport->clock = std::make_shared<SystemClock>();
        // The transport gets copies of the paths, so a later reset() does not move the folder of a
        // transport already made.
        const QString served = m_served;
        const QString app = m_dir.path() + QStringLiteral("/app");
        transport->resolveTarget = [served, app](const SyncProfile&) {
            return LocalTarget{served, std::nullopt, std::nullopt, app};
        };
        // Trashed files go into the same temporary directory, outside the served folder, so tree()
        // no longer shows them and the user's own trash stays as it was. A new UUID for each keeps
        // two files of the same name apart.
        const QString trash = m_dir.path() + QStringLiteral("/trashed-");
        transport->trash = [trash](const QString& path) -> std::optional<QString> {
            const QString placed = trash + QUuid::createUuid().toString(QUuid::WithoutBraces);
            if (!QFile::rename(path, placed))
                throw SystemError(EIO);
            return placed;
        };
        return transport;
    }

private:
    QTemporaryDir m_dir;
    QString m_served;
};

class FTPDestination final : public ManualAccessDestination {
public:
    explicit FTPDestination(RemoteProtocol mode)
        : m_mode(mode) {}
    bool isAvailable() const override {
        return QProcessEnvironment::systemEnvironment().contains(
            QStringLiteral("VISTREL_FTP_PORT"));
    }
    void reset(const QString& testName) override {
        // The server data is read here and not in the constructor, so profile(), password() and
        // transport() need a reset() before them.
        m_servers = FTPServers::fromEnvironment();
        m_served = freshFolder(m_servers.root, testName);
    }
    QString served() const override { return m_served; }
    SyncProfile profile() const override {
        SyncProfile profile = m_servers.profile(m_mode);
        profile.remoteRoot = m_served;
        return profile;
    }
    QString password() const override { return m_servers.password; }
    std::unique_ptr<DestinationTransport> transport() override {
        FTPService::Configuration configuration;
        configuration.connection = m_servers.trustingTheTestCA();
        return std::make_unique<FTPService>(std::move(configuration));
    }

private:
    const RemoteProtocol m_mode;
    FTPServers m_servers;
    QString m_served;
};

class SFTPDestination final : public ManualAccessDestination {
public:
    bool isAvailable() const override { return m_server.port != 0; }
    // The new folders belong to the test process, so they are handed over at once; a test that
    // adds files calls handOver() again.
    void reset(const QString& testName) override {
        m_served = freshFolder(m_server.root, testName);
        handOver();
    }
    void handOver() const override {
        // The outside folder is handed over too. The server's user could then really change it, so
        // an operation refused there was not refused for lack of permission.
        for (const QString& folder : {m_served, outside()})
            ASSERT_EQ(QProcess::execute(QStringLiteral("chown"),
                                        {QStringLiteral("-R"), m_server.user + u':', folder}),
                      0);
    }
    QString served() const override { return m_served; }
    SyncProfile profile() const override {
        SyncProfile profile = m_server.profile(m_server.fingerprintEd25519);
        profile.remoteRoot = m_served;
        return profile;
    }
    QString password() const override { return m_server.password; }
    std::unique_ptr<DestinationTransport> transport() override {
        return std::make_unique<SFTPService>(m_workers, std::make_shared<SystemClock>());
    }

private:
    const LiveServer m_server = LiveServer::fromEnvironment();
    std::shared_ptr<WorkerPool> m_workers = std::make_shared<WorkerPool>();
    QString m_served;
};

} // namespace

std::unique_ptr<ManualAccessDestination> localDestination() {
    return std::make_unique<LocalDestination>();
}
std::unique_ptr<ManualAccessDestination> ftpDestination(RemoteProtocol mode) {
    return std::make_unique<FTPDestination>(mode);
}
std::unique_ptr<ManualAccessDestination> sftpDestination() {
    return std::make_unique<SFTPDestination>();
}

std::unique_ptr<ManualAccessDestination> serverDestinationForThisTest(Server server,
                                                                      const QString& prefix) {
    std::unique_ptr<ManualAccessDestination> destination =
        server == Server::ftp ? ftpDestination() : sftpDestination();
    if (!destination->isAvailable())
        return nullptr;
    // A parameterized test's name has a slash, as in "Name/sftp", which would make a nested
    // folder; it becomes "Name-sftp". The name comes from the running test, so this has to be
    // called from within one.
    destination->reset(
        prefix + QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name())
                     .replace(u'/', u'-'));
    return destination;
}

} // namespace vistrel::testing
