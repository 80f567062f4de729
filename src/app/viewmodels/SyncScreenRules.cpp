/*
 * Works out the sentences, buttons and layout choices of the sync screens from the values passed
 * in, keeping nothing between calls. Functions that take a language return finished sentences,
 * because values have to be placed in them; those whose names end in Key return a French key for
 * the screen to translate. The restored banner is a chain: restoreRows() comes first, and its rows
 * are then handed to showsRestoredBanner() and restoreDetailKey(). The failure functions sort the
 * same enumeration by message, button and form field, so a new failure has to be placed in each of
 * them.
 */
#include "app/viewmodels/SyncScreenRules.h"

#include "sync/CloudSyncAccount.h"

#include <QDir>

#include <algorithm>

namespace vistrel::syncScreen {

namespace {

// Translates the key while its %1 and %2 are still in it. Callers fill in the values afterwards,
// since a sentence that already held them would not match its key, and a translation may then put
// the markers in another order.
QString worded(const QString& key, AppLanguage language, const TranslationTables& tables) {
    return localizedText(key, language, tables);
}

// "« a », « b »…": two names at most, the French quotation marks in every language.
QString protectionList(const QStringList& names, AppLanguage language,
                       const TranslationTables& tables) {
    // The names are keys too and are translated one by one. Two names give "« a », « b »"; with a
    // third the list stays at two and ends in "…".
    QStringList quoted;
    for (qsizetype i = 0; i < std::min<qsizetype>(2, names.size()); ++i)
        quoted.append(QStringLiteral("« ") + localizedText(names[i], language, tables) +
                      QStringLiteral(" »"));
    QString list = quoted.join(QStringLiteral(", "));
    if (names.size() >= 3)
        list += QStringLiteral("…");
    return list;
}

} // namespace

QString statusText(int profiles, const std::optional<QString>& lastSuccess, AppLanguage language,
                   const TranslationTables& tables) {
    // The count is turned into a string because the arg() that fills several markers at once takes
    // strings.
    return worded(Fr::text("À jour · %1 profil(s) · %2"), language, tables)
        .arg(QString::number(profiles), lastSuccess.value_or(QStringLiteral("—")));
}

QString activationSummaryText(int cloudProfiles, int localProfiles, AppLanguage language,
                              const TranslationTables& tables) {
    return worded(
               Fr::text("Le serveur WebDAV contient %1 profil(s). Cet ordinateur en contient %2."),
               language, tables)
        .arg(QString::number(cloudProfiles), QString::number(localProfiles));
}

// Zero is settled first, so the later branches deal with one profile or more. The singular has
// sentences of its own without a marker, and arg() must not be called on those: Qt would warn
// about a missing one. Three profiles with settings give "3 profils et vos réglages…".
QString restoreTitle(int restoredProfiles, bool settings, AppLanguage language,
                     const TranslationTables& tables) {
    if (restoredProfiles == 0)
        return worded(Fr::text("Vos réglages ont été récupérés depuis le serveur WebDAV"), language,
                      tables);
    if (settings) {
        if (restoredProfiles == 1)
            return worded(Fr::text("1 profil et vos réglages récupérés depuis le serveur WebDAV"),
                          language, tables);
        return worded(Fr::text("%1 profils et vos réglages récupérés depuis le serveur WebDAV"),
                      language, tables)
            .arg(restoredProfiles);
    }
    if (restoredProfiles == 1)
        return worded(Fr::text("1 profil récupéré depuis le serveur WebDAV"), language, tables);
    return worded(Fr::text("%1 profils récupérés depuis le serveur WebDAV"), language, tables)
        .arg(restoredProfiles);
}

// An unreadable or removed profile returns from the switch; a changed one leaves it and gets the
// first sentence below that fits. The order of those tests is thus the order of importance: a
// change of both server and remote folder is told as a new server only.
QString noticeText(const CloudSyncNotice& notice, const QString& time, AppLanguage language,
                   const TranslationTables& tables) {
    const QString& name = notice.profileName;
    switch (notice.kind) {
    case CloudSyncNotice::Kind::unreadable:
        return unreadableProfileNoticeText(name).in(language, tables);
    case CloudSyncNotice::Kind::removed: {
        // Name and time go in through one arg() call, which replaces the markers in a single pass.
        // With two chained calls, a profile named "%2" would have the time written into its name.
        QString sentence =
            worded(Fr::text("Le profil « %1 » a été supprimé sur un autre ordinateur à %2."),
                   language, tables)
                .arg(name, time);
        // Said only when a version was written: without an archive password none is.
        if (notice.backupSaved)
            sentence +=
                u' ' + worded(Fr::text("Une sauvegarde de cet ordinateur a été enregistrée avant."),
                              language, tables);
        return sentence;
    }
    case CloudSyncNotice::Kind::changed:
        break;
    }
    const CloudProfileChange& change = notice.change;
    // Tested before the server change, because a local destination calls for a target folder on
    // this computer and not for the password the next sentence asks for.
    if (change.toLocal)
        return worded(Fr::text("« %1 » modifié sur un autre ordinateur à %2 : Destination locale. "
                               "Choisissez "
                               "le dossier local cible de cet ordinateur dans Profils › Dossiers. "
                               "L’analyse "
                               "préparée a été effacée."),
                      language, tables)
            .arg(name, time);
    if (change.serverChanged)
        return worded(Fr::text("« %1 » modifié sur un autre ordinateur à %2 : nouveau serveur. "
                               "Saisissez le "
                               "mot de passe ; l’identité du serveur sera vérifiée. L’analyse "
                               "préparée a été "
                               "effacée."),
                      language, tables)
            .arg(name, time);
    // Reached only when neither the destination became local nor the server changed. The list
    // fills %3 and is cut to two names by protectionList().
    if (!change.weakenedProtections.isEmpty())
        return worded(
                   Fr::text("« %1 » modifié sur un autre ordinateur à %2 : désactivé ou retiré %3. "
                            "L’analyse préparée a été effacée."),
                   language, tables)
            .arg(name, time, protectionList(change.weakenedProtections, language, tables));
    if (change.remoteRootChanged)
        return worded(Fr::text(
                          "« %1 » modifié sur un autre ordinateur à %2 : dossier distant modifié. "
                          "L’analyse préparée a été effacée."),
                      language, tables)
            .arg(name, time);
    // What remains is a change that asks nothing of the user, who still has to know that the
    // prepared analysis is gone.
    return worded(Fr::text("« %1 » modifié sur un autre ordinateur à %2. L’analyse préparée a été "
                           "effacée."),
                  language, tables)
        .arg(name, time);
}

QString shownName(const QString& name) {
    QString shown;
    shown.reserve(name.size());
    for (const QChar c : name) {
        // All the marks to drop fit in one UTF-16 unit, and the halves of a surrogate pair start
        // at 0xD800, so testing unit by unit cannot split a character. The bounds are exact:
        // U+202E goes, while U+202F, the narrow no-break space common in French, stays. "a",
        // U+202E, "b" becomes "ab".
        const char16_t u = c.unicode();
        if ((u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
            continue;
        shown.append(c);
    }
    return shown;
}

// The switch lists each failure without a default, so that a compiler warning can reveal a new
// one. Until it is placed, it would get the message for unsaved changes.
QString failureMessageKey(CloudSyncFailure failure) {
    switch (failure) {
    case CloudSyncFailure::noAccount:
        return Fr::text("Aucun compte WebDAV utilisable sur cet ordinateur : renseignez-le dans "
                        "« Compte WebDAV ».");
    case CloudSyncFailure::disabledForApp:
        return Fr::text("En pause : le serveur WebDAV refuse l’accès de Vistrel sur cet "
                        "ordinateur.");
    case CloudSyncFailure::unavailable:
        return Fr::text(
            "Le serveur WebDAV est momentanément indisponible. Nouvel essai automatique.");
    case CloudSyncFailure::quotaExceeded:
        return Fr::text("L’espace du serveur WebDAV est plein : la synchronisation est en pause.");
    case CloudSyncFailure::deletedByUser:
        return Fr::text("Les données de Vistrel ont été supprimées du serveur WebDAV : la "
                        "synchronisation est désactivée. Réactivez-la pour envoyer les profils de "
                        "cet ordinateur.");
    case CloudSyncFailure::passphraseNeeded:
        return Fr::text("La phrase secrète enregistrée n’ouvre plus les données du serveur.");
    case CloudSyncFailure::changesNotSaved:
        break;
    }
    // The words for unsaved changes are taken from cloudSyncFailureMessage() and not repeated
    // here. That function may return none, in which case the key is empty.
    return cloudSyncFailureMessage(CloudSyncFailure::changesNotSaved).value_or(QString());
}

// Only this failure has a message that announces an automatic new attempt, which fits the milder
// symbol.
bool failureIsPassing(CloudSyncFailure failure) {
    return failure == CloudSyncFailure::unavailable;
}

// The first group can be cured in the account form, so its button leads there. For the rest the
// account is not what stands in the way, and the button tries the sync again.
FailureButton failureButton(CloudSyncFailure failure) {
    switch (failure) {
    case CloudSyncFailure::noAccount:
    case CloudSyncFailure::disabledForApp:
    case CloudSyncFailure::passphraseNeeded:
        return FailureButton::changeAccount;
    case CloudSyncFailure::unavailable:
    case CloudSyncFailure::quotaExceeded:
    case CloudSyncFailure::deletedByUser:
    case CloudSyncFailure::changesNotSaved:
        break;
    }
    return FailureButton::syncNow;
}

// The three failures with a field of their own are the ones for which failureButton() offers the
// account form; the two functions should change together. No failure, or another one, opens the
// form at its start, the address.
AccountField fieldToFix(std::optional<CloudSyncFailure> failure) {
    if (!failure)
        return AccountField::address;
    switch (*failure) {
    case CloudSyncFailure::disabledForApp:
        return AccountField::user;
    case CloudSyncFailure::noAccount:
        return AccountField::password;
    case CloudSyncFailure::passphraseNeeded:
        return AccountField::passphrase;
    default:
        return AccountField::address;
    }
}

// An empty address counts as not yet typed and gives no message, though canSubmitAccount() still
// refuses it.
std::optional<QString> addressProblemKey(const QString& address) {
    if (address.isEmpty() || cloudSyncAddress(address))
        return std::nullopt;
    return Fr::text("L’adresse du serveur WebDAV doit commencer par « https:// ».");
}

// Uses the same address test as addressProblemKey(), so an address with a message under it can
// never be sent. The other three fields only have to be filled; whether they are right is not
// decided here.
bool canSubmitAccount(const QString& address, const QString& user, const QString& password,
                      const QString& passphrase) {
    return cloudSyncAddress(address).has_value() && !user.isEmpty() && !password.isEmpty() &&
           !passphrase.isEmpty();
}

// The threshold grows with the text so that larger words still fit in side-by-side cards: 720 for
// small, 828 for the standard size and 936 for large. At a width of 800, small text gets two
// columns and standard text does not.
bool wideCards(double width, AppTextSize size) {
    double scale = 1.15;
    if (size == AppTextSize::small)
        scale = 1.0;
    else if (size == AppTextSize::large)
        scale = 1.3;
    return width >= 720 * scale;
}

QString localFoldersLineKey(bool hasLocalProfile) {
    return hasLocalProfile
               ? Fr::text("Dossiers locaux de chaque profil (source, et cible d’une destination "
                          "locale)")
               : Fr::text("Dossier local de chaque profil");
}

// Compares what was restored with what this computer holds now. A profile that has received its
// folders and password drops out of the next result, and the banner goes with the last row.
std::vector<RestoreRow> restoreRows(const CloudRestorePresentation& presentation,
                                    const std::vector<SyncProfile>& profiles,
                                    const SyncProfile& edited,
                                    PasswordCredentialState editedPasswordState) {
    std::vector<RestoreRow> rows;
    if (presentation.kind != CloudRestorePresentation::Kind::restored)
        return rows;
    // Known here means that a password is there, not that it works: one found invalid counts too,
    // since the row is about a missing password.
    const bool editedPasswordKnown =
        editedPasswordState == PasswordCredentialState::storedUnverified ||
        editedPasswordState == PasswordCredentialState::valid ||
        editedPasswordState == PasswordCredentialState::invalid;
    for (const QUuid& id : presentation.restoredProfileIDs) {
        const auto found = std::find_if(profiles.cbegin(), profiles.cend(),
                                        [&id](const SyncProfile& p) { return p.id == id; });
        // Without a profile there is no name to show and nothing to check, so the identifier is
        // passed over.
        if (found == profiles.cend())
            continue;
        RestoreRow row;
        row.id = id;
        row.name = found->name;
        row.isLocal = found->connectionProtocol == RemoteProtocol::local;
        row.folder = !found->hasSourceBookmark();
        // Each profile needs a source folder, but a target folder is asked for only when the
        // destination is local.
        row.target = row.isLocal && !found->hasTargetBookmark();
        // The password state passed in belongs to the edited profile alone. For another profile
        // only passwordsFound can show that a password exists; for the edited one, a known state
        // is enough even if its identifier is not in that set.
        const bool passwordNeeded =
            !presentation.passwordsFound.contains(id) && (edited.id != id || !editedPasswordKnown);
        // A local destination has no password, and a profile set not to remember its own is not
        // reported as lacking one.
        row.password = !row.isLocal && found->rememberPassword && passwordNeeded;
        if (row.folder || row.target || row.password)
            rows.push_back(std::move(row));
    }
    return rows;
}

// With restored profiles the rows alone decide: once nothing is lacking the banner stays hidden,
// even if the settings changed too.
bool showsRestoredBanner(const CloudRestorePresentation& presentation,
                         const std::vector<RestoreRow>& rows) {
    if (presentation.restoredProfileIDs.isEmpty())
        return presentation.settingsChanged;
    return !rows.empty();
}

std::optional<QString> restoreDetailKey(const CloudRestorePresentation& presentation,
                                        const std::vector<RestoreRow>& rows) {
    if (presentation.restoredProfileIDs.isEmpty())
        return std::nullopt;
    // Both tests are true for an empty list, and the local sentence would win. That does not reach
    // the screen as long as showsRestoredBanner() is asked first, since it is false for restored
    // profiles without rows.
    const bool allLocal =
        std::all_of(rows.cbegin(), rows.cend(), [](const RestoreRow& r) { return r.isLocal; });
    const bool noneLocal =
        std::none_of(rows.cbegin(), rows.cend(), [](const RestoreRow& r) { return r.isLocal; });
    if (allLocal)
        return Fr::text("Choisissez le dossier local source et le dossier local cible : ils "
                        "restent propres à chaque ordinateur.");
    if (noneLocal)
        return Fr::text("Pour chaque profil : choisissez le dossier local et saisissez le mot de "
                        "passe (jamais synchronisés). L’identité du serveur sera vérifiée au "
                        "premier test de connexion.");
    // Left for a mix of both kinds, so the password is asked for only where there is a server.
    return Fr::text("Pour chaque profil : choisissez ses dossiers locaux et, pour un serveur, "
                    "saisissez le mot de passe (jamais synchronisés). L’identité du serveur sera "
                    "vérifiée au premier test de connexion.");
}

// Gives a cause only where one can be named. The remaining failures share the general advice after
// the switch.
QString waitingTitleKey(CloudSyncFailure failure) {
    switch (failure) {
    case CloudSyncFailure::noAccount:
        return Fr::text("Serveur WebDAV indisponible : aucun compte WebDAV sur cet ordinateur");
    case CloudSyncFailure::disabledForApp:
        return Fr::text("Serveur WebDAV indisponible : l’accès de Vistrel est refusé");
    case CloudSyncFailure::quotaExceeded:
        return Fr::text("Serveur WebDAV indisponible : espace plein");
    case CloudSyncFailure::passphraseNeeded:
        return Fr::text("Serveur WebDAV indisponible : la phrase secrète enregistrée n’ouvre plus "
                        "ses données");
    case CloudSyncFailure::unavailable:
    case CloudSyncFailure::deletedByUser:
    case CloudSyncFailure::changesNotSaved:
        break;
    }
    return Fr::text("Serveur WebDAV indisponible : vérifiez la connexion Internet");
}

QString recoveredFolderName(const QString& path) {
    // cleanPath() settles "." and ".." and doubled slashes before the split, so the parts are real
    // folder names: "/data/Sites/old/../blog/" gives "Sites/blog".
    const QStringList parts = QDir::cleanPath(path).split(u'/', Qt::SkipEmptyParts);
    // A single part is returned alone, "/Sites" giving "Sites". For an empty path or the root
    // there are no parts, and value(0) then gives an empty string where indexing would be out of
    // range.
    if (parts.size() <= 1)
        return parts.value(0);
    return parts[parts.size() - 2] + u'/' + parts.last();
}

} // namespace vistrel::syncScreen
