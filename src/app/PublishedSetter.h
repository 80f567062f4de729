#pragma once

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
