/*
 * Slides a content widget open from the top by reporting a fraction of its height to the layout.
 * setProgress() stores the fraction and asks for a new layout, heightForWidth() scales the natural
 * height by it, and arrange() still gives the content that full height, so this widget's lower
 * edge cuts it off.
 */
#include "ui/history/HistoryDetailsReveal.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

namespace vistrel {

HistoryDetailsReveal::HistoryDetailsReveal(QWidget* content, QWidget* parent)
    : SelfArrangingWidget(parent)
    , m_content(content) {
    content->setParent(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setVisible(false);
}

void HistoryDetailsReveal::setProgress(double progress) {
    // NaN has to be caught first, since std::clamp would pass it on; infinities also count as
    // closed.
    progress = std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 0.0;
    if (progress == m_progress)
        return;
    m_progress = progress;
    setVisible(progress > 0);
    updateGeometry();
}

int HistoryDetailsReveal::naturalHeight(int width) const {
    if (m_content->hasHeightForWidth())
        return m_content->heightForWidth(width);
    return m_content->sizeHint().height();
}

int HistoryDetailsReveal::heightForWidth(int width) const {
    // A natural height of 101 at 0.5 gives 50.5, rounded to 51.
    return int(std::round(naturalHeight(width) * m_progress));
}

QSize HistoryDetailsReveal::sizeHint() const {
    const int width = m_content->sizeHint().width();
    return QSize(width, heightForWidth(width));
}

QSize HistoryDetailsReveal::minimumSizeHint() const {
    return QSize(m_content->minimumSizeHint().width(), 0);
}

void HistoryDetailsReveal::arrange() {
    m_content->setGeometry(0, 0, width(), naturalHeight(width()));
}

} // namespace vistrel
