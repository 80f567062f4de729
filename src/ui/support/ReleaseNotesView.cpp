/*
 * Builds the scrolling column of releases once, from ReleaseNote::all(), and fills in its words
 * separately. The constructor lays out labels without text and leaves the raw version, date and
 * note on them as dynamic properties; retranslate() reads those back and writes what the labels
 * show in the current language. A change of language or palette runs retranslate() again, so the
 * widgets stay and the notes are not read a second time.
 */
#include "ui/support/ReleaseNotesView.h"

#include "app/AppVersion.h"
#include "app/ReleaseNote.h"
#include "ui/design/AppFont.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DividerLine.h"
#include "ui/design/SymbolIcon.h"
#include "ui/design/WidgetLook.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vistrel {

ReleaseNotesView::ReleaseNotesView(QWidget* parent)
    : QWidget(parent)
    , m_scroll(new QScrollArea(this))
    , m_title(makePlainLabel(QStringLiteral("title"), nullptr, true)) {
    setObjectName(QStringLiteral("releaseNotes"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    m_scroll->setObjectName(QStringLiteral("releaseNotesScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    root->addWidget(m_scroll);
    // The content and the labels start without a parent: the labels get theirs when their layouts
    // join the column, and the scroll area takes ownership of the content in setWidget().
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("releaseNotesContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(22);
    setAppFont(m_title, AppFont::fixed(28, QFont::Bold, FontDesign::rounded));
    auto* heading = new QHBoxLayout;
    heading->setSpacing(10);
    heading->addWidget(
        new SymbolIcon(Symbol::clockArrowCirclepath, DesignColor::accentText, QSize(28, 28)));
    heading->addWidget(m_title, 1);
    column->addLayout(heading);
    for (const ReleaseNote& note : ReleaseNote::all()) {
        Release release{makePlainLabel(QStringLiteral("version"), nullptr),
                        makePlainLabel(QStringLiteral("date"), nullptr),
                        {}};
        setAppFont(release.version, AppFont::title2().weighted(QFont::Bold));
        setAppFont(release.date, AppFont::caption());
        // The raw value stays with its label because retranslate() has to make the shown text from
        // it again.
        release.version->setProperty("releaseVersion", note.version);
        release.date->setProperty("releaseDate", note.date);
        auto* block = new QVBoxLayout;
        block->setSpacing(18);
        auto* title = new QHBoxLayout;
        title->setSpacing(14);
        title->addWidget(release.version, 0, Qt::AlignBaseline);
        title->addStretch(1);
        title->addWidget(release.date, 0, Qt::AlignBaseline);
        block->addLayout(title);
        block->addWidget(new DividerLine);
        for (const QString& item : note.items) {
            QLabel* label = makePlainLabel(QStringLiteral("item"), nullptr, true);
            setAppFont(label, AppFont::body());
            label->setProperty("releaseItem", item);
            auto* row = new QHBoxLayout;
            row->setSpacing(8);
            row->addWidget(
                new SymbolIcon(Symbol::checkmarkCircleFill, DesignColor::brandGreen, QSize(16, 16)),
                0, Qt::AlignTop);
            row->addWidget(label, 1);
            block->addLayout(row);
            release.items.append(label);
        }
        column->addLayout(block);
        // Appended last because the list stores a copy: a label added to release.items after this
        // would never be translated.
        m_releases.append(release);
    }
    // The scroll area stretches the content to its own height; this takes up the spare room so
    // that a short list stays at the top.
    column->addStretch(1);
    m_scroll->setWidget(content);
    retranslate();
}

void ReleaseNotesView::retranslate() {
    const AppLanguage language = environmentLanguage(this);
    m_title->setText(environmentText(this, Fr::text("Notes de versions")));
    for (const Release& release : std::as_const(m_releases)) {
        // The number goes in after the translation, so a language can place it where it likes:
        // "Version %@" with 2.1 gives "Version 2.1".
        release.version->setText(
            environmentText(this, Fr::text("Version %@"))
                .replace(QStringLiteral("%@"),
                         release.version->property("releaseVersion").toString()));
        release.date->setText(
            releaseDateText(language, release.date->property("releaseDate").toString()));
        setTextColour(release.date, DesignColor::secondaryLabel);
        // The stored note is itself the key that environmentText() looks up.
        for (QLabel* item : release.items)
            item->setText(environmentText(this, item->property("releaseItem").toString()));
    }
}

// The palette matters too, because retranslate() also sets the colour of the dates.
void ReleaseNotesView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::PaletteChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace vistrel
