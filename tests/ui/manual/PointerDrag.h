#pragma once

#include <QByteArray>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel::testing {

// Starts xdotool dragging with the first button from `from` to `to` (screen coordinates): a
// press, a move past the drag distance, over the target twice, then the release. The pointer
// is paced by xdotool itself; the caller turns the event loop until what the drop does shows.
inline void startPointerDrag(QProcess& pointer, QPoint from, QPoint to) {
    const auto at = [](int value) { return QString::number(value); };
    const QString pause = QStringLiteral("sleep");
    pointer.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"),
                                              at(from.x()),
                                              at(from.y()),
                                              pause,
                                              QStringLiteral("0.3"),
                                              QStringLiteral("mousedown"),
                                              QStringLiteral("1"),
                                              pause,
                                              QStringLiteral("0.2"),
                                              QStringLiteral("mousemove"),
                                              at(from.x() + 30),
                                              at(from.y() + 5),
                                              pause,
                                              QStringLiteral("0.3"),
                                              QStringLiteral("mousemove"),
                                              at(to.x()),
                                              at(to.y()),
                                              pause,
                                              QStringLiteral("0.4"),
                                              QStringLiteral("mousemove"),
                                              at(to.x() + 5),
                                              at(to.y() + 2),
                                              pause,
                                              QStringLiteral("0.4"),
                                              QStringLiteral("mouseup"),
                                              QStringLiteral("1")});
    EXPECT_TRUE(pointer.waitForStarted());
}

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
