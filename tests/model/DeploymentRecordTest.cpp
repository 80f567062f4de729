/*
 * Fixes the JSON form in which deployment records are kept in the history. A full record is
 * written, compared key by key and read back, first as an object and then through text. An older
 * record shows which fields may be missing, and altered copies of the full one show what makes
 * decoding throw. The helpers share `fullRecord` as the valid starting point, so a refusal comes
 * down to the one field changed.
 */
#include "model/DeploymentRecord.h"

#include "core/Uuid.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Outcome = DeploymentRecord::Outcome;
using FileResult = DeploymentRecord::FileResult;
using Status = FileResult::Status;

// In upper case, the form that `toJson` writes; a lower-case copy is used below to show that
// reading accepts both.
const QString recordID = QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF");

// Sets the optional fields too, so a field lost in writing or reading breaks the equality after
// the round trip. The numbers agree with each other: three files, one sent, one failed and one not
// transferred, which makes a partial outcome.
DeploymentRecord fullRecord() {
    DeploymentRecord record;
    record.id = *parseUuid(recordID);
    record.date = *Date::fromIso8601(QStringLiteral("2024-03-05T14:07:09Z"));
    record.duration = 12.5;
    record.totalFiles = 3;
    record.successfulFiles = 1;
    record.failedFiles = 1;
    record.transferredBytes = 5'000'000'000; // beyond 32 bits
    record.status = DeploymentRecord::statusText(Outcome::partial);
    record.outcome = Outcome::partial;
    record.profileName = QStringLiteral("Café « prod »");
    record.sourcePath = QStringLiteral("/home/léa/site");
    record.targetPath = QStringLiteral("www");
    record.fileResults = std::vector<FileResult>{
        {QStringLiteral("index.html"), ChangeAction::modify, Status::successful, std::nullopt},
        {QStringLiteral("old.css"), ChangeAction::delete_, Status::failed,
         QStringLiteral("Accès refusé")},
        {QStringLiteral("img/logo.png"), ChangeAction::add, Status::notTransferred, std::nullopt},
    };
    record.analysisDuration = 1.25;
    record.isLocalDestination = true;
    return record;
}

// Skips the text stage, so these failures come from the record's own rules and not from parsing.
DeploymentRecord decode(const QJsonObject& json) {
    return DeploymentRecord::fromJson(JsonReader(json));
}

TEST(DeploymentRecordTest, StatusTextsAndRawValues) {
    EXPECT_EQ(DeploymentRecord::statusText(Outcome::successful), QStringLiteral("Réussi"));
    EXPECT_EQ(DeploymentRecord::statusText(Outcome::partial), QStringLiteral("Partiel"));
    EXPECT_EQ(DeploymentRecord::statusText(Outcome::stopped), QStringLiteral("Arrêté"));
    EXPECT_EQ(DeploymentRecord::statusText(Outcome::failed), QStringLiteral("Échec"));
    // Goes through all values in both directions, so a new outcome without a matching raw value
    // fails here. Two outcomes with the same text would fail as well.
    for (Outcome outcome : allDeploymentOutcomes)
        EXPECT_EQ(deploymentOutcomeFromRawValue(rawValue(outcome)), outcome);
    for (Status status : allFileResultStatuses)
        EXPECT_EQ(fileResultStatusFromRawValue(rawValue(status)), status);
    EXPECT_EQ(rawValue(Status::notTransferred), QStringLiteral("notTransferred"));
    EXPECT_EQ(deploymentOutcomeFromRawValue(QStringLiteral("Successful")), std::nullopt);
    // The relative path serves as the identity of a result, so two results with the same path in
    // one record cannot be told apart by it.
    EXPECT_EQ(FileResult{QStringLiteral("a/b.txt")}.id(), QStringLiteral("a/b.txt"));
}

TEST(DeploymentRecordTest, WritesTheHistoryFormAndReadsItBack) {
    const DeploymentRecord record = fullRecord();
    const QJsonObject json = record.toJson();

    EXPECT_EQ(json.value(QStringLiteral("id")).toString(), recordID);
    EXPECT_EQ(json.value(QStringLiteral("date")).toString(),
              QStringLiteral("2024-03-05T14:07:09Z"));
    EXPECT_EQ(json.value(QStringLiteral("duration")).toDouble(), 12.5);
    // Read as an integer on purpose: 5,000,000,000 is above 4,294,967,296, so a 32-bit step
    // anywhere on the way would change it.
    EXPECT_EQ(json.value(QStringLiteral("transferredBytes")).toInteger(), 5'000'000'000);
    EXPECT_EQ(json.value(QStringLiteral("status")).toString(), QStringLiteral("Partiel"));
    EXPECT_EQ(json.value(QStringLiteral("outcome")).toString(), QStringLiteral("partial"));
    EXPECT_EQ(json.value(QStringLiteral("isLocalDestination")).toBool(), true);
    const QJsonArray results = json.value(QStringLiteral("fileResults")).toArray();
    ASSERT_EQ(results.size(), 3);
    EXPECT_EQ(results[1].toObject(),
              (QJsonObject{{QStringLiteral("relativePath"), QStringLiteral("old.css")},
                           {QStringLiteral("action"), QStringLiteral("delete")},
                           {QStringLiteral("status"), QStringLiteral("failed")},
                           {QStringLiteral("message"), QStringLiteral("Accès refusé")}}));
    // A result without a message has no such key at all, rather than a null.
    EXPECT_FALSE(results[0].toObject().contains(QStringLiteral("message")));

    EXPECT_EQ(decode(json), record);
    // Through the text of the file as well, where large byte counts must stay exact.
    const QByteArray text = QJsonDocument(json).toJson();
    EXPECT_EQ(DeploymentRecord::fromJson(JsonReader::parseObject(text, QStringLiteral("history"))),
              record);
}

TEST(DeploymentRecordTest, OlderRecordsReadWithoutTheOptionalFields) {
    const QJsonObject old{
        {QStringLiteral("id"), recordID.toLower()},
        {QStringLiteral("date"), QStringLiteral("2023-11-30T08:00:00Z")},
        {QStringLiteral("duration"), 4},
        {QStringLiteral("totalFiles"), 2},
        {QStringLiteral("successfulFiles"), 2},
        {QStringLiteral("failedFiles"), 0},
        {QStringLiteral("transferredBytes"), 2048},
        {QStringLiteral("status"), QStringLiteral("Terminé")},
        {QStringLiteral("analysisDuration"), QJsonValue::Null}, // null counts as absent
    };
    const DeploymentRecord record = decode(old);
    EXPECT_EQ(record.status, QStringLiteral("Terminé")); // an older text is kept as it is
    // The outcome is not derived from the old text or from the file counts; it stays absent, and
    // whoever reads the record has to decide.
    EXPECT_EQ(record.outcome, std::nullopt);
    EXPECT_EQ(record.profileName, std::nullopt);
    EXPECT_EQ(record.fileResults, std::nullopt);
    EXPECT_EQ(record.analysisDuration, std::nullopt);
    EXPECT_EQ(record.isLocalDestination, std::nullopt);

    const QJsonObject rewritten = record.toJson();
    // `QJsonObject` returns its keys sorted, hence the alphabetical list. Exactly the eight
    // required ones remain: absent fields are left out when writing, and the null read for
    // `analysisDuration` does not come back.
    EXPECT_EQ(rewritten.keys(),
              (QStringList{QStringLiteral("date"), QStringLiteral("duration"),
                           QStringLiteral("failedFiles"), QStringLiteral("id"),
                           QStringLiteral("status"), QStringLiteral("successfulFiles"),
                           QStringLiteral("totalFiles"), QStringLiteral("transferredBytes")}));
    EXPECT_EQ(rewritten.value(QStringLiteral("id")).toString(), recordID); // upper case

    // An empty list of results is a value, not an absence.
    DeploymentRecord empty = record;
    // Must stay distinct from an absent list: one says that no file was handled, the other that
    // nothing was noted about files. Leaving out empty lists would merge the two after one save.
    empty.fileResults = std::vector<FileResult>{};
    EXPECT_TRUE(empty.toJson().value(QStringLiteral("fileResults")).isArray());
    EXPECT_EQ(decode(empty.toJson()), empty);
}

TEST(DeploymentRecordTest, RefusesRecordsWithoutARequiredFieldOrWithUnknownValues) {
    const QJsonObject json = fullRecord().toJson();
    // The same eight keys that an older record still writes. A new required field would make saved
    // histories unreadable, so additions have to be optional.
    for (const char* key : {"id", "date", "duration", "totalFiles", "successfulFiles",
                            "failedFiles", "transferredBytes", "status"}) {
        // A fresh copy for each key, so only one field is missing at a time.
        QJsonObject incomplete = json;
        incomplete.remove(QString::fromUtf8(key));
        EXPECT_THROW(decode(incomplete), JsonDecodingError) << key;
        // Unlike for an optional field, null does not pass as absent here: it is refused just like
        // the missing key.
        incomplete.insert(QString::fromUtf8(key), QJsonValue::Null);
        EXPECT_THROW(decode(incomplete), JsonDecodingError) << key << " null";
    }

    auto with = [&json](const char* key, const QJsonValue& value) {
        QJsonObject changed = json;
        changed.insert(QString::fromUtf8(key), value);
        return changed;
    };
    // Changes the first result only. An undefined value stands for "remove this key", which lets
    // one helper cover wrong and missing fields.
    auto withResult = [&json](const char* key, const QJsonValue& value) {
        QJsonArray results = json.value(QStringLiteral("fileResults")).toArray();
        QJsonObject first = results[0].toObject();
        if (value.isUndefined())
            first.remove(QString::fromUtf8(key));
        else
            first.insert(QString::fromUtf8(key), value);
        // The array and the object taken from it are copies, so the change has to be put back at
        // both levels to reach the record.
        results[0] = first;
        QJsonObject changed = json;
        changed.insert(QStringLiteral("fileResults"), results);
        return changed;
    };
    // Each row differs from a valid record in one field. Dates must be text in whole seconds, and
    // counts must be whole and fit an int: 4,294,967,296 is 2 to the power of 32, which a careless
    // cast to 32 bits would turn into 0. An optional field may be absent, but a wrong type in it
    // is still an error.
    const struct {
        const char* name;
        QJsonObject json;
    } bad[] = {
        {"unknown outcome", with("outcome", QStringLiteral("aborted"))},
        {"date in seconds", with("date", 731000000.0)},
        {"date with fractions", with("date", QStringLiteral("2024-03-05T14:07:09.5Z"))},
        {"fractional count", with("totalFiles", 1.5)},
        {"count beyond an int", with("failedFiles", 4'294'967'296.0)},
        {"id with braces", with("id", QString(u'{' + recordID + u'}'))},
        {"wrong type of optional", with("isLocalDestination", QStringLiteral("true"))},
        {"results not objects", with("fileResults", QJsonArray{1, 2})},
        {"unknown action", withResult("action", QStringLiteral("rename"))},
        {"unknown status", withResult("status", QStringLiteral("skipped"))},
        {"result without path", withResult("relativePath", QJsonValue::Undefined)},
        {"result without status", withResult("status", QJsonValue::Undefined)},
    };
    for (const auto& c : bad)
        EXPECT_THROW(decode(c.json), JsonDecodingError) << c.name;
}

} // namespace
} // namespace vistrel
