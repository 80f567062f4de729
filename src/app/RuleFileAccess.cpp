/*
 * Reads and writes rule-template files with blocking calls. The read side opens the path once and
 * does all its checks and reads on that descriptor, which closes itself on every way out,
 * exceptions included. Failures to open, check or read all end in the same `unreadable` error. The
 * write side hands everything to `writeFileAtomically`.
 */
#include "app/RuleFileAccess.h"

#include "core/AtomicFile.h"
#include "rules/RuleTemplate.h"
#include "rules/RuleTemplateFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace {

[[noreturn]] void throwUnreadable() {
    throw RuleTemplateError(RuleTemplateError::Case::unreadable);
}

// Sole owner of the descriptor; a copy would close the same number twice.
class RuleFileDescriptor {
public:
    explicit RuleFileDescriptor(int value)
        : m_value(value) {}
    RuleFileDescriptor(const RuleFileDescriptor&) = delete;
    RuleFileDescriptor& operator=(const RuleFileDescriptor&) = delete;
    ~RuleFileDescriptor() {
        if (m_value >= 0)
            ::close(m_value);
    }
    int value() const { return m_value; }

private:
    int m_value;
};

} // namespace

QByteArray readRuleTemplateFile(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    // Non-blocking, so a FIFO without a writer opens at once and is then refused unread.
    const RuleFileDescriptor file(::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.value() < 0)
        throwUnreadable();
    struct stat status {};
    // Checked on the descriptor, not the path, so the file examined is the one read.
    if (::fstat(file.value(), &status) != 0 || !S_ISREG(status.st_mode))
        throwUnreadable();
    const qsizetype limit = RuleTemplateFile::maximumFileBytes + 1;
    QByteArray bytes(limit, Qt::Uninitialized);
    qsizetype filled = 0;
    // One `read` may return fewer bytes than asked, so it repeats until end of file or the limit.
    while (filled < limit) {
        const ssize_t count = ::read(file.value(), bytes.data() + filled, size_t(limit - filled));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throwUnreadable();
        }
        if (count == 0)
            break;
        filled += count;
    }
    // Cuts off the tail that was never filled.
    bytes.truncate(filled);
    return bytes;
}

void writeRuleTemplateFile(const QString& path, const QByteArray& bytes) {
    writeFileAtomically(path, bytes);
}

} // namespace vistrel
