/*
 * Runs a session's calls on a one-thread executor and marks the thread with the session while a
 * call runs.
 */
#include "core/SessionThread.h"

namespace vistrel {

namespace {

thread_local const SessionThread* currentSession = nullptr;

} // namespace

SessionThread::SessionThread(const char* name)
    : m_executor({1, std::chrono::milliseconds(0), name}) {}

SessionThread::~SessionThread() {
    close();
}

void SessionThread::close() {
    // The stop comes first, so that a long call can end before shutdown waits for it.
    m_closing.request_stop();
    m_executor.shutdown();
}

bool SessionThread::runsHere() const {
    return currentSession == this;
}

SessionThread::Scope::Scope(const SessionThread* session)
    : m_previous(currentSession) {
    currentSession = session;
}

SessionThread::Scope::~Scope() {
    currentSession = m_previous;
}

} // namespace vistrel
