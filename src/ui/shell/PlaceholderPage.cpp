#include "ui/shell/PlaceholderPage.h"

#include "app/AppModel.h"
#include "core/LocalizedText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

PlaceholderPage::PlaceholderPage(const AppModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_label(new QLabel(this)) {
    m_label->setObjectName(QStringLiteral("placeholder"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    retranslate();
    connect(&m_model, &AppModel::appLanguageChanged, this, &PlaceholderPage::retranslate);
}

void PlaceholderPage::retranslate() {
    m_label->setText(
        localizedText(Fr::text("Cet écran n’est pas encore disponible."), m_model.appLanguage()));
}

PlaceholderSheet::PlaceholderSheet(const AppModel& model, const QString& name, QWidget* parent)
    : QDialog(parent)
    , m_model(model)
    , m_close(new QPushButton(this)) {
    setObjectName(name);
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(420, 200);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new PlaceholderPage(model, this), 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_close->setObjectName(QStringLiteral("close"));
    m_close->setDefault(true);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    retranslate();
    connect(&m_model, &AppModel::appLanguageChanged, this, &PlaceholderSheet::retranslate);
}

void PlaceholderSheet::retranslate() {
    setWindowTitle(QStringLiteral("Vistrel"));
    m_close->setText(localizedText(Fr::text("Fermer"), m_model.appLanguage()));
}

} // namespace vistrel
