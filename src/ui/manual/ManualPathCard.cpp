/*
 * Shows the folders of both panes as two columns in a card and refreshes them from the view model.
 * follow() copies title, symbol, path, colour and busy state out of the state at construction and
 * at each change; nothing goes back the other way. The view model is held by reference and must
 * outlive the card.
 */
#include "ui/manual/ManualPathCard.h"

#include "app/viewmodels/ManualDeploymentViewModel.h"
#include "ui/deployment/DeploymentLayoutRules.h"
#include "ui/deployment/DeploymentPathColumn.h"
#include "ui/deployment/PathColumnsBox.h"
#include "ui/design/Card.h"
#include "ui/design/DeploymentPathText.h"

#include <QVBoxLayout>

namespace vistrel {

ManualPathCard::ManualPathCard(ManualDeploymentViewModel& viewModel, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_card(new Card)
    , m_localPath(new DeploymentPathText)
    , m_remotePath(new DeploymentPathText) {
    setObjectName(QStringLiteral("pathCard"));
    // The path text is made first, because the column takes it in its constructor.
    m_local = new DeploymentPathColumn(viewModel.clock(), m_localPath);
    m_local->setObjectName(QStringLiteral("localColumn"));
    m_remote = new DeploymentPathColumn(viewModel.clock(), m_remotePath);
    m_remote->setObjectName(QStringLiteral("remoteColumn"));
    m_localPath->setObjectName(QStringLiteral("localPath"));
    m_remotePath->setObjectName(QStringLiteral("remotePath"));
    // The box chooses between row and stack by its width; columnsSideBySide() only passes its
    // answer on.
    m_columns = new PathColumnsBox(
        m_local, {m_remote},
        {.rowFrom = pathColumnsRowWidth, .stackSpacing = 16, .rowDividerHeight = 56});
    m_columns->setObjectName(QStringLiteral("pathColumns"));
    // Laid out in a content of its own, so the card gives the columns its whole width.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("pathContent"));
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_columns);
    m_card->setContent(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_card);
    // Called once by hand, since the signal reports only later changes.
    follow();
    connect(&m_viewModel, &ViewModel::changed, this, &ManualPathCard::follow);
}

bool ManualPathCard::columnsSideBySide() const {
    return m_columns->sideBySide();
}

void ManualPathCard::follow() {
    const ManualDeploymentViewModel::State& state = m_viewModel.state();
    // Pairs each column with its own pane, so both get the same treatment.
    for (const auto& [column, pane] :
         {std::pair{m_local, &state.local}, std::pair{m_remote, &state.remote}}) {
        column->setColumn(pane->column.title, pane->column.symbol, pane->column.fullPath);
        column->setFolderColor(state.folderColor);
        column->setBusy(state.isInteractionLocked);
        column->setEditable(false);
    }
    // The full path goes to the text as well as to the column above: they are set separately, and
    // both must be kept up to date.
    m_localPath->setPath(state.local.column.fullPath);
    m_remotePath->setPath(state.remote.column.fullPath);
}

} // namespace vistrel
