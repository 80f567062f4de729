/*
 * Builds the card for a failed connection, fills it from the profile editor's state and scrolls a
 * page to it. The struct is a set of plain widget pointers and owns nothing: the card has no
 * parent when `make` returns, so the caller must put it in a layout. `follow` then decides from
 * the state alone whether the card shows, and `reveal` does its work only if the card is still on
 * screen a turn later.
 */
#include "ui/profiles/ConnectionErrorCard.h"

#include "ui/design/Card.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/FlushLayout.h"
#include "ui/profiles/ConnectionTexts.h"
#include "ui/profiles/ProfileWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// Room kept above and below the card once it is scrolled into view.
constexpr int connectionErrorRevealMargin = 24;

} // namespace

ConnectionErrorCard ConnectionErrorCard::make() {
    ConnectionErrorCard parts;
    auto* content = new QWidget;
    auto* row = flushRow(content, 12);
    row->addWidget(new SymbolView(Symbol::exclamationmarkTriangleFill, DesignColor::systemRed,
                                  AppFont::title3()),
                   0, Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(6);
    parts.title = textLabel(AppFont::fixed(15, QFont::DemiBold), DesignColor::failureText, true);
    parts.message = textLabel(AppFont::body(), std::nullopt, true);
    parts.message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    parts.checklist = textLabel(AppFont::caption(), DesignColor::secondaryLabel, true);
    lines->addWidget(parts.title);
    lines->addWidget(parts.message);
    lines->addWidget(parts.checklist);
    row->addLayout(lines, 1);
    parts.card = new Card(content);
    parts.card->setObjectName(QStringLiteral("connectionError"));
    // An explicit hide, so that showing the page later does not bring the card up with its other
    // children; only `follow` turns it on.
    parts.card->hide();
    return parts;
}

void ConnectionErrorCard::follow(const ProfileEditorViewModel::State& state,
                                 const QWidget* environment) const {
    const ProtocolTexts& texts = protocolTexts(state.protocol);
    // The presence of a message decides, not its length: an empty but present message still shows
    // the card.
    card->setVisible(state.connectionErrorMessage.has_value());
    title->setText(environmentText(environment, texts.errorTitle));
    message->setText(state.connectionErrorMessage.value_or(QString()));
    checklist->setText(environmentText(environment, texts.checklist));
    // A local target merely not ready yet has nothing to check.
    checklist->setVisible(!(state.protocol == RemoteProtocol::local &&
                            state.connectionState.kind() == ConnectionState::Kind::disconnected));
}

void ConnectionErrorCard::reveal(QScrollArea* scroll) const {
    // The card is the timer's context, so its destruction cancels the call; the scroll area has no
    // such tie and is guarded by its QPointer.
    QTimer::singleShot(0, card, [shown = QPointer<Card>(card), scroll = QPointer(scroll)] {
        if (shown && scroll && shown->isVisible())
            scroll->ensureWidgetVisible(shown, 0, connectionErrorRevealMargin);
    });
}

} // namespace vistrel
