#pragma once

#include "platform/FileSharing.h"

#include <QDBusConnection>

#include <memory>

namespace vistrel {

class FileOpeningApplicationLaunching;
class WorkerPool;

// Sharing through the desktop. The clipboard is the application's. A message goes through the
// desktop portal's e-mail interface (org.freedesktop.portal.Email.ComposeEmail) with the file
// handed over as a descriptor, so a mail application in a sandbox can read it too; where no
// portal answers on `bus` (none runs, or it has no e-mail interface), `emailProgram` is
// started with "--attach" and the file as its arguments, never through a shell. The file
// manager shows the file through the launcher's reveal (org.freedesktop.FileManager1).
class DesktopFileSharing final : public FileSharing {
public:
    // `workers` open the file handed to the portal, which may sit on a slow disk.
    DesktopFileSharing(std::shared_ptr<WorkerPool> workers,
                       std::shared_ptr<FileOpeningApplicationLaunching> launcher,
                       QString emailProgram = QStringLiteral("xdg-email"),
                       QDBusConnection bus = QDBusConnection::sessionBus());

    void copyImage(const QImage& image, const QByteArray& png) override;
    QCoro::Task<bool> composeEmail(QString file) override;
    void showInFileManager(QString file) override;

private:
    // True once the portal took the message.
    QCoro::Task<bool> composeThroughPortal(QString file);

    std::shared_ptr<WorkerPool> m_workers;
    std::shared_ptr<FileOpeningApplicationLaunching> m_launcher;
    QString m_emailProgram;
    QDBusConnection m_bus;
};

} // namespace vistrel
