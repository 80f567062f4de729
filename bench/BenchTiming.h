#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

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
