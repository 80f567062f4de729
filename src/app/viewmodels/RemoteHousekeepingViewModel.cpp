/*
 * Condenses the app model's housekeeping state into one State for the banners and the review
 * sheet, words both in the user's language, and passes the user's commands back to the model. The
 * binding computes that state through project() and watches the model's signals. The text
 * functions are static and work from their arguments alone, so the caller hands them the count,
 * the kind and the language. A run goes from request(), which opens the sheet, through the list
 * made by makeFindings(), to start() or close().
 */
#include "app/viewmodels/RemoteHousekeepingViewModel.h"

#include "app/AppModel.h"
#include "app/viewmodels/RemoteFindingsModel.h"
#include "core/LocalizedText.h"
#include "model/MessageFormat.h"

namespace vistrel {

namespace {

// The singular for exactly 1, the "%d" form for every other count, 0 included.
QString counted(qsizetype count, const QString& one, const QString& many, AppLanguage language,
                const TranslationTables& tables) {
    if (count == 1)
        return localizedText(one, language, tables);
    // The French text is the key of the translation, so it is looked up with its "%d" still in
    // place and the number goes in afterwards: 3 with "Renommer %d éléments" gives "Renommer 3
    // éléments" in French.
    return formatMessage(localizedText(many, language, tables), int(count));
}

} // namespace

// The function given to the binding captures the app model alone, and project() is static, so
// computing the state does not depend on this object being fully built.
RemoteHousekeepingViewModel::RemoteHousekeepingViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_binding(*this, [&model] { return project(model); }) {
    // The state follows the model through these signals only. Anything new that project() reads,
    // directly or through one of the model's can… questions, needs its signal here, or the banners
    // would show an old state.
    m_binding.watch(&model, &AppModel::remoteFindingsChanged,
                    &AppModel::remoteHousekeepingRequestChanged,
                    &AppModel::remoteHousekeepingChanged, &AppModel::phaseChanged,
                    &AppModel::connectionStateChanged, &AppModel::profileChanged,
                    &AppModel::profilesChanged, &AppModel::selectedProfileIDChanged,
                    &AppModel::isTerminatingChanged, &AppModel::isPreparingAppFilesChanged);
}

RemoteHousekeepingViewModel::~RemoteHousekeepingViewModel() = default;

RemoteHousekeepingViewModel::State RemoteHousekeepingViewModel::project(const AppModel& model) {
    State state;
    state.nameCount = qsizetype(model.remoteFindings().names.size());
    state.uploadCount = qsizetype(model.remoteFindings().interruptedUploads.size());
    // Asked of the model instead of derived from the counts above: a count can be above zero while
    // its banner stays hidden, for instance during an operation.
    state.showsNamesBanner = model.canRenameDecomposedNames();
    state.showsUploadsBanner = model.canRemoveInterruptedUploads();
    state.canRun = model.canRunRemoteHousekeeping();
    // Decides whether the leftover uploads are said to lie in a local folder or on the server.
    state.isLocalTarget = model.profile().connectionProtocol == RemoteProtocol::local;
    state.request = model.remoteHousekeepingRequest();
    return state;
}

RemoteHousekeepingViewModel::BannerTexts
RemoteHousekeepingViewModel::namesBanner(qsizetype count, AppLanguage language,
                                         const TranslationTables& tables) {
    // Title and detail are picked by the same count, so they agree in number: 1 gives "1 nom
    // accentué est codé" with "Ses accents", 2 gives "2 noms accentués sont codés" with "Leurs
    // accents". The plural detail holds no "%d"; there the count only chooses the sentence.
    return {
        counted(count,
                Fr::text("Attention · 1 nom accentué est codé autrement sur le "
                         "serveur"),
                Fr::text("Attention · %d noms accentués sont codés autrement sur "
                         "le serveur"),
                language, tables),
        counted(count,
                Fr::text("Ses accents sont écrits sous la forme décomposée de "
                         "macOS : les liens de votre site ne le trouvent pas "
                         "(erreur 404). En attendant, Vistrel le met à jour sous "
                         "son nom actuel."),
                Fr::text("Leurs accents sont écrits sous la forme décomposée de "
                         "macOS : les liens de votre site ne les trouvent pas "
                         "(erreur 404). En attendant, Vistrel les met à jour sous "
                         "leur nom actuel."),
                language, tables),
        localizedText(Fr::text("Renommer…"), language, tables),
    };
}

RemoteHousekeepingViewModel::BannerTexts
RemoteHousekeepingViewModel::uploadsBanner(qsizetype count, bool isLocalTarget,
                                           AppLanguage language, const TranslationTables& tables) {
    BannerTexts texts;
    // The two branches differ in the place they name and in the causes they give, a copy cut short
    // or a transfer cut short. The button is the same for both and is set after them.
    if (isLocalTarget) {
        texts.title = counted(count,
                              Fr::text("Attention · 1 fichier temporaire de "
                                       "Vistrel reste dans le dossier local cible"),
                              Fr::text("Attention · %d fichiers temporaires de "
                                       "Vistrel restent dans le dossier local "
                                       "cible"),
                              language, tables);
        texts.detail =
            counted(count,
                    Fr::text("Il provient d’une copie interrompue (disque débranché, mise "
                             "en veille, arrêt forcé) et peut exposer le contenu d’un de "
                             "vos fichiers. Seuls les fichiers de plus d’une heure sont "
                             "proposés."),
                    Fr::text("Ils proviennent de copies interrompues (disque débranché, "
                             "mise en veille, arrêt forcé) et peuvent exposer le contenu "
                             "de vos fichiers. Seuls ceux de plus d’une heure sont "
                             "proposés."),
                    language, tables);
    } else {
        texts.title = counted(count,
                              Fr::text("Attention · 1 fichier temporaire de "
                                       "Vistrel reste sur le serveur"),
                              Fr::text("Attention · %d fichiers temporaires de "
                                       "Vistrel restent sur le serveur"),
                              language, tables);
        texts.detail =
            counted(count,
                    Fr::text("Il provient d’un envoi interrompu (coupure, mise en veille, "
                             "arrêt forcé) et peut exposer le contenu d’un de vos "
                             "fichiers. Seuls les fichiers de plus d’une heure sont "
                             "proposés."),
                    Fr::text("Ils proviennent d’envois interrompus (coupure, mise en "
                             "veille, arrêt forcé) et peuvent exposer le contenu de vos "
                             "fichiers. Seuls ceux de plus d’une heure sont proposés."),
                    language, tables);
    }
    texts.button = localizedText(Fr::text("Supprimer…"), language, tables);
    return texts;
}

RemoteHousekeepingViewModel::SheetTexts
RemoteHousekeepingViewModel::sheet(RemoteHousekeepingKind kind, AppLanguage language,
                                   const TranslationTables& tables) {
    if (kind == RemoteHousekeepingKind::names)
        return {
            localizedText(Fr::text("Renommer les noms accentués sur le serveur"), language, tables),
            localizedText(Fr::text("Le nom visible ne change pas : seuls les accents sont "
                                   "recodés sous la forme standard du Web, comme le font les "
                                   "autres logiciels FTP. Chaque élément est vérifié juste avant "
                                   "d’être renommé ; rien n’est remplacé ni supprimé."),
                          language, tables),
            localizedText(Fr::text("Si un lien de votre site utilise l’ancienne forme, il faudra "
                                   "le corriger. C’est rare : les éditeurs écrivent les liens "
                                   "sous la forme standard. Une nouvelle analyse est ensuite "
                                   "nécessaire."),
                          language, tables),
        };
    // Any kind other than names gets the texts for leftover uploads, with an empty note since
    // nothing needs saying below that list.
    return {
        localizedText(Fr::text("Supprimer les fichiers temporaires de Vistrel"), language, tables),
        localizedText(Fr::text("Chaque fichier est vérifié juste avant sa suppression. Les "
                               "fichiers de votre site ne sont pas touchés."),
                      language, tables),
        QString(),
    };
}

// With nothing ticked the plural form applies, "Renommer 0 éléments"; the label does not say
// whether the button may be pressed.
QString RemoteHousekeepingViewModel::actionLabel(RemoteHousekeepingKind kind, qsizetype chosen,
                                                 AppLanguage language,
                                                 const TranslationTables& tables) {
    if (kind == RemoteHousekeepingKind::names)
        return counted(chosen, Fr::text("Renommer 1 élément"), Fr::text("Renommer %d éléments"),
                       language, tables);
    return counted(chosen, Fr::text("Supprimer 1 fichier"), Fr::text("Supprimer %d fichiers"),
                   language, tables);
}

// Each call makes a new list from the current proposal with every finding ticked, so ticks do not
// carry over from one list to the next. Without a parent the caller has to delete it.
RemoteFindingsModel* RemoteHousekeepingViewModel::makeFindings(RemoteHousekeepingKind kind,
                                                               QObject* parent) const {
    return new RemoteFindingsModel(m_model, kind, parent);
}

// The model is asked again at the moment of the click instead of relying on the published canRun,
// so a request that comes after conditions changed is dropped without effect.
void RemoteHousekeepingViewModel::request(RemoteHousekeepingKind kind) {
    if (!m_model.canRunRemoteHousekeeping())
        return;
    m_model.requestRemoteHousekeeping(kind);
}

// Passed on without a condition, so the sheet can be closed even when no run is allowed.
void RemoteHousekeepingViewModel::close() {
    m_model.closeRemoteHousekeeping();
}

void RemoteHousekeepingViewModel::start(const RemoteFindingsModel& findings) {
    // Names go by the ticks, so the list's selection is what counts. Leftover uploads have no
    // boxes: the list only tells the kind, and the findings are read afresh from the model's
    // proposal, which makes the deletion cover all of them as they stand now.
    if (findings.kind() == RemoteHousekeepingKind::names)
        m_model.startRemoteHousekeeping(findings.selection());
    else
        m_model.runRemoteHousekeeping(RemoteHousekeepingKind::interruptedUploads,
                                      m_model.remoteFindings().interruptedUploads);
}

} // namespace vistrel
