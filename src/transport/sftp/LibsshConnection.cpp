/*
 * Carries an SFTP byte stream over libssh on a socket opened here, with libssh in non-blocking
 * mode. The constructor connects and finishes the key exchange, after which serverKey() can be
 * read before login() sends the password; openSftp() needs the login done. These setup steps
 * repeat their libssh call while it answers "again", sleeping in waitForSocket() between tries, so
 * the stop and the deadline of the wait apply to them. readSome() and writeSome() do not sleep:
 * their caller polls for what pollEvents() returns.
 */
#include "transport/sftp/LibsshConnection.h"

#include "core/Error.h"
#include "model/DestinationLabel.h"
#include "transport/sftp/SFTPError.h"
#include "transport/sftp/SFTPLog.h"

#include <cerrno>
#include <libssh/libssh.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vistrel {

namespace {

// Frees the resolver's list on each way out of connectSocket(), exceptions included.
struct AddressList {
    addrinfo* first = nullptr;
    ~AddressList() {
        if (first)
            freeaddrinfo(first);
    }
};

// Returns a connected, still non-blocking socket that the caller must close; on a throw it is
// closed here.
int connectOnce(const addrinfo& address, const HandshakeWait& wait) {
    const int descriptor = ::socket(
        address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (descriptor < 0)
        throw SystemError(errno, QStringLiteral("socket"));
    try {
        const int on = 1;
        ::setsockopt(descriptor, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
        // A small request (a STAT behind a large WRITE) must not wait for the acknowledgement
        // of what went before: SFTP is request and answer, never a stream of small writes.
        ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        if (::connect(descriptor, address.ai_addr, address.ai_addrlen) != 0) {
            if (errno != EINPROGRESS)
                throw SystemError(errno, QStringLiteral("connect"));
            // Writability only says that the attempt has ended. SO_ERROR tells how: 0 for
            // connected, otherwise the errno of the failure.
            wait.until(descriptor, POLLOUT);
            int failure = 0;
            socklen_t size = sizeof failure;
            ::getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &failure, &size);
            if (failure != 0)
                throw SystemError(failure, QStringLiteral("connect"));
        }
        return descriptor;
    } catch (...) {
        ::close(descriptor);
        throw;
    }
}

// Each address in turn; the last one's failure when none answers.
int connectSocket(const SSHTarget& target, const HandshakeWait& wait) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    AddressList addresses;
    const QByteArray port = QByteArray::number(target.port);
    const int resolved =
        ::getaddrinfo(target.host.toUtf8().constData(), port.constData(), &hints, &addresses.first);
    if (resolved != 0)
        throw SFTPError::hostNotFound(resolved);
    std::exception_ptr lastFailure;
    for (const addrinfo* address = addresses.first; address; address = address->ai_next) {
        // Only a SystemError moves on to the next address; an exception of another type leaves the
        // loop. All addresses share the one deadline in `wait`.
        try {
            return connectOnce(*address, wait);
        } catch (const SystemError&) {
            lastFailure = std::current_exception();
        }
    }
    // Not null here: a successful getaddrinfo gives at least one address, and each one either
    // returned or stored its failure.
    std::rethrow_exception(lastFailure);
}

} // namespace

LibsshConnection::LibsshConnection(const SSHTarget& target, const HandshakeWait& wait)
    : m_wait(wait)
    , m_endpoint(QStringLiteral("sftp ") + serverEndpoint(target.host, target.port)) {
    // Stored in the member first, so that release() closes the socket on each later failure.
    m_socket = connectSocket(target, wait);
    m_session = ssh_new();
    if (!m_session) {
        release();
        throw SystemError(ENOMEM, QStringLiteral("ssh_new"));
    }
    const QByteArray host = target.host.toUtf8();
    const QByteArray user = target.username.toUtf8();
    const unsigned int port = unsigned(target.port);
    const bool no = false;
    socket_t descriptor = m_socket;
    // Keeps libssh from reading the user's and the system's SSH configuration files, which could
    // override the options set here.
    ssh_options_set(m_session, SSH_OPTIONS_PROCESS_CONFIG, &no);
    ssh_options_set(m_session, SSH_OPTIONS_HOST, host.constData());
    ssh_options_set(m_session, SSH_OPTIONS_PORT, &port);
    ssh_options_set(m_session, SSH_OPTIONS_USER, user.constData());
    // Both known-hosts files read as empty, so entries on this machine play no part; the server's
    // key is handed out by serverKey() instead.
    ssh_options_set(m_session, SSH_OPTIONS_KNOWNHOSTS, "/dev/null");
    ssh_options_set(m_session, SSH_OPTIONS_GLOBAL_KNOWNHOSTS, "/dev/null");
    // libssh takes over the socket already connected, so it does not resolve or connect to the
    // host itself.
    ssh_options_set(m_session, SSH_OPTIONS_FD, &descriptor);
    // Must come before ssh_connect: a blocking call would sleep inside libssh, where neither the
    // stop nor the deadline reaches it.
    ssh_set_blocking(m_session, 0);
    try {
        for (;;) {
            const int result = ssh_connect(m_session);
            if (result == SSH_OK)
                break;
            if (result != SSH_AGAIN)
                fail(result);
            waitForSocket();
        }
    } catch (...) {
        // No destructor runs for an object whose constructor threw.
        release();
        throw;
    }
    qCDebug(sftpLog).noquote() << "connected to" << m_endpoint;
}

LibsshConnection::~LibsshConnection() {
    release();
}

// Serves both the destructor and a constructor that failed halfway, so each member may still be
// unset. The channel goes before the session that it belongs to, and the socket last, since the
// disconnect message still needs it. Resetting the members makes a second call harmless.
void LibsshConnection::release() noexcept {
    // Only a connection past its key exchange was logged as made.
    if (m_session && ssh_is_connected(m_session))
        qCDebug(sftpLog).noquote() << "connection to" << m_endpoint << "closed";
    if (m_channel) {
        ssh_channel_close(m_channel);
        ssh_channel_free(m_channel);
    }
    if (m_session) {
        ssh_disconnect(m_session);
        ssh_free(m_session);
    }
    // libssh leaves a descriptor given with SSH_OPTIONS_FD open: it stays ours to close.
    if (m_socket >= 0)
        ::close(m_socket);
    m_channel = nullptr;
    m_session = nullptr;
    m_socket = -1;
}

// POLLOUT is asked for only while libssh holds unsent data. An idle socket is nearly always
// writable, so asking each time would make the retry loops spin.
void LibsshConnection::waitForSocket() const {
    short events = POLLIN;
    if (ssh_get_poll_flags(m_session) & SSH_WRITE_PENDING)
        events |= POLLOUT;
    m_wait.until(m_socket, events);
}

// Does not return, and the callers' loops rely on that. The check comes first so that a stop or a
// passed deadline is reported as such, not as an SSH error. `code` is used only when libssh
// recorded no error number of its own.
void LibsshConnection::fail(int code) const {
    m_wait.check();
    const int errorCode = ssh_get_error_code(m_session);
    const auto words =
        std::make_exception_ptr(ForeignError(QString::fromUtf8(ssh_get_error(m_session))));
    if (ssh_get_status(m_session) & (SSH_CLOSED | SSH_CLOSED_ERROR))
        throw SFTPError::connectionLost(words);
    throw SFTPError::sshFailure(errorCode != 0 ? errorCode : code, words);
}

// Gives "type blob", the form that hostKeyFingerprint() splits at the space, or nothing when the
// key cannot be read or exported. The blob and the key are libssh's allocations and are released
// on both outcomes of the export.
std::optional<QString> LibsshConnection::serverKey() {
    ssh_key key = nullptr;
    if (ssh_get_server_publickey(m_session, &key) != SSH_OK || !key)
        return std::nullopt;
    char* blob = nullptr;
    const int exported = ssh_pki_export_pubkey_base64(key, &blob);
    std::optional<QString> text;
    if (exported == SSH_OK && blob) {
        const char* type = ssh_key_type_to_char(ssh_key_type(key));
        text = QString::fromUtf8(type ? type : "") + u' ' + QString::fromLatin1(blob);
    }
    ssh_string_free_char(blob);
    ssh_key_free(key);
    return text;
}

void LibsshConnection::login(const QString& password) {
    const QByteArray secret = password.toUtf8();
    for (;;) {
        const int result = ssh_userauth_password(m_session, nullptr, secret.constData());
        if (result == SSH_AUTH_SUCCESS)
            return;
        // A partial success means the server accepted the password but wants a further method.
        // None is offered here, so it counts as a refusal.
        if (result == SSH_AUTH_DENIED || result == SSH_AUTH_PARTIAL)
            throw SFTPError::loginRefused();
        if (result != SSH_AUTH_AGAIN)
            fail(result);
        waitForSocket();
    }
}

void LibsshConnection::openSftp() {
    // Kept in the member at once, so release() frees the channel if a later step throws.
    m_channel = ssh_channel_new(m_session);
    if (!m_channel)
        fail(SSH_ERROR);
    for (;;) {
        const int result = ssh_channel_open_session(m_channel);
        if (result == SSH_OK)
            break;
        if (result != SSH_AGAIN)
            fail(result);
        waitForSocket();
    }
    for (;;) {
        const int result = ssh_channel_request_subsystem(m_channel, "sftp");
        if (result == SSH_OK)
            break;
        if (result != SSH_AGAIN)
            fail(result);
        waitForSocket();
    }
}

short LibsshConnection::pollEvents(bool) const {
    // A full channel window opens with a packet from the server, which POLLIN brings; only
    // what libssh still holds for the socket needs POLLOUT.
    if (ssh_get_poll_flags(m_session) & SSH_WRITE_PENDING)
        return POLLIN | POLLOUT;
    return POLLIN;
}

// Returns 0 when nothing has arrived yet, never for the end of the stream, which throws.
std::size_t LibsshConnection::readSome(char* buffer, std::size_t capacity) {
    // Sends what pollEvents() asked POLLOUT for; the zero timeout keeps it from waiting.
    if (ssh_get_poll_flags(m_session) & SSH_WRITE_PENDING)
        ssh_blocking_flush(m_session, 0);
    const int count = ssh_channel_read_nonblocking(m_channel, buffer, uint32_t(capacity), 0);
    if (count > 0) {
        // The server holds the tail of a long answer until the head is acknowledged
        // (Nagle's rule, which sshd keeps for non-interactive sessions); a delayed
        // acknowledgement would stall that answer for 40 ms. The kernel leaves the
        // quick mode on its own, so it is asked for again after each read.
        const int on = 1;
        ::setsockopt(m_socket, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
        return std::size_t(count);
    }
    // A count of 0 alone is ambiguous, so end of file, a closed channel and a closed session are
    // ruled out first. Those cases and negative counts fall through to the throw.
    if (count == 0 && !ssh_channel_is_eof(m_channel) && !ssh_channel_is_closed(m_channel) &&
        !(ssh_get_status(m_session) & (SSH_CLOSED | SSH_CLOSED_ERROR)))
        return 0;
    throw SFTPError::connectionLost(
        std::make_exception_ptr(ForeignError(QString::fromUtf8(ssh_get_error(m_session)))));
}

// May take less than `length`, even 0 when the channel window is full; the caller has to offer the
// rest again.
std::size_t LibsshConnection::writeSome(const char* data, std::size_t length) {
    const int written = ssh_channel_write(m_channel, data, uint32_t(length));
    if (written < 0)
        throw SFTPError::connectionLost(
            std::make_exception_ptr(ForeignError(QString::fromUtf8(ssh_get_error(m_session)))));
    return std::size_t(written);
}

} // namespace vistrel
