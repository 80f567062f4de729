#pragma once

#include "core/Clock.h"
#include "model/DeploymentRecord.h"

#include <QMutex>
#include <QString>

#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace vistrel {

// Keeps the deployment history: "history.json", a JSON array of records with ISO 8601 dates,
// sorted keys and indentation. It keeps no copy in memory: every call works on the file. Calls
// block (the model runs them on its workers) and never overlap: the mutex keeps this process's
// calls apart and a flock on "history.lock" those of other processes (a command-line deployment
// may record while the application does).
//
// A file that cannot be decoded is moved aside as "history.damaged-<UTC date>.json" by the
// first call that finds it, and the history goes on with the records that could be read whole
// (those before a cut, and any other that decodes on its own): a damaged history is kept for
// the user and never hides the records that follow. A file that cannot be read at all stays as
// it is and fails every call. Nothing ever writes a shorter list over either.
//
// A record is decoded with its file results one at a time, so even a record of millions of
// rows costs no tree of the whole record. Its own members (names, paths, a status) and each
// file result are short; one whose text is over `maximumMemberBytes` is not of this store's
// making and makes the file damaged, rather than costing many times its size to read.
//
// A file larger than `maximumFileBytes` is not read whole: its first records are kept (at
// most `maximumRecords`, within an eighth of the bound) and the file is set aside as a
// damaged one is, so it costs less to start from than a history just under the bound.
class HistoryStore {
public:
    static constexpr std::size_t maximumRecords = 100;
    static constexpr qsizetype maximumMemberBytes = 1 << 20;
    // The store keeps 100 records: of 5,000 file results each they take 86 MiB, and a run of
    // tens of thousands of files makes a larger one. Such a history is read whole, at a peak
    // of about twice its size, and its records are then held for the history page. A larger
    // file was made by hand or by another program (one of 1.5 million records took minutes
    // and gigabytes to read at every start).
    static constexpr qint64 maximumFileBytes = qint64(128) << 20;

    // What a read found, and where the file went when this call moved it aside.
    struct Reading {
        std::vector<DeploymentRecord> records;
        std::optional<QString> damagedFileSetAsideAs;
        // Set aside for its size: the records are the first ones it holds.
        bool setAsideForSize = false;
    };

    // Without a folder the store uses the application's data folder. `clock` dates the
    // damaged files (the system's clock when none is given). `maximumBytes`:
    // `maximumFileBytes`, smaller in tests.
    explicit HistoryStore(std::optional<QString> directory = std::nullopt,
                          std::shared_ptr<const Clock> clock = nullptr,
                          qint64 maximumBytes = maximumFileBytes);
    virtual ~HistoryStore() = default;

    // The folder of the history (the default one is made when missing, as for every call).
    QString folder() const;
    // Creates the folder when needed; throws when it cannot be created.
    QString filePath() const;
    // Newest first (equal dates keep the file's order). A missing file throws SystemError
    // ENOENT; an unreadable one throws its error; a damaged one is moved aside (throwing when
    // it cannot be), and what could be read of it is written as the new history and returned.
    // A stop ends the read with CancellationError at the next record, moving and writing
    // nothing.
    Reading read(std::stop_token stop = {});
    std::vector<DeploymentRecord> load() { return read().records; }
    // Puts `record` before the stored records, keeps the newest `maximumRecords` and writes
    // them; returns the list as written. Throws, leaving the file as it was, when the stored
    // history cannot be read or the new one not written; `record` is then still the caller's.
    Reading append(DeploymentRecord&& record);
    // Replaces the stored history with exactly `records` (mode 0600, atomically).
    virtual void write(const std::vector<DeploymentRecord>& records);

protected:
    // A seam for tests, called on the reading thread before each record is decoded.
    virtual void willDecodeRecord(const std::stop_token& stop) { Q_UNUSED(stop); }

private:
    Reading loadLocked(const QString& path, const std::stop_token& stop);
    // Writes the records' text as it is made; each record's file results are moved out and
    // back on the way, so the records come back as they were.
    void writeInParts(const QString& path, std::vector<DeploymentRecord>& records);

    std::optional<QString> m_directory;
    std::shared_ptr<const Clock> m_clock;
    qint64 m_maximumBytes;
    QMutex m_lock;
};

} // namespace vistrel
