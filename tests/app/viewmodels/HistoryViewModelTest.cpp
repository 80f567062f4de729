// The history section without a widget: the page arithmetic and the texts of a row, then the
// view model and its two item models against a real model over a temporary folder: what they
// project, the row ranges they change by, and that nothing they serve outlives a new list.
#include "app/viewmodels/HistoryViewModel.h"

#include "app/AppModelFixture.h"
#include "app/GatedHistoryStore.h"
#include "app/viewmodels/HistoryFileResultsModel.h"
#include "app/viewmodels/HistoryListModel.h"
#include "app/viewmodels/HistoryRules.h"
#include "engine/DeploymentTexts.h"
#include "support/WaitFor.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Outcome = DeploymentRecord::Outcome;
using Status = DeploymentRecord::FileResult::Status;

// Makes a complete success, 3 files out of 3, with a fresh id. The age is subtracted from a fixed
// date, so a larger one gives an older record. The file results are a list that is present but
// empty, which is not the same as an unset one.
DeploymentRecord recordNamed(const QString& name, double age = 0) {
    DeploymentRecord record;
    record.id = QUuid::createUuid();
    record.date = Date{790000000 - age};
    record.totalFiles = 3;
    record.successfulFiles = 3;
    record.status = QStringLiteral("Réussi");
    record.outcome = Outcome::successful;
    record.profileName = name;
    record.fileResults = std::vector<DeploymentRecord::FileResult>{};
    return record;
}

// The records run from newest to oldest, as the history is ordered: R1 comes first and each
// following one is a second older.
std::vector<DeploymentRecord> recordsNamed(int count, const QString& prefix = QStringLiteral("R")) {
    std::vector<DeploymentRecord> records;
    for (int i = 0; i < count; ++i)
        records.push_back(recordNamed(prefix + QString::number(i + 1), i));
    return records;
}

// Paths are numbered from 0, so the last of 1,000 results is page-999.
std::vector<DeploymentRecord::FileResult> results(int count) {
    std::vector<DeploymentRecord::FileResult> made;
    for (int i = 0; i < count; ++i)
        made.push_back({QStringLiteral("site/page-%1.html").arg(i), ChangeAction::modify,
                        Status::successful, std::nullopt});
    return made;
}

// Pages hold ten records and are numbered from 0. The request is held between the first and the
// last page: with 11 records, asking for page 9 gives page 1, which starts at record 10 and has a
// single row. An empty history still has one page, with no rows, so a page count of 0 never
// reaches the label.
TEST(HistoryRulesTest, ThePageShownIsTheOneAskedForHeldToThoseThatExist) {
    const struct {
        qsizetype records;
        int requested;
        int shown, first, count, pageCount;
    } cases[] = {
        {0, -1, 0, 0, 0, 1},         {0, 0, 0, 0, 0, 1},           {0, 9, 0, 0, 0, 1},
        {0, 50, 0, 0, 0, 1},         {1, -1, 0, 0, 1, 1},          {1, 0, 0, 0, 1, 1},
        {1, 9, 0, 0, 1, 1},          {1, 50, 0, 0, 1, 1},          {10, -1, 0, 0, 10, 1},
        {10, 0, 0, 0, 10, 1},        {10, 9, 0, 0, 10, 1},         {10, 50, 0, 0, 10, 1},
        {11, -1, 0, 0, 10, 2},       {11, 0, 0, 0, 10, 2},         {11, 9, 1, 10, 1, 2},
        {11, 50, 1, 10, 1, 2},       {100, -1, 0, 0, 10, 10},      {100, 0, 0, 0, 10, 10},
        {100, 9, 9, 90, 10, 10},     {100, 50, 9, 90, 10, 10},     {10'000, -1, 0, 0, 10, 1000},
        {10'000, 0, 0, 0, 10, 1000}, {10'000, 9, 9, 90, 10, 1000}, {10'000, 50, 50, 500, 10, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.records << " records, page " << c.requested);
        const HistoryPageSlice page = historyPageSlice(c.records, c.requested);
        EXPECT_EQ(page.index, c.shown);
        EXPECT_EQ(page.first, c.first);
        EXPECT_EQ(page.count, c.count);
        EXPECT_EQ(page.pageCount, c.pageCount);
        // The total is that of the whole history, not of the page.
        EXPECT_EQ(page.total, c.records);
    }
}

TEST(HistoryRulesTest, CountsAndPageLabelsInEveryLanguage) {
    const struct {
        AppLanguage language;
        const char* count;
        const char* page;
        const char* files;
    } cases[] = {
        {AppLanguage::french, "12 opération(s)", "Page 1 sur 2", "7/9 réussis"},
        {AppLanguage::english, "12 operation(s)", "Page 1 of 2", "7/9 successful"},
        {AppLanguage::portuguese, "12 operação(ões)", "Página 1 de 2", "7/9 concluídos"},
        {AppLanguage::spanish, "12 operación(es)", "Página 1 de 2", "7/9 correctos"},
        {AppLanguage::italian, "12 operazione/i", "Pagina 1 di 2", "7/9 riusciti"},
        {AppLanguage::dutch, "12 bewerking(en)", "Pagina 1 van 2", "7/9 geslaagd"},
    };
    // Twelve records make two pages. The slice counts from 0 and the label from 1, hence index 0
    // reads "Page 1".
    const HistoryPageSlice page = historyPageSlice(12, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(rawValue(c.language).toStdString());
        EXPECT_EQ(recordCountText(12, c.language), QString::fromUtf8(c.count));
        EXPECT_EQ(pageLabelText(page, c.language), QString::fromUtf8(c.page));
        EXPECT_EQ(fileCountText(7, 9, c.language), QString::fromUtf8(c.files));
    }
    // Plain digits, never grouped.
    EXPECT_EQ(recordCountText(10'000, AppLanguage::french), QStringLiteral("10000 opération(s)"));
    // 10,000 records make 1,000 pages, so index 999 is the last one and isn't held back.
    EXPECT_EQ(pageLabelText(historyPageSlice(10'000, 999), AppLanguage::english),
              QStringLiteral("Page 1000 of 1000"));
}

TEST(HistoryRulesTest, ARowTellsItsOutcomeOrForOlderRecordsItsCounts) {
    // Where an outcome is stored it decides alone: a success with no files at all is one, and a
    // partial run isn't, even with 3 of 3. Without an outcome the counts decide, and success needs
    // at least one file, each of them successful and none failed. That is why 0 of 0 and 3 of 3
    // with one failure are both refused.
    const struct {
        std::optional<Outcome> outcome;
        int successful, failed, total;
        bool isSuccessful;
        const char* title;
    } cases[] = {
        {Outcome::successful, 0, 0, 0, true, "Réussi"},
        {Outcome::partial, 3, 0, 3, false, "Partiel"},
        {Outcome::stopped, 3, 0, 3, false, "Arrêté"},
        {Outcome::failed, 3, 0, 3, false, "Échec"},
        // Older records: their stored status is the title, and their counts tell success.
        {std::nullopt, 3, 0, 3, true, "Terminé"},
        {std::nullopt, 0, 0, 0, false, "Terminé"},
        {std::nullopt, 2, 0, 3, false, "Terminé"},
        {std::nullopt, 3, 1, 3, false, "Terminé"},
    };
    for (const auto& c : cases) {
        DeploymentRecord record;
        record.outcome = c.outcome;
        // The same status in each case, so that a title taken from it can be told from one derived
        // from the outcome.
        record.status = QStringLiteral("Terminé");
        record.successfulFiles = c.successful;
        record.failedFiles = c.failed;
        record.totalFiles = c.total;
        SCOPED_TRACE(::testing::Message() << c.title << " " << c.successful << "/" << c.total);
        EXPECT_EQ(isSuccessful(record), c.isSuccessful);
        EXPECT_EQ(historyTitleKey(record), QString::fromUtf8(c.title));
    }
    // A status no table knows is shown as it is; a known one is translated like any key.
    EXPECT_EQ(localizedText(QStringLiteral("Clos"), AppLanguage::dutch), QStringLiteral("Clos"));
    // With no outcome the stored status serves as the key itself, so a French status still reads
    // correctly in English.
    DeploymentRecord legacy;
    legacy.status = QStringLiteral("Réussi");
    EXPECT_EQ(localizedText(historyTitleKey(legacy), AppLanguage::english),
              QStringLiteral("Successful"));
}

TEST(HistoryRulesTest, ElapsedTimesJoinTheAnalysisAndTheTransfer) {
    // The analysis, when there is one, is added to the transfer: 30 + 12 gives "00:42". Seconds
    // are rounded before they are split, so 59.5 becomes "01:00" and not "00:60". Hours appear
    // only once there is one: 3725 is 3600 + 2 × 60 + 5.
    const struct {
        double duration;
        std::optional<double> analysis;
        const char* elapsed;
    } cases[] = {
        {3725, std::nullopt, "01:02:05"},
        {59.5, std::nullopt, "01:00"},
        {30, 12, "00:42"},
        {0, std::nullopt, "00:00"},
    };
    for (const auto& c : cases) {
        DeploymentRecord record;
        record.duration = c.duration;
        record.analysisDuration = c.analysis;
        EXPECT_EQ(formatElapsedTime(elapsedSeconds(record)), QString::fromUtf8(c.elapsed))
            << c.duration;
    }
}

TEST(HistoryRulesTest, TagsStatusesAndFolderTitles) {
    const std::pair<ChangeAction, const char*> tags[] = {
        {ChangeAction::add, "AJOUTER"},        {ChangeAction::modify, "MODIFIER"},
        {ChangeAction::delete_, "SUPPRIMER"},  {ChangeAction::identical, "IDENTIQUE"},
        {ChangeAction::protected_, "PROTÉGÉ"}, {ChangeAction::unmanagedRemote, "NON GÉRÉ"},
    };
    for (const auto& [action, tag] : tags)
        EXPECT_EQ(actionTagKey(action), QString::fromUtf8(tag));
    // A file that was not transferred reads as not confirmed, which keeps it apart from a failure.
    EXPECT_EQ(fileStatusKey(Status::successful), QStringLiteral("Réussi"));
    EXPECT_EQ(fileStatusKey(Status::failed), QStringLiteral("Échec"));
    EXPECT_EQ(fileStatusKey(Status::notTransferred), QStringLiteral("Non confirmé"));
    // Every key has its entry: a missing one would show French in Italian.
    for (const auto& [action, tag] : tags)
        EXPECT_NE(localizedText(actionTagKey(action), AppLanguage::italian),
                  QString::fromUtf8(tag));

    // An unset flag is treated like false: only a record known to be local names both its folders
    // as local.
    const struct {
        std::optional<bool> isLocal;
        const char* source;
        const char* target;
    } folders[] = {
        {true, "Dossier local source", "Dossier local cible"},
        {false, "Dossier local", "Dossier distant"},
        {std::nullopt, "Dossier local", "Dossier distant"},
    };
    for (const auto& c : folders) {
        const HistoryFolderTitles titles = folderTitleKeys(c.isLocal);
        EXPECT_EQ(titles.source, QString::fromUtf8(c.source));
        EXPECT_EQ(titles.target, QString::fromUtf8(c.target));
    }
}

// The view model and its item models on a real model whose history lives in a temporary
// folder; each model is checked by Qt's tester as it changes.
struct HistoryModels {
    // The members stand in order of dependency, each built from the ones above it: services,
    // model, view model, list, then its tester and spies. Destruction runs the other way, so
    // nothing outlives what it refers to. Reordering them would break both.
    testing::ModelServices fakes;
    std::unique_ptr<AppModel> model = fakes.makeModel();
    HistoryViewModel history{*model};
    HistoryListModel list{history};
    // In the fatal mode an inconsistent signal or row count aborts the run at the change that
    // caused it, even if no expectation looks at it.
    QAbstractItemModelTester tester{&list, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QSignalSpy inserted{&list, &QAbstractItemModel::rowsInserted};
    QSignalSpy removed{&list, &QAbstractItemModel::rowsRemoved};
    QSignalSpy reset{&list, &QAbstractItemModel::modelReset};
    QSignalSpy sequence{&list, &HistoryListModel::sequenceChanged};

    // The list takes over a new history only on the next turn of the event loop. Tests that look
    // at the moment in between set the history themselves instead of calling this.
    void show(std::vector<DeploymentRecord> records) {
        AppModelTestAccess(*model).setHistory(std::move(records));
        QCoreApplication::processEvents();
    }
    // Drops the signals of the set-up, so that a test counts only those of the step it is about.
    void clearSpies() {
        inserted.clear();
        removed.clear();
        reset.clear();
        sequence.clear();
    }
    // The row signals carry the parent, the first row and the last row, in that order. Both rows
    // are inclusive, so (0, 0) is one row.
    static std::pair<int, int> range(const QList<QVariant>& signal) {
        return {signal.at(1).toInt(), signal.at(2).toInt()};
    }
};

TEST(HistoryListModelTest, ARecordingIsOneInsertionAtTheTopAndOneRemovalAtTheEnd) {
    HistoryModels models;
    std::vector<DeploymentRecord> hundred = recordsNamed(100);
    // The hundred records go through the store and back, so the stored history and the one in
    // memory are the same before a record is added.
    models.fakes.services.historyStore->write(hundred);
    models.show(models.fakes.services.historyStore->load());
    ASSERT_EQ(models.list.rowCount(), 100);
    models.clearSpies();

    TransferProgress progress;
    // The new record gets its file counts from this progress: two files, both done.
    progress.totalFiles = progress.successfulFiles = progress.completedFiles = 2;
    AppModelTestAccess(*models.model).setProgress(progress);
    testing::waitFor(models.model->recordDeployment(
        Outcome::successful, testing::completeProfile(QStringLiteral("Nouveau"))));
    // Waiting for the recording changes the model; this turn brings the change to the list.
    QCoreApplication::processEvents();

    ASSERT_EQ(models.inserted.count(), 1);
    // The insertion comes first and briefly makes 101 rows, so the row that falls off the end is
    // number 100. Removing first would have reported 99.
    EXPECT_EQ(HistoryModels::range(models.inserted.at(0)), std::pair(0, 0));
    ASSERT_EQ(models.removed.count(), 1);
    EXPECT_EQ(HistoryModels::range(models.removed.at(0)), std::pair(100, 100));
    EXPECT_EQ(models.reset.count(), 0);
    // The insertion and the removal are announced as one new sequence.
    EXPECT_EQ(models.sequence.count(), 1);
    EXPECT_EQ(models.list.rowCount(), 100);
    EXPECT_EQ(models.list.index(0).data(HistoryListModel::ProfileNameRole),
              QStringLiteral("Nouveau"));
    EXPECT_EQ(models.list.index(1).data(HistoryListModel::ProfileNameRole), QStringLiteral("R1"));
    // The history is held to 100 records: the oldest, R100, made room.
    EXPECT_EQ(models.list.index(99).data(HistoryListModel::ProfileNameRole), QStringLiteral("R99"));
}

TEST(HistoryListModelTest, ClearingRemovesOnceAnEqualListSaysNothingAndAReloadNeverResets) {
    HistoryModels models;
    std::vector<DeploymentRecord> twelve = recordsNamed(12);
    models.show(twelve);
    models.clearSpies();

    // The same ids in the same order, though the model's list was replaced.
    std::vector<DeploymentRecord> same = twelve;
    // Only a name differs. Rows are compared by id, so the list has nothing to insert or remove,
    // although the view model does report a replaced history.
    same[3].profileName = QStringLiteral("renamed by hand");
    QSignalSpy replaced(&models.history, &HistoryViewModel::historyReplaced);
    models.show(same);
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(models.inserted.count() + models.removed.count() + models.sequence.count(), 0);

    // A reload that brings another list: one removal, one insertion, no reset.
    models.fakes.services.historyStore->write(recordsNamed(5, QStringLiteral("Other")));
    // The other records share no id with the twelve, so the whole old range, 0 to 11, goes and the
    // new one, 0 to 4, comes. A reset would make a view drop its scroll position and selection.
    testing::waitFor(models.model->loadConfiguration(false));
    QCoreApplication::processEvents();
    ASSERT_EQ(models.removed.count(), 1);
    EXPECT_EQ(HistoryModels::range(models.removed.at(0)), std::pair(0, 11));
    ASSERT_EQ(models.inserted.count(), 1);
    EXPECT_EQ(HistoryModels::range(models.inserted.at(0)), std::pair(0, 4));
    EXPECT_EQ(models.reset.count(), 0);
    models.clearSpies();

    // The returned task is waited for first, then the turn that follows projects the empty list.
    testing::waitFor(models.model->deploymentHistory().clearHistory(true));
    QCoreApplication::processEvents();
    ASSERT_EQ(models.removed.count(), 1);
    EXPECT_EQ(HistoryModels::range(models.removed.at(0)), std::pair(0, 4));
    EXPECT_EQ(models.inserted.count(), 0);
    EXPECT_EQ(models.reset.count(), 0);
    EXPECT_EQ(models.list.rowCount(), 0);
    EXPECT_EQ(models.sequence.count(), 1);
}

TEST(HistoryListModelTest, RowsReadTheirOwnRecordsAlsoWhenTwoShareAnId) {
    HistoryModels models;
    std::vector<DeploymentRecord> records = recordsNamed(3);
    // With a repeated id a lookup by id alone would find the first match and show R2 twice; each
    // row has to take its own place into account as well.
    records[2].id = records[1].id;
    models.show(records);
    EXPECT_EQ(models.list.index(1).data(HistoryListModel::ProfileNameRole), QStringLiteral("R2"));
    EXPECT_EQ(models.list.index(2).data(HistoryListModel::ProfileNameRole), QStringLiteral("R3"));
    EXPECT_EQ(models.list.summary(2)->profileName, QStringLiteral("R3"));

    // Between the model's change and the next turn the rows stand as they were, and read a
    // record only where the model still holds it.
    AppModelTestAccess(*models.model).setHistory({records[0]});
    EXPECT_EQ(models.list.rowCount(), 3);
    EXPECT_EQ(models.list.index(0).data(HistoryListModel::ProfileNameRole), QStringLiteral("R1"));
    EXPECT_FALSE(models.list.index(1).data(HistoryListModel::ProfileNameRole).isValid());
    EXPECT_FALSE(models.list.summary(2));
    // Now the list catches up and drops the two rows that had no record left.
    QCoreApplication::processEvents();
    EXPECT_EQ(models.list.rowCount(), 1);
}

TEST(HistoryFileResultsModelTest, TheResultsFollowTheirRecordIntoEachNewList) {
    HistoryModels models;
    std::vector<DeploymentRecord> records = recordsNamed(3);
    records[1].fileResults = results(1000);
    models.show(records);
    // The record is given by its id and its current place in the history. The place alone goes out
    // of date as soon as another record is put in front.
    HistoryFileResultsModel files(models.history, records[1].id, 1);
    QAbstractItemModelTester tester(&files, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(files.rowCount(), 1000);
    EXPECT_EQ(files.index(999).data(), QStringLiteral("site/page-999.html"));
    EXPECT_TRUE(files.index(999).data(HistoryFileResultsModel::IsLastRole).toBool());
    EXPECT_FALSE(files.index(998).data(HistoryFileResultsModel::IsLastRole).toBool());

    // A new record in front: the record is found one place on, its rows unchanged.
    QSignalSpy removed(&files, &QAbstractItemModel::rowsRemoved);
    std::vector<DeploymentRecord> recorded = records;
    recorded.insert(recorded.begin(), recordNamed(QStringLiteral("new")));
    // No turn of the event loop follows: unlike the list, this model has to answer correctly right
    // after the change. The record has moved from place 1 to place 2, and its id still finds it.
    AppModelTestAccess(*models.model).setHistory(std::move(recorded));
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(files.index(0).data(), QStringLiteral("site/page-0.html"));

    // Cleared: the rows go at once, before anything is projected.
    AppModelTestAccess(*models.model).setHistory({});
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(files.rowCount(), 0);
}

TEST(HistoryFileResultsModelTest, RepeatedPathsAreRowsOfTheirOwnEachWithItsPlace) {
    HistoryModels models;
    std::vector<DeploymentRecord> records = recordsNamed(1);
    // One path with three different results: rows are told apart by their place, never by the
    // path. Of the first two, one has a message and the other has none, which the message role
    // answers with an invalid value.
    records[0].fileResults = std::vector<DeploymentRecord::FileResult>{
        {QStringLiteral("a.html"), ChangeAction::add, Status::failed, QStringLiteral("refusé")},
        {QStringLiteral("a.html"), ChangeAction::delete_, Status::notTransferred, std::nullopt},
        {QStringLiteral("a.html"), ChangeAction::modify, Status::successful, QString()},
    };
    models.show(records);
    HistoryFileResultsModel files(models.history, records[0].id, 0);
    ASSERT_EQ(files.rowCount(), 3);
    EXPECT_EQ(files.index(0).data(HistoryFileResultsModel::ActionTagKeyRole),
              QStringLiteral("AJOUTER"));
    EXPECT_EQ(files.index(0).data(HistoryFileResultsModel::StatusKeyRole), QStringLiteral("Échec"));
    EXPECT_EQ(files.index(0).data(HistoryFileResultsModel::MessageRole), QStringLiteral("refusé"));
    EXPECT_FALSE(files.index(1).data(HistoryFileResultsModel::MessageRole).isValid());
    EXPECT_EQ(files.index(1).data(HistoryFileResultsModel::StatusKeyRole),
              QStringLiteral("Non confirmé"));
    // Only the final row is the last one. Comparing paths would have marked all three.
    const std::vector<bool> last{files.index(0).data(HistoryFileResultsModel::IsLastRole).toBool(),
                                 files.index(1).data(HistoryFileResultsModel::IsLastRole).toBool(),
                                 files.index(2).data(HistoryFileResultsModel::IsLastRole).toBool()};
    EXPECT_EQ(last, (std::vector<bool>{false, false, true}));
}

TEST(HistoryViewModelTest, TheStateFollowsTheModelAndTheCommandsReachIt) {
    HistoryModels models;
    EXPECT_FALSE(models.history.state().canClearHistory) << "nothing to clear";
    models.show(recordsNamed(2));
    EXPECT_TRUE(models.history.state().canClearHistory);
    EXPECT_EQ(models.history.state().recordIDs.size(), 2u);

    // A running transfer takes away the permission to clear, though there are records to clear.
    AppModelTestAccess(*models.model).setPhase(AppPhase::Kind::transferring);
    QCoreApplication::processEvents();
    EXPECT_FALSE(models.history.state().canClearHistory);
    // Called in spite of the state: the command has to refuse by itself, since the state a button
    // follows may be a turn behind the model.
    models.history.clearHistory();
    QCoreApplication::processEvents();
    EXPECT_FALSE(models.model->deploymentHistory().isClearingHistory())
        << "refused while a transfer runs";
    EXPECT_EQ(models.model->deploymentHistory().history().size(), 2u);
    AppModelTestAccess(*models.model).setPhase(AppPhase::Kind::ready);

    // Four changes to the model are followed by a single turn, which is enough for the state to
    // show them all.
    AppModelTestAccess(*models.model).setUnseenBadges({Badge::firstDeployment});
    AppModelTestAccess(*models.model).setBadgeAnnouncement(Badge::firstDeployment);
    AppModelTestAccess(*models.model).setHistoryClearError(QStringLiteral("échec"));
    AppModelTestAccess(*models.model).setAppLanguage(AppLanguage::dutch);
    QCoreApplication::processEvents();
    EXPECT_TRUE(models.history.state().hasUnseenBadges);
    EXPECT_EQ(models.history.state().historyClearError, QStringLiteral("échec"));
    EXPECT_EQ(models.history.state().language, AppLanguage::dutch);
    // The text is translated when it is read, so the same row changes its language while its
    // record keeps the French key.
    EXPECT_EQ(models.list.index(0).data(Qt::DisplayRole), QStringLiteral("Geslaagd"));

    // Opening the badges also takes down the announcement and leaves no badge selected; the model
    // shows this at once, without a turn.
    models.history.openBadges();
    EXPECT_TRUE(models.model->badges().showsBadges());
    EXPECT_FALSE(models.model->badges().badgeAnnouncement());
    EXPECT_FALSE(models.model->badges().selectedBadge());
}

TEST(HistoryViewModelTest, ClearingRunsOnItsOwnAndTheFlagsTellItsProgress) {
    testing::ModelServices fakes;
    // This store holds the clearing back until its promise is fulfilled, which keeps the state in
    // between open long enough to be checked.
    auto store = std::make_shared<testing::GatedHistoryStore>(fakes.folder.path() +
                                                              QStringLiteral("/gated"));
    // Replaced before the model is made, so that the model works with the gated store from the
    // start.
    fakes.services.historyStore = store;
    auto model = fakes.makeModel();
    AppModelTestAccess(*model).setHistory(recordsNamed(4));
    HistoryViewModel history(*model);

    // Returns without waiting for the store; otherwise the test would block here, as the release
    // comes only later.
    history.clearHistory();
    QCoreApplication::processEvents();
    EXPECT_TRUE(history.state().isClearingHistory);
    // Clearing can't be asked for a second time while the first one is under way.
    EXPECT_FALSE(history.state().canClearHistory);
    // Has to come before the wait below, which would otherwise have nothing to end it.
    store->release.set_value();
    testing::waitFor(model->deploymentHistory().waitForHistoryClearing());
    // The clearing is over in the model; this turn lets the view model take over the lowered flag
    // and the empty list.
    QCoreApplication::processEvents();
    EXPECT_FALSE(history.state().isClearingHistory);
    EXPECT_TRUE(history.state().recordIDs.empty());
}

} // namespace
} // namespace vistrel
