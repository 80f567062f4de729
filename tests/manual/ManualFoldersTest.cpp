/*
 * Checks folder creation and renaming through the manual transfer service, on the local side and
 * on a destination reached by the local protocol, so both outcomes can be read from disk. The
 * fixture wraps each service call so that it returns the exception thrown, or null, and the tests
 * compare its case and then look at what is left. The last test swaps the disk for an in-memory
 * destination, where it can withdraw the rename operation and count the calls made.
 */
#include "local/LocalTransport.h"
#include "manual/ManualTestFixture.h"
#include "model/ManualDeploymentError.h"
#include "support/FakeClock.h"
#include "support/FakeManualAccess.h"
#include "support/WaitFor.h"

namespace vistrel::testing {
namespace {

using Operation = FakeManualAccess::Operation;

class ManualFoldersTest : public ManualServiceTest {
protected:
    void SetUp() override {
        ManualServiceTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(target()));
        ASSERT_TRUE(QDir().mkpath(beside(QStringLiteral("app"))));
        profile.connectionProtocol = RemoteProtocol::local;
    }

    QString target() const { return beside(QStringLiteral("target")); }

    std::exception_ptr createFolder(ManualPaneSide side, const QString& path,
                                    const ProtectionPolicy& protection = open()) {
        return caught([&] {
            testing::waitFor(
                localService.createFolder(side, path, local(), profile, {}, protection, {}));
        });
    }
    std::exception_ptr rename(ManualPaneSide side, const QString& path, const QString& name,
                              const ProtectionPolicy& protection = open()) {
        return caught([&] {
            testing::waitFor(
                localService.rename(side, path, name, local(), profile, {}, protection, {}));
        });
    }
    static ProtectionPolicy open() { return ProtectionPolicy(std::vector<ProtectionRule>{}); }
    static ProtectionPolicy protecting(const QString& path) {
        return ProtectionPolicy(std::vector<ProtectionRule>{}, {}, {}, {}, {{path, true, true}});
    }

    // The destination of a profile whose protocol is `local`, through its real transport.
    DestinationTransportFactory localTargets{
        nullptr, nullptr, [this](const TransportSettings&) {
            auto transport = std::make_unique<LocalTransport>();
            transport->io = std::make_shared<LocalIO>();
            transport->clock = std::make_shared<FakeClock>(Date::fromSecondsSince1970(1.8e9));
            transport->resolveTarget = [this](const SyncProfile&) {
                return LocalTarget{target(), std::nullopt, std::nullopt,
                                   beside(QStringLiteral("app"))};
            };
            return transport;
        }};
    // Takes localTargets in its constructor, so it must stay declared after it: members are
    // initialised in declaration order.
    ManualTransferService localService{pool, localTargets};
    SyncProfile profile{QUuid::createUuid(), QStringLiteral("Site")};
};

TEST_F(ManualFoldersTest, FoldersAreCreatedOnEitherSideAndExistingOnesAccepted) {
    for (const ManualPaneSide side : allManualPaneSides) {
        const QString root = side == ManualPaneSide::local ? local() : target();
        EXPECT_EQ(createFolder(side, QStringLiteral("a/b/c")), nullptr);
        EXPECT_TRUE(QFileInfo(root + QStringLiteral("/a/b/c")).isDir());
        // The call above already made a/b as a parent of c, so this one meets an existing folder
        // and must succeed.
        EXPECT_EQ(createFolder(side, QStringLiteral("a/b")), nullptr);
        write(root + QStringLiteral("/file"), "f");
        EXPECT_EQ(manualCase(createFolder(side, QStringLiteral("file"))),
                  ManualTransferError::Case::unsupportedEntry);
        // Only p is protected, yet p/q is refused: creating it would mean making p. The check at
        // the end of the loop confirms that p was not left behind.
        EXPECT_EQ(
            manualCase(createFolder(side, QStringLiteral("p/q"), protecting(QStringLiteral("p")))),
            ManualTransferError::Case::protectedPath);
        // Refused with an empty rule list and below a parent that does not exist: the name alone
        // is enough.
        EXPECT_EQ(manualCase(createFolder(side, QStringLiteral("x/.vistrel-backups"))),
                  ManualTransferError::Case::protectedPath);
        EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/p")));
    }
}

TEST_F(ManualFoldersTest, RenamesOnEitherSideNeverReplaceAnotherItem) {
    for (const ManualPaneSide side : allManualPaneSides) {
        const QString root = side == ManualPaneSide::local ? local() : target();
        write(root + QStringLiteral("/site/old/x.txt"), "x");
        write(root + QStringLiteral("/site/taken.txt"), "t");
        // The spaces around the name are dropped, so site/old becomes site/new, and x.txt moves
        // with it.
        EXPECT_EQ(rename(side, QStringLiteral("site/old"), QStringLiteral("  new ")), nullptr);
        EXPECT_EQ(read(root + QStringLiteral("/site/new/x.txt")), QByteArray("x"));
        EXPECT_EQ(manualCase(rename(side, QStringLiteral("site/new"), QStringLiteral("taken.txt"))),
                  ManualTransferError::Case::alreadyExists);
        // The protected path is a file inside the folder; moving the folder would move it too, so
        // the whole rename is refused.
        EXPECT_EQ(manualCase(rename(side, QStringLiteral("site/new"), QStringLiteral("moved"),
                                    protecting(QStringLiteral("site/new/x.txt")))),
                  ManualTransferError::Case::protectedPath);
        EXPECT_TRUE(QFileInfo(root + QStringLiteral("/site/new")).isDir());
        // A new name is a single path component, so one with a slash is refused. The error is of
        // another type than manualCase looks for, and badName keeps the exception alive while
        // refusal points into it.
        const auto badName = rename(side, QStringLiteral("site/new"), QStringLiteral("a/b"));
        const auto* refusal = findInChain<ManualDeploymentError>(badName);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->errorCase(), ManualDeploymentError::Case::invalidItemName);
    }
}

TEST_F(ManualFoldersTest, ADestinationWithoutRenameRefusesAndOneWithItChecksTheSubtree) {
    FakeManualAccess fake;
    fake.offersRename = false;
    fake.addFolder(QStringLiteral("d"));
    fake.addFolder(QStringLiteral("d/inner"));
    fake.addFile(QStringLiteral("d/inner/secret.txt"), "s");
    ManualRemoteAccess without = fake.access();
    const auto renameWith = [&](ManualRemoteAccess& access, const ProtectionPolicy& protection) {
        return caught([&] {
            testing::waitFor(ManualTransferService::renameRemoteItem(
                access, QStringLiteral("d"), QStringLiteral("e"), protection, profile,
                QStringLiteral("e"), {}));
        });
    };
    EXPECT_EQ(manualCase(renameWith(without, open())), ManualTransferError::Case::unsupportedEntry);
    fake.offersRename = true;
    // Taken again after offersRename changes, so that this access is built with the rename on
    // offer.
    ManualRemoteAccess with = fake.access();
    // The rule names the path after the move: d/inner/secret.txt would become e/inner/secret.txt,
    // so the check has to carry the subtree over to its new place.
    EXPECT_EQ(manualCase(renameWith(with, protecting(QStringLiteral("e/inner/secret.txt")))),
              ManualTransferError::Case::protectedPath);
    // Neither refusal got as far as the destination; the count is read before the rename that
    // succeeds.
    EXPECT_EQ(fake.calls(Operation::rename), 0);
    EXPECT_EQ(renameWith(with, open()), nullptr);
    EXPECT_TRUE(fake.fileContent(QStringLiteral("e/inner/secret.txt")));
}

} // namespace
} // namespace vistrel::testing
