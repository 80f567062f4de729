#pragma once

#include "local/files/LocalDirectory.h"

#include <QCollatorSortKey>
#include <QStringList>

#include <vector>

namespace vistrel {

// A folder of a local target read in shares: its names in the system's order, then their
// `stat` records taken by several runs at once (`LocalTransport::readFolder`). A long folder
// costs mostly one `fstatat` per name, in the kernel, which answers several threads at once
// about as fast as one; what the shares give back is what one run through
// `LocalDirectory::entries` would have given.
struct LocalFolderRead {
    struct Share {
        // The share's first name; its records follow the names from there.
        qsizetype first = 0;
        std::vector<LocalDirectory::NameRecord> records;
        // Asked for with the people order only: each name's key by its place in the share,
        // and the share's names (their indexes) ordered by those keys, the names' order
        // between equals.
        std::vector<QCollatorSortKey> keys;
        std::vector<int> order;
    };

    QStringList names;
    std::vector<Share> shares;

    // The entries `LocalDirectory::entries` gives: in the names' order, vanished names left
    // out, the first other failure in the names' order thrown.
    std::vector<LocalEntry> entries() const;
    // Throws what `entries` would throw.
    void throwFirstFailure() const;
    // The record of the name at `index`.
    const LocalDirectory::NameRecord& recordOf(int index) const;
    // Every name's index in people's order of its path, the names' order between equals: the
    // order `sortForPeople` gives the same paths.
    std::vector<int> peopleOrder() const;
};

// Reading more names than this in one run is worth a share of its own.
inline constexpr qsizetype namesPerFolderShare = 4096;
// The kernel's answers stop getting faster beyond about this many threads at once.
inline constexpr std::size_t maximumFolderShares = 4;

} // namespace vistrel
