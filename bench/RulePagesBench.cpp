// The rule pages at their limits, offscreen on the real model: the protections page with 500
// rules, the exclusions page with 500 own exclusions and the session page with 500 path locks,
// each from building the page to its first painted frame; the destination browser on a local
// target folder of 100,000 entries, from asking for the listing to the first frame that shows
// them, with the memory it adds (resident set in use) and the event loop's longest stall;
// 100,000 characters pasted into the rule editor's pattern field, from the paste to the message
// shown; and the rule templates' apply sheet replacing a 500-rule profile's custom rules with a
// template of 500 others (1,000 preview lines), from opening it to its first painted frame, with
// the memory it adds. No peer tool shows such pages, so the figures stand against their targets
// alone.
//
//   rule_pages_bench [ENTRIES]
//
// ENTRIES: how many files the browsed folder holds (100,000 when not given).
#include "BenchTiming.h"
#include "app/AppModelTestAccess.h"
#include "app/AppSettings.h"
#include "app/CompositionRoot.h"
#include "app/viewmodels/ExclusionsViewModel.h"
#include "app/viewmodels/RuleApplicationModel.h"
#include "app/viewmodels/RuleTemplatesViewModel.h"
#include "app/viewmodels/RulesViewModel.h"
#include "app/viewmodels/SessionBrowserViewModel.h"
#include "app/viewmodels/SessionProtectionsViewModel.h"
#include "core/TaskHandle.h"
#include "platform/EphemeralProfileStorageKey.h"
#include "platform/InMemoryCredentialStore.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DesignPalette.h"
#include "ui/design/DesignSetup.h"
#include "ui/design/MotionPreference.h"
#include "ui/rules/ExclusionsView.h"
#include "ui/rules/ProtectionRuleEditor.h"
#include "ui/rules/RowList.h"
#include "ui/rules/RulePageParts.h"
#include "ui/rules/RuleTemplateApplySheet.h"
#include "ui/rules/RulesView.h"
#include "ui/rules/SessionProtectionsView.h"
#include "ui/rules/SessionRemoteBrowser.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

using namespace vistrel;

namespace {

// Ends the whole run with status 1, so a step that failed cannot leave a figure that looks valid.
// Being noreturn, it lets callers carry on without an else branch.
[[noreturn]] void cannotRun(const QString& why) {
    std::fprintf(stderr, "rule_pages_bench: %s\n", qPrintable(why));
    std::exit(1);
}

// Treats a negative reading as a failure, since the callers subtract two readings and would
// otherwise print a meaningless difference.
double residentMiB() {
    const double resident = bench::residentMiB();
    if (resident < 0)
        cannotRun(QStringLiteral("/proc/self/statm cannot be read"));
    return resident;
}

// Turns the event loop until the condition holds. The condition is tested before each turn, so one
// that is already true returns at once. The limit is checked only between turns, so a single long
// handler can overrun it.
void turnUntil(const std::function<bool()>& done, int limitMs = 120'000) {
    QElapsedTimer limit;
    limit.start();
    while (!done()) {
        if (limit.elapsed() > limitMs)
            cannotRun(QStringLiteral("a step did not end within %1 s").arg(limitMs / 1000));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
}

// Lets pending work finish between measurements, so that it does not count in the next one.
void settle(int ms = 300) {
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    // Turning events by hand, outside a running event loop, does not carry out deleteLater()
    // requests. Without this line closed widgets would pile up and weigh on later memory readings.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A window that notes when it has drawn its first frame.
class TimedWindow final : public QWidget {
public:
    // Started by the owner of the window before the page is built.
    QElapsedTimer since;
    // Stays at -1 until the first frame, which is also how later update requests are told apart
    // and ignored.
    qint64 firstFrameNs = -1;

protected:
    bool event(QEvent* event) override {
        // The base class paints in answer to the update request. Reading the clock after this call
        // therefore includes the drawing.
        const bool handled = QWidget::event(event);
        if (event->type() == QEvent::UpdateRequest && firstFrameNs < 0)
            firstFrameNs = since.nsecsElapsed();
        return handled;
    }
};

// Notes the first frame a window draws.
class FirstFrame final : public QObject {
public:
    QElapsedTimer since;
    qint64 at = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest && at < 0)
            at = since.nsecsElapsed();
        // Returning false passes the event on. Returning true would swallow the update request and
        // the window would not draw.
        return false;
    }
};

// Notes the first frame a list draws once it holds rows.
class FirstFilledPaint final : public QObject {
public:
    explicit FirstFilledPaint(RowList* list)
        : m_list(list) {
        // A scrolling view receives its paint events on the viewport, so a filter on the list
        // itself would miss them.
        list->viewport()->installEventFilter(this);
    }
    qint64 at = -1;
    // Set from outside, so the caller can count from a moment before this object existed.
    QElapsedTimer since;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Paints of the still empty list are skipped. Only one that finds rows in the model sets
        // the time, and only once.
        if (event->type() == QEvent::Paint && at < 0 && m_list->model()->rowCount() > 0)
            at = since.nsecsElapsed();
        return false;
    }

private:
    // Borrowed, not owned. It is read only while the list's viewport delivers events.
    RowList* m_list;
};

// The first paint of a page built now in a window of its own.
template <class Make>
double firstPaintMs(Make make) {
    TimedWindow window;
    // Starts before the page is made, so building the view model and the widgets counts as well as
    // painting.
    window.since.start();
    setEnvironmentLanguage(&window, AppLanguage::french);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    // Declared after the window and so destroyed before it. That is why the page has to be deleted
    // by hand below.
    std::unique_ptr<QObject> viewModel;
    layout->addWidget(make(viewModel));
    window.resize(900, 1000);
    window.show();
    // The frame is drawn only when events are turned, so showing the window is not enough.
    turnUntil([&] { return window.firstFrameNs >= 0; });
    // Nanoseconds to milliseconds: 12,500,000 becomes 12.5.
    const double ms = double(window.firstFrameNs) / 1e6;
    // The page refers to the view model, so it must go first. Left to the window, it would be
    // destroyed after the view model and could reach a dead object.
    delete layout->itemAt(0)->widget();
    return ms;
}

// Makes rule i with an id and a pattern of its own, so no two rules of a profile coincide.
// Categories repeat in turn, and the list is mixed on purpose by the enabled flag.
ProtectionRule customRule(int i) {
    ProtectionRule rule;
    rule.id = QStringLiteral("custom-%1").arg(i);
    rule.name = QStringLiteral("Protection %1").arg(i);
    rule.category = allProtectionCategories[std::size_t(i) % allProtectionCategories.size()];
    rule.kind = ProtectionRuleKind::directoryPath;
    rule.pattern = QStringLiteral("wp-content/uploads/%1").arg(i);
    // Every third rule is off, starting with the first: 0, 3, 6 and so on.
    rule.isEnabled = i % 3 != 0;
    return rule;
}

} // namespace

int main(int argc, char** argv) {
    const QStringList arguments = bench::ownArguments(argc, argv);
    const int entries = !arguments.isEmpty() ? arguments[0].toInt() : 100'000;
    QTemporaryDir work;
    // Points the settings and data folders into the temporary directory, so the run neither reads
    // nor changes the user's own. This comes before the application and its services are created,
    // because they may look the paths up early.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(work.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(work.path() + QStringLiteral("/data")));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen here, so QT_QPA_PLATFORM must be set by now. A value given by
    // the caller is kept.
    QApplication application(argc, argv);
    installDesign(application);
    applyAppearance(application, AppAppearance::light, false);
    setApplicationReducesMotion(true);

    // A local target folder holding `entries` empty files.
    const QString source = work.path() + QStringLiteral("/source");
    const QString target = work.path() + QStringLiteral("/target");
    const QString appFiles = work.path() + QStringLiteral("/app");
    for (const QString& folder : {source, target, appFiles})
        if (!QDir().mkpath(folder))
            cannotRun(QStringLiteral("%1 cannot be made").arg(folder));
    for (int i = 0; i < entries; ++i) {
        // The index is padded to six digits, as in page-000042.html, so sorting by name equals
        // sorting by number up to a million files.
        const QByteArray path =
            QFile::encodeName(target + QStringLiteral("/page-%1.html").arg(i, 6, 10, QChar(u'0')));
        // Opening with O_CREAT is enough to make an empty file. Each descriptor is closed at once,
        // so the number of files is not bound by the limit on open ones.
        const int file = ::open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (file < 0)
            cannotRun(QStringLiteral("the browsed folder cannot be filled"));
        ::close(file);
    }

    ServiceOptions options;
    options.keychain = std::make_shared<InMemoryCredentialStore>();
    options.keyStore = std::make_shared<EphemeralProfileStorageKey>();
    options.startsBackgroundTasks = false;
    AppServices services = makeServices(options);
    // Has to be written before the services are moved into the model, since they may not be used
    // here afterwards.
    services.preferences->setValue(settingsKeys::appFilesRootBookmark,
                                   systemFolderBookmarks()->make(appFiles));
    AppModel model(std::move(services));

    SyncProfile profile(QUuid::createUuid(), QStringLiteral("Bench"));
    // With the local protocol the target is a folder on this machine, so the listing involves no
    // network.
    profile.connectionProtocol = RemoteProtocol::local;
    profile.sourcePath = source;
    profile.sourceBookmark = systemFolderBookmarks()->make(source);
    profile.targetPath = target;
    profile.targetBookmark = systemFolderBookmarks()->make(target);
    // Starts at the number of rules a new profile already has and fills up to the limit without
    // passing it. If it came with two, the first one added would be custom-2.
    for (int i = int(profile.protectionRules.size()); i < maximumRuleCount; ++i)
        profile.protectionRules.push_back(customRule(i));
    for (int i = 0; i < 500; ++i)
        profile.exclusionRules.push_back(ExclusionRule{QStringLiteral("exclusion-%1").arg(i),
                                                       ProtectionRuleKind::directoryName,
                                                       QStringLiteral("cache-%1").arg(i), true});
    std::vector<SessionPathProtectionOverride> overrides;
    // Each lock has its own path, and the last flag alternates, true for even numbers.
    for (int i = 0; i < maximumSessionOverrideCount; ++i)
        overrides.push_back(
            {QStringLiteral("wp-content/themes/theme-%1/style.css").arg(i), false, i % 2 == 0});
    AppModelTestAccess access(model);
    // Turned off before the profiles are swapped in, so the changes made for each measurement do
    // not set off saves that would disturb the timings.
    access.setAutomaticSavingEnabled(false);
    access.setProfiles({profile});
    access.setSelectedProfileID(profile.id);
    access.setProfile(profile);
    access.setConnectionState(ConnectionState::Kind::trusted);
    access.setSessionPathProtectionOverrides(overrides);

    // Each of the three makers hands the view model to the caller's owner and returns the bare
    // page, which the layout then gives to the window. The view model must outlive the page, and
    // firstPaintMs sees to that order.
    const auto rulesPage = [&](std::unique_ptr<QObject>& owner) -> QWidget* {
        auto* viewModel = new RulesViewModel(model);
        owner.reset(viewModel);
        return new RulesView(*viewModel);
    };
    const auto exclusionsPage = [&](std::unique_ptr<QObject>& owner) -> QWidget* {
        auto* viewModel = new ExclusionsViewModel(model);
        owner.reset(viewModel);
        return new ExclusionsView(*viewModel);
    };
    const auto sessionPage = [&](std::unique_ptr<QObject>& owner) -> QWidget* {
        auto* viewModel = new SessionProtectionsViewModel(model);
        owner.reset(viewModel);
        return new SessionProtectionsView(*viewModel);
    };
    // Fonts, style and symbols: loaded once by a first visit of each page.
    for (const auto& page : {std::function<QWidget*(std::unique_ptr<QObject>&)>(rulesPage),
                             std::function<QWidget*(std::unique_ptr<QObject>&)>(exclusionsPage),
                             std::function<QWidget*(std::unique_ptr<QObject>&)>(sessionPage)})
        firstPaintMs(page);
    // Clears what the warm-up visits left behind before the first figure is taken.
    settle();
    // The measurement runs while the arguments are evaluated, so the line appears only once it has
    // finished.
    std::printf("%-28s first paint %7.1f ms (target 300)\n", "500 protection rules",
                firstPaintMs(rulesPage));
    std::printf("%-28s first paint %7.1f ms (target 300)\n", "500 exclusions",
                firstPaintMs(exclusionsPage));
    std::printf("%-28s first paint %7.1f ms (target 300)\n", "500 path locks",
                firstPaintMs(sessionPage));

    // The browser: from the request to the first frame of the listed folder.
    {
        // Declared before the window, so it is destroyed after the window and the page inside it.
        // The two blocks below keep the same order.
        auto viewModel = std::make_unique<SessionProtectionsViewModel>(model);
        QWidget window;
        setEnvironmentLanguage(&window, AppLanguage::french);
        auto* layout = new QVBoxLayout(&window);
        auto* page = new SessionProtectionsView(*viewModel, true, &window);
        layout->addWidget(page);
        window.resize(900, 1000);
        window.show();
        // The page's own first paint happens here and stays out of the browser's figures.
        settle();
        const double before = residentMiB();
        // The interface thread's longest hold from the request to the first frame.
        const bench::StallWatch stalls;
        // Started right before the request, so the cost of opening the browser itself is included.
        QElapsedTimer clock;
        clock.start();
        page->openBrowser();
        SessionRemoteBrowser* browser = page->browser();
        if (browser == nullptr)
            cannotRun(QStringLiteral("the browser did not open"));
        FirstFilledPaint painted(browser->entries());
        // A copied timer keeps its starting point, so the paint is measured from the request and
        // not from the creation of the filter.
        painted.since = clock;
        qint64 listedAt = -1;
        // The condition also serves as a probe: the first turn that finds loading over records the
        // time. The listing time is thus exact only to one turn of the loop, while the wait itself
        // ends with the paint.
        turnUntil([&] {
            if (listedAt < 0 && !browser->browser().state().isLoading)
                listedAt = clock.nsecsElapsed();
            return painted.at >= 0;
        });
        const double after = residentMiB();
        // A partial listing would paint sooner and use less memory, so the run stops unless all
        // entries are there.
        if (browser->entries()->model()->rowCount() != entries)
            cannotRun(QStringLiteral("the browser lists %1 entries")
                          .arg(browser->entries()->model()->rowCount()));
        std::printf("%-28s listing to first paint %7.1f ms (target 1000; listed at %.1f ms)   "
                    "adds %6.1f MiB (target 100)\n",
                    qPrintable(QStringLiteral("browser, %L1 entries").arg(entries)),
                    double(painted.at) / 1e6, double(listedAt) / 1e6, after - before);
        std::printf("%-28s longest stall %7.1f ms\n", "", stalls.longestMs());
        // Closes the browser and lets its deletion happen while the view model and the filter
        // still exist.
        browser->reject();
        settle();
    }

    // 100,000 characters pasted into the pattern field.
    {
        auto viewModel = std::make_unique<RulesViewModel>(model);
        // One rule fewer, so the editor may take a new one.
        SyncProfile fewer = profile;
        fewer.protectionRules.pop_back();
        // Set before the page is built, so the page starts from the shorter list. The full profile
        // is left untouched for the next block.
        access.setProfile(fewer);
        QWidget window;
        setEnvironmentLanguage(&window, AppLanguage::french);
        auto* layout = new QVBoxLayout(&window);
        auto* page = new RulesView(*viewModel, true, &window);
        layout->addWidget(page);
        window.resize(900, 1000);
        window.show();
        settle();
        page->openNewRule();
        ProtectionRuleEditor* editor = page->editor();
        if (editor == nullptr)
            cannotRun(QStringLiteral("the editor did not open"));
        settle();
        // Filling the clipboard and moving the focus come before the clock starts, so only the
        // paste and the reaction to it are timed.
        QApplication::clipboard()->setText(QString(100'000, u'a'));
        editor->patternField()->setFocus();
        // The editor may already show a message. Its text is kept so that the wait below ends on a
        // new one; if none is visible, any visible text that is not empty will do.
        const QString shownBefore =
            editor->messageLine()->isVisible() ? editor->messageLine()->text() : QString();
        // The timed call gives seconds, and the factor turns them into milliseconds: 0.0125
        // becomes 12.5.
        const double ms = bench::timed([&] {
                              editor->patternField()->paste();
                              turnUntil([&] {
                                  return editor->messageLine()->isVisible() &&
                                         editor->messageLine()->text() != shownBefore;
                              });
                          }) *
                          1e3;
        std::printf("%-28s paste to message %7.1f ms\n", "100,000 characters pasted", ms);
        editor->reject();
        settle();
    }
    // The apply sheet: 500 other rules replacing the profile's custom ones, 1,000 lines.
    {
        SyncProfile replaced = profile;
        // With no exclusions in the profile, and none given to the template below, the preview
        // consists of protection rules alone.
        replaced.exclusionRules.clear();
        access.setProfile(replaced);
        std::vector<ProtectionRule> others;
        for (int i = 0; i < maximumRuleTemplateRuleCount; ++i) {
            ProtectionRule rule = customRule(i);
            // Id and pattern are both replaced, so no template rule coincides with one of the
            // profile's: template-7 on templates/7 stands against custom-7 on
            // wp-content/uploads/7. Each side therefore adds its own lines to the preview.
            rule.id = QStringLiteral("template-%1").arg(i);
            rule.pattern = QStringLiteral("templates/%1").arg(i);
            others.push_back(rule);
        }
        const RuleTemplate big =
            RuleTemplate::make(QStringLiteral("500 règles"), others, {}, Date{790000000});
        auto viewModel = std::make_unique<RuleTemplatesViewModel>(model);
        QWidget window;
        setEnvironmentLanguage(&window, AppLanguage::french);
        window.resize(900, 1000);
        window.show();
        // The empty window is drawn and at rest before memory is read, so the difference belongs
        // to the sheet.
        settle();
        const double before = residentMiB();
        FirstFrame painted;
        // Starts before the sheet is constructed, so working out the preview lines there would
        // count too.
        painted.since.start();
        auto* sheet = new RuleTemplateApplySheet(*viewModel, big, true, &window);
        // Installed before the sheet is opened, otherwise its first update request could pass
        // unseen and a later one would be timed.
        sheet->installEventFilter(&painted);
        sheet->open();
        turnUntil([&] { return painted.at >= 0; });
        const double after = residentMiB();
        const int lines = sheet->lines()->rowCount();
        // Leaves a small margin below 1,000: 998 lines pass, 989 stop the run. A much shorter
        // preview would give a figure for a lighter sheet.
        if (lines < 990)
            cannotRun(QStringLiteral("the apply sheet shows %1 lines").arg(lines));
        std::printf("%-28s first paint %7.1f ms (target 300)   adds %6.1f MiB\n",
                    qPrintable(QStringLiteral("apply sheet, %L1 lines").arg(lines)),
                    double(painted.at) / 1e6, after - before);
        sheet->reject();
        settle();
    }
    return 0;
}
