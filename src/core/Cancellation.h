#pragma once

#include "core/Error.h"

#include <stop_token>

namespace vistrel {

// Every blocking loop takes the stop token of its operation and calls this between steps,
// so a stop ends the work with a CancellationError at the next step.
inline void throwIfStopRequested(const std::stop_token& token) {
    if (token.stop_requested())
        throw CancellationError();
}

} // namespace vistrel
