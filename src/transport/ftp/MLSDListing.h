#pragma once

#include "transport/common/RemoteListingError.h"
#include "transport/ftp/FTPEntry.h"

#include <QByteArray>
#include <QtGlobal>

#include <vector>

namespace vistrel {

// The largest listing reply the connection accepts; one byte more is refused while it
// arrives, before any of it is parsed (`RemoteListingError::tooLarge`).
inline constexpr qint64 mlsdListingSizeLimit = remoteListingSizeLimit;

// The entries of one MLSD reply, in the order of its lines. The whole listing is refused
// rather than guessed at as soon as one line is malformed, ambiguous or unsafe. An entry the
// line names is refused with `RemoteNameError::refused` and its reason: a name that is not
// UTF-8, holds a control character, could leave its folder ("/", ".", "..") or comes twice,
// facts that cannot be read, an item that is neither a file, a folder nor a link, and a file
// without a usable size. A line that names no item throws
// `FTPConnectionError::unsupportedListing` (`unreadableLine`). Two names that differ only in
// their Unicode form throw `RemoteNameError::twin`. All of them leave the folder empty for the
// caller.
std::vector<FTPEntry> parseMLSDListing(const QByteArray& reply);

// What the control connection's reply lines to "MLST path" say of the item named `name` (the
// path's last component): its entry, its absence (550), or nothing trustworthy (another
// reply, several fact lines, a pathname that does not end in exactly `name`, a fact line the
// listing's reader would refuse), which the caller settles through a listing instead.
struct MLSTAnswer {
    enum class Kind { found, absent, unreadable };

    Kind kind = Kind::unreadable;
    FTPEntry entry;
};
MLSTAnswer readMLSTReply(const QByteArray& replyLines, const QString& name);

} // namespace vistrel
