// The sync screens' rules without a widget: the sentences with values in the six languages
// from the bundled tables, the failure row, the form, the cards' threshold and the restore
// banner's rows.
#include "app/viewmodels/SyncScreenRules.h"

#include "model/SyncProfile.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace syncScreen;

constexpr std::array<AppLanguage, 6> languages = allAppLanguages;

// One sentence per language, French first, in the order of `allAppLanguages`.
using Wordings = std::array<const char*, 6>;

void expectWordings(const std::function<QString(AppLanguage)>& build, const Wordings& expected,
                    const char* what) {
    for (std::size_t i = 0; i < languages.size(); ++i)
        EXPECT_EQ(build(languages[i]), QString::fromUtf8(expected[i]))
            << what << " in " << rawValue(languages[i]).toStdString();
}

TEST(SyncScreenRulesTest, TheStatusLineKeepsTheNeutralPluralAndADashWithoutADate) {
    expectWordings([](AppLanguage l) { return statusText(1, std::nullopt, l); },
                   {"À jour · 1 profil(s) · —", "Up to date · 1 profile(s) · —",
                    "Atualizado · 1 perfil(is) · —", "Al día · 1 perfil(es) · —",
                    "Aggiornato · 1 profilo/i · —", "Bijgewerkt · 1 profiel(en) · —"},
                   "one profile, never synced");
    EXPECT_EQ(statusText(0, QStringLiteral("aujourd’hui 14:05"), AppLanguage::french),
              QStringLiteral("À jour · 0 profil(s) · aujourd’hui 14:05"));
    // A date that looks like a placeholder stays as it is.
    EXPECT_EQ(statusText(12, QStringLiteral("%1"), AppLanguage::english),
              QStringLiteral("Up to date · 12 profile(s) · %1"));
}

TEST(SyncScreenRulesTest, TheActivationSummaryCountsBothSides) {
    expectWordings([](AppLanguage l) { return activationSummaryText(1, 1, l); },
                   {"Le serveur WebDAV contient 1 profil(s). Cet ordinateur en contient 1.",
                    "The WebDAV server contains 1 profile(s). This computer contains 1.",
                    "O servidor WebDAV contém 1 perfil(is). Este computador contém 1.",
                    "El servidor WebDAV contiene 1 perfil(es). Este ordenador contiene 1.",
                    "Il server WebDAV contiene 1 profilo/i. Questo computer ne contiene 1.",
                    "De WebDAV-server bevat 1 profiel(en). Deze computer bevat er 1."},
                   "summary");
    EXPECT_EQ(
        activationSummaryText(1234, 0, AppLanguage::french),
        QStringLiteral("Le serveur WebDAV contient 1234 profil(s). Cet ordinateur en contient 0."));
}

TEST(SyncScreenRulesTest, TheRestoreTitleFollowsTheCountThenTheSettings) {
    struct Case {
        int profiles;
        bool settings;
        Wordings expected;
    };
    const Case cases[] = {
        {0,
         false,
         {"Vos réglages ont été récupérés depuis le serveur WebDAV",
          "Your settings were restored from the WebDAV server",
          "As suas definições foram recuperadas do servidor WebDAV",
          "Tus ajustes se han recuperado del servidor WebDAV",
          "Le tue impostazioni sono state recuperate dal server WebDAV",
          "Uw instellingen zijn hersteld van de WebDAV-server"}},
        {1,
         true,
         {"1 profil et vos réglages récupérés depuis le serveur WebDAV",
          "1 profile and your settings restored from the WebDAV server",
          "1 perfil e as suas definições recuperados do servidor WebDAV",
          "1 perfil y tus ajustes recuperados del servidor WebDAV",
          "1 profilo e le tue impostazioni recuperati dal server WebDAV",
          "1 profiel en uw instellingen hersteld van de WebDAV-server"}},
        {2,
         true,
         {"2 profils et vos réglages récupérés depuis le serveur WebDAV",
          "2 profiles and your settings restored from the WebDAV server",
          "2 perfis e as suas definições recuperados do servidor WebDAV",
          "2 perfiles y tus ajustes recuperados del servidor WebDAV",
          "2 profili e le tue impostazioni recuperati dal server WebDAV",
          "2 profielen en uw instellingen hersteld van de WebDAV-server"}},
        {1,
         false,
         {"1 profil récupéré depuis le serveur WebDAV", "1 profile restored from the WebDAV server",
          "1 perfil recuperado do servidor WebDAV", "1 perfil recuperado del servidor WebDAV",
          "1 profilo recuperato dal server WebDAV", "1 profiel hersteld van de WebDAV-server"}},
        {7,
         false,
         {"7 profils récupérés depuis le serveur WebDAV",
          "7 profiles restored from the WebDAV server", "7 perfis recuperados do servidor WebDAV",
          "7 perfiles recuperados del servidor WebDAV", "7 profili recuperati dal server WebDAV",
          "7 profielen hersteld van de WebDAV-server"}},
    };
    for (const Case& c : cases)
        expectWordings([&c](AppLanguage l) { return restoreTitle(c.profiles, c.settings, l); },
                       c.expected, "restore title");
    // No profile gives the settings sentence even when the settings did not change.
    EXPECT_EQ(restoreTitle(0, true, AppLanguage::french),
              restoreTitle(0, false, AppLanguage::french));
}

CloudSyncNotice changedNotice(CloudProfileChange change,
                              const QString& name = QStringLiteral("Site")) {
    CloudSyncNotice notice;
    notice.profileName = name;
    notice.kind = CloudSyncNotice::Kind::changed;
    notice.change = std::move(change);
    return notice;
}

TEST(SyncScreenRulesTest, TheChangedNoticeTakesTheFirstTailThatHolds) {
    CloudProfileChange local;
    local.toLocal = true;
    local.serverChanged = true; // both: the local destination's tail
    CloudProfileChange server;
    server.serverChanged = true;
    server.remoteRootChanged = true;
    CloudProfileChange protections;
    protections.remoteRootChanged = true; // and protections: the protections' tail
    protections.weakenedProtections = {QStringLiteral("Médias envoyés"), QStringLiteral(".env")};
    CloudProfileChange root;
    root.remoteRootChanged = true;
    struct Case {
        CloudProfileChange change;
        Wordings expected;
    };
    const Case cases[] = {
        {local,
         {"« Site » modifié sur un autre ordinateur à 14:05 : Destination locale. Choisissez le "
          "dossier local cible de cet ordinateur dans Profils › Dossiers. L’analyse préparée a été "
          "effacée.",
          "“Site” changed on another computer at 14:05: Local destination. Choose this "
          "computer’s local target folder in Profiles › Folders. The prepared analysis was "
          "cleared.",
          "«Site» alterado noutro computador às 14:05: Destino local. Escolha a pasta local de "
          "destino deste computador em Perfis › Pastas. A análise preparada foi apagada.",
          "«Site» modificado en otro ordenador a las 14:05: Destino local. Elija la carpeta local "
          "de destino de este ordenador en Perfiles › Carpetas. Se ha borrado el análisis "
          "preparado.",
          "«Site» modificato su un altro computer alle 14:05: Destinazione locale. Scegli la "
          "cartella locale di destinazione di questo computer in Profili › Cartelle. L’analisi "
          "preparata è stata cancellata.",
          "‘Site’ gewijzigd op een andere computer om 14:05: Lokale bestemming. Kies de lokale "
          "doelmap van deze computer in Profielen › Mappen. De voorbereide analyse is gewist."}},
        {server,
         {"« Site » modifié sur un autre ordinateur à 14:05 : nouveau serveur. Saisissez le mot de "
          "passe ; l’identité du serveur sera vérifiée. L’analyse préparée a été effacée.",
          "“Site” changed on another computer at 14:05: new server. Enter the password; the "
          "server identity will be verified. The prepared analysis was cleared.",
          "«Site» alterado noutro computador às 14:05: novo servidor. Introduza a palavra-passe; "
          "a identidade do servidor será verificada. A análise preparada foi apagada.",
          "«Site» modificado en otro ordenador a las 14:05: nuevo servidor. Introduce la "
          "contraseña; se verificará la identidad del servidor. Se ha borrado el análisis "
          "preparado.",
          "«Site» modificato su un altro computer alle 14:05: nuovo server. Inserisci la password; "
          "l’identità del server sarà verificata. L’analisi preparata è stata cancellata.",
          "‘Site’ gewijzigd op een andere computer om 14:05: nieuwe server. Voer het wachtwoord "
          "in; de identiteit van de server wordt gecontroleerd. De voorbereide analyse is "
          "gewist."}},
        {protections,
         {"« Site » modifié sur un autre ordinateur à 14:05 : désactivé ou retiré « Médias "
          "envoyés », « .env ». L’analyse préparée a été effacée.",
          "“Site” changed on another computer at 14:05: disabled or removed « Uploaded media », "
          "« .env ». The prepared analysis was cleared.",
          "«Site» alterado noutro computador às 14:05: desativado ou removido « Multimédia "
          "enviada », « .env ». A análise preparada foi apagada.",
          nullptr, nullptr, nullptr}},
        {root,
         {"« Site » modifié sur un autre ordinateur à 14:05 : dossier distant modifié. L’analyse "
          "préparée a été effacée.",
          "“Site” changed on another computer at 14:05: remote folder changed. The prepared "
          "analysis was cleared.",
          "«Site» alterado noutro computador às 14:05: pasta remota alterada. A análise preparada "
          "foi apagada.",
          "«Site» modificado en otro ordenador a las 14:05: carpeta remota modificada. Se ha "
          "borrado el análisis preparado.",
          "«Site» modificato su un altro computer alle 14:05: cartella remota modificata. "
          "L’analisi preparata è stata cancellata.",
          "‘Site’ gewijzigd op een andere computer om 14:05: externe map gewijzigd. De "
          "voorbereide analyse is gewist."}},
        {CloudProfileChange{},
         {"« Site » modifié sur un autre ordinateur à 14:05. L’analyse préparée a été effacée.",
          "“Site” changed on another computer at 14:05. The prepared analysis was cleared.",
          "«Site» alterado noutro computador às 14:05. A análise preparada foi apagada.",
          "«Site» modificado en otro ordenador a las 14:05. Se ha borrado el análisis preparado.",
          "«Site» modificato su un altro computer alle 14:05. L’analisi preparata è stata "
          "cancellata.",
          "‘Site’ gewijzigd op een andere computer om 14:05. De voorbereide analyse is gewist."}},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < languages.size(); ++i) {
            if (!c.expected[i])
                continue;
            EXPECT_EQ(noticeText(changedNotice(c.change), QStringLiteral("14:05"), languages[i]),
                      QString::fromUtf8(c.expected[i]))
                << rawValue(languages[i]).toStdString();
        }
    }
}

TEST(SyncScreenRulesTest, TheProtectionListNamesTwoThenAnEllipsis) {
    const auto listed = [](QStringList names) {
        CloudProfileChange change;
        change.weakenedProtections = std::move(names);
        return noticeText(changedNotice(change), QStringLiteral("9:05"), AppLanguage::french);
    };
    EXPECT_TRUE(listed({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
                    .contains(QStringLiteral("retiré « a », « b »…. L’analyse")));
    EXPECT_TRUE(listed({QStringLiteral("a"), QStringLiteral("b")})
                    .contains(QStringLiteral("retiré « a », « b ». L’analyse")));
    EXPECT_TRUE(listed({QStringLiteral("a")}).contains(QStringLiteral("retiré « a ». L’analyse")));
}

TEST(SyncScreenRulesTest, AShownNameLosesOnlyItsDirectionMarks) {
    EXPECT_EQ(shownName(QStringLiteral("\u202Egpj.exe\u202C « Site » <b>%1</b>")),
              QStringLiteral("gpj.exe « Site » <b>%1</b>"));
    EXPECT_EQ(shownName(QStringLiteral("\u2067שלום\u2069 \u202Ax\u202B\u202D")),
              QStringLiteral("שלום x"));
    EXPECT_EQ(shownName(QStringLiteral("Vitrine")), QStringLiteral("Vitrine"));
}

TEST(SyncScreenRulesTest, ANameGoesInUnchangedMarkupAndQuotesIncluded) {
    const QString name = QStringLiteral("<b>« Site » %1</b>\u202E");
    const QString sentence =
        noticeText(changedNotice({}, name), QStringLiteral("14:05"), AppLanguage::english);
    EXPECT_TRUE(sentence.startsWith(QStringLiteral("“") + name + QStringLiteral("” changed")))
        << sentence.toStdString();
}

// Without an archive password no version is written before a change: the removed-profile
// notice must not tell the user that one was saved.
TEST(SyncScreenRulesTest, TheRemovedNoticeMentionsAVersionOnlyWhenOneWasWritten) {
    const Wordings withoutVersion = {
        "Le profil « Blog » a été supprimé sur un autre ordinateur à 14:05.",
        "The profile “Blog” was deleted on another computer at 14:05.",
        "O perfil «Blog» foi eliminado noutro computador às 14:05.",
        "El perfil «Blog» se eliminó en otro ordenador a las 14:05.",
        "Il profilo «Blog» è stato eliminato su un altro computer alle 14:05.",
        "Het profiel ‘Blog’ is om 14:05 op een andere computer verwijderd."};
    const Wordings versionSentence = {"Une sauvegarde de cet ordinateur a été enregistrée avant.",
                                      "A backup of this computer was saved first.",
                                      "Foi guardada antes uma cópia de segurança deste computador.",
                                      "Antes se guardó una copia de seguridad de este ordenador.",
                                      "Prima è stato salvato un backup di questo computer.",
                                      "Eerst is een back-up van deze computer bewaard."};
    for (const bool saved : {false, true}) {
        CloudSyncNotice notice;
        notice.profileName = QStringLiteral("Blog");
        notice.kind = CloudSyncNotice::Kind::removed;
        notice.backupSaved = saved;
        for (std::size_t i = 0; i < languages.size(); ++i) {
            QString expected = QString::fromUtf8(withoutVersion[i]);
            if (saved)
                expected += u' ' + QString::fromUtf8(versionSentence[i]);
            EXPECT_EQ(noticeText(notice, QStringLiteral("14:05"), languages[i]), expected)
                << "saved " << saved << " in " << rawValue(languages[i]).toStdString();
        }
    }
}

TEST(SyncScreenRulesTest, EachFailureHasItsSymbolAndRemedy) {
    struct Case {
        CloudSyncFailure failure;
        bool passing;
        FailureButton button;
        AccountField field;
    };
    const Case cases[] = {
        {CloudSyncFailure::noAccount, false, FailureButton::changeAccount, AccountField::password},
        {CloudSyncFailure::disabledForApp, false, FailureButton::changeAccount, AccountField::user},
        {CloudSyncFailure::passphraseNeeded, false, FailureButton::changeAccount,
         AccountField::passphrase},
        {CloudSyncFailure::unavailable, true, FailureButton::syncNow, AccountField::address},
        {CloudSyncFailure::quotaExceeded, false, FailureButton::syncNow, AccountField::address},
        {CloudSyncFailure::deletedByUser, false, FailureButton::syncNow, AccountField::address},
        {CloudSyncFailure::changesNotSaved, false, FailureButton::syncNow, AccountField::address},
    };
    QSet<QString> messages;
    for (const Case& c : cases) {
        EXPECT_EQ(failureIsPassing(c.failure), c.passing) << int(c.failure);
        EXPECT_EQ(failureButton(c.failure), c.button) << int(c.failure);
        EXPECT_EQ(fieldToFix(c.failure), c.field) << int(c.failure);
        messages.insert(failureMessageKey(c.failure));
    }
    EXPECT_EQ(messages.size(), int(std::size(cases))) << "each failure says its own thing";
    EXPECT_EQ(fieldToFix(std::nullopt), AccountField::address);
}

TEST(SyncScreenRulesTest, OnlyAnHttpsAddressWithAHostMaySend) {
    const QString refused =
        QStringLiteral("L’adresse du serveur WebDAV doit commencer par « https:// ».");
    struct Case {
        const char* address;
        bool valid;
    };
    const Case cases[] = {
        {"https://dav.example.org/remote.php/dav/files/ana/", true},
        {"https://127.0.0.1:8443/dav", true},
        {"http://dav.example.org/", false},
        {"ftp://dav.example.org/", false},
        {"https://", false},
        {"https://ana:secret@dav.example.org/", false},
        {"https://dav example.org/", false},
    };
    for (const Case& c : cases) {
        const QString address = QString::fromUtf8(c.address);
        EXPECT_EQ(addressProblemKey(address), c.valid ? std::nullopt : std::optional(refused))
            << c.address;
        EXPECT_EQ(canSubmitAccount(address, QStringLiteral("ana"), QStringLiteral("pw"),
                                   QStringLiteral("phrase")),
                  c.valid)
            << c.address;
    }
    EXPECT_EQ(addressProblemKey(QString()), std::nullopt) << "nothing typed yet, nothing said";
    const QString good = QStringLiteral("https://dav.example.org/");
    EXPECT_FALSE(canSubmitAccount(good, {}, QStringLiteral("pw"), QStringLiteral("phrase")));
    EXPECT_FALSE(canSubmitAccount(good, QStringLiteral("ana"), {}, QStringLiteral("phrase")));
    EXPECT_FALSE(canSubmitAccount(good, QStringLiteral("ana"), QStringLiteral("pw"), {}));
}

TEST(SyncScreenRulesTest, CardsStandSideBySideFromTheScaledThreshold) {
    struct Case {
        AppTextSize size;
        double narrow;
        double wide;
    };
    for (const Case& c : {Case{AppTextSize::small, 719, 720}, Case{AppTextSize::standard, 827, 828},
                          Case{AppTextSize::large, 935, 936}}) {
        EXPECT_FALSE(wideCards(c.narrow, c.size)) << c.narrow;
        EXPECT_TRUE(wideCards(c.wide, c.size)) << c.wide;
    }
    EXPECT_FALSE(wideCards(0, AppTextSize::small));
}

SyncProfile profile(const char* name, RemoteProtocol protocol, bool source, bool target,
                    bool remembers = true) {
    SyncProfile p(QUuid::createUuid(), QString::fromUtf8(name));
    p.connectionProtocol = protocol;
    if (source)
        p.sourceBookmark = QByteArray("source");
    if (target)
        p.targetBookmark = QByteArray("target");
    p.rememberPassword = remembers;
    return p;
}

TEST(SyncScreenRulesTest, RestoreRowsSayWhatEachProfileStillLacks) {
    const SyncProfile ready = profile("Prêt", RemoteProtocol::sftp, true, false);
    const SyncProfile server = profile("Serveur", RemoteProtocol::sftp, false, false);
    const SyncProfile forgets =
        profile("Sans mot de passe", RemoteProtocol::ftp, true, false, false);
    const SyncProfile localBoth = profile("Local", RemoteProtocol::local, false, false);
    const SyncProfile localTarget = profile("Cible", RemoteProtocol::local, true, false);
    const SyncProfile edited = profile("Édité", RemoteProtocol::sftp, true, false);
    const std::vector<SyncProfile> profiles{ready, server, forgets, localBoth, localTarget, edited};

    CloudRestorePresentation restored;
    restored.kind = CloudRestorePresentation::Kind::restored;
    restored.restoredProfileIDs = {QUuid::createUuid(), ready.id,       server.id, forgets.id,
                                   localBoth.id,        localTarget.id, edited.id};
    restored.passwordsFound = {ready.id};

    // The edited profile's password known to the editor needs no tag.
    std::vector<RestoreRow> rows =
        restoreRows(restored, profiles, edited, PasswordCredentialState::valid);
    const std::vector<RestoreRow> expected{
        {server.id, server.name, true, true, false, false},
        {localBoth.id, localBoth.name, true, false, true, true},
        {localTarget.id, localTarget.name, false, false, true, true},
    };
    EXPECT_EQ(rows, expected) << "an unknown id, a ready profile, one that never keeps its "
                                 "password and the edited one with a known password give no row";
    EXPECT_TRUE(showsRestoredBanner(restored, rows));
    EXPECT_EQ(restoreDetailKey(restored, rows),
              QStringLiteral("Pour chaque profil : choisissez ses dossiers locaux et, pour un "
                             "serveur, saisissez le mot de passe (jamais synchronisés). L’identité "
                             "du serveur sera vérifiée au premier test de connexion."));

    // Not yet read, the edited profile's password is still to enter.
    for (const PasswordCredentialState state :
         {PasswordCredentialState::checking, PasswordCredentialState::missing,
          PasswordCredentialState::inaccessible}) {
        rows = restoreRows(restored, profiles, edited, state);
        ASSERT_EQ(rows.size(), 4u) << int(state);
        EXPECT_EQ(rows.back(), (RestoreRow{edited.id, edited.name, false, true, false, false}));
    }
    for (const PasswordCredentialState state :
         {PasswordCredentialState::storedUnverified, PasswordCredentialState::invalid})
        EXPECT_EQ(restoreRows(restored, profiles, edited, state).size(), 3u) << int(state);

    CloudRestorePresentation locals = restored;
    locals.restoredProfileIDs = {localBoth.id, localTarget.id};
    rows = restoreRows(locals, profiles, edited, PasswordCredentialState::valid);
    EXPECT_EQ(restoreDetailKey(locals, rows),
              QStringLiteral("Choisissez le dossier local source et le dossier local cible : ils "
                             "restent propres à chaque ordinateur."));
}

TEST(SyncScreenRulesTest, ARestoreWithNothingLeftToDoShowsNoBanner) {
    const SyncProfile ready = profile("Prêt", RemoteProtocol::sftp, true, false);
    CloudRestorePresentation restored;
    restored.kind = CloudRestorePresentation::Kind::restored;
    restored.restoredProfileIDs = {ready.id};
    restored.passwordsFound = {ready.id};
    restored.settingsChanged = true;
    std::vector<RestoreRow> rows =
        restoreRows(restored, {ready}, ready, PasswordCredentialState::missing);
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(showsRestoredBanner(restored, rows)) << "even with the settings restored";

    CloudRestorePresentation settingsOnly;
    settingsOnly.kind = CloudRestorePresentation::Kind::restored;
    settingsOnly.settingsChanged = true;
    EXPECT_TRUE(showsRestoredBanner(settingsOnly, {}));
    EXPECT_EQ(restoreDetailKey(settingsOnly, {}), std::nullopt);
    settingsOnly.settingsChanged = false;
    EXPECT_FALSE(showsRestoredBanner(settingsOnly, {}));
}

TEST(SyncScreenRulesTest, TheRecoveredFolderIsNamedByItsLastTwoParts) {
    EXPECT_EQ(recoveredFolderName(QStringLiteral("/home/ana/Documents/Vistrel")),
              QStringLiteral("Documents/Vistrel"));
    EXPECT_EQ(recoveredFolderName(QStringLiteral("/home/ana/Documents/Vistrel/")),
              QStringLiteral("Documents/Vistrel"));
    EXPECT_EQ(recoveredFolderName(QStringLiteral("/Vistrel")), QStringLiteral("Vistrel"));
}

} // namespace
} // namespace vistrel
