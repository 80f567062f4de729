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
    <message>
        <source>Dans Réglages &gt; Données, cliquez sur Autoriser Documents/Vistrel… pour accéder à Documents/Vistrel. Vos données existantes sont conservées.</source>
        <translation>In Settings &gt; Data, click Allow Documents/Vistrel… to access Documents/Vistrel. Your existing data is kept.</translation>
    </message>
    <message>
        <source>Le dossier Vistrel n’est pas accessible. Choisissez un dossier disponible et vérifiez que vous pouvez y enregistrer des fichiers.</source>
        <translation>The Vistrel folder is not accessible. Choose an available folder and check that you can save files in it.</translation>
    </message>
    <message>
        <source>Ce dossier contient déjà des profils différents. Choisissez un autre emplacement pour conserver les deux bibliothèques sans les remplacer.</source>
        <translation>This folder already contains different profiles. Choose another location to keep both libraries without replacing them.</translation>
    </message>
    <message>
        <source>Configurez le chiffrement dans Réglages &gt; Données avant de créer un fichier .vistrel.</source>
        <translation>Set up encryption in Settings &gt; Data before creating a .vistrel file.</translation>
    </message>
    <message>
        <source>Le dossier Vistrel de l’application est introuvable et la synchronisation WebDAV n’est pas activée. Choisissez où le recréer (Documents ou un autre dossier) : vos options s’afficheront ensuite.</source>
        <translation>The application’s Vistrel folder cannot be found and WebDAV sync is not turned on. Choose where to recreate it (Documents or another folder): your options will then be shown.</translation>
    </message>
    <message>
        <source>Aucun profil dans le dossier Vistrel choisi.</source>
        <translation>No profiles in the chosen Vistrel folder.</translation>
    </message>
    <message>
        <source>L’autorisation du dossier local a expiré. Sélectionnez-le à nouveau.</source>
        <translation>Access to the local folder has expired. Select it again.</translation>
    </message>
    <message>
        <source>Le dossier local source ne répond pas : le disque ou le partage qui le contient est bloqué ou déconnecté. Vérifiez-le, puis réessayez.</source>
        <translation>The local source folder is not responding: the disk or share that holds it is stuck or disconnected. Check it, then try again.</translation>
    </message>
    <message>
        <source>L’opération a été arrêtée.</source>
        <translation>The operation was stopped.</translation>
    </message>
    <message>
        <source>Le dossier local source ou le dossier local cible ne répond plus : le disque ou le partage qui le contient n’est peut-être plus accessible. Vérifiez qu’il est branché, puis réessayez.</source>
        <translation>The local source folder or the local target folder no longer responds: the disk or share that holds it may no longer be reachable. Check that it is connected, then try again.</translation>
    </message>
    <message>
        <source>L’identifiant ou le mot de passe a été refusé par le serveur. Vérifiez les identifiants enregistrés et que l’accès %@ est activé pour ce compte.</source>
        <translation>The server rejected the username or password. Check the saved credentials and ensure that %@ access is enabled for this account.</translation>
    </message>
    <message>
        <source>Le serveur a interrompu la session SFTP avant l’ouverture du dossier distant. Vérifiez que l’hôte accepte le SFTP, que le port est 22 et que la racine distante est correcte. Certains hébergeurs utilisent un nom d’hôte SSH différent de l’hôte FTP.</source>
        <translation>The server closed the SFTP session before the remote folder could be opened. Check that the host accepts SFTP, that port 22 is used, and that the remote root is correct. Some providers use a different SSH host name from the FTP host.</translation>
    </message>
    <message>
        <source>La connexion chiffrée n’a pas pu être validée. Vérifiez le nom d’hôte et la validité du certificat TLS du serveur.</source>
        <translation>The encrypted connection could not be validated. Check the host name and the validity of the server TLS certificate.</translation>
    </message>
    <message>
        <source>Le dossier local cible n’a pas pu être lu. Vérifiez que le disque ou le partage est branché et que le dossier est accessible, puis réessayez.</source>
        <translation>The local target folder could not be read. Check that the disk or share is connected and that the folder is accessible, then try again.</translation>
    </message>
    <message>
        <source>La connexion n’a pas pu être établie. Vérifiez le protocole, l’hôte, le port, l’identifiant, le mot de passe et la racine distante.</source>
        <translation>The connection could not be established. Check the protocol, host, port, username, password and remote root.</translation>
    </message>
    <message>
        <source>La comparaison des fichiers n’a pas pu être terminée. Vérifiez l’accès au dossier local source et au dossier local cible.</source>
        <translation>The file comparison could not be completed. Check access to the local source folder and the local target folder.</translation>
    </message>
    <message>
        <source>La comparaison des fichiers n’a pas pu être terminée. Vérifiez l’accès au dossier local et la connexion au serveur.</source>
        <translation>The file comparison could not be completed. Check access to the local folder and the server connection.</translation>
    </message>
    <message>
        <source>Le transfert n’a pas pu être terminé. Certains fichiers ont peut-être déjà été transférés. Consultez les résultats, puis actualisez les dossiers ou relancez une analyse avant de réessayer.</source>
        <translation>The transfer could not be completed. Some files may already have been transferred. Check the results, then refresh the folders or run a new analysis before trying again.</translation>
    </message>
    <message>
        <source>L’opération sur le fichier ou le dossier n’a pas pu être terminée. Vérifiez les droits d’accès et l’espace disponible, puis actualisez le dossier avant de réessayer.</source>
        <translation>The file or folder operation could not be completed. Check access permissions and available space, then refresh the folder before trying again.</translation>
    </message>
    <message>
        <source>L’accès au fichier ou au dossier a été refusé. Vérifiez les droits de lecture et d’écriture. Pour un dossier local, sélectionnez-le à nouveau afin d’autoriser Vistrel à y accéder.</source>
        <translation>Access to the file or folder was denied. Check read and write permissions. For a local folder, select it again to grant Vistrel access.</translation>
    </message>
    <message>
        <source>L’espace disponible est insuffisant pour terminer l’opération. Libérez de l’espace sur le disque ou le serveur de destination, puis réessayez.</source>
        <translation>There is not enough space to finish the operation. Free up space on the destination disk or server, then try again.</translation>
    </message>
    <message>
        <source>Le fichier ou le dossier est introuvable. Il a peut-être été déplacé ou supprimé. Actualisez le dossier, puis sélectionnez à nouveau l’élément.</source>
        <translation>The file or folder could not be found. It may have been moved or deleted. Refresh the folder, then select the item again.</translation>
    </message>
    <message>
        <source>« %@ » est encore protégé : il n’a pas été modifié.</source>
        <translation>“%@” is still protected: it was not changed.</translation>
    </message>
    <message>
        <source>L’ancienne version de « %@ » n’a pu être mise à l’abri ni dans la Corbeille ni dans « Versions remplacées » : le fichier n’a été ni remplacé ni supprimé.</source>
        <translation>The old version of “%@” could be kept neither in the Trash nor in “Versions remplacées”: the file was neither replaced nor deleted.</translation>
    </message>
    <message>
        <source>Dossier cible introuvable : le disque ou le partage qui le contient n’est plus accessible. Rebranchez-le, puis relancez « Vérifier le dossier local cible ».</source>
        <translation>Target folder not found: the disk or share that holds it can no longer be reached. Reconnect it, then run “Check the local target folder” again.</translation>
    </message>
    <message>
        <source>Choisissez le dossier local cible dans Profils › Dossiers.</source>
        <translation>Choose the local target folder in Profiles › Folders.</translation>
    </message>
    <message>
        <source>L’autorisation du dossier local cible a expiré. Choisissez-le à nouveau dans Profils › Dossiers.</source>
        <translation>Access to the local target folder has expired. Choose it again in Profiles › Folders.</translation>
    </message>
    <message>
        <source>Dossier local source introuvable : choisissez-le à nouveau dans Profils › Dossiers.</source>
        <translation>Local source folder not found: choose it again in Profiles › Folders.</translation>
    </message>
    <message>
        <source>Le dossier des fichiers de Vistrel est introuvable : choisissez-le dans Réglages › Données.</source>
        <translation>The Vistrel files folder cannot be found: choose it in Settings › Data.</translation>
    </message>
    <message>
        <source>Choisissez un dossier local autorisé avant de continuer.</source>
        <translation>Choose an authorised local folder before continuing.</translation>
    </message>
    <message>
        <source>Saisissez un nom de dossier sans barre oblique ni caractère de contrôle.</source>
        <translation>Enter a folder name without a slash or control character.</translation>
    </message>
    <message>
        <source>Saisissez un nom sans barre oblique ni caractère de contrôle, autre que « . » ou « .. ».</source>
        <translation>Enter a name without a slash or control character, other than “.” or “..”.</translation>
    </message>
    <message>
        <source>Le profil ou le dossier a changé. Actualisez puis sélectionnez à nouveau les éléments.</source>
        <translation>The profile or folder has changed. Refresh, then select the items again.</translation>
    </message>
    <message>
        <source>L’opération n’a pas pu être terminée. Consultez la liste des transferts.</source>
        <translation>The operation could not be completed. Check the transfer list.</translation>
    </message>
    <message>
        <source>Choisissez le dossier local source dans Profils › Dossiers avant de continuer.</source>
        <translation>Choose the local source folder in Profiles › Folders before continuing.</translation>
    </message>
    <message>
        <source>Le chemin « %@ » sort du dossier autorisé ou est invalide.</source>
        <translation>The path “%@” is outside the authorised folder or is invalid.</translation>
    </message>
    <message>
        <source>« %@ » est protégé. Vérifiez les protections du profil avant de réessayer.</source>
        <translation>“%@” is protected. Check the profile’s protections before trying again.</translation>
    </message>
    <message>
        <source>« %@ » est un lien symbolique ou un type de fichier non pris en charge.</source>
        <translation>“%@” is a symbolic link or an unsupported file type.</translation>
    </message>
    <message>
        <source>« %@ » a changé pendant l’opération. Actualisez puis réessayez.</source>
        <translation>“%@” changed during the operation. Refresh, then try again.</translation>
    </message>
    <message>
        <source>Un élément porte déjà le nom « %@ ». Choisissez un autre nom.</source>
        <translation>An item named “%@” already exists. Choose another name.</translation>
    </message>
    <message>
        <source>« %@ » est exclu par le profil : Vistrel ne le télécharge ni ne le modifie sur le serveur. Voir Profils &gt; Exclusions.</source>
        <translation>“%@” is excluded by the profile: Vistrel neither uploads nor changes it on the server. See Profiles &gt; Exclusions.</translation>
    </message>
    <message>
        <source>« %@ » est exclu par le profil : Vistrel ne le copie ni ne le modifie dans le dossier local cible. Voir Profils &gt; Exclusions.</source>
        <translation>“%@” is excluded by the profile: Vistrel neither copies nor changes it in the local target folder. See Profiles &gt; Exclusions.</translation>
    </message>
    <message>
        <source>Une modification distante doit être arbitrée pour « %@ » avant le transfert.</source>
        <translation>A remote change must be resolved for “%@” before transferring.</translation>
    </message>
    <message>
        <source>« %@ » a changé sur le serveur depuis l’analyse. Aucune nouvelle modification n’a été appliquée à ce fichier. Relancez l’analyse.</source>
        <translation>“%@” has changed on the server since the analysis. No new change was applied to this file. Run the analysis again.</translation>
    </message>
    <message>
        <source>L’état de « %@ » ne peut pas être vérifié de façon fiable. L’opération a été bloquée. Relancez l’analyse.</source>
        <translation>The state of “%@” cannot be verified reliably. The operation was blocked. Run the analysis again.</translation>
    </message>
    <message>
        <source>Le serveur ne permet pas le remplacement sécurisé de « %@ ». Le fichier existant n’a pas été supprimé.</source>
        <translation>The server does not allow “%@” to be replaced safely. The existing file was not deleted.</translation>
    </message>
    <message>
        <source>La vérification SHA-256 a échoué pour « %@ ». Le fichier distant existant n’a pas été remplacé.</source>
        <translation>SHA-256 verification failed for “%@”. The existing remote file was not replaced.</translation>
    </message>
    <message>
        <source>« %@ » a changé dans le dossier local cible pendant l’opération. Aucune modification n’a été appliquée à ce fichier. Actualisez puis réessayez.</source>
        <translation>“%@” changed in the local target folder during the operation. No change was applied to this file. Refresh, then try again.</translation>
    </message>
    <message>
        <source>Le réseau ne permet plus de joindre le serveur.</source>
        <translation>The network can no longer reach the server.</translation>
    </message>
    <message>
        <source>La connexion au serveur a été interrompue.</source>
        <translation>The connection to the server was interrupted.</translation>
    </message>
    <message>
        <source>Le serveur a refusé la connexion. Vérifiez l’adresse et le port du profil (22 pour SFTP, 21 pour FTP ou FTPS explicite, 990 pour FTPS implicite).</source>
        <translation>The server refused the connection. Check the profile address and port (22 for SFTP, 21 for FTP or explicit FTPS, 990 for implicit FTPS).</translation>
    </message>
    <message>
        <source>Le serveur n’a pas répondu à temps.</source>
        <translation>The server did not respond in time.</translation>
    </message>
    <message>
        <source>Le nom du serveur est introuvable. Vérifiez l’adresse saisie dans le profil.</source>
        <translation>The server name could not be found. Check the address entered in the profile.</translation>
    </message>
    <message>
        <source>La connexion au serveur est indisponible.</source>
        <translation>The server connection is unavailable.</translation>
    </message>
    <message>
        <source>Vérifiez votre connexion Internet, puis reconnectez Vistrel avec « Tester la connexion » avant de réessayer.</source>
        <translation>Check your internet connection, then reconnect Vistrel with “Test connection” before trying again.</translation>
    </message>
    <message>
        <source> Si une modification était en cours, vérifiez son résultat après la reconnexion.</source>
        <translation> If a change was in progress, check its result after reconnecting.</translation>
    </message>
    <message>
        <source> Certains fichiers ont peut-être déjà été transférés : consultez les résultats.</source>
        <translation> Some files may already have been transferred: check the results.</translation>
    </message>
    <message>
        <source>Une modification dans le dossier local cible doit être arbitrée pour « %@ » avant le transfert.</source>
        <translation>A change in the local target folder must be resolved for “%@” before transferring.</translation>
    </message>
    <message>
        <source>« %@ » a changé dans le dossier local cible depuis l’analyse. Aucune nouvelle modification n’a été appliquée à ce fichier. Relancez l’analyse.</source>
        <translation>“%@” has changed in the local target folder since the analysis. No new change was applied to this file. Run the analysis again.</translation>
    </message>
    <message>
        <source>La vérification SHA-256 a échoué pour « %@ ». Le fichier existant du dossier local cible n’a pas été remplacé.</source>
        <translation>SHA-256 verification failed for “%@”. The existing file in the local target folder was not replaced.</translation>
    </message>
    <message>
        <source>L’identité du serveur doit être confirmée avant la connexion.</source>
        <translation>The server identity must be confirmed before connecting.</translation>
    </message>
    <message>
        <source>La clé d’hôte a changé. Attendue : %@. Reçue : %@. La connexion a été bloquée.</source>
        <translation>The host key changed. Expected: %@. Received: %@. The connection was blocked.</translation>
    </message>
    <message>
        <source>Le serveur a retourné une entrée distante non exploitable : %@.</source>
        <translation>The server returned an unusable remote entry: %@.</translation>
    </message>
    <message>
        <source>Aucun mot de passe n’est disponible dans le trousseau du bureau.</source>
        <translation>No password is available in the desktop keyring.</translation>
    </message>
    <message>
        <source>Le protocole sélectionné ne peut pas être utilisé par le moteur FTP.</source>
        <translation>The selected protocol cannot be used by the FTP engine.</translation>
    </message>
    <message>
        <source>Le serveur FTP ne permet pas de lire une liste de fichiers structurée (commande MLSD). Ce mode est nécessaire pour comparer les fichiers sans risque.</source>
        <translation>The FTP server does not provide a structured file listing (MLSD command). This mode is required for a safe comparison.</translation>
    </message>
    <message>
        <source>Le certificat TLS du serveur FTP n’est pas valide pour cet hôte. La connexion a été bloquée.</source>
        <translation>The FTP server TLS certificate is not valid for this host. The connection was blocked.</translation>
    </message>
    <message>
        <source>Le serveur FTP n’a pas accepté le chiffrement TLS exigé (code 64). Vérifiez le mode FTPS et le port auprès de l’hébergeur. Aucun passage automatique au FTP non chiffré n’est effectué.</source>
        <translation>The FTP server did not accept the required TLS encryption (code 64). Check the FTPS mode and the port with your hosting provider. No automatic fallback to unencrypted FTP is made.</translation>
    </message>
    <message>
        <source>L’identifiant ou le mot de passe FTP a été refusé par le serveur.</source>
        <translation>The FTP server rejected the username or password.</translation>
    </message>
    <message>
        <source>La commande FTP a échoué (code %d). Vérifiez les droits du compte et l’accès au chemin distant.</source>
        <translation>The FTP command failed (code %d). Check the account permissions and access to the remote path.</translation>
    </message>
    <message>
        <source>Impossible d’analyser le dossier « %@ ».</source>
        <translation>The “%@” folder could not be scanned.</translation>
    </message>
    <message>
        <source>Le fichier iCloud « %@ » n’est pas encore disponible localement. Réessayez après son téléchargement.</source>
        <translation>The iCloud file “%@” is not yet available locally. Try again after it has downloaded.</translation>
    </message>
    <message>
        <source>Le signet du dossier est illisible. Sélectionnez le dossier à nouveau.</source>
        <translation>The folder bookmark cannot be read. Select the folder again.</translation>
    </message>
    <message>
        <source>L’accès au trousseau du bureau a échoué (code </source>
        <translation>Access to the desktop keyring failed (code </translation>
    </message>
    <message>
        <source>Le mot de passe ne peut pas être encodé ou lu.</source>
        <translation>The password cannot be encoded or read.</translation>
    </message>
    <message>
        <source>Le mot de passe enregistré nécessite une autorisation du trousseau du bureau. Cliquez sur Tester la connexion pour autoriser son utilisation. Aucun accès automatique n’a été effectué.</source>
        <translation>The saved password needs authorisation from the desktop keyring. Click Test connection to allow its use. No automatic access was made.</translation>
    </message>
    <message>
        <source>Le trousseau du bureau a refusé l’accès au mot de passe enregistré. Autorisez Vistrel depuis Tester la connexion ou saisissez à nouveau le mot de passe.</source>
        <translation>The desktop keyring refused access to the saved password. Allow Vistrel from Test connection or enter the password again.</translation>
    </message>
    <message>
        <source>L’autorisation du stockage sécurisé a été annulée. Aucun mot de passe n’a été lu.</source>
        <translation>Authorisation for the secure storage was cancelled. No password was read.</translation>
    </message>
    <message>
        <source>Vistrel ne peut pas accéder à la clé de chiffrement des profils dans le trousseau du bureau. Cliquez sur « Autoriser l’accès aux profils… » pour autoriser le trousseau du bureau à utiliser cette clé. Vos fichiers sont conservés.</source>
        <translation>Vistrel cannot access the profile encryption key in the desktop keyring. Click “Allow access to profiles…” to let the desktop keyring use this key. Your files are kept.</translation>
    </message>
    <message>
        <source>La clé de cette bibliothèque de profils est absente du trousseau du bureau de cet ordinateur. Ouvrez cette bibliothèque sur son ordinateur d’origine pour exporter vos profils. Aucune nouvelle clé ne remplace l’ancienne. Vos données sont conservées.</source>
        <translation>The key of this profile library is missing from this computer’s desktop keyring. Open this library on its original computer to export your profiles. No new key replaces the old one. Your data is kept.</translation>
    </message>
    <message>
        <source>Le fichier de profils ne peut pas être déchiffré. Il est peut-être endommagé ou associé à un autre ordinateur. Le fichier d’origine est conservé.</source>
        <translation>The profiles file cannot be decrypted. It may be damaged or tied to another computer. The original file is kept.</translation>
    </message>
    <message>
        <source>Ce fichier de profils utilise un format de chiffrement plus récent. Mettez Vistrel à jour pour l’ouvrir. Le fichier est conservé.</source>
        <translation>This profiles file uses a newer encryption format. Update Vistrel to open it. The file is kept.</translation>
    </message>
    <message>
        <source>Le fichier de profils dépasse la taille maximale de 10 Mo. Il n’a pas été modifié.</source>
        <translation>The profiles file exceeds the maximum size of 10 MB. It was not changed.</translation>
    </message>
    <message>
        <source>Le fichier ou le dossier des profils est un lien ou n’est pas un fichier normal. Choisissez un dossier de profils local pour éviter de modifier un autre emplacement.</source>
        <translation>The profiles file or folder is a link or not a regular file. Choose a local profiles folder to avoid changing another location.</translation>
    </message>
    <message>
        <source>Le fichier de profils a changé pendant l’enregistrement. Vistrel n’a pas pu confirmer que la copie enregistrée est intacte. Fermez les autres copies de Vistrel puis réessayez.</source>
        <translation>The profiles file changed while it was being saved. Vistrel could not confirm that the saved copy is intact. Close the other copies of Vistrel, then try again.</translation>
    </message>
    <message>
        <source>Configurez la connexion, puis lancez une analyse.</source>
        <translation>Configure the connection, then run an analysis.</translation>
    </message>
    <message>
        <source>Protection modifiée. Relancez l’analyse avant tout transfert.</source>
        <translation>Protection changed. Run the analysis again before any transfer.</translation>
    </message>
    <message>
        <source>Testez la connexion au profil sélectionné avant de parcourir les fichiers distants.</source>
        <translation>Test the connection of the selected profile before browsing the remote files.</translation>
    </message>
    <message>
        <source>Vérifiez d’abord le dossier local cible du profil sélectionné pour parcourir ses fichiers.</source>
        <translation>First check the local target folder of the selected profile to browse its files.</translation>
    </message>
    <message>
        <source>Lecture du dossier local cible…</source>
        <translation>Reading the local target folder…</translation>
    </message>
    <message>
        <source>Le dossier local source « %@ » contient deux fois « %@ », avec des accents codés différemment. Supprimez la version inutile, puis relancez l’analyse.</source>
        <translation>The “%@” local source folder contains “%@” twice, with accents encoded differently. Delete the unneeded version, then run the analysis again.</translation>
    </message>
    <message>
        <source>Le nom de « %@ » dans le dossier local source n’est pas un texte UTF-8 valide. Renommez l’élément, puis relancez l’analyse.</source>
        <translation>The name of “%@” in the local source folder is not valid UTF-8 text. Rename the item, then run the analysis again.</translation>
    </message>
    <message>
        <source>Suppression ignorée car une copie précédente a échoué.</source>
        <translation>Deletion skipped because an earlier copy failed.</translation>
    </message>
    <message>
        <source>Le dossier « %@ » du serveur contient deux fois « %@ », avec des accents codés différemment. Supprimez la version inutile avec le gestionnaire de fichiers de votre hébergeur, puis relancez l’analyse.</source>
        <translation>The “%@” folder on the server contains “%@” twice, with accents encoded differently. Delete the unneeded version with your host’s file manager, then run the analysis again.</translation>
    </message>
    <message>
        <source>Dans le dossier local cible, le dossier « %@ » contient deux fois « %@ », avec des accents codés différemment. Supprimez la version inutile (depuis l’interface de votre NAS, par exemple), puis relancez l’analyse.</source>
        <translation>In the local target folder, the “%@” folder contains “%@” twice, with accents encoded differently. Delete the unneeded version (from your NAS interface, for example), then run the analysis again.</translation>
    </message>
    <message>
        <source>il s’agit d’un lien.</source>
        <translation>it is a link.</translation>
    </message>
    <message>
        <source>c’est le dossier local source.</source>
        <translation>it is the local source folder.</translation>
    </message>
    <message>
        <source>il se trouve dans le dossier local source.</source>
        <translation>it is inside the local source folder.</translation>
    </message>
    <message>
        <source>il contient le dossier local source.</source>
        <translation>it contains the local source folder.</translation>
    </message>
    <message>
        <source>il se trouve dans le dossier des fichiers de Vistrel.</source>
        <translation>it is inside the Vistrel files folder.</translation>
    </message>
    <message>
        <source>il contient le dossier des fichiers de Vistrel.</source>
        <translation>it contains the Vistrel files folder.</translation>
    </message>
    <message>
        <source>il se trouve dans la Corbeille.</source>
        <translation>it is in the Trash.</translation>
    </message>
    <message>
        <source>il se trouve dans iCloud Drive ou un service de stockage en ligne.</source>
        <translation>it is in iCloud Drive or an online storage service.</translation>
    </message>
    <message>
        <source>sa place par rapport au dossier local source et aux fichiers de Vistrel ne peut pas être vérifiée.</source>
        <translation>its place relative to the local source folder and to Vistrel’s files cannot be checked.</translation>
    </message>
    <message>
        <source>c’est un dossier du système.</source>
        <translation>it is a system folder.</translation>
    </message>
    <message>
        <source>Les notifications ne sont pas disponibles. Vérifiez les réglages du bureau ou réessayez plus tard.</source>
        <translation>Notifications are not available. Check the desktop settings or try again later.</translation>
    </message>
    <message>
        <source>Les notifications sont désactivées dans le bureau. Autorisez Vistrel dans les Paramètres du bureau &gt; Notifications.</source>
        <translation>Notifications are turned off in the desktop. Allow Vistrel in the desktop Settings &gt; Notifications.</translation>
    </message>
    <message>
        <source>Lecture de l’arborescence du serveur…</source>
        <translation>Reading the server folder tree…</translation>
    </message>
    <message>
        <source>Des modifications dans le dossier local cible nécessitent votre choix avant le transfert combiné.</source>
        <translation>Changes in the local target folder need your decision before the combined transfer.</translation>
    </message>
    <message>
        <source>Des modifications distantes nécessitent votre choix avant le transfert combiné.</source>
        <translation>Remote changes need your decision before the combined transfer.</translation>
    </message>
    <message>
        <source>Analyse arrêtée.</source>
        <translation>Analysis stopped.</translation>
    </message>
    <message>
        <source>Les modifications n’ont pas toutes pu être enregistrées. Vérifiez l’accès au stockage et au trousseau du bureau, puis réessayez.</source>
        <translation>The settings could not be saved. Check that the application has access to storage, then try again.</translation>
    </message>
    <message>
        <source>Créez un profil pour commencer.</source>
        <translation>Create a profile to get started.</translation>
    </message>
    <message>
        <source>Choisissez le dossier local source et le dossier local cible dans Profils › Dossiers.</source>
        <translation>Choose the local source folder and the local target folder in Profiles › Folders.</translation>
    </message>
    <message>
        <source>Choisissez le dossier local dans Profils &gt; Dossiers et configurez la connexion au serveur.</source>
        <translation>Choose the local folder in Profiles &gt; Folders and configure the server connection.</translation>
    </message>
    <message>
        <source>Les profils enregistrés ne peuvent pas être lus. Aucune donnée n’a été remplacée. Vérifiez l’accès au stockage et relancez l’application.</source>
        <translation>The saved profiles could not be read. No data was replaced. Check storage access and restart the application.</translation>
    </message>
    <message>
        <source>Les réglages par défaut ont été restaurés et les profils supprimés. Les fichiers de sauvegarde existants sont conservés.</source>
        <translation>Default settings were restored and profiles were deleted. Existing backup files were kept.</translation>
    </message>
    <message>
        <source>La réinitialisation n’a pas pu être terminée. Certains éléments ont peut-être déjà été effacés. Vérifiez l’accès au stockage et au trousseau du bureau, puis réessayez. Les sauvegardes et les fichiers locaux ou distants n’ont pas été supprimés.</source>
        <translation>The reset could not be completed. Some items may already have been erased. Check access to storage and to the desktop keyring, then try again. Backups and local or remote files were not deleted.</translation>
    </message>
    <message>
        <source>Renseignez le protocole, l’hôte, le port et l’utilisateur.</source>
        <translation>Enter the protocol, host, port and username.</translation>
    </message>
    <message>
        <source>Vérification du dossier local cible…</source>
        <translation>Checking the local target folder…</translation>
    </message>
    <message>
        <source>Vérification de la connexion %@…</source>
        <translation>Checking the %@ connection…</translation>
    </message>
    <message>
        <source>Vérifiez l’empreinte avant de faire confiance à ce serveur.</source>
        <translation>Verify the fingerprint before trusting this server.</translation>
    </message>
    <message>
        <source>Vérifier le dossier local cible</source>
        <translation>Check local target folder</translation>
    </message>
    <message>
        <source>Tester la connexion</source>
        <translation>Test connection</translation>
    </message>
    <message>
        <source>Identité du serveur refusée. Aucune connexion n’a été établie.</source>
        <translation>Server identity rejected. No connection was established.</translation>
    </message>
    <message>
        <source>Empreinte oubliée. Elle devra être vérifiée à la prochaine connexion.</source>
        <translation>Fingerprint forgotten. It will need to be verified on the next connection.</translation>
    </message>
    <message>
        <source>Protocole modifié. Testez la connexion avant de lancer la comparaison.</source>
        <translation>Protocol changed. Test the connection before starting the comparison.</translation>
    </message>
    <message>
        <source>Protocole modifié. Vérifiez le dossier local cible avant de lancer la comparaison.</source>
        <translation>Protocol changed. Check the local target folder before starting the comparison.</translation>
    </message>
    <message>
        <source>Protocole modifié. Choisissez le dossier local cible dans Profils › Dossiers avant de lancer la comparaison.</source>
        <translation>Protocol changed. Choose the local target folder in Profiles › Folders before starting the comparison.</translation>
    </message>
    <message>
        <source>Le mot de passe enregistré n’a pas pu être supprimé. Fermez les autres demandes du trousseau du bureau, puis réessayez.</source>
        <translation>The saved password could not be removed. Close any other desktop keyring prompts, then try again.</translation>
    </message>
    <message>
        <source>Mot de passe supprimé du trousseau du bureau.</source>
        <translation>Password removed from the desktop keyring.</translation>
    </message>
    <message>
        <source>Analyse du dossier local source…</source>
        <translation>Scanning the local source folder…</translation>
    </message>
    <message>
        <source>Analyse du dossier local…</source>
        <translation>Scanning the local folder…</translation>
    </message>
    <message>
        <source>Arrêt de l’analyse…</source>
        <translation>Stopping the analysis…</translation>
    </message>
    <message>
        <source>Arrêt et nettoyage du fichier temporaire…</source>
        <translation>Stopping and removing the temporary file…</translation>
    </message>
    <message>
        <source>Cette exclusion existe déjà.</source>
        <translation>This exclusion already exists.</translation>
    </message>
    <message>
        <source>Exclusions modifiées. Relancez l’analyse avant tout transfert.</source>
        <translation>Exclusions changed. Run the analysis again before any transfer.</translation>
    </message>
    <message>
        <source>1 nom renommé sur le serveur. Relancez l’analyse avant tout transfert.</source>
        <translation>1 name renamed on the server. Run the analysis again before any transfer.</translation>
    </message>
    <message>
        <source>%d noms renommés sur le serveur. Relancez l’analyse avant tout transfert.</source>
        <translation>%d names renamed on the server. Run the analysis again before any transfer.</translation>
    </message>
    <message>
        <source>1 fichier temporaire supprimé du dossier local cible.</source>
        <translation>1 temporary file removed from the local target folder.</translation>
    </message>
    <message>
        <source>%d fichiers temporaires supprimés du dossier local cible.</source>
        <translation>%d temporary files removed from the local target folder.</translation>
    </message>
    <message>
        <source>1 fichier temporaire supprimé sur le serveur.</source>
        <translation>1 temporary file removed from the server.</translation>
    </message>
    <message>
        <source>%d fichiers temporaires supprimés sur le serveur.</source>
        <translation>%d temporary files removed from the server.</translation>
    </message>
    <message>
        <source>Renommage des noms accentués sur le serveur…</source>
        <translation>Renaming accented names on the server…</translation>
    </message>
    <message>
        <source>Suppression des fichiers temporaires dans le dossier local cible…</source>
        <translation>Removing temporary files from the local target folder…</translation>
    </message>
    <message>
        <source>Suppression des fichiers temporaires sur le serveur…</source>
        <translation>Removing temporary files from the server…</translation>
    </message>
    <message>
        <source>Élément protégé : cette protection ne peut pas être modifiée.</source>
        <translation>Protected item: this protection cannot be changed.</translation>
    </message>
    <message>
        <source>Dossier protégé : cliquer pour autoriser les modifications de ce dossier et de tout son contenu pour cette session uniquement.</source>
        <translation>Protected folder: click to allow changes to this folder and all its contents for this session only.</translation>
    </message>
    <message>
        <source>Dossier non protégé : cliquer pour protéger ce dossier et tout son contenu pour cette session uniquement.</source>
        <translation>Unprotected folder: click to protect this folder and all its contents for this session only.</translation>
    </message>
    <message>
        <source>Protégé : cliquer pour autoriser les modifications de cet élément pour cette session uniquement.</source>
        <translation>Protected: click to allow changes to this item for this session only.</translation>
    </message>
    <message>
        <source>Non protégé : cliquer pour protéger cet élément pour cette session uniquement.</source>
        <translation>Unprotected: click to protect this item for this session only.</translation>
    </message>
    <message>
        <source>Cadenas du dossier local cible</source>
        <translation>Local target folder locks</translation>
    </message>
    <message>
        <source>Cadenas du volet distant</source>
        <translation>Remote pane locks</translation>
    </message>
    <message>
        <source>Ces choix concernent uniquement les chemins indiqués. Un dossier inclut son contenu. Ils disparaissent à la fermeture ou au changement de profil.</source>
        <translation>These choices apply only to the listed paths. A folder includes its contents. They are cleared when you quit or change profiles.</translation>
    </message>
    <message>
        <source>Protégé pour cette session</source>
        <translation>Protected for this session</translation>
    </message>
    <message>
        <source>Modifications autorisées pour cette session</source>
        <translation>Changes allowed for this session</translation>
    </message>
    <message>
        <source>Rétablir la protection du profil</source>
        <translation>Restore profile protection</translation>
    </message>
    <message>
        <source>Préparation de la copie vers le dossier local cible…</source>
        <translation>Preparing the copy to the local target folder…</translation>
    </message>
    <message>
        <source>Préparation du transfert FTP non chiffré…</source>
        <translation>Preparing the unencrypted FTP transfer…</translation>
    </message>
    <message>
        <source>Préparation du transfert sécurisé…</source>
        <translation>Preparing the secure transfer…</translation>
    </message>
    <message>
        <source>Tous les fichiers ont été transférés et vérifiés.</source>
        <translation>All files were transferred and verified.</translation>
    </message>
    <message>
        <source>Transfert arrêté proprement. Relancez une analyse avant de reprendre.</source>
        <translation>Transfer stopped cleanly. Run a new analysis before resuming.</translation>
    </message>
    <message>
        <source>Analyse %@ · Transfert %@</source>
        <translation>Analysis %@ · Transfer %@</translation>
    </message>
    <message>
        <source>Impossible de lire la liste des fichiers déjà transférés vers cette destination (« %@ »). Elle a été laissée telle quelle. Vérifiez le disque et les autorisations du fichier, puis relancez l’analyse.</source>
        <translation>The list of files already transferred to this destination (“%@”) could not be read. It was left as it was. Check the disk and the file’s permissions, then run the analysis again.</translation>
    </message>
    <message>
        <source>La liste des fichiers déjà transférés vers cette destination était endommagée. Elle a été mise de côté sous « %@ ». La prochaine analyse repartira d’une liste vide : elle ne proposera aucune suppression et ne signalera pas les fichiers modifiés sur la destination depuis le dernier transfert.</source>
        <translation>The list of files already transferred to this destination was damaged. It was set aside as “%@”. The next analysis will start from an empty list: it will propose no deletions and will not report files changed on the destination since the last transfer.</translation>
    </message>
    <message>
        <source>La liste des fichiers déjà transférés vers cette destination (« %@ ») est endommagée et n’a pas pu être mise de côté. Déplacez ce fichier, puis relancez l’analyse.</source>
        <translation>The list of files already transferred to this destination (“%@”) is damaged and could not be set aside. Move this file, then run the analysis again.</translation>
    </message>
    <message>
        <source>Protection active : </source>
        <translation>Active protection: </translation>
    </message>
    <message>
        <source>Les liens symboliques ne sont jamais copiés automatiquement.</source>
        <translation>Symbolic links are never copied automatically.</translation>
    </message>
    <message>
        <source>Les liens symboliques ne sont jamais publiés automatiquement.</source>
        <translation>Symbolic links are never published automatically.</translation>
    </message>
    <message>
        <source>Sous un lien symbolique ou un disque monté dans le dossier local cible : jamais copié.</source>
        <translation>Under a symbolic link or a mounted disk in the local target folder: never copied.</translation>
    </message>
    <message>
        <source>Ce dossier a été ignoré pendant l’analyse. Lancez une nouvelle analyse après avoir modifié les protections.</source>
        <translation>This folder was skipped during the analysis. Run a new analysis after changing the protections.</translation>
    </message>
    <message>
        <source>Fichier présent uniquement dans le dossier local cible et jamais géré par Vistrel.</source>
        <translation>File present only in the local target folder and never managed by Vistrel.</translation>
    </message>
    <message>
        <source>Fichier présent uniquement sur le serveur et jamais géré par Vistrel.</source>
        <translation>File present only on the server and never managed by Vistrel.</translation>
    </message>
    <message>
        <source>Analyse terminée • %1 ajout(s), %2 modification(s), %3 suppression(s), %4 protégé(s)</source>
        <translation>Analysis complete • %1 addition(s), %2 modification(s), %3 deletion(s), %4 protected</translation>
    </message>
    <message>
        <source>Transfert terminé avec %1 échec(s). Seuls ces échecs restent sélectionnés.</source>
        <translation>Transfer completed with %1 failure(s). Only those failures remain selected.</translation>
    </message>
    <message>
        <source>Tentative %1/%2 • %3</source>
        <translation>Attempt %1/%2 • %3</translation>
    </message>
    <message>
        <source>Nouvelle tentative %1/%2 • %3</source>
        <translation>Retry %1/%2 • %3</translation>
    </message>
    <message>
        <source>Ce dossier local cible ne peut pas être utilisé : %1</source>
        <translation>This local target folder cannot be used: %1</translation>
    </message>
    <message>
        <source>Un profil peut contenir au maximum 500 exclusions.</source>
        <translation>A profile can hold at most 500 exclusions.</translation>
    </message>
    <message>
        <source>Deux exclusions possèdent le même identifiant. L’importation a été annulée.</source>
        <translation>Two exclusions have the same identifier. The import was cancelled.</translation>
    </message>
    <message>
        <source>Une exclusion contient un chemin ou un nom invalide.</source>
        <translation>An exclusion has an invalid path or name.</translation>
    </message>
    <message>
        <source>Vérification %1/%2 • %3</source>
        <translation>Checking %1/%2 • %3</translation>
    </message>
    <message>
        <source>L’adresse du site de l’éditeur « %@ » n’est pas valable : indiquez une origine https (schéma, hôte et port éventuel), sans chemin, requête, fragment ni identifiants.</source>
        <translation>The maker’s site address “%@” is not valid: give an https origin (scheme, host and optional port), without path, query, fragment or credentials.</translation>
    </message>
    <message>
        <source>Le fichier de certificats d’autorité du site de l’éditeur « %@ » ne peut pas être lu.</source>
        <translation>The certificate authority file “%@” of the maker’s site cannot be read.</translation>
    </message>
    <message>
        <source>Ce type de destination n’est pas disponible dans cette version.</source>
        <translation>This kind of destination is not available in this version.</translation>
    </message>
    <message>
        <source>Le nom du serveur FTP est introuvable. Vérifiez l’adresse saisie et votre connexion Internet.</source>
        <translation>The FTP server name could not be found. Check the address you entered and your Internet connection.</translation>
    </message>
    <message>
        <source>Le serveur FTP refuse la connexion. Vérifiez l’hôte, le protocole et le port : 21 pour FTP ou FTPS explicite, 990 pour FTPS implicite.</source>
        <translation>The FTP server refused the connection. Check the host, the protocol and the port: 21 for FTP or explicit FTPS, 990 for implicit FTPS.</translation>
    </message>
    <message>
        <source>Le serveur FTP n’a pas répondu à temps. Vérifiez la connexion Internet, l’hôte et le port.</source>
        <translation>The FTP server did not respond in time. Check the Internet connection, the host and the port.</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <translation>Vistrel</translation>
    </message>
    <message>
        <source>%1–%2 sur %3</source>
        <translation>%1–%2 of %3</translation>
    </message>
    <message>
        <source>Précédent</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Suivant</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Lien symbolique</source>
        <translation>Symbolic link</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Code source</source>
        <translation>Source code</translation>
    </message>
    <message>
        <source>Page web</source>
        <translation>Web page</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Vidéo</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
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
        <translation>Modified</translation>
    </message>
    <message>
        <source>La requête SFTP a échoué (statut %d).</source>
        <translation>The SFTP request failed (status %d).</translation>
    </message>
    <message>
        <source>Le serveur SFTP a envoyé une réponse non conforme.</source>
        <translation>The SFTP server sent a reply that does not follow the protocol.</translation>
    </message>
    <message>
        <source>L’identifiant ou le mot de passe SFTP a été refusé par le serveur.</source>
        <translation>The server refused the SFTP user name or password.</translation>
    </message>
    <message>
        <source>La connexion SSH au serveur a échoué.</source>
        <translation>The SSH connection to the server failed.</translation>
    </message>
    <message>
        <source>Chiffrement des exports</source>
        <translation>Export encryption</translation>
    </message>
    <message>
        <source>Choisir un mot de passe…</source>
        <translation>Choose a password…</translation>
    </message>
    <message>
        <source>Changer le mot de passe…</source>
        <translation>Change password…</translation>
    </message>
    <message>
        <source>Mot de passe des archives</source>
        <translation>Archive password</translation>
    </message>
    <message>
        <source>Confirmer le mot de passe</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>Activer le chiffrement</source>
        <translation>Enable encryption</translation>
    </message>
    <message>
        <source>Enregistrer le mot de passe</source>
        <translation>Save password</translation>
    </message>
    <message>
        <source>Déverrouiller l’archive</source>
        <translation>Unlock archive</translation>
    </message>
    <message>
        <source>Importer une archive chiffrée</source>
        <translation>Import an encrypted archive</translation>
    </message>
    <message>
        <source>Conservez ce mot de passe dans votre gestionnaire de mots de passe. Il sera nécessaire sur un autre ordinateur et après une réinitialisation. Sans lui, ces archives ne pourront pas être récupérées.</source>
        <translation>Keep this password in your password manager. You will need it on another computer and after a reset. Without it, these archives cannot be recovered.</translation>
    </message>
    <message>
        <source>Au moins 12 caractères. Le trousseau du bureau mémorise ce mot de passe dédié pour les exports et les sauvegardes automatiques.</source>
        <translation>At least 12 characters. The desktop keyring remembers this dedicated password for exports and automatic backups.</translation>
    </message>
    <message>
        <source>Le changement s’applique aux prochaines archives. Les anciennes copies restent protégées par leur ancien mot de passe, ou restent en clair. Les copies devenues illisibles avec le nouveau mot de passe sont conservées.</source>
        <translation>The change applies to future archives. Existing copies keep their previous password, or remain unencrypted. Copies that cannot be read with the new password are preserved.</translation>
    </message>
    <message>
        <source>Chiffrement activé pour les prochains exports et sauvegardes. Les mots de passe de connexion restent exclus.</source>
        <translation>Encryption is enabled for future exports and backups. Connection passwords remain excluded.</translation>
    </message>
    <message>
        <source>Choisissez un mot de passe avant d’exporter ou de conserver des configurations. Tous les nouveaux fichiers exportés seront chiffrés.</source>
        <translation>Choose a password before exporting or keeping configuration versions. All new exported files will be encrypted.</translation>
    </message>
    <message>
        <source>Les archives comprennent les profils, leurs protections et les réglages portables de l’application. Les mots de passe de connexion, dossiers locaux, autorisations et empreintes SSH sont exclus.</source>
        <translation>Archives include profiles, their protections and portable app settings. Connection passwords, local folders, permissions and SSH fingerprints are excluded.</translation>
    </message>
    <message>
        <source>Saisissez le mot de passe de cette archive.</source>
        <translation>Enter this archive’s password.</translation>
    </message>
    <message>
        <source>Choisissez un mot de passe d’au moins 12 caractères (4 096 octets maximum).</source>
        <translation>Choose a password of at least 12 characters (maximum 4,096 bytes).</translation>
    </message>
    <message>
        <source>Les deux mots de passe ne correspondent pas.</source>
        <translation>The passwords do not match.</translation>
    </message>
    <message>
        <source>Le mot de passe des archives est indisponible dans le trousseau du bureau. Configurez-le à nouveau dans Réglages &gt; Données. Aucun fichier en clair n’a été créé.</source>
        <translation>The archive password is unavailable in the desktop keyring. Configure it again in Settings &gt; Data. No unencrypted file was created.</translation>
    </message>
    <message>
        <source>Le mot de passe est incorrect ou l’archive a été endommagée. Aucun profil n’a été importé.</source>
        <translation>The password is incorrect or the archive is damaged. No profiles were imported.</translation>
    </message>
    <message>
        <source>Le format de chiffrement de cette archive n’est pas pris en charge ou ses paramètres sont invalides.</source>
        <translation>This archive’s encryption format is unsupported or its parameters are invalid.</translation>
    </message>
    <message>
        <source>Le chiffrement de l’archive a échoué. Aucun fichier en clair n’a été créé.</source>
        <translation>Export encryption failed. No unencrypted file was created.</translation>
    </message>
    <message>
        <source>Ce fichier n’est pas une archive de configuration Vistrel valide. Aucun profil n’a été importé.</source>
        <translation>This is not a valid Vistrel configuration archive. No profiles were imported.</translation>
    </message>
    <message>
        <source>Cette archive utilise une version non prise en charge. Mettez Vistrel à jour avant de réessayer.</source>
        <translation>This archive uses an unsupported version. Update Vistrel before trying again.</translation>
    </message>
    <message>
        <source>L’archive dépasse la limite de 10 Mo. Aucun profil n’a été importé.</source>
        <translation>The archive exceeds the 10 MB limit. No profiles were imported.</translation>
    </message>
    <message>
        <source>Une archive peut contenir au maximum 100 profils. Aucun profil n’a été importé.</source>
        <translation>An archive can contain at most 100 profiles. No profiles were imported.</translation>
    </message>
    <message>
        <source>Un profil de l’archive contient plus de 500 protections. Aucun profil n’a été importé.</source>
        <translation>An archived profile contains more than 500 protection rules. No profiles were imported.</translation>
    </message>
    <message>
        <source>Un profil contient un nom, une adresse, un port ou un chemin invalide. Aucun profil n’a été importé.</source>
        <translation>A profile contains an invalid name, address, port or path. No profiles were imported.</translation>
    </message>
    <message>
        <source>Une protection de l’archive est invalide. Aucun profil n’a été importé.</source>
        <translation>An archived protection rule is invalid. No profiles were imported.</translation>
    </message>
    <message>
        <source>Les paramètres de l’archive sont invalides. Aucune modification n’a été appliquée.</source>
        <translation>The archived settings are invalid. No changes were applied.</translation>
    </message>
    <message>
        <source>L’archive ne peut pas être lue. Vérifiez qu’elle est accessible et que vous avez le droit de la lire.</source>
        <translation>The archive cannot be read. Check that it is accessible and that you are allowed to read it.</translation>
    </message>
    <message>
        <source>L’archive n’a pas pu être enregistrée. Vérifiez les droits d’écriture et l’espace disponible dans le dossier choisi.</source>
        <translation>The archive could not be saved. Check write permissions and available space in the selected folder.</translation>
    </message>
    <message>
        <source>L’autorisation du dossier de sauvegarde a expiré. Sélectionnez ce dossier à nouveau.</source>
        <translation>The backup folder authorization has expired. Select that folder again.</translation>
    </message>
    <message>
        <source>Le dossier de sauvegarde est indisponible. Vérifiez son accès ou choisissez un autre dossier.</source>
        <translation>The backup folder is unavailable. Check access or choose another folder.</translation>
    </message>
    <message>
        <source>Ce fichier est la bibliothèque locale de profils. Sur l’ordinateur d’origine, utilisez Exporter dans Réglages &gt; Données pour créer un fichier transférable.</source>
        <translation>This file is the local profile library. On the original computer, use Export in Settings &gt; Data to create a transferable file.</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier « %@ » du dossier local source.</source>
        <translation>The file “%@” of the local source folder could not be read.</translation>
    </message>
    <message>
        <source>Lecture du dossier distant…</source>
        <translation>Reading the remote folder…</translation>
    </message>
    <message>
        <source>Suppression ignorée car un envoi précédent a échoué.</source>
        <translation>Deletion skipped because an earlier upload failed.</translation>
    </message>
    <message>
        <source>Analyser et transférer</source>
        <translation>Analyse and Transfer</translation>
    </message>
    <message>
        <source>Modifications à examiner</source>
        <translation>Changes to Review</translation>
    </message>
    <message>
        <source>Lancer le transfert</source>
        <translation>Start Transfer</translation>
    </message>
    <message>
        <source>Aucun fichier à transférer</source>
        <translation>No Files to Transfer</translation>
    </message>
    <message>
        <source>Arrêter et quitter ?</source>
        <translation>Stop and quit?</translation>
    </message>
    <message>
        <source>Une opération est en cours. Elle sera arrêtée proprement avant de fermer Vistrel.</source>
        <translation>An operation is in progress. It will be stopped cleanly before Vistrel closes.</translation>
    </message>
    <message>
        <source>Arrêter et quitter</source>
        <translation>Stop and Quit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Un fichier modifié n’a pas été envoyé au serveur. En quittant, Vistrel supprime sa copie de l’Espace de travail et ces modifications seront perdues.</source>
        <translation>One modified file has not been sent to the server. When quitting, Vistrel deletes its copy from the Workspace and these changes will be lost.</translation>
    </message>
    <message>
        <source>%d fichiers modifiés n’ont pas été envoyés au serveur. En quittant, Vistrel supprime leurs copies de l’Espace de travail et ces modifications seront perdues.</source>
        <translation>%d modified files have not been sent to the server. When quitting, Vistrel deletes their copies from the Workspace and these changes will be lost.</translation>
    </message>
    <message>
        <source>Supprimer les modifications non envoyées ?</source>
        <translation>Discard unsent changes?</translation>
    </message>
    <message>
        <source>Supprimer et quitter</source>
        <translation>Discard and Quit</translation>
    </message>
    <message>
        <source>Enregistrer avant de quitter ?</source>
        <translation>Save before quitting?</translation>
    </message>
    <message>
        <source>Des modifications ne sont pas enregistrées. Vous pouvez les conserver, quitter sans les enregistrer ou revenir à l’application.</source>
        <translation>Some changes have not been saved. You can keep them, quit without saving them or return to the application.</translation>
    </message>
    <message>
        <source>Enregistrer et quitter</source>
        <translation>Save and Quit</translation>
    </message>
    <message>
        <source>Quitter sans enregistrer</source>
        <translation>Quit Without Saving</translation>
    </message>
    <message>
        <source>À propos de Vistrel</source>
        <translation>About Vistrel</translation>
    </message>
    <message>
        <source>Notes de versions</source>
        <translation>Release notes</translation>
    </message>
    <message>
        <source>Bienvenue dans Vistrel</source>
        <translation>Welcome to Vistrel</translation>
    </message>
    <message>
        <source>Aide Vistrel</source>
        <translation>Vistrel Help</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>build</source>
        <translation>build</translation>
    </message>
    <message>
        <source>Destination locale : vos fichiers copiés vers un dossier de ce Mac, un disque externe ou un NAS, chaque fichier remplacé ou supprimé gardé dans la Corbeille ou dans « Versions remplacées ».</source>
        <translation>Local destination: your files copied to a folder on this Mac, an external drive or a NAS, each replaced or deleted file kept in the Trash or in “Replaced versions”.</translation>
    </message>
    <message>
        <source>Synchronisation iCloud des profils et réglages entre vos Mac, modèles de règles réutilisables, exports et sauvegardes chiffrés de la configuration.</source>
        <translation>iCloud sync of profiles and settings between your Macs, reusable rule templates, encrypted exports and backups of the configuration.</translation>
    </message>
    <message>
        <source>Édition de fichiers du serveur dans l’éditeur de votre choix, avec vérification du serveur avant chaque envoi.</source>
        <translation>Editing of server files in the editor of your choice, with a server check before each upload.</translation>
    </message>
    <message>
        <source>Téléchargement direct depuis le site de Vistrel, installateur vérifié par Apple ; Vistrel signale lui-même ses nouvelles versions (Réglages › Général › Mises à jour).</source>
        <translation>Direct download from the Vistrel website, installer verified by Apple; Vistrel announces its new versions itself (Settings › General › Updates).</translation>
    </message>
    <message>
        <source>Transferts et analyses plus rapides en SFTP, FTP et FTPS : plusieurs fichiers à la fois et connexions conservées, avec les mêmes vérifications avant chaque remplacement.</source>
        <translation>Faster transfers and analyses over SFTP, FTP and FTPS: several files at once and connections kept open, with the same checks before each replacement.</translation>
    </message>
    <message>
        <source>Fiabilité : noms accentués envoyés sous la forme standard du Web, fichiers temporaires d’un envoi interrompu repérés sur le serveur, arrêt propre si le serveur ne répond plus, TLS 1.2 minimum en FTPS.</source>
        <translation>Reliability: accented names sent in the Web’s standard form, temporary files of an interrupted upload found on the server, a clean stop when the server no longer answers, TLS 1.2 minimum for FTPS.</translation>
    </message>
    <message>
        <source>Exclusions par profil : fichiers et dossiers jamais envoyés sur le serveur, avec .git, .claude ou CLAUDE.md exclus par défaut.</source>
        <translation>Exclusions per profile: files and folders never sent to the server, with .git, .claude or CLAUDE.md excluded by default.</translation>
    </message>
    <message>
        <source>Détails des changements : fichiers groupés en À modifier, À ajouter et À supprimer, puis éléments protégés et exclus affichables après l’analyse, dix par page.</source>
        <translation>Change details: files grouped into To modify, To add and To delete, then protected and excluded items viewable after the analysis, ten per page.</translation>
    </message>
    <message>
        <source>Déploiement manuel : renommer un fichier ou un dossier par un clic droit, sans jamais remplacer un élément existant ; boutons des deux volets en miroir, Transférer face à l’autre volet ; fichiers en cours en tête des listes de transferts.</source>
        <translation>Manual deployment: rename a file or folder with a right-click, never replacing an existing item; buttons of the two panes mirrored, Transfer facing the other pane; files in progress at the top of the transfer lists.</translation>
    </message>
    <message>
        <source>Profils : connexion dès le choix d’un profil, onglets Connexion, Dossiers, Déploiement, Protections, Exclusions et Cette session avec aide intégrée ; Analyser et transférer réglé pour chaque profil.</source>
        <translation>Profiles: connection as soon as a profile is chosen, Connection, Folders, Deployment, Protections, Exclusions and This session tabs with built-in help; Analyse and transfer set for each profile.</translation>
    </message>
    <message>
        <source>Réglages en quatre onglets : Général, Déploiement, Accès rapide et Données. Apparence Système par défaut et nouvelle langue : néerlandais (Belgique). Les traductions de Vistrel sont réalisées automatiquement par une IA : des erreurs peuvent s’y glisser.</source>
        <translation>Settings in four tabs: General, Deployment, Quick access and Data. System appearance by default and a new language: Dutch (Belgium). Vistrel’s translations are made automatically by an AI: errors may slip in.</translation>
    </message>
    <message>
        <source>Manuel d’utilisation mis à jour pour la 1.2, hors ligne dans les six langues ; avis envoyé depuis l’app (Réglages ou menu Aide) et dix-neuf badges à collectionner et partager.</source>
        <translation>User manual updated for 1.2, offline in all six languages; feedback sent from the app (Settings or Help menu) and nineteen badges to collect and share.</translation>
    </message>
    <message>
        <source>Écran de bienvenue au premier lancement et disponible à tout moment dans Aide, avec présentation des fonctions principales.</source>
        <translation>Welcome screen at first launch and available at any time in Help, presenting the main features.</translation>
    </message>
    <message>
        <source>Connexions SFTP, FTPS explicite, FTPS implicite et FTP non chiffré avec avertissement, sans repli automatique.</source>
        <translation>SFTP, explicit FTPS, implicit FTPS and unencrypted FTP connections with a warning, without automatic fallback.</translation>
    </message>
    <message>
        <source>Profils indépendants avec Connexion, Localisation, Protection, Sécurité et Cette session ; mots de passe dans le Trousseau et vérification de l’identité des serveurs.</source>
        <translation>Independent profiles with Connection, Location, Protection, Security and This session; passwords in the Keychain and verification of server identity.</translation>
    </message>
    <message>
        <source>Auto-déploiement différentiel avec comparaison SHA-256, détails des changements mis en avant, état compact et action Analyser et transférer activée par défaut.</source>
        <translation>Differential auto-deployment with SHA-256 comparison, highlighted change details, compact status and the Analyse and transfer action on by default.</translation>
    </message>
    <message>
        <source>Rapport de la dernière tentative Auto-déploiement avec états par fichier, coches vertes, croix rouges et détails d’erreur ; nettoyage de l’affichage sans effacer l’historique ni le plan de reprise.</source>
        <translation>Report of the last Auto-deployment attempt with per-file states, green check marks, red crosses and error details; clearing of the display without erasing the history or the resume plan.</translation>
    </message>
    <message>
        <source>Déploiement manuel bidirectionnel de fichiers et dossiers, avec dossiers vides, progression par élément, arrêt et liste des échecs effaçable.</source>
        <translation>Two-way manual deployment of files and folders, with empty folders, per-item progress, stopping and a clearable list of failures.</translation>
    </message>
    <message>
        <source>Navigation par double-clic sur les dossiers et ligne parent, tri par type puis nom, dossiers en premier et colonnes triables ou masquables.</source>
        <translation>Navigation by double-clicking folders and the parent row, sorting by type then name, folders first, and sortable or hideable columns.</translation>
    </message>
    <message>
        <source>Transferts par double-clic ou glisser-déposer entre volets et avec le Finder ; les dépôts ciblent le dossier sous la souris ou ouvert, avec confirmation configurable pour chaque sens.</source>
        <translation>Transfers by double-click or drag and drop between panes and with the Finder; drops target the folder under the pointer or the open one, with a configurable confirmation for each direction.</translation>
    </message>
    <message>
        <source>Protections personnalisables, catégorie Données clients et exceptions de session ; fichiers protégés ignorés lors des envois, téléchargements distants autorisés.</source>
        <translation>Customisable protections, a Client data category and session exceptions; protected files skipped on upload, remote downloads allowed.</translation>
    </message>
    <message>
        <source>Colonne de cadenas distante pour modifier une protection durant la session ; suppression avec aperçu des éléments protégés et choix de les conserver ou de les supprimer.</source>
        <translation>Remote padlock column to change a protection during the session; deletion with a preview of protected items and the choice to keep or delete them.</translation>
    </message>
    <message>
        <source>Choix local par défaut pour les conflits distants, configurable par profil ; choix individuels ou globaux et transfert du plan préparé sans perdre les décisions.</source>
        <translation>Local choice by default for remote conflicts, configurable per profile; individual or global choices and transfer of the prepared plan without losing decisions.</translation>
    </message>
    <message>
        <source>Analyse en vert, transfert en bleu et suppression en rouge, avec progression et pourcentage adaptés à chaque opération.</source>
        <translation>Analysis in green, transfer in blue and deletion in red, with progress and percentage suited to each operation.</translation>
    </message>
    <message>
        <source>Historique de cent opérations, détails par fichier, pagination et effacement après confirmation.</source>
        <translation>History of a hundred operations, per-file details, pagination and clearing after confirmation.</translation>
    </message>
    <message>
        <source>Import et export des profils et réglages portables, chiffrement des archives par mot de passe dédié et sauvegardes automatiques dans le dossier choisi ; restauration par défaut après deux confirmations, sans supprimer les archives existantes.</source>
        <translation>Import and export of portable profiles and settings, archive encryption with a dedicated password and automatic backups in the chosen folder; restoring the defaults after two confirmations, without deleting existing archives.</translation>
    </message>
    <message>
        <source>Ouverture des fichiers locaux ou distants avec l’application par défaut ou une application choisie ; copies distantes dans Téléchargements ou un dossier personnalisé, et accès au Finder depuis le volet local.</source>
        <translation>Opening of local or remote files with the default application or a chosen one; remote copies in Downloads or a custom folder, and access to the Finder from the local pane.</translation>
    </message>
    <message>
        <source>Apparence Petit, Standard ou Grand, dossiers bleus ou jaunes et interface en français, anglais, portugais, espagnol ou italien.</source>
        <translation>Small, Standard or Large appearance, blue or yellow folders and an interface in French, English, Portuguese, Spanish or Italian.</translation>
    </message>
    <message>
        <source>Enregistrement automatique, raccourci ⌘⌃U et notifications activés par défaut ; connexion automatique à un seul profil réglable dans Réglages.</source>
        <translation>Automatic saving, the ⌘⌃U shortcut and notifications on by default; automatic connection to a single profile adjustable in Settings.</translation>
    </message>
    <message>
        <source>Volets et file manuelle redimensionnables, chemins actifs abrégés avec affichage complet, aide intégrée et comportement de fermeture configurable.</source>
        <translation>Resizable panes and manual queue, shortened active paths with full display, built-in help and configurable closing behaviour.</translation>
    </message>
    <message>
        <source>Le site de Vistrel a donné une réponse inattendue à la recherche de mises à jour.</source>
        <translation>The Vistrel website gave an unexpected answer to the update check.</translation>
    </message>
    <message>
        <source>Le site de Vistrel n’a pas répondu à temps à la recherche de mises à jour.</source>
        <translation>The Vistrel website did not answer the update check in time.</translation>
    </message>
    <message>
        <source>La connexion sécurisée au site de Vistrel a échoué : son certificat n’a pas pu être vérifié.</source>
        <translation>The secure connection to the Vistrel website failed: its certificate could not be verified.</translation>
    </message>
    <message>
        <source>La connexion au site de Vistrel a été interrompue pendant la recherche de mises à jour.</source>
        <translation>The connection to the Vistrel website was interrupted during the update check.</translation>
    </message>
    <message>
        <source>Le site de Vistrel est injoignable. Vérifiez votre connexion Internet.</source>
        <translation>The Vistrel website cannot be reached. Check your Internet connection.</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Rechercher les mises à jour…</source>
        <translation>Check for Updates…</translation>
    </message>
    <message>
        <source>Nouvelle analyse</source>
        <translation>New Analysis</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Quitter Vistrel</source>
        <translation>Quit Vistrel</translation>
    </message>
    <message>
        <source>Enregistrer les modifications</source>
        <translation>Save Changes</translation>
    </message>
    <message>
        <source>Envoyer un avis…</source>
        <translation>Send Feedback…</translation>
    </message>
    <message>
        <source>Le rapport est trop volumineux pour être envoyé.</source>
        <translation>The report is too large to be sent.</translation>
    </message>
    <message>
        <source>3 captures au plus.</source>
        <translation>3 screenshots at most.</translation>
    </message>
    <message>
        <source>Cette image est trop grande.</source>
        <translation>This image is too large.</translation>
    </message>
    <message>
        <source>Ce fichier n’est pas une image PNG, JPEG ou HEIC.</source>
        <translation>This file is not a PNG, JPEG or HEIC image.</translation>
    </message>
    <message>
        <source>Certaines anciennes configurations n’ont pas pu être copiées depuis %1. Les originaux y restent : importez-les avec Réglages &gt; Données &gt; Importer… si besoin. Les nouvelles versions seront enregistrées dans Configuration.</source>
        <translation>Some older configurations could not be copied from %1. The originals remain there: import them with Settings &gt; Data &gt; Import… if needed. New versions will be saved in Configuration.</translation>
    </message>
    <message>
        <source>Le profil a été exporté mais n’a pas été supprimé, car il a été modifié pendant l’exportation.</source>
        <translation>The profile was exported but not deleted, because it was changed during the export.</translation>
    </message>
    <message>
        <source>La configuration est sauvegardée, mais certaines anciennes copies n’ont pas pu être supprimées. Vérifiez l’accès au dossier pour conserver seulement cinq configurations.</source>
        <translation>The configuration is backed up, but some older copies could not be deleted. Check access to the folder to keep only five configurations.</translation>
    </message>
    <message>
        <source>L’historique n’a pas pu être effacé. Aucune opération n’a été retirée de l’affichage. Vérifiez l’accès au stockage, puis réessayez.</source>
        <translation>The history could not be cleared. No operation was removed from the list. Check access to the storage, then try again.</translation>
    </message>
    <message>
        <source>Le nom de « %@ » dans le dossier local cible n’est pas un texte UTF-8 valide. Renommez ou déplacez l’élément, puis relancez l’analyse.</source>
        <translation>The name of “%@” in the local target folder is not valid UTF-8 text. Rename or move the item, then run the analysis again.</translation>
    </message>
    <message>
        <source>Le disque ou le partage qui contient le dossier est en lecture seule : rien ne peut y être écrit. Rendez-le accessible en écriture, puis réessayez.</source>
        <translation>The disk or share that holds the folder is read-only: nothing can be written to it. Make it writable, then try again.</translation>
    </message>
    <message>
        <source>Transfert réussi</source>
        <translation>Transfer succeeded</translation>
    </message>
    <message>
        <source>Transfert avec erreur</source>
        <translation>Transfer with errors</translation>
    </message>
    <message>
        <source>%1 fichiers transférés. Vous pouvez consulter l’historique dans Vistrel.</source>
        <translation>%1 files transferred. View the history in Vistrel.</translation>
    </message>
    <message>
        <source>%1 fichiers transférés. Ouvrez Vistrel pour consulter les erreurs.</source>
        <translation>%1 files transferred. Open Vistrel to review the errors.</translation>
    </message>
    <message>
        <source>Analyse terminée</source>
        <translation>Analysis completed</translation>
    </message>
    <message>
        <source>%1 fichiers analysés, %2 changements à transférer.</source>
        <translation>%1 files analyzed, %2 changes to transfer.</translation>
    </message>
    <message>
        <source>Analyse : choix nécessaire</source>
        <translation>Analysis needs a choice</translation>
    </message>
    <message>
        <source>%1 fichiers analysés, %2 conflits à examiner dans Vistrel.</source>
        <translation>%1 files analyzed, %2 conflicts to review in Vistrel.</translation>
    </message>
    <message>
        <source>Échec de la connexion</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>Échec de la vérification du dossier local cible</source>
        <translation>Local target folder check failed</translation>
    </message>
    <message>
        <source>Échec de l’analyse</source>
        <translation>Analysis failed</translation>
    </message>
    <message>
        <source>Ouvrez Vistrel pour consulter le problème et réessayer.</source>
        <translation>Open Vistrel to review the problem and try again.</translation>
    </message>
    <message>
        <source>Le raccourci global n’est pas disponible sur ce bureau.</source>
        <translation>The global shortcut is not available on this desktop.</translation>
    </message>
    <message>
        <source>Cette lettre n’est pas disponible avec la disposition actuelle du clavier.</source>
        <translation>This letter is not available with the current keyboard layout.</translation>
    </message>
    <message>
        <source>Ce raccourci est déjà utilisé par le bureau ou une autre application. Choisissez une autre combinaison.</source>
        <translation>This shortcut is already used by the desktop or another application. Choose another combination.</translation>
    </message>
    <message>
        <source>Le raccourci n’a pas pu être activé. Réessayez ou choisissez une autre combinaison.</source>
        <translation>The shortcut could not be enabled. Try again or choose another combination.</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Auto-déploiement</source>
        <translation>Auto-deployment</translation>
    </message>
    <message>
        <source>Déploiement manuel</source>
        <translation>Manual deployment</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>Vistrel %@ est disponible</source>
        <translation>Vistrel %@ is available</translation>
    </message>
    <message>
        <source>Vous utilisez la version %@. Téléchargez l’installateur sur le site de Vistrel : vos profils, mots de passe et réglages sont conservés.</source>
        <translation>You are using version %@. Download the installer from the Vistrel website: your profiles, passwords and settings are kept.</translation>
    </message>
    <message>
        <source>Vistrel est à jour</source>
        <translation>Vistrel is up to date</translation>
    </message>
    <message>
        <source>Vous utilisez la dernière version (%@).</source>
        <translation>You are using the latest version (%@).</translation>
    </message>
    <message>
        <source>La recherche de mises à jour a échoué</source>
        <translation>The update check failed</translation>
    </message>
    <message>
        <source>Vérifiez votre connexion à Internet, puis réessayez.</source>
        <translation>Check your Internet connection, then try again.</translation>
    </message>
    <message>
        <source>Comparez cette empreinte avec une source fiable fournie par votre hébergeur avant de l’accepter.</source>
        <translation>Compare this fingerprint with a trusted source provided by your host before accepting it.</translation>
    </message>
    <message>
        <source>Vérifier l’identité du serveur</source>
        <translation>Verify the server’s identity</translation>
    </message>
    <message>
        <source>Refuser</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Faire confiance</source>
        <translation>Trust</translation>
    </message>
    <message>
        <source>Autoriser l’accès aux profils…</source>
        <translation>Allow access to profiles…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Afficher la barre latérale</source>
        <translation>Show sidebar</translation>
    </message>
    <message>
        <source>%@ disponible</source>
        <translation>%@ available</translation>
    </message>
    <message>
        <source>fichiers</source>
        <translation>files</translation>
    </message>
    <message>
        <source>Temps restant</source>
        <translation>Time remaining</translation>
    </message>
    <message>
        <source>Aucun profil enregistré</source>
        <translation>No saved profile</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Ouvrir Vistrel</source>
        <translation>Open Vistrel</translation>
    </message>
    <message>
        <source>Lancer un transfert</source>
        <translation>Start a transfer</translation>
    </message>
    <message>
        <source>Une analyse terminée est nécessaire avant le transfert.</source>
        <translation>A completed analysis is needed before the transfer.</translation>
    </message>
    <message>
        <source>Le presse-papiers ne contient pas d’image.</source>
        <translation>The clipboard does not contain an image.</translation>
    </message>
    <message>
        <source>Vous suivez déjà 10 fichiers. Terminez le suivi d’un fichier avant d’en ouvrir un autre.</source>
        <translation>You are already tracking 10 files. Stop tracking a file before opening another one.</translation>
    </message>
    <message>
        <source>Le fichier du serveur a changé depuis son ouverture. Votre copie locale est conservée. Comparez les versions avant de choisir celle à envoyer.</source>
        <translation>The server file has changed since it was opened. Your local copy is kept. Compare the versions before choosing which one to send.</translation>
    </message>
    <message>
        <source>Le fichier est encore en cours d’enregistrement. Attendez un instant puis réessayez.</source>
        <translation>The file is still being saved. Wait a moment, then try again.</translation>
    </message>
    <message>
        <source>Le transfert n’a pas pu être confirmé. Votre copie locale est conservée ; vérifiez la connexion puis réessayez.</source>
        <translation>The transfer could not be confirmed. Your local copy is kept; check the connection, then try again.</translation>
    </message>
    <message>
        <source>La comparaison intégrée est disponible pour les fichiers texte de moins de 1 Mo. Votre copie locale est conservée.</source>
        <translation>The built-in comparison is available for text files under 1 MB. Your local copy is kept.</translation>
    </message>
    <message>
        <source>L’envoi a été arrêté. Votre copie locale est conservée.</source>
        <translation>Sending was stopped. Your local copy is kept.</translation>
    </message>
    <message>
        <source>Le fichier local n’est plus accessible. Vérifiez qu’il existe encore et que Vistrel est autorisé à le lire. Aucun nouvel envoi automatique n’est effectué.</source>
        <translation>The local file is no longer accessible. Check that it still exists and that Vistrel is allowed to read it. No further automatic sending takes place.</translation>
    </message>
    <message>
        <source>Impossible de choisir un nom disponible dans le dossier de téléchargement.</source>
        <translation>No available name could be chosen in the download folder.</translation>
    </message>
    <message>
        <source>Aucune application par défaut ne peut ouvrir ce fichier. Utilisez « Ouvrir avec » pour choisir une application.</source>
        <translation>No default application can open this file. Use “Open With” to choose an application.</translation>
    </message>
    <message>
        <source>L’adresse du serveur WebDAV doit commencer par « https:// ».</source>
        <translation>The WebDAV server address must begin with “https://”.</translation>
    </message>
    <message>
        <source>Le serveur WebDAV ne répond pas ou son certificat n’est pas fiable.</source>
        <translation>The WebDAV server does not answer, or its certificate cannot be trusted.</translation>
    </message>
    <message>
        <source>Le serveur WebDAV a refusé l’identifiant ou le mot de passe.</source>
        <translation>The WebDAV server refused the user name or the password.</translation>
    </message>
    <message>
        <source>Ce serveur WebDAV ne protège pas les modifications concurrentes et ne peut pas servir à la synchronisation.</source>
        <translation>This WebDAV server does not protect concurrent changes and cannot be used for sync.</translation>
    </message>
    <message>
        <source>La phrase secrète ne correspond pas à celle des autres ordinateurs.</source>
        <translation>The passphrase does not match the one of your other computers.</translation>
    </message>
    <message>
        <source>Les données de synchronisation du serveur sont illisibles.</source>
        <translation>The sync data on the server cannot be read.</translation>
    </message>
    <message>
        <source>Autoriser les modifications locales</source>
        <translation>Allow local changes</translation>
    </message>
    <message>
        <source>Confirmez le dossier local source pour permettre les copies depuis le dossier local cible, les créations et les suppressions dans ce dossier.</source>
        <translation>Confirm the local source folder to allow copies from the local target folder, and creations and deletions in this folder.</translation>
    </message>
    <message>
        <source>Confirmez le dossier local pour permettre les téléchargements, créations et suppressions dans ce dossier.</source>
        <translation>Confirm the local folder to allow downloads, creations and deletions in this folder.</translation>
    </message>
    <message>
        <source>Autoriser</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>Sélectionnez le dossier local source actuel. Pour changer de racine, utilisez Profils › Dossiers.</source>
        <translation>Select the current local source folder. To change the root, use Profiles › Folders.</translation>
    </message>
    <message>
        <source>Sélectionnez le dossier local actuel. Pour changer de racine, utilisez Profils &gt; Dossiers.</source>
        <translation>Select the current local folder. To change the root, use Profiles &gt; Folders.</translation>
    </message>
    <message>
        <source>Déploiement manuel en cours…</source>
        <translation>Manual deployment in progress…</translation>
    </message>
    <message>
        <source>Transfert manuel arrêté.</source>
        <translation>Manual transfer stopped.</translation>
    </message>
    <message>
        <source>Opération manuelle terminée avec des échecs.</source>
        <translation>Manual operation finished with failures.</translation>
    </message>
    <message>
        <source>Opération manuelle terminée.</source>
        <translation>Manual operation finished.</translation>
    </message>
    <message>
        <source>Suppression en cours…</source>
        <translation>Deleting…</translation>
    </message>
    <message>
        <source>Recherche des éléments protégés…</source>
        <translation>Checking for protected items…</translation>
    </message>
    <message>
        <source>Éléments protégés détectés</source>
        <translation>Protected items found</translation>
    </message>
    <message>
        <source>Cette sélection contient des éléments protégés. Choisissez de les conserver ou de les supprimer avec le reste de la sélection.</source>
        <translation>This selection contains protected items. Choose whether to keep them or delete them with the rest of the selection.</translation>
    </message>
    <message>
        <source>Ce choix concerne uniquement cette suppression. Les règles du profil restent inchangées. Si vous conservez les éléments protégés, leurs dossiers parents nécessaires seront également conservés.</source>
        <translation>This choice applies only to this deletion. Profile rules stay unchanged. If you keep protected items, their required parent folders are also kept.</translation>
    </message>
    <message>
        <source>Éléments internes conservés</source>
        <translation>Internal items kept</translation>
    </message>
    <message>
        <source>Les fichiers internes de Vistrel restent conservés dans les deux cas, ainsi que les dossiers nécessaires pour les contenir.</source>
        <translation>Vistrel internal files are kept in either case, along with the folders needed to contain them.</translation>
    </message>
    <message>
        <source>Éléments exclus conservés</source>
        <translation>Excluded items kept</translation>
    </message>
    <message>
        <source>Exclus par le profil (Profils &gt; Exclusions), ils ne sont jamais supprimés, pas plus que les dossiers nécessaires pour les contenir.</source>
        <translation>Excluded by the profile (Profiles &gt; Exclusions), they are never deleted, nor are the folders needed to contain them.</translation>
    </message>
    <message>
        <source>Supprimer sauf les éléments protégés</source>
        <translation>Delete except protected items</translation>
    </message>
    <message>
        <source>Supprimer aussi les éléments protégés</source>
        <translation>Also delete protected items</translation>
    </message>
    <message>
        <source>Collection complète</source>
        <translation>Complete collection</translation>
    </message>
    <message>
        <source>Premiers pas</source>
        <translation>First steps</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Rigueur</source>
        <translation>Rigour</translation>
    </message>
    <message>
        <source>Fidélité</source>
        <translation>Loyalty</translation>
    </message>
    <message>
        <source>Polyvalence</source>
        <translation>Versatility</translation>
    </message>
    <message>
        <source>Sérénité</source>
        <translation>Peace of mind</translation>
    </message>
    <message>
        <source>Premier
déploiement</source>
        <translation>First
deployment</translation>
    </message>
    <message>
        <source>Premier
transfert manuel</source>
        <translation>First
manual transfer</translation>
    </message>
    <message>
        <source>Première
protection</source>
        <translation>First
protection</translation>
    </message>
    <message>
        <source>10
déploiements</source>
        <translation>10
deployments</translation>
    </message>
    <message>
        <source>100
déploiements</source>
        <translation>100
deployments</translation>
    </message>
    <message>
        <source>1&#xa0;000
déploiements</source>
        <translation>1,000
deployments</translation>
    </message>
    <message>
        <source>25
sans échec</source>
        <translation>25
without failure</translation>
    </message>
    <message>
        <source>50 transferts
chiffrés</source>
        <translation>50 encrypted
transfers</translation>
    </message>
    <message>
        <source>Règles
partagées</source>
        <translation>Shared
rules</translation>
    </message>
    <message>
        <source>1
mois</source>
        <translation>1
month</translation>
    </message>
    <message>
        <source>6
mois</source>
        <translation>6
months</translation>
    </message>
    <message>
        <source>1
an</source>
        <translation>1
year</translation>
    </message>
    <message>
        <source>Multi-
sites</source>
        <translation>Multi-
site</translation>
    </message>
    <message>
        <source>100 déploiements
locaux</source>
        <translation>100 local
deployments</translation>
    </message>
    <message>
        <source>Toujours
prêt</source>
        <translation>Always
ready</translation>
    </message>
    <message>
        <source>Plan
relu</source>
        <translation>Plan
reviewed</translation>
    </message>
    <message>
        <source>Conflit
maîtrisé</source>
        <translation>Conflict
handled</translation>
    </message>
    <message>
        <source>Filet de
sécurité</source>
        <translation>Safety
net</translation>
    </message>
    <message>
        <source>Binary
master</source>
        <translation>Binary
master</translation>
    </message>
    <message>
        <source>Réussir un premier transfert d’Auto-déploiement.</source>
        <translation>Complete a first Auto-deployment transfer.</translation>
    </message>
    <message>
        <source>Transférer un fichier dans Déploiement manuel.</source>
        <translation>Transfer a file in Manual deployment.</translation>
    </message>
    <message>
        <source>Ajouter une protection personnalisée à un profil.</source>
        <translation>Add a custom protection to a profile.</translation>
    </message>
    <message>
        <source>Réussir 10 transferts d’Auto-déploiement.</source>
        <translation>Complete 10 Auto-deployment transfers.</translation>
    </message>
    <message>
        <source>Réussir 100 transferts d’Auto-déploiement.</source>
        <translation>Complete 100 Auto-deployment transfers.</translation>
    </message>
    <message>
        <source>Réussir 1&#xa0;000 transferts d’Auto-déploiement.</source>
        <translation>Complete 1,000 Auto-deployment transfers.</translation>
    </message>
    <message>
        <source>Réussir 25 transferts d’Auto-déploiement à la suite, sans échec.</source>
        <translation>Complete 25 Auto-deployment transfers in a row, without a failure.</translation>
    </message>
    <message>
        <source>Réussir 50 transferts en SFTP ou FTPS.</source>
        <translation>Complete 50 transfers over SFTP or FTPS.</translation>
    </message>
    <message>
        <source>Appliquer des règles à un profil.</source>
        <translation>Apply rules to a profile.</translation>
    </message>
    <message>
        <source>Réussir un déploiement un mois après le premier.</source>
        <translation>Complete a deployment one month after the first.</translation>
    </message>
    <message>
        <source>Réussir un déploiement six mois après le premier.</source>
        <translation>Complete a deployment six months after the first.</translation>
    </message>
    <message>
        <source>Réussir un déploiement un an après le premier.</source>
        <translation>Complete a deployment one year after the first.</translation>
    </message>
    <message>
        <source>Réussir un déploiement avec trois profils différents.</source>
        <translation>Complete a deployment with three different profiles.</translation>
    </message>
    <message>
        <source>Réussir 100 transferts d’Auto-déploiement vers une destination locale.</source>
        <translation>Complete 100 Auto-deployment transfers to a local destination.</translation>
    </message>
    <message>
        <source>Lancer 10 transferts depuis la barre des menus ou le raccourci global.</source>
        <translation>Start 10 transfers from the menu bar or the global shortcut.</translation>
    </message>
    <message>
        <source>Décocher une opération dans « Détails des changements » avant un transfert.</source>
        <translation>Uncheck an operation in “Change details” before a transfer.</translation>
    </message>
    <message>
        <source>Choisir la version à conserver d’un fichier modifié sur le serveur.</source>
        <translation>Choose which version to keep of a file changed on the server.</translation>
    </message>
    <message>
        <source>Exporter une archive de configuration ou activer la sauvegarde automatique.</source>
        <translation>Export a configuration archive or turn on automatic backup.</translation>
    </message>
    <message>
        <source>Obtenir les dix-huit autres badges.</source>
        <translation>Earn the eighteen other badges.</translation>
    </message>
    <message>
        <source>Premier transfert d’Auto-déploiement réussi.</source>
        <translation>First Auto-deployment transfer completed.</translation>
    </message>
    <message>
        <source>Premier fichier transféré dans Déploiement manuel.</source>
        <translation>First file transferred in Manual deployment.</translation>
    </message>
    <message>
        <source>Première protection personnalisée ajoutée à un profil.</source>
        <translation>First custom protection added to a profile.</translation>
    </message>
    <message>
        <source>10 transferts d’Auto-déploiement réussis.</source>
        <translation>10 Auto-deployment transfers completed.</translation>
    </message>
    <message>
        <source>100 transferts d’Auto-déploiement réussis.</source>
        <translation>100 Auto-deployment transfers completed.</translation>
    </message>
    <message>
        <source>1 000 transferts d’Auto-déploiement réussis.</source>
        <translation>1,000 Auto-deployment transfers completed.</translation>
    </message>
    <message>
        <source>25 transferts d’Auto-déploiement réussis à la suite, sans échec.</source>
        <translation>25 Auto-deployment transfers completed in a row, without a failure.</translation>
    </message>
    <message>
        <source>50 transferts réussis en SFTP ou FTPS.</source>
        <translation>50 transfers completed over SFTP or FTPS.</translation>
    </message>
    <message>
        <source>Des règles appliquées à un profil.</source>
        <translation>Rules applied to a profile.</translation>
    </message>
    <message>
        <source>Un déploiement réussi un mois après le premier.</source>
        <translation>A deployment completed one month after the first.</translation>
    </message>
    <message>
        <source>Un déploiement réussi six mois après le premier.</source>
        <translation>A deployment completed six months after the first.</translation>
    </message>
    <message>
        <source>Un déploiement réussi un an après le premier.</source>
        <translation>A deployment completed one year after the first.</translation>
    </message>
    <message>
        <source>Des déploiements réussis avec trois profils différents.</source>
        <translation>Deployments completed with three different profiles.</translation>
    </message>
    <message>
        <source>100 transferts d’Auto-déploiement réussis vers une destination locale.</source>
        <translation>100 Auto-deployment transfers completed to a local destination.</translation>
    </message>
    <message>
        <source>10 transferts lancés depuis la barre des menus ou le raccourci global.</source>
        <translation>10 transfers started from the menu bar or the global shortcut.</translation>
    </message>
    <message>
        <source>Une opération décochée dans « Détails des changements » avant un transfert.</source>
        <translation>An operation unchecked in “Change details” before a transfer.</translation>
    </message>
    <message>
        <source>La version à conserver choisie pour un fichier modifié sur le serveur.</source>
        <translation>The version to keep chosen for a file changed on the server.</translation>
    </message>
    <message>
        <source>Configuration mise à l’abri : archive exportée ou sauvegarde automatique activée.</source>
        <translation>Configuration kept safe: archive exported or automatic backup turned on.</translation>
    </message>
    <message>
        <source>Les dix-huit autres badges obtenus.</source>
        <translation>The eighteen other badges earned.</translation>
    </message>
    <message>
        <source>Déploiement web sécurisé</source>
        <translation>Secure web deployment</translation>
    </message>
    <message>
        <source>Conçu et développé par Dunmere</source>
        <translation>Designed and developed by Dunmere</translation>
    </message>
    <message>
        <source>Compatible avec les ordinateurs x86-64 et ARM64 • Linux avec Qt 6.4 ou version ultérieure</source>
        <translation>Compatible with x86-64 and ARM64 computers • Linux with Qt 6.4 or later</translation>
    </message>
    <message>
        <source>Site officiel de Vistrel</source>
        <translation>Official Vistrel website</translation>
    </message>
    <message>
        <source>Politique de confidentialité</source>
        <translation>Privacy policy</translation>
    </message>
    <message>
        <source>Licences et composants tiers</source>
        <translation>Licences and third-party components</translation>
    </message>
    <message>
        <source>Lettrage Cabin - SIL Open Font License 1.1</source>
        <translation>Cabin lettering - SIL Open Font License 1.1</translation>
    </message>
    <message>
        <source>Licence du lettrage</source>
        <translation>Lettering licence</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Version %@</translation>
    </message>
    <message>
        <source>Analysez les différences, vérifiez les changements puis envoyez vos fichiers.</source>
        <translation>Analyse the differences, review the changes, then send your files.</translation>
    </message>
    <message>
        <source>Deux volets, un geste</source>
        <translation>Two panes, one gesture</translation>
    </message>
    <message>
        <source>Transférez vos fichiers entre cet ordinateur et le serveur, par glisser-déposer ou double-clic.</source>
        <translation>Transfer your files between this computer and the server by drag and drop or double-click.</translation>
    </message>
    <message>
        <source>Vos profils à portée de main</source>
        <translation>Your profiles at hand</translation>
    </message>
    <message>
        <source>Retrouvez vos connexions et vos dossiers pour chaque projet. Vos profils sont chiffrés sur cet ordinateur.</source>
        <translation>Find your connections and folders for each project. Your profiles are encrypted on this computer.</translation>
    </message>
    <message>
        <source>Des protections sur mesure</source>
        <translation>Tailored protections</translation>
    </message>
    <message>
        <source>Préservez les fichiers sensibles et adaptez les règles à chaque profil.</source>
        <translation>Protect sensitive files and adapt the rules to each profile.</translation>
    </message>
    <message>
        <source>Gardez le fil des transferts</source>
        <translation>Keep track of transfers</translation>
    </message>
    <message>
        <source>Consultez les opérations réalisées et repérez rapidement les éventuels échecs.</source>
        <translation>Review completed operations and quickly spot any failures.</translation>
    </message>
    <message>
        <source>Un confort à votre mesure</source>
        <translation>Comfort to suit you</translation>
    </message>
    <message>
        <source>Apparence claire, sombre ou système, taille du texte et couleur des dossiers.</source>
        <translation>Light, dark or system appearance, text size and folder colour.</translation>
    </message>
    <message>
        <source>Modifiez vos fichiers en ligne</source>
        <translation>Edit your files online</translation>
    </message>
    <message>
        <source>Ouvrez plusieurs fichiers du serveur dans votre éditeur. Vistrel vérifie le serveur avant d’envoyer vos modifications.</source>
        <translation>Open several server files in your editor. Vistrel checks the server before sending your changes.</translation>
    </message>
    <message>
        <source>Sauvegardez votre configuration</source>
        <translation>Back up your configuration</translation>
    </message>
    <message>
        <source>Conservez automatiquement des copies chiffrées de vos profils et réglages.</source>
        <translation>Automatically keep encrypted copies of your profiles and settings.</translation>
    </message>
    <message>
        <source>Vos profils sur tous vos ordinateurs</source>
        <translation>Your profiles on all your computers</translation>
    </message>
    <message>
        <source>Retrouvez profils et réglages sur chaque ordinateur grâce à la synchronisation WebDAV, chiffrés de bout en bout. Les mots de passe restent sur chaque ordinateur.</source>
        <translation>Find your profiles and settings on every computer with WebDAV sync, end-to-end encrypted. Passwords stay on each computer.</translation>
    </message>
    <message>
        <source>Réutilisez vos règles</source>
        <translation>Reuse your rules</translation>
    </message>
    <message>
        <source>Appliquez vos protections et exclusions d’un profil à l’autre, ou partagez-les dans un fichier.</source>
        <translation>Apply your protections and exclusions from one profile to another, or share them in a file.</translation>
    </message>
    <message>
        <source>Vos fichiers locaux et votre serveur, en toute simplicité.</source>
        <translation>Your local files and your server, made simple.</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>Get Started</translation>
    </message>
    <message>
        <source>Retrouvez cet écran à tout moment dans le menu Aide.</source>
        <translation>You can find this screen at any time in the Help menu.</translation>
    </message>
    <message>
        <source> Le disque du dossier des fichiers de Vistrel est plein : libérez-y de l’espace, puis réessayez.</source>
        <translation> The disk of the Vistrel files folder is full: free up space on it, then try again.</translation>
    </message>
    <message>
        <source>Le profil a changé. Votre fichier reste sur cet ordinateur. Revenez au profil d’origine pour l’envoyer.</source>
        <translation>The profile changed. Your file stays on this computer. Go back to the original profile to send it.</translation>
    </message>
    <message>
        <source>Vistrel ne s’est pas fermé normalement. Une copie modifiée et non envoyée a été conservée dans l’Espace de travail : %@.</source>
        <translation>Vistrel did not quit normally. A modified, unsent copy was kept in the Workspace: %@.</translation>
    </message>
    <message>
        <source>Vistrel ne s’est pas fermé normalement. %d copies modifiées et non envoyées ont été conservées dans l’Espace de travail.</source>
        <translation>Vistrel did not quit normally. %d modified, unsent copies were kept in the Workspace.</translation>
    </message>
    <message>
        <source>Terminez d’abord le suivi de ce fichier dans Édition distante, puis renommez-le.</source>
        <translation>First stop tracking this file in Remote Editing, then rename it.</translation>
    </message>
    <message>
        <source>Une ancienne copie locale a été conservée sous le nom « %@ ».</source>
        <translation>An older local copy was kept as “%@”.</translation>
    </message>
    <message>
        <source>Le trousseau du bureau n’a pas pu enregistrer les informations du compte.</source>
        <translation>The desktop keyring could not save the account information.</translation>
    </message>
    <message>
        <source>Profil modifié sur un autre ordinateur : vérifiez l’analyse avant de transférer.</source>
        <translation>Profile changed on another computer: review the analysis before transferring.</translation>
    </message>
    <message>
        <source>Opération en cours</source>
        <translation>Operation in progress</translation>
    </message>
    <message>
        <source>Choisissez où placer le dossier Vistrel (Documents ou un autre dossier), ou un dossier Vistrel existant. Les fichiers existants seront conservés.</source>
        <translation>Choose where to put the Vistrel folder (Documents or another folder), or an existing Vistrel folder. Existing files will be kept.</translation>
    </message>
    <message>
        <source>L’historique des déploiements du dossier « %@ » n’a pas pu être lu : %@. Le fichier est laissé tel quel ; l’historique affiché reste vide tant qu’il ne peut pas être lu.</source>
        <translation>The deployment history in the folder “%@” could not be read: %@. The file is left as it is; the history shown stays empty until it can be read.</translation>
    </message>
    <message>
        <source>L’historique des déploiements était endommagé : il a été mis de côté sous « %@ ». Les opérations qui ont pu être lues restent affichées.</source>
        <translation>The deployment history was damaged: it was set aside as “%@”. The operations that could be read are still shown.</translation>
    </message>
    <message>
        <source>Cette opération n’a pas pu être ajoutée à l’historique des déploiements du dossier « %@ » : %@. Elle reste affichée jusqu’à la fermeture de Vistrel.</source>
        <translation>This operation could not be added to the deployment history in the folder “%@”: %@. It stays shown until Vistrel quits.</translation>
    </message>
    <message>
        <source>Le profil « %1 » est illisible sur le serveur.</source>
        <translation>The profile “%1” cannot be read on the server.</translation>
    </message>
    <message>
        <source>Vistrel ne peut pas écrire dans le dossier « %@ » : %@. Vos profils et réglages ne peuvent pas être enregistrés tant que ce dossier refuse l’écriture : libérez de l’espace ou rendez-le accessible en écriture.</source>
        <translation>Vistrel cannot write to the folder “%@”: %@. Your profiles and settings cannot be saved while this folder refuses writing: free some space or make it writable.</translation>
    </message>
    <message>
        <source>Les modifications de cet ordinateur n’ont pas pu être enregistrées sur le serveur WebDAV. Nouvel essai automatique.</source>
        <translation>This computer’s changes could not be saved on the WebDAV server. Retrying automatically.</translation>
    </message>
    <message>
        <source>La copie « %@ » n’a pas pu être supprimée de l’Espace de travail. %@ Vistrel réessaiera au prochain démarrage.</source>
        <translation>The copy “%@” could not be removed from the Workspace. %@ Vistrel will try again at the next start.</translation>
    </message>
    <message>
        <source>son nom est vide</source>
        <translation>its name is empty</translation>
    </message>
    <message>
        <source>son nom est « . » ou « .. »</source>
        <translation>its name is “.” or “..”</translation>
    </message>
    <message>
        <source>son nom contient « / »</source>
        <translation>its name contains “/”</translation>
    </message>
    <message>
        <source>son nom contient « \ », qu’un serveur peut lire comme un séparateur de dossiers</source>
        <translation>its name contains “\”, which a server may read as a folder separator</translation>
    </message>
    <message>
        <source>son nom contient un caractère de contrôle</source>
        <translation>its name contains a control character</translation>
    </message>
    <message>
        <source>son nom n’est pas écrit en UTF-8</source>
        <translation>its name is not written in UTF-8</translation>
    </message>
    <message>
        <source>le serveur l’indique deux fois</source>
        <translation>the server lists it twice</translation>
    </message>
    <message>
        <source>sa taille n’est pas valide</source>
        <translation>its size is not valid</translation>
    </message>
    <message>
        <source>« %@ » n’est pas affiché : %@.</source>
        <translation>“%@” is not shown: %@.</translation>
    </message>
    <message>
        <source>Le nom de « %@ » est trop long pour un dossier local : 255 octets au plus. Renommez-le sur le serveur, puis réessayez.</source>
        <translation>The name of “%@” is too long for a local folder: 255 bytes at most. Rename it on the server, then try again.</translation>
    </message>
    <message>
        <source>Le dossier « %@ » du serveur contient un élément inutilisable, « %@ » : %@. Rien n’y a été modifié.</source>
        <translation>The “%@” folder on the server contains an unusable item, “%@”: %@. Nothing in it was changed.</translation>
    </message>
    <message>
        <source>Aucune analyse disponible</source>
        <translation>No analysis available</translation>
    </message>
    <message>
        <source>Test de connexion en cours</source>
        <translation>Connection test in progress</translation>
    </message>
    <message>
        <source>Analyse terminée • %1 changement(s) détecté(s)</source>
        <translation>Analysis complete • %1 change(s) detected</translation>
    </message>
    <message>
        <source>Analyse terminée • transfert appliqué</source>
        <translation>Analysis complete • transfer applied</translation>
    </message>
    <message>
        <source>Analyse terminée • certains transferts sont à relancer</source>
        <translation>Analysis complete • some transfers must be retried</translation>
    </message>
    <message>
        <source>Dossier local source : %1 · Dossier local cible : %2</source>
        <translation>Local source folder: %1 · Local target folder: %2</translation>
    </message>
    <message>
        <source>Éléments locaux : %1 · Éléments distants : %2</source>
        <translation>Local items: %1 · Remote items: %2</translation>
    </message>
    <message>
        <source>Compare le dossier local source et le dossier local cible sans modifier aucun fichier.</source>
        <translation>Compares the local source folder with the local target folder without changing any file.</translation>
    </message>
    <message>
        <source>Compare les dossiers local et distant sans modifier aucun fichier.</source>
        <translation>Compares the local and remote folders without changing any file.</translation>
    </message>
    <message>
        <source>Arrêter l’analyse</source>
        <translation>Stop Analysis</translation>
    </message>
    <message>
        <source>Arrêter le transfert</source>
        <translation>Stop Transfer</translation>
    </message>
    <message>
        <source>Temps restant -</source>
        <translation>Time remaining -</translation>
    </message>
    <message>
        <source>Environ %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>Dossier local</source>
        <translation>Local folder</translation>
    </message>
    <message>
        <source>Dossier local source</source>
        <translation>Local source folder</translation>
    </message>
    <message>
        <source>Aucun dossier local source sélectionné</source>
        <translation>No local source folder selected</translation>
    </message>
    <message>
        <source>Dossier distant</source>
        <translation>Remote folder</translation>
    </message>
    <message>
        <source>Dossier local cible</source>
        <translation>Local target folder</translation>
    </message>
    <message>
        <source>Aucun dossier local cible sélectionné</source>
        <translation>No local target folder selected</translation>
    </message>
    <message>
        <source>Sans confirmation</source>
        <translation>Without confirmation</translation>
    </message>
    <message>
        <source>Réglé dans Profils &gt; Déploiement.</source>
        <translation>Set in Profiles &gt; Deployment.</translation>
    </message>
    <message>
        <source>Profil utilisé « %1 »</source>
        <translation>Profile in use “%1”</translation>
    </message>
    <message>
        <source>Choisir le dossier local</source>
        <translation>Choose the local folder</translation>
    </message>
    <message>
        <source>Configurer le dossier distant</source>
        <translation>Set up the remote folder</translation>
    </message>
    <message>
        <source>Masquer le chemin complet</source>
        <translation>Hide full path</translation>
    </message>
    <message>
        <source>Afficher le chemin complet</source>
        <translation>Show full path</translation>
    </message>
    <message>
        <source>Choisir…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>- Mo/s</source>
        <translation>- MB/s</translation>
    </message>
    <message>
        <source>À transférer</source>
        <translation>To transfer</translation>
    </message>
    <message>
        <source>Réussis</source>
        <translation>Succeeded</translation>
    </message>
    <message>
        <source>Échecs</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Écoulé</source>
        <translation>Elapsed</translation>
    </message>
    <message>
        <source>Récupérer depuis la synchronisation WebDAV</source>
        <translation>Recover from WebDAV sync</translation>
    </message>
    <message>
        <source>Autoriser Documents/Vistrel…</source>
        <translation>Allow Documents/Vistrel…</translation>
    </message>
    <message>
        <source>Attention · 1 nom accentué est codé autrement sur le serveur</source>
        <translation>Warning · 1 accented name is encoded differently on the server</translation>
    </message>
    <message>
        <source>Attention · %d noms accentués sont codés autrement sur le serveur</source>
        <translation>Warning · %d accented names are encoded differently on the server</translation>
    </message>
    <message>
        <source>Ses accents sont écrits sous la forme décomposée de macOS : les liens de votre site ne le trouvent pas (erreur 404). En attendant, Vistrel le met à jour sous son nom actuel.</source>
        <translation>Its accents are written in the macOS decomposed form: your site’s links do not find it (error 404). Until then, Vistrel keeps updating it under its current name.</translation>
    </message>
    <message>
        <source>Leurs accents sont écrits sous la forme décomposée de macOS : les liens de votre site ne les trouvent pas (erreur 404). En attendant, Vistrel les met à jour sous leur nom actuel.</source>
        <translation>Their accents are written in the macOS decomposed form: your site’s links do not find them (error 404). Until then, Vistrel keeps updating them under their current names.</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>Attention · 1 fichier temporaire de Vistrel reste dans le dossier local cible</source>
        <translation>Warning · 1 Vistrel temporary file remains in the local target folder</translation>
    </message>
    <message>
        <source>Attention · %d fichiers temporaires de Vistrel restent dans le dossier local cible</source>
        <translation>Warning · %d Vistrel temporary files remain in the local target folder</translation>
    </message>
    <message>
        <source>Il provient d’une copie interrompue (disque débranché, mise en veille, arrêt forcé) et peut exposer le contenu d’un de vos fichiers. Seuls les fichiers de plus d’une heure sont proposés.</source>
        <translation>It comes from an interrupted copy (disk unplugged, sleep, forced shutdown) and may expose the content of one of your files. Only files older than one hour are offered.</translation>
    </message>
    <message>
        <source>Ils proviennent de copies interrompues (disque débranché, mise en veille, arrêt forcé) et peuvent exposer le contenu de vos fichiers. Seuls ceux de plus d’une heure sont proposés.</source>
        <translation>They come from interrupted copies (disk unplugged, sleep, forced shutdown) and may expose the content of your files. Only those older than one hour are offered.</translation>
    </message>
    <message>
        <source>Attention · 1 fichier temporaire de Vistrel reste sur le serveur</source>
        <translation>Warning · 1 Vistrel temporary file remains on the server</translation>
    </message>
    <message>
        <source>Attention · %d fichiers temporaires de Vistrel restent sur le serveur</source>
        <translation>Warning · %d Vistrel temporary files remain on the server</translation>
    </message>
    <message>
        <source>Il provient d’un envoi interrompu (coupure, mise en veille, arrêt forcé) et peut exposer le contenu d’un de vos fichiers. Seuls les fichiers de plus d’une heure sont proposés.</source>
        <translation>It comes from an interrupted upload (connection lost, sleep, forced shutdown) and may expose the content of one of your files. Only files older than one hour are offered.</translation>
    </message>
    <message>
        <source>Ils proviennent d’envois interrompus (coupure, mise en veille, arrêt forcé) et peuvent exposer le contenu de vos fichiers. Seuls ceux de plus d’une heure sont proposés.</source>
        <translation>They come from interrupted uploads (connection lost, sleep, forced shutdown) and may expose the content of your files. Only those older than one hour are offered.</translation>
    </message>
    <message>
        <source>Supprimer…</source>
        <translation>Delete…</translation>
    </message>
    <message>
        <source>Renommer les noms accentués sur le serveur</source>
        <translation>Rename the accented names on the server</translation>
    </message>
    <message>
        <source>Le nom visible ne change pas : seuls les accents sont recodés sous la forme standard du Web, comme le font les autres logiciels FTP. Chaque élément est vérifié juste avant d’être renommé ; rien n’est remplacé ni supprimé.</source>
        <translation>The visible name does not change: only the accents are re-encoded in the Web’s standard form, as other FTP software does. Each item is checked just before it is renamed; nothing is replaced or deleted.</translation>
    </message>
    <message>
        <source>Si un lien de votre site utilise l’ancienne forme, il faudra le corriger. C’est rare : les éditeurs écrivent les liens sous la forme standard. Une nouvelle analyse est ensuite nécessaire.</source>
        <translation>If a link on your site uses the old form, it will need fixing. This is rare: editors write links in the standard form. A new analysis is needed afterwards.</translation>
    </message>
    <message>
        <source>Supprimer les fichiers temporaires de Vistrel</source>
        <translation>Delete Vistrel’s temporary files</translation>
    </message>
    <message>
        <source>Chaque fichier est vérifié juste avant sa suppression. Les fichiers de votre site ne sont pas touchés.</source>
        <translation>Each file is checked just before it is deleted. Your site’s files are not touched.</translation>
    </message>
    <message>
        <source>Renommer 1 élément</source>
        <translation>Rename 1 item</translation>
    </message>
    <message>
        <source>Renommer %d éléments</source>
        <translation>Rename %d items</translation>
    </message>
    <message>
        <source>Supprimer 1 fichier</source>
        <translation>Delete 1 file</translation>
    </message>
    <message>
        <source>Supprimer %d fichiers</source>
        <translation>Delete %d files</translation>
    </message>
    <message>
        <source>Les fichiers supprimés vont dans la Corbeille ou dans « Versions remplacées », jamais effacés. Les suppressions ne commencent qu’après la réussite des copies. Conservez votre propre sauvegarde.</source>
        <translation>Deleted files go to the Trash or to “Versions remplacées”, never erased. Deletions start only after the copies succeed. Keep your own backup.</translation>
    </message>
    <message>
        <source>Les suppressions sont définitives et ne commencent qu’après la réussite des envois. Conservez votre propre sauvegarde.</source>
        <translation>Deletions are permanent and start only after the uploads succeed. Keep your own backup.</translation>
    </message>
    <message>
        <source>Confirmer le déploiement</source>
        <translation>Confirm deployment</translation>
    </message>
    <message>
        <source>Seules les opérations sélectionnées dans ce plan seront exécutées.</source>
        <translation>Only the operations selected in this plan will be carried out.</translation>
    </message>
    <message>
        <source>Ajouts</source>
        <translation>Additions</translation>
    </message>
    <message>
        <source>Modifications</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>Suppressions</source>
        <translation>Deletions</translation>
    </message>
    <message>
        <source>Protections désactivées</source>
        <translation>Protections turned off</translation>
    </message>
    <message>
        <source>Réussi</source>
        <translation>Successful</translation>
    </message>
    <message>
        <source>Partiel</source>
        <translation>Partial</translation>
    </message>
    <message>
        <source>Arrêté</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>AJOUTER</source>
        <translation>ADD</translation>
    </message>
    <message>
        <source>MODIFIER</source>
        <translation>MODIFY</translation>
    </message>
    <message>
        <source>SUPPRIMER</source>
        <translation>DELETE</translation>
    </message>
    <message>
        <source>IDENTIQUE</source>
        <translation>IDENTICAL</translation>
    </message>
    <message>
        <source>PROTÉGÉ</source>
        <translation>PROTECTED</translation>
    </message>
    <message>
        <source>NON GÉRÉ</source>
        <translation>UNMANAGED</translation>
    </message>
    <message>
        <source>Non confirmé</source>
        <translation>Unconfirmed</translation>
    </message>
    <message>
        <source>%1 opération(s)</source>
        <translation>%1 operation(s)</translation>
    </message>
    <message>
        <source>Page %1 sur %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>%1/%2 réussis</source>
        <translation>%1/%2 successful</translation>
    </message>
    <message>
        <source>Effacer tout l’historique ?</source>
        <translation>Clear the whole history?</translation>
    </message>
    <message>
        <source>Toutes les entrées et leurs détails seront supprimés définitivement. Les fichiers locaux, les serveurs et les profils ne seront pas modifiés.</source>
        <translation>Every entry and its details will be deleted for good. Local files, servers and profiles will not be changed.</translation>
    </message>
    <message>
        <source>Tout effacer</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Volume transféré</source>
        <translation>Data transferred</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Transfert</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Détails des fichiers</source>
        <translation>File details</translation>
    </message>
    <message>
        <source>Aucun fichier transféré.</source>
        <translation>No file transferred.</translation>
    </message>
    <message>
        <source>Le détail par fichier n’est pas disponible pour cette ancienne opération.</source>
        <translation>Per-file details are not available for this older operation.</translation>
    </message>
    <message>
        <source>Nouveau badge</source>
        <translation>New badge</translation>
    </message>
    <message>
        <source>Badges</source>
        <translation>Badges</translation>
    </message>
    <message>
        <source>Effacer l’historique</source>
        <translation>Clear History</translation>
    </message>
    <message>
        <source>Aucun déploiement</source>
        <translation>No Deployments</translation>
    </message>
    <message>
        <source>Les cent dernières opérations apparaîtront ici, sans secret ni mot de passe.</source>
        <translation>The last hundred operations will appear here, without any secret or password.</translation>
    </message>
    <message>
        <source>Page précédente</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <source>Page suivante</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <source>Détails affichés</source>
        <translation>Details shown</translation>
    </message>
    <message>
        <source>Détails masqués</source>
        <translation>Details hidden</translation>
    </message>
    <message>
        <source>Le dossier local source n’a pas pu être autorisé. Sélectionnez-le à nouveau.</source>
        <translation>The local source folder could not be authorized. Select it again.</translation>
    </message>
    <message>
        <source>Le dossier local n’a pas pu être autorisé. Sélectionnez-le à nouveau.</source>
        <translation>The local folder could not be authorized. Select it again.</translation>
    </message>
    <message>
        <source>Dossier local source modifié. Lancez une nouvelle analyse.</source>
        <translation>Local source folder changed. Run a new analysis.</translation>
    </message>
    <message>
        <source>Dossier local modifié. Lancez une nouvelle analyse.</source>
        <translation>Local folder changed. Run a new analysis.</translation>
    </message>
    <message>
        <source>Dossier local cible modifié. Lancez une nouvelle analyse.</source>
        <translation>Local target folder changed. Run a new analysis.</translation>
    </message>
    <message>
        <source>Le dossier choisi n’a pas été appliqué : une opération a commencé pendant sa vérification. Choisissez-le à nouveau.</source>
        <translation>The chosen folder was not applied: an operation started while it was being checked. Choose it again.</translation>
    </message>
    <message>
        <source>Choisir le dossier local source</source>
        <translation>Choose the local source folder</translation>
    </message>
    <message>
        <source>Tous les fichiers et sous-dossiers de ce dossier pourront être copiés vers le dossier local cible.</source>
        <translation>All files and subfolders in this folder can be copied to the local target folder.</translation>
    </message>
    <message>
        <source>Tous les fichiers et sous-dossiers de ce dossier pourront être comparés avec le dossier distant.</source>
        <translation>All files and subfolders in this folder can be compared with the remote folder.</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Saisissez un chemin absolu vers un dossier, commençant par / ou ~.</source>
        <translation>Enter an absolute path to a folder, starting with / or ~.</translation>
    </message>
    <message>
        <source>Le chemin indiqué correspond à un fichier. Choisissez un dossier.</source>
        <translation>The path entered is a file. Choose a folder.</translation>
    </message>
    <message>
        <source>Choisir le dossier local cible</source>
        <translation>Choose the local target folder</translation>
    </message>
    <message>
        <source>Les fichiers du dossier local source y seront copiés. Chaque version remplacée ou supprimée est gardée.</source>
        <translation>The files of the local source folder will be copied there. Every version replaced or deleted is kept.</translation>
    </message>
    <message>
        <source>Saisissez un chemin distant absolu commençant par /, sans . ni .. ni caractère de contrôle.</source>
        <translation>Enter an absolute remote path starting with /, without . or .. or control characters.</translation>
    </message>
    <message>
        <source>Profil « %@ » sélectionné. Testez la connexion.</source>
        <translation>Profile “%@” selected. Test the connection.</translation>
    </message>
    <message>
        <source>Profil « %@ » sélectionné. Vérifiez le dossier local cible.</source>
        <translation>Profile “%@” selected. Check the local target folder.</translation>
    </message>
    <message>
        <source>espace</source>
        <translation>space</translation>
    </message>
    <message>
        <source>Caractères refusés dans l’hôte : %@.</source>
        <translation>Characters not allowed in the host: %@.</translation>
    </message>
    <message>
        <source>Le nom d’utilisateur ne peut pas contenir de caractère de contrôle.</source>
        <translation>The user name cannot contain a control character.</translation>
    </message>
    <message>
        <source>Saisissez un port entre 1 et 65535.</source>
        <translation>Enter a port between 1 and 65535.</translation>
    </message>
    <message>
        <source>À propos de cet onglet</source>
        <translation>About this tab</translation>
    </message>
    <message>
        <source>Choisissez le protocole utilisé par ce profil.</source>
        <translation>Choose the protocol this profile uses.</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Dossier local cible : %@</source>
        <translation>Local target folder: %@</translation>
    </message>
    <message>
        <source>Protocole</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Hôte</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Utilisateur</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Enregistrer le mot de passe de façon sécurisée</source>
        <translation>Save the password securely</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Supprimer du trousseau du bureau</source>
        <translation>Remove from the desktop keyring</translation>
    </message>
    <message>
        <source>Il se choisit dans Profils › Dossiers.</source>
        <translation>It is chosen in Profiles › Folders.</translation>
    </message>
    <message>
        <source>Un dossier de cet ordinateur, d’un disque externe ou d’un NAS monté dans le gestionnaire de fichiers.</source>
        <translation>A folder on this computer, an external disk or a NAS mounted in the file manager.</translation>
    </message>
    <message>
        <source>Ouvrir Dossiers</source>
        <translation>Open Folders</translation>
    </message>
    <message>
        <source>Identité SSH du serveur</source>
        <translation>Server SSH identity</translation>
    </message>
    <message>
        <source>Oublier l’empreinte</source>
        <translation>Forget fingerprint</translation>
    </message>
    <message>
        <source>Aucune empreinte enregistrée</source>
        <translation>No fingerprint saved</translation>
    </message>
    <message>
        <source>Votre identifiant, votre mot de passe et vos fichiers sont transmis sans chiffrement. Privilégiez SFTP ou FTPS dès que le serveur le permet.</source>
        <translation>Your user name, password and files are sent unencrypted. Prefer SFTP or FTPS as soon as the server allows it.</translation>
    </message>
    <message>
        <source>Sécurité FTP</source>
        <translation>FTP security</translation>
    </message>
    <message>
        <source>Le chiffrement TLS est obligatoire et le certificat du serveur est vérifié. Aucun passage automatique au FTP non chiffré n’est effectué.</source>
        <translation>TLS encryption is required and the server’s certificate is verified. There is never an automatic fallback to unencrypted FTP.</translation>
    </message>
    <message>
        <source>Utiliser le FTP non chiffré ?</source>
        <translation>Use unencrypted FTP?</translation>
    </message>
    <message>
        <source>Votre identifiant, votre mot de passe et vos fichiers seront transmis sans chiffrement et pourront être interceptés sur le réseau. Utilisez ce mode uniquement si vous acceptez ce risque et si le serveur ne propose pas SFTP ou FTPS.</source>
        <translation>Your user name, password and files will be sent unencrypted and could be intercepted on the network. Use this mode only if you accept this risk and the server offers neither SFTP nor FTPS.</translation>
    </message>
    <message>
        <source>Utiliser le FTP non chiffré</source>
        <translation>Use unencrypted FTP</translation>
    </message>
    <message>
        <source>Connexion chiffrée par SSH</source>
        <translation>Connection encrypted by SSH</translation>
    </message>
    <message>
        <source>À vérifier : hôte SSH/SFTP, port 22, accès SFTP activé et racine distante. L’hôte FTP peut être différent de l’hôte SFTP.</source>
        <translation>To check: SSH/SFTP host, port 22, SFTP access enabled and remote root. The FTP host may differ from the SFTP host.</translation>
    </message>
    <message>
        <source>Chiffrement TLS explicite • port 21 par défaut</source>
        <translation>Explicit TLS encryption • port 21 by default</translation>
    </message>
    <message>
        <source>À vérifier : hôte FTP, port 21 par défaut, identifiants et prise en charge du TLS explicite.</source>
        <translation>To check: FTP host, port 21 by default, credentials and explicit TLS support.</translation>
    </message>
    <message>
        <source>Chiffrement TLS dès la connexion • port 990 par défaut</source>
        <translation>TLS encryption from the start • port 990 by default</translation>
    </message>
    <message>
        <source>À vérifier : hôte FTP, port 990 par défaut, identifiants et prise en charge du TLS implicite.</source>
        <translation>To check: FTP host, port 990 by default, credentials and implicit TLS support.</translation>
    </message>
    <message>
        <source>Identifiants et fichiers transmis sans chiffrement • port 21 par défaut</source>
        <translation>Credentials and files sent unencrypted • port 21 by default</translation>
    </message>
    <message>
        <source>À vérifier : hôte FTP, port 21 par défaut, identifiants et accès FTP autorisé. Ce mode ne chiffre aucune donnée.</source>
        <translation>To check: FTP host, port 21 by default, credentials and FTP access allowed. This mode encrypts no data.</translation>
    </message>
    <message>
        <source>Dossier de cet ordinateur, d’un disque externe ou d’un NAS</source>
        <translation>A folder on this computer, an external disk or a NAS</translation>
    </message>
    <message>
        <source>Dossier local cible indisponible</source>
        <translation>Local target folder unavailable</translation>
    </message>
    <message>
        <source>À vérifier : le disque ou le partage est branché, et le dossier local cible existe toujours.</source>
        <translation>To check: the disk or share is connected, and the local target folder still exists.</translation>
    </message>
    <message>
        <source>Vérification du mot de passe enregistré…</source>
        <translation>Checking the saved password…</translation>
    </message>
    <message>
        <source>Lecture du trousseau du bureau.</source>
        <translation>Reading the desktop keyring.</translation>
    </message>
    <message>
        <source>Aucun mot de passe enregistré</source>
        <translation>No saved password</translation>
    </message>
    <message>
        <source>Saisissez un mot de passe. Il sera enregistré automatiquement si l’option du trousseau du bureau est activée.</source>
        <translation>Enter a password. It will be saved automatically if the desktop keyring option is on.</translation>
    </message>
    <message>
        <source>Saisissez un mot de passe. Cliquez sur Enregistrer pour le conserver si l’option du trousseau du bureau est activée.</source>
        <translation>Enter a password. Click Save to keep it if the desktop keyring option is on.</translation>
    </message>
    <message>
        <source>Mot de passe enregistré - à vérifier</source>
        <translation>Saved password - to be checked</translation>
    </message>
    <message>
        <source>Le mot de passe est présent, mais doit encore être validé avec Tester la connexion.</source>
        <translation>The password is there, but must still be confirmed with Test connection.</translation>
    </message>
    <message>
        <source>Mot de passe valide</source>
        <translation>Password valid</translation>
    </message>
    <message>
        <source>Le serveur a accepté ce mot de passe lors du dernier test de cette session.</source>
        <translation>The server accepted this password in the last test of this session.</translation>
    </message>
    <message>
        <source>Mot de passe refusé par le serveur</source>
        <translation>Password refused by the server</translation>
    </message>
    <message>
        <source>Modifiez le mot de passe ou supprimez-le du trousseau du bureau.</source>
        <translation>Change the password or remove it from the desktop keyring.</translation>
    </message>
    <message>
        <source>Trousseau du bureau inaccessible</source>
        <translation>Desktop keyring unavailable</translation>
    </message>
    <message>
        <source>Le trousseau du bureau n’a pas permis de lire le mot de passe enregistré.</source>
        <translation>The desktop keyring did not allow the saved password to be read.</translation>
    </message>
    <message>
        <source>Mot de passe saisi non enregistré</source>
        <translation>Typed password not saved</translation>
    </message>
    <message>
        <source>Le mot de passe saisi est utilisé pour cette session. Enregistrez les modifications pour le conserver.</source>
        <translation>The typed password is used for this session. Save the changes to keep it.</translation>
    </message>
    <message>
        <source>Double-cliquez pour modifier le dossier local source.</source>
        <translation>Double-click to change the local source folder.</translation>
    </message>
    <message>
        <source>Modifier le dossier local source</source>
        <translation>Change the local source folder</translation>
    </message>
    <message>
        <source>Aucun dossier local sélectionné</source>
        <translation>No local folder selected</translation>
    </message>
    <message>
        <source>Double-cliquez pour modifier le dossier local.</source>
        <translation>Double-click to change the local folder.</translation>
    </message>
    <message>
        <source>Modifier le dossier local</source>
        <translation>Change the local folder</translation>
    </message>
    <message>
        <source>Double-cliquez pour modifier le dossier distant.</source>
        <translation>Double-click to change the remote folder.</translation>
    </message>
    <message>
        <source>Modifier le dossier distant</source>
        <translation>Change the remote folder</translation>
    </message>
    <message>
        <source>Double-cliquez pour choisir le dossier local cible.</source>
        <translation>Double-click to choose the local target folder.</translation>
    </message>
    <message>
        <source>Cliquez sur un chemin pour l’afficher en entier. Double-cliquez pour le modifier, ou utilisez Choisir…</source>
        <translation>Click a path to show it in full. Double-click to change it, or use Choose…</translation>
    </message>
    <message>
        <source>Définissez les dossiers de départ de ce profil. Le déploiement manuel permet ensuite de parcourir leur contenu.</source>
        <translation>Set the starting folders of this profile. Manual deployment then lets you browse their contents.</translation>
    </message>
    <message>
        <source>Nouveau badge · %1</source>
        <translation>New badge · %1</translation>
    </message>
    <message>
        <source>%1 · 1 badge sur %2</source>
        <translation>%1 · 1 badge of %2</translation>
    </message>
    <message>
        <source>%1 · %2 badges sur %3</source>
        <translation>%1 · %2 badges of %3</translation>
    </message>
    <message>
        <source>L’image n’a pas pu être enregistrée.</source>
        <translation>The image could not be saved.</translation>
    </message>
    <message>
        <source>L’image n’a pas pu être créée.</source>
        <translation>The image could not be created.</translation>
    </message>
    <message>
        <source>Enregistrer l’image…</source>
        <translation>Save Image…</translation>
    </message>
    <message>
        <source>Ordinateur</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Date et heure</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Aucun : avis anonyme</source>
        <translation>None: anonymous feedback</translation>
    </message>
    <message>
        <source>Dernier message d’erreur</source>
        <translation>Last error message</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>Screenshots</translation>
    </message>
    <message>
        <source>Merci, votre avis a bien été envoyé.</source>
        <translation>Thank you, your feedback has been sent.</translation>
    </message>
    <message>
        <source>L’avis n’a pas pu être envoyé : son contenu a été refusé.</source>
        <translation>The feedback could not be sent: its content was refused.</translation>
    </message>
    <message>
        <source>Le message est trop long.</source>
        <translation>The message is too long.</translation>
    </message>
    <message>
        <source>Trop d’avis envoyés récemment. Réessayez plus tard.</source>
        <translation>Too much feedback sent recently. Try again later.</translation>
    </message>
    <message>
        <source>L’avis n’a pas pu être envoyé. Votre message est conservé : vérifiez votre connexion ou réessayez plus tard.</source>
        <translation>The feedback could not be sent. Your message is kept: check your connection or try again later.</translation>
    </message>
    <message>
        <source>Les captures ne sont pas acceptées pour le moment. Retirez-les pour envoyer l’avis.</source>
        <translation>Screenshots are not accepted at the moment. Remove them to send the feedback.</translation>
    </message>
    <message>
        <source>1 image JPEG, %1</source>
        <translation>1 JPEG image, %1</translation>
    </message>
    <message>
        <source>%1 images JPEG, %2</source>
        <translation>%1 JPEG images, %2</translation>
    </message>
    <message>
        <source>1 sur %1 obtenu</source>
        <translation>1 of %1 earned</translation>
    </message>
    <message>
        <source>%1 sur %2 obtenus</source>
        <translation>%1 of %2 earned</translation>
    </message>
    <message>
        <source>Badge précédent</source>
        <translation>Previous badge</translation>
    </message>
    <message>
        <source>Badge suivant</source>
        <translation>Next badge</translation>
    </message>
    <message>
        <source>À partir du %1</source>
        <translation>From %1</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Voir les badges</source>
        <translation>View Badges</translation>
    </message>
    <message>
        <source>Partager…</source>
        <translation>Share…</translation>
    </message>
    <message>
        <source>Les badges sont calculés sur cet ordinateur, sans aucun envoi. Cliquez sur un badge obtenu pour le partager.</source>
        <translation>Badges are worked out on this computer, with nothing sent anywhere. Click an earned badge to share it.</translation>
    </message>
    <message>
        <source>Préparation des captures</source>
        <translation>Preparing screenshots</translation>
    </message>
    <message>
        <source>Capture %1 sur %2</source>
        <translation>Screenshot %1 of %2</translation>
    </message>
    <message>
        <source>Retirer la capture %1</source>
        <translation>Remove screenshot %1</translation>
    </message>
    <message>
        <source>Captures (facultatif)</source>
        <translation>Screenshots (optional)</translation>
    </message>
    <message>
        <source>Ajouter une image…</source>
        <translation>Add an Image…</translation>
    </message>
    <message>
        <source>Coller une capture</source>
        <translation>Paste a Screenshot</translation>
    </message>
    <message>
        <source>Glissez-les ici, collez-les ou ajoutez-les : 3 au plus, PNG, JPEG ou HEIC. Elles partent en JPEG de 2 000 pixels au plus, sans leurs informations cachées (lieu, appareil, nom du fichier).</source>
        <translation>Drag them here, paste them or add them: 3 at most, PNG, JPEG or HEIC. They are sent as JPEG of 2,000 pixels at most, without their hidden information (location, device, file name).</translation>
    </message>
    <message>
        <source>Vérifiez qu’aucune capture ne montre un mot de passe ou les données d’un client.</source>
        <translation>Check that no screenshot shows a password or a client’s data.</translation>
    </message>
    <message>
        <source>Ce qui sera envoyé</source>
        <translation>What will be sent</translation>
    </message>
    <message>
        <source>Envoi en cours</source>
        <translation>Sending</translation>
    </message>
    <message>
        <source>Référence : %1</source>
        <translation>Reference: %1</translation>
    </message>
    <message>
        <source>Envoyer un avis</source>
        <translation>Send Feedback</translation>
    </message>
    <message>
        <source>Un problème, une idée, une question : votre message est lu personnellement.</source>
        <translation>A problem, an idea, a question: your message is read in person.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>E-mail (facultatif, pour recevoir une réponse)</source>
        <translation>Email (optional, to get a reply)</translation>
    </message>
    <message>
        <source>Adresse e-mail invalide.</source>
        <translation>Invalid email address.</translation>
    </message>
    <message>
        <source>Sans e-mail, l’avis est anonyme et ne peut pas recevoir de réponse. L’adresse est retenue pour la prochaine fois.</source>
        <translation>Without an email, the feedback is anonymous and cannot get a reply. The address is remembered for next time.</translation>
    </message>
    <message>
        <source>Joindre le dernier message d’erreur affiché</source>
        <translation>Attach the last error message shown</translation>
    </message>
    <message>
        <source>Jamais envoyés : vos profils, serveurs, identifiants, chemins, fichiers et mots de passe, hormis ce que montrent les captures que vous joignez.</source>
        <translation>Never sent: your profiles, servers, user names, paths, files and passwords, except what the screenshots you attach show.</translation>
    </message>
    <message>
        <source>Envoyer l’avis</source>
        <translation>Send Feedback</translation>
    </message>
    <message>
        <source>Le manuel n’est pas disponible dans cette copie de Vistrel.</source>
        <translation>The manual is unavailable in this copy of Vistrel.</translation>
    </message>
    <message>
        <source>Problème</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Idée</source>
        <translation>Idea</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Mes exclusions</source>
        <translation>My exclusions</translation>
    </message>
    <message>
        <source>Historique de versions</source>
        <translation>Version history</translation>
    </message>
    <message>
        <source>Réglages d’assistants de codage</source>
        <translation>Coding assistant settings</translation>
    </message>
    <message>
        <source>Notes d’assistant IA</source>
        <translation>AI assistant notes</translation>
    </message>
    <message>
        <source>Réglages d’éditeurs</source>
        <translation>Editor settings</translation>
    </message>
    <message>
        <source>Liste effacée</source>
        <translation>List cleared</translation>
    </message>
    <message>
        <source>Le détail des transferts reste disponible dans Historique.</source>
        <translation>Transfer details remain available in History.</translation>
    </message>
    <message>
        <source>Détails des changements</source>
        <translation>Change details</translation>
    </message>
    <message>
        <source>Dossier protégé • contenu ignoré</source>
        <translation>Protected folder • contents ignored</translation>
    </message>
    <message>
        <source>Désélectionner ce fichier</source>
        <translation>Deselect this file</translation>
    </message>
    <message>
        <source>Sélectionner ce fichier</source>
        <translation>Select this file</translation>
    </message>
    <message>
        <source>EXCLU</source>
        <translation>EXCLUDED</translation>
    </message>
    <message>
        <source>Afficher les éléments exclus (%1)</source>
        <translation>Show excluded items (%1)</translation>
    </message>
    <message>
        <source>Afficher les éléments exclus</source>
        <translation>Show excluded items</translation>
    </message>
    <message>
        <source>À modifier (%1)</source>
        <translation>To modify (%1)</translation>
    </message>
    <message>
        <source>À ajouter (%1)</source>
        <translation>To add (%1)</translation>
    </message>
    <message>
        <source>À supprimer (%1)</source>
        <translation>To delete (%1)</translation>
    </message>
    <message>
        <source>Afficher les éléments protégés (%1)</source>
        <translation>Show protected items (%1)</translation>
    </message>
    <message>
        <source>Afficher les éléments protégés</source>
        <translation>Show protected items</translation>
    </message>
    <message>
        <source>%1 sélectionné(s) • %2</source>
        <translation>%1 selected • %2</translation>
    </message>
    <message>
        <source>Effacer la liste affichée. Les fichiers, l’historique et les compteurs sont conservés.</source>
        <translation>Clear the displayed list. Files, history and counters are kept.</translation>
    </message>
    <message>
        <source>Effacer la liste</source>
        <translation>Clear the list</translation>
    </message>
    <message>
        <source>Aucun changement préparé</source>
        <translation>No changes prepared</translation>
    </message>
    <message>
        <source>Vérifiez le dossier local cible, puis lancez une nouvelle analyse.</source>
        <translation>Check the local target folder, then run a new analysis.</translation>
    </message>
    <message>
        <source>Testez la connexion puis lancez une nouvelle analyse.</source>
        <translation>Test the connection, then run a new analysis.</translation>
    </message>
    <message>
        <source>Aucun changement à afficher</source>
        <translation>No changes to show</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>En cours</source>
        <translation>In progress</translation>
    </message>
    <message>
        <source>Aucune confirmation de fin reçue pour ce fichier. Une nouvelle analyse permet de vérifier son état.</source>
        <translation>No completion confirmation was received for this file. Run a new analysis to check its state.</translation>
    </message>
    <message>
        <source>Inclure dans la reprise</source>
        <translation>Include in retry</translation>
    </message>
    <message>
        <source>Choisir si ce fichier sera repris lors du prochain transfert.</source>
        <translation>Choose whether this file is included when retrying failures.</translation>
    </message>
    <message>
        <source>Première page</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Les exclusions ne peuvent pas être modifiées pour le moment.</source>
        <translation>Exclusions cannot be changed right now.</translation>
    </message>
    <message>
        <source>Choisir le fichier à protéger</source>
        <translation>Choose the file to protect</translation>
    </message>
    <message>
        <source>Choisir le dossier à protéger</source>
        <translation>Choose the folder to protect</translation>
    </message>
    <message>
        <source>Les protections de cette session ne peuvent pas être modifiées pour le moment.</source>
        <translation>This session’s protections cannot be changed right now.</translation>
    </message>
    <message>
        <source>Utilisez un chemin relatif au dossier local source, sans / initial, . ni ...</source>
        <translation>Use a path relative to the local source folder, without a leading /, . or ...</translation>
    </message>
    <message>
        <source>Choisissez un élément situé dans le dossier local source du profil.</source>
        <translation>Choose an item inside the profile’s local source folder.</translation>
    </message>
    <message>
        <source>Choisissez un élément situé dans le dossier local du profil.</source>
        <translation>Choose an item inside the profile’s local folder.</translation>
    </message>
    <message>
        <source>Vérifiez le dossier local cible avant de parcourir ses fichiers.</source>
        <translation>Check the local target folder before browsing its files.</translation>
    </message>
    <message>
        <source>Ajouter une exclusion</source>
        <translation>Add an exclusion</translation>
    </message>
    <message>
        <source>Portée</source>
        <translation>Scope</translation>
    </message>
    <message>
        <source>Chemin, nom ou extension</source>
        <translation>Path, name or extension</translation>
    </message>
    <message>
        <source>Les chemins sont relatifs au dossier local source du profil. Les noms sont comparés sans tenir compte des majuscules.</source>
        <translation>Paths are relative to the profile’s local source folder. Names are compared without regard to capitals.</translation>
    </message>
    <message>
        <source>Les chemins sont relatifs au dossier local du profil. Les noms sont comparés sans tenir compte des majuscules.</source>
        <translation>Paths are relative to the profile’s local folder. Names are compared without regard to capitals.</translation>
    </message>
    <message>
        <source>Ajouter l’exclusion</source>
        <translation>Add exclusion</translation>
    </message>
    <message>
        <source>Fichiers et dossiers de ce profil qui ne sont jamais copiés dans le dossier local cible.</source>
        <translation>Files and folders of this profile that are never copied to the local target folder.</translation>
    </message>
    <message>
        <source>Un élément exclu déjà présent dans le dossier local cible n’est ni remplacé ni supprimé. L’analyse ne le lit pas.</source>
        <translation>An excluded item already in the local target folder is neither replaced nor deleted. The analysis does not read it.</translation>
    </message>
    <message>
        <source>Fichiers et dossiers de ce profil qui ne sont jamais envoyés sur le serveur.</source>
        <translation>Files and folders of this profile that are never sent to the server.</translation>
    </message>
    <message>
        <source>Un élément exclu déjà présent sur le serveur n’est ni remplacé ni supprimé. L’analyse ne le lit pas.</source>
        <translation>An excluded item already on the server is neither replaced nor deleted. The analysis does not read it.</translation>
    </message>
    <message>
        <source>Exclusions proposées</source>
        <translation>Suggested exclusions</translation>
    </message>
    <message>
        <source>Aucune exclusion personnalisée pour ce profil.</source>
        <translation>No custom exclusion for this profile.</translation>
    </message>
    <message>
        <source>Autoriser la modification des éléments exclus dans le dossier local cible</source>
        <translation>Allow changes to excluded items in the local target folder</translation>
    </message>
    <message>
        <source>Autoriser la modification des éléments exclus sur le serveur</source>
        <translation>Allow changes to excluded items on the server</translation>
    </message>
    <message>
        <source>Désactivé (par défaut), Vistrel ne modifie jamais les éléments exclus du dossier local cible dans Déploiement manuel : ni copiés vers la source, ni remplacés, ni renommés, ni supprimés. Activé, ils se gèrent comme les autres, par exemple pour supprimer un élément copié par erreur. Pour les voir ou les masquer, utilisez l’œil sous chaque volet du Déploiement manuel. Auto-déploiement les laisse toujours de côté.</source>
        <translation>Off (the default), Vistrel never changes excluded items of the local target folder in Manual deployment: not copied to the source, replaced, renamed or deleted. On, they are handled like the others, for instance to delete an item copied by mistake. To show or hide them, use the eye below each pane of Manual deployment. Auto-deployment always leaves them aside.</translation>
    </message>
    <message>
        <source>Désactivé (par défaut), Vistrel ne modifie jamais les éléments exclus du serveur dans Déploiement manuel : ni téléchargés, ni remplacés, ni renommés, ni supprimés. Activé, ils se gèrent comme les autres, par exemple pour supprimer un élément publié par erreur. Pour les voir ou les masquer, utilisez l’œil sous chaque volet du Déploiement manuel. Auto-déploiement les laisse toujours de côté.</source>
        <translation>Off (the default), Vistrel never changes excluded items of the server in Manual deployment: not downloaded, replaced, renamed or deleted. On, they are handled like the others, for instance to delete an item published by mistake. To show or hide them, use the eye below each pane of Manual deployment. Auto-deployment always leaves them aside.</translation>
    </message>
    <message>
        <source>« %@ » pourra de nouveau être copié dans le dossier local cible, et un élément déjà présent remplacé ou supprimé, après une nouvelle analyse. Aucun fichier n’est supprimé maintenant.</source>
        <translation>“%@” may be copied to the local target folder again, and an item already there replaced or deleted, after a new analysis. No file is deleted now.</translation>
    </message>
    <message>
        <source>« %@ » pourra de nouveau être envoyé sur le serveur, et un élément déjà présent remplacé ou supprimé, après une nouvelle analyse. Aucun fichier n’est supprimé maintenant.</source>
        <translation>“%@” may be sent to the server again, and an item already there replaced or deleted, after a new analysis. No file is deleted now.</translation>
    </message>
    <message>
        <source>Retirer cette exclusion ?</source>
        <translation>Remove this exclusion?</translation>
    </message>
    <message>
        <source>Retirer l’exclusion</source>
        <translation>Remove exclusion</translation>
    </message>
    <message>
        <source>Configurer une protection</source>
        <translation>Set up a protection</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Changer de catégorie modifie uniquement le rangement, pas les fichiers protégés.</source>
        <translation>Changing the category only changes how rules are sorted, not which files are protected.</translation>
    </message>
    <message>
        <source>Les chemins sont relatifs au dossier local source du profil et s’appliquent aux mêmes emplacements dans le dossier local cible.</source>
        <translation>Paths are relative to the profile’s local source folder and apply to the same places in the local target folder.</translation>
    </message>
    <message>
        <source>Les chemins sont relatifs au dossier local du profil et s’appliquent aux mêmes emplacements sur le serveur.</source>
        <translation>Paths are relative to the profile’s local folder and apply to the same places on the server.</translation>
    </message>
    <message>
        <source>Appliquer la protection</source>
        <translation>Apply protection</translation>
    </message>
    <message>
        <source>Un fichier précis</source>
        <translation>A specific file</translation>
    </message>
    <message>
        <source>Un dossier et son contenu</source>
        <translation>A folder and its contents</translation>
    </message>
    <message>
        <source>Tous les dossiers de ce nom</source>
        <translation>All folders with this name</translation>
    </message>
    <message>
        <source>Tous les fichiers de ce nom</source>
        <translation>All files with this name</translation>
    </message>
    <message>
        <source>Un type de fichier</source>
        <translation>A file type</translation>
    </message>
    <message>
        <source>Intégrée · exception de session possible</source>
        <translation>Built in · session exception possible</translation>
    </message>
    <message>
        <source>Intégrée · toujours protégée</source>
        <translation>Built in · always protected</translation>
    </message>
    <message>
        <source>Toujours active</source>
        <translation>Always on</translation>
    </message>
    <message>
        <source>Les journaux .log restent toujours protégés. La protection .htaccess peut être suspendue pour cette session uniquement.</source>
        <translation>.log files always stay protected. The .htaccess protection can be suspended for this session only.</translation>
    </message>
    <message>
        <source>Toute l’arborescence choisie est comparée sans dossier imposé.</source>
        <translation>The whole chosen tree is compared, with no folder imposed.</translation>
    </message>
    <message>
        <source>Un fichier inconnu du dossier local cible n’est jamais supprimé.</source>
        <translation>A file of the local target folder that Vistrel does not know is never deleted.</translation>
    </message>
    <message>
        <source>Un fichier distant inconnu n’est jamais supprimé.</source>
        <translation>A remote file that Vistrel does not know is never deleted.</translation>
    </message>
    <message>
        <source>Les liens symboliques sont bloqués.</source>
        <translation>Symbolic links are blocked.</translation>
    </message>
    <message>
        <source>Les suppressions passent après tous les envois réussis.</source>
        <translation>Deletions come after every successful upload.</translation>
    </message>
    <message>
        <source>.DS_Store, fichiers AppleDouble, placeholders iCloud et temporaires sont ignorés.</source>
        <translation>.DS_Store, AppleDouble files, iCloud placeholders and temporary files are ignored.</translation>
    </message>
    <message>
        <source>Ces protections s’appliquent uniquement au profil « %1 ».</source>
        <translation>These protections apply only to the profile “%1”.</translation>
    </message>
    <message>
        <source>Un interrupteur activé signifie que les données sont protégées. Une protection désactivée le reste jusqu’à ce que vous la réactiviez.</source>
        <translation>A switch that is on means the data is protected. A protection switched off stays off until you switch it on again.</translation>
    </message>
    <message>
        <source>Les protections empêchent les modifications dans le dossier local cible, sans bloquer les copies vers le dossier local source.</source>
        <translation>Protections prevent changes in the local target folder, without blocking copies to the local source folder.</translation>
    </message>
    <message>
        <source>Les protections empêchent les modifications sur le serveur, sans bloquer les téléchargements vers le dossier local.</source>
        <translation>Protections prevent changes on the server, without blocking downloads to the local folder.</translation>
    </message>
    <message>
        <source>Pour un envoi ponctuel, utilisez plutôt Cette session.</source>
        <translation>For a one-off upload, use This session instead.</translation>
    </message>
    <message>
        <source>Ajouter une protection</source>
        <translation>Add a protection</translation>
    </message>
    <message>
        <source>Aucune protection</source>
        <translation>No protection</translation>
    </message>
    <message>
        <source>Règles non désactivables</source>
        <translation>Rules that cannot be switched off</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Les éléments qui ne seront plus protégés pourront être modifiés ou supprimés lors d’un transfert. Une nouvelle analyse sera nécessaire.</source>
        <translation>Items that are no longer protected may be changed or deleted during a transfer. A new analysis will be needed.</translation>
    </message>
    <message>
        <source>Les éléments qui ne seront plus protégés pourront être modifiés ou supprimés lors d’un transfert. La protection restera désactivée jusqu’à ce que vous la réactiviez. Pour un envoi ponctuel, utilisez plutôt Cette session. Une nouvelle analyse sera nécessaire.</source>
        <translation>Items that are no longer protected may be changed or deleted during a transfer. The protection stays off until you switch it on again. For a one-off upload, use This session instead. A new analysis will be needed.</translation>
    </message>
    <message>
        <source>Modifier cette protection ?</source>
        <translation>Change this protection?</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Retirer cette protection ?</source>
        <translation>Remove this protection?</translation>
    </message>
    <message>
        <source>Aucun fichier ne sera supprimé maintenant. Les éléments concernés pourront toutefois être transférés ou supprimés après une nouvelle analyse.</source>
        <translation>No file will be deleted now. The items concerned may however be transferred or deleted after a new analysis.</translation>
    </message>
    <message>
        <source>Retirer la protection</source>
        <translation>Remove protection</translation>
    </message>
    <message>
        <source>Ces choix disparaissent quand vous quittez Vistrel ou changez de profil. Modifier une protection impose une nouvelle analyse.</source>
        <translation>These choices are cleared when you quit Vistrel or change profiles. Changing a protection requires a new analysis.</translation>
    </message>
    <message>
        <source>Suspendre une protection</source>
        <translation>Suspend a protection</translation>
    </message>
    <message>
        <source>Protections temporaires</source>
        <translation>Temporary protections</translation>
    </message>
    <message>
        <source>Aucune protection temporaire ajoutée</source>
        <translation>No temporary protection added</translation>
    </message>
    <message>
        <source>Vous pourrez suspendre les protections de votre choix sans autre confirmation, pour autoriser les ajouts, remplacements et suppressions. Désactivez l’interrupteur principal pour annuler ces suspensions. Les journaux restent protégés sauf exception ciblée via le cadenas du volet Dossier local cible. Les fichiers internes restent exclus.</source>
        <translation>You will be able to suspend the protections you choose without further confirmation, to allow additions, replacements and deletions. Switch the main switch off to cancel these suspensions. Logs stay protected unless targeted through the lock of the Local target folder pane. Internal files stay excluded.</translation>
    </message>
    <message>
        <source>Vous pourrez suspendre les protections de votre choix sans autre confirmation, pour autoriser les ajouts, remplacements et suppressions. Désactivez l’interrupteur principal pour annuler ces suspensions. Les journaux restent protégés sauf exception ciblée via le cadenas du volet distant. Les fichiers internes restent exclus.</source>
        <translation>You will be able to suspend the protections you choose without further confirmation, to allow additions, replacements and deletions. Switch the main switch off to cancel these suspensions. Logs stay protected unless targeted through the lock of the remote pane. Internal files stay excluded.</translation>
    </message>
    <message>
        <source>Autoriser la suspension des protections ?</source>
        <translation>Allow suspending protections?</translation>
    </message>
    <message>
        <source>Autoriser pour cette session</source>
        <translation>Allow for this session</translation>
    </message>
    <message>
        <source>Une protection suspendue autorise les ajouts, remplacements et suppressions. Les journaux restent protégés sauf exception ciblée via le cadenas du volet Dossier local cible. Les fichiers internes restent exclus.</source>
        <translation>A suspended protection allows additions, replacements and deletions. Logs stay protected unless targeted through the lock of the Local target folder pane. Internal files stay excluded.</translation>
    </message>
    <message>
        <source>Une protection suspendue autorise les ajouts, remplacements et suppressions. Les journaux restent protégés sauf exception ciblée via le cadenas du volet distant. Les fichiers internes restent exclus.</source>
        <translation>A suspended protection allows additions, replacements and deletions. Logs stay protected unless targeted through the lock of the remote pane. Internal files stay excluded.</translation>
    </message>
    <message>
        <source>Ajouter depuis le dossier local cible</source>
        <translation>Add from the local target folder</translation>
    </message>
    <message>
        <source>Ajouter depuis le serveur</source>
        <translation>Add from the server</translation>
    </message>
    <message>
        <source>Sélectionnez un élément du dossier local cible à ignorer pour cette session. Son contenu reste intact.</source>
        <translation>Select an item of the local target folder to leave alone for this session. Its contents stay untouched.</translation>
    </message>
    <message>
        <source>Sélectionnez un fichier ou un dossier distant à ignorer pour cette session. Son contenu reste intact.</source>
        <translation>Select a remote file or folder to leave alone for this session. Its contents stay untouched.</translation>
    </message>
    <message>
        <source>Navigation en lecture seule • aucun fichier n’est transféré</source>
        <translation>Read-only browsing • no file is transferred</translation>
    </message>
    <message>
        <source>Protéger un élément du dossier local cible</source>
        <translation>Protect an item of the local target folder</translation>
    </message>
    <message>
        <source>Protéger un élément distant</source>
        <translation>Protect a remote item</translation>
    </message>
    <message>
        <source>Dossier parent</source>
        <translation>Parent folder</translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Protéger pour cette session</source>
        <translation>Protect for this session</translation>
    </message>
    <message>
        <source>Chargement…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>1 modèle de règles</source>
        <translation>1 rule template</translation>
    </message>
    <message>
        <source>%d modèles de règles</source>
        <translation>%d rule templates</translation>
    </message>
    <message>
        <source>Les protections seront réactivées. Choisissez de nouveau les dossiers locaux source et cible.</source>
        <translation>Protections will be turned back on. Choose the local source and target folders again.</translation>
    </message>
    <message>
        <source>Les protections seront réactivées. Choisissez de nouveau les dossiers locaux (source, et cible pour une destination locale), renseignez les mots de passe et vérifiez l’identité des serveurs.</source>
        <translation>Protections will be turned back on. Choose the local folders again (source, and target for a local destination), enter the passwords and verify the servers’ identity.</translation>
    </message>
    <message>
        <source>Les protections seront réactivées. Choisissez de nouveau les dossiers locaux, renseignez les mots de passe et vérifiez l’identité des serveurs.</source>
        <translation>Protections will be turned back on. Choose the local folders again, enter the passwords and verify the servers’ identity.</translation>
    </message>
    <message>
        <source>EFFACER</source>
        <translation>ERASE</translation>
    </message>
    <message>
        <source>1 profil et ses réglages</source>
        <translation>1 profile and its settings</translation>
    </message>
    <message>
        <source>%d profils et leurs réglages</source>
        <translation>%d profiles and their settings</translation>
    </message>
    <message>
        <source>Les mots de passe enregistrés de ces profils</source>
        <translation>The saved passwords of these profiles</translation>
    </message>
    <message>
        <source>1 opération de l’historique</source>
        <translation>1 history entry</translation>
    </message>
    <message>
        <source>%d opérations de l’historique</source>
        <translation>%d history entries</translation>
    </message>
    <message>
        <source>Tous les réglages de l’app</source>
        <translation>All app settings</translation>
    </message>
    <message>
        <source>Les fichiers de vos sites, sur cet ordinateur et sur les serveurs</source>
        <translation>Your sites’ files, on this computer and on the servers</translation>
    </message>
    <message>
        <source>Les sauvegardes et exports déjà enregistrés</source>
        <translation>Backups and exports already saved</translation>
    </message>
    <message>
        <source>Vos profils sur le serveur WebDAV et vos autres ordinateurs</source>
        <translation>Your profiles on the WebDAV server and your other computers</translation>
    </message>
    <message>
        <source>Vos badges</source>
        <translation>Your badges</translation>
    </message>
    <message>
        <source>Choisissez d’abord un mot de passe des exports dans Réglages &gt; Données.</source>
        <translation>First choose an export password in Settings &gt; Data.</translation>
    </message>
    <message>
        <source>Enregistrez les modifications avant d’importer, d’exporter ou de sauvegarder.</source>
        <translation>Save your changes before importing, exporting or backing up.</translation>
    </message>
    <message>
        <source>Configuration exportée.</source>
        <translation>Configuration exported.</translation>
    </message>
    <message>
        <source>Les configurations, les profils, l’espace de travail et les versions remplacées sont réunis dans ce dossier.</source>
        <translation>Configurations, profiles, the workspace and replaced versions are kept together in this folder.</translation>
    </message>
    <message>
        <source>Les configurations, les profils et l’espace de travail sont réunis dans ce dossier.</source>
        <translation>Configurations, profiles and the workspace are kept together in this folder.</translation>
    </message>
    <message>
        <source>Changer de dossier…</source>
        <translation>Change Folder…</translation>
    </message>
    <message>
        <source>Dossier de l’application</source>
        <translation>App folder</translation>
    </message>
    <message>
        <source>Autorisez l’accès à Documents/Vistrel pour réunir vos fichiers dans ce dossier. Vos profils existants seront conservés et chiffrés.</source>
        <translation>Allow access to Documents/Vistrel to keep your files together in this folder. Your existing profiles will be kept and encrypted.</translation>
    </message>
    <message>
        <source>Importer une configuration</source>
        <translation>Import a configuration</translation>
    </message>
    <message>
        <source>Les profils seront ajoutés comme de nouvelles copies. Aucun profil existant ne sera remplacé et aucune connexion ne sera lancée.</source>
        <translation>The profiles will be added as new copies. No existing profile will be replaced and no connection will be started.</translation>
    </message>
    <message>
        <source>Importer aussi les paramètres de l’application</source>
        <translation>Also import the app settings</translation>
    </message>
    <message>
        <source>Le raccourci importé reste désactivé. Le mode d’enregistrement importé détermine si les copies sont conservées immédiatement ou après Enregistrer.</source>
        <translation>The imported shortcut stays turned off. The imported saving mode decides whether the copies are kept at once or after Save.</translation>
    </message>
    <message>
        <source>Importer les copies</source>
        <translation>Import Copies</translation>
    </message>
    <message>
        <source>Conserver les configurations précédentes</source>
        <translation>Keep previous configurations</translation>
    </message>
    <message>
        <source>Après chaque modification enregistrée, les cinq dernières versions automatiques sont conservées dans Configuration, sous le nom settings_AAAA-MM-JJ_HH-MM-SS.vistrel.</source>
        <translation>After each saved change, the last five automatic versions are kept in Configuration, named settings_YYYY-MM-DD_HH-MM-SS.vistrel.</translation>
    </message>
    <message>
        <source>Dernière configuration conservée :</source>
        <translation>Last configuration kept:</translation>
    </message>
    <message>
        <source>Créer une copie maintenant</source>
        <translation>Make a Copy Now</translation>
    </message>
    <message>
        <source>Exporter et importer</source>
        <translation>Export and import</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Importer…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Tout effacer et repartir de zéro ?</source>
        <translation>Erase everything and start from scratch?</translation>
    </message>
    <message>
        <source>Sera supprimé de cet ordinateur</source>
        <translation>Will be removed from this computer</translation>
    </message>
    <message>
        <source>Sera conservé</source>
        <translation>Will be kept</translation>
    </message>
    <message>
        <source>Cette action est définitive. Sans export ni sauvegarde, les profils devront être recréés.</source>
        <translation>This cannot be undone. Without an export or a backup, the profiles will have to be created again.</translation>
    </message>
    <message>
        <source>Pour confirmer, tapez %@ :</source>
        <translation>To confirm, type %@:</translation>
    </message>
    <message>
        <source>Exporter d’abord…</source>
        <translation>Export First…</translation>
    </message>
    <message>
        <source>Tout effacer définitivement</source>
        <translation>Erase Everything Permanently</translation>
    </message>
    <message>
        <source>Aucun profil dans %@</source>
        <translation>No profiles in %@</translation>
    </message>
    <message>
        <source>Vistrel ne trouve plus ses profils. Rien n’a été supprimé par Vistrel. Si votre dossier Vistrel existe encore ailleurs, choisissez-le plutôt : il sera repris tel quel. S’il est dans la Corbeille ou dans une sauvegarde, remettez-le en place.</source>
        <translation>Vistrel can no longer find its profiles. Vistrel deleted nothing. If your Vistrel folder still exists elsewhere, choose it instead: it will be used as it is. If it is in the Trash or in a backup, put it back.</translation>
    </message>
    <message>
        <source>Importer une archive…</source>
        <translation>Import an Archive…</translation>
    </message>
    <message>
        <source>Un fichier .vistrel exporté ou sauvegardé ailleurs : le dossier est recréé avec ses profils.</source>
        <translation>A .vistrel file exported or saved elsewhere: the folder is recreated with its profiles.</translation>
    </message>
    <message>
        <source>Repartir d’une bibliothèque vide</source>
        <translation>Start from an Empty Library</translation>
    </message>
    <message>
        <source>Le dossier est recréé sans profil ; vous en créez un nouveau.</source>
        <translation>The folder is recreated without profiles; you create a new one.</translation>
    </message>
    <message>
        <source>Rien n’est créé tant que vous n’avez pas choisi.</source>
        <translation>Nothing is created until you choose.</translation>
    </message>
    <message>
        <source>Modifications détectées dans le dossier local cible</source>
        <translation>Changes detected in the local target folder</translation>
    </message>
    <message>
        <source>Choisissez les versions à conserver avant de poursuivre. Conserver la version de la cible ignore ce fichier pour ce transfert, sans le recopier dans le dossier local source.</source>
        <translation>Choose which versions to keep before continuing. Keeping the target’s version skips this file for this transfer, without copying it back into the local source folder.</translation>
    </message>
    <message>
        <source>Conserver la version de la cible</source>
        <translation>Keep the target’s version</translation>
    </message>
    <message>
        <source>Remplacer par la version de la source</source>
        <translation>Replace with the source’s version</translation>
    </message>
    <message>
        <source>Modifications détectées sur le serveur</source>
        <translation>Changes detected on the server</translation>
    </message>
    <message>
        <source>Choisissez les versions à conserver avant de poursuivre. Conserver la version distante ignore ce fichier pour ce transfert, sans le télécharger.</source>
        <translation>Choose which versions to keep before continuing. Keeping the remote version skips this file for this transfer, without downloading it.</translation>
    </message>
    <message>
        <source>Conserver la version distante</source>
        <translation>Keep the remote version</translation>
    </message>
    <message>
        <source>Remplacer par la version locale</source>
        <translation>Replace with the local version</translation>
    </message>
    <message>
        <source>Appliquer à tous les éléments</source>
        <translation>Apply to all items</translation>
    </message>
    <message>
        <source>État</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Analyser</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Exporter puis supprimer</source>
        <translation>Export, Then Delete</translation>
    </message>
    <message>
        <source>Le nom du profil ne peut pas contenir de retour à la ligne ni de caractère de contrôle.</source>
        <translation>The profile name cannot contain a line break or a control character.</translation>
    </message>
    <message>
        <source>Créez un profil pour choisir votre serveur, votre dossier local et vos protections. Aucun serveur n’est configuré automatiquement.</source>
        <translation>Create a profile to choose your server, your local folder and your protections. No server is set up automatically.</translation>
    </message>
    <message>
        <source>Créer un profil</source>
        <translation>Create a Profile</translation>
    </message>
    <message>
        <source>Confirmation des transferts manuels</source>
        <translation>Confirmation of manual transfers</translation>
    </message>
    <message>
        <source>Ces choix remplacent ceux du profil jusqu’à la fin de la session.</source>
        <translation>These choices replace the profile’s until the end of the session.</translation>
    </message>
    <message>
        <source>Demander une confirmation avant chaque transfert, y compris par double-clic ou glisser-déposer.</source>
        <translation>Ask for confirmation before each transfer, including by double-click or drag and drop.</translation>
    </message>
    <message>
        <source>Dossier local source → Dossier local cible</source>
        <translation>Local source folder → Local target folder</translation>
    </message>
    <message>
        <source>Dossier local → Dossier distant</source>
        <translation>Local folder → Remote folder</translation>
    </message>
    <message>
        <source>Dossier local cible → Dossier local source</source>
        <translation>Local target folder → Local source folder</translation>
    </message>
    <message>
        <source>Dossier distant → Dossier local</source>
        <translation>Remote folder → Local folder</translation>
    </message>
    <message>
        <source>Les protections du dossier local cible n’empêchent pas la copie vers le dossier local source.</source>
        <translation>The local target folder’s protections do not prevent copying to the local source folder.</translation>
    </message>
    <message>
        <source>Les protections distantes n’empêchent pas le téléchargement vers le dossier local.</source>
        <translation>Remote protections do not prevent downloading to the local folder.</translation>
    </message>
    <message>
        <source>Utiliser les choix du profil</source>
        <translation>Use the Profile’s Choices</translation>
    </message>
    <message>
        <source>Nouveau profil</source>
        <translation>New Profile</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Enregistrer le nom</source>
        <translation>Save Name</translation>
    </message>
    <message>
        <source>Profil actif</source>
        <translation>Active profile</translation>
    </message>
    <message>
        <source>Nom du profil</source>
        <translation>Profile name</translation>
    </message>
    <message>
        <source>Conserver la version locale</source>
        <translation>Keep the local version</translation>
    </message>
    <message>
        <source>Conserver la version de la source</source>
        <translation>Keep the source version</translation>
    </message>
    <message>
        <source>La version locale fait référence en cas de conflit, y compris si le fichier a été supprimé localement. Les protections restent appliquées.</source>
        <translation>The local version prevails in a conflict, even if the file was deleted locally. Protections still apply.</translation>
    </message>
    <message>
        <source>La version du dossier local source fait référence en cas de conflit, y compris si le fichier y a été supprimé. Les protections restent appliquées.</source>
        <translation>The local source folder’s version prevails in a conflict, even if the file was deleted there. Protections still apply.</translation>
    </message>
    <message>
        <source>Ignore les éléments en conflit pour ce transfert, sans télécharger la version distante.</source>
        <translation>Skips the conflicting items for this transfer, without downloading the remote version.</translation>
    </message>
    <message>
        <source>Ignore les éléments en conflit pour ce transfert, sans recopier la version du dossier local cible dans le dossier local source.</source>
        <translation>Skips the conflicting items for this transfer, without copying the local target folder’s version back into the local source folder.</translation>
    </message>
    <message>
        <source>Demander à chaque analyse</source>
        <translation>Ask after each analysis</translation>
    </message>
    <message>
        <source>Présente les conflits après chaque analyse pour choisir la version à conserver avant le transfert.</source>
        <translation>Shows the conflicts after each analysis so you can choose the version to keep before the transfer.</translation>
    </message>
    <message>
        <source>Ces réglages s’appliquent uniquement au profil « %1 ».</source>
        <translation>These settings apply only to the profile “%1”.</translation>
    </message>
    <message>
        <source>Les protections du profil restent appliquées quel que soit le mode de déploiement.</source>
        <translation>The profile’s protections apply whatever the deployment mode.</translation>
    </message>
    <message>
        <source>Un seul bouton enchaîne l’analyse et le transfert pour ce profil, sans confirmation du plan, en respectant ses protections. Désactivez-le pour garder les deux boutons Analyser et Lancer le transfert.</source>
        <translation>A single button runs the analysis and then the transfer for this profile, without confirming the plan, while respecting its protections. Turn it off to keep the two buttons Analyse and Start Transfer.</translation>
    </message>
    <message>
        <source>Lancer le transfert sans confirmation</source>
        <translation>Start the transfer without confirmation</translation>
    </message>
    <message>
        <source>Disponible quand Analyser et transférer est désactivé : ce mode ne demande déjà aucune confirmation.</source>
        <translation>Available when Analyse and Transfer is off: that mode already asks for no confirmation.</translation>
    </message>
    <message>
        <source>Après l’analyse, « Lancer le transfert » démarre aussitôt, sans la fenêtre « Confirmer le déploiement ». Relisez le plan avant : les fichiers supprimés vont dans la Corbeille ou dans « Versions remplacées », jamais effacés.</source>
        <translation>After the analysis, “Start Transfer” begins at once, without the “Confirm deployment” window. Review the plan first: deleted files go to the Trash or to “Versions remplacées”, never erased.</translation>
    </message>
    <message>
        <source>Après l’analyse, « Lancer le transfert » démarre aussitôt, sans la fenêtre « Confirmer le déploiement ». Relisez le plan avant : les suppressions sont définitives.</source>
        <translation>After the analysis, “Start Transfer” begins at once, without the “Confirm deployment” window. Review the plan first: deletions are final.</translation>
    </message>
    <message>
        <source>Fichier modifié dans le dossier local cible depuis la dernière copie</source>
        <translation>File changed in the local target folder since the last copy</translation>
    </message>
    <message>
        <source>Fichier modifié sur le serveur depuis le dernier envoi</source>
        <translation>File changed on the server since the last upload</translation>
    </message>
    <message>
        <source>Quand un fichier déjà copié par Vistrel a été changé ou supprimé dans le dossier local cible par quelqu’un d’autre, l’analyse applique ce choix. Les protections restent appliquées.</source>
        <translation>When a file Vistrel already copied was changed or deleted in the local target folder by someone else, the analysis applies this choice. Protections still apply.</translation>
    </message>
    <message>
        <source>Quand un fichier déjà publié par Vistrel a été changé ou supprimé sur le serveur par quelqu’un d’autre, l’analyse applique ce choix. Les protections restent appliquées.</source>
        <translation>When a file Vistrel already published was changed or deleted on the server by someone else, the analysis applies this choice. Protections still apply.</translation>
    </message>
    <message>
        <source>Ce choix s’applique aux prochaines analyses.</source>
        <translation>This choice applies to the next analyses.</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Dossiers</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Déploiement</source>
        <translation>Deployment</translation>
    </message>
    <message>
        <source>Protections</source>
        <translation>Protections</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Exclusions</translation>
    </message>
    <message>
        <source>Cette session</source>
        <translation>This Session</translation>
    </message>
    <message>
        <source>Chaque profil possède sa destination,</source>
        <translation>Each profile has its own destination,</translation>
    </message>
    <message>
        <source>son dossier local source, son dossier local cible et ses protections.</source>
        <translation>its local source folder, its local target folder and its protections.</translation>
    </message>
    <message>
        <source>Chaque profil possède sa connexion,</source>
        <translation>Each profile has its own connection,</translation>
    </message>
    <message>
        <source>son dossier local, son dossier distant et ses protections.</source>
        <translation>its local folder, its remote folder and its protections.</translation>
    </message>
    <message>
        <source>Réglages du profil</source>
        <translation>Profile settings</translation>
    </message>
    <message>
        <source>Supprimer ce profil ?</source>
        <translation>Delete this profile?</translation>
    </message>
    <message>
        <source>Le profil et ses réglages seront supprimés. Vous pouvez d’abord exporter une copie chiffrée de ce profil, sans ses dossiers locaux source et cible. Les fichiers des dossiers locaux source et cible ne seront pas modifiés.</source>
        <translation>The profile and its settings will be deleted. You can first export an encrypted copy of this profile, without its local source and target folders. The files in the local source and target folders will not be changed.</translation>
    </message>
    <message>
        <source>Le profil, ses réglages et son mot de passe enregistré seront supprimés. Vous pouvez d’abord exporter une copie chiffrée de ce profil, sans le mot de passe de connexion. Les fichiers locaux et distants ne seront pas modifiés.</source>
        <translation>The profile, its settings and its saved password will be deleted. You can first export an encrypted copy of this profile, without the connection password. Local and remote files will not be changed.</translation>
    </message>
    <message>
        <source>Chiffrement requis</source>
        <translation>Encryption required</translation>
    </message>
    <message>
        <source>Choisissez un mot de passe dans Réglages &gt; Données, puis recommencez l’exportation. Votre profil est conservé.</source>
        <translation>Choose a password in Settings &gt; Data, then export again. Your profile is kept.</translation>
    </message>
    <message>
        <source>Ouvrir les réglages</source>
        <translation>Open Settings</translation>
    </message>
    <message>
        <source>cette version n’a pas d’adresse de mise à jour</source>
        <translation>this version has no update address</translation>
    </message>
    <message>
        <source>Serveur distant</source>
        <translation>Remote server</translation>
    </message>
    <message>
        <source>Choisir une application</source>
        <translation>Choose an application</translation>
    </message>
    <message>
        <source>Nom de fichier</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Dernière modification</source>
        <translation>Last modified</translation>
    </message>
    <message>
        <source>Taille de fichier</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>Type de fichier</source>
        <translation>File type</translation>
    </message>
    <message>
        <source>Exclu</source>
        <translation>Excluded</translation>
    </message>
    <message>
        <source>Vérifiez le dossier local cible pour afficher ses fichiers.</source>
        <translation>Check the local target folder to show its files.</translation>
    </message>
    <message>
        <source>Connectez-vous pour afficher les fichiers distants.</source>
        <translation>Connect to show the remote files.</translation>
    </message>
    <message>
        <source>Ce dossier est vide</source>
        <translation>This folder is empty</translation>
    </message>
    <message>
        <source>Ce dossier ne contient que des éléments exclus, masqués.</source>
        <translation>This folder holds only excluded items, which are hidden.</translation>
    </message>
    <message>
        <source>%d élément exclu affiché</source>
        <translation>%d excluded item shown</translation>
    </message>
    <message>
        <source>%d éléments exclus affichés</source>
        <translation>%d excluded items shown</translation>
    </message>
    <message>
        <source>Masquer à nouveau les éléments exclus</source>
        <translation>Hide the excluded items again</translation>
    </message>
    <message>
        <source>%d élément exclu masqué</source>
        <translation>%d excluded item hidden</translation>
    </message>
    <message>
        <source>%d éléments exclus masqués</source>
        <translation>%d excluded items hidden</translation>
    </message>
    <message>
        <source>Afficher les éléments exclus de ce volet, en gris ; Vistrel s’en souvient pour ce profil sur cet ordinateur</source>
        <translation>Show this pane’s excluded items, in grey; Vistrel remembers it for this profile on this computer</translation>
    </message>
    <message>
        <source>Le double-clic ouvre les dossiers et transfère les fichiers.</source>
        <translation>Double-clicking opens folders and transfers files.</translation>
    </message>
    <message>
        <source>Glissez les fichiers ou dossiers vers l’autre volet pour les transférer.</source>
        <translation>Drag files or folders to the other pane to transfer them.</translation>
    </message>
    <message>
        <source>Double-cliquez sur un dossier pour l’ouvrir, ou sur « .. » pour remonter d’un niveau.</source>
        <translation>Double-click a folder to open it, or “..” to go up one level.</translation>
    </message>
    <message>
        <source>Le glisser-déposer utilise le dossier visé ou, si aucun dossier n’est visé, le dossier ouvert du volet de destination.</source>
        <translation>Drag and drop uses the folder you drop on or, when you drop on no folder, the folder open in the destination pane.</translation>
    </message>
    <message>
        <source>Le double-clic et la commande Transférer conservent le même chemin relatif.</source>
        <translation>Double-clicking and the Transfer command keep the same relative path.</translation>
    </message>
    <message>
        <source>Le double-clic et la commande Transférer utilisent le dossier ouvert de l’autre volet.</source>
        <translation>Double-clicking and the Transfer command use the folder open in the other pane.</translation>
    </message>
    <message>
        <source>Glissez aussi des fichiers ou dossiers entre un volet et le gestionnaire de fichiers. Les confirmations de transfert du profil restent appliquées.</source>
        <translation>You can also drag files or folders between a pane and the file manager. The profile’s transfer confirmations still apply.</translation>
    </message>
    <message>
        <source>Actualisation à l’ouverture des dossiers et après chaque opération. Utilisez Actualiser pour les changements externes.</source>
        <translation>Refreshed when folders open and after each operation. Use Refresh for outside changes.</translation>
    </message>
    <message>
        <source>Exclu du profil : jamais copié vers le dossier local cible</source>
        <translation>Excluded by the profile: never copied to the local target folder</translation>
    </message>
    <message>
        <source>Exclu du profil : jamais envoyé sur le serveur</source>
        <translation>Excluded by the profile: never sent to the server</translation>
    </message>
    <message>
        <source>Exclu du profil : affiché et modifiable dans le dossier local cible</source>
        <translation>Excluded by the profile: shown and changeable in the local target folder</translation>
    </message>
    <message>
        <source>Exclu du profil : jamais copié ni modifié</source>
        <translation>Excluded by the profile: never copied or changed</translation>
    </message>
    <message>
        <source>Exclu du profil : affiché et modifiable sur le serveur</source>
        <translation>Excluded by the profile: shown and changeable on the server</translation>
    </message>
    <message>
        <source>Exclu du profil : jamais téléchargé ni modifié</source>
        <translation>Excluded by the profile: never downloaded or changed</translation>
    </message>
    <message>
        <source>Vistrel - Déploiement manuel</source>
        <translation>Vistrel - Manual deployment</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Distant</source>
        <translation>Remote</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Transférer la sélection</source>
        <translation>Transfer selection</translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation>Delete selection</translation>
    </message>
    <message>
        <source>Ouvrir avec</source>
        <translation>Open with</translation>
    </message>
    <message>
        <source>Autre…</source>
        <translation>Other…</translation>
    </message>
    <message>
        <source>Afficher dans le gestionnaire de fichiers</source>
        <translation>Show in the file manager</translation>
    </message>
    <message>
        <source>Afficher toutes les colonnes</source>
        <translation>Show all columns</translation>
    </message>
    <message>
        <source>%lld %</source>
        <translation>%lld%</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Transférer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Éléments : %lld</source>
        <translation>Items: %lld</translation>
    </message>
    <message>
        <source>Redimensionner les deux volets</source>
        <translation>Resize both panes</translation>
    </message>
    <message>
        <source>Utiliser le déploiement manuel</source>
        <translation>Using manual deployment</translation>
    </message>
    <message>
        <source>Le trousseau du bureau n’a pas pu effacer les informations du compte WebDAV. Réessayez après avoir fermé ses autres demandes.</source>
        <translation>The desktop keyring could not erase the WebDAV account details. Try again after closing its other prompts.</translation>
    </message>
    <message>
        <source>Aucun compte WebDAV utilisable sur cet ordinateur : renseignez-le dans « Compte WebDAV ».</source>
        <translation>No usable WebDAV account on this computer: fill it in under “WebDAV account”.</translation>
    </message>
    <message>
        <source>En pause : le serveur WebDAV refuse l’accès de Vistrel sur cet ordinateur.</source>
        <translation>Paused: the WebDAV server refuses Vistrel access from this computer.</translation>
    </message>
    <message>
        <source>Le serveur WebDAV est momentanément indisponible. Nouvel essai automatique.</source>
        <translation>The WebDAV server is temporarily unavailable. Retrying automatically.</translation>
    </message>
    <message>
        <source>L’espace du serveur WebDAV est plein : la synchronisation est en pause.</source>
        <translation>The WebDAV server’s storage is full: sync is paused.</translation>
    </message>
    <message>
        <source>Les données de Vistrel ont été supprimées du serveur WebDAV : la synchronisation est désactivée. Réactivez-la pour envoyer les profils de cet ordinateur.</source>
        <translation>Vistrel’s data was deleted from the WebDAV server: sync is turned off. Turn it on again to send this computer’s profiles.</translation>
    </message>
    <message>
        <source>La phrase secrète enregistrée n’ouvre plus les données du serveur.</source>
        <translation>The saved passphrase no longer opens the server’s data.</translation>
    </message>
    <message>
        <source>Dossiers locaux de chaque profil (source, et cible d’une destination locale)</source>
        <translation>Each profile’s local folders (source, and target of a local destination)</translation>
    </message>
    <message>
        <source>Dossier local de chaque profil</source>
        <translation>Each profile’s local folder</translation>
    </message>
    <message>
        <source>Choisissez le dossier local source et le dossier local cible : ils restent propres à chaque ordinateur.</source>
        <translation>Choose the local source folder and the local target folder: they stay specific to each computer.</translation>
    </message>
    <message>
        <source>Pour chaque profil : choisissez le dossier local et saisissez le mot de passe (jamais synchronisés). L’identité du serveur sera vérifiée au premier test de connexion.</source>
        <translation>For each profile: choose the local folder and enter the password (never synced). The server identity will be verified at the first connection test.</translation>
    </message>
    <message>
        <source>Pour chaque profil : choisissez ses dossiers locaux et, pour un serveur, saisissez le mot de passe (jamais synchronisés). L’identité du serveur sera vérifiée au premier test de connexion.</source>
        <translation>For each profile: choose its local folders and, for a server, enter the password (never synced). The server identity will be verified at the first connection test.</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : aucun compte WebDAV sur cet ordinateur</source>
        <translation>WebDAV server unavailable: no WebDAV account on this computer</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : l’accès de Vistrel est refusé</source>
        <translation>WebDAV server unavailable: Vistrel’s access is refused</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : espace plein</source>
        <translation>WebDAV server unavailable: storage full</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : la phrase secrète enregistrée n’ouvre plus ses données</source>
        <translation>WebDAV server unavailable: the saved passphrase no longer opens its data</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : vérifiez la connexion Internet</source>
        <translation>WebDAV server unavailable: check the Internet connection</translation>
    </message>
    <message>
        <source>Dossier Vistrel introuvable · profils récupérés depuis le serveur WebDAV</source>
        <translation>Vistrel folder not found · profiles recovered from the WebDAV server</translation>
    </message>
    <message>
        <source>%1 a disparu. Vos profils et réglages ont été reconstruits depuis le serveur WebDAV. Choisissez où recréer le dossier pour l’Espace de travail et les sauvegardes.</source>
        <translation>%1 has disappeared. Your profiles and settings were rebuilt from the WebDAV server. Choose where to recreate the folder for the Workspace and the backups.</translation>
    </message>
    <message>
        <source>Choisir un dossier…</source>
        <translation>Choose a Folder…</translation>
    </message>
    <message>
        <source>Récupération de vos profils et réglages depuis le serveur WebDAV…</source>
        <translation>Recovering your profiles and settings from the WebDAV server…</translation>
    </message>
    <message>
        <source>Quelques secondes. Rien n’est envoyé au serveur ; aucune opération ne démarre.</source>
        <translation>A few seconds. Nothing is sent to the server; no operation starts.</translation>
    </message>
    <message>
        <source>Si vous utilisez la synchronisation sur un autre ordinateur, vos profils seront récupérés automatiquement dès que le serveur WebDAV sera disponible.</source>
        <translation>If you use sync on another computer, your profiles will be recovered automatically as soon as the WebDAV server is available.</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Terminer</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Attention · profil reçu du serveur WebDAV à terminer sur cet ordinateur</source>
        <translation>Attention · profile received from the WebDAV server to finish on this computer</translation>
    </message>
    <message>
        <source>Choisissez le dossier local et saisissez le mot de passe ; l’identité du serveur sera vérifiée au premier test de connexion.</source>
        <translation>Choose the local folder and enter the password; the server identity will be verified at the first connection test.</translation>
    </message>
    <message>
        <source>Attention · aucun dossier local source choisi pour ce profil</source>
        <translation>Attention · no local source folder chosen for this profile</translation>
    </message>
    <message>
        <source>Attention · aucun dossier local choisi pour ce profil</source>
        <translation>Attention · no local folder chosen for this profile</translation>
    </message>
    <message>
        <source>La vérification du dossier local cible, l’analyse et les transferts ne sont disponibles qu’une fois le dossier local source choisi.</source>
        <translation>Checking the local target folder, the analysis and transfers are only available once the local source folder is chosen.</translation>
    </message>
    <message>
        <source>Le dossier distant, l’analyse et les transferts ne sont disponibles qu’une fois le dossier local choisi.</source>
        <translation>The remote folder, the analysis and transfers are only available once the local folder is chosen.</translation>
    </message>
    <message>
        <source>Choisir le dossier local source…</source>
        <translation>Choose the Local Source Folder…</translation>
    </message>
    <message>
        <source>Choisir le dossier local…</source>
        <translation>Choose the Local Folder…</translation>
    </message>
    <message>
        <source>Voir</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Activer la synchronisation WebDAV</source>
        <translation>Turn On WebDAV Sync</translation>
    </message>
    <message>
        <source>Réunir les profils (recommandé)</source>
        <translation>Combine the profiles (recommended)</translation>
    </message>
    <message>
        <source>Un profil identique n’est gardé qu’une fois ; les autres sont conservés côte à côte.</source>
        <translation>An identical profile is kept only once; the others are kept side by side.</translation>
    </message>
    <message>
        <source>Utiliser les profils du serveur WebDAV</source>
        <translation>Use the WebDAV server’s profiles</translation>
    </message>
    <message>
        <source>Les profils de cet ordinateur absents du serveur WebDAV sont retirés de cet ordinateur.</source>
        <translation>This computer’s profiles that are not on the WebDAV server are removed from this computer.</translation>
    </message>
    <message>
        <source>Une sauvegarde de cet ordinateur est enregistrée avant toute modification.</source>
        <translation>A backup of this computer is saved before any change.</translation>
    </message>
    <message>
        <source>Activer</source>
        <translation>Turn On</translation>
    </message>
    <message>
        <source>Vérifier et enregistrer</source>
        <translation>Check and Save</translation>
    </message>
    <message>
        <source>Retirer le compte WebDAV ?</source>
        <translation>Remove the WebDAV account?</translation>
    </message>
    <message>
        <source>Vos profils restent ici et sur le serveur.</source>
        <translation>Your profiles stay here and on the server.</translation>
    </message>
    <message>
        <source>Compte : %1 · %2</source>
        <translation>Account: %1 · %2</translation>
    </message>
    <message>
        <source>Compte WebDAV</source>
        <translation>WebDAV account</translation>
    </message>
    <message>
        <source>Adresse du serveur</source>
        <translation>Server address</translation>
    </message>
    <message>
        <source>Phrase secrète</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>La même phrase secrète sur chaque ordinateur : elle chiffre vos profils et ne quitte jamais cet ordinateur.</source>
        <translation>The same passphrase on every computer: it encrypts your profiles and never leaves this computer.</translation>
    </message>
    <message>
        <source>Changer de compte désactive la synchronisation sur cet ordinateur.</source>
        <translation>Changing the account turns sync off on this computer.</translation>
    </message>
    <message>
        <source>Modifier le compte…</source>
        <translation>Change the Account…</translation>
    </message>
    <message>
        <source>Retirer le compte…</source>
        <translation>Remove the Account…</translation>
    </message>
    <message>
        <source>Synchronisé</source>
        <translation>Synced</translation>
    </message>
    <message>
        <source>Profils : connexion sans mot de passe, dossier distant, protections, exclusions, déploiement, confirmations</source>
        <translation>Profiles: connection without password, remote folder, protections, exclusions, deployment, confirmations</translation>
    </message>
    <message>
        <source>Modèles de règles, langue, apparence, taille du texte, notifications, Déploiement manuel</source>
        <translation>Rule templates, language, appearance, text size, notifications, Manual Deployment</translation>
    </message>
    <message>
        <source>Propre à chaque ordinateur</source>
        <translation>Specific to each computer</translation>
    </message>
    <message>
        <source>Profil par défaut, connexion automatique, arrière-plan</source>
        <translation>Default profile, automatic connection, background</translation>
    </message>
    <message>
        <source>Sauvegardes, copies, historique</source>
        <translation>Backups, copies, history</translation>
    </message>
    <message>
        <source>Jamais synchronisé</source>
        <translation>Never synced</translation>
    </message>
    <message>
        <source>Mots de passe (trousseau du bureau de cet ordinateur)</source>
        <translation>Passwords (this computer’s desktop keyring)</translation>
    </message>
    <message>
        <source>Identité des serveurs, vérifiée sur chaque ordinateur</source>
        <translation>Server identity, verified on each computer</translation>
    </message>
    <message>
        <source>Exceptions de Cette session</source>
        <translation>This Session’s exceptions</translation>
    </message>
    <message>
        <source>Synchronisation…</source>
        <translation>Syncing…</translation>
    </message>
    <message>
        <source>Synchronisation WebDAV</source>
        <translation>WebDAV Sync</translation>
    </message>
    <message>
        <source>Vos profils et réglages sur tous vos ordinateurs reliés au même serveur WebDAV. Ils restent aussi enregistrés sur cet ordinateur : Vistrel fonctionne sans réseau et envoie les changements à son retour.</source>
        <translation>Your profiles and settings on all your computers connected to the same WebDAV server. They also stay saved on this computer: Vistrel works without a network and sends the changes when it returns.</translation>
    </message>
    <message>
        <source>Chiffré de bout en bout : ni le serveur WebDAV ni le développeur de Vistrel ne peuvent lire vos serveurs, utilisateurs et chemins.</source>
        <translation>End-to-end encrypted: neither the WebDAV server nor Vistrel’s developer can read your servers, users and paths.</translation>
    </message>
    <message>
        <source>Synchroniser maintenant</source>
        <translation>Sync Now</translation>
    </message>
    <message>
        <source>À jour · %1 profil(s) · %2</source>
        <translation>Up to date · %1 profile(s) · %2</translation>
    </message>
    <message>
        <source>Le serveur WebDAV contient %1 profil(s). Cet ordinateur en contient %2.</source>
        <translation>The WebDAV server contains %1 profile(s). This computer contains %2.</translation>
    </message>
    <message>
        <source>Vos réglages ont été récupérés depuis le serveur WebDAV</source>
        <translation>Your settings were restored from the WebDAV server</translation>
    </message>
    <message>
        <source>1 profil et vos réglages récupérés depuis le serveur WebDAV</source>
        <translation>1 profile and your settings restored from the WebDAV server</translation>
    </message>
    <message>
        <source>%1 profils et vos réglages récupérés depuis le serveur WebDAV</source>
        <translation>%1 profiles and your settings restored from the WebDAV server</translation>
    </message>
    <message>
        <source>1 profil récupéré depuis le serveur WebDAV</source>
        <translation>1 profile restored from the WebDAV server</translation>
    </message>
    <message>
        <source>%1 profils récupérés depuis le serveur WebDAV</source>
        <translation>%1 profiles restored from the WebDAV server</translation>
    </message>
    <message>
        <source>Le profil « %1 » a été supprimé sur un autre ordinateur à %2.</source>
        <translation>The profile “%1” was deleted on another computer at %2.</translation>
    </message>
    <message>
        <source>Une sauvegarde de cet ordinateur a été enregistrée avant.</source>
        <translation>A backup of this computer was saved first.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2 : Destination locale. Choisissez le dossier local cible de cet ordinateur dans Profils › Dossiers. L’analyse préparée a été effacée.</source>
        <translation>“%1” changed on another computer at %2: Local destination. Choose this computer’s local target folder in Profiles › Folders. The prepared analysis was cleared.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2 : nouveau serveur. Saisissez le mot de passe ; l’identité du serveur sera vérifiée. L’analyse préparée a été effacée.</source>
        <translation>“%1” changed on another computer at %2: new server. Enter the password; the server identity will be verified. The prepared analysis was cleared.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2 : désactivé ou retiré %3. L’analyse préparée a été effacée.</source>
        <translation>“%1” changed on another computer at %2: disabled or removed %3. The prepared analysis was cleared.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2 : dossier distant modifié. L’analyse préparée a été effacée.</source>
        <translation>“%1” changed on another computer at %2: remote folder changed. The prepared analysis was cleared.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2. L’analyse préparée a été effacée.</source>
        <translation>“%1” changed on another computer at %2. The prepared analysis was cleared.</translation>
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
        <translation>Shift</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Choisissez au moins deux modificateurs, dont Super ou Ctrl.</source>
        <translation>Choose at least two modifiers, including Super or Ctrl.</translation>
    </message>
    <message>
        <source>Ces réglages s’appliquent à toute l’application, quel que soit le profil.</source>
        <translation>These settings apply to the whole app, whatever the profile.</translation>
    </message>
    <message>
        <source>Système est utilisé par défaut : Vistrel suit automatiquement l’apparence du bureau. Clair et Sombre s’appliquent uniquement à Vistrel.</source>
        <translation>System is the default: Vistrel follows the desktop’s appearance automatically. Light and Dark apply to Vistrel only.</translation>
    </message>
    <message>
        <source>Ajuste le texte dans Vistrel uniquement. Les réglages du bureau et le logo restent inchangés.</source>
        <translation>Adjusts the text in Vistrel only. The desktop’s settings and the logo stay unchanged.</translation>
    </message>
    <message>
        <source>Le français est utilisé par défaut. Le choix est appliqué immédiatement.</source>
        <translation>French is the default. The choice applies at once.</translation>
    </message>
    <message>
        <source>Signale la fin d’une analyse ou d’un transfert et les problèmes à examiner lorsque Vistrel est en arrière-plan. Aucun nom de fichier, serveur ou identifiant n’est affiché. L’option est activée par défaut ; l’autorisation du bureau reste nécessaire.</source>
        <translation>Reports the end of an analysis or a transfer, and problems to look at, while Vistrel is in the background. No file name, server or user name is shown. The option is on by default; the desktop’s permission is still needed.</translation>
    </message>
    <message>
        <source>Clair</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Sombre</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Bleu</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Jaune</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Petit</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Grand</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Apparence</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Thème</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Couleur des dossiers</source>
        <translation>Folder colour</translation>
    </message>
    <message>
        <source>Taille du texte</source>
        <translation>Text size</translation>
    </message>
    <message>
        <source>Aperçu : vos transferts, vos profils et vos protections.</source>
        <translation>Preview: your transfers, your profiles and your protections.</translation>
    </message>
    <message>
        <source>Langue de l’application</source>
        <translation>App language</translation>
    </message>
    <message>
        <source>Traduction réalisée automatiquement par une IA : des erreurs peuvent s’y glisser.</source>
        <translation>Translated automatically by an AI: mistakes may have slipped in.</translation>
    </message>
    <message>
        <source>Notifications d’analyse et de transfert</source>
        <translation>Analysis and transfer notifications</translation>
    </message>
    <message>
        <source>Signale la fin d’une analyse ou d’un transfert quand Vistrel est en arrière-plan.</source>
        <translation>Reports the end of an analysis or a transfer while Vistrel is in the background.</translation>
    </message>
    <message>
        <source>Rechercher les nouvelles versions</source>
        <translation>Check for new versions</translation>
    </message>
    <message>
        <source>Une fois par jour, Vistrel demande à son site s’il existe une nouvelle version. Seule la version de Vistrel est indiquée, jamais vos profils, serveurs ou chemins.</source>
        <translation>Once a day, Vistrel asks its website whether there is a new version. Only Vistrel’s version is sent, never your profiles, servers or paths.</translation>
    </message>
    <message>
        <source>Recherche…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>Rechercher maintenant</source>
        <translation>Check now</translation>
    </message>
    <message>
        <source>Un problème, une idée ?</source>
        <translation>A problem, an idea?</translation>
    </message>
    <message>
        <source>Votre message arrive directement chez le développeur de Vistrel. Vous voyez ce qui est envoyé avant de valider.</source>
        <translation>Your message goes straight to Vistrel’s developer. You see what is sent before you confirm.</translation>
    </message>
    <message>
        <source>Enregistre les réglages de l’application et les modifications des profils.</source>
        <translation>Saves the app’s settings and the changes to profiles.</translation>
    </message>
    <message>
        <source>Enregistrement automatique</source>
        <translation>Automatic saving</translation>
    </message>
    <message>
        <source>Les réglages sont enregistrés dès leur modification. Le nom d’un profil reste à confirmer avec son bouton dédié.</source>
        <translation>Settings are saved as soon as they change. A profile’s name is still confirmed with its own button.</translation>
    </message>
    <message>
        <source>Les modifications s’appliquent à la session. Utilisez Enregistrer, en haut de la page, pour les conserver au prochain lancement.</source>
        <translation>Changes apply to this session. Use Save, at the top of the page, to keep them for the next launch.</translation>
    </message>
    <message>
        <source>Édition distante</source>
        <translation>Remote editing</translation>
    </message>
    <message>
        <source>Envoyer automatiquement après l’enregistrement</source>
        <translation>Upload automatically after saving</translation>
    </message>
    <message>
        <source>Désactivé par défaut : vous confirmez chaque envoi dans Édition distante. En cas de conflit ou de perte de connexion, votre copie locale est conservée et l’envoi est suspendu.</source>
        <translation>Off by default: you confirm each upload in Remote editing. After a conflict or a lost connection, your local copy is kept and the upload is paused.</translation>
    </message>
    <message>
        <source>Les confirmations se règlent dans Profils &gt; Déploiement et Cette session.</source>
        <translation>Confirmations are set in Profiles &gt; Deployment and This session.</translation>
    </message>
    <message>
        <source>Avec le même emplacement, www/css/style.css conserve son chemin depuis les dossiers local et distant, même si l’autre volet affiche www/system.</source>
        <translation>With the same location, www/css/style.css keeps its path from the local and remote folders, even when the other pane shows www/system.</translation>
    </message>
    <message>
        <source>L’espace de travail des fichiers distants se trouve toujours dans le dossier Espace de travail de l’application.</source>
        <translation>The workspace for remote files is always in the app’s Workspace folder.</translation>
    </message>
    <message>
        <source>Connexion automatique</source>
        <translation>Automatic connection</translation>
    </message>
    <message>
        <source>Connecte Vistrel au profil choisi au lancement de l’application.</source>
        <translation>Connects Vistrel to the chosen profile when the app starts.</translation>
    </message>
    <message>
        <source>Profil par défaut</source>
        <translation>Default profile</translation>
    </message>
    <message>
        <source>Fonctionnement en arrière-plan</source>
        <translation>Running in the background</translation>
    </message>
    <message>
        <source>Rester ouvert après fermeture de la fenêtre</source>
        <translation>Stay open after closing the window</translation>
    </message>
    <message>
        <source>Activé : fermer la fenêtre la masque et Vistrel reste accessible dans la zone de notification. Désactivé : fermer la fenêtre quitte l’application.</source>
        <translation>On: closing the window hides it and Vistrel stays within reach in the system tray. Off: closing the window quits the app.</translation>
    </message>
    <message>
        <source>Ce bureau n’affiche pas de zone de notification : fermer la fenêtre quitte l’application.</source>
        <translation>This desktop shows no system tray: closing the window quits the app.</translation>
    </message>
    <message>
        <source>Les profils sont toujours chiffrés dans Profils/profiles.vistrel. Le trousseau du bureau de cet ordinateur conserve leur clé ; utilisez Exporter pour les transférer sur un autre ordinateur.</source>
        <translation>Profiles are always encrypted in Profils/profiles.vistrel. This computer’s desktop keyring keeps their key; use Export to move them to another computer.</translation>
    </message>
    <message>
        <source>Réinitialiser Vistrel</source>
        <translation>Reset Vistrel</translation>
    </message>
    <message>
        <source>Restaure tous les réglages par défaut et supprime les profils, leurs mots de passe enregistrés et l’historique. Les fichiers locaux, distants et les sauvegardes existantes sont conservés. Une confirmation explicite est demandée.</source>
        <translation>Restores every default setting and deletes the profiles, their saved passwords and the history. Local and remote files and existing backups are kept. An explicit confirmation is asked for.</translation>
    </message>
    <message>
        <source>Restaurer les réglages par défaut…</source>
        <translation>Restore default settings…</translation>
    </message>
    <message>
        <source>Jamais vérifié</source>
        <translation>Never checked</translation>
    </message>
    <message>
        <source>Dernière vérification : %@</source>
        <translation>Last checked: %@</translation>
    </message>
    <message>
        <source>Version %@ disponible</source>
        <translation>Version %@ available</translation>
    </message>
    <message>
        <source>Général</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Accès rapide</source>
        <translation>Quick access</translation>
    </message>
    <message>
        <source>Données</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Contrôle</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Majuscule</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Raccourci clavier</source>
        <translation>Keyboard shortcut</translation>
    </message>
    <message>
        <source>Lance « Analyser et transférer » même lorsque Vistrel est en arrière-plan. L’application doit rester ouverte et le profil doit être prêt.</source>
        <translation>Starts “Analyse and Transfer” even while Vistrel is in the background. The app must stay open and the profile must be ready.</translation>
    </message>
    <message>
        <source>Lettre</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Utilisez au moins deux modificateurs, dont Super ou Ctrl, pour éviter un déclenchement involontaire.</source>
        <translation>Use at least two modifiers, including Super or Ctrl, to avoid setting it off by accident.</translation>
    </message>
    <message>
        <source>L’avis n’a pas pu être envoyé : cette version n’a pas d’adresse de mise à jour.</source>
        <translation>The feedback could not be sent: this version has no update address.</translation>
    </message>
    <message>
        <source>Le fichier de règles n’a pas pu être enregistré.</source>
        <translation>The rules file could not be saved.</translation>
    </message>
    <message>
        <source>désactivée dans ce profil : sera réactivée</source>
        <translation>turned off in this profile: will be turned back on</translation>
    </message>
    <message>
        <source>déjà protégé</source>
        <translation>already protected</translation>
    </message>
    <message>
        <source>déjà exclu</source>
        <translation>already excluded</translation>
    </message>
    <message>
        <source>retirée</source>
        <translation>removed</translation>
    </message>
    <message>
        <source>Appliquer un modèle</source>
        <translation>Apply a template</translation>
    </message>
    <message>
        <source>Suggestions Vistrel</source>
        <translation>Vistrel suggestions</translation>
    </message>
    <message>
        <source>Enregistrer ces règles comme modèle…</source>
        <translation>Save these rules as a template…</translation>
    </message>
    <message>
        <source>Gérer les modèles…</source>
        <translation>Manage templates…</translation>
    </message>
    <message>
        <source>Importer un fichier de règles…</source>
        <translation>Import a rules file…</translation>
    </message>
    <message>
        <source>Exporter les règles de ce profil…</source>
        <translation>Export this profile’s rules…</translation>
    </message>
    <message>
        <source>Ce profil</source>
        <translation>This profile</translation>
    </message>
    <message>
        <source>Retirer les règles personnalisées…</source>
        <translation>Remove custom rules…</translation>
    </message>
    <message>
        <source>%@ (1 règle)</source>
        <translation>%@ (1 rule)</translation>
    </message>
    <message>
        <source>%@ (%d règles)</source>
        <translation>%@ (%d rules)</translation>
    </message>
    <message>
        <source>%d ajoutée</source>
        <translation>%d added</translation>
    </message>
    <message>
        <source>%d ajoutées</source>
        <translation>%d added</translation>
    </message>
    <message>
        <source>%d retirée</source>
        <translation>%d removed</translation>
    </message>
    <message>
        <source>%d retirées</source>
        <translation>%d removed</translation>
    </message>
    <message>
        <source>Retirer 1 règle</source>
        <translation>Remove 1 rule</translation>
    </message>
    <message>
        <source>Retirer %d règles</source>
        <translation>Remove %d rules</translation>
    </message>
    <message>
        <source>Règles « %@ » appliquées</source>
        <translation>“%@” rules applied</translation>
    </message>
    <message>
        <source>Règles personnalisées retirées</source>
        <translation>Custom rules removed</translation>
    </message>
    <message>
        <source>Les règles n’ont pas été retirées : une opération est en cours.</source>
        <translation>The rules were not removed: an operation is under way.</translation>
    </message>
    <message>
        <source>%d réactivée</source>
        <translation>%d turned back on</translation>
    </message>
    <message>
        <source>%d réactivées</source>
        <translation>%d turned back on</translation>
    </message>
    <message>
        <source>Protections : %@.</source>
        <translation>Protections: %@.</translation>
    </message>
    <message>
        <source>Exclusions : %@.</source>
        <translation>Exclusions: %@.</translation>
    </message>
    <message>
        <source>Retirées : %@.</source>
        <translation>Removed: %@.</translation>
    </message>
    <message>
        <source>Relancez l’analyse avant tout transfert.</source>
        <translation>Run the analysis again before any transfer.</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Réactivée</source>
        <translation>Back on</translation>
    </message>
    <message>
        <source>Voir les protections</source>
        <translation>View protections</translation>
    </message>
    <message>
        <source>Voir les exclusions</source>
        <translation>View exclusions</translation>
    </message>
    <message>
        <source>Masquer</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Protections personnalisées</source>
        <translation>Custom protections</translation>
    </message>
    <message>
        <source>Exclusions personnalisées</source>
        <translation>Custom exclusions</translation>
    </message>
    <message>
        <source>Aucun fichier n’est supprimé maintenant. Les éléments qui ne seront plus protégés ou exclus pourront être modifiés, supprimés ou envoyés lors d’un transfert. Une nouvelle analyse sera nécessaire.</source>
        <translation>No file is deleted now. Items that are no longer protected or excluded may be changed, deleted or uploaded during a transfer. A new analysis will be needed.</translation>
    </message>
    <message>
        <source>Retirer les règles personnalisées de « %@ »</source>
        <translation>Remove the custom rules of “%@”</translation>
    </message>
    <message>
        <source>Exporter puis retirer…</source>
        <translation>Export, then remove…</translation>
    </message>
    <message>
        <source>Appliquer « %@ » à « %@ »</source>
        <translation>Apply “%@” to “%@”</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Les règles personnalisées du profil sont remplacées par celles du modèle. Les règles intégrées et les groupes d’exclusions proposés ne changent pas. Une nouvelle analyse sera nécessaire.</source>
        <translation>The profile’s custom rules are replaced with the template’s. Built-in rules and suggested exclusion groups do not change. A new analysis will be needed.</translation>
    </message>
    <message>
        <source>Les règles cochées sont ajoutées au profil. Aucune règle existante n’est retirée ni modifiée. Une nouvelle analyse sera nécessaire.</source>
        <translation>The ticked rules are added to the profile. No existing rule is removed or changed. A new analysis will be needed.</translation>
    </message>
    <message>
        <source>Remplacer les règles de ce profil ?</source>
        <translation>Replace this profile’s rules?</translation>
    </message>
    <message>
        <source>Les règles personnalisées absentes du modèle seront retirées du profil. Les éléments qui ne seront plus protégés ou exclus pourront être modifiés, supprimés ou envoyés lors d’un transfert. Une nouvelle analyse sera nécessaire.</source>
        <translation>Custom rules missing from the template will be removed from the profile. Items that are no longer protected or excluded may be changed, deleted or uploaded during a transfer. A new analysis will be needed.</translation>
    </message>
    <message>
        <source>Modèles de règles</source>
        <translation>Rule templates</translation>
    </message>
    <message>
        <source>Supprimer un modèle ne change aucun profil. Un modèle exporté devient un fichier .vistrelrules, à importer sur un autre ordinateur ou chez un collègue.</source>
        <translation>Deleting a template changes no profile. An exported template becomes a .vistrelrules file, to import on another computer or at a colleague’s.</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Supprimer le modèle</source>
        <translation>Delete template</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>%d protections · %d exclusions</source>
        <translation>%d protections · %d exclusions</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Nom du modèle</source>
        <translation>Template name</translation>
    </message>
    <message>
        <source>Supprimer le modèle « %@ » ?</source>
        <translation>Delete the template “%@”?</translation>
    </message>
    <message>
        <source>Aucun profil n’est modifié.</source>
        <translation>No profile is changed.</translation>
    </message>
    <message>
        <source>Enregistrer comme modèle</source>
        <translation>Save as template</translation>
    </message>
    <message>
        <source>Le modèle est une copie : le modifier plus tard ne change pas les profils qui l’ont déjà utilisé. Il suit vos profils dans la synchronisation WebDAV et dans les exports.</source>
        <translation>The template is a copy: changing it later does not change the profiles that have already used it. It travels with your profiles in WebDAV sync and in exports.</translation>
    </message>
    <message>
        <source>Donnez un nom de 1 à 100 caractères au modèle.</source>
        <translation>Give the template a name of 1 to 100 characters.</translation>
    </message>
    <message>
        <source>Règles</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Ajouter 1 règle</source>
        <translation>Add 1 rule</translation>
    </message>
    <message>
        <source>Ajouter %d règles</source>
        <translation>Add %d rules</translation>
    </message>
    <message>
        <source>Remplacer : %@, %@</source>
        <translation>Replace: %@, %@</translation>
    </message>
    <message>
        <source>Suppression en cours</source>
        <translation>Deleting</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Protégé ou exclu · ignoré</source>
        <translation>Protected or excluded · skipped</translation>
    </message>
    <message>
        <source>Protégé pour cette session · ignoré</source>
        <translation>Protected for this session · skipped</translation>
    </message>
    <message>
        <source>Protégé par le profil · ignoré</source>
        <translation>Protected by the profile · skipped</translation>
    </message>
    <message>
        <source>Exclu · ignoré</source>
        <translation>Excluded · skipped</translation>
    </message>
    <message>
        <source>À modifier dans Profils &gt; Cette session.</source>
        <translation>Change it in Profiles &gt; This session.</translation>
    </message>
    <message>
        <source>À modifier dans Profils &gt; Protections.</source>
        <translation>Change it in Profiles &gt; Protections.</translation>
    </message>
    <message>
        <source>À modifier dans Profils &gt; Exclusions.</source>
        <translation>Change it in Profiles &gt; Exclusions.</translation>
    </message>
    <message>
        <source>Suppression</source>
        <translation>Deletion</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Cible</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Gestionnaire de fichiers</source>
        <translation>File manager</translation>
    </message>
    <message>
        <source>Espace de travail</source>
        <translation>Workspace</translation>
    </message>
    <message>
        <source>Ouvert dans l’éditeur · aucune modification</source>
        <translation>Open in the editor · no changes</translation>
    </message>
    <message>
        <source>Enregistré à %@ · non envoyé</source>
        <translation>Saved at %@ · not sent</translation>
    </message>
    <message>
        <source>Modification enregistrée · non envoyée</source>
        <translation>Change saved · not sent</translation>
    </message>
    <message>
        <source>Vérification et envoi…</source>
        <translation>Checking and sending…</translation>
    </message>
    <message>
        <source>Envoyé et vérifié à %@</source>
        <translation>Sent and verified at %@</translation>
    </message>
    <message>
        <source>Modification envoyée</source>
        <translation>Change sent</translation>
    </message>
    <message>
        <source>Le fichier du serveur a changé</source>
        <translation>The server’s file has changed</translation>
    </message>
    <message>
        <source>Envoi suspendu</source>
        <translation>Sending paused</translation>
    </message>
    <message>
        <source>En édition</source>
        <translation>Editing</translation>
    </message>
    <message>
        <source>Modifié · à envoyer</source>
        <translation>Changed · to send</translation>
    </message>
    <message>
        <source>Envoi…</source>
        <translation>Sending…</translation>
    </message>
    <message>
        <source>Envoyé</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Conflit</source>
        <translation>Conflict</translation>
    </message>
    <message>
        <source>En pause</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>1 fichier suivi</source>
        <translation>1 file followed</translation>
    </message>
    <message>
        <source>%lld fichiers suivis</source>
        <translation>%lld files followed</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés seront supprimés, y compris le contenu des dossiers.</source>
        <translation>The selected items will be deleted, including the content of folders.</translation>
    </message>
    <message>
        <source>Confirmer le transfert</source>
        <translation>Confirm the transfer</translation>
    </message>
    <message>
        <source>Chaque élément sera transféré au même emplacement relatif dans le dossier de destination.</source>
        <translation>Each item will be transferred to the same relative place in the destination folder.</translation>
    </message>
    <message>
        <source>Les éléments seront transférés dans le dossier de destination ci-dessous.</source>
        <translation>The items will be transferred into the destination folder below.</translation>
    </message>
    <message>
        <source>Créer</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Créer un dossier</source>
        <translation>Create a folder</translation>
    </message>
    <message>
        <source>Nom du dossier</source>
        <translation>Folder name</translation>
    </message>
    <message>
        <source>Nouveau nom</source>
        <translation>New name</translation>
    </message>
    <message>
        <source>Renommer « %@ »</source>
        <translation>Rename “%@”</translation>
    </message>
    <message>
        <source>Ouvrir « %@ » ?</source>
        <translation>Open “%@”?</translation>
    </message>
    <message>
        <source>Ce type de fichier peut exécuter des commandes sur cet ordinateur. Ouvrez-le seulement si vous connaissez son origine.</source>
        <translation>This type of file can run commands on this computer. Open it only if you know where it comes from.</translation>
    </message>
    <message>
        <source>Ouvrir quand même</source>
        <translation>Open anyway</translation>
    </message>
    <message>
        <source>Éléments protégés ignorés : %lld</source>
        <translation>Protected items skipped: %lld</translation>
    </message>
    <message>
        <source>%lld / %lld éléments</source>
        <translation>%lld / %lld items</translation>
    </message>
    <message>
        <source>À supprimer</source>
        <translation>To delete</translation>
    </message>
    <message>
        <source>Envoyés</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Supprimés</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Ignorés</source>
        <translation>Skipped</translation>
    </message>
    <message>
        <source>Redimensionner la liste des transferts</source>
        <translation>Resize the transfer list</translation>
    </message>
    <message>
        <source>Arrêter l’opération</source>
        <translation>Stop the operation</translation>
    </message>
    <message>
        <source>Transferts</source>
        <translation>Transfers</translation>
    </message>
    <message>
        <source>Vider la liste des transferts terminés</source>
        <translation>Clear the finished transfers</translation>
    </message>
    <message>
        <source>Aucun transfert pour le moment</source>
        <translation>No transfers yet</translation>
    </message>
    <message>
        <source>Votre copie locale</source>
        <translation>Your local copy</translation>
    </message>
    <message>
        <source>Version du serveur</source>
        <translation>Server version</translation>
    </message>
    <message>
        <source>Tout terminer</source>
        <translation>Finish all</translation>
    </message>
    <message>
        <source>Copies dans le dossier Espace de travail de l’application, supprimées à la fermeture de Vistrel.</source>
        <translation>Copies in the application’s Workspace folder, removed when Vistrel quits.</translation>
    </message>
    <message>
        <source>Envoi automatique après enregistrement : activé</source>
        <translation>Automatic sending after saving: on</translation>
    </message>
    <message>
        <source>Envoi automatique après enregistrement : désactivé</source>
        <translation>Automatic sending after saving: off</translation>
    </message>
    <message>
        <source>Comparer les versions</source>
        <translation>Compare versions</translation>
    </message>
    <message>
        <source>Envoyer ma version…</source>
        <translation>Send my version…</translation>
    </message>
    <message>
        <source>Remplacer la version comparée ?</source>
        <translation>Replace the compared version?</translation>
    </message>
    <message>
        <source>Votre fichier local remplacera la version du serveur affichée dans la comparaison. Si le serveur a changé à nouveau, l’envoi sera refusé.</source>
        <translation>Your local file will replace the server version shown in the comparison. If the server has changed again, the sending will be refused.</translation>
    </message>
    <message>
        <source>Envoyer ma version</source>
        <translation>Send my version</translation>
    </message>
    <message>
        <source>Ouvrir dans l’éditeur</source>
        <translation>Open in the editor</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Envoyer et terminer</source>
        <translation>Send and finish</translation>
    </message>
    <message>
        <source>Plus d’actions</source>
        <translation>More actions</translation>
    </message>
    <message>
        <source>Copier le chemin local</source>
        <translation>Copy the local path</translation>
    </message>
    <message>
        <source>Terminer sans envoyer…</source>
        <translation>Finish without sending…</translation>
    </message>
    <message>
        <source>Terminer sans envoyer ?</source>
        <translation>Finish without sending?</translation>
    </message>
    <message>
        <source>Vos modifications ne sont pas envoyées. La copie reste dans l’espace de travail et aucun envoi automatique ne sera effectué.</source>
        <translation>Your changes are not sent. The copy stays in the workspace and no automatic sending will take place.</translation>
    </message>
    <message>
        <source>Terminer sans envoyer</source>
        <translation>Finish without sending</translation>
    </message>
    <message>
        <source>Terminer le suivi de tous les fichiers ?</source>
        <translation>Stop following all files?</translation>
    </message>
    <message>
        <source>Certains fichiers ont des modifications non envoyées. Les fichiers en conflit restent suivis jusqu’à votre décision.</source>
        <translation>Some files have unsent changes. Files in conflict stay followed until you decide.</translation>
    </message>
    <message>
        <source>Transférer les fichiers par double-clic</source>
        <translation>Transfer files with a double click</translation>
    </message>
    <message>
        <source>Le double-clic ouvre toujours les dossiers. Cette option permet de transférer les fichiers par double-clic.</source>
        <translation>A double click always opens folders. This option transfers files with a double click.</translation>
    </message>
    <message>
        <source>Destination des transferts</source>
        <translation>Transfer destination</translation>
    </message>
    <message>
        <source>Même emplacement dans l’autre volet</source>
        <translation>Same place in the other pane</translation>
    </message>
    <message>
        <source>Dossier actuellement ouvert dans l’autre volet</source>
        <translation>Folder currently open in the other pane</translation>
    </message>
    <message>
        <source>%1 octet</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 octets</source>
        <translation>%1 bytes</translation>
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
        <translation>access denied</translation>
    </message>
    <message>
        <source>espace disque insuffisant</source>
        <translation>not enough disk space</translation>
    </message>
    <message>
        <source>disque en lecture seule</source>
        <translation>read-only disk</translation>
    </message>
    <message>
        <source>fichier ou dossier introuvable</source>
        <translation>file or folder not found</translation>
    </message>
    <message>
        <source>erreur de lecture ou d’écriture sur le disque</source>
        <translation>disk read or write error</translation>
    </message>
    <message>
        <source>erreur du système (code %1)</source>
        <translation>system error (code %1)</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>%d élément non affiché</source>
        <translation>%d item not shown</translation>
    </message>
    <message>
        <source>%d éléments non affichés</source>
        <translation>%d items not shown</translation>
    </message>
    <message>
        <source>… et %d autres.</source>
        <translation>… and %d more.</translation>
    </message>
    <message>
        <source>Le nom du profil contient un caractère chargé de trop de signes combinés.</source>
        <translation>The profile name contains a character carrying too many combining marks.</translation>
    </message>
    <message>
        <source>Les règles n’ont pas été retirées : le profil a changé pendant l’exportation.</source>
        <translation>The rules were not removed: the profile changed during the export.</translation>
    </message>
    <message>
        <source>c’est un lien symbolique, que Vistrel ne suit pas</source>
        <translation>it is a symbolic link, which Vistrel does not follow</translation>
    </message>
    <message>
        <source>c’est un fichier spécial (tube, socket ou périphérique)</source>
        <translation>it is a special file (pipe, socket or device)</translation>
    </message>
    <message>
        <source>« %@ » n’est pas pris en charge : %@.</source>
        <translation>“%@” is not supported: %@.</translation>
    </message>
    <message>
        <source>Choix nécessaire avant le transfert</source>
        <translation>Choice needed before the transfer</translation>
    </message>
    <message>
        <source>Aucun transfert en cours</source>
        <translation>No transfer in progress</translation>
    </message>
    <message>
        <source>Prêt à transférer</source>
        <translation>Ready to transfer</translation>
    </message>
    <message>
        <source>Transfert en cours</source>
        <translation>Transfer in progress</translation>
    </message>
    <message>
        <source>Transfert terminé</source>
        <translation>Transfer finished</translation>
    </message>
    <message>
        <source>Progression estimée par étapes</source>
        <translation>Progress estimated by stages</translation>
    </message>
    <message>
        <source>Des modifications dans le dossier local cible nécessitent votre choix.</source>
        <translation>Changes in the local target folder need your decision.</translation>
    </message>
    <message>
        <source>Des modifications distantes nécessitent votre choix.</source>
        <translation>Remote changes need your decision.</translation>
    </message>
    <message>
        <source>Examiner</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>le serveur ne le décrit ni comme un fichier, ni comme un dossier, ni comme un lien</source>
        <translation>the server describes it as neither a file, nor a folder, nor a link</translation>
    </message>
    <message>
        <source>le serveur le décrit de façon illisible</source>
        <translation>the server describes it in a way that cannot be read</translation>
    </message>
    <message>
        <source>Aucun hôte n’est indiqué. Saisissez le nom ou l’adresse IP du serveur.</source>
        <translation>No host is given. Enter the name or the IP address of the server.</translation>
    </message>
    <message>
        <source>Caractères refusés dans l’hôte « %1 » : %2. Saisissez seulement le nom ou l’adresse IP du serveur, sans protocole, identifiant ni chemin.</source>
        <translation>Characters not allowed in the host “%1”: %2. Enter only the name or the IP address of the server, without a protocol, user name or path.</translation>
    </message>
    <message>
        <source>Le port %1 n’est pas valide. Saisissez un port entre 1 et 65535.</source>
        <translation>Port %1 is not valid. Enter a port between 1 and 65535.</translation>
    </message>
    <message>
        <source>L’identifiant ou le mot de passe contient un caractère de contrôle : il ne peut pas être envoyé au serveur.</source>
        <translation>The user name or the password contains a control character: it cannot be sent to the server.</translation>
    </message>
    <message>
        <source>Le chemin distant « %1 » doit commencer par « / ».</source>
        <translation>The remote path “%1” must start with “/”.</translation>
    </message>
    <message>
        <source>Le chemin distant « %1 » contient l’élément « %2 », qui n’est pas accepté.</source>
        <translation>The remote path “%1” contains the part “%2”, which is not accepted.</translation>
    </message>
    <message>
        <source>Le chemin distant dépasse %1 caractères.</source>
        <translation>The remote path is longer than %1 characters.</translation>
    </message>
    <message>
        <source>Caractères refusés dans le chemin distant « %1 » : %2.</source>
        <translation>Characters not allowed in the remote path “%1”: %2.</translation>
    </message>
    <message>
        <source>Le serveur FTP a envoyé pour le dossier « %1 » une liste illisible : une ligne ne décrit aucun élément. Rien n’y a été modifié.</source>
        <translation>The FTP server sent a listing of the “%1” folder that cannot be read: a line describes no item. Nothing in it was changed.</translation>
    </message>
    <message>
        <source>Le certificat TLS du serveur FTP est signé par une autorité que cet ordinateur ne reconnaît pas (certificat autosigné ou autorité privée). La connexion a été bloquée. Si vous faites confiance à cette autorité, ajoutez son certificat aux autorités du système, puis réessayez.</source>
        <translation>The FTP server TLS certificate is signed by an authority this computer does not recognise (a self-signed certificate or a private authority). The connection was blocked. If you trust this authority, add its certificate to the system’s authorities, then try again.</translation>
    </message>
    <message>
        <source>Le certificat TLS du serveur FTP est expiré ou pas encore valide. La connexion a été bloquée. Vérifiez la date et l’heure de cet ordinateur, ou demandez à l’hébergeur de renouveler le certificat.</source>
        <translation>The FTP server TLS certificate has expired or is not valid yet. The connection was blocked. Check the date and time of this computer, or ask your hosting provider to renew the certificate.</translation>
    </message>
    <message>
        <source>La liste du dossier « %1 » envoyée par le serveur dépasse la limite de %2 Mio : le dossier contient trop d’éléments pour être comparé. Rien n’y a été modifié.</source>
        <translation>The listing of the “%1” folder sent by the server is over the %2 MiB limit: the folder holds too many items to be compared. Nothing in it was changed.</translation>
    </message>
    <message>
        <source>Le serveur a mis trop de temps à envoyer la liste du dossier distant « %@ » : elle a été abandonnée. Vérifiez la connexion et l’état du serveur, puis réessayez.</source>
        <translation>The server took too long to send the listing of the remote folder “%@”, so it was given up. Check the connection and the state of the server, then try again.</translation>
    </message>
    <message>
        <source>L’historique des déploiements était trop volumineux pour être lu en entier : il a été mis de côté sous « %@ ». Les opérations lues au début du fichier restent affichées.</source>
        <translation>The deployment history was too large to be read whole: it was set aside as “%@”. The operations read from the start of the file are still shown.</translation>
    </message>
    <message>
        <source>ce n’est pas un fichier ordinaire</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>Les réglages de Vistrel étaient endommagés : le fichier a été mis de côté sous « %@ ». Vistrel a repris ses réglages par défaut ; ceux que vous choisirez seront enregistrés dans un nouveau fichier.</source>
        <translation>Vistrel’s settings were damaged: the file was set aside as “%@”. Vistrel is back to its default settings; the ones you choose will be saved in a new file.</translation>
    </message>
    <message>
        <source>Les réglages de Vistrel dans « %@ » sont endommagés et n’ont pas pu être mis de côté : %@. Vistrel a repris ses réglages par défaut ; vos choix ne seront enregistrés qu’une fois ce fichier déplacé.</source>
        <translation>Vistrel’s settings in “%@” are damaged and could not be set aside: %@. Vistrel is back to its default settings; your choices will be saved only once this file has been moved.</translation>
    </message>
    <message>
        <source>Les réglages de Vistrel ne peuvent pas être lus dans « %@ » : %@. Ce fichier est laissé tel quel : Vistrel a repris ses réglages par défaut, et ce que vous changerez sera perdu à la fermeture.</source>
        <translation>Vistrel’s settings cannot be read in “%@”: %@. This file is left as it is: Vistrel is back to its default settings, and what you change will be lost when it quits.</translation>
    </message>
    <message>
        <source>Les réglages de Vistrel ne peuvent plus être enregistrés dans « %@ » : %@. Ce fichier est laissé tel quel : ce que vous changerez à partir de maintenant sera perdu à la fermeture.</source>
        <translation>Vistrel’s settings can no longer be saved in “%@”: %@. This file is left as it is: what you change from now on will be lost when Vistrel quits.</translation>
    </message>
    <message>
        <source>Aucune application de messagerie n’a pu être ouverte.</source>
        <translation>No email application could be opened.</translation>
    </message>
    <message>
        <source>Copier l’image</source>
        <translation>Copy Image</translation>
    </message>
    <message>
        <source>Envoyer par e-mail…</source>
        <translation>Send by Email…</translation>
    </message>
    <message>
        <source>Le chemin indiqué ne correspond à aucun dossier. Vérifiez-le, puis validez à nouveau.</source>
        <translation>The path entered does not lead to a folder. Check it, then confirm it again.</translation>
    </message>
    <message>
        <source>Le dossier indiqué ne peut pas être lu. Vérifiez ses droits d’accès, puis réessayez.</source>
        <translation>The folder entered cannot be read. Check its access rights, then try again.</translation>
    </message>
    <message>
        <source>Ce dossier s’affichera à la fin de l’opération en cours.</source>
        <translation>This folder will show once the current operation ends.</translation>
    </message>
    <message>
        <source>Le dossier distant « %@ » est introuvable sur le serveur. Vérifiez le dossier distant du profil dans Profils › Dossiers.</source>
        <translation>The remote folder “%@” was not found on the server. Check the profile’s remote folder in Profiles › Folders.</translation>
    </message>
    <message>
        <source>Afficher la raison de l’échec</source>
        <translation>Show why it failed</translation>
    </message>
</context>
</TS>
