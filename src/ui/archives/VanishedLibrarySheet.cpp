/*
 * Offers two ways to recreate the vanished application folder and passes the user's pick to the
 * view model. Each choice is a button with a ChoiceCard as its content: the button takes clicks
 * and focus, the card draws the look. Both go through choose(), whose flag m_chosen makes the pick
 * final, turns the buttons off and keeps cancelled() from dismissing the prompt as well. Texts,
 * colours and icon sizes are set in separate methods, so that each can be redone alone.
 */
#include "ui/archives/VanishedLibrarySheet.h"

#include "app/viewmodels/ArchivesViewModel.h"
#include "model/MessageFormat.h"
#include "ui/archives/ArchiveParts.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/SymbolIcon.h"
#include "ui/design/WidgetLook.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace vistrel {

namespace {

constexpr int vanishedSheetMargin = 24;
constexpr int vanishedSheetSpacing = 14;
constexpr qreal cornerRadius = 9;

// A choice drawn as a card: its symbol, its title above its line, a thin border, a light
// highlight under the pointer and a ring once Tab reaches it.
class ChoiceCard final : public QWidget {
public:
    // The name is a stem: importArchive gives the labels importArchiveTitle and importArchiveLine.
    // Both stay empty until the sheet's retranslate() fills them.
    ChoiceCard(Symbol symbol, const QString& name)
        : m_icon(new SymbolIcon(symbol, DesignColor::brandBlue, QSize(24, 20)))
        , m_title(makePlainLabel(name + QStringLiteral("Title"), nullptr, true))
        , m_line(makeNote(name + QStringLiteral("Line"))) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 12, 12, 12);
        row->setSpacing(12);
        // Held at the top so that the symbol stays beside the title when the line below it wraps.
        row->addWidget(m_icon, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(3);
        setAppFont(m_title, AppFont::callout().weighted(QFont::DemiBold));
        texts->addWidget(m_title);
        texts->addWidget(m_line);
        row->addLayout(texts, 1);
        recolour();
    }

    QLabel* title() const { return m_title; }
    QLabel* line() const { return m_line; }

    void recolour() { setTextColour(m_line, DesignColor::secondaryLabel); }
    // The height grows from 20 with the text size, while the width never falls below 24. Scale 1
    // gives 24 by 20, scale 1.1 gives 24 by 22 and scale 1.5 gives 30 by 30.
    void fitIcon(double scale) {
        const int side = int(std::lround(20 * scale));
        m_icon->setFrame(QSize(std::max(24, side), side));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor ink = palette().color(QPalette::WindowText);
        QPainterPath shape;
        // Half a pixel in on each side, so that the one-pixel border, centred on its path, covers
        // whole pixels instead of blurring over two. On a card 400 wide the path runs from 0.5 to
        // 399.5.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius,
                             cornerRadius);
        // The hover amount scales the tint: 0 leaves the card clear, 0.5 gives an opacity of
        // 0.025.
        painter.fillPath(shape, withOpacity(ink, 0.05 * buttonHoverAmount(this)));
        // The focus belongs to the button around the card, so the parent is asked. A card without
        // a parent gets the thin border.
        const QWidget* button = parentWidget();
        if (button != nullptr && button->hasFocus())
            painter.setPen(QPen(designColor(DesignColor::accentText, palette()), 2));
        else
            painter.setPen(QPen(withOpacity(ink, 0.12), 1));
        painter.drawPath(shape);
    }

private:
    SymbolIcon* m_icon;
    QLabel* m_title;
    QLabel* m_line;
};

// The cast is unchecked and holds only for buttons made by makeChoice(), which puts a ChoiceCard
// inside; m_import and m_empty both come from there.
ChoiceCard* cardOf(BrandButtonStyle* button) {
    return static_cast<ChoiceCard*>(button->content());
}

BrandButtonStyle* makeChoice(Symbol symbol, const QString& name) {
    auto* button = new BrandButtonStyle;
    button->setObjectName(name);
    // Focus by Tab as well as by click, which the ring drawn by the card depends on.
    button->setFocusPolicy(Qt::StrongFocus);
    button->setContent(new ChoiceCard(symbol, name));
    // The card paints the hover amount, so it must be repainted when that changes. With the card
    // as receiver, the connection ends when the card is destroyed. qOverload<> picks the update()
    // that takes no arguments.
    QObject::connect(button, &BrandButtonStyle::hoverChanged, button->content(),
                     qOverload<>(&QWidget::update));
    return button;
}

} // namespace

// The view model is kept by reference and must outlive the sheet. The prompt is the sheet's own,
// so its folder and id stay at hand for the title and for cancelled() whatever the model does with
// its copy.
VanishedLibrarySheet::VanishedLibrarySheet(ArchivesViewModel& viewModel,
                                           VanishedLibraryPrompt prompt, QWidget* parent)
    : ArchiveSheet(QStringLiteral("vanishedLibrary"), sheetWidth, parent)
    , m_viewModel(viewModel)
    , m_prompt(std::move(prompt))
    , m_title(new SymbolLabel(Symbol::questionmarkFolder, DesignColor::systemOrange,
                              QStringLiteral("title")))
    , m_explanation(makePlainLabel(QStringLiteral("explanation"), nullptr, true))
    , m_import(makeChoice(Symbol::squareAndArrowDown, QStringLiteral("importArchive")))
    , m_empty(makeChoice(Symbol::folderBadgePlus, QStringLiteral("emptyLibrary")))
    , m_cancel(makeSheetButton(QStringLiteral("cancel")))
    , m_note(makeNote(QStringLiteral("note"))) {
    QVBoxLayout* column = makeColumn(vanishedSheetMargin, vanishedSheetSpacing);
    m_title->setTextFont(sheetTitleFont());
    column->addWidget(m_title);
    column->addWidget(m_explanation);
    column->addWidget(m_import);
    column->addWidget(m_empty);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_cancel);
    bottom->addStretch();
    m_note->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bottom->addWidget(m_note, 1);
    column->addLayout(bottom);

    // The flag tells the choices apart: true goes on to an import, false to an empty library.
    connect(m_import, &QAbstractButton::clicked, this, [this] { choose(true); });
    connect(m_empty, &QAbstractButton::clicked, this, [this] { choose(false); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(&viewModel, &ViewModel::changed, this, &VanishedLibrarySheet::refresh);
    recolour();
    // Also gives the two choices their first enabled state, since it ends in refresh().
    retranslate();
}

VanishedLibrarySheet::~VanishedLibrarySheet() = default;

// Passes the id of the prompt this sheet was made for, so the model is told which one is meant.
void VanishedLibrarySheet::cancelled() {
    // A choice already made has cleared the prompt itself.
    if (!m_chosen)
        m_viewModel.dismissVanishedLibraryPrompt(m_prompt.id);
}

// Takes effect once at most, as m_chosen is never set back. A click while the files are being
// prepared is dropped without setting it, so the user can still choose afterwards.
void VanishedLibrarySheet::choose(bool openImport) {
    if (m_chosen || m_viewModel.state().isPreparingAppFiles)
        return;
    // Set before the model is called, because that call closes the sheet and cancelled() must then
    // find the choice recorded.
    m_chosen = true;
    refresh();
    // The model clears the prompt first, which closes the sheet.
    m_viewModel.recoverVanishedLibrary(openImport);
}

void VanishedLibrarySheet::refresh() {
    // The opposite of the test in choose(); the two have to stay in step. Cancel is not touched
    // and remains available during the preparation.
    const bool open = !m_chosen && !m_viewModel.state().isPreparingAppFiles;
    m_import->setEnabled(open);
    m_empty->setEnabled(open);
}

void VanishedLibrarySheet::retranslate() {
    m_title->setText(formatMessage(environmentText(this, Fr::text("Aucun profil dans %@")),
                                   archiveScreen::displayedFolder(m_prompt.folder)));
    m_explanation->setText(environmentText(
        this, Fr::text("Vistrel ne trouve plus ses profils. Rien n’a été supprimé par Vistrel. "
                       "Si votre dossier Vistrel existe encore ailleurs, choisissez-le plutôt : "
                       "il sera repris tel quel. S’il est dans la Corbeille ou dans une "
                       "sauvegarde, remettez-le en place.")));
    // The visible words sit in labels inside the button, so the button is given the same ones as
    // its accessible name and description.
    const auto word = [this](BrandButtonStyle* choice, const QString& title, const QString& line) {
        ChoiceCard* card = cardOf(choice);
        card->title()->setText(environmentText(this, title));
        card->line()->setText(environmentText(this, line));
        choice->setAccessibleName(card->title()->text());
        choice->setAccessibleDescription(card->line()->text());
    };
    word(m_import, Fr::text("Importer une archive…"),
         Fr::text("Un fichier .vistrel exporté ou sauvegardé ailleurs : le dossier est recréé "
                  "avec ses profils."));
    word(m_empty, Fr::text("Repartir d’une bibliothèque vide"),
         Fr::text("Le dossier est recréé sans profil ; vous en créez un nouveau."));
    m_cancel->setText(environmentText(this, Fr::text("Annuler")));
    m_note->setText(
        environmentText(this, Fr::text("Rien n’est créé tant que vous n’avez pas choisi.")));
    refresh();
}

void VanishedLibrarySheet::recolour() {
    setTextColour(m_explanation, DesignColor::secondaryLabel);
    setTextColour(m_note, DesignColor::secondaryLabel);
    cardOf(m_import)->recolour();
    cardOf(m_empty)->recolour();
}

// The icons have a size in pixels and would not grow with the text by themselves. A font change is
// the cue to read the text size setting again. The event goes on to the base in every case, so
// that its own handling still runs.
void VanishedLibrarySheet::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        const double scale = textSizeScale(environmentTextSize(this));
        cardOf(m_import)->fitIcon(scale);
        cardOf(m_empty)->fitIcon(scale);
    }
    ArchiveSheet::changeEvent(event);
}

} // namespace vistrel
