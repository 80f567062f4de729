#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace vistrel {

// One release as the release notes list it. `items` are French keys, translated where shown.
struct ReleaseNote {
    // Dotted decimal; identifies the release.
    QString version;
    // "yyyy-MM-dd" (see `releaseDateText`).
    QString date;
    QStringList items;

    // Every release, newest first.
    static const std::vector<ReleaseNote>& all();
};

} // namespace vistrel
