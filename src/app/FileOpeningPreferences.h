#pragma once

#include "app/SettingsStore.h"
#include "editing/RemoteEditingSession.h"

#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace vistrel {

class LocalIO;

// Where remote editing keeps its copies, and which copies existed when the program last ran.
// Its choices live in the model's settings store, under keys beginning "fileOpening.". Used on
// the main thread only.
class FileOpeningPreferences final : public QObject {
    Q_OBJECT

public:
    // `defaultDirectory`: a fixed workspace, used as it is; the application passes none, and
    // the workspace is then "Espace de travail" in the application folder.
    FileOpeningPreferences(std::shared_ptr<SettingsStore> defaults,
                           std::optional<QString> defaultDirectory);

    const std::shared_ptr<SettingsStore>& defaults() const { return m_defaults; }
    const std::optional<QString>& defaultDirectory() const { return m_defaultDirectory; }

    // The records of the copies in the workspace; empty when none are stored or the stored
    // value cannot be read (it then stays until the next write).
    std::vector<RemoteEditingCopyRecord> remoteEditingCopies() const;
    // An empty list removes the stored value.
    void setRemoteEditingCopies(const std::vector<RemoteEditingCopyRecord>& records);

    // The workspace folder, created with mode 0700 on first use, looked for on `io` so that an
    // application folder on a share that stopped answering fails the step, not the window.
    // Throws `AppFileLocationError::authorizationRequired` when the application folder's
    // bookmark is missing or no longer finds it, `unavailable` when it or the workspace is not
    // a real folder or did not answer within the stall limit, and the system's error of a
    // failed creation.
    QCoro::Task<QString> workspaceDirectory(LocalIO& io) const;

    // Whether a saved editing copy is sent without asking ("fileOpening.automaticallyUploadEdits",
    // off when never written).
    bool automaticallyUploadEdits() const;
    // Stores the choice, then announces `changed`: a listener reads the new value.
    void setAutomaticallyUploadEdits(bool enabled);

    // Tells the views that depend on these preferences to refresh.
    void notifyChanged() { Q_EMIT changed(); }

Q_SIGNALS:
    // The application folder was adopted or recovered, the stored preferences were reset, or
    // the automatic sending of edits was switched.
    void changed();

private:
    std::shared_ptr<SettingsStore> m_defaults;
    std::optional<QString> m_defaultDirectory;
};

// A free name for `fileName` (only its last component counts) in `folder`: the name itself,
// else "base (2).ext" up to "base (10000).ext". Throws `ManualTransferError::invalidPath` for a
// bad name, `unsupportedEntry` when the folder is not a real folder,
// `FileOpeningError::noAvailableName` when every name is taken, and `CancellationError`. The
// name was free when it was probed. Any thread.
QString uniqueFileURL(const QString& fileName, const QString& folder, std::stop_token stop = {});

} // namespace vistrel
