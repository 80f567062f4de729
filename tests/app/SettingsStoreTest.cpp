#include "app/AppTestSupport.h"
#include "app/InMemorySettingsStore.h"
#include "app/JsonFileSettingsStore.h"
#include "support/ProcessesAtOnce.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vistrel {
namespace {

// The instant a damaged file is moved aside, and the name it then takes.
Date movedAt() {
    return Date::fromSecondsSince1970(1714979289); // 2024-05-06 07:08:09 UTC
}
const QString damagedSettingsName = QStringLiteral("settings.damaged-2024-05-06-070809.json");

QJsonObject fileObject(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

void writeSettingsFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Each value read back through every typed reader: only the reader of its own kind answers.
struct TypedCase {
    const char* name;
    SettingValue value;
};

TEST(SettingsStoreTest, ValuesKeepTheirKindThroughTheFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("config/settings.json"));
    const std::vector<TypedCase> cases{
        {"bool", SettingValue(true)},
        {"integer", SettingValue(qint64(42))},
        {"real", SettingValue(2.5)},
        {"string", SettingValue(QStringLiteral("dutch"))},
        {"data", SettingValue(QByteArray("\x00\xff{}", 4))},
        {"date", SettingValue(Date{787000000.25})},
        {"stringArray", SettingValue(QStringList{QStringLiteral("1-mois"), QString()})},
    };
    {
        JsonFileSettingsStore store(path, movedAt);
        for (const auto& c : cases)
            store.setValue(QString::fromLatin1(c.name), c.value);
        store.flush();
    }
    JsonFileSettingsStore reopened(path, movedAt);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reopened.value(QString::fromLatin1(c.name)), c.value);
    }
    EXPECT_EQ(reopened.boolValue(QStringLiteral("bool")), true);
    EXPECT_EQ(reopened.date(QStringLiteral("date")), Date{787000000.25});
    EXPECT_EQ(reopened.data(QStringLiteral("data")), QByteArray("\x00\xff{}", 4));
    // A Boolean is not a number and a date is not a real, whatever JSON makes of them.
    EXPECT_FALSE(reopened.boolValue(QStringLiteral("integer")));
    EXPECT_FALSE(reopened.date(QStringLiteral("real")));
    EXPECT_FALSE(reopened.string(QStringLiteral("data")));
    EXPECT_FALSE(reopened.data(QStringLiteral("string")));
    EXPECT_FALSE(reopened.stringArray(QStringLiteral("string")));
    EXPECT_FALSE(reopened.string(QStringLiteral("stringArray")));
    EXPECT_EQ(testing::permissions(path), 0600u);
}

TEST(SettingsStoreTest, WrongTypeReadsAsAbsentInBothStores) {
    QTemporaryDir folder;
    std::vector<std::unique_ptr<SettingsStore>> stores;
    stores.push_back(std::make_unique<InMemorySettingsStore>());
    stores.push_back(std::make_unique<JsonFileSettingsStore>(
        folder.filePath(QStringLiteral("s.json")), movedAt));
    for (auto& store : stores) {
        store->setValue(QStringLiteral("flag"), QStringLiteral("true"));
        EXPECT_FALSE(store->boolValue(QStringLiteral("flag")));
        EXPECT_FALSE(store->boolean(QStringLiteral("flag")));
        EXPECT_EQ(store->string(QStringLiteral("flag")), QStringLiteral("true"));
        EXPECT_FALSE(store->boolean(QStringLiteral("missing")));
        store->remove(QStringLiteral("flag"));
        EXPECT_FALSE(store->value(QStringLiteral("flag")));
    }
}

TEST(SettingsStoreTest, UnreadableEntriesSurviveOtherWritesUntouched) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.json"));
    const QByteArray original = R"({
        "foreign": {"type": "colour", "value": "teal"},
        "plain": 12,
        "badDate": {"type": "date", "value": "yesterday"},
        "badData": {"type": "data", "value": "***"},
        "fraction": {"type": "integer", "value": 1.5},
        "mixedArray": {"type": "stringArray", "value": ["1-mois", 3]},
        "arrayAsText": {"type": "stringArray", "value": "1-mois"}
    })";
    writeSettingsFile(path, original);
    const QJsonObject before = QJsonDocument::fromJson(original).object();
    {
        JsonFileSettingsStore store(path, movedAt);
        for (const QString& key : before.keys())
            EXPECT_FALSE(store.value(key)) << key.toStdString();
        store.setValue(QStringLiteral("appLanguage"), QStringLiteral("english"));
        store.flush();
    }
    const QJsonObject after = fileObject(path);
    for (const QString& key : before.keys())
        EXPECT_EQ(after.value(key), before.value(key)) << key.toStdString();
    EXPECT_EQ(JsonFileSettingsStore::decode(after.value(QStringLiteral("appLanguage"))),
              SettingValue(QStringLiteral("english")));
}

// The application and a command-line run keep settings in one file: each writes only what it
// changed over the file as it finds it, so neither undoes the other's changes.
TEST(SettingsStoreTest, TwoProcessesChangingSettingsAtOnceKeepEachOthersChanges) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.json"));
    writeSettingsFile(path, R"({"kept": {"type": "string", "value": "yes"},
                        "gone": {"type": "bool", "value": true}})");
    constexpr int perProcess = 10;
    const bool ran = testing::runInProcessesAtOnce(2, [&](int process) {
        JsonFileSettingsStore store(path, movedAt);
        if (process == 0)
            store.remove(QStringLiteral("gone"));
        for (int i = 0; i < perProcess; ++i) {
            store.setValue(QStringLiteral("p%1.k%2").arg(process).arg(i), qint64(i));
            store.flush();
        }
        return 0;
    });
    ASSERT_TRUE(ran);
    const JsonFileSettingsStore after(path, movedAt);
    QStringList keys = after.keys();
    EXPECT_EQ(keys.size(), 2 * perProcess + 1) << keys.join(u' ').toStdString();
    EXPECT_EQ(after.value(QStringLiteral("kept")), SettingValue(QStringLiteral("yes")));
    EXPECT_FALSE(after.value(QStringLiteral("gone")));
    EXPECT_EQ(after.value(QStringLiteral("p1.k9")), SettingValue(qint64(9)));
}

TEST(SettingsStoreTest, LastOfABurstOfWritesWins) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.json"));
    {
        JsonFileSettingsStore store(path, movedAt);
        for (int i = 0; i < 200; ++i)
            store.setValue(QStringLiteral("counter"), qint64(i));
        store.remove(QStringLiteral("never"));
        // Destruction waits for the queued writes.
    }
    EXPECT_EQ(JsonFileSettingsStore(path, movedAt).value(QStringLiteral("counter")),
              SettingValue(qint64(199)));
}

TEST(SettingsStoreTest, AFailedWriteKeepsTheValueForThisRun) {
    QTemporaryDir folder;
    writeSettingsFile(folder.filePath(QStringLiteral("blocker")),
                      "a file where the folder should be");
    const QString path = folder.filePath(QStringLiteral("blocker/settings.json"));
    JsonFileSettingsStore store(path, movedAt);
    store.setValue(QStringLiteral("appTextSize"), QStringLiteral("large"));
    store.flush();
    // The failure is told on this thread: let it arrive before the store goes.
    QCoreApplication::processEvents();
    EXPECT_EQ(store.string(QStringLiteral("appTextSize")), QStringLiteral("large"));
    EXPECT_FALSE(QFile::exists(path));
}

// What the store's problem handler was told, in order.
struct ToldSettingsProblems {
    std::vector<SettingsFileProblem> told;
    void listen(SettingsStore& store) {
        store.setFileProblemHandler(
            [this](const SettingsFileProblem& problem) { told.push_back(problem); });
    }
};

// Bytes that are a JSON object of settings, `size` long.
QByteArray settingsOfSize(qsizetype size) {
    QByteArray bytes = R"({"appLanguage": {"type": "string", "value": "dutch"}, "padding": ")";
    bytes += QByteArray(size - bytes.size() - 2, 'x');
    bytes += "\"}";
    return bytes;
}

struct DamagedCase {
    const char* name;
    QByteArray contents;
    // A file moved aside earlier already has the name of this one.
    bool nameTaken = false;
};

// Before, such a file was moved aside only by the first write, and nothing was said: the user
// found French and the welcome tour again. It is moved at the start now, and told where.
TEST(SettingsStoreTest, AFileThatIsNotSettingsIsMovedAsideAtTheStartAndTold) {
    // Small in the test; the real bound is measured in bench/start-files.sh.
    constexpr qint64 bound = 4096;
    const std::vector<DamagedCase> cases{
        {"truncated", "[1, 2"},
        {"an array", "[1, 2]"},
        {"empty", ""},
        {"a string", "\"r\xc3\xa9glages\""},
        {"cut in an object", R"({"appLanguage": {"type": "string", "val)"},
        {"not text", QByteArray("\x00\xff{\"a\"", 6), true},
        {"settings a byte over the bound", settingsOfSize(bound + 1)},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("settings.json"));
        writeSettingsFile(path, c.contents);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
        QString aside = folder.filePath(damagedSettingsName);
        if (c.nameTaken) {
            writeSettingsFile(aside, "moved aside before");
            aside = folder.filePath(QStringLiteral("settings.damaged-2024-05-06-070809-2.json"));
        }
        JsonFileSettingsStore store(path, movedAt, bound);
        EXPECT_TRUE(store.keys().isEmpty());
        EXPECT_FALSE(store.value(QStringLiteral("appLanguage")));
        EXPECT_EQ(testing::fileBytes(aside), c.contents);
        EXPECT_EQ(testing::permissions(aside), 0600u);
        EXPECT_FALSE(QFile::exists(path));
        ToldSettingsProblems problems;
        problems.listen(store);
        EXPECT_EQ(problems.told, (std::vector<SettingsFileProblem>{
                                     {SettingsFileProblem::Kind::setAside, path, aside, 0}}));

        store.setValue(QStringLiteral("appLanguage"), QStringLiteral("english"));
        store.flush();
        EXPECT_EQ(testing::fileBytes(aside), c.contents);
        EXPECT_EQ(fileObject(path).keys(), QStringList{QStringLiteral("appLanguage")});
        EXPECT_EQ(testing::permissions(path), 0600u);
        // Once moved, the file written in its place is the store's own.
        const QStringList before = testing::entries(folder.path());
        store.setValue(QStringLiteral("appTextSize"), QStringLiteral("large"));
        store.flush();
        EXPECT_EQ(testing::entries(folder.path()), before);
        EXPECT_EQ(JsonFileSettingsStore(path, movedAt).string(QStringLiteral("appTextSize")),
                  QStringLiteral("large"));
        EXPECT_EQ(problems.told.size(), 1u);
    }

    // The bound itself is still settings.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.json"));
    writeSettingsFile(path, settingsOfSize(bound));
    JsonFileSettingsStore store(path, movedAt, bound);
    ToldSettingsProblems problems;
    problems.listen(store);
    EXPECT_EQ(store.string(QStringLiteral("appLanguage")), QStringLiteral("dutch"));
    EXPECT_TRUE(problems.told.empty());
    EXPECT_EQ(testing::entries(folder.path()), QStringList{QStringLiteral("settings.json")});
}

// Before, every write read the whole file again to lay its changes over it: a large file cost
// its size in reads at each change. A write reads it again only when another process wrote
// it since.
TEST(SettingsStoreTest, WritesReadTheFileAgainOnlyWhenAnotherProcessChangedIt) {
    // Bytes this process read through system calls so far, whichever thread read them.
    const auto bytesRead = [] {
        QFile io(QStringLiteral("/proc/self/io"));
        EXPECT_TRUE(io.open(QIODevice::ReadOnly));
        for (const QByteArray& line : io.readAll().split('\n')) {
            if (line.startsWith("rchar: "))
                return line.mid(7).toLongLong();
        }
        return -1LL;
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.json"));
    const QByteArray large = settingsOfSize(2 << 20);
    writeSettingsFile(path, large);
    JsonFileSettingsStore store(path, movedAt);
    const qint64 before = bytesRead();
    for (int i = 0; i < 10; ++i) {
        store.setValue(QStringLiteral("counter"), qint64(i));
        store.flush();
    }
    EXPECT_LT(bytesRead() - before, large.size()) << "the file was read again by a write";
    EXPECT_EQ(JsonFileSettingsStore::decode(fileObject(path).value(QStringLiteral("counter"))),
              SettingValue(qint64(9)));

    // Another process's change is still kept, and what the file held besides.
    {
        JsonFileSettingsStore other(path, movedAt);
        other.setValue(QStringLiteral("other"), QStringLiteral("yes"));
    }
    store.setValue(QStringLiteral("counter"), qint64(20));
    store.flush();
    const QJsonObject after = fileObject(path);
    EXPECT_EQ(JsonFileSettingsStore::decode(after.value(QStringLiteral("other"))),
              SettingValue(QStringLiteral("yes")));
    EXPECT_EQ(JsonFileSettingsStore::decode(after.value(QStringLiteral("counter"))),
              SettingValue(qint64(20)));
    EXPECT_EQ(after.value(QStringLiteral("padding")),
              QJsonDocument::fromJson(large).object().value(QStringLiteral("padding")));
}

// What lies at a path, without following a link: its kind and mode, and the contents of a
// file or the target of a link.
std::string describe(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(encoded.constData(), &status) != 0)
        return "absent";
    QByteArray described = QByteArray::number(status.st_mode, 8) + ' ';
    if (S_ISLNK(status.st_mode)) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(encoded.constData(), target, sizeof target);
        described += "-> " + QByteArray(target, int(std::max<ssize_t>(length, 0)));
    } else if (S_ISREG(status.st_mode)) {
        described += testing::fileBytes(path).value_or("unreadable");
    }
    return described.toStdString();
}

// Every entry of the folder, described.
std::map<std::string, std::string> describeFolder(const QString& folder) {
    std::map<std::string, std::string> described;
    for (const QString& name : testing::entries(folder))
        described.emplace(name.toStdString(), describe(folder + u'/' + name));
    return described;
}

// Runs `body` in a child process, as an unprivileged user where the test runs as root (root
// reads any file whatever its mode); the child's exit code.
template <class F>
int exitCodeWithoutPrivileges(F body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const QByteArray readableSettings = R"({"appLanguage": {"type": "string", "value": "dutch"}})";

struct UnreadableCase {
    const char* name;
    // Puts the unreadable thing at `path` in `folder`.
    std::function<void(const QString& folder, const QString& path)> make;
    // Run by an unprivileged user: permissions are the point.
    bool withoutPrivileges = false;
    // The reason told: the system's, or 0 for a thing that is not a regular file.
    int errorNumber = 0;
};

TEST(SettingsStoreTest, AFileThatCannotBeReadIsLeftByteForByteAndChangesLastForThisRun) {
    const std::vector<UnreadableCase> cases{
        {"no permission to read",
         [](const QString&, const QString& path) {
             writeSettingsFile(path, readableSettings);
             ::chmod(QFile::encodeName(path).constData(), 0);
         },
         true, EACCES},
        {"a symbolic link to settings",
         [](const QString& folder, const QString& path) {
             writeSettingsFile(folder + QStringLiteral("/elsewhere.json"), readableSettings);
             QFile::link(QStringLiteral("elsewhere.json"), path);
         }},
        {"a symbolic link to nothing",
         [](const QString&, const QString& path) {
             QFile::link(QStringLiteral("missing.json"), path);
         }},
        {"a FIFO",
         [](const QString&, const QString& path) {
             ::mkfifo(QFile::encodeName(path).constData(), 0600);
         }},
        {"a folder", [](const QString&, const QString& path) { QDir().mkdir(path); }},
    };
    for (const UnreadableCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        // Open to the unprivileged user, who could replace the file if the store tried.
        ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
        const QString path = folder.filePath(QStringLiteral("settings.json"));
        c.make(folder.path(), path);
        const std::map<std::string, std::string> before = describeFolder(folder.path());
        ASSERT_TRUE(before.contains("settings.json"));

        // 0: nothing was read, that was told with its reason, and the change reads back from
        // memory. Before, it was only logged.
        auto useStore = [&path, &c] {
            JsonFileSettingsStore store(path, movedAt);
            ToldSettingsProblems problems;
            problems.listen(store);
            const bool told = problems.told ==
                              std::vector<SettingsFileProblem>{
                                  {SettingsFileProblem::Kind::unusable, path, {}, c.errorNumber}};
            const bool nothingRead = store.keys().isEmpty() && told;
            store.setValue(QStringLiteral("appTextSize"), QStringLiteral("large"));
            store.remove(QStringLiteral("appTextSize"));
            store.setValue(QStringLiteral("appLanguage"), QStringLiteral("english"));
            store.flush();
            return nothingRead &&
                           store.string(QStringLiteral("appLanguage")) == QStringLiteral("english")
                       ? 0
                       : 1;
        };
        if (c.withoutPrivileges)
            EXPECT_EQ(exitCodeWithoutPrivileges(useStore), 0);
        else
            EXPECT_EQ(useStore(), 0);
        EXPECT_EQ(describeFolder(folder.path()), before);
    }
}

// A damaged file in a folder that refuses changes cannot be moved aside: that is told, and
// nothing is written over it by the changes that follow.
TEST(SettingsStoreTest, ADamagedFileThatCannotBeMovedAsideIsToldAndNeverWrittenOver) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.json"));
    writeSettingsFile(path, "[1, 2");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0555), 0);
    const std::map<std::string, std::string> before = describeFolder(folder.path());
    // 0: told with the system's reason, and the change kept in memory only.
    const int status = exitCodeWithoutPrivileges([&path] {
        JsonFileSettingsStore store(path, movedAt);
        ToldSettingsProblems problems;
        problems.listen(store);
        store.setValue(QStringLiteral("appLanguage"), QStringLiteral("english"));
        store.flush();
        const bool told =
            problems.told == std::vector<SettingsFileProblem>{
                                 {SettingsFileProblem::Kind::damagedNotSetAside, path, {}, EACCES}};
        return told && store.string(QStringLiteral("appLanguage")) == QStringLiteral("english") ? 0
                                                                                                : 1;
    });
    ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(describeFolder(folder.path()), before);
}

// What another program puts in the file's place while the application runs: a link or a
// folder is never replaced, and from then on the changes last for this run, which is told;
// something that is not settings is moved aside before the store writes its own.
TEST(SettingsStoreTest, WhatAnotherProgramPutsInThePlaceOfTheFileIsNeverWrittenOver) {
    const struct {
        const char* name;
        std::function<void(const QString& folder, const QString& path)> replace;
        bool refused;
    } cases[] = {
        {"a symbolic link",
         [](const QString& folder, const QString& path) {
             writeSettingsFile(folder + QStringLiteral("/elsewhere.json"), readableSettings);
             QFile::remove(path);
             QFile::link(QStringLiteral("elsewhere.json"), path);
         },
         true},
        {"a folder",
         [](const QString&, const QString& path) {
             QFile::remove(path);
             QDir().mkdir(path);
         },
         true},
        {"a truncated file",
         [](const QString&, const QString& path) { writeSettingsFile(path, "{\"app"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("settings.json"));
        writeSettingsFile(path, readableSettings);
        JsonFileSettingsStore store(path, movedAt);
        ToldSettingsProblems problems;
        problems.listen(store);
        store.setValue(QStringLiteral("appTextSize"), QStringLiteral("large"));
        store.flush();

        c.replace(folder.path(), path);
        const std::map<std::string, std::string> replaced = describeFolder(folder.path());
        store.setValue(QStringLiteral("appTextSize"), QStringLiteral("small"));
        store.flush();
        QCoreApplication::processEvents();
        if (c.refused) {
            EXPECT_EQ(describeFolder(folder.path()), replaced);
            EXPECT_EQ(problems.told,
                      (std::vector<SettingsFileProblem>{
                          {SettingsFileProblem::Kind::unusableDuringRun, path, {}, 0}}));
            // Nothing more is tried, and told, for this run.
            store.setValue(QStringLiteral("appTextSize"), QStringLiteral("large"));
            store.flush();
            QCoreApplication::processEvents();
            EXPECT_EQ(describeFolder(folder.path()), replaced);
            EXPECT_EQ(problems.told.size(), 1u);
        } else {
            EXPECT_EQ(testing::fileBytes(folder.filePath(damagedSettingsName)), "{\"app");
            EXPECT_EQ(JsonFileSettingsStore(path, movedAt).string(QStringLiteral("appTextSize")),
                      QStringLiteral("small"));
            EXPECT_TRUE(problems.told.empty());
        }
        // What the store holds stays its own for the run.
        EXPECT_EQ(store.string(QStringLiteral("appTextSize")),
                  c.refused ? QStringLiteral("large") : QStringLiteral("small"));
    }
}

} // namespace
} // namespace vistrel
