<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Fr</name>
    <message>
        <source>L’identifiant de l’exclusion est invalide.</source>
        <translation>The exclusion identifier is invalid.</translation>
    </message>
    <message>
        <source>Sécurité et configuration</source>
        <translation>Security and configuration</translation>
    </message>
    <message>
        <source>Données du site</source>
        <translation>Site data</translation>
    </message>
    <message>
        <source>Données clients</source>
        <translation>Customer data</translation>
    </message>
    <message>
        <source>Journaux et activité</source>
        <translation>Logs and activity</translation>
    </message>
    <message>
        <source>Archives et dépendances</source>
        <translation>Archives and dependencies</translation>
    </message>
    <message>
        <source>Un profil peut contenir au maximum 500 protections.</source>
        <translation>A profile can hold at most 500 protections.</translation>
    </message>
    <message>
        <source>Deux protections possèdent le même identifiant. L’importation a été annulée.</source>
        <translation>Two protections have the same identifier. The import was cancelled.</translation>
    </message>
    <message>
        <source>Une protection contient un nom ou un chemin invalide. Aucune règle n’a été remplacée.</source>
        <translation>A protection has an invalid name or path. No rule was replaced.</translation>
    </message>
    <message>
        <source>Donnez un nom de 1 à 100 caractères à la protection.</source>
        <translation>Give the protection a name of 1 to 100 characters.</translation>
    </message>
    <message>
        <source>L’identifiant de la protection est invalide.</source>
        <translation>The protection identifier is invalid.</translation>
    </message>
    <message>
        <source>Saisissez un chemin ou un nom sans caractère générique (* ou ?).</source>
        <translation>Enter a path or a name without wildcards (* or ?).</translation>
    </message>
    <message>
        <source>Utilisez un chemin relatif au dossier local, sans / initial, . ni ...</source>
        <translation>Use a path relative to the local folder, without a leading /, . or ...</translation>
    </message>
    <message>
        <source>Saisissez uniquement un nom, sans chemin de dossier.</source>
        <translation>Enter a name only, without a folder path.</translation>
    </message>
    <message>
        <source>Journaux</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Échec</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Prêt</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Test de connexion</source>
        <translation>Testing connection</translation>
    </message>
    <message>
        <source>Analyse en cours</source>
        <translation>Analysing</translation>
    </message>
    <message>
        <source>Plan à confirmer</source>
        <translation>Plan to confirm</translation>
    </message>
    <message>
        <source>Synchronisation en cours</source>
        <translation>Synchronising</translation>
    </message>
    <message>
        <source>Arrêt en cours</source>
        <translation>Stopping</translation>
    </message>
    <message>
        <source>Synchronisation terminée</source>
        <translation>Synchronisation complete</translation>
    </message>
    <message>
        <source>Synchronisation partielle</source>
        <translation>Partial synchronisation</translation>
    </message>
    <message>
        <source>Transfert arrêté</source>
        <translation>Transfer stopped</translation>
    </message>
    <message>
        <source>Identité du serveur à confirmer</source>
        <translation>Server identity to confirm</translation>
    </message>
    <message>
        <source>Dossier cible introuvable</source>
        <translation>Target folder not found</translation>
    </message>
    <message>
        <source>Connexion impossible</source>
        <translation>Cannot connect</translation>
    </message>
    <message>
        <source>Dossier cible non vérifié</source>
        <translation>Target folder not checked</translation>
    </message>
    <message>
        <source>Non connecté</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Vérification…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>Dossier cible prêt</source>
        <translation>Target folder ready</translation>
    </message>
    <message>
        <source>Connexion sécurisée</source>
        <translation>Secure connection</translation>
    </message>
    <message>
        <source>Connexion FTP non chiffrée</source>
        <translation>Unencrypted FTP connection</translation>
    </message>
    <message>
        <source>SFTP</source>
        <translation>SFTP</translation>
    </message>
    <message>
        <source>FTPS - TLS explicite</source>
        <translation>FTPS - explicit TLS</translation>
    </message>
    <message>
        <source>FTPS - TLS implicite</source>
        <translation>FTPS - implicit TLS</translation>
    </message>
    <message>
        <source>FTP - non chiffré</source>
        <translation>FTP - unencrypted</translation>
    </message>
    <message>
        <source>Destination locale</source>
        <translation>Local destination</translation>
    </message>
    <message>
        <source>Ce fichier de règles n’est pas valide. Aucune règle n’a été ajoutée.</source>
        <translation>This rules file is not valid. No rule was added.</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximal de modèles (100).</source>
        <translation>You have reached the maximum number of templates (100).</translation>
    </message>
    <message>
        <source>Le fichier de règles n’a pas pu être lu.</source>
        <translation>The rules file could not be read.</translation>
    </message>
    <message>
        <source>wp-config.php</source>
        <translation>wp-config.php</translation>
    </message>
    <message>
        <source>.user.ini</source>
        <translation>.user.ini</translation>
    </message>
    <message>
        <source>Médias envoyés</source>
        <translation>Uploaded media</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Mises à jour</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>.env</source>
        <translation>.env</translation>
    </message>
    <message>
        <source>Stockage</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>Cache de démarrage</source>
        <translation>Bootstrap cache</translation>
    </message>
    <message>
        <source>WordPress</source>
        <translation>WordPress</translation>
    </message>
    <message>
        <source>Laravel</source>
        <translation>Laravel</translation>
    </message>
    <message>
        <source>Site statique</source>
        <translation>Static site</translation>
    </message>
</context>
</TS>
