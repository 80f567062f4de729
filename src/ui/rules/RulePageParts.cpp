/*
 * Supplies the small widgets and lookups that rule pages are made of. KeyLabel keeps its key and
 * values beside the displayed text, so a language change can rebuild the wording and a palette
 * change can reapply the colour. CardTitle relies on it for its text, and the free functions turn
 * rule kinds and symbol names into what a row or field shows.
 */
#include "ui/rules/RulePageParts.h"

#include "app/viewmodels/RuleApplicationModel.h"
#include "core/LocalizedText.h"
#include "model/MessageFormat.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/SymbolIcon.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace vistrel {

KeyLabel::KeyLabel(const QString& key, const AppFont& font, std::optional<DesignColor> color,
                   bool wraps, QWidget* parent)
    : QLabel(parent)
    , m_key(key)
    , m_color(color) {
    // QLabel otherwise guesses the format, and a file name such as "<b>x</b>" would lose its
    // brackets and appear in bold.
    setTextFormat(Qt::PlainText);
    setWordWrap(wraps);
    setAppFont(this, font);
    recolour();
    reword();
}

void KeyLabel::setKey(const QString& key, const QStringList& values) {
    m_key = key;
    m_values = values;
    // Leaving verbatim mode must come before reword(), which returns at once while the flag is
    // set.
    m_verbatim = false;
    reword();
}

void KeyLabel::setVerbatim(const QString& text) {
    // key() returns this text from now on, although it is not a key; the flag keeps reword() from
    // looking it up at the next language change.
    m_key = text;
    m_values.clear();
    m_verbatim = true;
    setText(text);
}

void KeyLabel::setColor(std::optional<DesignColor> color) {
    m_color = color;
    recolour();
}

void KeyLabel::reword() {
    if (m_verbatim)
        return;
    // An empty key gives an empty label without any lookup.
    setText(m_key.isEmpty() ? QString() : formatMessage(environmentText(this, m_key), m_values));
}

void KeyLabel::recolour() {
    QPalette own = palette();
    const QColor colour =
        m_color ? designColor(*m_color, own) : designColor(DesignColor::primaryLabel, own);
    // setPalette() sends a PaletteChange, which comes back here through changeEvent(). The second
    // pass finds the colour already in place and stops; without this test the two would keep
    // calling each other.
    if (own.color(QPalette::WindowText) == colour)
        return;
    own.setColor(QPalette::WindowText, colour);
    setPalette(own);
}

void KeyLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::LocaleChange)
        reword();
    else if (event->type() == QEvent::PaletteChange)
        recolour();
}

CardTitle::CardTitle(Symbol symbol, const QString& key, QWidget* parent)
    : QWidget(parent)
    , m_icon(new SymbolIcon(symbol, DesignColor::primaryLabel, QSize(20, 20), this))
    , m_label(new KeyLabel(key, sectionFont(), std::nullopt, false, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(7);
    row->addWidget(m_icon, 0, Qt::AlignVCenter);
    row->addWidget(m_label, 1, Qt::AlignVCenter);
}

AppFont sectionFont() {
    return AppFont::fixed(15, QFont::DemiBold);
}

QFrame* rowDivider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

QString ruleKindLabel(ProtectionRuleKind kind) {
    return RuleApplicationModel::kindText(kind);
}

QString ruleKindPlaceholder(ProtectionRuleKind kind) {
    switch (kind) {
    case ProtectionRuleKind::exactFile:
        return QStringLiteral("private/config.php");
    case ProtectionRuleKind::directoryPath:
        return QStringLiteral("private/archives");
    case ProtectionRuleKind::directoryName:
        return QStringLiteral("archives");
    case ProtectionRuleKind::fileName:
        return QStringLiteral("secret.key");
    case ProtectionRuleKind::fileExtension:
        return QStringLiteral("log");
    }
    // Reached only by a value outside the enumeration, for example one cast from a stored integer.
    // Having no default case lets compilers warn when a new kind is not handled above.
    return {};
}

Symbol ruleSymbol(const QString& symbolName) {
    return symbolFromRawValue(symbolName).value_or(Symbol::doc);
}

} // namespace vistrel
