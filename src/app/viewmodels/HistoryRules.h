#pragma once

#include "app/viewmodels/ChangeActionTexts.h"
#include "core/AppLanguage.h"
#include "core/LocalizedText.h"
#include "model/DeploymentRecord.h"

#include <QString>

namespace vistrel {

// What the history page shows of its records, worked out without a widget: the page
// arithmetic, the outcome a row tells, and the key texts and sentences of its parts. Key
// texts are French keys the page looks up in its window's tables; sentences with values are
// worded here from the tables handed in, so a test may give tables of its own.

inline constexpr int historyPageSize = 10;

// The page shown for a requested one. The request itself is kept by the page: a list that
// grows back brings the page asked for back too.
struct HistoryPageSlice {
    int index = 0;     // the page shown, from 0
    int pageCount = 1; // at least 1, also for an empty history
    int first = 0;     // position of its first record in the history
    int count = 0;     // records on it, 0…historyPageSize
    int total = 0;

    friend bool operator==(const HistoryPageSlice&, const HistoryPageSlice&) = default;
};

HistoryPageSlice historyPageSlice(qsizetype recordCount, int requestedIndex);

// A record with an outcome succeeded when it says so; an older one without outcome when
// every one of its files (at least one) went through.
bool isSuccessful(const DeploymentRecord& record);
// The title of a row: its outcome's, else the text an older version stored, itself looked
// up like a key and shown as it is when no table knows it.
QString historyTitleKey(const DeploymentRecord& record);
// The analysis and the transfer together, in seconds.
double elapsedSeconds(const DeploymentRecord& record);

QString fileStatusKey(DeploymentRecord::FileResult::Status status);

// The titles of the two folder blocks: a local target names both folders local.
struct HistoryFolderTitles {
    QString source;
    QString target;
};
HistoryFolderTitles folderTitleKeys(std::optional<bool> isLocalDestination);

// "12 opération(s)", "Page 1 sur 2", "7/9 réussis", in `language`; numbers in plain digits.
QString recordCountText(qsizetype count, AppLanguage language,
                        const TranslationTables& tables = TranslationTables::bundled());
QString pageLabelText(const HistoryPageSlice& page, AppLanguage language,
                      const TranslationTables& tables = TranslationTables::bundled());
QString fileCountText(int successful, int total, AppLanguage language,
                      const TranslationTables& tables = TranslationTables::bundled());

} // namespace vistrel
