#include "transport/common/SFTPConnectionError.h"

#include "model/EntryRefusal.h"
#include "transport/common/TransportErrorTexts.h"

namespace vistrel {

QString SFTPConnectionError::description() const {
    return *userMessage(false, AppLanguage::french, TranslationTables::bundled());
}

std::optional<QString> SFTPConnectionError::debugPayload() const {
    switch (errorCase()) {
    case Case::hostKeyApprovalRequired:
    case Case::invalidRemoteEntry:
        return m_first;
    case Case::hostKeyChanged:
        return m_first + QStringLiteral(", ") + m_second;
    case Case::invalidAddress:
        return shownEntryName(m_first);
    }
    return std::nullopt;
}

std::optional<QString> SFTPConnectionError::userMessage(bool, AppLanguage language,
                                                        const TranslationTables& tables) const {
    switch (errorCase()) {
    case Case::hostKeyApprovalRequired:
        return SFTPConnectionErrorTexts::hostKeyApprovalRequired(language, tables);
    case Case::hostKeyChanged:
        return SFTPConnectionErrorTexts::hostKeyChanged(m_first, m_second, language, tables);
    case Case::invalidRemoteEntry:
        return SFTPConnectionErrorTexts::invalidRemoteEntry(m_first, language, tables);
    case Case::invalidAddress:
        return connectionFieldProblemText(m_address, language, tables);
    }
    return std::nullopt;
}

} // namespace vistrel
