#pragma once

#include "ui/rules/RowList.h"

#include <QPointer>

#include <optional>

class QAbstractButton;
class QLineEdit;

namespace vistrel {

class KeyLabel;

// The rename mode of a saved template's row: the name field, the message under it while the
// templates' rule refuses the draft, the counts and the check button, which waits while the
// draft is refused or the model takes no change. Return in it asks for the commit once and
// goes no further, so it never presses the sheet's default button; Tab goes from the field
// to the check button.
class RuleTemplateNameEditor final : public QWidget {
    Q_OBJECT
public:
    explicit RuleTemplateNameEditor(QWidget* parent);

    QLineEdit* field() const { return m_field; }
    KeyLabel* message() const { return m_message; }
    QAbstractButton* checkButton() const { return m_check; }
    bool draftIsValid() const;
    void setCounts(int protections, int exclusions);
    void setCanEdit(bool canEdit);
    // Whether the field took the row's name yet: a later change of the row keeps the draft.
    bool started() const { return m_started; }
    void start(const QString& name);

Q_SIGNALS:
    void commitRequested();
    // The message came, went or was worded again: the row may take another height.
    void heightChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void follow();

    QLineEdit* m_field;
    KeyLabel* m_message;
    KeyLabel* m_counts;
    QAbstractButton* m_check;
    int m_protections = 0;
    int m_exclusions = 0;
    bool m_canEdit = false;
    bool m_started = false;
};

// Paints one saved template of the "Modèles de règles" sheet on a tinted rounded row: its
// symbol, its name cut in the middle when it is too long, its counts, then the rename, export
// and delete buttons, which wait while the row is not editable. The row being renamed holds a
// RuleTemplateNameEditor (a persistent editor the sheet opens and closes) over its name,
// counts and rename button. A part's label is its tooltip.
class RuleTemplateRowDelegate final : public RowDelegate {
    Q_OBJECT
public:
    explicit RuleTemplateRowDelegate(QListView* view);

    Parts parts(const QRect& rect, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // The sheet commits a rename itself, once, on Return or the check button.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

    // The open rename editor and its row, if any.
    RuleTemplateNameEditor* editor() const { return m_editor; }
    QModelIndex editing() const { return m_editing; }

    // The label of a part, a French key ("Renommer", "Exporter", "Supprimer le modèle").
    static QString partLabel(Part part);
    // The counts worded in the language of `widget`'s window.
    static QString countsText(const QWidget* widget, int protections, int exclusions);

Q_SIGNALS:
    void commitRequested();

protected:
    int rowHeight(const QModelIndex& index) const override;
    void paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                  const QModelIndex& index) const override;
    // The editor's keys and focus are its own: nothing commits or closes it behind the sheet.
    // On the list's viewport, follows the pointer for the buttons' hover tint.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Geometry {
        QRect frame;
        QRect icon;
        QRect text;
        QRect counts;
        QRect rename;
        QRect exportButton;
        QRect remove;
        QRect editor;
    };
    Geometry geometry(const QRect& rect, const QModelIndex& index) const;
    bool isEditing(const QModelIndex& index) const;

    // The viewport watched, kept from the start: while the list is destroyed its viewport still
    // sends events, and the list is no longer a scroll area to ask for it.
    QPointer<QWidget> m_viewport;
    // Where the pointer is over the viewport, if it is.
    std::optional<QPoint> m_pointer;
    mutable QPointer<RuleTemplateNameEditor> m_editor;
    mutable QPersistentModelIndex m_editing;
};

} // namespace vistrel
