#pragma once

#include "core/ValueNames.h"
#include "model/FileSnapshot.h"
#include "model/SyncProfile.h"
#include "model/WordedText.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <array>
#include <optional>
#include <variant>
#include <vector>

// The values exchanged between the manual transfer service and the manual deployment model.
namespace vistrel {

// The pane of the local source folder, or that of the destination (server or local target).
enum class ManualPaneSide { local, remote };

inline constexpr auto manualPaneSideNames = valueNames<ManualPaneSide>({u"local", u"remote"});
inline constexpr auto allManualPaneSides = manualPaneSideNames.values();

// The form drag payloads and stored choices carry.
QString rawValue(ManualPaneSide side);
std::optional<ManualPaneSide> manualPaneSideFromRawValue(const QString& raw);

enum class ManualTransferOperation { transfer, delete_ };

// "transfer", "delete".
QString rawValue(ManualTransferOperation operation);

// Where the items of a queue row come from or go to.
enum class ManualTransferEndpoint {
    source,   // the profile's local source folder
    target,   // the destination
    finder,   // the file manager: dropped items, or a download the user placed there
    workspace // the remote-editing workspace
};

// Why a whole selection was skipped.
enum class ManualSkipReason { session, profile, excluded };

// What a confirmed deletion does with the protected items of its plan.
enum class ManualDeletionMode {
    keepProtected,   // keep them and the folders that contain them
    includeProtected // delete them with the rest
};

struct ManualTransferEndpoints {
    ManualTransferEndpoint origin = ManualTransferEndpoint::source;
    ManualTransferEndpoint destination = ManualTransferEndpoint::target;

    friend bool operator==(const ManualTransferEndpoints&,
                           const ManualTransferEndpoints&) = default;
};

// One transfer asked for by the user or by another part of the program. The first six
// fields are fixed once the request is made.
struct ManualTransferRequest {
    QUuid id;
    // Relative paths of the selected items in the origin pane.
    QStringList paths;
    ManualPaneSide from = ManualPaneSide::local;
    // The folder of the other pane the items go into (empty: its root).
    QString destinationDirectory;
    // Each item keeps its own relative path instead of going into `destinationDirectory`.
    bool preserveRelativePaths = false;
    // The profile as it was when the request was made.
    SyncProfile profile;
    // A local folder that stands in for the profile's source folder for this request.
    std::optional<QString> sourceRootOverride;
    // Items dropped from the file manager (absolute paths).
    QStringList externalSources;
    // The items go into the local source folder, not to the destination.
    bool copiesLocally = false;
    // A caller waiting for the end of this request.
    std::optional<QUuid> completionID;
    // The name the single item takes at the destination.
    std::optional<QString> destinationName;
    bool skipsConfirmation = false;

    ManualTransferEndpoints endpoints() const;

    friend bool operator==(const ManualTransferRequest&, const ManualTransferRequest&) = default;
};

// What a deletion will do, as its inspection found it.
struct ManualDeletionPlan {
    ManualPaneSide side = ManualPaneSide::local;
    // The normalised selection: no duplicates, none inside another, ascending.
    QStringList paths;
    // Every item under the selection, in the order the inspection met them.
    std::vector<FileSnapshot> entries;
    // Items the profile's protections forbid to change.
    QStringList protectedPaths;
    // The program's own items, never deleted.
    QStringList mandatoryPreservedPaths;
    // Items the profile excludes, never deleted.
    QStringList excludedPreservedPaths;

    // Texts by canonical equivalence; a confirmed deletion goes on only while a fresh
    // inspection still equals it.
    friend bool operator==(const ManualDeletionPlan& a, const ManualDeletionPlan& b);
};

// An inspected deletion waiting for the user's confirmation.
struct ManualDeletionRequest {
    QUuid id;
    SyncProfile profile;
    // The local source folder the plan was made for.
    QString sourceRoot;
    ManualDeletionPlan plan;

    friend bool operator==(const ManualDeletionRequest&, const ManualDeletionRequest&) = default;
};

// One progress report of a running manual operation. `id` is the selected item's relative
// path as the normalised selection writes it.
struct ManualTransferEvent {
    struct Planned {
        QString id;
        QString path;
        bool isDirectory = false;
        qint64 totalBytes = 0;
        friend bool operator==(const Planned&, const Planned&) = default;
    };
    struct Progress {
        QString id;
        qint64 completedBytes = 0;
        qint64 totalBytes = 0;
        friend bool operator==(const Progress&, const Progress&) = default;
    };
    // Used by deletions.
    struct ItemProgress {
        QString id;
        int completedItems = 0;
        int totalItems = 0;
        friend bool operator==(const ItemProgress&, const ItemProgress&) = default;
    };
    struct Skipped {
        QString id;
        int count = 0;
        // Nothing of the selected item is transferred.
        bool entireSelection = false;
        friend bool operator==(const Skipped&, const Skipped&) = default;
    };
    struct Succeeded {
        QString id;
        friend bool operator==(const Succeeded&, const Succeeded&) = default;
    };
    struct Failed {
        QString id;
        // In the language of the run; `words` words it again in another.
        QString message;
        std::optional<WordedText> words;
        // The same failure whoever kept its words: they say the message in other languages.
        friend bool operator==(const Failed& a, const Failed& b) {
            return a.id == b.id && a.message == b.message;
        }
    };

    using Payload = std::variant<Planned, Progress, ItemProgress, Skipped, Succeeded, Failed>;
    Payload payload;

    // A failure worded in `language` now, its words kept for the queue to word again.
    static ManualTransferEvent failed(QString id, const WordedText& words, AppLanguage language);

    const QString& id() const;
    template <class T>
    const T* as() const {
        return std::get_if<T>(&payload);
    }

    friend bool operator==(const ManualTransferEvent&, const ManualTransferEvent&) = default;
};

// An opening that waits for confirmation because the file looks executable.
struct ExecutableOpeningRequest {
    QUuid id;
    QString path;
    // The application chosen to open it; absent: the default one.
    std::optional<QString> application;
    // A server file opened through remote editing, rather than a local file opened directly.
    bool editing = false;

    friend bool operator==(const ExecutableOpeningRequest& a, const ExecutableOpeningRequest& b);
};

// The 30 lower-case extensions that make opening a destination file ask first.
const QSet<QString>& executableFileExtensions();
// What a Linux desktop may run besides: launchers, images, installers, packages, scripts, and
// the other systems' programs that a compatibility layer starts on a double-click.
const QSet<QString>& desktopExecutableFileExtensions();
// The path's last extension, lower-cased, is one of either set.
bool looksExecutable(const QString& path);

} // namespace vistrel
