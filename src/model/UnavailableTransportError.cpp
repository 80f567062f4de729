/*
 * Supplies the French sentence for each case of the error. The table is static because the
 * returned span only points into it.
 */
#include "model/UnavailableTransportError.h"

#include "core/LocalizedText.h"

namespace vistrel {

std::span<const UnavailableTransportError::CaseText> UnavailableTransportError::texts() {
    static constexpr CaseText table[] = {
        {Case::notInThisVersion,
         QT_TRANSLATE_NOOP("Fr",
                           "Ce type de destination n’est pas disponible dans cette version.")},
    };
    static_assert(listsEveryErrorCase(table));
    return table;
}

} // namespace vistrel
