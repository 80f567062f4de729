#pragma once

#include "model/SyncProfile.h"

#include <QString>

namespace vistrel::testing {

// The sshd that scripts/with-sshd started for this run, read from its environment.
struct LiveServer {
    int port = 0;
    QString user;
    QString password;
    QString log;
    QString root;
    QString fingerprintEd25519;
    QString fingerprintEcdsa;
    QString fingerprintRsa;

    static LiveServer fromEnvironment();
    // A profile for the server; `pin`: the pinned fingerprint, none for a first contact.
    SyncProfile profile(std::optional<QString> pin) const;
    // Lines of the server's log that contain `text`.
    int logLinesContaining(const QString& text) const;
    // The same, once there are at least `wanted` or 20 s have passed: sshd's privileged
    // process writes a login's lines (the password accepted, the request) after it has let the
    // session go on, so the client can be in before they are.
    int logLinesContainingOnceThere(const QString& text, int wanted) const;
};

} // namespace vistrel::testing
