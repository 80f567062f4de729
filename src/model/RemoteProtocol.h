#pragma once

#include <QString>

#include <array>
#include <optional>

namespace vistrel {

// The kind of destination a profile publishes to.
enum class RemoteProtocol { sftp, ftp, ftpsImplicit, ftpPlain, local };

inline constexpr std::array<RemoteProtocol, 5> allRemoteProtocols{
    RemoteProtocol::sftp, RemoteProtocol::ftp, RemoteProtocol::ftpsImplicit,
    RemoteProtocol::ftpPlain, RemoteProtocol::local};

QString rawValue(RemoteProtocol protocol);
std::optional<RemoteProtocol> remoteProtocolFromRawValue(const QString& raw);
// The French label (a key of the translation tables).
QString displayName(RemoteProtocol protocol);
// The port a stored profile without "port" takes.
int defaultPort(RemoteProtocol protocol);
// `sftp`, `ftp` and `ftpsImplicit`; `ftpPlain` sends everything in the clear.
bool isEncrypted(RemoteProtocol protocol);

// What an analysis does with a file that someone else changed on the destination since the
// last verified transfer.
enum class AutoRemoteConflictPolicy { local, remote, ask };

inline constexpr std::array<AutoRemoteConflictPolicy, 3> allAutoRemoteConflictPolicies{
    AutoRemoteConflictPolicy::local, AutoRemoteConflictPolicy::remote,
    AutoRemoteConflictPolicy::ask};

QString rawValue(AutoRemoteConflictPolicy policy);
std::optional<AutoRemoteConflictPolicy> autoRemoteConflictPolicyFromRawValue(const QString& raw);

} // namespace vistrel
