#pragma once

namespace vistrel {

// What the user was doing when an error happened; it chooses suffixes and fallback messages.
enum class OperationContext {
    // Connection tests and connecting, the choice of a local target folder, the read-only
    // destination browser.
    connection,
    analysis,
    // Transfers of a deployment, per-file failures of the transports, housekeeping on a server.
    transfer,
    // File and folder operations outside a deployment: manual deployment, configuration files
    // and archives, the local-folder destination, housekeeping in a local target folder.
    fileOperation,
};

} // namespace vistrel
