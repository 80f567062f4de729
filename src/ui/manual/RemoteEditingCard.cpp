/*
 * Builds a card that lists the remote editing sessions, with a header, two lines on how copies are
 * kept and sent, and one row per session. Data goes one way: a change of the view model runs
 * follow(), which rewords the header and throws away and rebuilds the rows from the current state,
 * so nothing in a row is updated in place. Clicks go the other way, as commands carrying the
 * session's id. Commands that would replace the server's version or leave changes unsent pass
 * through confirm(), which shows one question at a time and runs the chosen answer's handler
 * later.
 */
#include "ui/manual/RemoteEditingCard.h"

#include "app/viewmodels/RemoteEditingViewModel.h"
#include "core/LocalizedText.h"
#include "model/MessageFormat.h"
#include "ui/design/AppFont.h"
#include "ui/design/BrandLinkButtonStyle.h"
#include "ui/design/BusyIndicator.h"
#include "ui/design/Card.h"
#include "ui/design/CautionAlert.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DividerLine.h"
#include "ui/design/ElidedOnPurpose.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/PlainToolTip.h"
#include "ui/design/Symbol.h"
#include "ui/design/SymbolIcon.h"
#include "ui/design/WidgetLook.h"
#include "ui/manual/EditingTimeText.h"
#include "ui/manual/ManualSheetParts.h"
#include "ui/manual/RemoteEditingLayouts.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace vistrel {

namespace {

using State = RemoteEditingSession::State;
using editingCard::Control;

// Shared by the badge's text, its tint and its icon, so the three agree. The switch has no
// default, which lets the compiler warn when a state is added without a colour.
DesignColor badgeColour(State state) {
    switch (state) {
    case State::editing:
        return DesignColor::secondaryLabel;
    case State::modified:
    case State::paused:
        return DesignColor::systemOrange;
    case State::sending:
        return DesignColor::brandBlue;
    case State::sent:
        return DesignColor::systemGreen;
    case State::conflict:
        return DesignColor::systemRed;
    }
    // Reached only by a value outside the enumerators; without it such a value would run off the
    // end of the function.
    return DesignColor::secondaryLabel;
}

// The state's label on a tinted capsule, with the icon of a sent file or a conflict.
class StateBadge final : public QLabel {
public:
    StateBadge(State state, const QString& text)
        : m_state(state) {
        setObjectName(QStringLiteral("badge"));
        setTextFormat(Qt::PlainText);
        setAppFont(this, AppFont::caption().weighted(QFont::DemiBold));
        setText(text);
        const bool icon = state == State::sent || state == State::conflict;
        // With an icon the text starts at 26: 10 of padding, the 12 wide icon, then a gap of 4.
        // The condition must stay the same as the one in paintEvent(), or the icon would be drawn
        // over the text.
        setContentsMargins(icon ? 26 : 10, 3, 10, 3);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setTextColour(this, badgeColour(state));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor colour = designColor(badgeColour(m_state), palette());
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(colour, 0.13));
        // A radius of half the height turns the rectangle into a capsule whatever the font size.
        painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        if (m_state == State::sent || m_state == State::conflict) {
            const Symbol symbol =
                m_state == State::sent ? Symbol::checkmark : Symbol::exclamationmarkTriangleFill;
            painter.drawPixmap(QRect(10, (height() - 12) / 2, 12, 12),
                               symbolPixmap(symbol, colour, QSize(12, 12), devicePixelRatioF()));
        }
        // QLabel opens a painter of its own on this widget, and a widget can have only one active
        // at a time, so this one ends first. The order also puts the text above the tint.
        painter.end();
        QLabel::paintEvent(event);
    }

private:
    State m_state;
};

// Makes no button for an absent control and returns null, which the caller must check; a disabled
// control still gets its button, greyed.
QPushButton* actionButton(QWidget* row, const QString& name, const QString& text, Control control) {
    if (control == Control::absent)
        return nullptr;
    auto* button = new QPushButton(text, row);
    button->setObjectName(name);
    button->setEnabled(control == Control::enabled);
    setAppFont(button, AppFont::caption());
    return button;
}

} // namespace

RemoteEditingCard::RemoteEditingCard(RemoteEditingViewModel& viewModel, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_title(makePlainLabel(QStringLiteral("title"), nullptr))
    , m_count(makePlainLabel(QStringLiteral("count"), nullptr))
    , m_finishAll(new QPushButton)
    , m_workspace(makePlainLabel(QStringLiteral("workspace"), nullptr, true))
    , m_automatic(makePlainLabel(QStringLiteral("automaticSending"), nullptr, true))
    , m_settings(new BrandLinkButtonStyle)
    , m_rows(new QVBoxLayout) {
    setObjectName(QStringLiteral("remoteEditingCard"));
    QVBoxLayout* column = addCardColumn(this, 12);
    auto* titles = new QWidget;
    auto* header = new QHBoxLayout(titles);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(10);
    header->addWidget(
        new SymbolIcon(Symbol::squareAndPencil, DesignColor::primaryLabel, QSize(16, 16)));
    setAppFont(m_title, AppFont::fixed(15, QFont::DemiBold));
    header->addWidget(m_title);
    setAppFont(m_count, AppFont::caption());
    header->addWidget(m_count);
    header->addStretch(1);
    m_finishAll->setObjectName(QStringLiteral("finishAll"));
    setAppFont(m_finishAll, AppFont::caption());
    // Must be set before follow() runs at the end of the constructor for the first pass to fit the
    // header to its texts; retranslate() skips that step while there is no header.
    m_header = editingLayout::makeHeaderRow(titles, m_finishAll);
    column->addWidget(m_header);
    auto* settings = new QHBoxLayout;
    settings->setSpacing(4);
    for (QLabel* label : {m_workspace, m_automatic}) {
        setAppFont(label, AppFont::caption());
        // Wrapped texts give way: a narrow card stacks its comparison instead.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    settings->addWidget(m_workspace, 1);
    settings->addWidget(m_automatic, 1);
    m_settings->setObjectName(QStringLiteral("settings"));
    m_settings->setKeyText(Fr::text("Réglages"));
    // Aligned to the top so that the link stays level with the first line when the texts beside it
    // wrap.
    settings->addWidget(m_settings, 0, Qt::AlignTop);
    column->addLayout(settings);
    column->addWidget(new DividerLine);
    // No spacing here, since each row brings a margin of 4 above and below; a divider thus has 4
    // clear on both sides.
    m_rows->setSpacing(0);
    column->addLayout(m_rows);
    connect(m_finishAll, &QPushButton::clicked, this, &RemoteEditingCard::finishAll);
    connect(m_settings, &QAbstractButton::clicked, &viewModel,
            &RemoteEditingViewModel::openSettings);
    connect(&viewModel, &ViewModel::changed, this, &RemoteEditingCard::follow);
    follow();
}

// An open question is a child of the window, not of the card, and can outlive it. Its handlers
// capture this card, so they are cut off before the members go.
RemoteEditingCard::~RemoteEditingCard() {
    if (m_confirmation)
        m_confirmation->disconnect(this);
}

// Finds a row by the "sessionID" property that makeRow() sets, and returns null when no row
// carries the id.
QWidget* RemoteEditingCard::row(const QUuid& id) const {
    for (QWidget* child : findChildren<QWidget*>(QStringLiteral("editingRow"))) {
        if (child->property("sessionID").toUuid() == id)
            return child;
    }
    return nullptr;
}

// Brings the whole card in line with the state; the card hides itself when there is no session. It
// also serves language and palette changes, because rows keep the texts and colours they were
// built with.
void RemoteEditingCard::follow() {
    const RemoteEditingViewModel::State& state = m_viewModel.state();
    setVisible(!state.sessions.empty());
    retranslate();
    rebuildRows();
}

void RemoteEditingCard::retranslate() {
    const RemoteEditingViewModel::State& state = m_viewModel.state();
    m_title->setText(environmentText(this, Fr::text("Édition distante")));
    m_count->setText(
        formatCount(environmentText(this, editingCard::countKey(qsizetype(state.sessions.size()))),
                    qint64(state.sessions.size())));
    setTextColour(m_count, DesignColor::secondaryLabel);
    // Absent hides the button, while disabled leaves it in view but greyed.
    const Control finishAll = editingCard::finishAllControl(state.sessions);
    m_finishAll->setVisible(finishAll != Control::absent);
    m_finishAll->setEnabled(finishAll == Control::enabled);
    m_finishAll->setText(environmentText(this, Fr::text("Tout terminer")));
    m_workspace->setText(environmentText(
        this, Fr::text("Copies dans le dossier Espace de travail de l’application, supprimées "
                       "à la fermeture de Vistrel.")));
    m_automatic->setText(environmentText(
        this, state.automaticSending
                  ? Fr::text("Envoi automatique après enregistrement : activé")
                  : Fr::text("Envoi automatique après enregistrement : désactivé")));
    for (QLabel* label : {m_workspace, m_automatic})
        setTextColour(label, DesignColor::secondaryLabel);
    // The button's text or presence may have changed what fits on the title line.
    if (m_header)
        editingLayout::rearrangeHeaderRow(m_header);
}

// Pointers to rows or to their buttons must not be kept across a call, since each pass replaces
// them all.
void RemoteEditingCard::rebuildRows() {
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        // Deleted later, not at once: a command that changes the state during a click brings us
        // here while the clicked button of that row is still emitting its signal.
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        // takeAt() hands over the layout item, which does not own its widget, so each is released
        // separately.
        delete item;
    }
    const RemoteEditingViewModel::State& state = m_viewModel.state();
    bool first = true;
    for (const RemoteEditingSession& session : state.sessions) {
        // A divider goes before each row but the first: three sessions give two dividers.
        if (!first) {
            auto* divider = new DividerLine;
            divider->setObjectName(QStringLiteral("rowDivider"));
            m_rows->addWidget(divider);
        }
        first = false;
        m_rows->addWidget(makeRow(session));
    }
}

// Builds one row from a snapshot of its session: path and description, badge, action buttons, the
// "more" menu, and the comparison if there is one. Which buttons exist and which are enabled comes
// from rowControls(); this method only picks the set for a conflict or for the other states.
QWidget* RemoteEditingCard::makeRow(const RemoteEditingSession& session) {
    const RemoteEditingViewModel::State& state = m_viewModel.state();
    const editingCard::RowControls controls = editingCard::rowControls(state.facts(session));
    auto* item = new QWidget;
    item->setObjectName(QStringLiteral("editingRow"));
    item->setProperty("sessionID", session.id);
    auto* itemColumn = new QVBoxLayout(item);
    itemColumn->setContentsMargins(0, 4, 0, 4);
    itemColumn->setSpacing(8);

    auto* information = new QWidget;
    auto* informationRow = new QHBoxLayout(information);
    informationRow->setContentsMargins(0, 0, 0, 0);
    informationRow->setSpacing(12);
    informationRow->addWidget(
        new SymbolIcon(Symbol::docText, DesignColor::brandBlue, QSize(18, 18)), 0,
        Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // One line, cut in the middle when too long, so that both the start of the path and the file
    // name's end stay readable. With seven characters kept, four come from the start and three
    // from the end.
    auto* path = new MiddleElidedTitle(1);
    path->setObjectName(QStringLiteral("path"));
    setAppFont(path, AppFont::subheadline().weighted(QFont::DemiBold));
    path->setMinimumWidth(80);
    path->setText(session.path);
    texts->addWidget(path);
    QLabel* description = makePlainLabel(QStringLiteral("description"), nullptr, true);
    description->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setAppFont(description, AppFont::caption());
    setTextColour(description, DesignColor::secondaryLabel);
    // A message carried by the session takes the place of the state's standard description.
    if (session.message) {
        description->setText(
            session.message->in(environmentLanguage(this), environmentTables(this)));
    } else {
        // Only a modified or a sent file has a time to show, and even then it may be unset. The
        // wording is chosen by whether a time exists, and only then is it formatted in.
        const std::optional<Date> time = session.state == State::modified ? session.lastSavedAt
                                         : session.state == State::sent   ? session.lastSentAt
                                                                          : std::nullopt;
        QString text =
            environmentText(this, editingCard::descriptionKey(session.state, time.has_value()));
        if (time)
            text = formatMessage(text, editingTimeText(*time, state.language));
        description->setText(text);
    }
    texts->addWidget(description);
    informationRow->addLayout(texts, 1);

    auto* badge = new StateBadge(session.state,
                                 environmentText(this, editingCard::badgeLabel(session.state)));

    auto* actions = new QWidget;
    auto* bar = new QBoxLayout(QBoxLayout::LeftToRight, actions);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSizeConstraint(QLayout::SetNoConstraint);
    bar->setSpacing(8);
    if (controls.progress)
        bar->addWidget(new BusyIndicator(BusyIndicatorSize::small));
    // Handlers take a copy of the id rather than the session, which is a reference into the state
    // and may be gone by the time of a click.
    const QUuid id = session.id;
    // Adds buttons in the order of the calls and skips absent ones. It captures locals by
    // reference, so it must be used only within makeRow(); what the connection keeps is the
    // action, moved into it.
    const auto add = [&](const QString& name, const QString& key, Control control,
                         std::function<void()> action) {
        QPushButton* button = actionButton(actions, name, environmentText(this, key), control);
        if (!button)
            return;
        connect(button, &QPushButton::clicked, this, std::move(action));
        bar->addWidget(button);
    };
    // Capturing this reference binds the handlers to the view model itself, not to a local of
    // makeRow(), so they stay valid after it returns. The view model must outlive the card.
    RemoteEditingViewModel& viewModel = m_viewModel;
    // A conflict offers neither a plain send nor a finish button: the choices are to compare, to
    // send one's own version after a confirmation, or to open the file again.
    if (session.state == State::conflict) {
        add(QStringLiteral("compare"), Fr::text("Comparer les versions"), controls.compare,
            [&viewModel, id] { viewModel.compare(id); });
        // Nothing is sent by the click itself. Only the confirmed answer calls send(), with true
        // where the ordinary button passes false.
        add(QStringLiteral("sendMine"), Fr::text("Envoyer ma version…"), controls.sendMine,
            [this, id] {
                confirm(QStringLiteral("replaceConfirmation"),
                        Fr::text("Remplacer la version comparée ?"),
                        Fr::text("Votre fichier local remplacera la version du serveur affichée "
                                 "dans la comparaison. Si le serveur a changé à nouveau, l’envoi "
                                 "sera refusé."),
                        Fr::text("Envoyer ma version"), [this, id] { m_viewModel.send(id, true); });
            });
        add(QStringLiteral("reopen"), Fr::text("Ouvrir dans l’éditeur"), controls.reopen,
            [&viewModel, id] { viewModel.reopen(id); });
    } else {
        add(QStringLiteral("send"), Fr::text("Envoyer"), controls.send,
            [&viewModel, id] { viewModel.send(id, false); });
        // Looked up by name because add() returns nothing and makes no button when the control is
        // absent.
        if (QPushButton* send = actions->findChild<QPushButton*>(QStringLiteral("send")))
            setNativeButtonVariant(send, NativeButtonVariant::prominent);
        add(QStringLiteral("reopen"), Fr::text("Ouvrir dans l’éditeur"), controls.reopen,
            [&viewModel, id] { viewModel.reopen(id); });
        add(QStringLiteral("finish"), Fr::text("Terminer"), controls.finish,
            [&viewModel, id] { viewModel.finish(id); });
        add(QStringLiteral("sendAndFinish"), Fr::text("Envoyer et terminer"),
            controls.sendAndFinish, [&viewModel, id] { viewModel.sendAndFinish(id); });
    }
    auto* more = new QToolButton(actions);
    more->setObjectName(QStringLiteral("more"));
    more->setAutoRaise(true);
    more->setFocusPolicy(Qt::StrongFocus);
    more->setIcon(
        symbolIcon(Symbol::ellipsis, designColor(DesignColor::secondaryLabel, palette())));
    const QString moreLabel = environmentText(this, Fr::text("Plus d’actions"));
    more->setToolTip(plainToolTip(moreLabel));
    more->setAccessibleName(moreLabel);
    more->setEnabled(controls.menuEnabled);
    // A child of the button, so it is destroyed with the row at the next rebuild.
    auto* menu = new QMenu(more);
    menu->addAction(environmentText(this, Fr::text("Afficher dans le gestionnaire de fichiers")),
                    this, [&viewModel, id] { viewModel.reveal(id); });
    menu->addAction(environmentText(this, Fr::text("Copier le chemin local")), this,
                    [&viewModel, id] {
                        // Asked for at the click, not when the row is built; with no local path
                        // the clipboard is left as it was.
                        if (const std::optional<QString> local = viewModel.localPath(id)) {
                            QApplication::clipboard()->clear();
                            QApplication::clipboard()->setText(*local);
                        }
                    });
    menu->addSeparator();
    // Both entries end in finish(): one directly, the other only after a confirmation that the
    // changes will not be sent.
    if (controls.menuFinishesAtOnce) {
        menu->addAction(environmentText(this, Fr::text("Terminer")), this,
                        [&viewModel, id] { viewModel.finish(id); });
    } else {
        menu->addAction(
            environmentText(this, Fr::text("Terminer sans envoyer…")), this, [this, id] {
                confirm(
                    QStringLiteral("closingConfirmation"), Fr::text("Terminer sans envoyer ?"),
                    Fr::text("Vos modifications ne sont pas envoyées. La copie reste dans "
                             "l’espace de travail et aucun envoi automatique ne sera effectué."),
                    Fr::text("Terminer sans envoyer"), [this, id] { m_viewModel.finish(id); });
            });
    }
    // Opened by hand, so that no arrow is drawn beside the ellipsis (and no style sheet, which
    // would keep the look the button was built in after a switch).
    connect(more, &QToolButton::clicked, menu,
            [more, menu] { menu->popup(more->mapToGlobal(QPoint(0, more->height()))); });
    bar->addWidget(more);

    itemColumn->addWidget(editingLayout::makeEditingRow(information, badge, actions));
    // Placed under the row, inside the same item, so it disappears with it when the rows are
    // rebuilt.
    if (session.comparison)
        itemColumn->addWidget(editingLayout::makeComparison(*session.comparison, this));
    return item;
}

// Asks a question with a cancel button, a destructive answer and, when `onOther` is given, a third
// one. It returns before the answer comes, so the handlers must own whatever they use.
// `onDestructive` must be callable, as it is run without a check.
void RemoteEditingCard::confirm(const QString& name, const QString& title, const QString& message,
                                const QString& destructive, std::function<void()> onDestructive,
                                const QString& other, std::function<void()> onOther) {
    // A second question asked while one is open is dropped, along with its handlers.
    if (m_confirmation)
        return;
    // The window is the parent, so the question survives a rebuild of the rows that led to it.
    auto* box = new CautionAlert(name, QStringLiteral("destructive"), window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setText(environmentText(this, title));
    box->setInformativeText(environmentText(this, message));
    box->cancelButton()->setText(environmentText(this, Fr::text("Annuler")));
    QPushButton* act = box->destructiveButton();
    act->setText(environmentText(this, destructive));
    QPushButton* second = nullptr;
    if (onOther) {
        second = box->addButton(environmentText(this, other), QMessageBox::AcceptRole);
        second->setObjectName(QStringLiteral("other"));
    }
    // Cancelling matches neither pointer and so runs nothing. `second` is null without a third
    // answer. Having the card as context is what lets the destructor cut this connection.
    connect(box, &QMessageBox::buttonClicked, this,
            [act, second, onDestructive = std::move(onDestructive),
             onOther = std::move(onOther)](QAbstractButton* clicked) {
                if (clicked == act)
                    onDestructive();
                else if (second && clicked == second)
                    onOther();
            });
    m_confirmation = box;
    // open() does not block, unlike exec(): the event loop goes on, and rows may be rebuilt while
    // the question waits.
    box->open();
}

// The view model answers first: false ends the matter here, true means a question must be put to
// the user. The destructive answer then finishes without sending, the other one sends and
// finishes, and cancelling calls nothing more.
void RemoteEditingCard::finishAll() {
    if (!m_viewModel.finishAll())
        return;
    confirm(
        QStringLiteral("finishAllConfirmation"),
        Fr::text("Terminer le suivi de tous les fichiers ?"),
        Fr::text("Certains fichiers ont des modifications non envoyées. Les fichiers en "
                 "conflit restent suivis jusqu’à votre décision."),
        Fr::text("Terminer sans envoyer"), [this] { m_viewModel.finishAllWithoutSending(); },
        Fr::text("Envoyer et terminer"), [this] { m_viewModel.sendAndFinishAll(); });
}

void RemoteEditingCard::changeEvent(QEvent* event) {
    // Rewording the header alone would not do: badges, icons and menu entries in the rows take
    // their language and colours when built, so both events need the full pass.
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::PaletteChange)
        follow();
    QWidget::changeEvent(event);
}

void RemoteEditingCard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
}

} // namespace vistrel
