/*
 * Stores file snapshots as JSON, compares and hashes them, and sorts them for display. Paths and
 * digests are compared by canonical equivalence, so equality and `qHash` have to change together:
 * a field hashed but not compared, or hashed in its raw spelling, would make equal snapshots miss
 * each other in a hash table.
 */
#include "model/FileSnapshot.h"

#include "core/Unicode.h"

#include <algorithm>

namespace vistrel {

namespace {

bool canonicallyEqual(const std::optional<DigestText>& a, const std::optional<DigestText>& b) {
    if (a.has_value() != b.has_value())
        return false;
    // Reached when both are present or both absent; two absent digests count as equal.
    return !a || vistrel::canonicallyEqual(*a, *b);
}

} // namespace

QString rawValue(SnapshotKind kind) {
    return snapshotKindNames.nameOf(kind);
}

std::optional<SnapshotKind> snapshotKindFromRawValue(const QString& raw) {
    return snapshotKindNames.parse(raw);
}

QJsonObject FileSnapshot::toJson(DateForm form) const {
    QJsonObject object{
        {QStringLiteral("relativePath"), relativePath},
        {QStringLiteral("size"), size},
        {QStringLiteral("kind"), rawValue(kind)},
    };
    // An absent date or digest leaves its key out.
    insertOptional(object, QStringLiteral("modifiedAt"), modifiedAt,
                   [form](const Date& date) { return dateJson(date, form); });
    if (sha256)
        object.insert(QStringLiteral("sha256"), sha256->toString());
    return object;
}

// The JSON does not say which date form it was written in, so `form` has to be the one given to
// `toJson`.
FileSnapshot FileSnapshot::fromJson(const JsonReader& reader, DateForm form) {
    FileSnapshot snapshot;
    snapshot.relativePath = reader.string(QStringLiteral("relativePath"));
    snapshot.size = reader.integer(QStringLiteral("size"));
    snapshot.modifiedAt = reader.optionalDate(QStringLiteral("modifiedAt"), form);
    snapshot.sha256 = reader.optionalString(QStringLiteral("sha256"));
    snapshot.kind = reader.enumeration(QStringLiteral("kind"), &snapshotKindFromRawValue);
    return snapshot;
}

bool operator==(const FileSnapshot& a, const FileSnapshot& b) {
    // The plain comparisons go first, so the text comparisons run only when size, date and kind
    // already agree.
    return a.size == b.size && a.modifiedAt == b.modifiedAt && a.kind == b.kind &&
           canonicallyEqual(a.sha256, b.sha256) &&
           unicode::canonicallyEqual(a.relativePath, b.relativePath);
}

size_t qHash(const FileSnapshot& snapshot, size_t seed) {
    const auto& date = snapshot.modifiedAt;
    const auto& digest = snapshot.sha256;
    // The two `has_value` flags go into the hash so that a missing date differs from one at 0.0
    // seconds, and a missing digest from an empty text.
    return qHashMulti(seed, unicode::nfc(snapshot.relativePath), snapshot.size, date.has_value(),
                      date ? date->secondsSinceReferenceDate : 0.0, digest.has_value(),
                      digest ? unicode::nfc(digest->toString()) : QString(),
                      rawValue(snapshot.kind));
}

void sortForPeople(std::vector<FileSnapshot>& snapshots) {
    sortForPeople(snapshots, unicode::systemOrderingLocale());
}

void sortForPeople(std::vector<FileSnapshot>& snapshots, const QLocale& locale) {
    // Collating two names costs about what making one key does, and a sort compares each name
    // some log₂(n) times: 100,000 names took seconds compared pair by pair.
    const unicode::PeopleOrder order{locale};
    struct Keyed {
        QCollatorSortKey key;
        std::size_t index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(snapshots.size());
    for (std::size_t at = 0; at < snapshots.size(); ++at)
        keyed.push_back(Keyed{order.sortKey(snapshots[at].relativePath), at});
    // Only the small key and index pairs move during the sort. Its stability keeps paths with
    // equal keys in their incoming order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key.compare(b.key) < 0; });
    std::vector<FileSnapshot> sorted;
    sorted.reserve(snapshots.size());
    // Each index occurs once in `keyed`, so no snapshot is moved from twice. The keys are already
    // built, so emptying the paths does no harm.
    for (const Keyed& k : keyed)
        sorted.push_back(std::move(snapshots[k.index]));
    snapshots = std::move(sorted);
}

} // namespace vistrel
