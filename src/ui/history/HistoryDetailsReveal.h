#pragma once

#include "ui/design/SelfArrangingWidget.h"

namespace vistrel {

// Shows the top of one content widget, as much of its natural height (at the width it is
// given) as the progress says: 0 nothing, 1 all of it. The content keeps its natural height
// and is cut off below, so it slides open rather than being squeezed. Closed, it is hidden:
// screen readers and the pointer pass it by.
class HistoryDetailsReveal final : public SelfArrangingWidget {
    Q_OBJECT
public:
    explicit HistoryDetailsReveal(QWidget* content, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }

    // Held to 0…1.
    void setProgress(double progress);
    double progress() const { return m_progress; }
    int naturalHeight(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // The content's height follows its texts and its width.
    void arrange() override;

private:
    QWidget* m_content;
    double m_progress = 0;
};

} // namespace vistrel
