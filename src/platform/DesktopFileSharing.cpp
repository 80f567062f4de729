/*
 * Passes a file or picture on to the desktop through the clipboard, a new e-mail or the file
 * manager. An e-mail is first tried over D-Bus: a worker opens the file, the descriptor travels in
 * the call, and the reply decides the result. If that yields false, a separate mail program is
 * started with the file's path instead.
 */
#include "platform/DesktopFileSharing.h"

#include "core/WorkerPool.h"
#include "platform/PlatformLog.h"
#include "platform/WorkspaceFileLauncher.h"

#include <QClipboard>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <qcoro/qcorodbus.h>

#include <fcntl.h>
#include <unistd.h>

namespace vistrel {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalEmailInterface = QStringLiteral("org.freedesktop.portal.Email");

// The file as the portal takes it: a descriptor open for reading, or an invalid one.
QDBusUnixFileDescriptor sharedFileDescriptor(const QString& file) {
    // O_NOFOLLOW makes the open fail when the last path component is a symbolic link, which sends
    // composeEmail to its fallback. O_CLOEXEC keeps the descriptor out of programs started
    // meanwhile.
    const int descriptor =
        ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return {};
    // The value keeps a copy of its own.
    QDBusUnixFileDescriptor shared(descriptor);
    ::close(descriptor);
    return shared;
}

} // namespace

DesktopFileSharing::DesktopFileSharing(std::shared_ptr<WorkerPool> workers,
                                       std::shared_ptr<FileOpeningApplicationLaunching> launcher,
                                       QString emailProgram, QDBusConnection bus)
    : m_workers(std::move(workers))
    , m_launcher(std::move(launcher))
    , m_emailProgram(std::move(emailProgram))
    , m_bus(std::move(bus)) {
    // Qt D-Bus can marshal a list of descriptors inside a variant only once its type is
    // registered, so this precedes any ComposeEmail call.
    qDBusRegisterMetaType<QList<QDBusUnixFileDescriptor>>();
}

void DesktopFileSharing::copyImage(const QImage& image, const QByteArray& png) {
    auto* data = new QMimeData;
    data->setImageData(image);
    data->setData(QStringLiteral("image/png"), png);
    // The clipboard takes ownership of the data object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

QCoro::Task<bool> DesktopFileSharing::composeThroughPortal(QString file) {
    // A bus that cannot carry descriptors is given up before the file is opened.
    if (!m_bus.isConnected() ||
        !(m_bus.connectionCapabilities() & QDBusConnection::UnixFileDescriptorPassing))
        co_return false;
    auto open = [file] { return sharedFileDescriptor(file); };
    auto opening = m_workers->run(std::move(open));
    const QDBusUnixFileDescriptor attachment = co_await opening;
    if (!attachment.isValid())
        co_return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        portalService, portalPath, portalEmailInterface, QStringLiteral("ComposeEmail"));
    // Only the file goes: no address, subject or text is written for the user.
    QVariantMap options;
    options.insert(QStringLiteral("attachment_fds"),
                   QVariant::fromValue(QList<QDBusUnixFileDescriptor>{attachment}));
    call << QString() << options;
    const QDBusPendingCall pending = m_bus.asyncCall(call);
    const QDBusMessage reply = co_await qCoro(pending).waitForFinished();
    // A normal reply counts as success, and what the user then does with the message is not
    // reported back. An error reply gives false, so the mail program is tried.
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCInfo(platformLog) << "no e-mail portal:" << reply.errorName();
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> DesktopFileSharing::composeEmail(QString file) {
    auto composing = composeThroughPortal(file);
    const bool composed = co_await composing;
    // The fallback covers a missing bus, a file that could not be opened and a refused call alike.
    // Its result tells only whether the program started.
    if (composed)
        co_return true;
    // The argument list goes to the program as it stands: no shell reads the file's name.
    co_return QProcess::startDetached(m_emailProgram, {QStringLiteral("--attach"), file});
}

void DesktopFileSharing::showInFileManager(QString file) {
    if (m_launcher)
        m_launcher->reveal(std::move(file));
}

} // namespace vistrel
