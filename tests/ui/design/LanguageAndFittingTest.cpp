/*
 * Checks that widgets in an open dialog follow a change of language or text size set on the
 * dialog, and that their size hints leave room for the longer texts. Both tests build the same
 * Sheet, which fills a dialog with one widget of each sort and gives it the translation tables of
 * the fixture. They then change the environment on the dialog alone and read the results from the
 * widgets, so what is tested is the way the change travels down.
 */
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/BrandLinkButtonStyle.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DigitLabel.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/ListPageBar.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/PointerEvents.h"
#include "ui/design/StatusPill.h"
#include "ui/design/UnderlineTab.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Built on first use and kept until the program ends, so the address given to a dialog outlives
// every Sheet.
const TranslationTables& fittingFixtureTables() {
    static const TranslationTables tables(QStringLiteral(VISTREL_DESIGN_TEST_TRANSLATIONS_DIR));
    return tables;
}

using testing::enter;

// A sheet with one of each widget that words key texts.
struct Sheet {
    // The widgets below start without a parent; adding them to the dialog's layout makes them its
    // children, and the dialog deletes them.
    QDialog dialog;
    ListPageBar* bar = new ListPageBar;
    UnderlineTab* tab = new UnderlineTab(QStringLiteral("Profils"), Symbol::person);
    StatusPill* pill = new StatusPill;
    ManualActionButton* action = new ManualActionButton(ManualGlyph::upload, DesignColor::brandBlue,
                                                        QStringLiteral("Envoyer"), true);
    ManualRoundButton* round = new ManualRoundButton(ManualGlyph::plus, DesignColor::brandGreen,
                                                     QStringLiteral("Envoyer"), 30);
    BrandLinkButtonStyle* link = new BrandLinkButtonStyle;
    QPushButton* native = new QPushButton(QStringLiteral("OK"));

    Sheet() {
        setEnvironmentTables(&dialog, &fittingFixtureTables());
        auto* layout = new QVBoxLayout(&dialog);
        for (QWidget* w :
             std::initializer_list<QWidget*>{bar, tab, pill, action, round, link, native})
            layout->addWidget(w, 0, Qt::AlignLeft);
        // Rows 51 to 100 of 120 are the second of three pages of 50, so the page number 1 counts
        // from 0.
        bar->setPage(1, 3, 51, 100, 120);
        pill->setState(ConnectionState(ConnectionState::Kind::trusted), RemoteProtocol::sftp);
        link->setKeyText(QStringLiteral("Site web"));
    }
};

TEST(LanguageEnvironmentTest, AnOpenDialogSwitchesLanguageAtOnceAndKeepsItsButtonLooks) {
    // The style is installed once for the whole application, which takes ownership, and it stays
    // for later tests. The check also makes the static_cast below valid.
    if (qobject_cast<HoverNativeButtonStyle*>(QApplication::style()) == nullptr)
        QApplication::setStyle(new HoverNativeButtonStyle);
    auto* style = static_cast<HoverNativeButtonStyle*>(QApplication::style());
    Sheet sheet;
    setEnvironmentLanguage(&sheet.dialog, AppLanguage::french);
    sheet.dialog.show();
    EXPECT_EQ(sheet.bar->rowText(), QStringLiteral("51–100 sur 120"));

    // The dialog is already shown and no events are processed before the expectations, so the
    // texts must have changed by the time this call returns.
    setEnvironmentLanguage(&sheet.dialog, AppLanguage::dutch);
    EXPECT_EQ(sheet.bar->rowText(),
              QStringLiteral("rijen 51 tot en met 100 van in totaal 120 rijen"));
    EXPECT_EQ(sheet.bar->nextButton()->toolTip(),
              QStringLiteral("Volgende pagina van de lijst tonen"));
    EXPECT_EQ(sheet.tab->title(), QStringLiteral("Profielen en hun verbindingsgegevens"));
    EXPECT_EQ(sheet.pill->title(), QStringLiteral("Beveiligde verbinding met de server is actief"));
    EXPECT_EQ(sheet.action->toolTip(), QStringLiteral("Verzenden naar de doelmap op de server"));
    EXPECT_EQ(sheet.round->accessibleName(),
              QStringLiteral("Verzenden naar de doelmap op de server"));
    EXPECT_EQ(sheet.link->text(), QStringLiteral("Website van de maker van het programma"));
    EXPECT_EQ(sheet.dialog.locale().name(), QStringLiteral("nl_BE"));

    // The brand button keeps its own look; the platform button gets the native feedback.
    enter(sheet.round);
    enter(sheet.native);
    // This shows that the round button did receive the hover, so the brightness of 0 below is the
    // style's choice and not a missed event.
    EXPECT_TRUE(isButtonHovered(sheet.round));
    EXPECT_EQ(style->targetBrightness(sheet.round), 0);
    EXPECT_NE(style->targetBrightness(sheet.native), 0);
}

// The text a widget shows, with the space it needs around it besides the text.
struct Words {
    QWidget* widget;
    QString text;
    int around;
};

TEST(TextFittingTest, EveryWidgetAtItsIdealSizeHoldsItsWholeTextAtEveryTextSize) {
    Sheet sheet;
    // Plain digits with no translation: this label is there for the width of its monospaced
    // figures at each text size.
    auto* counter = new DigitLabel;
    counter->setText(QStringLiteral("1 234 567 / 8 888 888"));
    setAppFont(counter, AppFont::caption().withMonospacedDigits());
    sheet.dialog.layout()->addWidget(counter);
    for (const AppLanguage language : {AppLanguage::french, AppLanguage::dutch}) {
        setEnvironmentLanguage(&sheet.dialog, language);
        for (const AppTextSize size :
             {AppTextSize::small, AppTextSize::standard, AppTextSize::large}) {
            // Set on the dialog only; the widgets have to pick it up. At a scale of 1 the 14
            // pixels of the tab's font are 14 * 72 / 96 = 10.5 points.
            setEnvironmentTextSize(&sheet.dialog, size);
            // Lays the dialog out again for the new texts and fonts; without it the widths
            // compared below would belong to the previous round.
            sheet.dialog.adjustSize();
            const QWidget* rows = sheet.bar->findChild<DigitLabel*>();
            // Rebuilt in each round because the entries hold copies of the texts in the current
            // language. The sums are the fixed space beside the text, for example 14 + 9 + 8 + 14
            // = 45 pixels for the pill.
            const Words all[] = {
                {const_cast<QWidget*>(rows), sheet.bar->rowText(), 0},
                {sheet.tab, sheet.tab->title(), 2 * 10},
                {sheet.pill, sheet.pill->title(), 14 + 9 + 8 + 14},
                {sheet.action, sheet.action->toolTip(), 10 + 18 + 6 + 10},
                {sheet.link, sheet.link->text(), 0},
                {counter, counter->text(), 0},
            };
            for (const Words& words : all) {
                const QFontMetrics metrics(words.widget->font());
                const QSize hint = words.widget->sizeHint();
                const std::string name = words.text.toStdString();
                // A lower bound only: a widget may ask for more than its text needs, but never for
                // less.
                EXPECT_GE(hint.width(), metrics.horizontalAdvance(words.text) + words.around)
                    << name << " at " << rawValue(size).toStdString();
                EXPECT_GE(hint.height(), metrics.height()) << name;
                // Laid out, nothing gets less than it asked for.
                EXPECT_GE(words.widget->width(), hint.width()) << name;
            }
            // Fonts follow the text size at once.
            EXPECT_DOUBLE_EQ(sheet.tab->font().pointSizeF(), 14 * textSizeScale(size) * 72 / 96);
        }
    }
}

} // namespace
} // namespace vistrel
