#include "transport/common/AttemptPause.h"

#include <algorithm>
#include <iterator>

namespace vistrel {

namespace {

// Long enough for a server or a device to settle after a hiccup, short enough that a user
// waiting on a failing file does not notice.
constexpr double pauses[] = {0.4, 0.9};
static_assert(std::size(pauses) == maximumTransferAttempts - 1);

} // namespace

QCoro::Task<void> pauseBeforeAttempt(Clock& clock, int nextAttempt, std::stop_token stop) {
    const int index = std::clamp(nextAttempt - 2, 0, int(std::size(pauses)) - 1);
    auto pausing = clock.sleep(pauses[index], std::move(stop));
    co_await pausing;
}

} // namespace vistrel
