#include "local/files/TrashFolderName.h"

#include <algorithm>

namespace vistrel {

bool isTrashFolderName(QStringView component) {
    if (component == u".Trash" || component == u".Trashes")
        return true;
    // A volume's own trash on Linux is ".Trash-" followed by the user's numeric id.
    const QStringView prefix = u".Trash-";
    if (!component.startsWith(prefix) || component.size() == prefix.size())
        return false;
    const QStringView digits = component.sliced(prefix.size());
    return std::all_of(digits.begin(), digits.end(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace vistrel
