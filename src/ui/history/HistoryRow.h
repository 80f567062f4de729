#pragma once

#include "app/viewmodels/HistoryListModel.h"
#include "ui/history/TextColours.h"

#include <QWidget>

class QLabel;

namespace vistrel {

class DigitLabel;
class ElidedText;
class HistoryButton;
class HistoryDetailsPanel;
class HistoryDetailsReveal;
class HistoryViewModel;
class SymbolMark;

// One record of the history page: a summary that is one button (outcome, profile, date, file
// count, elapsed time, and a chevron that turns as the row opens) and, below a divider, the
// details that slide open. The row keeps no state of its own: the page says how far open it is
// (`setRevealProgress`, driven by its animation) and answers `toggled`.
class HistoryRow final : public QWidget {
    Q_OBJECT
public:
    // `position`: the record's place in the history, where it is looked for first.
    HistoryRow(HistoryViewModel& history, HistoryRecordSummary record, qsizetype position,
               QWidget* parent = nullptr);

    const QUuid& recordID() const { return m_record.id; }
    qsizetype position() const { return m_position; }

    // Whether the row counts as open, for screen readers; the page sets it before it moves.
    void setExpanded(bool expanded);
    bool isExpanded() const { return m_expanded; }
    // 0 closed, 1 open; the details' height and the chevron's turn follow it.
    void setRevealProgress(double progress);
    double revealProgress() const;

    HistoryButton* summaryButton() const { return m_summary; }
    HistoryDetailsReveal* reveal() const { return m_reveal; }
    HistoryDetailsPanel* details() const { return m_details; }
    SymbolMark* chevron() const { return m_chevron; }
    SymbolMark* statusMark() const { return m_status; }
    QString titleText() const;
    QString profileText() const;
    QString dateText() const;
    QString fileCountText() const;
    QString elapsedText() const;

Q_SIGNALS:
    void toggled();

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildSummary();
    void retranslate();

    HistoryRecordSummary m_record;
    qsizetype m_position;
    bool m_expanded = false;
    HistoryButton* m_summary = nullptr;
    SymbolMark* m_status = nullptr;
    ElidedText* m_title = nullptr;
    ElidedText* m_profile = nullptr;
    QLabel* m_date = nullptr;
    DigitLabel* m_fileCount = nullptr;
    DigitLabel* m_elapsed = nullptr;
    SymbolMark* m_chevron = nullptr;
    HistoryDetailsPanel* m_details = nullptr;
    HistoryDetailsReveal* m_reveal = nullptr;
    TextColours m_colours;
};

} // namespace vistrel
