#pragma once

#include "core/Error.h"

#include <QString>

namespace vistrel {

// A server profile has no password to log in with: none was typed and the desktop keyring
// holds none for it. Nothing was sent, so no server refused anything; the same for every
// protocol.
class MissingPasswordError final : public Error {
public:
    QString description() const override;
    QString debugDescription() const override;
    std::optional<QString> userMessage(bool isLocal, AppLanguage language,
                                       const TranslationTables& tables) const override;
};

} // namespace vistrel
