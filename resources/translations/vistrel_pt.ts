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
    <message>
        <source>Échec</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>Prêt</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Test de connexion</source>
        <translation>Teste de ligação</translation>
    </message>
    <message>
        <source>Analyse en cours</source>
        <translation>Análise em curso</translation>
    </message>
    <message>
        <source>Plan à confirmer</source>
        <translation>Plano a confirmar</translation>
    </message>
    <message>
        <source>Synchronisation en cours</source>
        <translation>Sincronização em curso</translation>
    </message>
    <message>
        <source>Arrêt en cours</source>
        <translation>A parar</translation>
    </message>
    <message>
        <source>Synchronisation terminée</source>
        <translation>Sincronização concluída</translation>
    </message>
    <message>
        <source>Synchronisation partielle</source>
        <translation>Sincronização parcial</translation>
    </message>
    <message>
        <source>Transfert arrêté</source>
        <translation>Transferência parada</translation>
    </message>
    <message>
        <source>Identité du serveur à confirmer</source>
        <translation>Identidade do servidor a confirmar</translation>
    </message>
    <message>
        <source>Dossier cible introuvable</source>
        <translation>Pasta de destino não encontrada</translation>
    </message>
    <message>
        <source>Connexion impossible</source>
        <translation>Ligação impossível</translation>
    </message>
    <message>
        <source>Dossier cible non vérifié</source>
        <translation>Pasta de destino não verificada</translation>
    </message>
    <message>
        <source>Non connecté</source>
        <translation>Não ligado</translation>
    </message>
    <message>
        <source>Vérification…</source>
        <translation>A verificar…</translation>
    </message>
    <message>
        <source>Dossier cible prêt</source>
        <translation>Pasta de destino pronta</translation>
    </message>
    <message>
        <source>Connexion sécurisée</source>
        <translation>Ligação segura</translation>
    </message>
    <message>
        <source>Connexion FTP non chiffrée</source>
        <translation>Ligação FTP não encriptada</translation>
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
        <translation>FTP - não encriptado</translation>
    </message>
    <message>
        <source>Destination locale</source>
        <translation>Destino local</translation>
    </message>
    <message>
        <source>Ce fichier de règles n’est pas valide. Aucune règle n’a été ajoutée.</source>
        <translation>Este ficheiro de regras não é válido. Nenhuma regra foi adicionada.</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximal de modèles (100).</source>
        <translation>Atingiu o número máximo de modelos (100).</translation>
    </message>
    <message>
        <source>Le fichier de règles n’a pas pu être lu.</source>
        <translation>Não foi possível ler o ficheiro de regras.</translation>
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
        <translation>Multimédia enviada</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Mises à jour</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>.env</source>
        <translation>.env</translation>
    </message>
    <message>
        <source>Stockage</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>Cache de démarrage</source>
        <translation>Cache de arranque</translation>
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
        <translation>Site estático</translation>
    </message>
</context>
</TS>
