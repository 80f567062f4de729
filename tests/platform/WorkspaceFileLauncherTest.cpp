/*
 * Runs the launcher against the desktop's real application registry, with test applications
 * installed for it, and against fakes where calls have to be counted. The fixture's tests open
 * files in an editor that records its arguments, so they check what a started process received,
 * and the reveal tests put a file manager on the session bus or make sure there is none. Processes
 * and D-Bus answers arrive on their own time, so these tests wait by turning the event loop up to
 * a deadline. The last two tests need no desktop: one moves a clock by hand to check the cache,
 * the other feeds lists to the duplicate filter.
 */
#include "platform/WorkspaceFileLauncher.h"

#include "core/WorkerPool.h"
#include "editing/RemoteEditingService.h"
#include "platform/FileOpeningError.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <map>

namespace vistrel {
namespace {

// Turns the event loop until `done` holds or five seconds pass.
bool waitUntil(const std::function<bool()>& done) {
    // The condition is tested before the deadline on each turn, so one that already holds returns
    // at once, and one that comes true in the last turn still counts.
    QDeadlineTimer deadline(5000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // D-Bus answers are delivered by the event loop, so merely sleeping would keep them from
        // ever arriving. The short sleep after it keeps the loop from taking a whole processor.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// A file that is missing or cannot be opened reads as empty, so a polling caller may ask before
// the file exists.
QByteArray readAll(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// The file is closed on return, so its bytes are written out before another process is asked to
// open it. A failed ASSERT leaves this helper only; the calling test goes on.
void write(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
}

QString applicationsRoot() {
    return qEnvironmentVariable("VISTREL_TEST_APPLICATIONS");
}

// Links in the folder are resolved so that the result equals the path the launcher reports. The id
// is added as given, without checking that such a file exists.
QString desktopFile(const QString& id) {
    return QDir(applicationsRoot() + QStringLiteral("/home/applications")).canonicalPath() + u'/' +
           id;
}

// The desktop's own registry, counting the applications started through it: a check that
// nothing was started reads the count, which a start would have raised before the call that
// made it returned, instead of waiting for a process that may come later.
class LaunchCountingApplications final : public DesktopApplications {
public:
    std::shared_ptr<DesktopApplications> desktop = gioDesktopApplications();
    // Mutable because launch is const in the interface.
    mutable int launches = 0;

    std::vector<DesktopApplication> applicationsForType(const QString& type) const override {
        return desktop->applicationsForType(type);
    }
    std::optional<DesktopApplication> defaultForType(const QString& type) const override {
        return desktop->defaultForType(type);
    }
    std::vector<QString> pathsForIdentifier(const QString& id) const override {
        return desktop->pathsForIdentifier(id);
    }
    void launch(const QString& application, const QString& file) const override {
        // Raised before the call is passed on, so an attempt that throws is counted as well.
        ++launches;
        desktop->launch(application, file);
    }
};

class WorkspaceFileLauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(applicationsRoot().isEmpty())
            << "run under tests/platform/with-desktop-applications";
        // Processes started later inherit this variable, which makes the editor write its record
        // inside this test's own folder.
        qputenv("VISTREL_FAKE_EDITOR_RECORD", record().toLocal8Bit());
    }

    // Canonical, since the temporary folder may be reached through a link and the tests compare
    // whole paths.
    QString folder() const { return QDir(m_dir.path()).canonicalPath(); }
    QString record() const { return m_dir.path() + QStringLiteral("/editor-record"); }
    // The editor's arguments, once it has started.
    QByteArray recordedArguments() {
        // A timeout is reported but does not stop the test: the record then reads as empty and the
        // caller's comparison fails too.
        EXPECT_TRUE(waitUntil([this] { return QFile::exists(record()); })) << "the editor ran";
        return readAll(record());
    }

    // The launcher reads this member through its clock function each time. The clock and the
    // registry are declared before the launcher because members are initialized in order and the
    // launcher is given both.
    Date now = Date::fromSecondsSince1970(1e9);
    std::shared_ptr<LaunchCountingApplications> desktop =
        std::make_shared<LaunchCountingApplications>();
    WorkspaceFileLauncher launcher{desktop, [this] { return now; }};

private:
    QTemporaryDir m_dir;
};

TEST_F(WorkspaceFileLauncherTest, ListsTheDefaultFirstEachApplicationOnceAndNeverThisProgram) {
    const auto applications = launcher.applications(QStringLiteral("x.html"));
    QStringList names;
    for (const auto& application : applications)
        names << application.name;
    // Stops the test on a wrong count, as front() below must not be called on an empty list, and
    // names what was found.
    ASSERT_EQ(names.size(), 3) << names.join(u',').toStdString();
    EXPECT_EQ(applications.front().url,
              desktopFile(QStringLiteral("be.vistrel-test.Renaming.desktop")));
    EXPECT_EQ(names.count(QStringLiteral("Jumeau")), 1) << "the first folder shadows the second";
    EXPECT_FALSE(names.contains(QStringLiteral("Jumeau du système")));
    EXPECT_FALSE(names.contains(QStringLiteral("Vistrel")));
    EXPECT_FALSE(names.contains(QStringLiteral("Cassé")));

    EXPECT_TRUE(launcher.applications(QStringLiteral("x.zz-unknown-extension")).empty());
    // The type is worked out from the name alone, as no such file exists. A name that tells
    // nothing gets the general binary type.
    EXPECT_EQ(WorkspaceFileLauncher::contentType(QStringLiteral("notes-without-extension")),
              QStringLiteral("application/octet-stream"));
    // The folder part is ignored and so is the case of the extension.
    EXPECT_EQ(WorkspaceFileLauncher::contentType(QStringLiteral("dossier/page.HTML")),
              QStringLiteral("text/html"));
}

TEST_F(WorkspaceFileLauncherTest, OpeningWithoutADefaultApplicationStartsNothing) {
    const QString file = folder() + QStringLiteral("/document.pdf");
    write(file, "%PDF");
    // The lambda runs at once and keeps whatever was thrown as an exception pointer, because the
    // expected error is looked for along a chain of nested errors and need not be the outermost
    // one.
    const auto error = [&]() -> std::exception_ptr {
        try {
            testing::waitFor(launcher.open(file, std::nullopt));
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }();
    const auto* failure = findInChain<FileOpeningError>(error);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->errorCase(), FileOpeningError::Case::noDefaultApplication);
    EXPECT_EQ(desktop->launches, 0);
}

// The copy is prepared and opened as remote editing does, and the editor's save is noticed by
// two polls of the copy.
TEST_F(WorkspaceFileLauncherTest, AnEditorsSaveIsNoticedInTheWorkspaceCopy) {
    struct Case {
        const char* name;
        std::optional<QString> application;
        QByteArray saved;
    };
    const std::vector<Case> cases{
        {"the default editor, saving by renaming", std::nullopt, "saved by renaming\n"},
        {"a chosen editor, saving in place",
         desktopFile(QStringLiteral("be.vistrel-test.Editor.desktop")), "saved in place\n"},
    };
    RemoteEditingService service(std::make_shared<WorkerPool>(2), nullptr);
    for (const Case& row : cases) {
        // A record left by the previous row would satisfy the wait at once, and its arguments
        // would be taken for this row's.
        QFile::remove(record());
        const QString workspace = folder() + QStringLiteral("/workspace");
        ASSERT_TRUE(QDir().mkpath(workspace));
        const auto prepared = testing::waitFor(service.prepareDestination(
            workspace, QStringLiteral("Site"), QStringLiteral("www/index.html"), now));
        write(prepared.url, "<p>serveur</p>");
        // The baseline has to be taken after the server's content is written and before the editor
        // starts; otherwise the first write would look like a save, or the save would already be
        // part of the baseline.
        const FileSnapshot baseline = testing::waitFor(service.snapshot(prepared.url));
        RemoteEditingSaveDetector detector(baseline);

        testing::waitFor(launcher.open(prepared.url, row.application));
        // The record must hold the path and one zero byte, nothing more, so the editor got exactly
        // one argument.
        EXPECT_EQ(recordedArguments(), prepared.url.toUtf8() + '\0') << row.name;
        // The record shows that the editor started, not that it has saved, so the content is
        // awaited separately before the polls.
        ASSERT_TRUE(waitUntil([&] { return readAll(prepared.url) == row.saved; })) << row.name;

        // The first poll compares with the baseline and finds the change, which is not yet
        // reported. The second compares with the first, and the unchanged result confirms the
        // save. A file caught halfway through being written is thus not taken as finished.
        const FileSnapshot first = testing::waitFor(service.checkLocalCopy(prepared.url, baseline));
        EXPECT_FALSE(detector.observe(first)) << row.name << ": seen once";
        const FileSnapshot second = testing::waitFor(service.checkLocalCopy(prepared.url, first));
        EXPECT_TRUE(detector.observe(second)) << row.name << ": confirmed";
        // The next row prepares the same destination again and must find it empty.
        QDir(workspace).removeRecursively();
    }
}

TEST_F(WorkspaceFileLauncherTest, HostileFileNamesReachTheEditorAsOneArgument) {
    const QString previous = QDir::currentPath();
    // If a shell ran the command hidden in the first name, its file would land in the current
    // folder. That is made the test's own, where the search at the end looks.
    ASSERT_TRUE(QDir::setCurrent(folder()));
    const QString editor = desktopFile(QStringLiteral("be.vistrel-test.Editor.desktop"));
    // Each name would break a different careless way of building a command: quotes and a command
    // substitution, a leading dash that reads as an option, a line break, and the field codes that
    // desktop entries use for files.
    for (const QString& name : {QStringLiteral("a b'$(touch pwned)'.txt"), QStringLiteral("-rf"),
                                QStringLiteral("two\nlines.txt"), QStringLiteral("%f %u.txt")}) {
        QFile::remove(record());
        const QString file = folder() + u'/' + name;
        write(file, "text");
        testing::waitFor(launcher.open(file, editor));
        EXPECT_EQ(recordedArguments(), file.toUtf8() + '\0') << name.toStdString();
    }
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(previous);
    QDirIterator items(folder(), QDir::AllEntries | QDir::Hidden, QDirIterator::Subdirectories);
    // The first test file has the word in its own name but does not end in "/pwned", so it does
    // not trip this check.
    while (items.hasNext())
        EXPECT_FALSE(items.next().endsWith(QStringLiteral("/pwned")));
}

// Stands in for the desktop's file manager on the private session bus.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    std::vector<std::pair<QStringList, QString>> calls;

public Q_SLOTS:
    // The slot's name and parameter types are the D-Bus method itself; a change to either and the
    // launcher's call no longer finds it.
    void ShowItems(const QStringList& uris, const QString& startupId) {
        calls.emplace_back(uris, startupId);
    }
    // Answered after every call that came before it from the same caller, and its answer
    // reaches the caller after theirs.
    void Settle() {}
};

// Waits until `manager` has answered a call sent through the session bus now, when every call
// the launcher sent before it has been handled and the launcher has read each answer.
bool settleFileManagerCalls() {
    // The call must not block: the fake manager lives in this same thread and can answer only
    // while the event loop turns.
    QDBusPendingCallWatcher settled(QDBusConnection::sessionBus().asyncCall(
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                       QStringLiteral("/org/freedesktop/FileManager1"),
                                       QStringLiteral("org.freedesktop.FileManager1"),
                                       QStringLiteral("Settle"))));
    bool answered = false;
    QObject::connect(&settled, &QDBusPendingCallWatcher::finished, [&] { answered = true; });
    // An error reply also finishes the call, for example when nobody owns the name, so being
    // answered is not enough.
    return waitUntil([&] { return answered; }) && !settled.isError();
}

TEST_F(WorkspaceFileLauncherTest, RevealAsksTheFileManagerOnce) {
    // A second connection of its own makes the call travel through the bus, as it would to a file
    // manager in another process.
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                        QStringLiteral("fake-file-manager"));
    ASSERT_TRUE(bus.isConnected()) << "run under dbus-run-session";
    FakeFileManager manager;
    // The object is registered before the name, so that nobody who sees the name can call an
    // object that is not there yet.
    ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                                   QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));

    const QString file = folder() + QStringLiteral("/a b.txt");
    write(file, "text");
    launcher.reveal(file);
    ASSERT_TRUE(settleFileManagerCalls());
    ASSERT_EQ(manager.calls.size(), 1u);
    // The address is a URI: the space becomes %20 while the slashes of the path stay as they are.
    EXPECT_EQ(manager.calls[0].first,
              QStringList({QStringLiteral("file://") + folder() + QStringLiteral("/a%20b.txt")}));
    EXPECT_EQ(manager.calls[0].second, QString());
    EXPECT_EQ(desktop->launches, 0) << "no folder opened besides";

    // The name is given up so that the next test, on the same bus, really finds no file manager.
    bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-file-manager"));
}

TEST_F(WorkspaceFileLauncherTest, WithoutAFileManagerRevealOpensTheFolder) {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    // The name may still be registered for a moment after another test gave it up, and the
    // launcher would then call it instead of falling back.
    ASSERT_TRUE(waitUntil([] {
        return !QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.freedesktop.FileManager1"));
    }));
    const QString file = folder() + QStringLiteral("/a b.txt");
    write(file, "text");
    launcher.reveal(file);
    // The editor receives the folder and not the file, since it is the folder that is opened here.
    EXPECT_EQ(recordedArguments(), folder().toUtf8() + '\0');
}

// Counts the questions asked of the registry, per content type.
class CountingApplications final : public DesktopApplications {
public:
    mutable std::map<QString, int> queries;
    std::vector<DesktopApplication> applicationsForType(const QString& type) const override {
        // Each question is counted under its type, and every type gets the same single entry, so
        // the count alone shows whether the launcher used its cache.
        ++queries[type];
        return {{QStringLiteral("e.desktop"),
                 QStringLiteral("/apps/e.desktop"),
                 QStringLiteral("E"),
                 {}}};
    }
    std::optional<DesktopApplication> defaultForType(const QString&) const override {
        return std::nullopt;
    }
    std::vector<QString> pathsForIdentifier(const QString&) const override { return {}; }
    void launch(const QString&, const QString&) const override {}
};

TEST(WorkspaceFileLauncherCacheTest, KeepsAListSixtySecondsAndForgetsEverythingPastSixtyFourTypes) {
    auto registry = std::make_shared<CountingApplications>();
    Date now = Date::fromSecondsSince1970(1e9);
    // The clock is captured by reference, so moving `now` forward moves the launcher's time
    // without waiting.
    WorkspaceFileLauncher launcher(registry, [&] { return now; });
    const QString html = QStringLiteral("text/html");

    launcher.applications(QStringLiteral("a.html"));
    now = now.addingSeconds(59.9);
    // Another file name and extension but the same type, so the answer comes from the list kept
    // for a.html: lists are kept by type, not by name. At 60 s exactly the list is too old and the
    // registry is asked again.
    launcher.applications(QStringLiteral("b.htm"));
    EXPECT_EQ(registry->queries[html], 1) << "within 60 s";
    now = now.addingSeconds(0.1);
    launcher.applications(QStringLiteral("c.html"));
    EXPECT_EQ(registry->queries[html], 2) << "at 60 s";

    // 63 more types fill the cache to 64; the 65th type empties it.
    QStringList names;
    // Types are gathered as the launcher resolves them, starting with HTML, which already has an
    // entry. Two suffixes may resolve to one type, and the second would add nothing to the cache
    // and throw the counting off.
    QSet<QString> types{html};
    for (const QMimeType& type : QMimeDatabase().allMimeTypes()) {
        const QString suffix = type.preferredSuffix();
        if (suffix.isEmpty() || suffix.contains(u'.'))
            continue;
        const QString name = QStringLiteral("x.") + suffix;
        const QString resolved = WorkspaceFileLauncher::contentType(name);
        if (types.contains(resolved) || resolved == u"application/octet-stream")
            continue;
        types.insert(resolved);
        names << name;
        if (names.size() == 64)
            break;
    }
    ASSERT_EQ(names.size(), 64);
    // HTML and these 63 types make 64 entries. The clock stands still from here on, so age cannot
    // be what drops a list.
    for (qsizetype i = 0; i < 63; ++i)
        launcher.applications(names[i]);
    launcher.applications(QStringLiteral("d.html"));
    EXPECT_EQ(registry->queries[html], 2) << "64 entries are still kept";
    // The last name brings the 65th type, after which HTML has to be asked for a third time.
    launcher.applications(names[63]);
    launcher.applications(QStringLiteral("e.html"));
    EXPECT_EQ(registry->queries[html], 3) << "the 65th type emptied the cache";
}

TEST(WorkspaceFileLauncherUniqueTest, DropsThisProgramAndRepeatsInTheDesktopsOrder) {
    using Descriptor = WorkspaceFileLauncher::ApplicationDescriptor;
    const QString ownId = QStringLiteral("be.dunmere.Vistrel.desktop");
    // The paths recorded for each id. The viewer copy's path stands under two ids, which is what
    // the sharing rows below turn on.
    std::map<QString, std::vector<QString>> byIdentifier{
        {QStringLiteral("org.editor.desktop"), {QStringLiteral("/b/unread.desktop")}},
        {QStringLiteral("org.viewer.desktop"),
         {QStringLiteral("/b/viewer-copy.desktop"), QStringLiteral("/c/viewer.desktop")}},
        {QStringLiteral("org.viewer2.desktop"), {QStringLiteral("/b/viewer-copy.desktop")}},
    };
    // An id missing from the map gives an empty list of paths, as for an identifier nobody has
    // recorded.
    const auto lookup = [&](const QString& id) { return byIdentifier[id]; };
    struct Case {
        const char* name;
        std::vector<Descriptor> given;
        std::vector<Descriptor> expected;
    };
    const Descriptor editor{QStringLiteral("/a/editor.desktop"), QStringLiteral("Editor"),
                            QStringLiteral("org.editor.desktop")};
    const Descriptor editorCopy{QStringLiteral("/b/editor.desktop"), QStringLiteral("Editor"),
                                QStringLiteral("org.editor.desktop")};
    // This entry has no id of its own, but its path is recorded for the editor's id, so it can be
    // recognised as the same application.
    const Descriptor unread{QStringLiteral("/b/unread.desktop"), QStringLiteral("editor.desktop"),
                            std::nullopt};
    const Descriptor unreadAlone{QStringLiteral("/b/alone.desktop"), QStringLiteral("Alone"),
                                 std::nullopt};
    const Descriptor ownByPath{QStringLiteral("/own/vistrel.desktop"), QStringLiteral("Vistrel"),
                               std::nullopt};
    const Descriptor ownById{QStringLiteral("/elsewhere/vistrel.desktop"),
                             QStringLiteral("Vistrel"), ownId};
    const Descriptor viewerUnread{QStringLiteral("/b/viewer-copy.desktop"),
                                  QStringLiteral("Viewer"), std::nullopt};
    const Descriptor viewer{QStringLiteral("/c/viewer.desktop"), QStringLiteral("Viewer"),
                            QStringLiteral("org.viewer.desktop")};
    const Descriptor viewer2{QStringLiteral("/d/viewer2.desktop"), QStringLiteral("Viewer"),
                             QStringLiteral("org.viewer2.desktop")};
    // With {unread, editor}, the path /b/unread.desktop is recorded for the editor's id, so the
    // two share one place and the entry that carries the id is kept. With {viewerUnread, viewer},
    // one id in the given list claims the path, so they share as well. Adding viewer2 brings a
    // second id that claims it; the match is then ambiguous and all three stay.
    const std::vector<Case> cases{
        {"this program by path or by id", {ownByPath, editor, ownById}, {editor}},
        {"two copies of one id: the first", {editor, editorCopy}, {editor}},
        {"the same path twice", {unreadAlone, unreadAlone}, {unreadAlone}},
        {"an unread entry first shares the id's place and gives way",
         {unread, editor},
         {Descriptor{QStringLiteral("/a/editor.desktop"), QStringLiteral("Editor"),
                     QStringLiteral("org.editor.desktop")}}},
        {"an unread entry second stays out", {editor, unread}, {editor}},
        {"one id recorded for the path: shared, the entry with its own id kept first",
         {viewerUnread, viewer},
         {viewer}},
        {"several ids recorded for the path: no sharing",
         {viewerUnread, viewer, viewer2},
         {viewerUnread, viewer, viewer2}},
        {"nothing", {}, {}},
    };
    for (const Case& row : cases)
        EXPECT_EQ(WorkspaceFileLauncher::uniqueApplications(
                      row.given, QStringLiteral("/own/vistrel.desktop"), ownId, lookup),
                  row.expected)
            << row.name;
}

} // namespace
} // namespace vistrel

#include "WorkspaceFileLauncherTest.moc"
