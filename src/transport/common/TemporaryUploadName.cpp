#include "transport/common/TemporaryUploadName.h"

#include "core/RelativePath.h"

namespace vistrel {

namespace {

bool isStandardUuidText(QStringView text) {
    if (text.size() != 36)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != u'-')
                return false;
        } else if (!(c >= u'0' && c <= u'9') && !(c >= u'a' && c <= u'f') &&
                   !(c >= u'A' && c <= u'F')) {
            return false;
        }
    }
    return true;
}

} // namespace

bool isTemporaryUploadName(const QString& name) {
    const QString marker = QString::fromUtf16(temporaryNameMarker);
    const qsizetype at = name.lastIndexOf(marker, -1, Qt::CaseSensitive);
    if (at <= 0)
        return false;
    return isStandardUuidText(QStringView(name).mid(at + marker.size()));
}

} // namespace vistrel
