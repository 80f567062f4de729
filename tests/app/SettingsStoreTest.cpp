#include "app/AppTestSupport.h"
#include "app/InMemorySettingsStore.h"
#include "app/JsonFileSettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

namespace vistrel {
namespace {

QJsonObject fileObject(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

void writeFile(const QString& path, const QByteArray& bytes) {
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
    };
    {
        JsonFileSettingsStore store(path);
        for (const auto& c : cases)
            store.setValue(QString::fromLatin1(c.name), c.value);
        store.flush();
    }
    JsonFileSettingsStore reopened(path);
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
    EXPECT_EQ(testing::permissions(path), 0600u);
}

TEST(SettingsStoreTest, WrongTypeReadsAsAbsentInBothStores) {
    QTemporaryDir folder;
    std::vector<std::unique_ptr<SettingsStore>> stores;
    stores.push_back(std::make_unique<InMemorySettingsStore>());
    stores.push_back(
        std::make_unique<JsonFileSettingsStore>(folder.filePath(QStringLiteral("s.json"))));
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
        "fraction": {"type": "integer", "value": 1.5}
    })";
    writeFile(path, original);
    const QJsonObject before = QJsonDocument::fromJson(original).object();
    {
        JsonFileSettingsStore store(path);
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

TEST(SettingsStoreTest, LastOfABurstOfWritesWins) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.json"));
    {
        JsonFileSettingsStore store(path);
        for (int i = 0; i < 200; ++i)
            store.setValue(QStringLiteral("counter"), qint64(i));
        store.remove(QStringLiteral("never"));
        // Destruction waits for the queued writes.
    }
    EXPECT_EQ(JsonFileSettingsStore(path).value(QStringLiteral("counter")),
              SettingValue(qint64(199)));
}

TEST(SettingsStoreTest, AFailedWriteKeepsTheValueForThisRun) {
    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("blocker")), "a file where the folder should be");
    const QString path = folder.filePath(QStringLiteral("blocker/settings.json"));
    JsonFileSettingsStore store(path);
    store.setValue(QStringLiteral("appTextSize"), QStringLiteral("large"));
    store.flush();
    EXPECT_EQ(store.string(QStringLiteral("appTextSize")), QStringLiteral("large"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(SettingsStoreTest, AFileThatIsNotAnObjectStartsEmpty) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.json"));
    writeFile(path, "[1, 2");
    JsonFileSettingsStore store(path);
    EXPECT_FALSE(store.value(QStringLiteral("1")));
    EXPECT_FALSE(store.value(QStringLiteral("0")));
}

} // namespace
} // namespace vistrel
