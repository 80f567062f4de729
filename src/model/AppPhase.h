#pragma once

#include <QString>

namespace vistrel {

// Where the application model stands; screens read it for their status line and operations
// read `isBusy` to stay out of the way of a running one.
class AppPhase {
public:
    enum class Kind {
        failed,
        ready,
        testingConnection,
        analyzing,
        awaitingConfirmation,
        transferring,
        stopping,
        completed,
        partialFailure,
        cancelled
    };

    // Implicit, so that `phase = AppPhase::Kind::analyzing` and comparisons with a kind read
    // plainly; a failure is made with `failed(message)`.
    AppPhase(Kind kind = Kind::ready)
        : m_kind(kind) {}
    static AppPhase failed(QString message);

    Kind kind() const { return m_kind; }
    // The failure's message; empty for every other phase.
    const QString& message() const { return m_message; }

    // The French label (a key of the translation tables); a failure's message is not part of it.
    QString title() const;
    // True while an operation runs: testing the connection, analysing, transferring, stopping.
    bool isBusy() const;

    friend bool operator==(const AppPhase&, const AppPhase&) = default;

private:
    Kind m_kind;
    QString m_message;
};

} // namespace vistrel
