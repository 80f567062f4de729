#pragma once

#include "core/AppLanguage.h"
#include "model/DisplaySettings.h"

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>

#include <optional>

class QAbstractItemView;

namespace vistrel {

class TranslationTables;

// Paints one file result of a record in a list row: the action's tag, the path, the status
// with its symbol and, when there is one, the message, then a divider unless the row is the
// list's last. No widget per row, so a record of a hundred thousand results costs only the
// rows in sight. Texts are plain, the path and the message wrap (anywhere, if a path has no
// break), and the words follow the list's window.
class HistoryFileResultDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int horizontalPadding = 12;
    static constexpr int verticalPadding = 12;
    static constexpr int tagWidth = 70;
    static constexpr int spacing = 10;
    static constexpr int messageSpacing = 6;

    explicit HistoryFileResultDelegate(QAbstractItemView* view);

    // Where each part of a row goes, in the row's coordinates.
    struct Parts {
        QRectF tag;
        QRectF path;
        QRectF status;  // symbol and text
        QRectF message; // empty without a message
        int height = 0;
    };
    Parts parts(const QModelIndex& index, int width) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct Fonts {
        QFont tag;
        QFont path;
        QFont caption;
        qreal pathLineHeight = 0;
        qreal pathAdvance = 0; // 0: not a fixed-pitch font
    };
    const Fonts& fonts() const;
    QString word(const QString& key) const;
    int rowWidth() const;

    QAbstractItemView* m_view;
    mutable std::optional<AppTextSize> m_fontsSize;
    mutable QFont m_fontsBase;
    mutable Fonts m_fonts;
    mutable QHash<QString, QString> m_words;
    mutable QHash<QString, qreal> m_tagHeights;
    mutable QHash<QString, qreal> m_statusWidths;
    mutable AppLanguage m_wordsLanguage = AppLanguage::french;
    mutable const TranslationTables* m_wordsTables = nullptr;
};

} // namespace vistrel
