#pragma once

#include "ui/design/BrandButtonStyle.h"
#include "ui/design/Symbol.h"

namespace vistrel {

// The colours of a deployment action: the brand blue of the commands, red for a stop.
enum class DeploymentActionTint { blue, red };

// "Nouvelle analyse" is the quiet button beside the transfer: its words in the tint on a faint
// capsule of it. Every other title is white on a capsule filled with the tint.
enum class DeploymentActionStyle { tinted, solid };
DeploymentActionStyle deploymentActionStyle(const QString& title);

// A button of the deployment screen's action bar: a symbol and a title on a capsule, every
// button of the bar as wide as the widest of their titles in any language
// (deploymentActionButtonWidth) and 30 points high, both scaled by the text size. A disabled
// one keeps its place and fades its capsule; under the pointer a tinted one takes a second
// faint capsule and a solid one brightens. Its title is also its tooltip and its name for
// screen readers.
class DeploymentActionButton final : public BrandButtonStyle {
    Q_OBJECT
public:
    explicit DeploymentActionButton(QWidget* parent = nullptr);

    // `title` is a key.
    void setLook(Symbol symbol, const QString& title, DeploymentActionTint tint, bool enabled);
    // A key said as the tooltip in place of the title (which stays the button's name); empty
    // for none.
    void setHelp(const QString& help);
    QString title() const { return m_title; }
    Symbol symbol() const { return m_symbol; }
    DeploymentActionTint tint() const { return m_tint; }
    DeploymentActionStyle style() const { return deploymentActionStyle(m_titleKey); }
    // The capsule's fill as painted now, hover included.
    QColor fillColor() const;
    QColor labelColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void retranslate();

    Symbol m_symbol = Symbol::arrowTriangle2Circlepath;
    QString m_titleKey;
    QString m_title;
    QString m_helpKey;
    DeploymentActionTint m_tint = DeploymentActionTint::blue;
};

} // namespace vistrel
