#include "ui/shell/PlaceholderPage.h"

#include "core/LocalizedText.h"
#include "ui/design/DesignEnvironment.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

PlaceholderPage::PlaceholderPage(QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(this)) {
    m_label->setObjectName(QStringLiteral("placeholder"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    retranslate();
}

void PlaceholderPage::changeEvent(QEvent* event) {
    // Qt sends this event when the widget's locale changes, including when it inherits the change
    // from its parent.
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QWidget::changeEvent(event);
}

void PlaceholderPage::retranslate() {
    m_label->setText(environmentText(this, Fr::text("Cet écran n’est pas encore disponible.")));
}

PlaceholderSheet::PlaceholderSheet(const QString& name, QWidget* parent)
    : QDialog(parent)
    , m_close(new QPushButton(this)) {
    setObjectName(name);
    // A sheet speaks the language of the window it opens over, and follows it.
    setAttribute(Qt::WA_WindowPropagation);
    setWindowModality(Qt::WindowModal);
    // The sheet deletes itself once closed, so its owner must not use a plain pointer to it
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(420, 200);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new PlaceholderPage(this), 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_close->setObjectName(QStringLiteral("close"));
    m_close->setDefault(true);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    // reject() is also what Escape calls, so both ways out give the same result code.
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    retranslate();
}

void PlaceholderSheet::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QDialog::changeEvent(event);
}

void PlaceholderSheet::retranslate() {
    setWindowTitle(QStringLiteral("Vistrel"));
    m_close->setText(environmentText(this, Fr::text("Fermer")));
}

} // namespace vistrel
