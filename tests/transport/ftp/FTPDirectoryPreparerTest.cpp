#include "transport/ftp/FTPDirectoryPreparer.h"

#include "core/Error.h"
#include "support/Gate.h"
#include "support/WaitFor.h"

#include <QUuid>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Records each folder creation and holds it at a gate, so that every upload of a burst asks
// for its folder while the first creation still runs.
struct Creations {
    // Lets creations through unless a test closes it. Tests that wait for one folder at a time
    // leave it open, or they would wait forever.
    testing::Gate gate;
    QStringList folders;
    // Each creation's known ancestor, "" for none.
    QStringList ancestors;
    // When set, creations that start from then on throw this text; when empty, they succeed.
    std::optional<QString> failWith;

    // The function keeps a pointer to this object, so `Creations` is declared before the preparer
    // that uses it and outlives it.
    FTPDirectoryPreparer::CreateFolder creator() {
        return [this](FTPConnection&, QString folder, QString ancestor,
                      std::stop_token) -> QCoro::Task<bool> {
            // Noted before the gate and before any failure, so failed creations are counted too.
            folders.push_back(folder);
            ancestors.push_back(ancestor);
            // Read before the wait, so changing `failWith` while a creation is held affects only
            // later ones.
            const std::optional<QString> failure = failWith;
            auto passing = gate.pass();
            co_await passing;
            if (failure)
                throw SystemError(EIO, *failure);
            co_return true;
        };
    }
};

// Only needed to construct a connection: the recording creator ignores the one it is given.
SyncProfile anyProfile() {
    SyncProfile profile(QUuid::createUuid(), QStringLiteral("unused"));
    profile.connectionProtocol = RemoteProtocol::ftpPlain;
    profile.host = QStringLiteral("127.0.0.1");
    profile.port = 21;
    return profile;
}

// Runs `count` uploads' folder checks at once and gives each one's error text ("" for none).
QCoro::Task<QStringList> burst(FTPDirectoryPreparer& preparer, FTPConnection& connection,
                               const QString& folder, int count, testing::Gate& gate) {
    // Given its full size at once, because each coroutine holds a reference to its own element and
    // growing the list could move them.
    QStringList outcomes(count);
    std::vector<QCoro::Task<void>> running;
    for (int index = 0; index < count; ++index) {
        auto one = [](FTPDirectoryPreparer& preparer, FTPConnection& connection, QString file,
                      QString& outcome) -> QCoro::Task<void> {
            try {
                auto ensuring = preparer.ensureDirectory(file, connection);
                co_await ensuring;
            } catch (const Error& error) {
                outcome = error.debugDescription();
            }
        };
        running.push_back(one(preparer, connection, folder + QStringLiteral("/f%1.png").arg(index),
                              outcomes[index]));
    }
    // Opened only after every upload has asked. With ten uploads the first creation is still held
    // when the other nine arrive, so they have to join it.
    gate.open();
    for (auto& task : running)
        co_await task;
    co_return outcomes;
}

TEST(FTPDirectoryPreparerTest, ABurstIntoOneFolderCreatesItOnceAndFailuresAreShared) {
    FTPConnection connection(anyProfile(), {});
    Creations creations;
    FTPDirectoryPreparer preparer(creations.creator());

    creations.gate.close();
    creations.failWith = QStringLiteral("refused");
    const QStringList failed = testing::waitFor(
        burst(preparer, connection, QStringLiteral("/www/img"), 10, creations.gate));
    // One entry for ten uploads: the other nine waited for the first one's creation.
    EXPECT_EQ(creations.folders, QStringList{QStringLiteral("/www/img")});
    ASSERT_FALSE(failed.first().isEmpty());
    EXPECT_EQ(failed, QStringList(10, failed.first())) << "every waiter gets the same error";

    // A failure is forgotten: the next burst asks again, once, and then never more.
    creations.gate.close();
    creations.failWith.reset();
    // The last burst left the gate open, which is why it was closed again above; otherwise the
    // first creation could end before the others asked.
    const QStringList succeeded = testing::waitFor(
        burst(preparer, connection, QStringLiteral("/www/img"), 10, creations.gate));
    EXPECT_EQ(succeeded, QStringList(10, QString()));
    testing::waitFor(preparer.ensureDirectory(QStringLiteral("/www/img/late.png"), connection));
    testing::waitFor(preparer.ensureDirectory(QStringLiteral("/index.html"), connection));
    // One entry from the failed burst and one from the good one. The late file finds its folder
    // known, and the file in the root asks for none.
    EXPECT_EQ(creations.folders, QStringList(2, QStringLiteral("/www/img")));
}

TEST(FTPDirectoryPreparerTest, ForgettingAFileDropsOnlyTheFoldersHoldingIt) {
    FTPConnection connection(anyProfile(), {});
    Creations creations;
    FTPDirectoryPreparer preparer(creations.creator());
    // Makes five folders known: /www/img, /www/css, /www, /a/b and /a/bc.
    for (const char* file : {"/www/img/a.png", "/www/css/a.css", "/www/a", "/a/b/x", "/a/bc/y"})
        testing::waitFor(preparer.ensureDirectory(QString::fromUtf8(file), connection));
    // Emptied so that the list below holds only what is asked for again after the forgetting.
    creations.folders.clear();

    preparer.forgetDirectories(QStringLiteral("/www/img/a.png"));
    preparer.forgetDirectories(QStringLiteral("/a/bc/y"));
    for (const char* file : {"/www/img/b.png", "/www/css/b.css", "/www/b", "/a/b/z", "/a/bc/z"})
        testing::waitFor(preparer.ensureDirectory(QString::fromUtf8(file), connection));
    // Forgetting /www/img/a.png drops /www/img and its parent /www but not the sibling /www/css.
    // Forgetting /a/bc/y spares /a/b, although "/a/b" begins that text: folders are matched by
    // whole names.
    EXPECT_EQ(creations.folders, (QStringList{QStringLiteral("/www/img"), QStringLiteral("/www"),
                                              QStringLiteral("/a/bc")}));
}

// Only a folder whose creation ended well spares its descendants' MKDs above it; a failed or
// forgotten one does not.
TEST(FTPDirectoryPreparerTest, AFolderIsMadeFromBelowTheDeepestAncestorMadeBefore) {
    FTPConnection connection(anyProfile(), {});
    Creations creations;
    FTPDirectoryPreparer preparer(creations.creator());
    // Swallows the refusal so that the sequence goes on; what counts here is what was asked for,
    // not how it ended.
    const auto ensure = [&](const char* file) {
        try {
            testing::waitFor(preparer.ensureDirectory(QString::fromUtf8(file), connection));
        } catch (const SystemError&) {
        }
    };
    creations.failWith = QStringLiteral("refused");
    ensure("/site/failed/a.png");
    creations.failWith.reset();
    ensure("/site/failed/deeper/a.png");
    ensure("/site/img/a.png");
    ensure("/site/img/thumbs/small/a.png");
    ensure("/site/img/thumbs/small/tiny/a.png");
    // Its parent /site was never asked for as a folder itself, only passed on the way to deeper
    // ones, so no ancestor is known.
    ensure("/site/css/a.css");
    // The file itself was never prepared; its path alone decides, and every known folder above it
    // is dropped, from tiny up to /site/img.
    preparer.forgetDirectories(QStringLiteral("/site/img/thumbs/small/tiny/b.png"));
    ensure("/site/img/thumbs/small/tiny/other/a.png");
    EXPECT_EQ(
        creations.folders,
        (QStringList{QStringLiteral("/site/failed"), QStringLiteral("/site/failed/deeper"),
                     QStringLiteral("/site/img"), QStringLiteral("/site/img/thumbs/small"),
                     QStringLiteral("/site/img/thumbs/small/tiny"), QStringLiteral("/site/css"),
                     QStringLiteral("/site/img/thumbs/small/tiny/other")}));
    // Matches the folders one to one. /site/failed/deeper has "" because its parent's creation
    // failed, small starts from /site/img, and tiny from small, the deeper of its two known
    // ancestors. The last has "" because all the folders above it were just forgotten.
    EXPECT_EQ(creations.ancestors,
              (QStringList{QStringLiteral(""), QStringLiteral(""), QStringLiteral(""),
                           QStringLiteral("/site/img"), QStringLiteral("/site/img/thumbs/small"),
                           QStringLiteral(""), QStringLiteral("")}));
}

} // namespace
} // namespace vistrel
