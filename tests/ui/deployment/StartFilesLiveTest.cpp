// The files the application starts from, damaged or in the way, in the program's main window
// on a real X server (scripts/with-xvfb): the window says which file was set aside or cannot
// be used, and where; and a quit asked as SIGTERM asks it ends while the history is still
// being read.
#include "app/AppModelFixture.h"
#include "app/AppTestSupport.h"
#include "app/GatedHistoryStore.h"
#include "app/JsonFileSettingsStore.h"
#include "ui/deployment/ProgramWindow.h"
#include "ui/design/AppErrorBanner.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

#include <future>

namespace vistrel {
namespace {

class StartFilesLive : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::preparePictures(); }

    QString settingsPath() const {
        return fakes.folder.filePath(QStringLiteral("config/Vistrel/settings.json"));
    }
    // Builds the model over the settings file as the program's start does, shows the window
    // and loads the configuration as the start-up task does.
    void start() {
        fakes.services.preferences = std::make_shared<JsonFileSettingsStore>(
            settingsPath(), [clock = fakes.clock] { return clock->now(); });
        model = fakes.makeModel();
        program = std::make_unique<testing::ProgramWindow>(*model);
        program->show();
        loading.emplace(model->loadConfiguration(false));
    }
    // The banners the window shows, by their text.
    QStringList shownBanners() const {
        QStringList texts;
        for (const AppErrorBanner* banner : program->window().findChildren<AppErrorBanner*>()) {
            if (banner->isVisible())
                texts.append(banner->message());
        }
        return texts;
    }

    testing::ModelServices fakes;
    std::unique_ptr<AppModel> model;
    std::unique_ptr<testing::ProgramWindow> program;
    std::optional<QCoro::Task<void>> loading;
};

// Before, both starts showed the defaults and no word: a truncated file set aside unsaid, a
// folder in its place kept the settings in memory for the run with a log line only.
TEST_F(StartFilesLive, TheWindowSaysWhichSettingsFileWasSetAsideOrCannotBeUsed) {
    const struct {
        const char* state;
        std::function<void(const QString& path)> make;
        bool setAside;
    } cases[] = {
        {"settings-set-aside",
         [](const QString& path) {
             testing::writeBytes(path, R"({"appLanguage": {"type": "string", "value": "it)");
         },
         true},
        {"settings-folder-in-place", [](const QString& path) { QDir().mkpath(path); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        QDir().mkpath(QFileInfo(settingsPath()).absolutePath());
        c.make(settingsPath());
        start();
        const QDir folder = QFileInfo(settingsPath()).dir();
        const QStringList aside =
            folder.entryList({QStringLiteral("settings.damaged-*.json")}, QDir::Files);
        ASSERT_EQ(aside.size(), c.setAside ? 1 : 0);
        const QString named = c.setAside ? folder.filePath(aside.front()) : settingsPath();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QStringList shown = shownBanners();
                return shown.size() == 1 && shown.front().contains(named);
            },
            20'000))
            << shownBanners().join(u'\n').toStdString();
        testing::waitFor(std::move(*loading));
        loading.reset();
        QCoreApplication::processEvents();
        // Still said once the configuration has loaded.
        EXPECT_EQ(shownBanners().size(), 1);
        testing::pictureStandardVariants(program->window(), QString::fromLatin1(c.state));

        program.reset();
        model.reset();
        QDir(QFileInfo(settingsPath()).absolutePath()).removeRecursively();
    }
}

// Before, a quit waited for the whole history to be read: with a gigabyte of records SIGTERM
// ended the application after 103 s. The read is held here before its first record; the quit
// asked as SIGTERM asks it (the controller's request) ends without the read ever going on.
TEST_F(StartFilesLive, AQuitEndsWhileTheHistoryIsStillBeingRead) {
    auto store = std::make_shared<testing::DecodingHeldHistoryStore>(fakes.folder.path() +
                                                                     QStringLiteral("/history"));
    fakes.services.historyStore = store;
    DeploymentRecord kept;
    kept.id = QUuid::createUuid();
    kept.date = Date::fromSecondsSince1970(1.7e9);
    kept.status = QStringLiteral("Réussi");
    const QByteArray history = "[" + QJsonDocument(kept.toJson()).toJson() + "]";
    testing::writeBytes(store->filePath(), history);
    start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return store->reached.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        },
        20'000));

    bool quitted = false;
    program->quit.setQuitApplication([&] { quitted = true; });
    program->controller.requestQuit();
    // A fuse, not a measure: the quit's stop is what lets it end.
    const bool quittedWhileHeld = QTest::qWaitFor([&] { return quitted; }, 60'000);
    store->open();
    ASSERT_TRUE(quittedWhileHeld);
    EXPECT_TRUE(store->stopEndedTheWait);
    EXPECT_TRUE(model->deploymentHistory().history().empty());
    EXPECT_EQ(testing::fileBytes(store->filePath()), history);
}

} // namespace
} // namespace vistrel
