#pragma once

#include "app/AppModelFixture.h"
#include "app/FakeFileDialogs.h"
#include "app/FakeFileSharing.h"
#include "app/viewmodels/BadgesViewModel.h"
#include "support/EventLoopTurn.h"
#include "support/ScreenPictures.h"
#include "support/SheetOpening.h"
#include "ui/badges/BadgesSheet.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DesignPalette.h"
#include "ui/design/MotionPreference.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace vistrel::testing {

inline constexpr Date badgeDay{790000000};

// The badges sheet over a window of its own, on the real model with badges loaded, in French
// and the light look, motion allowed; its save dialog a fake that answers at once, its sharing
// a fake that records, shared cards written under a runtime folder of the test's.
class BadgesSheetFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { preparePictures(); }

    void SetUp() override {
        applyAppearance(*qApp, AppAppearance::light, false);
        setApplicationReducesMotion(false);
        fakes.services.saveFilePicker = picker;
        fakes.services.fileSharing = fileSharing ? fileSharing : sharing;
        model = fakes.makeModel();
        AppModelTestAccess(*model).setBadgesLoaded(true);
        host.resize(800, 600);
        setEnvironmentLanguage(&host, AppLanguage::french);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    void TearDown() override {
        delete sheet.data();
        setApplicationReducesMotion(false);
        applyAppearance(*qApp, AppAppearance::light, false);
    }

    void earn(std::initializer_list<Badge> badges, std::initializer_list<Badge> unseen = {}) {
        BadgeProgress progress = model->badges().badgeProgress();
        for (const Badge badge : badges)
            progress.unlocked.insert(rawValue(badge), badgeDay);
        AppModelTestAccess(*model).setBadgeProgress(std::move(progress));
        AppModelTestAccess(*model).setUnseenBadges(QSet<Badge>(unseen.begin(), unseen.end()));
    }

    // Opens the sheet as the shell does: the model shows the badges, the sheet over the window.
    void open(std::optional<Badge> card = std::nullopt) {
        model->badges().openBadge(card);
        sheet = openSheetOver<BadgesSheet>(host, model->badges(), viewModel);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
        settle();
    }

    static void settle() { processEventsAndDeletions(); }

    std::shared_ptr<FakeSaveFilePicker> picker = std::make_shared<FakeSaveFilePicker>();
    std::shared_ptr<FakeFileSharing> sharing = std::make_shared<FakeFileSharing>();
    // The desktop's sharing instead of the fake, when a test sets it before SetUp.
    std::shared_ptr<FileSharing> fileSharing;
    ScopedRuntimeFolder runtime;
    ModelServices fakes;
    std::unique_ptr<AppModel> model;
    QWidget host;
    BadgesViewModel* viewModel = nullptr;
    QPointer<BadgesSheet> sheet;
};

} // namespace vistrel::testing
