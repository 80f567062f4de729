/*
 * Pins the text names of the enumerations that are stored or logged, and the functions that read
 * them back. A table holds one entry per enumeration, built by storedNames, which hides the
 * enumeration's type behind functions on int so that one loop can check them all. For each value
 * the loop asks for the name, parses it back where a parser exists, and tries close misspellings
 * that must be refused. It ends each entry by asking for the value after the last, so a value
 * added to an enumeration without a name listed here makes the test fail.
 */
#include "model/ChangeAction.h"
#include "model/DeploymentRecord.h"
#include "model/DisplaySettings.h"
#include "model/Feedback.h"
#include "model/FileSnapshot.h"
#include "model/ManualTransferRecords.h"
#include "model/ManualTransferRow.h"
#include "model/ManualTransferSettings.h"
#include "model/OperationNotificationDestination.h"
#include "model/RemoteFindingsProposal.h"
#include "model/RemoteMutationGuard.h"
#include "model/RemoteProtocol.h"
#include "rules/ExclusionRule.h"
#include "rules/ProtectionRule.h"
#include "rules/RuleTemplateSuggestion.h"
#include "sync/CloudSync.h"

#include <functional>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

// One enumeration's names as stored files and logs spell them, by value from 0, and the two
// ways through its table; `parse` is empty for names that are written and never read back.
struct StoredNamesCase {
    // Used as the trace label, which tells which entry failed when many share the same loop.
    const char* enumeration;
    // The index is the enumeration's numeric value, so the order matters as much as the spelling.
    std::vector<QStringView> names;
    std::function<QString(int)> nameOf;
    std::function<std::optional<int>(const QString&)> parse;
};

// Value has to be given explicitly where there is no parser, since nothing else in the arguments
// names it. The parser defaults to null for that case.
template <class Value>
StoredNamesCase storedNames(const char* enumeration, std::vector<QStringView> names,
                            std::optional<Value> (*parse)(const QString&) = nullptr) {
    // The overload of rawValue is picked by the cast, at compile time. The lambda captures
    // nothing, and the caller passes plain ints from 0 up to and including the number of names.
    StoredNamesCase result{enumeration, std::move(names),
                           [](int value) { return rawValue(static_cast<Value>(value)); }, nullptr};
    // A null function pointer leaves result.parse empty, which the loop tests before calling it.
    // Wrapping the null pointer in the lambda instead would make result.parse look callable.
    if (parse) {
        result.parse = [parse](const QString& name) -> std::optional<int> {
            const std::optional<Value> value = parse(name);
            // Keeps "no such name" apart from value 0: a refused name stays nullopt, while the
            // first name of a table gives an optional holding 0.
            return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
        };
    }
    return result;
}

// The names are written into profiles, records and logs that older and newer versions read:
// each stays byte for byte, and nothing else (another case, a prefix, padding) reads as one.
TEST(StoredNamesTest, EveryNameRoundTripsAndNoOtherSpellingParses) {
    using Outcome = DeploymentRecord::Outcome;
    using Status = DeploymentRecord::FileResult::Status;
    // Each list follows the numeric order of its enumeration: in RemoteProtocol "sftp" is 0, "ftp"
    // is 1 and "local" is 4. Swapping two values or inserting one in the middle therefore fails
    // even when the spellings are untouched. ManualTransferOperation and ExclusionSuggestion pass
    // no parser, so just their written names are checked.
    const std::vector<StoredNamesCase> cases{
        storedNames<ChangeAction>(
            "ChangeAction",
            {u"add", u"modify", u"delete", u"identical", u"protected", u"unmanagedRemote"},
            &changeActionFromRawValue),
        storedNames<RemoteProtocol>("RemoteProtocol",
                                    {u"sftp", u"ftp", u"ftpsImplicit", u"ftpPlain", u"local"},
                                    &remoteProtocolFromRawValue),
        storedNames<AutoRemoteConflictPolicy>("AutoRemoteConflictPolicy",
                                              {u"local", u"remote", u"ask"},
                                              &autoRemoteConflictPolicyFromRawValue),
        storedNames<Outcome>("DeploymentRecord::Outcome",
                             {u"successful", u"partial", u"stopped", u"failed"},
                             &deploymentOutcomeFromRawValue),
        storedNames<Status>("FileResult::Status", {u"successful", u"failed", u"notTransferred"},
                            &fileResultStatusFromRawValue),
        storedNames<ManualPaneSide>("ManualPaneSide", {u"local", u"remote"},
                                    &manualPaneSideFromRawValue),
        storedNames<ManualTransferOperation>("ManualTransferOperation", {u"transfer", u"delete"}),
        storedNames<FeedbackKind>("FeedbackKind", {u"bug", u"idea", u"question"},
                                  &feedbackKindFromRawValue),
        storedNames<ManualTransferRow::State>(
            "ManualTransferRow::State",
            {u"queued", u"transferring", u"succeeded", u"failed", u"cancelled", u"skipped"},
            &manualTransferRowStateFromRawValue),
        storedNames<OperationNotificationDestination>(
            "OperationNotificationDestination", {u"deployment", u"history"},
            &operationNotificationDestinationFromRawValue),
        storedNames<AppTextSize>("AppTextSize", {u"small", u"standard", u"large"},
                                 &appTextSizeFromRawValue),
        storedNames<AppAppearance>("AppAppearance", {u"light", u"dark", u"system"},
                                   &appAppearanceFromRawValue),
        storedNames<ManualFolderColor>("ManualFolderColor", {u"macOSBlue", u"windowsYellow"},
                                       &manualFolderColorFromRawValue),
        storedNames<RemoteHousekeepingKind>("RemoteHousekeepingKind",
                                            {u"names", u"interruptedUploads"},
                                            &remoteHousekeepingKindFromRawValue),
        storedNames<SnapshotKind>("SnapshotKind", {u"regularFile", u"symbolicLink", u"directory"},
                                  &snapshotKindFromRawValue),
        storedNames<RemoteConflict>("RemoteConflict",
                                    {u"modifiedSinceLastTransfer", u"deletedSinceLastTransfer"},
                                    &remoteConflictFromRawValue),
        storedNames<ProtectionRuleKind>(
            "ProtectionRuleKind",
            {u"exactFile", u"directoryPath", u"directoryName", u"fileName", u"fileExtension"},
            &protectionRuleKindFromRawValue),
        storedNames<ProtectionCategory>(
            "ProtectionCategory",
            {u"security", u"siteData", u"clientData", u"activity", u"archives"},
            &protectionCategoryFromRawValue),
        storedNames<RuleTemplateSuggestion>("RuleTemplateSuggestion",
                                            {u"wordpress", u"laravel", u"staticSite"},
                                            &ruleTemplateSuggestionFromRawValue),
        storedNames<ExclusionSuggestion>(
            "ExclusionSuggestion",
            {u"versionControl", u"codingAssistants", u"assistantNotes", u"editors"}),
        storedNames<CloudSyncFirstChoice>("CloudSyncFirstChoice", {u"combine", u"useCloud"},
                                          &cloudSyncFirstChoiceFromRawValue),
    };

    for (const StoredNamesCase& table : cases) {
        SCOPED_TRACE(table.enumeration);
        // Runs over the listed names and not over the enumeration, which C++ cannot enumerate by
        // itself; the check after this loop covers a list that is too short.
        for (int value = 0; value < static_cast<int>(table.names.size()); ++value) {
            const QString name = table.names[value].toString();
            EXPECT_EQ(table.nameOf(value), name);
            // Without a parser the entry is done once its name has been compared.
            if (!table.parse)
                continue;
            EXPECT_EQ(table.parse(name), value) << name.toStdString();
            // Changes the first letter alone, so "ftpPlain" becomes "FtpPlain". It needs a
            // non-empty name that starts with a lower-case letter; otherwise the result would be
            // the name itself and parsing it would rightly succeed.
            const QString capitalised = name.at(0).toUpper() + name.mid(1);
            // For "add" the tries are "Add", "ad", "add " with a space after, " add" with one
            // before, and the empty string. The shortened form assumes that no name is another one
            // of the same enumeration plus one letter; a new name that breaks this would need a
            // different try.
            for (const QString& unknown :
                 QStringList{capitalised, name.chopped(1), name + u' ', u' ' + name, QString()})
                EXPECT_EQ(table.parse(unknown), std::nullopt) << unknown.toStdString();
        }
        // A value past the last names nothing: the test lists every value there is.
        EXPECT_TRUE(table.nameOf(static_cast<int>(table.names.size())).isEmpty());
    }
}

} // namespace
} // namespace vistrel
