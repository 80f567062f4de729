/*
 * Exercises the descriptor-based folder access on a real temporary tree: opening children,
 * listing, opening listed files, hashing, copying and splitting relative paths. The fixture opens
 * one target folder, keeps a sentinel file beside it, and hands the open folder to each of its
 * tests, which then alter the tree by path and check what the folder object reports. Refusals are
 * compared by error case through a small helper. Two helpers look at the process itself, counting
 * open descriptors and cached pages, so that leaks and cache effects can be measured before and
 * after a call.
 */
#include "local/files/LocalDirectory.h"

#include "core/Error.h"
#include "model/ManualTransferError.h"
#include "support/UnreadableName.h"
#include "transport/common/RemoteNameError.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vistrel {
namespace {

// Both spellings look the same on screen but differ in bytes: U+00E9 is one code point, while the
// second form is a plain e followed by U+0301. In UTF-8 that makes 5 bytes against 6, so a file
// system that compares bytes can hold both in one folder.
const QString precomposed = QStringLiteral("caf\u00e9");
const QString decomposed = QStringLiteral("cafe\u0301");

// A failed ASSERT leaves only this helper, so the calling test goes on after it. The file is
// flushed and closed when the QFile goes out of scope.
void writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// The count includes the descriptor that the listing itself opens, so a single result means
// little; compare two calls made in the same way.
int openDescriptorCount() {
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot).size());
}

// How many pages of the file's first `size` bytes are in the page cache; nothing is read.
std::size_t cachedPages(int descriptor, std::size_t size) {
    // Mapping a file does not load its pages, and mincore works on mapped addresses, so this looks
    // at the cache without changing it. The size must be above zero, since mmap refuses an empty
    // length.
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, descriptor, 0);
    if (mapped == MAP_FAILED) {
        ADD_FAILURE() << "mmap: " << std::strerror(errno);
        return 0;
    }
    const auto page = std::size_t(::sysconf(_SC_PAGESIZE));
    // One byte per page, rounded up: with 4096-byte pages, 4096 bytes need one entry and 4097 need
    // two.
    std::vector<unsigned char> resident((size + page - 1) / page);
    const int status = ::mincore(mapped, size, resident.data());
    ::munmap(mapped, size);
    if (status != 0) {
        ADD_FAILURE() << "mincore: " << std::strerror(errno);
        return 0;
    }
    // Only the lowest bit says whether the page is resident; the other bits are reserved and must
    // be masked off.
    return std::size_t(std::count_if(resident.begin(), resident.end(),
                                     [](unsigned char bits) { return (bits & 1) != 0; }));
}

// Gives the case of the error that the action throws. Another exception type passes through and
// fails the test in GoogleTest. When nothing is thrown, the failure is recorded here and the
// returned case only fills the result.
ManualTransferError::Case manualCase(const std::function<void()>& action) {
    try {
        action();
    } catch (const ManualTransferError& error) {
        return error.errorCase();
    }
    ADD_FAILURE() << "no ManualTransferError";
    return ManualTransferError::Case::failures;
}

// A target folder with a sentinel file beside it, outside the target.
class LocalDirectoryTest : public ::testing::Test {
protected:
    // The folder is opened once, and the tests go on through that descriptor even when they change
    // the tree by path. The sentinel is written next to the target, so a name that climbs out
    // would have something to hit.
    void SetUp() override {
        ASSERT_TRUE(m_parent.isValid());
        ASSERT_TRUE(QDir(m_parent.path()).mkdir(QStringLiteral("target")));
        writeFile(sentinelPath(), "keep me");
        root = LocalDirectory::adopt(
            ::open(QFile::encodeName(targetPath()).constData(), O_RDONLY | O_DIRECTORY));
    }

    QString targetPath() const { return m_parent.path() + QStringLiteral("/target"); }
    QString sentinelPath() const { return m_parent.path() + QStringLiteral("/sentinel.txt"); }

    std::shared_ptr<LocalDirectory> root;
    LocalWork work;

private:
    // Declared last and so destroyed first: the tree is deleted while the root is still held open,
    // which Linux permits.
    QTemporaryDir m_parent;
};

TEST_F(LocalDirectoryTest, NamesThatAreNotOneComponentNeverReachOutsideTheTarget) {
    // The last name needs its explicit length of 8. Without it the conversion would stop at the
    // null byte and give "nul", an ordinary valid name.
    const QString refused[] = {QString(),
                               QStringLiteral("."),
                               QStringLiteral(".."),
                               QStringLiteral("../sentinel.txt"),
                               QStringLiteral("a/b"),
                               QStringLiteral("/etc"),
                               QString::fromUtf8("nul\0byte", 8)};
    for (const QString& name : refused) {
        SCOPED_TRACE(name.toStdString());
        using Case = ManualTransferError::Case;
        // Creation is asked for, so a name wrongly accepted would leave a folder behind for the
        // emptiness check at the end to find.
        EXPECT_EQ(manualCase([&] { root->child(name, true, work); }), Case::invalidPath);
        EXPECT_EQ(manualCase([&] { root->entry(name); }), Case::invalidPath);
        EXPECT_EQ(manualCase([&] {
                      // The entry is built by hand with empty file information, which bypasses the
                      // name check in entry(): the opening has to refuse the name by itself.
                      root->openRegularFile(LocalEntry{name, {}});
                  }),
                  Case::invalidPath);
    }
    EXPECT_TRUE(QFile::exists(sentinelPath()));
    EXPECT_TRUE(QDir(targetPath()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST_F(LocalDirectoryTest, OpeningBeneathRefusesLinksOnTheWay) {
    // The link leads to the parent of the target, so following it would open a real folder and the
    // refusal cannot come from a missing one.
    ASSERT_EQ(::symlink(QFile::encodeName(targetPath() + QStringLiteral("/..")).constData(),
                        QFile::encodeName(targetPath() + QStringLiteral("/up")).constData()),
              0);
    // This function reports failure as a negative descriptor with errno set, unlike the methods of
    // the folder, which throw.
    const int descriptor = openBeneath(root->descriptor(), "up", O_RDONLY | O_DIRECTORY);
    EXPECT_LT(descriptor, 0);
    EXPECT_EQ(errno, ELOOP);
}

// Kernels before 5.6, and sandboxes that filter the call, have no openat2: the child process
// below answers ENOSYS to it, as they do, so the walk runs on its fallback.
bool refuseOpenat2() {
    // The program loads the system call number and compares it with openat2. On a match it goes on
    // to the next instruction, which returns ENOSYS; otherwise it skips that one and allows the
    // call.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat2, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    // An unprivileged process may install a filter only after giving up new privileges, so the
    // order matters. The filter cannot be taken off again, which is why it is set in a child
    // process.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

TEST_F(LocalDirectoryTest, WithoutOpenat2LinksAreStillRefused) {
    ASSERT_TRUE(QDir(targetPath()).mkdir(QStringLiteral("real")));
    writeFile(targetPath() + QStringLiteral("/page.html"), "x");
    ASSERT_TRUE(
        QFile::link(targetPath() + QStringLiteral("/.."), targetPath() + QStringLiteral("/up")));
    // The child reports by exit code, a different number for each check that fails, and leaves
    // through _exit. A normal return would run the remaining tests twice and let the copied
    // fixture delete the tree its parent still uses.
    const pid_t child = ::fork();
    if (child == 0) {
        if (!refuseOpenat2())
            ::_exit(100);
        try {
            // Proves that the filter is in force before anything else is tried; otherwise the
            // checks below could pass through openat2 itself.
            if (::syscall(SYS_openat2, AT_FDCWD, ".", nullptr, 0) != -1 || errno != ENOSYS)
                ::_exit(1);
            LocalWork childWork;
            if (!root->child(QStringLiteral("real"), false, childWork))
                ::_exit(2);
            FileHandle page = root->openRegularFile(root->entry(QStringLiteral("page.html")));
            if (!page.isOpen())
                ::_exit(3);
            try {
                // The exit with 4 is reached only if the call returns, that is, if the link was
                // followed or taken for missing.
                root->child(QStringLiteral("up"), false, childWork);
                ::_exit(4);
            } catch (const ManualTransferError& error) {
                if (error.errorCase() != ManualTransferError::Case::unsupportedEntry)
                    ::_exit(5);
            }
            try {
                root->child(QStringLiteral(".."), false, childWork);
                ::_exit(6);
            } catch (const ManualTransferError& error) {
                if (error.errorCase() != ManualTransferError::Case::invalidPath)
                    ::_exit(7);
            }
        } catch (...) {
            ::_exit(8);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // False when a signal ended the child, in which case there is no exit code to read.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 100)
        GTEST_SKIP() << "this system refuses a seccomp filter, so openat2 cannot be withheld";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(QFile::exists(sentinelPath()));
}

TEST_F(LocalDirectoryTest, ChildRefusesLinksFilesAndCreatesMissingFolders) {
    QDir target(targetPath());
    ASSERT_TRUE(target.mkdir(QStringLiteral("real")));
    writeFile(targetPath() + QStringLiteral("/file"), "x");
    ASSERT_TRUE(QFile::link(targetPath() + QStringLiteral("/real"),
                            targetPath() + QStringLiteral("/link")));

    using Case = ManualTransferError::Case;
    // The link points to a real folder inside the target and is refused all the same: being a link
    // is enough, wherever it leads.
    EXPECT_EQ(manualCase([&] { root->child(QStringLiteral("link"), false, work); }),
              Case::unsupportedEntry);
    EXPECT_EQ(manualCase([&] { root->child(QStringLiteral("file"), true, work); }),
              Case::unsupportedEntry);
    // Without creation, a missing folder is an ordinary answer, a null pointer, and not an error.
    EXPECT_EQ(root->child(QStringLiteral("missing"), false, work), nullptr);

    // The mask can be read only by setting it, so it is put back at once. With a mask of 077 the
    // expected mode is 0755 & ~077, or 0700.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const auto created = root->child(QStringLiteral("new"), true, work);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->info().st_mode & 07777, 0755 & ~mask);
    EXPECT_TRUE(S_ISDIR(created->info().st_mode));
    // Asking for creation again opens the existing folder, as the equal inode shows.
    const auto again = root->child(QStringLiteral("new"), true, work);
    EXPECT_EQ(again->info().st_ino, created->info().st_ino);
}

TEST_F(LocalDirectoryTest, TwinNamesFailTheListingAndChildFindsTheOtherForm) {
    QDir target(targetPath());
    ASSERT_TRUE(target.mkdir(QStringLiteral("sub")));
    ASSERT_TRUE(QDir(targetPath() + QStringLiteral("/sub")).mkdir(precomposed));
    const auto sub = root->child(QStringLiteral("sub"), false, work);

    // The folder exists only in the precomposed form. Asking for the other form with creation
    // allowed must return that folder, and the listing after it shows that no twin was made.
    const auto byOtherForm = sub->child(decomposed, true, work);
    ASSERT_NE(byOtherForm, nullptr);
    EXPECT_EQ(sub->names(work, QStringLiteral("sub")), QStringList{precomposed});

    ASSERT_TRUE(QDir(targetPath() + QStringLiteral("/sub")).mkdir(decomposed));
    // Taken while sub is already open, so it is in both counts. The comparison at the end then
    // shows that listings ended by an exception close what they opened.
    const int descriptors = openDescriptorCount();
    try {
        sub->names(work, QStringLiteral("sub"));
        ADD_FAILURE() << "no twin error";
    } catch (const RemoteNameError& error) {
        EXPECT_EQ(error.folder(), QStringLiteral("sub"));
        // The order of a directory listing is not defined, so either twin may be the one reported.
        EXPECT_TRUE(error.name() == precomposed || error.name() == decomposed);
    }
    // At the root the folder is labelled by its own name.
    ASSERT_TRUE(target.mkdir(precomposed));
    ASSERT_TRUE(target.mkdir(decomposed));
    try {
        root->entries(work, QString());
        ADD_FAILURE() << "no twin error";
    } catch (const RemoteNameError& error) {
        EXPECT_EQ(error.folder(), QStringLiteral("target"));
    }
    EXPECT_EQ(openDescriptorCount(), descriptors);
}

TEST_F(LocalDirectoryTest, ANameThatIsNotUtf8IsRefusedWithItsPath) {
    ASSERT_TRUE(QDir(targetPath()).mkdir(QStringLiteral("sub")));
    // The byte 0xff never occurs in valid UTF-8, so the name cannot be decoded without loss.
    const testing::UnreadableName bad(QFile::encodeName(targetPath()) + "/sub/bad\xff.txt");
    ASSERT_TRUE(bad.made());
    const auto sub = root->child(QStringLiteral("sub"), false, work);
    try {
        sub->names(work, QStringLiteral("sub"));
        ADD_FAILURE() << "no error";
    } catch (const ManualTransferError& error) {
        EXPECT_EQ(error.errorCase(), ManualTransferError::Case::unsupportedEntry);
        // Only the readable start of the path is compared; how the bad byte is shown is left open.
        EXPECT_TRUE(error.path().startsWith(QStringLiteral("sub/bad")));
    }
}

TEST_F(LocalDirectoryTest, OpeningAFileProvesItIsTheListedRegularFile) {
    writeFile(targetPath() + QStringLiteral("/page.html"), "<p>un</p>");
    const LocalEntry listed = root->entry(QStringLiteral("page.html"));
    {
        FileHandle handle = root->openRegularFile(listed);
        EXPECT_TRUE(handle.isOpen());
        // The handle must come back in blocking mode, whatever flags were used to open it.
        EXPECT_EQ(::fcntl(handle.descriptor(), F_GETFL) & O_NONBLOCK, 0);
    }

    // Replaced by another file of the same name after listing.
    writeFile(targetPath() + QStringLiteral("/other"), "<p>deux</p>");
    // The replacement was written while the first file still existed, so the two inodes are sure
    // to differ. The rename then puts the new one under the listed name.
    ASSERT_EQ(::rename(QFile::encodeName(targetPath() + QStringLiteral("/other")).constData(),
                       QFile::encodeName(targetPath() + QStringLiteral("/page.html")).constData()),
              0);
    const int descriptors = openDescriptorCount();
    EXPECT_EQ(manualCase([&] { root->openRegularFile(listed); }),
              ManualTransferError::Case::changed);

    // A FIFO never blocks the open.
    ASSERT_EQ(::mkfifo(QFile::encodeName(targetPath() + QStringLiteral("/pipe")).constData(), 0600),
              0);
    // Looking up a FIFO succeeds, since that does not open it; the refusal belongs to
    // openRegularFile.
    const LocalEntry pipe = root->entry(QStringLiteral("pipe"));
    EXPECT_EQ(manualCase([&] { root->openRegularFile(pipe); }), ManualTransferError::Case::changed);
    EXPECT_EQ(openDescriptorCount(), descriptors);
}

TEST_F(LocalDirectoryTest, EntriesReportLinksAsLinks) {
    writeFile(targetPath() + QStringLiteral("/a.txt"), "a");
    // The link leads to a regular file outside the target, so an entry that followed it would
    // report a regular file.
    ASSERT_TRUE(QFile::link(sentinelPath(), targetPath() + QStringLiteral("/outside")));
    auto entries = root->entries(work, QString());
    ASSERT_EQ(entries.size(), 2u);
    for (const auto& entry : entries) {
        if (entry.name == QStringLiteral("outside"))
            EXPECT_TRUE(S_ISLNK(entry.info.st_mode));
        else
            EXPECT_TRUE(S_ISREG(entry.info.st_mode));
    }
}

TEST_F(LocalDirectoryTest, HashingReadsTheWholeFileFromTheStart) {
    writeFile(targetPath() + QStringLiteral("/empty"), {});
    writeFile(targetPath() + QStringLiteral("/abc"), "abc");
    FileHandle empty = root->openRegularFile(root->entry(QStringLiteral("empty")));
    const DescriptorDigest none = sha256OfDescriptor(empty.descriptor(), work);
    EXPECT_EQ(none.sha256,
              QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    EXPECT_EQ(none.size, 0);

    FileHandle abc = root->openRegularFile(root->entry(QStringLiteral("abc")));
    // With the offset moved to 2, a hash that read from the current position would cover only "c"
    // and report a size of 1.
    ASSERT_EQ(::lseek(abc.descriptor(), 2, SEEK_SET), 2);
    const DescriptorDigest digest = sha256OfDescriptor(abc.descriptor(), work);
    EXPECT_EQ(digest.sha256,
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    EXPECT_EQ(digest.size, 3);
}

// Verifying a whole site must not push everything else out of memory, yet a file already in the
// page cache (read moments ago) stays there.
TEST_F(LocalDirectoryTest, AHashingReadDropsOnlyThePagesItBroughtIn) {
    constexpr std::size_t size = 1024 * 1024;
    const QString path = targetPath() + QStringLiteral("/site.bin");
    writeFile(path, QByteArray(qsizetype(size), 's'));
    FileHandle file = root->openRegularFile(root->entry(QStringLiteral("site.bin")));
    // Written pages stay in the cache until they reach storage, so the file is synced before the
    // kernel is asked to drop them. A length of 0 means up to the end of the file.
    syncToStorage(file.descriptor());
    ::posix_fadvise(file.descriptor(), 0, 0, POSIX_FADV_DONTNEED);
    if (cachedPages(file.descriptor(), size) != 0)
        GTEST_SKIP() << "this file system keeps a file's pages in memory (tmpfs)";
    EXPECT_FALSE(isFirstPageCached(file.descriptor()));
    sha256OfDescriptor(file.descriptor(), work);
    EXPECT_EQ(cachedPages(file.descriptor(), size), 0u) << "brought in by the hashing";

    // A machine short of memory may evict the pages just read before the hashing looks at
    // them, which the hashing then rightly takes as not cached: the file is read again until a
    // try sees its pages still there. Hashing that dropped cached pages fails every try.
    QString lastTry;
    bool kept = false;
    for (int attempt = 0; attempt < 5 && !kept; ++attempt) {
        QFile reader(path);
        ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
        ASSERT_EQ(reader.readAll().size(), qsizetype(size));
        const std::size_t cached = cachedPages(file.descriptor(), size);
        // With nothing cached, the comparison below would be 0 against 0 and would pass without
        // proving anything.
        ASSERT_GT(cached, 0u);
        sha256OfDescriptor(file.descriptor(), work);
        // Compared with the count taken just before and not with the whole file, because some
        // pages may already have been evicted by then.
        const std::size_t after = cachedPages(file.descriptor(), size);
        kept = after == cached;
        lastTry =
            QStringLiteral("%1 pages cached before the hashing, %2 after").arg(cached).arg(after);
    }
    EXPECT_TRUE(kept) << lastTry.toStdString();
}

TEST_F(LocalDirectoryTest, CopyingMovesEveryByteAcrossChunks) {
    // The size is two blocks of 262144 bytes and a tail of 17, 524305 in all. The single y is the
    // first byte of the second block, so a block copied twice or out of place changes the result.
    QByteArray contents(262144 * 2 + 17, 'x');
    contents[262144] = 'y';
    writeFile(targetPath() + QStringLiteral("/big"), contents);
    FileHandle source = root->openRegularFile(root->entry(QStringLiteral("big")));
    const QByteArray copyPath = QFile::encodeName(targetPath() + QStringLiteral("/copy"));
    FileHandle destination(::open(copyPath.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
    copyDescriptorContents(source.descriptor(), destination.descriptor(), work);
    syncToStorage(destination.descriptor());
    QFile copy(QString::fromUtf8(copyPath));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), contents);
}

TEST(RelativePathComponentsTest, DropsEmptyPieces) {
    EXPECT_EQ(relativePathComponents(QStringLiteral("a/b/c")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    // Splitting "a//b/" at the slashes gives "a", "", "b" and "", of which two pieces remain.
    EXPECT_EQ(relativePathComponents(QStringLiteral("a//b/")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(relativePathComponents(QString()).isEmpty());
}

} // namespace
} // namespace vistrel
