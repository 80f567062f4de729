#include "ui/shell/InterfaceLanguage.h"

#include "app/AppModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLibraryInfo>

namespace vistrel {

InterfaceLanguage::InterfaceLanguage(const AppModel& model, QObject* parent)
    : InterfaceLanguage(model, QLibraryInfo::path(QLibraryInfo::TranslationsPath), parent) {}

InterfaceLanguage::InterfaceLanguage(const AppModel& model, QString qtTranslationsFolder,
                                     QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_folder(std::move(qtTranslationsFolder)) {
    connect(&m_model, &AppModel::appLanguageChanged, this,
            [this] { apply(m_model.appLanguage()); });
    apply(m_model.appLanguage());
}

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
    const QStringList regional = dir.entryList(
        {QStringLiteral("qtbase_") + code + QStringLiteral("_*.qm")}, QDir::Files, QDir::Name);
    return regional.isEmpty() ? QString() : dir.filePath(regional.first());
}

void InterfaceLanguage::apply(AppLanguage language) {
    // The model announces every assignment, also of the language already shown.
    if (m_applied == language)
        return;
    m_applied = language;

    auto next = std::make_unique<QTranslator>();
    const QString file = qtTranslationFile(language, m_folder);
    if (file.isEmpty() || !next->load(file) || next->isEmpty())
        next.reset();
    // Each of these sends QEvent::LanguageChange when it changes what Qt translates with.
    const bool removed = m_qtTexts && QCoreApplication::removeTranslator(m_qtTexts.get());
    const bool installed = next && QCoreApplication::installTranslator(next.get());
    m_qtTexts = std::move(next);
    if (!removed && !installed) {
        QEvent changed(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &changed);
    }
}

} // namespace vistrel
