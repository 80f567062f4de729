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
    <message>
        <source>Échec</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Prêt</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Test de connexion</source>
        <translation>Verifica della connessione</translation>
    </message>
    <message>
        <source>Analyse en cours</source>
        <translation>Analisi in corso</translation>
    </message>
    <message>
        <source>Plan à confirmer</source>
        <translation>Piano da confermare</translation>
    </message>
    <message>
        <source>Synchronisation en cours</source>
        <translation>Sincronizzazione in corso</translation>
    </message>
    <message>
        <source>Arrêt en cours</source>
        <translation>Arresto in corso</translation>
    </message>
    <message>
        <source>Synchronisation terminée</source>
        <translation>Sincronizzazione completata</translation>
    </message>
    <message>
        <source>Synchronisation partielle</source>
        <translation>Sincronizzazione parziale</translation>
    </message>
    <message>
        <source>Transfert arrêté</source>
        <translation>Trasferimento interrotto</translation>
    </message>
    <message>
        <source>Identité du serveur à confirmer</source>
        <translation>Identità del server da confermare</translation>
    </message>
    <message>
        <source>Dossier cible introuvable</source>
        <translation>Cartella di destinazione non trovata</translation>
    </message>
    <message>
        <source>Connexion impossible</source>
        <translation>Connessione impossibile</translation>
    </message>
    <message>
        <source>Dossier cible non vérifié</source>
        <translation>Cartella di destinazione non verificata</translation>
    </message>
    <message>
        <source>Non connecté</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Vérification…</source>
        <translation>Verifica…</translation>
    </message>
    <message>
        <source>Dossier cible prêt</source>
        <translation>Cartella di destinazione pronta</translation>
    </message>
    <message>
        <source>Connexion sécurisée</source>
        <translation>Connessione sicura</translation>
    </message>
    <message>
        <source>Connexion FTP non chiffrée</source>
        <translation>Connessione FTP non cifrata</translation>
    </message>
    <message>
        <source>SFTP</source>
        <translation>SFTP</translation>
    </message>
    <message>
        <source>FTPS - TLS explicite</source>
        <translation>FTPS - TLS esplicito</translation>
    </message>
    <message>
        <source>FTPS - TLS implicite</source>
        <translation>FTPS - TLS implicito</translation>
    </message>
    <message>
        <source>FTP - non chiffré</source>
        <translation>FTP - non cifrato</translation>
    </message>
    <message>
        <source>Destination locale</source>
        <translation>Destinazione locale</translation>
    </message>
    <message>
        <source>Ce fichier de règles n’est pas valide. Aucune règle n’a été ajoutée.</source>
        <translation>Questo file di regole non è valido. Nessuna regola è stata aggiunta.</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximal de modèles (100).</source>
        <translation>Hai raggiunto il numero massimo di modelli (100).</translation>
    </message>
    <message>
        <source>Le fichier de règles n’a pas pu être lu.</source>
        <translation>Impossibile leggere il file di regole.</translation>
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
        <translation>Media caricati</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Mises à jour</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>.env</source>
        <translation>.env</translation>
    </message>
    <message>
        <source>Stockage</source>
        <translation>Archiviazione</translation>
    </message>
    <message>
        <source>Cache de démarrage</source>
        <translation>Cache di avvio</translation>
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
        <translation>Sito statico</translation>
    </message>
</context>
</TS>
