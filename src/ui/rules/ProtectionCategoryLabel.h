#pragma once

#include "rules/ProtectionRule.h"
#include "ui/design/AppFont.h"
#include "ui/design/DesignColor.h"

#include <QIcon>
#include <QWidget>

#include <optional>

namespace vistrel {

class KeyLabel;

// A category's title and icon side by side. The icon is a symbol, or for the clients' data
// the "users" glyph, drawn in the colour of the text beside it; font and colour are the
// caller's.
class ProtectionCategoryLabel final : public QWidget {
    Q_OBJECT
public:
    explicit ProtectionCategoryLabel(ProtectionCategory category, QWidget* parent = nullptr);

    ProtectionCategory category() const { return m_category; }
    KeyLabel* title() const { return m_title; }
    void setTextFont(const AppFont& font);
    // The text's colour, and so the icon's; the primary label's when none.
    void setColor(std::optional<DesignColor> color);

    // The icon of `category` in `color`, for a list of categories (the editor's menu).
    static QIcon icon(ProtectionCategory category, const QColor& color);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Icon;
    void resizeIcon();

    ProtectionCategory m_category;
    Icon* m_icon;
    KeyLabel* m_title;
};

} // namespace vistrel
