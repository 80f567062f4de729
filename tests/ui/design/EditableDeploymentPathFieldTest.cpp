// The in-place path editor: every keystroke reaches the bound text, the edit ends exactly once
// (committed by Return, a press elsewhere, the focus or the window going; cancelled by
// Escape), the press that ends it still reaches its target, and a removed field says nothing.
#include "ui/design/EditableDeploymentPathField.h"

#include "ui/design/DesignEnvironment.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <memory>

namespace vistrel {
namespace {

// The commits that follow the focus or the window leaving come a turn of the event loop later.
bool committedByNow(QSignalSpy& committed) {
    return !committed.isEmpty() || committed.wait(5000);
}

// A window with the field above a button, shown and active, the field focused as it asks.
class PathFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        field = new EditableDeploymentPathField(QStringLiteral("/var/www/site"), &window);
        sibling = new QPushButton(QStringLiteral("À côté"), &window);
        layout->addWidget(field);
        layout->addWidget(sibling);
        QObject::connect(field, &EditableDeploymentPathField::textWritten,
                         [this](const QString& text) { bound = text; });
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The focus and the selection come a turn of the event loop after the field shows.
        ASSERT_TRUE(QTest::qWaitFor([this] { return field->hasFocus(); }, 5000));
    }

    QWidget window;
    EditableDeploymentPathField* field = nullptr;
    QPushButton* sibling = nullptr;
    QString bound = QStringLiteral("/var/www/site");
};

TEST_F(PathFieldTest, OpensFocusedWithItsTextSelectedAndWritesEachKeystroke) {
    EXPECT_EQ(field->selectedText(), QStringLiteral("/var/www/site"));
    QSignalSpy written(field, &EditableDeploymentPathField::textWritten);
    QTest::keyClicks(field, QStringLiteral("/srv"));
    ASSERT_EQ(written.count(), 4);
    EXPECT_EQ(written[0][0].toString(), QStringLiteral("/"));
    EXPECT_EQ(bound, QStringLiteral("/srv"));

    // The bound text changed elsewhere replaces what the field shows.
    field->setBoundText(QStringLiteral("/home/ada/www"));
    EXPECT_EQ(field->text(), QStringLiteral("/home/ada/www"));
}

TEST_F(PathFieldTest, EscapeCancelsOnceAndLeavesTheTypedText) {
    QSignalSpy committed(field, &EditableDeploymentPathField::committed);
    QSignalSpy cancelled(field, &EditableDeploymentPathField::cancelled);
    QTest::keyClicks(field, QStringLiteral("/tmp"));
    QTest::keyClick(field, Qt::Key_Escape);
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(bound, QStringLiteral("/tmp"));
    // Later triggers reach nobody: the focus going, a press elsewhere, typing.
    sibling->setFocus();
    QTest::mouseClick(sibling, Qt::LeftButton);
    QTest::keyClicks(field, QStringLiteral("x"));
    QCoreApplication::processEvents();
    EXPECT_EQ(committed.count(), 0);
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(bound, QStringLiteral("/tmp"));
}

TEST_F(PathFieldTest, ReturnCommitsOnceAndTheFocusLeavingLaterDoesNothing) {
    QSignalSpy committed(field, &EditableDeploymentPathField::committed);
    QSignalSpy cancelled(field, &EditableDeploymentPathField::cancelled);
    QTest::keyClicks(field, QStringLiteral("/srv/site"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(committed.count(), 1);
    EXPECT_EQ(bound, QStringLiteral("/srv/site"));
    sibling->setFocus();
    QTest::keyClick(field, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(committed.count(), 1);
    EXPECT_EQ(cancelled.count(), 0);
}

TEST_F(PathFieldTest, LeavingWithTabCommitsTheTextEvenUntouched) {
    QSignalSpy committed(field, &EditableDeploymentPathField::committed);
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_TRUE(sibling->hasFocus());
    ASSERT_TRUE(committedByNow(committed));
    EXPECT_EQ(committed.count(), 1);
    EXPECT_EQ(bound, QStringLiteral("/var/www/site"));
}

TEST_F(PathFieldTest, APressInsideKeepsEditingAndAPressOnASiblingCommitsAndReachesIt) {
    QSignalSpy committed(field, &EditableDeploymentPathField::committed);
    QSignalSpy clicked(sibling, &QPushButton::clicked);
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, field->height() / 2));
    EXPECT_EQ(committed.count(), 0);
    EXPECT_FALSE(field->isFinished());
    QTest::keyClicks(field, QStringLiteral("/x"));
    QTest::mouseClick(sibling, Qt::LeftButton);
    EXPECT_EQ(committed.count(), 1);
    EXPECT_EQ(clicked.count(), 1) << "the press that ends the edit still does its work";
    EXPECT_EQ(bound, field->text());
}

TEST_F(PathFieldTest, APressInAnotherWindowOrTheWindowGoingCommits) {
    QSignalSpy firstCommitted(field, &EditableDeploymentPathField::committed);
    QWidget other;
    auto* target = new QPushButton(QStringLiteral("Ailleurs"), &other);
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // The field's window is no longer the active one.
    ASSERT_TRUE(committedByNow(firstCommitted));

    // A new edit in the window made active again: a right press in the other window ends it.
    const auto newEdit = [this] {
        auto* next = new EditableDeploymentPathField(QStringLiteral("/srv"), &window);
        window.layout()->addWidget(next);
        next->show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_TRUE(QTest::qWaitFor([next] { return next->hasFocus(); }, 5000));
        return next;
    };
    EditableDeploymentPathField* second = newEdit();
    QSignalSpy secondCommitted(second, &EditableDeploymentPathField::committed);
    QTest::mouseClick(target, Qt::RightButton);
    EXPECT_EQ(secondCommitted.count(), 1);

    EditableDeploymentPathField* third = newEdit();
    QSignalSpy thirdCommitted(third, &EditableDeploymentPathField::committed);
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_TRUE(committedByNow(thirdCommitted));
    EXPECT_EQ(firstCommitted.count() + secondCommitted.count() + thirdCommitted.count(), 3);
}

TEST_F(PathFieldTest, ARemovedFieldCallsNothing) {
    int calls = 0;
    QObject::connect(field, &EditableDeploymentPathField::committed, [&] { ++calls; });
    QObject::connect(field, &EditableDeploymentPathField::cancelled, [&] { ++calls; });
    QObject::connect(field, &EditableDeploymentPathField::textWritten, [&] { ++calls; });
    // Removed while it holds the focus: the focus leaving it is no end of an edit.
    delete field;
    field = nullptr;
    QTest::mouseClick(sibling, Qt::LeftButton);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);

    // Gone with its window while editing: the window's going is no end of an edit either.
    auto gone = std::make_unique<QWidget>();
    auto* editing = new EditableDeploymentPathField(QStringLiteral("/srv"), gone.get());
    QObject::connect(editing, &EditableDeploymentPathField::committed, [&] { ++calls; });
    gone->show();
    QApplication::setActiveWindow(gone.get());
    ASSERT_TRUE(QTest::qWaitFor([editing] { return editing->hasFocus(); }, 5000));
    gone.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
}

TEST(PathFieldSizeTest, TheFontScalesWithTheTextSize) {
    QWidget root;
    auto* field = new EditableDeploymentPathField(QStringLiteral("/a"), &root);
    setEnvironmentTextSize(&root, AppTextSize::small);
    const double small = field->font().pointSizeF();
    setEnvironmentTextSize(&root, AppTextSize::large);
    EXPECT_NEAR(field->font().pointSizeF() / small, 1.3, 0.01);
}

} // namespace
} // namespace vistrel
