#include "core/ResumeContext.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadStorage>

namespace vistrel {

namespace {

// Deleted by Qt when its thread ends, so a thread that awaits once does not leave an object
// behind. The storage itself is never destroyed: threads may end after static destruction.
QThreadStorage<QObject*>& threadContexts() {
    static auto* contexts = new QThreadStorage<QObject*>();
    return *contexts;
}

} // namespace

ResumeContext ResumeContext::currentThread() {
    // Most awaiting happens on the main thread, which the application object already stands
    // for: no lookup and no object of its own.
    QCoreApplication* const application = QCoreApplication::instance();
    if (application && application->thread() == QThread::currentThread())
        return ResumeContext(application);
    QThreadStorage<QObject*>& contexts = threadContexts();
    if (!contexts.hasLocalData())
        contexts.setLocalData(new QObject());
    return ResumeContext(contexts.localData());
}

ResumeContext ResumeContext::mainThread() {
    return ResumeContext(QCoreApplication::instance());
}

void ResumeContext::resume(std::coroutine_handle<> awaiting) const {
    QMetaObject::invokeMethod(
        m_context, [awaiting] { awaiting.resume(); }, Qt::QueuedConnection);
}

bool ResumeContext::isCurrentThread() const {
    return m_context->thread() == QThread::currentThread();
}

} // namespace vistrel
