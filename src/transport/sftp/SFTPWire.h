#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The encoding of SFTP version 3 (draft-ietf-secsh-filexfer-02): a packet is a 32-bit
// length, a type byte and, for everything but INIT and VERSION, a 32-bit request id.
namespace vistrel::sftpwire {

inline constexpr std::uint32_t protocolVersion = 3;
// The largest packet either side may send; anything longer ends the session as malformed.
inline constexpr std::uint32_t maxPacketLength = 1048576;

namespace type {
inline constexpr std::uint8_t init = 1;
inline constexpr std::uint8_t version = 2;
inline constexpr std::uint8_t open = 3;
inline constexpr std::uint8_t close = 4;
inline constexpr std::uint8_t read = 5;
inline constexpr std::uint8_t write = 6;
inline constexpr std::uint8_t lstat = 7;
inline constexpr std::uint8_t fstat = 8;
inline constexpr std::uint8_t opendir = 11;
inline constexpr std::uint8_t readdir = 12;
inline constexpr std::uint8_t remove = 13;
inline constexpr std::uint8_t mkdir = 14;
inline constexpr std::uint8_t rmdir = 15;
inline constexpr std::uint8_t realpath = 16;
inline constexpr std::uint8_t stat = 17;
inline constexpr std::uint8_t rename = 18;
inline constexpr std::uint8_t status = 101;
inline constexpr std::uint8_t handle = 102;
inline constexpr std::uint8_t data = 103;
inline constexpr std::uint8_t name = 104;
inline constexpr std::uint8_t attrs = 105;
inline constexpr std::uint8_t extended = 200;
} // namespace type

namespace openFlag {
inline constexpr std::uint32_t read = 0x01;
inline constexpr std::uint32_t write = 0x02;
inline constexpr std::uint32_t append = 0x04;
inline constexpr std::uint32_t create = 0x08;
inline constexpr std::uint32_t truncate = 0x10;
inline constexpr std::uint32_t exclusive = 0x20;
} // namespace openFlag

namespace attrFlag {
inline constexpr std::uint32_t size = 0x01;
inline constexpr std::uint32_t uidGid = 0x02;
inline constexpr std::uint32_t permissions = 0x04;
inline constexpr std::uint32_t accessModificationTime = 0x08;
inline constexpr std::uint32_t extended = 0x80000000;
} // namespace attrFlag

// What a server tells of an item; every part is optional on the wire.
struct Attributes {
    // A size beyond the signed 64-bit range reads as its largest value.
    std::optional<std::int64_t> size;
    std::optional<std::uint32_t> uid;
    std::optional<std::uint32_t> gid;
    std::optional<std::uint32_t> permissions;
    std::optional<std::uint32_t> accessTime;
    std::optional<std::uint32_t> modificationTime;
    std::vector<std::pair<QByteArray, QByteArray>> extended;
};

// The bytes a packet is made of, length prefix included once `finish` is called.
class PacketWriter {
public:
    explicit PacketWriter(std::uint8_t type);
    PacketWriter& u8(std::uint8_t value);
    PacketWriter& u32(std::uint32_t value);
    PacketWriter& u64(std::uint64_t value);
    PacketWriter& string(const QByteArray& bytes);
    PacketWriter& string(const char* bytes, std::size_t length);
    // The empty attribute set: flags 0.
    PacketWriter& emptyAttributes() { return u32(0); }
    QByteArray finish();

private:
    QByteArray m_bytes;
};

// Reads a packet body (type byte onward); any read past its end fails the whole packet.
class PacketReader {
public:
    explicit PacketReader(const QByteArray& body)
        : m_data(body.constData())
        , m_size(std::size_t(body.size())) {}
    PacketReader(const char* data, std::size_t size)
        : m_data(data)
        , m_size(size) {}

    bool ok() const { return m_ok; }
    bool atEnd() const { return m_position == m_size; }
    std::uint8_t u8();
    std::uint32_t u32();
    std::uint64_t u64();
    QByteArray string();
    Attributes attributes();

private:
    bool take(std::size_t count);

    const char* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
    bool m_ok = true;
};

} // namespace vistrel::sftpwire
