#include "ui/dialogs/FileDialogs.h"

#include "ui/dialogs/WindowModalDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>

namespace vistrel {

namespace {

// The folder a dialog opens at: the one asked for while it is a folder, else the home; never
// the program's working folder, which means nothing to the user.
QString fileDialogStartFolder(const QString& asked) {
    if (!asked.isEmpty() && QFileInfo(asked).isDir())
        return asked;
    return QDir::homePath();
}

QFileDialog* makeDialog(QWidget* parent, const QString& title, const QString& acceptLabel,
                        const QString& startFolder, bool showsHiddenFiles = false) {
    auto* dialog = new QFileDialog(parent);
    dialog->setWindowTitle(title);
    if (!acceptLabel.isEmpty())
        dialog->setLabelText(QFileDialog::Accept, acceptLabel);
    dialog->setDirectory(fileDialogStartFolder(startFolder));
    // Qt's own dialog follows the filter; a desktop's dialog keeps its own choice.
    if (showsHiddenFiles)
        dialog->setFilter(dialog->filter() | QDir::Hidden);
    return dialog;
}

} // namespace

// The product's sentence about the choice under the dialog's fields, where the dialog is Qt's
// own: a desktop's dialog has no place for it, and keeps its short title alone.
void addFolderDialogMessage(QFileDialog* dialog, const QString& message) {
    auto* grid = qobject_cast<QGridLayout*>(dialog->layout());
    if (message.isEmpty() || !grid)
        return;
    auto* label = new QLabel(message, dialog);
    label->setObjectName(QStringLiteral("dialogMessage"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
}

QFileDialog* makeFolderDialog(const FolderChooser::Request& request, QWidget* parent) {
    // A sentence makes a poor window title: the title names the choice, a dialog without one
    // takes the sentence.
    QFileDialog* dialog =
        makeDialog(parent, request.title.isEmpty() ? request.message : request.title,
                   request.acceptLabel, request.startFolder, request.showsHiddenFiles);
    if (!request.title.isEmpty())
        addFolderDialogMessage(dialog, request.message);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    // Qt's way of saying no folder may be made; its own dialog also renames and deletes nothing.
    dialog->setOption(QFileDialog::ReadOnly, !request.allowsNewFolders);
    return dialog;
}

QFileDialog* makeSaveFileDialog(const SaveFilePicker::Request& request, QWidget* parent) {
    QFileDialog* dialog =
        makeDialog(parent, request.title, request.acceptLabel, request.startFolder);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    if (!request.nameFilters.isEmpty())
        dialog->setNameFilters(request.nameFilters);
    dialog->setDefaultSuffix(request.defaultSuffix);
    if (!request.proposedName.isEmpty())
        dialog->selectFile(request.proposedName);
    return dialog;
}

QFileDialog* makeOpenFileDialog(const OpenFilePicker::Request& request, QWidget* parent) {
    QFileDialog* dialog = makeDialog(parent, request.title, request.acceptLabel,
                                     request.startFolder, request.showsHiddenFiles);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(request.allowsSeveral ? QFileDialog::ExistingFiles
                                              : QFileDialog::ExistingFile);
    if (!request.nameFilters.isEmpty())
        dialog->setNameFilters(request.nameFilters);
    return dialog;
}

QCoro::Task<QStringList> askFileDialog(QFileDialog* dialog) {
    const QPointer<QFileDialog> shown(dialog);
    auto answering = openWindowModal(dialog);
    const bool finished = co_await answering;
    QStringList chosen;
    if (finished && shown && shown->result() == QDialog::Accepted)
        chosen = shown->selectedFiles();
    delete shown.data();
    co_return chosen;
}

QCoro::Task<std::optional<QString>> askFileDialogForOnePath(QFileDialog* dialog) {
    auto asking = askFileDialog(dialog);
    const QStringList chosen = co_await asking;
    if (chosen.isEmpty())
        co_return std::nullopt;
    co_return chosen.first();
}

} // namespace vistrel
