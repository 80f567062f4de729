/*
 * Makes both through one template that replaces the style's margins and spacing. A given host owns
 * the layout; without one it is the caller's until added to another.
 */
#include "ui/design/FlushLayout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vistrel {

namespace {

template <class Layout>
Layout* flushLayout(QWidget* host, int spacing) {
    auto* layout = new Layout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

QVBoxLayout* flushColumn(QWidget* host, int spacing) {
    return flushLayout<QVBoxLayout>(host, spacing);
}

QHBoxLayout* flushRow(QWidget* host, int spacing) {
    return flushLayout<QHBoxLayout>(host, spacing);
}

} // namespace vistrel
