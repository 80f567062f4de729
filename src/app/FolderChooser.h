#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

namespace vistrel {

// Asks the user to pick one existing folder (the desktop's folder dialog in the application).
class FolderChooser {
public:
    virtual ~FolderChooser() = default;

    // The chosen folder's path, or nothing when the user cancelled. `title`, `message` and
    // `prompt` (the accepting button) are already in the interface language.
    virtual QCoro::Task<std::optional<QString>>
    chooseFolder(QString title, QString message, QString prompt, QString startFolder) = 0;
};

// Until the screens bring the dialog: answers as a cancelled dialog does.
class NoFolderChooser final : public FolderChooser {
public:
    QCoro::Task<std::optional<QString>> chooseFolder(QString, QString, QString, QString) override {
        co_return std::nullopt;
    }
};

} // namespace vistrel
