#pragma once

#include "app/ConnectionFixture.h"
#include "app/viewmodels/ProfileEditorViewModel.h"
#include "support/EventLoopTurn.h"
#include "support/ScreenPictures.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/profiles/ConnectionView.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel::testing {

// The connection page in a window of its own, over a model editing one saved SFTP profile.
struct ConnectionViewFixture {
    Connection connection;
    AppModel& model;
    ProfileEditorViewModel viewModel;
    QWidget window;
    ConnectionView* page = nullptr;

    explicit ConnectionViewFixture(const SyncProfile& profile = sftpProfile())
        : connection((preparePictures(), profile))
        , model(*connection.model)
        , viewModel(model) {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        page = new ConnectionView(viewModel, &window);
        layout->addWidget(page);
        setEnvironmentLanguage(&window, AppLanguage::french);
        window.resize(900, 1100);
        window.show();
        settle();
    }

    AppModelTestAccess access() { return AppModelTestAccess(model); }
    // Lets the view model project the model's changes and the page follow them.
    void settle() { processEventsAndDeletions(); }
};

// Chooses an entry of the protocol menu as a user does: opens it and clicks the entry.
inline void pickProtocol(QComboBox* menu, const QString& entry) {
    const int index = menu->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    menu->showPopup();
    QAbstractItemView* list = menu->view();
    const QRect row = list->visualRect(list->model()->index(index, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QCoreApplication::processEvents();
}

// The button of an alert that reads `text`.
inline QPushButton* alertButton(QMessageBox* alert, const QString& text) {
    for (QAbstractButton* button : alert->buttons())
        if (button->text() == text)
            return static_cast<QPushButton*>(button);
    return nullptr;
}

} // namespace vistrel::testing
