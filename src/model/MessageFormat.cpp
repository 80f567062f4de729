/*
 * Fills placeholders in message formats in two ways. Where inserted text could itself contain a
 * placeholder, the format is scanned once and the result built separately; where only one number
 * goes in, a plain replace is enough.
 */
#include "model/MessageFormat.h"

namespace vistrel {

QString formatMessage(const QString& format, const QStringList& values) {
    QString result;
    result.reserve(format.size());
    qsizetype next = 0;
    qsizetype from = 0;
    // Stops when values or placeholders run out: spare values are ignored and a spare "%@" stays
    // visible.
    while (next < values.size()) {
        const qsizetype at = format.indexOf(u"%@", from);
        if (at < 0)
            break;
        result += QStringView(format).sliced(from, at - from);
        result += values.at(next++);
        from = at + 2;
    }
    result += QStringView(format).sliced(from);
    return result;
}

QString formatMessage(const QString& format, int number) {
    QString result = format;
    // Replaces every "%d" with the same number: "%d/%d" with 3 gives "3/3".
    return result.replace(QStringLiteral("%d"), QString::number(number));
}

QString formatMessage(const QString& format, int first, int second) {
    return fillMessage(format, {}, {first, second});
}

QString fillMessage(const QString& format, const QStringList& values,
                    const QList<qint64>& numbers) {
    QString result;
    result.reserve(format.size());
    qsizetype nextValue = 0;
    qsizetype nextNumber = 0;
    qsizetype from = 0;
    // "%@ (%d)" with "a%d" and 4 gives "a%d (4)", since the search runs over the format only. A
    // lone "%" at the end is left as text.
    for (qsizetype at = format.indexOf(u'%'); at >= 0 && at + 1 < format.size();
         at = format.indexOf(u'%', at)) {
        const QChar marker = format.at(at + 1);
        if (marker == u'@' && nextValue < values.size()) {
            result += QStringView(format).sliced(from, at - from);
            result += values.at(nextValue++);
        } else if (marker == u'd' && nextNumber < numbers.size()) {
            result += QStringView(format).sliced(from, at - from);
            result += QString::number(numbers.at(nextNumber++));
        } else {
            // Steps over just the "%"; from stays put, so the skipped text is copied later.
            ++at;
            continue;
        }
        at += 2;
        from = at;
    }
    result += QStringView(format).sliced(from);
    return result;
}

QString formatCount(const QString& format, qint64 count) {
    QString result = format;
    return result.replace(QStringLiteral("%lld"), QString::number(count));
}

} // namespace vistrel
