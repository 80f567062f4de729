#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace vistrel::gallery {

// One picture of the gallery: a family of shared widgets in every state worth seeing.
struct Family {
    QString name;
    std::function<QWidget*()> build;
};

const std::vector<Family>& families();

// Prepares the application as the gallery draws it: the design's style and lettering, the
// pinned interface font (DejaVu Sans) and reduced motion (no hover fades, still busy indicators).
void prepareApplication();

// Builds the family's page in the light or dark look, puts it in its shown states (hover,
// press) and draws it.
QImage render(const Family& family, bool dark);

} // namespace vistrel::gallery
