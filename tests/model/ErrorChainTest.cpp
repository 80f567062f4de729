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

    EXPECT_EQ(descriptions(errorChain(head)), (QStringList{"head", "A", "B", "C", "D", "E"}));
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
    EXPECT_EQ(descriptions(errorChain(looping)), QStringList{"loop"});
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
    EXPECT_EQ(descriptions(errorChain(head)), (QStringList{"head", "first", "second", "shared"}));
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

TEST(ClassifyTransportErrorTest, TypedErrorsByCase) {
    using Local = LocalDestinationError::Case;
    EXPECT_EQ(classifyTransportError(errorPtr<LocalDestinationError>(Local::volumeUnavailable)),
              Kind::serverUnreachable);
    EXPECT_EQ(classifyTransportError(errorPtr<LocalDestinationError>(Local::targetNotChosen)),
              std::nullopt);

    const std::pair<int, std::optional<Kind>> curl[] = {
        {6, Kind::hostNotFound},    {7, Kind::connectionRefused}, {18, Kind::connectionLost},
        {52, Kind::connectionLost}, {55, Kind::connectionLost},   {56, Kind::connectionLost},
        {28, Kind::timedOut},       {67, std::nullopt},           {9, std::nullopt},
        {60, std::nullopt},
    };
    for (const auto& [code, kind] : curl)
        EXPECT_EQ(classifyTransportError(errorPtr<CommandFailure>(code)), kind) << code;
}

TEST(ClassifyTransportErrorTest, ForeignErrorsByText) {
    const std::pair<const char*, std::optional<Kind>> cases[] = {
        {"Network is down", Kind::networkUnavailable},
        {"connect: Network is unreachable", Kind::networkUnavailable},
        {"No route to host", Kind::networkUnavailable},
        {"ENETUNREACH", Kind::networkUnavailable},
        {"Connection reset by peer", Kind::connectionLost},
        {"Socket error: Connection closed", Kind::connectionLost},
        {"BROKEN PIPE", Kind::connectionLost},
        {"ChannelError.ioOnClosedChannel", Kind::connectionLost},
        {"ChannelError.eof", Kind::connectionLost},
        {"unexpected EOF", std::nullopt},
        {"Connection refused", Kind::connectionRefused},
        {"Operation timed out", Kind::timedOut},
        {"read timeout", Kind::timedOut},
        {"Could not resolve host: example.invalid", Kind::hostNotFound},
        {"Name or service not known", Kind::hostNotFound},
        {"NIOConnectionError", Kind::serverUnreachable},
        {"connectFailed", Kind::serverUnreachable},
        {"Access denied", std::nullopt},
        // The groups are tested in order: the first that matches decides.
        {"network is unreachable: connection refused", Kind::networkUnavailable},
        {"connection refused after timeout", Kind::connectionRefused},
    };
    for (const auto& [text, kind] : cases) {
        EXPECT_EQ(classifyTransportError(errorPtr<ForeignError>(QString::fromUtf8(text))), kind)
            << text;
        // Exceptions of other libraries are read the same way.
        EXPECT_EQ(classifyTransportError(std::make_exception_ptr(std::runtime_error(text))), kind)
            << text;
    }
}

TEST(ClassifyTransportErrorTest, OwnErrorsAreNeverReadAsText) {
    EXPECT_EQ(classifyTransportError(errorPtr<OwnError>(QStringLiteral("Connection refused"))),
              std::nullopt);
    EXPECT_EQ(classifyTransportError(
                  errorPtr<SystemError>(EACCES, QStringLiteral("Connection timed out"))),
              std::nullopt);
    EXPECT_EQ(classifyTransportError(std::exception_ptr()), std::nullopt);
}

TEST(ClassifyTransportErrorTest, TheInnermostErrorDecidesAndCodesBeatText) {
    // A reset wrapping a time-out: the time-out happened first.
    const auto timedOutInsideReset =
        errorPtr<SystemError>(ECONNRESET, QString(), errorPtr<SystemError>(ETIMEDOUT));
    EXPECT_EQ(classifyTransportError(timedOutInsideReset), Kind::timedOut);

    // Two texts: the inner one decides.
    const auto texts = errorPtr<ForeignError>(
        QStringLiteral("timeout"), errorPtr<ForeignError>(QStringLiteral("connection refused")));
    EXPECT_EQ(classifyTransportError(texts), Kind::connectionRefused);

    // A code anywhere wins over text, even text further in.
    const auto codeOutside = errorPtr<SystemError>(
        ECONNRESET, QString(), errorPtr<ForeignError>(QStringLiteral("operation timed out")));
    EXPECT_EQ(classifyTransportError(codeOutside), Kind::connectionLost);
}

TEST(IsAuthenticationFailureTest, RecognisesRefusalsByText) {
    const char* refusals[] = {"Authentication failed", "AuthenticationFailed",
                              "SSHError.authenticationFailure", "auth fail",
                              "Incorrect password for user"};
    for (const char* text : refusals) {
        EXPECT_TRUE(isAuthenticationFailure(errorPtr<ForeignError>(QString::fromUtf8(text))))
            << text;
        EXPECT_TRUE(isAuthenticationFailure(nested(3, errorPtr<OwnError>(QString::fromUtf8(text)))))
            << text;
    }
    EXPECT_FALSE(isAuthenticationFailure(errorPtr<ForeignError>(QStringLiteral("Access denied"))));
    EXPECT_FALSE(isAuthenticationFailure(std::exception_ptr()));
}

TEST(IsAuthenticationFailureTest, TypedErrorsSettleOrStepAside) {
    const auto refusalText = [] { return errorPtr<ForeignError>(QStringLiteral("auth fail")); };

    // A refused FTP login is not a network failure but a refusal, wherever it stands.
    EXPECT_TRUE(isAuthenticationFailure(errorPtr<CommandFailure>(67)));
    EXPECT_EQ(classifyTransportError(errorPtr<CommandFailure>(67)), std::nullopt);
    EXPECT_TRUE(isAuthenticationFailure(nested(2, errorPtr<CommandFailure>(67))));
    // Any other failed command ends the walk: deeper words do not count.
    EXPECT_FALSE(isAuthenticationFailure(errorPtr<ForeignError>(
        QStringLiteral("transfer"),
        withMoreUnderlying(QStringLiteral("run"), errorPtr<CommandFailure>(550),
                           {refusalText()}))));

    // A failure of a local store at the head: no server refused anything.
    EXPECT_FALSE(
        isAuthenticationFailure(errorPtr<StoreFailure>(QStringLiteral("x"), refusalText())));
    EXPECT_FALSE(isAuthenticationFailure(
        errorPtr<LocalDestinationError>(LocalDestinationError::Case::volumeUnavailable)));
    // Further in, the same store failure is judged by its words.
    EXPECT_TRUE(isAuthenticationFailure(errorPtr<OwnError>(
        QStringLiteral("x"), errorPtr<StoreFailure>(QStringLiteral("auth fail")))));

    // System errors are passed over, but what they wrap is not.
    EXPECT_FALSE(isAuthenticationFailure(
        errorPtr<SystemError>(EACCES, QStringLiteral("authentication failed"))));
    EXPECT_TRUE(isAuthenticationFailure(errorPtr<SystemError>(EIO, QString(), refusalText())));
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
