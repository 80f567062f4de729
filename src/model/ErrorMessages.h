#pragma once

#include "core/LocalizedText.h"
#include "model/ErrorChain.h"
#include "model/OperationContext.h"
#include "model/RemoteProtocol.h"
#include "model/WordedText.h"

#include <QString>

#include <exception>
#include <optional>

// Every failure that reaches the user is shown as one or two sentences in the interface
// language, never as a raw system error.
namespace vistrel {

// The message for `error` met while doing `context` with a profile of `protocol`. Never fails
// and never empty: an error nothing recognises gives the message of the context.
QString userFacingErrorMessage(const std::exception_ptr& error, RemoteProtocol protocol,
                               OperationContext context, AppLanguage language,
                               const TranslationTables& tables = TranslationTables::bundled());
QString userFacingErrorMessage(const std::exception& error, RemoteProtocol protocol,
                               OperationContext context, AppLanguage language,
                               const TranslationTables& tables = TranslationTables::bundled());
// The same message kept as words, worded in whichever language it is shown in.
WordedText userFacingErrorWords(const std::exception_ptr& error, RemoteProtocol protocol,
                                OperationContext context);

// The message of one of the program's own error families, or nothing. `isLocal`: the
// destination is a local target folder.
std::optional<QString>
typedErrorMessage(const std::exception& error, bool isLocal, AppLanguage language,
                  const TranslationTables& tables = TranslationTables::bundled());

// Denied access, a full disk or a missing item, as the error's family answers
// `fileSystemFailure` (errno, for a system error).
std::optional<QString>
fileSystemErrorMessage(const std::exception& error, AppLanguage language,
                       const TranslationTables& tables = TranslationTables::bundled());

// Whether a link of the failure's chain is an item that was not there, as its family answers
// `fileSystemFailure` (a server's "no such file", ENOENT).
bool isNotFoundFailure(const std::exception_ptr& error);

// The profile's remote folder is not on the server: names it, and where to change it.
QString missingRemoteFolderMessage(const QString& remoteRoot, AppLanguage language,
                                   const TranslationTables& tables = TranslationTables::bundled());

} // namespace vistrel
