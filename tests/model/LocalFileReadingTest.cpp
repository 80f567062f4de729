#include "model/LocalFileReading.h"

#include "core/Error.h"
#include "model/ManualTransferError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {
namespace {

class LocalFileReadingTest : public ::testing::Test {
protected:
    QString pathOf(const QString& name) const { return m_dir.filePath(name); }

    QString write(const QString& name, const QByteArray& content) const {
        QFile file(pathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    // Descriptors open in this process: hashing must leave none behind.
    static int openDescriptors() { return int(QDir(QStringLiteral("/proc/self/fd")).count()); }

    QTemporaryDir m_dir;
};

std::optional<int> systemErrorOf(const QString& path) {
    try {
        openRegularFileForReading(path);
    } catch (const SystemError& error) {
        return error.errorNumber();
    }
    return std::nullopt;
}

std::optional<QString> unsupportedEntryOf(const QString& path) {
    try {
        openRegularFileForReading(path);
    } catch (const ManualTransferError& error) {
        if (error.errorCase() == ManualTransferError::Case::unsupportedEntry)
            return error.path();
    }
    return std::nullopt;
}

TEST_F(LocalFileReadingTest, HashesEmptySmallAndMultiChunkFiles) {
    EXPECT_EQ(fileSHA256Hex(write(QStringLiteral("empty"), {})),
              QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    EXPECT_EQ(fileSHA256Hex(write(QStringLiteral("abc"), "abc")),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));

    // Crosses the chunk boundary with a remainder, so every chunk must be counted once.
    QByteArray large(3 * 262144 + 17, Qt::Uninitialized);
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = char((i * 131) % 251);
    const QString expected =
        QString::fromLatin1(QCryptographicHash::hash(large, QCryptographicHash::Sha256).toHex());
    EXPECT_EQ(fileSHA256Hex(write(QStringLiteral("large.bin"), large)), expected);
}

TEST_F(LocalFileReadingTest, OpensOnlyRegularFiles) {
    const QString target = write(QStringLiteral("target.txt"), "x");
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(),
                        QFile::encodeName(pathOf(QStringLiteral("link"))).constData()),
              0);
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pathOf(QStringLiteral("pipe"))).constData(), 0600), 0);

    const FileHandle handle = openRegularFileForReading(target);
    ASSERT_TRUE(handle.isOpen());
    EXPECT_EQ(::fcntl(handle.descriptor(), F_GETFL) & O_NONBLOCK, 0)
        << "reads of a regular file block as usual";
    EXPECT_NE(::fcntl(handle.descriptor(), F_GETFD) & FD_CLOEXEC, 0);

    EXPECT_EQ(systemErrorOf(pathOf(QStringLiteral("link"))), ELOOP);
    EXPECT_EQ(systemErrorOf(pathOf(QStringLiteral("missing"))), ENOENT);
    EXPECT_EQ(unsupportedEntryOf(pathOf(QStringLiteral("folder"))), QStringLiteral("folder"));
    // A FIFO without a writer would block a plain open for ever.
    const int before = openDescriptors();
    EXPECT_EQ(unsupportedEntryOf(pathOf(QStringLiteral("pipe"))), QStringLiteral("pipe"));
    EXPECT_EQ(openDescriptors(), before);
}

TEST_F(LocalFileReadingTest, AStopEndsHashingWithoutLeavingADescriptorOpen) {
    const QString path = write(QStringLiteral("data"), QByteArray(1024, 'x'));
    std::stop_source stop;
    stop.request_stop();
    const int before = openDescriptors();
    EXPECT_THROW(fileSHA256Hex(path, stop.get_token()), CancellationError);
    EXPECT_EQ(openDescriptors(), before);
}

} // namespace
} // namespace vistrel
