#pragma once

#include "core/Date.h"

#include <QString>

#include <optional>

namespace vistrel {

// The freedesktop.org Trash layout (version 1.0 of that desktop standard), kept to what a deletion
// needs and safe where others can write: the home Trash ($XDG_DATA_HOME/Trash) for an item on its
// volume, else the volume's own, "$topdir/.Trash/$uid" when "$topdir/.Trash" is a real folder with
// the sticky bit, or "$topdir/.Trash-$uid" when it is a real folder of ours with mode 0700 (made so
// when missing). A link or a folder of someone else is never written through.
//
// The entry's name may be shortened, its extension kept, so that the info file's name fits
// 255 bytes; the info file's Path= keeps the full original path. Every failure is a
// `SystemError` with its errno, thrown at once: a Trash that refuses is never retried, and the
// caller keeps the bytes another way. The info file's DeletionDate= is `deletionDate` in local
// time, as the standard has it. Returns the item's path in the Trash.
std::optional<QString> moveToTrash(const QString& path, const Date& deletionDate);

// The user's own Trash, "$XDG_DATA_HOME/Trash"; "$XDG_DATA_HOME" stands for
// "~/.local/share" when it is unset or not an absolute path.
QString homeTrashPath();

} // namespace vistrel
