// The in-place path editor as the folders page will show it: being edited with its text
// selected, and a long path at rest, cut in the middle, in each look and language.
#include "support/ScreenPictures.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/EditableDeploymentPathField.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// A form's label in its window's language, as the folders page words its own.
class PathFieldFormLabel final : public QLabel {
public:
    explicit PathFieldFormLabel(const char* key)
        : m_key(QString::fromUtf8(key)) {
        setText(environmentText(this, m_key));
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LocaleChange)
            setText(environmentText(this, m_key));
        QLabel::changeEvent(event);
    }

private:
    QString m_key;
};

TEST(PathFieldPicturesTest, EditingAndAtRest) {
    testing::preparePictures();
    QWidget window;
    auto* form = new QFormLayout(&window);
    auto* editing = new EditableDeploymentPathField(QStringLiteral("/home/ada/Sites/atelier"));
    auto* resting = new EditableDeploymentPathField(
        QStringLiteral("/home/ada/Sites/un-projet-au-nom-long/public/assets/images/2024/galerie/"
                       "originaux"));
    // The one shown first gives the focus up to the other as it takes it: its edit is over.
    form->addRow(new PathFieldFormLabel("Dossier distant"), resting);
    form->addRow(new PathFieldFormLabel("Dossier local source"), editing);
    window.resize(560, 120);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return editing->hasFocus() && resting->isFinished(); }, 5000));
    EXPECT_EQ(editing->selectedText(), editing->text());
    EXPECT_FALSE(editing->isFinished());
    testing::pictureStandardVariants(window, QStringLiteral("editing"));
    testing::pictureStandardVariants(window, QStringLiteral("editing"), AppTextSize::large);
}

} // namespace
} // namespace vistrel
