/*
 * Turns the state of the running work into what the tray shows: an icon and a line of text.
 * wantedIndicator picks the kind and percentage from the phase and the two progress records, then
 * indicatorIcon draws that choice or loads the rest picture. Nothing is remembered here, so the
 * caller keeps the indicator it last showed and passes it back on the next call. statusSummary
 * reads the same records independently of the indicator, and cuts percentages down where the ring
 * rounds them.
 */
#include "ui/shell/StatusIndicator.h"

#include "app/viewmodels/StatusViewModel.h"
#include "core/LocalizedText.h"
#include "engine/DeploymentTexts.h"
#include "ui/design/DesignColor.h"
#include "ui/design/GlyphPainting.h"
#include "ui/shell/BrandPicture.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

using K = AppPhase::Kind;

// Before any file is counted the percentage is absent rather than 0. Both draw the same bare ring,
// yet they compare as different indicators.
StatusIndicator transferIndicator(const TransferProgress& transfer) {
    if (transfer.totalFiles < 1)
        return {StatusIndicator::Kind::transfer, std::nullopt};
    return {StatusIndicator::Kind::transfer, indicatorPercent(transfer.fraction())};
}

// Drawn at 64 pixels; the tray scales it to its own size.
QPixmap ringPixmap(const StatusIndicator& indicator) {
    constexpr int side = 64;
    // The lengths below are in units of an 18-unit square. The ring's radius of 7.6 comes to about
    // 27 pixels, and with half the 1.8 pen width it reaches 8.5 of the 9 units from the centre, so
    // the stroke is not clipped.
    constexpr qreal scale = side / 18.0;
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor blue = designColor(DesignColor::brandBlue, false);
    const QPointF centre(side / 2.0, side / 2.0);
    const qreal radius = 7.6 * scale;
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    painter.setPen(QPen(withOpacity(blue, 0.3), 1.8 * scale));
    painter.drawEllipse(circle);
    // Qt counts arc angles in sixteenths of a degree from three o'clock, and a negative span runs
    // clockwise: 25 percent gives -25 * 360 * 16 / 100 = -1440, a quarter turn.
    if (indicator.percent && *indicator.percent > 0) {
        painter.setPen(QPen(blue, 1.8 * scale, Qt::SolidLine, Qt::RoundCap));
        // Clockwise from the top.
        painter.drawArc(circle, 90 * 16, -*indicator.percent * 360 * 16 / 100);
    }
    const Symbol symbol = indicator.kind == StatusIndicator::Kind::analysis
                              ? Symbol::magnifyingglass
                              : Symbol::arrowUp;
    const qreal symbolSide = 9 * scale;
    painter.drawPixmap(
        QRectF(centre.x() - symbolSide / 2, centre.y() - symbolSide / 2, symbolSide, symbolSide),
        symbolPixmap(symbol, blue, QSize(qRound(symbolSide), qRound(symbolSide)), 1), QRectF());
    return pixmap;
}

QString filesWord(AppLanguage language) {
    return localizedText(Fr::text("fichiers"), language);
}

} // namespace

int indicatorPercent(double fraction) {
    if (fraction <= 0)
        return 0;
    return static_cast<int>(std::lround(std::min(fraction, 1.0) * 100));
}

std::optional<StatusIndicator> wantedIndicator(const AppPhase& phase, bool showsAnalysisProgress,
                                               const AnalysisProgress& analysis,
                                               const TransferProgress& transfer,
                                               const std::optional<StatusIndicator>& shown) {
    const K kind = phase.kind();
    // Must come before the choices below, which would give a stop a ring. As the caller passes the
    // empty result back in, the rest picture then holds until the phase changes.
    if (kind == K::stopping && !shown)
        return std::nullopt;
    // The stopping phase does not say which work is being stopped, so this flag decides whose
    // progress the ring keeps showing.
    if (showsAnalysisProgress) {
        if (kind == K::analyzing || kind == K::stopping)
            return StatusIndicator{StatusIndicator::Kind::analysis,
                                   indicatorPercent(analysis.fraction)};
        if (kind == K::transferring)
            return transferIndicator(transfer);
        return std::nullopt;
    }
    if (kind == K::transferring || kind == K::stopping)
        return transferIndicator(transfer);
    return std::nullopt;
}

QIcon indicatorIcon(const std::optional<StatusIndicator>& indicator) {
    if (!indicator)
        return QIcon(brandPicturePath(QStringLiteral("VistrelTrayIdle")));
    return QIcon(ringPixmap(*indicator));
}

QString statusSummary(const AppPhase& phase, bool showsAnalysisProgress,
                      const AnalysisProgress& analysis, const TransferProgress& transfer,
                      AppLanguage language) {
    const QString separator = QStringLiteral(" · ");
    // The cast drops the decimals: a fraction of 0.996 reads 99 % here, while indicatorPercent
    // rounds it to 100. The file count adds the local and remote sides together.
    if (showsAnalysisProgress) {
        const QString state = StatusViewModel::analysisStateTitle(phase);
        return localizedText(state, language) + separator +
               QString::number(static_cast<int>(analysis.fraction * 100)) + QStringLiteral(" %") +
               separator + QString::number(analysis.localFiles + analysis.remoteFiles) + u' ' +
               filesWord(language);
    }
    const std::optional<double> remaining = transfer.estimatedTimeRemaining();
    return QString::number(static_cast<int>(transfer.fraction() * 100)) + QStringLiteral(" %") +
           separator + QString::number(transfer.completedFiles) + u'/' +
           QString::number(transfer.totalFiles) + u' ' + filesWord(language) + separator +
           localizedText(Fr::text("Temps restant"), language) + QStringLiteral(" : ") +
           (remaining ? formatElapsedTime(*remaining) : QStringLiteral("-"));
}

QString statusSummary(const StatusViewModel::State& state) {
    return statusSummary(state.phase, state.showsAnalysisProgress, state.analysisProgress,
                         state.progress, state.language);
}

} // namespace vistrel
