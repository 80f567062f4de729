/*
 * Asks the first-sync question in a modal sheet: two cards act as radio buttons above an Annuler
 * and Activer pair. A click on a card, whether from pointer, keyboard or screen reader, ends in
 * setChoice(), which stores the choice and has refresh() redraw both cards from it, so m_choice is
 * the one source of truth. Texts are set in retranslate(), which ends in fitHeight() because the
 * sheet has a fixed size and must be measured again when its wording or font changes. Change
 * events can arrive while the constructor is still running, so these two functions first check
 * that what they need exists.
 */
#include "ui/sync/CloudSyncActivationSheet.h"

#include "app/viewmodels/SyncScreenRules.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/SecondaryLabel.h"
#include "ui/design/SymbolIcon.h"
#include "ui/design/WidgetLook.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {

namespace {

constexpr int sheetWidth = 500;
constexpr int sheetPadding = 24;
// 500 - 2 * 24 = 452: the width left between the margins, and so the width at which the cards work
// out their heights.
constexpr int contentWidth = sheetWidth - 2 * sheetPadding;
constexpr const char* radioCardProperty = "vistrelRadioCard";

// A choice drawn as a card: tinted while chosen, lit under the pointer, and a radio button to
// screen readers (checked while chosen).
class OptionCard final : public BrandButtonStyle {
public:
    explicit OptionCard(QWidget* parent)
        : BrandButtonStyle(parent) {
        setCheckable(true);
        // Qt applies auto-exclusion among buttons of the same parent, so both cards must be
        // children of the sheet. A click on the card already chosen leaves it checked.
        setAutoExclusive(true);
        setFocusPolicy(Qt::StrongFocus);
        setProperty(radioCardProperty, true);
    }

    // The details wrap inside the sheet's width rather than widen it.
    bool hasHeightForWidth() const override { return true; }
    // Goes straight to the card's layout, so one must be in place before anything asks for the
    // card's size.
    int heightForWidth(int width) const override { return layout()->totalHeightForWidth(width); }
    QSize sizeHint() const override {
        // A detail that would take 900 on a single line is capped at 452 here, and the height then
        // counts its wrapped lines.
        const int width = std::min(BrandButtonStyle::sizeHint().width(), contentWidth);
        return QSize(width, heightForWidth(width));
    }
    // The zero width leaves the sheet's layout free to set the width; the height is still the one
    // needed at 452, so wrapped lines keep their room.
    QSize minimumSizeHint() const override { return QSize(0, heightForWidth(contentWidth)); }

protected:
    void paintEvent(QPaintEvent* event) override {
        {
            // The painter must end with this block: a widget takes one active painter at a time,
            // and the base class paints next. It also puts the tint, the hover light and the focus
            // ring beneath whatever the base draws.
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath shape;
            shape.addRoundedRect(QRectF(rect()), 8, 8);
            if (isChecked()) {
                QColor tint = designColor(DesignColor::brandBlue, palette());
                tint.setAlphaF(0.08);
                painter.fillPath(shape, tint);
            }
            const double hover = hoverAmount();
            if (hover > 0) {
                QColor light = designColor(DesignColor::primaryLabel, palette());
                // The light grows with hoverAmount(): at 0.5 the alpha is 0.025, at 1 it is 0.05.
                light.setAlphaF(0.05 * hover);
                painter.fillPath(shape, light);
            }
            if (hasFocus()) {
                painter.setPen(QPen(designColor(DesignColor::brandBlue, palette()), 2));
                painter.drawPath(shape);
            }
        }
        BrandButtonStyle::paintEvent(event);
    }
};

// Gives a card the radio button role and reads its checked state from the button at each query, so
// there is no second copy to keep in step. The casts to QAbstractButton rely on the factory below
// making this interface for cards alone.
class OptionCardAccessible final : public QAccessibleWidget {
public:
    explicit OptionCardAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const auto* card = static_cast<const QAbstractButton*>(widget());
        state.checkable = true;
        state.checked = card->isChecked();
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        // click() emits clicked, the signal that leads to setChoice(). Merely checking the card
        // would change its look and leave m_choice at the old answer.
        if (action == pressAction())
            static_cast<QAbstractButton*>(widget())->click();
    }
};

// Qt offers an object to the installed factories by class name, going up through its base classes.
// Returning nullptr declines it, so other buttons of the same base class keep the interface they
// would have had.
QAccessibleInterface* optionCardAccessible(const QString& key, QObject* object) {
    // The card has no meta-object of its own: it is known by the property it sets.
    if (key != QLatin1String("vistrel::BrandButtonStyle") || !object ||
        !object->property(radioCardProperty).toBool())
        return nullptr;
    if (auto* widget = qobject_cast<QWidget*>(object))
        return new OptionCardAccessible(widget);
    return nullptr;
}

} // namespace

CloudSyncActivationSheet::CloudSyncActivationSheet(const CloudSyncActivationRequest& request,
                                                   bool backupPromised, QWidget* parent)
    : QDialog(parent)
    , m_request(request)
    , m_title(makePlainLabel(QStringLiteral("title"), this, true))
    , m_summary(new SecondaryLabel(this))
    , m_cancel(new QPushButton(this))
    , m_activate(new QPushButton(this)) {
    // A function-local static runs its initialiser once per process, at the first sheet. It stands
    // ahead of the cards' creation so that their first accessibility query already finds the
    // factory.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(optionCardAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("cloudSyncActivationSheet"));
    // A dialog is a window and would not inherit from its parent by default; with this attribute
    // the parent's font, palette and locale reach it, and changeEvent() sees them change. Setting
    // it can itself send such events, before any card exists.
    setAttribute(Qt::WA_WindowPropagation);
    setWindowModality(Qt::WindowModal);
    setAppFont(m_title, AppFont::title2().weighted(QFont::Bold));
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(sheetPadding, sheetPadding, sheetPadding, sheetPadding);
    column->setSpacing(16);
    column->addWidget(m_title);
    column->addWidget(m_summary);
    auto* options = new QVBoxLayout;
    options->setSpacing(8);
    m_combine = makeOption(CloudSyncFirstChoice::combine);
    m_useCloud = makeOption(CloudSyncFirstChoice::useCloud);
    options->addWidget(m_combine.button);
    options->addWidget(m_useCloud.button);
    column->addLayout(options);
    // A version is written before a first sync only with an archive password: versions are
    // never written in clear, so without one nothing is promised.
    if (backupPromised) {
        // Without a promise both backup pointers stay null, which backupLine() passes on and
        // retranslate() tests for.
        m_backupLine = new QWidget(this);
        m_backupLine->setObjectName(QStringLiteral("backupLine"));
        auto* line = flushRow(m_backupLine, 6);
        line->addWidget(new SymbolIcon(Symbol::archivebox, DesignColor::secondaryLabel,
                                       QSize(14, 14), m_backupLine),
                        0, Qt::AlignTop);
        m_backupText = new SecondaryLabel(m_backupLine);
        m_backupText->setTextFormat(Qt::PlainText);
        m_backupText->setWordWrap(true);
        setAppFont(m_backupText, AppFont::caption());
        line->addWidget(m_backupText, 1);
        column->addWidget(m_backupLine);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_activate->setObjectName(QStringLiteral("activate"));
    setNativeButtonVariant(m_activate, NativeButtonVariant::prominent);
    // An auto-default button becomes the default one while it has focus. Switching that off here
    // keeps Return on Activer even when the focus is on Annuler.
    m_cancel->setAutoDefault(false);
    m_activate->setDefault(true);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_activate);
    column->addLayout(buttons);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_activate, &QPushButton::clicked, this, &QDialog::accept);
    // Tab order follows creation by default, and the two buttons were created in the initialiser
    // list, before the cards. The chain puts it back in reading order: the two cards, Annuler,
    // Activer.
    setTabOrder(m_combine.button, m_useCloud.button);
    setTabOrder(m_useCloud.button, m_cancel);
    setTabOrder(m_cancel, m_activate);
    retranslate();
    refresh();
    // Otherwise the first card in the tab order would take the focus when the sheet opens.
    m_activate->setFocus();
}

void CloudSyncActivationSheet::fitHeight() {
    // 500 wide whatever the texts; as tall as they need at that width, in any language and
    // text size.
    QLayout* column = layout();
    // A font change during construction gets here before the column is made; retranslate()
    // measures again at the constructor's end.
    if (!column)
        return;
    // The labels just worded anew have asked their layouts to follow; until those requests
    // are handled, the cards would measure the old texts.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Drops the cached sizes, which may still describe the old wording or font.
    column->invalidate();
    // The 500 passed here includes the margins, so the content is measured at 452.
    const int height = column->hasHeightForWidth() ? column->totalHeightForWidth(sheetWidth)
                                                   : column->totalSizeHint().height();
    // Fixing both dimensions also means the sheet cannot grow by itself later: a change that
    // affects its height has to come back through here.
    setFixedSize(sheetWidth, height);
}

CloudSyncActivationSheet::Option CloudSyncActivationSheet::makeOption(CloudSyncFirstChoice choice) {
    Option option;
    auto* card = new OptionCard(this);
    option.button = card;
    card->setObjectName(choice == CloudSyncFirstChoice::combine ? QStringLiteral("combine")
                                                                : QStringLiteral("useCloud"));
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    option.radio = new SymbolIcon(Symbol::circle, DesignColor::secondaryLabel, QSize(16, 16));
    row->addWidget(option.radio, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    option.title = makePlainLabel(QStringLiteral("optionTitle"), content, true);
    setAppFont(option.title, AppFont::body().weighted(QFont::Medium));
    option.detail = new SecondaryLabel(content);
    option.detail->setObjectName(QStringLiteral("optionDetail"));
    option.detail->setTextFormat(Qt::PlainText);
    option.detail->setWordWrap(true);
    setAppFont(option.detail, AppFont::caption());
    texts->addWidget(option.title);
    texts->addWidget(option.detail);
    row->addLayout(texts, 1);
    card->setContent(content);
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The choice is captured by value, so each card reports its own answer.
    connect(card, &QAbstractButton::clicked, this, [this, choice] { setChoice(choice); });
    return option;
}

BrandButtonStyle* CloudSyncActivationSheet::option(CloudSyncFirstChoice choice) const {
    return choice == CloudSyncFirstChoice::combine ? m_combine.button : m_useCloud.button;
}

void CloudSyncActivationSheet::setChoice(CloudSyncFirstChoice choice) {
    m_choice = choice;
    refresh();
}

void CloudSyncActivationSheet::refresh() {
    // The pairs hold pointers so that the loop works on the members themselves.
    for (const auto& [choice, option] : {std::pair{CloudSyncFirstChoice::combine, &m_combine},
                                         std::pair{CloudSyncFirstChoice::useCloud, &m_useCloud}}) {
        const bool chosen = choice == m_choice;
        // Qt refuses to uncheck the checked button of an exclusive set. Going from combine to
        // useCloud, the first pass's setChecked(false) is ignored, and the second pass checks
        // useCloud, which unchecks combine. setChecked() does not emit clicked, so this never
        // loops back into setChoice().
        option->button->setChecked(chosen);
        option->radio->setSymbol(chosen ? Symbol::largecircleFillCircle : Symbol::circle,
                                 chosen ? DesignColor::brandBlue : DesignColor::secondaryLabel);
        option->button->update();
    }
}

void CloudSyncActivationSheet::retranslate() {
    // A locale change during construction comes before the cards exist; the constructor calls this
    // again once they do.
    if (!m_combine.button)
        return;
    setWindowTitle(environmentText(this, Fr::text("Activer la synchronisation WebDAV")));
    m_title->setText(windowTitle());
    m_summary->setText(
        syncScreen::activationSummaryText(m_request.cloudProfiles, m_request.localProfiles,
                                          environmentLanguage(this), environmentTables(this)));
    m_combine.title->setText(environmentText(this, Fr::text("Réunir les profils (recommandé)")));
    m_combine.detail->setText(environmentText(
        this, Fr::text("Un profil identique n’est gardé qu’une fois ; les autres sont conservés "
                       "côte à côte.")));
    m_useCloud.title->setText(
        environmentText(this, Fr::text("Utiliser les profils du serveur WebDAV")));
    m_useCloud.detail->setText(environmentText(
        this, Fr::text("Les profils de cet ordinateur absents du serveur WebDAV sont retirés de "
                       "cet ordinateur.")));
    // The cards' words sit in child labels, so the button is given them as its name and
    // description. This has to follow the setText() calls above, or a screen reader would hear the
    // previous language.
    for (const Option* option : {&m_combine, &m_useCloud}) {
        option->button->setAccessibleName(option->title->text());
        option->button->setAccessibleDescription(option->detail->text());
    }
    if (m_backupText)
        m_backupText->setText(environmentText(
            this, Fr::text("Une sauvegarde de cet ordinateur est enregistrée avant toute "
                           "modification.")));
    m_cancel->setText(environmentText(this, Fr::text("Annuler")));
    m_activate->setText(environmentText(this, Fr::text("Activer")));
    fitHeight();
}

// A new language needs new texts, and retranslate() measures at its end; a new font keeps the
// texts and needs the measuring alone.
void CloudSyncActivationSheet::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    else if (event->type() == QEvent::FontChange)
        fitHeight();
    QDialog::changeEvent(event);
}

} // namespace vistrel
