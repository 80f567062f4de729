#pragma once

#include <functional>

namespace vistrel {

// What decides whether the badge unlock sound plays, and what plays it. An empty member takes
// the real one: the application's active state, the test-host check and the desktop's
// "complete" event sound through libcanberra.
struct BadgeSoundHooks {
    std::function<bool()> applicationIsActive;
    std::function<bool()> runsUnderTestHost;
    std::function<void()> play;
};

// The action that plays the unlock sound, only while the application is the active one and
// never under the test harness. Spacing the sounds is the caller's business.
std::function<void()> badgeUnlockSoundAction(BadgeSoundHooks hooks = {});

// The real action, the model's default `playBadgeSound`.
void playBadgeUnlockSound();

} // namespace vistrel
