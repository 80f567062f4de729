#pragma once

#include "ui/design/CautionAlert.h"

#include <functional>

namespace vistrel {

// A question a rule page asks before it weakens a protection or takes one away, over the
// page's window. "Annuler" (Escape and a stray Return too) closes it; the destructive button
// runs `confirm` once. Either way `closed` runs once the box is gone from view.
class RuleAlert final : public CautionAlert {
    Q_OBJECT
public:
    // `title`, `message` and `confirmLabel` already worded in the page's language.
    RuleAlert(QWidget* page, const QString& objectName, const QString& title,
              const QString& message, const QString& confirmLabel, std::function<void()> confirm,
              std::function<void()> closed);

    QPushButton* confirmButton() const { return destructiveButton(); }
    // The destructive button follows whether the page may act now.
    void setConfirmEnabled(bool enabled);
};

} // namespace vistrel
