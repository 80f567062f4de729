#pragma once

#include "app/viewmodels/FeedbackViewModel.h"

#include <QTimeZone>
#include <QWidget>

class QAbstractButton;
class QGridLayout;
class QLabel;

namespace vistrel {

class WrappedPlainText;

// The date and time the preview shows: the long date and the short time in `language`, and the
// zone's offset from UTC in brackets, "15 mars 2026 à 14:30 (UTC+1)".
QString feedbackPreviewDate(Date now, AppLanguage language, const QTimeZone& zone);

// "Ce qui sera envoyé": a disclosure, closed at first, listing line by line what the report
// carries, each value as the report has it and selectable. It follows the draft, and its date
// the model's clock minute by minute; it stays open to reading while the report is sent.
class FeedbackPreview final : public QWidget {
    Q_OBJECT
public:
    explicit FeedbackPreview(FeedbackViewModel& viewModel, QWidget* parent = nullptr);

    bool isExpanded() const;
    void setExpanded(bool expanded);
    QAbstractButton* toggle() const { return m_toggle; }
    // The zone the date is written in: the user's, unless a test names one.
    void setTimeZone(const QTimeZone& zone);

    // The shown rows: label, value.
    QList<std::pair<QString, QString>> rows() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void follow();
    QString valueText(const FeedbackViewModel::PreviewRow& row) const;

    FeedbackViewModel& m_viewModel;
    QAbstractButton* m_toggle;
    QWidget* m_content;
    QGridLayout* m_grid;
    QList<std::pair<QLabel*, WrappedPlainText*>> m_rows;
    QTimeZone m_zone = QTimeZone::systemTimeZone();
};

} // namespace vistrel
