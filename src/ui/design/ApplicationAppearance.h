#pragma once

#include "model/DisplaySettings.h"

#include <QObject>

class QApplication;

namespace vistrel {

class SystemColorScheme;

// Keeps the application in the chosen look: `apply` sets it at once, and while the choice
// is `system` a change of the desktop's scheme switches the palette too.
class ApplicationAppearance final : public QObject {
    Q_OBJECT
public:
    ApplicationAppearance(QApplication& application, const SystemColorScheme& scheme,
                          QObject* parent = nullptr);

    void apply(AppAppearance appearance);
    AppAppearance appearance() const { return m_appearance; }

private:
    QApplication& m_application;
    const SystemColorScheme& m_scheme;
    AppAppearance m_appearance = AppAppearance::system;
};

} // namespace vistrel
