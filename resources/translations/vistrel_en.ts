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
</context>
</TS>
