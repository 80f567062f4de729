#pragma once

#include <QTest>

#include <utility>

namespace vistrel::testing {

// How long a test waits for a state before it fails. Long on purpose: what a wait guards
// against is a state that never comes, and a loaded machine (sanitizers, two tests for each
// processor, other builds beside them) can take many seconds to reach one that does. ctest's
// timeout still bounds the whole program.
inline constexpr int stateDeadlineMilliseconds = 120'000;

// Runs the event loop until `predicate` holds; false once the deadline passed without it.
template <class Predicate>
[[nodiscard]] bool waitUntil(Predicate&& predicate) {
    return QTest::qWaitFor(std::forward<Predicate>(predicate), stateDeadlineMilliseconds);
}

} // namespace vistrel::testing
