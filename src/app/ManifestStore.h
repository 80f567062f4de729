#pragma once

#include "core/Error.h"

#include <cerrno>

namespace vistrel {

// Keeps, per profile, the files that earlier transfers verified on the destination.
class ManifestStore {
public:
    virtual ~ManifestStore() = default;

    // Blocking; run it on a worker. Deletes every manifest; a missing folder is no error,
    // any other file-system failure is thrown.
    virtual void removeAll() = 0;
};

// Placeholder until the manifest store exists: nothing is deleted, and the call fails.
class UnavailableManifestStore final : public ManifestStore {
public:
    void removeAll() override { throw SystemError(ENOSYS, QStringLiteral("manifest removal")); }
};

} // namespace vistrel
