#include "ui/manual/ManualSheet.h"

#include "app/viewmodels/ManualSheetsViewModel.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/HoverNativeButtonStyle.h"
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
    : QDialog(parent)
    , m_width(width)
    , m_column(new QVBoxLayout(this)) {
    setObjectName(name);
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vistrel"));
    const auto follow = [this, &viewModel] {
        if (environmentLanguage(this) != viewModel.state().language)
            setEnvironmentLanguage(this, viewModel.state().language);
        if (environmentTextSize(this) != viewModel.state().textSize)
            setEnvironmentTextSize(this, viewModel.state().textSize);
    };
    follow();
    connect(&viewModel, &ViewModel::changed, this, follow);
    setFixedWidth(width);
    m_column->setContentsMargins(margin, margin, margin, margin);
    m_column->setSpacing(spacing);
    m_column->setSizeConstraint(QLayout::SetNoConstraint);
}

QLabel* ManualSheet::keyLabel(const QString& name, const QString& key, const AppFont& font,
                              DesignColor colour, bool wraps) {
    QLabel* label = makePlainLabel(name, this, wraps);
    setAppFont(label, font);
    if (colour != DesignColor::primaryLabel)
        setTextColour(label, colour);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    reword([this, label, key] { label->setText(environmentText(this, key)); });
    return label;
}

QPushButton* ManualSheet::keyButton(const QString& name, const QString& key, bool prominent) {
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    setNativeButtonVariant(button, prominent ? NativeButtonVariant::prominent
                                             : NativeButtonVariant::standard);
    reword([this, button, key] { button->setText(environmentText(this, key)); });
    return button;
}

QHBoxLayout* ManualSheet::choiceRow(QPushButton* confirm) {
    QPushButton* cancel = keyButton(QStringLiteral("cancel"), Fr::text("Annuler"));
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch(1);
    row->addWidget(cancel);
    row->addWidget(confirm);
    return row;
}

void ManualSheet::reword(std::function<void()> words) {
    words();
    m_words.push_back(std::move(words));
}

void ManualSheet::reject() {
    QDialog::reject();
    cancelled();
}

void ManualSheet::fitHeight() {
    const int height = m_column->hasHeightForWidth() ? m_column->totalHeightForWidth(m_width)
                                                     : m_column->totalSizeHint().height();
    if (size() != QSize(m_width, height))
        setFixedSize(m_width, height);
}

bool ManualSheet::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest)
        fitHeight();
    return handled;
}

void ManualSheet::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        for (const auto& words : m_words)
            words();
    }
    QDialog::changeEvent(event);
}

void ManualSheet::keyPressEvent(QKeyEvent* event) {
    // QDialog would press its default button: these sheets confirm nothing by Return.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vistrel
