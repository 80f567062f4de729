#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel::testing {

// Makes "page.html" holding `contents` below `depth` nested folders of 250-byte names in
// `root`, one `openat` at a time, since the whole path may pass the system's 4,096-byte
// limit. Returns its path relative to `root`, empty on failure.
inline QString makeDeepFile(const QString& root, int depth, const QByteArray& contents) {
    const QByteArray component(250, 'd');
    QString relative;
    int parent = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; level < depth && parent >= 0; ++level) {
        (void)::mkdirat(parent, component.constData(), 0755);
        const int child = ::openat(parent, component.constData(), O_RDONLY | O_DIRECTORY);
        ::close(parent);
        parent = child;
        relative += QString::fromLatin1(component) + u'/';
    }
    if (parent < 0)
        return {};
    const int file = ::openat(parent, "page.html", O_CREAT | O_WRONLY | O_TRUNC, 0644);
    ::close(parent);
    if (file < 0)
        return {};
    const bool written = ::write(file, contents.constData(), std::size_t(contents.size())) ==
                         ssize_t(contents.size());
    ::close(file);
    return written ? relative + QStringLiteral("page.html") : QString();
}

} // namespace vistrel::testing
