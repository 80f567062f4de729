#include "app/AppModel.h"
#include "app/ManualDeploymentModel.h"
#include "core/LocalizedText.h"
#include "core/Unicode.h"
#include "rules/RuleTemplateFile.h"

#include <QFile>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace vistrel {

namespace {

// The first `count` grapheme clusters, so no character is cut in half.
QString leadingGraphemes(const QString& text, int count) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (int i = 0; i < count; ++i) {
        if (finder.toNextBoundary() < 0)
            return text;
    }
    return text.left(finder.position());
}

bool isCustomProtection(const ProtectionRule& rule) {
    return !isBuiltInProtectionRuleID(rule.id);
}

bool isCustomExclusion(const ExclusionRule& rule) {
    return !suggestionForRuleID(rule.id).has_value();
}

bool changesNothing(const RuleChangeReport::Counts& counts) {
    return counts.added == 0 && counts.reenabled == 0 && counts.removed == 0;
}

} // namespace

bool AppModel::canEditRules() const {
    return rulesAreIdle() && !m_isTerminating && !m_isPreparingAppFiles;
}

bool AppModel::saveRuleTemplate(const QString& name, bool includesProtectionRules,
                                bool includesExclusionRules) {
    if (!canEditRules())
        return false;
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

void AppModel::applyRuleTemplate(const std::vector<RuleApplicationItem>& items,
                                 const std::optional<QString>& templateName) {
    if (!canEditRules() || items.empty())
        return;
    std::optional<AppliedRules> applied;
    try {
        applied = applyRuleItems(items, m_profile);
    } catch (const Error& error) {
        showRuleError(error);
        return;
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
    recordAppliedRules();
    recordCustomProtection();
}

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

int AppModel::customProtectionRuleCount() const {
    return static_cast<int>(std::count_if(m_profile.protectionRules.begin(),
                                          m_profile.protectionRules.end(), isCustomProtection));
}

int AppModel::customExclusionRuleCount() const {
    return static_cast<int>(std::count_if(m_profile.exclusionRules.begin(),
                                          m_profile.exclusionRules.end(), isCustomExclusion));
}

AppModel::RuleTemplateExport AppModel::ruleTemplateExport() const {
    const RuleTemplate exported = RuleTemplate::make(
        leadingGraphemes(m_profile.name, maximumRuleTemplateNameLength), m_profile.protectionRules,
        m_profile.exclusionRules, m_services.clock->now());
    QByteArray bytes = RuleTemplateFile::exportTemplate(exported);
    return RuleTemplateExport{std::move(bytes), RuleTemplateFile::fileName(exported)};
}

std::optional<RuleTemplate> AppModel::importRuleTemplate(const QString& filePath) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        showRuleError(RuleTemplateError(RuleTemplateError::Case::unreadable));
        return std::nullopt;
    }
    // One byte over the limit lets the import tell an oversized file from a full one.
    const QByteArray bytes = file.read(RuleTemplateFile::maximumFileBytes + 1);
    const bool readFailed = file.error() != QFileDevice::NoError;
    file.close();
    if (readFailed) {
        showRuleError(RuleTemplateError(RuleTemplateError::Case::unreadable));
        return std::nullopt;
    }
    try {
        return RuleTemplateFile::importTemplate(bytes, m_services.clock->now());
    } catch (const RuleTemplateError& error) {
        showRuleError(error);
        return std::nullopt;
    }
}

} // namespace vistrel
