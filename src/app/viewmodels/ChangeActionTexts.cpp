/*
 * Gives each change action its French tag, used as a translation key. The switch has no default,
 * so an action outside its cases falls through to an empty string.
 */
#include "app/viewmodels/ChangeActionTexts.h"

#include "core/LocalizedText.h"

namespace vistrel {

QString actionTagKey(ChangeAction action) {
    switch (action) {
    case ChangeAction::add:
        return Fr::text("AJOUTER");
    case ChangeAction::modify:
        return Fr::text("MODIFIER");
    case ChangeAction::delete_:
        return Fr::text("SUPPRIMER");
    case ChangeAction::identical:
        return Fr::text("IDENTIQUE");
    case ChangeAction::protected_:
        return Fr::text("PROTÉGÉ");
    case ChangeAction::unmanagedRemote:
        return Fr::text("NON GÉRÉ");
    }
    return {};
}

} // namespace vistrel
