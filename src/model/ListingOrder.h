#pragma once

#include "core/Unicode.h"
#include "model/FileSnapshot.h"

#include <QLocale>

#include <algorithm>
#include <vector>

namespace vistrel {

// Puts the snapshots of one folder listing in the order a file manager shows them: digit runs
// by value, letter case ignored.
inline void sortInListingOrder(std::vector<FileSnapshot>& snapshots) {
    // The POSIX locale collates byte by byte, which would put "10" before "2".
    const QLocale locale =
        QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    const unicode::PeopleOrder order{locale};
    std::stable_sort(snapshots.begin(), snapshots.end(),
                     [&order](const FileSnapshot& a, const FileSnapshot& b) {
                         return order(a.relativePath, b.relativePath);
                     });
}

} // namespace vistrel
