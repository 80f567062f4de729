/*
 * Gives plan entries their order, equality, hash and JSON form, and counts or extracts the entries
 * that a transfer or a summary needs. Paths and other texts are compared by canonical equivalence
 * and hashed in NFC form, so an accent stored composed or decomposed makes no difference. Writing
 * and reading share the same keys and take the date form from the caller, so a file has to be read
 * with the form it was written with. One predicate, isPending, decides both which changes are
 * copied for a transfer and how many there are. The functions keep no state and leave the plan
 * untouched.
 */
#include "model/SyncChange.h"

#include "core/Unicode.h"

#include <QJsonArray>

#include <algorithm>
#include <iterator>
#include <limits>

namespace vistrel {

namespace {

bool canonicallyEqual(const std::optional<QString>& a, const std::optional<QString>& b) {
    // An absent text equals only another absent one, not an empty string. Past this test both
    // sides have the same presence, so checking a alone is enough before both are dereferenced.
    if (a.has_value() != b.has_value())
        return false;
    return !a || unicode::canonicallyEqual(*a, *b);
}

// The presence flag goes into the hash so that an absent text and an empty one feed it
// differently. The NFC form is needed because equality is canonical: "é" as one code point and as
// "e" plus a combining accent are equal and must hash alike.
size_t hashOptionalText(const std::optional<QString>& text, size_t seed) {
    return text ? qHashMulti(seed, true, unicode::nfc(*text)) : qHashMulti(seed, false);
}

size_t hashOptionalSnapshot(const std::optional<FileSnapshot>& snapshot, size_t seed) {
    return snapshot ? qHashMulti(seed, true, *snapshot) : qHashMulti(seed, false);
}

template <class Predicate>
qsizetype countWhere(const std::vector<SyncChange>& plan, Predicate predicate) {
    return std::count_if(plan.cbegin(), plan.cend(), predicate);
}

qsizetype countSelected(const std::vector<SyncChange>& plan, ChangeAction action) {
    return countWhere(plan, [action](const SyncChange& change) {
        return change.action == action && change.isSelected;
    });
}

qsizetype countAll(const std::vector<SyncChange>& plan, ChangeAction action) {
    return countWhere(plan, [action](const SyncChange& change) { return change.action == action; });
}

} // namespace

bool isPending(const SyncChange& change) {
    // Selection alone is not enough: a selected entry whose action changes nothing, such as an
    // identical file, is not pending.
    return change.isSelected && isMutation(change.action);
}

bool SyncChange::appliesBefore(const SyncChange& a, const SyncChange& b) {
    const bool aDeletes = a.action == ChangeAction::delete_;
    const bool bDeletes = b.action == ChangeAction::delete_;
    // When exactly one of the two is a deletion, the other goes first whatever the paths: adding
    // "z.txt" comes before deleting "a.txt". Within a group, canonically equal paths give false
    // both ways, which keeps this usable as a strict ordering for a sort.
    if (aDeletes != bDeletes)
        return bDeletes;
    return unicode::compareCanonicalCodePoints(a.relativePath, b.relativePath) < 0;
}

QJsonObject SyncChange::toJson(DateForm form) const {
    QJsonArray areas;
    for (ProtectedArea area : protectionAreas)
        areas.append(rawValue(area));
    QJsonObject object{
        {QStringLiteral("relativePath"), relativePath},
        {QStringLiteral("action"), rawValue(action)},
        {QStringLiteral("protectionAreas"), areas},
        {QStringLiteral("isSelected"), isSelected},
    };
    // Captures the caller's date form so that the local and the remote snapshot are written alike.
    const auto snapshotJson = [form](const FileSnapshot& snapshot) {
        return snapshot.toJson(form);
    };
    insertOptional(object, QStringLiteral("local"), local, snapshotJson);
    insertOptional(object, QStringLiteral("remote"), remote, snapshotJson);
    insertOptional(object, QStringLiteral("reason"), reason);
    insertOptional(object, QStringLiteral("remoteConflict"), remoteConflict,
                   [](RemoteConflict conflict) { return rawValue(conflict); });
    insertOptional(object, QStringLiteral("serverPath"), serverPath);
    return object;
}

// The path, action, areas and selection are read as required values, the other members as optional
// ones. Snapshots have to be read with the date form that toJson was given.
SyncChange SyncChange::fromJson(const JsonReader& reader, DateForm form) {
    SyncChange change;
    change.relativePath = reader.string(QStringLiteral("relativePath"));
    change.action = reader.enumeration(QStringLiteral("action"), &changeActionFromRawValue);
    if (const auto local = reader.optionalChild(QStringLiteral("local")))
        change.local = FileSnapshot::fromJson(*local, form);
    if (const auto remote = reader.optionalChild(QStringLiteral("remote")))
        change.remote = FileSnapshot::fromJson(*remote, form);
    const QString areasKey = QStringLiteral("protectionAreas");
    for (const QString& raw : reader.strings(areasKey)) {
        const auto area = protectedAreaFromRawValue(raw);
        // An unknown area name fails the whole change rather than being dropped, which would lose
        // part of why the path is protected. The dereference below relies on fail not returning.
        if (!area)
            reader.fail(areasKey, QStringLiteral("unknown value \"%1\"").arg(raw));
        change.protectionAreas.insert(*area);
    }
    change.reason = reader.optionalString(QStringLiteral("reason"));
    change.isSelected = reader.boolean(QStringLiteral("isSelected"));
    change.remoteConflict =
        reader.optionalEnumeration(QStringLiteral("remoteConflict"), &remoteConflictFromRawValue);
    change.serverPath = reader.optionalString(QStringLiteral("serverPath"));
    return change;
}

// The cheap comparisons come first, and the texts, which may need normalising, come last. A member
// added to the struct has to be added here by hand, and the hash may use only what this comparison
// distinguishes.
bool operator==(const SyncChange& a, const SyncChange& b) {
    return a.action == b.action && a.isSelected == b.isSelected &&
           a.remoteConflict == b.remoteConflict && a.protectionAreas == b.protectionAreas &&
           a.local == b.local && a.remote == b.remote && canonicallyEqual(a.reason, b.reason) &&
           canonicallyEqual(a.serverPath, b.serverPath) &&
           unicode::canonicallyEqual(a.relativePath, b.relativePath);
}

// Each step takes the previous result as its seed, so every member influences the final value.
// Changes that compare equal must end with the same hash, which is why the path and the other
// texts go in as NFC and never as stored.
size_t qHash(const SyncChange& change, size_t seed) {
    seed = qHashMulti(seed, unicode::nfc(change.relativePath), rawValue(change.action));
    seed = hashOptionalSnapshot(change.local, seed);
    seed = hashOptionalSnapshot(change.remote, seed);
    for (ProtectedArea area : change.protectionAreas)
        seed = qHashMulti(seed, rawValue(area));
    seed = hashOptionalText(change.reason, seed);
    seed = qHashMulti(seed, change.isSelected);
    const auto& conflict = change.remoteConflict;
    // The conflict is hashed through its raw name, with the same presence flag as a text, so
    // having no conflict is kept apart from each named one.
    seed = hashOptionalText(conflict ? std::optional(rawValue(*conflict)) : std::nullopt, seed);
    return hashOptionalText(change.serverPath, seed);
}

std::vector<SyncChange> selectedPendingChanges(const std::vector<SyncChange>& plan) {
    std::vector<SyncChange> pending;
    // Sized once: a plan of 100,000 changes would otherwise leave up to as many slots unused.
    pending.reserve(std::size_t(countSelectedPendingChanges(plan)));
    // The same predicate sized the vector above, so the reserved room is exactly what this copy
    // fills and no reallocation happens.
    std::copy_if(plan.cbegin(), plan.cend(), std::back_inserter(pending), &isPending);
    return pending;
}

qsizetype countSelectedPendingChanges(const std::vector<SyncChange>& plan) {
    return std::count_if(plan.cbegin(), plan.cend(), &isPending);
}

qsizetype countSelectedAdditions(const std::vector<SyncChange>& plan) {
    return countSelected(plan, ChangeAction::add);
}

qsizetype countSelectedModifications(const std::vector<SyncChange>& plan) {
    return countSelected(plan, ChangeAction::modify);
}

qsizetype countSelectedDeletions(const std::vector<SyncChange>& plan) {
    return countSelected(plan, ChangeAction::delete_);
}

// Adds up local sizes: a selected addition of 300 bytes, an unselected modification of 50 and a
// selected deletion of 200 give 300. The overflow builtin stores a wrapped sum, which is then
// replaced by a limit. An addition overflows only when both operands have the same sign, so the
// sign of the added size tells which limit was passed.
qint64 selectedUploadBytes(const std::vector<SyncChange>& plan) {
    qint64 total = 0;
    for (const SyncChange& change : plan) {
        const bool uploads =
            change.action == ChangeAction::add || change.action == ChangeAction::modify;
        if (!change.isSelected || !uploads || !change.local)
            continue;
        // Sizes come from stored plans too; a sum past the range saturates rather than wraps.
        if (__builtin_add_overflow(total, change.local->size, &total))
            total = change.local->size > 0 ? std::numeric_limits<qint64>::max()
                                           : std::numeric_limits<qint64>::min();
    }
    return total;
}

// Ignores selection: with three additions of which one is unselected, this gives 3 and
// countSelectedAdditions gives 2.
qsizetype countAdditions(const std::vector<SyncChange>& plan) {
    return countAll(plan, ChangeAction::add);
}

qsizetype countModifications(const std::vector<SyncChange>& plan) {
    return countAll(plan, ChangeAction::modify);
}

qsizetype countDeletions(const std::vector<SyncChange>& plan) {
    return countAll(plan, ChangeAction::delete_);
}

// Two actions make up one figure: 3 protected_ and 2 unmanagedRemote entries give 5, whatever
// their selection.
qsizetype countProtected(const std::vector<SyncChange>& plan) {
    return countWhere(plan, [](const SyncChange& change) {
        return change.action == ChangeAction::protected_ ||
               change.action == ChangeAction::unmanagedRemote;
    });
}

} // namespace vistrel
