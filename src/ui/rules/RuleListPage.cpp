/*
 * Builds the frame that rule list pages share and connects their rows to callbacks. A derived page
 * adds its header, then its cards through cardContent, titleRow and addList, and calls
 * startFollowing last, because that runs `follow` at once on the widgets just built. Clicks
 * reported by the delegate and requests reported by the list end in the same two callbacks, which
 * receive the row's model index.
 */
#include "ui/rules/RuleListPage.h"

#include "app/viewmodels/ViewModelBinding.h"
#include "ui/design/PageColumn.h"
#include "ui/design/ProfilePageHeader.h"
#include "ui/rules/RulePageParts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vistrel {

RuleListPage::RuleListPage(ViewModel& viewModel, const QString& name, const QString& contentName,
                           QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel) {
    setObjectName(name);
    m_column = makePageColumn(this, contentName).column;
}

void RuleListPage::addHeader(const QStringList& help) {
    m_header = new ProfilePageHeader(help);
    m_column->addWidget(m_header);
}

void RuleListPage::startFollowing() {
    // The override of `follow` is reachable only once the derived constructor runs, so this
    // class's own constructor cannot make this call. With `this` as context, the connection ends
    // with the page.
    connect(&m_viewModel, &ViewModel::changed, this, [this] { follow(); });
    follow();
}

QWidget* RuleListPage::cardContent(QVBoxLayout*& stack) {
    // The widget has no parent yet; the caller must place it in a card, which then owns it.
    auto* content = new QWidget;
    stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(12);
    return content;
}

QHBoxLayout* RuleListPage::titleRow(QVBoxLayout* stack, Symbol symbol, const QString& title,
                                    int spacing) {
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    row->addWidget(new CardTitle(symbol, title), 0, Qt::AlignVCenter);
    // Whatever the caller adds to the returned row lands after this stretch, at the trailing edge.
    row->addStretch(1);
    stack->addLayout(row);
    return row;
}

RuleListPage::ListParts RuleListPage::placeList(QVBoxLayout* stack, RowList* rows,
                                                RowDelegate* delegate, QAbstractItemModel* model,
                                                RowAction toggle, RowAction remove,
                                                const QString& emptyKey, const AppFont& emptyFont) {
    rows->setItemDelegate(delegate);
    rows->setModel(model);
    stack->addWidget(rows);
    ListParts parts{rows, nullptr};
    if (!emptyKey.isEmpty()) {
        parts.empty = new KeyLabel(emptyKey, emptyFont, DesignColor::secondaryLabel, true);
        stack->addWidget(parts.empty);
    }
    // The callbacks are copied into the lambda because it outlives this call. Each is tested
    // first, since calling an empty std::function throws. Parts other than the switch and the
    // removal are ignored here.
    connect(delegate, &RowDelegate::partClicked, this,
            [toggle, remove](const QModelIndex& index, RowDelegate::Part part) {
                if (part == RowDelegate::Part::toggle && toggle)
                    toggle(index);
                else if (part == RowDelegate::Part::remove && remove)
                    remove(index);
            });
    if (toggle)
        connect(rows, &RowList::toggleRequested, this, toggle);
    if (remove)
        connect(rows, &RowList::removeRequested, this, remove);
    return parts;
}

void RuleListPage::showRows(const ListParts& list, bool hasRows) {
    list.rows->setVisible(hasRows);
    if (list.empty)
        list.empty->setVisible(!hasRows);
}

} // namespace vistrel
