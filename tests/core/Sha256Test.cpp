/*
 * Checks Sha256 against published digests, feeding the same message in pieces of different sizes.
 */
#include "core/Sha256.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// mid() shortens the last piece to what is left: 56 bytes in pieces of 55 give 55 and 1. An empty
// message never enters the loop, so the digest is finished without an update.
QString digestOfPieces(const QByteArray& bytes, qsizetype pieceSize) {
    Sha256 digest;
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize) {
        const QByteArray piece = bytes.mid(at, pieceSize);
        digest.update(piece.constData(), std::size_t(piece.size()));
    }
    return digest.finishHex();
}

TEST(Sha256Test, GivesTheStandardDigestsWhateverThePieces) {
    // FIPS 180-2 examples: the empty message, "abc" and the two-block message.
    const QByteArray twoBlocks = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    EXPECT_EQ(digestOfPieces({}, 1),
              QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    EXPECT_EQ(digestOfPieces("abc", 3),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // The message has 56 bytes, one too many for its padding to fit in a single 64-byte block.
    for (qsizetype pieceSize : {1, 7, 55, 56})
        EXPECT_EQ(
            digestOfPieces(twoBlocks, pieceSize),
            QStringLiteral("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"))
            << pieceSize;
}

} // namespace
} // namespace vistrel
