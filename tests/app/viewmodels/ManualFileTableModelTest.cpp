// A pane's table model on the real manual deployment, under QAbstractItemModelTester, with the
// row ranges it announces watched: the parent row, the sort and its comparator, a reload that
// changes rows in place, another folder, the changes of look that are changes of data, and
// rows still being worked out on a worker when a newer listing or sort comes.
#include "app/viewmodels/ManualFileTableModel.h"

#include "app/ManualDeploymentFixture.h"
#include "app/viewmodels/ManualRowDerivation.h"
#include "core/TaskHandle.h"
#include "support/WaitFor.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSignalSpy>

#include <condition_variable>
#include <mutex>
#include <numeric>

namespace vistrel::testing {
namespace {

using Column = manualTable::Column;
using Model = ManualFileTableModel;

// The path is read as UTF-8 and counts from the pane's root, so an entry inside www has to be
// given as "www/a.html".
FileSnapshot entry(const char* path, SnapshotKind kind = SnapshotKind::regularFile, qint64 size = 0,
                   std::optional<double> modified = 1000) {
    FileSnapshot made;
    made.relativePath = QString::fromUtf8(path);
    made.kind = kind;
    made.size = size;
    // Passing std::nullopt leaves modifiedAt as a fresh FileSnapshot has it; the sort tests use
    // this for an entry without a date.
    if (modified)
        made.modifiedAt = Date{*modified};
    return made;
}
FileSnapshot folder(const char* path) {
    return entry(path, SnapshotKind::directory);
}

// Kind labels by extension, as the screen gives them.
Model::Presentation presentation() {
    // The kind is tested before the extensions, so a folder called "x.html" would still be
    // labelled "Dossier". Sizes are plain digits with a unit, 99 giving "99 o", which keeps the
    // expected cells free of locale grouping.
    return {[](const FileSnapshot& item) {
                if (item.kind == SnapshotKind::directory)
                    return QStringLiteral("Dossier");
                if (item.relativePath.endsWith(QLatin1String(".html")))
                    return QStringLiteral("Page web");
                if (item.relativePath.endsWith(QLatin1String(".png")))
                    return QStringLiteral("Image");
                return QStringLiteral("Fichier");
            },
            [](const FileSnapshot&) { return 0; },
            [](qint64 bytes) -> QString { return QString::number(bytes) + QStringLiteral(" o"); }};
}

// Holds the first worker that works out the row of an entry named "held" until opened; later
// ones pass.
class WorkerGate {
public:
    // Runs on the worker thread, from inside the kind label callback, so blocking here stops a
    // derivation halfway through its rows.
    void passFirst() {
        std::unique_lock lock(m_mutex);
        // m_held is never set back, so a gate stops one worker in its life. The newer sort case
        // relies on this: its second derivation labels "held" again and must get through while the
        // first still waits.
        if (m_held)
            return;
        m_held = true;
        // Wakes awaitHeld(). The test thread can see the flag because the wait below releases the
        // mutex while it blocks.
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
    }
    // Returns once a worker waits at the gate.
    void awaitHeld() {
        std::unique_lock lock(m_mutex);
        // Returns at once if a worker has already arrived. There is no timeout, so the listing
        // being derived must contain an entry named "held".
        m_changed.wait(lock, [this] { return m_held; });
    }
    void open() {
        {
            // The flag changes under the mutex, so a worker cannot miss it between testing its
            // predicate and going to sleep. The inner scope frees the mutex before the
            // notification, so a woken worker need not wait for it.
            const std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    bool m_open = false;
};

class ManualFileTableModelTest : public ManualDeploymentTest {
protected:
    // The profile is opened before app and manual are dereferenced. The tester is attached before
    // the presentation is set, so it also watches the changes that call causes.
    void SetUp() override {
        open(serverProfile());
        // The listings come from the test alone: nothing reloads the panes behind it.
        manual->setVisible(false);
        model = std::make_unique<Model>(*app, *manual, ManualPaneSide::remote);
        // In Fatal mode a breach of the item model's contract ends the test program, so no test
        // here needs its own assertion for it.
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        model->setPresentation(presentation());
    }
    // Sets the folder before its entries, the order in which the pane itself changes folder, and
    // returns after the sorted rows are in the model. Entries may come in any order.
    void list(const QString& directory, std::vector<FileSnapshot> entries) {
        manual->setRemoteDirectory(directory);
        manual->setRemoteEntries(std::move(entries));
        landed();
    }
    // The rows worked out for the latest change, landed.
    void landed() {
        // derivation() is read at the time of the call, so this waits for the newest work and not
        // for one it has overtaken. The two waitFor functions share a name across namespaces,
        // hence the full qualification.
        testing::waitFor(vistrel::waitFor(model->derivation()));
        // A failed ASSERT leaves this helper alone; the calling test carries on.
        ASSERT_FALSE(model->isDeriving());
    }
    QStringList shownNames() const {
        QStringList names;
        // Starts at 1 because row 0 is the parent row. Going through sectionOf() keeps the helpers
        // independent of the order of the columns.
        for (int row = 1; row < model->rowCount(); ++row)
            names << model->index(row, model->sectionOf(Column::name)).data().toString();
        return names;
    }
    // Rows count from the parent row at 0. An invalid QVariant turns into an empty string, so a
    // cell without data compares equal to QString().
    QString cell(int row, Column column, int role = Qt::DisplayRole) const {
        return model->index(row, model->sectionOf(column)).data(role).toString();
    }

    std::unique_ptr<Model> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(ManualFileTableModelTest, TheParentRowStandsFirstAndIsNeverSelected) {
    list(QString(), {});
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(cell(0, Column::name), QStringLiteral(".."));
    EXPECT_EQ(cell(0, Column::type), QStringLiteral("Dossier parent"));
    EXPECT_EQ(cell(0, Column::modified), QString());
    EXPECT_EQ(cell(0, Column::size), QString());
    // At the root its button has nowhere to go.
    EXPECT_FALSE(model->index(0, 0).data(Model::OpenFolderEnabledRole).toBool());

    list(QStringLiteral("www"), {entry("www/a.html"), entry("www/b.html")});
    EXPECT_TRUE(model->index(0, 0).data(Model::OpenFolderEnabledRole).toBool());
    EXPECT_FALSE(model->flags(model->index(0, 1)).testFlag(Qt::ItemIsSelectable));
    QItemSelectionModel selection(model.get());
    // The range covers row 0 on purpose. The selection model leaves out indexes without
    // ItemIsSelectable, so of rows 0 to 2 just 1 and 2 remain.
    selection.select(QItemSelection(model->index(0, 0),
                                    model->index(model->rowCount() - 1, model->columnCount() - 1)),
                     QItemSelectionModel::Select);
    QList<int> rows;
    for (const QModelIndex& index : selection.selectedRows())
        rows << index.row();
    // selectedRows() promises no order, so the rows are sorted before they are compared.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (QList<int>{1, 2}));
}

TEST_F(ManualFileTableModelTest, TheComparatorPutsFoldersFirstAndBreaksTiesByName) {
    // The values are picked to collide: File10.html and file2.html share the size 10 and a label,
    // b.png has no date, and c has no extension and so gets the fallback label.
    list(QString(), {
                        entry("File10.html", SnapshotKind::regularFile, 10, 300),
                        entry("file2.html", SnapshotKind::regularFile, 10, 100),
                        entry("b.png", SnapshotKind::regularFile, 30, std::nullopt),
                        folder("zeta"),
                        folder("Alpha"),
                        entry("c", SnapshotKind::regularFile, 5, 200),
                    });
    // By size descending the files run 30, 10, 10, 5, and the two tens fall back on the name
    // order, which is turned as well: File10.html before file2.html. By date ascending they run
    // undated, 100, 200, 300.
    const struct {
        const char* key;
        bool ascending;
        QStringList names;
    } cases[] = {
        // By type: the labels' order in French (Fichier, Image, Page web), names inside.
        {"type",
         true,
         {QStringLiteral("Alpha"), QStringLiteral("zeta"), QStringLiteral("c"),
          QStringLiteral("b.png"), QStringLiteral("file2.html"), QStringLiteral("File10.html")}},
        // Names in people's order: 2 before 10, case ignored.
        {"name",
         true,
         {QStringLiteral("Alpha"), QStringLiteral("zeta"), QStringLiteral("b.png"),
          QStringLiteral("c"), QStringLiteral("file2.html"), QStringLiteral("File10.html")}},
        // Descending keeps folders first and turns the names' order too.
        {"name",
         false,
         {QStringLiteral("zeta"), QStringLiteral("Alpha"), QStringLiteral("File10.html"),
          QStringLiteral("file2.html"), QStringLiteral("c"), QStringLiteral("b.png")}},
        {"size",
         false,
         {QStringLiteral("zeta"), QStringLiteral("Alpha"), QStringLiteral("b.png"),
          QStringLiteral("File10.html"), QStringLiteral("file2.html"), QStringLiteral("c")}},
        // No date counts as the most distant past.
        {"modified",
         true,
         {QStringLiteral("Alpha"), QStringLiteral("zeta"), QStringLiteral("b.png"),
          QStringLiteral("file2.html"), QStringLiteral("c"), QStringLiteral("File10.html")}},
        // A key that names no column sorts by type.
        {"protection",
         true,
         {QStringLiteral("Alpha"), QStringLiteral("zeta"), QStringLiteral("c"),
          QStringLiteral("b.png"), QStringLiteral("file2.html"), QStringLiteral("File10.html")}},
    };
    for (const auto& c : cases) {
        // All cases run on one model, each starting from the order the last one left. "protection"
        // follows "modified", so it passes only if the rows really move back to the type order.
        model->setSort({QString::fromLatin1(c.key), c.ascending});
        landed();
        EXPECT_EQ(shownNames(), c.names) << c.key << " " << c.ascending;
    }
}

// The orders are worked out together, their ties broken by each row's place in the name sort:
// every one must still be the comparator's stable order, names that collate alike (case,
// equal numbers) keeping the listing's order.
TEST(ManualRowDerivationTest, EveryOrderIsTheComparatorsStableOrder) {
    manualRows::Inputs inputs;
    // Three spellings of readme.txt, two of docs, and page-02 beside page-2 collate alike, so the
    // listing's order has to settle them.
    inputs.entries = {
        entry("readme.txt", SnapshotKind::regularFile, 4, 100),
        entry("Docs", SnapshotKind::directory, 0, 300),
        entry("README.txt", SnapshotKind::regularFile, 4, 100),
        entry("page-02.html", SnapshotKind::regularFile, 9, 200),
        entry("docs", SnapshotKind::directory, 0, 100),
        entry("Readme.txt", SnapshotKind::regularFile, 4, std::nullopt),
        entry("page-2.html", SnapshotKind::regularFile, 9, 200),
        entry("b.png", SnapshotKind::regularFile, 4, 300),
        entry("a.png", SnapshotKind::regularFile, 1, 100),
    };
    inputs.kindLabel = presentation().kindLabel;
    const manualRows::Derived derived = manualRows::derive(inputs, {});
    // The derived rows may come in any order, so they are filed by id. This needs the ids to run
    // from 0 to one less than the number of rows, in the order of the listing.
    std::vector<manualRows::Row> byId(derived.rows.size());
    for (const manualRows::Row& row : derived.rows)
        byId[std::size_t(row.id)] = row;
    for (const Column column : {Column::name, Column::modified, Column::size, Column::type}) {
        std::vector<int> expected(byId.size());
        std::iota(expected.begin(), expected.end(), 0);
        // Starting from the listing's order, a stable sort keeps it wherever before() puts neither
        // row first. By size this gives 1, 4 for the folders, then 8 (size 1), 7, 0, 2, 5 (size 4)
        // and 3, 6 (size 9).
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            return manualRows::before(byId[std::size_t(a)], byId[std::size_t(b)], column, true);
        });
        EXPECT_EQ(manualRows::orderOf(derived.orders, column, true, derived.rows), expected)
            << manualTable::identifier(column).toStdString();
    }
}

TEST_F(ManualFileTableModelTest, ASortMovesRowsInALayoutChangeTheSelectionFollowing) {
    list(QString(),
         {entry("a", SnapshotKind::regularFile, 3), entry("b", SnapshotKind::regularFile, 1),
          entry("c", SnapshotKind::regularFile, 2)});
    QItemSelectionModel selection(model.get());
    // The Rows flag is needed because selectedRows() reports a row only when all its columns are
    // selected.
    selection.select(model->index(model->rowOf(QStringLiteral("b")), 0),
                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QSignalSpy layouts(model.get(), &QAbstractItemModel::layoutChanged);
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    model->sort(model->sectionOf(Column::size), Qt::AscendingOrder);
    // The key changes at once, while the rows move later, when the derivation lands.
    EXPECT_EQ(model->sort().key, QStringLiteral("size"));
    landed();
    EXPECT_EQ(shownNames(),
              (QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}));
    // One layout change and no reset: a reset would clear the selection, whereas here b takes it
    // along from row 2 to row 1.
    EXPECT_EQ(layouts.count(), 1);
    EXPECT_EQ(resets.count(), 0);
    ASSERT_EQ(selection.selectedRows().size(), 1);
    EXPECT_EQ(selection.selectedRows().first().row(), 1);
    // The lock column has no order: nothing moves.
    model->sort(model->sectionOf(Column::protection), Qt::DescendingOrder);
    // Waiting before counting gives a layout change still on its way the chance to show up.
    landed();
    EXPECT_EQ(layouts.count(), 1);
    EXPECT_EQ(model->sort().key, QStringLiteral("size"));
}

TEST_F(ManualFileTableModelTest, RowsOvertakenByANewerListingOrSortNeverLand) {
    const auto sized = [](const char* name, qint64 size) {
        return entry(name, SnapshotKind::regularFile, size);
    };
    const struct {
        const char* what;
        // Called while the first worker is held at the gate; it makes the change that has to win.
        std::function<void(Model&, ManualDeploymentModel&)> overtake;
        QStringList shown;
    } cases[] = {
        {"a newer listing",
         [&](Model&, ManualDeploymentModel& pane) {
             // Leaves out "held", so a late landing of the older rows would show at once in the
             // names.
             pane.setRemoteEntries({sized("b", 1), sized("c", 2)});
         },
         {QStringLiteral("b"), QStringLiteral("c")}},
        {"a newer sort",
         [](Model& rows, ManualDeploymentModel&) {
             // The same three entries by size: m is 1, z is 2, held is 3. By name, held would come
             // first.
             rows.setSort({QStringLiteral("size"), true});
         },
         {QStringLiteral("m"), QStringLiteral("z"), QStringLiteral("held")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case may have left another sort or listing, so both are put back before a
        // new gate is built.
        model->setSort({QStringLiteral("name"), true});
        list(QString(), {});
        // Shared ownership, because the label callback that uses the gate is copied and may
        // outlive this scope on a worker.
        const auto gate = std::make_shared<WorkerGate>();
        Model::Presentation held = presentation();
        held.kindLabel = [gate, label = held.kindLabel](const FileSnapshot& item) {
            if (item.relativePath == u"held")
                gate->passFirst();
            return label(item);
        };
        model->setPresentation(held);
        landed();

        // By name these rows would read held, m, z; their worker waits at the gate.
        manual->setRemoteEntries({sized("held", 3), sized("m", 1), sized("z", 2)});
        // Kept now, because after the overtaking change derivation() gives the newer task and this
        // one could no longer be waited for.
        const std::shared_ptr<TaskHandle> overtaken = model->derivation();
        // Without this the change could come before the first worker had started, and nothing
        // would be overtaken.
        gate->awaitHeld();
        c.overtake(*model, *manual);
        // The newer rows land while the older worker is still blocked, so the two derivations have
        // to be able to run at the same time.
        landed();
        EXPECT_EQ(shownNames(), c.shown);

        // The spies are made after the newer rows landed, so whatever they count comes from the
        // overtaken worker.
        QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy layouts(model.get(), &QAbstractItemModel::layoutChanged);
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        gate->open();
        testing::waitFor(vistrel::waitFor(overtaken));
        // Delivers anything the finished worker posted to this thread; without it a wrong landing
        // could stay queued and go unseen.
        QCoreApplication::processEvents();
        EXPECT_EQ(shownNames(), c.shown);
        // Counts cannot be negative, so a sum of 0 means that none of the four signals came.
        EXPECT_EQ(inserted.count() + removed.count() + layouts.count() + changed.count(), 0);
        model->setPresentation(presentation());
        landed();
    }
}

TEST_F(ManualFileTableModelTest, AReloadRemovesChangesAndInsertsByRowRanges) {
    list(QStringLiteral("www"),
         {entry("www/a"), entry("www/b"), entry("www/c"), entry("www/d"), entry("www/f")});
    ASSERT_EQ(shownNames(),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                           QStringLiteral("d"), QStringLiteral("f")}));
    // Persistent indexes stand in for a view's selection and current row: they follow their
    // entries through the removals and insertions.
    const QPersistentModelIndex a = model->index(1, 0);
    const QPersistentModelIndex f = model->index(5, 0);
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy folders(model.get(), &Model::directoryChanged);
    FileSnapshot grown = entry("www/f", SnapshotKind::regularFile, 99);
    // Given out of order, so the announced ranges have to follow the sorted rows and not the
    // listing. The new f differs from the old one in its size alone.
    manual->setRemoteEntries(
        {entry("www/e"), entry("www/a"), grown, entry("www/g"), entry("www/h")});
    landed();
    EXPECT_EQ(shownNames(),
              (QStringList{QStringLiteral("a"), QStringLiteral("e"), QStringLiteral("f"),
                           QStringLiteral("g"), QStringLiteral("h")}));
    // b, c and d go as one range; e and then g, h come in as two; f changes in its row.
    ASSERT_EQ(removed.count(), 1);
    // Arguments 1 and 2 of the rowsRemoved and rowsInserted signals are the first and last row,
    // both inclusive, numbered as the rows stand at that moment.
    EXPECT_EQ(removed[0][1].toInt(), 2);
    EXPECT_EQ(removed[0][2].toInt(), 4);
    ASSERT_EQ(inserted.count(), 2);
    EXPECT_EQ(inserted[0][1].toInt(), 2);
    EXPECT_EQ(inserted[0][2].toInt(), 2);
    EXPECT_EQ(inserted[1][1].toInt(), 4);
    EXPECT_EQ(inserted[1][2].toInt(), 5);
    ASSERT_EQ(changed.count(), 1);
    // Row 2, not 3: the change is announced after b, c and d are gone and before e is inserted
    // above f.
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 2);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(folders.count(), 0);
    EXPECT_EQ(a.row(), 1);
    // f started at row 5, lost three rows above it and gained one: 5 - 3 + 1 = 3.
    EXPECT_EQ(f.row(), 3);
    EXPECT_EQ(cell(3, Column::size), QStringLiteral("99 o"));
}

TEST_F(ManualFileTableModelTest, AnotherFolderRemovesEveryRowAndInsertsItsOwn) {
    list(QStringLiteral("www"), {entry("www/a"), entry("www/b")});
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy folders(model.get(), &Model::directoryChanged);
    // As the model opens a folder: the folder first, the rows emptied, then the listing.
    manual->setRemoteDirectory(QStringLiteral("www/b"));
    // No wait between these steps: the three changes together must come out as a single removal
    // and a single insertion.
    manual->setRemoteEntries({});
    manual->setRemoteEntries({entry("www/b/x"), entry("www/b/a")});
    landed();
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("a"), QStringLiteral("x")}));
    ASSERT_EQ(removed.count(), 1);
    // The removal starts at 1 because the parent row stays in place from one folder to the next.
    EXPECT_EQ(removed[0][1].toInt(), 1);
    EXPECT_EQ(removed[0][2].toInt(), 2);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][2].toInt(), 2);
    EXPECT_EQ(folders.count(), 1);
    EXPECT_EQ(model->directory(), QStringLiteral("www/b"));
}

TEST_F(ManualFileTableModelTest, LanguageBusyLocksAndExclusionsAreChangesOfData) {
    list(QString(), {entry("index.html"), folder("cache"), entry("logo.png")});
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy headers(model.get(), &QAbstractItemModel::headerDataChanged);

    AppModelTestAccess(*app).setAppLanguage(AppLanguage::italian);
    landed();
    // The presentation still answers "Page web", so this shows that the label is translated on its
    // way to the cell.
    EXPECT_EQ(cell(model->rowOf(QStringLiteral("index.html")), Column::type),
              QStringLiteral("Pagina web"));
    EXPECT_EQ(model->headerData(model->sectionOf(Column::name), Qt::Horizontal).toString(),
              QStringLiteral("Nome file"));
    EXPECT_GE(headers.count(), 1);
    // A language change may announce data more than once, so its count is kept as the base for the
    // busy check below.
    const qsizetype afterLanguage = changed.count();
    EXPECT_GE(afterLanguage, 1);

    manual->setIsBusy(true);
    // Being busy shows without a wait or a turn of the event loop, unlike the locks and exclusions
    // further down.
    EXPECT_TRUE(model->isBusy());
    EXPECT_FALSE(model->index(model->rowOf(QStringLiteral("cache")), 0)
                     .data(Model::OpenFolderEnabledRole)
                     .toBool());
    EXPECT_GT(changed.count(), afterLanguage);
    manual->setIsBusy(false);

    // A session lock on one entry changes that row's lock, on the next turn.
    const int logo = model->rowOf(QStringLiteral("logo.png"));
    EXPECT_EQ(model->index(logo, 0).data(Model::LockRole).toInt(), 0);
    app->toggleRemoteProtection(*model->entryAt(logo));
    // Cleared after the toggle, so the single signal expected below is the one that comes with the
    // event loop's turn and not one left from the busy changes.
    changed.clear();
    QCoreApplication::processEvents();
    EXPECT_EQ(model->index(logo, 0).data(Model::LockRole).toInt(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), logo);

    // An exclusion rule marks what it covers, with the note as its tooltip, dimmed in place.
    SyncProfile edited = app->profile();
    // The rule is on a directory name, so it covers the cache folder; its type cell then reads
    // "Escluso" in place of the kind label.
    edited.exclusionRules = {ExclusionRule{QStringLiteral("r"), ProtectionRuleKind::directoryName,
                                           QStringLiteral("cache"), true}};
    AppModelTestAccess(*app).setProfile(edited);
    QCoreApplication::processEvents();
    const int cache = model->rowOf(QStringLiteral("cache"));
    EXPECT_TRUE(model->index(cache, 0).data(Model::IsExcludedRole).toBool());
    EXPECT_EQ(cell(cache, Column::type), QStringLiteral("Escluso"));
    EXPECT_FALSE(cell(cache, Column::name, Qt::ToolTipRole).isEmpty());
    // The spies have watched since the first listing, so this holds for the language, busy, lock
    // and exclusion changes together.
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(removed.count(), 0);
}

TEST_F(ManualFileTableModelTest, NamesAreShownAsTheyAre) {
    // Each name would suffer from a different mistake: shortening, being read as rich text, being
    // used as a pattern for arg(), and losing the right-to-left override that makes "gpj.exe"
    // display as "exe.jpg".
    const QString long255 = QString(255, u'n');
    const QString markup = QStringLiteral("<b>gras<br>.html");
    const QString placeholder = QStringLiteral("%1 rapport.txt");
    const QString rtl = QStringLiteral("\u202Egpj.exe");
    list(QString(), {entry(long255.toUtf8().constData()), entry(markup.toUtf8().constData()),
                     entry(placeholder.toUtf8().constData()), entry(rtl.toUtf8().constData())});
    for (const QString& name : {long255, markup, placeholder, rtl}) {
        const int row = model->rowOf(name);
        // Row 0 belongs to the parent row, so an entry that was found is at 1 or later.
        ASSERT_GE(row, 1);
        EXPECT_EQ(cell(row, Column::name), name);
        EXPECT_EQ(cell(row, Column::name, Qt::ToolTipRole), name);
        EXPECT_EQ(cell(row, Column::name, Qt::AccessibleTextRole), name);
    }
}

} // namespace
} // namespace vistrel::testing
