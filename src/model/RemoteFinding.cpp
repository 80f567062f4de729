/*
 * Gives findings their path handling, equality, hash and rename order, and collects them while a
 * scan runs. Equality, hash and order treat canonically equivalent spellings as one path, while
 * the stored path keeps the destination's spelling. The recorder guards its lists and its flag
 * with one mutex and hands out copies, so callers go through results without holding the lock.
 */
#include "model/RemoteFinding.h"

#include "core/Unicode.h"

#include <QMutexLocker>

namespace vistrel {

namespace {

// Empty parts are dropped, so "/a//b/" has the two components "a" and "b" and counts as depth 2.
QStringList components(const QString& path) {
    return path.split(u'/', Qt::SkipEmptyParts);
}

} // namespace

QString RemoteFinding::name() const {
    const QStringList parts = components(relativePath);
    return parts.isEmpty() ? QString() : parts.last();
}

QString RemoteFinding::precomposedPath() const {
    QStringList parts = components(relativePath);
    if (parts.isEmpty())
        return QString();
    parts.last() = unicode::nfc(parts.last());
    // Joining the parts again also drops surplus slashes: "x//y/" becomes "x/y".
    return parts.join(u'/');
}

bool RemoteFinding::isUnchanged(bool isDirectoryNow, qint64 sizeNow,
                                const std::optional<Date>& modifiedAtNow) const {
    // As soon as either side is a folder, both must be; size and date are then ignored.
    if (isDirectory || isDirectoryNow)
        return isDirectory && isDirectoryNow;
    // Two missing dates count as equal, but a missing date against a known one counts as a change.
    return size == sizeNow && modifiedAt == modifiedAtNow;
}

bool operator==(const RemoteFinding& a, const RemoteFinding& b) {
    return a.isDirectory == b.isDirectory && a.size == b.size && a.modifiedAt == b.modifiedAt &&
           unicode::canonicallyEqual(a.relativePath, b.relativePath);
}

// Hashes the NFC form because equality is canonical: equal findings must have equal hashes. The
// separate flag tells a missing date from one at 0.0 seconds.
size_t qHash(const RemoteFinding& finding, size_t seed) {
    return qHashMulti(seed, unicode::nfc(finding.relativePath), finding.isDirectory, finding.size,
                      finding.modifiedAt.has_value(),
                      finding.modifiedAt ? finding.modifiedAt->secondsSinceReferenceDate : 0.0);
}

bool deeperPathFirst(const QString& a, const QString& b) {
    const qsizetype depthA = components(a).size();
    const qsizetype depthB = components(b).size();
    // "a/b/c" with three components comes before "a/b" with two, so renaming the folder cannot
    // invalidate the path of its contents.
    if (depthA != depthB)
        return depthA > depthB;
    return unicode::canonicalLess(a, b);
}

bool deeperPathFirst(const RemoteFinding& a, const RemoteFinding& b) {
    return deeperPathFirst(a.relativePath, b.relativePath);
}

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

QHash<QString, QString> RemoteFindingsRecorder::serverFolderSpellings() const {
    QMutexLocker locker(&m_lock);
    // The lock is held for the whole loop, since a finding recorded meanwhile could reallocate the
    // list.
    QHash<QString, QString> spellings;
    for (const RemoteFinding& finding : m_decomposed)
        if (finding.isDirectory)
            spellings.insert(unicode::nfc(finding.relativePath), finding.relativePath);
    return spellings;
}

void RemoteFindingsRecorder::recordNamesIgnoreCase(bool ignoreCase) {
    QMutexLocker locker(&m_lock);
    m_namesIgnoreCase = ignoreCase;
}

bool RemoteFindingsRecorder::namesIgnoreCase() const {
    QMutexLocker locker(&m_lock);
    return m_namesIgnoreCase;
}

} // namespace vistrel
