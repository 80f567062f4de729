#pragma once

#include <QWidget>

#include <vector>

namespace vistrel {

// The same content offered in several arrangements, each a widget of its own, best first: the
// first whose ideal width (its size hint) fits the width offered is shown, at its ideal size,
// the others hidden; the last when none fits. The choice is made again when the width changes
// and when `refit` is called, which an owner does after changing what its candidates hold (a
// hidden candidate tells its parent nothing).
class FittingChoice final : public QWidget {
    Q_OBJECT
public:
    explicit FittingChoice(QWidget* parent = nullptr);

    void addCandidate(QWidget* candidate);
    const std::vector<QWidget*>& candidates() const { return m_candidates; }
    // Where the shown candidate stands across the width: Qt::AlignLeft or Qt::AlignRight.
    void setAlignment(Qt::Alignment alignment);

    int shownIndex() const { return m_shown; }
    QWidget* shownCandidate() const;
    void refit();

    // The first candidate's width, the last one's as the least; as high as the highest, so
    // the choice never changes the height.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // Sent once the new candidate shows and before the one before it is hidden.
    void shownIndexChanged(int index);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int height(const QWidget* candidate) const;
    void choose();
    void place();

    std::vector<QWidget*> m_candidates;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    int m_shown = -1;
};

} // namespace vistrel
