#pragma once

#include "ui/design/BrandButtonStyle.h"
#include "ui/design/Symbol.h"

namespace vistrel {

// The round button beside the card that steps to the earned badge before or after it: the
// chevron on a circle with a thin outline, tinted blue under the pointer, faded to 0.4 when
// there is no badge that way. Its words (a key) are its tooltip and its accessible name.
class BadgeNavigationButton final : public BrandButtonStyle {
    Q_OBJECT
public:
    static constexpr int side = 34;

    BadgeNavigationButton(Symbol symbol, QString label, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(side, side); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    void retranslate();

    Symbol m_symbol;
    QString m_label;
};

} // namespace vistrel
