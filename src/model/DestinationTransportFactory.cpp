/*
 * Turns a protocol into a ready transport: the protocol gives a kind, and the kind selects both
 * the maker and the settings passed to it. The constructor also sets up the session cache, which
 * obtains its transports through the same path and so meets the same availability check.
 */
#include "model/DestinationTransportFactory.h"

#include "core/Executor.h"
#include "model/UnavailableTransportError.h"

#include <algorithm>

namespace vistrel {

TransportKind transportKind(RemoteProtocol protocol) {
    switch (protocol) {
    case RemoteProtocol::sftp:
        return TransportKind::sftp;
    case RemoteProtocol::ftp:
    case RemoteProtocol::ftpsImplicit:
    case RemoteProtocol::ftpPlain:
        return TransportKind::ftp;
    case RemoteProtocol::local:
        return TransportKind::local;
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn about a protocol left unhandled.
    return TransportKind::ftp;
}

int localAnalysisConcurrency() {
    // With 8 processors this gives 6; with 4 the difference is 2, so the minimum of 3 applies.
    return std::max(3, processorCount() - 2);
}

TransportSettings transportSettings(TransportKind kind) {
    switch (kind) {
    case TransportKind::ftp:
        // The values follow the field order of `TransportSettings`: transfers, analysis, pipeline
        // window, stall timeout. Reordering the fields would silently swap the two counts.
        return {3, 3, std::nullopt, std::nullopt};
    case TransportKind::sftp:
        return {3, 4, 16, std::nullopt};
    case TransportKind::local:
        return {localDeploymentConcurrency, localAnalysisConcurrency(), std::nullopt, 60.0};
    }
    return {};
}

DestinationTransportFactory::DestinationTransportFactory(Maker ftp, Maker sftp, Maker local,
                                                         std::shared_ptr<Clock> clock)
    : m_ftp(std::move(ftp))
    , m_sftp(std::move(sftp))
    , m_local(std::move(local)) {
    if (!clock)
        clock = std::make_shared<SystemClock>();
    // Captures `this`, which holds because the factory cannot be copied and `m_sessions`, declared
    // last, is destroyed before the makers.
    auto make = [this](RemoteProtocol protocol) { return makeDestinationTransport(protocol); };
    m_sessions = std::make_unique<DestinationSessionCache>(std::move(make), std::move(clock));
}

const DestinationTransportFactory::Maker&
DestinationTransportFactory::makerOf(TransportKind kind) const {
    switch (kind) {
    case TransportKind::ftp:
        return m_ftp;
    case TransportKind::sftp:
        return m_sftp;
    case TransportKind::local:
        break;
    }
    return m_local;
}

void DestinationTransportFactory::checkAvailable(RemoteProtocol protocol) const {
    // An empty `std::function` tests false; calling it would throw `std::bad_function_call`
    // instead of an error that names the protocol.
    if (!makerOf(transportKind(protocol)))
        throw UnavailableTransportError(UnavailableTransportError::Case::notInThisVersion,
                                        protocol);
}

std::unique_ptr<DestinationTransport>
DestinationTransportFactory::makeDestinationTransport(RemoteProtocol protocol) const {
    checkAvailable(protocol);
    const TransportKind kind = transportKind(protocol);
    return makerOf(kind)(transportSettings(kind));
}

} // namespace vistrel
