#pragma once

#include "core/AppLanguage.h"

#include <functional>

class QWidget;

namespace vistrel {

// The alerts a quit may ask before it goes ahead, each run modally, in the given language.
class QuitPrompts {
public:
    enum class SaveAnswer { save, cancel, discard };

    virtual ~QuitPrompts() = default;
    // True for "Arrêter et quitter".
    virtual bool confirmStop(AppLanguage language) = 0;
    // True for "Supprimer et quitter".
    virtual bool confirmDiscardUnsent(int unsent, AppLanguage language) = 0;
    virtual SaveAnswer confirmSave(AppLanguage language) = 0;
};

// The alerts as message boxes in front of `parent` (the main window when it is open).
class MessageBoxQuitPrompts final : public QuitPrompts {
public:
    explicit MessageBoxQuitPrompts(std::function<QWidget*()> parent = {})
        : m_parent(std::move(parent)) {}

    bool confirmStop(AppLanguage language) override;
    bool confirmDiscardUnsent(int unsent, AppLanguage language) override;
    SaveAnswer confirmSave(AppLanguage language) override;

private:
    QWidget* parentWidget() const { return m_parent ? m_parent() : nullptr; }

    std::function<QWidget*()> m_parent;
};

} // namespace vistrel
