#include "ui/dialogs/FileDialogs.h"

#include "core/ResumeContext.h"

#include <QFileDialog>
#include <QPointer>

#include <coroutine>
#include <memory>
#include <utility>

namespace vistrel {

namespace {

// How a dialog ended, told once: the first of its answer and its destruction counts.
struct Ending {
    bool ended = false;
    QStringList chosen;
    std::coroutine_handle<> waiter;

    void end(QStringList answer) {
        if (ended)
            return;
        ended = true;
        chosen = std::move(answer);
        // Resumed from the event loop, never inside the dialog's own accept or destruction,
        // so the waiter may delete the dialog.
        if (waiter)
            ResumeContext::currentThread().resume(std::exchange(waiter, {}));
    }
};

struct EndingAwaiter {
    std::shared_ptr<Ending> ending;
    bool await_ready() const noexcept { return ending->ended; }
    void await_suspend(std::coroutine_handle<> awaiting) { ending->waiter = awaiting; }
    QStringList await_resume() { return std::move(ending->chosen); }
};

QFileDialog* makeDialog(QWidget* parent, const QString& title, const QString& acceptLabel,
                        const QString& startFolder) {
    auto* dialog = new QFileDialog(parent);
    dialog->setWindowTitle(title);
    if (!acceptLabel.isEmpty())
        dialog->setLabelText(QFileDialog::Accept, acceptLabel);
    if (!startFolder.isEmpty())
        dialog->setDirectory(startFolder);
    return dialog;
}

} // namespace

QFileDialog* makeFolderDialog(const FolderChooser::Request& request, QWidget* parent) {
    QFileDialog* dialog =
        makeDialog(parent, request.message.isEmpty() ? request.title : request.message,
                   request.acceptLabel, request.startFolder);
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
    QFileDialog* dialog =
        makeDialog(parent, request.title, request.acceptLabel, request.startFolder);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(request.allowsSeveral ? QFileDialog::ExistingFiles
                                              : QFileDialog::ExistingFile);
    if (!request.nameFilters.isEmpty())
        dialog->setNameFilters(request.nameFilters);
    return dialog;
}

QCoro::Task<QStringList> askFileDialog(QFileDialog* dialog) {
    auto ending = std::make_shared<Ending>();
    QObject::connect(dialog, &QDialog::finished, dialog, [ending, dialog](int result) {
        ending->end(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList());
    });
    // A dialog goes with its window: its caller still gets its answer.
    QObject::connect(dialog, &QObject::destroyed, [ending] { ending->end({}); });
    const QPointer<QFileDialog> shown(dialog);
    if (dialog->parentWidget()) {
        dialog->open();
    } else {
        // open() makes a dialog modal to its window only, and a dialog without one would then
        // block nothing.
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->show();
    }
    // Named: GCC 12 destroys a temporary awaited object twice.
    EndingAwaiter answered{ending};
    QStringList chosen = co_await answered;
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
