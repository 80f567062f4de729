/*
 * Lists the applications that can open a file, starts them and shows files in the file manager. A
 * listing goes from file name to MIME type, to the desktop's applications for it, through
 * uniqueApplications and on to icon loading, and is cached by type. Opening hands the chosen or
 * default desktop file to the launch call. Revealing sends an asynchronous D-Bus request and falls
 * back to opening the folder.
 */
#include "platform/WorkspaceFileLauncher.h"

#include "core/Unicode.h"
#include "platform/FileOpeningError.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QSet>
#include <QUrl>

#include <map>
#include <set>

namespace vistrel {

namespace {

constexpr double cacheLifetime = 60;
// Tested before an insert: with 63 entries one more is added, with 64 the whole cache is emptied
// first, so it never exceeds 64.
constexpr int cacheLimit = 63;

// The canonical path is empty when the file does not exist; the cleaned path then stands in, with
// its links unresolved.
QString normalisedPath(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

// "Editor.desktop" gives "editor", while ".editor" and "Editor." keep their dots. NFC makes
// composed and decomposed accents compare equal. The key only narrows which identifiers are looked
// up; the path decides the match.
QString nameKey(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot > 0 && dot < name.size() - 1 ? name.left(dot) : name;
    return unicode::nfc(base).toLower();
}

QIcon iconNamed(const QString& name) {
    // Pixmaps need a running interface; without one the menu has no icons to show anyway.
    if (name.isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    const QIcon themed = QIcon::fromTheme(name);
    if (themed.isNull())
        return {};
    return QIcon(themed.pixmap(16, 16));
}

} // namespace

WorkspaceFileLauncher::WorkspaceFileLauncher(std::shared_ptr<DesktopApplications> desktop,
                                             std::function<Date()> now)
    : m_desktop(std::move(desktop))
    , m_now(std::move(now)) {}

QString WorkspaceFileLauncher::contentType(const QString& fileName) {
    // Only the last path component is passed, and MatchExtension never reads the file, so it need
    // not exist.
    const QMimeType type =
        QMimeDatabase().mimeTypeForFile(fileName.section(u'/', -1), QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return QStringLiteral("application/octet-stream");
    return type.name();
}

// Works in two passes: the first records which identifiers are known for which path, the second
// filters and merges the entries under a key made of identifier or path. Result paths are
// normalised, which applications() relies on to find the icons.
std::vector<WorkspaceFileLauncher::ApplicationDescriptor> WorkspaceFileLauncher::uniqueApplications(
    const std::vector<ApplicationDescriptor>& descriptors, const QString& ownURL,
    const std::optional<QString>& ownIdentifier, const IdentifierLookup& lookup) {
    const QString own = ownURL.isEmpty() ? QString() : normalisedPath(ownURL);

    // An entry whose identifier cannot be read may still be a listed application at another
    // place: it takes that identifier when exactly one is recorded for its path.
    QSet<QString> keysWithoutIdentifier;
    for (const ApplicationDescriptor& descriptor : descriptors)
        if (!descriptor.bundleIdentifier)
            keysWithoutIdentifier.insert(nameKey(descriptor.name));
    std::map<QString, std::set<QString>> identifiersByPath;
    if (!keysWithoutIdentifier.isEmpty() && lookup) {
        QSet<QString> asked;
        // Looks up only identifiers whose name matches an entry without one, and each just once.
        for (const ApplicationDescriptor& descriptor : descriptors) {
            if (!descriptor.bundleIdentifier ||
                !keysWithoutIdentifier.contains(nameKey(descriptor.name)) ||
                asked.contains(*descriptor.bundleIdentifier))
                continue;
            asked.insert(*descriptor.bundleIdentifier);
            for (const QString& path : lookup(*descriptor.bundleIdentifier))
                identifiersByPath[normalisedPath(path)].insert(*descriptor.bundleIdentifier);
        }
    }

    std::vector<ApplicationDescriptor> result;
    std::vector<bool> ownIdentifierFlags;
    QHash<QString, std::size_t> positions;
    QSet<QString> seen;
    for (const ApplicationDescriptor& descriptor : descriptors) {
        const QString url = normalisedPath(descriptor.url);
        if (!own.isEmpty() && url == own)
            continue;
        // The first entry for a path wins, whatever a later one carries.
        if (seen.contains(url))
            continue;
        seen.insert(url);
        std::optional<QString> identifier = descriptor.bundleIdentifier;
        if (!identifier) {
            // With two identifiers recorded for one path the choice would be ambiguous, so the
            // entry stays without one and is keyed by its path.
            const auto recorded = identifiersByPath.find(url);
            if (recorded != identifiersByPath.end() && recorded->second.size() == 1)
                identifier = *recorded->second.begin();
        }
        if (identifier && ownIdentifier && *identifier == *ownIdentifier)
            continue;
        const QString key =
            identifier ? QStringLiteral("bundle:") + *identifier : QStringLiteral("path:") + url;
        ApplicationDescriptor entry{url, descriptor.name, identifier};
        // Taken from the descriptor, not from `identifier`, so that an identifier inferred from
        // the path counts as weaker than one the entry brought itself.
        const bool hasOwn = descriptor.bundleIdentifier.has_value();
        const auto found = positions.constFind(key);
        if (found == positions.constEnd()) {
            positions.insert(key, result.size());
            result.push_back(std::move(entry));
            ownIdentifierFlags.push_back(hasOwn);
        } else if (!ownIdentifierFlags[*found] && hasOwn) {
            result[*found] = std::move(entry);
            ownIdentifierFlags[*found] = true;
        }
    }
    return result;
}

std::vector<WorkspaceFileLauncher::Application>
WorkspaceFileLauncher::applications(const QString& fileName) {
    const QString type = contentType(fileName);
    const Date now = m_now();
    // An entry 59 seconds old is reused, one of exactly 60 is rebuilt.
    if (const auto cached = m_cache.constFind(type);
        cached != m_cache.constEnd() && now.secondsSince(cached->createdAt) < cacheLifetime)
        return cached->values;

    std::vector<ApplicationDescriptor> descriptors;
    QHash<QString, QString> iconNames;
    for (const DesktopApplication& application : m_desktop->applicationsForType(type)) {
        descriptors.push_back({application.path, application.name, application.id});
        // Keyed by the normalised path because that is what uniqueApplications returns; with the
        // raw path, an entry reached through a link would lose its icon.
        iconNames.insert(normalisedPath(application.path), application.iconName);
    }
    const QString ownIdentifier = QString::fromUtf16(ownDesktopEntry);
    const std::vector<QString> ownPaths = m_desktop->pathsForIdentifier(ownIdentifier);
    const auto desktop = m_desktop;
    const auto kept = uniqueApplications(
        descriptors, ownPaths.empty() ? QString() : ownPaths.front(), ownIdentifier,
        [desktop](const QString& identifier) { return desktop->pathsForIdentifier(identifier); });

    std::vector<Application> values;
    for (const ApplicationDescriptor& descriptor : kept)
        values.push_back(
            {descriptor.url, descriptor.name, iconNamed(iconNames.value(descriptor.url))});
    if (m_cache.size() > cacheLimit)
        m_cache.clear();
    m_cache.insert(type, {now, values});
    return values;
}

// Nothing is awaited here: the launch runs on the calling thread, and what it throws reaches the
// caller through the task.
QCoro::Task<void> WorkspaceFileLauncher::open(QString file, std::optional<QString> application) {
    if (!application) {
        const auto chosen = m_desktop->defaultForType(contentType(file));
        if (!chosen)
            throw FileOpeningError(FileOpeningError::Case::noDefaultApplication);
        application = chosen->path;
    }
    m_desktop->launch(*application, file);
    co_return;
}

void WorkspaceFileLauncher::reveal(QString path) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
    const QString folder = QFileInfo(path).absolutePath();
    const auto desktop = m_desktop;
    // Without a file manager on the bus, the folder is opened at least.
    auto openFolder = [desktop, folder] {
        try {
            if (const auto application = desktop->defaultForType(QStringLiteral("inode/directory")))
                desktop->launch(application->path, folder);
        } catch (...) {
        }
    };
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openFolder();
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [openFolder](QDBusPendingCallWatcher* finished) {
                         // Any error reply counts, including that no service owns the name. The
                         // watcher is still emitting here, hence deleteLater rather than delete.
                         if (finished->isError())
                             openFolder();
                         finished->deleteLater();
                     });
}

} // namespace vistrel
