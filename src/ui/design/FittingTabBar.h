#pragma once

#include "ui/design/Symbol.h"

#include <QWidget>

#include <vector>

namespace vistrel {

class FittingChoice;
class UnderlineTab;

// A row of tabs that keeps to the width it is given: every tab with its title when the row
// fits, else only the selected tab's title, else the symbols alone (each tab then names itself
// in a bubble under the pointer). It is pinned to the standard text size, so its widths do not
// change with the text-size setting, and is one accessible group named by `groupLabel`.
// Which tab is selected belongs to the screen: a press only says which was pressed.
class FittingTabBar final : public QWidget {
    Q_OBJECT
public:
    enum class Titles { all, selected, none };
    struct Tab {
        QString title; // a key
        Symbol symbol;
    };

    FittingTabBar(QString groupLabel, std::vector<Tab> tabs, QWidget* parent = nullptr);

    int count() const { return int(m_tabs.size()); }
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    bool isMarked(int index) const;
    void setMarked(int index, bool marked);

    Titles shownTitles() const;
    // The tab `index` of the row shown now, or of the row `titles`.
    UnderlineTab* tab(int index) const;
    UnderlineTab* tab(Titles titles, int index) const;
    FittingChoice* rows() const { return m_rows; }

    static constexpr int tabSpacing = 4;

Q_SIGNALS:
    void tabClicked(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void followShownRow(int previous);

    QString m_groupLabel;
    std::vector<Tab> m_tabs;
    // One row of tabs per way of showing the titles, in the order of `Titles`.
    std::vector<std::vector<UnderlineTab*>> m_rowTabs;
    FittingChoice* m_rows;
    int m_selected = -1;
    int m_shownRow = -1;
};

} // namespace vistrel
