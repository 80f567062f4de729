#include "transport/sftp/SFTPDirectoryPreparer.h"

#include <QStringList>

#include <chrono>

namespace vistrel {

namespace {

// The folders above an item, from the top down.
QStringList foldersAbove(const QString& itemPath) {
    QStringList components = itemPath.split(u'/', Qt::SkipEmptyParts);
    QStringList folders;
    if (components.size() < 2)
        return folders;
    components.removeLast();
    QString folder;
    for (const QString& component : components) {
        folder += u'/' + component;
        folders << folder;
    }
    return folders;
}

} // namespace

void SFTPDirectoryPreparer::ensurePath(const QString& itemPath) {
    for (const QString& folder : foldersAbove(itemPath))
        ensureDirectory(folder);
}

bool SFTPDirectoryPreparer::isPathPrepared(const QString& itemPath) const {
    const QStringList folders = foldersAbove(itemPath);
    const std::lock_guard lock(m_lock);
    for (const QString& folder : folders) {
        const auto found = m_confirmed.constFind(folder);
        if (found == m_confirmed.cend() ||
            found->done.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        try {
            found->done.get();
        } catch (...) {
            // Failed, and about to be forgotten by the caller that ran it.
            return false;
        }
    }
    return true;
}

void SFTPDirectoryPreparer::ensureDirectory(const QString& path) {
    std::unique_lock lock(m_lock);
    if (const auto found = m_confirmed.constFind(path); found != m_confirmed.cend()) {
        const std::shared_future<void> shared = found->done;
        ++m_waiting;
        lock.unlock();
        shared.wait();
        lock.lock();
        --m_waiting;
        lock.unlock();
        shared.get();
        return;
    }
    std::promise<void> promise;
    const std::uint64_t number = ++m_checks;
    m_confirmed.insert(path, Check{promise.get_future().share(), number});
    lock.unlock();
    // The check runs to its end whatever happens to the caller meanwhile, so no waiter is
    // left on a future that never completes.
    try {
        check(path);
        promise.set_value();
    } catch (...) {
        promise.set_exception(std::current_exception());
        lock.lock();
        if (const auto mine = m_confirmed.constFind(path);
            mine != m_confirmed.cend() && mine->number == number)
            m_confirmed.erase(mine);
        throw;
    }
}

void SFTPDirectoryPreparer::check(const QString& path) {
    try {
        m_sftp.stat(path).wait();
        return;
    } catch (...) {
        // Missing or not readable: the creation decides.
    }
    m_sftp.makeDirectory(path).wait();
}

int SFTPDirectoryPreparer::waitingCallers() const {
    const std::lock_guard lock(m_lock);
    return m_waiting;
}

void SFTPDirectoryPreparer::forgetDirectories(const QString& path) {
    const std::lock_guard lock(m_lock);
    m_confirmed.removeIf(
        [&path](const auto& entry) { return path.startsWith(entry.key() + u'/'); });
}

} // namespace vistrel
