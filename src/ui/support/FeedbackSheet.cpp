/*
 * Builds a modal dialog holding two pages in one column, a feedback form and a thank-you, of which
 * one is shown at a time. User input goes from the widgets to the view model, and its changed
 * signal comes back to follow(), which sets contents, visibility and enabled states from the
 * model's state. Wording that does not depend on the state is set by retranslate() and its colours
 * by recolour(), at construction and again on locale or palette changes. fitHeight() resizes the
 * scrolling part when its content asks for a new layout. Both ways of closing first ask the
 * model's dismiss(), which can refuse.
 */
#include "ui/support/FeedbackSheet.h"

#include "app/viewmodels/FeedbackViewModel.h"
#include "core/LocalizableText.h"
#include "ui/design/AppFont.h"
#include "ui/design/BusyIndicator.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/NamedControls.h"
#include "ui/design/SymbolIcon.h"
#include "ui/design/WidgetLook.h"
#include "ui/support/FeedbackCaptures.h"
#include "ui/support/FeedbackMessageEdit.h"
#include "ui/support/FeedbackPreview.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// Shared by the form, its footer and the thank-you page, so that their edges line up.
constexpr int padding = 24;

struct KindChoice {
    FeedbackKind kind;
    const char* name;
};
// The position in this table is also the button's id in m_kinds: idea, the second entry, gets id
// 1. Clicks, follow() and retranslate() all go from one to the other by that number.
const KindChoice kindChoices[] = {
    {FeedbackKind::bug, "kindBug"},
    {FeedbackKind::idea, "kindIdea"},
    {FeedbackKind::question, "kindQuestion"},
};

QString kindTitle(FeedbackKind kind) {
    switch (kind) {
    case FeedbackKind::bug:
        return Fr::text("Problème");
    case FeedbackKind::idea:
        return Fr::text("Idée");
    case FeedbackKind::question:
        return Fr::text("Question");
    }
    // Reached only by a value that matches no case; it is then titled as a bug.
    return Fr::text("Problème");
}

QLabel* fieldTitle(const QString& name) {
    // Wrapped: a long title in another language must not widen the form past the sheet.
    QLabel* title = makePlainLabel(name, nullptr, true);
    setAppFont(title, AppFont::callout().weighted(QFont::DemiBold));
    return title;
}

// The layout comes back without a parent. The caller adds the field's widgets, then hands it to an
// outer layout, which takes over the layout and the widgets in it.
QVBoxLayout* fieldGroup(QLabel* title) {
    auto* group = new QVBoxLayout;
    group->setSpacing(6);
    group->addWidget(title);
    return group;
}

QWidget* symbolRow(SymbolIcon* icon, QLabel* label, int spacing) {
    auto* row = new QWidget;
    auto* layout = flushRow(row, spacing);
    // Held at the top, so the icon stays beside the first line when the label wraps.
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addWidget(label, 1);
    return row;
}

} // namespace

int FeedbackSheet::scrollHeightLimit(std::optional<int> available) {
    if (!available)
        return 670;
    // The two branches meet without a jump: 540 available gives 540 - 120 = 420, which just
    // passes, and 540 - 230 = 310, the same as the fixed floor. A height of 1000 gives 770, and
    // 500 gives 310.
    return *available - 120 >= 420 ? *available - 230 : 310;
}

FeedbackSheet::FeedbackSheet(FeedbackViewModel& viewModel, QWidget* parent)
    : QDialog(parent)
    , m_viewModel(viewModel) {
    setObjectName(QStringLiteral("feedback"));
    // A sheet speaks the language of the window it opens over, and follows it.
    setAttribute(Qt::WA_WindowPropagation);
    // The sheet deletes itself when it closes, so it must be created on the heap, and pointers
    // from its accessors end with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setFixedWidth(sheetWidth);
    auto* root = flushColumn(this, 0);
    // The dialog takes its size from the layout, so swapping the pages or changing the scroll
    // area's height resizes the window with no further call.
    root->setSizeConstraint(QLayout::SetFixedSize);
    // Both builders run before anything else touches the widgets: they set the pointers that the
    // filter, follow(), retranslate() and recolour() use.
    m_form = buildForm();
    m_thanks = buildThankYou();
    root->addWidget(m_form);
    root->addWidget(m_thanks);
    m_content->installEventFilter(this);
    connect(&m_viewModel, &ViewModel::changed, this, &FeedbackSheet::follow);
    // From here on changeEvent() and eventFilter() may use the widgets.
    m_built = true;
    retranslate();
    recolour();
    follow();
    // Last, because the height depends on how the texts wrap and on which optional lines follow()
    // has shown.
    fitHeight();
}

// Only the fields, the preview and the closing note scroll. The footer sits in the outer column
// below the scroll area, so the outcome and the buttons stay in view however long the form is. The
// widgets are made without parents and get them from the layouts.
QWidget* FeedbackSheet::buildForm() {
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("form"));
    form->setFixedWidth(sheetWidth);
    auto* column = flushColumn(form, 0);

    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("formScroll"));
    // The content takes the width of the viewport, so long labels wrap; with the horizontal bar
    // off, text that ran wider would be cut.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("formContent"));
    auto* items = new QVBoxLayout(m_content);
    items->setContentsMargins(padding, padding, padding, 12);
    items->setSpacing(14);

    m_heading = makePlainLabel(QStringLiteral("heading"), nullptr, true);
    setAppFont(m_heading, AppFont::title2().weighted(QFont::Bold));
    m_intro = makePlainLabel(QStringLiteral("intro"), nullptr, true);
    setAppFont(m_intro, AppFont::callout());
    auto* header = new QVBoxLayout;
    header->setSpacing(4);
    header->addWidget(symbolRow(new SymbolIcon(Symbol::bubbleLeftAndTextBubbleRight,
                                               DesignColor::accentText, QSize(22, 22)),
                                m_heading, 8));
    header->addWidget(m_intro);
    items->addLayout(header);

    // Holds just the inputs, so that follow() can disable them in one call during a sending while
    // the preview and the note outside stay usable.
    m_fields = new QWidget;
    m_fields->setObjectName(QStringLiteral("fields"));
    auto* fields = flushColumn(m_fields, 14);

    m_kindTitle = fieldTitle(QStringLiteral("kindTitle"));
    auto* kind = fieldGroup(m_kindTitle);
    m_kinds = new QButtonGroup(this);
    m_kinds->setExclusive(true);
    auto* kindRow = new QHBoxLayout;
    kindRow->setSpacing(0);
    int index = 0;
    for (const KindChoice& choice : kindChoices) {
        QPushButton* button =
            makePushButton(QString::fromLatin1(choice.name), NativeButtonVariant::standard);
        button->setCheckable(true);
        m_kinds->addButton(button, index++);
        kindRow->addWidget(button);
    }
    kindRow->addStretch(1);
    kind->addLayout(kindRow);
    // idClicked comes from a click, not from the setChecked() calls in follow(), so the model's
    // own changes are not sent back to it.
    connect(m_kinds, &QButtonGroup::idClicked, this,
            [this](int id) { m_viewModel.setKind(kindChoices[id].kind); });
    fields->addLayout(kind);

    m_messageTitle = fieldTitle(QStringLiteral("messageTitle"));
    auto* message = fieldGroup(m_messageTitle);
    m_message = new FeedbackMessageEdit;
    m_message->setObjectName(QStringLiteral("message"));
    // Tab moves on to the next field instead of writing a tab into the message.
    m_message->setTabChangesFocus(true);
    m_message->setFixedHeight(120);
    setAppFont(m_message, AppFont::body());
    message->addWidget(m_message);
    m_counter = makePlainLabel(QStringLiteral("counter"), nullptr);
    // Digits of equal width keep the counter from shifting as it counts.
    setAppFont(m_counter, AppFont::caption().withMonospacedDigits());
    m_counter->setAlignment(Qt::AlignRight);
    message->addWidget(m_counter);
    connect(m_message, &QPlainTextEdit::textChanged, this, [this] {
        // A long paste is counted once whole, not at each of its pieces.
        if (m_message->isPasting())
            return;
        // Recorded before the model is told, because the model's change can come back to follow()
        // during the call, and follow() compares the state with this text. If the model keeps
        // something other than what it was given, the two differ and the editor takes the model's
        // version.
        m_shownMessage = m_message->toPlainText();
        m_viewModel.setMessage(m_shownMessage);
    });
    fields->addLayout(message);

    m_captures = new FeedbackCaptures(m_viewModel);
    fields->addWidget(m_captures);

    m_emailTitle = fieldTitle(QStringLiteral("emailTitle"));
    auto* email = fieldGroup(m_emailTitle);
    m_email = new QLineEdit;
    m_email->setObjectName(QStringLiteral("email"));
    m_email->setPlaceholderText(QString::fromLatin1(emailPlaceholder));
    email->addWidget(m_email);
    m_emailWarning = makePlainLabel(QStringLiteral("emailWarning"), nullptr, true);
    setAppFont(m_emailWarning, AppFont::caption());
    email->addWidget(m_emailWarning);
    m_emailNote = makePlainLabel(QStringLiteral("emailNote"), nullptr, true);
    setAppFont(m_emailNote, AppFont::caption());
    email->addWidget(m_emailNote);
    // textEdited is emitted for the user's edits only; the setText() in follow() does not trigger
    // it, so there is no loop.
    connect(m_email, &QLineEdit::textEdited, &m_viewModel, &FeedbackViewModel::setEmail);
    fields->addLayout(email);

    m_attach = new QCheckBox;
    m_attach->setObjectName(QStringLiteral("attachLastError"));
    // clicked rather than toggled, for the same reason: follow() sets the box from the state
    // without reporting back.
    connect(m_attach, &QCheckBox::clicked, &m_viewModel, &FeedbackViewModel::setIncludesLastError);
    fields->addWidget(m_attach);
    items->addWidget(m_fields);

    m_preview = new FeedbackPreview(m_viewModel);
    items->addWidget(m_preview);
    m_neverSent = makePlainLabel(QStringLiteral("neverSent"), nullptr, true);
    setAppFont(m_neverSent, AppFont::caption());
    items->addWidget(m_neverSent);
    m_scroll->setWidget(m_content);
    column->addWidget(m_scroll);

    auto* footer = new QVBoxLayout;
    footer->setContentsMargins(padding, 12, padding, padding);
    footer->setSpacing(12);
    m_result = makePlainLabel(QStringLiteral("result"), nullptr, true);
    setAppFont(m_result, AppFont::callout());
    m_resultIcon =
        new SymbolIcon(Symbol::exclamationmarkTriangle, DesignColor::warningText, QSize(15, 15));
    m_resultRow = symbolRow(m_resultIcon, m_result, 6);
    footer->addWidget(m_resultRow);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    m_busy = new BusyIndicator(BusyIndicatorSize::small);
    m_busy->setLabel(Fr::text("Envoi en cours"));
    buttons->addWidget(m_busy);
    m_cancel = makePushButton(QStringLiteral("cancel"), NativeButtonVariant::standard);
    m_send = makePushButton(QStringLiteral("send"), NativeButtonVariant::prominent);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_send);
    footer->addLayout(buttons);
    column->addLayout(footer);
    // The button takes the same path as Escape and the window's close, through the check in
    // reject().
    connect(m_cancel, &QPushButton::clicked, this, &FeedbackSheet::reject);
    connect(m_send, &QPushButton::clicked, this, [this] {
        // What goes is the whole message: the rest of a paste first, then the model's rule.
        m_message->finishPaste();
        m_viewModel.send();
    });
    return form;
}

// Built together with the form and merely hidden until a report is accepted, so follow() can set
// its widgets at any time.
QWidget* FeedbackSheet::buildThankYou() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("thankYou"));
    page->setFixedWidth(sheetWidth);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(16);
    m_thanksTitle = makePlainLabel(QStringLiteral("thanksTitle"), nullptr, true);
    setAppFont(m_thanksTitle, AppFont::title3().weighted(QFont::DemiBold));
    column->addWidget(symbolRow(
        new SymbolIcon(Symbol::checkmarkCircleFill, DesignColor::successText, QSize(20, 20)),
        m_thanksTitle, 8));
    m_reference = makePlainLabel(QStringLiteral("reference"), nullptr, true);
    setAppFont(m_reference, AppFont::callout());
    // The user may copy it, to quote it in a later message.
    m_reference->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    column->addWidget(m_reference);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    m_closeThanks = makePushButton(QStringLiteral("close"), NativeButtonVariant::prominent);
    row->addWidget(m_closeThanks);
    column->addLayout(row);
    connect(m_closeThanks, &QPushButton::clicked, this, &FeedbackSheet::accept);
    return page;
}

// The index is a position in kindChoices; an index outside the table gives null.
QAbstractButton* FeedbackSheet::kindButton(int index) const {
    return m_kinds->button(index);
}

bool FeedbackSheet::showsThankYou() const {
    // isVisible() would be false for as long as the dialog itself is not on screen; isHidden()
    // tells which page follow() has chosen.
    return !m_thanks->isHidden();
}

// Runs at every change of the model, whatever part of the state changed, so each step must be
// harmless when repeated: the steps that would move a cursor or the focus first check that there
// is something to change.
void FeedbackSheet::follow() {
    const FeedbackViewModel::State& state = m_viewModel.state();
    const AppLanguage language = environmentLanguage(this);
    const TranslationTables& tables = environmentTables(this);
    const bool thanked = state.result && state.result->kind == FeedbackSendResult::Kind::accepted;
    m_form->setVisible(!thanked);
    m_thanks->setVisible(thanked);
    // Return closes the thank-you page; while the form is shown this button is not the default.
    m_closeThanks->setDefault(thanked);
    if (thanked) {
        const QString& reference = state.result->reference;
        // A report can be accepted without a reference, and the line is then hidden.
        m_reference->setVisible(!reference.isEmpty());
        m_reference->setText(
            LocalizableText(Fr::text("Référence : %1"), {reference}).in(language, tables));
        if (!m_closeThanks->hasFocus())
            m_closeThanks->setFocus();
    }

    // An exclusive group ignores the unchecking of its checked button; it is the checking of the
    // new one that clears the old.
    for (int i = 0; i < int(std::size(kindChoices)); ++i)
        m_kinds->button(i)->setChecked(kindChoices[i].kind == state.kind);
    // Compared with the text last exchanged, not with what the editor holds now. During a paste
    // the editor is ahead of the model, and a change elsewhere in the state must not overwrite it.
    if (state.message != m_shownMessage) {
        // The model's text replaces the editor's, a paste still going in with it.
        m_message->abandonPaste();
        m_shownMessage = state.message;
        // Without the blocker setPlainText() would emit textChanged and send the model its own
        // text again.
        const QSignalBlocker quiet(m_message);
        m_message->setPlainText(state.message);
    }
    const QLocale locale = localeFor(language);
    m_counter->setText(locale.toString(qint64(state.messageLength)) + QStringLiteral(" / ") +
                       locale.toString(qint64(maximumFeedbackMessageLength)));
    // A message of exactly the maximum length keeps the normal colour; one more turns it to the
    // failure colour.
    setTextColour(m_counter, state.messageLength > maximumFeedbackMessageLength
                                 ? DesignColor::failureText
                                 : DesignColor::secondaryLabel);
    // QLineEdit::setText() moves the cursor to the end, which would disturb typing in the middle
    // of the address.
    if (m_email->text() != state.email)
        m_email->setText(state.email);
    m_emailWarning->setVisible(!state.isEmailValid);
    m_attach->setVisible(state.lastShownError.has_value());
    m_attach->setChecked(state.includesLastError);

    m_fields->setEnabled(!state.isSending);
    // An accepted report has its own page, so the footer shows only other outcomes. The whole row
    // is hidden when there is none, its icon included.
    const std::optional<QString> result =
        thanked ? std::nullopt : FeedbackViewModel::resultMessage(state.result);
    m_resultRow->setVisible(result.has_value());
    if (result)
        m_result->setText(LocalizableText(*result).in(language, tables));
    m_busy->setVisible(state.isSending);
    m_cancel->setEnabled(!state.isSending);
    m_send->setEnabled(state.canSend);
}

// Covers only words that do not depend on the state. The counter, the reference and the outcome
// are worded in follow(), so a change of language needs both calls.
void FeedbackSheet::retranslate() {
    setWindowTitle(environmentText(this, Fr::text("Envoyer un avis")));
    m_heading->setText(environmentText(this, Fr::text("Envoyer un avis")));
    m_intro->setText(
        environmentText(this, Fr::text("Un problème, une idée, une question : votre message est lu "
                                       "personnellement.")));
    m_kindTitle->setText(environmentText(this, Fr::text("Type")));
    for (int i = 0; i < int(std::size(kindChoices)); ++i)
        m_kinds->button(i)->setText(environmentText(this, kindTitle(kindChoices[i].kind)));
    m_messageTitle->setText(environmentText(this, Fr::text("Message")));
    m_message->setAccessibleName(environmentText(this, Fr::text("Message")));
    const QString emailTitle =
        environmentText(this, Fr::text("E-mail (facultatif, pour recevoir une réponse)"));
    m_emailTitle->setText(emailTitle);
    m_email->setAccessibleName(emailTitle);
    m_emailWarning->setText(environmentText(this, Fr::text("Adresse e-mail invalide.")));
    m_emailNote->setText(environmentText(
        this, Fr::text("Sans e-mail, l’avis est anonyme et ne peut pas recevoir de réponse. "
                       "L’adresse est retenue pour la prochaine fois.")));
    m_attach->setText(
        environmentText(this, Fr::text("Joindre le dernier message d’erreur affiché")));
    m_neverSent->setText(environmentText(
        this, Fr::text("Jamais envoyés : vos profils, serveurs, identifiants, chemins, fichiers "
                       "et mots de passe, hormis ce que montrent les captures que vous "
                       "joignez.")));
    m_cancel->setText(environmentText(this, Fr::text("Annuler")));
    m_send->setText(environmentText(this, Fr::text("Envoyer l’avis")));
    m_thanksTitle->setText(environmentText(this, Fr::text("Merci, votre avis a bien été envoyé.")));
    m_closeThanks->setText(environmentText(this, Fr::text("Fermer")));
}

// The counter is missing here because its colour depends on the message length; follow() sets it.
void FeedbackSheet::recolour() {
    for (QLabel* secondary : {m_intro, m_emailNote, m_neverSent, m_reference})
        setTextColour(secondary, DesignColor::secondaryLabel);
    setTextColour(m_emailWarning, DesignColor::failureText);
    setTextColour(m_result, DesignColor::warningText);
    setTextColour(m_thanksTitle, DesignColor::successText);
    m_send->setIcon(symbolIcon(Symbol::paperplane, Qt::white));
}

void FeedbackSheet::fitHeight() {
    const QWidget* host = parentWidget();
    // With no parent the primary screen counts, and with no screen at all scrollHeightLimit()
    // falls back to its fixed value.
    const QScreen* screen = host != nullptr ? host->screen() : QGuiApplication::primaryScreen();
    const int limit = scrollHeightLimit(
        screen != nullptr ? std::optional<int>(screen->availableGeometry().height())
                          : std::nullopt);
    // As tall as the form, so a short one leaves no empty space; it scrolls past the limit.
    const int width = sheetWidth - (m_scroll->verticalScrollBar()->isVisible()
                                        ? m_scroll->verticalScrollBar()->sizeHint().width()
                                        : 0);
    const int wanted = m_content->layout()->hasHeightForWidth()
                           ? m_content->layout()->totalHeightForWidth(width)
                           : m_content->sizeHint().height();
    // With a limit of 770, a form 500 high gets 500 and does not scroll; one 900 high gets 770 and
    // does.
    const int height = std::min(limit, wanted);
    // The event filter calls this at each layout request, so an unchanged height must not start
    // another round of layout. The minimum is checked as well, since the height may match before
    // it has been fixed.
    if (m_scroll->height() != height || m_scroll->minimumHeight() != height)
        m_scroll->setFixedHeight(height);
}

bool FeedbackSheet::eventFilter(QObject* watched, QEvent* event) {
    // A layout request comes when a line appears, disappears or wraps differently, for example
    // when the e-mail warning shows. The event is only observed and still goes on to its receiver.
    if (m_built && watched == m_content && event->type() == QEvent::LayoutRequest)
        fitHeight();
    return QDialog::eventFilter(watched, event);
}

// QDialog's close event calls this and ignores the close if the dialog is still visible
// afterwards, so the early return also keeps the window open.
void FeedbackSheet::reject() {
    // While the report is in flight the sheet stays: the user sees how the sending ends.
    if (!m_viewModel.dismiss())
        return;
    // Asked after dismiss(): if the sheet is hidden by then, the dialog is not finished a second
    // time. On a sheet that was never shown, only the model is told.
    if (isVisible())
        QDialog::reject();
}

// Follows the same order as reject(): the model is asked first, then the dialog finishes if it is
// still visible.
void FeedbackSheet::accept() {
    if (!m_viewModel.dismiss())
        return;
    if (isVisible())
        QDialog::accept();
}

void FeedbackSheet::changeEvent(QEvent* event) {
    if (!m_built) {
        // Nothing to word yet: the constructor words it all once it is built.
    } else if (event->type() == QEvent::LocaleChange) {
        retranslate();
        // The counter's number format, the reference and the outcome follow the language too, and
        // only follow() writes them.
        follow();
    } else if (event->type() == QEvent::PaletteChange) {
        recolour();
        // Brings the counter's colour up to date, which recolour() leaves out.
        follow();
    }
    QDialog::changeEvent(event);
}

} // namespace vistrel
