/*
 * Checks the password-protected container around an archive document. The tests encrypt and
 * decrypt byte arrays, comparing the container's layout, the error given for each damaged
 * position, and the limits on passwords and sizes. Many pass a CountingDerivation in place of the
 * default key derivation, and one reads its call count to show that bad input is refused before
 * that costly step. The openssl command and a Python script serve as outside references for the
 * key and for the whole container, so both programs must be present.
 */
#include "archives/ArchiveEncryption.h"

#include "archives/ArchiveTestSupport.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::CountingDerivation;
using testing::thrownCase;
namespace encryption = archiveEncryption;

const QString password = QStringLiteral("correcthorsebattery");
// Fixed inputs with their 32-byte result for 600,000 rounds. The key is compared with both our
// derivation and openssl's, so a wrong constant cannot hide a wrong derivation.
const QByteArray knownSalt = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
const QByteArray knownKey =
    QByteArray::fromHex("85fb07fe0d66b166b1d07a1be9f5d4d1e2efa7dbce5df2bc73f182a96139a656");

TEST(ArchiveEncryptionTest, TheKeyIsPbkdf2HmacSha256AsOpensslComputesIt) {
    EXPECT_EQ(encryption::deriveKey(password.toUtf8(), knownSalt, 600'000).toHex(),
              knownKey.toHex());
    // Runs the command found on the PATH, which must offer the kdf subcommand. The salt is passed
    // as hex, the password as plain text.
    QProcess openssl;
    openssl.start(
        QStringLiteral("openssl"),
        {QStringLiteral("kdf"), QStringLiteral("-keylen"), QStringLiteral("32"),
         QStringLiteral("-kdfopt"), QStringLiteral("digest:SHA256"), QStringLiteral("-kdfopt"),
         QStringLiteral("pass:") + password, QStringLiteral("-kdfopt"),
         QStringLiteral("hexsalt:") + QString::fromLatin1(knownSalt.toHex()),
         QStringLiteral("-kdfopt"), QStringLiteral("iter:600000"), QStringLiteral("PBKDF2")});
    // False also when the program could not be started, so a missing openssl fails here and not at
    // the comparison.
    ASSERT_TRUE(openssl.waitForFinished(60'000));
    // The command prints pairs of upper-case hex digits separated by colons. Colons, line end and
    // case are evened out before comparing.
    const QByteArray printed = openssl.readAllStandardOutput().trimmed().replace(':', "");
    EXPECT_EQ(printed.toLower(), knownKey.toHex());
}

TEST(ArchiveEncryptionTest, TheHeaderNamesTheFormatAndEachContainerIsNew) {
    CountingDerivation derivation;
    const QByteArray document("{\"a\": 1}");
    const QByteArray first = encryption::encrypt(document, password, derivation.function());
    const QByteArray second = encryption::encrypt(document, password, derivation.function());
    EXPECT_EQ(first.first(24),
              QByteArray::fromHex("5669737472656c2d456e637279707465640a0101000927c0"));
    // Layout: 24 bytes of header, 16 of salt (40 so far), 12 of nonce, the encrypted document at
    // its own length, and 16 closing bytes. The 8-byte document here gives 76.
    EXPECT_EQ(first.size(), 40 + 12 + document.size() + 16);
    // Takes 28 bytes from offset 24, the salt and nonce together. The same document and password
    // must not give the same pair twice.
    EXPECT_NE(first.sliced(24, 28), second.sliced(24, 28)) << "salt and nonce are drawn anew";
    EXPECT_EQ(encryption::decrypt(first, password, derivation.function()), document);
    EXPECT_EQ(encryption::decrypt(second, password, derivation.function()), document);

    // An empty document is allowed and gives the smallest container, 40 + 12 + 0 + 16 = 68 bytes.
    // One byte less cannot be a container, so it is a format error and not a wrong password.
    const QByteArray empty = encryption::encrypt({}, password, derivation.function());
    EXPECT_EQ(empty.size(), 68);
    EXPECT_EQ(encryption::decrypt(empty, password, derivation.function()), QByteArray());
    EXPECT_EQ(thrownCase([&] { encryption::decrypt(empty.first(67), password); }),
              QStringLiteral("invalidFormat"));
}

TEST(ArchiveEncryptionTest, EveryFlippedOrCutByteIsToldByWhereItLies) {
    CountingDerivation derivation;
    const QByteArray container =
        encryption::encrypt(QByteArray("{\"profiles\": []}"), password, derivation.function());
    const auto openCase = [&](const QByteArray& bytes) {
        return thrownCase([&] { encryption::decrypt(bytes, password, derivation.function()); });
    };
    for (qsizetype offset = 0; offset < container.size(); ++offset) {
        for (const char mask : {'\x01', '\x80', '\xFF'}) {
            QByteArray flipped = container;
            flipped[offset] = static_cast<char>(flipped[offset] ^ mask);
            // From offset 24 on, salt, nonce, content and closing bytes give the same error as a
            // wrong password, since the two cannot be told apart.
            QString expected = QStringLiteral("incorrectPasswordOrDamagedArchive");
            if (offset < 18)
                expected = QStringLiteral("invalidFormat");
            else if (offset < 20)
                expected = QStringLiteral("unsupportedEncryption");
            else if (offset < 24) {
                // A changed round count is refused only outside 600,000 to 1,200,000. From
                // 600,000, mask 0x01 on the last byte gives 600,001: in range, so another key is
                // derived and the opening fails as with a wrong password. Mask 0x80 gives 599,872,
                // which is unsupported.
                const quint32 rounds = qFromBigEndian<quint32>(flipped.constData() + 20);
                if (rounds < 600'000 || rounds > 1'200'000)
                    expected = QStringLiteral("unsupportedEncryption");
            }
            EXPECT_EQ(openCase(flipped), expected) << offset << " " << int(mask);
        }
    }
    // The 16-byte document makes a container of 84 bytes. Cuts to 0 through 67 bytes are too short
    // to be one, while cuts to 68 through 83 have a valid shape and fail only when opened.
    for (qsizetype length = 0; length < container.size(); ++length)
        EXPECT_EQ(openCase(container.first(length)),
                  length < 68 ? QStringLiteral("invalidFormat")
                              : QStringLiteral("incorrectPasswordOrDamagedArchive"))
            << length;
}

TEST(ArchiveEncryptionTest, ForeignParametersAndMissingPasswordsCostNoDerivation) {
    CountingDerivation derivation;
    QByteArray container = encryption::encrypt(QByteArray("{}"), password, derivation.function());
    // Encrypting has already used the derivation, so the count starts again before the refusals.
    derivation.calls = 0;
    QByteArray hostile = container;
    // Puts the largest 32-bit value in the round count. Accepting it would mean over four billion
    // rounds for a single attempt.
    hostile.replace(20, 4, QByteArray("\xFF\xFF\xFF\xFF", 4));
    EXPECT_EQ(thrownCase([&] { encryption::decrypt(hostile, password, derivation.function()); }),
              QStringLiteral("unsupportedEncryption"));
    EXPECT_EQ(thrownCase([&] { encryption::decrypt(container, {}, derivation.function()); }),
              QStringLiteral("passwordRequired"));
    EXPECT_EQ(thrownCase([&] {
                  encryption::decrypt(container, QString(4097, u'a'), derivation.function());
              }),
              QStringLiteral("incorrectPasswordOrDamagedArchive"));
    // Must stay before the wrong-password case below: that password has an acceptable length, so
    // finding out that it is wrong takes a derivation.
    EXPECT_EQ(derivation.calls, 0);
    EXPECT_EQ(thrownCase([&] {
                  encryption::decrypt(container, QStringLiteral("wrong password!"),
                                      derivation.function());
              }),
              QStringLiteral("incorrectPasswordOrDamagedArchive"));
    // The largest document, 10,485,760 bytes, plus 68 bytes of overhead, plus one. The filler is
    // no container at all, so the size has to be checked before the header.
    EXPECT_EQ(thrownCase([&] { encryption::decrypt(QByteArray(10'485'829, 'V'), password); }),
              QStringLiteral("tooLarge"));
}

TEST(ArchiveEncryptionTest, PasswordRules) {
    struct Case {
        QString password;
        QString confirmation;
        std::optional<QString> expected;
    };
    const QString spaced = QStringLiteral("  mot de passe  ");
    // Twelve characters are the minimum, and é counts as one although it takes two bytes in UTF-8.
    // Blanks alone do not count as a password. One that is too long, at 4097, gets the same error
    // name as one that is too short. The mismatch case uses two sufficient lengths so that only
    // the difference can be reported.
    const std::vector<Case> cases{
        {QString(11, u'a'), QString(11, u'a'), QStringLiteral("passwordTooShort")},
        {QString(12, u'a'), QString(12, u'a'), std::nullopt},
        {QString(12, u'é'), QString(12, u'é'), std::nullopt},
        {QString(12, u' '), QString(12, u' '), QStringLiteral("passwordTooShort")},
        {QString(4097, u'a'), QString(4097, u'a'), QStringLiteral("passwordTooShort")},
        {spaced, spaced, std::nullopt},
        {QString(12, u'a'), QString(13, u'a'), QStringLiteral("passwordMismatch")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(thrownCase([&] { encryption::validatePassword(c.password, c.confirmation); }),
                  c.expected)
            << c.password.size();
    CountingDerivation derivation;
    // encrypt applies the length rule itself, so a caller that skips validatePassword still cannot
    // write a container with an empty password.
    EXPECT_EQ(thrownCase([&] { encryption::encrypt("{}", QString(), derivation.function()); }),
              QStringLiteral("passwordTooShort"));
    EXPECT_EQ(thrownCase([&] {
                  encryption::encrypt(QByteArray(10'485'761, ' '), password, derivation.function());
              }),
              QStringLiteral("tooLarge"));
}

// A round trip through our own code would also pass if both directions shared the same mistake.
// Here each direction meets the script's implementation, with the default derivation.
TEST(ArchiveEncryptionTest, AnIndependentImplementationOpensOursAndWritesOneWeOpen) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray document("{\"format\": \"Vistrel.configuration\"}");
    QFile ours(folder.filePath(QStringLiteral("ours.vistrel")));
    ASSERT_TRUE(ours.open(QIODevice::WriteOnly));
    ours.write(encryption::encrypt(document, password));
    // Closing flushes the buffered bytes, which the script needs to find on disk when it starts.
    ours.close();
    QProcess python;
    // Arguments in order: the script, the password, our container, the file for the text it
    // decrypts, the file for the container it writes, and the text to put in that one. The
    // script's path is a macro that the build must define as a string literal.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(VISTREL_ARCHIVE_INTEROP_SCRIPT), password, ours.fileName(),
                  folder.filePath(QStringLiteral("plain")),
                  folder.filePath(QStringLiteral("theirs.vistrel")),
                  QStringLiteral("{\"written\": \"by python\"}")});
    ASSERT_TRUE(python.waitForFinished(120'000));
    // Stops before the output files are read and shows the script's own error text, which says
    // more than a missing file would.
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    QFile plain(folder.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    EXPECT_EQ(plain.readAll(), document);
    QFile theirs(folder.filePath(QStringLiteral("theirs.vistrel")));
    ASSERT_TRUE(theirs.open(QIODevice::ReadOnly));
    EXPECT_EQ(encryption::decrypt(theirs.readAll(), password),
              QByteArray("{\"written\": \"by python\"}"));
}

} // namespace
} // namespace vistrel
