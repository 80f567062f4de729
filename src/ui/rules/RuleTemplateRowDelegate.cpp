/*
 * Lays out and paints one row per saved template and supplies the inline editor that replaces its
 * name during a rename. geometry() feeds the painting, the button rectangles, the tooltips, the
 * editor's placement and its measured height, so layout changes belong there. createEditor()
 * records the editor and its row in mutable members that isEditing() reads, and destroyEditor()
 * clears them. The editor answers through signals: a layout request becomes heightChanged, then
 * sizeHintChanged, so the view can ask for the row's height again, while Return or the check
 * button becomes commitRequested, which the delegate forwards.
 */
#include "ui/rules/RuleTemplateRowDelegate.h"

#include "app/viewmodels/RuleTemplateListModel.h"
#include "core/LocalizedText.h"
#include "model/MessageFormat.h"
#include "rules/RuleTemplate.h"
#include "ui/deployment/RowPainting.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/PlainToolTip.h"
#include "ui/rules/RulePageParts.h"
#include "ui/rules/RuleTemplateSaveSheet.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {

namespace {

constexpr int rowGap = 6;
constexpr int templateRowHPad = 10;
constexpr int templateRowVPad = 6;
constexpr int iconSide = 18;
constexpr int templateRowSpacing = 10;
// Space between the name and the counts. The editor reaches the same 18 by adding 8 to its
// layout's spacing of 10, so the two modes match.
constexpr int countsGap = 18;
constexpr int iconButton = 28;
constexpr int roundButton = 32;
constexpr int buttonIconSide = 16;

// The model's editable flag says whether a row takes changes: parts(), the fading of the painted
// buttons and the editor's check button depend on it.
bool editable(const QModelIndex& index) {
    return index.flags() & Qt::ItemIsEditable;
}

// `right` is the last pixel covered, as QRect::right() gives it: with right 589 and side 32 the
// square covers 558 to 589.
QRect centred(const QRect& inner, int right, int side) {
    return QRect(right + 1 - side, inner.center().y() - side / 2, side, side);
}

} // namespace

// The signals are connected after the parts exist because follow() touches all of them; the call
// at the end sets the first state without waiting for a signal.
RuleTemplateNameEditor::RuleTemplateNameEditor(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("renameEditor"));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(templateRowSpacing);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("draft"));
    setAppFont(m_field, AppFont::body());
    column->addWidget(m_field);
    m_message = new KeyLabel(RuleTemplateSaveSheet::nameMessageText(), AppFont::caption(),
                             DesignColor::warningText, true, this);
    m_message->setObjectName(QStringLiteral("nameMessage"));
    m_message->hide();
    column->addWidget(m_message);
    line->addLayout(column, 1);
    line->addSpacing(countsGap - templateRowSpacing);
    m_counts =
        new KeyLabel(QString(), AppFont::caption(), DesignColor::secondaryLabel, false, this);
    m_counts->setObjectName(QStringLiteral("counts"));
    line->addWidget(m_counts, 0, Qt::AlignVCenter);
    m_check = new ManualRoundButton(ManualGlyph::check, DesignColor::systemBlue,
                                    Fr::text("Renommer"), roundButton, this);
    m_check->setObjectName(QStringLiteral("commitRename"));
    m_check->setFocusPolicy(Qt::StrongFocus);
    line->addWidget(m_check, 0, Qt::AlignVCenter);
    connect(m_field, &QLineEdit::textChanged, this, &RuleTemplateNameEditor::follow);
    connect(m_check, &QAbstractButton::clicked, this, &RuleTemplateNameEditor::commitRequested);
    setFocusProxy(m_field);
    follow();
}

bool RuleTemplateNameEditor::draftIsValid() const {
    return isValidRuleTemplateName(m_field->text());
}

void RuleTemplateNameEditor::start(const QString& name) {
    m_started = true;
    m_field->setText(name);
    m_field->selectAll();
}

void RuleTemplateNameEditor::setCounts(int protections, int exclusions) {
    m_protections = protections;
    m_exclusions = exclusions;
    follow();
}

// The placeholder, the accessible name and the counts are stored as finished strings, so another
// language needs them set again.
void RuleTemplateNameEditor::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        follow();
    QWidget::changeEvent(event);
}

void RuleTemplateNameEditor::setCanEdit(bool canEdit) {
    m_canEdit = canEdit;
    follow();
}

// Recomputes whatever depends on the draft, the counts, the language or the model's readiness, so
// the setters just store a value and call this. A valid name alone does not enable the check
// button: m_canEdit starts false until setCanEdit() says otherwise.
void RuleTemplateNameEditor::follow() {
    const bool valid = draftIsValid();
    m_check->setEnabled(valid && m_canEdit);
    const QString placeholder = environmentText(this, Fr::text("Nom du modèle"));
    m_field->setPlaceholderText(placeholder);
    m_field->setAccessibleName(placeholder);
    m_counts->setVerbatim(RuleTemplateRowDelegate::countsText(this, m_protections, m_exclusions));
    m_message->setVisible(!valid);
}

// The base class handles the event first, so the layout has dealt with the request before anyone
// measures the row again.
bool RuleTemplateNameEditor::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // Its parts asked for another layout: the message shown or hidden, another language or
    // text size.
    if (event->type() == QEvent::LayoutRequest)
        Q_EMIT heightChanged();
    return handled;
}

// Return asks for the commit even while the draft is refused: the signal carries no verdict, and
// draftIsValid() gives it.
void RuleTemplateNameEditor::keyPressEvent(QKeyEvent* event) {
    // The field lets Return through; it is the rename's alone and goes no further.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A held key sends repeats; they ask for nothing but are still accepted, so they do not
        // reach the dialog either.
        if (!event->isAutoRepeat())
            Q_EMIT commitRequested();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

RuleTemplateRowDelegate::RuleTemplateRowDelegate(QListView* view)
    : RowDelegate(view, Dividers::none)
    , m_viewport(view->viewport()) {
    // Without tracking, moves arrive only while a mouse button is held, and the hover tint would
    // not follow the pointer.
    m_viewport->setMouseTracking(true);
    m_viewport->installEventFilter(this);
}

// Returns false in every case, so watching takes nothing from the viewport. The base class is
// deliberately not called, since Qt's own delegate filter commits or closes editors on keys such
// as Tab and on loss of focus.
bool RuleTemplateRowDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (m_viewport == nullptr || watched != m_viewport)
        return false;
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::HoverMove) {
        m_pointer = static_cast<QSinglePointEvent*>(event)->position().toPoint();
        m_viewport->update();
    } else if (event->type() == QEvent::Leave || event->type() == QEvent::HoverLeave) {
        m_pointer.reset();
        m_viewport->update();
    }
    return false;
}

QString RuleTemplateRowDelegate::partLabel(Part part) {
    switch (part) {
    case Part::rename:
        return Fr::text("Renommer");
    case Part::exportFile:
        return Fr::text("Exporter");
    case Part::remove:
        return Fr::text("Supprimer le modèle");
    default:
        return {};
    }
}

QString RuleTemplateRowDelegate::countsText(const QWidget* widget, int protections,
                                            int exclusions) {
    return fillMessage(environmentText(widget, Fr::text("%d protections · %d exclusions")), {},
                       {protections, exclusions});
}

namespace {

QString countsOf(const QWidget* list, const QModelIndex& index) {
    return RuleTemplateRowDelegate::countsText(
        list, index.data(RuleTemplateListModel::protectionCountRole).toInt(),
        index.data(RuleTemplateListModel::exclusionCountRole).toInt());
}

} // namespace

// The persistent index follows its row when others come or go above it, and turns invalid if the
// row itself is removed.
bool RuleTemplateRowDelegate::isEditing(const QModelIndex& index) const {
    return m_editor && m_editing.isValid() && m_editing == index;
}

// Works inwards from the right edge; the name takes what is left. In a row 600 wide starting at 0,
// inner ends at 589, so delete covers 558 to 589, export 520 to 547 and rename 482 to 509. Counts
// 150 wide then start at 322, and the name, starting at 38, gets 322 - 18 - 38 = 266. During a
// rename the third square is 32 wide, the size of the check button.
RuleTemplateRowDelegate::Geometry
RuleTemplateRowDelegate::geometry(const QRect& rect, const QModelIndex& index) const {
    Geometry g;
    g.frame = rect.adjusted(0, 0, 0, -rowGap);
    const QRect inner =
        g.frame.adjusted(templateRowHPad, templateRowVPad, -templateRowHPad, -templateRowVPad);
    g.remove = centred(inner, inner.right(), roundButton);
    g.exportButton = centred(inner, g.remove.left() - templateRowSpacing - 1, iconButton);
    g.rename = centred(inner, g.exportButton.left() - templateRowSpacing - 1,
                       isEditing(index) ? roundButton : iconButton);
    const int countsWidth =
        QFontMetrics(rowFont(AppFont::caption())).horizontalAdvance(countsOf(view(), index)) + 1;
    g.counts = QRect(g.rename.left() - templateRowSpacing - countsWidth, inner.top(), countsWidth,
                     inner.height());
    g.icon = QRect(inner.left(), inner.top(), iconSide, inner.height());
    const int textLeft = g.icon.right() + 1 + templateRowSpacing;
    g.text = QRect(textLeft, inner.top(), std::max(0, g.counts.left() - countsGap - textLeft),
                   inner.height());
    // Ends at the right edge of the rename square, so the editor covers name, counts and pencil
    // but leaves export and delete free.
    g.editor =
        QRect(textLeft, inner.top(), std::max(0, g.rename.right() + 1 - textLeft), inner.height());
    return g;
}

RowDelegate::Parts RuleTemplateRowDelegate::parts(const QRect& rect,
                                                  const QModelIndex& index) const {
    if (!editable(index))
        return {};
    const Geometry g = geometry(rect, index);
    Parts found;
    // The row being renamed has the editor's check button in place of the pencil.
    if (!isEditing(index))
        found.emplace_back(Part::rename, g.rename);
    found.emplace_back(Part::exportFile, g.exportButton);
    found.emplace_back(Part::remove, g.remove);
    return found;
}

// With a body font no taller than 32 and no rename open, a row takes 32 + 2 * 6 + 6 = 50, the last
// 6 being the gap below the frame.
int RuleTemplateRowDelegate::rowHeight(const QModelIndex& index) const {
    int content = std::max(roundButton, QFontMetrics(rowFont(AppFont::body())).height());
    if (isEditing(index)) {
        // The height of 100 is arbitrary: the editor's width does not depend on it, and the real
        // height is what is being worked out.
        const int width = geometry(QRect(0, 0, rowWidth(), 100), index).editor.width();
        // heightForWidth() gives -1 when the height does not depend on the width; the size hint
        // serves then.
        const int editor = m_editor->heightForWidth(width);
        content = std::max(content, editor > 0 ? editor : m_editor->sizeHint().height());
    }
    return content + 2 * templateRowVPad + rowGap;
}

void RuleTemplateRowDelegate::paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& palette = option.palette;
    const QColor primary = designColor(DesignColor::primaryLabel, palette);
    const QColor secondary = designColor(DesignColor::secondaryLabel, palette);
    const Geometry g = geometry(option.rect, index);

    QPainterPath shape;
    shape.addRoundedRect(QRectF(g.frame), 8, 8);
    painter.fillPath(shape, withOpacity(primary, 0.04));
    rowPainting::drawSymbol(painter, Symbol::squareStack3dUp, secondary, g.icon, iconSide, view());
    if (!isEditing(index)) {
        rowPainting::drawElided(painter, g.text, index.data().toString(), rowFont(AppFont::body()),
                                primary);
        painter.setFont(rowFont(AppFont::caption()));
        painter.setPen(secondary);
        painter.drawText(g.counts, int(Qt::AlignLeft) | int(Qt::AlignVCenter),
                         countsOf(view(), index));
    }
    // The buttons fade while the model takes no change, as disabled buttons do; the one under
    // the pointer is tinted while they answer.
    const bool answers = editable(index);
    // Set after the symbol, name and counts are drawn, so those keep their full strength.
    if (!answers)
        painter.setOpacity(0.5);
    const auto hovered = [&](const QRect& button) {
        return answers && m_pointer && button.contains(*m_pointer);
    };
    const auto tintUnder = [&](const QRect& button) {
        if (!hovered(button))
            return;
        QPainterPath tint;
        tint.addRoundedRect(QRectF(button), 6, 6);
        painter.fillPath(tint, withOpacity(primary, 0.08));
    };
    if (!isEditing(index)) {
        tintUnder(g.rename);
        rowPainting::drawSymbol(painter, Symbol::pencil, primary, g.rename, buttonIconSide, view());
    }
    tintUnder(g.exportButton);
    rowPainting::drawSymbol(painter, Symbol::squareAndArrowUp, primary, g.exportButton,
                            buttonIconSide, view());
    paintRoundGlyph(painter, QRectF(g.remove), ManualGlyph::trash, DesignColor::systemRed, palette,
                    hovered(g.remove) ? 1.0 : 0.0);
}

bool RuleTemplateRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* list,
                                        const QStyleOptionViewItem& option,
                                        const QModelIndex& index) {
    if (event->type() == QEvent::ToolTip) {
        const Geometry g = geometry(option.rect, index);
        // Tests the rectangles directly rather than through parts(), so a button still explains
        // itself while the row is not editable.
        for (const auto& [part, rect] :
             {std::pair{Part::rename, g.rename}, std::pair{Part::exportFile, g.exportButton},
              std::pair{Part::remove, g.remove}}) {
            if (!rect.contains(event->pos()) || (part == Part::rename && isEditing(index)))
                continue;
            // Given the button's rectangle, Qt hides the tip once the pointer leaves it, even
            // within the same row.
            QToolTip::showText(event->globalPos(), environmentText(view(), partLabel(part)),
                               list->viewport(), rect);
            return true;
        }
    }
    return RowDelegate::helpEvent(event, list, option, index);
}

// Qt declares this const, hence the mutable members and the cast needed to connect to the
// delegate. From here on isEditing() holds for the row, which changes its height, parts and
// painting.
QWidget* RuleTemplateRowDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                               const QModelIndex& index) const {
    auto* editor = new RuleTemplateNameEditor(parent);
    m_editor = editor;
    m_editing = index;
    auto* self = const_cast<RuleTemplateRowDelegate*>(this);
    connect(editor, &RuleTemplateNameEditor::commitRequested, self,
            &RuleTemplateRowDelegate::commitRequested);
    connect(editor, &RuleTemplateNameEditor::heightChanged, self, [self] {
        // The index is invalid once the row is removed or the editor given up; there is no height
        // to announce then.
        if (self->m_editing.isValid())
            Q_EMIT self->sizeHintChanged(self->m_editing);
    });
    return editor;
}

// The view calls this when the editor opens and again when the row's data changes. The first call
// fills the field; the counts and the editable state are refreshed each time.
void RuleTemplateRowDelegate::setEditorData(QWidget* widget, const QModelIndex& index) const {
    auto* editor = static_cast<RuleTemplateNameEditor*>(widget);
    // A row that changes while it is renamed (the counts, the model busy) keeps the draft.
    if (!editor->started())
        editor->start(index.data(Qt::EditRole).toString());
    editor->setCounts(index.data(RuleTemplateListModel::protectionCountRole).toInt(),
                      index.data(RuleTemplateListModel::exclusionCountRole).toInt());
    editor->setCanEdit(editable(index));
}

void RuleTemplateRowDelegate::updateEditorGeometry(QWidget* editor,
                                                   const QStyleOptionViewItem& option,
                                                   const QModelIndex& index) const {
    editor->setGeometry(geometry(option.rect, index).editor);
}

// Forgets the editor before the base class disposes of it: Qt's default deletes it later, and
// until then isEditing() would keep the name unpainted. Another editor than the recorded one
// leaves the record alone.
void RuleTemplateRowDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    if (editor == m_editor) {
        m_editor = nullptr;
        m_editing = QPersistentModelIndex();
    }
    RowDelegate::destroyEditor(editor, index);
}

} // namespace vistrel
