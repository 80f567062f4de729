#pragma once

#include <QString>

namespace vistrel {

// Whether `name` is one of the temporary names the transports upload into: a final name,
// the marker ".vistrel-temp-" and a UUID in its 36-character form (either case). Judged by
// the text after the last marker; a name that begins with the marker is no such name.
bool isTemporaryUploadName(const QString& name);

} // namespace vistrel
