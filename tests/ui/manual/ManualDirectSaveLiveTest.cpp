// A server file dragged from the manual screen to a file manager, on a real X server
// (scripts/with-xvfb --no-wm): xdotool drags the row onto XdsDropTarget, a small xcb program
// that asks for XDND Direct Save as file managers do. The server is the in-memory one, its
// downloads held at a gate: the target has its "S" while the row still waits in the queue,
// and the file arrives once the gate opens. The same name again fails in the queue and leaves
// the first file as it was; a place another computer's or a web address, or a profile changed
// since the drag began, is answered "E" with its text in the message list, and nothing is
// written.
#include "app/ManualDeploymentModelTestAccess.h"
#include "ui/manual/ManualScreenFixture.h"
#include "ui/manual/PointerDrag.h"

#include <QProcess>
#include <QUrl>

#include <gtest/gtest.h>

namespace vistrel::testing {
namespace {

using Side = ManualPaneSide;
using State = ManualTransferRow::State;

const QByteArray robots = "User-agent: *\nDisallow: /private/\n";

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ManualDirectSaveLive : public ManualScreenTest {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "needs an X server (scripts/with-xvfb)";
        SyncProfile profile = serverProfile();
        profile.confirmManualDownload = false;
        server().addFile(QStringLiteral("robots.txt"), robots);
        show(profile);
        window->move(0, 0);
        settleScreen();
        server().beforeCall = [this](FakeManualAccess::Operation operation,
                                     QString) -> QCoro::Task<void> {
            if (operation == FakeManualAccess::Operation::download) {
                auto passing = downloads.pass({});
                co_await passing;
            }
        };
    }

    // Drags the server's row onto a drop target that names `uri`; what the target printed.
    QString dragOut(const QByteArray& uri) {
        ManualFileTable* remote = table(Side::remote);
        const int row = rows(Side::remote).rowOf(QStringLiteral("robots.txt"));
        const QPoint from = remote->viewport()->mapToGlobal(
            remote
                ->visualRect(remote->model()->index(
                    row, rows(Side::remote).sectionOf(manualTable::Column::name)))
                .center());
        return dragOntoDirectSaveTarget(from, uri);
    }
    bool finished(const ManualTransferRow& row) const {
        return row.state != State::queued && row.state != State::transferring;
    }

    Gate downloads;
    QTemporaryDir out;
};

TEST_F(ManualDirectSaveLive, TheTargetHasItsAnswerWhileTheRowWaitsThenTheFileArrives) {
    downloads.close();
    const QString file = out.path() + QStringLiteral("/robots.txt");
    const QString printed = dragOut(QUrl::fromLocalFile(file).toEncoded());
    EXPECT_TRUE(printed.contains(QStringLiteral("name robots.txt\n"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("answer S\n"))) << printed.toStdString();
    // Answered while the download waits at its gate, in the queue, where its row arrives once
    // the export has begun: a turn or more after the answer.
    ASSERT_TRUE(settle([&] { return manual->rows().size() == 1; }))
        << manual->rows().size() << " rows";
    EXPECT_FALSE(finished(manual->rows().front()));
    EXPECT_FALSE(QFileInfo::exists(file));
    downloads.open();
    ASSERT_TRUE(settle([&] { return finished(manual->rows().front()); }));
    EXPECT_EQ(manual->rows().front().state, State::succeeded);
    EXPECT_EQ(readBytes(file), robots);

    // The same name again: queued, then refused in its row; the first file stays as it was.
    const QString again = dragOut(QUrl::fromLocalFile(file).toEncoded());
    EXPECT_TRUE(again.contains(QStringLiteral("answer S\n"))) << again.toStdString();
    // The queue keeps one row per item: the new attempt takes the finished one's place.
    ASSERT_TRUE(settle([&] {
        return !manual->rows().empty() && manual->rows().back().state == State::failed && idle();
    }));
    EXPECT_TRUE(manual->rows().back().message.has_value());
    EXPECT_EQ(readBytes(file), robots);
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("robots.txt")});
}

TEST_F(ManualDirectSaveLive, APlaceThatIsNotAFileOfThisComputerIsAnsweredEWritingNothing) {
    downloads.open();
    const QByteArray refused[] = {
        "http://example.org/robots.txt",
        "file://elsewhere.example.org" +
            QUrl::fromLocalFile(out.path()).toEncoded(QUrl::RemoveScheme).mid(2) + "/robots.txt",
        QUrl::fromLocalFile(out.path()).toEncoded() + "/../robots.txt",
    };
    for (const QByteArray& uri : refused) {
        // The banner of the last refusal goes first: the row moves up once it has.
        ManualDeploymentModelTestAccess(*manual).setErrorMessage(std::nullopt);
        settleScreen();
        const QString printed = dragOut(uri);
        EXPECT_TRUE(printed.contains(QStringLiteral("answer E\n")))
            << uri.toStdString() << ": " << printed.toStdString();
        EXPECT_TRUE(manual->errorMessage().has_value()) << uri.toStdString();
    }
    EXPECT_TRUE(manual->rows().empty());
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

TEST_F(ManualDirectSaveLive, AProfileChangedAfterTheDragBeganDeliversNothing) {
    downloads.open();
    // The profile changes while the row is on its way to the file manager.
    QObject::connect(table(Side::remote), &ManualFileTable::dragStarted, window.get(), [this] {
        SyncProfile moved = app->profile();
        moved.remoteRoot = QStringLiteral("/elsewhere");
        AppModelTestAccess(*app).setProfile(moved);
    });
    const QString file = out.path() + QStringLiteral("/robots.txt");
    const QString printed = dragOut(QUrl::fromLocalFile(file).toEncoded());
    EXPECT_TRUE(printed.contains(QStringLiteral("answer E\n"))) << printed.toStdString();
    EXPECT_TRUE(manual->errorMessage().has_value());
    EXPECT_TRUE(manual->rows().empty());
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

} // namespace
} // namespace vistrel::testing
