// One table of manual operations run on the local target, FTP (ProFTPD) and SFTP (OpenSSH):
// each row arranges the served tree, runs one access, and says what the destination and the
// local file hold afterwards and which error the operation ends with.
#include "core/Cancellation.h"
#include "core/Error.h"
#include "core/Sha256.h"
#include "model/DestinationSession.h"
#include "model/ErrorChain.h"
#include "model/ManualTransferError.h"
#include "model/RemoteMutationGuard.h"
#include "model/TransferIntegrityError.h"
#include "support/WaitFor.h"
#include "transport/contract/ManualAccessDestinations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::ManualAccessDestination;

// The values index the expectations of a row: local is 0, ftp 1 and sftp 2. Reordering them would
// silently give each implementation another one's expected outcome.
enum Implementation { local, ftp, sftp };

// What an operation must end with.
struct Expect {
    // Only `manual` and `mutation` look at errorCase, each reading it as a case of its own error
    // type. The other kinds leave it at 0.
    enum class Kind { success, manual, mutation, integrity, anyFailure, absent } kind;
    int errorCase = 0;
};
Expect ok() {
    return {Expect::Kind::success};
}
Expect manual(ManualTransferError::Case c) {
    return {Expect::Kind::manual, int(c)};
}
Expect mutation(RemoteMutationError::Case c) {
    return {Expect::Kind::mutation, int(c)};
}
Expect mismatch() {
    return {Expect::Kind::integrity};
}
Expect fails() {
    return {Expect::Kind::anyFailure};
}
// The implementation leaves the optional operation out.
Expect absent() {
    return {Expect::Kind::absent};
}

QString sha256Of(const QByteArray& bytes) {
    return Sha256::hex(bytes);
}

// What a row's steps see.
struct Scene {
    // A reference, so a scene must not outlive its destination. run() makes one per row and is
    // done with it before it returns.
    ManualAccessDestination& destination;
    // A private folder of this machine for the local side of transfers.
    QString localFolder;

    QString localFile(const QString& name) const { return localFolder + u'/' + name; }
    QByteArray localContent(const QString& name) const {
        QFile in(localFile(name));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }
    void writeLocal(const QString& name, const QByteArray& bytes) const {
        QFile out(localFile(name));
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(bytes);
    }
};

// The listed snapshot of `path`, from the access itself, as a caller would have seen it.
QCoro::Task<FileSnapshot> seen(ManualRemoteAccess& access, QString path) {
    // A listing covers one folder, so the parent is worked out first: "docs/a.txt" asks for
    // "docs", and "a.txt" for the empty path, which is the root. The paths in the result are
    // relative to the root in both cases, so the full path is compared.
    const QString parent = path.contains(u'/') ? path.section(u'/', 0, -2) : QString();
    const std::vector<FileSnapshot> listed = co_await access.list(parent);
    for (const FileSnapshot& snapshot : listed)
        if (snapshot.relativePath == path)
            co_return snapshot;
    // A plain runtime error, so a row that expects a particular manual or mutation error cannot
    // pass because its file was missing from the listing.
    throw std::runtime_error("not listed");
}

// A row is data for run(): `arrange` works directly on the served folder before the access exists,
// `act` gets nothing but the lent access and the scene, and `check` reads the folders directly
// again after the access has ended. An `act` reports failure by throwing from its task.
struct Row {
    // Kept as a bare pointer, so a row has to be named by a string literal, which lives as long as
    // the program.
    const char* name;
    std::function<void(const Scene&)> arrange;
    std::function<QCoro::Task<void>(ManualRemoteAccess&, const Scene&)> act;
    // One outcome each for local, FTP and SFTP, in the order of Implementation.
    std::array<Expect, 3> expected;
    std::function<void(const Scene&)> check;
};

std::array<Expect, 3> all(Expect e) {
    return {e, e, e};
}

// The two contents are 30 and 31 bytes long and differ from the third byte at the latest, so a
// check can tell which of them a file holds, and a half-replaced file equals neither.
const QByteArray oldContent("old content of the served file");
const QByteArray newContent("new content from the local side");

// Each row starts on a folder that run() has just emptied, so rows do not build on one another,
// and a new one can go anywhere in the table.
std::vector<Row> rows() {
    using MC = ManualTransferError::Case;
    using RC = RemoteMutationError::Case;
    std::vector<Row> table;
    table.push_back({"list of the root and of a folder",
                     [](const Scene& s) {
                         s.destination.write(QStringLiteral("a.txt"), "aa");
                         // Writing the nested file makes "docs" as well, so the root holds two
                         // entries, "a.txt" and "docs", and "docs" holds two more.
                         s.destination.write(QStringLiteral("docs/b.txt"), "bbb");
                         s.destination.makeFolder(QStringLiteral("docs/sub"));
                     },
                     [](ManualRemoteAccess& access, const Scene&) -> QCoro::Task<void> {
                         std::vector<FileSnapshot> root = co_await access.list(QString());
                         std::vector<FileSnapshot> docs =
                             co_await access.list(QStringLiteral("docs"));
                         // The order of a listing is not part of the contract, so both are sorted
                         // before their entries are compared by index.
                         sortSnapshotsByPath(root);
                         sortSnapshotsByPath(docs);
                         EXPECT_EQ(root.size(), 2u);
                         EXPECT_EQ(docs.size(), 2u);
                         // The fatal assertions of GoogleTest use a plain `return`, which a
                         // coroutine does not allow. The sizes are therefore expected first and
                         // then tested again, so that the indexing below stays within the vectors.
                         if (root.size() != 2 || docs.size() != 2)
                             co_return;
                         EXPECT_EQ(root[0].relativePath, QStringLiteral("a.txt"));
                         EXPECT_EQ(root[0].size, 2);
                         EXPECT_EQ(root[1].relativePath, QStringLiteral("docs"));
                         EXPECT_EQ(root[1].kind, SnapshotKind::directory);
                         // Folders have size 0 on each destination, whatever size the file system
                         // or server gives for the directory itself.
                         EXPECT_EQ(root[1].size, 0);
                         EXPECT_EQ(docs[0].relativePath, QStringLiteral("docs/b.txt"));
                         EXPECT_EQ(docs[0].size, 3);
                         EXPECT_EQ(docs[1].relativePath, QStringLiteral("docs/sub"));
                         EXPECT_EQ(docs[1].size, 0);
                         // A listing reads no file contents and so carries no digest. The rows
                         // that need an expectation with a digest set it on the snapshot
                         // themselves.
                         for (const FileSnapshot& snapshot : root)
                             EXPECT_FALSE(snapshot.sha256);
                         for (const FileSnapshot& snapshot : docs)
                             EXPECT_FALSE(snapshot.sha256);
                     },
                     all(ok()), [](const Scene&) {}});
    table.push_back({"createDirectory of a new folder", [](const Scene&) {},
                     [](ManualRemoteAccess& access, const Scene&) {
                         return access.createDirectory(QStringLiteral("new"));
                     },
                     all(ok()),
                     [](const Scene& s) {
                         EXPECT_TRUE(QFileInfo(s.destination.at(QStringLiteral("new"))).isDir());
                     }});
    // An existing folder is an error here, not a quiet success: a caller who asked for a new
    // folder learns that the destination is no longer as it was shown.
    table.push_back({"createDirectory of an existing folder",
                     [](const Scene& s) { s.destination.makeFolder(QStringLiteral("docs")); },
                     [](ManualRemoteAccess& access, const Scene&) {
                         return access.createDirectory(QStringLiteral("docs"));
                     },
                     all(manual(MC::changed)), [](const Scene&) {}});
    // Missing parents are not made along the way. The empty tree shows that "missing" was not
    // created before the operation failed.
    table.push_back({"createDirectory under a missing parent", [](const Scene&) {},
                     [](ManualRemoteAccess& access, const Scene&) {
                         return access.createDirectory(QStringLiteral("missing/new"));
                     },
                     all(fails()),
                     [](const Scene& s) { EXPECT_TRUE(s.destination.tree().isEmpty()); }});
    // The digest is that of the local file's bytes, taken by the caller beforehand; the row about
    // a file changed after its digest shows what it is for.
    table.push_back({"upload of a new file",
                     [](const Scene& s) { s.writeLocal(QStringLiteral("up"), newContent); },
                     [](ManualRemoteAccess& access, const Scene& s) {
                         return access.upload(s.localFile(QStringLiteral("up")),
                                              QStringLiteral("page.html"), sha256Of(newContent),
                                              {});
                     },
                     all(ok()),
                     [](const Scene& s) {
                         EXPECT_EQ(s.destination.content(QStringLiteral("page.html")), newContent);
                     }});
    table.push_back(
        {"upload over a file",
         [](const Scene& s) {
             s.destination.write(QStringLiteral("docs/page.html"), oldContent);
             s.writeLocal(QStringLiteral("up"), newContent);
         },
         [](ManualRemoteAccess& access, const Scene& s) {
             return access.upload(s.localFile(QStringLiteral("up")),
                                  QStringLiteral("docs/page.html"), sha256Of(newContent), {});
         },
         all(ok()),
         [](const Scene& s) {
             EXPECT_EQ(s.destination.content(QStringLiteral("docs/page.html")), newContent);
         }});
    // The folder must still be a folder afterwards: an upload may replace a file but never put one
    // in a folder's place, not even an empty folder's.
    table.push_back(
        {"upload over a folder",
         [](const Scene& s) {
             s.destination.makeFolder(QStringLiteral("page.html"));
             s.writeLocal(QStringLiteral("up"), newContent);
         },
         [](ManualRemoteAccess& access, const Scene& s) {
             return access.upload(s.localFile(QStringLiteral("up")), QStringLiteral("page.html"),
                                  sha256Of(newContent), {});
         },
         all(manual(MC::unsupportedEntry)),
         [](const Scene& s) {
             EXPECT_TRUE(QFileInfo(s.destination.at(QStringLiteral("page.html"))).isDir());
         }});
    // As with createDirectory, the parent has to exist, and the failed upload may leave neither
    // the parent nor a temporary file behind.
    table.push_back(
        {"upload under a missing parent",
         [](const Scene& s) { s.writeLocal(QStringLiteral("up"), newContent); },
         [](ManualRemoteAccess& access, const Scene& s) {
             return access.upload(s.localFile(QStringLiteral("up")),
                                  QStringLiteral("missing/page.html"), sha256Of(newContent), {});
         },
         all(fails()), [](const Scene& s) { EXPECT_TRUE(s.destination.tree().isEmpty()); }});
    table.push_back({"upload of a local file changed after its digest",
                     [](const Scene& s) {
                         s.destination.write(QStringLiteral("page.html"), oldContent);
                         // The local file has one byte more than the content its digest was taken
                         // from, 32 instead of 31, as if it had been saved again in between.
                         s.writeLocal(QStringLiteral("up"), newContent + "!");
                     },
                     [](ManualRemoteAccess& access, const Scene& s) {
                         return access.upload(s.localFile(QStringLiteral("up")),
                                              QStringLiteral("page.html"), sha256Of(newContent),
                                              {});
                     },
                     {fails(), manual(MC::changed), mismatch()},
                     [](const Scene& s) {
                         EXPECT_EQ(s.destination.content(QStringLiteral("page.html")), oldContent);
                     }});
    // What a manual transfer does once a sibling file failed: its next report refuses.
    table.push_back({"upload whose progress handler refuses to go on",
                     [](const Scene& s) {
                         s.destination.write(QStringLiteral("page.html"), oldContent);
                         // The digest passed below is that of these same 3 MiB, so nothing but the
                         // handler can make this upload fail.
                         s.writeLocal(QStringLiteral("up"), QByteArray(3 * 1024 * 1024, 'n'));
                     },
                     [](ManualRemoteAccess& access, const Scene& s) {
                         // The co_return after the throw is never reached, but it makes the lambda
                         // a coroutine. The exception is then kept in the returned task and comes
                         // out where the handler is awaited; without it the call itself would
                         // throw.
                         ByteProgressHandler refuse = [](qint64) -> QCoro::Task<void> {
                             throw CancellationError();
                             co_return;
                         };
                         return access.upload(
                             s.localFile(QStringLiteral("up")), QStringLiteral("page.html"),
                             sha256Of(QByteArray(3 * 1024 * 1024, 'n')), std::move(refuse));
                     },
                     all(fails()),
                     [](const Scene& s) {
                         EXPECT_EQ(s.destination.content(QStringLiteral("page.html")), oldContent);
                     }});
    // The snapshot comes straight from a listing and has no digest, so there is nothing to compare
    // the served content with. The operation must refuse rather than fall back to size or date.
    // The local transport does not offer it, which its first expectation states.
    table.push_back({"uploadValidated without a digest",
                     [](const Scene& s) {
                         s.destination.write(QStringLiteral("page.html"), oldContent);
                         s.writeLocal(QStringLiteral("up"), newContent);
                     },
                     [](ManualRemoteAccess& access, const Scene& s) -> QCoro::Task<void> {
                         FileSnapshot expected = co_await seen(access, QStringLiteral("page.html"));
                         co_await access.uploadValidated(s.localFile(QStringLiteral("up")),
                                                         QStringLiteral("page.html"),
                                                         sha256Of(newContent), expected, {});
                     },
                     {absent(), mutation(RC::cannotVerify), mutation(RC::cannotVerify)},
                     [](const Scene& s) {
                         EXPECT_EQ(s.destination.content(QStringLiteral("page.html")), oldContent);
                     }});
    table.push_back(
        {"uploadValidated with a stale expectation",
         [](const Scene& s) {
             s.destination.write(QStringLiteral("page.html"), oldContent);
             s.writeLocal(QStringLiteral("up"), newContent);
         },
         [](ManualRemoteAccess& access, const Scene& s) -> QCoro::Task<void> {
             FileSnapshot expected = co_await seen(access, QStringLiteral("page.html"));
             // A well-formed digest, but of other bytes. Size and kind still match what is served,
             // so only a comparison of the content can find the difference.
             expected.sha256 = sha256Of("what was there before");
             co_await access.uploadValidated(s.localFile(QStringLiteral("up")),
                                             QStringLiteral("page.html"), sha256Of(newContent),
                                             expected, {});
         },
         {absent(), mutation(RC::changedAfterAnalysis), mutation(RC::changedAfterAnalysis)},
         [](const Scene& s) {
             EXPECT_EQ(s.destination.content(QStringLiteral("page.html")), oldContent);
         }});
    // The expectation is right when the upload begins, and the target changes while the bytes are
    // on their way. A single check at the start would miss that and overwrite the edit, so the
    // target has to be compared once more after the transfer.
    table.push_back(
        {"uploadValidated while someone changes the target",
         [](const Scene& s) {
             s.destination.write(QStringLiteral("page.html"), oldContent);
             s.writeLocal(QStringLiteral("up"), QByteArray(300000, 'n'));
         },
         [](ManualRemoteAccess& access, const Scene& s) -> QCoro::Task<void> {
             FileSnapshot expected = co_await seen(access, QStringLiteral("page.html"));
             // The right digest for what is served now, so that the edit made below is the only
             // cause of a mismatch.
             expected.sha256 = sha256Of(oldContent);
             // Runs at each progress report and writes directly into the served folder, past the
             // access. It truncates and writes the same text, so the file ends the same however
             // many reports come. Nothing in it suspends, so the edit is complete when the handler
             // returns.
             ByteProgressHandler intrude = [&s](qint64) -> QCoro::Task<void> {
                 QFile target(s.destination.at(QStringLiteral("page.html")));
                 if (target.open(QIODevice::WriteOnly | QIODevice::Truncate))
                     target.write("someone else's edit");
                 co_return;
             };
             co_await access.uploadValidated(s.localFile(QStringLiteral("up")),
                                             QStringLiteral("page.html"),
                                             sha256Of(QByteArray(300000, 'n')), expected, intrude);
         },
         {absent(), mutation(RC::changedAfterAnalysis), mutation(RC::changedAfterAnalysis)},
         [](const Scene& s) {
             // The other person's edit has to survive; neither the old content nor the upload may
             // take its place.
             EXPECT_EQ(s.destination.content(QStringLiteral("page.html")), "someone else's edit");
         }});
    table.push_back({"download with a digest in the expectation",
                     [](const Scene& s) {
                         s.destination.write(QStringLiteral("page.html"), oldContent);
                         s.writeLocal(QStringLiteral("down"), QByteArray());
                     },
                     [](ManualRemoteAccess& access, const Scene& s) -> QCoro::Task<void> {
                         FileSnapshot expected = co_await seen(access, QStringLiteral("page.html"));
                         // The digest is correct for the served bytes, and the download is refused
                         // all the same. Expectations are compared as listings give them, and
                         // those have none.
                         expected.sha256 = sha256Of(oldContent);
                         co_await access.download(QStringLiteral("page.html"),
                                                  s.localFile(QStringLiteral("down")), expected,
                                                  {});
                     },
                     all(manual(MC::changed)), [](const Scene&) {}});
    table.push_back(
        {"download of a file grown past its expected size",
         [](const Scene& s) {
             s.destination.write(QStringLiteral("page.html"), oldContent);
             s.writeLocal(QStringLiteral("down"), QByteArray());
         },
         [](ManualRemoteAccess& access, const Scene& s) -> QCoro::Task<void> {
             const FileSnapshot expected = co_await seen(access, QStringLiteral("page.html"));
             // Written after the snapshot was taken: 30 bytes were seen and 31 are there now. The
             // file is rewritten in place, so on SFTP it keeps the owner that handOver() gave it.
             s.destination.write(QStringLiteral("page.html"), oldContent + "+");
             co_await access.download(QStringLiteral("page.html"),
                                      s.localFile(QStringLiteral("down")), expected, {});
         },
         all(manual(ManualTransferError::Case::changed)), [](const Scene&) {}});
    // The local file starts with 100 bytes and the served one has 10. Without cutting the local
    // file, the first ten bytes would be right and 90 old ones would follow.
    table.push_back(
        {"download into a longer local file",
         [](const Scene& s) {
             s.destination.write(QStringLiteral("short.txt"), "ten bytes!");
             s.writeLocal(QStringLiteral("down"), QByteArray(100, 'x'));
         },
         [](ManualRemoteAccess& access, const Scene& s) -> QCoro::Task<void> {
             const FileSnapshot expected = co_await seen(access, QStringLiteral("short.txt"));
             co_await access.download(QStringLiteral("short.txt"),
                                      s.localFile(QStringLiteral("down")), expected, {});
         },
         all(ok()),
         [](const Scene& s) { EXPECT_EQ(s.localContent(QStringLiteral("down")), "ten bytes!"); }});
    // Opening "down" in the usual way would follow the link and overwrite "victim". The download
    // must fail instead, and the content of "victim" shows that nothing was written through the
    // link.
    table.push_back(
        {"download onto a local symbolic link",
         [](const Scene& s) {
             s.destination.write(QStringLiteral("page.html"), oldContent);
             s.writeLocal(QStringLiteral("victim"), "keep me");
             QFile::link(s.localFile(QStringLiteral("victim")),
                         s.localFile(QStringLiteral("down")));
         },
         [](ManualRemoteAccess& access, const Scene& s) -> QCoro::Task<void> {
             const FileSnapshot expected = co_await seen(access, QStringLiteral("page.html"));
             co_await access.download(QStringLiteral("page.html"),
                                      s.localFile(QStringLiteral("down")), expected, {});
         },
         all(fails()),
         [](const Scene& s) { EXPECT_EQ(s.localContent(QStringLiteral("victim")), "keep me"); }});
    table.push_back(
        {"remove of a link",
         [](const Scene& s) {
             s.destination.write(QStringLiteral("real.txt"), oldContent);
             // The link's target is a relative name and so resolves inside the served folder. The
             // link is refused for being a link, not for leading outside.
             QFile::link(QStringLiteral("real.txt"), s.destination.at(QStringLiteral("link.txt")));
         },
         [](ManualRemoteAccess& access, const Scene&) {
             // The rows pass false for something they take to be a file and true for a folder. A
             // link is neither, so the operation ends as if the entry had changed, and both the
             // link and its target stay.
             return access.remove(QStringLiteral("link.txt"), false);
         },
         all(manual(MC::changed)),
         [](const Scene& s) {
             EXPECT_TRUE(QFileInfo(s.destination.at(QStringLiteral("link.txt"))).isSymLink());
             EXPECT_EQ(s.destination.content(QStringLiteral("real.txt")), oldContent);
         }});
    // Removing a folder does not remove what is in it: the call has to fail with the file still in
    // place, not empty the folder first.
    table.push_back(
        {"remove of a folder that is not empty",
         [](const Scene& s) { s.destination.write(QStringLiteral("docs/a.txt"), oldContent); },
         [](ManualRemoteAccess& access, const Scene&) {
             return access.remove(QStringLiteral("docs"), true);
         },
         all(fails()),
         [](const Scene& s) {
             EXPECT_EQ(s.destination.content(QStringLiteral("docs/a.txt")), oldContent);
         }});
    // The snapshot plays the part of what a user saw before confirming. The file grows by one byte
    // between the look and the removal, so removing it would delete content nobody has seen.
    table.push_back(
        {"removeValidated of a file changed since it was seen",
         [](const Scene& s) { s.destination.write(QStringLiteral("a.txt"), oldContent); },
         [](ManualRemoteAccess& access, const Scene& s) -> QCoro::Task<void> {
             const FileSnapshot expected = co_await seen(access, QStringLiteral("a.txt"));
             s.destination.write(QStringLiteral("a.txt"), oldContent + "+");
             co_await access.removeValidated(expected);
         },
         all(manual(MC::changed)),
         [](const Scene& s) {
             EXPECT_EQ(s.destination.content(QStringLiteral("a.txt")), oldContent + "+");
         }});
    // A plain rename on a POSIX file system replaces the target without a word, so an
    // implementation has to look for the name itself. Both files are checked, because a half-done
    // rename could lose either.
    table.push_back({"rename onto an existing name",
                     [](const Scene& s) {
                         s.destination.write(QStringLiteral("a.txt"), "first");
                         s.destination.write(QStringLiteral("b.txt"), "second");
                     },
                     [](ManualRemoteAccess& access, const Scene&) {
                         return access.rename(QStringLiteral("b.txt"), QStringLiteral("a.txt"));
                     },
                     all(manual(MC::alreadyExists)),
                     [](const Scene& s) {
                         EXPECT_EQ(s.destination.content(QStringLiteral("a.txt")), "first");
                         EXPECT_EQ(s.destination.content(QStringLiteral("b.txt")), "second");
                     }});
    // A source that has gone is reported as a change since the caller's listing, and no "new.txt"
    // may appear.
    table.push_back({"rename from a missing source", [](const Scene&) {},
                     [](ManualRemoteAccess& access, const Scene&) {
                         return access.rename(QStringLiteral("gone.txt"),
                                              QStringLiteral("new.txt"));
                     },
                     all(manual(MC::changed)),
                     [](const Scene& s) { EXPECT_TRUE(s.destination.tree().isEmpty()); }});
    // Tries six operations on four bad paths, 24 attempts on one access. Each attempt catches its
    // own error, so the row as a whole ends in success, and an operation that lets a path through
    // is reported with that path.
    table.push_back(
        {"paths that leave the root or hold what no path may",
         [](const Scene& s) { s.writeLocal(QStringLiteral("up"), newContent); },
         [](ManualRemoteAccess& access, const Scene& s) -> QCoro::Task<void> {
             using Step = std::function<QCoro::Task<void>(QString)>;
             const std::vector<Step> steps = {
                 [&access](QString path) -> QCoro::Task<void> { co_await access.list(path); },
                 [&access](QString path) { return access.createDirectory(path); },
                 [&access, &s](QString path) {
                     return access.upload(s.localFile(QStringLiteral("up")), path,
                                          sha256Of(newContent), {});
                 },
                 [&access, &s](QString path) {
                     // The local target is the file "up", whose content is checked at the end. A
                     // refused download must therefore leave its local file alone as well.
                     return access.download(path, s.localFile(QStringLiteral("up")),
                                            FileSnapshot{path, 1, std::nullopt, std::nullopt,
                                                         SnapshotKind::regularFile},
                                            {});
                 },
                 [&access](QString path) { return access.remove(path, false); },
                 [&access](QString path) { return access.rename(path, QStringLiteral("x")); },
             };
             for (const QString& path : {QStringLiteral("../x"), QStringLiteral("/x"),
                                         QStringLiteral("a\\b"), QStringLiteral("a\u0001b")})
                 for (const Step& step : steps) {
                     // Declared inside the loop, so an error of the previous step cannot stand in
                     // for one that is missing here.
                     std::exception_ptr error;
                     try {
                         co_await step(path);
                     } catch (...) {
                         error = std::current_exception();
                     }
                     // Null when the step succeeded or failed for another reason. Either counts as
                     // a failure of the row, since the path itself has to be what was refused.
                     const auto* refused = findInChain<ManualTransferError>(error);
                     EXPECT_TRUE(refused &&
                                 refused->errorCase() == ManualTransferError::Case::invalidPath)
                         << path.toStdString();
                 }
         },
         all(ok()),
         [](const Scene& s) {
             // Four of the six operations could have made or moved something; the served folder
             // must still be empty.
             EXPECT_TRUE(s.destination.tree().isEmpty());
             EXPECT_EQ(s.localContent(QStringLiteral("up")), newContent);
         }});
    return table;
}

// Operations that would reach through "link", a folder link to the folder beside the served
// one; each must be refused and leave that folder as it was.
std::vector<Row> throughLinkRows() {
    std::vector<Row> table;
    // The local transport may fail with whichever error it has for this, while FTP and SFTP have
    // to name the linked folder as an entry they do not support.
    const auto refused =
        std::array<Expect, 3>{fails(), manual(ManualTransferError::Case::unsupportedEntry),
                              manual(ManualTransferError::Case::unsupportedEntry)};
    using Act = std::function<QCoro::Task<void>(ManualRemoteAccess&, const Scene&)>;
    // The operations that need an existing file aim at "secret.txt", which is really there behind
    // the link. A refusal therefore cannot come from a missing file.
    const std::vector<std::pair<const char*, Act>> operations = {
        {"list through a linked folder",
         [](ManualRemoteAccess& access, const Scene&) -> QCoro::Task<void> {
             co_await access.list(QStringLiteral("link"));
         }},
        {"upload through a linked folder",
         [](ManualRemoteAccess& access, const Scene& s) {
             return access.upload(s.localFile(QStringLiteral("up")),
                                  QStringLiteral("link/secret.txt"), sha256Of(newContent), {});
         }},
        {"download through a linked folder",
         [](ManualRemoteAccess& access, const Scene& s) {
             // The expected size is the true size of the file behind the link, 30 bytes, so a
             // mismatch with the expectation cannot be the reason for the refusal.
             return access.download(
                 QStringLiteral("link/secret.txt"), s.localFile(QStringLiteral("down")),
                 FileSnapshot{QStringLiteral("link/secret.txt"), qint64(oldContent.size()),
                              std::nullopt, std::nullopt, SnapshotKind::regularFile},
                 {});
         }},
        {"remove through a linked folder",
         [](ManualRemoteAccess& access, const Scene&) {
             return access.remove(QStringLiteral("link/secret.txt"), false);
         }},
        {"createDirectory through a linked folder",
         [](ManualRemoteAccess& access, const Scene&) {
             return access.createDirectory(QStringLiteral("link/made"));
         }},
        {"rename through a linked folder",
         [](ManualRemoteAccess& access, const Scene&) {
             return access.rename(QStringLiteral("link/secret.txt"),
                                  QStringLiteral("link/moved.txt"));
         }},
    };
    for (const auto& [name, act] : operations)
        table.push_back({name,
                         [](const Scene& s) {
                             // Written beside the served folder, and handed to the server's user
                             // together with it after the arrangement. On SFTP the account could
                             // thus change this file, and only the implementation's own check
                             // stops it.
                             QFile secret(s.destination.outside() + QStringLiteral("/secret.txt"));
                             secret.open(QIODevice::WriteOnly);
                             secret.write(oldContent);
                             secret.close();
                             QFile::link(s.destination.outside(),
                                         s.destination.at(QStringLiteral("link")));
                             // Both local files are made for each of the six rows, though only the
                             // upload reads "up" and only the download names "down".
                             s.writeLocal(QStringLiteral("up"), newContent);
                             s.writeLocal(QStringLiteral("down"), QByteArray());
                         },
                         act, refused,
                         [](const Scene& s) {
                             // One comparison covers several ways of getting through: a folder
                             // "made", a file "moved.txt", a missing "secret.txt" or a leftover
                             // temporary file would all change this list. For listing and
                             // downloading, which change nothing there, the expected error alone
                             // tells.
                             EXPECT_EQ(QDir(s.destination.outside())
                                           .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                                       QStringList{QStringLiteral("secret.txt")});
                             QFile secret(s.destination.outside() + QStringLiteral("/secret.txt"));
                             secret.open(QIODevice::ReadOnly);
                             // An upload that got through would keep the name and change the
                             // content, so the bytes are compared too.
                             EXPECT_EQ(secret.readAll(), oldContent);
                         }});
    return table;
}

// Judges how an operation ended; a null `error` means success. Its fatal assertions leave this
// function only, so run() still checks the row's folders, and a wrong error does not hide a
// damaged file.
void expectOutcome(const Expect& expected, const std::exception_ptr& error) {
    // Called only while a failure message is being written, because GoogleTest evaluates what is
    // streamed into an assertion only when it fails. Rethrowing is the way to get from an
    // exception pointer to its text.
    auto describe = [&error]() -> std::string {
        if (!error)
            return "success";
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            return e.what();
        }
    };
    switch (expected.kind) {
    case Expect::Kind::success:
        EXPECT_EQ(error, nullptr) << describe();
        return;
    case Expect::Kind::anyFailure:
        EXPECT_NE(error, nullptr);
        return;
    case Expect::Kind::manual: {
        // Searched through the whole chain, as an implementation may wrap the error in its own. A
        // success or an error of another type gives null and fails on the next line.
        const auto* found = findInChain<ManualTransferError>(error);
        ASSERT_NE(found, nullptr) << describe();
        EXPECT_EQ(int(found->errorCase()), expected.errorCase) << describe();
        return;
    }
    case Expect::Kind::mutation: {
        const auto* found = findInChain<RemoteMutationError>(error);
        ASSERT_NE(found, nullptr) << describe();
        EXPECT_EQ(int(found->errorCase()), expected.errorCase) << describe();
        return;
    }
    case Expect::Kind::integrity:
        EXPECT_NE(findInChain<TransferIntegrityError>(error), nullptr) << describe();
        return;
    // run() returns before it gets here for such a row; the case only makes the switch cover each
    // kind.
    case Expect::Kind::absent:
        return;
    }
}

// One destination, and whether the table runs on a transport per operation, as deployments and
// the manual operations use it, or on one browsing session kept open for every row's access.
struct Variant {
    Implementation implementation;
    // The FTP mode; ignored elsewhere.
    RemoteProtocol mode;
    bool throughSession;
};

class ManualRemoteAccessContract : public ::testing::TestWithParam<Variant> {
protected:
    // The destination is made before the check, since it knows itself whether its servers were
    // started. A skip here keeps the test body from running, but TearDown() still runs.
    void SetUp() override {
        switch (GetParam().implementation) {
        case local:
            m_destination = testing::localDestination();
            break;
        case ftp:
            m_destination = testing::ftpDestination(GetParam().mode);
            break;
        case sftp:
            m_destination = testing::sftpDestination();
            break;
        }
        if (!m_destination->isAvailable())
            GTEST_SKIP() << "needs scripts/with-ftp-servers and scripts/with-sshd";
        // The FTP upload's private copy goes to the temporary directory: one per test, so
        // what it leaves there is seen.
        m_previousTemporary = qgetenv("TMPDIR");
        // Set after the destination was made, so a local destination's own directory lies outside
        // this one. The local folder of each row is made later and lies inside, which is why run()
        // looks here for particular names and not for an empty directory.
        qputenv("TMPDIR", m_temporary.path().toUtf8());
    }
    void TearDown() override {
        // The same condition as in SetUp(): after a skip, TMPDIR was never changed and nothing was
        // saved that could be put back.
        if (m_destination && m_destination->isAvailable())
            qputenv("TMPDIR", m_previousTemporary);
    }

    // Lends the access for `body` the way the variant says, and closes what it opened.
    void runAccess(ManualAccessBody body) {
        // Held in this function until each wait below has ended, so the transport outlives the
        // tasks that work on it.
        auto transport = m_destination->transport();
        const auto credentials = CredentialSource::known(m_destination->password());
        // Without a session the transport opens what it needs for this one body and ends it with
        // the same call, so there is nothing left to close here.
        if (!GetParam().throughSession) {
            testing::waitFor(
                transport->runWithManualAccess({m_destination->profile(), credentials, body, {}}));
            return;
        }
        // Each call opens a session of its own, so a row is not affected by the session of the row
        // before.
        const std::shared_ptr<DestinationSession> session =
            testing::waitFor(transport->openSession({m_destination->profile(), credentials, {}}));
        // The failure is held back until the session has been checked and closed, and then thrown
        // again for run() to judge. Throwing at once would skip both steps for the rows that are
        // meant to fail.
        std::exception_ptr failure;
        try {
            testing::waitFor(session->runWithManualAccess(body, {}));
        } catch (...) {
            failure = std::current_exception();
        }
        // A session serves body after body: the row's access left it usable.
        EXPECT_TRUE(session->isUsable());
        // Closing has to take effect by the time the wait ends: a session that still called itself
        // usable could be lent out again.
        testing::waitFor(session->close());
        EXPECT_FALSE(session->isUsable());
        if (failure)
            std::rethrow_exception(failure);
    }

    // The order matters: the folder is emptied, the row arranged, the files handed over, the
    // access run, and only then are the outcome, the row's own check and the leftovers looked at.
    // The access is closed by then, so the checks see the final state.
    void run(const Row& row) {
        // All rows of a table run within one test, so this adds the row's name to each failure
        // reported from here on.
        SCOPED_TRACE(row.name);
        const std::string testName =
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The rows of one test share this folder name, and the reset empties it in between. The
        // slash of a parameterized name is replaced, as it would otherwise make a nested folder.
        m_destination->reset(QString::fromStdString(testName).replace(u'/', u'-'));
        QTemporaryDir localFolder;
        const Scene scene{*m_destination, localFolder.path()};
        row.arrange(scene);
        // Has to come after the arrangement, because what the row wrote still belongs to the test
        // process.
        m_destination->handOver();
        const Expect expected = row.expected[GetParam().implementation];
        std::exception_ptr error;
        bool wasAbsent = false;
        try {
            // The body for rows that expect the operation to be left out. An empty uploadValidated
            // is noted and the row's steps are not run, since calling it would throw. If it is
            // there after all, the steps run and the flag stays false, which fails the check
            // below.
            ManualAccessBody body = [&row, &scene,
                                     &wasAbsent](ManualRemoteAccess& access) -> QCoro::Task<void> {
                if (!access.uploadValidated) {
                    wasAbsent = true;
                    co_return;
                }
                co_await row.act(access, scene);
            };
            // Only rows that use an optional operation may find it missing.
            if (expected.kind != Expect::Kind::absent)
                body = [&row, &scene](ManualRemoteAccess& access) {
                    return row.act(access, scene);
                };
            runAccess(std::move(body));
        } catch (...) {
            error = std::current_exception();
        }
        // Nothing was done at the destination, so there is no outcome to judge and the row's check
        // is left out. An error before the body ran also leaves the flag false and is caught here.
        if (expected.kind == Expect::Kind::absent) {
            EXPECT_TRUE(wasAbsent);
            return;
        }
        expectOutcome(expected, error);
        row.check(scene);
        // Checked after failures as well as successes: an upload that was refused or cancelled has
        // to take its temporary file out of the served folder again. tree() includes hidden names,
        // so the leading dot does not hide one.
        for (const QString& name : m_destination->tree())
            EXPECT_FALSE(name.contains(QStringLiteral(".vistrel-temp-"))) << name.toStdString();
        // The same demand for the private copies an upload makes on this machine. Rows of one test
        // share the directory, so a leftover also shows in the rows that follow.
        EXPECT_EQ(
            QDir(m_temporary.path())
                .entryList({QStringLiteral("vistrel-upload-*")}, QDir::AllEntries | QDir::Hidden),
            QStringList());
    }

    std::unique_ptr<ManualAccessDestination> m_destination;

private:
    QTemporaryDir m_temporary;
    QByteArray m_previousTemporary;
};

// GoogleTest wants names that are unique within a suite and made of letters, digits and
// underscores. The mode counts for FTP only, so implicit FTPS on a session becomes
// "ftpsImplicitSession" and SFTP without one plain "sftp".
std::string variantName(const ::testing::TestParamInfo<Variant>& info) {
    std::string name;
    switch (info.param.implementation) {
    case local:
        name = "local";
        break;
    case ftp:
        name = info.param.mode == RemoteProtocol::ftp            ? "ftp"
               : info.param.mode == RemoteProtocol::ftpsImplicit ? "ftpsImplicit"
                                                                 : "ftpPlain";
        break;
    case sftp:
        name = "sftp";
        break;
    }
    return name + (info.param.throughSession ? "Session" : "");
}

// A failed expectation does not end the loop, so one run reports each row that goes wrong. The
// rows share the destination and the temporary directory, while their served and local folders are
// new.
TEST_P(ManualRemoteAccessContract, EachOperationLeavesWhatItsRowSays) {
    for (const Row& row : rows())
        run(row);
}

// A table of its own, because its rows share one arrangement with a link and one refusal per
// implementation.
TEST_P(ManualRemoteAccessContract, NothingReachesThroughALinkedFolder) {
    for (const Row& row : throughLinkRows())
        run(row);
}

// The mode given for local and SFTP has no effect, as SetUp() passes it to the FTP destination
// alone.
INSTANTIATE_TEST_SUITE_P(Destinations, ManualRemoteAccessContract,
                         ::testing::Values(Variant{local, RemoteProtocol::local, false},
                                           Variant{ftp, RemoteProtocol::ftp, false},
                                           Variant{sftp, RemoteProtocol::sftp, false}),
                         variantName);

// The same table on browsing sessions, FTP in its three modes.
INSTANTIATE_TEST_SUITE_P(Sessions, ManualRemoteAccessContract,
                         ::testing::Values(Variant{local, RemoteProtocol::local, true},
                                           Variant{ftp, RemoteProtocol::ftp, true},
                                           Variant{ftp, RemoteProtocol::ftpsImplicit, true},
                                           Variant{ftp, RemoteProtocol::ftpPlain, true},
                                           Variant{sftp, RemoteProtocol::sftp, true}),
                         variantName);

} // namespace
} // namespace vistrel
