#include "model/DestinationTransportFactory.h"

#include "core/Executor.h"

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
    return TransportKind::ftp;
}

int localAnalysisConcurrency() {
    return std::max(3, processorCount() - 2);
}

TransportSettings transportSettings(TransportKind kind) {
    switch (kind) {
    case TransportKind::ftp:
        return {3, 3, std::nullopt, std::nullopt};
    case TransportKind::sftp:
        return {3, 4, 16, std::nullopt};
    case TransportKind::local:
        return {localTransferConcurrency, localAnalysisConcurrency(), std::nullopt, 60.0};
    }
    return {};
}

DestinationTransportFactory::DestinationTransportFactory(Maker ftp, Maker sftp, Maker local)
    : m_ftp(std::move(ftp))
    , m_sftp(std::move(sftp))
    , m_local(std::move(local)) {}

std::unique_ptr<DestinationTransport>
DestinationTransportFactory::makeDestinationTransport(RemoteProtocol protocol) const {
    const TransportKind kind = transportKind(protocol);
    const TransportSettings settings = transportSettings(kind);
    switch (kind) {
    case TransportKind::ftp:
        return m_ftp(settings);
    case TransportKind::sftp:
        return m_sftp(settings);
    case TransportKind::local:
        return m_local(settings);
    }
    return nullptr;
}

} // namespace vistrel
