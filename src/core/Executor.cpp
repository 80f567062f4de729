#include "core/Executor.h"

#include <algorithm>
#include <pthread.h>
#include <sched.h>
#include <string>

namespace vistrel {

int processorCount() {
    // The processors this program may run on, not those of the machine: under `taskset` or a
    // container's CPU set, widths taken from the machine had 15 hashing threads share 2
    // processors, and as many heaps grow.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return std::max(1, CPU_COUNT(&allowed));
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

Executor::Executor(Options options)
    : m_options(options) {}

Executor::~Executor() {
    shutdown();
}

bool Executor::post(ExecutorJob job) {
    Threads retired;
    {
        std::lock_guard guard(m_lock);
        if (m_closed)
            return false;
        m_jobs.push_back(std::move(job));
        if (m_jobs.size() > m_idle && m_threads.size() < m_options.maxThreads) {
            // The new thread waits for the lock before it reads its own entry.
            const auto self = m_threads.emplace(m_threads.end());
            try {
                *self = std::thread([this, self] { workLoop(self); });
            } catch (...) {
                m_threads.erase(self);
                m_jobs.pop_back();
                throw;
            }
        } else if (m_idle > 0) {
            m_jobReady.notify_one();
        }
        retired.swap(m_retired);
    }
    for (std::thread& thread : retired)
        thread.join();
    return true;
}

void Executor::waitForDone() {
    std::unique_lock guard(m_lock);
    ++m_doneWaiters;
    m_allDone.wait(guard, [this] { return m_jobs.empty() && m_running == 0; });
    --m_doneWaiters;
}

void Executor::shutdown() {
    Threads threads;
    {
        std::lock_guard guard(m_lock);
        m_closed = true;
        threads.splice(threads.end(), m_threads);
        threads.splice(threads.end(), m_retired);
    }
    m_jobReady.notify_all();
    for (std::thread& thread : threads)
        thread.join();
}

std::size_t Executor::threadCount() const {
    std::lock_guard guard(m_lock);
    return m_threads.size();
}

void Executor::workLoop(Threads::iterator self) {
    const std::string name = std::string(m_options.name).substr(0, 15);
    ::pthread_setname_np(::pthread_self(), name.c_str());
    std::unique_lock guard(m_lock);
    auto hasWork = [this] { return m_closed || !m_jobs.empty(); };
    for (;;) {
        ++m_idle;
        if (m_options.idleExpiry.count() > 0)
            m_jobReady.wait_for(guard, m_options.idleExpiry, hasWork);
        else
            m_jobReady.wait(guard, hasWork);
        --m_idle;
        if (m_jobs.empty()) {
            // Closing: the closer joins this thread. Expired: the next post or close does.
            if (!m_closed)
                m_retired.splice(m_retired.end(), m_threads, self);
            return;
        }
        ExecutorJob job = std::move(m_jobs.front());
        m_jobs.pop_front();
        ++m_running;
        guard.unlock();
        job();
        // What the job captured is released here, outside the lock.
        job = ExecutorJob();
        guard.lock();
        --m_running;
        if (m_doneWaiters > 0 && m_running == 0 && m_jobs.empty())
            m_allDone.notify_all();
    }
}

} // namespace vistrel
