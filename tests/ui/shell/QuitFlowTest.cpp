#include "ui/shell/QuitFlow.h"

#include "app/AppModelFixture.h"
#include "app/viewmodels/ShellViewModel.h"
#include "ui/shell/QuitPrompts.h"

#include <QTest>
#include <qcoro/qcorosignal.h>

#include <functional>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

struct ScriptedPrompts final : QuitPrompts {
    bool stopAnswer = true;
    bool discardUnsentAnswer = true;
    SaveAnswer saveAnswer = SaveAnswer::save;
    std::function<void()> whileAsking;
    int asked = 0;

    bool confirmStop(AppLanguage) override { return ask(stopAnswer); }
    bool confirmDiscardUnsent(int, AppLanguage) override { return ask(discardUnsentAnswer); }
    SaveAnswer confirmSave(AppLanguage) override { return ask(saveAnswer); }

    template <class T>
    T ask(T answer) {
        ++asked;
        if (whileAsking)
            whileAsking();
        return answer;
    }
};

// Opens when the test says so; the manual deployment's end of editing waits on it.
class Gate final : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void opened();
};

class QuitFlowTest : public ::testing::Test {
protected:
    testing::ModelServices services;
    std::unique_ptr<AppModel> model = services.makeModel();
    ScriptedPrompts prompts;
    ShellViewModel shell{*model};
    QuitFlow flow{shell, prompts};
    int quits = 0;
    int shown = 0;

    QuitFlowTest() {
        flow.setQuitApplication([this] { ++quits; });
        flow.setShowMainWindow([this] { ++shown; });
    }

    bool settled() {
        return QTest::qWaitFor([&] {
            return flow.state() == QuitFlow::State::running ||
                   flow.state() == QuitFlow::State::quitting;
        });
    }
};

TEST_F(QuitFlowTest, AsksOnlyWhatIsAtStakeAndQuitsOnlyWhenNothingIsLost) {
    using Answer = QuitPrompts::SaveAnswer;
    struct Case {
        const char* name;
        bool busy;
        bool unsaved;
        bool saveRunning;
        bool loadFailed;
        bool stopAnswer;
        Answer saveAnswer;
        int asked;
        bool quits;
    };
    const Case cases[] = {
        {"idle, nothing unsaved", false, false, false, false, true, Answer::save, 0, true},
        {"busy, stop refused", true, false, false, false, false, Answer::save, 1, false},
        {"busy, stop accepted", true, false, false, false, true, Answer::save, 1, true},
        {"unsaved, cancelled", false, true, false, false, true, Answer::cancel, 1, false},
        {"unsaved, left unsaved", false, true, false, false, true, Answer::discard, 1, true},
        {"unsaved, saved", false, true, false, false, true, Answer::save, 1, true},
        // The save cannot run: the application stays open with the changes.
        {"unsaved, save impossible", false, true, false, true, true, Answer::save, 1, false},
        // An automatic save under way is awaited, not asked about.
        {"unsaved, save running", false, true, true, false, true, Answer::cancel, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ModelServices caseServices;
        const auto caseModel = caseServices.makeModel();
        ScriptedPrompts casePrompts;
        casePrompts.stopAnswer = c.stopAnswer;
        casePrompts.saveAnswer = c.saveAnswer;
        ShellViewModel caseShell(*caseModel);
        QuitFlow caseFlow(caseShell, casePrompts);
        int caseQuits = 0;
        int caseShown = 0;
        caseFlow.setQuitApplication([&] { ++caseQuits; });
        caseFlow.setShowMainWindow([&] { ++caseShown; });
        if (c.busy)
            AppModelTestAccess(*caseModel).setPhase(AppPhase::Kind::transferring);
        AppModelTestAccess(*caseModel).setConfigurationNeedsSaving(c.unsaved);
        AppModelTestAccess(*caseModel).setConfigurationLoadFailed(c.loadFailed);
        if (c.saveRunning) {
            caseModel->configurationDidChange();
            ASSERT_TRUE(caseModel->isSavingChanges());
            ASSERT_TRUE(caseModel->hasUnsavedChanges());
        }

        caseFlow.requestQuit();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return caseFlow.state() == QuitFlow::State::running ||
                   caseFlow.state() == QuitFlow::State::quitting;
        }));
        EXPECT_EQ(casePrompts.asked, c.asked);
        EXPECT_EQ(caseQuits, c.quits ? 1 : 0);
        EXPECT_EQ(caseShown, c.quits ? 0 : 1);
        EXPECT_EQ(caseModel->isTerminating(), c.quits);
        if (c.busy) {
            EXPECT_EQ(caseModel->phase().kind(),
                      c.stopAnswer ? AppPhase::Kind::stopping : AppPhase::Kind::transferring);
        }
    }
}

TEST_F(QuitFlowTest, TurnsAwayRequestsWhileAskingAndWhileWaiting) {
    AppModelTestAccess(*model).setConfigurationNeedsSaving(true);
    prompts.saveAnswer = QuitPrompts::SaveAnswer::discard;
    prompts.whileAsking = [this] { flow.requestQuit(); };
    Gate gate;
    int ends = 0;
    flow.setEndEditingSessions([&](RemoteEditingQuitDigests) -> QCoro::Task<void> {
        ++ends;
        co_await qCoro(&gate, &Gate::opened);
    });
    flow.requestQuit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ends == 1; }));
    flow.requestQuit();
    Q_EMIT gate.opened();
    ASSERT_TRUE(settled());
    EXPECT_EQ(prompts.asked, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(quits, 1);
}

// Work started while the editing copies end would be cut off by the quit unconfirmed.
TEST_F(QuitFlowTest, NothingStartsWhileTheEditingCopiesEnd) {
    QTemporaryDir source;
    QTemporaryDir target;
    testing::openTrustedProfile(*model, testing::localTargetProfile(source.path(), target.path()));
    ASSERT_TRUE(model->canAnalyze());
    Gate gate;
    bool ending = false;
    flow.setEndEditingSessions([&](RemoteEditingQuitDigests) -> QCoro::Task<void> {
        ending = true;
        co_await qCoro(&gate, &Gate::opened);
    });
    flow.requestQuit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ending; }));
    // The global shortcut and the menu item both come down to this call.
    model->analyzeOrTransfer();
    model->startAnalysis(true);
    EXPECT_EQ(model->phase().kind(), AppPhase::Kind::ready);
    EXPECT_TRUE(model->isTerminating());
    EXPECT_EQ(quits, 0);
    Q_EMIT gate.opened();
    ASSERT_TRUE(settled());
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(model->phase().kind(), AppPhase::Kind::ready);
}

} // namespace
} // namespace vistrel

#include "QuitFlowTest.moc"
