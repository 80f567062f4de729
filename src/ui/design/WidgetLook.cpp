/*
 * Gives widgets colours that stay right when the look around them changes. A helper object
 * attached to the widget remembers which palette role follows which design colour, and rewrites
 * the palette at each palette change. Both colour setters go through that helper, so calls on the
 * same widget add up or replace each other by role. Plain labels and tinted surfaces stand apart
 * from it and keep no state.
 */
#include "ui/design/WidgetLook.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <vector>

namespace vistrel {

namespace {

// The colours of the table a widget's palette follows, written again from the look around
// the widget whenever its palette changes: Qt sends the change to the widget once the new
// look reached it, after its parent's.
class DesignColourFollower final : public QObject {
public:
    // The widget is the parent, so the follower is deleted with it and m_widget stays valid while
    // events arrive.
    explicit DesignColourFollower(QWidget* widget)
        : QObject(widget)
        , m_widget(widget) {
        widget->installEventFilter(this);
    }

    // Finds the widget's follower through a dynamic property, or creates it on first use, so a
    // widget has a single list of followed roles. The cast relies on this function being the one
    // that writes the property.
    static DesignColourFollower& of(QWidget* widget) {
        if (auto* follower = widget->property(propertyName).value<QObject*>())
            return *static_cast<DesignColourFollower*>(follower);
        auto* follower = new DesignColourFollower(widget);
        widget->setProperty(propertyName, QVariant::fromValue<QObject*>(follower));
        return *follower;
    }

    void follow(std::initializer_list<QPalette::ColorRole> roles, DesignColor colour,
                PaletteGroups groups) {
        for (const QPalette::ColorRole role : roles) {
            // The earlier entry has to go: with two colours for one role, apply() would find a
            // difference at every pass and never settle.
            std::erase_if(m_followed,
                          [role](const Followed& followed) { return followed.role == role; });
            m_followed.push_back({role, colour, groups});
        }
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_widget && event->type() == QEvent::PaletteChange)
            apply();
        // The event is only observed, so the widget still handles it.
        return false;
    }

private:
    struct Followed {
        QPalette::ColorRole role;
        DesignColor colour;
        PaletteGroups groups;
    };

    static constexpr const char* propertyName = "vistrelDesignColourFollower";

    // Writing the palette sends the change again; it stops once every colour is in place.
    void apply() {
        QPalette shown = m_widget->palette();
        bool changed = false;
        for (const Followed& followed : m_followed) {
            const QColor colour = designColor(followed.colour, shown);
            for (const QPalette::ColorGroup group :
                 {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                if (group == QPalette::Disabled && followed.groups == PaletteGroups::enabled)
                    continue;
                // A role that merely inherits the right colour is written too, which makes it the
                // widget's own and not its parent's to change.
                if (shown.color(group, followed.role) != colour ||
                    !shown.isBrushSet(group, followed.role)) {
                    shown.setColor(group, followed.role, colour);
                    changed = true;
                }
            }
        }
        // setPalette brings another PaletteChange, and with it a nested apply(). That pass finds
        // each colour equal and set, leaves `changed` false and ends the chain.
        if (changed)
            m_widget->setPalette(shown);
    }

    QWidget* m_widget;
    std::vector<Followed> m_followed;
};

} // namespace

QLabel* makePlainLabel(const QString& objectName, QWidget* parent, bool wraps) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wraps);
    return label;
}

void setTextColour(QWidget* widget, DesignColor colour) {
    // Two roles, because labels draw with WindowText and text views with Text.
    DesignColourFollower::of(widget).follow({QPalette::WindowText, QPalette::Text},
                                            textColourOf(colour), PaletteGroups::all);
}

void followDesignColour(QWidget* widget, QPalette::ColorRole role, DesignColor colour,
                        PaletteGroups groups) {
    DesignColourFollower::of(widget).follow({role}, colour, groups);
}

void paintTintedSurface(QWidget& widget, DesignColor colour, double opacity, qreal cornerRadius) {
    QPainter painter(&widget);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(widget.rect()), cornerRadius, cornerRadius);
    painter.fillPath(shape, withOpacity(designColor(colour, widget.palette()), opacity));
}

} // namespace vistrel
