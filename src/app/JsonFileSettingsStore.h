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
// the same file: each write holds an exclusive lock on the file's folder, reads the file
// again and changes only the entries this store changed, so no process writes back values it
// never set over another's newer ones.
//
// A file is never replaced by what the store knows when it holds more. A file that is not a
// JSON object starts the store empty and is moved aside before the first write, as
// "settings.damaged-<UTC date>.json". A file that cannot be read (no permission, a symbolic
// link, a FIFO or anything not a regular file) is left byte for byte: the store keeps its
// values in memory for this run only and writes nothing.
class JsonFileSettingsStore final : public SettingsStore {
public:
    // `path`: the file; its folder is created (0700) on the first write. `now` dates a
    // damaged file moved aside.
    JsonFileSettingsStore(QString path, std::function<Date()> now);
    ~JsonFileSettingsStore() override;

    // $XDG_CONFIG_HOME/Vistrel/settings.json (QStandardPaths::AppConfigLocation).
    static QString defaultPath();

    std::optional<SettingValue> value(const QString& key) const override;
    void setValue(const QString& key, const SettingValue& value) override;
    void remove(const QString& key) override;
    void copyEntry(const QString& from, const QString& to) override;
    QStringList keys() const override;
    void setWriteFailureHandler(WriteFailureHandler handler) override;

    // Waits until every change made so far is on disk (quitting, tests).
    void flush();

    static QJsonObject encode(const SettingValue& value);
    // Nothing when the entry has no kind this store knows or its value does not fit it.
    static std::optional<SettingValue> decode(const QJsonValue& entry);

private:
    enum class FileState {
        // Absent or read: written as the values change.
        writable,
        // Not a JSON object: moved aside by the first write.
        damaged,
        // Not readable: never written over.
        untouchable,
    };

    void read();
    void scheduleWrite();

    const QString m_path;
    const std::function<Date()> m_now;
    QJsonObject m_entries;
    // The keys this store set or removed: what its writes lay over the file as found then.
    QSet<QString> m_changedKeys;
    FileState m_fileState = FileState::writable;
    // The date of the damaged file still to be moved aside before a write. Set on the main
    // thread before the write that carries it is queued; the writer clears it once moved.
    std::shared_ptr<std::optional<Date>> m_damagedFileDate;
    std::shared_ptr<std::atomic<quint64>> m_latestGeneration;
    // Shared with the writes still under way, which may report after the store is gone.
    std::shared_ptr<WriteFailureHandler> m_writeFailed;
    // One thread, so the writes land in the order they were made.
    Executor m_writer;
};

} // namespace vistrel
