/*
 * Builds and parses SFTP packets, with integers in big-endian order. The writer appends fields
 * behind a reserved length prefix, which is filled in last. The reader walks a borrowed buffer and
 * checks bounds before each access; its first failure is sticky, so a caller can read a whole
 * sequence of fields and test `ok()` once at the end.
 */
#include "transport/sftp/SFTPWire.h"

#include <cstring>
#include <limits>

namespace vistrel::sftpwire {

PacketWriter::PacketWriter(std::uint8_t type) {
    m_bytes.reserve(64);
    // Room for the length, unknown until `finish`.
    m_bytes.append(4, '\0');
    u8(type);
}

PacketWriter& PacketWriter::u8(std::uint8_t value) {
    m_bytes.append(char(value));
    return *this;
}

PacketWriter& PacketWriter::u32(std::uint32_t value) {
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    m_bytes.append(bytes, 4);
    return *this;
}

PacketWriter& PacketWriter::u64(std::uint64_t value) {
    u32(std::uint32_t(value >> 32));
    return u32(std::uint32_t(value));
}

PacketWriter& PacketWriter::string(const QByteArray& bytes) {
    return string(bytes.constData(), std::size_t(bytes.size()));
}

// The length goes out as 32 bits, so a longer run of bytes would get a truncated prefix.
PacketWriter& PacketWriter::string(const char* bytes, std::size_t length) {
    u32(std::uint32_t(length));
    m_bytes.append(bytes, qsizetype(length));
    return *this;
}

// The prefix doesn't count its own four bytes: type 1 followed by `u32(3)` holds 9 bytes and gets
// length 5. The buffer is moved out, so the writer is spent afterwards.
QByteArray PacketWriter::finish() {
    const auto length = std::uint32_t(m_bytes.size() - 4);
    m_bytes[0] = char(length >> 24);
    m_bytes[1] = char(length >> 16);
    m_bytes[2] = char(length >> 8);
    m_bytes[3] = char(length);
    return std::move(m_bytes);
}

bool PacketReader::take(std::size_t count) {
    // `m_position` never passes `m_size`, so the subtraction can't wrap, whereas adding a huge
    // `count` to the position could.
    if (!m_ok || m_size - m_position < count) {
        m_ok = false;
        return false;
    }
    return true;
}

std::uint8_t PacketReader::u8() {
    if (!take(1))
        return 0;
    return std::uint8_t(m_data[m_position++]);
}

std::uint32_t PacketReader::u32() {
    if (!take(4))
        return 0;
    // Unsigned bytes keep a value such as 0xFF from being sign-extended over the higher ones.
    const auto* bytes = reinterpret_cast<const unsigned char*>(m_data + m_position);
    m_position += 4;
    return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) |
           (std::uint32_t(bytes[2]) << 8) | std::uint32_t(bytes[3]);
}

std::uint64_t PacketReader::u64() {
    // Read in its own statement because the operands of `|` have no fixed evaluation order.
    const std::uint64_t high = u32();
    return (high << 32) | u32();
}

QByteArray PacketReader::string() {
    const std::uint32_t length = u32();
    // After a failed length read this is `take(0)`, which still fails through `m_ok`.
    if (!take(length))
        return {};
    QByteArray bytes(m_data + m_position, qsizetype(length));
    m_position += length;
    return bytes;
}

Attributes PacketReader::attributes() {
    Attributes attributes;
    // The flags say which fields follow, in this fixed order; skipping one that is present would
    // misalign the rest.
    const std::uint32_t flags = u32();
    if (flags & attrFlag::size) {
        const std::uint64_t size = u64();
        constexpr auto largest = std::uint64_t(std::numeric_limits<std::int64_t>::max());
        attributes.size = std::int64_t(size > largest ? largest : size);
    }
    if (flags & attrFlag::uidGid) {
        attributes.uid = u32();
        attributes.gid = u32();
    }
    if (flags & attrFlag::permissions)
        attributes.permissions = u32();
    if (flags & attrFlag::accessModificationTime) {
        attributes.accessTime = u32();
        attributes.modificationTime = u32();
    }
    if (flags & attrFlag::extended) {
        const std::uint32_t count = u32();
        // Checking `m_ok` ends the loop soon after the data runs out, however large the announced
        // count.
        for (std::uint32_t i = 0; i < count && m_ok; ++i) {
            QByteArray name = string();
            QByteArray value = string();
            attributes.extended.emplace_back(std::move(name), std::move(value));
        }
    }
    return attributes;
}

} // namespace vistrel::sftpwire
