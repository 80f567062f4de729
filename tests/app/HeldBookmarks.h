#pragma once

#include "app/CompositionRoot.h"
#include "platform/FolderBookmarks.h"
#include "support/ThreadGate.h"

#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace vistrel::testing {

// Real bookmarks, except that a look at the held bookmark (at any bookmark, when none is
// named) blocks while the test holds it, as one at a share that stopped answering does. A
// model that looked on the main thread would freeze the test there: the fuse then lets the
// look through after a while, so the test fails instead. Looks made on the main thread are
// counted too.
class HeldBookmarks final : public FolderBookmarks {
public:
    explicit HeldBookmarks(std::optional<QByteArray> held = std::nullopt)
        : m_held(std::move(held)) {}

    QByteArray make(const QString& path) const override { return m_real->make(path); }
    ResolvedFolderBookmark resolve(const QByteArray& bookmark) const override {
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            ++m_onMainThread;
        if (!m_held || bookmark == *m_held) {
            std::shared_ptr<ThreadGate> gate;
            {
                const std::lock_guard guard(m_mutex);
                gate = m_gate;
            }
            ++m_entered;
            if (gate)
                gate->waitAtMost(std::chrono::seconds(10));
            ++m_left;
        }
        return m_real->resolve(bookmark);
    }

    void hold() {
        const std::lock_guard guard(m_mutex);
        m_gate = std::make_shared<ThreadGate>();
    }
    void release() {
        const std::lock_guard guard(m_mutex);
        if (m_gate)
            m_gate->open();
        m_gate.reset();
    }
    int entered() const { return m_entered; }
    bool isHolding() const { return m_entered > m_left; }
    int resolvedOnMainThread() const { return m_onMainThread; }

private:
    const std::optional<QByteArray> m_held;
    const std::shared_ptr<const FolderBookmarks> m_real = systemFolderBookmarks();
    mutable std::mutex m_mutex;
    std::shared_ptr<ThreadGate> m_gate;
    mutable std::atomic<int> m_entered{0};
    mutable std::atomic<int> m_left{0};
    mutable std::atomic<int> m_onMainThread{0};
};

// A step of the model that looks at a folder: what starts it, and when it has ended.
struct LookingStep {
    const char* name;
    std::function<void()> start;
    std::function<bool()> ended;
};

// Runs each step with the looks held: once a look is under way, a call queued to `receiver`
// must run while the look is still held, which it cannot when the look blocks the main
// thread; then the look is let through and the step awaited. No look may run on the main
// thread.
inline void expectTheMainThreadRunsOn(HeldBookmarks& bookmarks, QObject& receiver,
                                      const std::vector<LookingStep>& steps) {
    for (const LookingStep& step : steps) {
        SCOPED_TRACE(step.name);
        const int before = bookmarks.entered();
        bookmarks.hold();
        step.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return bookmarks.entered() > before; }, 30000));
        bool handled = false;
        bool handledWhileHeld = false;
        QMetaObject::invokeMethod(
            &receiver,
            [&] {
                handled = true;
                handledWhileHeld = bookmarks.isHolding();
            },
            Qt::QueuedConnection);
        ASSERT_TRUE(QTest::qWaitFor([&] { return handled; }, 30000));
        EXPECT_TRUE(handledWhileHeld) << "the main thread waited for the look at the folder";
        bookmarks.release();
        ASSERT_TRUE(QTest::qWaitFor(step.ended, 20000));
        EXPECT_EQ(bookmarks.resolvedOnMainThread(), 0);
    }
}

} // namespace vistrel::testing
