#include "core/BoundedParallel.h"
#include "core/Cancellation.h"
#include "core/RelativePath.h"
#include "core/ResumeContext.h"
#include "core/Unicode.h"
#include "core/WorkerPool.h"
#include "local/LocalDirectory.h"
#include "local/LocalFilePrimitives.h"
#include "manual/ManualLog.h"
#include "manual/ManualPaths.h"
#include "manual/ManualTransferService.h"
#include "model/ErrorChain.h"
#include "model/ManualTransferError.h"
#include "model/ManualTransferFailureMessage.h"
#include "model/PathSafety.h"

#include <QFile>
#include <QStringTokenizer>

#include <cerrno>
#include <coroutine>
#include <deque>
#include <limits>
#include <list>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vistrel {

using namespace manualpaths;

namespace {

// The longest name, in bytes of UTF-8, that a local folder holds.
constexpr qsizetype localNameLimit = 255;

using KeptItem = ManualTransferItemPlan::Placed;

void checkChangeable(const QString& path, const ProtectionPolicy& protection) {
    validateRelativePath(path);
    if (isInternalItemPath(path) || !protection.allowsChange(path))
        throw ManualTransferError::protectedPath(path);
}

bool isProtectionRefusal(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const ManualTransferError& refusal) {
        return refusal.errorCase() == ManualTransferError::Case::protectedPath;
    } catch (...) {
        return false;
    }
}

ManualTransferEvent transferEvent(ManualTransferEvent::Payload payload) {
    return ManualTransferEvent{std::move(payload)};
}

// A file's progress, which also ends its copy at the next report once a sibling failed (or the
// run stopped): the access discards the temporary file of a copy that throws midway. The last
// report, of every byte, may come after the file is placed, and is never refused.
ByteProgressHandler fileProgress(std::shared_ptr<ManualRowProgress> progress,
                                 const FileSnapshot& item, std::stop_token stop) {
    return [progress = std::move(progress), path = item.relativePath, size = item.size,
            stop = std::move(stop)](qint64 bytes) {
        if (bytes < size)
            throwIfStopRequested(stop);
        return progress->update(path, bytes, size);
    };
}

// The run's own limit, widened to what the access moves well at once when the run allows more
// than one file (a caller asking for one at a time, as the export does, keeps it).
std::size_t filesAtOnce(const ManualTransferArguments& arguments) {
    const int asked = std::max(arguments.fileConcurrency, 1);
    const int offered = arguments.remoteAccess ? arguments.remoteAccess->filesAtOnce : 0;
    return std::size_t(asked > 1 ? std::max(asked, offered) : asked);
}

// The events of a run's items reach the caller in the items' order, each item's all before the
// next one's, although several one-file items are under way at once: what an item reports while
// one before it is still under way waits in its slot, and goes out once those before it ended.
// Once the run is stopped, or an earlier item ended it, nothing that waits goes out. Slots are
// numbered by the items' places in the selection, opened in that order.
class TransferRunReports {
public:
    TransferRunReports(ManualTransferEventHandler report, std::stop_token stop)
        : m_report(std::move(report))
        , m_stop(std::move(stop)) {}

    std::size_t open() {
        m_slots.emplace_back();
        return m_first + m_slots.size() - 1;
    }
    ManualTransferEventHandler handler(std::size_t slot) {
        return [this, slot](ManualTransferEvent event) { return deliver(slot, std::move(event)); };
    }
    // The item has sent its last event; those after it that ended go out behind it.
    QCoro::Task<void> close(std::size_t slot) {
        m_slots[slot - m_first].ended = true;
        if (m_flushing || slot != m_first)
            co_return;
        m_flushing = true;
        while (!m_slots.empty()) {
            // A deque keeps its elements in place as slots are added behind.
            TransferRunSlot& head = m_slots.front();
            while (!head.waiting.empty()) {
                if (m_first >= m_dropFrom || m_stop.stop_requested()) {
                    head.waiting.clear();
                    break;
                }
                ManualTransferEvent event = std::move(head.waiting.front());
                head.waiting.pop_front();
                auto reporting = m_report(std::move(event));
                co_await reporting;
            }
            if (!head.ended)
                break;
            m_slots.pop_front();
            ++m_first;
        }
        m_flushing = false;
    }
    // The items from `slot` on report nothing more.
    void dropFrom(std::size_t slot) { m_dropFrom = std::min(m_dropFrom, slot); }

private:
    struct TransferRunSlot {
        std::deque<ManualTransferEvent> waiting;
        bool ended = false;
    };

    QCoro::Task<void> deliver(std::size_t slot, ManualTransferEvent event) {
        if (slot >= m_dropFrom)
            co_return;
        TransferRunSlot& place = m_slots[slot - m_first];
        if (slot == m_first && !m_flushing && place.waiting.empty()) {
            auto reporting = m_report(std::move(event));
            co_await reporting;
            co_return;
        }
        // Only the last count of bytes matters to a row that is not shown moving yet.
        if (event.as<ManualTransferEvent::Progress>() && !place.waiting.empty() &&
            place.waiting.back().as<ManualTransferEvent::Progress>())
            place.waiting.back() = std::move(event);
        else
            place.waiting.push_back(std::move(event));
    }

    ManualTransferEventHandler m_report;
    std::stop_token m_stop;
    std::deque<TransferRunSlot> m_slots;
    std::size_t m_first = 0;
    std::size_t m_dropFrom = std::numeric_limits<std::size_t>::max();
    bool m_flushing = false;
};

// Counts the one-file items whose files are under way and holds the run until fewer than a limit
// are. The run is resumed through the event loop, never from inside the job that ended.
class TransferRunWindow {
public:
    struct Below {
        TransferRunWindow& window;
        std::size_t limit;
        bool await_ready() const noexcept { return window.m_running < limit; }
        void await_suspend(std::coroutine_handle<> waiter) {
            window.m_waiter = waiter;
            window.m_limit = limit;
        }
        void await_resume() const noexcept {}
    };

    Below below(std::size_t limit) { return Below{*this, limit}; }
    void started() { ++m_running; }
    void ended() {
        --m_running;
        if (m_waiter && m_running < m_limit)
            ResumeContext::currentThread().resume(std::exchange(m_waiter, {}));
    }

private:
    std::size_t m_running = 0;
    std::size_t m_limit = 0;
    std::coroutine_handle<> m_waiter;
};

// Passes a stop of the run on to one item.
struct TransferRunStop {
    std::stop_source item;
    void operator()() const {
        std::stop_source source = item;
        source.request_stop();
    }
};

// An item being prepared or under way; a failure that ends the run stops those after it.
struct TransferRunItem {
    TransferRunItem(std::size_t at, QString destination, const std::stop_token& run)
        : index(at)
        , key(std::move(destination))
        , link(run, TransferRunStop{stop}) {}

    std::size_t index;
    // The destination, composed and case-folded: a name another item may share on a server
    // that folds case or Unicode forms.
    QString key;
    std::stop_source stop;
    std::stop_callback<TransferRunStop> link;
    std::optional<QCoro::Task<void>> job;
};

// What a run shares with the items under way.
struct TransferRunState {
    TransferRunState(const ManualTransferArguments& given, std::stop_token stop)
        : arguments(given)
        , reports(given.report, std::move(stop)) {}

    const ManualTransferArguments& arguments;
    // Kept from item to item, and dropped when one fails: the run no longer knows what that
    // item left at the destination.
    ManualListingCache listings;
    // A download finds its selected items in their folder's listing, kept for the run the same
    // way: n server files selected one by one in one folder cost one listing, not n. Each file
    // is still checked against the server as it is when its download starts.
    QHash<QString, std::vector<FileSnapshot>> selectedFolders;
    TransferRunReports reports;
    TransferRunWindow window;
    std::list<TransferRunItem> items;
    // The first item, in the selection's order, whose failure ends the run.
    std::optional<std::pair<std::size_t, std::exception_ptr>> end;

    void endAt(std::size_t index, std::exception_ptr failure) {
        if (end && end->first <= index)
            return;
        end.emplace(index, std::move(failure));
        reports.dropFrom(index + 1);
        for (TransferRunItem& item : items)
            if (item.index > index)
                item.stop.request_stop();
    }

    // Whether an item going to `key` must wait for the items under way: it may land on one of
    // their names, or inside or above one.
    bool meetsItemUnderWay(const QString& key) const {
        if (key.isEmpty())
            return false;
        for (const TransferRunItem& item : items) {
            if (!item.job || item.job->isReady() || item.key.isEmpty())
                continue;
            if (item.key == key || key.startsWith(item.key + u'/') ||
                item.key.startsWith(key + u'/'))
                return true;
        }
        return false;
    }
};

// The events a failed item ends with, as a run reports them; true when the failure ends the
// run: a cancellation (no event), or a lost connection (after its `failed` event).
QCoro::Task<bool> reportTransferItemFailure(TransferRunState& run, QString selected, bool announced,
                                            std::exception_ptr failure,
                                            ManualTransferEventHandler report,
                                            std::stop_token stop) {
    if (isCancellation(failure) || stop.stop_requested())
        co_return true;
    const ManualTransferArguments& arguments = run.arguments;
    // A refusal before the announcement leaves the whole item untouched; after it, files may
    // already be placed, so the row must not read as if nothing was sent.
    if (isProtectionRefusal(failure) && !announced) {
        qCDebug(manualLog).noquote() << "skipped" << selected << "(protected)";
        auto reporting = report(transferEvent(ManualTransferEvent::Skipped{selected, 1, true}));
        co_await reporting;
        co_return false;
    }
    run.listings.clear();
    run.selectedFolders.clear();
    if (!announced) {
        auto reporting =
            report(transferEvent(ManualTransferEvent::Planned{selected, selected, false, 0}));
        co_await reporting;
    }
    qCWarning(manualLog).noquote() << selected << "not transferred:" << errorChainText(failure);
    const WordedText words = manualTransferFailureWords(failure, arguments.destinationProtocol,
                                                        OperationContext::transfer);
    auto reporting = report(ManualTransferEvent::failed(selected, words, arguments.language));
    co_await reporting;
    co_return bool(classifyTransportError(failure));
}

// The rest of a one-file item, under way while the run prepares the next items.
QCoro::Task<void> finishTransferRunItem(TransferRunState& run, std::size_t index, QString selected,
                                        QString placing,
                                        std::function<QCoro::Task<void>(std::stop_token)> move,
                                        std::stop_token stop) {
    const ManualTransferEventHandler report = run.reports.handler(index);
    std::exception_ptr failure;
    try {
        throwIfStopRequested(stop);
        auto moving = move(stop);
        co_await moving;
        auto reporting = report(transferEvent(ManualTransferEvent::Succeeded{selected}));
        co_await reporting;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!placing.isEmpty())
        run.listings.placingEnded(placing);
    if (failure) {
        auto reporting = reportTransferItemFailure(run, selected, true, failure, report, stop);
        if (co_await reporting)
            run.endAt(index, failure);
    }
    auto closing = run.reports.close(index);
    co_await closing;
    run.window.ended();
}

// The destination key of `TransferRunItem`; empty for an item that is refused before it is
// prepared, which has nothing to wait for.
QString transferRunKey(const ManualTransferArguments& arguments, const QString& selected,
                       const ProtectionPolicy& protection) {
    try {
        return unicode::nfc(ManualTransferItemPlan::destinationOf(arguments, selected, protection))
            .toCaseFolded();
    } catch (...) {
        return QString();
    }
}

} // namespace

// Items of one file each (files selected one by one in a pane) keep up to the run's width of
// files under way, as a deployment does: each is prepared in the selection's order (checks,
// collection, target, folder, the start of its copy) while those before it move, and its events
// reach the caller only once the items before it have ended, so the caller sees them as if the
// items went one after the other. Any other item first waits for those under way to end.
QCoro::Task<void> ManualTransferService::transfer(ManualTransferArguments arguments,
                                                  std::stop_token stop) {
    validateRelativePath(arguments.destinationDirectory, true);
    const QStringList selection = normalizedSelection(arguments.paths);
    const ProtectionPolicy protection =
        arguments.from == ManualPaneSide::local ? arguments.protection : unrestrictedProtection();
    if (const auto& name = arguments.destinationName) {
        validateRelativePath(*name);
        if (name->contains(u'/') || selection.size() != 1 || arguments.preserveRelativePaths)
            throw ManualTransferError::invalidPath(*name);
    }
    QSet<QString> usedDestinations;
    const std::size_t width = filesAtOnce(arguments);
    TransferRunState run(arguments, stop);
    std::function<QCoro::Task<void>()> othersEnded = [&run]() -> QCoro::Task<void> {
        co_await run.window.below(1);
    };
    for (qsizetype i = 0; i < selection.size(); ++i) {
        const std::size_t index = std::size_t(i);
        const QString& selected = selection[i];
        std::erase_if(run.items,
                      [](const TransferRunItem& item) { return item.job && item.job->isReady(); });
        const QString key = width > 1 ? transferRunKey(arguments, selected, protection) : QString();
        const bool waits = run.meetsItemUnderWay(key) || run.listings.waitsForPlacing();
        co_await run.window.below(waits ? 1 : width);
        if (run.end || stop.stop_requested())
            break;
        TransferRunItem& item = run.items.emplace_back(index, key, stop);
        const std::stop_token itemStop = item.stop.get_token();
        const ManualTransferEventHandler report = run.reports.handler(run.reports.open());
        ItemOverlap overlap{othersEnded, {}, {}};
        bool announced = false;
        std::exception_ptr failure;
        try {
            auto handling = transferItem(arguments, selected, protection, usedDestinations,
                                         run.listings, run.selectedFolders, announced, report,
                                         width > 1 ? &overlap : nullptr, itemStop);
            co_await handling;
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure && overlap.deferred) {
            run.window.started();
            item.job.emplace(finishTransferRunItem(run, index, selected, overlap.placing,
                                                   std::move(overlap.deferred), itemStop));
            continue;
        }
        if (failure) {
            auto reporting =
                reportTransferItemFailure(run, selected, announced, failure, report, itemStop);
            if (co_await reporting)
                run.endAt(index, failure);
        }
        auto closing = run.reports.close(index);
        co_await closing;
        run.items.pop_back();
    }
    co_await run.window.below(1);
    run.items.clear();
    if (stop.stop_requested()) {
        if (run.end && isCancellation(run.end->second))
            std::rethrow_exception(run.end->second);
        throw CancellationError();
    }
    if (run.end)
        std::rethrow_exception(run.end->second);
}

QString ManualTransferItemPlan::destinationOf(const ManualTransferArguments& arguments,
                                              const QString& selected,
                                              const ProtectionPolicy& protection) {
    if (isInternalItem(selected))
        throw ManualTransferError::protectedPath(selected);
    QString destination = selected;
    if (!arguments.preserveRelativePaths)
        destination = childOf(arguments.destinationDirectory,
                              arguments.destinationName.value_or(lastComponentOf(selected)));
    validateRelativePath(destination);
    if (isInternalItemPath(destination) ||
        (!protection.allowsChange(destination) && !protection.allowsTransportChange(destination)))
        throw ManualTransferError::protectedPath(destination);
    return destination;
}

ManualTransferItemPlan ManualTransferItemPlan::of(const TransferItemCollection& collection,
                                                  const QString& selected,
                                                  const QString& destination,
                                                  const ExclusionPolicy& destinationExclusions,
                                                  const ProtectionPolicy& protection) {
    ManualTransferItemPlan plan;
    plan.skipped = collection.skippedCount;
    const bool checksExclusions = !destinationExclusions.rules().empty();
    for (const FileSnapshot& item : collection.items) {
        const QString d = destination + dropLeadingCharacters(item.relativePath, selected);
        if (checksExclusions && destinationExclusions.excludes(d)) {
            qCDebug(manualLog).noquote() << "skipped" << d << "(excluded)";
            ++plan.skipped;
            continue;
        }
        validateRelativePath(d);
        if (isInternalItemPath(d) || !protection.allowsChange(d)) {
            qCDebug(manualLog).noquote() << "skipped" << d << "(protected)";
            ++plan.skipped;
            continue;
        }
        plan.kept.push_back({item, d, d});
    }
    return plan;
}

QCoro::Task<void> ManualTransferService::transferItem(
    const ManualTransferArguments& arguments, QString selected, const ProtectionPolicy& protection,
    QSet<QString>& usedDestinations, ManualListingCache& listingsOfRun,
    KeptListings& selectedFolders, bool& announced, const ManualTransferEventHandler& report,
    ItemOverlap* overlap, std::stop_token stop) {
    throwIfStopRequested(stop);
    const bool uploads = arguments.from == ManualPaneSide::local;
    const QString destination =
        ManualTransferItemPlan::destinationOf(arguments, selected, protection);
    const QString destinationKey = unicode::nfc(destination);
    if (usedDestinations.contains(destinationKey))
        throw ManualTransferError::invalidPath(destination);
    usedDestinations.insert(destinationKey);

    auto collecting = collectItems(
        arguments.from, selected, arguments.localRoot, protection, arguments.remoteAccess, false,
        true, arguments.collectionExclusions, uploads ? nullptr : &selectedFolders, stop);
    const TransferItemCollection collection = co_await collecting;

    ManualTransferItemPlan plan = ManualTransferItemPlan::of(
        collection, selected, destination, arguments.destinationExclusions, protection);
    std::vector<KeptItem>& kept = plan.kept;
    const int skipped = plan.skipped;
    if (kept.empty()) {
        auto reporting = report(
            transferEvent(ManualTransferEvent::Skipped{selected, std::max(skipped, 1), true}));
        co_await reporting;
        co_return;
    }
    if (skipped > 0) {
        auto reporting =
            report(transferEvent(ManualTransferEvent::Skipped{selected, skipped, false}));
        co_await reporting;
    }

    qint64 total = 0;
    for (const KeptItem& entry : kept)
        if (entry.item.kind != SnapshotKind::directory &&
            __builtin_add_overflow(total, entry.item.size, &total))
            throw ManualTransferError::unsupportedEntry(selected);

    if (uploads) {
        for (KeptItem& entry : kept) {
            checkChangeable(entry.destination, protection);
            auto resolving =
                resolveTargetPath(arguments.from, entry.destination, entry.item.kind,
                                  arguments.localRoot, arguments.remoteAccess, listingsOfRun, stop);
            entry.target = co_await resolving;
        }
    } else {
        // Every target of the item in one stretch on a worker rather than one trip each.
        std::vector<std::pair<QString, SnapshotKind>> wanted;
        wanted.reserve(kept.size());
        for (const KeptItem& entry : kept)
            wanted.emplace_back(entry.destination, entry.item.kind);
        auto resolving = [wanted = std::move(wanted), root = arguments.localRoot, protection,
                          stop] {
            LocalTargetResolver resolver(root);
            std::vector<QString> targets;
            targets.reserve(wanted.size());
            for (const auto& [destination, kind] : wanted) {
                throwIfStopRequested(stop);
                checkChangeable(destination, protection);
                // A server may hold names no local folder can: refused before any byte moves.
                for (QStringView name : QStringTokenizer(destination, u'/'))
                    if (name.toUtf8().size() > localNameLimit)
                        throw ManualTransferError::nameTooLong(destination);
                targets.push_back(resolver.resolve(destination, kind));
            }
            return targets;
        };
        const std::vector<QString> targets = co_await m_pool.run(std::move(resolving));
        for (std::size_t i = 0; i < kept.size(); ++i)
            kept[i].target = targets[i];
    }

    {
        auto reporting = report(transferEvent(
            ManualTransferEvent::Planned{selected, selected, collection.isDirectory, total}));
        co_await reporting;
    }
    announced = true;

    // Folders made sure of for this item, by their NFC form.
    QSet<QString> createdFolders;
    ManualListingCache* const listings = uploads ? &listingsOfRun : nullptr;
    std::vector<const KeptItem*> files;
    for (const KeptItem& entry : kept) {
        if (entry.item.kind != SnapshotKind::directory) {
            files.push_back(&entry);
            continue;
        }
        throwIfStopRequested(stop);
        checkChangeable(entry.item.relativePath, protection);
        checkChangeable(entry.target, protection);
        if (uploads) {
            // Kept order puts a folder after its parent: a parent this item made sure of is
            // not looked at again from the root.
            const QString parent = parentOf(entry.target);
            const bool parentMadeSure = createdFolders.contains(unicode::nfc(parent));
            auto creating =
                ensureRemoteDirectories(entry.target, protection, *arguments.remoteAccess, stop,
                                        parentMadeSure ? parent : QString(), listings);
            co_await creating;
        } else {
            auto creating = [target = entry.target, root = arguments.localRoot, protection, stop] {
                createLocalDirectories(target, root, protection, stop);
            };
            co_await m_pool.run(std::move(creating));
        }
        createdFolders.insert(unicode::nfc(entry.target));
    }

    const auto progress = std::make_shared<ManualRowProgress>(selected, total, report);
    // Checks and parent folders are done by the run, in kept order, before each child starts,
    // so no folder is ever made by two children at once.
    std::function<QCoro::Task<void>(std::size_t, std::stop_token)> prepare =
        [&](std::size_t index, std::stop_token token) -> QCoro::Task<void> {
        throwIfStopRequested(token);
        const KeptItem& file = *files[index];
        checkChangeable(file.item.relativePath, protection);
        checkChangeable(file.target, protection);
        const QString parent = parentOf(file.target);
        if (createdFolders.contains(unicode::nfc(parent)))
            co_return;
        if (uploads) {
            auto creating = ensureRemoteDirectories(parent, protection, *arguments.remoteAccess,
                                                    token, QString(), listings);
            co_await creating;
        } else {
            auto creating = [parent, root = arguments.localRoot, protection, token] {
                createLocalDirectories(parent, root, protection, token);
            };
            co_await m_pool.run(std::move(creating));
        }
        createdFolders.insert(unicode::nfc(parent));
    };
    // The files' local folders are walked to once for the whole item, not from the root each.
    const auto localFolders = std::make_shared<LocalFolderCache>(arguments.localRoot);
    std::function<QCoro::Task<void>(std::size_t, std::stop_token)> move =
        [&](std::size_t index, std::stop_token token) -> QCoro::Task<void> {
        const KeptItem& file = *files[index];
        if (uploads)
            return uploadOneFile(file.item, file.target, localFolders, listings,
                                 arguments.remoteAccess, progress, std::move(token));
        return downloadOneFile(file.item, file.target, localFolders, arguments.remoteAccess,
                               progress, std::move(token));
    };
    if (overlap && kept.size() == 1 && files.size() == 1) {
        // One file: the run finishes it while it prepares the next items. What starts its copy
        // is done here, in the items' order.
        auto preparing = prepare(0, stop);
        co_await preparing;
        const KeptItem& file = *files[0];
        ManualRemoteAccess* const access = arguments.remoteAccess;
        if (uploads) {
            auto examining = examineUploadSource(file.item, localFolders, stop);
            const auto [source, digest] = co_await examining;
            listingsOfRun.recordPlacing(file.target);
            overlap->placing = file.target;
            overlap->deferred = [this, item = file.item, target = file.target, source, digest,
                                 access, progress](std::stop_token token) {
                return sendUpload(item, target, source, digest, nullptr, access, progress,
                                  std::move(token));
            };
        } else {
            auto preparingCopy = [target = file.target, localFolders, stop] {
                return HeldTemporaryFile::create(target, *localFolders, stop);
            };
            std::shared_ptr<HeldTemporaryFile> temporary =
                co_await m_pool.run(std::move(preparingCopy));
            overlap->deferred = [this, item = file.item, target = file.target, temporary, access,
                                 progress](std::stop_token token) {
                return receiveDownload(item, target, temporary, access, progress, std::move(token));
            };
        }
        co_return;
    }
    if (overlap) {
        auto waiting = overlap->othersEnded();
        co_await waiting;
    }
    auto moving = forEachBounded(filesAtOnce(arguments), files.size(), std::move(prepare),
                                 std::move(move), stop);
    co_await moving;

    auto reporting = report(transferEvent(ManualTransferEvent::Succeeded{selected}));
    co_await reporting;
}

QCoro::Task<void> ManualTransferService::uploadOneFile(
    FileSnapshot item, QString target, std::shared_ptr<LocalFolderCache> localFolders,
    ManualListingCache* listings, ManualRemoteAccess* access,
    std::shared_ptr<ManualRowProgress> progress, std::stop_token stop) {
    auto examining = examineUploadSource(item, std::move(localFolders), stop);
    const auto [source, digest] = co_await examining;
    auto sending = sendUpload(std::move(item), std::move(target), source, digest, listings, access,
                              std::move(progress), std::move(stop));
    co_await sending;
}

QCoro::Task<std::pair<QString, QString>> ManualTransferService::examineUploadSource(
    FileSnapshot item, std::shared_ptr<LocalFolderCache> localFolders, std::stop_token stop) {
    auto examining = [item, localFolders, stop] {
        const LocalSourceFile fresh =
            examineLocalSourceFile(item.relativePath, *localFolders, stop);
        ensureSnapshotUnchanged(item, fresh.snapshot);
        return std::pair(fresh.path, fresh.snapshot.sha256.value_or(QString()));
    };
    co_return co_await m_pool.run(std::move(examining));
}

QCoro::Task<void> ManualTransferService::sendUpload(
    FileSnapshot item, QString target, QString source, QString digest, ManualListingCache* listings,
    ManualRemoteAccess* access, std::shared_ptr<ManualRowProgress> progress, std::stop_token stop) {
    auto uploading = access->upload(source, target, digest, fileProgress(progress, item, stop));
    co_await uploading;
    if (listings)
        listings->recordPlaced(target, SnapshotKind::regularFile);
    qCDebug(manualLog).noquote() << "uploaded" << item.relativePath << "to" << target;
    auto completing = progress->complete(item.relativePath, item.size);
    co_await completing;
}

QCoro::Task<void> ManualTransferService::downloadOneFile(
    FileSnapshot item, QString target, std::shared_ptr<LocalFolderCache> localFolders,
    ManualRemoteAccess* access, std::shared_ptr<ManualRowProgress> progress, std::stop_token stop) {
    // The temporary file is held by the folder that receives it: the rename and the removal
    // happen in that folder, whatever is done to the path above it meanwhile.
    auto preparing = [target, localFolders, stop] {
        return HeldTemporaryFile::create(target, *localFolders, stop);
    };
    std::shared_ptr<HeldTemporaryFile> temporary = co_await m_pool.run(std::move(preparing));
    auto receiving = receiveDownload(std::move(item), std::move(target), std::move(temporary),
                                     access, std::move(progress), std::move(stop));
    co_await receiving;
}

QCoro::Task<void> ManualTransferService::receiveDownload(
    FileSnapshot item, QString target, std::shared_ptr<HeldTemporaryFile> temporary,
    ManualRemoteAccess* access, std::shared_ptr<ManualRowProgress> progress, std::stop_token stop) {
    std::exception_ptr failure;
    try {
        auto downloading = access->download(item.relativePath, temporary->path(), item,
                                            fileProgress(progress, item, stop));
        co_await downloading;
        throwIfStopRequested(stop);
        // Only an item nobody touched while the data arrived is replaced, and only by what
        // arrived.
        auto placing = [temporary, item, stop] { temporary->placeOverTarget(item, stop); };
        co_await m_pool.run(std::move(placing));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        temporary->discard();
        std::rethrow_exception(failure);
    }
    qCDebug(manualLog).noquote() << "downloaded" << item.relativePath << "to" << target;
    auto completing = progress->complete(item.relativePath, item.size);
    co_await completing;
}

} // namespace vistrel
