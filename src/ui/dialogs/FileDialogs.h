#pragma once

#include "app/FolderChooser.h"
#include "app/OpenFilePicker.h"
#include "app/SaveFilePicker.h"

#include <QStringList>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace vistrel {

// The window a dialog belongs to, asked for when the dialog opens (the main window while it is
// shown); null: the dialog stands alone.
using DialogWindow = std::function<QWidget*()>;

// The dialogs as the choosers show them, built over `parent` and not yet open. Each is the
// desktop's own dialog where the platform theme or the portal gives one, else Qt's.
QFileDialog* makeFolderDialog(const FolderChooser::Request& request, QWidget* parent);
QFileDialog* makeSaveFileDialog(const SaveFilePicker::Request& request, QWidget* parent);
QFileDialog* makeOpenFileDialog(const OpenFilePicker::Request& request, QWidget* parent);

// Opens `dialog`, window-modal over its parent (application-modal without one), and returns
// while it is open. The task answers the selected paths once the dialog is accepted; none
// when it is rejected or destroyed first (with its window). The dialog is deleted once it has
// answered.
QCoro::Task<QStringList> askFileDialog(QFileDialog* dialog);
// The same for a dialog that selects one path: that path, or nothing.
QCoro::Task<std::optional<QString>> askFileDialogForOnePath(QFileDialog* dialog);

} // namespace vistrel
