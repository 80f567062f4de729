#pragma once

#include "app/AppNavigation.h"
#include "app/viewmodels/ViewModelBinding.h"
#include "core/AppLanguage.h"
#include "model/RuleApplication.h"
#include "model/RuleChangeSummary.h"
#include "rules/RuleTemplate.h"
#include "rules/RuleTemplateSuggestion.h"

#include <QString>
#include <QUuid>
#include <qcoro/qcorotask.h>

#include <optional>
#include <vector>

namespace vistrel {

class AppModel;
class RuleApplicationModel;

// The sheet the rules menu shows; at most one at a time. Its identity says which: another
// template, or the same one in the other mode, is another sheet.
struct RuleTemplateSheet {
    enum class Kind { apply, save, manage, remove };
    Kind kind = Kind::save;
    // Only for `apply`.
    std::optional<RuleTemplate> ruleTemplate;
    bool replacing = false;

    static RuleTemplateSheet apply(RuleTemplate ruleTemplate, bool replacing);
    // "save", "manage", "remove", or "apply:" + the template's UUID + ":true" or ":false".
    QString id() const;
};

// The rule templates of the protections and exclusions pages: the "Règles" menu and its four
// sheets (apply, save, manage, remove), the change banner and the marks on rules. One serves a
// page; both pages make their own.
class RuleTemplatesViewModel final : public ViewModel {
    Q_OBJECT
public:
    struct TemplateEntry {
        QUuid id;
        QString name;
        int protectionCount = 0;
        int exclusionCount = 0;
        friend bool operator==(const TemplateEntry&, const TemplateEntry&) = default;
    };

    struct State {
        QUuid profileID;
        QString profileName;
        AppLanguage language = AppLanguage::french;
        // The model takes a rule change now: a saved profile selected, nothing running, no
        // quit, the application folder not being prepared.
        bool canEdit = false;
        std::vector<TemplateEntry> templates;
        int customProtectionCount = 0;
        int customExclusionCount = 0;
        std::optional<RuleChangeReport> ruleChange;
        ProfilePage selectedPage = ProfilePage::connection;
        std::optional<QString> errorMessage;

        friend bool operator==(const State&, const State&) = default;
    };

    // One line of the menu, in order.
    struct MenuItem {
        enum class Kind {
            header,
            applyTemplate,
            applySuggestion,
            divider,
            save,
            manage,
            import,
            exportRules,
            remove
        };
        Kind kind = Kind::divider;
        // A French key, or for a template entry the label already worded.
        QString text;
        bool enabled = true;
        std::optional<QUuid> templateID;
        std::optional<RuleTemplateSuggestion> suggestion;
        friend bool operator==(const MenuItem&, const MenuItem&) = default;
    };

    // Counts and titles of the apply sheet for a preview and the lines unticked.
    struct ApplySelection {
        std::vector<RuleApplicationItem> selected;
        int addCount = 0;
        int removeCount = 0;
    };

    // What "Exporter puis retirer…" came to.
    enum class ExportThenRemove {
        notExported, // cancelled, nothing to export, or not written (the model says why)
        refused,     // written, but the rules could not change by then: stays open, says so
        changed,     // written, but the profile or its rules changed meanwhile: stays open
        removed,     // written, then removed: closes
    };

    explicit RuleTemplatesViewModel(AppModel& model, QObject* parent = nullptr);
    ~RuleTemplatesViewModel() override;

    static State project(const AppModel& model);
    const State& state() const { return m_binding.state(); }

    static std::vector<MenuItem> menuItems(const State& state);
    // "%@ (1 règle)" or "%@ (%d règles)" in the language, the name inserted as it is.
    static QString entryLabel(const QString& name, int ruleCount, AppLanguage language);
    // The texts below are worded in a language, or through a window's own lookup (the sheets
    // word theirs as their window does).
    static ApplySelection applySelection(const std::vector<RuleApplicationItem>& items,
                                         const std::set<QString>& skipped);
    // The apply sheet's button, worded in the language.
    static QString applyTitle(bool replacing, int addCount, int removeCount, AppLanguage language);
    static QString applyTitle(bool replacing, int addCount, int removeCount,
                              const RuleTextLookup& word);
    // The removal sheet's button, worded in the language.
    static QString removeTitle(int ruleTotal, AppLanguage language);
    static QString removeTitle(int ruleTotal, const RuleTextLookup& word);
    // The page the banner's link leads to: the other rule page, when its family changed.
    static std::optional<ProfilePage> linkTarget(const RuleChangeReport& report, ProfilePage page);
    // The banner's title, worded in the language.
    static QString bannerTitle(const RuleChangeReport& report, AppLanguage language);
    static QString bannerTitle(const RuleChangeReport& report, const RuleTextLookup& word);
    // Said in the removal sheet when the rules could not be removed.
    static QString busyRemovalText();
    // Said there when the profile or its rules changed while the file was being saved.
    static QString changedRemovalText();

    // The template of a menu entry as it is now, or the built-in suggestion in the language.
    std::optional<RuleTemplate> ruleTemplate(const QUuid& id) const;
    RuleTemplate suggestion(RuleTemplateSuggestion which) const;
    // Whether any template is saved, as the model holds the list now.
    bool ruleTemplatesLeft() const;
    // The preview of applying `ruleTemplate`, following the profile and the mode by rows.
    RuleApplicationModel* makeApplication(const RuleTemplate& ruleTemplate, bool replacing,
                                          QObject* parent) const;

    // "Importer un fichier de règles…": the open picker, then the model's read; the template
    // to preview, or nothing (cancelled, or the model shows why).
    QCoro::Task<std::optional<RuleTemplate>> importFile();
    // "Exporter les règles de ce profil…" and a template's export button: the save picker in
    // the application folder's "Configuration", then the model's write. True once written.
    QCoro::Task<bool> exportProfileRules();
    QCoro::Task<bool> exportTemplate(QUuid id);
    QCoro::Task<ExportThenRemove> exportThenRemove(bool protections, bool exclusions);

    bool apply(const std::vector<RuleApplicationItem>& selected, const QString& templateName);
    bool removeCustomRules(bool protections, bool exclusions);
    bool save(const QString& name, bool protections, bool exclusions);
    void rename(const QUuid& id, const QString& name);
    void deleteTemplate(const QUuid& id);
    // The banner's "Masquer" and its link.
    void dismissChange();
    void showPage(ProfilePage page);

private:
    QCoro::Task<bool> exportFile(QByteArray bytes, QString proposedName);

    AppModel& m_model;
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
