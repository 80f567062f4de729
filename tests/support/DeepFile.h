#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel::testing {

// "page.html" holding `contents` below `depth` nested folders of 250-byte names in `root`,
// made one `openat` at a time, since the whole path may pass the system's 4,096-byte limit.
// The chain is removed the same way when the test ends: Qt removes a temporary folder by
// whole paths, which stop at that limit and would leave the folder in /tmp after every run.
class DeepFile {
public:
    DeepFile(const QString& root, int depth, const QByteArray& contents)
        : m_root(QFile::encodeName(root))
        , m_depth(depth) {
        int parent = ::open(m_root.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QString relative;
        for (int level = 0; level < depth && parent >= 0; ++level) {
            (void)::mkdirat(parent, component().constData(), 0755);
            const int child =
                ::openat(parent, component().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(parent);
            parent = child;
            relative += QString::fromLatin1(component()) + u'/';
        }
        if (parent < 0)
            return;
        const int file =
            ::openat(parent, "page.html", O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0644);
        ::close(parent);
        if (file < 0)
            return;
        const bool written = ::write(file, contents.constData(), std::size_t(contents.size())) ==
                             ssize_t(contents.size());
        ::close(file);
        if (written)
            m_relative = relative + QStringLiteral("page.html");
    }

    ~DeepFile() { removeBelow(::open(m_root.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), 0); }

    DeepFile(const DeepFile&) = delete;
    DeepFile& operator=(const DeepFile&) = delete;

    // The file's path relative to the root; empty when it could not be made.
    const QString& relative() const { return m_relative; }

private:
    static QByteArray component() { return QByteArray(250, 'd'); }

    // Takes ownership of `folder`, the folder at `level` of the chain.
    void removeBelow(int folder, int level) const {
        if (folder < 0)
            return;
        if (level == m_depth) {
            (void)::unlinkat(folder, "page.html", 0);
        } else {
            removeBelow(
                ::openat(folder, component().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC),
                level + 1);
            (void)::unlinkat(folder, component().constData(), AT_REMOVEDIR);
        }
        ::close(folder);
    }

    QByteArray m_root;
    int m_depth = 0;
    QString m_relative;
};

} // namespace vistrel::testing
