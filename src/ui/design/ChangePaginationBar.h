#pragma once

#include <QWidget>

class QPushButton;

namespace vistrel {

class DigitLabel;

// The compact pager under the transfer report: "Page 2 sur 5" and buttons to the first, the
// previous and the next page (there is none for the last). The buttons carry their title
// beside their symbol, or only the symbol when the row is too narrow for the titles; either
// way the title is their tooltip and their accessible name. It keeps no page of its own: the
// owner answers `select` and hands the page back with setPage.
class ChangePaginationBar final : public QWidget {
    Q_OBJECT
public:
    explicit ChangePaginationBar(QWidget* parent = nullptr);

    void setPage(int index, int pageCount);
    int index() const { return m_index; }
    int pageCount() const { return m_pageCount; }

    QString captionText() const;
    bool isCompact() const { return m_compact; }
    QPushButton* firstButton() const { return m_first; }
    QPushButton* previousButton() const { return m_previous; }
    QPushButton* nextButton() const { return m_next; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The page to show, 0-based.
    void select(int index);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void retranslate();
    void updateIcons();
    void measure();
    void fit(int width);

    DigitLabel* m_caption;
    QPushButton* m_first;
    QPushButton* m_previous;
    QPushButton* m_next;
    int m_index = 0;
    int m_pageCount = 1;
    bool m_compact = false;
    // The widths of the two layouts, measured once per text and font.
    int m_fullWidth = 0;
    int m_compactWidth = 0;
};

} // namespace vistrel
