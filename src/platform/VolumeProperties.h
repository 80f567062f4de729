#pragma once

#include <QString>

#include <optional>

namespace vistrel {

// What the volume holding a path does with names. May be called from any thread.
class VolumeProperties {
public:
    virtual ~VolumeProperties() = default;

    // Whether names on the volume holding `path` are case-sensitive; nothing when it cannot
    // be told.
    virtual std::optional<bool> supportsCaseSensitiveNames(const QString& path) const = 0;
};

} // namespace vistrel
