/*
 * Implements the comparisons, names and small decisions of the records that describe manual
 * transfers and deletions. Paths are compared by canonical equivalence, so two Unicode spellings
 * of one name count as equal. `endpoints` derives a queue row's origin and destination from the
 * request's fields, and `looksExecutable` judges a path by its extension against two fixed sets.
 */
#include "model/ManualTransferRecords.h"

#include "core/Unicode.h"
#include "core/ValueNames.h"

#include <QFileInfo>

#include <algorithm>

namespace vistrel {

namespace {

// Compares position by position, so the same paths in another order are unequal; passing both ends
// makes lists of different lengths unequal too.
bool canonicallyEqualLists(const QStringList& a, const QStringList& b) {
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), &unicode::canonicallyEqual);
}

// The names stand in the order of the enumerators; `delete_` is written without its underscore.
constexpr auto manualTransferOperationNames =
    valueNames<ManualTransferOperation>({u"transfer", u"delete"});

} // namespace

QString rawValue(ManualPaneSide side) {
    return manualPaneSideNames.nameOf(side);
}

std::optional<ManualPaneSide> manualPaneSideFromRawValue(const QString& raw) {
    return manualPaneSideNames.parse(raw);
}

QString rawValue(ManualTransferOperation operation) {
    return manualTransferOperationNames.nameOf(operation);
}

// For a request from the local pane, dropped items with `copiesLocally` set give finder to source,
// and a plain selection gives source to target.
ManualTransferEndpoints ManualTransferRequest::endpoints() const {
    if (from == ManualPaneSide::local) {
        const auto origin = externalSources.isEmpty() ? ManualTransferEndpoint::source
                                                      : ManualTransferEndpoint::finder;
        return {origin,
                copiesLocally ? ManualTransferEndpoint::source : ManualTransferEndpoint::target};
    }
    // From the remote pane, `externalSources` and `copiesLocally` play no part. Without an
    // override the download goes to the source folder; with one, `skipsConfirmation` decides
    // between workspace and finder.
    if (!sourceRootOverride)
        return {ManualTransferEndpoint::target, ManualTransferEndpoint::source};
    return {ManualTransferEndpoint::target,
            skipsConfirmation ? ManualTransferEndpoint::workspace : ManualTransferEndpoint::finder};
}

// Order counts in the lists and in `entries`, whose snapshots are compared with their own
// equality.
bool operator==(const ManualDeletionPlan& a, const ManualDeletionPlan& b) {
    return a.side == b.side && canonicallyEqualLists(a.paths, b.paths) && a.entries == b.entries &&
           canonicallyEqualLists(a.protectedPaths, b.protectedPaths) &&
           canonicallyEqualLists(a.mandatoryPreservedPaths, b.mandatoryPreservedPaths) &&
           canonicallyEqualLists(a.excludedPreservedPaths, b.excludedPreservedPaths);
}

ManualTransferEvent ManualTransferEvent::failed(QString id, const WordedText& words,
                                                AppLanguage language) {
    return {Failed{std::move(id), words.in(language), words}};
}

const QString& ManualTransferEvent::id() const {
    // Each alternative of the payload needs an `id` for this to compile. The explicit return type
    // matters: without it the lambda would return a copy, and the method a reference to a
    // destroyed temporary.
    return std::visit([](const auto& event) -> const QString& { return event.id; }, payload);
}

bool operator==(const ExecutableOpeningRequest& a, const ExecutableOpeningRequest& b) {
    // Presence is compared first, so that both optionals are known to hold a value when they are
    // dereferenced; two absent ones count as equal.
    const bool sameApplication =
        a.application.has_value() == b.application.has_value() &&
        (!a.application || unicode::canonicallyEqual(*a.application, *b.application));
    return a.id == b.id && unicode::canonicallyEqual(a.path, b.path) && sameApplication &&
           a.editing == b.editing;
}

// Built on the first call and kept for the rest of the program, so callers may hold the reference.
// Entries must be lower case, because `looksExecutable` lowers the extension before the lookup.
const QSet<QString>& executableFileExtensions() {
    static const QSet<QString> extensions{
        QStringLiteral("app"),         QStringLiteral("command"), QStringLiteral("tool"),
        QStringLiteral("terminal"),    QStringLiteral("sh"),      QStringLiteral("bash"),
        QStringLiteral("zsh"),         QStringLiteral("csh"),     QStringLiteral("ksh"),
        QStringLiteral("tcsh"),        QStringLiteral("fish"),    QStringLiteral("pkg"),
        QStringLiteral("mpkg"),        QStringLiteral("jar"),     QStringLiteral("workflow"),
        QStringLiteral("action"),      QStringLiteral("scpt"),    QStringLiteral("scptd"),
        QStringLiteral("applescript"), QStringLiteral("osax"),    QStringLiteral("fileloc"),
        QStringLiteral("webloc"),      QStringLiteral("inetloc"), QStringLiteral("url"),
        QStringLiteral("prefpane"),    QStringLiteral("saver"),   QStringLiteral("kext"),
        QStringLiteral("plugin"),      QStringLiteral("bundle"),  QStringLiteral("run")};
    return extensions;
}

const QSet<QString>& desktopExecutableFileExtensions() {
    static const QSet<QString> extensions{
        QStringLiteral("desktop"),   QStringLiteral("appimage"), QStringLiteral("bin"),
        QStringLiteral("exe"),       QStringLiteral("msi"),      QStringLiteral("bat"),
        QStringLiteral("cmd"),       QStringLiteral("com"),      QStringLiteral("py"),
        QStringLiteral("pl"),        QStringLiteral("rb"),       QStringLiteral("deb"),
        QStringLiteral("rpm"),       QStringLiteral("snap"),     QStringLiteral("flatpak"),
        QStringLiteral("flatpakref")};
    return extensions;
}

// Only the part after the last dot counts: "setup.SH" gives "sh" and matches, "setup.sh.txt" gives
// "txt" and does not. A name without an extension is not reported, and the file itself is not
// read.
bool looksExecutable(const QString& path) {
    const QString extension = unicode::lowercased(QFileInfo(path).suffix());
    return !extension.isEmpty() && (executableFileExtensions().contains(extension) ||
                                    desktopExecutableFileExtensions().contains(extension));
}

} // namespace vistrel
