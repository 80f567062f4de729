#pragma once

#include "core/Date.h"
#include "core/DigestText.h"
#include "core/Unicode.h"

#include <QHash>
#include <QString>

#include <optional>

namespace vistrel {

// A file that an earlier transfer verified on the destination: what was sent and what the
// destination held right after.
struct ManifestEntry {
    QString relativePath;
    DigestText localSHA256;
    qint64 remoteSize = 0;
    std::optional<Date> remoteModifiedAt;
    Date verifiedAt;

    friend bool operator==(const ManifestEntry& a, const ManifestEntry& b) {
        return a.remoteSize == b.remoteSize && a.remoteModifiedAt == b.remoteModifiedAt &&
               a.verifiedAt == b.verifiedAt && canonicallyEqual(a.localSHA256, b.localSHA256) &&
               unicode::canonicallyEqual(a.relativePath, b.relativePath);
    }
};

// A manifest keyed by the NFC form of each entry's relative path. Look a path up with
// `unicode::nfc(path)`.
using ManifestEntriesByPath = QHash<QString, ManifestEntry>;

} // namespace vistrel
