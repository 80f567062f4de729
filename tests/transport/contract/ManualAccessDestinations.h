#pragma once

#include "model/DestinationTransport.h"
#include "model/SyncProfile.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace vistrel::testing {

// One destination the manual-access contract runs on, with a folder of this machine that it
// serves, so a test arranges and reads the served tree directly.
class ManualAccessDestination {
public:
    virtual ~ManualAccessDestination() = default;

    // False when the servers this destination needs were not started for the run.
    virtual bool isAvailable() const = 0;
    // Makes `served()` an empty folder, with an empty folder "outside" beside it.
    virtual void reset(const QString& testName) = 0;
    // Lets the server's account work on what the test wrote in the served folder.
    virtual void handOver() const {}
    virtual QString served() const = 0;
    virtual SyncProfile profile() const = 0;
    virtual QString password() const { return {}; }
    virtual std::unique_ptr<DestinationTransport> transport() = 0;

    QString outside() const { return served() + QStringLiteral("-outside"); }
    QString at(const QString& relative) const { return served() + u'/' + relative; }
    // The file's bytes, or "<missing>".
    QByteArray content(const QString& relative) const;
    void write(const QString& relative, const QByteArray& bytes) const;
    void makeFolder(const QString& relative) const;
    // Every name under the served folder, recursively, relative to it.
    QStringList tree() const;
};

std::unique_ptr<ManualAccessDestination> localDestination();
// ProFTPD in one of its three modes: explicit FTPS, implicit FTPS or plain FTP.
std::unique_ptr<ManualAccessDestination> ftpDestination(RemoteProtocol mode = RemoteProtocol::ftp);
std::unique_ptr<ManualAccessDestination> sftpDestination();

enum class Server { ftp, sftp };
// The server's destination, reset for the running test (its folder named after the test, after
// `prefix`); none when the servers were not started for the run.
std::unique_ptr<ManualAccessDestination> serverDestinationForThisTest(Server server,
                                                                      const QString& prefix = {});

} // namespace vistrel::testing
