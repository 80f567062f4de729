/*
 * Shows the state of CloudBannersViewModel as five banners and sends their clicks back to it. The
 * shared base calls refresh() when the view model reports a change or the language changes, and
 * refresh() sets visibility, texts and buttons from the current state. Each banner's constructor
 * ends with its own first refresh(), once its widgets exist. The banners keep no copy of the
 * state, so a click changes what is shown only through the view model's next signal.
 */
#include "ui/sync/CloudBanners.h"

#include "app/viewmodels/CloudBannersViewModel.h"
#include "ui/design/BusyIndicator.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/Divider.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/HousekeepingBanner.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/NamedControls.h"
#include "ui/design/SymbolIcon.h"
#include "ui/design/WidgetLook.h"
#include "ui/design/WrappedPlainText.h"
#include "ui/sync/CloudBannerBox.h"
#include "ui/sync/CloudTag.h"
#include "ui/sync/SyncDates.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// The same 12 as the padding in CloudBannerBox, so the panels that pad themselves here line up
// with the boxes.
constexpr int bannersPadding = 12;

// The caller gives the object name because the restore banner holds two such buttons, which must
// be told apart.
ManualRoundButton* roundCloseButton(const QString& name, QWidget* parent) {
    auto* button = new ManualRoundButton(ManualGlyph::close, DesignColor::secondaryLabel,
                                         Fr::text("Fermer"), 26, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

// The base does not call refresh() itself: at this point the derived banner is not built yet, so
// its version could not be reached and its widgets would not exist.
CloudBanner::CloudBanner(CloudBannersViewModel& viewModel, const QString& name, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel) {
    setObjectName(name);
    // Connected here, before the body of the derived constructor and before whoever owns the
    // banner can connect, so an owner that follows the same signal later finds the banner already
    // refreshed.
    connect(&m_viewModel, &ViewModel::changed, this, [this] { refresh(); });
}

void CloudBanner::changeEvent(QEvent* event) {
    // The texts are stored in the labels already translated, so a new language needs a full
    // refresh.
    if (event->type() == QEvent::LocaleChange)
        refresh();
    QWidget::changeEvent(event);
}

// The recovered application folder.

AppFolderRecoveredBanner::AppFolderRecoveredBanner(CloudBannersViewModel& viewModel,
                                                   QWidget* parent)
    : CloudBanner(viewModel, QStringLiteral("appFolderRecoveredBanner"), parent)
    , m_box(new CloudBannerBox(Symbol::questionmarkFolder, DesignColor::systemOrange, true, this))
    , m_choose(
          makePushButton(QStringLiteral("chooseFolder"), NativeButtonVariant::standard, this)) {
    flushColumn(this, 0)->addWidget(m_box);
    m_box->actions()->addWidget(m_choose);
    connect(m_choose, &QPushButton::clicked, this, [this] { m_viewModel.chooseAppFilesFolder(); });
    refresh();
}

// The texts are set even while the banner is hidden, so it appears with its words in place.
void AppFolderRecoveredBanner::refresh() {
    const CloudBannersViewModel::State& state = m_viewModel.state();
    setVisible(state.showsAppFolderRecovered);
    // The folder's name replaces %1 after the translation, so the lookup key stays the same
    // whatever the folder is called.
    m_box->setTexts(
        environmentText(this, Fr::text("Dossier Vistrel introuvable · profils récupérés depuis le "
                                       "serveur WebDAV")),
        environmentText(this, Fr::text("%1 a disparu. Vos profils et réglages ont été reconstruits "
                                       "depuis le serveur WebDAV. Choisissez où recréer le dossier "
                                       "pour l’Espace de travail et les sauvegardes."))
            .arg(state.recoveredFolderName));
    m_choose->setText(environmentText(this, Fr::text("Choisir un dossier…")));
    // When no folder can be chosen the button stays in view, disabled, and the explanation beside
    // it still reads in full.
    m_choose->setEnabled(state.canChooseAppFilesFolder);
}

// The restore.

CloudRestoreBanner::CloudRestoreBanner(CloudBannersViewModel& viewModel, QWidget* parent)
    : CloudBanner(viewModel, QStringLiteral("cloudRestoreBanner"), parent)
    , m_restoring(
          new CloudBannerBox(Symbol::icloudAndArrowDown, DesignColor::brandBlue, true, this))
    , m_busy(new BusyIndicator(BusyIndicatorSize::small, this))
    , m_waiting(new CloudBannerBox(Symbol::icloudSlash, DesignColor::systemOrange, true, this))
    , m_retry(makePushButton(QStringLiteral("retry"), NativeButtonVariant::standard, this))
    , m_waitingClose(roundCloseButton(QStringLiteral("closeWaiting"), this))
    , m_restored(new TintedPanel(DesignColor::brandBlue, 0.08, this))
    , m_restoredHeader(
          new CloudBannerBox(Symbol::checkmarkIcloud, DesignColor::brandBlue, false, m_restored))
    , m_restoredClose(roundCloseButton(QStringLiteral("closeRestored"), m_restored))
    , m_rows(new QWidget(m_restored))
    , m_rowLayout(flushColumn(m_rows, 0)) {
    m_restoring->setObjectName(QStringLiteral("restoring"));
    m_waiting->setObjectName(QStringLiteral("waiting"));
    m_restored->setObjectName(QStringLiteral("restored"));
    m_rows->setObjectName(QStringLiteral("rows"));
    // The three boxes share one column, but refresh() shows at most one of them, so the banner
    // looks like a single box that changes.
    auto* column = flushColumn(this, 0);
    column->addWidget(m_restoring);
    column->addWidget(m_waiting);
    column->addWidget(m_restored);
    m_restoring->actions()->addWidget(m_busy);
    m_waiting->actions()->addWidget(m_retry);
    m_waiting->actions()->addWidget(m_waitingClose);
    m_restoredHeader->actions()->addWidget(m_restoredClose);

    // The restored box draws its own tint behind the bare header and the rows.
    auto* restored = new QVBoxLayout(m_restored);
    restored->setContentsMargins(bannersPadding, bannersPadding, bannersPadding, bannersPadding);
    restored->setSpacing(10);
    restored->addWidget(m_restoredHeader);
    auto* indented = new QHBoxLayout;
    // Lines the rows up with the header's title: the bare header has no margin, its icon is 18
    // wide and its spacing is 10, which makes 28. A change to either in CloudBannerBox has to be
    // followed here.
    indented->setContentsMargins(28, 0, 0, 0);
    indented->addWidget(m_rows);
    restored->addLayout(indented);

    connect(m_retry, &QPushButton::clicked, this, [this] { m_viewModel.retryRestore(); });
    // Both close buttons make the same request; the view model knows which of the two situations
    // is being dismissed from its own state.
    connect(m_waitingClose, &QAbstractButton::clicked, this,
            [this] { m_viewModel.dismissRestore(); });
    connect(m_restoredClose, &QAbstractButton::clicked, this,
            [this] { m_viewModel.dismissRestore(); });
    refresh();
}

// The rows are found by object name among the direct children of m_rows, so there is no separate
// list to keep in step. A row made under another name would be missed here and left behind by
// rebuildRows().
QList<QWidget*> CloudRestoreBanner::rows() const {
    return m_rows->findChildren<QWidget*>(QStringLiteral("restoreRow"), Qt::FindDirectChildrenOnly);
}

// Picks the box for the current kind of restore. The kinds exclude one another, and with no
// restore at all the three flags are false and the whole banner hides.
void CloudRestoreBanner::refresh() {
    const CloudBannersViewModel::State& state = m_viewModel.state();
    using Kind = CloudRestorePresentation::Kind;
    const std::optional<CloudRestorePresentation>& restore = state.restore;
    const bool restoring = restore && restore->kind == Kind::restoring;
    const bool waiting = restore && restore->kind == Kind::waiting;
    // A finished restore needs showsRestored as well: with kind restored and showsRestored false,
    // no box is left and the banner disappears.
    const bool restored = restore && restore->kind == Kind::restored && state.showsRestored;
    m_restoring->setVisible(restoring);
    m_waiting->setVisible(waiting);
    m_restored->setVisible(restored);
    setVisible(restoring || waiting || restored);

    m_restoring->setTexts(
        environmentText(this, Fr::text("Récupération de vos profils et réglages depuis le serveur "
                                       "WebDAV…")),
        environmentText(this, Fr::text("Quelques secondes. Rien n’est envoyé au serveur ; aucune "
                                       "opération ne démarre.")));
    // The title depends on the failure, which can be read only while a restore is present; waiting
    // guarantees that. Otherwise the hidden box keeps its earlier texts.
    if (waiting)
        m_waiting->setTexts(
            environmentText(this, syncScreen::waitingTitleKey(restore->failure)),
            environmentText(this, Fr::text("Si vous utilisez la synchronisation sur un autre "
                                           "ordinateur, vos profils seront récupérés "
                                           "automatiquement dès que le serveur WebDAV sera "
                                           "disponible.")));
    m_retry->setText(environmentText(this, Fr::text("Réessayer")));
    // As above, the flag guards the access to the optional restore.
    if (restored) {
        // Without a detail key an empty string is passed on, and the header then hides its detail
        // line.
        const std::optional<QString> detail =
            syncScreen::restoreDetailKey(*restore, state.restoreRows);
        m_restoredHeader->setTexts(syncScreen::restoreTitle(int(restore->restoredProfileIDs.size()),
                                                            restore->settingsChanged,
                                                            environmentLanguage(this),
                                                            environmentTables(this)),
                                   detail ? environmentText(this, *detail) : QString());
    }
    // Runs for every state, also when the restored box is hidden, so rows from an earlier restore
    // do not linger.
    rebuildRows();
}

void CloudRestoreBanner::rebuildRows() {
    // A handful of rows at most, one per restored profile: rebuilt whole on each change.
    qDeleteAll(rows());
    const CloudBannersViewModel::State& state = m_viewModel.state();
    // With no rows the container is hidden, and the restored box keeps no room below its header.
    m_rows->setVisible(!state.restoreRows.empty());
    for (const syncScreen::RestoreRow& data : state.restoreRows) {
        auto* row = new QWidget(m_rows);
        row->setObjectName(QStringLiteral("restoreRow"));
        auto* column = flushColumn(row, 0);
        // The line sits above the row, so the first one also parts the rows from the header.
        column->addWidget(makeDivider(Qt::Horizontal));
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 6, 0, 6);
        line->setSpacing(8);
        auto* name = new WrappedPlainText(row);
        name->setObjectName(QStringLiteral("name"));
        name->setText(syncScreen::shownName(data.name));
        name->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        setAppFont(name, AppFont::callout());
        // The name takes the spare width, which pushes the tags and the button to the right edge
        // and keeps them together there.
        line->addWidget(name, 1);
        line->addSpacing(8);
        // Collects what is still flagged for this profile, as keys translated further down. A
        // local profile with folder and target set gets "Dossier local source" and "Dossier local
        // cible"; one that is not local, with folder and password set, gets "Dossier local" and
        // "Mot de passe".
        QStringList tags;
        if (data.folder)
            tags.append(data.isLocal ? Fr::text("Dossier local source")
                                     : Fr::text("Dossier local"));
        if (data.target)
            tags.append(Fr::text("Dossier local cible"));
        if (data.password)
            tags.append(Fr::text("Mot de passe"));
        for (const QString& key : tags)
            line->addWidget(new CloudTag(environmentText(this, key), row));
        QPushButton* finish =
            makePushButton(QStringLiteral("finish"), NativeButtonVariant::standard, row);
        finish->setText(environmentText(this, Fr::text("Terminer")));
        // The buttons of all rows read the same, so the description tells a screen reader which
        // profile this one belongs to.
        finish->setAccessibleDescription(data.name);
        // The id is copied into the handler because data refers into the view model's state, which
        // may have changed by the time of the click.
        connect(finish, &QPushButton::clicked, this,
                [this, id = data.id] { m_viewModel.finishProfile(id); });
        line->addWidget(finish);
        column->addLayout(line);
        m_rowLayout->addWidget(row);
    }
}

// The profile to finish.

CloudProfileFinishBanner::CloudProfileFinishBanner(CloudBannersViewModel& viewModel,
                                                   bool showsFinishButton, QWidget* parent)
    : CloudBanner(viewModel, QStringLiteral("cloudProfileFinishBanner"), parent)
    , m_showsFinishButton(showsFinishButton)
    , m_banner(new HousekeepingBanner(this)) {
    flushColumn(this, 0)->addWidget(m_banner);
    m_banner->button()->setObjectName(QStringLiteral("finish"));
    // The banner also exists in a form without the button, which informs but offers no action.
    m_banner->button()->setVisible(showsFinishButton);
    // The edited profile is looked up at the click, not when the banner is made, so the action
    // follows a change of the edited profile.
    connect(m_banner, &HousekeepingBanner::triggered, this,
            [this] { m_viewModel.finishProfile(m_viewModel.state().editedID); });
    refresh();
}

void CloudProfileFinishBanner::refresh() {
    const CloudBannersViewModel::State& state = m_viewModel.state();
    // The two forms follow different flags: with the button, the banner shows on showsFinish;
    // without it, on editedNeedsFinishing alone.
    setVisible(m_showsFinishButton ? state.showsFinish : state.editedNeedsFinishing);
    m_banner->setTexts(
        environmentText(this, Fr::text("Attention · profil reçu du serveur WebDAV à terminer sur "
                                       "cet ordinateur")),
        environmentText(this, state.editedIsLocal
                                  ? Fr::text("Choisissez le dossier local source et le dossier "
                                             "local cible : ils restent propres à chaque "
                                             "ordinateur.")
                                  : Fr::text("Choisissez le dossier local et saisissez le mot de "
                                             "passe ; l’identité du serveur sera vérifiée au "
                                             "premier test de connexion.")),
        environmentText(this, Fr::text("Terminer")));
    // Applied again after setTexts(), which receives a button text in both forms, so the form
    // without a button stays that way.
    m_banner->button()->setVisible(m_showsFinishButton);
}

// No local folder.

NoLocalFolderBanner::NoLocalFolderBanner(CloudBannersViewModel& viewModel, QWidget* parent)
    : CloudBanner(viewModel, QStringLiteral("noLocalFolderBanner"), parent)
    , m_banner(new HousekeepingBanner(this)) {
    flushColumn(this, 0)->addWidget(m_banner);
    m_banner->button()->setObjectName(QStringLiteral("chooseSourceFolder"));
    connect(m_banner, &HousekeepingBanner::triggered, this,
            [this] { m_viewModel.chooseSourceFolder(); });
    refresh();
}

// The wording depends on the profile: a local one speaks of a source and a target folder, another
// of the local folder and the remote one. Title, explanation and button all switch on the same
// flag, so they cannot disagree.
void NoLocalFolderBanner::refresh() {
    const CloudBannersViewModel::State& state = m_viewModel.state();
    setVisible(state.showsNoLocalFolder);
    const bool local = state.editedIsLocal;
    m_banner->setTexts(
        environmentText(this, local ? Fr::text("Attention · aucun dossier local source choisi pour "
                                               "ce profil")
                                    : Fr::text("Attention · aucun dossier local choisi pour ce "
                                               "profil")),
        environmentText(this, local ? Fr::text("La vérification du dossier local cible, l’analyse "
                                               "et les transferts ne sont disponibles qu’une fois "
                                               "le dossier local source choisi.")
                                    : Fr::text("Le dossier distant, l’analyse et les transferts "
                                               "ne sont disponibles qu’une fois le dossier local "
                                               "choisi.")),
        environmentText(this, local ? Fr::text("Choisir le dossier local source…")
                                    : Fr::text("Choisir le dossier local…")));
    // The warning remains when choosing is not possible at the moment; just its action is
    // disabled.
    m_banner->setActionEnabled(state.canChooseSourceFolder);
}

// The notice.

CloudSyncNoticeBanner::CloudSyncNoticeBanner(CloudBannersViewModel& viewModel, QWidget* parent)
    : CloudBanner(viewModel, QStringLiteral("cloudSyncNoticeBanner"), parent)
    , m_sentence(new WrappedPlainText(this))
    , m_show(makePushButton(QStringLiteral("show"), NativeButtonVariant::standard, this))
    , m_close(roundCloseButton(QStringLiteral("close"), this)) {
    // This banner builds its own row instead of using CloudBannerBox, because it has one sentence
    // and no title with a detail below. Icon size, spacing and padding are the same as in the box.
    m_sentence->setObjectName(QStringLiteral("sentence"));
    setAppFont(m_sentence, AppFont::callout());
    m_sentence->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(bannersPadding, bannersPadding, bannersPadding, bannersPadding);
    row->setSpacing(10);
    row->addWidget(
        new SymbolIcon(Symbol::infoCircle, DesignColor::systemOrange, QSize(18, 18), this), 0,
        Qt::AlignTop);
    // The sentence takes the spare width and wraps, while the icon and the buttons stay level with
    // its first line.
    row->addWidget(m_sentence, 1);
    row->addSpacing(12);
    row->addWidget(m_show, 0, Qt::AlignTop);
    row->addWidget(m_close, 0, Qt::AlignTop);
    connect(m_show, &QPushButton::clicked, this, [this] { m_viewModel.showNoticeChange(); });
    connect(m_close, &QAbstractButton::clicked, this, [this] { m_viewModel.dismissNotice(); });
    refresh();
}

// Unlike the other banners, this one stops once it is hidden: everything below reads the notice,
// which is then absent. The old sentence stays in the label until the next notice replaces it.
void CloudSyncNoticeBanner::refresh() {
    const std::optional<CloudSyncNotice>& notice = m_viewModel.state().notice;
    setVisible(notice.has_value());
    if (!notice)
        return;
    const AppLanguage language = environmentLanguage(this);
    // A copy, since the state is read-only here and the sentence must carry the name as shown, not
    // the raw one.
    CloudSyncNotice shown = *notice;
    shown.profileName = syncScreen::shownName(notice->profileName);
    m_sentence->setText(
        syncScreen::noticeText(shown, syncScreen::noticeTimeText(notice->receivedAt, language),
                               language, environmentTables(this)));
    // The banner has no title, so the finished sentence serves as its accessible name and has to
    // be read after it is set.
    setAccessibleName(m_sentence->text());
    m_show->setText(environmentText(this, Fr::text("Voir")));
    // There is something to open only for a notice of kind changed; for the others the close
    // button remains as the one action.
    m_show->setVisible(notice->kind == CloudSyncNotice::Kind::changed);
}

// Paints the same tint as a box with a background, opacity 0.08 and radius 10, so the notice
// matches the banners above it.
void CloudSyncNoticeBanner::paintEvent(QPaintEvent*) {
    paintTintedSurface(*this, DesignColor::systemOrange, 0.08, 10);
}

} // namespace vistrel
