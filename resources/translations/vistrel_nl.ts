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
    <message>
        <source>Échec</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Prêt</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Test de connexion</source>
        <translation>Verbinding testen</translation>
    </message>
    <message>
        <source>Analyse en cours</source>
        <translation>Analyse bezig</translation>
    </message>
    <message>
        <source>Plan à confirmer</source>
        <translation>Plan te bevestigen</translation>
    </message>
    <message>
        <source>Synchronisation en cours</source>
        <translation>Synchronisatie bezig</translation>
    </message>
    <message>
        <source>Arrêt en cours</source>
        <translation>Bezig met stoppen</translation>
    </message>
    <message>
        <source>Synchronisation terminée</source>
        <translation>Synchronisatie voltooid</translation>
    </message>
    <message>
        <source>Synchronisation partielle</source>
        <translation>Gedeeltelijke synchronisatie</translation>
    </message>
    <message>
        <source>Transfert arrêté</source>
        <translation>Overdracht gestopt</translation>
    </message>
    <message>
        <source>Identité du serveur à confirmer</source>
        <translation>Identiteit van de server te bevestigen</translation>
    </message>
    <message>
        <source>Dossier cible introuvable</source>
        <translation>Doelmap niet gevonden</translation>
    </message>
    <message>
        <source>Connexion impossible</source>
        <translation>Verbinding onmogelijk</translation>
    </message>
    <message>
        <source>Dossier cible non vérifié</source>
        <translation>Doelmap niet gecontroleerd</translation>
    </message>
    <message>
        <source>Non connecté</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Vérification…</source>
        <translation>Controleren…</translation>
    </message>
    <message>
        <source>Dossier cible prêt</source>
        <translation>Doelmap klaar</translation>
    </message>
    <message>
        <source>Connexion sécurisée</source>
        <translation>Beveiligde verbinding</translation>
    </message>
    <message>
        <source>Connexion FTP non chiffrée</source>
        <translation>Onversleutelde FTP-verbinding</translation>
    </message>
    <message>
        <source>SFTP</source>
        <translation>SFTP</translation>
    </message>
    <message>
        <source>FTPS - TLS explicite</source>
        <translation>FTPS - expliciete TLS</translation>
    </message>
    <message>
        <source>FTPS - TLS implicite</source>
        <translation>FTPS - impliciete TLS</translation>
    </message>
    <message>
        <source>FTP - non chiffré</source>
        <translation>FTP - onversleuteld</translation>
    </message>
    <message>
        <source>Destination locale</source>
        <translation>Lokale bestemming</translation>
    </message>
    <message>
        <source>Ce fichier de règles n’est pas valide. Aucune règle n’a été ajoutée.</source>
        <translation>Dit regelbestand is ongeldig. Er is geen regel toegevoegd.</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximal de modèles (100).</source>
        <translation>U hebt het maximale aantal sjablonen (100) bereikt.</translation>
    </message>
    <message>
        <source>Le fichier de règles n’a pas pu être lu.</source>
        <translation>Het regelbestand kon niet worden gelezen.</translation>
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
        <translation>Geüploade media</translation>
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
        <translation>Opslag</translation>
    </message>
    <message>
        <source>Cache de démarrage</source>
        <translation>Opstartcache</translation>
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
        <translation>Statische site</translation>
    </message>
</context>
</TS>
