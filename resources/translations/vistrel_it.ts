<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="fr">
<context>
    <name>Fr</name>
    <message>
        <source>L’identifiant de l’exclusion est invalide.</source>
        <translation>L’identificatore dell’esclusione non è valido.</translation>
    </message>
    <message>
        <source>Sécurité et configuration</source>
        <translation>Sicurezza e configurazione</translation>
    </message>
    <message>
        <source>Données du site</source>
        <translation>Dati del sito</translation>
    </message>
    <message>
        <source>Données clients</source>
        <translation>Dati dei clienti</translation>
    </message>
    <message>
        <source>Journaux et activité</source>
        <translation>Registri e attività</translation>
    </message>
    <message>
        <source>Archives et dépendances</source>
        <translation>Archivi e dipendenze</translation>
    </message>
    <message>
        <source>Un profil peut contenir au maximum 500 protections.</source>
        <translation>Un profilo può contenere al massimo 500 protezioni.</translation>
    </message>
    <message>
        <source>Deux protections possèdent le même identifiant. L’importation a été annulée.</source>
        <translation>Due protezioni hanno lo stesso identificatore. L’importazione è stata annullata.</translation>
    </message>
    <message>
        <source>Une protection contient un nom ou un chemin invalide. Aucune règle n’a été remplacée.</source>
        <translation>Una protezione contiene un nome o un percorso non valido. Nessuna regola è stata sostituita.</translation>
    </message>
    <message>
        <source>Donnez un nom de 1 à 100 caractères à la protection.</source>
        <translation>Assegna alla protezione un nome da 1 a 100 caratteri.</translation>
    </message>
    <message>
        <source>L’identifiant de la protection est invalide.</source>
        <translation>L’identificatore della protezione non è valido.</translation>
    </message>
    <message>
        <source>Saisissez un chemin ou un nom sans caractère générique (* ou ?).</source>
        <translation>Inserisci un percorso o un nome senza caratteri jolly (* o ?).</translation>
    </message>
    <message>
        <source>Utilisez un chemin relatif au dossier local, sans / initial, . ni ...</source>
        <translation>Usa un percorso relativo alla cartella locale, senza / iniziale, . né ...</translation>
    </message>
    <message>
        <source>Saisissez uniquement un nom, sans chemin de dossier.</source>
        <translation>Inserisci solo un nome, senza percorso di cartella.</translation>
    </message>
    <message>
        <source>Journaux</source>
        <translation>Registri</translation>
    </message>
</context>
</TS>
