/*
 * Turns the stored case and its values into a debug line and a user message; the first string
 * holds a fingerprint, an entry detail or the refused address value, depending on the case.
 */
#include "transport/common/SFTPConnectionError.h"

#include "model/EntryRefusal.h"
#include "transport/common/TransportErrorTexts.h"

namespace vistrel {

QString SFTPConnectionError::description() const {
    // The dereference relies on each of the four cases returning a text: a new case must get its
    // branch in userMessage, or this would read an empty optional.
    return *userMessage(false, AppLanguage::french, TranslationTables::bundled());
}

QString SFTPConnectionError::debugDescription() const {
    switch (m_case) {
    case Case::hostKeyApprovalRequired:
        return QStringLiteral("SFTPConnectionError.hostKeyApprovalRequired(%1)").arg(m_first);
    case Case::hostKeyChanged:
        return QStringLiteral("SFTPConnectionError.hostKeyChanged(%1, %2)").arg(m_first, m_second);
    case Case::invalidRemoteEntry:
        return QStringLiteral("SFTPConnectionError.invalidRemoteEntry(%1)").arg(m_first);
    case Case::invalidAddress:
        return QStringLiteral("SFTPConnectionError.invalidAddress(%1)")
            .arg(shownEntryName(m_first));
    }
    return {};
}

std::optional<QString> SFTPConnectionError::userMessage(bool, AppLanguage language,
                                                        const TranslationTables& tables) const {
    switch (m_case) {
    case Case::hostKeyApprovalRequired:
        return SFTPConnectionErrorTexts::hostKeyApprovalRequired(language, tables);
    case Case::hostKeyChanged:
        return SFTPConnectionErrorTexts::hostKeyChanged(m_first, m_second, language, tables);
    case Case::invalidRemoteEntry:
        return SFTPConnectionErrorTexts::invalidRemoteEntry(m_first, language, tables);
    case Case::invalidAddress:
        // Needs the whole problem the factory kept, not just its value, which is all the first
        // string holds.
        return connectionFieldProblemText(m_address, language, tables);
    }
    return std::nullopt;
}

} // namespace vistrel
