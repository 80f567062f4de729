/*
 * Copies one file under a local root to an existing destination and proves the result by digest.
 * The work runs as a series of pool jobs: one checks the source against the expected snapshot and
 * opens both files, then each chunk is a job of its own, and a last one verifies. Between chunks
 * the coroutine looks for a stop request and reports progress. The jobs share the open files
 * through `CopyHandles`.
 */
#include "core/Cancellation.h"
#include "core/WorkerPool.h"
#include "local/files/LocalDirectory.h"
#include "local/files/LocalFilePrimitives.h"
#include "model/LocalFileReading.h"
#include "model/ManualTransferError.h"
#include "model/PathSafety.h"

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace vistrel {

namespace {

constexpr qsizetype fileCopyChunkSize = 262144;

struct CopyHandles {
    FileHandle source;
    FileHandle destination;
    // Allocated once and reused for each chunk; left uninitialized because `copyChunk` writes out
    // only the bytes it has read.
    QByteArray buffer = QByteArray(fileCopyChunkSize, Qt::Uninitialized);
};

// One chunk: read up to 256 KiB and write all of it; 0 at end of file.
qint64 copyChunk(CopyHandles& handles) {
    ssize_t count;
    do {
        count = ::read(handles.source.descriptor(), handles.buffer.data(),
                       std::size_t(handles.buffer.size()));
    } while (count < 0 && errno == EINTR);
    if (count < 0)
        throwPosixError("read");
    if (count > 0)
        writeAll(handles.destination.descriptor(),
                 QByteArray::fromRawData(handles.buffer.constData(), count));
    return count;
}

} // namespace

QCoro::Task<void> copyLocalFileVerified(WorkerPool& pool, QString relativePath,
                                        QString destinationPath, FileSnapshot expected,
                                        ByteProgressHandler progress, QString root,
                                        std::stop_token stop) {
    // Captures copies, since the job runs on a pool thread. The snapshot includes the digest that
    // `verify` later compares with.
    auto open = [relativePath, destinationPath, root, expected, stop] {
        FileSnapshot before = snapshotLocalItem(relativePath, root, true, stop);
        try {
            ensureSnapshotUnchanged(expected, before);
        } catch (const ManualTransferError&) {
            throw ManualTransferError::changed(relativePath, std::current_exception());
        }
        auto handles = std::make_shared<CopyHandles>();
        handles->source =
            openRegularFileForReading(resolveContainedLocalPath(relativePath, root, false));
        // The destination exists (a temporary sibling or a file the caller prepared) and is
        // written from its start, never created here.
        const int descriptor =
            ::open(QFile::encodeName(destinationPath).constData(), O_WRONLY | O_CLOEXEC);
        if (descriptor < 0)
            throwPosixError("open");
        handles->destination = FileHandle(descriptor);
        return std::pair{before, handles};
    };
    auto [before, handles] = co_await pool.run(std::move(open));

    qint64 total = 0;
    for (;;) {
        throwIfStopRequested(stop);
        // The chunk jobs are awaited one after another, so the shared buffer and file positions
        // need no lock.
        auto chunk = [handles] { return copyChunk(*handles); };
        const qint64 count = co_await pool.run(std::move(chunk));
        if (count == 0)
            break;
        total += count;
        // Progress gets the running total, not the size of the chunk.
        if (progress) {
            auto reported = progress(total);
            co_await reported;
        }
    }

    auto verify = [handles, before, relativePath, destinationPath, root, total, stop] {
        // Synced while the descriptor is still open; closing alone does not force data to storage.
        syncToStorage(handles->destination.descriptor());
        handles->source.close();
        handles->destination.close();
        const FileSnapshot after = snapshotLocalItem(relativePath, root, true, stop);
        try {
            ensureSnapshotUnchanged(before, after);
        } catch (const ManualTransferError&) {
            throw ManualTransferError::changed(relativePath, std::current_exception());
        }
        // Three proofs are needed: the byte count, a source digest to compare with, and the
        // destination read back. The destination was opened without O_TRUNC, so a longer file
        // prepared by the caller keeps its tail and fails here.
        if (total != before.size || !before.sha256 ||
            fileSHA256Hex(destinationPath, stop) != *before.sha256)
            throw ManualTransferError::changed(relativePath);
    };
    co_await pool.run(std::move(verify));
}

} // namespace vistrel
