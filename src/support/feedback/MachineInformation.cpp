#include "support/feedback/MachineInformation.h"

#include <QSysInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace {

constexpr qsizetype maximumModelBytes = 256;

// Firmware files are small regular files; anything else (a FIFO planted by a test, a
// device) is not waited on or read without end.
QString readModelFile(const QString& path) {
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {};
    QByteArray bytes(maximumModelBytes, '\0');
    qsizetype filled = 0;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        while (filled < maximumModelBytes) {
            const ssize_t count = ::read(fd, bytes.data() + filled, maximumModelBytes - filled);
            if (count <= 0)
                break;
            filled += count;
        }
    }
    ::close(fd);
    bytes.truncate(filled);
    // The device tree ends its text with a NUL; DMI with a line feed.
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromUtf8(bytes).trimmed();
}

} // namespace

QString machineModelFrom(const QString& productNameFile, const QString& deviceTreeModelFile) {
    for (const QString& file : {productNameFile, deviceTreeModelFile}) {
        const QString model = readModelFile(file);
        if (!model.isEmpty())
            return model;
    }
    return QStringLiteral("Linux");
}

QString currentMacModel() {
    return machineModelFrom(QStringLiteral("/sys/class/dmi/id/product_name"),
                            QStringLiteral("/proc/device-tree/model"));
}

QString currentMacOSVersion() {
    return QSysInfo::productVersion();
}

QString buildArchitecture() {
    return QSysInfo::buildCpuArchitecture();
}

} // namespace vistrel
