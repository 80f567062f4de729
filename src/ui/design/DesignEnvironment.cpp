#include "ui/design/DesignEnvironment.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace vistrel {

namespace {

constexpr const char* textSizeProperty = "vistrelTextSize";
constexpr const char* tablesProperty = "vistrelTranslationTables";

// Re-resolves its widget's font when the text size may have changed: Qt sends FontChange
// down the tree, and ParentChange when the widget moves under another root.
class AppFontBinding final : public QObject {
public:
    AppFontBinding(QWidget* widget, const AppFont& font)
        : QObject(widget)
        , m_widget(widget)
        , m_font(font) {
        widget->installEventFilter(this);
    }

    const AppFont& font() const { return m_font; }
    void setFont(const AppFont& font) {
        m_font = font;
        refresh();
    }

    void refresh() {
        const QFont resolved = m_font.resolvedFont(environmentTextSize(m_widget));
        // Setting an equal font sends no event, which ends the round the change started.
        if (!m_widget->testAttribute(Qt::WA_SetFont) || m_widget->font() != resolved)
            m_widget->setFont(resolved);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_widget &&
            (event->type() == QEvent::FontChange || event->type() == QEvent::ParentChange)) {
            refresh();
        }
        return false;
    }

private:
    QWidget* m_widget;
    AppFont m_font;
};

AppFontBinding* bindingOf(const QWidget* widget) {
    for (QObject* child : widget->children()) {
        if (auto* binding = dynamic_cast<AppFontBinding*>(child))
            return binding;
    }
    return nullptr;
}

} // namespace

QLocale localeFor(AppLanguage language) {
    return QLocale(localeIdentifier(language));
}

AppLanguage languageOfLocale(const QLocale& locale) {
    const QString code = QLocale::languageToCode(locale.language());
    for (const AppLanguage language : allAppLanguages) {
        if (languageCode(language) == code)
            return language;
    }
    return AppLanguage::french;
}

void setEnvironmentLanguage(QWidget* root, AppLanguage language) {
    root->setLocale(localeFor(language));
}

AppLanguage environmentLanguage(const QWidget* widget) {
    return languageOfLocale(widget->locale());
}

void setEnvironmentTextSize(QWidget* root, AppTextSize size) {
    root->setProperty(textSizeProperty, rawValue(size));
    // Qt's propagation stops at a widget whose own font does not change; the widgets with an
    // AppFont of their own are told directly. They are told first, so that when the root
    // hears of its own change (and a sheet fits its height to its texts) every text has its
    // new size.
    for (QWidget* child : root->findChildren<QWidget*>()) {
        if (AppFontBinding* binding = bindingOf(child))
            binding->refresh();
    }
    root->setFont(AppFont::body().resolvedFont(size));
}

AppTextSize environmentTextSize(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QVariant value = w->property(textSizeProperty);
        if (value.isValid())
            return appTextSizeFromRawValue(value.toString()).value_or(AppTextSize::standard);
    }
    return AppTextSize::standard;
}

void setEnvironmentTables(QWidget* root, const TranslationTables* tables) {
    root->setProperty(tablesProperty,
                      QVariant::fromValue(const_cast<void*>(static_cast<const void*>(tables))));
}

const TranslationTables& environmentTables(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QVariant value = w->property(tablesProperty);
        if (value.isValid() && value.value<void*>() != nullptr)
            return *static_cast<const TranslationTables*>(value.value<void*>());
    }
    return TranslationTables::bundled();
}

QString environmentText(const QWidget* widget, const QString& french) {
    return localizedText(french, environmentLanguage(widget), environmentTables(widget));
}

void setAppFont(QWidget* widget, const AppFont& font) {
    if (AppFontBinding* binding = bindingOf(widget)) {
        binding->setFont(font);
        return;
    }
    (new AppFontBinding(widget, font))->refresh();
}

std::optional<AppFont> appFontOf(const QWidget* widget) {
    if (const AppFontBinding* binding = bindingOf(widget))
        return binding->font();
    return std::nullopt;
}

} // namespace vistrel
