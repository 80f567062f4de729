/*
 * Puts the data page in a shown window over a loaded model and gives tests the calls to drive it.
 * The constructor hands the keyring and the fake dialogs to the services first, then makes the
 * model from them, then the view models and the page. A test clicks a control, awaits the work it
 * started with finishWork() and reads the outcome, which settle() has let reach the widgets. The
 * gates of the keyring and dialogs hold work halfway, and the destructor opens them so that held
 * work can go on.
 */
#include "ui/archives/ArchiveScreenFixture.h"

#include "archives/ArchiveConversion.h"
#include "archives/ConfigurationArchiveStore.h"
#include "core/TaskHandle.h"
#include "support/ScreenPictures.h"
#include "support/WaitFor.h"
#include "ui/archives/ConfigurationArchivePage.h"

#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <stdexcept>

namespace vistrel::testing {

namespace {

// The job blocks the pool thread it runs on until the gate opens, so the pool has one thread fewer
// for other work.
QCoro::Task<void> holdOne(WorkerPool& pool, const ThreadGate& gate) {
    auto job = [&gate] { gate.wait(); };
    co_await pool.run(std::move(job));
}

} // namespace

QCoro::Task<bool> GatedKeyring::hasPassword(QString account) {
    co_return co_await m_store.hasPassword(std::move(account));
}

QCoro::Task<std::optional<QString>> GatedKeyring::password(QString account, bool allowInteraction) {
    // Checked ahead of the store, so the reading fails even for an account that was never saved.
    // hasPassword() ignores the flag: an item can be reported as present and still be refused.
    if (refusesReading)
        throw std::runtime_error("the keyring refused to hand the item out");
    co_return co_await m_store.password(std::move(account), allowInteraction);
}

QCoro::Task<void> GatedKeyring::savePassword(QString password, QString account) {
    auto passing = storing.pass();
    co_await passing;
    // Read after the gate, not before: a test can close `storing`, start a save, set `refuses` and
    // then open the gate to make that same save fail.
    if (refuses)
        throw std::runtime_error("the keyring refused to store the item");
    co_await m_store.savePassword(std::move(password), std::move(account));
}

QCoro::Task<void> GatedKeyring::deletePassword(QString account) {
    // Removal has a gate of its own, so a deletion can be held while saves go through.
    auto passing = removing.pass();
    co_await passing;
    co_await m_store.deletePassword(std::move(account));
}

HeldWorkers::HeldWorkers(WorkerPool& pool, int threads) {
    // Posted before whatever the test starts next, so each takes a thread first.
    for (int i = 0; i < threads; ++i) {
        // QCoro starts a task at once and lets it run on when its handle is dropped, so the job is
        // posted here and nobody awaits it.
        auto holding = holdOne(pool, m_gate);
        Q_UNUSED(holding)
    }
}

ArchiveScreen::ArchiveScreen(std::vector<SyncProfile> profiles, bool authorized,
                             std::shared_ptr<CredentialStore> keychain) {
    preparePictures();
    // When a store is passed in, `keyring` still exists but the model does not use it, so its
    // gates and refusal flags have no effect.
    fakes.services.keychain = keychain ? std::move(keychain) : keyring;
    fakes.services.saveFilePicker = savePicker;
    fakes.services.openFilePicker = openPicker;
    fakes.services.folderChooser = chooser;
    model = fakes.makeLoadedModel(std::move(profiles));
    // Done before the page is built, so the page first draws with the folder already chosen.
    // Without it the page shows the state where no folder was ever authorized.
    if (authorized)
        testing::waitFor(model->relocateAppFiles(place.path()));
    viewModels = std::make_unique<ViewModelFactory>(*model);

    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("settingsScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->viewport()->setAutoFillBackground(false);
    // The scroll area takes ownership of the page and the window owns the scroll area, so both raw
    // pointers die with `window`. That member is declared after `viewModels` and `model` and so is
    // destroyed before them.
    page = new ConfigurationArchivePage(*viewModels);
    page->setContentsMargins(24, 20, 24, 20);
    scroll->setWidget(page);
    layout->addWidget(scroll);
    window.resize(640, 1040);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    settle();
}

ArchiveScreen::~ArchiveScreen() {
    keyring->storing.open();
    keyring->removing.open();
    openPicker->gate.open();
    savePicker->gate.open();
    chooser->gate.open();
    // An automatic backup still waiting out its pause on the test's clock ends here rather
    // than stay suspended past the test.
    if (const std::shared_ptr<TaskHandle> backup = model->archives().backupTask()) {
        backup->cancel();
        testing::waitFor(backup->wait());
    }
}

void ArchiveScreen::settle() {
    // Several turns, because handling one event can queue another. This does not wait for worker
    // threads: work that runs there must be awaited first.
    for (int turn = 0; turn < 4; ++turn)
        QCoreApplication::processEvents();
}

QDialog* ArchiveScreen::sheet() {
    settle();
    QDialog* shown = page->sheet();
    if (shown != nullptr) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
        // A widget takes keyboard focus only in the active window, so the sheet is made active
        // before a test types or presses Tab in it.
        QApplication::setActiveWindow(shown);
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
    }
    return shown;
}

void ArchiveScreen::finishWork() {
    testing::waitFor(vistrel::waitFor(page->work()));
    settle();
}

void ArchiveScreen::configurePassword(const QString& password) {
    // The password goes in as its own confirmation. A failed ASSERT leaves only this function, so
    // the calling test carries on with encryption off.
    ASSERT_TRUE(testing::waitFor(model->archives().enableArchiveEncryption(password, password)));
    settle();
}

QString ArchiveScreen::root() const {
    return model->appFilesRootPath();
}

QString ArchiveScreen::file(const QString& name) const {
    // A different temporary folder from the application's, so picked and exported files do not
    // turn up in folderBytes().
    return picked.filePath(name);
}

QString ArchiveScreen::writeArchive(const QString& name, const ConfigurationArchive& archive,
                                    const std::optional<QString>& password) const {
    const QString path = file(name);
    ConfigurationArchiveStore::writeFile(archive, path, password);
    return path;
}

QMap<QString, QByteArray> ArchiveScreen::folderBytes() const {
    // Keyed and sorted by path, so two snapshots can be compared with == to show that nothing
    // changed. Hidden files count too, a missing folder adds no entry, and a file that cannot be
    // opened is left out.
    QMap<QString, QByteArray> bytes;
    for (const QString& folder : {QStringLiteral("Profils"), QStringLiteral("Configuration")}) {
        QDirIterator files(root() + u'/' + folder, QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                bytes.insert(path, file.readAll());
        }
    }
    return bytes;
}

void typeInto(QLineEdit* field, const QString& text) {
    field->clear();
    field->setFocus();
    for (const QChar c : text) {
        // One press and release per UTF-16 unit: a precomposed "é" is one key, while "e" followed
        // by a combining accent is two. The text carries the character, since the key code is the
        // same for all of them.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &release);
    }
}

ConfigurationArchive sampleArchive(const QStringList& names, int templates, bool withLocal) {
    std::vector<SyncProfile> profiles;
    for (const QString& name : names)
        profiles.push_back(completeProfile(name));
    // The local profile comes last: names {"Blog"} with one template and `withLocal` give the
    // profiles "Blog" and "Site local" and the template "Modèle 0".
    if (withLocal) {
        SyncProfile local(QUuid::createUuid(), QStringLiteral("Site local"));
        local.connectionProtocol = RemoteProtocol::local;
        profiles.push_back(local);
    }
    std::vector<RuleTemplate> made;
    for (int i = 0; i < templates; ++i)
        made.push_back(RuleTemplate::make(QUuid::createUuid(), QStringLiteral("Modèle %1").arg(i),
                                          {}, {}, Date{700'000'000}));
    // The dates are constants, so an archive's date does not change from one run to the next.
    return makeConfigurationArchive(profiles, ArchiveSettings{}, made, Date{700'000'000});
}

} // namespace vistrel::testing
