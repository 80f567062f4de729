// The transfer of a plan into a real local target folder, driven through the model.
#include "app/AppModelFixture.h"
#include "app/AppTestSupport.h"
#include "app/CompositionRoot.h"
#include "local/LocalScanner.h"
#include "model/DestinationTransportFactory.h"
#include "support/TemporaryUploads.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::fileBytes;
using Status = DeploymentRecord::FileResult::Status;

// A model editing a saved local-target profile over real source, target and application
// folders, with the Trash in a private data folder.
struct LocalDeployment {
    // Members are destroyed in reverse order, so the model goes first, then the temporary folder,
    // the services it was made from and last the private data folder. Keep this order when adding
    // a member the model relies on.
    testing::ScopedDataHome dataHome;
    testing::ModelServices fakes;
    QTemporaryDir folder;
    std::unique_ptr<AppModel> model;

    // The order matters: the folders must exist before bookmarks are made of them, and both the
    // application folder setting and the transport factory must be in place before makeModel()
    // builds the model from the fakes.
    LocalDeployment() {
        // EXPECT rather than ASSERT, because a fatal assertion returns from the enclosing function
        // in a way a constructor does not allow.
        for (const QString& path : {source(), target(), appFiles()})
            EXPECT_TRUE(QDir().mkpath(path));
        fakes.settings->setValue(settingsKeys::appFilesRootBookmark,
                                 testing::folderBookmark(appFiles()));
        // Only the maker of the local transport is supplied, which is enough because plan() asks
        // the factory for RemoteProtocol::local and no other protocol.
        fakes.services.transportFactory = std::make_shared<DestinationTransportFactory>(
            nullptr, nullptr, localTransportMaker(fakes.settings, fakes.clock));
        model = fakes.makeModel();
        testing::openTrustedProfile(*model, testing::localTargetProfile(source(), target()));
    }

    QString source() const { return folder.path() + QStringLiteral("/source"); }
    QString target() const { return folder.path() + QStringLiteral("/target"); }
    QString appFiles() const { return folder.path() + QStringLiteral("/app"); }
    ManifestStore& manifests() const { return *fakes.services.manifestStore; }

    // What an analysis would publish: both sides scanned, the manifest of the profile, the plan.
    void plan() {
        // Profile and policy are copied once, so both scans, the manifest lookup and the planner
        // all work from the same values.
        const SyncProfile profile = model->profile();
        const ProtectionPolicy policy = model->protectionPolicy();
        const SnapshotsByPath local = model->sourceScanner()->scan(
            source(), ExclusionPolicy(), nullptr, policy, [](const AnalysisEvent&) {});
        // Read from the store on each call, so a plan() made after a transfer sees what that
        // transfer recorded. That is how a file deleted from the source can later be told from one
        // that was never deployed.
        const ManifestEntriesByPath manifest = manifests().load(profile);
        const auto transport =
            model->transportFactory()->makeDestinationTransport(RemoteProtocol::local);
        // Both handlers ignore what they are given. The co_return makes each lambda a coroutine
        // that finishes as soon as it is awaited, so the scan is not held up by them.
        ScanStatusHandler status = [](LocalizableText) -> QCoro::Task<void> { co_return; };
        AnalysisEventHandler progress = [](AnalysisEvent) -> QCoro::Task<void> { co_return; };
        const SnapshotsByPath remote =
            testing::waitFor(transport->scanDestination({profile,
                                                         {},
                                                         local,
                                                         manifest,
                                                         policy,
                                                         ExclusionPolicy(),
                                                         nullptr,
                                                         nullptr,
                                                         status,
                                                         progress,
                                                         {}}));
        // The plan is put straight into the model through the test access, without running the
        // model's own analysis. The scan results above are therefore the only input of the
        // transfer that follows.
        AppModelTestAccess(*model).setChanges(
            model->planner().plan({.local = local,
                                   .remote = remote,
                                   .manifest = manifest,
                                   .policy = policy,
                                   .serverFolderSpellings = {},
                                   .destination = {.isLocalTarget = true}}));
        // startTransfer() is meant to find the model waiting for confirmation, as after an
        // analysis. A model that skipped plan() stays in the ready phase and gets no task, as the
        // last test shows.
        AppModelTestAccess(*model).setPhase(AppPhase::Kind::awaitingConfirmation);
    }

    // Runs one transfer to its end, whether it succeeds, fails or is cancelled; the caller checks
    // which. A fatal assertion here leaves only this helper, so the calling test still runs on
    // with the failure recorded.
    void transfer() {
        model->startTransfer();
        // The task must exist as soon as startTransfer() returns, since the next line waits on it
        // and handlers connected by the tests cancel through it.
        ASSERT_TRUE(model->operationTask());
        testing::waitFor(model->operationTask()->wait());
        ASSERT_FALSE(model->phase().isBusy());
    }

    // Looks below the target for temporary upload files. An empty list after a transfer means that
    // no half-made copy was left behind, even after a failure or a stop.
    QStringList temporaryNames() const { return testing::temporaryUploadsBelow(target()); }

    // The changes the next transfer would carry out.
    std::vector<QString> changedPaths() const {
        // Paths keep the order of the model's changes, so a comparison with a list of several
        // paths would depend on that order. The tests compare single paths or only the count.
        std::vector<QString> paths;
        for (const SyncChange& change : selectedPendingChanges(model->changes()))
            paths.push_back(change.relativePath);
        return paths;
    }
};

void writeTransferredFile(const QString& path, const QByteArray& bytes) {
    // The target of mkpath is the parent folder, so a nested name such as docs/gone.txt can be
    // written without preparing docs first.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    testing::writeBytes(path, bytes);
}

// The content follows from the index alone, so a test can recompute what it expects instead of
// storing it. The number in front makes each file differ, and the padding varies the size: index 0
// gives 6 bytes, index 5 gives 6 + 185 = 191, and index 199 gives 8 + 2363 = 2371, as 7363 wraps
// at 5000.
QByteArray contentOf(int index) {
    return QByteArray("file ") + QByteArray::number(index) + QByteArray(index * 37 % 5000, 'x');
}

// Spreads the files over up to 21 nested folders, since 7 and 3 share no factor. Index 5 becomes
// dir5/sub2/f5.txt and index 10 becomes dir3/sub1/f10.txt; the index in the file name keeps the
// paths unique.
QString relativeName(int index) {
    return QStringLiteral("dir%1/sub%2/f%3.txt").arg(index % 7).arg(index % 3).arg(index);
}

TEST(DeploymentTransferTest, TwoHundredFilesArriveWhole) {
    LocalDeployment deployment;
    for (int i = 0; i < 200; ++i)
        writeTransferredFile(deployment.source() + u'/' + relativeName(i), contentOf(i));
    deployment.plan();
    ASSERT_EQ(selectedPendingChanges(deployment.model->changes()).size(), 200u);
    // Taken before the transfer, because a successful run empties the changes from which the sum
    // is made.
    const qint64 bytes = selectedUploadBytes(deployment.model->changes());

    deployment.transfer();

    // ASSERT stops at the first file that differs, so one broken copy does not produce two hundred
    // messages; the streamed name says which file it was.
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(fileBytes(deployment.target() + u'/' + relativeName(i)), contentOf(i))
            << relativeName(i).toStdString();
    EXPECT_TRUE(deployment.temporaryNames().isEmpty());
    const AppModel& model = *deployment.model;
    EXPECT_EQ(model.phase().kind(), AppPhase::Kind::completed);
    EXPECT_EQ(model.statusDetail(), QStringLiteral("Tous les fichiers ont été transférés et "
                                                   "vérifiés."));
    EXPECT_TRUE(model.changes().empty());
    EXPECT_EQ(model.progress().successfulFiles, 200);
    EXPECT_EQ(model.progress().transferredBytes, bytes);
    EXPECT_TRUE(model.progress().finishedAt.has_value());
    EXPECT_FALSE(model.errorMessage().has_value());

    ASSERT_EQ(model.deploymentHistory().history().size(), 1u);
    const DeploymentRecord& record = model.deploymentHistory().history().front();
    EXPECT_EQ(record.status, QStringLiteral("Réussi"));
    EXPECT_EQ(record.outcome, DeploymentRecord::Outcome::successful);
    EXPECT_EQ(record.totalFiles, 200);
    EXPECT_EQ(record.successfulFiles, 200);
    EXPECT_EQ(record.transferredBytes, bytes);
    EXPECT_EQ(record.targetPath, deployment.target());
    EXPECT_EQ(record.isLocalDestination, true);
    ASSERT_TRUE(record.fileResults.has_value());
    EXPECT_TRUE(
        std::all_of(record.fileResults->begin(), record.fileResults->end(),
                    [](const auto& result) { return result.status == Status::successful; }));
    ASSERT_TRUE(model.autoDeploymentReport().has_value());
    EXPECT_TRUE(std::all_of(
        model.autoDeploymentReport()->rows.begin(), model.autoDeploymentReport()->rows.end(),
        [](const auto& row) { return row.state == AutoDeploymentReport::State::successful; }));

    // Loaded again from the store rather than taken from the model, so this checks what a later
    // analysis would read.
    const ManifestEntriesByPath manifest = deployment.manifests().load(model.profile());
    ASSERT_EQ(manifest.size(), 200);
    // One entry stands for the rest. Its hash is compared with the source file and its size with
    // the 191 bytes that contentOf(5) yields.
    const ManifestEntry entry = manifest.value(relativeName(5));
    EXPECT_EQ(entry.localSHA256,
              LocalScanner::hashFile(deployment.source() + u'/' + relativeName(5)));
    EXPECT_EQ(entry.remoteSize, contentOf(5).size());
    // Equality holds only if the clock of the fakes gives the same time now as when the transfer
    // verified the file.
    EXPECT_EQ(entry.verifiedAt, deployment.fakes.clock->now());
}

TEST(DeploymentTransferTest, ADeletedSourceFileGoesToTheTrashAndLeavesTheManifest) {
    LocalDeployment deployment;
    writeTransferredFile(deployment.source() + QStringLiteral("/kept.txt"), "kept");
    writeTransferredFile(deployment.source() + QStringLiteral("/docs/gone.txt"), "bye");
    // The first round puts both files in the target and in the manifest. Without it the second
    // plan would have no earlier deployment from which to derive a deletion.
    deployment.plan();
    deployment.transfer();
    ASSERT_EQ(deployment.model->phase().kind(), AppPhase::Kind::completed);

    ASSERT_TRUE(QFile::remove(deployment.source() + QStringLiteral("/docs/gone.txt")));
    deployment.plan();
    ASSERT_EQ(deployment.changedPaths(), (std::vector<QString>{QStringLiteral("docs/gone.txt")}));
    ASSERT_EQ(selectedPendingChanges(deployment.model->changes()).front().action,
              ChangeAction::delete_);
    deployment.transfer();

    EXPECT_EQ(deployment.model->phase().kind(), AppPhase::Kind::completed);
    EXPECT_FALSE(QFile::exists(deployment.target() + QStringLiteral("/docs/gone.txt")));
    // The Trash keeps the file under its bare name, without the docs folder, and with its bytes
    // intact: the deletion is a move and not a removal.
    EXPECT_EQ(fileBytes(deployment.dataHome.path() + QStringLiteral("/Trash/files/gone.txt")),
              QByteArray("bye"));
    const ManifestEntriesByPath manifest = deployment.manifests().load(deployment.model->profile());
    EXPECT_EQ(manifest.keys(), QStringList{QStringLiteral("kept.txt")});
    EXPECT_EQ(deployment.model->deploymentHistory().history().size(), 2u);
}

TEST(DeploymentTransferTest, AFailedFileStaysSelectedAloneAndIsRetriedAlone) {
    LocalDeployment deployment;
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        writeTransferredFile(deployment.source() + u'/' + QLatin1String(name), name);
    deployment.plan();
    // The source changed after the analysis: the copy of b.txt cannot be made.
    const QString replaced = deployment.source() + QStringLiteral("/b.txt");
    // A folder takes the place of the file after planning, so the plan still holds b.txt as an
    // upload but there are no file bytes to copy. The other two files are untouched.
    ASSERT_TRUE(QFile::remove(replaced));
    ASSERT_TRUE(QDir().mkdir(replaced));

    deployment.transfer();

    const AppModel& model = *deployment.model;
    EXPECT_EQ(model.phase().kind(), AppPhase::Kind::partialFailure);
    EXPECT_EQ(model.statusDetail(), QStringLiteral("Transfert terminé avec 1 échec(s). Seuls ces "
                                                   "échecs restent sélectionnés."));
    ASSERT_EQ(model.changes().size(), 1u);
    EXPECT_EQ(deployment.changedPaths(), (std::vector<QString>{QStringLiteral("b.txt")}));
    EXPECT_EQ(fileBytes(deployment.target() + QStringLiteral("/a.txt")), QByteArray("a.txt"));
    EXPECT_FALSE(QFile::exists(deployment.target() + QStringLiteral("/b.txt")));
    EXPECT_TRUE(deployment.temporaryNames().isEmpty());

    ASSERT_EQ(model.deploymentHistory().history().size(), 1u);
    const DeploymentRecord& record = model.deploymentHistory().history().front();
    EXPECT_EQ(record.status, QStringLiteral("Partiel"));
    EXPECT_EQ(record.failedFiles, 1);
    // fileResults is an optional and is dereferenced here without a check of its own; this record
    // is expected to carry results, as each finished file has one.
    const auto failed = std::find_if(record.fileResults->begin(), record.fileResults->end(),
                                     [](const auto& r) { return r.status == Status::failed; });
    ASSERT_NE(failed, record.fileResults->end());
    EXPECT_EQ(failed->relativePath, QStringLiteral("b.txt"));
    ASSERT_TRUE(failed->message.has_value());
    EXPECT_EQ(model.errorMessage(), failed->message);
    // The two files that arrived, a.txt and c.txt, are recorded despite the failure of b.txt.
    EXPECT_EQ(deployment.manifests().load(model.profile()).size(), 2);

    // The next transfer takes exactly what failed.
    ASSERT_TRUE(QDir().rmdir(replaced));
    writeTransferredFile(replaced, "b.txt");
    // There is no plan() in between: this run works from the single change the first one left
    // selected. The file is therefore written back with the same bytes that were planned.
    deployment.transfer();
    EXPECT_EQ(model.phase().kind(), AppPhase::Kind::completed);
    EXPECT_TRUE(model.changes().empty());
    EXPECT_EQ(model.progress().totalFiles, 1);
    EXPECT_EQ(fileBytes(deployment.target() + QStringLiteral("/b.txt")), QByteArray("b.txt"));
    // The entry of b.txt joins the two saved earlier: 2 + 1 = 3. A run that saved only its own
    // entries would leave 1.
    EXPECT_EQ(deployment.manifests().load(model.profile()).size(), 3);
}

TEST(DeploymentTransferTest, AStopEmptiesThePlanAndWritesNoManifest) {
    LocalDeployment deployment;
    for (int i = 0; i < 60; ++i)
        writeTransferredFile(deployment.source() + u'/' + relativeName(i), contentOf(i));
    deployment.plan();
    AppModel& model = *deployment.model;
    // Seeded only so that the check after the stop can show the exclusions being cleared along
    // with the plan.
    AppModelTestAccess(model).setExcludedItems({ExcludedItem{QStringLiteral("cache"), true}});
    // Cancels from inside the transfer, once at least one file is complete and others should
    // remain. The isCancelled() test keeps later progress signals from cancelling again.
    QObject::connect(&model, &AppModel::progressChanged, &model, [&] {
        if (model.progress().completedFiles > 0 && !model.operationTask()->isCancelled())
            model.operationTask()->cancel();
    });

    deployment.transfer();

    EXPECT_EQ(model.phase().kind(), AppPhase::Kind::cancelled);
    EXPECT_EQ(model.statusDetail(), QStringLiteral("Transfert arrêté proprement. Relancez une "
                                                   "analyse avant de reprendre."));
    EXPECT_TRUE(model.changes().empty());
    EXPECT_TRUE(model.excludedItems().empty());
    EXPECT_LT(model.progress().completedFiles, 60);
    // Files completed before the stop are not recorded either: the manifest file is never created,
    // which fits the status text asking for a new analysis.
    EXPECT_FALSE(QFile::exists(deployment.manifests().filePath(model.profile())));
    ASSERT_EQ(model.deploymentHistory().history().size(), 1u);
    EXPECT_EQ(model.deploymentHistory().history().front().status, QStringLiteral("Arrêté"));
    // Rows never heard of again are closed as unconfirmed.
    ASSERT_TRUE(model.autoDeploymentReport().has_value());
    EXPECT_TRUE(std::any_of(
        model.autoDeploymentReport()->rows.begin(), model.autoDeploymentReport()->rows.end(),
        [](const auto& row) { return row.state == AutoDeploymentReport::State::unconfirmed; }));
    EXPECT_TRUE(deployment.temporaryNames().isEmpty());
}

TEST(DeploymentTransferTest, ALostTargetStillRecordsWhatArrived) {
    // More files than copies in flight, so that some have yet to start when the target goes.
    const int files = localDeploymentConcurrency + 30;
    LocalDeployment deployment;
    for (int i = 0; i < files; ++i)
        writeTransferredFile(deployment.source() + u'/' + relativeName(i), contentOf(i));
    deployment.plan();
    AppModel& model = *deployment.model;
    bool ejected = false;
    // The target is swapped after the first success. An empty folder is made at the same path, so
    // the path still exists but no longer leads to the folder the transfer began with. The flag is
    // set before the renaming, so the swap is tried once only.
    QObject::connect(&model, &AppModel::progressChanged, &model, [&] {
        if (ejected || model.progress().successfulFiles == 0)
            return;
        ejected = true;
        ASSERT_TRUE(
            QDir().rename(deployment.target(), deployment.target() + QStringLiteral("-gone")));
        ASSERT_TRUE(QDir().mkdir(deployment.target()));
    });

    deployment.transfer();

    // If no progress signal had come with a success, the target would never have gone and the
    // checks below would say nothing about a lost one.
    ASSERT_TRUE(ejected);
    EXPECT_EQ(model.phase().kind(), AppPhase::Kind::partialFailure);
    ASSERT_EQ(model.connectionState().kind(), ConnectionState::Kind::failed);
    EXPECT_EQ(model.connectionErrorMessage(), model.connectionState().message());
    EXPECT_TRUE(model.errorMessage().has_value());
    // How many copies arrive before the swap depends on timing, so the checks are relative to this
    // number: with 12 arrived, the manifest must hold 12 entries and the plan must keep files - 12
    // changes.
    const int arrived = model.progress().successfulFiles;
    EXPECT_GT(arrived, 0);
    EXPECT_EQ(deployment.manifests().load(model.profile()).size(), arrived);
    EXPECT_EQ(deployment.changedPaths().size(), std::size_t(files - arrived));
    EXPECT_EQ(model.deploymentHistory().history().front().status, QStringLiteral("Partiel"));
}

TEST(DeploymentTransferTest, TheManifestGoesToTheDestinationCapturedAtTheStart) {
    LocalDeployment deployment;
    for (int i = 0; i < 20; ++i)
        writeTransferredFile(deployment.source() + u'/' + relativeName(i), contentOf(i));
    deployment.plan();
    AppModel& model = *deployment.model;
    // A copy from before the edit. Its manifest key is needed later to find the entries, as the
    // model's own profile will have moved on to another key.
    const SyncProfile started = model.profile();
    const QString otherTarget = deployment.folder.path() + QStringLiteral("/other");
    ASSERT_TRUE(QDir().mkpath(otherTarget));
    bool edited = false;
    // Edits the profile while copies are under way, after the first completed file. The flag
    // limits this to one edit, and path and bookmark change together so that the profile stays
    // consistent.
    QObject::connect(&model, &AppModel::progressChanged, &model, [&] {
        if (edited || model.progress().completedFiles == 0)
            return;
        edited = true;
        SyncProfile changed = model.profile();
        changed.targetPath = otherTarget;
        changed.targetBookmark = testing::folderBookmark(otherTarget);
        AppModelTestAccess(model).setProfile(std::move(changed));
    });

    deployment.transfer();

    ASSERT_TRUE(edited);
    EXPECT_EQ(model.phase().kind(), AppPhase::Kind::completed);
    // Fatal, because with equal keys the two manifest checks below would look at the same file and
    // contradict each other.
    ASSERT_NE(model.profile().manifestKey(), started.manifestKey());
    EXPECT_EQ(deployment.manifests().load(started).size(), 20);
    EXPECT_FALSE(QFile::exists(deployment.manifests().filePath(model.profile())));
    EXPECT_TRUE(QDir(otherTarget).isEmpty());
    ASSERT_EQ(model.deploymentHistory().history().size(), 1u);
    EXPECT_EQ(model.deploymentHistory().history().front().targetPath, deployment.target());
}

TEST(DeploymentTransferTest, FailuresBeforeAndAfterTheCopiesKeepThePlan) {
    struct Case {
        const char* name;
        // Runs between plan() and transfer(), so the plan is made from intact folders and only the
        // transfer meets the damage.
        std::function<void(LocalDeployment&)> breakIt;
        // Empty means that the wording is not fixed; the failure must then only carry some
        // message.
        QString message;
        // Whether a.txt is in the target afterwards, which tells a failure before the copies from
        // one after them.
        bool copied;
    };
    const std::vector<Case> cases{
        {"source folder replaced",
         [](LocalDeployment& d) {
             // The new folder has the same path but is not the one the bookmark was made from, so
             // the transfer must refuse it instead of reading it as an empty source.
             ASSERT_TRUE(QDir().rename(d.source(), d.source() + QStringLiteral("-moved")));
             ASSERT_TRUE(QDir().mkpath(d.source()));
         },
         QStringLiteral("L’autorisation du dossier local a expiré. Sélectionnez-le à nouveau."),
         false},
        // A manifest that cannot be read must not be replaced by this run's entries alone.
        {"manifest unreadable",
         [](LocalDeployment& d) {
             // A folder at the path of the manifest file makes it unreadable as a file, while the
             // path still counts as existing.
             ASSERT_TRUE(QDir().mkpath(d.manifests().filePath(d.model->profile())));
         },
         QString(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folders, store and history, so damage from one does not reach the
        // next and a single history record is expected each time.
        LocalDeployment deployment;
        writeTransferredFile(deployment.source() + QStringLiteral("/a.txt"), "a");
        deployment.plan();
        c.breakIt(deployment);

        deployment.transfer();

        const AppModel& model = *deployment.model;
        ASSERT_EQ(model.phase().kind(), AppPhase::Kind::failed);
        const QString message = model.phase().message();
        EXPECT_FALSE(message.isEmpty());
        if (!c.message.isEmpty()) {
            EXPECT_EQ(message, c.message);
        }
        EXPECT_EQ(model.statusDetail(), message);
        EXPECT_EQ(model.errorMessage(), message);
        // The change stays selected even where the file was copied: without a saved manifest the
        // deployment is not treated as done.
        EXPECT_EQ(deployment.changedPaths(), (std::vector<QString>{QStringLiteral("a.txt")}));
        EXPECT_EQ(QFile::exists(deployment.target() + QStringLiteral("/a.txt")), c.copied);
        ASSERT_EQ(model.deploymentHistory().history().size(), 1u);
        EXPECT_EQ(model.deploymentHistory().history().front().status, QStringLiteral("Échec"));
        if (c.copied) {
            // The obstacle is still a folder, so the run did not put a new manifest in its place.
            EXPECT_TRUE(QFileInfo(deployment.manifests().filePath(model.profile())).isDir());
        }
    }
}

TEST(DeploymentTransferTest, StartTransferClosesTheSheetEvenWhenItCannotStart) {
    LocalDeployment deployment;
    AppModel& model = *deployment.model;
    AppModelTestAccess(model).setShowTransferConfirmation(true);
    // Called directly, since transfer() asserts that a task was created. Here plan() was never
    // called, so there is nothing to start, yet the sheet must still close.
    model.startTransfer();
    EXPECT_FALSE(model.showTransferConfirmation());
    EXPECT_EQ(model.phase().kind(), AppPhase::Kind::ready);
    EXPECT_FALSE(model.operationTask());
}

} // namespace
} // namespace vistrel
