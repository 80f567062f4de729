#include "core/OperationQueue.h"

#include "core/Error.h"
#include "core/WorkerPool.h"
#include "support/WaitFor.h"

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>
#include <latch>
#include <memory>

namespace vistrel {
namespace {

class OperationFailure : public Error {
public:
    QString description() const override { return QStringLiteral("échec"); }
};

// Three operations asked for at once, the first held on its worker until released, the
// second failing: none starts before the one before it ended, and a failure still passes
// the turn on.
TEST(OperationQueueTest, OperationsRunOneAtATimeInTheOrderAskedEvenAfterAFailure) {
    WorkerPool pool(4);
    OperationQueue queue;
    std::latch firstHeld(1);
    QStringList events;
    auto operation = [&](int id) -> QCoro::Task<void> {
        auto waiting = queue.turn();
        const OperationQueue::Turn turn = co_await waiting;
        events << QStringLiteral("start %1").arg(id);
        auto work = [&firstHeld, id] {
            if (id == 1)
                firstHeld.wait();
        };
        co_await pool.run(std::move(work));
        events << QStringLiteral("end %1").arg(id);
        if (id == 2)
            throw OperationFailure();
    };

    auto first = operation(1);
    auto second = operation(2);
    auto third = operation(3);
    EXPECT_EQ(events, QStringList{QStringLiteral("start 1")});
    firstHeld.count_down();
    testing::waitFor(std::move(first));
    EXPECT_THROW(testing::waitFor(std::move(second)), OperationFailure);
    testing::waitFor(std::move(third));
    EXPECT_EQ(events, (QStringList{QStringLiteral("start 1"), QStringLiteral("end 1"),
                                   QStringLiteral("start 2"), QStringLiteral("end 2"),
                                   QStringLiteral("start 3"), QStringLiteral("end 3")}));

    // Idle again: the next operation starts at once.
    auto fourth = operation(4);
    EXPECT_EQ(events.last(), QStringLiteral("start 4"));
    testing::waitFor(std::move(fourth));
}

} // namespace
} // namespace vistrel
