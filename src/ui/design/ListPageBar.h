#pragma once

#include <QWidget>

class QPushButton;

namespace vistrel {

class DigitLabel;

// The small bar under a long list shown a page at a time: "51–100 sur 120" and buttons to
// the previous and the next page. It keeps no page of its own: the owner answers `select`
// by paging again and hands the new page back with setPage.
class ListPageBar final : public QWidget {
    Q_OBJECT
public:
    explicit ListPageBar(QWidget* parent = nullptr);

    // `firstRow` counts from 1 (0 for an empty list), `lastRow` is inclusive.
    void setPage(int index, int pageCount, int firstRow, int lastRow, int totalCount);

    QString rowText() const;
    QPushButton* previousButton() const { return m_previous; }
    QPushButton* nextButton() const { return m_next; }

Q_SIGNALS:
    // A page within 0…pageCount − 1, once per press.
    void select(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void updateIcons();
    void requestPage(int index);

    DigitLabel* m_rows;
    QPushButton* m_previous;
    QPushButton* m_next;
    int m_index = 0;
    int m_pageCount = 0;
    int m_firstRow = 0;
    int m_lastRow = 0;
    int m_totalCount = 0;
};

} // namespace vistrel
