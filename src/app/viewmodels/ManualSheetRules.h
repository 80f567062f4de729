#pragma once

#include "core/AppLanguage.h"
#include "model/FileSnapshot.h"
#include "model/ManualTransferRecords.h"
#include "model/SyncProfile.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vistrel {

// The rules of the manual screen's sheets, from plain values: what the item sheets accept,
// whether a deletion may still be confirmed, and what the transfer sheet names.
namespace manualSheets {

// The folder holding `path`: its components but the last, empty for a top-level item.
QString parentPath(const QString& path);
QString lastComponent(const QString& path);

// The create-folder sheet: what the model would refuse shows its text (in `language`), a
// blank name shows nothing; either way "Créer" stays disabled.
std::optional<QString> newFolderMessage(const QString& typed, AppLanguage language);
bool createEnabled(const QString& typed);

// The rename sheet, for the item at `path` of a pane listing `entries`. A blank name shows
// no message; an invalid one the model's refusal; a name that another listed item already
// has, exactly, the collision. A change of case alone, or none, collides with nothing.
std::optional<QString> renameValidationMessage(const QString& path, const QString& typed,
                                               const std::vector<FileSnapshot>& entries,
                                               AppLanguage language);
// "Renommer" is disabled with a message shown or with the current name typed again.
bool renameEnabled(const QString& path, const QString& typed,
                   const std::vector<FileSnapshot>& entries);
// Whether pressing it (or Return) goes to the model: a blank name never does.
bool renameSubmits(const QString& path, const QString& typed,
                   const std::vector<FileSnapshot>& entries);

// Whether the deletion sheet's buttons act: the request shown is still the pending one, for
// the same profile, and nothing else runs.
struct DeletionFacts {
    bool isStillPending = false;
    bool isSameProfile = false;
    bool manualBusy = false;
    bool inspectingDeletion = false;
    bool openingFile = false;
    bool phaseBusy = false;
    bool isTerminating = false;
};
bool mayConfirmDeletion(const DeletionFacts& facts);

// The side a deletion empties, a key.
QString deletionSideLabel(bool isLocalTarget, ManualPaneSide side);

// The transfer sheet's route, two keys.
struct Route {
    QString origin;
    QString destination;

    friend bool operator==(const Route&, const Route&) = default;
};
QString endpointLabel(ManualTransferEndpoint endpoint);
Route routeLabels(const ManualTransferRequest& request, bool isLocalTarget);
// The folder the items go into, written in full; asked only when relative paths are not kept.
QString destinationFolder(const ManualTransferRequest& request, const SyncProfile& profile);
// The list shown: the dropped files' own paths, else the selected relative paths.
QStringList transferItems(const ManualTransferRequest& request);
// 28 points per item, within 40…220.
double transferListHeight(qsizetype items);

} // namespace manualSheets

} // namespace vistrel
