#pragma once

#include <QByteArray>

#include <fcntl.h>
#include <unistd.h>

namespace vistrel::testing {

// An empty file under a name that is not UTF-8, removed again when the test ends. The
// temporary folders of the tests remove themselves through Qt, which decodes every name it
// lists as UTF-8 and so cannot name this one: left in place, it keeps its whole folder in
// /tmp after every run.
class UnreadableName {
public:
    explicit UnreadableName(QByteArray path)
        : m_path(std::move(path)) {
        const int descriptor =
            ::open(m_path.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        m_made = descriptor >= 0;
        if (m_made)
            ::close(descriptor);
    }
    ~UnreadableName() {
        if (m_made)
            (void)::unlink(m_path.constData());
    }
    UnreadableName(const UnreadableName&) = delete;
    UnreadableName& operator=(const UnreadableName&) = delete;

    bool made() const { return m_made; }

private:
    QByteArray m_path;
    bool m_made = false;
};

} // namespace vistrel::testing
