#pragma once

#include "core/AppLanguage.h"

#include <QObject>
#include <QString>
#include <QTranslator>

#include <memory>
#include <optional>

namespace vistrel {

class ShellViewModel;

// Puts the application in the interface language for everything Qt words itself
// (standard buttons, dialogs, context menus), and tells every widget to re-read its texts.
// The language is the application's own setting, not the system locale. On each change it
// installs Qt's translation of that language on the application; installing or removing a
// translator sends QEvent::LanguageChange to every widget, and where no translator changes
// (no file for the language) the event is sent all the same, so a widget can rely on it.
class InterfaceLanguage final : public QObject {
    Q_OBJECT
public:
    explicit InterfaceLanguage(const ShellViewModel& shell, QObject* parent = nullptr);
    // `qtTranslationsFolder` holds Qt's "qtbase_<code>.qm" files.
    InterfaceLanguage(const ShellViewModel& shell, QString qtTranslationsFolder,
                      QObject* parent = nullptr);
    ~InterfaceLanguage() override;

    // Qt's translation file used for `language` in `folder`: the language's own, else one of
    // another region of the same language (Portuguese exists only as "pt_BR"), else none.
    static QString qtTranslationFile(AppLanguage language, const QString& folder);

private:
    void apply(AppLanguage language);

    const ShellViewModel& m_shell;
    QString m_folder;
    std::optional<AppLanguage> m_applied;
    std::unique_ptr<QTranslator> m_qtTexts; // null: Qt speaks English
};

} // namespace vistrel
