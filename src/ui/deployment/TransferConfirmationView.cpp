/*
 * Builds the sheet that asks for a last answer before a transfer and keeps it in step with the
 * plan. The constructor lays the widgets out once and leaves the label texts to retranslate(),
 * which ends in refresh(); refresh() also runs at each change signal of the view model and copies
 * its state into the widgets. A language change goes back through retranslate(), a font change
 * through scaleSymbols(). Both answers are handed to the view model, which is held by reference
 * and must outlive the sheet.
 */
#include "ui/deployment/TransferConfirmationView.h"

#include "app/viewmodels/TransferConfirmationViewModel.h"
#include "ui/design/Card.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DigitLabel.h"
#include "ui/design/SymbolIcon.h"
#include "ui/design/ValueFormatters.h"
#include "ui/design/WidgetLook.h"
#include "ui/design/WrappedPlainText.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace vistrel {

namespace {

constexpr int padding = 26;
constexpr int sectionSpacing = 20;
constexpr int headerSpacing = 15;
constexpr double headerSymbolPoints = 34;

// Object names by row: the label takes the name as it is, the value adds a suffix, as in
// "additions" and "additionsValue". refresh() and retranslate() address the same rows by number,
// so a change of order here has to be made there too.
const char* const figureNames[4] = {"additions", "modifications", "deletions", "volume"};

} // namespace

// Members are initialised in the order the class declares them, so m_rulesSection must stay
// declared before m_rulesSymbol, m_rulesTitle and m_rules, which take it as their parent.
TransferConfirmationView::TransferConfirmationView(TransferConfirmationViewModel& viewModel,
                                                   QWidget* parent)
    : DeploymentSheet(QStringLiteral("transferConfirmation"), sheetWidth, parent)
    , m_viewModel(viewModel)
    , m_symbol(
          new SymbolIcon(Symbol::arrowUpCircleFill, DesignColor::systemBlue, QSize(34, 34), this))
    , m_title(makePlainLabel(QStringLiteral("title"), this, true))
    , m_subtitle(makePlainLabel(QStringLiteral("subtitle"), this, true))
    , m_rulesSection(new QWidget(this))
    , m_rulesSymbol(new SymbolIcon(Symbol::lockOpenFill, DesignColor::systemOrange, QSize(16, 16),
                                   m_rulesSection))
    , m_rulesTitle(makePlainLabel(QStringLiteral("switchedOffTitle"), m_rulesSection))
    , m_rules(new WrappedPlainText(m_rulesSection))
    , m_deletionNotice(makePlainLabel(QStringLiteral("deletionNotice"), this, true))
    , m_cancel(makeButton(QStringLiteral("cancel"), SheetButton::cancel, Fr::text("Annuler")))
    , m_start(makeButton(QStringLiteral("start"), SheetButton::confirm,
                         Fr::text("Lancer le transfert"))) {
    QVBoxLayout* column = makeColumn(padding, sectionSpacing);

    auto* header = new QHBoxLayout;
    header->setSpacing(headerSpacing);
    header->addWidget(m_symbol, 0, Qt::AlignTop);
    auto* headings = new QVBoxLayout;
    headings->setSpacing(5);
    setAppFont(m_title, titleFont());
    headings->addWidget(m_title);
    headings->addWidget(m_subtitle);
    header->addLayout(headings, 1);
    column->addLayout(header);

    auto* figures = new QWidget;
    auto* grid = new QGridLayout(figures);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(10);
    for (int row = 0; row < 4; ++row) {
        m_figureLabels[row] = makePlainLabel(QString::fromLatin1(figureNames[row]), figures);
        m_figures[row] = new DigitLabel(figures);
        m_figures[row]->setObjectName(QString::fromLatin1(figureNames[row]) +
                                      QStringLiteral("Value"));
        setAppFont(m_figures[row], AppFont::body().weighted(QFont::DemiBold));
        grid->addWidget(m_figureLabels[row], row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(m_figures[row], row, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Column 2 holds nothing and takes all the spare width, which keeps the labels and their
    // values together at the left.
    grid->setColumnStretch(2, 1);
    column->addWidget(new Card(figures, this));

    auto* rules = new QVBoxLayout(m_rulesSection);
    rules->setContentsMargins(0, 0, 0, 0);
    rules->setSpacing(7);
    auto* rulesHeading = new QHBoxLayout;
    rulesHeading->setSpacing(6);
    rulesHeading->addWidget(m_rulesSymbol);
    setAppFont(m_rulesTitle, AppFont::headline());
    rulesHeading->addWidget(m_rulesTitle);
    rulesHeading->addStretch();
    rules->addLayout(rulesHeading);
    m_rules->setObjectName(QStringLiteral("switchedOffRules"));
    // Shown as stored, never read as markup; a long list scrolls inside its room.
    m_rules->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_rules->setMaximumHeight(switchedOffRulesMaximumHeight);
    // A rule with no space in it, such as a long path, breaks inside the word instead of running
    // past the edge.
    m_rules->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    rules->addWidget(m_rules);
    column->addWidget(m_rulesSection);

    setAppFont(m_deletionNotice, AppFont::callout());
    column->addWidget(m_deletionNotice);

    column->addLayout(makeButtonRow({m_cancel, m_start}, SheetButtonsAlignment::apart));

    connect(m_start, &QPushButton::clicked, this, [this] {
        // Starting the transfer can lead to the sheet being deleted before the call returns. The
        // guarded pointer turns null in that case, and the test below then stops before touching a
        // member.
        QPointer<TransferConfirmationView> self(this);
        m_viewModel.startTransfer();
        // Whoever presents the sheet closes it as the flag drops; alone, it closes itself.
        if (self && isVisible())
            accept();
    });
    connect(&viewModel, &ViewModel::changed, this, &TransferConfirmationView::refresh);

    // Each text follows the look from now on.
    const DesignColor secondary = DesignColor::secondaryLabel;
    // The casts give the list one element type, which the loop needs since the widgets are of
    // different classes.
    for (QWidget* widget : {static_cast<QWidget*>(m_subtitle), static_cast<QWidget*>(m_rules),
                            static_cast<QWidget*>(m_deletionNotice)})
        setTextColour(widget, secondary);
    for (QLabel* label : m_figureLabels)
        setTextColour(label, secondary);
    setTextColour(m_rulesTitle, DesignColor::warningText);
    // Gives the labels and figures their first content. It has to come after the whole layout,
    // because it runs refresh(), which writes to the widgets of every section and fits the height.
    retranslate();
    scaleSymbols();
}

void TransferConfirmationView::cancelled() {
    m_viewModel.cancel();
}

// Rewrites everything that depends on the state, whatever changed, so it can be called at any time
// once the widgets exist.
void TransferConfirmationView::refresh() {
    const TransferConfirmationViewModel::State& state = m_viewModel.state();
    m_figures[0]->setText(QString::number(state.additions));
    m_figures[1]->setText(QString::number(state.modifications));
    m_figures[2]->setText(QString::number(state.deletions));
    m_figures[3]->setText(formatByteCount(state.volume, this));
    // One deletion is enough to turn the header from the blue arrow to the orange triangle and to
    // show the notice; with 0 deletions both go back.
    const bool deletes = state.deletions > 0;
    m_symbol->setSymbol(deletes ? Symbol::exclamationmarkTriangleFill : Symbol::arrowUpCircleFill,
                        deletes ? DesignColor::systemOrange : DesignColor::systemBlue);
    // Hiding the section takes its heading, symbol and list away together, so no empty title is
    // left when no protection is off.
    m_rulesSection->setVisible(!state.switchedOffRules.isEmpty());
    m_rules->setText(state.switchedOffRules.join(QStringLiteral(", ")));
    m_deletionNotice->setVisible(deletes);
    // The wording depends on the destination: a local target promises that deleted files are kept
    // aside, any other says that deletions are final. Both say that deletions wait for the copies
    // to succeed.
    m_deletionNotice->setText(environmentText(
        this, state.isLocalTarget
                  ? Fr::text("Les fichiers supprimés vont dans la Corbeille ou dans « Versions "
                             "remplacées », jamais effacés. Les suppressions ne commencent "
                             "qu’après la réussite des copies. Conservez votre propre sauvegarde.")
                  : Fr::text("Les suppressions sont définitives et ne commencent qu’après la "
                             "réussite des envois. Conservez votre propre sauvegarde.")));
    // Comes last, since the sections shown or hidden and the texts replaced above change the
    // height the sheet needs.
    fitHeight();
}

void TransferConfirmationView::retranslate() {
    m_title->setText(environmentText(this, Fr::text("Confirmer le déploiement")));
    m_subtitle->setText(environmentText(
        this, Fr::text("Seules les opérations sélectionnées dans ce plan seront exécutées.")));
    m_figureLabels[0]->setText(environmentText(this, Fr::text("Ajouts")));
    m_figureLabels[1]->setText(environmentText(this, Fr::text("Modifications")));
    m_figureLabels[2]->setText(environmentText(this, Fr::text("Suppressions")));
    m_figureLabels[3]->setText(environmentText(this, Fr::text("Volume")));
    m_rulesTitle->setText(environmentText(this, Fr::text("Protections désactivées")));
    // The deletion notice is translated in refresh(), so without this call it would stay in the
    // former language until the next change of state.
    refresh();
}

void TransferConfirmationView::scaleSymbols() {
    const double scale = textSizeScale(environmentTextSize(this));
    // Rounds to whole pixels: at a scale of 1.25, 34 gives 42.5 and so a side of 43, while the
    // small symbol goes from 13 to 16.25 and so 16. These sizes replace the ones given in the
    // constructor.
    const int side = int(std::lround(headerSymbolPoints * scale));
    m_symbol->setFrame(QSize(side, side));
    const int small = int(std::lround(13 * scale));
    m_rulesSymbol->setFrame(QSize(small, small));
}

// The base class gets each event as well, after the sheet has handled it.
void TransferConfirmationView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    else if (event->type() == QEvent::FontChange)
        scaleSymbols();
    DeploymentSheet::changeEvent(event);
}

} // namespace vistrel
