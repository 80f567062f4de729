#pragma once

class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace vistrel {

// A column or a row that reaches the edges of `host` (or of the layout it is added to, for a
// null host), with `spacing` between its parts: how a card's content, a group of controls or
// a label's line is laid out when the room around it is the surrounding layout's to give.
QVBoxLayout* flushColumn(QWidget* host, int spacing);
QHBoxLayout* flushRow(QWidget* host, int spacing);

} // namespace vistrel
