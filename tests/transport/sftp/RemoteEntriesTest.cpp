/*
 * Checks how one SFTP directory entry is classified and made into a snapshot, then how a whole
 * listing is collected from a scripted server. The listing tests go through listingFailure, which
 * plays the server on a second thread while the calling thread waits for the client's result.
 * Names are sent as raw bytes, so a test can also send some that are not valid UTF-8.
 */
#include "transport/sftp/RemoteEntries.h"

#include "core/Executor.h"
#include "support/WaitFor.h"
#include "transport/common/RemoteNameError.h"
#include "transport/sftp/ScriptedSFTPServer.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace sftpwire;
using testing::ScriptedSFTPServer;

Attributes withPermissions(std::optional<std::uint32_t> permissions) {
    Attributes attributes;
    attributes.permissions = permissions;
    return attributes;
}

TEST(RemoteEntryKindTest, TheLenientAndTheStrictRuleReadTypeBitsThenTheLongName) {
    struct Case {
        std::optional<std::uint32_t> permissions;
        std::optional<QString> longName;
        RemoteEntryKind lenient;
        SnapshotKind strict;
    };
    // Type bits win over the long name: 0040755 with "-" is a directory. 0000644 carries
    // permissions but no type bits; the lenient rule then settles for a regular file, while the
    // strict one goes on to the "d" of "drwx". Where nothing names a plain file or a directory,
    // the strict rule answers symbolicLink, as in the last two rows.
    const Case cases[] = {
        {0040755, QStringLiteral("-"), RemoteEntryKind::directory, SnapshotKind::directory},
        {0100644, QStringLiteral("d"), RemoteEntryKind::regularFile, SnapshotKind::regularFile},
        {0120777, {}, RemoteEntryKind::symbolicLink, SnapshotKind::symbolicLink},
        {0010644, {}, RemoteEntryKind::regularFile, SnapshotKind::symbolicLink}, // a FIFO
        {0000644, QStringLiteral("drwx"), RemoteEntryKind::regularFile, SnapshotKind::directory},
        {std::nullopt, QStringLiteral("drwxr-xr-x 2 u g 0 x"), RemoteEntryKind::directory,
         SnapshotKind::directory},
        {std::nullopt, QStringLiteral("lrwx"), RemoteEntryKind::symbolicLink,
         SnapshotKind::symbolicLink},
        {std::nullopt, QStringLiteral("-rw-"), RemoteEntryKind::regularFile,
         SnapshotKind::regularFile},
        {std::nullopt, QStringLiteral("crw-"), RemoteEntryKind::regularFile,
         SnapshotKind::symbolicLink},
        {std::nullopt, QString(), RemoteEntryKind::regularFile, SnapshotKind::symbolicLink},
        {std::nullopt, std::nullopt, RemoteEntryKind::regularFile, SnapshotKind::symbolicLink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longName.value_or(QStringLiteral("(none)")).toStdString() + " " +
                     std::to_string(c.permissions.value_or(0)));
        const Attributes attributes = withPermissions(c.permissions);
        // The lenient call gets an empty string for a missing long name, so the last two rows are
        // the same to it; the strict call is handed the optional itself.
        EXPECT_EQ(remoteEntryKind(attributes, c.longName.value_or(QString())), c.lenient);
        EXPECT_EQ(remoteEntrySnapshotKind(attributes, c.longName), c.strict);
    }
}

TEST(RemoteEntrySnapshotTest, TakesTheSizeAndTheTimeOnlyWhenSent) {
    RemoteEntry entry{QStringLiteral("a.txt"), {}, {}};
    FileSnapshot bare = remoteEntrySnapshot(QString(), entry, SnapshotKind::regularFile);
    EXPECT_EQ(bare.relativePath, QStringLiteral("a.txt"));
    // A size that was not sent becomes 0, whereas a missing time stays absent, so only the time
    // shows that it was left out.
    EXPECT_EQ(bare.size, 0);
    EXPECT_FALSE(bare.modifiedAt);
    EXPECT_FALSE(bare.sha256);

    entry.attributes.size = 12;
    // The access time differs from the modification time, so a snapshot that took the wrong one
    // would fail below.
    entry.attributes.accessTime = 5;
    entry.attributes.modificationTime = 1700000000;
    const FileSnapshot full =
        remoteEntrySnapshot(QStringLiteral("www/css"), entry, SnapshotKind::regularFile);
    EXPECT_EQ(full.relativePath, QStringLiteral("www/css/a.txt"));
    EXPECT_EQ(full.size, 12);
    EXPECT_EQ(full.modifiedAt, Date::fromSecondsSince1970(1700000000));
}

// Serves one listing of `names` (raw bytes) in two batches.
void serveListing(ScriptedSFTPServer& server, const std::vector<QByteArray>& names) {
    // The first request opens the folder; its id has to come back with the handle, or the client
    // could not match the answer.
    const std::uint32_t open = ScriptedSFTPServer::idOf(server.readPacket());
    server.send(PacketWriter(type::handle).u32(open).string(QByteArrayLiteral("d")).finish());
    // Five names go out as two and three, two names as one and one. A clash or a bad name at the
    // end therefore arrives in a later batch than the first name.
    const std::size_t half = names.size() / 2;
    for (const auto& [from, to] : {std::pair{std::size_t(0), half}, {half, names.size()}}) {
        const std::uint32_t id = ScriptedSFTPServer::idOf(server.readPacket());
        PacketWriter batch(type::name);
        batch.u32(id).u32(std::uint32_t(to - from));
        for (std::size_t i = from; i < to; ++i)
            batch.string(names[i]).string(QByteArrayLiteral("-rw-r--r-- x")).u32(0);
        server.send(batch.finish());
    }
    // After an error the client stops reading and closes; either way the next is answered.
    for (;;) {
        const QByteArray packet = server.readPacket();
        if (packet.isEmpty())
            return;
        const std::uint32_t id = ScriptedSFTPServer::idOf(packet);
        // Status 1 is end of file and ends the listing for a READDIR; 0 is the plain success that
        // a CLOSE expects. An empty packet, handled above, means the channel is gone.
        server.sendStatus(id, packet[0] == char(type::readdir) ? 1 : 0);
        if (packet[0] == char(type::close))
            return;
    }
}

// Runs one listing of `names` and returns its failure, or null if it succeeded. `entries` is
// written only on success, so after a failure it still holds what it held before.
std::exception_ptr listingFailure(const std::vector<QByteArray>& names,
                                  std::vector<RemoteEntry>* entries = nullptr) {
    ScriptedSFTPServer server;
    auto client = server.startClient();
    // Declared after the server, so it is destroyed before the server that its task refers to.
    Executor serverThread({});
    serverThread.post([&server, &names] { serveListing(server, names); });
    try {
        auto listed = vistrel::testing::waitFor(
            listRemoteEntries(*client, QStringLiteral("/site"), QStringLiteral("site")));
        if (entries)
            *entries = std::move(listed);
    } catch (...) {
        // Closing on this path too lets serveListing read an empty packet and return if it is
        // still waiting for a request.
        client->close();
        return std::current_exception();
    }
    client->close();
    return nullptr;
}

TEST(ListRemoteEntriesTest, JoinsTheBatchesInOrderWithoutTheDots) {
    std::vector<RemoteEntry> entries;
    ASSERT_EQ(listingFailure({".", "b", "..", "a", "c"}, &entries), nullptr);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, QStringLiteral("b"));
    EXPECT_EQ(entries[1].name, QStringLiteral("a"));
    EXPECT_EQ(entries[2].name, QStringLiteral("c"));
    EXPECT_EQ(entries[2].longName, QStringLiteral("-rw-r--r-- x"));

    EXPECT_EQ(listingFailure({".", ".."}, &entries), nullptr);
    EXPECT_TRUE(entries.empty());
    // Identical bytes are accepted even across two batches; the refusal of twins further down
    // needs names whose bytes differ.
    EXPECT_EQ(listingFailure({"same", "same"}, &entries), nullptr) << "identical bytes";
}

TEST(ListRemoteEntriesTest, RefusesNamesThatCannotBeTrusted) {
    // The valid "a" fills the first batch, so each refusal comes after a good name was already
    // taken. `shown` is the name as the error spells it: the single byte e9 becomes the four
    // characters \xe9. The NUL case gives its length of 3, since a plain C string would end after
    // "b".
    const struct {
        const char* name;
        std::vector<QByteArray> names;
        const char* shown;
        EntryRefusal reason;
    } refused[] = {
        {"a slash", {"a", "b/c"}, "b/c", EntryRefusal::slash},
        {"NUL", {"a", QByteArray("b\0c", 3)}, "b\\x00c", EntryRefusal::controlCharacter},
        {"not UTF-8", {"a", "caf\xe9"}, "caf\\xe9", EntryRefusal::notUTF8},
        {"an overlong form", {"a", "\xc0\xaf"}, "\\xc0\\xaf", EntryRefusal::notUTF8},
        {"empty", {"a", ""}, "", EntryRefusal::emptyName},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const std::exception_ptr failure = listingFailure(c.names);
        const auto* error = findInChain<RemoteNameError>(failure);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(*error, RemoteNameError::refused(QStringLiteral("site"),
                                                   QString::fromUtf8(c.shown), c.reason));
    }
    // Both names read as "café": the first has one code point for the accented letter, the second
    // an "e" followed by a combining accent. Their bytes differ but they are canonically
    // equivalent in Unicode, and the error names the later one. With three names the first batch
    // holds one, so the clash spans the batches.
    const std::exception_ptr twinFailure = listingFailure({"caf\xc3\xa9", "x", "cafe\xcc\x81"});
    const auto* twin = findInChain<RemoteNameError>(twinFailure);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->folder(), QStringLiteral("site"));
    EXPECT_EQ(twin->name(), QString::fromUtf8("cafe\xcc\x81"));
}

} // namespace
} // namespace vistrel
