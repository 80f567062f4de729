#pragma once

#include "core/Error.h"

namespace vistrel {

// Failures of handing a local file to another application or of naming a file in a local
// folder, each with its fixed text.
class FileOpeningError final : public Error {
public:
    enum class Case {
        // Every candidate name in the folder is taken.
        noAvailableName,
        // The desktop names no application for the file's type.
        noDefaultApplication,
    };

    explicit FileOpeningError(Case errorCase)
        : m_case(errorCase) {}

    Case errorCase() const { return m_case; }
    QString description() const override;
    QString debugDescription() const override;
    std::optional<QString> userMessage(bool isLocal, AppLanguage language,
                                       const TranslationTables& tables) const override;

    friend bool operator==(const FileOpeningError& a, const FileOpeningError& b) {
        return a.m_case == b.m_case;
    }

private:
    Case m_case;
};

} // namespace vistrel
