/*
 * Turns bytes, transfer events and errors into the plain values that deployment tests compare.
 * Snapshots are computed from the given bytes without reading the disk, while events and errors
 * become text.
 */
#include "transport/ftp/FTPDeployment.h"

#include "core/Sha256.h"
#include "model/ErrorMessages.h"

namespace vistrel::testing {

FileSnapshot snapshotOf(const QString& path, const QByteArray& bytes) {
    return FileSnapshot{path, bytes.size(), std::nullopt, Sha256::hex(bytes),
                        SnapshotKind::regularFile};
}

// The last branch takes every payload not named before it, so a new kind of event needs its own
// branch or must have a path and a message. Its two-argument `arg` fills both places in one pass,
// so a "%2" inside the path stays as it is.
QString describe(const TransferEvent& event) {
    return std::visit(
        [](const auto& payload) -> QString {
            using P = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<P, TransferEvent::Started>)
                return QStringLiteral("started %1 %2").arg(payload.path).arg(payload.attempt);
            else if constexpr (std::is_same_v<P, TransferEvent::Retrying>)
                return QStringLiteral("retrying %1 %2").arg(payload.path).arg(payload.nextAttempt);
            else if constexpr (std::is_same_v<P, TransferEvent::Transferred>)
                return QStringLiteral("transferred %1").arg(payload.path);
            else if constexpr (std::is_same_v<P, TransferEvent::Succeeded>)
                return QStringLiteral("succeeded %1").arg(payload.path);
            else
                return QStringLiteral("failed %1: %2").arg(payload.path, payload.message);
        },
        event.payload);
}

QString message(const std::exception& error) {
    return userFacingErrorMessage(error, RemoteProtocol::ftp, OperationContext::transfer,
                                  AppLanguage::french);
}

} // namespace vistrel::testing
