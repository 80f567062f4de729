/*
 * Builds small widget groups for sheets and appends them to a column layout the caller supplies.
 * The new widgets get their parent from the layouts they join, while the returned pointers let the
 * sheet set texts and counts later.
 */
#include "ui/rules/RuleSheetParts.h"

#include "ui/design/AppFont.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/Sheet.h"
#include "ui/design/SymbolIcon.h"
#include "ui/rules/RulePageParts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vistrel {

KeyLabel* addSheetTitle(QVBoxLayout* column, const QString& key) {
    auto* title = new KeyLabel(key, Sheet::titleFont(), std::nullopt, true);
    title->setObjectName(QStringLiteral("title"));
    column->addWidget(title);
    return title;
}

std::pair<SymbolIcon*, KeyLabel*> addSymbolTitle(QVBoxLayout* column, Symbol symbol,
                                                 const QString& key) {
    auto* title = new QWidget;
    auto* row = new QHBoxLayout(title);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* icon = new SymbolIcon(symbol, DesignColor::primaryLabel, QSize(22, 22), title);
    auto* label = new KeyLabel(key, Sheet::titleFont(), std::nullopt, true, title);
    // Same object name as in addSheetTitle, so a lookup of "title" finds either form.
    label->setObjectName(QStringLiteral("title"));
    row->addWidget(icon, 0, Qt::AlignVCenter);
    row->addWidget(label, 1);
    column->addWidget(title);
    return {icon, label};
}

void CountedToggle::setCount(int value) const {
    count->setText(QString::number(value));
}

// Needs a call after creation as well as after a language change: addCountedToggle stores the key
// but gives the box no text.
void CountedToggle::retranslate(const QWidget* sheet) const {
    box->setText(environmentText(sheet, key));
}

CountedToggle addCountedToggle(QVBoxLayout* column, const QString& key, const QString& name) {
    CountedToggle toggle;
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    toggle.box = new QCheckBox;
    toggle.box->setObjectName(name);
    // Families start ticked, so a sheet that wants one left out has to untick it.
    toggle.box->setChecked(true);
    toggle.key = key;
    // The key is empty because setCount writes a number, which needs no translation; equal digit
    // widths make 11 and 88 equally wide.
    toggle.count = new KeyLabel(QString(), AppFont::body().withMonospacedDigits(),
                                DesignColor::secondaryLabel);
    toggle.count->setObjectName(name + QStringLiteral("Count"));
    row->addWidget(toggle.box, 0);
    row->addStretch(1);
    row->addWidget(toggle.count, 0);
    column->addLayout(row);
    return toggle;
}

} // namespace vistrel
