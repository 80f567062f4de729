/*
 * Builds a page of rule cards over a view model and turns what the user does there into requests
 * to that model. follow() copies the model's state into the widgets at the end of construction and
 * again on later change and row signals. Actions run the other way: toggle(), edit() and
 * askRemoval() check the state once more, then call the model or open a prompt whose confirmation
 * calls it. The sheet, the questions and the options menu are held in QPointers, so one that has
 * been deleted reads as null, and closePrompts() ends them together.
 */
#include "ui/rules/RulesView.h"

#include "app/viewmodels/ProtectionRulesModel.h"
#include "core/LocalizedText.h"
#include "ui/design/Card.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/InfoPopoverButton.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/PageColumn.h"
#include "ui/design/ProfilePageHeader.h"
#include "ui/design/SymbolIcon.h"
#include "ui/rules/ProtectionCategoryLabel.h"
#include "ui/rules/ProtectionRuleEditor.h"
#include "ui/rules/RowList.h"
#include "ui/rules/RuleAlert.h"
#include "ui/rules/RulePageParts.h"
#include "ui/rules/RuleRowDelegate.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// The rules that always apply, one line each; the third names the destination.
QStringList fixedRuleTexts(bool isLocalTarget) {
    // Both variants need the same number of texts in the same order: follow() writes text i into
    // line i of a card whose labels were made once. A text added for one destination alone would
    // leave the lines out of step.
    return {Fr::text("Les journaux .log restent toujours protégés. La protection .htaccess peut "
                     "être suspendue pour cette session uniquement."),
            Fr::text("Toute l’arborescence choisie est comparée sans dossier imposé."),
            isLocalTarget
                ? Fr::text("Un fichier inconnu du dossier local cible n’est jamais supprimé.")
                : Fr::text("Un fichier distant inconnu n’est jamais supprimé."),
            Fr::text("Les liens symboliques sont bloqués."),
            Fr::text("Les suppressions passent après tous les envois réussis."),
            Fr::text(".DS_Store, fichiers AppleDouble, placeholders iCloud et temporaires sont "
                     "ignorés.")};
}

std::vector<LocalizableText> helpTexts(bool isLocalTarget, const QString& profileName) {
    return {LocalizableText(Fr::text("Ces protections s’appliquent uniquement au profil « %1 »."),
                            {profileName}),
            Fr::text("Un interrupteur activé signifie que les données sont protégées. Une "
                     "protection désactivée le reste jusqu’à ce que vous la réactiviez."),
            isLocalTarget
                ? Fr::text("Les protections empêchent les modifications dans le dossier local "
                           "cible, sans bloquer les copies vers le dossier local source.")
                : Fr::text("Les protections empêchent les modifications sur le serveur, sans "
                           "bloquer les téléchargements vers le dossier local."),
            Fr::text("Pour un envoi ponctuel, utilisez plutôt Cette session.")};
}

} // namespace

// Adds the parts from top to bottom, connects the signals, then fills the parts in. follow() has
// to come last, because it uses the header, the add button and the categories without testing them
// for null.
RulesView::RulesView(RulesViewModel& viewModel, bool embedded, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_embedded(embedded) {
    setObjectName(QStringLiteral("rulesView"));
    QVBoxLayout* column = makePageColumn(this, QStringLiteral("rulesContent")).column;

    m_bannerSlot = new QVBoxLayout;
    m_bannerSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_bannerSlot);

    auto* templates = new QWidget;
    templates->setObjectName(QStringLiteral("templatesSlot"));
    m_templatesSlot = new QHBoxLayout(templates);
    m_templatesSlot->setContentsMargins(0, 0, 0, 0);
    m_add = new ManualActionButton(ManualGlyph::plus, DesignColor::systemBlue,
                                   Fr::text("Ajouter une protection"), true);
    m_add->setObjectName(QStringLiteral("addProtection"));
    m_header = new ProfilePageHeader({}, {templates, m_add});
    column->addWidget(m_header);

    // A category's numeric value is its index in m_categories, which has five places, so the
    // values have to stay within 0 to 4. The accessors further down index the array in the same
    // way, without a range check.
    for (const ProtectionCategory category : allProtectionCategories)
        column->addWidget(buildCategoryCard(m_categories[std::size_t(category)], category));
    m_fixedCard = buildFixedRulesCard();
    column->addWidget(m_fixedCard);
    column->addStretch(1);

    connect(m_add, &QAbstractButton::clicked, this, &RulesView::openNewRule);
    connect(&m_viewModel, &ViewModel::changed, this, &RulesView::follow);
    retranslate();
    follow();
}

RulesView::~RulesView() {
    // The editor's parent is window(), not this page, so destroying the page would not take it
    // along, although it was given a reference to the page's view model.
    closePrompts();
}

// Fills one entry of m_categories with the widgets, model and delegate of its card. Count, colour
// and visibility are left to follow(), so the card is not ready to be seen until that has run.
Card* RulesView::buildCategoryCard(Category& category, ProtectionCategory which) {
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(12);
    auto* header = new QHBoxLayout;
    header->setSpacing(9);
    category.label = new ProtectionCategoryLabel(which);
    category.label->setTextFont(sectionFont());
    header->addWidget(category.label, 0, Qt::AlignVCenter);
    header->addStretch(1);
    header->addSpacing(8);
    category.empty = new KeyLabel(Fr::text("Aucune protection"), AppFont::callout(),
                                  DesignColor::secondaryLabel);
    header->addWidget(category.empty, 0, Qt::AlignVCenter);
    category.count = new KeyLabel(QString(), AppFont::caption().withMonospacedDigits(),
                                  DesignColor::secondaryLabel);
    category.count->setObjectName(QStringLiteral("count"));
    header->addWidget(category.count, 0, Qt::AlignVCenter);
    stack->addLayout(header);

    category.divider = rowDivider();
    stack->addWidget(category.divider);
    category.model = m_viewModel.makeRules(which, this);
    category.list = new RowList(QStringLiteral("rules-") + rawValue(which));
    category.delegate = new RuleRowDelegate(category.list);
    category.list->setItemDelegate(category.delegate);
    category.list->setModel(category.model);
    stack->addWidget(category.list);

    const auto idAt = [&category](const QModelIndex& index) {
        return index.data(ProtectionRulesModel::idRole).toString();
    };
    RowList* list = category.list;
    connect(category.delegate, &RowDelegate::partClicked, this,
            [this, idAt, list](const QModelIndex& index, RowDelegate::Part part) {
                if (part == RowDelegate::Part::toggle)
                    toggle(idAt(index));
                else if (part == RowDelegate::Part::options)
                    openOptions(index, list->visualRect(index));
            });
    // Requests from the list itself end in the same steps as clicks on a row's parts, so the
    // checks in toggle() and openOptions() cover both ways.
    connect(list, &RowList::toggleRequested, this,
            [this, idAt](const QModelIndex& index) { toggle(idAt(index)); });
    connect(list, &RowList::optionsRequested, this, [this, list](const QModelIndex& index) {
        openOptions(index, list->visualRect(index));
    });
    // Count, empty text and divider depend on rowCount(), so they are refreshed once the rows have
    // really changed, whether that comes before or after the view model's own signal. When a first
    // row arrives, the count goes from 0 to 1, the empty text hides, and the divider and list
    // appear.
    connect(category.model, &QAbstractItemModel::rowsInserted, this, &RulesView::follow);
    connect(category.model, &QAbstractItemModel::rowsRemoved, this, &RulesView::follow);
    category.card = new Card(content);
    category.card->setObjectName(QStringLiteral("category-") + rawValue(which));
    return category.card;
}

Card* RulesView::buildFixedRulesCard() {
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(9);
    row->addWidget(
        new SymbolIcon(Symbol::shieldCheckered, DesignColor::primaryLabel, QSize(20, 20)), 0,
        Qt::AlignTop);
    auto* stack = new QVBoxLayout;
    stack->setSpacing(12);
    m_fixedTitle = new KeyLabel(Fr::text("Règles non désactivables"), sectionFont());
    stack->addWidget(m_fixedTitle);
    // The wording chosen here is provisional, since follow() replaces it according to the
    // destination. What lasts is the number and order of the labels.
    for (const QString& key : fixedRuleTexts(false)) {
        auto* line = new QHBoxLayout;
        line->setSpacing(8);
        line->addWidget(
            new SymbolIcon(Symbol::checkmarkCircleFill, DesignColor::systemGreen, QSize(14, 14)), 0,
            Qt::AlignTop);
        auto* text = new KeyLabel(key, AppFont::body(), DesignColor::secondaryLabel, true);
        line->addWidget(text, 1);
        stack->addLayout(line);
        m_fixedLines.push_back(text);
    }
    row->addLayout(stack, 1);
    auto* card = new Card(content);
    card->setObjectName(QStringLiteral("fixedRules"));
    return card;
}

Card* RulesView::categoryCard(ProtectionCategory category) const {
    return m_categories[std::size_t(category)].card;
}

RowList* RulesView::rules(ProtectionCategory category) const {
    return m_categories[std::size_t(category)].list;
}

ProtectionCategoryLabel* RulesView::categoryLabel(ProtectionCategory category) const {
    return m_categories[std::size_t(category)].label;
}

QLabel* RulesView::categoryCount(ProtectionCategory category) const {
    return m_categories[std::size_t(category)].count;
}

KeyLabel* RulesView::emptyCategoryText(ProtectionCategory category) const {
    return m_categories[std::size_t(category)].empty;
}

void RulesView::follow() {
    const RulesViewModel::State& state = m_viewModel.state();
    // m_shown holds the state of the previous run and is empty on the first, when there is nothing
    // to close. The comparison has to come before m_shown is overwritten below, or a change of
    // profile would go unnoticed and an open question could act on the earlier profile's rule.
    if (m_shown && m_shown->profileID != state.profileID)
        closePrompts();
    m_add->setEnabled(state.canAdd());
    for (const ProtectionCategory which : allProtectionCategories) {
        Category& category = m_categories[std::size_t(which)];
        const int count = category.model->rowCount();
        category.label->setColor(count > 0 ? DesignColor::primaryLabel
                                           : DesignColor::secondaryLabel);
        category.empty->setVisible(count == 0);
        category.count->setVerbatim(QString::number(count));
        category.divider->setVisible(count > 0);
        category.list->setVisible(count > 0);
        category.list->setEnabled(state.canEdit);
    }
    const QStringList fixed = fixedRuleTexts(state.isLocalTarget);
    for (std::size_t i = 0; i < m_fixedLines.size(); ++i)
        m_fixedLines[i]->setKey(fixed[qsizetype(i)]);
    m_header->setHelp(helpTexts(state.isLocalTarget, state.profileName));
    // An open question outlasts a pause in editing: its confirm button goes off and on with
    // canEdit, and the question itself stays.
    for (RuleAlert* alert : {m_changeAlert.data(), m_removalAlert.data()}) {
        if (alert)
            alert->setConfirmEnabled(state.canEdit);
    }
    if (m_menu)
        m_menu->setEnabled(state.canEdit);
    m_shown = state;
}

void RulesView::retranslate() {
    setWindowTitle(
        environmentText(this, m_embedded ? Fr::text("Profils") : Fr::text("Protection")));
}

void RulesView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QWidget::changeEvent(event);
}

void RulesView::openNewRule() {
    if (m_viewModel.state().canAdd())
        openEditor(RulesViewModel::newRule());
}

// Looks the rule up at the moment of the call, so an id whose rule has gone, for example while the
// options menu was open, does nothing.
void RulesView::edit(const QString& id) {
    const std::optional<ProtectionRule> rule = m_viewModel.rule(id);
    // Built-in rules are never edited.
    if (rule && !isBuiltInProtectionRuleID(id) && m_viewModel.state().canEdit)
        openEditor(*rule);
}

void RulesView::openEditor(const ProtectionRule& rule) {
    closePrompts();
    m_editor = new ProtectionRuleEditor(m_viewModel, rule, window());
    connect(m_editor, &ProtectionRuleEditor::applied, this, &RulesView::applyEdited);
    m_editor->open();
}

void RulesView::applyEdited(const ProtectionRule& rule) {
    // The sheet closes before anything else happens.
    if (m_editor)
        m_editor->done(QDialog::Accepted);
    // save() decides whether the change needs a question. On ask, the rule goes to askChange(),
    // whose confirmation stores it; after another answer nothing is left to do here.
    if (m_viewModel.save(rule) == RulesViewModel::SaveChoice::ask)
        askChange(rule);
}

void RulesView::toggle(const QString& id) {
    const std::optional<ProtectionRule> rule = m_viewModel.rule(id);
    if (!rule || isBuiltInProtectionRuleID(id) || !m_viewModel.state().canEdit)
        return;
    // The two directions differ: a rule that is off is enabled at once, while one that is on goes
    // through a question, because that direction takes protection away. In the second case the
    // model's rule keeps isEnabled true, and a copy with false is handed on.
    if (!rule->isEnabled) {
        m_viewModel.enable(id);
        return;
    }
    // Switched off only once confirmed; until then the switch shows the rule on.
    ProtectionRule off = *rule;
    off.isEnabled = false;
    askChange(off);
}

// Takes the rule as it would be after the change, and isEnabled picks the message. True stands for
// an edited rule that stays on; false, as toggle() sends it, adds that the protection stays off
// until it is switched on again.
void RulesView::askChange(const ProtectionRule& rule) {
    if (m_changeAlert)
        m_changeAlert->done(QDialog::Rejected);
    const QString message =
        rule.isEnabled
            ? Fr::text("Les éléments qui ne seront plus protégés pourront être modifiés ou "
                       "supprimés lors d’un transfert. Une nouvelle analyse sera nécessaire.")
            : Fr::text("Les éléments qui ne seront plus protégés pourront être modifiés ou "
                       "supprimés lors d’un transfert. La protection restera désactivée jusqu’à "
                       "ce que vous la réactiviez. Pour un envoi ponctuel, utilisez plutôt Cette "
                       "session. Une nouvelle analyse sera nécessaire.");
    // The rule is captured by value because the reference may no longer be valid when the user
    // confirms. Confirming calls store() and not save(), whose answer can be to ask. No callback
    // is given for a refusal, so the model stays as it is.
    m_changeAlert = new RuleAlert(
        this, QStringLiteral("changeProtection"),
        environmentText(this, Fr::text("Modifier cette protection ?")),
        environmentText(this, message), environmentText(this, Fr::text("Confirmer")),
        [this, rule] { m_viewModel.store(rule); }, nullptr);
    m_changeAlert->setConfirmEnabled(m_viewModel.state().canEdit);
    m_changeAlert->open();
}

void RulesView::askRemoval(const QString& id) {
    if (!m_viewModel.rule(id) || isBuiltInProtectionRuleID(id) || !m_viewModel.state().canEdit)
        return;
    if (m_removalAlert)
        m_removalAlert->done(QDialog::Rejected);
    m_removalAlert = new RuleAlert(
        this, QStringLiteral("removeProtection"),
        environmentText(this, Fr::text("Retirer cette protection ?")),
        environmentText(
            this, Fr::text("Aucun fichier ne sera supprimé maintenant. Les éléments concernés "
                           "pourront toutefois être transférés ou supprimés après une "
                           "nouvelle analyse.")),
        environmentText(this, Fr::text("Retirer la protection")),
        [this, id] { m_viewModel.remove(id); }, nullptr);
    m_removalAlert->setConfirmEnabled(m_viewModel.state().canEdit);
    m_removalAlert->open();
}

void RulesView::openOptions(const QModelIndex& index, const QRect& at) {
    const QString id = index.data(ProtectionRulesModel::idRole).toString();
    if (isBuiltInProtectionRuleID(id) || !m_viewModel.state().canEdit)
        return;
    // The cast needs an index that comes straight from a ProtectionRulesModel; with a proxy model
    // in between it would be invalid. The category then gives the list against whose viewport the
    // menu is placed.
    const RowList* list =
        rules(static_cast<const ProtectionRulesModel*>(index.model())->category());
    delete m_menu;
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("ruleOptions"));
    // Closing the menu deletes it, which clears m_menu, so optionsMenu() returns null again.
    m_menu->setAttribute(Qt::WA_DeleteOnClose);
    // popup() returns before a choice is made, so the actions carry a copy of the id and not the
    // index, which could be stale by then.
    m_menu->addAction(environmentText(this, Fr::text("Modifier")), this, [this, id] { edit(id); });
    m_menu->addAction(environmentText(this, Fr::text("Retirer la protection")), this,
                      [this, id] { askRemoval(id); });
    const QRect row = at;
    // The rectangle is in viewport coordinates and has to be mapped to the screen. For a row at
    // 0,0 that is 600 wide and 40 high, right() is 599 and bottom() is 39, so the menu opens at
    // 519,39 of the viewport, near the row's right end.
    m_menu->popup(list->viewport()->mapToGlobal(QPoint(row.right() - 80, row.bottom())));
}

// Ends the prompts as rejections, so a change still waiting for an answer is not stored. Each
// pointer is tested first because a prompt may never have been opened or may already be gone.
void RulesView::closePrompts() {
    // Nothing of them is kept: each was for the rules as they were.
    if (m_editor)
        m_editor->done(QDialog::Rejected);
    for (RuleAlert* alert : {m_changeAlert.data(), m_removalAlert.data()}) {
        if (alert)
            alert->done(QDialog::Rejected);
    }
    if (m_menu)
        m_menu->close();
}

} // namespace vistrel
