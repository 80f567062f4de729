#include "model/ErrorChain.h"

#include "model/ErrorFixtures.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vistrel {
namespace {

using namespace vistrel::testing;
using Kind = TransportFailureKind;

QStringList descriptions(const std::vector<std::exception_ptr>& chain) {
    QStringList result;
    for (const auto& error : chain)
        result.append(descriptionOf(error));
    return result;
}

std::exception_ptr withMoreUnderlying(QString text, std::exception_ptr cause,
                                      std::vector<std::exception_ptr> more) {
    ForeignError error(std::move(text), std::move(cause));
    error.setMoreUnderlying(std::move(more));
    return std::make_exception_ptr(error);
}

TEST(ErrorChainTest, ListsTheErrorThenWhatItWrapsBreadthFirst) {
    const auto d = errorPtr<ForeignError>(QStringLiteral("D"));
    const auto e = errorPtr<ForeignError>(QStringLiteral("E"));
    const auto a = errorPtr<ForeignError>(QStringLiteral("A"), d);
    const auto b = errorPtr<ForeignError>(QStringLiteral("B"), e);
    const auto c = errorPtr<ForeignError>(QStringLiteral("C"));
    const auto head = withMoreUnderlying(QStringLiteral("head"), a, {b, c});

    EXPECT_EQ(descriptions(errorChain(head)),
              (QStringList{QStringLiteral("head"), QStringLiteral("A"), QStringLiteral("B"),
                           QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")}));
    // The walk from an error at hand gives the same objects.
    const std::exception* object = exceptionObject(head);
    const auto fromReference = errorChain(*object);
    const auto fromPointer = errorChain(head);
    ASSERT_EQ(fromReference.size(), fromPointer.size());
    for (std::size_t i = 0; i < fromPointer.size(); ++i)
        EXPECT_EQ(fromReference[i], exceptionObject(fromPointer[i])) << i;
}

TEST(ErrorChainTest, StopsAtTwelveErrors) {
    const auto chain = errorChain(nested(20));
    ASSERT_EQ(chain.size(), maximumErrorChainLength);
    EXPECT_EQ(descriptionOf(chain.front()), QStringLiteral("level 1"));
    EXPECT_EQ(descriptionOf(chain.back()), QStringLiteral("level 12"));
    EXPECT_EQ(errorChain(nested(12)).size(), 12u);
    EXPECT_EQ(errorChain(nested(3)).size(), 3u);
}

TEST(ErrorChainTest, ListsAnErrorOnceWhereverItAppears) {
    // An error that wraps itself.
    auto looping = errorPtr<ForeignError>(QStringLiteral("loop"));
    try {
        std::rethrow_exception(looping);
    } catch (Error& caught) {
        caught.setMoreUnderlying({looping});
    }
    EXPECT_EQ(descriptions(errorChain(looping)), QStringList{QStringLiteral("loop")});
    // The loop keeps the error alive; undo it.
    try {
        std::rethrow_exception(looping);
    } catch (Error& caught) {
        caught.setMoreUnderlying({});
    }

    // One cause shared by two wrappers, and a copy of an error beside the original: a copy
    // has the same type, text and underlying errors.
    const auto shared = errorPtr<ForeignError>(QStringLiteral("shared"));
    const auto first = errorPtr<ForeignError>(QStringLiteral("first"), shared);
    const auto second = errorPtr<ForeignError>(QStringLiteral("second"), shared);
    const auto copyOfFirst = errorPtr<ForeignError>(QStringLiteral("first"), shared);
    const auto head = withMoreUnderlying(QStringLiteral("head"), first, {second, copyOfFirst});
    EXPECT_EQ(descriptions(errorChain(head)),
              (QStringList{QStringLiteral("head"), QStringLiteral("first"),
                           QStringLiteral("second"), QStringLiteral("shared")}));
}

TEST(ErrorChainTest, KeepsErrorsThatOnlyLookAlike) {
    // Same words, other causes: per-item failures of one operation stay apart, and so do
    // their causes.
    const auto denied = errorPtr<SystemError>(EACCES);
    const auto full = errorPtr<SystemError>(ENOSPC);
    const auto one = errorPtr<ForeignError>(QStringLiteral("upload failed"), denied);
    const auto two = errorPtr<ForeignError>(QStringLiteral("upload failed"), full);
    const auto head = withMoreUnderlying(QStringLiteral("head"), one, {two});
    const auto chain = errorChain(head);
    ASSERT_EQ(chain.size(), 5u);
    EXPECT_EQ(chain[3], denied);
    EXPECT_EQ(chain[4], full);

    // Same words, other types.
    const auto ours = errorPtr<OwnError>(QStringLiteral("same"));
    EXPECT_EQ(errorChain(errorPtr<ForeignError>(QStringLiteral("same"), ours)).size(), 2u);
}

TEST(ErrorChainTest, ReadsOnlyStandardExceptions) {
    EXPECT_TRUE(errorChain(std::exception_ptr()).empty());
    EXPECT_TRUE(errorChain(std::make_exception_ptr(42)).empty());
    const auto head = errorPtr<ForeignError>(QStringLiteral("head"), std::make_exception_ptr(42));
    EXPECT_EQ(errorChain(head).size(), 1u);
    const auto standard = std::make_exception_ptr(std::runtime_error("plain"));
    EXPECT_EQ(errorChain(errorPtr<OwnError>(QStringLiteral("head"), standard)).size(), 2u);
}

// The line a log gives a failure: the technical form of each error, never its French text
// alone, outermost first.
TEST(ErrorChainTest, ReadsAsOneLineOfDebugDescriptions) {
    const SystemError missing(ENOENT, QStringLiteral("open"));
    const auto head = withMoreUnderlying(QStringLiteral("head"), std::make_exception_ptr(missing),
                                         {errorPtr<ForeignError>(QStringLiteral("more"))});
    EXPECT_EQ(errorChainText(head),
              QStringLiteral("head ← ") + missing.debugDescription() + QStringLiteral(" ← more"));
    EXPECT_EQ(errorChainText(*exceptionObject(head)), errorChainText(head));
    EXPECT_EQ(errorChainText(std::make_exception_ptr(std::runtime_error("plain"))),
              QStringLiteral("plain"));
    EXPECT_TRUE(errorChainText(nullptr).isEmpty());
}

TEST(ClassifyTransportErrorTest, SystemErrorsByCode) {
    const std::pair<int, std::optional<Kind>> cases[] = {
        {EPIPE, Kind::connectionLost},
        {ECONNABORTED, Kind::connectionLost},
        {ECONNRESET, Kind::connectionLost},
        {ENOTCONN, Kind::connectionLost},
        {ENETDOWN, Kind::networkUnavailable},
        {ENETUNREACH, Kind::networkUnavailable},
        {EHOSTDOWN, Kind::networkUnavailable},
        {EHOSTUNREACH, Kind::networkUnavailable},
        {ETIMEDOUT, Kind::timedOut},
        {ECONNREFUSED, Kind::connectionRefused},
        {EACCES, std::nullopt},
        {ENOENT, std::nullopt},
        {ENODATA, std::nullopt},
    };
    for (const auto& [code, kind] : cases) {
        EXPECT_EQ(classifyTransportError(errorPtr<SystemError>(code)), kind) << code;
        // Wrapped deep inside an error of our own, the code still speaks.
        EXPECT_EQ(classifyTransportError(nested(5, errorPtr<SystemError>(code))), kind) << code;
    }
}

TEST(ClassifyTransportErrorTest, TypedErrorsByTheirOwnAnswer) {
    using Local = LocalDestinationError::Case;
    EXPECT_EQ(classifyTransportError(errorPtr<LocalDestinationError>(Local::volumeUnavailable)),
              Kind::serverUnreachable);
    EXPECT_EQ(classifyTransportError(errorPtr<LocalDestinationError>(Local::targetNotChosen)),
              std::nullopt);
    for (Kind kind : {Kind::networkUnavailable, Kind::connectionLost, Kind::connectionRefused,
                      Kind::timedOut, Kind::hostNotFound, Kind::serverUnreachable}) {
        EXPECT_EQ(classifyTransportError(networkFailure(kind)), kind);
        EXPECT_EQ(classifyTransportError(nested(4, networkFailure(kind))), kind);
    }
    // A family that answers nothing is no network failure, whatever its words.
    EXPECT_EQ(classifyTransportError(errorPtr<FamilyFailure>(FamilyFailure::Answers{})),
              std::nullopt);
}

// Words that libraries and servers use for network failures, some from libraries this program
// never links. Whoever carries them, they decide nothing.
TEST(ClassifyTransportErrorTest, WordsAreNeverRead) {
    const char* texts[] = {
        "Network is down",
        "No route to host",
        "Connection reset by peer",
        "Broken pipe",
        "Connection refused",
        "Operation timed out",
        "Could not resolve host: example.invalid",
        "Name or service not known",
        // The D-Bus reply of a keyring that did not answer: a local failure, not a server's.
        "Error calling StartServiceByName for org.freedesktop.secrets: Timeout was reached",
        "NIOConnectionError",
        "ChannelError.ioOnClosedChannel",
    };
    for (const char* text : texts) {
        const QString words = QString::fromUtf8(text);
        EXPECT_EQ(classifyTransportError(errorPtr<ForeignError>(words)), std::nullopt) << text;
        EXPECT_EQ(classifyTransportError(errorPtr<OwnError>(words)), std::nullopt) << text;
        EXPECT_EQ(classifyTransportError(std::make_exception_ptr(std::runtime_error(text))),
                  std::nullopt)
            << text;
        EXPECT_EQ(classifyTransportError(errorPtr<SystemError>(EACCES, words)), std::nullopt)
            << text;
        // Around a code, the code still speaks.
        EXPECT_EQ(classifyTransportError(
                      errorPtr<ForeignError>(words, errorPtr<SystemError>(EHOSTUNREACH))),
                  Kind::networkUnavailable)
            << text;
    }
    EXPECT_EQ(classifyTransportError(std::exception_ptr()), std::nullopt);
}

TEST(ClassifyTransportErrorTest, TheInnermostAnswerDecides) {
    // A reset wrapping a time-out: the time-out happened first.
    const auto timedOutInsideReset =
        errorPtr<SystemError>(ECONNRESET, QString(), errorPtr<SystemError>(ETIMEDOUT));
    EXPECT_EQ(classifyTransportError(timedOutInsideReset), Kind::timedOut);
    // A family's answer inside a system error, and a system error inside a family that has
    // no answer.
    EXPECT_EQ(classifyTransportError(
                  errorPtr<SystemError>(ECONNRESET, QString(), networkFailure(Kind::hostNotFound))),
              Kind::hostNotFound);
    EXPECT_EQ(classifyTransportError(
                  errorPtr<FamilyFailure>(FamilyFailure::Answers{}, errorPtr<SystemError>(EPIPE))),
              Kind::connectionLost);
    // Among siblings, the one listed last (the deepest) is asked first.
    ForeignError run(QStringLiteral("run"), networkFailure(Kind::connectionRefused));
    run.setMoreUnderlying({networkFailure(Kind::timedOut)});
    EXPECT_EQ(classifyTransportError(run), Kind::timedOut);
}

// A local-destination error keeps what the system said underneath for the record; its case
// alone says what happened.
TEST(ClassifyTransportErrorTest, AFamilyThatAnswersForItsCausesIsTheOnlyOneAsked) {
    using Local = LocalDestinationError::Case;
    const auto timedOut = errorPtr<SystemError>(ETIMEDOUT);
    const auto notKept = nested(
        2, errorPtr<LocalDestinationError>(Local::notMovedToSafety, QStringLiteral("a"), timedOut));
    EXPECT_EQ(classifyTransportError(notKept), std::nullopt);
    const auto* kept = findInChain<SystemError>(notKept);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->errorNumber(), ETIMEDOUT);
    EXPECT_EQ(errorChain(notKept).size(), 4u);

    EXPECT_EQ(classifyTransportError(
                  errorPtr<LocalDestinationError>(Local::volumeUnavailable, QString(), timedOut)),
              Kind::serverUnreachable);
    EXPECT_FALSE(isAuthenticationFailure(errorPtr<OwnError>(
        QStringLiteral("x"),
        errorPtr<LocalDestinationError>(Local::notMovedToSafety, QString(), refusedLogin()))));
}

TEST(IsAuthenticationFailureTest, OnlyAFamilySettlesARefusal) {
    EXPECT_TRUE(isAuthenticationFailure(refusedLogin()));
    EXPECT_TRUE(isAuthenticationFailure(nested(3, refusedLogin())));
    EXPECT_TRUE(isAuthenticationFailure(errorPtr<OwnError>(QStringLiteral("x"), refusedLogin())));
    // A refusal is no network failure.
    EXPECT_EQ(classifyTransportError(refusedLogin()), std::nullopt);

    // The words of a refusal, from a server, a library or the program, settle nothing.
    const char* refusals[] = {"Authentication failed", "530 Login incorrect.",
                              "SSHError.authenticationFailure", "auth fail",
                              "Incorrect password for user"};
    for (const char* text : refusals) {
        const QString words = QString::fromUtf8(text);
        EXPECT_FALSE(isAuthenticationFailure(errorPtr<ForeignError>(words))) << text;
        EXPECT_FALSE(isAuthenticationFailure(nested(3, errorPtr<OwnError>(words)))) << text;
        EXPECT_FALSE(isAuthenticationFailure(std::make_exception_ptr(std::runtime_error(text))))
            << text;
        EXPECT_FALSE(isAuthenticationFailure(errorPtr<SystemError>(EACCES, words))) << text;
    }
    EXPECT_FALSE(isAuthenticationFailure(std::exception_ptr()));
}

TEST(IsAuthenticationFailureTest, TypedErrorsSettleOrStepAside) {
    // A family that settles the question for itself ends the walk: deeper refusals do not
    // count.
    const auto otherCommand =
        errorPtr<FamilyFailure>(FamilyFailure::Answers{.evidence = CredentialEvidence::notRefused});
    EXPECT_FALSE(isAuthenticationFailure(errorPtr<ForeignError>(
        QStringLiteral("transfer"),
        withMoreUnderlying(QStringLiteral("run"), otherCommand, {refusedLogin()}))));

    // A failure of a local store at the head: no server refused anything.
    EXPECT_FALSE(
        isAuthenticationFailure(errorPtr<StoreFailure>(QStringLiteral("x"), refusedLogin())));
    EXPECT_FALSE(isAuthenticationFailure(
        errorPtr<LocalDestinationError>(LocalDestinationError::Case::volumeUnavailable)));
    // Further in, the same store failure steps aside.
    EXPECT_TRUE(isAuthenticationFailure(errorPtr<OwnError>(
        QStringLiteral("x"), errorPtr<StoreFailure>(QStringLiteral("y"), refusedLogin()))));

    // System errors step aside too.
    EXPECT_TRUE(isAuthenticationFailure(errorPtr<SystemError>(EIO, QString(), refusedLogin())));
}

TEST(FindLocalDestinationErrorTest, FindsTheFirstInTheChain) {
    using Local = LocalDestinationError::Case;
    const auto expired = errorPtr<LocalDestinationError>(Local::targetAuthorizationExpired);
    const auto gone = errorPtr<LocalDestinationError>(Local::volumeUnavailable);
    const auto head = withMoreUnderlying(QStringLiteral("head"), nested(2, gone), {expired});
    // Breadth first: the sibling one level down comes before the one nested deeper.
    const LocalDestinationError* found = findLocalDestinationError(head);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->errorCase(), Local::targetAuthorizationExpired);
    EXPECT_EQ(findLocalDestinationError(nested(3)), nullptr);
    EXPECT_EQ(findLocalDestinationError(nested(12, gone)), nullptr);
    EXPECT_NE(findLocalDestinationError(nested(11, gone)), nullptr);
}

} // namespace
} // namespace vistrel
