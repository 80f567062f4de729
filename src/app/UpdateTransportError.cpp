/*
 * Gives each transport error case its French text and sorts the cases into the broader
 * TransportFailureKind.
 */
#include "app/UpdateTransportError.h"

#include "core/LocalizedText.h"

namespace vistrel {

std::span<const UpdateTransportError::CaseText> UpdateTransportError::texts() {
    static constexpr CaseText table[] = {
        {Case::timedOut,
         QT_TRANSLATE_NOOP("Fr", "Le site de Vistrel n’a pas répondu à temps à la recherche de "
                                 "mises à jour.")},
        {Case::unreachable,
         QT_TRANSLATE_NOOP(
             "Fr", "Le site de Vistrel est injoignable. Vérifiez votre connexion Internet.")},
        {Case::secureConnectionFailed,
         QT_TRANSLATE_NOOP("Fr", "La connexion sécurisée au site de Vistrel a échoué : son "
                                 "certificat n’a pas pu être vérifié.")},
        {Case::interrupted,
         QT_TRANSLATE_NOOP("Fr", "La connexion au site de Vistrel a été interrompue pendant la "
                                 "recherche de mises à jour.")},
    };
    static_assert(listsEveryErrorCase(table));
    return table;
}

// Narrows four cases to three kinds: timedOut keeps its name, interrupted becomes connectionLost,
// and the other two leave the switch and share serverUnreachable. The optional returned here is
// never empty, and a case added to the enum without a label would also come back as
// serverUnreachable.
std::optional<TransportFailureKind> UpdateTransportError::transportFailureKind() const {
    switch (errorCase()) {
    case Case::timedOut:
        return TransportFailureKind::timedOut;
    case Case::interrupted:
        return TransportFailureKind::connectionLost;
    case Case::unreachable:
    case Case::secureConnectionFailed:
        break;
    }
    return TransportFailureKind::serverUnreachable;
}

} // namespace vistrel
