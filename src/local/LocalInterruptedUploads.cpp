/*
 * Deletes temporary files that interrupted uploads left in the target folder, working from
 * findings an earlier analysis made. Findings that are directories or lack a temporary upload name
 * are skipped; for the rest a guarded run walks to the parent folder, compares the file with the
 * finding and unlinks it. The outcome lists the paths handled and a message for each that failed,
 * while cancellation and transport errors end the whole call.
 */
#include "core/Cancellation.h"
#include "core/Unicode.h"
#include "local/LocalTransport.h"
#include "model/ErrorChain.h"
#include "model/ErrorMessages.h"
#include "model/PathSafety.h"
#include "model/RemoteMutationGuard.h"
#include "transport/common/TemporaryUploadName.h"

#include <fcntl.h>
#include <unistd.h>

namespace vistrel {

namespace {

[[noreturn]] void throwUploadChanged(const QString& relativePath) {
    throw RemoteMutationError(RemoteMutationError::Case::changedAfterAnalysis, relativePath);
}

// Deletes the leftover file only while it is still the one the analysis found.
void removeLeftoverTemporary(LocalWork& work, const LocalSession& session,
                             const RemoteFinding& finding) {
    QStringList components = relativePathComponents(finding.relativePath);
    if (components.isEmpty())
        throwUploadChanged(finding.relativePath);
    const QString name = components.takeLast();
    std::shared_ptr<LocalDirectory> folder = session.root();
    for (const QString& component : components) {
        work.checkpoint();
        folder = folder->child(component, false, work);
        if (!folder)
            throwUploadChanged(finding.relativePath);
    }
    // The exact spelling must be in the listing, so a file system that matches names loosely
    // cannot lead to a file with another spelling.
    if (!folder->names(work, finding.relativePath).contains(name))
        throwUploadChanged(finding.relativePath);
    const LocalEntry entry = folder->entry(name);
    if (!S_ISREG(entry.info.st_mode))
        throwUploadChanged(finding.relativePath);
    // Seconds and nanoseconds join into one number, so 1500 s and 250000000 ns give 1500.25; the
    // finding's time must equal it exactly.
    const Date modified = Date::fromSecondsSince1970(double(entry.info.st_mtim.tv_sec) +
                                                     double(entry.info.st_mtim.tv_nsec) / 1e9);
    if (finding.size != qint64(entry.info.st_size) || finding.modifiedAt != modified)
        throwUploadChanged(finding.relativePath);
    work.checkpoint();
    // The name is resolved in the folder already open, not along the path again, and without
    // AT_REMOVEDIR a directory is not removed.
    if (::unlinkat(folder->descriptor(), singleComponentName(name).constData(), 0) != 0)
        throwPosixError("unlinkat");
}

} // namespace

QCoro::Task<HousekeepingOutcome>
LocalTransport::removeInterruptedUploads(HousekeepingRequest request) {
    // Refers into the coroutine's own copy of the request, so it stays valid across each co_await;
    // only the profile is moved out.
    const std::vector<RemoteFinding>& findings = request.findings;
    const AppLanguage language = request.language;
    const std::stop_token stop = request.stop;
    // Read before the profile is moved into openTargetSession().
    const RemoteProtocol protocol = request.profile.connectionProtocol;
    auto opening = openTargetSession(std::move(request.profile), stop);
    const std::shared_ptr<LocalSession> session = co_await opening;
    HousekeepingOutcome outcome;
    for (const RemoteFinding& finding : findings) {
        const QStringList components = relativePathComponents(finding.relativePath);
        if (finding.isDirectory || components.isEmpty() ||
            !isTemporaryUploadName(components.last()))
            continue;
        throwIfStopRequested(stop);
        std::exception_ptr error;
        try {
            validateRelativePath(finding.relativePath);
        } catch (...) {
            error = std::current_exception();
        }
        if (!error) {
            try {
                auto remove = [finding](LocalWork& work, LocalSession& opened) {
                    removeLeftoverTemporary(work, opened, finding);
                };
                co_await runGuarded(session, remove, stop);
                outcome.handledPaths << finding.relativePath;
                continue;
            } catch (const CancellationError&) {
                throw;
            } catch (...) {
                error = std::current_exception();
            }
        }
        // A transport error is not tied to this one file, so it ends the loop; other errors are
        // recorded and the next finding follows.
        if (classifyTransportError(error))
            std::rethrow_exception(error);
        outcome.failures.insert(
            unicode::nfc(finding.relativePath),
            userFacingErrorMessage(error, protocol, OperationContext::fileOperation, language));
    }
    co_return outcome;
}

} // namespace vistrel
