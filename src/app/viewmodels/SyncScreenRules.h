#pragma once

#include "app/AppNavigation.h"
#include "core/AppLanguage.h"
#include "core/LocalizedText.h"
#include "model/DisplaySettings.h"
#include "model/SyncProfile.h"
#include "sync/CloudSync.h"

#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

// What the sync page, its first-sync sheet and the cloud banners decide without a widget: the
// sentences with values, the failure row, the restore rows, the form's rules, the cards' width.
namespace vistrel::syncScreen {

// The up-to-date line: the profile count and the date of the last success as the screen words
// it (the day's own word for today and yesterday, then the time), "—" without one.
QString statusText(int profiles, const std::optional<QString>& lastSuccess, AppLanguage language,
                   const TranslationTables& tables = TranslationTables::bundled());
// The first-sync question's summary.
QString activationSummaryText(int cloudProfiles, int localProfiles, AppLanguage language,
                              const TranslationTables& tables = TranslationTables::bundled());
// The restored banner's title: the settings sentence for no profile, whatever `settings` says.
QString restoreTitle(int restoredProfiles, bool settings, AppLanguage language,
                     const TranslationTables& tables = TranslationTables::bundled());
// The notice's sentence, `time` being its hour as the screen words it. A removal mentions the
// version made before it only when one was written.
QString noticeText(const CloudSyncNotice& notice, const QString& time, AppLanguage language,
                   const TranslationTables& tables = TranslationTables::bundled());

// A name as the banners show it: without the marks that change the direction of text
// (U+202A–U+202E, U+2066–U+2069), which would otherwise turn the sentence around it, or a part
// of it, and make it say something else. The name itself is kept as it is everywhere else.
QString shownName(const QString& name);

// The failure row: its message key, whether it shows the warning symbol of a passing outage
// ("exclamationmark.icloud") rather than the stopped one ("icloud.slash"), and its button.
enum class FailureButton { changeAccount, syncNow };
QString failureMessageKey(CloudSyncFailure failure);
bool failureIsPassing(CloudSyncFailure failure);
FailureButton failureButton(CloudSyncFailure failure);

// The field of the account form that "Modifier le compte…" opens on for a failure.
enum class AccountField { address, user, password, passphrase };
AccountField fieldToFix(std::optional<CloudSyncFailure> failure);

// The form: the inline text under the address (none while it is empty or valid), and whether
// "Vérifier et enregistrer" may send.
std::optional<QString> addressProblemKey(const QString& address);
bool canSubmitAccount(const QString& address, const QString& user, const QString& password,
                      const QString& passphrase);

// The cards stand side by side from 720 points times the text size's scale, the threshold
// itself included.
bool wideCards(double width, AppTextSize size);

// Card 2's first line: folders of both kinds once one profile has a local target.
QString localFoldersLineKey(bool hasLocalProfile);

// One restored profile that still lacks something on this computer.
struct RestoreRow {
    QUuid id;
    QString name;
    bool folder = false;
    bool password = false;
    bool isLocal = false;
    bool target = false;

    friend bool operator==(const RestoreRow&, const RestoreRow&) = default;
};

// The rows of a `restored` presentation, in its order; identifiers that match no profile or
// lack nothing give no row.
std::vector<RestoreRow> restoreRows(const CloudRestorePresentation& presentation,
                                    const std::vector<SyncProfile>& profiles,
                                    const SyncProfile& edited,
                                    PasswordCredentialState editedPasswordState);
// Whether the restored banner shows at all: with rows, or with settings and no profile.
bool showsRestoredBanner(const CloudRestorePresentation& presentation,
                         const std::vector<RestoreRow>& rows);
// The restored banner's detail key; none without restored profiles.
std::optional<QString> restoreDetailKey(const CloudRestorePresentation& presentation,
                                        const std::vector<RestoreRow>& rows);
// The waiting banner's title key.
QString waitingTitleKey(CloudSyncFailure failure);

// The recovered-folder banner names the folder by its last two components.
QString recoveredFolderName(const QString& path);

} // namespace vistrel::syncScreen
