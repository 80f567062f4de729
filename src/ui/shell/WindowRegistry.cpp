/*
 * Each identifier has a factory and, once built, a guarded pointer to its window. `open` reuses a
 * live window or calls the factory, and both paths end in `bringForward`.
 */
#include "ui/shell/WindowRegistry.h"

namespace vistrel {

WindowRegistry::WindowRegistry(QObject* parent)
    : QObject(parent) {}

WindowRegistry::~WindowRegistry() {
    // Windows are top-level and have no parent to delete them.
    for (const QPointer<QWidget>& window : std::as_const(m_windows))
        delete window.data();
}

void WindowRegistry::registerWindow(const QString& identifier, Factory factory) {
    m_factories.insert(identifier, std::move(factory));
}

QWidget* WindowRegistry::window(const QString& identifier) const {
    // The QPointer turns null when its window is deleted, so a closed window that was destroyed
    // reads the same as one never opened.
    return m_windows.value(identifier).data();
}

QWidget* WindowRegistry::open(const QString& identifier) {
    QWidget* existing = window(identifier);
    if (!existing) {
        const auto factory = m_factories.constFind(identifier);
        if (factory == m_factories.constEnd())
            return nullptr;
        existing = (*factory)();
        m_windows.insert(identifier, existing);
        // Emitted before the first show, so a directly connected slot can still set the window up.
        Q_EMIT windowCreated(identifier, existing);
    }
    bringForward(*existing);
    return existing;
}

void WindowRegistry::bringForward(QWidget& window) {
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace vistrel
