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
    <message>
        <source>Dans Réglages &gt; Données, cliquez sur Autoriser Documents/Vistrel… pour accéder à Documents/Vistrel. Vos données existantes sont conservées.</source>
        <translation>Klik in Instellingen &gt; Gegevens op Documents/Vistrel toestaan… om toegang te krijgen tot Documents/Vistrel. Uw bestaande gegevens blijven behouden.</translation>
    </message>
    <message>
        <source>Le dossier Vistrel n’est pas accessible. Choisissez un dossier disponible et vérifiez que vous pouvez y enregistrer des fichiers.</source>
        <translation>De Vistrel-map is niet toegankelijk. Kies een beschikbare map en controleer of u er bestanden in kunt opslaan.</translation>
    </message>
    <message>
        <source>Ce dossier contient déjà des profils différents. Choisissez un autre emplacement pour conserver les deux bibliothèques sans les remplacer.</source>
        <translation>Deze map bevat al andere profielen. Kies een andere locatie om beide bibliotheken te behouden zonder ze te vervangen.</translation>
    </message>
    <message>
        <source>Configurez le chiffrement dans Réglages &gt; Données avant de créer un fichier .vistrel.</source>
        <translation>Stel de versleuteling in via Instellingen &gt; Gegevens voordat u een .vistrel-bestand maakt.</translation>
    </message>
    <message>
        <source>Le dossier Vistrel de l’application est introuvable et la synchronisation WebDAV n’est pas activée. Choisissez où le recréer (Documents ou un autre dossier) : vos options s’afficheront ensuite.</source>
        <translation>De Vistrel-map van de toepassing is niet gevonden en WebDAV-synchronisatie is niet ingeschakeld. Kies waar u deze opnieuw wilt aanmaken (Documents of een andere map): daarna worden uw opties getoond.</translation>
    </message>
    <message>
        <source>Aucun profil dans le dossier Vistrel choisi.</source>
        <translation>Geen profielen in de gekozen Vistrel-map.</translation>
    </message>
    <message>
        <source>L’autorisation du dossier local a expiré. Sélectionnez-le à nouveau.</source>
        <translation>De toestemming voor de lokale map is verlopen. Selecteer de map opnieuw.</translation>
    </message>
    <message>
        <source>Le dossier local source ne répond pas : le disque ou le partage qui le contient est bloqué ou déconnecté. Vérifiez-le, puis réessayez.</source>
        <translation>De lokale bronmap reageert niet: de schijf of share waarop ze staat, hangt of is losgekoppeld. Controleer deze en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>L’opération a été arrêtée.</source>
        <translation>De bewerking is gestopt.</translation>
    </message>
    <message>
        <source>Le dossier local source ou le dossier local cible ne répond plus : le disque ou le partage qui le contient n’est peut-être plus accessible. Vérifiez qu’il est branché, puis réessayez.</source>
        <translation>De lokale bronmap of de lokale doelmap reageert niet meer: de schijf of netwerkshare waarop deze staat, is mogelijk niet meer bereikbaar. Controleer of deze is aangesloten en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>L’identifiant ou le mot de passe a été refusé par le serveur. Vérifiez les identifiants enregistrés et que l’accès %@ est activé pour ce compte.</source>
        <translation>De server heeft de gebruikersnaam of het wachtwoord geweigerd. Controleer de opgeslagen inloggegevens en of %@-toegang voor dit account is ingeschakeld.</translation>
    </message>
    <message>
        <source>Le serveur a interrompu la session SFTP avant l’ouverture du dossier distant. Vérifiez que l’hôte accepte le SFTP, que le port est 22 et que la racine distante est correcte. Certains hébergeurs utilisent un nom d’hôte SSH différent de l’hôte FTP.</source>
        <translation>De server heeft de SFTP-sessie onderbroken voordat de externe map werd geopend. Controleer of de host SFTP accepteert, of de poort 22 is en of de externe hoofdmap juist is. Sommige hostingproviders gebruiken een andere SSH-hostnaam dan de FTP-host.</translation>
    </message>
    <message>
        <source>La connexion chiffrée n’a pas pu être validée. Vérifiez le nom d’hôte et la validité du certificat TLS du serveur.</source>
        <translation>De versleutelde verbinding kon niet worden gevalideerd. Controleer de hostnaam en de geldigheid van het TLS-certificaat van de server.</translation>
    </message>
    <message>
        <source>Le dossier local cible n’a pas pu être lu. Vérifiez que le disque ou le partage est branché et que le dossier est accessible, puis réessayez.</source>
        <translation>De lokale doelmap kon niet worden gelezen. Controleer of de schijf of netwerkshare is aangesloten en of de map toegankelijk is, en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>La connexion n’a pas pu être établie. Vérifiez le protocole, l’hôte, le port, l’identifiant, le mot de passe et la racine distante.</source>
        <translation>De verbinding kon niet tot stand worden gebracht. Controleer het protocol, de host, de poort, de gebruikersnaam, het wachtwoord en de externe hoofdmap.</translation>
    </message>
    <message>
        <source>La comparaison des fichiers n’a pas pu être terminée. Vérifiez l’accès au dossier local source et au dossier local cible.</source>
        <translation>De vergelijking van de bestanden kon niet worden voltooid. Controleer de toegang tot de lokale bronmap en de lokale doelmap.</translation>
    </message>
    <message>
        <source>La comparaison des fichiers n’a pas pu être terminée. Vérifiez l’accès au dossier local et la connexion au serveur.</source>
        <translation>De vergelijking van de bestanden kon niet worden voltooid. Controleer de toegang tot de lokale map en de verbinding met de server.</translation>
    </message>
    <message>
        <source>Le transfert n’a pas pu être terminé. Certains fichiers ont peut-être déjà été transférés. Consultez les résultats, puis actualisez les dossiers ou relancez une analyse avant de réessayer.</source>
        <translation>De overdracht kon niet worden voltooid. Sommige bestanden zijn mogelijk al overgedragen. Bekijk de resultaten en vernieuw daarna de mappen of start een nieuwe analyse voordat u het opnieuw probeert.</translation>
    </message>
    <message>
        <source>L’opération sur le fichier ou le dossier n’a pas pu être terminée. Vérifiez les droits d’accès et l’espace disponible, puis actualisez le dossier avant de réessayer.</source>
        <translation>De bewerking op het bestand of de map kon niet worden voltooid. Controleer de toegangsrechten en de beschikbare ruimte en vernieuw daarna de map voordat u het opnieuw probeert.</translation>
    </message>
    <message>
        <source>L’accès au fichier ou au dossier a été refusé. Vérifiez les droits de lecture et d’écriture. Pour un dossier local, sélectionnez-le à nouveau afin d’autoriser Vistrel à y accéder.</source>
        <translation>De toegang tot het bestand of de map is geweigerd. Controleer de lees- en schrijfrechten. Selecteer een lokale map opnieuw om Vistrel er toegang toe te geven.</translation>
    </message>
    <message>
        <source>L’espace disponible est insuffisant pour terminer l’opération. Libérez de l’espace sur le disque ou le serveur de destination, puis réessayez.</source>
        <translation>Er is onvoldoende ruimte om de bewerking te voltooien. Maak ruimte vrij op de doelschijf of doelserver en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Le fichier ou le dossier est introuvable. Il a peut-être été déplacé ou supprimé. Actualisez le dossier, puis sélectionnez à nouveau l’élément.</source>
        <translation>Het bestand of de map is niet gevonden. Het item is mogelijk verplaatst of verwijderd. Vernieuw de map en selecteer het item opnieuw.</translation>
    </message>
    <message>
        <source>« %@ » est encore protégé : il n’a pas été modifié.</source>
        <translation>“%@” is nog steeds beveiligd: het is niet gewijzigd.</translation>
    </message>
    <message>
        <source>L’ancienne version de « %@ » n’a pu être mise à l’abri ni dans la Corbeille ni dans « Versions remplacées » : le fichier n’a été ni remplacé ni supprimé.</source>
        <translation>De oude versie van “%@” kon niet in veiligheid worden gebracht, niet in de Prullenbak en niet in “Versions remplacées”: het bestand is niet vervangen en niet verwijderd.</translation>
    </message>
    <message>
        <source>Dossier cible introuvable : le disque ou le partage qui le contient n’est plus accessible. Rebranchez-le, puis relancez « Vérifier le dossier local cible ».</source>
        <translation>Doelmap niet gevonden: de schijf of netwerkshare waarop deze staat, is niet meer bereikbaar. Sluit deze opnieuw aan en voer daarna opnieuw “Lokale doelmap controleren” uit.</translation>
    </message>
    <message>
        <source>Choisissez le dossier local cible dans Profils › Dossiers.</source>
        <translation>Kies de lokale doelmap in Profielen › Mappen.</translation>
    </message>
    <message>
        <source>L’autorisation du dossier local cible a expiré. Choisissez-le à nouveau dans Profils › Dossiers.</source>
        <translation>De toestemming voor de lokale doelmap is verlopen. Kies de map opnieuw in Profielen › Mappen.</translation>
    </message>
    <message>
        <source>Dossier local source introuvable : choisissez-le à nouveau dans Profils › Dossiers.</source>
        <translation>Lokale bronmap niet gevonden: kies deze opnieuw in Profielen › Mappen.</translation>
    </message>
    <message>
        <source>Le dossier des fichiers de Vistrel est introuvable : choisissez-le dans Réglages › Données.</source>
        <translation>De map met de bestanden van Vistrel is niet gevonden: kies deze in Instellingen › Gegevens.</translation>
    </message>
    <message>
        <source>Choisissez un dossier local autorisé avant de continuer.</source>
        <translation>Kies een toegestane lokale map voordat u verdergaat.</translation>
    </message>
    <message>
        <source>Saisissez un nom de dossier sans barre oblique ni caractère de contrôle.</source>
        <translation>Voer een mapnaam in zonder schuine streep of stuurteken.</translation>
    </message>
    <message>
        <source>Saisissez un nom sans barre oblique ni caractère de contrôle, autre que « . » ou « .. ».</source>
        <translation>Voer een naam in zonder schuine streep of stuurteken, anders dan “.” of “..”.</translation>
    </message>
    <message>
        <source>Le profil ou le dossier a changé. Actualisez puis sélectionnez à nouveau les éléments.</source>
        <translation>Het profiel of de map is gewijzigd. Vernieuw en selecteer de items opnieuw.</translation>
    </message>
    <message>
        <source>L’opération n’a pas pu être terminée. Consultez la liste des transferts.</source>
        <translation>De bewerking kon niet worden voltooid. Bekijk de lijst met overdrachten.</translation>
    </message>
    <message>
        <source>Choisissez le dossier local source dans Profils › Dossiers avant de continuer.</source>
        <translation>Kies de lokale bronmap in Profielen › Mappen voordat u verdergaat.</translation>
    </message>
    <message>
        <source>Le chemin « %@ » sort du dossier autorisé ou est invalide.</source>
        <translation>Het pad “%@” ligt buiten de toegestane map of is ongeldig.</translation>
    </message>
    <message>
        <source>« %@ » est protégé. Vérifiez les protections du profil avant de réessayer.</source>
        <translation>“%@” is beveiligd. Controleer de beveiligingen van het profiel voordat u het opnieuw probeert.</translation>
    </message>
    <message>
        <source>« %@ » est un lien symbolique ou un type de fichier non pris en charge.</source>
        <translation>“%@” is een symbolische koppeling of een niet-ondersteund bestandstype.</translation>
    </message>
    <message>
        <source>« %@ » a changé pendant l’opération. Actualisez puis réessayez.</source>
        <translation>“%@” is gewijzigd tijdens de bewerking. Vernieuw en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Un élément porte déjà le nom « %@ ». Choisissez un autre nom.</source>
        <translation>Er bestaat al een item met de naam “%@”. Kies een andere naam.</translation>
    </message>
    <message>
        <source>« %@ » est exclu par le profil : Vistrel ne le télécharge ni ne le modifie sur le serveur. Voir Profils &gt; Exclusions.</source>
        <translation>“%@” is uitgesloten door het profiel: Vistrel uploadt of wijzigt het niet op de server. Zie Profielen &gt; Uitsluitingen.</translation>
    </message>
    <message>
        <source>« %@ » est exclu par le profil : Vistrel ne le copie ni ne le modifie dans le dossier local cible. Voir Profils &gt; Exclusions.</source>
        <translation>“%@” is uitgesloten door het profiel: Vistrel kopieert of wijzigt het niet in de lokale doelmap. Zie Profielen &gt; Uitsluitingen.</translation>
    </message>
    <message>
        <source>Une modification distante doit être arbitrée pour « %@ » avant le transfert.</source>
        <translation>Een externe wijziging voor “%@” moet worden opgelost vóór de overdracht.</translation>
    </message>
    <message>
        <source>« %@ » a changé sur le serveur depuis l’analyse. Aucune nouvelle modification n’a été appliquée à ce fichier. Relancez l’analyse.</source>
        <translation>“%@” is op de server gewijzigd sinds de analyse. Er is geen nieuwe wijziging op dit bestand toegepast. Voer de analyse opnieuw uit.</translation>
    </message>
    <message>
        <source>L’état de « %@ » ne peut pas être vérifié de façon fiable. L’opération a été bloquée. Relancez l’analyse.</source>
        <translation>De status van “%@” kan niet betrouwbaar worden gecontroleerd. De bewerking is geblokkeerd. Voer de analyse opnieuw uit.</translation>
    </message>
    <message>
        <source>Le serveur ne permet pas le remplacement sécurisé de « %@ ». Le fichier existant n’a pas été supprimé.</source>
        <translation>De server staat het veilig vervangen van “%@” niet toe. Het bestaande bestand is niet verwijderd.</translation>
    </message>
    <message>
        <source>La vérification SHA-256 a échoué pour « %@ ». Le fichier distant existant n’a pas été remplacé.</source>
        <translation>De SHA-256-controle is mislukt voor “%@”. Het bestaande externe bestand werd niet vervangen.</translation>
    </message>
    <message>
        <source>« %@ » a changé dans le dossier local cible pendant l’opération. Aucune modification n’a été appliquée à ce fichier. Actualisez puis réessayez.</source>
        <translation>“%@” is tijdens de bewerking gewijzigd in de lokale doelmap. Er is geen wijziging op dit bestand toegepast. Vernieuw en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Le réseau ne permet plus de joindre le serveur.</source>
        <translation>Het netwerk kan de server niet meer bereiken.</translation>
    </message>
    <message>
        <source>La connexion au serveur a été interrompue.</source>
        <translation>De verbinding met de server is onderbroken.</translation>
    </message>
    <message>
        <source>Le serveur a refusé la connexion. Vérifiez l’adresse et le port du profil (22 pour SFTP, 21 pour FTP ou FTPS explicite, 990 pour FTPS implicite).</source>
        <translation>De server heeft de verbinding geweigerd. Controleer het adres en de poort van het profiel (22 voor SFTP, 21 voor FTP of expliciete FTPS, 990 voor impliciete FTPS).</translation>
    </message>
    <message>
        <source>Le serveur n’a pas répondu à temps.</source>
        <translation>De server heeft niet op tijd geantwoord.</translation>
    </message>
    <message>
        <source>Le nom du serveur est introuvable. Vérifiez l’adresse saisie dans le profil.</source>
        <translation>De servernaam is niet gevonden. Controleer het adres dat in het profiel is ingevoerd.</translation>
    </message>
    <message>
        <source>La connexion au serveur est indisponible.</source>
        <translation>De verbinding met de server is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Vérifiez votre connexion Internet, puis reconnectez Vistrel avec « Tester la connexion » avant de réessayer.</source>
        <translation>Controleer uw internetverbinding en verbind Vistrel daarna opnieuw met “Verbinding testen” voordat u het opnieuw probeert.</translation>
    </message>
    <message>
        <source> Si une modification était en cours, vérifiez son résultat après la reconnexion.</source>
        <translation> Als er een wijziging bezig was, controleer dan het resultaat nadat de verbinding is hersteld.</translation>
    </message>
    <message>
        <source> Certains fichiers ont peut-être déjà été transférés : consultez les résultats.</source>
        <translation> Sommige bestanden zijn mogelijk al overgedragen: bekijk de resultaten.</translation>
    </message>
    <message>
        <source>Une modification dans le dossier local cible doit être arbitrée pour « %@ » avant le transfert.</source>
        <translation>Een wijziging in de lokale doelmap voor “%@” moet worden opgelost vóór de overdracht.</translation>
    </message>
    <message>
        <source>« %@ » a changé dans le dossier local cible depuis l’analyse. Aucune nouvelle modification n’a été appliquée à ce fichier. Relancez l’analyse.</source>
        <translation>“%@” is in de lokale doelmap gewijzigd sinds de analyse. Er is geen nieuwe wijziging op dit bestand toegepast. Voer de analyse opnieuw uit.</translation>
    </message>
    <message>
        <source>La vérification SHA-256 a échoué pour « %@ ». Le fichier existant du dossier local cible n’a pas été remplacé.</source>
        <translation>De SHA-256-controle is mislukt voor “%@”. Het bestaande bestand in de lokale doelmap werd niet vervangen.</translation>
    </message>
    <message>
        <source>L’identité du serveur doit être confirmée avant la connexion.</source>
        <translation>De identiteit van de server moet worden bevestigd voordat verbinding wordt gemaakt.</translation>
    </message>
    <message>
        <source>La clé d’hôte a changé. Attendue : %@. Reçue : %@. La connexion a été bloquée.</source>
        <translation>De hostsleutel is gewijzigd. Verwacht: %@. Ontvangen: %@. De verbinding werd geblokkeerd.</translation>
    </message>
    <message>
        <source>Le serveur a retourné une entrée distante non exploitable : %@.</source>
        <translation>De server gaf een onbruikbaar extern item terug: %@.</translation>
    </message>
    <message>
        <source>Aucun mot de passe n’est disponible dans le trousseau du bureau.</source>
        <translation>Er is geen wachtwoord beschikbaar in de sleutelbos van het bureaublad.</translation>
    </message>
    <message>
        <source>Le protocole sélectionné ne peut pas être utilisé par le moteur FTP.</source>
        <translation>Het geselecteerde protocol kan niet worden gebruikt door de FTP-engine.</translation>
    </message>
    <message>
        <source>Le serveur FTP ne permet pas de lire une liste de fichiers structurée (commande MLSD). Ce mode est nécessaire pour comparer les fichiers sans risque.</source>
        <translation>De FTP-server kan geen gestructureerde bestandslijst leveren (MLSD-opdracht). Deze modus is nodig om de bestanden veilig te vergelijken.</translation>
    </message>
    <message>
        <source>Le certificat TLS du serveur FTP n’est pas valide pour cet hôte. La connexion a été bloquée.</source>
        <translation>Het TLS-certificaat van de FTP-server is niet geldig voor deze host. De verbinding werd geblokkeerd.</translation>
    </message>
    <message>
        <source>Le serveur FTP n’a pas accepté le chiffrement TLS exigé (code 64). Vérifiez le mode FTPS et le port auprès de l’hébergeur. Aucun passage automatique au FTP non chiffré n’est effectué.</source>
        <translation>De FTP-server heeft de vereiste TLS-versleuteling niet geaccepteerd (code 64). Controleer de FTPS-modus en de poort bij uw hostingprovider. Er wordt niet automatisch overgeschakeld naar onversleutelde FTP.</translation>
    </message>
    <message>
        <source>L’identifiant ou le mot de passe FTP a été refusé par le serveur.</source>
        <translation>De FTP-server heeft de gebruikersnaam of het wachtwoord geweigerd.</translation>
    </message>
    <message>
        <source>La commande FTP a échoué (code %d). Vérifiez les droits du compte et l’accès au chemin distant.</source>
        <translation>De FTP-opdracht is mislukt (code %d). Controleer de rechten van het account en de toegang tot het externe pad.</translation>
    </message>
    <message>
        <source>Impossible d’analyser le dossier « %@ ».</source>
        <translation>De map “%@” kon niet worden geanalyseerd.</translation>
    </message>
    <message>
        <source>Le fichier iCloud « %@ » n’est pas encore disponible localement. Réessayez après son téléchargement.</source>
        <translation>Het iCloud-bestand “%@” is nog niet lokaal beschikbaar. Probeer het opnieuw nadat het is gedownload.</translation>
    </message>
    <message>
        <source>Le signet du dossier est illisible. Sélectionnez le dossier à nouveau.</source>
        <translation>De bladwijzer van de map is onleesbaar. Selecteer de map opnieuw.</translation>
    </message>
    <message>
        <source>L’accès au trousseau du bureau a échoué (code </source>
        <translation>De toegang tot de sleutelbos van het bureaublad is mislukt (code </translation>
    </message>
    <message>
        <source>Le mot de passe ne peut pas être encodé ou lu.</source>
        <translation>Het wachtwoord kan niet worden gecodeerd of gelezen.</translation>
    </message>
    <message>
        <source>Le mot de passe enregistré nécessite une autorisation du trousseau du bureau. Cliquez sur Tester la connexion pour autoriser son utilisation. Aucun accès automatique n’a été effectué.</source>
        <translation>Het opgeslagen wachtwoord vereist toestemming van de sleutelbos van het bureaublad. Klik op Verbinding testen om het gebruik ervan toe te staan. Er is geen automatische toegang uitgevoerd.</translation>
    </message>
    <message>
        <source>Le trousseau du bureau a refusé l’accès au mot de passe enregistré. Autorisez Vistrel depuis Tester la connexion ou saisissez à nouveau le mot de passe.</source>
        <translation>De sleutelbos van het bureaublad heeft de toegang tot het opgeslagen wachtwoord geweigerd. Sta Vistrel toe via Verbinding testen of voer het wachtwoord opnieuw in.</translation>
    </message>
    <message>
        <source>L’autorisation du stockage sécurisé a été annulée. Aucun mot de passe n’a été lu.</source>
        <translation>De toestemming voor de beveiligde opslag is geannuleerd. Er is geen wachtwoord gelezen.</translation>
    </message>
    <message>
        <source>Vistrel ne peut pas accéder à la clé de chiffrement des profils dans le trousseau du bureau. Cliquez sur « Autoriser l’accès aux profils… » pour autoriser le trousseau du bureau à utiliser cette clé. Vos fichiers sont conservés.</source>
        <translation>Vistrel heeft geen toegang tot de versleutelingssleutel van de profielen in de sleutelbos van het bureaublad. Klik op “Toegang tot profielen toestaan…” om de sleutelbos van het bureaublad toe te staan deze sleutel te gebruiken. Uw bestanden blijven behouden.</translation>
    </message>
    <message>
        <source>La clé de cette bibliothèque de profils est absente du trousseau du bureau de cet ordinateur. Ouvrez cette bibliothèque sur son ordinateur d’origine pour exporter vos profils. Aucune nouvelle clé ne remplace l’ancienne. Vos données sont conservées.</source>
        <translation>De sleutel van deze profielbibliotheek ontbreekt in de sleutelbos van het bureaublad van deze computer. Open deze bibliotheek op de oorspronkelijke computer om uw profielen te exporteren. Er komt geen nieuwe sleutel in de plaats van de oude. Uw gegevens blijven behouden.</translation>
    </message>
    <message>
        <source>Le fichier de profils ne peut pas être déchiffré. Il est peut-être endommagé ou associé à un autre ordinateur. Le fichier d’origine est conservé.</source>
        <translation>Het profielbestand kan niet worden ontsleuteld. Het is mogelijk beschadigd of gekoppeld aan een andere computer. Het oorspronkelijke bestand blijft behouden.</translation>
    </message>
    <message>
        <source>Ce fichier de profils utilise un format de chiffrement plus récent. Mettez Vistrel à jour pour l’ouvrir. Le fichier est conservé.</source>
        <translation>Dit profielbestand gebruikt een nieuwer versleutelingsformaat. Werk Vistrel bij om het te openen. Het bestand blijft behouden.</translation>
    </message>
    <message>
        <source>Le fichier de profils dépasse la taille maximale de 10 Mo. Il n’a pas été modifié.</source>
        <translation>Het profielbestand overschrijdt de maximale grootte van 10 MB. Het is niet gewijzigd.</translation>
    </message>
    <message>
        <source>Le fichier ou le dossier des profils est un lien ou n’est pas un fichier normal. Choisissez un dossier de profils local pour éviter de modifier un autre emplacement.</source>
        <translation>Het bestand of de map van de profielen is een koppeling of geen gewoon bestand. Kies een lokale profielmap om te voorkomen dat een andere locatie wordt gewijzigd.</translation>
    </message>
    <message>
        <source>Le fichier de profils a changé pendant l’enregistrement. Vistrel n’a pas pu confirmer que la copie enregistrée est intacte. Fermez les autres copies de Vistrel puis réessayez.</source>
        <translation>Het profielbestand is gewijzigd tijdens het opslaan. Vistrel kon niet bevestigen dat de opgeslagen kopie intact is. Sluit de andere exemplaren van Vistrel en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Configurez la connexion, puis lancez une analyse.</source>
        <translation>Stel de verbinding in en start daarna een analyse.</translation>
    </message>
    <message>
        <source>Protection modifiée. Relancez l’analyse avant tout transfert.</source>
        <translation>Beveiliging gewijzigd. Start de analyse opnieuw vóór elke overdracht.</translation>
    </message>
    <message>
        <source>Testez la connexion au profil sélectionné avant de parcourir les fichiers distants.</source>
        <translation>Test de verbinding van het geselecteerde profiel voordat u de externe bestanden doorbladert.</translation>
    </message>
    <message>
        <source>Vérifiez d’abord le dossier local cible du profil sélectionné pour parcourir ses fichiers.</source>
        <translation>Controleer eerst de lokale doelmap van het geselecteerde profiel om de bestanden ervan te doorbladeren.</translation>
    </message>
    <message>
        <source>Lecture du dossier local cible…</source>
        <translation>Lokale doelmap lezen…</translation>
    </message>
    <message>
        <source>Le dossier local source « %@ » contient deux fois « %@ », avec des accents codés différemment. Supprimez la version inutile, puis relancez l’analyse.</source>
        <translation>De lokale bronmap “%@” bevat “%@” twee keer, met verschillend gecodeerde accenten. Verwijder de overbodige versie en start de analyse opnieuw.</translation>
    </message>
    <message>
        <source>Le nom de « %@ » dans le dossier local source n’est pas un texte UTF-8 valide. Renommez l’élément, puis relancez l’analyse.</source>
        <translation>De naam van “%@” in de lokale bronmap is geen geldige UTF-8-tekst. Wijzig de naam van het item en start de analyse opnieuw.</translation>
    </message>
    <message>
        <source>Suppression ignorée car une copie précédente a échoué.</source>
        <translation>Verwijdering overgeslagen omdat een eerdere kopie is mislukt.</translation>
    </message>
    <message>
        <source>Le dossier « %@ » du serveur contient deux fois « %@ », avec des accents codés différemment. Supprimez la version inutile avec le gestionnaire de fichiers de votre hébergeur, puis relancez l’analyse.</source>
        <translation>De map “%@” op de server bevat “%@” twee keer, met verschillend gecodeerde accenten. Verwijder de overbodige versie met het bestandsbeheer van uw hostingprovider en start de analyse opnieuw.</translation>
    </message>
    <message>
        <source>Dans le dossier local cible, le dossier « %@ » contient deux fois « %@ », avec des accents codés différemment. Supprimez la version inutile (depuis l’interface de votre NAS, par exemple), puis relancez l’analyse.</source>
        <translation>In de lokale doelmap bevat de map “%@” “%@” twee keer, met verschillend gecodeerde accenten. Verwijder de overbodige versie (bijvoorbeeld via de interface van uw NAS) en start de analyse opnieuw.</translation>
    </message>
    <message>
        <source>il s’agit d’un lien.</source>
        <translation>het is een koppeling.</translation>
    </message>
    <message>
        <source>c’est le dossier local source.</source>
        <translation>het is de lokale bronmap.</translation>
    </message>
    <message>
        <source>il se trouve dans le dossier local source.</source>
        <translation>hij staat in de lokale bronmap.</translation>
    </message>
    <message>
        <source>il contient le dossier local source.</source>
        <translation>hij bevat de lokale bronmap.</translation>
    </message>
    <message>
        <source>il se trouve dans le dossier des fichiers de Vistrel.</source>
        <translation>hij staat in de map met de bestanden van Vistrel.</translation>
    </message>
    <message>
        <source>il contient le dossier des fichiers de Vistrel.</source>
        <translation>hij bevat de map met de bestanden van Vistrel.</translation>
    </message>
    <message>
        <source>il se trouve dans la Corbeille.</source>
        <translation>hij staat in de prullenmand.</translation>
    </message>
    <message>
        <source>il se trouve dans iCloud Drive ou un service de stockage en ligne.</source>
        <translation>hij staat in iCloud Drive of een onlineopslagdienst.</translation>
    </message>
    <message>
        <source>sa place par rapport au dossier local source et aux fichiers de Vistrel ne peut pas être vérifiée.</source>
        <translation>de plaats ten opzichte van de lokale bronmap en de bestanden van Vistrel kan niet worden gecontroleerd.</translation>
    </message>
    <message>
        <source>c’est un dossier du système.</source>
        <translation>het is een systeemmap.</translation>
    </message>
    <message>
        <source>Les notifications ne sont pas disponibles. Vérifiez les réglages du bureau ou réessayez plus tard.</source>
        <translation>Meldingen zijn niet beschikbaar. Controleer de instellingen van het bureaublad of probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Les notifications sont désactivées dans le bureau. Autorisez Vistrel dans les Paramètres du bureau &gt; Notifications.</source>
        <translation>Meldingen zijn uitgeschakeld in het bureaublad. Sta Vistrel toe in de Instellingen van het bureaublad &gt; Meldingen.</translation>
    </message>
    <message>
        <source>Lecture de l’arborescence du serveur…</source>
        <translation>Mappenstructuur van de server lezen…</translation>
    </message>
    <message>
        <source>Des modifications dans le dossier local cible nécessitent votre choix avant le transfert combiné.</source>
        <translation>Wijzigingen in de lokale doelmap vereisen uw keuze vóór de gecombineerde overdracht.</translation>
    </message>
    <message>
        <source>Des modifications distantes nécessitent votre choix avant le transfert combiné.</source>
        <translation>Externe wijzigingen vereisen uw keuze vóór de gecombineerde overdracht.</translation>
    </message>
    <message>
        <source>Analyse arrêtée.</source>
        <translation>Analyse gestopt.</translation>
    </message>
    <message>
        <source>Les modifications n’ont pas toutes pu être enregistrées. Vérifiez l’accès au stockage et au trousseau du bureau, puis réessayez.</source>
        <translation>Niet alle wijzigingen konden worden opgeslagen. Controleer de toegang tot de opslag en de sleutelbos van het bureaublad en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Créez un profil pour commencer.</source>
        <translation>Maak een profiel aan om te beginnen.</translation>
    </message>
    <message>
        <source>Choisissez le dossier local source et le dossier local cible dans Profils › Dossiers.</source>
        <translation>Kies de lokale bronmap en de lokale doelmap in Profielen › Mappen.</translation>
    </message>
    <message>
        <source>Choisissez le dossier local dans Profils &gt; Dossiers et configurez la connexion au serveur.</source>
        <translation>Kies de lokale map in Profielen &gt; Mappen en stel de verbinding met de server in.</translation>
    </message>
    <message>
        <source>Les profils enregistrés ne peuvent pas être lus. Aucune donnée n’a été remplacée. Vérifiez l’accès au stockage et relancez l’application.</source>
        <translation>De opgeslagen profielen kunnen niet worden gelezen. Er zijn geen gegevens vervangen. Controleer de toegang tot de opslag en start de toepassing opnieuw.</translation>
    </message>
    <message>
        <source>Les réglages par défaut ont été restaurés et les profils supprimés. Les fichiers de sauvegarde existants sont conservés.</source>
        <translation>De standaardinstellingen zijn hersteld en de profielen zijn verwijderd. Bestaande back-upbestanden blijven behouden.</translation>
    </message>
    <message>
        <source>La réinitialisation n’a pas pu être terminée. Certains éléments ont peut-être déjà été effacés. Vérifiez l’accès au stockage et au trousseau du bureau, puis réessayez. Les sauvegardes et les fichiers locaux ou distants n’ont pas été supprimés.</source>
        <translation>Het opnieuw instellen kon niet worden voltooid. Sommige onderdelen zijn mogelijk al gewist. Controleer de toegang tot de opslag en de sleutelbos van het bureaublad en probeer het opnieuw. Back-ups en lokale of externe bestanden zijn niet verwijderd.</translation>
    </message>
    <message>
        <source>Renseignez le protocole, l’hôte, le port et l’utilisateur.</source>
        <translation>Vul het protocol, de host, de poort en de gebruiker in.</translation>
    </message>
    <message>
        <source>Vérification du dossier local cible…</source>
        <translation>Lokale doelmap controleren…</translation>
    </message>
    <message>
        <source>Vérification de la connexion %@…</source>
        <translation>%@-verbinding controleren…</translation>
    </message>
    <message>
        <source>Vérifiez l’empreinte avant de faire confiance à ce serveur.</source>
        <translation>Controleer de vingerafdruk voordat u deze server vertrouwt.</translation>
    </message>
    <message>
        <source>Vérifier le dossier local cible</source>
        <translation>Lokale doelmap controleren</translation>
    </message>
    <message>
        <source>Tester la connexion</source>
        <translation>Verbinding testen</translation>
    </message>
    <message>
        <source>Identité du serveur refusée. Aucune connexion n’a été établie.</source>
        <translation>Identiteit van de server geweigerd. Er is geen verbinding tot stand gebracht.</translation>
    </message>
    <message>
        <source>Empreinte oubliée. Elle devra être vérifiée à la prochaine connexion.</source>
        <translation>Vingerafdruk vergeten. Deze moet bij de volgende verbinding worden gecontroleerd.</translation>
    </message>
    <message>
        <source>Protocole modifié. Testez la connexion avant de lancer la comparaison.</source>
        <translation>Protocol gewijzigd. Test de verbinding voordat u de vergelijking start.</translation>
    </message>
    <message>
        <source>Protocole modifié. Vérifiez le dossier local cible avant de lancer la comparaison.</source>
        <translation>Protocol gewijzigd. Controleer de lokale doelmap voordat u de vergelijking start.</translation>
    </message>
    <message>
        <source>Protocole modifié. Choisissez le dossier local cible dans Profils › Dossiers avant de lancer la comparaison.</source>
        <translation>Protocol gewijzigd. Kies de lokale doelmap in Profielen › Mappen voordat u de vergelijking start.</translation>
    </message>
    <message>
        <source>Le mot de passe enregistré n’a pas pu être supprimé. Fermez les autres demandes du trousseau du bureau, puis réessayez.</source>
        <translation>Het opgeslagen wachtwoord kon niet worden verwijderd. Sluit de andere verzoeken van de sleutelbos van het bureaublad en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Mot de passe supprimé du trousseau du bureau.</source>
        <translation>Wachtwoord verwijderd uit de sleutelbos van het bureaublad.</translation>
    </message>
    <message>
        <source>Analyse du dossier local source…</source>
        <translation>Lokale bronmap analyseren…</translation>
    </message>
    <message>
        <source>Analyse du dossier local…</source>
        <translation>Lokale map analyseren…</translation>
    </message>
    <message>
        <source>Arrêt de l’analyse…</source>
        <translation>Analyse stoppen…</translation>
    </message>
    <message>
        <source>Arrêt et nettoyage du fichier temporaire…</source>
        <translation>Stoppen en tijdelijk bestand opruimen…</translation>
    </message>
    <message>
        <source>Cette exclusion existe déjà.</source>
        <translation>Deze uitsluiting bestaat al.</translation>
    </message>
    <message>
        <source>Exclusions modifiées. Relancez l’analyse avant tout transfert.</source>
        <translation>Uitsluitingen gewijzigd. Start de analyse opnieuw vóór elke overdracht.</translation>
    </message>
    <message>
        <source>1 nom renommé sur le serveur. Relancez l’analyse avant tout transfert.</source>
        <translation>1 naam hernoemd op de server. Start de analyse opnieuw vóór elke overdracht.</translation>
    </message>
    <message>
        <source>%d noms renommés sur le serveur. Relancez l’analyse avant tout transfert.</source>
        <translation>%d namen hernoemd op de server. Start de analyse opnieuw vóór elke overdracht.</translation>
    </message>
    <message>
        <source>1 fichier temporaire supprimé du dossier local cible.</source>
        <translation>1 tijdelijk bestand verwijderd uit de lokale doelmap.</translation>
    </message>
    <message>
        <source>%d fichiers temporaires supprimés du dossier local cible.</source>
        <translation>%d tijdelijke bestanden verwijderd uit de lokale doelmap.</translation>
    </message>
    <message>
        <source>1 fichier temporaire supprimé sur le serveur.</source>
        <translation>1 tijdelijk bestand verwijderd van de server.</translation>
    </message>
    <message>
        <source>%d fichiers temporaires supprimés sur le serveur.</source>
        <translation>%d tijdelijke bestanden verwijderd van de server.</translation>
    </message>
    <message>
        <source>Renommage des noms accentués sur le serveur…</source>
        <translation>Namen met accenten op de server hernoemen…</translation>
    </message>
    <message>
        <source>Suppression des fichiers temporaires dans le dossier local cible…</source>
        <translation>Tijdelijke bestanden verwijderen uit de lokale doelmap…</translation>
    </message>
    <message>
        <source>Suppression des fichiers temporaires sur le serveur…</source>
        <translation>Tijdelijke bestanden verwijderen van de server…</translation>
    </message>
    <message>
        <source>Élément protégé : cette protection ne peut pas être modifiée.</source>
        <translation>Beveiligd item: deze beveiliging kan niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>Dossier protégé : cliquer pour autoriser les modifications de ce dossier et de tout son contenu pour cette session uniquement.</source>
        <translation>Beveiligde map: klik om wijzigingen in deze map en de volledige inhoud ervan alleen voor deze sessie toe te staan.</translation>
    </message>
    <message>
        <source>Dossier non protégé : cliquer pour protéger ce dossier et tout son contenu pour cette session uniquement.</source>
        <translation>Niet-beveiligde map: klik om deze map en de volledige inhoud ervan alleen voor deze sessie te beveiligen.</translation>
    </message>
    <message>
        <source>Protégé : cliquer pour autoriser les modifications de cet élément pour cette session uniquement.</source>
        <translation>Beveiligd: klik om wijzigingen in dit item alleen voor deze sessie toe te staan.</translation>
    </message>
    <message>
        <source>Non protégé : cliquer pour protéger cet élément pour cette session uniquement.</source>
        <translation>Niet beveiligd: klik om dit item alleen voor deze sessie te beveiligen.</translation>
    </message>
    <message>
        <source>Cadenas du dossier local cible</source>
        <translation>Sloten van de lokale doelmap</translation>
    </message>
    <message>
        <source>Cadenas du volet distant</source>
        <translation>Sloten van het externe deelvenster</translation>
    </message>
    <message>
        <source>Ces choix concernent uniquement les chemins indiqués. Un dossier inclut son contenu. Ils disparaissent à la fermeture ou au changement de profil.</source>
        <translation>Deze keuzes gelden alleen voor de vermelde paden. Een map omvat ook de inhoud ervan. Ze vervallen bij het afsluiten of bij het wisselen van profiel.</translation>
    </message>
    <message>
        <source>Protégé pour cette session</source>
        <translation>Beveiligd voor deze sessie</translation>
    </message>
    <message>
        <source>Modifications autorisées pour cette session</source>
        <translation>Wijzigingen toegestaan voor deze sessie</translation>
    </message>
    <message>
        <source>Rétablir la protection du profil</source>
        <translation>Beveiliging van het profiel herstellen</translation>
    </message>
    <message>
        <source>Préparation de la copie vers le dossier local cible…</source>
        <translation>Kopie naar de lokale doelmap voorbereiden…</translation>
    </message>
    <message>
        <source>Préparation du transfert FTP non chiffré…</source>
        <translation>Onversleutelde FTP-overdracht voorbereiden…</translation>
    </message>
    <message>
        <source>Préparation du transfert sécurisé…</source>
        <translation>Beveiligde overdracht voorbereiden…</translation>
    </message>
    <message>
        <source>Tous les fichiers ont été transférés et vérifiés.</source>
        <translation>Alle bestanden zijn overgedragen en gecontroleerd.</translation>
    </message>
    <message>
        <source>Transfert arrêté proprement. Relancez une analyse avant de reprendre.</source>
        <translation>Overdracht netjes gestopt. Start een nieuwe analyse voordat u verdergaat.</translation>
    </message>
    <message>
        <source>Analyse %@ · Transfert %@</source>
        <translation>Analyse %@ · Overdracht %@</translation>
    </message>
    <message>
        <source>Impossible de lire la liste des fichiers déjà transférés vers cette destination (« %@ »). Elle a été laissée telle quelle. Vérifiez le disque et les autorisations du fichier, puis relancez l’analyse.</source>
        <translation>De lijst van bestanden die al naar deze bestemming zijn overgedragen (“%@”), kon niet worden gelezen. Deze is ongewijzigd gelaten. Controleer de schijf en de machtigingen van het bestand en start de analyse opnieuw.</translation>
    </message>
    <message>
        <source>La liste des fichiers déjà transférés vers cette destination était endommagée. Elle a été mise de côté sous « %@ ». La prochaine analyse repartira d’une liste vide : elle ne proposera aucune suppression et ne signalera pas les fichiers modifiés sur la destination depuis le dernier transfert.</source>
        <translation>De lijst van bestanden die al naar deze bestemming zijn overgedragen, was beschadigd. Deze is apart gezet als “%@”. De volgende analyse begint met een lege lijst: er worden geen verwijderingen voorgesteld en bestanden die sinds de laatste overdracht op de bestemming zijn gewijzigd, worden niet gemeld.</translation>
    </message>
    <message>
        <source>La liste des fichiers déjà transférés vers cette destination (« %@ ») est endommagée et n’a pas pu être mise de côté. Déplacez ce fichier, puis relancez l’analyse.</source>
        <translation>De lijst van bestanden die al naar deze bestemming zijn overgedragen (“%@”), is beschadigd en kon niet apart worden gezet. Verplaats dit bestand en start de analyse opnieuw.</translation>
    </message>
    <message>
        <source>Protection active : </source>
        <translation>Actieve beveiliging: </translation>
    </message>
    <message>
        <source>Les liens symboliques ne sont jamais copiés automatiquement.</source>
        <translation>Symbolische koppelingen worden nooit automatisch gekopieerd.</translation>
    </message>
    <message>
        <source>Les liens symboliques ne sont jamais publiés automatiquement.</source>
        <translation>Symbolische koppelingen worden nooit automatisch gepubliceerd.</translation>
    </message>
    <message>
        <source>Sous un lien symbolique ou un disque monté dans le dossier local cible : jamais copié.</source>
        <translation>Onder een symbolische koppeling of een aangekoppelde schijf in de lokale doelmap: nooit gekopieerd.</translation>
    </message>
    <message>
        <source>Ce dossier a été ignoré pendant l’analyse. Lancez une nouvelle analyse après avoir modifié les protections.</source>
        <translation>Deze map is tijdens de analyse overgeslagen. Start een nieuwe analyse nadat u de beveiligingen hebt gewijzigd.</translation>
    </message>
    <message>
        <source>Fichier présent uniquement dans le dossier local cible et jamais géré par Vistrel.</source>
        <translation>Bestand dat alleen in de lokale doelmap staat en nooit door Vistrel is beheerd.</translation>
    </message>
    <message>
        <source>Fichier présent uniquement sur le serveur et jamais géré par Vistrel.</source>
        <translation>Bestand dat alleen op de server staat en nooit door Vistrel is beheerd.</translation>
    </message>
    <message>
        <source>Analyse terminée • %1 ajout(s), %2 modification(s), %3 suppression(s), %4 protégé(s)</source>
        <translation>Analyse voltooid • %1 toevoeging(en), %2 wijziging(en), %3 verwijdering(en), %4 beveiligd</translation>
    </message>
    <message>
        <source>Transfert terminé avec %1 échec(s). Seuls ces échecs restent sélectionnés.</source>
        <translation>Overdracht voltooid met %1 fout(en). Alleen deze fouten blijven geselecteerd.</translation>
    </message>
    <message>
        <source>Tentative %1/%2 • %3</source>
        <translation>Poging %1/%2 • %3</translation>
    </message>
    <message>
        <source>Nouvelle tentative %1/%2 • %3</source>
        <translation>Nieuwe poging %1/%2 • %3</translation>
    </message>
    <message>
        <source>Ce dossier local cible ne peut pas être utilisé : %1</source>
        <translation>Deze lokale doelmap kan niet worden gebruikt: %1</translation>
    </message>
    <message>
        <source>Un profil peut contenir au maximum 500 exclusions.</source>
        <translation>Een profiel kan hoogstens 500 uitsluitingen bevatten.</translation>
    </message>
    <message>
        <source>Deux exclusions possèdent le même identifiant. L’importation a été annulée.</source>
        <translation>Twee uitsluitingen hebben dezelfde identificatie. Het importeren is geannuleerd.</translation>
    </message>
    <message>
        <source>Une exclusion contient un chemin ou un nom invalide.</source>
        <translation>Een uitsluiting bevat een ongeldig pad of een ongeldige naam.</translation>
    </message>
    <message>
        <source>Vérification %1/%2 • %3</source>
        <translation>Controleren %1/%2 • %3</translation>
    </message>
    <message>
        <source>L’adresse du site de l’éditeur « %@ » n’est pas valable : indiquez une origine https (schéma, hôte et port éventuel), sans chemin, requête, fragment ni identifiants.</source>
        <translation>Het adres van de website van de maker ‘%@’ is ongeldig: geef een https-origin op (schema, host en eventueel poort), zonder pad, query, fragment of inloggegevens.</translation>
    </message>
    <message>
        <source>Le fichier de certificats d’autorité du site de l’éditeur « %@ » ne peut pas être lu.</source>
        <translation>Het bestand met certificaatautoriteiten ‘%@’ van de website van de maker kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Ce type de destination n’est pas disponible dans cette version.</source>
        <translation>Dit type bestemming is niet beschikbaar in deze versie.</translation>
    </message>
    <message>
        <source>Le nom du serveur FTP est introuvable. Vérifiez l’adresse saisie et votre connexion Internet.</source>
        <translation>De naam van de FTP-server is niet gevonden. Controleer het ingevoerde adres en je internetverbinding.</translation>
    </message>
    <message>
        <source>Le serveur FTP refuse la connexion. Vérifiez l’hôte, le protocole et le port : 21 pour FTP ou FTPS explicite, 990 pour FTPS implicite.</source>
        <translation>De FTP-server weigert de verbinding. Controleer de host, het protocol en de poort: 21 voor FTP of expliciete FTPS, 990 voor impliciete FTPS.</translation>
    </message>
    <message>
        <source>Le serveur FTP n’a pas répondu à temps. Vérifiez la connexion Internet, l’hôte et le port.</source>
        <translation>De FTP-server heeft niet op tijd geantwoord. Controleer de internetverbinding, de host en de poort.</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <translation>Vistrel</translation>
    </message>
    <message>
        <source>%1–%2 sur %3</source>
        <translation>%1–%2 van %3</translation>
    </message>
    <message>
        <source>Précédent</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Suivant</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Lien symbolique</source>
        <translation>Symbolische koppeling</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archief</translation>
    </message>
    <message>
        <source>Code source</source>
        <translation>Broncode</translation>
    </message>
    <message>
        <source>Page web</source>
        <translation>Webpagina</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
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
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Police d’écriture</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Modifié</source>
        <translation>Gewijzigd</translation>
    </message>
    <message>
        <source>La requête SFTP a échoué (statut %d).</source>
        <translation>Het SFTP-verzoek is mislukt (status %d).</translation>
    </message>
    <message>
        <source>Le serveur SFTP a envoyé une réponse non conforme.</source>
        <translation>De SFTP-server stuurde een antwoord dat niet aan het protocol voldoet.</translation>
    </message>
    <message>
        <source>L’identifiant ou le mot de passe SFTP a été refusé par le serveur.</source>
        <translation>De server heeft de SFTP-gebruikersnaam of het wachtwoord geweigerd.</translation>
    </message>
    <message>
        <source>La connexion SSH au serveur a échoué.</source>
        <translation>De SSH-verbinding met de server is mislukt.</translation>
    </message>
    <message>
        <source>Chiffrement des exports</source>
        <translation>Versleuteling van exports</translation>
    </message>
    <message>
        <source>Choisir un mot de passe…</source>
        <translation>Wachtwoord kiezen…</translation>
    </message>
    <message>
        <source>Changer le mot de passe…</source>
        <translation>Wachtwoord wijzigen…</translation>
    </message>
    <message>
        <source>Mot de passe des archives</source>
        <translation>Archiefwachtwoord</translation>
    </message>
    <message>
        <source>Confirmer le mot de passe</source>
        <translation>Wachtwoord bevestigen</translation>
    </message>
    <message>
        <source>Activer le chiffrement</source>
        <translation>Versleuteling inschakelen</translation>
    </message>
    <message>
        <source>Enregistrer le mot de passe</source>
        <translation>Wachtwoord bewaren</translation>
    </message>
    <message>
        <source>Déverrouiller l’archive</source>
        <translation>Archief ontgrendelen</translation>
    </message>
    <message>
        <source>Importer une archive chiffrée</source>
        <translation>Een versleuteld archief importeren</translation>
    </message>
    <message>
        <source>Conservez ce mot de passe dans votre gestionnaire de mots de passe. Il sera nécessaire sur un autre ordinateur et après une réinitialisation. Sans lui, ces archives ne pourront pas être récupérées.</source>
        <translation>Bewaar dit wachtwoord in je wachtwoordbeheerder. Je hebt het nodig op een andere computer en na een herstel. Zonder dit wachtwoord kunnen deze archieven niet worden teruggehaald.</translation>
    </message>
    <message>
        <source>Au moins 12 caractères. Le trousseau du bureau mémorise ce mot de passe dédié pour les exports et les sauvegardes automatiques.</source>
        <translation>Minstens 12 tekens. De sleutelbos van het bureaublad onthoudt dit aparte wachtwoord voor exports en automatische back-ups.</translation>
    </message>
    <message>
        <source>Le changement s’applique aux prochaines archives. Les anciennes copies restent protégées par leur ancien mot de passe, ou restent en clair. Les copies devenues illisibles avec le nouveau mot de passe sont conservées.</source>
        <translation>De wijziging geldt voor toekomstige archieven. Bestaande kopieën houden hun vorige wachtwoord of blijven onversleuteld. Kopieën die met het nieuwe wachtwoord onleesbaar zijn, blijven bewaard.</translation>
    </message>
    <message>
        <source>Chiffrement activé pour les prochains exports et sauvegardes. Les mots de passe de connexion restent exclus.</source>
        <translation>Versleuteling is ingeschakeld voor toekomstige exports en back-ups. Verbindingswachtwoorden blijven uitgesloten.</translation>
    </message>
    <message>
        <source>Choisissez un mot de passe avant d’exporter ou de conserver des configurations. Tous les nouveaux fichiers exportés seront chiffrés.</source>
        <translation>Kies een wachtwoord voordat je configuraties exporteert of bewaart. Alle nieuwe geëxporteerde bestanden worden versleuteld.</translation>
    </message>
    <message>
        <source>Les archives comprennent les profils, leurs protections et les réglages portables de l’application. Les mots de passe de connexion, dossiers locaux, autorisations et empreintes SSH sont exclus.</source>
        <translation>Archieven bevatten de profielen, hun beschermingen en de overdraagbare app-instellingen. Verbindingswachtwoorden, lokale mappen, toestemmingen en SSH-vingerafdrukken zijn uitgesloten.</translation>
    </message>
    <message>
        <source>Saisissez le mot de passe de cette archive.</source>
        <translation>Voer het wachtwoord van dit archief in.</translation>
    </message>
    <message>
        <source>Choisissez un mot de passe d’au moins 12 caractères (4 096 octets maximum).</source>
        <translation>Kies een wachtwoord van minstens 12 tekens (maximaal 4.096 bytes).</translation>
    </message>
    <message>
        <source>Les deux mots de passe ne correspondent pas.</source>
        <translation>De twee wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>Le mot de passe des archives est indisponible dans le trousseau du bureau. Configurez-le à nouveau dans Réglages &gt; Données. Aucun fichier en clair n’a été créé.</source>
        <translation>Het archiefwachtwoord is niet beschikbaar in de sleutelbos van het bureaublad. Stel het opnieuw in via Instellingen &gt; Gegevens. Er is geen onversleuteld bestand gemaakt.</translation>
    </message>
    <message>
        <source>Le mot de passe est incorrect ou l’archive a été endommagée. Aucun profil n’a été importé.</source>
        <translation>Het wachtwoord is onjuist of het archief is beschadigd. Er zijn geen profielen geïmporteerd.</translation>
    </message>
    <message>
        <source>Le format de chiffrement de cette archive n’est pas pris en charge ou ses paramètres sont invalides.</source>
        <translation>De versleutelingsindeling van dit archief wordt niet ondersteund of de parameters zijn ongeldig.</translation>
    </message>
    <message>
        <source>Le chiffrement de l’archive a échoué. Aucun fichier en clair n’a été créé.</source>
        <translation>Het versleutelen van het archief is mislukt. Er is geen onversleuteld bestand gemaakt.</translation>
    </message>
    <message>
        <source>Ce fichier n’est pas une archive de configuration Vistrel valide. Aucun profil n’a été importé.</source>
        <translation>Dit is geen geldig Vistrel-configuratiearchief. Er zijn geen profielen geïmporteerd.</translation>
    </message>
    <message>
        <source>Cette archive utilise une version non prise en charge. Mettez Vistrel à jour avant de réessayer.</source>
        <translation>Dit archief gebruikt een niet-ondersteunde versie. Werk Vistrel bij voordat je het opnieuw probeert.</translation>
    </message>
    <message>
        <source>L’archive dépasse la limite de 10 Mo. Aucun profil n’a été importé.</source>
        <translation>Het archief is groter dan de limiet van 10 MB. Er zijn geen profielen geïmporteerd.</translation>
    </message>
    <message>
        <source>Une archive peut contenir au maximum 100 profils. Aucun profil n’a été importé.</source>
        <translation>Een archief kan maximaal 100 profielen bevatten. Er zijn geen profielen geïmporteerd.</translation>
    </message>
    <message>
        <source>Un profil de l’archive contient plus de 500 protections. Aucun profil n’a été importé.</source>
        <translation>Een profiel in het archief bevat meer dan 500 beschermingsregels. Er zijn geen profielen geïmporteerd.</translation>
    </message>
    <message>
        <source>Un profil contient un nom, une adresse, un port ou un chemin invalide. Aucun profil n’a été importé.</source>
        <translation>Een profiel bevat een ongeldige naam, adres, poort of pad. Er zijn geen profielen geïmporteerd.</translation>
    </message>
    <message>
        <source>Une protection de l’archive est invalide. Aucun profil n’a été importé.</source>
        <translation>Een beschermingsregel in het archief is ongeldig. Er zijn geen profielen geïmporteerd.</translation>
    </message>
    <message>
        <source>Les paramètres de l’archive sont invalides. Aucune modification n’a été appliquée.</source>
        <translation>De instellingen in het archief zijn ongeldig. Er zijn geen wijzigingen toegepast.</translation>
    </message>
    <message>
        <source>L’archive ne peut pas être lue. Vérifiez qu’elle est accessible et que vous avez le droit de la lire.</source>
        <translation>Het archief kan niet worden gelezen. Controleer of het bereikbaar is en of je het mag lezen.</translation>
    </message>
    <message>
        <source>L’archive n’a pas pu être enregistrée. Vérifiez les droits d’écriture et l’espace disponible dans le dossier choisi.</source>
        <translation>Het archief kon niet worden opgeslagen. Controleer de schrijfrechten en de vrije ruimte in de gekozen map.</translation>
    </message>
    <message>
        <source>L’autorisation du dossier de sauvegarde a expiré. Sélectionnez ce dossier à nouveau.</source>
        <translation>De toestemming voor de back-upmap is verlopen. Selecteer die map opnieuw.</translation>
    </message>
    <message>
        <source>Le dossier de sauvegarde est indisponible. Vérifiez son accès ou choisissez un autre dossier.</source>
        <translation>De back-upmap is niet beschikbaar. Controleer de toegang of kies een andere map.</translation>
    </message>
    <message>
        <source>Ce fichier est la bibliothèque locale de profils. Sur l’ordinateur d’origine, utilisez Exporter dans Réglages &gt; Données pour créer un fichier transférable.</source>
        <translation>Dit bestand is de lokale profielbibliotheek. Gebruik op de oorspronkelijke computer Exporteren in Instellingen &gt; Gegevens om een overdraagbaar bestand te maken.</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier « %@ » du dossier local source.</source>
        <translation>Het bestand “%@” van de lokale bronmap kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Lecture du dossier distant…</source>
        <translation>Externe map wordt gelezen…</translation>
    </message>
    <message>
        <source>Suppression ignorée car un envoi précédent a échoué.</source>
        <translation>Verwijdering overgeslagen omdat een eerdere upload is mislukt.</translation>
    </message>
    <message>
        <source>Analyser et transférer</source>
        <translation>Analyseren en overzetten</translation>
    </message>
    <message>
        <source>Modifications à examiner</source>
        <translation>Wijzigingen om na te kijken</translation>
    </message>
    <message>
        <source>Lancer le transfert</source>
        <translation>Overdracht starten</translation>
    </message>
    <message>
        <source>Aucun fichier à transférer</source>
        <translation>Geen bestanden om over te zetten</translation>
    </message>
    <message>
        <source>Arrêter et quitter ?</source>
        <translation>Stoppen en afsluiten?</translation>
    </message>
    <message>
        <source>Une opération est en cours. Elle sera arrêtée proprement avant de fermer Vistrel.</source>
        <translation>Er loopt een bewerking. Die wordt netjes gestopt voordat Vistrel sluit.</translation>
    </message>
    <message>
        <source>Arrêter et quitter</source>
        <translation>Stoppen en afsluiten</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Un fichier modifié n’a pas été envoyé au serveur. En quittant, Vistrel supprime sa copie de l’Espace de travail et ces modifications seront perdues.</source>
        <translation>Eén gewijzigd bestand is niet naar de server verzonden. Bij het afsluiten verwijdert Vistrel de kopie uit de Werkruimte en gaan deze wijzigingen verloren.</translation>
    </message>
    <message>
        <source>%d fichiers modifiés n’ont pas été envoyés au serveur. En quittant, Vistrel supprime leurs copies de l’Espace de travail et ces modifications seront perdues.</source>
        <translation>%d gewijzigde bestanden zijn niet naar de server verzonden. Bij het afsluiten verwijdert Vistrel de kopieën uit de Werkruimte en gaan deze wijzigingen verloren.</translation>
    </message>
    <message>
        <source>Supprimer les modifications non envoyées ?</source>
        <translation>Niet-verzonden wijzigingen verwijderen?</translation>
    </message>
    <message>
        <source>Supprimer et quitter</source>
        <translation>Verwijderen en afsluiten</translation>
    </message>
    <message>
        <source>Enregistrer avant de quitter ?</source>
        <translation>Opslaan voor het afsluiten?</translation>
    </message>
    <message>
        <source>Des modifications ne sont pas enregistrées. Vous pouvez les conserver, quitter sans les enregistrer ou revenir à l’application.</source>
        <translation>Sommige wijzigingen zijn niet bewaard. U kunt ze bewaren, afsluiten zonder te bewaren of terugkeren naar de app.</translation>
    </message>
    <message>
        <source>Enregistrer et quitter</source>
        <translation>Bewaren en afsluiten</translation>
    </message>
    <message>
        <source>Quitter sans enregistrer</source>
        <translation>Afsluiten zonder bewaren</translation>
    </message>
    <message>
        <source>À propos de Vistrel</source>
        <translation>Over Vistrel</translation>
    </message>
    <message>
        <source>Notes de versions</source>
        <translation>Versie-informatie</translation>
    </message>
    <message>
        <source>Bienvenue dans Vistrel</source>
        <translation>Welkom bij Vistrel</translation>
    </message>
    <message>
        <source>Aide Vistrel</source>
        <translation>Vistrel-help</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>build</source>
        <translation>build</translation>
    </message>
    <message>
        <source>Destination locale : vos fichiers copiés vers un dossier de ce Mac, un disque externe ou un NAS, chaque fichier remplacé ou supprimé gardé dans la Corbeille ou dans « Versions remplacées ».</source>
        <translation>Lokale bestemming: je bestanden gekopieerd naar een map op deze Mac, een externe schijf of een NAS, elk vervangen of verwijderd bestand bewaard in de Prullenmand of in ‘Vervangen versies’.</translation>
    </message>
    <message>
        <source>Synchronisation iCloud des profils et réglages entre vos Mac, modèles de règles réutilisables, exports et sauvegardes chiffrés de la configuration.</source>
        <translation>iCloud-synchronisatie van profielen en instellingen tussen je Macs, herbruikbare regelsjablonen, versleutelde exports en back-ups van de configuratie.</translation>
    </message>
    <message>
        <source>Édition de fichiers du serveur dans l’éditeur de votre choix, avec vérification du serveur avant chaque envoi.</source>
        <translation>Serverbestanden bewerken in de editor van je keuze, met een controle van de server vóór elke upload.</translation>
    </message>
    <message>
        <source>Téléchargement direct depuis le site de Vistrel, installateur vérifié par Apple ; Vistrel signale lui-même ses nouvelles versions (Réglages › Général › Mises à jour).</source>
        <translation>Rechtstreeks downloaden van de website van Vistrel, installatieprogramma gecontroleerd door Apple; Vistrel meldt zelf zijn nieuwe versies (Instellingen › Algemeen › Updates).</translation>
    </message>
    <message>
        <source>Transferts et analyses plus rapides en SFTP, FTP et FTPS : plusieurs fichiers à la fois et connexions conservées, avec les mêmes vérifications avant chaque remplacement.</source>
        <translation>Snellere overdrachten en analyses via SFTP, FTP en FTPS: meerdere bestanden tegelijk en verbindingen die open blijven, met dezelfde controles vóór elke vervanging.</translation>
    </message>
    <message>
        <source>Fiabilité : noms accentués envoyés sous la forme standard du Web, fichiers temporaires d’un envoi interrompu repérés sur le serveur, arrêt propre si le serveur ne répond plus, TLS 1.2 minimum en FTPS.</source>
        <translation>Betrouwbaarheid: namen met accenten verzonden in de standaardvorm van het web, tijdelijke bestanden van een onderbroken upload opgespoord op de server, netjes stoppen als de server niet meer antwoordt, minimaal TLS 1.2 voor FTPS.</translation>
    </message>
    <message>
        <source>Exclusions par profil : fichiers et dossiers jamais envoyés sur le serveur, avec .git, .claude ou CLAUDE.md exclus par défaut.</source>
        <translation>Uitsluitingen per profiel: bestanden en mappen die nooit naar de server gaan, met .git, .claude of CLAUDE.md standaard uitgesloten.</translation>
    </message>
    <message>
        <source>Détails des changements : fichiers groupés en À modifier, À ajouter et À supprimer, puis éléments protégés et exclus affichables après l’analyse, dix par page.</source>
        <translation>Details van de wijzigingen: bestanden gegroepeerd in Te wijzigen, Toe te voegen en Te verwijderen, daarna beschermde en uitgesloten onderdelen zichtbaar na de analyse, tien per pagina.</translation>
    </message>
    <message>
        <source>Déploiement manuel : renommer un fichier ou un dossier par un clic droit, sans jamais remplacer un élément existant ; boutons des deux volets en miroir, Transférer face à l’autre volet ; fichiers en cours en tête des listes de transferts.</source>
        <translation>Handmatige uitrol: een bestand of map hernoemen met een rechtsklik, zonder ooit een bestaand onderdeel te vervangen; knoppen van beide panelen gespiegeld, Overdragen naar het andere paneel gericht; bestanden in behandeling bovenaan de overdrachtlijsten.</translation>
    </message>
    <message>
        <source>Profils : connexion dès le choix d’un profil, onglets Connexion, Dossiers, Déploiement, Protections, Exclusions et Cette session avec aide intégrée ; Analyser et transférer réglé pour chaque profil.</source>
        <translation>Profielen: verbinding zodra een profiel gekozen is, tabbladen Verbinding, Mappen, Uitrol, Beschermingen, Uitsluitingen en Deze sessie met ingebouwde hulp; Analyseren en overdragen ingesteld per profiel.</translation>
    </message>
    <message>
        <source>Réglages en quatre onglets : Général, Déploiement, Accès rapide et Données. Apparence Système par défaut et nouvelle langue : néerlandais (Belgique). Les traductions de Vistrel sont réalisées automatiquement par une IA : des erreurs peuvent s’y glisser.</source>
        <translation>Instellingen in vier tabbladen: Algemeen, Uitrol, Snelle toegang en Gegevens. Weergave Systeem als standaard en een nieuwe taal: Nederlands (België). De vertalingen van Vistrel worden automatisch door een AI gemaakt: er kunnen fouten in sluipen.</translation>
    </message>
    <message>
        <source>Manuel d’utilisation mis à jour pour la 1.2, hors ligne dans les six langues ; avis envoyé depuis l’app (Réglages ou menu Aide) et dix-neuf badges à collectionner et partager.</source>
        <translation>Gebruikershandleiding bijgewerkt voor 1.2, offline in de zes talen; feedback verzonden vanuit de app (Instellingen of menu Help) en negentien badges om te verzamelen en te delen.</translation>
    </message>
    <message>
        <source>Écran de bienvenue au premier lancement et disponible à tout moment dans Aide, avec présentation des fonctions principales.</source>
        <translation>Welkomstscherm bij de eerste start en op elk moment beschikbaar in Help, met een overzicht van de belangrijkste functies.</translation>
    </message>
    <message>
        <source>Connexions SFTP, FTPS explicite, FTPS implicite et FTP non chiffré avec avertissement, sans repli automatique.</source>
        <translation>SFTP-, expliciete FTPS-, impliciete FTPS- en onversleutelde FTP-verbindingen met waarschuwing, zonder automatische terugval.</translation>
    </message>
    <message>
        <source>Profils indépendants avec Connexion, Localisation, Protection, Sécurité et Cette session ; mots de passe dans le Trousseau et vérification de l’identité des serveurs.</source>
        <translation>Onafhankelijke profielen met Verbinding, Locatie, Bescherming, Beveiliging en Deze sessie; wachtwoorden in de Sleutelhanger en controle van de identiteit van servers.</translation>
    </message>
    <message>
        <source>Auto-déploiement différentiel avec comparaison SHA-256, détails des changements mis en avant, état compact et action Analyser et transférer activée par défaut.</source>
        <translation>Differentiële automatische uitrol met SHA-256-vergelijking, uitgelichte details van de wijzigingen, compacte status en de actie Analyseren en overdragen standaard aan.</translation>
    </message>
    <message>
        <source>Rapport de la dernière tentative Auto-déploiement avec états par fichier, coches vertes, croix rouges et détails d’erreur ; nettoyage de l’affichage sans effacer l’historique ni le plan de reprise.</source>
        <translation>Rapport van de laatste poging tot automatische uitrol met status per bestand, groene vinkjes, rode kruisjes en foutdetails; de weergave wissen zonder de geschiedenis of het hervattingsplan te verwijderen.</translation>
    </message>
    <message>
        <source>Déploiement manuel bidirectionnel de fichiers et dossiers, avec dossiers vides, progression par élément, arrêt et liste des échecs effaçable.</source>
        <translation>Handmatige uitrol in beide richtingen van bestanden en mappen, met lege mappen, voortgang per onderdeel, stoppen en een wisbare lijst van mislukkingen.</translation>
    </message>
    <message>
        <source>Navigation par double-clic sur les dossiers et ligne parent, tri par type puis nom, dossiers en premier et colonnes triables ou masquables.</source>
        <translation>Navigeren door te dubbelklikken op mappen en de bovenliggende regel, sorteren op type en dan op naam, mappen eerst, en sorteerbare of verbergbare kolommen.</translation>
    </message>
    <message>
        <source>Transferts par double-clic ou glisser-déposer entre volets et avec le Finder ; les dépôts ciblent le dossier sous la souris ou ouvert, avec confirmation configurable pour chaque sens.</source>
        <translation>Overdrachten door dubbelklikken of slepen en neerzetten tussen panelen en met de Finder; wat je neerzet gaat naar de map onder de aanwijzer of de geopende map, met een instelbare bevestiging voor elke richting.</translation>
    </message>
    <message>
        <source>Protections personnalisables, catégorie Données clients et exceptions de session ; fichiers protégés ignorés lors des envois, téléchargements distants autorisés.</source>
        <translation>Aanpasbare beschermingen, de categorie Klantgegevens en sessie-uitzonderingen; beschermde bestanden overgeslagen bij uploads, downloads van de server toegestaan.</translation>
    </message>
    <message>
        <source>Colonne de cadenas distante pour modifier une protection durant la session ; suppression avec aperçu des éléments protégés et choix de les conserver ou de les supprimer.</source>
        <translation>Kolom met hangslotjes aan de serverkant om een bescherming tijdens de sessie te wijzigen; verwijderen met een voorbeeld van de beschermde onderdelen en de keuze om ze te behouden of te verwijderen.</translation>
    </message>
    <message>
        <source>Choix local par défaut pour les conflits distants, configurable par profil ; choix individuels ou globaux et transfert du plan préparé sans perdre les décisions.</source>
        <translation>Standaard de lokale keuze bij conflicten op de server, instelbaar per profiel; keuzes per item of voor alles, en overdracht van het voorbereide plan zonder de beslissingen te verliezen.</translation>
    </message>
    <message>
        <source>Analyse en vert, transfert en bleu et suppression en rouge, avec progression et pourcentage adaptés à chaque opération.</source>
        <translation>Analyse in het groen, overdracht in het blauw en verwijdering in het rood, met voortgang en percentage aangepast aan elke bewerking.</translation>
    </message>
    <message>
        <source>Historique de cent opérations, détails par fichier, pagination et effacement après confirmation.</source>
        <translation>Geschiedenis van honderd bewerkingen, details per bestand, paginering en wissen na bevestiging.</translation>
    </message>
    <message>
        <source>Import et export des profils et réglages portables, chiffrement des archives par mot de passe dédié et sauvegardes automatiques dans le dossier choisi ; restauration par défaut après deux confirmations, sans supprimer les archives existantes.</source>
        <translation>Import en export van overdraagbare profielen en instellingen, versleuteling van archieven met een eigen wachtwoord en automatische back-ups in de gekozen map; standaardwaarden herstellen na twee bevestigingen, zonder bestaande archieven te verwijderen.</translation>
    </message>
    <message>
        <source>Ouverture des fichiers locaux ou distants avec l’application par défaut ou une application choisie ; copies distantes dans Téléchargements ou un dossier personnalisé, et accès au Finder depuis le volet local.</source>
        <translation>Lokale of externe bestanden openen met de standaardapp of een gekozen app; kopieën van de server in Downloads of een eigen map, en toegang tot de Finder vanuit het lokale paneel.</translation>
    </message>
    <message>
        <source>Apparence Petit, Standard ou Grand, dossiers bleus ou jaunes et interface en français, anglais, portugais, espagnol ou italien.</source>
        <translation>Weergave Klein, Standaard of Groot, blauwe of gele mappen en een interface in het Frans, Engels, Portugees, Spaans of Italiaans.</translation>
    </message>
    <message>
        <source>Enregistrement automatique, raccourci ⌘⌃U et notifications activés par défaut ; connexion automatique à un seul profil réglable dans Réglages.</source>
        <translation>Automatisch bewaren, de sneltoets ⌘⌃U en meldingen standaard aan; automatische verbinding met één profiel instelbaar in Instellingen.</translation>
    </message>
    <message>
        <source>Volets et file manuelle redimensionnables, chemins actifs abrégés avec affichage complet, aide intégrée et comportement de fermeture configurable.</source>
        <translation>Aanpasbare grootte van panelen en handmatige wachtrij, ingekorte actieve paden met volledige weergave, ingebouwde hulp en instelbaar gedrag bij sluiten.</translation>
    </message>
    <message>
        <source>Le site de Vistrel a donné une réponse inattendue à la recherche de mises à jour.</source>
        <translation>De website van Vistrel gaf een onverwacht antwoord bij het zoeken naar updates.</translation>
    </message>
    <message>
        <source>Le site de Vistrel n’a pas répondu à temps à la recherche de mises à jour.</source>
        <translation>De website van Vistrel antwoordde niet op tijd bij het zoeken naar updates.</translation>
    </message>
    <message>
        <source>La connexion sécurisée au site de Vistrel a échoué : son certificat n’a pas pu être vérifié.</source>
        <translation>De beveiligde verbinding met de website van Vistrel is mislukt: het certificaat kon niet worden gecontroleerd.</translation>
    </message>
    <message>
        <source>La connexion au site de Vistrel a été interrompue pendant la recherche de mises à jour.</source>
        <translation>De verbinding met de website van Vistrel werd onderbroken tijdens het zoeken naar updates.</translation>
    </message>
    <message>
        <source>Le site de Vistrel est injoignable. Vérifiez votre connexion Internet.</source>
        <translation>De website van Vistrel is onbereikbaar. Controleer je internetverbinding.</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Rechercher les mises à jour…</source>
        <translation>Zoeken naar updates…</translation>
    </message>
    <message>
        <source>Nouvelle analyse</source>
        <translation>Nieuwe analyse</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Quitter Vistrel</source>
        <translation>Vistrel afsluiten</translation>
    </message>
    <message>
        <source>Enregistrer les modifications</source>
        <translation>Wijzigingen bewaren</translation>
    </message>
    <message>
        <source>Envoyer un avis…</source>
        <translation>Feedback sturen…</translation>
    </message>
    <message>
        <source>Le rapport est trop volumineux pour être envoyé.</source>
        <translation>Het rapport is te groot om te verzenden.</translation>
    </message>
    <message>
        <source>3 captures au plus.</source>
        <translation>Hoogstens 3 schermafbeeldingen.</translation>
    </message>
    <message>
        <source>Cette image est trop grande.</source>
        <translation>Deze afbeelding is te groot.</translation>
    </message>
    <message>
        <source>Ce fichier n’est pas une image PNG, JPEG ou HEIC.</source>
        <translation>Dit bestand is geen PNG-, JPEG- of HEIC-afbeelding.</translation>
    </message>
    <message>
        <source>Certaines anciennes configurations n’ont pas pu être copiées depuis %1. Les originaux y restent : importez-les avec Réglages &gt; Données &gt; Importer… si besoin. Les nouvelles versions seront enregistrées dans Configuration.</source>
        <translation>Sommige oudere configuraties konden niet worden gekopieerd uit %1. De originelen blijven daar: importeer ze zo nodig met Instellingen &gt; Gegevens &gt; Importeren…. Nieuwe versies worden opgeslagen in Configuration.</translation>
    </message>
    <message>
        <source>Le profil a été exporté mais n’a pas été supprimé, car il a été modifié pendant l’exportation.</source>
        <translation>Het profiel is geëxporteerd maar niet verwijderd, omdat het tijdens het exporteren is gewijzigd.</translation>
    </message>
    <message>
        <source>La configuration est sauvegardée, mais certaines anciennes copies n’ont pas pu être supprimées. Vérifiez l’accès au dossier pour conserver seulement cinq configurations.</source>
        <translation>De configuratie is opgeslagen, maar sommige oudere kopieën konden niet worden verwijderd. Controleer de toegang tot de map om slechts vijf configuraties te bewaren.</translation>
    </message>
    <message>
        <source>L’historique n’a pas pu être effacé. Aucune opération n’a été retirée de l’affichage. Vérifiez l’accès au stockage, puis réessayez.</source>
        <translation>De geschiedenis kon niet worden gewist. Er is geen bewerking uit de lijst verwijderd. Controleer de toegang tot de opslag en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Le nom de « %@ » dans le dossier local cible n’est pas un texte UTF-8 valide. Renommez ou déplacez l’élément, puis relancez l’analyse.</source>
        <translation>De naam van “%@” in de lokale doelmap is geen geldige UTF-8-tekst. Wijzig de naam van het item of verplaats het en voer de analyse opnieuw uit.</translation>
    </message>
    <message>
        <source>Le disque ou le partage qui contient le dossier est en lecture seule : rien ne peut y être écrit. Rendez-le accessible en écriture, puis réessayez.</source>
        <translation>De schijf of share met de map is alleen-lezen: er kan niets naar worden geschreven. Maak deze beschrijfbaar en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Transfert réussi</source>
        <translation>Overdracht geslaagd</translation>
    </message>
    <message>
        <source>Transfert avec erreur</source>
        <translation>Overdracht met fouten</translation>
    </message>
    <message>
        <source>%1 fichiers transférés. Vous pouvez consulter l’historique dans Vistrel.</source>
        <translation>%1 bestanden overgedragen. Bekijk de geschiedenis in Vistrel.</translation>
    </message>
    <message>
        <source>%1 fichiers transférés. Ouvrez Vistrel pour consulter les erreurs.</source>
        <translation>%1 bestanden overgedragen. Open Vistrel om de fouten te bekijken.</translation>
    </message>
    <message>
        <source>Analyse terminée</source>
        <translation>Analyse voltooid</translation>
    </message>
    <message>
        <source>%1 fichiers analysés, %2 changements à transférer.</source>
        <translation>%1 bestanden geanalyseerd, %2 wijzigingen om over te dragen.</translation>
    </message>
    <message>
        <source>Analyse : choix nécessaire</source>
        <translation>Analyse: keuze nodig</translation>
    </message>
    <message>
        <source>%1 fichiers analysés, %2 conflits à examiner dans Vistrel.</source>
        <translation>%1 bestanden geanalyseerd, %2 conflicten om na te kijken in Vistrel.</translation>
    </message>
    <message>
        <source>Échec de la connexion</source>
        <translation>Verbinding mislukt</translation>
    </message>
    <message>
        <source>Échec de la vérification du dossier local cible</source>
        <translation>Controle van de lokale doelmap mislukt</translation>
    </message>
    <message>
        <source>Échec de l’analyse</source>
        <translation>Analyse mislukt</translation>
    </message>
    <message>
        <source>Ouvrez Vistrel pour consulter le problème et réessayer.</source>
        <translation>Open Vistrel om het probleem te bekijken en het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>Le raccourci global n’est pas disponible sur ce bureau.</source>
        <translation>De globale sneltoets is niet beschikbaar op dit bureaublad.</translation>
    </message>
    <message>
        <source>Cette lettre n’est pas disponible avec la disposition actuelle du clavier.</source>
        <translation>Deze letter is niet beschikbaar met de huidige toetsenbordindeling.</translation>
    </message>
    <message>
        <source>Ce raccourci est déjà utilisé par le bureau ou une autre application. Choisissez une autre combinaison.</source>
        <translation>Deze sneltoets wordt al gebruikt door het bureaublad of een andere app. Kies een andere combinatie.</translation>
    </message>
    <message>
        <source>Le raccourci n’a pas pu être activé. Réessayez ou choisissez une autre combinaison.</source>
        <translation>De sneltoets kon niet worden geactiveerd. Probeer het opnieuw of kies een andere combinatie.</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Auto-déploiement</source>
        <translation>Automatische uitrol</translation>
    </message>
    <message>
        <source>Déploiement manuel</source>
        <translation>Handmatige uitrol</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Profielen</translation>
    </message>
    <message>
        <source>Vistrel %@ est disponible</source>
        <translation>Vistrel %@ is beschikbaar</translation>
    </message>
    <message>
        <source>Vous utilisez la version %@. Téléchargez l’installateur sur le site de Vistrel : vos profils, mots de passe et réglages sont conservés.</source>
        <translation>U gebruikt versie %@. Download het installatieprogramma van de Vistrel-website: uw profielen, wachtwoorden en instellingen blijven bewaard.</translation>
    </message>
    <message>
        <source>Vistrel est à jour</source>
        <translation>Vistrel is up-to-date</translation>
    </message>
    <message>
        <source>Vous utilisez la dernière version (%@).</source>
        <translation>U gebruikt de nieuwste versie (%@).</translation>
    </message>
    <message>
        <source>La recherche de mises à jour a échoué</source>
        <translation>Het zoeken naar updates is mislukt</translation>
    </message>
    <message>
        <source>Vérifiez votre connexion à Internet, puis réessayez.</source>
        <translation>Controleer uw internetverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Comparez cette empreinte avec une source fiable fournie par votre hébergeur avant de l’accepter.</source>
        <translation>Vergelijk deze vingerafdruk met een betrouwbare bron van uw hostingprovider voordat u hem accepteert.</translation>
    </message>
    <message>
        <source>Vérifier l’identité du serveur</source>
        <translation>Identiteit van de server controleren</translation>
    </message>
    <message>
        <source>Refuser</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>Faire confiance</source>
        <translation>Vertrouwen</translation>
    </message>
    <message>
        <source>Autoriser l’accès aux profils…</source>
        <translation>Toegang tot profielen toestaan…</translation>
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
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Afficher la barre latérale</source>
        <translation>Zijbalk tonen</translation>
    </message>
    <message>
        <source>%@ disponible</source>
        <translation>%@ beschikbaar</translation>
    </message>
    <message>
        <source>fichiers</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>Temps restant</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Aucun profil enregistré</source>
        <translation>Geen opgeslagen profiel</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Ouvrir Vistrel</source>
        <translation>Vistrel openen</translation>
    </message>
    <message>
        <source>Lancer un transfert</source>
        <translation>Overdracht starten</translation>
    </message>
    <message>
        <source>Une analyse terminée est nécessaire avant le transfert.</source>
        <translation>Vóór de overdracht is een voltooide analyse nodig.</translation>
    </message>
    <message>
        <source>Le presse-papiers ne contient pas d’image.</source>
        <translation>Het klembord bevat geen afbeelding.</translation>
    </message>
    <message>
        <source>Vous suivez déjà 10 fichiers. Terminez le suivi d’un fichier avant d’en ouvrir un autre.</source>
        <translation>Je volgt al 10 bestanden. Stop met het volgen van een bestand voordat je een ander opent.</translation>
    </message>
    <message>
        <source>Le fichier du serveur a changé depuis son ouverture. Votre copie locale est conservée. Comparez les versions avant de choisir celle à envoyer.</source>
        <translation>Het bestand op de server is gewijzigd sinds het werd geopend. Je lokale kopie blijft bewaard. Vergelijk de versies voordat je kiest welke je verstuurt.</translation>
    </message>
    <message>
        <source>Le fichier est encore en cours d’enregistrement. Attendez un instant puis réessayez.</source>
        <translation>Het bestand wordt nog bewaard. Wacht even en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>Le transfert n’a pas pu être confirmé. Votre copie locale est conservée ; vérifiez la connexion puis réessayez.</source>
        <translation>De overdracht kon niet worden bevestigd. Je lokale kopie blijft bewaard; controleer de verbinding en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>La comparaison intégrée est disponible pour les fichiers texte de moins de 1 Mo. Votre copie locale est conservée.</source>
        <translation>De ingebouwde vergelijking is beschikbaar voor tekstbestanden kleiner dan 1 MB. Je lokale kopie blijft bewaard.</translation>
    </message>
    <message>
        <source>L’envoi a été arrêté. Votre copie locale est conservée.</source>
        <translation>Het versturen is gestopt. Je lokale kopie blijft bewaard.</translation>
    </message>
    <message>
        <source>Le fichier local n’est plus accessible. Vérifiez qu’il existe encore et que Vistrel est autorisé à le lire. Aucun nouvel envoi automatique n’est effectué.</source>
        <translation>Het lokale bestand is niet meer toegankelijk. Controleer of het nog bestaat en of Vistrel het mag lezen. Er wordt niets meer automatisch verstuurd.</translation>
    </message>
    <message>
        <source>Impossible de choisir un nom disponible dans le dossier de téléchargement.</source>
        <translation>Er kon geen beschikbare naam worden gekozen in de downloadmap.</translation>
    </message>
    <message>
        <source>Aucune application par défaut ne peut ouvrir ce fichier. Utilisez « Ouvrir avec » pour choisir une application.</source>
        <translation>Geen standaardapp kan dit bestand openen. Gebruik ‘Open met’ om een app te kiezen.</translation>
    </message>
    <message>
        <source>L’adresse du serveur WebDAV doit commencer par « https:// ».</source>
        <translation>Het adres van de WebDAV-server moet met ‘https://’ beginnen.</translation>
    </message>
    <message>
        <source>Le serveur WebDAV ne répond pas ou son certificat n’est pas fiable.</source>
        <translation>De WebDAV-server antwoordt niet of zijn certificaat is niet betrouwbaar.</translation>
    </message>
    <message>
        <source>Le serveur WebDAV a refusé l’identifiant ou le mot de passe.</source>
        <translation>De WebDAV-server heeft de gebruikersnaam of het wachtwoord geweigerd.</translation>
    </message>
    <message>
        <source>Ce serveur WebDAV ne protège pas les modifications concurrentes et ne peut pas servir à la synchronisation.</source>
        <translation>Deze WebDAV-server beschermt gelijktijdige wijzigingen niet en kan niet voor synchronisatie worden gebruikt.</translation>
    </message>
    <message>
        <source>La phrase secrète ne correspond pas à celle des autres ordinateurs.</source>
        <translation>De wachtwoordzin komt niet overeen met die van je andere computers.</translation>
    </message>
    <message>
        <source>Les données de synchronisation du serveur sont illisibles.</source>
        <translation>De synchronisatiegegevens op de server zijn onleesbaar.</translation>
    </message>
    <message>
        <source>Autoriser les modifications locales</source>
        <translation>Lokale wijzigingen toestaan</translation>
    </message>
    <message>
        <source>Confirmez le dossier local source pour permettre les copies depuis le dossier local cible, les créations et les suppressions dans ce dossier.</source>
        <translation>Bevestig de lokale bronmap om kopieën vanuit de lokale doelmap en het aanmaken en verwijderen in deze map toe te staan.</translation>
    </message>
    <message>
        <source>Confirmez le dossier local pour permettre les téléchargements, créations et suppressions dans ce dossier.</source>
        <translation>Bevestig de lokale map om downloads en het aanmaken en verwijderen in deze map toe te staan.</translation>
    </message>
    <message>
        <source>Autoriser</source>
        <translation>Toestaan</translation>
    </message>
    <message>
        <source>Sélectionnez le dossier local source actuel. Pour changer de racine, utilisez Profils › Dossiers.</source>
        <translation>Selecteer de huidige lokale bronmap. Gebruik Profielen › Mappen om de hoofdmap te wijzigen.</translation>
    </message>
    <message>
        <source>Sélectionnez le dossier local actuel. Pour changer de racine, utilisez Profils &gt; Dossiers.</source>
        <translation>Selecteer de huidige lokale map. Gebruik Profielen &gt; Mappen om de hoofdmap te wijzigen.</translation>
    </message>
    <message>
        <source>Déploiement manuel en cours…</source>
        <translation>Handmatige uitrol bezig…</translation>
    </message>
    <message>
        <source>Transfert manuel arrêté.</source>
        <translation>Handmatige overdracht gestopt.</translation>
    </message>
    <message>
        <source>Opération manuelle terminée avec des échecs.</source>
        <translation>Handmatige bewerking voltooid met fouten.</translation>
    </message>
    <message>
        <source>Opération manuelle terminée.</source>
        <translation>Handmatige bewerking voltooid.</translation>
    </message>
    <message>
        <source>Suppression en cours…</source>
        <translation>Bezig met verwijderen…</translation>
    </message>
    <message>
        <source>Recherche des éléments protégés…</source>
        <translation>Beveiligde onderdelen zoeken…</translation>
    </message>
    <message>
        <source>Éléments protégés détectés</source>
        <translation>Beveiligde onderdelen gevonden</translation>
    </message>
    <message>
        <source>Cette sélection contient des éléments protégés. Choisissez de les conserver ou de les supprimer avec le reste de la sélection.</source>
        <translation>Deze selectie bevat beveiligde onderdelen. Kies of u ze wilt behouden of samen met de rest van de selectie wilt verwijderen.</translation>
    </message>
    <message>
        <source>Ce choix concerne uniquement cette suppression. Les règles du profil restent inchangées. Si vous conservez les éléments protégés, leurs dossiers parents nécessaires seront également conservés.</source>
        <translation>Deze keuze geldt alleen voor deze verwijdering. De profielregels blijven ongewijzigd. Als u beveiligde onderdelen behoudt, blijven ook de nodige bovenliggende mappen behouden.</translation>
    </message>
    <message>
        <source>Éléments internes conservés</source>
        <translation>Interne onderdelen behouden</translation>
    </message>
    <message>
        <source>Les fichiers internes de Vistrel restent conservés dans les deux cas, ainsi que les dossiers nécessaires pour les contenir.</source>
        <translation>De interne bestanden van Vistrel blijven in beide gevallen behouden, net als de mappen die nodig zijn om ze te bevatten.</translation>
    </message>
    <message>
        <source>Éléments exclus conservés</source>
        <translation>Uitgesloten onderdelen behouden</translation>
    </message>
    <message>
        <source>Exclus par le profil (Profils &gt; Exclusions), ils ne sont jamais supprimés, pas plus que les dossiers nécessaires pour les contenir.</source>
        <translation>Uitgesloten door het profiel (Profielen &gt; Uitsluitingen), ze worden nooit verwijderd, net zomin als de mappen die nodig zijn om ze te bevatten.</translation>
    </message>
    <message>
        <source>Supprimer sauf les éléments protégés</source>
        <translation>Verwijderen behalve beveiligde onderdelen</translation>
    </message>
    <message>
        <source>Supprimer aussi les éléments protégés</source>
        <translation>Ook beveiligde onderdelen verwijderen</translation>
    </message>
    <message>
        <source>Collection complète</source>
        <translation>Volledige collectie</translation>
    </message>
    <message>
        <source>Premiers pas</source>
        <translation>Eerste stappen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Rigueur</source>
        <translation>Nauwkeurigheid</translation>
    </message>
    <message>
        <source>Fidélité</source>
        <translation>Trouw</translation>
    </message>
    <message>
        <source>Polyvalence</source>
        <translation>Veelzijdigheid</translation>
    </message>
    <message>
        <source>Sérénité</source>
        <translation>Gemoedsrust</translation>
    </message>
    <message>
        <source>Premier
déploiement</source>
        <translation>Eerste
uitrol</translation>
    </message>
    <message>
        <source>Premier
transfert manuel</source>
        <translation>Eerste
handmatige overdracht</translation>
    </message>
    <message>
        <source>Première
protection</source>
        <translation>Eerste
bescherming</translation>
    </message>
    <message>
        <source>10
déploiements</source>
        <translation>10
uitrollen</translation>
    </message>
    <message>
        <source>100
déploiements</source>
        <translation>100
uitrollen</translation>
    </message>
    <message>
        <source>1&#xa0;000
déploiements</source>
        <translation>1.000
uitrollen</translation>
    </message>
    <message>
        <source>25
sans échec</source>
        <translation>25
zonder fouten</translation>
    </message>
    <message>
        <source>50 transferts
chiffrés</source>
        <translation>50 versleutelde
overdrachten</translation>
    </message>
    <message>
        <source>Règles
partagées</source>
        <translation>Gedeelde
regels</translation>
    </message>
    <message>
        <source>1
mois</source>
        <translation>1
maand</translation>
    </message>
    <message>
        <source>6
mois</source>
        <translation>6
maanden</translation>
    </message>
    <message>
        <source>1
an</source>
        <translation>1
jaar</translation>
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
        <translation>100 lokale
uitrollen</translation>
    </message>
    <message>
        <source>Toujours
prêt</source>
        <translation>Altijd
klaar</translation>
    </message>
    <message>
        <source>Plan
relu</source>
        <translation>Plan
nagelezen</translation>
    </message>
    <message>
        <source>Conflit
maîtrisé</source>
        <translation>Conflict
opgelost</translation>
    </message>
    <message>
        <source>Filet de
sécurité</source>
        <translation>Vangnet
ingesteld</translation>
    </message>
    <message>
        <source>Binary
master</source>
        <translation>Binary
master</translation>
    </message>
    <message>
        <source>Réussir un premier transfert d’Auto-déploiement.</source>
        <translation>Voltooi een eerste overdracht met Automatische uitrol.</translation>
    </message>
    <message>
        <source>Transférer un fichier dans Déploiement manuel.</source>
        <translation>Draag een bestand over in Handmatige uitrol.</translation>
    </message>
    <message>
        <source>Ajouter une protection personnalisée à un profil.</source>
        <translation>Voeg een eigen bescherming toe aan een profiel.</translation>
    </message>
    <message>
        <source>Réussir 10 transferts d’Auto-déploiement.</source>
        <translation>Voltooi 10 overdrachten met Automatische uitrol.</translation>
    </message>
    <message>
        <source>Réussir 100 transferts d’Auto-déploiement.</source>
        <translation>Voltooi 100 overdrachten met Automatische uitrol.</translation>
    </message>
    <message>
        <source>Réussir 1&#xa0;000 transferts d’Auto-déploiement.</source>
        <translation>Voltooi 1.000 overdrachten met Automatische uitrol.</translation>
    </message>
    <message>
        <source>Réussir 25 transferts d’Auto-déploiement à la suite, sans échec.</source>
        <translation>Voltooi 25 overdrachten met Automatische uitrol na elkaar, zonder fouten.</translation>
    </message>
    <message>
        <source>Réussir 50 transferts en SFTP ou FTPS.</source>
        <translation>Voltooi 50 overdrachten via SFTP of FTPS.</translation>
    </message>
    <message>
        <source>Appliquer des règles à un profil.</source>
        <translation>Pas regels toe op een profiel.</translation>
    </message>
    <message>
        <source>Réussir un déploiement un mois après le premier.</source>
        <translation>Voltooi een uitrol een maand na de eerste.</translation>
    </message>
    <message>
        <source>Réussir un déploiement six mois après le premier.</source>
        <translation>Voltooi een uitrol zes maanden na de eerste.</translation>
    </message>
    <message>
        <source>Réussir un déploiement un an après le premier.</source>
        <translation>Voltooi een uitrol een jaar na de eerste.</translation>
    </message>
    <message>
        <source>Réussir un déploiement avec trois profils différents.</source>
        <translation>Voltooi een uitrol met drie verschillende profielen.</translation>
    </message>
    <message>
        <source>Réussir 100 transferts d’Auto-déploiement vers une destination locale.</source>
        <translation>Voltooi 100 overdrachten met Automatische uitrol naar een lokale bestemming.</translation>
    </message>
    <message>
        <source>Lancer 10 transferts depuis la barre des menus ou le raccourci global.</source>
        <translation>Start 10 overdrachten vanuit de menubalk of met de globale sneltoets.</translation>
    </message>
    <message>
        <source>Décocher une opération dans « Détails des changements » avant un transfert.</source>
        <translation>Vink een bewerking uit in ‘Details van de wijzigingen’ vóór een overdracht.</translation>
    </message>
    <message>
        <source>Choisir la version à conserver d’un fichier modifié sur le serveur.</source>
        <translation>Kies welke versie je bewaart van een bestand dat op de server is gewijzigd.</translation>
    </message>
    <message>
        <source>Exporter une archive de configuration ou activer la sauvegarde automatique.</source>
        <translation>Exporteer een configuratiearchief of schakel automatische back-up in.</translation>
    </message>
    <message>
        <source>Obtenir les dix-huit autres badges.</source>
        <translation>Behaal de achttien andere badges.</translation>
    </message>
    <message>
        <source>Premier transfert d’Auto-déploiement réussi.</source>
        <translation>Eerste overdracht met Automatische uitrol voltooid.</translation>
    </message>
    <message>
        <source>Premier fichier transféré dans Déploiement manuel.</source>
        <translation>Eerste bestand overgedragen in Handmatige uitrol.</translation>
    </message>
    <message>
        <source>Première protection personnalisée ajoutée à un profil.</source>
        <translation>Eerste eigen bescherming toegevoegd aan een profiel.</translation>
    </message>
    <message>
        <source>10 transferts d’Auto-déploiement réussis.</source>
        <translation>10 overdrachten met Automatische uitrol voltooid.</translation>
    </message>
    <message>
        <source>100 transferts d’Auto-déploiement réussis.</source>
        <translation>100 overdrachten met Automatische uitrol voltooid.</translation>
    </message>
    <message>
        <source>1 000 transferts d’Auto-déploiement réussis.</source>
        <translation>1.000 overdrachten met Automatische uitrol voltooid.</translation>
    </message>
    <message>
        <source>25 transferts d’Auto-déploiement réussis à la suite, sans échec.</source>
        <translation>25 overdrachten met Automatische uitrol na elkaar voltooid, zonder fouten.</translation>
    </message>
    <message>
        <source>50 transferts réussis en SFTP ou FTPS.</source>
        <translation>50 overdrachten voltooid via SFTP of FTPS.</translation>
    </message>
    <message>
        <source>Des règles appliquées à un profil.</source>
        <translation>Regels toegepast op een profiel.</translation>
    </message>
    <message>
        <source>Un déploiement réussi un mois après le premier.</source>
        <translation>Een uitrol voltooid een maand na de eerste.</translation>
    </message>
    <message>
        <source>Un déploiement réussi six mois après le premier.</source>
        <translation>Een uitrol voltooid zes maanden na de eerste.</translation>
    </message>
    <message>
        <source>Un déploiement réussi un an après le premier.</source>
        <translation>Een uitrol voltooid een jaar na de eerste.</translation>
    </message>
    <message>
        <source>Des déploiements réussis avec trois profils différents.</source>
        <translation>Uitrollen voltooid met drie verschillende profielen.</translation>
    </message>
    <message>
        <source>100 transferts d’Auto-déploiement réussis vers une destination locale.</source>
        <translation>100 overdrachten met Automatische uitrol voltooid naar een lokale bestemming.</translation>
    </message>
    <message>
        <source>10 transferts lancés depuis la barre des menus ou le raccourci global.</source>
        <translation>10 overdrachten gestart vanuit de menubalk of met de globale sneltoets.</translation>
    </message>
    <message>
        <source>Une opération décochée dans « Détails des changements » avant un transfert.</source>
        <translation>Een bewerking uitgevinkt in ‘Details van de wijzigingen’ vóór een overdracht.</translation>
    </message>
    <message>
        <source>La version à conserver choisie pour un fichier modifié sur le serveur.</source>
        <translation>De te bewaren versie gekozen voor een bestand dat op de server is gewijzigd.</translation>
    </message>
    <message>
        <source>Configuration mise à l’abri : archive exportée ou sauvegarde automatique activée.</source>
        <translation>Configuratie veiliggesteld: archief geëxporteerd of automatische back-up ingeschakeld.</translation>
    </message>
    <message>
        <source>Les dix-huit autres badges obtenus.</source>
        <translation>De achttien andere badges behaald.</translation>
    </message>
    <message>
        <source>Déploiement web sécurisé</source>
        <translation>Veilige webimplementatie</translation>
    </message>
    <message>
        <source>Conçu et développé par Dunmere</source>
        <translation>Ontworpen en ontwikkeld door Dunmere</translation>
    </message>
    <message>
        <source>Compatible avec les ordinateurs x86-64 et ARM64 • Linux avec Qt 6.4 ou version ultérieure</source>
        <translation>Compatibel met x86-64- en ARM64-computers • Linux met Qt 6.4 of later</translation>
    </message>
    <message>
        <source>Site officiel de Vistrel</source>
        <translation>Officiële website van Vistrel</translation>
    </message>
    <message>
        <source>Politique de confidentialité</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>Licences et composants tiers</source>
        <translation>Licenties en componenten van derden</translation>
    </message>
    <message>
        <source>Lettrage Cabin - SIL Open Font License 1.1</source>
        <translation>Letter Cabin - SIL Open Font License 1.1</translation>
    </message>
    <message>
        <source>Licence du lettrage</source>
        <translation>Licentie van de letter</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Versie %@</translation>
    </message>
    <message>
        <source>Analysez les différences, vérifiez les changements puis envoyez vos fichiers.</source>
        <translation>Analyseer de verschillen, controleer de wijzigingen en verstuur dan je bestanden.</translation>
    </message>
    <message>
        <source>Deux volets, un geste</source>
        <translation>Twee panelen, één gebaar</translation>
    </message>
    <message>
        <source>Transférez vos fichiers entre cet ordinateur et le serveur, par glisser-déposer ou double-clic.</source>
        <translation>Zet je bestanden over tussen deze computer en de server met slepen en neerzetten of dubbelklikken.</translation>
    </message>
    <message>
        <source>Vos profils à portée de main</source>
        <translation>Je profielen binnen handbereik</translation>
    </message>
    <message>
        <source>Retrouvez vos connexions et vos dossiers pour chaque projet. Vos profils sont chiffrés sur cet ordinateur.</source>
        <translation>Vind je verbindingen en mappen voor elk project terug. Je profielen zijn versleuteld op deze computer.</translation>
    </message>
    <message>
        <source>Des protections sur mesure</source>
        <translation>Beveiliging op maat</translation>
    </message>
    <message>
        <source>Préservez les fichiers sensibles et adaptez les règles à chaque profil.</source>
        <translation>Bescherm gevoelige bestanden en pas de regels aan per profiel.</translation>
    </message>
    <message>
        <source>Gardez le fil des transferts</source>
        <translation>Houd de overdrachten bij</translation>
    </message>
    <message>
        <source>Consultez les opérations réalisées et repérez rapidement les éventuels échecs.</source>
        <translation>Bekijk de uitgevoerde bewerkingen en zie snel eventuele mislukkingen.</translation>
    </message>
    <message>
        <source>Un confort à votre mesure</source>
        <translation>Comfort op maat</translation>
    </message>
    <message>
        <source>Apparence claire, sombre ou système, taille du texte et couleur des dossiers.</source>
        <translation>Licht, donker of systeemweergave, tekstgrootte en mapkleur.</translation>
    </message>
    <message>
        <source>Modifiez vos fichiers en ligne</source>
        <translation>Bewerk je bestanden online</translation>
    </message>
    <message>
        <source>Ouvrez plusieurs fichiers du serveur dans votre éditeur. Vistrel vérifie le serveur avant d’envoyer vos modifications.</source>
        <translation>Open meerdere serverbestanden in je editor. Vistrel controleert de server voordat je wijzigingen worden verstuurd.</translation>
    </message>
    <message>
        <source>Sauvegardez votre configuration</source>
        <translation>Maak een back-up van je configuratie</translation>
    </message>
    <message>
        <source>Conservez automatiquement des copies chiffrées de vos profils et réglages.</source>
        <translation>Bewaar automatisch versleutelde kopieën van je profielen en instellingen.</translation>
    </message>
    <message>
        <source>Vos profils sur tous vos ordinateurs</source>
        <translation>Je profielen op al je computers</translation>
    </message>
    <message>
        <source>Retrouvez profils et réglages sur chaque ordinateur grâce à la synchronisation WebDAV, chiffrés de bout en bout. Les mots de passe restent sur chaque ordinateur.</source>
        <translation>Vind profielen en instellingen terug op elke computer dankzij WebDAV-synchronisatie, end-to-end versleuteld. Wachtwoorden blijven op elke computer.</translation>
    </message>
    <message>
        <source>Réutilisez vos règles</source>
        <translation>Hergebruik je regels</translation>
    </message>
    <message>
        <source>Appliquez vos protections et exclusions d’un profil à l’autre, ou partagez-les dans un fichier.</source>
        <translation>Pas je beveiligingen en uitsluitingen toe van het ene profiel op het andere, of deel ze in een bestand.</translation>
    </message>
    <message>
        <source>Vos fichiers locaux et votre serveur, en toute simplicité.</source>
        <translation>Je lokale bestanden en je server, heel eenvoudig.</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>Aan de slag</translation>
    </message>
    <message>
        <source>Retrouvez cet écran à tout moment dans le menu Aide.</source>
        <translation>Je vindt dit scherm altijd terug in het menu Help.</translation>
    </message>
    <message>
        <source> Le disque du dossier des fichiers de Vistrel est plein : libérez-y de l’espace, puis réessayez.</source>
        <translation> De schijf van de map met de bestanden van Vistrel is vol: maak er ruimte vrij en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Le profil a changé. Votre fichier reste sur cet ordinateur. Revenez au profil d’origine pour l’envoyer.</source>
        <translation>Het profiel is gewijzigd. Uw bestand blijft op deze computer. Ga terug naar het oorspronkelijke profiel om het te versturen.</translation>
    </message>
    <message>
        <source>Vistrel ne s’est pas fermé normalement. Une copie modifiée et non envoyée a été conservée dans l’Espace de travail : %@.</source>
        <translation>Vistrel is niet normaal afgesloten. Een gewijzigde, niet verstuurde kopie is bewaard in de Werkruimte: %@.</translation>
    </message>
    <message>
        <source>Vistrel ne s’est pas fermé normalement. %d copies modifiées et non envoyées ont été conservées dans l’Espace de travail.</source>
        <translation>Vistrel is niet normaal afgesloten. %d gewijzigde, niet verstuurde kopieën zijn bewaard in de Werkruimte.</translation>
    </message>
    <message>
        <source>Terminez d’abord le suivi de ce fichier dans Édition distante, puis renommez-le.</source>
        <translation>Beëindig eerst het volgen van dit bestand in Bewerken op afstand en wijzig daarna de naam.</translation>
    </message>
    <message>
        <source>Une ancienne copie locale a été conservée sous le nom « %@ ».</source>
        <translation>Een oudere lokale kopie is bewaard als ‘%@’.</translation>
    </message>
    <message>
        <source>Le trousseau du bureau n’a pas pu enregistrer les informations du compte.</source>
        <translation>De sleutelbos van het bureaublad kon de accountgegevens niet bewaren.</translation>
    </message>
    <message>
        <source>Profil modifié sur un autre ordinateur : vérifiez l’analyse avant de transférer.</source>
        <translation>Profiel gewijzigd op een andere computer: controleer de analyse voordat u overzet.</translation>
    </message>
    <message>
        <source>Opération en cours</source>
        <translation>Bewerking bezig</translation>
    </message>
    <message>
        <source>Choisissez où placer le dossier Vistrel (Documents ou un autre dossier), ou un dossier Vistrel existant. Les fichiers existants seront conservés.</source>
        <translation>Kies waar de map Vistrel moet komen (Documents of een andere map), of een bestaande Vistrel-map. Bestaande bestanden blijven behouden.</translation>
    </message>
    <message>
        <source>L’historique des déploiements du dossier « %@ » n’a pas pu être lu : %@. Le fichier est laissé tel quel ; l’historique affiché reste vide tant qu’il ne peut pas être lu.</source>
        <translation>De uitrolgeschiedenis in de map “%@” kon niet worden gelezen: %@. Het bestand blijft zoals het is; de getoonde geschiedenis blijft leeg zolang het niet kan worden gelezen.</translation>
    </message>
    <message>
        <source>L’historique des déploiements était endommagé : il a été mis de côté sous « %@ ». Les opérations qui ont pu être lues restent affichées.</source>
        <translation>De uitrolgeschiedenis was beschadigd: ze is apart gezet als “%@”. De bewerkingen die konden worden gelezen, blijven zichtbaar.</translation>
    </message>
    <message>
        <source>Cette opération n’a pas pu être ajoutée à l’historique des déploiements du dossier « %@ » : %@. Elle reste affichée jusqu’à la fermeture de Vistrel.</source>
        <translation>Deze bewerking kon niet aan de uitrolgeschiedenis in de map “%@” worden toegevoegd: %@. Ze blijft zichtbaar tot Vistrel wordt afgesloten.</translation>
    </message>
    <message>
        <source>Le profil « %1 » est illisible sur le serveur.</source>
        <translation>Het profiel ‘%1’ is onleesbaar op de server.</translation>
    </message>
    <message>
        <source>Vistrel ne peut pas écrire dans le dossier « %@ » : %@. Vos profils et réglages ne peuvent pas être enregistrés tant que ce dossier refuse l’écriture : libérez de l’espace ou rendez-le accessible en écriture.</source>
        <translation>Vistrel kan niet schrijven in de map “%@”: %@. Je profielen en instellingen kunnen niet worden bewaard zolang deze map schrijven weigert: maak ruimte vrij of maak de map beschrijfbaar.</translation>
    </message>
    <message>
        <source>Les modifications de cet ordinateur n’ont pas pu être enregistrées sur le serveur WebDAV. Nouvel essai automatique.</source>
        <translation>De wijzigingen van deze computer konden niet op de WebDAV-server worden bewaard. Automatisch nieuwe poging.</translation>
    </message>
    <message>
        <source>La copie « %@ » n’a pas pu être supprimée de l’Espace de travail. %@ Vistrel réessaiera au prochain démarrage.</source>
        <translation>De kopie “%@” kon niet uit de Werkruimte worden verwijderd. %@ Vistrel probeert het opnieuw bij de volgende start.</translation>
    </message>
    <message>
        <source>son nom est vide</source>
        <translation>de naam is leeg</translation>
    </message>
    <message>
        <source>son nom est « . » ou « .. »</source>
        <translation>de naam is “.” of “..”</translation>
    </message>
    <message>
        <source>son nom contient « / »</source>
        <translation>de naam bevat “/”</translation>
    </message>
    <message>
        <source>son nom contient « \ », qu’un serveur peut lire comme un séparateur de dossiers</source>
        <translation>de naam bevat “\”, dat een server als mapscheidingsteken kan lezen</translation>
    </message>
    <message>
        <source>son nom contient un caractère de contrôle</source>
        <translation>de naam bevat een stuurteken</translation>
    </message>
    <message>
        <source>son nom n’est pas écrit en UTF-8</source>
        <translation>de naam is niet in UTF-8 geschreven</translation>
    </message>
    <message>
        <source>le serveur l’indique deux fois</source>
        <translation>de server vermeldt het twee keer</translation>
    </message>
    <message>
        <source>sa taille n’est pas valide</source>
        <translation>de grootte is ongeldig</translation>
    </message>
    <message>
        <source>« %@ » n’est pas affiché : %@.</source>
        <translation>“%@” wordt niet getoond: %@.</translation>
    </message>
    <message>
        <source>Le nom de « %@ » est trop long pour un dossier local : 255 octets au plus. Renommez-le sur le serveur, puis réessayez.</source>
        <translation>De naam van “%@” is te lang voor een lokale map: hoogstens 255 bytes. Wijzig de naam op de server en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Le dossier « %@ » du serveur contient un élément inutilisable, « %@ » : %@. Rien n’y a été modifié.</source>
        <translation>De map “%@” op de server bevat een onbruikbaar item, “%@”: %@. Er is niets in gewijzigd.</translation>
    </message>
    <message>
        <source>Aucune analyse disponible</source>
        <translation>Geen analyse beschikbaar</translation>
    </message>
    <message>
        <source>Test de connexion en cours</source>
        <translation>Verbindingstest bezig</translation>
    </message>
    <message>
        <source>Analyse terminée • %1 changement(s) détecté(s)</source>
        <translation>Analyse voltooid • %1 wijziging(en) gevonden</translation>
    </message>
    <message>
        <source>Analyse terminée • transfert appliqué</source>
        <translation>Analyse voltooid • overdracht toegepast</translation>
    </message>
    <message>
        <source>Analyse terminée • certains transferts sont à relancer</source>
        <translation>Analyse voltooid • sommige overdrachten moeten opnieuw</translation>
    </message>
    <message>
        <source>Dossier local source : %1 · Dossier local cible : %2</source>
        <translation>Lokale bronmap: %1 · Lokale doelmap: %2</translation>
    </message>
    <message>
        <source>Éléments locaux : %1 · Éléments distants : %2</source>
        <translation>Lokale items: %1 · Externe items: %2</translation>
    </message>
    <message>
        <source>Compare le dossier local source et le dossier local cible sans modifier aucun fichier.</source>
        <translation>Vergelijkt de lokale bronmap met de lokale doelmap zonder een bestand te wijzigen.</translation>
    </message>
    <message>
        <source>Compare les dossiers local et distant sans modifier aucun fichier.</source>
        <translation>Vergelijkt de lokale en de externe map zonder een bestand te wijzigen.</translation>
    </message>
    <message>
        <source>Arrêter l’analyse</source>
        <translation>Analyse stoppen</translation>
    </message>
    <message>
        <source>Arrêter le transfert</source>
        <translation>Overdracht stoppen</translation>
    </message>
    <message>
        <source>Temps restant -</source>
        <translation>Resterende tijd -</translation>
    </message>
    <message>
        <source>Environ %1</source>
        <translation>Ongeveer %1</translation>
    </message>
    <message>
        <source>Dossier local</source>
        <translation>Lokale map</translation>
    </message>
    <message>
        <source>Dossier local source</source>
        <translation>Lokale bronmap</translation>
    </message>
    <message>
        <source>Aucun dossier local source sélectionné</source>
        <translation>Geen lokale bronmap geselecteerd</translation>
    </message>
    <message>
        <source>Dossier distant</source>
        <translation>Externe map</translation>
    </message>
    <message>
        <source>Dossier local cible</source>
        <translation>Lokale doelmap</translation>
    </message>
    <message>
        <source>Aucun dossier local cible sélectionné</source>
        <translation>Geen lokale doelmap geselecteerd</translation>
    </message>
    <message>
        <source>Sans confirmation</source>
        <translation>Zonder bevestiging</translation>
    </message>
    <message>
        <source>Réglé dans Profils &gt; Déploiement.</source>
        <translation>Ingesteld in Profielen &gt; Uitrol.</translation>
    </message>
    <message>
        <source>Profil utilisé « %1 »</source>
        <translation>Gebruikt profiel ‘%1’</translation>
    </message>
    <message>
        <source>Choisir le dossier local</source>
        <translation>Lokale map kiezen</translation>
    </message>
    <message>
        <source>Configurer le dossier distant</source>
        <translation>Externe map instellen</translation>
    </message>
    <message>
        <source>Masquer le chemin complet</source>
        <translation>Volledig pad verbergen</translation>
    </message>
    <message>
        <source>Afficher le chemin complet</source>
        <translation>Volledig pad tonen</translation>
    </message>
    <message>
        <source>Choisir…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>- Mo/s</source>
        <translation>- MB/s</translation>
    </message>
    <message>
        <source>À transférer</source>
        <translation>Over te dragen</translation>
    </message>
    <message>
        <source>Réussis</source>
        <translation>Geslaagd</translation>
    </message>
    <message>
        <source>Échecs</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Écoulé</source>
        <translation>Verstreken</translation>
    </message>
    <message>
        <source>Récupérer depuis la synchronisation WebDAV</source>
        <translation>Herstellen via WebDAV-synchronisatie</translation>
    </message>
    <message>
        <source>Autoriser Documents/Vistrel…</source>
        <translation>Documents/Vistrel toestaan…</translation>
    </message>
    <message>
        <source>Attention · 1 nom accentué est codé autrement sur le serveur</source>
        <translation>Let op · 1 naam met accenten is op de server anders gecodeerd</translation>
    </message>
    <message>
        <source>Attention · %d noms accentués sont codés autrement sur le serveur</source>
        <translation>Let op · %d namen met accenten zijn op de server anders gecodeerd</translation>
    </message>
    <message>
        <source>Ses accents sont écrits sous la forme décomposée de macOS : les liens de votre site ne le trouvent pas (erreur 404). En attendant, Vistrel le met à jour sous son nom actuel.</source>
        <translation>De accenten zijn in de ontlede vorm van macOS geschreven: de links van je site vinden het niet (fout 404). Intussen werkt Vistrel het bij onder de huidige naam.</translation>
    </message>
    <message>
        <source>Leurs accents sont écrits sous la forme décomposée de macOS : les liens de votre site ne les trouvent pas (erreur 404). En attendant, Vistrel les met à jour sous leur nom actuel.</source>
        <translation>De accenten zijn in de ontlede vorm van macOS geschreven: de links van je site vinden ze niet (fout 404). Intussen werkt Vistrel ze bij onder hun huidige namen.</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Naam wijzigen…</translation>
    </message>
    <message>
        <source>Attention · 1 fichier temporaire de Vistrel reste dans le dossier local cible</source>
        <translation>Let op · 1 tijdelijk bestand van Vistrel staat nog in de lokale doelmap</translation>
    </message>
    <message>
        <source>Attention · %d fichiers temporaires de Vistrel restent dans le dossier local cible</source>
        <translation>Let op · %d tijdelijke bestanden van Vistrel staan nog in de lokale doelmap</translation>
    </message>
    <message>
        <source>Il provient d’une copie interrompue (disque débranché, mise en veille, arrêt forcé) et peut exposer le contenu d’un de vos fichiers. Seuls les fichiers de plus d’une heure sont proposés.</source>
        <translation>Het komt van een onderbroken kopie (schijf losgekoppeld, sluimerstand, geforceerd afsluiten) en kan de inhoud van een van je bestanden blootgeven. Alleen bestanden ouder dan een uur worden voorgesteld.</translation>
    </message>
    <message>
        <source>Ils proviennent de copies interrompues (disque débranché, mise en veille, arrêt forcé) et peuvent exposer le contenu de vos fichiers. Seuls ceux de plus d’une heure sont proposés.</source>
        <translation>Ze komen van onderbroken kopieën (schijf losgekoppeld, sluimerstand, geforceerd afsluiten) en kunnen de inhoud van je bestanden blootgeven. Alleen die ouder dan een uur worden voorgesteld.</translation>
    </message>
    <message>
        <source>Attention · 1 fichier temporaire de Vistrel reste sur le serveur</source>
        <translation>Let op · 1 tijdelijk bestand van Vistrel staat nog op de server</translation>
    </message>
    <message>
        <source>Attention · %d fichiers temporaires de Vistrel restent sur le serveur</source>
        <translation>Let op · %d tijdelijke bestanden van Vistrel staan nog op de server</translation>
    </message>
    <message>
        <source>Il provient d’un envoi interrompu (coupure, mise en veille, arrêt forcé) et peut exposer le contenu d’un de vos fichiers. Seuls les fichiers de plus d’une heure sont proposés.</source>
        <translation>Het komt van een onderbroken upload (verbinding weg, sluimerstand, geforceerd afsluiten) en kan de inhoud van een van je bestanden blootgeven. Alleen bestanden ouder dan een uur worden voorgesteld.</translation>
    </message>
    <message>
        <source>Ils proviennent d’envois interrompus (coupure, mise en veille, arrêt forcé) et peuvent exposer le contenu de vos fichiers. Seuls ceux de plus d’une heure sont proposés.</source>
        <translation>Ze komen van onderbroken uploads (verbinding weg, sluimerstand, geforceerd afsluiten) en kunnen de inhoud van je bestanden blootgeven. Alleen die ouder dan een uur worden voorgesteld.</translation>
    </message>
    <message>
        <source>Supprimer…</source>
        <translation>Verwijderen…</translation>
    </message>
    <message>
        <source>Renommer les noms accentués sur le serveur</source>
        <translation>Namen met accenten op de server hernoemen</translation>
    </message>
    <message>
        <source>Le nom visible ne change pas : seuls les accents sont recodés sous la forme standard du Web, comme le font les autres logiciels FTP. Chaque élément est vérifié juste avant d’être renommé ; rien n’est remplacé ni supprimé.</source>
        <translation>De zichtbare naam verandert niet: alleen de accenten worden opnieuw gecodeerd in de standaardvorm van het web, zoals andere FTP-programma’s doen. Elk onderdeel wordt vlak voor het hernoemen gecontroleerd; niets wordt vervangen of verwijderd.</translation>
    </message>
    <message>
        <source>Si un lien de votre site utilise l’ancienne forme, il faudra le corriger. C’est rare : les éditeurs écrivent les liens sous la forme standard. Une nouvelle analyse est ensuite nécessaire.</source>
        <translation>Als een link van je site de oude vorm gebruikt, moet je die aanpassen. Dat is zeldzaam: editors schrijven links in de standaardvorm. Daarna is een nieuwe analyse nodig.</translation>
    </message>
    <message>
        <source>Supprimer les fichiers temporaires de Vistrel</source>
        <translation>Tijdelijke bestanden van Vistrel verwijderen</translation>
    </message>
    <message>
        <source>Chaque fichier est vérifié juste avant sa suppression. Les fichiers de votre site ne sont pas touchés.</source>
        <translation>Elk bestand wordt vlak voor het verwijderen gecontroleerd. De bestanden van je site blijven onaangeroerd.</translation>
    </message>
    <message>
        <source>Renommer 1 élément</source>
        <translation>1 onderdeel hernoemen</translation>
    </message>
    <message>
        <source>Renommer %d éléments</source>
        <translation>%d onderdelen hernoemen</translation>
    </message>
    <message>
        <source>Supprimer 1 fichier</source>
        <translation>1 bestand verwijderen</translation>
    </message>
    <message>
        <source>Supprimer %d fichiers</source>
        <translation>%d bestanden verwijderen</translation>
    </message>
    <message>
        <source>Les fichiers supprimés vont dans la Corbeille ou dans « Versions remplacées », jamais effacés. Les suppressions ne commencent qu’après la réussite des copies. Conservez votre propre sauvegarde.</source>
        <translation>Verwijderde bestanden gaan naar de Prullenbak of naar “Versions remplacées”, nooit gewist. Verwijderingen beginnen pas als de kopieën gelukt zijn. Bewaar je eigen back-up.</translation>
    </message>
    <message>
        <source>Les suppressions sont définitives et ne commencent qu’après la réussite des envois. Conservez votre propre sauvegarde.</source>
        <translation>Verwijderingen zijn definitief en beginnen pas als de uploads gelukt zijn. Bewaar je eigen back-up.</translation>
    </message>
    <message>
        <source>Confirmer le déploiement</source>
        <translation>Uitrol bevestigen</translation>
    </message>
    <message>
        <source>Seules les opérations sélectionnées dans ce plan seront exécutées.</source>
        <translation>Alleen de bewerkingen die in dit plan zijn geselecteerd, worden uitgevoerd.</translation>
    </message>
    <message>
        <source>Ajouts</source>
        <translation>Toevoegingen</translation>
    </message>
    <message>
        <source>Modifications</source>
        <translation>Wijzigingen</translation>
    </message>
    <message>
        <source>Suppressions</source>
        <translation>Verwijderingen</translation>
    </message>
    <message>
        <source>Protections désactivées</source>
        <translation>Uitgeschakelde beveiligingen</translation>
    </message>
    <message>
        <source>Réussi</source>
        <translation>Geslaagd</translation>
    </message>
    <message>
        <source>Partiel</source>
        <translation>Gedeeltelijk</translation>
    </message>
    <message>
        <source>Arrêté</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>AJOUTER</source>
        <translation>TOEVOEGEN</translation>
    </message>
    <message>
        <source>MODIFIER</source>
        <translation>WIJZIGEN</translation>
    </message>
    <message>
        <source>SUPPRIMER</source>
        <translation>WISSEN</translation>
    </message>
    <message>
        <source>IDENTIQUE</source>
        <translation>IDENTIEK</translation>
    </message>
    <message>
        <source>PROTÉGÉ</source>
        <translation>BESCHERMD</translation>
    </message>
    <message>
        <source>NON GÉRÉ</source>
        <translation>NIET BEHEERD</translation>
    </message>
    <message>
        <source>Non confirmé</source>
        <translation>Niet bevestigd</translation>
    </message>
    <message>
        <source>%1 opération(s)</source>
        <translation>%1 bewerking(en)</translation>
    </message>
    <message>
        <source>Page %1 sur %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>%1/%2 réussis</source>
        <translation>%1/%2 geslaagd</translation>
    </message>
    <message>
        <source>Effacer tout l’historique ?</source>
        <translation>De hele geschiedenis wissen?</translation>
    </message>
    <message>
        <source>Toutes les entrées et leurs détails seront supprimés définitivement. Les fichiers locaux, les serveurs et les profils ne seront pas modifiés.</source>
        <translation>Alle items en hun details worden definitief verwijderd. Lokale bestanden, servers en profielen worden niet gewijzigd.</translation>
    </message>
    <message>
        <source>Tout effacer</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Volume transféré</source>
        <translation>Overgezet volume</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Transfert</source>
        <translation>Overzetten</translation>
    </message>
    <message>
        <source>Détails des fichiers</source>
        <translation>Bestandsdetails</translation>
    </message>
    <message>
        <source>Aucun fichier transféré.</source>
        <translation>Geen bestand overgezet.</translation>
    </message>
    <message>
        <source>Le détail par fichier n’est pas disponible pour cette ancienne opération.</source>
        <translation>Details per bestand zijn niet beschikbaar voor deze oudere bewerking.</translation>
    </message>
    <message>
        <source>Nouveau badge</source>
        <translation>Nieuwe badge</translation>
    </message>
    <message>
        <source>Badges</source>
        <translation>Badges</translation>
    </message>
    <message>
        <source>Effacer l’historique</source>
        <translation>Geschiedenis wissen</translation>
    </message>
    <message>
        <source>Aucun déploiement</source>
        <translation>Geen uitrollen</translation>
    </message>
    <message>
        <source>Les cent dernières opérations apparaîtront ici, sans secret ni mot de passe.</source>
        <translation>De laatste honderd bewerkingen verschijnen hier, zonder geheimen of wachtwoorden.</translation>
    </message>
    <message>
        <source>Page précédente</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Page suivante</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Détails affichés</source>
        <translation>Details zichtbaar</translation>
    </message>
    <message>
        <source>Détails masqués</source>
        <translation>Details verborgen</translation>
    </message>
    <message>
        <source>Le dossier local source n’a pas pu être autorisé. Sélectionnez-le à nouveau.</source>
        <translation>De lokale bronmap kon niet worden toegestaan. Selecteer ze opnieuw.</translation>
    </message>
    <message>
        <source>Le dossier local n’a pas pu être autorisé. Sélectionnez-le à nouveau.</source>
        <translation>De lokale map kon niet worden toegestaan. Selecteer ze opnieuw.</translation>
    </message>
    <message>
        <source>Dossier local source modifié. Lancez une nouvelle analyse.</source>
        <translation>Lokale bronmap gewijzigd. Start een nieuwe analyse.</translation>
    </message>
    <message>
        <source>Dossier local modifié. Lancez une nouvelle analyse.</source>
        <translation>Lokale map gewijzigd. Start een nieuwe analyse.</translation>
    </message>
    <message>
        <source>Dossier local cible modifié. Lancez une nouvelle analyse.</source>
        <translation>Lokale doelmap gewijzigd. Start een nieuwe analyse.</translation>
    </message>
    <message>
        <source>Le dossier choisi n’a pas été appliqué : une opération a commencé pendant sa vérification. Choisissez-le à nouveau.</source>
        <translation>De gekozen map is niet toegepast: er begon een bewerking terwijl ze werd gecontroleerd. Kies ze opnieuw.</translation>
    </message>
    <message>
        <source>Choisir le dossier local source</source>
        <translation>Lokale bronmap kiezen</translation>
    </message>
    <message>
        <source>Tous les fichiers et sous-dossiers de ce dossier pourront être copiés vers le dossier local cible.</source>
        <translation>Alle bestanden en submappen van deze map kunnen naar de lokale doelmap worden gekopieerd.</translation>
    </message>
    <message>
        <source>Tous les fichiers et sous-dossiers de ce dossier pourront être comparés avec le dossier distant.</source>
        <translation>Alle bestanden en submappen van deze map kunnen met de externe map worden vergeleken.</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Saisissez un chemin absolu vers un dossier, commençant par / ou ~.</source>
        <translation>Voer een absoluut pad naar een map in, beginnend met / of ~.</translation>
    </message>
    <message>
        <source>Le chemin indiqué correspond à un fichier. Choisissez un dossier.</source>
        <translation>Het opgegeven pad is een bestand. Kies een map.</translation>
    </message>
    <message>
        <source>Choisir le dossier local cible</source>
        <translation>Lokale doelmap kiezen</translation>
    </message>
    <message>
        <source>Les fichiers du dossier local source y seront copiés. Chaque version remplacée ou supprimée est gardée.</source>
        <translation>De bestanden van de lokale bronmap worden daarheen gekopieerd. Elke vervangen of verwijderde versie wordt bewaard.</translation>
    </message>
    <message>
        <source>Saisissez un chemin distant absolu commençant par /, sans . ni .. ni caractère de contrôle.</source>
        <translation>Voer een absoluut extern pad in dat met / begint, zonder . of .. of stuurtekens.</translation>
    </message>
    <message>
        <source>Profil « %@ » sélectionné. Testez la connexion.</source>
        <translation>Profiel ‘%@’ geselecteerd. Test de verbinding.</translation>
    </message>
    <message>
        <source>Profil « %@ » sélectionné. Vérifiez le dossier local cible.</source>
        <translation>Profiel ‘%@’ geselecteerd. Controleer de lokale doelmap.</translation>
    </message>
    <message>
        <source>espace</source>
        <translation>spatie</translation>
    </message>
    <message>
        <source>Caractères refusés dans l’hôte : %@.</source>
        <translation>Niet toegestane tekens in de host: %@.</translation>
    </message>
    <message>
        <source>Le nom d’utilisateur ne peut pas contenir de caractère de contrôle.</source>
        <translation>De gebruikersnaam mag geen stuurteken bevatten.</translation>
    </message>
    <message>
        <source>Saisissez un port entre 1 et 65535.</source>
        <translation>Voer een poort tussen 1 en 65535 in.</translation>
    </message>
    <message>
        <source>À propos de cet onglet</source>
        <translation>Over dit tabblad</translation>
    </message>
    <message>
        <source>Choisissez le protocole utilisé par ce profil.</source>
        <translation>Kies het protocol dat dit profiel gebruikt.</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Bewaren</translation>
    </message>
    <message>
        <source>Dossier local cible : %@</source>
        <translation>Lokale doelmap: %@</translation>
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
        <translation>Poort</translation>
    </message>
    <message>
        <source>Utilisateur</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Enregistrer le mot de passe de façon sécurisée</source>
        <translation>Wachtwoord veilig bewaren</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Supprimer du trousseau du bureau</source>
        <translation>Verwijderen uit de sleutelbos van het bureaublad</translation>
    </message>
    <message>
        <source>Il se choisit dans Profils › Dossiers.</source>
        <translation>Die kies je in Profielen › Mappen.</translation>
    </message>
    <message>
        <source>Un dossier de cet ordinateur, d’un disque externe ou d’un NAS monté dans le gestionnaire de fichiers.</source>
        <translation>Een map op deze computer, een externe schijf of een NAS die in het bestandsbeheer is aangekoppeld.</translation>
    </message>
    <message>
        <source>Ouvrir Dossiers</source>
        <translation>Mappen openen</translation>
    </message>
    <message>
        <source>Identité SSH du serveur</source>
        <translation>SSH-identiteit van de server</translation>
    </message>
    <message>
        <source>Oublier l’empreinte</source>
        <translation>Vingerafdruk vergeten</translation>
    </message>
    <message>
        <source>Aucune empreinte enregistrée</source>
        <translation>Geen vingerafdruk bewaard</translation>
    </message>
    <message>
        <source>Votre identifiant, votre mot de passe et vos fichiers sont transmis sans chiffrement. Privilégiez SFTP ou FTPS dès que le serveur le permet.</source>
        <translation>Je gebruikersnaam, wachtwoord en bestanden worden onversleuteld verzonden. Kies SFTP of FTPS zodra de server dat toelaat.</translation>
    </message>
    <message>
        <source>Sécurité FTP</source>
        <translation>FTP-beveiliging</translation>
    </message>
    <message>
        <source>Le chiffrement TLS est obligatoire et le certificat du serveur est vérifié. Aucun passage automatique au FTP non chiffré n’est effectué.</source>
        <translation>TLS-versleuteling is verplicht en het certificaat van de server wordt gecontroleerd. Er wordt nooit automatisch overgeschakeld op onversleutelde FTP.</translation>
    </message>
    <message>
        <source>Utiliser le FTP non chiffré ?</source>
        <translation>Onversleutelde FTP gebruiken?</translation>
    </message>
    <message>
        <source>Votre identifiant, votre mot de passe et vos fichiers seront transmis sans chiffrement et pourront être interceptés sur le réseau. Utilisez ce mode uniquement si vous acceptez ce risque et si le serveur ne propose pas SFTP ou FTPS.</source>
        <translation>Je gebruikersnaam, wachtwoord en bestanden worden onversleuteld verzonden en kunnen op het netwerk worden onderschept. Gebruik deze modus alleen als je dat risico aanvaardt en de server geen SFTP of FTPS aanbiedt.</translation>
    </message>
    <message>
        <source>Utiliser le FTP non chiffré</source>
        <translation>Onversleutelde FTP gebruiken</translation>
    </message>
    <message>
        <source>Connexion chiffrée par SSH</source>
        <translation>Verbinding versleuteld via SSH</translation>
    </message>
    <message>
        <source>À vérifier : hôte SSH/SFTP, port 22, accès SFTP activé et racine distante. L’hôte FTP peut être différent de l’hôte SFTP.</source>
        <translation>Te controleren: SSH/SFTP-host, poort 22, SFTP-toegang ingeschakeld en externe hoofdmap. De FTP-host kan verschillen van de SFTP-host.</translation>
    </message>
    <message>
        <source>Chiffrement TLS explicite • port 21 par défaut</source>
        <translation>Expliciete TLS-versleuteling • standaard poort 21</translation>
    </message>
    <message>
        <source>À vérifier : hôte FTP, port 21 par défaut, identifiants et prise en charge du TLS explicite.</source>
        <translation>Te controleren: FTP-host, standaard poort 21, inloggegevens en ondersteuning van expliciete TLS.</translation>
    </message>
    <message>
        <source>Chiffrement TLS dès la connexion • port 990 par défaut</source>
        <translation>TLS-versleuteling vanaf de verbinding • standaard poort 990</translation>
    </message>
    <message>
        <source>À vérifier : hôte FTP, port 990 par défaut, identifiants et prise en charge du TLS implicite.</source>
        <translation>Te controleren: FTP-host, standaard poort 990, inloggegevens en ondersteuning van impliciete TLS.</translation>
    </message>
    <message>
        <source>Identifiants et fichiers transmis sans chiffrement • port 21 par défaut</source>
        <translation>Inloggegevens en bestanden onversleuteld verzonden • standaard poort 21</translation>
    </message>
    <message>
        <source>À vérifier : hôte FTP, port 21 par défaut, identifiants et accès FTP autorisé. Ce mode ne chiffre aucune donnée.</source>
        <translation>Te controleren: FTP-host, standaard poort 21, inloggegevens en toegestane FTP-toegang. Deze modus versleutelt geen gegevens.</translation>
    </message>
    <message>
        <source>Dossier de cet ordinateur, d’un disque externe ou d’un NAS</source>
        <translation>Map op deze computer, een externe schijf of een NAS</translation>
    </message>
    <message>
        <source>Dossier local cible indisponible</source>
        <translation>Lokale doelmap niet beschikbaar</translation>
    </message>
    <message>
        <source>À vérifier : le disque ou le partage est branché, et le dossier local cible existe toujours.</source>
        <translation>Te controleren: de schijf of de share is aangesloten en de lokale doelmap bestaat nog.</translation>
    </message>
    <message>
        <source>Vérification du mot de passe enregistré…</source>
        <translation>Opgeslagen wachtwoord controleren…</translation>
    </message>
    <message>
        <source>Lecture du trousseau du bureau.</source>
        <translation>De sleutelbos van het bureaublad wordt gelezen.</translation>
    </message>
    <message>
        <source>Aucun mot de passe enregistré</source>
        <translation>Geen opgeslagen wachtwoord</translation>
    </message>
    <message>
        <source>Saisissez un mot de passe. Il sera enregistré automatiquement si l’option du trousseau du bureau est activée.</source>
        <translation>Voer een wachtwoord in. Het wordt automatisch bewaard als de optie voor de sleutelbos van het bureaublad aan staat.</translation>
    </message>
    <message>
        <source>Saisissez un mot de passe. Cliquez sur Enregistrer pour le conserver si l’option du trousseau du bureau est activée.</source>
        <translation>Voer een wachtwoord in. Klik op Bewaren om het te behouden als de optie voor de sleutelbos van het bureaublad aan staat.</translation>
    </message>
    <message>
        <source>Mot de passe enregistré - à vérifier</source>
        <translation>Opgeslagen wachtwoord - te controleren</translation>
    </message>
    <message>
        <source>Le mot de passe est présent, mais doit encore être validé avec Tester la connexion.</source>
        <translation>Het wachtwoord is aanwezig, maar moet nog worden bevestigd met Verbinding testen.</translation>
    </message>
    <message>
        <source>Mot de passe valide</source>
        <translation>Wachtwoord geldig</translation>
    </message>
    <message>
        <source>Le serveur a accepté ce mot de passe lors du dernier test de cette session.</source>
        <translation>De server heeft dit wachtwoord bij de laatste test van deze sessie aanvaard.</translation>
    </message>
    <message>
        <source>Mot de passe refusé par le serveur</source>
        <translation>Wachtwoord geweigerd door de server</translation>
    </message>
    <message>
        <source>Modifiez le mot de passe ou supprimez-le du trousseau du bureau.</source>
        <translation>Wijzig het wachtwoord of verwijder het uit de sleutelbos van het bureaublad.</translation>
    </message>
    <message>
        <source>Trousseau du bureau inaccessible</source>
        <translation>Sleutelbos van het bureaublad niet toegankelijk</translation>
    </message>
    <message>
        <source>Le trousseau du bureau n’a pas permis de lire le mot de passe enregistré.</source>
        <translation>De sleutelbos van het bureaublad liet het opgeslagen wachtwoord niet lezen.</translation>
    </message>
    <message>
        <source>Mot de passe saisi non enregistré</source>
        <translation>Ingevoerd wachtwoord niet bewaard</translation>
    </message>
    <message>
        <source>Le mot de passe saisi est utilisé pour cette session. Enregistrez les modifications pour le conserver.</source>
        <translation>Het ingevoerde wachtwoord wordt voor deze sessie gebruikt. Bewaar de wijzigingen om het te behouden.</translation>
    </message>
    <message>
        <source>Double-cliquez pour modifier le dossier local source.</source>
        <translation>Dubbelklik om de lokale bronmap te wijzigen.</translation>
    </message>
    <message>
        <source>Modifier le dossier local source</source>
        <translation>Lokale bronmap wijzigen</translation>
    </message>
    <message>
        <source>Aucun dossier local sélectionné</source>
        <translation>Geen lokale map geselecteerd</translation>
    </message>
    <message>
        <source>Double-cliquez pour modifier le dossier local.</source>
        <translation>Dubbelklik om de lokale map te wijzigen.</translation>
    </message>
    <message>
        <source>Modifier le dossier local</source>
        <translation>Lokale map wijzigen</translation>
    </message>
    <message>
        <source>Double-cliquez pour modifier le dossier distant.</source>
        <translation>Dubbelklik om de externe map te wijzigen.</translation>
    </message>
    <message>
        <source>Modifier le dossier distant</source>
        <translation>Externe map wijzigen</translation>
    </message>
    <message>
        <source>Double-cliquez pour choisir le dossier local cible.</source>
        <translation>Dubbelklik om de lokale doelmap te kiezen.</translation>
    </message>
    <message>
        <source>Cliquez sur un chemin pour l’afficher en entier. Double-cliquez pour le modifier, ou utilisez Choisir…</source>
        <translation>Klik op een pad om het volledig te tonen. Dubbelklik om het te wijzigen, of gebruik Kiezen…</translation>
    </message>
    <message>
        <source>Définissez les dossiers de départ de ce profil. Le déploiement manuel permet ensuite de parcourir leur contenu.</source>
        <translation>Stel de startmappen van dit profiel in. Met de handmatige uitrol blader je daarna door hun inhoud.</translation>
    </message>
    <message>
        <source>Nouveau badge · %1</source>
        <translation>Nieuwe badge · %1</translation>
    </message>
    <message>
        <source>%1 · 1 badge sur %2</source>
        <translation>%1 · 1 badge van %2</translation>
    </message>
    <message>
        <source>%1 · %2 badges sur %3</source>
        <translation>%1 · %2 badges van %3</translation>
    </message>
    <message>
        <source>L’image n’a pas pu être enregistrée.</source>
        <translation>De afbeelding kon niet worden bewaard.</translation>
    </message>
    <message>
        <source>L’image n’a pas pu être créée.</source>
        <translation>De afbeelding kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Enregistrer l’image…</source>
        <translation>Afbeelding bewaren…</translation>
    </message>
    <message>
        <source>Ordinateur</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Date et heure</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Aucun : avis anonyme</source>
        <translation>Geen: anonieme feedback</translation>
    </message>
    <message>
        <source>Dernier message d’erreur</source>
        <translation>Laatste foutmelding</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>Schermafbeeldingen</translation>
    </message>
    <message>
        <source>Merci, votre avis a bien été envoyé.</source>
        <translation>Bedankt, uw feedback is verzonden.</translation>
    </message>
    <message>
        <source>L’avis n’a pas pu être envoyé : son contenu a été refusé.</source>
        <translation>De feedback kon niet worden verzonden: de inhoud werd geweigerd.</translation>
    </message>
    <message>
        <source>Le message est trop long.</source>
        <translation>Het bericht is te lang.</translation>
    </message>
    <message>
        <source>Trop d’avis envoyés récemment. Réessayez plus tard.</source>
        <translation>Er is onlangs te veel feedback verzonden. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>L’avis n’a pas pu être envoyé. Votre message est conservé : vérifiez votre connexion ou réessayez plus tard.</source>
        <translation>De feedback kon niet worden verzonden. Uw bericht blijft bewaard: controleer uw verbinding of probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Les captures ne sont pas acceptées pour le moment. Retirez-les pour envoyer l’avis.</source>
        <translation>Schermafbeeldingen worden momenteel niet aanvaard. Verwijder ze om de feedback te verzenden.</translation>
    </message>
    <message>
        <source>1 image JPEG, %1</source>
        <translation>1 JPEG-afbeelding, %1</translation>
    </message>
    <message>
        <source>%1 images JPEG, %2</source>
        <translation>%1 JPEG-afbeeldingen, %2</translation>
    </message>
    <message>
        <source>1 sur %1 obtenu</source>
        <translation>1 van %1 behaald</translation>
    </message>
    <message>
        <source>%1 sur %2 obtenus</source>
        <translation>%1 van %2 behaald</translation>
    </message>
    <message>
        <source>Badge précédent</source>
        <translation>Vorige badge</translation>
    </message>
    <message>
        <source>Badge suivant</source>
        <translation>Volgende badge</translation>
    </message>
    <message>
        <source>À partir du %1</source>
        <translation>Vanaf %1</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Voir les badges</source>
        <translation>Badges bekijken</translation>
    </message>
    <message>
        <source>Partager…</source>
        <translation>Delen…</translation>
    </message>
    <message>
        <source>Les badges sont calculés sur cet ordinateur, sans aucun envoi. Cliquez sur un badge obtenu pour le partager.</source>
        <translation>Badges worden op deze computer berekend, zonder iets te verzenden. Klik op een behaalde badge om hem te delen.</translation>
    </message>
    <message>
        <source>Préparation des captures</source>
        <translation>Schermafbeeldingen voorbereiden</translation>
    </message>
    <message>
        <source>Capture %1 sur %2</source>
        <translation>Schermafbeelding %1 van %2</translation>
    </message>
    <message>
        <source>Retirer la capture %1</source>
        <translation>Schermafbeelding %1 verwijderen</translation>
    </message>
    <message>
        <source>Captures (facultatif)</source>
        <translation>Schermafbeeldingen (optioneel)</translation>
    </message>
    <message>
        <source>Ajouter une image…</source>
        <translation>Afbeelding toevoegen…</translation>
    </message>
    <message>
        <source>Coller une capture</source>
        <translation>Schermafbeelding plakken</translation>
    </message>
    <message>
        <source>Glissez-les ici, collez-les ou ajoutez-les : 3 au plus, PNG, JPEG ou HEIC. Elles partent en JPEG de 2 000 pixels au plus, sans leurs informations cachées (lieu, appareil, nom du fichier).</source>
        <translation>Sleep ze hierheen, plak ze of voeg ze toe: hoogstens 3, PNG, JPEG of HEIC. Ze worden verzonden als JPEG van hoogstens 2.000 pixels, zonder hun verborgen gegevens (locatie, toestel, bestandsnaam).</translation>
    </message>
    <message>
        <source>Vérifiez qu’aucune capture ne montre un mot de passe ou les données d’un client.</source>
        <translation>Controleer dat geen enkele schermafbeelding een wachtwoord of klantgegevens toont.</translation>
    </message>
    <message>
        <source>Ce qui sera envoyé</source>
        <translation>Wat wordt verzonden</translation>
    </message>
    <message>
        <source>Envoi en cours</source>
        <translation>Bezig met verzenden</translation>
    </message>
    <message>
        <source>Référence : %1</source>
        <translation>Referentie: %1</translation>
    </message>
    <message>
        <source>Envoyer un avis</source>
        <translation>Feedback sturen</translation>
    </message>
    <message>
        <source>Un problème, une idée, une question : votre message est lu personnellement.</source>
        <translation>Een probleem, een idee, een vraag: uw bericht wordt persoonlijk gelezen.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>E-mail (facultatif, pour recevoir une réponse)</source>
        <translation>E-mail (optioneel, om een antwoord te krijgen)</translation>
    </message>
    <message>
        <source>Adresse e-mail invalide.</source>
        <translation>Ongeldig e-mailadres.</translation>
    </message>
    <message>
        <source>Sans e-mail, l’avis est anonyme et ne peut pas recevoir de réponse. L’adresse est retenue pour la prochaine fois.</source>
        <translation>Zonder e-mail is de feedback anoniem en kan er niet op worden geantwoord. Het adres wordt onthouden voor de volgende keer.</translation>
    </message>
    <message>
        <source>Joindre le dernier message d’erreur affiché</source>
        <translation>Laatst getoonde foutmelding bijvoegen</translation>
    </message>
    <message>
        <source>Jamais envoyés : vos profils, serveurs, identifiants, chemins, fichiers et mots de passe, hormis ce que montrent les captures que vous joignez.</source>
        <translation>Nooit verzonden: uw profielen, servers, gebruikersnamen, paden, bestanden en wachtwoorden, behalve wat de bijgevoegde schermafbeeldingen tonen.</translation>
    </message>
    <message>
        <source>Envoyer l’avis</source>
        <translation>Feedback verzenden</translation>
    </message>
    <message>
        <source>Le manuel n’est pas disponible dans cette copie de Vistrel.</source>
        <translation>De handleiding is niet beschikbaar in deze kopie van Vistrel.</translation>
    </message>
    <message>
        <source>Problème</source>
        <translation>Probleem</translation>
    </message>
    <message>
        <source>Idée</source>
        <translation>Idee</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Mes exclusions</source>
        <translation>Mijn uitsluitingen</translation>
    </message>
    <message>
        <source>Historique de versions</source>
        <translation>Versiegeschiedenis</translation>
    </message>
    <message>
        <source>Réglages d’assistants de codage</source>
        <translation>Instellingen van programmeerassistenten</translation>
    </message>
    <message>
        <source>Notes d’assistant IA</source>
        <translation>Notities van AI-assistent</translation>
    </message>
    <message>
        <source>Réglages d’éditeurs</source>
        <translation>Editorinstellingen</translation>
    </message>
    <message>
        <source>Liste effacée</source>
        <translation>Lijst gewist</translation>
    </message>
    <message>
        <source>Le détail des transferts reste disponible dans Historique.</source>
        <translation>De details van de overdrachten blijven beschikbaar in Geschiedenis.</translation>
    </message>
    <message>
        <source>Détails des changements</source>
        <translation>Details van de wijzigingen</translation>
    </message>
    <message>
        <source>Dossier protégé • contenu ignoré</source>
        <translation>Beschermde map • inhoud genegeerd</translation>
    </message>
    <message>
        <source>Désélectionner ce fichier</source>
        <translation>Dit bestand deselecteren</translation>
    </message>
    <message>
        <source>Sélectionner ce fichier</source>
        <translation>Dit bestand selecteren</translation>
    </message>
    <message>
        <source>EXCLU</source>
        <translation>UITGESLOTEN</translation>
    </message>
    <message>
        <source>Afficher les éléments exclus (%1)</source>
        <translation>Uitgesloten items tonen (%1)</translation>
    </message>
    <message>
        <source>Afficher les éléments exclus</source>
        <translation>Uitgesloten items tonen</translation>
    </message>
    <message>
        <source>À modifier (%1)</source>
        <translation>Te wijzigen (%1)</translation>
    </message>
    <message>
        <source>À ajouter (%1)</source>
        <translation>Toe te voegen (%1)</translation>
    </message>
    <message>
        <source>À supprimer (%1)</source>
        <translation>Te verwijderen (%1)</translation>
    </message>
    <message>
        <source>Afficher les éléments protégés (%1)</source>
        <translation>Beschermde items tonen (%1)</translation>
    </message>
    <message>
        <source>Afficher les éléments protégés</source>
        <translation>Beschermde items tonen</translation>
    </message>
    <message>
        <source>%1 sélectionné(s) • %2</source>
        <translation>%1 geselecteerd • %2</translation>
    </message>
    <message>
        <source>Effacer la liste affichée. Les fichiers, l’historique et les compteurs sont conservés.</source>
        <translation>De getoonde lijst wissen. Bestanden, geschiedenis en tellers blijven bewaard.</translation>
    </message>
    <message>
        <source>Effacer la liste</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Aucun changement préparé</source>
        <translation>Geen wijzigingen voorbereid</translation>
    </message>
    <message>
        <source>Vérifiez le dossier local cible, puis lancez une nouvelle analyse.</source>
        <translation>Controleer de lokale doelmap en start daarna een nieuwe analyse.</translation>
    </message>
    <message>
        <source>Testez la connexion puis lancez une nouvelle analyse.</source>
        <translation>Test de verbinding en start daarna een nieuwe analyse.</translation>
    </message>
    <message>
        <source>Aucun changement à afficher</source>
        <translation>Geen wijzigingen om te tonen</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>Wachtend</translation>
    </message>
    <message>
        <source>En cours</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Aucune confirmation de fin reçue pour ce fichier. Une nouvelle analyse permet de vérifier son état.</source>
        <translation>Voor dit bestand is geen bevestiging van voltooiing ontvangen. Een nieuwe analyse controleert de status.</translation>
    </message>
    <message>
        <source>Inclure dans la reprise</source>
        <translation>Opnemen in nieuwe poging</translation>
    </message>
    <message>
        <source>Choisir si ce fichier sera repris lors du prochain transfert.</source>
        <translation>Kies of dit bestand wordt meegenomen bij het opnieuw proberen van mislukte overdrachten.</translation>
    </message>
    <message>
        <source>Première page</source>
        <translation>Eerste pagina</translation>
    </message>
    <message>
        <source>Les exclusions ne peuvent pas être modifiées pour le moment.</source>
        <translation>Uitsluitingen kunnen op dit moment niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>Choisir le fichier à protéger</source>
        <translation>Het te beveiligen bestand kiezen</translation>
    </message>
    <message>
        <source>Choisir le dossier à protéger</source>
        <translation>De te beveiligen map kiezen</translation>
    </message>
    <message>
        <source>Les protections de cette session ne peuvent pas être modifiées pour le moment.</source>
        <translation>De beveiligingen van deze sessie kunnen op dit moment niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>Utilisez un chemin relatif au dossier local source, sans / initial, . ni ...</source>
        <translation>Gebruik een pad ten opzichte van de lokale bronmap, zonder / vooraan, . of ...</translation>
    </message>
    <message>
        <source>Choisissez un élément situé dans le dossier local source du profil.</source>
        <translation>Kies een onderdeel in de lokale bronmap van het profiel.</translation>
    </message>
    <message>
        <source>Choisissez un élément situé dans le dossier local du profil.</source>
        <translation>Kies een onderdeel in de lokale map van het profiel.</translation>
    </message>
    <message>
        <source>Vérifiez le dossier local cible avant de parcourir ses fichiers.</source>
        <translation>Controleer de lokale doelmap voordat u de bestanden ervan doorbladert.</translation>
    </message>
    <message>
        <source>Ajouter une exclusion</source>
        <translation>Uitsluiting toevoegen</translation>
    </message>
    <message>
        <source>Portée</source>
        <translation>Bereik</translation>
    </message>
    <message>
        <source>Chemin, nom ou extension</source>
        <translation>Pad, naam of extensie</translation>
    </message>
    <message>
        <source>Les chemins sont relatifs au dossier local source du profil. Les noms sont comparés sans tenir compte des majuscules.</source>
        <translation>Paden zijn relatief ten opzichte van de lokale bronmap van het profiel. Namen worden vergeleken zonder op hoofdletters te letten.</translation>
    </message>
    <message>
        <source>Les chemins sont relatifs au dossier local du profil. Les noms sont comparés sans tenir compte des majuscules.</source>
        <translation>Paden zijn relatief ten opzichte van de lokale map van het profiel. Namen worden vergeleken zonder op hoofdletters te letten.</translation>
    </message>
    <message>
        <source>Ajouter l’exclusion</source>
        <translation>Uitsluiting toevoegen</translation>
    </message>
    <message>
        <source>Fichiers et dossiers de ce profil qui ne sont jamais copiés dans le dossier local cible.</source>
        <translation>Bestanden en mappen van dit profiel die nooit naar de lokale doelmap worden gekopieerd.</translation>
    </message>
    <message>
        <source>Un élément exclu déjà présent dans le dossier local cible n’est ni remplacé ni supprimé. L’analyse ne le lit pas.</source>
        <translation>Een uitgesloten onderdeel dat al in de lokale doelmap staat, wordt niet vervangen of verwijderd. De analyse leest het niet.</translation>
    </message>
    <message>
        <source>Fichiers et dossiers de ce profil qui ne sont jamais envoyés sur le serveur.</source>
        <translation>Bestanden en mappen van dit profiel die nooit naar de server worden verzonden.</translation>
    </message>
    <message>
        <source>Un élément exclu déjà présent sur le serveur n’est ni remplacé ni supprimé. L’analyse ne le lit pas.</source>
        <translation>Een uitgesloten onderdeel dat al op de server staat, wordt niet vervangen of verwijderd. De analyse leest het niet.</translation>
    </message>
    <message>
        <source>Exclusions proposées</source>
        <translation>Voorgestelde uitsluitingen</translation>
    </message>
    <message>
        <source>Aucune exclusion personnalisée pour ce profil.</source>
        <translation>Geen eigen uitsluitingen voor dit profiel.</translation>
    </message>
    <message>
        <source>Autoriser la modification des éléments exclus dans le dossier local cible</source>
        <translation>Wijzigen van uitgesloten onderdelen in de lokale doelmap toestaan</translation>
    </message>
    <message>
        <source>Autoriser la modification des éléments exclus sur le serveur</source>
        <translation>Wijzigen van uitgesloten onderdelen op de server toestaan</translation>
    </message>
    <message>
        <source>Désactivé (par défaut), Vistrel ne modifie jamais les éléments exclus du dossier local cible dans Déploiement manuel : ni copiés vers la source, ni remplacés, ni renommés, ni supprimés. Activé, ils se gèrent comme les autres, par exemple pour supprimer un élément copié par erreur. Pour les voir ou les masquer, utilisez l’œil sous chaque volet du Déploiement manuel. Auto-déploiement les laisse toujours de côté.</source>
        <translation>Uit (standaard) wijzigt Vistrel in Handmatige uitrol nooit uitgesloten onderdelen van de lokale doelmap: niet naar de bron gekopieerd, vervangen, hernoemd of verwijderd. Aan worden ze behandeld als de andere, bijvoorbeeld om een per vergissing gekopieerd onderdeel te verwijderen. Gebruik het oog onder elk deelvenster van Handmatige uitrol om ze te tonen of te verbergen. Automatische uitrol laat ze altijd links liggen.</translation>
    </message>
    <message>
        <source>Désactivé (par défaut), Vistrel ne modifie jamais les éléments exclus du serveur dans Déploiement manuel : ni téléchargés, ni remplacés, ni renommés, ni supprimés. Activé, ils se gèrent comme les autres, par exemple pour supprimer un élément publié par erreur. Pour les voir ou les masquer, utilisez l’œil sous chaque volet du Déploiement manuel. Auto-déploiement les laisse toujours de côté.</source>
        <translation>Uit (standaard) wijzigt Vistrel in Handmatige uitrol nooit uitgesloten onderdelen van de server: niet gedownload, vervangen, hernoemd of verwijderd. Aan worden ze behandeld als de andere, bijvoorbeeld om een per vergissing gepubliceerd onderdeel te verwijderen. Gebruik het oog onder elk deelvenster van Handmatige uitrol om ze te tonen of te verbergen. Automatische uitrol laat ze altijd links liggen.</translation>
    </message>
    <message>
        <source>« %@ » pourra de nouveau être copié dans le dossier local cible, et un élément déjà présent remplacé ou supprimé, après une nouvelle analyse. Aucun fichier n’est supprimé maintenant.</source>
        <translation>‘%@’ kan na een nieuwe analyse weer naar de lokale doelmap worden gekopieerd, en een onderdeel dat er al staat vervangen of verwijderd. Er wordt nu geen bestand verwijderd.</translation>
    </message>
    <message>
        <source>« %@ » pourra de nouveau être envoyé sur le serveur, et un élément déjà présent remplacé ou supprimé, après une nouvelle analyse. Aucun fichier n’est supprimé maintenant.</source>
        <translation>‘%@’ kan na een nieuwe analyse weer naar de server worden verzonden, en een onderdeel dat er al staat vervangen of verwijderd. Er wordt nu geen bestand verwijderd.</translation>
    </message>
    <message>
        <source>Retirer cette exclusion ?</source>
        <translation>Deze uitsluiting verwijderen?</translation>
    </message>
    <message>
        <source>Retirer l’exclusion</source>
        <translation>Uitsluiting verwijderen</translation>
    </message>
    <message>
        <source>Configurer une protection</source>
        <translation>Beveiliging instellen</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Changer de catégorie modifie uniquement le rangement, pas les fichiers protégés.</source>
        <translation>Een andere categorie verandert alleen de indeling, niet de beveiligde bestanden.</translation>
    </message>
    <message>
        <source>Les chemins sont relatifs au dossier local source du profil et s’appliquent aux mêmes emplacements dans le dossier local cible.</source>
        <translation>Paden zijn relatief ten opzichte van de lokale bronmap van het profiel en gelden voor dezelfde plaatsen in de lokale doelmap.</translation>
    </message>
    <message>
        <source>Les chemins sont relatifs au dossier local du profil et s’appliquent aux mêmes emplacements sur le serveur.</source>
        <translation>Paden zijn relatief ten opzichte van de lokale map van het profiel en gelden voor dezelfde plaatsen op de server.</translation>
    </message>
    <message>
        <source>Appliquer la protection</source>
        <translation>Beveiliging toepassen</translation>
    </message>
    <message>
        <source>Un fichier précis</source>
        <translation>Eén bepaald bestand</translation>
    </message>
    <message>
        <source>Un dossier et son contenu</source>
        <translation>Een map en de inhoud ervan</translation>
    </message>
    <message>
        <source>Tous les dossiers de ce nom</source>
        <translation>Alle mappen met deze naam</translation>
    </message>
    <message>
        <source>Tous les fichiers de ce nom</source>
        <translation>Alle bestanden met deze naam</translation>
    </message>
    <message>
        <source>Un type de fichier</source>
        <translation>Een bestandstype</translation>
    </message>
    <message>
        <source>Intégrée · exception de session possible</source>
        <translation>Ingebouwd · uitzondering per sessie mogelijk</translation>
    </message>
    <message>
        <source>Intégrée · toujours protégée</source>
        <translation>Ingebouwd · altijd beveiligd</translation>
    </message>
    <message>
        <source>Toujours active</source>
        <translation>Altijd actief</translation>
    </message>
    <message>
        <source>Les journaux .log restent toujours protégés. La protection .htaccess peut être suspendue pour cette session uniquement.</source>
        <translation>.log-bestanden blijven altijd beveiligd. De .htaccess-beveiliging kan alleen voor deze sessie worden opgeschort.</translation>
    </message>
    <message>
        <source>Toute l’arborescence choisie est comparée sans dossier imposé.</source>
        <translation>De hele gekozen boom wordt vergeleken, zonder opgelegde map.</translation>
    </message>
    <message>
        <source>Un fichier inconnu du dossier local cible n’est jamais supprimé.</source>
        <translation>Een onbekend bestand in de lokale doelmap wordt nooit verwijderd.</translation>
    </message>
    <message>
        <source>Un fichier distant inconnu n’est jamais supprimé.</source>
        <translation>Een onbekend extern bestand wordt nooit verwijderd.</translation>
    </message>
    <message>
        <source>Les liens symboliques sont bloqués.</source>
        <translation>Symbolische koppelingen worden geblokkeerd.</translation>
    </message>
    <message>
        <source>Les suppressions passent après tous les envois réussis.</source>
        <translation>Verwijderingen komen na alle geslaagde verzendingen.</translation>
    </message>
    <message>
        <source>.DS_Store, fichiers AppleDouble, placeholders iCloud et temporaires sont ignorés.</source>
        <translation>.DS_Store, AppleDouble-bestanden, iCloud-plaatsaanduidingen en tijdelijke bestanden worden genegeerd.</translation>
    </message>
    <message>
        <source>Ces protections s’appliquent uniquement au profil « %1 ».</source>
        <translation>Deze beveiligingen gelden alleen voor het profiel ‘%1’.</translation>
    </message>
    <message>
        <source>Un interrupteur activé signifie que les données sont protégées. Une protection désactivée le reste jusqu’à ce que vous la réactiviez.</source>
        <translation>Een schakelaar die aan staat, betekent dat de gegevens beveiligd zijn. Een uitgeschakelde beveiliging blijft uit tot u ze weer inschakelt.</translation>
    </message>
    <message>
        <source>Les protections empêchent les modifications dans le dossier local cible, sans bloquer les copies vers le dossier local source.</source>
        <translation>Beveiligingen voorkomen wijzigingen in de lokale doelmap, zonder kopieën naar de lokale bronmap te blokkeren.</translation>
    </message>
    <message>
        <source>Les protections empêchent les modifications sur le serveur, sans bloquer les téléchargements vers le dossier local.</source>
        <translation>Beveiligingen voorkomen wijzigingen op de server, zonder downloads naar de lokale map te blokkeren.</translation>
    </message>
    <message>
        <source>Pour un envoi ponctuel, utilisez plutôt Cette session.</source>
        <translation>Gebruik voor een eenmalige verzending liever Deze sessie.</translation>
    </message>
    <message>
        <source>Ajouter une protection</source>
        <translation>Beveiliging toevoegen</translation>
    </message>
    <message>
        <source>Aucune protection</source>
        <translation>Geen beveiliging</translation>
    </message>
    <message>
        <source>Règles non désactivables</source>
        <translation>Regels die niet kunnen worden uitgeschakeld</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>Les éléments qui ne seront plus protégés pourront être modifiés ou supprimés lors d’un transfert. Une nouvelle analyse sera nécessaire.</source>
        <translation>Onderdelen die niet meer beveiligd zijn, kunnen tijdens een overdracht worden gewijzigd of verwijderd. Er is een nieuwe analyse nodig.</translation>
    </message>
    <message>
        <source>Les éléments qui ne seront plus protégés pourront être modifiés ou supprimés lors d’un transfert. La protection restera désactivée jusqu’à ce que vous la réactiviez. Pour un envoi ponctuel, utilisez plutôt Cette session. Une nouvelle analyse sera nécessaire.</source>
        <translation>Onderdelen die niet meer beveiligd zijn, kunnen tijdens een overdracht worden gewijzigd of verwijderd. De beveiliging blijft uit tot u ze weer inschakelt. Gebruik voor een eenmalige verzending liever Deze sessie. Er is een nieuwe analyse nodig.</translation>
    </message>
    <message>
        <source>Modifier cette protection ?</source>
        <translation>Deze beveiliging wijzigen?</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Retirer cette protection ?</source>
        <translation>Deze beveiliging verwijderen?</translation>
    </message>
    <message>
        <source>Aucun fichier ne sera supprimé maintenant. Les éléments concernés pourront toutefois être transférés ou supprimés après une nouvelle analyse.</source>
        <translation>Er wordt nu geen bestand verwijderd. De betrokken onderdelen kunnen na een nieuwe analyse wel worden overgedragen of verwijderd.</translation>
    </message>
    <message>
        <source>Retirer la protection</source>
        <translation>Beveiliging verwijderen</translation>
    </message>
    <message>
        <source>Ces choix disparaissent quand vous quittez Vistrel ou changez de profil. Modifier une protection impose une nouvelle analyse.</source>
        <translation>Deze keuzes verdwijnen wanneer u Vistrel afsluit of van profiel wisselt. Een beveiliging wijzigen vraagt een nieuwe analyse.</translation>
    </message>
    <message>
        <source>Suspendre une protection</source>
        <translation>Beveiliging opschorten</translation>
    </message>
    <message>
        <source>Protections temporaires</source>
        <translation>Tijdelijke beveiligingen</translation>
    </message>
    <message>
        <source>Aucune protection temporaire ajoutée</source>
        <translation>Geen tijdelijke beveiliging toegevoegd</translation>
    </message>
    <message>
        <source>Vous pourrez suspendre les protections de votre choix sans autre confirmation, pour autoriser les ajouts, remplacements et suppressions. Désactivez l’interrupteur principal pour annuler ces suspensions. Les journaux restent protégés sauf exception ciblée via le cadenas du volet Dossier local cible. Les fichiers internes restent exclus.</source>
        <translation>U kunt de beveiligingen die u kiest zonder verdere bevestiging opschorten, om toevoegingen, vervangingen en verwijderingen toe te staan. Zet de hoofdschakelaar uit om deze opschortingen op te heffen. Logboeken blijven beveiligd, behalve bij een gerichte uitzondering via het slot van het deelvenster Lokale doelmap. Interne bestanden blijven uitgesloten.</translation>
    </message>
    <message>
        <source>Vous pourrez suspendre les protections de votre choix sans autre confirmation, pour autoriser les ajouts, remplacements et suppressions. Désactivez l’interrupteur principal pour annuler ces suspensions. Les journaux restent protégés sauf exception ciblée via le cadenas du volet distant. Les fichiers internes restent exclus.</source>
        <translation>U kunt de beveiligingen die u kiest zonder verdere bevestiging opschorten, om toevoegingen, vervangingen en verwijderingen toe te staan. Zet de hoofdschakelaar uit om deze opschortingen op te heffen. Logboeken blijven beveiligd, behalve bij een gerichte uitzondering via het slot van het externe deelvenster. Interne bestanden blijven uitgesloten.</translation>
    </message>
    <message>
        <source>Autoriser la suspension des protections ?</source>
        <translation>Opschorten van beveiligingen toestaan?</translation>
    </message>
    <message>
        <source>Autoriser pour cette session</source>
        <translation>Toestaan voor deze sessie</translation>
    </message>
    <message>
        <source>Une protection suspendue autorise les ajouts, remplacements et suppressions. Les journaux restent protégés sauf exception ciblée via le cadenas du volet Dossier local cible. Les fichiers internes restent exclus.</source>
        <translation>Een opgeschorte beveiliging staat toevoegingen, vervangingen en verwijderingen toe. Logboeken blijven beveiligd, behalve bij een gerichte uitzondering via het slot van het deelvenster Lokale doelmap. Interne bestanden blijven uitgesloten.</translation>
    </message>
    <message>
        <source>Une protection suspendue autorise les ajouts, remplacements et suppressions. Les journaux restent protégés sauf exception ciblée via le cadenas du volet distant. Les fichiers internes restent exclus.</source>
        <translation>Een opgeschorte beveiliging staat toevoegingen, vervangingen en verwijderingen toe. Logboeken blijven beveiligd, behalve bij een gerichte uitzondering via het slot van het externe deelvenster. Interne bestanden blijven uitgesloten.</translation>
    </message>
    <message>
        <source>Ajouter depuis le dossier local cible</source>
        <translation>Toevoegen uit de lokale doelmap</translation>
    </message>
    <message>
        <source>Ajouter depuis le serveur</source>
        <translation>Toevoegen van de server</translation>
    </message>
    <message>
        <source>Sélectionnez un élément du dossier local cible à ignorer pour cette session. Son contenu reste intact.</source>
        <translation>Selecteer een onderdeel van de lokale doelmap dat deze sessie met rust wordt gelaten. De inhoud blijft onaangeroerd.</translation>
    </message>
    <message>
        <source>Sélectionnez un fichier ou un dossier distant à ignorer pour cette session. Son contenu reste intact.</source>
        <translation>Selecteer een extern bestand of een externe map die deze sessie met rust wordt gelaten. De inhoud blijft onaangeroerd.</translation>
    </message>
    <message>
        <source>Navigation en lecture seule • aucun fichier n’est transféré</source>
        <translation>Alleen-lezen bladeren • er wordt geen bestand overgedragen</translation>
    </message>
    <message>
        <source>Protéger un élément du dossier local cible</source>
        <translation>Een onderdeel van de lokale doelmap beveiligen</translation>
    </message>
    <message>
        <source>Protéger un élément distant</source>
        <translation>Een extern onderdeel beveiligen</translation>
    </message>
    <message>
        <source>Dossier parent</source>
        <translation>Bovenliggende map</translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Protéger pour cette session</source>
        <translation>Beveiligen voor deze sessie</translation>
    </message>
    <message>
        <source>Chargement…</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>1 modèle de règles</source>
        <translation>1 regelsjabloon</translation>
    </message>
    <message>
        <source>%d modèles de règles</source>
        <translation>%d regelsjablonen</translation>
    </message>
    <message>
        <source>Les protections seront réactivées. Choisissez de nouveau les dossiers locaux source et cible.</source>
        <translation>De beveiligingen worden opnieuw ingeschakeld. Kies de lokale bron- en doelmap opnieuw.</translation>
    </message>
    <message>
        <source>Les protections seront réactivées. Choisissez de nouveau les dossiers locaux (source, et cible pour une destination locale), renseignez les mots de passe et vérifiez l’identité des serveurs.</source>
        <translation>De beveiligingen worden opnieuw ingeschakeld. Kies de lokale mappen opnieuw (bron, en doel voor een lokale bestemming), vul de wachtwoorden in en controleer de identiteit van de servers.</translation>
    </message>
    <message>
        <source>Les protections seront réactivées. Choisissez de nouveau les dossiers locaux, renseignez les mots de passe et vérifiez l’identité des serveurs.</source>
        <translation>De beveiligingen worden opnieuw ingeschakeld. Kies de lokale mappen opnieuw, vul de wachtwoorden in en controleer de identiteit van de servers.</translation>
    </message>
    <message>
        <source>EFFACER</source>
        <translation>WISSEN</translation>
    </message>
    <message>
        <source>1 profil et ses réglages</source>
        <translation>1 profiel en de instellingen ervan</translation>
    </message>
    <message>
        <source>%d profils et leurs réglages</source>
        <translation>%d profielen en hun instellingen</translation>
    </message>
    <message>
        <source>Les mots de passe enregistrés de ces profils</source>
        <translation>De opgeslagen wachtwoorden van deze profielen</translation>
    </message>
    <message>
        <source>1 opération de l’historique</source>
        <translation>1 bewerking uit de geschiedenis</translation>
    </message>
    <message>
        <source>%d opérations de l’historique</source>
        <translation>%d bewerkingen uit de geschiedenis</translation>
    </message>
    <message>
        <source>Tous les réglages de l’app</source>
        <translation>Alle instellingen van de app</translation>
    </message>
    <message>
        <source>Les fichiers de vos sites, sur cet ordinateur et sur les serveurs</source>
        <translation>De bestanden van uw sites, op deze computer en op de servers</translation>
    </message>
    <message>
        <source>Les sauvegardes et exports déjà enregistrés</source>
        <translation>Reeds opgeslagen back-ups en exports</translation>
    </message>
    <message>
        <source>Vos profils sur le serveur WebDAV et vos autres ordinateurs</source>
        <translation>Uw profielen op de WebDAV-server en uw andere computers</translation>
    </message>
    <message>
        <source>Vos badges</source>
        <translation>Uw badges</translation>
    </message>
    <message>
        <source>Choisissez d’abord un mot de passe des exports dans Réglages &gt; Données.</source>
        <translation>Kies eerst een exportwachtwoord via Instellingen &gt; Gegevens.</translation>
    </message>
    <message>
        <source>Enregistrez les modifications avant d’importer, d’exporter ou de sauvegarder.</source>
        <translation>Sla de wijzigingen op voordat u importeert, exporteert of een back-up maakt.</translation>
    </message>
    <message>
        <source>Configuration exportée.</source>
        <translation>Configuratie geëxporteerd.</translation>
    </message>
    <message>
        <source>Les configurations, les profils, l’espace de travail et les versions remplacées sont réunis dans ce dossier.</source>
        <translation>Configuraties, profielen, de werkruimte en vervangen versies staan samen in deze map.</translation>
    </message>
    <message>
        <source>Les configurations, les profils et l’espace de travail sont réunis dans ce dossier.</source>
        <translation>Configuraties, profielen en de werkruimte staan samen in deze map.</translation>
    </message>
    <message>
        <source>Changer de dossier…</source>
        <translation>Andere map…</translation>
    </message>
    <message>
        <source>Dossier de l’application</source>
        <translation>App-map</translation>
    </message>
    <message>
        <source>Autorisez l’accès à Documents/Vistrel pour réunir vos fichiers dans ce dossier. Vos profils existants seront conservés et chiffrés.</source>
        <translation>Sta toegang tot Documents/Vistrel toe om uw bestanden in deze map samen te brengen. Uw bestaande profielen blijven bewaard en worden versleuteld.</translation>
    </message>
    <message>
        <source>Importer une configuration</source>
        <translation>Een configuratie importeren</translation>
    </message>
    <message>
        <source>Les profils seront ajoutés comme de nouvelles copies. Aucun profil existant ne sera remplacé et aucune connexion ne sera lancée.</source>
        <translation>De profielen worden als nieuwe kopieën toegevoegd. Geen enkel bestaand profiel wordt vervangen en er wordt geen verbinding gestart.</translation>
    </message>
    <message>
        <source>Importer aussi les paramètres de l’application</source>
        <translation>Ook de app-instellingen importeren</translation>
    </message>
    <message>
        <source>Le raccourci importé reste désactivé. Le mode d’enregistrement importé détermine si les copies sont conservées immédiatement ou après Enregistrer.</source>
        <translation>De geïmporteerde sneltoets blijft uitgeschakeld. De geïmporteerde opslagmodus bepaalt of de kopieën meteen worden bewaard of na Opslaan.</translation>
    </message>
    <message>
        <source>Importer les copies</source>
        <translation>Kopieën importeren</translation>
    </message>
    <message>
        <source>Conserver les configurations précédentes</source>
        <translation>Vorige configuraties bewaren</translation>
    </message>
    <message>
        <source>Après chaque modification enregistrée, les cinq dernières versions automatiques sont conservées dans Configuration, sous le nom settings_AAAA-MM-JJ_HH-MM-SS.vistrel.</source>
        <translation>Na elke opgeslagen wijziging worden de laatste vijf automatische versies bewaard in Configuration, met de naam settings_JJJJ-MM-DD_UU-MM-SS.vistrel.</translation>
    </message>
    <message>
        <source>Dernière configuration conservée :</source>
        <translation>Laatst bewaarde configuratie:</translation>
    </message>
    <message>
        <source>Créer une copie maintenant</source>
        <translation>Nu een kopie maken</translation>
    </message>
    <message>
        <source>Exporter et importer</source>
        <translation>Exporteren en importeren</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>Importer…</source>
        <translation>Importeren…</translation>
    </message>
    <message>
        <source>Tout effacer et repartir de zéro ?</source>
        <translation>Alles wissen en opnieuw beginnen?</translation>
    </message>
    <message>
        <source>Sera supprimé de cet ordinateur</source>
        <translation>Wordt van deze computer verwijderd</translation>
    </message>
    <message>
        <source>Sera conservé</source>
        <translation>Blijft bewaard</translation>
    </message>
    <message>
        <source>Cette action est définitive. Sans export ni sauvegarde, les profils devront être recréés.</source>
        <translation>Deze actie is definitief. Zonder export of back-up moeten de profielen opnieuw worden aangemaakt.</translation>
    </message>
    <message>
        <source>Pour confirmer, tapez %@ :</source>
        <translation>Typ %@ om te bevestigen:</translation>
    </message>
    <message>
        <source>Exporter d’abord…</source>
        <translation>Eerst exporteren…</translation>
    </message>
    <message>
        <source>Tout effacer définitivement</source>
        <translation>Alles definitief wissen</translation>
    </message>
    <message>
        <source>Aucun profil dans %@</source>
        <translation>Geen profielen in %@</translation>
    </message>
    <message>
        <source>Vistrel ne trouve plus ses profils. Rien n’a été supprimé par Vistrel. Si votre dossier Vistrel existe encore ailleurs, choisissez-le plutôt : il sera repris tel quel. S’il est dans la Corbeille ou dans une sauvegarde, remettez-le en place.</source>
        <translation>Vistrel vindt zijn profielen niet meer. Vistrel heeft niets verwijderd. Bestaat uw Vistrel-map nog ergens anders, kies die dan: ze wordt ongewijzigd overgenomen. Staat ze in de Prullenbak of in een back-up, zet ze dan terug.</translation>
    </message>
    <message>
        <source>Importer une archive…</source>
        <translation>Een archief importeren…</translation>
    </message>
    <message>
        <source>Un fichier .vistrel exporté ou sauvegardé ailleurs : le dossier est recréé avec ses profils.</source>
        <translation>Een .vistrel-bestand dat elders is geëxporteerd of opgeslagen: de map wordt opnieuw aangemaakt met de profielen ervan.</translation>
    </message>
    <message>
        <source>Repartir d’une bibliothèque vide</source>
        <translation>Opnieuw beginnen met een lege bibliotheek</translation>
    </message>
    <message>
        <source>Le dossier est recréé sans profil ; vous en créez un nouveau.</source>
        <translation>De map wordt opnieuw aangemaakt zonder profielen; u maakt er een nieuw aan.</translation>
    </message>
    <message>
        <source>Rien n’est créé tant que vous n’avez pas choisi.</source>
        <translation>Er wordt niets aangemaakt zolang u niet hebt gekozen.</translation>
    </message>
    <message>
        <source>Modifications détectées dans le dossier local cible</source>
        <translation>Wijzigingen gevonden in de lokale doelmap</translation>
    </message>
    <message>
        <source>Choisissez les versions à conserver avant de poursuivre. Conserver la version de la cible ignore ce fichier pour ce transfert, sans le recopier dans le dossier local source.</source>
        <translation>Kies welke versies u wilt behouden voordat u verdergaat. De versie van het doel behouden slaat dit bestand over bij deze overdracht, zonder het terug te kopiëren naar de lokale bronmap.</translation>
    </message>
    <message>
        <source>Conserver la version de la cible</source>
        <translation>Versie van het doel behouden</translation>
    </message>
    <message>
        <source>Remplacer par la version de la source</source>
        <translation>Vervangen door de versie van de bron</translation>
    </message>
    <message>
        <source>Modifications détectées sur le serveur</source>
        <translation>Wijzigingen gevonden op de server</translation>
    </message>
    <message>
        <source>Choisissez les versions à conserver avant de poursuivre. Conserver la version distante ignore ce fichier pour ce transfert, sans le télécharger.</source>
        <translation>Kies welke versies u wilt behouden voordat u verdergaat. De externe versie behouden slaat dit bestand over bij deze overdracht, zonder het te downloaden.</translation>
    </message>
    <message>
        <source>Conserver la version distante</source>
        <translation>Externe versie behouden</translation>
    </message>
    <message>
        <source>Remplacer par la version locale</source>
        <translation>Vervangen door de lokale versie</translation>
    </message>
    <message>
        <source>Appliquer à tous les éléments</source>
        <translation>Op alle onderdelen toepassen</translation>
    </message>
    <message>
        <source>État</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Analyser</source>
        <translation>Analyseren</translation>
    </message>
    <message>
        <source>Exporter puis supprimer</source>
        <translation>Exporteren en dan verwijderen</translation>
    </message>
    <message>
        <source>Le nom du profil ne peut pas contenir de retour à la ligne ni de caractère de contrôle.</source>
        <translation>De profielnaam mag geen regeleinde of stuurteken bevatten.</translation>
    </message>
    <message>
        <source>Créez un profil pour choisir votre serveur, votre dossier local et vos protections. Aucun serveur n’est configuré automatiquement.</source>
        <translation>Maak een profiel aan om je server, je lokale map en je beveiligingen te kiezen. Er wordt geen server automatisch ingesteld.</translation>
    </message>
    <message>
        <source>Créer un profil</source>
        <translation>Profiel aanmaken</translation>
    </message>
    <message>
        <source>Confirmation des transferts manuels</source>
        <translation>Bevestiging van handmatige overdrachten</translation>
    </message>
    <message>
        <source>Ces choix remplacent ceux du profil jusqu’à la fin de la session.</source>
        <translation>Deze keuzes vervangen die van het profiel tot het einde van de sessie.</translation>
    </message>
    <message>
        <source>Demander une confirmation avant chaque transfert, y compris par double-clic ou glisser-déposer.</source>
        <translation>Om bevestiging vragen vóór elke overdracht, ook bij dubbelklikken of slepen en neerzetten.</translation>
    </message>
    <message>
        <source>Dossier local source → Dossier local cible</source>
        <translation>Lokale bronmap → Lokale doelmap</translation>
    </message>
    <message>
        <source>Dossier local → Dossier distant</source>
        <translation>Lokale map → Externe map</translation>
    </message>
    <message>
        <source>Dossier local cible → Dossier local source</source>
        <translation>Lokale doelmap → Lokale bronmap</translation>
    </message>
    <message>
        <source>Dossier distant → Dossier local</source>
        <translation>Externe map → Lokale map</translation>
    </message>
    <message>
        <source>Les protections du dossier local cible n’empêchent pas la copie vers le dossier local source.</source>
        <translation>De beveiligingen van de lokale doelmap verhinderen het kopiëren naar de lokale bronmap niet.</translation>
    </message>
    <message>
        <source>Les protections distantes n’empêchent pas le téléchargement vers le dossier local.</source>
        <translation>Externe beveiligingen verhinderen het downloaden naar de lokale map niet.</translation>
    </message>
    <message>
        <source>Utiliser les choix du profil</source>
        <translation>Keuzes van het profiel gebruiken</translation>
    </message>
    <message>
        <source>Nouveau profil</source>
        <translation>Nieuw profiel</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Enregistrer le nom</source>
        <translation>Naam bewaren</translation>
    </message>
    <message>
        <source>Profil actif</source>
        <translation>Actief profiel</translation>
    </message>
    <message>
        <source>Nom du profil</source>
        <translation>Profielnaam</translation>
    </message>
    <message>
        <source>Conserver la version locale</source>
        <translation>Lokale versie behouden</translation>
    </message>
    <message>
        <source>Conserver la version de la source</source>
        <translation>Versie van de bron behouden</translation>
    </message>
    <message>
        <source>La version locale fait référence en cas de conflit, y compris si le fichier a été supprimé localement. Les protections restent appliquées.</source>
        <translation>Bij een conflict geldt de lokale versie, ook als het bestand lokaal is verwijderd. De beveiligingen blijven van kracht.</translation>
    </message>
    <message>
        <source>La version du dossier local source fait référence en cas de conflit, y compris si le fichier y a été supprimé. Les protections restent appliquées.</source>
        <translation>Bij een conflict geldt de versie van de lokale bronmap, ook als het bestand daar is verwijderd. De beveiligingen blijven van kracht.</translation>
    </message>
    <message>
        <source>Ignore les éléments en conflit pour ce transfert, sans télécharger la version distante.</source>
        <translation>Slaat de conflicterende onderdelen over bij deze overdracht, zonder de externe versie te downloaden.</translation>
    </message>
    <message>
        <source>Ignore les éléments en conflit pour ce transfert, sans recopier la version du dossier local cible dans le dossier local source.</source>
        <translation>Slaat de conflicterende onderdelen over bij deze overdracht, zonder de versie van de lokale doelmap terug te kopiëren naar de lokale bronmap.</translation>
    </message>
    <message>
        <source>Demander à chaque analyse</source>
        <translation>Bij elke analyse vragen</translation>
    </message>
    <message>
        <source>Présente les conflits après chaque analyse pour choisir la version à conserver avant le transfert.</source>
        <translation>Toont de conflicten na elke analyse, zodat je vóór de overdracht kiest welke versie je behoudt.</translation>
    </message>
    <message>
        <source>Ces réglages s’appliquent uniquement au profil « %1 ».</source>
        <translation>Deze instellingen gelden alleen voor het profiel ‘%1’.</translation>
    </message>
    <message>
        <source>Les protections du profil restent appliquées quel que soit le mode de déploiement.</source>
        <translation>De beveiligingen van het profiel blijven van kracht, welke uitrolmodus je ook kiest.</translation>
    </message>
    <message>
        <source>Un seul bouton enchaîne l’analyse et le transfert pour ce profil, sans confirmation du plan, en respectant ses protections. Désactivez-le pour garder les deux boutons Analyser et Lancer le transfert.</source>
        <translation>Eén knop voert voor dit profiel de analyse en de overdracht na elkaar uit, zonder het plan te bevestigen en met respect voor de beveiligingen. Zet dit uit om de twee knoppen Analyseren en Overdracht starten te houden.</translation>
    </message>
    <message>
        <source>Lancer le transfert sans confirmation</source>
        <translation>Overdracht starten zonder bevestiging</translation>
    </message>
    <message>
        <source>Disponible quand Analyser et transférer est désactivé : ce mode ne demande déjà aucune confirmation.</source>
        <translation>Beschikbaar wanneer Analyseren en overzetten uit staat: die modus vraagt al geen bevestiging.</translation>
    </message>
    <message>
        <source>Après l’analyse, « Lancer le transfert » démarre aussitôt, sans la fenêtre « Confirmer le déploiement ». Relisez le plan avant : les fichiers supprimés vont dans la Corbeille ou dans « Versions remplacées », jamais effacés.</source>
        <translation>Na de analyse begint ‘Overdracht starten’ meteen, zonder het venster ‘Uitrol bevestigen’. Lees het plan eerst na: verwijderde bestanden gaan naar de Prullenbak of naar ‘Versions remplacées’, nooit definitief gewist.</translation>
    </message>
    <message>
        <source>Après l’analyse, « Lancer le transfert » démarre aussitôt, sans la fenêtre « Confirmer le déploiement ». Relisez le plan avant : les suppressions sont définitives.</source>
        <translation>Na de analyse begint ‘Overdracht starten’ meteen, zonder het venster ‘Uitrol bevestigen’. Lees het plan eerst na: verwijderingen zijn definitief.</translation>
    </message>
    <message>
        <source>Fichier modifié dans le dossier local cible depuis la dernière copie</source>
        <translation>Bestand gewijzigd in de lokale doelmap sinds de laatste kopie</translation>
    </message>
    <message>
        <source>Fichier modifié sur le serveur depuis le dernier envoi</source>
        <translation>Bestand gewijzigd op de server sinds de laatste upload</translation>
    </message>
    <message>
        <source>Quand un fichier déjà copié par Vistrel a été changé ou supprimé dans le dossier local cible par quelqu’un d’autre, l’analyse applique ce choix. Les protections restent appliquées.</source>
        <translation>Wanneer iemand anders een bestand dat Vistrel al heeft gekopieerd in de lokale doelmap heeft gewijzigd of verwijderd, past de analyse deze keuze toe. De beveiligingen blijven van kracht.</translation>
    </message>
    <message>
        <source>Quand un fichier déjà publié par Vistrel a été changé ou supprimé sur le serveur par quelqu’un d’autre, l’analyse applique ce choix. Les protections restent appliquées.</source>
        <translation>Wanneer iemand anders een bestand dat Vistrel al heeft gepubliceerd op de server heeft gewijzigd of verwijderd, past de analyse deze keuze toe. De beveiligingen blijven van kracht.</translation>
    </message>
    <message>
        <source>Ce choix s’applique aux prochaines analyses.</source>
        <translation>Deze keuze geldt voor de volgende analyses.</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Dossiers</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Déploiement</source>
        <translation>Uitrol</translation>
    </message>
    <message>
        <source>Protections</source>
        <translation>Beveiligingen</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Uitsluitingen</translation>
    </message>
    <message>
        <source>Cette session</source>
        <translation>Deze sessie</translation>
    </message>
    <message>
        <source>Chaque profil possède sa destination,</source>
        <translation>Elk profiel heeft zijn eigen bestemming,</translation>
    </message>
    <message>
        <source>son dossier local source, son dossier local cible et ses protections.</source>
        <translation>zijn lokale bronmap, zijn lokale doelmap en zijn beveiligingen.</translation>
    </message>
    <message>
        <source>Chaque profil possède sa connexion,</source>
        <translation>Elk profiel heeft zijn eigen verbinding,</translation>
    </message>
    <message>
        <source>son dossier local, son dossier distant et ses protections.</source>
        <translation>zijn lokale map, zijn externe map en zijn beveiligingen.</translation>
    </message>
    <message>
        <source>Réglages du profil</source>
        <translation>Profielinstellingen</translation>
    </message>
    <message>
        <source>Supprimer ce profil ?</source>
        <translation>Dit profiel verwijderen?</translation>
    </message>
    <message>
        <source>Le profil et ses réglages seront supprimés. Vous pouvez d’abord exporter une copie chiffrée de ce profil, sans ses dossiers locaux source et cible. Les fichiers des dossiers locaux source et cible ne seront pas modifiés.</source>
        <translation>Het profiel en de instellingen ervan worden verwijderd. Je kunt eerst een versleutelde kopie van dit profiel exporteren, zonder de lokale bron- en doelmap. De bestanden in de lokale bron- en doelmap worden niet gewijzigd.</translation>
    </message>
    <message>
        <source>Le profil, ses réglages et son mot de passe enregistré seront supprimés. Vous pouvez d’abord exporter une copie chiffrée de ce profil, sans le mot de passe de connexion. Les fichiers locaux et distants ne seront pas modifiés.</source>
        <translation>Het profiel, de instellingen en het bewaarde wachtwoord worden verwijderd. Je kunt eerst een versleutelde kopie van dit profiel exporteren, zonder het verbindingswachtwoord. Lokale en externe bestanden worden niet gewijzigd.</translation>
    </message>
    <message>
        <source>Chiffrement requis</source>
        <translation>Versleuteling vereist</translation>
    </message>
    <message>
        <source>Choisissez un mot de passe dans Réglages &gt; Données, puis recommencez l’exportation. Votre profil est conservé.</source>
        <translation>Kies een wachtwoord in Instellingen &gt; Gegevens en exporteer daarna opnieuw. Je profiel blijft bewaard.</translation>
    </message>
    <message>
        <source>Ouvrir les réglages</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>cette version n’a pas d’adresse de mise à jour</source>
        <translation>deze versie heeft geen update-adres</translation>
    </message>
    <message>
        <source>Serveur distant</source>
        <translation>Externe server</translation>
    </message>
    <message>
        <source>Choisir une application</source>
        <translation>Kies een toepassing</translation>
    </message>
    <message>
        <source>Nom de fichier</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Dernière modification</source>
        <translation>Laatst gewijzigd</translation>
    </message>
    <message>
        <source>Taille de fichier</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>Type de fichier</source>
        <translation>Bestandstype</translation>
    </message>
    <message>
        <source>Exclu</source>
        <translation>Uitgesloten</translation>
    </message>
    <message>
        <source>Vérifiez le dossier local cible pour afficher ses fichiers.</source>
        <translation>Controleer de lokale doelmap om de bestanden ervan te tonen.</translation>
    </message>
    <message>
        <source>Connectez-vous pour afficher les fichiers distants.</source>
        <translation>Maak verbinding om de externe bestanden te tonen.</translation>
    </message>
    <message>
        <source>Ce dossier est vide</source>
        <translation>Deze map is leeg</translation>
    </message>
    <message>
        <source>Ce dossier ne contient que des éléments exclus, masqués.</source>
        <translation>Deze map bevat alleen uitgesloten items, die verborgen zijn.</translation>
    </message>
    <message>
        <source>%d élément exclu affiché</source>
        <translation>%d uitgesloten item getoond</translation>
    </message>
    <message>
        <source>%d éléments exclus affichés</source>
        <translation>%d uitgesloten items getoond</translation>
    </message>
    <message>
        <source>Masquer à nouveau les éléments exclus</source>
        <translation>De uitgesloten items weer verbergen</translation>
    </message>
    <message>
        <source>%d élément exclu masqué</source>
        <translation>%d uitgesloten item verborgen</translation>
    </message>
    <message>
        <source>%d éléments exclus masqués</source>
        <translation>%d uitgesloten items verborgen</translation>
    </message>
    <message>
        <source>Afficher les éléments exclus de ce volet, en gris ; Vistrel s’en souvient pour ce profil sur cet ordinateur</source>
        <translation>De uitgesloten items van dit paneel tonen, in grijs; Vistrel onthoudt dit voor dit profiel op deze computer</translation>
    </message>
    <message>
        <source>Le double-clic ouvre les dossiers et transfère les fichiers.</source>
        <translation>Dubbelklikken opent mappen en zet bestanden over.</translation>
    </message>
    <message>
        <source>Glissez les fichiers ou dossiers vers l’autre volet pour les transférer.</source>
        <translation>Sleep bestanden of mappen naar het andere paneel om ze over te zetten.</translation>
    </message>
    <message>
        <source>Double-cliquez sur un dossier pour l’ouvrir, ou sur « .. » pour remonter d’un niveau.</source>
        <translation>Dubbelklik op een map om hem te openen, of op “..” om een niveau omhoog te gaan.</translation>
    </message>
    <message>
        <source>Le glisser-déposer utilise le dossier visé ou, si aucun dossier n’est visé, le dossier ouvert du volet de destination.</source>
        <translation>Slepen en neerzetten gebruikt de map waarop u loslaat of, als dat geen map is, de geopende map van het doelpaneel.</translation>
    </message>
    <message>
        <source>Le double-clic et la commande Transférer conservent le même chemin relatif.</source>
        <translation>Dubbelklikken en de opdracht Overzetten behouden hetzelfde relatieve pad.</translation>
    </message>
    <message>
        <source>Le double-clic et la commande Transférer utilisent le dossier ouvert de l’autre volet.</source>
        <translation>Dubbelklikken en de opdracht Overzetten gebruiken de geopende map van het andere paneel.</translation>
    </message>
    <message>
        <source>Glissez aussi des fichiers ou dossiers entre un volet et le gestionnaire de fichiers. Les confirmations de transfert du profil restent appliquées.</source>
        <translation>U kunt ook bestanden of mappen slepen tussen een paneel en het bestandsbeheer. De overzetbevestigingen van het profiel blijven gelden.</translation>
    </message>
    <message>
        <source>Actualisation à l’ouverture des dossiers et après chaque opération. Utilisez Actualiser pour les changements externes.</source>
        <translation>Vernieuwd bij het openen van mappen en na elke bewerking. Gebruik Vernieuwen voor wijzigingen van buitenaf.</translation>
    </message>
    <message>
        <source>Exclu du profil : jamais copié vers le dossier local cible</source>
        <translation>Uitgesloten door het profiel: nooit naar de lokale doelmap gekopieerd</translation>
    </message>
    <message>
        <source>Exclu du profil : jamais envoyé sur le serveur</source>
        <translation>Uitgesloten door het profiel: nooit naar de server verzonden</translation>
    </message>
    <message>
        <source>Exclu du profil : affiché et modifiable dans le dossier local cible</source>
        <translation>Uitgesloten door het profiel: getoond en te wijzigen in de lokale doelmap</translation>
    </message>
    <message>
        <source>Exclu du profil : jamais copié ni modifié</source>
        <translation>Uitgesloten door het profiel: nooit gekopieerd of gewijzigd</translation>
    </message>
    <message>
        <source>Exclu du profil : affiché et modifiable sur le serveur</source>
        <translation>Uitgesloten door het profiel: getoond en te wijzigen op de server</translation>
    </message>
    <message>
        <source>Exclu du profil : jamais téléchargé ni modifié</source>
        <translation>Uitgesloten door het profiel: nooit gedownload of gewijzigd</translation>
    </message>
    <message>
        <source>Vistrel - Déploiement manuel</source>
        <translation>Vistrel - Handmatige uitrol</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokaal</translation>
    </message>
    <message>
        <source>Distant</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Transférer la sélection</source>
        <translation>Selectie overzetten</translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation>Selectie verwijderen</translation>
    </message>
    <message>
        <source>Ouvrir avec</source>
        <translation>Openen met</translation>
    </message>
    <message>
        <source>Autre…</source>
        <translation>Andere…</translation>
    </message>
    <message>
        <source>Afficher dans le gestionnaire de fichiers</source>
        <translation>Tonen in bestandsbeheer</translation>
    </message>
    <message>
        <source>Afficher toutes les colonnes</source>
        <translation>Alle kolommen tonen</translation>
    </message>
    <message>
        <source>%lld %</source>
        <translation>%lld%</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Transférer</source>
        <translation>Overzetten</translation>
    </message>
    <message>
        <source>Éléments : %lld</source>
        <translation>Items: %lld</translation>
    </message>
    <message>
        <source>Redimensionner les deux volets</source>
        <translation>Beide panelen van grootte veranderen</translation>
    </message>
    <message>
        <source>Utiliser le déploiement manuel</source>
        <translation>Handmatige uitrol gebruiken</translation>
    </message>
    <message>
        <source>Le trousseau du bureau n’a pas pu effacer les informations du compte WebDAV. Réessayez après avoir fermé ses autres demandes.</source>
        <translation>De sleutelbos van het bureaublad kon de gegevens van het WebDAV-account niet wissen. Probeer het opnieuw nadat u de andere verzoeken hebt gesloten.</translation>
    </message>
    <message>
        <source>Aucun compte WebDAV utilisable sur cet ordinateur : renseignez-le dans « Compte WebDAV ».</source>
        <translation>Geen bruikbaar WebDAV-account op deze computer: vul het in onder ‘WebDAV-account’.</translation>
    </message>
    <message>
        <source>En pause : le serveur WebDAV refuse l’accès de Vistrel sur cet ordinateur.</source>
        <translation>Gepauzeerd: de WebDAV-server weigert Vistrel toegang vanaf deze computer.</translation>
    </message>
    <message>
        <source>Le serveur WebDAV est momentanément indisponible. Nouvel essai automatique.</source>
        <translation>De WebDAV-server is tijdelijk niet beschikbaar. Er wordt automatisch opnieuw geprobeerd.</translation>
    </message>
    <message>
        <source>L’espace du serveur WebDAV est plein : la synchronisation est en pause.</source>
        <translation>De opslag van de WebDAV-server is vol: synchronisatie is gepauzeerd.</translation>
    </message>
    <message>
        <source>Les données de Vistrel ont été supprimées du serveur WebDAV : la synchronisation est désactivée. Réactivez-la pour envoyer les profils de cet ordinateur.</source>
        <translation>De gegevens van Vistrel zijn van de WebDAV-server verwijderd: synchronisatie is uitgeschakeld. Schakel ze weer in om de profielen van deze computer te versturen.</translation>
    </message>
    <message>
        <source>La phrase secrète enregistrée n’ouvre plus les données du serveur.</source>
        <translation>De bewaarde wachtzin opent de gegevens van de server niet meer.</translation>
    </message>
    <message>
        <source>Dossiers locaux de chaque profil (source, et cible d’une destination locale)</source>
        <translation>Lokale mappen van elk profiel (bron, en doel van een lokale bestemming)</translation>
    </message>
    <message>
        <source>Dossier local de chaque profil</source>
        <translation>Lokale map van elk profiel</translation>
    </message>
    <message>
        <source>Choisissez le dossier local source et le dossier local cible : ils restent propres à chaque ordinateur.</source>
        <translation>Kies de lokale bronmap en de lokale doelmap: die blijven eigen aan elke computer.</translation>
    </message>
    <message>
        <source>Pour chaque profil : choisissez le dossier local et saisissez le mot de passe (jamais synchronisés). L’identité du serveur sera vérifiée au premier test de connexion.</source>
        <translation>Voor elk profiel: kies de lokale map en voer het wachtwoord in (nooit gesynchroniseerd). De identiteit van de server wordt bij de eerste verbindingstest gecontroleerd.</translation>
    </message>
    <message>
        <source>Pour chaque profil : choisissez ses dossiers locaux et, pour un serveur, saisissez le mot de passe (jamais synchronisés). L’identité du serveur sera vérifiée au premier test de connexion.</source>
        <translation>Voor elk profiel: kies de lokale mappen en voer voor een server het wachtwoord in (nooit gesynchroniseerd). De identiteit van de server wordt bij de eerste verbindingstest gecontroleerd.</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : aucun compte WebDAV sur cet ordinateur</source>
        <translation>WebDAV-server niet beschikbaar: geen WebDAV-account op deze computer</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : l’accès de Vistrel est refusé</source>
        <translation>WebDAV-server niet beschikbaar: Vistrel krijgt geen toegang</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : espace plein</source>
        <translation>WebDAV-server niet beschikbaar: opslag vol</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : la phrase secrète enregistrée n’ouvre plus ses données</source>
        <translation>WebDAV-server niet beschikbaar: de bewaarde wachtzin opent de gegevens niet meer</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : vérifiez la connexion Internet</source>
        <translation>WebDAV-server niet beschikbaar: controleer de internetverbinding</translation>
    </message>
    <message>
        <source>Dossier Vistrel introuvable · profils récupérés depuis le serveur WebDAV</source>
        <translation>Vistrel-map niet gevonden · profielen hersteld van de WebDAV-server</translation>
    </message>
    <message>
        <source>%1 a disparu. Vos profils et réglages ont été reconstruits depuis le serveur WebDAV. Choisissez où recréer le dossier pour l’Espace de travail et les sauvegardes.</source>
        <translation>%1 is verdwenen. Uw profielen en instellingen zijn opnieuw opgebouwd vanaf de WebDAV-server. Kies waar de map voor de Werkruimte en de back-ups opnieuw moet worden gemaakt.</translation>
    </message>
    <message>
        <source>Choisir un dossier…</source>
        <translation>Map kiezen…</translation>
    </message>
    <message>
        <source>Récupération de vos profils et réglages depuis le serveur WebDAV…</source>
        <translation>Uw profielen en instellingen worden hersteld van de WebDAV-server…</translation>
    </message>
    <message>
        <source>Quelques secondes. Rien n’est envoyé au serveur ; aucune opération ne démarre.</source>
        <translation>Een paar seconden. Er wordt niets naar de server verstuurd; er start geen bewerking.</translation>
    </message>
    <message>
        <source>Si vous utilisez la synchronisation sur un autre ordinateur, vos profils seront récupérés automatiquement dès que le serveur WebDAV sera disponible.</source>
        <translation>Als u synchronisatie op een andere computer gebruikt, worden uw profielen automatisch hersteld zodra de WebDAV-server beschikbaar is.</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Terminer</source>
        <translation>Voltooien</translation>
    </message>
    <message>
        <source>Attention · profil reçu du serveur WebDAV à terminer sur cet ordinateur</source>
        <translation>Let op · profiel ontvangen van de WebDAV-server, nog te voltooien op deze computer</translation>
    </message>
    <message>
        <source>Choisissez le dossier local et saisissez le mot de passe ; l’identité du serveur sera vérifiée au premier test de connexion.</source>
        <translation>Kies de lokale map en voer het wachtwoord in; de identiteit van de server wordt bij de eerste verbindingstest gecontroleerd.</translation>
    </message>
    <message>
        <source>Attention · aucun dossier local source choisi pour ce profil</source>
        <translation>Let op · geen lokale bronmap gekozen voor dit profiel</translation>
    </message>
    <message>
        <source>Attention · aucun dossier local choisi pour ce profil</source>
        <translation>Let op · geen lokale map gekozen voor dit profiel</translation>
    </message>
    <message>
        <source>La vérification du dossier local cible, l’analyse et les transferts ne sont disponibles qu’une fois le dossier local source choisi.</source>
        <translation>De controle van de lokale doelmap, de analyse en de overdrachten zijn pas beschikbaar zodra de lokale bronmap is gekozen.</translation>
    </message>
    <message>
        <source>Le dossier distant, l’analyse et les transferts ne sont disponibles qu’une fois le dossier local choisi.</source>
        <translation>De externe map, de analyse en de overdrachten zijn pas beschikbaar zodra de lokale map is gekozen.</translation>
    </message>
    <message>
        <source>Choisir le dossier local source…</source>
        <translation>Lokale bronmap kiezen…</translation>
    </message>
    <message>
        <source>Choisir le dossier local…</source>
        <translation>Lokale map kiezen…</translation>
    </message>
    <message>
        <source>Voir</source>
        <translation>Bekijken</translation>
    </message>
    <message>
        <source>Activer la synchronisation WebDAV</source>
        <translation>WebDAV-synchronisatie inschakelen</translation>
    </message>
    <message>
        <source>Réunir les profils (recommandé)</source>
        <translation>Profielen samenvoegen (aanbevolen)</translation>
    </message>
    <message>
        <source>Un profil identique n’est gardé qu’une fois ; les autres sont conservés côte à côte.</source>
        <translation>Een identiek profiel wordt maar één keer bewaard; de andere blijven naast elkaar bestaan.</translation>
    </message>
    <message>
        <source>Utiliser les profils du serveur WebDAV</source>
        <translation>De profielen van de WebDAV-server gebruiken</translation>
    </message>
    <message>
        <source>Les profils de cet ordinateur absents du serveur WebDAV sont retirés de cet ordinateur.</source>
        <translation>Profielen van deze computer die niet op de WebDAV-server staan, worden van deze computer verwijderd.</translation>
    </message>
    <message>
        <source>Une sauvegarde de cet ordinateur est enregistrée avant toute modification.</source>
        <translation>Vóór elke wijziging wordt een back-up van deze computer bewaard.</translation>
    </message>
    <message>
        <source>Activer</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Vérifier et enregistrer</source>
        <translation>Controleren en bewaren</translation>
    </message>
    <message>
        <source>Retirer le compte WebDAV ?</source>
        <translation>Het WebDAV-account verwijderen?</translation>
    </message>
    <message>
        <source>Vos profils restent ici et sur le serveur.</source>
        <translation>Uw profielen blijven hier en op de server.</translation>
    </message>
    <message>
        <source>Compte : %1 · %2</source>
        <translation>Account: %1 · %2</translation>
    </message>
    <message>
        <source>Compte WebDAV</source>
        <translation>WebDAV-account</translation>
    </message>
    <message>
        <source>Adresse du serveur</source>
        <translation>Serveradres</translation>
    </message>
    <message>
        <source>Phrase secrète</source>
        <translation>Wachtzin</translation>
    </message>
    <message>
        <source>La même phrase secrète sur chaque ordinateur : elle chiffre vos profils et ne quitte jamais cet ordinateur.</source>
        <translation>Dezelfde wachtzin op elke computer: die versleutelt uw profielen en verlaat deze computer nooit.</translation>
    </message>
    <message>
        <source>Changer de compte désactive la synchronisation sur cet ordinateur.</source>
        <translation>Een ander account kiezen schakelt synchronisatie op deze computer uit.</translation>
    </message>
    <message>
        <source>Modifier le compte…</source>
        <translation>Account wijzigen…</translation>
    </message>
    <message>
        <source>Retirer le compte…</source>
        <translation>Account verwijderen…</translation>
    </message>
    <message>
        <source>Synchronisé</source>
        <translation>Gesynchroniseerd</translation>
    </message>
    <message>
        <source>Profils : connexion sans mot de passe, dossier distant, protections, exclusions, déploiement, confirmations</source>
        <translation>Profielen: verbinding zonder wachtwoord, externe map, beschermingen, uitsluitingen, uitrol, bevestigingen</translation>
    </message>
    <message>
        <source>Modèles de règles, langue, apparence, taille du texte, notifications, Déploiement manuel</source>
        <translation>Regelsjablonen, taal, weergave, tekstgrootte, meldingen, Handmatige uitrol</translation>
    </message>
    <message>
        <source>Propre à chaque ordinateur</source>
        <translation>Eigen aan elke computer</translation>
    </message>
    <message>
        <source>Profil par défaut, connexion automatique, arrière-plan</source>
        <translation>Standaardprofiel, automatische verbinding, achtergrond</translation>
    </message>
    <message>
        <source>Sauvegardes, copies, historique</source>
        <translation>Back-ups, kopieën, geschiedenis</translation>
    </message>
    <message>
        <source>Jamais synchronisé</source>
        <translation>Nooit gesynchroniseerd</translation>
    </message>
    <message>
        <source>Mots de passe (trousseau du bureau de cet ordinateur)</source>
        <translation>Wachtwoorden (sleutelbos van het bureaublad van deze computer)</translation>
    </message>
    <message>
        <source>Identité des serveurs, vérifiée sur chaque ordinateur</source>
        <translation>Identiteit van de servers, op elke computer gecontroleerd</translation>
    </message>
    <message>
        <source>Exceptions de Cette session</source>
        <translation>Uitzonderingen van Deze sessie</translation>
    </message>
    <message>
        <source>Synchronisation…</source>
        <translation>Synchroniseren…</translation>
    </message>
    <message>
        <source>Synchronisation WebDAV</source>
        <translation>WebDAV-synchronisatie</translation>
    </message>
    <message>
        <source>Vos profils et réglages sur tous vos ordinateurs reliés au même serveur WebDAV. Ils restent aussi enregistrés sur cet ordinateur : Vistrel fonctionne sans réseau et envoie les changements à son retour.</source>
        <translation>Uw profielen en instellingen op al uw computers die met dezelfde WebDAV-server verbonden zijn. Ze blijven ook op deze computer bewaard: Vistrel werkt zonder netwerk en verstuurt de wijzigingen zodra het terug is.</translation>
    </message>
    <message>
        <source>Chiffré de bout en bout : ni le serveur WebDAV ni le développeur de Vistrel ne peuvent lire vos serveurs, utilisateurs et chemins.</source>
        <translation>End-to-end versleuteld: noch de WebDAV-server noch de ontwikkelaar van Vistrel kan uw servers, gebruikers en paden lezen.</translation>
    </message>
    <message>
        <source>Synchroniser maintenant</source>
        <translation>Nu synchroniseren</translation>
    </message>
    <message>
        <source>À jour · %1 profil(s) · %2</source>
        <translation>Bijgewerkt · %1 profiel(en) · %2</translation>
    </message>
    <message>
        <source>Le serveur WebDAV contient %1 profil(s). Cet ordinateur en contient %2.</source>
        <translation>De WebDAV-server bevat %1 profiel(en). Deze computer bevat er %2.</translation>
    </message>
    <message>
        <source>Vos réglages ont été récupérés depuis le serveur WebDAV</source>
        <translation>Uw instellingen zijn hersteld van de WebDAV-server</translation>
    </message>
    <message>
        <source>1 profil et vos réglages récupérés depuis le serveur WebDAV</source>
        <translation>1 profiel en uw instellingen hersteld van de WebDAV-server</translation>
    </message>
    <message>
        <source>%1 profils et vos réglages récupérés depuis le serveur WebDAV</source>
        <translation>%1 profielen en uw instellingen hersteld van de WebDAV-server</translation>
    </message>
    <message>
        <source>1 profil récupéré depuis le serveur WebDAV</source>
        <translation>1 profiel hersteld van de WebDAV-server</translation>
    </message>
    <message>
        <source>%1 profils récupérés depuis le serveur WebDAV</source>
        <translation>%1 profielen hersteld van de WebDAV-server</translation>
    </message>
    <message>
        <source>Le profil « %1 » a été supprimé sur un autre ordinateur à %2.</source>
        <translation>Het profiel ‘%1’ is om %2 op een andere computer verwijderd.</translation>
    </message>
    <message>
        <source>Une sauvegarde de cet ordinateur a été enregistrée avant.</source>
        <translation>Eerst is een back-up van deze computer bewaard.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2 : Destination locale. Choisissez le dossier local cible de cet ordinateur dans Profils › Dossiers. L’analyse préparée a été effacée.</source>
        <translation>‘%1’ gewijzigd op een andere computer om %2: Lokale bestemming. Kies de lokale doelmap van deze computer in Profielen › Mappen. De voorbereide analyse is gewist.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2 : nouveau serveur. Saisissez le mot de passe ; l’identité du serveur sera vérifiée. L’analyse préparée a été effacée.</source>
        <translation>‘%1’ gewijzigd op een andere computer om %2: nieuwe server. Voer het wachtwoord in; de identiteit van de server wordt gecontroleerd. De voorbereide analyse is gewist.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2 : désactivé ou retiré %3. L’analyse préparée a été effacée.</source>
        <translation>‘%1’ gewijzigd op een andere computer om %2: uitgeschakeld of verwijderd %3. De voorbereide analyse is gewist.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2 : dossier distant modifié. L’analyse préparée a été effacée.</source>
        <translation>‘%1’ gewijzigd op een andere computer om %2: externe map gewijzigd. De voorbereide analyse is gewist.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2. L’analyse préparée a été effacée.</source>
        <translation>‘%1’ gewijzigd op een andere computer om %2. De voorbereide analyse is gewist.</translation>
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
        <translation>Kies minstens twee modificatietoetsen, waaronder Super of Ctrl.</translation>
    </message>
    <message>
        <source>Ces réglages s’appliquent à toute l’application, quel que soit le profil.</source>
        <translation>Deze instellingen gelden voor de hele app, ongeacht het profiel.</translation>
    </message>
    <message>
        <source>Système est utilisé par défaut : Vistrel suit automatiquement l’apparence du bureau. Clair et Sombre s’appliquent uniquement à Vistrel.</source>
        <translation>Systeem is de standaard: Vistrel volgt automatisch de weergave van het bureaublad. Licht en Donker gelden alleen voor Vistrel.</translation>
    </message>
    <message>
        <source>Ajuste le texte dans Vistrel uniquement. Les réglages du bureau et le logo restent inchangés.</source>
        <translation>Past alleen de tekst in Vistrel aan. De instellingen van het bureaublad en het logo blijven ongewijzigd.</translation>
    </message>
    <message>
        <source>Le français est utilisé par défaut. Le choix est appliqué immédiatement.</source>
        <translation>Frans is de standaard. De keuze wordt meteen toegepast.</translation>
    </message>
    <message>
        <source>Signale la fin d’une analyse ou d’un transfert et les problèmes à examiner lorsque Vistrel est en arrière-plan. Aucun nom de fichier, serveur ou identifiant n’est affiché. L’option est activée par défaut ; l’autorisation du bureau reste nécessaire.</source>
        <translation>Meldt het einde van een analyse of overdracht en problemen om te bekijken wanneer Vistrel op de achtergrond draait. Er worden geen bestandsnamen, servers of gebruikersnamen getoond. De optie staat standaard aan; toestemming van het bureaublad blijft nodig.</translation>
    </message>
    <message>
        <source>Clair</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Sombre</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Bleu</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Jaune</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Petit</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Grand</source>
        <translation>Groot</translation>
    </message>
    <message>
        <source>Apparence</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Thème</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Couleur des dossiers</source>
        <translation>Mapkleur</translation>
    </message>
    <message>
        <source>Taille du texte</source>
        <translation>Tekstgrootte</translation>
    </message>
    <message>
        <source>Aperçu : vos transferts, vos profils et vos protections.</source>
        <translation>Voorbeeld: uw overdrachten, uw profielen en uw beveiligingen.</translation>
    </message>
    <message>
        <source>Langue de l’application</source>
        <translation>Taal van de app</translation>
    </message>
    <message>
        <source>Traduction réalisée automatiquement par une IA : des erreurs peuvent s’y glisser.</source>
        <translation>Automatisch vertaald door een AI: er kunnen fouten in staan.</translation>
    </message>
    <message>
        <source>Notifications d’analyse et de transfert</source>
        <translation>Meldingen van analyses en overdrachten</translation>
    </message>
    <message>
        <source>Signale la fin d’une analyse ou d’un transfert quand Vistrel est en arrière-plan.</source>
        <translation>Meldt het einde van een analyse of overdracht wanneer Vistrel op de achtergrond draait.</translation>
    </message>
    <message>
        <source>Rechercher les nouvelles versions</source>
        <translation>Zoeken naar nieuwe versies</translation>
    </message>
    <message>
        <source>Une fois par jour, Vistrel demande à son site s’il existe une nouvelle version. Seule la version de Vistrel est indiquée, jamais vos profils, serveurs ou chemins.</source>
        <translation>Eén keer per dag vraagt Vistrel aan zijn website of er een nieuwe versie is. Alleen de versie van Vistrel wordt doorgegeven, nooit uw profielen, servers of paden.</translation>
    </message>
    <message>
        <source>Recherche…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>Rechercher maintenant</source>
        <translation>Nu zoeken</translation>
    </message>
    <message>
        <source>Un problème, une idée ?</source>
        <translation>Een probleem, een idee?</translation>
    </message>
    <message>
        <source>Votre message arrive directement chez le développeur de Vistrel. Vous voyez ce qui est envoyé avant de valider.</source>
        <translation>Uw bericht gaat rechtstreeks naar de ontwikkelaar van Vistrel. U ziet wat er wordt verzonden voordat u bevestigt.</translation>
    </message>
    <message>
        <source>Enregistre les réglages de l’application et les modifications des profils.</source>
        <translation>Bewaart de instellingen van de app en de wijzigingen van de profielen.</translation>
    </message>
    <message>
        <source>Enregistrement automatique</source>
        <translation>Automatisch bewaren</translation>
    </message>
    <message>
        <source>Les réglages sont enregistrés dès leur modification. Le nom d’un profil reste à confirmer avec son bouton dédié.</source>
        <translation>Instellingen worden bewaard zodra ze veranderen. De naam van een profiel bevestigt u nog steeds met de eigen knop.</translation>
    </message>
    <message>
        <source>Les modifications s’appliquent à la session. Utilisez Enregistrer, en haut de la page, pour les conserver au prochain lancement.</source>
        <translation>Wijzigingen gelden voor deze sessie. Gebruik Bewaren, boven aan de pagina, om ze bij de volgende start te behouden.</translation>
    </message>
    <message>
        <source>Édition distante</source>
        <translation>Bewerken op afstand</translation>
    </message>
    <message>
        <source>Envoyer automatiquement après l’enregistrement</source>
        <translation>Automatisch verzenden na bewaren</translation>
    </message>
    <message>
        <source>Désactivé par défaut : vous confirmez chaque envoi dans Édition distante. En cas de conflit ou de perte de connexion, votre copie locale est conservée et l’envoi est suspendu.</source>
        <translation>Standaard uit: u bevestigt elke verzending in Bewerken op afstand. Bij een conflict of verbroken verbinding blijft uw lokale kopie bewaard en wordt de verzending onderbroken.</translation>
    </message>
    <message>
        <source>Les confirmations se règlent dans Profils &gt; Déploiement et Cette session.</source>
        <translation>Bevestigingen stelt u in bij Profielen &gt; Uitrol en Deze sessie.</translation>
    </message>
    <message>
        <source>Avec le même emplacement, www/css/style.css conserve son chemin depuis les dossiers local et distant, même si l’autre volet affiche www/system.</source>
        <translation>Met dezelfde locatie behoudt www/css/style.css zijn pad vanaf de lokale en externe map, ook als het andere paneel www/system toont.</translation>
    </message>
    <message>
        <source>L’espace de travail des fichiers distants se trouve toujours dans le dossier Espace de travail de l’application.</source>
        <translation>De werkruimte voor externe bestanden staat altijd in de map Werkruimte van de app.</translation>
    </message>
    <message>
        <source>Connexion automatique</source>
        <translation>Automatisch verbinden</translation>
    </message>
    <message>
        <source>Connecte Vistrel au profil choisi au lancement de l’application.</source>
        <translation>Verbindt Vistrel met het gekozen profiel wanneer de app start.</translation>
    </message>
    <message>
        <source>Profil par défaut</source>
        <translation>Standaardprofiel</translation>
    </message>
    <message>
        <source>Fonctionnement en arrière-plan</source>
        <translation>Op de achtergrond werken</translation>
    </message>
    <message>
        <source>Rester ouvert après fermeture de la fenêtre</source>
        <translation>Open blijven na het sluiten van het venster</translation>
    </message>
    <message>
        <source>Activé : fermer la fenêtre la masque et Vistrel reste accessible dans la zone de notification. Désactivé : fermer la fenêtre quitte l’application.</source>
        <translation>Aan: het venster sluiten verbergt het en Vistrel blijft bereikbaar in het systeemvak. Uit: het venster sluiten beëindigt de app.</translation>
    </message>
    <message>
        <source>Ce bureau n’affiche pas de zone de notification : fermer la fenêtre quitte l’application.</source>
        <translation>Dit bureaublad toont geen systeemvak: het venster sluiten beëindigt de app.</translation>
    </message>
    <message>
        <source>Les profils sont toujours chiffrés dans Profils/profiles.vistrel. Le trousseau du bureau de cet ordinateur conserve leur clé ; utilisez Exporter pour les transférer sur un autre ordinateur.</source>
        <translation>Profielen zijn altijd versleuteld in Profils/profiles.vistrel. De sleutelbos van het bureaublad van deze computer bewaart hun sleutel; gebruik Exporteren om ze naar een andere computer over te zetten.</translation>
    </message>
    <message>
        <source>Réinitialiser Vistrel</source>
        <translation>Vistrel opnieuw instellen</translation>
    </message>
    <message>
        <source>Restaure tous les réglages par défaut et supprime les profils, leurs mots de passe enregistrés et l’historique. Les fichiers locaux, distants et les sauvegardes existantes sont conservés. Une confirmation explicite est demandée.</source>
        <translation>Zet alle standaardinstellingen terug en verwijdert de profielen, hun bewaarde wachtwoorden en de geschiedenis. Lokale en externe bestanden en bestaande back-ups blijven bewaard. Er wordt om een uitdrukkelijke bevestiging gevraagd.</translation>
    </message>
    <message>
        <source>Restaurer les réglages par défaut…</source>
        <translation>Standaardinstellingen terugzetten…</translation>
    </message>
    <message>
        <source>Jamais vérifié</source>
        <translation>Nooit gecontroleerd</translation>
    </message>
    <message>
        <source>Dernière vérification : %@</source>
        <translation>Laatst gecontroleerd: %@</translation>
    </message>
    <message>
        <source>Version %@ disponible</source>
        <translation>Versie %@ beschikbaar</translation>
    </message>
    <message>
        <source>Général</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Accès rapide</source>
        <translation>Snelle toegang</translation>
    </message>
    <message>
        <source>Données</source>
        <translation>Gegevens</translation>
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
        <translation>Sneltoets</translation>
    </message>
    <message>
        <source>Lance « Analyser et transférer » même lorsque Vistrel est en arrière-plan. L’application doit rester ouverte et le profil doit être prêt.</source>
        <translation>Start „Analyseren en overzetten” ook wanneer Vistrel op de achtergrond draait. De app moet open blijven en het profiel moet klaar zijn.</translation>
    </message>
    <message>
        <source>Lettre</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Utilisez au moins deux modificateurs, dont Super ou Ctrl, pour éviter un déclenchement involontaire.</source>
        <translation>Gebruik minstens twee modificatietoetsen, waaronder Super of Ctrl, om onbedoeld starten te voorkomen.</translation>
    </message>
    <message>
        <source>L’avis n’a pas pu être envoyé : cette version n’a pas d’adresse de mise à jour.</source>
        <translation>De feedback kon niet worden verzonden: deze versie heeft geen update-adres.</translation>
    </message>
    <message>
        <source>Le fichier de règles n’a pas pu être enregistré.</source>
        <translation>Het regelbestand kon niet worden bewaard.</translation>
    </message>
    <message>
        <source>désactivée dans ce profil : sera réactivée</source>
        <translation>uitgeschakeld in dit profiel: wordt weer ingeschakeld</translation>
    </message>
    <message>
        <source>déjà protégé</source>
        <translation>al beveiligd</translation>
    </message>
    <message>
        <source>déjà exclu</source>
        <translation>al uitgesloten</translation>
    </message>
    <message>
        <source>retirée</source>
        <translation>verwijderd</translation>
    </message>
    <message>
        <source>Appliquer un modèle</source>
        <translation>Een sjabloon toepassen</translation>
    </message>
    <message>
        <source>Suggestions Vistrel</source>
        <translation>Suggesties van Vistrel</translation>
    </message>
    <message>
        <source>Enregistrer ces règles comme modèle…</source>
        <translation>Deze regels als sjabloon bewaren…</translation>
    </message>
    <message>
        <source>Gérer les modèles…</source>
        <translation>Sjablonen beheren…</translation>
    </message>
    <message>
        <source>Importer un fichier de règles…</source>
        <translation>Een regelbestand importeren…</translation>
    </message>
    <message>
        <source>Exporter les règles de ce profil…</source>
        <translation>De regels van dit profiel exporteren…</translation>
    </message>
    <message>
        <source>Ce profil</source>
        <translation>Dit profiel</translation>
    </message>
    <message>
        <source>Retirer les règles personnalisées…</source>
        <translation>Eigen regels verwijderen…</translation>
    </message>
    <message>
        <source>%@ (1 règle)</source>
        <translation>%@ (1 regel)</translation>
    </message>
    <message>
        <source>%@ (%d règles)</source>
        <translation>%@ (%d regels)</translation>
    </message>
    <message>
        <source>%d ajoutée</source>
        <translation>%d toegevoegd</translation>
    </message>
    <message>
        <source>%d ajoutées</source>
        <translation>%d toegevoegd</translation>
    </message>
    <message>
        <source>%d retirée</source>
        <translation>%d verwijderd</translation>
    </message>
    <message>
        <source>%d retirées</source>
        <translation>%d verwijderd</translation>
    </message>
    <message>
        <source>Retirer 1 règle</source>
        <translation>1 regel verwijderen</translation>
    </message>
    <message>
        <source>Retirer %d règles</source>
        <translation>%d regels verwijderen</translation>
    </message>
    <message>
        <source>Règles « %@ » appliquées</source>
        <translation>Regels ‘%@’ toegepast</translation>
    </message>
    <message>
        <source>Règles personnalisées retirées</source>
        <translation>Eigen regels verwijderd</translation>
    </message>
    <message>
        <source>Les règles n’ont pas été retirées : une opération est en cours.</source>
        <translation>De regels zijn niet verwijderd: er loopt een bewerking.</translation>
    </message>
    <message>
        <source>%d réactivée</source>
        <translation>%d weer ingeschakeld</translation>
    </message>
    <message>
        <source>%d réactivées</source>
        <translation>%d weer ingeschakeld</translation>
    </message>
    <message>
        <source>Protections : %@.</source>
        <translation>Beveiligingen: %@.</translation>
    </message>
    <message>
        <source>Exclusions : %@.</source>
        <translation>Uitsluitingen: %@.</translation>
    </message>
    <message>
        <source>Retirées : %@.</source>
        <translation>Verwijderd: %@.</translation>
    </message>
    <message>
        <source>Relancez l’analyse avant tout transfert.</source>
        <translation>Start de analyse opnieuw vóór elke overdracht.</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Réactivée</source>
        <translation>Weer aan</translation>
    </message>
    <message>
        <source>Voir les protections</source>
        <translation>Beveiligingen bekijken</translation>
    </message>
    <message>
        <source>Voir les exclusions</source>
        <translation>Uitsluitingen bekijken</translation>
    </message>
    <message>
        <source>Masquer</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Protections personnalisées</source>
        <translation>Eigen beveiligingen</translation>
    </message>
    <message>
        <source>Exclusions personnalisées</source>
        <translation>Eigen uitsluitingen</translation>
    </message>
    <message>
        <source>Aucun fichier n’est supprimé maintenant. Les éléments qui ne seront plus protégés ou exclus pourront être modifiés, supprimés ou envoyés lors d’un transfert. Une nouvelle analyse sera nécessaire.</source>
        <translation>Er wordt nu geen bestand verwijderd. Onderdelen die niet meer beveiligd of uitgesloten zijn, kunnen bij een overdracht worden gewijzigd, verwijderd of verzonden. Er is een nieuwe analyse nodig.</translation>
    </message>
    <message>
        <source>Retirer les règles personnalisées de « %@ »</source>
        <translation>Eigen regels van ‘%@’ verwijderen</translation>
    </message>
    <message>
        <source>Exporter puis retirer…</source>
        <translation>Exporteren, dan verwijderen…</translation>
    </message>
    <message>
        <source>Appliquer « %@ » à « %@ »</source>
        <translation>‘%@’ toepassen op ‘%@’</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Les règles personnalisées du profil sont remplacées par celles du modèle. Les règles intégrées et les groupes d’exclusions proposés ne changent pas. Une nouvelle analyse sera nécessaire.</source>
        <translation>De eigen regels van het profiel worden vervangen door die van het sjabloon. Ingebouwde regels en voorgestelde groepen uitsluitingen veranderen niet. Er is een nieuwe analyse nodig.</translation>
    </message>
    <message>
        <source>Les règles cochées sont ajoutées au profil. Aucune règle existante n’est retirée ni modifiée. Une nouvelle analyse sera nécessaire.</source>
        <translation>De aangevinkte regels worden aan het profiel toegevoegd. Geen bestaande regel wordt verwijderd of gewijzigd. Er is een nieuwe analyse nodig.</translation>
    </message>
    <message>
        <source>Remplacer les règles de ce profil ?</source>
        <translation>De regels van dit profiel vervangen?</translation>
    </message>
    <message>
        <source>Les règles personnalisées absentes du modèle seront retirées du profil. Les éléments qui ne seront plus protégés ou exclus pourront être modifiés, supprimés ou envoyés lors d’un transfert. Une nouvelle analyse sera nécessaire.</source>
        <translation>Eigen regels die niet in het sjabloon staan, worden uit het profiel verwijderd. Onderdelen die niet meer beveiligd of uitgesloten zijn, kunnen bij een overdracht worden gewijzigd, verwijderd of verzonden. Er is een nieuwe analyse nodig.</translation>
    </message>
    <message>
        <source>Modèles de règles</source>
        <translation>Regelsjablonen</translation>
    </message>
    <message>
        <source>Supprimer un modèle ne change aucun profil. Un modèle exporté devient un fichier .vistrelrules, à importer sur un autre ordinateur ou chez un collègue.</source>
        <translation>Een sjabloon verwijderen wijzigt geen enkel profiel. Een geëxporteerd sjabloon wordt een .vistrelrules-bestand, om op een andere computer of bij een collega te importeren.</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Supprimer le modèle</source>
        <translation>Sjabloon verwijderen</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>%d protections · %d exclusions</source>
        <translation>%d beveiligingen · %d uitsluitingen</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Nom du modèle</source>
        <translation>Naam van het sjabloon</translation>
    </message>
    <message>
        <source>Supprimer le modèle « %@ » ?</source>
        <translation>Het sjabloon ‘%@’ verwijderen?</translation>
    </message>
    <message>
        <source>Aucun profil n’est modifié.</source>
        <translation>Er wordt geen profiel gewijzigd.</translation>
    </message>
    <message>
        <source>Enregistrer comme modèle</source>
        <translation>Bewaren als sjabloon</translation>
    </message>
    <message>
        <source>Le modèle est une copie : le modifier plus tard ne change pas les profils qui l’ont déjà utilisé. Il suit vos profils dans la synchronisation WebDAV et dans les exports.</source>
        <translation>Het sjabloon is een kopie: het later wijzigen verandert de profielen die het al gebruikten niet. Het reist met je profielen mee in de WebDAV-synchronisatie en in exports.</translation>
    </message>
    <message>
        <source>Donnez un nom de 1 à 100 caractères au modèle.</source>
        <translation>Geef het sjabloon een naam van 1 tot 100 tekens.</translation>
    </message>
    <message>
        <source>Règles</source>
        <translation>Regels</translation>
    </message>
    <message>
        <source>Ajouter 1 règle</source>
        <translation>1 regel toevoegen</translation>
    </message>
    <message>
        <source>Ajouter %d règles</source>
        <translation>%d regels toevoegen</translation>
    </message>
    <message>
        <source>Remplacer : %@, %@</source>
        <translation>Vervangen: %@, %@</translation>
    </message>
    <message>
        <source>Suppression en cours</source>
        <translation>Bezig met verwijderen</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Protégé ou exclu · ignoré</source>
        <translation>Beschermd of uitgesloten · overgeslagen</translation>
    </message>
    <message>
        <source>Protégé pour cette session · ignoré</source>
        <translation>Beschermd voor deze sessie · overgeslagen</translation>
    </message>
    <message>
        <source>Protégé par le profil · ignoré</source>
        <translation>Beschermd door het profiel · overgeslagen</translation>
    </message>
    <message>
        <source>Exclu · ignoré</source>
        <translation>Uitgesloten · overgeslagen</translation>
    </message>
    <message>
        <source>À modifier dans Profils &gt; Cette session.</source>
        <translation>Te wijzigen in Profielen &gt; Deze sessie.</translation>
    </message>
    <message>
        <source>À modifier dans Profils &gt; Protections.</source>
        <translation>Te wijzigen in Profielen &gt; Beveiligingen.</translation>
    </message>
    <message>
        <source>À modifier dans Profils &gt; Exclusions.</source>
        <translation>Te wijzigen in Profielen &gt; Uitsluitingen.</translation>
    </message>
    <message>
        <source>Suppression</source>
        <translation>Verwijdering</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Cible</source>
        <translation>Doel</translation>
    </message>
    <message>
        <source>Gestionnaire de fichiers</source>
        <translation>Bestandsbeheer</translation>
    </message>
    <message>
        <source>Espace de travail</source>
        <translation>Werkruimte</translation>
    </message>
    <message>
        <source>Ouvert dans l’éditeur · aucune modification</source>
        <translation>Geopend in de editor · geen wijzigingen</translation>
    </message>
    <message>
        <source>Enregistré à %@ · non envoyé</source>
        <translation>Opgeslagen om %@ · niet verzonden</translation>
    </message>
    <message>
        <source>Modification enregistrée · non envoyée</source>
        <translation>Wijziging opgeslagen · niet verzonden</translation>
    </message>
    <message>
        <source>Vérification et envoi…</source>
        <translation>Controleren en verzenden…</translation>
    </message>
    <message>
        <source>Envoyé et vérifié à %@</source>
        <translation>Verzonden en gecontroleerd om %@</translation>
    </message>
    <message>
        <source>Modification envoyée</source>
        <translation>Wijziging verzonden</translation>
    </message>
    <message>
        <source>Le fichier du serveur a changé</source>
        <translation>Het bestand op de server is gewijzigd</translation>
    </message>
    <message>
        <source>Envoi suspendu</source>
        <translation>Verzenden gepauzeerd</translation>
    </message>
    <message>
        <source>En édition</source>
        <translation>Wordt bewerkt</translation>
    </message>
    <message>
        <source>Modifié · à envoyer</source>
        <translation>Gewijzigd · te verzenden</translation>
    </message>
    <message>
        <source>Envoi…</source>
        <translation>Verzenden…</translation>
    </message>
    <message>
        <source>Envoyé</source>
        <translation>Verzonden</translation>
    </message>
    <message>
        <source>Conflit</source>
        <translation>Conflict</translation>
    </message>
    <message>
        <source>En pause</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>1 fichier suivi</source>
        <translation>1 bestand gevolgd</translation>
    </message>
    <message>
        <source>%lld fichiers suivis</source>
        <translation>%lld bestanden gevolgd</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés seront supprimés, y compris le contenu des dossiers.</source>
        <translation>De geselecteerde onderdelen worden verwijderd, inclusief de inhoud van mappen.</translation>
    </message>
    <message>
        <source>Confirmer le transfert</source>
        <translation>Overdracht bevestigen</translation>
    </message>
    <message>
        <source>Chaque élément sera transféré au même emplacement relatif dans le dossier de destination.</source>
        <translation>Elk onderdeel wordt overgedragen naar dezelfde relatieve plek in de doelmap.</translation>
    </message>
    <message>
        <source>Les éléments seront transférés dans le dossier de destination ci-dessous.</source>
        <translation>De onderdelen worden overgedragen naar de doelmap hieronder.</translation>
    </message>
    <message>
        <source>Créer</source>
        <translation>Aanmaken</translation>
    </message>
    <message>
        <source>Créer un dossier</source>
        <translation>Map aanmaken</translation>
    </message>
    <message>
        <source>Nom du dossier</source>
        <translation>Mapnaam</translation>
    </message>
    <message>
        <source>Nouveau nom</source>
        <translation>Nieuwe naam</translation>
    </message>
    <message>
        <source>Renommer « %@ »</source>
        <translation>Naam van ‘%@’ wijzigen</translation>
    </message>
    <message>
        <source>Ouvrir « %@ » ?</source>
        <translation>‘%@’ openen?</translation>
    </message>
    <message>
        <source>Ce type de fichier peut exécuter des commandes sur cet ordinateur. Ouvrez-le seulement si vous connaissez son origine.</source>
        <translation>Dit soort bestand kan opdrachten uitvoeren op deze computer. Open het alleen als u weet waar het vandaan komt.</translation>
    </message>
    <message>
        <source>Ouvrir quand même</source>
        <translation>Toch openen</translation>
    </message>
    <message>
        <source>Éléments protégés ignorés : %lld</source>
        <translation>Beschermde onderdelen overgeslagen: %lld</translation>
    </message>
    <message>
        <source>%lld / %lld éléments</source>
        <translation>%lld / %lld onderdelen</translation>
    </message>
    <message>
        <source>À supprimer</source>
        <translation>Te verwijderen</translation>
    </message>
    <message>
        <source>Envoyés</source>
        <translation>Verzonden</translation>
    </message>
    <message>
        <source>Supprimés</source>
        <translation>Verwijderd</translation>
    </message>
    <message>
        <source>Ignorés</source>
        <translation>Overgeslagen</translation>
    </message>
    <message>
        <source>Redimensionner la liste des transferts</source>
        <translation>Grootte van de overdrachtenlijst wijzigen</translation>
    </message>
    <message>
        <source>Arrêter l’opération</source>
        <translation>Bewerking stoppen</translation>
    </message>
    <message>
        <source>Transferts</source>
        <translation>Overdrachten</translation>
    </message>
    <message>
        <source>Vider la liste des transferts terminés</source>
        <translation>Voltooide overdrachten wissen</translation>
    </message>
    <message>
        <source>Aucun transfert pour le moment</source>
        <translation>Nog geen overdrachten</translation>
    </message>
    <message>
        <source>Votre copie locale</source>
        <translation>Uw lokale kopie</translation>
    </message>
    <message>
        <source>Version du serveur</source>
        <translation>Versie op de server</translation>
    </message>
    <message>
        <source>Tout terminer</source>
        <translation>Alles beëindigen</translation>
    </message>
    <message>
        <source>Copies dans le dossier Espace de travail de l’application, supprimées à la fermeture de Vistrel.</source>
        <translation>Kopieën in de map Werkruimte van de app, verwijderd wanneer Vistrel stopt.</translation>
    </message>
    <message>
        <source>Envoi automatique après enregistrement : activé</source>
        <translation>Automatisch verzenden na opslaan: aan</translation>
    </message>
    <message>
        <source>Envoi automatique après enregistrement : désactivé</source>
        <translation>Automatisch verzenden na opslaan: uit</translation>
    </message>
    <message>
        <source>Comparer les versions</source>
        <translation>Versies vergelijken</translation>
    </message>
    <message>
        <source>Envoyer ma version…</source>
        <translation>Mijn versie verzenden…</translation>
    </message>
    <message>
        <source>Remplacer la version comparée ?</source>
        <translation>De vergeleken versie vervangen?</translation>
    </message>
    <message>
        <source>Votre fichier local remplacera la version du serveur affichée dans la comparaison. Si le serveur a changé à nouveau, l’envoi sera refusé.</source>
        <translation>Uw lokale bestand vervangt de serverversie uit de vergelijking. Als de server opnieuw is gewijzigd, wordt het verzenden geweigerd.</translation>
    </message>
    <message>
        <source>Envoyer ma version</source>
        <translation>Mijn versie verzenden</translation>
    </message>
    <message>
        <source>Ouvrir dans l’éditeur</source>
        <translation>Openen in de editor</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Envoyer et terminer</source>
        <translation>Verzenden en beëindigen</translation>
    </message>
    <message>
        <source>Plus d’actions</source>
        <translation>Meer acties</translation>
    </message>
    <message>
        <source>Copier le chemin local</source>
        <translation>Lokaal pad kopiëren</translation>
    </message>
    <message>
        <source>Terminer sans envoyer…</source>
        <translation>Beëindigen zonder verzenden…</translation>
    </message>
    <message>
        <source>Terminer sans envoyer ?</source>
        <translation>Beëindigen zonder verzenden?</translation>
    </message>
    <message>
        <source>Vos modifications ne sont pas envoyées. La copie reste dans l’espace de travail et aucun envoi automatique ne sera effectué.</source>
        <translation>Uw wijzigingen worden niet verzonden. De kopie blijft in de werkruimte en er wordt niets automatisch verzonden.</translation>
    </message>
    <message>
        <source>Terminer sans envoyer</source>
        <translation>Beëindigen zonder verzenden</translation>
    </message>
    <message>
        <source>Terminer le suivi de tous les fichiers ?</source>
        <translation>Stoppen met het volgen van alle bestanden?</translation>
    </message>
    <message>
        <source>Certains fichiers ont des modifications non envoyées. Les fichiers en conflit restent suivis jusqu’à votre décision.</source>
        <translation>Sommige bestanden hebben niet-verzonden wijzigingen. Bestanden met een conflict blijven gevolgd tot u beslist.</translation>
    </message>
    <message>
        <source>Transférer les fichiers par double-clic</source>
        <translation>Bestanden overdragen met dubbelklikken</translation>
    </message>
    <message>
        <source>Le double-clic ouvre toujours les dossiers. Cette option permet de transférer les fichiers par double-clic.</source>
        <translation>Dubbelklikken opent altijd mappen. Met deze optie draagt u bestanden over door te dubbelklikken.</translation>
    </message>
    <message>
        <source>Destination des transferts</source>
        <translation>Bestemming van overdrachten</translation>
    </message>
    <message>
        <source>Même emplacement dans l’autre volet</source>
        <translation>Dezelfde plek in het andere paneel</translation>
    </message>
    <message>
        <source>Dossier actuellement ouvert dans l’autre volet</source>
        <translation>Map die nu in het andere paneel open is</translation>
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
        <translation>Nul KB</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <source>espace disque insuffisant</source>
        <translation>onvoldoende schijfruimte</translation>
    </message>
    <message>
        <source>disque en lecture seule</source>
        <translation>alleen-lezen schijf</translation>
    </message>
    <message>
        <source>fichier ou dossier introuvable</source>
        <translation>bestand of map niet gevonden</translation>
    </message>
    <message>
        <source>erreur de lecture ou d’écriture sur le disque</source>
        <translation>lees- of schrijffout op de schijf</translation>
    </message>
    <message>
        <source>erreur du système (code %1)</source>
        <translation>systeemfout (code %1)</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>bestand te groot</translation>
    </message>
    <message>
        <source>%d élément non affiché</source>
        <translation>%d item niet getoond</translation>
    </message>
    <message>
        <source>%d éléments non affichés</source>
        <translation>%d items niet getoond</translation>
    </message>
    <message>
        <source>… et %d autres.</source>
        <translation>… en nog %d.</translation>
    </message>
    <message>
        <source>Le nom du profil contient un caractère chargé de trop de signes combinés.</source>
        <translation>De profielnaam bevat een teken met te veel combinerende tekens.</translation>
    </message>
    <message>
        <source>Les règles n’ont pas été retirées : le profil a changé pendant l’exportation.</source>
        <translation>De regels zijn niet verwijderd: het profiel is tijdens het exporteren gewijzigd.</translation>
    </message>
    <message>
        <source>c’est un lien symbolique, que Vistrel ne suit pas</source>
        <translation>het is een symbolische koppeling, die Vistrel niet volgt</translation>
    </message>
    <message>
        <source>c’est un fichier spécial (tube, socket ou périphérique)</source>
        <translation>het is een speciaal bestand (pipe, socket of apparaat)</translation>
    </message>
    <message>
        <source>« %@ » n’est pas pris en charge : %@.</source>
        <translation>“%@” wordt niet ondersteund: %@.</translation>
    </message>
    <message>
        <source>Choix nécessaire avant le transfert</source>
        <translation>Keuze nodig vóór de overdracht</translation>
    </message>
    <message>
        <source>Aucun transfert en cours</source>
        <translation>Geen overdracht bezig</translation>
    </message>
    <message>
        <source>Prêt à transférer</source>
        <translation>Klaar om over te dragen</translation>
    </message>
    <message>
        <source>Transfert en cours</source>
        <translation>Overdracht bezig</translation>
    </message>
    <message>
        <source>Transfert terminé</source>
        <translation>Overdracht voltooid</translation>
    </message>
    <message>
        <source>Progression estimée par étapes</source>
        <translation>Voortgang geschat per fase</translation>
    </message>
    <message>
        <source>Des modifications dans le dossier local cible nécessitent votre choix.</source>
        <translation>Wijzigingen in de lokale doelmap vereisen uw keuze.</translation>
    </message>
    <message>
        <source>Des modifications distantes nécessitent votre choix.</source>
        <translation>Externe wijzigingen vereisen uw keuze.</translation>
    </message>
    <message>
        <source>Examiner</source>
        <translation>Bekijken</translation>
    </message>
    <message>
        <source>le serveur ne le décrit ni comme un fichier, ni comme un dossier, ni comme un lien</source>
        <translation>de server beschrijft het niet als bestand, map of koppeling</translation>
    </message>
    <message>
        <source>le serveur le décrit de façon illisible</source>
        <translation>de server beschrijft het op een onleesbare manier</translation>
    </message>
    <message>
        <source>Aucun hôte n’est indiqué. Saisissez le nom ou l’adresse IP du serveur.</source>
        <translation>Er is geen host opgegeven. Voer de naam of het IP-adres van de server in.</translation>
    </message>
    <message>
        <source>Caractères refusés dans l’hôte « %1 » : %2. Saisissez seulement le nom ou l’adresse IP du serveur, sans protocole, identifiant ni chemin.</source>
        <translation>Niet toegestane tekens in de host “%1”: %2. Voer alleen de naam of het IP-adres van de server in, zonder protocol, gebruikersnaam of pad.</translation>
    </message>
    <message>
        <source>Le port %1 n’est pas valide. Saisissez un port entre 1 et 65535.</source>
        <translation>Poort %1 is ongeldig. Voer een poort tussen 1 en 65535 in.</translation>
    </message>
    <message>
        <source>L’identifiant ou le mot de passe contient un caractère de contrôle : il ne peut pas être envoyé au serveur.</source>
        <translation>De gebruikersnaam of het wachtwoord bevat een stuurteken: het kan niet naar de server worden verzonden.</translation>
    </message>
    <message>
        <source>Le chemin distant « %1 » doit commencer par « / ».</source>
        <translation>Het externe pad “%1” moet met “/” beginnen.</translation>
    </message>
    <message>
        <source>Le chemin distant « %1 » contient l’élément « %2 », qui n’est pas accepté.</source>
        <translation>Het externe pad “%1” bevat het onderdeel “%2”, dat niet wordt geaccepteerd.</translation>
    </message>
    <message>
        <source>Le chemin distant dépasse %1 caractères.</source>
        <translation>Het externe pad is langer dan %1 tekens.</translation>
    </message>
    <message>
        <source>Caractères refusés dans le chemin distant « %1 » : %2.</source>
        <translation>Niet toegestane tekens in het externe pad “%1”: %2.</translation>
    </message>
    <message>
        <source>Le serveur FTP a envoyé pour le dossier « %1 » une liste illisible : une ligne ne décrit aucun élément. Rien n’y a été modifié.</source>
        <translation>De FTP-server heeft voor de map “%1” een onleesbare lijst gestuurd: een regel beschrijft geen enkel item. Er is niets in gewijzigd.</translation>
    </message>
    <message>
        <source>Le certificat TLS du serveur FTP est signé par une autorité que cet ordinateur ne reconnaît pas (certificat autosigné ou autorité privée). La connexion a été bloquée. Si vous faites confiance à cette autorité, ajoutez son certificat aux autorités du système, puis réessayez.</source>
        <translation>Het TLS-certificaat van de FTP-server is ondertekend door een autoriteit die deze computer niet herkent (een zelfondertekend certificaat of een privé-autoriteit). De verbinding werd geblokkeerd. Als u deze autoriteit vertrouwt, voegt u het certificaat ervan toe aan de autoriteiten van het systeem en probeert u het opnieuw.</translation>
    </message>
    <message>
        <source>Le certificat TLS du serveur FTP est expiré ou pas encore valide. La connexion a été bloquée. Vérifiez la date et l’heure de cet ordinateur, ou demandez à l’hébergeur de renouveler le certificat.</source>
        <translation>Het TLS-certificaat van de FTP-server is verlopen of nog niet geldig. De verbinding werd geblokkeerd. Controleer de datum en tijd van deze computer, of vraag uw hostingprovider het certificaat te vernieuwen.</translation>
    </message>
    <message>
        <source>La liste du dossier « %1 » envoyée par le serveur dépasse la limite de %2 Mio : le dossier contient trop d’éléments pour être comparé. Rien n’y a été modifié.</source>
        <translation>De lijst van de map “%1” die de server stuurde, overschrijdt de limiet van %2 MiB: de map bevat te veel items om te vergelijken. Er is niets in gewijzigd.</translation>
    </message>
    <message>
        <source>Le serveur a mis trop de temps à envoyer la liste du dossier distant « %@ » : elle a été abandonnée. Vérifiez la connexion et l’état du serveur, puis réessayez.</source>
        <translation>De server deed te lang over het versturen van de lijst van de externe map “%@”, dus is deze opgegeven. Controleer de verbinding en de toestand van de server en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>L’historique des déploiements était trop volumineux pour être lu en entier : il a été mis de côté sous « %@ ». Les opérations lues au début du fichier restent affichées.</source>
        <translation>De uitrolgeschiedenis was te groot om in zijn geheel te lezen: ze is apart gezet als “%@”. De bewerkingen die aan het begin van het bestand zijn gelezen, blijven zichtbaar.</translation>
    </message>
    <message>
        <source>ce n’est pas un fichier ordinaire</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>Les réglages de Vistrel étaient endommagés : le fichier a été mis de côté sous « %@ ». Vistrel a repris ses réglages par défaut ; ceux que vous choisirez seront enregistrés dans un nouveau fichier.</source>
        <translation>De instellingen van Vistrel waren beschadigd: het bestand is apart gezet als “%@”. Vistrel gebruikt weer de standaardinstellingen; wat je kiest, wordt in een nieuw bestand bewaard.</translation>
    </message>
    <message>
        <source>Les réglages de Vistrel dans « %@ » sont endommagés et n’ont pas pu être mis de côté : %@. Vistrel a repris ses réglages par défaut ; vos choix ne seront enregistrés qu’une fois ce fichier déplacé.</source>
        <translation>De instellingen van Vistrel in “%@” zijn beschadigd en konden niet apart worden gezet: %@. Vistrel gebruikt weer de standaardinstellingen; je keuzes worden pas bewaard zodra dit bestand is verplaatst.</translation>
    </message>
    <message>
        <source>Les réglages de Vistrel ne peuvent pas être lus dans « %@ » : %@. Ce fichier est laissé tel quel : Vistrel a repris ses réglages par défaut, et ce que vous changerez sera perdu à la fermeture.</source>
        <translation>De instellingen van Vistrel kunnen niet worden gelezen in “%@”: %@. Dit bestand blijft zoals het is: Vistrel gebruikt weer de standaardinstellingen, en wat je wijzigt, gaat verloren bij het afsluiten.</translation>
    </message>
    <message>
        <source>Les réglages de Vistrel ne peuvent plus être enregistrés dans « %@ » : %@. Ce fichier est laissé tel quel : ce que vous changerez à partir de maintenant sera perdu à la fermeture.</source>
        <translation>De instellingen van Vistrel kunnen niet meer worden bewaard in “%@”: %@. Dit bestand blijft zoals het is: wat je vanaf nu wijzigt, gaat verloren wanneer Vistrel wordt afgesloten.</translation>
    </message>
    <message>
        <source>Aucune application de messagerie n’a pu être ouverte.</source>
        <translation>Er kon geen e-mailprogramma worden geopend.</translation>
    </message>
    <message>
        <source>Copier l’image</source>
        <translation>Afbeelding kopiëren</translation>
    </message>
    <message>
        <source>Envoyer par e-mail…</source>
        <translation>Versturen per e-mail…</translation>
    </message>
    <message>
        <source>Le chemin indiqué ne correspond à aucun dossier. Vérifiez-le, puis validez à nouveau.</source>
        <translation>Het opgegeven pad verwijst niet naar een map. Controleer het en bevestig het opnieuw.</translation>
    </message>
    <message>
        <source>Le dossier indiqué ne peut pas être lu. Vérifiez ses droits d’accès, puis réessayez.</source>
        <translation>De opgegeven map kan niet worden gelezen. Controleer de toegangsrechten en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Ce dossier s’affichera à la fin de l’opération en cours.</source>
        <translation>Deze map wordt getoond zodra de lopende bewerking klaar is.</translation>
    </message>
    <message>
        <source>Le dossier distant « %@ » est introuvable sur le serveur. Vérifiez le dossier distant du profil dans Profils › Dossiers.</source>
        <translation>De externe map “%@” is niet gevonden op de server. Controleer de externe map van het profiel in Profielen › Mappen.</translation>
    </message>
    <message>
        <source>Afficher la raison de l’échec</source>
        <translation>Reden van de fout tonen</translation>
    </message>
</context>
</TS>
