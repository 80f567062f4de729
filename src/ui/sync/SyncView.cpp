/*
 * Builds the sync page once in the constructor, then keeps it in step with the view model: its
 * `changed` signal runs refresh(), which redraws the switch, the status row and the local folders
 * line from the state and ends in presentSheet(). Clicks go the other way, as calls on the view
 * model or on the account section's form. A locale change goes through retranslate(), which sets
 * the fixed texts and then calls refresh(), while resize, font and show events lead to
 * arrangeCards(). The activation sheet is answered in a coroutine holding guarded pointers, since
 * the page or the model may go while it is open.
 */
#include "ui/sync/SyncView.h"

#include "app/viewmodels/SyncScreenRules.h"
#include "app/viewmodels/SyncViewModel.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "core/TaskHandle.h"
#include "ui/design/BusyIndicator.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/Divider.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/NamedControls.h"
#include "ui/design/SecondaryLabel.h"
#include "ui/design/Switch.h"
#include "ui/design/SymbolIcon.h"
#include "ui/design/WidgetLook.h"
#include "ui/dialogs/WindowModalDialog.h"
#include "ui/sync/CloudSyncActivationSheet.h"
#include "ui/sync/CloudTag.h"
#include "ui/sync/SyncAccountSection.h"
#include "ui/sync/SyncDates.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// Also used by arrangeCards(), which takes it off both sides of the page's width when the card
// area has no width of its own.
constexpr int pageMargin = 24;

// The texts are the French source strings, which double as the keys retranslate() looks up, so
// they are kept raw and never shown straight from here.
struct CardContent {
    const char* title;
    Symbol symbol;
    DesignColor colour;
    // A null entry still takes its place in the list, so that positions here match those in
    // m_cardLines.
    std::vector<const char*> lines; // empty: the line of local folders, worded by the profiles
};

// Built at the first call and shared from then on. makeCard() and retranslate() both index into
// it, so the order here is the order of the cards on the page.
const std::array<CardContent, 3>& cardContents() {
    static const std::array<CardContent, 3> cards{{
        {"Synchronisé",
         Symbol::arrowTriangle2Circlepath,
         DesignColor::systemGreen,
         {"Profils : connexion sans mot de passe, dossier distant, protections, exclusions, "
          "déploiement, confirmations",
          "Modèles de règles, langue, apparence, taille du texte, notifications, Déploiement "
          "manuel"}},
        {"Propre à chaque ordinateur",
         Symbol::laptopcomputer,
         DesignColor::brandBlue,
         {nullptr, "Profil par défaut, connexion automatique, arrière-plan",
          "Sauvegardes, copies, historique"}},
        {"Jamais synchronisé",
         Symbol::lockShield,
         DesignColor::systemRed,
         {"Mots de passe (trousseau du bureau de cet ordinateur)",
          "Identité des serveurs, vérifiée sur chaque ordinateur", "Exceptions de Cette session"}},
    }};
    return cards;
}

// Marked here so the keys of the cards reach the tables.
[[maybe_unused]] void markCardKeys() {
    // These literals must match those of cardContents() character for character, or a card would
    // look up a key that was not marked. The null line has no entry, as its key comes from
    // localFoldersLineKey().
    Fr::text("Synchronisé");
    Fr::text("Profils : connexion sans mot de passe, dossier distant, protections, exclusions, "
             "déploiement, confirmations");
    Fr::text("Modèles de règles, langue, apparence, taille du texte, notifications, Déploiement "
             "manuel");
    Fr::text("Propre à chaque ordinateur");
    Fr::text("Profil par défaut, connexion automatique, arrière-plan");
    Fr::text("Sauvegardes, copies, historique");
    Fr::text("Jamais synchronisé");
    Fr::text("Mots de passe (trousseau du bureau de cet ordinateur)");
    Fr::text("Identité des serveurs, vérifiée sur chaque ordinateur");
    Fr::text("Exceptions de Cette session");
}

// Word wrap goes with the expanding width: the label takes the width its layout offers and breaks
// its lines within it. The plain text format shows characters such as < as they are.
QLabel* secondaryText(const QString& name, const AppFont& font, QWidget* parent) {
    auto* label = new SecondaryLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAppFont(label, font);
    return label;
}

} // namespace

// The view model must exist before the body runs, as the account section is built on a reference
// to it. The closing calls have their order too: arrangeCards() and retranslate() need the cards,
// and retranslate() ends in refresh(), which fills the page from the current state without waiting
// for a first signal.
SyncView::SyncView(const ViewModelFactory& viewModels, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModels.sync(this)) {
    setObjectName(QStringLiteral("syncView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(pageMargin, pageMargin, pageMargin, pageMargin);
    column->setSpacing(14);
    column->addWidget(makeHeader());
    m_description = secondaryText(QStringLiteral("description"), AppFont::callout(), this);
    column->addWidget(m_description);
    column->addWidget(makeDivider(Qt::Horizontal));
    m_account = new SyncAccountSection(*m_viewModel, this);
    column->addWidget(m_account);
    m_statusDivider = makeDivider(Qt::Horizontal);
    column->addWidget(m_statusDivider);
    column->addWidget(makeStatusRow());
    column->addWidget(makeDivider(Qt::Horizontal));

    auto* encryption = new QHBoxLayout;
    encryption->setSpacing(10);
    encryption->addWidget(
        new SymbolIcon(Symbol::lock, DesignColor::secondaryLabel, QSize(14, 14), this), 0,
        Qt::AlignTop);
    m_encryption = secondaryText(QStringLiteral("encryption"), AppFont::caption(), this);
    encryption->addWidget(m_encryption, 1);
    column->addLayout(encryption);

    m_cardArea = new QWidget(this);
    m_cardArea->setObjectName(QStringLiteral("cards"));
    m_cardGrid = new QGridLayout(m_cardArea);
    m_cardGrid->setContentsMargins(0, 0, 0, 0);
    m_cardGrid->setSpacing(10);
    // Cards are only made here. They enter the grid in arrangeCards(), which knows whether they go
    // in a row or in a column.
    for (int i = 0; i < 3; ++i)
        m_cards.append(makeCard(i));
    column->addWidget(m_cardArea);
    column->addStretch(1);

    // Reading order: the switch, the account, the status's button.
    setTabOrder(m_switch, m_account);
    // Listens to clicked and not toggled: setChecked() does not emit clicked, so refresh() can set
    // the switch from the state without the change coming back here as a request.
    connect(m_switch, &QAbstractButton::clicked, this, [this](bool on) {
        m_viewModel->setSyncEnabled(on);
        // The switch shows the stored state, never the gesture alone.
        m_switch->setChecked(m_viewModel->state().syncEnabled);
    });
    connect(m_syncNow, &QPushButton::clicked, this, [this] { m_viewModel->syncNow(); });
    // The failure is passed on only while the activity is a failed one. In another state
    // fieldToFix() gets nullopt, so a value left in `failure` does not choose the field.
    connect(m_changeAccount, &QPushButton::clicked, this, [this] {
        const CloudSyncActivity& activity = m_viewModel->state().activity;
        m_account->openForm(
            syncScreen::fieldToFix(activity.kind == CloudSyncActivity::Kind::failed
                                       ? std::optional<CloudSyncFailure>(activity.failure)
                                       : std::nullopt));
    });
    connect(m_viewModel, &ViewModel::changed, this, &SyncView::refresh);
    arrangeCards();
    retranslate();
}

SyncView::~SyncView() = default;

QWidget* SyncView::makeHeader() {
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("header"));
    auto* row = flushRow(header, 8);
    row->addWidget(
        new SymbolIcon(Symbol::icloud, DesignColor::primaryLabel, QSize(18, 18), header));
    m_title = makePlainLabel(QStringLiteral("title"), header, true);
    m_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAppFont(m_title, AppFont::fixed(15, QFont::DemiBold));
    // The stretch gives the title the spare width, which keeps the switch at the far end of the
    // row.
    row->addWidget(m_title, 1);
    row->addSpacing(12);
    m_switch = makeSwitch(QStringLiteral("syncSwitch"), this);
    row->addWidget(m_switch);
    return header;
}

// The symbol and the busy indicator share the start of the row, and the two buttons share its end.
// refresh() shows one of the first pair and at most one of the second, so the text stays between
// them.
QWidget* SyncView::makeStatusRow() {
    m_statusRow = new QWidget(this);
    m_statusRow->setObjectName(QStringLiteral("statusRow"));
    auto* row = flushRow(m_statusRow, 10);
    m_statusSymbol = new SymbolIcon(Symbol::checkmarkCircleFill, DesignColor::systemGreen,
                                    QSize(18, 18), m_statusRow);
    m_statusBusy = new BusyIndicator(BusyIndicatorSize::small, m_statusRow);
    m_statusBusy->setLabel(Fr::text("Synchronisation…"));
    m_statusText = makePlainLabel(QStringLiteral("statusText"), m_statusRow, true);
    m_statusText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAppFont(m_statusText, AppFont::callout());
    m_syncNow = new QPushButton(m_statusRow);
    m_syncNow->setObjectName(QStringLiteral("syncNow"));
    // Inside a QDialog a push button is auto-default from the start, and Enter typed in a field
    // could then press it.
    m_syncNow->setAutoDefault(false);
    m_changeAccount = new QPushButton(m_statusRow);
    m_changeAccount->setObjectName(QStringLiteral("statusChangeAccount"));
    m_changeAccount->setAutoDefault(false);
    row->addWidget(m_statusSymbol);
    row->addWidget(m_statusBusy);
    row->addWidget(m_statusText, 1);
    row->addSpacing(12);
    row->addWidget(m_syncNow);
    row->addWidget(m_changeAccount);
    return m_statusRow;
}

// Leaves the title and lines empty for retranslate() to fill. Each call appends one entry to
// m_cardTitles and m_cardLines, so the calls must come in index order for the entries to match
// cardContents().
QWidget* SyncView::makeCard(int index) {
    const CardContent& content = cardContents()[std::size_t(index)];
    auto* card = new TintedPanel(DesignColor::quaternaryLabel, 0.35, m_cardArea);
    card->setObjectName(QStringLiteral("card%1").arg(index + 1));
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(5);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    titleRow->addWidget(new SymbolIcon(content.symbol, content.colour, QSize(14, 14), card), 0,
                        Qt::AlignTop);
    QLabel* title = makePlainLabel(QStringLiteral("cardTitle"), card, true);
    title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAppFont(title, AppFont::subheadline().weighted(QFont::DemiBold));
    titleRow->addWidget(title, 1);
    column->addLayout(titleRow);
    m_cardTitles.append(title);
    QList<QLabel*> lines;
    for (const char* line : content.lines) {
        QLabel* label = secondaryText(QStringLiteral("cardLine"), AppFont::caption(), card);
        // The second card's first entry is null, so its label becomes m_localFolders and gets its
        // text in refresh(), because the wording depends on whether there is a local profile. It
        // still joins `lines` below to keep the positions aligned.
        if (!line)
            m_localFolders = label;
        column->addWidget(label);
        lines.append(label);
    }
    // Side by side, a card can be taller than its text needs. The stretch takes up the rest, so
    // the lines stay at the top.
    column->addStretch(1);
    m_cardLines.append(lines);
    return card;
}

void SyncView::arrangeCards() {
    // Without a width for the card area, the page's own stands in: a page 700 wide gives 700 - 2 *
    // 24 = 652.
    const bool wide = syncScreen::wideCards(m_cardArea->width() > 0 ? m_cardArea->width()
                                                                    : width() - 2 * pageMargin,
                                            environmentTextSize(this));
    // m_wide starts as false, so a narrow first result looks unchanged. The count tells it apart:
    // the grid then holds 0 of 3 cards and the work goes on. Later calls stop here unless the
    // arrangement flips.
    if (wide == m_wide && m_cardGrid->count() == m_cards.size())
        return;
    m_wide = wide;
    // removeWidget() only takes a card out of the layout. The card stays a child of the card area
    // and is placed again below.
    for (QWidget* card : m_cards)
        m_cardGrid->removeWidget(card);
    for (int i = 0; i < m_cards.size(); ++i) {
        if (wide)
            m_cardGrid->addWidget(m_cards[i], 0, i);
        else
            m_cardGrid->addWidget(m_cards[i], i, 0);
    }
    // Stretch factors stay with the grid after its cards have moved, so all three are set again.
    // Wide gives 1, 1, 1 for equal columns; narrow gives 1, 0, 0, so the single column takes the
    // whole width.
    for (int i = 0; i < 3; ++i) {
        m_cardGrid->setColumnStretch(i, wide ? 1 : (i == 0 ? 1 : 0));
        m_cardGrid->setRowStretch(i, 0);
    }
}

void SyncView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrangeCards();
}

void SyncView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // presentSheet() holds a request back while the page is hidden, so showing the page has to ask
    // again.
    arrangeCards();
    presentSheet();
}

// Works from the state alone and carries nothing over from the run before, so it can be called as
// often as needed, by the signal or by retranslate().
void SyncView::refresh() {
    const SyncViewModel::State& state = m_viewModel->state();
    const AppLanguage language = environmentLanguage(this);
    m_switch->setChecked(state.syncEnabled);
    m_switch->setEnabled(state.switchEnabled);
    m_statusDivider->setVisible(state.statusShown);
    m_statusRow->setVisible(state.statusShown);
    using Kind = CloudSyncActivity::Kind;
    const Kind kind = state.activity.kind;
    m_statusSymbol->setVisible(kind != Kind::syncing);
    m_statusBusy->setVisible(kind == Kind::syncing);
    bool showsSyncNow = false;
    bool showsChangeAccount = false;
    if (kind == Kind::idle) {
        m_statusSymbol->setSymbol(Symbol::checkmarkCircleFill, DesignColor::systemGreen);
        // Stays empty until there is a success to date. The current time comes from the view
        // model, so "today" and "yesterday" follow its clock.
        std::optional<QString> date;
        if (state.lastSuccessAt)
            date = syncScreen::lastSuccessText(*state.lastSuccessAt, m_viewModel->now(), language);
        m_statusText->setText(
            syncScreen::statusText(state.profileCount, date, language, environmentTables(this)));
        showsSyncNow = true;
    } else if (kind == Kind::syncing) {
        m_statusText->setText(environmentText(this, Fr::text("Synchronisation…")));
    } else {
        const CloudSyncFailure failure = state.activity.failure;
        // A passing failure keeps a cloud with an exclamation mark and a lasting one gets a struck
        // cloud. The colour is the same, so the shape and the text carry the difference.
        m_statusSymbol->setSymbol(syncScreen::failureIsPassing(failure)
                                      ? Symbol::exclamationmarkIcloud
                                      : Symbol::icloudSlash,
                                  DesignColor::systemOrange);
        m_statusText->setText(environmentText(this, syncScreen::failureMessageKey(failure)));
        // A failure offers one remedy: if failureButton() answers changeAccount, only the account
        // button shows; with another answer, only the button to sync now.
        const bool changeAccount =
            syncScreen::failureButton(failure) == syncScreen::FailureButton::changeAccount;
        showsChangeAccount = changeAccount;
        showsSyncNow = !changeAccount;
    }
    // Set after the branches, so that it takes the text of whichever one ran.
    m_statusText->setAccessibleName(m_statusText->text());
    m_syncNow->setVisible(showsSyncNow);
    m_syncNow->setEnabled(state.syncNowEnabled);
    m_changeAccount->setVisible(showsChangeAccount);
    m_changeAccount->setEnabled(state.canChangeAccount);
    if (m_localFolders)
        m_localFolders->setText(
            environmentText(this, syncScreen::localFoldersLineKey(state.hasLocalProfile)));
    presentSheet();
}

void SyncView::retranslate() {
    const QString title = environmentText(this, Fr::text("Synchronisation WebDAV"));
    m_title->setText(title);
    m_switch->setLabel(title);
    m_switch->setAccessibleName(title);
    m_description->setText(environmentText(
        this, Fr::text("Vos profils et réglages sur tous vos ordinateurs reliés au même serveur "
                       "WebDAV. Ils restent aussi enregistrés sur cet ordinateur : Vistrel "
                       "fonctionne sans réseau et envoie les changements à son retour.")));
    m_encryption->setText(environmentText(
        this, Fr::text("Chiffré de bout en bout : ni le serveur WebDAV ni le développeur de "
                       "Vistrel ne peuvent lire vos serveurs, utilisateurs et chemins.")));
    m_syncNow->setText(environmentText(this, Fr::text("Synchroniser maintenant")));
    m_changeAccount->setText(environmentText(this, Fr::text("Modifier le compte…")));
    for (int i = 0; i < 3; ++i) {
        const CardContent& content = cardContents()[std::size_t(i)];
        m_cardTitles[i]->setText(environmentText(this, QString::fromUtf8(content.title)));
        for (int line = 0; line < m_cardLines[i].size(); ++line) {
            // The null key is the local folders line, which refresh() words.
            if (const char* key = content.lines[std::size_t(line)])
                m_cardLines[i][line]->setText(environmentText(this, QString::fromUtf8(key)));
        }
    }
    // The status text, its date and the local folders line depend on the language too, and are
    // worded there.
    refresh();
}

void SyncView::changeEvent(QEvent* event) {
    // A font change alters no text, but wideCards() also weighs the text size, so the same width
    // can call for the other arrangement.
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    else if (event->type() == QEvent::FontChange)
        arrangeCards();
    QWidget::changeEvent(event);
}

// Brings the sheet in line with the model's request. It runs after each refresh() and each show,
// so a repeated call with nothing new must leave an open sheet alone.
void SyncView::presentSheet() {
    const std::optional<CloudSyncActivationRequest>& request = m_viewModel->state().activation;
    if (!request) {
        // Whoever cleared the request, its sheet goes with it.
        if (m_sheet)
            m_sheet->reject();
        return;
    }
    // With the sheet for request A open, another refresh still carrying A stops here. Once the id
    // is B, the old sheet is rejected and a new one opens for B.
    if (!isVisible() || (m_sheet && m_sheetRequest == request->id))
        return;
    if (m_sheet)
        m_sheet->reject();
    auto* sheet = new CloudSyncActivationSheet(*request, m_viewModel->state().backupPromised, this);
    m_sheet = sheet;
    m_sheetRequest = request->id;
    // The coroutine goes on after this call returns, and the page, the model or the sheet may be
    // deleted while it waits; a QPointer then reads as null. The id is copied because `request`
    // refers into the model's state, which can change meanwhile.
    const QPointer<SyncView> self(this);
    const QPointer<SyncViewModel> viewModel(m_viewModel);
    const QPointer<CloudSyncActivationSheet> shown(sheet);
    const QUuid id = request->id;
    auto body = [self, viewModel, shown, id](std::stop_token) -> QCoro::Task<void> {
        auto answering = openWindowModal(shown.data());
        const bool finished = co_await answering;
        const bool accepted = finished && shown && shown->result() == QDialog::Accepted;
        // The fallback only fills the variable: with the sheet gone, `accepted` is false and the
        // choice goes unused.
        const CloudSyncFirstChoice choice = shown ? shown->choice() : CloudSyncFirstChoice::combine;
        // Comes after the result and the choice have been read. It also empties m_sheet if that
        // still points to this sheet, and does nothing if the sheet is already gone.
        delete shown.data();
        if (!viewModel)
            co_return;
        // The answer carries the id captured at opening, so a sheet rejected in favour of a newer
        // one reports its own request and not the newer one.
        if (accepted)
            viewModel->activate(id, choice);
        else
            viewModel->dismissActivation(id);
        // If B has replaced A, m_sheetRequest already holds B's id, and the end of A's coroutine
        // must not wipe it.
        if (self && self->m_sheetRequest == id)
            self->m_sheetRequest = QUuid();
    };
    m_sheetTask = TaskHandle::start(std::move(body));
}

} // namespace vistrel
