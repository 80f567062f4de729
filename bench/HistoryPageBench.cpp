// The history page on the largest histories a user can have: 10,000 records of 10 results
// (a hand-written file: only appends cap the history at 100), then 100 records of 5,000, then
// one record of 100,000 results opened. Offscreen, on the real model, whose history is read
// from a file as at start-up. For each: the time from building the page to its first painted
// frame and the memory the page adds (resident set in use, after a first page was built with a
// row open and closed, so the figures are a visit's, not the first loading of fonts, styles,
// symbols and date formats); for the opened row, the longest stall of the event loop (the
// lateness of a 1 ms timer) from the press until the list has laid out every row, and the
// memory then.
//
//   history_page_bench [WORK]
//
// WORK: an empty folder (a temporary one when none is given, or when the first argument is an
// option); the settings, the library and the history files stay in it.

#include "ScreenBench.h"
#include "app/AppModel.h"
#include "app/CompositionRoot.h"
#include "app/HistoryStore.h"
#include "app/viewmodels/HistoryViewModel.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DesignPalette.h"
#include "ui/design/DesignSetup.h"
#include "ui/design/MotionPreference.h"
#include "ui/history/HistoryButton.h"
#include "ui/history/HistoryDetailsPanel.h"
#include "ui/history/HistoryPage.h"
#include "ui/history/HistoryRow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <qcoro/qcorotask.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace vistrel;

namespace {

[[noreturn]] void cannotRun(const QString& why) {
    std::fprintf(stderr, "history_page_bench: %s\n", qPrintable(why));
    std::exit(1);
}

void waitFor(QCoro::Task<void> task) {
    bool done = false;
    auto settle = [&](QCoro::Task<void> running) -> QCoro::Task<void> {
        co_await running;
        done = true;
    };
    auto settling = settle(std::move(task));
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

std::vector<DeploymentRecord> history(int records, int results) {
    std::vector<DeploymentRecord> made;
    made.reserve(std::size_t(records));
    for (int r = 0; r < records; ++r) {
        DeploymentRecord record;
        record.id = QUuid::createUuid();
        record.date = Date{790000000.0 - 60 * r};
        record.duration = 12.5;
        record.totalFiles = record.successfulFiles = results;
        record.transferredBytes = qint64(results) * 40'000;
        record.status = QStringLiteral("Réussi");
        record.outcome = DeploymentRecord::Outcome::successful;
        record.profileName = QStringLiteral("Site %1").arg(r);
        record.sourcePath = QStringLiteral("/home/ada/sites/site-%1").arg(r);
        record.targetPath = QStringLiteral("/var/www/site-%1").arg(r);
        std::vector<DeploymentRecord::FileResult> files;
        files.reserve(std::size_t(results));
        for (int f = 0; f < results; ++f)
            files.push_back({QStringLiteral("assets/section-%1/page-%2.html").arg(f % 97).arg(f),
                             ChangeAction::modify, DeploymentRecord::FileResult::Status::successful,
                             std::nullopt});
        record.fileResults = std::move(files);
        made.push_back(std::move(record));
    }
    return made;
}

// A window that notes when it has drawn its first frame.
class TimedWindow final : public QWidget {
public:
    QElapsedTimer since;
    qint64 firstFrameNs = -1;

protected:
    bool event(QEvent* event) override {
        const bool handled = QWidget::event(event);
        if (event->type() == QEvent::UpdateRequest && firstFrameNs < 0)
            firstFrameNs = since.nsecsElapsed();
        return handled;
    }
};

struct Visit {
    std::unique_ptr<HistoryViewModel> viewModel;
    std::unique_ptr<TimedWindow> window;
    HistoryPage* page = nullptr;
    double firstPaintMs = 0;
};

Visit visit(AppModel& model) {
    Visit shown;
    shown.window = std::make_unique<TimedWindow>();
    shown.window->since.start();
    shown.viewModel = std::make_unique<HistoryViewModel>(model);
    setEnvironmentLanguage(shown.window.get(), AppLanguage::french);
    auto* layout = new QVBoxLayout(shown.window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    shown.page = new HistoryPage(*shown.viewModel, shown.window.get());
    layout->addWidget(shown.page);
    shown.window->resize(1190, 860);
    shown.window->show();
    while (shown.window->firstFrameNs < 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    shown.firstPaintMs = double(shown.window->firstFrameNs) / 1e6;
    return shown;
}

void load(AppModel& model, HistoryStore& store, std::vector<DeploymentRecord> records) {
    store.write(records);
    records.clear();
    records.shrink_to_fit();
    waitFor(model.loadConfiguration(false));
}

} // namespace

int main(int argc, char** argv) {
    std::unique_ptr<QTemporaryDir> temporary;
    const QString work = bench::prepareScreenRun(argc, argv, temporary);
    QApplication application(argc, argv);
    installDesign(application);
    applyAppearance(application, AppAppearance::light, false);

    AppServices services = makeServices(bench::screenRunOptions());
    auto store = std::make_shared<HistoryStore>(work + QStringLiteral("/history"));
    services.historyStore = store;
    AppModel model(std::move(services));

    // Fonts, style, symbols, date formatters: loaded once by a first page with a row open.
    load(model, *store, history(12, 20));
    {
        Visit warm = visit(model);
        warm.page->toggle(0);
        QElapsedTimer settling;
        settling.start();
        while (settling.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const struct {
        const char* name;
        int records, results;
    } histories[] = {{"10,000 records of 10", 10'000, 10}, {"100 records of 5,000", 100, 5'000}};
    for (const auto& h : histories) {
        load(model, *store, history(h.records, h.results));
        if (int(model.deploymentHistory().history().size()) != h.records)
            cannotRun(QStringLiteral("the history holds %1 records")
                          .arg(model.deploymentHistory().history().size()));
        const double before = bench::residentMiB();
        Visit shown = visit(model);
        const double after = bench::residentMiB();
        std::printf("%-22s first paint %7.1f ms (target 100)   page adds %6.1f MiB (target 16)\n",
                    h.name, shown.firstPaintMs, after - before);
    }

    std::vector<DeploymentRecord> large = history(10, 10);
    large.front().fileResults = history(1, 100'000).front().fileResults;
    large.front().totalFiles = large.front().successfulFiles = 100'000;
    load(model, *store, std::move(large));
    const double before = bench::residentMiB();
    Visit shown = visit(model);
    HistoryRow* row = shown.page->rows().front();
    QListView* list = nullptr;
    int lastMaximum = -1;
    QElapsedTimer steady;
    const double stall = bench::measureStall(
                             [&] {
                                 list = row->details()->fileList();
                                 if (list == nullptr)
                                     return false;
                                 // Laid out once the list's extent has stopped growing for a while.
                                 const int maximum = list->verticalScrollBar()->maximum();
                                 if (maximum != lastMaximum) {
                                     lastMaximum = maximum;
                                     steady.start();
                                     return false;
                                 }
                                 return steady.elapsed() > 300;
                             },
                             [&] { row->summaryButton()->click(); })
                             .stallMs;
    const double after = bench::residentMiB();
    if (list == nullptr || list->model()->rowCount() != 100'000)
        cannotRun(QStringLiteral("the row did not open on its 100,000 results"));
    std::printf("%-22s first paint %7.1f ms (target 100)   longest stall %6.1f ms (target 50)   "
                "page adds %6.1f MiB (target 16)\n",
                "a row of 100,000", shown.firstPaintMs, stall, after - before);
    return 0;
}
