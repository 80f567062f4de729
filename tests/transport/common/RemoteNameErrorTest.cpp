/*
 * Checks the error for a folder holding two names that look alike but encode their accents
 * differently, with one wording for a server and another for a local target folder.
 */
#include "transport/common/RemoteNameError.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(RemoteNameErrorTest, TwinNamesSpeakOfTheServerOrOfTheLocalTarget) {
    // The folder comes first, the duplicated name second; swapping them would say that “café”
    // contains “menu”.
    const auto error = RemoteNameError::twin(QStringLiteral("menu"), QStringLiteral("café"));
    EXPECT_EQ(error.description(),
              QStringLiteral("Le dossier « menu » du serveur contient deux fois « café », avec des "
                             "accents codés différemment. Supprimez la version inutile avec le "
                             "gestionnaire de fichiers de votre hébergeur, puis relancez "
                             "l’analyse."));
    // Passing true selects the local wording, which suggests the NAS interface instead of the
    // hosting provider's file manager.
    EXPECT_EQ(error.message(AppLanguage::english, true),
              QStringLiteral("In the local target folder, the “menu” folder contains “café” "
                             "twice, with accents encoded differently. Delete the unneeded version "
                             "(from your NAS interface, for example), then run the analysis "
                             "again."));
    // Passing false selects the server wording, so the French user message must equal the
    // description.
    EXPECT_EQ(error.userMessage(false, AppLanguage::french, TranslationTables::bundled()),
              error.description());
}

} // namespace
} // namespace vistrel
