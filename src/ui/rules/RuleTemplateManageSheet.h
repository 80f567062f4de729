#pragma once

#include "ui/deployment/DeploymentSheet.h"
#include "ui/rules/RuleAlert.h"

#include <QPointer>
#include <QUuid>

#include <optional>

class QMenu;
class QModelIndex;
class QPushButton;

namespace vistrel {

class KeyLabel;
class RowList;
class RuleTemplateListModel;
class RuleTemplateNameEditor;
class RuleTemplateRowDelegate;
class RuleTemplatesViewModel;

// "Modèles de règles": the saved templates, each renamed in place, exported to a rule file or
// deleted after a question. Nothing here changes a profile. The list is a RuleTemplateListModel
// that follows the saved templates by rows; one row at a time is in rename mode (a persistent
// editor). Return in its field commits the rename once (and never presses "Terminé"), and
// neither Return nor the check button commits a name the templates' rule refuses. Every row's
// actions answer keys on the list: Return or F2 renames, Delete asks to delete, Menu or
// Shift+F10 opens the row's options (rename, export, delete). The sheet closes once the last
// template is deleted.
class RuleTemplateManageSheet final : public DeploymentSheet {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 600;

    RuleTemplateManageSheet(RuleTemplatesViewModel& viewModel, QWidget* parent);
    ~RuleTemplateManageSheet() override;

    RowList* list() const { return m_list; }
    RuleTemplateListModel* templates() const { return m_templates; }
    RuleTemplateRowDelegate* delegate() const { return m_delegate; }
    // The open rename editor, and the template it renames.
    RuleTemplateNameEditor* nameEditor() const;
    std::optional<QUuid> renaming() const;
    RuleAlert* deletionAlert() const { return m_alert; }
    QMenu* options() const { return m_options; }
    QPushButton* doneButton() const { return m_done; }

    void startRename(const QUuid& id);
    void commitRename();
    void askDeletion(const QUuid& id);
    void exportTemplate(const QUuid& id);

protected:
    void cancelled() override {}
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void fitList();
    void endRename();
    void openOptions(const QModelIndex& index);
    static QUuid idOf(const QModelIndex& index);

    RuleTemplatesViewModel& m_viewModel;
    RuleTemplateListModel* m_templates;
    RuleTemplateRowDelegate* m_delegate;
    std::optional<QUuid> m_pendingDeletion;
    KeyLabel* m_title;
    RowList* m_list;
    KeyLabel* m_note;
    QPushButton* m_done;
    QPointer<RuleAlert> m_alert;
    QPointer<QMenu> m_options;
};

} // namespace vistrel
