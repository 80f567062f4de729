#pragma once

#include "app/AppModelFixture.h"
#include "app/FakeFileDialogs.h"
#include "app/GatedListing.h"
#include "app/RulesTestFixture.h"
#include "app/viewmodels/ExclusionsViewModel.h"
#include "app/viewmodels/RuleTemplatesViewModel.h"
#include "app/viewmodels/RulesViewModel.h"
#include "app/viewmodels/SessionProtectionsViewModel.h"
#include "core/TaskHandle.h"
#include "support/ScreenPictures.h"
#include "support/WaitFor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DesignPalette.h"
#include "ui/design/MotionPreference.h"
#include "ui/rules/ExclusionsView.h"
#include "ui/rules/RowList.h"
#include "ui/rules/RulePageParts.h"
#include "ui/rules/RuleTemplatesMenu.h"
#include "ui/rules/RulesView.h"
#include "ui/rules/SessionProtectionsView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <memory>

namespace vistrel::testing {

// One of the rule pages alone in a window, on the real model over fake services: a saved,
// selected server profile whose connection is trusted, automatic saving off, a destination
// that only lists folders (held when the test says so) and file dialogs the test answers.
class RulePagesFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { preparePictures(); }

    void SetUp() override {
        applyAppearance(*qApp, AppAppearance::light, false);
        // Switches and hovers show their end state at once.
        setApplicationReducesMotion(true);
        services.services.transportFactory = gatedListingFactory(served);
        services.services.openFilePicker = filePicker;
        services.services.folderChooser = folderChooser;
        services.services.saveFilePicker = savePicker;
    }
    void TearDown() override {
        closeWindow();
        model.reset();
        setApplicationReducesMotion(false);
        applyAppearance(*qApp, AppAppearance::light, false);
    }

    // Builds the model editing `edited` (after any change of the services).
    void makeModel(SyncProfile edited = completeProfile(QStringLiteral("Site"))) {
        closeWindow();
        profile = std::move(edited);
        model = services.makeModel();
        AppModelTestAccess access(*model);
        access.setAutomaticSavingEnabled(false);
        openTrustedProfile(*model, profile);
        access.setPasswordInput(QStringLiteral("secret"));
    }
    AppModelTestAccess access() { return AppModelTestAccess(*model); }

    // The page's rule templates menu and change banner, placed as the profile editor does.
    template <class Page>
    RuleTemplatesMenu* placeTemplates(Page* page, ProfilePage which) {
        auto* made = new RuleTemplatesViewModel(*model);
        templatesViewModel.reset(made);
        placeRuleTemplates(*made, which, page->bannerSlot(), page->templatesSlot());
        settle();
        return page->template findChild<RuleTemplatesMenu*>();
    }
    RuleTemplatesViewModel& templates() {
        return *static_cast<RuleTemplatesViewModel*>(templatesViewModel.get());
    }

    RulesView* openRules(QSize size = QSize(860, 1400)) {
        auto* made = new RulesViewModel(*model);
        viewModel.reset(made);
        return show(new RulesView(*made), size);
    }
    ExclusionsView* openExclusions(QSize size = QSize(860, 1200)) {
        auto* made = new ExclusionsViewModel(*model);
        viewModel.reset(made);
        return show(new ExclusionsView(*made), size);
    }
    SessionProtectionsView* openSession(QSize size = QSize(860, 1100)) {
        auto* made = new SessionProtectionsViewModel(*model);
        viewModel.reset(made);
        return show(new SessionProtectionsView(*made), size);
    }

    // Lets the view models project what changed, the layouts follow and closed sheets go.
    static void settle() {
        for (int turn = 0; turn < 4; ++turn) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    static void click(QAbstractButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        settle();
    }
    // A press on one part of a list's row, as the pointer gives it.
    static void clickPart(RowList* list, int row, RowDelegate::Part part) {
        ASSERT_NE(list, nullptr);
        const QModelIndex index = list->model()->index(row, 0);
        auto* delegate = static_cast<RowDelegate*>(list->itemDelegate());
        for (const auto& [which, rect] : delegate->parts(list->visualRect(index), index)) {
            if (which != part)
                continue;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
            settle();
            return;
        }
        ADD_FAILURE() << "row " << row << " has no such part";
    }
    // A key on the list's current row.
    static void keyOnRow(RowList* list, int row, Qt::Key key,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        list->setFocus();
        list->setCurrentIndex(list->model()->index(row, 0));
        QTest::keyClick(list, key, modifiers);
        settle();
    }

    ModelServices services;
    std::shared_ptr<GatedListing> served = std::make_shared<GatedListing>();
    std::shared_ptr<FakeOpenFilePicker> filePicker = std::make_shared<FakeOpenFilePicker>();
    std::shared_ptr<FakeFolderChooser> folderChooser = std::make_shared<FakeFolderChooser>();
    std::shared_ptr<FakeSaveFilePicker> savePicker = std::make_shared<FakeSaveFilePicker>();
    SyncProfile profile{QUuid(), QString()};
    std::unique_ptr<AppModel> model;
    std::unique_ptr<QObject> viewModel;
    std::unique_ptr<QObject> templatesViewModel;
    std::unique_ptr<QWidget> window;

private:
    template <class Page>
    Page* show(Page* page, QSize size) {
        window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("rulePagesWindow"));
        setEnvironmentLanguage(window.get(), AppLanguage::french);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        page->setParent(window.get());
        layout->addWidget(page);
        window->resize(size);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        settle();
        return page;
    }
    void closeWindow() {
        // The page goes before its view model, which it reads to the end.
        window.reset();
        settle();
        viewModel.reset();
        templatesViewModel.reset();
    }
};

} // namespace vistrel::testing
