/*
 * Lays out one row of page controls ending in the help button, whose texts can be replaced later.
 */
#include "ui/design/ProfilePageHeader.h"

#include "core/LocalizedText.h"
#include "ui/design/InfoPopoverButton.h"

#include <QHBoxLayout>

namespace vistrel {

ProfilePageHeader::ProfilePageHeader(QStringList help, std::vector<QWidget*> actions,
                                     QWidget* parent)
    : QWidget(parent)
    , m_help(new InfoPopoverButton(Fr::text("À propos de cet onglet"), std::move(help), this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    // The stretch comes first and takes all the spare width, which pushes what follows to the
    // trailing edge.
    row->addStretch(1);
    // Adding an action to the row makes this header its parent, so it is deleted with the header.
    for (QWidget* action : actions)
        row->addWidget(action, 0, Qt::AlignVCenter);
    row->addWidget(m_help, 0, Qt::AlignVCenter);
    setMinimumHeight(minimumRowHeight);
    // Fixed keeps a tall page from stretching the row beyond its hint or the minimum height.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ProfilePageHeader::setHelp(std::vector<LocalizableText> help) {
    m_help->setTexts(std::move(help));
}

} // namespace vistrel
