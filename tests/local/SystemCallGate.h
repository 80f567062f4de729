#pragma once

#include <QByteArray>

namespace vistrel::testing::systemCallGate {

// Where a test of the local primitives stands in for a file system the tests' own file systems
// are not: the test program links with the linker's --wrap for renameat2 and unlinkat
// (tests/CMakeLists.txt), and every call goes straight to the system until a test sets one of
// these. Set and cleared by `Refusals`, one test at a time.
class Refusals {
public:
    Refusals();
    ~Refusals();
    Refusals(const Refusals&) = delete;
    Refusals& operator=(const Refusals&) = delete;

    // renameat2 asked not to replace answers EINVAL, as on a share without exclusive renames.
    void refuseExclusiveRenames();
    // The next unlinkat of an item of this name (its last component) fails with `error`.
    void failNextRemovalOf(const QByteArray& name, int error);
    // The removals refused so far.
    int refusedRemovals() const;
};

} // namespace vistrel::testing::systemCallGate
