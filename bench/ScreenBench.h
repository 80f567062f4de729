#pragma once

#include "app/CompositionRoot.h"
#include "platform/EphemeralProfileStorageKey.h"
#include "platform/InMemoryCredentialStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <memory>
#include <unistd.h>

// What the screen benchmarks share: a run of their own offscreen, and what they measure of the
// interface thread, how long its event loop was held and how much memory a step left in use.
namespace vistrel::bench {

// Before the application is made: the offscreen platform unless another was named, and the
// settings and data folders under the run's work folder, the first argument (a temporary one,
// kept in `temporary`, when none is given or the first is an option: scripts/bench hands every
// program Google Benchmark's options). Returns the work folder.
inline QString prepareScreenRun(int argc, char** argv, std::unique_ptr<QTemporaryDir>& temporary) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QString work = argc > 1 && argv[1][0] != '-' ? QString::fromLocal8Bit(argv[1]) : QString();
    if (work.isEmpty()) {
        temporary = std::make_unique<QTemporaryDir>();
        work = temporary->path();
    }
    // Nothing of the user's.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(work + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(work + QStringLiteral("/data")));
    return work;
}

// The resident set in MiB, after giving back what the allocator holds free, so the figure is
// what is in use. Exits when /proc cannot say.
inline double residentMiB() {
    ::malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "/proc/self/statm cannot be read\n");
        std::exit(1);
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return double(fields.value(1).toLongLong()) * double(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The services of a run that touches nothing of the user's: passwords and the library's key in
// memory, no background task.
inline ServiceOptions screenRunOptions() {
    ServiceOptions options;
    options.keychain = std::make_shared<InMemoryCredentialStore>();
    options.keyStore = std::make_shared<EphemeralProfileStorageKey>();
    options.startsBackgroundTasks = false;
    return options;
}

struct StallRun {
    // The longest lateness of a 1 ms timer, in milliseconds.
    double stallMs = 0;
    // From the start until `done` first held; -1 when it never did.
    double doneMs = -1;
    bool finished = false;
};

// Runs `start` from the event loop, then turns the loop until `done` holds and `settleMs` more
// have passed (the repaints and relayouts the step set off), at most a minute, measuring how
// late a 1 ms timer fired.
inline StallRun measureStall(const std::function<bool()>& done, const std::function<void()>& start,
                             int settleMs = 0) {
    QElapsedTimer clock;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    qint64 last = 0;
    qint64 longest = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    clock.start();
    tick.start();
    QTimer::singleShot(0, start);
    StallRun run;
    qint64 doneAt = -1;
    while (clock.elapsed() < 60'000) {
        if (doneAt < 0 && done())
            doneAt = clock.nsecsElapsed();
        if (doneAt >= 0 && clock.nsecsElapsed() - doneAt >= qint64(settleMs) * 1'000'000)
            break;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    tick.stop();
    run.stallMs = std::max(0.0, double(longest) / 1e6 - 1.0);
    run.finished = doneAt >= 0;
    run.doneMs = run.finished ? double(doneAt) / 1e6 : -1;
    return run;
}

} // namespace vistrel::bench
