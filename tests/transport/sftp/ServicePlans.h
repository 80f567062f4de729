#pragma once

#include "core/Sha256.h"
#include "model/FileSnapshot.h"
#include "model/SyncChange.h"
#include "model/TransferOutcome.h"
#include "model/TransferProgress.h"
#include "support/WaitFor.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <memory>
#include <vector>

namespace vistrel::testing {

// What the task failed with; null when it succeeded.
template <class T>
std::exception_ptr failureOf(QCoro::Task<T> task) {
    try {
        vistrel::testing::waitFor(std::move(task));
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

inline QString digestOf(const QByteArray& content) {
    return Sha256::hex(content);
}

// The snapshot of `content` stored under `path`, as a scan that hashed it would give it.
inline FileSnapshot fileSnapshot(const QString& path, const QByteArray& content) {
    FileSnapshot snapshot;
    snapshot.relativePath = path;
    snapshot.size = content.size();
    snapshot.sha256 = digestOf(content);
    return snapshot;
}

// Writes `content` at `folder`/`path`, making the folders on the way.
inline void writeFile(const QString& folder, const QString& path, const QByteArray& content) {
    const QString full = folder + u'/' + path;
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// An addition or modification of `path` to `content`, written into `source`; `remote` is
// what the destination holds now (none for an addition).
inline SyncChange upload(const QString& source, const QString& path, const QByteArray& content,
                         std::optional<QByteArray> remote = std::nullopt) {
    writeFile(source, path, content);
    SyncChange change;
    change.relativePath = path;
    change.action = remote ? ChangeAction::modify : ChangeAction::add;
    change.local = fileSnapshot(path, content);
    if (remote)
        change.remote = fileSnapshot(path, *remote);
    change.isSelected = true;
    return change;
}

inline SyncChange deletion(const QString& path, const QByteArray& remote) {
    SyncChange change;
    change.relativePath = path;
    change.action = ChangeAction::delete_;
    change.remote = fileSnapshot(path, remote);
    change.isSelected = true;
    return change;
}

// Every event of a transfer, in the order reported.
struct RecordedEvents {
    std::vector<TransferEvent> events;

    TransferEventHandler handler() {
        return [this](TransferEvent event) -> QCoro::Task<void> {
            events.push_back(std::move(event));
            co_return;
        };
    }
    // The kinds of the events of one file, transferred counts left out.
    std::vector<TransferEvent> of(const QString& path, bool withBytes = false) const {
        std::vector<TransferEvent> found;
        for (const TransferEvent& event : events)
            if (event.path() == path &&
                (withBytes || event.kind() != TransferEvent::Kind::transferred))
                found.push_back(event);
        return found;
    }
};

} // namespace vistrel::testing
