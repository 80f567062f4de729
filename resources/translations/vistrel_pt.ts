<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="fr">
<context>
    <name>Fr</name>
    <message>
        <source>L’identifiant de l’exclusion est invalide.</source>
        <translation>O identificador da exclusão é inválido.</translation>
    </message>
    <message>
        <source>Sécurité et configuration</source>
        <translation>Segurança e configuração</translation>
    </message>
    <message>
        <source>Données du site</source>
        <translation>Dados do site</translation>
    </message>
    <message>
        <source>Données clients</source>
        <translation>Dados de clientes</translation>
    </message>
    <message>
        <source>Journaux et activité</source>
        <translation>Registos e atividade</translation>
    </message>
    <message>
        <source>Archives et dépendances</source>
        <translation>Arquivos e dependências</translation>
    </message>
    <message>
        <source>Un profil peut contenir au maximum 500 protections.</source>
        <translation>Um perfil pode conter no máximo 500 proteções.</translation>
    </message>
    <message>
        <source>Deux protections possèdent le même identifiant. L’importation a été annulée.</source>
        <translation>Duas proteções têm o mesmo identificador. A importação foi cancelada.</translation>
    </message>
    <message>
        <source>Une protection contient un nom ou un chemin invalide. Aucune règle n’a été remplacée.</source>
        <translation>Uma proteção contém um nome ou caminho inválido. Nenhuma regra foi substituída.</translation>
    </message>
    <message>
        <source>Donnez un nom de 1 à 100 caractères à la protection.</source>
        <translation>Dê à proteção um nome de 1 a 100 caracteres.</translation>
    </message>
    <message>
        <source>L’identifiant de la protection est invalide.</source>
        <translation>O identificador da proteção é inválido.</translation>
    </message>
    <message>
        <source>Saisissez un chemin ou un nom sans caractère générique (* ou ?).</source>
        <translation>Introduza um caminho ou um nome sem caracteres universais (* ou ?).</translation>
    </message>
    <message>
        <source>Utilisez un chemin relatif au dossier local, sans / initial, . ni ...</source>
        <translation>Use um caminho relativo à pasta local, sem / inicial, . nem ...</translation>
    </message>
    <message>
        <source>Saisissez uniquement un nom, sans chemin de dossier.</source>
        <translation>Introduza apenas um nome, sem caminho de pasta.</translation>
    </message>
    <message>
        <source>Journaux</source>
        <translation>Registos</translation>
    </message>
</context>
</TS>
