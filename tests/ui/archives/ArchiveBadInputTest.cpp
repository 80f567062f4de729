// Files that are not what an import wants, picked on the real page: each shows its text, no
// preview opens, the configuration and its selection stay, and the library and
// "Configuration" keep every byte. A damaged encrypted body reads as a wrong password; too
// many profiles add none; names written as markup stay plain text, and a name holding a
// direction override is refused.
#include "app/AppTestSupport.h"
#include "app/viewmodels/ArchivePreviewModel.h"
#include "archives/ConfigurationArchiveEncryptionError.h"
#include "archives/ConfigurationArchiveError.h"
#include "support/WaitFor.h"
#include "ui/archives/ArchiveImportPreview.h"
#include "ui/archives/ArchiveScreenFixture.h"
#include "ui/archives/ArchiveUnlockSheet.h"
#include "ui/archives/ConfigurationArchivePage.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vistrel {
namespace {

using testing::archivePassword;
using testing::ArchiveScreen;
using testing::sampleArchive;

QString archiveText(ConfigurationArchiveError::Case errorCase) {
    // The expected text comes from the error class itself, so these tests check which error is
    // reported and do not break when its French wording changes.
    return ConfigurationArchiveError(errorCase).message(AppLanguage::french);
}

QString encryptionText(ArchiveEncryptionTextKey key) {
    return archiveEncryptionFrenchText(key);
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    // A file that cannot be opened records a failure and the function goes on, giving empty bytes
    // to the caller.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

QString placeBytes(const ArchiveScreen& screen, const QString& name, const QByteArray& bytes) {
    // The path is returned so that a test can create the file and name it in one expression, as
    // the case tables below do.
    const QString path = screen.file(name);
    testing::writeBytes(path, bytes);
    return path;
}

QStringList profileNames(const AppModel& model) {
    // The model's order is kept, so comparisons with this list check the order of the profiles as
    // well as their names.
    QStringList names;
    for (const SyncProfile& profile : model.profiles())
        names << profile.name;
    return names;
}

// The page's import of `path`, as the user asks for it.
void pick(ArchiveScreen& screen, const QString& path) {
    // The answer must be in place before the click, since the press is what asks the picker for a
    // file. On return the work started by the import has finished, and the tests can look at the
    // sheet or the message at once.
    screen.openPicker->answer = {path};
    QTest::mouseClick(screen.page->importButton(), Qt::LeftButton);
    screen.finishWork();
}

TEST(ArchiveBadInputTest, AFileThatIsNoArchiveSaysWhyAndChangesNothing) {
    ArchiveScreen screen;
    screen.configurePassword();
    const QByteArray encrypted =
        bytesOf(screen.writeArchive(QStringLiteral("source.vistrel"),
                                    sampleArchive({QStringLiteral("Importé")}), archivePassword));
    const QByteArray plain = bytesOf(screen.writeArchive(
        QStringLiteral("source.json"), sampleArchive({QStringLiteral("Importé")})));
    QByteArray newerVersion = plain;
    // The pattern allows any spacing and any current number, so the edit does not depend on how
    // the writer lays out its JSON. The matched text is then replaced in the bytes themselves,
    // leaving the rest of the archive as written.
    newerVersion.replace(QRegularExpression(QStringLiteral("\"schemaVersion\"\\s*:\\s*\\d+"))
                             .match(QString::fromUtf8(plain))
                             .captured()
                             .toUtf8(),
                         "\"schemaVersion\": 3");
    // Had the pattern found nothing to change, the row would import a valid archive and test the
    // wrong thing.
    ASSERT_NE(newerVersion, plain);
    QByteArray otherVersion = encrypted;
    // A single byte differs from a good encrypted archive. The row expects the unsupported
    // encryption text straight from the pick, with no unlock sheet asking for a password.
    otherVersion[18] = 2;
    const QString fifo = screen.file(QStringLiteral("fifo.vistrel"));
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    // An import that simply opened and read the path would hang instead of reporting it as
    // unreadable.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QStringList libraries = QDir(screen.root() + QStringLiteral("/Profils"))
                                      .entryList({QStringLiteral("*.vistrel")}, QDir::Files);
    // The table takes the first entry of this list, so exactly one library must exist before it is
    // built.
    ASSERT_EQ(libraries.size(), 1);

    using Case = ConfigurationArchiveError::Case;
    // The files are written while this table is being built. Two sizes are worth noting: left(67)
    // is one byte short of 68, and 20 << 20 gives 20,971,520 bytes.
    const struct {
        const char* name;
        QString path;
        QString text;
    } cases[] = {
        {"its version bytes changed",
         placeBytes(screen, QStringLiteral("v2.vistrel"), otherVersion),
         encryptionText(ArchiveEncryptionTextKey::unsupportedEncryption)},
        {"cut below 68 bytes",
         placeBytes(screen, QStringLiteral("short.vistrel"), encrypted.left(67)),
         archiveText(Case::invalidFormat)},
        {"a plain one cut",
         placeBytes(screen, QStringLiteral("cut.json"), plain.left(plain.size() / 2)),
         archiveText(Case::invalidFormat)},
        {"schema version 3", placeBytes(screen, QStringLiteral("v3.json"), newerVersion),
         archiveText(Case::unsupportedVersion)},
        {"the profile library", screen.root() + QStringLiteral("/Profils/") + libraries.front(),
         archiveText(Case::localProfileLibrary)},
        {"20 MB", placeBytes(screen, QStringLiteral("big.vistrel"), QByteArray(20 << 20, 'x')),
         archiveText(Case::tooLarge)},
        {"a FIFO nobody writes to", fifo, archiveText(Case::unreadable)},
    };
    // The snapshot is taken once every input file is in place, so later differences can only come
    // from the imports. It must not be empty, or the comparisons in the loop would prove nothing.
    const QMap<QString, QByteArray> folders = screen.folderBytes();
    ASSERT_FALSE(folders.isEmpty());
    const std::optional<QUuid> selected = screen.model->selectedProfileID();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row's message is cleared, otherwise two rows expecting the same text could
        // pass on the older one.
        AppModelTestAccess(*screen.model).setErrorMessage(std::nullopt);
        pick(screen, c.path);
        EXPECT_EQ(screen.model->errorMessage(), c.text);
        EXPECT_EQ(screen.sheet(), nullptr);
        EXPECT_FALSE(screen.model->archives().archiveOperationInProgress());
        EXPECT_EQ(profileNames(*screen.model), QStringList{QStringLiteral("Site")});
        EXPECT_EQ(screen.model->selectedProfileID(), selected);
        EXPECT_EQ(screen.folderBytes(), folders);
    }
}

TEST(ArchiveBadInputTest, ADamagedEncryptedBodyReadsAsAWrongPassword) {
    ArchiveScreen screen;
    const QByteArray encrypted =
        bytesOf(screen.writeArchive(QStringLiteral("source.vistrel"),
                                    sampleArchive({QStringLiteral("Importé")}), archivePassword));
    QByteArray flipped = encrypted;
    // XOR with 1 always changes the byte, whatever its value, and the length stays the same. This
    // row therefore differs from the cut one, which loses its last 9 bytes.
    flipped[flipped.size() - 20] = char(flipped.at(flipped.size() - 20) ^ 0x01);
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"cut in its body",
         placeBytes(screen, QStringLiteral("cut.vistrel"), encrypted.left(encrypted.size() - 9))},
        {"a body byte flipped", placeBytes(screen, QStringLiteral("flipped.vistrel"), flipped)},
    };
    const QMap<QString, QByteArray> folders = screen.folderBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pick(screen, c.path);
        // The cast gives null both when no sheet is open and when it is of another kind, and the
        // assertion stops the test before the pointer is used.
        auto* unlock = qobject_cast<ArchiveUnlockSheet*>(screen.sheet());
        ASSERT_NE(unlock, nullptr);
        // The correct password is typed, so the refusal can only come from the damage to the file.
        testing::typeInto(unlock->passwordField(), archivePassword);
        QTest::mouseClick(unlock->unlockButton(), Qt::LeftButton);
        testing::waitFor(waitFor(unlock->reading()));
        screen.settle();
        // The same sheet stays open and carries the error itself, which is why the model's own
        // message is expected to be empty.
        ASSERT_EQ(screen.sheet(), unlock);
        EXPECT_EQ(unlock->errorLabel()->text(),
                  encryptionText(ArchiveEncryptionTextKey::incorrectPasswordOrDamagedArchive));
        EXPECT_EQ(screen.model->errorMessage(), std::nullopt);
        // Escape leaves the sheet, so that the next row starts again from the page.
        QTest::keyClick(unlock, Qt::Key_Escape);
        EXPECT_EQ(profileNames(*screen.model), QStringList{QStringLiteral("Site")});
        EXPECT_EQ(screen.folderBytes(), folders);
    }
}

TEST(ArchiveBadInputTest, AnArchiveThatWouldPassOneHundredProfilesAddsNone) {
    std::vector<SyncProfile> existing;
    // With 95 profiles present, the six of the archive would make 101, one more than the limit.
    // Five of them would fit, so the unchanged count of 95 further down shows that the import is
    // not done in part.
    for (int i = 1; i <= 95; ++i)
        existing.push_back(testing::completeProfile(QStringLiteral("Profil %1").arg(i)));
    ArchiveScreen screen(existing);
    const QStringList six{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                          QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")};
    // The archive is written without a password, so the pick leads straight to the preview and not
    // to the unlock sheet.
    pick(screen, screen.writeArchive(QStringLiteral("six.json"), sampleArchive(six)));
    auto* preview = qobject_cast<ArchiveImportPreview*>(screen.sheet());
    ASSERT_NE(preview, nullptr);
    const QMap<QString, QByteArray> folders = screen.folderBytes();
    QTest::mouseClick(preview->importButton(), Qt::LeftButton);
    // The sheet closes whatever came of it; the refusal is the model's message.
    EXPECT_EQ(screen.sheet(), nullptr);
    EXPECT_EQ(screen.model->errorMessage(),
              archiveText(ConfigurationArchiveError::Case::profileLimit));
    EXPECT_EQ(screen.model->profiles().size(), 95u);
    EXPECT_FALSE(screen.model->hasUnsavedChanges());
    // Pending work is given time to finish before the folders are compared, so a late write would
    // be noticed.
    screen.settle();
    EXPECT_EQ(screen.folderBytes(), folders);
}

TEST(ArchiveBadInputTest, NamesWrittenAsMarkupStayPlainTextAndABidiOverrideIsRefused) {
    ArchiveScreen screen;
    const QStringList names{QStringLiteral("<b>Gras</b> &amp; <i>co</i>"),
                            QStringLiteral("<img src=\"file:///etc/passwd\">")};
    pick(screen, screen.writeArchive(QStringLiteral("balises.json"), sampleArchive(names)));
    auto* preview = qobject_cast<ArchiveImportPreview*>(screen.sheet());
    ASSERT_NE(preview, nullptr);
    for (int row = 0; row < names.size(); ++row) {
        // The names must come back unaltered, tags and entities included, both as the displayed
        // text and as the text given to assistive technology.
        EXPECT_EQ(preview->rows()->index(row).data(), names[row]);
        EXPECT_EQ(preview->rows()->index(row).data(Qt::AccessibleTextRole), names[row]);
    }
    // No label of the sheet reads a name as markup.
    for (const QLabel* label : preview->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    QTest::mouseClick(preview->importButton(), Qt::LeftButton);
    // The imported names follow the existing profile, in the order of the archive.
    EXPECT_EQ(profileNames(*screen.model), QStringList{QStringLiteral("Site")} + names);
    // The saves started by this import are awaited before the second one begins, so the two do not
    // overlap.
    testing::waitFor(screen.model->waitForConfigurationSaves());
    screen.settle();

    // A name that would turn the text around it is a control character: the archive is
    // refused as a whole, with its text, before any preview.
    QByteArray overridden = bytesOf(screen.writeArchive(
        QStringLiteral("source.json"), sampleArchive({QStringLiteral("PLACEHOLDER")})));
    // The name is swapped in the finished file, as UTF-8 like the JSON around it. The override
    // character takes three bytes there and is not written as an escape.
    overridden.replace("PLACEHOLDER", QStringLiteral("\u202Egpj.exe").toUtf8());
    pick(screen, placeBytes(screen, QStringLiteral("rlo.json"), overridden));
    EXPECT_EQ(screen.sheet(), nullptr);
    EXPECT_EQ(screen.model->errorMessage(),
              archiveText(ConfigurationArchiveError::Case::invalidProfile));
    // The list still holds the first import's names and nothing more.
    EXPECT_EQ(profileNames(*screen.model), QStringList{QStringLiteral("Site")} + names);
}

// A name of one letter under 300,000 marks counts as one character, yet took the main window
// 104 s to open at every start: it is refused with the archive's text, and nothing comes in.
TEST(ArchiveBadInputTest, AProfileNamedByOneLetterUnderThousandsOfMarksIsRefused) {
    ArchiveScreen screen;
    // Taken before any archive is written: the later comparisons rely on the input files lying
    // outside the folders that folderBytes covers.
    const QMap<QString, QByteArray> folders = screen.folderBytes();
    // One letter and 300,000 combining marks make 300,001 UTF-16 units and 600,001 bytes of UTF-8,
    // far less than the 20 MB file refused for its size above. The refusal expected here concerns
    // the profile.
    const QString heavy = QStringLiteral("a") + QStringLiteral("\u0301").repeated(300'000);
    // Written as an export would write it, then the name put in, as the writer refuses it.
    const QByteArray archive = bytesOf(screen.writeArchive(
        QStringLiteral("source.json"),
        sampleArchive({QStringLiteral("Blog"), QStringLiteral("PLACEHOLDER")})));
    // The second name is much shorter: left(40) keeps the letter and 39 marks, so with "Blog " it
    // has 45 units. It shows that a name of modest length is refused too when its marks pile up on
    // one letter.
    for (const QString& name : QStringList{heavy, QStringLiteral("Blog ") + heavy.left(40)}) {
        SCOPED_TRACE(name.size());
        AppModelTestAccess(*screen.model).setErrorMessage(std::nullopt);
        QByteArray bytes = archive;
        bytes.replace("PLACEHOLDER", name.toUtf8());
        pick(screen, placeBytes(screen, QStringLiteral("lourd.json"), bytes));
        EXPECT_EQ(screen.sheet(), nullptr);
        EXPECT_EQ(screen.model->errorMessage(),
                  archiveText(ConfigurationArchiveError::Case::invalidProfile));
        // The archive also holds an ordinary profile, "Blog", and it must not come in either: one
        // bad name refuses the whole archive.
        EXPECT_EQ(profileNames(*screen.model), QStringList{QStringLiteral("Site")});
        EXPECT_EQ(screen.folderBytes(), folders);
    }
}

} // namespace
} // namespace vistrel
