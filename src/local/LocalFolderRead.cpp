/*
 * Reads a folder in two stages: one run opens it and lists its names, then up to
 * `maximumFolderShares` runs take the records of consecutive ranges of those names.
 * `LocalTransport::readFolder` puts the ranges together in a `LocalFolderRead`, whose methods
 * present them as one list. They rely on the shares being in ascending order, without gaps, from
 * index 0.
 */
#include "local/LocalFolderRead.h"

#include "core/BoundedParallel.h"
#include "core/Unicode.h"
#include "local/LocalTransport.h"

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <numeric>

namespace vistrel {

namespace {

// The share holding the name at `index`.
const LocalFolderRead::Share& shareOf(const std::vector<LocalFolderRead::Share>& shares,
                                      int index) {
    // Finds the first share starting after `index` and steps back one. With shares starting at 0,
    // 4096 and 8192, index 5000 finds 8192 and returns the share at 4096. The index must belong to
    // a name, or there may be no share to step back to.
    auto after = std::upper_bound(
        shares.begin(), shares.end(), qsizetype(index),
        [](qsizetype at, const LocalFolderRead::Share& share) { return at < share.first; });
    return *std::prev(after);
}

} // namespace

std::vector<LocalEntry> LocalFolderRead::entries() const {
    std::vector<LocalEntry> entries;
    // An upper bound, since vanished names add no entry.
    entries.reserve(std::size_t(names.size()));
    for (const Share& share : shares)
        LocalDirectory::appendEntries(names, share.first, share.records, entries);
    return entries;
}

void LocalFolderRead::throwFirstFailure() const {
    for (const Share& share : shares) {
        for (const LocalDirectory::NameRecord& record : share.records) {
            // ENOENT means the name vanished between the listing and its `fstatat`, which is not a
            // failure. Scanning the shares in order makes the result independent of which run
            // finished first.
            if (record.error != 0 && record.error != ENOENT) {
                // errno belongs to a thread, so the value kept in the record is restored here for
                // `throwPosixError`.
                errno = record.error;
                throwPosixError("fstatat");
            }
        }
    }
}

// The place in the share is the index less the share's first: 5000 in the share at 4096 is record
// 904. The record may carry an error, which the caller must check.
const LocalDirectory::NameRecord& LocalFolderRead::recordOf(int index) const {
    const Share& share = shareOf(shares, index);
    return share.records[std::size_t(index - share.first)];
}

// Needs a folder read with `inPeopleOrder`; otherwise the shares' orders are empty and so is the
// result.
std::vector<int> LocalFolderRead::peopleOrder() const {
    auto keyOf = [this](int index) -> const QCollatorSortKey& {
        const Share& share = shareOf(shares, index);
        return share.keys[std::size_t(index - share.first)];
    };
    // The shares follow each other in the names' order and `std::merge` takes the earlier
    // range's element first between equals: merging them one after the other is the stable
    // sort of all the names.
    std::vector<int> merged;
    for (const Share& share : shares) {
        std::vector<int> next;
        next.reserve(merged.size() + share.order.size());
        // With keys b, a in one share and a, c in the next, the orders {1, 0} and {2, 3} merge to
        // {1, 2, 0, 3}: index 1 precedes its equal, 2. The output needs its own vector because
        // `std::merge` must not write over its inputs.
        std::merge(merged.begin(), merged.end(), share.order.begin(), share.order.end(),
                   std::back_inserter(next),
                   [&keyOf](int a, int b) { return keyOf(a).compare(keyOf(b)) < 0; });
        merged = std::move(next);
    }
    return merged;
}

QCoro::Task<std::shared_ptr<const LocalFolderRead>>
LocalTransport::readFolder(std::shared_ptr<LocalSession> session, QString relativePath,
                           std::function<std::exception_ptr(const QString&)> missingFolder,
                           std::function<void()> check, bool inPeopleOrder,
                           std::stop_token stop) const {
    // Keeps the folder object alive together with its names until the last share has been read.
    struct Opened {
        std::shared_ptr<LocalDirectory> folder;
        QStringList names;
    };
    auto open = [relativePath, missingFolder = std::move(missingFolder),
                 check = std::move(check)](LocalWork& work, LocalSession& opened) {
        // Runs inside the guarded work before the folder is opened, so a throwing check prevents
        // the opening.
        if (check)
            check();
        Opened result{opened.folderAt(work, relativePath, missingFolder), {}};
        result.names = result.folder->names(work, opened.folderLabel(relativePath));
        return result;
    };
    auto opening = runGuarded(session, std::move(open), stop);
    const auto opened = std::make_shared<const Opened>(co_await opening);

    const qsizetype count = opened->names.size();
    // The division rounds down: 10000 names give 2 shares, fewer than 8192 give 1, and 20000 stay
    // at 4. An empty folder still gets one share, with no names.
    const std::size_t shares =
        std::clamp<std::size_t>(std::size_t(count / namesPerFolderShare), 1, maximumFolderShares);
    std::function<QCoro::Task<LocalFolderRead::Share>(std::size_t, std::stop_token)> readShare =
        [this, session, opened, shares, relativePath, inPeopleOrder](
            std::size_t index, std::stop_token token) -> QCoro::Task<LocalFolderRead::Share> {
        const qsizetype count = opened->names.size();
        // A share ends where the next begins, so no name is lost or read twice. 12290 names in 3
        // shares split at 4096 and 8193.
        const qsizetype first = count * qsizetype(index) / qsizetype(shares);
        const qsizetype last = count * qsizetype(index + 1) / qsizetype(shares);
        auto read = [opened, first, last, relativePath, inPeopleOrder](LocalWork& work,
                                                                       LocalSession&) {
            LocalFolderRead::Share share;
            share.first = first;
            share.records = opened->folder->records(work, opened->names, first, last);
            if (!inPeopleOrder)
                return share;
            const unicode::PeopleOrder order{unicode::systemOrderingLocale()};
            share.keys.reserve(std::size_t(last - first));
            for (qsizetype at = first; at < last; ++at) {
                work.checkpoint();
                const QString& name = opened->names.at(at);
                // The key covers the whole relative path, not just the name, to match the order of
                // paths.
                share.keys.push_back(
                    order.sortKey(relativePath.isEmpty() ? name : relativePath + u'/' + name));
            }
            share.order.resize(share.keys.size());
            // The order holds indexes into the full list of names: a share starting at 4096 begins
            // with 4096, 4097. The comparison below subtracts `first` to find the keys.
            std::iota(share.order.begin(), share.order.end(), int(first));
            // Must be stable: `peopleOrder` merges these runs and depends on equals already being
            // in the names' order.
            std::stable_sort(share.order.begin(), share.order.end(), [&share](int a, int b) {
                return share.keys[std::size_t(a - share.first)].compare(
                           share.keys[std::size_t(b - share.first)]) < 0;
            });
            return share;
        };
        auto reading = runGuarded(session, std::move(read), std::move(token));
        co_return co_await reading;
    };
    auto readingAll = mapBounded(shares, shares, std::move(readShare), stop);
    auto read = std::make_shared<LocalFolderRead>();
    // The shares have to stand in index order here, as both the binary search in `shareOf` and the
    // merging depend on it.
    read->shares = co_await readingAll;
    read->names = opened->names;
    co_return read;
}

} // namespace vistrel
