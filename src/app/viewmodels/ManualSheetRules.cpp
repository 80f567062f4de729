/*
 * Decides what the manual screen's sheets accept and what they name, from values passed in and
 * without changing a model. The rename functions build on one another: `validName` checks the
 * typed text, `renameValidationMessage` adds the collision test, and the two that allow the rename
 * treat any message as a refusal. The transfer functions read a request for its route, folder and
 * items. Labels come back as French keys, while validation messages are already in the language
 * asked for.
 */
#include "app/viewmodels/ManualSheetRules.h"

#include "app/ManualDeploymentModel.h"
#include "app/viewmodels/ManualScreenRules.h"
#include "core/LocalizedText.h"
#include "core/Unicode.h"
#include "model/ManualDeploymentError.h"
#include "model/MessageFormat.h"
#include "model/PathSafety.h"

#include <QDir>

#include <algorithm>

namespace vistrel::manualSheets {

namespace {

// Turns the validator's exception into an empty result, whatever its type. On success the
// validator's returned name, not the raw typed text, is what callers must compare and show.
std::optional<QString> validName(const QString& typed) {
    try {
        return validateItemName(typed);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

// Empty parts are skipped, so "docs//a/" gives "docs" and "a" gives an empty string. The emptiness
// test is needed because `removeLast` requires an element to remove.
QString parentPath(const QString& path) {
    QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    if (!parts.isEmpty())
        parts.removeLast();
    return parts.join(u'/');
}

QString lastComponent(const QString& path) {
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.last();
}

// Blank text is tested first so that a sheet just opened, with nothing typed yet, shows no error.
std::optional<QString> newFolderMessage(const QString& typed, AppLanguage language) {
    if (unicode::trimmedWhitespaceAndNewlines(typed).isEmpty() ||
        !ManualDeploymentModel::refusesFolderName(typed))
        return std::nullopt;
    return localizedText(
        ManualDeploymentError(ManualDeploymentError::Case::invalidName).description(), language);
}

bool createEnabled(const QString& typed) {
    return !ManualDeploymentModel::refusesFolderName(typed);
}

std::optional<QString> renameValidationMessage(const QString& path, const QString& typed,
                                               const std::vector<FileSnapshot>& entries,
                                               AppLanguage language) {
    // Validation comes before the collision test because the candidate path is built from the
    // validated name.
    const std::optional<QString> name = validName(typed);
    if (!name) {
        if (unicode::trimmedWhitespaceAndNewlines(typed).isEmpty())
            return std::nullopt;
        return localizedText(
            ManualDeploymentError(ManualDeploymentError::Case::invalidItemName).description(),
            language);
    }
    // The new name stays in the item's own folder: renaming "docs/a.txt" to "b.txt" looks for
    // "docs/b.txt", and a top-level item gets no leading slash.
    const QString parent = parentPath(path);
    const QString candidate = parent.isEmpty() ? *name : parent + u'/' + *name;
    // This must come before the search: the item is itself in the listing, so retyping its current
    // name would otherwise be reported as a collision.
    if (unicode::lowercased(candidate) == unicode::lowercased(path))
        return std::nullopt;
    // The comparison is exact, so typing "b.txt" beside a listed "B.txt" gives no message here.
    const bool taken = std::any_of(entries.begin(), entries.end(), [&](const FileSnapshot& e) {
        return e.relativePath == candidate;
    });
    if (!taken)
        return std::nullopt;
    return formatMessage(
        localizedText(Fr::text("Un élément porte déjà le nom « %@ ». Choisissez un autre nom."),
                      language),
        *name);
}

bool renameEnabled(const QString& path, const QString& typed,
                   const std::vector<FileSnapshot>& entries) {
    // French is passed only because a language is required; just the presence of a message
    // matters.
    if (renameValidationMessage(path, typed, entries, AppLanguage::french))
        return false;
    return unicode::trimmedWhitespaceAndNewlines(typed) != lastComponent(path);
}

bool renameSubmits(const QString& path, const QString& typed,
                   const std::vector<FileSnapshot>& entries) {
    if (renameValidationMessage(path, typed, entries, AppLanguage::french))
        return false;
    // Validated again to get the name itself. A refused blank name has no message, so it passes
    // the test above and is stopped here, whereas `renameEnabled` does not stop it.
    const std::optional<QString> name = validName(typed);
    return name && *name != lastComponent(path);
}

// The request has to be both current and alone: a pending deletion is required here, while it
// counts as a lock for the rest of the screen.
bool mayConfirmDeletion(const DeletionFacts& facts) {
    return facts.isStillPending && facts.isSameProfile && !facts.manualBusy &&
           !facts.inspectingDeletion && !facts.openingFile && !facts.phaseBusy &&
           !facts.isTerminating;
}

QString deletionSideLabel(bool isLocalTarget, ManualPaneSide side) {
    if (isLocalTarget)
        return side == ManualPaneSide::remote ? Fr::text("Dossier local cible")
                                              : Fr::text("Dossier local source");
    return side == ManualPaneSide::remote ? Fr::text("Dossier distant") : Fr::text("Dossier local");
}

QString endpointLabel(ManualTransferEndpoint endpoint) {
    switch (endpoint) {
    case ManualTransferEndpoint::source:
        return Fr::text("Dossier local source");
    case ManualTransferEndpoint::target:
        return Fr::text("Dossier local cible");
    case ManualTransferEndpoint::finder:
        return Fr::text("Gestionnaire de fichiers");
    case ManualTransferEndpoint::workspace:
        return Fr::text("Espace de travail");
    }
    // Reached only by a value outside the listed cases. Without a `default` label, compilers can
    // warn when a new endpoint is not handled.
    return {};
}

// For a server profile the order of the tests matters: a request from the remote side is a
// download whatever `copiesLocally` says, and that flag only tells a local copy from an upload.
Route routeLabels(const ManualTransferRequest& request, bool isLocalTarget) {
    if (isLocalTarget) {
        const ManualTransferEndpoints endpoints = request.endpoints();
        return {endpointLabel(endpoints.origin), endpointLabel(endpoints.destination)};
    }
    if (request.from == ManualPaneSide::remote)
        return {Fr::text("Dossier distant"), Fr::text("Dossier local")};
    if (request.copiesLocally)
        return {Fr::text("Dossier local"), Fr::text("Dossier local")};
    return {Fr::text("Dossier local"), Fr::text("Dossier distant")};
}

QString destinationFolder(const ManualTransferRequest& request, const SyncProfile& profile) {
    // An override replaces the profile's folder for downloads only, and `destinationDirectory` is
    // then not used.
    if (request.from == ManualPaneSide::remote && request.sourceRootOverride) {
        const QString root = QDir::toNativeSeparators(*request.sourceRootOverride);
        if (!request.destinationName)
            return root;
        // Checking for the slash keeps a root of "/" with the name "a" at "/a" rather than "//a".
        return root.endsWith(u'/') ? QString(root + *request.destinationName)
                                   : QString(root + u'/' + *request.destinationName);
    }
    // Only an upload ends on the remote side; downloads and local copies both resolve against the
    // local folder.
    const ManualPaneSide side = request.from == ManualPaneSide::local && !request.copiesLocally
                                    ? ManualPaneSide::remote
                                    : ManualPaneSide::local;
    return manualScreen::fullPath(request.destinationDirectory, side, profile);
}

QStringList transferItems(const ManualTransferRequest& request) {
    // External sources count only for requests starting on the local side; otherwise the request's
    // `paths` are listed.
    if (request.from == ManualPaneSide::local && !request.externalSources.isEmpty())
        return request.externalSources;
    return request.paths;
}

// One item would need 28 points and gets 40, three get 84, and from eight on (224) the height
// stays at 220.
double transferListHeight(qsizetype items) {
    return std::clamp(28.0 * double(items), 40.0, 220.0);
}

} // namespace vistrel::manualSheets
