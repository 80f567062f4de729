#pragma once

#include "model/FileSnapshot.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vistrel {

// Destination folder listings by the folder's spelling on the destination, kept for a whole
// upload run and kept true to what the run itself writes, so that a later item resolves the
// spelling a fresh listing would give. Selected files are items of their own: listed again for
// each of them, a folder receiving 10,000 files was listed 10,000 times, each listing longer.
//
// A file placed or a folder made enters its parent's listing under the spelling the run used.
// Where the destination may show it otherwise, the parent's listing is dropped instead and
// listed again when next needed: a name whose Unicode forms differ (a server may store it
// decomposed), unless that folder has already shown such a name as given; a name equal but for
// its case to one listed, or in another Unicode form than one listed (a server that folds case
// may keep either). Only names and kinds are kept: nothing else resolves a target.
class ManualListingCache {
public:
    struct Entry {
        QString relativePath;
        SnapshotKind kind = SnapshotKind::regularFile;
    };

    bool contains(const QString& folder) const { return m_folders.contains(folder); }
    // What `folder` holds now, from a fresh listing of it.
    void store(const QString& folder, const std::vector<FileSnapshot>& entries);
    // The entry of the listed `folder` spelled exactly as `path`, else the first one canonically
    // equal to it, as `findEntryPreferringExact` picks; none when neither is listed.
    std::optional<Entry> find(const QString& folder, const QString& path) const;
    // The run has just placed a file at `path`, or made a folder there (known to be empty).
    void recordPlaced(const QString& path, SnapshotKind kind);
    // The run is placing a file at `path` while it goes on with the next items: recorded as
    // placed now, in the items' order, and entered in a listing of its folder stored before the
    // file lands (which may not show it yet), until `placingEnded`.
    void recordPlacing(const QString& path);
    void placingEnded(const QString& path);
    // A listing was dropped for a name still being placed: listed before the name lands, the
    // folder would not show how the destination spells it, so the run waits for it first.
    bool waitsForPlacing() const;
    // The run no longer knows what the destination holds (an item failed). Files being placed
    // stay so.
    void clear();

private:
    struct Listing {
        std::vector<Entry> entries;
        // The first entry of each spelling, and of each NFC form.
        QHash<QString, qsizetype> exact;
        QHash<QString, qsizetype> forms;
        // The NFC forms, case-folded.
        QSet<QString> folded;

        void add(Entry entry);
    };

    QHash<QString, Listing> m_folders;
    // Folders that showed a name whose forms differ spelled as the run gave it.
    QSet<QString> m_keepsSpelling;
    // Such names placed in a folder whose listing was dropped for them, to look for when it is
    // listed again.
    QHash<QString, QStringList> m_unsure;
    // Files being placed, by their path.
    QSet<QString> m_placing;
};

} // namespace vistrel
