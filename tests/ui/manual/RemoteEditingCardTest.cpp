// The remote editing card on the real model and editing service over the fake server: a
// session sent, compared after a conflict and replaced through the card's own buttons, and the
// confirmations that hold an id rather than a session.
#include "ui/manual/RemoteEditingCard.h"

#include "app/ManualDeploymentEditingFixture.h"
#include "app/viewmodels/RemoteEditingViewModel.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "ui/design/DesignEnvironment.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace vistrel::testing {
namespace {

// Shows the card in a window of its own and follows an edited file through it, from a save in the
// local copy to a send, a conflict, a comparison and a replacement. The server and its files are
// opened first, then the card is built on the same app, so what happens in the model reaches the
// card through its view model. The helpers work on the fixture's current session and look its row
// up again each time, since the buttons on offer change with the session's state. Results are read
// from the session, the fake server and the local copy, not from the card alone.
class RemoteEditingCardTest : public ManualEditingTest {
protected:
    // Declared before the window so that it is destroyed after it: the card inside the window uses
    // a view model obtained from this factory.
    std::unique_ptr<ViewModelFactory> factory;
    std::unique_ptr<QWidget> window;
    // Not owned here; the layout makes it a child of the window, which deletes it.
    RemoteEditingCard* card = nullptr;

    // Takes the card down while the factory and the app of the base fixture still exist.
    ~RemoteEditingCardTest() override { window.reset(); }

    void showCard(int width = 900) {
        factory = std::make_unique<ViewModelFactory>(*app);
        window = std::make_unique<QWidget>();
        // Set before the card is created, so that its texts come out in French as the checks
        // expect.
        setEnvironmentLanguage(window.get(), AppLanguage::french);
        auto* layout = new QVBoxLayout(window.get());
        card = new RemoteEditingCard(*factory->remoteEditing(window.get()));
        layout->addWidget(card);
        // The stretch takes the spare height, leaving the card at the size it asks for.
        layout->addStretch(1);
        window->resize(width, 700);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        turn();
    }
    void turn() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // Lets the card catch up with the model before looking. Null means that the session has no row
    // or that its row does not offer this button, which the tests check as a result in itself.
    QPushButton* button(const char* name) {
        turn();
        QWidget* row = card->row(session().id);
        return row ? row->findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
    }
    // A click on a disabled button is silently ignored, so both checks come first: the failure
    // then names the button instead of showing up later as a wait that runs out.
    void press(const char* name) {
        QPushButton* pressed = button(name);
        ASSERT_TRUE(pressed) << name;
        ASSERT_TRUE(pressed->isEnabled()) << name;
        QTest::mouseClick(pressed, Qt::LeftButton);
    }
    // Writes to the local copy as an outside editor would, then polls so that the change is
    // noticed. It returns only once the session counts as modified, the state in which there is
    // something to send.
    void save(const QByteArray& content) {
        overwrite(session().localURL, content);
        poll(2);
        ASSERT_TRUE(settle([&] { return idle() && session().state == State::modified; }));
    }
};

TEST_F(RemoteEditingCardTest, ASessionIsSentComparedAndReplacedThroughTheCard) {
    openServer({{QStringLiteral("index.html"), "v1"}});
    showCard();
    EXPECT_FALSE(card->isVisibleTo(window.get())) << "no space without sessions";
    edit(QStringLiteral("index.html"));
    turn();
    ASSERT_TRUE(card->isVisibleTo(window.get()));
    EXPECT_FALSE(button("send")) << "an unchanged copy has nothing to send";
    ASSERT_TRUE(button("finish"));
    save("v2");
    press("send");
    ASSERT_TRUE(settle([&] { return idle() && session().state == State::sent; }));
    EXPECT_EQ(server().fileContent(QStringLiteral("index.html")), QByteArray("v2"));

    // The server's file changes behind the session, whose last sent content was "v2". Sending
    // "mine" must therefore end in a conflict instead of overwriting "theirs".
    server().addFile(QStringLiteral("index.html"), "theirs");
    save("mine");
    press("send");
    ASSERT_TRUE(settle([&] { return idle() && session().state == State::conflict; }));
    EXPECT_FALSE(button("sendMine")) << "only once compared";
    press("compare");
    // Both conditions are needed: the comparison has to be over and to have left a result on the
    // session.
    ASSERT_TRUE(settle([&] { return !manual->isComparing() && session().comparison; }));
    turn();
    QWidget* row = card->row(session().id);
    ASSERT_TRUE(row);
    // Both panes name their text widget "text", so the pane is found first and the text inside it.
    // A missing pane reads as empty and fails the comparison.
    const auto shown = [&](const char* pane) {
        QWidget* side = row->findChild<QWidget*>(QString::fromLatin1(pane));
        return side ? side->findChild<QPlainTextEdit*>(QStringLiteral("text"))->toPlainText()
                    : QString();
    };
    EXPECT_EQ(shown("local"), QStringLiteral("mine"));
    EXPECT_EQ(shown("remote"), QStringLiteral("theirs"));
    // This only raises a question; the server's version is replaced after the destructive button
    // is pressed.
    press("sendMine");
    turn();
    QMessageBox* confirmation = card->confirmation();
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->text(), text("Remplacer la version comparée ?"));
    QTest::mouseClick(confirmation->findChild<QPushButton*>(QStringLiteral("destructive")),
                      Qt::LeftButton);
    // The session was in conflict until now, so the sent state can only come from this answer.
    ASSERT_TRUE(settle([&] { return idle() && session().state == State::sent; }));
    EXPECT_EQ(server().fileContent(QStringLiteral("index.html")), QByteArray("mine"));
    EXPECT_EQ(fileBytes(session().localURL), QByteArray("mine"));
}

TEST_F(RemoteEditingCardTest, ASessionFinishedBeforeItsConfirmationIsAnsweredIsLeftAlone) {
    openServer({{QStringLiteral("a.txt"), "a"}, {QStringLiteral("b.txt"), "b"}});
    showCard();
    edit(QStringLiteral("a.txt"));
    edit(QStringLiteral("b.txt"));
    // The unsent change gives the final check its meaning: the server must still hold "a", not "a
    // changed".
    save("a changed");
    turn();
    // Two files with unsent changes: "Tout terminer" asks first.
    QPushButton* all = card->findChild<QPushButton*>(QStringLiteral("finishAll"));
    ASSERT_TRUE(all && all->isVisible() && all->isEnabled());
    QTest::mouseClick(all, Qt::LeftButton);
    turn();
    QMessageBox* confirmation = card->confirmation();
    ASSERT_TRUE(confirmation);
    // Both sessions end elsewhere meanwhile; the answer then finds nothing to do.
    for (const RemoteEditingSession& tracked : std::vector(manual->editingSessions()))
        manual->finishEditing(tracked.id);
    // The loop above walks a copy of the list, because finishing a session may take it out of the
    // model's own list. The confirmation is still open when the last one is gone.
    ASSERT_TRUE(settle([&] { return manual->editingSessions().empty(); }));
    // Answers a question whose sessions have all ended. Their ids no longer match anything, so
    // nothing is sent and no session comes back.
    QTest::mouseClick(confirmation->findChild<QPushButton*>(QStringLiteral("other")),
                      Qt::LeftButton);
    turn();
    EXPECT_TRUE(manual->editingSessions().empty());
    EXPECT_EQ(server().fileContent(QStringLiteral("a.txt")), QByteArray("a"));
    EXPECT_FALSE(card->isVisibleTo(window.get()));
}

} // namespace
} // namespace vistrel::testing
