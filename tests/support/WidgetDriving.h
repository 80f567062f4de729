#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel::testing {

// Picks entry `index` of a pop-up menu as a person does: the list opened, the row clicked.
inline void pick(QComboBox* menu, int index) {
    menu->showPopup();
    QAbstractItemView* list = menu->view();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(index, 0)).center());
}

// The same, for the entry that reads `entry`.
inline void pick(QComboBox* menu, const QString& entry) {
    const int index = menu->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    pick(menu, index);
}

// The button of an alert that reads `text`, or none.
inline QPushButton* buttonReading(QMessageBox* box, const QString& text) {
    for (QAbstractButton* button : box->buttons())
        if (button->text() == text)
            return static_cast<QPushButton*>(button);
    return nullptr;
}

} // namespace vistrel::testing
