#pragma once

#include <exception>
#include <functional>

namespace vistrel::testing {

// What `call` threw, or null when it returned.
inline std::exception_ptr failureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

} // namespace vistrel::testing
