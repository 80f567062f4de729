#pragma once

#include "model/DisplaySettings.h"
#include "model/ManualTransferSettings.h"

#include <QStyledItemDelegate>

namespace vistrel {

class ManualQueueModel;

// Where a queue row's message breaks at `width` in `font`: at its own line breaks, between
// words, and inside a word only where it cannot fit a line (a long path), as the editor that
// opens on it wraps. Each line's text, the spaces or the line break that end it included.
QStringList queueMessageLines(const QString& message, const QFont& font, int width);

// One queue row: the kind's icon, then the path with the status and the percentage, the
// progress bar, the skipped items, and one detail line (the message, the deletion's counts or
// the transfer's route and bytes). A row is at least 64 points high at the text scale; a
// message of several lines makes it higher. A message opens in a read-only editor over it.
class ManualQueueDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    ManualQueueDelegate(const ManualQueueModel& rows, QObject* parent = nullptr);

    void setLook(bool isLocalTarget, ManualFolderColor folderColor, AppTextSize textSize);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    // The message's place in a row drawn in `rect`.
    QRect messageRect(const QRect& rect, const QModelIndex& index) const;

private:
    struct Fonts {
        QFont callout;
        QFont caption;
    };
    const Fonts& fonts() const;
    void resolveFonts();
    int messageHeight(const QString& message, int width) const;

    const ManualQueueModel& m_rows;
    bool m_isLocalTarget = false;
    ManualFolderColor m_folderColor = ManualFolderColor::macOSBlue;
    AppTextSize m_textSize = AppTextSize::standard;
    Fonts m_fonts;
    int m_calloutLine = 0;
    int m_captionLine = 0;
    int m_floor = 0;
};

} // namespace vistrel
