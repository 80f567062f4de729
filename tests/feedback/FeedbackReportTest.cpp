/*
 * Checks the local rules for a feedback report, with no network: which drafts may be sent, how
 * text is cleaned, how the report becomes JSON and back, how its time is written and how the
 * machine is named. Most tests walk a table of inputs and expected results, using EXPECT so that
 * one bad row doesn't hide the rows after it. The JSON test starts from sampleReport(), which
 * builds a new value at each call, so a change made for one check can't leak into another. Only
 * the machine test writes files, in a temporary folder of its own.
 */
#include "model/Feedback.h"
#include "support/feedback/MachineInformation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vistrel {
namespace {

// The limit is 4000 characters after trimming, with at least one left. The accented rows rule out
// counting by QString::size(): 4000 repeats hold 8000 code units and still pass, while 4001
// repeats fail.
TEST(FeedbackDraftTest, MessageRuleCountsTrimmedUserPerceivedCharacters) {
    struct Case {
        QString message;
        bool valid;
    };
    const QString accented = QStringLiteral("e\u0301"); // one character, two code units
    const std::vector<Case> cases{
        {QString(), false},
        {QStringLiteral(" \n\t \r\n "), false},
        {QStringLiteral("x"), true},
        {QString(4000, u'a'), true},
        {QString(4001, u'a'), false},
        {QStringLiteral("  \n") + QString(4000, u'a') + QStringLiteral("\n  "), true},
        {accented.repeated(4000), true},
        {accented.repeated(4001), false},
    };
    for (const Case& c : cases) {
        FeedbackDraft draft;
        draft.message = c.message;
        // Cutting the message to 20 code units keeps a failure on a 4000-character row readable.
        EXPECT_EQ(draft.isMessageValid(), c.valid) << c.message.left(20).toStdString();
    }
}

// A blank address passes because the address is optional, and surrounding white space is ignored.
// Otherwise the local part may have 64 characters, a domain label 63 and the whole address 254.
// The long row adds up as 2 for "a@", 3 × 64 for the labels with their dots, 56, then 4 for
// ".org", which makes 254. Its 56 and 57 character labels are both under 63, so only the total
// decides.
TEST(FeedbackDraftTest, AddressRule) {
    const QString local64 = QString(64, u'a');
    const QString label63 = QString(63, u'b');
    struct Case {
        QString address;
        bool valid;
    };
    const std::vector<Case> cases{
        {QString(), true},
        {QStringLiteral("   \n"), true},
        {QStringLiteral("a@b.c"), true},
        {QStringLiteral("  first.last@example.org \n"), true},
        {QStringLiteral("a!#$%&*+/=?^_`{|}~-z@example.org"), true},
        {QStringLiteral("a@my--host.example.org"), true},
        {QStringLiteral("a@b"), false},
        {QStringLiteral("a@b.1c"), false},
        {QStringLiteral("a@-b.org"), false},
        {QStringLiteral("a@b-.org"), false},
        {QStringLiteral(".a@b.org"), false},
        {QStringLiteral("a..b@c.org"), false},
        {QStringLiteral("a.@c.org"), false},
        {QStringLiteral("a@b@c.org"), false},
        {QStringLiteral("o'neil@c.org"), false},
        {QStringLiteral("andré@c.org"), false},
        {QStringLiteral("a@c.org\nx"), false},
        {local64 + QStringLiteral("@c.org"), true},
        {local64 + QStringLiteral("a@c.org"), false},
        {QStringLiteral("a@") + label63 + QStringLiteral(".org"), true},
        {QStringLiteral("a@") + label63 + QStringLiteral("b.org"), false},
        // 254 characters in all, then 255.
        {QStringLiteral("a@") + label63 + u'.' + label63 + u'.' + label63 + u'.' +
             QString(56, u'c') + QStringLiteral(".org"),
         true},
        {QStringLiteral("a@") + label63 + u'.' + label63 + u'.' + label63 + u'.' +
             QString(57, u'c') + QStringLiteral(".org"),
         false},
    };
    for (const Case& c : cases) {
        FeedbackDraft draft;
        draft.email = c.address;
        EXPECT_EQ(draft.isEmailValid(), c.valid) << c.address.toStdString();
    }
}

TEST(FeedbackReportTest, SanitisingMakesControlCharactersVisible) {
    struct Case {
        QString in;
        QString out;
    };
    // Tab, line feed and carriage return stay, while vertical tab and form feed become line feeds.
    // Other controls move to their visible symbols at U+2400 plus the code, so escape 0x1B gives
    // U+241B. Delete, 0x7F, doesn't fit that sum and has its own symbol, U+2421.
    const std::vector<Case> cases{
        {QString(), QString()},
        {QStringLiteral("a\tb\nc\rd"), QStringLiteral("a\tb\nc\rd")},
        {QStringLiteral("v\u000Bf\u000C"), QStringLiteral("v\nf\n")},
        {QString(QChar(u'\0')) + QStringLiteral("\u001B[31m\u007F"),
         QStringLiteral("\u2400\u241B[31m\u2421")},
        {QStringLiteral("héllo 😀 « »"), QStringLiteral("héllo 😀 « »")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sanitizeReportText(c.in), c.out);
}

// Leaves the address, last error, images and schema at their defaults, which the JSON test relies
// on for its nulls, its missing "images" key and its schema of 1.
FeedbackReport sampleReport() {
    FeedbackReport report;
    report.type = FeedbackKind::idea;
    report.message = QStringLiteral("a/b \"quoted\"");
    report.app = {QStringLiteral("1.2.0"), QStringLiteral("87"), QStringLiteral("RTM"),
                  QStringLiteral("nl")};
    report.mac = {QStringLiteral("ThinkPad"), QStringLiteral("x86_64"), QStringLiteral("12")};
    report.sentAt = QStringLiteral("2026-12-16T21:03:06Z");
    return report;
}

TEST(FeedbackReportTest, JsonWritesExplicitNullsAndImagesOnlyWhenThereAreSome) {
    FeedbackReport report = sampleReport();
    const QByteArray text = report.encoded();
    EXPECT_TRUE(text.contains(R"("email":null)")) << text.toStdString();
    EXPECT_TRUE(text.contains(R"("lastError":null)"));
    EXPECT_TRUE(text.contains(R"("schema":1)"));
    EXPECT_TRUE(text.contains(R"("message":"a/b \"quoted\"")")) << "slashes stay unescaped";
    EXPECT_FALSE(text.contains("images"));
    EXPECT_FALSE(text.contains('\n'));
    // Reading the text back and comparing whole reports also catches a field that is written but
    // not read.
    EXPECT_EQ(FeedbackReport::fromJson(QJsonDocument::fromJson(text).object()), report);

    report.schema = 2;
    report.email = QStringLiteral("a@b.org");
    report.lastError = QStringLiteral("Échec");
    // The slashes, plus and padding are the Base64 characters that an escaping writer might alter.
    report.images = {QStringLiteral("/9j/4AAQ+/==")};
    const QByteArray withImage = report.encoded();
    EXPECT_TRUE(withImage.contains(R"("images":["/9j/4AAQ+/=="])")) << withImage.toStdString();
    EXPECT_EQ(FeedbackReport::fromJson(QJsonDocument::fromJson(withImage).object()), report);

    // The optional fields may be absent; the others may not.
    QJsonObject minimal = sampleReport().toJson();
    // A missing key must read the same as the explicit null that encoded() writes.
    minimal.remove(QStringLiteral("email"));
    minimal.remove(QStringLiteral("lastError"));
    EXPECT_EQ(FeedbackReport::fromJson(minimal), sampleReport());
    for (const char* required : {"schema", "type", "message", "app", "mac", "sentAt"}) {
        // Rebuilt for each key, so exactly one is missing and the refusal can be put down to it.
        QJsonObject broken = sampleReport().toJson();
        broken.remove(QString::fromLatin1(required));
        EXPECT_FALSE(FeedbackReport::fromJson(broken)) << required;
    }
    // An unknown type refuses the whole report instead of falling back to a default kind.
    QJsonObject unknownKind = sampleReport().toJson();
    unknownKind.insert(QStringLiteral("type"), QStringLiteral("praise"));
    EXPECT_FALSE(FeedbackReport::fromJson(unknownKind));
}

TEST(FeedbackReportTest, SentAtIsWholeSecondsWithZOrTheZonesOffset) {
    // The 789 milliseconds must be dropped, not rounded: the expected second is 06, where rounding
    // would give 07.
    const QDateTime when(QDate(2026, 1, 15), QTime(21, 3, 6, 789), Qt::UTC);
    const QDateTime summer(QDate(2026, 7, 15), QTime(21, 3, 6), Qt::UTC);
    struct Case {
        const char* zone;
        QDateTime when;
        const char* text;
    };
    // Half-hour offsets test the minutes and the sign: 21:03 plus 5:30 passes midnight into the
    // 16th, and minus 3:30 gives 17:33. The July row has the same zone at minus 2:30, so the
    // offset must be taken at the given moment, not once per zone.
    const std::vector<Case> cases{
        {"UTC", when, "2026-01-15T21:03:06Z"},
        {"Asia/Kolkata", when, "2026-01-16T02:33:06+05:30"},
        {"America/St_Johns", when, "2026-01-15T17:33:06-03:30"},
        {"America/St_Johns", summer, "2026-07-15T18:33:06-02:30"},
    };
    for (const Case& c : cases) {
        const QTimeZone zone(c.zone);
        // Stops here if the system's time zone data lacks the zone, as the comparison would then
        // mean nothing.
        ASSERT_TRUE(zone.isValid()) << c.zone;
        EXPECT_EQ(feedbackSentAtText(c.when, zone), QString::fromLatin1(c.text)) << c.zone;
    }
}

TEST(MachineInformationTest, ModelComesFromTheFirmwareThenTheDeviceTreeElseLinux) {
    QTemporaryDir folder;
    // Writes a file and returns its path; the file closes on return, so the bytes are on disk
    // before they are read. EXPECT is used because ASSERT can't appear in a lambda that returns a
    // value.
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString product = write("product_name", "ThinkPad X1 Carbon\n");
    // The length of 23 covers 22 characters and the closing NUL, as device tree strings have; the
    // expected model has no NUL.
    const QString tree = write("model", QByteArray("Raspberry Pi 4 Model B\0", 23));
    const QString blank = write("blank", "\n");
    const QString huge = write("huge", QByteArray(10000, 'M'));
    const QString missing = folder.filePath(QStringLiteral("missing"));
    const QString fifo = folder.filePath(QStringLiteral("fifo"));
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
    // plain open would hang the test.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);

    EXPECT_EQ(machineModelFrom(product, tree), QStringLiteral("ThinkPad X1 Carbon"));
    EXPECT_EQ(machineModelFrom(missing, tree), QStringLiteral("Raspberry Pi 4 Model B"));
    EXPECT_EQ(machineModelFrom(blank, tree), QStringLiteral("Raspberry Pi 4 Model B"));
    EXPECT_EQ(machineModelFrom(fifo, missing), QStringLiteral("Linux")) << "never waits on a FIFO";
    // The 10000 bytes come back as 256 characters, so an oversized file can't swell the report.
    EXPECT_EQ(machineModelFrom(huge, missing), QString(256, u'M'));
    EXPECT_EQ(buildArchitecture(), QSysInfo::buildCpuArchitecture());
    // The real model depends on the machine running the test, so only its presence can be checked.
    EXPECT_FALSE(currentMacModel().isEmpty());
}

} // namespace
} // namespace vistrel
