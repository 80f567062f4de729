// The merged error banners: which texts make a banner and with which sources, the canonical
// comparison that decides whether a text is still the one shown, what dismissing a banner
// clears, and which remedy each banner offers.
#include "app/AppModelFixture.h"
#include "app/viewmodels/DeploymentErrorsViewModel.h"
#include "core/LocalizedText.h"
#include "platform/AppFileLocationError.h"
#include "platform/ProfileStorageError.h"
#include "sync/MemoryCloudTransport.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Texts = DeploymentErrorPresentation::Texts;
using Message = DeploymentErrorPresentation::Message;
using Remedy = DeploymentErrorsViewModel::Remedy;
using S = ErrorSource;

// "Échec de l’envoi de café.txt", composed and decomposed.
const QString composed = QStringLiteral("\u00c9chec de l\u2019envoi de caf\u00e9.txt");
// Each accented letter is a base letter followed by U+0301, so this string is two code units
// longer than the composed one and a plain comparison calls them different. The escapes keep the
// two forms apart however the source file is saved.
const QString decomposed = QStringLiteral("E\u0301chec de l\u2019envoi de cafe\u0301.txt");

// Both texts are trimmed and then compared by canonical equivalence. An absent or blank text
// matches nothing, not even another blank one, and U+2028 counts as a blank. Any other difference
// matters, down to a missing full stop.
TEST(DeploymentErrorPresentationTest, IsSameMessageComparesTrimmedTextsCanonically) {
    const struct {
        const char* name;
        std::optional<QString> shown;
        std::optional<QString> text;
        bool same;
    } cases[] = {
        {"either absent", std::nullopt, QStringLiteral("a"), false},
        {"the other absent", QStringLiteral("a"), std::nullopt, false},
        {"both blank", QStringLiteral(" \n"), QStringLiteral("\t"), false},
        {"shown blank", QStringLiteral(" "), QStringLiteral("a"), false},
        {"text blank", QStringLiteral("a"), QStringLiteral("\u2028 "), false},
        {"surrounding blanks", QStringLiteral("  Le serveur a refusé.\n"),
         QStringLiteral("Le serveur a refusé."), true},
        {"decomposed and composed", decomposed, composed, true},
        {"composed and decomposed", composed + u'\n', decomposed, true},
        {"another text", QStringLiteral("Le serveur a refusé."),
         QStringLiteral("Le serveur a refusé"), false},
    };
    // The name is added to the output because the loop goes on after a failure and the compared
    // values alone would not tell the cases apart.
    for (const auto& c : cases)
        EXPECT_EQ(isSameMessage(c.shown, c.text), c.same) << c.name;
}

// Texts that count as the same message share one banner, which joins their sources and keeps the
// wording and the place of the first. Blank and absent texts make no banner.
TEST(DeploymentErrorPresentationTest, OneBannerPerTextInTheOrderTheTextsCame) {
    // The texts are given by position: application, connection, manual, application files, backup.
    // The banners follow that order except for the connection, which goes to the end unless its
    // text repeats an earlier one.
    const struct {
        const char* name;
        Texts texts;
        std::vector<Message> banners;
    } cases[] = {
        {"nothing", {}, {}},
        {"only blanks",
         Texts{QStringLiteral(" \n "), QStringLiteral("\t"), std::nullopt, QStringLiteral("\n"),
               QString()},
         {}},
        {"the same text with a line break",
         Texts{QStringLiteral("Dossier introuvable."), std::nullopt, std::nullopt,
               QStringLiteral("Dossier introuvable.\n")},
         {{QStringLiteral("Dossier introuvable."), S::application | S::appFiles}}},
        // The connection's text comes last, yet a repeat of it joins the earlier banner.
        {"the connection at the application error's place",
         Texts{QStringLiteral("Refusé."), QStringLiteral(" Refusé."), QStringLiteral("Manuel."),
               std::nullopt, QStringLiteral("Sauvegarde.")},
         {{QStringLiteral("Refusé."), S::application | S::connection},
          {QStringLiteral("Manuel."), S::manual},
          {QStringLiteral("Sauvegarde."), S::backup}}},
        {"the connection alone comes last",
         Texts{std::nullopt, QStringLiteral("Hôte introuvable."), std::nullopt,
               QStringLiteral("Dossier introuvable.")},
         {{QStringLiteral("Dossier introuvable."), S::appFiles},
          {QStringLiteral("Hôte introuvable."), S::connection}}},
        {"markup stays text",
         Texts{QStringLiteral("<b>x</b>&amp;")},
         {{QStringLiteral("<b>x</b>&amp;"), S::application}}},
        {"decomposed and composed twins",
         Texts{decomposed, std::nullopt, std::nullopt, composed},
         {{decomposed, S::application | S::appFiles}}},
    };
    for (const auto& c : cases) {
        const DeploymentErrorPresentation built = DeploymentErrorPresentation::build(c.texts);
        EXPECT_EQ(built.messages, c.banners) << c.name;
    }
    const DeploymentErrorPresentation shown =
        DeploymentErrorPresentation::build(Texts{QStringLiteral("Refusé.")});
    // The lookup follows the same comparison as the merging, so surrounding blanks do not matter
    // and an empty text is never found.
    EXPECT_TRUE(shown.containsMessage(QStringLiteral("\nRefusé. ")));
    EXPECT_FALSE(shown.containsMessage(QStringLiteral("Accepté.")));
    EXPECT_FALSE(shown.containsMessage(QString()));
}

class DeploymentErrorsTest : public ::testing::Test {
protected:
    // Each test starts with an open profile and a trusted connection, so a banner can only come
    // from the errors the test sets itself.
    void SetUp() override {
        testing::openTrustedProfile(*model, testing::completeProfile(QStringLiteral("Site")));
    }

    // Projects the model anew on each call. A state kept from an earlier call still holds the old
    // banners, which is how the tests dismiss a banner whose sources have changed since.
    DeploymentErrorsViewModel::State shown() const {
        return DeploymentErrorsViewModel::project(*model, nullptr,
                                                  DeploymentErrorsViewModel::deploymentSources);
    }
    // Sets the state and the text together, since the text alone makes no banner while the
    // connection is not failed.
    void failConnection(const QString& message) {
        access.setConnectionState(ConnectionState::failed(message));
        access.setConnectionErrorMessage(message);
    }

    // The order of these three members matters: the model is made from the services and the access
    // object refers to the model, so each needs the one declared before it.
    testing::ModelServices fakes;
    std::unique_ptr<AppModel> model = fakes.makeModel();
    AppModelTestAccess access{*model};
};

// The fault mended here: the operation's error in decomposed form and the application
// folder's in composed form were two banners, and closing one left the other.
TEST_F(DeploymentErrorsTest, ACanonicalTwinJoinsTheBannerAndClosingItClearsBoth) {
    access.setErrorMessage(decomposed);
    access.setAppFilesError(composed);
    const DeploymentErrorsViewModel::State state = shown();
    ASSERT_EQ(state.banners.size(), 1u);
    EXPECT_EQ(state.banners[0].message.sources, S::application | S::appFiles);
    // The banner shows one of the two forms, yet both errors have to go: dismissing compares
    // canonically too, so the stored text need not match the banner's code unit for code unit.
    model->dismissError(state.banners[0].message.text, state.banners[0].message.sources);
    EXPECT_EQ(model->errorMessage(), std::nullopt);
    EXPECT_EQ(model->appFilesError(), std::nullopt);
    EXPECT_TRUE(shown().banners.empty());
}

// Dismissing checks each source named by the banner again and clears it only if it still holds the
// same text. The status line is compared separately, whichever sources are named.
TEST_F(DeploymentErrorsTest, DismissingClearsOnlySourcesThatStillHoldTheText) {
    access.setErrorMessage(QStringLiteral("Refusé."));
    access.setAppFilesError(QStringLiteral("Refusé."));
    // A copy, taken while both errors read the same, so its sources name the application and its
    // files even after one of them has been replaced. at() throws if there is no banner, which
    // fails the test.
    const Message banner = shown().banners.at(0).message;
    // Replaced while the banner was on screen: the new text stays for a banner of its own.
    access.setAppFilesError(QStringLiteral("Dossier introuvable."));
    // The blanks around the text show that the status line is trimmed as well before it is
    // compared.
    access.setStatusDetail(QStringLiteral(" Refusé.\n"));
    model->dismissError(banner.text, banner.sources);
    EXPECT_EQ(model->errorMessage(), std::nullopt);
    EXPECT_EQ(model->appFilesError(), QStringLiteral("Dossier introuvable."));
    EXPECT_TRUE(model->statusDetail().isEmpty());

    // A status line repeating the text goes whatever the banner's sources.
    access.setBackupError(QStringLiteral("Sauvegarde impossible."));
    access.setStatusDetail(QStringLiteral("Sauvegarde impossible."));
    // Names a source other than the one that holds the text. The backup error stays because its
    // source was not named, and the files' error stays because its text differs; only the status
    // line is cleared.
    model->dismissError(QStringLiteral("Sauvegarde impossible."), S::appFiles);
    EXPECT_TRUE(model->statusDetail().isEmpty());
    EXPECT_EQ(model->archives().backupError(), QStringLiteral("Sauvegarde impossible."));
    EXPECT_EQ(model->appFilesError(), QStringLiteral("Dossier introuvable."));
}

// A connection text left from an earlier failure must not show once the connection is trusted: the
// banner needs both the text and the failed state.
TEST_F(DeploymentErrorsTest, TheConnectionTextShowsWhileTheConnectionIsFailed) {
    access.setConnectionErrorMessage(QStringLiteral("Hôte introuvable."));
    access.setConnectionState(ConnectionState::Kind::trusted);
    EXPECT_TRUE(shown().banners.empty());
    failConnection(QStringLiteral("Hôte introuvable."));
    const DeploymentErrorsViewModel::State state = shown();
    ASSERT_EQ(state.banners.size(), 1u);
    EXPECT_EQ(state.banners[0].message.sources, S::connection);
    // The failed connection is the banner's only source, and its remedy is to test the connection
    // again.
    EXPECT_EQ(state.banners[0].remedy, Remedy::connectionTest);
    EXPECT_EQ(state.banners[0].remedyTitle, QStringLiteral("Tester la connexion"));
    // Dismissed, the failure stays on the status pill.
    model->dismissError(state.banners[0].message.text, state.banners[0].message.sources);
    EXPECT_EQ(model->connectionErrorMessage(), std::nullopt);
    EXPECT_EQ(model->connectionState().kind(), ConnectionState::Kind::failed);
}

// A banner can meet the conditions of more than one remedy. The first case does: its text is that
// of the missing key and also that of the failed connection, and access to the profiles comes
// before the connection test.
TEST_F(DeploymentErrorsTest, EachBannerTakesTheFirstRemedyThatFits) {
    // Taken from the error itself rather than typed out, because the remedy is recognised by the
    // text and a changed wording has to change on both sides at once.
    const QString keyText =
        ProfileStorageError(ProfileStorageError::Case::keyUnavailable).description();
    const QString folderText =
        AppFileLocationError(AppFileLocationError::Case::vanished).description();
    // The text alone is not enough for the key's remedy: the second case shows the same text
    // without the wait for authorisation and gets none.
    const struct {
        const char* name;
        QString text;
        bool needsAuthorization;
        bool loadFailed;
        bool connectionFailed;
        Remedy remedy;
        QString title;
    } cases[] = {
        {"the keyring's key, also the connection's", keyText, true, false, true,
         Remedy::profileStorageAccess, QStringLiteral("Autoriser l’accès aux profils…")},
        {"the keyring's text without the wait for the key", keyText, false, false, false,
         Remedy::none, QString()},
        {"the folder, without a sync to recover it from", folderText, false, true, false,
         Remedy::appFilesFolder, QStringLiteral("Autoriser Documents/Vistrel…")},
        {"a failed connection", QStringLiteral("Refusé."), false, false, true,
         Remedy::connectionTest, QStringLiteral("Tester la connexion")},
        {"anything else", QStringLiteral("Refusé."), false, false, false, Remedy::none, QString()},
    };
    // The sync is switched on for all the cases, but these services have no cloud transport, so
    // the folder's error is still answered with access to the folder and not with a recovery.
    CloudSyncState sync = model->cloudSync().cloudSyncState();
    sync.isEnabled = true;
    access.setCloudSyncState(sync);
    // The cases share one model, so each pass sets both flags and the connection state again,
    // whatever their values. A connection text left from an earlier case does no harm, as it is
    // not shown while the state is trusted.
    for (const auto& c : cases) {
        access.setProfileStorageNeedsAuthorization(c.needsAuthorization);
        access.setConfigurationLoadFailed(c.loadFailed);
        access.setErrorMessage(c.text);
        // The connection fails with the same text as the operation, so the two merge and exactly
        // one banner is expected in every case.
        if (c.connectionFailed)
            failConnection(c.text);
        else
            access.setConnectionState(ConnectionState::Kind::trusted);
        const DeploymentErrorsViewModel::State state = shown();
        ASSERT_EQ(state.banners.size(), 1u) << c.name;
        EXPECT_EQ(state.banners[0].remedy, c.remedy) << c.name;
        EXPECT_EQ(state.banners[0].remedyTitle, c.title) << c.name;
    }
}

// Recovery from the sync is offered only when all three conditions hold. Each of the other cases
// turns one of them off and falls back to asking for access to the folder.
TEST(DeploymentErrorsCloudTest, TheSyncRecoveryNeedsAFailedLoadATransportAndTheSyncOn) {
    // The model words the folder's text in the interface language.
    const QString folderText =
        localizedText(AppFileLocationError(AppFileLocationError::Case::unavailable).description(),
                      AppLanguage::italian);
    const struct {
        bool transport, syncOn, loadFailed;
        Remedy remedy;
    } cases[] = {
        {true, true, true, Remedy::configurationRecovery},
        {false, true, true, Remedy::appFilesFolder},
        {true, false, true, Remedy::appFilesFolder},
        {true, true, false, Remedy::appFilesFolder},
    };
    for (const auto& c : cases) {
        // New services for each case, because the transport has to be in place before makeModel()
        // is called.
        testing::ModelServices fakes;
        if (c.transport)
            fakes.services.cloudTransport =
                std::make_shared<MemoryCloudTransport>(std::make_shared<MemoryCloudServer>());
        auto model = fakes.makeModel();
        AppModelTestAccess access(*model);
        access.setAppLanguage(AppLanguage::italian);
        access.setConfigurationLoadFailed(c.loadFailed);
        CloudSyncState sync = model->cloudSync().cloudSyncState();
        sync.isEnabled = c.syncOn;
        access.setCloudSyncState(sync);
        // Asks for the remedy directly with a message built by hand, so no error has to be set in
        // the model and only the conditions under test play a part.
        EXPECT_EQ(DeploymentErrorsViewModel::remedyFor(*model, Message{folderText, S::appFiles}),
                  c.remedy)
            << c.transport << c.syncOn << c.loadFailed;
        // The remedy is found by comparing with the text in the interface language. The
        // untranslated description is therefore not recognised, even in the case where all the
        // conditions for recovery hold.
        EXPECT_EQ(
            DeploymentErrorsViewModel::remedyFor(
                *model,
                Message{AppFileLocationError(AppFileLocationError::Case::unavailable).description(),
                        S::appFiles}),
            Remedy::none)
            << "the French text is not the one an Italian interface shows";
    }
}

} // namespace
} // namespace vistrel
