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
    EXPECT_EQ(committed.count(), 1);
    EXPECT_EQ(cancelled.count(), 0);
}

TEST_F(PathFieldTest, APressInsideKeepsEditingAndAPressOnASiblingCommitsAndReachesIt) {
    QSignalSpy committed(field, &EditableDeploymentPathField::committed);
    QSignalSpy clicked(sibling, &QPushButton::clicked);
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, field->height() / 2));
    QTest::mouseClick(field, Qt::RightButton, {}, QPoint(5, field->height() / 2));
    EXPECT_EQ(committed.count(), 0);
    EXPECT_FALSE(field->isFinished());
    QTest::keyClicks(field, QStringLiteral("/x"));
    QTest::mouseClick(sibling, Qt::LeftButton);
    EXPECT_EQ(committed.count(), 1);
    EXPECT_EQ(clicked.count(), 1) << "the press that ends the edit still does its work";
    EXPECT_EQ(bound, field->text());
}

TEST_F(PathFieldTest, APressInAnotherWindowOrTheWindowGoingCommits) {
    QWidget other;
    auto* target = new QPushButton(QStringLiteral("Ailleurs"), &other);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QSignalSpy committed(field, &EditableDeploymentPathField::committed);
    QTest::mouseClick(target, Qt::RightButton);
    EXPECT_EQ(committed.count(), 1);

    // A fresh field: the window stops being the active one.
    auto* second = new EditableDeploymentPathField(QStringLiteral("/srv"), &window);
    window.layout()->addWidget(second);
    second->show();
    QSignalSpy secondCommitted(second, &EditableDeploymentPathField::committed);
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(secondCommitted.count(), 1);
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
