#pragma once

#include "core/Date.h"
#include "platform/DesktopApplications.h"
#include "platform/DesktopIdentity.h"

#include <QHash>
#include <QIcon>
#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

// What remote editing needs from the desktop to hand a local file to another application.
class FileOpeningApplicationLaunching {
public:
    virtual ~FileOpeningApplicationLaunching() = default;
    // Opens the file with the application whose desktop file is `application`, or with the
    // default application for the file. Fails with `FileOpeningError::noDefaultApplication`
    // (nothing started) or the launch's error.
    virtual QCoro::Task<void> open(QString file, std::optional<QString> application) = 0;
    // Shows the item selected in the file manager; returns at once, never fails.
    virtual void reveal(QString path) = 0;
};

// Hands files to the desktop's applications. Main thread.
class WorkspaceFileLauncher final : public FileOpeningApplicationLaunching {
public:
    // One entry of an "Ouvrir avec" menu.
    struct Application {
        // The desktop file's canonical path.
        QString url;
        QString name;
        // 16 px; empty when the theme has none (or no interface runs).
        QIcon icon;
    };
    // An application found for a content type, before its icon is loaded.
    struct ApplicationDescriptor {
        QString url;
        QString name;
        // The desktop-file id; none when the entry has none.
        std::optional<QString> bundleIdentifier;

        friend bool operator==(const ApplicationDescriptor&,
                               const ApplicationDescriptor&) = default;
    };
    // The canonical desktop-file paths under an identifier.
    using IdentifierLookup = std::function<std::vector<QString>(const QString& identifier)>;

    // `now` is the clock the listing cache is measured on.
    WorkspaceFileLauncher(std::shared_ptr<DesktopApplications> desktop, std::function<Date()> now);

    // The applications able to open a file of that name (only its extension counts), in the
    // desktop's order, without duplicates and without this program. Kept 60 seconds per
    // content type; never fails.
    std::vector<Application> applications(const QString& fileName);

    QCoro::Task<void> open(QString file, std::optional<QString> application) override;
    void reveal(QString path) override;

    // The MIME type by the name's extension; "application/octet-stream" when none is known.
    static QString contentType(const QString& fileName);

    // Drops this program (by path or identifier) and repeated entries, keeping the desktop's
    // order; an entry without identifier whose name and path match a listed identifier shares
    // that entry's place.
    static std::vector<ApplicationDescriptor>
    uniqueApplications(const std::vector<ApplicationDescriptor>& descriptors, const QString& ownURL,
                       const std::optional<QString>& ownIdentifier, const IdentifierLookup& lookup);

private:
    struct CachedApplications {
        Date createdAt;
        std::vector<Application> values;
    };

    std::shared_ptr<DesktopApplications> m_desktop;
    std::function<Date()> m_now;
    // One cache per launcher: the application holds one, for its whole life.
    QHash<QString, CachedApplications> m_cache;
};

} // namespace vistrel
