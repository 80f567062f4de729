/*
 * Runs the manual operations that LocalTransport lends to a body for the length of one
 * runWithManualAccess call: removing, creating, renaming, listing, uploading and downloading. The
 * fixture lays out a target folder and an application folder side by side in a temporary directory
 * and points the transport's callbacks and clock at them. A test hands a coroutine to withAccess,
 * which drives it to its end and returns what it threw. The test then compares the error's case
 * with the state left on disk, so a refused operation is also shown to have changed nothing.
 */
#include "core/Cancellation.h"
#include "local/LocalTransport.h"
#include "model/ManualTransferError.h"
#include "model/TransferIntegrityError.h"
#include "support/FakeClock.h"
#include "support/WaitFor.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// A file that cannot be opened reads as "<missing>", so a comparison of contents tells an absent
// file from an empty one.
QByteArray readManualFile(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

// The target is a subfolder of the temporary directory, not the directory itself: a path that
// climbs out of the target still lands where a test can look for it.
class LocalManualAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no operation runs
        // against a folder that was not created.
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(targetPath()));
        ASSERT_TRUE(QDir().mkpath(m_dir.path() + QStringLiteral("/app")));
        transport.io = std::make_shared<LocalIO>();
        transport.stallTimeout = 10;
        transport.clock = clock;
        transport.resolveTarget = [this](const SyncProfile&) {
            return LocalTarget{targetPath(), std::nullopt, std::nullopt,
                               m_dir.path() + QStringLiteral("/app")};
        };
        // Notes the path before moving it, so an attempt that fails is counted too. The random
        // name keeps two removed items of the same name from colliding.
        transport.trash = [this](const QString& path) -> std::optional<QString> {
            trashed << path;
            const QString placed = m_dir.path() + QStringLiteral("/trashed-") +
                                   QUuid::createUuid().toString(QUuid::WithoutBraces);
            // QFile::rename reports failure by its result, not by an exception; it is turned into
            // an error here so that the removal fails with it.
            if (!QFile::rename(path, placed))
                throw SystemError(EIO);
            return placed;
        };
    }

    QString targetPath() const { return m_dir.path() + QStringLiteral("/target"); }
    QString beside(const QString& name) const { return m_dir.path() + u'/' + name; }
    QString at(const QString& relative) const { return targetPath() + u'/' + relative; }

    // Creates the parent folders first: section(u'/', 0, -2) drops the last component, so
    // ".../target/docs/page.txt" gives ".../target/docs". A failed assertion in here leaves this
    // helper only; the calling test goes on.
    static void write(const QString& path, const QByteArray& bytes) {
        ASSERT_TRUE(QDir().mkpath(path.section(u'/', 0, -2)));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }

    // Runs `body` inside one manual access and gives back what it threw.
    std::exception_ptr withAccess(std::function<QCoro::Task<void>(ManualRemoteAccess&)> body) {
        // A coroutine lambda reads its captures through the closure object, not from its own
        // frame, so `body` is copied into this closure and has to live there until the awaited
        // step is done.
        ManualAccessBody run = [body](ManualRemoteAccess& access) -> QCoro::Task<void> {
            auto step = body(access);
            co_await step;
        };
        try {
            testing::waitFor(transport.runWithManualAccess({profile, {}, run, {}}));
        } catch (...) {
            // The exception is kept alive by the returned pointer, so the caller can search its
            // chain after the access has ended.
            return std::current_exception();
        }
        return nullptr;
    }

    // A fixed time, given in local time, makes the name of the folder for replaced versions
    // predictable in any time zone: the upload test looks for "2026-01-02 03-04-05".
    std::shared_ptr<testing::FakeClock> clock = std::make_shared<testing::FakeClock>(
        Date::fromDateTime(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::LocalTime)));
    LocalTransport transport;
    // The name is part of the path under which the upload test finds the replaced version.
    SyncProfile profile{QUuid::createUuid(), QStringLiteral("Site")};
    QStringList trashed;

private:
    QTemporaryDir m_dir;
};

// Gives nullopt both for no error and for an error of another type, so comparing with a given case
// fails in either situation.
std::optional<ManualTransferError::Case> manualCase(const std::exception_ptr& error) {
    const auto* found = findInChain<ManualTransferError>(error);
    return found ? std::optional(found->errorCase()) : std::nullopt;
}

// Three ways out are tried: a direct climb, the empty path, which is the target itself, and
// "a/../../x.txt", which first goes down and then climbs one level too far.
TEST_F(LocalManualAccessTest, RemovalsNeverLeaveTheTarget) {
    write(beside(QStringLiteral("x.txt")), "sentinel");
    write(at(QStringLiteral("x.txt")), "inside");
    for (const QString& path :
         {QStringLiteral("../x.txt"), QString(), QStringLiteral("a/../../x.txt")}) {
        EXPECT_EQ(manualCase(withAccess(
                      [path](ManualRemoteAccess& access) { return access.remove(path, false); })),
                  ManualTransferError::Case::invalidPath)
            << path.toStdString();
        // "sentinel" is 8 bytes long, so the snapshot agrees in size with the file outside the
        // target and a size check alone would not explain the refusal.
        const FileSnapshot expected{path, 8, std::nullopt, std::nullopt, SnapshotKind::regularFile};
        EXPECT_EQ(manualCase(withAccess([expected](ManualRemoteAccess& access) {
                      return access.removeValidated(expected);
                  })),
                  ManualTransferError::Case::invalidPath);
    }
    EXPECT_EQ(readManualFile(beside(QStringLiteral("x.txt"))), "sentinel");
    EXPECT_TRUE(trashed.isEmpty());

    // The same file name inside the target is accepted and passes through the trash callback once,
    // which shows that the refusals above were about the path.
    EXPECT_EQ(withAccess([](ManualRemoteAccess& access) {
                  return access.remove(QStringLiteral("x.txt"), false);
              }),
              nullptr);
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("x.txt"))));
    EXPECT_EQ(trashed.size(), 1);
}

TEST_F(LocalManualAccessTest, FoldersAreCreatedListedAndRenamedInPlace) {
    write(at(QStringLiteral("a.txt")), "a");
    write(at(QStringLiteral("b.txt")), "b");
    std::vector<FileSnapshot> listed;
    const auto error = withAccess([&listed](ManualRemoteAccess& access) -> QCoro::Task<void> {
        co_await access.createDirectory(QStringLiteral("docs"));
        co_await access.rename(QStringLiteral("a.txt"), QStringLiteral("docs/a.txt"));
        // The listed path is relative to the target, not to the folder listed: "docs/a.txt" and
        // not "a.txt".
        listed = co_await access.list(QStringLiteral("docs"));
    });
    EXPECT_EQ(error, nullptr);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].relativePath, QStringLiteral("docs/a.txt"));
    EXPECT_EQ(readManualFile(at(QStringLiteral("docs/a.txt"))), "a");

    // A rename never replaces another item, and a folder is never created twice.
    EXPECT_EQ(manualCase(withAccess([](ManualRemoteAccess& access) {
                  return access.rename(QStringLiteral("b.txt"), QStringLiteral("docs/a.txt"));
              })),
              ManualTransferError::Case::alreadyExists);
    EXPECT_EQ(readManualFile(at(QStringLiteral("docs/a.txt"))), "a");
    // An existing folder is reported as `changed`, unlike a rename onto an existing item, which is
    // reported as `alreadyExists`.
    EXPECT_EQ(manualCase(withAccess([](ManualRemoteAccess& access) {
                  return access.createDirectory(QStringLiteral("docs"));
              })),
              ManualTransferError::Case::changed);
}

TEST_F(LocalManualAccessTest, UploadsAreVerifiedAndKeepWhatTheyReplace) {
    write(beside(QStringLiteral("local.txt")), "new bytes");
    write(at(QStringLiteral("docs/page.txt")), "old bytes");
    const QString local = beside(QStringLiteral("local.txt"));
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash("new bytes", QCryptographicHash::Sha256).toHex());
    std::vector<qint64> totals;
    ByteProgressHandler progress = [&totals](qint64 total) -> QCoro::Task<void> {
        totals.push_back(total);
        co_return;
    };

    // A digest that the written bytes do not match changes nothing.
    const auto mismatch = withAccess([&](ManualRemoteAccess& access) {
        // A SHA-256 digest is 32 bytes, hence 64 hexadecimal characters: the wrong digest has the
        // right length.
        return access.upload(local, QStringLiteral("docs/page.txt"), QString(64, u'0'), progress);
    });
    EXPECT_NE(findInChain<TransferIntegrityError>(mismatch), nullptr);
    EXPECT_EQ(readManualFile(at(QStringLiteral("docs/page.txt"))), "old bytes");
    // The failed upload must also take its temporary file away; QDir::Hidden makes the listing
    // include names that begin with a dot.
    EXPECT_TRUE(QDir(at(QStringLiteral("docs")))
                    .entryList({QStringLiteral("*.vistrel-temp-*")}, QDir::Files | QDir::Hidden)
                    .isEmpty());

    // One access does both uploads: the first replaces a file, the second creates one.
    EXPECT_EQ(withAccess([&](ManualRemoteAccess& access) -> QCoro::Task<void> {
                  co_await access.upload(local, QStringLiteral("docs/page.txt"), digest, progress);
                  co_await access.upload(local, QStringLiteral("docs/new.txt"), digest, progress);
              }),
              nullptr);
    EXPECT_EQ(readManualFile(at(QStringLiteral("docs/page.txt"))), "new bytes");
    EXPECT_EQ(readManualFile(at(QStringLiteral("docs/new.txt"))), "new bytes");
    // "new bytes" is 9 bytes. The list also holds whatever the failed upload reported, so just the
    // last total is compared.
    EXPECT_EQ(totals.back(), 9);
    // The replaced bytes are kept under the profile's name, the clock's time and the file's path
    // relative to the target.
    EXPECT_EQ(readManualFile(beside(QStringLiteral(
                  "app/Versions remplacées/Site/2026-01-02 03-04-05/docs/page.txt"))),
              "old bytes");

    // Missing folders are not created and paths outside the target are refused.
    EXPECT_EQ(manualCase(withAccess([&](ManualRemoteAccess& access) {
                  return access.upload(local, QStringLiteral("../escape.txt"), digest, progress);
              })),
              ManualTransferError::Case::invalidPath);
    EXPECT_FALSE(QFile::exists(beside(QStringLiteral("escape.txt"))));
    EXPECT_NE(withAccess([&](ManualRemoteAccess& access) {
                  return access.upload(local, QStringLiteral("none/x.txt"), digest, progress);
              }),
              nullptr);
    EXPECT_FALSE(QDir(at(QStringLiteral("none"))).exists());
}

TEST_F(LocalManualAccessTest, DownloadsCopyTheFileAsListed) {
    // Two and a half shares of a mebibyte: progress after each share and at the end.
    const qsizetype size = 5 * 512 * 1024;
    write(at(QStringLiteral("docs/page.txt")), QByteArray(size, 'p'));
    write(beside(QStringLiteral("copy.txt")), "");
    std::vector<FileSnapshot> listed;
    std::vector<qint64> totals;
    ByteProgressHandler progress = [&totals](qint64 total) -> QCoro::Task<void> {
        totals.push_back(total);
        co_return;
    };
    EXPECT_EQ(withAccess([&](ManualRemoteAccess& access) -> QCoro::Task<void> {
                  // The snapshot taken here is what the download compares the file with; it is
                  // used again below, after the file has changed.
                  listed = co_await access.list(QStringLiteral("docs"));
                  co_await access.download(QStringLiteral("docs/page.txt"),
                                           beside(QStringLiteral("copy.txt")), listed.at(0),
                                           progress);
              }),
              nullptr);
    EXPECT_EQ(readManualFile(beside(QStringLiteral("copy.txt"))), QByteArray(size, 'p'));
    // Totals are cumulative, not increments: 1048576, 2097152, then 2621440 for the remaining half
    // share.
    EXPECT_EQ(totals, (std::vector<qint64>{1024 * 1024, 2 * 1024 * 1024, size}));

    // A file changed since it was listed is refused.
    write(at(QStringLiteral("docs/page.txt")), "shorter");
    // The snapshot still says 2621440 bytes while the file now has 7.
    EXPECT_EQ(manualCase(withAccess([&](ManualRemoteAccess& access) {
                  return access.download(QStringLiteral("docs/page.txt"),
                                         beside(QStringLiteral("copy.txt")), listed.at(0),
                                         progress);
              })),
              ManualTransferError::Case::changed);
}

// A copy of the access outlives the call it was lent for; using it afterwards must end in a
// cancellation instead of reaching the target.
TEST_F(LocalManualAccessTest, TheLentOperationsEndWithTheCall) {
    ManualRemoteAccess kept;
    EXPECT_EQ(withAccess([&kept](ManualRemoteAccess& access) -> QCoro::Task<void> {
                  kept = access;
                  co_return;
              }),
              nullptr);
    EXPECT_THROW(testing::waitFor(kept.list(QString())), CancellationError);
}

} // namespace
} // namespace vistrel
