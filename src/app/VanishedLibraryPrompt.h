#pragma once

#include <QString>
#include <QUuid>

namespace vistrel {

// One showing of the sheet that offers to recreate an application folder that disappeared.
struct VanishedLibraryPrompt {
    QUuid id;
    QString folder;

    friend bool operator==(const VanishedLibraryPrompt&, const VanishedLibraryPrompt&) = default;
};

} // namespace vistrel
