#pragma once

#include "core/Error.h"

#include <QString>

namespace vistrel {

enum class TransferIntegrityErrorCase { hashMismatch };

// A copy read back from the destination did not match its source; the destination kept its
// previous file. Raised by every transport.
class TransferIntegrityError final
    : public ErrorFamily<TransferIntegrityError, TransferIntegrityErrorCase> {
public:
    static constexpr const char* familyName = "TransferIntegrityError";

    TransferIntegrityError(Case errorCase, QString relativePath)
        : ErrorFamily(errorCase)
        , m_relativePath(std::move(relativePath)) {}

    const QString& relativePath() const { return m_relativePath; }
    QString description() const override;
    std::optional<QString> debugPayload() const { return m_relativePath; }
    // Worded for a local target folder or for a server.
    std::optional<QString> userMessage(bool isLocal, AppLanguage language,
                                       const TranslationTables& tables) const override;

private:
    QString m_relativePath;
};

} // namespace vistrel
