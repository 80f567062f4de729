/*
 * Builds the shared pieces of the settings cards: headings, notes, cards, the picker's frame and
 * the page column. headedCard() combines the others, settingsCard() for the surface and
 * settingsHeading() with headingRow() for its first row. Labels are returned without text, and the
 * pieces without a parent: the caller words them and places them in a layout.
 */
#include "ui/settings/SettingsParts.h"

#include "ui/design/Card.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/NamedControls.h"
#include "ui/design/Switch.h"
#include "ui/profiles/ProfileEditorParts.h"
#include "ui/profiles/ProfileWidgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vistrel {

// The name goes to the whole heading and, with "Text" added, to its label: "resetTitle" gives
// "resetTitleText".
SettingsHeading settingsHeading(Symbol symbol, const QString& objectName) {
    SettingsHeading heading;
    heading.widget = new QWidget;
    heading.widget->setObjectName(objectName);
    auto* row = flushRow(heading.widget, 8);
    row->addWidget(new SymbolView(symbol, DesignColor::primaryLabel, cardTitleFont()), 0,
                   Qt::AlignTop);
    heading.text = textLabel(cardTitleFont(), std::nullopt, true);
    heading.text->setObjectName(objectName + QStringLiteral("Text"));
    row->addWidget(heading.text, 1);
    return heading;
}

// The row belongs to no widget yet; the caller has to add it to a layout. A null control leaves
// the heading alone on it.
QHBoxLayout* headingRow(const SettingsHeading& heading, QWidget* control) {
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    // The row's spacing is already more than the 12 points the control keeps from the text.
    row->addWidget(heading.widget, 1, Qt::AlignVCenter);
    if (control)
        row->addWidget(control, 0, Qt::AlignVCenter);
    return row;
}

QLabel* settingsNote(const QString& objectName) {
    QLabel* note = textLabel(AppFont::caption(), DesignColor::secondaryLabel, true);
    note->setObjectName(objectName);
    return note;
}

// `column` is written without a check, so it must not be null.
Card* settingsCard(const QString& objectName, int spacing, QVBoxLayout** column) {
    auto* content = new QWidget;
    auto* layout = flushColumn(content, spacing);
    auto* card = new Card(content);
    card->setObjectName(objectName);
    *column = layout;
    return card;
}

HeadedCard headedCard(const QString& objectName, int spacing, Symbol symbol,
                      const QString& titleName, QWidget* control, QLabel* note) {
    HeadedCard made;
    made.card = settingsCard(objectName, spacing, &made.column);
    const SettingsHeading heading = settingsHeading(symbol, titleName);
    made.title = heading.text;
    // Without a control the heading goes straight into the column, with no row around it.
    if (control != nullptr)
        made.column->addLayout(headingRow(heading, control));
    else
        made.column->addWidget(heading.widget);
    if (note != nullptr)
        made.column->addWidget(note);
    return made;
}

// The frame's name is derived from the picker's, so the picker has to be named before this call.
QWidget* pickerFrame(QComboBox* picker) {
    auto* frame = new QWidget;
    frame->setObjectName(picker->objectName() + QStringLiteral("Frame"));
    // A longer translation widens the frame rather than cutting its choice.
    frame->setMinimumWidth(pickerFrameWidth);
    picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    // Takes the spare width, which holds the picker at the trailing edge.
    row->addStretch(1);
    row->addWidget(picker);
    return frame;
}

QVBoxLayout* settingsPageColumn(QWidget* page) {
    return flushColumn(page, 18);
}

} // namespace vistrel
