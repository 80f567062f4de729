/*
 * Judges path text component by component without touching the file system: one function checks
 * the form, the other two look for reserved names at any depth.
 */
#include "core/RelativePath.h"

#include "core/Unicode.h"

#include <QStringTokenizer>

namespace vistrel {

bool isValidRelativePath(const QString& path, bool allowsEmpty) {
    if (path.isEmpty())
        return allowsEmpty;
    if (path.startsWith(u'/') || path.endsWith(u'/') || path.contains(u'\\'))
        return false;
    if (unicode::containsControlCharacters(path))
        return false;
    // Empty parts are kept here, so "a//b" yields "a", "" and "b" and is refused.
    for (QStringView piece : QStringTokenizer(path, u'/')) {
        if (piece.isEmpty() || piece == u"." || piece == u"..")
            return false;
    }
    return true;
}

bool isInternalItemPath(const QString& path) {
    // Empty parts are skipped, so a path that was never validated, such as "/a//b/", is still
    // matched by its names.
    for (QStringView piece : QStringTokenizer(path, u'/', Qt::SkipEmptyParts)) {
        if (piece == QStringView(backupFolderName) ||
            piece.contains(QStringView(temporaryNameMarker)))
            return true;
    }
    return false;
}

bool isInternalItem(const QString& path) {
    for (QStringView piece : QStringTokenizer(path, u'/', Qt::SkipEmptyParts)) {
        if (piece == u".DS_Store" || piece.startsWith(u"._") || piece.endsWith(u".icloud") ||
            piece.contains(QStringView(temporaryNameMarker)) ||
            piece == QStringView(backupFolderName))
            return true;
    }
    return false;
}

} // namespace vistrel
