/*
 * Manages saved rule templates, applies or removes rules in the current profile, and moves rules
 * to and from template files. Saving, renaming, deleting, applying and removing first ask
 * canEditRules, prepare the new state in a copy, and hand it over only once it is complete, so a
 * refused request leaves the old state in place. Applying and removing rules also build a
 * RuleChangeReport, which showRuleChange publishes together with the set of rule pages that still
 * have something unseen. File reads and writes run as jobs on the workers; their coroutines check
 * that the model still exists before touching it again.
 */
#include "app/RuleFileAccess.h"
#include "app/RulesFeatureModel.h"
#include "core/Clock.h"
#include "core/LocalizedText.h"
#include "core/Unicode.h"
#include "core/WorkerPool.h"
#include "rules/RuleTemplateFile.h"

#include <QPointer>

#include <algorithm>
#include <iterator>

namespace vistrel {

namespace {

// A protection rule counts as custom purely by its id: editing the pattern of a built-in rule does
// not make it custom.
bool isCustomProtection(const ProtectionRule& rule) {
    return !isBuiltInProtectionRuleID(rule.id);
}

// An exclusion rule is custom when no suggestion has its id.
bool isCustomExclusion(const ExclusionRule& rule) {
    return !suggestionForRuleID(rule.id).has_value();
}

// Keeps the profile's order, which matters because removeExportedCustomRules compares two such
// lists element by element.
std::vector<ProtectionRule> customProtectionsOf(const SyncProfile& profile) {
    std::vector<ProtectionRule> rules;
    std::copy_if(profile.protectionRules.begin(), profile.protectionRules.end(),
                 std::back_inserter(rules), isCustomProtection);
    return rules;
}

std::vector<ExclusionRule> customExclusionsOf(const SyncProfile& profile) {
    std::vector<ExclusionRule> rules;
    std::copy_if(profile.exclusionRules.begin(), profile.exclusionRules.end(),
                 std::back_inserter(rules), isCustomExclusion);
    return rules;
}

// Looks at these three counts only; showRuleChange uses it to decide which pages a report
// concerns.
bool changesNothing(const RuleChangeReport::Counts& counts) {
    return counts.added == 0 && counts.reenabled == 0 && counts.removed == 0;
}

} // namespace

// Swaps the whole list without asking canEditRules and without noting a configuration change,
// unlike the save, rename and delete operations below.
void RulesFeatureModel::replaceRuleTemplates(std::vector<RuleTemplate> templates) {
    setRuleTemplates(std::move(templates));
}

void RulesFeatureModel::noteRulePageShown(ProfilePage page) {
    // Leaving early keeps the setter from running for a page that has nothing unseen.
    if (!m_unseenRulePages.contains(page))
        return;
    auto unseen = m_unseenRulePages;
    unseen.erase(page);
    setUnseenRulePages(std::move(unseen));
}

bool RulesFeatureModel::canEditRules() const {
    return rulesAreIdle() && !m_context.isTerminating() && !m_context.isPreparingAppFiles();
}

// Returns true only when a template was added. A full list shows an error, while a name or content
// that fails validation, or a template without rules, is refused silently, so the caller has to
// rely on the result.
bool RulesFeatureModel::saveRuleTemplate(const QString& name, bool includesProtectionRules,
                                         bool includesExclusionRules) {
    const SyncProfile& profile = m_context.profile();
    if (!canEditRules())
        return false;
    // The test comes before the insertion, so a list that already holds exactly the maximum is
    // refused.
    if (m_ruleTemplates.size() >= static_cast<std::size_t>(maximumRuleTemplateCount)) {
        showRuleError(RuleTemplateError(RuleTemplateError::Case::tooMany));
        return false;
    }
    RuleTemplate made = RuleTemplate::make(
        unicode::trimmedWhitespaceAndNewlines(name),
        includesProtectionRules ? profile.protectionRules : std::vector<ProtectionRule>{},
        includesExclusionRules ? profile.exclusionRules : std::vector<ExclusionRule>{},
        m_context.clock->now());
    try {
        made.validate();
    } catch (const RuleTemplateError&) {
        return false;
    }
    // Both lists are empty when neither kind was asked for, or when the chosen kinds have no rules
    // in the profile.
    if (made.protectionRules.empty() && made.exclusionRules.empty())
        return false;
    auto templates = m_ruleTemplates;
    templates.push_back(std::move(made));
    setRuleTemplates(std::move(templates));
    m_context.noteConfigurationChange();
    return true;
}

void RulesFeatureModel::renameRuleTemplate(const QUuid& id, const QString& name) {
    if (!canEditRules())
        return;
    auto templates = m_ruleTemplates;
    const auto found = std::find_if(templates.begin(), templates.end(),
                                    [&](const RuleTemplate& t) { return t.id == id; });
    if (found == templates.end())
        return;
    // The new name is validated on a separate copy, so a rejected name leaves the stored template
    // and its modification time as they were.
    RuleTemplate renamed = *found;
    renamed.name = unicode::trimmedWhitespaceAndNewlines(name);
    renamed.modifiedAt = m_context.clock->now().wholeSeconds();
    try {
        renamed.validate();
    } catch (const RuleTemplateError&) {
        return;
    }
    *found = std::move(renamed);
    setRuleTemplates(std::move(templates));
    m_context.noteConfigurationChange();
}

void RulesFeatureModel::deleteRuleTemplate(const QUuid& id) {
    if (!canEditRules())
        return;
    auto templates = m_ruleTemplates;
    // An unknown id removes nothing, but the list is still published and the change still noted.
    std::erase_if(templates, [&](const RuleTemplate& t) { return t.id == id; });
    setRuleTemplates(std::move(templates));
    m_context.noteConfigurationChange();
}

// False means the request was not taken up: editing is blocked or there are no items. True means
// it was handled, which includes the case where applying failed and an error was shown.
bool RulesFeatureModel::applyRuleTemplate(const std::vector<RuleApplicationItem>& items,
                                          const std::optional<QString>& templateName) {
    const SyncProfile& profile = m_context.profile();
    if (!canEditRules() || items.empty())
        return false;
    std::optional<AppliedRules> applied;
    try {
        // Yields the complete new profile and its report together, so an Error thrown here leaves
        // the current profile untouched.
        applied = applyRuleItems(items, profile);
    } catch (const Error& error) {
        showRuleError(error);
        return true;
    }
    // The new profile must be in place before the notification and the reload that follow, since
    // both concern its rules.
    m_context.editProfile(std::move(applied->profile));
    m_context.protectionRulesDidChange();
    // The local pane is reloaded only if at least one item carries an exclusion rule; protection
    // rules alone do not call for it.
    const bool touchesExclusions =
        std::any_of(items.begin(), items.end(), [](const RuleApplicationItem& item) {
            return std::holds_alternative<ExclusionRule>(item.kind);
        });
    if (touchesExclusions)
        m_context.reloadLocalPane();
    RuleChangeReport report = std::move(applied->report);
    report.templateName = templateName;
    showRuleChange(std::move(report));
    m_context.recordAppliedRules();
    m_context.recordCustomProtection();
    return true;
}

// A kind that was not asked for counts as zero and is skipped. For example, with 5 protection
// rules of which 2 are custom, and only protections chosen, the report says 2 removed, lists 2
// patterns, and 3 rules remain.
bool RulesFeatureModel::removeCustomRules(bool protectionRules, bool exclusionRules) {
    const SyncProfile& profile = m_context.profile();
    if (!canEditRules())
        return false;
    const int protectionCount = protectionRules ? customProtectionRuleCount() : 0;
    const int exclusionCount = exclusionRules ? customExclusionRuleCount() : 0;
    if (protectionCount == 0 && exclusionCount == 0)
        return false;
    RuleChangeReport report;
    SyncProfile edited = profile;
    if (protectionCount != 0) {
        // The patterns have to be collected before erase_if runs, because the rules that hold them
        // are gone afterwards.
        for (const ProtectionRule& rule : edited.protectionRules) {
            if (isCustomProtection(rule))
                report.removedPatterns.append(rule.pattern);
        }
        report.protections.removed = protectionCount;
        std::erase_if(edited.protectionRules, isCustomProtection);
    }
    if (exclusionCount != 0) {
        for (const ExclusionRule& rule : edited.exclusionRules) {
            if (isCustomExclusion(rule))
                report.removedPatterns.append(rule.pattern);
        }
        report.exclusions.removed = exclusionCount;
        std::erase_if(edited.exclusionRules, isCustomExclusion);
    }
    m_context.editProfile(std::move(edited));
    m_context.protectionRulesDidChange();
    if (exclusionCount != 0)
        m_context.reloadLocalPane();
    showRuleChange(std::move(report));
    return true;
}

// A report without changes clears the one on display. Otherwise the pages it touches become
// unseen, except the page already selected: with 2 protections added and 1 exclusion removed while
// the exclusions page is open, only the protections page is marked.
void RulesFeatureModel::showRuleChange(RuleChangeReport report) {
    const bool protectionPart = !changesNothing(report.protections);
    const bool exclusionPart = !changesNothing(report.exclusions);
    if (!protectionPart && !exclusionPart) {
        setRuleChange(std::nullopt);
        return;
    }
    std::set<ProfilePage> pages;
    if (protectionPart)
        pages.insert(ProfilePage::protections);
    if (exclusionPart)
        pages.insert(ProfilePage::exclusions);
    pages.erase(m_context.selectedProfilePage());
    setRuleChange(std::move(report));
    setUnseenRulePages(std::move(pages));
}

// Clears the marks along with the report, so no page stays marked for a report that is no longer
// displayed.
void RulesFeatureModel::dismissRuleChange() {
    setRuleChange(std::nullopt);
    setUnseenRulePages({});
}

// Uses the same predicate as the removal, so the number reported by removeCustomRules matches what
// it erases.
int RulesFeatureModel::customProtectionRuleCount() const {
    const SyncProfile& profile = m_context.profile();
    return static_cast<int>(std::count_if(profile.protectionRules.begin(),
                                          profile.protectionRules.end(), isCustomProtection));
}

int RulesFeatureModel::customExclusionRuleCount() const {
    const SyncProfile& profile = m_context.profile();
    return static_cast<int>(std::count_if(profile.exclusionRules.begin(),
                                          profile.exclusionRules.end(), isCustomExclusion));
}

// Besides the file's bytes and name, the result keeps the profile id and the custom rules as they
// stood, which removeExportedCustomRules later compares with the current ones.
RulesFeatureModel::RuleTemplateExport RulesFeatureModel::ruleTemplateExport() const {
    const SyncProfile& profile = m_context.profile();
    // The profile's name serves as the template name and is cut by graphemes, so the limit never
    // splits a visible character.
    const RuleTemplate exported = RuleTemplate::make(
        unicode::graphemesWithinLimit(profile.name, maximumRuleTemplateNameLength),
        profile.protectionRules, profile.exclusionRules, m_context.clock->now());
    QByteArray bytes = RuleTemplateFile::exportTemplate(exported);
    return RuleTemplateExport{std::move(bytes), RuleTemplateFile::fileName(exported), profile.id,
                              customProtectionsOf(profile), customExclusionsOf(profile)};
}

RulesFeatureModel::ExportedRuleRemoval
RulesFeatureModel::removeExportedCustomRules(const RuleTemplateExport& exported,
                                             bool protectionRules, bool exclusionRules) {
    const SyncProfile& profile = m_context.profile();
    if (!canEditRules())
        return ExportedRuleRemoval::refused;
    // By id and equality: a rule added, changed or taken away meanwhile is not in the file.
    const bool asExported =
        profile.id == exported.profileID &&
        (!protectionRules || customProtectionsOf(profile) == exported.protectionRules) &&
        (!exclusionRules || customExclusionsOf(profile) == exported.exclusionRules);
    if (!asExported)
        return ExportedRuleRemoval::changed;
    // Since editing was allowed just above, a false result here comes from having no custom rule
    // of the chosen kinds.
    return removeCustomRules(protectionRules, exclusionRules) ? ExportedRuleRemoval::removed
                                                              : ExportedRuleRemoval::refused;
}

QCoro::Task<std::optional<RuleTemplate>> RulesFeatureModel::importRuleTemplate(QString filePath) {
    QPointer<RulesFeatureModel> self(this);
    // The reader is picked here, and the job captures it with the path and the time by value, so
    // the job never reaches into the model from a worker.
    RuleFileReader read =
        m_context.readRuleFile ? m_context.readRuleFile : RuleFileReader(readRuleTemplateFile);
    auto job = [read = std::move(read), path = std::move(filePath), now = m_context.clock->now()] {
        return RuleTemplateFile::importTemplate(read(path), now);
    };
    std::optional<RuleTemplate> imported;
    std::optional<RuleTemplateError> failure;
    // Failures are only stored in the handlers; showing them needs the model, whose existence is
    // checked after the wait.
    try {
        auto reading = m_context.workers->run(std::move(job));
        imported = co_await reading;
    } catch (const RuleTemplateError& error) {
        failure = error;
    } catch (...) {
        // Whatever else stopped the read, the file was not read.
        failure = RuleTemplateError(RuleTemplateError::Case::unreadable);
    }
    // The model may have been destroyed during the wait, so no member may be used before this
    // test.
    if (!self)
        co_return std::nullopt;
    if (failure) {
        showRuleError(*failure);
        co_return std::nullopt;
    }
    co_return imported;
}

// The result is true only if the job ran to its end; any exception from the write turns into
// false. The error message is shown only if the model still exists.
QCoro::Task<bool> RulesFeatureModel::exportRuleFile(QByteArray bytes, QString path) {
    QPointer<RulesFeatureModel> self(this);
    auto job = [bytes = std::move(bytes), path = std::move(path)] {
        writeRuleTemplateFile(path, bytes);
        return true;
    };
    bool written = false;
    try {
        auto writing = m_context.workers->run(std::move(job));
        written = co_await writing;
    } catch (...) {
        written = false;
    }
    if (!self)
        co_return false;
    if (!written)
        m_context.showError(
            WordedText::key(Fr::text("Le fichier de règles n’a pas pu être enregistré.")));
    co_return written;
}

} // namespace vistrel
