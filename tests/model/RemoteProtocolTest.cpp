/*
 * Pins the raw texts of protocols, conflict policies and change actions, and the port, encryption
 * and label derived from a protocol. Parsing is strict: text that differs in case gives nullopt
 * and is not mapped to a near match.
 */
#include "model/RemoteProtocol.h"

#include "model/ChangeAction.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(RemoteProtocolTest, RawValuesAreExactAndCaseSensitive) {
    // A round trip shows that both directions agree, not what the text is. The literal comparisons
    // below catch a renaming made on both sides at once.
    for (RemoteProtocol protocol : allRemoteProtocols)
        EXPECT_EQ(remoteProtocolFromRawValue(rawValue(protocol)), protocol);
    EXPECT_EQ(remoteProtocolFromRawValue(QStringLiteral("SFTP")), std::nullopt);
    EXPECT_EQ(remoteProtocolFromRawValue(QStringLiteral("ftps")), std::nullopt);
    EXPECT_EQ(rawValue(RemoteProtocol::ftpsImplicit), QStringLiteral("ftpsImplicit"));
    for (AutoRemoteConflictPolicy policy : allAutoRemoteConflictPolicies)
        EXPECT_EQ(autoRemoteConflictPolicyFromRawValue(rawValue(policy)), policy);
    EXPECT_EQ(autoRemoteConflictPolicyFromRawValue(QStringLiteral("Ask")), std::nullopt);
}

TEST(RemoteProtocolTest, PortsAndEncryptionFollowTheKindOfDestination) {
    EXPECT_EQ(defaultPort(RemoteProtocol::sftp), 22);
    EXPECT_EQ(defaultPort(RemoteProtocol::ftp), 21);
    EXPECT_EQ(defaultPort(RemoteProtocol::ftpsImplicit), 990);
    EXPECT_EQ(defaultPort(RemoteProtocol::ftpPlain), 21);
    // A local destination still yields a port, the same 22 as SFTP.
    EXPECT_EQ(defaultPort(RemoteProtocol::local), 22);
    EXPECT_TRUE(isEncrypted(RemoteProtocol::ftpsImplicit));
    EXPECT_FALSE(isEncrypted(RemoteProtocol::ftpPlain));
    EXPECT_EQ(displayName(RemoteProtocol::ftpPlain), QStringLiteral("FTP - non chiffré"));
}

TEST(ChangeActionTest, RawValuesAndMutations) {
    // The enumerators end in an underscore because delete and protected are C++ keywords. The
    // underscore must not reach the raw text.
    EXPECT_EQ(rawValue(ChangeAction::delete_), QStringLiteral("delete"));
    EXPECT_EQ(rawValue(ChangeAction::protected_), QStringLiteral("protected"));
    for (ChangeAction action : allChangeActions)
        EXPECT_EQ(changeActionFromRawValue(rawValue(action)), action);
    EXPECT_EQ(changeActionFromRawValue(QStringLiteral("Add")), std::nullopt);
    EXPECT_TRUE(isMutation(ChangeAction::delete_));
    EXPECT_FALSE(isMutation(ChangeAction::unmanagedRemote));
}

} // namespace
} // namespace vistrel
