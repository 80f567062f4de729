#pragma once

#include "core/AppLanguage.h"
#include "core/Date.h"
#include "core/LocalizedText.h"
#include "engine/DeploymentState.h"
#include "model/DeploymentRecord.h"
#include "model/TransferProgress.h"

#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

// Folds one event of a running transfer into the state: the report's row (left alone by the
// byte counts of a row already transferring), the file's result once it has one, and the
// progress. `now` sets the speed; `language` the attempt texts.
void handleTransferEvent(DeploymentState& state, const TransferEvent& event, Date now,
                         AppLanguage language,
                         const TranslationTables& tables = TranslationTables::bundled());

// The progress part alone. The byte total counts what each attempt has sent so far; when an
// attempt is abandoned its bytes are taken back out, so the total never counts a file twice.
void applyTransferEvent(TransferProgress& progress, const TransferEvent& event, Date now,
                        AppLanguage language,
                        const TranslationTables& tables = TranslationTables::bundled());

// Takes back the bytes counted for the path's current attempt (never below 0).
void releaseInFlightBytes(TransferProgress& progress, const QString& path, Date now);

// Bytes per second since the start of the transfer, over at least a tenth of a second so
// that the first events do not show an absurd speed; nothing before the transfer started.
void updateTransferRate(TransferProgress& progress, Date now);

// Settles the first result entry of the path; a path without an entry is ignored.
void recordFileResult(std::vector<DeploymentRecord::FileResult>& results, const QString& path,
                      DeploymentRecord::FileResult::Status status, std::optional<QString> message);

} // namespace vistrel
