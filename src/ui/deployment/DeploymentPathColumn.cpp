/*
 * Shows one folder as title, icon, compact path, buttons and a foldable full path, and turns taps
 * and keys on the path into folding or a request to edit. The tap area only reports input through
 * callbacks; the column decides what it means from its busy, editing and editable flags. Folding
 * goes through setShowsFullPath, which also runs the wait that folds the path by itself. Titles
 * and help are kept as keys and translated in retranslate, while the path arrives ready to show.
 * The column does not enter editing itself: it emits editRequested, and its owner answers with
 * setEditing.
 */
#include "ui/deployment/DeploymentPathColumn.h"

#include "core/LocalizedText.h"
#include "ui/design/AppFont.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/TargetFolderIcon.h"
#include "ui/design/WidgetLook.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace vistrel {

namespace {

// This name is tested before any symbol lookup, because its picture is drawn by a painter of its
// own.
const QString targetFolderSymbol = QStringLiteral("folder.target");

int scaled(const QWidget* widget, double points) {
    return int(std::round(points * textSizeScale(environmentTextSize(widget))));
}

// The chevron of the full-path button, in the label colour at rest and the accent under the
// pointer.
class ChevronMark final : public QWidget {
public:
    ChevronMark() {
        setFixedSize(22, 22);
        // The mark lies on top of the button, so it lets the pointer through; otherwise it would
        // take the clicks meant for the button.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setUnfolded(bool unfolded) {
        m_unfolded = unfolded;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor color = isButtonHovered(this) ? designColor(DesignColor::accentText, palette())
                                                   : palette().color(QPalette::WindowText);
        // Reached with Tab, the button shows it with a ring around its mark.
        if (parentWidget() != nullptr && parentWidget()->hasFocus()) {
            // A pen 2 wide reaches 1 to either side of its line, so the rectangle is drawn 1
            // further in to keep the ring inside the widget.
            painter.setPen(QPen(designColor(DesignColor::accentText, palette()), 2));
            painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
        }
        const int side = scaled(this, 11);
        // Centres the mark by halves: a side of 11 in the 22 wide widget starts at 11 − 5.5 = 5.5.
        const QRectF box(QRectF(rect()).center() - QPointF(side / 2.0, side / 2.0),
                         QSizeF(side, side));
        painter.drawPixmap(box.topLeft(),
                           symbolPixmap(m_unfolded ? Symbol::chevronUp : Symbol::chevronDown, color,
                                        QSize(side, side), devicePixelRatioF()));
    }

private:
    bool m_unfolded = false;
};

} // namespace

// The column's icon: the target folder, or the named symbol.
class PathColumnIcon final : public QWidget {
public:
    PathColumnIcon() { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }
    void setIcon(const QString& symbol, DesignColor color) {
        m_symbol = symbol;
        m_color = color;
        updateGeometry();
        update();
    }
    DesignColor color() const { return m_color; }
    QSize sizeHint() const override {
        const int side = scaled(this, 17);
        return QSize(side, side);
    }

protected:
    void changeEvent(QEvent* event) override {
        // The size hint is computed from the text size, so the layout must ask for it again when
        // the font changes.
        if (event->type() == QEvent::FontChange)
            updateGeometry();
        QWidget::changeEvent(event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor color = designColor(m_color, palette());
        if (m_symbol == targetFolderSymbol) {
            paintTargetFolderIcon(painter, rect(), color);
            return;
        }
        // A name the symbol table does not know, the empty one before setColumn included, is drawn
        // as a filled folder or as whatever the table gives it, so the row keeps an icon.
        const Symbol symbol = symbolFromRawValue(m_symbol).value_or(Symbol::folderFill);
        painter.drawPixmap(QPointF(0, 0), symbolPixmap(symbol, color, size(), devicePixelRatioF()));
    }

private:
    QString m_symbol;
    DesignColor m_color = DesignColor::brandBlue;
};

// The path's whole width, which answers taps and double taps, and, reached with Tab where the
// path may be edited, Return or F2 as a double tap.
class PathTapArea final : public QWidget {
public:
    // The three callbacks are called without a test for emptiness, so they must be set before the
    // first input arrives; the column does so in its constructor.
    std::function<void()> onTap;
    std::function<void()> onDoubleTap;
    std::function<void()> onEditKey;
    // Kept apart from QWidget's own enabled state, which would also disable the child widgets and
    // with them an editor standing in the path.
    bool enabled = true;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2:
            if (enabled && event->modifiers() == Qt::NoModifier) {
                event->accept();
                onEditKey();
                return;
            }
            break;
        default:
            break;
        }
        // Other keys, and the edit keys with a modifier or while taps are off, go to QWidget,
        // which ignores them so that a parent can take them.
        QWidget::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override {
        QWidget::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QWidget::focusOutEvent(event);
        update();
    }
    void paintEvent(QPaintEvent*) override {
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(designColor(DesignColor::accentText, palette()), 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 5, 5);
    }
    void mousePressEvent(QMouseEvent* event) override {
        // A press after a double click begins anew, whether or not that click's release came.
        m_afterDoubleClick = false;
        // An accepted press makes this widget receive the matching release; an ignored one goes on
        // to the parent.
        event->setAccepted(event->button() == Qt::LeftButton && enabled);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || !enabled)
            return QWidget::mouseReleaseEvent(event);
        // The release that ends a double click is part of the double tap.
        if (m_afterDoubleClick) {
            m_afterDoubleClick = false;
            return;
        }
        // A release outside the area gives up the tap, as it does on a button.
        if (rect().contains(event->position().toPoint()))
            onTap();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || !enabled)
            return QWidget::mouseDoubleClickEvent(event);
        // Qt sends press, release, double click, release: the first release has already called
        // onTap, and the last must not call it again. The flag is raised before the callback
        // because the callback may start editing and clear `enabled`. The last release then leaves
        // early with the flag still raised, and the next press lowers it.
        m_afterDoubleClick = true;
        onDoubleTap();
    }

private:
    bool m_afterDoubleClick = false;
};

// The unfolded full path: every character of it, selectable, wrapped wherever the room ends
// (a path may have no space to wrap at), on a faint rounded plate.
class FullPathBox final : public QWidget {
public:
    FullPathBox()
        : m_text(new QPlainTextEdit(this)) {
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        m_text->setObjectName(QStringLiteral("fullPath"));
        m_text->setReadOnly(true);
        m_text->setFrameShape(QFrame::NoFrame);
        // With both scroll bars off the box has to be high enough for the whole path, so what
        // heightForWidth measures must match how the editor lays out its text.
        m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // textHeight measures with this same wrap mode; change one and the other must follow, or
        // the lines break in different places and the height is wrong.
        m_text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // The margin would narrow the text inside the editor, while textHeight counts on the full
        // width between the paddings.
        m_text->document()->setDocumentMargin(0);
        m_text->viewport()->setAutoFillBackground(false);
        // The plate shows through; transparent is the same in either look.
        QPalette clear = m_text->palette();
        clear.setColor(QPalette::Base, Qt::transparent);
        m_text->setPalette(clear);
        m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setAppFont(m_text, AppFont::callout().withDesign(FontDesign::monospaced));
    }
    void setPath(const QString& path) {
        m_path = path;
        m_text->setPlainText(path);
        m_text->setAccessibleName(path);
        // A longer or shorter path can take another number of lines, so the layout has to ask for
        // the height again.
        updateGeometry();
    }
    QString path() const { return m_path; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        // The padding counts twice in both directions: at a width of 200 the text is measured at
        // 180, and 20 is added to its height. resizeEvent gives the editor the same inset.
        return 2 * padding + textHeight(width - 2 * padding);
    }
    QSize sizeHint() const override { return QSize(200, heightForWidth(200)); }
    // No width is demanded, so the box does not hold the column wide; the height is the one the
    // text needs at a width of 200.
    QSize minimumSizeHint() const override { return QSize(0, heightForWidth(200)); }

protected:
    void resizeEvent(QResizeEvent*) override {
        m_text->setGeometry(rect().adjusted(padding, padding, -padding, -padding));
    }
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange)
            updateGeometry();
        QWidget::changeEvent(event);
    }
    void paintEvent(QPaintEvent*) override {
        paintTintedSurface(*this, DesignColor::quaternaryLabel, 0.35, 7);
    }

private:
    static constexpr int padding = 10;

    int textHeight(int width) const {
        // An empty path is measured as one space, which gives the box the height of one line.
        QTextLayout layout(m_path.isEmpty() ? QStringLiteral(" ") : m_path, m_text->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width must be set before the height is read and before the next line is created,
            // since it decides where this line ends. A box narrower than its paddings, say 15
            // wide, would ask for −5 and gets 1 instead.
            line.setLineWidth(std::max(1, width));
            height += line.height();
        }
        layout.endLayout();
        // The editor's own cursor width and rounding need a pixel more than the lines.
        return int(std::ceil(height)) + 2;
    }

    QPlainTextEdit* m_text;
    QString m_path;
};

DesignColor pathColumnIconColor(const QString& symbol, ManualFolderColor folderColor) {
    const bool folder = symbol == QStringLiteral("folder.fill") || symbol == targetFolderSymbol;
    return folder && folderColor == ManualFolderColor::windowsYellow ? DesignColor::systemYellow
                                                                     : DesignColor::brandBlue;
}

// Both the argument and the result are untranslated keys: the title is compared with the French
// key, so a translated title would miss the first case. Any title but that one gets the remote
// wording, and a help text that is present but empty still counts as given.
QString pathColumnChooseHelp(const QString& title, const std::optional<QString>& chooseHelp) {
    if (chooseHelp)
        return *chooseHelp;
    return title == QStringLiteral("Dossier local") ? Fr::text("Choisir le dossier local")
                                                    : Fr::text("Configurer le dossier distant");
}

// The child widgets start without a parent and get one when a layout takes them. That includes
// `content`, which becomes a child of the tap area and is then deleted with the column.
DeploymentPathColumn::DeploymentPathColumn(std::shared_ptr<Clock> clock, QWidget* content,
                                           QWidget* parent)
    : QWidget(parent)
    , m_clock(std::move(clock))
    , m_content(content)
    , m_title(new QLabel)
    , m_icon(new PathColumnIcon)
    , m_tapArea(new PathTapArea)
    , m_fullPathButton(new BrandButtonStyle)
    , m_choose(new QPushButton)
    , m_fullPathBox(new FullPathBox) {
    setMinimumWidth(190);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(9);

    m_title->setObjectName(QStringLiteral("columnTitle"));
    m_title->setTextFormat(Qt::PlainText);
    // A long title in a narrow column goes on over lines rather than off its edge.
    m_title->setWordWrap(true);
    setAppFont(m_title, AppFont::fixed(15, QFont::DemiBold));
    column->addWidget(m_title);

    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    m_icon->setObjectName(QStringLiteral("columnIcon"));
    row->addWidget(m_icon, 0, Qt::AlignVCenter);
    m_tapArea->setObjectName(QStringLiteral("pathArea"));
    m_tapArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_tapArea->setMinimumWidth(0);
    auto* area = new QHBoxLayout(m_tapArea);
    area->setContentsMargins(0, 0, 0, 0);
    area->addWidget(content);
    m_tapArea->setFocusPolicy(Qt::NoFocus);
    m_tapArea->onTap = [this] { tapped(); };
    m_tapArea->onDoubleTap = [this] { doubleTapped(); };
    m_tapArea->onEditKey = [this] { requestEdit(); };
    row->addWidget(m_tapArea, 1);
    m_fullPathButton->setObjectName(QStringLiteral("fullPathButton"));
    auto* chevron = new ChevronMark;
    m_fullPathButton->setContent(chevron);
    // The hover belongs to the button but the colour is chosen in the chevron's paintEvent, so the
    // chevron has to be repainted when the hover changes.
    connect(m_fullPathButton, &BrandButtonStyle::hoverChanged, chevron,
            qOverload<>(&QWidget::update));
    // The button folds and unfolds at once; only a tap on the path has to wait for a possible
    // second one.
    connect(m_fullPathButton, &QAbstractButton::clicked, this,
            [this] { setShowsFullPath(!m_showsFullPath); });
    row->addWidget(m_fullPathButton, 0, Qt::AlignVCenter);
    m_choose->setObjectName(QStringLiteral("choose"));
    setNativeButtonVariant(m_choose, NativeButtonVariant::standard);
    m_choose->setVisible(false);
    connect(m_choose, &QPushButton::clicked, this, &DeploymentPathColumn::chooseRequested);
    row->addWidget(m_choose, 0, Qt::AlignVCenter);
    column->addLayout(row);

    m_fullPathBox->setObjectName(QStringLiteral("fullPathBox"));
    // Hidden directly here, because setShowsFullPath(false) returns early while the path already
    // counts as folded.
    m_fullPathBox->setVisible(false);
    column->addWidget(m_fullPathBox);
    retranslate();
}

DeploymentPathColumn::~DeploymentPathColumn() = default;

QWidget* DeploymentPathColumn::icon() const {
    return m_icon;
}

double DeploymentPathColumn::doubleTapInterval() {
    // Qt gives milliseconds and the clock takes seconds: 400 becomes 0.4.
    return QApplication::doubleClickInterval() / 1000.0;
}

void DeploymentPathColumn::setColumn(const QString& title, const QString& symbol,
                                     const QString& fullPath) {
    // Compared before m_fullPath is overwritten. Callers may pass the same path again at every
    // refresh, and then an unfolded path stays open and its fold wait runs on undisturbed.
    const bool pathChanged = fullPath != m_fullPath;
    m_titleKey = title;
    m_symbol = symbol;
    m_fullPath = fullPath;
    m_fullPathBox->setPath(fullPath);
    // Uses the folder colour set last, as setFolderColor uses the symbol set last, so the two
    // setters can be called in either order.
    m_icon->setIcon(symbol, pathColumnIconColor(symbol, m_folderColor));
    // Another path folds what was unfolded for the one before, at once.
    if (pathChanged)
        setShowsFullPath(false);
    // Needed even after the fold above, which skips its own retranslate when the path was already
    // folded.
    retranslate();
}

void DeploymentPathColumn::setFolderColor(ManualFolderColor color) {
    m_folderColor = color;
    m_icon->setIcon(m_symbol, pathColumnIconColor(m_symbol, color));
}

QWidget* DeploymentPathColumn::pathArea() const {
    return m_tapArea;
}

// Busy stops editing and the choose button but not folding: a double tap then unfolds or folds the
// path.
void DeploymentPathColumn::setBusy(bool busy) {
    m_busy = busy;
    m_choose->setEnabled(!busy);
    followKeyboardEditing();
}

void DeploymentPathColumn::setEditing(bool editing) {
    m_editing = editing;
    // From here on the area passes clicks on to QWidget, and a first tap still waiting is dropped
    // below so that it does not unfold the path under the editor.
    m_tapArea->enabled = !editing;
    if (editing)
        m_tapWait.reset();
    followKeyboardEditing();
}

void DeploymentPathColumn::setEditable(bool editable) {
    m_editable = editable;
    m_choose->setVisible(editable);
    followKeyboardEditing();
}

// The one test behind the Tab stop, the edit keys and the double tap. followKeyboardEditing must
// run after any of the three flags changes, or the Tab stop no longer matches it.
bool DeploymentPathColumn::canEdit() const {
    return m_editable && !m_busy && !m_editing;
}

void DeploymentPathColumn::followKeyboardEditing() {
    // A stop of Tab only where Return or F2 does something; while the editor stands in the
    // path, the editor has the focus.
    m_tapArea->setFocusPolicy(canEdit() ? Qt::TabFocus : Qt::NoFocus);
    m_tapArea->update();
}

bool DeploymentPathColumn::requestEdit() {
    // Tested again although the focus policy already follows it: a change of policy does not take
    // away focus the area already has, and a double tap needs no focus.
    if (!canEdit())
        return false;
    m_tapWait.reset();
    setShowsFullPath(false);
    // Emitted last, so receivers find the column folded and no tap waiting. True means the request
    // was made, not that editing began.
    Q_EMIT editRequested();
    return true;
}

void DeploymentPathColumn::setChooseHelp(const std::optional<QString>& help) {
    m_chooseHelp = help;
    retranslate();
}

// A new tap replaces the wait of the one before. The toggle reads the state when the wait ends, so
// it reverses whatever the button or the fold wait did meanwhile.
void DeploymentPathColumn::tapped() {
    // A second tap may follow: the first one acts only once it has not.
    m_tapWait = m_clock->schedule(doubleTapInterval(), [this] {
        // Queued, so that the timer is not destroyed by the reset while its own callback is still
        // running. With the column as context, Qt drops the call if the column is deleted first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_tapWait.reset();
                setShowsFullPath(!m_showsFullPath);
            },
            Qt::QueuedConnection);
    });
}

// The first click has already started a tap wait, so it is dropped first. Where editing is refused
// the path toggles once and at once: a folded path ends up unfolded, as after a single tap.
void DeploymentPathColumn::doubleTapped() {
    m_tapWait.reset();
    if (requestEdit())
        return;
    setShowsFullPath(!m_showsFullPath);
}

void DeploymentPathColumn::setShowsFullPath(bool shows) {
    // Any change ends the wait that would fold the path; unfolding starts a new one.
    m_foldWait.reset();
    // The wait is handled before the early return below, so a call with true on a path already
    // unfolded starts the 10 seconds afresh. Folding leaves no wait behind.
    if (shows)
        m_foldWait = m_clock->schedule(foldDelay, [this] {
            // Queued for the same reason as in tapped: setShowsFullPath resets the very timer that
            // is calling.
            QMetaObject::invokeMethod(
                this, [this] { setShowsFullPath(false); }, Qt::QueuedConnection);
        });
    if (shows == m_showsFullPath)
        return;
    m_showsFullPath = shows;
    m_fullPathBox->setVisible(shows);
    // The cast holds because the constructor gave the button a ChevronMark; another content there
    // would need a change here.
    static_cast<ChevronMark*>(m_fullPathButton->content())->setUnfolded(shows);
    // The button's tooltip and accessible name say what the next press does, so they change with
    // the state.
    retranslate();
}

// Translates from the stored keys, so a change of language needs no new call of setColumn for the
// title and buttons. The path is passed on as it was given.
void DeploymentPathColumn::retranslate() {
    const QString title = environmentText(this, m_titleKey);
    m_title->setText(title);
    m_icon->setToolTip(title);
    // Reached with the keyboard, the path is heard as its column and the path itself.
    m_tapArea->setAccessibleName(title);
    m_tapArea->setAccessibleDescription(m_fullPath);
    const QString fold =
        environmentText(this, m_showsFullPath ? Fr::text("Masquer le chemin complet")
                                              : Fr::text("Afficher le chemin complet"));
    m_fullPathButton->setToolTip(fold);
    m_fullPathButton->setAccessibleName(fold);
    m_choose->setText(environmentText(this, Fr::text("Choisir…")));
    m_choose->setToolTip(environmentText(this, pathColumnChooseHelp(m_titleKey, m_chooseHelp)));
}

void DeploymentPathColumn::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace vistrel
