#pragma once

#include <QString>
#include <QUuid>

namespace vistrel {

// One saved profile as a list of profiles names it: the profile pickers' options.
struct ProfileEntry {
    QUuid id;
    QString name;
    friend bool operator==(const ProfileEntry&, const ProfileEntry&) = default;
};

} // namespace vistrel
