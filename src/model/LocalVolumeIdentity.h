#pragma once

#include "core/Json.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace vistrel {

// The volume that holds a local target folder, so that a target on a disk that is no longer
// mounted (or another disk mounted at the same place) is recognised.
struct LocalVolumeIdentity {
    std::optional<QString> uuid;
    std::optional<QString> fileSystem;
    bool isVolumeRoot = false;

    QJsonObject toJson() const;
    static LocalVolumeIdentity fromJson(const JsonReader& reader);

    friend bool operator==(const LocalVolumeIdentity&, const LocalVolumeIdentity&) = default;
};

} // namespace vistrel
