#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <malloc.h>
#include <unistd.h>

// Wall-clock timings of the whole-run benchmarks, ours and the peers' commands alike.
namespace vistrel::bench {

// Seconds `step` took.
inline double timed(const std::function<void()>& step) {
    QElapsedTimer timer;
    timer.start();
    step();
    return double(timer.nsecsElapsed()) / 1e9;
}

// Seconds a shell command took to its end.
inline double timedCommand(const QString& shellCommand) {
    return timed([&] {
        QProcess process;
        process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), shellCommand});
        process.waitForFinished(-1);
    });
}

// The resident set in MiB after giving back what the allocator holds free, so the figure is
// what is in use; a negative figure when /proc/self/statm cannot be read.
inline double residentMiB() {
    ::malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return double(fields.value(1).toLongLong()) * double(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The event loop's longest stall from its making on: the longest lateness of a 5 ms timer.
class StallWatch {
public:
    StallWatch() {
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(5);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        m_clock.start();
        m_tick.start();
    }
    double longestMs() const { return std::max(0.0, double(m_longest) / 1e6 - 5.0); }

private:
    QElapsedTimer m_clock;
    QTimer m_tick;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// The program's own arguments: scripts/bench hands every benchmark the options of Google
// Benchmark ("--…"), which are not ours.
inline QStringList ownArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        if (!QByteArray(argv[i]).startsWith("--"))
            arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace vistrel::bench
