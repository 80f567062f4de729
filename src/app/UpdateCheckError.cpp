#include "app/UpdateCheckError.h"

#include "core/LocalizedText.h"

namespace vistrel {

QString UpdateCheckError::description() const {
    return Fr::text("Le site de Vistrel a donné une réponse inattendue à la recherche de mises à "
                    "jour.");
}

QString UpdateCheckError::debugDescription() const {
    return QStringLiteral("UpdateCheckError.unexpectedResponse");
}

} // namespace vistrel
