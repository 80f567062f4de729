/*
 * Shows the view model's images as thumbnails inside a drop zone and hands the user's actions back
 * to that model. Drops, the two buttons and the remove crosses only call the model; the widgets
 * catch up in `follow`, which runs on its `changed` signal. `follow` rebuilds the thumbnails when
 * the list of ids differs and refreshes names and visibility on each run. A language change runs
 * `retranslate` and then `follow`, while a palette change needs only `recolour`.
 */
#include "ui/support/FeedbackCaptures.h"

#include "app/viewmodels/FeedbackViewModel.h"
#include "core/LocalizableText.h"
#include "ui/design/AppFont.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/BusyIndicator.h"
#include "ui/design/ButtonKeys.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/NamedControls.h"
#include "ui/design/SymbolIcon.h"
#include "ui/design/WidgetLook.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

namespace {

constexpr int thumbnailWidth = 96;
constexpr int thumbnailHeight = 64;
constexpr int removeSide = 16;
// How far the remove button reaches past the picture's frame, upwards and to the right.
constexpr int removeShift = 7;

// What the zone takes: files, or image data of a kind the model reads.
bool offersImages(const QMimeData& data) {
    // Any URL is enough, whatever it points to: nothing is opened while the drag is still moving.
    if (data.hasUrls() || data.hasImage())
        return true;
    // A source may offer only encoded bytes under a MIME type, with neither a URL nor an image Qt
    // recognises.
    for (const char* type : {"image/png", "image/jpeg", "image/heic", "image/tiff"})
        if (data.hasFormat(QString::fromLatin1(type)))
            return true;
    return false;
}

// The zone screenshots are dropped on: a dashed outline, blue with a light tint while a drag
// that offers images hovers over it.
class CaptureDropZone final : public QWidget {
public:
    CaptureDropZone(FeedbackViewModel& viewModel, QWidget* parent)
        : QWidget(parent)
        , m_viewModel(viewModel) {
        setObjectName(QStringLiteral("dropZone"));
        setAcceptDrops(true);
        setMinimumHeight(88);
    }

    bool isTargeted() const { return m_targeted; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override {
        // Qt sends no drop to a widget that has not accepted the enter event, so leaving here
        // refuses the drag and keeps the outline grey.
        if (!offersImages(*event->mimeData()))
            return;
        event->acceptProposedAction();
        setTargeted(true);
    }
    void dragLeaveEvent(QDragLeaveEvent*) override { setTargeted(false); }
    void dropEvent(QDropEvent* event) override {
        // A drop ends the drag without a leave event, so the highlight has to be cleared here too.
        setTargeted(false);
        // Accepted at once; the sources are read and prepared by the model afterwards.
        event->acceptProposedAction();
        m_viewModel.addDroppedImages(*event->mimeData());
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half a pixel in on each side, so the 1-wide outline falls on whole pixels and is not cut
        // at the widget's edge.
        const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addRoundedRect(area, 8, 8);
        const QColor blue = designColor(DesignColor::brandBlue, palette());
        if (m_targeted)
            painter.fillPath(shape, withOpacity(blue, 0.08));
        QPen dashes(m_targeted
                        ? blue
                        : withOpacity(designColor(DesignColor::secondaryLabel, palette()), 0.5),
                    1);
        // Dash lengths count in pen widths; with a pen of 1 that gives 5 drawn and 4 empty.
        dashes.setDashPattern({5, 4});
        painter.setPen(dashes);
        painter.drawPath(shape);
    }

private:
    void setTargeted(bool targeted) {
        if (targeted == m_targeted)
            return;
        m_targeted = targeted;
        update();
    }

    FeedbackViewModel& m_viewModel;
    bool m_targeted = false;
};

// The cross in a disc that removes one capture.
class CaptureRemoveButton final : public BrandButtonStyle {
public:
    explicit CaptureRemoveButton(QWidget* parent)
        : BrandButtonStyle(parent) {
        setObjectName(QStringLiteral("remove"));
        // The Tab key reaches the button, but a click does not move the focus to it.
        setFocusPolicy(Qt::TabFocus);
        setFixedSize(removeSide, removeSide);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Applies to everything painted below, so the disc, the cross and the focus ring fade
        // together.
        painter.setOpacity(pressedOpacity());
        const QRectF disc = QRectF(rect());
        QColor fill = designColor(DesignColor::secondaryLabel, palette());
        fill = shiftedBrightness(fill, 0.15 * hoverAmount());
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(disc);
        painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
        // In the 16-wide disc this leaves a 6 by 6 square, from (5, 5) to (11, 11), whose
        // diagonals are the two strokes.
        const QRectF cross = disc.adjusted(5, 5, -5, -5);
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.topRight(), cross.bottomLeft());
        // The ring's rectangle is 16 - 2 = 14 wide and its radius 16 / 2 - 1 = 7, exactly half, so
        // the ring is a circle.
        if (hasFocus())
            paintFocusRing(painter, *this, disc.adjusted(1, 1, -1, -1), disc.width() / 2 - 1);
    }
};

// One capture: its thumbnail on a rounded frame, the remove button over its top-right corner.
class CaptureThumbnail final : public QWidget {
public:
    CaptureThumbnail(QPixmap picture, QWidget* parent)
        : QWidget(parent)
        , m_picture(std::move(picture))
        , m_remove(new CaptureRemoveButton(this)) {
        setObjectName(QStringLiteral("capture"));
        // The widget is larger than the picture to make room for the button: 96 + 7 = 103 by 64 +
        // 7 = 71. The button sits at x = 103 - 16 = 87, flush with the top-right corner, and the
        // frame starts 7 lower.
        setFixedSize(thumbnailWidth + removeShift, thumbnailHeight + removeShift);
        m_remove->move(thumbnailWidth + removeShift - removeSide, 0);
    }

    CaptureRemoveButton* removeButton() const { return m_remove; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The frame is 95 by 63 from (0.5, 7.5); with its 1-wide outline it covers exactly 96 by
        // 64 pixels below the button's overhang.
        const QRectF frame(0.5, removeShift + 0.5, thumbnailWidth - 1, thumbnailHeight - 1);
        QPainterPath shape;
        shape.addRoundedRect(frame, 6, 6);
        // The rounded clip is for the picture alone. Without the restore below, it would also cut
        // off the outer half of the outline.
        painter.save();
        painter.setClipPath(shape);
        if (!m_picture.isNull()) {
            // Filled: the picture covers the frame, cut where it overflows.
            const QSizeF size =
                QSizeF(m_picture.size()).scaled(frame.size(), Qt::KeepAspectRatioByExpanding);
            // Centred, so the overflow is shared by both sides. A 200 by 100 picture in the 95 by
            // 63 frame is scaled by 0.63 to 126 by 63, and 15.5 is cut on the left and on the
            // right.
            painter.drawPixmap(QRectF(frame.center().x() - size.width() / 2,
                                      frame.center().y() - size.height() / 2, size.width(),
                                      size.height()),
                               m_picture, QRectF(m_picture.rect()));
        }
        painter.restore();
        painter.setPen(QPen(designColor(DesignColor::quaternaryLabel, palette()), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shape);
    }

private:
    QPixmap m_picture;
    CaptureRemoveButton* m_remove;
};

} // namespace

// `m_row` is installed on `m_zone`, so `m_zone` must stay declared before it in the class: members
// are initialised in declaration order, whatever the order of this list.
FeedbackCaptures::FeedbackCaptures(FeedbackViewModel& viewModel, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_title(makePlainLabel(QStringLiteral("capturesTitle"), this, true))
    , m_zone(new CaptureDropZone(viewModel, this))
    , m_row(new QHBoxLayout(m_zone))
    , m_busy(new BusyIndicator(BusyIndicatorSize::small))
    , m_buttons(new QWidget)
    , m_add(makePushButton(QStringLiteral("addImage")))
    , m_paste(makePushButton(QStringLiteral("pasteImage")))
    , m_help(makePlainLabel(QStringLiteral("capturesHelp"), this, true))
    , m_message(makePlainLabel(QStringLiteral("imageMessage"), this, true))
    , m_warningIcon(
          new SymbolIcon(Symbol::exclamationmarkTriangle, DesignColor::warningText, QSize(13, 13)))
    , m_warning(makePlainLabel(QStringLiteral("capturesWarning"), this, true)) {
    setObjectName(QStringLiteral("captures"));
    setAppFont(m_title, AppFont::callout().weighted(QFont::DemiBold));
    for (QLabel* caption : {m_help, m_message, m_warning})
        setAppFont(caption, AppFont::caption());
    m_busy->setLabel(Fr::text("Préparation des captures"));

    auto* column = flushColumn(this, 6);
    column->addWidget(m_title);
    m_row->setContentsMargins(12, 12, 12, 12);
    m_row->setSpacing(14);
    // `m_busy` and `m_buttons` were made without a parent; adding them to the zone's layout makes
    // them children of the zone, which then deletes them.
    m_row->addWidget(m_busy, 0, Qt::AlignVCenter);
    auto* buttons = flushColumn(m_buttons, 6);
    buttons->addWidget(m_add, 0, Qt::AlignLeft);
    buttons->addWidget(m_paste, 0, Qt::AlignLeft);
    m_row->addWidget(m_buttons, 0, Qt::AlignVCenter);
    // The stretch stays last and takes the spare width, keeping everything before it on the left.
    // `follow` inserts the thumbnails from index 0, ahead of the busy indicator and the buttons.
    m_row->addStretch(1);
    column->addWidget(m_zone);
    column->addWidget(m_help);
    column->addWidget(m_message);
    auto* warning = new QHBoxLayout;
    warning->setSpacing(5);
    warning->addWidget(m_warningIcon, 0, Qt::AlignTop);
    warning->addWidget(m_warning, 1);
    column->addLayout(warning);

    connect(m_add, &QPushButton::clicked, &m_viewModel, &FeedbackViewModel::chooseImages);
    connect(m_paste, &QPushButton::clicked, &m_viewModel, &FeedbackViewModel::pasteImage);
    // The only path from the model to these widgets; the handlers that call the model do not touch
    // the thumbnails themselves.
    connect(&m_viewModel, &ViewModel::changed, this, &FeedbackCaptures::follow);
    retranslate();
    recolour();
    // The model may already hold captures, and no signal will announce them, so its present state
    // is read once here.
    follow();
}

QList<QWidget*> FeedbackCaptures::thumbnails() const {
    return m_thumbnails;
}

bool FeedbackCaptures::isDropTargeted() const {
    // The zone's class is local to this source, so the header can only name it as a QWidget. The
    // cast holds because the constructor puts nothing else in `m_zone`.
    return static_cast<const CaptureDropZone*>(m_zone)->isTargeted();
}

// Decodes at the first request for an id and answers from `m_decoded` afterwards, so later bytes
// for a known id are ignored. A failed decode is stored as a null pixmap and not tried again. The
// reference points into the hash and must not be kept across another insertion or removal;
// `follow` copies the pixmap at once.
const QPixmap& FeedbackCaptures::thumbnail(const QUuid& id, const QByteArray& jpeg) {
    const auto found = m_decoded.constFind(id);
    if (found != m_decoded.constEnd())
        return *found;
    // A thumbnail that does not decode shows an empty frame; the capture is still sent.
    return *m_decoded.insert(id, QPixmap::fromImage(QImage::fromData(jpeg, "JPEG")));
}

void FeedbackCaptures::follow() {
    const FeedbackViewModel::State& state = m_viewModel.state();
    const AppLanguage language = environmentLanguage(this);
    const TranslationTables& tables = environmentTables(this);
    // The thumbnails follow the list by identity: unchanged ones stay as they are.
    QList<QUuid> shown;
    // The ids are read back from the widgets themselves, so the comparison is with what is really
    // on screen.
    for (const QWidget* widget : std::as_const(m_thumbnails))
        shown.append(widget->property("captureId").toUuid());
    QList<QUuid> wanted;
    for (const FeedbackViewModel::Image& image : state.images)
        wanted.append(image.id);
    // The order counts as well as the content. If the middle one of three captures goes, the row
    // is built anew with two thumbnails, but their pictures come from `m_decoded` without being
    // decoded again.
    if (shown != wanted) {
        qDeleteAll(m_thumbnails);
        m_thumbnails.clear();
        int place = 0;
        for (const FeedbackViewModel::Image& image : state.images) {
            auto* widget = new CaptureThumbnail(thumbnail(image.id, image.thumbnail), m_zone);
            widget->setProperty("captureId", image.id);
            // The lambda needs its own copy: `image` refers into the model's state, which may have
            // changed by the time of the click.
            const QUuid id = image.id;
            connect(widget->removeButton(), &QAbstractButton::clicked, this,
                    [this, id] { m_viewModel.removeImage(id); });
            // Counting up from 0 keeps the list's order and leaves the constructor's items after
            // the thumbnails.
            m_row->insertWidget(place++, widget, 0, Qt::AlignVCenter);
            m_thumbnails.append(widget);
        }
        // Pictures of captures gone are let go.
        for (auto it = m_decoded.begin(); it != m_decoded.end();)
            it = wanted.contains(it.key()) ? std::next(it) : m_decoded.erase(it);
    }
    const int count = int(state.images.size());
    // Done even when no thumbnail was rebuilt, because a language change alters these texts while
    // the ids stay equal. At this point `m_thumbnails` matches `state.images` in length and order,
    // so one index serves both.
    for (int i = 0; i < count; ++i) {
        auto* widget = static_cast<CaptureThumbnail*>(m_thumbnails[i]);
        widget->setAccessibleName(LocalizableText(Fr::text("Capture %1 sur %2"),
                                                  {QString::number(i + 1), QString::number(count)})
                                      .in(language, tables));
        const QString remove =
            LocalizableText(Fr::text("Retirer la capture %1"), {QString::number(i + 1)})
                .in(language, tables);
        widget->removeButton()->setToolTip(remove);
        widget->removeButton()->setAccessibleName(remove);
    }
    m_busy->setVisible(state.imagesInPreparation > 0);
    // Both buttons sit in one container and go together at the limit. The zone does not look at
    // the count and still passes drops to the model.
    m_buttons->setVisible(count < maximumFeedbackImages);
    m_message->setVisible(state.imageMessage.has_value());
    if (state.imageMessage)
        m_message->setText(LocalizableText(*state.imageMessage).in(language, tables));
}

// Sets only the fixed texts. Those that depend on the state, such as the thumbnails' names and the
// message, belong to `follow`, so a new language needs both methods.
void FeedbackCaptures::retranslate() {
    m_title->setText(environmentText(this, Fr::text("Captures (facultatif)")));
    m_add->setText(environmentText(this, Fr::text("Ajouter une image…")));
    m_paste->setText(environmentText(this, Fr::text("Coller une capture")));
    m_help->setText(environmentText(
        this, Fr::text("Glissez-les ici, collez-les ou ajoutez-les : 3 au plus, PNG, JPEG ou "
                       "HEIC. Elles partent en JPEG de 2 000 pixels au plus, sans leurs "
                       "informations cachées (lieu, appareil, nom du fichier).")));
    m_warning->setText(environmentText(
        this, Fr::text("Vérifiez qu’aucune capture ne montre un mot de passe ou les données "
                       "d’un client.")));
}

void FeedbackCaptures::recolour() {
    const QPalette& shown = palette();
    setTextColour(m_help, DesignColor::secondaryLabel);
    setTextColour(m_message, DesignColor::failureText);
    setTextColour(m_warning, DesignColor::warningText);
    const QColor label = designColor(DesignColor::primaryLabel, shown);
    // The icons are made for one given colour, so they have to be made again when the palette
    // changes.
    m_add->setIcon(symbolIcon(Symbol::plus, label));
    m_paste->setIcon(symbolIcon(Symbol::docOnClipboard, label));
}

void FeedbackCaptures::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        retranslate();
        follow();
    } else if (event->type() == QEvent::PaletteChange) {
        recolour();
    }
    QWidget::changeEvent(event);
}

} // namespace vistrel
