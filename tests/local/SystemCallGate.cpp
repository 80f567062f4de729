/*
 * Makes two system calls fail on request, so that tests can reach error paths a healthy file
 * system won't produce. A Refusals object sets the shared state below, the wrapped calls read it,
 * and its destructor returns them to passing straight through. The state is global, so two such
 * objects must not be in use at once.
 */
#include "local/SystemCallGate.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>

// The system's own calls, which the linker names so once it wraps them.
extern "C" {
int __real_renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                     unsigned int flags);
int __real_unlinkat(int folder, const char* name, int flags);
}

namespace vistrel::testing::systemCallGate {

namespace {

std::atomic<bool> exclusiveRenamesRefused{false};
// Guards the name and its error together, so a removal on another thread never sees one without
// the other.
std::mutex removalLock;
QByteArray refusedRemovalName;
int refusedRemovalError = 0;
std::atomic<int> refusedRemovalCount{0};

// "a/b.txt" and "b.txt" both give "b.txt"; a path ending in a slash gives an empty name, which
// matches no request.
QByteArray gatedLastComponent(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return QByteArray(slash ? slash + 1 : path);
}

} // namespace

Refusals::Refusals() {
    // Counting restarts here, so refusals from an earlier test don't show up in this one.
    refusedRemovalCount = 0;
}

Refusals::~Refusals() {
    exclusiveRenamesRefused = false;
    std::lock_guard guard(removalLock);
    refusedRemovalName.clear();
    refusedRemovalError = 0;
}

void Refusals::refuseExclusiveRenames() {
    exclusiveRenamesRefused = true;
}

void Refusals::failNextRemovalOf(const QByteArray& name, int error) {
    std::lock_guard guard(removalLock);
    // A second request replaces one not yet used up.
    refusedRemovalName = name;
    refusedRemovalError = error;
}

int Refusals::refusedRemovals() const {
    return refusedRemovalCount;
}

// C names, so every call of the program's code reaches them in place of the system's.
extern "C" int __wrap_renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                                unsigned int flags) {
    if ((flags & RENAME_NOREPLACE) != 0 && exclusiveRenamesRefused) {
        errno = EINVAL;
        return -1;
    }
    return __real_renameat2(fromFolder, from, toFolder, to, flags);
}

extern "C" int __wrap_unlinkat(int folder, const char* name, int flags) {
    {
        std::lock_guard guard(removalLock);
        if (!refusedRemovalName.isEmpty() && gatedLastComponent(name) == refusedRemovalName) {
            // Cleared before failing, so a request refuses a single removal and a retry reaches
            // the system.
            refusedRemovalName.clear();
            ++refusedRemovalCount;
            errno = refusedRemovalError;
            return -1;
        }
    }
    return __real_unlinkat(folder, name, flags);
}

} // namespace vistrel::testing::systemCallGate
