#pragma once

#include <QByteArray>
#include <qcoro/qcorotask.h>

#include <optional>

namespace vistrel {

// Where the 32-byte key of the profile library lives. A stored key is never replaced: the
// first key stored wins, and every later `storeKey` returns it, so two copies of the
// application that create a library at the same time still agree on one key. Operations are
// awaited: the store may wait for the desktop keyring and for the user, so its blocking work
// never runs on the awaiting thread.
class ProfileStorageKeyStore {
public:
    virtual ~ProfileStorageKeyStore() = default;

    // The stored key, or nothing when none is stored. `allowInteraction`: the store may ask
    // the user (unlock the keyring); without it a locked store fails rather than ask.
    virtual QCoro::Task<std::optional<QByteArray>> loadKey(bool allowInteraction) = 0;
    // Stores `key` when no key is stored yet; returns the key in effect afterwards.
    virtual QCoro::Task<QByteArray> storeKey(QByteArray key, bool allowInteraction) = 0;
};

} // namespace vistrel
