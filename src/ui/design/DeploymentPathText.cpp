/*
 * Shows a path on one line, choosing its form from the present width at each paint. fittedPath
 * tries the whole path before the form shortPath gives, and paintEvent draws what shownText
 * returns. The whole path's width is cached in m_wholeWidth; setPath and a font change reset it to
 * -1, which makes sizeHint measure again.
 */
#include "ui/design/DeploymentPathText.h"

#include "core/LocalizedText.h"
#include "ui/design/DesignEnvironment.h"

#include <QEvent>
#include <QPainter>

namespace vistrel {

QString shortPath(const QString& path) {
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return path;
    return QStringLiteral("…/") + parts.last();
}

QString fittedPath(const QString& path, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(path) <= width)
        return path;
    // Cutting at the left keeps the end of the folder's name, the part that tells similar paths
    // apart.
    return metrics.elidedText(shortPath(path), Qt::ElideLeft, width);
}

DeploymentPathText::DeploymentPathText(QWidget* parent)
    : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    retranslate();
}

void DeploymentPathText::setPath(const QString& path) {
    if (path == m_path)
        return;
    m_path = path;
    m_wholeWidth = -1;
    setAccessibleName(path);
    updateGeometry();
    update();
}

QString DeploymentPathText::shownText() const {
    return fittedPath(m_path, fontMetrics(), width());
}

void DeploymentPathText::retranslate() {
    setToolTip(environmentText(this, Fr::text("Afficher le chemin complet")));
}

void DeploymentPathText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        // Only the tooltip is translated; the path is shown as it is in any language.
        retranslate();
    } else if (event->type() == QEvent::FontChange) {
        m_wholeWidth = -1;
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

QSize DeploymentPathText::sizeHint() const {
    // Measured once per path and font: a path may be thousands of characters long.
    if (m_wholeWidth < 0)
        m_wholeWidth = fontMetrics().horizontalAdvance(m_path);
    return QSize(m_wholeWidth, fontMetrics().height());
}

QSize DeploymentPathText::minimumSizeHint() const {
    return QSize(0, fontMetrics().height());
}

void DeploymentPathText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // TextSingleLine treats a line break inside a path as a space, so the text cannot run onto a
    // second line.
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownText());
}

} // namespace vistrel
