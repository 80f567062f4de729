/*
 * Builds the settings page for archives as a column of cards, and runs export and import as
 * coroutines over the archives model. Changes of the model arrive in refresh, which copies the
 * state into the widgets; retranslate and recolour follow the language and the palette. An import
 * chooses a file, reads it, then shows the preview, with the unlock sheet in between when a
 * password is needed. m_pendingArchive and m_pendingImportPath carry the data between these steps
 * and have to be set before present, which together with closeSheet keeps at most one sheet
 * recorded in m_sheet and m_sheetKind.
 */
#include "ui/archives/ConfigurationArchivePage.h"

#include "app/viewmodels/ArchivesViewModel.h"
#include "app/viewmodels/DeploymentPathsViewModel.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "archives/ConfigurationArchiveEncryptionError.h"
#include "core/TaskHandle.h"
#include "ui/archives/AppFilesCard.h"
#include "ui/archives/ArchiveImportPreview.h"
#include "ui/archives/ArchiveParts.h"
#include "ui/archives/ArchivePasswordSheet.h"
#include "ui/archives/ArchiveUnlockSheet.h"
#include "ui/deployment/FittingRow.h"
#include "ui/design/BusyIndicator.h"
#include "ui/design/Card.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/NamedControls.h"
#include "ui/design/Switch.h"
#include "ui/design/WidgetLook.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

namespace vistrel {

namespace {

constexpr int cardSpacing = 18;
constexpr int archivePageRowSpacing = 16;
constexpr int columnSpacing = 12;

// The export and import buttons: side by side when that fits the width, else one above the
// other, centred either way. The choice is made at each resize, against the row's ideal width.
class ButtonGroup final : public QWidget {
public:
    ButtonGroup()
        : m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this)) {
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(archivePageRowSpacing);
        // The column's width is the least the group needs, not the row's.
        m_layout->setSizeConstraint(QLayout::SetNoConstraint);
        // One stretch on each side centres the parts. addPart relies on the second one staying
        // last.
        m_layout->addStretch();
        m_layout->addStretch();
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    QBoxLayout* boxLayout() const { return m_layout; }

    void addPart(QWidget* part) {
        // count() - 1 is the index of the closing stretch, so each part lands just before it and
        // parts keep the order they were added in. With only the two stretches the first part goes
        // to index 1, the next to index 2.
        m_layout->insertWidget(m_layout->count() - 1, part, 0, Qt::AlignCenter);
    }

    // The width the shown parts need side by side, with a gap only between them: parts of 100 and
    // 120 give 100 + 16 + 120 = 236. It uses the row's spacing even while the group is stacked, so
    // the answer does not depend on the current direction and arrange cannot flip back and forth
    // at one width.
    int idealRowWidth() const {
        int width = 0;
        bool first = true;
        for (const QWidget* part : parts()) {
            width += part->sizeHint().width() + (first ? 0 : archivePageRowSpacing);
            first = false;
        }
        return width;
    }
    bool isRow() const { return m_layout->direction() == QBoxLayout::LeftToRight; }

    // Picks the direction from the current width. With an ideal width of 236, a group 236 wide is
    // a row and one 235 wide is a column.
    void arrange() {
        const bool row = idealRowWidth() <= width();
        // Changing the layout sends this widget another LayoutRequest, which leads back here
        // through event. Stopping once the direction is right ends that round.
        if (row == isRow())
            return;
        m_layout->setDirection(row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        m_layout->setSpacing(row ? archivePageRowSpacing : columnSpacing);
        updateGeometry();
    }

    // Asks only for the widest part: minimum widths of 90 and 110 give 110. Asking for the row's
    // width would keep the page from shrinking to the point where arrange chooses the column. The
    // height is that of the current direction.
    QSize minimumSizeHint() const override {
        int width = 0;
        for (const QWidget* part : parts())
            width = std::max(width, part->minimumSizeHint().width());
        return QSize(width, m_layout->minimumSize().height());
    }
    // The preferred width stays the row's even while the parts are stacked, so that a parent with
    // room to give lets the group return to a row.
    QSize sizeHint() const override {
        return QSize(idealRowWidth(), m_layout->sizeHint().height());
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        arrange();
    }
    bool event(QEvent* event) override {
        // A part shown, hidden or reworded: the row may no longer fit, or fit again.
        if (event->type() == QEvent::LayoutRequest)
            arrange();
        return QWidget::event(event);
    }

private:
    // The parts that count towards the widths. The stretches have no widget and are skipped.
    // isHidden is asked rather than isVisible, because before the page is first shown isVisible is
    // false for all parts and the ideal width would come out as 0.
    std::vector<const QWidget*> parts() const {
        std::vector<const QWidget*> shown;
        for (int i = 0; i < m_layout->count(); ++i) {
            const QWidget* part = m_layout->itemAt(i)->widget();
            if (part != nullptr && !part->isHidden())
                shown.push_back(part);
        }
        return shown;
    }

    QBoxLayout* m_layout;
};

} // namespace

ConfigurationArchivePage::ConfigurationArchivePage(const ViewModelFactory& viewModels,
                                                   QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModels.archives(this))
    , m_paths(viewModels.deploymentPaths(this)) {
    setObjectName(QStringLiteral("configurationArchivePage"));
    auto* column = flushColumn(this, cardSpacing);
    m_appFiles = new AppFilesCard(*m_viewModel, *m_paths);
    column->addWidget(new Card(m_appFiles));
    column->addWidget(new Card(makeEncryptionCard()));
    column->addWidget(new Card(makeVersionsCard()));
    column->addWidget(new Card(makeArchivesCard()));
    column->addStretch();

    // Recorded before the first refresh, which retranslate runs below, so that the state found at
    // the start is not taken for a reset. Only a different ID later on is.
    m_resetSeen = m_viewModel->state().configurationResetID;
    connect(m_viewModel, &ViewModel::changed, this, &ConfigurationArchivePage::refresh);
    // Both calls write to widgets made by the card functions, so they have to come after the
    // cards.
    recolour();
    retranslate();
}

ConfigurationArchivePage::~ConfigurationArchivePage() {
    // The sheet is a child of the window, not of the page, so it would not go away with the page
    // by itself.
    closeSheet();
}

QWidget* ConfigurationArchivePage::makeEncryptionCard() {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("encryptionCard"));
    QVBoxLayout* column = flushColumn(content, 8);
    // The button goes under the title where both do not fit side by side.
    auto* row = new FittingRow(8, 8);
    row->setObjectName(QStringLiteral("encryptionRow"));
    m_encryptionTitle = new SymbolLabel(Symbol::lockOpen, DesignColor::brandBlue,
                                        QStringLiteral("encryptionTitle"));
    m_encryptionTitle->setTextFont(sectionTitleFont());
    row->addPart(m_encryptionTitle, Qt::AlignJustify, true);
    m_passwordButton = new QPushButton;
    m_passwordButton->setObjectName(QStringLiteral("passwordButton"));
    row->addPart(m_passwordButton, Qt::AlignLeft);
    column->addWidget(row);
    m_encryptionNote = makeNote(QStringLiteral("encryptionNote"));
    column->addWidget(m_encryptionNote);
    connect(m_passwordButton, &QPushButton::clicked, this, [this] {
        if (m_viewModel->state().canConfigureBackups)
            present(Sheet::configureEncryption);
    });
    return content;
}

QWidget* ConfigurationArchivePage::makeVersionsCard() {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("versionsCard"));
    QVBoxLayout* column = flushColumn(content, 10);
    auto* row = new QHBoxLayout;
    row->setSpacing(archivePageRowSpacing);
    m_versionsTitle = new SymbolLabel(Symbol::clockArrowCirclepath, DesignColor::brandBlue,
                                      QStringLiteral("versionsTitle"));
    m_versionsTitle->setTextFont(sectionTitleFont());
    row->addWidget(m_versionsTitle, 1);
    row->addSpacing(12);
    m_backupSwitch = makeSwitch(QStringLiteral("backupSwitch"));
    row->addWidget(m_backupSwitch, 0, Qt::AlignVCenter);
    column->addLayout(row);
    m_versionsNote = makeNote(QStringLiteral("versionsNote"));
    column->addWidget(m_versionsNote);

    // The date after its caption, or under it where both do not fit on one line.
    auto* kept = new FittingRow(5, 2);
    m_keptRow = kept;
    m_keptRow->setObjectName(QStringLiteral("keptDateRow"));
    auto* check = new SymbolLabel(Symbol::checkmarkCircleFill, DesignColor::systemGreen,
                                  QStringLiteral("keptCaption"));
    check->setTextFont(AppFont::caption());
    m_keptCaption = check->label();
    // On one line each: a wrapped label's ideal width is a quarter of a long line, which
    // would break a short caption over three.
    m_keptCaption->setWordWrap(false);
    kept->addPart(check, Qt::AlignJustify);
    m_keptDate = makePlainLabel(QStringLiteral("keptDate"), nullptr, false);
    setAppFont(m_keptDate, AppFont::caption());
    kept->addPart(m_keptDate, Qt::AlignJustify);
    column->addWidget(m_keptRow);

    auto* actions = new QHBoxLayout;
    m_backupBusy = new BusyIndicator(BusyIndicatorSize::small);
    m_backupBusy->setObjectName(QStringLiteral("backupBusy"));
    actions->addWidget(m_backupBusy);
    actions->addStretch();
    m_backUpNow = new QPushButton;
    m_backUpNow->setObjectName(QStringLiteral("backUpNow"));
    actions->addWidget(m_backUpNow);
    column->addLayout(actions);

    // Listens to clicked, not toggled: setChecked does not emit clicked, so neither refresh nor
    // the correction below sends the value to the model again.
    connect(m_backupSwitch, &QAbstractButton::clicked, this, [this](bool on) {
        m_viewModel->setBackupEnabled(on);
        // A refused change puts the switch back where the model is.
        m_backupSwitch->setChecked(m_viewModel->state().backupEnabled);
    });
    connect(m_backUpNow, &QPushButton::clicked, this, [this] {
        // The state is read at the press, not when the button was last enabled.
        if (m_viewModel->state().canBackUpNow)
            m_viewModel->backUpNow();
    });
    return content;
}

QWidget* ConfigurationArchivePage::makeArchivesCard() {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("archivesCard"));
    QVBoxLayout* column = flushColumn(content, 14);
    m_archivesTitle = new SymbolLabel(Symbol::squareAndArrowUpOnSquare, DesignColor::brandBlue,
                                      QStringLiteral("archivesTitle"));
    m_archivesTitle->setTextFont(sectionTitleFont());
    column->addWidget(m_archivesTitle);
    m_contentsNote = makeNote(QStringLiteral("archiveContentsNote"));
    column->addWidget(m_contentsNote);

    auto* group = new ButtonGroup;
    group->setObjectName(QStringLiteral("archiveButtons"));
    m_buttonGroup = group;
    m_buttonLayout = group->boxLayout();
    m_export = new QPushButton;
    m_export->setObjectName(QStringLiteral("export"));
    group->addPart(m_export);
    m_import = new QPushButton;
    m_import->setObjectName(QStringLiteral("import"));
    group->addPart(m_import);
    m_archiveBusy = new BusyIndicator(BusyIndicatorSize::small);
    m_archiveBusy->setObjectName(QStringLiteral("archiveBusy"));
    // The indicator is a part like the buttons. When it appears during an operation it adds its
    // width and one gap to the ideal row, which can turn the group into a column until it is
    // hidden again.
    group->addPart(m_archiveBusy);
    column->addWidget(group);

    m_unsaved = makeNote(QStringLiteral("unsavedNote"));
    column->addWidget(m_unsaved);

    connect(m_export, &QPushButton::clicked, this, &ConfigurationArchivePage::exportConfiguration);
    connect(m_import, &QPushButton::clicked, this, &ConfigurationArchivePage::importConfiguration);
    return content;
}

bool ConfigurationArchivePage::buttonsInRow() const {
    // ButtonGroup is local to this source, so the header holds it as a plain QWidget. The cast is
    // valid because m_buttonGroup is set only in makeArchivesCard, to a ButtonGroup; it must not
    // be called before that.
    return static_cast<const ButtonGroup*>(m_buttonGroup)->isRow();
}

void ConfigurationArchivePage::refresh() {
    const ArchivesViewModel::State& state = m_viewModel->state();
    if (state.configurationResetID != m_resetSeen) {
        // Stored before anything is closed, so a refresh reached again from the closing would find
        // the IDs equal and not handle the same reset twice.
        m_resetSeen = state.configurationResetID;
        // The configuration the sheet or the pending import belonged to is gone.
        closeSheet();
        // Needed besides closeSheet, which cuts the finished handler that would have dropped the
        // pending archive and does not touch the pending path.
        forgetImport();
    }

    m_encryptionTitle->setSymbol(state.encryptionEnabled ? Symbol::lockShieldFill
                                                         : Symbol::lockOpen,
                                 DesignColor::brandBlue);
    m_passwordButton->setEnabled(state.canConfigureBackups);
    m_backupSwitch->setChecked(state.backupEnabled);
    m_backupSwitch->setEnabled(state.backupSwitchEnabled);
    // Without a date the whole row is hidden, so the label may keep its old text.
    m_keptRow->setVisible(state.lastBackupDate.has_value());
    if (state.lastBackupDate)
        m_keptDate->setText(keptVersionDate(*state.lastBackupDate, environmentLanguage(this)));
    m_backupBusy->setVisible(state.backupInProgress);
    m_backUpNow->setEnabled(state.canBackUpNow);
    m_export->setEnabled(state.canExport);
    m_import->setEnabled(state.canImport);
    m_archiveBusy->setVisible(state.archiveOperationInProgress);
    m_unsaved->setVisible(state.hasUnsavedChanges);

    const auto text = [this](ArchiveEncryptionTextKey key) {
        return environmentText(this, archiveEncryptionFrenchText(key));
    };
    m_encryptionTitle->setText(text(ArchiveEncryptionTextKey::exportEncryption));
    // The wording of the button and the note follows encryptionEnabled, so it is set at each
    // refresh. A change of language reaches it through the refresh that ends retranslate.
    m_passwordButton->setText(
        environmentText(this, ArchivesViewModel::encryptionButtonKey(state.encryptionEnabled)));
    m_encryptionNote->setText(
        environmentText(this, ArchivesViewModel::encryptionNoticeKey(state.encryptionEnabled)));

    // While the page is hidden the request is left in the model, and showEvent takes it up later.
    if (state.importRequest && isVisible())
        answerImportRequest();
}

void ConfigurationArchivePage::retranslate() {
    const auto text = [this](ArchiveEncryptionTextKey key) {
        return environmentText(this, archiveEncryptionFrenchText(key));
    };
    const QString keep =
        environmentText(this, Fr::text("Conserver les configurations précédentes"));
    m_versionsTitle->setText(keep);
    m_backupSwitch->setLabel(keep);
    m_versionsNote->setText(environmentText(
        this, Fr::text("Après chaque modification enregistrée, les cinq dernières versions "
                       "automatiques sont conservées dans Configuration, sous le nom "
                       "settings_AAAA-MM-JJ_HH-MM-SS.vistrel.")));
    m_keptCaption->setText(environmentText(this, Fr::text("Dernière configuration conservée :")));
    m_backUpNow->setText(environmentText(this, Fr::text("Créer une copie maintenant")));
    m_archivesTitle->setText(environmentText(this, Fr::text("Exporter et importer")));
    m_contentsNote->setText(text(ArchiveEncryptionTextKey::archiveContentsNotice));
    m_export->setText(environmentText(this, Fr::text("Exporter…")));
    m_import->setText(environmentText(this, Fr::text("Importer…")));
    m_unsaved->setText(environmentText(
        this, Fr::text("Enregistrez les modifications avant d’importer, d’exporter ou de "
                       "sauvegarder.")));
    refresh();
}

void ConfigurationArchivePage::recolour() {
    const DesignColor secondary = DesignColor::secondaryLabel;
    for (QLabel* note : {m_encryptionNote, m_versionsNote, m_contentsNote})
        setTextColour(note, secondary);
    setTextColour(m_unsaved, DesignColor::warningText);
    // The icons are made with the ink the palette has now. changeEvent runs this again on a
    // palette change, or they would keep the former colour.
    const QColor ink = palette().color(QPalette::ButtonText);
    m_export->setIcon(symbolIcon(Symbol::squareAndArrowUp, ink));
    m_import->setIcon(symbolIcon(Symbol::squareAndArrowDown, ink));
}

void ConfigurationArchivePage::arrangeButtons() {
    static_cast<ButtonGroup*>(m_buttonGroup)->arrange();
}

void ConfigurationArchivePage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        recolour();
    QWidget::changeEvent(event);
}

void ConfigurationArchivePage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrangeButtons();
}

void ConfigurationArchivePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Asked for while the page was not on screen (the vanished-library sheet's import).
    answerImportRequest();
}

void ConfigurationArchivePage::exportConfiguration() {
    const ArchivesViewModel::State& state = m_viewModel->state();
    // Nothing is written without a password: the sheet asks for one, and the export waits
    // for the next press.
    if (!state.encryptionEnabled) {
        if (state.canConfigureBackups)
            present(Sheet::configureEncryption);
        return;
    }
    if (!state.canExport)
        return;
    // The file dialog may stay open for long, and the page or the model can be destroyed
    // meanwhile. The coroutine holds both through pointers that then turn null.
    const QPointer<ConfigurationArchivePage> self(this);
    const QPointer<ArchivesViewModel> viewModel(m_viewModel);
    auto body = [self, viewModel](std::stop_token) -> QCoro::Task<void> {
        auto choosing = viewModel->chooseExportFile();
        const std::optional<QString> path = co_await choosing;
        // Stops if the page or the model is gone, or if the dialog gave no path.
        if (!self || !viewModel || !path)
            co_return;
        auto exporting = viewModel->exportConfiguration(*path);
        co_await exporting;
    };
    // Only the handle of the latest operation is kept: a new export or import replaces it.
    m_work = TaskHandle::start(std::move(body));
}

void ConfigurationArchivePage::importConfiguration() {
    const QPointer<ConfigurationArchivePage> self(this);
    const QPointer<ArchivesViewModel> viewModel(m_viewModel);
    auto body = [self, viewModel](std::stop_token) -> QCoro::Task<void> {
        auto choosing = viewModel->chooseImportFile();
        const std::optional<QString> path = co_await choosing;
        if (!self || !viewModel || !path)
            co_return;
        // The first reading is tried without a password. A plain archive comes back at once and
        // goes to the preview; for an encrypted one needsPassword sends the path to the unlock
        // sheet, which reads the file again with what the user typed.
        auto reading = viewModel->readArchive(*path, std::nullopt);
        ArchivesViewModel::ArchiveReading read = co_await reading;
        if (!self)
            co_return;
        if (read.archive) {
            // Set before present, which opens no preview while m_pendingArchive is empty. The
            // closeSheet at the start of present leaves it alone.
            self->m_pendingArchive = std::move(read.archive);
            self->present(Sheet::importPreview);
        } else if (read.needsPassword) {
            self->m_pendingImportPath = *path;
            self->present(Sheet::unlockImport);
        }
        // Otherwise the model said why, or refused to read while something else ran.
    };
    m_work = TaskHandle::start(std::move(body));
}

void ConfigurationArchivePage::answerImportRequest() {
    // Cleared before the dialog opens, so that one request opens one dialog.
    if (m_viewModel->takeImportRequest())
        importConfiguration();
}

void ConfigurationArchivePage::forgetImport() {
    m_pendingArchive.reset();
    m_pendingImportPath.reset();
}

// Replaces whatever sheet is open with one of the given kind. The data it shows has to be in the
// pending members already. The sheet's parent is the window, so that it blocks the whole window
// and not just the page.
void ConfigurationArchivePage::present(Sheet kind) {
    closeSheet();
    QWidget* window = this->window();
    QDialog* sheet = nullptr;
    switch (kind) {
    case Sheet::configureEncryption:
        sheet = new ArchivePasswordSheet(*m_viewModel, window);
        break;
    case Sheet::unlockImport: {
        auto* unlock =
            new ArchiveUnlockSheet(*m_viewModel, m_pendingImportPath.value_or(QString()), window);
        // The finished handler below drops only the archive of a preview, so a cancelled unlock
        // has to forget its path here.
        connect(unlock, &ArchiveUnlockSheet::cancelledByUser, this,
                [this] { m_pendingImportPath.reset(); });
        connect(unlock, &ArchiveUnlockSheet::unlocked, this,
                [this](const ConfigurationArchive& archive) {
                    m_pendingImportPath.reset();
                    // Copied before present, because the reference comes from the unlock sheet's
                    // own reading and present closes that sheet.
                    m_pendingArchive = archive;
                    // The preview takes the unlock sheet's place.
                    present(Sheet::importPreview);
                });
        sheet = unlock;
        break;
    }
    case Sheet::importPreview:
        // closeSheet has already run, so returning here leaves the page with no sheet and no kind
        // recorded.
        if (!m_pendingArchive)
            return;
        sheet = new ArchiveImportPreview(*m_viewModel, *m_pendingArchive, window);
        break;
    }
    m_sheet = sheet;
    m_sheetKind = kind;
    // The handler remembers which sheet it belongs to, so a late signal from a former sheet cannot
    // wipe the record of its successor. The end of a preview, accepted or not, also drops the
    // archive it showed.
    connect(sheet, &QDialog::finished, this, [this, sheet] {
        if (m_sheet != sheet)
            return;
        m_sheet = nullptr;
        if (m_sheetKind == Sheet::importPreview)
            m_pendingArchive.reset();
        m_sheetKind.reset();
    });
    // Returns at once, without waiting for an answer as exec would; the outcome arrives through
    // the connections made above, which is why they come first.
    sheet->open();
}

void ConfigurationArchivePage::closeSheet() {
    // m_sheet is a QPointer, so a sheet already destroyed along with its window reads as null and
    // is left alone.
    if (!m_sheet)
        return;
    // Closed by the page, not by the user: nothing of its own answer follows.
    QDialog* closing = m_sheet;
    // The record is cleared and the connections to the page are cut before done, which emits
    // finished while it runs. Otherwise signals sent on the way out could be taken for the user's
    // answer and drop an import that present is about to continue.
    m_sheet = nullptr;
    m_sheetKind.reset();
    disconnect(closing, nullptr, this, nullptr);
    closing->done(QDialog::Rejected);
}

} // namespace vistrel
