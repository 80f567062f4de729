#pragma once

#include "support/PointerDrag.h"

#include <QByteArray>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel::testing {

// Drags from `from` onto XdsDropTarget, a drop target asking for XDND Direct Save, which names
// `uri` as the place of the item; what the target printed ("ready", "name …", "answer …").
inline QString dragOntoDirectSaveTarget(QPoint from, const QByteArray& uri) {
    QProcess target;
    target.setProcessChannelMode(QProcess::MergedChannels);
    target.start(QStringLiteral(VISTREL_XDS_DROP_TARGET),
                 {QStringLiteral("1100"), QStringLiteral("300"), QString::fromUtf8(uri)});
    EXPECT_TRUE(target.waitForStarted());
    EXPECT_TRUE(QTest::qWaitFor([&] { return target.canReadLine(); }, 10000));
    QString printed = QString::fromUtf8(target.readLine());
    EXPECT_EQ(printed, QStringLiteral("ready\n"));
    QProcess pointer;
    startPointerDrag(pointer, from, QPoint(1200, 400));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            printed += QString::fromUtf8(target.readAll());
            return target.state() == QProcess::NotRunning;
        },
        30000))
        << printed.toStdString();
    printed += QString::fromUtf8(target.readAll());
    pointer.waitForFinished(10000);
    return printed;
}

} // namespace vistrel::testing
