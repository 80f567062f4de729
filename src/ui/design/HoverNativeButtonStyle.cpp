#include "ui/design/HoverNativeButtonStyle.h"

#include "ui/design/DesignColor.h"
#include "ui/design/HoverAnimation.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace vistrel {

namespace {

constexpr const char* variantProperty = "vistrelNativeButtonVariant";
constexpr const char* fillProperty = "vistrelProminentFill";

QPalette shiftedPalette(QPalette palette, double amount) {
    static constexpr QPalette::ColorRole roles[] = {
        QPalette::Button,     QPalette::ButtonText, QPalette::Light,  QPalette::Midlight,
        QPalette::Dark,       QPalette::Mid,        QPalette::Shadow, QPalette::Window,
        QPalette::WindowText, QPalette::Highlight,  QPalette::Text,   QPalette::Base,
    };
    for (const QPalette::ColorRole role : roles) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, role, shiftedBrightness(palette.color(group, role), amount));
        }
    }
    return palette;
}

} // namespace

void setNativeButtonVariant(QPushButton* button, NativeButtonVariant variant) {
    button->setProperty(variantProperty, static_cast<int>(variant));
    button->setFlat(variant == NativeButtonVariant::textOnly);
    button->update();
}

NativeButtonVariant nativeButtonVariant(const QWidget* button) {
    const QVariant value = button->property(variantProperty);
    return value.isValid() ? static_cast<NativeButtonVariant>(value.toInt())
                           : NativeButtonVariant::standard;
}

void setProminentFill(QPushButton* button, DesignColor fill) {
    button->setProperty(fillProperty, static_cast<int>(fill));
    button->update();
}

DesignColor prominentFill(const QWidget* button) {
    const QVariant value = button->property(fillProperty);
    return value.isValid() ? static_cast<DesignColor>(value.toInt()) : DesignColor::accentFill;
}

double nativeHoverBrightness(bool hovered, bool enabled, NativeButtonVariant variant, bool dark) {
    if (!hovered || !enabled)
        return 0;
    switch (variant) {
    case NativeButtonVariant::prominent:
        return 0.07;
    case NativeButtonVariant::textOnly:
        return dark ? 0.25 : -0.2;
    case NativeButtonVariant::standard:
        return dark ? 0.08 : -0.035;
    }
    return 0;
}

HoverNativeButtonStyle::HoverNativeButtonStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

HoverNativeButtonStyle::~HoverNativeButtonStyle() {
    for (auto it = m_hovers.cbegin(); it != m_hovers.cend(); ++it)
        const_cast<QWidget*>(it.key())->removeEventFilter(this);
}

void HoverNativeButtonStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (qobject_cast<QPushButton*>(widget) == nullptr || m_hovers.contains(widget))
        return;
    widget->setAttribute(Qt::WA_Hover);
    widget->installEventFilter(this);
    Hover hover;
    hover.animation = new HoverAnimation(widget, [widget] { widget->update(); });
    m_hovers.insert(widget, hover);
    connect(widget, &QObject::destroyed, this,
            [this](QObject* gone) { m_hovers.remove(static_cast<QWidget*>(gone)); });
}

void HoverNativeButtonStyle::unpolish(QWidget* widget) {
    if (const auto it = m_hovers.find(widget); it != m_hovers.end()) {
        widget->removeEventFilter(this);
        delete it->animation;
        m_hovers.erase(it);
    }
    QProxyStyle::unpolish(widget);
}

bool HoverNativeButtonStyle::eventFilter(QObject* watched, QEvent* event) {
    auto* button = static_cast<QWidget*>(watched);
    const auto it = m_hovers.find(button);
    if (it == m_hovers.end())
        return false;
    if (const std::optional<bool> inside = pointerInsideAfter(*event)) {
        it->pointerInside = *inside;
        retarget(button);
        return false;
    }
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
    case QEvent::DynamicPropertyChange:
        retarget(button);
        break;
    default:
        break;
    }
    return false;
}

void HoverNativeButtonStyle::retarget(QWidget* button) {
    const Hover& hover = m_hovers[button];
    hover.animation->setTarget(nativeHoverBrightness(hover.pointerInside, button->isEnabled(),
                                                     nativeButtonVariant(button),
                                                     isDark(button->palette())));
}

double HoverNativeButtonStyle::brightness(const QWidget* button) const {
    const auto it = m_hovers.constFind(button);
    return it == m_hovers.cend() ? 0 : it->animation->value();
}

double HoverNativeButtonStyle::targetBrightness(const QWidget* button) const {
    const auto it = m_hovers.constFind(button);
    return it == m_hovers.cend() ? 0 : it->animation->target();
}

int HoverNativeButtonStyle::styleHint(StyleHint hint, const QStyleOption* option,
                                      const QWidget* widget, QStyleHintReturn* returnData) const {
    if (hint == SH_EtchDisabledText)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void HoverNativeButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                           QPainter* painter, const QWidget* widget) const {
    const bool prominentPanel = element == PE_PanelButtonCommand &&
                                qobject_cast<const QPushButton*>(widget) != nullptr &&
                                nativeButtonVariant(widget) == NativeButtonVariant::prominent &&
                                (option->state & State_Enabled);
    if (!prominentPanel) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The palette's button colour is the fill, already shifted for the pointer.
    QColor fill = option->palette.color(QPalette::Button);
    if (option->state & State_Sunken)
        fill = fill.darker(112);
    const QColor edge = fill.darker((option->state & State_HasFocus) ? 160 : 125);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(edge, 1));
    painter->setBrush(fill);
    painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
    painter->restore();
}

void HoverNativeButtonStyle::drawControl(ControlElement element, const QStyleOption* option,
                                         QPainter* painter, const QWidget* widget) const {
    const auto* buttonOption = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButton || buttonOption == nullptr || !m_hovers.contains(widget)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionButton styled = *buttonOption;
    const NativeButtonVariant variant = nativeButtonVariant(widget);
    if (variant == NativeButtonVariant::prominent && (styled.state & State_Enabled)) {
        const QColor accent = designColor(prominentFill(widget), styled.palette);
        styled.palette.setColor(QPalette::Button, accent);
        styled.palette.setColor(QPalette::ButtonText, Qt::white);
    }
    if (variant == NativeButtonVariant::textOnly) {
        // No bezel, only a hover shade of the label; Fusion would raise a flat button under
        // the pointer.
        styled.state &= ~(State_MouseOver | State_Raised);
    }
    styled.palette = shiftedPalette(styled.palette, brightness(widget));
    if (variant == NativeButtonVariant::textOnly) {
        QProxyStyle::drawControl(CE_PushButtonLabel, &styled, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, &styled, painter, widget);
}

} // namespace vistrel
