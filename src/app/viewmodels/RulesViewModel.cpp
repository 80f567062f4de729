/*
 * Serves the page of protection rules and its editor. The static functions judge a draft rule
 * without touching the model: choose() turns a picked path into a pattern, editorMessage() and
 * isApplicable() check the draft, and saveChoice() tells whether saving needs a question first.
 * save() writes at once or returns ask, and store() then writes without asking. Every write first
 * checks canEdit on a fresh projection of the model.
 */
#include "app/viewmodels/RulesViewModel.h"

#include "app/AppModel.h"
#include "app/viewmodels/ProtectionRulesModel.h"
#include "core/LocalizedText.h"
#include "core/Unicode.h"
#include "core/Uuid.h"

#include <QDir>

#include <algorithm>

namespace vistrel {

namespace {

// editorMessage() compares the rule's own validation message with this text to recognise it, so
// the two must stay identical. If one were reworded alone, the variant for a local target would no
// longer appear.
const QString rulesRelativePathMessage =
    Fr::text("Utilisez un chemin relatif au dossier local, sans / initial, . ni ...");
const QString nameMessage = Fr::text("Donnez un nom de 1 à 100 caractères à la protection.");

// Tabs, escapes and the C1 controls: nothing a person types into a name, and nothing a list
// should draw. Format characters stay, since emoji sequences are joined by one.
bool holdsControlCharacter(const QString& text) {
    // Goes by whole code points: in UTF-16 units, half of an emoji's surrogate pair would be
    // looked up on its own, with a category that says nothing about the character.
    for (const char32_t scalar : text.toUcs4()) {
        if (QChar::category(scalar) == QChar::Other_Control)
            return true;
    }
    return false;
}

} // namespace

RulesViewModel::RulesViewModel(AppModel& model, QObject* parent)
    : RulePageViewModel(model, parent)
    , m_binding(*this, [&model] { return project(model); }) {
    watchPage(m_binding);
}

RulesViewModel::~RulesViewModel() = default;

RulesViewModel::State RulesViewModel::project(const AppModel& model) {
    State state;
    const SyncProfile& profile = model.profile();
    state.profileID = profile.id;
    state.profileName = profile.name;
    state.sourcePath = profile.sourcePath;
    state.isLocalTarget = isLocalTarget(profile);
    state.isBusy = model.phase().isBusy();
    state.canEdit = takesChanges(model);
    state.ruleCount = int(profile.protectionRules.size());
    // The category's value is used as an index, so categoryCounts needs a place for each category.
    // Disabled rules are counted too, as in ruleCount.
    for (const ProtectionRule& rule : profile.protectionRules)
        ++state.categoryCounts[std::size_t(rule.category)];
    return state;
}

ProtectionRulesModel* RulesViewModel::makeRules(ProtectionCategory category,
                                                QObject* parent) const {
    return new ProtectionRulesModel(m_model, category, parent);
}

// The values are given by position and must follow the order of ProtectionRule's fields. The
// pattern starts empty, which keeps editorMessage() from complaining before anything is entered.
ProtectionRule RulesViewModel::newRule() {
    return ProtectionRule{uuidText(QUuid::createUuid()),
                          QString(),
                          ProtectionCategory::siteData,
                          ProtectionRuleKind::directoryPath,
                          QString(),
                          true,
                          std::nullopt};
}

// Asks only when an existing rule that is built in or enabled gets another kind or pattern.
// Changing the pattern "cache" to "Cache" on an enabled rule asks; changing only its name does
// not. A rule with an unknown id is new and is stored directly.
RulesViewModel::SaveChoice RulesViewModel::saveChoice(const std::vector<ProtectionRule>& stored,
                                                      const ProtectionRule& saved) {
    const auto found = std::find_if(stored.begin(), stored.end(),
                                    [&](const ProtectionRule& r) { return r.id == saved.id; });
    if (found == stored.end())
        return SaveChoice::store;
    // A custom rule that is switched off may be changed freely. A built-in one does not take this
    // way out, even when it is off.
    if (!isBuiltInProtectionRuleID(found->id) && !found->isEnabled)
        return SaveChoice::store;
    // Letter case counts: on a case-sensitive server "Private" and "private" are two folders.
    if (saved.kind != found->kind || saved.pattern != found->pattern)
        return SaveChoice::ask;
    return SaveChoice::store;
}

// The first match wins: the error of a failed choice, then silence for an empty pattern, then the
// name, then the rule's own validation. No message does not mean the rule can be saved, since
// isApplicable() makes no exception for an empty pattern.
std::optional<QString> RulesViewModel::editorMessage(const ProtectionRule& rule, bool isLocalTarget,
                                                     const std::optional<QString>& selectionError) {
    if (selectionError)
        return selectionError;
    if (rule.pattern.isEmpty())
        return std::nullopt;
    if (holdsControlCharacter(rule.name))
        return nameMessage;
    std::optional<QString> message = rule.validationMessage();
    if (message && isLocalTarget && *message == rulesRelativePathMessage)
        return Fr::text(
            "Utilisez un chemin relatif au dossier local source, sans / initial, . ni ...");
    return message;
}

bool RulesViewModel::isApplicable(const ProtectionRule& rule) {
    return !holdsControlCharacter(rule.name) && !rule.validationMessage();
}

// Turns "/data/site" and "/data/site/img/logo.png" into "img/logo.png". Gives nothing if either
// path is empty or the choice lies outside the source.
std::optional<QString> RulesViewModel::relativePattern(const QString& sourcePath,
                                                       const QString& chosenPath) {
    if (sourcePath.isEmpty() || chosenPath.isEmpty())
        return std::nullopt;
    // The closing slash keeps "/data/site2/a" from passing as part of "/data/site". It is added
    // only when absent, because cleanPath() leaves the root as "/".
    QString source = QDir::cleanPath(sourcePath);
    if (!source.endsWith(u'/'))
        source += u'/';
    const QString chosen = QDir::cleanPath(chosenPath);
    // The source itself never starts with itself followed by "/", so it cannot be chosen.
    if (chosen.startsWith(source))
        return chosen.mid(source.size());
    // The same accented name can be spelled composed or decomposed, and the plain comparison then
    // fails. Both paths are normalised and tried again. The plain test comes first so that a
    // direct match keeps the spelling of the chosen path.
    const QString canonicalSource = unicode::nfc(source);
    const QString canonicalChosen = unicode::nfc(chosen);
    if (canonicalChosen.startsWith(canonicalSource) &&
        canonicalChosen.size() > canonicalSource.size())
        return canonicalChosen.mid(canonicalSource.size());
    return std::nullopt;
}

QString RulesViewModel::outsideSourceMessage(bool isLocalTarget) {
    return isLocalTarget
               ? Fr::text("Choisissez un élément situé dans le dossier local source du profil.")
               : Fr::text("Choisissez un élément situé dans le dossier local du profil.");
}

// Works on its own copy of the rule. On a path outside the source the rule comes back unchanged,
// along with the message to show.
RulesViewModel::Chosen RulesViewModel::choose(ProtectionRule rule, const QString& sourcePath,
                                              const QString& chosenPath, bool isLocalTarget) {
    const std::optional<QString> pattern = relativePattern(sourcePath, chosenPath);
    if (!pattern)
        return Chosen{std::move(rule), outsideSourceMessage(isLocalTarget)};
    rule.pattern = *pattern;
    // A name already typed is kept. A blank one takes the last part of the pattern, so
    // "img/logo.png" gives "logo.png".
    if (unicode::trimmedWhitespaceAndNewlines(rule.name).isEmpty())
        rule.name = pattern->section(u'/', -1);
    return Chosen{std::move(rule), std::nullopt};
}

// The result says only whether a question is needed: store also comes back, with nothing written,
// while the model takes no change.
RulesViewModel::SaveChoice RulesViewModel::save(const ProtectionRule& rule) {
    if (!project(m_model).canEdit)
        return SaveChoice::store;
    const SaveChoice choice = saveChoice(m_model.profile().protectionRules, rule);
    if (choice == SaveChoice::store)
        m_model.saveProtectionRule(rule);
    return choice;
}

// Writes without consulting saveChoice(), for a rule whose question is already answered. canEdit
// is checked again because it may have changed since save() returned.
void RulesViewModel::store(const ProtectionRule& rule) {
    if (project(m_model).canEdit)
        m_model.saveProtectionRule(rule);
}

void RulesViewModel::enable(const QString& id) {
    if (project(m_model).canEdit)
        m_model.setProtectionRuleEnabled(id, true);
}

void RulesViewModel::remove(const QString& id) {
    if (project(m_model).canEdit)
        m_model.removeProtectionRule(id);
}

std::optional<ProtectionRule> RulesViewModel::rule(const QString& id) const {
    const std::vector<ProtectionRule>& rules = m_model.profile().protectionRules;
    const auto found = std::find_if(rules.begin(), rules.end(),
                                    [&](const ProtectionRule& r) { return r.id == id; });
    if (found == rules.end())
        return std::nullopt;
    return *found;
}

// Not a coroutine itself: it hands on the model's task, so the wait does not depend on this view
// model.
QCoro::Task<std::optional<QString>> RulesViewModel::chooseItem(ProtectionRuleKind kind) {
    return m_model.chooseProtectedItem(kind);
}

} // namespace vistrel
