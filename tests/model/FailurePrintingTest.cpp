// How a failed assertion shows Qt's values and the project's enums (support/TestPrinters.h,
// which every test file gets through its precompiled header).
#include "model/ChangeAction.h"
#include "model/DestinationTransportFactory.h"
#include "model/ManualTransferRow.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace vistrel {
namespace {

using ::testing::PrintToString;

TEST(FailurePrintingTest, TextsAreQuotedWithWhatReadsAsSomethingElseEscaped) {
    const struct {
        QString text;
        std::string shown;
    } cases[] = {
        {QString(), R"("")"},
        {QStringLiteral("Déjà vu 😀"), R"("Déjà vu 😀")"},
        {QStringLiteral("a\"b\\c\nd\te\r"), R"("a\"b\\c\nd\te\r")"},
        // The decomposed é is not the composed one, and French typography's narrow no-break
        // space is not a space.
        {QStringLiteral("e\u0301"), R"("e\u{0301}")"},
        {QStringLiteral("Supprimer\u202F?\u00A0»"), R"("Supprimer\u{202F}?\u{00A0}»")"},
        {QString(QChar(0x0001)) + QChar(0x200B) + QChar(0xD800) + u'x',
         R"("\u{0001}\u{200B}\u{D800}x")"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(PrintToString(each.text), each.shown);
    EXPECT_EQ(PrintToString(QString(4001, u'a')),
              '"' + std::string(4000, 'a') + R"("... (4001 UTF-16 units in all))");
}

TEST(FailurePrintingTest, ListsBytesAndIdentifiersAreReadable) {
    EXPECT_EQ(PrintToString(QStringList()), "{}");
    EXPECT_EQ(PrintToString(QStringList{QStringLiteral("a"), QStringLiteral("é\n")}),
              R"({ "a", "é\n" })");
    EXPECT_EQ(PrintToString(QByteArray("a\0\xff\"\\\n", 6)), R"("a\x00\xFF\"\\\n")");
    EXPECT_EQ(PrintToString(QByteArray(5000, 'b')),
              '"' + std::string(4000, 'b') + R"("... (5000 bytes in all))");
    EXPECT_EQ(PrintToString(QUuid(QStringLiteral("{6f1d2c3b-0a4e-4b5c-8d7e-9f0a1b2c3d4e}"))),
              "{6f1d2c3b-0a4e-4b5c-8d7e-9f0a1b2c3d4e}");
    EXPECT_EQ(PrintToString(std::optional<QString>()), "(nullopt)");
    EXPECT_EQ(PrintToString(std::optional<QString>(QStringLiteral("x"))), R"(("x"))");
}

TEST(FailurePrintingTest, EnumsShowTheirRawValueElseTheirNumber) {
    EXPECT_EQ(PrintToString(ChangeAction::delete_), "ChangeAction(delete)");
    EXPECT_EQ(PrintToString(ManualTransferRow::State::queued), "ManualTransferRow::State(queued)");
    EXPECT_EQ(PrintToString(TransportKind::sftp), "TransportKind(1)");
    EXPECT_EQ(PrintToString(std::vector<ChangeAction>{ChangeAction::add}), "{ ChangeAction(add) }");
    EXPECT_EQ(PrintToString(std::optional<ChangeAction>(ChangeAction::modify)),
              "(ChangeAction(modify))");
}

// The printers are the ones a failed comparison uses, not only PrintToString's.
TEST(FailurePrintingTest, AFailedComparisonShowsBothValuesAsText) {
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QStringLiteral("Déjà"), QStringLiteral("De\u0301ja")),
                            R"(Which is: "De\u{0301}ja")");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(ChangeAction::add, ChangeAction::modify),
                            "Which is: ChangeAction(modify)");
}

} // namespace
} // namespace vistrel
