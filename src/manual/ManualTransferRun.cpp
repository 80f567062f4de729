#include "core/BoundedParallel.h"
#include "core/Cancellation.h"
#include "core/RelativePath.h"
#include "core/Unicode.h"
#include "core/WorkerPool.h"
#include "local/files/LocalDirectory.h"
#include "local/files/LocalFilePrimitives.h"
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
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace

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
    // Kept from item to item, and dropped when one fails: the run no longer knows what that
    // item left at the destination.
    ManualListingCache listings;
    // A download finds its selected items in their folder's listing, kept for the run the same
    // way: n server files selected one by one in one folder cost one listing, not n. Each file
    // is still checked against the server as it is when its download starts.
    KeptListings selectedFolders;
    for (const QString& selected : selection) {
        bool announced = false;
        std::exception_ptr failure;
        try {
            auto handling = transferItem(arguments, selected, protection, usedDestinations,
                                         listings, selectedFolders, announced, stop);
            co_await handling;
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure)
            continue;
        if (isCancellation(failure))
            std::rethrow_exception(failure);
        if (stop.stop_requested())
            throw CancellationError();
        // A refusal before the announcement leaves the whole item untouched; after it, files
        // may already be placed, so the row must not read as if nothing was sent.
        if (isProtectionRefusal(failure) && !announced) {
            qCDebug(manualLog).noquote() << "skipped" << selected << "(protected)";
            auto reporting =
                arguments.report(transferEvent(ManualTransferEvent::Skipped{selected, 1, true}));
            co_await reporting;
            continue;
        }
        listings.clear();
        selectedFolders.clear();
        if (!announced) {
            auto reporting = arguments.report(
                transferEvent(ManualTransferEvent::Planned{selected, selected, false, 0}));
            co_await reporting;
        }
        qCWarning(manualLog).noquote() << selected << "not transferred:" << errorChainText(failure);
        const WordedText words = manualTransferFailureWords(failure, arguments.destinationProtocol,
                                                            OperationContext::transfer);
        auto reporting =
            arguments.report(ManualTransferEvent::failed(selected, words, arguments.language));
        co_await reporting;
        if (classifyTransportError(failure))
            std::rethrow_exception(failure);
    }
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
    KeptListings& selectedFolders, bool& announced, std::stop_token stop) {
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
        auto reporting = arguments.report(
            transferEvent(ManualTransferEvent::Skipped{selected, std::max(skipped, 1), true}));
        co_await reporting;
        co_return;
    }
    if (skipped > 0) {
        auto reporting =
            arguments.report(transferEvent(ManualTransferEvent::Skipped{selected, skipped, false}));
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
        auto reporting = arguments.report(transferEvent(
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

    const auto progress = std::make_shared<ManualRowProgress>(selected, total, arguments.report);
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
    auto moving = forEachBounded(filesAtOnce(arguments), files.size(), std::move(prepare),
                                 std::move(move), stop);
    co_await moving;

    auto reporting = arguments.report(transferEvent(ManualTransferEvent::Succeeded{selected}));
    co_await reporting;
}

QCoro::Task<void> ManualTransferService::uploadOneFile(
    FileSnapshot item, QString target, std::shared_ptr<LocalFolderCache> localFolders,
    ManualListingCache* listings, ManualRemoteAccess* access,
    std::shared_ptr<ManualRowProgress> progress, std::stop_token stop) {
    auto examining = [item, localFolders, stop] {
        const LocalSourceFile fresh =
            examineLocalSourceFile(item.relativePath, *localFolders, stop);
        ensureSnapshotUnchanged(item, fresh.snapshot);
        return std::pair(fresh.path, fresh.snapshot.sha256.value_or(QString()));
    };
    const auto [source, digest] = co_await m_pool.run(std::move(examining));
    auto uploading = access->upload(source, target, digest, fileProgress(progress, item, stop));
    co_await uploading;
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
    const std::shared_ptr<HeldTemporaryFile> temporary = co_await m_pool.run(std::move(preparing));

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
