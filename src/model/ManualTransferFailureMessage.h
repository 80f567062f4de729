#pragma once

#include "core/LocalizedText.h"
#include "model/OperationContext.h"
#include "model/RemoteProtocol.h"
#include "model/WordedText.h"

#include <QString>

#include <exception>

namespace vistrel {

// The one sentence a queue row, banner or notice shows for any failure of a manual operation.
// The manual operations' own errors and the refusals of a server are worded here; only the
// error itself is looked at, not what it wraps. Everything else goes to
// `userFacingErrorMessage` with `context`.
QString
manualTransferFailureMessage(const std::exception_ptr& error, AppLanguage language,
                             RemoteProtocol protocol, OperationContext context,
                             const TranslationTables& tables = TranslationTables::bundled());
// The same sentence kept as words, worded in whichever language it is shown in.
WordedText manualTransferFailureWords(const std::exception_ptr& error, RemoteProtocol protocol,
                                      OperationContext context);

} // namespace vistrel
