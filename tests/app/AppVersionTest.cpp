/*
 * Checks the version label, the reading of the font licence, and the dates and texts of the
 * release notes. The label depends on state held by the running application object, and the dates
 * are tried under several time zones, so small scoped objects set each value and put the earlier
 * one back. The build helper needs an application object to exist before it is created.
 */
#include "app/AppVersion.h"

#include "AppTestSupport.h"
#include "app/ReleaseNote.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <ctime>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::ScopedApplicationVersion;

// Sets the application's build property for the life of the object.
class ScopedBuild {
public:
    // A property that was never set reads as an invalid `QVariant`, and setting an invalid one
    // removes the property again, so the destructor restores absence as well as a value.
    explicit ScopedBuild(const QVariant& build)
        : m_saved(qApp->property(appBuildProperty)) {
        qApp->setProperty(appBuildProperty, build);
    }
    ~ScopedBuild() { qApp->setProperty(appBuildProperty, m_saved); }

private:
    QVariant m_saved;
};

// Sets TZ for the life of the object.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone)
        : m_saved(qgetenv("TZ")) {
        qputenv("TZ", zone);
        // Makes the C library take up the new `TZ` now; changing the variable alone does not
        // guarantee that.
        tzset();
    }
    ~ScopedTimeZone() {
        qputenv("TZ", m_saved);
        tzset();
    }

private:
    QByteArray m_saved;
};

TEST(AppVersionTest, TheBuildIsTheApplicationsOwnElseADash) {
    // Three ways to have no build: no property, an empty string and a number. The integer 87 gives
    // the dash although the text "87" is accepted below, so the type counts.
    for (const QVariant& missing : {QVariant(), QVariant(QString()), QVariant(87)}) {
        const ScopedBuild build(missing);
        EXPECT_EQ(appBuild(), QStringLiteral("—"));
    }
    const ScopedBuild build(QStringLiteral("87"));
    EXPECT_EQ(appBuild(), QStringLiteral("87"));
}

TEST(AppVersionTest, TheVersionLabelInEachLanguage) {
    const ScopedApplicationVersion version{QStringLiteral("1.2.0")};
    {
        // The inner block ends this override before the next one is created, so each saves and
        // restores the same outer state.
        const ScopedBuild build(QVariant{});
        EXPECT_EQ(appVersionLabel(AppLanguage::french), QStringLiteral("Version 1.2.0 · build —"));
    }
    const ScopedBuild build(QStringLiteral("87"));
    EXPECT_EQ(appVersionLabel(AppLanguage::french), QStringLiteral("Version 1.2.0 · build 87"));
    EXPECT_EQ(appVersionLabel(AppLanguage::english), QStringLiteral("Version 1.2.0 · build 87"));
    EXPECT_EQ(appVersionLabel(AppLanguage::portuguese),
              QStringLiteral("Versão 1.2.0 · compilação 87"));
    EXPECT_EQ(appVersionLabel(AppLanguage::dutch), QStringLiteral("Versie 1.2.0 · build 87"));
}

TEST(AppVersionTest, TheFontLicenceIsReadAsUtf8OrNotAtAll) {
    const auto licence = fontLicenseText(QStringLiteral(VISTREL_FONT_LICENSE));
    ASSERT_TRUE(licence);
    EXPECT_TRUE(licence->contains(QStringLiteral("SIL Open Font License")));

    QTemporaryDir folder;
    const QString broken = folder.filePath(QStringLiteral("broken.txt"));
    // The byte C3 opens a two-byte UTF-8 sequence, but 28 cannot continue one. The whole text is
    // refused rather than shown with a replacement character.
    testing::writeBytes(broken, QByteArray("Copyright \xC3\x28 Cabin"));
    EXPECT_FALSE(fontLicenseText(broken));
    EXPECT_FALSE(fontLicenseText(folder.filePath(QStringLiteral("missing.txt"))));
    // A path that exists but is a folder must fail like a missing file.
    EXPECT_FALSE(fontLicenseText(folder.path()));
}

TEST(AppVersionTest, AReleaseDateIsTheSameDayInEveryTimeZone) {
    const std::vector<std::pair<AppLanguage, QString>> expected{
        {AppLanguage::french, QStringLiteral("13 novembre 2026")},
        {AppLanguage::english, QStringLiteral("November 13, 2026")},
        {AppLanguage::portuguese, QStringLiteral("13 de novembro de 2026")},
        {AppLanguage::spanish, QStringLiteral("13 de noviembre de 2026")},
        {AppLanguage::italian, QStringLiteral("13 novembre 2026")},
        {AppLanguage::dutch, QStringLiteral("13 november 2026")},
    };
    // Kiritimati is 14 hours ahead of UTC and Pago Pago 11 behind. Midnight UTC on 13 November is
    // still 13:00 on the 12th in Pago Pago, so a date passed through a time zone conversion would
    // show the wrong day in one of them.
    for (const char* zone : {"Pacific/Kiritimati", "Pacific/Pago_Pago", "UTC"}) {
        SCOPED_TRACE(zone);
        const ScopedTimeZone timeZone(zone);
        for (const auto& [language, text] : expected) {
            SCOPED_TRACE(rawValue(language).toStdString());
            EXPECT_EQ(releaseDateText(language, QStringLiteral("2026-11-13")), text);
        }
    }
}

TEST(AppVersionTest, AReleaseDateInAnotherFormComesBackUnchanged) {
    // "2026-02-30" has the right shape but names no real day, "2026-1-3" lacks its zeros, and the
    // last text carries a time. None is repaired or partly read.
    for (const char* text : {"13/11/2026", "2026-02-30", "2026-1-3", "", "2026-11-13T00:00"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(releaseDateText(AppLanguage::english, QString::fromLatin1(text)),
                  QString::fromLatin1(text));
    }
}

TEST(AppVersionTest, TheReleaseNotesListNewestFirstWithEveryTextTranslated) {
    const auto& notes = ReleaseNote::all();
    // Stops the test here on a mismatch, because the lines below index both notes. A new release
    // means updating this count and the positions.
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].version, QStringLiteral("1.2.0"));
    EXPECT_EQ(notes[0].date, QStringLiteral("2026-11-13"));
    EXPECT_EQ(notes[0].items.size(), 12);
    EXPECT_EQ(notes[1].version, QStringLiteral("1.1.0"));
    EXPECT_EQ(notes[1].date, QStringLiteral("2026-09-21"));
    EXPECT_EQ(notes[1].items.size(), 18);
    for (const ReleaseNote& note : notes) {
        // An unreadable date comes back unchanged, so a different text proves that the note's date
        // was parsed.
        EXPECT_NE(releaseDateText(AppLanguage::french, note.date), note.date);
        for (const QString& item : note.items) {
            for (AppLanguage language : allAppLanguages) {
                // The items are themselves the French texts, so French is left out. In the other
                // languages a result equal to the item counts as untranslated, even if the wording
                // happened to coincide.
                if (language != AppLanguage::french) {
                    EXPECT_NE(localizedText(item, language), item)
                        << rawValue(language).toStdString() << ": " << item.toStdString();
                }
            }
        }
    }
}

} // namespace
} // namespace vistrel
