/*
 * Builds the messages for failures of a local target folder, in the language asked for. `message`
 * and `description` both go through `text`, which picks a French sentence by case, has it
 * translated and then fills in `m_payload`. What the payload holds depends on the case: for an
 * unsafe target it is a French reason that is itself translated, for the two cases about a single
 * item it is the name shown in the message. One message also looks through the underlying errors
 * for a full disk.
 */
#include "model/LocalDestinationError.h"

#include "model/ErrorChain.h"
#include "model/MessageFormat.h"
#include "model/NetworkMessages.h"

#include <cerrno>

namespace vistrel {

namespace {

// Kept versions are written only into the application's folder, so a full disk under them
// is that folder's, which the user would otherwise look for on the target. The causes are
// walked here, not through `errorChain`, which asks every link for its text, this one too.
bool appFilesFolderIsFull(const Error& error) {
    std::vector<std::exception_ptr> pending = error.underlyingErrors();
    // Causes are appended while the loop runs, so the errors are visited level by level. The index
    // stays valid when the vector grows, where an iterator would not. The limit ends the walk even
    // if the causes go on without end.
    for (std::size_t i = 0; i < pending.size() && i < maximumErrorChainLength; ++i) {
        const std::exception* link = exceptionObject(pending[i]);
        // EDQUOT, a used-up disk quota, counts as full as well, since freeing space helps in both
        // cases.
        if (const auto* system = dynamic_cast<const SystemError*>(link);
            system && (system->errorNumber() == ENOSPC || system->errorNumber() == EDQUOT))
            return true;
        if (const auto* ours = dynamic_cast<const Error*>(link)) {
            // Only an `Error` can name further causes; other exceptions end their branch here.
            const auto more = ours->underlyingErrors();
            pending.insert(pending.end(), more.begin(), more.end());
        }
    }
    return false;
}

} // namespace

// Gives the French source text, not a translated one: `text` looks the translation up when the
// message is shown, so one error can be shown in several languages.
QString LocalDestinationError::unsafeTargetReasonText(UnsafeTarget reason) {
    switch (reason) {
    case UnsafeTarget::symbolicLink:
        return Fr::text("il s’agit d’un lien.");
    case UnsafeTarget::source:
        return Fr::text("c’est le dossier local source.");
    case UnsafeTarget::insideSource:
        return Fr::text("il se trouve dans le dossier local source.");
    case UnsafeTarget::containsSource:
        return Fr::text("il contient le dossier local source.");
    case UnsafeTarget::appFiles:
        return Fr::text("il se trouve dans le dossier des fichiers de Vistrel.");
    case UnsafeTarget::containsAppFiles:
        return Fr::text("il contient le dossier des fichiers de Vistrel.");
    case UnsafeTarget::trash:
        return Fr::text("il se trouve dans la Corbeille.");
    case UnsafeTarget::cloudStorage:
        return Fr::text("il se trouve dans iCloud Drive ou un service de stockage en ligne.");
    case UnsafeTarget::unverifiable:
        return Fr::text("sa place par rapport au dossier local source et aux fichiers de Vistrel "
                        "ne peut pas être vérifiée.");
    case UnsafeTarget::systemFolder:
        // Leaves the switch for the return below, which also gives the function a result for a
        // value outside the enumeration. With no default label, a compiler that checks switches
        // can report a newly added reason.
        break;
    }
    return Fr::text("c’est un dossier du système.");
}

LocalDestinationError LocalDestinationError::unsafeTarget(UnsafeTarget reason) {
    LocalDestinationError error(Case::unsafeTarget, unsafeTargetReasonText(reason));
    // The reason is kept as a value beside its text, so code can tell the reasons apart without
    // comparing sentences.
    error.m_reason = reason;
    return error;
}

QString LocalDestinationError::message(OperationContext context, AppLanguage language,
                                       const TranslationTables& tables) const {
    // The context matters only as transfer or not, and in `text` only the missing volume's message
    // depends on it.
    return text(context == OperationContext::transfer, language, tables);
}

QString LocalDestinationError::description() const {
    // Always French, with the bundled tables and without the addition for transfers, whatever
    // language the interface uses.
    return text(false, AppLanguage::french, TranslationTables::bundled());
}

std::optional<TransportFailureKind> LocalDestinationError::transportFailureKind() const {
    // A disk or share that is gone is treated like a server that cannot be reached. The other
    // cases report no transport failure.
    if (errorCase() == Case::volumeUnavailable)
        return TransportFailureKind::serverUnreachable;
    return std::nullopt;
}

QString LocalDestinationError::text(bool duringTransfer, AppLanguage language,
                                    const TranslationTables& tables) const {
    switch (errorCase()) {
    case Case::unsafeTarget:
        // Sentence and reason are looked up separately, then joined. For a symbolic link the
        // French result ends in "ne peut pas être utilisé : il s’agit d’un lien."
        return localizedText(Fr::text("Ce dossier local cible ne peut pas être utilisé : %1"),
                             language, tables)
            .arg(localizedText(m_payload, language, tables));
    case Case::stillProtected:
        // The name goes in after the lookup, because the translation is found by the fixed
        // sentence with its "%@" still in place.
        return formatMessage(
            localizedText(Fr::text("« %@ » est encore protégé : il n’a pas été modifié."), language,
                          tables),
            m_payload);
    case Case::notMovedToSafety: {
        // "Versions remplacées" names the folder of kept versions, in every language.
        QString message = formatMessage(
            localizedText(
                Fr::text("L’ancienne version de « %@ » n’a pu être mise à l’abri ni dans la "
                         "Corbeille ni dans « Versions remplacées » : le fichier n’a été ni "
                         "remplacé ni supprimé."),
                language, tables),
            m_payload);
        // Adds the advice only when a full disk is among the causes. The added sentence begins
        // with a space because it is joined directly to the one before, so a translation needs
        // that space too where its language separates sentences.
        if (appFilesFolderIsFull(*this))
            message += localizedText(
                Fr::text(" Le disque du dossier des fichiers de Vistrel est plein : libérez-y de "
                         "l’espace, puis réessayez."),
                language, tables);
        return message;
    }
    case Case::volumeUnavailable: {
        QString message = localizedText(
            Fr::text("Dossier cible introuvable : le disque ou le partage qui le contient n’est "
                     "plus accessible. Rebranchez-le, puis relancez « Vérifier le dossier local "
                     "cible »."),
            language, tables);
        // Only during a transfer is there a result to point to, so a check made outside one ends
        // with the advice to reconnect.
        if (duringTransfer)
            message += transferResultsSuffix(language, tables);
        return message;
    }
    case Case::targetNotChosen:
        return localizedText(Fr::text("Choisissez le dossier local cible dans Profils › Dossiers."),
                             language, tables);
    case Case::targetAuthorizationExpired:
        return localizedText(Fr::text("L’autorisation du dossier local cible a expiré. "
                                      "Choisissez-le à nouveau dans Profils › Dossiers."),
                             language, tables);
    case Case::sourceUnavailable:
        return localizedText(Fr::text("Dossier local source introuvable : choisissez-le à "
                                      "nouveau dans Profils › Dossiers."),
                             language, tables);
    case Case::appFilesUnavailable:
        // Handled by the return after the switch, which thus also answers for a case value that no
        // label matches.
        break;
    }
    return localizedText(Fr::text("Le dossier des fichiers de Vistrel est introuvable : "
                                  "choisissez-le dans Réglages › Données."),
                         language, tables);
}

} // namespace vistrel
