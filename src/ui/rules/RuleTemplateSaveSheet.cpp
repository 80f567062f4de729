/*
 * Asks for a name and for which of the profile's custom rules to copy, then hands both to the view
 * model to store as a template. The constructor builds the controls and connects the name, the two
 * toggles and the view model's changes to refresh(), which derives the message and the save
 * button's state from scratch. save() relies on that state, so the conditions for saving are
 * written in refresh() alone.
 */
#include "ui/rules/RuleTemplateSaveSheet.h"

#include "app/viewmodels/RuleTemplatesViewModel.h"
#include "core/LocalizedText.h"
#include "rules/RuleTemplate.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/rules/RulePageParts.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

RuleTemplateSaveSheet::RuleTemplateSaveSheet(RuleTemplatesViewModel& viewModel, QWidget* parent)
    : DeploymentSheet(QStringLiteral("ruleTemplateSaveSheet"), sheetWidth, parent)
    , m_viewModel(viewModel) {
    QVBoxLayout* column = makeColumn(templateSheetPadding, templateSheetSpacing);
    m_title = addSheetTitle(column, Fr::text("Enregistrer comme modèle"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setText(m_viewModel.state().profileName);
    column->addWidget(m_name);
    m_message = new KeyLabel(nameMessageText(), AppFont::caption(), DesignColor::warningText, true);
    m_message->setObjectName(QStringLiteral("nameMessage"));
    column->addWidget(m_message);
    m_protections = addCountedToggle(column, Fr::text("Protections personnalisées"),
                                     QStringLiteral("protections"));
    m_exclusions = addCountedToggle(column, Fr::text("Exclusions"), QStringLiteral("exclusions"));
    m_note = new KeyLabel(Fr::text("Le modèle est une copie : le modifier plus tard ne change pas "
                                   "les profils qui l’ont déjà utilisé. Il suit vos profils dans "
                                   "la synchronisation WebDAV et dans les exports."),
                          AppFont::caption(), DesignColor::secondaryLabel, true);
    column->addWidget(m_note);
    m_cancel = makeButton(QStringLiteral("cancel"), SheetButton::cancel, Fr::text("Annuler"));
    m_save = makeButton(QStringLiteral("save"), SheetButton::confirm, Fr::text("Enregistrer"));
    // "Annuler" stands beside "Enregistrer" at the trailing edge.
    column->addLayout(makeButtonRow({m_cancel, m_save}));

    // Connected after the name is filled in and the controls exist, because refresh() reads them
    // all; the call at the end gives the first state.
    connect(m_name, &QLineEdit::textChanged, this, &RuleTemplateSaveSheet::refresh);
    for (const CountedToggle* toggle : {&m_protections, &m_exclusions})
        connect(toggle->box, &QCheckBox::toggled, this, &RuleTemplateSaveSheet::refresh);
    connect(m_save, &QPushButton::clicked, this, &RuleTemplateSaveSheet::save);
    // The counts can change while the sheet is open; refresh() takes the new ones and leaves the
    // typed name as it is.
    connect(&m_viewModel, &ViewModel::changed, this, &RuleTemplateSaveSheet::refresh);
    m_name->setFocus();
    m_name->selectAll();
    refresh();
}

// The French key, also used by the rename editor of the template list, so both places word the
// rule alike.
QString RuleTemplateSaveSheet::nameMessageText() {
    return Fr::text("Donnez un nom de 1 à 100 caractères au modèle.");
}

void RuleTemplateSaveSheet::refresh() {
    const RuleTemplatesViewModel::State& state = m_viewModel.state();
    const auto word = [this](const QString& french) { return environmentText(this, french); };
    m_name->setPlaceholderText(word(Fr::text("Nom du modèle")));
    m_protections.retranslate(this);
    m_exclusions.retranslate(this);
    m_protections.setCount(state.customProtectionCount);
    m_exclusions.setCount(state.customExclusionCount);
    const bool validName = isValidRuleTemplateName(m_name->text());
    m_message->setVisible(!validName);
    // Counts what would really be copied: a ticked toggle with a count of 0 adds nothing. With 3
    // protections ticked and 2 exclusions unticked the total is 3; with just the exclusions ticked
    // and none present it is 0, and saving waits even under a valid name.
    const int total = (m_protections.box->isChecked() ? state.customProtectionCount : 0) +
                      (m_exclusions.box->isChecked() ? state.customExclusionCount : 0);
    m_save->setEnabled(validName && total != 0);
}

void RuleTemplateSaveSheet::save() {
    // Return and the button ask once, and only while the button would.
    if (!m_save->isEnabled())
        return;
    // On false the sheet stays open with the name and choices intact, so the user can try again.
    if (m_viewModel.save(m_name->text(), m_protections.box->isChecked(),
                         m_exclusions.box->isChecked()))
        accept();
}

void RuleTemplateSaveSheet::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        refresh();
    DeploymentSheet::changeEvent(event);
}

} // namespace vistrel
