#include "app/HistoryStore.h"

#include "app/AppTestSupport.h"
#include "app/GatedHistoryStore.h"
#include "core/Error.h"
#include "support/FakeClock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTemporaryDir>
#include <QUuid>

#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vistrel {
namespace {

// 2026-03-01 10:20:30 UTC: the date the damaged files are stamped with.
const Date stampDate = Date::fromIso8601(QStringLiteral("2026-03-01T10:20:30Z")).value();
const QString damagedName = QStringLiteral("history.damaged-2026-03-01-102030.json");

DeploymentRecord record(double secondsSince1970, const QString& name = {}) {
    DeploymentRecord made;
    made.id = QUuid::createUuid();
    made.date = Date::fromSecondsSince1970(secondsSince1970);
    made.status = QStringLiteral("Réussi");
    made.outcome = DeploymentRecord::Outcome::successful;
    if (!name.isEmpty())
        made.profileName = name;
    return made;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

struct HistoryFolder {
    QTemporaryDir dir;
    HistoryStore store{dir.path(), std::make_shared<testing::FakeClock>(stampDate)};
    QString file() const { return dir.filePath(QStringLiteral("history.json")); }
};

std::vector<QString> names(const std::vector<DeploymentRecord>& records) {
    std::vector<QString> result;
    for (const auto& each : records)
        result.push_back(each.profileName.value_or(QString()));
    return result;
}

TEST(HistoryStoreTest, AppendPutsTheNewRecordFirstAndKeepsTheNewestHundred) {
    HistoryFolder folder;
    // Written by hand, oldest first: the store sorts on reading, never trusts the file order.
    std::vector<DeploymentRecord> handWritten;
    for (int i = 0; i < 150; ++i)
        handWritten.push_back(record(1.7e9 + i, QString::number(i)));
    folder.store.write(handWritten);

    const std::vector<DeploymentRecord> loaded = folder.store.load();
    ASSERT_EQ(loaded.size(), 150u);
    EXPECT_EQ(loaded.front().profileName, QStringLiteral("149"));
    EXPECT_EQ(loaded.back().profileName, QStringLiteral("0"));

    // An older date than any stored one still goes first: append does not sort again.
    const std::vector<DeploymentRecord> written =
        folder.store.append(record(1.0e9, QStringLiteral("new"))).records;
    ASSERT_EQ(written.size(), 100u);
    EXPECT_EQ(written.front().profileName, QStringLiteral("new"));
    EXPECT_EQ(written[1].profileName, QStringLiteral("149"));
    EXPECT_EQ(written.back().profileName, QStringLiteral("51"));
    const QJsonArray onDisk = QJsonDocument::fromJson(readAll(folder.file())).array();
    ASSERT_EQ(onDisk.size(), 100);
    EXPECT_EQ(onDisk.first().toObject().value(QStringLiteral("profileName")).toString(),
              QStringLiteral("new"));

    // At the cap: one more drops exactly the oldest, which is "new" by its date.
    const auto next = folder.store.append(record(1.9e9, QStringLiteral("newer"))).records;
    ASSERT_EQ(next.size(), 100u);
    EXPECT_EQ(next.front().profileName, QStringLiteral("newer"));
    EXPECT_EQ(next[1].profileName, QStringLiteral("149"));
    EXPECT_EQ(next.back().profileName, QStringLiteral("51"));
}

TEST(HistoryStoreTest, EqualDatesKeepTheirFileOrder) {
    HistoryFolder folder;
    folder.store.write({record(1.7e9, QStringLiteral("a")), record(1.8e9, QStringLiteral("b")),
                        record(1.7e9, QStringLiteral("c")), record(1.7e9, QStringLiteral("d"))});
    EXPECT_EQ(names(folder.store.load()),
              (std::vector<QString>{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c"),
                                    QStringLiteral("d")}));
}

TEST(HistoryStoreTest, WritesExactlyTheListGivenPrivatelyAndWithoutLeftovers) {
    HistoryFolder folder;
    DeploymentRecord bare = record(1.7e9);
    folder.store.write({bare});
    const QJsonObject object =
        QJsonDocument::fromJson(readAll(folder.file())).array().first().toObject();
    // Absent optionals stay absent: no null, no false, no empty list.
    EXPECT_EQ(
        object.keys(),
        (QStringList{QStringLiteral("date"), QStringLiteral("duration"),
                     QStringLiteral("failedFiles"), QStringLiteral("id"), QStringLiteral("outcome"),
                     QStringLiteral("status"), QStringLiteral("successfulFiles"),
                     QStringLiteral("totalFiles"), QStringLiteral("transferredBytes")}));
    ASSERT_EQ(folder.store.load(), std::vector<DeploymentRecord>{bare});

    // Written record by record, the file keeps the layout of one whole JSON document, and
    // brackets, quotes and backslashes inside strings do not end a record early.
    DeploymentRecord awkward = record(1.6e9, QStringLiteral("a]}\"\\{[ «é»\n"));
    awkward.fileResults = {{QStringLiteral("x/\"}].txt"), ChangeAction::add,
                            DeploymentRecord::FileResult::Status::successful, std::nullopt}};
    folder.store.write({bare, awkward});
    EXPECT_EQ(
        readAll(folder.file()),
        QJsonDocument(QJsonArray{bare.toJson(), awkward.toJson()}).toJson(QJsonDocument::Indented));
    EXPECT_EQ(folder.store.load(), (std::vector<DeploymentRecord>{bare, awkward}));

    // A record of several results is written one result at a time, in the same layout, also
    // when a text within it reads like the layout's own lines.
    using Status = DeploymentRecord::FileResult::Status;
    DeploymentRecord many = record(1.5e9, QStringLiteral("\n    \"fileResults\": [\n"));
    many.fileResults = {
        {QStringLiteral("a.txt"), ChangeAction::add, Status::successful, std::nullopt},
        {QStringLiteral("b/\"],\n.txt"), ChangeAction::modify, Status::failed,
         QStringLiteral("disk full\n    ]")},
        {QStringLiteral("c"), ChangeAction::delete_, Status::notTransferred, std::nullopt},
    };
    DeploymentRecord none = record(1.4e9);
    none.fileResults = std::vector<DeploymentRecord::FileResult>{};
    folder.store.write({many, bare, none});
    EXPECT_EQ(readAll(folder.file()),
              QJsonDocument(QJsonArray{many.toJson(), bare.toJson(), none.toJson()})
                  .toJson(QJsonDocument::Indented));
    folder.store.append(DeploymentRecord(awkward));
    EXPECT_EQ(readAll(folder.file()), QJsonDocument(QJsonArray{awkward.toJson(), bare.toJson(),
                                                               many.toJson(), none.toJson()})
                                          .toJson(QJsonDocument::Indented));
    EXPECT_EQ(folder.store.load(), (std::vector<DeploymentRecord>{bare, awkward, many, none}));

    folder.store.write({});
    EXPECT_EQ(readAll(folder.file()), QJsonDocument(QJsonArray()).toJson());
    EXPECT_EQ(QFileInfo(folder.file()).permissions() & 0x7777,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                  QFileDevice::WriteUser);
    EXPECT_EQ(folderEntries(folder.dir.path()),
              (QStringList{QStringLiteral("history.json"), QStringLiteral("history.lock")}));
}

TEST(HistoryStoreTest, ReadsEscapedSlashesAndRecordsOfOlderVersions) {
    HistoryFolder folder;
    testing::writeBytes(folder.file(), R"([{"id":"6F1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D",
        "date":"2026-01-02T03:04:05Z","duration":1.5,"totalFiles":1,"successfulFiles":1,
        "failedFiles":0,"transferredBytes":12,"status":"Terminé",
        "sourcePath":"\/home\/ada\/site","targetPath":"/www"}])");
    const auto loaded = folder.store.load();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded.front().sourcePath, QStringLiteral("/home/ada/site"));
    EXPECT_EQ(loaded.front().status, QStringLiteral("Terminé"));
    EXPECT_FALSE(loaded.front().outcome);
    EXPECT_FALSE(loaded.front().fileResults);
    EXPECT_FALSE(loaded.front().isLocalDestination);
}

TEST(HistoryStoreTest, AMissingFileFailsToLoadAndStartsAtTheFirstAppend) {
    HistoryFolder folder;
    try {
        folder.store.load();
        FAIL() << "a missing history loaded";
    } catch (const SystemError& error) {
        EXPECT_EQ(error.errorNumber(), ENOENT);
    }
    EXPECT_EQ(folder.store.append(record(1.7e9, QStringLiteral("first"))).records.size(), 1u);
    EXPECT_EQ(names(folder.store.load()), (std::vector<QString>{QStringLiteral("first")}));
}

// A damaged history is kept, byte for byte, under a name of its own; the run that found it
// and every later one are recorded in a new file.
TEST(HistoryStoreTest, ADamagedFileIsMovedAsideWholeAndTheNextRecordStartsAFreshHistory) {
    const QByteArray validRecord = R"({"id":"6F1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D",
        "date":"2026-01-02T03:04:05Z","duration":1,"totalFiles":1,"successfulFiles":1,
        "failedFiles":0,"transferredBytes":1,"status":"Réussi","outcome":"%1",
        "profileName":"kept"})";
    const struct {
        const char* name;
        QByteArray content;
        std::vector<QString> afterAppend;
    } damaged[] = {
        {"truncated",
         QByteArray(validRecord).replace("%1", "successful").prepend('[').chopped(9),
         {QStringLiteral("after")}},
        {"empty", QByteArray(), {QStringLiteral("after")}},
        {"unknown outcome",
         QByteArray(validRecord).replace("%1", "postponed").prepend('[') + ']',
         {QStringLiteral("after")}},
        {"not an array", R"({"records":[]})", {QStringLiteral("after")}},
        {"trailing comma",
         QByteArray(validRecord).replace("%1", "successful").prepend('[') + ",]",
         {QStringLiteral("after"), QStringLiteral("kept")}},
        {"text after the array",
         QByteArray(validRecord).replace("%1", "successful").prepend('[') + "] []",
         {QStringLiteral("after"), QStringLiteral("kept")}},
        {"not an object", "[1]", {QStringLiteral("after")}},
        {"unterminated string", R"([{"id":"]}])", {QStringLiteral("after")}},
    };
    for (const auto& c : damaged) {
        for (const bool loadFirst : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.name << (loadFirst ? ", load" : ", append"));
            HistoryFolder folder;
            testing::writeBytes(folder.file(), c.content);
            std::optional<QString> setAside;
            if (loadFirst) {
                const HistoryStore::Reading reading = folder.store.read();
                EXPECT_EQ(reading.records.size(), c.afterAppend.size() - 1);
                setAside = reading.damagedFileSetAsideAs;
            }
            const HistoryStore::Reading appended =
                folder.store.append(record(1.9e9, QStringLiteral("after")));
            if (!loadFirst)
                setAside = appended.damagedFileSetAsideAs;
            EXPECT_EQ(setAside, folder.dir.filePath(damagedName));
            EXPECT_EQ(readAll(folder.dir.filePath(damagedName)), c.content);
            EXPECT_EQ(names(folder.store.load()), c.afterAppend);
        }
    }
}

// The records a damaged file still holds whole are kept: those before a cut, and any that
// decodes on its own beside one that does not. They become the new history at once, so they
// stay shown after the next start too.
TEST(HistoryStoreTest, WhatCouldBeReadOfADamagedFileIsKeptAndWrittenAsTheNewHistory) {
    using Status = DeploymentRecord::FileResult::Status;
    const auto text = [](const DeploymentRecord& made) {
        return QJsonDocument(made.toJson()).toJson(QJsonDocument::Compact);
    };
    DeploymentRecord first = record(1.9e9, QStringLiteral("first"));
    first.fileResults = {{QStringLiteral("a.txt"), ChangeAction::add, Status::successful, {}},
                         {QStringLiteral("b/\"}].txt"), ChangeAction::modify, Status::failed,
                          QStringLiteral("refusé")}};
    const DeploymentRecord second = record(1.8e9, QStringLiteral("second"));
    DeploymentRecord third = record(1.7e9, QStringLiteral("third"));
    third.fileResults = std::vector<DeploymentRecord::FileResult>{};
    const QByteArray good = text(second);

    QByteArray unknownAction = text(first);
    unknownAction.replace("\"modify\"", "\"rename\"");
    QByteArray twice = good;
    twice.replace("{\"date\"", "{\"fileResults\":[],\"fileResults\":[],\"date\"");
    const QByteArray longName =
        text(record(1.6e9, QString(HistoryStore::maximumMemberBytes, u'x')));
    DeploymentRecord longMessage = record(1.6e9, QStringLiteral("long message"));
    longMessage.fileResults = {{QStringLiteral("a"), ChangeAction::add, Status::failed,
                                QString(HistoryStore::maximumMemberBytes, u'y')}};

    const struct {
        const char* name;
        QByteArray content;
        std::vector<QString> kept;
    } cases[] = {
        {"cut inside the third record",
         "[" + text(first) + "," + good + "," + text(third).chopped(20),
         {QStringLiteral("first"), QStringLiteral("second")}},
        {"cut inside a file result",
         "[" + good + "," + text(first).first(text(first).indexOf("refus")),
         {QStringLiteral("second")}},
        {"a record with an unknown action between two good ones",
         "[" + text(third) + "," + unknownAction + "," + good + "]",
         {QStringLiteral("second"), QStringLiteral("third")}},
        {"results given twice", "[" + twice + "," + text(third) + "]", {QStringLiteral("third")}},
        {"a member longer than any record holds",
         "[" + longName + "," + good + "]",
         {QStringLiteral("second")}},
        {"a file result longer than any holds",
         "[" + good + "," + text(longMessage) + "]",
         {QStringLiteral("second")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryFolder folder;
        testing::writeBytes(folder.file(), c.content);
        const HistoryStore::Reading reading = folder.store.read();
        EXPECT_EQ(names(reading.records), c.kept);
        ASSERT_EQ(reading.damagedFileSetAsideAs, folder.dir.filePath(damagedName));
        EXPECT_EQ(readAll(*reading.damagedFileSetAsideAs), c.content);

        const HistoryStore::Reading again = folder.store.read();
        EXPECT_EQ(again.records, reading.records);
        EXPECT_FALSE(again.damagedFileSetAsideAs);
    }
    HistoryFolder folder;
    testing::writeBytes(folder.file(), "[" + text(first).chopped(1) + "]");
    EXPECT_EQ(folder.store.read().records, std::vector<DeploymentRecord>{});
}

// The results are decoded one at a time only under their plain name; a record that spells
// the name otherwise reads as one whole document, to the same record.
TEST(HistoryStoreTest, ARecordReadsTheSameWhicheverWayItsResultsAreWritten) {
    using Status = DeploymentRecord::FileResult::Status;
    DeploymentRecord made = record(1.7e9, QStringLiteral("site"));
    made.fileResults = {{QStringLiteral("é/\\\"x.txt"), ChangeAction::delete_,
                         Status::notTransferred, QStringLiteral("«»")},
                        {QStringLiteral("b"), ChangeAction::add, Status::successful, {}}};
    const QByteArray plain = QJsonDocument(QJsonArray{made.toJson()}).toJson();
    QByteArray escaped = plain;
    escaped.replace("\"fileResults\"", "\"file\\u0052esults\"");
    for (const QByteArray& content : {plain, escaped}) {
        HistoryFolder folder;
        testing::writeBytes(folder.file(), content);
        const HistoryStore::Reading reading = folder.store.read();
        EXPECT_EQ(reading.records, std::vector<DeploymentRecord>{made});
        EXPECT_FALSE(reading.damagedFileSetAsideAs);
    }
}

// What cannot be read is not known to be damaged: it stays exactly as it is, and no call
// writes over it.
TEST(HistoryStoreTest, AFileThatCannotBeReadStaysAsItIsAndAppendFails) {
    const QByteArray content = "[]";
    const struct {
        const char* name;
        std::function<void(const QString& file, const QString& folder)> make;
    } cases[] = {
        {"mode 000",
         [&](const QString& file, const QString&) {
             testing::writeBytes(file, content);
             ::chmod(QFile::encodeName(file).constData(), 0);
         }},
        {"symbolic link",
         [&](const QString& file, const QString& folder) {
             testing::writeBytes(folder + QStringLiteral("/elsewhere.json"), content);
             QFile::link(folder + QStringLiteral("/elsewhere.json"), file);
         }},
        {"FIFO", [](const QString& file,
                    const QString&) { ::mkfifo(QFile::encodeName(file).constData(), 0600); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string_view(c.name) == "mode 000" && ::geteuid() == 0)
            continue; // root reads any file
        HistoryFolder folder;
        c.make(folder.file(), folder.dir.path());
        struct stat before {};
        ASSERT_EQ(::lstat(QFile::encodeName(folder.file()).constData(), &before), 0);
        const QStringList entries = folderEntries(folder.dir.path());

        EXPECT_ANY_THROW(folder.store.load());
        EXPECT_ANY_THROW(folder.store.append(record(1.7e9)));

        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(folder.file()).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        QStringList now = folderEntries(folder.dir.path());
        now.removeAll(QStringLiteral("history.lock"));
        QStringList expected = entries;
        expected.removeAll(QStringLiteral("history.lock"));
        EXPECT_EQ(now, expected) << "nothing moved aside, no temporary file left";
        ::chmod(QFile::encodeName(folder.file()).constData(), 0600);
    }
}

// `count` records as one compact array, newest first, named "r0", "r1", …; and where each
// record's text ends in it.
struct GeneratedHistory {
    QByteArray text = "[";
    std::vector<qsizetype> recordEnds;

    explicit GeneratedHistory(int count) {
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                text += ',';
            text += QJsonDocument(record(1.9e9 - i, QStringLiteral("r%1").arg(i)).toJson())
                        .toJson(QJsonDocument::Compact);
            recordEnds.push_back(text.size());
        }
        text += ']';
    }
    // The names of the records whose text lies wholly within the first `bytes`, at most `cap`.
    std::vector<QString> namesWithin(qsizetype bytes, std::size_t cap) const {
        std::vector<QString> found;
        for (std::size_t i = 0; i < recordEnds.size() && recordEnds[i] <= bytes && i < cap; ++i)
            found.push_back(QStringLiteral("r%1").arg(i));
        return found;
    }
};

// Before, a history of any size was read whole: one of 1.5 million records took minutes and
// gigabytes at every start. Past the bound only its first records are read, and the file is
// set aside as a damaged one is; the records kept become the new history.
TEST(HistoryStoreTest, AHistoryLargerThanTheBoundIsReadInPartAndSetAside) {
    const struct {
        const char* name;
        int records;
        // Small in the test; the real bound is measured in bench/start-files.sh.
        qint64 bound;
    } cases[] = {
        {"the part holds fewer records than the store keeps", 300, 16 << 10},
        {"the part holds more records than the store keeps", 3000, 256 << 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GeneratedHistory history(c.records);
        ASSERT_GT(history.text.size(), c.bound);
        QTemporaryDir dir;
        HistoryStore store(dir.path(), std::make_shared<testing::FakeClock>(stampDate), c.bound);
        const QString file = dir.filePath(QStringLiteral("history.json"));
        testing::writeBytes(file, history.text);

        const HistoryStore::Reading reading = store.read();
        const std::vector<QString> kept =
            history.namesWithin(c.bound / 8, HistoryStore::maximumRecords);
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(names(reading.records), kept);
        EXPECT_TRUE(reading.setAsideForSize);
        ASSERT_EQ(reading.damagedFileSetAsideAs, dir.filePath(damagedName));
        EXPECT_EQ(readAll(*reading.damagedFileSetAsideAs), history.text);

        const HistoryStore::Reading again = store.read();
        EXPECT_EQ(names(again.records), kept);
        EXPECT_FALSE(again.damagedFileSetAsideAs);
        EXPECT_FALSE(again.setAsideForSize);
    }

    // At the bound it is read whole, as before.
    const GeneratedHistory history(300);
    QTemporaryDir dir;
    HistoryStore store(dir.path(), std::make_shared<testing::FakeClock>(stampDate),
                       history.text.size());
    testing::writeBytes(dir.filePath(QStringLiteral("history.json")), history.text);
    const HistoryStore::Reading reading = store.read();
    EXPECT_EQ(reading.records.size(), 300u);
    EXPECT_FALSE(reading.damagedFileSetAsideAs);
    EXPECT_FALSE(reading.setAsideForSize);
}

// Before, a read went on to the end of the file whatever happened meanwhile. A stop reaches
// the decoder: the read ends at the next record with CancellationError, and nothing is moved
// aside or written, not even for a damaged file.
TEST(HistoryStoreTest, AStopEndsTheReadAtTheNextRecordAndChangesNothing) {
    QTemporaryDir dir;
    testing::DecodingHeldHistoryStore store(dir.path(),
                                            std::make_shared<testing::FakeClock>(stampDate));
    const QString file = dir.filePath(QStringLiteral("history.json"));
    // Damaged at its end: a read that went on would set it aside.
    const QByteArray damaged = GeneratedHistory(50).text.chopped(30);
    testing::writeBytes(file, damaged);
    const QStringList entries = folderEntries(dir.path());

    std::stop_source stop;
    std::future<HistoryStore::Reading> reading =
        std::async(std::launch::async, [&] { return store.read(stop.get_token()); });
    // A fuse, not a measure: the read waits at its first record until stopped.
    ASSERT_EQ(store.reached.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    stop.request_stop();
    EXPECT_THROW(reading.get(), CancellationError);
    EXPECT_TRUE(store.stopEndedTheWait);
    EXPECT_EQ(readAll(file), damaged);
    QStringList now = folderEntries(dir.path());
    now.removeAll(QStringLiteral("history.lock"));
    QStringList expected = entries;
    expected.removeAll(QStringLiteral("history.lock"));
    EXPECT_EQ(now, expected);
}

TEST(HistoryStoreTest, TwoProcessesAppendingAtOnceKeepEveryRecord) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    constexpr int perProcess = 10;
    // Both children wait on the pipe until the parent closes it, so their appends overlap.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int process = 0; process < 2; ++process) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(start[1]);
            char byte = 0;
            (void)::read(start[0], &byte, 1);
            HistoryStore store(dir.path());
            for (int i = 0; i < perProcess; ++i)
                store.append(record(1.8e9 + 1000.0 * process + i));
            ::_exit(0);
        }
        children.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::vector<DeploymentRecord> records = HistoryStore(dir.path()).load();
    QSet<QUuid> ids;
    for (const DeploymentRecord& record : records)
        ids.insert(record.id);
    EXPECT_EQ(ids.size(), 2 * perProcess);
}

} // namespace
} // namespace vistrel
