#pragma once

#include "app/AppTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <gtest/gtest.h>

namespace vistrel::testing {

// A site of 60 files over three levels of folders, of sizes from a few bytes to 20 KB, each
// with bytes of its own.
inline QStringList writeSite(const QString& folder) {
    const char* const levels[] = {"", "pages/", "pages/archives/"};
    QStringList written;
    for (int i = 0; i < 60; ++i) {
        const QString path = QString::fromLatin1(levels[i % 3]) +
                             QStringLiteral("file-%1.html").arg(i, 2, 10, QLatin1Char('0'));
        QByteArray bytes = "page " + QByteArray::number(i) + '\n';
        bytes += QByteArray((i * 337) % 20'000, char('a' + i % 26));
        EXPECT_TRUE(QDir().mkpath(QFileInfo(folder + u'/' + path).path()));
        writeBytes(folder + u'/' + path, bytes);
        written << path;
    }
    return written;
}

// Every file under `folder`, by path relative to it, with its bytes.
inline QMap<QString, QByteArray> filesUnder(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        files.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return files;
}

} // namespace vistrel::testing
