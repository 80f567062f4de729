#pragma once

#include "core/AppLanguage.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace vistrel::testing {

// What takes the language of a picture besides its window. In the application the window
// follows the model's language, so a person's choice of language changes both at once; the
// picture harness does the same to each model a fixture made (ModelServices::makeModel
// registers it), so that what the model words itself (its messages, its view models' texts)
// is pictured in the variant's language too, and a text it keeps from another language shows.
struct PictureLanguageFollower {
    QPointer<QObject> owner; // the follower goes with it
    std::function<AppLanguage()> language;
    std::function<void(AppLanguage)> setLanguage;
};

inline std::vector<PictureLanguageFollower>& pictureLanguageFollowers() {
    static std::vector<PictureLanguageFollower> followers;
    return followers;
}

inline void followPictureLanguage(PictureLanguageFollower follower) {
    pictureLanguageFollowers().push_back(std::move(follower));
}

// The followers still alive, their owners gone dropped.
inline std::vector<PictureLanguageFollower> livePictureLanguageFollowers() {
    std::vector<PictureLanguageFollower>& all = pictureLanguageFollowers();
    std::erase_if(all, [](const PictureLanguageFollower& follower) { return !follower.owner; });
    return all;
}

} // namespace vistrel::testing
