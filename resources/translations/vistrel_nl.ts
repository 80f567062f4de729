<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="fr">
<context>
    <name>Fr</name>
    <message>
        <source>L’identifiant de l’exclusion est invalide.</source>
        <translation>De identificatie van de uitsluiting is ongeldig.</translation>
    </message>
    <message>
        <source>Sécurité et configuration</source>
        <translation>Beveiliging en configuratie</translation>
    </message>
    <message>
        <source>Données du site</source>
        <translation>Sitegegevens</translation>
    </message>
    <message>
        <source>Données clients</source>
        <translation>Klantgegevens</translation>
    </message>
    <message>
        <source>Journaux et activité</source>
        <translation>Logboeken en activiteit</translation>
    </message>
    <message>
        <source>Archives et dépendances</source>
        <translation>Archieven en afhankelijkheden</translation>
    </message>
    <message>
        <source>Un profil peut contenir au maximum 500 protections.</source>
        <translation>Een profiel kan hoogstens 500 beveiligingen bevatten.</translation>
    </message>
    <message>
        <source>Deux protections possèdent le même identifiant. L’importation a été annulée.</source>
        <translation>Twee beveiligingen hebben dezelfde identificatie. Het importeren is geannuleerd.</translation>
    </message>
    <message>
        <source>Une protection contient un nom ou un chemin invalide. Aucune règle n’a été remplacée.</source>
        <translation>Een beveiliging bevat een ongeldige naam of een ongeldig pad. Er is geen regel vervangen.</translation>
    </message>
    <message>
        <source>Donnez un nom de 1 à 100 caractères à la protection.</source>
        <translation>Geef de beveiliging een naam van 1 tot 100 tekens.</translation>
    </message>
    <message>
        <source>L’identifiant de la protection est invalide.</source>
        <translation>De identificatie van de beveiliging is ongeldig.</translation>
    </message>
    <message>
        <source>Saisissez un chemin ou un nom sans caractère générique (* ou ?).</source>
        <translation>Voer een pad of naam in zonder jokertekens (* of ?).</translation>
    </message>
    <message>
        <source>Utilisez un chemin relatif au dossier local, sans / initial, . ni ...</source>
        <translation>Gebruik een pad ten opzichte van de lokale map, zonder / vooraan, . of ...</translation>
    </message>
    <message>
        <source>Saisissez uniquement un nom, sans chemin de dossier.</source>
        <translation>Voer alleen een naam in, zonder mappad.</translation>
    </message>
    <message>
        <source>Journaux</source>
        <translation>Logboeken</translation>
    </message>
</context>
</TS>
