/*
 * Seals byte arrays into the profile library format and opens them again, checking exact sizes,
 * header bytes and the error case of each refusal. The tests go through sealProfileLibrary and
 * openProfileLibrary with one shared key; two helpers turn a thrown ProfileStorageError into a
 * value that can be compared. Damaged inputs are made by editing a freshly sealed file, so a
 * failure comes from the edit and not from a stale fixture.
 */
#include "app/ProfileLibraryFormat.h"

#include "platform/ProfileStorageError.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Case = ProfileStorageError::Case;

const QByteArray key(32, '\x5a');

// An empty optional means the file opened. It equals no Case, so an unexpected success fails the
// comparison. Exceptions of another type are not caught here and fail the test.
std::optional<Case> openError(const QByteArray& file, const QByteArray& withKey = key) {
    try {
        openProfileLibrary(file, withKey);
        return std::nullopt;
    } catch (const ProfileStorageError& error) {
        return error.errorCase();
    }
}

std::optional<Case> sealError(const QByteArray& plaintext, const QByteArray& withKey) {
    try {
        sealProfileLibrary(plaintext, withKey);
        return std::nullopt;
    } catch (const ProfileStorageError& error) {
        return error.errorCase();
    }
}

TEST(ProfileLibraryFormatTest, TheFileHasTheDocumentedLayout) {
    const QByteArray plaintext(300, 'p');
    const QByteArray file = sealProfileLibrary(plaintext, key);
    // 17 bytes of signature, 8 of version and length, a 12-byte nonce, 300 of content and a
    // 16-byte tag make 353.
    ASSERT_EQ(file.size(), 353);
    EXPECT_EQ(file.first(17), QByteArray("Vistrel-Profiles\n"));
    // The last four bytes hold the plaintext length, high byte first: 0x012c is 300. The explicit
    // size 8 is needed because the literal contains zero bytes.
    EXPECT_EQ(file.sliced(17, 8), QByteArray("\x01\x01\x00\x00\x00\x00\x01\x2c", 8));
    EXPECT_EQ(openProfileLibrary(file, key), plaintext);

    const QByteArray empty = sealProfileLibrary({}, key);
    EXPECT_EQ(empty.size(), 53);
    EXPECT_EQ(empty.sliced(21, 4), QByteArray(4, '\0'));
    EXPECT_EQ(openProfileLibrary(empty, key), QByteArray());
}

TEST(ProfileLibraryFormatTest, SealsDifferEachTimeAndOpenToTheSamePlaintext) {
    const QByteArray plaintext("{\"profiles\":[]}");
    const QByteArray first = sealProfileLibrary(plaintext, key);
    const QByteArray second = sealProfileLibrary(plaintext, key);
    // The first 25 bytes depend on the format and the plaintext length, not on the nonce, so two
    // seals of equal input share them.
    EXPECT_EQ(first.first(25), second.first(25));
    EXPECT_NE(first.sliced(25, 12), second.sliced(25, 12)); // fresh nonce
    EXPECT_NE(first, second);
    EXPECT_EQ(openProfileLibrary(first, key), plaintext);
    EXPECT_EQ(openProfileLibrary(second, key), plaintext);
}

TEST(ProfileLibraryFormatTest, EverySingleByteChangeOfTheHeaderIsRefused) {
    const QByteArray file = sealProfileLibrary(QByteArray(300, 'p'), key);
    for (qsizetype offset = 0; offset < 25; ++offset) {
        for (const char mask : {'\x01', '\x80', '\xff'}) {
            QByteArray changed = file;
            changed[offset] = static_cast<char>(changed[offset] ^ mask);
            // Offsets 17 to 20 report an unsupported version. A changed signature (0 to 16) or
            // length (21 to 24) is an invalid format.
            const Case expected =
                offset >= 17 && offset < 21 ? Case::unsupportedVersion : Case::invalidFormat;
            EXPECT_EQ(openError(changed), expected) << "offset " << offset;
        }
    }
    QByteArray version2 = file;
    version2[17] = '\x02';
    EXPECT_EQ(openError(version2), Case::unsupportedVersion);
}

TEST(ProfileLibraryFormatTest, DamagedOrForeignFilesAreInvalid) {
    const QByteArray file = sealProfileLibrary(QByteArray(300, 'p'), key);

    QByteArray longer = file + 'x';
    QByteArray shorter = file.chopped(1);
    // The length field and the file length agree again, but the header is authenticated.
    QByteArray shifted = file.chopped(1);
    // Lowers the length from 300 to 299, which matches the 352 bytes left (299 + 53), so the size
    // comparison alone cannot catch it.
    shifted[24] = static_cast<char>(shifted[24] - 1);
    QByteArray body = file;
    // Offset 100 lies in the encrypted content, which runs from 37 to 336.
    body[100] = static_cast<char>(body[100] ^ 0x01);
    QByteArray tag = file;
    tag[tag.size() - 1] = static_cast<char>(tag[tag.size() - 1] ^ 0x01);

    for (const QByteArray& damaged :
         {longer, shorter, shifted, body, tag, QByteArray(),
          QByteArray("Vistrel-Profiles\n\x01\x01\x00\x00", 21), file.first(52)})
        EXPECT_EQ(openError(damaged), Case::invalidFormat) << damaged.size();
    EXPECT_EQ(openError(file, QByteArray(32, '\x5b')), Case::invalidFormat);
}

TEST(ProfileLibraryFormatTest, SizeAndKeyChecksComeInTheDocumentedOrder) {
    // Both arguments are wrong here, and tooLarge shows that the file size is checked before the
    // key length.
    EXPECT_EQ(openError(QByteArray(profileLibraryMaximumSize + 1, 'x'), QByteArray(3, 'k')),
              Case::tooLarge);
    const QByteArray file = sealProfileLibrary("x", key);
    // An empty key and the lengths on either side of the required 32.
    for (const int length : {0, 31, 33}) {
        const QByteArray wrongKey(length, 'k');
        EXPECT_EQ(openError(file, wrongKey), Case::keyUnavailable) << length;
        EXPECT_EQ(sealError("x", wrongKey), Case::keyUnavailable) << length;
    }
    // The key is checked before the contents: a key of the wrong size wins over garbage.
    EXPECT_EQ(openError(QByteArray("garbage"), QByteArray(31, 'k')), Case::keyUnavailable);
}

TEST(ProfileLibraryFormatTest, ThePlaintextLimitFillsTheMaximumFileSize) {
    const QByteArray largest(profileLibraryPlaintextLimit, 'a');
    const QByteArray file = sealProfileLibrary(largest, key);
    // The limit leaves room for the 53 bytes of overhead, so the largest plaintext gives a file of
    // exactly 10 MiB.
    EXPECT_EQ(file.size(), 10'485'760);
    EXPECT_EQ(openProfileLibrary(file, key), largest);
    EXPECT_EQ(sealError(QByteArray(profileLibraryPlaintextLimit + 1, 'a'), key), Case::tooLarge);
}

TEST(ProfileLibraryFormatTest, KeysAreFreshRandomBytes) {
    const QByteArray first = makeProfileLibraryKey();
    EXPECT_EQ(first.size(), 32);
    EXPECT_NE(first, makeProfileLibraryKey());
}

} // namespace
} // namespace vistrel
