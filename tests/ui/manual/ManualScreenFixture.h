#pragma once

#include "StandInSheet.h"
#include "app/ManualDeploymentFixture.h"
#include "app/viewmodels/ManualDeploymentViewModel.h"
#include "app/viewmodels/ManualFileTableModel.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "support/ScreenPictures.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/manual/ManualDeploymentView.h"
#include "ui/manual/ManualFileTable.h"
#include "ui/manual/ManualPane.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace vistrel::testing {

// The manual screen alone in a window, as it stands beside the sidebar, on the real model with
// its manual deployment over a real source folder and either the in-memory server or a real
// local target folder. Requests open a stand-in sheet (StandInSheet.h) unless `ownSheets`.
class ManualScreenTest : public ManualDeploymentTest {
protected:
    static void SetUpTestSuite() { preparePictures(); }

    std::unique_ptr<ViewModelFactory> factory;
    std::unique_ptr<QWidget> window;
    ManualDeploymentView* view = nullptr;
    // The screen's own sheets rather than the stand-in.
    bool ownSheets = false;

    ~ManualScreenTest() override {
        // The view goes before the model it reads.
        window.reset();
    }

    // Opens `profile` and shows the screen in a window of `width` × `height`.
    void show(const SyncProfile& profile, int width = 1180, int height = 860) {
        open(profile);
        showScreen(width, height);
    }
    // Shows the screen on the model already open; with `settles`, once its listings are done
    // (an operation under way keeps them waiting).
    void showScreen(int width = 1180, int height = 860, bool settles = true) {
        factory = std::make_unique<ViewModelFactory>(*app);
        window = std::make_unique<QWidget>();
        setEnvironmentLanguage(window.get(), AppLanguage::french);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        view = new ManualDeploymentView(*factory, ownSheets ? nullptr : standInManualSheet);
        layout->addWidget(view);
        window->resize(width, height);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        if (settles)
            settleScreen();
    }
    // The listings the screen asked for when it appeared, and what they changed.
    void settleScreen() {
        drain();
        ASSERT_TRUE(settle([&] { return idle(); }));
        drain();
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
    }
    // `state` in the standard variants. The tables' titles and kinds speak the model's
    // language, as in the application, where the window's follows it: each variant sets both.
    void pictureScreen(const QString& state) {
        for (const PictureVariant& variant : picturedVariants()) {
            AppModelTestAccess(*app).setAppLanguage(
                variant.language.longText ? AppLanguage::french : variant.language.language);
            // The rows are sorted again for the language on a worker.
            drain();
            for (int turn = 0; turn < 5; ++turn)
                QCoreApplication::processEvents();
            pictureState(*window, state, variant);
        }
        AppModelTestAccess(*app).setAppLanguage(AppLanguage::french);
        applyVariant(*window, standardVariants().front());
    }
    ManualPane* pane(ManualPaneSide side) const { return view->pane(side); }
    ManualFileTable* table(ManualPaneSide side) const { return pane(side)->table(); }
    ManualFileTableModel& rows(ManualPaneSide side) const { return table(side)->tableModel(); }
    // The row of `path` in the pane's table, which must list it.
    int rowOf(ManualPaneSide side, const QString& path) const {
        const int row = rows(side).rowOf(path);
        EXPECT_GE(row, 1) << path.toStdString();
        return row;
    }
    void selectRows(ManualPaneSide side, const QStringList& paths) const {
        ManualFileTable* shown = table(side);
        shown->clearSelection();
        for (const QString& path : paths)
            shown->selectionModel()->select(shown->model()->index(rowOf(side, path), 0),
                                            QItemSelectionModel::Select |
                                                QItemSelectionModel::Rows);
    }
    void writeSource(const QString& relative, const QByteArray& bytes = "x") const {
        const QString path = source() + u'/' + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeBytes(path, bytes);
    }
};

} // namespace vistrel::testing
