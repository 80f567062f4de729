/*
 * Feeds raw MLSD and MLST reply bytes to parseMLSDListing and readMLSTReply and pins what comes
 * back. A listing either yields its entries in reply order or is refused whole by an exception: a
 * RemoteNameError when a named entry is at fault, an FTPConnectionError when the line itself
 * cannot be read. Each test walks a table of replies, and small helpers build the expected entries
 * and times. The last test covers MLST, where a reply that cannot be used gives an answer kind
 * instead of an exception. The tests share no state, so a row can be added without regard to the
 * others.
 */
#include "transport/ftp/MLSDListing.h"

#include "transport/common/RemoteNameError.h"
#include "transport/ftp/FTPConnectionError.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string_view>

namespace vistrel {

// GoogleTest finds this by argument-dependent lookup when a comparison fails. That lookup does not
// reach into the anonymous namespace below, so the function has to stay outside it.
void PrintTo(const FTPEntry& entry, std::ostream* out) {
    *out << '{' << entry.name.toStdString() << ", kind " << int(entry.kind) << ", size "
         << entry.size << ", ";
    if (entry.modifiedAt)
        *out << entry.modifiedAt->iso8601().toStdString();
    else
        *out << "no time";
    *out << '}';
}

namespace {

using namespace std::string_view_literals;
using Kind = FTPEntryKind;

// Reply bytes with their exact length, so a NUL stays in them.
QByteArray reply(std::string_view bytes) {
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// The result stays optional so that it can be compared with, or stored in, an entry's modifiedAt
// as it is.
std::optional<Date> utc(const char* iso8601) {
    return Date::fromIso8601(QString::fromLatin1(iso8601));
}

// Decodes the name as UTF-8 without normalising it, so an expected name keeps the composed or
// decomposed form its bytes spell. Leaving out the last argument expects an entry without a time.
FTPEntry entry(const char* name, Kind kind, qint64 size, std::optional<Date> modifiedAt = {}) {
    return FTPEntry{QString::fromUtf8(name), kind, size, modifiedAt};
}

// Whether parsing the reply refused the whole listing as one that cannot be trusted: by the
// entry a line names, or as unreadable facts.
bool refusedAsUnsupported(const QByteArray& bytes) {
    // A listing that parses ends in the final false, and so does either exception with another
    // case. An exception of a third type is not caught here and fails the calling test.
    try {
        parseMLSDListing(bytes);
    } catch (const FTPConnectionError& error) {
        return error.errorCase() == FTPConnectionError::Case::unsupportedListing;
    } catch (const RemoteNameError& error) {
        return error.errorCase() == RemoteNameError::Case::refused;
    }
    return false;
}

TEST(MLSDListingTest, ReadsEntriesInReplyOrder) {
    // The first space ends the facts and the rest is the name: with two spaces before "leading",
    // the second one stays and the name is " leading". In "type=OS.unix=slink:/etc/hosts" the
    // value runs on past its second equals sign, and the target after the colon does not change
    // the kind. A folder or link without a size fact is expected with size 0, whereas a file
    // without one is refused, as the tables further down show.
    const struct {
        const char* label;
        std::string_view reply;
        std::vector<FTPEntry> entries;
    } cases[] = {
        {"empty reply", "", {}},
        {"blank lines only", "\n\r\n\n", {}},
        {"line feeds",
         "type=file;size=12;modify=20240102030405; a.txt\n"
         "type=dir;modify=20231231235959; www\n",
         {entry("a.txt", Kind::file, 12, utc("2024-01-02T03:04:05Z")),
          entry("www", Kind::directory, 0, utc("2023-12-31T23:59:59Z"))}},
        {"carriage returns, blank lines, no final line end",
         "\r\ntype=file;size=12;modify=20240102030405; a.txt\r\n\r\n"
         "type=dir;modify=20231231235959; www",
         {entry("a.txt", Kind::file, 12, utc("2024-01-02T03:04:05Z")),
          entry("www", Kind::directory, 0, utc("2023-12-31T23:59:59Z"))}},
        {"fact names and types in capitals",
         "Type=DIR;Modify=20240102030405; Docs\r\nTYPE=File;SIZE=5;Perm=rw; b\r\n",
         {entry("Docs", Kind::directory, 0, utc("2024-01-02T03:04:05Z")),
          entry("b", Kind::file, 5)}},
        {"later spaces belong to the name",
         "type=file;size=1; my  file .txt \ntype=file;size=2;  leading\n",
         {entry("my  file .txt ", Kind::file, 1), entry(" leading", Kind::file, 2)}},
        {"listed folder and parent skipped whatever their names",
         "type=cdir;perm=el; /srv/www\ntype=pdir; ..\ntype=CDIR; .\ntype=Pdir; a/b\n"
         "type=file;size=3; x\n",
         {entry("x", Kind::file, 3)}},
        {"folders and links default to size 0, a size given is kept",
         "type=dir; d\ntype=dir;size=4096; e\ntype=OS.unix=slink:/etc/hosts; l1\n"
         "type=os.unix=slink; l2\ntype=slink;size=7; l3\ntype=OS.unix=symlink;size=30; l4\n",
         {entry("d", Kind::directory, 0), entry("e", Kind::directory, 4096),
          entry("l1", Kind::symbolicLink, 0), entry("l2", Kind::symbolicLink, 0),
          entry("l3", Kind::symbolicLink, 7), entry("l4", Kind::symbolicLink, 30)}},
        {"other facts ignored, empty fact pieces dropped",
         "unique=801U1;type=file;;UNIX.mode=0644;perm=adfrw;size=9;lang=fr; f\n",
         {entry("f", Kind::file, 9)}},
        // RFC 3659 lets a fact's value be empty: ProFTPD lists a folder its account may not
        // enter with "perm=;", as the system's root holds.
        {"empty values",
         "modify=20261227233335;perm=;type=dir;unique=FE00U54A;UNIX.mode=0700; root\n"
         "type=file;size=3;modify=;lang=; f\n",
         {entry("root", Kind::directory, 0, utc("2026-12-27T23:33:35Z")),
          entry("f", Kind::file, 3)}},
        {"sizes: leading zeros, zero, the largest",
         "type=file;size=007; a\ntype=file;size=0; b\n"
         "type=file;size=9223372036854775807; c\n",
         {entry("a", Kind::file, 7), entry("b", Kind::file, 0),
          entry("c", Kind::file, 9223372036854775807)}},
        {"names with dots, backslashes and other scripts",
         "type=file;size=1; .htaccess\ntype=file;size=1; a..b\ntype=file;size=1; ...\n"
         "type=file;size=1; a\\b\ntype=file;size=1; \xC3\xA9t\xC3\xA9 \xE2\x82\xAC\n"
         "type=file;size=1; \xF0\x9F\x98\x80\n",
         {entry(".htaccess", Kind::file, 1), entry("a..b", Kind::file, 1),
          entry("...", Kind::file, 1), entry("a\\b", Kind::file, 1), entry("été €", Kind::file, 1),
          entry("😀", Kind::file, 1)}},
        {"names differing in case are two names",
         "type=file;size=1; Index.html\ntype=file;size=2; index.html\n",
         {entry("Index.html", Kind::file, 1), entry("index.html", Kind::file, 2)}},
        // A cdir line's name is the listed folder, not an entry, so it twins with nothing.
        {"listed folder spelled like an entry",
         "type=cdir; caf\xC3\xA9\ntype=file;size=1; cafe\xCC\x81\n",
         {entry("cafe\xCC\x81", Kind::file, 1)}},
    };
    // Comparing whole vectors checks count and order too. A row that throws leaves the loop at
    // once, so its label is not printed and the later rows do not run.
    for (const auto& c : cases)
        EXPECT_EQ(parseMLSDListing(reply(c.reply)), c.entries) << c.label;
}

TEST(MLSDListingTest, ModificationTimesAreReadAsUTCToTheSecond) {
    // A value is fourteen digits, year to second, optionally followed by a fraction or a Z. The
    // fraction is cut and not rounded: 20240102030405.999999 still gives second 05. The rows
    // around 1970 and 2001 pin the epoch: Date{0} is the start of 2001, and one second before 1970
    // is -1. Calendar limits count as well, so 29 February is read in 2024 but not in 2023, and
    // hour 24, minute 60, second 60 and year 0000 give no time.
    const struct {
        const char* modify;
        std::optional<Date> time;
    } cases[] = {
        {"20240102030405", utc("2024-01-02T03:04:05Z")},
        {"20240102030405.123", utc("2024-01-02T03:04:05Z")},
        {"20240102030405.999999", utc("2024-01-02T03:04:05Z")},
        {"20240102030405Z", utc("2024-01-02T03:04:05Z")},
        {"20240229235959", utc("2024-02-29T23:59:59Z")},
        {"19700101000000", Date::fromSecondsSince1970(0)},
        {"20010101000000", Date{0}},
        {"19691231235959", Date::fromSecondsSince1970(-1)},
        {"99991231235959", utc("9999-12-31T23:59:59Z")},
        // Unreadable values give no time and no error.
        {"20240102", std::nullopt},
        {"2024010203040", std::nullopt},
        {"2024-01-02T03:04:05Z", std::nullopt},
        {"yesterday", std::nullopt},
        {"20230229120000", std::nullopt},
        {"20240230120000", std::nullopt},
        {"20241301120000", std::nullopt},
        {"20240100120000", std::nullopt},
        {"20240102240000", std::nullopt},
        {"20240102236000", std::nullopt},
        {"20240102235960", std::nullopt},
        {"00000101000000", std::nullopt},
        {"+2024010203040", std::nullopt},
        // Digits of another script are not read as digits.
        {"202401020304\xEF\xBC\x90\xEF\xBC\x95", std::nullopt},
        // A combining mark joins the last digit into one character that is no digit.
        {"20240102030405\xCC\x81", std::nullopt},
    };
    for (const auto& c : cases) {
        // The value sits in a line that is valid otherwise, so whatever changes in the result
        // comes from the time alone.
        const QByteArray line = "type=file;size=1;modify=" + QByteArray(c.modify) + "; f\r\n";
        const std::vector<FTPEntry> entries = parseMLSDListing(line);
        // An unreadable time must still leave its entry in the listing, unlike an unreadable size.
        // This has to be an ASSERT because the next line indexes the vector, which is undefined
        // when it is empty.
        ASSERT_EQ(entries.size(), 1u) << c.modify;
        EXPECT_EQ(entries[0].modifiedAt, c.time) << c.modify;
    }
}

TEST(MLSDListingTest, AnyUntrustworthyLineRefusesTheWholeListing) {
    // A string_view made from a plain literal stops at the first NUL, so rows that contain \0 need
    // the sv suffix. Some literals are split because a hex escape swallows every hex digit after
    // it: "\xAE" directly followed by "exe" would take the first e along. The size
    // 9223372036854775808 is one more than a qint64 holds. Among the broken UTF-8, C0 AF is an
    // overlong slash, ED A0 80 a surrogate and F4 90 80 80 lies beyond U+10FFFF.
    const std::string_view badLines[] = {
        // Shape of the line.
        "type=file;size=1;",
        "type=file;size=1;a",
        "type=file;size=1 a",
        "type=file;size=1; ",
        "; x",
        "type=file;size; a",
        "type=file;=1; a",
        "type=file;size=; a",
        "type=file;size= 1; a",
        "type=file;size=1;SIZE=1; a",
        "type=file;Type=dir;size=1; a",
        "type=dir;modify=20240102030405;MODIFY=20240102030405; a",
        // Kinds.
        "size=1; a",
        "type=; a",
        "type=symlink; a",
        "type=os.unix=slinkx; a",
        "type=OS.unix=chr-13/29; a",
        "type=os.unix=socket; a",
        "type=OS.unix=blk-8/0; a",
        // Sizes.
        "type=file; a",
        "type=file;size=+1; a",
        "type=file;size=-1; a",
        "type=file;size=1e3; a",
        "type=file;size=12a; a",
        "type=file;size=0x10; a",
        "type=file;size=1.5; a",
        "type=file;size=9223372036854775808; a",
        "type=file;size=99999999999999999999; a",
        "type=file;size=\xEF\xBC\x91; a",
        "type=dir;size=-1; a",
        // Names that leave their folder or repeat one.
        "type=file;size=1; ../x",
        "type=file;size=1; a/b",
        "type=file;size=1; /etc",
        "type=dir; www/",
        "type=file;size=1; .",
        "type=file;size=1; ..",
        "type=dir; .",
        "type=dir; ..",
        "type=os.unix=slink:/; ..",
        // Control and format characters, wherever they are.
        "type=file;size=1; a\tb",
        "type=file;\tsize=1; a",
        "type=file;size=1; a\rb",
        "type=file;size=1; a\r\r",
        "type=file;size=1; a\0b"sv,
        "type=file;size=1;\0 a"sv,
        "type=file;size=1; \x1B[31mred",
        "type=file;size=1; a\x7F",
        "type=file;size=1; a\xC2\x85",
        "type=file;size=1; a\xE2\x80\x8B",
        "type=file;size=1; txt.\xE2\x80\xAE"
        "exe",
        "type=file;size=1; \xEF\xBB\xBF"
        "a",
        "\xEF\xBB\xBFtype=file;size=1; a",
        "type=cdir; a\tb",
        // Bytes that are not UTF-8, wherever they are, skipped lines included.
        "type=file;size=1; a\xFF",
        "type=file;size=1; a\xC3",
        "type=file;size=1; a\xE2\x82",
        "type=file;size=1; a\xC0\xAF",
        "type=file;size=1; a\xED\xA0\x80",
        "type=file;size=1; a\xF4\x90\x80\x80",
        "type=file;size=1; a\x80",
        "type=file;size=1;perm=\xFE; a",
        "type=cdir; \xC3(",
        "type=pdir;perm=\xFF; ..",
    };
    // Holds a skipped line, a file and a folder. The names z and sub occur in none of the bad
    // lines, so no bad line repeats a name of this block; keep that so when adding rows.
    const QByteArray good = "type=cdir; /srv/www\r\ntype=file;size=1; z\r\n"
                            "type=dir;modify=20240102030405; sub\r\n";
    for (const std::string_view badLine : badLines) {
        const QByteArray bad = reply(badLine);
        // Bytes outside the unreserved set and the listed characters become percent codes, so a
        // failure message stays printable: a tab shows as %09. A NUL becomes %00 and no longer
        // cuts the message short.
        const QByteArray label = bad.toPercentEncoding(" ;=./");
        // Entries already read, or still to come, must not soften the refusal, hence the different
        // places for the bad line. The explicit QByteArray gives the braced list one element type
        // even where Qt's operator+ returns a string builder.
        for (const QByteArray& bytes : {bad, QByteArray(good + bad), QByteArray(bad + "\n" + good),
                                        QByteArray(good + bad + "\r\n" + good)})
            EXPECT_TRUE(refusedAsUnsupported(bytes)) << label.constData();
    }
    // The same bytes twice, whatever the kinds.
    for (const char* twice :
         {"type=file;size=1; z\r\ntype=file;size=1; z\r\n", "type=file;size=1; z\ntype=dir; z\n",
          "type=dir; caf\xC3\xA9\ntype=OS.unix=slink:x; caf\xC3\xA9"})
        EXPECT_TRUE(refusedAsUnsupported(twice)) << twice;
}

// A line that names its entry is refused by that entry, shown with its control characters and
// stray bytes escaped, and why; a line that names no item, or whose facts are not text, is an
// unreadable listing.
TEST(MLSDListingTest, ARefusedLineNamesItsEntryEscapedAndWhy) {
    const struct {
        std::string_view line;
        std::optional<std::pair<const char*, EntryRefusal>> refused;
    } cases[] = {
        {"type=file;size=1; a/b", {{"a/b", EntryRefusal::slash}}},
        {"type=file;size=1; ../x", {{"../x", EntryRefusal::slash}}},
        {"type=file;size=1; ..", {{"..", EntryRefusal::dotName}}},
        {"type=dir; .", {{".", EntryRefusal::dotName}}},
        {"type=file;size=1; ", {{"", EntryRefusal::emptyName}}},
        {"type=file;size=1; a\0b"sv, {{"a\\x00b", EntryRefusal::controlCharacter}}},
        {"type=file;size=1; \x1B[31mred", {{"\\x1b[31mred", EntryRefusal::controlCharacter}}},
        {"type=file;size=1; a\r\r", {{"a\\x0d", EntryRefusal::controlCharacter}}},
        {"type=file;size=1; a\xC2\x85", {{"a\\u0085", EntryRefusal::controlCharacter}}},
        {"type=file;size=1; txt.\xE2\x80\xAE"
         "exe",
         {{"txt.\\u202eexe", EntryRefusal::controlCharacter}}},
        {"type=file;size=1; caf\xE9", {{"caf\\xe9", EntryRefusal::notUTF8}}},
        {"type=file;size=1; a\xC0\xAF", {{"a\\xc0\\xaf", EntryRefusal::notUTF8}}},
        {"type=cdir; \xC3(", {{"\\xc3(", EntryRefusal::notUTF8}}},
        {"type=file;size=-1; a", {{"a", EntryRefusal::invalidSize}}},
        {"type=file;size=9223372036854775808; a", {{"a", EntryRefusal::invalidSize}}},
        {"type=file; a", {{"a", EntryRefusal::invalidSize}}},
        {"type=file;size=; a", {{"a", EntryRefusal::invalidSize}}},
        {"type=file;\tsize=1; a", {{"a", EntryRefusal::unreadableDescription}}},
        {"type=file;size=1;SIZE=1; a", {{"a", EntryRefusal::unreadableDescription}}},
        {"type=file;=1; a", {{"a", EntryRefusal::unreadableDescription}}},
        {"type=file;size; a", {{"a", EntryRefusal::unreadableDescription}}},
        {"type=file;size=1 a b", {{"a b", EntryRefusal::unreadableDescription}}},
        {"type=OS.unix=chr-13/29; null", {{"null", EntryRefusal::unsupportedType}}},
        {"type=os.unix=socket; s", {{"s", EntryRefusal::unsupportedType}}},
        {"type=; a", {{"a", EntryRefusal::unsupportedType}}},
        {"size=1; a", {{"a", EntryRefusal::unsupportedType}}},
        {"type=file;size=1;perm=\xFE; a", std::nullopt},
        {"type=file;size=1;a", std::nullopt},
        {"\xEF\xBB\xBFtype=file;size=1;a", std::nullopt},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = reply(c.line);
        SCOPED_TRACE(bytes.toPercentEncoding(" ;=./").constData());
        try {
            parseMLSDListing(bytes);
            ADD_FAILURE() << "accepted";
        } catch (const RemoteNameError& error) {
            // Stops the test here when the row expects the other error, since the lines below read
            // through the optional.
            ASSERT_TRUE(c.refused);
            EXPECT_EQ(error,
                      RemoteNameError::refused(QString(), QString::fromUtf8(c.refused->first),
                                               c.refused->second));
        } catch (const FTPConnectionError& error) {
            // A row that expects a named entry fails here if its line was reported merely as
            // unreadable.
            EXPECT_FALSE(c.refused);
            EXPECT_EQ(error.errorCase(), FTPConnectionError::Case::unsupportedListing);
            EXPECT_EQ(error.listingFault(), FTPConnectionError::ListingFault::unreadableLine);
        }
    }
    // The same name twice, whatever the kinds.
    try {
        parseMLSDListing("type=file;size=1; z\r\ntype=dir; z\r\n");
        ADD_FAILURE() << "accepted";
    } catch (const RemoteNameError& error) {
        // Identical spellings are a duplicate. The twin error is kept for names that differ in
        // bytes but are the same text, as tested further down.
        EXPECT_EQ(error, RemoteNameError::refused(QString(), QStringLiteral("z"),
                                                  EntryRefusal::duplicate));
    }
}

TEST(MLSDListingTest, OneBadLineAtTheEndOfALongListingRefusesItAll) {
    QByteArray bytes;
    for (int i = 0; i < 20000; ++i)
        bytes += "type=file;size=" + QByteArray::number(i) + ";modify=20240102030405; file-" +
                 QByteArray::number(i) + ".html\r\n";
    // Proves first that the long listing is accepted by itself, so the refusals below can come
    // only from the appended line.
    ASSERT_EQ(parseMLSDListing(bytes).size(), 20000u);
    // The last of these repeats the very first name, so a duplicate has to be noticed across 20000
    // entries, and on a line without a line end. In the second, the byte C3 opens a two-byte
    // character that the line end cuts off.
    for (const QByteArray& last :
         {QByteArray("type=file;size=1; ../x\r\n"), QByteArray("type=file;size=1; x\xC3\r\n"),
          QByteArray("type=file;size=1; file-0.html")})
        EXPECT_TRUE(refusedAsUnsupported(bytes + last)) << last.constData();
}

TEST(MLSDListingTest, NamesInTwoUnicodeFormsAreTwinsNamedByTheLaterOne) {
    const struct {
        std::string_view reply;
        const char* twin;
    } cases[] = {
        {"type=file;size=1; caf\xC3\xA9\r\ntype=file;size=2; cafe\xCC\x81\r\n", "cafe\xCC\x81"},
        {"type=dir; cafe\xCC\x81\r\ntype=file;size=1; x\r\ntype=file;size=2; caf\xC3\xA9\r\n",
         "caf\xC3\xA9"},
        // Neither spelling is the composed one; the marks come in another order.
        {"type=file;size=1; e\xCC\x81\xCC\xA3\r\ntype=file;size=1; e\xCC\xA3\xCC\x81\r\n",
         "e\xCC\xA3\xCC\x81"},
        // The first pair found in listing order, after every line has been checked.
        {"type=file;size=1; \xC3\xA9\r\ntype=file;size=1; \xC3\xA0\r\n"
         "type=file;size=1; a\xCC\x80\r\ntype=file;size=1; e\xCC\x81\r\n",
         "a\xCC\x80"},
    };
    for (const auto& c : cases) {
        try {
            parseMLSDListing(reply(c.reply));
            ADD_FAILURE() << c.twin;
        } catch (const RemoteNameError& error) {
            EXPECT_EQ(error, RemoteNameError::twin(QString(), QString::fromUtf8(c.twin)));
        }
    }
    // A bad line anywhere outranks twins found before it: the listing is not trusted at all.
    EXPECT_TRUE(refusedAsUnsupported(
        "type=file;size=1; caf\xC3\xA9\r\ntype=file;size=2; cafe\xCC\x81\r\ntype=file; x\r\n"));
}

// Only an answer read whole says something; everything else is left to a listing.
TEST(MLSDListingTest, AnMLSTReplyNamesTheItemOnlyWhenReadWhole) {
    using Answer = MLSTAnswer::Kind;
    // The item is taken from one fact line, indented by a space, between "250-" and "250 ";
    // replies to earlier commands may come first. A path counts by its last part: /www/a.txt
    // answers for a.txt, but /b/xa.txt does not, although its text ends the same way. A 550 reply
    // means absent, while 500 says nothing about the item and is unreadable. A file line without a
    // size, which makes parseMLSDListing throw, gives unreadable here.
    const struct {
        const char* label;
        std::string_view replies;
        const char* name;
        Answer kind;
        std::optional<FTPEntry> entry;
    } cases[] = {
        {"ProFTPD's file",
         "250-Start of list for /www/a.txt\r\n"
         " modify=20240102030405;perm=adfrw;size=12;type=file;unique=FD01; /www/a.txt\r\n"
         "250 End of list\r\n",
         "a.txt", Answer::found, entry("a.txt", Kind::file, 12, utc("2024-01-02T03:04:05Z"))},
        {"after the login's replies",
         "220 Welcome\r\n230 Logged in\r\n257 \"/\"\r\n"
         "250-Listing \"/a b\":\r\n type=dir;modify=20240102030405; /a b\r\n250 End MLST.\r\n",
         "a b", Answer::found, entry("a b", Kind::directory, 0, utc("2024-01-02T03:04:05Z"))},
        {"a name alone", "250-x\r\n type=file;size=3; a.txt\r\n250 x\r\n", "a.txt", Answer::found,
         entry("a.txt", Kind::file, 3)},
        {"absent", "220 Hi\r\n550 /www/a.txt: No such file or directory\r\n", "a.txt",
         Answer::absent, std::nullopt},
        {"unknown command", "500 Unknown command.\r\n", "a.txt", Answer::unreadable, std::nullopt},
        {"no reply", "", "a.txt", Answer::unreadable, std::nullopt},
        {"no fact line", "250-x\r\n250 x\r\n", "a.txt", Answer::unreadable, std::nullopt},
        {"two fact lines",
         "250-x\r\n type=file;size=3; /a.txt\r\n type=file;size=4; /a.txt\r\n250 x\r\n", "a.txt",
         Answer::unreadable, std::nullopt},
        {"another name", "250-x\r\n type=file;size=3; /b/xa.txt\r\n250 x\r\n", "a.txt",
         Answer::unreadable, std::nullopt},
        // The server's spelling must be the one asked for, byte for byte.
        {"another Unicode form", "250-x\r\n type=file;size=3; /cafe\xCC\x81\r\n250 x\r\n",
         "caf\xC3\xA9", Answer::unreadable, std::nullopt},
        {"a fact line the listing refuses", "250-x\r\n type=file; /a.txt\r\n250 x\r\n", "a.txt",
         Answer::unreadable, std::nullopt},
        {"the name of a folder's own line", "250-x\r\n type=cdir; /www\r\n250 x\r\n", "www",
         Answer::unreadable, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const MLSTAnswer answer = readMLSTReply(reply(c.replies), QString::fromUtf8(c.name));
        EXPECT_EQ(answer.kind, c.kind);
        // Rows for absent and unreadable answers check the kind alone and leave open what the
        // answer's entry holds.
        if (c.entry) {
            EXPECT_EQ(answer.entry, *c.entry);
        }
    }
}

} // namespace
} // namespace vistrel
