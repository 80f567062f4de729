/*
 * Keeps the application's Qt translator in step with the language held in the shell's state. The
 * constructor and each ShellViewModel::changed both lead to apply(), which returns early when that
 * language is already in place. Otherwise it asks qtTranslationFile() for a file, loads it and
 * swaps the old translator for the new one.
 */
#include "ui/shell/InterfaceLanguage.h"

#include "app/viewmodels/ShellViewModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLibraryInfo>

namespace vistrel {

InterfaceLanguage::InterfaceLanguage(const ShellViewModel& shell, QObject* parent)
    : InterfaceLanguage(shell, QLibraryInfo::path(QLibraryInfo::TranslationsPath), parent) {}

InterfaceLanguage::InterfaceLanguage(const ShellViewModel& shell, QString qtTranslationsFolder,
                                     QObject* parent)
    : QObject(parent)
    , m_shell(shell)
    , m_folder(std::move(qtTranslationsFolder)) {
    connect(&m_shell, &ShellViewModel::changed, this, [this] { apply(m_shell.state().language); });
    apply(m_shell.state().language);
}

// The body runs before the members are destroyed, so the application lets go of the translator
// while it still exists.
InterfaceLanguage::~InterfaceLanguage() {
    if (m_qtTexts)
        QCoreApplication::removeTranslator(m_qtTexts.get());
}

QString InterfaceLanguage::qtTranslationFile(AppLanguage language, const QString& folder) {
    const QDir dir(folder);
    const QString code = languageCode(language);
    const QStringList candidates{
        QStringLiteral("qtbase_") + localeIdentifier(language) + QStringLiteral(".qm"),
        QStringLiteral("qtbase_") + code + QStringLiteral(".qm"),
    };
    for (const QString& name : candidates)
        if (dir.exists(name))
            return dir.filePath(name);
    // Sorted by name, so the first region in the alphabet wins: for the code "pt",
    // "qtbase_pt_BR.qm" is taken before "qtbase_pt_PT.qm".
    const QStringList regional = dir.entryList(
        {QStringLiteral("qtbase_") + code + QStringLiteral("_*.qm")}, QDir::Files, QDir::Name);
    return regional.isEmpty() ? QString() : dir.filePath(regional.first());
}

void InterfaceLanguage::apply(AppLanguage language) {
    // The shell changes for much else than the language.
    if (m_applied == language)
        return;
    // Recorded before the search, so a language without a file is not looked up again at each
    // later shell change.
    m_applied = language;

    auto next = std::make_unique<QTranslator>();
    const QString file = qtTranslationFile(language, m_folder);
    // A file that does not load, or holds no translations, counts as no file.
    if (file.isEmpty() || !next->load(file) || next->isEmpty())
        next.reset();
    // Each of these sends QEvent::LanguageChange when it changes what Qt translates with.
    const bool removed = m_qtTexts && QCoreApplication::removeTranslator(m_qtTexts.get());
    const bool installed = next && QCoreApplication::installTranslator(next.get());
    // Deletes the old translator, so it must come after the removal above.
    m_qtTexts = std::move(next);
    if (!removed && !installed) {
        QEvent changed(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &changed);
    }
}

} // namespace vistrel
