#pragma once

namespace vistrel {

// Makes the automatic backups of the configuration in the application folder.
class ConfigurationBackupService {
public:
    virtual ~ConfigurationBackupService() = default;
};

// Placeholder until automatic backups exist: it offers no operation, so no backup is made.
class UnavailableConfigurationBackupService final : public ConfigurationBackupService {};

} // namespace vistrel
