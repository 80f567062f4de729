/*
 * Works out what the manual screen shows and allows from values passed in, keeping no state
 * between calls. Heights, drags and splitter percentages go through `paneSpace` and
 * `clampedFraction`, so they share the same bounds. `lockInputs` is the one function here that
 * reads the live models; it copies their flags into a struct that `isInteractionLocked` then
 * judges. Most wording comes back as untranslated French keys, while `skippedNote` translates and
 * fills in its text itself.
 */
#include "app/viewmodels/ManualScreenRules.h"

#include "app/AppModel.h"
#include "app/ManualDeploymentModel.h"
#include "core/LocalizedText.h"
#include "model/MessageFormat.h"

#include <algorithm>
#include <cmath>

namespace vistrel::manualScreen {

namespace {

// Heights are in points and fractions are shares of `paneSpace`. The first two constants fix where
// growth starts: 330 + 220 = 550 points of content.
constexpr double screenChrome = 330;
constexpr double smallestPaneSpace = 220;
constexpr double minimumFraction = 0.25;
constexpr double gripStep = 0.05;

} // namespace

// With a text scale of 1 the cap is 303 points: content 500 high gives 220, 600 gives 270, and 700
// would leave 370 but gives 303.
double paneSpace(double contentHeight, AppTextSize textSize) {
    const double available = contentHeight - screenChrome;
    // Written so that a height that is not a number gives the smallest space too.
    if (!(available >= smallestPaneSpace))
        return smallestPaneSpace;
    // The cap grows with the text size, so larger text gets a taller table when the window has
    // room for it.
    return std::min(available, 24 + 279 * textSizeScale(textSize));
}

// `std::clamp` alone would hand a NaN back, since each comparison with it is false, and the NaN
// would then spread into the heights and the percentage.
double clampedFraction(double fraction) {
    if (std::isnan(fraction))
        return minimumFraction;
    return std::clamp(fraction, minimumFraction, 1.0);
}

// The fraction is clamped here again, so a share from outside the range still gives a usable
// height: 0.5 of 270 points is 135, and a share of 0 counts as 0.25 and gives 67.5.
double tableAreaHeight(double contentHeight, AppTextSize textSize, double fraction) {
    return clampedFraction(fraction) * paneSpace(contentHeight, textSize);
}

// `translation` is measured from `start`. A caller that passed the latest share together with the
// whole distance would count the same movement twice.
double draggedFraction(double start, double translation, double contentHeight,
                       AppTextSize textSize) {
    // Dividing by the pane space turns points into a share: from 0.5, a drag of 54 points over 270
    // adds 0.2 and gives 0.7.
    return clampedFraction(start + translation / paneSpace(contentHeight, textSize));
}

// Only the sign of `direction` counts, and zero leaves the share as it is. The last step is cut
// short at the bound: 0.98 goes up to 1, and 0.27 goes down to 0.25.
double steppedFraction(double fraction, int direction) {
    if (direction > 0)
        return std::min(fraction + gripStep, 1.0);
    if (direction < 0)
        return std::max(fraction - gripStep, minimumFraction);
    return fraction;
}

qint64 gripPercent(double fraction) {
    // The small addition makes up for binary rounding before the floor: 0.29 * 100 comes out just
    // under 29 and would otherwise read as 28. Rounding down means 0.999 reads as 99, so 100 is
    // kept for a share that is full.
    return qint64(std::floor(clampedFraction(fraction) * 100 + 1e-9));
}

// One flag is enough to lock. A deletion still waiting for its answer locks too, which is why the
// deletion sheet uses its own rule, `mayConfirmDeletion` in the sheet rules, rather than this one.
bool isInteractionLocked(const LockInputs& inputs) {
    return inputs.manualBusy || inputs.inspectingDeletion || inputs.deletionPending ||
           inputs.openingFile || inputs.comparing || inputs.phaseBusy;
}

// The result is a copy of the flags at the moment of the call and does not follow later changes,
// so it has to be taken again when a model changes.
LockInputs lockInputs(const AppModel& model, const ManualDeploymentModel& manual) {
    LockInputs inputs;
    inputs.manualBusy = manual.isBusy();
    inputs.inspectingDeletion = manual.isInspectingDeletion();
    inputs.deletionPending = manual.pendingDeletion().has_value();
    inputs.openingFile = manual.isOpeningFile();
    inputs.comparing = manual.isComparing();
    inputs.phaseBusy = model.phase().isBusy();
    return inputs;
}

// A local pane reads the source path whatever the protocol; the protocol only decides which base a
// remote pane gets.
QString fullPath(const QString& directory, ManualPaneSide side, const SyncProfile& profile) {
    QString base;
    if (side == ManualPaneSide::local)
        base = profile.sourcePath;
    else if (profile.connectionProtocol == RemoteProtocol::local)
        base = profile.targetPath;
    else
        base = profile.normalizedRemoteRoot();
    // This view serves only to find out whether the base holds anything besides slashes; the
    // result is built from `base` itself, so its own leading and trailing slashes are kept.
    QStringView trimmed(base);
    while (trimmed.startsWith(u'/'))
        trimmed = trimmed.sliced(1);
    while (trimmed.endsWith(u'/'))
        trimmed.chop(1);
    // An empty base, "/" and "//" all count as the root: "img/a" gives "/img/a", without a doubled
    // slash.
    if (trimmed.isEmpty())
        return u'/' + directory;
    // A separator is added only when one is needed: "/srv/www" with "img" gives "/srv/www/img",
    // "/srv/www/" with "img" gives the same, and an empty directory gives the base with nothing
    // appended.
    if (base.endsWith(u'/') || directory.isEmpty())
        return base + directory;
    return base + u'/' + directory;
}

PaneButtons paneButtons(const PaneFacts& facts) {
    PaneButtons buttons;
    // These three buttons depend on this pane being reachable, loaded and unlocked. Transfer
    // leaves `isUnavailable` out, so a reachable local pane can still be refreshed while its
    // transfer button stays off.
    const bool idle = !facts.isUnavailable && !facts.isLoading && !facts.isLocked;
    buttons.refresh = idle;
    buttons.newFolder = idle;
    buttons.remove = idle && facts.hasSelection;
    // A transfer needs the destination in both directions, so it reads the connection
    // whichever pane it starts from.
    buttons.transfer =
        facts.hasSelection && !facts.isLocked && !facts.isLoading && facts.isConnectionTrusted;
    return buttons;
}

QString unavailableText(bool isLocalProfile) {
    return isLocalProfile ? Fr::text("Vérifiez le dossier local cible pour afficher ses fichiers.")
                          : Fr::text("Connectez-vous pour afficher les fichiers distants.");
}

// Several facts can hold at once, so the order of the tests decides the text: loading first, then
// unavailable, then waiting, and only then what the folder holds.
EmptyState emptyState(const EmptyFacts& facts) {
    EmptyState state;
    state.showsConnection = facts.isUnavailable && !facts.isLocalProfile;
    const QString empty = Fr::text("Ce dossier est vide");
    const QString awaiting = Fr::text("Ce dossier s’affichera à la fin de l’opération en cours.");
    // The tooltip follows the same priority but does not look at loading or at excluded items.
    state.iconTooltip = facts.isUnavailable     ? unavailableText(facts.isLocalProfile)
                        : facts.awaitsOperation ? awaiting
                                                : empty;
    // With 3 excluded items hidden the last text is chosen; once they are revealed, or when the
    // count is 0, an empty pane is simply called empty.
    if (facts.isLoading)
        state.text = Fr::text("Chargement…");
    else if (facts.isUnavailable)
        state.text = unavailableText(facts.isLocalProfile);
    else if (facts.awaitsOperation)
        state.text = awaiting;
    else if (facts.excludedCount < 1 || facts.revealsExcluded)
        state.text = empty;
    else
        state.text = Fr::text("Ce dossier ne contient que des éléments exclus, masqués.");
    return state;
}

// The count is returned beside the title, whose "%d" is still unfilled, because the title has to
// be translated before the number goes in.
std::optional<ExcludedButton> excludedButton(int count, bool revealed, bool isLoading) {
    if (count < 1 || isLoading)
        return std::nullopt;
    ExcludedButton button;
    button.count = count;
    // The title and symbol tell the present state, while the tooltip tells what pressing the
    // button will do; the two branches must keep that opposition.
    if (revealed) {
        button.title = count == 1 ? Fr::text("%d élément exclu affiché")
                                  : Fr::text("%d éléments exclus affichés");
        button.tooltip = Fr::text("Masquer à nouveau les éléments exclus");
        button.symbol = QStringLiteral("eye");
    } else {
        button.title = count == 1 ? Fr::text("%d élément exclu masqué")
                                  : Fr::text("%d éléments exclus masqués");
        button.tooltip = Fr::text("Afficher les éléments exclus de ce volet, en gris ; Vistrel "
                                  "s’en souvient pour ce profil sur cet ordinateur");
        button.symbol = QStringLiteral("eye.slash");
    }
    return button;
}

// Unlike the functions that return keys, this one gives finished text, because its details are
// assembled from a varying number of lines. The same `language` and `tables` serve each part, so
// the note stays in one language.
std::optional<SkippedNote> skippedNote(const std::vector<SkippedEntry>& skipped, bool isLoading,
                                       AppLanguage language, const TranslationTables& tables) {
    if (skipped.empty() || isLoading)
        return std::nullopt;
    const int count = int(skipped.size());
    SkippedNote note;
    // The key is translated first and the number put in after, so the lookup sees the "%d" form
    // and a translation can place the number where it likes.
    note.title = formatMessage(localizedText(count == 1 ? Fr::text("%d élément non affiché")
                                                        : Fr::text("%d éléments non affichés"),
                                             language, tables),
                               count);
    // A folder of thousands of such names says the first ones and how many more.
    const std::vector<SkippedEntry> first(skipped.begin(),
                                          skipped.begin() + std::min(count, skippedNoteLines));
    // With 25 entries the title says 25, the details explain the first 20 in the order given, and
    // a last line says 5 more.
    note.details = skippedEntriesMessage(first, language, tables);
    if (count > skippedNoteLines)
        note.details +=
            u'\n' + formatMessage(localizedText(Fr::text("… et %d autres."), language, tables),
                                  count - skippedNoteLines);
    return note;
}

// Only the first and fourth paragraphs depend on the settings; the first follows the double-click
// setting and the fourth the relative-path setting.
QStringList helpParagraphs(bool doubleClickTransfers, bool preserveRelativePaths) {
    return {
        doubleClickTransfers
            ? Fr::text("Le double-clic ouvre les dossiers et transfère les fichiers.")
            : Fr::text("Glissez les fichiers ou dossiers vers l’autre volet pour les transférer."),
        Fr::text("Double-cliquez sur un dossier pour l’ouvrir, ou sur « .. » pour remonter d’un "
                 "niveau."),
        Fr::text("Le glisser-déposer utilise le dossier visé ou, si aucun dossier n’est visé, le "
                 "dossier ouvert du volet de destination."),
        preserveRelativePaths
            ? Fr::text(
                  "Le double-clic et la commande Transférer conservent le même chemin relatif.")
            : Fr::text("Le double-clic et la commande Transférer utilisent le dossier ouvert de "
                       "l’autre volet."),
        Fr::text("Glissez aussi des fichiers ou dossiers entre un volet et le gestionnaire de "
                 "fichiers. Les confirmations de transfert du profil restent appliquées."),
        Fr::text("Actualisation à l’ouverture des dossiers et après chaque opération. Utilisez "
                 "Actualiser pour les changements externes."),
    };
}

// `showsRemoteExcludedItems` changes the wording on the remote side only. On the local side the
// note depends solely on whether the target is a folder or a server.
QString excludedRowNote(ManualPaneSide side, const SyncProfile& profile) {
    const bool localTarget = profile.connectionProtocol == RemoteProtocol::local;
    if (side == ManualPaneSide::local)
        return localTarget ? Fr::text("Exclu du profil : jamais copié vers le dossier local cible")
                           : Fr::text("Exclu du profil : jamais envoyé sur le serveur");
    if (localTarget)
        return profile.showsRemoteExcludedItems
                   ? Fr::text("Exclu du profil : affiché et modifiable dans le dossier local cible")
                   : Fr::text("Exclu du profil : jamais copié ni modifié");
    return profile.showsRemoteExcludedItems
               ? Fr::text("Exclu du profil : affiché et modifiable sur le serveur")
               : Fr::text("Exclu du profil : jamais téléchargé ni modifié");
}

bool codePointLess(const QString& a, const QString& b) {
    // UTF-16 units order the same as code points except where a surrogate pair meets a unit
    // from U+E000 up: the pair is the larger code point there.
    const qsizetype length = std::min(a.size(), b.size());
    // The first differing unit decides; equal units are passed over.
    for (qsizetype at = 0; at < length; ++at) {
        const char16_t x = a.at(at).unicode();
        const char16_t y = b.at(at).unicode();
        if (x == y)
            continue;
        // Despite the names, these are true for either half of a surrogate pair, not just the high
        // one.
        const bool xHigh = QChar::isSurrogate(x);
        const bool yHigh = QChar::isSurrogate(y);
        // U+1F600 starts with the unit D83D, which is below U+FF01 as a unit but above it as a
        // code point. The side without a surrogate therefore comes first, and two surrogates fall
        // through to the plain comparison.
        if (xHigh != yHigh)
            return yHigh;
        return x < y;
    }
    // When one string begins the other, the shorter comes first. Equal strings give false, as
    // `std::sort` requires of its comparison.
    return a.size() < b.size();
}

// The list is taken by value, so the caller's own order is left alone.
QStringList codePointSorted(QStringList paths) {
    std::sort(paths.begin(), paths.end(), codePointLess);
    return paths;
}

} // namespace vistrel::manualScreen
