#pragma once

#include "app/viewmodels/KeyedListModel.h"
#include "model/RuleApplication.h"
#include "rules/RuleTemplate.h"

#include <set>
#include <vector>

namespace vistrel {

class AppModel;

// The preview of applying one template to the edited profile, line by line in the order of
// `applicationItems`, keyed by the line's id and following the profile and the mode by rows.
// A line's box is its Qt::CheckStateRole: ticked unless unticked by the user; a rule already
// present shows unticked and cannot be ticked; a line to remove has no box. Switching the
// mode ticks every line again.
class RuleApplicationModel final : public KeyedListModel {
    Q_OBJECT
public:
    enum Role {
        idRole = Qt::UserRole + 1,
        statusRole, // RuleApplicationItem::Status as int
        isProtectionRole,
        patternRole,    // the pattern normalised as the rule compares it
        statusTextRole, // French key of the status column
        // The French title of the section this line opens ("Protections", "Exclusions"), or
        // nothing for a line inside a section.
        sectionTitleRole,
    };

    RuleApplicationModel(AppModel& model, RuleTemplate ruleTemplate, bool replacing,
                         QObject* parent = nullptr);

    const RuleTemplate& ruleTemplate() const { return m_template; }
    bool replacing() const { return m_replacing; }
    void setReplacing(bool replacing);
    const std::set<QString>& skipped() const { return m_skipped; }
    std::vector<RuleApplicationItem> items() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The status column's key of a line.
    static QString statusText(const RuleApplicationItem& item);
    static QString shownPattern(const RuleApplicationItem& item);
    // What a rule's kind covers, a French key ("Un fichier précis"…).
    static QString kindText(ProtectionRuleKind kind);

Q_SIGNALS:
    // The ticks or the lines changed: the counts and the button follow.
    void selectionChanged();

private:
    struct Row {
        RuleApplicationItem item;
        bool skipped = false;
        bool opensSection = false;
        friend bool operator==(const Row&, const Row&) = default;
    };
    void sync();

    AppModel& m_model;
    RuleTemplate m_template;
    bool m_replacing;
    std::set<QString> m_skipped;
    std::vector<Row> m_rows;
};

} // namespace vistrel
