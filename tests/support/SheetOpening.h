#pragma once

#include <QWidget>

namespace vistrel::testing {

// Opens `Sheet` over `host` as the shell's prompts do: a view model of its own over `model`
// (handed back in `viewModel`), owned by the sheet, the sheet window-modal through open().
template <class Sheet, class ViewModel, class Model>
Sheet* openSheetOver(QWidget& host, Model& model, ViewModel*& viewModel) {
    viewModel = new ViewModel(model);
    auto* sheet = new Sheet(*viewModel, &host);
    viewModel->setParent(sheet);
    sheet->open();
    return sheet;
}

} // namespace vistrel::testing
