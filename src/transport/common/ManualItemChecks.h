#pragma once

#include "model/FileSnapshot.h"

#include <QSet>
#include <QString>

#include <optional>
#include <vector>

// The decisions a server's manual access takes on a folder listing it has just read, shared by
// FTP and SFTP so that both refuse the same things with the same errors. Paths are relative to
// the remote root; each listing holds the snapshots of one folder as the manual `list` gives
// them (named folder + "/" + name).
namespace vistrel::manualItems {

// The path without its last component; empty for an item of the root.
QString parentPath(const QString& relativePath);
QString lastComponent(const QString& relativePath);

// The item of the listing at `path`: the same spelling first, else the first canonically
// equal one, which `exact` tells apart (it is another name on the server).
struct ListedItem {
    const FileSnapshot* snapshot = nullptr;
    bool exact = false;
};
ListedItem findListedItem(const std::vector<FileSnapshot>& listing, const QString& path);

// For a new folder: any item of that name, in any Unicode spelling, is `changed`.
void ensureNameFree(const std::vector<FileSnapshot>& listing, const QString& path);

// What a plain upload must find at its target: none (it must stay absent), or the regular
// file listed there, whose digest the caller adds. A name present only in another spelling is
// `changed`; a folder, a link or a special file is `unsupportedEntry`.
std::optional<FileSnapshot> uploadTarget(const std::vector<FileSnapshot>& listing,
                                         const QString& path);

// The file a download reads, as listed now: it must be a regular file under that very
// spelling (`unsupportedEntry`) and still what the caller saw (`ensureSnapshotUnchanged`).
FileSnapshot downloadSource(const std::vector<FileSnapshot>& listing, const QString& path,
                            const FileSnapshot& expected);

// Before a rename: the source must be listed under its spelling (`changed`), and no other item
// may stand at the target in any spelling (`alreadyExists` with the target's name), since a
// server's rename onto an existing name replaces it silently. The source itself may take
// another spelling of its own name.
void ensureRenamePossible(const std::vector<FileSnapshot>& sourceListing,
                          const std::vector<FileSnapshot>& targetListing, const QString& from,
                          const QString& to);

// The folders one lending has reached level by level as real folders (listed, or made by it),
// by relative path ("" the root). An upload into one of them looks its target up by its one
// name instead of walking from the root and listing the folder again: files selected one by
// one are one upload each, and a run of n files into one folder cost n walks and listings of a
// growing folder. The listing before each rename still sees the folder whole. A removal or a
// rename may take a reached folder away, so it forgets them all.
class ReachedFolders {
public:
    bool contains(const QString& folder) const { return m_folders.contains(folder); }
    // `folder` and every level above it.
    void record(const QString& folder);
    void clear() { m_folders.clear(); }

private:
    QSet<QString> m_folders;
};

} // namespace vistrel::manualItems
