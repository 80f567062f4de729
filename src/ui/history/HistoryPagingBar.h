#pragma once

#include "app/viewmodels/HistoryRules.h"
#include "ui/history/TextColours.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace vistrel {

class DigitLabel;

// The bar under the history's card: how many records there are, the previous and next
// arrows and "Page 2 sur 11" between them. It keeps no page of its own: the page asks for the
// one before or after the one shown and hands the new one back with setPage.
class HistoryPagingBar final : public QWidget {
    Q_OBJECT
public:
    explicit HistoryPagingBar(QWidget* parent = nullptr);

    void setPage(const HistoryPageSlice& page);
    const HistoryPageSlice& page() const { return m_page; }

    QLabel* countLabel() const { return m_count; }
    DigitLabel* pageLabel() const { return m_pageLabel; }
    QPushButton* previousButton() const { return m_previous; }
    QPushButton* nextButton() const { return m_next; }

Q_SIGNALS:
    void previousRequested();
    void nextRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void updateIcons();

    HistoryPageSlice m_page;
    QLabel* m_count;
    QPushButton* m_previous;
    DigitLabel* m_pageLabel;
    QPushButton* m_next;
    TextColours m_colours;
};

} // namespace vistrel
