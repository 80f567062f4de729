/*
 * Holds the state changes of a path typed in place and picks the folders page's wording, which the
 * page looks up for its language before showing it.
 */
#include "ui/profiles/FolderPageParts.h"

#include "core/LocalizedText.h"

namespace vistrel {

void InPlacePathEdit::begin(const QUuid& profile, QString text) {
    // Replaces whatever draft was open without handing it on, so the page checks `isEditing`
    // first.
    m_profile = profile;
    m_draft = std::move(text);
    m_editing = true;
}

std::optional<QString> InPlacePathEdit::commit(const QUuid& edited) {
    if (!m_editing)
        return std::nullopt;
    // Closed before the profile is compared, so a refused commit ends the edit too, and a second
    // one, as when the page hides after Return, yields nothing.
    m_editing = false;
    if (m_profile != edited)
        return std::nullopt;
    // An emptied field comes back as an empty string, distinct from the `nullopt` that means
    // nothing to apply.
    return m_draft;
}

FolderColumnTexts folderColumnTexts(bool publishesLocally) {
    FolderColumnTexts texts;
    if (publishesLocally) {
        texts.sourceTitle = Fr::text("Dossier local source");
        texts.sourceEmpty = Fr::text("Aucun dossier local source sélectionné");
        texts.sourceHelp = Fr::text("Double-cliquez pour modifier le dossier local source.");
        texts.sourceChooseHelp = Fr::text("Choisir le dossier local source");
        texts.sourceEditorName = Fr::text("Modifier le dossier local source");
    } else {
        texts.sourceTitle = Fr::text("Dossier local");
        texts.sourceEmpty = Fr::text("Aucun dossier local sélectionné");
        texts.sourceHelp = Fr::text("Double-cliquez pour modifier le dossier local.");
        texts.sourceChooseHelp = Fr::text("Choisir le dossier local");
        texts.sourceEditorName = Fr::text("Modifier le dossier local");
    }
    // From here on nothing depends on `publishesLocally`: the page fills both right-hand columns
    // whichever is visible, and reads `help` and `footnote` by passing false.
    texts.remoteTitle = Fr::text("Dossier distant");
    texts.remoteHelp = Fr::text("Double-cliquez pour modifier le dossier distant.");
    texts.remoteEditorName = Fr::text("Modifier le dossier distant");
    texts.targetTitle = Fr::text("Dossier local cible");
    texts.targetEmpty = Fr::text("Aucun dossier local cible sélectionné");
    texts.targetHelp = Fr::text("Double-cliquez pour choisir le dossier local cible.");
    texts.targetChooseHelp = Fr::text("Choisir le dossier local cible");
    texts.footnote = Fr::text("Cliquez sur un chemin pour l’afficher en entier. Double-cliquez "
                              "pour le modifier, ou utilisez Choisir…");
    texts.help = Fr::text("Définissez les dossiers de départ de ce profil. Le déploiement manuel "
                          "permet ensuite de parcourir leur contenu.");
    return texts;
}

} // namespace vistrel
