#pragma once

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <optional>

namespace vistrel {

// Asks the user where to write a new file (the desktop's save dialog in the application).
// Each request is one task that returns to its caller while the dialog is open.
class SaveFilePicker {
public:
    // Texts already in the interface language.
    struct Request {
        QString title;
        // The accepting button; empty: the dialog's own word.
        QString acceptLabel;
        // Where the dialog opens; empty: where the dialog would open anyway.
        QString startFolder;
        QString proposedName;
        // Qt's form, "Description (*.ext *.other)"; the first is selected.
        QStringList nameFilters;
        // Added, without its dot, to a name typed without a suffix.
        QString defaultSuffix;
    };

    virtual ~SaveFilePicker() = default;

    // The chosen file's path, or nothing when the user cancelled or the dialog went with its
    // window. The desktop's dialog has asked before naming an existing file.
    virtual QCoro::Task<std::optional<QString>> chooseSaveFile(Request request) = 0;
};

} // namespace vistrel
