#pragma once

#include "core/AppLanguage.h"

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;

namespace vistrel {

// The alerts a quit may ask before it goes ahead, in the given language. Each is awaited: the
// event loop, and the work it runs, goes on while it is open.
class QuitPrompts {
public:
    enum class SaveAnswer { save, cancel, discard };

    virtual ~QuitPrompts() = default;
    // True for "Arrêter et quitter".
    virtual QCoro::Task<bool> confirmStop(AppLanguage language) = 0;
    // True for "Supprimer et quitter".
    virtual QCoro::Task<bool> confirmDiscardUnsent(int unsent, AppLanguage language) = 0;
    virtual QCoro::Task<SaveAnswer> confirmSave(AppLanguage language) = 0;
};

// The alerts as message boxes, window-modal over `parent` (the main window when it is open) and
// opened with open(); one closed with its window answers as cancelled.
class MessageBoxQuitPrompts final : public QuitPrompts {
public:
    explicit MessageBoxQuitPrompts(std::function<QWidget*()> parent = {})
        : m_parent(std::move(parent)) {}

    QCoro::Task<bool> confirmStop(AppLanguage language) override;
    QCoro::Task<bool> confirmDiscardUnsent(int unsent, AppLanguage language) override;
    QCoro::Task<SaveAnswer> confirmSave(AppLanguage language) override;

private:
    QWidget* parentWidget() const { return m_parent ? m_parent() : nullptr; }

    std::function<QWidget*()> m_parent;
};

} // namespace vistrel
