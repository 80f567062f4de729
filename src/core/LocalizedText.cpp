/*
 * Finds texts in the translation tables by their French wording. localizedText answers French
 * directly and otherwise calls lookUp, which turns the language into a code and has table load the
 * matching file on first use. Whatever is absent along the way makes localizedText fall back to
 * the French text. The loaded tables are kept under a mutex, so threads can share one reader.
 */
#include "core/LocalizedText.h"

#include "core/Unicode.h"

#include <QFileInfo>
#include <QLocale>
#include <QMutexLocker>

namespace vistrel {

namespace {
constexpr const char* translationContext = "Fr";
} // namespace

TranslationTables::TranslationTables(QString folder)
    : m_folder(std::move(folder)) {}

const TranslationTables& TranslationTables::bundled() {
    // The compiled-in resources never change, so one shared reader is safe.
    static const TranslationTables tables(QStringLiteral(":/i18n"));
    return tables;
}

// The lock covers the load as well, so two threads asking for one code load its file once. The
// pointer outlives the lock because entries are never removed.
const QTranslator* TranslationTables::table(const QString& code) const {
    QMutexLocker lock(&m_mutex);
    const auto found = m_tables.constFind(code);
    if (found != m_tables.constEnd())
        return found->get();
    std::shared_ptr<QTranslator> translator;
    const QString file = m_folder + QStringLiteral("/vistrel_") + code + QStringLiteral(".qm");
    if (QFileInfo::exists(file)) {
        translator = std::make_shared<QTranslator>();
        if (!translator->load(file))
            translator.reset();
    }
    // A missing or unreadable file is stored as null, so later calls do not try it again.
    m_tables.insert(code, translator);
    return translator.get();
}

std::optional<QString> TranslationTables::lookUp(AppLanguage language,
                                                 const QString& french) const {
    const QString code = languageCode(language);
    if (code.isEmpty())
        return std::nullopt;
    const QTranslator* translator = table(code);
    if (!translator)
        return std::nullopt;
    const QByteArray key = french.toUtf8();
    QString entry = translator->translate(translationContext, key.constData());
    // translate gives an empty string for an unknown key, so an entry translated as empty counts
    // as absent too.
    if (entry.isEmpty())
        return std::nullopt;
    return entry;
}

QString standingAlone(const QString& fragment) {
    QString sentence = fragment.trimmed();
    if (sentence.isEmpty())
        return sentence;
    // The empty case has returned above, so there is a first character; " cette version " becomes
    // "Cette version.".
    sentence[0] = sentence[0].toUpper();
    if (!sentence.endsWith(u'.') && !sentence.endsWith(u'!') && !sentence.endsWith(u'?'))
        sentence += u'.';
    return sentence;
}

QString localizedText(const QString& french, AppLanguage language,
                      const TranslationTables& tables) {
    if (language == AppLanguage::french)
        return french;
    return tables.lookUp(language, french).value_or(french);
}

bool sortsBefore(AppLanguage first, AppLanguage second, AppLanguage display,
                 const TranslationTables& tables) {
    const QString a = localizedText(nativeName(first), display, tables);
    const QString b = localizedText(nativeName(second), display, tables);
    const unicode::PeopleOrder order(QLocale(localeIdentifier(display)));
    // Strictly less, so names that compare equal come before each other in neither direction, as a
    // sort predicate requires.
    return order.compare(unicode::strippingDiacritics(a), unicode::strippingDiacritics(b)) < 0;
}

} // namespace vistrel
