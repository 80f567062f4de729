/*
 * Checks, through tables of paths and expected answers, which relative paths are accepted and
 * which items count as internal or are left out of scans.
 */
#include "core/RelativePath.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(RelativePathTest, AcceptsOnlyPathsBelowTheRoot) {
    struct Case {
        const char16_t* path;
        bool allowsEmpty;
        bool valid;
    };
    // Dots are judged by whole components: ".." and "a/.." fail, while "..b" and "..." pass. Empty
    // components, backslashes, control characters and the zero-width space are refused; other
    // spaces and accents are fine.
    const Case cases[] = {
        {u"", true, true},           {u"", false, false},
        {u"/a", false, false},       {u"a/", false, false},
        {u"a//b", false, false},     {u".", false, false},
        {u"a/./b", false, false},    {u"..", false, false},
        {u"a/..", false, false},     {u"a\\b", false, false},
        {u"a\tb", false, false},     {u"a\nb", false, false},
        {u"a\u200bb", false, false}, {u"..b", false, true},
        {u".env", false, true},      {u"...", false, true},
        {u"my file/ ", false, true}, {u"caf\u00e9/index.php", false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidRelativePath(QString::fromUtf16(c.path), c.allowsEmpty), c.valid)
            << qPrintable(QString::fromUtf16(c.path));
}

TEST(RelativePathTest, TellsInternalItemsApart) {
    struct Case {
        const char16_t* path;
        bool internalPath; // may never be changed
        bool scanSkips;    // left out of scans and listings
    };
    // The backup folder counts at any depth but only by its full name, so the "-old" variant is
    // ordinary. The temp marker counts inside a file name, even with nothing after it. Each
    // internal row is also skipped by scans, but not the reverse.
    const Case cases[] = {
        {u"", false, false},
        {u".vistrel-backups", true, true},
        {u"a/.vistrel-backups/b/c.txt", true, true},
        {u".vistrel-backups-old/x", false, false},
        {u"a/index.php.vistrel-temp-1234", true, true},
        {u"x.vistrel-temp-", true, true},
        {u".DS_Store", false, true},
        {u"a/._photo.jpg", false, true},
        {u"doc.pdf.icloud", false, true},
        {u"a/b.txt", false, false},
    };
    for (const auto& c : cases) {
        const QString path = QString::fromUtf16(c.path);
        EXPECT_EQ(isInternalItemPath(path), c.internalPath) << qPrintable(path);
        EXPECT_EQ(isInternalItem(path), c.scanSkips) << qPrintable(path);
    }
}

} // namespace
} // namespace vistrel
