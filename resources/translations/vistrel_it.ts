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
    <message>
        <source>Dans Réglages &gt; Données, cliquez sur Autoriser Documents/Vistrel… pour accéder à Documents/Vistrel. Vos données existantes sont conservées.</source>
        <translation>In Impostazioni &gt; Dati, fai clic su Autorizza Documents/Vistrel… per accedere a Documents/Vistrel. I tuoi dati esistenti vengono conservati.</translation>
    </message>
    <message>
        <source>Le dossier Vistrel n’est pas accessible. Choisissez un dossier disponible et vérifiez que vous pouvez y enregistrer des fichiers.</source>
        <translation>La cartella Vistrel non è accessibile. Scegli una cartella disponibile e verifica di poterci salvare dei file.</translation>
    </message>
    <message>
        <source>Ce dossier contient déjà des profils différents. Choisissez un autre emplacement pour conserver les deux bibliothèques sans les remplacer.</source>
        <translation>Questa cartella contiene già profili diversi. Scegli un’altra posizione per conservare entrambe le librerie senza sostituirle.</translation>
    </message>
    <message>
        <source>Configurez le chiffrement dans Réglages &gt; Données avant de créer un fichier .vistrel.</source>
        <translation>Configura la cifratura in Impostazioni &gt; Dati prima di creare un file .vistrel.</translation>
    </message>
    <message>
        <source>Le dossier Vistrel de l’application est introuvable et la synchronisation WebDAV n’est pas activée. Choisissez où le recréer (Documents ou un autre dossier) : vos options s’afficheront ensuite.</source>
        <translation>La cartella Vistrel dell’applicazione non è stata trovata e la sincronizzazione WebDAV non è attiva. Scegli dove ricrearla (Documents o un’altra cartella): le opzioni verranno mostrate subito dopo.</translation>
    </message>
    <message>
        <source>Aucun profil dans le dossier Vistrel choisi.</source>
        <translation>Nessun profilo nella cartella Vistrel scelta.</translation>
    </message>
    <message>
        <source>L’autorisation du dossier local a expiré. Sélectionnez-le à nouveau.</source>
        <translation>L’autorizzazione della cartella locale è scaduta. Selezionala di nuovo.</translation>
    </message>
    <message>
        <source>Le dossier local source ne répond pas : le disque ou le partage qui le contient est bloqué ou déconnecté. Vérifiez-le, puis réessayez.</source>
        <translation>La cartella locale di origine non risponde: il disco o la condivisione che la contiene è bloccato o scollegato. Controllalo, poi riprova.</translation>
    </message>
    <message>
        <source>L’opération a été arrêtée.</source>
        <translation>L’operazione è stata interrotta.</translation>
    </message>
    <message>
        <source>Le dossier local source ou le dossier local cible ne répond plus : le disque ou le partage qui le contient n’est peut-être plus accessible. Vérifiez qu’il est branché, puis réessayez.</source>
        <translation>La cartella locale di origine o la cartella locale di destinazione non risponde più: il disco o la condivisione che la contiene potrebbe non essere più accessibile. Verifica che sia collegato, poi riprova.</translation>
    </message>
    <message>
        <source>L’identifiant ou le mot de passe a été refusé par le serveur. Vérifiez les identifiants enregistrés et que l’accès %@ est activé pour ce compte.</source>
        <translation>Il server ha rifiutato il nome utente o la password. Verifica le credenziali salvate e che l’accesso %@ sia attivo per questo account.</translation>
    </message>
    <message>
        <source>Le serveur a interrompu la session SFTP avant l’ouverture du dossier distant. Vérifiez que l’hôte accepte le SFTP, que le port est 22 et que la racine distante est correcte. Certains hébergeurs utilisent un nom d’hôte SSH différent de l’hôte FTP.</source>
        <translation>Il server ha interrotto la sessione SFTP prima dell’apertura della cartella remota. Verifica che l’host accetti SFTP, che la porta sia 22 e che la radice remota sia corretta. Alcuni provider usano un nome host SSH diverso dall’host FTP.</translation>
    </message>
    <message>
        <source>La connexion chiffrée n’a pas pu être validée. Vérifiez le nom d’hôte et la validité du certificat TLS du serveur.</source>
        <translation>Impossibile convalidare la connessione cifrata. Verifica il nome host e la validità del certificato TLS del server.</translation>
    </message>
    <message>
        <source>Le dossier local cible n’a pas pu être lu. Vérifiez que le disque ou le partage est branché et que le dossier est accessible, puis réessayez.</source>
        <translation>Impossibile leggere la cartella locale di destinazione. Verifica che il disco o la condivisione sia collegato e che la cartella sia accessibile, poi riprova.</translation>
    </message>
    <message>
        <source>La connexion n’a pas pu être établie. Vérifiez le protocole, l’hôte, le port, l’identifiant, le mot de passe et la racine distante.</source>
        <translation>Impossibile stabilire la connessione. Verifica il protocollo, l’host, la porta, il nome utente, la password e la radice remota.</translation>
    </message>
    <message>
        <source>La comparaison des fichiers n’a pas pu être terminée. Vérifiez l’accès au dossier local source et au dossier local cible.</source>
        <translation>Impossibile completare il confronto dei file. Verifica l’accesso alla cartella locale di origine e alla cartella locale di destinazione.</translation>
    </message>
    <message>
        <source>La comparaison des fichiers n’a pas pu être terminée. Vérifiez l’accès au dossier local et la connexion au serveur.</source>
        <translation>Impossibile completare il confronto dei file. Verifica l’accesso alla cartella locale e la connessione al server.</translation>
    </message>
    <message>
        <source>Le transfert n’a pas pu être terminé. Certains fichiers ont peut-être déjà été transférés. Consultez les résultats, puis actualisez les dossiers ou relancez une analyse avant de réessayer.</source>
        <translation>Il trasferimento non è stato completato. Alcuni file potrebbero essere già stati trasferiti. Controlla i risultati, poi aggiorna le cartelle o avvia una nuova analisi prima di riprovare.</translation>
    </message>
    <message>
        <source>L’opération sur le fichier ou le dossier n’a pas pu être terminée. Vérifiez les droits d’accès et l’espace disponible, puis actualisez le dossier avant de réessayer.</source>
        <translation>L’operazione sul file o sulla cartella non è stata completata. Verifica i permessi e lo spazio disponibile, poi aggiorna la cartella prima di riprovare.</translation>
    </message>
    <message>
        <source>L’accès au fichier ou au dossier a été refusé. Vérifiez les droits de lecture et d’écriture. Pour un dossier local, sélectionnez-le à nouveau afin d’autoriser Vistrel à y accéder.</source>
        <translation>L’accesso al file o alla cartella è stato negato. Verifica i permessi di lettura e scrittura. Per una cartella locale, selezionala di nuovo per autorizzare Vistrel.</translation>
    </message>
    <message>
        <source>L’espace disponible est insuffisant pour terminer l’opération. Libérez de l’espace sur le disque ou le serveur de destination, puis réessayez.</source>
        <translation>Lo spazio non è sufficiente per completare l’operazione. Libera spazio sul disco o sul server di destinazione, poi riprova.</translation>
    </message>
    <message>
        <source>Le fichier ou le dossier est introuvable. Il a peut-être été déplacé ou supprimé. Actualisez le dossier, puis sélectionnez à nouveau l’élément.</source>
        <translation>Il file o la cartella non è stato trovato. Potrebbe essere stato spostato o eliminato. Aggiorna la cartella e seleziona di nuovo l’elemento.</translation>
    </message>
    <message>
        <source>« %@ » est encore protégé : il n’a pas été modifié.</source>
        <translation>« %@ » è ancora protetto: non è stato modificato.</translation>
    </message>
    <message>
        <source>L’ancienne version de « %@ » n’a pu être mise à l’abri ni dans la Corbeille ni dans « Versions remplacées » : le fichier n’a été ni remplacé ni supprimé.</source>
        <translation>Non è stato possibile mettere al sicuro la versione precedente di « %@ » né nel Cestino né in « Versions remplacées »: il file non è stato né sostituito né eliminato.</translation>
    </message>
    <message>
        <source>Dossier cible introuvable : le disque ou le partage qui le contient n’est plus accessible. Rebranchez-le, puis relancez « Vérifier le dossier local cible ».</source>
        <translation>Cartella di destinazione non trovata: il disco o la condivisione che la contiene non è più accessibile. Ricollegalo, poi esegui di nuovo « Verifica la cartella locale di destinazione ».</translation>
    </message>
    <message>
        <source>Choisissez le dossier local cible dans Profils › Dossiers.</source>
        <translation>Scegli la cartella locale di destinazione in Profili › Cartelle.</translation>
    </message>
    <message>
        <source>L’autorisation du dossier local cible a expiré. Choisissez-le à nouveau dans Profils › Dossiers.</source>
        <translation>L’autorizzazione della cartella locale di destinazione è scaduta. Sceglila di nuovo in Profili › Cartelle.</translation>
    </message>
    <message>
        <source>Dossier local source introuvable : choisissez-le à nouveau dans Profils › Dossiers.</source>
        <translation>Cartella locale di origine non trovata: sceglila di nuovo in Profili › Cartelle.</translation>
    </message>
    <message>
        <source>Le dossier des fichiers de Vistrel est introuvable : choisissez-le dans Réglages › Données.</source>
        <translation>La cartella dei file di Vistrel non è stata trovata: sceglila in Impostazioni › Dati.</translation>
    </message>
    <message>
        <source>Choisissez un dossier local autorisé avant de continuer.</source>
        <translation>Scegli una cartella locale autorizzata prima di continuare.</translation>
    </message>
    <message>
        <source>Saisissez un nom de dossier sans barre oblique ni caractère de contrôle.</source>
        <translation>Inserisci un nome di cartella senza barra né caratteri di controllo.</translation>
    </message>
    <message>
        <source>Saisissez un nom sans barre oblique ni caractère de contrôle, autre que « . » ou « .. ».</source>
        <translation>Inserisci un nome senza barra né caratteri di controllo, diverso da « . » o « .. ».</translation>
    </message>
    <message>
        <source>Le profil ou le dossier a changé. Actualisez puis sélectionnez à nouveau les éléments.</source>
        <translation>Il profilo o la cartella è cambiato. Aggiorna, poi seleziona di nuovo gli elementi.</translation>
    </message>
    <message>
        <source>L’opération n’a pas pu être terminée. Consultez la liste des transferts.</source>
        <translation>Impossibile completare l’operazione. Controlla l’elenco dei trasferimenti.</translation>
    </message>
    <message>
        <source>Choisissez le dossier local source dans Profils › Dossiers avant de continuer.</source>
        <translation>Scegli la cartella locale di origine in Profili › Cartelle prima di continuare.</translation>
    </message>
    <message>
        <source>Le chemin « %@ » sort du dossier autorisé ou est invalide.</source>
        <translation>Il percorso « %@ » esce dalla cartella autorizzata o non è valido.</translation>
    </message>
    <message>
        <source>« %@ » est protégé. Vérifiez les protections du profil avant de réessayer.</source>
        <translation>« %@ » è protetto. Verifica le protezioni del profilo prima di riprovare.</translation>
    </message>
    <message>
        <source>« %@ » est un lien symbolique ou un type de fichier non pris en charge.</source>
        <translation>« %@ » è un collegamento simbolico o un tipo di file non supportato.</translation>
    </message>
    <message>
        <source>« %@ » a changé pendant l’opération. Actualisez puis réessayez.</source>
        <translation>« %@ » è cambiato durante l’operazione. Aggiorna, poi riprova.</translation>
    </message>
    <message>
        <source>Un élément porte déjà le nom « %@ ». Choisissez un autre nom.</source>
        <translation>Esiste già un elemento con il nome « %@ ». Scegli un altro nome.</translation>
    </message>
    <message>
        <source>« %@ » est exclu par le profil : Vistrel ne le télécharge ni ne le modifie sur le serveur. Voir Profils &gt; Exclusions.</source>
        <translation>« %@ » è escluso dal profilo: Vistrel non lo carica né lo modifica sul server. Vedi Profili &gt; Esclusioni.</translation>
    </message>
    <message>
        <source>« %@ » est exclu par le profil : Vistrel ne le copie ni ne le modifie dans le dossier local cible. Voir Profils &gt; Exclusions.</source>
        <translation>« %@ » è escluso dal profilo: Vistrel non lo copia né lo modifica nella cartella locale di destinazione. Vedi Profili &gt; Esclusioni.</translation>
    </message>
    <message>
        <source>Une modification distante doit être arbitrée pour « %@ » avant le transfert.</source>
        <translation>Una modifica remota deve essere risolta per « %@ » prima del trasferimento.</translation>
    </message>
    <message>
        <source>« %@ » a changé sur le serveur depuis l’analyse. Aucune nouvelle modification n’a été appliquée à ce fichier. Relancez l’analyse.</source>
        <translation>« %@ » è cambiato sul server dopo l’analisi. Nessuna nuova modifica è stata applicata a questo file. Avvia di nuovo l’analisi.</translation>
    </message>
    <message>
        <source>L’état de « %@ » ne peut pas être vérifié de façon fiable. L’opération a été bloquée. Relancez l’analyse.</source>
        <translation>Impossibile verificare in modo affidabile lo stato di « %@ ». L’operazione è stata bloccata. Avvia di nuovo l’analisi.</translation>
    </message>
    <message>
        <source>Le serveur ne permet pas le remplacement sécurisé de « %@ ». Le fichier existant n’a pas été supprimé.</source>
        <translation>Il server non consente la sostituzione sicura di « %@ ». Il file esistente non è stato eliminato.</translation>
    </message>
    <message>
        <source>La vérification SHA-256 a échoué pour « %@ ». Le fichier distant existant n’a pas été remplacé.</source>
        <translation>La verifica SHA-256 non è riuscita per « %@ ». Il file remoto esistente non è stato sostituito.</translation>
    </message>
    <message>
        <source>« %@ » a changé dans le dossier local cible pendant l’opération. Aucune modification n’a été appliquée à ce fichier. Actualisez puis réessayez.</source>
        <translation>« %@ » è cambiato nella cartella locale di destinazione durante l’operazione. Nessuna modifica è stata applicata a questo file. Aggiorna, poi riprova.</translation>
    </message>
    <message>
        <source>Le réseau ne permet plus de joindre le serveur.</source>
        <translation>La rete non riesce più a raggiungere il server.</translation>
    </message>
    <message>
        <source>La connexion au serveur a été interrompue.</source>
        <translation>La connessione al server è stata interrotta.</translation>
    </message>
    <message>
        <source>Le serveur a refusé la connexion. Vérifiez l’adresse et le port du profil (22 pour SFTP, 21 pour FTP ou FTPS explicite, 990 pour FTPS implicite).</source>
        <translation>Il server ha rifiutato la connessione. Verifica l’indirizzo e la porta del profilo (22 per SFTP, 21 per FTP o FTPS esplicito, 990 per FTPS implicito).</translation>
    </message>
    <message>
        <source>Le serveur n’a pas répondu à temps.</source>
        <translation>Il server non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>Le nom du serveur est introuvable. Vérifiez l’adresse saisie dans le profil.</source>
        <translation>Il nome del server non è stato trovato. Verifica l’indirizzo inserito nel profilo.</translation>
    </message>
    <message>
        <source>La connexion au serveur est indisponible.</source>
        <translation>La connessione al server non è disponibile.</translation>
    </message>
    <message>
        <source>Vérifiez votre connexion Internet, puis reconnectez Vistrel avec « Tester la connexion » avant de réessayer.</source>
        <translation>Verifica la connessione Internet e riconnetti Vistrel con « Verifica connessione » prima di riprovare.</translation>
    </message>
    <message>
        <source> Si une modification était en cours, vérifiez son résultat après la reconnexion.</source>
        <translation> Se era in corso una modifica, verifica il risultato dopo la riconnessione.</translation>
    </message>
    <message>
        <source> Certains fichiers ont peut-être déjà été transférés : consultez les résultats.</source>
        <translation> Alcuni file potrebbero essere già stati trasferiti: controlla i risultati.</translation>
    </message>
    <message>
        <source>Une modification dans le dossier local cible doit être arbitrée pour « %@ » avant le transfert.</source>
        <translation>Una modifica nella cartella locale di destinazione deve essere risolta per « %@ » prima del trasferimento.</translation>
    </message>
    <message>
        <source>« %@ » a changé dans le dossier local cible depuis l’analyse. Aucune nouvelle modification n’a été appliquée à ce fichier. Relancez l’analyse.</source>
        <translation>« %@ » è cambiato nella cartella locale di destinazione dopo l’analisi. Nessuna nuova modifica è stata applicata a questo file. Avvia di nuovo l’analisi.</translation>
    </message>
    <message>
        <source>La vérification SHA-256 a échoué pour « %@ ». Le fichier existant du dossier local cible n’a pas été remplacé.</source>
        <translation>La verifica SHA-256 non è riuscita per « %@ ». Il file esistente della cartella locale di destinazione non è stato sostituito.</translation>
    </message>
    <message>
        <source>L’identité du serveur doit être confirmée avant la connexion.</source>
        <translation>L’identità del server deve essere confermata prima della connessione.</translation>
    </message>
    <message>
        <source>La clé d’hôte a changé. Attendue : %@. Reçue : %@. La connexion a été bloquée.</source>
        <translation>La chiave host è cambiata. Attesa: %@. Ricevuta: %@. La connessione è stata bloccata.</translation>
    </message>
    <message>
        <source>Le serveur a retourné une entrée distante non exploitable : %@.</source>
        <translation>Il server ha restituito una voce remota non utilizzabile: %@.</translation>
    </message>
    <message>
        <source>Aucun mot de passe n’est disponible dans le trousseau du bureau.</source>
        <translation>Nessuna password disponibile nel portachiavi del desktop.</translation>
    </message>
    <message>
        <source>Le protocole sélectionné ne peut pas être utilisé par le moteur FTP.</source>
        <translation>Il protocollo selezionato non può essere usato dal motore FTP.</translation>
    </message>
    <message>
        <source>Le serveur FTP ne permet pas de lire une liste de fichiers structurée (commande MLSD). Ce mode est nécessaire pour comparer les fichiers sans risque.</source>
        <translation>Il server FTP non consente di leggere un elenco di file strutturato (comando MLSD). Questa modalità è necessaria per confrontare i file in sicurezza.</translation>
    </message>
    <message>
        <source>Le certificat TLS du serveur FTP n’est pas valide pour cet hôte. La connexion a été bloquée.</source>
        <translation>Il certificato TLS del server FTP non è valido per questo host. La connessione è stata bloccata.</translation>
    </message>
    <message>
        <source>Le serveur FTP n’a pas accepté le chiffrement TLS exigé (code 64). Vérifiez le mode FTPS et le port auprès de l’hébergeur. Aucun passage automatique au FTP non chiffré n’est effectué.</source>
        <translation>Il server FTP non ha accettato la cifratura TLS richiesta (codice 64). Verifica la modalità FTPS e la porta con il provider di hosting. Non viene effettuato alcun passaggio automatico a FTP non cifrato.</translation>
    </message>
    <message>
        <source>L’identifiant ou le mot de passe FTP a été refusé par le serveur.</source>
        <translation>Il server FTP ha rifiutato il nome utente o la password.</translation>
    </message>
    <message>
        <source>La commande FTP a échoué (code %d). Vérifiez les droits du compte et l’accès au chemin distant.</source>
        <translation>Il comando FTP non è riuscito (codice %d). Verifica i permessi dell’account e l’accesso al percorso remoto.</translation>
    </message>
    <message>
        <source>Impossible d’analyser le dossier « %@ ».</source>
        <translation>Impossibile analizzare la cartella « %@ ».</translation>
    </message>
    <message>
        <source>Le fichier iCloud « %@ » n’est pas encore disponible localement. Réessayez après son téléchargement.</source>
        <translation>Il file iCloud « %@ » non è ancora disponibile in locale. Riprova dopo il download.</translation>
    </message>
    <message>
        <source>Le signet du dossier est illisible. Sélectionnez le dossier à nouveau.</source>
        <translation>Il segnalibro della cartella è illeggibile. Seleziona di nuovo la cartella.</translation>
    </message>
    <message>
        <source>L’accès au trousseau du bureau a échoué (code </source>
        <translation>L’accesso al portachiavi del desktop non è riuscito (codice </translation>
    </message>
    <message>
        <source>Le mot de passe ne peut pas être encodé ou lu.</source>
        <translation>La password non può essere codificata o letta.</translation>
    </message>
    <message>
        <source>Le mot de passe enregistré nécessite une autorisation du trousseau du bureau. Cliquez sur Tester la connexion pour autoriser son utilisation. Aucun accès automatique n’a été effectué.</source>
        <translation>La password salvata richiede un’autorizzazione del portachiavi del desktop. Fai clic su Verifica connessione per autorizzarne l’uso. Non è stato effettuato alcun accesso automatico.</translation>
    </message>
    <message>
        <source>Le trousseau du bureau a refusé l’accès au mot de passe enregistré. Autorisez Vistrel depuis Tester la connexion ou saisissez à nouveau le mot de passe.</source>
        <translation>Il portachiavi del desktop ha negato l’accesso alla password salvata. Autorizza Vistrel da Verifica connessione o inserisci di nuovo la password.</translation>
    </message>
    <message>
        <source>L’autorisation du stockage sécurisé a été annulée. Aucun mot de passe n’a été lu.</source>
        <translation>L’autorizzazione dell’archiviazione sicura è stata annullata. Nessuna password è stata letta.</translation>
    </message>
    <message>
        <source>Vistrel ne peut pas accéder à la clé de chiffrement des profils dans le trousseau du bureau. Cliquez sur « Autoriser l’accès aux profils… » pour autoriser le trousseau du bureau à utiliser cette clé. Vos fichiers sont conservés.</source>
        <translation>Vistrel non riesce ad accedere alla chiave di cifratura dei profili nel portachiavi del desktop. Fai clic su « Autorizza l’accesso ai profili… » per autorizzare il portachiavi del desktop a usare questa chiave. I tuoi file vengono conservati.</translation>
    </message>
    <message>
        <source>La clé de cette bibliothèque de profils est absente du trousseau du bureau de cet ordinateur. Ouvrez cette bibliothèque sur son ordinateur d’origine pour exporter vos profils. Aucune nouvelle clé ne remplace l’ancienne. Vos données sont conservées.</source>
        <translation>La chiave di questa libreria di profili non è presente nel portachiavi del desktop di questo computer. Apri questa libreria sul suo computer di origine per esportare i tuoi profili. Nessuna nuova chiave sostituisce quella precedente. I tuoi dati vengono conservati.</translation>
    </message>
    <message>
        <source>Le fichier de profils ne peut pas être déchiffré. Il est peut-être endommagé ou associé à un autre ordinateur. Le fichier d’origine est conservé.</source>
        <translation>Impossibile decifrare il file dei profili. Potrebbe essere danneggiato o associato a un altro computer. Il file originale viene conservato.</translation>
    </message>
    <message>
        <source>Ce fichier de profils utilise un format de chiffrement plus récent. Mettez Vistrel à jour pour l’ouvrir. Le fichier est conservé.</source>
        <translation>Questo file dei profili usa un formato di cifratura più recente. Aggiorna Vistrel per aprirlo. Il file viene conservato.</translation>
    </message>
    <message>
        <source>Le fichier de profils dépasse la taille maximale de 10 Mo. Il n’a pas été modifié.</source>
        <translation>Il file dei profili supera la dimensione massima di 10 MB. Non è stato modificato.</translation>
    </message>
    <message>
        <source>Le fichier ou le dossier des profils est un lien ou n’est pas un fichier normal. Choisissez un dossier de profils local pour éviter de modifier un autre emplacement.</source>
        <translation>Il file o la cartella dei profili è un collegamento o non è un file normale. Scegli una cartella di profili locale per evitare di modificare un’altra posizione.</translation>
    </message>
    <message>
        <source>Le fichier de profils a changé pendant l’enregistrement. Vistrel n’a pas pu confirmer que la copie enregistrée est intacte. Fermez les autres copies de Vistrel puis réessayez.</source>
        <translation>Il file dei profili è cambiato durante il salvataggio. Vistrel non è riuscito a confermare che la copia salvata sia intatta. Chiudi le altre copie di Vistrel, poi riprova.</translation>
    </message>
    <message>
        <source>Configurez la connexion, puis lancez une analyse.</source>
        <translation>Configura la connessione, poi avvia un’analisi.</translation>
    </message>
    <message>
        <source>Protection modifiée. Relancez l’analyse avant tout transfert.</source>
        <translation>Protezione modificata. Avvia di nuovo l’analisi prima di qualsiasi trasferimento.</translation>
    </message>
    <message>
        <source>Testez la connexion au profil sélectionné avant de parcourir les fichiers distants.</source>
        <translation>Verifica la connessione del profilo selezionato prima di sfogliare i file remoti.</translation>
    </message>
    <message>
        <source>Vérifiez d’abord le dossier local cible du profil sélectionné pour parcourir ses fichiers.</source>
        <translation>Verifica prima la cartella locale di destinazione del profilo selezionato per sfogliarne i file.</translation>
    </message>
    <message>
        <source>Lecture du dossier local cible…</source>
        <translation>Lettura della cartella locale di destinazione…</translation>
    </message>
    <message>
        <source>Le dossier local source « %@ » contient deux fois « %@ », avec des accents codés différemment. Supprimez la version inutile, puis relancez l’analyse.</source>
        <translation>La cartella locale di origine « %@ » contiene due volte « %@ », con accenti codificati in modo diverso. Elimina la versione inutile, poi avvia di nuovo l’analisi.</translation>
    </message>
    <message>
        <source>Le nom de « %@ » dans le dossier local source n’est pas un texte UTF-8 valide. Renommez l’élément, puis relancez l’analyse.</source>
        <translation>Il nome di « %@ » nella cartella locale di origine non è un testo UTF-8 valido. Rinomina l’elemento, poi avvia di nuovo l’analisi.</translation>
    </message>
    <message>
        <source>Suppression ignorée car une copie précédente a échoué.</source>
        <translation>Eliminazione ignorata perché una copia precedente non è riuscita.</translation>
    </message>
    <message>
        <source>Le dossier « %@ » du serveur contient deux fois « %@ », avec des accents codés différemment. Supprimez la version inutile avec le gestionnaire de fichiers de votre hébergeur, puis relancez l’analyse.</source>
        <translation>La cartella « %@ » del server contiene due volte « %@ », con accenti codificati in modo diverso. Elimina la versione inutile con il file manager del tuo hosting, poi avvia di nuovo l’analisi.</translation>
    </message>
    <message>
        <source>Dans le dossier local cible, le dossier « %@ » contient deux fois « %@ », avec des accents codés différemment. Supprimez la version inutile (depuis l’interface de votre NAS, par exemple), puis relancez l’analyse.</source>
        <translation>Nella cartella locale di destinazione, la cartella « %@ » contiene due volte « %@ », con accenti codificati in modo diverso. Elimina la versione inutile (dall’interfaccia del tuo NAS, per esempio), poi avvia di nuovo l’analisi.</translation>
    </message>
    <message>
        <source>il s’agit d’un lien.</source>
        <translation>si tratta di un collegamento.</translation>
    </message>
    <message>
        <source>c’est le dossier local source.</source>
        <translation>è la cartella locale di origine.</translation>
    </message>
    <message>
        <source>il se trouve dans le dossier local source.</source>
        <translation>si trova nella cartella locale di origine.</translation>
    </message>
    <message>
        <source>il contient le dossier local source.</source>
        <translation>contiene la cartella locale di origine.</translation>
    </message>
    <message>
        <source>il se trouve dans le dossier des fichiers de Vistrel.</source>
        <translation>si trova nella cartella dei file di Vistrel.</translation>
    </message>
    <message>
        <source>il contient le dossier des fichiers de Vistrel.</source>
        <translation>contiene la cartella dei file di Vistrel.</translation>
    </message>
    <message>
        <source>il se trouve dans la Corbeille.</source>
        <translation>si trova nel Cestino.</translation>
    </message>
    <message>
        <source>il se trouve dans iCloud Drive ou un service de stockage en ligne.</source>
        <translation>si trova in iCloud Drive o in un servizio di archiviazione online.</translation>
    </message>
    <message>
        <source>sa place par rapport au dossier local source et aux fichiers de Vistrel ne peut pas être vérifiée.</source>
        <translation>non è possibile verificarne la posizione rispetto alla cartella locale di origine e ai file di Vistrel.</translation>
    </message>
    <message>
        <source>c’est un dossier du système.</source>
        <translation>è una cartella di sistema.</translation>
    </message>
    <message>
        <source>Les notifications ne sont pas disponibles. Vérifiez les réglages du bureau ou réessayez plus tard.</source>
        <translation>Le notifiche non sono disponibili. Verifica le impostazioni del desktop o riprova più tardi.</translation>
    </message>
    <message>
        <source>Les notifications sont désactivées dans le bureau. Autorisez Vistrel dans les Paramètres du bureau &gt; Notifications.</source>
        <translation>Le notifiche sono disattivate nel desktop. Autorizza Vistrel nelle Impostazioni del desktop &gt; Notifiche.</translation>
    </message>
    <message>
        <source>Lecture de l’arborescence du serveur…</source>
        <translation>Lettura della struttura delle cartelle del server…</translation>
    </message>
    <message>
        <source>Des modifications dans le dossier local cible nécessitent votre choix avant le transfert combiné.</source>
        <translation>Alcune modifiche nella cartella locale di destinazione richiedono una tua scelta prima del trasferimento combinato.</translation>
    </message>
    <message>
        <source>Des modifications distantes nécessitent votre choix avant le transfert combiné.</source>
        <translation>Alcune modifiche remote richiedono una tua scelta prima del trasferimento combinato.</translation>
    </message>
    <message>
        <source>Analyse arrêtée.</source>
        <translation>Analisi interrotta.</translation>
    </message>
    <message>
        <source>Les modifications n’ont pas toutes pu être enregistrées. Vérifiez l’accès au stockage et au trousseau du bureau, puis réessayez.</source>
        <translation>Non è stato possibile salvare tutte le modifiche. Verifica l’accesso all’archiviazione e al portachiavi del desktop, poi riprova.</translation>
    </message>
    <message>
        <source>Créez un profil pour commencer.</source>
        <translation>Crea un profilo per iniziare.</translation>
    </message>
    <message>
        <source>Choisissez le dossier local source et le dossier local cible dans Profils › Dossiers.</source>
        <translation>Scegli la cartella locale di origine e la cartella locale di destinazione in Profili › Cartelle.</translation>
    </message>
    <message>
        <source>Choisissez le dossier local dans Profils &gt; Dossiers et configurez la connexion au serveur.</source>
        <translation>Scegli la cartella locale in Profili &gt; Cartelle e configura la connessione al server.</translation>
    </message>
    <message>
        <source>Les profils enregistrés ne peuvent pas être lus. Aucune donnée n’a été remplacée. Vérifiez l’accès au stockage et relancez l’application.</source>
        <translation>Impossibile leggere i profili salvati. Nessun dato è stato sostituito. Verifica l’accesso all’archiviazione e riavvia l’applicazione.</translation>
    </message>
    <message>
        <source>Les réglages par défaut ont été restaurés et les profils supprimés. Les fichiers de sauvegarde existants sont conservés.</source>
        <translation>Le impostazioni predefinite sono state ripristinate e i profili eliminati. I file di backup esistenti vengono conservati.</translation>
    </message>
    <message>
        <source>La réinitialisation n’a pas pu être terminée. Certains éléments ont peut-être déjà été effacés. Vérifiez l’accès au stockage et au trousseau du bureau, puis réessayez. Les sauvegardes et les fichiers locaux ou distants n’ont pas été supprimés.</source>
        <translation>Impossibile completare il ripristino. Alcuni elementi potrebbero essere già stati cancellati. Verifica l’accesso all’archiviazione e al portachiavi del desktop, poi riprova. I backup e i file locali o remoti non sono stati eliminati.</translation>
    </message>
    <message>
        <source>Renseignez le protocole, l’hôte, le port et l’utilisateur.</source>
        <translation>Specifica il protocollo, l’host, la porta e l’utente.</translation>
    </message>
    <message>
        <source>Vérification du dossier local cible…</source>
        <translation>Verifica della cartella locale di destinazione…</translation>
    </message>
    <message>
        <source>Vérification de la connexion %@…</source>
        <translation>Verifica della connessione %@…</translation>
    </message>
    <message>
        <source>Vérifiez l’empreinte avant de faire confiance à ce serveur.</source>
        <translation>Verifica l’impronta digitale prima di considerare attendibile questo server.</translation>
    </message>
    <message>
        <source>Vérifier le dossier local cible</source>
        <translation>Verifica cartella locale di destinazione</translation>
    </message>
    <message>
        <source>Tester la connexion</source>
        <translation>Verifica connessione</translation>
    </message>
    <message>
        <source>Identité du serveur refusée. Aucune connexion n’a été établie.</source>
        <translation>Identità del server rifiutata. Non è stata stabilita alcuna connessione.</translation>
    </message>
    <message>
        <source>Empreinte oubliée. Elle devra être vérifiée à la prochaine connexion.</source>
        <translation>Impronta digitale dimenticata. Dovrà essere verificata alla prossima connessione.</translation>
    </message>
    <message>
        <source>Protocole modifié. Testez la connexion avant de lancer la comparaison.</source>
        <translation>Protocollo modificato. Verifica la connessione prima di avviare il confronto.</translation>
    </message>
    <message>
        <source>Protocole modifié. Vérifiez le dossier local cible avant de lancer la comparaison.</source>
        <translation>Protocollo modificato. Verifica la cartella locale di destinazione prima di avviare il confronto.</translation>
    </message>
    <message>
        <source>Protocole modifié. Choisissez le dossier local cible dans Profils › Dossiers avant de lancer la comparaison.</source>
        <translation>Protocollo modificato. Scegli la cartella locale di destinazione in Profili › Cartelle prima di avviare il confronto.</translation>
    </message>
    <message>
        <source>Le mot de passe enregistré n’a pas pu être supprimé. Fermez les autres demandes du trousseau du bureau, puis réessayez.</source>
        <translation>Impossibile eliminare la password salvata. Chiudi le altre richieste del portachiavi del desktop, poi riprova.</translation>
    </message>
    <message>
        <source>Mot de passe supprimé du trousseau du bureau.</source>
        <translation>Password eliminata dal portachiavi del desktop.</translation>
    </message>
    <message>
        <source>Analyse du dossier local source…</source>
        <translation>Analisi della cartella locale di origine…</translation>
    </message>
    <message>
        <source>Analyse du dossier local…</source>
        <translation>Analisi della cartella locale…</translation>
    </message>
    <message>
        <source>Arrêt de l’analyse…</source>
        <translation>Arresto dell’analisi…</translation>
    </message>
    <message>
        <source>Arrêt et nettoyage du fichier temporaire…</source>
        <translation>Arresto e pulizia del file temporaneo…</translation>
    </message>
    <message>
        <source>Cette exclusion existe déjà.</source>
        <translation>Questa esclusione esiste già.</translation>
    </message>
    <message>
        <source>Exclusions modifiées. Relancez l’analyse avant tout transfert.</source>
        <translation>Esclusioni modificate. Avvia di nuovo l’analisi prima di qualsiasi trasferimento.</translation>
    </message>
    <message>
        <source>1 nom renommé sur le serveur. Relancez l’analyse avant tout transfert.</source>
        <translation>1 nome rinominato sul server. Avvia di nuovo l’analisi prima di qualsiasi trasferimento.</translation>
    </message>
    <message>
        <source>%d noms renommés sur le serveur. Relancez l’analyse avant tout transfert.</source>
        <translation>%d nomi rinominati sul server. Avvia di nuovo l’analisi prima di qualsiasi trasferimento.</translation>
    </message>
    <message>
        <source>1 fichier temporaire supprimé du dossier local cible.</source>
        <translation>1 file temporaneo eliminato dalla cartella locale di destinazione.</translation>
    </message>
    <message>
        <source>%d fichiers temporaires supprimés du dossier local cible.</source>
        <translation>%d file temporanei eliminati dalla cartella locale di destinazione.</translation>
    </message>
    <message>
        <source>1 fichier temporaire supprimé sur le serveur.</source>
        <translation>1 file temporaneo eliminato dal server.</translation>
    </message>
    <message>
        <source>%d fichiers temporaires supprimés sur le serveur.</source>
        <translation>%d file temporanei eliminati dal server.</translation>
    </message>
    <message>
        <source>Renommage des noms accentués sur le serveur…</source>
        <translation>Rinomina dei nomi accentati sul server…</translation>
    </message>
    <message>
        <source>Suppression des fichiers temporaires dans le dossier local cible…</source>
        <translation>Eliminazione dei file temporanei dalla cartella locale di destinazione…</translation>
    </message>
    <message>
        <source>Suppression des fichiers temporaires sur le serveur…</source>
        <translation>Eliminazione dei file temporanei dal server…</translation>
    </message>
    <message>
        <source>Élément protégé : cette protection ne peut pas être modifiée.</source>
        <translation>Elemento protetto: questa protezione non può essere modificata.</translation>
    </message>
    <message>
        <source>Dossier protégé : cliquer pour autoriser les modifications de ce dossier et de tout son contenu pour cette session uniquement.</source>
        <translation>Cartella protetta: fai clic per consentire modifiche a questa cartella e a tutto il suo contenuto solo per questa sessione.</translation>
    </message>
    <message>
        <source>Dossier non protégé : cliquer pour protéger ce dossier et tout son contenu pour cette session uniquement.</source>
        <translation>Cartella non protetta: fai clic per proteggere questa cartella e tutto il suo contenuto solo per questa sessione.</translation>
    </message>
    <message>
        <source>Protégé : cliquer pour autoriser les modifications de cet élément pour cette session uniquement.</source>
        <translation>Protetto: fai clic per consentire modifiche a questo elemento solo per questa sessione.</translation>
    </message>
    <message>
        <source>Non protégé : cliquer pour protéger cet élément pour cette session uniquement.</source>
        <translation>Non protetto: fai clic per proteggere questo elemento solo per questa sessione.</translation>
    </message>
    <message>
        <source>Cadenas du dossier local cible</source>
        <translation>Lucchetti della cartella locale di destinazione</translation>
    </message>
    <message>
        <source>Cadenas du volet distant</source>
        <translation>Lucchetti del pannello remoto</translation>
    </message>
    <message>
        <source>Ces choix concernent uniquement les chemins indiqués. Un dossier inclut son contenu. Ils disparaissent à la fermeture ou au changement de profil.</source>
        <translation>Queste scelte riguardano solo i percorsi indicati. Una cartella include il suo contenuto. Vengono ripristinate alla chiusura o al cambio di profilo.</translation>
    </message>
    <message>
        <source>Protégé pour cette session</source>
        <translation>Protetto per questa sessione</translation>
    </message>
    <message>
        <source>Modifications autorisées pour cette session</source>
        <translation>Modifiche consentite per questa sessione</translation>
    </message>
    <message>
        <source>Rétablir la protection du profil</source>
        <translation>Ripristina la protezione del profilo</translation>
    </message>
    <message>
        <source>Préparation de la copie vers le dossier local cible…</source>
        <translation>Preparazione della copia nella cartella locale di destinazione…</translation>
    </message>
    <message>
        <source>Préparation du transfert FTP non chiffré…</source>
        <translation>Preparazione del trasferimento FTP non cifrato…</translation>
    </message>
    <message>
        <source>Préparation du transfert sécurisé…</source>
        <translation>Preparazione del trasferimento sicuro…</translation>
    </message>
    <message>
        <source>Tous les fichiers ont été transférés et vérifiés.</source>
        <translation>Tutti i file sono stati trasferiti e verificati.</translation>
    </message>
    <message>
        <source>Transfert arrêté proprement. Relancez une analyse avant de reprendre.</source>
        <translation>Trasferimento interrotto correttamente. Avvia una nuova analisi prima di riprendere.</translation>
    </message>
    <message>
        <source>Analyse %@ · Transfert %@</source>
        <translation>Analisi %@ · Trasferimento %@</translation>
    </message>
    <message>
        <source>Impossible de lire la liste des fichiers déjà transférés vers cette destination (« %@ »). Elle a été laissée telle quelle. Vérifiez le disque et les autorisations du fichier, puis relancez l’analyse.</source>
        <translation>Impossibile leggere l’elenco dei file già trasferiti verso questa destinazione (« %@ »). È stato lasciato invariato. Verifica il disco e i permessi del file, poi avvia di nuovo l’analisi.</translation>
    </message>
    <message>
        <source>La liste des fichiers déjà transférés vers cette destination était endommagée. Elle a été mise de côté sous « %@ ». La prochaine analyse repartira d’une liste vide : elle ne proposera aucune suppression et ne signalera pas les fichiers modifiés sur la destination depuis le dernier transfert.</source>
        <translation>L’elenco dei file già trasferiti verso questa destinazione era danneggiato. È stato messo da parte come « %@ ». La prossima analisi partirà da un elenco vuoto: non proporrà alcuna eliminazione e non segnalerà i file modificati nella destinazione dall’ultimo trasferimento.</translation>
    </message>
    <message>
        <source>La liste des fichiers déjà transférés vers cette destination (« %@ ») est endommagée et n’a pas pu être mise de côté. Déplacez ce fichier, puis relancez l’analyse.</source>
        <translation>L’elenco dei file già trasferiti verso questa destinazione (« %@ ») è danneggiato e non è stato possibile metterlo da parte. Sposta questo file, poi avvia di nuovo l’analisi.</translation>
    </message>
    <message>
        <source>Protection active : </source>
        <translation>Protezione attiva: </translation>
    </message>
    <message>
        <source>Les liens symboliques ne sont jamais copiés automatiquement.</source>
        <translation>I collegamenti simbolici non vengono mai copiati automaticamente.</translation>
    </message>
    <message>
        <source>Les liens symboliques ne sont jamais publiés automatiquement.</source>
        <translation>I collegamenti simbolici non vengono mai pubblicati automaticamente.</translation>
    </message>
    <message>
        <source>Sous un lien symbolique ou un disque monté dans le dossier local cible : jamais copié.</source>
        <translation>Sotto un collegamento simbolico o un disco montato nella cartella locale di destinazione: mai copiato.</translation>
    </message>
    <message>
        <source>Ce dossier a été ignoré pendant l’analyse. Lancez une nouvelle analyse après avoir modifié les protections.</source>
        <translation>Questa cartella è stata ignorata durante l’analisi. Avvia una nuova analisi dopo aver modificato le protezioni.</translation>
    </message>
    <message>
        <source>Fichier présent uniquement dans le dossier local cible et jamais géré par Vistrel.</source>
        <translation>File presente solo nella cartella locale di destinazione e mai gestito da Vistrel.</translation>
    </message>
    <message>
        <source>Fichier présent uniquement sur le serveur et jamais géré par Vistrel.</source>
        <translation>File presente solo sul server e mai gestito da Vistrel.</translation>
    </message>
    <message>
        <source>Analyse terminée • %1 ajout(s), %2 modification(s), %3 suppression(s), %4 protégé(s)</source>
        <translation>Analisi completata • %1 aggiunta/e, %2 modifica/he, %3 eliminazione/i, %4 protetto/i</translation>
    </message>
    <message>
        <source>Transfert terminé avec %1 échec(s). Seuls ces échecs restent sélectionnés.</source>
        <translation>Trasferimento completato con %1 errore/i. Restano selezionati solo questi errori.</translation>
    </message>
    <message>
        <source>Tentative %1/%2 • %3</source>
        <translation>Tentativo %1/%2 • %3</translation>
    </message>
    <message>
        <source>Nouvelle tentative %1/%2 • %3</source>
        <translation>Nuovo tentativo %1/%2 • %3</translation>
    </message>
    <message>
        <source>Ce dossier local cible ne peut pas être utilisé : %1</source>
        <translation>Questa cartella locale di destinazione non può essere usata: %1</translation>
    </message>
    <message>
        <source>Un profil peut contenir au maximum 500 exclusions.</source>
        <translation>Un profilo può contenere al massimo 500 esclusioni.</translation>
    </message>
    <message>
        <source>Deux exclusions possèdent le même identifiant. L’importation a été annulée.</source>
        <translation>Due esclusioni hanno lo stesso identificatore. L’importazione è stata annullata.</translation>
    </message>
    <message>
        <source>Une exclusion contient un chemin ou un nom invalide.</source>
        <translation>Un’esclusione contiene un percorso o un nome non valido.</translation>
    </message>
    <message>
        <source>Vérification %1/%2 • %3</source>
        <translation>Verifica %1/%2 • %3</translation>
    </message>
    <message>
        <source>L’adresse du site de l’éditeur « %@ » n’est pas valable : indiquez une origine https (schéma, hôte et port éventuel), sans chemin, requête, fragment ni identifiants.</source>
        <translation>L’indirizzo del sito del produttore «%@» non è valido: indicare un’origine https (schema, host ed eventuale porta), senza percorso, query, frammento né credenziali.</translation>
    </message>
    <message>
        <source>Le fichier de certificats d’autorité du site de l’éditeur « %@ » ne peut pas être lu.</source>
        <translation>Impossibile leggere il file dei certificati di autorità «%@» del sito del produttore.</translation>
    </message>
    <message>
        <source>Ce type de destination n’est pas disponible dans cette version.</source>
        <translation>Questo tipo di destinazione non è disponibile in questa versione.</translation>
    </message>
    <message>
        <source>Le nom du serveur FTP est introuvable. Vérifiez l’adresse saisie et votre connexion Internet.</source>
        <translation>Il nome del server FTP non è stato trovato. Verifica l’indirizzo inserito e la connessione a Internet.</translation>
    </message>
    <message>
        <source>Le serveur FTP refuse la connexion. Vérifiez l’hôte, le protocole et le port : 21 pour FTP ou FTPS explicite, 990 pour FTPS implicite.</source>
        <translation>Il server FTP rifiuta la connessione. Verifica l’host, il protocollo e la porta: 21 per FTP o FTPS esplicito, 990 per FTPS implicito.</translation>
    </message>
    <message>
        <source>Le serveur FTP n’a pas répondu à temps. Vérifiez la connexion Internet, l’hôte et le port.</source>
        <translation>Il server FTP non ha risposto in tempo. Verifica la connessione a Internet, l’host e la porta.</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <translation>Vistrel</translation>
    </message>
    <message>
        <source>%1–%2 sur %3</source>
        <translation>%1–%2 di %3</translation>
    </message>
    <message>
        <source>Précédent</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Suivant</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Lien symbolique</source>
        <translation>Collegamento simbolico</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Code source</source>
        <translation>Codice sorgente</translation>
    </message>
    <message>
        <source>Page web</source>
        <translation>Pagina web</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Vidéo</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Police d’écriture</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Modifié</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>La requête SFTP a échoué (statut %d).</source>
        <translation>La richiesta SFTP non è riuscita (stato %d).</translation>
    </message>
    <message>
        <source>Le serveur SFTP a envoyé une réponse non conforme.</source>
        <translation>Il server SFTP ha inviato una risposta non conforme al protocollo.</translation>
    </message>
    <message>
        <source>L’identifiant ou le mot de passe SFTP a été refusé par le serveur.</source>
        <translation>Il server ha rifiutato il nome utente o la password SFTP.</translation>
    </message>
    <message>
        <source>La connexion SSH au serveur a échoué.</source>
        <translation>La connessione SSH al server non è riuscita.</translation>
    </message>
    <message>
        <source>Chiffrement des exports</source>
        <translation>Crittografia delle esportazioni</translation>
    </message>
    <message>
        <source>Choisir un mot de passe…</source>
        <translation>Scegli una password…</translation>
    </message>
    <message>
        <source>Changer le mot de passe…</source>
        <translation>Cambia password…</translation>
    </message>
    <message>
        <source>Mot de passe des archives</source>
        <translation>Password degli archivi</translation>
    </message>
    <message>
        <source>Confirmer le mot de passe</source>
        <translation>Conferma password</translation>
    </message>
    <message>
        <source>Activer le chiffrement</source>
        <translation>Attiva la crittografia</translation>
    </message>
    <message>
        <source>Enregistrer le mot de passe</source>
        <translation>Salva password</translation>
    </message>
    <message>
        <source>Déverrouiller l’archive</source>
        <translation>Sblocca l’archivio</translation>
    </message>
    <message>
        <source>Importer une archive chiffrée</source>
        <translation>Importa un archivio crittografato</translation>
    </message>
    <message>
        <source>Conservez ce mot de passe dans votre gestionnaire de mots de passe. Il sera nécessaire sur un autre ordinateur et après une réinitialisation. Sans lui, ces archives ne pourront pas être récupérées.</source>
        <translation>Conserva questa password nel tuo gestore di password. Servirà su un altro computer e dopo un ripristino. Senza di essa, questi archivi non potranno essere recuperati.</translation>
    </message>
    <message>
        <source>Au moins 12 caractères. Le trousseau du bureau mémorise ce mot de passe dédié pour les exports et les sauvegardes automatiques.</source>
        <translation>Almeno 12 caratteri. Il portachiavi del desktop memorizza questa password dedicata per le esportazioni e i backup automatici.</translation>
    </message>
    <message>
        <source>Le changement s’applique aux prochaines archives. Les anciennes copies restent protégées par leur ancien mot de passe, ou restent en clair. Les copies devenues illisibles avec le nouveau mot de passe sont conservées.</source>
        <translation>La modifica si applica ai prossimi archivi. Le copie precedenti restano protette dalla vecchia password o restano in chiaro. Le copie illeggibili con la nuova password vengono conservate.</translation>
    </message>
    <message>
        <source>Chiffrement activé pour les prochains exports et sauvegardes. Les mots de passe de connexion restent exclus.</source>
        <translation>Crittografia attivata per le prossime esportazioni e i prossimi backup. Le password di connessione restano escluse.</translation>
    </message>
    <message>
        <source>Choisissez un mot de passe avant d’exporter ou de conserver des configurations. Tous les nouveaux fichiers exportés seront chiffrés.</source>
        <translation>Scegli una password prima di esportare o conservare configurazioni. Tutti i nuovi file esportati saranno crittografati.</translation>
    </message>
    <message>
        <source>Les archives comprennent les profils, leurs protections et les réglages portables de l’application. Les mots de passe de connexion, dossiers locaux, autorisations et empreintes SSH sont exclus.</source>
        <translation>Gli archivi comprendono i profili, le loro protezioni e le impostazioni portabili dell’app. Password di connessione, cartelle locali, autorizzazioni e impronte SSH sono esclusi.</translation>
    </message>
    <message>
        <source>Saisissez le mot de passe de cette archive.</source>
        <translation>Inserisci la password di questo archivio.</translation>
    </message>
    <message>
        <source>Choisissez un mot de passe d’au moins 12 caractères (4 096 octets maximum).</source>
        <translation>Scegli una password di almeno 12 caratteri (massimo 4.096 byte).</translation>
    </message>
    <message>
        <source>Les deux mots de passe ne correspondent pas.</source>
        <translation>Le due password non corrispondono.</translation>
    </message>
    <message>
        <source>Le mot de passe des archives est indisponible dans le trousseau du bureau. Configurez-le à nouveau dans Réglages &gt; Données. Aucun fichier en clair n’a été créé.</source>
        <translation>La password degli archivi non è disponibile nel portachiavi del desktop. Configurala di nuovo in Impostazioni &gt; Dati. Nessun file in chiaro è stato creato.</translation>
    </message>
    <message>
        <source>Le mot de passe est incorrect ou l’archive a été endommagée. Aucun profil n’a été importé.</source>
        <translation>La password non è corretta o l’archivio è danneggiato. Nessun profilo è stato importato.</translation>
    </message>
    <message>
        <source>Le format de chiffrement de cette archive n’est pas pris en charge ou ses paramètres sont invalides.</source>
        <translation>Il formato di crittografia di questo archivio non è supportato o i suoi parametri non sono validi.</translation>
    </message>
    <message>
        <source>Le chiffrement de l’archive a échoué. Aucun fichier en clair n’a été créé.</source>
        <translation>La crittografia dell’archivio non è riuscita. Nessun file in chiaro è stato creato.</translation>
    </message>
    <message>
        <source>Ce fichier n’est pas une archive de configuration Vistrel valide. Aucun profil n’a été importé.</source>
        <translation>Questo file non è un archivio di configurazione Vistrel valido. Nessun profilo è stato importato.</translation>
    </message>
    <message>
        <source>Cette archive utilise une version non prise en charge. Mettez Vistrel à jour avant de réessayer.</source>
        <translation>Questo archivio usa una versione non supportata. Aggiorna Vistrel prima di riprovare.</translation>
    </message>
    <message>
        <source>L’archive dépasse la limite de 10 Mo. Aucun profil n’a été importé.</source>
        <translation>L’archivio supera il limite di 10 MB. Nessun profilo è stato importato.</translation>
    </message>
    <message>
        <source>Une archive peut contenir au maximum 100 profils. Aucun profil n’a été importé.</source>
        <translation>Un archivio può contenere al massimo 100 profili. Nessun profilo è stato importato.</translation>
    </message>
    <message>
        <source>Un profil de l’archive contient plus de 500 protections. Aucun profil n’a été importé.</source>
        <translation>Un profilo dell’archivio contiene più di 500 protezioni. Nessun profilo è stato importato.</translation>
    </message>
    <message>
        <source>Un profil contient un nom, une adresse, un port ou un chemin invalide. Aucun profil n’a été importé.</source>
        <translation>Un profilo contiene un nome, un indirizzo, una porta o un percorso non validi. Nessun profilo è stato importato.</translation>
    </message>
    <message>
        <source>Une protection de l’archive est invalide. Aucun profil n’a été importé.</source>
        <translation>Una protezione dell’archivio non è valida. Nessun profilo è stato importato.</translation>
    </message>
    <message>
        <source>Les paramètres de l’archive sont invalides. Aucune modification n’a été appliquée.</source>
        <translation>Le impostazioni dell’archivio non sono valide. Nessuna modifica è stata applicata.</translation>
    </message>
    <message>
        <source>L’archive ne peut pas être lue. Vérifiez qu’elle est accessible et que vous avez le droit de la lire.</source>
        <translation>Impossibile leggere l’archivio. Verifica che sia accessibile e di avere il permesso di leggerlo.</translation>
    </message>
    <message>
        <source>L’archive n’a pas pu être enregistrée. Vérifiez les droits d’écriture et l’espace disponible dans le dossier choisi.</source>
        <translation>Impossibile salvare l’archivio. Verifica i permessi di scrittura e lo spazio disponibile nella cartella scelta.</translation>
    </message>
    <message>
        <source>L’autorisation du dossier de sauvegarde a expiré. Sélectionnez ce dossier à nouveau.</source>
        <translation>L’autorizzazione della cartella di backup è scaduta. Seleziona di nuovo la cartella.</translation>
    </message>
    <message>
        <source>Le dossier de sauvegarde est indisponible. Vérifiez son accès ou choisissez un autre dossier.</source>
        <translation>La cartella di backup non è disponibile. Verifica l’accesso o scegli un’altra cartella.</translation>
    </message>
    <message>
        <source>Ce fichier est la bibliothèque locale de profils. Sur l’ordinateur d’origine, utilisez Exporter dans Réglages &gt; Données pour créer un fichier transférable.</source>
        <translation>Questo file è la libreria locale dei profili. Sul computer di origine, usa Esporta in Impostazioni &gt; Dati per creare un file trasferibile.</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier « %@ » du dossier local source.</source>
        <translation>Impossibile leggere il file « %@ » della cartella di origine locale.</translation>
    </message>
    <message>
        <source>Lecture du dossier distant…</source>
        <translation>Lettura della cartella remota…</translation>
    </message>
    <message>
        <source>Suppression ignorée car un envoi précédent a échoué.</source>
        <translation>Eliminazione ignorata perché un invio precedente non è riuscito.</translation>
    </message>
    <message>
        <source>Analyser et transférer</source>
        <translation>Analizza e trasferisci</translation>
    </message>
    <message>
        <source>Modifications à examiner</source>
        <translation>Modifiche da esaminare</translation>
    </message>
    <message>
        <source>Lancer le transfert</source>
        <translation>Avvia il trasferimento</translation>
    </message>
    <message>
        <source>Aucun fichier à transférer</source>
        <translation>Nessun file da trasferire</translation>
    </message>
    <message>
        <source>Arrêter et quitter ?</source>
        <translation>Interrompere e uscire?</translation>
    </message>
    <message>
        <source>Une opération est en cours. Elle sera arrêtée proprement avant de fermer Vistrel.</source>
        <translation>È in corso un’operazione. Verrà interrotta correttamente prima di chiudere Vistrel.</translation>
    </message>
    <message>
        <source>Arrêter et quitter</source>
        <translation>Interrompi ed esci</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Un fichier modifié n’a pas été envoyé au serveur. En quittant, Vistrel supprime sa copie de l’Espace de travail et ces modifications seront perdues.</source>
        <translation>Un file modificato non è stato inviato al server. Uscendo, Vistrel elimina la sua copia dallo Spazio di lavoro e queste modifiche andranno perse.</translation>
    </message>
    <message>
        <source>%d fichiers modifiés n’ont pas été envoyés au serveur. En quittant, Vistrel supprime leurs copies de l’Espace de travail et ces modifications seront perdues.</source>
        <translation>%d file modificati non sono stati inviati al server. Uscendo, Vistrel elimina le loro copie dallo Spazio di lavoro e queste modifiche andranno perse.</translation>
    </message>
    <message>
        <source>Supprimer les modifications non envoyées ?</source>
        <translation>Eliminare le modifiche non inviate?</translation>
    </message>
    <message>
        <source>Supprimer et quitter</source>
        <translation>Elimina ed esci</translation>
    </message>
    <message>
        <source>Enregistrer avant de quitter ?</source>
        <translation>Salvare prima di uscire?</translation>
    </message>
    <message>
        <source>Des modifications ne sont pas enregistrées. Vous pouvez les conserver, quitter sans les enregistrer ou revenir à l’application.</source>
        <translation>Alcune modifiche non sono salvate. Puoi conservarle, uscire senza salvarle o tornare all’applicazione.</translation>
    </message>
    <message>
        <source>Enregistrer et quitter</source>
        <translation>Salva ed esci</translation>
    </message>
    <message>
        <source>Quitter sans enregistrer</source>
        <translation>Esci senza salvare</translation>
    </message>
    <message>
        <source>À propos de Vistrel</source>
        <translation>Informazioni su Vistrel</translation>
    </message>
    <message>
        <source>Notes de versions</source>
        <translation>Note di versione</translation>
    </message>
    <message>
        <source>Bienvenue dans Vistrel</source>
        <translation>Benvenuto in Vistrel</translation>
    </message>
    <message>
        <source>Aide Vistrel</source>
        <translation>Aiuto Vistrel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>build</source>
        <translation>build</translation>
    </message>
    <message>
        <source>Destination locale : vos fichiers copiés vers un dossier de ce Mac, un disque externe ou un NAS, chaque fichier remplacé ou supprimé gardé dans la Corbeille ou dans « Versions remplacées ».</source>
        <translation>Destinazione locale: i tuoi file copiati in una cartella di questo Mac, su un disco esterno o su un NAS, ogni file sostituito o eliminato conservato nel Cestino o in «Versioni sostituite».</translation>
    </message>
    <message>
        <source>Synchronisation iCloud des profils et réglages entre vos Mac, modèles de règles réutilisables, exports et sauvegardes chiffrés de la configuration.</source>
        <translation>Sincronizzazione iCloud di profili e impostazioni tra i tuoi Mac, modelli di regole riutilizzabili, esportazioni e backup cifrati della configurazione.</translation>
    </message>
    <message>
        <source>Édition de fichiers du serveur dans l’éditeur de votre choix, avec vérification du serveur avant chaque envoi.</source>
        <translation>Modifica dei file del server nell’editor che preferisci, con verifica del server prima di ogni invio.</translation>
    </message>
    <message>
        <source>Téléchargement direct depuis le site de Vistrel, installateur vérifié par Apple ; Vistrel signale lui-même ses nouvelles versions (Réglages › Général › Mises à jour).</source>
        <translation>Download diretto dal sito di Vistrel, programma di installazione verificato da Apple; Vistrel segnala da sé le nuove versioni (Impostazioni › Generali › Aggiornamenti).</translation>
    </message>
    <message>
        <source>Transferts et analyses plus rapides en SFTP, FTP et FTPS : plusieurs fichiers à la fois et connexions conservées, avec les mêmes vérifications avant chaque remplacement.</source>
        <translation>Trasferimenti e analisi più rapidi in SFTP, FTP e FTPS: più file alla volta e connessioni mantenute, con gli stessi controlli prima di ogni sostituzione.</translation>
    </message>
    <message>
        <source>Fiabilité : noms accentués envoyés sous la forme standard du Web, fichiers temporaires d’un envoi interrompu repérés sur le serveur, arrêt propre si le serveur ne répond plus, TLS 1.2 minimum en FTPS.</source>
        <translation>Affidabilità: nomi accentati inviati nella forma standard del Web, file temporanei di un invio interrotto individuati sul server, arresto pulito se il server non risponde più, TLS 1.2 minimo in FTPS.</translation>
    </message>
    <message>
        <source>Exclusions par profil : fichiers et dossiers jamais envoyés sur le serveur, avec .git, .claude ou CLAUDE.md exclus par défaut.</source>
        <translation>Esclusioni per profilo: file e cartelle mai inviati al server, con .git, .claude o CLAUDE.md esclusi per impostazione predefinita.</translation>
    </message>
    <message>
        <source>Détails des changements : fichiers groupés en À modifier, À ajouter et À supprimer, puis éléments protégés et exclus affichables après l’analyse, dix par page.</source>
        <translation>Dettagli delle modifiche: file raggruppati in Da modificare, Da aggiungere e Da eliminare, poi elementi protetti ed esclusi visualizzabili dopo l’analisi, dieci per pagina.</translation>
    </message>
    <message>
        <source>Déploiement manuel : renommer un fichier ou un dossier par un clic droit, sans jamais remplacer un élément existant ; boutons des deux volets en miroir, Transférer face à l’autre volet ; fichiers en cours en tête des listes de transferts.</source>
        <translation>Distribuzione manuale: rinominare un file o una cartella con un clic destro, senza mai sostituire un elemento esistente; pulsanti dei due pannelli a specchio, Trasferisci rivolto verso l’altro pannello; file in corso in cima agli elenchi dei trasferimenti.</translation>
    </message>
    <message>
        <source>Profils : connexion dès le choix d’un profil, onglets Connexion, Dossiers, Déploiement, Protections, Exclusions et Cette session avec aide intégrée ; Analyser et transférer réglé pour chaque profil.</source>
        <translation>Profili: connessione appena si sceglie un profilo, schede Connessione, Cartelle, Distribuzione, Protezioni, Esclusioni e Questa sessione con guida integrata; Analizza e trasferisci impostato per ogni profilo.</translation>
    </message>
    <message>
        <source>Réglages en quatre onglets : Général, Déploiement, Accès rapide et Données. Apparence Système par défaut et nouvelle langue : néerlandais (Belgique). Les traductions de Vistrel sont réalisées automatiquement par une IA : des erreurs peuvent s’y glisser.</source>
        <translation>Impostazioni in quattro schede: Generali, Distribuzione, Accesso rapido e Dati. Aspetto Sistema come predefinito e nuova lingua: olandese (Belgio). Le traduzioni di Vistrel sono realizzate automaticamente da un’IA: possono contenere errori.</translation>
    </message>
    <message>
        <source>Manuel d’utilisation mis à jour pour la 1.2, hors ligne dans les six langues ; avis envoyé depuis l’app (Réglages ou menu Aide) et dix-neuf badges à collectionner et partager.</source>
        <translation>Manuale d’uso aggiornato per la 1.2, offline in tutte e sei le lingue; feedback inviato dall’app (Impostazioni o menu Aiuto) e diciannove badge da collezionare e condividere.</translation>
    </message>
    <message>
        <source>Écran de bienvenue au premier lancement et disponible à tout moment dans Aide, avec présentation des fonctions principales.</source>
        <translation>Schermata di benvenuto al primo avvio e disponibile in qualsiasi momento in Aiuto, con la presentazione delle funzioni principali.</translation>
    </message>
    <message>
        <source>Connexions SFTP, FTPS explicite, FTPS implicite et FTP non chiffré avec avertissement, sans repli automatique.</source>
        <translation>Connessioni SFTP, FTPS esplicito, FTPS implicito e FTP non cifrato con avviso, senza ripiego automatico.</translation>
    </message>
    <message>
        <source>Profils indépendants avec Connexion, Localisation, Protection, Sécurité et Cette session ; mots de passe dans le Trousseau et vérification de l’identité des serveurs.</source>
        <translation>Profili indipendenti con Connessione, Posizione, Protezione, Sicurezza e Questa sessione; password nel Portachiavi e verifica dell’identità dei server.</translation>
    </message>
    <message>
        <source>Auto-déploiement différentiel avec comparaison SHA-256, détails des changements mis en avant, état compact et action Analyser et transférer activée par défaut.</source>
        <translation>Distribuzione automatica differenziale con confronto SHA-256, dettagli delle modifiche in evidenza, stato compatto e azione Analizza e trasferisci attiva per impostazione predefinita.</translation>
    </message>
    <message>
        <source>Rapport de la dernière tentative Auto-déploiement avec états par fichier, coches vertes, croix rouges et détails d’erreur ; nettoyage de l’affichage sans effacer l’historique ni le plan de reprise.</source>
        <translation>Rapporto dell’ultimo tentativo di Distribuzione automatica con stati per file, segni di spunta verdi, croci rosse e dettagli degli errori; pulizia della visualizzazione senza cancellare la cronologia né il piano di ripresa.</translation>
    </message>
    <message>
        <source>Déploiement manuel bidirectionnel de fichiers et dossiers, avec dossiers vides, progression par élément, arrêt et liste des échecs effaçable.</source>
        <translation>Distribuzione manuale bidirezionale di file e cartelle, con cartelle vuote, avanzamento per elemento, arresto ed elenco degli errori cancellabile.</translation>
    </message>
    <message>
        <source>Navigation par double-clic sur les dossiers et ligne parent, tri par type puis nom, dossiers en premier et colonnes triables ou masquables.</source>
        <translation>Navigazione con doppio clic sulle cartelle e sulla riga superiore, ordinamento per tipo e poi per nome, cartelle per prime e colonne ordinabili o nascondibili.</translation>
    </message>
    <message>
        <source>Transferts par double-clic ou glisser-déposer entre volets et avec le Finder ; les dépôts ciblent le dossier sous la souris ou ouvert, avec confirmation configurable pour chaque sens.</source>
        <translation>Trasferimenti con doppio clic o trascinamento tra i pannelli e con il Finder; i rilasci puntano alla cartella sotto il puntatore o a quella aperta, con conferma configurabile per ogni direzione.</translation>
    </message>
    <message>
        <source>Protections personnalisables, catégorie Données clients et exceptions de session ; fichiers protégés ignorés lors des envois, téléchargements distants autorisés.</source>
        <translation>Protezioni personalizzabili, categoria Dati dei clienti ed eccezioni di sessione; file protetti ignorati durante gli invii, download remoti consentiti.</translation>
    </message>
    <message>
        <source>Colonne de cadenas distante pour modifier une protection durant la session ; suppression avec aperçu des éléments protégés et choix de les conserver ou de les supprimer.</source>
        <translation>Colonna dei lucchetti remota per modificare una protezione durante la sessione; eliminazione con anteprima degli elementi protetti e scelta se conservarli o eliminarli.</translation>
    </message>
    <message>
        <source>Choix local par défaut pour les conflits distants, configurable par profil ; choix individuels ou globaux et transfert du plan préparé sans perdre les décisions.</source>
        <translation>Scelta locale predefinita per i conflitti remoti, configurabile per profilo; scelte individuali o globali e trasferimento del piano preparato senza perdere le decisioni.</translation>
    </message>
    <message>
        <source>Analyse en vert, transfert en bleu et suppression en rouge, avec progression et pourcentage adaptés à chaque opération.</source>
        <translation>Analisi in verde, trasferimento in blu ed eliminazione in rosso, con avanzamento e percentuale adattati a ogni operazione.</translation>
    </message>
    <message>
        <source>Historique de cent opérations, détails par fichier, pagination et effacement après confirmation.</source>
        <translation>Cronologia di cento operazioni, dettagli per file, paginazione e cancellazione dopo conferma.</translation>
    </message>
    <message>
        <source>Import et export des profils et réglages portables, chiffrement des archives par mot de passe dédié et sauvegardes automatiques dans le dossier choisi ; restauration par défaut après deux confirmations, sans supprimer les archives existantes.</source>
        <translation>Importazione ed esportazione di profili e impostazioni portabili, cifratura degli archivi con password dedicata e backup automatici nella cartella scelta; ripristino delle impostazioni predefinite dopo due conferme, senza eliminare gli archivi esistenti.</translation>
    </message>
    <message>
        <source>Ouverture des fichiers locaux ou distants avec l’application par défaut ou une application choisie ; copies distantes dans Téléchargements ou un dossier personnalisé, et accès au Finder depuis le volet local.</source>
        <translation>Apertura di file locali o remoti con l’applicazione predefinita o una scelta; copie remote in Download o in una cartella personalizzata, e accesso al Finder dal pannello locale.</translation>
    </message>
    <message>
        <source>Apparence Petit, Standard ou Grand, dossiers bleus ou jaunes et interface en français, anglais, portugais, espagnol ou italien.</source>
        <translation>Aspetto Piccolo, Standard o Grande, cartelle blu o gialle e interfaccia in francese, inglese, portoghese, spagnolo o italiano.</translation>
    </message>
    <message>
        <source>Enregistrement automatique, raccourci ⌘⌃U et notifications activés par défaut ; connexion automatique à un seul profil réglable dans Réglages.</source>
        <translation>Salvataggio automatico, scorciatoia ⌘⌃U e notifiche attivi per impostazione predefinita; connessione automatica a un solo profilo regolabile in Impostazioni.</translation>
    </message>
    <message>
        <source>Volets et file manuelle redimensionnables, chemins actifs abrégés avec affichage complet, aide intégrée et comportement de fermeture configurable.</source>
        <translation>Pannelli e coda manuale ridimensionabili, percorsi attivi abbreviati con visualizzazione completa, guida integrata e comportamento di chiusura configurabile.</translation>
    </message>
    <message>
        <source>Le site de Vistrel a donné une réponse inattendue à la recherche de mises à jour.</source>
        <translation>Il sito di Vistrel ha dato una risposta inattesa alla ricerca di aggiornamenti.</translation>
    </message>
    <message>
        <source>Le site de Vistrel n’a pas répondu à temps à la recherche de mises à jour.</source>
        <translation>Il sito di Vistrel non ha risposto in tempo alla ricerca di aggiornamenti.</translation>
    </message>
    <message>
        <source>La connexion sécurisée au site de Vistrel a échoué : son certificat n’a pas pu être vérifié.</source>
        <translation>La connessione sicura al sito di Vistrel non è riuscita: non è stato possibile verificarne il certificato.</translation>
    </message>
    <message>
        <source>La connexion au site de Vistrel a été interrompue pendant la recherche de mises à jour.</source>
        <translation>La connessione al sito di Vistrel si è interrotta durante la ricerca di aggiornamenti.</translation>
    </message>
    <message>
        <source>Le site de Vistrel est injoignable. Vérifiez votre connexion Internet.</source>
        <translation>Il sito di Vistrel non è raggiungibile. Verifica la connessione a Internet.</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Rechercher les mises à jour…</source>
        <translation>Cerca aggiornamenti…</translation>
    </message>
    <message>
        <source>Nouvelle analyse</source>
        <translation>Nuova analisi</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Quitter Vistrel</source>
        <translation>Esci da Vistrel</translation>
    </message>
    <message>
        <source>Enregistrer les modifications</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>Envoyer un avis…</source>
        <translation>Invia un commento…</translation>
    </message>
    <message>
        <source>Le rapport est trop volumineux pour être envoyé.</source>
        <translation>Il rapporto è troppo grande per essere inviato.</translation>
    </message>
    <message>
        <source>3 captures au plus.</source>
        <translation>Al massimo 3 schermate.</translation>
    </message>
    <message>
        <source>Cette image est trop grande.</source>
        <translation>Questa immagine è troppo grande.</translation>
    </message>
    <message>
        <source>Ce fichier n’est pas une image PNG, JPEG ou HEIC.</source>
        <translation>Questo file non è un’immagine PNG, JPEG o HEIC.</translation>
    </message>
    <message>
        <source>Certaines anciennes configurations n’ont pas pu être copiées depuis %1. Les originaux y restent : importez-les avec Réglages &gt; Données &gt; Importer… si besoin. Les nouvelles versions seront enregistrées dans Configuration.</source>
        <translation>Alcune configurazioni precedenti non sono state copiate da %1. Gli originali restano lì: importali con Impostazioni &gt; Dati &gt; Importa… se necessario. Le nuove versioni saranno salvate in Configuration.</translation>
    </message>
    <message>
        <source>Le profil a été exporté mais n’a pas été supprimé, car il a été modifié pendant l’exportation.</source>
        <translation>Il profilo è stato esportato ma non eliminato, perché è stato modificato durante l’esportazione.</translation>
    </message>
    <message>
        <source>La configuration est sauvegardée, mais certaines anciennes copies n’ont pas pu être supprimées. Vérifiez l’accès au dossier pour conserver seulement cinq configurations.</source>
        <translation>La configurazione è stata salvata, ma alcune copie precedenti non sono state eliminate. Verifica l’accesso alla cartella per conservare solo cinque configurazioni.</translation>
    </message>
    <message>
        <source>L’historique n’a pas pu être effacé. Aucune opération n’a été retirée de l’affichage. Vérifiez l’accès au stockage, puis réessayez.</source>
        <translation>Impossibile cancellare la cronologia. Nessuna operazione è stata rimossa dall’elenco. Verifica l’accesso all’archiviazione, poi riprova.</translation>
    </message>
    <message>
        <source>Le nom de « %@ » dans le dossier local cible n’est pas un texte UTF-8 valide. Renommez ou déplacez l’élément, puis relancez l’analyse.</source>
        <translation>Il nome di « %@ » nella cartella locale di destinazione non è un testo UTF-8 valido. Rinomina o sposta l’elemento, poi avvia di nuovo l’analisi.</translation>
    </message>
    <message>
        <source>Le disque ou le partage qui contient le dossier est en lecture seule : rien ne peut y être écrit. Rendez-le accessible en écriture, puis réessayez.</source>
        <translation>Il disco o la condivisione che contiene la cartella è di sola lettura: non vi si può scrivere nulla. Rendilo scrivibile, poi riprova.</translation>
    </message>
    <message>
        <source>Transfert réussi</source>
        <translation>Trasferimento completato</translation>
    </message>
    <message>
        <source>Transfert avec erreur</source>
        <translation>Trasferimento con errori</translation>
    </message>
    <message>
        <source>%1 fichiers transférés. Vous pouvez consulter l’historique dans Vistrel.</source>
        <translation>%1 file trasferiti. Consulta la cronologia in Vistrel.</translation>
    </message>
    <message>
        <source>%1 fichiers transférés. Ouvrez Vistrel pour consulter les erreurs.</source>
        <translation>%1 file trasferiti. Apri Vistrel per consultare gli errori.</translation>
    </message>
    <message>
        <source>Analyse terminée</source>
        <translation>Analisi completata</translation>
    </message>
    <message>
        <source>%1 fichiers analysés, %2 changements à transférer.</source>
        <translation>%1 file analizzati, %2 modifiche da trasferire.</translation>
    </message>
    <message>
        <source>Analyse : choix nécessaire</source>
        <translation>Analisi: scelta necessaria</translation>
    </message>
    <message>
        <source>%1 fichiers analysés, %2 conflits à examiner dans Vistrel.</source>
        <translation>%1 file analizzati, %2 conflitti da esaminare in Vistrel.</translation>
    </message>
    <message>
        <source>Échec de la connexion</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>Échec de la vérification du dossier local cible</source>
        <translation>Verifica della cartella locale di destinazione non riuscita</translation>
    </message>
    <message>
        <source>Échec de l’analyse</source>
        <translation>Analisi non riuscita</translation>
    </message>
    <message>
        <source>Ouvrez Vistrel pour consulter le problème et réessayer.</source>
        <translation>Apri Vistrel per esaminare il problema e riprovare.</translation>
    </message>
    <message>
        <source>Le raccourci global n’est pas disponible sur ce bureau.</source>
        <translation>La scorciatoia globale non è disponibile su questo desktop.</translation>
    </message>
    <message>
        <source>Cette lettre n’est pas disponible avec la disposition actuelle du clavier.</source>
        <translation>Questa lettera non è disponibile con il layout di tastiera attuale.</translation>
    </message>
    <message>
        <source>Ce raccourci est déjà utilisé par le bureau ou une autre application. Choisissez une autre combinaison.</source>
        <translation>Questa scorciatoia è già usata dal desktop o da un’altra applicazione. Scegli un’altra combinazione.</translation>
    </message>
    <message>
        <source>Le raccourci n’a pas pu être activé. Réessayez ou choisissez une autre combinaison.</source>
        <translation>Impossibile attivare la scorciatoia. Riprova o scegli un’altra combinazione.</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Auto-déploiement</source>
        <translation>Distribuzione automatica</translation>
    </message>
    <message>
        <source>Déploiement manuel</source>
        <translation>Distribuzione manuale</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Vistrel %@ est disponible</source>
        <translation>Vistrel %@ è disponibile</translation>
    </message>
    <message>
        <source>Vous utilisez la version %@. Téléchargez l’installateur sur le site de Vistrel : vos profils, mots de passe et réglages sont conservés.</source>
        <translation>Stai usando la versione %@. Scarica il programma di installazione dal sito di Vistrel: profili, password e impostazioni vengono conservati.</translation>
    </message>
    <message>
        <source>Vistrel est à jour</source>
        <translation>Vistrel è aggiornato</translation>
    </message>
    <message>
        <source>Vous utilisez la dernière version (%@).</source>
        <translation>Stai usando la versione più recente (%@).</translation>
    </message>
    <message>
        <source>La recherche de mises à jour a échoué</source>
        <translation>La ricerca di aggiornamenti non è riuscita</translation>
    </message>
    <message>
        <source>Vérifiez votre connexion à Internet, puis réessayez.</source>
        <translation>Controlla la connessione a Internet, poi riprova.</translation>
    </message>
    <message>
        <source>Comparez cette empreinte avec une source fiable fournie par votre hébergeur avant de l’accepter.</source>
        <translation>Confronta questa impronta con una fonte affidabile fornita dal tuo hosting prima di accettarla.</translation>
    </message>
    <message>
        <source>Vérifier l’identité du serveur</source>
        <translation>Verifica l’identità del server</translation>
    </message>
    <message>
        <source>Refuser</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Faire confiance</source>
        <translation>Considera attendibile</translation>
    </message>
    <message>
        <source>Autoriser l’accès aux profils…</source>
        <translation>Consenti l’accesso ai profili…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Afficher la barre latérale</source>
        <translation>Mostra la barra laterale</translation>
    </message>
    <message>
        <source>%@ disponible</source>
        <translation>%@ disponibile</translation>
    </message>
    <message>
        <source>fichiers</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Temps restant</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message>
        <source>Aucun profil enregistré</source>
        <translation>Nessun profilo salvato</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Ouvrir Vistrel</source>
        <translation>Apri Vistrel</translation>
    </message>
    <message>
        <source>Lancer un transfert</source>
        <translation>Avvia un trasferimento</translation>
    </message>
    <message>
        <source>Une analyse terminée est nécessaire avant le transfert.</source>
        <translation>Prima del trasferimento è necessaria un’analisi completata.</translation>
    </message>
    <message>
        <source>Le presse-papiers ne contient pas d’image.</source>
        <translation>Gli appunti non contengono alcuna immagine.</translation>
    </message>
    <message>
        <source>Vous suivez déjà 10 fichiers. Terminez le suivi d’un fichier avant d’en ouvrir un autre.</source>
        <translation>Stai già seguendo 10 file. Termina il monitoraggio di un file prima di aprirne un altro.</translation>
    </message>
    <message>
        <source>Le fichier du serveur a changé depuis son ouverture. Votre copie locale est conservée. Comparez les versions avant de choisir celle à envoyer.</source>
        <translation>Il file sul server è cambiato da quando è stato aperto. La tua copia locale viene conservata. Confronta le versioni prima di scegliere quale inviare.</translation>
    </message>
    <message>
        <source>Le fichier est encore en cours d’enregistrement. Attendez un instant puis réessayez.</source>
        <translation>Il file è ancora in fase di salvataggio. Attendi un istante, poi riprova.</translation>
    </message>
    <message>
        <source>Le transfert n’a pas pu être confirmé. Votre copie locale est conservée ; vérifiez la connexion puis réessayez.</source>
        <translation>Non è stato possibile confermare il trasferimento. La tua copia locale viene conservata; verifica la connessione, poi riprova.</translation>
    </message>
    <message>
        <source>La comparaison intégrée est disponible pour les fichiers texte de moins de 1 Mo. Votre copie locale est conservée.</source>
        <translation>Il confronto integrato è disponibile per i file di testo inferiori a 1 MB. La tua copia locale viene conservata.</translation>
    </message>
    <message>
        <source>L’envoi a été arrêté. Votre copie locale est conservée.</source>
        <translation>L’invio è stato interrotto. La tua copia locale viene conservata.</translation>
    </message>
    <message>
        <source>Le fichier local n’est plus accessible. Vérifiez qu’il existe encore et que Vistrel est autorisé à le lire. Aucun nouvel envoi automatique n’est effectué.</source>
        <translation>Il file locale non è più accessibile. Verifica che esista ancora e che Vistrel sia autorizzato a leggerlo. Non viene effettuato alcun nuovo invio automatico.</translation>
    </message>
    <message>
        <source>Impossible de choisir un nom disponible dans le dossier de téléchargement.</source>
        <translation>Impossibile scegliere un nome disponibile nella cartella di download.</translation>
    </message>
    <message>
        <source>Aucune application par défaut ne peut ouvrir ce fichier. Utilisez « Ouvrir avec » pour choisir une application.</source>
        <translation>Nessuna applicazione predefinita può aprire questo file. Usa «Apri con» per scegliere un’applicazione.</translation>
    </message>
    <message>
        <source>L’adresse du serveur WebDAV doit commencer par « https:// ».</source>
        <translation>L’indirizzo del server WebDAV deve iniziare con «https://».</translation>
    </message>
    <message>
        <source>Le serveur WebDAV ne répond pas ou son certificat n’est pas fiable.</source>
        <translation>Il server WebDAV non risponde o il suo certificato non è affidabile.</translation>
    </message>
    <message>
        <source>Le serveur WebDAV a refusé l’identifiant ou le mot de passe.</source>
        <translation>Il server WebDAV ha rifiutato il nome utente o la password.</translation>
    </message>
    <message>
        <source>Ce serveur WebDAV ne protège pas les modifications concurrentes et ne peut pas servir à la synchronisation.</source>
        <translation>Questo server WebDAV non protegge le modifiche simultanee e non può essere usato per la sincronizzazione.</translation>
    </message>
    <message>
        <source>La phrase secrète ne correspond pas à celle des autres ordinateurs.</source>
        <translation>La frase segreta non corrisponde a quella degli altri computer.</translation>
    </message>
    <message>
        <source>Les données de synchronisation du serveur sont illisibles.</source>
        <translation>I dati di sincronizzazione sul server sono illeggibili.</translation>
    </message>
    <message>
        <source>Autoriser les modifications locales</source>
        <translation>Consenti modifiche locali</translation>
    </message>
    <message>
        <source>Confirmez le dossier local source pour permettre les copies depuis le dossier local cible, les créations et les suppressions dans ce dossier.</source>
        <translation>Conferma la cartella locale di origine per consentire copie dalla cartella locale di destinazione, creazioni ed eliminazioni in questa cartella.</translation>
    </message>
    <message>
        <source>Confirmez le dossier local pour permettre les téléchargements, créations et suppressions dans ce dossier.</source>
        <translation>Conferma la cartella locale per consentire download, creazioni ed eliminazioni in questa cartella.</translation>
    </message>
    <message>
        <source>Autoriser</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Sélectionnez le dossier local source actuel. Pour changer de racine, utilisez Profils › Dossiers.</source>
        <translation>Seleziona la cartella locale di origine attuale. Per cambiare radice, usa Profili › Cartelle.</translation>
    </message>
    <message>
        <source>Sélectionnez le dossier local actuel. Pour changer de racine, utilisez Profils &gt; Dossiers.</source>
        <translation>Seleziona la cartella locale attuale. Per cambiare radice, usa Profili &gt; Cartelle.</translation>
    </message>
    <message>
        <source>Déploiement manuel en cours…</source>
        <translation>Distribuzione manuale in corso…</translation>
    </message>
    <message>
        <source>Transfert manuel arrêté.</source>
        <translation>Trasferimento manuale interrotto.</translation>
    </message>
    <message>
        <source>Opération manuelle terminée avec des échecs.</source>
        <translation>Operazione manuale terminata con errori.</translation>
    </message>
    <message>
        <source>Opération manuelle terminée.</source>
        <translation>Operazione manuale terminata.</translation>
    </message>
    <message>
        <source>Suppression en cours…</source>
        <translation>Eliminazione in corso…</translation>
    </message>
    <message>
        <source>Recherche des éléments protégés…</source>
        <translation>Ricerca degli elementi protetti…</translation>
    </message>
    <message>
        <source>Éléments protégés détectés</source>
        <translation>Elementi protetti rilevati</translation>
    </message>
    <message>
        <source>Cette sélection contient des éléments protégés. Choisissez de les conserver ou de les supprimer avec le reste de la sélection.</source>
        <translation>Questa selezione contiene elementi protetti. Scegli se conservarli o eliminarli con il resto della selezione.</translation>
    </message>
    <message>
        <source>Ce choix concerne uniquement cette suppression. Les règles du profil restent inchangées. Si vous conservez les éléments protégés, leurs dossiers parents nécessaires seront également conservés.</source>
        <translation>Questa scelta riguarda solo questa eliminazione. Le regole del profilo restano invariate. Se conservi gli elementi protetti, verranno conservate anche le cartelle superiori necessarie.</translation>
    </message>
    <message>
        <source>Éléments internes conservés</source>
        <translation>Elementi interni conservati</translation>
    </message>
    <message>
        <source>Les fichiers internes de Vistrel restent conservés dans les deux cas, ainsi que les dossiers nécessaires pour les contenir.</source>
        <translation>I file interni di Vistrel restano conservati in entrambi i casi, insieme alle cartelle necessarie per contenerli.</translation>
    </message>
    <message>
        <source>Éléments exclus conservés</source>
        <translation>Elementi esclusi conservati</translation>
    </message>
    <message>
        <source>Exclus par le profil (Profils &gt; Exclusions), ils ne sont jamais supprimés, pas plus que les dossiers nécessaires pour les contenir.</source>
        <translation>Esclusi dal profilo (Profili &gt; Esclusioni), non vengono mai eliminati, né le cartelle necessarie per contenerli.</translation>
    </message>
    <message>
        <source>Supprimer sauf les éléments protégés</source>
        <translation>Elimina tranne gli elementi protetti</translation>
    </message>
    <message>
        <source>Supprimer aussi les éléments protégés</source>
        <translation>Elimina anche gli elementi protetti</translation>
    </message>
    <message>
        <source>Collection complète</source>
        <translation>Collezione completa</translation>
    </message>
    <message>
        <source>Premiers pas</source>
        <translation>Primi passi</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Rigueur</source>
        <translation>Rigore</translation>
    </message>
    <message>
        <source>Fidélité</source>
        <translation>Fedeltà</translation>
    </message>
    <message>
        <source>Polyvalence</source>
        <translation>Versatilità</translation>
    </message>
    <message>
        <source>Sérénité</source>
        <translation>Serenità</translation>
    </message>
    <message>
        <source>Premier
déploiement</source>
        <translation>Prima
distribuzione</translation>
    </message>
    <message>
        <source>Premier
transfert manuel</source>
        <translation>Primo
trasferimento manuale</translation>
    </message>
    <message>
        <source>Première
protection</source>
        <translation>Prima
protezione</translation>
    </message>
    <message>
        <source>10
déploiements</source>
        <translation>10
distribuzioni</translation>
    </message>
    <message>
        <source>100
déploiements</source>
        <translation>100
distribuzioni</translation>
    </message>
    <message>
        <source>1&#xa0;000
déploiements</source>
        <translation>1&#xa0;000
distribuzioni</translation>
    </message>
    <message>
        <source>25
sans échec</source>
        <translation>25
senza errori</translation>
    </message>
    <message>
        <source>50 transferts
chiffrés</source>
        <translation>50 trasferimenti
cifrati</translation>
    </message>
    <message>
        <source>Règles
partagées</source>
        <translation>Regole
condivise</translation>
    </message>
    <message>
        <source>1
mois</source>
        <translation>1
mese</translation>
    </message>
    <message>
        <source>6
mois</source>
        <translation>6
mesi</translation>
    </message>
    <message>
        <source>1
an</source>
        <translation>1
anno</translation>
    </message>
    <message>
        <source>Multi-
sites</source>
        <translation>Multi-
sito</translation>
    </message>
    <message>
        <source>100 déploiements
locaux</source>
        <translation>100 distribuzioni
locali</translation>
    </message>
    <message>
        <source>Toujours
prêt</source>
        <translation>Sempre
pronto</translation>
    </message>
    <message>
        <source>Plan
relu</source>
        <translation>Piano
rivisto</translation>
    </message>
    <message>
        <source>Conflit
maîtrisé</source>
        <translation>Conflitto
gestito</translation>
    </message>
    <message>
        <source>Filet de
sécurité</source>
        <translation>Rete di
sicurezza</translation>
    </message>
    <message>
        <source>Binary
master</source>
        <translation>Binary
master</translation>
    </message>
    <message>
        <source>Réussir un premier transfert d’Auto-déploiement.</source>
        <translation>Completare un primo trasferimento di Distribuzione automatica.</translation>
    </message>
    <message>
        <source>Transférer un fichier dans Déploiement manuel.</source>
        <translation>Trasferire un file in Distribuzione manuale.</translation>
    </message>
    <message>
        <source>Ajouter une protection personnalisée à un profil.</source>
        <translation>Aggiungere una protezione personalizzata a un profilo.</translation>
    </message>
    <message>
        <source>Réussir 10 transferts d’Auto-déploiement.</source>
        <translation>Completare 10 trasferimenti di Distribuzione automatica.</translation>
    </message>
    <message>
        <source>Réussir 100 transferts d’Auto-déploiement.</source>
        <translation>Completare 100 trasferimenti di Distribuzione automatica.</translation>
    </message>
    <message>
        <source>Réussir 1&#xa0;000 transferts d’Auto-déploiement.</source>
        <translation>Completare 1&#xa0;000 trasferimenti di Distribuzione automatica.</translation>
    </message>
    <message>
        <source>Réussir 25 transferts d’Auto-déploiement à la suite, sans échec.</source>
        <translation>Completare 25 trasferimenti di Distribuzione automatica di seguito, senza errori.</translation>
    </message>
    <message>
        <source>Réussir 50 transferts en SFTP ou FTPS.</source>
        <translation>Completare 50 trasferimenti in SFTP o FTPS.</translation>
    </message>
    <message>
        <source>Appliquer des règles à un profil.</source>
        <translation>Applicare regole a un profilo.</translation>
    </message>
    <message>
        <source>Réussir un déploiement un mois après le premier.</source>
        <translation>Completare una distribuzione un mese dopo la prima.</translation>
    </message>
    <message>
        <source>Réussir un déploiement six mois après le premier.</source>
        <translation>Completare una distribuzione sei mesi dopo la prima.</translation>
    </message>
    <message>
        <source>Réussir un déploiement un an après le premier.</source>
        <translation>Completare una distribuzione un anno dopo la prima.</translation>
    </message>
    <message>
        <source>Réussir un déploiement avec trois profils différents.</source>
        <translation>Completare una distribuzione con tre profili diversi.</translation>
    </message>
    <message>
        <source>Réussir 100 transferts d’Auto-déploiement vers une destination locale.</source>
        <translation>Completare 100 trasferimenti di Distribuzione automatica verso una destinazione locale.</translation>
    </message>
    <message>
        <source>Lancer 10 transferts depuis la barre des menus ou le raccourci global.</source>
        <translation>Avviare 10 trasferimenti dalla barra dei menu o dalla scorciatoia globale.</translation>
    </message>
    <message>
        <source>Décocher une opération dans « Détails des changements » avant un transfert.</source>
        <translation>Deselezionare un’operazione in «Dettagli delle modifiche» prima di un trasferimento.</translation>
    </message>
    <message>
        <source>Choisir la version à conserver d’un fichier modifié sur le serveur.</source>
        <translation>Scegliere la versione da conservare di un file modificato sul server.</translation>
    </message>
    <message>
        <source>Exporter une archive de configuration ou activer la sauvegarde automatique.</source>
        <translation>Esportare un archivio di configurazione o attivare il backup automatico.</translation>
    </message>
    <message>
        <source>Obtenir les dix-huit autres badges.</source>
        <translation>Ottenere gli altri diciotto badge.</translation>
    </message>
    <message>
        <source>Premier transfert d’Auto-déploiement réussi.</source>
        <translation>Primo trasferimento di Distribuzione automatica completato.</translation>
    </message>
    <message>
        <source>Premier fichier transféré dans Déploiement manuel.</source>
        <translation>Primo file trasferito in Distribuzione manuale.</translation>
    </message>
    <message>
        <source>Première protection personnalisée ajoutée à un profil.</source>
        <translation>Prima protezione personalizzata aggiunta a un profilo.</translation>
    </message>
    <message>
        <source>10 transferts d’Auto-déploiement réussis.</source>
        <translation>10 trasferimenti di Distribuzione automatica completati.</translation>
    </message>
    <message>
        <source>100 transferts d’Auto-déploiement réussis.</source>
        <translation>100 trasferimenti di Distribuzione automatica completati.</translation>
    </message>
    <message>
        <source>1 000 transferts d’Auto-déploiement réussis.</source>
        <translation>1 000 trasferimenti di Distribuzione automatica completati.</translation>
    </message>
    <message>
        <source>25 transferts d’Auto-déploiement réussis à la suite, sans échec.</source>
        <translation>25 trasferimenti di Distribuzione automatica completati di seguito, senza errori.</translation>
    </message>
    <message>
        <source>50 transferts réussis en SFTP ou FTPS.</source>
        <translation>50 trasferimenti completati in SFTP o FTPS.</translation>
    </message>
    <message>
        <source>Des règles appliquées à un profil.</source>
        <translation>Regole applicate a un profilo.</translation>
    </message>
    <message>
        <source>Un déploiement réussi un mois après le premier.</source>
        <translation>Una distribuzione completata un mese dopo la prima.</translation>
    </message>
    <message>
        <source>Un déploiement réussi six mois après le premier.</source>
        <translation>Una distribuzione completata sei mesi dopo la prima.</translation>
    </message>
    <message>
        <source>Un déploiement réussi un an après le premier.</source>
        <translation>Una distribuzione completata un anno dopo la prima.</translation>
    </message>
    <message>
        <source>Des déploiements réussis avec trois profils différents.</source>
        <translation>Distribuzioni completate con tre profili diversi.</translation>
    </message>
    <message>
        <source>100 transferts d’Auto-déploiement réussis vers une destination locale.</source>
        <translation>100 trasferimenti di Distribuzione automatica completati verso una destinazione locale.</translation>
    </message>
    <message>
        <source>10 transferts lancés depuis la barre des menus ou le raccourci global.</source>
        <translation>10 trasferimenti avviati dalla barra dei menu o dalla scorciatoia globale.</translation>
    </message>
    <message>
        <source>Une opération décochée dans « Détails des changements » avant un transfert.</source>
        <translation>Un’operazione deselezionata in «Dettagli delle modifiche» prima di un trasferimento.</translation>
    </message>
    <message>
        <source>La version à conserver choisie pour un fichier modifié sur le serveur.</source>
        <translation>La versione da conservare scelta per un file modificato sul server.</translation>
    </message>
    <message>
        <source>Configuration mise à l’abri : archive exportée ou sauvegarde automatique activée.</source>
        <translation>Configurazione al sicuro: archivio esportato o backup automatico attivato.</translation>
    </message>
    <message>
        <source>Les dix-huit autres badges obtenus.</source>
        <translation>Gli altri diciotto badge ottenuti.</translation>
    </message>
    <message>
        <source>Déploiement web sécurisé</source>
        <translation>Distribuzione web sicura</translation>
    </message>
    <message>
        <source>Conçu et développé par Dunmere</source>
        <translation>Progettato e sviluppato da Dunmere</translation>
    </message>
    <message>
        <source>Compatible avec les ordinateurs x86-64 et ARM64 • Linux avec Qt 6.4 ou version ultérieure</source>
        <translation>Compatibile con computer x86-64 e ARM64 • Linux con Qt 6.4 o successivo</translation>
    </message>
    <message>
        <source>Site officiel de Vistrel</source>
        <translation>Sito ufficiale di Vistrel</translation>
    </message>
    <message>
        <source>Politique de confidentialité</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Licences et composants tiers</source>
        <translation>Licenze e componenti di terze parti</translation>
    </message>
    <message>
        <source>Lettrage Cabin - SIL Open Font License 1.1</source>
        <translation>Carattere Cabin - SIL Open Font License 1.1</translation>
    </message>
    <message>
        <source>Licence du lettrage</source>
        <translation>Licenza del carattere</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Versione %@</translation>
    </message>
    <message>
        <source>Analysez les différences, vérifiez les changements puis envoyez vos fichiers.</source>
        <translation>Analizza le differenze, verifica le modifiche e poi invia i tuoi file.</translation>
    </message>
    <message>
        <source>Deux volets, un geste</source>
        <translation>Due pannelli, un gesto</translation>
    </message>
    <message>
        <source>Transférez vos fichiers entre cet ordinateur et le serveur, par glisser-déposer ou double-clic.</source>
        <translation>Trasferisci i tuoi file tra questo computer e il server con il trascinamento o il doppio clic.</translation>
    </message>
    <message>
        <source>Vos profils à portée de main</source>
        <translation>I tuoi profili a portata di mano</translation>
    </message>
    <message>
        <source>Retrouvez vos connexions et vos dossiers pour chaque projet. Vos profils sont chiffrés sur cet ordinateur.</source>
        <translation>Ritrova le connessioni e le cartelle di ogni progetto. I tuoi profili sono cifrati su questo computer.</translation>
    </message>
    <message>
        <source>Des protections sur mesure</source>
        <translation>Protezioni su misura</translation>
    </message>
    <message>
        <source>Préservez les fichiers sensibles et adaptez les règles à chaque profil.</source>
        <translation>Preserva i file sensibili e adatta le regole a ogni profilo.</translation>
    </message>
    <message>
        <source>Gardez le fil des transferts</source>
        <translation>Segui il filo dei trasferimenti</translation>
    </message>
    <message>
        <source>Consultez les opérations réalisées et repérez rapidement les éventuels échecs.</source>
        <translation>Consulta le operazioni eseguite e individua rapidamente eventuali errori.</translation>
    </message>
    <message>
        <source>Un confort à votre mesure</source>
        <translation>Un comfort su misura</translation>
    </message>
    <message>
        <source>Apparence claire, sombre ou système, taille du texte et couleur des dossiers.</source>
        <translation>Aspetto chiaro, scuro o di sistema, dimensione del testo e colore delle cartelle.</translation>
    </message>
    <message>
        <source>Modifiez vos fichiers en ligne</source>
        <translation>Modifica i tuoi file online</translation>
    </message>
    <message>
        <source>Ouvrez plusieurs fichiers du serveur dans votre éditeur. Vistrel vérifie le serveur avant d’envoyer vos modifications.</source>
        <translation>Apri più file del server nel tuo editor. Vistrel controlla il server prima di inviare le tue modifiche.</translation>
    </message>
    <message>
        <source>Sauvegardez votre configuration</source>
        <translation>Salva la tua configurazione</translation>
    </message>
    <message>
        <source>Conservez automatiquement des copies chiffrées de vos profils et réglages.</source>
        <translation>Conserva automaticamente copie cifrate dei tuoi profili e impostazioni.</translation>
    </message>
    <message>
        <source>Vos profils sur tous vos ordinateurs</source>
        <translation>I tuoi profili su tutti i tuoi computer</translation>
    </message>
    <message>
        <source>Retrouvez profils et réglages sur chaque ordinateur grâce à la synchronisation WebDAV, chiffrés de bout en bout. Les mots de passe restent sur chaque ordinateur.</source>
        <translation>Ritrova profili e impostazioni su ogni computer grazie alla sincronizzazione WebDAV, cifrati end-to-end. Le password restano su ogni computer.</translation>
    </message>
    <message>
        <source>Réutilisez vos règles</source>
        <translation>Riutilizza le tue regole</translation>
    </message>
    <message>
        <source>Appliquez vos protections et exclusions d’un profil à l’autre, ou partagez-les dans un fichier.</source>
        <translation>Applica protezioni ed esclusioni da un profilo all’altro, o condividile in un file.</translation>
    </message>
    <message>
        <source>Vos fichiers locaux et votre serveur, en toute simplicité.</source>
        <translation>I tuoi file locali e il tuo server, in tutta semplicità.</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Retrouvez cet écran à tout moment dans le menu Aide.</source>
        <translation>Ritrova questa schermata in qualsiasi momento nel menu Aiuto.</translation>
    </message>
    <message>
        <source> Le disque du dossier des fichiers de Vistrel est plein : libérez-y de l’espace, puis réessayez.</source>
        <translation> Il disco della cartella dei file di Vistrel è pieno: libera spazio, poi riprova.</translation>
    </message>
    <message>
        <source>Le profil a changé. Votre fichier reste sur cet ordinateur. Revenez au profil d’origine pour l’envoyer.</source>
        <translation>Il profilo è cambiato. Il file resta su questo computer. Torna al profilo di origine per inviarlo.</translation>
    </message>
    <message>
        <source>Vistrel ne s’est pas fermé normalement. Une copie modifiée et non envoyée a été conservée dans l’Espace de travail : %@.</source>
        <translation>Vistrel non è stato chiuso correttamente. Una copia modificata e non inviata è stata conservata nello Spazio di lavoro: %@.</translation>
    </message>
    <message>
        <source>Vistrel ne s’est pas fermé normalement. %d copies modifiées et non envoyées ont été conservées dans l’Espace de travail.</source>
        <translation>Vistrel non è stato chiuso correttamente. %d copie modificate e non inviate sono state conservate nello Spazio di lavoro.</translation>
    </message>
    <message>
        <source>Terminez d’abord le suivi de ce fichier dans Édition distante, puis renommez-le.</source>
        <translation>Termina prima il monitoraggio di questo file in Modifica remota, poi rinominalo.</translation>
    </message>
    <message>
        <source>Une ancienne copie locale a été conservée sous le nom « %@ ».</source>
        <translation>Una copia locale precedente è stata conservata con il nome «%@».</translation>
    </message>
    <message>
        <source>Le trousseau du bureau n’a pas pu enregistrer les informations du compte.</source>
        <translation>Il portachiavi del desktop non è riuscito a salvare le informazioni dell’account.</translation>
    </message>
    <message>
        <source>Profil modifié sur un autre ordinateur : vérifiez l’analyse avant de transférer.</source>
        <translation>Profilo modificato su un altro computer: verifica l’analisi prima di trasferire.</translation>
    </message>
    <message>
        <source>Opération en cours</source>
        <translation>Operazione in corso</translation>
    </message>
    <message>
        <source>Choisissez où placer le dossier Vistrel (Documents ou un autre dossier), ou un dossier Vistrel existant. Les fichiers existants seront conservés.</source>
        <translation>Scegli dove collocare la cartella Vistrel (Documents o un’altra cartella), oppure una cartella Vistrel esistente. I file esistenti verranno conservati.</translation>
    </message>
    <message>
        <source>L’historique des déploiements du dossier « %@ » n’a pas pu être lu : %@. Le fichier est laissé tel quel ; l’historique affiché reste vide tant qu’il ne peut pas être lu.</source>
        <translation>Impossibile leggere la cronologia delle distribuzioni nella cartella « %@ »: %@. Il file resta com’è; la cronologia mostrata resta vuota finché non può essere letta.</translation>
    </message>
    <message>
        <source>L’historique des déploiements était endommagé : il a été mis de côté sous « %@ ». Les opérations qui ont pu être lues restent affichées.</source>
        <translation>La cronologia delle distribuzioni era danneggiata: è stata messa da parte come « %@ ». Le operazioni che è stato possibile leggere restano visibili.</translation>
    </message>
    <message>
        <source>Cette opération n’a pas pu être ajoutée à l’historique des déploiements du dossier « %@ » : %@. Elle reste affichée jusqu’à la fermeture de Vistrel.</source>
        <translation>Impossibile aggiungere questa operazione alla cronologia delle distribuzioni nella cartella « %@ »: %@. Resta visibile fino alla chiusura di Vistrel.</translation>
    </message>
    <message>
        <source>Le profil « %1 » est illisible sur le serveur.</source>
        <translation>Il profilo «%1» è illeggibile sul server.</translation>
    </message>
    <message>
        <source>Vistrel ne peut pas écrire dans le dossier « %@ » : %@. Vos profils et réglages ne peuvent pas être enregistrés tant que ce dossier refuse l’écriture : libérez de l’espace ou rendez-le accessible en écriture.</source>
        <translation>Vistrel non riesce a scrivere nella cartella « %@ »: %@. I tuoi profili e le tue impostazioni non possono essere salvati finché questa cartella rifiuta la scrittura: libera spazio o rendila scrivibile.</translation>
    </message>
    <message>
        <source>Les modifications de cet ordinateur n’ont pas pu être enregistrées sur le serveur WebDAV. Nouvel essai automatique.</source>
        <translation>Le modifiche di questo computer non sono state salvate sul server WebDAV. Nuovo tentativo automatico.</translation>
    </message>
    <message>
        <source>La copie « %@ » n’a pas pu être supprimée de l’Espace de travail. %@ Vistrel réessaiera au prochain démarrage.</source>
        <translation>Non è stato possibile eliminare la copia « %@ » dallo Spazio di lavoro. %@ Vistrel riproverà al prossimo avvio.</translation>
    </message>
    <message>
        <source>son nom est vide</source>
        <translation>il suo nome è vuoto</translation>
    </message>
    <message>
        <source>son nom est « . » ou « .. »</source>
        <translation>il suo nome è « . » o « .. »</translation>
    </message>
    <message>
        <source>son nom contient « / »</source>
        <translation>il suo nome contiene « / »</translation>
    </message>
    <message>
        <source>son nom contient « \ », qu’un serveur peut lire comme un séparateur de dossiers</source>
        <translation>il suo nome contiene « \ », che un server può leggere come separatore di cartelle</translation>
    </message>
    <message>
        <source>son nom contient un caractère de contrôle</source>
        <translation>il suo nome contiene un carattere di controllo</translation>
    </message>
    <message>
        <source>son nom n’est pas écrit en UTF-8</source>
        <translation>il suo nome non è scritto in UTF-8</translation>
    </message>
    <message>
        <source>le serveur l’indique deux fois</source>
        <translation>il server lo indica due volte</translation>
    </message>
    <message>
        <source>sa taille n’est pas valide</source>
        <translation>la sua dimensione non è valida</translation>
    </message>
    <message>
        <source>« %@ » n’est pas affiché : %@.</source>
        <translation>« %@ » non è mostrato: %@.</translation>
    </message>
    <message>
        <source>Le nom de « %@ » est trop long pour un dossier local : 255 octets au plus. Renommez-le sur le serveur, puis réessayez.</source>
        <translation>Il nome di « %@ » è troppo lungo per una cartella locale: 255 byte al massimo. Rinominalo sul server, poi riprova.</translation>
    </message>
    <message>
        <source>Le dossier « %@ » du serveur contient un élément inutilisable, « %@ » : %@. Rien n’y a été modifié.</source>
        <translation>La cartella « %@ » del server contiene un elemento inutilizzabile, « %@ »: %@. Non vi è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Aucune analyse disponible</source>
        <translation>Nessuna analisi disponibile</translation>
    </message>
    <message>
        <source>Test de connexion en cours</source>
        <translation>Test di connessione in corso</translation>
    </message>
    <message>
        <source>Analyse terminée • %1 changement(s) détecté(s)</source>
        <translation>Analisi completata • %1 modifica/modifiche rilevata/e</translation>
    </message>
    <message>
        <source>Analyse terminée • transfert appliqué</source>
        <translation>Analisi completata • trasferimento applicato</translation>
    </message>
    <message>
        <source>Analyse terminée • certains transferts sont à relancer</source>
        <translation>Analisi completata • alcuni trasferimenti devono essere ripetuti</translation>
    </message>
    <message>
        <source>Dossier local source : %1 · Dossier local cible : %2</source>
        <translation>Cartella locale di origine: %1 · Cartella locale di destinazione: %2</translation>
    </message>
    <message>
        <source>Éléments locaux : %1 · Éléments distants : %2</source>
        <translation>Elementi locali: %1 · Elementi remoti: %2</translation>
    </message>
    <message>
        <source>Compare le dossier local source et le dossier local cible sans modifier aucun fichier.</source>
        <translation>Confronta la cartella locale di origine con la cartella locale di destinazione senza modificare alcun file.</translation>
    </message>
    <message>
        <source>Compare les dossiers local et distant sans modifier aucun fichier.</source>
        <translation>Confronta le cartelle locale e remota senza modificare alcun file.</translation>
    </message>
    <message>
        <source>Arrêter l’analyse</source>
        <translation>Interrompi l’analisi</translation>
    </message>
    <message>
        <source>Arrêter le transfert</source>
        <translation>Interrompi il trasferimento</translation>
    </message>
    <message>
        <source>Temps restant -</source>
        <translation>Tempo rimanente -</translation>
    </message>
    <message>
        <source>Environ %1</source>
        <translation>Circa %1</translation>
    </message>
    <message>
        <source>Dossier local</source>
        <translation>Cartella locale</translation>
    </message>
    <message>
        <source>Dossier local source</source>
        <translation>Cartella locale di origine</translation>
    </message>
    <message>
        <source>Aucun dossier local source sélectionné</source>
        <translation>Nessuna cartella locale di origine selezionata</translation>
    </message>
    <message>
        <source>Dossier distant</source>
        <translation>Cartella remota</translation>
    </message>
    <message>
        <source>Dossier local cible</source>
        <translation>Cartella locale di destinazione</translation>
    </message>
    <message>
        <source>Aucun dossier local cible sélectionné</source>
        <translation>Nessuna cartella locale di destinazione selezionata</translation>
    </message>
    <message>
        <source>Sans confirmation</source>
        <translation>Senza conferma</translation>
    </message>
    <message>
        <source>Réglé dans Profils &gt; Déploiement.</source>
        <translation>Impostato in Profili &gt; Distribuzione.</translation>
    </message>
    <message>
        <source>Profil utilisé « %1 »</source>
        <translation>Profilo in uso «%1»</translation>
    </message>
    <message>
        <source>Choisir le dossier local</source>
        <translation>Scegli la cartella locale</translation>
    </message>
    <message>
        <source>Configurer le dossier distant</source>
        <translation>Configura la cartella remota</translation>
    </message>
    <message>
        <source>Masquer le chemin complet</source>
        <translation>Nascondi il percorso completo</translation>
    </message>
    <message>
        <source>Afficher le chemin complet</source>
        <translation>Mostra il percorso completo</translation>
    </message>
    <message>
        <source>Choisir…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>- Mo/s</source>
        <translation>- MB/s</translation>
    </message>
    <message>
        <source>À transférer</source>
        <translation>Da trasferire</translation>
    </message>
    <message>
        <source>Réussis</source>
        <translation>Riusciti</translation>
    </message>
    <message>
        <source>Échecs</source>
        <translation>Non riusciti</translation>
    </message>
    <message>
        <source>Écoulé</source>
        <translation>Trascorso</translation>
    </message>
    <message>
        <source>Récupérer depuis la synchronisation WebDAV</source>
        <translation>Recupera dalla sincronizzazione WebDAV</translation>
    </message>
    <message>
        <source>Autoriser Documents/Vistrel…</source>
        <translation>Consenti Documents/Vistrel…</translation>
    </message>
    <message>
        <source>Attention · 1 nom accentué est codé autrement sur le serveur</source>
        <translation>Attenzione · 1 nome accentato è codificato diversamente sul server</translation>
    </message>
    <message>
        <source>Attention · %d noms accentués sont codés autrement sur le serveur</source>
        <translation>Attenzione · %d nomi accentati sono codificati diversamente sul server</translation>
    </message>
    <message>
        <source>Ses accents sont écrits sous la forme décomposée de macOS : les liens de votre site ne le trouvent pas (erreur 404). En attendant, Vistrel le met à jour sous son nom actuel.</source>
        <translation>I suoi accenti sono scritti nella forma scomposta di macOS: i link del tuo sito non lo trovano (errore 404). Nel frattempo Vistrel lo aggiorna con il nome attuale.</translation>
    </message>
    <message>
        <source>Leurs accents sont écrits sous la forme décomposée de macOS : les liens de votre site ne les trouvent pas (erreur 404). En attendant, Vistrel les met à jour sous leur nom actuel.</source>
        <translation>I loro accenti sono scritti nella forma scomposta di macOS: i link del tuo sito non li trovano (errore 404). Nel frattempo Vistrel li aggiorna con i nomi attuali.</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <source>Attention · 1 fichier temporaire de Vistrel reste dans le dossier local cible</source>
        <translation>Attenzione · 1 file temporaneo di Vistrel è rimasto nella cartella locale di destinazione</translation>
    </message>
    <message>
        <source>Attention · %d fichiers temporaires de Vistrel restent dans le dossier local cible</source>
        <translation>Attenzione · %d file temporanei di Vistrel sono rimasti nella cartella locale di destinazione</translation>
    </message>
    <message>
        <source>Il provient d’une copie interrompue (disque débranché, mise en veille, arrêt forcé) et peut exposer le contenu d’un de vos fichiers. Seuls les fichiers de plus d’une heure sont proposés.</source>
        <translation>Proviene da una copia interrotta (disco scollegato, stop, spegnimento forzato) e può esporre il contenuto di uno dei tuoi file. Sono proposti solo i file più vecchi di un’ora.</translation>
    </message>
    <message>
        <source>Ils proviennent de copies interrompues (disque débranché, mise en veille, arrêt forcé) et peuvent exposer le contenu de vos fichiers. Seuls ceux de plus d’une heure sont proposés.</source>
        <translation>Provengono da copie interrotte (disco scollegato, stop, spegnimento forzato) e possono esporre il contenuto dei tuoi file. Sono proposti solo quelli più vecchi di un’ora.</translation>
    </message>
    <message>
        <source>Attention · 1 fichier temporaire de Vistrel reste sur le serveur</source>
        <translation>Attenzione · 1 file temporaneo di Vistrel è rimasto sul server</translation>
    </message>
    <message>
        <source>Attention · %d fichiers temporaires de Vistrel restent sur le serveur</source>
        <translation>Attenzione · %d file temporanei di Vistrel sono rimasti sul server</translation>
    </message>
    <message>
        <source>Il provient d’un envoi interrompu (coupure, mise en veille, arrêt forcé) et peut exposer le contenu d’un de vos fichiers. Seuls les fichiers de plus d’une heure sont proposés.</source>
        <translation>Proviene da un invio interrotto (interruzione, stop, spegnimento forzato) e può esporre il contenuto di uno dei tuoi file. Sono proposti solo i file più vecchi di un’ora.</translation>
    </message>
    <message>
        <source>Ils proviennent d’envois interrompus (coupure, mise en veille, arrêt forcé) et peuvent exposer le contenu de vos fichiers. Seuls ceux de plus d’une heure sont proposés.</source>
        <translation>Provengono da invii interrotti (interruzione, stop, spegnimento forzato) e possono esporre il contenuto dei tuoi file. Sono proposti solo quelli più vecchi di un’ora.</translation>
    </message>
    <message>
        <source>Supprimer…</source>
        <translation>Elimina…</translation>
    </message>
    <message>
        <source>Renommer les noms accentués sur le serveur</source>
        <translation>Rinomina i nomi accentati sul server</translation>
    </message>
    <message>
        <source>Le nom visible ne change pas : seuls les accents sont recodés sous la forme standard du Web, comme le font les autres logiciels FTP. Chaque élément est vérifié juste avant d’être renommé ; rien n’est remplacé ni supprimé.</source>
        <translation>Il nome visibile non cambia: solo gli accenti vengono ricodificati nella forma standard del Web, come fanno gli altri programmi FTP. Ogni elemento viene verificato subito prima di essere rinominato; nulla viene sostituito o eliminato.</translation>
    </message>
    <message>
        <source>Si un lien de votre site utilise l’ancienne forme, il faudra le corriger. C’est rare : les éditeurs écrivent les liens sous la forme standard. Une nouvelle analyse est ensuite nécessaire.</source>
        <translation>Se un link del tuo sito usa la vecchia forma, andrà corretto. È raro: gli editor scrivono i link nella forma standard. Dopo serve una nuova analisi.</translation>
    </message>
    <message>
        <source>Supprimer les fichiers temporaires de Vistrel</source>
        <translation>Elimina i file temporanei di Vistrel</translation>
    </message>
    <message>
        <source>Chaque fichier est vérifié juste avant sa suppression. Les fichiers de votre site ne sont pas touchés.</source>
        <translation>Ogni file viene verificato subito prima dell’eliminazione. I file del tuo sito non vengono toccati.</translation>
    </message>
    <message>
        <source>Renommer 1 élément</source>
        <translation>Rinomina 1 elemento</translation>
    </message>
    <message>
        <source>Renommer %d éléments</source>
        <translation>Rinomina %d elementi</translation>
    </message>
    <message>
        <source>Supprimer 1 fichier</source>
        <translation>Elimina 1 file</translation>
    </message>
    <message>
        <source>Supprimer %d fichiers</source>
        <translation>Elimina %d file</translation>
    </message>
    <message>
        <source>Les fichiers supprimés vont dans la Corbeille ou dans « Versions remplacées », jamais effacés. Les suppressions ne commencent qu’après la réussite des copies. Conservez votre propre sauvegarde.</source>
        <translation>I file eliminati vanno nel Cestino o in « Versions remplacées », mai cancellati. Le eliminazioni iniziano solo dopo la riuscita delle copie. Conserva un tuo backup.</translation>
    </message>
    <message>
        <source>Les suppressions sont définitives et ne commencent qu’après la réussite des envois. Conservez votre propre sauvegarde.</source>
        <translation>Le eliminazioni sono definitive e iniziano solo dopo la riuscita degli invii. Conserva un tuo backup.</translation>
    </message>
    <message>
        <source>Confirmer le déploiement</source>
        <translation>Conferma la distribuzione</translation>
    </message>
    <message>
        <source>Seules les opérations sélectionnées dans ce plan seront exécutées.</source>
        <translation>Verranno eseguite solo le operazioni selezionate in questo piano.</translation>
    </message>
    <message>
        <source>Ajouts</source>
        <translation>Aggiunte</translation>
    </message>
    <message>
        <source>Modifications</source>
        <translation>Modifiche</translation>
    </message>
    <message>
        <source>Suppressions</source>
        <translation>Eliminazioni</translation>
    </message>
    <message>
        <source>Protections désactivées</source>
        <translation>Protezioni disattivate</translation>
    </message>
    <message>
        <source>Réussi</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>Partiel</source>
        <translation>Parziale</translation>
    </message>
    <message>
        <source>Arrêté</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>AJOUTER</source>
        <translation>AGGIUNGI</translation>
    </message>
    <message>
        <source>MODIFIER</source>
        <translation>MODIFICA</translation>
    </message>
    <message>
        <source>SUPPRIMER</source>
        <translation>ELIMINA</translation>
    </message>
    <message>
        <source>IDENTIQUE</source>
        <translation>IDENTICO</translation>
    </message>
    <message>
        <source>PROTÉGÉ</source>
        <translation>PROTETTO</translation>
    </message>
    <message>
        <source>NON GÉRÉ</source>
        <translation>NON GESTITO</translation>
    </message>
    <message>
        <source>Non confirmé</source>
        <translation>Non confermato</translation>
    </message>
    <message>
        <source>%1 opération(s)</source>
        <translation>%1 operazione/i</translation>
    </message>
    <message>
        <source>Page %1 sur %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>%1/%2 réussis</source>
        <translation>%1/%2 riusciti</translation>
    </message>
    <message>
        <source>Effacer tout l’historique ?</source>
        <translation>Cancellare tutta la cronologia?</translation>
    </message>
    <message>
        <source>Toutes les entrées et leurs détails seront supprimés définitivement. Les fichiers locaux, les serveurs et les profils ne seront pas modifiés.</source>
        <translation>Tutte le voci e i relativi dettagli saranno eliminati definitivamente. I file locali, i server e i profili non verranno modificati.</translation>
    </message>
    <message>
        <source>Tout effacer</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Volume transféré</source>
        <translation>Volume trasferito</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Transfert</source>
        <translation>Trasferimento</translation>
    </message>
    <message>
        <source>Détails des fichiers</source>
        <translation>Dettagli dei file</translation>
    </message>
    <message>
        <source>Aucun fichier transféré.</source>
        <translation>Nessun file trasferito.</translation>
    </message>
    <message>
        <source>Le détail par fichier n’est pas disponible pour cette ancienne opération.</source>
        <translation>Il dettaglio per file non è disponibile per questa operazione precedente.</translation>
    </message>
    <message>
        <source>Nouveau badge</source>
        <translation>Nuovo badge</translation>
    </message>
    <message>
        <source>Badges</source>
        <translation>Badge</translation>
    </message>
    <message>
        <source>Effacer l’historique</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Aucun déploiement</source>
        <translation>Nessuna distribuzione</translation>
    </message>
    <message>
        <source>Les cent dernières opérations apparaîtront ici, sans secret ni mot de passe.</source>
        <translation>Le ultime cento operazioni appariranno qui, senza segreti né password.</translation>
    </message>
    <message>
        <source>Page précédente</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Page suivante</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Détails affichés</source>
        <translation>Dettagli visibili</translation>
    </message>
    <message>
        <source>Détails masqués</source>
        <translation>Dettagli nascosti</translation>
    </message>
    <message>
        <source>Le dossier local source n’a pas pu être autorisé. Sélectionnez-le à nouveau.</source>
        <translation>Impossibile autorizzare la cartella locale di origine. Selezionala di nuovo.</translation>
    </message>
    <message>
        <source>Le dossier local n’a pas pu être autorisé. Sélectionnez-le à nouveau.</source>
        <translation>Impossibile autorizzare la cartella locale. Selezionala di nuovo.</translation>
    </message>
    <message>
        <source>Dossier local source modifié. Lancez une nouvelle analyse.</source>
        <translation>Cartella locale di origine modificata. Avvia una nuova analisi.</translation>
    </message>
    <message>
        <source>Dossier local modifié. Lancez une nouvelle analyse.</source>
        <translation>Cartella locale modificata. Avvia una nuova analisi.</translation>
    </message>
    <message>
        <source>Dossier local cible modifié. Lancez une nouvelle analyse.</source>
        <translation>Cartella locale di destinazione modificata. Avvia una nuova analisi.</translation>
    </message>
    <message>
        <source>Le dossier choisi n’a pas été appliqué : une opération a commencé pendant sa vérification. Choisissez-le à nouveau.</source>
        <translation>La cartella scelta non è stata applicata: un’operazione è iniziata durante la sua verifica. Sceglila di nuovo.</translation>
    </message>
    <message>
        <source>Choisir le dossier local source</source>
        <translation>Scegli la cartella locale di origine</translation>
    </message>
    <message>
        <source>Tous les fichiers et sous-dossiers de ce dossier pourront être copiés vers le dossier local cible.</source>
        <translation>Tutti i file e le sottocartelle di questa cartella potranno essere copiati nella cartella locale di destinazione.</translation>
    </message>
    <message>
        <source>Tous les fichiers et sous-dossiers de ce dossier pourront être comparés avec le dossier distant.</source>
        <translation>Tutti i file e le sottocartelle di questa cartella potranno essere confrontati con la cartella remota.</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Saisissez un chemin absolu vers un dossier, commençant par / ou ~.</source>
        <translation>Inserisci un percorso assoluto verso una cartella, che inizi con / o ~.</translation>
    </message>
    <message>
        <source>Le chemin indiqué correspond à un fichier. Choisissez un dossier.</source>
        <translation>Il percorso indicato corrisponde a un file. Scegli una cartella.</translation>
    </message>
    <message>
        <source>Choisir le dossier local cible</source>
        <translation>Scegli la cartella locale di destinazione</translation>
    </message>
    <message>
        <source>Les fichiers du dossier local source y seront copiés. Chaque version remplacée ou supprimée est gardée.</source>
        <translation>I file della cartella locale di origine vi saranno copiati. Ogni versione sostituita o eliminata viene conservata.</translation>
    </message>
    <message>
        <source>Saisissez un chemin distant absolu commençant par /, sans . ni .. ni caractère de contrôle.</source>
        <translation>Inserisci un percorso remoto assoluto che inizi con /, senza . né .. né caratteri di controllo.</translation>
    </message>
    <message>
        <source>Profil « %@ » sélectionné. Testez la connexion.</source>
        <translation>Profilo «%@» selezionato. Verifica la connessione.</translation>
    </message>
    <message>
        <source>Profil « %@ » sélectionné. Vérifiez le dossier local cible.</source>
        <translation>Profilo «%@» selezionato. Verifica la cartella locale di destinazione.</translation>
    </message>
    <message>
        <source>espace</source>
        <translation>spazio</translation>
    </message>
    <message>
        <source>Caractères refusés dans l’hôte : %@.</source>
        <translation>Caratteri non ammessi nell’host: %@.</translation>
    </message>
    <message>
        <source>Le nom d’utilisateur ne peut pas contenir de caractère de contrôle.</source>
        <translation>Il nome utente non può contenere caratteri di controllo.</translation>
    </message>
    <message>
        <source>Saisissez un port entre 1 et 65535.</source>
        <translation>Inserisci una porta tra 1 e 65535.</translation>
    </message>
    <message>
        <source>À propos de cet onglet</source>
        <translation>Informazioni su questa scheda</translation>
    </message>
    <message>
        <source>Choisissez le protocole utilisé par ce profil.</source>
        <translation>Scegli il protocollo usato da questo profilo.</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Dossier local cible : %@</source>
        <translation>Cartella locale di destinazione: %@</translation>
    </message>
    <message>
        <source>Protocole</source>
        <translation>Protocollo</translation>
    </message>
    <message>
        <source>Hôte</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Utilisateur</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Enregistrer le mot de passe de façon sécurisée</source>
        <translation>Salva la password in modo sicuro</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Supprimer du trousseau du bureau</source>
        <translation>Elimina dal portachiavi del desktop</translation>
    </message>
    <message>
        <source>Il se choisit dans Profils › Dossiers.</source>
        <translation>Si sceglie in Profili › Cartelle.</translation>
    </message>
    <message>
        <source>Un dossier de cet ordinateur, d’un disque externe ou d’un NAS monté dans le gestionnaire de fichiers.</source>
        <translation>Una cartella di questo computer, di un disco esterno o di un NAS montato nel gestore di file.</translation>
    </message>
    <message>
        <source>Ouvrir Dossiers</source>
        <translation>Apri Cartelle</translation>
    </message>
    <message>
        <source>Identité SSH du serveur</source>
        <translation>Identità SSH del server</translation>
    </message>
    <message>
        <source>Oublier l’empreinte</source>
        <translation>Dimentica l’impronta</translation>
    </message>
    <message>
        <source>Aucune empreinte enregistrée</source>
        <translation>Nessuna impronta salvata</translation>
    </message>
    <message>
        <source>Votre identifiant, votre mot de passe et vos fichiers sont transmis sans chiffrement. Privilégiez SFTP ou FTPS dès que le serveur le permet.</source>
        <translation>Il tuo identificativo, la tua password e i tuoi file sono trasmessi senza cifratura. Preferisci SFTP o FTPS non appena il server lo consente.</translation>
    </message>
    <message>
        <source>Sécurité FTP</source>
        <translation>Sicurezza FTP</translation>
    </message>
    <message>
        <source>Le chiffrement TLS est obligatoire et le certificat du serveur est vérifié. Aucun passage automatique au FTP non chiffré n’est effectué.</source>
        <translation>La cifratura TLS è obbligatoria e il certificato del server viene verificato. Non avviene mai un passaggio automatico all’FTP non cifrato.</translation>
    </message>
    <message>
        <source>Utiliser le FTP non chiffré ?</source>
        <translation>Usare l’FTP non cifrato?</translation>
    </message>
    <message>
        <source>Votre identifiant, votre mot de passe et vos fichiers seront transmis sans chiffrement et pourront être interceptés sur le réseau. Utilisez ce mode uniquement si vous acceptez ce risque et si le serveur ne propose pas SFTP ou FTPS.</source>
        <translation>Il tuo identificativo, la tua password e i tuoi file saranno trasmessi senza cifratura e potranno essere intercettati sulla rete. Usa questa modalità solo se accetti questo rischio e se il server non offre SFTP o FTPS.</translation>
    </message>
    <message>
        <source>Utiliser le FTP non chiffré</source>
        <translation>Usa l’FTP non cifrato</translation>
    </message>
    <message>
        <source>Connexion chiffrée par SSH</source>
        <translation>Connessione cifrata tramite SSH</translation>
    </message>
    <message>
        <source>À vérifier : hôte SSH/SFTP, port 22, accès SFTP activé et racine distante. L’hôte FTP peut être différent de l’hôte SFTP.</source>
        <translation>Da verificare: host SSH/SFTP, porta 22, accesso SFTP attivato e radice remota. L’host FTP può essere diverso dall’host SFTP.</translation>
    </message>
    <message>
        <source>Chiffrement TLS explicite • port 21 par défaut</source>
        <translation>Cifratura TLS esplicita • porta 21 predefinita</translation>
    </message>
    <message>
        <source>À vérifier : hôte FTP, port 21 par défaut, identifiants et prise en charge du TLS explicite.</source>
        <translation>Da verificare: host FTP, porta 21 predefinita, credenziali e supporto del TLS esplicito.</translation>
    </message>
    <message>
        <source>Chiffrement TLS dès la connexion • port 990 par défaut</source>
        <translation>Cifratura TLS fin dalla connessione • porta 990 predefinita</translation>
    </message>
    <message>
        <source>À vérifier : hôte FTP, port 990 par défaut, identifiants et prise en charge du TLS implicite.</source>
        <translation>Da verificare: host FTP, porta 990 predefinita, credenziali e supporto del TLS implicito.</translation>
    </message>
    <message>
        <source>Identifiants et fichiers transmis sans chiffrement • port 21 par défaut</source>
        <translation>Credenziali e file trasmessi senza cifratura • porta 21 predefinita</translation>
    </message>
    <message>
        <source>À vérifier : hôte FTP, port 21 par défaut, identifiants et accès FTP autorisé. Ce mode ne chiffre aucune donnée.</source>
        <translation>Da verificare: host FTP, porta 21 predefinita, credenziali e accesso FTP autorizzato. Questa modalità non cifra alcun dato.</translation>
    </message>
    <message>
        <source>Dossier de cet ordinateur, d’un disque externe ou d’un NAS</source>
        <translation>Cartella di questo computer, di un disco esterno o di un NAS</translation>
    </message>
    <message>
        <source>Dossier local cible indisponible</source>
        <translation>Cartella locale di destinazione non disponibile</translation>
    </message>
    <message>
        <source>À vérifier : le disque ou le partage est branché, et le dossier local cible existe toujours.</source>
        <translation>Da verificare: il disco o la condivisione è collegato e la cartella locale di destinazione esiste ancora.</translation>
    </message>
    <message>
        <source>Vérification du mot de passe enregistré…</source>
        <translation>Verifica della password salvata…</translation>
    </message>
    <message>
        <source>Lecture du trousseau du bureau.</source>
        <translation>Lettura del portachiavi del desktop.</translation>
    </message>
    <message>
        <source>Aucun mot de passe enregistré</source>
        <translation>Nessuna password salvata</translation>
    </message>
    <message>
        <source>Saisissez un mot de passe. Il sera enregistré automatiquement si l’option du trousseau du bureau est activée.</source>
        <translation>Inserisci una password. Verrà salvata automaticamente se l’opzione del portachiavi del desktop è attiva.</translation>
    </message>
    <message>
        <source>Saisissez un mot de passe. Cliquez sur Enregistrer pour le conserver si l’option du trousseau du bureau est activée.</source>
        <translation>Inserisci una password. Fai clic su Salva per conservarla se l’opzione del portachiavi del desktop è attiva.</translation>
    </message>
    <message>
        <source>Mot de passe enregistré - à vérifier</source>
        <translation>Password salvata - da verificare</translation>
    </message>
    <message>
        <source>Le mot de passe est présent, mais doit encore être validé avec Tester la connexion.</source>
        <translation>La password è presente, ma deve ancora essere convalidata con Verifica connessione.</translation>
    </message>
    <message>
        <source>Mot de passe valide</source>
        <translation>Password valida</translation>
    </message>
    <message>
        <source>Le serveur a accepté ce mot de passe lors du dernier test de cette session.</source>
        <translation>Il server ha accettato questa password nell’ultima verifica di questa sessione.</translation>
    </message>
    <message>
        <source>Mot de passe refusé par le serveur</source>
        <translation>Password rifiutata dal server</translation>
    </message>
    <message>
        <source>Modifiez le mot de passe ou supprimez-le du trousseau du bureau.</source>
        <translation>Modifica la password o eliminala dal portachiavi del desktop.</translation>
    </message>
    <message>
        <source>Trousseau du bureau inaccessible</source>
        <translation>Portachiavi del desktop non accessibile</translation>
    </message>
    <message>
        <source>Le trousseau du bureau n’a pas permis de lire le mot de passe enregistré.</source>
        <translation>Il portachiavi del desktop non ha permesso di leggere la password salvata.</translation>
    </message>
    <message>
        <source>Mot de passe saisi non enregistré</source>
        <translation>Password inserita non salvata</translation>
    </message>
    <message>
        <source>Le mot de passe saisi est utilisé pour cette session. Enregistrez les modifications pour le conserver.</source>
        <translation>La password inserita è usata per questa sessione. Salva le modifiche per conservarla.</translation>
    </message>
    <message>
        <source>Double-cliquez pour modifier le dossier local source.</source>
        <translation>Fai doppio clic per modificare la cartella locale di origine.</translation>
    </message>
    <message>
        <source>Modifier le dossier local source</source>
        <translation>Modifica la cartella locale di origine</translation>
    </message>
    <message>
        <source>Aucun dossier local sélectionné</source>
        <translation>Nessuna cartella locale selezionata</translation>
    </message>
    <message>
        <source>Double-cliquez pour modifier le dossier local.</source>
        <translation>Fai doppio clic per modificare la cartella locale.</translation>
    </message>
    <message>
        <source>Modifier le dossier local</source>
        <translation>Modifica la cartella locale</translation>
    </message>
    <message>
        <source>Double-cliquez pour modifier le dossier distant.</source>
        <translation>Fai doppio clic per modificare la cartella remota.</translation>
    </message>
    <message>
        <source>Modifier le dossier distant</source>
        <translation>Modifica la cartella remota</translation>
    </message>
    <message>
        <source>Double-cliquez pour choisir le dossier local cible.</source>
        <translation>Fai doppio clic per scegliere la cartella locale di destinazione.</translation>
    </message>
    <message>
        <source>Cliquez sur un chemin pour l’afficher en entier. Double-cliquez pour le modifier, ou utilisez Choisir…</source>
        <translation>Fai clic su un percorso per mostrarlo per intero. Fai doppio clic per modificarlo, oppure usa Scegli…</translation>
    </message>
    <message>
        <source>Définissez les dossiers de départ de ce profil. Le déploiement manuel permet ensuite de parcourir leur contenu.</source>
        <translation>Definisci le cartelle di partenza di questo profilo. La distribuzione manuale permette poi di sfogliarne il contenuto.</translation>
    </message>
    <message>
        <source>Nouveau badge · %1</source>
        <translation>Nuovo badge · %1</translation>
    </message>
    <message>
        <source>%1 · 1 badge sur %2</source>
        <translation>%1 · 1 badge su %2</translation>
    </message>
    <message>
        <source>%1 · %2 badges sur %3</source>
        <translation>%1 · %2 badge su %3</translation>
    </message>
    <message>
        <source>L’image n’a pas pu être enregistrée.</source>
        <translation>Impossibile salvare l’immagine.</translation>
    </message>
    <message>
        <source>L’image n’a pas pu être créée.</source>
        <translation>Impossibile creare l’immagine.</translation>
    </message>
    <message>
        <source>Enregistrer l’image…</source>
        <translation>Salva immagine…</translation>
    </message>
    <message>
        <source>Ordinateur</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Date et heure</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Aucun : avis anonyme</source>
        <translation>Nessuno: commento anonimo</translation>
    </message>
    <message>
        <source>Dernier message d’erreur</source>
        <translation>Ultimo messaggio di errore</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>Schermate</translation>
    </message>
    <message>
        <source>Merci, votre avis a bien été envoyé.</source>
        <translation>Grazie, il tuo commento è stato inviato.</translation>
    </message>
    <message>
        <source>L’avis n’a pas pu être envoyé : son contenu a été refusé.</source>
        <translation>Impossibile inviare il commento: il contenuto è stato rifiutato.</translation>
    </message>
    <message>
        <source>Le message est trop long.</source>
        <translation>Il messaggio è troppo lungo.</translation>
    </message>
    <message>
        <source>Trop d’avis envoyés récemment. Réessayez plus tard.</source>
        <translation>Troppi commenti inviati di recente. Riprova più tardi.</translation>
    </message>
    <message>
        <source>L’avis n’a pas pu être envoyé. Votre message est conservé : vérifiez votre connexion ou réessayez plus tard.</source>
        <translation>Impossibile inviare il commento. Il tuo messaggio è conservato: verifica la connessione o riprova più tardi.</translation>
    </message>
    <message>
        <source>Les captures ne sont pas acceptées pour le moment. Retirez-les pour envoyer l’avis.</source>
        <translation>Al momento le schermate non sono accettate. Rimuovile per inviare il commento.</translation>
    </message>
    <message>
        <source>1 image JPEG, %1</source>
        <translation>1 immagine JPEG, %1</translation>
    </message>
    <message>
        <source>%1 images JPEG, %2</source>
        <translation>%1 immagini JPEG, %2</translation>
    </message>
    <message>
        <source>1 sur %1 obtenu</source>
        <translation>1 su %1 ottenuto</translation>
    </message>
    <message>
        <source>%1 sur %2 obtenus</source>
        <translation>%1 su %2 ottenuti</translation>
    </message>
    <message>
        <source>Badge précédent</source>
        <translation>Badge precedente</translation>
    </message>
    <message>
        <source>Badge suivant</source>
        <translation>Badge successivo</translation>
    </message>
    <message>
        <source>À partir du %1</source>
        <translation>A partire dal %1</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>Voir les badges</source>
        <translation>Vedi i badge</translation>
    </message>
    <message>
        <source>Partager…</source>
        <translation>Condividi…</translation>
    </message>
    <message>
        <source>Les badges sont calculés sur cet ordinateur, sans aucun envoi. Cliquez sur un badge obtenu pour le partager.</source>
        <translation>I badge sono calcolati su questo computer, senza alcun invio. Fai clic su un badge ottenuto per condividerlo.</translation>
    </message>
    <message>
        <source>Préparation des captures</source>
        <translation>Preparazione delle schermate</translation>
    </message>
    <message>
        <source>Capture %1 sur %2</source>
        <translation>Schermata %1 di %2</translation>
    </message>
    <message>
        <source>Retirer la capture %1</source>
        <translation>Rimuovi la schermata %1</translation>
    </message>
    <message>
        <source>Captures (facultatif)</source>
        <translation>Schermate (facoltative)</translation>
    </message>
    <message>
        <source>Ajouter une image…</source>
        <translation>Aggiungi un’immagine…</translation>
    </message>
    <message>
        <source>Coller une capture</source>
        <translation>Incolla una schermata</translation>
    </message>
    <message>
        <source>Glissez-les ici, collez-les ou ajoutez-les : 3 au plus, PNG, JPEG ou HEIC. Elles partent en JPEG de 2 000 pixels au plus, sans leurs informations cachées (lieu, appareil, nom du fichier).</source>
        <translation>Trascinale qui, incollale o aggiungile: massimo 3, PNG, JPEG o HEIC. Vengono inviate in JPEG di massimo 2000 pixel, senza le informazioni nascoste (luogo, dispositivo, nome del file).</translation>
    </message>
    <message>
        <source>Vérifiez qu’aucune capture ne montre un mot de passe ou les données d’un client.</source>
        <translation>Verifica che nessuna schermata mostri una password o i dati di un cliente.</translation>
    </message>
    <message>
        <source>Ce qui sera envoyé</source>
        <translation>Cosa verrà inviato</translation>
    </message>
    <message>
        <source>Envoi en cours</source>
        <translation>Invio in corso</translation>
    </message>
    <message>
        <source>Référence : %1</source>
        <translation>Riferimento: %1</translation>
    </message>
    <message>
        <source>Envoyer un avis</source>
        <translation>Invia un commento</translation>
    </message>
    <message>
        <source>Un problème, une idée, une question : votre message est lu personnellement.</source>
        <translation>Un problema, un’idea, una domanda: il tuo messaggio viene letto personalmente.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>E-mail (facultatif, pour recevoir une réponse)</source>
        <translation>E-mail (facoltativa, per ricevere una risposta)</translation>
    </message>
    <message>
        <source>Adresse e-mail invalide.</source>
        <translation>Indirizzo e-mail non valido.</translation>
    </message>
    <message>
        <source>Sans e-mail, l’avis est anonyme et ne peut pas recevoir de réponse. L’adresse est retenue pour la prochaine fois.</source>
        <translation>Senza e-mail, il commento è anonimo e non può ricevere risposta. L’indirizzo viene ricordato per la prossima volta.</translation>
    </message>
    <message>
        <source>Joindre le dernier message d’erreur affiché</source>
        <translation>Allega l’ultimo messaggio di errore mostrato</translation>
    </message>
    <message>
        <source>Jamais envoyés : vos profils, serveurs, identifiants, chemins, fichiers et mots de passe, hormis ce que montrent les captures que vous joignez.</source>
        <translation>Mai inviati: i tuoi profili, server, identificativi, percorsi, file e password, tranne ciò che mostrano le schermate che alleghi.</translation>
    </message>
    <message>
        <source>Envoyer l’avis</source>
        <translation>Invia il commento</translation>
    </message>
    <message>
        <source>Le manuel n’est pas disponible dans cette copie de Vistrel.</source>
        <translation>Il manuale non è disponibile in questa copia di Vistrel.</translation>
    </message>
    <message>
        <source>Problème</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Idée</source>
        <translation>Idea</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Mes exclusions</source>
        <translation>Le mie esclusioni</translation>
    </message>
    <message>
        <source>Historique de versions</source>
        <translation>Cronologia delle versioni</translation>
    </message>
    <message>
        <source>Réglages d’assistants de codage</source>
        <translation>Impostazioni degli assistenti di programmazione</translation>
    </message>
    <message>
        <source>Notes d’assistant IA</source>
        <translation>Note dell’assistente IA</translation>
    </message>
    <message>
        <source>Réglages d’éditeurs</source>
        <translation>Impostazioni degli editor</translation>
    </message>
    <message>
        <source>Liste effacée</source>
        <translation>Elenco svuotato</translation>
    </message>
    <message>
        <source>Le détail des transferts reste disponible dans Historique.</source>
        <translation>I dettagli dei trasferimenti restano disponibili nella Cronologia.</translation>
    </message>
    <message>
        <source>Détails des changements</source>
        <translation>Dettagli delle modifiche</translation>
    </message>
    <message>
        <source>Dossier protégé • contenu ignoré</source>
        <translation>Cartella protetta • contenuto ignorato</translation>
    </message>
    <message>
        <source>Désélectionner ce fichier</source>
        <translation>Deseleziona questo file</translation>
    </message>
    <message>
        <source>Sélectionner ce fichier</source>
        <translation>Seleziona questo file</translation>
    </message>
    <message>
        <source>EXCLU</source>
        <translation>ESCLUSO</translation>
    </message>
    <message>
        <source>Afficher les éléments exclus (%1)</source>
        <translation>Mostra gli elementi esclusi (%1)</translation>
    </message>
    <message>
        <source>Afficher les éléments exclus</source>
        <translation>Mostra gli elementi esclusi</translation>
    </message>
    <message>
        <source>À modifier (%1)</source>
        <translation>Da modificare (%1)</translation>
    </message>
    <message>
        <source>À ajouter (%1)</source>
        <translation>Da aggiungere (%1)</translation>
    </message>
    <message>
        <source>À supprimer (%1)</source>
        <translation>Da eliminare (%1)</translation>
    </message>
    <message>
        <source>Afficher les éléments protégés (%1)</source>
        <translation>Mostra gli elementi protetti (%1)</translation>
    </message>
    <message>
        <source>Afficher les éléments protégés</source>
        <translation>Mostra gli elementi protetti</translation>
    </message>
    <message>
        <source>%1 sélectionné(s) • %2</source>
        <translation>%1 selezionati • %2</translation>
    </message>
    <message>
        <source>Effacer la liste affichée. Les fichiers, l’historique et les compteurs sont conservés.</source>
        <translation>Svuota l’elenco visualizzato. I file, la cronologia e i contatori vengono conservati.</translation>
    </message>
    <message>
        <source>Effacer la liste</source>
        <translation>Svuota l’elenco</translation>
    </message>
    <message>
        <source>Aucun changement préparé</source>
        <translation>Nessuna modifica preparata</translation>
    </message>
    <message>
        <source>Vérifiez le dossier local cible, puis lancez une nouvelle analyse.</source>
        <translation>Verifica la cartella locale di destinazione, poi avvia una nuova analisi.</translation>
    </message>
    <message>
        <source>Testez la connexion puis lancez une nouvelle analyse.</source>
        <translation>Verifica la connessione, poi avvia una nuova analisi.</translation>
    </message>
    <message>
        <source>Aucun changement à afficher</source>
        <translation>Nessuna modifica da mostrare</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>En cours</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Aucune confirmation de fin reçue pour ce fichier. Une nouvelle analyse permet de vérifier son état.</source>
        <translation>Nessuna conferma di completamento ricevuta per questo file. Una nuova analisi permette di verificarne lo stato.</translation>
    </message>
    <message>
        <source>Inclure dans la reprise</source>
        <translation>Includi nel nuovo tentativo</translation>
    </message>
    <message>
        <source>Choisir si ce fichier sera repris lors du prochain transfert.</source>
        <translation>Scegli se includere questo file quando riprovi i trasferimenti non riusciti.</translation>
    </message>
    <message>
        <source>Première page</source>
        <translation>Prima pagina</translation>
    </message>
    <message>
        <source>Les exclusions ne peuvent pas être modifiées pour le moment.</source>
        <translation>Le esclusioni non possono essere modificate al momento.</translation>
    </message>
    <message>
        <source>Choisir le fichier à protéger</source>
        <translation>Scegli il file da proteggere</translation>
    </message>
    <message>
        <source>Choisir le dossier à protéger</source>
        <translation>Scegli la cartella da proteggere</translation>
    </message>
    <message>
        <source>Les protections de cette session ne peuvent pas être modifiées pour le moment.</source>
        <translation>Le protezioni di questa sessione non possono essere modificate al momento.</translation>
    </message>
    <message>
        <source>Utilisez un chemin relatif au dossier local source, sans / initial, . ni ...</source>
        <translation>Usa un percorso relativo alla cartella locale di origine, senza / iniziale, . né ...</translation>
    </message>
    <message>
        <source>Choisissez un élément situé dans le dossier local source du profil.</source>
        <translation>Scegli un elemento che si trovi nella cartella locale di origine del profilo.</translation>
    </message>
    <message>
        <source>Choisissez un élément situé dans le dossier local du profil.</source>
        <translation>Scegli un elemento che si trovi nella cartella locale del profilo.</translation>
    </message>
    <message>
        <source>Vérifiez le dossier local cible avant de parcourir ses fichiers.</source>
        <translation>Verifica la cartella locale di destinazione prima di sfogliarne i file.</translation>
    </message>
    <message>
        <source>Ajouter une exclusion</source>
        <translation>Aggiungi un’esclusione</translation>
    </message>
    <message>
        <source>Portée</source>
        <translation>Ambito</translation>
    </message>
    <message>
        <source>Chemin, nom ou extension</source>
        <translation>Percorso, nome o estensione</translation>
    </message>
    <message>
        <source>Les chemins sont relatifs au dossier local source du profil. Les noms sont comparés sans tenir compte des majuscules.</source>
        <translation>I percorsi sono relativi alla cartella locale di origine del profilo. I nomi vengono confrontati senza distinguere le maiuscole.</translation>
    </message>
    <message>
        <source>Les chemins sont relatifs au dossier local du profil. Les noms sont comparés sans tenir compte des majuscules.</source>
        <translation>I percorsi sono relativi alla cartella locale del profilo. I nomi vengono confrontati senza distinguere le maiuscole.</translation>
    </message>
    <message>
        <source>Ajouter l’exclusion</source>
        <translation>Aggiungi l’esclusione</translation>
    </message>
    <message>
        <source>Fichiers et dossiers de ce profil qui ne sont jamais copiés dans le dossier local cible.</source>
        <translation>File e cartelle di questo profilo che non vengono mai copiati nella cartella locale di destinazione.</translation>
    </message>
    <message>
        <source>Un élément exclu déjà présent dans le dossier local cible n’est ni remplacé ni supprimé. L’analyse ne le lit pas.</source>
        <translation>Un elemento escluso già presente nella cartella locale di destinazione non viene né sostituito né eliminato. L’analisi non lo legge.</translation>
    </message>
    <message>
        <source>Fichiers et dossiers de ce profil qui ne sont jamais envoyés sur le serveur.</source>
        <translation>File e cartelle di questo profilo che non vengono mai inviati al server.</translation>
    </message>
    <message>
        <source>Un élément exclu déjà présent sur le serveur n’est ni remplacé ni supprimé. L’analyse ne le lit pas.</source>
        <translation>Un elemento escluso già presente sul server non viene né sostituito né eliminato. L’analisi non lo legge.</translation>
    </message>
    <message>
        <source>Exclusions proposées</source>
        <translation>Esclusioni suggerite</translation>
    </message>
    <message>
        <source>Aucune exclusion personnalisée pour ce profil.</source>
        <translation>Nessuna esclusione personalizzata per questo profilo.</translation>
    </message>
    <message>
        <source>Autoriser la modification des éléments exclus dans le dossier local cible</source>
        <translation>Consenti di modificare gli elementi esclusi nella cartella locale di destinazione</translation>
    </message>
    <message>
        <source>Autoriser la modification des éléments exclus sur le serveur</source>
        <translation>Consenti di modificare gli elementi esclusi sul server</translation>
    </message>
    <message>
        <source>Désactivé (par défaut), Vistrel ne modifie jamais les éléments exclus du dossier local cible dans Déploiement manuel : ni copiés vers la source, ni remplacés, ni renommés, ni supprimés. Activé, ils se gèrent comme les autres, par exemple pour supprimer un élément copié par erreur. Pour les voir ou les masquer, utilisez l’œil sous chaque volet du Déploiement manuel. Auto-déploiement les laisse toujours de côté.</source>
        <translation>Disattivato (predefinito), Vistrel non modifica mai gli elementi esclusi della cartella locale di destinazione in Distribuzione manuale: né copiati verso l’origine, né sostituiti, né rinominati, né eliminati. Attivato, vengono gestiti come gli altri, ad esempio per eliminare un elemento copiato per errore. Per mostrarli o nasconderli, usa l’occhio sotto ogni pannello di Distribuzione manuale. Distribuzione automatica li lascia sempre da parte.</translation>
    </message>
    <message>
        <source>Désactivé (par défaut), Vistrel ne modifie jamais les éléments exclus du serveur dans Déploiement manuel : ni téléchargés, ni remplacés, ni renommés, ni supprimés. Activé, ils se gèrent comme les autres, par exemple pour supprimer un élément publié par erreur. Pour les voir ou les masquer, utilisez l’œil sous chaque volet du Déploiement manuel. Auto-déploiement les laisse toujours de côté.</source>
        <translation>Disattivato (predefinito), Vistrel non modifica mai gli elementi esclusi del server in Distribuzione manuale: né scaricati, né sostituiti, né rinominati, né eliminati. Attivato, vengono gestiti come gli altri, ad esempio per eliminare un elemento pubblicato per errore. Per mostrarli o nasconderli, usa l’occhio sotto ogni pannello di Distribuzione manuale. Distribuzione automatica li lascia sempre da parte.</translation>
    </message>
    <message>
        <source>« %@ » pourra de nouveau être copié dans le dossier local cible, et un élément déjà présent remplacé ou supprimé, après une nouvelle analyse. Aucun fichier n’est supprimé maintenant.</source>
        <translation>«%@» potrà di nuovo essere copiato nella cartella locale di destinazione, e un elemento già presente sostituito o eliminato, dopo una nuova analisi. Nessun file viene eliminato ora.</translation>
    </message>
    <message>
        <source>« %@ » pourra de nouveau être envoyé sur le serveur, et un élément déjà présent remplacé ou supprimé, après une nouvelle analyse. Aucun fichier n’est supprimé maintenant.</source>
        <translation>«%@» potrà di nuovo essere inviato al server, e un elemento già presente sostituito o eliminato, dopo una nuova analisi. Nessun file viene eliminato ora.</translation>
    </message>
    <message>
        <source>Retirer cette exclusion ?</source>
        <translation>Rimuovere questa esclusione?</translation>
    </message>
    <message>
        <source>Retirer l’exclusion</source>
        <translation>Rimuovi l’esclusione</translation>
    </message>
    <message>
        <source>Configurer une protection</source>
        <translation>Configura una protezione</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Changer de catégorie modifie uniquement le rangement, pas les fichiers protégés.</source>
        <translation>Cambiare categoria modifica solo l’ordinamento, non i file protetti.</translation>
    </message>
    <message>
        <source>Les chemins sont relatifs au dossier local source du profil et s’appliquent aux mêmes emplacements dans le dossier local cible.</source>
        <translation>I percorsi sono relativi alla cartella locale di origine del profilo e si applicano alle stesse posizioni nella cartella locale di destinazione.</translation>
    </message>
    <message>
        <source>Les chemins sont relatifs au dossier local du profil et s’appliquent aux mêmes emplacements sur le serveur.</source>
        <translation>I percorsi sono relativi alla cartella locale del profilo e si applicano alle stesse posizioni sul server.</translation>
    </message>
    <message>
        <source>Appliquer la protection</source>
        <translation>Applica la protezione</translation>
    </message>
    <message>
        <source>Un fichier précis</source>
        <translation>Un file preciso</translation>
    </message>
    <message>
        <source>Un dossier et son contenu</source>
        <translation>Una cartella e il suo contenuto</translation>
    </message>
    <message>
        <source>Tous les dossiers de ce nom</source>
        <translation>Tutte le cartelle con questo nome</translation>
    </message>
    <message>
        <source>Tous les fichiers de ce nom</source>
        <translation>Tutti i file con questo nome</translation>
    </message>
    <message>
        <source>Un type de fichier</source>
        <translation>Un tipo di file</translation>
    </message>
    <message>
        <source>Intégrée · exception de session possible</source>
        <translation>Integrata · eccezione di sessione possibile</translation>
    </message>
    <message>
        <source>Intégrée · toujours protégée</source>
        <translation>Integrata · sempre protetta</translation>
    </message>
    <message>
        <source>Toujours active</source>
        <translation>Sempre attiva</translation>
    </message>
    <message>
        <source>Les journaux .log restent toujours protégés. La protection .htaccess peut être suspendue pour cette session uniquement.</source>
        <translation>I registri .log restano sempre protetti. La protezione .htaccess può essere sospesa solo per questa sessione.</translation>
    </message>
    <message>
        <source>Toute l’arborescence choisie est comparée sans dossier imposé.</source>
        <translation>Viene confrontato tutto l’albero scelto, senza cartelle imposte.</translation>
    </message>
    <message>
        <source>Un fichier inconnu du dossier local cible n’est jamais supprimé.</source>
        <translation>Un file sconosciuto della cartella locale di destinazione non viene mai eliminato.</translation>
    </message>
    <message>
        <source>Un fichier distant inconnu n’est jamais supprimé.</source>
        <translation>Un file remoto sconosciuto non viene mai eliminato.</translation>
    </message>
    <message>
        <source>Les liens symboliques sont bloqués.</source>
        <translation>I collegamenti simbolici sono bloccati.</translation>
    </message>
    <message>
        <source>Les suppressions passent après tous les envois réussis.</source>
        <translation>Le eliminazioni avvengono dopo tutti gli invii riusciti.</translation>
    </message>
    <message>
        <source>.DS_Store, fichiers AppleDouble, placeholders iCloud et temporaires sont ignorés.</source>
        <translation>.DS_Store, file AppleDouble, segnaposto iCloud e file temporanei vengono ignorati.</translation>
    </message>
    <message>
        <source>Ces protections s’appliquent uniquement au profil « %1 ».</source>
        <translation>Queste protezioni si applicano solo al profilo «%1».</translation>
    </message>
    <message>
        <source>Un interrupteur activé signifie que les données sont protégées. Une protection désactivée le reste jusqu’à ce que vous la réactiviez.</source>
        <translation>Un interruttore attivato significa che i dati sono protetti. Una protezione disattivata resta tale finché non la riattivi.</translation>
    </message>
    <message>
        <source>Les protections empêchent les modifications dans le dossier local cible, sans bloquer les copies vers le dossier local source.</source>
        <translation>Le protezioni impediscono le modifiche nella cartella locale di destinazione, senza bloccare le copie verso la cartella locale di origine.</translation>
    </message>
    <message>
        <source>Les protections empêchent les modifications sur le serveur, sans bloquer les téléchargements vers le dossier local.</source>
        <translation>Le protezioni impediscono le modifiche sul server, senza bloccare i download verso la cartella locale.</translation>
    </message>
    <message>
        <source>Pour un envoi ponctuel, utilisez plutôt Cette session.</source>
        <translation>Per un invio occasionale, usa piuttosto Questa sessione.</translation>
    </message>
    <message>
        <source>Ajouter une protection</source>
        <translation>Aggiungi una protezione</translation>
    </message>
    <message>
        <source>Aucune protection</source>
        <translation>Nessuna protezione</translation>
    </message>
    <message>
        <source>Règles non désactivables</source>
        <translation>Regole non disattivabili</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protezione</translation>
    </message>
    <message>
        <source>Les éléments qui ne seront plus protégés pourront être modifiés ou supprimés lors d’un transfert. Une nouvelle analyse sera nécessaire.</source>
        <translation>Gli elementi che non saranno più protetti potranno essere modificati o eliminati durante un trasferimento. Sarà necessaria una nuova analisi.</translation>
    </message>
    <message>
        <source>Les éléments qui ne seront plus protégés pourront être modifiés ou supprimés lors d’un transfert. La protection restera désactivée jusqu’à ce que vous la réactiviez. Pour un envoi ponctuel, utilisez plutôt Cette session. Une nouvelle analyse sera nécessaire.</source>
        <translation>Gli elementi che non saranno più protetti potranno essere modificati o eliminati durante un trasferimento. La protezione resterà disattivata finché non la riattivi. Per un invio occasionale, usa piuttosto Questa sessione. Sarà necessaria una nuova analisi.</translation>
    </message>
    <message>
        <source>Modifier cette protection ?</source>
        <translation>Modificare questa protezione?</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Retirer cette protection ?</source>
        <translation>Rimuovere questa protezione?</translation>
    </message>
    <message>
        <source>Aucun fichier ne sera supprimé maintenant. Les éléments concernés pourront toutefois être transférés ou supprimés après une nouvelle analyse.</source>
        <translation>Nessun file verrà eliminato ora. Gli elementi interessati potranno tuttavia essere trasferiti o eliminati dopo una nuova analisi.</translation>
    </message>
    <message>
        <source>Retirer la protection</source>
        <translation>Rimuovi la protezione</translation>
    </message>
    <message>
        <source>Ces choix disparaissent quand vous quittez Vistrel ou changez de profil. Modifier une protection impose une nouvelle analyse.</source>
        <translation>Queste scelte scompaiono quando esci da Vistrel o cambi profilo. Modificare una protezione richiede una nuova analisi.</translation>
    </message>
    <message>
        <source>Suspendre une protection</source>
        <translation>Sospendi una protezione</translation>
    </message>
    <message>
        <source>Protections temporaires</source>
        <translation>Protezioni temporanee</translation>
    </message>
    <message>
        <source>Aucune protection temporaire ajoutée</source>
        <translation>Nessuna protezione temporanea aggiunta</translation>
    </message>
    <message>
        <source>Vous pourrez suspendre les protections de votre choix sans autre confirmation, pour autoriser les ajouts, remplacements et suppressions. Désactivez l’interrupteur principal pour annuler ces suspensions. Les journaux restent protégés sauf exception ciblée via le cadenas du volet Dossier local cible. Les fichiers internes restent exclus.</source>
        <translation>Potrai sospendere le protezioni che scegli senza altre conferme, per consentire aggiunte, sostituzioni ed eliminazioni. Disattiva l’interruttore principale per annullare queste sospensioni. I registri restano protetti salvo eccezione mirata tramite il lucchetto del pannello Cartella locale di destinazione. I file interni restano esclusi.</translation>
    </message>
    <message>
        <source>Vous pourrez suspendre les protections de votre choix sans autre confirmation, pour autoriser les ajouts, remplacements et suppressions. Désactivez l’interrupteur principal pour annuler ces suspensions. Les journaux restent protégés sauf exception ciblée via le cadenas du volet distant. Les fichiers internes restent exclus.</source>
        <translation>Potrai sospendere le protezioni che scegli senza altre conferme, per consentire aggiunte, sostituzioni ed eliminazioni. Disattiva l’interruttore principale per annullare queste sospensioni. I registri restano protetti salvo eccezione mirata tramite il lucchetto del pannello remoto. I file interni restano esclusi.</translation>
    </message>
    <message>
        <source>Autoriser la suspension des protections ?</source>
        <translation>Consentire la sospensione delle protezioni?</translation>
    </message>
    <message>
        <source>Autoriser pour cette session</source>
        <translation>Consenti per questa sessione</translation>
    </message>
    <message>
        <source>Une protection suspendue autorise les ajouts, remplacements et suppressions. Les journaux restent protégés sauf exception ciblée via le cadenas du volet Dossier local cible. Les fichiers internes restent exclus.</source>
        <translation>Una protezione sospesa consente aggiunte, sostituzioni ed eliminazioni. I registri restano protetti salvo eccezione mirata tramite il lucchetto del pannello Cartella locale di destinazione. I file interni restano esclusi.</translation>
    </message>
    <message>
        <source>Une protection suspendue autorise les ajouts, remplacements et suppressions. Les journaux restent protégés sauf exception ciblée via le cadenas du volet distant. Les fichiers internes restent exclus.</source>
        <translation>Una protezione sospesa consente aggiunte, sostituzioni ed eliminazioni. I registri restano protetti salvo eccezione mirata tramite il lucchetto del pannello remoto. I file interni restano esclusi.</translation>
    </message>
    <message>
        <source>Ajouter depuis le dossier local cible</source>
        <translation>Aggiungi dalla cartella locale di destinazione</translation>
    </message>
    <message>
        <source>Ajouter depuis le serveur</source>
        <translation>Aggiungi dal server</translation>
    </message>
    <message>
        <source>Sélectionnez un élément du dossier local cible à ignorer pour cette session. Son contenu reste intact.</source>
        <translation>Seleziona un elemento della cartella locale di destinazione da ignorare per questa sessione. Il suo contenuto resta intatto.</translation>
    </message>
    <message>
        <source>Sélectionnez un fichier ou un dossier distant à ignorer pour cette session. Son contenu reste intact.</source>
        <translation>Seleziona un file o una cartella remota da ignorare per questa sessione. Il suo contenuto resta intatto.</translation>
    </message>
    <message>
        <source>Navigation en lecture seule • aucun fichier n’est transféré</source>
        <translation>Navigazione in sola lettura • nessun file viene trasferito</translation>
    </message>
    <message>
        <source>Protéger un élément du dossier local cible</source>
        <translation>Proteggi un elemento della cartella locale di destinazione</translation>
    </message>
    <message>
        <source>Protéger un élément distant</source>
        <translation>Proteggi un elemento remoto</translation>
    </message>
    <message>
        <source>Dossier parent</source>
        <translation>Cartella superiore</translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Protéger pour cette session</source>
        <translation>Proteggi per questa sessione</translation>
    </message>
    <message>
        <source>Chargement…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>1 modèle de règles</source>
        <translation>1 modello di regole</translation>
    </message>
    <message>
        <source>%d modèles de règles</source>
        <translation>%d modelli di regole</translation>
    </message>
    <message>
        <source>Les protections seront réactivées. Choisissez de nouveau les dossiers locaux source et cible.</source>
        <translation>Le protezioni verranno riattivate. Scegli di nuovo le cartelle locali di origine e di destinazione.</translation>
    </message>
    <message>
        <source>Les protections seront réactivées. Choisissez de nouveau les dossiers locaux (source, et cible pour une destination locale), renseignez les mots de passe et vérifiez l’identité des serveurs.</source>
        <translation>Le protezioni verranno riattivate. Scegli di nuovo le cartelle locali (origine e, per una destinazione locale, destinazione), inserisci le password e verifica l’identità dei server.</translation>
    </message>
    <message>
        <source>Les protections seront réactivées. Choisissez de nouveau les dossiers locaux, renseignez les mots de passe et vérifiez l’identité des serveurs.</source>
        <translation>Le protezioni verranno riattivate. Scegli di nuovo le cartelle locali, inserisci le password e verifica l’identità dei server.</translation>
    </message>
    <message>
        <source>EFFACER</source>
        <translation>CANCELLA</translation>
    </message>
    <message>
        <source>1 profil et ses réglages</source>
        <translation>1 profilo e le sue impostazioni</translation>
    </message>
    <message>
        <source>%d profils et leurs réglages</source>
        <translation>%d profili e le loro impostazioni</translation>
    </message>
    <message>
        <source>Les mots de passe enregistrés de ces profils</source>
        <translation>Le password salvate di questi profili</translation>
    </message>
    <message>
        <source>1 opération de l’historique</source>
        <translation>1 operazione della cronologia</translation>
    </message>
    <message>
        <source>%d opérations de l’historique</source>
        <translation>%d operazioni della cronologia</translation>
    </message>
    <message>
        <source>Tous les réglages de l’app</source>
        <translation>Tutte le impostazioni dell’app</translation>
    </message>
    <message>
        <source>Les fichiers de vos sites, sur cet ordinateur et sur les serveurs</source>
        <translation>I file dei tuoi siti, su questo computer e sui server</translation>
    </message>
    <message>
        <source>Les sauvegardes et exports déjà enregistrés</source>
        <translation>I backup e le esportazioni già salvati</translation>
    </message>
    <message>
        <source>Vos profils sur le serveur WebDAV et vos autres ordinateurs</source>
        <translation>I tuoi profili sul server WebDAV e sugli altri tuoi computer</translation>
    </message>
    <message>
        <source>Vos badges</source>
        <translation>I tuoi badge</translation>
    </message>
    <message>
        <source>Choisissez d’abord un mot de passe des exports dans Réglages &gt; Données.</source>
        <translation>Scegli prima una password delle esportazioni in Impostazioni &gt; Dati.</translation>
    </message>
    <message>
        <source>Enregistrez les modifications avant d’importer, d’exporter ou de sauvegarder.</source>
        <translation>Salva le modifiche prima di importare, esportare o fare un backup.</translation>
    </message>
    <message>
        <source>Configuration exportée.</source>
        <translation>Configurazione esportata.</translation>
    </message>
    <message>
        <source>Les configurations, les profils, l’espace de travail et les versions remplacées sont réunis dans ce dossier.</source>
        <translation>Le configurazioni, i profili, lo spazio di lavoro e le versioni sostituite sono riuniti in questa cartella.</translation>
    </message>
    <message>
        <source>Les configurations, les profils et l’espace de travail sont réunis dans ce dossier.</source>
        <translation>Le configurazioni, i profili e lo spazio di lavoro sono riuniti in questa cartella.</translation>
    </message>
    <message>
        <source>Changer de dossier…</source>
        <translation>Cambia cartella…</translation>
    </message>
    <message>
        <source>Dossier de l’application</source>
        <translation>Cartella dell’applicazione</translation>
    </message>
    <message>
        <source>Autorisez l’accès à Documents/Vistrel pour réunir vos fichiers dans ce dossier. Vos profils existants seront conservés et chiffrés.</source>
        <translation>Consenti l’accesso a Documents/Vistrel per riunire i tuoi file in questa cartella. I profili esistenti saranno conservati e cifrati.</translation>
    </message>
    <message>
        <source>Importer une configuration</source>
        <translation>Importa una configurazione</translation>
    </message>
    <message>
        <source>Les profils seront ajoutés comme de nouvelles copies. Aucun profil existant ne sera remplacé et aucune connexion ne sera lancée.</source>
        <translation>I profili verranno aggiunti come nuove copie. Nessun profilo esistente verrà sostituito e non verrà avviata alcuna connessione.</translation>
    </message>
    <message>
        <source>Importer aussi les paramètres de l’application</source>
        <translation>Importa anche le impostazioni dell’applicazione</translation>
    </message>
    <message>
        <source>Le raccourci importé reste désactivé. Le mode d’enregistrement importé détermine si les copies sont conservées immédiatement ou après Enregistrer.</source>
        <translation>La scorciatoia importata resta disattivata. La modalità di salvataggio importata stabilisce se le copie vengono conservate subito o dopo Salva.</translation>
    </message>
    <message>
        <source>Importer les copies</source>
        <translation>Importa le copie</translation>
    </message>
    <message>
        <source>Conserver les configurations précédentes</source>
        <translation>Conserva le configurazioni precedenti</translation>
    </message>
    <message>
        <source>Après chaque modification enregistrée, les cinq dernières versions automatiques sont conservées dans Configuration, sous le nom settings_AAAA-MM-JJ_HH-MM-SS.vistrel.</source>
        <translation>Dopo ogni modifica salvata, le ultime cinque versioni automatiche sono conservate in Configuration, con il nome settings_AAAA-MM-GG_HH-MM-SS.vistrel.</translation>
    </message>
    <message>
        <source>Dernière configuration conservée :</source>
        <translation>Ultima configurazione conservata:</translation>
    </message>
    <message>
        <source>Créer une copie maintenant</source>
        <translation>Crea una copia ora</translation>
    </message>
    <message>
        <source>Exporter et importer</source>
        <translation>Esporta e importa</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Importer…</source>
        <translation>Importa…</translation>
    </message>
    <message>
        <source>Tout effacer et repartir de zéro ?</source>
        <translation>Cancellare tutto e ricominciare da zero?</translation>
    </message>
    <message>
        <source>Sera supprimé de cet ordinateur</source>
        <translation>Sarà eliminato da questo computer</translation>
    </message>
    <message>
        <source>Sera conservé</source>
        <translation>Sarà conservato</translation>
    </message>
    <message>
        <source>Cette action est définitive. Sans export ni sauvegarde, les profils devront être recréés.</source>
        <translation>Questa azione è definitiva. Senza esportazione né backup, i profili dovranno essere ricreati.</translation>
    </message>
    <message>
        <source>Pour confirmer, tapez %@ :</source>
        <translation>Per confermare, digita %@:</translation>
    </message>
    <message>
        <source>Exporter d’abord…</source>
        <translation>Esporta prima…</translation>
    </message>
    <message>
        <source>Tout effacer définitivement</source>
        <translation>Cancella tutto definitivamente</translation>
    </message>
    <message>
        <source>Aucun profil dans %@</source>
        <translation>Nessun profilo in %@</translation>
    </message>
    <message>
        <source>Vistrel ne trouve plus ses profils. Rien n’a été supprimé par Vistrel. Si votre dossier Vistrel existe encore ailleurs, choisissez-le plutôt : il sera repris tel quel. S’il est dans la Corbeille ou dans une sauvegarde, remettez-le en place.</source>
        <translation>Vistrel non trova più i suoi profili. Vistrel non ha eliminato nulla. Se la tua cartella Vistrel esiste ancora altrove, sceglila: verrà ripresa così com’è. Se è nel Cestino o in un backup, rimettila al suo posto.</translation>
    </message>
    <message>
        <source>Importer une archive…</source>
        <translation>Importa un archivio…</translation>
    </message>
    <message>
        <source>Un fichier .vistrel exporté ou sauvegardé ailleurs : le dossier est recréé avec ses profils.</source>
        <translation>Un file .vistrel esportato o salvato altrove: la cartella viene ricreata con i suoi profili.</translation>
    </message>
    <message>
        <source>Repartir d’une bibliothèque vide</source>
        <translation>Riparti da una libreria vuota</translation>
    </message>
    <message>
        <source>Le dossier est recréé sans profil ; vous en créez un nouveau.</source>
        <translation>La cartella viene ricreata senza profili; ne crei uno nuovo.</translation>
    </message>
    <message>
        <source>Rien n’est créé tant que vous n’avez pas choisi.</source>
        <translation>Non viene creato nulla finché non scegli.</translation>
    </message>
    <message>
        <source>Modifications détectées dans le dossier local cible</source>
        <translation>Modifiche rilevate nella cartella locale di destinazione</translation>
    </message>
    <message>
        <source>Choisissez les versions à conserver avant de poursuivre. Conserver la version de la cible ignore ce fichier pour ce transfert, sans le recopier dans le dossier local source.</source>
        <translation>Scegli le versioni da conservare prima di proseguire. Conservare la versione della destinazione esclude questo file da questo trasferimento, senza ricopiarlo nella cartella locale di origine.</translation>
    </message>
    <message>
        <source>Conserver la version de la cible</source>
        <translation>Conserva la versione della destinazione</translation>
    </message>
    <message>
        <source>Remplacer par la version de la source</source>
        <translation>Sostituisci con la versione dell’origine</translation>
    </message>
    <message>
        <source>Modifications détectées sur le serveur</source>
        <translation>Modifiche rilevate sul server</translation>
    </message>
    <message>
        <source>Choisissez les versions à conserver avant de poursuivre. Conserver la version distante ignore ce fichier pour ce transfert, sans le télécharger.</source>
        <translation>Scegli le versioni da conservare prima di proseguire. Conservare la versione remota esclude questo file da questo trasferimento, senza scaricarlo.</translation>
    </message>
    <message>
        <source>Conserver la version distante</source>
        <translation>Conserva la versione remota</translation>
    </message>
    <message>
        <source>Remplacer par la version locale</source>
        <translation>Sostituisci con la versione locale</translation>
    </message>
    <message>
        <source>Appliquer à tous les éléments</source>
        <translation>Applica a tutti gli elementi</translation>
    </message>
    <message>
        <source>État</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Analyser</source>
        <translation>Analizza</translation>
    </message>
    <message>
        <source>Exporter puis supprimer</source>
        <translation>Esporta e poi elimina</translation>
    </message>
    <message>
        <source>Le nom du profil ne peut pas contenir de retour à la ligne ni de caractère de contrôle.</source>
        <translation>Il nome del profilo non può contenere a capo né caratteri di controllo.</translation>
    </message>
    <message>
        <source>Créez un profil pour choisir votre serveur, votre dossier local et vos protections. Aucun serveur n’est configuré automatiquement.</source>
        <translation>Crea un profilo per scegliere il server, la cartella locale e le protezioni. Nessun server viene configurato automaticamente.</translation>
    </message>
    <message>
        <source>Créer un profil</source>
        <translation>Crea un profilo</translation>
    </message>
    <message>
        <source>Confirmation des transferts manuels</source>
        <translation>Conferma dei trasferimenti manuali</translation>
    </message>
    <message>
        <source>Ces choix remplacent ceux du profil jusqu’à la fin de la session.</source>
        <translation>Queste scelte sostituiscono quelle del profilo fino alla fine della sessione.</translation>
    </message>
    <message>
        <source>Demander une confirmation avant chaque transfert, y compris par double-clic ou glisser-déposer.</source>
        <translation>Chiedi conferma prima di ogni trasferimento, anche con doppio clic o trascinamento.</translation>
    </message>
    <message>
        <source>Dossier local source → Dossier local cible</source>
        <translation>Cartella locale di origine → Cartella locale di destinazione</translation>
    </message>
    <message>
        <source>Dossier local → Dossier distant</source>
        <translation>Cartella locale → Cartella remota</translation>
    </message>
    <message>
        <source>Dossier local cible → Dossier local source</source>
        <translation>Cartella locale di destinazione → Cartella locale di origine</translation>
    </message>
    <message>
        <source>Dossier distant → Dossier local</source>
        <translation>Cartella remota → Cartella locale</translation>
    </message>
    <message>
        <source>Les protections du dossier local cible n’empêchent pas la copie vers le dossier local source.</source>
        <translation>Le protezioni della cartella locale di destinazione non impediscono la copia verso la cartella locale di origine.</translation>
    </message>
    <message>
        <source>Les protections distantes n’empêchent pas le téléchargement vers le dossier local.</source>
        <translation>Le protezioni remote non impediscono lo scaricamento nella cartella locale.</translation>
    </message>
    <message>
        <source>Utiliser les choix du profil</source>
        <translation>Usa le scelte del profilo</translation>
    </message>
    <message>
        <source>Nouveau profil</source>
        <translation>Nuovo profilo</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Enregistrer le nom</source>
        <translation>Salva il nome</translation>
    </message>
    <message>
        <source>Profil actif</source>
        <translation>Profilo attivo</translation>
    </message>
    <message>
        <source>Nom du profil</source>
        <translation>Nome del profilo</translation>
    </message>
    <message>
        <source>Conserver la version locale</source>
        <translation>Mantieni la versione locale</translation>
    </message>
    <message>
        <source>Conserver la version de la source</source>
        <translation>Mantieni la versione di origine</translation>
    </message>
    <message>
        <source>La version locale fait référence en cas de conflit, y compris si le fichier a été supprimé localement. Les protections restent appliquées.</source>
        <translation>In caso di conflitto prevale la versione locale, anche se il file è stato eliminato localmente. Le protezioni restano applicate.</translation>
    </message>
    <message>
        <source>La version du dossier local source fait référence en cas de conflit, y compris si le fichier y a été supprimé. Les protections restent appliquées.</source>
        <translation>In caso di conflitto prevale la versione della cartella locale di origine, anche se il file vi è stato eliminato. Le protezioni restano applicate.</translation>
    </message>
    <message>
        <source>Ignore les éléments en conflit pour ce transfert, sans télécharger la version distante.</source>
        <translation>Ignora gli elementi in conflitto per questo trasferimento, senza scaricare la versione remota.</translation>
    </message>
    <message>
        <source>Ignore les éléments en conflit pour ce transfert, sans recopier la version du dossier local cible dans le dossier local source.</source>
        <translation>Ignora gli elementi in conflitto per questo trasferimento, senza ricopiare la versione della cartella locale di destinazione nella cartella locale di origine.</translation>
    </message>
    <message>
        <source>Demander à chaque analyse</source>
        <translation>Chiedi a ogni analisi</translation>
    </message>
    <message>
        <source>Présente les conflits après chaque analyse pour choisir la version à conserver avant le transfert.</source>
        <translation>Mostra i conflitti dopo ogni analisi per scegliere la versione da mantenere prima del trasferimento.</translation>
    </message>
    <message>
        <source>Ces réglages s’appliquent uniquement au profil « %1 ».</source>
        <translation>Queste impostazioni si applicano solo al profilo «%1».</translation>
    </message>
    <message>
        <source>Les protections du profil restent appliquées quel que soit le mode de déploiement.</source>
        <translation>Le protezioni del profilo restano applicate qualunque sia la modalità di distribuzione.</translation>
    </message>
    <message>
        <source>Un seul bouton enchaîne l’analyse et le transfert pour ce profil, sans confirmation du plan, en respectant ses protections. Désactivez-le pour garder les deux boutons Analyser et Lancer le transfert.</source>
        <translation>Un solo pulsante concatena l’analisi e il trasferimento per questo profilo, senza conferma del piano, nel rispetto delle sue protezioni. Disattivalo per mantenere i due pulsanti Analizza e Avvia il trasferimento.</translation>
    </message>
    <message>
        <source>Lancer le transfert sans confirmation</source>
        <translation>Avvia il trasferimento senza conferma</translation>
    </message>
    <message>
        <source>Disponible quand Analyser et transférer est désactivé : ce mode ne demande déjà aucune confirmation.</source>
        <translation>Disponibile quando Analizza e trasferisci è disattivato: quella modalità non chiede già alcuna conferma.</translation>
    </message>
    <message>
        <source>Après l’analyse, « Lancer le transfert » démarre aussitôt, sans la fenêtre « Confirmer le déploiement ». Relisez le plan avant : les fichiers supprimés vont dans la Corbeille ou dans « Versions remplacées », jamais effacés.</source>
        <translation>Dopo l’analisi, «Avvia il trasferimento» parte subito, senza la finestra «Conferma la distribuzione». Rileggi prima il piano: i file eliminati finiscono nel Cestino o in «Versions remplacées», mai cancellati.</translation>
    </message>
    <message>
        <source>Après l’analyse, « Lancer le transfert » démarre aussitôt, sans la fenêtre « Confirmer le déploiement ». Relisez le plan avant : les suppressions sont définitives.</source>
        <translation>Dopo l’analisi, «Avvia il trasferimento» parte subito, senza la finestra «Conferma la distribuzione». Rileggi prima il piano: le eliminazioni sono definitive.</translation>
    </message>
    <message>
        <source>Fichier modifié dans le dossier local cible depuis la dernière copie</source>
        <translation>File modificato nella cartella locale di destinazione dall’ultima copia</translation>
    </message>
    <message>
        <source>Fichier modifié sur le serveur depuis le dernier envoi</source>
        <translation>File modificato sul server dall’ultimo invio</translation>
    </message>
    <message>
        <source>Quand un fichier déjà copié par Vistrel a été changé ou supprimé dans le dossier local cible par quelqu’un d’autre, l’analyse applique ce choix. Les protections restent appliquées.</source>
        <translation>Quando un file già copiato da Vistrel è stato modificato o eliminato nella cartella locale di destinazione da qualcun altro, l’analisi applica questa scelta. Le protezioni restano applicate.</translation>
    </message>
    <message>
        <source>Quand un fichier déjà publié par Vistrel a été changé ou supprimé sur le serveur par quelqu’un d’autre, l’analyse applique ce choix. Les protections restent appliquées.</source>
        <translation>Quando un file già pubblicato da Vistrel è stato modificato o eliminato sul server da qualcun altro, l’analisi applica questa scelta. Le protezioni restano applicate.</translation>
    </message>
    <message>
        <source>Ce choix s’applique aux prochaines analyses.</source>
        <translation>Questa scelta si applica alle prossime analisi.</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Dossiers</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Déploiement</source>
        <translation>Distribuzione</translation>
    </message>
    <message>
        <source>Protections</source>
        <translation>Protezioni</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Esclusioni</translation>
    </message>
    <message>
        <source>Cette session</source>
        <translation>Questa sessione</translation>
    </message>
    <message>
        <source>Chaque profil possède sa destination,</source>
        <translation>Ogni profilo ha la sua destinazione,</translation>
    </message>
    <message>
        <source>son dossier local source, son dossier local cible et ses protections.</source>
        <translation>la sua cartella locale di origine, la sua cartella locale di destinazione e le sue protezioni.</translation>
    </message>
    <message>
        <source>Chaque profil possède sa connexion,</source>
        <translation>Ogni profilo ha la sua connessione,</translation>
    </message>
    <message>
        <source>son dossier local, son dossier distant et ses protections.</source>
        <translation>la sua cartella locale, la sua cartella remota e le sue protezioni.</translation>
    </message>
    <message>
        <source>Réglages du profil</source>
        <translation>Impostazioni del profilo</translation>
    </message>
    <message>
        <source>Supprimer ce profil ?</source>
        <translation>Eliminare questo profilo?</translation>
    </message>
    <message>
        <source>Le profil et ses réglages seront supprimés. Vous pouvez d’abord exporter une copie chiffrée de ce profil, sans ses dossiers locaux source et cible. Les fichiers des dossiers locaux source et cible ne seront pas modifiés.</source>
        <translation>Il profilo e le sue impostazioni verranno eliminati. Puoi prima esportare una copia cifrata di questo profilo, senza le sue cartelle locali di origine e di destinazione. I file delle cartelle locali di origine e di destinazione non verranno modificati.</translation>
    </message>
    <message>
        <source>Le profil, ses réglages et son mot de passe enregistré seront supprimés. Vous pouvez d’abord exporter une copie chiffrée de ce profil, sans le mot de passe de connexion. Les fichiers locaux et distants ne seront pas modifiés.</source>
        <translation>Il profilo, le sue impostazioni e la password salvata verranno eliminati. Puoi prima esportare una copia cifrata di questo profilo, senza la password di connessione. I file locali e remoti non verranno modificati.</translation>
    </message>
    <message>
        <source>Chiffrement requis</source>
        <translation>Cifratura necessaria</translation>
    </message>
    <message>
        <source>Choisissez un mot de passe dans Réglages &gt; Données, puis recommencez l’exportation. Votre profil est conservé.</source>
        <translation>Scegli una password in Impostazioni &gt; Dati, poi ripeti l’esportazione. Il profilo viene mantenuto.</translation>
    </message>
    <message>
        <source>Ouvrir les réglages</source>
        <translation>Apri le impostazioni</translation>
    </message>
    <message>
        <source>cette version n’a pas d’adresse de mise à jour</source>
        <translation>questa versione non ha un indirizzo di aggiornamento</translation>
    </message>
    <message>
        <source>Serveur distant</source>
        <translation>Server remoto</translation>
    </message>
    <message>
        <source>Choisir une application</source>
        <translation>Scegli un’applicazione</translation>
    </message>
    <message>
        <source>Nom de fichier</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Dernière modification</source>
        <translation>Ultima modifica</translation>
    </message>
    <message>
        <source>Taille de fichier</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>Type de fichier</source>
        <translation>Tipo di file</translation>
    </message>
    <message>
        <source>Exclu</source>
        <translation>Escluso</translation>
    </message>
    <message>
        <source>Vérifiez le dossier local cible pour afficher ses fichiers.</source>
        <translation>Verifica la cartella locale di destinazione per mostrarne i file.</translation>
    </message>
    <message>
        <source>Connectez-vous pour afficher les fichiers distants.</source>
        <translation>Connettiti per mostrare i file remoti.</translation>
    </message>
    <message>
        <source>Ce dossier est vide</source>
        <translation>Questa cartella è vuota</translation>
    </message>
    <message>
        <source>Ce dossier ne contient que des éléments exclus, masqués.</source>
        <translation>Questa cartella contiene solo elementi esclusi, nascosti.</translation>
    </message>
    <message>
        <source>%d élément exclu affiché</source>
        <translation>%d elemento escluso mostrato</translation>
    </message>
    <message>
        <source>%d éléments exclus affichés</source>
        <translation>%d elementi esclusi mostrati</translation>
    </message>
    <message>
        <source>Masquer à nouveau les éléments exclus</source>
        <translation>Nascondi di nuovo gli elementi esclusi</translation>
    </message>
    <message>
        <source>%d élément exclu masqué</source>
        <translation>%d elemento escluso nascosto</translation>
    </message>
    <message>
        <source>%d éléments exclus masqués</source>
        <translation>%d elementi esclusi nascosti</translation>
    </message>
    <message>
        <source>Afficher les éléments exclus de ce volet, en gris ; Vistrel s’en souvient pour ce profil sur cet ordinateur</source>
        <translation>Mostra gli elementi esclusi di questo riquadro, in grigio; Vistrel lo ricorda per questo profilo su questo computer</translation>
    </message>
    <message>
        <source>Le double-clic ouvre les dossiers et transfère les fichiers.</source>
        <translation>Il doppio clic apre le cartelle e trasferisce i file.</translation>
    </message>
    <message>
        <source>Glissez les fichiers ou dossiers vers l’autre volet pour les transférer.</source>
        <translation>Trascina file o cartelle nell’altro riquadro per trasferirli.</translation>
    </message>
    <message>
        <source>Double-cliquez sur un dossier pour l’ouvrir, ou sur « .. » pour remonter d’un niveau.</source>
        <translation>Fai doppio clic su una cartella per aprirla, o su «..» per risalire di un livello.</translation>
    </message>
    <message>
        <source>Le glisser-déposer utilise le dossier visé ou, si aucun dossier n’est visé, le dossier ouvert du volet de destination.</source>
        <translation>Il trascinamento usa la cartella puntata o, se nessuna cartella è puntata, la cartella aperta del riquadro di destinazione.</translation>
    </message>
    <message>
        <source>Le double-clic et la commande Transférer conservent le même chemin relatif.</source>
        <translation>Il doppio clic e il comando Trasferisci mantengono lo stesso percorso relativo.</translation>
    </message>
    <message>
        <source>Le double-clic et la commande Transférer utilisent le dossier ouvert de l’autre volet.</source>
        <translation>Il doppio clic e il comando Trasferisci usano la cartella aperta dell’altro riquadro.</translation>
    </message>
    <message>
        <source>Glissez aussi des fichiers ou dossiers entre un volet et le gestionnaire de fichiers. Les confirmations de transfert du profil restent appliquées.</source>
        <translation>Puoi anche trascinare file o cartelle tra un riquadro e il gestore di file. Le conferme di trasferimento del profilo restano valide.</translation>
    </message>
    <message>
        <source>Actualisation à l’ouverture des dossiers et après chaque opération. Utilisez Actualiser pour les changements externes.</source>
        <translation>Aggiornamento all’apertura delle cartelle e dopo ogni operazione. Usa Aggiorna per le modifiche esterne.</translation>
    </message>
    <message>
        <source>Exclu du profil : jamais copié vers le dossier local cible</source>
        <translation>Escluso dal profilo: mai copiato nella cartella locale di destinazione</translation>
    </message>
    <message>
        <source>Exclu du profil : jamais envoyé sur le serveur</source>
        <translation>Escluso dal profilo: mai inviato al server</translation>
    </message>
    <message>
        <source>Exclu du profil : affiché et modifiable dans le dossier local cible</source>
        <translation>Escluso dal profilo: mostrato e modificabile nella cartella locale di destinazione</translation>
    </message>
    <message>
        <source>Exclu du profil : jamais copié ni modifié</source>
        <translation>Escluso dal profilo: mai copiato né modificato</translation>
    </message>
    <message>
        <source>Exclu du profil : affiché et modifiable sur le serveur</source>
        <translation>Escluso dal profilo: mostrato e modificabile sul server</translation>
    </message>
    <message>
        <source>Exclu du profil : jamais téléchargé ni modifié</source>
        <translation>Escluso dal profilo: mai scaricato né modificato</translation>
    </message>
    <message>
        <source>Vistrel - Déploiement manuel</source>
        <translation>Vistrel - Distribuzione manuale</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>Distant</source>
        <translation>Remoto</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Transférer la sélection</source>
        <translation>Trasferisci selezione</translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation>Elimina selezione</translation>
    </message>
    <message>
        <source>Ouvrir avec</source>
        <translation>Apri con</translation>
    </message>
    <message>
        <source>Autre…</source>
        <translation>Altro…</translation>
    </message>
    <message>
        <source>Afficher dans le gestionnaire de fichiers</source>
        <translation>Mostra nel gestore di file</translation>
    </message>
    <message>
        <source>Afficher toutes les colonnes</source>
        <translation>Mostra tutte le colonne</translation>
    </message>
    <message>
        <source>%lld %</source>
        <translation>%lld%</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Transférer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Éléments : %lld</source>
        <translation>Elementi: %lld</translation>
    </message>
    <message>
        <source>Redimensionner les deux volets</source>
        <translation>Ridimensiona entrambi i riquadri</translation>
    </message>
    <message>
        <source>Utiliser le déploiement manuel</source>
        <translation>Usare la distribuzione manuale</translation>
    </message>
    <message>
        <source>Le trousseau du bureau n’a pas pu effacer les informations du compte WebDAV. Réessayez après avoir fermé ses autres demandes.</source>
        <translation>Il portachiavi del desktop non ha potuto cancellare i dati dell’account WebDAV. Riprova dopo aver chiuso le sue altre richieste.</translation>
    </message>
    <message>
        <source>Aucun compte WebDAV utilisable sur cet ordinateur : renseignez-le dans « Compte WebDAV ».</source>
        <translation>Nessun account WebDAV utilizzabile su questo computer: compilalo in «Account WebDAV».</translation>
    </message>
    <message>
        <source>En pause : le serveur WebDAV refuse l’accès de Vistrel sur cet ordinateur.</source>
        <translation>In pausa: il server WebDAV rifiuta l’accesso di Vistrel su questo computer.</translation>
    </message>
    <message>
        <source>Le serveur WebDAV est momentanément indisponible. Nouvel essai automatique.</source>
        <translation>Il server WebDAV è momentaneamente non disponibile. Nuovo tentativo automatico.</translation>
    </message>
    <message>
        <source>L’espace du serveur WebDAV est plein : la synchronisation est en pause.</source>
        <translation>Lo spazio del server WebDAV è pieno: la sincronizzazione è in pausa.</translation>
    </message>
    <message>
        <source>Les données de Vistrel ont été supprimées du serveur WebDAV : la synchronisation est désactivée. Réactivez-la pour envoyer les profils de cet ordinateur.</source>
        <translation>I dati di Vistrel sono stati eliminati dal server WebDAV: la sincronizzazione è disattivata. Riattivala per inviare i profili di questo computer.</translation>
    </message>
    <message>
        <source>La phrase secrète enregistrée n’ouvre plus les données du serveur.</source>
        <translation>La frase segreta salvata non apre più i dati del server.</translation>
    </message>
    <message>
        <source>Dossiers locaux de chaque profil (source, et cible d’une destination locale)</source>
        <translation>Cartelle locali di ogni profilo (origine, e destinazione di una destinazione locale)</translation>
    </message>
    <message>
        <source>Dossier local de chaque profil</source>
        <translation>Cartella locale di ogni profilo</translation>
    </message>
    <message>
        <source>Choisissez le dossier local source et le dossier local cible : ils restent propres à chaque ordinateur.</source>
        <translation>Scegli la cartella locale di origine e la cartella locale di destinazione: restano proprie di ogni computer.</translation>
    </message>
    <message>
        <source>Pour chaque profil : choisissez le dossier local et saisissez le mot de passe (jamais synchronisés). L’identité du serveur sera vérifiée au premier test de connexion.</source>
        <translation>Per ogni profilo: scegli la cartella locale e inserisci la password (mai sincronizzate). L’identità del server sarà verificata al primo test di connessione.</translation>
    </message>
    <message>
        <source>Pour chaque profil : choisissez ses dossiers locaux et, pour un serveur, saisissez le mot de passe (jamais synchronisés). L’identité du serveur sera vérifiée au premier test de connexion.</source>
        <translation>Per ogni profilo: scegli le sue cartelle locali e, per un server, inserisci la password (mai sincronizzate). L’identità del server sarà verificata al primo test di connessione.</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : aucun compte WebDAV sur cet ordinateur</source>
        <translation>Server WebDAV non disponibile: nessun account WebDAV su questo computer</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : l’accès de Vistrel est refusé</source>
        <translation>Server WebDAV non disponibile: l’accesso di Vistrel è rifiutato</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : espace plein</source>
        <translation>Server WebDAV non disponibile: spazio pieno</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : la phrase secrète enregistrée n’ouvre plus ses données</source>
        <translation>Server WebDAV non disponibile: la frase segreta salvata non apre più i suoi dati</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : vérifiez la connexion Internet</source>
        <translation>Server WebDAV non disponibile: controlla la connessione a Internet</translation>
    </message>
    <message>
        <source>Dossier Vistrel introuvable · profils récupérés depuis le serveur WebDAV</source>
        <translation>Cartella Vistrel non trovata · profili recuperati dal server WebDAV</translation>
    </message>
    <message>
        <source>%1 a disparu. Vos profils et réglages ont été reconstruits depuis le serveur WebDAV. Choisissez où recréer le dossier pour l’Espace de travail et les sauvegardes.</source>
        <translation>%1 è scomparsa. I tuoi profili e le tue impostazioni sono stati ricostruiti dal server WebDAV. Scegli dove ricreare la cartella per lo Spazio di lavoro e i backup.</translation>
    </message>
    <message>
        <source>Choisir un dossier…</source>
        <translation>Scegli una cartella…</translation>
    </message>
    <message>
        <source>Récupération de vos profils et réglages depuis le serveur WebDAV…</source>
        <translation>Recupero dei tuoi profili e delle tue impostazioni dal server WebDAV…</translation>
    </message>
    <message>
        <source>Quelques secondes. Rien n’est envoyé au serveur ; aucune opération ne démarre.</source>
        <translation>Qualche secondo. Nulla viene inviato al server; nessuna operazione viene avviata.</translation>
    </message>
    <message>
        <source>Si vous utilisez la synchronisation sur un autre ordinateur, vos profils seront récupérés automatiquement dès que le serveur WebDAV sera disponible.</source>
        <translation>Se usi la sincronizzazione su un altro computer, i tuoi profili verranno recuperati automaticamente non appena il server WebDAV sarà disponibile.</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Terminer</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Attention · profil reçu du serveur WebDAV à terminer sur cet ordinateur</source>
        <translation>Attenzione · profilo ricevuto dal server WebDAV da completare su questo computer</translation>
    </message>
    <message>
        <source>Choisissez le dossier local et saisissez le mot de passe ; l’identité du serveur sera vérifiée au premier test de connexion.</source>
        <translation>Scegli la cartella locale e inserisci la password; l’identità del server sarà verificata al primo test di connessione.</translation>
    </message>
    <message>
        <source>Attention · aucun dossier local source choisi pour ce profil</source>
        <translation>Attenzione · nessuna cartella locale di origine scelta per questo profilo</translation>
    </message>
    <message>
        <source>Attention · aucun dossier local choisi pour ce profil</source>
        <translation>Attenzione · nessuna cartella locale scelta per questo profilo</translation>
    </message>
    <message>
        <source>La vérification du dossier local cible, l’analyse et les transferts ne sont disponibles qu’une fois le dossier local source choisi.</source>
        <translation>La verifica della cartella locale di destinazione, l’analisi e i trasferimenti sono disponibili solo dopo aver scelto la cartella locale di origine.</translation>
    </message>
    <message>
        <source>Le dossier distant, l’analyse et les transferts ne sont disponibles qu’une fois le dossier local choisi.</source>
        <translation>La cartella remota, l’analisi e i trasferimenti sono disponibili solo dopo aver scelto la cartella locale.</translation>
    </message>
    <message>
        <source>Choisir le dossier local source…</source>
        <translation>Scegli la cartella locale di origine…</translation>
    </message>
    <message>
        <source>Choisir le dossier local…</source>
        <translation>Scegli la cartella locale…</translation>
    </message>
    <message>
        <source>Voir</source>
        <translation>Vedi</translation>
    </message>
    <message>
        <source>Activer la synchronisation WebDAV</source>
        <translation>Attiva la sincronizzazione WebDAV</translation>
    </message>
    <message>
        <source>Réunir les profils (recommandé)</source>
        <translation>Unisci i profili (consigliato)</translation>
    </message>
    <message>
        <source>Un profil identique n’est gardé qu’une fois ; les autres sont conservés côte à côte.</source>
        <translation>Un profilo identico viene conservato una sola volta; gli altri sono conservati fianco a fianco.</translation>
    </message>
    <message>
        <source>Utiliser les profils du serveur WebDAV</source>
        <translation>Usa i profili del server WebDAV</translation>
    </message>
    <message>
        <source>Les profils de cet ordinateur absents du serveur WebDAV sont retirés de cet ordinateur.</source>
        <translation>I profili di questo computer assenti dal server WebDAV vengono rimossi da questo computer.</translation>
    </message>
    <message>
        <source>Une sauvegarde de cet ordinateur est enregistrée avant toute modification.</source>
        <translation>Un backup di questo computer viene salvato prima di qualsiasi modifica.</translation>
    </message>
    <message>
        <source>Activer</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Vérifier et enregistrer</source>
        <translation>Verifica e salva</translation>
    </message>
    <message>
        <source>Retirer le compte WebDAV ?</source>
        <translation>Rimuovere l’account WebDAV?</translation>
    </message>
    <message>
        <source>Vos profils restent ici et sur le serveur.</source>
        <translation>I tuoi profili restano qui e sul server.</translation>
    </message>
    <message>
        <source>Compte : %1 · %2</source>
        <translation>Account: %1 · %2</translation>
    </message>
    <message>
        <source>Compte WebDAV</source>
        <translation>Account WebDAV</translation>
    </message>
    <message>
        <source>Adresse du serveur</source>
        <translation>Indirizzo del server</translation>
    </message>
    <message>
        <source>Phrase secrète</source>
        <translation>Frase segreta</translation>
    </message>
    <message>
        <source>La même phrase secrète sur chaque ordinateur : elle chiffre vos profils et ne quitte jamais cet ordinateur.</source>
        <translation>La stessa frase segreta su ogni computer: cifra i tuoi profili e non lascia mai questo computer.</translation>
    </message>
    <message>
        <source>Changer de compte désactive la synchronisation sur cet ordinateur.</source>
        <translation>Cambiare account disattiva la sincronizzazione su questo computer.</translation>
    </message>
    <message>
        <source>Modifier le compte…</source>
        <translation>Modifica l’account…</translation>
    </message>
    <message>
        <source>Retirer le compte…</source>
        <translation>Rimuovi l’account…</translation>
    </message>
    <message>
        <source>Synchronisé</source>
        <translation>Sincronizzato</translation>
    </message>
    <message>
        <source>Profils : connexion sans mot de passe, dossier distant, protections, exclusions, déploiement, confirmations</source>
        <translation>Profili: connessione senza password, cartella remota, protezioni, esclusioni, distribuzione, conferme</translation>
    </message>
    <message>
        <source>Modèles de règles, langue, apparence, taille du texte, notifications, Déploiement manuel</source>
        <translation>Modelli di regole, lingua, aspetto, dimensione del testo, notifiche, Distribuzione manuale</translation>
    </message>
    <message>
        <source>Propre à chaque ordinateur</source>
        <translation>Proprio di ogni computer</translation>
    </message>
    <message>
        <source>Profil par défaut, connexion automatique, arrière-plan</source>
        <translation>Profilo predefinito, connessione automatica, in background</translation>
    </message>
    <message>
        <source>Sauvegardes, copies, historique</source>
        <translation>Backup, copie, cronologia</translation>
    </message>
    <message>
        <source>Jamais synchronisé</source>
        <translation>Mai sincronizzato</translation>
    </message>
    <message>
        <source>Mots de passe (trousseau du bureau de cet ordinateur)</source>
        <translation>Password (portachiavi del desktop di questo computer)</translation>
    </message>
    <message>
        <source>Identité des serveurs, vérifiée sur chaque ordinateur</source>
        <translation>Identità dei server, verificata su ogni computer</translation>
    </message>
    <message>
        <source>Exceptions de Cette session</source>
        <translation>Eccezioni di Questa sessione</translation>
    </message>
    <message>
        <source>Synchronisation…</source>
        <translation>Sincronizzazione…</translation>
    </message>
    <message>
        <source>Synchronisation WebDAV</source>
        <translation>Sincronizzazione WebDAV</translation>
    </message>
    <message>
        <source>Vos profils et réglages sur tous vos ordinateurs reliés au même serveur WebDAV. Ils restent aussi enregistrés sur cet ordinateur : Vistrel fonctionne sans réseau et envoie les changements à son retour.</source>
        <translation>I tuoi profili e le tue impostazioni su tutti i tuoi computer collegati allo stesso server WebDAV. Restano salvati anche su questo computer: Vistrel funziona senza rete e invia le modifiche al suo ritorno.</translation>
    </message>
    <message>
        <source>Chiffré de bout en bout : ni le serveur WebDAV ni le développeur de Vistrel ne peuvent lire vos serveurs, utilisateurs et chemins.</source>
        <translation>Cifrato end-to-end: né il server WebDAV né lo sviluppatore di Vistrel possono leggere i tuoi server, utenti e percorsi.</translation>
    </message>
    <message>
        <source>Synchroniser maintenant</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>À jour · %1 profil(s) · %2</source>
        <translation>Aggiornato · %1 profilo/i · %2</translation>
    </message>
    <message>
        <source>Le serveur WebDAV contient %1 profil(s). Cet ordinateur en contient %2.</source>
        <translation>Il server WebDAV contiene %1 profilo/i. Questo computer ne contiene %2.</translation>
    </message>
    <message>
        <source>Vos réglages ont été récupérés depuis le serveur WebDAV</source>
        <translation>Le tue impostazioni sono state recuperate dal server WebDAV</translation>
    </message>
    <message>
        <source>1 profil et vos réglages récupérés depuis le serveur WebDAV</source>
        <translation>1 profilo e le tue impostazioni recuperati dal server WebDAV</translation>
    </message>
    <message>
        <source>%1 profils et vos réglages récupérés depuis le serveur WebDAV</source>
        <translation>%1 profili e le tue impostazioni recuperati dal server WebDAV</translation>
    </message>
    <message>
        <source>1 profil récupéré depuis le serveur WebDAV</source>
        <translation>1 profilo recuperato dal server WebDAV</translation>
    </message>
    <message>
        <source>%1 profils récupérés depuis le serveur WebDAV</source>
        <translation>%1 profili recuperati dal server WebDAV</translation>
    </message>
    <message>
        <source>Le profil « %1 » a été supprimé sur un autre ordinateur à %2.</source>
        <translation>Il profilo «%1» è stato eliminato su un altro computer alle %2.</translation>
    </message>
    <message>
        <source>Une sauvegarde de cet ordinateur a été enregistrée avant.</source>
        <translation>Prima è stato salvato un backup di questo computer.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2 : Destination locale. Choisissez le dossier local cible de cet ordinateur dans Profils › Dossiers. L’analyse préparée a été effacée.</source>
        <translation>«%1» modificato su un altro computer alle %2: Destinazione locale. Scegli la cartella locale di destinazione di questo computer in Profili › Cartelle. L’analisi preparata è stata cancellata.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2 : nouveau serveur. Saisissez le mot de passe ; l’identité du serveur sera vérifiée. L’analyse préparée a été effacée.</source>
        <translation>«%1» modificato su un altro computer alle %2: nuovo server. Inserisci la password; l’identità del server sarà verificata. L’analisi preparata è stata cancellata.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2 : désactivé ou retiré %3. L’analyse préparée a été effacée.</source>
        <translation>«%1» modificato su un altro computer alle %2: disattivato o rimosso %3. L’analisi preparata è stata cancellata.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2 : dossier distant modifié. L’analyse préparée a été effacée.</source>
        <translation>«%1» modificato su un altro computer alle %2: cartella remota modificata. L’analisi preparata è stata cancellata.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2. L’analyse préparée a été effacée.</source>
        <translation>«%1» modificato su un altro computer alle %2. L’analisi preparata è stata cancellata.</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Maj</source>
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Choisissez au moins deux modificateurs, dont Super ou Ctrl.</source>
        <translation>Scegli almeno due modificatori, tra cui Super o Ctrl.</translation>
    </message>
    <message>
        <source>Ces réglages s’appliquent à toute l’application, quel que soit le profil.</source>
        <translation>Queste impostazioni valgono per tutta l’app, qualunque sia il profilo.</translation>
    </message>
    <message>
        <source>Système est utilisé par défaut : Vistrel suit automatiquement l’apparence du bureau. Clair et Sombre s’appliquent uniquement à Vistrel.</source>
        <translation>Sistema è l’impostazione predefinita: Vistrel segue automaticamente l’aspetto del desktop. Chiaro e Scuro valgono solo per Vistrel.</translation>
    </message>
    <message>
        <source>Ajuste le texte dans Vistrel uniquement. Les réglages du bureau et le logo restent inchangés.</source>
        <translation>Regola il testo solo in Vistrel. Le impostazioni del desktop e il logo restano invariati.</translation>
    </message>
    <message>
        <source>Le français est utilisé par défaut. Le choix est appliqué immédiatement.</source>
        <translation>Il francese è la lingua predefinita. La scelta viene applicata subito.</translation>
    </message>
    <message>
        <source>Signale la fin d’une analyse ou d’un transfert et les problèmes à examiner lorsque Vistrel est en arrière-plan. Aucun nom de fichier, serveur ou identifiant n’est affiché. L’option est activée par défaut ; l’autorisation du bureau reste nécessaire.</source>
        <translation>Segnala la fine di un’analisi o di un trasferimento e i problemi da esaminare quando Vistrel è in background. Non viene mostrato alcun nome di file, server o identificativo. L’opzione è attiva per impostazione predefinita; resta necessaria l’autorizzazione del desktop.</translation>
    </message>
    <message>
        <source>Clair</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Sombre</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Bleu</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Jaune</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Petit</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Grand</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Apparence</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Thème</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Couleur des dossiers</source>
        <translation>Colore delle cartelle</translation>
    </message>
    <message>
        <source>Taille du texte</source>
        <translation>Dimensione del testo</translation>
    </message>
    <message>
        <source>Aperçu : vos transferts, vos profils et vos protections.</source>
        <translation>Anteprima: i tuoi trasferimenti, i tuoi profili e le tue protezioni.</translation>
    </message>
    <message>
        <source>Langue de l’application</source>
        <translation>Lingua dell’app</translation>
    </message>
    <message>
        <source>Traduction réalisée automatiquement par une IA : des erreurs peuvent s’y glisser.</source>
        <translation>Traduzione eseguita automaticamente da un’IA: potrebbero esserci errori.</translation>
    </message>
    <message>
        <source>Notifications d’analyse et de transfert</source>
        <translation>Notifiche di analisi e trasferimento</translation>
    </message>
    <message>
        <source>Signale la fin d’une analyse ou d’un transfert quand Vistrel est en arrière-plan.</source>
        <translation>Segnala la fine di un’analisi o di un trasferimento quando Vistrel è in background.</translation>
    </message>
    <message>
        <source>Rechercher les nouvelles versions</source>
        <translation>Cerca nuove versioni</translation>
    </message>
    <message>
        <source>Une fois par jour, Vistrel demande à son site s’il existe une nouvelle version. Seule la version de Vistrel est indiquée, jamais vos profils, serveurs ou chemins.</source>
        <translation>Una volta al giorno, Vistrel chiede al suo sito se esiste una nuova versione. Viene indicata solo la versione di Vistrel, mai i tuoi profili, server o percorsi.</translation>
    </message>
    <message>
        <source>Recherche…</source>
        <translation>Ricerca…</translation>
    </message>
    <message>
        <source>Rechercher maintenant</source>
        <translation>Cerca ora</translation>
    </message>
    <message>
        <source>Un problème, une idée ?</source>
        <translation>Un problema, un’idea?</translation>
    </message>
    <message>
        <source>Votre message arrive directement chez le développeur de Vistrel. Vous voyez ce qui est envoyé avant de valider.</source>
        <translation>Il tuo messaggio arriva direttamente allo sviluppatore di Vistrel. Vedi cosa viene inviato prima di confermare.</translation>
    </message>
    <message>
        <source>Enregistre les réglages de l’application et les modifications des profils.</source>
        <translation>Salva le impostazioni dell’app e le modifiche dei profili.</translation>
    </message>
    <message>
        <source>Enregistrement automatique</source>
        <translation>Salvataggio automatico</translation>
    </message>
    <message>
        <source>Les réglages sont enregistrés dès leur modification. Le nom d’un profil reste à confirmer avec son bouton dédié.</source>
        <translation>Le impostazioni vengono salvate appena modificate. Il nome di un profilo va ancora confermato con il suo pulsante.</translation>
    </message>
    <message>
        <source>Les modifications s’appliquent à la session. Utilisez Enregistrer, en haut de la page, pour les conserver au prochain lancement.</source>
        <translation>Le modifiche valgono per la sessione. Usa Salva, in cima alla pagina, per conservarle al prossimo avvio.</translation>
    </message>
    <message>
        <source>Édition distante</source>
        <translation>Modifica remota</translation>
    </message>
    <message>
        <source>Envoyer automatiquement après l’enregistrement</source>
        <translation>Invia automaticamente dopo il salvataggio</translation>
    </message>
    <message>
        <source>Désactivé par défaut : vous confirmez chaque envoi dans Édition distante. En cas de conflit ou de perte de connexion, votre copie locale est conservée et l’envoi est suspendu.</source>
        <translation>Disattivato per impostazione predefinita: confermi ogni invio in Modifica remota. In caso di conflitto o di perdita di connessione, la tua copia locale viene conservata e l’invio viene sospeso.</translation>
    </message>
    <message>
        <source>Les confirmations se règlent dans Profils &gt; Déploiement et Cette session.</source>
        <translation>Le conferme si impostano in Profili &gt; Distribuzione e Questa sessione.</translation>
    </message>
    <message>
        <source>Avec le même emplacement, www/css/style.css conserve son chemin depuis les dossiers local et distant, même si l’autre volet affiche www/system.</source>
        <translation>Con la stessa posizione, www/css/style.css mantiene il suo percorso dalle cartelle locale e remota, anche se l’altro riquadro mostra www/system.</translation>
    </message>
    <message>
        <source>L’espace de travail des fichiers distants se trouve toujours dans le dossier Espace de travail de l’application.</source>
        <translation>Lo spazio di lavoro dei file remoti si trova sempre nella cartella Spazio di lavoro dell’app.</translation>
    </message>
    <message>
        <source>Connexion automatique</source>
        <translation>Connessione automatica</translation>
    </message>
    <message>
        <source>Connecte Vistrel au profil choisi au lancement de l’application.</source>
        <translation>Collega Vistrel al profilo scelto all’avvio dell’app.</translation>
    </message>
    <message>
        <source>Profil par défaut</source>
        <translation>Profilo predefinito</translation>
    </message>
    <message>
        <source>Fonctionnement en arrière-plan</source>
        <translation>Funzionamento in background</translation>
    </message>
    <message>
        <source>Rester ouvert après fermeture de la fenêtre</source>
        <translation>Resta aperto dopo la chiusura della finestra</translation>
    </message>
    <message>
        <source>Activé : fermer la fenêtre la masque et Vistrel reste accessible dans la zone de notification. Désactivé : fermer la fenêtre quitte l’application.</source>
        <translation>Attivato: chiudere la finestra la nasconde e Vistrel resta accessibile nell’area di notifica. Disattivato: chiudere la finestra chiude l’app.</translation>
    </message>
    <message>
        <source>Ce bureau n’affiche pas de zone de notification : fermer la fenêtre quitte l’application.</source>
        <translation>Questo desktop non mostra un’area di notifica: chiudere la finestra chiude l’app.</translation>
    </message>
    <message>
        <source>Les profils sont toujours chiffrés dans Profils/profiles.vistrel. Le trousseau du bureau de cet ordinateur conserve leur clé ; utilisez Exporter pour les transférer sur un autre ordinateur.</source>
        <translation>I profili sono sempre cifrati in Profils/profiles.vistrel. Il portachiavi del desktop di questo computer ne conserva la chiave; usa Esporta per trasferirli su un altro computer.</translation>
    </message>
    <message>
        <source>Réinitialiser Vistrel</source>
        <translation>Reimposta Vistrel</translation>
    </message>
    <message>
        <source>Restaure tous les réglages par défaut et supprime les profils, leurs mots de passe enregistrés et l’historique. Les fichiers locaux, distants et les sauvegardes existantes sont conservés. Une confirmation explicite est demandée.</source>
        <translation>Ripristina tutte le impostazioni predefinite ed elimina i profili, le loro password salvate e la cronologia. I file locali, remoti e i backup esistenti vengono conservati. Viene chiesta una conferma esplicita.</translation>
    </message>
    <message>
        <source>Restaurer les réglages par défaut…</source>
        <translation>Ripristina le impostazioni predefinite…</translation>
    </message>
    <message>
        <source>Jamais vérifié</source>
        <translation>Mai verificato</translation>
    </message>
    <message>
        <source>Dernière vérification : %@</source>
        <translation>Ultima verifica: %@</translation>
    </message>
    <message>
        <source>Version %@ disponible</source>
        <translation>Versione %@ disponibile</translation>
    </message>
    <message>
        <source>Général</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Accès rapide</source>
        <translation>Accesso rapido</translation>
    </message>
    <message>
        <source>Données</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Contrôle</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>Majuscule</source>
        <translation>Maiuscole</translation>
    </message>
    <message>
        <source>Raccourci clavier</source>
        <translation>Scorciatoia da tastiera</translation>
    </message>
    <message>
        <source>Lance « Analyser et transférer » même lorsque Vistrel est en arrière-plan. L’application doit rester ouverte et le profil doit être prêt.</source>
        <translation>Avvia «Analizza e trasferisci» anche quando Vistrel è in background. L’app deve restare aperta e il profilo deve essere pronto.</translation>
    </message>
    <message>
        <source>Lettre</source>
        <translation>Lettera</translation>
    </message>
    <message>
        <source>Utilisez au moins deux modificateurs, dont Super ou Ctrl, pour éviter un déclenchement involontaire.</source>
        <translation>Usa almeno due modificatori, tra cui Super o Ctrl, per evitare un’attivazione involontaria.</translation>
    </message>
    <message>
        <source>L’avis n’a pas pu être envoyé : cette version n’a pas d’adresse de mise à jour.</source>
        <translation>Impossibile inviare il commento: questa versione non ha un indirizzo di aggiornamento.</translation>
    </message>
    <message>
        <source>Le fichier de règles n’a pas pu être enregistré.</source>
        <translation>Impossibile salvare il file di regole.</translation>
    </message>
    <message>
        <source>désactivée dans ce profil : sera réactivée</source>
        <translation>disattivata in questo profilo: verrà riattivata</translation>
    </message>
    <message>
        <source>déjà protégé</source>
        <translation>già protetto</translation>
    </message>
    <message>
        <source>déjà exclu</source>
        <translation>già escluso</translation>
    </message>
    <message>
        <source>retirée</source>
        <translation>rimossa</translation>
    </message>
    <message>
        <source>Appliquer un modèle</source>
        <translation>Applica un modello</translation>
    </message>
    <message>
        <source>Suggestions Vistrel</source>
        <translation>Suggerimenti di Vistrel</translation>
    </message>
    <message>
        <source>Enregistrer ces règles comme modèle…</source>
        <translation>Salva queste regole come modello…</translation>
    </message>
    <message>
        <source>Gérer les modèles…</source>
        <translation>Gestisci i modelli…</translation>
    </message>
    <message>
        <source>Importer un fichier de règles…</source>
        <translation>Importa un file di regole…</translation>
    </message>
    <message>
        <source>Exporter les règles de ce profil…</source>
        <translation>Esporta le regole di questo profilo…</translation>
    </message>
    <message>
        <source>Ce profil</source>
        <translation>Questo profilo</translation>
    </message>
    <message>
        <source>Retirer les règles personnalisées…</source>
        <translation>Rimuovi le regole personalizzate…</translation>
    </message>
    <message>
        <source>%@ (1 règle)</source>
        <translation>%@ (1 regola)</translation>
    </message>
    <message>
        <source>%@ (%d règles)</source>
        <translation>%@ (%d regole)</translation>
    </message>
    <message>
        <source>%d ajoutée</source>
        <translation>%d aggiunta</translation>
    </message>
    <message>
        <source>%d ajoutées</source>
        <translation>%d aggiunte</translation>
    </message>
    <message>
        <source>%d retirée</source>
        <translation>%d rimossa</translation>
    </message>
    <message>
        <source>%d retirées</source>
        <translation>%d rimosse</translation>
    </message>
    <message>
        <source>Retirer 1 règle</source>
        <translation>Rimuovi 1 regola</translation>
    </message>
    <message>
        <source>Retirer %d règles</source>
        <translation>Rimuovi %d regole</translation>
    </message>
    <message>
        <source>Règles « %@ » appliquées</source>
        <translation>Regole «%@» applicate</translation>
    </message>
    <message>
        <source>Règles personnalisées retirées</source>
        <translation>Regole personalizzate rimosse</translation>
    </message>
    <message>
        <source>Les règles n’ont pas été retirées : une opération est en cours.</source>
        <translation>Le regole non sono state rimosse: è in corso un’operazione.</translation>
    </message>
    <message>
        <source>%d réactivée</source>
        <translation>%d riattivata</translation>
    </message>
    <message>
        <source>%d réactivées</source>
        <translation>%d riattivate</translation>
    </message>
    <message>
        <source>Protections : %@.</source>
        <translation>Protezioni: %@.</translation>
    </message>
    <message>
        <source>Exclusions : %@.</source>
        <translation>Esclusioni: %@.</translation>
    </message>
    <message>
        <source>Retirées : %@.</source>
        <translation>Rimosse: %@.</translation>
    </message>
    <message>
        <source>Relancez l’analyse avant tout transfert.</source>
        <translation>Avvia di nuovo l’analisi prima di qualsiasi trasferimento.</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nuova</translation>
    </message>
    <message>
        <source>Réactivée</source>
        <translation>Riattivata</translation>
    </message>
    <message>
        <source>Voir les protections</source>
        <translation>Vedi le protezioni</translation>
    </message>
    <message>
        <source>Voir les exclusions</source>
        <translation>Vedi le esclusioni</translation>
    </message>
    <message>
        <source>Masquer</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Protections personnalisées</source>
        <translation>Protezioni personalizzate</translation>
    </message>
    <message>
        <source>Exclusions personnalisées</source>
        <translation>Esclusioni personalizzate</translation>
    </message>
    <message>
        <source>Aucun fichier n’est supprimé maintenant. Les éléments qui ne seront plus protégés ou exclus pourront être modifiés, supprimés ou envoyés lors d’un transfert. Une nouvelle analyse sera nécessaire.</source>
        <translation>Nessun file viene eliminato ora. Gli elementi non più protetti o esclusi potranno essere modificati, eliminati o inviati durante un trasferimento. Sarà necessaria una nuova analisi.</translation>
    </message>
    <message>
        <source>Retirer les règles personnalisées de « %@ »</source>
        <translation>Rimuovi le regole personalizzate di «%@»</translation>
    </message>
    <message>
        <source>Exporter puis retirer…</source>
        <translation>Esporta, poi rimuovi…</translation>
    </message>
    <message>
        <source>Appliquer « %@ » à « %@ »</source>
        <translation>Applica «%@» a «%@»</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Les règles personnalisées du profil sont remplacées par celles du modèle. Les règles intégrées et les groupes d’exclusions proposés ne changent pas. Une nouvelle analyse sera nécessaire.</source>
        <translation>Le regole personalizzate del profilo vengono sostituite da quelle del modello. Le regole integrate e i gruppi di esclusioni proposti non cambiano. Sarà necessaria una nuova analisi.</translation>
    </message>
    <message>
        <source>Les règles cochées sont ajoutées au profil. Aucune règle existante n’est retirée ni modifiée. Une nouvelle analyse sera nécessaire.</source>
        <translation>Le regole spuntate vengono aggiunte al profilo. Nessuna regola esistente viene rimossa o modificata. Sarà necessaria una nuova analisi.</translation>
    </message>
    <message>
        <source>Remplacer les règles de ce profil ?</source>
        <translation>Sostituire le regole di questo profilo?</translation>
    </message>
    <message>
        <source>Les règles personnalisées absentes du modèle seront retirées du profil. Les éléments qui ne seront plus protégés ou exclus pourront être modifiés, supprimés ou envoyés lors d’un transfert. Une nouvelle analyse sera nécessaire.</source>
        <translation>Le regole personalizzate assenti dal modello verranno rimosse dal profilo. Gli elementi non più protetti o esclusi potranno essere modificati, eliminati o inviati durante un trasferimento. Sarà necessaria una nuova analisi.</translation>
    </message>
    <message>
        <source>Modèles de règles</source>
        <translation>Modelli di regole</translation>
    </message>
    <message>
        <source>Supprimer un modèle ne change aucun profil. Un modèle exporté devient un fichier .vistrelrules, à importer sur un autre ordinateur ou chez un collègue.</source>
        <translation>Eliminare un modello non cambia alcun profilo. Un modello esportato diventa un file .vistrelrules, da importare su un altro computer o da un collega.</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Supprimer le modèle</source>
        <translation>Elimina il modello</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>%d protections · %d exclusions</source>
        <translation>%d protezioni · %d esclusioni</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Nom du modèle</source>
        <translation>Nome del modello</translation>
    </message>
    <message>
        <source>Supprimer le modèle « %@ » ?</source>
        <translation>Eliminare il modello «%@»?</translation>
    </message>
    <message>
        <source>Aucun profil n’est modifié.</source>
        <translation>Nessun profilo viene modificato.</translation>
    </message>
    <message>
        <source>Enregistrer comme modèle</source>
        <translation>Salva come modello</translation>
    </message>
    <message>
        <source>Le modèle est une copie : le modifier plus tard ne change pas les profils qui l’ont déjà utilisé. Il suit vos profils dans la synchronisation WebDAV et dans les exports.</source>
        <translation>Il modello è una copia: modificarlo in seguito non cambia i profili che l’hanno già usato. Segue i tuoi profili nella sincronizzazione WebDAV e nelle esportazioni.</translation>
    </message>
    <message>
        <source>Donnez un nom de 1 à 100 caractères au modèle.</source>
        <translation>Dai al modello un nome da 1 a 100 caratteri.</translation>
    </message>
    <message>
        <source>Règles</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Ajouter 1 règle</source>
        <translation>Aggiungi 1 regola</translation>
    </message>
    <message>
        <source>Ajouter %d règles</source>
        <translation>Aggiungi %d regole</translation>
    </message>
    <message>
        <source>Remplacer : %@, %@</source>
        <translation>Sostituisci: %@, %@</translation>
    </message>
    <message>
        <source>Suppression en cours</source>
        <translation>Eliminazione in corso</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Protégé ou exclu · ignoré</source>
        <translation>Protetto o escluso · ignorato</translation>
    </message>
    <message>
        <source>Protégé pour cette session · ignoré</source>
        <translation>Protetto per questa sessione · ignorato</translation>
    </message>
    <message>
        <source>Protégé par le profil · ignoré</source>
        <translation>Protetto dal profilo · ignorato</translation>
    </message>
    <message>
        <source>Exclu · ignoré</source>
        <translation>Escluso · ignorato</translation>
    </message>
    <message>
        <source>À modifier dans Profils &gt; Cette session.</source>
        <translation>Da modificare in Profili &gt; Questa sessione.</translation>
    </message>
    <message>
        <source>À modifier dans Profils &gt; Protections.</source>
        <translation>Da modificare in Profili &gt; Protezioni.</translation>
    </message>
    <message>
        <source>À modifier dans Profils &gt; Exclusions.</source>
        <translation>Da modificare in Profili &gt; Esclusioni.</translation>
    </message>
    <message>
        <source>Suppression</source>
        <translation>Eliminazione</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>Cible</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Gestionnaire de fichiers</source>
        <translation>Gestore file</translation>
    </message>
    <message>
        <source>Espace de travail</source>
        <translation>Spazio di lavoro</translation>
    </message>
    <message>
        <source>Ouvert dans l’éditeur · aucune modification</source>
        <translation>Aperto nell’editor · nessuna modifica</translation>
    </message>
    <message>
        <source>Enregistré à %@ · non envoyé</source>
        <translation>Salvato alle %@ · non inviato</translation>
    </message>
    <message>
        <source>Modification enregistrée · non envoyée</source>
        <translation>Modifica salvata · non inviata</translation>
    </message>
    <message>
        <source>Vérification et envoi…</source>
        <translation>Verifica e invio…</translation>
    </message>
    <message>
        <source>Envoyé et vérifié à %@</source>
        <translation>Inviato e verificato alle %@</translation>
    </message>
    <message>
        <source>Modification envoyée</source>
        <translation>Modifica inviata</translation>
    </message>
    <message>
        <source>Le fichier du serveur a changé</source>
        <translation>Il file del server è cambiato</translation>
    </message>
    <message>
        <source>Envoi suspendu</source>
        <translation>Invio sospeso</translation>
    </message>
    <message>
        <source>En édition</source>
        <translation>In modifica</translation>
    </message>
    <message>
        <source>Modifié · à envoyer</source>
        <translation>Modificato · da inviare</translation>
    </message>
    <message>
        <source>Envoi…</source>
        <translation>Invio…</translation>
    </message>
    <message>
        <source>Envoyé</source>
        <translation>Inviato</translation>
    </message>
    <message>
        <source>Conflit</source>
        <translation>Conflitto</translation>
    </message>
    <message>
        <source>En pause</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>1 fichier suivi</source>
        <translation>1 file seguito</translation>
    </message>
    <message>
        <source>%lld fichiers suivis</source>
        <translation>%lld file seguiti</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés seront supprimés, y compris le contenu des dossiers.</source>
        <translation>Gli elementi selezionati verranno eliminati, compreso il contenuto delle cartelle.</translation>
    </message>
    <message>
        <source>Confirmer le transfert</source>
        <translation>Conferma il trasferimento</translation>
    </message>
    <message>
        <source>Chaque élément sera transféré au même emplacement relatif dans le dossier de destination.</source>
        <translation>Ogni elemento verrà trasferito nella stessa posizione relativa della cartella di destinazione.</translation>
    </message>
    <message>
        <source>Les éléments seront transférés dans le dossier de destination ci-dessous.</source>
        <translation>Gli elementi verranno trasferiti nella cartella di destinazione qui sotto.</translation>
    </message>
    <message>
        <source>Créer</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Créer un dossier</source>
        <translation>Crea una cartella</translation>
    </message>
    <message>
        <source>Nom du dossier</source>
        <translation>Nome della cartella</translation>
    </message>
    <message>
        <source>Nouveau nom</source>
        <translation>Nuovo nome</translation>
    </message>
    <message>
        <source>Renommer « %@ »</source>
        <translation>Rinomina «%@»</translation>
    </message>
    <message>
        <source>Ouvrir « %@ » ?</source>
        <translation>Aprire «%@»?</translation>
    </message>
    <message>
        <source>Ce type de fichier peut exécuter des commandes sur cet ordinateur. Ouvrez-le seulement si vous connaissez son origine.</source>
        <translation>Questo tipo di file può eseguire comandi su questo computer. Aprilo solo se ne conosci la provenienza.</translation>
    </message>
    <message>
        <source>Ouvrir quand même</source>
        <translation>Apri comunque</translation>
    </message>
    <message>
        <source>Éléments protégés ignorés : %lld</source>
        <translation>Elementi protetti ignorati: %lld</translation>
    </message>
    <message>
        <source>%lld / %lld éléments</source>
        <translation>%lld / %lld elementi</translation>
    </message>
    <message>
        <source>À supprimer</source>
        <translation>Da eliminare</translation>
    </message>
    <message>
        <source>Envoyés</source>
        <translation>Inviati</translation>
    </message>
    <message>
        <source>Supprimés</source>
        <translation>Eliminati</translation>
    </message>
    <message>
        <source>Ignorés</source>
        <translation>Ignorati</translation>
    </message>
    <message>
        <source>Redimensionner la liste des transferts</source>
        <translation>Ridimensiona l’elenco dei trasferimenti</translation>
    </message>
    <message>
        <source>Arrêter l’opération</source>
        <translation>Interrompi l’operazione</translation>
    </message>
    <message>
        <source>Transferts</source>
        <translation>Trasferimenti</translation>
    </message>
    <message>
        <source>Vider la liste des transferts terminés</source>
        <translation>Svuota l’elenco dei trasferimenti completati</translation>
    </message>
    <message>
        <source>Aucun transfert pour le moment</source>
        <translation>Nessun trasferimento per ora</translation>
    </message>
    <message>
        <source>Votre copie locale</source>
        <translation>La tua copia locale</translation>
    </message>
    <message>
        <source>Version du serveur</source>
        <translation>Versione del server</translation>
    </message>
    <message>
        <source>Tout terminer</source>
        <translation>Termina tutto</translation>
    </message>
    <message>
        <source>Copies dans le dossier Espace de travail de l’application, supprimées à la fermeture de Vistrel.</source>
        <translation>Copie nella cartella Spazio di lavoro dell’applicazione, eliminate alla chiusura di Vistrel.</translation>
    </message>
    <message>
        <source>Envoi automatique après enregistrement : activé</source>
        <translation>Invio automatico dopo il salvataggio: attivo</translation>
    </message>
    <message>
        <source>Envoi automatique après enregistrement : désactivé</source>
        <translation>Invio automatico dopo il salvataggio: disattivato</translation>
    </message>
    <message>
        <source>Comparer les versions</source>
        <translation>Confronta le versioni</translation>
    </message>
    <message>
        <source>Envoyer ma version…</source>
        <translation>Invia la mia versione…</translation>
    </message>
    <message>
        <source>Remplacer la version comparée ?</source>
        <translation>Sostituire la versione confrontata?</translation>
    </message>
    <message>
        <source>Votre fichier local remplacera la version du serveur affichée dans la comparaison. Si le serveur a changé à nouveau, l’envoi sera refusé.</source>
        <translation>Il tuo file locale sostituirà la versione del server mostrata nel confronto. Se il server è cambiato di nuovo, l’invio verrà rifiutato.</translation>
    </message>
    <message>
        <source>Envoyer ma version</source>
        <translation>Invia la mia versione</translation>
    </message>
    <message>
        <source>Ouvrir dans l’éditeur</source>
        <translation>Apri nell’editor</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Envoyer et terminer</source>
        <translation>Invia e termina</translation>
    </message>
    <message>
        <source>Plus d’actions</source>
        <translation>Altre azioni</translation>
    </message>
    <message>
        <source>Copier le chemin local</source>
        <translation>Copia il percorso locale</translation>
    </message>
    <message>
        <source>Terminer sans envoyer…</source>
        <translation>Termina senza inviare…</translation>
    </message>
    <message>
        <source>Terminer sans envoyer ?</source>
        <translation>Terminare senza inviare?</translation>
    </message>
    <message>
        <source>Vos modifications ne sont pas envoyées. La copie reste dans l’espace de travail et aucun envoi automatique ne sera effectué.</source>
        <translation>Le tue modifiche non vengono inviate. La copia resta nello spazio di lavoro e non verrà effettuato alcun invio automatico.</translation>
    </message>
    <message>
        <source>Terminer sans envoyer</source>
        <translation>Termina senza inviare</translation>
    </message>
    <message>
        <source>Terminer le suivi de tous les fichiers ?</source>
        <translation>Smettere di seguire tutti i file?</translation>
    </message>
    <message>
        <source>Certains fichiers ont des modifications non envoyées. Les fichiers en conflit restent suivis jusqu’à votre décision.</source>
        <translation>Alcuni file hanno modifiche non inviate. I file in conflitto restano seguiti fino alla tua decisione.</translation>
    </message>
    <message>
        <source>Transférer les fichiers par double-clic</source>
        <translation>Trasferisci i file con un doppio clic</translation>
    </message>
    <message>
        <source>Le double-clic ouvre toujours les dossiers. Cette option permet de transférer les fichiers par double-clic.</source>
        <translation>Il doppio clic apre sempre le cartelle. Questa opzione permette di trasferire i file con un doppio clic.</translation>
    </message>
    <message>
        <source>Destination des transferts</source>
        <translation>Destinazione dei trasferimenti</translation>
    </message>
    <message>
        <source>Même emplacement dans l’autre volet</source>
        <translation>Stessa posizione nell’altro riquadro</translation>
    </message>
    <message>
        <source>Dossier actuellement ouvert dans l’autre volet</source>
        <translation>Cartella attualmente aperta nell’altro riquadro</translation>
    </message>
    <message>
        <source>%1 octet</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 octets</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 Ko</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 Mo</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 Go</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 To</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 Po</source>
        <translation>%1 PB</translation>
    </message>
    <message>
        <source>Zéro Ko</source>
        <translation>Zero KB</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>accesso negato</translation>
    </message>
    <message>
        <source>espace disque insuffisant</source>
        <translation>spazio su disco insufficiente</translation>
    </message>
    <message>
        <source>disque en lecture seule</source>
        <translation>disco di sola lettura</translation>
    </message>
    <message>
        <source>fichier ou dossier introuvable</source>
        <translation>file o cartella non trovati</translation>
    </message>
    <message>
        <source>erreur de lecture ou d’écriture sur le disque</source>
        <translation>errore di lettura o scrittura sul disco</translation>
    </message>
    <message>
        <source>erreur du système (code %1)</source>
        <translation>errore di sistema (codice %1)</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>file troppo grande</translation>
    </message>
    <message>
        <source>%d élément non affiché</source>
        <translation>%d elemento non mostrato</translation>
    </message>
    <message>
        <source>%d éléments non affichés</source>
        <translation>%d elementi non mostrati</translation>
    </message>
    <message>
        <source>… et %d autres.</source>
        <translation>… e altri %d.</translation>
    </message>
    <message>
        <source>Le nom du profil contient un caractère chargé de trop de signes combinés.</source>
        <translation>Il nome del profilo contiene un carattere con troppi segni combinati.</translation>
    </message>
    <message>
        <source>Les règles n’ont pas été retirées : le profil a changé pendant l’exportation.</source>
        <translation>Le regole non sono state rimosse: il profilo è cambiato durante l’esportazione.</translation>
    </message>
    <message>
        <source>c’est un lien symbolique, que Vistrel ne suit pas</source>
        <translation>è un collegamento simbolico, che Vistrel non segue</translation>
    </message>
    <message>
        <source>c’est un fichier spécial (tube, socket ou périphérique)</source>
        <translation>è un file speciale (pipe, socket o dispositivo)</translation>
    </message>
    <message>
        <source>« %@ » n’est pas pris en charge : %@.</source>
        <translation>« %@ » non è supportato: %@.</translation>
    </message>
    <message>
        <source>Choix nécessaire avant le transfert</source>
        <translation>Scelta necessaria prima del trasferimento</translation>
    </message>
    <message>
        <source>Aucun transfert en cours</source>
        <translation>Nessun trasferimento in corso</translation>
    </message>
    <message>
        <source>Prêt à transférer</source>
        <translation>Pronto per il trasferimento</translation>
    </message>
    <message>
        <source>Transfert en cours</source>
        <translation>Trasferimento in corso</translation>
    </message>
    <message>
        <source>Transfert terminé</source>
        <translation>Trasferimento terminato</translation>
    </message>
    <message>
        <source>Progression estimée par étapes</source>
        <translation>Avanzamento stimato per fasi</translation>
    </message>
    <message>
        <source>Des modifications dans le dossier local cible nécessitent votre choix.</source>
        <translation>Alcune modifiche nella cartella locale di destinazione richiedono una tua scelta.</translation>
    </message>
    <message>
        <source>Des modifications distantes nécessitent votre choix.</source>
        <translation>Alcune modifiche remote richiedono una tua scelta.</translation>
    </message>
    <message>
        <source>Examiner</source>
        <translation>Esamina</translation>
    </message>
    <message>
        <source>le serveur ne le décrit ni comme un fichier, ni comme un dossier, ni comme un lien</source>
        <translation>il server non lo descrive né come file, né come cartella, né come collegamento</translation>
    </message>
    <message>
        <source>le serveur le décrit de façon illisible</source>
        <translation>il server lo descrive in modo illeggibile</translation>
    </message>
    <message>
        <source>Aucun hôte n’est indiqué. Saisissez le nom ou l’adresse IP du serveur.</source>
        <translation>Nessun host indicato. Inserisci il nome o l’indirizzo IP del server.</translation>
    </message>
    <message>
        <source>Caractères refusés dans l’hôte « %1 » : %2. Saisissez seulement le nom ou l’adresse IP du serveur, sans protocole, identifiant ni chemin.</source>
        <translation>Caratteri non ammessi nell’host « %1 »: %2. Inserisci solo il nome o l’indirizzo IP del server, senza protocollo, nome utente né percorso.</translation>
    </message>
    <message>
        <source>Le port %1 n’est pas valide. Saisissez un port entre 1 et 65535.</source>
        <translation>La porta %1 non è valida. Inserisci una porta tra 1 e 65535.</translation>
    </message>
    <message>
        <source>L’identifiant ou le mot de passe contient un caractère de contrôle : il ne peut pas être envoyé au serveur.</source>
        <translation>Il nome utente o la password contiene un carattere di controllo: non può essere inviato al server.</translation>
    </message>
    <message>
        <source>Le chemin distant « %1 » doit commencer par « / ».</source>
        <translation>Il percorso remoto « %1 » deve iniziare con « / ».</translation>
    </message>
    <message>
        <source>Le chemin distant « %1 » contient l’élément « %2 », qui n’est pas accepté.</source>
        <translation>Il percorso remoto « %1 » contiene l’elemento « %2 », che non è accettato.</translation>
    </message>
    <message>
        <source>Le chemin distant dépasse %1 caractères.</source>
        <translation>Il percorso remoto supera i %1 caratteri.</translation>
    </message>
    <message>
        <source>Caractères refusés dans le chemin distant « %1 » : %2.</source>
        <translation>Caratteri non ammessi nel percorso remoto « %1 »: %2.</translation>
    </message>
    <message>
        <source>Le serveur FTP a envoyé pour le dossier « %1 » une liste illisible : une ligne ne décrit aucun élément. Rien n’y a été modifié.</source>
        <translation>Il server FTP ha inviato per la cartella « %1 » un elenco illeggibile: una riga non descrive alcun elemento. Non vi è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Le certificat TLS du serveur FTP est signé par une autorité que cet ordinateur ne reconnaît pas (certificat autosigné ou autorité privée). La connexion a été bloquée. Si vous faites confiance à cette autorité, ajoutez son certificat aux autorités du système, puis réessayez.</source>
        <translation>Il certificato TLS del server FTP è firmato da un’autorità che questo computer non riconosce (certificato autofirmato o autorità privata). La connessione è stata bloccata. Se ti fidi di questa autorità, aggiungi il suo certificato alle autorità del sistema, poi riprova.</translation>
    </message>
    <message>
        <source>Le certificat TLS du serveur FTP est expiré ou pas encore valide. La connexion a été bloquée. Vérifiez la date et l’heure de cet ordinateur, ou demandez à l’hébergeur de renouveler le certificat.</source>
        <translation>Il certificato TLS del server FTP è scaduto o non è ancora valido. La connessione è stata bloccata. Verifica la data e l’ora di questo computer, oppure chiedi al provider di hosting di rinnovare il certificato.</translation>
    </message>
    <message>
        <source>La liste du dossier « %1 » envoyée par le serveur dépasse la limite de %2 Mio : le dossier contient trop d’éléments pour être comparé. Rien n’y a été modifié.</source>
        <translation>L’elenco della cartella « %1 » inviato dal server supera il limite di %2 MiB: la cartella contiene troppi elementi per essere confrontata. Non vi è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Le serveur a mis trop de temps à envoyer la liste du dossier distant « %@ » : elle a été abandonnée. Vérifiez la connexion et l’état du serveur, puis réessayez.</source>
        <translation>Il server ha impiegato troppo tempo a inviare l’elenco della cartella remota « %@ », che è stato abbandonato. Verifica la connessione e lo stato del server, poi riprova.</translation>
    </message>
    <message>
        <source>L’historique des déploiements était trop volumineux pour être lu en entier : il a été mis de côté sous « %@ ». Les opérations lues au début du fichier restent affichées.</source>
        <translation>La cronologia delle distribuzioni era troppo grande per essere letta per intero: è stata messa da parte come « %@ ». Le operazioni lette all’inizio del file restano visibili.</translation>
    </message>
    <message>
        <source>ce n’est pas un fichier ordinaire</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>Les réglages de Vistrel étaient endommagés : le fichier a été mis de côté sous « %@ ». Vistrel a repris ses réglages par défaut ; ceux que vous choisirez seront enregistrés dans un nouveau fichier.</source>
        <translation>Le impostazioni di Vistrel erano danneggiate: il file è stato messo da parte come « %@ ». Vistrel è tornato alle impostazioni predefinite; quelle che sceglierai saranno salvate in un nuovo file.</translation>
    </message>
    <message>
        <source>Les réglages de Vistrel dans « %@ » sont endommagés et n’ont pas pu être mis de côté : %@. Vistrel a repris ses réglages par défaut ; vos choix ne seront enregistrés qu’une fois ce fichier déplacé.</source>
        <translation>Le impostazioni di Vistrel in « %@ » sono danneggiate e non è stato possibile metterle da parte: %@. Vistrel è tornato alle impostazioni predefinite; le tue scelte saranno salvate solo dopo che questo file sarà stato spostato.</translation>
    </message>
    <message>
        <source>Les réglages de Vistrel ne peuvent pas être lus dans « %@ » : %@. Ce fichier est laissé tel quel : Vistrel a repris ses réglages par défaut, et ce que vous changerez sera perdu à la fermeture.</source>
        <translation>Le impostazioni di Vistrel non possono essere lette in « %@ »: %@. Questo file viene lasciato com’è: Vistrel è tornato alle impostazioni predefinite, e ciò che cambierai andrà perso alla chiusura.</translation>
    </message>
    <message>
        <source>Les réglages de Vistrel ne peuvent plus être enregistrés dans « %@ » : %@. Ce fichier est laissé tel quel : ce que vous changerez à partir de maintenant sera perdu à la fermeture.</source>
        <translation>Le impostazioni di Vistrel non possono più essere salvate in « %@ »: %@. Questo file viene lasciato com’è: ciò che cambierai da ora in poi andrà perso alla chiusura di Vistrel.</translation>
    </message>
    <message>
        <source>Aucune application de messagerie n’a pu être ouverte.</source>
        <translation>Non è stato possibile aprire nessuna applicazione di posta.</translation>
    </message>
    <message>
        <source>Copier l’image</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Envoyer par e-mail…</source>
        <translation>Invia per e-mail…</translation>
    </message>
    <message>
        <source>Le chemin indiqué ne correspond à aucun dossier. Vérifiez-le, puis validez à nouveau.</source>
        <translation>Il percorso indicato non corrisponde ad alcuna cartella. Verificalo, quindi confermalo di nuovo.</translation>
    </message>
    <message>
        <source>Le dossier indiqué ne peut pas être lu. Vérifiez ses droits d’accès, puis réessayez.</source>
        <translation>Impossibile leggere la cartella indicata. Verifica i permessi di accesso, quindi riprova.</translation>
    </message>
    <message>
        <source>Ce dossier s’affichera à la fin de l’opération en cours.</source>
        <translation>Questa cartella verrà mostrata al termine dell’operazione in corso.</translation>
    </message>
    <message>
        <source>Le dossier distant « %@ » est introuvable sur le serveur. Vérifiez le dossier distant du profil dans Profils › Dossiers.</source>
        <translation>La cartella remota « %@ » non è stata trovata sul server. Verifica la cartella remota del profilo in Profili › Cartelle.</translation>
    </message>
    <message>
        <source>Afficher la raison de l’échec</source>
        <translation>Mostra il motivo dell’errore</translation>
    </message>
</context>
</TS>
