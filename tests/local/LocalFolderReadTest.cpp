// A long folder is read in shares at once (its records, its keys, its order) and put together
// afterwards; what comes out must be what one run through the folder gives, failures included.
#include "local/LocalFolderRead.h"

#include "core/Error.h"
#include "local/LocalTransport.h"
#include "model/ErrorChain.h"
#include "model/ManualTransferError.h"
#include "model/RemoteMutationGuard.h"
#include "support/FailureOf.h"
#include "support/UnreadableName.h"
#include "support/WaitFor.h"
#include "transport/common/RemoteNameError.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QUuid>

#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {
namespace {

// Enough names for several shares, and a few more so the last share is not a round one.
constexpr int longFolderNames = int(3 * namesPerFolderShare) + 37;

using testing::failureOf;

// Given to the session and transport calls as the maker of the error for a path. It wraps the path
// in a cannotVerify error without throwing it, so the callee decides when, and whether, it is
// thrown.
std::exception_ptr missing(const QString& path) {
    return std::make_exception_ptr(
        RemoteMutationError(RemoteMutationError::Case::cannotVerify, path));
}

// The session for the single run and the transport for the shares both point at the same target
// folder, so a difference between their results comes from the way of reading and not from the
// data.
class LocalFolderReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // Making "big" also makes the target folder above it, and both have to exist before the
        // session is opened on the target at the end.
        ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("big"))));
        ASSERT_TRUE(QDir().mkpath(m_dir.path() + QStringLiteral("/app")));
        transport.io = std::make_shared<LocalIO>();
        transport.stallTimeout = 5;
        // The profile is ignored: whichever one a request carries, it resolves to this fixture's
        // folder. The lambda holds `this`, so the transport may not be used beyond the fixture's
        // life.
        transport.resolveTarget = [this](const SyncProfile&) { return target(); };
        session = LocalSession::open(target());
    }

    // The app folder lies beside the target and not inside it, so it can't turn up in a listing.
    LocalTarget target() const {
        return LocalTarget{targetPath(), std::nullopt, std::nullopt,
                           m_dir.path() + QStringLiteral("/app")};
    }
    QString targetPath() const { return m_dir.path() + QStringLiteral("/target"); }
    QString at(const QString& relative) const { return targetPath() + u'/' + relative; }

    // The file is closed when `out` goes out of scope, so its size is settled on return. An ASSERT
    // failing here leaves only this helper; the calling test runs on.
    void file(const QString& relative, int size) {
        QFile out(at(relative));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(size, 'x'));
    }

    // Files (names that differ only in case among them, which people's order takes for
    // equals), folders, links, a pipe and the items a listing leaves out; the names the
    // browsing listing shows go into `shown`.
    void fillLongFolder() {
        // The loop counts the names in `shown`, not the rounds. The pattern never repeats a name,
        // so the two agree, and a changed pattern with duplicates would still end with the full
        // number of names.
        for (int i = 0; shown.size() < longFolderNames; ++i) {
            // Each five rounds give one folder, a pair differing only in case and two images: 5 to
            // 9 give folder-5, Page-1.html, page-1.html, img8.png and img9.png. The pair needs a
            // file system that tells case apart, or the second would overwrite the first.
            const QString name = i % 5 == 0   ? QStringLiteral("folder-%1").arg(i)
                                 : i % 5 == 1 ? QStringLiteral("Page-%1.html").arg(i / 5)
                                 : i % 5 == 2 ? QStringLiteral("page-%1.html").arg(i / 5)
                                              : QStringLiteral("img%1.png").arg(i);
            // File sizes run from 0 to 12, so empty files occur and neighbours differ: Page-1.html
            // has 6 bytes and page-1.html has 7. A record joined to the wrong name therefore shows
            // up in the size.
            if (i % 5 == 0)
                ASSERT_TRUE(QDir().mkdir(at(QStringLiteral("big/") + name)));
            else
                file(QStringLiteral("big/") + name, i % 13);
            shown.insert(name);
        }
        const QByteArray big = at(QStringLiteral("big")).toUtf8();
        // Link targets are relative to "big" itself. Rounds 3 and 0 made img3.png and folder-0, so
        // two links resolve, while "nowhere" is never created and leaves the third dangling.
        ASSERT_EQ(::symlink("img3.png", QByteArray(big + "/link-to-file").constData()), 0);
        ASSERT_EQ(::symlink("folder-0", QByteArray(big + "/link-to-folder").constData()), 0);
        ASSERT_EQ(::symlink("nowhere", QByteArray(big + "/dangling").constData()), 0);
        ASSERT_EQ(::mkfifo(QByteArray(big + "/pipe").constData(), 0600), 0);
        file(QStringLiteral("big/.DS_Store"), 3);
        file(QStringLiteral("big/x.vistrel-temp-") +
                 QUuid::createUuid().toString(QUuid::WithoutBraces),
             3);
    }

    // The reference for the comparisons: one direct call on the test's own thread, with a fresh
    // LocalWork and no share reading by the transport.
    std::vector<LocalEntry> listedInOneRun(const QString& folder) {
        LocalWork work;
        return session->listFolder(work, folder, missing);
    }

    std::shared_ptr<const LocalFolderRead> readInShares(const QString& folder) {
        return testing::waitFor(transport.readFolder(session, folder, missing, {}, true, {}));
    }

    // Goes through the transport's public listing and blocks until it is done. The name test
    // relies on a failure coming out of this call as an exception.
    std::vector<FileSnapshot> browsingListing(const QString& folder) {
        return testing::waitFor(transport.listDirectory({profile, {}, folder, {}})).entries;
    }

    SyncProfile profile{QUuid::createUuid(), QStringLiteral("Site")};
    LocalTransport transport;
    std::shared_ptr<LocalSession> session;
    // Bare names without the "big/" prefix, which is how LocalEntry carries them; the browsing
    // check looks them up in that form.
    QSet<QString> shown;

private:
    QTemporaryDir m_dir;
};

TEST_F(LocalFolderReadTest, ALongFolderReadInSharesGivesWhatOneRunGives) {
    fillLongFolder();
    const std::vector<LocalEntry> oneRun = listedInOneRun(QStringLiteral("big"));
    const std::shared_ptr<const LocalFolderRead> read = readInShares(QStringLiteral("big"));
    // Without this check the test could pass on a folder read as a single share, and would then
    // say nothing about putting shares together.
    ASSERT_GT(read->shares.size(), 1u);

    const std::vector<LocalEntry> shared = read->entries();
    ASSERT_EQ(shared.size(), oneRun.size());
    // Entries are compared by position, so the order counts as well as the content. The index
    // hides the fixture's at() inside the loop, so that path helper can't be called there.
    for (std::size_t at = 0; at < oneRun.size(); ++at) {
        ASSERT_EQ(shared[at].name, oneRun[at].name) << at;
        EXPECT_EQ(shared[at].info.st_ino, oneRun[at].info.st_ino) << at;
        EXPECT_EQ(shared[at].info.st_mode, oneRun[at].info.st_mode) << at;
        EXPECT_EQ(shared[at].info.st_size, oneRun[at].info.st_size) << at;
        EXPECT_EQ(shared[at].info.st_mtim.tv_nsec, oneRun[at].info.st_mtim.tv_nsec) << at;
    }

    // What browsing shows: the files and folders, links and the rest left out, in people's
    // order with names that order alike kept in the folder's own order, as a stable sort of
    // one run's entries puts them.
    std::vector<FileSnapshot> expected;
    for (const LocalEntry& entry : oneRun) {
        if (!shown.contains(entry.name))
            continue;
        // A folder is expected with size 0, whatever st_size the file system gives it. Anything
        // else that passed the `shown` filter is a regular file, because the links and the pipe
        // were never put in there.
        const bool isFolder = S_ISDIR(entry.info.st_mode);
        expected.push_back(
            {QStringLiteral("big/") + entry.name, isFolder ? 0 : qint64(entry.info.st_size),
             Date::fromSecondsSince1970(double(entry.info.st_mtim.tv_sec) +
                                        double(entry.info.st_mtim.tv_nsec) / 1e9),
             std::nullopt, isFolder ? SnapshotKind::directory : SnapshotKind::regularFile});
    }
    sortForPeople(expected);
    const std::vector<FileSnapshot> listed = browsingListing(QStringLiteral("big"));
    ASSERT_EQ(listed.size(), expected.size());
    for (std::size_t at = 0; at < expected.size(); ++at)
        ASSERT_EQ(listed[at], expected[at]) << at << " " << listed[at].relativePath.toStdString();
}

// The first failure in the names' order is the one a share-by-share reading reports, whichever
// share met its own first; a name gone since the folder was read is left out.
TEST_F(LocalFolderReadTest, TheFirstFailureInTheNamesOrderIsTheOneReported) {
    using Record = LocalDirectory::NameRecord;
    // A record pairs the file's information with an error number. Left empty it has error 0 and
    // counts as read; ENOENT marks a name that has vanished, which is no failure.
    const Record fine{};
    const Record gone{{}, ENOENT};
    struct Case {
        const char* what;
        std::vector<std::vector<Record>> shares;
        int thrown; // 0: none
        QStringList kept;
    };
    // Every case has three records in all, one for each of a, b and c. With failures in both
    // shares, b holds ELOOP and c holds EIO, so ELOOP is reported; in the last case a is skipped
    // as gone and b's EACCES comes first.
    const std::vector<Case> cases = {
        {"all there",
         {{fine, fine}, {fine}},
         0,
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {"one gone", {{fine, gone}, {fine}}, 0, {QStringLiteral("a"), QStringLiteral("c")}},
        {"failure in the last share", {{fine, gone}, {Record{{}, EIO}}}, EIO, {}},
        {"failures in both shares", {{fine, Record{{}, ELOOP}}, {Record{{}, EIO}}}, ELOOP, {}},
        {"gone before a failure", {{gone, Record{{}, EACCES}}, {fine}}, EACCES, {}},
    };
    for (const Case& c : cases) {
        LocalFolderRead read;
        read.names = QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        // Each share stores the index of its first name. Shares of two records and one start at 0
        // and 2, which ties the second share's record to "c".
        qsizetype first = 0;
        for (const auto& records : c.shares) {
            read.shares.push_back({first, records, {}, {}});
            first += qsizetype(records.size());
        }
        std::vector<LocalEntry> entries;
        // Joining the entries and merely checking for a failure are separate calls that must
        // agree, so each case runs both. failureOf gives a null pointer when nothing was thrown.
        const std::exception_ptr failure = failureOf([&] { entries = read.entries(); });
        const std::exception_ptr checked = failureOf([&] { read.throwFirstFailure(); });
        if (c.thrown == 0) {
            EXPECT_FALSE(failure) << c.what;
            EXPECT_FALSE(checked) << c.what;
            QStringList names;
            for (const LocalEntry& entry : entries)
                names << entry.name;
            EXPECT_EQ(names, c.kept) << c.what;
            continue;
        }
        for (const std::exception_ptr& error : {failure, checked}) {
            const auto* system = findInChain<SystemError>(error);
            ASSERT_NE(system, nullptr) << c.what;
            EXPECT_EQ(system->errorNumber(), c.thrown) << c.what;
            EXPECT_EQ(system->operation(), QStringLiteral("fstatat")) << c.what;
        }
    }

    // On a real folder: a name removed between the reading of the names and of the records.
    file(QStringLiteral("big/kept.txt"), 1);
    file(QStringLiteral("big/removed.txt"), 1);
    LocalWork work;
    const std::shared_ptr<LocalDirectory> folder =
        session->folderAt(work, QStringLiteral("big"), missing);
    // The order of steps is the point: the names are taken while both files exist, one is
    // unlinked, and only then are the records read, so "removed.txt" is looked up in vain.
    const QStringList names = folder->names(work, QStringLiteral("big"));
    ASSERT_EQ(::unlink(at(QStringLiteral("big/removed.txt")).toUtf8().constData()), 0);
    std::vector<LocalEntry> entries;
    LocalDirectory::appendEntries(names, 0, folder->records(work, names, 0, names.size()), entries);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, QStringLiteral("kept.txt"));
}

// A name the listing cannot take stops it before any record is read, with the error one run
// through the folder meets.
TEST_F(LocalFolderReadTest, ANameTheListingCannotTakeFailsItAsOneRunDoes) {
    file(QStringLiteral("big/index.html"), 1);
    // Both spell the same word: the first has é as one code point, the second as e followed by a
    // combining accent. Their bytes differ, so the two files can stand side by side on disk.
    const QString composed = QString::fromUtf8("caf\xc3\xa9.html");
    const QString decomposed = QString::fromUtf8("cafe\xcc\x81.html");
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    // Kept outside the cases so that it outlives make() and lasts through both readings. The
    // second case drops it before making its own files, so the cases depend on their order.
    std::unique_ptr<testing::UnreadableName> unreadable;
    const std::vector<Case> cases = {
        {"not UTF-8",
         [&] {
             // The byte E9 opens a three-byte sequence in UTF-8, but a plain dot follows it, so
             // the name can't be decoded.
             unreadable = std::make_unique<testing::UnreadableName>(
                 at(QStringLiteral("big")).toUtf8() + "/caf\xe9.html");
             ASSERT_TRUE(unreadable->made());
         }},
        {"two Unicode forms",
         [&] {
             unreadable.reset();
             file(QStringLiteral("big/") + composed, 1);
             file(QStringLiteral("big/") + decomposed, 1);
         }},
    };
    for (const Case& c : cases) {
        c.make();
        const std::exception_ptr oneRun = failureOf([&] { listedInOneRun(QStringLiteral("big")); });
        const std::exception_ptr shared =
            failureOf([&] { browsingListing(QStringLiteral("big")); });
        ASSERT_TRUE(oneRun) << c.what;
        ASSERT_TRUE(shared) << c.what;
        // The single run decides which kind of error is expected, and the share reading has to
        // match it in kind, case and path.
        if (const auto* expected = findInChain<ManualTransferError>(oneRun)) {
            const auto* got = findInChain<ManualTransferError>(shared);
            ASSERT_NE(got, nullptr) << c.what;
            EXPECT_EQ(got->errorCase(), expected->errorCase()) << c.what;
            EXPECT_EQ(got->path(), expected->path()) << c.what;
        } else {
            const auto* twin = findInChain<RemoteNameError>(oneRun);
            ASSERT_NE(twin, nullptr) << c.what;
            const auto* got = findInChain<RemoteNameError>(shared);
            ASSERT_NE(got, nullptr) << c.what;
            EXPECT_EQ(got->errorCase(), RemoteNameError::Case::twin) << c.what;
            EXPECT_EQ(got->folder(), twin->folder()) << c.what;
            // Either of the two spellings could be named in the error, and QString compares them
            // as different, so this holds both readings to the same one.
            EXPECT_EQ(got->name(), twin->name()) << c.what;
        }
    }
}

} // namespace
} // namespace vistrel
