#include "model/MessageFormat.h"

namespace vistrel {

QString formatMessage(const QString& format, const QStringList& values) {
    QString result;
    result.reserve(format.size());
    qsizetype next = 0;
    qsizetype from = 0;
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
    return result.replace(QStringLiteral("%d"), QString::number(number));
}

QString formatCount(const QString& format, qint64 count) {
    QString result = format;
    return result.replace(QStringLiteral("%lld"), QString::number(count));
}

} // namespace vistrel
