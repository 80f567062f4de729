/*
 * Switches where the configuration store keeps its library, either to a recovery folder at once or
 * to a folder the user chose, as a coroutine. The relocation loads the current configuration,
 * checks what the destination already holds, saves there and only then points the store at it.
 * Disk work runs on workers, while the directory members shared by both methods change under
 * `m_mutex`. A failure before that last step throws and leaves those members as they were.
 */
#include "app/ApplicationFolder.h"
#include "app/ConfigStore.h"
#include "app/LibraryFiles.h"
#include "platform/AppFileLocationError.h"

#include <QDir>
#include <QFileInfo>

namespace vistrel {

// Without a folder, the recovery folder under the application support folder is used. The storage
// root is forgotten in the same locked step, just as a finished relocation clears the recovery
// directory, so the two are not left set together.
void ConfigStore::useRecoveryDirectory(const std::optional<QString>& folder) {
    const std::lock_guard guard(m_mutex);
    const QString recovery =
        folder ? *folder
               : applicationSupportFolder() + u'/' + QString::fromUtf16(recoveryFolderName);
    m_recoveryDirectory = recovery;
    m_storageRootBookmark.reset();
    m_storageRootPath.reset();
}

QCoro::Task<AuthorizedAppFolders> ConfigStore::relocateLibrary(QString chosen,
                                                               bool createIfMissing) {
    // The turn stays in a local until the coroutine ends, so it covers the whole sequence of load,
    // check, save and switch.
    auto waiting = m_operations.turn();
    const OperationQueue::Turn turn = co_await waiting;
    struct Place {
        QString root;
        QString libraryFolder;
        QString workspaceFolder;
    };
    auto locate = [chosen] {
        ensureRealDirectory(chosen);
        // The path is cleaned first because `fileName()` is empty for a path ending in a slash,
        // and the comparison below would then miss the application folder.
        const QString chosenPath = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
        const QString appFolderName = QString::fromUtf16(applicationFolderName);
        Place place;
        // Choosing `/data` gives `/data/<application folder>`; choosing `/data/<application
        // folder>` gives that same path, not a second one nested inside it.
        place.root = QFileInfo(chosenPath).fileName() == appFolderName
                         ? chosenPath
                         : chosenPath + u'/' + appFolderName;
        place.libraryFolder = place.root + u'/' + QString::fromUtf16(libraryFolderName);
        place.workspaceFolder = place.root + u'/' + QString::fromUtf16(workspaceDirectoryName);
        return place;
    };
    const Place place = co_await onWorker(std::move(locate));

    ProfileConfiguration current;
    bool rebuilt = false;
    // Kept for after the handler, since C++ does not allow `co_await` inside a catch block and the
    // fallback needs it.
    std::exception_ptr unreadable;
    try {
        auto resolve = [this] { return resolveLibraryFolder(); };
        const QString folder = co_await onWorker(std::move(resolve));
        auto loading = loadLibrary(folder, false);
        current = co_await loading;
    } catch (const std::exception&) {
        unreadable = std::current_exception();
    }
    if (unreadable) {
        // Only a lost storage root lets the chosen folder stand in for the current library;
        // a library that exists but cannot be read stays the user's to recover.
        if (!storageRootBookmark())
            std::rethrow_exception(unreadable);
        auto probe = [this, place] {
            if (!libraryFolderHasLibrary(place.root))
                return false;
            // An exception from these checks leaves the relocation; only a plain false can lead to
            // an empty configuration.
            ensureRealDirectory(place.root);
            checkLibraryPresent(place.libraryFolder);
            return true;
        };
        if (co_await onWorker(std::move(probe))) {
            auto loading = loadLibrary(place.libraryFolder, false);
            current = co_await loading;
        } else if (createIfMissing) {
            current = emptyConfiguration();
            rebuilt = true;
        } else {
            throw AppFileLocationError(AppFileLocationError::Case::libraryMissing);
        }
    }

    struct Destination {
        OpenFolder folder;
        std::optional<QByteArray> library;
        // Whether what the folder holds is known to be what is carried there.
        bool sameProfiles = false;
    };
    auto prepare = [this, place, current] {
        // Parents come before the folders inside them.
        const QStringList folders{place.root, place.libraryFolder,
                                  place.root + u'/' + QString::fromUtf16(configurationFolderName),
                                  place.workspaceFolder};
        for (const QString& folder : folders)
            ensureAppDirectory(folder);
        Destination destination;
        // The save receives this same open folder, so what was checked and what is written do not
        // depend on resolving the path twice.
        destination.folder = std::make_shared<libraryfiles::Descriptor>(
            libraryfiles::openFolder(place.libraryFolder));
        const int folder = destination.folder->get();
        try {
            destination.library = libraryfiles::readFile(folder, libraryfiles::libraryFileName);
            if (!destination.library) {
                const auto legacy = readLegacyConfiguration(folder);
                // With no library file, a folder without a legacy configuration is accepted, and
                // one with a legacy configuration only if it equals `current`.
                destination.sameProfiles = !legacy || *legacy == current;
            }
        } catch (const std::exception&) {
            destination.sameProfiles = false;
        }
        return destination;
    };
    const Destination destination = co_await onWorker(std::move(prepare));
    // Whatever the folder holds must be what is being carried there; anything else, or
    // anything that cannot be read, belongs to the user and is left untouched.
    bool sameProfiles = destination.sameProfiles;
    // Decoded configurations are compared, so choosing a folder that already holds the same
    // library succeeds. A missing key or failed decoding counts as different.
    if (destination.library) {
        try {
            auto keying = libraryKey(false);
            const QByteArray key = co_await keying;
            auto compare = [this, library = *destination.library, key, current] {
                return decodeLibrary(library, key) == current;
            };
            sameProfiles = co_await onWorker(std::move(compare));
        } catch (const std::exception&) {
            sameProfiles = false;
        }
    }
    if (!sameProfiles)
        throw AppFileLocationError(AppFileLocationError::Case::existingProfiles);
    auto saving = saveLibrary(current, destination.folder, false);
    co_await saving;

    auto authorize = [place, rebuilt, bookmarks = m_bookmarks] {
        AuthorizedAppFolders authorized;
        authorized.root = place.root;
        authorized.rootBookmark = bookmarks->make(place.root);
        authorized.workspaceBookmark = bookmarks->make(place.workspaceFolder);
        authorized.rebuilt = rebuilt;
        return authorized;
    };
    AuthorizedAppFolders authorized = co_await onWorker(std::move(authorize));

    {
        // Locked after the last `co_await`, so the mutex is not held across a suspension.
        const std::lock_guard guard(m_mutex);
        m_directory.reset();
        m_recoveryDirectory.reset();
        m_storageRootBookmark = authorized.rootBookmark;
        m_storageRootPath = place.root;
    }
    co_return authorized;
}

} // namespace vistrel
