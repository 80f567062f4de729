#pragma once

#include "platform/VolumeInfo.h"
#include "platform/VolumeProperties.h"

namespace vistrel {

// The properties the kernel reports for the mounted volume (VolumeInfo).
class SystemVolumeProperties final : public VolumeProperties {
public:
    std::optional<bool> supportsCaseSensitiveNames(const QString& path) const override {
        return vistrel::supportsCaseSensitiveNames(path);
    }
};

} // namespace vistrel
