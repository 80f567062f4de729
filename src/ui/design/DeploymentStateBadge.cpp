/*
 * Paints the capsule of the operation under way, or nothing while m_titleKey is empty. setState
 * keeps the title as a key, and retranslate turns it into m_text, again on a locale change. The
 * size hint depends on the text size and the language tables but not on the present title, so a
 * new state does not alter it.
 */
#include "ui/design/DeploymentStateBadge.h"

#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/WidestLabelWidth.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace vistrel {

DeploymentStateBadge::DeploymentStateBadge(QWidget* parent)
    : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAppFont(this, AppFont::fixed(12, QFont::DemiBold));
    retranslate();
}

void DeploymentStateBadge::setState(const std::optional<QString>& title, bool isAnalysis) {
    if (title == m_titleKey && isAnalysis == m_isAnalysis)
        return;
    m_titleKey = title;
    m_isAnalysis = isAnalysis;
    retranslate();
}

QString DeploymentStateBadge::text() const {
    return m_titleKey ? m_text : QString();
}

void DeploymentStateBadge::retranslate() {
    // Without a title the badge is measured and laid out as the analysis one, unseen.
    m_text = environmentText(this, m_titleKey.value_or(Fr::text("Analyse en cours")));
    setAccessibleName(m_titleKey ? m_text : QString());
    // The width is the widest title in the tables of the new language's window.
    updateGeometry();
    update();
}

void DeploymentStateBadge::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    else if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

QSize DeploymentStateBadge::sizeHint() const {
    const AppTextSize size = environmentTextSize(this);
    // The 1e-6 keeps a height computed as 24.0000000001 at 24 pixels instead of letting the
    // ceiling make it 25.
    return QSize(stateBadgeWidth(size, environmentTables(this)),
                 int(std::ceil(24 * textSizeScale(size) - 1e-6)));
}

void DeploymentStateBadge::paintEvent(QPaintEvent*) {
    if (!m_titleKey)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    QPainterPath capsule;
    capsule.addRoundedRect(area, area.height() / 2, area.height() / 2);
    painter.fillPath(
        capsule,
        designColor(m_isAnalysis ? DesignColor::successFill : DesignColor::accentFill, palette()));
    painter.setPen(designColor(DesignColor::bubbleText, palette()));
    painter.setFont(font());
    const QFontMetricsF metrics(font());
    // A title is cut once it exceeds the capsule's width less 8 pixels; being centred, it leaves
    // about 4 clear at each end.
    painter.drawText(area, Qt::AlignCenter,
                     metrics.elidedText(m_text, Qt::ElideRight, area.width() - 8));
}

} // namespace vistrel
