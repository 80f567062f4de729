#pragma once

#include "model/ManualRemoteAccess.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>
#include <map>
#include <optional>

namespace vistrel::testing {

// An in-memory destination behind a `ManualRemoteAccess`, for the manual operations and the
// model that drives them: failures at a chosen call, call counts and calls in flight, listings
// that misbehave, optional operations left out, and a hook awaited before every call.
class FakeManualAccess {
public:
    enum class Operation {
        list,
        createDirectory,
        upload,
        download,
        remove,
        removeValidated,
        rename,
        uploadValidated,
    };
    enum class Failure {
        plain,
        // As `classifyTransportError` sees a dropped connection.
        connectionLost,
        // The item asked for is not there, as a server's "no such file" says.
        missing,
    };
    struct Node {
        SnapshotKind kind = SnapshotKind::regularFile;
        QByteArray content;
        Date modifiedAt;
    };

    // Items by exact path; a folder's parent must exist, the root always does.
    std::map<QString, Node> tree;

    void addFolder(const QString& path);
    void addFile(const QString& path, const QByteArray& content);
    void addLink(const QString& path);
    bool hasFolder(const QString& path) const;
    std::optional<QByteArray> fileContent(const QString& path) const;

    // The `nth` call (from 1) of `operation` throws instead of acting.
    void failAt(Operation operation, int nth, Failure failure = Failure::plain);
    // Listings give every name in decomposed form (as some servers store them).
    bool listsDecomposed = false;
    // Entries added to the listing of a folder as they are, whatever they claim to be.
    QMap<QString, std::vector<FileSnapshot>> extraEntries;
    // Entries `browse` reports as left out of a folder; `browse` is offered once one is set.
    QMap<QString, std::vector<SkippedEntry>> skippedEntries;
    bool offersRename = true;
    bool offersRemoveValidated = true;
    // Left out unless asked for; when offered it refuses with
    // `RemoteMutationError::changedAfterAnalysis` a target that no longer matches the expected
    // state (checked after `beforeCall`, so a hook can change the file in between).
    bool offersUploadValidated = false;
    // Awaited at the start of every call, before anything is counted as done.
    std::function<QCoro::Task<void>(Operation, QString)> beforeCall;
    // Awaited once a transfer has moved half its bytes.
    std::function<QCoro::Task<void>(Operation, QString)> midTransfer;

    int calls(Operation operation) const;
    // Most uploads and downloads in flight together.
    int peakTransfers() const { return m_peakTransfers; }
    // `createDirectory` and `remove` paths in call order.
    const QStringList& changes() const { return m_changes; }

    ManualRemoteAccess access();

private:
    QCoro::Task<void> enter(Operation operation, QString path);
    QCoro::Task<std::vector<FileSnapshot>> list(QString path);
    QCoro::Task<FolderListing> browse(QString path);
    QCoro::Task<void> createDirectory(QString path);
    QCoro::Task<void> upload(QString localFile, QString path, ByteProgressHandler progress);
    QCoro::Task<void> download(QString path, QString localFile, ByteProgressHandler progress);
    // Reports half the bytes, lets `midTransfer` act, then the rest; counted in flight throughout.
    QCoro::Task<void> move(Operation operation, QString path, qint64 size,
                           ByteProgressHandler progress, std::function<void()> secondHalf);
    QCoro::Task<void> remove(QString path, bool isDirectory);
    QCoro::Task<void> removeValidated(FileSnapshot expected);
    QCoro::Task<void> rename(QString from, QString to);
    QCoro::Task<void> uploadValidated(QString localFile, QString path, QString sha256,
                                      std::optional<FileSnapshot> expected,
                                      ByteProgressHandler progress);
    FileSnapshot snapshotOf(const QString& path, const Node& node) const;

    std::map<Operation, int> m_calls;
    std::map<Operation, std::pair<int, Failure>> m_failures;
    int m_transfers = 0;
    int m_peakTransfers = 0;
    QStringList m_changes;
    int m_clock = 0;
};

} // namespace vistrel::testing
