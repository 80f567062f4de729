#pragma once

#include "core/Error.h"
#include "core/LocalizedText.h"
#include "model/OperationContext.h"

#include <QString>

namespace vistrel {

// The message of a network-level failure on a server: what happened, the advice to test the
// connection again, and for a transfer or a file operation what the user should check.
QString networkFailureMessage(TransportFailureKind kind, OperationContext context,
                              AppLanguage language,
                              const TranslationTables& tables = TranslationTables::bundled());

// " Certains fichiers ont peut-être déjà été transférés : consultez les résultats.", with its
// leading space: added wherever a transfer stopped part-way.
QString transferResultsSuffix(AppLanguage language,
                              const TranslationTables& tables = TranslationTables::bundled());

} // namespace vistrel
