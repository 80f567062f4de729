/*
 * Edits one protection rule in a sheet and hands it over through applied. m_rule is the working
 * copy: typing and menu choices write into it, then refresh derives the message, the title's icon
 * and the state of the buttons from it and from the view model's state. A change in the view model
 * comes in through follow, which rewords the explanation before it calls refresh. Picking an item
 * runs as a coroutine task that choose starts and takeChosen completes by writing the result into
 * both the rule and the fields.
 */
#include "ui/rules/ProtectionRuleEditor.h"

#include "app/viewmodels/RulesViewModel.h"
#include "core/LocalizedText.h"
#include "core/TaskHandle.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/SymbolIcon.h"
#include "ui/rules/ProtectionCategoryLabel.h"
#include "ui/rules/RulePageParts.h"
#include "ui/rules/RuleSheetParts.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <tuple>

namespace vistrel {

namespace {

constexpr int editorPadding = 24;
constexpr int editorSectionSpacing = 18;

} // namespace

ProtectionRuleEditor::ProtectionRuleEditor(RulesViewModel& viewModel, ProtectionRule rule,
                                           QWidget* parent)
    : DeploymentSheet(QStringLiteral("protectionRuleEditor"), sheetWidth, parent)
    , m_viewModel(viewModel)
    , m_rule(std::move(rule)) {
    QVBoxLayout* column = makeColumn(editorPadding, editorSectionSpacing);

    std::tie(m_titleIcon, m_title) =
        addSymbolTitle(column, Symbol::folder, Fr::text("Configurer une protection"));

    m_explanation = new KeyLabel(QString(), AppFont::callout(), DesignColor::secondaryLabel, true);
    m_explanation->setObjectName(QStringLiteral("explanation"));
    column->addWidget(m_explanation);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setText(m_rule.name);
    m_nameLabel = new KeyLabel(Fr::text("Nom"), AppFont::body());
    m_nameLabel->setBuddy(m_name);
    form->addRow(m_nameLabel, m_name);

    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("kind"));
    // Texts stay empty here because retranslate words them. The item's data carries the kind, so a
    // choice is read back through itemData and not from the row.
    for (const ProtectionRuleKind kind : allRuleKinds)
        m_kind->addItem(QString(), int(kind));
    // The enum's value serves as the row, which holds as long as allRuleKinds lists the kinds in
    // value order from zero: a kind of value 2 must be the third entry. The category menu below
    // rests on the same rule.
    m_kind->setCurrentIndex(int(m_rule.kind));
    m_kindLabel = new KeyLabel(Fr::text("Portée"), AppFont::body());
    m_kindLabel->setBuddy(m_kind);
    form->addRow(m_kindLabel, m_kind);

    auto* patternRow = new QHBoxLayout;
    patternRow->setSpacing(8);
    m_pattern = new QLineEdit(this);
    m_pattern->setObjectName(QStringLiteral("pattern"));
    m_pattern->setText(m_rule.pattern);
    m_choose = new QPushButton(this);
    m_choose->setObjectName(QStringLiteral("choose"));
    m_choose->setAutoDefault(false);
    patternRow->addWidget(m_pattern, 1);
    patternRow->addWidget(m_choose);
    m_patternLabel =
        new KeyLabel(Fr::text("Chemin, nom ou extension"), AppFont::body(), std::nullopt, true);
    m_patternLabel->setBuddy(m_pattern);
    form->addRow(m_patternLabel, patternRow);

    m_category = new QComboBox(this);
    m_category->setObjectName(QStringLiteral("category"));
    for (const ProtectionCategory category : allProtectionCategories)
        m_category->addItem(QString(), int(category));
    m_category->setCurrentIndex(int(m_rule.category));
    m_categoryLabel = new KeyLabel(Fr::text("Catégorie"), AppFont::body());
    m_categoryLabel->setBuddy(m_category);
    form->addRow(m_categoryLabel, m_category);
    column->addLayout(form);

    m_messageRow = new QWidget(this);
    auto* messageRow = new QHBoxLayout(m_messageRow);
    messageRow->setContentsMargins(0, 0, 0, 0);
    messageRow->setSpacing(6);
    m_messageIcon = new SymbolIcon(Symbol::exclamationmarkTriangleFill, DesignColor::systemOrange,
                                   QSize(14, 14), m_messageRow);
    m_message =
        new KeyLabel(QString(), AppFont::caption(), DesignColor::warningText, true, m_messageRow);
    m_message->setObjectName(QStringLiteral("message"));
    messageRow->addWidget(m_messageIcon, 0, Qt::AlignTop);
    messageRow->addWidget(m_message, 1);
    column->addWidget(m_messageRow);

    m_note = new KeyLabel(
        Fr::text(
            "Changer de catégorie modifie uniquement le rangement, pas les fichiers protégés."),
        AppFont::caption(), DesignColor::secondaryLabel, true);
    column->addWidget(m_note);

    m_cancel = makeButton(QStringLiteral("cancel"), SheetButton::cancel, Fr::text("Annuler"));
    m_apply = makeButton(QStringLiteral("apply"), SheetButton::confirm,
                         Fr::text("Appliquer la protection"));
    column->addLayout(makeButtonRow({m_cancel, m_apply}, SheetButtonsAlignment::apart));

    // textEdited fires for the user's typing and not for setText, so takeChosen can fill the
    // fields without coming back here. activated, used for the menus below, likewise ignores
    // setCurrentIndex.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_rule.name = text;
        refresh();
    });
    connect(m_pattern, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_rule.pattern = text;
        refresh();
    });
    connect(m_kind, &QComboBox::activated, this, &ProtectionRuleEditor::chooseKind);
    connect(m_category, &QComboBox::activated, this, [this](int index) {
        m_rule.category = ProtectionCategory(m_category->itemData(index).toInt());
        refresh();
    });
    connect(m_choose, &QPushButton::clicked, this, &ProtectionRuleEditor::choose);
    connect(m_apply, &QPushButton::clicked, this, [this] {
        // The button waits while the rule or the model would refuse it; a click that still
        // came (a key repeat) hands nothing.
        if (m_apply->isEnabled())
            Q_EMIT applied(m_rule);
    });
    connect(&m_viewModel, &ViewModel::changed, this, &ProtectionRuleEditor::follow);

    // Each call places its second widget right after its first, so the chain has to be built from
    // front to back. Qt passes over the choose button while it is hidden.
    setTabOrder(m_name, m_kind);
    setTabOrder(m_kind, m_pattern);
    setTabOrder(m_pattern, m_choose);
    setTabOrder(m_choose, m_category);
    setTabOrder(m_category, m_cancel);
    setTabOrder(m_cancel, m_apply);
    retranslate();
    follow();
}

// Applies a kind picked in the menu. Picking the current kind again returns early, so a category
// the user chose for an extension rule is not reset to activity.
void ProtectionRuleEditor::chooseKind(int index) {
    const auto kind = ProtectionRuleKind(m_kind->itemData(index).toInt());
    if (kind == m_rule.kind)
        return;
    m_rule.kind = kind;
    // The error belonged to an item picked under the former kind; kept, it would still feed
    // editorMessage and show the warning icon for the new one.
    m_selectionError.reset();
    // An extension is a log file's trait more than a site's.
    if (kind == ProtectionRuleKind::fileExtension) {
        m_rule.category = ProtectionCategory::activity;
        m_category->setCurrentIndex(m_category->findData(int(m_rule.category)));
    }
    m_pattern->setPlaceholderText(ruleKindPlaceholder(kind));
    refresh();
}

// Asks the view model for an item of the rule's kind and returns before there is an answer.
// Without a source folder it does nothing, the condition under which refresh disables the button.
void ProtectionRuleEditor::choose() {
    if (m_viewModel.state().sourcePath.isEmpty())
        return;
    // The coroutine outlives this call, and the sheet may be destroyed before it resumes. The
    // QPointer turns null in that case, and the view model is captured by itself so that the task
    // reaches it without going through the sheet.
    QPointer<ProtectionRuleEditor> self(this);
    RulesViewModel* viewModel = &m_viewModel;
    const ProtectionRuleKind kind = m_rule.kind;
    auto asking = [self, viewModel, kind](std::stop_token) -> QCoro::Task<void> {
        auto choosing = viewModel->chooseItem(kind);
        const std::optional<QString> chosen = co_await choosing;
        // The sheet may have closed while the dialog was open.
        if (self)
            self->takeChosen(chosen);
    };
    TaskHandle::start(std::move(asking));
}

// An absent value leaves rule, error and fields as they were. Otherwise RulesViewModel::choose
// works from the whole rule and returns a new one with an optional error; both replace the old, so
// a pick without an error also clears an earlier one.
void ProtectionRuleEditor::takeChosen(const std::optional<QString>& chosen) {
    if (!chosen)
        return;
    RulesViewModel::Chosen taken = RulesViewModel::choose(
        m_rule, m_viewModel.state().sourcePath, *chosen, m_viewModel.state().isLocalTarget);
    m_rule = std::move(taken.rule);
    m_selectionError = std::move(taken.selectionError);
    m_name->setText(m_rule.name);
    m_pattern->setText(m_rule.pattern);
    refresh();
}

void ProtectionRuleEditor::follow() {
    const RulesViewModel::State& state = m_viewModel.state();
    m_explanation->setKey(
        state.isLocalTarget
            ? Fr::text("Les chemins sont relatifs au dossier local source du profil et "
                       "s’appliquent aux mêmes emplacements dans le dossier local cible.")
            : Fr::text("Les chemins sont relatifs au dossier local du profil et s’appliquent aux "
                       "mêmes emplacements sur le serveur."));
    refresh();
}

// Brings the controls in line with m_rule, m_selectionError and the view model's state. It writes
// neither the rule nor the input fields, so it can run on each keystroke without moving the
// cursor.
void ProtectionRuleEditor::refresh() {
    const RulesViewModel::State& state = m_viewModel.state();
    const bool picks = m_rule.kind == ProtectionRuleKind::exactFile ||
                       m_rule.kind == ProtectionRuleKind::directoryPath;
    m_choose->setVisible(picks);
    m_choose->setEnabled(!state.sourcePath.isEmpty());
    const std::optional<QString> message =
        RulesViewModel::editorMessage(m_rule, state.isLocalTarget, m_selectionError);
    m_message->setKey(message.value_or(QString()));
    // The row follows the message and the icon follows the selection error, so a message that
    // comes without such an error is shown as text alone.
    m_messageIcon->setVisible(m_selectionError.has_value());
    m_messageRow->setVisible(message.has_value());
    m_apply->setEnabled(RulesViewModel::isApplicable(m_rule) && state.canEdit);
    m_titleIcon->setSymbol(ruleSymbol(m_rule.symbolName()), DesignColor::primaryLabel);
}

// Rewords what was set as plain text on Qt's own widgets. Items are changed in place, which keeps
// their data and the current choice; clearing and refilling the menus would lose the choice.
void ProtectionRuleEditor::retranslate() {
    m_choose->setText(environmentText(this, Fr::text("Choisir…")));
    for (int i = 0; i < m_kind->count(); ++i)
        m_kind->setItemText(
            i,
            environmentText(this, ruleKindLabel(ProtectionRuleKind(m_kind->itemData(i).toInt()))));
    // The icons are drawn in a colour taken from the palette now, which is why changeEvent comes
    // here for a palette change as well as for a language change.
    const QColor text = designColor(DesignColor::primaryLabel, palette());
    for (int i = 0; i < m_category->count(); ++i) {
        const auto category = ProtectionCategory(m_category->itemData(i).toInt());
        m_category->setItemText(i, environmentText(this, categoryTitle(category)));
        m_category->setItemIcon(i, ProtectionCategoryLabel::icon(category, text));
    }
    m_pattern->setPlaceholderText(ruleKindPlaceholder(m_rule.kind));
}

void ProtectionRuleEditor::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::PaletteChange)
        retranslate();
    DeploymentSheet::changeEvent(event);
}

} // namespace vistrel
