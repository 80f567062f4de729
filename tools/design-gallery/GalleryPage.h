#pragma once

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

#include <initializer_list>
#include <vector>

class QAbstractButton;

namespace vistrel::gallery {

// The states to put widgets in once their page is laid out: render() collects them while it
// builds a page, and applies them before it draws.
struct PendingStates {
    std::vector<QWidget*> hovered;
    std::vector<QAbstractButton*> pressed;
};
void setPendingStates(PendingStates* states);

// Outside render() (a page built to be inspected) the states are not applied.
void hoverLater(QWidget* widget);
void pressLater(QAbstractButton* button);

QLabel* caption(const QString& text);
QLabel* heading(const QString& text);

// A grid page: a heading, then rows of a caption and widgets.
class Page {
public:
    explicit Page(const QString& title);
    void row(const QString& label, std::initializer_list<QWidget*> widgets);
    void wide(QWidget* widget) { m_grid->addWidget(widget, m_grid->rowCount(), 0, 1, -1); }
    QGridLayout* grid() const { return m_grid; }
    QWidget* widget() const { return m_widget; }

private:
    QWidget* m_widget;
    QGridLayout* m_grid;
};

} // namespace vistrel::gallery
