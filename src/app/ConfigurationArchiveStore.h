#pragma once

namespace vistrel {

// Writes and reads the configuration archives the user exports and imports.
class ConfigurationArchiveStore {
public:
    virtual ~ConfigurationArchiveStore() = default;
};

// Placeholder until configuration archives exist: it offers no operation, so nothing can be
// exported or imported through it.
class UnavailableConfigurationArchiveStore final : public ConfigurationArchiveStore {};

} // namespace vistrel
