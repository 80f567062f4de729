/*
 * Opens SFTP sessions for a profile, or just learns a server's host key. With a pin, a client is
 * created around a connect function that checks the pin before logging in, and is returned once
 * ready. Without one, the key is probed and its fingerprint travels in the exception, so the
 * password goes unused. A stop request interrupts either path.
 */
#include "transport/sftp/WithSFTPSession.h"

#include "core/SessionThread.h"
#include "core/Unicode.h"
#include "transport/common/SFTPConnectionError.h"
#include "transport/sftp/LibsshConnection.h"

namespace vistrel {

namespace {

// The one check of a host every protocol makes before anything reaches the resolver; the host
// is used trimmed, as FTP uses it.
SSHTarget targetOf(const SyncProfile& profile) {
    if (std::optional<ConnectionFieldProblem> problem = serverAddressProblem(profile))
        throw SFTPConnectionError::invalidAddress(std::move(*problem));
    return {unicode::trimmedWhitespaceAndNewlines(profile.host), int(profile.port),
            profile.username};
}

} // namespace

QCoro::Task<QString> probeHostKey(SyncProfile profile, std::stop_token stop,
                                  SFTPSessionLimits limits) {
    SessionThread thread("vistrel-ssh-probe");
    // The address is checked while the captures are built, so a bad one throws before the job is
    // run.
    auto probe = [target = targetOf(profile), limit = limits.probe](std::stop_token token) {
        const WakeSignal wake;
        auto raise = [&wake] { wake.raise(); };
        // Declared after `wake` so that it is destroyed first: its destructor waits for a running
        // callback, which still uses the signal.
        const std::stop_callback onStop(token, raise);
        // The time limit counts from the start of the job on the session thread.
        const HandshakeWait wait(wake, token, HandshakeWait::Clock::now() + limit);
        LibsshConnection connection(target, wait);
        return probedFingerprint(connection);
    };
    co_return co_await thread.run(std::move(probe), std::move(stop));
}

QCoro::Task<std::unique_ptr<SFTPClient>> openSFTPSession(SyncProfile profile, QString password,
                                                         std::stop_token stop,
                                                         SFTPSessionLimits limits) {
    const std::optional<QString> pin = profile.hostKeyPin();
    if (!pin) {
        const QString fingerprint = co_await probeHostKey(profile, stop, limits);
        throw SFTPConnectionError::hostKeyApprovalRequired(fingerprint);
    }
    auto connect = [target = targetOf(profile), pin = *pin, password](const HandshakeWait& wait) {
        return establishPinnedChannel(std::make_unique<LibsshConnection>(target, wait), pin,
                                      password);
    };
    auto client = std::make_unique<SFTPClient>(std::move(connect),
                                               SFTPClient::Options{limits.handshake, limits.idle});
    // The raw pointer holds because `onStop` is destroyed before the client can be, on success and
    // on failure alike.
    auto closeClient = [session = client.get()] { session->close(); };
    // A stop already requested runs the callback right here, closing the client before `ready` is
    // awaited. Once this function returns, the token no longer affects the client.
    const std::stop_callback onStop(stop, closeClient);
    co_await client->ready();
    co_return client;
}

} // namespace vistrel
