/*
 * Checks that a DigestText gives back exactly the text it was made from, whether that is a SHA-256
 * digest in lowercase hexadecimal or something else, and that it compares and hashes like that
 * text. Copies, moves and assignments are tried across both kinds, and a finished hash is compared
 * with its written form.
 */
#include "core/DigestText.h"

#include "core/Sha256.h"

#include <QHash>

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace vistrel {
namespace {

// The SHA-256 of "abc", which the last test computes again.
const QString lowerDigest =
    QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

// Every text keeps its spelling, whichever way it is held: a stored file that holds another
// text reads and writes it unchanged, and it never equals a digest it merely resembles.
TEST(DigestTextTest, EveryTextKeepsItsSpellingAndEqualsOnlyItself) {
    // Mostly near misses of a digest: uppercase, one digit short, one too many, a letter past f
    // and a digit outside ASCII. The texts all differ, so two entries are equal exactly when their
    // indices are.
    const std::vector<QString> texts{
        lowerDigest,
        lowerDigest.toUpper(),
        lowerDigest.left(63),
        lowerDigest + u'0',
        lowerDigest.left(63) + u'g',
        lowerDigest.left(63) + QChar(0x0661), // ARABIC-INDIC DIGIT ONE
        QString(),
        QStringLiteral("d1"),
        QStringLiteral("\"\\/\n\u00e9"),
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].toStdString());
        const DigestText digest(texts[i]);
        EXPECT_EQ(digest.toString(), texts[i]);
        EXPECT_EQ(QString(digest), texts[i]);
        EXPECT_EQ(digest.isEmpty(), texts[i].isEmpty());
        // With the same seed the hash must be that of the plain string, because a digest and a
        // string that compare equal must also hash alike.
        EXPECT_EQ(qHash(digest, 7), qHash(texts[i], 7));
        EXPECT_EQ(DigestText::fromUtf8(texts[i].toUtf8()), digest);
        for (std::size_t j = 0; j < texts.size(); ++j) {
            EXPECT_EQ(digest == DigestText(texts[j]), i == j) << j;
            EXPECT_EQ(digest == texts[j], i == j) << j;
            EXPECT_EQ(texts[j] != digest, i != j) << j;
        }
    }
}

TEST(DigestTextTest, CopiesAndMovesBetweenBothFormsKeepTheirTexts) {
    const DigestText bytes(lowerDigest);
    const DigestText text(QStringLiteral("not a digest"));
    DigestText target = bytes;
    // Assigns across the two kinds, first a plain text over a digest and then the reverse, so
    // nothing of the old value may remain.
    target = text;
    EXPECT_EQ(target, text);
    target = bytes;
    EXPECT_EQ(target, bytes);
    DigestText moved = std::move(target);
    EXPECT_EQ(moved, bytes);
    moved = DigestText(text);
    EXPECT_EQ(moved.toString(), QStringLiteral("not a digest"));
    moved = moved; // NOLINT(misc-redundant-expression): self-assignment keeps the value
    EXPECT_EQ(moved, text);
    // `target` was moved from above and its value is not relied on; only what it receives from
    // `moved` is checked.
    std::swap(moved, target);
    EXPECT_EQ(target, text);
    char digits[64];
    // A text that is not a digest has no digits to write and says so by returning false.
    EXPECT_FALSE(text.writeDigits(digits));
    ASSERT_TRUE(bytes.writeDigits(digits));
    // The array has no terminating zero, so the length is passed.
    EXPECT_EQ(QString::fromLatin1(digits, 64), lowerDigest);
}

TEST(DigestTextTest, AFinishedDigestReadsAsItsText) {
    // Two hashers fed the same input, one for each way of finishing.
    Sha256 asText;
    Sha256 asBytes;
    asText.update("abc", 3);
    asBytes.update("abc", 3);
    EXPECT_EQ(asText.finishHex(), lowerDigest);
    EXPECT_EQ(asBytes.finishDigest(), lowerDigest);
}

} // namespace
} // namespace vistrel
