#pragma once

#include "core/Error.h"
#include "model/ErrorChain.h"

#include <cxxabi.h>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <typeinfo>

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

inline std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// The first error of type E in the chain of `failure` (`findInChain`). When there is none, fails
// the test saying what happened instead (nothing failed, or the chain's errors, outermost first)
// and gives null, so a caller asserts on it before reading its case.
template <class E>
const E* expectCause(const std::exception_ptr& failure) {
    if (const E* found = findInChain<E>(failure))
        return found;
    if (!failure)
        ADD_FAILURE() << "nothing failed, though a " << readableTypeName(typeid(E))
                      << " was expected";
    else
        ADD_FAILURE() << "no " << readableTypeName(typeid(E))
                      << " in the error chain, which holds: "
                      << errorChainText(failure).toStdString();
    return nullptr;
}

} // namespace vistrel::testing
