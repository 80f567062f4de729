// The housekeeping banners' and sheets' words by count and destination, the list of findings
// the sheet shows as an item model that follows the model's proposal by rows, and the
// commands that open, close and start the review.
#include "app/viewmodels/RemoteHousekeepingViewModel.h"

#include "app/AppModelFixture.h"
#include "app/viewmodels/RemoteFindingsModel.h"
#include "core/LocalizedText.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Kind = RemoteHousekeepingKind;
using VM = RemoteHousekeepingViewModel;

// Checks the housekeeping texts through static functions, then the findings list and the commands
// against an AppModel built from fakes. The fixture proposes three names and one upload; a
// RemoteFindingsModel shows one of the two lists and follows later proposals while it lives. The
// view model's commands set or clear the housekeeping request held by the AppModel, which is where
// the tests read the outcome. Findings made by this helper share one fixed date, so two calls with
// the same path and size compare equal, which the selection checks rely on.
RemoteFinding housekeepingFinding(const QString& path, qint64 size = 10) {
    return RemoteFinding{path, false, size, Date{700'000'000}};
}

TEST(RemoteHousekeepingTextsTest, TitlesTakeTheSingularForExactlyOne) {
    const TranslationTables& tables = TranslationTables::bundled();
    const auto french = AppLanguage::french;
    const struct {
        qsizetype count;
        bool local;
        const char* names;
        const char* uploads;
    } cases[] = {
        {0, false, "Attention · 0 noms accentués sont codés autrement sur le serveur",
         "Attention · 0 fichiers temporaires de Vistrel restent sur le serveur"},
        {1, false, "Attention · 1 nom accentué est codé autrement sur le serveur",
         "Attention · 1 fichier temporaire de Vistrel reste sur le serveur"},
        {3, false, "Attention · 3 noms accentués sont codés autrement sur le serveur",
         "Attention · 3 fichiers temporaires de Vistrel restent sur le serveur"},
        // The names' texts speak of the server whatever the destination.
        {1, true, "Attention · 1 nom accentué est codé autrement sur le serveur",
         "Attention · 1 fichier temporaire de Vistrel reste dans le dossier local cible"},
        {3, true, "Attention · 3 noms accentués sont codés autrement sur le serveur",
         "Attention · 3 fichiers temporaires de Vistrel restent dans le dossier local cible"},
    };
    // Zero is in the table because French grammar usually puts it in the singular, while these
    // titles must keep the singular for exactly 1 and say "0 noms".
    for (const auto& c : cases) {
        EXPECT_EQ(VM::namesBanner(c.count, french, tables).title, QString::fromUtf8(c.names));
        EXPECT_EQ(VM::uploadsBanner(c.count, c.local, french, tables).title,
                  QString::fromUtf8(c.uploads));
    }
    // The detail agrees with the count as well: "Ses" for one name, "Leurs" for two. Only the
    // start is compared, so the rest of the sentence is free to change.
    EXPECT_TRUE(
        VM::namesBanner(1, french, tables).detail.startsWith(QStringLiteral("Ses accents")));
    EXPECT_TRUE(VM::namesBanner(2, french, tables).detail.startsWith(QStringLiteral("Leurs ")));
    // Here count and destination both choose the words: a local target speaks of an interrupted
    // copy, a server of interrupted sends.
    EXPECT_TRUE(VM::uploadsBanner(1, true, french, tables)
                    .detail.startsWith(QStringLiteral("Il provient d’une copie interrompue")));
    EXPECT_TRUE(VM::uploadsBanner(2, false, french, tables)
                    .detail.startsWith(QStringLiteral("Ils proviennent d’envois interrompus")));
    EXPECT_EQ(VM::namesBanner(1, french, tables).button, QStringLiteral("Renommer…"));
    EXPECT_EQ(VM::uploadsBanner(1, false, french, tables).button, QStringLiteral("Supprimer…"));

    const struct {
        Kind kind;
        qsizetype chosen;
        const char* label;
    } labels[] = {
        {Kind::names, 0, "Renommer 0 éléments"},
        {Kind::names, 1, "Renommer 1 élément"},
        {Kind::names, 2, "Renommer 2 éléments"},
        {Kind::interruptedUploads, 1, "Supprimer 1 fichier"},
        {Kind::interruptedUploads, 12, "Supprimer 12 fichiers"},
    };
    for (const auto& l : labels)
        EXPECT_EQ(VM::actionLabel(l.kind, l.chosen, french, tables), QString::fromUtf8(l.label));
    // Every language has its own words, its count in place.
    for (const AppLanguage language : allAppLanguages) {
        // French is the reference for the comparisons below and would fail EXPECT_NE against
        // itself.
        if (language == french)
            continue;
        const QString three = VM::namesBanner(3, language, tables).title;
        // The count must appear as the digit 3, not spelled out. The next check then catches a
        // language whose title is still the French one.
        EXPECT_TRUE(three.contains(u'3')) << three.toStdString();
        EXPECT_NE(three, VM::namesBanner(3, french, tables).title);
        EXPECT_NE(VM::actionLabel(Kind::names, 2, language, tables),
                  VM::actionLabel(Kind::names, 2, french, tables));
    }
}

class RemoteFindingsModelTest : public ::testing::Test {
protected:
    // The profile is trusted before anything is proposed; the command test starts from this state
    // and expects canRun to be true at once.
    void SetUp() override {
        testing::openTrustedProfile(*model, testing::completeProfile(QStringLiteral("Site")));
        propose({housekeepingFinding(QStringLiteral("a")), housekeepingFinding(QStringLiteral("b")),
                 housekeepingFinding(QStringLiteral("c"))},
                {housekeepingFinding(QStringLiteral("x.vistrel-temp-1"))});
    }
    // Replaces both lists in one go, so an empty second argument also withdraws the upload that
    // SetUp proposed.
    void propose(std::vector<RemoteFinding> names, std::vector<RemoteFinding> uploads) {
        AppModelTestAccess(*model).setRemoteFindings(
            RemoteFindingsProposal{std::move(names), std::move(uploads)});
    }
    static QStringList paths(const RemoteFindingsModel& list) {
        QStringList shown;
        for (int row = 0; row < list.rowCount(); ++row)
            shown << list.index(row).data().toString();
        return shown;
    }

    // Must stay declared before the model: the model is made from it during initialization, and
    // members are destroyed in reverse order, so the model goes first.
    testing::ModelServices fakes;
    std::unique_ptr<AppModel> model = fakes.makeModel();
};

TEST_F(RemoteFindingsModelTest, NamesAreTickedUnlessSkippedAndTheSelectionFollows) {
    RemoteFindingsModel names(*model, Kind::names);
    // The tester listens to the model's signals and checks its consistency at each change; in
    // Fatal mode a broken row count or index aborts the test.
    QAbstractItemModelTester tester(&names, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy selection(&names, &RemoteFindingsModel::selectionChanged);
    ASSERT_EQ(names.rowCount(), 3);
    const QModelIndex b = names.index(1);
    EXPECT_EQ(b.data(Qt::CheckStateRole), Qt::Checked);
    EXPECT_EQ(b.data(Qt::AccessibleTextRole), QStringLiteral("b"));
    EXPECT_TRUE(names.flags(b) & Qt::ItemIsUserCheckable);
    ASSERT_TRUE(names.setData(b, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(b.data(Qt::CheckStateRole), Qt::Unchecked);
    EXPECT_EQ(names.selectedCount(), 2);
    // The selection keeps the order of the list: without "b", "a" still comes before "c".
    EXPECT_EQ(names.selection(),
              (std::vector<RemoteFinding>{housekeepingFinding(QStringLiteral("a")),
                                          housekeepingFinding(QStringLiteral("c"))}));
    ASSERT_TRUE(names.setData(b, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(names.selectedCount(), 3);
    // One signal for the untick and one for the tick, so a change of box is announced exactly
    // once.
    EXPECT_EQ(selection.count(), 2);

    // Leftover uploads have no box: every one listed goes.
    RemoteFindingsModel uploads(*model, Kind::interruptedUploads);
    QAbstractItemModelTester uploadsTester(&uploads,
                                           QAbstractItemModelTester::FailureReportingMode::Fatal);
    // An invalid check state is what makes a Qt view draw no box at all, as opposed to an empty
    // one.
    EXPECT_FALSE(uploads.index(0).data(Qt::CheckStateRole).isValid());
    EXPECT_FALSE(uploads.flags(uploads.index(0)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(uploads.setData(uploads.index(0), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(uploads.selectedCount(), 1);
}

TEST_F(RemoteFindingsModelTest, AFindingGoneLeavesItsRowAndANewOneComesInPlace) {
    RemoteFindingsModel names(*model, Kind::names);
    QAbstractItemModelTester tester(&names, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Unticks "c" before the list changes, so that the later check can tell a kept row from one
    // removed and inserted again, which would come back ticked.
    names.setData(names.index(2), Qt::Unchecked, Qt::CheckStateRole);
    QSignalSpy removed(&names, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&names, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&names, &QAbstractItemModel::modelReset);

    // "b" renamed elsewhere, "b2" found: a row leaves, a row comes, the rest stays as it was.
    propose({housekeepingFinding(QStringLiteral("a")), housekeepingFinding(QStringLiteral("b2")),
             housekeepingFinding(QStringLiteral("c"))},
            {});
    EXPECT_EQ(paths(names),
              (QStringList{QStringLiteral("a"), QStringLiteral("b2"), QStringLiteral("c")}));
    // The arguments of rowsRemoved and rowsInserted are parent, first and last. "b" leaves row 1,
    // the list is then "a", "c", and "b2" enters at row 1, where the proposal has it.
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 1);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 1);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(names.index(2).data(Qt::CheckStateRole), Qt::Unchecked) << "still skipped";
    // "a" and the newly found "b2" are ticked and "c" is still skipped, which makes 2 of 3.
    EXPECT_EQ(names.selectedCount(), 2);

    // A finding changed since the list was made (its size) is another finding.
    propose({housekeepingFinding(QStringLiteral("a")),
             housekeepingFinding(QStringLiteral("b2"), 99),
             housekeepingFinding(QStringLiteral("c"))},
            {});
    EXPECT_EQ(names.index(1).data(RemoteFindingsModel::sizeRole).toLongLong(), 99);
    EXPECT_EQ(reset.count(), 0);

    // Another order: the list starts afresh.
    propose({housekeepingFinding(QStringLiteral("c")), housekeepingFinding(QStringLiteral("a"))},
            {});
    EXPECT_EQ(paths(names), (QStringList{QStringLiteral("c"), QStringLiteral("a")}));
    // The reset also forgets what was skipped: "c" was unticked until here, yet both rows count as
    // selected afterwards.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(names.selectedCount(), 2);
}

TEST_F(RemoteFindingsModelTest, TheCommandsOpenCloseAndStartOnlyWhatTheModelStillOffers) {
    VM viewModel(*model);
    EXPECT_TRUE(viewModel.state().showsNamesBanner);
    EXPECT_TRUE(viewModel.state().canRun);
    // A request only records in the AppModel which review is wanted, and close empties that
    // record; neither of them starts a run.
    viewModel.request(Kind::names);
    EXPECT_EQ(model->remoteHousekeepingRequest(), Kind::names);
    viewModel.close();
    EXPECT_EQ(model->remoteHousekeepingRequest(), std::nullopt);

    // Refused while the destination is not trusted: the banners stay, their buttons wait.
    AppModelTestAccess(*model).setConnectionState(ConnectionState::Kind::checking);
    // Lets queued updates run before the view model's state is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(viewModel.state().showsNamesBanner);
    EXPECT_FALSE(viewModel.state().canRun);
    viewModel.request(Kind::interruptedUploads);
    // The close above had already emptied the request, so a value here could only come from the
    // refused command.
    EXPECT_EQ(model->remoteHousekeepingRequest(), std::nullopt);

    // Nothing chosen is still offered: no run starts and the sheet stays open.
    AppModelTestAccess(*model).setConnectionState(ConnectionState::Kind::trusted);
    // No event is processed between the return of trust and this request, yet it must pass, so the
    // command cannot depend on a state refreshed only by queued events.
    viewModel.request(Kind::names);
    // Made without a parent, so the unique_ptr is its sole owner. With a QObject parent as well,
    // it would have two.
    std::unique_ptr<RemoteFindingsModel> names(viewModel.makeFindings(Kind::names, nullptr));
    for (int row = 0; row < names->rowCount(); ++row)
        names->setData(names->index(row), Qt::Unchecked, Qt::CheckStateRole);
    // Every row is unticked, so start receives an empty selection. It must neither create a run
    // nor clear the request, which is what keeps the sheet open.
    viewModel.start(*names);
    EXPECT_EQ(model->remoteHousekeeping(), std::nullopt);
    EXPECT_EQ(model->remoteHousekeepingRequest(), Kind::names);
}

} // namespace
} // namespace vistrel
