#pragma once

#include "sync/CloudRecord.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <optional>

namespace vistrel {

inline constexpr quint32 cloudKeyMinimumIterations = 100'000;
inline constexpr quint32 cloudKeyMaximumIterations = 10'000'000;
inline constexpr quint32 cloudKeyNewIterations = 600'000;
inline constexpr qsizetype cloudKeySaltLength = 16;
inline constexpr qsizetype cloudKeyMaximumSaltLength = 64;

// Whether a key may be derived with a salt of this length and this many iterations: what
// every marker read, and every account a marker is written from, must hold.
inline bool isCloudKeyDerivation(qsizetype saltLength, double iterations) {
    return saltLength >= cloudKeySaltLength && saltLength <= cloudKeyMaximumSaltLength &&
           iterations >= cloudKeyMinimumIterations && iterations <= cloudKeyMaximumIterations &&
           iterations == std::trunc(iterations);
}

// The marker of a zone: the resource "zone" in the collection. It names the zone, says how
// the key is derived from the passphrase, and proves a key right or wrong without touching a
// record.
struct ZoneMarker {
    QString zoneID;
    quint32 iterations = cloudKeyNewIterations;
    QByteArray salt;
    QByteArray keyCheck;

    // A new zone for `key`; nothing when the system gives no random bytes.
    static std::optional<ZoneMarker> make(const QByteArray& key, QByteArray salt,
                                          quint32 iterations);
    // Whether the key check opens with `key`.
    bool opensWith(const QByteArray& key) const;

    QByteArray encoded() const;
    // Nothing for anything but a marker of this form, iterations outside
    // 100,000…10,000,000 included: no key may be derived from what the server says.
    static std::optional<ZoneMarker> decode(const QByteArray& bytes);
};

// A record as the server keeps it: {"type","name","schema":1,"payload"}, the payload JSON
// sealed by AES-256-GCM under a fresh nonce, with the zone, type and name authenticated, so
// a record moved to another name or zone does not open. Nothing when sealing fails.
std::optional<QByteArray> sealRecord(const CloudRecord& record, const QByteArray& key,
                                     const QString& zoneID);
// The record stored under `name`; nothing when the envelope, its name or type, the tag, the
// payload or the payload's id is wrong.
std::optional<CloudRecord> openRecord(const QByteArray& stored, const QString& name,
                                      const QByteArray& key, const QString& zoneID);

} // namespace vistrel
