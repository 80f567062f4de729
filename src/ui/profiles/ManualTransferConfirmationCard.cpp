/*
 * Shows one switch per transfer direction and keeps both in step with the view model. The
 * constructor builds the widgets once, and follow() then writes their texts, checked states and
 * enabled states, again after each change of the model or of the language. Clicks travel the other
 * way: turn() hands the new value to the model, then asks for another follow(), so the switches
 * end up showing what the model holds. m_isSession, set at construction, decides which pair of
 * choices is read and written and whether the note and the reset button exist.
 */
#include "ui/profiles/ManualTransferConfirmationCard.h"

#include "ui/design/Card.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/NamedControls.h"
#include "ui/design/Switch.h"
#include "ui/profiles/ProfileEditorParts.h"
#include "ui/profiles/ProfileWidgets.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// Both direction icons take this one width, so the texts of the two rows start at the same
// horizontal position whatever the glyphs measure.
constexpr int directionSymbolWidth = 24;

} // namespace

ManualTransferConfirmationCard::ManualTransferConfirmationCard(ProfileEditorViewModel& viewModel,
                                                               bool isSession, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_isSession(isSession) {
    // The two uses get different object names, so a lookup by name can tell a session card from a
    // profile card.
    setObjectName(isSession ? QStringLiteral("sessionManualConfirmations")
                            : QStringLiteral("manualConfirmations"));
    auto* content = new QWidget;
    auto* column = flushColumn(content, 14);

    const SymbolTitleRow heading = symbolTitleRow(Symbol::checkmarkShield, 8, true);
    m_title = heading.title;
    column->addLayout(heading.row);
    m_description = textLabel(AppFont::callout(), DesignColor::secondaryLabel, true);
    column->addWidget(m_description);

    // directionRow() also fills the label and switch members passed to it, so both calls must come
    // before the first follow().
    column->addWidget(directionRow(Symbol::arrowRight, m_uploadText, m_upload, false));
    column->addWidget(dividerLine());
    column->addWidget(directionRow(Symbol::arrowLeft, m_downloadText, m_download, true));

    // m_note and m_reset are created here alone and stay null on a profile card, so any use of
    // them has to sit behind the same m_isSession test.
    if (m_isSession) {
        column->addWidget(dividerLine());
        auto* resetRow = new QHBoxLayout;
        resetRow->setSpacing(12);
        m_note = textLabel(AppFont::caption(), DesignColor::secondaryLabel, true);
        resetRow->addWidget(m_note, 1);
        resetRow->addSpacing(12);
        m_reset = new QPushButton;
        m_reset->setObjectName(QStringLiteral("useProfileChoices"));
        resetRow->addWidget(m_reset, 0, Qt::AlignVCenter);
        column->addLayout(resetRow);
        connect(m_reset, &QPushButton::clicked, this, [this] {
            m_viewModel.clearSessionManualConfirmations();
            followNextTurn(this, [this] { follow(); });
        });
    }
    m_card = new Card(content);
    flushColumn(this, 0)->addWidget(m_card);
    // The first fill needs all the widgets above, since follow() uses their pointers unchecked.
    // Without it the card would stay blank until the model's first change.
    follow();
    connect(&m_viewModel, &ViewModel::changed, this, &ManualTransferConfirmationCard::follow);
}

// text and toggle are references to the caller's pointers, so the new label and switch land
// straight in members such as m_uploadText and m_upload. download picks the switch's object name
// and is copied into the click handler, which lets both rows share turn().
QWidget* ManualTransferConfirmationCard::directionRow(Symbol symbol, QLabel*& text, Switch*& toggle,
                                                      bool download) {
    auto* row = new QWidget;
    auto* line = flushRow(row, 14);
    auto* icon = new SymbolView(symbol, DesignColor::primaryLabel, AppFont::body());
    icon->setFixedWidth(directionSymbolWidth);
    line->addWidget(icon, 0, Qt::AlignVCenter);
    text = textLabel(AppFont::body(), std::nullopt, true);
    line->addWidget(text, 1);
    line->addSpacing(16);
    toggle =
        makeSwitch(download ? QStringLiteral("confirmDownload") : QStringLiteral("confirmUpload"));
    line->addWidget(toggle, 0, Qt::AlignVCenter);
    // clicked comes from the user's action and not from setChecked(), so follow() can set the
    // switches without writing back to the model.
    connect(toggle, &QAbstractButton::clicked, this,
            [this, download](bool on) { turn(on, download); });
    return row;
}

// Sends the value to the session's choices or to the profile's. The click has already flipped the
// switch by now, so follow() is requested whether or not the model took the value; a refused
// change then flips back.
void ManualTransferConfirmationCard::turn(bool on, bool download) {
    if (m_isSession)
        m_viewModel.setSessionManualConfirmation(on, download);
    else
        m_viewModel.setManualConfirmation(on, download);
    followNextTurn(this, [this] { follow(); });
}

// Rewrites everything shown from the model's current state and keeps nothing of its own, so it may
// run at any time and any number of times once the widgets exist.
void ManualTransferConfirmationCard::follow() {
    const ProfileEditorViewModel::State& state = m_viewModel.state();
    const bool local = state.protocol == RemoteProtocol::local;
    m_title->setText(environmentText(this, Fr::text("Confirmation des transferts manuels")));
    m_description->setText(environmentText(
        this, m_isSession ? Fr::text("Ces choix remplacent ceux du profil jusqu’à la fin de la "
                                     "session.")
                          : Fr::text("Demander une confirmation avant chaque transfert, y compris "
                                     "par double-clic ou glisser-déposer.")));
    const QString upload =
        environmentText(this, local ? Fr::text("Dossier local source → Dossier local cible")
                                    : Fr::text("Dossier local → Dossier distant"));
    const QString download =
        environmentText(this, local ? Fr::text("Dossier local cible → Dossier local source")
                                    : Fr::text("Dossier distant → Dossier local"));
    m_uploadText->setText(upload);
    m_upload->setLabel(upload);
    m_downloadText->setText(download);
    m_download->setLabel(download);
    // The two kinds of card read different sources: a session card asks the state's confirmsManual
    // methods, a profile card reads the confirmManual fields directly.
    m_upload->setChecked(m_isSession ? state.confirmsManualUpload() : state.confirmManualUpload);
    m_download->setChecked(m_isSession ? state.confirmsManualDownload()
                                       : state.confirmManualDownload);
    // This disables the whole card, children included. The reset button set below therefore stays
    // unusable while the settings are locked, even when its own condition is true.
    setEnabled(!state.areSettingsLocked());
    if (m_isSession) {
        m_note->setText(environmentText(
            this, local ? Fr::text("Les protections du dossier local cible n’empêchent pas la "
                                   "copie vers le dossier local source.")
                        : Fr::text("Les protections distantes n’empêchent pas le téléchargement "
                                   "vers le dossier local.")));
        m_reset->setText(environmentText(this, Fr::text("Utiliser les choix du profil")));
        // One session choice is enough, and its presence counts, not its value: an upload choice
        // of false with no download choice still enables the button.
        m_reset->setEnabled(state.sessionManualUpload.has_value() ||
                            state.sessionManualDownload.has_value());
    }
}

void ManualTransferConfirmationCard::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        follow();
    QWidget::changeEvent(event);
}

} // namespace vistrel
