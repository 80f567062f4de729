#pragma once

#include "model/ManualTransferRecords.h"

#include <QString>

class QDialog;
class QWidget;

namespace vistrel {

class ManualSheetsViewModel;
struct ManualRenameTarget;

// The manual screen's presentations, each opened by the screen with open() over its window
// and closed by its own buttons, Escape, or the screen when the model withdraws its request.
// Every answer calls one command of the view model; none touches a file itself.
namespace manualSheets {

// "Ouvrir « … » ?": "Annuler" is the default button, so Return never runs the file.
QDialog* executableAlert(ManualSheetsViewModel& viewModel, QWidget* window);
QDialog* createFolderSheet(ManualSheetsViewModel& viewModel, ManualPaneSide side, QWidget* window);
QDialog* renameSheet(ManualSheetsViewModel& viewModel, const ManualRenameTarget& target,
                     QWidget* window);
QDialog* deletionSheet(ManualSheetsViewModel& viewModel, QWidget* window);
QDialog* transferSheet(ManualSheetsViewModel& viewModel, QWidget* window);

} // namespace manualSheets

} // namespace vistrel
