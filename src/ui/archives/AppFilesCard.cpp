/*
 * Shows the application's folder and the button that moves it or grants access to it. The
 * constructor builds the widgets once and connects both view models to refresh(), which copies
 * their state into the widgets and also runs on a locale change. A click goes to ArchivesViewModel
 * alone, and the card keeps the task handle it returns; the widgets change only when a `changed`
 * signal follows. Colours are kept apart from the texts, in recolour(), because a palette change
 * needs nothing else.
 */
#include "ui/archives/AppFilesCard.h"

#include "app/viewmodels/ArchivesViewModel.h"
#include "app/viewmodels/DeploymentPathsViewModel.h"
#include "core/TaskHandle.h"
#include "ui/archives/ArchiveParts.h"
#include "ui/deployment/DeploymentPathColumn.h"
#include "ui/design/BusyIndicator.h"
#include "ui/design/DeploymentPathText.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/WidgetLook.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

// Members are initialised in declaration order, so m_pathText exists when it is passed to
// m_column. Both view models are held by reference and must outlive the card.
AppFilesCard::AppFilesCard(ArchivesViewModel& viewModel, DeploymentPathsViewModel& paths,
                           QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_paths(paths)
    , m_pathText(new DeploymentPathText)
    , m_column(new DeploymentPathColumn(paths.clock(), m_pathText))
    , m_contents(makeNote(QStringLiteral("contentsNote")))
    , m_access(makeNote(QStringLiteral("accessNote")))
    , m_busy(new BusyIndicator(BusyIndicatorSize::small))
    , m_choose(new QPushButton) {
    setObjectName(QStringLiteral("appFilesCard"));
    auto* column = flushColumn(this, 12);
    m_column->setObjectName(QStringLiteral("appFilesColumn"));
    m_column->setEditable(false);
    column->addWidget(m_column);
    column->addWidget(m_contents);
    column->addWidget(m_access);
    auto* row = new QHBoxLayout;
    m_busy->setObjectName(QStringLiteral("busy"));
    row->addWidget(m_busy);
    row->addStretch();
    m_choose->setObjectName(QStringLiteral("chooseFolder"));
    row->addWidget(m_choose);
    column->addLayout(row);

    connect(m_choose, &QPushButton::clicked, this, [this] {
        // The button's enabled state dates from the last refresh, so the permission is read again
        // at the click.
        if (m_viewModel.state().canChangeAppFilesLocation)
            m_choosing = m_viewModel.chooseAppFilesFolder();
    });
    connect(&viewModel, &ViewModel::changed, this, &AppFilesCard::refresh);
    connect(&paths, &ViewModel::changed, this, &AppFilesCard::refresh);
    // No signal or event has come yet, so the first colours and texts are set here.
    recolour();
    refresh();
}

AppFilesCard::~AppFilesCard() = default;

// Rewrites each widget from the current state whatever changed, so it can run any number of times
// and after either signal.
void AppFilesCard::refresh() {
    const ArchivesViewModel::State& state = m_viewModel.state();
    m_column->setColumn(Fr::text("Dossier de l’application"), QStringLiteral("folder.fill"),
                        state.appFilesRootPath);
    m_column->setFolderColor(m_paths.state().folderColor);
    m_column->setBusy(state.isPreparingAppFiles);
    m_pathText->setPath(state.appFilesRootPath);
    m_contents->setText(
        environmentText(this, ArchivesViewModel::appFilesNoteKey(state.hasLocalProfile)));
    m_access->setText(environmentText(this, Fr::text("Autorisez l’accès à Documents/Vistrel pour "
                                                     "réunir vos fichiers dans ce dossier. Vos "
                                                     "profils existants seront conservés et "
                                                     "chiffrés.")));
    // The text above is set even while the note is hidden, so it is already in the right language
    // when it appears.
    m_access->setVisible(!state.appFilesAuthorized);
    m_busy->setVisible(state.isPreparingAppFiles);
    m_choose->setText(
        environmentText(this, ArchivesViewModel::appFilesButtonKey(
                                  state.appFilesAuthorized, state.appFilesNeedAuthorization)));
    m_choose->setEnabled(state.canChangeAppFilesLocation);
}

void AppFilesCard::recolour() {
    const DesignColor secondary = DesignColor::secondaryLabel;
    setTextColour(m_contents, secondary);
    setTextColour(m_access, secondary);
}

void AppFilesCard::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        refresh();
    else if (event->type() == QEvent::PaletteChange)
        recolour();
    // Passed on for the handled types too, since QWidget has its own work to do on a change.
    QWidget::changeEvent(event);
}

} // namespace vistrel
