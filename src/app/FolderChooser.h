#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

namespace vistrel {

// Asks the user to pick one existing folder (the desktop's folder dialog in the application).
// Each request is one task that returns to its caller while the dialog is open.
class FolderChooser {
public:
    // Texts already in the interface language.
    struct Request {
        QString title;
        // The product's line about the choice, shown under Qt's own dialog's fields; the
        // desktop's dialogs have no place for it. A request without a title has it as its
        // title.
        QString message;
        // The accepting button; empty: the dialog's own word.
        QString acceptLabel;
        // Where the dialog opens; empty: where the dialog would open anyway.
        QString startFolder;
        bool allowsNewFolders = false;
        // Where the dialog can: names beginning with a dot listed too.
        bool showsHiddenFiles = false;
    };

    virtual ~FolderChooser() = default;

    // The chosen folder's path, or nothing when the user cancelled or the dialog went with its
    // window.
    virtual QCoro::Task<std::optional<QString>> chooseFolder(Request request) = 0;
};

} // namespace vistrel
