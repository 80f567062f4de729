// The I/O thread of an SFTP session: the handshake, then one loop that sends what was queued,
// reads what arrived and completes requests by id until the session ends.
#include "core/Cancellation.h"
#include "transport/sftp/SFTPClient.h"
#include "transport/sftp/SFTPError.h"

#include <cerrno>
#include <limits>
#include <poll.h>

namespace vistrel {

using namespace sftpwire;

namespace {

constexpr std::size_t readChunk = 65536;

[[noreturn]] void malformed(const char* detail) {
    throw SFTPError::malformedPacket(QString::fromLatin1(detail));
}

// The reply types each request may receive besides STATUS.
bool answers(std::uint8_t request, std::uint8_t reply) {
    switch (reply) {
    case type::status:
        return true;
    case type::handle:
        return request == type::open || request == type::opendir;
    case type::data:
        return request == type::read;
    case type::name:
        return request == type::readdir || request == type::realpath;
    case type::attrs:
        return request == type::stat || request == type::lstat || request == type::fstat;
    default:
        return false;
    }
}

void readBody(PacketReader& reader, SFTPClient::Response& response) {
    switch (response.type) {
    case type::status:
        response.status = int(reader.u32());
        // Servers of the first drafts end the packet after the code.
        if (!reader.atEnd())
            response.message = reader.string();
        if (!reader.atEnd())
            reader.string();
        break;
    case type::handle:
    case type::data:
        response.bytes = reader.string();
        break;
    case type::name: {
        const std::uint32_t count = reader.u32();
        for (std::uint32_t i = 0; i < count && reader.ok(); ++i) {
            SFTPEntry entry;
            entry.name = reader.string();
            entry.longName = reader.string();
            entry.attributes = reader.attributes();
            response.entries.push_back(std::move(entry));
        }
        break;
    }
    case type::attrs:
        response.attributes = reader.attributes();
        break;
    default:
        malformed("unknown reply type");
    }
    if (!reader.ok())
        malformed("reply shorter than its contents");
}

} // namespace

void SFTPClient::serve(std::stop_token closing) {
    const std::stop_callback onSessionClose(closing, [this] { close(); });
    auto wakeOnStop = [this] { m_wake.raise(); };
    const std::stop_callback onStop(m_stop.get_token(), wakeOnStop);
    try {
        const HandshakeWait wait(m_wake, m_stop.get_token(),
                                 HandshakeWait::Clock::now() + m_options.handshakeLimit);
        EstablishedChannel established = m_connect(wait);
        m_fingerprint = established.fingerprint;
        runSession(*established.channel, wait);
    } catch (...) {
        failEverything(m_stop.stop_requested() ? std::make_exception_ptr(CancellationError())
                                               : std::current_exception());
    }
}

void SFTPClient::failEverything(std::exception_ptr error) {
    std::deque<Request> queued;
    {
        const std::lock_guard lock(m_lock);
        if (!m_ended)
            m_ended = std::move(error);
        queued.swap(m_queue);
    }
    m_ready.fail(m_ended);
    for (auto& [id, request] : m_outstanding)
        request.completion(nullptr, m_ended);
    m_outstanding.clear();
    for (Request& request : queued)
        request.completion(nullptr, m_ended);
}

void SFTPClient::takeQueued(QByteArray& outgoing) {
    std::deque<Request> queued;
    {
        const std::lock_guard lock(m_lock);
        queued.swap(m_queue);
    }
    for (Request& request : queued) {
        const std::uint32_t id = request.id;
        outgoing.append(request.packet);
        request.packet = QByteArray();
        m_outstanding.emplace(id, std::move(request));
    }
}

bool SFTPClient::handlePacket(const char* data, std::size_t length) {
    PacketReader reader(data, length);
    const std::uint8_t replyType = reader.u8();
    if (!m_versionSeen) {
        if (replyType != type::version)
            malformed("first reply is not VERSION");
        if (reader.u32() != protocolVersion)
            malformed("protocol version other than 3");
        std::vector<std::pair<QByteArray, QByteArray>> extensions;
        while (reader.ok() && !reader.atEnd()) {
            QByteArray name = reader.string();
            QByteArray value = reader.string();
            extensions.emplace_back(std::move(name), std::move(value));
        }
        if (!reader.ok())
            malformed("VERSION shorter than its contents");
        const std::lock_guard lock(m_lock);
        m_extensions = std::move(extensions);
        m_versionSeen = true;
        return true;
    }
    const std::uint32_t id = reader.u32();
    const auto found = m_outstanding.find(id);
    if (!reader.ok() || found == m_outstanding.end())
        malformed("reply to no outstanding request");
    Response response;
    response.type = replyType;
    if (!answers(found->second.type, replyType))
        malformed("reply of a type the request cannot receive");
    readBody(reader, response);
    if (replyType == type::data && std::size_t(response.bytes.size()) > found->second.asked)
        malformed("more data than the read asked for");
    Request request = std::move(found->second);
    m_outstanding.erase(found);
    request.completion(&response, nullptr);
    return false;
}

void SFTPClient::runSession(SFTPChannel& channel, const HandshakeWait& handshake) {
    // Every request taken, in the order submitted, as one stream: the channel packs the small
    // ones (a window of READs, a STAT behind a CLOSE) into one SSH packet and one socket write
    // instead of one each, which the server then also reads at once.
    QByteArray outgoing = PacketWriter(type::init).u32(protocolVersion).finish();
    std::size_t sent = 0;
    QByteArray incoming;
    std::size_t consumed = 0;
    const StallClock& clock = *m_options.clock;
    const double idleLimit = std::chrono::duration<double>(m_options.idleLimit).count();
    // Since when an outstanding request has waited with nothing arriving: the last arrival, or
    // the moment the session had requests again after a quiet spell without any.
    double lastArrival = clock.now();
    // Whether the signal may be raised: cleared only then, which saves a read per turn.
    bool wakeRaised = true;

    for (;;) {
        throwIfStopRequested(m_stop.get_token());
        if (wakeRaised)
            m_wake.clear();
        if (m_versionSeen) {
            const bool wasIdle = m_outstanding.empty();
            if (sent > 0) {
                outgoing.remove(0, qsizetype(sent));
                sent = 0;
            }
            takeQueued(outgoing);
            if (wasIdle && !m_outstanding.empty())
                lastArrival = clock.now();
        }

        while (sent < std::size_t(outgoing.size())) {
            const std::size_t taken =
                channel.writeSome(outgoing.constData() + sent, std::size_t(outgoing.size()) - sent);
            if (taken == 0)
                break;
            sent += taken;
        }
        // Emptied without giving the memory back: the next burst is written into it.
        if (sent == std::size_t(outgoing.size()) && sent > 0) {
            outgoing.resize(0);
            sent = 0;
        }

        bool arrived = false;
        for (;;) {
            const auto held = std::size_t(incoming.size());
            incoming.resize(qsizetype(held + readChunk));
            const std::size_t count = channel.readSome(incoming.data() + held, readChunk);
            incoming.resize(qsizetype(held + count));
            if (count == 0)
                break;
            arrived = true;
        }
        if (arrived)
            lastArrival = clock.now();
        bool versionArrived = false;
        while (std::size_t(incoming.size()) - consumed >= 4) {
            const std::uint32_t length = PacketReader(incoming.constData() + consumed, 4).u32();
            if (length > maxPacketLength)
                malformed("packet longer than 1,048,576 bytes");
            if (length < 5)
                malformed("packet too short for its type and id");
            if (std::size_t(incoming.size()) - consumed - 4 < length)
                break;
            versionArrived |= handlePacket(incoming.constData() + consumed + 4, length);
            consumed += 4 + length;
        }
        if (consumed > 0) {
            incoming.remove(0, qsizetype(consumed));
            consumed = 0;
        }
        if (versionArrived) {
            m_ready.complete(m_fingerprint);
            continue;
        }

        if (!m_versionSeen) {
            handshake.check();
        } else if (!m_outstanding.empty() && clock.now() >= lastArrival + idleLimit) {
            throw SFTPError::timedOut();
        }
        const bool unsent = sent < std::size_t(outgoing.size());
        pollfd fds[2] = {{channel.descriptor(), channel.pollEvents(unsent), 0},
                         {m_wake.descriptor(), POLLIN, 0}};
        int ready = 0;
        if (!m_versionSeen) {
            ready = ::poll(fds, 2, 200); // the handshake's limit is checked at each turn
        } else if (m_outstanding.empty()) {
            ready = clock.pollUntil(fds, 2, std::numeric_limits<double>::infinity());
        } else {
            // The sum the check above compares with, so a clock moved by hand to exactly that
            // instant both ends the wait and fails the check.
            ready = clock.pollUntil(fds, 2, lastArrival + idleLimit);
        }
        if (ready < 0 && errno != EINTR)
            throw SystemError(errno, QStringLiteral("poll"));
        wakeRaised = ready < 0 || (fds[1].revents & POLLIN) != 0;
    }
}

} // namespace vistrel
