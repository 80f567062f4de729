// The order a folder listing is shown in: case ignored, an accented letter after the bare one
// only where nothing else tells the names apart, runs of digits by their value, and names that
// collate equal in the order they came. The listing sorts by one collation key per name; the
// order must be the one that comparing the names pair by pair gives.
#include "core/Unicode.h"
#include "model/FileSnapshot.h"

#include <QLocale>

#include <algorithm>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_saved); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    QLocale m_saved;
};

TEST(PeopleOrderTest, AListingIsSortedAsPeopleReadIt) {
    const QStringList given{
        QStringLiteral("file10.txt"), QStringLiteral("Zèbre"),     QStringLiteral("été"),
        QStringLiteral("eclair10"),   QStringLiteral("Ete"),       QStringLiteral("B"),
        QStringLiteral("File2.txt"),  QStringLiteral("ete"),       QStringLiteral("zebra"),
        QStringLiteral("éclair"),     QStringLiteral("eclair2"),   QStringLiteral("a"),
        QStringLiteral("photo 9"),    QStringLiteral("photo 009"), QStringLiteral("photo 10"),
    };
    const QStringList expected{
        QStringLiteral("a"),          QStringLiteral("B"),        QStringLiteral("éclair"),
        QStringLiteral("eclair2"),    QStringLiteral("eclair10"), QStringLiteral("Ete"),
        QStringLiteral("ete"),        QStringLiteral("été"),      QStringLiteral("File2.txt"),
        QStringLiteral("file10.txt"), QStringLiteral("photo 9"),  QStringLiteral("photo 009"),
        QStringLiteral("photo 10"),   QStringLiteral("zebra"),    QStringLiteral("Zèbre"),
    };
    // The POSIX locale collates byte by byte; the listing then follows English.
    for (const QLocale& locale :
         {QLocale(QStringLiteral("fr_FR")), QLocale(QStringLiteral("en_US")), QLocale::c()}) {
        SCOPED_TRACE(locale.name().toStdString());
        const DefaultLocale chosen(locale);
        std::vector<FileSnapshot> listing;
        for (const QString& name : given)
            listing.push_back(
                FileSnapshot{name, 1, std::nullopt, std::nullopt, SnapshotKind::regularFile});
        sortForPeople(listing);
        QStringList shown;
        for (const FileSnapshot& entry : listing)
            shown << entry.relativePath;
        EXPECT_EQ(shown, expected);

        QStringList pairwise = given;
        const unicode::PeopleOrder order(unicode::systemOrderingLocale());
        std::stable_sort(pairwise.begin(), pairwise.end(), order);
        EXPECT_EQ(shown, pairwise);
    }
}

} // namespace
} // namespace vistrel
