#pragma once

#include "archives/ConfigurationArchive.h"
#include "core/LocalizedText.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The rules of the data page and its sheets that need no widget: which notice the import
// preview shows, what its template row and the reset sheet's lists say, which folder the
// vanished-library sheet names, and whether the typed word confirms the erase. Texts come
// worded in the language asked for.
namespace vistrel::archiveScreen {

// The preview's notice about protections, local folders and passwords, a key: one for
// profiles that all publish to a local folder, one for a mix, one for servers only (and for
// no profile at all).
QString previewNoticeKey(const std::vector<ArchiveProfile>& profiles);

// The preview's last row, or nothing without templates.
std::optional<QString> templateRow(const std::optional<std::vector<RuleTemplate>>& templates,
                                   AppLanguage language,
                                   const TranslationTables& tables = TranslationTables::bundled());

// The vanished-library sheet's folder: the chosen folder, or its "Vistrel" inside it unless
// its own name is exactly that, shortened to its last two names ("Documents/Vistrel").
QString displayedFolder(const QString& chosenFolder);

// The word the reset asks for, in the language.
QString confirmationWord(AppLanguage language,
                         const TranslationTables& tables = TranslationTables::bundled());
// Whether `typed` is `word`, white space around it, letter case and accents aside.
bool matchesConfirmationWord(const QString& typed, const QString& word);

// What the reset erases, in order: the profiles and their passwords (when there are any),
// the history, the templates, then always the settings.
QStringList erasedLines(int profileCount, int recordCount, int templateCount, AppLanguage language,
                        const TranslationTables& tables = TranslationTables::bundled());
// What the reset keeps: the sites' files and the saved archives always, the profiles on the
// sync server while sync is on, the badges once one is unlocked.
QStringList keptLines(bool cloudSyncEnabled, int unlockedBadgeCount, AppLanguage language,
                      const TranslationTables& tables = TranslationTables::bundled());

// How the reset sheet's "Exporter d’abord…" ended.
enum class ExportFirstOutcome {
    noPassword,     // no export password: nothing asked
    unsavedChanges, // refused before asking where: the configuration must be saved first
    cancelled,      // the dialog was cancelled
    exported,       // the file is written
    failed,         // the model's banner says why
};
// The sheet's message after an attempt, a key, given the one shown before: a cancelled
// dialog leaves it, a failure clears it so that no earlier success stays beside the banner.
std::optional<QString> exportFirstMessage(ExportFirstOutcome outcome,
                                          const std::optional<QString>& shown);

} // namespace vistrel::archiveScreen
