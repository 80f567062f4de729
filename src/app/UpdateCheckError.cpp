/*
 * Pairs the error's one case with its French text; the static_assert stops the build if
 * listsEveryErrorCase rejects the table.
 */
#include "app/UpdateCheckError.h"

#include "core/LocalizedText.h"

namespace vistrel {

std::span<const UpdateCheckError::CaseText> UpdateCheckError::texts() {
    static constexpr CaseText table[] = {
        {Case::unexpectedResponse,
         QT_TRANSLATE_NOOP("Fr", "Le site de Vistrel a donné une réponse inattendue à la "
                                 "recherche de mises à jour.")},
    };
    static_assert(listsEveryErrorCase(table));
    return table;
}

} // namespace vistrel
