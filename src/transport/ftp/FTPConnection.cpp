#include "transport/ftp/FTPConnection.h"

#include "core/Cancellation.h"
#include "core/Error.h"
#include "core/Sha256.h"
#include "local/files/LocalDirectory.h"
#include "model/ByteProgressRelay.h"
#include "model/DestinationLabel.h"
#include "model/ErrorChain.h"
#include "model/LocalFileReading.h"
#include "transport/ftp/FTPConnectionError.h"
#include "transport/ftp/FTPLog.h"
#include "transport/ftp/FTPURL.h"
#include "transport/ftp/MLSDListing.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <curl/curl.h>
#include <optional>
#include <sys/select.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace ftp {

struct Request {
    enum class Kind { list, quote, hash, download, upload, connect };

    Kind kind = Kind::connect;
    QString remotePath;
    QStringList commands;
    bool idempotent = false;
    QString localPath;

    // Whether a second attempt can do no harm: nothing is written on either side.
    bool mayBeRepeated() const {
        switch (kind) {
        case Kind::list:
        case Kind::hash:
        case Kind::connect:
            return true;
        case Kind::quote:
            return idempotent;
        case Kind::download:
        case Kind::upload:
            break;
        }
        return false;
    }
};

// What one request hands to libcurl's callbacks and gets back from them. Written on the
// session's thread during the request, read by the caller once the request has returned.
struct Transfer {
    enum class Sink { none, memory, file, hash };

    std::stop_token stop;
    std::array<char, CURL_ERROR_SIZE> errorBuffer{};
    Sink sink = Sink::none;
    // The local file a download writes or an upload reads.
    int descriptor = -1;
    curl_off_t uploadSize = 0;
    bool uploads = false;
    ByteProgressRelay* progress = nullptr;
    // What a download or a digest may read at most.
    std::optional<FTPReadLimit> limit;
    // When a listing gives up, whatever still arrives, and the folder it names then or once
    // past its size limit.
    std::optional<std::chrono::steady_clock::time_point> listingDeadline;
    QString listedFolder;
    // When a clean-up request gives up.
    std::optional<std::chrono::steady_clock::time_point> giveUpAt;
    qint64 received = 0;
    QByteArray data;
    // The control connection's reply lines, kept only for a quote that asks for them.
    std::optional<QByteArray> replies;
    std::optional<Sha256> hasher;
    // A failure inside a callback; it outranks libcurl's code for the abort it caused.
    std::exception_ptr failure;

    void resetForRetry() {
        data.clear();
        received = 0;
        if (replies)
            replies->clear();
        if (sink == Sink::hash)
            hasher.emplace();
        failure = nullptr;
        errorBuffer[0] = '\0';
    }

    // libcurl repeats a count while nothing moves; the relay drops every count that did not grow.
    int reportProgress(curl_off_t downloaded, curl_off_t uploaded) {
        if (stop.stop_requested())
            return 1;
        // libcurl reads listings as text and turns each CR LF into LF before the write
        // callback sees them; the limit is on what the server sent, which only this count
        // gives (it is offered once more when the transfer ends).
        if (sink == Sink::memory && downloaded > mlsdListingSizeLimit) {
            failure = std::make_exception_ptr(RemoteListingError::tooLarge(listedFolder));
            return 1;
        }
        // libcurl calls this at every turn of `drive`, also while nothing arrives.
        if (listingDeadline || giveUpAt) {
            const auto now = std::chrono::steady_clock::now();
            if (listingDeadline && now > *listingDeadline) {
                failure = std::make_exception_ptr(RemoteListingError::timedOut(listedFolder));
                return 1;
            }
            if (giveUpAt && now > *giveUpAt) {
                failure = std::make_exception_ptr(CancellationError());
                return 1;
            }
        }
        if (progress) {
            if (progress->handlerFailed())
                return 1;
            progress->offer(qint64(uploads ? uploaded : downloaded));
        }
        return 0;
    }

    size_t receive(const char* bytes, size_t length) {
        if (stop.stop_requested())
            return 0;
        if (limit && sink != Sink::memory) {
            if (received + qint64(length) > limit->bytes) {
                failure = limit->beyond;
                return 0;
            }
            received += qint64(length);
        }
        switch (sink) {
        case Sink::memory:
            if (qint64(data.size()) + qint64(length) > mlsdListingSizeLimit) {
                failure = std::make_exception_ptr(RemoteListingError::tooLarge(listedFolder));
                return 0;
            }
            data.append(bytes, qsizetype(length));
            return length;
        case Sink::file:
            try {
                writeAll(descriptor, QByteArray::fromRawData(bytes, qsizetype(length)));
            } catch (...) {
                failure = std::current_exception();
                return 0;
            }
            return length;
        case Sink::hash:
            hasher->update(bytes, length);
            return length;
        case Sink::none:
            break;
        }
        return length;
    }

    size_t supply(char* buffer, size_t length) {
        if (stop.stop_requested())
            return CURL_READFUNC_ABORT;
        for (;;) {
            const ssize_t count = ::read(descriptor, buffer, length);
            if (count >= 0)
                return size_t(count);
            if (errno != EINTR)
                break;
        }
        failure = std::make_exception_ptr(SystemError(errno > 0 ? errno : EIO));
        return CURL_READFUNC_ABORT;
    }
};

} // namespace ftp

struct FTPConnection::Wire {
    CURL* handle = nullptr;
    // Drives `handle` and keeps the control connection between requests (see `drive`).
    CURLM* multi = nullptr;
    bool hasLoggedIn = false;
    bool isClosed = false;

    // The goodbye (QUIT) waits for the server's reply: never for long, and never on the main
    // thread, since this runs on the session's. libcurl says it through the multi handle's
    // own closing handle, which takes the timeouts of the handle added last.
    void close() {
        isClosed = true;
        if (handle) {
            curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, 2L);
            curl_easy_setopt(handle, CURLOPT_TIMEOUT, 2L);
            if (multi && curl_multi_add_handle(multi, handle) == CURLM_OK)
                curl_multi_remove_handle(multi, handle);
        }
        if (multi)
            curl_multi_cleanup(std::exchange(multi, nullptr));
        if (handle)
            curl_easy_cleanup(std::exchange(handle, nullptr));
    }
};

namespace {

using ftp::Request;
using ftp::Transfer;

// Replies and results that mean the control connection was dropped under a request that was
// otherwise fine: a fresh connection may well succeed.
constexpr long serviceNotAvailableReply = 421;
constexpr std::array retryableCurlCodes = {CURLE_WEIRD_SERVER_REPLY, CURLE_GOT_NOTHING,
                                           CURLE_SEND_ERROR, CURLE_RECV_ERROR};

constexpr long connectTimeoutSeconds = 15;
constexpr long serverResponseTimeoutSeconds = 60;
// Less than a byte a second for a minute: the transfer is dead.
constexpr long lowSpeedLimitBytes = 1;
constexpr long lowSpeedTimeSeconds = 60;
constexpr long keepAliveSeconds = 60;

bool curlIsReady() {
    static const bool ready = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK;
    return ready;
}

int progressCallback(void* context, curl_off_t, curl_off_t downloaded, curl_off_t,
                     curl_off_t uploaded) {
    if (!context)
        return 1;
    return static_cast<Transfer*>(context)->reportProgress(downloaded, uploaded);
}

size_t writeCallback(char* bytes, size_t size, size_t count, void* context) {
    const size_t length = size * count;
    if (!bytes || !context || length == 0)
        return 0;
    return static_cast<Transfer*>(context)->receive(bytes, length);
}

// libcurl hands every reply line of the control connection to the header callback.
size_t replyCallback(char* bytes, size_t size, size_t count, void* context) {
    const size_t length = size * count;
    if (!bytes || !context)
        return 0;
    auto* transfer = static_cast<Transfer*>(context);
    if (transfer->replies)
        transfer->replies->append(bytes, qsizetype(length));
    return length;
}

size_t readCallback(char* buffer, size_t size, size_t count, void* context) {
    if (!buffer || !context)
        return CURL_READFUNC_ABORT;
    return static_cast<Transfer*>(context)->supply(buffer, size * count);
}

// A refused option ends the attempt with its code: libcurl refused something every request
// needs.
void check(CURLcode code) {
    if (code != CURLE_OK)
        throw FTPConnectionError::commandFailed(int(code), {});
}

void setLong(CURL* handle, CURLoption option, long value) {
    check(curl_easy_setopt(handle, option, value));
}

void setOffset(CURL* handle, CURLoption option, curl_off_t value) {
    check(curl_easy_setopt(handle, option, value));
}

// libcurl copies the texts it is given.
void setText(CURL* handle, CURLoption option, const QString& value) {
    check(curl_easy_setopt(handle, option, value.toUtf8().constData()));
}

template <class T>
void setPointer(CURL* handle, CURLoption option, T* value) {
    check(curl_easy_setopt(handle, option, value));
}

// A command list that frees itself.
class CommandList {
public:
    explicit CommandList(const QStringList& commands) {
        for (const QString& command : commands) {
            curl_slist* extended = curl_slist_append(m_list, command.toUtf8().constData());
            if (!extended)
                throw FTPConnectionError::commandFailed(int(CURLE_OUT_OF_MEMORY), {});
            m_list = extended;
        }
    }
    ~CommandList() { curl_slist_free_all(m_list); }
    CommandList(const CommandList&) = delete;
    CommandList& operator=(const CommandList&) = delete;

    curl_slist* list() const { return m_list; }

private:
    curl_slist* m_list = nullptr;
};

// Resets the handle however the attempt ends, so nothing of one request leaks into the next.
class ResetOnExit {
public:
    explicit ResetOnExit(CURL* handle)
        : m_handle(handle) {}
    ~ResetOnExit() { curl_easy_reset(m_handle); }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    CURL* m_handle;
};

struct Attempt {
    CURLcode code = CURLE_OK;
    long reply = 0;
    QString message;
    // OpenSSL's verification result of the server's certificate, for a refused one.
    long certificateVerifyResult = 0;
};

// The longest wait between two turns of libcurl's state machine (see `drive`).
constexpr long longestWaitMilliseconds = 10;
// The wait when libcurl names no socket to wait for but has work left.
constexpr long idleWaitMilliseconds = 1;

// Runs one request to its end, as curl_easy_perform would, through a multi handle kept for
// the connection's life (which keeps the control connection and the TLS session between
// requests), but never waits long on the sockets libcurl names. libcurl 7.88 does not always
// name the socket its next step needs: after an EPSV or PASV reply it names none and opens
// the data connection only on its next turn (curl_easy_perform then sleeps a second, so each
// listing and transfer cost one), and while a data connection's TLS handshake is pending it
// waits on that connection alone, not on the control connection whose reply (150 to STOR or
// RETR) must come first, until its 200 ms connect timer fires. A turn every few milliseconds
// costs little beside either.
CURLcode drive(CURLM* multi, CURL* handle) {
    if (curl_multi_add_handle(multi, handle) != CURLM_OK)
        return CURLE_FAILED_INIT;
    std::optional<CURLcode> result;
    int idleTurns = 0;
    while (!result) {
        int running = 0;
        const CURLMcode performed = curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left))
            if (message->msg == CURLMSG_DONE && message->easy_handle == handle)
                result = message->data.result;
        if (result)
            break;
        if (performed != CURLM_OK || running == 0) {
            result = performed == CURLM_OUT_OF_MEMORY ? CURLE_OUT_OF_MEMORY : CURLE_FAILED_INIT;
            break;
        }
        long wait = -1;
        curl_multi_timeout(multi, &wait);
        if (wait < 0 || wait > longestWaitMilliseconds)
            wait = longestWaitMilliseconds;
        // A descriptor past FD_SETSIZE is left out too: the wait is then only shorter.
        fd_set reading;
        fd_set writing;
        fd_set failing;
        FD_ZERO(&reading);
        FD_ZERO(&writing);
        FD_ZERO(&failing);
        int highest = -1;
        curl_multi_fdset(multi, &reading, &writing, &failing, &highest);
        // The first turn without a socket is taken at once: it opens the data connection.
        if (highest < 0)
            wait = std::min(wait, idleTurns++ == 0 ? 0L : idleWaitMilliseconds);
        else
            idleTurns = 0;
        if (curl_multi_poll(multi, nullptr, 0, int(wait), nullptr) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
    }
    curl_multi_remove_handle(multi, handle);
    return *result;
}

struct Login {
    const SyncProfile& profile;
    const QString& password;
    const FTPTransportPolicy& policy;
    const FTPConnection::Options& options;
};

Attempt runAttempt(CURLM* multi, CURL* handle, const Request& request, Transfer& transfer,
                   const Login& login, bool freshConnection) {
    const ResetOnExit reset(handle);

    QString url;
    switch (request.kind) {
    case Request::Kind::list:
        url = ftpURL(login.profile, request.remotePath, true);
        break;
    case Request::Kind::quote:
    case Request::Kind::connect:
        url = ftpURL(login.profile, login.profile.normalizedRemoteRoot(), true);
        break;
    case Request::Kind::hash:
    case Request::Kind::download:
    case Request::Kind::upload:
        url = ftpURL(login.profile, request.remotePath, false);
        break;
    }

    setText(handle, CURLOPT_URL, url);
    setText(handle, CURLOPT_PROTOCOLS_STR, login.policy.allowedProtocols);
    setLong(handle, CURLOPT_USE_SSL, login.policy.requiresTLS ? CURLUSESSL_ALL : CURLUSESSL_NONE);
    // Never turned off: a server that cannot prove its name gets no password.
    setLong(handle, CURLOPT_SSL_VERIFYPEER, 1);
    setLong(handle, CURLOPT_SSL_VERIFYHOST, 2);
    if (login.options.extraCAFile)
        setText(handle, CURLOPT_CAINFO, *login.options.extraCAFile);
    // TLS 1.2 exactly. With 1.3, libcurl resumes a data connection's TLS session with a ticket
    // the server issued on an earlier data connection, not on the control connection, and
    // servers that require the control connection's session (ProFTPD's and vsftpd's default)
    // refuse the second transfer on a kept connection.
    if (login.policy.requiresTLS)
        setLong(handle, CURLOPT_SSLVERSION,
                long(CURL_SSLVERSION_TLSv1_2) | long(CURL_SSLVERSION_MAX_TLSv1_2));
    setText(handle, CURLOPT_USERNAME, login.profile.username);
    setText(handle, CURLOPT_PASSWORD, login.password);
    setLong(handle, CURLOPT_DISALLOW_USERNAME_IN_URL, 1);
    setLong(handle, CURLOPT_FTP_FILEMETHOD, CURLFTPMETHOD_NOCWD);
    setLong(handle, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    setLong(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, serverResponseTimeoutSeconds);
    setLong(handle, CURLOPT_LOW_SPEED_LIMIT, lowSpeedLimitBytes);
    setLong(handle, CURLOPT_LOW_SPEED_TIME, lowSpeedTimeSeconds);
    setLong(handle, CURLOPT_NOSIGNAL, 1);
    setLong(handle, CURLOPT_TCP_KEEPALIVE, 1);
    setLong(handle, CURLOPT_TCP_KEEPIDLE, keepAliveSeconds);
    setLong(handle, CURLOPT_TCP_KEEPINTVL, keepAliveSeconds);
    if (freshConnection)
        setLong(handle, CURLOPT_FRESH_CONNECT, 1);
    setPointer(handle, CURLOPT_ERRORBUFFER, transfer.errorBuffer.data());
    setLong(handle, CURLOPT_NOPROGRESS, 0);
    check(curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, progressCallback));
    setPointer(handle, CURLOPT_XFERINFODATA, &transfer);
    check(curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, writeCallback));
    setPointer(handle, CURLOPT_WRITEDATA, &transfer);

    std::optional<CommandList> commands;
    switch (request.kind) {
    case Request::Kind::list:
        transfer.sink = Transfer::Sink::memory;
        setText(handle, CURLOPT_CUSTOMREQUEST, QStringLiteral("MLSD"));
        break;
    case Request::Kind::quote:
        commands.emplace(request.commands);
        if (commands->list())
            setPointer(handle, CURLOPT_QUOTE, commands->list());
        setLong(handle, CURLOPT_NOBODY, 1);
        if (transfer.replies) {
            check(curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, replyCallback));
            setPointer(handle, CURLOPT_HEADERDATA, &transfer);
        }
        break;
    // No SIZE before RETR: over TLS, libcurl 7.88 waits for its reply on the data connection
    // alone, whose handshake the server starts only at RETR, so each read lost a fraction of
    // a second. A short read still fails: the server's closing reply says the transfer ended
    // whole, and what a hash or a download feeds is checked against its digest by the caller.
    case Request::Kind::hash:
        transfer.sink = Transfer::Sink::hash;
        setLong(handle, CURLOPT_IGNORE_CONTENT_LENGTH, 1);
        break;
    case Request::Kind::download:
        transfer.sink = Transfer::Sink::file;
        setLong(handle, CURLOPT_IGNORE_CONTENT_LENGTH, 1);
        break;
    case Request::Kind::upload:
        transfer.uploads = true;
        setLong(handle, CURLOPT_UPLOAD, 1);
        setOffset(handle, CURLOPT_INFILESIZE_LARGE, transfer.uploadSize);
        setLong(handle, CURLOPT_FTP_CREATE_MISSING_DIRS, CURLFTP_CREATE_DIR);
        check(curl_easy_setopt(handle, CURLOPT_READFUNCTION, readCallback));
        setPointer(handle, CURLOPT_READDATA, &transfer);
        break;
    case Request::Kind::connect:
        setLong(handle, CURLOPT_NOBODY, 1);
        break;
    }

    Attempt attempt;
    attempt.code = drive(multi, handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &attempt.reply);
    if (attempt.code != CURLE_OK) {
        attempt.message = QString::fromUtf8(transfer.errorBuffer.data());
        if (attempt.message.isEmpty())
            attempt.message = QString::fromUtf8(curl_easy_strerror(attempt.code));
    }
    // Read before the handle is reset: an untrusted issuer and another host's certificate
    // share the code and need different remedies.
    if (attempt.code == CURLE_PEER_FAILED_VERIFICATION)
        curl_easy_getinfo(handle, CURLINFO_SSL_VERIFYRESULT, &attempt.certificateVerifyResult);
    return attempt;
}

// The stop outranks everything: an abort it caused reads as libcurl's 42 or 23 otherwise.
// Then a failure the callbacks recorded, which caused libcurl's code in turn.
bool judge(const Attempt& attempt, const Transfer& transfer) {
    throwIfStopRequested(transfer.stop);
    if (transfer.failure)
        std::rethrow_exception(transfer.failure);
    return attempt.code == CURLE_OK;
}

bool looksLikeADroppedConnection(const Attempt& attempt) {
    return attempt.reply == serviceNotAvailableReply ||
           std::find(retryableCurlCodes.begin(), retryableCurlCodes.end(), attempt.code) !=
               retryableCurlCodes.end();
}

// A server that does not know MLSD answers it as an unknown command (500, 501 or 502): the
// listing it cannot give is what the user must hear about, not a failed download.
FTPConnectionError failureOf(const Attempt& attempt, const Request& request) {
    constexpr long unknownCommand = 500;
    constexpr long notImplemented = 502;
    if (request.kind == Request::Kind::list && attempt.reply >= unknownCommand &&
        attempt.reply <= notImplemented)
        return FTPConnectionError::unsupportedListing();
    return FTPConnectionError::commandFailed(int(attempt.code), attempt.message, attempt.reply,
                                             attempt.certificateVerifyResult);
}

// What a log line calls the request: its kind and the remote path, never a command's words.
QString requestText(const Request& request) {
    switch (request.kind) {
    case Request::Kind::list:
        return QStringLiteral("listing of ") + request.remotePath;
    case Request::Kind::quote:
        return QStringLiteral("commands");
    case Request::Kind::hash:
        return QStringLiteral("digest of ") + request.remotePath;
    case Request::Kind::download:
        return QStringLiteral("download of ") + request.remotePath;
    case Request::Kind::upload:
        return QStringLiteral("upload to ") + request.remotePath;
    case Request::Kind::connect:
        break;
    }
    return QStringLiteral("login");
}

} // namespace

FTPTransportPolicy FTPTransportPolicy::forProtocol(RemoteProtocol protocol) {
    switch (protocol) {
    case RemoteProtocol::ftp:
        return {QStringLiteral("ftp"), true};
    case RemoteProtocol::ftpsImplicit:
        return {QStringLiteral("ftps"), true};
    case RemoteProtocol::ftpPlain:
        return {QStringLiteral("ftp"), false};
    case RemoteProtocol::sftp:
    case RemoteProtocol::local:
        break;
    }
    throw FTPConnectionError::invalidProtocol();
}

FTPConnection::FTPConnection(SyncProfile profile, QString password, Options options)
    : m_profile(std::move(profile))
    , m_password(std::move(password))
    , m_policy(FTPTransportPolicy::forProtocol(m_profile.connectionProtocol))
    , m_options(std::move(options))
    , m_wire(std::make_unique<Wire>())
    , m_session("vistrel-ftp") {
    validateFTPCredentials(m_profile.username, m_password);
    ftpURL(m_profile, m_profile.normalizedRemoteRoot(), true);
}

FTPConnection::~FTPConnection() {
    close();
    m_session.close();
}

void FTPConnection::close() {
    Wire* wire = m_wire.get();
    m_session.post([wire, destination = destinationLabel(m_profile)](std::stop_token) {
        const bool wasOpen = wire->handle && wire->hasLoggedIn;
        wire->close();
        if (wasOpen)
            qCDebug(ftpLog).noquote() << "connection to" << destination << "closed";
    });
}

QCoro::Task<void> FTPConnection::closed() {
    close();
    auto behindTheCleanUp = [](std::stop_token) {};
    co_await m_session.run(std::move(behindTheCleanUp));
}

QCoro::Task<void> FTPConnection::connect(std::stop_token stop) {
    auto running = run([](FTPJob& job) { job.connect(); }, std::move(stop));
    co_await running;
}

QCoro::Task<QByteArray> FTPConnection::list(QString remoteFolder, std::stop_token stop) {
    QByteArray listing;
    auto running = run([&](FTPJob& job) { listing = job.list(remoteFolder); }, std::move(stop));
    co_await running;
    co_return listing;
}

QCoro::Task<void> FTPConnection::quote(QStringList commands, bool idempotent,
                                       std::stop_token stop) {
    auto running = run([&](FTPJob& job) { job.quote(commands, idempotent); }, std::move(stop));
    co_await running;
}

QCoro::Task<QByteArray> FTPConnection::quoteForReply(QString command, std::stop_token stop) {
    QByteArray replies;
    auto running = run([&](FTPJob& job) { replies = job.quoteForReply(command); }, std::move(stop));
    co_await running;
    co_return replies;
}

QCoro::Task<QString> FTPConnection::hash(QString remoteFile, ByteProgressHandler progress,
                                         std::stop_token stop, std::optional<FTPReadLimit> limit) {
    QString digest;
    auto running = run([&](FTPJob& job) { digest = job.hash(remoteFile, true, limit); },
                       std::move(stop), std::move(progress));
    co_await running;
    co_return digest;
}

QCoro::Task<void> FTPConnection::download(QString remoteFile, QString localFile,
                                          ByteProgressHandler progress, std::stop_token stop,
                                          std::optional<FTPReadLimit> limit) {
    auto running = run([&](FTPJob& job) { job.download(remoteFile, localFile, true, limit); },
                       std::move(stop), std::move(progress));
    co_await running;
}

QCoro::Task<void> FTPConnection::upload(QString localFile, QString remoteFile,
                                        ByteProgressHandler progress, std::stop_token stop) {
    auto running = run([&](FTPJob& job) { job.upload(localFile, remoteFile, true); },
                       std::move(stop), std::move(progress));
    co_await running;
}

QCoro::Task<void> FTPConnection::run(std::function<void(FTPJob&)> steps, std::stop_token stop,
                                     ByteProgressHandler progress) {
    throwIfStopRequested(stop);
    ByteProgressRelay relay(std::move(progress));
    Wire* wire = m_wire.get();
    // The session's own token reports its closing only: the job joins the caller's stop to it,
    // and may trade that stop for another one for a clean-up.
    auto call = [this, wire, &relay, &steps, &stop](std::stop_token closing) {
        FTPJob job(*this, *wire, relay, std::move(closing), stop);
        steps(job);
    };
    std::exception_ptr failure;
    try {
        co_await m_session.run(std::move(call));
    } catch (...) {
        failure = std::current_exception();
    }
    // Every count reaches the caller before the request's outcome does.
    co_await relay.finish();
    if (failure)
        std::rethrow_exception(failure);
}

void FTPConnection::runRequest(Wire& wire, const Request& request, Transfer& transfer) const {
    if (wire.isClosed)
        throw CancellationError();
    throwIfStopRequested(transfer.stop);
    if (!curlIsReady())
        throw FTPConnectionError::commandFailed(int(CURLE_FAILED_INIT), {});
    if (!wire.handle) {
        wire.handle = curl_easy_init();
        if (!wire.handle)
            throw FTPConnectionError::commandFailed(int(CURLE_FAILED_INIT), {});
    }
    if (!wire.multi) {
        wire.multi = curl_multi_init();
        if (!wire.multi)
            throw FTPConnectionError::commandFailed(int(CURLE_FAILED_INIT), {});
    }
    if (request.kind == Request::Kind::download || request.kind == Request::Kind::upload)
        runTransfer(wire, request, transfer);
    else
        runAttempts(wire, request, transfer);
}

void FTPConnection::runTransfer(Wire& wire, const Request& request, Transfer& transfer) const {
    if (request.kind == Request::Kind::download) {
        FileHandle file = openRegularFileForWriting(request.localPath);
        transfer.descriptor = file.descriptor();
        runAttempts(wire, request, transfer);
        syncToStorage(file.descriptor());
        return;
    }
    FileHandle file = openRegularFileForReading(request.localPath);
    struct stat status {};
    if (::fstat(file.descriptor(), &status) != 0)
        throwPosixError("fstat");
    transfer.descriptor = file.descriptor();
    transfer.uploadSize = curl_off_t(status.st_size);
    runAttempts(wire, request, transfer);
}

void FTPConnection::runAttempts(Wire& wire, const Request& request, Transfer& transfer) const {
    const Login login{m_profile, m_password, m_policy, m_options};
    const Attempt first = runAttempt(wire.multi, wire.handle, request, transfer, login, false);
    if (judge(first, transfer)) {
        if (!wire.hasLoggedIn)
            qCDebug(ftpLog).noquote() << "connected to" << destinationLabel(m_profile);
        wire.hasLoggedIn = true;
        return;
    }
    // A first request that fails is a refusal to take as it is: there was no connection yet
    // that could have been dropped.
    if (!wire.hasLoggedIn || !request.mayBeRepeated() || !looksLikeADroppedConnection(first)) {
        const FTPConnectionError failure = failureOf(first, request);
        qCDebug(ftpLog).noquote() << requestText(request) << "on" << destinationLabel(m_profile)
                                  << "failed:" << errorChainText(failure);
        throw failure;
    }

    qCInfo(ftpLog).noquote() << requestText(request) << "on" << destinationLabel(m_profile)
                             << "tried again on a fresh connection after:"
                             << errorChainText(failureOf(first, request));
    transfer.resetForRetry();
    const Attempt second = runAttempt(wire.multi, wire.handle, request, transfer, login, true);
    if (!judge(second, transfer)) {
        const FTPConnectionError failure = failureOf(second, request);
        qCDebug(ftpLog).noquote() << requestText(request) << "on" << destinationLabel(m_profile)
                                  << "failed again:" << errorChainText(failure);
        throw failure;
    }
    qCDebug(ftpLog).noquote() << "connected again to" << destinationLabel(m_profile);
    wire.hasLoggedIn = true;
}

struct FTPJob::StopLink {
    struct Forward {
        std::stop_source* source;
        void operator()() const { source->request_stop(); }
    };

    StopLink(const std::stop_token& closing, const std::stop_token& stop)
        : onClosing(closing, Forward{&source})
        , onStop(stop, Forward{&source}) {}

    std::stop_source source;
    std::stop_callback<Forward> onClosing;
    std::stop_callback<Forward> onStop;
};

FTPJob::FTPJob(const FTPConnection& connection, FTPConnection::Wire& wire, ByteProgressRelay& relay,
               std::stop_token closing, std::stop_token stop)
    : m_connection(connection)
    , m_wire(wire)
    , m_relay(relay)
    , m_closing(std::move(closing))
    , m_stop(std::make_unique<StopLink>(m_closing, stop)) {}

FTPJob::~FTPJob() = default;

void FTPJob::useStop(std::stop_token stop, std::optional<std::chrono::milliseconds> deadline) {
    m_stop.reset();
    m_stop = std::make_unique<StopLink>(m_closing, stop);
    m_giveUpAt.reset();
    if (deadline)
        m_giveUpAt = std::chrono::steady_clock::now() + *deadline;
}

void FTPJob::throwIfStopped() const {
    throwIfStopRequested(m_stop->source.get_token());
    // The caller's progress handler refused to go on: its error reaches the caller once the
    // job has ended (`run` awaits the relay), and nothing more is done meanwhile.
    if (m_relay.handlerFailed())
        throw CancellationError();
}

void FTPJob::perform(const Request& request, Transfer& transfer, bool reportsProgress) {
    transfer.stop = m_stop->source.get_token();
    transfer.giveUpAt = m_giveUpAt;
    if (reportsProgress)
        transfer.progress = &m_relay;
    m_connection.runRequest(m_wire, request, transfer);
}

void FTPJob::connect() {
    Transfer transfer;
    perform(Request{.kind = Request::Kind::connect}, transfer, false);
}

QByteArray FTPJob::list(const QString& remoteFolder) {
    Transfer transfer;
    // One deadline for the listing, a second attempt on a fresh connection included.
    transfer.listingDeadline =
        std::chrono::steady_clock::now() + m_connection.m_options.listingDeadline;
    transfer.listedFolder = remoteFolder;
    try {
        perform(Request{.kind = Request::Kind::list, .remotePath = remoteFolder}, transfer, false);
    } catch (const FTPConnectionError& refused) {
        if (refused.errorCase() != FTPConnectionError::Case::unsupportedListing)
            throw;
        throw refused.inFolder(remoteFolder);
    }
    return std::move(transfer.data);
}

void FTPJob::quote(const QStringList& commands, bool idempotent) {
    Transfer transfer;
    perform(Request{.kind = Request::Kind::quote, .commands = commands, .idempotent = idempotent},
            transfer, false);
}

QByteArray FTPJob::quoteForReply(const QString& command) {
    return quoteForReplies({QStringLiteral("*") + command}, true);
}

QByteArray FTPJob::quoteForReplies(const QStringList& commands, bool idempotent) {
    Transfer transfer;
    transfer.replies.emplace();
    perform(Request{.kind = Request::Kind::quote, .commands = commands, .idempotent = idempotent},
            transfer, false);
    return std::move(*transfer.replies);
}

QString FTPJob::hash(const QString& remoteFile, bool reportsProgress,
                     std::optional<FTPReadLimit> limit) {
    Transfer transfer;
    transfer.hasher.emplace();
    transfer.limit = std::move(limit);
    perform(Request{.kind = Request::Kind::hash, .remotePath = remoteFile}, transfer,
            reportsProgress);
    return transfer.hasher->finishHex();
}

void FTPJob::download(const QString& remoteFile, const QString& localFile, bool reportsProgress,
                      std::optional<FTPReadLimit> limit) {
    Transfer transfer;
    transfer.limit = std::move(limit);
    perform(
        Request{.kind = Request::Kind::download, .remotePath = remoteFile, .localPath = localFile},
        transfer, reportsProgress);
}

qint64 FTPJob::upload(const QString& localFile, const QString& remoteFile, bool reportsProgress) {
    Transfer transfer;
    perform(
        Request{.kind = Request::Kind::upload, .remotePath = remoteFile, .localPath = localFile},
        transfer, reportsProgress);
    return qint64(transfer.uploadSize);
}

} // namespace vistrel
