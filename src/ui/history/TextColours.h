#pragma once

#include "ui/design/DesignColor.h"

#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

namespace vistrel {

// Labels written in a design colour rather than the palette's text colour. Their owner hands
// its palette again whenever it changes (light and dark differ), and each label's text roles
// are set from it; a label inside a button writes in the button's text role, so that one is
// set too.
class TextColours {
public:
    void add(QWidget* text, DesignColor colour) { m_texts.emplace_back(text, colour); }
    void apply(const QPalette& palette) const;

private:
    std::vector<std::pair<QPointer<QWidget>, DesignColor>> m_texts;
};

} // namespace vistrel
