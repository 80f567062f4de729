/*
 * Converts a volume's identity to JSON and back. Both directions must use the same three keys,
 * since a key renamed in one alone is missed by the other; `isVolumeRoot` is written even when
 * false.
 */
#include "model/LocalVolumeIdentity.h"

namespace vistrel {

QJsonObject LocalVolumeIdentity::toJson() const {
    QJsonObject object{{QStringLiteral("isVolumeRoot"), isVolumeRoot}};
    insertOptional(object, QStringLiteral("uuid"), uuid);
    insertOptional(object, QStringLiteral("fileSystem"), fileSystem);
    return object;
}

LocalVolumeIdentity LocalVolumeIdentity::fromJson(const JsonReader& reader) {
    LocalVolumeIdentity identity;
    identity.uuid = reader.optionalString(QStringLiteral("uuid"));
    identity.fileSystem = reader.optionalString(QStringLiteral("fileSystem"));
    identity.isVolumeRoot = reader.boolean(QStringLiteral("isVolumeRoot"));
    return identity;
}

} // namespace vistrel
