/*
 * Makes an upload's temporary name by appending a marker and a UUID to the final name, shortened
 * to fit, and recognises such a name by the same two parts.
 */
#include "transport/common/TemporaryUploadName.h"

#include "core/RelativePath.h"
#include "core/Uuid.h"

namespace vistrel {

namespace {

qsizetype utf8Bytes(char32_t codePoint) {
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

} // namespace

QString truncatedToUtf8Bytes(const QString& name, qsizetype maximumBytes) {
    qsizetype bytes = 0;
    qsizetype end = 0;
    while (end < name.size()) {
        // A lone surrogate becomes U+FFFD, three bytes, when the name is encoded.
        const bool pair =
            end + 1 < name.size() && name[end].isHighSurrogate() && name[end + 1].isLowSurrogate();
        const char32_t codePoint =
            pair ? QChar::surrogateToUcs4(name[end], name[end + 1]) : name[end].unicode();
        const qsizetype size = name[end].isSurrogate() && !pair ? 3 : utf8Bytes(codePoint);
        // Stops before a code point that does not fit whole: "aé€" with a maximum of 5 counts 1,
        // 3, then 6, so "aé" is kept.
        if (bytes + size > maximumBytes)
            break;
        bytes += size;
        end += pair ? 2 : 1;
    }
    return name.left(end);
}

QString temporaryUploadName(const QString& finalName, const QUuid& id) {
    const QString suffix = QString::fromUtf16(temporaryNameMarker) + uuidText(id, UuidCase::lower);
    // Only the final name is shortened, since recognition needs the suffix whole. The suffix's
    // size stands for its bytes, which holds for ASCII text.
    return truncatedToUtf8Bytes(finalName, maximumNameBytes - suffix.size()) + suffix;
}

bool isTemporaryUploadName(const QString& name) {
    const QString marker = QString::fromUtf16(temporaryNameMarker);
    // The last marker counts, because the final name may contain one itself.
    const qsizetype at = name.lastIndexOf(marker, -1, Qt::CaseSensitive);
    // At 0 nothing precedes the marker, and -1 means there is none.
    if (at <= 0)
        return false;
    return parseUuid(name.mid(at + marker.size())).has_value();
}

} // namespace vistrel
