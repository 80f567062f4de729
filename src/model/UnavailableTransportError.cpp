#include "model/UnavailableTransportError.h"

#include "core/LocalizedText.h"

namespace vistrel {

QString UnavailableTransportError::description() const {
    return *userMessage(false, AppLanguage::french, TranslationTables::bundled());
}

QString UnavailableTransportError::debugDescription() const {
    return QStringLiteral("UnavailableTransportError.notInThisVersion(%1)")
        .arg(rawValue(m_protocol));
}

std::optional<QString>
UnavailableTransportError::userMessage(bool, AppLanguage language,
                                       const TranslationTables& tables) const {
    return localizedText(
        Fr::text("Ce type de destination n’est pas disponible dans cette version."), language,
        tables);
}

} // namespace vistrel
