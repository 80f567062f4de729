// The text an error gives `what()` follows the error it holds, after a copy or an assignment.
#include "core/Error.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(ErrorTextTest, AnAssignedErrorDescribesTheNewValueNotTheOldOne) {
    ForeignError shown(QStringLiteral("La connexion a été perdue."));
    ASSERT_STREQ(shown.what(), "La connexion a été perdue.");

    shown = ForeignError(QStringLiteral("Le dossier distant n’existe pas."));
    EXPECT_STREQ(shown.what(), "Le dossier distant n’existe pas.");

    SystemError failed(ENOSPC, QStringLiteral("Écriture"));
    const std::string before = failed.what();
    failed = SystemError(EACCES, QStringLiteral("Lecture"));
    EXPECT_NE(failed.what(), before);
    EXPECT_EQ(QString::fromUtf8(failed.what()), failed.description());
}

TEST(ErrorTextTest, ACopyKeepsTheCauseAndWordsItsOwnText) {
    const auto cause = std::make_exception_ptr(SystemError(ENOENT));
    const ForeignError original(QStringLiteral("Échec"), cause);
    ASSERT_STREQ(original.what(), "Échec");
    ForeignError copy = original;
    EXPECT_STREQ(copy.what(), "Échec");
    EXPECT_EQ(copy.cause(), cause);
    // Assigning an error to itself keeps its text.
    auto& same = copy;
    copy = same;
    EXPECT_STREQ(copy.what(), "Échec");
}

} // namespace
} // namespace vistrel
