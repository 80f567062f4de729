#pragma once

#include <QString>
#include <QUuid>

namespace vistrel {

// The most bytes one name may take on the file systems and servers we write to.
inline constexpr qsizetype maximumNameBytes = 255;

// The name a file is written under before it takes `finalName`: the final name, the marker
// ".vistrel-temp-" and `id` in lower case. When that would pass `maximumNameBytes` in UTF-8,
// the part taken from the final name loses whole characters at its end until the whole fits,
// so a long final name can still be uploaded and its leftover is still recognised.
QString temporaryUploadName(const QString& finalName, const QUuid& id = QUuid::createUuid());

// `name` cut at a character boundary to at most `maximumBytes` bytes of UTF-8.
QString truncatedToUtf8Bytes(const QString& name, qsizetype maximumBytes);

// Whether `name` is one of the temporary names the transports upload into: a final name,
// the marker ".vistrel-temp-" and a UUID in its 36-character form (either case). Judged by
// the text after the last marker; a name that begins with the marker is no such name.
bool isTemporaryUploadName(const QString& name);

} // namespace vistrel
