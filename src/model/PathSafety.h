#pragma once

#include "model/FileSnapshot.h"

#include <QString>
#include <QStringList>

#include <optional>

// The checks every side applies to relative paths and to the items they name, so that nothing
// reaches outside its root, nothing of the program's own bookkeeping is touched and nothing is
// changed that changed since it was looked at. See core/RelativePath.h for the plain tests.
namespace vistrel {

// Throws `ManualTransferError::invalidPath` with the whole path unless `isValidRelativePath`
// accepts it.
void validateRelativePath(const QString& path, bool allowsEmpty = false);

// Validates each path in order (the first refusal is thrown), drops canonical duplicates and
// every path that lies inside another selected folder, and returns the rest in ascending
// code-point order of the NFC forms.
QStringList normalizedSelection(const QStringList& paths);

// A new file or folder name, trimmed of white space and line breaks. Refused with
// `ManualDeploymentError::invalidItemName` when empty, "." or "..", holding "/", "\" or a control
// character, or longer than 255 bytes of UTF-8.
QString validateItemName(const QString& name);

// The item is unchanged when kind, size and modification date are the same and, when the
// expected snapshot has a digest, the current one has the same. Paths are not compared.
// Throws `ManualTransferError::changed` with the expected path.
void ensureSnapshotUnchanged(const FileSnapshot& expected, const FileSnapshot& current);

// Before an existing destination file is replaced or deleted through a validated operation:
// the path must be valid (`invalidPath`) and not an internal item (`protectedPath`); an
// expected snapshot, when there is one, must be a regular file at that path with a size of 0
// or more and a digest of 64 lower-case hexadecimal digits (`RemoteMutationError::cannotVerify`).
void validateVerifiableTarget(const QString& path, const std::optional<FileSnapshot>& expected);

// 64 characters, each 0-9 or a-f.
bool isDigestText(const QString& text);

} // namespace vistrel
