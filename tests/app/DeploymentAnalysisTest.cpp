// The analysis run and the deployment commands, driven through the model on real folders with
// the local-folder destination.
#include "app/AppModelFixture.h"
#include "app/AppTestSupport.h"
#include "app/LocalAnalysis.h"
#include "engine/ManifestStoreError.h"
#include "support/WaitFor.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::LocalAnalysis;

using testing::fileBytes;

// Creates the parent folders first, so a test can name a nested path such as "/css/site.css"
// directly. A failed ASSERT_TRUE returns only from this helper: the failure is recorded, but the
// calling test goes on. GoogleTest's fatal assertions also require the function to return void.
void writeAnalysedFile(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    testing::writeBytes(path, bytes);
}

// Compared whole with the status line, so the adjacent literals must join into exactly the text
// shown, including the space after "transfert".
const QString conflictText = QStringLiteral(
    "Des modifications dans le dossier local cible nécessitent votre choix avant le transfert "
    "combiné.");

// Computes the digest from the raw bytes, apart from the engine, as lower-case hexadecimal.
// QString comparison is case-sensitive, so the manifest has to store its digests in that same
// form.
QString sha256Of(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Sets up one file for each outcome: the same bytes on both sides, different bytes on both sides,
// and a file in the source only. The checks then follow those three through the plan, the totals,
// the progress and the manifest.
TEST(DeploymentAnalysisTest, AnalysisPublishesThePlanAndRefreshesTheManifest) {
    LocalAnalysis analysis;
    writeAnalysedFile(analysis.source() + QStringLiteral("/index.html"), "same");
    writeAnalysedFile(analysis.target() + QStringLiteral("/index.html"), "same");
    // "new style" and "old style" are both 9 bytes long, so a comparison of sizes alone would take
    // this file for identical.
    writeAnalysedFile(analysis.source() + QStringLiteral("/css/site.css"), "new style");
    writeAnalysedFile(analysis.target() + QStringLiteral("/css/site.css"), "old style");
    writeAnalysedFile(analysis.source() + QStringLiteral("/a/new.txt"), "twelve bytes");
    // Has to be set before the run: the end of the analysis and the verification date in the
    // manifest are both expected to be this instant.
    analysis.fakes.clock->setNow(Date{800000000});

    analysis.analyse();

    const AppModel& model = *analysis.model;
    EXPECT_EQ(model.phase(), AppPhase(AppPhase::Kind::awaitingConfirmation));
    // The identical file has no place in the summary: three files were analysed, but the counts
    // add up to two.
    EXPECT_EQ(model.statusDetail(), QStringLiteral("Analyse terminée • 1 ajout(s), 1 "
                                                   "modification(s), 0 suppression(s), 0 "
                                                   "protégé(s)"));
    // change() gives a pointer, so a missing entry has to end the test here, before it is
    // dereferenced below.
    ASSERT_TRUE(analysis.change(QStringLiteral("a/new.txt")));
    EXPECT_EQ(analysis.change(QStringLiteral("a/new.txt"))->action, ChangeAction::add);
    EXPECT_EQ(analysis.change(QStringLiteral("css/site.css"))->action, ChangeAction::modify);
    EXPECT_EQ(analysis.change(QStringLiteral("index.html"))->action, ChangeAction::identical);
    // The totals cover what a transfer would send: 9 bytes of site.css and 12 of new.txt, 21 in
    // all. index.html is identical and adds neither a file nor bytes.
    EXPECT_EQ(model.progress().totalFiles, 2);
    EXPECT_EQ(model.progress().totalBytes, qint64(9 + 12));
    EXPECT_EQ(model.analysisProgress().fraction, 1.0);
    EXPECT_EQ(model.analysisProgress().finishedAt, Date{800000000});
    // The path is set only while files are being worked through. The tests below that act in the
    // middle of a run take a non-empty path as their sign that the scan has begun.
    EXPECT_TRUE(model.analysisProgress().currentPath.isEmpty());
    // Counts each file found in the source, the identical one too, unlike the 2 files of the
    // transfer totals.
    EXPECT_EQ(model.analysisProgress().localFiles, 3);
    EXPECT_EQ(model.connectionState().kind(), ConnectionState::Kind::trusted);
    EXPECT_FALSE(model.errorMessage());
    // Only the identical file is known to be verified on the destination.
    const ManifestEntriesByPath manifest = analysis.manifests().load(model.profile());
    // Fatal because value() returns a default entry for a missing key, which would make the checks
    // below fail with misleading values.
    ASSERT_EQ(manifest.size(), 1);
    const ManifestEntry& entry = manifest.value(QStringLiteral("index.html"));
    EXPECT_EQ(entry.localSHA256, sha256Of("same"));
    // The 4 bytes of "same", as found in the target. No transfer took place, so the entry comes
    // from the analysis alone.
    EXPECT_EQ(entry.remoteSize, 4);
    EXPECT_EQ(entry.verifiedAt, Date{800000000});
    // An analysis changes nothing in the target.
    EXPECT_EQ(fileBytes(analysis.target() + QStringLiteral("/css/site.css")),
              QByteArray("old style"));
    EXPECT_FALSE(QFile::exists(analysis.target() + QStringLiteral("/a/new.txt")));

    // Each language words the summary around the same counts.
    AppModelTestAccess(*analysis.model).setAppLanguage(AppLanguage::english);
    // Asks for the summary of the plan already held, so no second analysis is needed after a
    // change of language.
    EXPECT_EQ(model.analysisSummary(model.changes()),
              QStringLiteral("Analysis complete • 1 addition(s), 1 modification(s), 0 "
                             "deletion(s), 0 protected"));
    AppModelTestAccess(*analysis.model).setAppLanguage(AppLanguage::portuguese);
    EXPECT_EQ(model.analysisSummary(model.changes()),
              QStringLiteral("Análise concluída • 1 adição(ões), 1 modificação(ões), 0 "
                             "eliminação(ões), 0 protegido(s)"));
}

// One file is edited in the target and another in the source after a first deployment. Under the
// "ask" policy the single conflict holds back the whole combined transfer, including the file that
// has no conflict.
TEST(DeploymentAnalysisTest, TargetEditedSinceTheTransferWaitsForTheUsersChoice) {
    LocalAnalysis analysis;
    writeAnalysedFile(analysis.source() + QStringLiteral("/page.html"), "deployed");
    writeAnalysedFile(analysis.source() + QStringLiteral("/other.html"), "other");
    // Starting without a plan, the main action analyses and transfers in one go. This puts both
    // files in the target and gives the later analysis a last transfer to compare with.
    analysis.model->analyzeOrTransfer();
    analysis.settle();
    ASSERT_EQ(analysis.model->phase(), AppPhase(AppPhase::Kind::completed));

    // The source of page.html still reads "deployed", so only its target copy has moved on.
    // other.html changes on the source side only and is an ordinary modification.
    writeAnalysedFile(analysis.target() + QStringLiteral("/page.html"), "edited in the target");
    writeAnalysedFile(analysis.source() + QStringLiteral("/other.html"), "other, changed");
    analysis.setConflictPolicy(AutoRemoteConflictPolicy::ask);
    // The main action asks the analysis to chain the transfer, which the conflict prevents.
    analysis.model->analyzeOrTransfer();
    analysis.settle();

    AppModel& model = *analysis.model;
    EXPECT_EQ(model.phase(), AppPhase(AppPhase::Kind::awaitingConfirmation));
    // The conflict text takes the place of the usual summary with its counts.
    EXPECT_EQ(model.statusDetail(), conflictText);
    const SyncChange* conflict = analysis.change(QStringLiteral("page.html"));
    ASSERT_TRUE(conflict);
    EXPECT_EQ(conflict->remoteConflict, RemoteConflict::modifiedSinceLastTransfer);
    // A conflicting change starts out unselected, so nothing overwrites the target's edit until
    // the user decides.
    EXPECT_FALSE(conflict->isSelected);
    EXPECT_EQ(fileBytes(analysis.target() + QStringLiteral("/page.html")),
              QByteArray("edited in the target"));
    // The old content shows that the transfer was held back as a whole, not just for the file in
    // conflict.
    EXPECT_EQ(fileBytes(analysis.target() + QStringLiteral("/other.html")), QByteArray("other"));

    // With conflicts pending the main action only leads to the deployment section.
    model.selectSection(AppModel::Section::history);
    // Another section was selected just before, so that the move to the deployment section can be
    // seen. The phase checked afterwards shows that no run was started.
    model.analyzeOrTransfer();
    EXPECT_EQ(model.selectedSection(), AppModel::Section::deployment);
    EXPECT_EQ(model.phase(), AppPhase(AppPhase::Kind::awaitingConfirmation));

    // Keeping the target's version settles the conflict without sending the file.
    model.setAllChangesSelected(false);
    // The call with false answers the conflicts only: page.html is settled as not to be sent,
    // while other.html keeps its selection, as the totals below show.
    EXPECT_TRUE(model.conflictingChanges().empty());
    EXPECT_FALSE(analysis.change(QStringLiteral("page.html"))->isSelected);
    EXPECT_EQ(model.progress().totalFiles, 1);
    // "other, changed" is 14 bytes long. page.html no longer counts, as it stays unselected.
    EXPECT_EQ(model.progress().totalBytes, qint64(14));
}

// The same edit in the target as in the test above, but with the "local" policy the source wins
// without a question, so the chained transfer runs to its end.
TEST(DeploymentAnalysisTest, PolicyLocalSettlesTheConflictAndTheCombinedRunTransfers) {
    LocalAnalysis analysis;
    writeAnalysedFile(analysis.source() + QStringLiteral("/page.html"), "deployed");
    analysis.model->analyzeOrTransfer();
    analysis.settle();
    ASSERT_EQ(analysis.model->phase(), AppPhase(AppPhase::Kind::completed));
    // Read after the first deployment, so that the difference checked at the end belongs to the
    // second run alone.
    const std::size_t recordsBefore = analysis.model->deploymentHistory().history().size();

    writeAnalysedFile(analysis.target() + QStringLiteral("/page.html"), "edited in the target");
    analysis.setConflictPolicy(AutoRemoteConflictPolicy::local);
    analysis.model->analyzeOrTransfer();
    analysis.settle();

    EXPECT_EQ(analysis.model->phase(), AppPhase(AppPhase::Kind::completed));
    // The source never changed, so "deployed" can only be back because the run overwrote the
    // target's edit.
    EXPECT_EQ(fileBytes(analysis.target() + QStringLiteral("/page.html")), QByteArray("deployed"));
    EXPECT_EQ(analysis.model->deploymentHistory().history().size(), recordsBefore + 1);
}

// The first run places both files in the target. Removing one from the source then leaves a copy
// that exists in the target only, which the next analysis proposes to delete.
TEST(DeploymentAnalysisTest, ASourceFileDeletedAfterTheTransferIsProposedForDeletion) {
    LocalAnalysis analysis;
    writeAnalysedFile(analysis.source() + QStringLiteral("/keep.html"), "keep");
    writeAnalysedFile(analysis.source() + QStringLiteral("/old/gone.html"), "gone");
    analysis.model->analyzeOrTransfer();
    analysis.settle();
    ASSERT_EQ(analysis.model->phase(), AppPhase(AppPhase::Kind::completed));

    ASSERT_TRUE(QFile::remove(analysis.source() + QStringLiteral("/old/gone.html")));
    analysis.analyse();

    const SyncChange* deletion = analysis.change(QStringLiteral("old/gone.html"));
    ASSERT_TRUE(deletion);
    EXPECT_EQ(deletion->action, ChangeAction::delete_);
    // The target copy was not touched since the transfer, so there is no conflict and the deletion
    // is selected from the start.
    EXPECT_TRUE(deletion->isSelected);
    EXPECT_FALSE(deletion->remoteConflict);
    EXPECT_EQ(analysis.model->statusDetail(),
              QStringLiteral("Analyse terminée • 0 ajout(s), 0 modification(s), 1 "
                             "suppression(s), 0 protégé(s)"));
    // A deletion counts as one file of the transfer although it sends nothing; keep.html is
    // identical and does not count.
    EXPECT_EQ(analysis.model->progress().totalFiles, 1);

    // The analysis stopped at the plan, so the transfer is started separately here and works on
    // that pending plan.
    analysis.model->startTransfer();
    analysis.settle();
    EXPECT_FALSE(QFile::exists(analysis.target() + QStringLiteral("/old/gone.html")));
    // Deleting from a local target moves the file to the desktop trash under the test's own data
    // folder. The trash stores it by its bare file name, so "old/gone.html" is found as
    // "gone.html".
    EXPECT_EQ(fileBytes(analysis.dataHome.path() + QStringLiteral("/Trash/files/gone.html")),
              QByteArray("gone"));
}

// Stops the run from inside a progress signal, then checks that neither the events still on their
// way nor those sent after the end change what was shown at the stop.
TEST(DeploymentAnalysisTest, AStopDuringTheSourceScanCancelsTheAnalysis) {
    LocalAnalysis analysis;
    // 400 files of 2000 bytes, spread over nine folders, give the scan enough work to be still
    // running when the stop arrives. For i = 10 the path is "/d1/f10.txt".
    for (int i = 0; i < 400; ++i)
        writeAnalysedFile(analysis.source() + QStringLiteral("/d%1/f%2.txt").arg(i % 9).arg(i),
                          QByteArray(2000, char('a' + i % 26)));
    AppModel& model = *analysis.model;
    // Holds the progress at the moment of the stop and also serves as the flag that the stop was
    // made. If it is still empty at the end, the scan was never caught running and the test fails.
    std::optional<AnalysisProgress> atStop;
    std::optional<QString> stopText;
    QObject::connect(&model, &AppModel::analysisProgressChanged, &model, [&] {
        // Waits for a file to be reported, so that the stop lands within the scan and not before
        // it. The first condition makes the slot act once.
        if (atStop || model.phase().kind() != AppPhase::Kind::analyzing ||
            model.analysisProgress().currentPath.isEmpty())
            return;
        // Filled before the two calls that follow: if either raises the progress signal again, the
        // nested call returns at the guard instead of stopping a second time.
        atStop = model.analysisProgress();
        model.stopOperation();
        // Has to be read at once, since the final text "Analyse arrêtée." replaces it when the run
        // ends.
        stopText = model.statusDetail();
        // An event still on its way while the run winds down.
        model.applyAnalysisEvent(AnalysisEvent::localVerification(1, 2, QStringLiteral("late")));
    });
    analysis.fakes.clock->setNow(Date{800000100});

    analysis.analyse(true);

    ASSERT_TRUE(atStop);
    EXPECT_EQ(stopText, QStringLiteral("Arrêt de l’analyse…"));
    EXPECT_EQ(model.phase(), AppPhase(AppPhase::Kind::cancelled));
    EXPECT_EQ(model.statusDetail(), QStringLiteral("Analyse arrêtée."));
    // Events the scan had sent before it noticed the stop moved nothing.
    AnalysisProgress expected = *atStop;
    // The end time is the one field allowed to differ from the progress at the stop; the 1 and 2
    // of the late verification event must not appear in it.
    expected.finishedAt = Date{800000100};
    EXPECT_EQ(model.analysisProgress(), expected);
    // The run is over by now, so even a plausible count such as 10000 files must be ignored.
    model.applyAnalysisEvent(AnalysisEvent::localInventory(10000, QStringLiteral("late.txt")));
    EXPECT_EQ(model.analysisProgress(), expected);
    EXPECT_TRUE(model.changes().empty());
    EXPECT_FALSE(model.errorMessage());
    // The destination may have been read ahead; nothing of it was reported (the progress
    // above) and nothing was written.
    EXPECT_TRUE(QDir(analysis.target()).isEmpty());
    // A cancelled analysis leaves no manifest behind, as a partial one would pass for the state of
    // the whole target.
    EXPECT_FALSE(QFile::exists(analysis.manifests().filePath(model.profile())));
}

// Covers a manifest that opens but does not decode and one that cannot be opened at all. Both fail
// the analysis, but only the first is moved aside, and the error message names the path where the
// data now lies.
TEST(DeploymentAnalysisTest, AManifestThatCannotBeReadFailsTheAnalysisAndIsNotReplaced) {
    enum class Damage { undecodable, unreadable };
    for (const Damage damage : {Damage::undecodable, Damage::unreadable}) {
        SCOPED_TRACE(int(damage));
        // Built anew for each kind of damage, so that no manifest or file set aside carries over
        // from one case to the next.
        LocalAnalysis analysis;
        writeAnalysedFile(analysis.source() + QStringLiteral("/index.html"), "same");
        writeAnalysedFile(analysis.target() + QStringLiteral("/index.html"), "same");
        const QString manifestFile = analysis.manifests().filePath(analysis.model->profile());
        // Undecodable means a file with broken content. For the unreadable case a folder is
        // created at the manifest's own path, which cannot be opened as a file whatever the
        // permissions of the user running the tests.
        if (damage == Damage::undecodable)
            writeAnalysedFile(manifestFile, "{ not a manifest");
        else
            ASSERT_TRUE(QDir().mkpath(manifestFile));

        analysis.analyse();

        const AppModel& model = *analysis.model;
        const QDir manifestsFolder = QFileInfo(manifestFile).dir();
        // Looks for the renamed copy by its ".damaged-" marker, since the rest of the name is not
        // fixed. Listing files only keeps the folder of the second case out.
        const QStringList aside =
            manifestsFolder.entryList({QStringLiteral("*.damaged-*")}, QDir::Files);
        QString expected;
        if (damage == Damage::undecodable) {
            // Ends the test if the copy is missing, because first() must not be called on an empty
            // list.
            ASSERT_EQ(aside.size(), 1);
            const QString asidePath = manifestsFolder.filePath(aside.first());
            EXPECT_EQ(fileBytes(asidePath), QByteArray("{ not a manifest"));
            // Nothing was saved in its place.
            EXPECT_FALSE(QFile::exists(manifestFile));
            // The message carries the path of the copy set aside, not that of the manifest, so the
            // expected text can only be built once the copy has been found.
            expected = ManifestStoreError(ManifestStoreError::Case::damaged, asidePath)
                           .message(AppLanguage::french);
        } else {
            // What cannot be read is left where it is: no copy is made, the folder stays, and the
            // message names the original path.
            EXPECT_TRUE(aside.isEmpty());
            EXPECT_TRUE(QFileInfo(manifestFile).isDir());
            expected = ManifestStoreError(ManifestStoreError::Case::unreadable, manifestFile)
                           .message(AppLanguage::french);
        }
        // The same text has to reach the phase, the status line, the error message and the
        // feedback shown to the user.
        EXPECT_EQ(model.phase(), AppPhase::failed(expected));
        EXPECT_EQ(model.statusDetail(), expected);
        EXPECT_EQ(model.errorMessage(), expected);
        EXPECT_EQ(model.feedback().lastShownErrorMessage(), expected);
        EXPECT_TRUE(model.changes().empty());
        // A failed run is closed as well: it gets an end time, so its progress does not look like
        // one still going on.
        EXPECT_TRUE(model.analysisProgress().finishedAt);
        // Not a connection failure: the target folder is fine.
        EXPECT_EQ(model.connectionState().kind(), ConnectionState::Kind::trusted);
    }
}

// Swaps the profile for one with an empty target while the scan is running. Had the run followed
// the new profile, the 50 files would be additions instead of identical.
TEST(DeploymentAnalysisTest, TheRunKeepsTheProfileItStartedWith) {
    LocalAnalysis analysis;
    for (int i = 0; i < 50; ++i) {
        writeAnalysedFile(analysis.source() + QStringLiteral("/f%1.txt").arg(i),
                          QByteArray::number(i));
        writeAnalysedFile(analysis.target() + QStringLiteral("/f%1.txt").arg(i),
                          QByteArray::number(i));
    }
    const QString otherTarget = analysis.folder.path() + QStringLiteral("/other");
    ASSERT_TRUE(QDir().mkpath(otherTarget));
    AppModel& model = *analysis.model;
    const SyncProfile started = model.profile();
    SyncProfile edited = started;
    edited.targetPath = otherTarget;
    edited.targetBookmark = testing::folderBookmark(otherTarget);
    // The manifest's file depends on this key. With equal keys the two manifest checks at the end
    // would look at the same file and contradict each other.
    ASSERT_NE(edited.manifestKey(), started.manifestKey());
    bool editedMidRun = false;
    QObject::connect(&model, &AppModel::analysisProgressChanged, &model, [&] {
        if (editedMidRun || model.phase().kind() != AppPhase::Kind::analyzing ||
            model.analysisProgress().currentPath.isEmpty())
            return;
        // Set before the setters, so that a progress signal they might cause returns at the guard
        // instead of editing the profile again.
        editedMidRun = true;
        AppModelTestAccess(model).setProfiles({edited});
        // The list and the current profile are both replaced, so the model holds no trace of the
        // first profile outside the run itself.
        AppModelTestAccess(model).setProfile(edited);
    });

    analysis.analyse();

    ASSERT_TRUE(editedMidRun);
    EXPECT_EQ(model.phase(), AppPhase(AppPhase::Kind::awaitingConfirmation));
    // The target scanned is the one the analysis started with: every file is there already.
    ASSERT_EQ(model.changes().size(), 50u);
    for (const SyncChange& change : model.changes())
        EXPECT_EQ(change.action, ChangeAction::identical) << change.relativePath.toStdString();
    // The verified files are recorded under the profile the run started with, and the edited
    // profile gets no manifest at all.
    EXPECT_EQ(analysis.manifests().load(started).size(), 50);
    EXPECT_FALSE(QFile::exists(analysis.manifests().filePath(edited)));
    EXPECT_TRUE(QDir(otherTarget).isEmpty());
}

// A model with a plan set by hand, for the commands that only read and change the plan.
struct PlannedModel {
    // Declared before the model on purpose: members are initialised in this order, so the services
    // exist when makeModel() runs, and they are destroyed after the model that uses them.
    testing::ModelServices fakes;
    std::unique_ptr<AppModel> model = fakes.makeModel();

    // Sets the same profile in the list, as the selection and as the current one, so that the
    // three agree. The phase ends as awaitingConfirmation, in which the selection commands below
    // take effect; tests that need another phase set it afterwards.
    explicit PlannedModel(std::vector<SyncChange> plan) {
        const SyncProfile profile = testing::completeProfile(QStringLiteral("Site"));
        AppModelTestAccess(*model).setProfiles({profile});
        AppModelTestAccess(*model).setSelectedProfileID(profile.id);
        AppModelTestAccess(*model).setProfile(profile);
        AppModelTestAccess(*model).setChanges(std::move(plan));
        AppModelTestAccess(*model).setPhase(AppPhase::Kind::awaitingConfirmation);
    }
};

// Builds one entry of a plan. A deletion has no source file, so it gets no local snapshot and the
// size argument has no effect on it.
SyncChange planned(const QString& path, ChangeAction action, bool selected,
                   std::optional<RemoteConflict> conflict = std::nullopt, qint64 size = 0) {
    SyncChange change{path, action};
    if (action != ChangeAction::delete_)
        change.local =
            FileSnapshot{path, size, std::nullopt, std::nullopt, SnapshotKind::regularFile};
    change.isSelected = selected;
    change.remoteConflict = conflict;
    return change;
}

// Answers one change at a time with setChangeSelected(). The answer counts only for a change in
// conflict and only while the model is not busy; anything else leaves the plan and the totals as
// they were.
TEST(DeploymentAnalysisTest, RemoteChangeChoicesSettleOnlyConflicts) {
    const auto modified = RemoteConflict::modifiedSinceLastTransfer;
    const auto deleted = RemoteConflict::deletedSinceLastTransfer;
    // One plain change and a conflict for each other kind of action. The sizes differ so that the
    // sums can be told apart: with b.txt kept, the selected files add up to 100 + 20 = 120 bytes.
    const std::vector<SyncChange> plan{
        planned(QStringLiteral("a.txt"), ChangeAction::add, true, std::nullopt, 100),
        planned(QStringLiteral("b.txt"), ChangeAction::modify, false, modified, 20),
        planned(QStringLiteral("c.txt"), ChangeAction::delete_, false, deleted),
        planned(QStringLiteral("d.txt"), ChangeAction::protected_, false, modified, 7),
    };
    struct Case {
        const char* name;
        QString path;
        bool keep;
        bool busy;
        // Selection of the four changes afterwards, and whether the chosen one keeps its
        // conflict.
        std::vector<bool> selected;
        // Matters only for the three paths in conflict. For "no conflict" and "unknown path" the
        // expectation is already false, whatever this says.
        bool conflictStays;
    };
    // Settling and selecting are separate: the protected file loses its conflict but stays
    // unselected. a.txt keeps its selection although the answer is false, as it has no conflict.
    // "B.txt" matches nothing because paths are compared with their case.
    const std::vector<Case> cases{
        {"modification kept",
         QStringLiteral("b.txt"),
         true,
         false,
         {true, true, false, false},
         false},
        {"deletion refused",
         QStringLiteral("c.txt"),
         false,
         false,
         {true, false, false, false},
         false},
        {"deletion kept", QStringLiteral("c.txt"), true, false, {true, false, true, false}, false},
        {"protected kept stays unselected",
         QStringLiteral("d.txt"),
         true,
         false,
         {true, false, false, false},
         false},
        {"no conflict", QStringLiteral("a.txt"), false, false, {true, false, false, false}, false},
        {"busy", QStringLiteral("b.txt"), true, true, {true, false, false, false}, true},
        {"unknown path", QStringLiteral("B.txt"), true, false, {true, false, false, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The plan is copied, so each case starts from the same four changes. Within the loop this
        // variable hides the planned() function, which is why the plan is built before it.
        PlannedModel planned(plan);
        AppModel& model = *planned.model;
        if (c.busy)
            AppModelTestAccess(model).setPhase(AppPhase::Kind::transferring);
        const std::size_t conflictsBefore = model.conflictingChanges().size();

        model.setChangeSelected(c.path, c.keep);

        std::vector<bool> selected;
        for (const SyncChange& change : model.changes())
            selected.push_back(change.isSelected);
        EXPECT_EQ(selected, c.selected);
        // Judged by the number of conflicts left: it falls from three to two when an answer is
        // accepted and stays at three otherwise.
        const bool settled = model.conflictingChanges().size() < conflictsBefore;
        const bool hadConflict = c.path == QStringLiteral("b.txt") ||
                                 c.path == QStringLiteral("c.txt") ||
                                 c.path == QStringLiteral("d.txt");
        EXPECT_EQ(settled, hadConflict && !c.conflictStays);
        if (settled) {
            // The totals are those a transfer started now would count.
            EXPECT_EQ(model.progress().totalFiles,
                      int(selectedPendingChanges(model.changes()).size()));
            EXPECT_EQ(model.progress().totalBytes, selectedUploadBytes(model.changes()));
        } else {
            // A refused answer must not touch the totals either, so they are still those of a
            // model that has counted nothing.
            EXPECT_EQ(model.progress(), TransferProgress{});
        }
    }
}

// Unlike setChangeSelected(), the toggle works on plain changes only: a conflict needs an explicit
// answer, and a protected item cannot be selected at all.
TEST(DeploymentAnalysisTest, TheSelectionToggleLeavesConflictsAndProtectedItemsAlone) {
    const std::vector<SyncChange> plan{
        planned(QStringLiteral("a.txt"), ChangeAction::add, true),
        planned(QStringLiteral("b.txt"), ChangeAction::modify, false,
                RemoteConflict::modifiedSinceLastTransfer),
        planned(QStringLiteral("c.txt"), ChangeAction::protected_, false),
    };
    PlannedModel planned(plan);
    AppModel& model = *planned.model;
    model.toggleChangeSelection(QStringLiteral("a.txt"));
    model.toggleChangeSelection(QStringLiteral("b.txt"));
    model.toggleChangeSelection(QStringLiteral("c.txt"));
    EXPECT_FALSE(model.changes()[0].isSelected);
    EXPECT_FALSE(model.changes()[1].isSelected);
    EXPECT_FALSE(model.changes()[2].isSelected);
    // Follows a.txt through the phases: selected at first, cleared by the toggle above, unchanged
    // while analysing, and selected again after a partial failure, when the plan may be edited
    // once more.
    AppModelTestAccess(model).setPhase(AppPhase::Kind::analyzing);
    model.toggleChangeSelection(QStringLiteral("a.txt"));
    EXPECT_FALSE(model.changes()[0].isSelected);
    AppModelTestAccess(model).setPhase(AppPhase::Kind::partialFailure);
    model.toggleChangeSelection(QStringLiteral("a.txt"));
    EXPECT_TRUE(model.changes()[0].isSelected);
}

// The expected text also decides the other two checks: where there is one, the phase counts as
// busy and turns into stopping; where there is none, status and phase stay untouched.
TEST(DeploymentAnalysisTest, StopShowsTheTextOfWhatIsStopped) {
    struct Case {
        AppPhase::Kind phase;
        std::optional<QString> text; // none: nothing changes
    };
    const QString cleanup = QStringLiteral("Arrêt et nettoyage du fichier temporaire…");
    // A stop during stopping is accepted again and shows the cleanup text, whatever was being
    // stopped before.
    const std::vector<Case> cases{
        {AppPhase::Kind::analyzing, QStringLiteral("Arrêt de l’analyse…")},
        {AppPhase::Kind::transferring, cleanup},
        {AppPhase::Kind::testingConnection, cleanup},
        {AppPhase::Kind::stopping, cleanup},
        {AppPhase::Kind::ready, std::nullopt},
        {AppPhase::Kind::awaitingConfirmation, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.phase));
        PlannedModel planned({});
        AppModel& model = *planned.model;
        AppModelTestAccess(model).setPhase(c.phase);
        // A marker no command produces, so a status line left alone can be told from one that was
        // rewritten.
        AppModelTestAccess(model).setStatusDetail(QStringLiteral("before"));
        EXPECT_EQ(model.isBusy(), c.text.has_value());
        model.stopOperation();
        EXPECT_EQ(model.statusDetail(), c.text.value_or(QStringLiteral("before")));
        EXPECT_EQ(model.phase(), AppPhase(c.text ? AppPhase::Kind::stopping : c.phase));
    }
}

// The main action on a plan that is already waiting either transfers at once or opens the
// confirmation. It is then followed by the menu command, which must respect an open confirmation.
TEST(DeploymentAnalysisTest, MainActionOnAPendingPlanFollowsTheMode) {
    struct Case {
        const char* name;
        bool combined;
        bool confirm;
        bool transfers;
        bool opensConfirmation;
    };
    // The combined mode transfers at once even though the profile asks for a confirmation; that
    // setting counts only when the two steps are separate.
    const std::vector<Case> cases{
        {"combined", true, true, true, false},
        {"separate with confirmation", false, true, false, true},
        {"separate without confirmation", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalAnalysis analysis;
        writeAnalysedFile(analysis.source() + QStringLiteral("/index.html"), "hello");
        // Edited and put back before the analysis, as a run keeps the profile it started with.
        SyncProfile profile = analysis.model->profile();
        profile.combinedTransferEnabled = c.combined;
        profile.confirmAutoTransfer = c.confirm;
        AppModelTestAccess(*analysis.model).setProfiles({profile});
        AppModelTestAccess(*analysis.model).setProfile(profile);
        analysis.analyse();
        ASSERT_EQ(analysis.model->phase(), AppPhase(AppPhase::Kind::awaitingConfirmation));

        analysis.model->analyzeOrTransfer();
        // Checked before settle(), because the confirmation opens within the call itself and not
        // at the end of some background work.
        EXPECT_EQ(analysis.model->showTransferConfirmation(), c.opensConfirmation);
        analysis.settle();
        EXPECT_EQ(QFile::exists(analysis.target() + QStringLiteral("/index.html")), c.transfers);
        // With the confirmation open, the command of the menus does nothing more.
        const int built = *analysis.transportsBuilt;
        analysis.model->analyzeAndTransfer();
        analysis.settle();
        EXPECT_EQ(*analysis.transportsBuilt, built + (c.opensConfirmation ? 0 : 1));
    }
}

// The plan is made while the connection is still good and the connection is dropped afterwards, so
// the commands are refused because of the connection and not for want of a plan.
TEST(DeploymentAnalysisTest, CommandsDoNothingWithoutAVerifiedConnection) {
    LocalAnalysis analysis;
    writeAnalysedFile(analysis.source() + QStringLiteral("/index.html"), "hello");
    analysis.analyse();
    ASSERT_EQ(analysis.model->phase(), AppPhase(AppPhase::Kind::awaitingConfirmation));
    AppModelTestAccess(*analysis.model).setConnectionState(ConnectionState::Kind::disconnected);

    analysis.model->analyzeAndTransfer();
    analysis.model->analyzeOrTransfer();
    analysis.model->startAnalysis(false);

    EXPECT_EQ(analysis.model->phase(), AppPhase(AppPhase::Kind::awaitingConfirmation));
    EXPECT_FALSE(analysis.model->showTransferConfirmation());
    // The one transport is that of the first analysis; none of the three commands asked for
    // another.
    EXPECT_EQ(*analysis.transportsBuilt, 1);
}

} // namespace
} // namespace vistrel
