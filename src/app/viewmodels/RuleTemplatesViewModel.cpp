/*
 * Feeds the rules menu, its sheets and the change banner. project() reduces the application model
 * to a plain State that can be compared, and the binding is set up with it and with the signals to
 * watch. Static functions then derive menu lines, counts and titles from the values they are
 * given, while the instance methods pass commands on to the models. Import and export are
 * coroutines that show a picker, wait, and go on to the model's read or write only after checking
 * that the objects they need are still there.
 */
#include "app/viewmodels/RuleTemplatesViewModel.h"

#include "app/AppModel.h"
#include "app/AppSettings.h"
#include "app/OpenFilePicker.h"
#include "app/SaveFilePicker.h"
#include "app/viewmodels/RuleApplicationModel.h"
#include "core/LocalizedText.h"
#include "model/MessageFormat.h"
#include "rules/RuleTemplateFile.h"

#include <QPointer>

#include <algorithm>

namespace vistrel {

namespace {

using Item = RuleTemplatesViewModel::MenuItem;

// The language is captured by value, so the lookup stays usable after this function has returned.
RuleTextLookup lookupFor(AppLanguage language) {
    return [language](const QString& french) { return localizedText(french, language); };
}

bool touches(const RuleChangeReport::Counts& counts) {
    return counts.added + counts.reenabled + counts.removed != 0;
}

} // namespace

RuleTemplateSheet RuleTemplateSheet::apply(RuleTemplate ruleTemplate, bool replacing) {
    RuleTemplateSheet sheet;
    sheet.kind = Kind::apply;
    sheet.ruleTemplate = std::move(ruleTemplate);
    sheet.replacing = replacing;
    return sheet;
}

// Only the apply sheet carries a template and a mode in its identity. Without a template the
// middle part is empty, which gives "apply::false" or "apply::true".
QString RuleTemplateSheet::id() const {
    switch (kind) {
    case Kind::apply:
        return QStringLiteral("apply:") +
               (ruleTemplate ? ruleTemplate->id.toString(QUuid::WithoutBraces).toUpper()
                             : QString()) +
               (replacing ? QStringLiteral(":true") : QStringLiteral(":false"));
    case Kind::save:
        return QStringLiteral("save");
    case Kind::manage:
        return QStringLiteral("manage");
    case Kind::remove:
        return QStringLiteral("remove");
    }
    return {};
}

RuleTemplatesViewModel::RuleTemplatesViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_binding(*this, [&model] { return project(model); }) {
    // The binding computes its state with project(), so a value newly read there needs its change
    // signal in one of these two lists, or the state can go stale.
    m_binding.watch(&model, &AppModel::profileChanged, &AppModel::profilesChanged,
                    &AppModel::selectedProfileIDChanged, &AppModel::phaseChanged,
                    &AppModel::isTerminatingChanged, &AppModel::isPreparingAppFilesChanged,
                    &AppModel::selectedProfilePageChanged, &AppModel::appLanguageChanged,
                    &AppModel::errorMessageChanged);
    m_binding.watch(&model.rules(), &RulesFeatureModel::ruleTemplatesChanged,
                    &RulesFeatureModel::ruleChangeChanged);
}

RuleTemplatesViewModel::~RuleTemplatesViewModel() = default;

RuleTemplatesViewModel::State RuleTemplatesViewModel::project(const AppModel& model) {
    State state;
    state.profileID = model.profile().id;
    state.profileName = model.profile().name;
    state.language = model.appLanguage();
    state.canEdit = model.rules().canEditRules();
    // An entry keeps the two counts but not the rules themselves. Code that needs the full
    // template fetches it by id with ruleTemplate().
    for (const RuleTemplate& saved : model.rules().ruleTemplates())
        state.templates.push_back(TemplateEntry{saved.id, saved.name,
                                                int(saved.protectionRules.size()),
                                                int(saved.exclusionRules.size())});
    state.customProtectionCount = model.rules().customProtectionRuleCount();
    state.customExclusionCount = model.rules().customExclusionRuleCount();
    state.ruleChange = model.rules().ruleChange();
    state.selectedPage = model.selectedProfilePage();
    state.errorMessage = model.errorMessage();
    return state;
}

// Builds the menu from the state alone. Whether a line is enabled depends here only on there being
// something to act on, not on state.canEdit. With no saved template and no custom rule, the menu
// starts at the suggestions header, and both the manage and the remove line are disabled.
std::vector<Item> RuleTemplatesViewModel::menuItems(const State& state) {
    std::vector<Item> items;
    const auto header = [&items](const QString& key) {
        items.push_back(Item{Item::Kind::header, key, false, {}, {}});
    };
    const auto divider = [&items] {
        items.push_back(Item{Item::Kind::divider, {}, false, {}, {}});
    };
    if (!state.templates.empty()) {
        header(Fr::text("Appliquer un modèle"));
        // The label counts both families together: a template "Photos" with 3 protections and 2
        // exclusions reads "Photos (5 règles)" in French.
        for (const TemplateEntry& entry : state.templates)
            items.push_back(
                Item{Item::Kind::applyTemplate,
                     entryLabel(entry.name, entry.protectionCount + entry.exclusionCount,
                                state.language),
                     true,
                     entry.id,
                     {}});
    }
    header(Fr::text("Suggestions Vistrel"));
    for (const RuleTemplateSuggestion which : allRuleTemplateSuggestions) {
        // Built by the same function as suggestion(), so the count on the line comes from a real
        // template and not from a number kept beside it.
        const RuleTemplate built = suggestionTemplate(which, state.language);
        items.push_back(Item{
            Item::Kind::applySuggestion,
            entryLabel(built.name, int(built.protectionRules.size() + built.exclusionRules.size()),
                       state.language),
            true,
            {},
            which});
    }
    divider();
    items.push_back(
        Item{Item::Kind::save, Fr::text("Enregistrer ces règles comme modèle…"), true, {}, {}});
    items.push_back(
        Item{Item::Kind::manage, Fr::text("Gérer les modèles…"), !state.templates.empty(), {}, {}});
    divider();
    items.push_back(
        Item{Item::Kind::import, Fr::text("Importer un fichier de règles…"), true, {}, {}});
    items.push_back(
        Item{Item::Kind::exportRules, Fr::text("Exporter les règles de ce profil…"), true, {}, {}});
    divider();
    header(Fr::text("Ce profil"));
    items.push_back(Item{Item::Kind::remove,
                         Fr::text("Retirer les règles personnalisées…"),
                         state.customProtectionCount + state.customExclusionCount != 0,
                         {},
                         {}});
    return items;
}

QString RuleTemplatesViewModel::entryLabel(const QString& name, int ruleCount,
                                           AppLanguage language) {
    // The singular has its own key with the digit written in it. Every other count, 0 included,
    // takes the plural key and has its number filled in.
    if (ruleCount == 1)
        return formatMessage(localizedText(Fr::text("%@ (1 règle)"), language), name);
    return fillMessage(localizedText(Fr::text("%@ (%d règles)"), language), {name}, {ruleCount});
}

// Keeps the lines to apply, in preview order, and counts them for the title. For one removed line,
// one present line and two others of which one is skipped, selected holds 2 lines, addCount is 1
// and removeCount is 1.
RuleTemplatesViewModel::ApplySelection
RuleTemplatesViewModel::applySelection(const std::vector<RuleApplicationItem>& items,
                                       const std::set<QString>& skipped) {
    using Status = RuleApplicationItem::Status;
    ApplySelection selection;
    for (const RuleApplicationItem& item : items) {
        // Tested before the skipped set is looked at, so a removal is kept even if its id is in
        // that set.
        if (item.status == Status::removed) {
            selection.selected.push_back(item);
            ++selection.removeCount;
        } else if (item.status != Status::present && !skipped.contains(item.id)) {
            selection.selected.push_back(item);
            ++selection.addCount;
        }
    }
    return selection;
}

QString RuleTemplatesViewModel::applyTitle(bool replacing, int addCount, int removeCount,
                                           AppLanguage language) {
    return applyTitle(replacing, addCount, removeCount, lookupFor(language));
}

// Without replacing, removeCount is ignored and the title speaks of additions alone. When
// replacing, both parts are worded first and then put into the frame: 1 added and 2 removed give
// "Remplacer : 1 ajoutée, 2 retirées".
QString RuleTemplatesViewModel::applyTitle(bool replacing, int addCount, int removeCount,
                                           const RuleTextLookup& word) {
    if (!replacing) {
        if (addCount == 1)
            return word(Fr::text("Ajouter 1 règle"));
        return formatMessage(word(Fr::text("Ajouter %d règles")), addCount);
    }
    // Both parts use the singular for 0 as well as for 1, hence the test against 2 rather than for
    // equality with 1.
    const QString added = formatMessage(
        word(addCount < 2 ? Fr::text("%d ajoutée") : Fr::text("%d ajoutées")), addCount);
    const QString removed = formatMessage(
        word(removeCount < 2 ? Fr::text("%d retirée") : Fr::text("%d retirées")), removeCount);
    return formatMessage(word(Fr::text("Remplacer : %@, %@")), QStringList{added, removed});
}

QString RuleTemplatesViewModel::removeTitle(int ruleTotal, AppLanguage language) {
    return removeTitle(ruleTotal, lookupFor(language));
}

QString RuleTemplatesViewModel::removeTitle(int ruleTotal, const RuleTextLookup& word) {
    if (ruleTotal == 1)
        return word(Fr::text("Retirer 1 règle"));
    return formatMessage(word(Fr::text("Retirer %d règles")), ruleTotal);
}

// Gives a page only when the other family was touched. On the exclusions page, a report with 2
// protections removed leads to the protections page; a report that touches exclusions alone leads
// nowhere. Any page other than these two gets no link.
std::optional<ProfilePage> RuleTemplatesViewModel::linkTarget(const RuleChangeReport& report,
                                                              ProfilePage page) {
    if (page == ProfilePage::exclusions && touches(report.protections))
        return ProfilePage::protections;
    if (page == ProfilePage::protections && touches(report.exclusions))
        return ProfilePage::exclusions;
    return std::nullopt;
}

QString RuleTemplatesViewModel::bannerTitle(const RuleChangeReport& report, AppLanguage language) {
    return bannerTitle(report, lookupFor(language));
}

QString RuleTemplatesViewModel::bannerTitle(const RuleChangeReport& report,
                                            const RuleTextLookup& word) {
    // The template name alone tells the two kinds of report apart: one without a name is worded as
    // a removal.
    if (report.templateName)
        return formatMessage(word(Fr::text("Règles « %@ » appliquées")), *report.templateName);
    return word(Fr::text("Règles personnalisées retirées"));
}

// This text and the next are returned as French keys, not yet worded in the application's
// language, unlike the titles above.
QString RuleTemplatesViewModel::busyRemovalText() {
    return Fr::text("Les règles n’ont pas été retirées : une opération est en cours.");
}

QString RuleTemplatesViewModel::changedRemovalText() {
    return Fr::text("Les règles n’ont pas été retirées : le profil a changé pendant "
                    "l’exportation.");
}

// Searches the model's present list, not the projected state, so a template deleted since the menu
// was built gives nothing. The result is a copy and stays valid if the list changes later.
std::optional<RuleTemplate> RuleTemplatesViewModel::ruleTemplate(const QUuid& id) const {
    const std::vector<RuleTemplate>& saved = m_model.rules().ruleTemplates();
    const auto found = std::find_if(saved.begin(), saved.end(),
                                    [&id](const RuleTemplate& t) { return t.id == id; });
    if (found == saved.end())
        return std::nullopt;
    return *found;
}

bool RuleTemplatesViewModel::ruleTemplatesLeft() const {
    return !m_model.rules().ruleTemplates().empty();
}

RuleTemplate RuleTemplatesViewModel::suggestion(RuleTemplateSuggestion which) const {
    return suggestionTemplate(which, m_model.appLanguage());
}

RuleApplicationModel* RuleTemplatesViewModel::makeApplication(const RuleTemplate& ruleTemplate,
                                                              bool replacing,
                                                              QObject* parent) const {
    // Nothing here keeps or deletes the new object, so its lifetime is left to `parent` and the
    // caller.
    return new RuleApplicationModel(m_model, ruleTemplate, replacing, parent);
}

// Gives nothing when there is no picker, when the choice is cancelled, or when the application
// model is gone once the picker closes. After the first wait it uses only its own locals, never a
// member, so this view model may be destroyed while the picker is open.
QCoro::Task<std::optional<RuleTemplate>> RuleTemplatesViewModel::importFile() {
    // The shared pointer is kept in the coroutine, so the picker lives on for as long as the wait
    // lasts.
    const std::shared_ptr<OpenFilePicker> picker = m_model.openFilePicker();
    if (!picker)
        co_return std::nullopt;
    // Events are handled while the picker is open, and the model may be destroyed meanwhile. The
    // guarded pointer turns null then, where the m_model reference would dangle.
    QPointer<AppModel> model(&m_model);
    OpenFilePicker::Request request;
    request.title =
        localizedText(Fr::text("Importer un fichier de règles…"), m_model.appLanguage());
    // Patterns alone, so the filter needs no words of its own in any language.
    request.nameFilters = {QStringLiteral("*.") +
                               QString::fromUtf16(RuleTemplateFile::fileExtension),
                           QStringLiteral("*.json")};
    request.allowsSeveral = false;
    auto choosing = picker->chooseOpenFiles(std::move(request));
    const QStringList chosen = co_await choosing;
    if (chosen.isEmpty() || !model)
        co_return std::nullopt;
    auto importing = model->rules().importRuleTemplate(chosen.first());
    co_return co_await importing;
}

// The shared end of every export here. Both arguments are taken by value because the coroutine
// goes on after the caller's expression has ended, when a reference could dangle. Like
// importFile(), it uses no member after its first wait.
QCoro::Task<bool> RuleTemplatesViewModel::exportFile(QByteArray bytes, QString proposedName) {
    const std::shared_ptr<SaveFilePicker> picker = m_model.saveFilePicker();
    if (!picker)
        co_return false;
    QPointer<AppModel> model(&m_model);
    SaveFilePicker::Request request;
    // Read before the wait, while m_model can still be used directly.
    request.startFolder = backupFolderPath(m_model.appFilesRootPath());
    request.proposedName = std::move(proposedName);
    request.nameFilters = {QStringLiteral("*.") +
                           QString::fromUtf16(RuleTemplateFile::fileExtension)};
    request.defaultSuffix = QString::fromUtf16(RuleTemplateFile::fileExtension);
    auto choosing = picker->chooseSaveFile(std::move(request));
    const std::optional<QString> path = co_await choosing;
    if (!path || !model)
        co_return false;
    auto writing = model->rules().exportRuleFile(std::move(bytes), *path);
    co_return co_await writing;
}

QCoro::Task<bool> RuleTemplatesViewModel::exportProfileRules() {
    // The bytes are made before the picker opens, so the file holds the rules as they were when
    // the export began, even if they change while a name is being chosen. The optional lets the
    // result be assigned inside the try and used after it.
    std::optional<RulesFeatureModel::RuleTemplateExport> exported;
    try {
        exported = m_model.rules().ruleTemplateExport();
    } catch (const Error&) {
        // Nothing that can be written: the action ends without a word.
        co_return false;
    }
    auto exporting = exportFile(std::move(exported->bytes), std::move(exported->fileName));
    co_return co_await exporting;
}

QCoro::Task<bool> RuleTemplatesViewModel::exportTemplate(QUuid id) {
    // The copy belongs to this coroutine, so the template being renamed or deleted while the
    // picker is open does not alter what is written.
    const std::optional<RuleTemplate> found = ruleTemplate(id);
    if (!found)
        co_return false;
    QByteArray bytes;
    try {
        bytes = RuleTemplateFile::exportTemplate(*found);
    } catch (const Error&) {
        co_return false;
    }
    auto exporting = exportFile(std::move(bytes), RuleTemplateFile::fileName(*found));
    co_return co_await exporting;
}

// Writes the profile's custom rules to a file, and only then asks the model to remove them. A
// failure to build the export ends it before a picker is shown, and a cancelled picker or failed
// write ends it before any removal, so no rule goes without its file being written.
QCoro::Task<RuleTemplatesViewModel::ExportThenRemove>
RuleTemplatesViewModel::exportThenRemove(bool protections, bool exclusions) {
    // Needed because, unlike exportFile(), this coroutine goes back to a member after its wait.
    const QPointer<RuleTemplatesViewModel> self(this);
    std::optional<RulesFeatureModel::RuleTemplateExport> exported;
    try {
        exported = m_model.rules().ruleTemplateExport();
    } catch (const Error&) {
        co_return ExportThenRemove::notExported;
    }
    // Copied, not moved as in exportProfileRules(): the removal below still needs the whole export
    // to compare with the profile.
    auto exporting = exportFile(exported->bytes, exported->fileName);
    const bool written = co_await exporting;
    // self is tested before m_model is used again. If the view model has gone, the answer is
    // notExported even when the file was written, and no rule is removed.
    if (!self || !written)
        co_return ExportThenRemove::notExported;
    // The picker and the write took their time: an operation may have started, and a sync may
    // have changed the profile or put another in its place. Only what the file holds goes.
    switch (m_model.rules().removeExportedCustomRules(*exported, protections, exclusions)) {
    case RulesFeatureModel::ExportedRuleRemoval::removed:
        co_return ExportThenRemove::removed;
    case RulesFeatureModel::ExportedRuleRemoval::changed:
        co_return ExportThenRemove::changed;
    // Leaves the switch for the common return below, which also answers for any value not named
    // here.
    case RulesFeatureModel::ExportedRuleRemoval::refused:
        break;
    }
    co_return ExportThenRemove::refused;
}

// The commands from here on do not look at state().canEdit. They go straight to the models, and
// those returning bool hand back the model's own answer.
bool RuleTemplatesViewModel::apply(const std::vector<RuleApplicationItem>& selected,
                                   const QString& templateName) {
    return m_model.rules().applyRuleTemplate(selected, templateName);
}

// There is no export to compare with here, unlike the removal in exportThenRemove().
bool RuleTemplatesViewModel::removeCustomRules(bool protections, bool exclusions) {
    return m_model.rules().removeCustomRules(protections, exclusions);
}

bool RuleTemplatesViewModel::save(const QString& name, bool protections, bool exclusions) {
    return m_model.rules().saveRuleTemplate(name, protections, exclusions);
}

// Nothing is returned. A new name reaches the state by way of ruleTemplatesChanged and project().
void RuleTemplatesViewModel::rename(const QUuid& id, const QString& name) {
    m_model.rules().renameRuleTemplate(id, name);
}

void RuleTemplatesViewModel::deleteTemplate(const QUuid& id) {
    m_model.rules().deleteRuleTemplate(id);
}

void RuleTemplatesViewModel::dismissChange() {
    m_model.rules().dismissRuleChange();
}

void RuleTemplatesViewModel::showPage(ProfilePage page) {
    m_model.selectProfilePage(page);
}

} // namespace vistrel
