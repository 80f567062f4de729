#pragma once

#include "model/SyncProfile.h"

#include <QString>

namespace vistrel {

// How log lines name a server: "host:port", an IPv6 address in brackets.
QString serverEndpoint(const QString& host, qint64 port);

// How log lines name the destination of `profile`: what the connection speaks ("sftp",
// "ftps", "ftps-implicit", "ftp", "local"; not the stored value, which calls explicit FTPS
// "ftp"), then the server's endpoint or the target folder's path for a local target. Never
// the user name or anything else of the credentials.
QString destinationLabel(const SyncProfile& profile);

} // namespace vistrel
