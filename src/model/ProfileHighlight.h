#pragma once

#include <QUuid>

namespace vistrel {

// A request to flash one field of the profile pages. Every request has a fresh `id`, so
// asking twice for the same field flashes it again.
struct ProfileHighlight {
    enum class Target {
        localFolder,  // the local source folder, on the folders page
        password,     // the password, on the connection page
        targetFolder, // the local target folder, on the folders page
    };

    Target target = Target::localFolder;
    QUuid id;

    friend bool operator==(const ProfileHighlight&, const ProfileHighlight&) = default;
};

} // namespace vistrel
