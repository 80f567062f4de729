/*
 * Pins the exact French and English wording of the errors for a local target folder that cannot be
 * used and for a local scan that fails. Each error is built from a case and a detail, then asked
 * for its French description and its English message, and both are compared as whole strings, so
 * any change of wording, quotation marks or apostrophes has to be made here too.
 */
#include "local/LocalScanError.h"
#include "model/ErrorFixtures.h"
#include "model/LocalDestinationError.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace vistrel::testing;
using Unsafe = LocalDestinationError::UnsafeTarget;

TEST(LocalErrorsTest, UnsafeTargetTextsJoinThePrefixAndTheReasonInEachLanguage) {
    // Each row gives only the reason; the prefix common to a language is added in the loop. A new
    // reason needs its own row, since nothing here goes through the enumeration by itself.
    const struct {
        Unsafe reason;
        const char* french;
        const char* english;
    } cases[] = {
        {Unsafe::symbolicLink, "il s’agit d’un lien.", "it is a link."},
        {Unsafe::source, "c’est le dossier local source.", "it is the local source folder."},
        {Unsafe::insideSource, "il se trouve dans le dossier local source.",
         "it is inside the local source folder."},
        {Unsafe::containsSource, "il contient le dossier local source.",
         "it contains the local source folder."},
        {Unsafe::appFiles, "il se trouve dans le dossier des fichiers de Vistrel.",
         "it is inside the Vistrel files folder."},
        {Unsafe::containsAppFiles, "il contient le dossier des fichiers de Vistrel.",
         "it contains the Vistrel files folder."},
        {Unsafe::trash, "il se trouve dans la Corbeille.", "it is in the Trash."},
        {Unsafe::cloudStorage, "il se trouve dans iCloud Drive ou un service de stockage en ligne.",
         "it is in iCloud Drive or an online storage service."},
        {Unsafe::unverifiable,
         "sa place par rapport au dossier local source et aux fichiers de Vistrel ne peut pas "
         "être vérifiée.",
         "its place relative to the local source folder and to Vistrel’s files cannot be "
         "checked."},
        {Unsafe::systemFolder, "c’est un dossier du système.", "it is a system folder."},
    };
    for (const auto& [reason, french, english] : cases) {
        const auto error = LocalDestinationError::unsafeTarget(reason);
        // The typographic apostrophes and accents are not ASCII, so the table's bytes have to be
        // decoded as UTF-8.
        EXPECT_EQ(error.description(),
                  QStringLiteral("Ce dossier local cible ne peut pas être utilisé : ") +
                      QString::fromUtf8(french));
        EXPECT_EQ(error.message(OperationContext::transfer, AppLanguage::english),
                  QStringLiteral("This local target folder cannot be used: ") +
                      QString::fromUtf8(english));
        // The factory gives the same value as the plain constructor with the French reason as its
        // detail, so the error carries that text even though it can also answer in English.
        EXPECT_EQ(error, LocalDestinationError(LocalDestinationError::Case::unsafeTarget,
                                               QString::fromUtf8(french)));
    }
}

TEST(LocalErrorsTest, ScanErrorsNameTheItem) {
    // The detail is set in the quotation marks of each language: guillemets with spaces in French,
    // curly quotes in English.
    const LocalScanError cannot(LocalScanError::Case::cannotEnumerate, QStringLiteral("img"));
    EXPECT_EQ(cannot.description(), QStringLiteral("Impossible d’analyser le dossier « img »."));
    EXPECT_EQ(cannot.message(AppLanguage::english),
              QStringLiteral("The “img” folder could not be scanned."));
    // The whole relative path appears in the text, not just the file name.
    const LocalScanError cloud(LocalScanError::Case::iCloudFileUnavailable,
                               QStringLiteral("a/b.pdf"));
    EXPECT_EQ(cloud.description(),
              QStringLiteral("Le fichier iCloud « a/b.pdf » n’est pas encore disponible "
                             "localement. Réessayez après son téléchargement."));
    EXPECT_EQ(cloud.message(AppLanguage::english),
              QStringLiteral("The iCloud file “a/b.pdf” is not yet available locally. Try again "
                             "after it has downloaded."));
}

} // namespace
} // namespace vistrel
