#pragma once

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

namespace vistrel {

// Asks the user for existing files to read (the desktop's open dialog in the application).
// Each request is one task that returns to its caller while the dialog is open.
class OpenFilePicker {
public:
    // Texts already in the interface language.
    struct Request {
        QString title;
        // The accepting button; empty: the dialog's own word.
        QString acceptLabel;
        // Where the dialog opens; empty: where the dialog would open anyway.
        QString startFolder;
        // Qt's form, "Description (*.ext *.other)" or patterns alone; the first is selected.
        QStringList nameFilters;
        bool allowsSeveral = false;
        // Where the dialog can: names beginning with a dot listed too.
        bool showsHiddenFiles = false;
    };

    virtual ~OpenFilePicker() = default;

    // The chosen files' paths in the dialog's order; empty when the user cancelled or the
    // dialog went with its window.
    virtual QCoro::Task<QStringList> chooseOpenFiles(Request request) = 0;
};

} // namespace vistrel
