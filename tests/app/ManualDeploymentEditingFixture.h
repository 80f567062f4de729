#pragma once

#include "app/ManualDeploymentFixture.h"
#include "app/SessionProtectionAccessError.h"
#include "core/LocalizedText.h"
#include "model/ManualDeploymentError.h"
#include "platform/WorkspaceFileLauncher.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <sys/stat.h>

namespace vistrel::testing {

// Records what the model hands to the desktop, without starting anything.
class FakeLauncher final : public FileOpeningApplicationLaunching {
public:
    struct Opening {
        QString file;
        std::optional<QString> application;
    };
    std::vector<Opening> openings;
    QStringList revealed;
    QCoro::Task<void> open(QString file, std::optional<QString> application) override {
        openings.push_back({file, application});
        co_return;
    }
    void reveal(QString path) override { revealed << path; }
};

// Remote editing on the fake server (or the real local target), the real editing service on a
// workspace in the test's application folder and a private temporary folder, the fake clock.
class ManualEditingTest : public ManualDeploymentTest {
protected:
    using State = RemoteEditingSession::State;

    QTemporaryDir temporaryDir;
    QByteArray savedTemporary = qgetenv("TMPDIR");
    std::shared_ptr<FakeLauncher> launcher = std::make_shared<FakeLauncher>();

    ManualEditingTest() { qputenv("TMPDIR", temporaryDir.path().toUtf8()); }
    ~ManualEditingTest() override {
        if (savedTemporary.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTemporary);
    }

    QString workspace() const {
        return QFileInfo(appFilesDir.path()).canonicalFilePath() +
               QStringLiteral("/Espace de travail");
    }
    // A server profile with the validated upload, its files listed at the root.
    void openServer(const std::vector<std::pair<QString, QByteArray>>& files,
                    bool automaticSending = false) {
        fakes.settings->setValue(settingsKeys::appFilesRootBookmark,
                                 folderBookmark(appFilesDir.path()));
        fakes.settings->setValue(QStringLiteral("fileOpening.automaticallyUploadEdits"),
                                 automaticSending);
        SyncProfile profile = serverProfile();
        profile.confirmManualDownload = false;
        server().offersUploadValidated = true;
        for (const auto& [path, content] : files) {
            const QStringList parts = path.split(u'/');
            for (int i = 1; i < parts.size(); ++i)
                if (!server().hasFolder(parts.mid(0, i).join(u'/')))
                    server().addFolder(parts.mid(0, i).join(u'/'));
            server().addFile(path, content);
        }
        fakes.services.fileLauncher = launcher;
        open(profile);
        loadPanes();
    }
    // Opens a folder of the remote pane and waits for its listing.
    void openRemoteFolder(const QString& folder) {
        manual->openDirectory(folder, ManualPaneSide::remote);
        ASSERT_TRUE(settle([&] {
            return idle() && !manual->remoteEntries().empty() &&
                   manual->remoteEntries().front().relativePath.startsWith(
                       folder.isEmpty() ? folder : folder + u'/');
        }));
    }
    bool openingDone() const { return !manual->isOpeningFile() && idle(); }
    // Opens a server file for editing and waits for the opening to end.
    void edit(const QString& path) {
        manual->editRemoteFile(path, std::nullopt, false);
        ASSERT_TRUE(settle([&] { return openingDone(); }));
    }
    // The session's message in the model's language, as its card shows it.
    std::optional<QString> shownMessage(std::size_t index = 0) const {
        const std::optional<WordedText>& words = session(index).message;
        return words ? std::optional(words->in(app->appLanguage())) : std::nullopt;
    }
    const RemoteEditingSession& session(std::size_t index = 0) const {
        return manual->editingSessions().at(index);
    }
    // One tick of the watch: a second passes and the poll it wakes has finished.
    // One second on the clock, and back once every session's watch has checked its copy and
    // waits again: with several sessions, the first watch back says nothing of the others.
    void poll(int times = 1) {
        for (int i = 0; i < times; ++i) {
            const std::size_t watches = std::max<std::size_t>(1, manual->editingSessions().size());
            const std::size_t before = fakes.clock->pauses().size();
            fakes.clock->advance(1);
            ASSERT_TRUE(settle([&] { return fakes.clock->pauses().size() >= before + watches; }));
        }
    }
    // Writes the copy in place, keeping its inode, as an editor that saves in place.
    static void overwrite(const QString& file, const QByteArray& content) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(content), content.size());
    }
    static int modeOf(const QString& path) {
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            return -1;
        return int(info.st_mode & 07777);
    }
    QString staleText() const {
        return text("Le profil ou le dossier a changé. Actualisez puis sélectionnez à nouveau les "
                    "éléments.");
    }
    QString conflictText() const {
        return text("Le fichier du serveur a changé depuis son ouverture. Votre copie locale est "
                    "conservée. Comparez les versions avant de choisir celle à envoyer.");
    }
    void sendAndWait(const QUuid& id, bool replacing = false) {
        manual->sendEditingSession(id, replacing);
        ASSERT_TRUE(settle([&] {
            return idle() && !manual->isStartingOperation() && manual->editingSession(id) &&
                   manual->editingSession(id)->state != State::sending;
        }));
    }
};

} // namespace vistrel::testing
