// A text field bound two ways through a view model: the user's keystroke goes to the model,
// and the model's value comes back only when it differs from what the field holds, so the
// cursor stays where the user is typing.
#include "app/AppModelFixture.h"
#include "app/viewmodels/ProfileEditorViewModel.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(BoundFieldTest, TypingInTheMiddleKeepsTheCursorWhereTheUserTypes) {
    testing::ModelServices fakes;
    auto model = fakes.makeModel();
    AppModelTestAccess(*model).setProfileNameDraft(QStringLiteral("Boutique"));
    ProfileEditorViewModel viewModel(*model);
    QLineEdit field;
    int fieldWrites = 0;
    const auto follow = [&] {
        if (field.text() == viewModel.state().nameDraft)
            return;
        ++fieldWrites;
        field.setText(viewModel.state().nameDraft);
    };
    follow();
    QObject::connect(&viewModel, &ViewModel::changed, &field, follow);
    // Stands in for the rename command the profile page will call.
    QObject::connect(&field, &QLineEdit::textEdited, &field, [&](const QString& text) {
        AppModelTestAccess(*model).setProfileNameDraft(text);
    });
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    fieldWrites = 0;

    field.setCursorPosition(4);
    QTest::keyClicks(&field, QStringLiteral("-x"));
    QCoreApplication::processEvents();
    EXPECT_EQ(field.text(), QStringLiteral("Bout-xique"));
    EXPECT_EQ(model->profileNameDraft(), QStringLiteral("Bout-xique"));
    EXPECT_EQ(field.cursorPosition(), 6);
    EXPECT_EQ(fieldWrites, 0) << "the field's own text came back and was left alone";

    // A change made elsewhere reaches the field.
    AppModelTestAccess(*model).setProfileNameDraft(QStringLiteral("Blog"));
    QCoreApplication::processEvents();
    EXPECT_EQ(field.text(), QStringLiteral("Blog"));
    EXPECT_EQ(fieldWrites, 1);
}

} // namespace
} // namespace vistrel
