/*
 * Turns history records into JSON objects and back, and gives each outcome its stored French text.
 * `toJson` and `fromJson` mirror each other key for key, with a nested pair for the file results,
 * so a field added to one side needs the other. Enumerations are written and parsed through the
 * same name tables of the header. Optional fields stay unset when their key is absent, so a record
 * without an outcome or a file list still loads.
 */
#include "model/DeploymentRecord.h"

#include <QJsonArray>

#include <limits>

namespace vistrel {

namespace {

using Outcome = DeploymentRecord::Outcome;
using FileResult = DeploymentRecord::FileResult;
using Status = FileResult::Status;

// Narrows a JSON integer to `int`. The check has to run on the 64-bit value before the cast:
// 2147483648 is one above the largest `int` and goes to `fail`, where the cast alone would yield a
// negative count.
int fileCount(const JsonReader& reader, const QString& key) {
    const qint64 value = reader.integer(key);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        reader.fail(key, QStringLiteral("integer out of range"));
    return static_cast<int>(value);
}

} // namespace

QString rawValue(Outcome outcome) {
    return deploymentOutcomeNames.nameOf(outcome);
}

std::optional<Outcome> deploymentOutcomeFromRawValue(const QString& raw) {
    return deploymentOutcomeNames.parse(raw);
}

QString rawValue(Status status) {
    return fileResultStatusNames.nameOf(status);
}

std::optional<Status> fileResultStatusFromRawValue(const QString& raw) {
    return fileResultStatusNames.parse(raw);
}

QString DeploymentRecord::statusText(Outcome outcome) {
    // Stored as data, not shown through the translation tables: the history screen titles a
    // record by its outcome and falls back on this text only for records without one.
    switch (outcome) {
    case Outcome::successful:
        return QStringLiteral("Réussi");
    case Outcome::partial:
        return QStringLiteral("Partiel");
    case Outcome::stopped:
        return QStringLiteral("Arrêté");
    case Outcome::failed:
        return QStringLiteral("Échec");
    }
    // Reached only by a value outside the enumeration. Without a `default` case, compilers can
    // warn when a new outcome is not handled above.
    return {};
}

QJsonObject FileResult::toJson() const {
    QJsonObject json{
        {QStringLiteral("relativePath"), relativePath},
        {QStringLiteral("action"), rawValue(action)},
        {QStringLiteral("status"), rawValue(status)},
    };
    insertOptional(json, QStringLiteral("message"), message);
    return json;
}

FileResult FileResult::fromJson(const JsonReader& reader) {
    FileResult result;
    result.relativePath = reader.string(QStringLiteral("relativePath"));
    // An unknown action or status name fails the whole record, not just this entry: neither
    // `fromJson` catches the error.
    result.action = reader.enumeration(QStringLiteral("action"), &changeActionFromRawValue);
    result.status = reader.enumeration(QStringLiteral("status"), &fileResultStatusFromRawValue);
    result.message = reader.optionalString(QStringLiteral("message"));
    return result;
}

QJsonObject DeploymentRecord::toJson() const {
    QJsonObject json{
        {QStringLiteral("id"), uuidJson(id)},
        {QStringLiteral("date"), dateJson(date, DateForm::iso8601)},
        {QStringLiteral("duration"), duration},
        {QStringLiteral("totalFiles"), totalFiles},
        {QStringLiteral("successfulFiles"), successfulFiles},
        {QStringLiteral("failedFiles"), failedFiles},
        {QStringLiteral("transferredBytes"), transferredBytes},
        {QStringLiteral("status"), status},
    };
    // The lambda selects the `Outcome` overload; the bare name `rawValue` is overloaded and would
    // be ambiguous as an argument.
    insertOptional(json, QStringLiteral("outcome"), outcome,
                   [](Outcome value) { return rawValue(value); });
    insertOptional(json, QStringLiteral("profileName"), profileName);
    insertOptional(json, QStringLiteral("sourcePath"), sourcePath);
    insertOptional(json, QStringLiteral("targetPath"), targetPath);
    insertOptional(json, QStringLiteral("fileResults"), fileResults,
                   [](const std::vector<FileResult>& results) {
                       QJsonArray array;
                       for (const FileResult& result : results)
                           array.append(result.toJson());
                       return array;
                   });
    insertOptional(json, QStringLiteral("analysisDuration"), analysisDuration);
    insertOptional(json, QStringLiteral("isLocalDestination"), isLocalDestination);
    return json;
}

DeploymentRecord DeploymentRecord::fromJson(const JsonReader& reader) {
    DeploymentRecord record;
    record.id = reader.uuid(QStringLiteral("id"));
    record.date = reader.date(QStringLiteral("date"), DateForm::iso8601);
    record.duration = reader.number(QStringLiteral("duration"));
    record.totalFiles = fileCount(reader, QStringLiteral("totalFiles"));
    record.successfulFiles = fileCount(reader, QStringLiteral("successfulFiles"));
    record.failedFiles = fileCount(reader, QStringLiteral("failedFiles"));
    // Read at full 64-bit width, not through `fileCount`: a transfer of 3 GB already exceeds the
    // range of `int`.
    record.transferredBytes = reader.integer(QStringLiteral("transferredBytes"));
    // Taken as stored, not rebuilt from `outcome`, so the texts of older records survive loading
    // and saving.
    record.status = reader.string(QStringLiteral("status"));
    record.outcome =
        reader.optionalEnumeration(QStringLiteral("outcome"), &deploymentOutcomeFromRawValue);
    record.profileName = reader.optionalString(QStringLiteral("profileName"));
    record.sourcePath = reader.optionalString(QStringLiteral("sourcePath"));
    record.targetPath = reader.optionalString(QStringLiteral("targetPath"));
    // An absent list leaves `fileResults` unset, while an empty array gives an empty list;
    // `operator==` tells the two apart.
    if (auto results = reader.optionalArray(QStringLiteral("fileResults")))
        record.fileResults = reader.objectsOf<FileResult>(*results, QStringLiteral("fileResults"),
                                                          &FileResult::fromJson);
    record.analysisDuration = reader.optionalNumber(QStringLiteral("analysisDuration"));
    record.isLocalDestination = reader.optionalBoolean(QStringLiteral("isLocalDestination"));
    return record;
}

} // namespace vistrel
