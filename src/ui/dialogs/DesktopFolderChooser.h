#pragma once

#include "app/FolderChooser.h"
#include "ui/dialogs/FileDialogs.h"

namespace vistrel {

// The folder chooser of the application: the desktop's folder dialog (folders only, one),
// window-modal over the window `window` gives.
class DesktopFolderChooser final : public FolderChooser {
public:
    explicit DesktopFolderChooser(DialogWindow window = {})
        : m_window(std::move(window)) {}

    QCoro::Task<std::optional<QString>> chooseFolder(Request request) override;

private:
    DialogWindow m_window;
};

} // namespace vistrel
