/*
 * Checks what start-up does when the application folder chosen earlier cannot be used. If the
 * folder has vanished and sync is on, the profiles are rebuilt from the server in a private
 * recovery library; with sync off, the failure stays and the settings are kept. If the folder is
 * there but its library is damaged, nothing happens until a retry is asked for, and the damaged
 * file is never written over. The chosen folder and the log capture are set up before the computer
 * is created, because the load under test happens while it is being built.
 */
#include "CloudComputer.h"
#include "app/AppLog.h"
#include "app/AppSettings.h"
#include "model/ErrorMessages.h"
#include "platform/AppFileLocationError.h"
#include "platform/AppFolderChecks.h"
#include "support/WaitFor.h"
#include "sync/MemoryCloudTransport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::CloudComputer;
using testing::cloudWith;
using testing::named;

// Keeps the lines the application area logs (where the restoration writes) while it lives.
class RestorationLog {
public:
    // Qt takes a plain function as message handler, so the handler reaches this object through a
    // static pointer. The pointer is set before the handler is installed, so no line is missed.
    RestorationLog() {
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler(&RestorationLog::handle);
    }
    ~RestorationLog() {
        // The former handler comes back before the pointer is cleared. Only one instance may live
        // at a time, since a second would take over the pointer and leave it null at its end.
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    // A copy would share the static pointer, and its destructor would put the old handler back
    // while the first object still listens.
    RestorationLog(const RestorationLog&) = delete;
    RestorationLog& operator=(const RestorationLog&) = delete;

    const QStringList& lines() const { return m_lines; }
    bool has(const QString& part) const {
        return std::any_of(m_lines.cbegin(), m_lines.cend(),
                           [&](const QString& line) { return line.contains(part); });
    }

private:
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message) {
        // The category can be null, hence the check before the comparison by text. Lines of other
        // categories are dropped, not passed on to the former handler.
        if (s_lines && context.category && QByteArray(context.category) == appLog().categoryName())
            s_lines->append(message);
    }

    static inline QStringList* s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// The application folder the user chose in an earlier session, its bookmark stored, and the
// sync bookkeeping of that session.
struct ChosenFolder {
    // The folder is really created before its bookmark is taken; a test that needs it gone removes
    // it afterwards and so keeps a bookmark to a place that once existed.
    ChosenFolder() {
        root = place.filePath(QStringLiteral("Vistrel"));
        QDir().mkpath(root + u'/' + QString::fromUtf16(libraryFolderName));
        bookmark = testing::folderBookmark(root);
    }

    QString library() const {
        return root + u'/' + QString::fromUtf16(libraryFolderName) +
               QStringLiteral("/profiles.vistrel");
    }

    // Makes the model of `fakes` read its library through the stored bookmark, with sync on
    // or off, the way a start-up after that session does.
    void install(testing::ModelServices& fakes, bool syncOn) const {
        // Both keys hold the same bookmark, and the new store gets it as its default too, so the
        // settings and the store agree on the folder.
        fakes.settings->setValue(settingsKeys::appFilesRootBookmark, bookmark);
        fakes.settings->setValue(settingsKeys::appFilesWorkspaceBookmark, bookmark);
        fakes.services.configStore = std::make_shared<ConfigStore>(
            fakes.services.workers, fakes.services.keyStore, fakes.services.folderBookmarks,
            AppFolderDefaults{bookmark, root, false});
        CloudSyncState state;
        state.isEnabled = syncOn;
        // This base belongs to a profile with a random id that neither the library nor the server
        // holds. After a rebuild exactly one profile is expected, the server's, so this leftover
        // must not add or remove anything.
        state.profileBases.insert(QUuid::createUuid(), SyncedProfile(named("Ancien"), Date{1}));
        fakes.settings->setValue(settingsKeys::cloudSyncState,
                                 QJsonDocument(state.toJson()).toJson(QJsonDocument::Compact));
    }

    QTemporaryDir place;
    QString root;
    QByteArray bookmark;
};

// The library a rebuild writes, inside the test's own data home and apart from the chosen folder.
QString recoveryLibrary(const testing::ScopedDataHome& home) {
    return home.applicationFolder() + u'/' + QString::fromUtf16(recoveryFolderName) +
           QStringLiteral("/profiles.vistrel");
}

TEST(AppModelCloudRebuildTest, AVanishedFolderIsRebuiltFromTheCloudOnlyWithSyncOn) {
    for (const bool syncOn : {true, false}) {
        SCOPED_TRACE(syncOn ? "sync on" : "sync off");
        testing::ScopedDataHome home;
        auto server = cloudWith({named("Du cloud")});
        ChosenFolder chosen;
        // Removed after the bookmark was stored and before the model starts: the log is then
        // expected to say that the grant is there (grant=1) and the folder is not (gone=1).
        ASSERT_TRUE(QDir(chosen.root).removeRecursively());
        // Created before the computer, whose construction already writes the diagnosis.
        RestorationLog log;
        CloudComputer here(std::make_shared<MemoryCloudTransport>(server), {},
                           [&](testing::ModelServices& fakes) { chosen.install(fakes, syncOn); });
        const SettingsStore& preferences = *here.fakes.settings;

        ASSERT_FALSE(log.lines().isEmpty());
        EXPECT_TRUE(log.lines().first().startsWith(QStringLiteral("App folder unreadable: ")));
        EXPECT_TRUE(log.lines().first().contains(QStringLiteral("grant=1")));
        EXPECT_TRUE(log.lines().first().contains(QStringLiteral("gone=1")));
        EXPECT_TRUE(log.lines().first().endsWith(syncOn ? QStringLiteral("sync=1")
                                                        : QStringLiteral("sync=0")));
        if (syncOn) {
            EXPECT_TRUE(log.has(QStringLiteral(
                "App folder vanished: rebuilding from the WebDAV sync in the private library")));
            EXPECT_FALSE(here.model->configurationLoadFailed());
            ASSERT_EQ(here.model->profiles().size(), 1u);
            EXPECT_EQ(here.model->profiles().front().name, QStringLiteral("Du cloud"));
            EXPECT_FALSE(here.model->cloudSync().cloudLibraryLost());
            // The model runs on the recovery library and no longer counts as having access to a
            // chosen folder, so both flags are checked.
            EXPECT_TRUE(here.model->appFilesRecovered());
            EXPECT_FALSE(here.model->appFilesAuthorized());
            EXPECT_TRUE(preferences.boolean(settingsKeys::appFilesRecoveryLibrary));
            // A rebuild forgets both bookmarks, so a later start does not look in the lost place
            // again. With sync off, the root bookmark must stay exactly as it was.
            EXPECT_FALSE(preferences.data(settingsKeys::appFilesRootBookmark));
            EXPECT_FALSE(preferences.data(settingsKeys::appFilesWorkspaceBookmark));
            EXPECT_TRUE(QFile::exists(recoveryLibrary(home)));
            EXPECT_FALSE(QFileInfo::exists(chosen.root)) << "nothing is made in the lost place";
        } else {
            // The diagnosis is the only line here; a second one would mean that a rebuild had been
            // started.
            EXPECT_EQ(log.lines().size(), 1);
            EXPECT_TRUE(here.model->configurationLoadFailed());
            EXPECT_TRUE(here.model->profiles().empty());
            EXPECT_EQ(
                here.model->errorMessage(),
                userFacingErrorMessage(AppFileLocationError(AppFileLocationError::Case::vanished),
                                       here.model->profile().connectionProtocol,
                                       OperationContext::fileOperation, here.model->appLanguage()));
            EXPECT_EQ(preferences.data(settingsKeys::appFilesRootBookmark), chosen.bookmark);
            EXPECT_FALSE(QFile::exists(recoveryLibrary(home)));
            // The retry through the cloud is for sync only.
            here.model->retryConfigurationLoadIfNeeded();
            here.settle();
            EXPECT_TRUE(here.model->configurationLoadFailed());
            EXPECT_FALSE(QFile::exists(recoveryLibrary(home)));
        }
    }
}

TEST(AppModelCloudRebuildTest, AnUnreadableLibraryStaysUntouchedUntilTheRetryRebuildsElsewhere) {
    testing::ScopedDataHome home;
    auto server = cloudWith({named("Du cloud")});
    ChosenFolder chosen;
    const QByteArray damaged("not a library");
    {
        // The constructor made the library's folder but no file. The inner scope closes this file,
        // so its bytes are on disk before the model reads them.
        QFile file(chosen.library());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    RestorationLog log;
    CloudComputer here(std::make_shared<MemoryCloudTransport>(server), {},
                       [&](testing::ModelServices& fakes) { chosen.install(fakes, true); });
    // The folder is there: no diagnosis, no rebuild, and no restore over it.
    EXPECT_TRUE(here.model->configurationLoadFailed());
    EXPECT_TRUE(log.lines().isEmpty());
    // Five minutes of the test's clock, to show that no delayed sync or restore fills the model
    // while the library is unreadable.
    here.passTime(300);
    EXPECT_TRUE(here.model->profiles().empty());

    // A rebuild whose library cannot be made says why and changes nothing more.
    QTemporaryDir blocked;
    // A regular file used as a parent folder: creating a directory below it must fail, whatever
    // rights the test runs with.
    const QString notAFolder = blocked.filePath(QStringLiteral("fichier"));
    {
        QFile file(notAFolder);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    AppModelTestAccess(*here.model)
        .setRecoveryLibraryDirectory(notAFolder + QStringLiteral("/Profils"));
    // Kept so that the wait below can see the message change. The load has already failed, so the
    // failure flag alone could not show that the retry had ended.
    const std::optional<QString> unreadable = here.model->errorMessage();
    here.model->retryConfigurationLoadIfNeeded();
    // The retry keeps no handle: its end shows in what the model says.
    ASSERT_TRUE(QTest::qWaitFor([&] { return here.model->errorMessage() != unreadable; }, 20000));
    EXPECT_TRUE(here.model->configurationLoadFailed());
    EXPECT_TRUE(here.model->errorMessage());
    EXPECT_TRUE(here.model->profiles().empty());

    // Without an override the rebuild uses its usual place, the one recoveryLibrary() names.
    AppModelTestAccess(*here.model).setRecoveryLibraryDirectory(std::nullopt);
    here.model->retryConfigurationLoadIfNeeded();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Both conditions are needed: a load still under way could have cleared the failure
            // without having brought the profiles yet.
            return !here.model->configurationLoadFailed() && !here.model->isLoadingConfiguration();
        },
        20000));
    // Lets the work that follows the load finish before the profiles and the message are checked.
    here.settle();
    EXPECT_FALSE(here.model->configurationLoadFailed());
    EXPECT_FALSE(here.model->errorMessage());
    ASSERT_EQ(here.model->profiles().size(), 1u);
    EXPECT_EQ(here.model->profiles().front().name, QStringLiteral("Du cloud"));
    EXPECT_TRUE(log.has(QStringLiteral("rebuilding from the WebDAV sync")));
    EXPECT_TRUE(QFile::exists(recoveryLibrary(home)));

    // Read back from disk after the successful rebuild: the damaged library must still hold the
    // same bytes, as it may be all that is left to recover by hand.
    QFile file(chosen.library());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
}

} // namespace
} // namespace vistrel
