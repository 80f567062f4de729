#include "ui/profiles/DefaultProfilePicker.h"

#include "ui/design/AppFont.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/PlainToolTip.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QTimer>

#include <cmath>

namespace vistrel {

DefaultProfilePicker::DefaultProfilePicker(QWidget* parent)
    : QComboBox(parent) {
    setObjectName(QStringLiteral("profilePicker"));
    // A name of any length must not widen the screen: the pop-up asks for a few characters
    // and takes what its place gives it.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    view()->setTextElideMode(Qt::ElideRight);
    setAppFont(this, AppFont::body());
    connect(this, &QComboBox::activated, this, &DefaultProfilePicker::choose);
    followTextSize();
}

void DefaultProfilePicker::setOptions(const std::vector<ProfileEntry>& options) {
    if (options == m_options)
        return;
    const QVariant shown = currentData();
    m_options = options;
    ++m_rebuilds;
    const QSignalBlocker quiet(this);
    clear();
    for (const ProfileEntry& option : m_options)
        addItem(option.name, option.id);
    // A selection that names no item leaves the item shown before in place, wherever the new
    // items put it, and its tooltip with it.
    if (const int kept = shown.isValid() ? findData(shown) : -1; kept >= 0)
        setCurrentIndex(kept);
    if (m_selection)
        setSelection(*m_selection);
}

void DefaultProfilePicker::setSelection(const QUuid& id) {
    m_selection = id;
    const auto found = std::find_if(m_options.begin(), m_options.end(),
                                    [&](const ProfileEntry& option) { return option.id == id; });
    if (found == m_options.end())
        return;
    const QSignalBlocker quiet(this);
    setCurrentIndex(int(found - m_options.begin()));
    setToolTip(plainToolTip(found->name));
}

void DefaultProfilePicker::choose(int index) {
    if (index < 0 || index >= int(m_options.size()))
        return;
    const QUuid previous = m_selection.value_or(QUuid());
    Q_EMIT profileChosen(m_options[std::size_t(index)].id);
    // What shows is what the screen pushes: a choice it did not take goes back, once the
    // screen has had its turn to push the new one.
    QTimer::singleShot(0, this, [this, previous] {
        if (m_selection == previous)
            setSelection(previous);
    });
}

int DefaultProfilePicker::pickerHeight() const {
    return int(std::lround(baseHeight * textSizeScale(environmentTextSize(this))));
}

void DefaultProfilePicker::followTextSize() {
    setFixedHeight(pickerHeight());
    updateGeometry();
}

QSize DefaultProfilePicker::sizeHint() const {
    return QSize(idealWidth, pickerHeight());
}

QSize DefaultProfilePicker::minimumSizeHint() const {
    return QSize(QComboBox::minimumSizeHint().width(), pickerHeight());
}

void DefaultProfilePicker::initStyleOption(QStyleOptionComboBox* option) const {
    QComboBox::initStyleOption(option);
    // The field shows what fits of a long name; the tooltip holds all of it.
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, option, QStyle::SC_ComboBoxEditField, this);
    option->currentText = fontMetrics().elidedText(option->currentText, Qt::ElideRight,
                                                   std::max(0, field.width() - 2));
}

void DefaultProfilePicker::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        followTextSize();
    QComboBox::changeEvent(event);
}

} // namespace vistrel
