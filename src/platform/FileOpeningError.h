#pragma once

#include "core/Error.h"

namespace vistrel {

enum class FileOpeningErrorCase {
    // Every candidate name in the folder is taken.
    noAvailableName,
    // The desktop names no application for the file's type.
    noDefaultApplication,
};

// Failures of handing a local file to another application or of naming a file in a local
// folder, each with its fixed text.
class FileOpeningError final
    : public ErrorFamily<FileOpeningError, FileOpeningErrorCase, ErrorFamilyMessage::description> {
public:
    static constexpr const char* familyName = "FileOpeningError";
    static std::span<const CaseText> texts();

    using ErrorFamily::ErrorFamily;

    friend bool operator==(const FileOpeningError& a, const FileOpeningError& b) {
        return a.errorCase() == b.errorCase();
    }
};

} // namespace vistrel
