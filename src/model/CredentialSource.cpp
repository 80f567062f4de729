/*
 * Reads a password once and shares the answer. The first `password` call moves the reader into a
 * task, which leaves a password or an exception in the shared `State` and then sets `finished`.
 * Calls that arrive meanwhile wait on the same task; later ones find `finished` set and answer
 * from the state.
 */
#include "model/CredentialSource.h"

namespace vistrel {

CredentialSource::CredentialSource(Reader reader)
    : m_reader(std::move(reader)) {}

std::shared_ptr<CredentialSource> CredentialSource::known(QString password) {
    // The null reader is never called, because `finished` is set before the source is handed out.
    auto source = std::make_shared<CredentialSource>(Reader());
    source->m_state->password = std::move(password);
    source->m_state->finished = true;
    return source;
}

bool CredentialSource::hasRead() const {
    return m_state->finished;
}

QCoro::Task<QString> CredentialSource::password() {
    // Kept by the frame: the source may go while its reader runs.
    const std::shared_ptr<State> state = m_state;
    if (!state->finished && !m_reading) {
        Reader reader = std::move(m_reader);
        m_reader = nullptr;
        auto read = [state, reader = std::move(reader)](std::stop_token) -> QCoro::Task<void> {
            try {
                auto reading = reader();
                state->password = co_await reading;
            } catch (...) {
                // Kept instead of thrown, so that each waiting or later call can rethrow it.
                state->failure = std::current_exception();
            }
            state->finished = true;
        };
        m_reading = TaskHandle::start(std::move(read));
    }
    if (!state->finished) {
        // This copy keeps the handle alive if the source goes during the wait; from here on only
        // locals are used.
        const std::shared_ptr<TaskHandle> reading = m_reading;
        co_await reading->wait();
    }
    if (state->failure)
        std::rethrow_exception(state->failure);
    co_return QString(*state->password);
}

QCoro::Task<QString> passwordOf(std::shared_ptr<CredentialSource> credentials) {
    if (!credentials)
        co_return QString();
    auto reading = credentials->password();
    co_return co_await reading;
}

} // namespace vistrel
