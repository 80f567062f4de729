/*
 * Paints push buttons on a flat bezel and fades their brightness under the pointer. Polishing a
 * button registers it with an animation and an event filter; the filter turns pointer, enabled,
 * palette and property changes into a new target brightness. Each animation step repaints the
 * button, and drawControl() then puts the variant's colours, shifted by the current brightness,
 * into a copy of the option. The base style draws from that copy and comes back to drawPrimitive()
 * for the bezel. Variant, fill and tint are stored as dynamic properties on the button itself.
 */
#include "ui/design/HoverNativeButtonStyle.h"

#include "ui/design/DesignColor.h"
#include "ui/design/HoverAnimation.h"
#include "ui/design/TextContrast.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace vistrel {

namespace {

// Setting one of these properties sends the button a DynamicPropertyChange, which eventFilter()
// answers by working out the target brightness again.
constexpr const char* variantProperty = "vistrelNativeButtonVariant";
constexpr const char* fillProperty = "vistrelProminentFill";
constexpr const char* tintProperty = "vistrelNativeButtonTint";

QPalette shiftedPalette(QPalette palette, double amount) {
    static constexpr QPalette::ColorRole roles[] = {
        QPalette::Button,     QPalette::ButtonText, QPalette::Light,  QPalette::Midlight,
        QPalette::Dark,       QPalette::Mid,        QPalette::Shadow, QPalette::Window,
        QPalette::WindowText, QPalette::Highlight,  QPalette::Text,   QPalette::Base,
    };
    for (const QPalette::ColorRole role : roles) {
        // The Disabled group is left alone, so a button disabled in mid-fade shows its disabled
        // colours unshifted.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, role, shiftedBrightness(palette.color(group, role), amount));
        }
    }
    return palette;
}

} // namespace

void setNativeButtonVariant(QPushButton* button, NativeButtonVariant variant) {
    button->setProperty(variantProperty, static_cast<int>(variant));
    // Set for each variant, so a button that goes back from text only to a bezel also loses the
    // flat flag.
    button->setFlat(variant == NativeButtonVariant::textOnly);
    button->update();
}

NativeButtonVariant nativeButtonVariant(const QWidget* button) {
    const QVariant value = button->property(variantProperty);
    // A button whose variant was never set has an invalid value here and counts as standard.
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

void setNativeButtonTint(QPushButton* button, std::optional<DesignColor> tint) {
    // An invalid QVariant removes the dynamic property, which nativeButtonTint() reads back as no
    // tint.
    button->setProperty(tintProperty, tint ? QVariant(static_cast<int>(*tint)) : QVariant());
    button->update();
}

std::optional<DesignColor> nativeButtonTint(const QWidget* button) {
    const QVariant value = button->property(tintProperty);
    return value.isValid() ? std::optional(static_cast<DesignColor>(value.toInt())) : std::nullopt;
}

NativeBezelColours nativeBezelColours(const QPalette& palette, NativeButtonVariant variant,
                                      DesignColor prominent, std::optional<DesignColor> tint) {
    // The prominent variant is decided first, so a tint set on such a button has no effect.
    if (variant == NativeButtonVariant::prominent)
        return {designColor(prominent, palette), designColor(DesignColor::bubbleText, palette)};
    const QColor bezel = palette.color(QPalette::Button);
    if (!tint)
        return {bezel, palette.color(QPalette::ButtonText)};
    // The tint is laid over the bezel before the contrast is measured, so the words are judged
    // against the colour they will stand on.
    const QColor fill =
        composited(withOpacity(designColor(*tint, palette), nativeButtonTintOpacity), bezel);
    const QColor words = designColor(textColourOf(*tint), palette);
    return {fill, contrastRatio(words, fill) >= minimumTextContrast
                      ? words
                      : palette.color(QPalette::ButtonText)};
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

// The proxy style takes ownership of the Fusion style created here.
HoverNativeButtonStyle::HoverNativeButtonStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

// Widgets can outlive the style, so it takes its filter off them. The animations are children of
// the widgets and are left to them.
HoverNativeButtonStyle::~HoverNativeButtonStyle() {
    for (auto it = m_hovers.cbegin(); it != m_hovers.cend(); ++it)
        const_cast<QWidget*>(it.key())->removeEventFilter(this);
}

void HoverNativeButtonStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // A widget can be polished more than once; the check keeps it to one animation and one
    // registration.
    if (qobject_cast<QPushButton*>(widget) == nullptr || m_hovers.contains(widget))
        return;
    // Makes Qt send the hover events that pointerInsideAfter() reads.
    widget->setAttribute(Qt::WA_Hover);
    widget->installEventFilter(this);
    Hover hover;
    hover.animation = new HoverAnimation(widget, [widget] { widget->update(); });
    m_hovers.insert(widget, hover);
    // By the time of this signal the widget part is already destroyed, so the pointer serves only
    // as a key and must not be used to reach the widget.
    connect(widget, &QObject::destroyed, this,
            [this](QObject* gone) { m_hovers.remove(static_cast<QWidget*>(gone)); });
}

void HoverNativeButtonStyle::unpolish(QWidget* widget) {
    if (const auto it = m_hovers.find(widget); it != m_hovers.end()) {
        widget->removeEventFilter(this);
        // As a child of the widget the animation would otherwise live on and keep repainting it
        // after the style has let go.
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
    // Enter and HoverEnter may both arrive for one move of the pointer; the second changes
    // nothing, because setTarget() ignores an equal target.
    if (const std::optional<bool> inside = pointerInsideAfter(*event)) {
        it->pointerInside = *inside;
        retarget(button);
        return false;
    }
    // These events leave the pointer where it was but change another input. A standard button
    // under the pointer goes from -0.035 to 0.08 when its palette turns dark.
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
    case QEvent::DynamicPropertyChange:
        retarget(button);
        break;
    default:
        break;
    }
    // The filter only observes, so the button still gets each event.
    return false;
}

void HoverNativeButtonStyle::retarget(QWidget* button) {
    // The button must be registered: operator[] would add an entry with a null animation for an
    // unknown one. eventFilter() has looked it up before calling.
    const Hover& hover = m_hovers[button];
    hover.animation->setTarget(nativeHoverBrightness(hover.pointerInside, button->isEnabled(),
                                                     nativeButtonVariant(button),
                                                     isDark(button->palette())));
}

double HoverNativeButtonStyle::brightness(const QWidget* button) const {
    const auto it = m_hovers.constFind(button);
    // A widget that was never registered counts as unshifted.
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

void HoverNativeButtonStyle::drawControl(ControlElement element, const QStyleOption* option,
                                         QPainter* painter, const QWidget* widget) const {
    const auto* buttonOption = qstyleoption_cast<const QStyleOptionButton*>(option);
    // Other controls, and calls without a widget, go to the base style unchanged.
    if (element != CE_PushButton || buttonOption == nullptr || !m_hovers.contains(widget)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The option passed in is const, so the colours and state are changed on a copy.
    QStyleOptionButton styled = *buttonOption;
    const NativeButtonVariant variant = nativeButtonVariant(widget);
    // A disabled button skips this and keeps the colours of its palette's Disabled group, even
    // when prominent or tinted.
    if (variant != NativeButtonVariant::textOnly && (styled.state & State_Enabled)) {
        const NativeBezelColours colours = nativeBezelColours(
            styled.palette, variant, prominentFill(widget), nativeButtonTint(widget));
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            styled.palette.setColor(group, QPalette::Button, colours.fill);
            styled.palette.setColor(group, QPalette::ButtonText, colours.words);
        }
    }
    if (variant == NativeButtonVariant::textOnly) {
        // No bezel, only a hover shade of the label; Fusion would raise a flat button under
        // the pointer.
        styled.state &= ~(State_MouseOver | State_Raised);
    }
    // Comes after the bezel colours are set, so that the shift also acts on a prominent or tinted
    // fill.
    styled.palette = shiftedPalette(styled.palette, brightness(widget));
    if (variant == NativeButtonVariant::textOnly) {
        // Only the label is drawn, so no bezel is asked for.
        QProxyStyle::drawControl(CE_PushButtonLabel, &styled, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, &styled, painter, widget);
}

void HoverNativeButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                           QPainter* painter, const QWidget* widget) const {
    if (element != PE_PanelButtonCommand || !m_hovers.contains(widget) ||
        nativeButtonVariant(widget) == NativeButtonVariant::textOnly) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // When called through drawControl(), this palette already holds the variant's colours and the
    // hover shift, so neither is applied again here.
    const QPalette& palette = option->palette;
    const bool dark = isDark(palette);
    QColor fill = palette.color(QPalette::Button);
    // Pressed and checked buttons add this step on top of the hover shift: lighter on a dark
    // palette, darker on a light one.
    if (option->state & (State_Sunken | State_On))
        fill = shiftedBrightness(fill, dark ? 0.06 : -0.08);
    // A line around the bezel where it meets the window; the highlight while the keyboard
    // holds the focus.
    const bool keyboardFocus =
        (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
    // Keyboard focus wins over the variant, so a focused prominent button also shows the
    // highlight. The prominent outline is derived from the fill after the pressed shift and
    // darkens with it.
    const QColor outline = keyboardFocus ? palette.color(QPalette::Highlight)
                           : nativeButtonVariant(widget) == NativeButtonVariant::prominent
                               ? shiftedBrightness(fill, -0.12)
                               : composited(designColor(DesignColor::tertiaryLabel, palette), fill);
    // The base style goes on to draw the label with the same painter, so its pen and render hints
    // are restored afterwards.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath bezel;
    // The half-pixel inset centres the 1-wide line on the outermost pixels, so it stays inside the
    // button's rectangle.
    bezel.addRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter->fillPath(bezel, fill);
    painter->setPen(QPen(outline, 1));
    painter->drawPath(bezel);
    painter->restore();
}

} // namespace vistrel
