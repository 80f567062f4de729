#pragma once

#include "model/WordedText.h"

#include <QString>

#include <optional>
#include <utility>

// The setter of a published property of `Class` (the application model or a feature model it
// owns): the value is stored, and `<name>Changed` goes out only when it differs from the one
// held, so a field bound to a property is not set again by its own keystroke and view models
// recompute only for what changed. Used inside `namespace vistrel`.
#define VISTREL_PUBLISHED_SETTER_OF(Class, name, Name, ...)                                        \
    void Class::set##Name(__VA_ARGS__ value) {                                                     \
        if (m_##name == value)                                                                     \
            return;                                                                                \
        m_##name = std::move(value);                                                               \
        Q_EMIT name##Changed();                                                                    \
    }

namespace vistrel {

// A message of `owner` set from its words, worded again in `language` through its setter;
// `lastShown`, the feedback form's last error, follows it when it was this message's text, so
// the form keeps offering the same error in its new words.
template <class Owner>
void rewordPublishedMessage(Owner& owner, void (Owner::*set)(WordedText),
                            const std::optional<WordedText>& words,
                            const std::optional<QString>& shown, AppLanguage language,
                            std::optional<QString>& lastShown) {
    if (!words)
        return;
    const WordedText kept = *words;
    if (lastShown && shown == lastShown)
        lastShown = kept.in(language);
    (owner.*set)(kept);
}

} // namespace vistrel
