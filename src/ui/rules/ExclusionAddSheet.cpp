/*
 * Builds a small form with a kind menu and a pattern field, and keeps its hint, message and add
 * button in step with the view model. Edits of either field and the model's changed signal lead to
 * refresh(), which works out what is shown from the model's state, the two fields and the last
 * refusal kept in m_addError. add() hands the fields to the model, then either closes the sheet or
 * stores the refusal and refreshes. retranslate() rewords the menu and the placeholder, then ends
 * in refresh() too, so the constructor calls it last to fill everything in.
 */
#include "ui/rules/ExclusionAddSheet.h"

#include "app/viewmodels/ExclusionsViewModel.h"
#include "core/LocalizedText.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/SymbolIcon.h"
#include "ui/rules/RulePageParts.h"
#include "ui/rules/RuleSheetParts.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

namespace {

constexpr int padding = 24;
constexpr int sectionSpacing = 18;

} // namespace

ExclusionAddSheet::ExclusionAddSheet(ExclusionsViewModel& viewModel, QWidget* parent)
    : DeploymentSheet(QStringLiteral("exclusionAddSheet"), sheetWidth, parent)
    , m_viewModel(viewModel) {
    QVBoxLayout* column = makeColumn(padding, sectionSpacing);

    addSymbolTitle(column, Symbol::nosign, Fr::text("Ajouter une exclusion"));

    m_hint = new KeyLabel(QString(), AppFont::callout(), DesignColor::secondaryLabel, true);
    m_hint->setObjectName(QStringLiteral("hint"));
    column->addWidget(m_hint);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("kind"));
    // Items start without text: each one carries its kind as item data, and retranslate() words it
    // from there.
    for (const ProtectionRuleKind kind : allRuleKinds)
        m_kind->addItem(QString(), int(kind));
    // The enum's value is used as a position here, so allRuleKinds must list the kinds in the
    // order of their values, starting at 0.
    m_kind->setCurrentIndex(int(ProtectionRuleKind::directoryName));
    m_kindLabel = new KeyLabel(Fr::text("Portée"), AppFont::body());
    m_kindLabel->setBuddy(m_kind);
    form->addRow(m_kindLabel, m_kind);
    m_pattern = new QLineEdit(this);
    m_pattern->setObjectName(QStringLiteral("pattern"));
    m_patternLabel =
        new KeyLabel(Fr::text("Chemin, nom ou extension"), AppFont::body(), std::nullopt, true);
    m_patternLabel->setBuddy(m_pattern);
    form->addRow(m_patternLabel, m_pattern);
    column->addLayout(form);

    m_message = new KeyLabel(QString(), AppFont::caption(), DesignColor::warningText, true);
    m_message->setObjectName(QStringLiteral("message"));
    column->addWidget(m_message);

    m_cancel = makeButton(QStringLiteral("cancel"), SheetButton::cancel, Fr::text("Annuler"));
    m_add =
        makeButton(QStringLiteral("add"), SheetButton::confirm, Fr::text("Ajouter l’exclusion"));
    column->addLayout(makeButtonRow({m_cancel, m_add}, SheetButtonsAlignment::apart));

    // Connected after the menu is filled and its index set, so building the form does not run
    // refresh() before the widgets it touches exist.
    connect(m_pattern, &QLineEdit::textChanged, this, [this] {
        // The refusal was about the former pattern; it goes before refresh(), so that
        // formMessage() judges the new text without it.
        m_addError.reset();
        refresh();
    });
    connect(m_kind, &QComboBox::currentIndexChanged, this, [this] {
        m_addError.reset();
        m_pattern->setPlaceholderText(ruleKindPlaceholder(kind()));
        refresh();
    });
    connect(m_add, &QPushButton::clicked, this, &ExclusionAddSheet::add);
    // A change of the model refreshes the form but keeps m_addError, so a refusal stays readable
    // while the model's state moves.
    connect(&m_viewModel, &ViewModel::changed, this, &ExclusionAddSheet::refresh);
    setTabOrder(m_kind, m_pattern);
    setTabOrder(m_pattern, m_cancel);
    setTabOrder(m_cancel, m_add);
    m_pattern->setFocus();
    retranslate();
}

// Reads the item's data rather than its position, so the result does not depend on the order of
// the menu.
ProtectionRuleKind ExclusionAddSheet::kind() const {
    return ProtectionRuleKind(m_kind->currentData().toInt());
}

void ExclusionAddSheet::add() {
    // The button waits while nothing may be sent; a click that still came sends nothing.
    if (!m_add->isEnabled())
        return;
    // An empty optional means the exclusion was added; a value is the refusal to show.
    const std::optional<QString> refused = m_viewModel.add(kind(), m_pattern->text());
    if (!refused) {
        accept();
        return;
    }
    m_addError = refused;
    refresh();
}

void ExclusionAddSheet::refresh() {
    const ExclusionsViewModel::State& state = m_viewModel.state();
    m_hint->setKey(state.isLocalTarget
                       ? Fr::text("Les chemins sont relatifs au dossier local source du profil. "
                                  "Les noms sont comparés sans tenir compte des majuscules.")
                       : Fr::text("Les chemins sont relatifs au dossier local du profil. Les noms "
                                  "sont comparés sans tenir compte des majuscules."));
    const std::optional<QString> message = ExclusionsViewModel::formMessage(
        kind(), m_pattern->text(), m_addError, state.canEdit, state.isLocalTarget);
    m_message->setKey(message.value_or(QString()));
    // Hidden when there is nothing to say, so the line takes no room in the column.
    m_message->setVisible(message.has_value());
    // Both conditions are worked out afresh at each refresh, so a model that stops accepting
    // changes disables the button even when the pattern is valid.
    m_add->setEnabled(state.canEdit && ExclusionsViewModel::canSubmit(kind(), m_pattern->text()));
}

// Only the item texts are replaced: the data and the current choice stay, so a change of language
// does not reset the kind.
void ExclusionAddSheet::retranslate() {
    for (int i = 0; i < m_kind->count(); ++i)
        m_kind->setItemText(
            i,
            environmentText(this, ruleKindLabel(ProtectionRuleKind(m_kind->itemData(i).toInt()))));
    m_pattern->setPlaceholderText(ruleKindPlaceholder(kind()));
    refresh();
}

void ExclusionAddSheet::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    DeploymentSheet::changeEvent(event);
}

} // namespace vistrel
