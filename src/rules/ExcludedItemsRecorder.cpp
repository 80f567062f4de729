/*
 * Gathers skipped paths from concurrent callers in a hash keyed by their NFC form and hands them
 * out as a sorted copy. Writers and the reader share one mutex, so a list taken while recording
 * still goes on holds what was recorded up to then.
 */
#include "rules/ExcludedItemsRecorder.h"

#include "core/Unicode.h"

#include <QMutexLocker>

#include <algorithm>

namespace vistrel {

void ExcludedItemsRecorder::record(const QString& relativePath, bool isDirectory) {
    const QString key = unicode::nfc(relativePath);
    QMutexLocker lock(&m_lock);
    auto it = m_items.find(key);
    if (it == m_items.end())
        m_items.insert(key, Entry{relativePath, isDirectory});
    else
        it->isDirectory = it->isDirectory || isDirectory;
}

std::vector<ExcludedItem> ExcludedItemsRecorder::items(const QLocale& locale) const {
    std::vector<ExcludedItem> result;
    {
        // The lock covers the copy alone; collating runs after it is released, so a long sort does
        // not hold up record().
        QMutexLocker lock(&m_lock);
        result.reserve(static_cast<std::size_t>(m_items.size()));
        for (const Entry& entry : m_items)
            result.push_back({entry.spelling, entry.isDirectory});
    }
    const unicode::PeopleOrder order(locale);
    // The hash yields its entries in no fixed order, so a repeatable list depends on the
    // comparator telling different paths apart.
    std::stable_sort(result.begin(), result.end(),
                     [&](const ExcludedItem& a, const ExcludedItem& b) {
                         const int byName = order.compare(a.relativePath, b.relativePath);
                         if (byName != 0)
                             return byName < 0;
                         // Names that collate equally still need one stable order.
                         return unicode::canonicalLess(a.relativePath, b.relativePath);
                     });
    return result;
}

} // namespace vistrel
