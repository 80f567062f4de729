// The model's side of the history: recording each transfer run, clearing, waiting for a
// clearing, and the notification of the finished run.
#include "app/AppModelFixture.h"
#include "app/AppTestSupport.h"
#include "app/GatedHistoryStore.h"
#include "core/LocalizedText.h"
#include "model/MessageFormat.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <csignal>
#include <future>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace vistrel {
namespace {

using Outcome = DeploymentRecord::Outcome;
using Status = DeploymentRecord::FileResult::Status;

DeploymentRecord storedRecord(const QString& name) {
    DeploymentRecord record;
    record.id = QUuid::createUuid();
    record.date = Date::fromSecondsSince1970(1.7e9);
    record.status = QStringLiteral("Réussi");
    record.profileName = name;
    return record;
}

struct Recording {
    testing::ModelServices fakes;
    std::unique_ptr<AppModel> model = fakes.makeModel();

    // A run of `total` files of which `successful` succeeded and `failed` failed.
    void run(int successful, int failed, int total) {
        TransferProgress progress;
        progress.totalFiles = total;
        progress.successfulFiles = successful;
        progress.failedFiles = failed;
        progress.completedFiles = successful + failed;
        progress.transferredBytes = 4096;
        AppModelTestAccess(*model).setProgress(progress);
        AppModelTestAccess(*model).setTransferStartedAt(fakes.clock->now());
        fakes.clock->advance(12);
    }
    void record(Outcome outcome, const SyncProfile& profile) {
        testing::waitFor(model->recordDeployment(outcome, profile));
    }
    QString historyFile() const { return fakes.services.historyStore->filePath(); }
};

SyncProfile profileFor(RemoteProtocol protocol) {
    SyncProfile profile = testing::completeProfile(QStringLiteral("Site"));
    profile.connectionProtocol = protocol;
    profile.remoteRoot = QString(); // an empty root is the server's root
    profile.targetPath = QStringLiteral("/media/backup/site");
    return profile;
}

TEST(DeploymentRecordingTest, EachRunIsStoredAndAnnouncedAsItsOutcomeAndDestinationSay) {
    const struct {
        Outcome outcome;
        int successful, failed, total;
        const char* title; // none: no notification even with notifications on
        const char* body;
    } runs[] = {
        {Outcome::successful, 5, 0, 5, "Transfert réussi",
         "5/5 fichiers transférés. Vous pouvez consulter l’historique dans Vistrel."},
        {Outcome::partial, 3, 2, 5, "Transfert avec erreur",
         "3/5 fichiers transférés. Ouvrez Vistrel pour consulter les erreurs."},
        // The run failed while every file handled so far succeeded: still the error texts.
        {Outcome::failed, 5, 0, 5, "Transfert avec erreur",
         "5/5 fichiers transférés. Ouvrez Vistrel pour consulter les erreurs."},
        {Outcome::stopped, 2, 0, 5, nullptr, nullptr},
        {Outcome::successful, 0, 0, 0, nullptr, nullptr},
    };
    const struct {
        RemoteProtocol protocol;
        QString targetPath;
        std::optional<bool> isLocalDestination;
    } destinations[] = {
        {RemoteProtocol::local, QStringLiteral("/media/backup/site"), true},
        {RemoteProtocol::sftp, QStringLiteral("/"), std::nullopt},
        {RemoteProtocol::ftp, QStringLiteral("/"), std::nullopt},
    };
    for (const auto& run : runs) {
        for (const auto& destination : destinations) {
            for (const bool notificationsOn : {true, false}) {
                SCOPED_TRACE(::testing::Message()
                             << rawValue(run.outcome).toStdString() << " of " << run.total << ", "
                             << rawValue(destination.protocol).toStdString()
                             << (notificationsOn ? ", notifications on" : ", off"));
                Recording recording;
                AppModelTestAccess(*recording.model)
                    .setTransferNotificationsEnabled(notificationsOn);
                recording.run(run.successful, run.failed, run.total);
                recording.record(run.outcome, profileFor(destination.protocol));

                ASSERT_EQ(recording.model->deploymentHistory().history().size(), 1u);
                const DeploymentRecord& record =
                    recording.model->deploymentHistory().history().front();
                EXPECT_EQ(record.outcome, run.outcome);
                EXPECT_EQ(record.status, DeploymentRecord::statusText(run.outcome));
                EXPECT_EQ(record.failedFiles, run.failed) << "the run's own failure is not a file";
                EXPECT_EQ(record.duration, 12);
                EXPECT_EQ(record.targetPath, destination.targetPath);
                EXPECT_EQ(record.isLocalDestination, destination.isLocalDestination);
                EXPECT_EQ(record.fileResults, std::vector<DeploymentRecord::FileResult>{})
                    << "present even when empty";
                EXPECT_EQ(recording.fakes.services.historyStore->load(),
                          recording.model->deploymentHistory().history());

                const auto& delivered = recording.fakes.notifications->delivered;
                if (!notificationsOn || !run.title) {
                    EXPECT_TRUE(delivered.empty());
                    continue;
                }
                ASSERT_EQ(delivered.size(), 1u);
                EXPECT_EQ(delivered.front().title, QString::fromUtf8(run.title));
                EXPECT_EQ(delivered.front().body, QString::fromUtf8(run.body));
                EXPECT_EQ(delivered.front().destination, OperationNotificationDestination::history);
            }
        }
    }
}

TEST(DeploymentRecordingTest, APartialRunShowsItsFirstFileErrorThatHasAMessage) {
    Recording recording;
    AppModelTestAccess(*recording.model)
        .setTransferFileResults({
            {QStringLiteral("a.html"), ChangeAction::add, Status::failed, std::nullopt},
            {QStringLiteral("b.html"), ChangeAction::add, Status::failed, QString()},
            {QStringLiteral("c.html"), ChangeAction::modify, Status::successful,
             QStringLiteral("ok")},
            {QStringLiteral("d.html"), ChangeAction::add, Status::failed,
             QStringLiteral("Disque plein")},
            {QStringLiteral("e.html"), ChangeAction::add, Status::failed, QStringLiteral("Refusé")},
        });
    recording.run(1, 4, 5);
    recording.record(Outcome::partial, profileFor(RemoteProtocol::sftp));
    EXPECT_EQ(recording.model->errorMessage(), QStringLiteral("Disque plein"));
    ASSERT_EQ(recording.model->deploymentHistory().history().size(), 1u);
    EXPECT_EQ(recording.model->deploymentHistory().history().front().fileResults->size(), 5u);
}

// The run's results are held by row of its changes and made into the record's at its end:
// each file keeps its own change's spelling and action, an event in another Unicode spelling
// or one that comes after the report was replaced still settles its file, a later event
// replaces an earlier one's status and message, and files never settled stay not transferred.
TEST(DeploymentRecordingTest, TheRecordHoldsWhatTheEventsSettledForEachFile) {
    Recording recording;
    AppModelTestAccess access(*recording.model);
    const QString cafe = QStringLiteral("caf\u00e9.html");
    std::vector<SyncChange> changes;
    for (const auto& [path, action] : {std::pair{cafe, ChangeAction::add},
                                       {QStringLiteral("b.html"), ChangeAction::add},
                                       {QStringLiteral("c.html"), ChangeAction::add},
                                       {QStringLiteral("d.html"), ChangeAction::modify},
                                       {QStringLiteral("e.html"), ChangeAction::delete_}}) {
        SyncChange change;
        change.relativePath = path;
        change.action = action;
        changes.push_back(change);
    }
    access.prepareTransferResults(ChangeSelection(changes));
    AppModel& model = *recording.model;
    model.handleTransferEvent(
        TransferEvent::succeeded(cafe.normalized(QString::NormalizationForm_D), 10));
    model.handleTransferEvent(
        TransferEvent::failed(QStringLiteral("b.html"), QStringLiteral("Disque plein")));
    model.handleTransferEvent(TransferEvent::started(QStringLiteral("c.html"), 1));
    access.setAutoDeploymentReport(std::nullopt);
    model.handleTransferEvent(
        TransferEvent::failed(QStringLiteral("d.html"), QStringLiteral("Refusé")));
    model.handleTransferEvent(TransferEvent::succeeded(QStringLiteral("d.html"), 5));
    model.handleTransferEvent(
        TransferEvent::failed(QStringLiteral("e.html"), QStringLiteral("Occupé")));
    access.settleTransferFileResults();

    recording.run(2, 2, 5);
    recording.record(Outcome::partial, profileFor(RemoteProtocol::sftp));
    ASSERT_EQ(model.deploymentHistory().history().size(), 1u);
    const std::vector<DeploymentRecord::FileResult> expected{
        {cafe, ChangeAction::add, Status::successful, std::nullopt},
        {QStringLiteral("b.html"), ChangeAction::add, Status::failed,
         QStringLiteral("Disque plein")},
        {QStringLiteral("c.html"), ChangeAction::add, Status::notTransferred, std::nullopt},
        {QStringLiteral("d.html"), ChangeAction::modify, Status::successful, std::nullopt},
        {QStringLiteral("e.html"), ChangeAction::delete_, Status::failed, QStringLiteral("Occupé")},
    };
    EXPECT_EQ(model.deploymentHistory().history().front().fileResults, expected);
    EXPECT_EQ(model.errorMessage(), QStringLiteral("Disque plein"));
}

// Before, a damaged history read as empty and took every later record down with it unseen;
// then it was set aside without a word, and the records it still held whole were not shown.
TEST(DeploymentRecordingTest, ADamagedHistoryIsToldAndWhatItHeldWholeStaysShown) {
    Recording recording;
    const QByteArray intact =
        QJsonDocument(storedRecord(QStringLiteral("kept")).toJson()).toJson(QJsonDocument::Compact);
    const QByteArray damaged = "[" + intact + ",{\"id\":\"6F1B2C3D-4E5F-4A6B-8C7D";
    testing::writeBytes(recording.historyFile(), damaged);
    testing::waitFor(recording.model->loadConfiguration(false));
    ASSERT_EQ(recording.model->deploymentHistory().history().size(), 1u);
    EXPECT_EQ(recording.model->deploymentHistory().history().front().profileName,
              QStringLiteral("kept"));
    const QDir folder = QFileInfo(recording.historyFile()).dir();
    const QStringList aside =
        folder.entryList({QStringLiteral("history.damaged-*.json")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(testing::fileBytes(folder.filePath(aside.front())), damaged);
    ASSERT_TRUE(recording.model->errorMessage());
    EXPECT_TRUE(recording.model->errorMessage()->contains(folder.filePath(aside.front())))
        << recording.model->errorMessage()->toStdString();

    recording.run(1, 0, 1);
    recording.record(Outcome::successful, profileFor(RemoteProtocol::sftp));
    EXPECT_EQ(recording.model->deploymentHistory().history().size(), 2u);
    EXPECT_TRUE(recording.model->deploymentHistory().canClearHistory());
    EXPECT_EQ(recording.fakes.services.historyStore->load().size(), 2u);
}

// No file can be written while the limit stands: what a full disk or a folder that refuses
// writes does to the store, and which holds for root too.
class FileWritesRefused {
public:
    FileWritesRefused() {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit none = m_saved;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FileWritesRefused() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        ::signal(SIGXFSZ, m_handler);
    }
    FileWritesRefused(const FileWritesRefused&) = delete;
    FileWritesRefused& operator=(const FileWritesRefused&) = delete;

private:
    rlimit m_saved{};
    sighandler_t m_handler = nullptr;
};

// Before, the run's record was dropped and nothing was said. It now stays shown, first, and
// the message names the folder and the system's reason; the file on disk is left as it was.
TEST(DeploymentRecordingTest, ARecordThatCannotBeStoredStaysShownAndTheFailureIsTold) {
    const struct {
        const char* name;
        bool fifo; // a FIFO cannot be read: nothing may be written over it
        QString reason;
    } cases[] = {
        {"history that cannot be read", true, QString()},
        // In the interface language, whatever the system's own words for it.
        {"folder that refuses writes", false, QStringLiteral("fichier trop volumineux")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recording recording;
        const std::shared_ptr<HistoryStore> store = recording.fakes.services.historyStore;
        std::optional<QByteArray> before;
        if (c.fifo) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(recording.historyFile()).constData(), 0600), 0);
        } else {
            store->write({storedRecord(QStringLiteral("shown"))});
            before = testing::fileBytes(recording.historyFile());
        }
        AppModelTestAccess(*recording.model).setHistory({storedRecord(QStringLiteral("shown"))});
        recording.run(2, 0, 2);
        {
            std::optional<FileWritesRefused> refused;
            if (!c.fifo)
                refused.emplace();
            recording.record(Outcome::successful, profileFor(RemoteProtocol::sftp));
        }
        ASSERT_EQ(recording.model->deploymentHistory().history().size(), 2u);
        EXPECT_EQ(recording.model->deploymentHistory().history()[0].successfulFiles, 2);
        EXPECT_EQ(recording.model->deploymentHistory().history()[1].profileName,
                  QStringLiteral("shown"));
        ASSERT_TRUE(recording.model->errorMessage());
        const QString message = *recording.model->errorMessage();
        EXPECT_TRUE(message.contains(QFileInfo(recording.historyFile()).absolutePath()))
            << message.toStdString();
        if (!c.reason.isEmpty()) {
            EXPECT_TRUE(message.contains(c.reason)) << message.toStdString();
        }
        EXPECT_EQ(recording.fakes.notifications->delivered.size(), 1u);
        if (c.fifo) {
            struct stat status {};
            ASSERT_EQ(::lstat(QFile::encodeName(recording.historyFile()).constData(), &status), 0);
            EXPECT_TRUE(S_ISFIFO(status.st_mode));
        } else {
            EXPECT_EQ(testing::fileBytes(recording.historyFile()), before);
        }
    }
}

// Before, a history that could not be read showed as an empty one with no word.
TEST(DeploymentRecordingTest, AHistoryThatCannotBeReadIsNamedWhenTheConfigurationLoads) {
    Recording recording;
    ASSERT_EQ(::mkfifo(QFile::encodeName(recording.historyFile()).constData(), 0600), 0);
    testing::waitFor(recording.model->loadConfiguration(false));
    EXPECT_TRUE(recording.model->deploymentHistory().history().empty());
    ASSERT_TRUE(recording.model->errorMessage());
    EXPECT_TRUE(recording.model->errorMessage()->contains(
        QFileInfo(recording.historyFile()).absolutePath()))
        << recording.model->errorMessage()->toStdString();

    // A history that is simply not there yet is no failure.
    Recording fresh;
    testing::waitFor(fresh.model->loadConfiguration(false));
    EXPECT_FALSE(fresh.model->errorMessage());
}

// Before, the reason was the C library's words in the system's locale, and the message kept the
// language it was first worded in: French words inside an English sentence after a switch, and
// a reason's own full stop doubling the sentence's (". ."). Now the reason is worded with the
// sentence, in the interface language, and both follow a change of language at once.
TEST(DeploymentRecordingTest, AHistoryFailureIsWordedAgainInEachLanguageChosen) {
    Recording recording;
    recording.fakes.services.historyStore->write({storedRecord(QStringLiteral("shown"))});
    AppModelTestAccess(*recording.model).setHistory({storedRecord(QStringLiteral("shown"))});
    recording.run(2, 0, 2);
    {
        FileWritesRefused refused;
        recording.record(Outcome::successful, profileFor(RemoteProtocol::sftp));
    }
    const QString folder = QFileInfo(recording.historyFile()).absolutePath();
    const struct {
        AppLanguage language;
        QString message;
    } languages[] = {
        {AppLanguage::french,
         QStringLiteral("Cette opération n’a pas pu être ajoutée à l’historique des déploiements "
                        "du dossier « %1 » : fichier trop volumineux. Elle reste affichée jusqu’à "
                        "la fermeture de Vistrel.")
             .arg(folder)},
        {AppLanguage::english,
         QStringLiteral("This operation could not be added to the deployment history in the "
                        "folder “%1”: file too large. It stays shown until Vistrel quits.")
             .arg(folder)},
        {AppLanguage::italian,
         formatMessage(localizedText(QStringLiteral("Cette opération n’a pas pu être ajoutée à "
                                                    "l’historique des déploiements du dossier "
                                                    "« %@ » : %@. Elle reste affichée jusqu’à la "
                                                    "fermeture de Vistrel."),
                                     AppLanguage::italian),
                       {folder, QStringLiteral("file troppo grande")})},
        {AppLanguage::french, QString()},
    };
    for (const auto& shown : languages) {
        SCOPED_TRACE(languageCode(shown.language).toStdString());
        recording.model->chooseLanguage(shown.language);
        const QString expected = shown.message.isEmpty() ? languages[0].message : shown.message;
        EXPECT_EQ(recording.model->errorMessage(), expected);
        EXPECT_FALSE(recording.model->errorMessage()->contains(QStringLiteral(". .")));
        EXPECT_FALSE(recording.model->errorMessage()->contains(QStringLiteral("..")));
    }
}

TEST(DeploymentRecordingTest, NothingIsAnnouncedWhileTheApplicationIsActive) {
    Recording recording;
    recording.fakes.foreground = true;
    recording.run(3, 0, 3);
    recording.record(Outcome::successful, profileFor(RemoteProtocol::sftp));
    EXPECT_TRUE(recording.fakes.notifications->delivered.empty());
    EXPECT_EQ(recording.fakes.notifications->requests, 0) << "the permission is not even read";
}

// Before, a history larger than any the store writes was read whole when the configuration
// loaded. Its first records are shown, and the window says it was set aside, and where.
TEST(DeploymentRecordingTest, AHistoryTooLargeToReadWholeIsToldAndItsFirstRecordsShown) {
    testing::ModelServices fakes;
    const QString folder = fakes.folder.path() + QStringLiteral("/history");
    // Small in the test; the real bound is measured in bench/start-files.sh.
    fakes.services.historyStore = std::make_shared<HistoryStore>(folder, fakes.clock, 8192);
    auto model = fakes.makeModel();
    QByteArray large = "[";
    for (int i = 0; i < 200; ++i) {
        DeploymentRecord made = storedRecord(QStringLiteral("r%1").arg(i));
        made.date = Date::fromSecondsSince1970(1.7e9 - i);
        large += (i > 0 ? "," : "") + QJsonDocument(made.toJson()).toJson(QJsonDocument::Compact);
    }
    large += "]";
    ASSERT_GT(large.size(), 8192);
    const QString file = fakes.services.historyStore->filePath();
    testing::writeBytes(file, large);

    testing::waitFor(model->loadConfiguration(false));
    ASSERT_FALSE(model->deploymentHistory().history().empty());
    EXPECT_LT(model->deploymentHistory().history().size(), 200u);
    EXPECT_EQ(model->deploymentHistory().history().front().profileName, QStringLiteral("r0"));
    const QStringList aside =
        QDir(folder).entryList({QStringLiteral("history.damaged-*.json")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(testing::fileBytes(QDir(folder).filePath(aside.front())), large);
    ASSERT_TRUE(model->errorMessage());
    const QString message = *model->errorMessage();
    EXPECT_TRUE(message.contains(QDir(folder).filePath(aside.front()))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("trop volumineux"))) << message.toStdString();
}

QCoro::Task<void> finishNoting(AppModel& model, bool& ended) {
    co_await model.finishBeforeExit();
    ended = true;
}

// Before, the quit waited for the history read to reach the end of the file: with a gigabyte
// of records, SIGTERM ended the application after 103 s. The quit's stop reaches the decoder,
// held here before its first record: the read ends, nothing is said of the history and
// nothing moves on disk.
TEST(DeploymentRecordingTest, AQuitStopsAHistoryReadHeldAtTheDecoder) {
    testing::ModelServices fakes;
    auto store = std::make_shared<testing::DecodingHeldHistoryStore>(fakes.folder.path() +
                                                                     QStringLiteral("/history"));
    fakes.services.historyStore = store;
    auto model = fakes.makeModel();
    const QString file = store->filePath();
    // Damaged at its end: a read that went on would set it aside.
    const QByteArray damaged =
        "[" + QJsonDocument(storedRecord(QStringLiteral("kept")).toJson()).toJson() + ",{";
    testing::writeBytes(file, damaged);

    auto loading = model->loadConfiguration(false);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return store->reached.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        },
        60'000));
    bool ended = false;
    auto finishing = finishNoting(*model, ended);
    // A fuse, not a measure: only the stop can let the read, and so the quit, go on.
    const bool endedWhileHeld = QTest::qWaitFor([&] { return ended; }, 60'000);
    store->open();
    ASSERT_TRUE(endedWhileHeld);
    EXPECT_TRUE(store->stopEndedTheWait);
    QCoreApplication::processEvents();
    EXPECT_TRUE(model->deploymentHistory().history().empty());
    EXPECT_FALSE(model->errorMessage()) << model->errorMessage()->toStdString();
    EXPECT_EQ(testing::fileBytes(file), damaged);
    EXPECT_TRUE(
        QFileInfo(file).dir().entryList({QStringLiteral("history.damaged-*.json")}).isEmpty());
}

struct Clearing {
    testing::ModelServices fakes;
    std::shared_ptr<testing::GatedHistoryStore> store;
    std::unique_ptr<AppModel> model;

    Clearing() {
        store = std::make_shared<testing::GatedHistoryStore>(fakes.folder.path() +
                                                             QStringLiteral("/history"));
        store->append(storedRecord(QStringLiteral("kept")));
        fakes.services.historyStore = store;
        model = fakes.makeModel();
        AppModelTestAccess(*model).setHistory(store->load());
    }
};

TEST(HistoryClearingTest, ClearingIsRefusedWhenThereIsNothingToClearOrTheModelIsBusy) {
    const struct {
        const char* name;
        std::function<void(AppModel&)> arrange;
        bool confirmed;
    } refusals[] = {
        {"not confirmed", [](AppModel&) {}, false},
        {"empty", [](AppModel& model) { AppModelTestAccess(model).setHistory({}); }, true},
        {"transferring",
         [](AppModel& model) { AppModelTestAccess(model).setPhase(AppPhase::Kind::transferring); },
         true},
        {"terminating", [](AppModel& model) { AppModelTestAccess(model).setIsTerminating(true); },
         true},
        {"clearing", [](AppModel& model) { AppModelTestAccess(model).setIsClearingHistory(true); },
         true},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        Clearing clearing;
        clearing.store->release.set_value();
        refusal.arrange(*clearing.model);
        testing::waitFor(clearing.model->deploymentHistory().clearHistory(refusal.confirmed));
        EXPECT_EQ(clearing.store->load().size(), 1u);
    }
}

TEST(HistoryClearingTest, AFailedClearingKeepsTheListAndSaysSo) {
    Clearing clearing;
    clearing.store->fails = true;
    clearing.store->release.set_value();
    AppModelTestAccess(*clearing.model).setAppLanguage(AppLanguage::english);
    testing::waitFor(clearing.model->deploymentHistory().clearHistory(true));
    EXPECT_EQ(clearing.model->deploymentHistory().history().size(), 1u);
    EXPECT_FALSE(clearing.model->deploymentHistory().isClearingHistory());
    EXPECT_TRUE(clearing.model->deploymentHistory().canClearHistory());
    EXPECT_EQ(clearing.model->deploymentHistory().historyClearError(),
              QStringLiteral("The history could not be cleared. No operation was removed from "
                             "the list. Check access to the storage, then try again."));

    // Chosen in English, read in French after a switch: the message follows the language.
    clearing.model->chooseLanguage(AppLanguage::french);
    EXPECT_EQ(clearing.model->deploymentHistory().historyClearError(),
              QStringLiteral("L’historique n’a pas pu être effacé. Aucune opération n’a été "
                             "retirée de l’affichage. Vérifiez l’accès au stockage, puis "
                             "réessayez."));

    clearing.store->fails = false;
    testing::waitFor(clearing.model->deploymentHistory().clearHistory(true));
    EXPECT_TRUE(clearing.model->deploymentHistory().history().empty());
    EXPECT_FALSE(clearing.model->deploymentHistory().historyClearError());
    EXPECT_TRUE(clearing.store->load().empty());
}

TEST(HistoryClearingTest, WaitingForAClearingReturnsOnlyOnceTheStoreHasAnswered) {
    Clearing clearing;
    auto clearingTask = clearing.model->deploymentHistory().clearHistory(true);
    ASSERT_TRUE(clearing.model->deploymentHistory().isClearingHistory());
    EXPECT_FALSE(clearing.model->deploymentHistory().canClearHistory());

    bool waited = false;
    auto waiting = [&]() -> QCoro::Task<void> {
        co_await clearing.model->deploymentHistory().waitForHistoryClearing();
        waited = true;
    };
    auto waiter = waiting();
    QCoreApplication::processEvents();
    EXPECT_FALSE(waited);
    EXPECT_EQ(clearing.model->deploymentHistory().history().size(), 1u);

    clearing.store->release.set_value();
    testing::waitFor(std::move(waiter));
    EXPECT_TRUE(waited);
    EXPECT_FALSE(clearing.model->deploymentHistory().isClearingHistory());
    EXPECT_TRUE(clearing.model->deploymentHistory().history().empty());
    testing::waitFor(std::move(clearingTask));

    // Nothing being cleared: the wait returns at once.
    testing::waitFor(clearing.model->deploymentHistory().waitForHistoryClearing());
}

} // namespace
} // namespace vistrel
