#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <mutex>

namespace vistrel {

// Base of every error that crosses a library boundary. The description is the text the
// user may read, in French: French is the key language, and screens translate it through
// the localized-text lookup. A cause keeps the lower-level error so that a caller can
// search the chain for a specific type (an SSH status under a transfer failure, say).
class Error : public std::exception {
public:
    explicit Error(std::exception_ptr cause = nullptr)
        : m_cause(std::move(cause)) {}
    // Exceptions are copied when thrown and rethrown; the cached text is rebuilt on demand.
    Error(const Error& other)
        : std::exception(other)
        , m_cause(other.m_cause) {}
    Error& operator=(const Error& other) {
        m_cause = other.m_cause;
        return *this;
    }

    virtual QString description() const = 0;

    std::exception_ptr cause() const { return m_cause; }
    const char* what() const noexcept override;

private:
    std::exception_ptr m_cause;
    mutable std::once_flag m_whatOnce;
    mutable QByteArray m_what;
};

// The operation was stopped through its stop token.
class CancellationError final : public Error {
public:
    CancellationError() = default;
    QString description() const override;
};

// The first exception of type E in the chain that starts at `error` (the error itself,
// then its cause, the cause's cause, ...), or null. The pointer stays valid while the
// exception object that heads the chain is alive.
template <class E>
const E* findInChain(std::exception_ptr error);

template <class E>
const E* findInChain(const std::exception& error) {
    if (const auto* match = dynamic_cast<const E*>(&error))
        return match;
    if (const auto* ours = dynamic_cast<const Error*>(&error))
        return findInChain<E>(ours->cause());
    return nullptr;
}

template <class E>
const E* findInChain(std::exception_ptr error) {
    if (!error)
        return nullptr;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return findInChain<E>(caught);
    } catch (...) {
        return nullptr;
    }
}

} // namespace vistrel
