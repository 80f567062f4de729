#pragma once

#include <QDir>
#include <QDirIterator>
#include <QString>
#include <QStringList>

namespace vistrel::testing {

// Every item below `folder` that still carries the temporary upload marker.
inline QStringList temporaryUploadsBelow(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QStringLiteral(".vistrel-temp-")))
            found << path;
    }
    return found;
}

// A name of exactly `bytes` bytes of UTF-8 ending in ".html": `unit` repeated, then ASCII up to
// the size. Such names test the shortened temporary names near the 255-byte limit.
inline QString nameOfBytes(qsizetype bytes, const QString& unit) {
    const QString extension = QStringLiteral(".html");
    QString name;
    while ((name + unit + extension).toUtf8().size() <= bytes)
        name += unit;
    while ((name + extension).toUtf8().size() < bytes)
        name += u'x';
    return name + extension;
}

} // namespace vistrel::testing
