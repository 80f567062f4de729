#include "ui/manual/RemoteEditingLayouts.h"

#include "core/LocalizedText.h"
#include "editing/RemoteEditingSession.h"
#include "ui/design/AppFont.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/WidgetLook.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>

namespace vistrel::editingLayout {

namespace {

// Side by side from two panes of 220 and the 14 between them.
constexpr int sideBySideWidth = 454;

// Moves `widget` to the end of `line` when it stands in `other`.
void putOnLine(QWidget* widget, QHBoxLayout* line, QHBoxLayout* other) {
    if (other->indexOf(widget) < 0)
        return;
    other->removeWidget(widget);
    line->addWidget(widget);
}

QWidget* comparisonPane(QWidget* parent, const QString& name, const QString& title,
                        const QString& text) {
    auto* pane = new QWidget(parent);
    pane->setObjectName(name);
    pane->setMinimumWidth(220);
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    QLabel* heading = makePlainLabel(QStringLiteral("title"), pane);
    setAppFont(heading, AppFont::caption().weighted(QFont::DemiBold));
    heading->setText(title);
    column->addWidget(heading);
    auto* box = new QPlainTextEdit(pane);
    box->setObjectName(QStringLiteral("text"));
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    box->setFixedHeight(180);
    box->setTabChangesFocus(true);
    // Verbatim, whatever it holds: never read as markup.
    box->setPlainText(text);
    column->addWidget(box);
    return pane;
}

// The comparison under a row: both versions side by side when they fit, else one above the
// other.
class Comparison final : public QWidget {
public:
    Comparison(const RemoteEditingComparison& comparison, QWidget* parent)
        : QWidget(parent)
        , m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this)) {
        setObjectName(QStringLiteral("comparison"));
        // Stacked, the panes need the width of one.
        m_layout->setSizeConstraint(QLayout::SetNoConstraint);
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(14);
        m_layout->addWidget(comparisonPane(this, QStringLiteral("local"),
                                           environmentText(parent, Fr::text("Votre copie locale")),
                                           comparison.localText));
        m_layout->addWidget(comparisonPane(this, QStringLiteral("remote"),
                                           environmentText(parent, Fr::text("Version du serveur")),
                                           comparison.remoteText));
    }
    bool isStacked() const { return m_layout->direction() == QBoxLayout::TopToBottom; }
    QSize minimumSizeHint() const override { return {220, QWidget::minimumSizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        m_layout->setDirection(width() >= sideBySideWidth ? QBoxLayout::LeftToRight
                                                          : QBoxLayout::TopToBottom);
    }

private:
    QBoxLayout* m_layout;
};

// The card's title line: the title and the count with "Tout terminer" beside them while they
// fit, else the button on a line of its own at the trailing edge. The narrow arrangement's
// width is the least, so the line lets the card narrow until its comparison stacks.
class HeaderRow final : public QWidget {
public:
    HeaderRow(QWidget* titles, QWidget* button)
        : m_titles(titles)
        , m_button(button)
        , m_first(new QHBoxLayout)
        , m_second(new QHBoxLayout) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        column->setSizeConstraint(QLayout::SetNoConstraint);
        m_first->setSpacing(10);
        m_first->addWidget(titles, 1);
        m_first->addWidget(button);
        m_second->addStretch(1);
        column->addLayout(m_first);
        column->addLayout(m_second);
    }

    QSize minimumSizeHint() const override {
        const int button = m_button->isHidden() ? 0 : m_button->sizeHint().width();
        return {std::max(m_titles->minimumSizeHint().width(), button),
                QWidget::minimumSizeHint().height()};
    }
    void rearrange() {
        const bool narrow =
            !m_button->isHidden() &&
            width() < m_titles->minimumSizeHint().width() + 10 + m_button->sizeHint().width();
        putOnLine(m_button, narrow ? m_second : m_first, narrow ? m_first : m_second);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        rearrange();
    }

private:
    QWidget* m_titles;
    QWidget* m_button;
    QHBoxLayout* m_first;
    QHBoxLayout* m_second;
};

// A row's two arrangements: everything on one line while it fits, else the actions on a
// second line at the trailing edge.
class EditingRow final : public QWidget {
public:
    EditingRow(QWidget* information, QWidget* badge, QWidget* actions)
        : m_information(information)
        , m_badge(badge)
        , m_actions(actions)
        , m_column(new QVBoxLayout(this))
        , m_first(new QHBoxLayout)
        , m_second(new QHBoxLayout) {
        m_column->setContentsMargins(0, 0, 0, 0);
        m_column->setSpacing(8);
        // The narrow arrangement's width is the least: the row never holds its window wide.
        m_column->setSizeConstraint(QLayout::SetNoConstraint);
        m_first->setSpacing(12);
        m_first->addWidget(information, 1);
        m_first->addSpacing(12);
        m_first->addWidget(badge);
        m_first->addWidget(actions);
        m_second->addStretch(1);
        m_column->addLayout(m_first);
        m_column->addLayout(m_second);
    }

    QSize minimumSizeHint() const override {
        const int first = informationWidth / 2 + 24 + m_badge->sizeHint().width();
        return {std::max(first, widestAction()), QWidget::minimumSizeHint().height()};
    }

protected:
    // Room for the path and the description on one line beside the badge and the actions.
    static constexpr int informationWidth = 260;

    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        const int actions = actionsInOneLine();
        const bool narrow =
            width() < informationWidth + 24 + m_badge->sizeHint().width() + 12 + actions;
        putOnLine(m_actions, narrow ? m_second : m_first, narrow ? m_first : m_second);
        // Narrower still, the actions go one above the other at the trailing edge.
        if (auto* bar = qobject_cast<QBoxLayout*>(m_actions->layout()))
            bar->setDirection(width() < actions ? QBoxLayout::TopToBottom
                                                : QBoxLayout::LeftToRight);
    }

private:
    QList<QWidget*> actionWidgets() const {
        QList<QWidget*> shown;
        for (QWidget* child : m_actions->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isHidden())
                shown << child;
        return shown;
    }
    int actionsInOneLine() const {
        int width = 0;
        for (QWidget* child : actionWidgets())
            width += child->sizeHint().width() + 8;
        return width;
    }
    int widestAction() const {
        int widest = 0;
        for (QWidget* child : actionWidgets())
            widest = std::max(widest, child->sizeHint().width());
        return widest;
    }

    QWidget* m_information;
    QWidget* m_badge;
    QWidget* m_actions;
    QVBoxLayout* m_column;
    QHBoxLayout* m_first;
    QHBoxLayout* m_second;
};

} // namespace

QWidget* makeComparison(const RemoteEditingComparison& comparison, QWidget* parent) {
    return new Comparison(comparison, parent);
}

QWidget* makeHeaderRow(QWidget* titles, QWidget* button) {
    return new HeaderRow(titles, button);
}

void rearrangeHeaderRow(QWidget* row) {
    static_cast<HeaderRow*>(row)->rearrange();
}

QWidget* makeEditingRow(QWidget* information, QWidget* badge, QWidget* actions) {
    return new EditingRow(information, badge, actions);
}

} // namespace vistrel::editingLayout
