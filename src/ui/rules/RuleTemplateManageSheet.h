#pragma once

#include "ui/deployment/DeploymentSheet.h"
#include "ui/rules/RuleAlert.h"

#include <QPointer>
#include <QUuid>

#include <map>
#include <optional>

class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace vistrel {

class KeyLabel;
class RuleTemplatesViewModel;

// "Modèles de règles": the saved templates, each renamed in place, exported to a rule file or
// deleted after a question. Nothing here changes a profile. One row at a time is in rename
// mode; Return in its field commits the rename once (and never presses "Terminé"), and
// neither Return nor the check button commits a name the templates' rule refuses. The rows
// follow the saved list as it changes; the sheet closes once the last template is deleted.
class RuleTemplateManageSheet final : public DeploymentSheet {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 600;

    RuleTemplateManageSheet(RuleTemplatesViewModel& viewModel, QWidget* parent);
    ~RuleTemplateManageSheet() override;

    struct Row {
        QWidget* frame = nullptr;
        QWidget* name = nullptr; // the name shown, cut in the middle
        QLineEdit* field = nullptr;
        KeyLabel* message = nullptr;
        KeyLabel* counts = nullptr;
        QPushButton* pencil = nullptr;
        QAbstractButton* check = nullptr;
        QPushButton* exportButton = nullptr;
        QAbstractButton* remove = nullptr;
    };
    const Row* row(const QUuid& id) const;
    int rowCount() const { return int(m_rows.size()); }
    std::optional<QUuid> renaming() const { return m_renaming; }
    RuleAlert* deletionAlert() const { return m_alert; }
    QPushButton* doneButton() const { return m_done; }

    void startRename(const QUuid& id);
    void commitRename();
    void askDeletion(const QUuid& id);

protected:
    void cancelled() override {}
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Row makeRow(const QUuid& id);
    void follow();
    void fitList();
    void refreshRow(const QUuid& id, Row& row);
    void exportTemplate(const QUuid& id);

    RuleTemplatesViewModel& m_viewModel;
    std::optional<QUuid> m_renaming;
    std::optional<QUuid> m_pendingDeletion;
    std::map<QUuid, Row> m_rows;
    KeyLabel* m_title;
    QScrollArea* m_scroll;
    QWidget* m_listContent;
    QVBoxLayout* m_list;
    KeyLabel* m_note;
    QPushButton* m_done;
    QPointer<RuleAlert> m_alert;
};

} // namespace vistrel
