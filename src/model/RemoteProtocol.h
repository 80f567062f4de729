#pragma once

#include "core/ValueNames.h"

#include <QString>

#include <array>
#include <optional>

namespace vistrel {

// The kind of destination a profile publishes to.
enum class RemoteProtocol { sftp, ftp, ftpsImplicit, ftpPlain, local };

inline constexpr auto remoteProtocolNames =
    valueNames<RemoteProtocol>({u"sftp", u"ftp", u"ftpsImplicit", u"ftpPlain", u"local"});
inline constexpr auto allRemoteProtocols = remoteProtocolNames.values();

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

inline constexpr auto autoRemoteConflictPolicyNames =
    valueNames<AutoRemoteConflictPolicy>({u"local", u"remote", u"ask"});
inline constexpr auto allAutoRemoteConflictPolicies = autoRemoteConflictPolicyNames.values();

QString rawValue(AutoRemoteConflictPolicy policy);
std::optional<AutoRemoteConflictPolicy> autoRemoteConflictPolicyFromRawValue(const QString& raw);

} // namespace vistrel
