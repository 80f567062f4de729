#pragma once

#include "core/TaskHandle.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace vistrel {

// Where a destination operation, or a session kept between operations, gets the password it
// logs in with. The reader runs at most once, when the first login asks, and its answer (or
// its failure) serves every later login of the same source, also logins asked for while it
// was still reading. An operation that finds its session already logged in asks nothing, so
// browsing a server through a kept session reads the keyring once for the session, not once
// per folder.
//
// The application's reader goes through the asynchronous credential store, whose calls run
// on the workers; the source itself touches no keyring. Used on one thread, the one that
// made it (the model's).
class CredentialSource {
public:
    using Reader = std::function<QCoro::Task<QString>()>;

    explicit CredentialSource(Reader reader);
    CredentialSource(const CredentialSource&) = delete;
    CredentialSource& operator=(const CredentialSource&) = delete;

    // A password already known (typed, or read before the operation started); also the empty
    // one of a local target.
    static std::shared_ptr<CredentialSource> known(QString password);

    // The password; the first call starts the reader.
    QCoro::Task<QString> password();
    // Whether the reader has run to its end (with a password or a failure).
    bool hasRead() const;

private:
    struct State {
        std::optional<QString> password;
        std::exception_ptr failure;
        bool finished = false;
    };

    Reader m_reader;
    std::shared_ptr<State> m_state = std::make_shared<State>();
    std::shared_ptr<TaskHandle> m_reading;
};

// The password of `credentials`; the empty one when there is no source (a local target).
QCoro::Task<QString> passwordOf(std::shared_ptr<CredentialSource> credentials);

} // namespace vistrel
