/*
 * Reads a remote folder over SFTP into checked entries, and tells what kind of item an entry is. A
 * listing runs from OPENDIR through pairs of READDIR requests; addEntries weighs and decodes the
 * batches as they arrive, and the names are compared with each other once the close of the handle
 * has been sent. One refused entry fails the whole listing, so a caller never gets a partial one.
 * The helpers for kinds, parent folders and snapshots keep no state and may be called in any
 * order.
 */
#include "transport/sftp/RemoteEntries.h"

#include "core/Unicode.h"
#include "transport/common/RemoteListingError.h"
#include "transport/common/RemoteNameError.h"

#include <QStringDecoder>

#include <limits>

namespace vistrel {

namespace {

// Octal type field of a POSIX mode: 0100644 & typeMask gives 0100000, a regular file, and 0040755
// gives 0040000, a folder.
constexpr std::uint32_t typeMask = 0170000;
constexpr std::uint32_t directoryType = 0040000;
constexpr std::uint32_t regularType = 0100000;
constexpr std::uint32_t linkType = 0120000;

std::optional<QString> strictUtf8(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end an error instead of keeping it for a next
    // call: "a" followed by a lone 0xC3 gives nullopt.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The type must stay QString, not auto: decode() returns a lazy object, and only its
    // conversion to a string sets the error flag read below.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// A size past the signed 64-bit range reads as its largest value, which no real file has.
constexpr std::int64_t largestSize = std::numeric_limits<std::int64_t>::max();

// `refuse` always throws, so each check may rely on the ones before it, and `*name` is reached
// only when set. "/" and NUL are looked for in the raw bytes, which is exact because UTF-8 never
// uses those bytes inside a longer sequence.
RemoteEntry decodedEntry(const SFTPEntry& entry, const QString& folder) {
    auto refuse = [&](EntryRefusal reason) {
        throw RemoteNameError::refused(folder, shownEntryName(QByteArrayView(entry.name)), reason);
    };
    if (entry.name.isEmpty())
        refuse(EntryRefusal::emptyName);
    if (entry.name.contains('/'))
        refuse(EntryRefusal::slash);
    if (entry.name.contains('\0'))
        refuse(EntryRefusal::controlCharacter);
    std::optional<QString> name = strictUtf8(entry.name);
    if (!name)
        refuse(EntryRefusal::notUTF8);
    // Includes the largest value itself, since that is what an oversized size has become by now.
    // An absent size counts as 0 and passes.
    if (entry.attributes.size.value_or(0) >= largestSize)
        refuse(EntryRefusal::invalidSize);
    // The long name is only read for its first letter; a damaged one costs nothing.
    return {std::move(*name), QString::fromUtf8(entry.longName), entry.attributes};
}

// `held` belongs to the caller and carries over from batch to batch, so the limit covers the whole
// listing.
void addEntries(std::vector<RemoteEntry>& entries, qint64& held,
                const std::vector<SFTPEntry>& batch, const QString& folder) {
    for (const SFTPEntry& entry : batch) {
        // Counted before "." and ".." are skipped, so a server that repeats only those still
        // reaches the limit.
        held += listingEntryBytes(entry);
        if (held > remoteListingSizeLimit)
            throw RemoteListingError::tooLarge(folder);
        if (entry.name == "." || entry.name == "..")
            continue;
        entries.push_back(decodedEntry(entry, folder));
    }
}

} // namespace

QCoro::Task<std::vector<RemoteEntry>> listRemoteEntries(SFTPClient& sftp, QString path,
                                                        std::optional<QString> label) {
    // Has to come before `path` is moved away in the next statement.
    SFTPReply<QByteArray> opening = sftp.openDirectory(path);
    auto listing =
        listOpenedRemoteEntries(sftp, std::move(opening), std::move(path), std::move(label));
    co_return co_await listing;
}

qint64 listingEntryBytes(const SFTPEntry& entry) {
    // One UTF-8 byte becomes at most two bytes of UTF-16, hence the factor: a 5-byte name with a
    // 60-byte long name adds 130 to the record's size.
    qint64 bytes = qint64(sizeof(RemoteEntry)) + 2 * (entry.name.size() + entry.longName.size());
    for (const auto& [type, data] : entry.attributes.extended)
        bytes += type.size() + data.size();
    return bytes;
}

QString remoteParentFolder(const QString& serverPath) {
    QString trimmed = serverPath;
    while (trimmed.size() > 1 && trimmed.endsWith(u'/'))
        trimmed.chop(1);
    const qsizetype slash = trimmed.lastIndexOf(u'/');
    // "/a/b/" is trimmed to "/a/b", whose last slash at 2 leaves "/a". "/a" (slash at 0) and "a"
    // (none, -1) both give "/".
    return slash <= 0 ? QStringLiteral("/") : trimmed.left(slash);
}

// `sftp` is a reference used after each suspension, so the client must outlive the task; the other
// parameters are values kept in the coroutine's frame.
QCoro::Task<std::vector<RemoteEntry>> listOpenedRemoteEntries(SFTPClient& sftp,
                                                              SFTPReply<QByteArray> opening,
                                                              QString path,
                                                              std::optional<QString> label) {
    // Awaited outside the try: when the open fails there is no handle to close, and the error goes
    // straight to the caller.
    const QByteArray handle = co_await opening;
    const QString folder = label.value_or(path);
    std::vector<RemoteEntry> entries;
    qint64 held = 0;
    std::exception_ptr failure;
    try {
        // Two batches asked for at once: a folder that fits in one batch (OpenSSH sends up to
        // 100 names) is read in one round trip instead of two. The server answers requests on
        // one handle in order, and a batch asked for past the end is one more end.
        for (;;) {
            SFTPReply<std::vector<SFTPEntry>> first = sftp.readDirectory(handle);
            SFTPReply<std::vector<SFTPEntry>> second = sftp.readDirectory(handle);
            const std::vector<SFTPEntry> firstBatch = co_await first;
            // The second request then lies past the end as well, and its reply is dropped unread.
            if (firstBatch.empty())
                break;
            addEntries(entries, held, firstBatch, folder);
            const std::vector<SFTPEntry> secondBatch = co_await second;
            if (secondBatch.empty())
                break;
            addEntries(entries, held, secondBatch, folder);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached after success and failure alike, so the handle is closed either way. With a failure
    // this throws, and the check for twins is skipped.
    closeAfterReading(sftp, handle, failure);
    QStringList names;
    names.reserve(qsizetype(entries.size()));
    for (const RemoteEntry& entry : entries)
        names << entry.name;
    // Needs the names of all batches, as twins can arrive far apart: "é" as one code point and as
    // "e" with a combining accent.
    if (const std::optional<QString> twin = unicode::firstCanonicalTwin(names))
        throw RemoteNameError::twin(folder, *twin);
    co_return entries;
}

void closeAfterReading(SFTPClient& sftp, const QByteArray& handle,
                       const std::exception_ptr& failure) {
    // Not waited for: its outcome changes nothing, and the server takes the requests on the
    // session in order, so nothing sent later finds the handle still open. A round trip per
    // listing and per read file is saved.
    sftp.closeHandle(handle);
    if (failure)
        std::rethrow_exception(failure);
}

// Permissions, when present, decide alone: 0644 without type bits is a file here even if the long
// name starts with "d".
RemoteEntryKind remoteEntryKind(const sftpwire::Attributes& attributes, const QString& longName) {
    if (attributes.permissions) {
        switch (*attributes.permissions & typeMask) {
        case directoryType:
            return RemoteEntryKind::directory;
        case linkType:
            return RemoteEntryKind::symbolicLink;
        default:
            return RemoteEntryKind::regularFile;
        }
    }
    if (longName.startsWith(u'd'))
        return RemoteEntryKind::directory;
    if (longName.startsWith(u'l'))
        return RemoteEntryKind::symbolicLink;
    return RemoteEntryKind::regularFile;
}

SnapshotKind remoteEntrySnapshotKind(const sftpwire::Attributes& attributes,
                                     const std::optional<QString>& longName) {
    // Unlike in remoteEntryKind, 0644 without type bits is no answer and falls through to the long
    // name.
    if (attributes.permissions && (*attributes.permissions & typeMask) != 0) {
        switch (*attributes.permissions & typeMask) {
        case directoryType:
            return SnapshotKind::directory;
        case regularType:
            return SnapshotKind::regularFile;
        // Pipes, sockets and devices land here with the links, so that none of them passes for a
        // plain file.
        default:
            return SnapshotKind::symbolicLink;
        }
    }
    if (longName && longName->startsWith(u'd'))
        return SnapshotKind::directory;
    if (longName && longName->startsWith(u'-'))
        return SnapshotKind::regularFile;
    return SnapshotKind::symbolicLink;
}

FileSnapshot remoteEntrySnapshot(const QString& relativeFolder, const RemoteEntry& entry,
                                 SnapshotKind kind) {
    FileSnapshot snapshot;
    snapshot.relativePath =
        relativeFolder.isEmpty() ? entry.name : relativeFolder + u'/' + entry.name;
    snapshot.size = entry.attributes.size.value_or(0);
    if (entry.attributes.accessTime && entry.attributes.modificationTime)
        snapshot.modifiedAt = Date::fromSecondsSince1970(*entry.attributes.modificationTime);
    snapshot.kind = kind;
    return snapshot;
}

} // namespace vistrel
