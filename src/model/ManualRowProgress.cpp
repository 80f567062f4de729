/*
 * Folds the byte counts of files travelling at the same time into one figure for their row.
 * `update` and `complete` change the shared counters under the lock, then go through `publish`,
 * which takes the lock again in `nextEvent` and awaits the callback once it is released.
 */
#include "model/ManualRowProgress.h"

#include "core/Unicode.h"

#include <QMutexLocker>

#include <algorithm>

namespace vistrel {

ManualRowProgress::ManualRowProgress(QString id, qint64 total, ManualTransferEventHandler report)
    : m_id(std::move(id))
    , m_total(total)
    , m_report(std::move(report)) {}

QCoro::Task<void> ManualRowProgress::update(QString filePath, qint64 bytes, qint64 size) {
    {
        QMutexLocker locker(&m_lock);
        m_inFlight.insert(unicode::nfc(filePath),
                          std::clamp<qint64>(bytes, 0, std::max<qint64>(size, 0)));
    }
    auto publishing = publish();
    co_await publishing;
}

QCoro::Task<void> ManualRowProgress::complete(QString filePath, qint64 size) {
    {
        QMutexLocker locker(&m_lock);
        // Both changes share one lock, so no report counts the file twice or misses it.
        m_inFlight.remove(unicode::nfc(filePath));
        m_completed += size;
    }
    auto publishing = publish();
    co_await publishing;
}

ManualTransferEvent ManualRowProgress::nextEvent() {
    QMutexLocker locker(&m_lock);
    qint64 sum = 0;
    for (qint64 bytes : std::as_const(m_inFlight))
        sum += bytes;
    const qint64 current = std::min(m_completed + sum, m_total);
    // With a total of 100, 60 completed plus 30 in flight reports 90; if that file restarts at 0,
    // 90 stays.
    m_reported = std::max(m_reported, current);
    return {ManualTransferEvent::Progress{m_id, m_reported, m_total}};
}

QCoro::Task<void> ManualRowProgress::publish() {
    const ManualTransferEvent event = nextEvent();
    if (m_report) {
        auto reporting = m_report(event);
        co_await reporting;
    }
}

} // namespace vistrel
