/*
 * Keeps the saved rule templates, applies rules to the current profile, removes custom ones and
 * moves templates to and from files. Commands that change rules first ask canEditRules, then edit
 * a copy and hand it to a setter, so a refusal halfway leaves the model as it was. Applying and
 * removing share one order: setProfile, protectionRulesDidChange, a reload of the local pane if
 * exclusions are involved, then showRuleChange. File work runs on the worker pool, and the
 * coroutines check that the model still exists before touching it again. An export also carries a
 * snapshot of the custom rules, which removeExportedCustomRules compares before it removes them.
 */
#include "app/AppModel.h"
#include "app/BadgesModel.h"
#include "app/ManualDeploymentModel.h"
#include "app/RuleFileAccess.h"
#include "core/LocalizedText.h"
#include "core/Unicode.h"
#include "core/WorkerPool.h"
#include "rules/RuleTemplateFile.h"

#include <QPointer>

#include <algorithm>
#include <iterator>

namespace vistrel {

namespace {

// Decided by id alone: a built-in rule whose other fields were edited still counts as built in.
bool isCustomProtection(const ProtectionRule& rule) {
    return !isBuiltInProtectionRuleID(rule.id);
}

bool isCustomExclusion(const ExclusionRule& rule) {
    return !suggestionForRuleID(rule.id).has_value();
}

// Keeps the profile's order, which matters because removeExportedCustomRules compares these lists
// element by element.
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

bool changesNothing(const RuleChangeReport::Counts& counts) {
    return counts.added == 0 && counts.reenabled == 0 && counts.removed == 0;
}

} // namespace

bool AppModel::canEditRules() const {
    return rulesAreIdle() && !m_isTerminating && !m_isPreparingAppFiles;
}

// True means the template was stored. Only a full list shows an error here; the other refusals
// just return false.
bool AppModel::saveRuleTemplate(const QString& name, bool includesProtectionRules,
                                bool includesExclusionRules) {
    if (!canEditRules())
        return false;
    // The test comes before the addition: with a maximum of 3, a list of 2 accepts one more and a
    // list of 3 refuses.
    if (m_ruleTemplates.size() >= static_cast<std::size_t>(maximumRuleTemplateCount)) {
        showRuleError(RuleTemplateError(RuleTemplateError::Case::tooMany));
        return false;
    }
    RuleTemplate made = RuleTemplate::make(
        unicode::trimmedWhitespaceAndNewlines(name),
        includesProtectionRules ? m_profile.protectionRules : std::vector<ProtectionRule>{},
        includesExclusionRules ? m_profile.exclusionRules : std::vector<ExclusionRule>{},
        m_services.clock->now());
    try {
        made.validate();
    } catch (const RuleTemplateError&) {
        return false;
    }
    // Reached, for example, when only exclusions were asked for and the profile has none: a
    // template without rules is not kept.
    if (made.protectionRules.empty() && made.exclusionRules.empty())
        return false;
    auto templates = m_ruleTemplates;
    templates.push_back(std::move(made));
    setRuleTemplates(std::move(templates));
    noteConfigurationChange();
    return true;
}

void AppModel::renameRuleTemplate(const QUuid& id, const QString& name) {
    if (!canEditRules())
        return;
    auto templates = m_ruleTemplates;
    const auto found = std::find_if(templates.begin(), templates.end(),
                                    [&](const RuleTemplate& t) { return t.id == id; });
    if (found == templates.end())
        return;
    // The new name is validated on a copy, so a refused name leaves the stored template and its
    // modification date alone. The id, the rules and the place in the list do not change.
    RuleTemplate renamed = *found;
    renamed.name = unicode::trimmedWhitespaceAndNewlines(name);
    renamed.modifiedAt = m_services.clock->now().wholeSeconds();
    try {
        renamed.validate();
    } catch (const RuleTemplateError&) {
        return;
    }
    *found = std::move(renamed);
    setRuleTemplates(std::move(templates));
    noteConfigurationChange();
}

void AppModel::deleteRuleTemplate(const QUuid& id) {
    if (!canEditRules())
        return;
    auto templates = m_ruleTemplates;
    std::erase_if(templates, [&](const RuleTemplate& t) { return t.id == id; });
    setRuleTemplates(std::move(templates));
    noteConfigurationChange();
}

// False means that nothing was attempted. A failure while applying is shown as an error and still
// returns true, so true does not prove that the rules changed.
bool AppModel::applyRuleTemplate(const std::vector<RuleApplicationItem>& items,
                                 const std::optional<QString>& templateName) {
    if (!canEditRules() || items.empty())
        return false;
    std::optional<AppliedRules> applied;
    try {
        // The model's profile is replaced only once this has returned, so an error leaves none of
        // the items half applied.
        applied = applyRuleItems(items, m_profile);
    } catch (const Error& error) {
        showRuleError(error);
        return true;
    }
    setProfile(std::move(applied->profile));
    protectionRulesDidChange();
    const bool touchesExclusions =
        std::any_of(items.begin(), items.end(), [](const RuleApplicationItem& item) {
            return std::holds_alternative<ExclusionRule>(item.kind);
        });
    if (touchesExclusions)
        manualDeployment().reloadPane(ManualDeploymentModel::PaneSide::local, true);
    RuleChangeReport report = std::move(applied->report);
    report.templateName = templateName;
    showRuleChange(std::move(report));
    m_badges->recordAppliedRules();
    recordCustomProtection();
    return true;
}

// Each flag opens one kind of rule to removal. With both set, 2 custom protections and no custom
// exclusion, the counts are 2 and 0: the exclusion block and the pane reload are skipped and the
// report says 2 removed. When both counts are 0 it returns false and the profile is not set.
bool AppModel::removeCustomRules(bool protectionRules, bool exclusionRules) {
    if (!canEditRules())
        return false;
    const int protectionCount = protectionRules ? customProtectionRuleCount() : 0;
    const int exclusionCount = exclusionRules ? customExclusionRuleCount() : 0;
    if (protectionCount == 0 && exclusionCount == 0)
        return false;
    RuleChangeReport report;
    SyncProfile edited = m_profile;
    if (protectionCount != 0) {
        // The patterns are gathered before the erase below, after which the rules are gone.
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
    setProfile(std::move(edited));
    protectionRulesDidChange();
    if (exclusionCount != 0)
        manualDeployment().reloadPane(ManualDeploymentModel::PaneSide::local, true);
    showRuleChange(std::move(report));
    return true;
}

// A report without changes clears the one on show. Otherwise each page with changes is marked
// unseen, except the page the user is on: changes to both kinds while the protections page is open
// mark only exclusions.
void AppModel::showRuleChange(RuleChangeReport report) {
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
    pages.erase(m_selectedProfilePage);
    setRuleChange(std::move(report));
    setUnseenRulePages(std::move(pages));
}

void AppModel::dismissRuleChange() {
    setRuleChange(std::nullopt);
    setUnseenRulePages({});
}

// Uses the same test as the erase in removeCustomRules, so the count reported there equals the
// number of rules erased.
int AppModel::customProtectionRuleCount() const {
    return static_cast<int>(std::count_if(m_profile.protectionRules.begin(),
                                          m_profile.protectionRules.end(), isCustomProtection));
}

int AppModel::customExclusionRuleCount() const {
    return static_cast<int>(std::count_if(m_profile.exclusionRules.begin(),
                                          m_profile.exclusionRules.end(), isCustomExclusion));
}

// The file bytes hold all the profile's rules, while the two lists beside them hold only the
// custom ones, for the later comparison. The name is shortened to the template limit by whole
// graphemes, so a long profile name does not end in a split character.
AppModel::RuleTemplateExport AppModel::ruleTemplateExport() const {
    const RuleTemplate exported = RuleTemplate::make(
        unicode::graphemesWithinLimit(m_profile.name, maximumRuleTemplateNameLength),
        m_profile.protectionRules, m_profile.exclusionRules, m_services.clock->now());
    QByteArray bytes = RuleTemplateFile::exportTemplate(exported);
    return RuleTemplateExport{std::move(bytes), RuleTemplateFile::fileName(exported), m_profile.id,
                              customProtectionsOf(m_profile), customExclusionsOf(m_profile)};
}

// "refused" covers both closed editing and having no custom rule to remove; "changed" means the
// profile no longer matches the export. A kind whose flag is off is not compared.
AppModel::ExportedRuleRemoval
AppModel::removeExportedCustomRules(const RuleTemplateExport& exported, bool protectionRules,
                                    bool exclusionRules) {
    if (!canEditRules())
        return ExportedRuleRemoval::refused;
    // By id and equality: a rule added, changed or taken away meanwhile is not in the file.
    const bool asExported =
        m_profile.id == exported.profileID &&
        (!protectionRules || customProtectionsOf(m_profile) == exported.protectionRules) &&
        (!exclusionRules || customExclusionsOf(m_profile) == exported.exclusionRules);
    // If 3 custom protections were exported and a fourth was added since, the lists differ and
    // none of the four is removed.
    if (!asExported)
        return ExportedRuleRemoval::changed;
    return removeCustomRules(protectionRules, exclusionRules) ? ExportedRuleRemoval::removed
                                                              : ExportedRuleRemoval::refused;
}

// Returns the template without adding it to the saved ones. An empty result means that the read
// failed, with an error shown, or that the model is gone.
QCoro::Task<std::optional<RuleTemplate>> AppModel::importRuleTemplate(QString filePath) {
    QPointer<AppModel> self(this);
    RuleFileReader read =
        m_services.readRuleFile ? m_services.readRuleFile : RuleFileReader(readRuleTemplateFile);
    // The job owns its reader, path and time, so the worker thread does not reach into the model.
    auto job = [read = std::move(read), path = std::move(filePath), now = m_services.clock->now()] {
        return RuleTemplateFile::importTemplate(read(path), now);
    };
    std::optional<RuleTemplate> imported;
    // The failure is held until the model is known to exist, since showing it uses the model.
    std::optional<RuleTemplateError> failure;
    try {
        auto reading = m_services.workers->run(std::move(job));
        imported = co_await reading;
    } catch (const RuleTemplateError& error) {
        failure = error;
    } catch (...) {
        // Whatever else stopped the read, the file was not read.
        failure = RuleTemplateError(RuleTemplateError::Case::unreadable);
    }
    if (!self)
        co_return std::nullopt;
    if (failure) {
        showRuleError(*failure);
        co_return std::nullopt;
    }
    co_return imported;
}

QCoro::Task<bool> AppModel::exportRuleFile(QByteArray bytes, QString path) {
    QPointer<AppModel> self(this);
    auto job = [bytes = std::move(bytes), path = std::move(path)] {
        // A failed write is signalled by an exception, so reaching the return means that the write
        // went through.
        writeRuleTemplateFile(path, bytes);
        return true;
    };
    bool written = false;
    try {
        auto writing = m_services.workers->run(std::move(job));
        written = co_await writing;
    } catch (...) {
        written = false;
    }
    // Without a model the answer is false whatever became of the write, and no message can be set.
    if (!self)
        co_return false;
    if (!written)
        setErrorMessage(
            WordedText::key(Fr::text("Le fichier de règles n’a pas pu être enregistré.")));
    co_return written;
}

} // namespace vistrel
