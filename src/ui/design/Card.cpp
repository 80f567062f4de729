#include "ui/design/Card.h"

#include "ui/design/DesignColor.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace vistrel {

namespace {

constexpr int blurRadius = 9;
constexpr int shadowOffset = 3;

// One pass of a box blur of `radius` over the rows of an 8-bit image, into `out`.
void boxBlurRows(const QImage& in, QImage& out, int radius) {
    const int width = in.width();
    const int window = 2 * radius + 1;
    for (int y = 0; y < in.height(); ++y) {
        const uchar* from = in.constScanLine(y);
        uchar* to = out.scanLine(y);
        int sum = 0;
        for (int x = -radius; x <= radius; ++x)
            sum += x >= 0 && x < width ? from[x] : 0;
        for (int x = 0; x < width; ++x) {
            to[x] = uchar(sum / window);
            const int leaving = x - radius;
            const int coming = x + radius + 1;
            sum += (coming < width ? from[coming] : 0) - (leaving >= 0 ? from[leaving] : 0);
        }
    }
}

QImage transposed(const QImage& image) {
    QImage turned(image.height(), image.width(), QImage::Format_Alpha8);
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            turned.scanLine(x)[y] = row[x];
    }
    return turned;
}

// The card's shadow: a widget beneath the card, in its parent, that draws the borders of a
// blurred rounded rectangle made once per size of the card. The platform's drop-shadow effect
// rendered the card and everything in it into an image and blurred it again at every repaint
// of any part inside (a list row, a progress bar): a card of live content took tens of
// milliseconds to redraw one row. The shadow is not an effect on the card either, since an
// effect that paints the card directly breaks the effects of the buttons inside it.
class CardShadow final : public QWidget {
public:
    explicit CardShadow(QWidget* parent)
        : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    // Beneath `card`, around it, shown while it is.
    void follow(QWidget& card) {
        const int margin = 2 * blurRadius;
        setGeometry(
            card.geometry().translated(0, shadowOffset).adjusted(-margin, -margin, margin, margin));
        setVisible(!card.isHidden());
        stackUnder(&card);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const int margin = 2 * blurRadius;
        QPainter painter(this);
        paintShadow(painter, rect().adjusted(margin, margin, -margin, -margin));
    }

private:
    // The four borders of the shadow around a card of this size, made once per size. Each
    // repaint then blits what it needs of them and fills the middle.
    struct Borders {
        QSize card;
        QPixmap top, bottom, left, right;
    };

    void paintShadow(QPainter& painter, const QRect& card) {
        const int margin = 2 * blurRadius;
        const QRect outer = card.adjusted(-margin, -margin, margin, margin);
        const Borders& borders = bordersFor(card.size());
        if (borders.top.isNull())
            return;
        const int edge = borders.top.height();
        painter.drawPixmap(outer.topLeft(), borders.top);
        painter.drawPixmap(outer.left(), outer.bottom() + 1 - edge, borders.bottom);
        painter.drawPixmap(outer.left(), outer.top() + edge, borders.left);
        painter.drawPixmap(outer.right() + 1 - edge, outer.top() + edge, borders.right);
        // The middle, under the card's translucent surface, in the one colour it has.
        const QImage& tile = shadowTile();
        painter.fillRect(
            outer.adjusted(edge, edge, -edge, -edge),
            QColor::fromRgba(qUnpremultiply(tile.pixel(tile.width() / 2, tile.height() / 2))));
    }

    const Borders& bordersFor(QSize card) {
        if (m_borders.card == card)
            return m_borders;
        m_borders = Borders{card, {}, {}, {}, {}};
        const QImage& tile = shadowTile();
        const int edge = (tile.width() - 1) / 2; // margin plus corner
        const int margin = 2 * blurRadius;
        const QSize outer = card + QSize(2 * margin, 2 * margin);
        if (outer.width() < 2 * edge + 1 || outer.height() < 2 * edge + 1)
            return m_borders;
        const int middleWidth = outer.width() - 2 * edge;
        const int middleHeight = outer.height() - 2 * edge;
        const int far = tile.width() - edge;
        const auto strip = [&](QSize size, const std::vector<std::pair<QRect, QRect>>& parts) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            for (const auto& [target, source] : parts)
                painter.drawImage(target, tile, source);
            painter.end();
            return QPixmap::fromImage(std::move(image));
        };
        m_borders.top = strip({outer.width(), edge},
                              {{{0, 0, edge, edge}, {0, 0, edge, edge}},
                               {{edge, 0, middleWidth, edge}, {edge, 0, 1, edge}},
                               {{edge + middleWidth, 0, edge, edge}, {far, 0, edge, edge}}});
        m_borders.bottom = strip({outer.width(), edge},
                                 {{{0, 0, edge, edge}, {0, far, edge, edge}},
                                  {{edge, 0, middleWidth, edge}, {edge, far, 1, edge}},
                                  {{edge + middleWidth, 0, edge, edge}, {far, far, edge, edge}}});
        m_borders.left =
            strip({edge, middleHeight}, {{{0, 0, edge, middleHeight}, {0, edge, edge, 1}}});
        m_borders.right =
            strip({edge, middleHeight}, {{{0, 0, edge, middleHeight}, {far, edge, edge, 1}}});
        return m_borders;
    }

    const QImage& shadowTile() {
        if (!m_tile.isNull())
            return m_tile;
        const int margin = 2 * blurRadius;
        const int corner = int(Card::cornerRadius);
        const int side = 2 * (margin + corner) + 1;
        QImage mask(side, side, QImage::Format_Alpha8);
        mask.fill(0);
        {
            QPainter shape(&mask);
            shape.setRenderHint(QPainter::Antialiasing);
            QPainterPath rounded;
            rounded.addRoundedRect(QRectF(margin, margin, side - 2 * margin, side - 2 * margin),
                                   Card::cornerRadius, Card::cornerRadius);
            shape.fillPath(rounded, Qt::black);
        }
        // Three box blurs each way come close to the platform's gaussian of the same radius.
        QImage blurred = mask;
        const int pass = std::max(1, blurRadius / 3);
        for (int direction = 0; direction < 2; ++direction) {
            for (int i = 0; i < 3; ++i) {
                QImage next(blurred.size(), QImage::Format_Alpha8);
                boxBlurRows(blurred, next, pass);
                blurred = next;
            }
            blurred = transposed(blurred);
        }
        const QColor colour = designColor(DesignColor::shadow, false);
        m_tile = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < side; ++y) {
            const uchar* alpha = blurred.constScanLine(y);
            auto* row = reinterpret_cast<QRgb*>(m_tile.scanLine(y));
            for (int x = 0; x < side; ++x) {
                const int a = colour.alpha() * alpha[x] / 255;
                row[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), a));
            }
        }
        return m_tile;
    }

    QImage m_tile;
    Borders m_borders;
};

} // namespace

Card::Card(QWidget* content, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(padding, padding, padding, padding);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    if (content != nullptr)
        setContent(content);
}

Card::~Card() {
    delete m_shadow.data();
}

bool Card::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::ParentChange:
        followShadow();
        break;
    default:
        break;
    }
    return handled;
}

void Card::followShadow() {
    QWidget* parent = parentWidget();
    if (parent == nullptr) {
        delete m_shadow.data();
        return;
    }
    if (m_shadow == nullptr)
        m_shadow = new CardShadow(parent);
    else if (m_shadow->parentWidget() != parent)
        m_shadow->setParent(parent);
    static_cast<CardShadow*>(m_shadow.data())->follow(*this);
}

void Card::setContent(QWidget* content) {
    if (m_content != nullptr)
        m_content->deleteLater();
    m_content = content;
    // At the top. Content with a layout of its own spans the card and places its parts
    // itself; a single widget keeps its width, at the leading edge. Aligned as an item rather
    // than through the layout's own alignment, which holds the content to its size hint's
    // height and so cuts off wrapped text laid out narrower than its hint.
    Qt::Alignment alignment = Qt::AlignTop;
    if (content->layout() == nullptr)
        alignment |= Qt::AlignLeft;
    static_cast<QVBoxLayout*>(layout())->addWidget(content, 0, alignment);
}

void Card::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(area, cornerRadius, cornerRadius);
    painter.fillPath(shape, withOpacity(palette().color(QPalette::Base), 0.84));
    painter.setPen(QPen(designColor(DesignColor::quaternaryLabel, palette()), 1));
    painter.drawPath(shape);
}

QVBoxLayout* addCardColumn(QWidget* host, int spacing) {
    auto* outer = new QVBoxLayout(host);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    outer->addWidget(new Card(content));
    return column;
}

} // namespace vistrel
