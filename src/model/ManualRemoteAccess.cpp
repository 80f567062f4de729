/*
 * Lends a set of transport operations to one coroutine and empties it again once that coroutine
 * has ended, and puts snapshots into path order.
 */
#include "model/ManualRemoteAccess.h"

#include "core/Unicode.h"

#include <algorithm>

namespace vistrel {

QCoro::Task<void> lendManualAccess(ManualRemoteAccess access,
                                   std::function<QCoro::Task<void>(ManualRemoteAccess&)> body,
                                   std::function<void()> afterBody) {
    std::exception_ptr failure;
    try {
        auto running = body(access);
        co_await running;
    } catch (...) {
        failure = std::current_exception();
    }
    // The body worked on this same object by reference, so it is emptied before `afterBody` runs,
    // while any error waits in `failure`.
    access = ManualRemoteAccess();
    afterBody();
    if (failure)
        std::rethrow_exception(failure);
}

void sortSnapshotsByPath(std::vector<FileSnapshot>& snapshots) {
    std::stable_sort(snapshots.begin(), snapshots.end(),
                     [](const FileSnapshot& a, const FileSnapshot& b) {
                         return unicode::canonicalLess(a.relativePath, b.relativePath);
                     });
}

} // namespace vistrel
