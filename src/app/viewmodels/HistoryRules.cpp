/*
 * Works out page bounds, outcomes and texts purely from the values passed in, keeping no state.
 * Some functions return French key texts for a later lookup; those that take a language look the
 * text up themselves and then put the numbers in. For a record's success and title, a stored
 * outcome takes precedence over its file counts and status text.
 */
#include "app/viewmodels/HistoryRules.h"

#include <algorithm>
#include <limits>

namespace vistrel {

using Outcome = DeploymentRecord::Outcome;
using Status = DeploymentRecord::FileResult::Status;

HistoryPageSlice historyPageSlice(qsizetype recordCount, int requestedIndex) {
    HistoryPageSlice page;
    const qsizetype total = std::max<qsizetype>(recordCount, 0);
    page.total = int(std::min<qsizetype>(total, std::numeric_limits<int>::max()));
    // Rounds up, in 64 bits so the addition cannot overflow int. With 23 records, (23 + 9) / 10
    // gives 3 pages; a request for index 7 is held to 2, so first is 20 and count is 3. With none,
    // the division gives 0 and max() makes it one empty page.
    page.pageCount = std::max(1, int((qint64(page.total) + historyPageSize - 1) / historyPageSize));
    page.index = std::clamp(requestedIndex, 0, page.pageCount - 1);
    page.first = page.index * historyPageSize;
    page.count = std::clamp(page.total - page.first, 0, historyPageSize);
    return page;
}

bool isSuccessful(const DeploymentRecord& record) {
    if (record.outcome)
        return *record.outcome == Outcome::successful;
    // Without the totalFiles test a record of 0 files out of 0 would pass as successful.
    return record.failedFiles == 0 && record.totalFiles > 0 &&
           record.successfulFiles == record.totalFiles;
}

QString historyTitleKey(const DeploymentRecord& record) {
    if (!record.outcome)
        return record.status;
    switch (*record.outcome) {
    case Outcome::successful:
        return Fr::text("Réussi");
    case Outcome::partial:
        return Fr::text("Partiel");
    case Outcome::stopped:
        return Fr::text("Arrêté");
    case Outcome::failed:
        return Fr::text("Échec");
    }
    // Reached only by an outcome value outside the four cases, which then reads like a record
    // without outcome.
    return record.status;
}

double elapsedSeconds(const DeploymentRecord& record) {
    return record.duration + record.analysisDuration.value_or(0);
}

QString fileStatusKey(Status status) {
    switch (status) {
    case Status::successful:
        return Fr::text("Réussi");
    case Status::failed:
        return Fr::text("Échec");
    case Status::notTransferred:
        return Fr::text("Non confirmé");
    }
    return {};
}

HistoryFolderTitles folderTitleKeys(std::optional<bool> isLocalDestination) {
    if (isLocalDestination.value_or(false))
        return {Fr::text("Dossier local source"), Fr::text("Dossier local cible")};
    return {Fr::text("Dossier local"), Fr::text("Dossier distant")};
}

QString recordCountText(qsizetype count, AppLanguage language, const TranslationTables& tables) {
    // The lookup comes before arg(), because the key is the text with its marker still in place.
    return localizedText(Fr::text("%1 opération(s)"), language, tables).arg(QString::number(count));
}

QString pageLabelText(const HistoryPageSlice& page, AppLanguage language,
                      const TranslationTables& tables) {
    // The index counts from 0, the label from 1: index 0 of 2 pages reads as page 1.
    return localizedText(Fr::text("Page %1 sur %2"), language, tables)
        .arg(QString::number(page.index + 1), QString::number(page.pageCount));
}

QString fileCountText(int successful, int total, AppLanguage language,
                      const TranslationTables& tables) {
    return localizedText(Fr::text("%1/%2 réussis"), language, tables)
        .arg(QString::number(successful), QString::number(total));
}

} // namespace vistrel
