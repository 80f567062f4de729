#pragma once

#include "app/SaveFilePicker.h"
#include "ui/dialogs/FileDialogs.h"

namespace vistrel {

// The save-file picker of the application: the desktop's save dialog, window-modal over the
// window `window` gives.
class DesktopSaveFilePicker final : public SaveFilePicker {
public:
    explicit DesktopSaveFilePicker(DialogWindow window = {})
        : m_window(std::move(window)) {}

    QCoro::Task<std::optional<QString>> chooseSaveFile(Request request) override;

private:
    DialogWindow m_window;
};

} // namespace vistrel
