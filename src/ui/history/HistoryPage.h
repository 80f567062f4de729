#pragma once

#include "app/viewmodels/HistoryListModel.h"
#include "app/viewmodels/HistoryRules.h"
#include "ui/history/TextColours.h"

#include <QPointer>
#include <QScrollArea>
#include <qcoro/qcorotask.h>

#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;
class QVariantAnimation;

namespace vistrel {

class BusyIndicator;
class Card;
class HeaderIcon;
class HistoryButton;
class HistoryClearConfirmation;
class HistoryPagingBar;
class HistoryRow;
class HistoryViewModel;

// The history section: the recorded deployments, newest first, ten to a page, each a row that
// opens on its details (one at a time), with the badges and the clearing of the whole history
// in the header. It reads the history only through its view model; the page asked for and
// the open row are its own, and any change of the records' sequence brings it back to the
// first page with every row closed. Only the rows of the page shown exist.
class HistoryPage final : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int openingMilliseconds = 220;
    static constexpr int emptyCardMinimumHeight = 280;

    explicit HistoryPage(HistoryViewModel& history, QWidget* parent = nullptr);
    ~HistoryPage() override;

    // Asks for a page, from 0; the page shown is held to those that exist, the request kept.
    void showPage(int index);
    // Opens the row of the record at `position` in the history, closing the open one, or
    // closes it when it is the open one.
    void toggle(qsizetype position);

    int requestedPage() const { return m_requestedPage; }
    HistoryPageSlice shownPage() const;
    std::optional<qsizetype> expandedPosition() const { return m_expanded; }
    const std::vector<HistoryRow*>& rows() const { return m_rows; }
    HistoryListModel& records() { return m_records; }

    HistoryButton* badgesButton() const { return m_badges; }
    HeaderIcon* badgesIcon() const { return m_badgesIcon; }
    HistoryButton* clearButton() const { return m_clear; }
    BusyIndicator* clearingIndicator() const { return m_clearing; }
    QLabel* clearErrorLabel() const { return m_errorText; }
    QWidget* clearError() const { return m_error; }
    Card* emptyCard() const { return m_emptyCard; }
    Card* listCard() const { return m_listCard; }
    HistoryPagingBar* pagingBar() const { return m_pagingBar; }
    // The open confirmation, if any.
    HistoryClearConfirmation* confirmation() const;
    QVariantAnimation* animation() const { return m_animation; }

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildEmptyCard();
    void followState();
    void followSequence();
    void rebuildRows();
    void orderTabs();
    void finishAnimation();
    void retranslate();
    QCoro::Task<void> confirmClearing();

    HistoryViewModel& m_history;
    HistoryListModel m_records;
    int m_requestedPage = 0;
    std::optional<qsizetype> m_expanded;
    std::vector<HistoryRow*> m_rows;

    QLabel* m_title = nullptr;
    HistoryButton* m_badges = nullptr;
    HeaderIcon* m_badgesIcon = nullptr;
    QLabel* m_badgesTitle = nullptr;
    HistoryButton* m_clear = nullptr;
    QLabel* m_clearTitle = nullptr;
    BusyIndicator* m_clearing = nullptr;
    QWidget* m_error = nullptr;
    QLabel* m_errorText = nullptr;
    Card* m_emptyCard = nullptr;
    QLabel* m_emptyTitle = nullptr;
    QLabel* m_emptyDescription = nullptr;
    Card* m_listCard = nullptr;
    QVBoxLayout* m_rowsLayout = nullptr;
    HistoryPagingBar* m_pagingBar = nullptr;
    QVariantAnimation* m_animation = nullptr;
    QPointer<HistoryRow> m_opening;
    QPointer<HistoryRow> m_closing;
    QPointer<HistoryClearConfirmation> m_confirmation;
    TextColours m_colours;
};

} // namespace vistrel
