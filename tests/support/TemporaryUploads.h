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

} // namespace vistrel::testing
