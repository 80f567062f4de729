/*
 * Lays out gallery pages as a grid, with a heading on top and then one captioned row per call. It
 * also keeps a pointer to a list of widgets to be shown hovered or pressed. That list must be set
 * before the pages are built, since widgets queued without one are dropped.
 */
#include "GalleryPage.h"

#include "ui/design/AppFont.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"

#include <QAbstractButton>
#include <QApplication>

namespace vistrel::gallery {

namespace {

// Shared by the functions below and not owned here; null means that nobody collects states.
PendingStates* pending = nullptr;

} // namespace

// Null stops the collecting. The list must outlive its use here.
void setPendingStates(PendingStates* states) {
    pending = states;
}

void hoverLater(QWidget* widget) {
    if (pending != nullptr)
        pending->hovered.push_back(widget);
}

void pressLater(QAbstractButton* button) {
    if (pending != nullptr)
        pending->pressed.push_back(button);
}

QLabel* caption(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    setAppFont(label, AppFont::caption());
    // Starts from the application's palette, because the label has no parent yet to inherit one
    // from.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::WindowText,
                     designColor(DesignColor::secondaryLabel, palette).toRgb());
    label->setPalette(palette);
    return label;
}

QLabel* heading(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    setAppFont(label, AppFont::headline());
    return label;
}

Page::Page(const QString& title)
    : m_widget(new QWidget)
    , m_grid(new QGridLayout(m_widget)) {
    m_grid->setContentsMargins(24, 24, 24, 24);
    m_grid->setHorizontalSpacing(16);
    m_grid->setVerticalSpacing(12);
    // A column span of -1 stretches the heading to the right edge, however many widgets the rows
    // hold.
    m_grid->addWidget(heading(title), 0, 0, 1, -1);
}

void Page::row(const QString& label, std::initializer_list<QWidget*> widgets) {
    // The row count is the first free row: 1 after the heading, then one more per call.
    const int r = m_grid->rowCount();
    m_grid->addWidget(caption(label), r, 0);
    int c = 1;
    for (QWidget* w : widgets)
        m_grid->addWidget(w, r, c++, Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace vistrel::gallery
