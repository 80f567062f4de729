#pragma once

#include "core/Date.h"

#include <QString>

#include <optional>

namespace vistrel {

enum class FTPEntryKind { file, directory, symbolicLink };

// One item of a server folder as its machine-readable listing gives it.
struct FTPEntry {
    // Exactly as sent, without any folder part.
    QString name;
    FTPEntryKind kind = FTPEntryKind::file;
    // In bytes; 0 for folders and links listed without a size.
    qint64 size = 0;
    // UTC, in whole seconds, when the server sent a readable time.
    std::optional<Date> modifiedAt;

    friend bool operator==(const FTPEntry&, const FTPEntry&) = default;
};

} // namespace vistrel
