/*
 * Builds a column of settings cards and keeps them in step with one view model. The constructor
 * makes the cards, then follow() words and fills their controls from the model's state, so
 * language, look and values go through one method. A choice goes to the view model first, and the
 * controls are then set from its state rather than from the click. The notification switch
 * differs: it only emits a signal, and the page holds the busy flag for it, set through
 * setUpdatingNotifications().
 */
#include "ui/settings/GeneralSettingsPage.h"

#include "app/viewmodels/SettingsViewModel.h"
#include "core/LocalizedText.h"
#include "ui/archives/ArchiveParts.h"
#include "ui/design/BusyIndicator.h"
#include "ui/design/Card.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/NamedControls.h"
#include "ui/design/ProfilePageHeader.h"
#include "ui/design/Switch.h"
#include "ui/profiles/ProfileEditorParts.h"
#include "ui/profiles/ProfileWidgets.h"
#include "ui/settings/SettingsCards.h"
#include "ui/settings/SettingsParts.h"
#include "ui/settings/SettingsTexts.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// The header receives these paragraphs once, at construction, without going through
// environmentText(), and follow() does not pass them again.
QStringList generalHelp() {
    return {Fr::text("Ces réglages s’appliquent à toute l’application, quel que soit le profil."),
            Fr::text("Système est utilisé par défaut : Vistrel suit automatiquement l’apparence "
                     "du bureau. Clair et Sombre s’appliquent uniquement à Vistrel."),
            Fr::text("Ajuste le texte dans Vistrel uniquement. Les réglages du bureau et le logo "
                     "restent inchangés."),
            Fr::text("Le français est utilisé par défaut. Le choix est appliqué immédiatement."),
            Fr::text("Signale la fin d’une analyse ou d’un transfert et les problèmes à examiner "
                     "lorsque Vistrel est en arrière-plan. Aucun nom de fichier, serveur ou "
                     "identifiant n’est affiché. L’option est activée par défaut ; l’autorisation "
                     "du bureau reste nécessaire.")};
}

// One row of a picker. The enum value is held as an int so that it can be stored as item data and
// cast back when the row is chosen; the title stays untranslated until wordChoices() runs.
struct Choice {
    int value;
    QString title; // a key
    std::optional<Symbol> symbol;
};

// Built on the first call and then shared, so picker() and wordChoices() go through the same rows
// in the same order. The order counts because wordChoices() addresses items by index, row 0 being
// "Clair".
const std::vector<Choice>& themeChoices() {
    static const std::vector<Choice> choices{
        {int(AppAppearance::light), Fr::text("Clair"), Symbol::sunMax},
        {int(AppAppearance::dark), Fr::text("Sombre"), Symbol::moon},
        {int(AppAppearance::system), Fr::text("Système"), Symbol::circleLefthalfFilled}};
    return choices;
}

// With std::nullopt as symbol, wordChoices() sets no icon, so these rows are text only.
const std::vector<Choice>& folderColorChoices() {
    static const std::vector<Choice> choices{
        {int(ManualFolderColor::macOSBlue), Fr::text("Bleu"), std::nullopt},
        {int(ManualFolderColor::windowsYellow), Fr::text("Jaune"), std::nullopt}};
    return choices;
}

// The stored value, not the row number, reaches chooseTextSize(), so reordering the rows would not
// change what a choice means.
const std::vector<Choice>& textSizeChoices() {
    static const std::vector<Choice> choices{
        {int(AppTextSize::small), Fr::text("Petit"), std::nullopt},
        {int(AppTextSize::standard), Fr::text("Standard"), std::nullopt},
        {int(AppTextSize::large), Fr::text("Grand"), std::nullopt}};
    return choices;
}

// Adds one item per choice, with its value as data and an empty text. wordChoices() fills the
// texts later by index, so it must be given the same list as this call.
QComboBox* picker(const QString& objectName, const std::vector<Choice>& choices) {
    auto* box = new QComboBox;
    box->setObjectName(objectName);
    for (const Choice& choice : choices)
        box->addItem(QString(), choice.value);
    return box;
}

// The choices' texts in the page's language, their symbols in the page's look.
void wordChoices(QWidget* page, QComboBox* box, const std::vector<Choice>& choices) {
    // The icons are made with the colour the palette has now; a later palette change needs another
    // run, which changeEvent() provides.
    const QColor tint = designColor(DesignColor::primaryLabel, page->palette());
    for (std::size_t index = 0; index < choices.size(); ++index) {
        // Only text and icon are replaced. The item data and the current row stay, so wording the
        // list again does not move the selection.
        box->setItemText(int(index), environmentText(page, choices[index].title));
        if (choices[index].symbol)
            box->setItemIcon(int(index), symbolIcon(*choices[index].symbol, tint));
    }
}

// "Thème", then the pop-up in its frame, the title naming it for screen readers.
QHBoxLayout* pickerRow(QLabel** title, QComboBox* box) {
    // The box must already have its object name, because the title's name is derived from it:
    // "themePicker" gives "themePickerTitle". The label is handed back through `title` still
    // empty, for follow() to word.
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    *title = textLabel(AppFont::subheadline().weighted(QFont::DemiBold), std::nullopt, true);
    (*title)->setObjectName(box->objectName() + QStringLiteral("Title"));
    (*title)->setBuddy(box);
    // The stretch of 1 gives the title the spare width, which keeps the framed box at the end of
    // the row.
    row->addWidget(*title, 1);
    row->addWidget(pickerFrame(box), 0, Qt::AlignVCenter);
    return row;
}

// Looks the row up by its data, not its position. findData() returns -1 for a value that no row
// holds, and setCurrentIndex(-1) then leaves the box with nothing selected. Setting the index from
// code does not emit activated, so follow() can call this without triggering the choice handlers.
void selectValue(QComboBox* box, int value) {
    box->setCurrentIndex(box->findData(value));
}

} // namespace

// The first follow() comes last: it dereferences labels and controls that the make functions
// create, and its setVisible(true) calls would open a widget without a parent as a window.
GeneralSettingsPage::GeneralSettingsPage(SettingsViewModel& viewModel, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_header(new ProfilePageHeader(generalHelp())) {
    setObjectName(QStringLiteral("generalSettingsPage"));
    QVBoxLayout* column = settingsPageColumn(this);
    column->addWidget(m_header);
    column->addWidget(makeAppearanceCard());
    column->addWidget(makeLanguageCard());
    column->addWidget(makeNotificationCard());
    // This card gets the view model itself; follow() does not touch it.
    m_automaticSaving = new AutomaticSavingCard(viewModel);
    column->addWidget(m_automaticSaving);
    column->addWidget(makeUpdateCard());
    column->addWidget(makeFeedbackCard());
    connect(&m_viewModel, &ViewModel::changed, this, &GeneralSettingsPage::follow);
    follow();
}

Card* GeneralSettingsPage::makeAppearanceCard() {
    // settingsCard() returns the card and hands the layout to fill back through `column`.
    QVBoxLayout* column = nullptr;
    m_appearanceCard = settingsCard(QStringLiteral("appearanceCard"), 14, &column);
    const SettingsHeading heading =
        settingsHeading(Symbol::paintpalette, QStringLiteral("appearanceTitle"));
    m_appearanceTitle = heading.text;
    column->addWidget(heading.widget);
    m_theme = picker(QStringLiteral("themePicker"), themeChoices());
    column->addLayout(pickerRow(&m_themeTitle, m_theme));
    column->addWidget(dividerLine());
    m_folderColor = picker(QStringLiteral("folderColorPicker"), folderColorChoices());
    column->addLayout(pickerRow(&m_folderColorTitle, m_folderColor));
    column->addWidget(dividerLine());
    m_textSize = picker(QStringLiteral("textSizePicker"), textSizeChoices());
    column->addLayout(pickerRow(&m_textSizeTitle, m_textSize));
    // Has no text of its own until follow() words it, and stands below the size picker as a sample
    // sentence.
    m_preview = textLabel(AppFont::body(), std::nullopt, true);
    m_preview->setObjectName(QStringLiteral("textSizePreview"));
    column->addWidget(m_preview);

    // activated reports only a user's choice. The row is turned back into the enum through its
    // data: row 2, "Système", gives AppAppearance::system. follow() then selects whatever the
    // state holds, so the box returns to the old row if the model did not take the new value.
    connect(m_theme, &QComboBox::activated, this, [this](int index) {
        m_viewModel.chooseAppearance(AppAppearance(m_theme->itemData(index).toInt()));
        follow();
    });
    connect(m_folderColor, &QComboBox::activated, this, [this](int index) {
        m_viewModel.chooseFolderColor(ManualFolderColor(m_folderColor->itemData(index).toInt()));
        follow();
    });
    connect(m_textSize, &QComboBox::activated, this, [this](int index) {
        m_viewModel.chooseTextSize(AppTextSize(m_textSize->itemData(index).toInt()));
        follow();
    });
    return m_appearanceCard;
}

Card* GeneralSettingsPage::makeLanguageCard() {
    m_language = new QComboBox;
    m_language->setObjectName(QStringLiteral("languagePicker"));
    // Only the number of rows matters here. The index stored as data is a placeholder that
    // follow() overwrites with the language for that row, and since follow() adds no rows, there
    // must be as many here as in the state's languageOrder.
    for (int index = 0; index < int(allAppLanguages.size()); ++index)
        m_language->addItem(QString(), index);
    m_translationNote = settingsNote(QStringLiteral("translationNote"));
    const HeadedCard made =
        headedCard(QStringLiteral("languageCard"), 14, Symbol::globe,
                   QStringLiteral("languageTitle"), pickerFrame(m_language), m_translationNote);
    m_languageTitle = made.title;
    // The data is read at the moment of the choice, so it is the language follow() put on that row
    // and not the placeholder.
    connect(m_language, &QComboBox::activated, this, [this](int index) {
        m_viewModel.chooseLanguage(AppLanguage(m_language->itemData(index).toInt()));
    });
    return made.card;
}

Card* GeneralSettingsPage::makeNotificationCard() {
    m_notifications = makeSwitch(QStringLiteral("notificationSwitch"));
    m_notificationNote = settingsNote(QStringLiteral("notificationNote"));
    const HeadedCard made =
        headedCard(QStringLiteral("notificationCard"), 12, Symbol::bellBadge,
                   QStringLiteral("notificationTitle"), m_notifications, m_notificationNote);
    m_notificationTitle = made.title;
    QVBoxLayout* column = made.column;
    // The indicator and the message below it are created once and stay in the layout; follow()
    // shows or hides them.
    m_notificationProgress = new BusyIndicator(BusyIndicatorSize::small);
    m_notificationProgress->setObjectName(QStringLiteral("notificationProgress"));
    column->addWidget(m_notificationProgress, 0, Qt::AlignLeft);
    m_notificationMessage = new SymbolLabel(Symbol::infoCircle, DesignColor::secondaryLabel,
                                            QStringLiteral("notificationMessage"));
    m_notificationMessage->setTextFont(AppFont::caption());
    setTextColor(m_notificationMessage->label(), DesignColor::secondaryLabel);
    column->addWidget(m_notificationMessage);
    // A checkable button has already flipped when clicked arrives. Turning it on gives `on` =
    // true, so the handler sets it back to false and emits true. setChecked() does not emit
    // clicked, so this does not call the handler again. The switch moves for good when follow()
    // reads a new notificationsOn.
    connect(m_notifications, &QAbstractButton::clicked, this, [this](bool on) {
        // The switch shows the model's value until the model has taken the new one.
        m_notifications->setChecked(!on);
        Q_EMIT notificationsFlipped(on);
    });
    return made.card;
}

Card* GeneralSettingsPage::makeUpdateCard() {
    m_updates = makeSwitch(QStringLiteral("updateSwitch"));
    m_updatesNote = settingsNote(QStringLiteral("updatesNote"));
    const HeadedCard made =
        headedCard(QStringLiteral("updateCard"), 10, Symbol::arrowTriangle2Circlepath,
                   QStringLiteral("updatesTitle"), m_updates, m_updatesNote);
    m_updatesTitle = made.title;
    QVBoxLayout* column = made.column;
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    m_updateStatus = settingsNote(QStringLiteral("updateStatus"));
    row->addWidget(m_updateStatus, 1);
    m_checkNow = new QPushButton;
    m_checkNow->setObjectName(QStringLiteral("checkNowButton"));
    row->addWidget(m_checkNow, 0, Qt::AlignVCenter);
    column->addLayout(row);
    // The switch has flipped itself by now; follow() sets it again from automaticUpdateCheck, so
    // it ends on the model's value whatever the click did.
    connect(m_updates, &QAbstractButton::clicked, this, [this](bool on) {
        m_viewModel.setAutomaticUpdateCheck(on);
        follow();
    });
    // Following at once lets the button show "Recherche…" and close as soon as the state reports a
    // running check, without waiting for the changed signal.
    connect(m_checkNow, &QPushButton::clicked, this, [this] {
        m_viewModel.checkForUpdatesNow();
        follow();
    });
    return made.card;
}

Card* GeneralSettingsPage::makeFeedbackCard() {
    m_feedback = new QPushButton;
    m_feedback->setObjectName(QStringLiteral("feedbackButton"));
    m_feedbackNote = settingsNote(QStringLiteral("feedbackNote"));
    const HeadedCard made =
        headedCard(QStringLiteral("feedbackCard"), 10, Symbol::bubbleLeftAndTextBubbleRight,
                   QStringLiteral("feedbackTitle"), m_feedback, m_feedbackNote);
    m_feedbackTitle = made.title;
    // No follow() here: the texts of this card depend on the language alone, not on the state.
    connect(m_feedback, &QPushButton::clicked, this, [this] { m_viewModel.presentFeedback(); });
    return made.card;
}

// The flag is not part of the view model's state, so no changed signal announces it and follow()
// must be called here. While it is true the switch is closed and the indicator shows; false gives
// the switch back, if the state allows it.
void GeneralSettingsPage::setUpdatingNotifications(bool updating) {
    m_updatingNotifications = updating;
    follow();
}

// Rewrites the texts and values from scratch on each call, so it can run at any time after
// construction and any number of times. It must only set controls, in ways that do not emit the
// signals the handlers listen to, or it would send the state back as a choice.
void GeneralSettingsPage::follow() {
    const SettingsViewModel::State& state = m_viewModel.state();

    m_appearanceTitle->setText(environmentText(this, Fr::text("Apparence")));
    m_themeTitle->setText(environmentText(this, Fr::text("Thème")));
    m_folderColorTitle->setText(environmentText(this, Fr::text("Couleur des dossiers")));
    m_textSizeTitle->setText(environmentText(this, Fr::text("Taille du texte")));
    // Reads the titles back from the labels, so it has to come after they are worded; otherwise
    // screen readers would get the names in the previous language.
    for (const auto& [box, title] :
         {std::pair{m_theme, m_themeTitle}, std::pair{m_folderColor, m_folderColorTitle},
          std::pair{m_textSize, m_textSizeTitle}})
        box->setAccessibleName(title->text());
    wordChoices(this, m_theme, themeChoices());
    wordChoices(this, m_folderColor, folderColorChoices());
    wordChoices(this, m_textSize, textSizeChoices());
    // Selection goes by stored value, set once in picker(), so it does not depend on the wording
    // above.
    selectValue(m_theme, int(state.appearance));
    selectValue(m_folderColor, int(state.folderColor));
    selectValue(m_textSize, int(state.textSize));
    m_preview->setText(environmentText(
        this, Fr::text("Aperçu : vos transferts, vos profils et vos protections.")));
    m_appearanceCard->setEnabled(state.appearanceEnabled);

    m_languageTitle->setText(environmentText(this, Fr::text("Langue")));
    m_language->setAccessibleName(environmentText(this, Fr::text("Langue de l’application")));
    // Gives each existing row its language in the order the state asks for. If the first entry has
    // the enum value 3, row 0 gets that language's own name and the data 3. Names come from
    // nativeName(), so they are not translated with the page.
    for (std::size_t index = 0; index < state.languageOrder.size(); ++index) {
        const AppLanguage language = state.languageOrder[index];
        m_language->setItemText(int(index), nativeName(language));
        m_language->setItemData(int(index), int(language));
    }
    // Must follow the loop: the search uses the data just written. With the example above, value 3
    // selects row 0, whereas the old data could point to another row.
    selectValue(m_language, int(state.language));
    m_translationNote->setText(environmentText(
        this, Fr::text("Traduction réalisée automatiquement par une IA : des erreurs peuvent s’y "
                       "glisser.")));
    // Hidden in French, the language the texts are written in, since nothing is translated then.
    m_translationNote->setVisible(state.language != AppLanguage::french);

    const QString notificationTitle =
        environmentText(this, Fr::text("Notifications d’analyse et de transfert"));
    m_notificationTitle->setText(notificationTitle);
    m_notifications->setLabel(notificationTitle);
    m_notifications->setChecked(state.notificationsOn);
    // Both conditions are needed: the state may close the switch for its own reasons, and a
    // running update closes it even when the state allows it.
    m_notifications->setEnabled(state.notificationSwitchEnabled && !m_updatingNotifications);
    m_notificationNote->setText(environmentText(
        this, Fr::text("Signale la fin d’une analyse ou d’un transfert quand Vistrel est en "
                       "arrière-plan.")));
    m_notificationProgress->setVisible(m_updatingNotifications);
    m_notificationMessage->setVisible(state.notificationMessage.has_value());
    // The optional is read only when it holds a value. Without one the label keeps its last text
    // but is hidden. The message is shown as it comes, without environmentText().
    if (state.notificationMessage)
        m_notificationMessage->setText(*state.notificationMessage);

    m_updatesTitle->setText(environmentText(this, Fr::text("Mises à jour")));
    m_updates->setLabel(environmentText(this, Fr::text("Rechercher les nouvelles versions")));
    m_updates->setChecked(state.automaticUpdateCheck);
    m_updatesNote->setText(environmentText(
        this, Fr::text("Une fois par jour, Vistrel demande à son site s’il existe une nouvelle "
                       "version. Seule la version de Vistrel est indiquée, jamais vos profils, "
                       "serveurs ou chemins.")));
    // The current time comes from the state and not from a clock read here, so the line is only as
    // recent as the last follow().
    m_updateStatus->setText(updateStatusLine(state.lastUpdateCheck, state.newerVersion, state.now,
                                             environmentLanguage(this), QTimeZone::systemTimeZone(),
                                             environmentTables(this)));
    m_checkNow->setText(environmentText(this, state.isCheckingForUpdates
                                                  ? Fr::text("Recherche…")
                                                  : Fr::text("Rechercher maintenant")));
    // Closed during a check, so the button cannot start a second one.
    m_checkNow->setEnabled(!state.isCheckingForUpdates);

    m_feedbackTitle->setText(environmentText(this, Fr::text("Un problème, une idée ?")));
    m_feedback->setText(environmentText(this, Fr::text("Envoyer un avis…")));
    m_feedbackNote->setText(environmentText(
        this, Fr::text("Votre message arrive directement chez le développeur de Vistrel. Vous "
                       "voyez ce qui est envoyé avant de valider.")));
}

// A locale change calls for new texts, and a palette change for new theme icons, whose colour is
// fixed when they are made. The event still goes on to QWidget.
void GeneralSettingsPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::PaletteChange)
        follow();
    QWidget::changeEvent(event);
}

} // namespace vistrel
