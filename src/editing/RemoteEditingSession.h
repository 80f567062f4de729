#pragma once

#include "core/AppLanguage.h"
#include "core/Date.h"
#include "core/Error.h"
#include "model/FileSnapshot.h"
#include "model/SyncProfile.h"
#include "model/WordedText.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUuid>

#include <exception>
#include <optional>
#include <variant>
#include <vector>

namespace vistrel {

enum class RemoteEditingErrorCase {
    tooManySessions,
    // The server's file is no longer the version the copy was made from.
    conflict,
    // The copy moved while it was being staged: the editor is still writing.
    changedLocally,
    incompleteTransfer,
    comparisonUnavailable,
};

// Failures proper to remote editing, each with its fixed text.
class RemoteEditingError final : public ErrorFamily<RemoteEditingError, RemoteEditingErrorCase,
                                                    ErrorFamilyMessage::description> {
public:
    static constexpr const char* familyName = "RemoteEditingError";
    static std::span<const CaseText> texts();

    using ErrorFamily::ErrorFamily;

    friend bool operator==(const RemoteEditingError& a, const RemoteEditingError& b) {
        return a.errorCase() == b.errorCase();
    }
};

// The trace of one local copy, kept across launches so a copy left by an abnormal end can be
// examined at the next start. `relativePath` is relative to the workspace folder.
struct RemoteEditingCopyRecord {
    QString relativePath;
    QString baselineDigest;

    friend bool operator==(const RemoteEditingCopyRecord&,
                           const RemoteEditingCopyRecord&) = default;
};

// The list as stored: a compact JSON array of objects with exactly the two string members.
QByteArray encodeCopyRecords(const std::vector<RemoteEditingCopyRecord>& records);
// Nothing when the bytes are not such an array (a member missing or not a string included).
std::optional<std::vector<RemoteEditingCopyRecord>> decodeCopyRecords(const QByteArray& bytes);

// Both versions of a file as text, for the built-in comparison.
struct RemoteEditingComparison {
    QString localText;
    QString remoteText;
    QString remoteDigest;

    friend bool operator==(const RemoteEditingComparison&,
                           const RemoteEditingComparison&) = default;
};

// One destination file being edited locally.
struct RemoteEditingSession {
    enum class State { editing, modified, sending, sent, conflict, paused };

    QUuid id;
    SyncProfile profile{QUuid(), QString()};
    // Relative to the profile's remote root.
    QString path;
    // Absolute path of the local copy: workspace / profile folder / `path`.
    QString localURL;
    // The workspace folder the copy lies in; records are relative to it and pruning stops
    // below it.
    QString scopeRoot;
    // The application chosen to open the copy (its desktop-file path); none: the default one.
    std::optional<QString> application;
    QString baselineDigest;
    FileSnapshot localSnapshot;
    State state = State::editing;
    // Worded where it is shown, in the language of that moment.
    std::optional<WordedText> message;
    std::optional<RemoteEditingComparison> comparison;
    std::optional<Date> lastSavedAt;
    std::optional<Date> lastSentAt;

    // A new session for a copy just downloaded, whose snapshot (with its digest) is `copy`.
    static RemoteEditingSession opened(QUuid id, SyncProfile profile, QString path,
                                       QString localURL, QString scopeRoot,
                                       std::optional<QString> application,
                                       const FileSnapshot& copy);

    // The copy's digest is missing or differs from the baseline.
    bool hasUnsentChanges() const;

    friend bool operator==(const RemoteEditingSession&, const RemoteEditingSession&) = default;
};

QString rawValue(RemoteEditingSession::State state);

// What the quit may remove, by session: the content each copy held when the quit prompt
// counted the unsent ones. A copy saved since then no longer matches and is kept; no value
// stands for a copy that could not be read then, which the user agreed to drop.
using RemoteEditingQuitDigests = QHash<QUuid, std::optional<QString>>;

// The record of each session whose copy lies strictly inside its scope root, in order.
std::vector<RemoteEditingCopyRecord>
copyRecordsOfSessions(const std::vector<RemoteEditingSession>& sessions);

// Decides when an editor has finished saving: a new state counts only once two polls in a row
// have seen it.
struct RemoteEditingSaveDetector {
    std::optional<FileSnapshot> candidate;
    FileSnapshot accepted;

    explicit RemoteEditingSaveDetector(FileSnapshot initial)
        : accepted(std::move(initial)) {}

    // True when a save has just been confirmed with content that differs from the accepted
    // one.
    bool observe(const FileSnapshot& snapshot);
};

// What happens to a session; the model applies the outcome of `transitioned`.
struct RemoteEditingEvent {
    // The detector confirmed a save; `at` is now.
    struct SaveAccepted {
        FileSnapshot snapshot;
        Date at;
    };
    // The user's send (`replacing` after a comparison in conflict), a send-and-finish, or an
    // automatic send after an accepted save.
    struct SendStarted {
        bool replacing = false;
    };
    struct SendSucceeded {
        QString sentDigest;
        // A snapshot of the copy taken after the send, when one could be taken.
        std::optional<FileSnapshot> freshSnapshot;
        Date at;
    };
    // The send failed; `error` decides how (see `classifySendFailure`).
    struct SendFailed {
        std::exception_ptr error;
        // The text shown for an error that is neither a conflict nor a cancellation.
        std::optional<WordedText> message;
    };
    // The watch could not read the copy three polls in a row.
    struct CopyUnreadable {};

    std::variant<SaveAccepted, SendStarted, SendSucceeded, SendFailed, CopyUnreadable> payload;
};

enum class SendFailureKind { conflict, cancelled, other };

// `RemoteEditingError::conflict`, `ManualTransferError::changed` and the destination's
// refusals of a changed file are conflicts; a `CancellationError` is a cancellation; the rest
// are other failures. The first such error along the chain decides.
SendFailureKind classifySendFailure(const std::exception_ptr& error);

// The session after `event`, or nothing when the event does not apply in its state (a send
// without replacing in conflict, a success that arrives while not sending, …). Its message is
// worded where it is shown.
std::optional<RemoteEditingSession> transitioned(const RemoteEditingSession& session,
                                                 const RemoteEditingEvent& event);

} // namespace vistrel
