/*
 * Flattens an error and the errors it wraps into one list, and answers questions from that list.
 * The walk does the work: it takes errors from a queue, describes each as a Link, drops repeats
 * and queues what the link wraps. It runs with one of two reaches: the full one serves listing,
 * logging and the search for a local destination error, the answering one serves the network and
 * credentials verdicts. The overloads taking an exception_ptr first get at the object, then mostly
 * hand over to the reference versions.
 */
#include "model/ErrorChain.h"

#include "core/Cancellation.h"

#include <QStringList>

#include <algorithm>
#include <deque>
#include <typeinfo>

namespace vistrel {

namespace {

struct Link {
    std::exception_ptr pointer; // null for the head of a chain walked from a reference
    // Not owned: kept alive by `pointer`, or by the caller's error when that is null.
    const std::exception* object;
    QString debugText;
    std::vector<std::exception_ptr> underlying;
    // Its family answers for the errors it wraps (`Error::answersForItsCauses`).
    bool answersForUnderlying = false;
};

// Whether a walk lists every error, or only those the message layer asks questions of.
enum class Reach { everything, answering };

// Comparing the wrapped exception_ptrs compares which objects they refer to, not their contents,
// so this never recurses into the causes.
bool isSameError(const Link& a, const Link& b) {
    if (a.object == b.object)
        return true;
    return typeid(*a.object) == typeid(*b.object) && a.debugText == b.debugText &&
           a.underlying == b.underlying;
}

Link linkOf(std::exception_ptr pointer, const std::exception& object) {
    Link link{std::move(pointer), &object, {}, {}};
    if (const auto* ours = dynamic_cast<const Error*>(&object)) {
        link.debugText = ours->debugDescription();
        link.underlying = ours->underlyingErrors();
        link.answersForUnderlying = ours->answersForItsCauses();
    } else {
        link.debugText = QString::fromUtf8(object.what());
    }
    return link;
}

std::vector<Link> walk(std::exception_ptr headPointer, const std::exception& head,
                       Reach reach = Reach::everything) {
    struct Pending {
        std::exception_ptr pointer;
        const std::exception* object; // known for the head only
    };
    std::vector<Link> chain;
    std::deque<Pending> queue{{std::move(headPointer), &head}};
    // The limit counts listed errors, not skipped ones. The queue is first in, first out: if A
    // wraps B and C, and B wraps D, the order is A, B, C, D.
    while (!queue.empty() && chain.size() < maximumErrorChainLength) {
        Pending next = std::move(queue.front());
        queue.pop_front();
        const std::exception* object = next.object ? next.object : exceptionObject(next.pointer);
        if (!object)
            continue;
        // Moving the pointer leaves the exception where it is, so `object` stays valid and the
        // link now keeps it alive.
        Link link = linkOf(std::move(next.pointer), *object);
        // Must come before the causes are queued: a repeat that queued them again would keep a
        // looping chain going round without the list growing towards its limit.
        if (std::any_of(chain.begin(), chain.end(),
                        [&](const Link& seen) { return isSameError(seen, link); }))
            continue;
        if (reach == Reach::everything || !link.answersForUnderlying) {
            // Copied rather than moved, because isSameError still compares this link's causes with
            // those of later links.
            for (const std::exception_ptr& inner : link.underlying)
                queue.push_back({inner, nullptr});
        }
        chain.push_back(std::move(link));
    }
    return chain;
}

// The errors whose answers count, in the order of `errorChain`.
std::vector<const Error*> answeringChain(const std::exception& error) {
    std::vector<const Error*> result;
    // An exception outside the Error family leaves a null entry, so index 0 remains the outermost
    // error for isAuthenticationFailure.
    for (const Link& link : walk(nullptr, error, Reach::answering))
        result.push_back(dynamic_cast<const Error*>(link.object));
    return result;
}

} // namespace

const std::exception* exceptionObject(const std::exception_ptr& error) {
    if (!error)
        return nullptr;
    // libstdc++ rethrows the stored object itself, so the reference outlives the handler.
    try {
        // An exception_ptr gives no direct access to its object; throwing and catching by
        // reference reaches it.
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return &caught;
    } catch (...) {
        return nullptr;
    }
}

bool isCancellation(const std::exception_ptr& error) {
    // A null object, from no error or a foreign throw, casts to null and so answers false.
    return dynamic_cast<const CancellationError*>(exceptionObject(error)) != nullptr;
}

std::vector<std::exception_ptr> errorChain(const std::exception_ptr& error) {
    const std::exception* head = exceptionObject(error);
    if (!head)
        return {};
    std::vector<std::exception_ptr> result;
    for (Link& link : walk(error, *head))
        result.push_back(std::move(link.pointer));
    return result;
}

std::vector<const std::exception*> errorChain(const std::exception& error) {
    std::vector<const std::exception*> result;
    for (const Link& link : walk(nullptr, error))
        result.push_back(link.object);
    return result;
}

QString errorChainText(const std::exception& error) {
    QStringList links;
    for (const Link& link : walk(nullptr, error))
        links.append(link.debugText);
    return links.join(QStringLiteral(" ← "));
}

QString errorChainText(const std::exception_ptr& error) {
    if (!error)
        return {};
    const std::exception* object = exceptionObject(error);
    return object ? errorChainText(*object) : QStringLiteral("(not a std::exception)");
}

std::vector<const std::exception*> answeringErrorChain(const std::exception& error) {
    std::vector<const std::exception*> result;
    for (const Link& link : walk(nullptr, error, Reach::answering))
        result.push_back(link.object);
    return result;
}

std::optional<TransportFailureKind> classifyTransportError(const std::exception& error) {
    const auto chain = answeringChain(error);
    // Backwards through the breadth-first list: for A, B, C, D, D is asked first. A null entry is
    // passed by.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (*it) {
            if (auto kind = (*it)->transportFailureKind())
                return kind;
        }
    }
    return std::nullopt;
}

std::optional<TransportFailureKind> classifyTransportError(const std::exception_ptr& error) {
    const std::exception* object = exceptionObject(error);
    return object ? classifyTransportError(*object) : std::nullopt;
}

bool isAuthenticationFailure(const std::exception& error) {
    const auto chain = answeringChain(error);
    for (std::size_t index = 0; index < chain.size(); ++index) {
        const Error* ours = chain[index];
        if (!ours)
            continue;
        switch (ours->credentialEvidence(index == 0)) {
        case CredentialEvidence::refused:
            return true;
        case CredentialEvidence::notRefused:
            return false;
        case CredentialEvidence::passedOver:
            break;
        }
    }
    return false;
}

bool isAuthenticationFailure(const std::exception_ptr& error) {
    const std::exception* object = exceptionObject(error);
    return object && isAuthenticationFailure(*object);
}

const LocalDestinationError* findLocalDestinationError(const std::exception& error) {
    // Searches the full chain, so an error behind a family that answers for its causes is found
    // too.
    for (const std::exception* link : errorChain(error)) {
        if (const auto* found = dynamic_cast<const LocalDestinationError*>(link))
            return found;
    }
    return nullptr;
}

const LocalDestinationError* findLocalDestinationError(const std::exception_ptr& error) {
    const std::exception* object = exceptionObject(error);
    return object ? findLocalDestinationError(*object) : nullptr;
}

bool isLocalTargetFailure(const std::exception_ptr& error) {
    // Only the first such error counts: if its case is neither of the two, a later one is not
    // looked at.
    const LocalDestinationError* target = findLocalDestinationError(error);
    return target &&
           (target->errorCase() == LocalDestinationError::Case::volumeUnavailable ||
            target->errorCase() == LocalDestinationError::Case::targetAuthorizationExpired);
}

} // namespace vistrel
