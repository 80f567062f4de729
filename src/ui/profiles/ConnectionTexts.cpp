/*
 * Turns a protocol, or the state of a stored password, into the texts, symbols and colours that
 * stand for it on screen. The functions read no widget and change no shared state, so the same
 * arguments give the same answer. Texts leave here as keys still to be translated by the caller,
 * which is why a change of language only needs a new lookup.
 */
#include "ui/profiles/ConnectionTexts.h"

#include "core/LocalizedText.h"

namespace vistrel {

// Built on the first call and kept until the program ends, so callers may hold references into it.
// The count is part of the type: a sixth entry would not compile without raising it, while a
// missing one would compile and leave an entry with empty texts at the end.
const std::array<ProtocolTexts, 5>& protocolTexts() {
    static const std::array<ProtocolTexts, 5> all{{
        {RemoteProtocol::sftp, Fr::text("SFTP"), Fr::text("Connexion chiffrée par SSH"),
         Fr::text("Connexion impossible"),
         Fr::text("À vérifier : hôte SSH/SFTP, port 22, accès SFTP activé et racine distante. "
                  "L’hôte FTP peut être différent de l’hôte SFTP.")},
        {RemoteProtocol::ftp, Fr::text("FTPS - TLS explicite"),
         Fr::text("Chiffrement TLS explicite • port 21 par défaut"),
         Fr::text("Connexion impossible"),
         Fr::text("À vérifier : hôte FTP, port 21 par défaut, identifiants et prise en charge du "
                  "TLS explicite.")},
        {RemoteProtocol::ftpsImplicit, Fr::text("FTPS - TLS implicite"),
         Fr::text("Chiffrement TLS dès la connexion • port 990 par défaut"),
         Fr::text("Connexion impossible"),
         Fr::text("À vérifier : hôte FTP, port 990 par défaut, identifiants et prise en charge du "
                  "TLS implicite.")},
        {RemoteProtocol::ftpPlain, Fr::text("FTP - non chiffré"),
         Fr::text("Identifiants et fichiers transmis sans chiffrement • port 21 par défaut"),
         Fr::text("Connexion impossible"),
         Fr::text("À vérifier : hôte FTP, port 21 par défaut, identifiants et accès FTP autorisé. "
                  "Ce mode ne chiffre aucune donnée.")},
        {RemoteProtocol::local, Fr::text("Destination locale"),
         Fr::text("Dossier de cet ordinateur, d’un disque externe ou d’un NAS"),
         Fr::text("Dossier local cible indisponible"),
         Fr::text("À vérifier : le disque ou le partage est branché, et le dossier local cible "
                  "existe toujours.")},
    }};
    return all;
}

const ProtocolTexts& protocolTexts(RemoteProtocol protocol) {
    for (const ProtocolTexts& texts : protocolTexts())
        if (texts.protocol == protocol)
            return texts;
    // A protocol without an entry gets the first one, sftp, so the returned reference is valid for
    // whatever value comes in.
    return protocolTexts().front();
}

PasswordStatusLook passwordStatusLook(PasswordCredentialState state, bool hasUnsavedPassword,
                                      bool automaticSavingEnabled) {
    using S = PasswordCredentialState;
    // Stands only for a value that matches no case below, with both texts empty; each case
    // replaces the look as a whole.
    PasswordStatusLook look{
        Symbol::clock, DesignColor::systemBlue, DesignColor::accentText, {}, {}};
    // Without a default label, compilers can warn here when the enumeration gains a state that has
    // no look yet.
    switch (state) {
    case S::checking:
        look = {Symbol::clock, DesignColor::systemBlue, DesignColor::accentText,
                Fr::text("Vérification du mot de passe enregistré…"),
                Fr::text("Lecture du trousseau du bureau.")};
        break;
    case S::missing:
        // The only state whose detail depends on `automaticSavingEnabled`: the user is told either
        // that typing is enough or that Enregistrer must be clicked.
        look = {Symbol::keySlash, DesignColor::secondaryLabel, DesignColor::secondaryLabel,
                Fr::text("Aucun mot de passe enregistré"),
                automaticSavingEnabled
                    ? Fr::text("Saisissez un mot de passe. Il sera enregistré automatiquement si "
                               "l’option du trousseau du bureau est activée.")
                    : Fr::text("Saisissez un mot de passe. Cliquez sur Enregistrer pour le "
                               "conserver si l’option du trousseau du bureau est activée.")};
        break;
    case S::storedUnverified:
        look = {Symbol::questionmarkCircleFill, DesignColor::systemOrange, DesignColor::warningText,
                Fr::text("Mot de passe enregistré - à vérifier"),
                Fr::text("Le mot de passe est présent, mais doit encore être validé avec Tester "
                         "la connexion.")};
        break;
    case S::valid:
        look = {Symbol::checkmarkCircleFill, DesignColor::systemGreen, DesignColor::successText,
                Fr::text("Mot de passe valide"),
                Fr::text("Le serveur a accepté ce mot de passe lors du dernier test de cette "
                         "session.")};
        break;
    case S::invalid:
        look = {Symbol::exclamationmarkTriangleFill, DesignColor::systemRed,
                DesignColor::failureText, Fr::text("Mot de passe refusé par le serveur"),
                Fr::text("Modifiez le mot de passe ou supprimez-le du trousseau du bureau.")};
        break;
    case S::inaccessible:
        look = {Symbol::exclamationmarkTriangleFill, DesignColor::systemRed,
                DesignColor::failureText, Fr::text("Trousseau du bureau inaccessible"),
                Fr::text("Le trousseau du bureau n’a pas permis de lire le mot de passe "
                         "enregistré.")};
        break;
    }
    // Comes after the switch so that it wins over the texts of any state. With `valid` and an
    // unsaved password, the row keeps the green check mark and success colour, but its title says
    // that the typed password is not saved.
    if (hasUnsavedPassword) {
        look.title = Fr::text("Mot de passe saisi non enregistré");
        look.detail = Fr::text("Le mot de passe saisi est utilisé pour cette session. Enregistrez "
                               "les modifications pour le conserver.");
    }
    return look;
}

} // namespace vistrel
