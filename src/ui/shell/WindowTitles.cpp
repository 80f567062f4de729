/*
 * Maps a window identifier to its title by exact comparison, with the French text as the key for
 * the translation.
 */
#include "ui/shell/WindowTitles.h"

#include "core/LocalizedText.h"

namespace vistrel {

QString windowTitle(const QString& identifier, AppLanguage language) {
    if (identifier == QStringLiteral("about"))
        return localizedText(Fr::text("À propos de Vistrel"), language);
    if (identifier == QStringLiteral("release-notes"))
        return localizedText(Fr::text("Notes de versions"), language);
    if (identifier == QStringLiteral("welcome"))
        return localizedText(Fr::text("Bienvenue dans Vistrel"), language);
    if (identifier == QStringLiteral("user-guide"))
        return localizedText(Fr::text("Aide Vistrel"), language);
    // "main" and any unknown identifier end here; the name is not translated.
    return QStringLiteral("Vistrel");
}

} // namespace vistrel
