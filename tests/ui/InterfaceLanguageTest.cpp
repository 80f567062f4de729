#include "ui/shell/InterfaceLanguage.h"

#include "app/AppModelFixture.h"
#include "app/viewmodels/ShellViewModel.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// A widget written as every widget with texts is: it words them in retranslate(), called
// from its constructor and on each QEvent::LanguageChange.
class ProbeWidget final : public QWidget {
public:
    ProbeWidget() { retranslate(); }
    int retranslations = 0;

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            retranslate();
        QWidget::changeEvent(event);
    }

private:
    void retranslate() { ++retranslations; }
};

// What the application delivers of a language change: the shell's view model takes the new
// language on the next turn, and the events posted to the top-level widgets are handled before
// control returns to the user.
void deliverLanguageChange() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

class InterfaceLanguageTest : public ::testing::Test {
protected:
    testing::ModelServices services;
    std::unique_ptr<AppModel> model = services.makeModel();
    ShellViewModel shell{*model};
};

TEST_F(InterfaceLanguageTest, StandardButtonsSpeakTheChosenLanguage) {
    const InterfaceLanguage language(shell);
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    const auto cancel = [&] { return buttons.button(QDialogButtonBox::Cancel)->text(); };
    // French is the language of a new installation, whatever the system's locale.
    EXPECT_EQ(cancel(), QStringLiteral("Annuler"));
    const std::pair<AppLanguage, const char*> cases[] = {
        {AppLanguage::spanish, "Cancelar"},
        // Qt has Brazilian Portuguese only; it is closer than English.
        {AppLanguage::portuguese, "Cancelar"},
        {AppLanguage::dutch, "Annuleren"},
        {AppLanguage::italian, "Annulla"},
        {AppLanguage::english, "Cancel"},
        {AppLanguage::french, "Annuler"},
    };
    for (const auto& [chosen, text] : cases) {
        AppModelTestAccess(*model).setAppLanguage(chosen);
        deliverLanguageChange();
        EXPECT_EQ(cancel(), QString::fromUtf8(text)) << qPrintable(rawValue(chosen));
    }
}

TEST_F(InterfaceLanguageTest, EveryWidgetRetranslatesOnceTheLanguageChanges) {
    const QTemporaryDir withoutQtTexts;
    for (const QString& folder :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath), withoutQtTexts.path()}) {
        AppModelTestAccess(*model).setAppLanguage(AppLanguage::french);
        const InterfaceLanguage language(shell, folder);
        ProbeWidget window;
        auto* child = new ProbeWidget;
        child->setParent(&window);
        deliverLanguageChange();
        const int before = child->retranslations;

        // Also where Qt has no text of its own for the language (here none at all).
        AppModelTestAccess(*model).setAppLanguage(AppLanguage::english);
        deliverLanguageChange();
        EXPECT_GT(child->retranslations, before) << qPrintable(folder);
        EXPECT_GT(window.retranslations, 1) << qPrintable(folder);

        // The model announces every assignment; the same language changes nothing.
        const int settled = child->retranslations;
        AppModelTestAccess(*model).setAppLanguage(AppLanguage::english);
        deliverLanguageChange();
        EXPECT_EQ(child->retranslations, settled) << qPrintable(folder);
    }
}

TEST(InterfaceLanguageFileTest, TakesTheLanguageElseAnotherRegionOfIt) {
    const QTemporaryDir folder;
    for (const char* name : {"qtbase_fr.qm", "qtbase_nl.qm", "qtbase_pt_BR.qm", "qtbase_de.qm"}) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const auto fileFor = [&](AppLanguage language) {
        const QString path = InterfaceLanguage::qtTranslationFile(language, folder.path());
        return path.isEmpty() ? QString() : QFileInfo(path).fileName();
    };
    EXPECT_EQ(fileFor(AppLanguage::french), QStringLiteral("qtbase_fr.qm"));
    EXPECT_EQ(fileFor(AppLanguage::dutch), QStringLiteral("qtbase_nl.qm"));
    EXPECT_EQ(fileFor(AppLanguage::portuguese), QStringLiteral("qtbase_pt_BR.qm"));
    EXPECT_EQ(fileFor(AppLanguage::spanish), QString());
}

} // namespace
} // namespace vistrel
