#include "ui/deployment/ChangeRowDelegate.h"

#include "app/viewmodels/PlanListRoles.h"
#include "model/ChangeAction.h"
#include "ui/deployment/PlanRowTexts.h"
#include "ui/deployment/RowPainting.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/ValueFormatters.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace vistrel {

namespace {

constexpr int verticalPadding = 10;
constexpr int leadWidth = 16;
constexpr int lineGap = 3;

int contentHeight(const RowFonts& fonts, bool notice) {
    int height = QFontMetrics(fonts.path).height();
    if (notice)
        height += lineGap + QFontMetrics(fonts.caption).height();
    return std::max({height, leadWidth, rowPainting::tagHeight(fonts.captionBold, 4)});
}

} // namespace

ChangeRowDelegate::ChangeRowDelegate(QWidget* list)
    : QStyledItemDelegate(list)
    , m_list(list) {}

QRect ChangeRowDelegate::boxRect(const QRect& row) {
    return QRect(row.left() + rowPainting::horizontalPadding - 4,
                 row.top() + (row.height() - leadWidth) / 2 - 4, leadWidth + 8, leadWidth + 8);
}

QSize ChangeRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    const RowFonts fonts = RowFonts::of(m_list);
    const bool notice = index.data(FolderNoticeRole).toBool();
    return {200, contentHeight(fonts, notice) + 2 * verticalPadding};
}

void ChangeRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    using namespace rowPainting;
    const QPalette& palette = option.palette;
    const RowFonts fonts = RowFonts::of(m_list);
    const QRect row = option.rect;
    const auto action = ChangeAction(index.data(ActionRole).toInt());
    const bool notice = index.data(FolderNoticeRole).toBool();
    const QRect content =
        row.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
    int x = content.left();

    // The box, or the lock of what a transfer leaves alone.
    const QRect lead(x, content.top(), leadWidth, content.height());
    const QVariant check = index.data(Qt::CheckStateRole);
    if (check.isValid()) {
        const bool selected = check.toInt() == Qt::Checked;
        const bool enabled = index.flags() & Qt::ItemIsUserCheckable;
        QColor tint =
            color(selected ? DesignColor::brandBlue : DesignColor::secondaryLabel, palette);
        if (!enabled)
            tint = withOpacity(tint, 0.5);
        drawSymbol(*painter, selected ? Symbol::checkmarkSquareFill : Symbol::square, tint, lead,
                   leadWidth, m_list);
    } else {
        drawSymbol(*painter, Symbol::lockFill, color(DesignColor::secondaryLabel, palette), lead,
                   14, m_list);
    }
    x += leadWidth + spacing;

    // The tag, in a frame of its own width whatever its text.
    const QRect tagFrame(x, content.top(), tagFrameWidth, content.height());
    drawTag(*painter, tagFrame, environmentText(m_list, actionTagKey(action)), fonts.captionBold,
            color(actionTagTextColor(action), palette),
            withOpacity(color(actionTagTint(action), palette), 0.11), 8, 4, 5);
    x += tagFrameWidth + spacing;

    // From the right: the size, then the reason; the path takes what is left.
    int right = content.right() + 1;
    const QVariant size = index.data(SizeRole);
    if (size.isValid()) {
        const QString text = formatByteCount(size.toLongLong(), QLocale::system());
        const int width = digitsWidth(text, fonts.caption);
        right -= width;
        drawDigits(*painter, QRect(right, content.top(), width, content.height()), text,
                   fonts.caption, color(DesignColor::secondaryLabel, palette));
        right -= spacing;
    }
    const QVariant reason = index.data(ReasonRole);
    if (reason.isValid()) {
        const QString text = environmentText(m_list, reason.toString());
        const int room = std::max(0, (right - x) / 3);
        const int width = std::min(QFontMetrics(fonts.caption).horizontalAdvance(text), room);
        right -= width;
        drawElided(*painter, QRect(right, content.top(), width, content.height()), text,
                   fonts.caption, color(DesignColor::secondaryLabel, palette), Qt::ElideRight);
        right -= spacing;
    }

    const int pathHeight = QFontMetrics(fonts.path).height();
    const int noticeHeight = notice ? lineGap + QFontMetrics(fonts.caption).height() : 0;
    const int top = content.top() + (content.height() - pathHeight - noticeHeight) / 2;
    const QRect path(x, top, std::max(right - x, 0), pathHeight);
    drawElided(*painter, path, index.data(RelativePathRole).toString(), fonts.path,
               palette.color(QPalette::Text));
    if (notice) {
        const int captionHeight = QFontMetrics(fonts.caption).height();
        const QRect line(x, path.bottom() + 1 + lineGap, path.width(), captionHeight);
        drawSymbol(*painter, Symbol::folderBadgeMinus, color(DesignColor::secondaryLabel, palette),
                   QRect(line.left(), line.top(), captionHeight, captionHeight), captionHeight - 2,
                   m_list);
        drawElided(*painter, line.adjusted(captionHeight + 4, 0, 0, 0),
                   environmentText(m_list, Fr::text("Dossier protégé • contenu ignoré")),
                   fonts.caption, color(DesignColor::secondaryLabel, palette), Qt::ElideRight);
    }

    finishRow(*painter, option, index, m_list);
}

bool ChangeRowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                    const QStyleOptionViewItem& option, const QModelIndex& index) {
    return rowPainting::toggleOnClick(event, model, index, boxRect(option.rect));
}

bool ChangeRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                  const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() == QEvent::ToolTip && boxRect(option.rect).contains(event->pos())) {
        const QVariant check = index.data(Qt::CheckStateRole);
        if (check.isValid()) {
            const QString key = check.toInt() == Qt::Checked ? Fr::text("Désélectionner ce fichier")
                                                             : Fr::text("Sélectionner ce fichier");
            QToolTip::showText(event->globalPos(), environmentText(m_list, key), view);
        } else {
            const auto action = ChangeAction(index.data(ActionRole).toInt());
            QToolTip::showText(event->globalPos(), environmentText(m_list, actionTagKey(action)),
                               view);
        }
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace vistrel
