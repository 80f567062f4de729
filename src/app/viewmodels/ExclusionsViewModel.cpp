/*
 * Drives the exclusions page of a profile. project() reduces the app model to a State that the
 * binding holds, and edits go back to the app model after a check that it takes changes. Rules are
 * split by suggestionForRuleID(): those of a preset group appear in State as one switch per group,
 * the others as rows of OwnExclusionsModel. The add form is checked beforehand by formMessage()
 * and canSubmit(), which build a temporary rule and ask it for its validation message.
 */
#include "app/viewmodels/ExclusionsViewModel.h"

#include "app/AppModel.h"
#include "core/LocalizedText.h"
#include "core/Unicode.h"
#include "model/RuleChangeSummary.h"

namespace vistrel {

namespace {

// formMessage() compares this text with the message it is about to show. The wording must stay
// identical to the one the rule's validation returns, or the variant for a local target is no
// longer chosen.
const QString relativePathMessage =
    Fr::text("Utilisez un chemin relatif au dossier local, sans / initial, . ni ...");

ExclusionRule candidate(ProtectionRuleKind kind, const QString& pattern) {
    // The id only has to be a valid one: the form validates, the model makes the real one.
    return ExclusionRule{QStringLiteral("custom.candidate"), kind, pattern, true};
}

bool isBlank(const QString& pattern) {
    return unicode::trimmedWhitespaceAndNewlines(pattern).isEmpty();
}

} // namespace

OwnExclusionsModel::OwnExclusionsModel(AppModel& model, QObject* parent)
    : KeyedListModel(parent)
    , m_model(model) {
    // The signal reports later changes only, so the first rows are filled here.
    sync();
    connect(&model, &AppModel::profileChanged, this, &OwnExclusionsModel::sync);
    connect(&model.rules(), &RulesFeatureModel::ruleChangeChanged, this,
            &OwnExclusionsModel::followRuleChange);
}

// The badge is not part of m_rows: data() works it out from the current rule change. A new rule
// change can therefore leave the rows equal and still alter their badges, so the badge role is
// announced for the whole list.
void OwnExclusionsModel::followRuleChange() {
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {changeBadgeRole});
}

void OwnExclusionsModel::sync() {
    std::vector<ExclusionRule> next;
    for (const ExclusionRule& rule : m_model.profile().exclusionRules) {
        // Switched-off rules are kept too; only the preset ones are left out.
        if (!suggestionForRuleID(rule.id))
            next.push_back(rule);
    }
    follow(m_rows, std::move(next), [](const ExclusionRule& rule) { return rule.id; });
}

int OwnExclusionsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant OwnExclusionsModel::data(const QModelIndex& index, int role) const {
    // checkIndex() accepts an invalid index unless told otherwise, so validity is tested first. It
    // then refuses indexes of another model and rows past rowCount(), which keeps the direct
    // access to m_rows in range.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return {};
    const ExclusionRule& rule = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return rule.pattern;
    case Qt::CheckStateRole:
        return rule.isEnabled ? Qt::Checked : Qt::Unchecked;
    case idRole:
        return rule.id;
    case kindRole:
        return int(rule.kind);
    case changeBadgeRole:
        return ruleChangeBadgeText(ruleChangeBadge(m_model.rules().ruleChange(), {rule.id}));
    default:
        return {};
    }
}

Qt::ItemFlags OwnExclusionsModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
           Qt::ItemNeverHasChildren;
}

QHash<int, QByteArray> OwnExclusionsModel::roleNames() const {
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(idRole, "id");
    names.insert(kindRole, "kind");
    names.insert(changeBadgeRole, "changeBadge");
    return names;
}

ExclusionsViewModel::ExclusionsViewModel(AppModel& model, QObject* parent)
    : RulePageViewModel(model, parent)
    , m_binding(*this, [&model] { return project(model); }) {
    watchPage(m_binding);
    // The group badges in State come from the rule change, which has a signal of its own.
    m_binding.watch(&model.rules(), &RulesFeatureModel::ruleChangeChanged);
}

ExclusionsViewModel::~ExclusionsViewModel() = default;

ExclusionsViewModel::State ExclusionsViewModel::project(const AppModel& model) {
    State state;
    const SyncProfile& profile = model.profile();
    state.profileID = profile.id;
    state.isLocalTarget = isLocalTarget(profile);
    state.canEdit = takesChanges(model);
    state.showsRemoteExcludedItems = profile.showsRemoteExcludedItems;
    for (const ExclusionRule& rule : profile.exclusionRules) {
        const std::optional<ExclusionSuggestion> group = suggestionForRuleID(rule.id);
        // Own rules count whether on or off, while a preset rule matters only when it is on. With
        // two rules of one group, one on and one off, and three own rules, the group's switch is
        // on and ownCount is 3.
        if (!group)
            ++state.ownCount;
        else if (rule.isEnabled)
            state.suggestionsEnabled[std::size_t(*group)] = true;
    }
    // Without a rule change the badges keep their default, the empty string.
    if (model.rules().ruleChange()) {
        for (const ExclusionSuggestion group : allExclusionSuggestions) {
            QStringList ids;
            for (const ExclusionRule& rule : suggestionRules(group))
                ids.append(rule.id);
            // All the ids of the group go into one call, so the group gets a single badge, where
            // an own rule is asked for alone.
            state.suggestionBadges[std::size_t(group)] =
                ruleChangeBadgeText(ruleChangeBadge(model.rules().ruleChange(), ids));
        }
    }
    return state;
}

OwnExclusionsModel* ExclusionsViewModel::makeOwnExclusions(QObject* parent) const {
    return new OwnExclusionsModel(m_model, parent);
}

std::optional<QString> ExclusionsViewModel::formMessage(ProtectionRuleKind kind,
                                                        const QString& pattern,
                                                        const std::optional<QString>& addError,
                                                        bool canEdit, bool isLocalTarget) {
    if (isBlank(pattern))
        return std::nullopt;
    if (!canEdit)
        return refusalText();
    // The model's answer to the last attempt comes before the candidate's check, which is then not
    // run.
    std::optional<QString> message =
        addError ? addError : candidate(kind, pattern).validationMessage();
    // The comparison follows the choice above, so the relative-path message is reworded whether it
    // came from the model or from the candidate.
    if (message && isLocalTarget && *message == relativePathMessage)
        return Fr::text(
            "Utilisez un chemin relatif au dossier local source, sans / initial, . ni ...");
    return message;
}

// Whether the page takes changes is not part of this answer; add() tests that itself and returns
// refusalText().
bool ExclusionsViewModel::canSubmit(ProtectionRuleKind kind, const QString& pattern) {
    return !isBlank(pattern) && !candidate(kind, pattern).validationMessage();
}

QString ExclusionsViewModel::suggestionTitle(ExclusionSuggestion group) {
    switch (group) {
    case ExclusionSuggestion::versionControl:
        return Fr::text("Historique de versions");
    case ExclusionSuggestion::codingAssistants:
        return Fr::text("Réglages d’assistants de codage");
    case ExclusionSuggestion::assistantNotes:
        return Fr::text("Notes d’assistant IA");
    case ExclusionSuggestion::editors:
        return Fr::text("Réglages d’éditeurs");
    }
    // Reached only by a value outside the enumerators above. Leaving out a default case lets
    // compilers warn when a new group has no title.
    return {};
}

QString ExclusionsViewModel::refusalText() {
    return Fr::text("Les exclusions ne peuvent pas être modifiées pour le moment.");
}

// The permission is projected from the model at the moment of the call, not taken from the held
// state(). While changes are refused, the call does nothing and says nothing; the switches, the
// removal and the option below follow the same rule.
void ExclusionsViewModel::setSuggestionEnabled(ExclusionSuggestion group, bool enabled) {
    if (project(m_model).canEdit)
        m_model.setExclusionSuggestionEnabled(group, enabled);
}

void ExclusionsViewModel::setRuleEnabled(const QString& id, bool enabled) {
    if (project(m_model).canEdit)
        m_model.setExclusionRuleEnabled(id, enabled);
}

void ExclusionsViewModel::remove(const QString& id) {
    if (project(m_model).canEdit)
        m_model.removeExclusionRule(id);
}

void ExclusionsViewModel::setOption(bool value) {
    if (project(m_model).canEdit)
        m_model.setExclusionOption(value);
}

// Unlike the other edits, a refusal here is returned as text, because the form has a place to show
// it.
std::optional<QString> ExclusionsViewModel::add(ProtectionRuleKind kind, const QString& pattern) {
    if (!project(m_model).canEdit)
        return refusalText();
    // The pattern is passed on as typed: isBlank() trims a copy for its own test only.
    return m_model.addExclusionRule(kind, pattern);
}

} // namespace vistrel
