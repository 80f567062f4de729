#include "model/RemoteFinding.h"

#include <QMutexLocker>

namespace vistrel {

void RemoteFindingsRecorder::recordDecomposed(RemoteFinding finding) {
    QMutexLocker locker(&m_lock);
    m_decomposed.push_back(std::move(finding));
}

void RemoteFindingsRecorder::recordInterrupted(RemoteFinding finding) {
    QMutexLocker locker(&m_lock);
    m_interrupted.push_back(std::move(finding));
}

std::vector<RemoteFinding> RemoteFindingsRecorder::decomposedFindings() const {
    QMutexLocker locker(&m_lock);
    return m_decomposed;
}

std::vector<RemoteFinding> RemoteFindingsRecorder::interruptedFindings() const {
    QMutexLocker locker(&m_lock);
    return m_interrupted;
}

} // namespace vistrel
