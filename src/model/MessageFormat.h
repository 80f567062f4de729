#pragma once

#include "core/LocalizedText.h"

#include <QList>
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
// Each "%d" takes the next number: "%d protections · %d exclusions".
QString formatMessage(const QString& format, int first, int second);
// One pass over the format: each "%@" takes the next value and each "%d" the next number, so a
// value holding "%d" stays as it is ("%@ (%d règles)").
QString fillMessage(const QString& format, const QStringList& values, const QList<qint64>& numbers);
// "%lld" takes the count, written in full whatever its size.
QString formatCount(const QString& format, qint64 count);

} // namespace vistrel
