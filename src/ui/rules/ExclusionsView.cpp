/*
 * Builds a page of three cards (preset groups, own exclusions, one option) and keeps them equal to
 * the view model's state. Clicks go to the view model, and follow() copies its state back into the
 * switches, badges, list and texts. The add sheet and the removal question are separate dialogs
 * tracked by QPointer, so that a closed and destroyed one reads as null. m_shown holds the last
 * state copied, which is how follow() notices another profile and closes both dialogs. The cards
 * must be built before following starts, because follow() uses their widgets without checking
 * them.
 */
#include "ui/rules/ExclusionsView.h"

#include "core/LocalizedText.h"
#include "model/MessageFormat.h"
#include "ui/design/Card.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/InfoPopoverButton.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/ProfilePageHeader.h"
#include "ui/design/Switch.h"
#include "ui/rules/ExclusionAddSheet.h"
#include "ui/rules/ExclusionRowDelegate.h"
#include "ui/rules/RowList.h"
#include "ui/rules/RuleAlert.h"
#include "ui/rules/RuleChangeBadge.h"
#include "ui/rules/RulePageParts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// The wording depends on the kind of target, so follow() asks for it again at each update instead
// of setting it once.
std::vector<LocalizableText> helpTexts(bool isLocalTarget) {
    if (isLocalTarget)
        return {Fr::text("Fichiers et dossiers de ce profil qui ne sont jamais copiés dans le "
                         "dossier local cible."),
                Fr::text("Un élément exclu déjà présent dans le dossier local cible n’est ni "
                         "remplacé ni supprimé. L’analyse ne le lit pas.")};
    return {Fr::text("Fichiers et dossiers de ce profil qui ne sont jamais envoyés sur le "
                     "serveur."),
            Fr::text("Un élément exclu déjà présent sur le serveur n’est ni remplacé ni supprimé. "
                     "L’analyse ne le lit pas.")};
}

} // namespace

ExclusionsView::ExclusionsView(ExclusionsViewModel& viewModel, QWidget* parent)
    : RuleListPage(viewModel, QStringLiteral("exclusionsView"), QStringLiteral("exclusionsContent"),
                   parent)
    , m_viewModel(viewModel) {
    // Added to the column before the header, which is what puts anything inserted in it later
    // above the header.
    m_bannerSlot = new QVBoxLayout;
    m_bannerSlot->setContentsMargins(0, 0, 0, 0);
    column()->addLayout(m_bannerSlot);
    addHeader({});
    column()->addWidget(buildSuggestionsCard());
    column()->addWidget(buildOwnCard());
    column()->addWidget(buildOptionCard());
    column()->addStretch(1);
    // Comes last: follow() reaches into the switches, the list and the labels created by the three
    // cards above.
    startFollowing();
}

// The add sheet has the window as its parent, not this page, so it would not go away with the page
// by itself.
ExclusionsView::~ExclusionsView() {
    closePrompts();
}

// Makes one row for each group and keeps its switch and badge at the index of the group's value.
// The arrays hold four entries, so the values must stay within 0 to 3; a fifth group needs larger
// arrays.
Card* ExclusionsView::buildSuggestionsCard() {
    QVBoxLayout* stack = nullptr;
    QWidget* content = cardContent(stack);
    stack->addWidget(new CardTitle(Symbol::sparkles, Fr::text("Exclusions proposées")));
    for (const ExclusionSuggestion group : allExclusionSuggestions) {
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(3);
        texts->addWidget(new KeyLabel(ExclusionsViewModel::suggestionTitle(group), AppFont::body(),
                                      std::nullopt, true));
        auto* patterns =
            new KeyLabel(QString(), AppFont::caption().withDesign(FontDesign::monospaced),
                         DesignColor::secondaryLabel, true);
        // Patterns are shown as they are, not looked up as a text to translate.
        patterns->setVerbatim(suggestionPatternList(group));
        texts->addWidget(patterns);
        row->addLayout(texts, 1);
        row->addSpacing(12);
        auto* badge = new RuleChangeBadge;
        m_suggestionBadges[std::size_t(group)] = badge;
        row->addWidget(badge, 0, Qt::AlignTop);
        // The title stands beside the switch, so its own label is hidden; follow() still gives it
        // one, as the name of the switch.
        auto* toggle = new Switch(QString(), SwitchTint::brandBlue);
        toggle->setObjectName(QStringLiteral("suggestion-") + rawValue(group));
        toggle->setLabelHidden(true);
        m_suggestions[std::size_t(group)] = toggle;
        row->addWidget(toggle, 0, Qt::AlignTop);
        stack->addLayout(row);
        // clicked comes from the user's action and not from setChecked(), so neither the
        // correction below nor follow() sends a change back to the model.
        connect(toggle, &QAbstractButton::clicked, this, [this, group, toggle](bool on) {
            m_viewModel.setSuggestionEnabled(group, on);
            // The model's answer decides; a refused change springs back.
            toggle->setChecked(m_viewModel.state().suggestionsEnabled[std::size_t(group)]);
        });
        // Dividers go between rows, so the last group gets none; this counts on editors being the
        // last of allExclusionSuggestions.
        if (group != ExclusionSuggestion::editors)
            stack->addWidget(rowDivider());
    }
    auto* card = new Card(content);
    card->setObjectName(QStringLiteral("suggestions"));
    return card;
}

// Builds the header row, with a slot for the templates before the add button, and the list with
// its empty text. The list's two callbacks handle the switch and the remove button of a row.
Card* ExclusionsView::buildOwnCard() {
    QVBoxLayout* stack = nullptr;
    QWidget* content = cardContent(stack);
    QHBoxLayout* header = titleRow(stack, Symbol::nosign, Fr::text("Mes exclusions"), 12);
    header->addSpacing(8);
    auto* templates = new QWidget;
    templates->setObjectName(QStringLiteral("templatesSlot"));
    m_templatesSlot = new QHBoxLayout(templates);
    m_templatesSlot->setContentsMargins(0, 0, 0, 0);
    header->addWidget(templates);
    m_add = new ManualActionButton(ManualGlyph::plus, DesignColor::systemBlue,
                                   Fr::text("Ajouter une exclusion"), true);
    m_add->setObjectName(QStringLiteral("addExclusion"));
    header->addWidget(m_add);

    m_ownModel = m_viewModel.makeOwnExclusions(this);
    // Actions carry the rule's id rather than its row, since a row number can mean another rule
    // once the list has changed.
    const auto idAt = [](const QModelIndex& index) {
        return index.data(OwnExclusionsModel::idRole).toString();
    };
    // The first callback asks for the opposite of the state the model holds now. Nothing is
    // flipped here: the row shows the new state once the model has it.
    m_own = addList<ExclusionRowDelegate>(
        stack, QStringLiteral("ownExclusions"), m_ownModel,
        [this, idAt](const QModelIndex& index) {
            m_viewModel.setRuleEnabled(
                idAt(index), index.data(Qt::CheckStateRole).value<Qt::CheckState>() != Qt::Checked);
        },
        [this, idAt](const QModelIndex& index) { askRemoval(idAt(index)); },
        Fr::text("Aucune exclusion personnalisée pour ce profil."));
    // follow() chooses between the list and the empty text by the row count, so it must run again
    // when rows come or go, even if the view model's own change was handled before.
    connect(m_ownModel, &QAbstractItemModel::rowsInserted, this, &ExclusionsView::follow);
    connect(m_ownModel, &QAbstractItemModel::rowsRemoved, this, &ExclusionsView::follow);
    connect(m_add, &QAbstractButton::clicked, this, &ExclusionsView::openAddSheet);
    auto* card = new Card(content);
    card->setObjectName(QStringLiteral("ownExclusionsCard"));
    return card;
}

// Title and explanation start empty because both depend on the target; follow() words them.
Card* ExclusionsView::buildOptionCard() {
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    m_optionTitle = new KeyLabel(QString(), AppFont::body(), std::nullopt, true);
    m_optionExplanation =
        new KeyLabel(QString(), AppFont::caption(), DesignColor::secondaryLabel, true);
    texts->addWidget(m_optionTitle);
    texts->addWidget(m_optionExplanation);
    row->addLayout(texts, 1);
    row->addSpacing(16);
    m_option = new Switch(QString(), SwitchTint::brandBlue);
    m_option->setObjectName(QStringLiteral("showsRemoteExcludedItems"));
    m_option->setLabelHidden(true);
    row->addWidget(m_option, 0, Qt::AlignTop);
    // As with the groups, the switch is set from the model after the request, so a refused change
    // does not stay on screen.
    connect(m_option, &QAbstractButton::clicked, this, [this](bool on) {
        m_viewModel.setOption(on);
        m_option->setChecked(m_viewModel.state().showsRemoteExcludedItems);
    });
    auto* card = new Card(content);
    card->setObjectName(QStringLiteral("option"));
    return card;
}

Switch* ExclusionsView::suggestionSwitch(ExclusionSuggestion group) const {
    return m_suggestions[std::size_t(group)];
}

// Copies the whole state into the widgets and can be run at any time with the same result. It is
// called for changes of the model, of the rows and of the language.
void ExclusionsView::follow() {
    const ExclusionsViewModel::State& state = m_viewModel.state();
    // Both dialogs belong to the profile they were opened for. An update of the same profile
    // leaves them open; a different id closes them. On the first run m_shown is empty and there is
    // nothing to compare.
    if (m_shown && m_shown->profileID != state.profileID)
        closePrompts();
    for (const ExclusionSuggestion group : allExclusionSuggestions) {
        Switch* toggle = m_suggestions[std::size_t(group)];
        toggle->setChecked(state.suggestionsEnabled[std::size_t(group)]);
        toggle->setEnabled(state.canEdit);
        toggle->setLabel(environmentText(this, ExclusionsViewModel::suggestionTitle(group)));
        m_suggestionBadges[std::size_t(group)]->setKey(state.suggestionBadges[std::size_t(group)]);
    }
    // The count comes from the list's model, not from the state, so the empty text matches the
    // rows really there.
    showRows(m_own, m_ownModel->rowCount() != 0);
    m_own.rows->setEnabled(state.canEdit);
    m_add->setEnabled(state.canEdit);
    header()->setHelp(helpTexts(state.isLocalTarget));
    m_optionTitle->setKey(
        state.isLocalTarget
            ? Fr::text("Autoriser la modification des éléments exclus dans le dossier local cible")
            : Fr::text("Autoriser la modification des éléments exclus sur le serveur"));
    m_optionExplanation->setKey(
        state.isLocalTarget
            ? Fr::text("Désactivé (par défaut), Vistrel ne modifie jamais les éléments exclus du "
                       "dossier local cible dans Déploiement manuel : ni copiés vers la source, ni "
                       "remplacés, ni renommés, ni supprimés. Activé, ils se gèrent comme les "
                       "autres, par exemple pour supprimer un élément copié par erreur. Pour les "
                       "voir ou les masquer, utilisez l’œil sous chaque volet du Déploiement "
                       "manuel. Auto-déploiement les laisse toujours de côté.")
            : Fr::text("Désactivé (par défaut), Vistrel ne modifie jamais les éléments exclus du "
                       "serveur dans Déploiement manuel : ni téléchargés, ni remplacés, ni "
                       "renommés, ni supprimés. Activé, ils se gèrent comme les autres, par "
                       "exemple pour supprimer un élément publié par erreur. Pour les voir ou les "
                       "masquer, utilisez l’œil sous chaque volet du Déploiement manuel. "
                       "Auto-déploiement les laisse toujours de côté."));
    m_option->setChecked(state.showsRemoteExcludedItems);
    m_option->setEnabled(state.canEdit);
    // Read after setKey() above, so the switch is named after the title for the current target and
    // not the previous one.
    m_option->setLabel(m_optionTitle->text());
    // The question can still be open when changes become impossible, so its confirm button follows
    // too. The add sheet needs nothing here: it listens to the view model itself.
    if (m_removalAlert)
        m_removalAlert->setConfirmEnabled(state.canEdit);
    // Stored at the end, as the comparison at the top needs the former state.
    m_shown = state;
}

void ExclusionsView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The switches' names are worded in the page's language.
    if (event->type() == QEvent::LocaleChange)
        follow();
}

// Does nothing while changes are refused, which also covers callers other than the button.
void ExclusionsView::openAddSheet() {
    if (!m_viewModel.state().canEdit)
        return;
    // The former sheet is closed before the pointer is replaced; otherwise it would stay open with
    // closePrompts() unable to reach it.
    if (m_sheet)
        m_sheet->done(QDialog::Rejected);
    // Each opening starts with the folders of a name and an empty pattern.
    m_sheet = new ExclusionAddSheet(m_viewModel, window());
    // open() returns at once, so the page goes on following the model while the sheet is up.
    m_sheet->open();
}

// Asks before removing: the rule itself goes only when the question is confirmed. The id is looked
// up in the current rows to find the pattern to quote.
void ExclusionsView::askRemoval(const QString& id) {
    const ExclusionsViewModel::State& state = m_viewModel.state();
    if (!state.canEdit)
        return;
    QString pattern;
    for (int row = 0; row < m_ownModel->rowCount(); ++row) {
        if (m_ownModel->rule(row).id == id)
            pattern = m_ownModel->rule(row).pattern;
    }
    // An id that is no longer in the list finds no pattern, and no question is asked.
    if (pattern.isEmpty())
        return;
    if (m_removalAlert)
        m_removalAlert->done(QDialog::Rejected);
    // Holds the untranslated text with its %@ mark. It is translated first and the pattern put in
    // afterwards, because the lookup needs the text unchanged.
    const QString message =
        state.isLocalTarget
            ? Fr::text("« %@ » pourra de nouveau être copié dans le dossier local cible, et un "
                       "élément déjà présent remplacé ou supprimé, après une nouvelle analyse. "
                       "Aucun fichier n’est supprimé maintenant.")
            : Fr::text("« %@ » pourra de nouveau être envoyé sur le serveur, et un élément déjà "
                       "présent remplacé ou supprimé, après une nouvelle analyse. Aucun fichier "
                       "n’est supprimé maintenant.");
    // The callback keeps its own copy of the id, since it runs long after this call has returned
    // and the caller's string may be gone.
    m_removalAlert = new RuleAlert(
        this, QStringLiteral("removeExclusion"),
        environmentText(this, Fr::text("Retirer cette exclusion ?")),
        formatMessage(environmentText(this, message), pattern),
        environmentText(this, Fr::text("Retirer l’exclusion")),
        [this, id] { m_viewModel.remove(id); }, nullptr);
    m_removalAlert->setConfirmEnabled(state.canEdit);
    m_removalAlert->open();
}

// Closes both dialogs as rejected, never as confirmed. Either may be missing: the pointers are
// null before the first opening and after a dialog is destroyed.
void ExclusionsView::closePrompts() {
    if (m_sheet)
        m_sheet->done(QDialog::Rejected);
    if (m_removalAlert)
        m_removalAlert->done(QDialog::Rejected);
}

} // namespace vistrel
