#pragma once

#include "core/LocalizedText.h"

#include <QString>
#include <QStringList>

namespace vistrel {

// The format is chosen in the interface language first and filled in afterwards, so the
// lookup key never holds a path. Each "%@" takes the next value; an inserted value is never
// read again as a format.
QString formatMessage(const QString& format, const QStringList& values);
inline QString formatMessage(const QString& format, const QString& value) {
    return formatMessage(format, QStringList{value});
}
// "%d" takes the number.
QString formatMessage(const QString& format, int number);
// "%lld" takes the count, written in full whatever its size.
QString formatCount(const QString& format, qint64 count);

} // namespace vistrel
