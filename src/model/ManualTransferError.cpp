#include "model/ManualTransferError.h"

#include "core/Unicode.h"
#include "model/MessageFormat.h"

#include <QStringList>

#include <algorithm>

namespace vistrel {

namespace {

using Case = ManualTransferError::Case;

QString frenchFormat(Case errorCase) {
    switch (errorCase) {
    case Case::invalidPath:
        return Fr::text("Le chemin « %@ » sort du dossier autorisé ou est invalide.");
    case Case::protectedPath:
        return Fr::text(
            "« %@ » est protégé. Vérifiez les protections du profil avant de réessayer.");
    case Case::unsupportedEntry:
        return Fr::text("« %@ » est un lien symbolique ou un type de fichier non pris en charge.");
    case Case::changed:
        return Fr::text("« %@ » a changé pendant l’opération. Actualisez puis réessayez.");
    case Case::alreadyExists:
        return Fr::text("Un élément porte déjà le nom « %@ ». Choisissez un autre nom.");
    case Case::excludedPath:
        return Fr::text("« %@ » est exclu par le profil : Vistrel ne le télécharge ni ne le "
                        "modifie sur le serveur. Voir Profils > Exclusions.");
    case Case::nameTooLong:
        return Fr::text("Le nom de « %@ » est trop long pour un dossier local : 255 octets au "
                        "plus. Renommez-le sur le serveur, puis réessayez.");
    case Case::failures:
        break;
    }
    return {};
}

QString excludedFromLocalTargetFrench() {
    return Fr::text("« %@ » est exclu par le profil : Vistrel ne le copie ni ne le modifie dans "
                    "le dossier local cible. Voir Profils > Exclusions.");
}

// One line per path in the program's path order, each message in `language`.
QString failuresText(const QHash<QString, WordedText>& failures, AppLanguage language,
                     const TranslationTables& tables) {
    QStringList paths = failures.keys();
    std::sort(paths.begin(), paths.end(), &unicode::canonicalLess);
    QStringList lines;
    lines.reserve(paths.size());
    for (const QString& path : paths)
        lines.append(path + QStringLiteral(" : ") + failures.constFind(path)->in(language, tables));
    return lines.join(u'\n');
}

} // namespace

ManualTransferError::ManualTransferError(Case errorCase, QString path, std::exception_ptr cause)
    : Error(std::move(cause))
    , m_case(errorCase)
    , m_path(std::move(path)) {}

ManualTransferError::ManualTransferError(QHash<QString, WordedText> failures)
    : m_case(Case::failures)
    , m_failures(std::move(failures)) {}

QString ManualTransferError::description() const {
    return localizedMessage(AppLanguage::french, false);
}

QString ManualTransferError::localizedMessage(AppLanguage language, bool isLocal,
                                              const TranslationTables& tables) const {
    if (m_case == Case::failures)
        return failuresText(m_failures, language, tables);
    if (m_refusal)
        return formatMessage(
            localizedText(Fr::text("« %@ » n’est pas pris en charge : %@."), language, tables),
            QStringList{m_path, entryRefusalText(*m_refusal, language, tables)});
    if (m_case == Case::excludedPath && isLocal) {
        return formatMessage(localizedText(excludedFromLocalTargetFrench(), language, tables),
                             m_path);
    }
    return formatMessage(localizedText(frenchFormat(m_case), language, tables), m_path);
}

std::optional<QString> ManualTransferError::userMessage(bool isLocal, AppLanguage language,
                                                        const TranslationTables& tables) const {
    return localizedMessage(language, isLocal, tables);
}

} // namespace vistrel
