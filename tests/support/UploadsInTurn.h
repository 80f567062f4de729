#pragma once

#include "model/ManualRemoteAccess.h"
#include "model/ManualTransferRecords.h"
#include "support/Gate.h"

#include <QStringList>
#include <qcoro/qcorotask.h>

#include <algorithm>
#include <deque>
#include <exception>
#include <vector>

namespace vistrel::testing {

// Holds chosen uploads of a lent access before they reach the destination: the uploads named
// in `order` (destination paths) wait until all of them have started, then go on one at a
// time in that order, each once the one before it ended. The others pass. Records the order in
// which every upload ended, so a test can show uploads finishing out of the items' order.
class UploadsInTurn {
public:
    explicit UploadsInTurn(QStringList order)
        : m_order(std::move(order))
        , m_turns(std::size_t(m_order.size())) {
        m_allStarted.close();
        for (Gate& turn : m_turns)
            turn.close();
    }

    // `lent` with its upload held; the copy must not outlive this object or `lent`'s lending.
    ManualRemoteAccess wrap(const ManualRemoteAccess& lent) {
        ManualRemoteAccess held = lent;
        held.upload = [this, real = lent.upload](QString localFile, QString path, QString digest,
                                                 ByteProgressHandler progress) {
            return upload(real, std::move(localFile), std::move(path), std::move(digest),
                          std::move(progress));
        };
        return held;
    }

    // Destination paths, in the order their uploads ended (failed ones too).
    QStringList ended;
    // The most uploads called and not yet ended at one time.
    int mostAtOnce = 0;

private:
    QCoro::Task<void> upload(decltype(ManualRemoteAccess::upload) real, QString localFile,
                             QString path, QString digest, ByteProgressHandler progress) {
        mostAtOnce = std::max(mostAtOnce, ++m_running);
        const qsizetype turn = m_order.indexOf(path);
        if (turn >= 0) {
            if (++m_started == m_order.size()) {
                m_allStarted.open();
                m_turns.front().open();
            }
            auto allStarted = m_allStarted.pass();
            co_await allStarted;
            auto myTurn = m_turns[std::size_t(turn)].pass();
            co_await myTurn;
        }
        std::exception_ptr failure;
        try {
            auto uploading = real(localFile, path, digest, std::move(progress));
            co_await uploading;
        } catch (...) {
            failure = std::current_exception();
        }
        ended << path;
        --m_running;
        if (turn >= 0 && turn + 1 < m_order.size())
            m_turns[std::size_t(turn + 1)].open();
        if (failure)
            std::rethrow_exception(failure);
    }

    QStringList m_order;
    std::deque<Gate> m_turns;
    Gate m_allStarted;
    qsizetype m_started = 0;
    int m_running = 0;
};

// The items of `events` in the order they were reported, each once; empty when the events of
// one item are not all together (another item's came between them).
inline QStringList itemsReportedTogether(const std::vector<ManualTransferEvent>& events) {
    QStringList items;
    for (const ManualTransferEvent& event : events) {
        if (!items.isEmpty() && items.back() == event.id())
            continue;
        if (items.contains(event.id()))
            return {};
        items << event.id();
    }
    return items;
}

} // namespace vistrel::testing
