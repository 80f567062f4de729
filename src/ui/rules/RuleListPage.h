#pragma once

#include "ui/design/AppFont.h"
#include "ui/design/Symbol.h"
#include "ui/rules/RowList.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractItemModel;
class QHBoxLayout;
class QVBoxLayout;

namespace vistrel {

class Card;
class KeyLabel;
class ProfilePageHeader;
class ViewModel;

// What the exclusions and session pages of a profile share: the page's column and its header,
// cards that stack their parts, the lists in them with the switch and the removal their rows
// offer, and what stands in a list's place while it is empty. Each page builds its own cards
// with these and says what it shows in `follow`, which runs at once and at every change of
// its view model.
class RuleListPage : public QWidget {
    Q_OBJECT
public:
    ProfilePageHeader* header() const { return m_header; }

protected:
    // `name` names the page, `contentName` its column.
    RuleListPage(ViewModel& viewModel, const QString& name, const QString& contentName,
                 QWidget* parent);

    QVBoxLayout* column() const { return m_column; }
    // The header, at the column's end.
    void addHeader(const QStringList& help);
    // The page's cards are built: it follows its view model from now on.
    void startFollowing();
    virtual void follow() = 0;

    // A card's content, its parts stacked 12 points apart; the card is made around it last.
    static QWidget* cardContent(QVBoxLayout*& stack);
    // A card's title row: its title, then the room the page fills with its actions.
    static QHBoxLayout* titleRow(QVBoxLayout* stack, Symbol symbol, const QString& title,
                                 int spacing);

    using RowAction = std::function<void(const QModelIndex&)>;
    struct ListParts {
        RowList* rows = nullptr;
        // Stands in the rows' place while there are none; none when the card hides instead.
        KeyLabel* empty = nullptr;
    };
    // A list of `model`'s rows drawn by a `Delegate`, added to `stack`: a row's switch (its
    // toggle part, or Space) runs `toggle`, its remove part (or Delete) runs `remove`; either
    // may be empty. `emptyKey`, when given, is the French text shown while the list is empty.
    template <class Delegate>
    ListParts addList(QVBoxLayout* stack, const QString& name, QAbstractItemModel* model,
                      RowAction toggle, RowAction remove, const QString& emptyKey = {},
                      const AppFont& emptyFont = AppFont::callout()) {
        auto* rows = new RowList(name);
        auto* delegate = new Delegate(rows);
        return placeList(stack, rows, delegate, model, std::move(toggle), std::move(remove),
                         emptyKey, emptyFont);
    }
    // Shows the rows or, while there are none, what stands in their place.
    static void showRows(const ListParts& list, bool hasRows);

private:
    ListParts placeList(QVBoxLayout* stack, RowList* rows, RowDelegate* delegate,
                        QAbstractItemModel* model, RowAction toggle, RowAction remove,
                        const QString& emptyKey, const AppFont& emptyFont);

    ViewModel& m_viewModel;
    QVBoxLayout* m_column = nullptr;
    ProfilePageHeader* m_header = nullptr;
};

} // namespace vistrel
