#pragma once

#include "core/Clock.h"

#include <qcoro/qcorotask.h>

#include <stop_token>

namespace vistrel {

// A copy or upload is tried at most this many times, the first included.
inline constexpr int maximumTransferAttempts = 3;

// The wait before attempt `nextAttempt` (2 or 3): 0.4 s, then 0.9 s, on `clock`. A stop ends
// it at once with `CancellationError`.
QCoro::Task<void> pauseBeforeAttempt(Clock& clock, int nextAttempt, std::stop_token stop);

} // namespace vistrel
