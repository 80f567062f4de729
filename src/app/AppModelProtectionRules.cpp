/*
 * Edits the protection rules of the selected profile and lets the user pick a file or folder to
 * protect. Each edit works on a copy, puts it back through setProfile and ends in
 * protectionRulesDidChange, so a refused edit leaves the profile as it was. Built-in rules are
 * turned away by their ID before anything is copied.
 */
#include "app/AppModel.h"
#include "core/LocalizedText.h"

#include <QDir>
#include <QPointer>

#include <algorithm>

namespace vistrel {

bool AppModel::rulesAreIdle() const {
    return hasSelectedProfile() && !m_phase.isBusy();
}

// The description serves as a text key, so the message can be worded again when the language
// changes.
void AppModel::showRuleError(const Error& error) {
    setErrorMessage(WordedText::key(error.description()));
}

void AppModel::saveProtectionRule(const ProtectionRule& rule) {
    if (!rulesAreIdle() || isBuiltInProtectionRuleID(rule.id))
        return;
    std::vector<ProtectionRule> rules = m_profile.protectionRules;
    const auto same = std::find_if(rules.begin(), rules.end(),
                                   [&](const ProtectionRule& r) { return r.id == rule.id; });
    // A known ID is replaced at its place in the list; a new one goes to the end.
    if (same != rules.end())
        *same = rule;
    else
        rules.push_back(rule);
    try {
        // The whole list is normalized, not just the new rule. A throw leaves only the local copy
        // behind, and the profile keeps its old rules.
        rules = normalizedProtectionRules(rules);
    } catch (const ProtectionRuleError& error) {
        showRuleError(error);
        return;
    }
    SyncProfile edited = m_profile;
    edited.protectionRules = std::move(rules);
    setProfile(std::move(edited));
    protectionRulesDidChange();
}

void AppModel::removeProtectionRule(const QString& id) {
    if (!rulesAreIdle() || isBuiltInProtectionRuleID(id))
        return;
    std::vector<ProtectionRule> rules = m_profile.protectionRules;
    // Zero erased means that no rule has this ID: nothing changed, so nothing is announced.
    if (std::erase_if(rules, [&](const ProtectionRule& r) { return r.id == id; }) == 0)
        return;
    SyncProfile edited = m_profile;
    edited.protectionRules = std::move(rules);
    setProfile(std::move(edited));
    protectionRulesDidChange();
}

void AppModel::setProtectionRuleEnabled(const QString& id, bool enabled) {
    if (!rulesAreIdle() || isBuiltInProtectionRuleID(id))
        return;
    SyncProfile edited = m_profile;
    const auto found = std::find_if(edited.protectionRules.begin(), edited.protectionRules.end(),
                                    [&](const ProtectionRule& r) { return r.id == id; });
    if (found == edited.protectionRules.end())
        return;
    found->isEnabled = enabled;
    setProfile(std::move(edited));
    protectionRulesDidChange();
}

void AppModel::protectionRulesDidChange() {
    // Suspensions and locks were chosen against the old rules; session rules stand alone.
    m_rules->forgetChoicesOnRules();
    // Comes after the old choices are forgotten, so that what it sets off no longer meets them.
    // The callers have already stored the new rules with setProfile.
    protectionsChanged();
    noteConfigurationChange();
    recordCustomProtection();
}

QCoro::Task<std::optional<QString>> AppModel::chooseProtectedItem(ProtectionRuleKind kind) {
    const bool file = kind == ProtectionRuleKind::exactFile;
    // Only these two kinds name an item on disk that a dialog can pick. Without a source folder
    // there is nothing a rule could be relative to.
    if ((!file && kind != ProtectionRuleKind::directoryPath) || m_profile.sourcePath.isEmpty())
        co_return std::nullopt;
    // The model may be destroyed while the dialog is open, so all that is needed from it is read
    // before the wait, and afterwards it is reached only through self.
    QPointer<AppModel> self(this);
    const QUuid asked = m_profile.id;
    const QString start = QDir::cleanPath(m_profile.sourcePath);
    const QString accept = localizedText(Fr::text("Choisir"), m_appLanguage);
    std::optional<QString> chosen;
    if (file) {
        // Held by the task: the picker may go with the model while its dialog is open.
        const std::shared_ptr<OpenFilePicker> picker = m_services.openFilePicker;
        if (!picker)
            co_return std::nullopt;
        OpenFilePicker::Request request;
        request.title = localizedText(Fr::text("Choisir le fichier à protéger"), m_appLanguage);
        request.acceptLabel = accept;
        request.startFolder = start;
        request.showsHiddenFiles = true;
        auto choosing = picker->chooseOpenFiles(std::move(request));
        const QStringList files = co_await choosing;
        // Only the first file counts; an empty list leaves chosen unset, and the result is then
        // nullopt.
        if (!files.isEmpty())
            chosen = files.first();
    } else {
        const std::shared_ptr<FolderChooser> chooser = m_services.folderChooser;
        if (!chooser)
            co_return std::nullopt;
        FolderChooser::Request request;
        request.title = localizedText(Fr::text("Choisir le dossier à protéger"), m_appLanguage);
        request.acceptLabel = accept;
        request.startFolder = start;
        request.allowsNewFolders = false;
        request.showsHiddenFiles = true;
        auto choosing = chooser->chooseFolder(std::move(request));
        chosen = co_await choosing;
    }
    // The rule is relative to the source of the profile the dialog was opened for.
    if (!self || !chosen || self->m_profile.id != asked)
        co_return std::nullopt;
    // The path is returned as the dialog gave it, not yet made relative to the source.
    co_return chosen;
}

} // namespace vistrel
