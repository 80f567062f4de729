/*
 * Works out the texts of the archive screens in functions that keep no state of their own.
 * Numbered lines go through counted, and templateCountText words the template count alike for the
 * import preview and for the list of what is erased. The line lists and the confirmation word come
 * back translated, while previewNoticeKey and exportFirstMessage give their French texts without a
 * pass through localizedText.
 */
#include "app/viewmodels/ArchiveScreenRules.h"

#include "core/Unicode.h"
#include "model/MessageFormat.h"

#include <algorithm>

namespace vistrel::archiveScreen {

namespace {

// The singular for exactly one, the "%d" form for more; each looked up before the count goes in.
QString counted(int count, const QString& one, const QString& many, AppLanguage language,
                const TranslationTables& tables) {
    // Zero would take the plural form, but the callers here ask only for counts above zero.
    if (count == 1)
        return localizedText(one, language, tables);
    return formatMessage(localizedText(many, language, tables), count);
}

QString templateCountText(int count, AppLanguage language, const TranslationTables& tables) {
    return counted(count, Fr::text("1 modèle de règles"), Fr::text("%d modèles de règles"),
                   language, tables);
}

// The form both sides of the confirmation are compared in.
QString folded(const QString& text) {
    // Case, accents and outer blanks stop mattering: " Éffacer " and "EFFACER" both become
    // "effacer".
    return unicode::lowercased(
        unicode::strippingDiacritics(unicode::trimmedWhitespaceAndNewlines(text)));
}

} // namespace

QString previewNoticeKey(const std::vector<ArchiveProfile>& profiles) {
    const auto isLocal = [](const ArchiveProfile& profile) {
        return profile.connectionProtocol == RemoteProtocol::local;
    };
    const bool anyLocal = std::any_of(profiles.begin(), profiles.end(), isLocal);
    // all_of is true for an empty list, so anyLocal must be tested too; without it an archive with
    // no profiles would get this local-only text instead of the last one.
    if (anyLocal && std::all_of(profiles.begin(), profiles.end(), isLocal))
        return Fr::text("Les protections seront réactivées. Choisissez de nouveau les dossiers "
                        "locaux source et cible.");
    // Only a mix of local and other profiles gets here.
    if (anyLocal)
        return Fr::text("Les protections seront réactivées. Choisissez de nouveau les dossiers "
                        "locaux (source, et cible pour une destination locale), renseignez les "
                        "mots de passe et vérifiez l’identité des serveurs.");
    return Fr::text("Les protections seront réactivées. Choisissez de nouveau les dossiers "
                    "locaux, renseignez les mots de passe et vérifiez l’identité des serveurs.");
}

std::optional<QString> templateRow(const std::optional<std::vector<RuleTemplate>>& templates,
                                   AppLanguage language, const TranslationTables& tables) {
    // No list and an empty list both mean no row, so a count of zero is never worded.
    if (!templates || templates->empty())
        return std::nullopt;
    return templateCountText(int(templates->size()), language, tables);
}

QString displayedFolder(const QString& chosenFolder) {
    // Empty parts are dropped, so a trailing slash changes nothing and "/" gives an empty list.
    QStringList names = chosenFolder.split(u'/', Qt::SkipEmptyParts);
    // Case-sensitive on purpose: a "vistrel" folder is not the one the store adopts as is.
    if (names.isEmpty() || names.last() != QStringLiteral("Vistrel"))
        names.append(QStringLiteral("Vistrel"));
    // Keeps the last two names: "/home/me/Documents" becomes "Documents/Vistrel" and
    // "/home/me/Vistrel" becomes "me/Vistrel". With a single name, size() - 2 is -1, which max
    // raises to 0, so "/" shows "Vistrel".
    return names.mid(std::max<qsizetype>(0, names.size() - 2)).join(u'/');
}

QString confirmationWord(AppLanguage language, const TranslationTables& tables) {
    return localizedText(Fr::text("EFFACER"), language, tables);
}

bool matchesConfirmationWord(const QString& typed, const QString& word) {
    const QString expected = folded(word);
    // Without the first test, a word that folds to nothing would be matched by an empty entry.
    return !expected.isEmpty() && folded(typed) == expected;
}

QStringList erasedLines(int profileCount, int recordCount, int templateCount, AppLanguage language,
                        const TranslationTables& tables) {
    QStringList lines;
    // The passwords line hangs on the profile count too, so no profiles means neither line.
    if (profileCount > 0) {
        lines << counted(profileCount, Fr::text("1 profil et ses réglages"),
                         Fr::text("%d profils et leurs réglages"), language, tables)
              << localizedText(Fr::text("Les mots de passe enregistrés de ces profils"), language,
                               tables);
    }
    if (recordCount > 0)
        lines << counted(recordCount, Fr::text("1 opération de l’historique"),
                         Fr::text("%d opérations de l’historique"), language, tables);
    if (templateCount > 0)
        lines << templateCountText(templateCount, language, tables);
    // Added whatever the counts, so the list is never empty.
    lines << localizedText(Fr::text("Tous les réglages de l’app"), language, tables);
    return lines;
}

QStringList keptLines(bool cloudSyncEnabled, int unlockedBadgeCount, AppLanguage language,
                      const TranslationTables& tables) {
    QStringList lines{
        localizedText(Fr::text("Les fichiers de vos sites, sur cet ordinateur et sur les serveurs"),
                      language, tables),
        localizedText(Fr::text("Les sauvegardes et exports déjà enregistrés"), language, tables)};
    if (cloudSyncEnabled)
        lines << localizedText(
            Fr::text("Vos profils sur le serveur WebDAV et vos autres ordinateurs"), language,
            tables);
    if (unlockedBadgeCount > 0)
        lines << localizedText(Fr::text("Vos badges"), language, tables);
    return lines;
}

// A cancelled export hands back `shown` unchanged, empty or not, while a failed one gives no text
// from here.
std::optional<QString> exportFirstMessage(ExportFirstOutcome outcome,
                                          const std::optional<QString>& shown) {
    switch (outcome) {
    case ExportFirstOutcome::noPassword:
        return Fr::text("Choisissez d’abord un mot de passe des exports dans Réglages > Données.");
    case ExportFirstOutcome::unsavedChanges:
        return Fr::text(
            "Enregistrez les modifications avant d’importer, d’exporter ou de sauvegarder.");
    case ExportFirstOutcome::cancelled:
        return shown;
    case ExportFirstOutcome::exported:
        return Fr::text("Configuration exportée.");
    case ExportFirstOutcome::failed:
        break;
    }
    return std::nullopt;
}

} // namespace vistrel::archiveScreen
