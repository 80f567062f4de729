#pragma once

#include "core/Error.h"

#include <QString>

namespace vistrel {

// A copy read back from the destination did not match its source; the destination kept its
// previous file. Raised by every transport.
class TransferIntegrityError final : public Error {
public:
    enum class Case { hashMismatch };

    TransferIntegrityError(Case errorCase, QString relativePath)
        : m_case(errorCase)
        , m_relativePath(std::move(relativePath)) {}

    Case errorCase() const { return m_case; }
    const QString& relativePath() const { return m_relativePath; }
    QString description() const override;
    // Worded for a local target folder or for a server.
    std::optional<QString> userMessage(bool isLocal, AppLanguage language,
                                       const TranslationTables& tables) const override;

private:
    Case m_case;
    QString m_relativePath;
};

} // namespace vistrel
