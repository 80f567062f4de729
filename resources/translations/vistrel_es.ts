<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="fr">
<context>
    <name>Fr</name>
    <message>
        <source>L’identifiant de l’exclusion est invalide.</source>
        <translation>El identificador de la exclusión no es válido.</translation>
    </message>
    <message>
        <source>Sécurité et configuration</source>
        <translation>Seguridad y configuración</translation>
    </message>
    <message>
        <source>Données du site</source>
        <translation>Datos del sitio</translation>
    </message>
    <message>
        <source>Données clients</source>
        <translation>Datos de clientes</translation>
    </message>
    <message>
        <source>Journaux et activité</source>
        <translation>Registros y actividad</translation>
    </message>
    <message>
        <source>Archives et dépendances</source>
        <translation>Archivos y dependencias</translation>
    </message>
    <message>
        <source>Un profil peut contenir au maximum 500 protections.</source>
        <translation>Un perfil puede contener como máximo 500 protecciones.</translation>
    </message>
    <message>
        <source>Deux protections possèdent le même identifiant. L’importation a été annulée.</source>
        <translation>Dos protecciones tienen el mismo identificador. La importación se ha cancelado.</translation>
    </message>
    <message>
        <source>Une protection contient un nom ou un chemin invalide. Aucune règle n’a été remplacée.</source>
        <translation>Una protección contiene un nombre o una ruta no válidos. No se ha sustituido ninguna regla.</translation>
    </message>
    <message>
        <source>Donnez un nom de 1 à 100 caractères à la protection.</source>
        <translation>Dé a la protección un nombre de 1 a 100 caracteres.</translation>
    </message>
    <message>
        <source>L’identifiant de la protection est invalide.</source>
        <translation>El identificador de la protección no es válido.</translation>
    </message>
    <message>
        <source>Saisissez un chemin ou un nom sans caractère générique (* ou ?).</source>
        <translation>Introduzca una ruta o un nombre sin comodines (* o ?).</translation>
    </message>
    <message>
        <source>Utilisez un chemin relatif au dossier local, sans / initial, . ni ...</source>
        <translation>Use una ruta relativa a la carpeta local, sin / inicial, . ni ...</translation>
    </message>
    <message>
        <source>Saisissez uniquement un nom, sans chemin de dossier.</source>
        <translation>Introduzca solo un nombre, sin ruta de carpeta.</translation>
    </message>
    <message>
        <source>Journaux</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Échec</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Prêt</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Test de connexion</source>
        <translation>Prueba de conexión</translation>
    </message>
    <message>
        <source>Analyse en cours</source>
        <translation>Análisis en curso</translation>
    </message>
    <message>
        <source>Plan à confirmer</source>
        <translation>Plan por confirmar</translation>
    </message>
    <message>
        <source>Synchronisation en cours</source>
        <translation>Sincronización en curso</translation>
    </message>
    <message>
        <source>Arrêt en cours</source>
        <translation>Deteniendo</translation>
    </message>
    <message>
        <source>Synchronisation terminée</source>
        <translation>Sincronización completada</translation>
    </message>
    <message>
        <source>Synchronisation partielle</source>
        <translation>Sincronización parcial</translation>
    </message>
    <message>
        <source>Transfert arrêté</source>
        <translation>Transferencia detenida</translation>
    </message>
    <message>
        <source>Identité du serveur à confirmer</source>
        <translation>Identidad del servidor por confirmar</translation>
    </message>
    <message>
        <source>Dossier cible introuvable</source>
        <translation>Carpeta de destino no encontrada</translation>
    </message>
    <message>
        <source>Connexion impossible</source>
        <translation>Conexión imposible</translation>
    </message>
    <message>
        <source>Dossier cible non vérifié</source>
        <translation>Carpeta de destino sin verificar</translation>
    </message>
    <message>
        <source>Non connecté</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Vérification…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Dossier cible prêt</source>
        <translation>Carpeta de destino lista</translation>
    </message>
    <message>
        <source>Connexion sécurisée</source>
        <translation>Conexión segura</translation>
    </message>
    <message>
        <source>Connexion FTP non chiffrée</source>
        <translation>Conexión FTP sin cifrar</translation>
    </message>
    <message>
        <source>SFTP</source>
        <translation>SFTP</translation>
    </message>
    <message>
        <source>FTPS - TLS explicite</source>
        <translation>FTPS - TLS explícito</translation>
    </message>
    <message>
        <source>FTPS - TLS implicite</source>
        <translation>FTPS - TLS implícito</translation>
    </message>
    <message>
        <source>FTP - non chiffré</source>
        <translation>FTP - sin cifrar</translation>
    </message>
    <message>
        <source>Destination locale</source>
        <translation>Destino local</translation>
    </message>
    <message>
        <source>Ce fichier de règles n’est pas valide. Aucune règle n’a été ajoutée.</source>
        <translation>Este archivo de reglas no es válido. No se ha añadido ninguna regla.</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximal de modèles (100).</source>
        <translation>Ha alcanzado el número máximo de plantillas (100).</translation>
    </message>
    <message>
        <source>Le fichier de règles n’a pas pu être lu.</source>
        <translation>No se ha podido leer el archivo de reglas.</translation>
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
        <translation>Medios subidos</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Mises à jour</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>.env</source>
        <translation>.env</translation>
    </message>
    <message>
        <source>Stockage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>Cache de démarrage</source>
        <translation>Caché de arranque</translation>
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
        <translation>Sitio estático</translation>
    </message>
    <message>
        <source>Dans Réglages &gt; Données, cliquez sur Autoriser Documents/Vistrel… pour accéder à Documents/Vistrel. Vos données existantes sont conservées.</source>
        <translation>En Ajustes &gt; Datos, haga clic en Autorizar Documents/Vistrel… para acceder a Documents/Vistrel. Sus datos existentes se conservan.</translation>
    </message>
    <message>
        <source>Le dossier Vistrel n’est pas accessible. Choisissez un dossier disponible et vérifiez que vous pouvez y enregistrer des fichiers.</source>
        <translation>No se puede acceder a la carpeta Vistrel. Elija una carpeta disponible y compruebe que puede guardar archivos en ella.</translation>
    </message>
    <message>
        <source>Ce dossier contient déjà des profils différents. Choisissez un autre emplacement pour conserver les deux bibliothèques sans les remplacer.</source>
        <translation>Esta carpeta ya contiene perfiles diferentes. Elija otra ubicación para conservar las dos bibliotecas sin sustituirlas.</translation>
    </message>
    <message>
        <source>Configurez le chiffrement dans Réglages &gt; Données avant de créer un fichier .vistrel.</source>
        <translation>Configure el cifrado en Ajustes &gt; Datos antes de crear un archivo .vistrel.</translation>
    </message>
    <message>
        <source>Le dossier Vistrel de l’application est introuvable et la synchronisation WebDAV n’est pas activée. Choisissez où le recréer (Documents ou un autre dossier) : vos options s’afficheront ensuite.</source>
        <translation>No se encuentra la carpeta Vistrel de la aplicación y la sincronización WebDAV no está activada. Elija dónde volver a crearla (Documents u otra carpeta): a continuación se mostrarán sus opciones.</translation>
    </message>
    <message>
        <source>Aucun profil dans le dossier Vistrel choisi.</source>
        <translation>No hay perfiles en la carpeta Vistrel elegida.</translation>
    </message>
    <message>
        <source>L’autorisation du dossier local a expiré. Sélectionnez-le à nouveau.</source>
        <translation>La autorización de la carpeta local ha caducado. Selecciónela de nuevo.</translation>
    </message>
    <message>
        <source>Le dossier local source ne répond pas : le disque ou le partage qui le contient est bloqué ou déconnecté. Vérifiez-le, puis réessayez.</source>
        <translation>La carpeta local de origen no responde: el disco o el recurso compartido que la contiene está bloqueado o desconectado. Compruébelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>L’opération a été arrêtée.</source>
        <translation>La operación se ha detenido.</translation>
    </message>
    <message>
        <source>Le dossier local source ou le dossier local cible ne répond plus : le disque ou le partage qui le contient n’est peut-être plus accessible. Vérifiez qu’il est branché, puis réessayez.</source>
        <translation>La carpeta local de origen o la carpeta local de destino ya no responde: puede que el disco o el recurso compartido que la contiene ya no esté accesible. Compruebe que está conectado y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>L’identifiant ou le mot de passe a été refusé par le serveur. Vérifiez les identifiants enregistrés et que l’accès %@ est activé pour ce compte.</source>
        <translation>El servidor rechazó el usuario o la contraseña. Compruebe las credenciales guardadas y que el acceso %@ esté activado para esta cuenta.</translation>
    </message>
    <message>
        <source>Le serveur a interrompu la session SFTP avant l’ouverture du dossier distant. Vérifiez que l’hôte accepte le SFTP, que le port est 22 et que la racine distante est correcte. Certains hébergeurs utilisent un nom d’hôte SSH différent de l’hôte FTP.</source>
        <translation>El servidor interrumpió la sesión SFTP antes de abrir la carpeta remota. Compruebe que el host acepta SFTP, que el puerto es 22 y que la raíz remota es correcta. Algunos proveedores de alojamiento usan un nombre de host SSH distinto del host FTP.</translation>
    </message>
    <message>
        <source>La connexion chiffrée n’a pas pu être validée. Vérifiez le nom d’hôte et la validité du certificat TLS du serveur.</source>
        <translation>No se ha podido validar la conexión cifrada. Compruebe el nombre de host y la validez del certificado TLS del servidor.</translation>
    </message>
    <message>
        <source>Le dossier local cible n’a pas pu être lu. Vérifiez que le disque ou le partage est branché et que le dossier est accessible, puis réessayez.</source>
        <translation>No se ha podido leer la carpeta local de destino. Compruebe que el disco o el recurso compartido está conectado y que la carpeta es accesible, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>La connexion n’a pas pu être établie. Vérifiez le protocole, l’hôte, le port, l’identifiant, le mot de passe et la racine distante.</source>
        <translation>No se ha podido establecer la conexión. Compruebe el protocolo, el host, el puerto, el usuario, la contraseña y la raíz remota.</translation>
    </message>
    <message>
        <source>La comparaison des fichiers n’a pas pu être terminée. Vérifiez l’accès au dossier local source et au dossier local cible.</source>
        <translation>No se ha podido completar la comparación de los archivos. Compruebe el acceso a la carpeta local de origen y a la carpeta local de destino.</translation>
    </message>
    <message>
        <source>La comparaison des fichiers n’a pas pu être terminée. Vérifiez l’accès au dossier local et la connexion au serveur.</source>
        <translation>No se ha podido completar la comparación de los archivos. Compruebe el acceso a la carpeta local y la conexión con el servidor.</translation>
    </message>
    <message>
        <source>Le transfert n’a pas pu être terminé. Certains fichiers ont peut-être déjà été transférés. Consultez les résultats, puis actualisez les dossiers ou relancez une analyse avant de réessayer.</source>
        <translation>La transferencia no pudo completarse. Puede que algunos archivos ya se hayan transferido. Consulte los resultados y actualice las carpetas o ejecute un nuevo análisis antes de reintentarlo.</translation>
    </message>
    <message>
        <source>L’opération sur le fichier ou le dossier n’a pas pu être terminée. Vérifiez les droits d’accès et l’espace disponible, puis actualisez le dossier avant de réessayer.</source>
        <translation>La operación sobre el archivo o la carpeta no pudo completarse. Compruebe los permisos y el espacio disponible y actualice la carpeta antes de reintentarlo.</translation>
    </message>
    <message>
        <source>L’accès au fichier ou au dossier a été refusé. Vérifiez les droits de lecture et d’écriture. Pour un dossier local, sélectionnez-le à nouveau afin d’autoriser Vistrel à y accéder.</source>
        <translation>Se ha denegado el acceso al archivo o carpeta. Compruebe los permisos de lectura y escritura. Para una carpeta local, selecciónela de nuevo para autorizar el acceso de Vistrel.</translation>
    </message>
    <message>
        <source>L’espace disponible est insuffisant pour terminer l’opération. Libérez de l’espace sur le disque ou le serveur de destination, puis réessayez.</source>
        <translation>No hay espacio suficiente para completar la operación. Libere espacio en el disco o servidor de destino y reinténtelo.</translation>
    </message>
    <message>
        <source>Le fichier ou le dossier est introuvable. Il a peut-être été déplacé ou supprimé. Actualisez le dossier, puis sélectionnez à nouveau l’élément.</source>
        <translation>No se encuentra el archivo o carpeta. Puede que se haya movido o eliminado. Actualice la carpeta y vuelva a seleccionar el elemento.</translation>
    </message>
    <message>
        <source>« %@ » est encore protégé : il n’a pas été modifié.</source>
        <translation>« %@ » sigue protegido: no se ha modificado.</translation>
    </message>
    <message>
        <source>L’ancienne version de « %@ » n’a pu être mise à l’abri ni dans la Corbeille ni dans « Versions remplacées » : le fichier n’a été ni remplacé ni supprimé.</source>
        <translation>No se ha podido poner a salvo la versión anterior de « %@ » ni en la Papelera ni en « Versions remplacées »: el archivo no se ha sustituido ni eliminado.</translation>
    </message>
    <message>
        <source>Dossier cible introuvable : le disque ou le partage qui le contient n’est plus accessible. Rebranchez-le, puis relancez « Vérifier le dossier local cible ».</source>
        <translation>Carpeta de destino no encontrada: el disco o el recurso compartido que la contiene ya no está accesible. Vuelva a conectarlo y ejecute de nuevo « Verificar la carpeta local de destino ».</translation>
    </message>
    <message>
        <source>Choisissez le dossier local cible dans Profils › Dossiers.</source>
        <translation>Elija la carpeta local de destino en Perfiles › Carpetas.</translation>
    </message>
    <message>
        <source>L’autorisation du dossier local cible a expiré. Choisissez-le à nouveau dans Profils › Dossiers.</source>
        <translation>La autorización de la carpeta local de destino ha caducado. Elíjala de nuevo en Perfiles › Carpetas.</translation>
    </message>
    <message>
        <source>Dossier local source introuvable : choisissez-le à nouveau dans Profils › Dossiers.</source>
        <translation>Carpeta local de origen no encontrada: elíjala de nuevo en Perfiles › Carpetas.</translation>
    </message>
    <message>
        <source>Le dossier des fichiers de Vistrel est introuvable : choisissez-le dans Réglages › Données.</source>
        <translation>No se encuentra la carpeta de archivos de Vistrel: elíjala en Ajustes › Datos.</translation>
    </message>
    <message>
        <source>Choisissez un dossier local autorisé avant de continuer.</source>
        <translation>Elija una carpeta local autorizada antes de continuar.</translation>
    </message>
    <message>
        <source>Saisissez un nom de dossier sans barre oblique ni caractère de contrôle.</source>
        <translation>Introduzca un nombre de carpeta sin barra ni caracteres de control.</translation>
    </message>
    <message>
        <source>Saisissez un nom sans barre oblique ni caractère de contrôle, autre que « . » ou « .. ».</source>
        <translation>Introduzca un nombre sin barra ni caracteres de control, distinto de « . » o « .. ».</translation>
    </message>
    <message>
        <source>Le profil ou le dossier a changé. Actualisez puis sélectionnez à nouveau les éléments.</source>
        <translation>El perfil o la carpeta ha cambiado. Actualice y vuelva a seleccionar los elementos.</translation>
    </message>
    <message>
        <source>L’opération n’a pas pu être terminée. Consultez la liste des transferts.</source>
        <translation>No se ha podido completar la operación. Consulte la lista de transferencias.</translation>
    </message>
    <message>
        <source>Choisissez le dossier local source dans Profils › Dossiers avant de continuer.</source>
        <translation>Elija la carpeta local de origen en Perfiles › Carpetas antes de continuar.</translation>
    </message>
    <message>
        <source>Le chemin « %@ » sort du dossier autorisé ou est invalide.</source>
        <translation>La ruta « %@ » sale de la carpeta autorizada o no es válida.</translation>
    </message>
    <message>
        <source>« %@ » est protégé. Vérifiez les protections du profil avant de réessayer.</source>
        <translation>« %@ » está protegido. Compruebe las protecciones del perfil antes de reintentarlo.</translation>
    </message>
    <message>
        <source>« %@ » est un lien symbolique ou un type de fichier non pris en charge.</source>
        <translation>« %@ » es un enlace simbólico o un tipo de archivo no compatible.</translation>
    </message>
    <message>
        <source>« %@ » a changé pendant l’opération. Actualisez puis réessayez.</source>
        <translation>« %@ » ha cambiado durante la operación. Actualice y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Un élément porte déjà le nom « %@ ». Choisissez un autre nom.</source>
        <translation>Ya hay un elemento con el nombre « %@ ». Elija otro nombre.</translation>
    </message>
    <message>
        <source>« %@ » est exclu par le profil : Vistrel ne le télécharge ni ne le modifie sur le serveur. Voir Profils &gt; Exclusions.</source>
        <translation>« %@ » está excluido por el perfil: Vistrel no lo sube ni lo modifica en el servidor. Consulte Perfiles &gt; Exclusiones.</translation>
    </message>
    <message>
        <source>« %@ » est exclu par le profil : Vistrel ne le copie ni ne le modifie dans le dossier local cible. Voir Profils &gt; Exclusions.</source>
        <translation>« %@ » está excluido por el perfil: Vistrel no lo copia ni lo modifica en la carpeta local de destino. Consulte Perfiles &gt; Exclusiones.</translation>
    </message>
    <message>
        <source>Une modification distante doit être arbitrée pour « %@ » avant le transfert.</source>
        <translation>Debe resolverse un cambio remoto para « %@ » antes de la transferencia.</translation>
    </message>
    <message>
        <source>« %@ » a changé sur le serveur depuis l’analyse. Aucune nouvelle modification n’a été appliquée à ce fichier. Relancez l’analyse.</source>
        <translation>« %@ » ha cambiado en el servidor desde el análisis. No se ha aplicado ningún cambio nuevo a este archivo. Vuelva a ejecutar el análisis.</translation>
    </message>
    <message>
        <source>L’état de « %@ » ne peut pas être vérifié de façon fiable. L’opération a été bloquée. Relancez l’analyse.</source>
        <translation>No se puede verificar de forma fiable el estado de « %@ ». La operación se ha bloqueado. Vuelva a ejecutar el análisis.</translation>
    </message>
    <message>
        <source>Le serveur ne permet pas le remplacement sécurisé de « %@ ». Le fichier existant n’a pas été supprimé.</source>
        <translation>El servidor no permite la sustitución segura de « %@ ». El archivo existente no se ha eliminado.</translation>
    </message>
    <message>
        <source>La vérification SHA-256 a échoué pour « %@ ». Le fichier distant existant n’a pas été remplacé.</source>
        <translation>La verificación SHA-256 ha fallado para « %@ ». El archivo remoto existente no se ha sustituido.</translation>
    </message>
    <message>
        <source>« %@ » a changé dans le dossier local cible pendant l’opération. Aucune modification n’a été appliquée à ce fichier. Actualisez puis réessayez.</source>
        <translation>« %@ » ha cambiado en la carpeta local de destino durante la operación. No se ha aplicado ningún cambio a este archivo. Actualice y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Le réseau ne permet plus de joindre le serveur.</source>
        <translation>La red ya no permite contactar con el servidor.</translation>
    </message>
    <message>
        <source>La connexion au serveur a été interrompue.</source>
        <translation>La conexión con el servidor se ha interrumpido.</translation>
    </message>
    <message>
        <source>Le serveur a refusé la connexion. Vérifiez l’adresse et le port du profil (22 pour SFTP, 21 pour FTP ou FTPS explicite, 990 pour FTPS implicite).</source>
        <translation>El servidor rechazó la conexión. Compruebe la dirección y el puerto del perfil (22 para SFTP, 21 para FTP o FTPS explícito, 990 para FTPS implícito).</translation>
    </message>
    <message>
        <source>Le serveur n’a pas répondu à temps.</source>
        <translation>El servidor no respondió a tiempo.</translation>
    </message>
    <message>
        <source>Le nom du serveur est introuvable. Vérifiez l’adresse saisie dans le profil.</source>
        <translation>No se encuentra el nombre del servidor. Compruebe la dirección del perfil.</translation>
    </message>
    <message>
        <source>La connexion au serveur est indisponible.</source>
        <translation>La conexión con el servidor no está disponible.</translation>
    </message>
    <message>
        <source>Vérifiez votre connexion Internet, puis reconnectez Vistrel avec « Tester la connexion » avant de réessayer.</source>
        <translation>Compruebe su conexión a Internet y vuelva a conectar Vistrel con « Probar conexión » antes de reintentarlo.</translation>
    </message>
    <message>
        <source> Si une modification était en cours, vérifiez son résultat après la reconnexion.</source>
        <translation> Si había una modificación en curso, compruebe el resultado tras volver a conectar.</translation>
    </message>
    <message>
        <source> Certains fichiers ont peut-être déjà été transférés : consultez les résultats.</source>
        <translation> Puede que algunos archivos ya se hayan transferido: consulte los resultados.</translation>
    </message>
    <message>
        <source>Une modification dans le dossier local cible doit être arbitrée pour « %@ » avant le transfert.</source>
        <translation>Debe resolverse un cambio en la carpeta local de destino para « %@ » antes de la transferencia.</translation>
    </message>
    <message>
        <source>« %@ » a changé dans le dossier local cible depuis l’analyse. Aucune nouvelle modification n’a été appliquée à ce fichier. Relancez l’analyse.</source>
        <translation>« %@ » ha cambiado en la carpeta local de destino desde el análisis. No se ha aplicado ningún cambio nuevo a este archivo. Vuelva a ejecutar el análisis.</translation>
    </message>
    <message>
        <source>La vérification SHA-256 a échoué pour « %@ ». Le fichier existant du dossier local cible n’a pas été remplacé.</source>
        <translation>La verificación SHA-256 ha fallado para « %@ ». El archivo existente de la carpeta local de destino no se ha sustituido.</translation>
    </message>
    <message>
        <source>L’identité du serveur doit être confirmée avant la connexion.</source>
        <translation>La identidad del servidor debe confirmarse antes de la conexión.</translation>
    </message>
    <message>
        <source>La clé d’hôte a changé. Attendue : %@. Reçue : %@. La connexion a été bloquée.</source>
        <translation>La clave del host ha cambiado. Esperada: %@. Recibida: %@. La conexión se ha bloqueado.</translation>
    </message>
    <message>
        <source>Le serveur a retourné une entrée distante non exploitable : %@.</source>
        <translation>El servidor ha devuelto una entrada remota no utilizable: %@.</translation>
    </message>
    <message>
        <source>Aucun mot de passe n’est disponible dans le trousseau du bureau.</source>
        <translation>No hay ninguna contraseña disponible en el depósito de claves del escritorio.</translation>
    </message>
    <message>
        <source>Le protocole sélectionné ne peut pas être utilisé par le moteur FTP.</source>
        <translation>El motor FTP no puede usar el protocolo seleccionado.</translation>
    </message>
    <message>
        <source>Le serveur FTP ne permet pas de lire une liste de fichiers structurée (commande MLSD). Ce mode est nécessaire pour comparer les fichiers sans risque.</source>
        <translation>El servidor FTP no permite leer una lista de archivos estructurada (comando MLSD). Este modo es necesario para comparar los archivos sin riesgo.</translation>
    </message>
    <message>
        <source>Le certificat TLS du serveur FTP n’est pas valide pour cet hôte. La connexion a été bloquée.</source>
        <translation>El certificado TLS del servidor FTP no es válido para este host. La conexión se ha bloqueado.</translation>
    </message>
    <message>
        <source>Le serveur FTP n’a pas accepté le chiffrement TLS exigé (code 64). Vérifiez le mode FTPS et le port auprès de l’hébergeur. Aucun passage automatique au FTP non chiffré n’est effectué.</source>
        <translation>El servidor FTP no ha aceptado el cifrado TLS requerido (código 64). Compruebe el modo FTPS y el puerto con su proveedor de alojamiento. No se realiza ningún cambio automático a FTP sin cifrar.</translation>
    </message>
    <message>
        <source>L’identifiant ou le mot de passe FTP a été refusé par le serveur.</source>
        <translation>El servidor FTP rechazó el usuario o la contraseña.</translation>
    </message>
    <message>
        <source>La commande FTP a échoué (code %d). Vérifiez les droits du compte et l’accès au chemin distant.</source>
        <translation>El comando FTP ha fallado (código %d). Compruebe los permisos de la cuenta y el acceso a la ruta remota.</translation>
    </message>
    <message>
        <source>Impossible d’analyser le dossier « %@ ».</source>
        <translation>No se ha podido analizar la carpeta « %@ ».</translation>
    </message>
    <message>
        <source>Le fichier iCloud « %@ » n’est pas encore disponible localement. Réessayez après son téléchargement.</source>
        <translation>El archivo de iCloud « %@ » aún no está disponible localmente. Vuelve a intentarlo cuando se haya descargado.</translation>
    </message>
    <message>
        <source>Le signet du dossier est illisible. Sélectionnez le dossier à nouveau.</source>
        <translation>El marcador de la carpeta no se puede leer. Seleccione la carpeta de nuevo.</translation>
    </message>
    <message>
        <source>L’accès au trousseau du bureau a échoué (code </source>
        <translation>Ha fallado el acceso al depósito de claves del escritorio (código </translation>
    </message>
    <message>
        <source>Le mot de passe ne peut pas être encodé ou lu.</source>
        <translation>La contraseña no se puede codificar ni leer.</translation>
    </message>
    <message>
        <source>Le mot de passe enregistré nécessite une autorisation du trousseau du bureau. Cliquez sur Tester la connexion pour autoriser son utilisation. Aucun accès automatique n’a été effectué.</source>
        <translation>La contraseña guardada requiere una autorización del depósito de claves del escritorio. Haga clic en Probar conexión para autorizar su uso. No se ha realizado ningún acceso automático.</translation>
    </message>
    <message>
        <source>Le trousseau du bureau a refusé l’accès au mot de passe enregistré. Autorisez Vistrel depuis Tester la connexion ou saisissez à nouveau le mot de passe.</source>
        <translation>El depósito de claves del escritorio ha denegado el acceso a la contraseña guardada. Autorice a Vistrel desde Probar conexión o vuelva a introducir la contraseña.</translation>
    </message>
    <message>
        <source>L’autorisation du stockage sécurisé a été annulée. Aucun mot de passe n’a été lu.</source>
        <translation>Se ha cancelado la autorización del almacenamiento seguro. No se ha leído ninguna contraseña.</translation>
    </message>
    <message>
        <source>Vistrel ne peut pas accéder à la clé de chiffrement des profils dans le trousseau du bureau. Cliquez sur « Autoriser l’accès aux profils… » pour autoriser le trousseau du bureau à utiliser cette clé. Vos fichiers sont conservés.</source>
        <translation>Vistrel no puede acceder a la clave de cifrado de los perfiles en el depósito de claves del escritorio. Haga clic en « Autorizar el acceso a los perfiles… » para autorizar al depósito de claves del escritorio a usar esta clave. Sus archivos se conservan.</translation>
    </message>
    <message>
        <source>La clé de cette bibliothèque de profils est absente du trousseau du bureau de cet ordinateur. Ouvrez cette bibliothèque sur son ordinateur d’origine pour exporter vos profils. Aucune nouvelle clé ne remplace l’ancienne. Vos données sont conservées.</source>
        <translation>La clave de esta biblioteca de perfiles no está en el depósito de claves del escritorio de este ordenador. Abra esta biblioteca en su ordenador de origen para exportar sus perfiles. Ninguna clave nueva sustituye a la anterior. Sus datos se conservan.</translation>
    </message>
    <message>
        <source>Le fichier de profils ne peut pas être déchiffré. Il est peut-être endommagé ou associé à un autre ordinateur. Le fichier d’origine est conservé.</source>
        <translation>No se puede descifrar el archivo de perfiles. Puede que esté dañado o asociado a otro ordenador. El archivo original se conserva.</translation>
    </message>
    <message>
        <source>Ce fichier de profils utilise un format de chiffrement plus récent. Mettez Vistrel à jour pour l’ouvrir. Le fichier est conservé.</source>
        <translation>Este archivo de perfiles usa un formato de cifrado más reciente. Actualice Vistrel para abrirlo. El archivo se conserva.</translation>
    </message>
    <message>
        <source>Le fichier de profils dépasse la taille maximale de 10 Mo. Il n’a pas été modifié.</source>
        <translation>El archivo de perfiles supera el tamaño máximo de 10 MB. No se ha modificado.</translation>
    </message>
    <message>
        <source>Le fichier ou le dossier des profils est un lien ou n’est pas un fichier normal. Choisissez un dossier de profils local pour éviter de modifier un autre emplacement.</source>
        <translation>El archivo o la carpeta de perfiles es un enlace o no es un archivo normal. Elija una carpeta de perfiles local para evitar modificar otra ubicación.</translation>
    </message>
    <message>
        <source>Le fichier de profils a changé pendant l’enregistrement. Vistrel n’a pas pu confirmer que la copie enregistrée est intacte. Fermez les autres copies de Vistrel puis réessayez.</source>
        <translation>El archivo de perfiles ha cambiado durante el guardado. Vistrel no ha podido confirmar que la copia guardada esté intacta. Cierre las demás copias de Vistrel y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Configurez la connexion, puis lancez une analyse.</source>
        <translation>Configure la conexión y luego ejecute un análisis.</translation>
    </message>
    <message>
        <source>Protection modifiée. Relancez l’analyse avant tout transfert.</source>
        <translation>Protección modificada. Vuelva a ejecutar el análisis antes de cualquier transferencia.</translation>
    </message>
    <message>
        <source>Testez la connexion au profil sélectionné avant de parcourir les fichiers distants.</source>
        <translation>Pruebe la conexión del perfil seleccionado antes de explorar los archivos remotos.</translation>
    </message>
    <message>
        <source>Vérifiez d’abord le dossier local cible du profil sélectionné pour parcourir ses fichiers.</source>
        <translation>Verifique primero la carpeta local de destino del perfil seleccionado para explorar sus archivos.</translation>
    </message>
    <message>
        <source>Lecture du dossier local cible…</source>
        <translation>Leyendo la carpeta local de destino…</translation>
    </message>
    <message>
        <source>Le dossier local source « %@ » contient deux fois « %@ », avec des accents codés différemment. Supprimez la version inutile, puis relancez l’analyse.</source>
        <translation>La carpeta local de origen « %@ » contiene dos veces « %@ », con acentos codificados de forma distinta. Elimine la versión innecesaria y vuelva a ejecutar el análisis.</translation>
    </message>
    <message>
        <source>Le nom de « %@ » dans le dossier local source n’est pas un texte UTF-8 valide. Renommez l’élément, puis relancez l’analyse.</source>
        <translation>El nombre de « %@ » en la carpeta local de origen no es un texto UTF-8 válido. Cambie el nombre del elemento y vuelva a ejecutar el análisis.</translation>
    </message>
    <message>
        <source>Suppression ignorée car une copie précédente a échoué.</source>
        <translation>Eliminación omitida porque una copia anterior ha fallado.</translation>
    </message>
    <message>
        <source>Le dossier « %@ » du serveur contient deux fois « %@ », avec des accents codés différemment. Supprimez la version inutile avec le gestionnaire de fichiers de votre hébergeur, puis relancez l’analyse.</source>
        <translation>La carpeta « %@ » del servidor contiene dos veces « %@ », con acentos codificados de forma distinta. Elimine la versión innecesaria con el gestor de archivos de su proveedor de alojamiento y vuelva a ejecutar el análisis.</translation>
    </message>
    <message>
        <source>Dans le dossier local cible, le dossier « %@ » contient deux fois « %@ », avec des accents codés différemment. Supprimez la version inutile (depuis l’interface de votre NAS, par exemple), puis relancez l’analyse.</source>
        <translation>En la carpeta local de destino, la carpeta « %@ » contiene dos veces « %@ », con acentos codificados de forma distinta. Elimine la versión innecesaria (desde la interfaz de su NAS, por ejemplo) y vuelva a ejecutar el análisis.</translation>
    </message>
    <message>
        <source>il s’agit d’un lien.</source>
        <translation>se trata de un enlace.</translation>
    </message>
    <message>
        <source>c’est le dossier local source.</source>
        <translation>es la carpeta local de origen.</translation>
    </message>
    <message>
        <source>il se trouve dans le dossier local source.</source>
        <translation>se encuentra dentro de la carpeta local de origen.</translation>
    </message>
    <message>
        <source>il contient le dossier local source.</source>
        <translation>contiene la carpeta local de origen.</translation>
    </message>
    <message>
        <source>il se trouve dans le dossier des fichiers de Vistrel.</source>
        <translation>se encuentra dentro de la carpeta de archivos de Vistrel.</translation>
    </message>
    <message>
        <source>il contient le dossier des fichiers de Vistrel.</source>
        <translation>contiene la carpeta de archivos de Vistrel.</translation>
    </message>
    <message>
        <source>il se trouve dans la Corbeille.</source>
        <translation>se encuentra en la Papelera.</translation>
    </message>
    <message>
        <source>il se trouve dans iCloud Drive ou un service de stockage en ligne.</source>
        <translation>se encuentra en iCloud Drive o en un servicio de almacenamiento en línea.</translation>
    </message>
    <message>
        <source>sa place par rapport au dossier local source et aux fichiers de Vistrel ne peut pas être vérifiée.</source>
        <translation>no se puede verificar su posición respecto a la carpeta local de origen y los archivos de Vistrel.</translation>
    </message>
    <message>
        <source>c’est un dossier du système.</source>
        <translation>es una carpeta del sistema.</translation>
    </message>
    <message>
        <source>Les notifications ne sont pas disponibles. Vérifiez les réglages du bureau ou réessayez plus tard.</source>
        <translation>Las notificaciones no están disponibles. Compruebe los ajustes del escritorio o inténtelo más tarde.</translation>
    </message>
    <message>
        <source>Les notifications sont désactivées dans le bureau. Autorisez Vistrel dans les Paramètres du bureau &gt; Notifications.</source>
        <translation>Las notificaciones están desactivadas en el escritorio. Autorice Vistrel en la Configuración del escritorio &gt; Notificaciones.</translation>
    </message>
    <message>
        <source>Lecture de l’arborescence du serveur…</source>
        <translation>Leyendo el árbol de carpetas del servidor…</translation>
    </message>
    <message>
        <source>Des modifications dans le dossier local cible nécessitent votre choix avant le transfert combiné.</source>
        <translation>Hay cambios en la carpeta local de destino que requieren su elección antes de la transferencia combinada.</translation>
    </message>
    <message>
        <source>Des modifications distantes nécessitent votre choix avant le transfert combiné.</source>
        <translation>Hay cambios remotos que requieren su elección antes de la transferencia combinada.</translation>
    </message>
    <message>
        <source>Analyse arrêtée.</source>
        <translation>Análisis detenido.</translation>
    </message>
    <message>
        <source>Les modifications n’ont pas toutes pu être enregistrées. Vérifiez l’accès au stockage et au trousseau du bureau, puis réessayez.</source>
        <translation>No se han podido guardar todos los cambios. Compruebe el acceso al almacenamiento y al depósito de claves del escritorio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Créez un profil pour commencer.</source>
        <translation>Cree un perfil para empezar.</translation>
    </message>
    <message>
        <source>Choisissez le dossier local source et le dossier local cible dans Profils › Dossiers.</source>
        <translation>Elija la carpeta local de origen y la carpeta local de destino en Perfiles › Carpetas.</translation>
    </message>
    <message>
        <source>Choisissez le dossier local dans Profils &gt; Dossiers et configurez la connexion au serveur.</source>
        <translation>Elija la carpeta local en Perfiles &gt; Carpetas y configure la conexión con el servidor.</translation>
    </message>
    <message>
        <source>Les profils enregistrés ne peuvent pas être lus. Aucune donnée n’a été remplacée. Vérifiez l’accès au stockage et relancez l’application.</source>
        <translation>No se pueden leer los perfiles guardados. No se ha sustituido ningún dato. Compruebe el acceso al almacenamiento y reinicie la aplicación.</translation>
    </message>
    <message>
        <source>Les réglages par défaut ont été restaurés et les profils supprimés. Les fichiers de sauvegarde existants sont conservés.</source>
        <translation>Se han restaurado los ajustes predeterminados y se han eliminado los perfiles. Los archivos de copia de seguridad existentes se conservan.</translation>
    </message>
    <message>
        <source>La réinitialisation n’a pas pu être terminée. Certains éléments ont peut-être déjà été effacés. Vérifiez l’accès au stockage et au trousseau du bureau, puis réessayez. Les sauvegardes et les fichiers locaux ou distants n’ont pas été supprimés.</source>
        <translation>No se ha podido completar el restablecimiento. Puede que algunos elementos ya se hayan borrado. Compruebe el acceso al almacenamiento y al depósito de claves del escritorio y vuelva a intentarlo. Las copias de seguridad y los archivos locales o remotos no se han eliminado.</translation>
    </message>
    <message>
        <source>Renseignez le protocole, l’hôte, le port et l’utilisateur.</source>
        <translation>Indique el protocolo, el host, el puerto y el usuario.</translation>
    </message>
    <message>
        <source>Vérification du dossier local cible…</source>
        <translation>Verificando la carpeta local de destino…</translation>
    </message>
    <message>
        <source>Vérification de la connexion %@…</source>
        <translation>Verificando la conexión %@…</translation>
    </message>
    <message>
        <source>Vérifiez l’empreinte avant de faire confiance à ce serveur.</source>
        <translation>Verifique la huella digital antes de confiar en este servidor.</translation>
    </message>
    <message>
        <source>Vérifier le dossier local cible</source>
        <translation>Verificar carpeta local de destino</translation>
    </message>
    <message>
        <source>Tester la connexion</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <source>Identité du serveur refusée. Aucune connexion n’a été établie.</source>
        <translation>Identidad del servidor rechazada. No se ha establecido ninguna conexión.</translation>
    </message>
    <message>
        <source>Empreinte oubliée. Elle devra être vérifiée à la prochaine connexion.</source>
        <translation>Huella digital olvidada. Deberá verificarse en la próxima conexión.</translation>
    </message>
    <message>
        <source>Protocole modifié. Testez la connexion avant de lancer la comparaison.</source>
        <translation>Protocolo modificado. Pruebe la conexión antes de iniciar la comparación.</translation>
    </message>
    <message>
        <source>Protocole modifié. Vérifiez le dossier local cible avant de lancer la comparaison.</source>
        <translation>Protocolo modificado. Verifique la carpeta local de destino antes de iniciar la comparación.</translation>
    </message>
    <message>
        <source>Protocole modifié. Choisissez le dossier local cible dans Profils › Dossiers avant de lancer la comparaison.</source>
        <translation>Protocolo modificado. Elija la carpeta local de destino en Perfiles › Carpetas antes de iniciar la comparación.</translation>
    </message>
    <message>
        <source>Le mot de passe enregistré n’a pas pu être supprimé. Fermez les autres demandes du trousseau du bureau, puis réessayez.</source>
        <translation>No se ha podido eliminar la contraseña guardada. Cierre las demás solicitudes del depósito de claves del escritorio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Mot de passe supprimé du trousseau du bureau.</source>
        <translation>Contraseña eliminada del depósito de claves del escritorio.</translation>
    </message>
    <message>
        <source>Analyse du dossier local source…</source>
        <translation>Analizando la carpeta local de origen…</translation>
    </message>
    <message>
        <source>Analyse du dossier local…</source>
        <translation>Analizando la carpeta local…</translation>
    </message>
    <message>
        <source>Arrêt de l’analyse…</source>
        <translation>Deteniendo el análisis…</translation>
    </message>
    <message>
        <source>Arrêt et nettoyage du fichier temporaire…</source>
        <translation>Deteniendo y limpiando el archivo temporal…</translation>
    </message>
    <message>
        <source>Cette exclusion existe déjà.</source>
        <translation>Esta exclusión ya existe.</translation>
    </message>
    <message>
        <source>Exclusions modifiées. Relancez l’analyse avant tout transfert.</source>
        <translation>Exclusiones modificadas. Vuelva a ejecutar el análisis antes de cualquier transferencia.</translation>
    </message>
    <message>
        <source>1 nom renommé sur le serveur. Relancez l’analyse avant tout transfert.</source>
        <translation>1 nombre renombrado en el servidor. Vuelva a ejecutar el análisis antes de cualquier transferencia.</translation>
    </message>
    <message>
        <source>%d noms renommés sur le serveur. Relancez l’analyse avant tout transfert.</source>
        <translation>%d nombres renombrados en el servidor. Vuelva a ejecutar el análisis antes de cualquier transferencia.</translation>
    </message>
    <message>
        <source>1 fichier temporaire supprimé du dossier local cible.</source>
        <translation>1 archivo temporal eliminado de la carpeta local de destino.</translation>
    </message>
    <message>
        <source>%d fichiers temporaires supprimés du dossier local cible.</source>
        <translation>%d archivos temporales eliminados de la carpeta local de destino.</translation>
    </message>
    <message>
        <source>1 fichier temporaire supprimé sur le serveur.</source>
        <translation>1 archivo temporal eliminado del servidor.</translation>
    </message>
    <message>
        <source>%d fichiers temporaires supprimés sur le serveur.</source>
        <translation>%d archivos temporales eliminados del servidor.</translation>
    </message>
    <message>
        <source>Renommage des noms accentués sur le serveur…</source>
        <translation>Renombrando los nombres con acentos en el servidor…</translation>
    </message>
    <message>
        <source>Suppression des fichiers temporaires dans le dossier local cible…</source>
        <translation>Eliminando los archivos temporales de la carpeta local de destino…</translation>
    </message>
    <message>
        <source>Suppression des fichiers temporaires sur le serveur…</source>
        <translation>Eliminando los archivos temporales del servidor…</translation>
    </message>
    <message>
        <source>Élément protégé : cette protection ne peut pas être modifiée.</source>
        <translation>Elemento protegido: esta protección no se puede modificar.</translation>
    </message>
    <message>
        <source>Dossier protégé : cliquer pour autoriser les modifications de ce dossier et de tout son contenu pour cette session uniquement.</source>
        <translation>Carpeta protegida: haz clic para permitir cambios en esta carpeta y todo su contenido solo durante esta sesión.</translation>
    </message>
    <message>
        <source>Dossier non protégé : cliquer pour protéger ce dossier et tout son contenu pour cette session uniquement.</source>
        <translation>Carpeta sin protección: haz clic para proteger esta carpeta y todo su contenido solo durante esta sesión.</translation>
    </message>
    <message>
        <source>Protégé : cliquer pour autoriser les modifications de cet élément pour cette session uniquement.</source>
        <translation>Protegido: haz clic para permitir cambios en este elemento solo durante esta sesión.</translation>
    </message>
    <message>
        <source>Non protégé : cliquer pour protéger cet élément pour cette session uniquement.</source>
        <translation>Sin protección: haz clic para proteger este elemento solo durante esta sesión.</translation>
    </message>
    <message>
        <source>Cadenas du dossier local cible</source>
        <translation>Candados de la carpeta local de destino</translation>
    </message>
    <message>
        <source>Cadenas du volet distant</source>
        <translation>Candados del panel remoto</translation>
    </message>
    <message>
        <source>Ces choix concernent uniquement les chemins indiqués. Un dossier inclut son contenu. Ils disparaissent à la fermeture ou au changement de profil.</source>
        <translation>Estas opciones solo se aplican a las rutas indicadas. Una carpeta incluye su contenido. Se restablecen al salir o cambiar de perfil.</translation>
    </message>
    <message>
        <source>Protégé pour cette session</source>
        <translation>Protegido durante esta sesión</translation>
    </message>
    <message>
        <source>Modifications autorisées pour cette session</source>
        <translation>Cambios permitidos durante esta sesión</translation>
    </message>
    <message>
        <source>Rétablir la protection du profil</source>
        <translation>Restaurar la protección del perfil</translation>
    </message>
    <message>
        <source>Préparation de la copie vers le dossier local cible…</source>
        <translation>Preparando la copia en la carpeta local de destino…</translation>
    </message>
    <message>
        <source>Préparation du transfert FTP non chiffré…</source>
        <translation>Preparando la transferencia FTP sin cifrar…</translation>
    </message>
    <message>
        <source>Préparation du transfert sécurisé…</source>
        <translation>Preparando la transferencia segura…</translation>
    </message>
    <message>
        <source>Tous les fichiers ont été transférés et vérifiés.</source>
        <translation>Todos los archivos se han transferido y verificado.</translation>
    </message>
    <message>
        <source>Transfert arrêté proprement. Relancez une analyse avant de reprendre.</source>
        <translation>Transferencia detenida correctamente. Ejecute un nuevo análisis antes de reanudarla.</translation>
    </message>
    <message>
        <source>Analyse %@ · Transfert %@</source>
        <translation>Análisis %@ · Transferencia %@</translation>
    </message>
    <message>
        <source>Impossible de lire la liste des fichiers déjà transférés vers cette destination (« %@ »). Elle a été laissée telle quelle. Vérifiez le disque et les autorisations du fichier, puis relancez l’analyse.</source>
        <translation>No se ha podido leer la lista de archivos ya transferidos a este destino (« %@ »). Se ha dejado tal cual. Compruebe el disco y los permisos del archivo y vuelva a ejecutar el análisis.</translation>
    </message>
    <message>
        <source>La liste des fichiers déjà transférés vers cette destination était endommagée. Elle a été mise de côté sous « %@ ». La prochaine analyse repartira d’une liste vide : elle ne proposera aucune suppression et ne signalera pas les fichiers modifiés sur la destination depuis le dernier transfert.</source>
        <translation>La lista de archivos ya transferidos a este destino estaba dañada. Se ha apartado como « %@ ». El próximo análisis partirá de una lista vacía: no propondrá ninguna eliminación y no señalará los archivos modificados en el destino desde la última transferencia.</translation>
    </message>
    <message>
        <source>La liste des fichiers déjà transférés vers cette destination (« %@ ») est endommagée et n’a pas pu être mise de côté. Déplacez ce fichier, puis relancez l’analyse.</source>
        <translation>La lista de archivos ya transferidos a este destino (« %@ ») está dañada y no se ha podido apartar. Mueva este archivo y vuelva a ejecutar el análisis.</translation>
    </message>
    <message>
        <source>Protection active : </source>
        <translation>Protección activa: </translation>
    </message>
    <message>
        <source>Les liens symboliques ne sont jamais copiés automatiquement.</source>
        <translation>Los enlaces simbólicos nunca se copian automáticamente.</translation>
    </message>
    <message>
        <source>Les liens symboliques ne sont jamais publiés automatiquement.</source>
        <translation>Los enlaces simbólicos nunca se publican automáticamente.</translation>
    </message>
    <message>
        <source>Sous un lien symbolique ou un disque monté dans le dossier local cible : jamais copié.</source>
        <translation>Dentro de un enlace simbólico o de un disco montado en la carpeta local de destino: nunca se copia.</translation>
    </message>
    <message>
        <source>Ce dossier a été ignoré pendant l’analyse. Lancez une nouvelle analyse après avoir modifié les protections.</source>
        <translation>Esta carpeta se ha omitido durante el análisis. Ejecute un nuevo análisis después de modificar las protecciones.</translation>
    </message>
    <message>
        <source>Fichier présent uniquement dans le dossier local cible et jamais géré par Vistrel.</source>
        <translation>Archivo presente solo en la carpeta local de destino y nunca gestionado por Vistrel.</translation>
    </message>
    <message>
        <source>Fichier présent uniquement sur le serveur et jamais géré par Vistrel.</source>
        <translation>Archivo presente solo en el servidor y nunca gestionado por Vistrel.</translation>
    </message>
    <message>
        <source>Analyse terminée • %1 ajout(s), %2 modification(s), %3 suppression(s), %4 protégé(s)</source>
        <translation>Análisis completado • %1 adición(es), %2 modificación(es), %3 eliminación(es), %4 protegido(s)</translation>
    </message>
    <message>
        <source>Transfert terminé avec %1 échec(s). Seuls ces échecs restent sélectionnés.</source>
        <translation>Transferencia completada con %1 error(es). Solo esos errores siguen seleccionados.</translation>
    </message>
    <message>
        <source>Tentative %1/%2 • %3</source>
        <translation>Intento %1/%2 • %3</translation>
    </message>
    <message>
        <source>Nouvelle tentative %1/%2 • %3</source>
        <translation>Nuevo intento %1/%2 • %3</translation>
    </message>
    <message>
        <source>Ce dossier local cible ne peut pas être utilisé : %1</source>
        <translation>Esta carpeta local de destino no se puede usar: %1</translation>
    </message>
    <message>
        <source>Un profil peut contenir au maximum 500 exclusions.</source>
        <translation>Un perfil puede contener como máximo 500 exclusiones.</translation>
    </message>
    <message>
        <source>Deux exclusions possèdent le même identifiant. L’importation a été annulée.</source>
        <translation>Dos exclusiones tienen el mismo identificador. La importación se ha cancelado.</translation>
    </message>
    <message>
        <source>Une exclusion contient un chemin ou un nom invalide.</source>
        <translation>Una exclusión contiene una ruta o un nombre no válidos.</translation>
    </message>
    <message>
        <source>Vérification %1/%2 • %3</source>
        <translation>Verificando %1/%2 • %3</translation>
    </message>
    <message>
        <source>L’adresse du site de l’éditeur « %@ » n’est pas valable : indiquez une origine https (schéma, hôte et port éventuel), sans chemin, requête, fragment ni identifiants.</source>
        <translation>La dirección del sitio del fabricante «%@» no es válida: indique un origen https (esquema, host y puerto opcional), sin ruta, consulta, fragmento ni credenciales.</translation>
    </message>
    <message>
        <source>Le fichier de certificats d’autorité du site de l’éditeur « %@ » ne peut pas être lu.</source>
        <translation>No se puede leer el archivo de certificados de autoridad «%@» del sitio del fabricante.</translation>
    </message>
    <message>
        <source>Ce type de destination n’est pas disponible dans cette version.</source>
        <translation>Este tipo de destino no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Le nom du serveur FTP est introuvable. Vérifiez l’adresse saisie et votre connexion Internet.</source>
        <translation>No se encuentra el nombre del servidor FTP. Compruebe la dirección introducida y su conexión a Internet.</translation>
    </message>
    <message>
        <source>Le serveur FTP refuse la connexion. Vérifiez l’hôte, le protocole et le port : 21 pour FTP ou FTPS explicite, 990 pour FTPS implicite.</source>
        <translation>El servidor FTP rechaza la conexión. Compruebe el host, el protocolo y el puerto: 21 para FTP o FTPS explícito, 990 para FTPS implícito.</translation>
    </message>
    <message>
        <source>Le serveur FTP n’a pas répondu à temps. Vérifiez la connexion Internet, l’hôte et le port.</source>
        <translation>El servidor FTP no ha respondido a tiempo. Compruebe la conexión a Internet, el host y el puerto.</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <translation>Vistrel</translation>
    </message>
    <message>
        <source>%1–%2 sur %3</source>
        <translation>%1–%2 de %3</translation>
    </message>
    <message>
        <source>Précédent</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Suivant</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Lien symbolique</source>
        <translation>Enlace simbólico</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivo comprimido</translation>
    </message>
    <message>
        <source>Code source</source>
        <translation>Código fuente</translation>
    </message>
    <message>
        <source>Page web</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Vidéo</source>
        <translation>Vídeo</translation>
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
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Police d’écriture</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Modifié</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>La requête SFTP a échoué (statut %d).</source>
        <translation>La solicitud SFTP ha fallado (estado %d).</translation>
    </message>
    <message>
        <source>Le serveur SFTP a envoyé une réponse non conforme.</source>
        <translation>El servidor SFTP ha enviado una respuesta que no sigue el protocolo.</translation>
    </message>
    <message>
        <source>L’identifiant ou le mot de passe SFTP a été refusé par le serveur.</source>
        <translation>El servidor ha rechazado el usuario o la contraseña SFTP.</translation>
    </message>
    <message>
        <source>La connexion SSH au serveur a échoué.</source>
        <translation>La conexión SSH con el servidor ha fallado.</translation>
    </message>
    <message>
        <source>Chiffrement des exports</source>
        <translation>Cifrado de las exportaciones</translation>
    </message>
    <message>
        <source>Choisir un mot de passe…</source>
        <translation>Elegir una contraseña…</translation>
    </message>
    <message>
        <source>Changer le mot de passe…</source>
        <translation>Cambiar la contraseña…</translation>
    </message>
    <message>
        <source>Mot de passe des archives</source>
        <translation>Contraseña de los archivos</translation>
    </message>
    <message>
        <source>Confirmer le mot de passe</source>
        <translation>Confirmar la contraseña</translation>
    </message>
    <message>
        <source>Activer le chiffrement</source>
        <translation>Activar el cifrado</translation>
    </message>
    <message>
        <source>Enregistrer le mot de passe</source>
        <translation>Guardar la contraseña</translation>
    </message>
    <message>
        <source>Déverrouiller l’archive</source>
        <translation>Desbloquear el archivo</translation>
    </message>
    <message>
        <source>Importer une archive chiffrée</source>
        <translation>Importar un archivo cifrado</translation>
    </message>
    <message>
        <source>Conservez ce mot de passe dans votre gestionnaire de mots de passe. Il sera nécessaire sur un autre ordinateur et après une réinitialisation. Sans lui, ces archives ne pourront pas être récupérées.</source>
        <translation>Guarde esta contraseña en su gestor de contraseñas. La necesitará en otro ordenador y tras un restablecimiento. Sin ella, estos archivos no se podrán recuperar.</translation>
    </message>
    <message>
        <source>Au moins 12 caractères. Le trousseau du bureau mémorise ce mot de passe dédié pour les exports et les sauvegardes automatiques.</source>
        <translation>Al menos 12 caracteres. El llavero del escritorio recuerda esta contraseña dedicada para las exportaciones y las copias automáticas.</translation>
    </message>
    <message>
        <source>Le changement s’applique aux prochaines archives. Les anciennes copies restent protégées par leur ancien mot de passe, ou restent en clair. Les copies devenues illisibles avec le nouveau mot de passe sont conservées.</source>
        <translation>El cambio se aplica a los próximos archivos. Las copias anteriores conservan su contraseña anterior o siguen sin cifrar. Las copias que no se puedan leer con la nueva contraseña se conservan.</translation>
    </message>
    <message>
        <source>Chiffrement activé pour les prochains exports et sauvegardes. Les mots de passe de connexion restent exclus.</source>
        <translation>Cifrado activado para las próximas exportaciones y copias. Las contraseñas de conexión siguen excluidas.</translation>
    </message>
    <message>
        <source>Choisissez un mot de passe avant d’exporter ou de conserver des configurations. Tous les nouveaux fichiers exportés seront chiffrés.</source>
        <translation>Elija una contraseña antes de exportar o conservar configuraciones. Todos los nuevos archivos exportados se cifrarán.</translation>
    </message>
    <message>
        <source>Les archives comprennent les profils, leurs protections et les réglages portables de l’application. Les mots de passe de connexion, dossiers locaux, autorisations et empreintes SSH sont exclus.</source>
        <translation>Los archivos incluyen los perfiles, sus protecciones y los ajustes portátiles de la aplicación. Se excluyen las contraseñas de conexión, las carpetas locales, las autorizaciones y las huellas SSH.</translation>
    </message>
    <message>
        <source>Saisissez le mot de passe de cette archive.</source>
        <translation>Introduzca la contraseña de este archivo.</translation>
    </message>
    <message>
        <source>Choisissez un mot de passe d’au moins 12 caractères (4 096 octets maximum).</source>
        <translation>Elija una contraseña de al menos 12 caracteres (4096 bytes como máximo).</translation>
    </message>
    <message>
        <source>Les deux mots de passe ne correspondent pas.</source>
        <translation>Las dos contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>Le mot de passe des archives est indisponible dans le trousseau du bureau. Configurez-le à nouveau dans Réglages &gt; Données. Aucun fichier en clair n’a été créé.</source>
        <translation>La contraseña de los archivos no está disponible en el llavero del escritorio. Configúrela de nuevo en Ajustes &gt; Datos. No se creó ningún archivo sin cifrar.</translation>
    </message>
    <message>
        <source>Le mot de passe est incorrect ou l’archive a été endommagée. Aucun profil n’a été importé.</source>
        <translation>La contraseña es incorrecta o el archivo está dañado. No se importó ningún perfil.</translation>
    </message>
    <message>
        <source>Le format de chiffrement de cette archive n’est pas pris en charge ou ses paramètres sont invalides.</source>
        <translation>El formato de cifrado de este archivo no es compatible o sus parámetros no son válidos.</translation>
    </message>
    <message>
        <source>Le chiffrement de l’archive a échoué. Aucun fichier en clair n’a été créé.</source>
        <translation>El cifrado del archivo ha fallado. No se creó ningún archivo sin cifrar.</translation>
    </message>
    <message>
        <source>Ce fichier n’est pas une archive de configuration Vistrel valide. Aucun profil n’a été importé.</source>
        <translation>Este archivo no es un archivo de configuración de Vistrel válido. No se importó ningún perfil.</translation>
    </message>
    <message>
        <source>Cette archive utilise une version non prise en charge. Mettez Vistrel à jour avant de réessayer.</source>
        <translation>Este archivo usa una versión no compatible. Actualice Vistrel antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>L’archive dépasse la limite de 10 Mo. Aucun profil n’a été importé.</source>
        <translation>El archivo supera el límite de 10 MB. No se importó ningún perfil.</translation>
    </message>
    <message>
        <source>Une archive peut contenir au maximum 100 profils. Aucun profil n’a été importé.</source>
        <translation>Un archivo puede contener como máximo 100 perfiles. No se importó ningún perfil.</translation>
    </message>
    <message>
        <source>Un profil de l’archive contient plus de 500 protections. Aucun profil n’a été importé.</source>
        <translation>Un perfil del archivo contiene más de 500 protecciones. No se importó ningún perfil.</translation>
    </message>
    <message>
        <source>Un profil contient un nom, une adresse, un port ou un chemin invalide. Aucun profil n’a été importé.</source>
        <translation>Un perfil contiene un nombre, una dirección, un puerto o una ruta no válidos. No se importó ningún perfil.</translation>
    </message>
    <message>
        <source>Une protection de l’archive est invalide. Aucun profil n’a été importé.</source>
        <translation>Una protección del archivo no es válida. No se importó ningún perfil.</translation>
    </message>
    <message>
        <source>Les paramètres de l’archive sont invalides. Aucune modification n’a été appliquée.</source>
        <translation>Los ajustes del archivo no son válidos. No se aplicó ningún cambio.</translation>
    </message>
    <message>
        <source>L’archive ne peut pas être lue. Vérifiez qu’elle est accessible et que vous avez le droit de la lire.</source>
        <translation>No se puede leer el archivo. Compruebe que está accesible y que tiene permiso para leerlo.</translation>
    </message>
    <message>
        <source>L’archive n’a pas pu être enregistrée. Vérifiez les droits d’écriture et l’espace disponible dans le dossier choisi.</source>
        <translation>No se pudo guardar el archivo. Compruebe los permisos de escritura y el espacio disponible en la carpeta elegida.</translation>
    </message>
    <message>
        <source>L’autorisation du dossier de sauvegarde a expiré. Sélectionnez ce dossier à nouveau.</source>
        <translation>La autorización de la carpeta de copias de seguridad ha caducado. Vuelva a seleccionar esa carpeta.</translation>
    </message>
    <message>
        <source>Le dossier de sauvegarde est indisponible. Vérifiez son accès ou choisissez un autre dossier.</source>
        <translation>La carpeta de copias de seguridad no está disponible. Compruebe el acceso o elija otra carpeta.</translation>
    </message>
    <message>
        <source>Ce fichier est la bibliothèque locale de profils. Sur l’ordinateur d’origine, utilisez Exporter dans Réglages &gt; Données pour créer un fichier transférable.</source>
        <translation>Este archivo es la biblioteca local de perfiles. En el ordenador de origen, use Exportar en Ajustes &gt; Datos para crear un archivo transferible.</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier « %@ » du dossier local source.</source>
        <translation>No se ha podido leer el archivo « %@ » de la carpeta de origen local.</translation>
    </message>
    <message>
        <source>Lecture du dossier distant…</source>
        <translation>Leyendo la carpeta remota…</translation>
    </message>
    <message>
        <source>Suppression ignorée car un envoi précédent a échoué.</source>
        <translation>Eliminación omitida porque un envío anterior ha fallado.</translation>
    </message>
    <message>
        <source>Analyser et transférer</source>
        <translation>Analizar y transferir</translation>
    </message>
    <message>
        <source>Modifications à examiner</source>
        <translation>Cambios por revisar</translation>
    </message>
    <message>
        <source>Lancer le transfert</source>
        <translation>Iniciar la transferencia</translation>
    </message>
    <message>
        <source>Aucun fichier à transférer</source>
        <translation>Ningún archivo que transferir</translation>
    </message>
    <message>
        <source>Arrêter et quitter ?</source>
        <translation>¿Detener y salir?</translation>
    </message>
    <message>
        <source>Une opération est en cours. Elle sera arrêtée proprement avant de fermer Vistrel.</source>
        <translation>Hay una operación en curso. Se detendrá de forma limpia antes de cerrar Vistrel.</translation>
    </message>
    <message>
        <source>Arrêter et quitter</source>
        <translation>Detener y salir</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Un fichier modifié n’a pas été envoyé au serveur. En quittant, Vistrel supprime sa copie de l’Espace de travail et ces modifications seront perdues.</source>
        <translation>Un archivo modificado no se ha enviado al servidor. Al salir, Vistrel elimina su copia del Espacio de trabajo y estos cambios se perderán.</translation>
    </message>
    <message>
        <source>%d fichiers modifiés n’ont pas été envoyés au serveur. En quittant, Vistrel supprime leurs copies de l’Espace de travail et ces modifications seront perdues.</source>
        <translation>%d archivos modificados no se han enviado al servidor. Al salir, Vistrel elimina sus copias del Espacio de trabajo y estos cambios se perderán.</translation>
    </message>
    <message>
        <source>Supprimer les modifications non envoyées ?</source>
        <translation>¿Eliminar los cambios no enviados?</translation>
    </message>
    <message>
        <source>Supprimer et quitter</source>
        <translation>Eliminar y salir</translation>
    </message>
    <message>
        <source>Enregistrer avant de quitter ?</source>
        <translation>¿Guardar antes de salir?</translation>
    </message>
    <message>
        <source>Des modifications ne sont pas enregistrées. Vous pouvez les conserver, quitter sans les enregistrer ou revenir à l’application.</source>
        <translation>Hay cambios sin guardar. Puede conservarlos, salir sin guardarlos o volver a la aplicación.</translation>
    </message>
    <message>
        <source>Enregistrer et quitter</source>
        <translation>Guardar y salir</translation>
    </message>
    <message>
        <source>Quitter sans enregistrer</source>
        <translation>Salir sin guardar</translation>
    </message>
    <message>
        <source>À propos de Vistrel</source>
        <translation>Acerca de Vistrel</translation>
    </message>
    <message>
        <source>Notes de versions</source>
        <translation>Notas de versión</translation>
    </message>
    <message>
        <source>Bienvenue dans Vistrel</source>
        <translation>Bienvenido a Vistrel</translation>
    </message>
    <message>
        <source>Aide Vistrel</source>
        <translation>Ayuda de Vistrel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>build</source>
        <translation>compilación</translation>
    </message>
    <message>
        <source>Destination locale : vos fichiers copiés vers un dossier de ce Mac, un disque externe ou un NAS, chaque fichier remplacé ou supprimé gardé dans la Corbeille ou dans « Versions remplacées ».</source>
        <translation>Destino local: sus archivos copiados a una carpeta de este Mac, un disco externo o un NAS, cada archivo reemplazado o eliminado guardado en la Papelera o en «Versiones reemplazadas».</translation>
    </message>
    <message>
        <source>Synchronisation iCloud des profils et réglages entre vos Mac, modèles de règles réutilisables, exports et sauvegardes chiffrés de la configuration.</source>
        <translation>Sincronización con iCloud de perfiles y ajustes entre sus Mac, plantillas de reglas reutilizables, exportaciones y copias de seguridad cifradas de la configuración.</translation>
    </message>
    <message>
        <source>Édition de fichiers du serveur dans l’éditeur de votre choix, avec vérification du serveur avant chaque envoi.</source>
        <translation>Edición de archivos del servidor en el editor que elija, con verificación del servidor antes de cada envío.</translation>
    </message>
    <message>
        <source>Téléchargement direct depuis le site de Vistrel, installateur vérifié par Apple ; Vistrel signale lui-même ses nouvelles versions (Réglages › Général › Mises à jour).</source>
        <translation>Descarga directa desde el sitio de Vistrel, instalador verificado por Apple; Vistrel avisa por sí mismo de sus nuevas versiones (Ajustes › General › Actualizaciones).</translation>
    </message>
    <message>
        <source>Transferts et analyses plus rapides en SFTP, FTP et FTPS : plusieurs fichiers à la fois et connexions conservées, avec les mêmes vérifications avant chaque remplacement.</source>
        <translation>Transferencias y análisis más rápidos en SFTP, FTP y FTPS: varios archivos a la vez y conexiones mantenidas, con las mismas verificaciones antes de cada reemplazo.</translation>
    </message>
    <message>
        <source>Fiabilité : noms accentués envoyés sous la forme standard du Web, fichiers temporaires d’un envoi interrompu repérés sur le serveur, arrêt propre si le serveur ne répond plus, TLS 1.2 minimum en FTPS.</source>
        <translation>Fiabilidad: nombres con tildes enviados en la forma estándar de la Web, archivos temporales de un envío interrumpido detectados en el servidor, parada limpia si el servidor deja de responder, TLS 1.2 como mínimo en FTPS.</translation>
    </message>
    <message>
        <source>Exclusions par profil : fichiers et dossiers jamais envoyés sur le serveur, avec .git, .claude ou CLAUDE.md exclus par défaut.</source>
        <translation>Exclusiones por perfil: archivos y carpetas que nunca se envían al servidor, con .git, .claude o CLAUDE.md excluidos por defecto.</translation>
    </message>
    <message>
        <source>Détails des changements : fichiers groupés en À modifier, À ajouter et À supprimer, puis éléments protégés et exclus affichables après l’analyse, dix par page.</source>
        <translation>Detalles de los cambios: archivos agrupados en Por modificar, Por añadir y Por eliminar, y luego elementos protegidos y excluidos visibles tras el análisis, diez por página.</translation>
    </message>
    <message>
        <source>Déploiement manuel : renommer un fichier ou un dossier par un clic droit, sans jamais remplacer un élément existant ; boutons des deux volets en miroir, Transférer face à l’autre volet ; fichiers en cours en tête des listes de transferts.</source>
        <translation>Despliegue manual: renombrar un archivo o una carpeta con un clic derecho, sin reemplazar nunca un elemento existente; botones de los dos paneles en espejo, Transferir frente al otro panel; archivos en curso al principio de las listas de transferencias.</translation>
    </message>
    <message>
        <source>Profils : connexion dès le choix d’un profil, onglets Connexion, Dossiers, Déploiement, Protections, Exclusions et Cette session avec aide intégrée ; Analyser et transférer réglé pour chaque profil.</source>
        <translation>Perfiles: conexión en cuanto se elige un perfil, pestañas Conexión, Carpetas, Despliegue, Protecciones, Exclusiones y Esta sesión con ayuda integrada; Analizar y transferir ajustado para cada perfil.</translation>
    </message>
    <message>
        <source>Réglages en quatre onglets : Général, Déploiement, Accès rapide et Données. Apparence Système par défaut et nouvelle langue : néerlandais (Belgique). Les traductions de Vistrel sont réalisées automatiquement par une IA : des erreurs peuvent s’y glisser.</source>
        <translation>Ajustes en cuatro pestañas: General, Despliegue, Acceso rápido y Datos. Apariencia Sistema por defecto y nuevo idioma: neerlandés (Bélgica). Las traducciones de Vistrel las realiza automáticamente una IA: pueden contener errores.</translation>
    </message>
    <message>
        <source>Manuel d’utilisation mis à jour pour la 1.2, hors ligne dans les six langues ; avis envoyé depuis l’app (Réglages ou menu Aide) et dix-neuf badges à collectionner et partager.</source>
        <translation>Manual de usuario actualizado para la 1.2, sin conexión en los seis idiomas; opiniones enviadas desde la app (Ajustes o menú Ayuda) y diecinueve insignias para coleccionar y compartir.</translation>
    </message>
    <message>
        <source>Écran de bienvenue au premier lancement et disponible à tout moment dans Aide, avec présentation des fonctions principales.</source>
        <translation>Pantalla de bienvenida en el primer inicio y disponible en cualquier momento en Ayuda, con presentación de las funciones principales.</translation>
    </message>
    <message>
        <source>Connexions SFTP, FTPS explicite, FTPS implicite et FTP non chiffré avec avertissement, sans repli automatique.</source>
        <translation>Conexiones SFTP, FTPS explícito, FTPS implícito y FTP sin cifrar con advertencia, sin alternativa automática.</translation>
    </message>
    <message>
        <source>Profils indépendants avec Connexion, Localisation, Protection, Sécurité et Cette session ; mots de passe dans le Trousseau et vérification de l’identité des serveurs.</source>
        <translation>Perfiles independientes con Conexión, Ubicación, Protección, Seguridad y Esta sesión; contraseñas en el Llavero y verificación de la identidad de los servidores.</translation>
    </message>
    <message>
        <source>Auto-déploiement différentiel avec comparaison SHA-256, détails des changements mis en avant, état compact et action Analyser et transférer activée par défaut.</source>
        <translation>Despliegue automático diferencial con comparación SHA-256, detalles de los cambios destacados, estado compacto y acción Analizar y transferir activada por defecto.</translation>
    </message>
    <message>
        <source>Rapport de la dernière tentative Auto-déploiement avec états par fichier, coches vertes, croix rouges et détails d’erreur ; nettoyage de l’affichage sans effacer l’historique ni le plan de reprise.</source>
        <translation>Informe del último intento de Despliegue automático con estados por archivo, marcas verdes, cruces rojas y detalles de error; limpieza de la vista sin borrar el historial ni el plan de reanudación.</translation>
    </message>
    <message>
        <source>Déploiement manuel bidirectionnel de fichiers et dossiers, avec dossiers vides, progression par élément, arrêt et liste des échecs effaçable.</source>
        <translation>Despliegue manual bidireccional de archivos y carpetas, con carpetas vacías, progreso por elemento, detención y lista de errores que se puede borrar.</translation>
    </message>
    <message>
        <source>Navigation par double-clic sur les dossiers et ligne parent, tri par type puis nom, dossiers en premier et colonnes triables ou masquables.</source>
        <translation>Navegación con doble clic en las carpetas y la fila superior, orden por tipo y luego por nombre, carpetas primero y columnas ordenables u ocultables.</translation>
    </message>
    <message>
        <source>Transferts par double-clic ou glisser-déposer entre volets et avec le Finder ; les dépôts ciblent le dossier sous la souris ou ouvert, avec confirmation configurable pour chaque sens.</source>
        <translation>Transferencias con doble clic o arrastrar y soltar entre paneles y con el Finder; lo que se suelta va a la carpeta bajo el puntero o a la abierta, con confirmación configurable para cada sentido.</translation>
    </message>
    <message>
        <source>Protections personnalisables, catégorie Données clients et exceptions de session ; fichiers protégés ignorés lors des envois, téléchargements distants autorisés.</source>
        <translation>Protecciones personalizables, categoría Datos de clientes y excepciones de sesión; archivos protegidos omitidos en los envíos, descargas remotas permitidas.</translation>
    </message>
    <message>
        <source>Colonne de cadenas distante pour modifier une protection durant la session ; suppression avec aperçu des éléments protégés et choix de les conserver ou de les supprimer.</source>
        <translation>Columna de candados remota para cambiar una protección durante la sesión; eliminación con vista previa de los elementos protegidos y opción de conservarlos o eliminarlos.</translation>
    </message>
    <message>
        <source>Choix local par défaut pour les conflits distants, configurable par profil ; choix individuels ou globaux et transfert du plan préparé sans perdre les décisions.</source>
        <translation>Elección local por defecto para los conflictos remotos, configurable por perfil; elecciones individuales o globales y transferencia del plan preparado sin perder las decisiones.</translation>
    </message>
    <message>
        <source>Analyse en vert, transfert en bleu et suppression en rouge, avec progression et pourcentage adaptés à chaque opération.</source>
        <translation>Análisis en verde, transferencia en azul y eliminación en rojo, con progreso y porcentaje adaptados a cada operación.</translation>
    </message>
    <message>
        <source>Historique de cent opérations, détails par fichier, pagination et effacement après confirmation.</source>
        <translation>Historial de cien operaciones, detalles por archivo, paginación y borrado tras confirmación.</translation>
    </message>
    <message>
        <source>Import et export des profils et réglages portables, chiffrement des archives par mot de passe dédié et sauvegardes automatiques dans le dossier choisi ; restauration par défaut après deux confirmations, sans supprimer les archives existantes.</source>
        <translation>Importación y exportación de perfiles y ajustes portátiles, cifrado de los archivos con contraseña propia y copias de seguridad automáticas en la carpeta elegida; restauración de los valores por defecto tras dos confirmaciones, sin eliminar los archivos existentes.</translation>
    </message>
    <message>
        <source>Ouverture des fichiers locaux ou distants avec l’application par défaut ou une application choisie ; copies distantes dans Téléchargements ou un dossier personnalisé, et accès au Finder depuis le volet local.</source>
        <translation>Apertura de archivos locales o remotos con la aplicación por defecto o una elegida; copias remotas en Descargas o en una carpeta personalizada, y acceso al Finder desde el panel local.</translation>
    </message>
    <message>
        <source>Apparence Petit, Standard ou Grand, dossiers bleus ou jaunes et interface en français, anglais, portugais, espagnol ou italien.</source>
        <translation>Apariencia Pequeño, Estándar o Grande, carpetas azules o amarillas e interfaz en francés, inglés, portugués, español o italiano.</translation>
    </message>
    <message>
        <source>Enregistrement automatique, raccourci ⌘⌃U et notifications activés par défaut ; connexion automatique à un seul profil réglable dans Réglages.</source>
        <translation>Guardado automático, atajo ⌘⌃U y notificaciones activados por defecto; conexión automática a un solo perfil configurable en Ajustes.</translation>
    </message>
    <message>
        <source>Volets et file manuelle redimensionnables, chemins actifs abrégés avec affichage complet, aide intégrée et comportement de fermeture configurable.</source>
        <translation>Paneles y cola manual redimensionables, rutas activas abreviadas con visualización completa, ayuda integrada y comportamiento de cierre configurable.</translation>
    </message>
    <message>
        <source>Le site de Vistrel a donné une réponse inattendue à la recherche de mises à jour.</source>
        <translation>El sitio de Vistrel dio una respuesta inesperada a la búsqueda de actualizaciones.</translation>
    </message>
    <message>
        <source>Le site de Vistrel n’a pas répondu à temps à la recherche de mises à jour.</source>
        <translation>El sitio de Vistrel no respondió a tiempo a la búsqueda de actualizaciones.</translation>
    </message>
    <message>
        <source>La connexion sécurisée au site de Vistrel a échoué : son certificat n’a pas pu être vérifié.</source>
        <translation>La conexión segura con el sitio de Vistrel ha fallado: no se ha podido verificar su certificado.</translation>
    </message>
    <message>
        <source>La connexion au site de Vistrel a été interrompue pendant la recherche de mises à jour.</source>
        <translation>La conexión con el sitio de Vistrel se interrumpió durante la búsqueda de actualizaciones.</translation>
    </message>
    <message>
        <source>Le site de Vistrel est injoignable. Vérifiez votre connexion Internet.</source>
        <translation>No se puede acceder al sitio de Vistrel. Compruebe su conexión a Internet.</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Rechercher les mises à jour…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Nouvelle analyse</source>
        <translation>Nuevo análisis</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Quitter Vistrel</source>
        <translation>Salir de Vistrel</translation>
    </message>
    <message>
        <source>Enregistrer les modifications</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Envoyer un avis…</source>
        <translation>Enviar comentarios…</translation>
    </message>
    <message>
        <source>Le rapport est trop volumineux pour être envoyé.</source>
        <translation>El informe es demasiado grande para enviarlo.</translation>
    </message>
    <message>
        <source>3 captures au plus.</source>
        <translation>3 capturas como máximo.</translation>
    </message>
    <message>
        <source>Cette image est trop grande.</source>
        <translation>Esta imagen es demasiado grande.</translation>
    </message>
    <message>
        <source>Ce fichier n’est pas une image PNG, JPEG ou HEIC.</source>
        <translation>Este archivo no es una imagen PNG, JPEG o HEIC.</translation>
    </message>
    <message>
        <source>Certaines anciennes configurations n’ont pas pu être copiées depuis %1. Les originaux y restent : importez-les avec Réglages &gt; Données &gt; Importer… si besoin. Les nouvelles versions seront enregistrées dans Configuration.</source>
        <translation>Algunas configuraciones antiguas no se han podido copiar desde %1. Los originales siguen allí: impórtelos con Ajustes &gt; Datos &gt; Importar… si es necesario. Las nuevas versiones se guardarán en Configuration.</translation>
    </message>
    <message>
        <source>Le profil a été exporté mais n’a pas été supprimé, car il a été modifié pendant l’exportation.</source>
        <translation>El perfil se ha exportado pero no se ha eliminado, porque se modificó durante la exportación.</translation>
    </message>
    <message>
        <source>La configuration est sauvegardée, mais certaines anciennes copies n’ont pas pu être supprimées. Vérifiez l’accès au dossier pour conserver seulement cinq configurations.</source>
        <translation>La configuración está guardada, pero algunas copias antiguas no se han podido eliminar. Compruebe el acceso a la carpeta para conservar solo cinco configuraciones.</translation>
    </message>
    <message>
        <source>L’historique n’a pas pu être effacé. Aucune opération n’a été retirée de l’affichage. Vérifiez l’accès au stockage, puis réessayez.</source>
        <translation>No se pudo borrar el historial. No se ha retirado ninguna operación de la lista. Compruebe el acceso al almacenamiento y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Le nom de « %@ » dans le dossier local cible n’est pas un texte UTF-8 valide. Renommez ou déplacez l’élément, puis relancez l’analyse.</source>
        <translation>El nombre de « %@ » en la carpeta local de destino no es un texto UTF-8 válido. Cambie el nombre del elemento o muévalo y vuelva a ejecutar el análisis.</translation>
    </message>
    <message>
        <source>Le disque ou le partage qui contient le dossier est en lecture seule : rien ne peut y être écrit. Rendez-le accessible en écriture, puis réessayez.</source>
        <translation>El disco o recurso compartido que contiene la carpeta es de solo lectura: no se puede escribir nada en él. Hágalo grabable y reinténtelo.</translation>
    </message>
    <message>
        <source>Transfert réussi</source>
        <translation>Transferencia completada</translation>
    </message>
    <message>
        <source>Transfert avec erreur</source>
        <translation>Transferencia con errores</translation>
    </message>
    <message>
        <source>%1 fichiers transférés. Vous pouvez consulter l’historique dans Vistrel.</source>
        <translation>%1 archivos transferidos. Consulte el historial en Vistrel.</translation>
    </message>
    <message>
        <source>%1 fichiers transférés. Ouvrez Vistrel pour consulter les erreurs.</source>
        <translation>%1 archivos transferidos. Abra Vistrel para consultar los errores.</translation>
    </message>
    <message>
        <source>Analyse terminée</source>
        <translation>Análisis completado</translation>
    </message>
    <message>
        <source>%1 fichiers analysés, %2 changements à transférer.</source>
        <translation>%1 archivos analizados, %2 cambios que transferir.</translation>
    </message>
    <message>
        <source>Analyse : choix nécessaire</source>
        <translation>Análisis: se requiere una decisión</translation>
    </message>
    <message>
        <source>%1 fichiers analysés, %2 conflits à examiner dans Vistrel.</source>
        <translation>%1 archivos analizados, %2 conflictos que revisar en Vistrel.</translation>
    </message>
    <message>
        <source>Échec de la connexion</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Échec de la vérification du dossier local cible</source>
        <translation>Error en la verificación de la carpeta local de destino</translation>
    </message>
    <message>
        <source>Échec de l’analyse</source>
        <translation>Error en el análisis</translation>
    </message>
    <message>
        <source>Ouvrez Vistrel pour consulter le problème et réessayer.</source>
        <translation>Abra Vistrel para consultar el problema y volver a intentarlo.</translation>
    </message>
    <message>
        <source>Le raccourci global n’est pas disponible sur ce bureau.</source>
        <translation>El atajo global no está disponible en este escritorio.</translation>
    </message>
    <message>
        <source>Cette lettre n’est pas disponible avec la disposition actuelle du clavier.</source>
        <translation>Esta letra no está disponible con la distribución de teclado actual.</translation>
    </message>
    <message>
        <source>Ce raccourci est déjà utilisé par le bureau ou une autre application. Choisissez une autre combinaison.</source>
        <translation>Este atajo ya lo usa el escritorio u otra aplicación. Elija otra combinación.</translation>
    </message>
    <message>
        <source>Le raccourci n’a pas pu être activé. Réessayez ou choisissez une autre combinaison.</source>
        <translation>No se pudo activar el atajo. Vuelva a intentarlo o elija otra combinación.</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Auto-déploiement</source>
        <translation>Despliegue automático</translation>
    </message>
    <message>
        <source>Déploiement manuel</source>
        <translation>Despliegue manual</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Vistrel %@ est disponible</source>
        <translation>Vistrel %@ está disponible</translation>
    </message>
    <message>
        <source>Vous utilisez la version %@. Téléchargez l’installateur sur le site de Vistrel : vos profils, mots de passe et réglages sont conservés.</source>
        <translation>Está usando la versión %@. Descargue el instalador en el sitio de Vistrel: sus perfiles, contraseñas y ajustes se conservan.</translation>
    </message>
    <message>
        <source>Vistrel est à jour</source>
        <translation>Vistrel está actualizado</translation>
    </message>
    <message>
        <source>Vous utilisez la dernière version (%@).</source>
        <translation>Está usando la última versión (%@).</translation>
    </message>
    <message>
        <source>La recherche de mises à jour a échoué</source>
        <translation>La búsqueda de actualizaciones ha fallado</translation>
    </message>
    <message>
        <source>Vérifiez votre connexion à Internet, puis réessayez.</source>
        <translation>Compruebe su conexión a Internet y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Comparez cette empreinte avec une source fiable fournie par votre hébergeur avant de l’accepter.</source>
        <translation>Compare esta huella con una fuente fiable proporcionada por su proveedor de alojamiento antes de aceptarla.</translation>
    </message>
    <message>
        <source>Vérifier l’identité du serveur</source>
        <translation>Verificar la identidad del servidor</translation>
    </message>
    <message>
        <source>Refuser</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Faire confiance</source>
        <translation>Confiar</translation>
    </message>
    <message>
        <source>Autoriser l’accès aux profils…</source>
        <translation>Permitir el acceso a los perfiles…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Afficher la barre latérale</source>
        <translation>Mostrar la barra lateral</translation>
    </message>
    <message>
        <source>%@ disponible</source>
        <translation>%@ disponible</translation>
    </message>
    <message>
        <source>fichiers</source>
        <translation>archivos</translation>
    </message>
    <message>
        <source>Temps restant</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Aucun profil enregistré</source>
        <translation>Ningún perfil guardado</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Ouvrir Vistrel</source>
        <translation>Abrir Vistrel</translation>
    </message>
    <message>
        <source>Lancer un transfert</source>
        <translation>Iniciar una transferencia</translation>
    </message>
    <message>
        <source>Une analyse terminée est nécessaire avant le transfert.</source>
        <translation>Se necesita un análisis terminado antes de la transferencia.</translation>
    </message>
    <message>
        <source>Le presse-papiers ne contient pas d’image.</source>
        <translation>El portapapeles no contiene ninguna imagen.</translation>
    </message>
    <message>
        <source>Vous suivez déjà 10 fichiers. Terminez le suivi d’un fichier avant d’en ouvrir un autre.</source>
        <translation>Ya estás siguiendo 10 archivos. Deja de seguir un archivo antes de abrir otro.</translation>
    </message>
    <message>
        <source>Le fichier du serveur a changé depuis son ouverture. Votre copie locale est conservée. Comparez les versions avant de choisir celle à envoyer.</source>
        <translation>El archivo del servidor ha cambiado desde que se abrió. Tu copia local se conserva. Compara las versiones antes de elegir cuál enviar.</translation>
    </message>
    <message>
        <source>Le fichier est encore en cours d’enregistrement. Attendez un instant puis réessayez.</source>
        <translation>El archivo todavía se está guardando. Espera un momento y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Le transfert n’a pas pu être confirmé. Votre copie locale est conservée ; vérifiez la connexion puis réessayez.</source>
        <translation>No se ha podido confirmar la transferencia. Tu copia local se conserva; comprueba la conexión y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>La comparaison intégrée est disponible pour les fichiers texte de moins de 1 Mo. Votre copie locale est conservée.</source>
        <translation>La comparación integrada está disponible para archivos de texto de menos de 1 MB. Tu copia local se conserva.</translation>
    </message>
    <message>
        <source>L’envoi a été arrêté. Votre copie locale est conservée.</source>
        <translation>Se ha detenido el envío. Tu copia local se conserva.</translation>
    </message>
    <message>
        <source>Le fichier local n’est plus accessible. Vérifiez qu’il existe encore et que Vistrel est autorisé à le lire. Aucun nouvel envoi automatique n’est effectué.</source>
        <translation>El archivo local ya no es accesible. Comprueba que sigue existiendo y que Vistrel tiene permiso para leerlo. No se realiza ningún nuevo envío automático.</translation>
    </message>
    <message>
        <source>Impossible de choisir un nom disponible dans le dossier de téléchargement.</source>
        <translation>No se ha podido elegir un nombre disponible en la carpeta de descargas.</translation>
    </message>
    <message>
        <source>Aucune application par défaut ne peut ouvrir ce fichier. Utilisez « Ouvrir avec » pour choisir une application.</source>
        <translation>Ninguna aplicación predeterminada puede abrir este archivo. Usa «Abrir con» para elegir una aplicación.</translation>
    </message>
    <message>
        <source>L’adresse du serveur WebDAV doit commencer par « https:// ».</source>
        <translation>La dirección del servidor WebDAV debe empezar por «https://».</translation>
    </message>
    <message>
        <source>Le serveur WebDAV ne répond pas ou son certificat n’est pas fiable.</source>
        <translation>El servidor WebDAV no responde o su certificado no es fiable.</translation>
    </message>
    <message>
        <source>Le serveur WebDAV a refusé l’identifiant ou le mot de passe.</source>
        <translation>El servidor WebDAV ha rechazado el usuario o la contraseña.</translation>
    </message>
    <message>
        <source>Ce serveur WebDAV ne protège pas les modifications concurrentes et ne peut pas servir à la synchronisation.</source>
        <translation>Este servidor WebDAV no protege los cambios simultáneos y no puede usarse para la sincronización.</translation>
    </message>
    <message>
        <source>La phrase secrète ne correspond pas à celle des autres ordinateurs.</source>
        <translation>La frase secreta no coincide con la de los otros ordenadores.</translation>
    </message>
    <message>
        <source>Les données de synchronisation du serveur sont illisibles.</source>
        <translation>Los datos de sincronización del servidor son ilegibles.</translation>
    </message>
    <message>
        <source>Autoriser les modifications locales</source>
        <translation>Permitir cambios locales</translation>
    </message>
    <message>
        <source>Confirmez le dossier local source pour permettre les copies depuis le dossier local cible, les créations et les suppressions dans ce dossier.</source>
        <translation>Confirme la carpeta local de origen para permitir copias desde la carpeta local de destino, creaciones y eliminaciones en esta carpeta.</translation>
    </message>
    <message>
        <source>Confirmez le dossier local pour permettre les téléchargements, créations et suppressions dans ce dossier.</source>
        <translation>Confirme la carpeta local para permitir descargas, creaciones y eliminaciones en esta carpeta.</translation>
    </message>
    <message>
        <source>Autoriser</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Sélectionnez le dossier local source actuel. Pour changer de racine, utilisez Profils › Dossiers.</source>
        <translation>Seleccione la carpeta local de origen actual. Para cambiar la raíz, use Perfiles › Carpetas.</translation>
    </message>
    <message>
        <source>Sélectionnez le dossier local actuel. Pour changer de racine, utilisez Profils &gt; Dossiers.</source>
        <translation>Seleccione la carpeta local actual. Para cambiar la raíz, use Perfiles &gt; Carpetas.</translation>
    </message>
    <message>
        <source>Déploiement manuel en cours…</source>
        <translation>Despliegue manual en curso…</translation>
    </message>
    <message>
        <source>Transfert manuel arrêté.</source>
        <translation>Transferencia manual detenida.</translation>
    </message>
    <message>
        <source>Opération manuelle terminée avec des échecs.</source>
        <translation>Operación manual terminada con errores.</translation>
    </message>
    <message>
        <source>Opération manuelle terminée.</source>
        <translation>Operación manual terminada.</translation>
    </message>
    <message>
        <source>Suppression en cours…</source>
        <translation>Eliminando…</translation>
    </message>
    <message>
        <source>Recherche des éléments protégés…</source>
        <translation>Buscando elementos protegidos…</translation>
    </message>
    <message>
        <source>Éléments protégés détectés</source>
        <translation>Elementos protegidos encontrados</translation>
    </message>
    <message>
        <source>Cette sélection contient des éléments protégés. Choisissez de les conserver ou de les supprimer avec le reste de la sélection.</source>
        <translation>Esta selección contiene elementos protegidos. Elija conservarlos o eliminarlos con el resto de la selección.</translation>
    </message>
    <message>
        <source>Ce choix concerne uniquement cette suppression. Les règles du profil restent inchangées. Si vous conservez les éléments protégés, leurs dossiers parents nécessaires seront également conservés.</source>
        <translation>Esta elección se aplica solo a esta eliminación. Las reglas del perfil no cambian. Si conserva los elementos protegidos, también se conservarán sus carpetas superiores necesarias.</translation>
    </message>
    <message>
        <source>Éléments internes conservés</source>
        <translation>Elementos internos conservados</translation>
    </message>
    <message>
        <source>Les fichiers internes de Vistrel restent conservés dans les deux cas, ainsi que les dossiers nécessaires pour les contenir.</source>
        <translation>Los archivos internos de Vistrel se conservan en ambos casos, así como las carpetas necesarias para contenerlos.</translation>
    </message>
    <message>
        <source>Éléments exclus conservés</source>
        <translation>Elementos excluidos conservados</translation>
    </message>
    <message>
        <source>Exclus par le profil (Profils &gt; Exclusions), ils ne sont jamais supprimés, pas plus que les dossiers nécessaires pour les contenir.</source>
        <translation>Excluidos por el perfil (Perfiles &gt; Exclusiones), nunca se eliminan, ni tampoco las carpetas necesarias para contenerlos.</translation>
    </message>
    <message>
        <source>Supprimer sauf les éléments protégés</source>
        <translation>Eliminar excepto los elementos protegidos</translation>
    </message>
    <message>
        <source>Supprimer aussi les éléments protégés</source>
        <translation>Eliminar también los elementos protegidos</translation>
    </message>
    <message>
        <source>Collection complète</source>
        <translation>Colección completa</translation>
    </message>
    <message>
        <source>Premiers pas</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Rigueur</source>
        <translation>Rigor</translation>
    </message>
    <message>
        <source>Fidélité</source>
        <translation>Fidelidad</translation>
    </message>
    <message>
        <source>Polyvalence</source>
        <translation>Polivalencia</translation>
    </message>
    <message>
        <source>Sérénité</source>
        <translation>Serenidad</translation>
    </message>
    <message>
        <source>Premier
déploiement</source>
        <translation>Primer
despliegue</translation>
    </message>
    <message>
        <source>Premier
transfert manuel</source>
        <translation>Primera
transferencia manual</translation>
    </message>
    <message>
        <source>Première
protection</source>
        <translation>Primera
protección</translation>
    </message>
    <message>
        <source>10
déploiements</source>
        <translation>10
despliegues</translation>
    </message>
    <message>
        <source>100
déploiements</source>
        <translation>100
despliegues</translation>
    </message>
    <message>
        <source>1&#xa0;000
déploiements</source>
        <translation>1&#xa0;000
despliegues</translation>
    </message>
    <message>
        <source>25
sans échec</source>
        <translation>25
sin fallos</translation>
    </message>
    <message>
        <source>50 transferts
chiffrés</source>
        <translation>50 transferencias
cifradas</translation>
    </message>
    <message>
        <source>Règles
partagées</source>
        <translation>Reglas
compartidas</translation>
    </message>
    <message>
        <source>1
mois</source>
        <translation>1
mes</translation>
    </message>
    <message>
        <source>6
mois</source>
        <translation>6
meses</translation>
    </message>
    <message>
        <source>1
an</source>
        <translation>1
año</translation>
    </message>
    <message>
        <source>Multi-
sites</source>
        <translation>Multi-
sitio</translation>
    </message>
    <message>
        <source>100 déploiements
locaux</source>
        <translation>100 despliegues
locales</translation>
    </message>
    <message>
        <source>Toujours
prêt</source>
        <translation>Siempre
listo</translation>
    </message>
    <message>
        <source>Plan
relu</source>
        <translation>Plan
revisado</translation>
    </message>
    <message>
        <source>Conflit
maîtrisé</source>
        <translation>Conflicto
controlado</translation>
    </message>
    <message>
        <source>Filet de
sécurité</source>
        <translation>Red de
seguridad</translation>
    </message>
    <message>
        <source>Binary
master</source>
        <translation>Binary
master</translation>
    </message>
    <message>
        <source>Réussir un premier transfert d’Auto-déploiement.</source>
        <translation>Completar una primera transferencia de Despliegue automático.</translation>
    </message>
    <message>
        <source>Transférer un fichier dans Déploiement manuel.</source>
        <translation>Transferir un archivo en Despliegue manual.</translation>
    </message>
    <message>
        <source>Ajouter une protection personnalisée à un profil.</source>
        <translation>Añadir una protección personalizada a un perfil.</translation>
    </message>
    <message>
        <source>Réussir 10 transferts d’Auto-déploiement.</source>
        <translation>Completar 10 transferencias de Despliegue automático.</translation>
    </message>
    <message>
        <source>Réussir 100 transferts d’Auto-déploiement.</source>
        <translation>Completar 100 transferencias de Despliegue automático.</translation>
    </message>
    <message>
        <source>Réussir 1&#xa0;000 transferts d’Auto-déploiement.</source>
        <translation>Completar 1&#xa0;000 transferencias de Despliegue automático.</translation>
    </message>
    <message>
        <source>Réussir 25 transferts d’Auto-déploiement à la suite, sans échec.</source>
        <translation>Completar 25 transferencias de Despliegue automático seguidas, sin fallos.</translation>
    </message>
    <message>
        <source>Réussir 50 transferts en SFTP ou FTPS.</source>
        <translation>Completar 50 transferencias por SFTP o FTPS.</translation>
    </message>
    <message>
        <source>Appliquer des règles à un profil.</source>
        <translation>Aplicar reglas a un perfil.</translation>
    </message>
    <message>
        <source>Réussir un déploiement un mois après le premier.</source>
        <translation>Completar un despliegue un mes después del primero.</translation>
    </message>
    <message>
        <source>Réussir un déploiement six mois après le premier.</source>
        <translation>Completar un despliegue seis meses después del primero.</translation>
    </message>
    <message>
        <source>Réussir un déploiement un an après le premier.</source>
        <translation>Completar un despliegue un año después del primero.</translation>
    </message>
    <message>
        <source>Réussir un déploiement avec trois profils différents.</source>
        <translation>Completar un despliegue con tres perfiles diferentes.</translation>
    </message>
    <message>
        <source>Réussir 100 transferts d’Auto-déploiement vers une destination locale.</source>
        <translation>Completar 100 transferencias de Despliegue automático hacia un destino local.</translation>
    </message>
    <message>
        <source>Lancer 10 transferts depuis la barre des menus ou le raccourci global.</source>
        <translation>Iniciar 10 transferencias desde la barra de menús o el atajo global.</translation>
    </message>
    <message>
        <source>Décocher une opération dans « Détails des changements » avant un transfert.</source>
        <translation>Desmarcar una operación en «Detalles de los cambios» antes de una transferencia.</translation>
    </message>
    <message>
        <source>Choisir la version à conserver d’un fichier modifié sur le serveur.</source>
        <translation>Elegir la versión que se conserva de un archivo modificado en el servidor.</translation>
    </message>
    <message>
        <source>Exporter une archive de configuration ou activer la sauvegarde automatique.</source>
        <translation>Exportar un archivo de configuración o activar la copia de seguridad automática.</translation>
    </message>
    <message>
        <source>Obtenir les dix-huit autres badges.</source>
        <translation>Obtener las otras dieciocho insignias.</translation>
    </message>
    <message>
        <source>Premier transfert d’Auto-déploiement réussi.</source>
        <translation>Primera transferencia de Despliegue automático completada.</translation>
    </message>
    <message>
        <source>Premier fichier transféré dans Déploiement manuel.</source>
        <translation>Primer archivo transferido en Despliegue manual.</translation>
    </message>
    <message>
        <source>Première protection personnalisée ajoutée à un profil.</source>
        <translation>Primera protección personalizada añadida a un perfil.</translation>
    </message>
    <message>
        <source>10 transferts d’Auto-déploiement réussis.</source>
        <translation>10 transferencias de Despliegue automático completadas.</translation>
    </message>
    <message>
        <source>100 transferts d’Auto-déploiement réussis.</source>
        <translation>100 transferencias de Despliegue automático completadas.</translation>
    </message>
    <message>
        <source>1 000 transferts d’Auto-déploiement réussis.</source>
        <translation>1 000 transferencias de Despliegue automático completadas.</translation>
    </message>
    <message>
        <source>25 transferts d’Auto-déploiement réussis à la suite, sans échec.</source>
        <translation>25 transferencias de Despliegue automático completadas seguidas, sin fallos.</translation>
    </message>
    <message>
        <source>50 transferts réussis en SFTP ou FTPS.</source>
        <translation>50 transferencias completadas por SFTP o FTPS.</translation>
    </message>
    <message>
        <source>Des règles appliquées à un profil.</source>
        <translation>Reglas aplicadas a un perfil.</translation>
    </message>
    <message>
        <source>Un déploiement réussi un mois après le premier.</source>
        <translation>Un despliegue completado un mes después del primero.</translation>
    </message>
    <message>
        <source>Un déploiement réussi six mois après le premier.</source>
        <translation>Un despliegue completado seis meses después del primero.</translation>
    </message>
    <message>
        <source>Un déploiement réussi un an après le premier.</source>
        <translation>Un despliegue completado un año después del primero.</translation>
    </message>
    <message>
        <source>Des déploiements réussis avec trois profils différents.</source>
        <translation>Despliegues completados con tres perfiles diferentes.</translation>
    </message>
    <message>
        <source>100 transferts d’Auto-déploiement réussis vers une destination locale.</source>
        <translation>100 transferencias de Despliegue automático completadas hacia un destino local.</translation>
    </message>
    <message>
        <source>10 transferts lancés depuis la barre des menus ou le raccourci global.</source>
        <translation>10 transferencias iniciadas desde la barra de menús o el atajo global.</translation>
    </message>
    <message>
        <source>Une opération décochée dans « Détails des changements » avant un transfert.</source>
        <translation>Una operación desmarcada en «Detalles de los cambios» antes de una transferencia.</translation>
    </message>
    <message>
        <source>La version à conserver choisie pour un fichier modifié sur le serveur.</source>
        <translation>La versión que se conserva elegida para un archivo modificado en el servidor.</translation>
    </message>
    <message>
        <source>Configuration mise à l’abri : archive exportée ou sauvegarde automatique activée.</source>
        <translation>Configuración a salvo: archivo exportado o copia de seguridad automática activada.</translation>
    </message>
    <message>
        <source>Les dix-huit autres badges obtenus.</source>
        <translation>Las otras dieciocho insignias obtenidas.</translation>
    </message>
    <message>
        <source>Déploiement web sécurisé</source>
        <translation>Despliegue web seguro</translation>
    </message>
    <message>
        <source>Conçu et développé par Dunmere</source>
        <translation>Diseñado y desarrollado por Dunmere</translation>
    </message>
    <message>
        <source>Compatible avec les ordinateurs x86-64 et ARM64 • Linux avec Qt 6.4 ou version ultérieure</source>
        <translation>Compatible con ordenadores x86-64 y ARM64 • Linux con Qt 6.4 o posterior</translation>
    </message>
    <message>
        <source>Site officiel de Vistrel</source>
        <translation>Sitio oficial de Vistrel</translation>
    </message>
    <message>
        <source>Politique de confidentialité</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Licences et composants tiers</source>
        <translation>Licencias y componentes de terceros</translation>
    </message>
    <message>
        <source>Lettrage Cabin - SIL Open Font License 1.1</source>
        <translation>Tipografía Cabin - SIL Open Font License 1.1</translation>
    </message>
    <message>
        <source>Licence du lettrage</source>
        <translation>Licencia de la tipografía</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Versión %@</translation>
    </message>
    <message>
        <source>Analysez les différences, vérifiez les changements puis envoyez vos fichiers.</source>
        <translation>Analice las diferencias, revise los cambios y envíe sus archivos.</translation>
    </message>
    <message>
        <source>Deux volets, un geste</source>
        <translation>Dos paneles, un gesto</translation>
    </message>
    <message>
        <source>Transférez vos fichiers entre cet ordinateur et le serveur, par glisser-déposer ou double-clic.</source>
        <translation>Transfiera sus archivos entre este ordenador y el servidor arrastrando y soltando o con doble clic.</translation>
    </message>
    <message>
        <source>Vos profils à portée de main</source>
        <translation>Sus perfiles a mano</translation>
    </message>
    <message>
        <source>Retrouvez vos connexions et vos dossiers pour chaque projet. Vos profils sont chiffrés sur cet ordinateur.</source>
        <translation>Encuentre sus conexiones y carpetas de cada proyecto. Sus perfiles están cifrados en este ordenador.</translation>
    </message>
    <message>
        <source>Des protections sur mesure</source>
        <translation>Protecciones a medida</translation>
    </message>
    <message>
        <source>Préservez les fichiers sensibles et adaptez les règles à chaque profil.</source>
        <translation>Preserve los archivos sensibles y adapte las reglas a cada perfil.</translation>
    </message>
    <message>
        <source>Gardez le fil des transferts</source>
        <translation>Siga el hilo de las transferencias</translation>
    </message>
    <message>
        <source>Consultez les opérations réalisées et repérez rapidement les éventuels échecs.</source>
        <translation>Consulte las operaciones realizadas y detecte rápidamente posibles fallos.</translation>
    </message>
    <message>
        <source>Un confort à votre mesure</source>
        <translation>Una comodidad a su medida</translation>
    </message>
    <message>
        <source>Apparence claire, sombre ou système, taille du texte et couleur des dossiers.</source>
        <translation>Apariencia clara, oscura o del sistema, tamaño del texto y color de las carpetas.</translation>
    </message>
    <message>
        <source>Modifiez vos fichiers en ligne</source>
        <translation>Edite sus archivos en línea</translation>
    </message>
    <message>
        <source>Ouvrez plusieurs fichiers du serveur dans votre éditeur. Vistrel vérifie le serveur avant d’envoyer vos modifications.</source>
        <translation>Abra varios archivos del servidor en su editor. Vistrel comprueba el servidor antes de enviar sus cambios.</translation>
    </message>
    <message>
        <source>Sauvegardez votre configuration</source>
        <translation>Guarde una copia de su configuración</translation>
    </message>
    <message>
        <source>Conservez automatiquement des copies chiffrées de vos profils et réglages.</source>
        <translation>Conserve automáticamente copias cifradas de sus perfiles y ajustes.</translation>
    </message>
    <message>
        <source>Vos profils sur tous vos ordinateurs</source>
        <translation>Sus perfiles en todos sus ordenadores</translation>
    </message>
    <message>
        <source>Retrouvez profils et réglages sur chaque ordinateur grâce à la synchronisation WebDAV, chiffrés de bout en bout. Les mots de passe restent sur chaque ordinateur.</source>
        <translation>Encuentre perfiles y ajustes en cada ordenador gracias a la sincronización WebDAV, cifrados de extremo a extremo. Las contraseñas se quedan en cada ordenador.</translation>
    </message>
    <message>
        <source>Réutilisez vos règles</source>
        <translation>Reutilice sus reglas</translation>
    </message>
    <message>
        <source>Appliquez vos protections et exclusions d’un profil à l’autre, ou partagez-les dans un fichier.</source>
        <translation>Aplique sus protecciones y exclusiones de un perfil a otro, o compártalas en un archivo.</translation>
    </message>
    <message>
        <source>Vos fichiers locaux et votre serveur, en toute simplicité.</source>
        <translation>Sus archivos locales y su servidor, con toda sencillez.</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Retrouvez cet écran à tout moment dans le menu Aide.</source>
        <translation>Encuentre esta pantalla en cualquier momento en el menú Ayuda.</translation>
    </message>
    <message>
        <source> Le disque du dossier des fichiers de Vistrel est plein : libérez-y de l’espace, puis réessayez.</source>
        <translation> El disco de la carpeta de archivos de Vistrel está lleno: libere espacio en él y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Le profil a changé. Votre fichier reste sur cet ordinateur. Revenez au profil d’origine pour l’envoyer.</source>
        <translation>El perfil ha cambiado. Su archivo permanece en este ordenador. Vuelva al perfil original para enviarlo.</translation>
    </message>
    <message>
        <source>Vistrel ne s’est pas fermé normalement. Une copie modifiée et non envoyée a été conservée dans l’Espace de travail : %@.</source>
        <translation>Vistrel no se cerró correctamente. Se ha conservado una copia modificada y no enviada en el Espacio de trabajo: %@.</translation>
    </message>
    <message>
        <source>Vistrel ne s’est pas fermé normalement. %d copies modifiées et non envoyées ont été conservées dans l’Espace de travail.</source>
        <translation>Vistrel no se cerró correctamente. Se han conservado %d copias modificadas y no enviadas en el Espacio de trabajo.</translation>
    </message>
    <message>
        <source>Terminez d’abord le suivi de ce fichier dans Édition distante, puis renommez-le.</source>
        <translation>Termine primero el seguimiento de este archivo en Edición remota y luego cámbiele el nombre.</translation>
    </message>
    <message>
        <source>Une ancienne copie locale a été conservée sous le nom « %@ ».</source>
        <translation>Se ha conservado una copia local anterior con el nombre «%@».</translation>
    </message>
    <message>
        <source>Le trousseau du bureau n’a pas pu enregistrer les informations du compte.</source>
        <translation>El depósito de claves del escritorio no ha podido guardar la información de la cuenta.</translation>
    </message>
    <message>
        <source>Profil modifié sur un autre ordinateur : vérifiez l’analyse avant de transférer.</source>
        <translation>Perfil modificado en otro ordenador: revise el análisis antes de transferir.</translation>
    </message>
    <message>
        <source>Opération en cours</source>
        <translation>Operación en curso</translation>
    </message>
    <message>
        <source>Choisissez où placer le dossier Vistrel (Documents ou un autre dossier), ou un dossier Vistrel existant. Les fichiers existants seront conservés.</source>
        <translation>Elija dónde colocar la carpeta Vistrel (Documents u otra carpeta), o una carpeta Vistrel existente. Los archivos existentes se conservarán.</translation>
    </message>
    <message>
        <source>L’historique des déploiements du dossier « %@ » n’a pas pu être lu : %@. Le fichier est laissé tel quel ; l’historique affiché reste vide tant qu’il ne peut pas être lu.</source>
        <translation>No se pudo leer el historial de despliegues de la carpeta « %@ »: %@. El archivo se deja tal cual; el historial mostrado queda vacío mientras no se pueda leer.</translation>
    </message>
    <message>
        <source>L’historique des déploiements était endommagé : il a été mis de côté sous « %@ ». Les opérations qui ont pu être lues restent affichées.</source>
        <translation>El historial de despliegues estaba dañado: se ha apartado como « %@ ». Las operaciones que se pudieron leer siguen mostrándose.</translation>
    </message>
    <message>
        <source>Cette opération n’a pas pu être ajoutée à l’historique des déploiements du dossier « %@ » : %@. Elle reste affichée jusqu’à la fermeture de Vistrel.</source>
        <translation>No se pudo añadir esta operación al historial de despliegues de la carpeta « %@ »: %@. Seguirá mostrándose hasta que se cierre Vistrel.</translation>
    </message>
    <message>
        <source>Le profil « %1 » est illisible sur le serveur.</source>
        <translation>El perfil «%1» es ilegible en el servidor.</translation>
    </message>
    <message>
        <source>Vistrel ne peut pas écrire dans le dossier « %@ » : %@. Vos profils et réglages ne peuvent pas être enregistrés tant que ce dossier refuse l’écriture : libérez de l’espace ou rendez-le accessible en écriture.</source>
        <translation>Vistrel no puede escribir en la carpeta « %@ »: %@. Tus perfiles y ajustes no pueden guardarse mientras esta carpeta rechace la escritura: libera espacio o permite escribir en ella.</translation>
    </message>
    <message>
        <source>Les modifications de cet ordinateur n’ont pas pu être enregistrées sur le serveur WebDAV. Nouvel essai automatique.</source>
        <translation>Los cambios de este ordenador no se han podido guardar en el servidor WebDAV. Nuevo intento automático.</translation>
    </message>
    <message>
        <source>La copie « %@ » n’a pas pu être supprimée de l’Espace de travail. %@ Vistrel réessaiera au prochain démarrage.</source>
        <translation>No se ha podido eliminar la copia « %@ » del Espacio de trabajo. %@ Vistrel lo volverá a intentar en el próximo inicio.</translation>
    </message>
    <message>
        <source>son nom est vide</source>
        <translation>su nombre está vacío</translation>
    </message>
    <message>
        <source>son nom est « . » ou « .. »</source>
        <translation>su nombre es « . » o « .. »</translation>
    </message>
    <message>
        <source>son nom contient « / »</source>
        <translation>su nombre contiene « / »</translation>
    </message>
    <message>
        <source>son nom contient « \ », qu’un serveur peut lire comme un séparateur de dossiers</source>
        <translation>su nombre contiene « \ », que un servidor puede interpretar como separador de carpetas</translation>
    </message>
    <message>
        <source>son nom contient un caractère de contrôle</source>
        <translation>su nombre contiene un carácter de control</translation>
    </message>
    <message>
        <source>son nom n’est pas écrit en UTF-8</source>
        <translation>su nombre no está escrito en UTF-8</translation>
    </message>
    <message>
        <source>le serveur l’indique deux fois</source>
        <translation>el servidor lo indica dos veces</translation>
    </message>
    <message>
        <source>sa taille n’est pas valide</source>
        <translation>su tamaño no es válido</translation>
    </message>
    <message>
        <source>« %@ » n’est pas affiché : %@.</source>
        <translation>« %@ » no se muestra: %@.</translation>
    </message>
    <message>
        <source>Le nom de « %@ » est trop long pour un dossier local : 255 octets au plus. Renommez-le sur le serveur, puis réessayez.</source>
        <translation>El nombre de « %@ » es demasiado largo para una carpeta local: 255 bytes como máximo. Cámbielo de nombre en el servidor y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Le dossier « %@ » du serveur contient un élément inutilisable, « %@ » : %@. Rien n’y a été modifié.</source>
        <translation>La carpeta « %@ » del servidor contiene un elemento inutilizable, « %@ »: %@. No se ha modificado nada en ella.</translation>
    </message>
    <message>
        <source>Aucune analyse disponible</source>
        <translation>Ningún análisis disponible</translation>
    </message>
    <message>
        <source>Test de connexion en cours</source>
        <translation>Prueba de conexión en curso</translation>
    </message>
    <message>
        <source>Analyse terminée • %1 changement(s) détecté(s)</source>
        <translation>Análisis completado • %1 cambio(s) detectado(s)</translation>
    </message>
    <message>
        <source>Analyse terminée • transfert appliqué</source>
        <translation>Análisis completado • transferencia aplicada</translation>
    </message>
    <message>
        <source>Analyse terminée • certains transferts sont à relancer</source>
        <translation>Análisis completado • algunas transferencias deben reintentarse</translation>
    </message>
    <message>
        <source>Dossier local source : %1 · Dossier local cible : %2</source>
        <translation>Carpeta local de origen: %1 · Carpeta local de destino: %2</translation>
    </message>
    <message>
        <source>Éléments locaux : %1 · Éléments distants : %2</source>
        <translation>Elementos locales: %1 · Elementos remotos: %2</translation>
    </message>
    <message>
        <source>Compare le dossier local source et le dossier local cible sans modifier aucun fichier.</source>
        <translation>Compara la carpeta local de origen con la carpeta local de destino sin modificar ningún archivo.</translation>
    </message>
    <message>
        <source>Compare les dossiers local et distant sans modifier aucun fichier.</source>
        <translation>Compara las carpetas local y remota sin modificar ningún archivo.</translation>
    </message>
    <message>
        <source>Arrêter l’analyse</source>
        <translation>Detener el análisis</translation>
    </message>
    <message>
        <source>Arrêter le transfert</source>
        <translation>Detener la transferencia</translation>
    </message>
    <message>
        <source>Temps restant -</source>
        <translation>Tiempo restante -</translation>
    </message>
    <message>
        <source>Environ %1</source>
        <translation>Aproximadamente %1</translation>
    </message>
    <message>
        <source>Dossier local</source>
        <translation>Carpeta local</translation>
    </message>
    <message>
        <source>Dossier local source</source>
        <translation>Carpeta local de origen</translation>
    </message>
    <message>
        <source>Aucun dossier local source sélectionné</source>
        <translation>Ninguna carpeta local de origen seleccionada</translation>
    </message>
    <message>
        <source>Dossier distant</source>
        <translation>Carpeta remota</translation>
    </message>
    <message>
        <source>Dossier local cible</source>
        <translation>Carpeta local de destino</translation>
    </message>
    <message>
        <source>Aucun dossier local cible sélectionné</source>
        <translation>Ninguna carpeta local de destino seleccionada</translation>
    </message>
    <message>
        <source>Sans confirmation</source>
        <translation>Sin confirmación</translation>
    </message>
    <message>
        <source>Réglé dans Profils &gt; Déploiement.</source>
        <translation>Ajustado en Perfiles &gt; Despliegue.</translation>
    </message>
    <message>
        <source>Profil utilisé « %1 »</source>
        <translation>Perfil en uso «%1»</translation>
    </message>
    <message>
        <source>Choisir le dossier local</source>
        <translation>Elegir la carpeta local</translation>
    </message>
    <message>
        <source>Configurer le dossier distant</source>
        <translation>Configurar la carpeta remota</translation>
    </message>
    <message>
        <source>Masquer le chemin complet</source>
        <translation>Ocultar la ruta completa</translation>
    </message>
    <message>
        <source>Afficher le chemin complet</source>
        <translation>Mostrar la ruta completa</translation>
    </message>
    <message>
        <source>Choisir…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>- Mo/s</source>
        <translation>- MB/s</translation>
    </message>
    <message>
        <source>À transférer</source>
        <translation>Por transferir</translation>
    </message>
    <message>
        <source>Réussis</source>
        <translation>Correctos</translation>
    </message>
    <message>
        <source>Échecs</source>
        <translation>Fallidos</translation>
    </message>
    <message>
        <source>Écoulé</source>
        <translation>Transcurrido</translation>
    </message>
    <message>
        <source>Récupérer depuis la synchronisation WebDAV</source>
        <translation>Recuperar desde la sincronización WebDAV</translation>
    </message>
    <message>
        <source>Autoriser Documents/Vistrel…</source>
        <translation>Permitir Documents/Vistrel…</translation>
    </message>
    <message>
        <source>Attention · 1 nom accentué est codé autrement sur le serveur</source>
        <translation>Atención · 1 nombre con acentos está codificado de otra forma en el servidor</translation>
    </message>
    <message>
        <source>Attention · %d noms accentués sont codés autrement sur le serveur</source>
        <translation>Atención · %d nombres con acentos están codificados de otra forma en el servidor</translation>
    </message>
    <message>
        <source>Ses accents sont écrits sous la forme décomposée de macOS : les liens de votre site ne le trouvent pas (erreur 404). En attendant, Vistrel le met à jour sous son nom actuel.</source>
        <translation>Sus acentos están escritos en la forma descompuesta de macOS: los enlaces de su sitio no lo encuentran (error 404). Mientras tanto, Vistrel lo actualiza con su nombre actual.</translation>
    </message>
    <message>
        <source>Leurs accents sont écrits sous la forme décomposée de macOS : les liens de votre site ne les trouvent pas (erreur 404). En attendant, Vistrel les met à jour sous leur nom actuel.</source>
        <translation>Sus acentos están escritos en la forma descompuesta de macOS: los enlaces de su sitio no los encuentran (error 404). Mientras tanto, Vistrel los actualiza con sus nombres actuales.</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Renombrar…</translation>
    </message>
    <message>
        <source>Attention · 1 fichier temporaire de Vistrel reste dans le dossier local cible</source>
        <translation>Atención · 1 archivo temporal de Vistrel queda en la carpeta local de destino</translation>
    </message>
    <message>
        <source>Attention · %d fichiers temporaires de Vistrel restent dans le dossier local cible</source>
        <translation>Atención · %d archivos temporales de Vistrel quedan en la carpeta local de destino</translation>
    </message>
    <message>
        <source>Il provient d’une copie interrompue (disque débranché, mise en veille, arrêt forcé) et peut exposer le contenu d’un de vos fichiers. Seuls les fichiers de plus d’une heure sont proposés.</source>
        <translation>Procede de una copia interrumpida (disco desconectado, reposo, apagado forzado) y puede exponer el contenido de uno de sus archivos. Solo se proponen los archivos de más de una hora.</translation>
    </message>
    <message>
        <source>Ils proviennent de copies interrompues (disque débranché, mise en veille, arrêt forcé) et peuvent exposer le contenu de vos fichiers. Seuls ceux de plus d’une heure sont proposés.</source>
        <translation>Proceden de copias interrumpidas (disco desconectado, reposo, apagado forzado) y pueden exponer el contenido de sus archivos. Solo se proponen los de más de una hora.</translation>
    </message>
    <message>
        <source>Attention · 1 fichier temporaire de Vistrel reste sur le serveur</source>
        <translation>Atención · 1 archivo temporal de Vistrel queda en el servidor</translation>
    </message>
    <message>
        <source>Attention · %d fichiers temporaires de Vistrel restent sur le serveur</source>
        <translation>Atención · %d archivos temporales de Vistrel quedan en el servidor</translation>
    </message>
    <message>
        <source>Il provient d’un envoi interrompu (coupure, mise en veille, arrêt forcé) et peut exposer le contenu d’un de vos fichiers. Seuls les fichiers de plus d’une heure sont proposés.</source>
        <translation>Procede de un envío interrumpido (corte, reposo, apagado forzado) y puede exponer el contenido de uno de sus archivos. Solo se proponen los archivos de más de una hora.</translation>
    </message>
    <message>
        <source>Ils proviennent d’envois interrompus (coupure, mise en veille, arrêt forcé) et peuvent exposer le contenu de vos fichiers. Seuls ceux de plus d’une heure sont proposés.</source>
        <translation>Proceden de envíos interrumpidos (corte, reposo, apagado forzado) y pueden exponer el contenido de sus archivos. Solo se proponen los de más de una hora.</translation>
    </message>
    <message>
        <source>Supprimer…</source>
        <translation>Eliminar…</translation>
    </message>
    <message>
        <source>Renommer les noms accentués sur le serveur</source>
        <translation>Renombrar los nombres con acentos en el servidor</translation>
    </message>
    <message>
        <source>Le nom visible ne change pas : seuls les accents sont recodés sous la forme standard du Web, comme le font les autres logiciels FTP. Chaque élément est vérifié juste avant d’être renommé ; rien n’est remplacé ni supprimé.</source>
        <translation>El nombre visible no cambia: solo los acentos se recodifican en la forma estándar de la Web, como hacen los demás programas FTP. Cada elemento se comprueba justo antes de renombrarlo; no se sustituye ni se elimina nada.</translation>
    </message>
    <message>
        <source>Si un lien de votre site utilise l’ancienne forme, il faudra le corriger. C’est rare : les éditeurs écrivent les liens sous la forme standard. Une nouvelle analyse est ensuite nécessaire.</source>
        <translation>Si un enlace de su sitio usa la forma antigua, habrá que corregirlo. Es raro: los editores escriben los enlaces en la forma estándar. Después hace falta un nuevo análisis.</translation>
    </message>
    <message>
        <source>Supprimer les fichiers temporaires de Vistrel</source>
        <translation>Eliminar los archivos temporales de Vistrel</translation>
    </message>
    <message>
        <source>Chaque fichier est vérifié juste avant sa suppression. Les fichiers de votre site ne sont pas touchés.</source>
        <translation>Cada archivo se comprueba justo antes de eliminarlo. Los archivos de su sitio no se tocan.</translation>
    </message>
    <message>
        <source>Renommer 1 élément</source>
        <translation>Renombrar 1 elemento</translation>
    </message>
    <message>
        <source>Renommer %d éléments</source>
        <translation>Renombrar %d elementos</translation>
    </message>
    <message>
        <source>Supprimer 1 fichier</source>
        <translation>Eliminar 1 archivo</translation>
    </message>
    <message>
        <source>Supprimer %d fichiers</source>
        <translation>Eliminar %d archivos</translation>
    </message>
    <message>
        <source>Les fichiers supprimés vont dans la Corbeille ou dans « Versions remplacées », jamais effacés. Les suppressions ne commencent qu’après la réussite des copies. Conservez votre propre sauvegarde.</source>
        <translation>Los archivos eliminados van a la Papelera o a « Versions remplacées », nunca se borran. Las eliminaciones solo empiezan cuando las copias han terminado bien. Conserve su propia copia de seguridad.</translation>
    </message>
    <message>
        <source>Les suppressions sont définitives et ne commencent qu’après la réussite des envois. Conservez votre propre sauvegarde.</source>
        <translation>Las eliminaciones son definitivas y solo empiezan cuando los envíos han terminado bien. Conserve su propia copia de seguridad.</translation>
    </message>
    <message>
        <source>Confirmer le déploiement</source>
        <translation>Confirmar el despliegue</translation>
    </message>
    <message>
        <source>Seules les opérations sélectionnées dans ce plan seront exécutées.</source>
        <translation>Solo se ejecutarán las operaciones seleccionadas en este plan.</translation>
    </message>
    <message>
        <source>Ajouts</source>
        <translation>Adiciones</translation>
    </message>
    <message>
        <source>Modifications</source>
        <translation>Modificaciones</translation>
    </message>
    <message>
        <source>Suppressions</source>
        <translation>Eliminaciones</translation>
    </message>
    <message>
        <source>Protections désactivées</source>
        <translation>Protecciones desactivadas</translation>
    </message>
    <message>
        <source>Réussi</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Partiel</source>
        <translation>Parcial</translation>
    </message>
    <message>
        <source>Arrêté</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>AJOUTER</source>
        <translation>AÑADIR</translation>
    </message>
    <message>
        <source>MODIFIER</source>
        <translation>MODIFICAR</translation>
    </message>
    <message>
        <source>SUPPRIMER</source>
        <translation>ELIMINAR</translation>
    </message>
    <message>
        <source>IDENTIQUE</source>
        <translation>IDÉNTICO</translation>
    </message>
    <message>
        <source>PROTÉGÉ</source>
        <translation>PROTEGIDO</translation>
    </message>
    <message>
        <source>NON GÉRÉ</source>
        <translation>NO GESTIONADO</translation>
    </message>
    <message>
        <source>Non confirmé</source>
        <translation>No confirmado</translation>
    </message>
    <message>
        <source>%1 opération(s)</source>
        <translation>%1 operación(es)</translation>
    </message>
    <message>
        <source>Page %1 sur %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>%1/%2 réussis</source>
        <translation>%1/%2 correctos</translation>
    </message>
    <message>
        <source>Effacer tout l’historique ?</source>
        <translation>¿Borrar todo el historial?</translation>
    </message>
    <message>
        <source>Toutes les entrées et leurs détails seront supprimés définitivement. Les fichiers locaux, les serveurs et les profils ne seront pas modifiés.</source>
        <translation>Todas las entradas y sus detalles se eliminarán definitivamente. Los archivos locales, los servidores y los perfiles no se modificarán.</translation>
    </message>
    <message>
        <source>Tout effacer</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Volume transféré</source>
        <translation>Volumen transferido</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Transfert</source>
        <translation>Transferencia</translation>
    </message>
    <message>
        <source>Détails des fichiers</source>
        <translation>Detalles de los archivos</translation>
    </message>
    <message>
        <source>Aucun fichier transféré.</source>
        <translation>Ningún archivo transferido.</translation>
    </message>
    <message>
        <source>Le détail par fichier n’est pas disponible pour cette ancienne opération.</source>
        <translation>El detalle por archivo no está disponible para esta operación antigua.</translation>
    </message>
    <message>
        <source>Nouveau badge</source>
        <translation>Nueva insignia</translation>
    </message>
    <message>
        <source>Badges</source>
        <translation>Insignias</translation>
    </message>
    <message>
        <source>Effacer l’historique</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Aucun déploiement</source>
        <translation>Ningún despliegue</translation>
    </message>
    <message>
        <source>Les cent dernières opérations apparaîtront ici, sans secret ni mot de passe.</source>
        <translation>Las últimas cien operaciones aparecerán aquí, sin secretos ni contraseñas.</translation>
    </message>
    <message>
        <source>Page précédente</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Page suivante</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Détails affichés</source>
        <translation>Detalles visibles</translation>
    </message>
    <message>
        <source>Détails masqués</source>
        <translation>Detalles ocultos</translation>
    </message>
    <message>
        <source>Le dossier local source n’a pas pu être autorisé. Sélectionnez-le à nouveau.</source>
        <translation>No se ha podido autorizar la carpeta local de origen. Selecciónela de nuevo.</translation>
    </message>
    <message>
        <source>Le dossier local n’a pas pu être autorisé. Sélectionnez-le à nouveau.</source>
        <translation>No se ha podido autorizar la carpeta local. Selecciónela de nuevo.</translation>
    </message>
    <message>
        <source>Dossier local source modifié. Lancez une nouvelle analyse.</source>
        <translation>Carpeta local de origen modificada. Inicie un nuevo análisis.</translation>
    </message>
    <message>
        <source>Dossier local modifié. Lancez une nouvelle analyse.</source>
        <translation>Carpeta local modificada. Inicie un nuevo análisis.</translation>
    </message>
    <message>
        <source>Dossier local cible modifié. Lancez une nouvelle analyse.</source>
        <translation>Carpeta local de destino modificada. Inicie un nuevo análisis.</translation>
    </message>
    <message>
        <source>Le dossier choisi n’a pas été appliqué : une opération a commencé pendant sa vérification. Choisissez-le à nouveau.</source>
        <translation>La carpeta elegida no se ha aplicado: una operación comenzó durante su verificación. Elíjala de nuevo.</translation>
    </message>
    <message>
        <source>Choisir le dossier local source</source>
        <translation>Elegir la carpeta local de origen</translation>
    </message>
    <message>
        <source>Tous les fichiers et sous-dossiers de ce dossier pourront être copiés vers le dossier local cible.</source>
        <translation>Todos los archivos y subcarpetas de esta carpeta podrán copiarse a la carpeta local de destino.</translation>
    </message>
    <message>
        <source>Tous les fichiers et sous-dossiers de ce dossier pourront être comparés avec le dossier distant.</source>
        <translation>Todos los archivos y subcarpetas de esta carpeta podrán compararse con la carpeta remota.</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Saisissez un chemin absolu vers un dossier, commençant par / ou ~.</source>
        <translation>Introduzca una ruta absoluta a una carpeta, que empiece por / o ~.</translation>
    </message>
    <message>
        <source>Le chemin indiqué correspond à un fichier. Choisissez un dossier.</source>
        <translation>La ruta indicada corresponde a un archivo. Elija una carpeta.</translation>
    </message>
    <message>
        <source>Choisir le dossier local cible</source>
        <translation>Elegir la carpeta local de destino</translation>
    </message>
    <message>
        <source>Les fichiers du dossier local source y seront copiés. Chaque version remplacée ou supprimée est gardée.</source>
        <translation>Los archivos de la carpeta local de origen se copiarán allí. Cada versión reemplazada o eliminada se conserva.</translation>
    </message>
    <message>
        <source>Saisissez un chemin distant absolu commençant par /, sans . ni .. ni caractère de contrôle.</source>
        <translation>Introduzca una ruta remota absoluta que empiece por /, sin . ni .. ni caracteres de control.</translation>
    </message>
    <message>
        <source>Profil « %@ » sélectionné. Testez la connexion.</source>
        <translation>Perfil «%@» seleccionado. Pruebe la conexión.</translation>
    </message>
    <message>
        <source>Profil « %@ » sélectionné. Vérifiez le dossier local cible.</source>
        <translation>Perfil «%@» seleccionado. Verifique la carpeta local de destino.</translation>
    </message>
    <message>
        <source>espace</source>
        <translation>espacio</translation>
    </message>
    <message>
        <source>Caractères refusés dans l’hôte : %@.</source>
        <translation>Caracteres no admitidos en el host: %@.</translation>
    </message>
    <message>
        <source>Le nom d’utilisateur ne peut pas contenir de caractère de contrôle.</source>
        <translation>El nombre de usuario no puede contener caracteres de control.</translation>
    </message>
    <message>
        <source>Saisissez un port entre 1 et 65535.</source>
        <translation>Introduzca un puerto entre 1 y 65535.</translation>
    </message>
    <message>
        <source>À propos de cet onglet</source>
        <translation>Acerca de esta pestaña</translation>
    </message>
    <message>
        <source>Choisissez le protocole utilisé par ce profil.</source>
        <translation>Elija el protocolo que utiliza este perfil.</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Dossier local cible : %@</source>
        <translation>Carpeta local de destino: %@</translation>
    </message>
    <message>
        <source>Protocole</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Hôte</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Utilisateur</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Enregistrer le mot de passe de façon sécurisée</source>
        <translation>Guardar la contraseña de forma segura</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Supprimer du trousseau du bureau</source>
        <translation>Eliminar del depósito de claves del escritorio</translation>
    </message>
    <message>
        <source>Il se choisit dans Profils › Dossiers.</source>
        <translation>Se elige en Perfiles › Carpetas.</translation>
    </message>
    <message>
        <source>Un dossier de cet ordinateur, d’un disque externe ou d’un NAS monté dans le gestionnaire de fichiers.</source>
        <translation>Una carpeta de este ordenador, de un disco externo o de un NAS montado en el gestor de archivos.</translation>
    </message>
    <message>
        <source>Ouvrir Dossiers</source>
        <translation>Abrir Carpetas</translation>
    </message>
    <message>
        <source>Identité SSH du serveur</source>
        <translation>Identidad SSH del servidor</translation>
    </message>
    <message>
        <source>Oublier l’empreinte</source>
        <translation>Olvidar la huella</translation>
    </message>
    <message>
        <source>Aucune empreinte enregistrée</source>
        <translation>Ninguna huella guardada</translation>
    </message>
    <message>
        <source>Votre identifiant, votre mot de passe et vos fichiers sont transmis sans chiffrement. Privilégiez SFTP ou FTPS dès que le serveur le permet.</source>
        <translation>Su identificador, su contraseña y sus archivos se transmiten sin cifrar. Prefiera SFTP o FTPS en cuanto el servidor lo permita.</translation>
    </message>
    <message>
        <source>Sécurité FTP</source>
        <translation>Seguridad FTP</translation>
    </message>
    <message>
        <source>Le chiffrement TLS est obligatoire et le certificat du serveur est vérifié. Aucun passage automatique au FTP non chiffré n’est effectué.</source>
        <translation>El cifrado TLS es obligatorio y se verifica el certificado del servidor. Nunca se pasa automáticamente a FTP sin cifrar.</translation>
    </message>
    <message>
        <source>Utiliser le FTP non chiffré ?</source>
        <translation>¿Usar FTP sin cifrar?</translation>
    </message>
    <message>
        <source>Votre identifiant, votre mot de passe et vos fichiers seront transmis sans chiffrement et pourront être interceptés sur le réseau. Utilisez ce mode uniquement si vous acceptez ce risque et si le serveur ne propose pas SFTP ou FTPS.</source>
        <translation>Su identificador, su contraseña y sus archivos se transmitirán sin cifrar y podrán interceptarse en la red. Use este modo solo si acepta este riesgo y si el servidor no ofrece SFTP ni FTPS.</translation>
    </message>
    <message>
        <source>Utiliser le FTP non chiffré</source>
        <translation>Usar FTP sin cifrar</translation>
    </message>
    <message>
        <source>Connexion chiffrée par SSH</source>
        <translation>Conexión cifrada por SSH</translation>
    </message>
    <message>
        <source>À vérifier : hôte SSH/SFTP, port 22, accès SFTP activé et racine distante. L’hôte FTP peut être différent de l’hôte SFTP.</source>
        <translation>Para comprobar: host SSH/SFTP, puerto 22, acceso SFTP activado y raíz remota. El host FTP puede ser distinto del host SFTP.</translation>
    </message>
    <message>
        <source>Chiffrement TLS explicite • port 21 par défaut</source>
        <translation>Cifrado TLS explícito • puerto 21 por defecto</translation>
    </message>
    <message>
        <source>À vérifier : hôte FTP, port 21 par défaut, identifiants et prise en charge du TLS explicite.</source>
        <translation>Para comprobar: host FTP, puerto 21 por defecto, credenciales y compatibilidad con TLS explícito.</translation>
    </message>
    <message>
        <source>Chiffrement TLS dès la connexion • port 990 par défaut</source>
        <translation>Cifrado TLS desde la conexión • puerto 990 por defecto</translation>
    </message>
    <message>
        <source>À vérifier : hôte FTP, port 990 par défaut, identifiants et prise en charge du TLS implicite.</source>
        <translation>Para comprobar: host FTP, puerto 990 por defecto, credenciales y compatibilidad con TLS implícito.</translation>
    </message>
    <message>
        <source>Identifiants et fichiers transmis sans chiffrement • port 21 par défaut</source>
        <translation>Credenciales y archivos transmitidos sin cifrar • puerto 21 por defecto</translation>
    </message>
    <message>
        <source>À vérifier : hôte FTP, port 21 par défaut, identifiants et accès FTP autorisé. Ce mode ne chiffre aucune donnée.</source>
        <translation>Para comprobar: host FTP, puerto 21 por defecto, credenciales y acceso FTP autorizado. Este modo no cifra ningún dato.</translation>
    </message>
    <message>
        <source>Dossier de cet ordinateur, d’un disque externe ou d’un NAS</source>
        <translation>Carpeta de este ordenador, de un disco externo o de un NAS</translation>
    </message>
    <message>
        <source>Dossier local cible indisponible</source>
        <translation>Carpeta local de destino no disponible</translation>
    </message>
    <message>
        <source>À vérifier : le disque ou le partage est branché, et le dossier local cible existe toujours.</source>
        <translation>Para comprobar: el disco o el recurso compartido está conectado y la carpeta local de destino sigue existiendo.</translation>
    </message>
    <message>
        <source>Vérification du mot de passe enregistré…</source>
        <translation>Verificando la contraseña guardada…</translation>
    </message>
    <message>
        <source>Lecture du trousseau du bureau.</source>
        <translation>Leyendo el depósito de claves del escritorio.</translation>
    </message>
    <message>
        <source>Aucun mot de passe enregistré</source>
        <translation>Ninguna contraseña guardada</translation>
    </message>
    <message>
        <source>Saisissez un mot de passe. Il sera enregistré automatiquement si l’option du trousseau du bureau est activée.</source>
        <translation>Introduzca una contraseña. Se guardará automáticamente si la opción del depósito de claves del escritorio está activada.</translation>
    </message>
    <message>
        <source>Saisissez un mot de passe. Cliquez sur Enregistrer pour le conserver si l’option du trousseau du bureau est activée.</source>
        <translation>Introduzca una contraseña. Haga clic en Guardar para conservarla si la opción del depósito de claves del escritorio está activada.</translation>
    </message>
    <message>
        <source>Mot de passe enregistré - à vérifier</source>
        <translation>Contraseña guardada - por verificar</translation>
    </message>
    <message>
        <source>Le mot de passe est présent, mais doit encore être validé avec Tester la connexion.</source>
        <translation>La contraseña está presente, pero aún debe validarse con Probar conexión.</translation>
    </message>
    <message>
        <source>Mot de passe valide</source>
        <translation>Contraseña válida</translation>
    </message>
    <message>
        <source>Le serveur a accepté ce mot de passe lors du dernier test de cette session.</source>
        <translation>El servidor aceptó esta contraseña en la última prueba de esta sesión.</translation>
    </message>
    <message>
        <source>Mot de passe refusé par le serveur</source>
        <translation>Contraseña rechazada por el servidor</translation>
    </message>
    <message>
        <source>Modifiez le mot de passe ou supprimez-le du trousseau du bureau.</source>
        <translation>Modifique la contraseña o elimínela del depósito de claves del escritorio.</translation>
    </message>
    <message>
        <source>Trousseau du bureau inaccessible</source>
        <translation>Depósito de claves del escritorio inaccesible</translation>
    </message>
    <message>
        <source>Le trousseau du bureau n’a pas permis de lire le mot de passe enregistré.</source>
        <translation>El depósito de claves del escritorio no ha permitido leer la contraseña guardada.</translation>
    </message>
    <message>
        <source>Mot de passe saisi non enregistré</source>
        <translation>Contraseña introducida no guardada</translation>
    </message>
    <message>
        <source>Le mot de passe saisi est utilisé pour cette session. Enregistrez les modifications pour le conserver.</source>
        <translation>La contraseña introducida se usa en esta sesión. Guarde los cambios para conservarla.</translation>
    </message>
    <message>
        <source>Double-cliquez pour modifier le dossier local source.</source>
        <translation>Haga doble clic para modificar la carpeta local de origen.</translation>
    </message>
    <message>
        <source>Modifier le dossier local source</source>
        <translation>Modificar la carpeta local de origen</translation>
    </message>
    <message>
        <source>Aucun dossier local sélectionné</source>
        <translation>Ninguna carpeta local seleccionada</translation>
    </message>
    <message>
        <source>Double-cliquez pour modifier le dossier local.</source>
        <translation>Haga doble clic para modificar la carpeta local.</translation>
    </message>
    <message>
        <source>Modifier le dossier local</source>
        <translation>Modificar la carpeta local</translation>
    </message>
    <message>
        <source>Double-cliquez pour modifier le dossier distant.</source>
        <translation>Haga doble clic para modificar la carpeta remota.</translation>
    </message>
    <message>
        <source>Modifier le dossier distant</source>
        <translation>Modificar la carpeta remota</translation>
    </message>
    <message>
        <source>Double-cliquez pour choisir le dossier local cible.</source>
        <translation>Haga doble clic para elegir la carpeta local de destino.</translation>
    </message>
    <message>
        <source>Cliquez sur un chemin pour l’afficher en entier. Double-cliquez pour le modifier, ou utilisez Choisir…</source>
        <translation>Haga clic en una ruta para mostrarla entera. Haga doble clic para modificarla, o use Elegir…</translation>
    </message>
    <message>
        <source>Définissez les dossiers de départ de ce profil. Le déploiement manuel permet ensuite de parcourir leur contenu.</source>
        <translation>Defina las carpetas de partida de este perfil. El despliegue manual permite luego recorrer su contenido.</translation>
    </message>
    <message>
        <source>Nouveau badge · %1</source>
        <translation>Nueva insignia · %1</translation>
    </message>
    <message>
        <source>%1 · 1 badge sur %2</source>
        <translation>%1 · 1 insignia de %2</translation>
    </message>
    <message>
        <source>%1 · %2 badges sur %3</source>
        <translation>%1 · %2 insignias de %3</translation>
    </message>
    <message>
        <source>L’image n’a pas pu être enregistrée.</source>
        <translation>No se ha podido guardar la imagen.</translation>
    </message>
    <message>
        <source>L’image n’a pas pu être créée.</source>
        <translation>No se ha podido crear la imagen.</translation>
    </message>
    <message>
        <source>Enregistrer l’image…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Ordinateur</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Date et heure</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Aucun : avis anonyme</source>
        <translation>Ninguno: comentario anónimo</translation>
    </message>
    <message>
        <source>Dernier message d’erreur</source>
        <translation>Último mensaje de error</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>Capturas</translation>
    </message>
    <message>
        <source>Merci, votre avis a bien été envoyé.</source>
        <translation>Gracias, su comentario se ha enviado.</translation>
    </message>
    <message>
        <source>L’avis n’a pas pu être envoyé : son contenu a été refusé.</source>
        <translation>No se ha podido enviar el comentario: su contenido ha sido rechazado.</translation>
    </message>
    <message>
        <source>Le message est trop long.</source>
        <translation>El mensaje es demasiado largo.</translation>
    </message>
    <message>
        <source>Trop d’avis envoyés récemment. Réessayez plus tard.</source>
        <translation>Se han enviado demasiados comentarios recientemente. Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>L’avis n’a pas pu être envoyé. Votre message est conservé : vérifiez votre connexion ou réessayez plus tard.</source>
        <translation>No se ha podido enviar el comentario. Su mensaje se conserva: compruebe la conexión o vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Les captures ne sont pas acceptées pour le moment. Retirez-les pour envoyer l’avis.</source>
        <translation>Por el momento no se aceptan capturas. Quítelas para enviar el comentario.</translation>
    </message>
    <message>
        <source>1 image JPEG, %1</source>
        <translation>1 imagen JPEG, %1</translation>
    </message>
    <message>
        <source>%1 images JPEG, %2</source>
        <translation>%1 imágenes JPEG, %2</translation>
    </message>
    <message>
        <source>1 sur %1 obtenu</source>
        <translation>1 de %1 obtenida</translation>
    </message>
    <message>
        <source>%1 sur %2 obtenus</source>
        <translation>%1 de %2 obtenidas</translation>
    </message>
    <message>
        <source>Badge précédent</source>
        <translation>Insignia anterior</translation>
    </message>
    <message>
        <source>Badge suivant</source>
        <translation>Insignia siguiente</translation>
    </message>
    <message>
        <source>À partir du %1</source>
        <translation>A partir del %1</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Voir les badges</source>
        <translation>Ver insignias</translation>
    </message>
    <message>
        <source>Partager…</source>
        <translation>Compartir…</translation>
    </message>
    <message>
        <source>Les badges sont calculés sur cet ordinateur, sans aucun envoi. Cliquez sur un badge obtenu pour le partager.</source>
        <translation>Las insignias se calculan en este ordenador, sin enviar nada. Haga clic en una insignia obtenida para compartirla.</translation>
    </message>
    <message>
        <source>Préparation des captures</source>
        <translation>Preparando las capturas</translation>
    </message>
    <message>
        <source>Capture %1 sur %2</source>
        <translation>Captura %1 de %2</translation>
    </message>
    <message>
        <source>Retirer la capture %1</source>
        <translation>Quitar la captura %1</translation>
    </message>
    <message>
        <source>Captures (facultatif)</source>
        <translation>Capturas (opcional)</translation>
    </message>
    <message>
        <source>Ajouter une image…</source>
        <translation>Añadir una imagen…</translation>
    </message>
    <message>
        <source>Coller une capture</source>
        <translation>Pegar una captura</translation>
    </message>
    <message>
        <source>Glissez-les ici, collez-les ou ajoutez-les : 3 au plus, PNG, JPEG ou HEIC. Elles partent en JPEG de 2 000 pixels au plus, sans leurs informations cachées (lieu, appareil, nom du fichier).</source>
        <translation>Arrástrelas aquí, péguelas o añádalas: 3 como máximo, PNG, JPEG o HEIC. Se envían en JPEG de 2000 píxeles como máximo, sin su información oculta (ubicación, dispositivo, nombre del archivo).</translation>
    </message>
    <message>
        <source>Vérifiez qu’aucune capture ne montre un mot de passe ou les données d’un client.</source>
        <translation>Compruebe que ninguna captura muestre una contraseña o datos de un cliente.</translation>
    </message>
    <message>
        <source>Ce qui sera envoyé</source>
        <translation>Lo que se enviará</translation>
    </message>
    <message>
        <source>Envoi en cours</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>Référence : %1</source>
        <translation>Referencia: %1</translation>
    </message>
    <message>
        <source>Envoyer un avis</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Un problème, une idée, une question : votre message est lu personnellement.</source>
        <translation>Un problema, una idea, una pregunta: su mensaje se lee personalmente.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>E-mail (facultatif, pour recevoir une réponse)</source>
        <translation>Correo electrónico (opcional, para recibir una respuesta)</translation>
    </message>
    <message>
        <source>Adresse e-mail invalide.</source>
        <translation>Dirección de correo electrónico no válida.</translation>
    </message>
    <message>
        <source>Sans e-mail, l’avis est anonyme et ne peut pas recevoir de réponse. L’adresse est retenue pour la prochaine fois.</source>
        <translation>Sin correo electrónico, el comentario es anónimo y no puede recibir respuesta. La dirección se recuerda para la próxima vez.</translation>
    </message>
    <message>
        <source>Joindre le dernier message d’erreur affiché</source>
        <translation>Adjuntar el último mensaje de error mostrado</translation>
    </message>
    <message>
        <source>Jamais envoyés : vos profils, serveurs, identifiants, chemins, fichiers et mots de passe, hormis ce que montrent les captures que vous joignez.</source>
        <translation>Nunca se envían: sus perfiles, servidores, identificadores, rutas, archivos y contraseñas, salvo lo que muestren las capturas que adjunte.</translation>
    </message>
    <message>
        <source>Envoyer l’avis</source>
        <translation>Enviar comentario</translation>
    </message>
    <message>
        <source>Le manuel n’est pas disponible dans cette copie de Vistrel.</source>
        <translation>El manual no está disponible en esta copia de Vistrel.</translation>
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
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Mes exclusions</source>
        <translation>Mis exclusiones</translation>
    </message>
    <message>
        <source>Historique de versions</source>
        <translation>Historial de versiones</translation>
    </message>
    <message>
        <source>Réglages d’assistants de codage</source>
        <translation>Ajustes de asistentes de programación</translation>
    </message>
    <message>
        <source>Notes d’assistant IA</source>
        <translation>Notas de asistente de IA</translation>
    </message>
    <message>
        <source>Réglages d’éditeurs</source>
        <translation>Ajustes de editores</translation>
    </message>
    <message>
        <source>Liste effacée</source>
        <translation>Lista vaciada</translation>
    </message>
    <message>
        <source>Le détail des transferts reste disponible dans Historique.</source>
        <translation>Los detalles de las transferencias siguen disponibles en Historial.</translation>
    </message>
    <message>
        <source>Détails des changements</source>
        <translation>Detalles de los cambios</translation>
    </message>
    <message>
        <source>Dossier protégé • contenu ignoré</source>
        <translation>Carpeta protegida • contenido ignorado</translation>
    </message>
    <message>
        <source>Désélectionner ce fichier</source>
        <translation>Deseleccionar este archivo</translation>
    </message>
    <message>
        <source>Sélectionner ce fichier</source>
        <translation>Seleccionar este archivo</translation>
    </message>
    <message>
        <source>EXCLU</source>
        <translation>EXCLUIDO</translation>
    </message>
    <message>
        <source>Afficher les éléments exclus (%1)</source>
        <translation>Mostrar los elementos excluidos (%1)</translation>
    </message>
    <message>
        <source>Afficher les éléments exclus</source>
        <translation>Mostrar los elementos excluidos</translation>
    </message>
    <message>
        <source>À modifier (%1)</source>
        <translation>Por modificar (%1)</translation>
    </message>
    <message>
        <source>À ajouter (%1)</source>
        <translation>Por añadir (%1)</translation>
    </message>
    <message>
        <source>À supprimer (%1)</source>
        <translation>Por eliminar (%1)</translation>
    </message>
    <message>
        <source>Afficher les éléments protégés (%1)</source>
        <translation>Mostrar los elementos protegidos (%1)</translation>
    </message>
    <message>
        <source>Afficher les éléments protégés</source>
        <translation>Mostrar los elementos protegidos</translation>
    </message>
    <message>
        <source>%1 sélectionné(s) • %2</source>
        <translation>%1 seleccionado(s) • %2</translation>
    </message>
    <message>
        <source>Effacer la liste affichée. Les fichiers, l’historique et les compteurs sont conservés.</source>
        <translation>Limpiar la lista mostrada. Se conservan los archivos, el historial y los contadores.</translation>
    </message>
    <message>
        <source>Effacer la liste</source>
        <translation>Limpiar la lista</translation>
    </message>
    <message>
        <source>Aucun changement préparé</source>
        <translation>Ningún cambio preparado</translation>
    </message>
    <message>
        <source>Vérifiez le dossier local cible, puis lancez une nouvelle analyse.</source>
        <translation>Compruebe la carpeta local de destino y luego inicie un nuevo análisis.</translation>
    </message>
    <message>
        <source>Testez la connexion puis lancez une nouvelle analyse.</source>
        <translation>Pruebe la conexión y luego inicie un nuevo análisis.</translation>
    </message>
    <message>
        <source>Aucun changement à afficher</source>
        <translation>Ningún cambio que mostrar</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>En cours</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Aucune confirmation de fin reçue pour ce fichier. Une nouvelle analyse permet de vérifier son état.</source>
        <translation>No se recibió confirmación de finalización para este archivo. Un nuevo análisis permite comprobar su estado.</translation>
    </message>
    <message>
        <source>Inclure dans la reprise</source>
        <translation>Incluir en el reintento</translation>
    </message>
    <message>
        <source>Choisir si ce fichier sera repris lors du prochain transfert.</source>
        <translation>Elegir si este archivo se incluye al reintentar los fallos.</translation>
    </message>
    <message>
        <source>Première page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Les exclusions ne peuvent pas être modifiées pour le moment.</source>
        <translation>No se pueden modificar las exclusiones en este momento.</translation>
    </message>
    <message>
        <source>Choisir le fichier à protéger</source>
        <translation>Elegir el archivo que se protegerá</translation>
    </message>
    <message>
        <source>Choisir le dossier à protéger</source>
        <translation>Elegir la carpeta que se protegerá</translation>
    </message>
    <message>
        <source>Les protections de cette session ne peuvent pas être modifiées pour le moment.</source>
        <translation>No se pueden modificar las protecciones de esta sesión en este momento.</translation>
    </message>
    <message>
        <source>Utilisez un chemin relatif au dossier local source, sans / initial, . ni ...</source>
        <translation>Use una ruta relativa a la carpeta local de origen, sin / inicial, . ni ...</translation>
    </message>
    <message>
        <source>Choisissez un élément situé dans le dossier local source du profil.</source>
        <translation>Elija un elemento situado en la carpeta local de origen del perfil.</translation>
    </message>
    <message>
        <source>Choisissez un élément situé dans le dossier local du profil.</source>
        <translation>Elija un elemento situado en la carpeta local del perfil.</translation>
    </message>
    <message>
        <source>Vérifiez le dossier local cible avant de parcourir ses fichiers.</source>
        <translation>Verifique la carpeta local de destino antes de explorar sus archivos.</translation>
    </message>
    <message>
        <source>Ajouter une exclusion</source>
        <translation>Añadir una exclusión</translation>
    </message>
    <message>
        <source>Portée</source>
        <translation>Alcance</translation>
    </message>
    <message>
        <source>Chemin, nom ou extension</source>
        <translation>Ruta, nombre o extensión</translation>
    </message>
    <message>
        <source>Les chemins sont relatifs au dossier local source du profil. Les noms sont comparés sans tenir compte des majuscules.</source>
        <translation>Las rutas son relativas a la carpeta local de origen del perfil. Los nombres se comparan sin tener en cuenta las mayúsculas.</translation>
    </message>
    <message>
        <source>Les chemins sont relatifs au dossier local du profil. Les noms sont comparés sans tenir compte des majuscules.</source>
        <translation>Las rutas son relativas a la carpeta local del perfil. Los nombres se comparan sin tener en cuenta las mayúsculas.</translation>
    </message>
    <message>
        <source>Ajouter l’exclusion</source>
        <translation>Añadir la exclusión</translation>
    </message>
    <message>
        <source>Fichiers et dossiers de ce profil qui ne sont jamais copiés dans le dossier local cible.</source>
        <translation>Archivos y carpetas de este perfil que nunca se copian en la carpeta local de destino.</translation>
    </message>
    <message>
        <source>Un élément exclu déjà présent dans le dossier local cible n’est ni remplacé ni supprimé. L’analyse ne le lit pas.</source>
        <translation>Un elemento excluido que ya está en la carpeta local de destino no se reemplaza ni se elimina. El análisis no lo lee.</translation>
    </message>
    <message>
        <source>Fichiers et dossiers de ce profil qui ne sont jamais envoyés sur le serveur.</source>
        <translation>Archivos y carpetas de este perfil que nunca se envían al servidor.</translation>
    </message>
    <message>
        <source>Un élément exclu déjà présent sur le serveur n’est ni remplacé ni supprimé. L’analyse ne le lit pas.</source>
        <translation>Un elemento excluido que ya está en el servidor no se reemplaza ni se elimina. El análisis no lo lee.</translation>
    </message>
    <message>
        <source>Exclusions proposées</source>
        <translation>Exclusiones sugeridas</translation>
    </message>
    <message>
        <source>Aucune exclusion personnalisée pour ce profil.</source>
        <translation>Ninguna exclusión personalizada para este perfil.</translation>
    </message>
    <message>
        <source>Autoriser la modification des éléments exclus dans le dossier local cible</source>
        <translation>Permitir modificar los elementos excluidos en la carpeta local de destino</translation>
    </message>
    <message>
        <source>Autoriser la modification des éléments exclus sur le serveur</source>
        <translation>Permitir modificar los elementos excluidos en el servidor</translation>
    </message>
    <message>
        <source>Désactivé (par défaut), Vistrel ne modifie jamais les éléments exclus du dossier local cible dans Déploiement manuel : ni copiés vers la source, ni remplacés, ni renommés, ni supprimés. Activé, ils se gèrent comme les autres, par exemple pour supprimer un élément copié par erreur. Pour les voir ou les masquer, utilisez l’œil sous chaque volet du Déploiement manuel. Auto-déploiement les laisse toujours de côté.</source>
        <translation>Desactivado (por defecto), Vistrel nunca modifica los elementos excluidos de la carpeta local de destino en Despliegue manual: no se copian al origen, no se reemplazan, no se renombran ni se eliminan. Activado, se gestionan como los demás, por ejemplo para eliminar un elemento copiado por error. Para mostrarlos u ocultarlos, use el ojo bajo cada panel de Despliegue manual. Despliegue automático siempre los deja de lado.</translation>
    </message>
    <message>
        <source>Désactivé (par défaut), Vistrel ne modifie jamais les éléments exclus du serveur dans Déploiement manuel : ni téléchargés, ni remplacés, ni renommés, ni supprimés. Activé, ils se gèrent comme les autres, par exemple pour supprimer un élément publié par erreur. Pour les voir ou les masquer, utilisez l’œil sous chaque volet du Déploiement manuel. Auto-déploiement les laisse toujours de côté.</source>
        <translation>Desactivado (por defecto), Vistrel nunca modifica los elementos excluidos del servidor en Despliegue manual: no se descargan, no se reemplazan, no se renombran ni se eliminan. Activado, se gestionan como los demás, por ejemplo para eliminar un elemento publicado por error. Para mostrarlos u ocultarlos, use el ojo bajo cada panel de Despliegue manual. Despliegue automático siempre los deja de lado.</translation>
    </message>
    <message>
        <source>« %@ » pourra de nouveau être copié dans le dossier local cible, et un élément déjà présent remplacé ou supprimé, après une nouvelle analyse. Aucun fichier n’est supprimé maintenant.</source>
        <translation>«%@» podrá volver a copiarse en la carpeta local de destino, y un elemento ya presente podrá reemplazarse o eliminarse, tras un nuevo análisis. No se elimina ningún archivo ahora.</translation>
    </message>
    <message>
        <source>« %@ » pourra de nouveau être envoyé sur le serveur, et un élément déjà présent remplacé ou supprimé, après une nouvelle analyse. Aucun fichier n’est supprimé maintenant.</source>
        <translation>«%@» podrá volver a enviarse al servidor, y un elemento ya presente podrá reemplazarse o eliminarse, tras un nuevo análisis. No se elimina ningún archivo ahora.</translation>
    </message>
    <message>
        <source>Retirer cette exclusion ?</source>
        <translation>¿Quitar esta exclusión?</translation>
    </message>
    <message>
        <source>Retirer l’exclusion</source>
        <translation>Quitar la exclusión</translation>
    </message>
    <message>
        <source>Configurer une protection</source>
        <translation>Configurar una protección</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Changer de catégorie modifie uniquement le rangement, pas les fichiers protégés.</source>
        <translation>Cambiar de categoría solo modifica la clasificación, no los archivos protegidos.</translation>
    </message>
    <message>
        <source>Les chemins sont relatifs au dossier local source du profil et s’appliquent aux mêmes emplacements dans le dossier local cible.</source>
        <translation>Las rutas son relativas a la carpeta local de origen del perfil y se aplican a las mismas ubicaciones en la carpeta local de destino.</translation>
    </message>
    <message>
        <source>Les chemins sont relatifs au dossier local du profil et s’appliquent aux mêmes emplacements sur le serveur.</source>
        <translation>Las rutas son relativas a la carpeta local del perfil y se aplican a las mismas ubicaciones en el servidor.</translation>
    </message>
    <message>
        <source>Appliquer la protection</source>
        <translation>Aplicar la protección</translation>
    </message>
    <message>
        <source>Un fichier précis</source>
        <translation>Un archivo concreto</translation>
    </message>
    <message>
        <source>Un dossier et son contenu</source>
        <translation>Una carpeta y su contenido</translation>
    </message>
    <message>
        <source>Tous les dossiers de ce nom</source>
        <translation>Todas las carpetas con este nombre</translation>
    </message>
    <message>
        <source>Tous les fichiers de ce nom</source>
        <translation>Todos los archivos con este nombre</translation>
    </message>
    <message>
        <source>Un type de fichier</source>
        <translation>Un tipo de archivo</translation>
    </message>
    <message>
        <source>Intégrée · exception de session possible</source>
        <translation>Integrada · excepción de sesión posible</translation>
    </message>
    <message>
        <source>Intégrée · toujours protégée</source>
        <translation>Integrada · siempre protegida</translation>
    </message>
    <message>
        <source>Toujours active</source>
        <translation>Siempre activa</translation>
    </message>
    <message>
        <source>Les journaux .log restent toujours protégés. La protection .htaccess peut être suspendue pour cette session uniquement.</source>
        <translation>Los registros .log siempre permanecen protegidos. La protección .htaccess puede suspenderse solo para esta sesión.</translation>
    </message>
    <message>
        <source>Toute l’arborescence choisie est comparée sans dossier imposé.</source>
        <translation>Se compara todo el árbol elegido, sin carpeta impuesta.</translation>
    </message>
    <message>
        <source>Un fichier inconnu du dossier local cible n’est jamais supprimé.</source>
        <translation>Un archivo desconocido de la carpeta local de destino nunca se elimina.</translation>
    </message>
    <message>
        <source>Un fichier distant inconnu n’est jamais supprimé.</source>
        <translation>Un archivo remoto desconocido nunca se elimina.</translation>
    </message>
    <message>
        <source>Les liens symboliques sont bloqués.</source>
        <translation>Los enlaces simbólicos están bloqueados.</translation>
    </message>
    <message>
        <source>Les suppressions passent après tous les envois réussis.</source>
        <translation>Las eliminaciones se hacen después de todos los envíos correctos.</translation>
    </message>
    <message>
        <source>.DS_Store, fichiers AppleDouble, placeholders iCloud et temporaires sont ignorés.</source>
        <translation>.DS_Store, archivos AppleDouble, marcadores de posición de iCloud y temporales se ignoran.</translation>
    </message>
    <message>
        <source>Ces protections s’appliquent uniquement au profil « %1 ».</source>
        <translation>Estas protecciones solo se aplican al perfil «%1».</translation>
    </message>
    <message>
        <source>Un interrupteur activé signifie que les données sont protégées. Une protection désactivée le reste jusqu’à ce que vous la réactiviez.</source>
        <translation>Un interruptor activado significa que los datos están protegidos. Una protección desactivada sigue así hasta que la vuelva a activar.</translation>
    </message>
    <message>
        <source>Les protections empêchent les modifications dans le dossier local cible, sans bloquer les copies vers le dossier local source.</source>
        <translation>Las protecciones impiden las modificaciones en la carpeta local de destino, sin bloquear las copias hacia la carpeta local de origen.</translation>
    </message>
    <message>
        <source>Les protections empêchent les modifications sur le serveur, sans bloquer les téléchargements vers le dossier local.</source>
        <translation>Las protecciones impiden las modificaciones en el servidor, sin bloquear las descargas hacia la carpeta local.</translation>
    </message>
    <message>
        <source>Pour un envoi ponctuel, utilisez plutôt Cette session.</source>
        <translation>Para un envío puntual, use mejor Esta sesión.</translation>
    </message>
    <message>
        <source>Ajouter une protection</source>
        <translation>Añadir una protección</translation>
    </message>
    <message>
        <source>Aucune protection</source>
        <translation>Ninguna protección</translation>
    </message>
    <message>
        <source>Règles non désactivables</source>
        <translation>Reglas que no se pueden desactivar</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protección</translation>
    </message>
    <message>
        <source>Les éléments qui ne seront plus protégés pourront être modifiés ou supprimés lors d’un transfert. Une nouvelle analyse sera nécessaire.</source>
        <translation>Los elementos que dejen de estar protegidos podrán modificarse o eliminarse durante una transferencia. Será necesario un nuevo análisis.</translation>
    </message>
    <message>
        <source>Les éléments qui ne seront plus protégés pourront être modifiés ou supprimés lors d’un transfert. La protection restera désactivée jusqu’à ce que vous la réactiviez. Pour un envoi ponctuel, utilisez plutôt Cette session. Une nouvelle analyse sera nécessaire.</source>
        <translation>Los elementos que dejen de estar protegidos podrán modificarse o eliminarse durante una transferencia. La protección seguirá desactivada hasta que la vuelva a activar. Para un envío puntual, use mejor Esta sesión. Será necesario un nuevo análisis.</translation>
    </message>
    <message>
        <source>Modifier cette protection ?</source>
        <translation>¿Modificar esta protección?</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Retirer cette protection ?</source>
        <translation>¿Quitar esta protección?</translation>
    </message>
    <message>
        <source>Aucun fichier ne sera supprimé maintenant. Les éléments concernés pourront toutefois être transférés ou supprimés après une nouvelle analyse.</source>
        <translation>No se eliminará ningún archivo ahora. No obstante, los elementos afectados podrán transferirse o eliminarse tras un nuevo análisis.</translation>
    </message>
    <message>
        <source>Retirer la protection</source>
        <translation>Quitar la protección</translation>
    </message>
    <message>
        <source>Ces choix disparaissent quand vous quittez Vistrel ou changez de profil. Modifier une protection impose une nouvelle analyse.</source>
        <translation>Estas opciones desaparecen cuando sale de Vistrel o cambia de perfil. Modificar una protección exige un nuevo análisis.</translation>
    </message>
    <message>
        <source>Suspendre une protection</source>
        <translation>Suspender una protección</translation>
    </message>
    <message>
        <source>Protections temporaires</source>
        <translation>Protecciones temporales</translation>
    </message>
    <message>
        <source>Aucune protection temporaire ajoutée</source>
        <translation>Ninguna protección temporal añadida</translation>
    </message>
    <message>
        <source>Vous pourrez suspendre les protections de votre choix sans autre confirmation, pour autoriser les ajouts, remplacements et suppressions. Désactivez l’interrupteur principal pour annuler ces suspensions. Les journaux restent protégés sauf exception ciblée via le cadenas du volet Dossier local cible. Les fichiers internes restent exclus.</source>
        <translation>Podrá suspender las protecciones que elija sin otra confirmación, para permitir adiciones, reemplazos y eliminaciones. Desactive el interruptor principal para anular estas suspensiones. Los registros siguen protegidos salvo excepción concreta mediante el candado del panel Carpeta local de destino. Los archivos internos siguen excluidos.</translation>
    </message>
    <message>
        <source>Vous pourrez suspendre les protections de votre choix sans autre confirmation, pour autoriser les ajouts, remplacements et suppressions. Désactivez l’interrupteur principal pour annuler ces suspensions. Les journaux restent protégés sauf exception ciblée via le cadenas du volet distant. Les fichiers internes restent exclus.</source>
        <translation>Podrá suspender las protecciones que elija sin otra confirmación, para permitir adiciones, reemplazos y eliminaciones. Desactive el interruptor principal para anular estas suspensiones. Los registros siguen protegidos salvo excepción concreta mediante el candado del panel remoto. Los archivos internos siguen excluidos.</translation>
    </message>
    <message>
        <source>Autoriser la suspension des protections ?</source>
        <translation>¿Permitir suspender las protecciones?</translation>
    </message>
    <message>
        <source>Autoriser pour cette session</source>
        <translation>Permitir durante esta sesión</translation>
    </message>
    <message>
        <source>Une protection suspendue autorise les ajouts, remplacements et suppressions. Les journaux restent protégés sauf exception ciblée via le cadenas du volet Dossier local cible. Les fichiers internes restent exclus.</source>
        <translation>Una protección suspendida permite adiciones, reemplazos y eliminaciones. Los registros siguen protegidos salvo excepción concreta mediante el candado del panel Carpeta local de destino. Los archivos internos siguen excluidos.</translation>
    </message>
    <message>
        <source>Une protection suspendue autorise les ajouts, remplacements et suppressions. Les journaux restent protégés sauf exception ciblée via le cadenas du volet distant. Les fichiers internes restent exclus.</source>
        <translation>Una protección suspendida permite adiciones, reemplazos y eliminaciones. Los registros siguen protegidos salvo excepción concreta mediante el candado del panel remoto. Los archivos internos siguen excluidos.</translation>
    </message>
    <message>
        <source>Ajouter depuis le dossier local cible</source>
        <translation>Añadir desde la carpeta local de destino</translation>
    </message>
    <message>
        <source>Ajouter depuis le serveur</source>
        <translation>Añadir desde el servidor</translation>
    </message>
    <message>
        <source>Sélectionnez un élément du dossier local cible à ignorer pour cette session. Son contenu reste intact.</source>
        <translation>Seleccione un elemento de la carpeta local de destino que se ignorará durante esta sesión. Su contenido queda intacto.</translation>
    </message>
    <message>
        <source>Sélectionnez un fichier ou un dossier distant à ignorer pour cette session. Son contenu reste intact.</source>
        <translation>Seleccione un archivo o una carpeta remota que se ignorará durante esta sesión. Su contenido queda intacto.</translation>
    </message>
    <message>
        <source>Navigation en lecture seule • aucun fichier n’est transféré</source>
        <translation>Navegación de solo lectura • no se transfiere ningún archivo</translation>
    </message>
    <message>
        <source>Protéger un élément du dossier local cible</source>
        <translation>Proteger un elemento de la carpeta local de destino</translation>
    </message>
    <message>
        <source>Protéger un élément distant</source>
        <translation>Proteger un elemento remoto</translation>
    </message>
    <message>
        <source>Dossier parent</source>
        <translation>Carpeta superior</translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Protéger pour cette session</source>
        <translation>Proteger durante esta sesión</translation>
    </message>
    <message>
        <source>Chargement…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>1 modèle de règles</source>
        <translation>1 plantilla de reglas</translation>
    </message>
    <message>
        <source>%d modèles de règles</source>
        <translation>%d plantillas de reglas</translation>
    </message>
    <message>
        <source>Les protections seront réactivées. Choisissez de nouveau les dossiers locaux source et cible.</source>
        <translation>Las protecciones se volverán a activar. Vuelva a elegir las carpetas locales de origen y de destino.</translation>
    </message>
    <message>
        <source>Les protections seront réactivées. Choisissez de nouveau les dossiers locaux (source, et cible pour une destination locale), renseignez les mots de passe et vérifiez l’identité des serveurs.</source>
        <translation>Las protecciones se volverán a activar. Vuelva a elegir las carpetas locales (origen y, para un destino local, destino), introduzca las contraseñas y verifique la identidad de los servidores.</translation>
    </message>
    <message>
        <source>Les protections seront réactivées. Choisissez de nouveau les dossiers locaux, renseignez les mots de passe et vérifiez l’identité des serveurs.</source>
        <translation>Las protecciones se volverán a activar. Vuelva a elegir las carpetas locales, introduzca las contraseñas y verifique la identidad de los servidores.</translation>
    </message>
    <message>
        <source>EFFACER</source>
        <translation>BORRAR</translation>
    </message>
    <message>
        <source>1 profil et ses réglages</source>
        <translation>1 perfil y sus ajustes</translation>
    </message>
    <message>
        <source>%d profils et leurs réglages</source>
        <translation>%d perfiles y sus ajustes</translation>
    </message>
    <message>
        <source>Les mots de passe enregistrés de ces profils</source>
        <translation>Las contraseñas guardadas de estos perfiles</translation>
    </message>
    <message>
        <source>1 opération de l’historique</source>
        <translation>1 operación del historial</translation>
    </message>
    <message>
        <source>%d opérations de l’historique</source>
        <translation>%d operaciones del historial</translation>
    </message>
    <message>
        <source>Tous les réglages de l’app</source>
        <translation>Todos los ajustes de la app</translation>
    </message>
    <message>
        <source>Les fichiers de vos sites, sur cet ordinateur et sur les serveurs</source>
        <translation>Los archivos de sus sitios, en este ordenador y en los servidores</translation>
    </message>
    <message>
        <source>Les sauvegardes et exports déjà enregistrés</source>
        <translation>Las copias de seguridad y exportaciones ya guardadas</translation>
    </message>
    <message>
        <source>Vos profils sur le serveur WebDAV et vos autres ordinateurs</source>
        <translation>Sus perfiles en el servidor WebDAV y en sus otros ordenadores</translation>
    </message>
    <message>
        <source>Vos badges</source>
        <translation>Sus insignias</translation>
    </message>
    <message>
        <source>Choisissez d’abord un mot de passe des exports dans Réglages &gt; Données.</source>
        <translation>Elija primero una contraseña de las exportaciones en Ajustes &gt; Datos.</translation>
    </message>
    <message>
        <source>Enregistrez les modifications avant d’importer, d’exporter ou de sauvegarder.</source>
        <translation>Guarde los cambios antes de importar, exportar o hacer una copia de seguridad.</translation>
    </message>
    <message>
        <source>Configuration exportée.</source>
        <translation>Configuración exportada.</translation>
    </message>
    <message>
        <source>Les configurations, les profils, l’espace de travail et les versions remplacées sont réunis dans ce dossier.</source>
        <translation>Las configuraciones, los perfiles, el espacio de trabajo y las versiones sustituidas se reúnen en esta carpeta.</translation>
    </message>
    <message>
        <source>Les configurations, les profils et l’espace de travail sont réunis dans ce dossier.</source>
        <translation>Las configuraciones, los perfiles y el espacio de trabajo se reúnen en esta carpeta.</translation>
    </message>
    <message>
        <source>Changer de dossier…</source>
        <translation>Cambiar de carpeta…</translation>
    </message>
    <message>
        <source>Dossier de l’application</source>
        <translation>Carpeta de la aplicación</translation>
    </message>
    <message>
        <source>Autorisez l’accès à Documents/Vistrel pour réunir vos fichiers dans ce dossier. Vos profils existants seront conservés et chiffrés.</source>
        <translation>Permita el acceso a Documents/Vistrel para reunir sus archivos en esta carpeta. Sus perfiles existentes se conservarán y se cifrarán.</translation>
    </message>
    <message>
        <source>Importer une configuration</source>
        <translation>Importar una configuración</translation>
    </message>
    <message>
        <source>Les profils seront ajoutés comme de nouvelles copies. Aucun profil existant ne sera remplacé et aucune connexion ne sera lancée.</source>
        <translation>Los perfiles se añadirán como copias nuevas. No se sustituirá ningún perfil existente ni se iniciará ninguna conexión.</translation>
    </message>
    <message>
        <source>Importer aussi les paramètres de l’application</source>
        <translation>Importar también los ajustes de la aplicación</translation>
    </message>
    <message>
        <source>Le raccourci importé reste désactivé. Le mode d’enregistrement importé détermine si les copies sont conservées immédiatement ou après Enregistrer.</source>
        <translation>El atajo importado permanece desactivado. El modo de guardado importado determina si las copias se conservan de inmediato o tras Guardar.</translation>
    </message>
    <message>
        <source>Importer les copies</source>
        <translation>Importar las copias</translation>
    </message>
    <message>
        <source>Conserver les configurations précédentes</source>
        <translation>Conservar las configuraciones anteriores</translation>
    </message>
    <message>
        <source>Après chaque modification enregistrée, les cinq dernières versions automatiques sont conservées dans Configuration, sous le nom settings_AAAA-MM-JJ_HH-MM-SS.vistrel.</source>
        <translation>Tras cada cambio guardado, las cinco últimas versiones automáticas se conservan en Configuration, con el nombre settings_AAAA-MM-DD_HH-MM-SS.vistrel.</translation>
    </message>
    <message>
        <source>Dernière configuration conservée :</source>
        <translation>Última configuración conservada:</translation>
    </message>
    <message>
        <source>Créer une copie maintenant</source>
        <translation>Crear una copia ahora</translation>
    </message>
    <message>
        <source>Exporter et importer</source>
        <translation>Exportar e importar</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Importer…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Tout effacer et repartir de zéro ?</source>
        <translation>¿Borrar todo y empezar de cero?</translation>
    </message>
    <message>
        <source>Sera supprimé de cet ordinateur</source>
        <translation>Se eliminará de este ordenador</translation>
    </message>
    <message>
        <source>Sera conservé</source>
        <translation>Se conservará</translation>
    </message>
    <message>
        <source>Cette action est définitive. Sans export ni sauvegarde, les profils devront être recréés.</source>
        <translation>Esta acción es definitiva. Sin exportación ni copia de seguridad, habrá que volver a crear los perfiles.</translation>
    </message>
    <message>
        <source>Pour confirmer, tapez %@ :</source>
        <translation>Para confirmar, escriba %@:</translation>
    </message>
    <message>
        <source>Exporter d’abord…</source>
        <translation>Exportar primero…</translation>
    </message>
    <message>
        <source>Tout effacer définitivement</source>
        <translation>Borrar todo definitivamente</translation>
    </message>
    <message>
        <source>Aucun profil dans %@</source>
        <translation>Ningún perfil en %@</translation>
    </message>
    <message>
        <source>Vistrel ne trouve plus ses profils. Rien n’a été supprimé par Vistrel. Si votre dossier Vistrel existe encore ailleurs, choisissez-le plutôt : il sera repris tel quel. S’il est dans la Corbeille ou dans une sauvegarde, remettez-le en place.</source>
        <translation>Vistrel ya no encuentra sus perfiles. Vistrel no ha eliminado nada. Si su carpeta Vistrel sigue existiendo en otro lugar, elíjala: se retomará tal cual. Si está en la Papelera o en una copia de seguridad, vuelva a colocarla en su sitio.</translation>
    </message>
    <message>
        <source>Importer une archive…</source>
        <translation>Importar un archivo…</translation>
    </message>
    <message>
        <source>Un fichier .vistrel exporté ou sauvegardé ailleurs : le dossier est recréé avec ses profils.</source>
        <translation>Un archivo .vistrel exportado o guardado en otro lugar: la carpeta se vuelve a crear con sus perfiles.</translation>
    </message>
    <message>
        <source>Repartir d’une bibliothèque vide</source>
        <translation>Empezar con una biblioteca vacía</translation>
    </message>
    <message>
        <source>Le dossier est recréé sans profil ; vous en créez un nouveau.</source>
        <translation>La carpeta se vuelve a crear sin perfiles; usted crea uno nuevo.</translation>
    </message>
    <message>
        <source>Rien n’est créé tant que vous n’avez pas choisi.</source>
        <translation>No se crea nada hasta que elija.</translation>
    </message>
    <message>
        <source>Modifications détectées dans le dossier local cible</source>
        <translation>Cambios detectados en la carpeta local de destino</translation>
    </message>
    <message>
        <source>Choisissez les versions à conserver avant de poursuivre. Conserver la version de la cible ignore ce fichier pour ce transfert, sans le recopier dans le dossier local source.</source>
        <translation>Elija las versiones que desea conservar antes de continuar. Conservar la versión del destino omite este archivo en esta transferencia, sin copiarlo de vuelta a la carpeta local de origen.</translation>
    </message>
    <message>
        <source>Conserver la version de la cible</source>
        <translation>Conservar la versión del destino</translation>
    </message>
    <message>
        <source>Remplacer par la version de la source</source>
        <translation>Reemplazar por la versión del origen</translation>
    </message>
    <message>
        <source>Modifications détectées sur le serveur</source>
        <translation>Cambios detectados en el servidor</translation>
    </message>
    <message>
        <source>Choisissez les versions à conserver avant de poursuivre. Conserver la version distante ignore ce fichier pour ce transfert, sans le télécharger.</source>
        <translation>Elija las versiones que desea conservar antes de continuar. Conservar la versión remota omite este archivo en esta transferencia, sin descargarlo.</translation>
    </message>
    <message>
        <source>Conserver la version distante</source>
        <translation>Conservar la versión remota</translation>
    </message>
    <message>
        <source>Remplacer par la version locale</source>
        <translation>Reemplazar por la versión local</translation>
    </message>
    <message>
        <source>Appliquer à tous les éléments</source>
        <translation>Aplicar a todos los elementos</translation>
    </message>
    <message>
        <source>État</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Analyser</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Exporter puis supprimer</source>
        <translation>Exportar y luego eliminar</translation>
    </message>
    <message>
        <source>Le nom du profil ne peut pas contenir de retour à la ligne ni de caractère de contrôle.</source>
        <translation>El nombre del perfil no puede contener saltos de línea ni caracteres de control.</translation>
    </message>
    <message>
        <source>Créez un profil pour choisir votre serveur, votre dossier local et vos protections. Aucun serveur n’est configuré automatiquement.</source>
        <translation>Cree un perfil para elegir su servidor, su carpeta local y sus protecciones. No se configura ningún servidor automáticamente.</translation>
    </message>
    <message>
        <source>Créer un profil</source>
        <translation>Crear un perfil</translation>
    </message>
    <message>
        <source>Confirmation des transferts manuels</source>
        <translation>Confirmación de las transferencias manuales</translation>
    </message>
    <message>
        <source>Ces choix remplacent ceux du profil jusqu’à la fin de la session.</source>
        <translation>Estas opciones sustituyen a las del perfil hasta el final de la sesión.</translation>
    </message>
    <message>
        <source>Demander une confirmation avant chaque transfert, y compris par double-clic ou glisser-déposer.</source>
        <translation>Pedir confirmación antes de cada transferencia, también con doble clic o arrastrar y soltar.</translation>
    </message>
    <message>
        <source>Dossier local source → Dossier local cible</source>
        <translation>Carpeta local de origen → Carpeta local de destino</translation>
    </message>
    <message>
        <source>Dossier local → Dossier distant</source>
        <translation>Carpeta local → Carpeta remota</translation>
    </message>
    <message>
        <source>Dossier local cible → Dossier local source</source>
        <translation>Carpeta local de destino → Carpeta local de origen</translation>
    </message>
    <message>
        <source>Dossier distant → Dossier local</source>
        <translation>Carpeta remota → Carpeta local</translation>
    </message>
    <message>
        <source>Les protections du dossier local cible n’empêchent pas la copie vers le dossier local source.</source>
        <translation>Las protecciones de la carpeta local de destino no impiden la copia a la carpeta local de origen.</translation>
    </message>
    <message>
        <source>Les protections distantes n’empêchent pas le téléchargement vers le dossier local.</source>
        <translation>Las protecciones remotas no impiden la descarga a la carpeta local.</translation>
    </message>
    <message>
        <source>Utiliser les choix du profil</source>
        <translation>Usar las opciones del perfil</translation>
    </message>
    <message>
        <source>Nouveau profil</source>
        <translation>Nuevo perfil</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Enregistrer le nom</source>
        <translation>Guardar el nombre</translation>
    </message>
    <message>
        <source>Profil actif</source>
        <translation>Perfil activo</translation>
    </message>
    <message>
        <source>Nom du profil</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message>
        <source>Conserver la version locale</source>
        <translation>Conservar la versión local</translation>
    </message>
    <message>
        <source>Conserver la version de la source</source>
        <translation>Conservar la versión de origen</translation>
    </message>
    <message>
        <source>La version locale fait référence en cas de conflit, y compris si le fichier a été supprimé localement. Les protections restent appliquées.</source>
        <translation>La versión local prevalece en caso de conflicto, incluso si el archivo se eliminó localmente. Las protecciones siguen aplicándose.</translation>
    </message>
    <message>
        <source>La version du dossier local source fait référence en cas de conflit, y compris si le fichier y a été supprimé. Les protections restent appliquées.</source>
        <translation>La versión de la carpeta local de origen prevalece en caso de conflicto, incluso si el archivo se eliminó en ella. Las protecciones siguen aplicándose.</translation>
    </message>
    <message>
        <source>Ignore les éléments en conflit pour ce transfert, sans télécharger la version distante.</source>
        <translation>Omite los elementos en conflicto en esta transferencia, sin descargar la versión remota.</translation>
    </message>
    <message>
        <source>Ignore les éléments en conflit pour ce transfert, sans recopier la version du dossier local cible dans le dossier local source.</source>
        <translation>Omite los elementos en conflicto en esta transferencia, sin copiar la versión de la carpeta local de destino en la carpeta local de origen.</translation>
    </message>
    <message>
        <source>Demander à chaque analyse</source>
        <translation>Preguntar en cada análisis</translation>
    </message>
    <message>
        <source>Présente les conflits après chaque analyse pour choisir la version à conserver avant le transfert.</source>
        <translation>Muestra los conflictos después de cada análisis para elegir la versión que se conserva antes de la transferencia.</translation>
    </message>
    <message>
        <source>Ces réglages s’appliquent uniquement au profil « %1 ».</source>
        <translation>Estos ajustes se aplican solo al perfil «%1».</translation>
    </message>
    <message>
        <source>Les protections du profil restent appliquées quel que soit le mode de déploiement.</source>
        <translation>Las protecciones del perfil siguen aplicándose sea cual sea el modo de despliegue.</translation>
    </message>
    <message>
        <source>Un seul bouton enchaîne l’analyse et le transfert pour ce profil, sans confirmation du plan, en respectant ses protections. Désactivez-le pour garder les deux boutons Analyser et Lancer le transfert.</source>
        <translation>Un solo botón encadena el análisis y la transferencia de este perfil, sin confirmar el plan, respetando sus protecciones. Desactívelo para mantener los dos botones Analizar e Iniciar la transferencia.</translation>
    </message>
    <message>
        <source>Lancer le transfert sans confirmation</source>
        <translation>Iniciar la transferencia sin confirmación</translation>
    </message>
    <message>
        <source>Disponible quand Analyser et transférer est désactivé : ce mode ne demande déjà aucune confirmation.</source>
        <translation>Disponible cuando Analizar y transferir está desactivado: ese modo ya no pide ninguna confirmación.</translation>
    </message>
    <message>
        <source>Après l’analyse, « Lancer le transfert » démarre aussitôt, sans la fenêtre « Confirmer le déploiement ». Relisez le plan avant : les fichiers supprimés vont dans la Corbeille ou dans « Versions remplacées », jamais effacés.</source>
        <translation>Tras el análisis, «Iniciar la transferencia» empieza en el acto, sin la ventana «Confirmar el despliegue». Revise el plan antes: los archivos eliminados van a la Papelera o a «Versions remplacées», nunca se borran.</translation>
    </message>
    <message>
        <source>Après l’analyse, « Lancer le transfert » démarre aussitôt, sans la fenêtre « Confirmer le déploiement ». Relisez le plan avant : les suppressions sont définitives.</source>
        <translation>Tras el análisis, «Iniciar la transferencia» empieza en el acto, sin la ventana «Confirmar el despliegue». Revise el plan antes: las eliminaciones son definitivas.</translation>
    </message>
    <message>
        <source>Fichier modifié dans le dossier local cible depuis la dernière copie</source>
        <translation>Archivo modificado en la carpeta local de destino desde la última copia</translation>
    </message>
    <message>
        <source>Fichier modifié sur le serveur depuis le dernier envoi</source>
        <translation>Archivo modificado en el servidor desde el último envío</translation>
    </message>
    <message>
        <source>Quand un fichier déjà copié par Vistrel a été changé ou supprimé dans le dossier local cible par quelqu’un d’autre, l’analyse applique ce choix. Les protections restent appliquées.</source>
        <translation>Cuando otra persona ha modificado o eliminado en la carpeta local de destino un archivo ya copiado por Vistrel, el análisis aplica esta opción. Las protecciones siguen aplicándose.</translation>
    </message>
    <message>
        <source>Quand un fichier déjà publié par Vistrel a été changé ou supprimé sur le serveur par quelqu’un d’autre, l’analyse applique ce choix. Les protections restent appliquées.</source>
        <translation>Cuando otra persona ha modificado o eliminado en el servidor un archivo ya publicado por Vistrel, el análisis aplica esta opción. Las protecciones siguen aplicándose.</translation>
    </message>
    <message>
        <source>Ce choix s’applique aux prochaines analyses.</source>
        <translation>Esta opción se aplica a los próximos análisis.</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Dossiers</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Déploiement</source>
        <translation>Despliegue</translation>
    </message>
    <message>
        <source>Protections</source>
        <translation>Protecciones</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Exclusiones</translation>
    </message>
    <message>
        <source>Cette session</source>
        <translation>Esta sesión</translation>
    </message>
    <message>
        <source>Chaque profil possède sa destination,</source>
        <translation>Cada perfil tiene su destino,</translation>
    </message>
    <message>
        <source>son dossier local source, son dossier local cible et ses protections.</source>
        <translation>su carpeta local de origen, su carpeta local de destino y sus protecciones.</translation>
    </message>
    <message>
        <source>Chaque profil possède sa connexion,</source>
        <translation>Cada perfil tiene su conexión,</translation>
    </message>
    <message>
        <source>son dossier local, son dossier distant et ses protections.</source>
        <translation>su carpeta local, su carpeta remota y sus protecciones.</translation>
    </message>
    <message>
        <source>Réglages du profil</source>
        <translation>Ajustes del perfil</translation>
    </message>
    <message>
        <source>Supprimer ce profil ?</source>
        <translation>¿Eliminar este perfil?</translation>
    </message>
    <message>
        <source>Le profil et ses réglages seront supprimés. Vous pouvez d’abord exporter une copie chiffrée de ce profil, sans ses dossiers locaux source et cible. Les fichiers des dossiers locaux source et cible ne seront pas modifiés.</source>
        <translation>Se eliminarán el perfil y sus ajustes. Puede exportar antes una copia cifrada de este perfil, sin sus carpetas locales de origen y de destino. Los archivos de las carpetas locales de origen y de destino no se modificarán.</translation>
    </message>
    <message>
        <source>Le profil, ses réglages et son mot de passe enregistré seront supprimés. Vous pouvez d’abord exporter une copie chiffrée de ce profil, sans le mot de passe de connexion. Les fichiers locaux et distants ne seront pas modifiés.</source>
        <translation>Se eliminarán el perfil, sus ajustes y su contraseña guardada. Puede exportar antes una copia cifrada de este perfil, sin la contraseña de conexión. Los archivos locales y remotos no se modificarán.</translation>
    </message>
    <message>
        <source>Chiffrement requis</source>
        <translation>Cifrado necesario</translation>
    </message>
    <message>
        <source>Choisissez un mot de passe dans Réglages &gt; Données, puis recommencez l’exportation. Votre profil est conservé.</source>
        <translation>Elija una contraseña en Ajustes &gt; Datos y vuelva a exportar. Su perfil se conserva.</translation>
    </message>
    <message>
        <source>Ouvrir les réglages</source>
        <translation>Abrir los ajustes</translation>
    </message>
    <message>
        <source>cette version n’a pas d’adresse de mise à jour</source>
        <translation>esta versión no tiene dirección de actualización</translation>
    </message>
    <message>
        <source>Serveur distant</source>
        <translation>Servidor remoto</translation>
    </message>
    <message>
        <source>Choisir une application</source>
        <translation>Elegir una aplicación</translation>
    </message>
    <message>
        <source>Nom de fichier</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Dernière modification</source>
        <translation>Última modificación</translation>
    </message>
    <message>
        <source>Taille de fichier</source>
        <translation>Tamaño de archivo</translation>
    </message>
    <message>
        <source>Type de fichier</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>Exclu</source>
        <translation>Excluido</translation>
    </message>
    <message>
        <source>Vérifiez le dossier local cible pour afficher ses fichiers.</source>
        <translation>Compruebe la carpeta local de destino para mostrar sus archivos.</translation>
    </message>
    <message>
        <source>Connectez-vous pour afficher les fichiers distants.</source>
        <translation>Conéctese para mostrar los archivos remotos.</translation>
    </message>
    <message>
        <source>Ce dossier est vide</source>
        <translation>Esta carpeta está vacía</translation>
    </message>
    <message>
        <source>Ce dossier ne contient que des éléments exclus, masqués.</source>
        <translation>Esta carpeta solo contiene elementos excluidos, ocultos.</translation>
    </message>
    <message>
        <source>%d élément exclu affiché</source>
        <translation>%d elemento excluido mostrado</translation>
    </message>
    <message>
        <source>%d éléments exclus affichés</source>
        <translation>%d elementos excluidos mostrados</translation>
    </message>
    <message>
        <source>Masquer à nouveau les éléments exclus</source>
        <translation>Volver a ocultar los elementos excluidos</translation>
    </message>
    <message>
        <source>%d élément exclu masqué</source>
        <translation>%d elemento excluido oculto</translation>
    </message>
    <message>
        <source>%d éléments exclus masqués</source>
        <translation>%d elementos excluidos ocultos</translation>
    </message>
    <message>
        <source>Afficher les éléments exclus de ce volet, en gris ; Vistrel s’en souvient pour ce profil sur cet ordinateur</source>
        <translation>Mostrar los elementos excluidos de este panel, en gris; Vistrel lo recuerda para este perfil en este ordenador</translation>
    </message>
    <message>
        <source>Le double-clic ouvre les dossiers et transfère les fichiers.</source>
        <translation>El doble clic abre las carpetas y transfiere los archivos.</translation>
    </message>
    <message>
        <source>Glissez les fichiers ou dossiers vers l’autre volet pour les transférer.</source>
        <translation>Arrastre archivos o carpetas al otro panel para transferirlos.</translation>
    </message>
    <message>
        <source>Double-cliquez sur un dossier pour l’ouvrir, ou sur « .. » pour remonter d’un niveau.</source>
        <translation>Haga doble clic en una carpeta para abrirla, o en «..» para subir un nivel.</translation>
    </message>
    <message>
        <source>Le glisser-déposer utilise le dossier visé ou, si aucun dossier n’est visé, le dossier ouvert du volet de destination.</source>
        <translation>Arrastrar y soltar usa la carpeta señalada o, si no se señala ninguna, la carpeta abierta del panel de destino.</translation>
    </message>
    <message>
        <source>Le double-clic et la commande Transférer conservent le même chemin relatif.</source>
        <translation>El doble clic y el comando Transferir conservan la misma ruta relativa.</translation>
    </message>
    <message>
        <source>Le double-clic et la commande Transférer utilisent le dossier ouvert de l’autre volet.</source>
        <translation>El doble clic y el comando Transferir usan la carpeta abierta del otro panel.</translation>
    </message>
    <message>
        <source>Glissez aussi des fichiers ou dossiers entre un volet et le gestionnaire de fichiers. Les confirmations de transfert du profil restent appliquées.</source>
        <translation>También puede arrastrar archivos o carpetas entre un panel y el gestor de archivos. Las confirmaciones de transferencia del perfil siguen aplicándose.</translation>
    </message>
    <message>
        <source>Actualisation à l’ouverture des dossiers et après chaque opération. Utilisez Actualiser pour les changements externes.</source>
        <translation>Actualización al abrir las carpetas y tras cada operación. Use Actualizar para los cambios externos.</translation>
    </message>
    <message>
        <source>Exclu du profil : jamais copié vers le dossier local cible</source>
        <translation>Excluido por el perfil: nunca se copia a la carpeta local de destino</translation>
    </message>
    <message>
        <source>Exclu du profil : jamais envoyé sur le serveur</source>
        <translation>Excluido por el perfil: nunca se envía al servidor</translation>
    </message>
    <message>
        <source>Exclu du profil : affiché et modifiable dans le dossier local cible</source>
        <translation>Excluido por el perfil: visible y modificable en la carpeta local de destino</translation>
    </message>
    <message>
        <source>Exclu du profil : jamais copié ni modifié</source>
        <translation>Excluido por el perfil: nunca se copia ni se modifica</translation>
    </message>
    <message>
        <source>Exclu du profil : affiché et modifiable sur le serveur</source>
        <translation>Excluido por el perfil: visible y modificable en el servidor</translation>
    </message>
    <message>
        <source>Exclu du profil : jamais téléchargé ni modifié</source>
        <translation>Excluido por el perfil: nunca se descarga ni se modifica</translation>
    </message>
    <message>
        <source>Vistrel - Déploiement manuel</source>
        <translation>Vistrel - Despliegue manual</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Distant</source>
        <translation>Remoto</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Transférer la sélection</source>
        <translation>Transferir selección</translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation>Eliminar selección</translation>
    </message>
    <message>
        <source>Ouvrir avec</source>
        <translation>Abrir con</translation>
    </message>
    <message>
        <source>Autre…</source>
        <translation>Otra…</translation>
    </message>
    <message>
        <source>Afficher dans le gestionnaire de fichiers</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Afficher toutes les colonnes</source>
        <translation>Mostrar todas las columnas</translation>
    </message>
    <message>
        <source>%lld %</source>
        <translation>%lld %</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Transférer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Éléments : %lld</source>
        <translation>Elementos: %lld</translation>
    </message>
    <message>
        <source>Redimensionner les deux volets</source>
        <translation>Redimensionar ambos paneles</translation>
    </message>
    <message>
        <source>Utiliser le déploiement manuel</source>
        <translation>Usar el despliegue manual</translation>
    </message>
    <message>
        <source>Le trousseau du bureau n’a pas pu effacer les informations du compte WebDAV. Réessayez après avoir fermé ses autres demandes.</source>
        <translation>El llavero del escritorio no pudo borrar los datos de la cuenta WebDAV. Vuelve a intentarlo después de cerrar sus otras solicitudes.</translation>
    </message>
    <message>
        <source>Aucun compte WebDAV utilisable sur cet ordinateur : renseignez-le dans « Compte WebDAV ».</source>
        <translation>Ninguna cuenta WebDAV utilizable en este ordenador: complétala en «Cuenta WebDAV».</translation>
    </message>
    <message>
        <source>En pause : le serveur WebDAV refuse l’accès de Vistrel sur cet ordinateur.</source>
        <translation>En pausa: el servidor WebDAV rechaza el acceso de Vistrel en este ordenador.</translation>
    </message>
    <message>
        <source>Le serveur WebDAV est momentanément indisponible. Nouvel essai automatique.</source>
        <translation>El servidor WebDAV no está disponible por el momento. Nuevo intento automático.</translation>
    </message>
    <message>
        <source>L’espace du serveur WebDAV est plein : la synchronisation est en pause.</source>
        <translation>El espacio del servidor WebDAV está lleno: la sincronización está en pausa.</translation>
    </message>
    <message>
        <source>Les données de Vistrel ont été supprimées du serveur WebDAV : la synchronisation est désactivée. Réactivez-la pour envoyer les profils de cet ordinateur.</source>
        <translation>Los datos de Vistrel se han eliminado del servidor WebDAV: la sincronización está desactivada. Reactívala para enviar los perfiles de este ordenador.</translation>
    </message>
    <message>
        <source>La phrase secrète enregistrée n’ouvre plus les données du serveur.</source>
        <translation>La frase secreta guardada ya no abre los datos del servidor.</translation>
    </message>
    <message>
        <source>Dossiers locaux de chaque profil (source, et cible d’une destination locale)</source>
        <translation>Carpetas locales de cada perfil (origen, y destino de un destino local)</translation>
    </message>
    <message>
        <source>Dossier local de chaque profil</source>
        <translation>Carpeta local de cada perfil</translation>
    </message>
    <message>
        <source>Choisissez le dossier local source et le dossier local cible : ils restent propres à chaque ordinateur.</source>
        <translation>Elige la carpeta local de origen y la carpeta local de destino: son propias de cada ordenador.</translation>
    </message>
    <message>
        <source>Pour chaque profil : choisissez le dossier local et saisissez le mot de passe (jamais synchronisés). L’identité du serveur sera vérifiée au premier test de connexion.</source>
        <translation>Para cada perfil: elige la carpeta local e introduce la contraseña (nunca sincronizadas). La identidad del servidor se verificará en la primera prueba de conexión.</translation>
    </message>
    <message>
        <source>Pour chaque profil : choisissez ses dossiers locaux et, pour un serveur, saisissez le mot de passe (jamais synchronisés). L’identité du serveur sera vérifiée au premier test de connexion.</source>
        <translation>Para cada perfil: elige sus carpetas locales y, para un servidor, introduce la contraseña (nunca sincronizadas). La identidad del servidor se verificará en la primera prueba de conexión.</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : aucun compte WebDAV sur cet ordinateur</source>
        <translation>Servidor WebDAV no disponible: ninguna cuenta WebDAV en este ordenador</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : l’accès de Vistrel est refusé</source>
        <translation>Servidor WebDAV no disponible: se rechaza el acceso de Vistrel</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : espace plein</source>
        <translation>Servidor WebDAV no disponible: espacio lleno</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : la phrase secrète enregistrée n’ouvre plus ses données</source>
        <translation>Servidor WebDAV no disponible: la frase secreta guardada ya no abre sus datos</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : vérifiez la connexion Internet</source>
        <translation>Servidor WebDAV no disponible: comprueba la conexión a Internet</translation>
    </message>
    <message>
        <source>Dossier Vistrel introuvable · profils récupérés depuis le serveur WebDAV</source>
        <translation>Carpeta Vistrel no encontrada · perfiles recuperados del servidor WebDAV</translation>
    </message>
    <message>
        <source>%1 a disparu. Vos profils et réglages ont été reconstruits depuis le serveur WebDAV. Choisissez où recréer le dossier pour l’Espace de travail et les sauvegardes.</source>
        <translation>%1 ha desaparecido. Tus perfiles y ajustes se han reconstruido desde el servidor WebDAV. Elige dónde volver a crear la carpeta para el Espacio de trabajo y las copias de seguridad.</translation>
    </message>
    <message>
        <source>Choisir un dossier…</source>
        <translation>Elegir una carpeta…</translation>
    </message>
    <message>
        <source>Récupération de vos profils et réglages depuis le serveur WebDAV…</source>
        <translation>Recuperando tus perfiles y ajustes del servidor WebDAV…</translation>
    </message>
    <message>
        <source>Quelques secondes. Rien n’est envoyé au serveur ; aucune opération ne démarre.</source>
        <translation>Unos segundos. No se envía nada al servidor; no se inicia ninguna operación.</translation>
    </message>
    <message>
        <source>Si vous utilisez la synchronisation sur un autre ordinateur, vos profils seront récupérés automatiquement dès que le serveur WebDAV sera disponible.</source>
        <translation>Si usas la sincronización en otro ordenador, tus perfiles se recuperarán automáticamente en cuanto el servidor WebDAV esté disponible.</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Terminer</source>
        <translation>Completar</translation>
    </message>
    <message>
        <source>Attention · profil reçu du serveur WebDAV à terminer sur cet ordinateur</source>
        <translation>Atención · perfil recibido del servidor WebDAV por completar en este ordenador</translation>
    </message>
    <message>
        <source>Choisissez le dossier local et saisissez le mot de passe ; l’identité du serveur sera vérifiée au premier test de connexion.</source>
        <translation>Elige la carpeta local e introduce la contraseña; la identidad del servidor se verificará en la primera prueba de conexión.</translation>
    </message>
    <message>
        <source>Attention · aucun dossier local source choisi pour ce profil</source>
        <translation>Atención · ninguna carpeta local de origen elegida para este perfil</translation>
    </message>
    <message>
        <source>Attention · aucun dossier local choisi pour ce profil</source>
        <translation>Atención · ninguna carpeta local elegida para este perfil</translation>
    </message>
    <message>
        <source>La vérification du dossier local cible, l’analyse et les transferts ne sont disponibles qu’une fois le dossier local source choisi.</source>
        <translation>La verificación de la carpeta local de destino, el análisis y las transferencias solo están disponibles una vez elegida la carpeta local de origen.</translation>
    </message>
    <message>
        <source>Le dossier distant, l’analyse et les transferts ne sont disponibles qu’une fois le dossier local choisi.</source>
        <translation>La carpeta remota, el análisis y las transferencias solo están disponibles una vez elegida la carpeta local.</translation>
    </message>
    <message>
        <source>Choisir le dossier local source…</source>
        <translation>Elegir la carpeta local de origen…</translation>
    </message>
    <message>
        <source>Choisir le dossier local…</source>
        <translation>Elegir la carpeta local…</translation>
    </message>
    <message>
        <source>Voir</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Activer la synchronisation WebDAV</source>
        <translation>Activar la sincronización WebDAV</translation>
    </message>
    <message>
        <source>Réunir les profils (recommandé)</source>
        <translation>Combinar los perfiles (recomendado)</translation>
    </message>
    <message>
        <source>Un profil identique n’est gardé qu’une fois ; les autres sont conservés côte à côte.</source>
        <translation>Un perfil idéntico solo se conserva una vez; los demás se conservan uno junto a otro.</translation>
    </message>
    <message>
        <source>Utiliser les profils du serveur WebDAV</source>
        <translation>Usar los perfiles del servidor WebDAV</translation>
    </message>
    <message>
        <source>Les profils de cet ordinateur absents du serveur WebDAV sont retirés de cet ordinateur.</source>
        <translation>Los perfiles de este ordenador que no están en el servidor WebDAV se retiran de este ordenador.</translation>
    </message>
    <message>
        <source>Une sauvegarde de cet ordinateur est enregistrée avant toute modification.</source>
        <translation>Se guarda una copia de seguridad de este ordenador antes de cualquier cambio.</translation>
    </message>
    <message>
        <source>Activer</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Vérifier et enregistrer</source>
        <translation>Verificar y guardar</translation>
    </message>
    <message>
        <source>Retirer le compte WebDAV ?</source>
        <translation>¿Quitar la cuenta WebDAV?</translation>
    </message>
    <message>
        <source>Vos profils restent ici et sur le serveur.</source>
        <translation>Tus perfiles se quedan aquí y en el servidor.</translation>
    </message>
    <message>
        <source>Compte : %1 · %2</source>
        <translation>Cuenta: %1 · %2</translation>
    </message>
    <message>
        <source>Compte WebDAV</source>
        <translation>Cuenta WebDAV</translation>
    </message>
    <message>
        <source>Adresse du serveur</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>Phrase secrète</source>
        <translation>Frase secreta</translation>
    </message>
    <message>
        <source>La même phrase secrète sur chaque ordinateur : elle chiffre vos profils et ne quitte jamais cet ordinateur.</source>
        <translation>La misma frase secreta en cada ordenador: cifra tus perfiles y nunca sale de este ordenador.</translation>
    </message>
    <message>
        <source>Changer de compte désactive la synchronisation sur cet ordinateur.</source>
        <translation>Cambiar de cuenta desactiva la sincronización en este ordenador.</translation>
    </message>
    <message>
        <source>Modifier le compte…</source>
        <translation>Modificar la cuenta…</translation>
    </message>
    <message>
        <source>Retirer le compte…</source>
        <translation>Quitar la cuenta…</translation>
    </message>
    <message>
        <source>Synchronisé</source>
        <translation>Sincronizado</translation>
    </message>
    <message>
        <source>Profils : connexion sans mot de passe, dossier distant, protections, exclusions, déploiement, confirmations</source>
        <translation>Perfiles: conexión sin contraseña, carpeta remota, protecciones, exclusiones, despliegue, confirmaciones</translation>
    </message>
    <message>
        <source>Modèles de règles, langue, apparence, taille du texte, notifications, Déploiement manuel</source>
        <translation>Plantillas de reglas, idioma, apariencia, tamaño del texto, notificaciones, Despliegue manual</translation>
    </message>
    <message>
        <source>Propre à chaque ordinateur</source>
        <translation>Propio de cada ordenador</translation>
    </message>
    <message>
        <source>Profil par défaut, connexion automatique, arrière-plan</source>
        <translation>Perfil predeterminado, conexión automática, segundo plano</translation>
    </message>
    <message>
        <source>Sauvegardes, copies, historique</source>
        <translation>Copias de seguridad, copias, historial</translation>
    </message>
    <message>
        <source>Jamais synchronisé</source>
        <translation>Nunca sincronizado</translation>
    </message>
    <message>
        <source>Mots de passe (trousseau du bureau de cet ordinateur)</source>
        <translation>Contraseñas (llavero del escritorio de este ordenador)</translation>
    </message>
    <message>
        <source>Identité des serveurs, vérifiée sur chaque ordinateur</source>
        <translation>Identidad de los servidores, verificada en cada ordenador</translation>
    </message>
    <message>
        <source>Exceptions de Cette session</source>
        <translation>Excepciones de Esta sesión</translation>
    </message>
    <message>
        <source>Synchronisation…</source>
        <translation>Sincronizando…</translation>
    </message>
    <message>
        <source>Synchronisation WebDAV</source>
        <translation>Sincronización WebDAV</translation>
    </message>
    <message>
        <source>Vos profils et réglages sur tous vos ordinateurs reliés au même serveur WebDAV. Ils restent aussi enregistrés sur cet ordinateur : Vistrel fonctionne sans réseau et envoie les changements à son retour.</source>
        <translation>Tus perfiles y ajustes en todos tus ordenadores conectados al mismo servidor WebDAV. También se quedan guardados en este ordenador: Vistrel funciona sin red y envía los cambios cuando vuelve.</translation>
    </message>
    <message>
        <source>Chiffré de bout en bout : ni le serveur WebDAV ni le développeur de Vistrel ne peuvent lire vos serveurs, utilisateurs et chemins.</source>
        <translation>Cifrado de extremo a extremo: ni el servidor WebDAV ni el desarrollador de Vistrel pueden leer tus servidores, usuarios y rutas.</translation>
    </message>
    <message>
        <source>Synchroniser maintenant</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>À jour · %1 profil(s) · %2</source>
        <translation>Al día · %1 perfil(es) · %2</translation>
    </message>
    <message>
        <source>Le serveur WebDAV contient %1 profil(s). Cet ordinateur en contient %2.</source>
        <translation>El servidor WebDAV contiene %1 perfil(es). Este ordenador contiene %2.</translation>
    </message>
    <message>
        <source>Vos réglages ont été récupérés depuis le serveur WebDAV</source>
        <translation>Tus ajustes se han recuperado del servidor WebDAV</translation>
    </message>
    <message>
        <source>1 profil et vos réglages récupérés depuis le serveur WebDAV</source>
        <translation>1 perfil y tus ajustes recuperados del servidor WebDAV</translation>
    </message>
    <message>
        <source>%1 profils et vos réglages récupérés depuis le serveur WebDAV</source>
        <translation>%1 perfiles y tus ajustes recuperados del servidor WebDAV</translation>
    </message>
    <message>
        <source>1 profil récupéré depuis le serveur WebDAV</source>
        <translation>1 perfil recuperado del servidor WebDAV</translation>
    </message>
    <message>
        <source>%1 profils récupérés depuis le serveur WebDAV</source>
        <translation>%1 perfiles recuperados del servidor WebDAV</translation>
    </message>
    <message>
        <source>Le profil « %1 » a été supprimé sur un autre ordinateur à %2.</source>
        <translation>El perfil «%1» se eliminó en otro ordenador a las %2.</translation>
    </message>
    <message>
        <source>Une sauvegarde de cet ordinateur a été enregistrée avant.</source>
        <translation>Antes se guardó una copia de seguridad de este ordenador.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2 : Destination locale. Choisissez le dossier local cible de cet ordinateur dans Profils › Dossiers. L’analyse préparée a été effacée.</source>
        <translation>«%1» modificado en otro ordenador a las %2: Destino local. Elija la carpeta local de destino de este ordenador en Perfiles › Carpetas. Se ha borrado el análisis preparado.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2 : nouveau serveur. Saisissez le mot de passe ; l’identité du serveur sera vérifiée. L’analyse préparée a été effacée.</source>
        <translation>«%1» modificado en otro ordenador a las %2: nuevo servidor. Introduce la contraseña; se verificará la identidad del servidor. Se ha borrado el análisis preparado.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2 : désactivé ou retiré %3. L’analyse préparée a été effacée.</source>
        <translation>«%1» modificado en otro ordenador a las %2: desactivado o retirado %3. Se ha borrado el análisis preparado.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2 : dossier distant modifié. L’analyse préparée a été effacée.</source>
        <translation>«%1» modificado en otro ordenador a las %2: carpeta remota modificada. Se ha borrado el análisis preparado.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2. L’analyse préparée a été effacée.</source>
        <translation>«%1» modificado en otro ordenador a las %2. Se ha borrado el análisis preparado.</translation>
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
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Súper</translation>
    </message>
    <message>
        <source>Choisissez au moins deux modificateurs, dont Super ou Ctrl.</source>
        <translation>Elija al menos dos modificadores, entre ellos Súper o Ctrl.</translation>
    </message>
    <message>
        <source>Ces réglages s’appliquent à toute l’application, quel que soit le profil.</source>
        <translation>Estos ajustes se aplican a toda la aplicación, sea cual sea el perfil.</translation>
    </message>
    <message>
        <source>Système est utilisé par défaut : Vistrel suit automatiquement l’apparence du bureau. Clair et Sombre s’appliquent uniquement à Vistrel.</source>
        <translation>Sistema es la opción predeterminada: Vistrel sigue automáticamente la apariencia del escritorio. Claro y Oscuro solo se aplican a Vistrel.</translation>
    </message>
    <message>
        <source>Ajuste le texte dans Vistrel uniquement. Les réglages du bureau et le logo restent inchangés.</source>
        <translation>Ajusta el texto solo en Vistrel. Los ajustes del escritorio y el logotipo no cambian.</translation>
    </message>
    <message>
        <source>Le français est utilisé par défaut. Le choix est appliqué immédiatement.</source>
        <translation>El francés es el idioma predeterminado. La elección se aplica de inmediato.</translation>
    </message>
    <message>
        <source>Signale la fin d’une analyse ou d’un transfert et les problèmes à examiner lorsque Vistrel est en arrière-plan. Aucun nom de fichier, serveur ou identifiant n’est affiché. L’option est activée par défaut ; l’autorisation du bureau reste nécessaire.</source>
        <translation>Avisa del final de un análisis o de una transferencia y de los problemas que revisar cuando Vistrel está en segundo plano. No se muestra ningún nombre de archivo, servidor ni identificador. La opción está activada por defecto; sigue siendo necesario el permiso del escritorio.</translation>
    </message>
    <message>
        <source>Clair</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Sombre</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Bleu</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Jaune</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Petit</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Grand</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Apparence</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Thème</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Couleur des dossiers</source>
        <translation>Color de las carpetas</translation>
    </message>
    <message>
        <source>Taille du texte</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <source>Aperçu : vos transferts, vos profils et vos protections.</source>
        <translation>Vista previa: sus transferencias, sus perfiles y sus protecciones.</translation>
    </message>
    <message>
        <source>Langue de l’application</source>
        <translation>Idioma de la aplicación</translation>
    </message>
    <message>
        <source>Traduction réalisée automatiquement par une IA : des erreurs peuvent s’y glisser.</source>
        <translation>Traducción realizada automáticamente por una IA: puede contener errores.</translation>
    </message>
    <message>
        <source>Notifications d’analyse et de transfert</source>
        <translation>Notificaciones de análisis y de transferencia</translation>
    </message>
    <message>
        <source>Signale la fin d’une analyse ou d’un transfert quand Vistrel est en arrière-plan.</source>
        <translation>Avisa del final de un análisis o de una transferencia cuando Vistrel está en segundo plano.</translation>
    </message>
    <message>
        <source>Rechercher les nouvelles versions</source>
        <translation>Buscar nuevas versiones</translation>
    </message>
    <message>
        <source>Une fois par jour, Vistrel demande à son site s’il existe une nouvelle version. Seule la version de Vistrel est indiquée, jamais vos profils, serveurs ou chemins.</source>
        <translation>Una vez al día, Vistrel pregunta a su sitio web si hay una nueva versión. Solo se indica la versión de Vistrel, nunca sus perfiles, servidores ni rutas.</translation>
    </message>
    <message>
        <source>Recherche…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Rechercher maintenant</source>
        <translation>Buscar ahora</translation>
    </message>
    <message>
        <source>Un problème, une idée ?</source>
        <translation>¿Un problema, una idea?</translation>
    </message>
    <message>
        <source>Votre message arrive directement chez le développeur de Vistrel. Vous voyez ce qui est envoyé avant de valider.</source>
        <translation>Su mensaje llega directamente al desarrollador de Vistrel. Verá lo que se envía antes de confirmar.</translation>
    </message>
    <message>
        <source>Enregistre les réglages de l’application et les modifications des profils.</source>
        <translation>Guarda los ajustes de la aplicación y los cambios de los perfiles.</translation>
    </message>
    <message>
        <source>Enregistrement automatique</source>
        <translation>Guardado automático</translation>
    </message>
    <message>
        <source>Les réglages sont enregistrés dès leur modification. Le nom d’un profil reste à confirmer avec son bouton dédié.</source>
        <translation>Los ajustes se guardan en cuanto se modifican. El nombre de un perfil se sigue confirmando con su propio botón.</translation>
    </message>
    <message>
        <source>Les modifications s’appliquent à la session. Utilisez Enregistrer, en haut de la page, pour les conserver au prochain lancement.</source>
        <translation>Los cambios se aplican a la sesión. Use Guardar, en la parte superior de la página, para conservarlos en el próximo inicio.</translation>
    </message>
    <message>
        <source>Édition distante</source>
        <translation>Edición remota</translation>
    </message>
    <message>
        <source>Envoyer automatiquement après l’enregistrement</source>
        <translation>Enviar automáticamente tras guardar</translation>
    </message>
    <message>
        <source>Désactivé par défaut : vous confirmez chaque envoi dans Édition distante. En cas de conflit ou de perte de connexion, votre copie locale est conservée et l’envoi est suspendu.</source>
        <translation>Desactivado por defecto: confirma cada envío en Edición remota. En caso de conflicto o de pérdida de conexión, su copia local se conserva y el envío se suspende.</translation>
    </message>
    <message>
        <source>Les confirmations se règlent dans Profils &gt; Déploiement et Cette session.</source>
        <translation>Las confirmaciones se ajustan en Perfiles &gt; Despliegue y Esta sesión.</translation>
    </message>
    <message>
        <source>Avec le même emplacement, www/css/style.css conserve son chemin depuis les dossiers local et distant, même si l’autre volet affiche www/system.</source>
        <translation>Con la misma ubicación, www/css/style.css conserva su ruta desde las carpetas local y remota, aunque el otro panel muestre www/system.</translation>
    </message>
    <message>
        <source>L’espace de travail des fichiers distants se trouve toujours dans le dossier Espace de travail de l’application.</source>
        <translation>El espacio de trabajo de los archivos remotos está siempre en la carpeta Espacio de trabajo de la aplicación.</translation>
    </message>
    <message>
        <source>Connexion automatique</source>
        <translation>Conexión automática</translation>
    </message>
    <message>
        <source>Connecte Vistrel au profil choisi au lancement de l’application.</source>
        <translation>Conecta Vistrel al perfil elegido al iniciar la aplicación.</translation>
    </message>
    <message>
        <source>Profil par défaut</source>
        <translation>Perfil predeterminado</translation>
    </message>
    <message>
        <source>Fonctionnement en arrière-plan</source>
        <translation>Funcionamiento en segundo plano</translation>
    </message>
    <message>
        <source>Rester ouvert après fermeture de la fenêtre</source>
        <translation>Seguir abierto tras cerrar la ventana</translation>
    </message>
    <message>
        <source>Activé : fermer la fenêtre la masque et Vistrel reste accessible dans la zone de notification. Désactivé : fermer la fenêtre quitte l’application.</source>
        <translation>Activado: cerrar la ventana la oculta y Vistrel sigue accesible en el área de notificación. Desactivado: cerrar la ventana cierra la aplicación.</translation>
    </message>
    <message>
        <source>Ce bureau n’affiche pas de zone de notification : fermer la fenêtre quitte l’application.</source>
        <translation>Este escritorio no muestra área de notificación: cerrar la ventana cierra la aplicación.</translation>
    </message>
    <message>
        <source>Les profils sont toujours chiffrés dans Profils/profiles.vistrel. Le trousseau du bureau de cet ordinateur conserve leur clé ; utilisez Exporter pour les transférer sur un autre ordinateur.</source>
        <translation>Los perfiles siempre se cifran en Profils/profiles.vistrel. El llavero del escritorio de este ordenador guarda su clave; use Exportar para trasladarlos a otro ordenador.</translation>
    </message>
    <message>
        <source>Réinitialiser Vistrel</source>
        <translation>Restablecer Vistrel</translation>
    </message>
    <message>
        <source>Restaure tous les réglages par défaut et supprime les profils, leurs mots de passe enregistrés et l’historique. Les fichiers locaux, distants et les sauvegardes existantes sont conservés. Une confirmation explicite est demandée.</source>
        <translation>Restablece todos los ajustes predeterminados y elimina los perfiles, sus contraseñas guardadas y el historial. Los archivos locales, remotos y las copias de seguridad existentes se conservan. Se pide una confirmación explícita.</translation>
    </message>
    <message>
        <source>Restaurer les réglages par défaut…</source>
        <translation>Restablecer los ajustes predeterminados…</translation>
    </message>
    <message>
        <source>Jamais vérifié</source>
        <translation>Nunca comprobado</translation>
    </message>
    <message>
        <source>Dernière vérification : %@</source>
        <translation>Última comprobación: %@</translation>
    </message>
    <message>
        <source>Version %@ disponible</source>
        <translation>Versión %@ disponible</translation>
    </message>
    <message>
        <source>Général</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Accès rapide</source>
        <translation>Acceso rápido</translation>
    </message>
    <message>
        <source>Données</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Contrôle</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Majuscule</source>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <source>Raccourci clavier</source>
        <translation>Atajo de teclado</translation>
    </message>
    <message>
        <source>Lance « Analyser et transférer » même lorsque Vistrel est en arrière-plan. L’application doit rester ouverte et le profil doit être prêt.</source>
        <translation>Inicia «Analizar y transferir» incluso cuando Vistrel está en segundo plano. La aplicación debe seguir abierta y el perfil debe estar listo.</translation>
    </message>
    <message>
        <source>Lettre</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Utilisez au moins deux modificateurs, dont Super ou Ctrl, pour éviter un déclenchement involontaire.</source>
        <translation>Use al menos dos modificadores, entre ellos Súper o Ctrl, para evitar una activación involuntaria.</translation>
    </message>
    <message>
        <source>L’avis n’a pas pu être envoyé : cette version n’a pas d’adresse de mise à jour.</source>
        <translation>No se ha podido enviar el comentario: esta versión no tiene dirección de actualización.</translation>
    </message>
    <message>
        <source>Le fichier de règles n’a pas pu être enregistré.</source>
        <translation>No se ha podido guardar el archivo de reglas.</translation>
    </message>
    <message>
        <source>désactivée dans ce profil : sera réactivée</source>
        <translation>desactivada en este perfil: se volverá a activar</translation>
    </message>
    <message>
        <source>déjà protégé</source>
        <translation>ya protegido</translation>
    </message>
    <message>
        <source>déjà exclu</source>
        <translation>ya excluido</translation>
    </message>
    <message>
        <source>retirée</source>
        <translation>quitada</translation>
    </message>
    <message>
        <source>Appliquer un modèle</source>
        <translation>Aplicar una plantilla</translation>
    </message>
    <message>
        <source>Suggestions Vistrel</source>
        <translation>Sugerencias de Vistrel</translation>
    </message>
    <message>
        <source>Enregistrer ces règles comme modèle…</source>
        <translation>Guardar estas reglas como plantilla…</translation>
    </message>
    <message>
        <source>Gérer les modèles…</source>
        <translation>Gestionar plantillas…</translation>
    </message>
    <message>
        <source>Importer un fichier de règles…</source>
        <translation>Importar un archivo de reglas…</translation>
    </message>
    <message>
        <source>Exporter les règles de ce profil…</source>
        <translation>Exportar las reglas de este perfil…</translation>
    </message>
    <message>
        <source>Ce profil</source>
        <translation>Este perfil</translation>
    </message>
    <message>
        <source>Retirer les règles personnalisées…</source>
        <translation>Quitar las reglas personalizadas…</translation>
    </message>
    <message>
        <source>%@ (1 règle)</source>
        <translation>%@ (1 regla)</translation>
    </message>
    <message>
        <source>%@ (%d règles)</source>
        <translation>%@ (%d reglas)</translation>
    </message>
    <message>
        <source>%d ajoutée</source>
        <translation>%d añadida</translation>
    </message>
    <message>
        <source>%d ajoutées</source>
        <translation>%d añadidas</translation>
    </message>
    <message>
        <source>%d retirée</source>
        <translation>%d quitada</translation>
    </message>
    <message>
        <source>%d retirées</source>
        <translation>%d quitadas</translation>
    </message>
    <message>
        <source>Retirer 1 règle</source>
        <translation>Quitar 1 regla</translation>
    </message>
    <message>
        <source>Retirer %d règles</source>
        <translation>Quitar %d reglas</translation>
    </message>
    <message>
        <source>Règles « %@ » appliquées</source>
        <translation>Reglas «%@» aplicadas</translation>
    </message>
    <message>
        <source>Règles personnalisées retirées</source>
        <translation>Reglas personalizadas quitadas</translation>
    </message>
    <message>
        <source>Les règles n’ont pas été retirées : une opération est en cours.</source>
        <translation>Las reglas no se han quitado: hay una operación en curso.</translation>
    </message>
    <message>
        <source>%d réactivée</source>
        <translation>%d reactivada</translation>
    </message>
    <message>
        <source>%d réactivées</source>
        <translation>%d reactivadas</translation>
    </message>
    <message>
        <source>Protections : %@.</source>
        <translation>Protecciones: %@.</translation>
    </message>
    <message>
        <source>Exclusions : %@.</source>
        <translation>Exclusiones: %@.</translation>
    </message>
    <message>
        <source>Retirées : %@.</source>
        <translation>Quitadas: %@.</translation>
    </message>
    <message>
        <source>Relancez l’analyse avant tout transfert.</source>
        <translation>Vuelva a ejecutar el análisis antes de cualquier transferencia.</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Réactivée</source>
        <translation>Reactivada</translation>
    </message>
    <message>
        <source>Voir les protections</source>
        <translation>Ver las protecciones</translation>
    </message>
    <message>
        <source>Voir les exclusions</source>
        <translation>Ver las exclusiones</translation>
    </message>
    <message>
        <source>Masquer</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Protections personnalisées</source>
        <translation>Protecciones personalizadas</translation>
    </message>
    <message>
        <source>Exclusions personnalisées</source>
        <translation>Exclusiones personalizadas</translation>
    </message>
    <message>
        <source>Aucun fichier n’est supprimé maintenant. Les éléments qui ne seront plus protégés ou exclus pourront être modifiés, supprimés ou envoyés lors d’un transfert. Une nouvelle analyse sera nécessaire.</source>
        <translation>Ahora no se elimina ningún archivo. Los elementos que dejen de estar protegidos o excluidos podrán modificarse, eliminarse o enviarse durante una transferencia. Será necesario un nuevo análisis.</translation>
    </message>
    <message>
        <source>Retirer les règles personnalisées de « %@ »</source>
        <translation>Quitar las reglas personalizadas de «%@»</translation>
    </message>
    <message>
        <source>Exporter puis retirer…</source>
        <translation>Exportar y después quitar…</translation>
    </message>
    <message>
        <source>Appliquer « %@ » à « %@ »</source>
        <translation>Aplicar «%@» a «%@»</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Les règles personnalisées du profil sont remplacées par celles du modèle. Les règles intégrées et les groupes d’exclusions proposés ne changent pas. Une nouvelle analyse sera nécessaire.</source>
        <translation>Las reglas personalizadas del perfil se sustituyen por las de la plantilla. Las reglas integradas y los grupos de exclusiones sugeridos no cambian. Será necesario un nuevo análisis.</translation>
    </message>
    <message>
        <source>Les règles cochées sont ajoutées au profil. Aucune règle existante n’est retirée ni modifiée. Une nouvelle analyse sera nécessaire.</source>
        <translation>Las reglas marcadas se añaden al perfil. No se quita ni se modifica ninguna regla existente. Será necesario un nuevo análisis.</translation>
    </message>
    <message>
        <source>Remplacer les règles de ce profil ?</source>
        <translation>¿Reemplazar las reglas de este perfil?</translation>
    </message>
    <message>
        <source>Les règles personnalisées absentes du modèle seront retirées du profil. Les éléments qui ne seront plus protégés ou exclus pourront être modifiés, supprimés ou envoyés lors d’un transfert. Une nouvelle analyse sera nécessaire.</source>
        <translation>Las reglas personalizadas que no están en la plantilla se quitarán del perfil. Los elementos que dejen de estar protegidos o excluidos podrán modificarse, eliminarse o enviarse durante una transferencia. Será necesario un nuevo análisis.</translation>
    </message>
    <message>
        <source>Modèles de règles</source>
        <translation>Plantillas de reglas</translation>
    </message>
    <message>
        <source>Supprimer un modèle ne change aucun profil. Un modèle exporté devient un fichier .vistrelrules, à importer sur un autre ordinateur ou chez un collègue.</source>
        <translation>Eliminar una plantilla no cambia ningún perfil. Una plantilla exportada se convierte en un archivo .vistrelrules, para importarlo en otro ordenador o en el de un compañero.</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Cambiar el nombre</translation>
    </message>
    <message>
        <source>Supprimer le modèle</source>
        <translation>Eliminar la plantilla</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>%d protections · %d exclusions</source>
        <translation>%d protecciones · %d exclusiones</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Nom du modèle</source>
        <translation>Nombre de la plantilla</translation>
    </message>
    <message>
        <source>Supprimer le modèle « %@ » ?</source>
        <translation>¿Eliminar la plantilla «%@»?</translation>
    </message>
    <message>
        <source>Aucun profil n’est modifié.</source>
        <translation>No se modifica ningún perfil.</translation>
    </message>
    <message>
        <source>Enregistrer comme modèle</source>
        <translation>Guardar como plantilla</translation>
    </message>
    <message>
        <source>Le modèle est une copie : le modifier plus tard ne change pas les profils qui l’ont déjà utilisé. Il suit vos profils dans la synchronisation WebDAV et dans les exports.</source>
        <translation>La plantilla es una copia: modificarla más tarde no cambia los perfiles que ya la usaron. Acompaña a sus perfiles en la sincronización WebDAV y en las exportaciones.</translation>
    </message>
    <message>
        <source>Donnez un nom de 1 à 100 caractères au modèle.</source>
        <translation>Dé a la plantilla un nombre de 1 a 100 caracteres.</translation>
    </message>
    <message>
        <source>Règles</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Ajouter 1 règle</source>
        <translation>Añadir 1 regla</translation>
    </message>
    <message>
        <source>Ajouter %d règles</source>
        <translation>Añadir %d reglas</translation>
    </message>
    <message>
        <source>Remplacer : %@, %@</source>
        <translation>Reemplazar: %@, %@</translation>
    </message>
    <message>
        <source>Suppression en cours</source>
        <translation>Eliminando</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Protégé ou exclu · ignoré</source>
        <translation>Protegido o excluido · omitido</translation>
    </message>
    <message>
        <source>Protégé pour cette session · ignoré</source>
        <translation>Protegido en esta sesión · omitido</translation>
    </message>
    <message>
        <source>Protégé par le profil · ignoré</source>
        <translation>Protegido por el perfil · omitido</translation>
    </message>
    <message>
        <source>Exclu · ignoré</source>
        <translation>Excluido · omitido</translation>
    </message>
    <message>
        <source>À modifier dans Profils &gt; Cette session.</source>
        <translation>Cámbielo en Perfiles &gt; Esta sesión.</translation>
    </message>
    <message>
        <source>À modifier dans Profils &gt; Protections.</source>
        <translation>Cámbielo en Perfiles &gt; Protecciones.</translation>
    </message>
    <message>
        <source>À modifier dans Profils &gt; Exclusions.</source>
        <translation>Cámbielo en Perfiles &gt; Exclusiones.</translation>
    </message>
    <message>
        <source>Suppression</source>
        <translation>Eliminación</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Cible</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Gestionnaire de fichiers</source>
        <translation>Gestor de archivos</translation>
    </message>
    <message>
        <source>Espace de travail</source>
        <translation>Espacio de trabajo</translation>
    </message>
    <message>
        <source>Ouvert dans l’éditeur · aucune modification</source>
        <translation>Abierto en el editor · sin cambios</translation>
    </message>
    <message>
        <source>Enregistré à %@ · non envoyé</source>
        <translation>Guardado a las %@ · no enviado</translation>
    </message>
    <message>
        <source>Modification enregistrée · non envoyée</source>
        <translation>Cambio guardado · no enviado</translation>
    </message>
    <message>
        <source>Vérification et envoi…</source>
        <translation>Comprobando y enviando…</translation>
    </message>
    <message>
        <source>Envoyé et vérifié à %@</source>
        <translation>Enviado y verificado a las %@</translation>
    </message>
    <message>
        <source>Modification envoyée</source>
        <translation>Cambio enviado</translation>
    </message>
    <message>
        <source>Le fichier du serveur a changé</source>
        <translation>El archivo del servidor ha cambiado</translation>
    </message>
    <message>
        <source>Envoi suspendu</source>
        <translation>Envío en pausa</translation>
    </message>
    <message>
        <source>En édition</source>
        <translation>En edición</translation>
    </message>
    <message>
        <source>Modifié · à envoyer</source>
        <translation>Modificado · por enviar</translation>
    </message>
    <message>
        <source>Envoi…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Envoyé</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Conflit</source>
        <translation>Conflicto</translation>
    </message>
    <message>
        <source>En pause</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>1 fichier suivi</source>
        <translation>1 archivo seguido</translation>
    </message>
    <message>
        <source>%lld fichiers suivis</source>
        <translation>%lld archivos seguidos</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés seront supprimés, y compris le contenu des dossiers.</source>
        <translation>Los elementos seleccionados se eliminarán, incluido el contenido de las carpetas.</translation>
    </message>
    <message>
        <source>Confirmer le transfert</source>
        <translation>Confirmar la transferencia</translation>
    </message>
    <message>
        <source>Chaque élément sera transféré au même emplacement relatif dans le dossier de destination.</source>
        <translation>Cada elemento se transferirá a la misma ubicación relativa en la carpeta de destino.</translation>
    </message>
    <message>
        <source>Les éléments seront transférés dans le dossier de destination ci-dessous.</source>
        <translation>Los elementos se transferirán a la carpeta de destino indicada abajo.</translation>
    </message>
    <message>
        <source>Créer</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Créer un dossier</source>
        <translation>Crear una carpeta</translation>
    </message>
    <message>
        <source>Nom du dossier</source>
        <translation>Nombre de la carpeta</translation>
    </message>
    <message>
        <source>Nouveau nom</source>
        <translation>Nuevo nombre</translation>
    </message>
    <message>
        <source>Renommer « %@ »</source>
        <translation>Cambiar el nombre de «%@»</translation>
    </message>
    <message>
        <source>Ouvrir « %@ » ?</source>
        <translation>¿Abrir «%@»?</translation>
    </message>
    <message>
        <source>Ce type de fichier peut exécuter des commandes sur cet ordinateur. Ouvrez-le seulement si vous connaissez son origine.</source>
        <translation>Este tipo de archivo puede ejecutar órdenes en este ordenador. Ábralo solo si conoce su origen.</translation>
    </message>
    <message>
        <source>Ouvrir quand même</source>
        <translation>Abrir de todos modos</translation>
    </message>
    <message>
        <source>Éléments protégés ignorés : %lld</source>
        <translation>Elementos protegidos omitidos: %lld</translation>
    </message>
    <message>
        <source>%lld / %lld éléments</source>
        <translation>%lld / %lld elementos</translation>
    </message>
    <message>
        <source>À supprimer</source>
        <translation>Por eliminar</translation>
    </message>
    <message>
        <source>Envoyés</source>
        <translation>Enviados</translation>
    </message>
    <message>
        <source>Supprimés</source>
        <translation>Eliminados</translation>
    </message>
    <message>
        <source>Ignorés</source>
        <translation>Omitidos</translation>
    </message>
    <message>
        <source>Redimensionner la liste des transferts</source>
        <translation>Cambiar el tamaño de la lista de transferencias</translation>
    </message>
    <message>
        <source>Arrêter l’opération</source>
        <translation>Detener la operación</translation>
    </message>
    <message>
        <source>Transferts</source>
        <translation>Transferencias</translation>
    </message>
    <message>
        <source>Vider la liste des transferts terminés</source>
        <translation>Vaciar la lista de transferencias terminadas</translation>
    </message>
    <message>
        <source>Aucun transfert pour le moment</source>
        <translation>Todavía no hay transferencias</translation>
    </message>
    <message>
        <source>Votre copie locale</source>
        <translation>Su copia local</translation>
    </message>
    <message>
        <source>Version du serveur</source>
        <translation>Versión del servidor</translation>
    </message>
    <message>
        <source>Tout terminer</source>
        <translation>Terminar todo</translation>
    </message>
    <message>
        <source>Copies dans le dossier Espace de travail de l’application, supprimées à la fermeture de Vistrel.</source>
        <translation>Copias en la carpeta Espacio de trabajo de la aplicación, eliminadas al cerrar Vistrel.</translation>
    </message>
    <message>
        <source>Envoi automatique après enregistrement : activé</source>
        <translation>Envío automático tras guardar: activado</translation>
    </message>
    <message>
        <source>Envoi automatique après enregistrement : désactivé</source>
        <translation>Envío automático tras guardar: desactivado</translation>
    </message>
    <message>
        <source>Comparer les versions</source>
        <translation>Comparar versiones</translation>
    </message>
    <message>
        <source>Envoyer ma version…</source>
        <translation>Enviar mi versión…</translation>
    </message>
    <message>
        <source>Remplacer la version comparée ?</source>
        <translation>¿Reemplazar la versión comparada?</translation>
    </message>
    <message>
        <source>Votre fichier local remplacera la version du serveur affichée dans la comparaison. Si le serveur a changé à nouveau, l’envoi sera refusé.</source>
        <translation>Su archivo local reemplazará la versión del servidor mostrada en la comparación. Si el servidor ha vuelto a cambiar, el envío se rechazará.</translation>
    </message>
    <message>
        <source>Envoyer ma version</source>
        <translation>Enviar mi versión</translation>
    </message>
    <message>
        <source>Ouvrir dans l’éditeur</source>
        <translation>Abrir en el editor</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Envoyer et terminer</source>
        <translation>Enviar y terminar</translation>
    </message>
    <message>
        <source>Plus d’actions</source>
        <translation>Más acciones</translation>
    </message>
    <message>
        <source>Copier le chemin local</source>
        <translation>Copiar la ruta local</translation>
    </message>
    <message>
        <source>Terminer sans envoyer…</source>
        <translation>Terminar sin enviar…</translation>
    </message>
    <message>
        <source>Terminer sans envoyer ?</source>
        <translation>¿Terminar sin enviar?</translation>
    </message>
    <message>
        <source>Vos modifications ne sont pas envoyées. La copie reste dans l’espace de travail et aucun envoi automatique ne sera effectué.</source>
        <translation>Sus cambios no se envían. La copia permanece en el espacio de trabajo y no se realizará ningún envío automático.</translation>
    </message>
    <message>
        <source>Terminer sans envoyer</source>
        <translation>Terminar sin enviar</translation>
    </message>
    <message>
        <source>Terminer le suivi de tous les fichiers ?</source>
        <translation>¿Dejar de seguir todos los archivos?</translation>
    </message>
    <message>
        <source>Certains fichiers ont des modifications non envoyées. Les fichiers en conflit restent suivis jusqu’à votre décision.</source>
        <translation>Algunos archivos tienen cambios sin enviar. Los archivos en conflicto siguen en seguimiento hasta que usted decida.</translation>
    </message>
    <message>
        <source>Transférer les fichiers par double-clic</source>
        <translation>Transferir archivos con doble clic</translation>
    </message>
    <message>
        <source>Le double-clic ouvre toujours les dossiers. Cette option permet de transférer les fichiers par double-clic.</source>
        <translation>El doble clic siempre abre las carpetas. Esta opción permite transferir archivos con doble clic.</translation>
    </message>
    <message>
        <source>Destination des transferts</source>
        <translation>Destino de las transferencias</translation>
    </message>
    <message>
        <source>Même emplacement dans l’autre volet</source>
        <translation>Misma ubicación en el otro panel</translation>
    </message>
    <message>
        <source>Dossier actuellement ouvert dans l’autre volet</source>
        <translation>Carpeta abierta actualmente en el otro panel</translation>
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
        <translation>Cero KB</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>acceso denegado</translation>
    </message>
    <message>
        <source>espace disque insuffisant</source>
        <translation>espacio en disco insuficiente</translation>
    </message>
    <message>
        <source>disque en lecture seule</source>
        <translation>disco de solo lectura</translation>
    </message>
    <message>
        <source>fichier ou dossier introuvable</source>
        <translation>archivo o carpeta no encontrados</translation>
    </message>
    <message>
        <source>erreur de lecture ou d’écriture sur le disque</source>
        <translation>error de lectura o escritura en el disco</translation>
    </message>
    <message>
        <source>erreur du système (code %1)</source>
        <translation>error del sistema (código %1)</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>archivo demasiado grande</translation>
    </message>
    <message>
        <source>%d élément non affiché</source>
        <translation>%d elemento no se muestra</translation>
    </message>
    <message>
        <source>%d éléments non affichés</source>
        <translation>%d elementos no se muestran</translation>
    </message>
    <message>
        <source>… et %d autres.</source>
        <translation>… y %d más.</translation>
    </message>
    <message>
        <source>Le nom du profil contient un caractère chargé de trop de signes combinés.</source>
        <translation>El nombre del perfil contiene un carácter con demasiados signos combinados.</translation>
    </message>
    <message>
        <source>Les règles n’ont pas été retirées : le profil a changé pendant l’exportation.</source>
        <translation>Las reglas no se han quitado: el perfil ha cambiado durante la exportación.</translation>
    </message>
    <message>
        <source>c’est un lien symbolique, que Vistrel ne suit pas</source>
        <translation>es un enlace simbólico, que Vistrel no sigue</translation>
    </message>
    <message>
        <source>c’est un fichier spécial (tube, socket ou périphérique)</source>
        <translation>es un archivo especial (tubería, socket o dispositivo)</translation>
    </message>
    <message>
        <source>« %@ » n’est pas pris en charge : %@.</source>
        <translation>« %@ » no es compatible: %@.</translation>
    </message>
    <message>
        <source>Choix nécessaire avant le transfert</source>
        <translation>Elección necesaria antes de la transferencia</translation>
    </message>
    <message>
        <source>Aucun transfert en cours</source>
        <translation>Ninguna transferencia en curso</translation>
    </message>
    <message>
        <source>Prêt à transférer</source>
        <translation>Listo para transferir</translation>
    </message>
    <message>
        <source>Transfert en cours</source>
        <translation>Transferencia en curso</translation>
    </message>
    <message>
        <source>Transfert terminé</source>
        <translation>Transferencia terminada</translation>
    </message>
    <message>
        <source>Progression estimée par étapes</source>
        <translation>Progreso estimado por etapas</translation>
    </message>
    <message>
        <source>Des modifications dans le dossier local cible nécessitent votre choix.</source>
        <translation>Hay cambios en la carpeta local de destino que requieren su elección.</translation>
    </message>
    <message>
        <source>Des modifications distantes nécessitent votre choix.</source>
        <translation>Hay cambios remotos que requieren su elección.</translation>
    </message>
    <message>
        <source>Examiner</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>le serveur ne le décrit ni comme un fichier, ni comme un dossier, ni comme un lien</source>
        <translation>el servidor no lo describe ni como archivo, ni como carpeta, ni como enlace</translation>
    </message>
    <message>
        <source>le serveur le décrit de façon illisible</source>
        <translation>el servidor lo describe de forma ilegible</translation>
    </message>
    <message>
        <source>Aucun hôte n’est indiqué. Saisissez le nom ou l’adresse IP du serveur.</source>
        <translation>No se ha indicado ningún host. Introduzca el nombre o la dirección IP del servidor.</translation>
    </message>
    <message>
        <source>Caractères refusés dans l’hôte « %1 » : %2. Saisissez seulement le nom ou l’adresse IP du serveur, sans protocole, identifiant ni chemin.</source>
        <translation>Caracteres no admitidos en el host « %1 »: %2. Introduzca solo el nombre o la dirección IP del servidor, sin protocolo, usuario ni ruta.</translation>
    </message>
    <message>
        <source>Le port %1 n’est pas valide. Saisissez un port entre 1 et 65535.</source>
        <translation>El puerto %1 no es válido. Introduzca un puerto entre 1 y 65535.</translation>
    </message>
    <message>
        <source>L’identifiant ou le mot de passe contient un caractère de contrôle : il ne peut pas être envoyé au serveur.</source>
        <translation>El usuario o la contraseña contiene un carácter de control: no se puede enviar al servidor.</translation>
    </message>
    <message>
        <source>Le chemin distant « %1 » doit commencer par « / ».</source>
        <translation>La ruta remota « %1 » debe empezar por « / ».</translation>
    </message>
    <message>
        <source>Le chemin distant « %1 » contient l’élément « %2 », qui n’est pas accepté.</source>
        <translation>La ruta remota « %1 » contiene el elemento « %2 », que no se acepta.</translation>
    </message>
    <message>
        <source>Le chemin distant dépasse %1 caractères.</source>
        <translation>La ruta remota supera los %1 caracteres.</translation>
    </message>
    <message>
        <source>Caractères refusés dans le chemin distant « %1 » : %2.</source>
        <translation>Caracteres no admitidos en la ruta remota « %1 »: %2.</translation>
    </message>
    <message>
        <source>Le serveur FTP a envoyé pour le dossier « %1 » une liste illisible : une ligne ne décrit aucun élément. Rien n’y a été modifié.</source>
        <translation>El servidor FTP ha enviado para la carpeta « %1 » una lista ilegible: una línea no describe ningún elemento. No se ha modificado nada en ella.</translation>
    </message>
    <message>
        <source>Le certificat TLS du serveur FTP est signé par une autorité que cet ordinateur ne reconnaît pas (certificat autosigné ou autorité privée). La connexion a été bloquée. Si vous faites confiance à cette autorité, ajoutez son certificat aux autorités du système, puis réessayez.</source>
        <translation>El certificado TLS del servidor FTP está firmado por una autoridad que este ordenador no reconoce (certificado autofirmado o autoridad privada). La conexión se ha bloqueado. Si confía en esta autoridad, añada su certificado a las autoridades del sistema y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Le certificat TLS du serveur FTP est expiré ou pas encore valide. La connexion a été bloquée. Vérifiez la date et l’heure de cet ordinateur, ou demandez à l’hébergeur de renouveler le certificat.</source>
        <translation>El certificado TLS del servidor FTP ha caducado o todavía no es válido. La conexión se ha bloqueado. Compruebe la fecha y la hora de este ordenador, o pida a su proveedor de alojamiento que renueve el certificado.</translation>
    </message>
    <message>
        <source>La liste du dossier « %1 » envoyée par le serveur dépasse la limite de %2 Mio : le dossier contient trop d’éléments pour être comparé. Rien n’y a été modifié.</source>
        <translation>La lista de la carpeta « %1 » enviada por el servidor supera el límite de %2 MiB: la carpeta contiene demasiados elementos para compararla. No se ha modificado nada en ella.</translation>
    </message>
    <message>
        <source>Le serveur a mis trop de temps à envoyer la liste du dossier distant « %@ » : elle a été abandonnée. Vérifiez la connexion et l’état du serveur, puis réessayez.</source>
        <translation>El servidor ha tardado demasiado en enviar la lista de la carpeta remota « %@ » y se ha abandonado. Compruebe la conexión y el estado del servidor y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>L’historique des déploiements était trop volumineux pour être lu en entier : il a été mis de côté sous « %@ ». Les opérations lues au début du fichier restent affichées.</source>
        <translation>El historial de despliegues era demasiado grande para leerlo entero: se ha apartado como « %@ ». Las operaciones leídas al principio del archivo siguen mostrándose.</translation>
    </message>
    <message>
        <source>ce n’est pas un fichier ordinaire</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Les réglages de Vistrel étaient endommagés : le fichier a été mis de côté sous « %@ ». Vistrel a repris ses réglages par défaut ; ceux que vous choisirez seront enregistrés dans un nouveau fichier.</source>
        <translation>Los ajustes de Vistrel estaban dañados: el archivo se ha apartado como « %@ ». Vistrel ha vuelto a sus ajustes por defecto; los que elijas se guardarán en un archivo nuevo.</translation>
    </message>
    <message>
        <source>Les réglages de Vistrel dans « %@ » sont endommagés et n’ont pas pu être mis de côté : %@. Vistrel a repris ses réglages par défaut ; vos choix ne seront enregistrés qu’une fois ce fichier déplacé.</source>
        <translation>Los ajustes de Vistrel en « %@ » están dañados y no se han podido apartar: %@. Vistrel ha vuelto a sus ajustes por defecto; tus elecciones solo se guardarán cuando este archivo se haya movido.</translation>
    </message>
    <message>
        <source>Les réglages de Vistrel ne peuvent pas être lus dans « %@ » : %@. Ce fichier est laissé tel quel : Vistrel a repris ses réglages par défaut, et ce que vous changerez sera perdu à la fermeture.</source>
        <translation>Los ajustes de Vistrel no se pueden leer en « %@ »: %@. Este archivo se deja tal cual: Vistrel ha vuelto a sus ajustes por defecto, y lo que cambies se perderá al cerrarlo.</translation>
    </message>
    <message>
        <source>Les réglages de Vistrel ne peuvent plus être enregistrés dans « %@ » : %@. Ce fichier est laissé tel quel : ce que vous changerez à partir de maintenant sera perdu à la fermeture.</source>
        <translation>Los ajustes de Vistrel ya no se pueden guardar en « %@ »: %@. Este archivo se deja tal cual: lo que cambies a partir de ahora se perderá al cerrar Vistrel.</translation>
    </message>
    <message>
        <source>Aucune application de messagerie n’a pu être ouverte.</source>
        <translation>No se ha podido abrir ninguna aplicación de correo.</translation>
    </message>
    <message>
        <source>Copier l’image</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Envoyer par e-mail…</source>
        <translation>Enviar por correo electrónico…</translation>
    </message>
    <message>
        <source>Le chemin indiqué ne correspond à aucun dossier. Vérifiez-le, puis validez à nouveau.</source>
        <translation>La ruta indicada no corresponde a ninguna carpeta. Compruébela y vuelva a confirmarla.</translation>
    </message>
    <message>
        <source>Le dossier indiqué ne peut pas être lu. Vérifiez ses droits d’accès, puis réessayez.</source>
        <translation>No se puede leer la carpeta indicada. Compruebe sus permisos de acceso y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Ce dossier s’affichera à la fin de l’opération en cours.</source>
        <translation>Esta carpeta se mostrará cuando termine la operación en curso.</translation>
    </message>
    <message>
        <source>Le dossier distant « %@ » est introuvable sur le serveur. Vérifiez le dossier distant du profil dans Profils › Dossiers.</source>
        <translation>La carpeta remota « %@ » no se encuentra en el servidor. Compruebe la carpeta remota del perfil en Perfiles › Carpetas.</translation>
    </message>
    <message>
        <source>Afficher la raison de l’échec</source>
        <translation>Mostrar el motivo del fallo</translation>
    </message>
</context>
</TS>
