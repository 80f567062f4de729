#pragma once

#include "app/AppModelFixture.h"
#include "app/viewmodels/HistoryViewModel.h"
#include "support/ScreenPictures.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DesignPalette.h"
#include "ui/design/MotionPreference.h"
#include "ui/history/HistoryPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <memory>

namespace vistrel::testing {

// Records as a history holds them: newest first, each a minute older than the one before.
inline DeploymentRecord historyRecord(const QString& profile, int age = 0) {
    DeploymentRecord record;
    record.id = QUuid::createUuid();
    record.date =
        Date::fromIso8601(QStringLiteral("2026-03-15T14:30:45Z"))->addingSeconds(-60 * age);
    record.duration = 42;
    record.totalFiles = 3;
    record.successfulFiles = 3;
    record.transferredBytes = 1'234'567;
    record.status = QStringLiteral("Réussi");
    record.outcome = DeploymentRecord::Outcome::successful;
    record.profileName = profile;
    record.sourcePath = QStringLiteral("/home/ada/site");
    record.targetPath = QStringLiteral("/var/www/site");
    record.fileResults = std::vector<DeploymentRecord::FileResult>{};
    return record;
}

inline std::vector<DeploymentRecord> historyRecords(int count) {
    std::vector<DeploymentRecord> records;
    for (int i = 0; i < count; ++i)
        records.push_back(historyRecord(QStringLiteral("Site %1").arg(i + 1), i));
    return records;
}

inline std::vector<DeploymentRecord::FileResult> fileResults(int count) {
    std::vector<DeploymentRecord::FileResult> results;
    results.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        results.push_back({QStringLiteral("pages/page-%1.html").arg(i), ChangeAction::modify,
                           DeploymentRecord::FileResult::Status::successful, std::nullopt});
    return results;
}

// The history page alone in a window, on the real model over a temporary folder, in French
// and the light look, motion allowed.
class HistoryPageFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { preparePictures(); }

    void SetUp() override {
        applyAppearance(*qApp, AppAppearance::light, false);
        setApplicationReducesMotion(false);
    }
    void TearDown() override {
        window.reset();
        setApplicationReducesMotion(false);
        applyAppearance(*qApp, AppAppearance::light, false);
    }

    // Builds the model (after any change of its services), shows `records` and opens the page.
    void open(std::vector<DeploymentRecord> records, QSize size = QSize(900, 760)) {
        // A page opened before goes first: it reads the model through its view model.
        window.reset();
        history.reset();
        model = services.makeModel();
        AppModelTestAccess(*model).setHistory(std::move(records));
        history = std::make_unique<HistoryViewModel>(*model);
        window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("historyWindow"));
        setEnvironmentLanguage(window.get(), AppLanguage::french);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        page = new HistoryPage(*history, window.get());
        layout->addWidget(page);
        window->resize(size);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        settle();
    }

    // Lets the view model project what changed and the layouts follow.
    static void settle() {
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
        }
    }

    static void click(QAbstractButton* button) {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        settle();
    }

    ModelServices services;
    std::unique_ptr<AppModel> model;
    std::unique_ptr<HistoryViewModel> history;
    std::unique_ptr<QWidget> window;
    HistoryPage* page = nullptr;
};

} // namespace vistrel::testing
