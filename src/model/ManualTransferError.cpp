/*
 * Words the errors that stop a manual operation, either for one path or for a whole set of failed
 * paths. The French texts sit in one table, and `localizedMessage` picks among them, the refusal's
 * own wording and the local-target wording before translating and filling in the path.
 * `description` and `userMessage` both go through it, while `debugPayload` builds its shorter
 * French text separately.
 */
#include "model/ManualTransferError.h"

#include "core/Unicode.h"
#include "model/MessageFormat.h"

#include <QStringList>

#include <algorithm>

namespace vistrel {

namespace {

// Stands in for the table's `excludedPath` text when the target is a local folder, since that one
// speaks of the server.
QString excludedFromLocalTargetFrench() {
    return Fr::text("« %@ » est exclu par le profil : Vistrel ne le copie ni ne le modifie dans "
                    "le dossier local cible. Voir Profils > Exclusions.");
}

// One line per path in the program's path order, each message in `language`.
QString failuresText(const QHash<QString, WordedText>& failures, AppLanguage language,
                     const TranslationTables& tables) {
    QStringList paths = failures.keys();
    // A QHash gives its keys in no fixed order; sorting keeps the lines the same from one call to
    // the next.
    std::sort(paths.begin(), paths.end(), &unicode::canonicalLess);
    QStringList lines;
    lines.reserve(paths.size());
    for (const QString& path : paths)
        lines.append(path + QStringLiteral(" : ") + failures.constFind(path)->in(language, tables));
    return lines.join(u'\n');
}

} // namespace

// The table is static, so the returned span stays valid after the call. `failures` has no sentence
// of its own: its text is put together from the messages of the single paths.
std::span<const ManualTransferError::CaseText> ManualTransferError::texts() {
    static constexpr CaseText table[] = {
        {Case::invalidPath,
         QT_TRANSLATE_NOOP("Fr", "Le chemin « %@ » sort du dossier autorisé ou est invalide.")},
        {Case::protectedPath,
         QT_TRANSLATE_NOOP(
             "Fr", "« %@ » est protégé. Vérifiez les protections du profil avant de réessayer.")},
        {Case::unsupportedEntry,
         QT_TRANSLATE_NOOP(
             "Fr", "« %@ » est un lien symbolique ou un type de fichier non pris en charge.")},
        {Case::changed,
         QT_TRANSLATE_NOOP("Fr",
                           "« %@ » a changé pendant l’opération. Actualisez puis réessayez.")},
        {Case::alreadyExists,
         QT_TRANSLATE_NOOP("Fr", "Un élément porte déjà le nom « %@ ». Choisissez un autre nom.")},
        {Case::failures, nullptr},
        {Case::excludedPath,
         QT_TRANSLATE_NOOP("Fr", "« %@ » est exclu par le profil : Vistrel ne le télécharge ni "
                                 "ne le modifie sur le serveur. Voir Profils > Exclusions.")},
        {Case::nameTooLong,
         QT_TRANSLATE_NOOP("Fr", "Le nom de « %@ » est trop long pour un dossier local : 255 "
                                 "octets au plus. Renommez-le sur le serveur, puis réessayez.")},
    };
    static_assert(listsEveryErrorCase(table));
    return table;
}

ManualTransferError::ManualTransferError(Case errorCase, QString path, std::exception_ptr cause)
    : ErrorFamily(errorCase, std::move(cause))
    , m_path(std::move(path)) {}

ManualTransferError::ManualTransferError(QHash<QString, WordedText> failures)
    : ErrorFamily(Case::failures)
    , m_failures(std::move(failures)) {}

std::optional<QString> ManualTransferError::debugPayload() const {
    if (errorCase() == Case::failures)
        return failuresText(m_failures, AppLanguage::french, TranslationTables::bundled());
    // `m_refusal` is set only by the `unsupportedEntry` overload that takes a reason; without one
    // the payload is the bare path.
    if (m_refusal)
        return m_path + QStringLiteral(": ") +
               entryRefusalText(*m_refusal, AppLanguage::french, TranslationTables::bundled());
    return m_path;
}

QString ManualTransferError::description() const {
    return localizedMessage(AppLanguage::french, false);
}

QString ManualTransferError::localizedMessage(AppLanguage language, bool isLocal,
                                              const TranslationTables& tables) const {
    // Comes first because this case has an empty `m_path` and no text in the table.
    if (errorCase() == Case::failures)
        return failuresText(m_failures, language, tables);
    // The format has two placeholders, filled in list order: the path, then the reason worded in
    // the same language.
    if (m_refusal)
        return formatMessage(
            localizedText(Fr::text("« %@ » n’est pas pris en charge : %@."), language, tables),
            QStringList{m_path, entryRefusalText(*m_refusal, language, tables)});
    if (errorCase() == Case::excludedPath && isLocal) {
        return formatMessage(localizedText(excludedFromLocalTargetFrench(), language, tables),
                             m_path);
    }
    // The base class is named on purpose: a plain `description()` would reach this class's
    // override, which calls back here without end.
    return formatMessage(localizedText(ErrorFamily::description(), language, tables), m_path);
}

// The two middle arguments change places here: `userMessage` takes `isLocal` first,
// `localizedMessage` takes the language first.
std::optional<QString> ManualTransferError::userMessage(bool isLocal, AppLanguage language,
                                                        const TranslationTables& tables) const {
    return localizedMessage(language, isLocal, tables);
}

} // namespace vistrel
