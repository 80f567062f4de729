// The deployment section's plan card on a generated plan of 100,000 changes (every action, 1 %
// of them waiting for a conflict choice), offscreen, on the real model: the first paint, a
// toggle from the click to the repainted row (median of 100), a page change, then 100,000
// transfer events with the report shown and again with the card closed (the model alone), in
// one run; the longest lateness of a 16 ms timer over the whole run and the memory the card
// adds. Prints one JSON object.
//
//   deployment_screen_bench [CHANGES [EVENTS [ROUNDS]]]
//
// The three replays of the events are taken ROUNDS times (5 unless told), the card opened
// again for each round, and printed as their medians, in wall-clock time and in the processor
// time of the whole process (all its threads, the raster engine's included): on a shared
// machine the first varies with what else runs, the second far less.
//
// The plan is set on the model directly (the tests' access to its state, a header of its own),
// so the figures are the screen's and the model's, not an analysis's.

#include "BenchTiming.h"
#include "app/AppModelTestAccess.h"
#include "app/CompositionRoot.h"
#include "app/viewmodels/DeploymentPlanViewModel.h"
#include "app/viewmodels/DeploymentViewModel.h"
#include "platform/EphemeralProfileStorageKey.h"
#include "platform/InMemoryCredentialStore.h"
#include "ui/deployment/AutoDeploymentReportView.h"
#include "ui/deployment/ChangeRowDelegate.h"
#include "ui/deployment/PlanCard.h"
#include "ui/deployment/PlanListView.h"
#include "ui/design/DesignSetup.h"
#include "ui/design/ListPageBar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <unistd.h>

using namespace vistrel;

namespace {

double residentMiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1048576.0 : 0;
}

// Every action in the proportions a large site shows, 1 % of the changes with a conflict.
std::vector<SyncChange> generatedPlan(int count) {
    std::vector<SyncChange> plan;
    plan.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("site/section%1/page%2.html")
                                 .arg(i / 1000, 3, 10, QLatin1Char('0'))
                                 .arg(i, 6, 10, QLatin1Char('0'));
        const int kind = i % 20;
        ChangeAction action = ChangeAction::add;
        if (kind < 8)
            action = ChangeAction::add;
        else if (kind < 14)
            action = ChangeAction::modify;
        else if (kind < 16)
            action = ChangeAction::delete_;
        else if (kind < 18)
            action = ChangeAction::identical;
        else if (kind < 19)
            action = ChangeAction::protected_;
        else
            action = ChangeAction::unmanagedRemote;
        SyncChange change{path, action};
        const FileSnapshot snapshot{path, 1000 + i, std::nullopt, std::nullopt,
                                    SnapshotKind::regularFile};
        if (action != ChangeAction::delete_)
            change.local = snapshot;
        if (action != ChangeAction::add)
            change.remote = snapshot;
        change.isSelected = isMutation(action);
        if (i % 100 == 50 && (action == ChangeAction::modify || action == ChangeAction::delete_))
            change.remoteConflict = RemoteConflict::modifiedSinceLastTransfer;
        plan.push_back(std::move(change));
    }
    return plan;
}

// The lateness of a 16 ms timer while the run turns the event loop.
class StallWatch {
public:
    StallWatch() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(16);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 elapsed = m_clock.nsecsElapsed();
            m_longest = std::max(m_longest, double(elapsed) / 1e6 - 16.0);
            m_clock.restart();
        });
        m_clock.start();
        m_timer.start();
    }
    double longestMs() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_longest = 0;
};

void turn() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A press and release of the left button at `at`, as the window system delivers them.
void click(QWidget* widget, QPoint at) {
    const QPointF local(at);
    const QPointF global = widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

double msSince(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

// The processor time the process has used, in milliseconds.
double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// 100,000 events over the report's first rows: each row started then finished, the transport's
// events arriving between turns of the event loop, as a transfer's do.
struct Replay {
    // Setting the report, as a transfer's start does, to the next turn's end.
    double startMs = 0;
    double eventsMs = 0;
    // The same, in processor time.
    double eventsCpuMs = 0;
    // A repaint of the window while the report shows (median of 10).
    double repaintMs = 0;
};

Replay replayEvents(AppModel& model, const ChangeSelection& rows, int events, QWidget* window) {
    Replay replay;
    AppModelTestAccess(model).setPhase(AppPhase::Kind::transferring);
    QElapsedTimer timer;
    timer.start();
    AppModelTestAccess(model).setAutoDeploymentReport(AutoDeploymentReport(rows));
    turn();
    replay.startMs = msSince(timer);
    if (window != nullptr) {
        std::vector<double> paints;
        for (int i = 0; i < 10; ++i) {
            timer.restart();
            window->repaint();
            paints.push_back(msSince(timer));
        }
        std::sort(paints.begin(), paints.end());
        replay.repaintMs = paints[paints.size() / 2];
    }
    timer.restart();
    const double cpuBefore = processCpuMs();
    for (int e = 0; e < events; ++e) {
        const QString& path = rows[std::size_t(e / 2) % rows.size()].relativePath;
        if (e % 2 == 0)
            model.handleTransferEvent(TransferEvent::started(path, 1));
        else
            model.handleTransferEvent(TransferEvent::succeeded(path, 1000));
        if (e % 100 == 99)
            QCoreApplication::processEvents();
    }
    turn();
    replay.eventsMs = msSince(timer);
    replay.eventsCpuMs = processCpuMs() - cpuBefore;
    AppModelTestAccess(model).setPhase(AppPhase::Kind::completed);
    AppModelTestAccess(model).setAutoDeploymentReport(std::nullopt);
    turn();
    return replay;
}

} // namespace

int main(int argc, char** argv) {
    const QStringList arguments = bench::ownArguments(argc, argv);
    const int count = !arguments.isEmpty() ? arguments[0].toInt() : 100'000;
    const int events = arguments.size() > 1 ? arguments[1].toInt() : 100'000;
    const int rounds = std::max(1, arguments.size() > 2 ? arguments[2].toInt() : 5);
    // The model's settings and library go to a folder of the run, never the user's own.
    QTemporaryDir work;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(work.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(work.path() + QStringLiteral("/data")));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    installDesign(application);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));

    ServiceOptions options;
    options.keychain = std::make_shared<InMemoryCredentialStore>();
    options.keyStore = std::make_shared<EphemeralProfileStorageKey>();
    options.startsBackgroundTasks = false;
    const std::unique_ptr<AppModel> model = makeModel(options);
    SyncProfile profile(QUuid::createUuid(), QStringLiteral("Bench"));
    profile.host = QStringLiteral("127.0.0.1");
    profile.username = QStringLiteral("bench");
    AppModelTestAccess(*model).setProfiles({profile});
    AppModelTestAccess(*model).setSelectedProfileID(profile.id);
    AppModelTestAccess(*model).setProfile(profile);
    AppModelTestAccess(*model).setConnectionState(ConnectionState::Kind::trusted);
    AppModelTestAccess(*model).setChanges(generatedPlan(count));
    AppModelTestAccess(*model).setPhase(AppPhase::Kind::awaitingConfirmation);
    turn();
    malloc_trim(0);
    const double before = residentMiB();

    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<DeploymentViewModel> deployment;
    std::unique_ptr<QScrollArea> window;
    PlanCard* card = nullptr;
    const auto openCard = [&] {
        deployment = std::make_unique<DeploymentViewModel>(*model);
        window = std::make_unique<QScrollArea>();
        window->setWidgetResizable(true);
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        card = new PlanCard(deployment->plan());
        layout->addWidget(card);
        layout->addStretch(1);
        window->setWidget(content);
        window->resize(1100, 900);
        window->show();
        QCoreApplication::processEvents();
        window->repaint();
    };
    openCard();
    const double firstPaint = msSince(timer);
    turn();
    malloc_trim(0);
    const double added = residentMiB() - before;
    // From here on the screen is in use: what it does between two turns is what a person
    // waits for.
    StallWatch stalls;

    PlanListView& list = *card->section(ChangeGroup::add)->list();
    std::vector<double> toggles;
    for (int i = 0; i < 100; ++i) {
        const QPoint box =
            ChangeRowDelegate::boxRect(list.visualRect(list.model()->index(i % 10, 0))).center();
        timer.restart();
        click(list.viewport(), box);
        QCoreApplication::processEvents();
        toggles.push_back(msSince(timer));
        turn();
    }
    std::sort(toggles.begin(), toggles.end());
    const double toggle = toggles[toggles.size() / 2];

    timer.restart();
    QPushButton* next = card->section(ChangeGroup::add)->pageBar()->nextButton();
    click(next, next->rect().center());
    QCoreApplication::processEvents();
    const double pageChange = msSince(timer);
    turn();

    // The report stands in for the plan while a transfer runs. Taken only now: a holder of the
    // plan makes each toggle copy it first, as a running transfer does.
    const ChangeSelection rows = selectedPendingChanges(model->plan().shared());
    const Replay shown = replayEvents(*model, rows, events, window.get());
    const double stallWithCard = stalls.longestMs();
    // The card closed, its view models kept: what the lists cost without the widgets.
    window.reset();
    turn();
    const Replay viewModels = replayEvents(*model, rows, events, nullptr);
    deployment.reset();
    turn();
    const Replay alone = replayEvents(*model, rows, events, nullptr);
    // A shared machine makes one replay of a few tens of milliseconds vary by half: the three
    // are taken again in further rounds, in the same order, and compared by their medians.
    std::vector<Replay> withCard{shown};
    std::vector<Replay> withViewModels{viewModels};
    std::vector<Replay> withModelAlone{alone};
    for (int round = 1; round < rounds; ++round) {
        openCard();
        turn();
        withCard.push_back(replayEvents(*model, rows, events, window.get()));
        window.reset();
        turn();
        withViewModels.push_back(replayEvents(*model, rows, events, nullptr));
        deployment.reset();
        turn();
        withModelAlone.push_back(replayEvents(*model, rows, events, nullptr));
    }
    const auto medianOf = [](const std::vector<Replay>& replays, double Replay::*figure) {
        std::vector<double> values;
        for (const Replay& replay : replays)
            values.push_back(replay.*figure);
        return median(std::move(values));
    };
    const double cardMs = medianOf(withCard, &Replay::eventsMs);
    const double viewModelsMs = medianOf(withViewModels, &Replay::eventsMs);
    const double aloneMs = medianOf(withModelAlone, &Replay::eventsMs);
    const double cardCpuMs = medianOf(withCard, &Replay::eventsCpuMs);
    const double viewModelsCpuMs = medianOf(withViewModels, &Replay::eventsCpuMs);
    const double aloneCpuMs = medianOf(withModelAlone, &Replay::eventsCpuMs);
    QStringList ratios;
    QStringList cpuRatios;
    for (std::size_t i = 0; i < withCard.size(); ++i) {
        ratios << QString::number(withCard[i].eventsMs / withModelAlone[i].eventsMs, 'f', 2);
        cpuRatios << QString::number(withCard[i].eventsCpuMs / withModelAlone[i].eventsCpuMs, 'f',
                                     2);
    }

    std::printf("{\n"
                "  \"changes\": %d,\n"
                "  \"firstPaintMs\": %.1f,\n"
                "  \"toggleMedianMs\": %.2f,\n"
                "  \"pageChangeMs\": %.2f,\n"
                "  \"reportStartWithCardMs\": %.1f,\n"
                "  \"reportStartModelAloneMs\": %.1f,\n"
                "  \"reportRepaintMs\": %.2f,\n"
                "  \"eventsWithReportMs\": %.1f,\n"
                "  \"eventsViewModelsOnlyMs\": %.1f,\n"
                "  \"eventsModelAloneMs\": %.1f,\n"
                "  \"eventsRatio\": %.2f,\n"
                "  \"eventsRatioByRound\": [%s],\n"
                "  \"eventsWithReportCpuMs\": %.1f,\n"
                "  \"eventsViewModelsOnlyCpuMs\": %.1f,\n"
                "  \"eventsModelAloneCpuMs\": %.1f,\n"
                "  \"eventsCpuRatio\": %.2f,\n"
                "  \"eventsCpuRatioByRound\": [%s],\n"
                "  \"longestStallMs\": %.1f,\n"
                "  \"cardMemoryMiB\": %.1f\n"
                "}\n",
                count, firstPaint, toggle, pageChange, shown.startMs, alone.startMs,
                shown.repaintMs, cardMs, viewModelsMs, aloneMs,
                aloneMs > 0 ? cardMs / aloneMs : 0.0, qPrintable(ratios.join(QStringLiteral(", "))),
                cardCpuMs, viewModelsCpuMs, aloneCpuMs,
                aloneCpuMs > 0 ? cardCpuMs / aloneCpuMs : 0.0,
                qPrintable(cpuRatios.join(QStringLiteral(", "))), stallWithCard, added);
    return 0;
}
