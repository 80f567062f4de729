#pragma once

#include "model/ManualTransferRecords.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>

namespace vistrel {

using ManualTransferEventHandler = std::function<QCoro::Task<void>(ManualTransferEvent)>;

// Adds up the byte progress of one selected item whose files travel in parallel, and reports
// it as `progress` events that never go back, even when a file restarts or a smaller count
// arrives late. Must outlive every call it is given.
class ManualRowProgress {
public:
    // `id`: the selected item's relative path; `total`: the bytes of its files.
    ManualRowProgress(QString id, qint64 total, ManualTransferEventHandler report);

    // The file's bytes so far, clamped to 0 ... size.
    QCoro::Task<void> update(QString filePath, qint64 bytes, qint64 size);
    // The file is done and counts with its whole size.
    QCoro::Task<void> complete(QString filePath, qint64 size);
    // Sends the current value, also when it did not change, and returns once the report
    // callback has.
    QCoro::Task<void> publish();

private:
    // Computes the value to send; the callback is awaited outside the lock.
    ManualTransferEvent nextEvent();

    const QString m_id;
    const qint64 m_total;
    const ManualTransferEventHandler m_report;
    QMutex m_lock;
    qint64 m_completed = 0;
    // Keyed by the NFC form of each file's path.
    QHash<QString, qint64> m_inFlight;
    qint64 m_reported = 0;
};

} // namespace vistrel
