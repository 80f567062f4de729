#include "ui/shell/FeedbackImagePicking.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>

namespace vistrel {

QStringList chooseFeedbackImageFiles(QWidget* parent) {
    QFileDialog dialog(parent ? parent : QApplication::activeWindow());
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Patterns alone, so the filter needs no text of its own in any language. Both cases:
    // the desktop's own dialog matches them exactly, and phones and cameras write capitals.
    dialog.setNameFilter(QStringLiteral("*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG *.heic *.HEIC "
                                        "*.heif *.HEIF"));
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

const QMimeData* systemClipboardContent() {
    return QGuiApplication::clipboard()->mimeData();
}

} // namespace vistrel
