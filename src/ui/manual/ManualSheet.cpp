/*
 * Gives the sheets built on it a shared column, language and text size that follow the view model,
 * and helpers for labels and the button row. The constructor applies the current state once, then
 * again at each change signal.
 */
#include "ui/manual/ManualSheet.h"

#include "app/viewmodels/ManualSheetsViewModel.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/WidgetLook.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

ManualSheet::ManualSheet(const QString& name, int width, int margin, int spacing,
                         ManualSheetsViewModel& viewModel, QWidget* parent)
    : Sheet(name, width, parent)
    , m_column(makeColumn(margin, spacing)) {
    // QDialog would press its default button: these sheets confirm nothing by Return.
    setReturnPressesNothing(true);
    const auto follow = [this, &viewModel] {
        // The signal also comes for other changes of state, so each setting is applied only when
        // it differs.
        if (environmentLanguage(this) != viewModel.state().language)
            setEnvironmentLanguage(this, viewModel.state().language);
        if (environmentTextSize(this) != viewModel.state().textSize)
            setEnvironmentTextSize(this, viewModel.state().textSize);
    };
    follow();
    connect(&viewModel, &ViewModel::changed, this, follow);
    m_column->setSizeConstraint(QLayout::SetNoConstraint);
}

QLabel* ManualSheet::keyLabel(const QString& name, const QString& key, const AppFont& font,
                              DesignColor colour, bool wraps) {
    QLabel* label = makePlainLabel(name, this, wraps);
    setAppFont(label, font);
    if (colour != DesignColor::primaryLabel)
        setTextColour(label, colour);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The label keeps the key rather than the translated text, so the text can be looked up again
    // in another language.
    reword([this, label, key] { label->setText(environmentText(this, key)); });
    return label;
}

// The caller makes the confirm button; the cancel button is made here and comes first.
QHBoxLayout* ManualSheet::choiceRow(QPushButton* confirm) {
    QPushButton* cancel =
        makeButton(QStringLiteral("cancel"), SheetButton::cancel, Fr::text("Annuler"));
    return makeButtonRow({cancel, confirm}, SheetButtonsAlignment::trailing, 8);
}

} // namespace vistrel
