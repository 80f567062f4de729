#pragma once

#include <QDialog>
#include <QString>

namespace vistrel::testing {

// What a manual screen test that drives none of the screen's sheets opens in their place: an
// empty window-modal dialog under the sheet's name, closed like any sheet, so a request shows
// as a sheet and its answer is the test's.
inline QDialog* standInManualSheet(const QString& name, QWidget* parent) {
    auto* sheet = new QDialog(parent);
    sheet->setObjectName(name);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setMinimumSize(420, 200);
    return sheet;
}

} // namespace vistrel::testing
