#pragma once

#include <QString>

#include <functional>
#include <stop_token>

namespace vistrel {

// Called after each delivered file is written and before it is verified; for tests that
// change what lies on disk at that moment.
using DeliveryHook = std::function<void(const QString& deliveredPath)>;

// Copies the downloaded item (a file or a folder tree) into the folder the user picked, never
// through a symbolic link: folders 0700, files 0600, each file read back and checked by size
// and SHA-256 against the source, which must not change meanwhile. On any failure, or a stop
// once the copy is done, every item it created is removed, newest first, but only while it is
// still the very item it created (device, inode and type), so nothing swapped into its place is
// touched. Blocking: run it on a worker. Fails with `ManualTransferError`, `SystemError` or
// `CancellationError`; an item of that name already in the folder fails with EEXIST.
void deliverFilePromise(const QString& source, const QString& destination, std::stop_token stop,
                        const DeliveryHook& afterWrite = {});

} // namespace vistrel
