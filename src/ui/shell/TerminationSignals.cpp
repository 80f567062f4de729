/*
 * Carries SIGTERM and SIGINT out of the handler through a socket pair: onSignal() writes to one
 * end, a notifier in the event loop drains the other and emits received().
 */
#include "ui/shell/TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vistrel {

namespace {

int descriptors[2] = {-1, -1};

void onSignal(int) {
    // write() may change errno under the code the signal interrupted, so its value is put back.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(descriptors[0], &byte, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent) {
    // Neither end blocks: a full buffer cannot hold up the handler, and the read loop ends once
    // the pair is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, descriptors) != 0)
        return;
    m_notifier = new QSocketNotifier(descriptors[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Several signals before the loop ran are one request.
        while (::read(descriptors[1], bytes, sizeof bytes) > 0) {
        }
        Q_EMIT received();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    // No notifier means no handlers either. Otherwise they go before the descriptors close.
    if (!m_notifier)
        return;
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
    ::close(descriptors[0]);
    ::close(descriptors[1]);
    descriptors[0] = descriptors[1] = -1;
}

} // namespace vistrel
