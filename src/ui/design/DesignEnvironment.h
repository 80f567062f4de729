#pragma once

#include "core/AppLanguage.h"
#include "core/LocalizedText.h"
#include "model/DisplaySettings.h"
#include "ui/design/AppFont.h"

#include <QLocale>

class QWidget;

namespace vistrel {

// What a window or sheet root hands down to the widgets inside it: the interface language
// (as the root's locale, which Qt passes to the children with QEvent::LocaleChange), the text
// size (a property of the root, announced to the children as a font change) and the palette
// (Qt's own inheritance). A widget with key texts words them with environmentText() and again
// on QEvent::LocaleChange; a widget with an AppFont takes it through setAppFont().

// The locale of each language: fr_FR, en_US, pt_PT, es_ES, it_IT, nl_BE.
QLocale localeFor(AppLanguage language);
// The interface language a locale stands for; a language without tables reads as French,
// the language of the keys.
AppLanguage languageOfLocale(const QLocale& locale);

void setEnvironmentLanguage(QWidget* root, AppLanguage language);
AppLanguage environmentLanguage(const QWidget* widget);

// Sets the size on the root, gives it the body font at that size and makes every widget
// inside resolve its font again at once.
void setEnvironmentTextSize(QWidget* root, AppTextSize size);
// The size of the nearest root that set one, `standard` outside any.
AppTextSize environmentTextSize(const QWidget* widget);

// The tables key texts are looked up in: the bundled ones unless a root names others (tests
// hand small tables of their own). The tables must outlive the widgets under the root.
void setEnvironmentTables(QWidget* root, const TranslationTables* tables);
const TranslationTables& environmentTables(const QWidget* widget);

// A key text in the widget's language.
QString environmentText(const QWidget* widget, const QString& french);

// Keeps `widget` in `font`, resolved at its environment's text size now and whenever that
// size, or the root above the widget, changes.
void setAppFont(QWidget* widget, const AppFont& font);
// The font a widget was given through setAppFont, if any.
std::optional<AppFont> appFontOf(const QWidget* widget);

} // namespace vistrel
