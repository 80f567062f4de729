#pragma once

#include "transport/sftp/RemoteFile.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>

// The window loops that move one file's bytes through an open remote file with several
// requests on the wire at once. They block: run them on a worker thread, never the main one.
namespace vistrel::sftpstream {

inline constexpr std::size_t uploadBlock = 32000;
inline constexpr std::uint32_t downloadBlock = 32768;
inline constexpr int window = 16;

// Writes the file at `localDescriptor` (read from its position to its end) in blocks of
// 32,000 bytes, at most max(1, window) writes outstanding. `progress` receives the total of
// finished writes after each. `allSent`, when given, is called once the last block is on its
// way and before its answer is awaited, so that the caller can send its next request on the
// file (the close) behind it. At a failure or a stop, waits for the writes in flight, then
// throws. Returns the bytes written.
std::int64_t streamUpload(int localDescriptor, RemoteFile& file, int window,
                          const std::function<void(std::int64_t)>& progress,
                          std::stop_token stop = {}, const std::function<void()>& allSent = {});

// Reads the file in blocks of `chunk` bytes, max(1, window) reads outstanding, and hands the
// bytes to `consumer` strictly in file order. With `expectedSize`, reads past it are started
// only to confirm the end, until data shows the file grew; and no more than the expected size
// plus one window is ever asked for, since a device or a growing file may never end: past
// that the read fails with RemoteMutationError::cannotVerify(`path`). Returns the bytes
// delivered.
std::int64_t streamDownload(RemoteFile& file, std::optional<std::int64_t> expectedSize, int window,
                            std::uint32_t chunk,
                            const std::function<void(const QByteArray&)>& consumer,
                            const QString& path, std::stop_token stop = {});

// The SHA-256 of the remote file (64 lower-case hexadecimal digits), read as above in blocks
// of 32,768 bytes.
QString remoteFileSHA256Hex(RemoteFile& file, std::optional<std::int64_t> expectedSize, int window,
                            const QString& path, std::stop_token stop = {});

} // namespace vistrel::sftpstream
