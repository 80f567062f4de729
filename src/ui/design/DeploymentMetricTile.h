#pragma once

#include "ui/design/DesignColor.h"
#include "ui/design/Symbol.h"

#include <QWidget>

#include <optional>

namespace vistrel {

// A detail line in a long and a short form, each shown as it is.
struct MetricDetail {
    QString full;
    QString compact;

    friend bool operator==(const MetricDetail&, const MetricDetail&) = default;
};

// Of the detail's forms, the first whose width fits `room`: the full one, the compact one, or
// a blank that keeps the line's height.
QString fittedMetricDetail(const std::optional<MetricDetail>& detail, qreal fullWidth,
                           qreal compactWidth, qreal room);

// One figure of the running or finished operation: a coloured symbol, a title, the value and
// an optional detail line, on a faint rounded plate. A tile is always as high as one with a
// detail line, so tiles side by side line up whether or not theirs has one. The title and the
// value shrink to 0.85 of their size before they are cut short. The tooltip is the full
// detail, else the title.
class DeploymentMetricTile final : public QWidget {
    Q_OBJECT
public:
    explicit DeploymentMetricTile(QWidget* parent = nullptr);

    // `title` is a key; the value and the detail are shown as they are.
    void setTile(const QString& title, const QString& value, Symbol symbol, DesignColor tint,
                 const std::optional<MetricDetail>& detail);
    QString title() const { return m_title; }
    QString value() const { return m_value; }
    // The detail form drawn at the tile's present width.
    QString shownDetail() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Fonts {
        QFont title;
        QFont value;
        QFont detail;
    };
    Fonts fonts() const;
    qreal textRoom() const;
    void retranslate();

    QString m_titleKey;
    QString m_title;
    QString m_value;
    Symbol m_symbol = Symbol::clock;
    DesignColor m_tint = DesignColor::brandBlue;
    std::optional<MetricDetail> m_detail;
};

} // namespace vistrel
