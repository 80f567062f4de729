// The folders of the edited profile: the local source folder picked or typed, the local
// target folder picked, and the remote folder typed.
#include "app/AppModel.h"
#include "core/LocalizedText.h"
#include "core/Unicode.h"
#include "local/files/LocalIO.h"
#include "model/ErrorMessages.h"
#include "model/ServerAddress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>
#include <unistd.h>

namespace vistrel {

namespace {

// What the typed source folder is, looked at once off the main thread, with its bookmark
// made when it is a folder the user can read.
struct TypedFolderLook {
    bool exists = false;
    bool isFolder = false;
    bool isReadable = false;
    std::optional<QByteArray> bookmark;
};

// Linux has no sandbox to grant access through a dialog: a folder the user can read and enter
// is one the program can publish, so it applies as typed.
TypedFolderLook lookAtTypedFolder(const QString& path, const FolderBookmarks& bookmarks) {
    TypedFolderLook look;
    const QFileInfo info(path);
    look.exists = info.exists();
    look.isFolder = info.isDir();
    look.isReadable =
        look.isFolder && ::access(QFile::encodeName(path).constData(), R_OK | X_OK) == 0;
    if (!look.isReadable)
        return look;
    try {
        look.bookmark = bookmarks.make(path);
    } catch (const std::exception&) {
        // The folder is applied without it, which says the folder could not be authorised.
    }
    return look;
}

// "~" and "~/…" stand for the home folder; "~user" is not expanded.
QString expandedTilde(const QString& text) {
    if (text == u"~")
        return QDir::homePath();
    if (text.startsWith(u"~/"))
        return QDir::homePath() + text.mid(1);
    return text;
}

} // namespace

bool AppModel::folderAnswerApplies(const QUuid& id) const {
    return hasSelectedProfile() && m_profile.id == id && !m_phase.isBusy() && !m_isTerminating &&
           !m_folderCheck;
}

QCoro::Task<std::optional<QString>> AppModel::askForFolder(FolderChooser::Request request) {
    if (!m_services.folderChooser)
        co_return std::nullopt;
    QPointer<AppModel> self(this);
    const QUuid asked = m_profile.id;
    // The chooser may go with the model while its dialog is open.
    const std::shared_ptr<FolderChooser> chooser = m_services.folderChooser;
    auto choosing = chooser->chooseFolder(std::move(request));
    const std::optional<QString> chosen = co_await choosing;
    // The dialog may stay open for long: its answer is for the profile it was opened for.
    if (!self || !chosen || !folderAnswerApplies(asked))
        co_return std::nullopt;
    co_return chosen;
}

QCoro::Task<std::optional<QByteArray>> AppModel::makeFolderBookmark(QString path) {
    const std::shared_ptr<LocalIO> io = m_services.localIO;
    auto make = [bookmarks = m_services.folderBookmarks, path = std::move(path)](LocalWork&) {
        return bookmarks->make(path);
    };
    try {
        co_return co_await io->run(localStallTimeout, std::move(make));
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

std::shared_ptr<TaskHandle> AppModel::chooseSourceFolder() {
    if (!hasSelectedProfile() || m_phase.isBusy() || m_isPreparingAppFiles || m_folderCheck)
        return nullptr;
    const bool local = m_profile.connectionProtocol == RemoteProtocol::local;
    FolderChooser::Request request;
    request.title = localizedText(local ? Fr::text("Choisir le dossier local source")
                                        : Fr::text("Choisir le dossier local"),
                                  m_appLanguage);
    request.message = localizedText(
        local ? Fr::text("Tous les fichiers et sous-dossiers de ce dossier pourront être copiés "
                         "vers le dossier local cible.")
              : Fr::text("Tous les fichiers et sous-dossiers de ce dossier pourront être "
                         "comparés avec le dossier distant."),
        m_appLanguage);
    request.acceptLabel = localizedText(Fr::text("Choisir"), m_appLanguage);
    request.startFolder = m_profile.sourcePath;
    request.allowsNewFolders = false;
    auto body = [this, request = std::move(request)](std::stop_token) -> QCoro::Task<void> {
        return chooseAndApplySourceFolder(request);
    };
    return TaskHandle::start(std::move(body));
}

QCoro::Task<void> AppModel::chooseAndApplySourceFolder(FolderChooser::Request request) {
    QPointer<AppModel> self(this);
    auto asking = askForFolder(std::move(request));
    const std::optional<QString> chosen = co_await asking;
    if (!self || !chosen)
        co_return;
    // A folder the user picked is one they may also have files written into.
    auto applying = applySourceFolder(*chosen, std::nullopt, true);
    co_await applying;
}

std::shared_ptr<TaskHandle> AppModel::applyTypedSourcePath(const QString& text) {
    if (!hasSelectedProfile() || m_phase.isBusy() || m_folderCheck)
        return nullptr;
    const QString typed = expandedTilde(unicode::trimmedWhitespaceAndNewlines(text));
    if (!typed.startsWith(u'/') || unicode::containsLineBreak(typed) || typed.contains(QChar(0))) {
        setErrorMessage(WordedText::key(
            Fr::text("Saisissez un chemin absolu vers un dossier, commençant par / ou ~.")));
        return nullptr;
    }
    const QString path = QDir::cleanPath(typed);
    if (unicode::canonicallyEqual(path, m_profile.sourcePath))
        return nullptr;
    auto body = [this, path](std::stop_token) { return applyTypedSourceFolder(path); };
    return TaskHandle::start(std::move(body));
}

QCoro::Task<void> AppModel::applyTypedSourceFolder(QString path) {
    QPointer<AppModel> self(this);
    const QUuid asked = m_profile.id;
    const bool allowsWriting = m_profile.sourceAllowsWriting;
    const std::shared_ptr<LocalIO> io = m_services.localIO;
    auto look = [path, bookmarks = m_services.folderBookmarks](LocalWork&) {
        return lookAtTypedFolder(path, *bookmarks);
    };
    TypedFolderLook found;
    try {
        found = co_await io->run(localStallTimeout, std::move(look));
    } catch (const std::exception&) {
        if (self && folderAnswerApplies(asked))
            setErrorMessage(userFacingErrorWords(std::current_exception(),
                                                 m_profile.connectionProtocol,
                                                 OperationContext::fileOperation));
        co_return;
    }
    if (!self || !folderAnswerApplies(asked))
        co_return;
    if (!found.exists) {
        setErrorMessage(WordedText::key(Fr::text("Le chemin indiqué ne correspond à aucun dossier. "
                                                 "Vérifiez-le, puis validez à nouveau.")));
        co_return;
    }
    if (!found.isFolder) {
        setErrorMessage(WordedText::key(
            Fr::text("Le chemin indiqué correspond à un fichier. Choisissez un dossier.")));
        co_return;
    }
    if (!found.isReadable) {
        setErrorMessage(WordedText::key(Fr::text("Le dossier indiqué ne peut pas être lu. "
                                                 "Vérifiez ses droits d’accès, puis réessayez.")));
        co_return;
    }
    auto applying = applySourceFolder(path, found.bookmark, allowsWriting);
    co_await applying;
}

std::shared_ptr<TaskHandle> AppModel::chooseTargetFolder() {
    if (!hasSelectedProfile() || m_profile.connectionProtocol != RemoteProtocol::local ||
        m_phase.isBusy() || m_isPreparingAppFiles || m_folderCheck)
        return nullptr;
    FolderChooser::Request request;
    request.title = localizedText(Fr::text("Choisir le dossier local cible"), m_appLanguage);
    request.message =
        localizedText(Fr::text("Les fichiers du dossier local source y seront copiés. Chaque "
                               "version remplacée ou supprimée est gardée."),
                      m_appLanguage);
    request.acceptLabel = localizedText(Fr::text("Choisir"), m_appLanguage);
    request.startFolder = m_profile.targetPath;
    // A new, empty folder is a fine place to publish into.
    request.allowsNewFolders = true;
    auto body = [this, request = std::move(request)](std::stop_token) -> QCoro::Task<void> {
        return chooseAndApplyTargetFolder(request);
    };
    return TaskHandle::start(std::move(body));
}

QCoro::Task<void> AppModel::chooseAndApplyTargetFolder(FolderChooser::Request request) {
    QPointer<AppModel> self(this);
    auto asking = askForFolder(std::move(request));
    const std::optional<QString> chosen = co_await asking;
    if (!self || !chosen)
        co_return;
    auto applying = applyTargetFolder(*chosen);
    co_await applying;
}

bool AppModel::applyTypedRemotePath(const QString& text) {
    if (!hasSelectedProfile() || m_phase.isBusy() || m_isTerminating)
        return false;
    // Only spaces and tabs are trimmed: any other control character was refused before.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == u' ' || text[begin] == u'\t'))
        ++begin;
    while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    const QString trimmed = text.sliced(begin, end - begin);
    const QStringList parts = trimmed.split(u'/', Qt::SkipEmptyParts);
    // The check archives and transports make too; typing nothing names no folder.
    if (trimmed.isEmpty() || remoteRootProblem(text)) {
        setErrorMessage(
            WordedText::key(Fr::text("Saisissez un chemin distant absolu commençant par "
                                     "/, sans . ni .. ni caractère de contrôle.")));
        return false;
    }
    const QString root = u'/' + parts.join(u'/');
    if (root != m_profile.normalizedRemoteRoot())
        updateProfileField(&SyncProfile::remoteRoot, root);
    return true;
}

} // namespace vistrel
