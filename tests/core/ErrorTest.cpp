// The text an error gives `what()` follows the error it holds, after a copy or an assignment;
// a typed family answers from its table of cases.
#include "core/Error.h"

#include "core/LocalizedText.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

// The text is asked for before each assignment, so one kept from the first call would show up
// afterwards as the old message.
TEST(ErrorTextTest, AnAssignedErrorDescribesTheNewValueNotTheOldOne) {
    ForeignError shown(QStringLiteral("La connexion a été perdue."));
    ASSERT_STREQ(shown.what(), "La connexion a été perdue.");

    shown = ForeignError(QStringLiteral("Le dossier distant n’existe pas."));
    EXPECT_STREQ(shown.what(), "Le dossier distant n’existe pas.");

    SystemError failed(ENOSPC, QStringLiteral("Écriture"));
    // Copied into a string, because the pointer from `what()` belongs to the error that is about
    // to change.
    const std::string before = failed.what();
    failed = SystemError(EACCES, QStringLiteral("Lecture"));
    EXPECT_NE(failed.what(), before);
    EXPECT_EQ(QString::fromUtf8(failed.what()), failed.description());
}

TEST(ErrorTextTest, ACopyKeepsTheCauseAndWordsItsOwnText) {
    const auto cause = std::make_exception_ptr(SystemError(ENOENT));
    const ForeignError original(QStringLiteral("Échec"), cause);
    // Asking the original first gives it a text before it is copied, so the copy is checked in
    // that state too.
    ASSERT_STREQ(original.what(), "Échec");
    ForeignError copy = original;
    EXPECT_STREQ(copy.what(), "Échec");
    // Two exception pointers are equal when they refer to the same exception object, so the cause
    // is shared and not rebuilt.
    EXPECT_EQ(copy.cause(), cause);
    // Assigning an error to itself keeps its text.
    auto& same = copy;
    copy = same;
    EXPECT_STREQ(copy.what(), "Échec");
}

// The tables are made on the first call and live until the program ends, so the reference stays
// valid for each test that uses it.
const TranslationTables& errorTestTables() {
    static const TranslationTables tables(QStringLiteral(VISTREL_TEST_TRANSLATIONS_DIR));
    return tables;
}

// Two families of the shape the program's are: one whose fixed texts are the user's message,
// one that carries a path, has no texts and leaves the message to others. The texts are keys
// of the fixture tables, so the lookup shows.
enum class ErrorTestShownCase { english, french };

// The base takes this class as a parameter and reads the family's name and texts from it. The last
// argument makes the description serve as the user's message.
class ErrorTestShownError final
    : public ErrorFamily<ErrorTestShownError, ErrorTestShownCase, ErrorFamilyMessage::description> {
public:
    static constexpr const char* familyName = "ErrorTestShownError";
    static std::span<const CaseText> texts() {
        // Static, so the returned span still points to live rows after the call.
        static constexpr CaseText table[] = {{Case::english, "English"},
                                             {Case::french, "Français"}};
        // Stops the build if an enumerator is added without its row here.
        static_assert(listsEveryErrorCase(table));
        return table;
    }
    using ErrorFamily::ErrorFamily;
};

enum class ErrorTestPathCase { missing, refused, movedAside };

// Leaves out the message argument and has no `texts()`, so the defaults of the base apply.
class ErrorTestPathError final : public ErrorFamily<ErrorTestPathError, ErrorTestPathCase> {
public:
    static constexpr const char* familyName = "ErrorTestPathError";
    ErrorTestPathError(Case errorCase, QString path, std::exception_ptr cause = nullptr)
        : ErrorFamily(errorCase, std::move(cause))
        , m_path(std::move(path)) {}
    // An empty path counts as no payload, and the technical form then ends after the case name,
    // without parentheses.
    std::optional<QString> debugPayload() const {
        return m_path.isEmpty() ? std::nullopt : std::optional(m_path);
    }

private:
    QString m_path;
};

TEST(ErrorFamilyTest, TheCaseNamesAreTheEnumeratorsOwn) {
    EXPECT_EQ(errorCaseCount<ErrorTestPathCase>, 3U);
    EXPECT_EQ(ErrorTestPathError::caseName(ErrorTestPathCase::missing), QStringLiteral("missing"));
    EXPECT_EQ(ErrorTestPathError::caseName(ErrorTestPathCase::movedAside),
              QStringLiteral("movedAside"));
    // A value past the last enumerator names nothing.
    EXPECT_TRUE(ErrorTestPathError::caseName(static_cast<ErrorTestPathCase>(3)).isEmpty());
    EXPECT_TRUE(ErrorTestPathError::caseName(static_cast<ErrorTestPathCase>(500)).isEmpty());
}

// A table of texts that misses a case, repeats one or has them out of order is refused when
// the family's file compiles.
enum class ErrorTestTableCase { first, second, third };
// The one table that must be accepted: one row for each enumerator, in the order of their
// declaration.
constexpr ErrorCaseText<ErrorTestTableCase> errorTestComplete[] = {
    {ErrorTestTableCase::first, "a"},
    {ErrorTestTableCase::second, "b"},
    {ErrorTestTableCase::third, "c"}};
constexpr ErrorCaseText<ErrorTestTableCase> errorTestMissing[] = {
    {ErrorTestTableCase::first, "a"}, {ErrorTestTableCase::second, "b"}};
// Has the right number of rows and every case, so only a check of the order can refuse it.
constexpr ErrorCaseText<ErrorTestTableCase> errorTestSwapped[] = {
    {ErrorTestTableCase::first, "a"},
    {ErrorTestTableCase::third, "c"},
    {ErrorTestTableCase::second, "b"}};
// Has the right number of rows, but the second case is missing and the first stands twice.
constexpr ErrorCaseText<ErrorTestTableCase> errorTestRepeated[] = {
    {ErrorTestTableCase::first, "a"},
    {ErrorTestTableCase::first, "b"},
    {ErrorTestTableCase::third, "c"}};
// Checked while compiling: a wrong answer for one of the four tables breaks the build and not a
// test run.
static_assert(listsEveryErrorCase(errorTestComplete));
static_assert(!listsEveryErrorCase(errorTestMissing));
static_assert(!listsEveryErrorCase(errorTestSwapped));
static_assert(!listsEveryErrorCase(errorTestRepeated));

TEST(ErrorFamilyTest, EachCaseAnswersFromItsRowOfTheTable) {
    struct Row {
        ErrorTestShownCase errorCase;
        const char* name;
        const char* description;
        // What the fixture tables give for the description when it is looked up in Italian.
        const char* italian;
    };
    const Row rows[] = {
        {ErrorTestShownCase::english, "english", "English", "inglese"},
        {ErrorTestShownCase::french, "french", "Français", "francese"},
    };
    for (const Row& row : rows) {
        const ErrorTestShownError error(row.errorCase);
        SCOPED_TRACE(row.name);
        EXPECT_EQ(error.errorCase(), row.errorCase);
        EXPECT_EQ(error.description(), QString::fromUtf8(row.description));
        EXPECT_STREQ(error.what(), row.description);
        // Family name, dot and enumerator, such as `ErrorTestShownError.english`.
        EXPECT_EQ(error.debugDescription(),
                  QStringLiteral("ErrorTestShownError.") + QLatin1StringView(row.name));
        EXPECT_EQ(error.userMessage(false, AppLanguage::italian, errorTestTables()),
                  QString::fromUtf8(row.italian));
        // In French both rows come back as written in the family's table, "English" included.
        EXPECT_EQ(error.userMessage(true, AppLanguage::french, errorTestTables()),
                  QString::fromUtf8(row.description));
    }
}

TEST(ErrorFamilyTest, APayloadFollowsTheCaseAndTheMessageIsLeftToOthers) {
    const auto cause = std::make_exception_ptr(SystemError(ENOENT));
    const ErrorTestPathError withPath(ErrorTestPathCase::missing, QStringLiteral("a/b.txt"), cause);
    // The payload follows the case name in parentheses.
    EXPECT_EQ(withPath.debugDescription(), QStringLiteral("ErrorTestPathError.missing(a/b.txt)"));
    // Without texts of its own, the family describes itself by its technical form.
    EXPECT_EQ(withPath.description(), withPath.debugDescription());
    EXPECT_EQ(withPath.cause(), cause);
    // An empty result, and not an empty text, tells the caller that this family has no message for
    // the user.
    EXPECT_FALSE(withPath.userMessage(false, AppLanguage::french, errorTestTables()));

    // Neither path nor cause: the technical form stops at the case name and the cause is null.
    const ErrorTestPathError bare(ErrorTestPathCase::refused, {});
    EXPECT_EQ(bare.debugDescription(), QStringLiteral("ErrorTestPathError.refused"));
    EXPECT_EQ(bare.cause(), nullptr);
}

// The first text is read before the assignment, so both the case and the text must follow the new
// value.
TEST(ErrorFamilyTest, AnAssignedFamilyErrorTakesTheOtherCaseAndText) {
    ErrorTestShownError error(ErrorTestShownCase::english);
    ASSERT_STREQ(error.what(), "English");
    error = ErrorTestShownError(ErrorTestShownCase::french);
    EXPECT_EQ(error.errorCase(), ErrorTestShownCase::french);
    EXPECT_STREQ(error.what(), "Français");
    // The exception pointer holds a copy of the assigned error. The pointer found leads into that
    // copy, which the temporary keeps alive until the end of the expression.
    EXPECT_EQ(findInChain<ErrorTestShownError>(std::make_exception_ptr(error))->errorCase(),
              ErrorTestShownCase::french);
}

} // namespace
} // namespace vistrel
