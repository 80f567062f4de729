#pragma once

#include "model/SyncProfile.h"

#include <QString>
#include <QStringView>

namespace vistrel {

// The URL libcurl is given for `absolutePath` on the profile's server. It is the one place
// where hosts, ports and paths are checked before anything is sent: every path part is
// percent-encoded so no character of a file name can change what the URL means, and the path
// starts with an encoded "/" so it is absolute on the server, not relative to the login
// folder. A folder's URL ends with "/", except the root's. Throws `FTPConnectionError`.
QString ftpURL(const SyncProfile& profile, const QString& absolutePath, bool isDirectory);

// The user name and password never travel in the URL; they go to libcurl apart and must hold
// no control character. Empty values pass. Throws `FTPConnectionError::invalidPath` with the
// credentials' problem (`credentialsProblem`).
void validateFTPCredentials(const QString& username, const QString& password);

} // namespace vistrel
