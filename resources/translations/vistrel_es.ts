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
</context>
</TS>
