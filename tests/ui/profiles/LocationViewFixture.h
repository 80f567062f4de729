#pragma once

#include "app/FoldersFixture.h"
#include "app/viewmodels/DeploymentPathsViewModel.h"
#include "app/viewmodels/ProfileEditorViewModel.h"
#include "support/EventLoopTurn.h"
#include "support/ScreenPictures.h"
#include "ui/deployment/DeploymentPathColumn.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/EditableDeploymentPathField.h"
#include "ui/profiles/LocationView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel::testing {

// The folders page in a window of its own, over a model editing one saved profile whose
// folders are real ones; the desktop's folder dialog and the folder check wait for the test.
struct LocationViewFixture {
    Folders folders;
    AppModel& model;
    ProfileEditorViewModel viewModel;
    DeploymentPathsViewModel paths;
    QWidget window;
    LocationView* page = nullptr;

    explicit LocationViewFixture(RemoteProtocol protocol = RemoteProtocol::sftp)
        : folders((preparePictures(), protocol))
        , model(*folders.model)
        , viewModel(model)
        , paths(model) {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        page = new LocationView(viewModel, paths, &window);
        layout->addWidget(page);
        setEnvironmentLanguage(&window, AppLanguage::french);
        window.resize(900, 700);
        window.show();
        QApplication::setActiveWindow(&window);
        settle();
    }

    AppModelTestAccess access() { return AppModelTestAccess(model); }
    // Lets the view models project the model's changes, the page follow them and an editor
    // take the focus or go.
    void settle() { processEventsAndDeletions(); }
    // Gives the folder columns `width` points of content.
    void showContentWidth(int width, int height = 900) {
        window.resize(window.width() - page->contentWidth() + width, height);
        settle();
    }
    // Double-clicks a column's path, as a user starts typing it in place.
    void doubleClickPath(DeploymentPathColumn* column) {
        QWidget* area = column->pathArea();
        QTest::mouseDClick(area, Qt::LeftButton, {}, area->rect().center());
        settle();
    }
    // Awaits the folder command the page started last.
    void awaitFolderTask() {
        if (const auto task = page->folderTask())
            testing::waitFor(task->wait());
        settle();
    }
};

} // namespace vistrel::testing
