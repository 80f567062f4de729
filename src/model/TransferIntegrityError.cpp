#include "model/TransferIntegrityError.h"

#include "model/MessageFormat.h"

namespace vistrel {

namespace {

QString remoteText(const QString& path, AppLanguage language, const TranslationTables& tables) {
    const InlineTranslations format{
        Fr::text("La vérification SHA-256 a échoué pour « %@ ». Le fichier distant existant n’a "
                 "pas été remplacé."),
        QStringLiteral("SHA-256 verification failed for “%@”. The existing remote file was not "
                       "replaced."),
        QStringLiteral("A verificação SHA-256 falhou para « %@ ». O ficheiro remoto existente não "
                       "foi substituído."),
        QStringLiteral("La verificación SHA-256 ha fallado para « %@ ». El archivo remoto "
                       "existente no se ha sustituido."),
        QStringLiteral("La verifica SHA-256 non è riuscita per « %@ ». Il file remoto esistente "
                       "non è stato sostituito."),
        QStringLiteral("De SHA-256-controle is mislukt voor “%@”. Het bestaande externe bestand "
                       "werd niet vervangen."),
    };
    return formatMessage(localizedText(format, language, tables), path);
}

} // namespace

QString TransferIntegrityError::description() const {
    return remoteText(m_relativePath, AppLanguage::french, TranslationTables::bundled());
}

std::optional<QString> TransferIntegrityError::userMessage(bool isLocal, AppLanguage language,
                                                           const TranslationTables& tables) const {
    if (!isLocal)
        return remoteText(m_relativePath, language, tables);
    const QString format = localizedText(
        Fr::text("La vérification SHA-256 a échoué pour « %@ ». Le fichier existant du dossier "
                 "local cible n’a pas été remplacé."),
        QStringLiteral("SHA-256 verification failed for “%@”. The existing file in the local "
                       "target folder was not replaced."),
        language, tables);
    return formatMessage(format, m_relativePath);
}

} // namespace vistrel
