/*
 * Gives dialogs a common frame: a subclass makes its column, buttons and rows, and the sheet then
 * fits its own height and rewords itself. Layout requests lead to `fitHeight`, language changes
 * run the functions kept by `reword`, and each way of cancelling goes through `reject`.
 */
#include "ui/design/Sheet.h"

#include "ui/design/DesignEnvironment.h"
#include "ui/design/HoverNativeButtonStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

Sheet::Sheet(const QString& name, int width, QWidget* parent)
    : QDialog(parent)
    , m_width(width) {
    setObjectName(name);
    setWindowModality(Qt::WindowModal);
    // The sheet deletes itself once closed, so a pointer kept to it must not outlive the closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vistrel"));
    setFixedWidth(width);
}

void Sheet::reject() {
    // Closes first, so the dialog's own signals go out before `cancelled` runs. The deletion on
    // close is deferred, so the object still exists for that call.
    QDialog::reject();
    cancelled();
}

AppFont Sheet::titleFont() {
    return AppFont::title2().weighted(QFont::Bold);
}

QVBoxLayout* Sheet::makeColumn(int margin, int spacing) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(spacing);
    return column;
}

QPushButton* Sheet::makeButton(const QString& name, SheetButton kind, const QString& key) {
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    // A focused button would otherwise take Return as the default's stand-in.
    button->setAutoDefault(false);
    switch (kind) {
    case SheetButton::plain:
        break;
    case SheetButton::cancel:
        // `reject` is virtual, so the click reaches the override above and `cancelled` runs as for
        // Escape.
        connect(button, &QAbstractButton::clicked, this, &QDialog::reject);
        break;
    case SheetButton::confirm:
        setNativeButtonVariant(button, NativeButtonVariant::prominent);
        // Being the default is separate from being auto-default: the dialog presses this button on
        // Return though auto-default is off.
        button->setDefault(true);
        break;
    case SheetButton::prominent:
        setNativeButtonVariant(button, NativeButtonVariant::prominent);
        break;
    case SheetButton::destructive:
        setNativeButtonVariant(button, NativeButtonVariant::prominent);
        setProminentFill(button, DesignColor::destructiveFill);
        break;
    }
    if (!key.isEmpty())
        reword([this, button, key] { button->setText(environmentText(this, key)); });
    return button;
}

// Runs `words` at once and keeps it as long as the sheet lives. Whatever it captures must live as
// long: a button deleted earlier would leave a dangling pointer for the next language change.
void Sheet::reword(std::function<void()> words) {
    words();
    m_words.push_back(std::move(words));
}

QHBoxLayout* Sheet::makeButtonRow(std::initializer_list<QPushButton*> buttons,
                                  SheetButtonsAlignment alignment, int spacing) {
    // The row has no parent yet; the caller adds it to the sheet's column, which takes it over.
    auto* row = new QHBoxLayout;
    if (spacing >= 0)
        row->setSpacing(spacing);
    if (alignment == SheetButtonsAlignment::trailing)
        row->addStretch(1);
    bool first = true;
    for (QPushButton* button : buttons) {
        row->addWidget(button);
        // With three buttons the stretch falls after the first, leaving the other two at the far
        // end; a single button stays at the leading end.
        if (first && alignment == SheetButtonsAlignment::apart)
            row->addStretch(1);
        first = false;
    }
    return row;
}

void Sheet::fitHeight() {
    QLayout* column = layout();
    if (column == nullptr)
        return;
    // Wrapped texts make the height depend on the width, so the column is asked at the sheet's
    // fixed width; the plain hint serves only when nothing in it wraps.
    const int height = column->hasHeightForWidth() ? column->totalHeightForWidth(m_width)
                                                   : column->totalSizeHint().height();
    // Setting the size only when it differs spares a needless resize at each layout request.
    if (size() != QSize(m_width, height))
        setFixedSize(m_width, height);
}

bool Sheet::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // Arrives when a part changes its hint or is shown or hidden, which is when the height may no
    // longer fit.
    if (event->type() == QEvent::LayoutRequest)
        fitHeight();
    return handled;
}

void Sheet::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        for (const auto& words : m_words)
            words();
    }
    QDialog::changeEvent(event);
}

void Sheet::keyPressEvent(QKeyEvent* event) {
    // QDialog would press its default button on these keys. Accepting the event ends it here, so
    // it does not travel on to a parent either. Key_Enter is the one on the keypad.
    if (m_returnPressesNothing &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vistrel
