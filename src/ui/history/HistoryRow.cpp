/*
 * Builds a record's clickable summary above its sliding details and keeps the texts in step with
 * the language and the palette. The constructor creates the children first, then fills the
 * translated texts through `retranslate` and the date's colour through `m_colours`; a change of
 * locale or palette runs the matching one again. A click only comes out as `toggled`. The owner
 * then calls `setExpanded` for the state told to screen readers and `setRevealProgress` for the
 * visible opening, and neither of them calls the other.
 */
#include "ui/history/HistoryRow.h"

#include "app/viewmodels/HistoryRules.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DigitLabel.h"
#include "ui/design/HoverDecoration.h"
#include "ui/design/ValueFormatters.h"
#include "ui/history/ElidedText.h"
#include "ui/history/HistoryButton.h"
#include "ui/history/HistoryDetailsPanel.h"
#include "ui/history/HistoryDetailsReveal.h"
#include "ui/history/HistoryDivider.h"
#include "ui/history/RecordDate.h"
#include "ui/history/SymbolMark.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <numbers>

namespace vistrel {

namespace {

// The summary's highlight reaches 8 px past the texts on both sides; the divider and the
// details keep to the texts' edges.
constexpr int pullOut = 8;

} // namespace

HistoryRow::HistoryRow(HistoryViewModel& history, HistoryRecordSummary record, qsizetype position,
                       QWidget* parent)
    : QWidget(parent)
    , m_record(std::move(record))
    , m_position(position) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildSummary());
    auto* divider = new HistoryDivider;
    auto* dividerRow = new QHBoxLayout;
    // The column itself has no margins, so the summary spans the whole row while this line is
    // inset: in a row 600 px wide the divider gets 600 - 2 * 8 = 584 px.
    dividerRow->setContentsMargins(pullOut, 0, pullOut, 0);
    dividerRow->addWidget(divider);
    column->addLayout(dividerRow);

    // Built from the members, since `record` was already moved from in the initializer list.
    m_details = new HistoryDetailsPanel(history, m_record, m_position);
    m_reveal = new HistoryDetailsReveal(m_details);
    m_reveal->setObjectName(QStringLiteral("details"));
    auto* detailsRow = new QHBoxLayout;
    detailsRow->setContentsMargins(pullOut, 0, pullOut, 0);
    detailsRow->addWidget(m_reveal);
    column->addLayout(detailsRow);
    // Comes after every child exists: `retranslate` writes to the title, date, file count and
    // summary without testing them for null. The colours likewise need the date label that
    // `buildSummary` registered.
    retranslate();
    m_colours.apply(palette());
}

QWidget* HistoryRow::buildSummary() {
    m_summary = new HistoryButton;
    m_summary->setObjectName(QStringLiteral("summary"));
    auto* content = new QWidget;
    auto* line = new QHBoxLayout(content);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(14);

    const bool successful = m_record.isSuccessful;
    m_status = new SymbolMark(
        successful ? Symbol::checkmarkCircleFill : Symbol::exclamationmarkTriangleFill,
        successful ? DesignColor::systemGreen : DesignColor::systemOrange, 20);
    // The 20 px symbol sits centred in a 28 px frame, which leaves 4 px on either side.
    m_status->setFrameWidth(28);
    line->addWidget(m_status, 0, Qt::AlignVCenter);

    auto* left = new QVBoxLayout;
    left->setSpacing(5);
    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(6);
    m_title = new ElidedText(Qt::ElideRight, DesignColor::primaryLabel);
    m_title->setObjectName(QStringLiteral("title"));
    setAppFont(m_title, AppFont::headline());
    titleLine->addWidget(m_title);
    // Without a profile `m_profile` stays null, so later uses must test it; a stretch then takes
    // its place and keeps the title at the leading edge.
    if (m_record.profileName) {
        m_profile = new ElidedText(Qt::ElideMiddle, DesignColor::secondaryLabel);
        m_profile->setObjectName(QStringLiteral("profileName"));
        setAppFont(m_profile, AppFont::subheadline());
        m_profile->setText(*m_record.profileName);
        titleLine->addWidget(m_profile, 1);
    } else {
        titleLine->addStretch(1);
    }
    left->addLayout(titleLine);
    m_date = new QLabel;
    m_date->setObjectName(QStringLiteral("date"));
    m_date->setTextFormat(Qt::PlainText);
    setAppFont(m_date, AppFont::caption());
    m_colours.add(m_date, DesignColor::secondaryLabel);
    left->addWidget(m_date);
    line->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    right->setSpacing(5);
    m_fileCount = new DigitLabel;
    m_fileCount->setObjectName(QStringLiteral("fileCount"));
    m_fileCount->setAlignment(Qt::AlignRight);
    setAppFont(m_fileCount, AppFont::subheadline().withMonospacedDigits());
    right->addWidget(m_fileCount, 0, Qt::AlignRight);
    m_elapsed = new DigitLabel;
    m_elapsed->setObjectName(QStringLiteral("elapsed"));
    m_elapsed->setAlignment(Qt::AlignRight);
    m_elapsed->setColor(DesignColor::secondaryLabel);
    setAppFont(m_elapsed, AppFont::caption().withMonospacedDigits());
    // Written once, here: unlike the title, date and file count, `retranslate` does not touch it,
    // nor the profile name.
    m_elapsed->setText(formatElapsedTime(m_record.elapsedSeconds));
    right->addWidget(m_elapsed, 0, Qt::AlignRight);
    line->addLayout(right);

    m_chevron = new SymbolMark(Symbol::chevronDown, DesignColor::secondaryLabel, 11);
    m_chevron->setObjectName(QStringLiteral("chevron"));
    m_chevron->setHoveredColor(DesignColor::accentText);
    line->addWidget(m_chevron, 0, Qt::AlignVCenter);

    HoverDecorationSpec highlight;
    highlight.kind = HoverDecorationSpec::Kind::highlight;
    highlight.shape = HoverShape::roundedRectangle;
    highlight.cornerRadius = 8;
    auto* decorated = new HoverDecoration(highlight, content);
    // The side margins are the same `pullOut` that insets the divider and the details, which is
    // what lines their edges up with the summary's content.
    decorated->layout()->setContentsMargins(pullOut, 14, pullOut, 14);
    m_summary->setContent(decorated);
    m_summary->setFocusRingRadius(8);
    // One signal is wired straight to the other, so a click changes nothing in the row until the
    // owner answers it.
    connect(m_summary, &QAbstractButton::clicked, this, &HistoryRow::toggled);
    return m_summary;
}

void HistoryRow::setExpanded(bool expanded) {
    // Stored before `retranslate`, which reads it to choose the accessible description. The file
    // list is asked for on every opening, before the owner starts to move the reveal.
    m_expanded = expanded;
    if (expanded)
        m_details->ensureFileList();
    retranslate();
}

void HistoryRow::setRevealProgress(double progress) {
    m_reveal->setProgress(progress);
    // The angle comes from the progress the reveal reports, not from the argument, so the chevron
    // matches the details. Half open gives pi / 2, a quarter turn; fully open gives pi, and the
    // chevron points up.
    m_chevron->setAngle(std::numbers::pi * m_reveal->progress());
}

double HistoryRow::revealProgress() const {
    return m_reveal->progress();
}

// This and the getters for the date, file count and elapsed time return what the labels hold, so
// the wording is that of the last language applied.
QString HistoryRow::titleText() const {
    return m_title->text();
}

// Read from the record, as there is no label to ask when the record has no profile; the result is
// then an empty string.
QString HistoryRow::profileText() const {
    return m_record.profileName.value_or(QString());
}

QString HistoryRow::dateText() const {
    return m_date->text();
}

QString HistoryRow::fileCountText() const {
    return m_fileCount->text();
}

QString HistoryRow::elapsedText() const {
    return m_elapsed->text();
}

// Applying the colours sets the palette of the registered label and not of the row, so it does not
// bring this handler back to itself.
void HistoryRow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        m_colours.apply(palette());
    QWidget::changeEvent(event);
}

void HistoryRow::retranslate() {
    const AppLanguage language = environmentLanguage(this);
    const TranslationTables& tables = environmentTables(this);
    m_title->setText(localizedText(m_record.titleKey, language, tables));
    m_date->setText(recordDateText(m_record.date, language));
    // The qualification is needed: inside the class the plain name finds the member
    // `fileCountText()`, which takes no arguments and hides the free function.
    m_fileCount->setText(
        vistrel::fileCountText(m_record.successfulFiles, m_record.totalFiles, language, tables));
    // Named as the row reads: its title, its profile and its date; the profile's own
    // direction marks are kept inside it.
    QStringList name{m_title->accessibleName()};
    // U+2068 opens a first-strong isolate and U+2069 closes it, so a right-to-left profile name
    // cannot reorder the commas and the date around it.
    if (m_profile != nullptr)
        name << QChar(0x2068) + m_profile->accessibleName() + QChar(0x2069);
    name << m_date->text();
    m_summary->setAccessibleName(name.join(QStringLiteral(", ")));
    m_summary->setAccessibleDescription(environmentText(
        this, m_expanded ? Fr::text("Détails affichés") : Fr::text("Détails masqués")));
}

} // namespace vistrel
