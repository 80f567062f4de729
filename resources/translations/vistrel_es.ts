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
</context>
</TS>
