/*
 * Remembers the chosen look and applies it to the application's palette, again when the desktop's
 * scheme changes.
 */
#include "ui/design/ApplicationAppearance.h"

#include "ui/design/DesignPalette.h"
#include "ui/design/SystemColorScheme.h"

#include <QApplication>

namespace vistrel {

ApplicationAppearance::ApplicationAppearance(QApplication& application,
                                             const SystemColorScheme& scheme, QObject* parent)
    : QObject(parent)
    , m_application(application)
    , m_scheme(scheme) {
    connect(&scheme, &SystemColorScheme::darkChanged, this, [this] {
        // A choice other than `system` ignores the desktop. Before the first apply() the choice is
        // already `system`.
        if (m_appearance == AppAppearance::system)
            apply(AppAppearance::system);
    });
}

void ApplicationAppearance::apply(AppAppearance appearance) {
    m_appearance = appearance;
    applyAppearance(m_application, appearance, m_scheme.isDark());
}

} // namespace vistrel
