// The session page and the destination browser without their widgets: the rules offered for
// suspension, the session's lists as item models that follow the model by rows, and the
// browser's listings over a destination that holds each one until the test answers it.
#include "app/GatedListing.h"
#include "app/RulesTestFixture.h"
#include "app/SessionProtectionAccessError.h"
#include "app/viewmodels/SessionBrowserViewModel.h"
#include "app/viewmodels/SessionListModels.h"
#include "app/viewmodels/SessionProtectionsViewModel.h"
#include "core/Cancellation.h"
#include "core/TaskHandle.h"
#include "model/ErrorMessages.h"
#include "platform/KeychainError.h"
#include "support/WaitFor.h"
#include "support/WaitUntil.h"
#include "transport/common/SFTPConnectionError.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::customRule;
using testing::GatedListing;
using testing::listedEntry;
using testing::RulesModel;
using Browser = SessionBrowserViewModel;

// One rule of each sort is fed in: switched on, switched off, and a switched-on one tied to a
// legacy area. The expected ids stand in input order, so a filter that reordered its result would
// fail here too.
TEST(SessionPageTest, OffersHtaccessAndEveryEnabledRuleButTheLogs) {
    std::vector<ProtectionRule> rules = builtInProtectionRules();
    ProtectionRule off = customRule(QStringLiteral("custom.off"), QStringLiteral("off"));
    off.isEnabled = false;
    ProtectionRule legacy = customRule(QStringLiteral("legacy.vendor.vendor"), QStringLiteral("v"));
    legacy.legacyArea = ProtectedArea::vendor;
    rules.push_back(customRule(QStringLiteral("custom.on"), QStringLiteral("on")));
    rules.push_back(off);
    rules.push_back(legacy);
    // A stored built-in switched off is still offered; the logs never are.
    rules.front().isEnabled = false;
    QStringList ids;
    for (const ProtectionRule& rule : SuspendableRulesModel::offered(rules))
        ids << rule.id;
    EXPECT_EQ(ids, (QStringList{QStringLiteral("builtin.htaccess"), QStringLiteral("custom.on"),
                                QStringLiteral("legacy.vendor.vendor")}));
    EXPECT_EQ(SuspendableRulesModel::offered(builtInProtectionRules()).size(), 1u);
}

TEST(SessionPageTest, ListsFollowTheSessionByRows) {
    RulesModel r;
    SessionProtectionsViewModel viewModel(*r.model);
    std::unique_ptr<SessionLocksModel> locks(viewModel.makeLocks(nullptr));
    std::unique_ptr<SuspendableRulesModel> rules(viewModel.makeSuspendableRules(nullptr));
    std::unique_ptr<TemporaryProtectionsModel> temporary(
        viewModel.makeTemporaryProtections(nullptr));
    // Fatal stops the run at the signal that breaks the row contract, such as a row count that
    // does not match the rows announced. The testers are attached before the first change, so they
    // check each one that follows.
    const auto fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;
    QAbstractItemModelTester locksTester(locks.get(), fatal);
    QAbstractItemModelTester rulesTester(rules.get(), fatal);
    QAbstractItemModelTester temporaryTester(temporary.get(), fatal);
    // A reset would also bring the lists up to date, but a view loses its selection and current
    // item on it. The loop at the end wants zero from each spy.
    QSignalSpy resets[] = {QSignalSpy(locks.get(), &QAbstractItemModel::modelReset),
                           QSignalSpy(rules.get(), &QAbstractItemModel::modelReset),
                           QSignalSpy(temporary.get(), &QAbstractItemModel::modelReset)};

    AppModelTestAccess(*r.model).setSessionPathProtectionOverrides(
        {{QStringLiteral("a"), true, false}, {QStringLiteral("b"), false, true}});
    ASSERT_EQ(locks->rowCount(), 2);
    EXPECT_FALSE(locks->index(0).data(SessionLocksModel::isProtectedRole).toBool());
    // A toggle in the panes replaces the lock of its path: it goes last, the other stays.
    r.model->toggleRemoteProtection(listedEntry(QStringLiteral("a"), SnapshotKind::directory));
    // Still two: a lock added without removing the earlier one for the same path would make three.
    ASSERT_EQ(locks->rowCount(), 2);
    EXPECT_EQ(locks->index(1).data().toString(), QStringLiteral("a"));

    // A false result means the rule was accepted, as the two rows below confirm. The flag tells a
    // folder from a file: with true the row's kind is directoryPath.
    ASSERT_FALSE(r.model->addSessionProtectionRule(QStringLiteral("www/config.php"), false));
    ASSERT_FALSE(r.model->addSessionProtectionRule(QStringLiteral("www/uploads"), true));
    ASSERT_EQ(temporary->rowCount(), 2);
    EXPECT_EQ(temporary->index(1).data(TemporaryProtectionsModel::kindRole).toInt(),
              int(ProtectionRuleKind::directoryPath));
    viewModel.removeTemporaryProtection(
        temporary->index(0).data(TemporaryProtectionsModel::idRole).toString());
    ASSERT_EQ(temporary->rowCount(), 1);
    EXPECT_EQ(temporary->index(0).data().toString(), QStringLiteral("www/uploads"));

    ASSERT_EQ(rules->rowCount(), 1);
    QSignalSpy changed(rules.get(), &QAbstractItemModel::dataChanged);
    // Suspending takes three steps: the request only leaves a confirmation pending, confirming it
    // switches suspension on, and then a rule can be suspended by its id. The spy covers all three
    // calls and expects one dataChanged in total.
    viewModel.requestSuspension(true);
    viewModel.confirmSuspension();
    viewModel.setRuleSuspended(QStringLiteral("builtin.htaccess"), true);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(rules->index(0).data(Qt::CheckStateRole), Qt::Checked);
    // A rule switched on in the profile comes into the list at its place.
    r.model->saveProtectionRule(customRule(QStringLiteral("custom.x"), QStringLiteral("x")));
    ASSERT_EQ(rules->rowCount(), 2);
    EXPECT_EQ(rules->index(0).data(Qt::CheckStateRole), Qt::Unchecked)
        << "a change of rules ends the suspensions";
    for (const QSignalSpy& spy : resets)
        EXPECT_EQ(spy.count(), 0);
}

TEST(SessionPageTest, TheConfirmationIsDroppedWhateverRuns) {
    RulesModel r;
    SessionProtectionsViewModel viewModel(*r.model);
    viewModel.requestSuspension(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(viewModel.state().confirmationPending);
    AppModelTestAccess(*r.model).setPhase(AppPhase::Kind::analyzing);
    QCoreApplication::processEvents();
    EXPECT_FALSE(viewModel.state().canChange);
    // Cancelling has to work even while changes are closed: were it refused along with them, the
    // question would stay open until the operation ended.
    viewModel.cancelSuspension();
    QCoreApplication::processEvents();
    EXPECT_FALSE(viewModel.state().confirmationPending);
    EXPECT_FALSE(viewModel.state().suspensionEnabled);
}

TEST(SessionBrowserTest, TheParentOfAFolderAndTheRootsLabel) {
    // The last two rows hold untidy paths: doubled, leading and trailing slashes count for
    // nothing, so "a//b/" has the parts a and b and its parent is "a", and "/a/b/c" gives "a/b"
    // without the leading slash.
    const struct {
        const char* directory;
        const char* parent;
    } parents[] = {
        {"site/images", "site"}, {"site", ""}, {"", ""}, {"a//b/", "a"}, {"/a/b/c", "a/b"},
    };
    for (const auto& p : parents)
        EXPECT_EQ(Browser::parentPath(QString::fromLatin1(p.directory)),
                  QString::fromLatin1(p.parent))
            << p.directory;
    // A remote root is labelled "/" whatever path is passed; a local one takes the last part of
    // its path, ignoring a trailing slash, and falls back to "/" when there is no part to show.
    EXPECT_EQ(Browser::rootLabel(false, QStringLiteral("/media/site")), QStringLiteral("/"));
    EXPECT_EQ(Browser::rootLabel(true, QStringLiteral("/media/site")), QStringLiteral("site"));
    EXPECT_EQ(Browser::rootLabel(true, QStringLiteral("/media/site/")), QStringLiteral("site"));
    EXPECT_EQ(Browser::rootLabel(true, QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(Browser::rootLabel(true, QString()), QStringLiteral("/"));
}

TEST(SessionBrowserTest, FoldersFirstThenNumbersByValueAndNoLinks) {
    // By character code "Img2.png" would come before the other images for its capital. The order
    // wanted ignores case here and compares 1, 2 and 10 as numbers.
    std::vector<FileSnapshot> entries{
        listedEntry(QStringLiteral("img10.png")),
        listedEntry(QStringLiteral("link"), SnapshotKind::symbolicLink),
        listedEntry(QStringLiteral("Img2.png")),
        listedEntry(QStringLiteral("zeta"), SnapshotKind::directory),
        listedEntry(QStringLiteral("alpha"), SnapshotKind::directory),
        listedEntry(QStringLiteral("img1.png")),
    };
    // The vector is ordered in place and the link is removed from it: six entries go in, five come
    // out. The locale is named so that the result does not depend on the machine's own.
    Browser::orderEntries(entries, QLocale(QStringLiteral("fr_FR")));
    QStringList names;
    for (const FileSnapshot& entry : entries)
        names << entry.relativePath;
    EXPECT_EQ(names, (QStringList{QStringLiteral("alpha"), QStringLiteral("zeta"),
                                  QStringLiteral("img1.png"), QStringLiteral("Img2.png"),
                                  QStringLiteral("img10.png")}));
}

TEST(SessionBrowserTest, ErrorsAreWordedForTheirKind) {
    const auto word = [](std::exception_ptr error, bool local,
                         AppLanguage language = AppLanguage::french) {
        return Browser::errorText(error, local,
                                  local ? RemoteProtocol::local : RemoteProtocol::sftp, language);
    };
    using Access = SessionProtectionAccessError;
    const auto connection = std::make_exception_ptr(Access(Access::Case::connectionRequired));
    EXPECT_EQ(word(connection, false),
              QStringLiteral("Testez la connexion au profil sélectionné avant de parcourir les "
                             "fichiers distants."));
    EXPECT_EQ(word(std::make_exception_ptr(Access(Access::Case::localTargetRequired)), true),
              QStringLiteral("Vérifiez le dossier local cible avant de parcourir ses fichiers."));
    // The side outweighs the error's case: connectionRequired on a local destination gets the
    // local folder's sentence, not the one about the connection.
    EXPECT_EQ(word(connection, true),
              QStringLiteral("Vérifiez le dossier local cible avant de parcourir ses fichiers."));
    const auto keyring = std::make_exception_ptr(KeychainError::invalidData());
    EXPECT_EQ(word(keyring, false), KeychainError::invalidData().description());
    EXPECT_EQ(word(std::make_exception_ptr(CancellationError()), false),
              QStringLiteral("L’opération a été arrêtée."));
    // Any other failure as every screen words it, in the language asked for.
    const auto refused = std::make_exception_ptr(SFTPConnectionError::hostKeyChanged(
        QStringLiteral("SHA256:old"), QStringLiteral("SHA256:new")));
    EXPECT_EQ(word(refused, false),
              userFacingErrorMessage(refused, RemoteProtocol::sftp, OperationContext::connection,
                                     AppLanguage::french));
    EXPECT_NE(word(connection, false, AppLanguage::italian), word(connection, false));
}

// A model browsing a server whose listings wait for the test.
struct SessionBrowsingModel : RulesModel {
    std::shared_ptr<GatedListing> served = std::make_shared<GatedListing>();

    SessionBrowsingModel() {
        // The base has already built a model by the time this body runs. The factory is replaced
        // first and the model made again, so that the new one is built with the gated transport;
        // the profile, connection and password are then set on that new model.
        fakes.services.transportFactory = testing::gatedListingFactory(served);
        model = fakes.makeModel();
        AppModelTestAccess(*model).setAutomaticSavingEnabled(false);
        AppModelTestAccess(*model).setProfiles({profile});
        AppModelTestAccess(*model).setSelectedProfileID(profile.id);
        AppModelTestAccess(*model).setProfile(profile);
        AppModelTestAccess(*model).setConnectionState(ConnectionState::Kind::trusted);
        AppModelTestAccess(*model).setPasswordInput(QStringLiteral("secret"));
        // Listings are keyed by folder path, with the root under a default QString. The name with
        // an asterisk is there for the protection test, where a wildcard must be refused.
        served->tree.insert(
            QString(), FolderListing{{listedEntry(QStringLiteral("site"), SnapshotKind::directory),
                                      listedEntry(QStringLiteral("a*b.txt"))},
                                     {}});
        // Served in exactly the reverse of the order to be shown, so a list left unordered cannot
        // pass.
        served->tree.insert(
            QStringLiteral("site"),
            FolderListing{{listedEntry(QStringLiteral("site/img10.png")),
                           listedEntry(QStringLiteral("site/img2.png")),
                           listedEntry(QStringLiteral("site/images"), SnapshotKind::directory)},
                          {}});
    }

    // Turns the event loop until the destination has been asked `count` listings.
    void awaitCalls(std::size_t count) {
        // A fatal assertion needs a function that returns void, and it leaves only this helper,
        // not the test that called it.
        ASSERT_TRUE(testing::waitUntil([&] { return served->calls.size() >= count; }))
            << served->calls.size() << " listings asked";
    }
    // The handle is read at the moment of the call: after another open or refresh this waits for
    // the newer listing.
    static void awaitEnd(const Browser& browser) { testing::waitFor(browser.listing()->wait()); }
    static QStringList shown(const Browser& browser) {
        QStringList paths;
        for (const FileSnapshot& entry : browser.entries()->entries())
            paths << entry.relativePath;
        return paths;
    }
};

TEST(SessionBrowserTest, AResultForAFolderLeftOrAClosedSheetChangesNothing) {
    SessionBrowsingModel b;
    b.served->holds = true;
    Browser browser(*b.model);
    QAbstractItemModelTester tester(browser.entries(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    browser.start();
    EXPECT_TRUE(browser.state().isLoading);
    b.awaitCalls(1);
    // Kept now because open() replaces the browser's current listing, and the test still has to
    // wait for this one to end.
    const std::shared_ptr<TaskHandle> root = browser.listing();
    // The folder opened before the root answered: the root's listing is stopped.
    browser.open(QStringLiteral("site"));
    b.awaitCalls(2);
    // Calls are numbered in the order asked: 0 is the root, 1 is "site". Only the one left behind
    // is told to stop.
    EXPECT_TRUE(b.served->calls[0]->stop.stop_requested());
    EXPECT_FALSE(b.served->calls[1]->stop.stop_requested());
    // The stopped listing is answered all the same, as a slow server might do. Its task is waited
    // for before the checks, so a late result that was wrongly applied would show in them.
    b.served->answer(0);
    testing::waitFor(root->wait());
    EXPECT_EQ(browser.state().directory, QStringLiteral("site"));
    EXPECT_TRUE(browser.state().isLoading);
    EXPECT_TRUE(SessionBrowsingModel::shown(browser).isEmpty());

    b.served->answer(1);
    SessionBrowsingModel::awaitEnd(browser);
    EXPECT_FALSE(browser.state().isLoading);
    EXPECT_EQ(SessionBrowsingModel::shown(browser),
              (QStringList{QStringLiteral("site/images"), QStringLiteral("site/img2.png"),
                           QStringLiteral("site/img10.png")}));
    EXPECT_EQ(b.served->calls[1]->password, QStringLiteral("secret"));

    // "Actualiser", then the sheet closes before the answer.
    browser.select(QStringLiteral("site/img2.png"));
    browser.refresh();
    // Refreshing drops the selection, since the listing to come may no longer hold that item.
    EXPECT_FALSE(browser.state().selection);
    b.awaitCalls(3);
    browser.close();
    EXPECT_TRUE(b.served->calls[2]->stop.stop_requested());
    b.served->answer(2);
    SessionBrowsingModel::awaitEnd(browser);
    // A closed browser keeps the state it had: the answer does not even end the loading, and the
    // three items shown earlier do not come back.
    EXPECT_TRUE(browser.state().isLoading);
    EXPECT_TRUE(SessionBrowsingModel::shown(browser).isEmpty());
}

TEST(SessionBrowserTest, ALongListingIsOrderedAsAShortOneIs) {
    // Long enough for its keys to be made in several pieces, on several workers.
    SessionBrowsingModel b;
    std::vector<FileSnapshot> many;
    // 7919 and 40,009 share no factor, so n takes 40,000 different values in a scattered order: 0,
    // 7919, 15838 and so on. The largest product, about 317 million, fits an int. One name in
    // three has the accent and the capital, to exercise the collation.
    for (int i = 0; i < 40'000; ++i) {
        const int n = i * 7919 % 40'009;
        many.push_back(listedEntry(
            QStringLiteral("%1-%2")
                .arg(n % 3 == 0 ? QStringLiteral("Élan") : QStringLiteral("elan"))
                .arg(n),
            n % 17 == 0 ? SnapshotKind::directory
                        : (n % 101 == 0 ? SnapshotKind::symbolicLink : SnapshotKind::regularFile)));
    }
    // A server that names an item twice: it is shown once.
    many.push_back(many[5]);
    // Item 5 has n = 39,595, which neither 17 nor 101 divides, so the repeated entry is a regular
    // file and is not dropped with the links.
    b.served->tree.insert(QString(), FolderListing{many, {}});
    Browser browser(*b.model);
    browser.start();
    SessionBrowsingModel::awaitEnd(browser);
    std::vector<FileSnapshot> expected = many;
    // The expected order comes from the same function run over the whole list at once, in the
    // locale of the model's language; the browser must reach it however it splits the work.
    Browser::orderEntries(expected, QLocale(localeIdentifier(b.model->appLanguage())));
    QStringList ordered;
    for (const FileSnapshot& entry : expected)
        ordered << entry.relativePath;
    // orderEntries() keeps both copies of the repeated name, so one is taken out by hand; their
    // text is the same, so either will do.
    ordered.removeAt(ordered.indexOf(many[5].relativePath));
    // Guards the comparison that follows: two empty lists would be equal and prove nothing.
    ASSERT_GT(ordered.size(), 30'000);
    EXPECT_EQ(SessionBrowsingModel::shown(browser), ordered);
}

TEST(SessionBrowserTest, AFailureIsShownAndActualiserRecovers) {
    SessionBrowsingModel b;
    b.served->failure = std::make_exception_ptr(SystemError(ECONNRESET));
    Browser browser(*b.model);
    browser.start();
    SessionBrowsingModel::awaitEnd(browser);
    ASSERT_TRUE(browser.state().error);
    EXPECT_FALSE(browser.state().isLoading);
    EXPECT_TRUE(SessionBrowsingModel::shown(browser).isEmpty());
    // The failed listing left no item to select, so naming "site" must not open the way to
    // protecting it.
    browser.select(QStringLiteral("site"));
    EXPECT_FALSE(browser.state().canProtect());
    EXPECT_FALSE(browser.protectSelection());

    b.served->failure = nullptr;
    browser.refresh();
    SessionBrowsingModel::awaitEnd(browser);
    EXPECT_FALSE(browser.state().error);
    EXPECT_EQ(SessionBrowsingModel::shown(browser).size(), 2);
}

TEST(SessionBrowserTest, ProtectingClosesOnceTheItemIsProtectedElseSaysWhy) {
    SessionBrowsingModel b;
    Browser browser(*b.model);
    browser.start();
    SessionBrowsingModel::awaitEnd(browser);
    browser.select(QStringLiteral("a*b.txt"));
    // The refusal stays in the browser's own state; the model's error message must remain unset,
    // or the sentence could appear outside the sheet too.
    EXPECT_FALSE(browser.protectSelection());
    EXPECT_EQ(browser.state().refusal,
              QStringLiteral("Saisissez un chemin ou un nom sans caractère générique (* ou ?)."));
    EXPECT_TRUE(b.model->sessionProtectionRules().empty());
    EXPECT_FALSE(b.model->errorMessage());

    browser.select(QStringLiteral("site"));
    EXPECT_FALSE(browser.state().refusal);
    // The selection outlives the operation: once the phase is ready again, protectSelection()
    // succeeds without another select().
    AppModelTestAccess(*b.model).setPhase(AppPhase::Kind::analyzing);
    QCoreApplication::processEvents();
    EXPECT_FALSE(browser.state().canProtect());
    EXPECT_FALSE(browser.protectSelection());
    AppModelTestAccess(*b.model).setPhase(AppPhase::Kind::ready);
    QCoreApplication::processEvents();
    EXPECT_TRUE(browser.protectSelection());
    ASSERT_EQ(b.model->sessionProtectionRules().size(), 1u);
    EXPECT_EQ(b.model->sessionProtectionRules().front().kind, ProtectionRuleKind::directoryPath);
    EXPECT_EQ(b.model->sessionProtectionRules().front().pattern, QStringLiteral("site"));
    // The same path again is already protected: the sheet closes as well.
    EXPECT_TRUE(browser.protectSelection());
    // True without a second rule: the return value says that the path is protected, not that
    // something was added.
    EXPECT_EQ(b.model->sessionProtectionRules().size(), 1u);
}

} // namespace
} // namespace vistrel
