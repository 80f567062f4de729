#pragma once

#include "rules/ProtectionRule.h"
#include "ui/design/AppFont.h"
#include "ui/design/DesignColor.h"
#include "ui/design/Symbol.h"

#include <QLabel>
#include <QStringList>

#include <optional>

class QFrame;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace vistrel {

class SymbolIcon;

// A plain-text label worded from a French key in its window's language, again when that
// language changes; or showing a text verbatim (a name, a pattern). Its colour, when given,
// follows the look.
class KeyLabel final : public QLabel {
    Q_OBJECT
public:
    KeyLabel(const QString& key, const AppFont& font, std::optional<DesignColor> color = {},
             bool wraps = false, QWidget* parent = nullptr);

    const QString& key() const { return m_key; }
    // `values` fill the key's "%@" in order.
    void setKey(const QString& key, const QStringList& values = {});
    // A text of the profile, the user or a server: never looked up, never read as markup.
    void setVerbatim(const QString& text);
    void setColor(std::optional<DesignColor> color);

protected:
    void changeEvent(QEvent* event) override;

private:
    void reword();
    void recolour();

    QString m_key;
    QStringList m_values;
    bool m_verbatim = false;
    std::optional<DesignColor> m_color;
};

// The title of a card: a symbol and a key text in the 15-point semibold section font.
class CardTitle final : public QWidget {
    Q_OBJECT
public:
    CardTitle(Symbol symbol, const QString& key, QWidget* parent = nullptr);
    KeyLabel* label() const { return m_label; }
    void setKey(const QString& key) { m_label->setKey(key); }

private:
    SymbolIcon* m_icon;
    KeyLabel* m_label;
};

// The section font of the rule pages' cards: 15 points, semibold.
AppFont sectionFont();
QFrame* rowDivider(QWidget* parent = nullptr);

// What a rule's or an exclusion's kind is called, a French key.
QString ruleKindLabel(ProtectionRuleKind kind);
// The example its empty pattern field shows, never translated.
QString ruleKindPlaceholder(ProtectionRuleKind kind);
inline constexpr std::array<ProtectionRuleKind, 5> allRuleKinds{
    ProtectionRuleKind::exactFile, ProtectionRuleKind::directoryPath,
    ProtectionRuleKind::directoryName, ProtectionRuleKind::fileName,
    ProtectionRuleKind::fileExtension};

// The symbol of a rule's icon; a name the symbols lack (none today) shows a document.
Symbol ruleSymbol(const QString& symbolName);

} // namespace vistrel
