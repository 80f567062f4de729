#pragma once

#include "app/SettingsStore.h"
#include "core/Executor.h"

#include <QJsonObject>
#include <QSet>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace vistrel {

// The user defaults kept in one JSON file ("settings.json" in the application's
// configuration folder, $XDG_CONFIG_HOME/Vistrel). Each entry records its kind beside its
// value, so types survive the round trip:
//   {"appLanguage": {"type": "string", "value": "dutch"},
//    "updates.lastCheck": {"type": "date", "value": 787000000},
//    "badgeUnseen": {"type": "stringArray", "value": ["1-mois"]}}
// Entries this store cannot read (a hand edit, a later version) read as absent and are
// written back exactly as found.
//
// The file is read once, when the store is made. Every change is applied in memory at once
// and written to disk on a background thread (atomically, mode 0600), so the main thread
// never waits on the disk; writes land in order and a burst of changes ends in one last
// write of the final state. A failed write is logged, reported to the write-failure handler
// with the settings folder and the system's reason, and the next change tries again.
//
// Other processes of the user (a command-line deployment beside the application) may keep
// the same file: each write holds an exclusive lock on the file's folder and changes only the
// entries this store changed, laid over the file as it is, so no process writes back values
// it never set over another's newer ones. The file is read again only when another process
// wrote it since: a write that finds the file as its last write left it (same inode, size and
// times) lays its changes over what it wrote then.
//
// A file is never replaced by what the store knows when it holds more, and what is wrong with
// it is told (`setFileProblemHandler`). A file that is not a JSON object, or is larger than
// `maximumFileBytes`, is not settings of this store's: it is moved aside at once, as
// "settings.damaged-<UTC date>.json" (or before the first write, when it cannot be moved
// then), and the store starts empty. A file that cannot be read (no permission, a symbolic
// link, a FIFO or anything not a regular file) is left byte for byte: the store keeps its
// values in memory for this run only and writes nothing; so does a write that finds such a
// thing in the file's place later.
class JsonFileSettingsStore final : public SettingsStore {
public:
    // The largest file read as settings. The settings hold a few dozen small values, the
    // screens' remembered layouts, the editing copies' records and, the largest by far, the
    // configuration sync's bases: the synced form of every profile, Base64 in one value. A
    // configuration that an archive can hold is at most 10 MiB, 13.4 MiB as Base64, so 16 MiB
    // holds the bases of any configuration the application can export, and the rest besides.
    // A larger file was not written by this store, and reading it would cost several times
    // its size at every start.
    static constexpr qint64 maximumFileBytes = 16 << 20;

    // `path`: the file; its folder is created (0700) on the first write. `now` dates a
    // damaged file moved aside. `maximumBytes`: `maximumFileBytes`, smaller in tests.
    JsonFileSettingsStore(QString path, std::function<Date()> now,
                          qint64 maximumBytes = maximumFileBytes);
    ~JsonFileSettingsStore() override;

    // $XDG_CONFIG_HOME/Vistrel/settings.json (QStandardPaths::AppConfigLocation).
    static QString defaultPath();

    std::optional<SettingValue> value(const QString& key) const override;
    void setValue(const QString& key, const SettingValue& value) override;
    void remove(const QString& key) override;
    void copyEntry(const QString& from, const QString& to) override;
    QStringList keys() const override;
    void setWriteFailureHandler(WriteFailureHandler handler) override;
    // Tells `handler` at once of what the store found wrong with its file when it was made.
    void setFileProblemHandler(FileProblemHandler handler) override;

    // Waits until every change made so far is on disk (quitting, tests).
    void flush();

    static QJsonObject encode(const SettingValue& value);
    // Nothing when the entry has no kind this store knows or its value does not fit it.
    static std::optional<SettingValue> decode(const QJsonValue& entry);

private:
    enum class FileState {
        // Absent or read: written as the values change.
        writable,
        // Not settings of this store's, and not moved aside at the start: moved by the first
        // write.
        damaged,
        // Not readable: never written over.
        untouchable,
    };
    struct Writer;

    void read();
    void scheduleWrite();

    const QString m_path;
    const std::function<Date()> m_now;
    const qint64 m_maximumBytes;
    QJsonObject m_entries;
    // The keys this store set or removed: what its writes lay over the file as found then.
    QSet<QString> m_changedKeys;
    FileState m_fileState = FileState::writable;
    // What the start found wrong with the file, told to the problem handler when it is set.
    std::optional<SettingsFileProblem> m_startProblem;
    // Shared with the writes still under way, which may report after the store is gone.
    std::shared_ptr<Writer> m_shared;
    // One thread, so the writes land in the order they were made.
    Executor m_writer;
};

} // namespace vistrel
