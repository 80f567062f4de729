/*
 * Holds the application's release notes as a table compiled into the program, so reading them
 * needs neither a file nor the network. Each entry pairs a version and a date with a list of
 * French texts, one per announced point. Version and date are plain strings that nothing here
 * parses or sorts, so the sequence of the notes is simply the sequence in which they are written,
 * newest first. A new release therefore belongs at the top of the table.
 */
#include "app/ReleaseNote.h"

#include "core/LocalizedText.h"

namespace vistrel {

// The table is a function-local static: it is built on the first call, its initialisation is
// thread-safe, and later calls return the same object. Callers may keep the reference while the
// program runs, but not use it from destructors of other statics, which may run after the table is
// gone. The entries are filled by position, so version, date and texts must keep this order.
// Adjacent literals inside one Fr::text call are joined without a separator, which is why each
// piece carries its own trailing space; a comma between two pieces would turn them into separate
// arguments.
const std::vector<ReleaseNote>& ReleaseNote::all() {
    static const std::vector<ReleaseNote> notes{
        {QStringLiteral("1.2.0"),
         QStringLiteral("2026-11-13"),
         {
             Fr::text("Destination locale : vos fichiers copiés vers un dossier de ce Mac, un "
                      "disque externe ou un NAS, chaque fichier remplacé ou supprimé gardé dans "
                      "la Corbeille ou dans « Versions remplacées »."),
             Fr::text("Synchronisation iCloud des profils et réglages entre vos Mac, modèles de "
                      "règles réutilisables, exports et sauvegardes chiffrés de la "
                      "configuration."),
             Fr::text("Édition de fichiers du serveur dans l’éditeur de votre choix, avec "
                      "vérification du serveur avant chaque envoi."),
             Fr::text("Téléchargement direct depuis le site de Vistrel, installateur vérifié "
                      "par Apple ; Vistrel signale lui-même ses nouvelles versions (Réglages › "
                      "Général › Mises à jour)."),
             Fr::text("Transferts et analyses plus rapides en SFTP, FTP et FTPS : plusieurs "
                      "fichiers à la fois et connexions conservées, avec les mêmes "
                      "vérifications avant chaque remplacement."),
             Fr::text("Fiabilité : noms accentués envoyés sous la forme standard du Web, "
                      "fichiers temporaires d’un envoi interrompu repérés sur le serveur, arrêt "
                      "propre si le serveur ne répond plus, TLS 1.2 minimum en FTPS."),
             Fr::text("Exclusions par profil : fichiers et dossiers jamais envoyés sur le "
                      "serveur, avec .git, .claude ou CLAUDE.md exclus par défaut."),
             Fr::text("Détails des changements : fichiers groupés en À modifier, À ajouter et À "
                      "supprimer, puis éléments protégés et exclus affichables après l’analyse, "
                      "dix par page."),
             Fr::text("Déploiement manuel : renommer un fichier ou un dossier par un clic droit, "
                      "sans jamais remplacer un élément existant ; boutons des deux volets en "
                      "miroir, Transférer face à l’autre volet ; fichiers en cours en tête des "
                      "listes de transferts."),
             Fr::text("Profils : connexion dès le choix d’un profil, onglets Connexion, "
                      "Dossiers, Déploiement, Protections, Exclusions et Cette session avec aide "
                      "intégrée ; Analyser et transférer réglé pour chaque profil."),
             Fr::text("Réglages en quatre onglets : Général, Déploiement, Accès rapide et "
                      "Données. Apparence Système par défaut et nouvelle langue : néerlandais "
                      "(Belgique). Les traductions de Vistrel sont réalisées automatiquement par "
                      "une IA : des erreurs peuvent s’y glisser."),
             Fr::text("Manuel d’utilisation mis à jour pour la 1.2, hors ligne dans les six "
                      "langues ; avis envoyé depuis l’app (Réglages ou menu Aide) et dix-neuf "
                      "badges à collectionner et partager."),
         }},
        {QStringLiteral("1.1.0"),
         QStringLiteral("2026-09-21"),
         {
             Fr::text("Écran de bienvenue au premier lancement et disponible à tout moment dans "
                      "Aide, avec présentation des fonctions principales."),
             Fr::text("Connexions SFTP, FTPS explicite, FTPS implicite et FTP non chiffré avec "
                      "avertissement, sans repli automatique."),
             Fr::text("Profils indépendants avec Connexion, Localisation, Protection, Sécurité "
                      "et Cette session ; mots de passe dans le Trousseau et vérification de "
                      "l’identité des serveurs."),
             Fr::text("Auto-déploiement différentiel avec comparaison SHA-256, détails des "
                      "changements mis en avant, état compact et action Analyser et transférer "
                      "activée par défaut."),
             Fr::text("Rapport de la dernière tentative Auto-déploiement avec états par "
                      "fichier, coches vertes, croix rouges et détails d’erreur ; nettoyage de "
                      "l’affichage sans effacer l’historique ni le plan de reprise."),
             Fr::text("Déploiement manuel bidirectionnel de fichiers et dossiers, avec dossiers "
                      "vides, progression par élément, arrêt et liste des échecs effaçable."),
             Fr::text("Navigation par double-clic sur les dossiers et ligne parent, tri par "
                      "type puis nom, dossiers en premier et colonnes triables ou masquables."),
             Fr::text("Transferts par double-clic ou glisser-déposer entre volets et avec le "
                      "Finder ; les dépôts ciblent le dossier sous la souris ou ouvert, avec "
                      "confirmation configurable pour chaque sens."),
             Fr::text("Protections personnalisables, catégorie Données clients et exceptions de "
                      "session ; fichiers protégés ignorés lors des envois, téléchargements "
                      "distants autorisés."),
             Fr::text("Colonne de cadenas distante pour modifier une protection durant la "
                      "session ; suppression avec aperçu des éléments protégés et choix de les "
                      "conserver ou de les supprimer."),
             Fr::text("Choix local par défaut pour les conflits distants, configurable par "
                      "profil ; choix individuels ou globaux et transfert du plan préparé sans "
                      "perdre les décisions."),
             Fr::text("Analyse en vert, transfert en bleu et suppression en rouge, avec "
                      "progression et pourcentage adaptés à chaque opération."),
             Fr::text("Historique de cent opérations, détails par fichier, pagination et "
                      "effacement après confirmation."),
             Fr::text("Import et export des profils et réglages portables, chiffrement des "
                      "archives par mot de passe dédié et sauvegardes automatiques dans le "
                      "dossier choisi ; restauration par défaut après deux confirmations, sans "
                      "supprimer les archives existantes."),
             Fr::text("Ouverture des fichiers locaux ou distants avec l’application par défaut "
                      "ou une application choisie ; copies distantes dans Téléchargements ou un "
                      "dossier personnalisé, et accès au Finder depuis le volet local."),
             Fr::text("Apparence Petit, Standard ou Grand, dossiers bleus ou jaunes et interface "
                      "en français, anglais, portugais, espagnol ou italien."),
             Fr::text("Enregistrement automatique, raccourci ⌘⌃U et notifications activés par "
                      "défaut ; connexion automatique à un seul profil réglable dans Réglages."),
             Fr::text("Volets et file manuelle redimensionnables, chemins actifs abrégés avec "
                      "affichage complet, aide intégrée et comportement de fermeture "
                      "configurable."),
         }},
    };
    return notes;
}

} // namespace vistrel
