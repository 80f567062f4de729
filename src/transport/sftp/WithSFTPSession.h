#pragma once

#include "core/Cancellation.h"
#include "model/SyncProfile.h"
#include "transport/sftp/SFTPClient.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stop_token>
#include <type_traits>

namespace vistrel {

namespace detail {
template <class Task>
struct TaskValue;
template <class T>
struct TaskValue<QCoro::Task<T>> {
    using type = T;
};
} // namespace detail

struct SFTPSessionLimits {
    // From the first packet to a ready SFTP session.
    std::chrono::milliseconds handshake{20000};
    // From the first packet to the host key of a probe.
    std::chrono::milliseconds probe{15000};
    // How long an outstanding request waits without anything arriving.
    std::chrono::milliseconds idle{60000};
};

// A first contact with the server of `profile`: the key exchange and nothing more. Returns
// the fingerprint of the host key; nothing is sent to log in. The connection's own failure
// (name not found, refused, timed out) when it ends before the key.
QCoro::Task<QString> probeHostKey(SyncProfile profile, std::stop_token stop = {},
                                  SFTPSessionLimits limits = {});

// An SFTP session logged in to the server of `profile` with `password`, once the host key
// has the fingerprint pinned in the profile. Without a pin the server is only probed and
// the call fails with SFTPConnectionError::hostKeyApprovalRequired(fingerprint): a password
// never goes to a server the user has not approved. Another key fails with hostKeyChanged.
// A stop closes the connection at once.
QCoro::Task<std::unique_ptr<SFTPClient>> openSFTPSession(SyncProfile profile, QString password,
                                                         std::stop_token stop,
                                                         SFTPSessionLimits limits);

// Runs `body(client, fingerprint)` (a coroutine returning QCoro::Task<T>) on a session opened
// as above and closes the session after it, whatever it did. A stop closes the connection at
// once, so the requests of the body fail; the call then ends with CancellationError, whatever
// the body threw.
template <class Body>
auto withSFTPSession(SyncProfile profile, QString password, Body body, std::stop_token stop = {},
                     SFTPSessionLimits limits = {})
    -> std::invoke_result_t<Body&, SFTPClient&, QString> {
    using Task = std::invoke_result_t<Body&, SFTPClient&, QString>;
    using T = typename detail::TaskValue<Task>::type;
    std::unique_ptr<SFTPClient> client =
        co_await openSFTPSession(std::move(profile), std::move(password), stop, limits);
    // Already answered: the session is open.
    const QString fingerprint = co_await client->ready();
    auto closeClient = [session = client.get()] { session->close(); };
    const std::stop_callback onStop(stop, closeClient);
    std::exception_ptr failure;
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await body(*client, fingerprint);
            value.emplace(true);
        } else {
            value.emplace(co_await body(*client, fingerprint));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    client->close();
    throwIfStopRequested(stop);
    if (failure)
        std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<T>)
        co_return std::move(*value);
}

} // namespace vistrel
