/*
 * Puts a profile's source and target folders and a line of summary on one card, and refills them
 * from two view models. Path changes run through followPaths into the two columns; deployment
 * changes run through followSummary into the badge, the text and their visibility. The two refills
 * are independent, except that a language change runs both. Whether the summary shows also depends
 * on the screen's error list, which is reported through setErrorListShown.
 */
#include "ui/deployment/DeploymentPathsCard.h"

#include "app/viewmodels/DeploymentPathsViewModel.h"
#include "app/viewmodels/DeploymentViewModel.h"
#include "ui/deployment/DeploymentLayoutRules.h"
#include "ui/deployment/DeploymentPathColumn.h"
#include "ui/deployment/PathColumnsBox.h"
#include "ui/design/Card.h"
#include "ui/design/DeploymentPathText.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/Divider.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/PlainToolTip.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace vistrel {

// The summary's symbol, white on a circle of its colour, 21 points across.
class SummaryBadge final : public QWidget {
public:
    SummaryBadge() {
        setFixedSize(21, 21);
        setObjectName(QStringLiteral("summaryBadge"));
    }
    void setSummary(DesignColor color, Symbol symbol) {
        m_color = color;
        m_symbol = symbol;
        update();
    }
    DesignColor color() const { return m_color; }
    Symbol symbol() const { return m_symbol; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(designColor(m_color, palette()));
        painter.drawEllipse(QRectF(rect()));
        // 11 points, bold: a thick mark in the middle of the circle.
        const int side =
            std::min(15, int(std::round(11 * textSizeScale(environmentTextSize(this)))));
        // The mark grows with the text size but stops at 15, because the circle stays 21 across:
        // at a scale of 1.5, 11 points give 16.5, rounded to 17 and cut to 15. It then starts at
        // 10.5 − 7.5 = 3.
        const QRectF box(QRectF(rect()).center() - QPointF(side / 2.0, side / 2.0),
                         QSizeF(side, side));
        // The mark's colour is asked for without the palette, so unlike the circle it does not
        // follow the widget's palette.
        painter.drawPixmap(box.topLeft(),
                           symbolPixmap(m_symbol, designColor(DesignColor::bubbleText, false),
                                        QSize(side, side), devicePixelRatioF()));
    }

private:
    DesignColor m_color = DesignColor::secondaryLabel;
    Symbol m_symbol = Symbol::minus;
};

// Both view models are kept by reference and must outlive the card. The connections below end by
// themselves when the card is deleted.
DeploymentPathsCard::DeploymentPathsCard(DeploymentPathsViewModel& paths,
                                         DeploymentViewModel& deployment, QWidget* parent)
    : QWidget(parent)
    , m_paths(paths)
    , m_deployment(deployment)
    , m_card(new Card)
    , m_sourceText(new DeploymentPathText)
    , m_targetText(new DeploymentPathText)
    , m_summaryDivider(makeDivider(Qt::Horizontal))
    , m_summaryRow(new QWidget)
    , m_summaryBadge(new SummaryBadge)
    , m_summaryText(new QLabel) {
    setObjectName(QStringLiteral("pathsCard"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_card);

    // The columns are built here rather than in the initialiser list because they take the path
    // texts created there. Neither is made editable, so the choose button stays hidden and a
    // double tap only folds or unfolds.
    m_source = new DeploymentPathColumn(paths.clock(), m_sourceText);
    m_source->setObjectName(QStringLiteral("sourceColumn"));
    m_target = new DeploymentPathColumn(paths.clock(), m_targetText);
    m_target->setObjectName(QStringLiteral("targetColumn"));
    m_sourceText->setObjectName(QStringLiteral("sourcePath"));
    m_targetText->setObjectName(QStringLiteral("targetPath"));
    // The threshold is the constant that pathColumnsSideBySide tests, so the box and that rule
    // change over at the same width.
    m_columns = new PathColumnsBox(
        m_source, {m_target},
        {.rowFrom = pathColumnsRowWidth, .stackSpacing = 16, .rowDividerHeight = 56});
    m_columns->setObjectName(QStringLiteral("pathColumns"));

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("pathsContent"));
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    stack->addWidget(m_columns);
    m_summaryDivider->setObjectName(QStringLiteral("summaryDivider"));
    stack->addWidget(m_summaryDivider);
    m_summaryRow->setObjectName(QStringLiteral("summaryRow"));
    auto* row = new QHBoxLayout(m_summaryRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(m_summaryBadge, 0, Qt::AlignVCenter);
    m_summaryText->setObjectName(QStringLiteral("summary"));
    m_summaryText->setTextFormat(Qt::PlainText);
    m_summaryText->setWordWrap(true);
    setAppFont(m_summaryText, AppFont::body());
    QSizePolicy wrapping(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // A wrapped summary needs more height in a narrower card, so the layout must work out the
    // height from the width.
    wrapping.setHeightForWidth(true);
    m_summaryText->setSizePolicy(wrapping);
    row->addWidget(m_summaryText, 1, Qt::AlignVCenter);
    stack->addWidget(m_summaryRow);
    m_card->setContent(content);

    // The signals report later changes only, so the card is filled once by hand.
    followPaths();
    followSummary();
    connect(&m_paths, &ViewModel::changed, this, &DeploymentPathsCard::followPaths);
    connect(&m_deployment, &ViewModel::changed, this, &DeploymentPathsCard::followSummary);
}

bool DeploymentPathsCard::columnsSideBySide() const {
    return m_columns->sideBySide();
}

int DeploymentPathsCard::contentWidth() const {
    return m_columns->width();
}

QWidget* DeploymentPathsCard::summaryBadge() const {
    return m_summaryBadge;
}

void DeploymentPathsCard::followPaths() {
    const DeploymentPathsViewModel::State& state = m_paths.state();
    const AppLanguage language = environmentLanguage(this);
    const TranslationTables& tables = environmentTables(this);
    const std::pair<DeploymentPathColumn*, const DeploymentPathsViewModel::Column*> columns[] = {
        {m_source, &state.source}, {m_target, &state.target}};
    for (const auto& [column, shown] : columns) {
        // The path is worded in the current language here, and the same string goes to the compact
        // text and the full path. If a new language words it differently, the column sees another
        // path and folds.
        const QString path = shown->fullPath.in(language, tables);
        column->setColumn(shown->title, shown->symbol, path);
        // The cast holds because the constructor gave both columns a DeploymentPathText as
        // content.
        static_cast<DeploymentPathText*>(column->content())->setPath(path);
        column->setFolderColor(state.folderColor);
        // This runs at every change of the view model, so a change of busy alone also passes the
        // same path again; the column leaves an unfolded path open then.
        column->setBusy(state.isBusy);
    }
}

void DeploymentPathsCard::followSummary() {
    const DeploymentViewModel::State& state = m_deployment.state();
    const QString text = state.summary.text.in(environmentLanguage(this), environmentTables(this));
    m_summaryText->setText(text);
    m_summaryBadge->setToolTip(plainToolTip(text));
    m_summaryBadge->setSummary(frameColor(state.summary.tone), frameSymbol(state.summary.symbol));
    // The summary is hidden in one case out of four: the state asks for no summary and the error
    // list is on screen. With the list off screen it stays, as nothing else would give the
    // message.
    const bool shows = state.showsSummary || !m_errorListShown;
    // The divider goes with the row, or it would stand alone at the foot of the card.
    m_summaryDivider->setVisible(shows);
    m_summaryRow->setVisible(shows);
}

void DeploymentPathsCard::setErrorListShown(bool shown) {
    m_errorListShown = shown;
    // The visibility combines this flag with the state, so it is worked out anew here without
    // waiting for the view model.
    followSummary();
}

void DeploymentPathsCard::changeEvent(QEvent* event) {
    // The texts are translated when they are filled in, so a new language means filling them in
    // again.
    if (event->type() == QEvent::LocaleChange) {
        followPaths();
        followSummary();
    }
    QWidget::changeEvent(event);
}

} // namespace vistrel
