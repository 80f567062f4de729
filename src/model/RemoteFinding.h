#pragma once

#include "core/Date.h"

#include <QHash>
#include <QMutex>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

// A destination item that needs housekeeping rather than deployment: a name stored with
// decomposed accents, or a leftover temporary upload.
struct RemoteFinding {
    // As the destination spells it.
    QString relativePath;
    bool isDirectory = false;
    qint64 size = 0;
    std::optional<Date> modifiedAt;

    // The last component; empty when the path has none.
    QString name() const;
    // The path with only its last component in NFC form: the parent folders keep the
    // spelling under which the destination knows them, so a rename can still reach the item.
    QString precomposedPath() const;
    // Whether the item observed now is still the one the analysis found, before acting on it.
    // Folders are judged by their kind alone; files by size and modification date.
    bool isUnchanged(bool isDirectoryNow, qint64 sizeNow,
                     const std::optional<Date>& modifiedAtNow) const;

    // The path compares by canonical equivalence.
    friend bool operator==(const RemoteFinding& a, const RemoteFinding& b);
};

size_t qHash(const RemoteFinding& finding, size_t seed = 0);

// The order in which findings are renamed: more components first, so the contents of a
// folder come before the folder itself; equal depths by code points of the NFC forms.
// A strict weak order for a stable sort; canonically equal paths are neither before nor after.
bool deeperPathFirst(const QString& a, const QString& b);
bool deeperPathFirst(const RemoteFinding& a, const RemoteFinding& b);

// Filled by the concurrent listing tasks of one destination scan, read by the analysis once
// the scan has ended.
class RemoteFindingsRecorder {
public:
    void recordDecomposed(RemoteFinding finding);
    void recordInterrupted(RemoteFinding finding);

    // Copies, in the order recorded.
    std::vector<RemoteFinding> decomposedFindings() const;
    std::vector<RemoteFinding> interruptedFindings() const;

    // For each decomposed folder, its spelling on the destination keyed by the NFC form of
    // its path, so that the precomposed path of a local folder finds the folder the
    // destination already has. A later equivalent folder replaces an earlier one.
    QHash<QString, QString> serverFolderSpellings() const;

    // Whether the destination's file system takes names that differ only in letter case for
    // one item. Servers keep case unless their scan records otherwise.
    void recordNamesIgnoreCase(bool ignoreCase);
    bool namesIgnoreCase() const;

private:
    mutable QMutex m_lock;
    std::vector<RemoteFinding> m_decomposed;
    std::vector<RemoteFinding> m_interrupted;
    bool m_namesIgnoreCase = false;
};

} // namespace vistrel
