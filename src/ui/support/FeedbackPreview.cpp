/*
 * Shows a disclosure button above a two-column grid of labels and values drawn from the feedback
 * view model's state. The model's changed signal, a new time zone and a locale or palette change
 * all lead to follow(), which asks for the rows, adds or removes widget pairs at the end until
 * their number fits, then rewrites the texts. valueText() words each value in the widget's current
 * language. The button only shows or hides the grid, so the rows stay current while it is closed.
 */
#include "ui/support/FeedbackPreview.h"

#include "core/LocalizableText.h"
#include "ui/design/AppFont.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/ButtonKeys.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/ValueFormatters.h"
#include "ui/design/WidgetLook.h"
#include "ui/design/WrappedPlainText.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// The disclosure's title with its chevron, pointing right while closed and down while open.
class DisclosureButton final : public BrandButtonStyle {
public:
    explicit DisclosureButton(QWidget* parent)
        : BrandButtonStyle(parent)
        , m_label(makePlainLabel(QStringLiteral("previewTitle"), nullptr)) {
        setObjectName(QStringLiteral("previewToggle"));
        setCheckable(true);
        setFocusPolicy(Qt::TabFocus);
        setAppFont(m_label, AppFont::callout());
        auto* content = new QWidget;
        // Clicks on the label must reach the button underneath, not this covering widget.
        content->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* row = new QHBoxLayout(content);
        // The left margin of 18 leaves room for the chevron, which paintEvent() draws from x 2 to
        // x 14.
        row->setContentsMargins(18, 2, 4, 2);
        row->addWidget(m_label);
        setContent(content);
    }

    void setText(const QString& text) {
        m_label->setText(text);
        setAccessibleName(text);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!pressOnReturn(*this, *event))
            BrandButtonStyle::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent* event) override {
        BrandButtonStyle::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal side = 12;
        const QRectF chevron(2, (height() - side) / 2, side, side);
        paintDrawing(painter,
                     symbolDrawing(isChecked() ? Symbol::chevronDown : Symbol::chevronRight),
                     chevron, designColor(DesignColor::secondaryLabel, palette()), 2.5, true);
        if (hasFocus())
            paintFocusRing(painter, *this, QRectF(rect()).adjusted(1, 1, -1, -1), 4);
    }

private:
    QLabel* m_label;
};

} // namespace

FeedbackPreview::FeedbackPreview(FeedbackViewModel& viewModel, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_toggle(new DisclosureButton(this))
    , m_content(new QWidget(this))
    , m_grid(new QGridLayout(m_content)) {
    setObjectName(QStringLiteral("preview"));
    m_content->setObjectName(QStringLiteral("previewRows"));
    auto* column = flushColumn(this, 6);
    column->addWidget(m_toggle, 0, Qt::AlignLeft);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(16);
    m_grid->setVerticalSpacing(6);
    m_grid->setColumnStretch(1, 1);
    column->addWidget(m_content);
    // The button starts unchecked and toggled fires only on a change, so the closed state has to
    // be set here once.
    m_content->setVisible(false);
    connect(m_toggle, &QAbstractButton::toggled, m_content, &QWidget::setVisible);
    connect(&m_viewModel, &ViewModel::changed, this, &FeedbackPreview::follow);
    follow();
}

bool FeedbackPreview::isExpanded() const {
    return m_toggle->isChecked();
}

void FeedbackPreview::setExpanded(bool expanded) {
    m_toggle->setChecked(expanded);
}

void FeedbackPreview::setTimeZone(const QTimeZone& zone) {
    m_zone = zone;
    follow();
}

// Read back from the widgets, so the result is the wording on display, also while the grid is
// hidden.
QList<std::pair<QString, QString>> FeedbackPreview::rows() const {
    QList<std::pair<QString, QString>> shown;
    for (const auto& [label, value] : m_rows)
        shown.append({label->text(), value->text()});
    return shown;
}

QString FeedbackPreview::valueText(const FeedbackViewModel::PreviewRow& row) const {
    const FeedbackViewModel::State& state = m_viewModel.state();
    const AppLanguage language = environmentLanguage(this);
    const TranslationTables& tables = environmentTables(this);
    using Kind = FeedbackViewModel::PreviewValue;
    switch (row.kind) {
    case Kind::verbatim:
        return row.text;
    case Kind::key:
        return LocalizableText(row.text).in(language, tables);
    case Kind::dateTime:
        return feedbackPreviewDate(state.now, language, m_zone);
    // The count picks both the key and its arguments: one image passes the size alone, three pass
    // "3" and the total size, none passes "0" and the size of zero bytes. Key and arguments have
    // to agree.
    case Kind::captures: {
        qint64 bytes = 0;
        for (const FeedbackViewModel::Image& image : state.images)
            bytes += image.jpegBytes;
        const QString size = formatByteCount(bytes, language, tables);
        const qsizetype count = qsizetype(state.images.size());
        const QStringList values =
            count == 1 ? QStringList{size} : QStringList{QString::number(count), size};
        return LocalizableText(FeedbackViewModel::capturesSummaryKey(count), values)
            .in(language, tables);
    }
    }
    return row.text;
}

void FeedbackPreview::follow() {
    const std::vector<FeedbackViewModel::PreviewRow> rows =
        FeedbackViewModel::previewRows(m_viewModel.state());
    // Pairs leave from the end, so entry i of m_rows stays in grid row i. Going from six rows to
    // four deletes rows 5 and 4; a deleted widget leaves its layout by itself.
    while (m_rows.size() > qsizetype(rows.size())) {
        const auto [label, value] = m_rows.takeLast();
        delete label;
        delete value;
    }
    while (m_rows.size() < qsizetype(rows.size())) {
        // The size before the append is the next free grid row: with four pairs the new one goes
        // into row 4.
        const int place = int(m_rows.size());
        QLabel* label = makePlainLabel(QStringLiteral("previewLabel"), m_content);
        setAppFont(label, AppFont::caption());
        auto* value = new WrappedPlainText(m_content);
        value->setObjectName(QStringLiteral("previewValue"));
        setAppFont(value, AppFont::caption());
        m_grid->addWidget(label, place, 0, Qt::AlignTop | Qt::AlignLeft);
        m_grid->addWidget(value, place, 1, Qt::AlignTop);
        m_rows.append({label, value});
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [label, value] = m_rows[qsizetype(i)];
        label->setText(environmentText(this, rows[i].label));
        setTextColour(label, DesignColor::secondaryLabel);
        const QString text = valueText(rows[i]);
        // follow() runs at every change of the model, so an unchanged value is left alone and a
        // selection in it is kept.
        if (value->text() != text)
            value->setText(text);
    }
    // QAbstractButton::setText() is not virtual: without the cast the words would go to the
    // button's own text and miss the label. The constructor always puts a DisclosureButton in
    // m_toggle.
    static_cast<DisclosureButton*>(m_toggle)->setText(
        environmentText(this, Fr::text("Ce qui sera envoyé")));
}

void FeedbackPreview::changeEvent(QEvent* event) {
    // Label colours are set in follow() along with the words, so a palette change needs it too.
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::PaletteChange)
        follow();
    QWidget::changeEvent(event);
}

} // namespace vistrel
