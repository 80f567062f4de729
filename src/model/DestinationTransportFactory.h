#pragma once

#include "core/Clock.h"
#include "model/DestinationSessionCache.h"
#include "model/DestinationTransport.h"
#include "model/RemoteProtocol.h"

#include <functional>
#include <memory>
#include <optional>

namespace vistrel {

// The three implementations behind the five protocols.
enum class TransportKind { ftp, sftp, local };

// ftp, ftpsImplicit and ftpPlain share one implementation, which reads the mode from the
// profile of each operation.
TransportKind transportKind(RemoteProtocol protocol);

// The fixed settings of a transport.
struct TransportSettings {
    // Files transferred at the same time by `applyChanges`.
    int transferConcurrency = 3;
    // Folder reads or file verifications at the same time during a scan.
    int analysisConcurrency = 3;
    // Outstanding SFTP requests (SFTP only).
    std::optional<int> pipelineWindow;
    // Seconds after which a local file operation that makes no progress is abandoned (local
    // target only).
    std::optional<double> stallTimeout;

    friend bool operator==(const TransportSettings&, const TransportSettings&) = default;
};

// A server limits what one client may do at once; a local target is limited by the device
// and the processors instead. Its copies wait mostly for the device to confirm each flush, and
// flushes in flight together are confirmed together; its verifications are hashing, as fast
// as the processors allow, two of which stay free for the walk and the interface.
inline constexpr int localTransferConcurrency = 16;
// A deployment's copies into a local target. Where the file system allows it, copies are
// flushed in batches (`DataFlushGroup`): the more copies reach their flush while a batch is
// written, the fewer flushes the device confirms, so the width is set by the batches, not by
// the processors; waiting copies only hold an idle thread.
inline constexpr int localDeploymentConcurrency = 128;
// At least 3; the processors less two.
int localAnalysisConcurrency();

// FTP: 3 and 3; SFTP: 3, a window of 16 and 4; local: `localDeploymentConcurrency`,
// `localAnalysisConcurrency()` and 60 s.
TransportSettings transportSettings(TransportKind kind);

// Builds a fresh transport for each operation. The composition root hands in one maker per
// implementation; whatever a maker needs beyond the settings (the SSH layer's shared event
// loop, the target resolution, the Trash, the clock) it captures itself. An implementation
// this version does not have has no maker (a null one).
//
// It also keeps the browsing sessions (`sessions`): the manual panes and the destination
// browser list through them, so a click reuses the login of the one before. Deployments never
// do: each of their operations builds its transport here and drops it.
class DestinationTransportFactory {
public:
    using Maker =
        std::function<std::unique_ptr<DestinationTransport>(const TransportSettings& settings)>;

    // `clock` times the close of an unused session; none: the system's.
    DestinationTransportFactory(Maker ftp, Maker sftp, Maker local,
                                std::shared_ptr<Clock> clock = nullptr);
    DestinationTransportFactory(const DestinationTransportFactory&) = delete;
    DestinationTransportFactory& operator=(const DestinationTransportFactory&) = delete;

    // Fails with UnavailableTransportError when the protocol's implementation has no maker,
    // so an operation can say so before it asks for anything else (a password, say).
    void checkAvailable(RemoteProtocol protocol) const;
    // A new transport owned by the caller, to be dropped once its operation has ended; fails
    // as `checkAvailable` does.
    std::unique_ptr<DestinationTransport> makeDestinationTransport(RemoteProtocol protocol) const;

    // At most one open session per profile, for browsing.
    DestinationSessionCache& sessions() { return *m_sessions; }

private:
    const Maker& makerOf(TransportKind kind) const;

    Maker m_ftp;
    Maker m_sftp;
    Maker m_local;
    std::unique_ptr<DestinationSessionCache> m_sessions;
};

} // namespace vistrel
