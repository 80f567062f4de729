#pragma once

#include "app/OpenFilePicker.h"
#include "ui/dialogs/FileDialogs.h"

namespace vistrel {

// The open-file picker of the application: the desktop's open dialog (files only), window-modal
// over the window `window` gives.
class DesktopOpenFilePicker final : public OpenFilePicker {
public:
    explicit DesktopOpenFilePicker(DialogWindow window = {})
        : m_window(std::move(window)) {}

    QCoro::Task<QStringList> chooseOpenFiles(Request request) override;

private:
    DialogWindow m_window;
};

} // namespace vistrel
