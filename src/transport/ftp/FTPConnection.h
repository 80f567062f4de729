#pragma once

#include "core/SessionThread.h"
#include "model/ManualRemoteAccess.h"
#include "model/SyncProfile.h"
#include "transport/common/RemoteListingError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace vistrel {

namespace ftp {
struct Request;
struct Transfer;
} // namespace ftp

class ByteProgressRelay;
class FTPJob;

// The most bytes a read of a file may take, and the failure it ends with when the server sends
// more: reads stop at the size the caller knows (the uploaded file's, the listed one's), so a
// server that streams without end cannot keep them going.
struct FTPReadLimit {
    qint64 bytes = 0;
    std::exception_ptr beyond;
};

// What a protocol asks of libcurl: the scheme it may speak and whether TLS is required.
struct FTPTransportPolicy {
    QString allowedProtocols;
    bool requiresTLS = false;

    // Throws `FTPConnectionError::invalidProtocol` for SFTP and a local folder.
    static FTPTransportPolicy forProtocol(RemoteProtocol protocol);
};

// Outside `FTPConnection`: a nested class with default member values cannot give the default
// argument of its own class's constructor.
struct FTPConnectionOptions {
    // A further CA file trusted beside the system's store; none in the application, the test
    // CA in tests. Certificate and host name are always verified.
    std::optional<QString> extraCAFile;
    // How long one listing may take in all: a server that trickles a listing slowly enough for
    // libcurl's low-speed limit would otherwise hold it for months.
    std::chrono::milliseconds listingDeadline = remoteListingDeadline;
};

// One logged-in conversation with an FTP server: one libcurl easy handle, kept for the
// connection's life so that the control connection and the TLS session are reused, and driven
// only from the connection's own thread, one request at a time in the order they were made.
// The awaiting coroutine continues on its own thread.
//
// A request that fails as a dropped connection would (reply 421, or libcurl's 8, 52, 55, 56)
// is tried once more on a fresh control connection, when the connection has logged in before
// and the request can be repeated safely: a listing, a digest, a login, a command marked
// idempotent; never a transfer into or out of a file.
//
// A stop of the request's token aborts it at libcurl's next callback (at least once a second,
// also while the server is silent) and ends it with `CancellationError`. Other failures are
// `FTPConnectionError`s, or the `SystemError` of a local file.
class FTPConnection {
public:
    using Options = FTPConnectionOptions;

    // Checks the protocol, the credentials and the profile's host, port and remote root
    // (`FTPConnectionError`); sends nothing.
    FTPConnection(SyncProfile profile, QString password, Options options = {});
    // Closes (see `close`) and waits for the clean-up: await `closed()` first on the main
    // thread, where no wait for a server belongs.
    ~FTPConnection();
    FTPConnection(const FTPConnection&) = delete;
    FTPConnection& operator=(const FTPConnection&) = delete;

    // Logs in (or checks the kept control connection) and does nothing else.
    QCoro::Task<void> connect(std::stop_token stop = {});
    // The raw MLSD reply for a folder, at most `remoteListingSizeLimit` (64 MiB:
    // `RemoteListingError::tooLarge` beyond) and within the listing deadline
    // (`RemoteListingError::timedOut` past it); `FTPConnectionError::unsupportedListing`
    // (`commandRefused`) when the server does not know MLSD. Each names `remoteFolder`. The
    // listing parser reads it.
    QCoro::Task<QByteArray> list(QString remoteFolder, std::stop_token stop = {});
    // Sends raw commands after the login, in order, with no transfer. A command starting with
    // "*" may fail without failing the request.
    QCoro::Task<void> quote(QStringList commands, bool idempotent, std::stop_token stop = {});
    // Sends one raw command after the login that changes nothing on the server and may be
    // refused, and returns every reply line the request read, CR LF ends kept: the command's
    // own reply comes last (the login's come first on a fresh connection).
    QCoro::Task<QByteArray> quoteForReply(QString command, std::stop_token stop = {});
    // The SHA-256 of a remote file, read through without keeping it.
    QCoro::Task<QString> hash(QString remoteFile, ByteProgressHandler progress = {},
                              std::stop_token stop = {}, std::optional<FTPReadLimit> limit = {});
    // Downloads into a local file, created 0600 or emptied; a link or anything but a regular
    // file at `localFile` is refused before a byte is written. A failed download leaves what
    // was written; a finished one has been flushed to storage.
    QCoro::Task<void> download(QString remoteFile, QString localFile,
                               ByteProgressHandler progress = {}, std::stop_token stop = {},
                               std::optional<FTPReadLimit> limit = {});
    // Uploads a local regular file (no link followed), creating missing remote folders.
    QCoro::Task<void> upload(QString localFile, QString remoteFile,
                             ByteProgressHandler progress = {}, std::stop_token stop = {});

    // Runs `steps` on the connection's thread as one request of the caller: the requests it
    // makes through the job follow one another there, each as the methods above would make
    // it, with no hand-over to the caller's thread and back in between, which under load
    // costs more than a short command on a loopback server. What `steps` throws is thrown
    // here. Transfers that report progress report to `progress`.
    QCoro::Task<void> run(std::function<void(FTPJob&)> steps, std::stop_token stop = {},
                          ByteProgressHandler progress = {});

    // Returns at once. The clean-up (which may say goodbye to the server) is queued behind the
    // job that runs, whose remaining requests still run; every later job ends with
    // `CancellationError`.
    void close();
    // Closes and waits until the clean-up has run.
    QCoro::Task<void> closed();

private:
    friend class FTPJob;
    struct Wire;

    // On the session's thread.
    void runRequest(Wire& wire, const ftp::Request& request, ftp::Transfer& transfer) const;
    void runTransfer(Wire& wire, const ftp::Request& request, ftp::Transfer& transfer) const;
    void runAttempts(Wire& wire, const ftp::Request& request, ftp::Transfer& transfer) const;

    const SyncProfile m_profile;
    const QString m_password;
    const FTPTransportPolicy m_policy;
    const Options m_options;
    // Touched only on the session's thread; released after the thread has ended.
    std::unique_ptr<Wire> m_wire;
    SessionThread m_session;
};

// The connection on its own thread, for the length of one `FTPConnection::run`: each method
// is one request, run at once, blocking, with the failures of the connection's methods of the
// same name. Never kept beyond the steps it was handed to.
class FTPJob {
public:
    ~FTPJob();
    FTPJob(const FTPJob&) = delete;
    FTPJob& operator=(const FTPJob&) = delete;

    QByteArray list(const QString& remoteFolder);
    void quote(const QStringList& commands, bool idempotent);
    QByteArray quoteForReply(const QString& command);
    // `quote`, returning every reply line the request read, as `quoteForReply` does.
    QByteArray quoteForReplies(const QStringList& commands, bool idempotent);
    // `reportsProgress`: the byte count goes to the run's progress handler. With `limit`, a
    // read stops at its first byte past the limit and fails with the limit's failure.
    QString hash(const QString& remoteFile, bool reportsProgress = false,
                 std::optional<FTPReadLimit> limit = {});
    void download(const QString& remoteFile, const QString& localFile, bool reportsProgress = false,
                  std::optional<FTPReadLimit> limit = {});
    // Returns the size of the file sent.
    qint64 upload(const QString& localFile, const QString& remoteFile,
                  bool reportsProgress = false);
    void connect();

    // The requests made from now on stop on `stop` (or the connection's closing) instead of
    // the run's own stop, and, with `deadline`, give up (`CancellationError`) once it has
    // passed: for a clean-up after a stopped step, which must neither be refused by that stop
    // nor hold it up for long.
    void useStop(std::stop_token stop,
                 std::optional<std::chrono::milliseconds> deadline = std::nullopt);
    // Throws `CancellationError` when the requests' stop has been requested, or once the
    // job's progress handler has failed.
    void throwIfStopped() const;

private:
    friend class FTPConnection;
    FTPJob(const FTPConnection& connection, FTPConnection::Wire& wire, ByteProgressRelay& relay,
           std::stop_token closing, std::stop_token stop);

    void perform(const ftp::Request& request, ftp::Transfer& transfer, bool reportsProgress);

    struct StopLink;

    const FTPConnection& m_connection;
    FTPConnection::Wire& m_wire;
    ByteProgressRelay& m_relay;
    std::stop_token m_closing;
    std::unique_ptr<StopLink> m_stop;
    std::optional<std::chrono::steady_clock::time_point> m_giveUpAt;
};

} // namespace vistrel
