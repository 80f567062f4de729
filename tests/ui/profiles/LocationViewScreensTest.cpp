// Pictures of the folders page in each state a user meets, through the picture harness (French
// light and dark, Italian and the long-text table; cut-off texts fail the test).
#include "model/ErrorMessages.h"
#include "ui/design/HighlightFlash.h"
#include "ui/design/MotionPreference.h"
#include "ui/profiles/LocationViewFixture.h"

namespace vistrel {
namespace {

using testing::LocationViewFixture;

// Kept at namespace scope so that the lambdas in the cases below can use both paths without
// capturing them.
const QString source = QStringLiteral("/home/ada/Sites/Boutique de la rue des Lilas/public");
const QString target =
    QStringLiteral("/media/ada/Sauvegardes/Sites publiés/Boutique de la rue des Lilas");

// The profile as the pictures show it, with paths a person would have.
void showFolders(LocationViewFixture& f, const QString& sourcePath, const QString& root,
                 const QString& targetPath = QString()) {
    // Starting from a copy of the fixture's profile keeps its id and its protocol; only the
    // folders change.
    SyncProfile profile = f.model.profile();
    profile.sourcePath = sourcePath;
    profile.remoteRoot = root;
    profile.targetPath = targetPath;
    // Without a target path the fixture's bookmark has to go too, or the profile would still carry
    // a reference to a target folder while its path is empty.
    if (targetPath.isEmpty())
        profile.targetBookmark.reset();
    // The edited profile and the saved list receive the same value, so the page has no difference
    // between them to show.
    f.access().setProfile(profile);
    f.access().setProfiles({profile});
    f.settle();
}

TEST(LocationViewScreens, ServerAndLocalStates) {
    // The name labels both the trace and the pictures. The two "row" cases share it and differ
    // only by text size, which stays standard unless a case gives another.
    struct Case {
        QString name;
        RemoteProtocol protocol;
        int contentWidth;
        std::function<void(LocationViewFixture&)> arrange;
        AppTextSize textSize = AppTextSize::standard;
    };
    const std::vector<Case> cases{
        {QStringLiteral("row"), RemoteProtocol::sftp, 820,
         [](LocationViewFixture& f) {
             showFolders(f, source, QStringLiteral("/var/www/boutique"));
         }},
        {QStringLiteral("row"), RemoteProtocol::sftp, 820,
         [](LocationViewFixture& f) {
             showFolders(f, source, QStringLiteral("/var/www/boutique"));
         },
         AppTextSize::large},
        {QStringLiteral("stacked"), RemoteProtocol::sftp, 560,
         [](LocationViewFixture& f) {
             showFolders(f, source, QStringLiteral("/var/www/boutique"));
         }},
        {QStringLiteral("empty"), RemoteProtocol::sftp, 820,
         [](LocationViewFixture& f) { showFolders(f, QString(), QString()); }},
        {QStringLiteral("local"), RemoteProtocol::local, 820,
         [](LocationViewFixture& f) { showFolders(f, source, QStringLiteral("/"), target); }},
        {QStringLiteral("local-empty"), RemoteProtocol::local, 560,
         [](LocationViewFixture& f) { showFolders(f, source, QStringLiteral("/")); }},
        {QStringLiteral("editing"), RemoteProtocol::sftp, 820,
         [](LocationViewFixture& f) {
             showFolders(f, source, QStringLiteral("/var/www/boutique"));
             // The edit opens with the current path selected, so the keys typed next replace it
             // instead of adding to it. Nothing ends the edit, which leaves the editor open for
             // the picture.
             f.doubleClickPath(f.page->remoteColumn());
             QTest::keyClicks(f.page->remoteEditor(), QStringLiteral("/var/www/boutique/v2"));
             f.settle();
         }},
        {QStringLiteral("remote-folder-missing"), RemoteProtocol::sftp, 820,
         [](LocationViewFixture& f) {
             showFolders(f, source, QStringLiteral("/var/www/boutique"));
             // The connection state takes a plain string, fixed in French, while the error message
             // set after it is worded again for each language.
             const QString missing = missingRemoteFolderMessage(QStringLiteral("/var/www/boutique"),
                                                                AppLanguage::french);
             f.access().setConnectionState(ConnectionState::failed(missing));
             // As the model keeps it: in its words, which follow the picture's language.
             f.access().setConnectionErrorMessage(
                 WordedText::of([](AppLanguage language, const TranslationTables& tables) {
                     return missingRemoteFolderMessage(QStringLiteral("/var/www/boutique"),
                                                       language, tables);
                 }));
             f.settle();
         }},
        {QStringLiteral("checking"), RemoteProtocol::local, 820,
         [](LocationViewFixture& f) {
             showFolders(f, source, QStringLiteral("/"), target);
             // A fresh id marks a check as under way without starting one here, so no result
             // arrives to end the state before the pictures are taken.
             f.access().setFolderCheck(QUuid::createUuid());
             f.settle();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // A new fixture for each case, since the protocol is fixed at construction and an open
        // editor or an error must not carry over to the next picture.
        LocationViewFixture f(c.protocol);
        c.arrange(f);
        // The width is that of the content, not of the window: against the bound of 780, 820 gives
        // columns side by side and 560 gives stacked ones. The height of 520 is the window's own.
        f.showContentWidth(c.contentWidth, 520);
        testing::pictureStandardVariants(f.window, c.name, c.textSize);
    }
}

// The target folder lit by a request to find it; drawn at the height of its flash, which
// reduced motion shows at once.
TEST(LocationViewScreens, Flashing) {
    // Set before the request arrives, so that the flash starts at its height instead of being
    // animated towards it.
    setApplicationReducesMotion(true);
    LocationViewFixture f(RemoteProtocol::local);
    showFolders(f, source, QStringLiteral("/"), target);
    f.showContentWidth(820, 520);
    f.access().setProfileHighlight(
        ProfileHighlight{ProfileHighlight::Target::targetFolder, QUuid::createUuid()});
    f.settle();
    ASSERT_TRUE(f.page->targetFlash()->isLit());
    testing::pictureStandardVariants(f.window, QStringLiteral("flashing"));
    // The setting belongs to the whole application, not to this window, so it is turned off again
    // for the tests that run after this one.
    setApplicationReducesMotion(false);
}

} // namespace
} // namespace vistrel
