#pragma once

#include "core/AppLanguage.h"

#include <QSize>
#include <QString>

#include <functional>

class QWidget;

namespace vistrel::testing {

// Pictures `window` at `size` for the manual, in the light look and the standard text size,
// once per interface language, `prepare` called first with the language for what the window
// does not take from its own (the model's language and the texts it words). Each goes through
// `pictureState` (its checks included) as `help-<name>-light-<code>`, and a copy for the help
// (no alpha channel, narrowed to the help's text column when wider, compressed as far as PNG
// goes) is written to `<picturesRoot()>/help/<code>/images/<name>.png`, where
// `scripts/help-pictures` takes it into resources/help. The window is then put back in its
// size, look, language and text size.
void pictureForHelp(QWidget& window, const QString& name, QSize size,
                    const std::function<void(AppLanguage)>& prepare = {});

} // namespace vistrel::testing
