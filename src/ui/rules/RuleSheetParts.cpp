#include "ui/rules/RuleSheetParts.h"

#include "ui/design/AppFont.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/rules/RulePageParts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vistrel {

KeyLabel* addSheetTitle(QVBoxLayout* column, const QString& key) {
    auto* title = new KeyLabel(key, AppFont::title2().weighted(QFont::Bold), std::nullopt, true);
    title->setObjectName(QStringLiteral("title"));
    column->addWidget(title);
    return title;
}

void CountedToggle::setCount(int value) const {
    count->setText(QString::number(value));
}

void CountedToggle::retranslate(const QWidget* sheet) const {
    box->setText(environmentText(sheet, key));
}

CountedToggle addCountedToggle(QVBoxLayout* column, const QString& key, const QString& name) {
    CountedToggle toggle;
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    toggle.box = new QCheckBox;
    toggle.box->setObjectName(name);
    toggle.box->setChecked(true);
    toggle.key = key;
    toggle.count = new KeyLabel(QString(), AppFont::body().withMonospacedDigits(),
                                DesignColor::secondaryLabel);
    toggle.count->setObjectName(name + QStringLiteral("Count"));
    row->addWidget(toggle.box, 0);
    row->addStretch(1);
    row->addWidget(toggle.count, 0);
    column->addLayout(row);
    return toggle;
}

QVBoxLayout* sheetColumn(QWidget* sheet) {
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    return column;
}

} // namespace vistrel
