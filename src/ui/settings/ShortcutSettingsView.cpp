/*
 * Draws and runs the editor of the global shortcut: a switch, four modifier toggles, a letter
 * menu, a preview in key caps and a warning. An edit copies the model's shortcut, changes one part
 * of the copy and hands it to setShortcut(); follow() then writes the model's state back into the
 * widgets, so these hold no truth of their own. The same follow() serves the model's changed
 * signal and a change of language. It ends in arrange(), which also runs on each resize and puts
 * the preview beside the controls or under them.
 */
#include "ui/settings/ShortcutSettingsView.h"

#include "app/viewmodels/SettingsViewModel.h"
#include "core/LocalizedText.h"
#include "ui/archives/ArchiveParts.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/NamedControls.h"
#include "ui/design/Switch.h"
#include "ui/profiles/ProfileWidgets.h"
#include "ui/settings/SettingsParts.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// The least width of a cap and of a toggle. A text 13 wide needs 13 + 2 * 8 = 29 and still gets
// 34; a word 40 wide gets 56.
constexpr int capWidth = 34;
constexpr int capHeight = 36;
constexpr int capPadding = 8;
constexpr int letterMenuWidth = 80;
constexpr int wideSpacing = 18;
constexpr int narrowSpacing = 14;

AppFont letterCapFont() {
    return AppFont::fixed(22, QFont::Medium, FontDesign::monospaced);
}

// A modifier's word is longer than a glyph: a smaller face keeps its cap near a letter's.
AppFont wordCapFont() {
    return AppFont::fixed(15, QFont::Medium);
}

} // namespace

KeyCap::KeyCap(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("keyCap"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The font follows the length: one character takes the letter face, anything longer the smaller
// word face. follow() calls this for each cap on each change, and the early return spares the caps
// that stay the same a new layout.
void KeyCap::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    setAppFont(this, text.size() == 1 ? letterCapFont() : wordCapFont());
    // Needed beside the font change: from one word to another the font stays the same, yet the
    // width the cap asks for does not.
    updateGeometry();
    update();
}

QSize KeyCap::sizeHint() const {
    const int textWidth = fontMetrics().horizontalAdvance(m_text) + 2 * capPadding;
    return QSize(std::max(capWidth, textWidth), capHeight);
}

void KeyCap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the 1 wide border on whole pixels, so that it stays sharp and
    // is not cut at the widget's edge.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(frame, 7, 7);
    QColor fill = designColor(DesignColor::quaternaryLabel, palette());
    // Scales the alpha the colour already has instead of replacing it: 0.2 becomes 0.13.
    fill.setAlphaF(fill.alphaF() * 0.65);
    painter.fillPath(shape, fill);
    QColor border = designColor(DesignColor::tertiaryLabel, palette());
    border.setAlphaF(border.alphaF() * 0.35);
    painter.setPen(QPen(border, 1));
    painter.drawPath(shape);
    painter.setPen(designColor(
        isEnabled() ? DesignColor::primaryLabel : DesignColor::secondaryLabel, palette()));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}

// A new font changes the width sizeHint() measures, so the layout has to ask again. The enabled
// state and the palette change colours alone, which paintEvent() looks up each time, so a repaint
// is enough.
void KeyCap::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

ModifierToggle::ModifierToggle(QWidget* parent)
    : QAbstractButton(parent) {
    // A checkable button flips itself before it emits clicked, so the handler receives the state
    // after the click.
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAppFont(this, AppFont::fixed(15, QFont::Medium));
}

QSize ModifierToggle::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return QSize(std::max(capWidth, metrics.horizontalAdvance(text()) + 2 * capPadding),
                 metrics.height() + 12);
}

void ModifierToggle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Leaves room for the focus ring. The border, 1 wide at an inset of 1.5, covers 1 to 2 from
    // the edge; the ring, 2 wide at an inset of 1, covers 0 to 2 and so hides the border while the
    // toggle has the focus.
    const QRectF frame = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QColor fill = designColor(
        isChecked() ? DesignColor::accentFill : DesignColor::controlBackground, palette());
    QColor text =
        isChecked() ? QColor(Qt::white) : designColor(DesignColor::primaryLabel, palette());
    // The fill is faded, not replaced, so a held modifier can still be told from the others while
    // the shortcut is off.
    if (!isEnabled()) {
        fill.setAlphaF(fill.alphaF() * 0.45);
        text = designColor(DesignColor::secondaryLabel, palette());
    }
    painter.setBrush(fill);
    painter.setPen(QPen(designColor(DesignColor::tertiaryLabel, palette()), 1));
    painter.drawRoundedRect(frame, 6, 6);
    if (hasFocus()) {
        // The brush still holds the fill; without this the ring would paint it a second time over
        // the key.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(designColor(DesignColor::brandBlue, palette()), 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 7, 7);
    }
    painter.setPen(text);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, this->text());
}

void ModifierToggle::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QAbstractButton::changeEvent(event);
}

// The position in this table ties things together: toggle number index shows, reads and edits
// entry number index, so the order here is also the order on screen. The texts are keys that
// follow() translates; the word also goes into the toggle's object name, as in "modifierMaj", so
// changing a word renames the widget.
const std::array<ShortcutSettingsView::Modifier, 4>& ShortcutSettingsView::modifiers() {
    static const std::array<Modifier, 4> table{{
        {ShortcutConfiguration::command, Fr::text("Super"), Fr::text("Super")},
        {ShortcutConfiguration::option, Fr::text("Alt"), Fr::text("Alt")},
        {ShortcutConfiguration::control, Fr::text("Ctrl"), Fr::text("Contrôle")},
        {ShortcutConfiguration::shift, Fr::text("Maj"), Fr::text("Majuscule")},
    }};
    return table;
}

// The widgets are made without a parent and get one as they enter the layouts. The title, the
// toggles and the two inner layouts are set in the body, and follow() uses them all, so its first
// call has to stay at the end.
ShortcutSettingsView::ShortcutSettingsView(SettingsViewModel& viewModel, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_switch(makeSwitch(QStringLiteral("shortcutSwitch")))
    , m_note(settingsNote(QStringLiteral("shortcutNote")))
    , m_editor(new QWidget)
    , m_controls(new QWidget)
    , m_letter(new QComboBox)
    , m_preview(new QWidget)
    , m_rule(settingsNote(QStringLiteral("shortcutRule")))
    , m_warning(new SymbolLabel(Symbol::exclamationmarkTriangleFill, DesignColor::systemOrange,
                                QStringLiteral("shortcutWarning"))) {
    setObjectName(QStringLiteral("shortcutSettings"));
    auto* column = flushColumn(this, 14);

    const SettingsHeading heading =
        settingsHeading(Symbol::keyboard, QStringLiteral("shortcutTitle"));
    m_title = heading.text;
    column->addLayout(headingRow(heading, m_switch));
    column->addWidget(m_note);

    m_controls->setObjectName(QStringLiteral("shortcutControls"));
    auto* controls = flushRow(m_controls, 10);
    for (std::size_t index = 0; index < m_toggles.size(); ++index) {
        auto* toggle = new ModifierToggle;
        toggle->setObjectName(QStringLiteral("modifier%1").arg(modifiers()[index].word));
        // Listens to clicked, which setChecked() does not emit. With toggled, the setChecked() in
        // follow() would come back here as an edit.
        connect(toggle, &QAbstractButton::clicked, this,
                [this, index](bool present) { toggleModifier(int(index), present); });
        controls->addWidget(toggle);
        m_toggles[index] = toggle;
    }
    m_letter->setObjectName(QStringLiteral("shortcutLetter"));
    m_letter->setFixedWidth(letterMenuWidth);
    // Each letter is stored as item data too, since follow() finds the row by the key and the
    // handler below reads the key from the row: A is row 0, Z row 25.
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
        m_letter->addItem(QString(QChar(letter)), QChar(letter));
    // The activated signal comes from the user's choice and not from setCurrentIndex(), so
    // follow() can set the row without starting an edit.
    connect(m_letter, &QComboBox::activated, this, [this](int index) {
        ShortcutConfiguration shortcut = m_viewModel.state().shortcut;
        shortcut.key = m_letter->itemData(index).toChar();
        m_viewModel.setShortcut(shortcut);
    });
    controls->addWidget(m_letter);

    m_preview->setObjectName(QStringLiteral("shortcutPreview"));
    m_preview->setFocusPolicy(Qt::NoFocus);
    m_capsRow = flushRow(m_preview, 8);

    m_editor->setObjectName(QStringLiteral("shortcutEditor"));
    m_editorLayout = new QBoxLayout(QBoxLayout::LeftToRight, m_editor);
    m_editorLayout->setContentsMargins(0, 0, 0, 0);
    m_editorLayout->setSpacing(wideSpacing);
    m_editorLayout->addWidget(m_controls, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_editorLayout->addStretch(1);
    m_editorLayout->addWidget(m_preview, 0, Qt::AlignRight | Qt::AlignVCenter);
    column->addWidget(m_editor);
    column->addWidget(m_rule);
    m_warning->setTextFont(AppFont::caption());
    setTextColor(m_warning->label(), DesignColor::warningText);
    column->addWidget(m_warning);

    // The click has already moved the switch; follow() sets it to what the model holds now,
    // whether or not the edit was taken.
    connect(m_switch, &QAbstractButton::clicked, this, [this](bool on) {
        ShortcutConfiguration shortcut = m_viewModel.state().shortcut;
        shortcut.isEnabled = on;
        m_viewModel.setShortcut(shortcut);
        follow();
    });
    connect(&m_viewModel, &ViewModel::changed, this, &ShortcutSettingsView::follow);
    follow();
}

// Reads the caps from the layout, which is the one record of them, in the order shown. An item
// without a KeyCap is passed over.
std::vector<KeyCap*> ShortcutSettingsView::keyCaps() const {
    std::vector<KeyCap*> caps;
    for (int index = 0; index < m_capsRow->count(); ++index) {
        if (auto* cap = qobject_cast<KeyCap*>(m_capsRow->itemAt(index)->widget()))
            caps.push_back(cap);
    }
    return caps;
}

bool ShortcutSettingsView::isWide() const {
    return m_editorLayout->direction() == QBoxLayout::LeftToRight;
}

// The index is a position in modifiers(), so 2 edits Ctrl. The new shortcut is worked out from the
// model's present one, which keeps the letter and the other modifiers.
void ShortcutSettingsView::toggleModifier(int index, bool present) {
    const ShortcutConfiguration shortcut = SettingsViewModel::withModifier(
        m_viewModel.state().shortcut, modifiers()[std::size_t(index)].member, present);
    m_viewModel.setShortcut(shortcut);
    // A refused edit puts the toggle back to the model's value.
    follow();
}

// Safe to repeat, as it sets values and emits no edit. The caps get their texts before arrange()
// runs, because arrange() measures them.
void ShortcutSettingsView::follow() {
    const SettingsViewModel::State& state = m_viewModel.state();
    const ShortcutConfiguration& shortcut = state.shortcut;
    const QString title = environmentText(this, Fr::text("Raccourci clavier"));
    m_title->setText(title);
    m_switch->setLabel(title);
    m_switch->setChecked(shortcut.isEnabled);
    m_note->setText(environmentText(
        this, Fr::text("Lance « Analyser et transférer » même lorsque Vistrel est en "
                       "arrière-plan. L’application doit rester ouverte et le profil doit être "
                       "prêt.")));
    for (std::size_t index = 0; index < m_toggles.size(); ++index) {
        const Modifier& modifier = modifiers()[index];
        ModifierToggle* toggle = m_toggles[index];
        toggle->setText(environmentText(this, modifier.word));
        const QString name = environmentText(this, modifier.name);
        toggle->setToolTip(name);
        toggle->setAccessibleName(name);
        toggle->setChecked((shortcut.modifiers & modifier.member) == modifier.member);
    }
    const QString letterName = environmentText(this, Fr::text("Lettre"));
    m_letter->setAccessibleName(letterName);
    m_letter->setToolTip(letterName);
    // A key outside A to Z is not found; findData() then gives -1 and the menu shows no letter.
    m_letter->setCurrentIndex(m_letter->findData(shortcut.key));

    const std::vector<QString> caps = SettingsViewModel::keyCaps(shortcut);
    // Keeps the caps that can be reused and drops the surplus from the end: going from 4 to 3
    // removes one. takeAt() gives up the item but leaves its widget alive, so both are deleted.
    while (m_capsRow->count() > int(caps.size())) {
        QLayoutItem* item = m_capsRow->takeAt(m_capsRow->count() - 1);
        delete item->widget();
        delete item;
    }
    while (m_capsRow->count() < int(caps.size()))
        m_capsRow->addWidget(new KeyCap);
    QStringList shown;
    // Read after the two loops, when there are as many widgets as texts; the indexing below relies
    // on that.
    const std::vector<KeyCap*> capWidgets = keyCaps();
    for (std::size_t index = 0; index < caps.size(); ++index) {
        // The letter is the last cap and no key text.
        const QString text =
            index + 1 == caps.size() ? caps[index] : environmentText(this, caps[index]);
        capWidgets[index]->setText(text);
        shown << text;
    }
    m_preview->setAccessibleName(title);
    // The caps paint their text and set no accessible name, so the preview speaks for them: Ctrl,
    // Alt and K are described as "Ctrl+Alt+K".
    m_preview->setAccessibleDescription(shown.join(QLatin1Char('+')));
    // Disabling the editor disables the toggles, the menu and the caps inside it. The switch sits
    // in the heading row outside, so it can turn the shortcut on again.
    m_editor->setEnabled(shortcut.isEnabled);

    m_rule->setText(environmentText(this, Fr::text("Utilisez au moins deux modificateurs, dont "
                                                   "Super ou Ctrl, pour éviter un déclenchement "
                                                   "involontaire.")));
    if (state.shortcutWarning) {
        m_warning->setText(environmentText(this, *state.shortcutWarning));
        m_warning->show();
    } else {
        m_warning->hide();
    }
    arrange();
}

// Compares the width the two parts ask for with the width of the view. Controls of 300 and a
// preview of 180 want 300 + 18 + 12 + 180 = 510: side by side at 510, stacked at 509. The hints
// are those of the parts, not of the editor, so the present direction does not sway the choice. A
// view with no width yet counts as wide.
void ShortcutSettingsView::arrange() {
    const int wanted =
        m_controls->sizeHint().width() + wideSpacing + 12 + m_preview->sizeHint().width();
    const bool wide = wanted <= width() || width() == 0;
    const QBoxLayout::Direction direction =
        wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // Most resizes do not cross the limit; leaving here spares them a new layout.
    if (m_editorLayout->direction() == direction)
        return;
    m_editorLayout->setDirection(direction);
    m_editorLayout->setSpacing(wide ? wideSpacing : narrowSpacing);
    // Stacked, the parts keep their sides, controls left and preview right, but need no vertical
    // centring.
    m_editorLayout->setAlignment(m_controls,
                                 wide ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignLeft);
    m_editorLayout->setAlignment(m_preview,
                                 wide ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignRight);
}

void ShortcutSettingsView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        follow();
    QWidget::changeEvent(event);
}

// The view already has its new size when this event arrives, so arrange() can read width().
void ShortcutSettingsView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

} // namespace vistrel
