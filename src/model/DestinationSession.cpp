/*
 * Finds a single item by listing its parent folder, and provides the session used for destinations
 * that need no lasting connection. That session stores the profile and credentials, builds a fresh
 * request from them for each operation and hands it to the transport. Closing it only flips a flag
 * that operations test before they start. The default `openSession` creates such a session, so a
 * transport with a real login has to override it.
 */
#include "model/DestinationSession.h"

#include "core/Cancellation.h"
#include "core/Unicode.h"
#include "model/DestinationTransport.h"

#include <memory>

namespace vistrel {

QCoro::Task<std::optional<FileSnapshot>> DestinationSession::stat(QString relativePath,
                                                                  std::stop_token stop) {
    // For "a/b/c.txt" the parent is "a/b"; a path without a slash, such as "c.txt", has the empty
    // path as parent, which is the root.
    const qsizetype slash = relativePath.lastIndexOf(u'/');
    const QString parent = slash < 0 ? QString() : relativePath.left(slash);
    // The body returns nothing, so the result travels through this shared slot, which stays empty
    // when neither pass finds a match.
    auto found = std::make_shared<std::optional<FileSnapshot>>();
    ManualAccessBody look = [found, relativePath,
                             parent](ManualRemoteAccess& access) -> QCoro::Task<void> {
        auto listing = access.list(parent);
        const std::vector<FileSnapshot> entries = co_await listing;
        // Two full passes, so that an entry with the very same bytes wins even when a canonically
        // equal one stands earlier in the listing.
        for (const FileSnapshot& entry : entries)
            if (entry.relativePath == relativePath) {
                *found = entry;
                co_return;
            }
        for (const FileSnapshot& entry : entries)
            if (unicode::canonicallyEqual(entry.relativePath, relativePath)) {
                *found = entry;
                co_return;
            }
    };
    auto looking = runWithManualAccess(std::move(look), std::move(stop));
    co_await looking;
    co_return *found;
}

namespace {

// A session of a destination without a login: each operation opens the destination as an
// operation of the transport would, so nothing is held between two of them.
class PerOperationSession final : public DestinationSession {
public:
    // The transport is held by reference and must outlive the session; profile and credentials are
    // the session's own, because each operation needs them again.
    PerOperationSession(DestinationTransport& transport, SessionRequest request)
        : m_transport(transport)
        , m_profile(std::move(request.profile))
        , m_credentials(std::move(request.credentials)) {}

    QCoro::Task<FolderListing> list(QString relativePath, std::stop_token stop) override {
        throwIfClosed();
        ListingRequest request{m_profile, m_credentials, std::move(relativePath), stop};
        auto listing = m_transport.listDirectory(std::move(request));
        co_return co_await listing;
    }
    QCoro::Task<void> runWithManualAccess(ManualAccessBody body, std::stop_token stop) override {
        throwIfClosed();
        ManualAccessRequest request{m_profile, m_credentials, std::move(body), stop};
        auto running = m_transport.runWithManualAccess(std::move(request));
        co_await running;
    }
    bool isUsable() const override { return !m_closed; }
    QCoro::Task<void> close() override {
        // There is no connection to shut down here: from now on `isUsable` is false and new
        // operations throw `CancellationError`.
        m_closed = true;
        co_return;
    }

private:
    void throwIfClosed() const {
        if (m_closed)
            throw CancellationError();
    }

    DestinationTransport& m_transport;
    const SyncProfile m_profile;
    const std::shared_ptr<CredentialSource> m_credentials;
    bool m_closed = false;
};

} // namespace

QCoro::Task<std::shared_ptr<DestinationSession>>
DestinationTransport::openSession(SessionRequest request) {
    // Nothing is contacted while opening, so an unreachable destination shows only at the first
    // operation.
    throwIfStopRequested(request.stop);
    co_return std::make_shared<PerOperationSession>(*this, std::move(request));
}

} // namespace vistrel
