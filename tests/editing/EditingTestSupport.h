#pragma once

#include "core/Error.h"
#include "editing/EditingFiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace vistrel::testing {

inline void writeFile(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(path.section(u'/', 0, -2)));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(out.write(bytes), bytes.size());
}

inline QByteArray readFile(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

// What a call threw, or null.
inline std::exception_ptr thrownBy(const std::function<void()>& call) {
    try {
        call();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

template <class E>
std::optional<typename E::Case> errorCase(const std::exception_ptr& error) {
    const E* found = findInChain<E>(error);
    return found ? std::optional(found->errorCase()) : std::nullopt;
}

// Points the temporary folder at a folder of the test, and on the way out checks that no
// private editing folder was left in it, whatever the test's outcome.
class PrivateTemporaryFolder {
public:
    PrivateTemporaryFolder()
        : m_previous(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", m_dir.path().toLocal8Bit());
    }
    ~PrivateTemporaryFolder() {
        const QStringList left =
            QDir(m_dir.path())
                .entryList({QString::fromUtf16(editing::editingDirectoryPrefix) + u'*'},
                           QDir::AllEntries | QDir::Hidden | QDir::System);
        EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();
        if (m_previous.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_previous);
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

} // namespace vistrel::testing
