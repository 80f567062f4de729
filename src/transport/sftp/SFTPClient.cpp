/*
 * Encodes SFTP requests and turns their replies into typed results. A public operation builds its
 * packet with an empty id and picks a converter for the reply; `request` ties both to an
 * SFTPReply, and `submit` numbers the packet and queues it for the I/O thread. The caller gets the
 * reply object at once, and it is completed or failed later through the request's completion. The
 * queue, the id counter, the end of the session and the announced extensions are shared between
 * threads and are touched here only under m_lock.
 */
#include "transport/sftp/SFTPClient.h"

#include "transport/common/TransportCodes.h"
#include "transport/sftp/SFTPError.h"

namespace vistrel {

using namespace sftpwire;

namespace {

// The id must be the first field: `submit` overwrites these four zero bytes at a fixed position.
PacketWriter packet(std::uint8_t type) {
    PacketWriter writer(type);
    writer.u32(0);
    return writer;
}

QByteArray pathPacket(std::uint8_t type, const QString& path) {
    return packet(type).string(path.toUtf8()).finish();
}

// For requests whose body is a single string; it carries a handle or, for STAT and LSTAT, a path's
// bytes.
QByteArray argumentPacket(std::uint8_t type, const QByteArray& handle) {
    return packet(type).string(handle).finish();
}

// A reply that is not the one the request waits for: the server's refusal, or, for an OK
// where an answer was due, a broken protocol.
[[noreturn]] void throwUnexpected(const SFTPClient::Response& response, std::uint8_t type,
                                  const QString& path) {
    if (response.type == sftpwire::type::status && response.status != 0)
        throw SFTPError::status(response.status, QString::fromUtf8(response.message), type, path);
    throw SFTPError::malformedPacket(QStringLiteral("no answer to request %1").arg(type));
}

// Asked before the type checks by READ and READDIR, for which this status is a normal result and
// not a refusal.
bool isEndOfFile(const SFTPClient::Response& response) {
    return response.type == type::status && response.status == sftpStatus::endOfFile;
}

// The monostate gives `request` a value to pass to `complete`, so replies without a result take
// the same path as the others.
auto expectOk = [](const SFTPClient::Response& response, std::uint8_t type, const QString& path) {
    if (response.type != type::status || response.status != 0)
        throwUnexpected(response, type, path);
    return std::monostate();
};

auto expectHandle = [](const SFTPClient::Response& response, std::uint8_t type,
                       const QString& path) {
    if (response.type != type::handle)
        throwUnexpected(response, type, path);
    return response.bytes;
};

auto expectAttributes = [](const SFTPClient::Response& response, std::uint8_t type,
                           const QString& path) {
    if (response.type != type::attrs)
        throwUnexpected(response, type, path);
    return response.attributes;
};

} // namespace

// m_thread is the last member, so whatever `serve` uses is built before the thread and destroyed
// after it. Requests may be made right away; they queue up while the handshake runs.
SFTPClient::SFTPClient(Connect connect, Options options)
    : m_connect(std::move(connect))
    , m_options(options)
    , m_thread("vistrel-sftp") {
    auto serving = [this](std::stop_token closing) { serve(std::move(closing)); };
    m_thread.post(std::move(serving));
}

// The stop comes first: `serve` runs on m_thread and uses this object, so the session has to be
// told to end before its thread is closed.
SFTPClient::~SFTPClient() {
    close();
    m_thread.close();
}

void SFTPClient::close() {
    // Requested before the wake, so that the loop finds the stop when it looks; the other way
    // round it could go back to waiting.
    m_stop.request_stop();
    m_wake.raise();
}

bool SFTPClient::hasEnded() const {
    const std::lock_guard lock(m_lock);
    // The stop counts as well, so this is true as soon as `close` was called, even before the I/O
    // thread has recorded an end.
    return m_ended != nullptr || m_stop.stop_requested();
}

// Both parts must match exactly: an extension announced with version "2" is not found when "1" is
// asked for.
bool SFTPClient::hasExtension(const QByteArray& name, const QByteArray& version) const {
    const std::lock_guard lock(m_lock);
    for (const auto& [announced, data] : m_extensions) {
        if (announced == name && data == version)
            return true;
    }
    return false;
}

// Either fails the request on the calling thread, when the session has ended, or queues it. The
// check and the queueing share one lock, so no request slips in behind an end recorded in between.
void SFTPClient::submit(Request request) {
    std::unique_lock lock(m_lock);
    if (m_ended) {
        const std::exception_ptr ended = m_ended;
        // The completion runs unlocked: m_lock is not recursive, and a completion that led back
        // into this client would deadlock.
        lock.unlock();
        request.completion(nullptr, ended);
        return;
    }
    // Taken under the lock, so ids follow the order of the queue.
    const std::uint32_t id = m_nextId++;
    request.id = id;
    char* bytes = request.packet.data();
    // Bytes 0 to 3 hold the packet's length and byte 4 its type; the id follows, highest byte
    // first. Id 258 is written as 0, 0, 1, 2.
    bytes[5] = char(id >> 24);
    bytes[6] = char(id >> 16);
    bytes[7] = char(id >> 8);
    bytes[8] = char(id);
    // Only a request that finds the queue empty wakes the loop: one behind it is taken with
    // it, since the loop takes the whole queue after clearing the signal. A pipelined window
    // of requests then costs one wake instead of one each.
    const bool wake = m_queue.empty();
    m_queue.push_back(std::move(request));
    lock.unlock();
    if (wake)
        m_wake.raise();
}

// The completion holds its own copy of `reply`, which shares its outcome with the one returned.
// `convert` runs when the answer is delivered, not here, so it must not refer to the caller's
// locals.
template <class T, class Convert>
SFTPReply<T> SFTPClient::request(std::uint8_t type, QString path, QByteArray bytes, Convert convert,
                                 std::uint32_t asked) {
    SFTPReply<T> reply;
    Request pending{type, path, asked, std::move(bytes), {}};
    pending.completion = [reply, convert, type, path](Response* response,
                                                      std::exception_ptr error) {
        // Comes first because the response is null whenever there is an error.
        if (error) {
            reply.fail(std::move(error));
            return;
        }
        try {
            reply.complete(convert(*response, type, path));
        } catch (...) {
            // What `convert` throws, a refusal by the server for instance, fails this one request
            // and does not reach the code that delivers replies.
            reply.fail(std::current_exception());
        }
    };
    submit(std::move(pending));
    return reply;
}

// For requests that send one path and get a bare status back. MKDIR cannot use it, since its
// packet also carries attributes.
SFTPReply<void> SFTPClient::simple(std::uint8_t type, const QString& path) {
    return request<void>(type, path, pathPacket(type, path), expectOk);
}

SFTPReply<Attributes> SFTPClient::attributes(std::uint8_t type, const QString& path,
                                             const QByteArray& argument) {
    return request<Attributes>(type, path, argumentPacket(type, argument), expectAttributes);
}

SFTPReply<QByteArray> SFTPClient::open(const QString& path, std::uint32_t flags) {
    QByteArray bytes =
        packet(type::open).string(path.toUtf8()).u32(flags).emptyAttributes().finish();
    return request<QByteArray>(type::open, path, std::move(bytes), expectHandle);
}

SFTPReply<void> SFTPClient::closeHandle(const QByteArray& handle) {
    // A handle is all that is known here, so the path is empty and a refusal names none; the same
    // holds for the other requests made on a handle.
    return request<void>(type::close, {}, argumentPacket(type::close, handle), expectOk);
}

SFTPReply<QByteArray> SFTPClient::read(const QByteArray& handle, std::uint64_t offset,
                                       std::uint32_t length) {
    QByteArray bytes = packet(type::read).string(handle).u64(offset).u32(length).finish();
    auto data = [](const Response& response, std::uint8_t type, const QString& path) {
        if (isEndOfFile(response))
            return QByteArray();
        if (response.type != type::data)
            throwUnexpected(response, type, path);
        return response.bytes;
    };
    // `length` is passed on as `asked`, the bound the size of the DATA reply is held to.
    return request<QByteArray>(type::read, {}, std::move(bytes), data, length);
}

SFTPReply<void> SFTPClient::write(const QByteArray& handle, std::uint64_t offset, const char* data,
                                  std::size_t length) {
    // The whole of `data` goes into one packet; nothing here splits it, so the caller chooses the
    // size of each piece.
    QByteArray bytes = packet(type::write).string(handle).u64(offset).string(data, length).finish();
    return request<void>(type::write, {}, std::move(bytes), expectOk);
}

SFTPReply<Attributes> SFTPClient::stat(const QString& path) {
    return attributes(type::stat, path, path.toUtf8());
}

SFTPReply<Attributes> SFTPClient::lstat(const QString& path) {
    return attributes(type::lstat, path, path.toUtf8());
}

SFTPReply<Attributes> SFTPClient::fstat(const QByteArray& handle) {
    return attributes(type::fstat, {}, handle);
}

SFTPReply<QByteArray> SFTPClient::openDirectory(const QString& path) {
    return request<QByteArray>(type::opendir, path, pathPacket(type::opendir, path), expectHandle);
}

SFTPReply<std::vector<SFTPEntry>> SFTPClient::readDirectory(const QByteArray& handle) {
    auto entries = [](const Response& response, std::uint8_t type, const QString& path) {
        // The end becomes an empty batch, which is what ends the loop of a listing.
        if (isEndOfFile(response))
            return std::vector<SFTPEntry>();
        if (response.type != type::name)
            throwUnexpected(response, type, path);
        return response.entries;
    };
    return request<std::vector<SFTPEntry>>(type::readdir, {}, argumentPacket(type::readdir, handle),
                                           entries);
}

SFTPReply<void> SFTPClient::remove(const QString& path) {
    return simple(type::remove, path);
}

SFTPReply<void> SFTPClient::makeDirectory(const QString& path) {
    QByteArray bytes = packet(type::mkdir).string(path.toUtf8()).emptyAttributes().finish();
    return request<void>(type::mkdir, path, std::move(bytes), expectOk);
}

SFTPReply<void> SFTPClient::removeDirectory(const QString& path) {
    return simple(type::rmdir, path);
}

SFTPReply<QString> SFTPClient::realPath(const QString& path) {
    auto resolved = [](const Response& response, std::uint8_t type, const QString& path) {
        if (response.type != type::name)
            throwUnexpected(response, type, path);
        // Guards front(), which is undefined on an empty vector. Only the first name is used.
        if (response.entries.empty())
            throw SFTPError::malformedPacket(QStringLiteral("no name in REALPATH's answer"));
        return QString::fromUtf8(response.entries.front().name);
    };
    return request<QString>(type::realpath, path, pathPacket(type::realpath, path), resolved);
}

SFTPReply<void> SFTPClient::rename(const QString& from, const QString& to) {
    QByteArray bytes = packet(type::rename).string(from.toUtf8()).string(to.toUtf8()).finish();
    // A refusal names `from`, even when the target is the cause.
    return request<void>(type::rename, from, std::move(bytes), expectOk);
}

// Sent without asking hasExtension, so that check is up to the caller. The extension's name is the
// first string of the packet, ahead of its two paths.
SFTPReply<void> SFTPClient::posixRename(const QString& from, const QString& to) {
    QByteArray bytes = packet(type::extended)
                           .string(QByteArrayLiteral("posix-rename@openssh.com"))
                           .string(from.toUtf8())
                           .string(to.toUtf8())
                           .finish();
    return request<void>(type::extended, from, std::move(bytes), expectOk);
}

} // namespace vistrel
