// The manual deployment section offscreen, on the real model, with both panes on 10,000
// generated entries: a source folder and a local target folder of 10,000 files each, listed
// as the screen lists them when it appears. Then each titled column is sorted, ascending and
// descending. Beside it, in the same run, a plain QTableView on a QStandardItemModel of the same
// rows, built and sorted the same way. It reports the time from building the section to the
// first frame that shows both panes' rows, each sort, the longest lateness of a 5 ms timer over
// the whole run (the event loop's longest stall) and the memory the section adds. Then the
// first UPLOADS files of the source folder (all of them unless told) are uploaded to a second,
// empty local target with the screen and its queue shown, a deletion sheet of 100,000 paths is
// opened (its time to the first paint, to its last row, and its stall), and once the screen is
// gone the same files are uploaded by the model alone (both times, the upload's longest stall
// and the memory the queue adds). Both uploads wait as the application does, the interface
// thread asleep between events, so its processor time over each is its own work: the
// difference, spread over the run's row changes, is what the screen costs an event; the
// queue's updates are counted too.
//
//   manual_screen_bench [ENTRIES [UPLOADS]]
//
// Targets: first paint and sorts at most the reference's, no stall over 100 ms, under 30 MiB;
// the upload with the queue shown at most 1.2 × the model alone, no stall over 100 ms.

#include "BenchTiming.h"
#include "app/AppModel.h"
#include "app/AppModelTestAccess.h"
#include "app/AppSettings.h"
#include "app/CompositionRoot.h"
#include "app/ManualDeploymentModel.h"
#include "app/ManualDeploymentModelTestAccess.h"
#include "app/viewmodels/ManualFileTableModel.h"
#include "app/viewmodels/ManualQueueModel.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "platform/EphemeralProfileStorageKey.h"
#include "platform/FolderBookmarks.h"
#include "platform/InMemoryCredentialStore.h"
#include "ui/design/DesignSetup.h"
#include "ui/manual/ManualDeploymentView.h"
#include "ui/manual/ManualFileTable.h"
#include "ui/manual/ManualPane.h"
#include "ui/manual/ManualQueuePanel.h"
#include "ui/manual/ManualSheetParts.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <time.h>
#include <unistd.h>

using namespace vistrel;

namespace {

[[noreturn]] void cannotRun(const QString& why) {
    std::fprintf(stderr, "manual_screen_bench: %s\n", qPrintable(why));
    std::exit(1);
}

double residentMiB() {
    ::malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        cannotRun(QStringLiteral("/proc/self/statm cannot be read"));
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return double(fields.value(1).toLongLong()) * double(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

const char* const extensions[] = {"html", "css", "js", "png", "jpg", "php", "txt", "svg"};

QString entryName(int at) {
    return QStringLiteral("page-%1.%2")
        .arg(at * 7919 % 100'003)
        .arg(QString::fromLatin1(extensions[at % 8]));
}

void generate(const QString& folder, int entries) {
    if (!QDir().mkpath(folder))
        cannotRun(QStringLiteral("%1 cannot be made").arg(folder));
    for (int at = 0; at < entries; ++at) {
        QFile file(folder + u'/' + entryName(at));
        if (!file.open(QIODevice::WriteOnly))
            cannotRun(QStringLiteral("%1 cannot be written").arg(file.fileName()));
        file.write(QByteArray(at % 97, 'x'));
    }
}

// A window that notes its first frame once `ready` holds.
class TimedWindow final : public QWidget {
public:
    std::function<bool()> ready;
    qint64 frameNs = -1;
    QElapsedTimer since;

protected:
    bool event(QEvent* event) override {
        const bool handled = QWidget::event(event);
        if (event->type() == QEvent::UpdateRequest && frameNs < 0 && ready && ready())
            frameNs = since.nsecsElapsed();
        return handled;
    }
};

void turnUntil(const std::function<bool()>& done, qint64 limitMs = 120'000) {
    QElapsedTimer limit;
    limit.start();
    while (!done()) {
        if (limit.elapsed() > limitMs)
            cannotRun(QStringLiteral("the screen did not settle in %1 s").arg(limitMs / 1000));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
}

// Turns the event loop as the application does, sleeping until something happens, until
// `done`: the interface thread's processor time is then its own work, not a wait that spins.
void sleepUntil(const std::function<bool()>& done, qint64 limitMs) {
    QElapsedTimer limit;
    limit.start();
    QTimer wake;
    wake.start(50);
    while (!done()) {
        if (limit.elapsed() > limitMs)
            cannotRun(QStringLiteral("the screen did not settle in %1 s").arg(limitMs / 1000));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// The calling thread's processor time, in seconds.
double threadSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Sorts the table by `section` and waits for the sorted rows, when they come later, and for
// the repaint; milliseconds.
double timedSort(QTableView& table, int section, Qt::SortOrder order,
                 const std::function<bool()>& sorted = {}) {
    QElapsedTimer timer;
    timer.start();
    table.sortByColumn(section, order);
    // One turn at a time, so the rows are painted as soon as they are in.
    while (sorted && !sorted())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    table.viewport()->repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Upload {
    double ms = 0;
    // The interface thread's processor time over the run, and the row changes it announced.
    double threadSeconds = 0;
    qint64 events = 0;
};

// Uploads `files` of the local pane into `folder` of the target, a folder of its own for each
// run, and waits for the run's end; timed from the request.
Upload timedUpload(AppModel& app, const QString& target, const QStringList& files,
                   const QString& folder) {
    ManualDeploymentModel& manual = app.manualDeployment();
    if (!QDir(target).mkpath(folder))
        cannotRun(QStringLiteral("%1 cannot be made").arg(folder));
    manual.clearFinishedRows();
    // Both panes listed again, the new folder in the remote one, so the selection and the
    // destination are what the panes show.
    manual.reloadPane(ManualPaneSide::local, true);
    manual.reloadPane(ManualPaneSide::remote, true);
    turnUntil([&] {
        return !manual.isLoadingRemote() && !manual.isLoadingLocal() &&
               !manual.isPreparingListing() && !manual.isBusy() &&
               qsizetype(manual.localEntries().size()) >= files.size();
    });
    ManualDeploymentModelTestAccess(manual).setErrorMessage(std::nullopt);
    Upload upload;
    const QMetaObject::Connection counting = QObject::connect(
        &manual, &ManualDeploymentModel::rowChanged, [&upload] { ++upload.events; });
    const double threadStart = threadSeconds();
    QElapsedTimer timer;
    timer.start();
    manual.requestTransfer(files, ManualPaneSide::local, folder);
    sleepUntil(
        [&] {
            if (manual.pendingTransfer())
                cannotRun(QStringLiteral("the upload waits for a confirmation"));
            if (manual.errorMessage())
                cannotRun(QStringLiteral("the upload did not start: ") + *manual.errorMessage());
            return !manual.isBusy() && !app.phase().isBusy() &&
                   qsizetype(manual.rows().size()) == files.size();
        },
        30 * 60'000);
    upload.ms = double(timer.nsecsElapsed()) / 1e6;
    upload.threadSeconds = threadSeconds() - threadStart;
    QObject::disconnect(counting);
    for (const ManualTransferRow& row : manual.rows())
        if (row.state != ManualTransferRow::State::succeeded)
            cannotRun(QStringLiteral("%1 was not uploaded: %2")
                          .arg(row.path, row.message ? row.message->french() : QString()));
    return upload;
}

// Points the profile's local target at `folder`, as the user does in the profile editor, and
// waits for the panes to follow.
void useTarget(AppModel& app, const QString& folder) {
    SyncProfile moved = app.profile();
    moved.targetPath = folder;
    moved.targetBookmark = systemFolderBookmarks()->make(folder);
    AppModelTestAccess(app).setProfiles({moved});
    AppModelTestAccess(app).setProfile(moved);
    AppModelTestAccess(app).setConnectionState(ConnectionState::Kind::trusted);
    ManualDeploymentModel& manual = app.manualDeployment();
    turnUntil([&] {
        return !manual.isLoadingRemote() && !manual.isLoadingLocal() &&
               !manual.isPreparingListing();
    });
}

struct Reference {
    double firstPaintMs = 0;
    std::vector<double> sortsMs;
};

Reference reference(const QString& source, int entries) {
    Reference measured;
    TimedWindow window;
    window.since.start();
    auto* layout = new QVBoxLayout(&window);
    auto* model = new QStandardItemModel(0, 4, &window);
    const QDir folder(source);
    const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& file : files) {
        QList<QStandardItem*> row{
            new QStandardItem(file.fileName()), new QStandardItem(file.lastModified().toString()),
            new QStandardItem(QString::number(file.size())), new QStandardItem(file.suffix())};
        model->appendRow(row);
    }
    for (int pane = 0; pane < 2; ++pane) {
        auto* table = new QTableView;
        auto* copy = pane == 0 ? model : new QStandardItemModel(0, 4, &window);
        if (pane == 1) {
            for (int row = 0; row < model->rowCount(); ++row) {
                QList<QStandardItem*> items;
                for (int column = 0; column < 4; ++column)
                    items << model->item(row, column)->clone();
                copy->appendRow(items);
            }
        }
        table->setModel(copy);
        table->setSortingEnabled(true);
        layout->addWidget(table);
    }
    window.ready = [&] { return model->rowCount() == entries; };
    window.resize(1180, 860);
    window.show();
    turnUntil([&] { return window.frameNs >= 0; });
    measured.firstPaintMs = double(window.frameNs) / 1e6;
    auto* table = window.findChild<QTableView*>();
    for (int column = 0; column < 4; ++column)
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder})
            measured.sortsMs.push_back(timedSort(*table, column, order));
    return measured;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QStringList arguments = bench::ownArguments(argc, argv);
    const int entries = arguments.isEmpty() ? 10'000 : arguments.first().toInt();
    if (entries <= 0)
        cannotRun(QStringLiteral("ENTRIES must be a positive number"));
    const int uploads = arguments.size() > 1 ? arguments[1].toInt() : entries;
    if (uploads <= 0)
        cannotRun(QStringLiteral("UPLOADS must be a positive number"));
    QTemporaryDir work;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(work.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(work.path() + QStringLiteral("/data")));
    QApplication application(argc, argv);
    installDesign(application);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));

    const QString source = work.path() + QStringLiteral("/source");
    const QString target = work.path() + QStringLiteral("/target");
    generate(source, entries);
    generate(target, entries);

    ServiceOptions options;
    options.keychain = std::make_shared<InMemoryCredentialStore>();
    options.keyStore = std::make_shared<EphemeralProfileStorageKey>();
    options.startsBackgroundTasks = false;
    const std::unique_ptr<AppModel> model = makeModel(options);
    // A local target keeps replaced versions in the application folder, which must be known.
    const QString appFiles = work.path() + QStringLiteral("/app-files");
    QDir().mkpath(appFiles);
    model->preferences()->setValue(settingsKeys::appFilesRootBookmark,
                                   systemFolderBookmarks()->make(appFiles));
    SyncProfile profile(QUuid::createUuid(), QStringLiteral("Bench"));
    profile.connectionProtocol = RemoteProtocol::local;
    profile.sourcePath = source;
    profile.sourceBookmark = systemFolderBookmarks()->make(source);
    profile.targetPath = target;
    profile.targetBookmark = systemFolderBookmarks()->make(target);
    // Uploads go without their confirmation sheet, as the user may choose, so a run is timed
    // from the request to its end; set in the profile the library lists.
    profile.confirmManualUpload = false;
    AppModelTestAccess(*model).setProfiles({profile});
    AppModelTestAccess(*model).setSelectedProfileID(profile.id);
    AppModelTestAccess(*model).setProfile(profile);
    AppModelTestAccess(*model).setConnectionState(ConnectionState::Kind::trusted);
    model->selectSection(AppSection::manualDeployment);
    QCoreApplication::processEvents();

    const Reference plain = reference(source, entries);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // From here on: the section's own stalls.
    bench::StallWatch stalls;

    const double before = residentMiB();
    const ViewModelFactory factory(*model);
    TimedWindow window;
    window.since.start();
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    // The screen's own sheets: the deletion sheet is measured below.
    auto* view = new ManualDeploymentView(factory);
    layout->addWidget(view);
    ManualFileTable* local = view->pane(ManualPaneSide::local)->table();
    ManualFileTable* remote = view->pane(ManualPaneSide::remote)->table();
    window.ready = [&] {
        return local->tableModel().entryCount() == entries &&
               remote->tableModel().entryCount() == entries;
    };
    window.resize(1180, 860);
    window.show();
    // Building and showing the section, before any listing has come back: a stall of its own.
    const double builtMs = double(window.since.nsecsElapsed()) / 1e6;
    turnUntil([&] { return window.frameNs >= 0; });
    const double firstPaintMs = double(window.frameNs) / 1e6;
    const double after = residentMiB();

    std::printf("%d entries in each pane\n", entries);
    std::printf("first paint        %8.1f ms   reference %8.1f ms\n", firstPaintMs,
                plain.firstPaintMs);
    std::printf("  of which built   %8.1f ms   (the section made and shown)\n", builtMs);
    const char* const titles[] = {"name", "modified", "size", "type"};
    const ManualFileTableModel::Column columns[] = {
        ManualFileTableModel::Column::name, ManualFileTableModel::Column::modified,
        ManualFileTableModel::Column::size, ManualFileTableModel::Column::type};
    double worstRatio = 0;
    for (int at = 0; at < 4; ++at) {
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            const int section = local->tableModel().sectionOf(columns[at]);
            const double ours = timedSort(*local, section, order,
                                          [&] { return !local->tableModel().isDeriving(); });
            const double theirs =
                plain.sortsMs[std::size_t(at * 2 + (order == Qt::AscendingOrder ? 0 : 1))];
            worstRatio = std::max(worstRatio, ours / std::max(theirs, 0.001));
            std::printf("sort %-8s %-4s %8.1f ms   reference %8.1f ms\n", titles[at],
                        order == Qt::AscendingOrder ? "up" : "down", ours, theirs);
        }
    }
    const double listingStall = stalls.longestMs();

    // The first UPLOADS files of the source folder uploaded with the screen and its queue
    // shown; at the end, the same by the model alone. Each run goes into an empty folder of
    // its own on a second local target, so that both meet the same destination and neither
    // is timed against the first target's 10,000 entries.
    const QString uploadTarget = work.path() + QStringLiteral("/upload-target");
    QDir().mkpath(uploadTarget);
    ManualDeploymentModel& manual = model->manualDeployment();
    useTarget(*model, uploadTarget);
    manual.reloadPane(ManualPaneSide::local, true);
    turnUntil([&] {
        return !manual.isLoadingLocal() && !manual.isPreparingListing() &&
               !manual.localEntries().empty();
    });
    QStringList files;
    for (const FileSnapshot& entry : manual.localEntries())
        if (entry.kind == SnapshotKind::regularFile && files.size() < uploads)
            files << entry.relativePath;
    if (files.size() != std::min(uploads, entries))
        cannotRun(QStringLiteral("the local pane lists %1 files").arg(files.size()));
    // How often the queue showed the run's changes.
    qint64 queueUpdates = 0;
    QObject::connect(qobject_cast<ManualQueueModel*>(view->queuePanel()->list()->model()),
                     &ManualQueueModel::rowsUpdated, [&queueUpdates] { ++queueUpdates; });
    bench::StallWatch uploadStalls;
    const double beforeUpload = residentMiB();
    const Upload withQueue =
        timedUpload(*model, uploadTarget, files, QStringLiteral("upload-screen"));
    const double uploadStall = uploadStalls.longestMs();
    const double queueAdds = residentMiB() - beforeUpload;

    // A deletion sheet of 100,000 paths, from its request to its first paint.
    ManualDeletionPlan plan;
    plan.side = ManualPaneSide::remote;
    for (int i = 0; i < 100'000; ++i)
        plan.paths << QStringLiteral("site/folder-%1/file-%2.html").arg(i / 100).arg(i);
    bench::StallWatch sheetStalls;
    QElapsedTimer sheetTimer;
    sheetTimer.start();
    ManualDeploymentModelTestAccess(manual).setPendingDeletion(
        ManualDeletionRequest{QUuid::createUuid(), model->profile(), source, plan});
    turnUntil([&] {
        QDialog* sheet = view->sheet(QStringLiteral("manualDeletionConfirmation"));
        return sheet && sheet->isVisible();
    });
    QDialog* sheet = view->sheet(QStringLiteral("manualDeletionConfirmation"));
    sheet->repaint();
    const double sheetMs = double(sheetTimer.nsecsElapsed()) / 1e6;
    // Then until every path is in its box, and a little more, so the stall watch's timer
    // fires after the longest turn and the turns that lay the rows are counted too.
    ManualPathBox* box = sheet->findChild<ManualPathBox*>(QStringLiteral("selection"));
    if (!box || box->pathCount() != plan.paths.size())
        cannotRun(QStringLiteral("the deletion sheet does not show the plan's paths"));
    turnUntil([&] { return box->isComplete(); });
    const double sheetFilledMs = double(sheetTimer.nsecsElapsed()) / 1e6;
    QElapsedTimer settling;
    settling.start();
    turnUntil([&] { return settling.elapsed() > 50; });
    const double sheetStall = sheetStalls.longestMs();

    // The model alone, the screen gone.
    sheet->reject();
    turnUntil([&] { return !manual.pendingDeletion(); });
    window.hide();
    delete view;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    manual.setVisible(true);
    const Upload modelAlone =
        timedUpload(*model, uploadTarget, files, QStringLiteral("upload-model"));

    std::printf("longest stall      %8.1f ms   (target 100)\n", listingStall);
    std::printf("section adds       %8.1f MiB  (target 30)\n", after - before);
    std::printf("first paint ratio  %8.2f      worst sort ratio %.2f (target 1)\n",
                firstPaintMs / std::max(plain.firstPaintMs, 0.001), worstRatio);
    std::printf("upload of %lld files %8.1f ms   model alone %8.1f ms   ratio %.2f (target 1.2)\n",
                qint64(files.size()), withQueue.ms, modelAlone.ms,
                withQueue.ms / std::max(modelAlone.ms, 0.001));
    // What the screen adds to the interface thread, spread over the row changes it followed.
    std::printf("  interface thread %8.2f s    model alone %8.2f s   screen %.3f ms an event "
                "(%lld events)\n",
                withQueue.threadSeconds, modelAlone.threadSeconds,
                (withQueue.threadSeconds - modelAlone.threadSeconds) * 1e3 /
                    double(std::max<qint64>(withQueue.events, 1)),
                withQueue.events);
    std::printf("  queue updates    %8lld      (%.1f a second)\n", queueUpdates,
                double(queueUpdates) * 1e3 / std::max(withQueue.ms, 0.001));
    std::printf("  longest stall    %8.1f ms   (target 100)   queue adds %8.1f MiB\n", uploadStall,
                queueAdds);
    std::printf("deletion sheet of 100000 paths %8.1f ms   longest stall %8.1f ms (target 100)\n",
                sheetMs, sheetStall);
    std::printf("  every path in    %8.1f ms\n", sheetFilledMs);
    return 0;
}
