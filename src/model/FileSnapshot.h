#pragma once

#include "core/Date.h"
#include "core/DigestText.h"
#include "core/Json.h"
#include "core/ValueNames.h"

#include <QHash>
#include <QJsonObject>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace vistrel {

enum class SnapshotKind { regularFile, symbolicLink, directory };

inline constexpr auto snapshotKindNames =
    valueNames<SnapshotKind>({u"regularFile", u"symbolicLink", u"directory"});
inline constexpr auto allSnapshotKinds = snapshotKindNames.values();

QString rawValue(SnapshotKind kind);
std::optional<SnapshotKind> snapshotKindFromRawValue(const QString& raw);

// One item as an analysis saw it, in the local source or on the destination.
struct FileSnapshot {
    QString relativePath;
    qint64 size = 0;
    std::optional<Date> modifiedAt;
    // 64 lower-case hexadecimal digits, when the content was hashed.
    std::optional<DigestText> sha256;
    SnapshotKind kind = SnapshotKind::regularFile;

    // The enclosing file decides how dates are written.
    QJsonObject toJson(DateForm form = DateForm::referenceSeconds) const;
    static FileSnapshot fromJson(const JsonReader& reader,
                                 DateForm form = DateForm::referenceSeconds);

    // Texts by canonical equivalence, dates exactly.
    friend bool operator==(const FileSnapshot& a, const FileSnapshot& b);
};

// Hashes the NFC forms of the texts, so canonically equal snapshots hash equally.
size_t qHash(const FileSnapshot& snapshot, size_t seed = 0);

// The snapshots of one side keyed by the NFC form of their relative path; each value keeps the
// spelling the side reported. Look a path up with `unicode::nfc(path)`.
using SnapshotsByPath = QHash<QString, FileSnapshot>;

// Orders a folder listing as a file browser shows it to people: case ignored, runs of digits
// by their value (File1, file2, File10), under the system's locale.
void sortForPeople(std::vector<FileSnapshot>& snapshots);
// The same under `locale`; equal paths keep their order.
void sortForPeople(std::vector<FileSnapshot>& snapshots, const QLocale& locale);

} // namespace vistrel
