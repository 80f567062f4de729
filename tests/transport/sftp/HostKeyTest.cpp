/*
 * Checks host key fingerprints against ssh-keygen, the strictness of the Base64 decoder, and that
 * a pinned channel withholds the login until the key matches. The first test runs the real
 * ssh-keygen, which must be on the path, and the others use fixed texts. The channel test computes
 * its pin with the same hostKeyFingerprint and hands establishPinnedChannel a scripted connection
 * that notes whether a login was tried.
 */
#include "core/Sha256.h"
#include "transport/common/SFTPConnectionError.h"
#include "transport/sftp/HostKeyFingerprint.h"
#include "transport/sftp/SFTPError.h"
#include "transport/sftp/SSHConnection.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void. After a failed run
    // the caller therefore goes on with whatever was printed.
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(HostKeyFingerprintTest, EqualsSshKeygenForEveryKeyTypeWhateverTheComment) {
    const QTemporaryDir folder;
    for (const char* type : {"ed25519", "ecdsa", "rsa"}) {
        SCOPED_TRACE(type);
        const QString key = folder.filePath(QString::fromLatin1(type));
        // The passphrase and file are given as arguments so that ssh-keygen does not prompt for
        // them. It writes the public key beside the private one with .pub added, which the steps
        // below read.
        run(QStringLiteral("ssh-keygen"),
            {QStringLiteral("-q"), QStringLiteral("-t"), QString::fromLatin1(type),
             QStringLiteral("-N"), QString(), QStringLiteral("-f"), key});
        // The output reads "256 SHA256:... comment (TYPE)", so the second word is the fingerprint.
        // value(1) gives an empty string when there is no such word, where an index would be out
        // of range.
        const QString expected =
            run(QStringLiteral("ssh-keygen"), {QStringLiteral("-lf"), key + QStringLiteral(".pub")})
                .split(u' ')
                .value(1);
        QFile file(key + QStringLiteral(".pub"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList words = QString::fromUtf8(file.readAll()).trimmed().split(u' ');
        const QString bare = words[0] + u' ' + words[1];
        EXPECT_EQ(hostKeyFingerprint(bare), expected);
        EXPECT_EQ(hostKeyFingerprint(bare + QStringLiteral("  a comment")), expected);
        EXPECT_EQ(hostKeyFingerprint(QStringLiteral("  ") + bare), expected);
    }
}

// Works the fingerprint out independently: the digest's hex is turned back into 32 raw bytes, then
// into Base64 without padding. Those bytes take 44 characters, one of them "=", so 43 remain; with
// the seven of "SHA256:" that makes the 50 checked below.
QString fingerprintOfBytes(const QByteArray& bytes) {
    QByteArray encoded = QByteArray::fromHex(Sha256::hex(bytes).toLatin1()).toBase64();
    return QStringLiteral("SHA256:") + QString::fromLatin1(encoded.replace("=", ""));
}

TEST(HostKeyFingerprintTest, ATextWithoutABase64BlobHashesItsUtf8Bytes) {
    // The first text has no second word, the second has a character outside the alphabet, and the
    // third has a line break inside the blob. Each is hashed whole, while "x QUJD" below hashes
    // just the decoded bytes "ABC".
    for (const QString& text : {QStringLiteral("clé"), QStringLiteral("ssh-ed25519 AAA*"),
                                QStringLiteral("ssh-ed25519 QUJD\nRA==")}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(hostKeyFingerprint(text), fingerprintOfBytes(text.toUtf8()));
    }
    EXPECT_EQ(hostKeyFingerprint(QStringLiteral("x QUJD")), fingerprintOfBytes("ABC"));
    EXPECT_EQ(hostKeyFingerprint(QStringLiteral("x QUJD")).size(), 50);
}

TEST(HostKeyFingerprintTest, TheBase64DecoderTakesOnlyStrictText) {
    // An empty text is valid and decodes to no bytes, which differs from nullopt. In "QR==" the R
    // stands for 010001, of which just the first two bits belong to the byte; the other four must
    // be zero, as they are in "QQ==".
    const std::pair<const char*, std::optional<QByteArray>> cases[] = {
        {"QUJD", QByteArray("ABC")}, {"QUI=", QByteArray("AB")}, {"QQ==", QByteArray("A")},
        {"", QByteArray()},          {"QUJ", std::nullopt}, // no padding
        {"QU I=", std::nullopt},                            // white space
        {"QUJD\n", std::nullopt},                           // line break
        {"QR==", std::nullopt},                             // stray bits after the last byte
        {"QUJ=", std::nullopt},                             // stray bits after the last byte
        {"QQ==QUJD", std::nullopt},                         // data after the padding
        {"Q===", std::nullopt},                             // too much padding
        {"QU-_", std::nullopt},                             // the URL alphabet
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(decodeStrictBase64(QByteArray(text)), expected);
    }
}

// A handshake whose every step is scripted; it records whether a login was tried.
class FakeConnection final : public SSHConnection {
public:
    FakeConnection(std::optional<QString> key, bool& loggedIn)
        : m_key(std::move(key))
        , m_loggedIn(loggedIn) {}
    std::optional<QString> serverKey() override { return m_key; }
    void login(const QString&) override { m_loggedIn = true; }
    void openSftp() override {}
    int descriptor() const override { return -1; }
    short pollEvents(bool) const override { return 0; }
    std::size_t readSome(char*, std::size_t) override { return 0; }
    std::size_t writeSome(const char*, std::size_t) override { return 0; }

private:
    std::optional<QString> m_key;
    // A reference to the test's own flag, because the connection is handed over in a unique_ptr
    // and may be gone when the test looks. The flag must outlive the connection.
    bool& m_loggedIn;
};

TEST(PinnedChannelTest, LogsInOnlyWhenTheKeyHasThePinnedFingerprint) {
    // The blob decodes to "ABC" and the other key's QUJE to "ABD", so both are well formed and
    // differ in fingerprint alone.
    const QString key = QStringLiteral("ssh-ed25519 QUJD");
    const QString pin = hostKeyFingerprint(key);
    struct Case {
        const char* name;
        std::optional<QString> key;
        std::optional<SFTPConnectionError::Case> failure;
    };
    const Case cases[] = {
        {"no key read", std::nullopt, SFTPConnectionError::Case::invalidRemoteEntry},
        {"another key", QStringLiteral("ssh-ed25519 QUJE"),
         SFTPConnectionError::Case::hostKeyChanged},
        {"the pinned key", key, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool loggedIn = false;
        try {
            const EstablishedChannel channel = establishPinnedChannel(
                std::make_unique<FakeConnection>(c.key, loggedIn), pin, QStringLiteral("secret"));
            EXPECT_FALSE(c.failure);
            EXPECT_EQ(channel.fingerprint, pin);
        } catch (const SFTPConnectionError& error) {
            ASSERT_TRUE(c.failure);
            EXPECT_EQ(error.errorCase(), *c.failure);
            if (*c.failure == SFTPConnectionError::Case::invalidRemoteEntry) {
                EXPECT_EQ(error.detail(), QStringLiteral("clé d’hôte absente"));
            }
            if (*c.failure == SFTPConnectionError::Case::hostKeyChanged) {
                // The error carries both sides: the pin that was expected and the fingerprint of
                // the key the server showed.
                EXPECT_EQ(error.fingerprint(), pin);
                EXPECT_EQ(error.receivedFingerprint(), hostKeyFingerprint(*c.key));
            }
        }
        // Checked after success and failure alike: a refusal has to come before login, so that the
        // password is not handed over for a wrong or missing key.
        EXPECT_EQ(loggedIn, !c.failure);
    }
}

} // namespace
} // namespace vistrel
