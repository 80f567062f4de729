// The folders of the edited profile: the source and target folders picked or typed, the check a
// local target's folders pass first, and the remote folder typed.
#include "app/AppTestSupport.h"
#include "app/CompositionRoot.h"
#include "app/FakeTransport.h"
#include "app/FoldersFixture.h"
#include "local/files/LocalIO.h"
#include "support/EventLoopTurn.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

namespace vistrel {
namespace {

// These texts are compared in full with what the model reports, so a change of wording in the
// application has to be repeated here.
const QString absolutePathMessage =
    QStringLiteral("Saisissez un chemin absolu vers un dossier, commençant par / ou ~.");
const QString fileMessage =
    QStringLiteral("Le chemin indiqué correspond à un fichier. Choisissez un dossier.");
const QString missingMessage = QStringLiteral(
    "Le chemin indiqué ne correspond à aucun dossier. Vérifiez-le, puis validez à nouveau.");
const QString unreadableMessage = QStringLiteral(
    "Le dossier indiqué ne peut pas être lu. Vérifiez ses droits d’accès, puis réessayez.");
const QString remoteMessage = QStringLiteral(
    "Saisissez un chemin distant absolu commençant par /, sans . ni .. ni caractère de contrôle.");
// Expected in one case only: an operation that starts while the picked folder is still being
// checked.
const QString notAppliedMessage =
    QStringLiteral("Le dossier choisi n’a pas été appliqué : une opération a commencé pendant sa "
                   "vérification. Choisissez-le à nouveau.");

using testing::Folders;

// Each case gets a fresh model whose root is "/" and whose connection is trusted, so a root or a
// disconnection left by one case cannot hide a failure in the next.
TEST(AppModelRemotePathTest, TypedRemoteFolders) {
    struct Case {
        QString typed;
        std::optional<QString> root; // none: refused
    };
    // One perceived character made of two UTF-16 code units, a letter and a combining accent,
    // which tells the two ways of counting apart.
    const QString decomposed = QStringLiteral("e\u0301");
    // The limit is 4096 characters with the leading slash: "/" and 4095 accented letters pass
    // although they take 8191 code units, while "/" and 4096 letters, plain or accented, are
    // refused. Doubled and trailing slashes are dropped from what is accepted. "..." is an
    // ordinary folder name, unlike "." and "..", and an invisible character such as U+200B is
    // refused like a line break.
    const std::vector<Case> cases{
        {QStringLiteral("/"), QStringLiteral("/")},
        {QStringLiteral("//www//site/"), QStringLiteral("/www/site")},
        {QStringLiteral("  /www  "), QStringLiteral("/www")},
        // A tab is a control character, refused before anything is trimmed.
        {QStringLiteral("\t/www"), std::nullopt},
        {QStringLiteral("/www/..."), QStringLiteral("/www/...")},
        // Counted in user-perceived characters, not in code units.
        {u'/' + decomposed.repeated(4095), u'/' + decomposed.repeated(4095)},
        {QStringLiteral("www"), std::nullopt},
        {QStringLiteral("/www/../etc"), std::nullopt},
        {QStringLiteral("/./www"), std::nullopt},
        {u'/' + QString(4096, u'e'), std::nullopt},
        {u'/' + decomposed.repeated(4096), std::nullopt},
        {QStringLiteral("/www\u200B"), std::nullopt},
        {QStringLiteral("/www\nx"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.left(40).toStdString());
        Folders folders;
        AppModel& model = *folders.model;
        const bool accepted = model.applyTypedRemotePath(c.typed);
        EXPECT_EQ(accepted, c.root.has_value());
        // A refused path leaves the root at its initial "/", which is also the result when "/"
        // itself is typed.
        EXPECT_EQ(model.profile().remoteRoot, c.root.value_or(QStringLiteral("/")));
        EXPECT_EQ(model.errorMessage(), c.root ? std::nullopt : std::optional(remoteMessage));
        // "/" is what the root already was: nothing changes, not even the connection.
        const bool changed = c.root && *c.root != u"/";
        // Typing "//www//site/" gives a new root and so drops the verified connection; a refused
        // path such as "www" leaves it trusted.
        EXPECT_EQ(model.connectionState().kind(),
                  changed ? ConnectionState::Kind::disconnected : ConnectionState::Kind::trusted);
    }

    // Once quitting has begun, even a valid path is refused, and without the message an invalid
    // one gets.
    Folders folders;
    folders.model->beginQuitting();
    EXPECT_FALSE(folders.model->applyTypedRemotePath(QStringLiteral("/www")));
    EXPECT_FALSE(folders.model->errorMessage());
}

// A typed folder the user can read applies at once, wherever it is, with its bookmark; there is
// no dialog to confirm it, and a path that leads to no readable folder is said.
TEST(AppModelTypedSourceTest, TypedSourceFolders) {
    // The paths are functions because each case has its own folders, whose location is known only
    // once they are created.
    struct Case {
        const char* name;
        std::function<QString(const Folders&)> typed;
        // What the source becomes, or none when it stays.
        std::function<std::optional<QString>(const Folders&)> applied;
        std::optional<QString> message;
    };
    // Expected when the source stays as it was, whether the path was refused or already the stored
    // one.
    const auto none = [](const Folders&) -> std::optional<QString> { return std::nullopt; };
    // Three spellings lead to this one path: with a trailing slash, with "/sub/../sub/." and from
    // "~". The profile has to hold the plain form, not what was typed.
    const auto sub = [](const Folders& f) -> std::optional<QString> {
        return QString(f.source() + QStringLiteral("/sub"));
    };
    // The stored folder typed with a trailing slash counts as unchanged, so it expects neither a
    // new source nor a message. The refusals each have their own text: not absolute or containing
    // a control character, missing, a file, or unreadable.
    std::vector<Case> cases{
        {"a folder inside the source",
         [](const Folders& f) -> QString { return f.source() + QStringLiteral("/sub/"); }, sub,
         std::nullopt},
        {"with dots inside the source",
         [](const Folders& f) -> QString { return f.source() + QStringLiteral("/sub/../sub/."); },
         sub, std::nullopt},
        {"from the home folder",
         [](const Folders&) -> QString { return QStringLiteral("~/source/sub"); }, sub,
         std::nullopt},
        {"a folder elsewhere", [](const Folders& f) -> QString { return f.elsewhere(); },
         [](const Folders& f) { return std::optional(f.elsewhere()); }, std::nullopt},
        {"a folder that does not exist",
         [](const Folders& f) -> QString { return f.root.path() + QStringLiteral("/missing"); },
         none, missingMessage},
        {"the stored folder", [](const Folders& f) -> QString { return f.source() + u'/'; }, none,
         std::nullopt},
        {"a relative path", [](const Folders&) -> QString { return QStringLiteral("Sites"); }, none,
         absolutePathMessage},
        {"an embedded line break",
         [](const Folders& f) -> QString { return f.source() + QStringLiteral("/s\nub"); }, none,
         absolutePathMessage},
        {"a file",
         [](const Folders& f) -> QString { return f.source() + QStringLiteral("/index.html"); },
         none, fileMessage},
    };
    // Permissions hold nothing back from root.
    if (::geteuid() != 0)
        cases.push_back({"a folder that cannot be read",
                         [](const Folders& f) -> QString {
                             // Created when the case runs, inside that case's own root. With write
                             // permission alone the folder exists but cannot be listed, which sets
                             // this case apart from the missing one.
                             const QString locked = f.root.path() + QStringLiteral("/locked");
                             QDir().mkpath(locked);
                             QFile::setPermissions(locked, QFileDevice::WriteOwner);
                             return locked;
                         },
                         none, unreadableMessage});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folders folders;
        AppModel& model = *folders.model;
        // "~" has to lead to this case's folders, so that "~/source/sub" names the source's own
        // subfolder. The real value is put back right after the call, before any wait, which means
        // the path has to be expanded during the call itself.
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", folders.root.path().toUtf8());
        std::shared_ptr<TaskHandle> typing = model.applyTypedSourcePath(c.typed(folders));
        qputenv("HOME", home);
        // No handle means that no task was started, and the checks below then look at what the
        // call did at once.
        if (typing)
            testing::waitFor(typing->wait());

        EXPECT_TRUE(folders.chooser->requests.empty()) << "no dialog to confirm a typed folder";
        const std::optional<QString> applied = c.applied(folders);
        // Without an expected change, the path has to be the one the fixture started with.
        EXPECT_EQ(model.profile().sourcePath, applied.value_or(folders.source()));
        EXPECT_EQ(model.errorMessage(), c.message);
        if (applied) {
            // The path and its bookmark have to change together, or the profile would show one
            // folder and open another.
            EXPECT_EQ(model.profile().sourceBookmark, testing::folderBookmark(*applied));
            // Typed, the profile keeps what it allowed; only a folder picked in the dialog is
            // one the user chose to have written into.
            EXPECT_FALSE(model.profile().sourceAllowsWriting);
            EXPECT_EQ(model.statusDetail(),
                      QStringLiteral("Dossier local modifié. Lancez une nouvelle analyse."));
            // A new source does not touch the server connection.
            EXPECT_EQ(model.connectionState(), ConnectionState(ConnectionState::Kind::trusted));
            // The change has to reach the profile in the list too, not just the copy being edited.
            EXPECT_EQ(model.profiles().front().sourcePath, *applied);
        } else {
            // A refusal keeps the old bookmark along with the old path.
            EXPECT_EQ(model.profile().sourceBookmark, testing::folderBookmark(folders.source()));
        }
        // So that the folder can be removed with the others.
        QFile::setPermissions(folders.root.path() + QStringLiteral("/locked"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
    }
}

// The server profile covers the source dialog and the local one the target dialog, as only a local
// profile has a target folder to pick.
TEST(AppModelFolderChoiceTest, TheDialogsAskAsEachFolderNeeds) {
    Folders server;
    server.chooser->answer = server.elsewhere();
    server.await(server.model->chooseSourceFolder());
    ASSERT_EQ(server.chooser->requests.size(), 1u);
    EXPECT_EQ(server.chooser->requests[0].title, QStringLiteral("Choisir le dossier local"));
    EXPECT_EQ(server.chooser->requests[0].message,
              QStringLiteral("Tous les fichiers et sous-dossiers de ce dossier pourront être "
                             "comparés avec le dossier distant."));
    // The dialog opens on the folder in use, so a small change of place starts from there.
    EXPECT_EQ(server.chooser->requests[0].startFolder, server.source());
    // A source has to exist already, whereas the target dialog below lets the user create a
    // folder.
    EXPECT_FALSE(server.chooser->requests[0].allowsNewFolders);
    EXPECT_EQ(server.profile().sourcePath, server.elsewhere());
    // Picking the folder in the dialog allows writing into it; typing its path, tested above, does
    // not.
    EXPECT_TRUE(server.profile().sourceAllowsWriting);
    // A server profile has no target folder to choose.
    EXPECT_FALSE(server.model->chooseTargetFolder());

    Folders local(RemoteProtocol::local);
    // No answer stands for a cancelled dialog.
    local.chooser->answer = std::nullopt;
    local.await(local.model->chooseTargetFolder());
    ASSERT_EQ(local.chooser->requests.size(), 1u);
    EXPECT_EQ(local.chooser->requests[0].title, QStringLiteral("Choisir le dossier local cible"));
    EXPECT_EQ(local.chooser->requests[0].startFolder, local.target());
    EXPECT_TRUE(local.chooser->requests[0].allowsNewFolders) << "a new folder may be the target";
    EXPECT_EQ(local.profile().targetPath, local.target()) << "cancelled";
    // Cancelling ends the choice before any check of the folders begins.
    EXPECT_EQ(local.check->started, 0);
}

TEST(AppModelFolderChoiceTest, ALocalTargetAppliesOnlyOnceItsCheckPassed) {
    Folders local(RemoteProtocol::local);
    const QString next = local.target() + QStringLiteral("2");
    local.chooser->answer = next;
    // Closed before the choice is made, so the check stops midway and the state in between can be
    // looked at; closed later, the check might already have ended.
    local.check->gate.close();
    const std::shared_ptr<TaskHandle> choosing = local.model->chooseTargetFolder();
    local.runUntilHeld();
    ASSERT_EQ(local.check->started, 1);
    // Holds an id for as long as a check is under way, and is empty again once it has ended.
    const std::optional<QUuid> check = local.model->folderCheck();
    ASSERT_TRUE(check);
    EXPECT_EQ(local.profile().targetPath, local.target()) << "unchanged while checked";
    // Nothing else starts meanwhile, but the remote folder stays editable.
    EXPECT_FALSE(local.model->chooseSourceFolder());
    // A refused choice returns no handle, so there is nothing to wait for and no second check
    // begins.
    EXPECT_FALSE(local.model->chooseTargetFolder());
    EXPECT_FALSE(local.model->applyTypedSourcePath(local.elsewhere()));
    EXPECT_TRUE(local.model->applyTypedRemotePath(QStringLiteral("/")));

    // Lets the held check finish; only then may the new path and its bookmark appear in the
    // profile.
    local.check->gate.open();
    local.await(choosing);
    EXPECT_FALSE(local.model->folderCheck());
    EXPECT_EQ(local.profile().targetPath, next);
    EXPECT_EQ(local.profile().targetBookmark, testing::folderBookmark(next));
    // The target's volume is recorded along with its path and bookmark.
    ASSERT_TRUE(local.profile().targetVolume);
    // The new target is tested at once, as after any selection.
    EXPECT_EQ(local.model->phase(), AppPhase(AppPhase::Kind::testingConnection));
    // The connection test is a task of its own, apart from the choice already awaited, so it needs
    // its own wait before the final state is read.
    ASSERT_TRUE(local.model->operationTask());
    testing::waitFor(local.model->operationTask()->wait());
    EXPECT_EQ(local.model->connectionState(), ConnectionState(ConnectionState::Kind::trusted));
}

// Each event happens while the check is held, and the check is then let through: its result has to
// be dropped although the folder itself was acceptable.
TEST(AppModelFolderChoiceTest, ACheckThatEndsTooLateAppliesNothing) {
    struct Case {
        const char* name;
        std::function<void(Folders&)> meanwhile;
        std::optional<QString> message;
    };
    // Only the analysis brings a message, as the user is still on the same profile and would
    // otherwise not learn that the choice was lost. Selecting another profile or quitting drops it
    // silently.
    const std::vector<Case> cases{
        {"another profile selected",
         [](Folders& f) {
             SyncProfile other = testing::localTargetProfile(f.source(), f.target());
             // The original profile stays first in the list, which the comparison with `front()`
             // below relies on.
             AppModelTestAccess(*f.model).setProfiles({f.profile(), other});
             f.model->selectProfile(other.id);
         },
         std::nullopt},
        {"an analysis started",
         [](Folders& f) { AppModelTestAccess(*f.model).setPhase(AppPhase::Kind::analyzing); },
         notAppliedMessage},
        {"the quit began", [](Folders& f) { f.model->beginQuitting(); }, std::nullopt},
    };
    for (const Case& c : cases) {
        // In a local profile a picked source goes through the check as well, so both folders are
        // tried with each event.
        for (const bool target : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (target ? ", target" : ", source"));
            Folders local(RemoteProtocol::local);
            const SyncProfile before = local.profile();
            local.chooser->answer =
                target ? local.target() + QStringLiteral("2") : local.elsewhere();
            local.check->gate.close();
            const std::shared_ptr<TaskHandle> choosing =
                target ? local.model->chooseTargetFolder() : local.model->chooseSourceFolder();
            local.runUntilHeld();
            ASSERT_EQ(local.check->started, 1);
            c.meanwhile(local);
            local.check->gate.open();
            local.await(choosing);
            // Compares the whole stored profile, so a stray bookmark, volume or permission would
            // show as well as a path. The edited copy would not do, since another profile may be
            // selected by now.
            EXPECT_EQ(local.model->profiles().front(), before);
            EXPECT_EQ(local.model->errorMessage(), c.message);
            // The check has to be cleared even when its result is dropped, since a pending one
            // blocks further choices.
            EXPECT_FALSE(local.model->folderCheck());
        }
    }
}

// The gate is left open here, so the check runs straight through and fails by itself.
TEST(AppModelFolderChoiceTest, AFailedCheckSaysWhyAndKeepsTheFolder) {
    Folders local(RemoteProtocol::local);
    // The source folder itself cannot be the target.
    local.chooser->answer = local.source();
    local.await(local.model->chooseTargetFolder());
    EXPECT_EQ(local.profile().targetPath, local.target());
    ASSERT_TRUE(local.model->errorMessage());
    // Only the presence of a reason is tested, not its wording.
    EXPECT_FALSE(local.model->errorMessage()->isEmpty());
    EXPECT_FALSE(local.model->folderCheck());
}

// Here the change comes earlier than in the test of late checks: the dialog is still open, and its
// answer arrives in a model that has moved on.
TEST(AppModelFolderChoiceTest, ADialogAnsweredTooLateAppliesNothing) {
    struct Case {
        const char* name;
        std::function<void(Folders&)> whileOpen;
    };
    const std::vector<Case> cases{
        {"another profile selected",
         [](Folders& f) {
             SyncProfile other = testing::completeProfile(QStringLiteral("Blog"));
             // The edited profile is kept first, so `front()` below is still the one the dialog
             // was opened for.
             AppModelTestAccess(*f.model).setProfiles({f.profile(), other});
             f.model->selectProfile(other.id);
         }},
        {"a test started",
         [](Folders& f) {
             AppModelTestAccess(*f.model).setPhase(AppPhase::Kind::testingConnection);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folders folders;
        const SyncProfile before = folders.profile();
        folders.chooser->answer = folders.elsewhere();
        // Refers to this round's `c` and `folders`, which both last until the choice has been
        // awaited below.
        folders.chooser->whileOpen = [&] { c.whileOpen(folders); };
        folders.await(folders.model->chooseSourceFolder());
        EXPECT_EQ(folders.model->profiles().front(), before);
        // Nor does the answer land in the profile edited now.
        for (const SyncProfile& saved : folders.model->profiles())
            EXPECT_NE(saved.sourcePath, folders.elsewhere()) << saved.name.toStdString();
        // The edited copy is looked at separately from the list, as it could have taken the folder
        // without being stored.
        EXPECT_NE(folders.model->profile().sourcePath, folders.elsewhere());
        // Nothing is said in either case, unlike an analysis that starts during a folder check.
        EXPECT_FALSE(folders.model->errorMessage());
    }
}

} // namespace
} // namespace vistrel
