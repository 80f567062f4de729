/*
 * Stacks a title and its subtitle lines in one block and hands it, with the connection status, to
 * a row that sets them side by side or one under the other. The texts are held as keys; follow()
 * words them, takes the profile's name from the view model and decides what is visible. It runs at
 * construction, on each view model change, on a language change and when the lines are replaced.
 * Whenever the number of keys changes, makeFurtherLines() has to run before it.
 */
#include "ui/deployment/DeploymentHeader.h"

#include "app/viewmodels/ConnectionStatusViewModel.h"
#include "core/LocalizableText.h"
#include "core/LocalizedText.h"
#include "ui/deployment/ConnectionStatusControl.h"
#include "ui/deployment/FittingRow.h"
#include "ui/design/DesignEnvironment.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace vistrel {

namespace {

QLabel* subtitleLabel() {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setAppFont(label, AppFont::subheadline());
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

DeploymentHeader::DeploymentHeader(ConnectionStatusViewModel& viewModel, QString title,
                                   QStringList subtitleLines, bool showsConnection, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_titleKey(std::move(title))
    , m_subtitleKeys(std::move(subtitleLines))
    , m_showsConnection(showsConnection)
    , m_row(new FittingRow(16, 12))
    , m_title(new QLabel)
    , m_firstLine(subtitleLabel())
    , m_status(new ConnectionStatusControl(viewModel)) {
    setObjectName(QStringLiteral("deploymentHeader"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(m_row);

    // One widget around the title and the lines lets the row place them as a single part.
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("titleBlock"));
    m_lines = new QVBoxLayout(block);
    m_lines->setContentsMargins(0, 0, 0, 0);
    m_lines->setSpacing(5);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    setAppFont(m_title, AppFont::fixed(28, QFont::Bold, FontDesign::rounded));
    m_lines->addWidget(m_title);
    m_firstLine->setObjectName(QStringLiteral("subtitle"));
    m_lines->addWidget(m_firstLine);
    makeFurtherLines();

    m_row->addPart(block, Qt::AlignLeft);
    m_row->addRowSpace(4);
    m_status->setObjectName(QStringLiteral("connectionStatus"));
    m_row->addPart(m_status, Qt::AlignRight);
    follow();
    connect(&m_viewModel, &ViewModel::changed, this, &DeploymentHeader::follow);
}

// Makes a label for each key after the first: three keys give two labels, one key or none gives no
// label. The labels stay without text until the next follow(). Deleting the old ones also removes
// them from the layout, so the new ones are appended right under the first line.
void DeploymentHeader::makeFurtherLines() {
    qDeleteAll(m_furtherLines);
    m_furtherLines.clear();
    for (qsizetype line = 1; line < m_subtitleKeys.size(); ++line) {
        QLabel* further = subtitleLabel();
        m_lines->addWidget(further);
        m_furtherLines << further;
    }
}

void DeploymentHeader::setSubtitleLines(QStringList subtitleLines) {
    if (subtitleLines == m_subtitleKeys)
        return;
    // Compared before the move below replaces the old keys. With an equal count the labels are
    // reused and only their texts change.
    const bool sameCount = subtitleLines.size() == m_subtitleKeys.size();
    m_subtitleKeys = std::move(subtitleLines);
    if (!sameCount)
        makeFurtherLines();
    follow();
}

bool DeploymentHeader::statusBesideTitle() const {
    return m_row->isRow();
}

void DeploymentHeader::follow() {
    const ConnectionStatusViewModel::State& state = m_viewModel.state();
    m_title->setText(environmentText(this, m_titleKey));
    // Keys given by the screen take precedence; without them the line names the profile in use and
    // is hidden while none is selected.
    if (!m_subtitleKeys.isEmpty()) {
        m_firstLine->setText(environmentText(this, m_subtitleKeys.first()));
        // An earlier pass without keys may have hidden the label, so it has to be shown again.
        m_firstLine->setVisible(true);
    } else {
        // The name as the profile holds it, never read as markup.
        m_firstLine->setText(LocalizableText(Fr::text("Profil utilisé « %1 »"), {state.profileName})
                                 .in(environmentLanguage(this), environmentTables(this)));
        m_firstLine->setVisible(state.hasSelectedProfile);
    }
    // The label at index 0 shows the key at index 1, as the first key belongs to m_firstLine. The
    // index stays in range because the labels are rebuilt when the count of keys changes.
    for (qsizetype line = 0; line < m_furtherLines.size(); ++line)
        m_furtherLines[line]->setText(environmentText(this, m_subtitleKeys[line + 1]));
    m_status->setVisible(m_showsConnection && state.hasSelectedProfile);
}

void DeploymentHeader::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        follow();
    QWidget::changeEvent(event);
}

} // namespace vistrel
