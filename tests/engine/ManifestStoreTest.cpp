/*
 * Checks the store that keeps a JSON manifest of transferred files for a profile. Encoding and
 * decoding are compared with a reference built on QJsonDocument, documentEncoding and
 * documentDecoding, over hand-picked, random and damaged texts. The fixture's tests work on real
 * files in a temporary folder: they go through load, save, loadKnown, update and record, and
 * through files that are missing, damaged, unreadable or changed by another process meanwhile. The
 * rule behind many of them is that a manifest that cannot be read is reported and kept, not taken
 * for an empty one.
 */
#include "engine/ManifestStore.h"

#include "engine/ManifestCoding.h"
#include "engine/ManifestStoreError.h"
#include "support/FakeClock.h"
#include "support/HeldByPermissions.h"
#include "support/ProcessesAtOnce.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vistrel {
namespace {

// 2024-05-01T08:30:30Z
const Date halfPastEight = Date::fromSecondsSince1970(1714552230);

// The UUID is new on each call but does not enter the manifest key, and the trailing slash of the
// remote root is dropped there, as the first fixture test shows.
SyncProfile serverProfile() {
    SyncProfile profile(QUuid::createUuid(), QStringLiteral("Site"));
    profile.connectionProtocol = RemoteProtocol::sftp;
    profile.host = QStringLiteral("example.com");
    profile.port = 22;
    profile.username = QStringLiteral("deploy");
    profile.remoteRoot = QStringLiteral("/www/");
    profile.sourcePath = QStringLiteral("/home/me/site");
    return profile;
}

ManifestEntry entry(const QString& path, std::optional<Date> remoteModifiedAt = halfPastEight) {
    return ManifestEntry{path, QString(64, u'c'), 1234, remoteModifiedAt, halfPastEight};
}

// Keys each entry by the NFC form of its path, the form the store looks up by. Two entries whose
// paths differ only in normalisation share a key, and the later one replaces the earlier.
ManifestEntriesByPath manifestOf(std::initializer_list<ManifestEntry> entries) {
    ManifestEntriesByPath result;
    for (const ManifestEntry& e : entries)
        result.insert(unicode::nfc(e.relativePath), e);
    return result;
}

// The mask drops the file type and keeps the permission bits with setuid, setgid and sticky, so a
// comparison with 0600 also fails on those. If stat fails, the zeroed status gives 0.
mode_t modeOf(const QString& path) {
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode & 07777;
}

// Uses EXPECT, since gtest's ASSERT macros return without a value and fit only void functions. A
// file that does not open gives empty bytes after the failure is recorded.
QByteArray contents(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void write(const QString& path, const QByteArray& data) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

// The encoding the manifest file has always had: a QJsonObject of the entries, as QJsonDocument
// writes it. The encoder must keep its bytes, so that files keep reading either way.
QByteArray documentEncoding(const ManifestEntriesByPath& manifest) {
    QJsonObject object;
    // Only the values are used: each member is named by the entry's own path, so two keys holding
    // the same path end as one member, the last inserted.
    for (const ManifestEntry& e : manifest) {
        // QJsonValue holds a qint64 as an integer, so sizes beyond 2^53 are not rounded through a
        // double.
        QJsonObject member{
            {QStringLiteral("localSHA256"), e.localSHA256.toString()},
            {QStringLiteral("relativePath"), e.relativePath},
            {QStringLiteral("remoteSize"), QJsonValue(e.remoteSize)},
            {QStringLiteral("verifiedAt"), dateJson(e.verifiedAt, DateForm::iso8601)},
        };
        insertOptional(member, QStringLiteral("remoteModifiedAt"), e.remoteModifiedAt,
                       [](const Date& date) { return dateJson(date, DateForm::iso8601); });
        object.insert(e.relativePath, member);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// The reading through QJsonDocument and JsonReader, sizes read exactly.
ManifestEntriesByPath documentDecoding(const QByteArray& data) {
    const JsonReader root = JsonReader::parseObject(data, QStringLiteral("manifest"));
    ManifestEntriesByPath manifest;
    for (auto it = root.object().begin(); it != root.object().end(); ++it) {
        const JsonReader e = root.child(it.key());
        // Called for its check alone; the value itself is read from the QJsonValue below to keep
        // all 64 bits.
        e.number(QStringLiteral("remoteSize"));
        const QJsonValue size = e.object().value(QStringLiteral("remoteSize"));
        // toInteger returns its default when the value is no exact integer, so two different
        // defaults disagree just then: 12.5 gives 0 and 1, while 7 gives 7 twice.
        if (size.toInteger(0) != size.toInteger(1))
            e.fail(QStringLiteral("remoteSize"), QStringLiteral("expected an integer"));
        manifest.insert(
            unicode::nfc(it.key()),
            ManifestEntry{e.string(QStringLiteral("relativePath")),
                          e.string(QStringLiteral("localSHA256")), size.toInteger(),
                          e.optionalDate(QStringLiteral("remoteModifiedAt"), DateForm::iso8601),
                          e.date(QStringLiteral("verifiedAt"), DateForm::iso8601)});
    }
    return manifest;
}

// Every field exactly, strings by their UTF-16 units: ManifestEntry's equality forgives a
// change of normalisation, which a decoder must not make.
QStringList exactly(const ManifestEntriesByPath& manifest) {
    QStringList lines;
    for (auto it = manifest.begin(); it != manifest.end(); ++it) {
        const ManifestEntry& e = it.value();
        // Hex of the raw UTF-16 units, so composed and decomposed spellings give different text
        // and unpaired surrogates survive. The byte order is the machine's, which does not matter
        // as both sides are made here.
        const auto units = [](const QString& text) {
            return QString::fromLatin1(
                QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2).toHex());
        };
        // Seventeen significant digits are enough to tell any two doubles apart, so dates are
        // compared exactly.
        lines.append(QStringList{
            units(it.key()), units(e.relativePath), units(e.localSHA256),
            QString::number(e.remoteSize),
            e.remoteModifiedAt
                ? QString::number(e.remoteModifiedAt->secondsSinceReferenceDate, 'g', 17)
                : QStringLiteral("none"),
            QString::number(e.verifiedAt.secondsSinceReferenceDate, 'g', 17)}
                         .join(u' '));
    }
    lines.sort();
    return lines;
}

// Both readings accept with the same entries, or both refuse.
void expectSameDecoding(const QByteArray& data) {
    // Stays empty when the reference refuses the text; the second half then requires the decoder
    // to throw as well.
    std::optional<QStringList> expected;
    try {
        expected = exactly(documentDecoding(data));
    } catch (const JsonDecodingError&) {
    }
    try {
        // Only JsonDecodingError counts as a refusal. Any other exception leaves the function and
        // fails the test.
        const QStringList decoded = exactly(ManifestStore::decode(data));
        EXPECT_TRUE(expected.has_value()) << "accepted what QJsonDocument refuses";
        if (expected) {
            EXPECT_EQ(decoded, *expected);
        }
    } catch (const JsonDecodingError&) {
        EXPECT_FALSE(expected.has_value()) << "refused what QJsonDocument accepts";
    }
}

// Gives each test its own empty folder, a fake clock and a store over both. The store is declared
// after base and clock because members are initialised in that order and it takes both.
class ManifestStoreTest : public ::testing::Test {
protected:
    QTemporaryDir base;
    // Three quarters of a second past the whole second, so a file name that rounded the time
    // instead of cutting it would show 31 seconds and not 30.
    std::shared_ptr<testing::FakeClock> clock =
        std::make_shared<testing::FakeClock>(halfPastEight.addingSeconds(0.75));
    ManifestStore store{base.path(), clock};
    SyncProfile profile = serverProfile();

    QString manifests() const { return base.path() + QStringLiteral("/Manifests"); }
    // Hidden entries are included, so a leftover temporary file with a leading dot is seen too.
    QStringList manifestsFolder() const {
        return QDir(manifests())
            .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // Returns the case of the error that load throws. Other exceptions pass through; when nothing
    // is thrown the failure is recorded and the value returned means nothing.
    ManifestStoreError::Case loadFailure() {
        try {
            store.load(profile);
        } catch (const ManifestStoreError& error) {
            return error.errorCase();
        }
        ADD_FAILURE() << "the load succeeded";
        return {};
    }
};

TEST_F(ManifestStoreTest, FileIsNamedByTheDigestOfTheKeyInAPrivateFolder) {
    // The key joins protocol, host, port, user, remote root and source path with bars. The file
    // name is the SHA-256 of its UTF-8 bytes in lower-case hex, followed by .json.
    const QString key = QStringLiteral("sftp|example.com|22|deploy|/www|/home/me/site");
    ASSERT_EQ(profile.manifestKey(), key);
    // printf %s "$key" | sha256sum
    const QString expected =
        QStringLiteral("7b5db14382d3529acaa819a2a432c7fcddb15acdeb134acb886ce01775707111.json");
    EXPECT_EQ(
        QString::fromLatin1(
            QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex() + ".json"),
        expected);

    EXPECT_EQ(store.load(profile), ManifestEntriesByPath{}) << "a missing file is empty";
    EXPECT_EQ(modeOf(manifests()), 0700u) << "loading creates the folder";
    EXPECT_EQ(store.filePath(profile), manifests() + u'/' + expected);

    // A local target's key holds accented paths: their UTF-8 bytes are hashed.
    SyncProfile local = profile;
    local.connectionProtocol = RemoteProtocol::local;
    local.targetPath = QStringLiteral("/media/nas/site");
    local.sourcePath = QStringLiteral("/home/me/\u00c9t\u00e9");
    EXPECT_EQ(
        QFileInfo(store.filePath(local)).fileName(),
        QStringLiteral("1e421c091d3d14236997c2b40a87127fde1c265923ddec236fea0293c751fc59.json"));

    store.save(manifestOf({entry(QStringLiteral("a.txt"))}), profile);
    // The file is readable and writable by its owner alone, to match the folder's 0700.
    EXPECT_EQ(modeOf(manifests() + u'/' + expected), 0600u);
}

TEST_F(ManifestStoreTest, ProfilesShareAFileOnlyWhenTheirKeysAgree) {
    SyncProfile upperHost = profile;
    upperHost.host = QStringLiteral("EXAMPLE.com");
    SyncProfile upperUser = profile;
    upperUser.username = QStringLiteral("Deploy");
    // Host names are compared without regard to case, user names with it: EXAMPLE.com shares the
    // file and Deploy does not.
    EXPECT_EQ(store.filePath(upperHost), store.filePath(profile));
    EXPECT_NE(store.filePath(upperUser), store.filePath(profile));
}

TEST_F(ManifestStoreTest, WritesSortedPrettyJsonWithWholeSecondsAndReadsItBack) {
    // At 0.7 s past, rounding would give 08:30:31. The expected text has 08:30:30 for both dates,
    // so fractions are cut off.
    ManifestEntry fractional = entry(QStringLiteral("b/\u00e9t\u00e9.txt"));
    fractional.remoteModifiedAt = halfPastEight.addingSeconds(0.7);
    fractional.verifiedAt = halfPastEight.addingSeconds(0.7);
    const ManifestEntry undated = entry(QStringLiteral("a.txt"), std::nullopt);
    store.save(manifestOf({fractional, undated}), profile);

    // Compared byte for byte: members sorted by name, four spaces of indent, accents as plain
    // UTF-8, no member for the missing date and a newline at the end.
    const QByteArray expected = R"({
    "a.txt": {
        "localSHA256": "cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc",
        "relativePath": "a.txt",
        "remoteSize": 1234,
        "verifiedAt": "2024-05-01T08:30:30Z"
    },
    "b/été.txt": {
        "localSHA256": "cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc",
        "relativePath": "b/été.txt",
        "remoteModifiedAt": "2024-05-01T08:30:30Z",
        "remoteSize": 1234,
        "verifiedAt": "2024-05-01T08:30:30Z"
    }
}
)";
    EXPECT_EQ(contents(store.filePath(profile)), expected);

    // What was saved with fractions comes back without them, so the loaded entry differs from the
    // one given to save.
    ManifestEntry truncated = fractional;
    truncated.remoteModifiedAt = halfPastEight;
    truncated.verifiedAt = halfPastEight;
    EXPECT_EQ(store.load(profile), manifestOf({truncated, undated}));
}

TEST_F(ManifestStoreTest, LookupsAreByTheNfcFormOfStoredPaths) {
    write(store.filePath(profile), R"({"cafe\u0301.txt": {"localSHA256": "x",
        "relativePath": "cafe\u0301.txt", "remoteSize": 1, "verifiedAt": "2024-05-01T08:30:30Z"}})");
    const ManifestEntriesByPath loaded = store.load(profile);
    ASSERT_TRUE(loaded.contains(QStringLiteral("caf\u00e9.txt")));
    // The key is composed, but the entry keeps the decomposed spelling that the file stores.
    EXPECT_EQ(loaded.value(QStringLiteral("caf\u00e9.txt")).relativePath,
              QStringLiteral("cafe\u0301.txt"));
}

ManifestEntry sized(const QString& path, qint64 size) {
    ManifestEntry e = entry(path);
    e.remoteSize = size;
    return e;
}

ManifestEntry dated(const QString& path, double secondsSince1970) {
    const Date date = Date::fromSecondsSince1970(secondsSince1970);
    return ManifestEntry{path, QStringLiteral("d"), 1, date, date};
}

QString units(std::initializer_list<char16_t> list) {
    QString text;
    for (const char16_t unit : list)
        text += QChar(unit);
    return text;
}

TEST(ManifestEncodingTest, WritesTheBytesQJsonDocumentWritesAndReadsThemBack) {
    QString controls;
    for (char16_t unit = 1; unit < 0x20; ++unit)
        controls += QChar(unit);
    controls += QChar(0x7f);

    // Two keys hold the same path with sizes 1 and 2, so the written member shows which entry won.
    ManifestEntry mismatchedA = entry(QStringLiteral("same"));
    mismatchedA.remoteSize = 1;
    ManifestEntry mismatchedB = entry(QStringLiteral("same"));
    mismatchedB.remoteSize = 2;
    ManifestEntriesByPath mismatchedKeys;
    mismatchedKeys.insert(QStringLiteral("x"), mismatchedA);
    mismatchedKeys.insert(QStringLiteral("y"), mismatchedB);
    mismatchedKeys.insert(QStringLiteral("caf\u00e9"), entry(QStringLiteral("cafe\u0301")));

    struct Case {
        const char* name;
        ManifestEntriesByPath manifest;
        // False where the text cannot give the same table back, because dates were cut or keys
        // were not the paths; those cases only check the bytes.
        bool readsBack = true;
    };
    // The cases aim at places where an encoder could part from QJsonDocument: sort order,
    // escaping, number range or date form. 2^53+1 is the first positive integer a double cannot
    // hold, so a detour through one would show. For the cut dates, -0.5 becomes -1, that is
    // 1969-12-31T23:59:59Z, and 0.999 becomes 0.
    const std::vector<Case> cases{
        {"empty", {}},
        {"accents in both normalisation forms",
         manifestOf({entry(QStringLiteral("\u00e9t\u00e9/\u00c9t\u00e9.txt")),
                     entry(QStringLiteral("e\u0301te\u0301/x.txt")),
                     entry(QStringLiteral("A\u030a.txt")), entry(QStringLiteral("\u00c5b.txt"))})},
        // UTF-16 units put U+E000..U+FFFF after the supplementary planes, code points before.
        {"beyond the BMP, Latin-1 mixed with wider text",
         manifestOf({entry(QStringLiteral("\U0001F600.txt")), entry(QStringLiteral("\uFF21.txt")),
                     entry(QStringLiteral("\uE000")), entry(QStringLiteral("\U00010000")),
                     entry(QStringLiteral("\U0010FFFF")), entry(QStringLiteral("\uFFFD")),
                     entry(QStringLiteral("\uFFFE\uFFFF")), entry(QStringLiteral("a")),
                     entry(QStringLiteral("Z")), entry(QStringLiteral("\u00ff")),
                     entry(QStringLiteral("\u0100")), entry(QStringLiteral("\u00ff\U0001F600")),
                     entry(QStringLiteral("\u00ffb")), entry(QStringLiteral("\u00ff\u0100")),
                     entry(QStringLiteral("a\u00e9\U0001F600")), entry(QString())})},
        {"JSON specials and control characters",
         manifestOf(
             {entry(QStringLiteral("say \"hi\"\\back\\slash/x.txt")),
              entry(QStringLiteral("c/") + controls),
              ManifestEntry{QStringLiteral("q"), QString(QStringLiteral("\"\\/\n") + controls), 7,
                            std::nullopt, halfPastEight}})},
        {"unpaired surrogates",
         manifestOf({entry(units({0xD800, u'z'})), entry(units({0xDC00})),
                     entry(units({u'a', 0xD83D})), entry(units({0xD800, 0xD83D, 0xDE00})),
                     entry(units({0xDE00, 0xD83D}))})},
        {"sizes beyond 2^53 and below zero",
         manifestOf({sized(QStringLiteral("max"), std::numeric_limits<qint64>::max()),
                     sized(QStringLiteral("min"), std::numeric_limits<qint64>::min()),
                     sized(QStringLiteral("2^53+1"), (qint64(1) << 53) + 1),
                     sized(QStringLiteral("minus one"), -1), sized(QStringLiteral("zero"), 0)})},
        {"no modification date", manifestOf({entry(QStringLiteral("a"), std::nullopt)})},
        // Kept as written: a digest is only held as bytes when it reads as the system writes it.
        {"digests in other forms",
         manifestOf(
             {ManifestEntry{QStringLiteral("upper"), QString(64, u'C'), 1, std::nullopt,
                            halfPastEight},
              ManifestEntry{QStringLiteral("short"), QString(63, u'c'), 1, std::nullopt,
                            halfPastEight},
              ManifestEntry{QStringLiteral("empty"), QString(), 1, std::nullopt, halfPastEight}})},
        {"whole-second dates from year 1 to 9999",
         manifestOf({dated(QStringLiteral("year 1"), -62135596800.0),
                     dated(QStringLiteral("year 9999"), 253402300799.0),
                     dated(QStringLiteral("1969"), -1), dated(QStringLiteral("1970"), 0),
                     dated(QStringLiteral("leap day"), 951782400.0),
                     dated(QStringLiteral("1900-03-01"), -2203891200.0),
                     dated(QStringLiteral("1600-02-29"), -11670912000.0)})},
        // Cut to whole seconds (downwards, also before 1970), or beyond four-digit years.
        {"fractional and distant dates",
         manifestOf({dated(QStringLiteral("a"), -0.5), dated(QStringLiteral("b"), 0.999),
                     dated(QStringLiteral("c"), 253402300800.0),
                     dated(QStringLiteral("d"), -62135596801.0), dated(QStringLiteral("e"), 1e13),
                     dated(QStringLiteral("f"), -1e13)}),
         false},
        // The member holds the entry QJsonObject got last.
        {"keys that are not the paths", mismatchedKeys, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray encoded = ManifestStore::encode(c.manifest);
        EXPECT_EQ(encoded, documentEncoding(c.manifest));
        if (c.readsBack) {
            EXPECT_EQ(exactly(ManifestStore::decode(encoded)), exactly(c.manifest));
        }
    }
}

// Paths and values drawn from the characters that order or escape differently.
ManifestEntriesByPath randomManifest(QRandomGenerator& random, int count) {
    // Neighbouring pieces can combine: the last two side by side make the valid pair for U+10000.
    // The decomposed accent composes in the key but not in the entry's path.
    const QStringList pieces{
        QStringLiteral("a"),          QStringLiteral("Z"),      QStringLiteral("/"),
        QStringLiteral("\""),         QStringLiteral("\\"),     QStringLiteral("\t"),
        QStringLiteral("\u0001"),     QStringLiteral("\u007f"), QStringLiteral("\u00e9"),
        QStringLiteral("e\u0301"),    QStringLiteral("\u00ff"), QStringLiteral("\u0100"),
        QStringLiteral("\uE000"),     QStringLiteral("\uFFFD"), QStringLiteral("\U0001F600"),
        QStringLiteral("\U00010000"), units({0xD800}),          units({0xDC00})};
    ManifestEntriesByPath manifest;
    // Counts table entries rather than rounds, since two drawn paths may have the same key and the
    // later one then replaces the earlier.
    while (manifest.size() < count) {
        QString path;
        for (int i = int(random.bounded(1, 6)); i > 0; --i)
            path += pieces.at(int(random.bounded(qsizetype(pieces.size()))));
        // Whole seconds from year 1 to 9999, the dates the text form holds.
        const auto randomDate = [&random] {
            // The remainder runs from 0 to 315537897599; less 62135596800 that is -62135596800 to
            // 253402300799, the first second of year 1 to the last of year 9999.
            return Date::fromSecondsSince1970(
                double(qint64(random.generate64() % 315'537'897'600) - 62'135'596'800));
        };
        // Shifting by 0 to 63 bits spreads the sizes over all magnitudes, from full 64-bit values
        // down to 0 and -1. The digest is one drawn piece, so it is not in digest form and tests
        // text kept as written.
        ManifestEntry e{path, pieces.at(int(random.bounded(qsizetype(pieces.size())))),
                        qint64(random.generate64()) >> random.bounded(64), std::nullopt,
                        randomDate()};
        if (random.bounded(2))
            e.remoteModifiedAt = randomDate();
        manifest.insert(unicode::nfc(path), e);
    }
    return manifest;
}

TEST(ManifestEncodingTest, RandomManifestsKeepTheirBytesAndReadBack) {
    QRandomGenerator random(20240501);
    for (int round = 0; round < 20; ++round) {
        const ManifestEntriesByPath manifest = randomManifest(random, 200);
        const QByteArray encoded = ManifestStore::encode(manifest);
        ASSERT_EQ(encoded, documentEncoding(manifest)) << "round " << round;
        ASSERT_EQ(exactly(ManifestStore::decode(encoded)), exactly(manifest)) << "round " << round;
    }
}

// A large manifest is written a part at a time; the file holds the very bytes the whole
// encoding gives, after a save and after an update alike.
TEST_F(ManifestStoreTest, LargeManifestsAreWrittenInPartsWithTheSameBytes) {
    QRandomGenerator random(20261217);
    ManifestEntriesByPath manifest = randomManifest(random, 12000);
    const QByteArray whole = ManifestStore::encode(manifest);

    QByteArray joined;
    int parts = 0;
    // The view does not own its bytes, so each part is copied before the callback returns.
    encodeManifest(manifest, [&](QByteArrayView part) {
        joined.append(part);
        ++parts;
    });
    EXPECT_GE(parts, 3);
    EXPECT_EQ(joined, whole);

    store.save(manifest, profile);
    EXPECT_EQ(contents(store.filePath(profile)), whole);

    const ManifestEntry added = entry(QStringLiteral("zz/added.txt"));
    // An update is a second way to the file: it rewrites the large manifest with one more entry,
    // and the result must equal encoding the changed table in one go.
    store.update(profile, [&](ManifestEntriesByPath& stored) {
        stored.insert(unicode::nfc(added.relativePath), added);
    });
    manifest.insert(unicode::nfc(added.relativePath), added);
    EXPECT_EQ(contents(store.filePath(profile)), ManifestStore::encode(manifest));
    EXPECT_EQ(exactly(store.load(profile)), exactly(manifest));
}

// A large manifest is read a window at a time, however the file's parts arrive: the entries
// are those of the whole text, the digest is that of the file's bytes, and a text the window
// cannot decide (an entry longer than the window, damage past the first window) is decided
// on the whole text as before.
TEST_F(ManifestStoreTest, LargeManifestsAreReadInPartsAsTheWholeTextReads) {
    QRandomGenerator random(20261218);
    const ManifestEntriesByPath manifest = randomManifest(random, 12000);
    const QByteArray whole = ManifestStore::encode(manifest);
    // Also makes sure that the text cut at 2 MiB + 100 bytes further down is really shorter than
    // the whole.
    ASSERT_GT(whole.size(), 2 * 1024 * 1024 + 100) << "several windows";

    auto sha256Hex = [](const QByteArray& bytes) {
        return QString::fromLatin1(
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    };
    // Plays the part of a file that hands out at most partSize bytes per read. The position is
    // local to each call, so each decoding begins at the start, and a count of 0 marks the end.
    auto inParts = [](const QByteArray& text, qsizetype partSize) {
        qsizetype at = 0;
        const ManifestPartReader read = [&, partSize](char* into, qsizetype room) {
            const qsizetype count = std::min({partSize, room, text.size() - at});
            std::memcpy(into, text.constData() + at, std::size_t(count));
            at += count;
            return count;
        };
        return decodeManifestInParts(read, text.size());
    };
    // Trailing white space longer than a window is accepted, as QJsonDocument accepts it.
    const QByteArray trailing = whole + QByteArray(3 * 1024 * 1024, ' ');
    for (const QByteArray* text : {&whole, &trailing}) {
        // One byte at a time splits multi-byte characters and longer tokens everywhere; 4093 makes
        // the parts end at shifting places in the text; the full size leaves the limit to the room
        // the reader offers.
        for (const qsizetype partSize : {qsizetype(1), qsizetype(4093), text->size()}) {
            SCOPED_TRACE(partSize);
            const std::optional<ManifestEntriesByPath> read = inParts(*text, partSize);
            ASSERT_TRUE(read);
            EXPECT_EQ(exactly(*read), exactly(manifest));
        }
    }

    store.save(manifest, profile);
    const ManifestStore::Known known = store.loadKnown(profile);
    EXPECT_EQ(exactly(known.entries), exactly(manifest));
    EXPECT_EQ(known.sha256, sha256Hex(whole));

    // An entry longer than the window: the parts give up, the whole text reads it.
    ManifestEntriesByPath withLongPath = manifest;
    const ManifestEntry longPath = entry(QString(600 * 1024, u'a') + QStringLiteral(".txt"));
    withLongPath.insert(longPath.relativePath, longPath);
    const QByteArray longText = ManifestStore::encode(withLongPath);
    // Giving up is an empty result, not an exception, so the caller can go on to read the text as
    // a whole.
    EXPECT_FALSE(inParts(longText, longText.size()));
    write(store.filePath(profile), longText);
    EXPECT_EQ(exactly(store.loadKnown(profile).entries), exactly(withLongPath));
    EXPECT_EQ(store.loadKnown(profile).sha256, sha256Hex(longText));

    // Cut short past its second mebibyte: refused and moved aside whole, as any damaged file.
    const QByteArray cut = whole.left(2 * 1024 * 1024 + 100);
    write(store.filePath(profile), cut);
    try {
        store.load(profile);
        ADD_FAILURE() << "the load succeeded";
    } catch (const ManifestStoreError& error) {
        EXPECT_EQ(error.errorCase(), ManifestStoreError::Case::damaged);
        // The error's path names the file after the move, and its bytes must be those written, not
        // a part of them.
        EXPECT_EQ(contents(error.path()), cut);
    }
}

// The analysis hands its save the manifest it read: an update starts from it only while the
// file holds the very bytes it was read from, so what another process recorded meanwhile,
// or a file that went or came, is never written over. A marker entry added to the handed
// copy tells which of the two the update started from.
TEST_F(ManifestStoreTest, AnUpdateStartsFromTheManifestReadOnlyWhileTheFileIsUnchanged) {
    const ManifestEntry first = entry(QStringLiteral("a.txt"));
    const ManifestEntry other = entry(QStringLiteral("other/process.txt"));
    const ManifestEntry marker = entry(QStringLiteral("only/in/memory.txt"));
    const ManifestEntry added = entry(QStringLiteral("verified/again.txt"));
    const QString path = store.filePath(profile);
    struct Case {
        const char* name;
        bool fileBefore;
        // What happens to the file between the load and the update.
        std::function<void()> meanwhile;
        // True when the marker, which exists only in the handed copy, must reach the file; false
        // when the update must start from the file again.
        bool startsFromRead;
    };
    const std::vector<Case> cases{
        {"unchanged file", true, [] {}, true},
        {"still no file", false, [] {}, true},
        {"another process saved", true,
         [&] {
             ManifestStore(base.path(), clock).update(profile, [&](ManifestEntriesByPath& m) {
                 m.insert(other.relativePath, other);
             });
         },
         false},
        {"the file appeared", false,
         [&] {
             ManifestStore(base.path(), clock).save({{other.relativePath, other}}, profile);
         },
         false},
        {"the file went", true, [&] { QFile::remove(path); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        if (c.fileBefore)
            store.save({{first.relativePath, first}}, profile);
        ManifestStore::Known known = store.loadKnown(profile);
        EXPECT_EQ(known.entries.size(), c.fileBefore ? 1 : 0);
        // The digest in known is left alone, so it still stands for the bytes read and not for the
        // entry added here.
        known.entries.insert(marker.relativePath, marker);
        c.meanwhile();
        // Read after the change but before the update, so it is what a fresh start would begin
        // from. If another process saved, that is a.txt and other/process.txt, and the result adds
        // verified/again.txt without the marker.
        const ManifestEntriesByPath onDisk = store.load(profile);
        store.update(profile, std::move(known), [&](ManifestEntriesByPath& manifest) {
            manifest.insert(added.relativePath, added);
        });
        ManifestEntriesByPath expected = onDisk;
        if (c.startsFromRead)
            expected.insert(marker.relativePath, marker);
        expected.insert(added.relativePath, added);
        EXPECT_EQ(exactly(store.load(profile)), exactly(expected));
    }
}

// A refused manifest is moved aside and its record of verified files lost; an accepted one
// that was not valid leads the planner astray. Decoding answers as QJsonDocument does.
TEST(ManifestDecodingTest, AcceptsAndRefusesWhatQJsonDocumentDoes) {
    const QByteArray fields = R"("localSHA256": "x", "relativePath": "a", "remoteSize": 1,
        "verifiedAt": "2024-05-01T08:30:30Z")";
    // Both arguments go inside the entry's braces, so before has to bring its own trailing comma.
    const auto withFields = [&](const QByteArray& before,
                                const QByteArray& after = {}) -> QByteArray {
        return "{\"a\": {" + before + fields + after + "}}";
    };
    // Replaces every match and does nothing when there is none, so from must occur exactly where
    // the case wants it: "1," matches only the size.
    const auto replacing = [&](const char* from, const char* to) -> QByteArray {
        return withFields({}).replace(from, to);
    };
    // Two members named a in one object: mid and chopped strip the outer braces so the pieces can
    // be joined. The second has a space before its colon, which lets a case rename each alone, and
    // size 2, which shows which of them wins.
    const QByteArray withTwins =
        "{" + withFields({}).mid(1).chopped(1) + ", " +
        withFields({}).mid(1).chopped(1).replace("\"a\":", "\"a\" :").replace("1,", "2,") + "}";
    struct Case {
        const char* name;
        QByteArray data;
        bool accepted;
    };
    // Some accepted cases are looser than the JSON standard, such as a raw tab in a string or an
    // unknown escape; they are listed as accepted because the reference takes them. Sizes may use
    // an exponent or a zero fraction as long as the value is an integer in range: 1e3 is 1000,
    // while 12.5 and 2^63, one more than the largest qint64, are refused. 10:30:30+02:00 is the
    // same instant as 08:30:30Z.
    const std::vector<Case> cases{
        {"compact", withFields({}).replace(" ", "").replace("\n", ""), true},
        {"every whitespace, members reversed",
         "\t\r\n {\r\n\t\"a\"\t:\r{ \"verifiedAt\"\n:\t\"2024-05-01T08:30:30Z\" ,\r\"remoteSize\" "
         ":\n-0\t,\"relativePath\":\"a\",\"localSHA256\":\"x\"\n}\n}\n\r\t ",
         true},
        {"modification date null", withFields("\"remoteModifiedAt\": null, "), true},
        {"modification date with an offset",
         withFields("\"remoteModifiedAt\": \"2024-05-01T10:30:30+02:00\", "), true},
        {"escapes", replacing("\"x\"", R"("\u00e9\ud83d\ude00\/\"\\\b\f\n\r\t\udc00")"), true},
        {"unknown escape", replacing("\"x\"", R"("\q")"), true},
        {"escaped member name", replacing("localSHA256", R"(local\u0053HA256)"), true},
        {"escaped date", replacing("T08:", R"(\u005408:)"), true},
        {"byte-order mark", "\xef\xbb\xbf" + withFields({}), true},
        {"unknown member", withFields(R"("extra": [1, {"x": null}], )"), true},
        {"raw tab in a string", replacing("\"x\"", "\"x\ty\""), true},
        {"non-characters", replacing("\"x\"", "\"\xef\xbf\xbe\xef\xbf\xbf\xf4\x8f\xbf\xbf\""),
         true},
        {"size with exponent", replacing("1,", "1e3,"), true},
        {"size with zero fraction", replacing("1,", "1000.0,"), true},
        {"largest size", replacing("1,", "9223372036854775807,"), true},
        {"smallest size", replacing("1,", "-9223372036854775808,"), true},
        {"path twice", withTwins, true},
        {"path twice in both normalisation forms",
         QByteArray(withTwins)
             .replace("\"a\" :", "\"\\u00e9\" :")
             .replace("\"a\":", "\"e\\u0301\":"),
         true},
        {"size fraction", replacing("1,", "12.5,"), false},
        {"size 2^63", replacing("1,", "9223372036854775808,"), false},
        {"size as text", replacing("1,", "\"1\","), false},
        {"size null", replacing("1,", "null,"), false},
        {"size with leading zero", replacing("1,", "01,"), false},
        {"size without digits", replacing("1,", "-,"), false},
        {"path a number", replacing("\"a\",", "7,"), false},
        {"verification date null", replacing("\"2024-05-01T08:30:30Z\"", "null"), false},
        {"modification date true", withFields("\"remoteModifiedAt\": true, "), false},
        {"modification date a word", withFields("\"remoteModifiedAt\": \"yesterday\", "), false},
        {"no leap day", replacing("2024-05-01", "2023-02-29"), false},
        {"hour 24", replacing("T08", "T24"), false},
        {"year 0", replacing("2024", "0000"), false},
        {"entry an array", R"({"a": []})", false},
        {"entry null", R"({"a": null})", false},
        {"entry empty", R"({"a": {}})", false},
        {"trailing comma in an entry", withFields({}, ","), false},
        {"trailing comma", withFields({}).chopped(1) + ",}", false},
        {"garbage after the end", withFields({}) + "x", false},
        {"two documents", withFields({}) + withFields({}), false},
        {"vertical tab as space", "{\x0b}", false},
        {"overlong UTF-8", replacing("\"x\"", "\"\xc0\xaf\""), false},
        {"surrogate in UTF-8", replacing("\"x\"", "\"\xed\xa0\x80\""), false},
        {"cut UTF-8", replacing("\"x\"", "\"\xe2\x82\""), false},
        {"short \\u escape", replacing("\"x\"", R"("\u00e")"), false},
        {"unterminated", withFields({}).chopped(1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectSameDecoding(c.data);
        // The verdict is also checked against the table, so a change in the reference and the
        // decoder together would still be noticed.
        bool accepted = true;
        try {
            ManifestStore::decode(c.data);
        } catch (const JsonDecodingError&) {
            accepted = false;
        }
        EXPECT_EQ(accepted, c.accepted);
    }
}

TEST(ManifestDecodingTest, DamagedManifestsAreDecidedAsQJsonDocumentDecidesThem) {
    QRandomGenerator random(7);
    // Six drawn entries keep the text short, since each of its prefixes is decoded by both
    // readings.
    ManifestEntriesByPath manifest = randomManifest(random, 6);
    manifest.insert(QStringLiteral("big"), sized(QStringLiteral("big"), -1234567890123));
    manifest.insert(QStringLiteral("undated"), entry(QStringLiteral("undated"), std::nullopt));
    const QByteArray original = ManifestStore::encode(manifest);

    // Tries each proper prefix, from the empty text to one byte short of the whole, so cuts fall
    // inside tokens, escapes and multi-byte characters alike.
    for (qsizetype length = 0; length < original.size(); ++length) {
        SCOPED_TRACE(original.left(length).toStdString());
        expectSameDecoding(original.left(length));
    }
    static const char bytes[] = "\"\\{}[],: \n\t\x0b\r0159-+.eEuTZn/\x80\xbf\xc3\xe0\xed\xf4\xff";
    // The literal's terminator is taken as the end of the bytes, so a NUL has to be appended
    // separately.
    const QByteArray alphabet = QByteArray(bytes) + '\0';
    for (int round = 0; round < 4000; ++round) {
        QByteArray data = original;
        // One to three edits, each an overwrite, an insertion or a removal. With at most three
        // removals from a text this long it cannot become empty, so the position drawn below has a
        // range to come from.
        for (int edits = int(random.bounded(1, 4)); edits > 0; --edits) {
            const auto at = qsizetype(random.bounded(data.size()));
            const char byte = alphabet.at(random.bounded(alphabet.size()));
            switch (random.bounded(3)) {
            case 0:
                data[at] = byte;
                break;
            case 1:
                data.insert(at, byte);
                break;
            default:
                data.remove(at, 1);
            }
        }
        SCOPED_TRACE(data.toStdString());
        // Nothing is said about whether the text should be accepted; an edit may leave it valid,
        // and only agreement is required.
        expectSameDecoding(data);
    }
}

// The record of managed files must never be replaced by an empty one on a read failure: only
// a missing file is an empty manifest.
TEST_F(ManifestStoreTest, DamagedFileIsMovedAsideAndReportedNeverReplaced) {
    const QString path = store.filePath(profile);
    const std::vector<std::pair<const char*, QByteArray>> damaged{
        {"not JSON", "{\"a.txt\": {\"localSHA"},
        {"empty", ""},
        {"not an object", "[]"},
        {"member missing", R"({"a.txt": {"relativePath": "a.txt", "remoteSize": 1,
                                "verifiedAt": "2024-05-01T08:30:30Z"}})"},
        {"fractional date", R"({"a.txt": {"localSHA256": "x", "relativePath": "a.txt",
                                "remoteSize": 1, "verifiedAt": "2024-05-01T08:30:30.5Z"}})"},
        {"wrong type", R"({"a.txt": {"localSHA256": 1, "relativePath": "a.txt",
                                "remoteSize": 1, "verifiedAt": "2024-05-01T08:30:30Z"}})"},
        {"entry not an object", R"({"a.txt": "a.txt"})"},
        {"size not an integer", R"({"a.txt": {"localSHA256": "x", "relativePath": "a.txt",
                                "remoteSize": 1.5, "verifiedAt": "2024-05-01T08:30:30Z"}})"},
        {"garbage after the object", R"({"a.txt": {"localSHA256": "x", "relativePath": "a.txt",
                                "remoteSize": 1, "verifiedAt": "2024-05-01T08:30:30Z"}} })"},
    };
    for (const auto& [name, data] : damaged) {
        SCOPED_TRACE(name);
        // Clears what the previous case moved aside; otherwise its name would be taken and this
        // one would get a numbered name.
        QDir(manifests()).removeRecursively();
        // Called for its side effect: it creates the folder again, which write does not.
        store.filePath(profile);
        write(path, data);
        try {
            store.load(profile);
            ADD_FAILURE() << "the load succeeded";
        } catch (const ManifestStoreError& error) {
            EXPECT_EQ(error.errorCase(), ManifestStoreError::Case::damaged);
            // The damaged file must leave its place, or each later load would fail on it again.
            EXPECT_FALSE(QFile::exists(path));
            // Named after the clock's date, in UTC and whole seconds.
            EXPECT_EQ(manifestsFolder(),
                      QStringList{QFileInfo(path).completeBaseName() +
                                  QStringLiteral(".damaged-2024-05-01-083030.json")});
            const QStringList left = manifestsFolder();
            ASSERT_EQ(left.size(), 1);
            EXPECT_EQ(error.path(), manifests() + u'/' + left.front());
            EXPECT_EQ(contents(error.path()), data) << "kept as it was";
            EXPECT_TRUE(error.description().contains(error.path()));
            EXPECT_TRUE(
                error.userMessage(false, AppLanguage::english, TranslationTables::bundled())
                    ->startsWith(QStringLiteral("The list of files already")));
        }
        // Reported once; the analysis after it starts afresh, and its save is valid.
        EXPECT_EQ(store.load(profile), ManifestEntriesByPath{});
        store.save(manifestOf({entry(QStringLiteral("a.txt"))}), profile);
        EXPECT_EQ(store.load(profile).size(), 1);
    }
}

TEST_F(ManifestStoreTest, TwoDamagedFilesInOneSecondAreBothKept) {
    const QString path = store.filePath(profile);
    // Both are damaged within the clock's same second, so the second one finds the dated name
    // taken and gets -2 added to it.
    for (const QByteArray& data : {QByteArray("first"), QByteArray("second")}) {
        write(path, data);
        EXPECT_EQ(loadFailure(), ManifestStoreError::Case::damaged);
    }
    const QString stem =
        manifests() + u'/' + QFileInfo(path).completeBaseName() + QStringLiteral(".damaged-");
    EXPECT_EQ(manifestsFolder().size(), 2);
    EXPECT_EQ(contents(stem + QStringLiteral("2024-05-01-083030.json")), "first");
    EXPECT_EQ(contents(stem + QStringLiteral("2024-05-01-083030-2.json")), "second");
}

TEST_F(ManifestStoreTest, UnreadableFileIsReportedAndLeftInPlace) {
    const QString path = store.filePath(profile);
    // Something that opens but cannot be read as a file; works for root too.
    ASSERT_TRUE(QDir().mkpath(path));
    // A read failure says nothing about the contents, so unlike damage it must not move anything.
    EXPECT_EQ(loadFailure(), ManifestStoreError::Case::unreadable);
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(manifestsFolder(), QStringList{QFileInfo(path).fileName()});
    try {
        store.load(profile);
    } catch (const ManifestStoreError& error) {
        EXPECT_EQ(error.path(), path);
        // The store's error wraps the system's; reading from a directory fails with EISDIR, which
        // has to remain reachable through the causes.
        const auto* system = findInChain<SystemError>(error.cause());
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->errorNumber(), EISDIR);
    }
}

TEST_F(ManifestStoreTest, FilesThePermissionsHideAreReportedAndLeftInPlace) {
    const QString path = store.filePath(profile);
    store.save(manifestOf({entry(QStringLiteral("a.txt"))}), profile);
    const QByteArray saved = contents(path);
    // Root is not stopped by permission bits, so the body runs where they count, and the result is
    // false where that cannot be arranged.
    const bool ran = testing::runHeldByPermissions([&] {
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
        EXPECT_EQ(loadFailure(), ManifestStoreError::Case::unreadable);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
        EXPECT_EQ(contents(path), saved);

        // Damaged, and the folder refuses the rename: the file stays where it is.
        write(path, "damaged");
        // 0500 still allows the folder to be read and entered but not changed, so the file can be
        // opened and found damaged while the rename fails.
        ASSERT_EQ(::chmod(QFile::encodeName(manifests()).constData(), 0500), 0);
        EXPECT_EQ(loadFailure(), ManifestStoreError::Case::damagedNotMoved);
        ASSERT_EQ(::chmod(QFile::encodeName(manifests()).constData(), 0700), 0);
        EXPECT_EQ(contents(path), QByteArray("damaged"));
    });
    if (!ran)
        GTEST_SKIP() << "run by root, and this system refuses a user namespace, where "
                        "permissions would stop root";
}

TEST_F(ManifestStoreTest, RemoveAllDeletesTheFolderAndToleratesItsAbsence) {
    EXPECT_NO_THROW(store.removeAll());
    EXPECT_FALSE(QFileInfo::exists(manifests()));

    store.save(manifestOf({entry(QStringLiteral("a.txt"))}), profile);
    ASSERT_TRUE(QDir().mkpath(manifests() + QStringLiteral("/nested")));
    store.removeAll();
    EXPECT_FALSE(QFileInfo::exists(manifests()));

    // A base that is a file: the folder's state cannot be known, which is an error.
    const QString notAFolder = base.path() + QStringLiteral("/plain");
    write(notAFolder, "x");
    ManifestStore misplaced(notAFolder, clock);
    // Below a plain file the system answers ENOTDIR, not ENOENT, so this must not pass for a
    // folder that is simply absent.
    EXPECT_THROW(misplaced.removeAll(), SystemError);
}

TEST_F(ManifestStoreTest, BaseFolderFailureReachesTheCaller) {
    // The base folder is given as a function here and is asked for only when an operation needs
    // it: the constructor stands outside the EXPECT_THROW checks and must not throw.
    ManifestStore failing([]() -> QString { throw SystemError(EACCES, QStringLiteral("base")); },
                          clock);
    EXPECT_THROW(failing.load(profile), SystemError);
    EXPECT_THROW(failing.save({}, profile), SystemError);
    EXPECT_THROW(failing.removeAll(), SystemError);
}

TEST_F(ManifestStoreTest, LoadsDuringSavesSeeOneWholeManifest) {
    // The two manifests differ greatly in size, so a load that saw a half-written file would match
    // neither.
    const auto small = manifestOf({entry(QStringLiteral("a.txt"))});
    ManifestEntriesByPath large;
    for (int i = 0; i < 2000; ++i) {
        const ManifestEntry e = entry(QStringLiteral("folder/file-%1.txt").arg(i));
        large.insert(e.relativePath, e);
    }
    // Saved before the threads start, so no load can find the file missing and return an empty
    // manifest, which would count as a failure.
    store.save(small, profile);
    std::atomic<bool> failed = false;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round) {
                try {
                    // Threads 0 and 2 save, 1 and 3 load; each saver alternates between large on
                    // even rounds and small on odd ones.
                    if (t % 2 == 0) {
                        store.save(round % 2 ? small : large, profile);
                    } else {
                        const auto loaded = store.load(profile);
                        if (loaded != small && loaded != large)
                            failed = true;
                    }
                } catch (...) {
                    // An exception leaving a thread's function would end the whole program, so it
                    // is turned into a failure here.
                    failed = true;
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_FALSE(failed);
    EXPECT_EQ(manifestsFolder().size(), 1) << "no temporary or damaged file left";
}

// Two processes deploying to one destination at once (the application and a command-line
// run): each records its transfers through `update`, and neither writes back a manifest that
// misses the other's entries.
TEST_F(ManifestStoreTest, TwoProcessesUpdatingAtOnceKeepEveryEntry) {
    constexpr int perProcess = 10;
    const QString folder = base.path();
    const bool ran = testing::runInProcessesAtOnce(2, [&](int process) {
        // Each process has its own store, so nothing in memory can coordinate them; only the
        // shared folder can.
        ManifestStore own(folder, clock);
        try {
            for (int i = 0; i < perProcess; ++i) {
                // The process number is part of the path, so the entries never collide and a lost
                // one lowers the count.
                const ManifestEntry added =
                    entry(QStringLiteral("p%1/f%2.txt").arg(process).arg(i));
                own.update(profile, [&](ManifestEntriesByPath& manifest) {
                    manifest.insert(added.relativePath, added);
                });
            }
        } catch (...) {
            // A non-zero result reports the failure to the parent, as an exception would not cross
            // the process boundary.
            return 1;
        }
        return 0;
    });
    ASSERT_TRUE(ran);
    // 2 x 10 = 20 entries. If one process had read the file and then saved after the other's
    // update, the other's entry would be missing.
    EXPECT_EQ(store.load(profile).size(), 2 * perProcess);
}

// A transfer's outcome is written without a table of its entries: the file holds the bytes of
// the table that the removals and insertions would have left, whether the placed files are
// new, replace a stored entry spelled the same, or replace one spelled in another Unicode form
// (or ordered otherwise by UTF-16 units than by code points), with or without a stored file.
TEST_F(ManifestStoreTest, ARecordingWritesWhatTheUpdatedTableWouldHold) {
    QRandomGenerator random(20261228);
    // No file, a single entry and a manifest of some size; with 0 nothing is saved, so recording
    // has to create the file.
    for (const int storedCount : {0, 1, 3000}) {
        SCOPED_TRACE(storedCount);
        const QString path = store.filePath(profile);
        QFile::remove(path);
        ManifestEntriesByPath expected = randomManifest(random, storedCount);
        if (storedCount > 0)
            store.save(expected, profile);

        ManifestStore::Recording recording;
        const QStringList storedKeys = expected.keys();
        for (qsizetype i = 0; i < storedKeys.size(); i += 7) {
            recording.removedKeys.push_back(storedKeys.at(i));
            expected.remove(storedKeys.at(i));
        }
        std::vector<ManifestEntry> placed;
        QSet<QString> placedKeys;
        // Takes an entry only if its key is new, so that placed has one entry per key and the
        // order of insertion into expected cannot matter.
        const auto place = [&](ManifestEntry e) {
            if (placedKeys.contains(unicode::nfc(e.relativePath)))
                return;
            placedKeys.insert(unicode::nfc(e.relativePath));
            placed.push_back(e);
        };
        for (qsizetype i = 3; i < storedKeys.size(); i += 5) {
            const QString& key = storedKeys.at(i);
            // Removed keys are skipped; index 28, for one, is both a multiple of 7 and in the
            // series 3, 8, 13.
            if (!expected.contains(key))
                continue;
            // Every other one in its decomposed spelling, which the table keys as the stored one.
            const QString spelling =
                i % 2 ? expected.value(key).relativePath.normalized(QString::NormalizationForm_D)
                      : expected.value(key).relativePath;
            // The index as size marks the entry as the new one, so keeping the stored entry by
            // mistake would change the bytes.
            place(sized(spelling, qint64(i)));
        }
        for (const auto& [key, e] : randomManifest(random, 400).asKeyValueRange())
            place(e);
        // Insertions come after removals, so a key that was removed and also placed is present in
        // the result.
        for (const ManifestEntry& e : placed)
            expected.insert(unicode::nfc(e.relativePath), e);
        // Sorts by the UTF-16 units of the paths, the order of QString's operator<, which is also
        // the members' order in the file.
        std::sort(placed.begin(), placed.end(), [](const ManifestEntry& a, const ManifestEntry& b) {
            return a.relativePath < b.relativePath;
        });
        // The recording gets a count and a function that gives the entry at an index. The function
        // refers to placed, which therefore has to stay alive and unchanged until record returns.
        recording.placed = {placed.size(), [&](std::size_t i) { return placed[i]; }};

        store.record(profile, recording);
        EXPECT_EQ(contents(path), ManifestStore::encode(expected));
        EXPECT_EQ(exactly(store.load(profile)), exactly(expected));
    }
}

TEST_F(ManifestStoreTest, ARecordingOverAManifestThatCannotBeDecodedWritesNothing) {
    const QString path = store.filePath(profile);
    write(path, "{\"a.txt\": ");
    const std::vector<ManifestEntry> placed{entry(QStringLiteral("b.txt"))};
    // The stored text must be decodable before anything is written, since its entries have to be
    // carried over.
    EXPECT_THROW(
        store.record(profile, {{}, {placed.size(), [&](std::size_t i) { return placed[i]; }}}),
        ManifestStoreError);
    EXPECT_FALSE(QFile::exists(path)) << "moved aside, not replaced by this run's entries";
}

TEST_F(ManifestStoreTest, AnUpdateOfAManifestThatCannotBeDecodedWritesNothing) {
    const QString path = store.filePath(profile);
    write(path, "{\"a.txt\": ");
    // Shows whether the callback ran. It must not, since it would be working on a table that does
    // not hold what the file recorded.
    bool changed = false;
    EXPECT_THROW(store.update(profile, [&](ManifestEntriesByPath&) { changed = true; }),
                 ManifestStoreError);
    EXPECT_FALSE(changed);
    EXPECT_FALSE(QFile::exists(path)) << "moved aside, not replaced by an empty manifest";
}

} // namespace
} // namespace vistrel
