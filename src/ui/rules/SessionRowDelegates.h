#pragma once

#include "ui/rules/RowList.h"

class QHelpEvent;

namespace vistrel {

// A path lock of the session: the amber lock, shut or open, the path on at most two lines and
// what the lock does, then the icon button that gives the path back to the profile's rules.
class SessionLockDelegate final : public RowDelegate {
    Q_OBJECT
public:
    explicit SessionLockDelegate(QListView* view);

    Parts parts(const QRect& rect, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    int rowHeight(const QModelIndex& index) const override;
    void paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                  const QModelIndex& index) const override;
};

// A profile rule offered for suspension: its icon, name and pattern, and its orange switch,
// on while it is suspended. Every row, the last one too, is followed by its divider.
class SuspendableRuleDelegate final : public RowDelegate {
    Q_OBJECT
public:
    explicit SuspendableRuleDelegate(QListView* view);

    Parts parts(const QRect& rect, const QModelIndex& index) const override;

protected:
    int rowHeight(const QModelIndex& index) const override;
    void paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                  const QModelIndex& index) const override;
};

// A temporary protection: the file or folder symbol, the path on at most two lines, and
// "Retirer".
class TemporaryProtectionDelegate final : public RowDelegate {
    Q_OBJECT
public:
    explicit TemporaryProtectionDelegate(QListView* view);

    Parts parts(const QRect& rect, const QModelIndex& index) const override;

protected:
    int rowHeight(const QModelIndex& index) const override;
    void paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                  const QModelIndex& index) const override;
};

// An item of the destination browser: the folder or document symbol, the name as the
// destination gives it, and for a folder the icon button that opens it. The selected row is
// filled in the accent colour.
class BrowserEntryDelegate final : public RowDelegate {
    Q_OBJECT
public:
    explicit BrowserEntryDelegate(QListView* view);

    Parts parts(const QRect& rect, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    int rowHeight(const QModelIndex& index) const override;
    void paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                  const QModelIndex& index) const override;
};

} // namespace vistrel
