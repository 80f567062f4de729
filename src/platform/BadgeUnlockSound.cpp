/*
 * Builds a callable that checks two conditions each time it runs and then plays a sound. Callers
 * may supply their own checks and player through the hooks, and the functions here fill whichever
 * are left empty. The shared callable is built on the first request and reused.
 */
#include "platform/BadgeUnlockSound.h"

#include "platform/PlatformLog.h"
#include "platform/TestHost.h"

#include <QGuiApplication>

#ifdef VISTREL_HAS_CANBERRA
#include <canberra.h>
#endif

namespace vistrel {

namespace {

bool applicationIsActive() {
    // The cast gives null when there is no application object or only a non-GUI one, so both count
    // as inactive.
    const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return application && QGuiApplication::applicationState() == Qt::ApplicationActive;
}

#ifdef VISTREL_HAS_CANBERRA
// Made on the first sound and kept for the process; a context that could not be made is not
// tried again, and the sound stays silent.
ca_context* soundContext() {
    static ca_context* const context = []() -> ca_context* {
        ca_context* made = nullptr;
        if (const int failure = ca_context_create(&made); failure != CA_SUCCESS) {
            qCInfo(platformLog) << "no event sounds:" << ca_strerror(failure);
            return nullptr;
        }
        ca_context_change_props(made, CA_PROP_APPLICATION_NAME, "Vistrel", nullptr);
        return made;
    }();
    return context;
}
#endif

void playCompleteEventSound() {
#ifdef VISTREL_HAS_CANBERRA
    if (ca_context* context = soundContext())
        ca_context_play(context, 0, CA_PROP_EVENT_ID, "complete", nullptr);
#endif
}

} // namespace

std::function<void()> badgeUnlockSoundAction(BadgeSoundHooks hooks) {
    // Filling the gaps here means the returned callable never invokes an empty std::function,
    // which would throw.
    if (!hooks.applicationIsActive)
        hooks.applicationIsActive = applicationIsActive;
    if (!hooks.runsUnderTestHost)
        hooks.runsUnderTestHost = isRunningUnderTestHost;
    if (!hooks.play)
        hooks.play = playCompleteEventSound;
    return [hooks = std::move(hooks)] {
        // An inactive application ends the call before the test-host hook is asked.
        if (!hooks.applicationIsActive() || hooks.runsUnderTestHost())
            return;
        hooks.play();
    };
}

void playBadgeUnlockSound() {
    static const std::function<void()> action = badgeUnlockSoundAction();
    action();
}

} // namespace vistrel
