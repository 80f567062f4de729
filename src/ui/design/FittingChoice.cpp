/*
 * Shows one of several child widgets, picked by comparing their size hints with the width at hand.
 * A new candidate, a resize, a layout request or refit leads to choose, which updates m_shown,
 * places the winner, signals a change and then hides the rest. Language, font and style changes
 * take the same way one event later, through a posted layout request.
 */
#include "ui/design/FittingChoice.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace vistrel {

FittingChoice::FittingChoice(QWidget* parent)
    : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void FittingChoice::addCandidate(QWidget* candidate) {
    candidate->setParent(this);
    m_candidates.push_back(candidate);
    refit();
}

void FittingChoice::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    place();
}

QWidget* FittingChoice::shownCandidate() const {
    return m_shown < 0 ? nullptr : m_candidates[std::size_t(m_shown)];
}

int FittingChoice::height(const QWidget* candidate) const {
    return std::max(candidate->sizeHint().height(), candidate->minimumSizeHint().height());
}

QSize FittingChoice::sizeHint() const {
    if (m_candidates.empty())
        return QSize(0, 0);
    int tallest = 0;
    for (const QWidget* candidate : m_candidates)
        tallest = std::max(tallest, height(candidate));
    return QSize(m_candidates.front()->sizeHint().width(), tallest);
}

QSize FittingChoice::minimumSizeHint() const {
    if (m_candidates.empty())
        return QSize(0, 0);
    return QSize(m_candidates.back()->sizeHint().width(), sizeHint().height());
}

void FittingChoice::refit() {
    choose();
    // What the candidates hold may have changed their sizes, and so this one's.
    updateGeometry();
}

void FittingChoice::choose() {
    if (m_candidates.empty())
        return;
    // Stays the last when none fits. With hints 300, 200 and 80 wide, a width of 250 picks index 1
    // and a width of 50 picks index 2.
    int chosen = int(m_candidates.size()) - 1;
    for (std::size_t index = 0; index < m_candidates.size(); ++index) {
        if (m_candidates[index]->sizeHint().width() <= width()) {
            chosen = int(index);
            break;
        }
    }
    const bool changed = chosen != m_shown;
    // Set before place and the signal, since place finds its widget through it and receivers may
    // read shownIndex.
    m_shown = chosen;
    m_candidates[std::size_t(chosen)]->setVisible(true);
    place();
    // Told while the one left still shows, so whoever holds its focus can hand it over.
    if (changed)
        Q_EMIT shownIndexChanged(chosen);
    for (std::size_t index = 0; index < m_candidates.size(); ++index) {
        if (int(index) != chosen)
            m_candidates[index]->setVisible(false);
    }
}

void FittingChoice::place() {
    QWidget* shown = shownCandidate();
    if (shown == nullptr)
        return;
    const QSize ideal = shown->sizeHint();
    // A last candidate wider than the room is cut down to it, so x never goes negative.
    const int w = std::min(ideal.width(), width());
    const int x = (m_alignment & Qt::AlignRight) ? width() - w : 0;
    const int h = std::min(height(shown), QWidget::height());
    shown->setGeometry(x, (QWidget::height() - h) / 2, w, h);
}

bool FittingChoice::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::LayoutRequest:
        refit();
        break;
    case QEvent::LocaleChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        // The candidates hear of it after their parent: they are measured once they have.
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void FittingChoice::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // No updateGeometry here, unlike refit: the size hints come from the candidates alone, so a
    // new width leaves them as they were.
    choose();
}

} // namespace vistrel
