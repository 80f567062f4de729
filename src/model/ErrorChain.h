#pragma once

#include "core/Error.h"
#include "model/LocalDestinationError.h"

#include <QString>

#include <cstddef>
#include <exception>
#include <optional>
#include <vector>

// Reading an error together with the errors it wraps: the chain, the network-level failure
// it stands for, and whether a server refused the credentials.
namespace vistrel {

inline constexpr std::size_t maximumErrorChainLength = 12;

// The object behind `error`, or null when what was thrown is not a std::exception. It stays
// valid while `error` lives.
const std::exception* exceptionObject(const std::exception_ptr& error);
// Whether the outermost error is a cancellation (a stop), as the message layer judges it.
bool isCancellation(const std::exception_ptr& error);

// The error and the errors it wraps (each one's cause, then its other underlying errors),
// breadth first, at most 12. An error already listed is skipped, and so are the errors it
// wraps: two errors are the same when they are one object, or when they have the same dynamic
// type, the same debug description (`what()` for other exceptions) and the very same
// underlying errors, so an error rethrown as a copy, or a wrapping that loops back, is listed
// once. Only std::exception objects take part; anything else thrown has nothing to read.
std::vector<std::exception_ptr> errorChain(const std::exception_ptr& error);
// The same for an error at hand; the objects stay valid while `error` lives.
std::vector<const std::exception*> errorChain(const std::exception& error);

// The chain of `errorChain` as one line for a log: each error's debug description (`what()`
// for other exceptions), outermost first, joined by " ← ". Empty when nothing was thrown.
QString errorChainText(const std::exception_ptr& error);
QString errorChainText(const std::exception& error);
// The chain without the errors a family answers for (`Error::answersForItsCauses`): those
// whose answers count, in the same order.
std::vector<const std::exception*> answeringErrorChain(const std::exception& error);

// The network-level failure an error stands for, or nothing: what the first family to answer
// `transportFailureKind` says, the innermost errors asked first; the errors a family answers
// for (`Error::answersForItsCauses`) are not asked. Words are never read: an error of another
// library, or one whose text merely looks like a network failure, is none.
std::optional<TransportFailureKind> classifyTransportError(const std::exception& error);
std::optional<TransportFailureKind> classifyTransportError(const std::exception_ptr& error);

// Whether the server rejected the credentials: the first family of the chain, from the
// outermost, that settles it through `credentialEvidence`, within the same reach.
bool isAuthenticationFailure(const std::exception& error);
bool isAuthenticationFailure(const std::exception_ptr& error);

// The first local-destination error of the chain, or null; valid while `error` lives.
const LocalDestinationError* findLocalDestinationError(const std::exception& error);
const LocalDestinationError* findLocalDestinationError(const std::exception_ptr& error);

// Whether the chain says the local target folder itself failed (its volume is gone or its
// authorization expired), rather than not being ready.
bool isLocalTargetFailure(const std::exception_ptr& error);

} // namespace vistrel
