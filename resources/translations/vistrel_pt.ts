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
    <message>
        <source>Dans Réglages &gt; Données, cliquez sur Autoriser Documents/Vistrel… pour accéder à Documents/Vistrel. Vos données existantes sont conservées.</source>
        <translation>Em Definições &gt; Dados, clique em Autorizar Documents/Vistrel… para aceder a Documents/Vistrel. Os seus dados existentes são mantidos.</translation>
    </message>
    <message>
        <source>Le dossier Vistrel n’est pas accessible. Choisissez un dossier disponible et vérifiez que vous pouvez y enregistrer des fichiers.</source>
        <translation>A pasta Vistrel não está acessível. Escolha uma pasta disponível e verifique se pode guardar ficheiros nela.</translation>
    </message>
    <message>
        <source>Ce dossier contient déjà des profils différents. Choisissez un autre emplacement pour conserver les deux bibliothèques sans les remplacer.</source>
        <translation>Esta pasta já contém perfis diferentes. Escolha outra localização para manter as duas bibliotecas sem as substituir.</translation>
    </message>
    <message>
        <source>Configurez le chiffrement dans Réglages &gt; Données avant de créer un fichier .vistrel.</source>
        <translation>Configure a encriptação em Definições &gt; Dados antes de criar um ficheiro .vistrel.</translation>
    </message>
    <message>
        <source>Le dossier Vistrel de l’application est introuvable et la synchronisation WebDAV n’est pas activée. Choisissez où le recréer (Documents ou un autre dossier) : vos options s’afficheront ensuite.</source>
        <translation>A pasta Vistrel da aplicação não foi encontrada e a sincronização WebDAV não está ativada. Escolha onde a recriar (Documents ou outra pasta): as suas opções serão apresentadas a seguir.</translation>
    </message>
    <message>
        <source>Aucun profil dans le dossier Vistrel choisi.</source>
        <translation>Nenhum perfil na pasta Vistrel escolhida.</translation>
    </message>
    <message>
        <source>L’autorisation du dossier local a expiré. Sélectionnez-le à nouveau.</source>
        <translation>A autorização da pasta local expirou. Selecione-a novamente.</translation>
    </message>
    <message>
        <source>Le dossier local source ne répond pas : le disque ou le partage qui le contient est bloqué ou déconnecté. Vérifiez-le, puis réessayez.</source>
        <translation>A pasta local de origem não responde: o disco ou a partilha que a contém está bloqueado ou desligado. Verifique-o e tente novamente.</translation>
    </message>
    <message>
        <source>L’opération a été arrêtée.</source>
        <translation>A operação foi interrompida.</translation>
    </message>
    <message>
        <source>Le dossier local source ou le dossier local cible ne répond plus : le disque ou le partage qui le contient n’est peut-être plus accessible. Vérifiez qu’il est branché, puis réessayez.</source>
        <translation>A pasta local de origem ou a pasta local de destino já não responde: o disco ou a partilha que a contém pode já não estar acessível. Verifique se está ligado e tente novamente.</translation>
    </message>
    <message>
        <source>L’identifiant ou le mot de passe a été refusé par le serveur. Vérifiez les identifiants enregistrés et que l’accès %@ est activé pour ce compte.</source>
        <translation>O servidor recusou o utilizador ou a palavra-passe. Verifique as credenciais guardadas e se o acesso %@ está ativo nesta conta.</translation>
    </message>
    <message>
        <source>Le serveur a interrompu la session SFTP avant l’ouverture du dossier distant. Vérifiez que l’hôte accepte le SFTP, que le port est 22 et que la racine distante est correcte. Certains hébergeurs utilisent un nom d’hôte SSH différent de l’hôte FTP.</source>
        <translation>O servidor interrompeu a sessão SFTP antes de a pasta remota ser aberta. Verifique se o anfitrião aceita SFTP, se a porta é 22 e se a raiz remota está correta. Alguns fornecedores de alojamento usam um nome de anfitrião SSH diferente do anfitrião FTP.</translation>
    </message>
    <message>
        <source>La connexion chiffrée n’a pas pu être validée. Vérifiez le nom d’hôte et la validité du certificat TLS du serveur.</source>
        <translation>Não foi possível validar a ligação encriptada. Verifique o nome do anfitrião e a validade do certificado TLS do servidor.</translation>
    </message>
    <message>
        <source>Le dossier local cible n’a pas pu être lu. Vérifiez que le disque ou le partage est branché et que le dossier est accessible, puis réessayez.</source>
        <translation>Não foi possível ler a pasta local de destino. Verifique se o disco ou a partilha está ligado e se a pasta está acessível e tente novamente.</translation>
    </message>
    <message>
        <source>La connexion n’a pas pu être établie. Vérifiez le protocole, l’hôte, le port, l’identifiant, le mot de passe et la racine distante.</source>
        <translation>Não foi possível estabelecer a ligação. Verifique o protocolo, o anfitrião, a porta, o utilizador, a palavra-passe e a raiz remota.</translation>
    </message>
    <message>
        <source>La comparaison des fichiers n’a pas pu être terminée. Vérifiez l’accès au dossier local source et au dossier local cible.</source>
        <translation>Não foi possível concluir a comparação dos ficheiros. Verifique o acesso à pasta local de origem e à pasta local de destino.</translation>
    </message>
    <message>
        <source>La comparaison des fichiers n’a pas pu être terminée. Vérifiez l’accès au dossier local et la connexion au serveur.</source>
        <translation>Não foi possível concluir a comparação dos ficheiros. Verifique o acesso à pasta local e a ligação ao servidor.</translation>
    </message>
    <message>
        <source>Le transfert n’a pas pu être terminé. Certains fichiers ont peut-être déjà été transférés. Consultez les résultats, puis actualisez les dossiers ou relancez une analyse avant de réessayer.</source>
        <translation>A transferência não pôde ser concluída. Alguns ficheiros podem já ter sido transferidos. Consulte os resultados e atualize as pastas ou execute uma nova análise antes de tentar novamente.</translation>
    </message>
    <message>
        <source>L’opération sur le fichier ou le dossier n’a pas pu être terminée. Vérifiez les droits d’accès et l’espace disponible, puis actualisez le dossier avant de réessayer.</source>
        <translation>A operação no ficheiro ou pasta não pôde ser concluída. Verifique as permissões e o espaço disponível e atualize a pasta antes de tentar novamente.</translation>
    </message>
    <message>
        <source>L’accès au fichier ou au dossier a été refusé. Vérifiez les droits de lecture et d’écriture. Pour un dossier local, sélectionnez-le à nouveau afin d’autoriser Vistrel à y accéder.</source>
        <translation>O acesso ao ficheiro ou pasta foi recusado. Verifique as permissões de leitura e escrita. Para uma pasta local, selecione-a novamente para autorizar o acesso do Vistrel.</translation>
    </message>
    <message>
        <source>L’espace disponible est insuffisant pour terminer l’opération. Libérez de l’espace sur le disque ou le serveur de destination, puis réessayez.</source>
        <translation>Não há espaço suficiente para concluir a operação. Liberte espaço no disco ou servidor de destino e tente novamente.</translation>
    </message>
    <message>
        <source>Le fichier ou le dossier est introuvable. Il a peut-être été déplacé ou supprimé. Actualisez le dossier, puis sélectionnez à nouveau l’élément.</source>
        <translation>O ficheiro ou pasta não foi encontrado. Pode ter sido movido ou eliminado. Atualize a pasta e selecione novamente o elemento.</translation>
    </message>
    <message>
        <source>« %@ » est encore protégé : il n’a pas été modifié.</source>
        <translation>« %@ » ainda está protegido: não foi alterado.</translation>
    </message>
    <message>
        <source>L’ancienne version de « %@ » n’a pu être mise à l’abri ni dans la Corbeille ni dans « Versions remplacées » : le fichier n’a été ni remplacé ni supprimé.</source>
        <translation>Não foi possível guardar em segurança a versão antiga de « %@ » nem no Lixo nem em « Versions remplacées »: o ficheiro não foi substituído nem eliminado.</translation>
    </message>
    <message>
        <source>Dossier cible introuvable : le disque ou le partage qui le contient n’est plus accessible. Rebranchez-le, puis relancez « Vérifier le dossier local cible ».</source>
        <translation>Pasta de destino não encontrada: o disco ou a partilha que a contém já não está acessível. Volte a ligá-lo e execute novamente « Verificar a pasta local de destino ».</translation>
    </message>
    <message>
        <source>Choisissez le dossier local cible dans Profils › Dossiers.</source>
        <translation>Escolha a pasta local de destino em Perfis › Pastas.</translation>
    </message>
    <message>
        <source>L’autorisation du dossier local cible a expiré. Choisissez-le à nouveau dans Profils › Dossiers.</source>
        <translation>A autorização da pasta local de destino expirou. Escolha-a novamente em Perfis › Pastas.</translation>
    </message>
    <message>
        <source>Dossier local source introuvable : choisissez-le à nouveau dans Profils › Dossiers.</source>
        <translation>Pasta local de origem não encontrada: escolha-a novamente em Perfis › Pastas.</translation>
    </message>
    <message>
        <source>Le dossier des fichiers de Vistrel est introuvable : choisissez-le dans Réglages › Données.</source>
        <translation>A pasta dos ficheiros do Vistrel não foi encontrada: escolha-a em Definições › Dados.</translation>
    </message>
    <message>
        <source>Choisissez un dossier local autorisé avant de continuer.</source>
        <translation>Escolha uma pasta local autorizada antes de continuar.</translation>
    </message>
    <message>
        <source>Saisissez un nom de dossier sans barre oblique ni caractère de contrôle.</source>
        <translation>Introduza um nome de pasta sem barra nem caracteres de controlo.</translation>
    </message>
    <message>
        <source>Saisissez un nom sans barre oblique ni caractère de contrôle, autre que « . » ou « .. ».</source>
        <translation>Introduza um nome sem barra nem caracteres de controlo, diferente de « . » ou « .. ».</translation>
    </message>
    <message>
        <source>Le profil ou le dossier a changé. Actualisez puis sélectionnez à nouveau les éléments.</source>
        <translation>O perfil ou a pasta mudou. Atualize e selecione novamente os elementos.</translation>
    </message>
    <message>
        <source>L’opération n’a pas pu être terminée. Consultez la liste des transferts.</source>
        <translation>Não foi possível concluir a operação. Consulte a lista de transferências.</translation>
    </message>
    <message>
        <source>Choisissez le dossier local source dans Profils › Dossiers avant de continuer.</source>
        <translation>Escolha a pasta local de origem em Perfis › Pastas antes de continuar.</translation>
    </message>
    <message>
        <source>Le chemin « %@ » sort du dossier autorisé ou est invalide.</source>
        <translation>O caminho « %@ » sai da pasta autorizada ou é inválido.</translation>
    </message>
    <message>
        <source>« %@ » est protégé. Vérifiez les protections du profil avant de réessayer.</source>
        <translation>« %@ » está protegido. Verifique as proteções do perfil antes de tentar novamente.</translation>
    </message>
    <message>
        <source>« %@ » est un lien symbolique ou un type de fichier non pris en charge.</source>
        <translation>« %@ » é uma ligação simbólica ou um tipo de ficheiro não suportado.</translation>
    </message>
    <message>
        <source>« %@ » a changé pendant l’opération. Actualisez puis réessayez.</source>
        <translation>« %@ » mudou durante a operação. Atualize e tente novamente.</translation>
    </message>
    <message>
        <source>Un élément porte déjà le nom « %@ ». Choisissez un autre nom.</source>
        <translation>Já existe um elemento com o nome « %@ ». Escolha outro nome.</translation>
    </message>
    <message>
        <source>« %@ » est exclu par le profil : Vistrel ne le télécharge ni ne le modifie sur le serveur. Voir Profils &gt; Exclusions.</source>
        <translation>« %@ » está excluído pelo perfil: o Vistrel não o envia nem o altera no servidor. Consulte Perfis &gt; Exclusões.</translation>
    </message>
    <message>
        <source>« %@ » est exclu par le profil : Vistrel ne le copie ni ne le modifie dans le dossier local cible. Voir Profils &gt; Exclusions.</source>
        <translation>« %@ » está excluído pelo perfil: o Vistrel não o copia nem o altera na pasta local de destino. Consulte Perfis &gt; Exclusões.</translation>
    </message>
    <message>
        <source>Une modification distante doit être arbitrée pour « %@ » avant le transfert.</source>
        <translation>Uma alteração remota tem de ser resolvida para « %@ » antes da transferência.</translation>
    </message>
    <message>
        <source>« %@ » a changé sur le serveur depuis l’analyse. Aucune nouvelle modification n’a été appliquée à ce fichier. Relancez l’analyse.</source>
        <translation>« %@ » mudou no servidor desde a análise. Nenhuma nova alteração foi aplicada a este ficheiro. Execute novamente a análise.</translation>
    </message>
    <message>
        <source>L’état de « %@ » ne peut pas être vérifié de façon fiable. L’opération a été bloquée. Relancez l’analyse.</source>
        <translation>Não é possível verificar de forma fiável o estado de « %@ ». A operação foi bloqueada. Execute novamente a análise.</translation>
    </message>
    <message>
        <source>Le serveur ne permet pas le remplacement sécurisé de « %@ ». Le fichier existant n’a pas été supprimé.</source>
        <translation>O servidor não permite a substituição segura de « %@ ». O ficheiro existente não foi eliminado.</translation>
    </message>
    <message>
        <source>La vérification SHA-256 a échoué pour « %@ ». Le fichier distant existant n’a pas été remplacé.</source>
        <translation>A verificação SHA-256 falhou para « %@ ». O ficheiro remoto existente não foi substituído.</translation>
    </message>
    <message>
        <source>« %@ » a changé dans le dossier local cible pendant l’opération. Aucune modification n’a été appliquée à ce fichier. Actualisez puis réessayez.</source>
        <translation>« %@ » mudou na pasta local de destino durante a operação. Nenhuma alteração foi aplicada a este ficheiro. Atualize e tente novamente.</translation>
    </message>
    <message>
        <source>Le réseau ne permet plus de joindre le serveur.</source>
        <translation>A rede já não permite contactar o servidor.</translation>
    </message>
    <message>
        <source>La connexion au serveur a été interrompue.</source>
        <translation>A ligação ao servidor foi interrompida.</translation>
    </message>
    <message>
        <source>Le serveur a refusé la connexion. Vérifiez l’adresse et le port du profil (22 pour SFTP, 21 pour FTP ou FTPS explicite, 990 pour FTPS implicite).</source>
        <translation>O servidor recusou a ligação. Verifique o endereço e a porta do perfil (22 para SFTP, 21 para FTP ou FTPS explícito, 990 para FTPS implícito).</translation>
    </message>
    <message>
        <source>Le serveur n’a pas répondu à temps.</source>
        <translation>O servidor não respondeu a tempo.</translation>
    </message>
    <message>
        <source>Le nom du serveur est introuvable. Vérifiez l’adresse saisie dans le profil.</source>
        <translation>O nome do servidor não foi encontrado. Verifique o endereço introduzido no perfil.</translation>
    </message>
    <message>
        <source>La connexion au serveur est indisponible.</source>
        <translation>A ligação ao servidor está indisponível.</translation>
    </message>
    <message>
        <source>Vérifiez votre connexion Internet, puis reconnectez Vistrel avec « Tester la connexion » avant de réessayer.</source>
        <translation>Verifique a ligação à Internet e volte a ligar o Vistrel com « Testar ligação » antes de tentar novamente.</translation>
    </message>
    <message>
        <source> Si une modification était en cours, vérifiez son résultat après la reconnexion.</source>
        <translation> Se estava em curso uma alteração, verifique o resultado após voltar a ligar.</translation>
    </message>
    <message>
        <source> Certains fichiers ont peut-être déjà été transférés : consultez les résultats.</source>
        <translation> Alguns ficheiros podem já ter sido transferidos: consulte os resultados.</translation>
    </message>
    <message>
        <source>Une modification dans le dossier local cible doit être arbitrée pour « %@ » avant le transfert.</source>
        <translation>Uma alteração na pasta local de destino tem de ser resolvida para « %@ » antes da transferência.</translation>
    </message>
    <message>
        <source>« %@ » a changé dans le dossier local cible depuis l’analyse. Aucune nouvelle modification n’a été appliquée à ce fichier. Relancez l’analyse.</source>
        <translation>« %@ » mudou na pasta local de destino desde a análise. Nenhuma nova alteração foi aplicada a este ficheiro. Execute novamente a análise.</translation>
    </message>
    <message>
        <source>La vérification SHA-256 a échoué pour « %@ ». Le fichier existant du dossier local cible n’a pas été remplacé.</source>
        <translation>A verificação SHA-256 falhou para « %@ ». O ficheiro existente da pasta local de destino não foi substituído.</translation>
    </message>
    <message>
        <source>L’identité du serveur doit être confirmée avant la connexion.</source>
        <translation>A identidade do servidor tem de ser confirmada antes da ligação.</translation>
    </message>
    <message>
        <source>La clé d’hôte a changé. Attendue : %@. Reçue : %@. La connexion a été bloquée.</source>
        <translation>A chave do anfitrião mudou. Esperada: %@. Recebida: %@. A ligação foi bloqueada.</translation>
    </message>
    <message>
        <source>Le serveur a retourné une entrée distante non exploitable : %@.</source>
        <translation>O servidor devolveu uma entrada remota inutilizável: %@.</translation>
    </message>
    <message>
        <source>Aucun mot de passe n’est disponible dans le trousseau du bureau.</source>
        <translation>Não há nenhuma palavra-passe disponível no porta-chaves do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Le protocole sélectionné ne peut pas être utilisé par le moteur FTP.</source>
        <translation>O protocolo selecionado não pode ser usado pelo motor FTP.</translation>
    </message>
    <message>
        <source>Le serveur FTP ne permet pas de lire une liste de fichiers structurée (commande MLSD). Ce mode est nécessaire pour comparer les fichiers sans risque.</source>
        <translation>O servidor FTP não permite ler uma lista de ficheiros estruturada (comando MLSD). Este modo é necessário para comparar os ficheiros sem risco.</translation>
    </message>
    <message>
        <source>Le certificat TLS du serveur FTP n’est pas valide pour cet hôte. La connexion a été bloquée.</source>
        <translation>O certificado TLS do servidor FTP não é válido para este anfitrião. A ligação foi bloqueada.</translation>
    </message>
    <message>
        <source>Le serveur FTP n’a pas accepté le chiffrement TLS exigé (code 64). Vérifiez le mode FTPS et le port auprès de l’hébergeur. Aucun passage automatique au FTP non chiffré n’est effectué.</source>
        <translation>O servidor FTP não aceitou a encriptação TLS exigida (código 64). Verifique o modo FTPS e a porta junto do fornecedor de alojamento. Não é feita nenhuma passagem automática para FTP não encriptado.</translation>
    </message>
    <message>
        <source>L’identifiant ou le mot de passe FTP a été refusé par le serveur.</source>
        <translation>O servidor FTP recusou o utilizador ou a palavra-passe.</translation>
    </message>
    <message>
        <source>La commande FTP a échoué (code %d). Vérifiez les droits du compte et l’accès au chemin distant.</source>
        <translation>O comando FTP falhou (código %d). Verifique as permissões da conta e o acesso ao caminho remoto.</translation>
    </message>
    <message>
        <source>Impossible d’analyser le dossier « %@ ».</source>
        <translation>Não foi possível analisar a pasta « %@ ».</translation>
    </message>
    <message>
        <source>Le fichier iCloud « %@ » n’est pas encore disponible localement. Réessayez après son téléchargement.</source>
        <translation>O ficheiro iCloud « %@ » ainda não está disponível localmente. Tente novamente depois de ser descarregado.</translation>
    </message>
    <message>
        <source>Le signet du dossier est illisible. Sélectionnez le dossier à nouveau.</source>
        <translation>O marcador da pasta está ilegível. Selecione a pasta novamente.</translation>
    </message>
    <message>
        <source>L’accès au trousseau du bureau a échoué (code </source>
        <translation>O acesso ao porta-chaves do ambiente de trabalho falhou (código </translation>
    </message>
    <message>
        <source>Le mot de passe ne peut pas être encodé ou lu.</source>
        <translation>A palavra-passe não pode ser codificada nem lida.</translation>
    </message>
    <message>
        <source>Le mot de passe enregistré nécessite une autorisation du trousseau du bureau. Cliquez sur Tester la connexion pour autoriser son utilisation. Aucun accès automatique n’a été effectué.</source>
        <translation>A palavra-passe guardada requer uma autorização do porta-chaves do ambiente de trabalho. Clique em Testar ligação para autorizar a sua utilização. Não foi feito nenhum acesso automático.</translation>
    </message>
    <message>
        <source>Le trousseau du bureau a refusé l’accès au mot de passe enregistré. Autorisez Vistrel depuis Tester la connexion ou saisissez à nouveau le mot de passe.</source>
        <translation>O porta-chaves do ambiente de trabalho recusou o acesso à palavra-passe guardada. Autorize o Vistrel a partir de Testar ligação ou introduza novamente a palavra-passe.</translation>
    </message>
    <message>
        <source>L’autorisation du stockage sécurisé a été annulée. Aucun mot de passe n’a été lu.</source>
        <translation>A autorização do armazenamento seguro foi cancelada. Nenhuma palavra-passe foi lida.</translation>
    </message>
    <message>
        <source>Vistrel ne peut pas accéder à la clé de chiffrement des profils dans le trousseau du bureau. Cliquez sur « Autoriser l’accès aux profils… » pour autoriser le trousseau du bureau à utiliser cette clé. Vos fichiers sont conservés.</source>
        <translation>O Vistrel não consegue aceder à chave de encriptação dos perfis no porta-chaves do ambiente de trabalho. Clique em « Autorizar o acesso aos perfis… » para autorizar o porta-chaves do ambiente de trabalho a usar esta chave. Os seus ficheiros são mantidos.</translation>
    </message>
    <message>
        <source>La clé de cette bibliothèque de profils est absente du trousseau du bureau de cet ordinateur. Ouvrez cette bibliothèque sur son ordinateur d’origine pour exporter vos profils. Aucune nouvelle clé ne remplace l’ancienne. Vos données sont conservées.</source>
        <translation>A chave desta biblioteca de perfis não está no porta-chaves do ambiente de trabalho deste computador. Abra esta biblioteca no computador de origem para exportar os seus perfis. Nenhuma chave nova substitui a antiga. Os seus dados são mantidos.</translation>
    </message>
    <message>
        <source>Le fichier de profils ne peut pas être déchiffré. Il est peut-être endommagé ou associé à un autre ordinateur. Le fichier d’origine est conservé.</source>
        <translation>Não é possível desencriptar o ficheiro de perfis. Pode estar danificado ou associado a outro computador. O ficheiro original é mantido.</translation>
    </message>
    <message>
        <source>Ce fichier de profils utilise un format de chiffrement plus récent. Mettez Vistrel à jour pour l’ouvrir. Le fichier est conservé.</source>
        <translation>Este ficheiro de perfis usa um formato de encriptação mais recente. Atualize o Vistrel para o abrir. O ficheiro é mantido.</translation>
    </message>
    <message>
        <source>Le fichier de profils dépasse la taille maximale de 10 Mo. Il n’a pas été modifié.</source>
        <translation>O ficheiro de perfis excede o tamanho máximo de 10 MB. Não foi alterado.</translation>
    </message>
    <message>
        <source>Le fichier ou le dossier des profils est un lien ou n’est pas un fichier normal. Choisissez un dossier de profils local pour éviter de modifier un autre emplacement.</source>
        <translation>O ficheiro ou a pasta dos perfis é uma ligação ou não é um ficheiro normal. Escolha uma pasta de perfis local para evitar alterar outra localização.</translation>
    </message>
    <message>
        <source>Le fichier de profils a changé pendant l’enregistrement. Vistrel n’a pas pu confirmer que la copie enregistrée est intacte. Fermez les autres copies de Vistrel puis réessayez.</source>
        <translation>O ficheiro de perfis mudou durante a gravação. O Vistrel não conseguiu confirmar que a cópia guardada está intacta. Feche as outras cópias do Vistrel e tente novamente.</translation>
    </message>
    <message>
        <source>Configurez la connexion, puis lancez une analyse.</source>
        <translation>Configure a ligação e depois execute uma análise.</translation>
    </message>
    <message>
        <source>Protection modifiée. Relancez l’analyse avant tout transfert.</source>
        <translation>Proteção alterada. Execute novamente a análise antes de qualquer transferência.</translation>
    </message>
    <message>
        <source>Testez la connexion au profil sélectionné avant de parcourir les fichiers distants.</source>
        <translation>Teste a ligação do perfil selecionado antes de percorrer os ficheiros remotos.</translation>
    </message>
    <message>
        <source>Vérifiez d’abord le dossier local cible du profil sélectionné pour parcourir ses fichiers.</source>
        <translation>Verifique primeiro a pasta local de destino do perfil selecionado para percorrer os seus ficheiros.</translation>
    </message>
    <message>
        <source>Lecture du dossier local cible…</source>
        <translation>A ler a pasta local de destino…</translation>
    </message>
    <message>
        <source>Le dossier local source « %@ » contient deux fois « %@ », avec des accents codés différemment. Supprimez la version inutile, puis relancez l’analyse.</source>
        <translation>A pasta local de origem « %@ » contém duas vezes « %@ », com acentos codificados de forma diferente. Elimine a versão desnecessária e execute novamente a análise.</translation>
    </message>
    <message>
        <source>Le nom de « %@ » dans le dossier local source n’est pas un texte UTF-8 valide. Renommez l’élément, puis relancez l’analyse.</source>
        <translation>O nome de « %@ » na pasta local de origem não é um texto UTF-8 válido. Mude o nome do elemento e execute novamente a análise.</translation>
    </message>
    <message>
        <source>Suppression ignorée car une copie précédente a échoué.</source>
        <translation>Eliminação ignorada porque uma cópia anterior falhou.</translation>
    </message>
    <message>
        <source>Le dossier « %@ » du serveur contient deux fois « %@ », avec des accents codés différemment. Supprimez la version inutile avec le gestionnaire de fichiers de votre hébergeur, puis relancez l’analyse.</source>
        <translation>A pasta « %@ » do servidor contém duas vezes « %@ », com acentos codificados de forma diferente. Elimine a versão desnecessária com o gestor de ficheiros do seu alojamento e execute novamente a análise.</translation>
    </message>
    <message>
        <source>Dans le dossier local cible, le dossier « %@ » contient deux fois « %@ », avec des accents codés différemment. Supprimez la version inutile (depuis l’interface de votre NAS, par exemple), puis relancez l’analyse.</source>
        <translation>Na pasta local de destino, a pasta « %@ » contém duas vezes « %@ », com acentos codificados de forma diferente. Elimine a versão desnecessária (a partir da interface do seu NAS, por exemplo) e execute novamente a análise.</translation>
    </message>
    <message>
        <source>il s’agit d’un lien.</source>
        <translation>trata-se de uma ligação.</translation>
    </message>
    <message>
        <source>c’est le dossier local source.</source>
        <translation>é a pasta local de origem.</translation>
    </message>
    <message>
        <source>il se trouve dans le dossier local source.</source>
        <translation>encontra-se dentro da pasta local de origem.</translation>
    </message>
    <message>
        <source>il contient le dossier local source.</source>
        <translation>contém a pasta local de origem.</translation>
    </message>
    <message>
        <source>il se trouve dans le dossier des fichiers de Vistrel.</source>
        <translation>encontra-se dentro da pasta dos ficheiros do Vistrel.</translation>
    </message>
    <message>
        <source>il contient le dossier des fichiers de Vistrel.</source>
        <translation>contém a pasta dos ficheiros do Vistrel.</translation>
    </message>
    <message>
        <source>il se trouve dans la Corbeille.</source>
        <translation>encontra-se no Lixo.</translation>
    </message>
    <message>
        <source>il se trouve dans iCloud Drive ou un service de stockage en ligne.</source>
        <translation>encontra-se no iCloud Drive ou num serviço de armazenamento online.</translation>
    </message>
    <message>
        <source>sa place par rapport au dossier local source et aux fichiers de Vistrel ne peut pas être vérifiée.</source>
        <translation>não é possível verificar a sua posição em relação à pasta local de origem e aos ficheiros do Vistrel.</translation>
    </message>
    <message>
        <source>c’est un dossier du système.</source>
        <translation>é uma pasta do sistema.</translation>
    </message>
    <message>
        <source>Les notifications ne sont pas disponibles. Vérifiez les réglages du bureau ou réessayez plus tard.</source>
        <translation>As notificações não estão disponíveis. Verifique as definições do ambiente de trabalho ou tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Les notifications sont désactivées dans le bureau. Autorisez Vistrel dans les Paramètres du bureau &gt; Notifications.</source>
        <translation>As notificações estão desativadas no ambiente de trabalho. Autorize o Vistrel nas Definições do ambiente de trabalho &gt; Notificações.</translation>
    </message>
    <message>
        <source>Lecture de l’arborescence du serveur…</source>
        <translation>A ler a árvore de pastas do servidor…</translation>
    </message>
    <message>
        <source>Des modifications dans le dossier local cible nécessitent votre choix avant le transfert combiné.</source>
        <translation>Há alterações na pasta local de destino que requerem a sua escolha antes da transferência combinada.</translation>
    </message>
    <message>
        <source>Des modifications distantes nécessitent votre choix avant le transfert combiné.</source>
        <translation>Há alterações remotas que requerem a sua escolha antes da transferência combinada.</translation>
    </message>
    <message>
        <source>Analyse arrêtée.</source>
        <translation>Análise interrompida.</translation>
    </message>
    <message>
        <source>Les modifications n’ont pas toutes pu être enregistrées. Vérifiez l’accès au stockage et au trousseau du bureau, puis réessayez.</source>
        <translation>Não foi possível guardar todas as alterações. Verifique o acesso ao armazenamento e ao porta-chaves do ambiente de trabalho e tente novamente.</translation>
    </message>
    <message>
        <source>Créez un profil pour commencer.</source>
        <translation>Crie um perfil para começar.</translation>
    </message>
    <message>
        <source>Choisissez le dossier local source et le dossier local cible dans Profils › Dossiers.</source>
        <translation>Escolha a pasta local de origem e a pasta local de destino em Perfis › Pastas.</translation>
    </message>
    <message>
        <source>Choisissez le dossier local dans Profils &gt; Dossiers et configurez la connexion au serveur.</source>
        <translation>Escolha a pasta local em Perfis &gt; Pastas e configure a ligação ao servidor.</translation>
    </message>
    <message>
        <source>Les profils enregistrés ne peuvent pas être lus. Aucune donnée n’a été remplacée. Vérifiez l’accès au stockage et relancez l’application.</source>
        <translation>Não é possível ler os perfis guardados. Nenhum dado foi substituído. Verifique o acesso ao armazenamento e reinicie a aplicação.</translation>
    </message>
    <message>
        <source>Les réglages par défaut ont été restaurés et les profils supprimés. Les fichiers de sauvegarde existants sont conservés.</source>
        <translation>As definições predefinidas foram repostas e os perfis foram eliminados. Os ficheiros de cópia de segurança existentes são mantidos.</translation>
    </message>
    <message>
        <source>La réinitialisation n’a pas pu être terminée. Certains éléments ont peut-être déjà été effacés. Vérifiez l’accès au stockage et au trousseau du bureau, puis réessayez. Les sauvegardes et les fichiers locaux ou distants n’ont pas été supprimés.</source>
        <translation>Não foi possível concluir a reposição. Alguns elementos podem já ter sido apagados. Verifique o acesso ao armazenamento e ao porta-chaves do ambiente de trabalho e tente novamente. As cópias de segurança e os ficheiros locais ou remotos não foram eliminados.</translation>
    </message>
    <message>
        <source>Renseignez le protocole, l’hôte, le port et l’utilisateur.</source>
        <translation>Indique o protocolo, o anfitrião, a porta e o utilizador.</translation>
    </message>
    <message>
        <source>Vérification du dossier local cible…</source>
        <translation>A verificar a pasta local de destino…</translation>
    </message>
    <message>
        <source>Vérification de la connexion %@…</source>
        <translation>A verificar a ligação %@…</translation>
    </message>
    <message>
        <source>Vérifiez l’empreinte avant de faire confiance à ce serveur.</source>
        <translation>Verifique a impressão digital antes de confiar neste servidor.</translation>
    </message>
    <message>
        <source>Vérifier le dossier local cible</source>
        <translation>Verificar pasta local de destino</translation>
    </message>
    <message>
        <source>Tester la connexion</source>
        <translation>Testar ligação</translation>
    </message>
    <message>
        <source>Identité du serveur refusée. Aucune connexion n’a été établie.</source>
        <translation>Identidade do servidor recusada. Não foi estabelecida nenhuma ligação.</translation>
    </message>
    <message>
        <source>Empreinte oubliée. Elle devra être vérifiée à la prochaine connexion.</source>
        <translation>Impressão digital esquecida. Terá de ser verificada na próxima ligação.</translation>
    </message>
    <message>
        <source>Protocole modifié. Testez la connexion avant de lancer la comparaison.</source>
        <translation>Protocolo alterado. Teste a ligação antes de iniciar a comparação.</translation>
    </message>
    <message>
        <source>Protocole modifié. Vérifiez le dossier local cible avant de lancer la comparaison.</source>
        <translation>Protocolo alterado. Verifique a pasta local de destino antes de iniciar a comparação.</translation>
    </message>
    <message>
        <source>Protocole modifié. Choisissez le dossier local cible dans Profils › Dossiers avant de lancer la comparaison.</source>
        <translation>Protocolo alterado. Escolha a pasta local de destino em Perfis › Pastas antes de iniciar a comparação.</translation>
    </message>
    <message>
        <source>Le mot de passe enregistré n’a pas pu être supprimé. Fermez les autres demandes du trousseau du bureau, puis réessayez.</source>
        <translation>Não foi possível eliminar a palavra-passe guardada. Feche os outros pedidos do porta-chaves do ambiente de trabalho e tente novamente.</translation>
    </message>
    <message>
        <source>Mot de passe supprimé du trousseau du bureau.</source>
        <translation>Palavra-passe eliminada do porta-chaves do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Analyse du dossier local source…</source>
        <translation>A analisar a pasta local de origem…</translation>
    </message>
    <message>
        <source>Analyse du dossier local…</source>
        <translation>A analisar a pasta local…</translation>
    </message>
    <message>
        <source>Arrêt de l’analyse…</source>
        <translation>A parar a análise…</translation>
    </message>
    <message>
        <source>Arrêt et nettoyage du fichier temporaire…</source>
        <translation>A parar e a limpar o ficheiro temporário…</translation>
    </message>
    <message>
        <source>Cette exclusion existe déjà.</source>
        <translation>Esta exclusão já existe.</translation>
    </message>
    <message>
        <source>Exclusions modifiées. Relancez l’analyse avant tout transfert.</source>
        <translation>Exclusões alteradas. Execute novamente a análise antes de qualquer transferência.</translation>
    </message>
    <message>
        <source>1 nom renommé sur le serveur. Relancez l’analyse avant tout transfert.</source>
        <translation>1 nome renomeado no servidor. Execute novamente a análise antes de qualquer transferência.</translation>
    </message>
    <message>
        <source>%d noms renommés sur le serveur. Relancez l’analyse avant tout transfert.</source>
        <translation>%d nomes renomeados no servidor. Execute novamente a análise antes de qualquer transferência.</translation>
    </message>
    <message>
        <source>1 fichier temporaire supprimé du dossier local cible.</source>
        <translation>1 ficheiro temporário eliminado da pasta local de destino.</translation>
    </message>
    <message>
        <source>%d fichiers temporaires supprimés du dossier local cible.</source>
        <translation>%d ficheiros temporários eliminados da pasta local de destino.</translation>
    </message>
    <message>
        <source>1 fichier temporaire supprimé sur le serveur.</source>
        <translation>1 ficheiro temporário eliminado do servidor.</translation>
    </message>
    <message>
        <source>%d fichiers temporaires supprimés sur le serveur.</source>
        <translation>%d ficheiros temporários eliminados do servidor.</translation>
    </message>
    <message>
        <source>Renommage des noms accentués sur le serveur…</source>
        <translation>A renomear os nomes acentuados no servidor…</translation>
    </message>
    <message>
        <source>Suppression des fichiers temporaires dans le dossier local cible…</source>
        <translation>A eliminar os ficheiros temporários da pasta local de destino…</translation>
    </message>
    <message>
        <source>Suppression des fichiers temporaires sur le serveur…</source>
        <translation>A eliminar os ficheiros temporários do servidor…</translation>
    </message>
    <message>
        <source>Élément protégé : cette protection ne peut pas être modifiée.</source>
        <translation>Elemento protegido: esta proteção não pode ser alterada.</translation>
    </message>
    <message>
        <source>Dossier protégé : cliquer pour autoriser les modifications de ce dossier et de tout son contenu pour cette session uniquement.</source>
        <translation>Pasta protegida: clique para permitir alterações nesta pasta e em todo o seu conteúdo apenas nesta sessão.</translation>
    </message>
    <message>
        <source>Dossier non protégé : cliquer pour protéger ce dossier et tout son contenu pour cette session uniquement.</source>
        <translation>Pasta não protegida: clique para proteger esta pasta e todo o seu conteúdo apenas nesta sessão.</translation>
    </message>
    <message>
        <source>Protégé : cliquer pour autoriser les modifications de cet élément pour cette session uniquement.</source>
        <translation>Protegido: clique para permitir alterações neste elemento apenas nesta sessão.</translation>
    </message>
    <message>
        <source>Non protégé : cliquer pour protéger cet élément pour cette session uniquement.</source>
        <translation>Não protegido: clique para proteger este elemento apenas nesta sessão.</translation>
    </message>
    <message>
        <source>Cadenas du dossier local cible</source>
        <translation>Cadeados da pasta local de destino</translation>
    </message>
    <message>
        <source>Cadenas du volet distant</source>
        <translation>Cadeados do painel remoto</translation>
    </message>
    <message>
        <source>Ces choix concernent uniquement les chemins indiqués. Un dossier inclut son contenu. Ils disparaissent à la fermeture ou au changement de profil.</source>
        <translation>Estas opções aplicam-se apenas aos caminhos indicados. Uma pasta inclui o seu conteúdo. São repostas ao sair ou mudar de perfil.</translation>
    </message>
    <message>
        <source>Protégé pour cette session</source>
        <translation>Protegido nesta sessão</translation>
    </message>
    <message>
        <source>Modifications autorisées pour cette session</source>
        <translation>Alterações permitidas nesta sessão</translation>
    </message>
    <message>
        <source>Rétablir la protection du profil</source>
        <translation>Restaurar a proteção do perfil</translation>
    </message>
    <message>
        <source>Préparation de la copie vers le dossier local cible…</source>
        <translation>A preparar a cópia para a pasta local de destino…</translation>
    </message>
    <message>
        <source>Préparation du transfert FTP non chiffré…</source>
        <translation>A preparar a transferência FTP não encriptada…</translation>
    </message>
    <message>
        <source>Préparation du transfert sécurisé…</source>
        <translation>A preparar a transferência segura…</translation>
    </message>
    <message>
        <source>Tous les fichiers ont été transférés et vérifiés.</source>
        <translation>Todos os ficheiros foram transferidos e verificados.</translation>
    </message>
    <message>
        <source>Transfert arrêté proprement. Relancez une analyse avant de reprendre.</source>
        <translation>Transferência parada corretamente. Execute uma nova análise antes de retomar.</translation>
    </message>
    <message>
        <source>Analyse %@ · Transfert %@</source>
        <translation>Análise %@ · Transferência %@</translation>
    </message>
    <message>
        <source>Impossible de lire la liste des fichiers déjà transférés vers cette destination (« %@ »). Elle a été laissée telle quelle. Vérifiez le disque et les autorisations du fichier, puis relancez l’analyse.</source>
        <translation>Não foi possível ler a lista dos ficheiros já transferidos para este destino (« %@ »). Foi mantida tal como estava. Verifique o disco e as permissões do ficheiro e execute novamente a análise.</translation>
    </message>
    <message>
        <source>La liste des fichiers déjà transférés vers cette destination était endommagée. Elle a été mise de côté sous « %@ ». La prochaine analyse repartira d’une liste vide : elle ne proposera aucune suppression et ne signalera pas les fichiers modifiés sur la destination depuis le dernier transfert.</source>
        <translation>A lista dos ficheiros já transferidos para este destino estava danificada. Foi posta de parte como « %@ ». A próxima análise partirá de uma lista vazia: não proporá nenhuma eliminação e não assinalará os ficheiros alterados no destino desde a última transferência.</translation>
    </message>
    <message>
        <source>La liste des fichiers déjà transférés vers cette destination (« %@ ») est endommagée et n’a pas pu être mise de côté. Déplacez ce fichier, puis relancez l’analyse.</source>
        <translation>A lista dos ficheiros já transferidos para este destino (« %@ ») está danificada e não foi possível pô-la de parte. Mova este ficheiro e execute novamente a análise.</translation>
    </message>
    <message>
        <source>Protection active : </source>
        <translation>Proteção ativa: </translation>
    </message>
    <message>
        <source>Les liens symboliques ne sont jamais copiés automatiquement.</source>
        <translation>As ligações simbólicas nunca são copiadas automaticamente.</translation>
    </message>
    <message>
        <source>Les liens symboliques ne sont jamais publiés automatiquement.</source>
        <translation>As ligações simbólicas nunca são publicadas automaticamente.</translation>
    </message>
    <message>
        <source>Sous un lien symbolique ou un disque monté dans le dossier local cible : jamais copié.</source>
        <translation>Dentro de uma ligação simbólica ou de um disco montado na pasta local de destino: nunca é copiado.</translation>
    </message>
    <message>
        <source>Ce dossier a été ignoré pendant l’analyse. Lancez une nouvelle analyse après avoir modifié les protections.</source>
        <translation>Esta pasta foi ignorada durante a análise. Execute uma nova análise depois de alterar as proteções.</translation>
    </message>
    <message>
        <source>Fichier présent uniquement dans le dossier local cible et jamais géré par Vistrel.</source>
        <translation>Ficheiro presente apenas na pasta local de destino e nunca gerido pelo Vistrel.</translation>
    </message>
    <message>
        <source>Fichier présent uniquement sur le serveur et jamais géré par Vistrel.</source>
        <translation>Ficheiro presente apenas no servidor e nunca gerido pelo Vistrel.</translation>
    </message>
    <message>
        <source>Analyse terminée • %1 ajout(s), %2 modification(s), %3 suppression(s), %4 protégé(s)</source>
        <translation>Análise concluída • %1 adição(ões), %2 modificação(ões), %3 eliminação(ões), %4 protegido(s)</translation>
    </message>
    <message>
        <source>Transfert terminé avec %1 échec(s). Seuls ces échecs restent sélectionnés.</source>
        <translation>Transferência concluída com %1 falha(s). Apenas essas falhas permanecem selecionadas.</translation>
    </message>
    <message>
        <source>Tentative %1/%2 • %3</source>
        <translation>Tentativa %1/%2 • %3</translation>
    </message>
    <message>
        <source>Nouvelle tentative %1/%2 • %3</source>
        <translation>Nova tentativa %1/%2 • %3</translation>
    </message>
    <message>
        <source>Ce dossier local cible ne peut pas être utilisé : %1</source>
        <translation>Esta pasta local de destino não pode ser usada: %1</translation>
    </message>
    <message>
        <source>Un profil peut contenir au maximum 500 exclusions.</source>
        <translation>Um perfil pode conter no máximo 500 exclusões.</translation>
    </message>
    <message>
        <source>Deux exclusions possèdent le même identifiant. L’importation a été annulée.</source>
        <translation>Duas exclusões têm o mesmo identificador. A importação foi cancelada.</translation>
    </message>
    <message>
        <source>Une exclusion contient un chemin ou un nom invalide.</source>
        <translation>Uma exclusão contém um caminho ou nome inválido.</translation>
    </message>
    <message>
        <source>Vérification %1/%2 • %3</source>
        <translation>A verificar %1/%2 • %3</translation>
    </message>
    <message>
        <source>L’adresse du site de l’éditeur « %@ » n’est pas valable : indiquez une origine https (schéma, hôte et port éventuel), sans chemin, requête, fragment ni identifiants.</source>
        <translation>O endereço do site do fabricante “%@” não é válido: indique uma origem https (esquema, anfitrião e porta opcional), sem caminho, consulta, fragmento nem credenciais.</translation>
    </message>
    <message>
        <source>Le fichier de certificats d’autorité du site de l’éditeur « %@ » ne peut pas être lu.</source>
        <translation>Não é possível ler o ficheiro de certificados de autoridade “%@” do site do fabricante.</translation>
    </message>
    <message>
        <source>Ce type de destination n’est pas disponible dans cette version.</source>
        <translation>Este tipo de destino não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>Le nom du serveur FTP est introuvable. Vérifiez l’adresse saisie et votre connexion Internet.</source>
        <translation>Não foi possível encontrar o nome do servidor FTP. Verifique o endereço introduzido e a sua ligação à Internet.</translation>
    </message>
    <message>
        <source>Le serveur FTP refuse la connexion. Vérifiez l’hôte, le protocole et le port : 21 pour FTP ou FTPS explicite, 990 pour FTPS implicite.</source>
        <translation>O servidor FTP recusa a ligação. Verifique o anfitrião, o protocolo e a porta: 21 para FTP ou FTPS explícito, 990 para FTPS implícito.</translation>
    </message>
    <message>
        <source>Le serveur FTP n’a pas répondu à temps. Vérifiez la connexion Internet, l’hôte et le port.</source>
        <translation>O servidor FTP não respondeu a tempo. Verifique a ligação à Internet, o anfitrião e a porta.</translation>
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
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Lien symbolique</source>
        <translation>Ligação simbólica</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivo comprimido</translation>
    </message>
    <message>
        <source>Code source</source>
        <translation>Código-fonte</translation>
    </message>
    <message>
        <source>Page web</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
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
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Police d’écriture</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Modifié</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>La requête SFTP a échoué (statut %d).</source>
        <translation>O pedido SFTP falhou (estado %d).</translation>
    </message>
    <message>
        <source>Le serveur SFTP a envoyé une réponse non conforme.</source>
        <translation>O servidor SFTP enviou uma resposta que não segue o protocolo.</translation>
    </message>
    <message>
        <source>L’identifiant ou le mot de passe SFTP a été refusé par le serveur.</source>
        <translation>O servidor recusou o nome de utilizador ou a palavra-passe SFTP.</translation>
    </message>
    <message>
        <source>La connexion SSH au serveur a échoué.</source>
        <translation>A ligação SSH ao servidor falhou.</translation>
    </message>
    <message>
        <source>Chiffrement des exports</source>
        <translation>Encriptação das exportações</translation>
    </message>
    <message>
        <source>Choisir un mot de passe…</source>
        <translation>Escolher uma palavra-passe…</translation>
    </message>
    <message>
        <source>Changer le mot de passe…</source>
        <translation>Alterar a palavra-passe…</translation>
    </message>
    <message>
        <source>Mot de passe des archives</source>
        <translation>Palavra-passe dos arquivos</translation>
    </message>
    <message>
        <source>Confirmer le mot de passe</source>
        <translation>Confirmar a palavra-passe</translation>
    </message>
    <message>
        <source>Activer le chiffrement</source>
        <translation>Ativar a encriptação</translation>
    </message>
    <message>
        <source>Enregistrer le mot de passe</source>
        <translation>Guardar a palavra-passe</translation>
    </message>
    <message>
        <source>Déverrouiller l’archive</source>
        <translation>Desbloquear o arquivo</translation>
    </message>
    <message>
        <source>Importer une archive chiffrée</source>
        <translation>Importar um arquivo encriptado</translation>
    </message>
    <message>
        <source>Conservez ce mot de passe dans votre gestionnaire de mots de passe. Il sera nécessaire sur un autre ordinateur et après une réinitialisation. Sans lui, ces archives ne pourront pas être récupérées.</source>
        <translation>Guarde esta palavra-passe no seu gestor de palavras-passe. Será necessária noutro computador e após uma reposição. Sem ela, estes arquivos não poderão ser recuperados.</translation>
    </message>
    <message>
        <source>Au moins 12 caractères. Le trousseau du bureau mémorise ce mot de passe dédié pour les exports et les sauvegardes automatiques.</source>
        <translation>Pelo menos 12 caracteres. O porta-chaves do ambiente de trabalho memoriza esta palavra-passe dedicada para as exportações e as cópias automáticas.</translation>
    </message>
    <message>
        <source>Le changement s’applique aux prochaines archives. Les anciennes copies restent protégées par leur ancien mot de passe, ou restent en clair. Les copies devenues illisibles avec le nouveau mot de passe sont conservées.</source>
        <translation>A alteração aplica-se aos próximos arquivos. As cópias antigas mantêm a palavra-passe anterior ou continuam sem encriptação. As cópias que ficarem ilegíveis com a nova palavra-passe são conservadas.</translation>
    </message>
    <message>
        <source>Chiffrement activé pour les prochains exports et sauvegardes. Les mots de passe de connexion restent exclus.</source>
        <translation>Encriptação ativada para as próximas exportações e cópias. As palavras-passe de ligação continuam excluídas.</translation>
    </message>
    <message>
        <source>Choisissez un mot de passe avant d’exporter ou de conserver des configurations. Tous les nouveaux fichiers exportés seront chiffrés.</source>
        <translation>Escolha uma palavra-passe antes de exportar ou guardar configurações. Todos os novos ficheiros exportados serão encriptados.</translation>
    </message>
    <message>
        <source>Les archives comprennent les profils, leurs protections et les réglages portables de l’application. Les mots de passe de connexion, dossiers locaux, autorisations et empreintes SSH sont exclus.</source>
        <translation>Os arquivos incluem os perfis, as suas proteções e as definições portáteis da aplicação. As palavras-passe de ligação, pastas locais, autorizações e impressões digitais SSH são excluídas.</translation>
    </message>
    <message>
        <source>Saisissez le mot de passe de cette archive.</source>
        <translation>Introduza a palavra-passe deste arquivo.</translation>
    </message>
    <message>
        <source>Choisissez un mot de passe d’au moins 12 caractères (4 096 octets maximum).</source>
        <translation>Escolha uma palavra-passe com pelo menos 12 caracteres (4096 bytes no máximo).</translation>
    </message>
    <message>
        <source>Les deux mots de passe ne correspondent pas.</source>
        <translation>As duas palavras-passe não coincidem.</translation>
    </message>
    <message>
        <source>Le mot de passe des archives est indisponible dans le trousseau du bureau. Configurez-le à nouveau dans Réglages &gt; Données. Aucun fichier en clair n’a été créé.</source>
        <translation>A palavra-passe dos arquivos não está disponível no porta-chaves do ambiente de trabalho. Configure-a novamente em Definições &gt; Dados. Nenhum ficheiro sem encriptação foi criado.</translation>
    </message>
    <message>
        <source>Le mot de passe est incorrect ou l’archive a été endommagée. Aucun profil n’a été importé.</source>
        <translation>A palavra-passe está incorreta ou o arquivo foi danificado. Nenhum perfil foi importado.</translation>
    </message>
    <message>
        <source>Le format de chiffrement de cette archive n’est pas pris en charge ou ses paramètres sont invalides.</source>
        <translation>O formato de encriptação deste arquivo não é suportado ou os seus parâmetros são inválidos.</translation>
    </message>
    <message>
        <source>Le chiffrement de l’archive a échoué. Aucun fichier en clair n’a été créé.</source>
        <translation>A encriptação do arquivo falhou. Nenhum ficheiro sem encriptação foi criado.</translation>
    </message>
    <message>
        <source>Ce fichier n’est pas une archive de configuration Vistrel valide. Aucun profil n’a été importé.</source>
        <translation>Este ficheiro não é um arquivo de configuração Vistrel válido. Nenhum perfil foi importado.</translation>
    </message>
    <message>
        <source>Cette archive utilise une version non prise en charge. Mettez Vistrel à jour avant de réessayer.</source>
        <translation>Este arquivo usa uma versão não suportada. Atualize o Vistrel antes de tentar novamente.</translation>
    </message>
    <message>
        <source>L’archive dépasse la limite de 10 Mo. Aucun profil n’a été importé.</source>
        <translation>O arquivo excede o limite de 10 MB. Nenhum perfil foi importado.</translation>
    </message>
    <message>
        <source>Une archive peut contenir au maximum 100 profils. Aucun profil n’a été importé.</source>
        <translation>Um arquivo pode conter no máximo 100 perfis. Nenhum perfil foi importado.</translation>
    </message>
    <message>
        <source>Un profil de l’archive contient plus de 500 protections. Aucun profil n’a été importé.</source>
        <translation>Um perfil do arquivo contém mais de 500 proteções. Nenhum perfil foi importado.</translation>
    </message>
    <message>
        <source>Un profil contient un nom, une adresse, un port ou un chemin invalide. Aucun profil n’a été importé.</source>
        <translation>Um perfil contém um nome, endereço, porta ou caminho inválido. Nenhum perfil foi importado.</translation>
    </message>
    <message>
        <source>Une protection de l’archive est invalide. Aucun profil n’a été importé.</source>
        <translation>Uma proteção do arquivo é inválida. Nenhum perfil foi importado.</translation>
    </message>
    <message>
        <source>Les paramètres de l’archive sont invalides. Aucune modification n’a été appliquée.</source>
        <translation>As definições do arquivo são inválidas. Nenhuma alteração foi aplicada.</translation>
    </message>
    <message>
        <source>L’archive ne peut pas être lue. Vérifiez qu’elle est accessible et que vous avez le droit de la lire.</source>
        <translation>Não é possível ler o arquivo. Verifique se está acessível e se tem permissão para o ler.</translation>
    </message>
    <message>
        <source>L’archive n’a pas pu être enregistrée. Vérifiez les droits d’écriture et l’espace disponible dans le dossier choisi.</source>
        <translation>Não foi possível guardar o arquivo. Verifique as permissões de escrita e o espaço disponível na pasta escolhida.</translation>
    </message>
    <message>
        <source>L’autorisation du dossier de sauvegarde a expiré. Sélectionnez ce dossier à nouveau.</source>
        <translation>A autorização da pasta de cópias de segurança expirou. Selecione essa pasta novamente.</translation>
    </message>
    <message>
        <source>Le dossier de sauvegarde est indisponible. Vérifiez son accès ou choisissez un autre dossier.</source>
        <translation>A pasta de cópias de segurança não está disponível. Verifique o acesso ou escolha outra pasta.</translation>
    </message>
    <message>
        <source>Ce fichier est la bibliothèque locale de profils. Sur l’ordinateur d’origine, utilisez Exporter dans Réglages &gt; Données pour créer un fichier transférable.</source>
        <translation>Este ficheiro é a biblioteca local de perfis. No computador de origem, use Exportar em Definições &gt; Dados para criar um ficheiro transferível.</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier « %@ » du dossier local source.</source>
        <translation>Não foi possível ler o ficheiro « %@ » da pasta de origem local.</translation>
    </message>
    <message>
        <source>Lecture du dossier distant…</source>
        <translation>A ler a pasta remota…</translation>
    </message>
    <message>
        <source>Suppression ignorée car un envoi précédent a échoué.</source>
        <translation>Eliminação ignorada porque um envio anterior falhou.</translation>
    </message>
    <message>
        <source>Analyser et transférer</source>
        <translation>Analisar e transferir</translation>
    </message>
    <message>
        <source>Modifications à examiner</source>
        <translation>Alterações a rever</translation>
    </message>
    <message>
        <source>Lancer le transfert</source>
        <translation>Iniciar a transferência</translation>
    </message>
    <message>
        <source>Aucun fichier à transférer</source>
        <translation>Nenhum ficheiro a transferir</translation>
    </message>
    <message>
        <source>Arrêter et quitter ?</source>
        <translation>Parar e sair?</translation>
    </message>
    <message>
        <source>Une opération est en cours. Elle sera arrêtée proprement avant de fermer Vistrel.</source>
        <translation>Está em curso uma operação. Será interrompida de forma segura antes de fechar o Vistrel.</translation>
    </message>
    <message>
        <source>Arrêter et quitter</source>
        <translation>Parar e sair</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Un fichier modifié n’a pas été envoyé au serveur. En quittant, Vistrel supprime sa copie de l’Espace de travail et ces modifications seront perdues.</source>
        <translation>Um ficheiro modificado não foi enviado para o servidor. Ao sair, o Vistrel elimina a sua cópia do Espaço de trabalho e estas alterações perder-se-ão.</translation>
    </message>
    <message>
        <source>%d fichiers modifiés n’ont pas été envoyés au serveur. En quittant, Vistrel supprime leurs copies de l’Espace de travail et ces modifications seront perdues.</source>
        <translation>%d ficheiros modificados não foram enviados para o servidor. Ao sair, o Vistrel elimina as suas cópias do Espaço de trabalho e estas alterações perder-se-ão.</translation>
    </message>
    <message>
        <source>Supprimer les modifications non envoyées ?</source>
        <translation>Eliminar as alterações não enviadas?</translation>
    </message>
    <message>
        <source>Supprimer et quitter</source>
        <translation>Eliminar e sair</translation>
    </message>
    <message>
        <source>Enregistrer avant de quitter ?</source>
        <translation>Guardar antes de sair?</translation>
    </message>
    <message>
        <source>Des modifications ne sont pas enregistrées. Vous pouvez les conserver, quitter sans les enregistrer ou revenir à l’application.</source>
        <translation>Há alterações não guardadas. Pode conservá-las, sair sem as guardar ou voltar à aplicação.</translation>
    </message>
    <message>
        <source>Enregistrer et quitter</source>
        <translation>Guardar e sair</translation>
    </message>
    <message>
        <source>Quitter sans enregistrer</source>
        <translation>Sair sem guardar</translation>
    </message>
    <message>
        <source>À propos de Vistrel</source>
        <translation>Sobre o Vistrel</translation>
    </message>
    <message>
        <source>Notes de versions</source>
        <translation>Notas de versão</translation>
    </message>
    <message>
        <source>Bienvenue dans Vistrel</source>
        <translation>Bem-vindo ao Vistrel</translation>
    </message>
    <message>
        <source>Aide Vistrel</source>
        <translation>Ajuda do Vistrel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>build</source>
        <translation>compilação</translation>
    </message>
    <message>
        <source>Destination locale : vos fichiers copiés vers un dossier de ce Mac, un disque externe ou un NAS, chaque fichier remplacé ou supprimé gardé dans la Corbeille ou dans « Versions remplacées ».</source>
        <translation>Destino local: os seus ficheiros copiados para uma pasta deste Mac, um disco externo ou um NAS, cada ficheiro substituído ou eliminado guardado no Lixo ou em «Versões substituídas».</translation>
    </message>
    <message>
        <source>Synchronisation iCloud des profils et réglages entre vos Mac, modèles de règles réutilisables, exports et sauvegardes chiffrés de la configuration.</source>
        <translation>Sincronização iCloud dos perfis e definições entre os seus Mac, modelos de regras reutilizáveis, exportações e cópias de segurança cifradas da configuração.</translation>
    </message>
    <message>
        <source>Édition de fichiers du serveur dans l’éditeur de votre choix, avec vérification du serveur avant chaque envoi.</source>
        <translation>Edição de ficheiros do servidor no editor da sua escolha, com verificação do servidor antes de cada envio.</translation>
    </message>
    <message>
        <source>Téléchargement direct depuis le site de Vistrel, installateur vérifié par Apple ; Vistrel signale lui-même ses nouvelles versions (Réglages › Général › Mises à jour).</source>
        <translation>Transferência direta a partir do site da Vistrel, instalador verificado pela Apple; a Vistrel anuncia as suas novas versões (Definições › Geral › Atualizações).</translation>
    </message>
    <message>
        <source>Transferts et analyses plus rapides en SFTP, FTP et FTPS : plusieurs fichiers à la fois et connexions conservées, avec les mêmes vérifications avant chaque remplacement.</source>
        <translation>Transferências e análises mais rápidas em SFTP, FTP e FTPS: vários ficheiros de cada vez e ligações mantidas, com as mesmas verificações antes de cada substituição.</translation>
    </message>
    <message>
        <source>Fiabilité : noms accentués envoyés sous la forme standard du Web, fichiers temporaires d’un envoi interrompu repérés sur le serveur, arrêt propre si le serveur ne répond plus, TLS 1.2 minimum en FTPS.</source>
        <translation>Fiabilidade: nomes acentuados enviados na forma padrão da Web, ficheiros temporários de um envio interrompido detetados no servidor, paragem limpa se o servidor deixar de responder, TLS 1.2 no mínimo em FTPS.</translation>
    </message>
    <message>
        <source>Exclusions par profil : fichiers et dossiers jamais envoyés sur le serveur, avec .git, .claude ou CLAUDE.md exclus par défaut.</source>
        <translation>Exclusões por perfil: ficheiros e pastas nunca enviados para o servidor, com .git, .claude ou CLAUDE.md excluídos por predefinição.</translation>
    </message>
    <message>
        <source>Détails des changements : fichiers groupés en À modifier, À ajouter et À supprimer, puis éléments protégés et exclus affichables après l’analyse, dix par page.</source>
        <translation>Detalhes das alterações: ficheiros agrupados em A modificar, A adicionar e A eliminar, e depois elementos protegidos e excluídos visíveis após a análise, dez por página.</translation>
    </message>
    <message>
        <source>Déploiement manuel : renommer un fichier ou un dossier par un clic droit, sans jamais remplacer un élément existant ; boutons des deux volets en miroir, Transférer face à l’autre volet ; fichiers en cours en tête des listes de transferts.</source>
        <translation>Implementação manual: mudar o nome de um ficheiro ou pasta com um clique direito, sem nunca substituir um elemento existente; botões dos dois painéis em espelho, Transferir virado para o outro painel; ficheiros em curso no topo das listas de transferências.</translation>
    </message>
    <message>
        <source>Profils : connexion dès le choix d’un profil, onglets Connexion, Dossiers, Déploiement, Protections, Exclusions et Cette session avec aide intégrée ; Analyser et transférer réglé pour chaque profil.</source>
        <translation>Perfis: ligação logo que se escolhe um perfil, separadores Ligação, Pastas, Implementação, Proteções, Exclusões e Esta sessão com ajuda integrada; Analisar e transferir definido para cada perfil.</translation>
    </message>
    <message>
        <source>Réglages en quatre onglets : Général, Déploiement, Accès rapide et Données. Apparence Système par défaut et nouvelle langue : néerlandais (Belgique). Les traductions de Vistrel sont réalisées automatiquement par une IA : des erreurs peuvent s’y glisser.</source>
        <translation>Definições em quatro separadores: Geral, Implementação, Acesso rápido e Dados. Aparência Sistema por predefinição e nova língua: neerlandês (Bélgica). As traduções da Vistrel são feitas automaticamente por uma IA: podem conter erros.</translation>
    </message>
    <message>
        <source>Manuel d’utilisation mis à jour pour la 1.2, hors ligne dans les six langues ; avis envoyé depuis l’app (Réglages ou menu Aide) et dix-neuf badges à collectionner et partager.</source>
        <translation>Manual de utilização atualizado para a 1.2, offline nas seis línguas; opinião enviada a partir da app (Definições ou menu Ajuda) e dezanove medalhas para colecionar e partilhar.</translation>
    </message>
    <message>
        <source>Écran de bienvenue au premier lancement et disponible à tout moment dans Aide, avec présentation des fonctions principales.</source>
        <translation>Ecrã de boas-vindas na primeira abertura e disponível a qualquer momento em Ajuda, com apresentação das funções principais.</translation>
    </message>
    <message>
        <source>Connexions SFTP, FTPS explicite, FTPS implicite et FTP non chiffré avec avertissement, sans repli automatique.</source>
        <translation>Ligações SFTP, FTPS explícito, FTPS implícito e FTP não cifrado com aviso, sem recurso automático.</translation>
    </message>
    <message>
        <source>Profils indépendants avec Connexion, Localisation, Protection, Sécurité et Cette session ; mots de passe dans le Trousseau et vérification de l’identité des serveurs.</source>
        <translation>Perfis independentes com Ligação, Localização, Proteção, Segurança e Esta sessão; palavras-passe no Porta-chaves e verificação da identidade dos servidores.</translation>
    </message>
    <message>
        <source>Auto-déploiement différentiel avec comparaison SHA-256, détails des changements mis en avant, état compact et action Analyser et transférer activée par défaut.</source>
        <translation>Implementação automática diferencial com comparação SHA-256, detalhes das alterações em destaque, estado compacto e ação Analisar e transferir ativada por predefinição.</translation>
    </message>
    <message>
        <source>Rapport de la dernière tentative Auto-déploiement avec états par fichier, coches vertes, croix rouges et détails d’erreur ; nettoyage de l’affichage sans effacer l’historique ni le plan de reprise.</source>
        <translation>Relatório da última tentativa de Implementação automática com estados por ficheiro, vistos verdes, cruzes vermelhas e detalhes de erro; limpeza da apresentação sem apagar o histórico nem o plano de retoma.</translation>
    </message>
    <message>
        <source>Déploiement manuel bidirectionnel de fichiers et dossiers, avec dossiers vides, progression par élément, arrêt et liste des échecs effaçable.</source>
        <translation>Implementação manual bidirecional de ficheiros e pastas, com pastas vazias, progresso por elemento, paragem e lista de falhas que pode ser apagada.</translation>
    </message>
    <message>
        <source>Navigation par double-clic sur les dossiers et ligne parent, tri par type puis nom, dossiers en premier et colonnes triables ou masquables.</source>
        <translation>Navegação com duplo clique nas pastas e na linha da pasta superior, ordenação por tipo e depois por nome, pastas primeiro e colunas ordenáveis ou ocultáveis.</translation>
    </message>
    <message>
        <source>Transferts par double-clic ou glisser-déposer entre volets et avec le Finder ; les dépôts ciblent le dossier sous la souris ou ouvert, avec confirmation configurable pour chaque sens.</source>
        <translation>Transferências com duplo clique ou arrastar e largar entre painéis e com o Finder; as largadas visam a pasta sob o ponteiro ou a pasta aberta, com confirmação configurável para cada sentido.</translation>
    </message>
    <message>
        <source>Protections personnalisables, catégorie Données clients et exceptions de session ; fichiers protégés ignorés lors des envois, téléchargements distants autorisés.</source>
        <translation>Proteções personalizáveis, categoria Dados de clientes e exceções de sessão; ficheiros protegidos ignorados nos envios, transferências a partir do servidor permitidas.</translation>
    </message>
    <message>
        <source>Colonne de cadenas distante pour modifier une protection durant la session ; suppression avec aperçu des éléments protégés et choix de les conserver ou de les supprimer.</source>
        <translation>Coluna de cadeados remota para alterar uma proteção durante a sessão; eliminação com pré-visualização dos elementos protegidos e opção de os manter ou eliminar.</translation>
    </message>
    <message>
        <source>Choix local par défaut pour les conflits distants, configurable par profil ; choix individuels ou globaux et transfert du plan préparé sans perdre les décisions.</source>
        <translation>Escolha local por predefinição para os conflitos remotos, configurável por perfil; escolhas individuais ou globais e transferência do plano preparado sem perder as decisões.</translation>
    </message>
    <message>
        <source>Analyse en vert, transfert en bleu et suppression en rouge, avec progression et pourcentage adaptés à chaque opération.</source>
        <translation>Análise a verde, transferência a azul e eliminação a vermelho, com progresso e percentagem adaptados a cada operação.</translation>
    </message>
    <message>
        <source>Historique de cent opérations, détails par fichier, pagination et effacement après confirmation.</source>
        <translation>Histórico de cem operações, detalhes por ficheiro, paginação e eliminação após confirmação.</translation>
    </message>
    <message>
        <source>Import et export des profils et réglages portables, chiffrement des archives par mot de passe dédié et sauvegardes automatiques dans le dossier choisi ; restauration par défaut après deux confirmations, sans supprimer les archives existantes.</source>
        <translation>Importação e exportação dos perfis e definições portáteis, cifragem dos arquivos com palavra-passe própria e cópias de segurança automáticas na pasta escolhida; reposição das predefinições após duas confirmações, sem eliminar os arquivos existentes.</translation>
    </message>
    <message>
        <source>Ouverture des fichiers locaux ou distants avec l’application par défaut ou une application choisie ; copies distantes dans Téléchargements ou un dossier personnalisé, et accès au Finder depuis le volet local.</source>
        <translation>Abertura de ficheiros locais ou remotos com a aplicação predefinida ou uma aplicação escolhida; cópias remotas em Transferências ou numa pasta personalizada, e acesso ao Finder a partir do painel local.</translation>
    </message>
    <message>
        <source>Apparence Petit, Standard ou Grand, dossiers bleus ou jaunes et interface en français, anglais, portugais, espagnol ou italien.</source>
        <translation>Aparência Pequeno, Padrão ou Grande, pastas azuis ou amarelas e interface em francês, inglês, português, espanhol ou italiano.</translation>
    </message>
    <message>
        <source>Enregistrement automatique, raccourci ⌘⌃U et notifications activés par défaut ; connexion automatique à un seul profil réglable dans Réglages.</source>
        <translation>Gravação automática, atalho ⌘⌃U e notificações ativados por predefinição; ligação automática a um único perfil ajustável em Definições.</translation>
    </message>
    <message>
        <source>Volets et file manuelle redimensionnables, chemins actifs abrégés avec affichage complet, aide intégrée et comportement de fermeture configurable.</source>
        <translation>Painéis e fila manual redimensionáveis, caminhos ativos abreviados com apresentação completa, ajuda integrada e comportamento de fecho configurável.</translation>
    </message>
    <message>
        <source>Le site de Vistrel a donné une réponse inattendue à la recherche de mises à jour.</source>
        <translation>O site da Vistrel deu uma resposta inesperada à procura de atualizações.</translation>
    </message>
    <message>
        <source>Le site de Vistrel n’a pas répondu à temps à la recherche de mises à jour.</source>
        <translation>O site da Vistrel não respondeu a tempo à procura de atualizações.</translation>
    </message>
    <message>
        <source>La connexion sécurisée au site de Vistrel a échoué : son certificat n’a pas pu être vérifié.</source>
        <translation>A ligação segura ao site da Vistrel falhou: não foi possível verificar o respetivo certificado.</translation>
    </message>
    <message>
        <source>La connexion au site de Vistrel a été interrompue pendant la recherche de mises à jour.</source>
        <translation>A ligação ao site da Vistrel foi interrompida durante a procura de atualizações.</translation>
    </message>
    <message>
        <source>Le site de Vistrel est injoignable. Vérifiez votre connexion Internet.</source>
        <translation>Não é possível contactar o site da Vistrel. Verifique a sua ligação à Internet.</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Rechercher les mises à jour…</source>
        <translation>Procurar atualizações…</translation>
    </message>
    <message>
        <source>Nouvelle analyse</source>
        <translation>Nova análise</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Quitter Vistrel</source>
        <translation>Sair do Vistrel</translation>
    </message>
    <message>
        <source>Enregistrer les modifications</source>
        <translation>Guardar alterações</translation>
    </message>
    <message>
        <source>Envoyer un avis…</source>
        <translation>Enviar comentários…</translation>
    </message>
    <message>
        <source>Le rapport est trop volumineux pour être envoyé.</source>
        <translation>O relatório é demasiado grande para ser enviado.</translation>
    </message>
    <message>
        <source>3 captures au plus.</source>
        <translation>3 capturas no máximo.</translation>
    </message>
    <message>
        <source>Cette image est trop grande.</source>
        <translation>Esta imagem é demasiado grande.</translation>
    </message>
    <message>
        <source>Ce fichier n’est pas une image PNG, JPEG ou HEIC.</source>
        <translation>Este ficheiro não é uma imagem PNG, JPEG ou HEIC.</translation>
    </message>
    <message>
        <source>Certaines anciennes configurations n’ont pas pu être copiées depuis %1. Les originaux y restent : importez-les avec Réglages &gt; Données &gt; Importer… si besoin. Les nouvelles versions seront enregistrées dans Configuration.</source>
        <translation>Algumas configurações antigas não puderam ser copiadas de %1. Os originais continuam lá: importe-os com Definições &gt; Dados &gt; Importar… se necessário. As novas versões serão guardadas em Configuration.</translation>
    </message>
    <message>
        <source>Le profil a été exporté mais n’a pas été supprimé, car il a été modifié pendant l’exportation.</source>
        <translation>O perfil foi exportado mas não foi eliminado, porque foi alterado durante a exportação.</translation>
    </message>
    <message>
        <source>La configuration est sauvegardée, mais certaines anciennes copies n’ont pas pu être supprimées. Vérifiez l’accès au dossier pour conserver seulement cinq configurations.</source>
        <translation>A configuração foi guardada, mas algumas cópias antigas não puderam ser eliminadas. Verifique o acesso à pasta para manter apenas cinco configurações.</translation>
    </message>
    <message>
        <source>L’historique n’a pas pu être effacé. Aucune opération n’a été retirée de l’affichage. Vérifiez l’accès au stockage, puis réessayez.</source>
        <translation>Não foi possível limpar o histórico. Nenhuma operação foi retirada da lista. Verifique o acesso ao armazenamento e tente novamente.</translation>
    </message>
    <message>
        <source>Le nom de « %@ » dans le dossier local cible n’est pas un texte UTF-8 valide. Renommez ou déplacez l’élément, puis relancez l’analyse.</source>
        <translation>O nome de « %@ » na pasta local de destino não é um texto UTF-8 válido. Mude o nome ou mova o elemento e volte a executar a análise.</translation>
    </message>
    <message>
        <source>Le disque ou le partage qui contient le dossier est en lecture seule : rien ne peut y être écrit. Rendez-le accessible en écriture, puis réessayez.</source>
        <translation>O disco ou a partilha que contém a pasta é só de leitura: nada pode ser escrito nele. Torne-o gravável e tente novamente.</translation>
    </message>
    <message>
        <source>Transfert réussi</source>
        <translation>Transferência concluída</translation>
    </message>
    <message>
        <source>Transfert avec erreur</source>
        <translation>Transferência com erros</translation>
    </message>
    <message>
        <source>%1 fichiers transférés. Vous pouvez consulter l’historique dans Vistrel.</source>
        <translation>%1 ficheiros transferidos. Consulte o histórico no Vistrel.</translation>
    </message>
    <message>
        <source>%1 fichiers transférés. Ouvrez Vistrel pour consulter les erreurs.</source>
        <translation>%1 ficheiros transferidos. Abra o Vistrel para consultar os erros.</translation>
    </message>
    <message>
        <source>Analyse terminée</source>
        <translation>Análise concluída</translation>
    </message>
    <message>
        <source>%1 fichiers analysés, %2 changements à transférer.</source>
        <translation>%1 ficheiros analisados, %2 alterações a transferir.</translation>
    </message>
    <message>
        <source>Analyse : choix nécessaire</source>
        <translation>Análise: escolha necessária</translation>
    </message>
    <message>
        <source>%1 fichiers analysés, %2 conflits à examiner dans Vistrel.</source>
        <translation>%1 ficheiros analisados, %2 conflitos a rever no Vistrel.</translation>
    </message>
    <message>
        <source>Échec de la connexion</source>
        <translation>Falha na ligação</translation>
    </message>
    <message>
        <source>Échec de la vérification du dossier local cible</source>
        <translation>Falha na verificação da pasta local de destino</translation>
    </message>
    <message>
        <source>Échec de l’analyse</source>
        <translation>Falha na análise</translation>
    </message>
    <message>
        <source>Ouvrez Vistrel pour consulter le problème et réessayer.</source>
        <translation>Abra o Vistrel para consultar o problema e tentar novamente.</translation>
    </message>
    <message>
        <source>Le raccourci global n’est pas disponible sur ce bureau.</source>
        <translation>O atalho global não está disponível neste ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Cette lettre n’est pas disponible avec la disposition actuelle du clavier.</source>
        <translation>Esta letra não está disponível com a disposição de teclado atual.</translation>
    </message>
    <message>
        <source>Ce raccourci est déjà utilisé par le bureau ou une autre application. Choisissez une autre combinaison.</source>
        <translation>Este atalho já é utilizado pelo ambiente de trabalho ou por outra aplicação. Escolha outra combinação.</translation>
    </message>
    <message>
        <source>Le raccourci n’a pas pu être activé. Réessayez ou choisissez une autre combinaison.</source>
        <translation>Não foi possível ativar o atalho. Tente novamente ou escolha outra combinação.</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Auto-déploiement</source>
        <translation>Implementação automática</translation>
    </message>
    <message>
        <source>Déploiement manuel</source>
        <translation>Implementação manual</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Perfis</translation>
    </message>
    <message>
        <source>Vistrel %@ est disponible</source>
        <translation>O Vistrel %@ está disponível</translation>
    </message>
    <message>
        <source>Vous utilisez la version %@. Téléchargez l’installateur sur le site de Vistrel : vos profils, mots de passe et réglages sont conservés.</source>
        <translation>Está a utilizar a versão %@. Transfira o instalador no site do Vistrel: os seus perfis, palavras-passe e definições são mantidos.</translation>
    </message>
    <message>
        <source>Vistrel est à jour</source>
        <translation>O Vistrel está atualizado</translation>
    </message>
    <message>
        <source>Vous utilisez la dernière version (%@).</source>
        <translation>Está a utilizar a versão mais recente (%@).</translation>
    </message>
    <message>
        <source>La recherche de mises à jour a échoué</source>
        <translation>A procura de atualizações falhou</translation>
    </message>
    <message>
        <source>Vérifiez votre connexion à Internet, puis réessayez.</source>
        <translation>Verifique a sua ligação à Internet e tente novamente.</translation>
    </message>
    <message>
        <source>Comparez cette empreinte avec une source fiable fournie par votre hébergeur avant de l’accepter.</source>
        <translation>Compare esta impressão digital com uma fonte fiável fornecida pelo seu alojamento antes de a aceitar.</translation>
    </message>
    <message>
        <source>Vérifier l’identité du serveur</source>
        <translation>Verificar a identidade do servidor</translation>
    </message>
    <message>
        <source>Refuser</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Faire confiance</source>
        <translation>Confiar</translation>
    </message>
    <message>
        <source>Autoriser l’accès aux profils…</source>
        <translation>Permitir o acesso aos perfis…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Afficher la barre latérale</source>
        <translation>Mostrar a barra lateral</translation>
    </message>
    <message>
        <source>%@ disponible</source>
        <translation>%@ disponível</translation>
    </message>
    <message>
        <source>fichiers</source>
        <translation>ficheiros</translation>
    </message>
    <message>
        <source>Temps restant</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Aucun profil enregistré</source>
        <translation>Nenhum perfil guardado</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Ouvrir Vistrel</source>
        <translation>Abrir Vistrel</translation>
    </message>
    <message>
        <source>Lancer un transfert</source>
        <translation>Iniciar uma transferência</translation>
    </message>
    <message>
        <source>Une analyse terminée est nécessaire avant le transfert.</source>
        <translation>É necessária uma análise concluída antes da transferência.</translation>
    </message>
    <message>
        <source>Le presse-papiers ne contient pas d’image.</source>
        <translation>A área de transferência não contém nenhuma imagem.</translation>
    </message>
    <message>
        <source>Vous suivez déjà 10 fichiers. Terminez le suivi d’un fichier avant d’en ouvrir un autre.</source>
        <translation>Já está a acompanhar 10 ficheiros. Termine o acompanhamento de um ficheiro antes de abrir outro.</translation>
    </message>
    <message>
        <source>Le fichier du serveur a changé depuis son ouverture. Votre copie locale est conservée. Comparez les versions avant de choisir celle à envoyer.</source>
        <translation>O ficheiro do servidor mudou desde que foi aberto. A sua cópia local é mantida. Compare as versões antes de escolher qual enviar.</translation>
    </message>
    <message>
        <source>Le fichier est encore en cours d’enregistrement. Attendez un instant puis réessayez.</source>
        <translation>O ficheiro ainda está a ser guardado. Aguarde um momento e tente novamente.</translation>
    </message>
    <message>
        <source>Le transfert n’a pas pu être confirmé. Votre copie locale est conservée ; vérifiez la connexion puis réessayez.</source>
        <translation>Não foi possível confirmar a transferência. A sua cópia local é mantida; verifique a ligação e tente novamente.</translation>
    </message>
    <message>
        <source>La comparaison intégrée est disponible pour les fichiers texte de moins de 1 Mo. Votre copie locale est conservée.</source>
        <translation>A comparação integrada está disponível para ficheiros de texto com menos de 1 MB. A sua cópia local é mantida.</translation>
    </message>
    <message>
        <source>L’envoi a été arrêté. Votre copie locale est conservée.</source>
        <translation>O envio foi interrompido. A sua cópia local é mantida.</translation>
    </message>
    <message>
        <source>Le fichier local n’est plus accessible. Vérifiez qu’il existe encore et que Vistrel est autorisé à le lire. Aucun nouvel envoi automatique n’est effectué.</source>
        <translation>O ficheiro local já não está acessível. Verifique se ainda existe e se o Vistrel tem permissão para o ler. Não é feito nenhum novo envio automático.</translation>
    </message>
    <message>
        <source>Impossible de choisir un nom disponible dans le dossier de téléchargement.</source>
        <translation>Não foi possível escolher um nome disponível na pasta de transferências.</translation>
    </message>
    <message>
        <source>Aucune application par défaut ne peut ouvrir ce fichier. Utilisez « Ouvrir avec » pour choisir une application.</source>
        <translation>Nenhuma aplicação predefinida consegue abrir este ficheiro. Utilize «Abrir com» para escolher uma aplicação.</translation>
    </message>
    <message>
        <source>L’adresse du serveur WebDAV doit commencer par « https:// ».</source>
        <translation>O endereço do servidor WebDAV deve começar por «https://».</translation>
    </message>
    <message>
        <source>Le serveur WebDAV ne répond pas ou son certificat n’est pas fiable.</source>
        <translation>O servidor WebDAV não responde ou o seu certificado não é fiável.</translation>
    </message>
    <message>
        <source>Le serveur WebDAV a refusé l’identifiant ou le mot de passe.</source>
        <translation>O servidor WebDAV recusou o nome de utilizador ou a palavra-passe.</translation>
    </message>
    <message>
        <source>Ce serveur WebDAV ne protège pas les modifications concurrentes et ne peut pas servir à la synchronisation.</source>
        <translation>Este servidor WebDAV não protege alterações simultâneas e não pode ser usado para a sincronização.</translation>
    </message>
    <message>
        <source>La phrase secrète ne correspond pas à celle des autres ordinateurs.</source>
        <translation>A frase secreta não corresponde à dos outros computadores.</translation>
    </message>
    <message>
        <source>Les données de synchronisation du serveur sont illisibles.</source>
        <translation>Os dados de sincronização do servidor estão ilegíveis.</translation>
    </message>
    <message>
        <source>Autoriser les modifications locales</source>
        <translation>Permitir alterações locais</translation>
    </message>
    <message>
        <source>Confirmez le dossier local source pour permettre les copies depuis le dossier local cible, les créations et les suppressions dans ce dossier.</source>
        <translation>Confirme a pasta local de origem para permitir cópias a partir da pasta local de destino, criações e eliminações nesta pasta.</translation>
    </message>
    <message>
        <source>Confirmez le dossier local pour permettre les téléchargements, créations et suppressions dans ce dossier.</source>
        <translation>Confirme a pasta local para permitir transferências, criações e eliminações nesta pasta.</translation>
    </message>
    <message>
        <source>Autoriser</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Sélectionnez le dossier local source actuel. Pour changer de racine, utilisez Profils › Dossiers.</source>
        <translation>Selecione a pasta local de origem atual. Para mudar a raiz, use Perfis › Pastas.</translation>
    </message>
    <message>
        <source>Sélectionnez le dossier local actuel. Pour changer de racine, utilisez Profils &gt; Dossiers.</source>
        <translation>Selecione a pasta local atual. Para mudar a raiz, use Perfis &gt; Pastas.</translation>
    </message>
    <message>
        <source>Déploiement manuel en cours…</source>
        <translation>Implementação manual em curso…</translation>
    </message>
    <message>
        <source>Transfert manuel arrêté.</source>
        <translation>Transferência manual interrompida.</translation>
    </message>
    <message>
        <source>Opération manuelle terminée avec des échecs.</source>
        <translation>Operação manual concluída com falhas.</translation>
    </message>
    <message>
        <source>Opération manuelle terminée.</source>
        <translation>Operação manual concluída.</translation>
    </message>
    <message>
        <source>Suppression en cours…</source>
        <translation>A eliminar…</translation>
    </message>
    <message>
        <source>Recherche des éléments protégés…</source>
        <translation>A procurar elementos protegidos…</translation>
    </message>
    <message>
        <source>Éléments protégés détectés</source>
        <translation>Elementos protegidos encontrados</translation>
    </message>
    <message>
        <source>Cette sélection contient des éléments protégés. Choisissez de les conserver ou de les supprimer avec le reste de la sélection.</source>
        <translation>Esta seleção contém elementos protegidos. Escolha mantê-los ou eliminá-los com o resto da seleção.</translation>
    </message>
    <message>
        <source>Ce choix concerne uniquement cette suppression. Les règles du profil restent inchangées. Si vous conservez les éléments protégés, leurs dossiers parents nécessaires seront également conservés.</source>
        <translation>Esta escolha aplica-se apenas a esta eliminação. As regras do perfil ficam inalteradas. Se mantiver os elementos protegidos, as pastas principais necessárias também serão mantidas.</translation>
    </message>
    <message>
        <source>Éléments internes conservés</source>
        <translation>Elementos internos mantidos</translation>
    </message>
    <message>
        <source>Les fichiers internes de Vistrel restent conservés dans les deux cas, ainsi que les dossiers nécessaires pour les contenir.</source>
        <translation>Os ficheiros internos do Vistrel são mantidos em ambos os casos, bem como as pastas necessárias para os conter.</translation>
    </message>
    <message>
        <source>Éléments exclus conservés</source>
        <translation>Elementos excluídos mantidos</translation>
    </message>
    <message>
        <source>Exclus par le profil (Profils &gt; Exclusions), ils ne sont jamais supprimés, pas plus que les dossiers nécessaires pour les contenir.</source>
        <translation>Excluídos pelo perfil (Perfis &gt; Exclusões), nunca são eliminados, tal como as pastas necessárias para os conter.</translation>
    </message>
    <message>
        <source>Supprimer sauf les éléments protégés</source>
        <translation>Eliminar exceto elementos protegidos</translation>
    </message>
    <message>
        <source>Supprimer aussi les éléments protégés</source>
        <translation>Eliminar também os elementos protegidos</translation>
    </message>
    <message>
        <source>Collection complète</source>
        <translation>Coleção completa</translation>
    </message>
    <message>
        <source>Premiers pas</source>
        <translation>Primeiros passos</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Rigueur</source>
        <translation>Rigor</translation>
    </message>
    <message>
        <source>Fidélité</source>
        <translation>Fidelidade</translation>
    </message>
    <message>
        <source>Polyvalence</source>
        <translation>Polivalência</translation>
    </message>
    <message>
        <source>Sérénité</source>
        <translation>Serenidade</translation>
    </message>
    <message>
        <source>Premier
déploiement</source>
        <translation>Primeira
implementação</translation>
    </message>
    <message>
        <source>Premier
transfert manuel</source>
        <translation>Primeira
transferência manual</translation>
    </message>
    <message>
        <source>Première
protection</source>
        <translation>Primeira
proteção</translation>
    </message>
    <message>
        <source>10
déploiements</source>
        <translation>10
implementações</translation>
    </message>
    <message>
        <source>100
déploiements</source>
        <translation>100
implementações</translation>
    </message>
    <message>
        <source>1&#xa0;000
déploiements</source>
        <translation>1&#xa0;000
implementações</translation>
    </message>
    <message>
        <source>25
sans échec</source>
        <translation>25
sem falhas</translation>
    </message>
    <message>
        <source>50 transferts
chiffrés</source>
        <translation>50 transferências
cifradas</translation>
    </message>
    <message>
        <source>Règles
partagées</source>
        <translation>Regras
partilhadas</translation>
    </message>
    <message>
        <source>1
mois</source>
        <translation>1
mês</translation>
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
ano</translation>
    </message>
    <message>
        <source>Multi-
sites</source>
        <translation>Multi-
sites</translation>
    </message>
    <message>
        <source>100 déploiements
locaux</source>
        <translation>100 implementações
locais</translation>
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
        <translation>Plano
revisto</translation>
    </message>
    <message>
        <source>Conflit
maîtrisé</source>
        <translation>Conflito
resolvido</translation>
    </message>
    <message>
        <source>Filet de
sécurité</source>
        <translation>Rede de
segurança</translation>
    </message>
    <message>
        <source>Binary
master</source>
        <translation>Binary
master</translation>
    </message>
    <message>
        <source>Réussir un premier transfert d’Auto-déploiement.</source>
        <translation>Concluir uma primeira transferência de Implementação automática.</translation>
    </message>
    <message>
        <source>Transférer un fichier dans Déploiement manuel.</source>
        <translation>Transferir um ficheiro em Implementação manual.</translation>
    </message>
    <message>
        <source>Ajouter une protection personnalisée à un profil.</source>
        <translation>Adicionar uma proteção personalizada a um perfil.</translation>
    </message>
    <message>
        <source>Réussir 10 transferts d’Auto-déploiement.</source>
        <translation>Concluir 10 transferências de Implementação automática.</translation>
    </message>
    <message>
        <source>Réussir 100 transferts d’Auto-déploiement.</source>
        <translation>Concluir 100 transferências de Implementação automática.</translation>
    </message>
    <message>
        <source>Réussir 1&#xa0;000 transferts d’Auto-déploiement.</source>
        <translation>Concluir 1&#xa0;000 transferências de Implementação automática.</translation>
    </message>
    <message>
        <source>Réussir 25 transferts d’Auto-déploiement à la suite, sans échec.</source>
        <translation>Concluir 25 transferências de Implementação automática seguidas, sem falhas.</translation>
    </message>
    <message>
        <source>Réussir 50 transferts en SFTP ou FTPS.</source>
        <translation>Concluir 50 transferências em SFTP ou FTPS.</translation>
    </message>
    <message>
        <source>Appliquer des règles à un profil.</source>
        <translation>Aplicar regras a um perfil.</translation>
    </message>
    <message>
        <source>Réussir un déploiement un mois après le premier.</source>
        <translation>Concluir uma implementação um mês depois da primeira.</translation>
    </message>
    <message>
        <source>Réussir un déploiement six mois après le premier.</source>
        <translation>Concluir uma implementação seis meses depois da primeira.</translation>
    </message>
    <message>
        <source>Réussir un déploiement un an après le premier.</source>
        <translation>Concluir uma implementação um ano depois da primeira.</translation>
    </message>
    <message>
        <source>Réussir un déploiement avec trois profils différents.</source>
        <translation>Concluir uma implementação com três perfis diferentes.</translation>
    </message>
    <message>
        <source>Réussir 100 transferts d’Auto-déploiement vers une destination locale.</source>
        <translation>Concluir 100 transferências de Implementação automática para um destino local.</translation>
    </message>
    <message>
        <source>Lancer 10 transferts depuis la barre des menus ou le raccourci global.</source>
        <translation>Iniciar 10 transferências a partir da barra de menus ou do atalho global.</translation>
    </message>
    <message>
        <source>Décocher une opération dans « Détails des changements » avant un transfert.</source>
        <translation>Desmarcar uma operação em «Detalhes das alterações» antes de uma transferência.</translation>
    </message>
    <message>
        <source>Choisir la version à conserver d’un fichier modifié sur le serveur.</source>
        <translation>Escolher a versão a manter de um ficheiro modificado no servidor.</translation>
    </message>
    <message>
        <source>Exporter une archive de configuration ou activer la sauvegarde automatique.</source>
        <translation>Exportar um arquivo de configuração ou ativar a cópia de segurança automática.</translation>
    </message>
    <message>
        <source>Obtenir les dix-huit autres badges.</source>
        <translation>Obter os outros dezoito emblemas.</translation>
    </message>
    <message>
        <source>Premier transfert d’Auto-déploiement réussi.</source>
        <translation>Primeira transferência de Implementação automática concluída.</translation>
    </message>
    <message>
        <source>Premier fichier transféré dans Déploiement manuel.</source>
        <translation>Primeiro ficheiro transferido em Implementação manual.</translation>
    </message>
    <message>
        <source>Première protection personnalisée ajoutée à un profil.</source>
        <translation>Primeira proteção personalizada adicionada a um perfil.</translation>
    </message>
    <message>
        <source>10 transferts d’Auto-déploiement réussis.</source>
        <translation>10 transferências de Implementação automática concluídas.</translation>
    </message>
    <message>
        <source>100 transferts d’Auto-déploiement réussis.</source>
        <translation>100 transferências de Implementação automática concluídas.</translation>
    </message>
    <message>
        <source>1 000 transferts d’Auto-déploiement réussis.</source>
        <translation>1 000 transferências de Implementação automática concluídas.</translation>
    </message>
    <message>
        <source>25 transferts d’Auto-déploiement réussis à la suite, sans échec.</source>
        <translation>25 transferências de Implementação automática concluídas seguidas, sem falhas.</translation>
    </message>
    <message>
        <source>50 transferts réussis en SFTP ou FTPS.</source>
        <translation>50 transferências concluídas em SFTP ou FTPS.</translation>
    </message>
    <message>
        <source>Des règles appliquées à un profil.</source>
        <translation>Regras aplicadas a um perfil.</translation>
    </message>
    <message>
        <source>Un déploiement réussi un mois après le premier.</source>
        <translation>Uma implementação concluída um mês depois da primeira.</translation>
    </message>
    <message>
        <source>Un déploiement réussi six mois après le premier.</source>
        <translation>Uma implementação concluída seis meses depois da primeira.</translation>
    </message>
    <message>
        <source>Un déploiement réussi un an après le premier.</source>
        <translation>Uma implementação concluída um ano depois da primeira.</translation>
    </message>
    <message>
        <source>Des déploiements réussis avec trois profils différents.</source>
        <translation>Implementações concluídas com três perfis diferentes.</translation>
    </message>
    <message>
        <source>100 transferts d’Auto-déploiement réussis vers une destination locale.</source>
        <translation>100 transferências de Implementação automática concluídas para um destino local.</translation>
    </message>
    <message>
        <source>10 transferts lancés depuis la barre des menus ou le raccourci global.</source>
        <translation>10 transferências iniciadas a partir da barra de menus ou do atalho global.</translation>
    </message>
    <message>
        <source>Une opération décochée dans « Détails des changements » avant un transfert.</source>
        <translation>Uma operação desmarcada em «Detalhes das alterações» antes de uma transferência.</translation>
    </message>
    <message>
        <source>La version à conserver choisie pour un fichier modifié sur le serveur.</source>
        <translation>A versão a manter escolhida para um ficheiro modificado no servidor.</translation>
    </message>
    <message>
        <source>Configuration mise à l’abri : archive exportée ou sauvegarde automatique activée.</source>
        <translation>Configuração protegida: arquivo exportado ou cópia de segurança automática ativada.</translation>
    </message>
    <message>
        <source>Les dix-huit autres badges obtenus.</source>
        <translation>Os outros dezoito emblemas obtidos.</translation>
    </message>
    <message>
        <source>Déploiement web sécurisé</source>
        <translation>Implementação web segura</translation>
    </message>
    <message>
        <source>Conçu et développé par Dunmere</source>
        <translation>Concebido e desenvolvido por Dunmere</translation>
    </message>
    <message>
        <source>Compatible avec les ordinateurs x86-64 et ARM64 • Linux avec Qt 6.4 ou version ultérieure</source>
        <translation>Compatível com computadores x86-64 e ARM64 • Linux com Qt 6.4 ou posterior</translation>
    </message>
    <message>
        <source>Site officiel de Vistrel</source>
        <translation>Site oficial do Vistrel</translation>
    </message>
    <message>
        <source>Politique de confidentialité</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>Licences et composants tiers</source>
        <translation>Licenças e componentes de terceiros</translation>
    </message>
    <message>
        <source>Lettrage Cabin - SIL Open Font License 1.1</source>
        <translation>Letra Cabin - SIL Open Font License 1.1</translation>
    </message>
    <message>
        <source>Licence du lettrage</source>
        <translation>Licença da letra</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Versão %@</translation>
    </message>
    <message>
        <source>Analysez les différences, vérifiez les changements puis envoyez vos fichiers.</source>
        <translation>Analise as diferenças, verifique as alterações e depois envie os seus ficheiros.</translation>
    </message>
    <message>
        <source>Deux volets, un geste</source>
        <translation>Dois painéis, um gesto</translation>
    </message>
    <message>
        <source>Transférez vos fichiers entre cet ordinateur et le serveur, par glisser-déposer ou double-clic.</source>
        <translation>Transfira os seus ficheiros entre este computador e o servidor, arrastando e largando ou com duplo clique.</translation>
    </message>
    <message>
        <source>Vos profils à portée de main</source>
        <translation>Os seus perfis à mão</translation>
    </message>
    <message>
        <source>Retrouvez vos connexions et vos dossiers pour chaque projet. Vos profils sont chiffrés sur cet ordinateur.</source>
        <translation>Encontre as suas ligações e pastas de cada projeto. Os seus perfis são cifrados neste computador.</translation>
    </message>
    <message>
        <source>Des protections sur mesure</source>
        <translation>Proteções à medida</translation>
    </message>
    <message>
        <source>Préservez les fichiers sensibles et adaptez les règles à chaque profil.</source>
        <translation>Preserve os ficheiros sensíveis e adapte as regras a cada perfil.</translation>
    </message>
    <message>
        <source>Gardez le fil des transferts</source>
        <translation>Acompanhe as transferências</translation>
    </message>
    <message>
        <source>Consultez les opérations réalisées et repérez rapidement les éventuels échecs.</source>
        <translation>Consulte as operações realizadas e identifique rapidamente eventuais falhas.</translation>
    </message>
    <message>
        <source>Un confort à votre mesure</source>
        <translation>Um conforto à sua medida</translation>
    </message>
    <message>
        <source>Apparence claire, sombre ou système, taille du texte et couleur des dossiers.</source>
        <translation>Aspeto claro, escuro ou do sistema, tamanho do texto e cor das pastas.</translation>
    </message>
    <message>
        <source>Modifiez vos fichiers en ligne</source>
        <translation>Edite os seus ficheiros online</translation>
    </message>
    <message>
        <source>Ouvrez plusieurs fichiers du serveur dans votre éditeur. Vistrel vérifie le serveur avant d’envoyer vos modifications.</source>
        <translation>Abra vários ficheiros do servidor no seu editor. O Vistrel verifica o servidor antes de enviar as suas alterações.</translation>
    </message>
    <message>
        <source>Sauvegardez votre configuration</source>
        <translation>Guarde a sua configuração</translation>
    </message>
    <message>
        <source>Conservez automatiquement des copies chiffrées de vos profils et réglages.</source>
        <translation>Guarde automaticamente cópias cifradas dos seus perfis e definições.</translation>
    </message>
    <message>
        <source>Vos profils sur tous vos ordinateurs</source>
        <translation>Os seus perfis em todos os seus computadores</translation>
    </message>
    <message>
        <source>Retrouvez profils et réglages sur chaque ordinateur grâce à la synchronisation WebDAV, chiffrés de bout en bout. Les mots de passe restent sur chaque ordinateur.</source>
        <translation>Encontre perfis e definições em cada computador graças à sincronização WebDAV, cifrados de ponta a ponta. As palavras-passe ficam em cada computador.</translation>
    </message>
    <message>
        <source>Réutilisez vos règles</source>
        <translation>Reutilize as suas regras</translation>
    </message>
    <message>
        <source>Appliquez vos protections et exclusions d’un profil à l’autre, ou partagez-les dans un fichier.</source>
        <translation>Aplique as suas proteções e exclusões de um perfil para outro, ou partilhe-as num ficheiro.</translation>
    </message>
    <message>
        <source>Vos fichiers locaux et votre serveur, en toute simplicité.</source>
        <translation>Os seus ficheiros locais e o seu servidor, com toda a simplicidade.</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Retrouvez cet écran à tout moment dans le menu Aide.</source>
        <translation>Encontre este ecrã a qualquer momento no menu Ajuda.</translation>
    </message>
    <message>
        <source> Le disque du dossier des fichiers de Vistrel est plein : libérez-y de l’espace, puis réessayez.</source>
        <translation> O disco da pasta dos ficheiros do Vistrel está cheio: liberte espaço nele e tente novamente.</translation>
    </message>
    <message>
        <source>Le profil a changé. Votre fichier reste sur cet ordinateur. Revenez au profil d’origine pour l’envoyer.</source>
        <translation>O perfil mudou. O seu ficheiro fica neste computador. Volte ao perfil original para o enviar.</translation>
    </message>
    <message>
        <source>Vistrel ne s’est pas fermé normalement. Une copie modifiée et non envoyée a été conservée dans l’Espace de travail : %@.</source>
        <translation>O Vistrel não foi fechado normalmente. Uma cópia modificada e não enviada foi mantida no Espaço de trabalho: %@.</translation>
    </message>
    <message>
        <source>Vistrel ne s’est pas fermé normalement. %d copies modifiées et non envoyées ont été conservées dans l’Espace de travail.</source>
        <translation>O Vistrel não foi fechado normalmente. %d cópias modificadas e não enviadas foram mantidas no Espaço de trabalho.</translation>
    </message>
    <message>
        <source>Terminez d’abord le suivi de ce fichier dans Édition distante, puis renommez-le.</source>
        <translation>Termine primeiro o acompanhamento deste ficheiro em Edição remota e depois mude-lhe o nome.</translation>
    </message>
    <message>
        <source>Une ancienne copie locale a été conservée sous le nom « %@ ».</source>
        <translation>Uma cópia local anterior foi mantida com o nome «%@».</translation>
    </message>
    <message>
        <source>Le trousseau du bureau n’a pas pu enregistrer les informations du compte.</source>
        <translation>O porta-chaves do ambiente de trabalho não conseguiu guardar as informações da conta.</translation>
    </message>
    <message>
        <source>Profil modifié sur un autre ordinateur : vérifiez l’analyse avant de transférer.</source>
        <translation>Perfil alterado noutro computador: verifique a análise antes de transferir.</translation>
    </message>
    <message>
        <source>Opération en cours</source>
        <translation>Operação em curso</translation>
    </message>
    <message>
        <source>Choisissez où placer le dossier Vistrel (Documents ou un autre dossier), ou un dossier Vistrel existant. Les fichiers existants seront conservés.</source>
        <translation>Escolha onde colocar a pasta Vistrel (Documents ou outra pasta), ou uma pasta Vistrel existente. Os ficheiros existentes serão mantidos.</translation>
    </message>
    <message>
        <source>L’historique des déploiements du dossier « %@ » n’a pas pu être lu : %@. Le fichier est laissé tel quel ; l’historique affiché reste vide tant qu’il ne peut pas être lu.</source>
        <translation>Não foi possível ler o histórico de implementações da pasta « %@ »: %@. O ficheiro fica como está; o histórico apresentado fica vazio enquanto não puder ser lido.</translation>
    </message>
    <message>
        <source>L’historique des déploiements était endommagé : il a été mis de côté sous « %@ ». Les opérations qui ont pu être lues restent affichées.</source>
        <translation>O histórico de implementações estava danificado: foi posto de parte como « %@ ». As operações que puderam ser lidas continuam a ser apresentadas.</translation>
    </message>
    <message>
        <source>Cette opération n’a pas pu être ajoutée à l’historique des déploiements du dossier « %@ » : %@. Elle reste affichée jusqu’à la fermeture de Vistrel.</source>
        <translation>Não foi possível acrescentar esta operação ao histórico de implementações da pasta « %@ »: %@. Continua a ser apresentada até fechar o Vistrel.</translation>
    </message>
    <message>
        <source>Le profil « %1 » est illisible sur le serveur.</source>
        <translation>O perfil «%1» está ilegível no servidor.</translation>
    </message>
    <message>
        <source>Vistrel ne peut pas écrire dans le dossier « %@ » : %@. Vos profils et réglages ne peuvent pas être enregistrés tant que ce dossier refuse l’écriture : libérez de l’espace ou rendez-le accessible en écriture.</source>
        <translation>O Vistrel não consegue escrever na pasta « %@ »: %@. Os seus perfis e definições não podem ser guardados enquanto esta pasta recusar a escrita: liberte espaço ou torne-a gravável.</translation>
    </message>
    <message>
        <source>Les modifications de cet ordinateur n’ont pas pu être enregistrées sur le serveur WebDAV. Nouvel essai automatique.</source>
        <translation>As alterações deste computador não puderam ser guardadas no servidor WebDAV. Nova tentativa automática.</translation>
    </message>
    <message>
        <source>La copie « %@ » n’a pas pu être supprimée de l’Espace de travail. %@ Vistrel réessaiera au prochain démarrage.</source>
        <translation>Não foi possível eliminar a cópia « %@ » do Espaço de trabalho. %@ O Vistrel tentará de novo no próximo arranque.</translation>
    </message>
    <message>
        <source>son nom est vide</source>
        <translation>o seu nome está vazio</translation>
    </message>
    <message>
        <source>son nom est « . » ou « .. »</source>
        <translation>o seu nome é « . » ou « .. »</translation>
    </message>
    <message>
        <source>son nom contient « / »</source>
        <translation>o seu nome contém « / »</translation>
    </message>
    <message>
        <source>son nom contient « \ », qu’un serveur peut lire comme un séparateur de dossiers</source>
        <translation>o seu nome contém « \ », que um servidor pode ler como separador de pastas</translation>
    </message>
    <message>
        <source>son nom contient un caractère de contrôle</source>
        <translation>o seu nome contém um carácter de controlo</translation>
    </message>
    <message>
        <source>son nom n’est pas écrit en UTF-8</source>
        <translation>o seu nome não está escrito em UTF-8</translation>
    </message>
    <message>
        <source>le serveur l’indique deux fois</source>
        <translation>o servidor indica-o duas vezes</translation>
    </message>
    <message>
        <source>sa taille n’est pas valide</source>
        <translation>o seu tamanho não é válido</translation>
    </message>
    <message>
        <source>« %@ » n’est pas affiché : %@.</source>
        <translation>« %@ » não é apresentado: %@.</translation>
    </message>
    <message>
        <source>Le nom de « %@ » est trop long pour un dossier local : 255 octets au plus. Renommez-le sur le serveur, puis réessayez.</source>
        <translation>O nome de « %@ » é demasiado longo para uma pasta local: 255 bytes no máximo. Mude-lhe o nome no servidor e tente novamente.</translation>
    </message>
    <message>
        <source>Le dossier « %@ » du serveur contient un élément inutilisable, « %@ » : %@. Rien n’y a été modifié.</source>
        <translation>A pasta « %@ » do servidor contém um elemento inutilizável, « %@ »: %@. Nada nela foi alterado.</translation>
    </message>
    <message>
        <source>Aucune analyse disponible</source>
        <translation>Nenhuma análise disponível</translation>
    </message>
    <message>
        <source>Test de connexion en cours</source>
        <translation>Teste de ligação em curso</translation>
    </message>
    <message>
        <source>Analyse terminée • %1 changement(s) détecté(s)</source>
        <translation>Análise concluída • %1 alteração(ões) detetada(s)</translation>
    </message>
    <message>
        <source>Analyse terminée • transfert appliqué</source>
        <translation>Análise concluída • transferência aplicada</translation>
    </message>
    <message>
        <source>Analyse terminée • certains transferts sont à relancer</source>
        <translation>Análise concluída • algumas transferências devem ser repetidas</translation>
    </message>
    <message>
        <source>Dossier local source : %1 · Dossier local cible : %2</source>
        <translation>Pasta local de origem: %1 · Pasta local de destino: %2</translation>
    </message>
    <message>
        <source>Éléments locaux : %1 · Éléments distants : %2</source>
        <translation>Itens locais: %1 · Itens remotos: %2</translation>
    </message>
    <message>
        <source>Compare le dossier local source et le dossier local cible sans modifier aucun fichier.</source>
        <translation>Compara a pasta local de origem com a pasta local de destino sem modificar nenhum ficheiro.</translation>
    </message>
    <message>
        <source>Compare les dossiers local et distant sans modifier aucun fichier.</source>
        <translation>Compara as pastas local e remota sem modificar nenhum ficheiro.</translation>
    </message>
    <message>
        <source>Arrêter l’analyse</source>
        <translation>Parar a análise</translation>
    </message>
    <message>
        <source>Arrêter le transfert</source>
        <translation>Parar a transferência</translation>
    </message>
    <message>
        <source>Temps restant -</source>
        <translation>Tempo restante -</translation>
    </message>
    <message>
        <source>Environ %1</source>
        <translation>Cerca de %1</translation>
    </message>
    <message>
        <source>Dossier local</source>
        <translation>Pasta local</translation>
    </message>
    <message>
        <source>Dossier local source</source>
        <translation>Pasta local de origem</translation>
    </message>
    <message>
        <source>Aucun dossier local source sélectionné</source>
        <translation>Nenhuma pasta local de origem selecionada</translation>
    </message>
    <message>
        <source>Dossier distant</source>
        <translation>Pasta remota</translation>
    </message>
    <message>
        <source>Dossier local cible</source>
        <translation>Pasta local de destino</translation>
    </message>
    <message>
        <source>Aucun dossier local cible sélectionné</source>
        <translation>Nenhuma pasta local de destino selecionada</translation>
    </message>
    <message>
        <source>Sans confirmation</source>
        <translation>Sem confirmação</translation>
    </message>
    <message>
        <source>Réglé dans Profils &gt; Déploiement.</source>
        <translation>Definido em Perfis &gt; Implementação.</translation>
    </message>
    <message>
        <source>Profil utilisé « %1 »</source>
        <translation>Perfil utilizado «%1»</translation>
    </message>
    <message>
        <source>Choisir le dossier local</source>
        <translation>Escolher a pasta local</translation>
    </message>
    <message>
        <source>Configurer le dossier distant</source>
        <translation>Configurar a pasta remota</translation>
    </message>
    <message>
        <source>Masquer le chemin complet</source>
        <translation>Ocultar o caminho completo</translation>
    </message>
    <message>
        <source>Afficher le chemin complet</source>
        <translation>Mostrar o caminho completo</translation>
    </message>
    <message>
        <source>Choisir…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>- Mo/s</source>
        <translation>- MB/s</translation>
    </message>
    <message>
        <source>À transférer</source>
        <translation>A transferir</translation>
    </message>
    <message>
        <source>Réussis</source>
        <translation>Concluídos</translation>
    </message>
    <message>
        <source>Échecs</source>
        <translation>Falhados</translation>
    </message>
    <message>
        <source>Écoulé</source>
        <translation>Decorrido</translation>
    </message>
    <message>
        <source>Récupérer depuis la synchronisation WebDAV</source>
        <translation>Recuperar da sincronização WebDAV</translation>
    </message>
    <message>
        <source>Autoriser Documents/Vistrel…</source>
        <translation>Permitir Documents/Vistrel…</translation>
    </message>
    <message>
        <source>Attention · 1 nom accentué est codé autrement sur le serveur</source>
        <translation>Atenção · 1 nome acentuado está codificado de outra forma no servidor</translation>
    </message>
    <message>
        <source>Attention · %d noms accentués sont codés autrement sur le serveur</source>
        <translation>Atenção · %d nomes acentuados estão codificados de outra forma no servidor</translation>
    </message>
    <message>
        <source>Ses accents sont écrits sous la forme décomposée de macOS : les liens de votre site ne le trouvent pas (erreur 404). En attendant, Vistrel le met à jour sous son nom actuel.</source>
        <translation>Os seus acentos estão escritos na forma decomposta do macOS: as ligações do seu site não o encontram (erro 404). Entretanto, o Vistrel atualiza-o com o nome atual.</translation>
    </message>
    <message>
        <source>Leurs accents sont écrits sous la forme décomposée de macOS : les liens de votre site ne les trouvent pas (erreur 404). En attendant, Vistrel les met à jour sous leur nom actuel.</source>
        <translation>Os seus acentos estão escritos na forma decomposta do macOS: as ligações do seu site não os encontram (erro 404). Entretanto, o Vistrel atualiza-os com os nomes atuais.</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Mudar o nome…</translation>
    </message>
    <message>
        <source>Attention · 1 fichier temporaire de Vistrel reste dans le dossier local cible</source>
        <translation>Atenção · 1 ficheiro temporário do Vistrel ficou na pasta local de destino</translation>
    </message>
    <message>
        <source>Attention · %d fichiers temporaires de Vistrel restent dans le dossier local cible</source>
        <translation>Atenção · %d ficheiros temporários do Vistrel ficaram na pasta local de destino</translation>
    </message>
    <message>
        <source>Il provient d’une copie interrompue (disque débranché, mise en veille, arrêt forcé) et peut exposer le contenu d’un de vos fichiers. Seuls les fichiers de plus d’une heure sont proposés.</source>
        <translation>Provém de uma cópia interrompida (disco desligado, suspensão, encerramento forçado) e pode expor o conteúdo de um dos seus ficheiros. Só são propostos os ficheiros com mais de uma hora.</translation>
    </message>
    <message>
        <source>Ils proviennent de copies interrompues (disque débranché, mise en veille, arrêt forcé) et peuvent exposer le contenu de vos fichiers. Seuls ceux de plus d’une heure sont proposés.</source>
        <translation>Provêm de cópias interrompidas (disco desligado, suspensão, encerramento forçado) e podem expor o conteúdo dos seus ficheiros. Só são propostos os que têm mais de uma hora.</translation>
    </message>
    <message>
        <source>Attention · 1 fichier temporaire de Vistrel reste sur le serveur</source>
        <translation>Atenção · 1 ficheiro temporário do Vistrel ficou no servidor</translation>
    </message>
    <message>
        <source>Attention · %d fichiers temporaires de Vistrel restent sur le serveur</source>
        <translation>Atenção · %d ficheiros temporários do Vistrel ficaram no servidor</translation>
    </message>
    <message>
        <source>Il provient d’un envoi interrompu (coupure, mise en veille, arrêt forcé) et peut exposer le contenu d’un de vos fichiers. Seuls les fichiers de plus d’une heure sont proposés.</source>
        <translation>Provém de um envio interrompido (corte, suspensão, encerramento forçado) e pode expor o conteúdo de um dos seus ficheiros. Só são propostos os ficheiros com mais de uma hora.</translation>
    </message>
    <message>
        <source>Ils proviennent d’envois interrompus (coupure, mise en veille, arrêt forcé) et peuvent exposer le contenu de vos fichiers. Seuls ceux de plus d’une heure sont proposés.</source>
        <translation>Provêm de envios interrompidos (corte, suspensão, encerramento forçado) e podem expor o conteúdo dos seus ficheiros. Só são propostos os que têm mais de uma hora.</translation>
    </message>
    <message>
        <source>Supprimer…</source>
        <translation>Eliminar…</translation>
    </message>
    <message>
        <source>Renommer les noms accentués sur le serveur</source>
        <translation>Mudar os nomes acentuados no servidor</translation>
    </message>
    <message>
        <source>Le nom visible ne change pas : seuls les accents sont recodés sous la forme standard du Web, comme le font les autres logiciels FTP. Chaque élément est vérifié juste avant d’être renommé ; rien n’est remplacé ni supprimé.</source>
        <translation>O nome visível não muda: só os acentos são recodificados na forma padrão da Web, como fazem os outros programas FTP. Cada elemento é verificado imediatamente antes de mudar de nome; nada é substituído nem eliminado.</translation>
    </message>
    <message>
        <source>Si un lien de votre site utilise l’ancienne forme, il faudra le corriger. C’est rare : les éditeurs écrivent les liens sous la forme standard. Une nouvelle analyse est ensuite nécessaire.</source>
        <translation>Se uma ligação do seu site usar a forma antiga, terá de a corrigir. É raro: os editores escrevem as ligações na forma padrão. Depois é necessária uma nova análise.</translation>
    </message>
    <message>
        <source>Supprimer les fichiers temporaires de Vistrel</source>
        <translation>Eliminar os ficheiros temporários do Vistrel</translation>
    </message>
    <message>
        <source>Chaque fichier est vérifié juste avant sa suppression. Les fichiers de votre site ne sont pas touchés.</source>
        <translation>Cada ficheiro é verificado imediatamente antes de ser eliminado. Os ficheiros do seu site não são tocados.</translation>
    </message>
    <message>
        <source>Renommer 1 élément</source>
        <translation>Mudar o nome de 1 elemento</translation>
    </message>
    <message>
        <source>Renommer %d éléments</source>
        <translation>Mudar o nome de %d elementos</translation>
    </message>
    <message>
        <source>Supprimer 1 fichier</source>
        <translation>Eliminar 1 ficheiro</translation>
    </message>
    <message>
        <source>Supprimer %d fichiers</source>
        <translation>Eliminar %d ficheiros</translation>
    </message>
    <message>
        <source>Les fichiers supprimés vont dans la Corbeille ou dans « Versions remplacées », jamais effacés. Les suppressions ne commencent qu’après la réussite des copies. Conservez votre propre sauvegarde.</source>
        <translation>Os ficheiros eliminados vão para o Lixo ou para « Versions remplacées », nunca apagados. As eliminações só começam depois de as cópias terem êxito. Mantenha a sua própria cópia de segurança.</translation>
    </message>
    <message>
        <source>Les suppressions sont définitives et ne commencent qu’après la réussite des envois. Conservez votre propre sauvegarde.</source>
        <translation>As eliminações são definitivas e só começam depois de os envios terem êxito. Mantenha a sua própria cópia de segurança.</translation>
    </message>
    <message>
        <source>Confirmer le déploiement</source>
        <translation>Confirmar a implementação</translation>
    </message>
    <message>
        <source>Seules les opérations sélectionnées dans ce plan seront exécutées.</source>
        <translation>Só as operações selecionadas neste plano serão executadas.</translation>
    </message>
    <message>
        <source>Ajouts</source>
        <translation>Adições</translation>
    </message>
    <message>
        <source>Modifications</source>
        <translation>Modificações</translation>
    </message>
    <message>
        <source>Suppressions</source>
        <translation>Eliminações</translation>
    </message>
    <message>
        <source>Protections désactivées</source>
        <translation>Proteções desativadas</translation>
    </message>
    <message>
        <source>Réussi</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Partiel</source>
        <translation>Parcial</translation>
    </message>
    <message>
        <source>Arrêté</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>AJOUTER</source>
        <translation>ADICIONAR</translation>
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
        <translation>IDÊNTICO</translation>
    </message>
    <message>
        <source>PROTÉGÉ</source>
        <translation>PROTEGIDO</translation>
    </message>
    <message>
        <source>NON GÉRÉ</source>
        <translation>NÃO GERIDO</translation>
    </message>
    <message>
        <source>Non confirmé</source>
        <translation>Não confirmado</translation>
    </message>
    <message>
        <source>%1 opération(s)</source>
        <translation>%1 operação(ões)</translation>
    </message>
    <message>
        <source>Page %1 sur %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>%1/%2 réussis</source>
        <translation>%1/%2 concluídos</translation>
    </message>
    <message>
        <source>Effacer tout l’historique ?</source>
        <translation>Limpar todo o histórico?</translation>
    </message>
    <message>
        <source>Toutes les entrées et leurs détails seront supprimés définitivement. Les fichiers locaux, les serveurs et les profils ne seront pas modifiés.</source>
        <translation>Todas as entradas e os respetivos detalhes serão eliminados definitivamente. Os ficheiros locais, os servidores e os perfis não serão alterados.</translation>
    </message>
    <message>
        <source>Tout effacer</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Volume transféré</source>
        <translation>Volume transferido</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>Transfert</source>
        <translation>Transferência</translation>
    </message>
    <message>
        <source>Détails des fichiers</source>
        <translation>Detalhes dos ficheiros</translation>
    </message>
    <message>
        <source>Aucun fichier transféré.</source>
        <translation>Nenhum ficheiro transferido.</translation>
    </message>
    <message>
        <source>Le détail par fichier n’est pas disponible pour cette ancienne opération.</source>
        <translation>O detalhe por ficheiro não está disponível para esta operação antiga.</translation>
    </message>
    <message>
        <source>Nouveau badge</source>
        <translation>Novo emblema</translation>
    </message>
    <message>
        <source>Badges</source>
        <translation>Emblemas</translation>
    </message>
    <message>
        <source>Effacer l’historique</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Aucun déploiement</source>
        <translation>Nenhuma implementação</translation>
    </message>
    <message>
        <source>Les cent dernières opérations apparaîtront ici, sans secret ni mot de passe.</source>
        <translation>As últimas cem operações aparecerão aqui, sem segredos nem palavras-passe.</translation>
    </message>
    <message>
        <source>Page précédente</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Page suivante</source>
        <translation>Página seguinte</translation>
    </message>
    <message>
        <source>Détails affichés</source>
        <translation>Detalhes visíveis</translation>
    </message>
    <message>
        <source>Détails masqués</source>
        <translation>Detalhes ocultos</translation>
    </message>
    <message>
        <source>Le dossier local source n’a pas pu être autorisé. Sélectionnez-le à nouveau.</source>
        <translation>Não foi possível autorizar a pasta local de origem. Selecione-a novamente.</translation>
    </message>
    <message>
        <source>Le dossier local n’a pas pu être autorisé. Sélectionnez-le à nouveau.</source>
        <translation>Não foi possível autorizar a pasta local. Selecione-a novamente.</translation>
    </message>
    <message>
        <source>Dossier local source modifié. Lancez une nouvelle analyse.</source>
        <translation>Pasta local de origem alterada. Inicie uma nova análise.</translation>
    </message>
    <message>
        <source>Dossier local modifié. Lancez une nouvelle analyse.</source>
        <translation>Pasta local alterada. Inicie uma nova análise.</translation>
    </message>
    <message>
        <source>Dossier local cible modifié. Lancez une nouvelle analyse.</source>
        <translation>Pasta local de destino alterada. Inicie uma nova análise.</translation>
    </message>
    <message>
        <source>Le dossier choisi n’a pas été appliqué : une opération a commencé pendant sa vérification. Choisissez-le à nouveau.</source>
        <translation>A pasta escolhida não foi aplicada: uma operação começou durante a sua verificação. Escolha-a novamente.</translation>
    </message>
    <message>
        <source>Choisir le dossier local source</source>
        <translation>Escolher a pasta local de origem</translation>
    </message>
    <message>
        <source>Tous les fichiers et sous-dossiers de ce dossier pourront être copiés vers le dossier local cible.</source>
        <translation>Todos os ficheiros e subpastas desta pasta poderão ser copiados para a pasta local de destino.</translation>
    </message>
    <message>
        <source>Tous les fichiers et sous-dossiers de ce dossier pourront être comparés avec le dossier distant.</source>
        <translation>Todos os ficheiros e subpastas desta pasta poderão ser comparados com a pasta remota.</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Saisissez un chemin absolu vers un dossier, commençant par / ou ~.</source>
        <translation>Introduza um caminho absoluto para uma pasta, começando por / ou ~.</translation>
    </message>
    <message>
        <source>Le chemin indiqué correspond à un fichier. Choisissez un dossier.</source>
        <translation>O caminho indicado corresponde a um ficheiro. Escolha uma pasta.</translation>
    </message>
    <message>
        <source>Choisir le dossier local cible</source>
        <translation>Escolher a pasta local de destino</translation>
    </message>
    <message>
        <source>Les fichiers du dossier local source y seront copiés. Chaque version remplacée ou supprimée est gardée.</source>
        <translation>Os ficheiros da pasta local de origem serão copiados para lá. Cada versão substituída ou eliminada é guardada.</translation>
    </message>
    <message>
        <source>Saisissez un chemin distant absolu commençant par /, sans . ni .. ni caractère de contrôle.</source>
        <translation>Introduza um caminho remoto absoluto começado por /, sem . nem .. nem carateres de controlo.</translation>
    </message>
    <message>
        <source>Profil « %@ » sélectionné. Testez la connexion.</source>
        <translation>Perfil «%@» selecionado. Teste a ligação.</translation>
    </message>
    <message>
        <source>Profil « %@ » sélectionné. Vérifiez le dossier local cible.</source>
        <translation>Perfil «%@» selecionado. Verifique a pasta local de destino.</translation>
    </message>
    <message>
        <source>espace</source>
        <translation>espaço</translation>
    </message>
    <message>
        <source>Caractères refusés dans l’hôte : %@.</source>
        <translation>Carateres recusados no anfitrião: %@.</translation>
    </message>
    <message>
        <source>Le nom d’utilisateur ne peut pas contenir de caractère de contrôle.</source>
        <translation>O nome de utilizador não pode conter carateres de controlo.</translation>
    </message>
    <message>
        <source>Saisissez un port entre 1 et 65535.</source>
        <translation>Introduza uma porta entre 1 e 65535.</translation>
    </message>
    <message>
        <source>À propos de cet onglet</source>
        <translation>Acerca deste separador</translation>
    </message>
    <message>
        <source>Choisissez le protocole utilisé par ce profil.</source>
        <translation>Escolha o protocolo utilizado por este perfil.</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Dossier local cible : %@</source>
        <translation>Pasta local de destino: %@</translation>
    </message>
    <message>
        <source>Protocole</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Hôte</source>
        <translation>Anfitrião</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Utilisateur</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Enregistrer le mot de passe de façon sécurisée</source>
        <translation>Guardar a palavra-passe de forma segura</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Supprimer du trousseau du bureau</source>
        <translation>Eliminar do porta-chaves do ambiente de trabalho</translation>
    </message>
    <message>
        <source>Il se choisit dans Profils › Dossiers.</source>
        <translation>Escolhe-se em Perfis › Pastas.</translation>
    </message>
    <message>
        <source>Un dossier de cet ordinateur, d’un disque externe ou d’un NAS monté dans le gestionnaire de fichiers.</source>
        <translation>Uma pasta deste computador, de um disco externo ou de um NAS montado no gestor de ficheiros.</translation>
    </message>
    <message>
        <source>Ouvrir Dossiers</source>
        <translation>Abrir Pastas</translation>
    </message>
    <message>
        <source>Identité SSH du serveur</source>
        <translation>Identidade SSH do servidor</translation>
    </message>
    <message>
        <source>Oublier l’empreinte</source>
        <translation>Esquecer a impressão digital</translation>
    </message>
    <message>
        <source>Aucune empreinte enregistrée</source>
        <translation>Nenhuma impressão digital guardada</translation>
    </message>
    <message>
        <source>Votre identifiant, votre mot de passe et vos fichiers sont transmis sans chiffrement. Privilégiez SFTP ou FTPS dès que le serveur le permet.</source>
        <translation>O seu identificador, a sua palavra-passe e os seus ficheiros são transmitidos sem encriptação. Prefira SFTP ou FTPS assim que o servidor o permitir.</translation>
    </message>
    <message>
        <source>Sécurité FTP</source>
        <translation>Segurança FTP</translation>
    </message>
    <message>
        <source>Le chiffrement TLS est obligatoire et le certificat du serveur est vérifié. Aucun passage automatique au FTP non chiffré n’est effectué.</source>
        <translation>A encriptação TLS é obrigatória e o certificado do servidor é verificado. Nunca é feita uma passagem automática para FTP não encriptado.</translation>
    </message>
    <message>
        <source>Utiliser le FTP non chiffré ?</source>
        <translation>Usar FTP não encriptado?</translation>
    </message>
    <message>
        <source>Votre identifiant, votre mot de passe et vos fichiers seront transmis sans chiffrement et pourront être interceptés sur le réseau. Utilisez ce mode uniquement si vous acceptez ce risque et si le serveur ne propose pas SFTP ou FTPS.</source>
        <translation>O seu identificador, a sua palavra-passe e os seus ficheiros serão transmitidos sem encriptação e poderão ser intercetados na rede. Use este modo apenas se aceitar este risco e se o servidor não oferecer SFTP nem FTPS.</translation>
    </message>
    <message>
        <source>Utiliser le FTP non chiffré</source>
        <translation>Usar FTP não encriptado</translation>
    </message>
    <message>
        <source>Connexion chiffrée par SSH</source>
        <translation>Ligação encriptada por SSH</translation>
    </message>
    <message>
        <source>À vérifier : hôte SSH/SFTP, port 22, accès SFTP activé et racine distante. L’hôte FTP peut être différent de l’hôte SFTP.</source>
        <translation>A verificar: anfitrião SSH/SFTP, porta 22, acesso SFTP ativado e raiz remota. O anfitrião FTP pode ser diferente do anfitrião SFTP.</translation>
    </message>
    <message>
        <source>Chiffrement TLS explicite • port 21 par défaut</source>
        <translation>Encriptação TLS explícita • porta 21 por predefinição</translation>
    </message>
    <message>
        <source>À vérifier : hôte FTP, port 21 par défaut, identifiants et prise en charge du TLS explicite.</source>
        <translation>A verificar: anfitrião FTP, porta 21 por predefinição, credenciais e suporte de TLS explícito.</translation>
    </message>
    <message>
        <source>Chiffrement TLS dès la connexion • port 990 par défaut</source>
        <translation>Encriptação TLS desde a ligação • porta 990 por predefinição</translation>
    </message>
    <message>
        <source>À vérifier : hôte FTP, port 990 par défaut, identifiants et prise en charge du TLS implicite.</source>
        <translation>A verificar: anfitrião FTP, porta 990 por predefinição, credenciais e suporte de TLS implícito.</translation>
    </message>
    <message>
        <source>Identifiants et fichiers transmis sans chiffrement • port 21 par défaut</source>
        <translation>Credenciais e ficheiros transmitidos sem encriptação • porta 21 por predefinição</translation>
    </message>
    <message>
        <source>À vérifier : hôte FTP, port 21 par défaut, identifiants et accès FTP autorisé. Ce mode ne chiffre aucune donnée.</source>
        <translation>A verificar: anfitrião FTP, porta 21 por predefinição, credenciais e acesso FTP autorizado. Este modo não encripta nenhum dado.</translation>
    </message>
    <message>
        <source>Dossier de cet ordinateur, d’un disque externe ou d’un NAS</source>
        <translation>Pasta deste computador, de um disco externo ou de um NAS</translation>
    </message>
    <message>
        <source>Dossier local cible indisponible</source>
        <translation>Pasta local de destino indisponível</translation>
    </message>
    <message>
        <source>À vérifier : le disque ou le partage est branché, et le dossier local cible existe toujours.</source>
        <translation>A verificar: o disco ou a partilha está ligado e a pasta local de destino ainda existe.</translation>
    </message>
    <message>
        <source>Vérification du mot de passe enregistré…</source>
        <translation>A verificar a palavra-passe guardada…</translation>
    </message>
    <message>
        <source>Lecture du trousseau du bureau.</source>
        <translation>A ler o porta-chaves do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Aucun mot de passe enregistré</source>
        <translation>Nenhuma palavra-passe guardada</translation>
    </message>
    <message>
        <source>Saisissez un mot de passe. Il sera enregistré automatiquement si l’option du trousseau du bureau est activée.</source>
        <translation>Introduza uma palavra-passe. Será guardada automaticamente se a opção do porta-chaves do ambiente de trabalho estiver ativada.</translation>
    </message>
    <message>
        <source>Saisissez un mot de passe. Cliquez sur Enregistrer pour le conserver si l’option du trousseau du bureau est activée.</source>
        <translation>Introduza uma palavra-passe. Clique em Guardar para a conservar se a opção do porta-chaves do ambiente de trabalho estiver ativada.</translation>
    </message>
    <message>
        <source>Mot de passe enregistré - à vérifier</source>
        <translation>Palavra-passe guardada - a verificar</translation>
    </message>
    <message>
        <source>Le mot de passe est présent, mais doit encore être validé avec Tester la connexion.</source>
        <translation>A palavra-passe existe, mas ainda tem de ser validada com Testar ligação.</translation>
    </message>
    <message>
        <source>Mot de passe valide</source>
        <translation>Palavra-passe válida</translation>
    </message>
    <message>
        <source>Le serveur a accepté ce mot de passe lors du dernier test de cette session.</source>
        <translation>O servidor aceitou esta palavra-passe no último teste desta sessão.</translation>
    </message>
    <message>
        <source>Mot de passe refusé par le serveur</source>
        <translation>Palavra-passe recusada pelo servidor</translation>
    </message>
    <message>
        <source>Modifiez le mot de passe ou supprimez-le du trousseau du bureau.</source>
        <translation>Altere a palavra-passe ou elimine-a do porta-chaves do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Trousseau du bureau inaccessible</source>
        <translation>Porta-chaves do ambiente de trabalho inacessível</translation>
    </message>
    <message>
        <source>Le trousseau du bureau n’a pas permis de lire le mot de passe enregistré.</source>
        <translation>O porta-chaves do ambiente de trabalho não permitiu ler a palavra-passe guardada.</translation>
    </message>
    <message>
        <source>Mot de passe saisi non enregistré</source>
        <translation>Palavra-passe introduzida não guardada</translation>
    </message>
    <message>
        <source>Le mot de passe saisi est utilisé pour cette session. Enregistrez les modifications pour le conserver.</source>
        <translation>A palavra-passe introduzida é usada nesta sessão. Guarde as alterações para a conservar.</translation>
    </message>
    <message>
        <source>Double-cliquez pour modifier le dossier local source.</source>
        <translation>Faça duplo clique para alterar a pasta local de origem.</translation>
    </message>
    <message>
        <source>Modifier le dossier local source</source>
        <translation>Alterar a pasta local de origem</translation>
    </message>
    <message>
        <source>Aucun dossier local sélectionné</source>
        <translation>Nenhuma pasta local selecionada</translation>
    </message>
    <message>
        <source>Double-cliquez pour modifier le dossier local.</source>
        <translation>Faça duplo clique para alterar a pasta local.</translation>
    </message>
    <message>
        <source>Modifier le dossier local</source>
        <translation>Alterar a pasta local</translation>
    </message>
    <message>
        <source>Double-cliquez pour modifier le dossier distant.</source>
        <translation>Faça duplo clique para alterar a pasta remota.</translation>
    </message>
    <message>
        <source>Modifier le dossier distant</source>
        <translation>Alterar a pasta remota</translation>
    </message>
    <message>
        <source>Double-cliquez pour choisir le dossier local cible.</source>
        <translation>Faça duplo clique para escolher a pasta local de destino.</translation>
    </message>
    <message>
        <source>Cliquez sur un chemin pour l’afficher en entier. Double-cliquez pour le modifier, ou utilisez Choisir…</source>
        <translation>Clique num caminho para o mostrar por inteiro. Faça duplo clique para o alterar, ou use Escolher…</translation>
    </message>
    <message>
        <source>Définissez les dossiers de départ de ce profil. Le déploiement manuel permet ensuite de parcourir leur contenu.</source>
        <translation>Defina as pastas de partida deste perfil. A implementação manual permite depois percorrer o seu conteúdo.</translation>
    </message>
    <message>
        <source>Nouveau badge · %1</source>
        <translation>Novo emblema · %1</translation>
    </message>
    <message>
        <source>%1 · 1 badge sur %2</source>
        <translation>%1 · 1 emblema de %2</translation>
    </message>
    <message>
        <source>%1 · %2 badges sur %3</source>
        <translation>%1 · %2 emblemas de %3</translation>
    </message>
    <message>
        <source>L’image n’a pas pu être enregistrée.</source>
        <translation>Não foi possível guardar a imagem.</translation>
    </message>
    <message>
        <source>L’image n’a pas pu être créée.</source>
        <translation>Não foi possível criar a imagem.</translation>
    </message>
    <message>
        <source>Enregistrer l’image…</source>
        <translation>Guardar imagem…</translation>
    </message>
    <message>
        <source>Ordinateur</source>
        <translation>Computador</translation>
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
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Aucun : avis anonyme</source>
        <translation>Nenhum: comentário anónimo</translation>
    </message>
    <message>
        <source>Dernier message d’erreur</source>
        <translation>Última mensagem de erro</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>Capturas</translation>
    </message>
    <message>
        <source>Merci, votre avis a bien été envoyé.</source>
        <translation>Obrigado, o seu comentário foi enviado.</translation>
    </message>
    <message>
        <source>L’avis n’a pas pu être envoyé : son contenu a été refusé.</source>
        <translation>Não foi possível enviar o comentário: o conteúdo foi recusado.</translation>
    </message>
    <message>
        <source>Le message est trop long.</source>
        <translation>A mensagem é demasiado longa.</translation>
    </message>
    <message>
        <source>Trop d’avis envoyés récemment. Réessayez plus tard.</source>
        <translation>Foram enviados demasiados comentários recentemente. Tente mais tarde.</translation>
    </message>
    <message>
        <source>L’avis n’a pas pu être envoyé. Votre message est conservé : vérifiez votre connexion ou réessayez plus tard.</source>
        <translation>Não foi possível enviar o comentário. A sua mensagem foi mantida: verifique a ligação ou tente mais tarde.</translation>
    </message>
    <message>
        <source>Les captures ne sont pas acceptées pour le moment. Retirez-les pour envoyer l’avis.</source>
        <translation>De momento, as capturas não são aceites. Retire-as para enviar o comentário.</translation>
    </message>
    <message>
        <source>1 image JPEG, %1</source>
        <translation>1 imagem JPEG, %1</translation>
    </message>
    <message>
        <source>%1 images JPEG, %2</source>
        <translation>%1 imagens JPEG, %2</translation>
    </message>
    <message>
        <source>1 sur %1 obtenu</source>
        <translation>1 de %1 obtido</translation>
    </message>
    <message>
        <source>%1 sur %2 obtenus</source>
        <translation>%1 de %2 obtidos</translation>
    </message>
    <message>
        <source>Badge précédent</source>
        <translation>Emblema anterior</translation>
    </message>
    <message>
        <source>Badge suivant</source>
        <translation>Emblema seguinte</translation>
    </message>
    <message>
        <source>À partir du %1</source>
        <translation>A partir de %1</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Voir les badges</source>
        <translation>Ver emblemas</translation>
    </message>
    <message>
        <source>Partager…</source>
        <translation>Partilhar…</translation>
    </message>
    <message>
        <source>Les badges sont calculés sur cet ordinateur, sans aucun envoi. Cliquez sur un badge obtenu pour le partager.</source>
        <translation>Os emblemas são calculados neste computador, sem qualquer envio. Clique num emblema obtido para o partilhar.</translation>
    </message>
    <message>
        <source>Préparation des captures</source>
        <translation>A preparar as capturas</translation>
    </message>
    <message>
        <source>Capture %1 sur %2</source>
        <translation>Captura %1 de %2</translation>
    </message>
    <message>
        <source>Retirer la capture %1</source>
        <translation>Retirar a captura %1</translation>
    </message>
    <message>
        <source>Captures (facultatif)</source>
        <translation>Capturas (opcional)</translation>
    </message>
    <message>
        <source>Ajouter une image…</source>
        <translation>Adicionar uma imagem…</translation>
    </message>
    <message>
        <source>Coller une capture</source>
        <translation>Colar uma captura</translation>
    </message>
    <message>
        <source>Glissez-les ici, collez-les ou ajoutez-les : 3 au plus, PNG, JPEG ou HEIC. Elles partent en JPEG de 2 000 pixels au plus, sans leurs informations cachées (lieu, appareil, nom du fichier).</source>
        <translation>Arraste-as para aqui, cole-as ou adicione-as: 3 no máximo, PNG, JPEG ou HEIC. São enviadas em JPEG de 2000 píxeis no máximo, sem as informações ocultas (local, dispositivo, nome do ficheiro).</translation>
    </message>
    <message>
        <source>Vérifiez qu’aucune capture ne montre un mot de passe ou les données d’un client.</source>
        <translation>Verifique se nenhuma captura mostra uma palavra-passe ou dados de um cliente.</translation>
    </message>
    <message>
        <source>Ce qui sera envoyé</source>
        <translation>O que será enviado</translation>
    </message>
    <message>
        <source>Envoi en cours</source>
        <translation>A enviar</translation>
    </message>
    <message>
        <source>Référence : %1</source>
        <translation>Referência: %1</translation>
    </message>
    <message>
        <source>Envoyer un avis</source>
        <translation>Enviar comentários</translation>
    </message>
    <message>
        <source>Un problème, une idée, une question : votre message est lu personnellement.</source>
        <translation>Um problema, uma ideia, uma pergunta: a sua mensagem é lida pessoalmente.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>E-mail (facultatif, pour recevoir une réponse)</source>
        <translation>E-mail (opcional, para receber uma resposta)</translation>
    </message>
    <message>
        <source>Adresse e-mail invalide.</source>
        <translation>Endereço de e-mail inválido.</translation>
    </message>
    <message>
        <source>Sans e-mail, l’avis est anonyme et ne peut pas recevoir de réponse. L’adresse est retenue pour la prochaine fois.</source>
        <translation>Sem e-mail, o comentário é anónimo e não pode receber resposta. O endereço fica memorizado para a próxima vez.</translation>
    </message>
    <message>
        <source>Joindre le dernier message d’erreur affiché</source>
        <translation>Anexar a última mensagem de erro apresentada</translation>
    </message>
    <message>
        <source>Jamais envoyés : vos profils, serveurs, identifiants, chemins, fichiers et mots de passe, hormis ce que montrent les captures que vous joignez.</source>
        <translation>Nunca enviados: os seus perfis, servidores, identificadores, caminhos, ficheiros e palavras-passe, exceto o que mostram as capturas que anexar.</translation>
    </message>
    <message>
        <source>Envoyer l’avis</source>
        <translation>Enviar comentário</translation>
    </message>
    <message>
        <source>Le manuel n’est pas disponible dans cette copie de Vistrel.</source>
        <translation>O manual não está disponível nesta cópia do Vistrel.</translation>
    </message>
    <message>
        <source>Problème</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Idée</source>
        <translation>Ideia</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Mes exclusions</source>
        <translation>As minhas exclusões</translation>
    </message>
    <message>
        <source>Historique de versions</source>
        <translation>Histórico de versões</translation>
    </message>
    <message>
        <source>Réglages d’assistants de codage</source>
        <translation>Definições de assistentes de programação</translation>
    </message>
    <message>
        <source>Notes d’assistant IA</source>
        <translation>Notas de assistente de IA</translation>
    </message>
    <message>
        <source>Réglages d’éditeurs</source>
        <translation>Definições de editores</translation>
    </message>
    <message>
        <source>Liste effacée</source>
        <translation>Lista limpa</translation>
    </message>
    <message>
        <source>Le détail des transferts reste disponible dans Historique.</source>
        <translation>Os detalhes das transferências continuam disponíveis no Histórico.</translation>
    </message>
    <message>
        <source>Détails des changements</source>
        <translation>Detalhes das alterações</translation>
    </message>
    <message>
        <source>Dossier protégé • contenu ignoré</source>
        <translation>Pasta protegida • conteúdo ignorado</translation>
    </message>
    <message>
        <source>Désélectionner ce fichier</source>
        <translation>Desmarcar este ficheiro</translation>
    </message>
    <message>
        <source>Sélectionner ce fichier</source>
        <translation>Selecionar este ficheiro</translation>
    </message>
    <message>
        <source>EXCLU</source>
        <translation>EXCLUÍDO</translation>
    </message>
    <message>
        <source>Afficher les éléments exclus (%1)</source>
        <translation>Mostrar os itens excluídos (%1)</translation>
    </message>
    <message>
        <source>Afficher les éléments exclus</source>
        <translation>Mostrar os itens excluídos</translation>
    </message>
    <message>
        <source>À modifier (%1)</source>
        <translation>A modificar (%1)</translation>
    </message>
    <message>
        <source>À ajouter (%1)</source>
        <translation>A adicionar (%1)</translation>
    </message>
    <message>
        <source>À supprimer (%1)</source>
        <translation>A eliminar (%1)</translation>
    </message>
    <message>
        <source>Afficher les éléments protégés (%1)</source>
        <translation>Mostrar os itens protegidos (%1)</translation>
    </message>
    <message>
        <source>Afficher les éléments protégés</source>
        <translation>Mostrar os itens protegidos</translation>
    </message>
    <message>
        <source>%1 sélectionné(s) • %2</source>
        <translation>%1 selecionado(s) • %2</translation>
    </message>
    <message>
        <source>Effacer la liste affichée. Les fichiers, l’historique et les compteurs sont conservés.</source>
        <translation>Limpar a lista apresentada. Os ficheiros, o histórico e os contadores são mantidos.</translation>
    </message>
    <message>
        <source>Effacer la liste</source>
        <translation>Limpar a lista</translation>
    </message>
    <message>
        <source>Aucun changement préparé</source>
        <translation>Nenhuma alteração preparada</translation>
    </message>
    <message>
        <source>Vérifiez le dossier local cible, puis lancez une nouvelle analyse.</source>
        <translation>Verifique a pasta local de destino e inicie uma nova análise.</translation>
    </message>
    <message>
        <source>Testez la connexion puis lancez une nouvelle analyse.</source>
        <translation>Teste a ligação e inicie uma nova análise.</translation>
    </message>
    <message>
        <source>Aucun changement à afficher</source>
        <translation>Nenhuma alteração para mostrar</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>Em espera</translation>
    </message>
    <message>
        <source>En cours</source>
        <translation>Em curso</translation>
    </message>
    <message>
        <source>Aucune confirmation de fin reçue pour ce fichier. Une nouvelle analyse permet de vérifier son état.</source>
        <translation>Não foi recebida confirmação de conclusão para este ficheiro. Uma nova análise permite verificar o seu estado.</translation>
    </message>
    <message>
        <source>Inclure dans la reprise</source>
        <translation>Incluir na nova tentativa</translation>
    </message>
    <message>
        <source>Choisir si ce fichier sera repris lors du prochain transfert.</source>
        <translation>Escolher se este ficheiro será incluído ao repetir as falhas.</translation>
    </message>
    <message>
        <source>Première page</source>
        <translation>Primeira página</translation>
    </message>
    <message>
        <source>Les exclusions ne peuvent pas être modifiées pour le moment.</source>
        <translation>Não é possível alterar as exclusões neste momento.</translation>
    </message>
    <message>
        <source>Choisir le fichier à protéger</source>
        <translation>Escolher o ficheiro a proteger</translation>
    </message>
    <message>
        <source>Choisir le dossier à protéger</source>
        <translation>Escolher a pasta a proteger</translation>
    </message>
    <message>
        <source>Les protections de cette session ne peuvent pas être modifiées pour le moment.</source>
        <translation>Não é possível alterar as proteções desta sessão neste momento.</translation>
    </message>
    <message>
        <source>Utilisez un chemin relatif au dossier local source, sans / initial, . ni ...</source>
        <translation>Use um caminho relativo à pasta local de origem, sem / inicial, . nem ...</translation>
    </message>
    <message>
        <source>Choisissez un élément situé dans le dossier local source du profil.</source>
        <translation>Escolha um elemento situado na pasta local de origem do perfil.</translation>
    </message>
    <message>
        <source>Choisissez un élément situé dans le dossier local du profil.</source>
        <translation>Escolha um elemento situado na pasta local do perfil.</translation>
    </message>
    <message>
        <source>Vérifiez le dossier local cible avant de parcourir ses fichiers.</source>
        <translation>Verifique a pasta local de destino antes de percorrer os seus ficheiros.</translation>
    </message>
    <message>
        <source>Ajouter une exclusion</source>
        <translation>Adicionar uma exclusão</translation>
    </message>
    <message>
        <source>Portée</source>
        <translation>Alcance</translation>
    </message>
    <message>
        <source>Chemin, nom ou extension</source>
        <translation>Caminho, nome ou extensão</translation>
    </message>
    <message>
        <source>Les chemins sont relatifs au dossier local source du profil. Les noms sont comparés sans tenir compte des majuscules.</source>
        <translation>Os caminhos são relativos à pasta local de origem do perfil. Os nomes são comparados sem ter em conta as maiúsculas.</translation>
    </message>
    <message>
        <source>Les chemins sont relatifs au dossier local du profil. Les noms sont comparés sans tenir compte des majuscules.</source>
        <translation>Os caminhos são relativos à pasta local do perfil. Os nomes são comparados sem ter em conta as maiúsculas.</translation>
    </message>
    <message>
        <source>Ajouter l’exclusion</source>
        <translation>Adicionar a exclusão</translation>
    </message>
    <message>
        <source>Fichiers et dossiers de ce profil qui ne sont jamais copiés dans le dossier local cible.</source>
        <translation>Ficheiros e pastas deste perfil que nunca são copiados para a pasta local de destino.</translation>
    </message>
    <message>
        <source>Un élément exclu déjà présent dans le dossier local cible n’est ni remplacé ni supprimé. L’analyse ne le lit pas.</source>
        <translation>Um elemento excluído já presente na pasta local de destino não é substituído nem eliminado. A análise não o lê.</translation>
    </message>
    <message>
        <source>Fichiers et dossiers de ce profil qui ne sont jamais envoyés sur le serveur.</source>
        <translation>Ficheiros e pastas deste perfil que nunca são enviados para o servidor.</translation>
    </message>
    <message>
        <source>Un élément exclu déjà présent sur le serveur n’est ni remplacé ni supprimé. L’analyse ne le lit pas.</source>
        <translation>Um elemento excluído já presente no servidor não é substituído nem eliminado. A análise não o lê.</translation>
    </message>
    <message>
        <source>Exclusions proposées</source>
        <translation>Exclusões sugeridas</translation>
    </message>
    <message>
        <source>Aucune exclusion personnalisée pour ce profil.</source>
        <translation>Nenhuma exclusão personalizada para este perfil.</translation>
    </message>
    <message>
        <source>Autoriser la modification des éléments exclus dans le dossier local cible</source>
        <translation>Permitir alterar os elementos excluídos na pasta local de destino</translation>
    </message>
    <message>
        <source>Autoriser la modification des éléments exclus sur le serveur</source>
        <translation>Permitir alterar os elementos excluídos no servidor</translation>
    </message>
    <message>
        <source>Désactivé (par défaut), Vistrel ne modifie jamais les éléments exclus du dossier local cible dans Déploiement manuel : ni copiés vers la source, ni remplacés, ni renommés, ni supprimés. Activé, ils se gèrent comme les autres, par exemple pour supprimer un élément copié par erreur. Pour les voir ou les masquer, utilisez l’œil sous chaque volet du Déploiement manuel. Auto-déploiement les laisse toujours de côté.</source>
        <translation>Desativado (predefinição), o Vistrel nunca altera os elementos excluídos da pasta local de destino na Implementação manual: não são copiados para a origem, substituídos, renomeados nem eliminados. Ativado, são tratados como os outros, por exemplo para eliminar um elemento copiado por engano. Para os mostrar ou ocultar, use o olho por baixo de cada painel da Implementação manual. A Implementação automática deixa-os sempre de lado.</translation>
    </message>
    <message>
        <source>Désactivé (par défaut), Vistrel ne modifie jamais les éléments exclus du serveur dans Déploiement manuel : ni téléchargés, ni remplacés, ni renommés, ni supprimés. Activé, ils se gèrent comme les autres, par exemple pour supprimer un élément publié par erreur. Pour les voir ou les masquer, utilisez l’œil sous chaque volet du Déploiement manuel. Auto-déploiement les laisse toujours de côté.</source>
        <translation>Desativado (predefinição), o Vistrel nunca altera os elementos excluídos do servidor na Implementação manual: não são transferidos, substituídos, renomeados nem eliminados. Ativado, são tratados como os outros, por exemplo para eliminar um elemento publicado por engano. Para os mostrar ou ocultar, use o olho por baixo de cada painel da Implementação manual. A Implementação automática deixa-os sempre de lado.</translation>
    </message>
    <message>
        <source>« %@ » pourra de nouveau être copié dans le dossier local cible, et un élément déjà présent remplacé ou supprimé, après une nouvelle analyse. Aucun fichier n’est supprimé maintenant.</source>
        <translation>«%@» poderá voltar a ser copiado para a pasta local de destino, e um elemento já presente substituído ou eliminado, após uma nova análise. Nenhum ficheiro é eliminado agora.</translation>
    </message>
    <message>
        <source>« %@ » pourra de nouveau être envoyé sur le serveur, et un élément déjà présent remplacé ou supprimé, après une nouvelle analyse. Aucun fichier n’est supprimé maintenant.</source>
        <translation>«%@» poderá voltar a ser enviado para o servidor, e um elemento já presente substituído ou eliminado, após uma nova análise. Nenhum ficheiro é eliminado agora.</translation>
    </message>
    <message>
        <source>Retirer cette exclusion ?</source>
        <translation>Retirar esta exclusão?</translation>
    </message>
    <message>
        <source>Retirer l’exclusion</source>
        <translation>Retirar a exclusão</translation>
    </message>
    <message>
        <source>Configurer une protection</source>
        <translation>Configurar uma proteção</translation>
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
        <translation>Mudar de categoria altera apenas a arrumação, não os ficheiros protegidos.</translation>
    </message>
    <message>
        <source>Les chemins sont relatifs au dossier local source du profil et s’appliquent aux mêmes emplacements dans le dossier local cible.</source>
        <translation>Os caminhos são relativos à pasta local de origem do perfil e aplicam-se aos mesmos locais na pasta local de destino.</translation>
    </message>
    <message>
        <source>Les chemins sont relatifs au dossier local du profil et s’appliquent aux mêmes emplacements sur le serveur.</source>
        <translation>Os caminhos são relativos à pasta local do perfil e aplicam-se aos mesmos locais no servidor.</translation>
    </message>
    <message>
        <source>Appliquer la protection</source>
        <translation>Aplicar a proteção</translation>
    </message>
    <message>
        <source>Un fichier précis</source>
        <translation>Um ficheiro específico</translation>
    </message>
    <message>
        <source>Un dossier et son contenu</source>
        <translation>Uma pasta e o seu conteúdo</translation>
    </message>
    <message>
        <source>Tous les dossiers de ce nom</source>
        <translation>Todas as pastas com este nome</translation>
    </message>
    <message>
        <source>Tous les fichiers de ce nom</source>
        <translation>Todos os ficheiros com este nome</translation>
    </message>
    <message>
        <source>Un type de fichier</source>
        <translation>Um tipo de ficheiro</translation>
    </message>
    <message>
        <source>Intégrée · exception de session possible</source>
        <translation>Integrada · exceção de sessão possível</translation>
    </message>
    <message>
        <source>Intégrée · toujours protégée</source>
        <translation>Integrada · sempre protegida</translation>
    </message>
    <message>
        <source>Toujours active</source>
        <translation>Sempre ativa</translation>
    </message>
    <message>
        <source>Les journaux .log restent toujours protégés. La protection .htaccess peut être suspendue pour cette session uniquement.</source>
        <translation>Os registos .log continuam sempre protegidos. A proteção .htaccess pode ser suspensa apenas para esta sessão.</translation>
    </message>
    <message>
        <source>Toute l’arborescence choisie est comparée sans dossier imposé.</source>
        <translation>Toda a árvore escolhida é comparada sem pasta imposta.</translation>
    </message>
    <message>
        <source>Un fichier inconnu du dossier local cible n’est jamais supprimé.</source>
        <translation>Um ficheiro desconhecido da pasta local de destino nunca é eliminado.</translation>
    </message>
    <message>
        <source>Un fichier distant inconnu n’est jamais supprimé.</source>
        <translation>Um ficheiro remoto desconhecido nunca é eliminado.</translation>
    </message>
    <message>
        <source>Les liens symboliques sont bloqués.</source>
        <translation>As ligações simbólicas são bloqueadas.</translation>
    </message>
    <message>
        <source>Les suppressions passent après tous les envois réussis.</source>
        <translation>As eliminações ocorrem depois de todos os envios bem-sucedidos.</translation>
    </message>
    <message>
        <source>.DS_Store, fichiers AppleDouble, placeholders iCloud et temporaires sont ignorés.</source>
        <translation>.DS_Store, ficheiros AppleDouble, marcadores de posição do iCloud e temporários são ignorados.</translation>
    </message>
    <message>
        <source>Ces protections s’appliquent uniquement au profil « %1 ».</source>
        <translation>Estas proteções aplicam-se apenas ao perfil «%1».</translation>
    </message>
    <message>
        <source>Un interrupteur activé signifie que les données sont protégées. Une protection désactivée le reste jusqu’à ce que vous la réactiviez.</source>
        <translation>Um interruptor ativado significa que os dados estão protegidos. Uma proteção desativada continua assim até a voltar a ativar.</translation>
    </message>
    <message>
        <source>Les protections empêchent les modifications dans le dossier local cible, sans bloquer les copies vers le dossier local source.</source>
        <translation>As proteções impedem alterações na pasta local de destino, sem bloquear as cópias para a pasta local de origem.</translation>
    </message>
    <message>
        <source>Les protections empêchent les modifications sur le serveur, sans bloquer les téléchargements vers le dossier local.</source>
        <translation>As proteções impedem alterações no servidor, sem bloquear as transferências para a pasta local.</translation>
    </message>
    <message>
        <source>Pour un envoi ponctuel, utilisez plutôt Cette session.</source>
        <translation>Para um envio pontual, use antes Esta sessão.</translation>
    </message>
    <message>
        <source>Ajouter une protection</source>
        <translation>Adicionar uma proteção</translation>
    </message>
    <message>
        <source>Aucune protection</source>
        <translation>Nenhuma proteção</translation>
    </message>
    <message>
        <source>Règles non désactivables</source>
        <translation>Regras que não podem ser desativadas</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Proteção</translation>
    </message>
    <message>
        <source>Les éléments qui ne seront plus protégés pourront être modifiés ou supprimés lors d’un transfert. Une nouvelle analyse sera nécessaire.</source>
        <translation>Os elementos que deixarem de estar protegidos poderão ser alterados ou eliminados durante uma transferência. Será necessária uma nova análise.</translation>
    </message>
    <message>
        <source>Les éléments qui ne seront plus protégés pourront être modifiés ou supprimés lors d’un transfert. La protection restera désactivée jusqu’à ce que vous la réactiviez. Pour un envoi ponctuel, utilisez plutôt Cette session. Une nouvelle analyse sera nécessaire.</source>
        <translation>Os elementos que deixarem de estar protegidos poderão ser alterados ou eliminados durante uma transferência. A proteção continuará desativada até a voltar a ativar. Para um envio pontual, use antes Esta sessão. Será necessária uma nova análise.</translation>
    </message>
    <message>
        <source>Modifier cette protection ?</source>
        <translation>Alterar esta proteção?</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Retirer cette protection ?</source>
        <translation>Retirar esta proteção?</translation>
    </message>
    <message>
        <source>Aucun fichier ne sera supprimé maintenant. Les éléments concernés pourront toutefois être transférés ou supprimés après une nouvelle analyse.</source>
        <translation>Nenhum ficheiro será eliminado agora. Os elementos em causa poderão, no entanto, ser transferidos ou eliminados após uma nova análise.</translation>
    </message>
    <message>
        <source>Retirer la protection</source>
        <translation>Retirar a proteção</translation>
    </message>
    <message>
        <source>Ces choix disparaissent quand vous quittez Vistrel ou changez de profil. Modifier une protection impose une nouvelle analyse.</source>
        <translation>Estas opções desaparecem quando sai do Vistrel ou muda de perfil. Alterar uma proteção obriga a uma nova análise.</translation>
    </message>
    <message>
        <source>Suspendre une protection</source>
        <translation>Suspender uma proteção</translation>
    </message>
    <message>
        <source>Protections temporaires</source>
        <translation>Proteções temporárias</translation>
    </message>
    <message>
        <source>Aucune protection temporaire ajoutée</source>
        <translation>Nenhuma proteção temporária adicionada</translation>
    </message>
    <message>
        <source>Vous pourrez suspendre les protections de votre choix sans autre confirmation, pour autoriser les ajouts, remplacements et suppressions. Désactivez l’interrupteur principal pour annuler ces suspensions. Les journaux restent protégés sauf exception ciblée via le cadenas du volet Dossier local cible. Les fichiers internes restent exclus.</source>
        <translation>Poderá suspender as proteções que escolher sem outra confirmação, para permitir adições, substituições e eliminações. Desative o interruptor principal para anular estas suspensões. Os registos continuam protegidos salvo exceção definida com o cadeado do painel Pasta local de destino. Os ficheiros internos continuam excluídos.</translation>
    </message>
    <message>
        <source>Vous pourrez suspendre les protections de votre choix sans autre confirmation, pour autoriser les ajouts, remplacements et suppressions. Désactivez l’interrupteur principal pour annuler ces suspensions. Les journaux restent protégés sauf exception ciblée via le cadenas du volet distant. Les fichiers internes restent exclus.</source>
        <translation>Poderá suspender as proteções que escolher sem outra confirmação, para permitir adições, substituições e eliminações. Desative o interruptor principal para anular estas suspensões. Os registos continuam protegidos salvo exceção definida com o cadeado do painel remoto. Os ficheiros internos continuam excluídos.</translation>
    </message>
    <message>
        <source>Autoriser la suspension des protections ?</source>
        <translation>Permitir a suspensão das proteções?</translation>
    </message>
    <message>
        <source>Autoriser pour cette session</source>
        <translation>Permitir nesta sessão</translation>
    </message>
    <message>
        <source>Une protection suspendue autorise les ajouts, remplacements et suppressions. Les journaux restent protégés sauf exception ciblée via le cadenas du volet Dossier local cible. Les fichiers internes restent exclus.</source>
        <translation>Uma proteção suspensa permite adições, substituições e eliminações. Os registos continuam protegidos salvo exceção definida com o cadeado do painel Pasta local de destino. Os ficheiros internos continuam excluídos.</translation>
    </message>
    <message>
        <source>Une protection suspendue autorise les ajouts, remplacements et suppressions. Les journaux restent protégés sauf exception ciblée via le cadenas du volet distant. Les fichiers internes restent exclus.</source>
        <translation>Uma proteção suspensa permite adições, substituições e eliminações. Os registos continuam protegidos salvo exceção definida com o cadeado do painel remoto. Os ficheiros internos continuam excluídos.</translation>
    </message>
    <message>
        <source>Ajouter depuis le dossier local cible</source>
        <translation>Adicionar a partir da pasta local de destino</translation>
    </message>
    <message>
        <source>Ajouter depuis le serveur</source>
        <translation>Adicionar a partir do servidor</translation>
    </message>
    <message>
        <source>Sélectionnez un élément du dossier local cible à ignorer pour cette session. Son contenu reste intact.</source>
        <translation>Selecione um elemento da pasta local de destino a ignorar nesta sessão. O seu conteúdo fica intacto.</translation>
    </message>
    <message>
        <source>Sélectionnez un fichier ou un dossier distant à ignorer pour cette session. Son contenu reste intact.</source>
        <translation>Selecione um ficheiro ou uma pasta remota a ignorar nesta sessão. O seu conteúdo fica intacto.</translation>
    </message>
    <message>
        <source>Navigation en lecture seule • aucun fichier n’est transféré</source>
        <translation>Navegação só de leitura • nenhum ficheiro é transferido</translation>
    </message>
    <message>
        <source>Protéger un élément du dossier local cible</source>
        <translation>Proteger um elemento da pasta local de destino</translation>
    </message>
    <message>
        <source>Protéger un élément distant</source>
        <translation>Proteger um elemento remoto</translation>
    </message>
    <message>
        <source>Dossier parent</source>
        <translation>Pasta principal</translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Protéger pour cette session</source>
        <translation>Proteger nesta sessão</translation>
    </message>
    <message>
        <source>Chargement…</source>
        <translation>A carregar…</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Retirar</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>1 modèle de règles</source>
        <translation>1 modelo de regras</translation>
    </message>
    <message>
        <source>%d modèles de règles</source>
        <translation>%d modelos de regras</translation>
    </message>
    <message>
        <source>Les protections seront réactivées. Choisissez de nouveau les dossiers locaux source et cible.</source>
        <translation>As proteções serão reativadas. Escolha novamente as pastas locais de origem e de destino.</translation>
    </message>
    <message>
        <source>Les protections seront réactivées. Choisissez de nouveau les dossiers locaux (source, et cible pour une destination locale), renseignez les mots de passe et vérifiez l’identité des serveurs.</source>
        <translation>As proteções serão reativadas. Escolha novamente as pastas locais (origem e, para um destino local, destino), introduza as palavras-passe e verifique a identidade dos servidores.</translation>
    </message>
    <message>
        <source>Les protections seront réactivées. Choisissez de nouveau les dossiers locaux, renseignez les mots de passe et vérifiez l’identité des serveurs.</source>
        <translation>As proteções serão reativadas. Escolha novamente as pastas locais, introduza as palavras-passe e verifique a identidade dos servidores.</translation>
    </message>
    <message>
        <source>EFFACER</source>
        <translation>APAGAR</translation>
    </message>
    <message>
        <source>1 profil et ses réglages</source>
        <translation>1 perfil e as suas definições</translation>
    </message>
    <message>
        <source>%d profils et leurs réglages</source>
        <translation>%d perfis e as suas definições</translation>
    </message>
    <message>
        <source>Les mots de passe enregistrés de ces profils</source>
        <translation>As palavras-passe guardadas destes perfis</translation>
    </message>
    <message>
        <source>1 opération de l’historique</source>
        <translation>1 operação do histórico</translation>
    </message>
    <message>
        <source>%d opérations de l’historique</source>
        <translation>%d operações do histórico</translation>
    </message>
    <message>
        <source>Tous les réglages de l’app</source>
        <translation>Todas as definições da app</translation>
    </message>
    <message>
        <source>Les fichiers de vos sites, sur cet ordinateur et sur les serveurs</source>
        <translation>Os ficheiros dos seus sites, neste computador e nos servidores</translation>
    </message>
    <message>
        <source>Les sauvegardes et exports déjà enregistrés</source>
        <translation>As cópias de segurança e exportações já guardadas</translation>
    </message>
    <message>
        <source>Vos profils sur le serveur WebDAV et vos autres ordinateurs</source>
        <translation>Os seus perfis no servidor WebDAV e nos seus outros computadores</translation>
    </message>
    <message>
        <source>Vos badges</source>
        <translation>Os seus emblemas</translation>
    </message>
    <message>
        <source>Choisissez d’abord un mot de passe des exports dans Réglages &gt; Données.</source>
        <translation>Escolha primeiro uma palavra-passe das exportações em Definições &gt; Dados.</translation>
    </message>
    <message>
        <source>Enregistrez les modifications avant d’importer, d’exporter ou de sauvegarder.</source>
        <translation>Guarde as alterações antes de importar, exportar ou fazer uma cópia de segurança.</translation>
    </message>
    <message>
        <source>Configuration exportée.</source>
        <translation>Configuração exportada.</translation>
    </message>
    <message>
        <source>Les configurations, les profils, l’espace de travail et les versions remplacées sont réunis dans ce dossier.</source>
        <translation>As configurações, os perfis, o espaço de trabalho e as versões substituídas ficam reunidos nesta pasta.</translation>
    </message>
    <message>
        <source>Les configurations, les profils et l’espace de travail sont réunis dans ce dossier.</source>
        <translation>As configurações, os perfis e o espaço de trabalho ficam reunidos nesta pasta.</translation>
    </message>
    <message>
        <source>Changer de dossier…</source>
        <translation>Mudar de pasta…</translation>
    </message>
    <message>
        <source>Dossier de l’application</source>
        <translation>Pasta da aplicação</translation>
    </message>
    <message>
        <source>Autorisez l’accès à Documents/Vistrel pour réunir vos fichiers dans ce dossier. Vos profils existants seront conservés et chiffrés.</source>
        <translation>Permita o acesso a Documents/Vistrel para reunir os seus ficheiros nesta pasta. Os seus perfis existentes serão mantidos e encriptados.</translation>
    </message>
    <message>
        <source>Importer une configuration</source>
        <translation>Importar uma configuração</translation>
    </message>
    <message>
        <source>Les profils seront ajoutés comme de nouvelles copies. Aucun profil existant ne sera remplacé et aucune connexion ne sera lancée.</source>
        <translation>Os perfis serão adicionados como novas cópias. Nenhum perfil existente será substituído e nenhuma ligação será iniciada.</translation>
    </message>
    <message>
        <source>Importer aussi les paramètres de l’application</source>
        <translation>Importar também as definições da aplicação</translation>
    </message>
    <message>
        <source>Le raccourci importé reste désactivé. Le mode d’enregistrement importé détermine si les copies sont conservées immédiatement ou après Enregistrer.</source>
        <translation>O atalho importado fica desativado. O modo de gravação importado determina se as cópias são guardadas de imediato ou após Guardar.</translation>
    </message>
    <message>
        <source>Importer les copies</source>
        <translation>Importar as cópias</translation>
    </message>
    <message>
        <source>Conserver les configurations précédentes</source>
        <translation>Guardar as configurações anteriores</translation>
    </message>
    <message>
        <source>Après chaque modification enregistrée, les cinq dernières versions automatiques sont conservées dans Configuration, sous le nom settings_AAAA-MM-JJ_HH-MM-SS.vistrel.</source>
        <translation>Após cada alteração guardada, as cinco últimas versões automáticas são mantidas em Configuration, com o nome settings_AAAA-MM-DD_HH-MM-SS.vistrel.</translation>
    </message>
    <message>
        <source>Dernière configuration conservée :</source>
        <translation>Última configuração guardada:</translation>
    </message>
    <message>
        <source>Créer une copie maintenant</source>
        <translation>Criar uma cópia agora</translation>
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
        <translation>Apagar tudo e recomeçar do zero?</translation>
    </message>
    <message>
        <source>Sera supprimé de cet ordinateur</source>
        <translation>Será removido deste computador</translation>
    </message>
    <message>
        <source>Sera conservé</source>
        <translation>Será mantido</translation>
    </message>
    <message>
        <source>Cette action est définitive. Sans export ni sauvegarde, les profils devront être recréés.</source>
        <translation>Esta ação é definitiva. Sem exportação nem cópia de segurança, os perfis terão de ser recriados.</translation>
    </message>
    <message>
        <source>Pour confirmer, tapez %@ :</source>
        <translation>Para confirmar, escreva %@:</translation>
    </message>
    <message>
        <source>Exporter d’abord…</source>
        <translation>Exportar primeiro…</translation>
    </message>
    <message>
        <source>Tout effacer définitivement</source>
        <translation>Apagar tudo definitivamente</translation>
    </message>
    <message>
        <source>Aucun profil dans %@</source>
        <translation>Nenhum perfil em %@</translation>
    </message>
    <message>
        <source>Vistrel ne trouve plus ses profils. Rien n’a été supprimé par Vistrel. Si votre dossier Vistrel existe encore ailleurs, choisissez-le plutôt : il sera repris tel quel. S’il est dans la Corbeille ou dans une sauvegarde, remettez-le en place.</source>
        <translation>O Vistrel já não encontra os seus perfis. O Vistrel não apagou nada. Se a sua pasta Vistrel ainda existir noutro local, escolha-a: será retomada tal como está. Se estiver no Lixo ou numa cópia de segurança, reponha-a.</translation>
    </message>
    <message>
        <source>Importer une archive…</source>
        <translation>Importar um arquivo…</translation>
    </message>
    <message>
        <source>Un fichier .vistrel exporté ou sauvegardé ailleurs : le dossier est recréé avec ses profils.</source>
        <translation>Um ficheiro .vistrel exportado ou guardado noutro local: a pasta é recriada com os seus perfis.</translation>
    </message>
    <message>
        <source>Repartir d’une bibliothèque vide</source>
        <translation>Recomeçar com uma biblioteca vazia</translation>
    </message>
    <message>
        <source>Le dossier est recréé sans profil ; vous en créez un nouveau.</source>
        <translation>A pasta é recriada sem perfis; cria um novo.</translation>
    </message>
    <message>
        <source>Rien n’est créé tant que vous n’avez pas choisi.</source>
        <translation>Nada é criado enquanto não escolher.</translation>
    </message>
    <message>
        <source>Modifications détectées dans le dossier local cible</source>
        <translation>Alterações detetadas na pasta local de destino</translation>
    </message>
    <message>
        <source>Choisissez les versions à conserver avant de poursuivre. Conserver la version de la cible ignore ce fichier pour ce transfert, sans le recopier dans le dossier local source.</source>
        <translation>Escolha as versões a manter antes de continuar. Manter a versão do destino ignora este ficheiro nesta transferência, sem o copiar de volta para a pasta local de origem.</translation>
    </message>
    <message>
        <source>Conserver la version de la cible</source>
        <translation>Manter a versão do destino</translation>
    </message>
    <message>
        <source>Remplacer par la version de la source</source>
        <translation>Substituir pela versão da origem</translation>
    </message>
    <message>
        <source>Modifications détectées sur le serveur</source>
        <translation>Alterações detetadas no servidor</translation>
    </message>
    <message>
        <source>Choisissez les versions à conserver avant de poursuivre. Conserver la version distante ignore ce fichier pour ce transfert, sans le télécharger.</source>
        <translation>Escolha as versões a manter antes de continuar. Manter a versão remota ignora este ficheiro nesta transferência, sem o transferir para o computador.</translation>
    </message>
    <message>
        <source>Conserver la version distante</source>
        <translation>Manter a versão remota</translation>
    </message>
    <message>
        <source>Remplacer par la version locale</source>
        <translation>Substituir pela versão local</translation>
    </message>
    <message>
        <source>Appliquer à tous les éléments</source>
        <translation>Aplicar a todos os itens</translation>
    </message>
    <message>
        <source>État</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Analyser</source>
        <translation>Analisar</translation>
    </message>
    <message>
        <source>Exporter puis supprimer</source>
        <translation>Exportar e depois eliminar</translation>
    </message>
    <message>
        <source>Le nom du profil ne peut pas contenir de retour à la ligne ni de caractère de contrôle.</source>
        <translation>O nome do perfil não pode conter quebras de linha nem caracteres de controlo.</translation>
    </message>
    <message>
        <source>Créez un profil pour choisir votre serveur, votre dossier local et vos protections. Aucun serveur n’est configuré automatiquement.</source>
        <translation>Crie um perfil para escolher o seu servidor, a sua pasta local e as suas proteções. Nenhum servidor é configurado automaticamente.</translation>
    </message>
    <message>
        <source>Créer un profil</source>
        <translation>Criar um perfil</translation>
    </message>
    <message>
        <source>Confirmation des transferts manuels</source>
        <translation>Confirmação das transferências manuais</translation>
    </message>
    <message>
        <source>Ces choix remplacent ceux du profil jusqu’à la fin de la session.</source>
        <translation>Estas escolhas substituem as do perfil até ao fim da sessão.</translation>
    </message>
    <message>
        <source>Demander une confirmation avant chaque transfert, y compris par double-clic ou glisser-déposer.</source>
        <translation>Pedir confirmação antes de cada transferência, incluindo por duplo clique ou arrastar e largar.</translation>
    </message>
    <message>
        <source>Dossier local source → Dossier local cible</source>
        <translation>Pasta local de origem → Pasta local de destino</translation>
    </message>
    <message>
        <source>Dossier local → Dossier distant</source>
        <translation>Pasta local → Pasta remota</translation>
    </message>
    <message>
        <source>Dossier local cible → Dossier local source</source>
        <translation>Pasta local de destino → Pasta local de origem</translation>
    </message>
    <message>
        <source>Dossier distant → Dossier local</source>
        <translation>Pasta remota → Pasta local</translation>
    </message>
    <message>
        <source>Les protections du dossier local cible n’empêchent pas la copie vers le dossier local source.</source>
        <translation>As proteções da pasta local de destino não impedem a cópia para a pasta local de origem.</translation>
    </message>
    <message>
        <source>Les protections distantes n’empêchent pas le téléchargement vers le dossier local.</source>
        <translation>As proteções remotas não impedem a transferência para a pasta local.</translation>
    </message>
    <message>
        <source>Utiliser les choix du profil</source>
        <translation>Usar as escolhas do perfil</translation>
    </message>
    <message>
        <source>Nouveau profil</source>
        <translation>Novo perfil</translation>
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
        <translation>Guardar o nome</translation>
    </message>
    <message>
        <source>Profil actif</source>
        <translation>Perfil ativo</translation>
    </message>
    <message>
        <source>Nom du profil</source>
        <translation>Nome do perfil</translation>
    </message>
    <message>
        <source>Conserver la version locale</source>
        <translation>Manter a versão local</translation>
    </message>
    <message>
        <source>Conserver la version de la source</source>
        <translation>Manter a versão da origem</translation>
    </message>
    <message>
        <source>La version locale fait référence en cas de conflit, y compris si le fichier a été supprimé localement. Les protections restent appliquées.</source>
        <translation>A versão local prevalece em caso de conflito, mesmo que o ficheiro tenha sido eliminado localmente. As proteções continuam aplicadas.</translation>
    </message>
    <message>
        <source>La version du dossier local source fait référence en cas de conflit, y compris si le fichier y a été supprimé. Les protections restent appliquées.</source>
        <translation>A versão da pasta local de origem prevalece em caso de conflito, mesmo que o ficheiro tenha sido eliminado nela. As proteções continuam aplicadas.</translation>
    </message>
    <message>
        <source>Ignore les éléments en conflit pour ce transfert, sans télécharger la version distante.</source>
        <translation>Ignora os itens em conflito nesta transferência, sem transferir a versão remota.</translation>
    </message>
    <message>
        <source>Ignore les éléments en conflit pour ce transfert, sans recopier la version du dossier local cible dans le dossier local source.</source>
        <translation>Ignora os itens em conflito nesta transferência, sem copiar a versão da pasta local de destino para a pasta local de origem.</translation>
    </message>
    <message>
        <source>Demander à chaque analyse</source>
        <translation>Perguntar em cada análise</translation>
    </message>
    <message>
        <source>Présente les conflits après chaque analyse pour choisir la version à conserver avant le transfert.</source>
        <translation>Apresenta os conflitos após cada análise para escolher a versão a manter antes da transferência.</translation>
    </message>
    <message>
        <source>Ces réglages s’appliquent uniquement au profil « %1 ».</source>
        <translation>Estas definições aplicam-se apenas ao perfil «%1».</translation>
    </message>
    <message>
        <source>Les protections du profil restent appliquées quel que soit le mode de déploiement.</source>
        <translation>As proteções do perfil continuam aplicadas, seja qual for o modo de implementação.</translation>
    </message>
    <message>
        <source>Un seul bouton enchaîne l’analyse et le transfert pour ce profil, sans confirmation du plan, en respectant ses protections. Désactivez-le pour garder les deux boutons Analyser et Lancer le transfert.</source>
        <translation>Um único botão encadeia a análise e a transferência deste perfil, sem confirmação do plano, respeitando as suas proteções. Desative-o para manter os dois botões Analisar e Iniciar a transferência.</translation>
    </message>
    <message>
        <source>Lancer le transfert sans confirmation</source>
        <translation>Iniciar a transferência sem confirmação</translation>
    </message>
    <message>
        <source>Disponible quand Analyser et transférer est désactivé : ce mode ne demande déjà aucune confirmation.</source>
        <translation>Disponível quando Analisar e transferir está desativado: esse modo já não pede qualquer confirmação.</translation>
    </message>
    <message>
        <source>Après l’analyse, « Lancer le transfert » démarre aussitôt, sans la fenêtre « Confirmer le déploiement ». Relisez le plan avant : les fichiers supprimés vont dans la Corbeille ou dans « Versions remplacées », jamais effacés.</source>
        <translation>Após a análise, «Iniciar a transferência» começa de imediato, sem a janela «Confirmar a implementação». Reveja o plano antes: os ficheiros eliminados vão para o Lixo ou para «Versions remplacées», nunca são apagados.</translation>
    </message>
    <message>
        <source>Après l’analyse, « Lancer le transfert » démarre aussitôt, sans la fenêtre « Confirmer le déploiement ». Relisez le plan avant : les suppressions sont définitives.</source>
        <translation>Após a análise, «Iniciar a transferência» começa de imediato, sem a janela «Confirmar a implementação». Reveja o plano antes: as eliminações são definitivas.</translation>
    </message>
    <message>
        <source>Fichier modifié dans le dossier local cible depuis la dernière copie</source>
        <translation>Ficheiro alterado na pasta local de destino desde a última cópia</translation>
    </message>
    <message>
        <source>Fichier modifié sur le serveur depuis le dernier envoi</source>
        <translation>Ficheiro alterado no servidor desde o último envio</translation>
    </message>
    <message>
        <source>Quand un fichier déjà copié par Vistrel a été changé ou supprimé dans le dossier local cible par quelqu’un d’autre, l’analyse applique ce choix. Les protections restent appliquées.</source>
        <translation>Quando um ficheiro já copiado pelo Vistrel foi alterado ou eliminado na pasta local de destino por outra pessoa, a análise aplica esta escolha. As proteções continuam aplicadas.</translation>
    </message>
    <message>
        <source>Quand un fichier déjà publié par Vistrel a été changé ou supprimé sur le serveur par quelqu’un d’autre, l’analyse applique ce choix. Les protections restent appliquées.</source>
        <translation>Quando um ficheiro já publicado pelo Vistrel foi alterado ou eliminado no servidor por outra pessoa, a análise aplica esta escolha. As proteções continuam aplicadas.</translation>
    </message>
    <message>
        <source>Ce choix s’applique aux prochaines analyses.</source>
        <translation>Esta escolha aplica-se às próximas análises.</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>Ligação</translation>
    </message>
    <message>
        <source>Dossiers</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Déploiement</source>
        <translation>Implementação</translation>
    </message>
    <message>
        <source>Protections</source>
        <translation>Proteções</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Exclusões</translation>
    </message>
    <message>
        <source>Cette session</source>
        <translation>Esta sessão</translation>
    </message>
    <message>
        <source>Chaque profil possède sa destination,</source>
        <translation>Cada perfil tem o seu destino,</translation>
    </message>
    <message>
        <source>son dossier local source, son dossier local cible et ses protections.</source>
        <translation>a sua pasta local de origem, a sua pasta local de destino e as suas proteções.</translation>
    </message>
    <message>
        <source>Chaque profil possède sa connexion,</source>
        <translation>Cada perfil tem a sua ligação,</translation>
    </message>
    <message>
        <source>son dossier local, son dossier distant et ses protections.</source>
        <translation>a sua pasta local, a sua pasta remota e as suas proteções.</translation>
    </message>
    <message>
        <source>Réglages du profil</source>
        <translation>Definições do perfil</translation>
    </message>
    <message>
        <source>Supprimer ce profil ?</source>
        <translation>Eliminar este perfil?</translation>
    </message>
    <message>
        <source>Le profil et ses réglages seront supprimés. Vous pouvez d’abord exporter une copie chiffrée de ce profil, sans ses dossiers locaux source et cible. Les fichiers des dossiers locaux source et cible ne seront pas modifiés.</source>
        <translation>O perfil e as suas definições serão eliminados. Pode primeiro exportar uma cópia encriptada deste perfil, sem as suas pastas locais de origem e de destino. Os ficheiros das pastas locais de origem e de destino não serão alterados.</translation>
    </message>
    <message>
        <source>Le profil, ses réglages et son mot de passe enregistré seront supprimés. Vous pouvez d’abord exporter une copie chiffrée de ce profil, sans le mot de passe de connexion. Les fichiers locaux et distants ne seront pas modifiés.</source>
        <translation>O perfil, as suas definições e a palavra-passe guardada serão eliminados. Pode primeiro exportar uma cópia encriptada deste perfil, sem a palavra-passe de ligação. Os ficheiros locais e remotos não serão alterados.</translation>
    </message>
    <message>
        <source>Chiffrement requis</source>
        <translation>Encriptação necessária</translation>
    </message>
    <message>
        <source>Choisissez un mot de passe dans Réglages &gt; Données, puis recommencez l’exportation. Votre profil est conservé.</source>
        <translation>Escolha uma palavra-passe em Definições &gt; Dados e recomece a exportação. O seu perfil é mantido.</translation>
    </message>
    <message>
        <source>Ouvrir les réglages</source>
        <translation>Abrir as definições</translation>
    </message>
    <message>
        <source>cette version n’a pas d’adresse de mise à jour</source>
        <translation>esta versão não tem endereço de atualização</translation>
    </message>
    <message>
        <source>Serveur distant</source>
        <translation>Servidor remoto</translation>
    </message>
    <message>
        <source>Choisir une application</source>
        <translation>Escolher uma aplicação</translation>
    </message>
    <message>
        <source>Nom de fichier</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>Dernière modification</source>
        <translation>Última modificação</translation>
    </message>
    <message>
        <source>Taille de fichier</source>
        <translation>Tamanho do ficheiro</translation>
    </message>
    <message>
        <source>Type de fichier</source>
        <translation>Tipo de ficheiro</translation>
    </message>
    <message>
        <source>Exclu</source>
        <translation>Excluído</translation>
    </message>
    <message>
        <source>Vérifiez le dossier local cible pour afficher ses fichiers.</source>
        <translation>Verifique a pasta local de destino para mostrar os respetivos ficheiros.</translation>
    </message>
    <message>
        <source>Connectez-vous pour afficher les fichiers distants.</source>
        <translation>Ligue-se para mostrar os ficheiros remotos.</translation>
    </message>
    <message>
        <source>Ce dossier est vide</source>
        <translation>Esta pasta está vazia</translation>
    </message>
    <message>
        <source>Ce dossier ne contient que des éléments exclus, masqués.</source>
        <translation>Esta pasta contém apenas itens excluídos, ocultos.</translation>
    </message>
    <message>
        <source>%d élément exclu affiché</source>
        <translation>%d item excluído mostrado</translation>
    </message>
    <message>
        <source>%d éléments exclus affichés</source>
        <translation>%d itens excluídos mostrados</translation>
    </message>
    <message>
        <source>Masquer à nouveau les éléments exclus</source>
        <translation>Ocultar novamente os itens excluídos</translation>
    </message>
    <message>
        <source>%d élément exclu masqué</source>
        <translation>%d item excluído oculto</translation>
    </message>
    <message>
        <source>%d éléments exclus masqués</source>
        <translation>%d itens excluídos ocultos</translation>
    </message>
    <message>
        <source>Afficher les éléments exclus de ce volet, en gris ; Vistrel s’en souvient pour ce profil sur cet ordinateur</source>
        <translation>Mostrar os itens excluídos deste painel, a cinzento; o Vistrel lembra-se disso para este perfil neste computador</translation>
    </message>
    <message>
        <source>Le double-clic ouvre les dossiers et transfère les fichiers.</source>
        <translation>O duplo clique abre as pastas e transfere os ficheiros.</translation>
    </message>
    <message>
        <source>Glissez les fichiers ou dossiers vers l’autre volet pour les transférer.</source>
        <translation>Arraste ficheiros ou pastas para o outro painel para os transferir.</translation>
    </message>
    <message>
        <source>Double-cliquez sur un dossier pour l’ouvrir, ou sur « .. » pour remonter d’un niveau.</source>
        <translation>Faça duplo clique numa pasta para a abrir, ou em « .. » para subir um nível.</translation>
    </message>
    <message>
        <source>Le glisser-déposer utilise le dossier visé ou, si aucun dossier n’est visé, le dossier ouvert du volet de destination.</source>
        <translation>Arrastar e largar usa a pasta visada ou, se nenhuma pasta for visada, a pasta aberta do painel de destino.</translation>
    </message>
    <message>
        <source>Le double-clic et la commande Transférer conservent le même chemin relatif.</source>
        <translation>O duplo clique e o comando Transferir mantêm o mesmo caminho relativo.</translation>
    </message>
    <message>
        <source>Le double-clic et la commande Transférer utilisent le dossier ouvert de l’autre volet.</source>
        <translation>O duplo clique e o comando Transferir usam a pasta aberta do outro painel.</translation>
    </message>
    <message>
        <source>Glissez aussi des fichiers ou dossiers entre un volet et le gestionnaire de fichiers. Les confirmations de transfert du profil restent appliquées.</source>
        <translation>Também pode arrastar ficheiros ou pastas entre um painel e o gestor de ficheiros. As confirmações de transferência do perfil continuam a aplicar-se.</translation>
    </message>
    <message>
        <source>Actualisation à l’ouverture des dossiers et après chaque opération. Utilisez Actualiser pour les changements externes.</source>
        <translation>Atualização ao abrir as pastas e após cada operação. Use Atualizar para as alterações externas.</translation>
    </message>
    <message>
        <source>Exclu du profil : jamais copié vers le dossier local cible</source>
        <translation>Excluído pelo perfil: nunca copiado para a pasta local de destino</translation>
    </message>
    <message>
        <source>Exclu du profil : jamais envoyé sur le serveur</source>
        <translation>Excluído pelo perfil: nunca enviado para o servidor</translation>
    </message>
    <message>
        <source>Exclu du profil : affiché et modifiable dans le dossier local cible</source>
        <translation>Excluído pelo perfil: mostrado e modificável na pasta local de destino</translation>
    </message>
    <message>
        <source>Exclu du profil : jamais copié ni modifié</source>
        <translation>Excluído pelo perfil: nunca copiado nem modificado</translation>
    </message>
    <message>
        <source>Exclu du profil : affiché et modifiable sur le serveur</source>
        <translation>Excluído pelo perfil: mostrado e modificável no servidor</translation>
    </message>
    <message>
        <source>Exclu du profil : jamais téléchargé ni modifié</source>
        <translation>Excluído pelo perfil: nunca transferido nem modificado</translation>
    </message>
    <message>
        <source>Vistrel - Déploiement manuel</source>
        <translation>Vistrel - Implementação manual</translation>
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
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Transférer la sélection</source>
        <translation>Transferir seleção</translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation>Eliminar seleção</translation>
    </message>
    <message>
        <source>Ouvrir avec</source>
        <translation>Abrir com</translation>
    </message>
    <message>
        <source>Autre…</source>
        <translation>Outra…</translation>
    </message>
    <message>
        <source>Afficher dans le gestionnaire de fichiers</source>
        <translation>Mostrar no gestor de ficheiros</translation>
    </message>
    <message>
        <source>Afficher toutes les colonnes</source>
        <translation>Mostrar todas as colunas</translation>
    </message>
    <message>
        <source>%lld %</source>
        <translation>%lld%</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Transférer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Éléments : %lld</source>
        <translation>Itens: %lld</translation>
    </message>
    <message>
        <source>Redimensionner les deux volets</source>
        <translation>Redimensionar os dois painéis</translation>
    </message>
    <message>
        <source>Utiliser le déploiement manuel</source>
        <translation>Utilizar a implementação manual</translation>
    </message>
    <message>
        <source>Le trousseau du bureau n’a pas pu effacer les informations du compte WebDAV. Réessayez après avoir fermé ses autres demandes.</source>
        <translation>O porta-chaves do ambiente de trabalho não conseguiu apagar os dados da conta WebDAV. Tente novamente depois de fechar os outros pedidos.</translation>
    </message>
    <message>
        <source>Aucun compte WebDAV utilisable sur cet ordinateur : renseignez-le dans « Compte WebDAV ».</source>
        <translation>Nenhuma conta WebDAV utilizável neste computador: preencha-a em «Conta WebDAV».</translation>
    </message>
    <message>
        <source>En pause : le serveur WebDAV refuse l’accès de Vistrel sur cet ordinateur.</source>
        <translation>Em pausa: o servidor WebDAV recusa o acesso do Vistrel neste computador.</translation>
    </message>
    <message>
        <source>Le serveur WebDAV est momentanément indisponible. Nouvel essai automatique.</source>
        <translation>O servidor WebDAV está temporariamente indisponível. Nova tentativa automática.</translation>
    </message>
    <message>
        <source>L’espace du serveur WebDAV est plein : la synchronisation est en pause.</source>
        <translation>O espaço do servidor WebDAV está cheio: a sincronização está em pausa.</translation>
    </message>
    <message>
        <source>Les données de Vistrel ont été supprimées du serveur WebDAV : la synchronisation est désactivée. Réactivez-la pour envoyer les profils de cet ordinateur.</source>
        <translation>Os dados do Vistrel foram eliminados do servidor WebDAV: a sincronização está desativada. Reative-a para enviar os perfis deste computador.</translation>
    </message>
    <message>
        <source>La phrase secrète enregistrée n’ouvre plus les données du serveur.</source>
        <translation>A frase secreta guardada já não abre os dados do servidor.</translation>
    </message>
    <message>
        <source>Dossiers locaux de chaque profil (source, et cible d’une destination locale)</source>
        <translation>Pastas locais de cada perfil (origem, e destino de um destino local)</translation>
    </message>
    <message>
        <source>Dossier local de chaque profil</source>
        <translation>Pasta local de cada perfil</translation>
    </message>
    <message>
        <source>Choisissez le dossier local source et le dossier local cible : ils restent propres à chaque ordinateur.</source>
        <translation>Escolha a pasta local de origem e a pasta local de destino: são próprias de cada computador.</translation>
    </message>
    <message>
        <source>Pour chaque profil : choisissez le dossier local et saisissez le mot de passe (jamais synchronisés). L’identité du serveur sera vérifiée au premier test de connexion.</source>
        <translation>Para cada perfil: escolha a pasta local e introduza a palavra-passe (nunca sincronizadas). A identidade do servidor será verificada no primeiro teste de ligação.</translation>
    </message>
    <message>
        <source>Pour chaque profil : choisissez ses dossiers locaux et, pour un serveur, saisissez le mot de passe (jamais synchronisés). L’identité du serveur sera vérifiée au premier test de connexion.</source>
        <translation>Para cada perfil: escolha as suas pastas locais e, para um servidor, introduza a palavra-passe (nunca sincronizadas). A identidade do servidor será verificada no primeiro teste de ligação.</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : aucun compte WebDAV sur cet ordinateur</source>
        <translation>Servidor WebDAV indisponível: nenhuma conta WebDAV neste computador</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : l’accès de Vistrel est refusé</source>
        <translation>Servidor WebDAV indisponível: o acesso do Vistrel é recusado</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : espace plein</source>
        <translation>Servidor WebDAV indisponível: espaço cheio</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : la phrase secrète enregistrée n’ouvre plus ses données</source>
        <translation>Servidor WebDAV indisponível: a frase secreta guardada já não abre os seus dados</translation>
    </message>
    <message>
        <source>Serveur WebDAV indisponible : vérifiez la connexion Internet</source>
        <translation>Servidor WebDAV indisponível: verifique a ligação à Internet</translation>
    </message>
    <message>
        <source>Dossier Vistrel introuvable · profils récupérés depuis le serveur WebDAV</source>
        <translation>Pasta Vistrel não encontrada · perfis recuperados do servidor WebDAV</translation>
    </message>
    <message>
        <source>%1 a disparu. Vos profils et réglages ont été reconstruits depuis le serveur WebDAV. Choisissez où recréer le dossier pour l’Espace de travail et les sauvegardes.</source>
        <translation>%1 desapareceu. Os seus perfis e definições foram reconstruídos a partir do servidor WebDAV. Escolha onde recriar a pasta para o Espaço de trabalho e as cópias de segurança.</translation>
    </message>
    <message>
        <source>Choisir un dossier…</source>
        <translation>Escolher uma pasta…</translation>
    </message>
    <message>
        <source>Récupération de vos profils et réglages depuis le serveur WebDAV…</source>
        <translation>A recuperar os seus perfis e definições do servidor WebDAV…</translation>
    </message>
    <message>
        <source>Quelques secondes. Rien n’est envoyé au serveur ; aucune opération ne démarre.</source>
        <translation>Alguns segundos. Nada é enviado para o servidor; nenhuma operação é iniciada.</translation>
    </message>
    <message>
        <source>Si vous utilisez la synchronisation sur un autre ordinateur, vos profils seront récupérés automatiquement dès que le serveur WebDAV sera disponible.</source>
        <translation>Se utilizar a sincronização noutro computador, os seus perfis serão recuperados automaticamente assim que o servidor WebDAV estiver disponível.</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Terminer</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Attention · profil reçu du serveur WebDAV à terminer sur cet ordinateur</source>
        <translation>Atenção · perfil recebido do servidor WebDAV a concluir neste computador</translation>
    </message>
    <message>
        <source>Choisissez le dossier local et saisissez le mot de passe ; l’identité du serveur sera vérifiée au premier test de connexion.</source>
        <translation>Escolha a pasta local e introduza a palavra-passe; a identidade do servidor será verificada no primeiro teste de ligação.</translation>
    </message>
    <message>
        <source>Attention · aucun dossier local source choisi pour ce profil</source>
        <translation>Atenção · nenhuma pasta local de origem escolhida para este perfil</translation>
    </message>
    <message>
        <source>Attention · aucun dossier local choisi pour ce profil</source>
        <translation>Atenção · nenhuma pasta local escolhida para este perfil</translation>
    </message>
    <message>
        <source>La vérification du dossier local cible, l’analyse et les transferts ne sont disponibles qu’une fois le dossier local source choisi.</source>
        <translation>A verificação da pasta local de destino, a análise e as transferências só ficam disponíveis depois de escolhida a pasta local de origem.</translation>
    </message>
    <message>
        <source>Le dossier distant, l’analyse et les transferts ne sont disponibles qu’une fois le dossier local choisi.</source>
        <translation>A pasta remota, a análise e as transferências só ficam disponíveis depois de escolhida a pasta local.</translation>
    </message>
    <message>
        <source>Choisir le dossier local source…</source>
        <translation>Escolher a pasta local de origem…</translation>
    </message>
    <message>
        <source>Choisir le dossier local…</source>
        <translation>Escolher a pasta local…</translation>
    </message>
    <message>
        <source>Voir</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Activer la synchronisation WebDAV</source>
        <translation>Ativar a sincronização WebDAV</translation>
    </message>
    <message>
        <source>Réunir les profils (recommandé)</source>
        <translation>Juntar os perfis (recomendado)</translation>
    </message>
    <message>
        <source>Un profil identique n’est gardé qu’une fois ; les autres sont conservés côte à côte.</source>
        <translation>Um perfil idêntico só é mantido uma vez; os outros são conservados lado a lado.</translation>
    </message>
    <message>
        <source>Utiliser les profils du serveur WebDAV</source>
        <translation>Usar os perfis do servidor WebDAV</translation>
    </message>
    <message>
        <source>Les profils de cet ordinateur absents du serveur WebDAV sont retirés de cet ordinateur.</source>
        <translation>Os perfis deste computador ausentes do servidor WebDAV são retirados deste computador.</translation>
    </message>
    <message>
        <source>Une sauvegarde de cet ordinateur est enregistrée avant toute modification.</source>
        <translation>É guardada uma cópia de segurança deste computador antes de qualquer alteração.</translation>
    </message>
    <message>
        <source>Activer</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Vérifier et enregistrer</source>
        <translation>Verificar e guardar</translation>
    </message>
    <message>
        <source>Retirer le compte WebDAV ?</source>
        <translation>Retirar a conta WebDAV?</translation>
    </message>
    <message>
        <source>Vos profils restent ici et sur le serveur.</source>
        <translation>Os seus perfis ficam aqui e no servidor.</translation>
    </message>
    <message>
        <source>Compte : %1 · %2</source>
        <translation>Conta: %1 · %2</translation>
    </message>
    <message>
        <source>Compte WebDAV</source>
        <translation>Conta WebDAV</translation>
    </message>
    <message>
        <source>Adresse du serveur</source>
        <translation>Endereço do servidor</translation>
    </message>
    <message>
        <source>Phrase secrète</source>
        <translation>Frase secreta</translation>
    </message>
    <message>
        <source>La même phrase secrète sur chaque ordinateur : elle chiffre vos profils et ne quitte jamais cet ordinateur.</source>
        <translation>A mesma frase secreta em cada computador: cifra os seus perfis e nunca sai deste computador.</translation>
    </message>
    <message>
        <source>Changer de compte désactive la synchronisation sur cet ordinateur.</source>
        <translation>Mudar de conta desativa a sincronização neste computador.</translation>
    </message>
    <message>
        <source>Modifier le compte…</source>
        <translation>Alterar a conta…</translation>
    </message>
    <message>
        <source>Retirer le compte…</source>
        <translation>Retirar a conta…</translation>
    </message>
    <message>
        <source>Synchronisé</source>
        <translation>Sincronizado</translation>
    </message>
    <message>
        <source>Profils : connexion sans mot de passe, dossier distant, protections, exclusions, déploiement, confirmations</source>
        <translation>Perfis: ligação sem palavra-passe, pasta remota, proteções, exclusões, implementação, confirmações</translation>
    </message>
    <message>
        <source>Modèles de règles, langue, apparence, taille du texte, notifications, Déploiement manuel</source>
        <translation>Modelos de regras, idioma, aspeto, tamanho do texto, notificações, Implementação manual</translation>
    </message>
    <message>
        <source>Propre à chaque ordinateur</source>
        <translation>Próprio de cada computador</translation>
    </message>
    <message>
        <source>Profil par défaut, connexion automatique, arrière-plan</source>
        <translation>Perfil predefinido, ligação automática, segundo plano</translation>
    </message>
    <message>
        <source>Sauvegardes, copies, historique</source>
        <translation>Cópias de segurança, cópias, histórico</translation>
    </message>
    <message>
        <source>Jamais synchronisé</source>
        <translation>Nunca sincronizado</translation>
    </message>
    <message>
        <source>Mots de passe (trousseau du bureau de cet ordinateur)</source>
        <translation>Palavras-passe (porta-chaves do ambiente de trabalho deste computador)</translation>
    </message>
    <message>
        <source>Identité des serveurs, vérifiée sur chaque ordinateur</source>
        <translation>Identidade dos servidores, verificada em cada computador</translation>
    </message>
    <message>
        <source>Exceptions de Cette session</source>
        <translation>Exceções de Esta sessão</translation>
    </message>
    <message>
        <source>Synchronisation…</source>
        <translation>A sincronizar…</translation>
    </message>
    <message>
        <source>Synchronisation WebDAV</source>
        <translation>Sincronização WebDAV</translation>
    </message>
    <message>
        <source>Vos profils et réglages sur tous vos ordinateurs reliés au même serveur WebDAV. Ils restent aussi enregistrés sur cet ordinateur : Vistrel fonctionne sans réseau et envoie les changements à son retour.</source>
        <translation>Os seus perfis e definições em todos os seus computadores ligados ao mesmo servidor WebDAV. Também ficam guardados neste computador: o Vistrel funciona sem rede e envia as alterações quando ela regressar.</translation>
    </message>
    <message>
        <source>Chiffré de bout en bout : ni le serveur WebDAV ni le développeur de Vistrel ne peuvent lire vos serveurs, utilisateurs et chemins.</source>
        <translation>Cifrado de ponta a ponta: nem o servidor WebDAV nem o programador do Vistrel podem ler os seus servidores, utilizadores e caminhos.</translation>
    </message>
    <message>
        <source>Synchroniser maintenant</source>
        <translation>Sincronizar agora</translation>
    </message>
    <message>
        <source>À jour · %1 profil(s) · %2</source>
        <translation>Atualizado · %1 perfil(is) · %2</translation>
    </message>
    <message>
        <source>Le serveur WebDAV contient %1 profil(s). Cet ordinateur en contient %2.</source>
        <translation>O servidor WebDAV contém %1 perfil(is). Este computador contém %2.</translation>
    </message>
    <message>
        <source>Vos réglages ont été récupérés depuis le serveur WebDAV</source>
        <translation>As suas definições foram recuperadas do servidor WebDAV</translation>
    </message>
    <message>
        <source>1 profil et vos réglages récupérés depuis le serveur WebDAV</source>
        <translation>1 perfil e as suas definições recuperados do servidor WebDAV</translation>
    </message>
    <message>
        <source>%1 profils et vos réglages récupérés depuis le serveur WebDAV</source>
        <translation>%1 perfis e as suas definições recuperados do servidor WebDAV</translation>
    </message>
    <message>
        <source>1 profil récupéré depuis le serveur WebDAV</source>
        <translation>1 perfil recuperado do servidor WebDAV</translation>
    </message>
    <message>
        <source>%1 profils récupérés depuis le serveur WebDAV</source>
        <translation>%1 perfis recuperados do servidor WebDAV</translation>
    </message>
    <message>
        <source>Le profil « %1 » a été supprimé sur un autre ordinateur à %2.</source>
        <translation>O perfil «%1» foi eliminado noutro computador às %2.</translation>
    </message>
    <message>
        <source>Une sauvegarde de cet ordinateur a été enregistrée avant.</source>
        <translation>Foi guardada antes uma cópia de segurança deste computador.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2 : Destination locale. Choisissez le dossier local cible de cet ordinateur dans Profils › Dossiers. L’analyse préparée a été effacée.</source>
        <translation>«%1» alterado noutro computador às %2: Destino local. Escolha a pasta local de destino deste computador em Perfis › Pastas. A análise preparada foi apagada.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2 : nouveau serveur. Saisissez le mot de passe ; l’identité du serveur sera vérifiée. L’analyse préparée a été effacée.</source>
        <translation>«%1» alterado noutro computador às %2: novo servidor. Introduza a palavra-passe; a identidade do servidor será verificada. A análise preparada foi apagada.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2 : désactivé ou retiré %3. L’analyse préparée a été effacée.</source>
        <translation>«%1» alterado noutro computador às %2: desativado ou removido %3. A análise preparada foi apagada.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2 : dossier distant modifié. L’analyse préparée a été effacée.</source>
        <translation>«%1» alterado noutro computador às %2: pasta remota alterada. A análise preparada foi apagada.</translation>
    </message>
    <message>
        <source>« %1 » modifié sur un autre ordinateur à %2. L’analyse préparée a été effacée.</source>
        <translation>«%1» alterado noutro computador às %2. A análise preparada foi apagada.</translation>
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
        <translation>Escolha pelo menos dois modificadores, incluindo Super ou Ctrl.</translation>
    </message>
    <message>
        <source>Ces réglages s’appliquent à toute l’application, quel que soit le profil.</source>
        <translation>Estas definições aplicam-se a toda a aplicação, seja qual for o perfil.</translation>
    </message>
    <message>
        <source>Système est utilisé par défaut : Vistrel suit automatiquement l’apparence du bureau. Clair et Sombre s’appliquent uniquement à Vistrel.</source>
        <translation>Sistema é o predefinido: o Vistrel segue automaticamente o aspeto do ambiente de trabalho. Claro e Escuro aplicam-se apenas ao Vistrel.</translation>
    </message>
    <message>
        <source>Ajuste le texte dans Vistrel uniquement. Les réglages du bureau et le logo restent inchangés.</source>
        <translation>Ajusta o texto apenas no Vistrel. As definições do ambiente de trabalho e o logótipo mantêm-se.</translation>
    </message>
    <message>
        <source>Le français est utilisé par défaut. Le choix est appliqué immédiatement.</source>
        <translation>O francês é o predefinido. A escolha é aplicada de imediato.</translation>
    </message>
    <message>
        <source>Signale la fin d’une analyse ou d’un transfert et les problèmes à examiner lorsque Vistrel est en arrière-plan. Aucun nom de fichier, serveur ou identifiant n’est affiché. L’option est activée par défaut ; l’autorisation du bureau reste nécessaire.</source>
        <translation>Indica o fim de uma análise ou de uma transferência e os problemas a verificar quando o Vistrel está em segundo plano. Nenhum nome de ficheiro, servidor ou identificador é mostrado. A opção está ativada por predefinição; a autorização do ambiente de trabalho continua necessária.</translation>
    </message>
    <message>
        <source>Clair</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Sombre</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Bleu</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Jaune</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Petit</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Grand</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Apparence</source>
        <translation>Aspeto</translation>
    </message>
    <message>
        <source>Thème</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Couleur des dossiers</source>
        <translation>Cor das pastas</translation>
    </message>
    <message>
        <source>Taille du texte</source>
        <translation>Tamanho do texto</translation>
    </message>
    <message>
        <source>Aperçu : vos transferts, vos profils et vos protections.</source>
        <translation>Pré-visualização: as suas transferências, os seus perfis e as suas proteções.</translation>
    </message>
    <message>
        <source>Langue de l’application</source>
        <translation>Idioma da aplicação</translation>
    </message>
    <message>
        <source>Traduction réalisée automatiquement par une IA : des erreurs peuvent s’y glisser.</source>
        <translation>Tradução feita automaticamente por uma IA: podem existir erros.</translation>
    </message>
    <message>
        <source>Notifications d’analyse et de transfert</source>
        <translation>Notificações de análise e de transferência</translation>
    </message>
    <message>
        <source>Signale la fin d’une analyse ou d’un transfert quand Vistrel est en arrière-plan.</source>
        <translation>Indica o fim de uma análise ou de uma transferência quando o Vistrel está em segundo plano.</translation>
    </message>
    <message>
        <source>Rechercher les nouvelles versions</source>
        <translation>Procurar novas versões</translation>
    </message>
    <message>
        <source>Une fois par jour, Vistrel demande à son site s’il existe une nouvelle version. Seule la version de Vistrel est indiquée, jamais vos profils, serveurs ou chemins.</source>
        <translation>Uma vez por dia, o Vistrel pergunta ao seu site se existe uma nova versão. Só é indicada a versão do Vistrel, nunca os seus perfis, servidores ou caminhos.</translation>
    </message>
    <message>
        <source>Recherche…</source>
        <translation>A procurar…</translation>
    </message>
    <message>
        <source>Rechercher maintenant</source>
        <translation>Procurar agora</translation>
    </message>
    <message>
        <source>Un problème, une idée ?</source>
        <translation>Um problema, uma ideia?</translation>
    </message>
    <message>
        <source>Votre message arrive directement chez le développeur de Vistrel. Vous voyez ce qui est envoyé avant de valider.</source>
        <translation>A sua mensagem chega diretamente ao programador do Vistrel. Vê o que é enviado antes de confirmar.</translation>
    </message>
    <message>
        <source>Enregistre les réglages de l’application et les modifications des profils.</source>
        <translation>Guarda as definições da aplicação e as alterações dos perfis.</translation>
    </message>
    <message>
        <source>Enregistrement automatique</source>
        <translation>Gravação automática</translation>
    </message>
    <message>
        <source>Les réglages sont enregistrés dès leur modification. Le nom d’un profil reste à confirmer avec son bouton dédié.</source>
        <translation>As definições são guardadas assim que são alteradas. O nome de um perfil continua a ser confirmado com o seu botão próprio.</translation>
    </message>
    <message>
        <source>Les modifications s’appliquent à la session. Utilisez Enregistrer, en haut de la page, pour les conserver au prochain lancement.</source>
        <translation>As alterações aplicam-se à sessão. Utilize Guardar, no topo da página, para as manter no próximo arranque.</translation>
    </message>
    <message>
        <source>Édition distante</source>
        <translation>Edição remota</translation>
    </message>
    <message>
        <source>Envoyer automatiquement après l’enregistrement</source>
        <translation>Enviar automaticamente após guardar</translation>
    </message>
    <message>
        <source>Désactivé par défaut : vous confirmez chaque envoi dans Édition distante. En cas de conflit ou de perte de connexion, votre copie locale est conservée et l’envoi est suspendu.</source>
        <translation>Desativado por predefinição: confirma cada envio em Edição remota. Em caso de conflito ou de perda de ligação, a sua cópia local é mantida e o envio fica suspenso.</translation>
    </message>
    <message>
        <source>Les confirmations se règlent dans Profils &gt; Déploiement et Cette session.</source>
        <translation>As confirmações definem-se em Perfis &gt; Implementação e Esta sessão.</translation>
    </message>
    <message>
        <source>Avec le même emplacement, www/css/style.css conserve son chemin depuis les dossiers local et distant, même si l’autre volet affiche www/system.</source>
        <translation>Com a mesma localização, www/css/style.css mantém o seu caminho a partir das pastas local e remota, mesmo que o outro painel mostre www/system.</translation>
    </message>
    <message>
        <source>L’espace de travail des fichiers distants se trouve toujours dans le dossier Espace de travail de l’application.</source>
        <translation>O espaço de trabalho dos ficheiros remotos encontra-se sempre na pasta Espaço de trabalho da aplicação.</translation>
    </message>
    <message>
        <source>Connexion automatique</source>
        <translation>Ligação automática</translation>
    </message>
    <message>
        <source>Connecte Vistrel au profil choisi au lancement de l’application.</source>
        <translation>Liga o Vistrel ao perfil escolhido quando a aplicação arranca.</translation>
    </message>
    <message>
        <source>Profil par défaut</source>
        <translation>Perfil predefinido</translation>
    </message>
    <message>
        <source>Fonctionnement en arrière-plan</source>
        <translation>Funcionamento em segundo plano</translation>
    </message>
    <message>
        <source>Rester ouvert après fermeture de la fenêtre</source>
        <translation>Manter aberto após fechar a janela</translation>
    </message>
    <message>
        <source>Activé : fermer la fenêtre la masque et Vistrel reste accessible dans la zone de notification. Désactivé : fermer la fenêtre quitte l’application.</source>
        <translation>Ativado: fechar a janela oculta-a e o Vistrel continua acessível na área de notificação. Desativado: fechar a janela encerra a aplicação.</translation>
    </message>
    <message>
        <source>Ce bureau n’affiche pas de zone de notification : fermer la fenêtre quitte l’application.</source>
        <translation>Este ambiente de trabalho não mostra área de notificação: fechar a janela encerra a aplicação.</translation>
    </message>
    <message>
        <source>Les profils sont toujours chiffrés dans Profils/profiles.vistrel. Le trousseau du bureau de cet ordinateur conserve leur clé ; utilisez Exporter pour les transférer sur un autre ordinateur.</source>
        <translation>Os perfis são sempre cifrados em Profils/profiles.vistrel. O porta-chaves do ambiente de trabalho deste computador guarda a sua chave; utilize Exportar para os transferir para outro computador.</translation>
    </message>
    <message>
        <source>Réinitialiser Vistrel</source>
        <translation>Repor o Vistrel</translation>
    </message>
    <message>
        <source>Restaure tous les réglages par défaut et supprime les profils, leurs mots de passe enregistrés et l’historique. Les fichiers locaux, distants et les sauvegardes existantes sont conservés. Une confirmation explicite est demandée.</source>
        <translation>Repõe todas as definições predefinidas e elimina os perfis, as suas palavras-passe guardadas e o histórico. Os ficheiros locais, remotos e as cópias de segurança existentes são mantidos. É pedida uma confirmação explícita.</translation>
    </message>
    <message>
        <source>Restaurer les réglages par défaut…</source>
        <translation>Repor as definições predefinidas…</translation>
    </message>
    <message>
        <source>Jamais vérifié</source>
        <translation>Nunca verificado</translation>
    </message>
    <message>
        <source>Dernière vérification : %@</source>
        <translation>Última verificação: %@</translation>
    </message>
    <message>
        <source>Version %@ disponible</source>
        <translation>Versão %@ disponível</translation>
    </message>
    <message>
        <source>Général</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Accès rapide</source>
        <translation>Acesso rápido</translation>
    </message>
    <message>
        <source>Données</source>
        <translation>Dados</translation>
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
        <translation>Atalho de teclado</translation>
    </message>
    <message>
        <source>Lance « Analyser et transférer » même lorsque Vistrel est en arrière-plan. L’application doit rester ouverte et le profil doit être prêt.</source>
        <translation>Inicia «Analisar e transferir» mesmo quando o Vistrel está em segundo plano. A aplicação tem de ficar aberta e o perfil tem de estar pronto.</translation>
    </message>
    <message>
        <source>Lettre</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Utilisez au moins deux modificateurs, dont Super ou Ctrl, pour éviter un déclenchement involontaire.</source>
        <translation>Utilize pelo menos dois modificadores, incluindo Super ou Ctrl, para evitar um acionamento involuntário.</translation>
    </message>
    <message>
        <source>L’avis n’a pas pu être envoyé : cette version n’a pas d’adresse de mise à jour.</source>
        <translation>Não foi possível enviar o comentário: esta versão não tem endereço de atualização.</translation>
    </message>
    <message>
        <source>Le fichier de règles n’a pas pu être enregistré.</source>
        <translation>Não foi possível guardar o ficheiro de regras.</translation>
    </message>
    <message>
        <source>désactivée dans ce profil : sera réactivée</source>
        <translation>desativada neste perfil: será reativada</translation>
    </message>
    <message>
        <source>déjà protégé</source>
        <translation>já protegido</translation>
    </message>
    <message>
        <source>déjà exclu</source>
        <translation>já excluído</translation>
    </message>
    <message>
        <source>retirée</source>
        <translation>retirada</translation>
    </message>
    <message>
        <source>Appliquer un modèle</source>
        <translation>Aplicar um modelo</translation>
    </message>
    <message>
        <source>Suggestions Vistrel</source>
        <translation>Sugestões do Vistrel</translation>
    </message>
    <message>
        <source>Enregistrer ces règles comme modèle…</source>
        <translation>Guardar estas regras como modelo…</translation>
    </message>
    <message>
        <source>Gérer les modèles…</source>
        <translation>Gerir modelos…</translation>
    </message>
    <message>
        <source>Importer un fichier de règles…</source>
        <translation>Importar um ficheiro de regras…</translation>
    </message>
    <message>
        <source>Exporter les règles de ce profil…</source>
        <translation>Exportar as regras deste perfil…</translation>
    </message>
    <message>
        <source>Ce profil</source>
        <translation>Este perfil</translation>
    </message>
    <message>
        <source>Retirer les règles personnalisées…</source>
        <translation>Retirar as regras personalizadas…</translation>
    </message>
    <message>
        <source>%@ (1 règle)</source>
        <translation>%@ (1 regra)</translation>
    </message>
    <message>
        <source>%@ (%d règles)</source>
        <translation>%@ (%d regras)</translation>
    </message>
    <message>
        <source>%d ajoutée</source>
        <translation>%d adicionada</translation>
    </message>
    <message>
        <source>%d ajoutées</source>
        <translation>%d adicionadas</translation>
    </message>
    <message>
        <source>%d retirée</source>
        <translation>%d retirada</translation>
    </message>
    <message>
        <source>%d retirées</source>
        <translation>%d retiradas</translation>
    </message>
    <message>
        <source>Retirer 1 règle</source>
        <translation>Retirar 1 regra</translation>
    </message>
    <message>
        <source>Retirer %d règles</source>
        <translation>Retirar %d regras</translation>
    </message>
    <message>
        <source>Règles « %@ » appliquées</source>
        <translation>Regras «%@» aplicadas</translation>
    </message>
    <message>
        <source>Règles personnalisées retirées</source>
        <translation>Regras personalizadas retiradas</translation>
    </message>
    <message>
        <source>Les règles n’ont pas été retirées : une opération est en cours.</source>
        <translation>As regras não foram retiradas: está em curso uma operação.</translation>
    </message>
    <message>
        <source>%d réactivée</source>
        <translation>%d reativada</translation>
    </message>
    <message>
        <source>%d réactivées</source>
        <translation>%d reativadas</translation>
    </message>
    <message>
        <source>Protections : %@.</source>
        <translation>Proteções: %@.</translation>
    </message>
    <message>
        <source>Exclusions : %@.</source>
        <translation>Exclusões: %@.</translation>
    </message>
    <message>
        <source>Retirées : %@.</source>
        <translation>Retiradas: %@.</translation>
    </message>
    <message>
        <source>Relancez l’analyse avant tout transfert.</source>
        <translation>Execute novamente a análise antes de qualquer transferência.</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nova</translation>
    </message>
    <message>
        <source>Réactivée</source>
        <translation>Reativada</translation>
    </message>
    <message>
        <source>Voir les protections</source>
        <translation>Ver as proteções</translation>
    </message>
    <message>
        <source>Voir les exclusions</source>
        <translation>Ver as exclusões</translation>
    </message>
    <message>
        <source>Masquer</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Protections personnalisées</source>
        <translation>Proteções personalizadas</translation>
    </message>
    <message>
        <source>Exclusions personnalisées</source>
        <translation>Exclusões personalizadas</translation>
    </message>
    <message>
        <source>Aucun fichier n’est supprimé maintenant. Les éléments qui ne seront plus protégés ou exclus pourront être modifiés, supprimés ou envoyés lors d’un transfert. Une nouvelle analyse sera nécessaire.</source>
        <translation>Nenhum ficheiro é eliminado agora. Os itens que deixarem de estar protegidos ou excluídos poderão ser alterados, eliminados ou enviados durante uma transferência. Será necessária uma nova análise.</translation>
    </message>
    <message>
        <source>Retirer les règles personnalisées de « %@ »</source>
        <translation>Retirar as regras personalizadas de «%@»</translation>
    </message>
    <message>
        <source>Exporter puis retirer…</source>
        <translation>Exportar e depois retirar…</translation>
    </message>
    <message>
        <source>Appliquer « %@ » à « %@ »</source>
        <translation>Aplicar «%@» a «%@»</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Les règles personnalisées du profil sont remplacées par celles du modèle. Les règles intégrées et les groupes d’exclusions proposés ne changent pas. Une nouvelle analyse sera nécessaire.</source>
        <translation>As regras personalizadas do perfil são substituídas pelas do modelo. As regras integradas e os grupos de exclusões sugeridos não mudam. Será necessária uma nova análise.</translation>
    </message>
    <message>
        <source>Les règles cochées sont ajoutées au profil. Aucune règle existante n’est retirée ni modifiée. Une nouvelle analyse sera nécessaire.</source>
        <translation>As regras assinaladas são adicionadas ao perfil. Nenhuma regra existente é retirada nem alterada. Será necessária uma nova análise.</translation>
    </message>
    <message>
        <source>Remplacer les règles de ce profil ?</source>
        <translation>Substituir as regras deste perfil?</translation>
    </message>
    <message>
        <source>Les règles personnalisées absentes du modèle seront retirées du profil. Les éléments qui ne seront plus protégés ou exclus pourront être modifiés, supprimés ou envoyés lors d’un transfert. Une nouvelle analyse sera nécessaire.</source>
        <translation>As regras personalizadas ausentes do modelo serão retiradas do perfil. Os itens que deixarem de estar protegidos ou excluídos poderão ser alterados, eliminados ou enviados durante uma transferência. Será necessária uma nova análise.</translation>
    </message>
    <message>
        <source>Modèles de règles</source>
        <translation>Modelos de regras</translation>
    </message>
    <message>
        <source>Supprimer un modèle ne change aucun profil. Un modèle exporté devient un fichier .vistrelrules, à importer sur un autre ordinateur ou chez un collègue.</source>
        <translation>Eliminar um modelo não altera nenhum perfil. Um modelo exportado torna-se um ficheiro .vistrelrules, para importar noutro computador ou no de um colega.</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Supprimer le modèle</source>
        <translation>Eliminar o modelo</translation>
    </message>
    <message>
        <source>Terminé</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>%d protections · %d exclusions</source>
        <translation>%d proteções · %d exclusões</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Nom du modèle</source>
        <translation>Nome do modelo</translation>
    </message>
    <message>
        <source>Supprimer le modèle « %@ » ?</source>
        <translation>Eliminar o modelo «%@»?</translation>
    </message>
    <message>
        <source>Aucun profil n’est modifié.</source>
        <translation>Nenhum perfil é alterado.</translation>
    </message>
    <message>
        <source>Enregistrer comme modèle</source>
        <translation>Guardar como modelo</translation>
    </message>
    <message>
        <source>Le modèle est une copie : le modifier plus tard ne change pas les profils qui l’ont déjà utilisé. Il suit vos profils dans la synchronisation WebDAV et dans les exports.</source>
        <translation>O modelo é uma cópia: alterá-lo mais tarde não muda os perfis que já o utilizaram. Acompanha os seus perfis na sincronização WebDAV e nas exportações.</translation>
    </message>
    <message>
        <source>Donnez un nom de 1 à 100 caractères au modèle.</source>
        <translation>Dê ao modelo um nome de 1 a 100 caracteres.</translation>
    </message>
    <message>
        <source>Règles</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Ajouter 1 règle</source>
        <translation>Adicionar 1 regra</translation>
    </message>
    <message>
        <source>Ajouter %d règles</source>
        <translation>Adicionar %d regras</translation>
    </message>
    <message>
        <source>Remplacer : %@, %@</source>
        <translation>Substituir: %@, %@</translation>
    </message>
    <message>
        <source>Suppression en cours</source>
        <translation>A eliminar</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Protégé ou exclu · ignoré</source>
        <translation>Protegido ou excluído · ignorado</translation>
    </message>
    <message>
        <source>Protégé pour cette session · ignoré</source>
        <translation>Protegido nesta sessão · ignorado</translation>
    </message>
    <message>
        <source>Protégé par le profil · ignoré</source>
        <translation>Protegido pelo perfil · ignorado</translation>
    </message>
    <message>
        <source>Exclu · ignoré</source>
        <translation>Excluído · ignorado</translation>
    </message>
    <message>
        <source>À modifier dans Profils &gt; Cette session.</source>
        <translation>Altere em Perfis &gt; Esta sessão.</translation>
    </message>
    <message>
        <source>À modifier dans Profils &gt; Protections.</source>
        <translation>Altere em Perfis &gt; Proteções.</translation>
    </message>
    <message>
        <source>À modifier dans Profils &gt; Exclusions.</source>
        <translation>Altere em Perfis &gt; Exclusões.</translation>
    </message>
    <message>
        <source>Suppression</source>
        <translation>Eliminação</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Cible</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Gestionnaire de fichiers</source>
        <translation>Gestor de ficheiros</translation>
    </message>
    <message>
        <source>Espace de travail</source>
        <translation>Espaço de trabalho</translation>
    </message>
    <message>
        <source>Ouvert dans l’éditeur · aucune modification</source>
        <translation>Aberto no editor · sem alterações</translation>
    </message>
    <message>
        <source>Enregistré à %@ · non envoyé</source>
        <translation>Guardado às %@ · não enviado</translation>
    </message>
    <message>
        <source>Modification enregistrée · non envoyée</source>
        <translation>Alteração guardada · não enviada</translation>
    </message>
    <message>
        <source>Vérification et envoi…</source>
        <translation>A verificar e enviar…</translation>
    </message>
    <message>
        <source>Envoyé et vérifié à %@</source>
        <translation>Enviado e verificado às %@</translation>
    </message>
    <message>
        <source>Modification envoyée</source>
        <translation>Alteração enviada</translation>
    </message>
    <message>
        <source>Le fichier du serveur a changé</source>
        <translation>O ficheiro do servidor mudou</translation>
    </message>
    <message>
        <source>Envoi suspendu</source>
        <translation>Envio suspenso</translation>
    </message>
    <message>
        <source>En édition</source>
        <translation>Em edição</translation>
    </message>
    <message>
        <source>Modifié · à envoyer</source>
        <translation>Alterado · por enviar</translation>
    </message>
    <message>
        <source>Envoi…</source>
        <translation>A enviar…</translation>
    </message>
    <message>
        <source>Envoyé</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Conflit</source>
        <translation>Conflito</translation>
    </message>
    <message>
        <source>En pause</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>1 fichier suivi</source>
        <translation>1 ficheiro acompanhado</translation>
    </message>
    <message>
        <source>%lld fichiers suivis</source>
        <translation>%lld ficheiros acompanhados</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés seront supprimés, y compris le contenu des dossiers.</source>
        <translation>Os itens selecionados serão eliminados, incluindo o conteúdo das pastas.</translation>
    </message>
    <message>
        <source>Confirmer le transfert</source>
        <translation>Confirmar a transferência</translation>
    </message>
    <message>
        <source>Chaque élément sera transféré au même emplacement relatif dans le dossier de destination.</source>
        <translation>Cada item será transferido para o mesmo local relativo na pasta de destino.</translation>
    </message>
    <message>
        <source>Les éléments seront transférés dans le dossier de destination ci-dessous.</source>
        <translation>Os itens serão transferidos para a pasta de destino abaixo.</translation>
    </message>
    <message>
        <source>Créer</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Créer un dossier</source>
        <translation>Criar uma pasta</translation>
    </message>
    <message>
        <source>Nom du dossier</source>
        <translation>Nome da pasta</translation>
    </message>
    <message>
        <source>Nouveau nom</source>
        <translation>Novo nome</translation>
    </message>
    <message>
        <source>Renommer « %@ »</source>
        <translation>Mudar o nome de «%@»</translation>
    </message>
    <message>
        <source>Ouvrir « %@ » ?</source>
        <translation>Abrir «%@»?</translation>
    </message>
    <message>
        <source>Ce type de fichier peut exécuter des commandes sur cet ordinateur. Ouvrez-le seulement si vous connaissez son origine.</source>
        <translation>Este tipo de ficheiro pode executar comandos neste computador. Abra-o apenas se conhecer a sua origem.</translation>
    </message>
    <message>
        <source>Ouvrir quand même</source>
        <translation>Abrir mesmo assim</translation>
    </message>
    <message>
        <source>Éléments protégés ignorés : %lld</source>
        <translation>Itens protegidos ignorados: %lld</translation>
    </message>
    <message>
        <source>%lld / %lld éléments</source>
        <translation>%lld / %lld itens</translation>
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
        <translation>Ignorados</translation>
    </message>
    <message>
        <source>Redimensionner la liste des transferts</source>
        <translation>Redimensionar a lista de transferências</translation>
    </message>
    <message>
        <source>Arrêter l’opération</source>
        <translation>Parar a operação</translation>
    </message>
    <message>
        <source>Transferts</source>
        <translation>Transferências</translation>
    </message>
    <message>
        <source>Vider la liste des transferts terminés</source>
        <translation>Limpar as transferências concluídas</translation>
    </message>
    <message>
        <source>Aucun transfert pour le moment</source>
        <translation>Ainda sem transferências</translation>
    </message>
    <message>
        <source>Votre copie locale</source>
        <translation>A sua cópia local</translation>
    </message>
    <message>
        <source>Version du serveur</source>
        <translation>Versão do servidor</translation>
    </message>
    <message>
        <source>Tout terminer</source>
        <translation>Terminar tudo</translation>
    </message>
    <message>
        <source>Copies dans le dossier Espace de travail de l’application, supprimées à la fermeture de Vistrel.</source>
        <translation>Cópias na pasta Espaço de trabalho da aplicação, eliminadas ao fechar o Vistrel.</translation>
    </message>
    <message>
        <source>Envoi automatique après enregistrement : activé</source>
        <translation>Envio automático após guardar: ativado</translation>
    </message>
    <message>
        <source>Envoi automatique après enregistrement : désactivé</source>
        <translation>Envio automático após guardar: desativado</translation>
    </message>
    <message>
        <source>Comparer les versions</source>
        <translation>Comparar versões</translation>
    </message>
    <message>
        <source>Envoyer ma version…</source>
        <translation>Enviar a minha versão…</translation>
    </message>
    <message>
        <source>Remplacer la version comparée ?</source>
        <translation>Substituir a versão comparada?</translation>
    </message>
    <message>
        <source>Votre fichier local remplacera la version du serveur affichée dans la comparaison. Si le serveur a changé à nouveau, l’envoi sera refusé.</source>
        <translation>O seu ficheiro local substituirá a versão do servidor mostrada na comparação. Se o servidor tiver mudado de novo, o envio será recusado.</translation>
    </message>
    <message>
        <source>Envoyer ma version</source>
        <translation>Enviar a minha versão</translation>
    </message>
    <message>
        <source>Ouvrir dans l’éditeur</source>
        <translation>Abrir no editor</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Envoyer et terminer</source>
        <translation>Enviar e terminar</translation>
    </message>
    <message>
        <source>Plus d’actions</source>
        <translation>Mais ações</translation>
    </message>
    <message>
        <source>Copier le chemin local</source>
        <translation>Copiar o caminho local</translation>
    </message>
    <message>
        <source>Terminer sans envoyer…</source>
        <translation>Terminar sem enviar…</translation>
    </message>
    <message>
        <source>Terminer sans envoyer ?</source>
        <translation>Terminar sem enviar?</translation>
    </message>
    <message>
        <source>Vos modifications ne sont pas envoyées. La copie reste dans l’espace de travail et aucun envoi automatique ne sera effectué.</source>
        <translation>As suas alterações não são enviadas. A cópia fica no espaço de trabalho e não será feito nenhum envio automático.</translation>
    </message>
    <message>
        <source>Terminer sans envoyer</source>
        <translation>Terminar sem enviar</translation>
    </message>
    <message>
        <source>Terminer le suivi de tous les fichiers ?</source>
        <translation>Deixar de acompanhar todos os ficheiros?</translation>
    </message>
    <message>
        <source>Certains fichiers ont des modifications non envoyées. Les fichiers en conflit restent suivis jusqu’à votre décision.</source>
        <translation>Alguns ficheiros têm alterações não enviadas. Os ficheiros em conflito continuam acompanhados até à sua decisão.</translation>
    </message>
    <message>
        <source>Transférer les fichiers par double-clic</source>
        <translation>Transferir ficheiros com duplo clique</translation>
    </message>
    <message>
        <source>Le double-clic ouvre toujours les dossiers. Cette option permet de transférer les fichiers par double-clic.</source>
        <translation>O duplo clique abre sempre as pastas. Esta opção permite transferir ficheiros com duplo clique.</translation>
    </message>
    <message>
        <source>Destination des transferts</source>
        <translation>Destino das transferências</translation>
    </message>
    <message>
        <source>Même emplacement dans l’autre volet</source>
        <translation>Mesmo local no outro painel</translation>
    </message>
    <message>
        <source>Dossier actuellement ouvert dans l’autre volet</source>
        <translation>Pasta aberta atualmente no outro painel</translation>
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
        <translation>acesso negado</translation>
    </message>
    <message>
        <source>espace disque insuffisant</source>
        <translation>espaço em disco insuficiente</translation>
    </message>
    <message>
        <source>disque en lecture seule</source>
        <translation>disco só de leitura</translation>
    </message>
    <message>
        <source>fichier ou dossier introuvable</source>
        <translation>ficheiro ou pasta não encontrado</translation>
    </message>
    <message>
        <source>erreur de lecture ou d’écriture sur le disque</source>
        <translation>erro de leitura ou escrita no disco</translation>
    </message>
    <message>
        <source>erreur du système (code %1)</source>
        <translation>erro do sistema (código %1)</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>ficheiro demasiado grande</translation>
    </message>
    <message>
        <source>%d élément non affiché</source>
        <translation>%d item não apresentado</translation>
    </message>
    <message>
        <source>%d éléments non affichés</source>
        <translation>%d itens não apresentados</translation>
    </message>
    <message>
        <source>… et %d autres.</source>
        <translation>… e mais %d.</translation>
    </message>
    <message>
        <source>Le nom du profil contient un caractère chargé de trop de signes combinés.</source>
        <translation>O nome do perfil contém um carácter com demasiados sinais combinados.</translation>
    </message>
    <message>
        <source>Les règles n’ont pas été retirées : le profil a changé pendant l’exportation.</source>
        <translation>As regras não foram retiradas: o perfil mudou durante a exportação.</translation>
    </message>
    <message>
        <source>c’est un lien symbolique, que Vistrel ne suit pas</source>
        <translation>é uma ligação simbólica, que o Vistrel não segue</translation>
    </message>
    <message>
        <source>c’est un fichier spécial (tube, socket ou périphérique)</source>
        <translation>é um ficheiro especial (pipe, socket ou dispositivo)</translation>
    </message>
    <message>
        <source>« %@ » n’est pas pris en charge : %@.</source>
        <translation>« %@ » não é suportado: %@.</translation>
    </message>
    <message>
        <source>Choix nécessaire avant le transfert</source>
        <translation>Escolha necessária antes da transferência</translation>
    </message>
    <message>
        <source>Aucun transfert en cours</source>
        <translation>Nenhuma transferência em curso</translation>
    </message>
    <message>
        <source>Prêt à transférer</source>
        <translation>Pronto para transferir</translation>
    </message>
    <message>
        <source>Transfert en cours</source>
        <translation>Transferência em curso</translation>
    </message>
    <message>
        <source>Transfert terminé</source>
        <translation>Transferência terminada</translation>
    </message>
    <message>
        <source>Progression estimée par étapes</source>
        <translation>Progresso estimado por etapas</translation>
    </message>
    <message>
        <source>Des modifications dans le dossier local cible nécessitent votre choix.</source>
        <translation>Há alterações na pasta local de destino que requerem a sua escolha.</translation>
    </message>
    <message>
        <source>Des modifications distantes nécessitent votre choix.</source>
        <translation>Há alterações remotas que requerem a sua escolha.</translation>
    </message>
    <message>
        <source>Examiner</source>
        <translation>Rever</translation>
    </message>
    <message>
        <source>le serveur ne le décrit ni comme un fichier, ni comme un dossier, ni comme un lien</source>
        <translation>o servidor não o descreve nem como ficheiro, nem como pasta, nem como ligação</translation>
    </message>
    <message>
        <source>le serveur le décrit de façon illisible</source>
        <translation>o servidor descreve-o de forma ilegível</translation>
    </message>
    <message>
        <source>Aucun hôte n’est indiqué. Saisissez le nom ou l’adresse IP du serveur.</source>
        <translation>Não foi indicado nenhum anfitrião. Introduza o nome ou o endereço IP do servidor.</translation>
    </message>
    <message>
        <source>Caractères refusés dans l’hôte « %1 » : %2. Saisissez seulement le nom ou l’adresse IP du serveur, sans protocole, identifiant ni chemin.</source>
        <translation>Carateres recusados no anfitrião « %1 »: %2. Introduza apenas o nome ou o endereço IP do servidor, sem protocolo, utilizador nem caminho.</translation>
    </message>
    <message>
        <source>Le port %1 n’est pas valide. Saisissez un port entre 1 et 65535.</source>
        <translation>A porta %1 não é válida. Introduza uma porta entre 1 e 65535.</translation>
    </message>
    <message>
        <source>L’identifiant ou le mot de passe contient un caractère de contrôle : il ne peut pas être envoyé au serveur.</source>
        <translation>O utilizador ou a palavra-passe contém um caráter de controlo: não pode ser enviado para o servidor.</translation>
    </message>
    <message>
        <source>Le chemin distant « %1 » doit commencer par « / ».</source>
        <translation>O caminho remoto « %1 » tem de começar por « / ».</translation>
    </message>
    <message>
        <source>Le chemin distant « %1 » contient l’élément « %2 », qui n’est pas accepté.</source>
        <translation>O caminho remoto « %1 » contém o elemento « %2 », que não é aceite.</translation>
    </message>
    <message>
        <source>Le chemin distant dépasse %1 caractères.</source>
        <translation>O caminho remoto excede %1 carateres.</translation>
    </message>
    <message>
        <source>Caractères refusés dans le chemin distant « %1 » : %2.</source>
        <translation>Carateres recusados no caminho remoto « %1 »: %2.</translation>
    </message>
    <message>
        <source>Le serveur FTP a envoyé pour le dossier « %1 » une liste illisible : une ligne ne décrit aucun élément. Rien n’y a été modifié.</source>
        <translation>O servidor FTP enviou para a pasta « %1 » uma lista ilegível: uma linha não descreve nenhum elemento. Nada nela foi alterado.</translation>
    </message>
    <message>
        <source>Le certificat TLS du serveur FTP est signé par une autorité que cet ordinateur ne reconnaît pas (certificat autosigné ou autorité privée). La connexion a été bloquée. Si vous faites confiance à cette autorité, ajoutez son certificat aux autorités du système, puis réessayez.</source>
        <translation>O certificado TLS do servidor FTP está assinado por uma autoridade que este computador não reconhece (certificado autoassinado ou autoridade privada). A ligação foi bloqueada. Se confia nesta autoridade, adicione o respetivo certificado às autoridades do sistema e tente novamente.</translation>
    </message>
    <message>
        <source>Le certificat TLS du serveur FTP est expiré ou pas encore valide. La connexion a été bloquée. Vérifiez la date et l’heure de cet ordinateur, ou demandez à l’hébergeur de renouveler le certificat.</source>
        <translation>O certificado TLS do servidor FTP expirou ou ainda não é válido. A ligação foi bloqueada. Verifique a data e a hora deste computador, ou peça ao fornecedor de alojamento que renove o certificado.</translation>
    </message>
    <message>
        <source>La liste du dossier « %1 » envoyée par le serveur dépasse la limite de %2 Mio : le dossier contient trop d’éléments pour être comparé. Rien n’y a été modifié.</source>
        <translation>A lista da pasta « %1 » enviada pelo servidor excede o limite de %2 MiB: a pasta contém demasiados elementos para ser comparada. Nada nela foi alterado.</translation>
    </message>
    <message>
        <source>Le serveur a mis trop de temps à envoyer la liste du dossier distant « %@ » : elle a été abandonnée. Vérifiez la connexion et l’état du serveur, puis réessayez.</source>
        <translation>O servidor demorou demasiado a enviar a lista da pasta remota « %@ », que foi abandonada. Verifique a ligação e o estado do servidor e tente novamente.</translation>
    </message>
    <message>
        <source>L’historique des déploiements était trop volumineux pour être lu en entier : il a été mis de côté sous « %@ ». Les opérations lues au début du fichier restent affichées.</source>
        <translation>O histórico de implementações era demasiado grande para ser lido por inteiro: foi posto de parte como « %@ ». As operações lidas no início do ficheiro continuam a ser apresentadas.</translation>
    </message>
    <message>
        <source>ce n’est pas un fichier ordinaire</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>Les réglages de Vistrel étaient endommagés : le fichier a été mis de côté sous « %@ ». Vistrel a repris ses réglages par défaut ; ceux que vous choisirez seront enregistrés dans un nouveau fichier.</source>
        <translation>As definições do Vistrel estavam danificadas: o ficheiro foi posto de parte como « %@ ». O Vistrel voltou às definições predefinidas; as que escolher serão guardadas num novo ficheiro.</translation>
    </message>
    <message>
        <source>Les réglages de Vistrel dans « %@ » sont endommagés et n’ont pas pu être mis de côté : %@. Vistrel a repris ses réglages par défaut ; vos choix ne seront enregistrés qu’une fois ce fichier déplacé.</source>
        <translation>As definições do Vistrel em « %@ » estão danificadas e não puderam ser postas de parte: %@. O Vistrel voltou às definições predefinidas; as suas escolhas só serão guardadas depois de este ficheiro ser movido.</translation>
    </message>
    <message>
        <source>Les réglages de Vistrel ne peuvent pas être lus dans « %@ » : %@. Ce fichier est laissé tel quel : Vistrel a repris ses réglages par défaut, et ce que vous changerez sera perdu à la fermeture.</source>
        <translation>As definições do Vistrel não podem ser lidas em « %@ »: %@. Este ficheiro é deixado tal como está: o Vistrel voltou às definições predefinidas, e o que alterar perder-se-á ao fechar.</translation>
    </message>
    <message>
        <source>Les réglages de Vistrel ne peuvent plus être enregistrés dans « %@ » : %@. Ce fichier est laissé tel quel : ce que vous changerez à partir de maintenant sera perdu à la fermeture.</source>
        <translation>As definições do Vistrel já não podem ser guardadas em « %@ »: %@. Este ficheiro é deixado tal como está: o que alterar a partir de agora perder-se-á ao fechar o Vistrel.</translation>
    </message>
    <message>
        <source>Aucune application de messagerie n’a pu être ouverte.</source>
        <translation>Não foi possível abrir nenhuma aplicação de e-mail.</translation>
    </message>
    <message>
        <source>Copier l’image</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Envoyer par e-mail…</source>
        <translation>Enviar por e-mail…</translation>
    </message>
    <message>
        <source>Le chemin indiqué ne correspond à aucun dossier. Vérifiez-le, puis validez à nouveau.</source>
        <translation>O caminho indicado não corresponde a nenhuma pasta. Verifique-o e confirme novamente.</translation>
    </message>
    <message>
        <source>Le dossier indiqué ne peut pas être lu. Vérifiez ses droits d’accès, puis réessayez.</source>
        <translation>Não é possível ler a pasta indicada. Verifique as permissões de acesso e tente novamente.</translation>
    </message>
    <message>
        <source>Ce dossier s’affichera à la fin de l’opération en cours.</source>
        <translation>Esta pasta será apresentada quando a operação em curso terminar.</translation>
    </message>
    <message>
        <source>Le dossier distant « %@ » est introuvable sur le serveur. Vérifiez le dossier distant du profil dans Profils › Dossiers.</source>
        <translation>A pasta remota « %@ » não foi encontrada no servidor. Verifique a pasta remota do perfil em Perfis › Pastas.</translation>
    </message>
    <message>
        <source>Afficher la raison de l’échec</source>
        <translation>Mostrar o motivo da falha</translation>
    </message>
</context>
</TS>
