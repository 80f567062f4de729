#pragma once

#include "model/DestinationItemError.h"

#include <QString>

namespace vistrel {

enum class TransferIntegrityErrorCase { hashMismatch };

// A copy read back from the destination did not match its source; the destination kept its
// previous file. Raised by every transport.
class TransferIntegrityError final
    : public DestinationItemError<TransferIntegrityError, TransferIntegrityErrorCase> {
public:
    static constexpr const char* familyName = "TransferIntegrityError";

    using DestinationItemError::DestinationItemError;

    // Worded for a local target folder or for a server.
    std::optional<QString> userMessage(bool isLocal, AppLanguage language,
                                       const TranslationTables& tables) const override;
};

} // namespace vistrel
