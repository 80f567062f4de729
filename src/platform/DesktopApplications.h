#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

// One application entry of the desktop (a desktop file), as the desktop's own library lists it.
struct DesktopApplication {
    // The desktop-file id ("org.example.Editor.desktop"), the counterpart of a bundle
    // identifier; none when the entry was read from a file outside the applications folders.
    std::optional<QString> id;
    // The desktop file's canonical path: the counterpart of the application's bundle URL.
    QString path;
    QString name;
    // An icon-theme name, or empty.
    QString iconName;

    friend bool operator==(const DesktopApplication&, const DesktopApplication&) = default;
};

// The desktop's application registry (the XDG applications folders and mimeapps.list, read by
// GIO), behind a seam so the launcher's own rules can be checked without one. Main thread.
class DesktopApplications {
public:
    virtual ~DesktopApplications() = default;

    // The applications able to open the MIME type, in the desktop's order (defaults first).
    virtual std::vector<DesktopApplication>
    applicationsForType(const QString& contentType) const = 0;
    // The default application for the MIME type, if the desktop names or finds one.
    virtual std::optional<DesktopApplication> defaultForType(const QString& contentType) const = 0;
    // The canonical desktop-file paths known under an id (at most one: the first folder
    // shadows the later ones).
    virtual std::vector<QString> pathsForIdentifier(const QString& id) const = 0;
    // Starts the application of the desktop file at `applicationPath` on the one local file;
    // the desktop library turns its Exec line into an argument vector, never a shell command.
    // Throws what the launch reported.
    virtual void launch(const QString& applicationPath, const QString& file) const = 0;
};

// The registry as GIO reads it.
std::shared_ptr<DesktopApplications> gioDesktopApplications();

} // namespace vistrel
