#include "core/ResumeContext.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadStorage>

#include <mutex>

namespace vistrel {

// The object resumptions are posted to, cleared under the lock they are posted under when the
// object dies, so that nothing is ever posted to a freed object.
struct ResumeContext::Target {
    explicit Target(QObject* object)
        : object(object) {}

    void forget() {
        const std::lock_guard guard(lock);
        object = nullptr;
    }

    bool holds(const QObject* candidate) {
        const std::lock_guard guard(lock);
        return object == candidate;
    }

    std::mutex lock;
    QObject* object;
};

namespace {

using Target = ResumeContext::Target;

std::shared_ptr<Target> watched(QObject* object) {
    auto target = std::make_shared<Target>(object);
    if (object) {
        const std::weak_ptr<Target> watching = target;
        auto forget = [watching] {
            if (const std::shared_ptr<Target> alive = watching.lock())
                alive->forget();
        };
        // Without a receiver the slot runs in the destroying thread, inside the destructor,
        // while the object can still take (and drop) posted events.
        QObject::connect(object, &QObject::destroyed, std::move(forget));
    }
    return target;
}

// The object of a thread other than the main one, deleted by Qt when its thread ends.
class ThreadAnchor final : public QObject {
public:
    ThreadAnchor()
        : target(std::make_shared<Target>(this)) {}
    ~ThreadAnchor() override { target->forget(); }

    const std::shared_ptr<Target> target;
};

// Neither store is ever destroyed: resumptions may come from threads that outlive static
// destruction.
QThreadStorage<ThreadAnchor*>& threadAnchors() {
    static auto* anchors = new QThreadStorage<ThreadAnchor*>();
    return *anchors;
}

std::shared_ptr<Target> applicationTarget(QCoreApplication* application) {
    static auto* lock = new std::mutex();
    static auto* cached = new std::shared_ptr<Target>();
    const std::lock_guard guard(*lock);
    if (!*cached || !(*cached)->holds(application))
        *cached = watched(application);
    return *cached;
}

} // namespace

ResumeContext::ResumeContext(QObject* context)
    : m_target(watched(context)) {}

ResumeContext ResumeContext::currentThread() {
    // Most awaiting happens on the main thread, which the application object already stands
    // for: no object of its own.
    QCoreApplication* const application = QCoreApplication::instance();
    if (application && application->thread() == QThread::currentThread())
        return ResumeContext(applicationTarget(application));
    QThreadStorage<ThreadAnchor*>& anchors = threadAnchors();
    if (!anchors.hasLocalData())
        anchors.setLocalData(new ThreadAnchor());
    return ResumeContext(anchors.localData()->target);
}

ResumeContext ResumeContext::mainThread() {
    return ResumeContext(applicationTarget(QCoreApplication::instance()));
}

void ResumeContext::post(std::function<void()> call) const {
    if (!m_target)
        return;
    const std::lock_guard guard(m_target->lock);
    if (m_target->object)
        QMetaObject::invokeMethod(m_target->object, std::move(call), Qt::QueuedConnection);
}

void ResumeContext::resume(std::coroutine_handle<> awaiting) const {
    post([awaiting] { awaiting.resume(); });
}

bool ResumeContext::isCurrentThread() const {
    if (!m_target)
        return false;
    const std::lock_guard guard(m_target->lock);
    return m_target->object && m_target->object->thread() == QThread::currentThread();
}

} // namespace vistrel
