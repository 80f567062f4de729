#pragma once

namespace vistrel {

// Exchanges the configuration with the user's other computers. The model holds none when no
// sync service is reachable, which keeps sync off.
class CloudSyncTransport {
public:
    virtual ~CloudSyncTransport() = default;
};

} // namespace vistrel
