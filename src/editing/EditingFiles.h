#pragma once

#include "core/Date.h"
#include "model/FileSnapshot.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <stop_token>
#include <sys/types.h>

// The blocking file work of remote editing, run on the workers by `RemoteEditingService`.
// Everything below the workspace is reached from the workspace folder's descriptor one
// component at a time without following a symbolic link, so a folder swapped for a link while
// an operation runs is refused rather than walked through, and nothing outside is touched.
namespace vistrel::editing {

// Where a downloaded file is to be written.
struct PreparedDestination {
    // The copy's absolute path, now free.
    QString url;
    // Where an older file that stood there was moved.
    std::optional<QString> preservedCopy;

    friend bool operator==(const PreparedDestination&, const PreparedDestination&) = default;
};

// Folder names longer than this many bytes of UTF-8 cannot be created on Linux.
inline constexpr int maximumNameBytes = 255;

// A file name cut before its extension: "index.php" is "index" and "php", "archive.tar.gz" is
// "archive.tar" and "gz"; a name without a dot, with only a leading dot or ending in a dot has
// no extension.
struct NameParts {
    QString base;
    QString extension;
};
NameParts splitFileName(const QString& name);

PreparedDestination prepareDestination(const QString& root, const QString& folderName,
                                       const QString& relativePath, const Date& date,
                                       std::stop_token stop = {});

// The dated name beside `name` in `folderDescriptor`: "base (stamp).ext", then
// "base (stamp 2).ext", … up to 1000 candidates; `FileOpeningError::noAvailableName` after.
QString preservedCopyName(int folderDescriptor, const QString& name, const Date& date);

FileSnapshot snapshot(const QString& file, std::stop_token stop = {});
FileSnapshot checkLocalCopy(const QString& file, const FileSnapshot& previous,
                            std::stop_token stop = {});
bool removeLocalCopy(const QString& copy, const QString& scopeRoot,
                     const std::optional<QString>& expectedDigest, std::stop_token stop = {});
std::optional<bool> recoverCopies(const QString& relativePath, const QString& baselineDigest,
                                  const QString& workspace, std::stop_token stop = {});

// The prefix of every private folder, in the system's temporary folder.
inline constexpr char16_t editingDirectoryPrefix[] = u"Vistrel-edit-";
// A new private folder (mode 0700) in the canonical temporary folder.
QString makeEditingDirectory();
// Removes a private folder made by `makeEditingDirectory` and what an operation put in it
// (files and one level of sub-folders), never following a link; failures are ignored.
void removeEditingDirectory(const QString& folder);

// Copies `source` (a regular file, no link followed) into the new file `destination`, made
// exclusively with mode 0600, in 256 KiB chunks, then forces it to storage.
void copyFileContents(const QString& source, const QString& destination, std::stop_token stop = {});

// The read call the comparison uses, replaceable to see short reads.
using ReadFunction = std::function<ssize_t(int descriptor, char* buffer, size_t length)>;
inline constexpr qint64 comparisonLimit = 1048576;
// The whole file when it holds at most `comparisonLimit` bytes, read until end of file
// however few bytes each read gives; `RemoteEditingError::comparisonUnavailable` otherwise.
QByteArray readComparableData(const QString& file, const ReadFunction& read = {});

} // namespace vistrel::editing
